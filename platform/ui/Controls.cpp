#include "platform/ui/Controls.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
  if (colors::IsSystemColor(AColor)) return colors::ResolveSystemColor(AColor);
  return AColor & 0xFFFFFF;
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
std::string TControl::Hint() const {
  return FWidget->toolTip().toStdString();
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
void TImage::SetTransparent(bool ATransparent) {
  FTransparent = ATransparent;
  FWidget->setAutoFillBackground(false);
  FWidget->setAttribute(Qt::WA_NoSystemBackground, ATransparent);
}

// The band that shows the caption in a colour of its own.
class TForm::TCaptionStrip : public QWidget {
public:
  explicit TCaptionStrip(QWidget* AParent) : QWidget(AParent) { hide(); }
  TColor Background = clBlack;
  TColor Text = clWhite;
  int StripHeight = 0;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Background));
    QFont font = parentWidget()->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ToQColor(Text));
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     parentWidget()->windowTitle());
  }
};

// The form's window: keeps the caption strip and the client area placed when its size changes (an MDI
// child is sized by its sub-window).
class TForm::TWindow : public QWidget {
public:
  explicit TWindow(TForm& AForm) : FForm(AForm) {}

protected:
  void resizeEvent(QResizeEvent* AEvent) override {
    QWidget::resizeEvent(AEvent);
    FForm.Layout();
  }
  void changeEvent(QEvent* AEvent) override {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::WindowTitleChange && FForm.FStrip) FForm.FStrip->update();
  }

private:
  TForm& FForm;
};

namespace {

// The live forms, so that an address from outside can be checked before it is used.
std::vector<TForm*>& Forms() {
  static std::vector<TForm*> forms;
  return forms;
}

TForm* FormOfWindow(const QWidget* AWindow) {
  for (TForm* form : Forms())
    if (form->Widget() == AWindow) return form;
  return nullptr;
}

} // namespace

void SetRedraw(QWidget* AWidget, bool ARedraw) {
  if (!AWidget) return;
  AWidget->setUpdatesEnabled(ARedraw);
  if (!ARedraw) return;
  AWidget->update();
  for (QWidget* child : AWidget->findChildren<QWidget*>()) child->update();
}

QWidget* FindWindow(std::uintptr_t AHandle) {
  if (AHandle == 0 || !QApplication::instance()) return nullptr;
  return QWidget::find(static_cast<WId>(AHandle));
}

TForm::TForm() : FWindow(std::make_unique<TWindow>(*this)) {
  FClient = new QWidget(FWindow.get());
  FStrip = new TCaptionStrip(FWindow.get());
  Forms().push_back(this);
  SetColor(clBtnFace);
  Layout();
}

TForm::~TForm() {
  std::erase(Forms(), this);
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
  if (FArea)
    // The children's windows belong to their own forms, not to this area; they go out of sight with it.
    for (QMdiSubWindow* sub : FArea->subWindowList()) {
      if (TForm* child = FormOfWindow(sub->widget())) {
        child->FWindow->hide();
        child->LeaveMDIArea();
      }
    }
  if (FSub) {
    FWindow->hide();
    LeaveMDIArea();
  }
  FControls.clear(); // the wrappers go first; the widgets go with their window
}

TForm* TForm::Find(const void* AForm) {
  for (TForm* form : Forms())
    if (static_cast<const void*>(form) == AForm) return form;
  return nullptr;
}

QWidget* TForm::Frame() const {
  return FSub ? static_cast<QWidget*>(FSub) : FWindow.get();
}

int TForm::StripHeight() const {
  return FStrip->isHidden() ? 0 : FStrip->StripHeight;
}

void TForm::Layout() {
  if (!FClient || !FStrip) return; // still being made
  const int strip = StripHeight();
  FStrip->setGeometry(0, 0, FWindow->width(), strip);
  FClient->setGeometry(0, strip, FWindow->width(), std::max(0, FWindow->height() - strip));
  if (FArea) FArea->setGeometry(0, 0, FClient->width(), FClient->height());
}

