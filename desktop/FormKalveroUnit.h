// Unit FormKalveroUnit: the product's base form. Each program part has its own fixed background and text
// colour; the panels, labels, check boxes and shapes that a form left at the default colour take them. A
// hotel caption colour can be set (setting hsEnableHotelColor): the window manager owns the title bar on
// Linux, so the form then shows its caption in a strip of that colour across its top (the window grows by
// the strip, the client area keeps its size); without a colour in force there is no strip.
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
  // Sets the form style and keeps the width and height.
  void ChangeFormStyle(ui::TFormStyle AFormStyle);

  // The first MDI child of the application's main form, front-most first, that is a T (or derived from
  // it) and passes the criteria test, which only a null ACriteria passes. A minimised one is restored;
  // with ABringToFront it is brought to the front when it can take the focus. Null when none is found.
  template <class T> static T* LocateMdiInstance(const void* ACriteria, bool ABringToFront) {
    return static_cast<T*>(LocateMdiInstanceOf(
        [](ui::TForm* AForm) { return dynamic_cast<T*>(AForm) != nullptr; }, ACriteria, ABringToFront));
  }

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
  static ui::TForm* LocateMdiInstanceOf(const std::function<bool(ui::TForm*)>& AIsOfClass,
                                        const void* ACriteria, bool ABringToFront);
  void AfterConstruction();
  class TEventHook;
  TEventHook* FHook = nullptr; // owned by the window
  bool FCaptionColorActive = false;
  TColor FCaptionColor = ui::clActiveCaption;
  bool FDestroying = false;
  std::optional<TColor> FPainted;
};

} // namespace kalvero
