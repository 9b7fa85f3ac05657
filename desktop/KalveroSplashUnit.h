// Unit KalveroSplashUnit: the small progress window: a caption line in the program part's colours, the
// current item's text, a progress bar and, when the caller offers one, a Cancel button. It shows the
// hourglass while it is up and gives back the cursor it found when it is closed or freed.
#pragma once

#include "desktop/FormKalveroUnit.h"
#include "platform/ui/StdCtrls.h"

#include <functional>
#include <string>

namespace kalvero {

class TKalveroSplash : public TFormKalvero {
public:
  using TSplashCancel = std::function<void(void* Sender)>;
  ~TKalveroSplash() override;

  // The caption line's text: stored with one leading blank, read back trimmed; a write repaints at once.
  std::string Caption() const;
  void SetCaption(const std::string& AValue);
  std::string CurrentItem() const;
  void SetCurrentItem(const std::string& AValue);
  int MaxPosition() const;
  // A value above 0 becomes the maximum and shows the bar; 0 or less is ignored.
  void SetMaxPosition(int AValue);
  int CurrentPosition() const;
  // No repaint.
  void SetCurrentPosition(int AValue);
  int Pos() const { return CurrentPosition(); }
  void SetPos(int AValue) { SetCurrentPosition(AValue); }
  bool ShowGauge() const;
  void SetShowGauge(bool AValue);
  ui::TForm* CenterOver() const { return FForm; }
  void SetCenterOver(ui::TForm* AForm) { FForm = AForm; }
  const TSplashCancel& OnCancel() const { return FOnCancel; }
  // The Cancel button shows exactly when a handler is given.
  void SetOnCancel(TSplashCancel AHandler);

  // Back to the state after creation: no text, bar at 0 and shown, no Cancel button.
  void Clear();
  // Adds AStep to the bar's position and repaints at once.
  void StepIt(int AStep);
  // How often the form was repainted on request (Caption, CurrentItem, StepIt).
  int RepaintCount() const { return FRepaints; }

  ui::TBitBtn* SplashCancelButton;
  ui::TLabel* SplashlblCurrentItem;
  ui::TPanel* SplashPanelCaption;
  ui::TProgressBar* Gauge1;

protected:
  friend class TFormKalvero;
  TKalveroSplash();
  void FormCreate() override;
  void DoShow() override;
  void DoClose() override;

private:
  void Repaint();
  TSplashCancel FOnCancel;
  ui::TForm* FForm = nullptr;
  ui::TCursor FSaveCursor = ui::TCursor::crDefault;
  int FRepaints = 0;
};

} // namespace kalvero
