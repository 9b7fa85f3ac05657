#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cstdio>

namespace kalvero::ui {
namespace {

std::string CssColor(TColor AColor) {
  const TColor c = ResolveColor(AColor);
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}

// Calls a function whenever the mouse moves over the widget.
class TMouseMoveWatch : public QObject {
public:
  explicit TMouseMoveWatch(QObject* AParent, std::function<void()>& AHandler)
      : QObject(AParent), FHandler(AHandler) {}
  bool eventFilter(QObject*, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::MouseMove && FHandler) FHandler();
    return false;
  }

private:
  std::function<void()>& FHandler;
};

} // namespace

TProgressBar::TProgressBar(QWidget* AParent) : TControl(new QProgressBar(AParent)) {
  Bar()->setRange(0, 100);
  Bar()->setValue(0);
  Bar()->setTextVisible(false);
}
QProgressBar* TProgressBar::Bar() const {
  return static_cast<QProgressBar*>(FWidget);
}
void TProgressBar::SetMax(int AMax) {
  Bar()->setMaximum(std::max(AMax, Bar()->minimum()));
}
int TProgressBar::Max() const {
  return Bar()->maximum();
}
void TProgressBar::SetPosition(int APosition) {
  Bar()->setValue(std::clamp(APosition, Bar()->minimum(), Bar()->maximum()));
}
int TProgressBar::Position() const {
  return Bar()->value();
}
void TProgressBar::SetColors(TColor ABackground, TColor ABar) {
  FBackground = ABackground;
  FBarColor = ABar;
  Style();
}
void TProgressBar::SetSmooth(bool ASmooth) {
  FSmooth = ASmooth;
  Style();
}
void TProgressBar::Style() {
  if (FBackground == clDefault && FBarColor == clDefault) return;
  // A style sheet is the one way to give the bar its colours under every Qt style.
  std::string css = "QProgressBar { border: 1px solid #A0A0A0; background: " + CssColor(FBackground) + "; }";
  css += " QProgressBar::chunk { background: " + CssColor(FBarColor) + ";";
  if (!FSmooth) css += " width: 8px; margin: 1px;";
  css += " }";
  Bar()->setStyleSheet(QString::fromStdString(css));
}

TBitBtn::TBitBtn(QWidget* AParent) : TControl(new QPushButton(AParent)) {
  QObject::connect(Button(), &QPushButton::clicked, [this] { Click(); });
  Button()->setMouseTracking(true);
  Button()->installEventFilter(new TMouseMoveWatch(Button(), OnMouseMove));
}
QPushButton* TBitBtn::Button() const {
  return static_cast<QPushButton*>(FWidget);
}
void TBitBtn::SetCaption(const std::string& ACaption) {
  Button()->setText(QString::fromStdString(ACaption));
}
std::string TBitBtn::Caption() const {
  return Button()->text().toStdString();
}
void TBitBtn::SetKind(TBitBtnKind AKind) {
  if (AKind == TBitBtnKind::bkCancel)
    Button()->setIcon(Button()->style()->standardIcon(QStyle::SP_DialogCancelButton));
  else if (AKind == TBitBtnKind::bkOK)
    Button()->setIcon(Button()->style()->standardIcon(QStyle::SP_DialogOkButton));
}
void TBitBtn::Click() {
  if (OnClick) OnClick();
}

TCheckBox::TCheckBox(QWidget* AParent) : TControl(new QCheckBox(AParent)) {}
QCheckBox* TCheckBox::Box() const {
  return static_cast<QCheckBox*>(FWidget);
}
void TCheckBox::SetCaption(const std::string& ACaption) {
  Box()->setText(QString::fromStdString(ACaption));
}
void TCheckBox::SetChecked(bool AChecked) {
  Box()->setChecked(AChecked);
}
bool TCheckBox::Checked() const {
  return Box()->isChecked();
}
void TCheckBox::SetColor(TColor AColor) {
  FColor = AColor;
  Box()->setAutoFillBackground(AColor != clDefault);
  QPalette p = Box()->palette();
  p.setColor(Box()->backgroundRole(), ToQColor(AColor)); // a button's background is its Button role
  Box()->setPalette(p);
}
void TCheckBox::SetFont(const TFont& AFont) {
  FFont = AFont;
  QPalette p = Box()->palette();
  p.setColor(QPalette::WindowText, ToQColor(AFont.Color));
  Box()->setPalette(p);
}

class TShape::TShapeWidget : public QWidget {
public:
  using QWidget::QWidget;
  TShapeType Kind = TShapeType::stRectangle;
  TColor Brush = clWhite;
  TColor Pen = clBlack;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(ToQColor(Pen));
    p.setBrush(ToQColor(Brush));
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (Kind == TShapeType::stSquare || Kind == TShapeType::stRoundSquare || Kind == TShapeType::stCircle) {
      const int side = std::min(r.width(), r.height());
      r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    switch (Kind) {
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
      p.drawEllipse(r);
      break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare:
      p.drawRoundedRect(r, 4, 4);
      break;
    default:
      p.drawRect(r);
      break;
    }
  }
};

TShape::TShape(QWidget* AParent) : TControl(new TShapeWidget(AParent)) {}
TShape::TShapeWidget* TShape::Shape() const {
  return static_cast<TShapeWidget*>(FWidget);
}
void TShape::SetShape(TShapeType AShape) {
  Shape()->Kind = AShape;
  Shape()->update();
}
void TShape::SetBrushColor(TColor AColor) {
  Shape()->Brush = AColor;
  Shape()->update();
}
TColor TShape::BrushColor() const {
  return Shape()->Brush;
}
void TShape::SetPenColor(TColor AColor) {
  Shape()->Pen = AColor;
  Shape()->update();
}

} // namespace kalvero::ui
