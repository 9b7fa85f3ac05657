/*
 * Gives a form its program part's colours and keeps an optional coloured caption in step with the
 * window's state. Create runs AfterConstruction, which colours the existing controls, calls the
 * descendant's InitForm, installs an event filter and ends with FormCreate. From then on, focus,
 * activation, title and size events lead through the filter to UpdateCaptionColor, which asks
 * CaptionPaintColor for a colour and draws or hides the strip. The source of the caption setting
 * is shared by all forms, while the colours and the painted state belong to each form.
 */
#include "desktop/FormKalveroUnit.h"

#include "business/departments/CurrentModuleCL.h"
#include "business/settings/HotelSetupTX.h"
#include "core/SystemCL.h"
#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kalvero {
namespace {

TFormKalvero::TSettingReader& HotelColorReader() {
  // A function-local static is built on first use, so it can be set or read at any point of
  // start-up. While it is empty, SetupColors asks the settings store.
  static TFormKalvero::TSettingReader reader;
  return reader;
}

} // namespace

// The window events after which the caption is given its colour again.
class TFormKalvero::TEventHook : public QObject {
public:
  // The widget as QObject parent deletes the hook, so the form holds a plain pointer and must not
  // delete it.
  TEventHook(QObject* AParent, TFormKalvero& AForm) : QObject(AParent), FForm(AForm) {}
  bool eventFilter(QObject*, QEvent* AEvent) override {
    switch (AEvent->type()) {
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowDeactivate:
    case QEvent::Resize:
      FForm.UpdateCaptionColor();
      break;
    default:
      break;
    }
    // False passes the event on, so the window still handles it as usual.
    return false;
  }

private:
  TFormKalvero& FForm;
};

void TFormKalvero::SetHotelColorReader(TSettingReader AReader) {
  // The reader is called in SetupColors, so forms already made keep their flag until that runs
  // again. An empty reader brings back the settings store.
  HotelColorReader() = std::move(AReader);
}

TFormKalvero::TFormKalvero() {
  SetCaption("FormKalvero");
  SetClientSize(854, 602);
  SetColor(ui::clBtnFace);
  SetFont(ui::TFont{"MS Sans Serif", -11, ui::clWindowText, false});
}

TFormKalvero::~TFormKalvero() {
  // The hook refers to this form and the widget outlives this body, so the filter is taken off and
  // the flag stops late caption updates. FHook is null if construction did not get as far as
  // installing it.
  FDestroying = true;
  if (FHook) Widget()->removeEventFilter(FHook);
}

void TFormKalvero::AfterConstruction() {
  // The colours come first so that InitForm can override them. Controls added in InitForm or
  // FormCreate are not coloured unless SetupColors is called again.
  SetupColors();
  InitForm();
  FHook = new TEventHook(Widget(), *this);
  Widget()->installEventFilter(FHook);
  FormCreate();
}

void TFormKalvero::SetupColors() {
  TSystemCL::GetFixedColors(FBackgroundColor, FTextColor, TCurrentModuleCL::ProgramPart());
  const TSettingReader& reader = HotelColorReader();
  FCaptionColorActive = reader ? reader() : THotelSetupTX::SettingBool(TSetting::hsEnableHotelColor, 0);
  // The flag must be read before this call, which updates the caption at once. The system colour
  // counts as no custom colour, so the form starts without a strip.
  SetCaptionColor(ui::clActiveCaption);
  for (const auto& control : Controls()) {
    if (auto* panel = dynamic_cast<ui::TPanel*>(control.get())) {
      // The default colour marks a control as not yet coloured. Once set it no longer matches, so
      // a second run leaves the control's colour and font alone.
      if (panel->Color() != ui::clDefault) continue;
      panel->SetColor(FBackgroundColor);
      ui::TFont font = panel->Font();
      font.Color = FTextColor;
      panel->SetFont(font);
    } else if (auto* label = dynamic_cast<ui::TLabel*>(control.get())) {
      if (label->Color() != ui::clDefault) continue;
      label->SetColor(FBackgroundColor);
      ui::TFont font = label->Font();
      font.Color = FTextColor;
      label->SetFont(font);
    } else if (auto* box = dynamic_cast<ui::TCheckBox*>(control.get())) {
      // Check boxes take only the background; their font keeps its colour.
      if (box->Color() == ui::clDefault) box->SetColor(FBackgroundColor);
    } else if (auto* shape = dynamic_cast<ui::TShape*>(control.get())) {
      if (shape->BrushColor() == ui::clDefault) shape->SetBrushColor(FBackgroundColor);
    }
  }
}

