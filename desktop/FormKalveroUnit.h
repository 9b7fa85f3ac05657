// Unit FormKalveroUnit: the product's base form. Each program part has its own fixed background and text
// colour; the panels, labels, check boxes and shapes that a form left at the default colour take them. A
// hotel caption colour can be set (setting hsEnableHotelColor); the decision which colour the caption shows
// is made here, but the window manager owns the title bar on Linux, so nothing is painted into it.
//
// Forms are made through Create<T>(): a constructor cannot reach a descendant's overrides, so the colour
// set-up, InitForm and the descendant's own FormCreate run right after construction.
#pragma once

#include "core/ColorCL.h"
#include "desktop/FormCL.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kalvero {

class TFormKalvero : public ui::TForm {
public:
  template <class T, class... TArgs> static std::unique_ptr<T> Create(TArgs&&... AArgs) {
    std::unique_ptr<T> form(new T(std::forward<TArgs>(AArgs)...));
    form->AfterConstruction();
    return form;
  }
  ~TFormKalvero() override;

  // Where the setting hsEnableHotelColor comes from (the settings store unless a test gives its own).
  using TSettingReader = std::function<bool()>;
  static void SetHotelColorReader(TSettingReader AReader);

  bool CaptionColorActive() const { return FCaptionColorActive; }
  void SetCaptionColorActive(bool AValue) { FCaptionColorActive = AValue; }
  TColor CaptionColor() const { return FCaptionColor; }
  virtual void SetCaptionColor(TColor AValue);
  TColor BackgroundColor() const { return FBackgroundColor; }
  TColor TextColor() const { return FTextColor; }

  virtual void SetupColors();
  virtual void InitForm() {}
  virtual void Maximize(ui::TForm* PForm, ui::TForm* CForm, bool Refresh);
  virtual void MergeSelected() {}
  virtual void UpdateCaptionColor();

  // The colour the caption shows: nothing without a custom colour in force, else the colour while this
  // application is in front and 35 per cent lighter while another one is.
  static std::optional<TColor> CaptionPaintColor(bool ACaptionColorActive, TColor ACaptionColor,
                                                 bool AApplicationInFront);
  // The colour the caption was last given (nothing: the system's caption).
  std::optional<TColor> PaintedCaptionColor() const { return FPainted; }
  // The left edge a form shown now starts at: the first monitor's with more than one monitor and no main
  // window yet.
  static int ShowLeft(int ALeft, const std::vector<ui::TMonitor>& AMonitors, bool AHasMainForm);

protected:
  TFormKalvero();
  // The form's own create step (runs after the colour set-up and InitForm).
  virtual void FormCreate() {}
  void DoShow() override;

  TColor FBackgroundColor = 0;
  TColor FTextColor = 0;

private:
  void AfterConstruction();
  class TEventHook;
  TEventHook* FHook = nullptr; // owned by the window
  bool FCaptionColorActive = false;
  TColor FCaptionColor = ui::clActiveCaption;
  bool FDestroying = false;
  std::optional<TColor> FPainted;
};

} // namespace kalvero
