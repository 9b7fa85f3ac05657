#include "platform/ui/Controls.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace kalvero::ui {
namespace {

void Paint(QWidget* AWidget, QPalette::ColorRole ARole, TColor AColor) {
  QPalette p = AWidget->palette();
  p.setColor(ARole, ToQColor(AColor));
  AWidget->setPalette(p);
}

} // namespace

QColor ToQColor(TColor AColor) {
  const TColor c = ResolveColor(AColor);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont ToQFont(const TFont& AFont) {
  QFont f(QString::fromStdString(AFont.Name));
  f.setPixelSize(AFont.Height < 0 ? -AFont.Height : (AFont.Height > 0 ? AFont.Height : 11));
  f.setBold(AFont.Bold);
  return f;
}

TColor ResolveColor(TColor AColor) {
  if (AColor == clDefault) return 0xF0F0F0; // a control left at its default shows the button face
  if ((AColor >> 24) != 0xFF) return AColor & 0xFFFFFF;
  switch (AColor & 0xFF) {
  case 0x08:
    return 0x000000; // window text
  case 0x0F:
    return 0xF0F0F0; // button face
  case 0x05:
    return 0xFFFFFF; // window
  case 0x02:
    return 0xD1B499; // active caption
  default:
    return 0x000000;
  }
}

TControl::~TControl() = default;

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  FWidget->setGeometry(ALeft, ATop, AWidth, AHeight);
}
int TControl::Left() const {
  return FWidget->x();
}
int TControl::Top() const {
  return FWidget->y();
}
int TControl::Width() const {
  return FWidget->width();
}
int TControl::Height() const {
  return FWidget->height();
}
void TControl::SetHint(const std::string& AHint) {
  FWidget->setToolTip(QString::fromStdString(AHint));
}
void TControl::SetVisible(bool AVisible) {
  FWidget->setVisible(AVisible);
}
bool TControl::Visible() const {
  return !FWidget->isHidden();
}

TLabel::TLabel(QWidget* AParent) : TControl(new QLabel(AParent)) {}
QLabel* TLabel::Label() const {
  return static_cast<QLabel*>(FWidget);
}
void TLabel::SetCaption(const std::string& ACaption) {
  Label()->setText(QString::fromStdString(ACaption));
  if (!FWordWrap) Label()->adjustSize();
}
std::string TLabel::Caption() const {
  return Label()->text().toStdString();
}
void TLabel::SetFont(const TFont& AFont) {
  FFont = AFont;
  Label()->setFont(ToQFont(AFont));
  Paint(Label(), QPalette::WindowText, AFont.Color);
  if (!FWordWrap) Label()->adjustSize();
}
void TLabel::SetColor(TColor AColor) {
  FColor = AColor;
  Label()->setAutoFillBackground(AColor != clDefault);
  if (AColor != clDefault) Paint(Label(), QPalette::Window, AColor);
}
void TLabel::SetWordWrap(bool AWordWrap) {
  FWordWrap = AWordWrap;
  Label()->setWordWrap(AWordWrap);
  Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TPanel::TPanel(QWidget* AParent) : TControl(new QFrame(AParent)) {
  auto* frame = static_cast<QFrame*>(FWidget);
  frame->setFrameShape(QFrame::NoFrame); // no bevel
  frame->setAutoFillBackground(true);
  FCaption = new QLabel(frame);
}

void TPanel::SetColor(TColor AColor) {
  FColor = AColor;
  Paint(FWidget, QPalette::Window, AColor);
}

void TPanel::SetBorderWidth(int AWidth) {
  FBorderWidth = AWidth;
}

void TPanel::SetCaption(const std::string& ACaption) {
  SetCaption(ACaption, FAlignment, FFont);
}
std::string TPanel::Caption() const {
  return FCaption->text().toStdString();
}
void TPanel::SetFont(const TFont& AFont) {
  SetCaption(Caption(), FAlignment, AFont);
}

void TPanel::SetCaption(const std::string& ACaption, TAlignment AAlignment, const TFont& AFont) {
  FAlignment = AAlignment;
  FFont = AFont;
  FCaption->setText(QString::fromStdString(ACaption));
  FCaption->setFont(ToQFont(AFont));
  Paint(FCaption, QPalette::WindowText, AFont.Color);
  Qt::Alignment align = Qt::AlignVCenter;
  align |= AAlignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
           : AAlignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
  FCaption->setAlignment(align);
  FCaption->setGeometry(FBorderWidth, 0, FWidget->width() - 2 * FBorderWidth, FWidget->height());
  FCaption->lower(); // pictures and labels placed on the panel stay above its caption
}

TImage::TImage(QWidget* AParent) : TControl(new QLabel(AParent)) {}
void TImage::SetStretch(bool AStretch) {
  static_cast<QLabel*>(FWidget)->setScaledContents(AStretch);
}

TForm::TForm() : FWindow(std::make_unique<QWidget>()) {
  SetColor(clBtnFace);
}
TForm::~TForm() {
  FControls.clear(); // the wrappers go first; the widgets go with their window
}

void TForm::SetCaption(const std::string& ACaption) {
  FWindow->setWindowTitle(QString::fromStdString(ACaption));
}
std::string TForm::Caption() const {
  return FWindow->windowTitle().toStdString();
}
void TForm::SetClientSize(int AWidth, int AHeight) {
  FWindow->setFixedSize(AWidth, AHeight);
}
int TForm::ClientWidth() const {
  return FWindow->width();
}
int TForm::ClientHeight() const {
  return FWindow->height();
}
void TForm::SetColor(TColor AColor) {
  FWindow->setAutoFillBackground(true);
  Paint(FWindow.get(), QPalette::Window, AColor);
}
void TForm::SetFont(const TFont& AFont) {
  FWindow->setFont(ToQFont(AFont));
}
void TForm::Show() {
  DoShow();
  FWindow->show();
}
void TForm::Hide() {
  FWindow->hide();
}
void TForm::Close() {
  FWindow->hide();
  DoClose();
}
bool TForm::Visible() const {
  return FWindow->isVisible();
}
void TForm::Update() {
  FWindow->repaint();
}
void TForm::SetPosition(int ALeft, int ATop) {
  FWindow->move(ALeft, ATop);
}
int TForm::Left() const {
  return FWindow->x();
}
int TForm::Top() const {
  return FWindow->y();
}
void TForm::SetBorderStyle(TFormBorderStyle AStyle) {
  FBorderStyle = AStyle;
  Qt::WindowFlags flags = Qt::Window;
  switch (AStyle) {
  case TFormBorderStyle::bsNone:
    flags |= Qt::FramelessWindowHint;
    break;
  case TFormBorderStyle::bsToolWindow:
  case TFormBorderStyle::bsSizeToolWin:
    flags = Qt::Tool;
    break;
  case TFormBorderStyle::bsDialog:
    flags = Qt::Dialog;
    break;
  default:
    break;
  }
  const bool shown = FWindow->isVisible();
  FWindow->setWindowFlags(flags); // hides a shown window
  if (shown) FWindow->show();
}

} // namespace kalvero::ui