void TFormKalvero::SetCaptionColor(TColor AValue) {
  // Stored first, because UpdateCaptionColor reads the field. SetCaptionColorActive does not
  // update by itself; its effect shows at the next update.
  FCaptionColor = AValue;
  UpdateCaptionColor();
}

std::optional<TColor> TFormKalvero::CaptionPaintColor(bool ACaptionColorActive, TColor ACaptionColor,
                                                      bool AApplicationInFront) {
  // Besides the switch being off, three values mean no custom colour, so 0 cannot be used as a
  // caption colour.
  if (!ACaptionColorActive || ACaptionColor == 0xFFFFFFFF || ACaptionColor == 0 ||
      ACaptionColor == ui::clActiveCaption)
    return std::nullopt;
  return AApplicationInFront ? ACaptionColor : TColorCL::Lighter(ACaptionColor, 35);
}

void TFormKalvero::UpdateCaptionColor() {
  if (FDestroying) return;
  // Any active window of this application counts as being in front, so a form keeps its full
  // colour while a dialog of the same program is active.
  const bool inFront = QApplication::activeWindow() != nullptr || Widget()->isActiveWindow();
  const std::optional<TColor> colour = CaptionPaintColor(FCaptionColorActive, FCaptionColor, inFront);
  if (!colour) {
    // The system's caption alone again.
    FPainted.reset();
    HideCaptionStrip();
    return;
  }
  FPainted = colour;
  TColorCL::DrawCaptionColor(static_cast<ui::TForm*>(this), *colour);
}

void TFormKalvero::Maximize(ui::TForm* PForm, ui::TForm* CForm, bool /*Refresh*/) {
  TTForm::Maximize(PForm, CForm);
}

void TFormKalvero::ChangeFormStyle(ui::TFormStyle AFormStyle) {
  TTForm::ChangeFormStyle(this, AFormStyle);
}

ui::TForm* TFormKalvero::LocateMdiInstanceOf(const std::function<bool(ui::TForm*)>& AIsOfClass,
                                             const void* ACriteria, bool ABringToFront) {
  const ui::TForm* main = ui::Application().MainForm();
  if (!main) return nullptr;
  for (int i = 0; i < main->MDIChildCount(); ++i) {
    ui::TForm* child = main->MDIChildren(i);
    // The criteria are not examined: a non-null ACriteria skips every child, and the result is
    // null.
    if (!child || !AIsOfClass(child) || ACriteria) continue;
    // Restored before the focus test below, and also when the caller did not ask to bring it to
    // the front.
    if (child->WindowState() == ui::TWindowState::wsMinimized)
      child->SetWindowState(ui::TWindowState::wsNormal);
    if (ABringToFront && child->CanFocus()) child->BringToFront();
    return child;
  }
  return nullptr;
}

int TFormKalvero::ShowLeft(int ALeft, const std::vector<ui::TMonitor>& AMonitors, bool AHasMainForm) {
  // With monitors starting at -1920 and 0 in that order and no main form, a form at 300 moves to
  // -1920; with a single monitor it stays at 300.
  if (AMonitors.size() > 1 && !AHasMainForm) return AMonitors.front().Left;
  return ALeft;
}

void TFormKalvero::DoShow() {
  // MDI forms start at the left edge. This must precede the ShowLeft call, which takes the current
  // Left as its starting value.
  if (FormStyle() != ui::TFormStyle::fsNormal) SetPosition(0, Top());
  bool hasMainForm = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != Widget() && w->isVisible() && !(w->windowFlags() & Qt::Tool)) hasMainForm = true;
  const int left = ShowLeft(Left(), ui::TScreen::Monitors(), hasMainForm);
  if (left != Left()) SetPosition(left, Top());
}

} // namespace kalvero