// The outer size of the form: an MDI child's sub-window adds its frame around the window.
void TForm::SetFrameSize(int AWidth, int AHeight) {
  if (FSub) {
    FSub->resize(AWidth, AHeight);
  } else {
    FWindow->setFixedSize(AWidth, AHeight);
  }
  Layout();
}

void TForm::SetCaption(const std::string& ACaption) {
  FWindow->setWindowTitle(QString::fromStdString(ACaption));
}
std::string TForm::Caption() const {
  return FWindow->windowTitle().toStdString();
}
void TForm::SetClientSize(int AWidth, int AHeight) {
  const QMargins frame = FSub ? FSub->contentsMargins() : QMargins();
  if (FSub) FWindow->resize(AWidth, AHeight + StripHeight());
  SetFrameSize(AWidth + frame.left() + frame.right(), AHeight + StripHeight() + frame.top() + frame.bottom());
}
int TForm::ClientWidth() const {
  return FClient->width();
}
int TForm::ClientHeight() const {
  return FClient->height();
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
  if (FSub) FSub->show();
}
void TForm::Hide() {
  Frame()->hide();
}
void TForm::Close() {
  Frame()->hide();
  DoClose();
}
bool TForm::Visible() const {
  return FWindow->isVisible();
}
void TForm::Update() {
  Frame()->repaint();
}
void TForm::SetPosition(int ALeft, int ATop) {
  Frame()->move(ALeft, ATop);
}
int TForm::Left() const {
  return Frame()->x();
}
int TForm::Top() const {
  return Frame()->y();
}
int TForm::Width() const {
  return Frame()->width();
}
int TForm::Height() const {
  return Frame()->height();
}
void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  SetPosition(ALeft, ATop);
  SetFrameSize(AWidth, AHeight);
}

void TForm::SetScreenPosition(int ALeft, int ATop) {
  QPoint at(ALeft, ATop);
  if (FSub && FSub->parentWidget()) at = FSub->parentWidget()->mapFromGlobal(at);
  SetPosition(at.x(), at.y());
}

TScreenArea TForm::ClientArea() const {
  const QPoint origin = FClient->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), FClient->width(), FClient->height()};
}

