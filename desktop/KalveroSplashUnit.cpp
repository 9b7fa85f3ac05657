/*
 * Lays out the progress window in its constructor, gives it the program part's colours in
 * FormCreate and passes the property methods on to the controls, which hold the texts and the
 * bar's state. The saved cursor ties the life cycle together: FormCreate notes it, DoShow replaces
 * it with the hourglass, and DoClose and the destructor put it back.
 */
#include "desktop/KalveroSplashUnit.h"

#include "platform/rtl/StrUtils.h"

namespace kalvero {

TKalveroSplash::TKalveroSplash() {
  SetPosition(752, 292);
  SetBorderStyle(ui::TFormBorderStyle::bsNone);
  SetClientSize(320, 166);
  SetColor(ui::clWhite);
  SetFont(ui::TFont{"MS Sans Serif", -11, ui::clWindowText, false});

  SplashlblCurrentItem = Make<ui::TLabel>();
  SplashlblCurrentItem->SetWordWrap(true);
  SplashlblCurrentItem->SetBounds(13, 49, 292, 40);
  SplashlblCurrentItem->SetFont(ui::TFont{"MS Sans Serif", -11, ui::clWindowText, false});
  SplashlblCurrentItem->SetCaption("Current item :");

  SplashCancelButton = Make<ui::TBitBtn>();
  SplashCancelButton->SetBounds(213, 125, 91, 25);
  SplashCancelButton->SetCaption("&Cancel");
  SplashCancelButton->SetKind(ui::TBitBtnKind::bkCancel);
  SplashCancelButton->SetVisible(false);
  // The handler is looked up at the click, so a later SetOnCancel takes effect without new wiring
  // and an empty handler is skipped.
  SplashCancelButton->OnClick = [this] {
    if (FOnCancel) FOnCancel(SplashCancelButton);
  };
  // Over the button the pointer changes from the hourglass to the normal cursor.
  SplashCancelButton->OnMouseMove = [] { ui::TScreen::SetCursor(ui::TCursor::crDefault); };

  SplashPanelCaption = Make<ui::TPanel>();
  SplashPanelCaption->SetBounds(8, 20, 290, 23);
  SplashPanelCaption->SetColor(ui::clBlue);
  SplashPanelCaption->SetCaption(" Loadsplash Caption", ui::TAlignment::taLeftJustify,
                                 ui::TFont{"MS Sans Serif", -16, ui::clWhite, true});

  Gauge1 = Make<ui::TProgressBar>();
  Gauge1->SetBounds(14, 89, 290, 17);
}

TKalveroSplash::~TKalveroSplash() {
  ui::TScreen::SetCursor(FSaveCursor);
}

// The base form's colours must be known before this runs, as the caption panel takes them here in
// place of the designed blue and white.
void TKalveroSplash::FormCreate() {
  ui::TFont font = SplashPanelCaption->Font();
  font.Color = FTextColor;
  SplashPanelCaption->SetColor(FBackgroundColor);
  SplashPanelCaption->SetFont(font);
  // Colours have blue in the high byte: a white ground and a blue fill.
  Gauge1->SetColors(0xFFFFFF, 0xFF0000);
  Gauge1->SetSmooth(true);
  FSaveCursor = ui::TScreen::Cursor();
  Clear();
  // The client area stays 320 by 166; the tool window's frame comes on top of it.
  SetBorderStyle(ui::TFormBorderStyle::bsToolWindow);
}

// FForm is borrowed, so a form given to SetCenterOver must still exist at each showing.
void TKalveroSplash::DoShow() {
  ui::TScreen::SetCursor(ui::TCursor::crHourGlass);
  if (FForm) TTForm::CenterOverParent(FForm, this);
  TFormKalvero::DoShow();
}

void TKalveroSplash::DoClose() {
  ui::TScreen::SetCursor(FSaveCursor);
}

void TKalveroSplash::Repaint() {
  ++FRepaints;
  // Update paints at once, so progress appears even while the caller is too busy to handle events.
  Update();
}

std::string TKalveroSplash::Caption() const {
  return Trim(SplashPanelCaption->Caption());
}
void TKalveroSplash::SetCaption(const std::string& AValue) {
  SplashPanelCaption->SetCaption(" " + AValue);
  Repaint();
}
std::string TKalveroSplash::CurrentItem() const {
  return SplashlblCurrentItem->Caption();
}
void TKalveroSplash::SetCurrentItem(const std::string& AValue) {
  SplashlblCurrentItem->SetCaption(AValue);
  Repaint();
}
int TKalveroSplash::MaxPosition() const {
  return Gauge1->Max();
}
void TKalveroSplash::SetMaxPosition(int AValue) {
  if (AValue <= 0) return;
  Gauge1->SetMax(AValue);
  Gauge1->SetVisible(true);
}
int TKalveroSplash::CurrentPosition() const {
  return Gauge1->Position();
}
void TKalveroSplash::SetCurrentPosition(int AValue) {
  Gauge1->SetPosition(AValue);
}
bool TKalveroSplash::ShowGauge() const {
  return Gauge1->Visible();
}
void TKalveroSplash::SetShowGauge(bool AValue) {
  Gauge1->SetVisible(AValue);
}

void TKalveroSplash::SetOnCancel(TSplashCancel AHandler) {
  FOnCancel = std::move(AHandler);
  SplashCancelButton->SetVisible(static_cast<bool>(FOnCancel));
}

// The bar's maximum, the window's caption and the form to centre over are left as they are.
void TKalveroSplash::Clear() {
  SplashlblCurrentItem->SetCaption("");
  Gauge1->SetPosition(0);
  Gauge1->SetVisible(true);
  SetOnCancel(nullptr);
}

void TKalveroSplash::StepIt(int AStep) {
  Gauge1->SetPosition(Gauge1->Position() + AStep);
  Repaint();
}

} // namespace kalvero