void TForm::SetBorderStyle(TFormBorderStyle AStyle) {
  FBorderStyle = AStyle;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  if (FSub) return; // the MDI area's sub-window is the frame
  Qt::WindowFlags flags = Qt::Window;
  switch (FBorderStyle) {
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
  if (FFormStyle == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (FWindow->windowFlags() == flags) return;
  const bool shown = FWindow->isVisible();
  const QPoint at = FWindow->pos();
  FWindow->setWindowFlags(flags); // hides a shown window
  FWindow->move(at);
  if (shown) FWindow->show();
}

void TForm::SetFormStyle(TFormStyle AStyle) {
  if (AStyle == FFormStyle) return;
  if (FFormStyle == TFormStyle::fsMDIForm && MDIChildCount() > 0)
    throw EInvalidOperation("Cannot change the style of an MDI form that has child forms");
  if (AStyle == TFormStyle::fsMDIChild) {
    TForm* main = Application().MainForm();
    if (!main || main == this || !main->FArea)
      throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
  }
  if (FFormStyle == TFormStyle::fsMDIChild) LeaveMDIArea();
  if (FFormStyle == TFormStyle::fsMDIForm) {
    delete FArea;
    FArea = nullptr;
  }
  FFormStyle = AStyle;
  if (AStyle == TFormStyle::fsMDIForm) {
    FArea = new QMdiArea(FClient);
    FArea->lower(); // controls placed on the form stay above the area
    FArea->show();
    Layout();
  }
  if (AStyle == TFormStyle::fsMDIChild) JoinMDIArea();
  ApplyWindowFlags();
}

void TForm::JoinMDIArea() {
  QMdiArea* area = Application().MainForm()->FArea;
  const bool shown = FWindow->isVisible();
  const QSize size = FWindow->size();
  FWindow->setMinimumSize(0, 0);
  FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  FSub = area->addSubWindow(FWindow.get());
  FSub->setAttribute(Qt::WA_DeleteOnClose, false);
  const QMargins frame = FSub->contentsMargins();
  FSub->resize(size.grownBy(frame));
  if (shown) {
    FWindow->show();
    FSub->show();
  }
}

void TForm::LeaveMDIArea() {
  if (!FSub) return;
  QMdiSubWindow* sub = FSub;
  FSub = nullptr;
  const bool shown = FWindow->isVisible();
  const QSize size = FWindow->size();
  sub->setWidget(nullptr); // gives the window back without a parent
  if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
  delete sub;
  FFormStyle = TFormStyle::fsNormal;
  ApplyWindowFlags();
  FWindow->setFixedSize(size);
  if (shown) FWindow->show();
}

void TForm::SetWindowState(TWindowState AState) {
  QWidget* frame = Frame();
  switch (AState) {
  case TWindowState::wsMinimized:
    frame->showMinimized();
    break;
  case TWindowState::wsMaximized:
    frame->showMaximized();
    break;
  default:
    frame->showNormal();
    break;
  }
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates state = Frame()->windowState();
  if (state & Qt::WindowMinimized) return TWindowState::wsMinimized;
  if (state & Qt::WindowMaximized) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TForm::BringToFront() {
  if (FSub) {
    if (QMdiArea* area = FSub->mdiArea()) area->setActiveSubWindow(FSub);
    FSub->raise();
    return;
  }
  FWindow->raise();
  FWindow->activateWindow();
}

bool TForm::CanFocus() const {
  return FWindow->isVisible() && FWindow->isEnabled();
}

std::uintptr_t TForm::Handle() const {
  return static_cast<std::uintptr_t>(FWindow->winId());
}

void TForm::SetOwnerWindow(TForm* AOwner) {
  if (FSub) return; // a child of an MDI area is owned by it already
  FWindow->winId(); // the native window must exist to be given an owner
  QWindow* window = FWindow->windowHandle();
  QWindow* owner = nullptr;
  if (AOwner) {
    AOwner->Widget()->window()->winId();
    owner = AOwner->Widget()->window()->windowHandle();
  }
  if (window) window->setTransientParent(owner);
}

TScreenArea TForm::MDIClient() const {
  if (!FArea) return {};
  const QWidget* viewport = FArea->viewport();
  const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), viewport->width(), viewport->height()};
}

int TForm::MDIChildCount() const {
  return FArea ? static_cast<int>(FArea->subWindowList().size()) : 0;
}

TForm* TForm::MDIChildren(int AIndex) const {
  if (!FArea || AIndex < 0) return nullptr;
  const QList<QMdiSubWindow*> stack = FArea->subWindowList(QMdiArea::StackingOrder);
  if (AIndex >= stack.size()) return nullptr;
  // The front-most child first: the stacking list has it last.
  return FormOfWindow(stack[stack.size() - 1 - AIndex]->widget());
}

void TForm::ShowCaptionStrip(TColor ABackground, TColor AText, int AHeight) {
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  FStrip->Background = ABackground;
  FStrip->Text = AText;
  const bool resize = FStrip->isHidden() || FStrip->StripHeight != AHeight;
  FStrip->StripHeight = AHeight;
  FStrip->show();
  FStrip->raise();
  if (resize) SetClientSize(clientWidth, clientHeight);
  FStrip->update();
}

void TForm::HideCaptionStrip() {
  if (FStrip->isHidden()) return;
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  FStrip->hide();
  SetClientSize(clientWidth, clientHeight);
}

bool TForm::CaptionStripShown() const {
  return !FStrip->isHidden();
}

} // namespace kalvero::ui
