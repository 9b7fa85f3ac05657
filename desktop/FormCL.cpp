/*
 * Places, sizes, orders and activates Qt-backed forms through static calls that keep no state of
 * their own. A placing call checks its pointers, reads the windows into plain boxes and
 * rectangles, hands these to a pure function and writes the resulting box back to the child form.
 * Tab order takes a similar path: a walk over the widget tree gathers the corners of siblings,
 * TabOrder sorts them, and the finished chain is given to Qt in pairs. The remaining calls act on
 * the widget behind a form or control directly, and those that take a pointer do nothing or return
 * a fallback when it is null.
 */
#include "desktop/FormCL.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace kalvero {
namespace {

TFormBox BoxOf(const ui::TForm& AForm) {
  return {AForm.Left(), AForm.Top(), AForm.Width(), AForm.Height()};
}

// Right and Bottom are origin plus size, so they lie one past the last pixel and a difference of
// edges gives the size back: left 100 and width 800 give right 900.
TRect RectOf(const ui::TScreenArea& AArea) {
  return {AArea.ScreenLeft, AArea.ScreenTop, AArea.ScreenLeft + AArea.Width, AArea.ScreenTop + AArea.Height};
}

bool IsMDIForm(const ui::TForm& AForm) {
  return AForm.FormStyle() == ui::TFormStyle::fsMDIForm;
}
bool IsMDIChild(const ui::TForm& AForm) {
  return AForm.FormStyle() == ui::TFormStyle::fsMDIChild;
}

// The widgets of the controls placed right on a widget, in their control order.
using TChildWidgets = std::function<std::vector<QWidget*>(const QWidget*)>;

// The controls placed on AParent, ordered by place; each one's own controls follow it at once, as the tab key
// walks into a container and out again.
void CollectTabOrder(const TChildWidgets& AChildren, const QWidget* AParent, bool ALeftFirst,
                     std::vector<QWidget*>& AChain) {
  // Corners are relative to the parent widget, so only siblings are compared with each other. The
  // recursion ends at a widget for which AChildren returns nothing.
  const std::vector<QWidget*> children = AChildren(AParent);
  std::vector<TPoint> corners;
  for (const QWidget* w : children) corners.push_back({w->x(), w->y()});
  for (const std::size_t i : TTForm::TabOrder(corners, ALeftFirst)) {
    // A widget that takes no focus, such as a panel, stays out of the chain, but its children are
    // still walked below at the place it holds among its siblings.
    if (children[i]->focusPolicy() != Qt::NoFocus) AChain.push_back(children[i]);
    CollectTabOrder(AChildren, children[i], ALeftFirst, AChain);
  }
}

void SetTabOrders(const TChildWidgets& AChildren, const QWidget* AParent, bool ALeftFirst) {
  std::vector<QWidget*> chain;
  CollectTabOrder(AChildren, AParent, ALeftFirst, chain);
  // Qt links two widgets at a time, so the pairs must run from front to back: a, b, c becomes (a,
  // b) and then (b, c). A chain of none or one sets nothing.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A form's own controls: an MDI form's area below its client holds other forms, which are not walked into.
void SetTabOrders(const ui::TForm& AParent, bool ALeftFirst) {
  // The form's one control list is filtered by Qt parent for each widget the walk reaches, so a
  // control inside a panel is picked up when the panel is walked, not at the top level.
  const auto children = [&AParent](const QWidget* AWidget) {
    std::vector<QWidget*> r;
    for (const auto& c : AParent.Controls())
      if (c->Widget()->parentWidget() == AWidget) r.push_back(c->Widget());
    return r;
  };
  SetTabOrders(children, AParent.ClientWidget(), ALeftFirst);
}

// Every widget inside a control belongs to it: its own controls, and parts such as a panel's caption, which
// take no focus.
void SetTabOrders(const ui::TControl& AParent, bool ALeftFirst) {
  const auto children = [](const QWidget* AWidget) {
    std::vector<QWidget*> r;
    // Direct children only, because CollectTabOrder goes down a level itself; a deep search would
    // put nested widgets into the chain more than once. Child widgets that are windows of their
    // own are left out.
    for (QWidget* w : AWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow()) r.push_back(w);
    return r;
  };
  SetTabOrders(children, AParent.Widget(), ALeftFirst);
}

} // namespace

TFormBox TTForm::CenterOverParentBox(bool AOverParent, TRect AReference, int AParentWidth, int AParentHeight,
                                     TFormBox AChild) {
  TFormBox r = AChild;
  if (AOverParent) {
    // With a parent 800 wide, a child 320 wide and a reference left of 100 this is (800 - 320 - 6)
    // / 2 + 100 = 337.
    r.Left = (AParentWidth - AChild.Width - 6) / 2 + AReference.Left;
    r.Top = (AParentHeight - AChild.Height - 44) / 2 + AReference.Top;
  } else {
    // The parent's size plays no part here. Division drops the fraction towards zero, also for a
    // child larger than the desktop: (100 - 326) / 2 is -113.
    const int w = AReference.Right - AReference.Left;
    const int h = AReference.Bottom - AReference.Top;
    r.Left = (w - (AChild.Width + 6)) / 2 + AReference.Left;
    r.Top = (h - (AChild.Height + 44)) / 2 + AReference.Top;
  }
  return r;
}

TFormBox TTForm::CenterOverMDIAreaBox(TRect AScreenClient, TFormBox AChild) {
  TFormBox r = AChild;
  // No frame allowance is taken off here, unlike in CenterOverParentBox: an area from 10 to 810
  // and a child 200 wide give 600 / 2 + 10 = 310.
  r.Left = (AScreenClient.Right - AScreenClient.Left - AChild.Width) / 2 + AScreenClient.Left;
  r.Top = (AScreenClient.Bottom - AScreenClient.Top - AChild.Height) / 2 + AScreenClient.Top;
  return r;
}

TFormBox TTForm::CenterOverParentMDIFormBox(int AParentLeft, int AParentTop, TRect AClient, TFormBox AChild) {
  TFormBox r = AChild;
  // The middle of the area and half the child are rounded separately, then moved by the parent's
  // place: 100 + 800 / 2 - 200 / 2 = 400.
  r.Left = AParentLeft + (AClient.Left + AClient.Right) / 2 - AChild.Width / 2;
  r.Top = AParentTop + (AClient.Top + AClient.Bottom) / 2 - AChild.Height / 2;
  if (AClient.Bottom - AClient.Top < AChild.Height - r.Top) {
    r.Top = AClient.Top;
    r.Height = AClient.Bottom;
  }
  if (AClient.Right - AClient.Left < AChild.Width - r.Left) {
    r.Left = AClient.Left;
    r.Width = AClient.Right;
  }
  return r;
}

std::optional<TFormBox> TTForm::MaximizeBox(bool AChildIsMDIChild, bool AParentIsMDIForm,
                                            TPoint AClientOrigin, TRect AParentClient, TRect AChildClient) {
  // Only a form that is not an MDI child, over an MDI parent, needs the area's corner. With a
  // corner of (5, 7) it starts at (5, 7), while an MDI child starts at (0, 0).
  const TPoint origin = (AChildIsMDIChild || !AParentIsMDIForm) ? TPoint{} : AClientOrigin;
  const TFormBox target{origin.X, origin.Y, AParentClient.Right - AParentClient.Left,
                        AParentClient.Bottom - AParentClient.Top};
  const TFormBox own{AChildClient.Left, AChildClient.Top, AChildClient.Right - AChildClient.Left,
                     AChildClient.Bottom - AChildClient.Top};
  // Place and size must both match, so a child of the right size at another origin still gets new
  // bounds.
  if (own == target) return std::nullopt;
  return target;
}

bool TTForm::ChildFitInMainClientRectBox(const TFormBox* AChild, int AClientWidth, int AClientHeight) {
  if (!AChild) return true;
  // Both comparisons are strict: at Left 10 a width of 300 counts as 280, which passes for a
  // client width of 281 but not for 280.
  return AChild->Width - 2 * AChild->Left < AClientWidth && AChild->Height - 2 * AChild->Top < AClientHeight;
}

// An insertion sort over indices: the corners stay where they are, and the result says which one
// comes next. Its time grows with the square of the count.
std::vector<std::size_t> TTForm::TabOrder(const std::vector<TPoint>& ATopLefts, bool ALeftFirst) {
  std::vector<std::size_t> list;
  for (std::size_t i = 0; i < ATopLefts.size(); ++i) {
    const TPoint c = ATopLefts[i];
    const int major = ALeftFirst ? c.X : c.Y;
    const int minor = ALeftFirst ? c.Y : c.X;
    // Before the first entry that lies after it; after all others.
    auto at = std::find_if(list.begin(), list.end(), [&](std::size_t j) {
      const TPoint e = ATopLefts[j];
      const int eMajor = ALeftFirst ? e.X : e.Y;
      const int eMinor = ALeftFirst ? e.Y : e.X;
      // Strictly greater on both keys, so an equal corner is passed over and the later index goes
      // behind it. With (0, 0) at indices 1 and 6, the result has 1 before 6.
      return eMajor > major || (eMajor == major && eMinor > minor);
    });
    list.insert(at, i);
  }
  return list;
}

void TTForm::CenterOverParent(ui::TForm* PForm, ui::TForm* CForm) {
  if (!PForm || !CForm) return;
  TRect reference;
  const bool overParent = IsMDIForm(*PForm);
  if (overParent) {
    reference = RectOf(PForm->ClientArea());
  } else {
    QScreen* screen = CForm->Widget()->screen();
    const QRect desk = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    // The edges are computed from the size because QRect's own right() and bottom() are one less
    // than left plus width and top plus height. Without a screen the rectangle is empty at the
    // origin.
    reference = {desk.left(), desk.top(), desk.left() + desk.width(), desk.top() + desk.height()};
  }
  const TFormBox box =
      CenterOverParentBox(overParent, reference, PForm->Width(), PForm->Height(), BoxOf(*CForm));
  CForm->SetScreenPosition(box.Left, box.Top);
}

void TTForm::CenterOverMDIArea(ui::TForm* PForm, ui::TForm* CForm) {
  if (!PForm || !CForm || !IsMDIForm(*PForm)) return;
  const TFormBox box = CenterOverMDIAreaBox(RectOf(PForm->MDIClient()), BoxOf(*CForm));
  CForm->SetScreenPosition(box.Left, box.Top);
  // Ownership changes only after the checks above have passed, so a rejected call leaves both the
  // place and the owner as they were.
  CForm->SetOwnerWindow(PForm);
}

void TTForm::CenterOverParentMDIForm(ui::TForm* PForm, ui::TForm* CForm) {
  if (!PForm || !CForm || !IsMDIForm(*PForm)) return;
  const ui::TScreenArea area = PForm->MDIClient();
  // A child of that area is placed in the area's own coordinates.
  const bool inArea = IsMDIChild(*CForm);
  // The client rectangle starts at zero, so the parent's place is the only offset; it is passed as
  // zero for a child that already counts from the area's corner.
  const TFormBox box = CenterOverParentMDIFormBox(inArea ? 0 : PForm->Left(), inArea ? 0 : PForm->Top(),
                                                  {0, 0, area.Width, area.Height}, BoxOf(*CForm));
  CForm->SetBounds(box.Left, box.Top, box.Width, box.Height);
}

void TTForm::Maximize(ui::TForm* PForm, ui::TForm* CForm) {
  if (!PForm || !CForm) return;
  const bool parentIsMDI = IsMDIForm(*PForm);
  const ui::TScreenArea area = parentIsMDI ? PForm->MDIClient() : PForm->ClientArea();
  const ui::TScreenArea own = CForm->MDIClient();
  const auto box = MaximizeBox(IsMDIChild(*CForm), parentIsMDI, {area.ScreenLeft, area.ScreenTop},
                               {0, 0, area.Width, area.Height}, {0, 0, own.Width, own.Height});
  // An MDI child's origin is its area's corner; any other form's is a point on the screen.
  if (box) CForm->SetBounds(box->Left, box->Top, box->Width, box->Height);
}

void TTForm::ChangeFormStyle(ui::TForm* AForm, ui::TFormStyle AFormStyle) {
  if (!AForm) return;
  // The size is read before the style changes, so a resize caused by the change is undone below.
  // Left and Top are read afterwards, which keeps the place the form has under its new style.
  const int width = AForm->Width();
  const int height = AForm->Height();
  AForm->SetFormStyle(AFormStyle);
  AForm->SetBounds(AForm->Left(), AForm->Top(), width, height);
}

bool TTForm::ChildFitInMainClientRect(ui::TForm* ChildForm) {
  if (!ChildForm) return true;
  const ui::TForm* main = ui::Application().MainForm();
  // Without a main form the area is 0 by 0, so a form at the origin with a real size does not fit.
  const ui::TScreenArea area = main ? main->MDIClient() : ui::TScreenArea{};
  const TFormBox box = BoxOf(*ChildForm);
  return ChildFitInMainClientRectBox(&box, area.Width, area.Height);
}

HWND TTForm::GetFormOrAppHandle(ui::TForm* AForm) {
  if (AForm) return AForm->Handle();
  const ui::TForm* main = ui::Application().MainForm();
  return main ? main->Handle() : 0;
}

void TTForm::RwBringToFront(ui::TForm* AForm) {
  if (AForm) AForm->Widget()->raise();
}

bool TTForm::ForceForegroundWindow(ui::TForm* AForm) {
  if (!AForm) return false;
  QWidget* w = AForm->Widget();
  w->raise();
  w->activateWindow();
  // The native window exists only once Qt has created it, so a form that was never shown may have
  // none to ask.
  if (QWindow* window = w->windowHandle()) window->requestActivate();
  // Read at once, without waiting for events: false can also mean that the window system has yet
  // to act on the request.
  return w->isActiveWindow();
}

int TTForm::GetTextWidth(const std::string& AText, const ui::TFont& AFont) {
  // The text is decoded as UTF-8, and the result is the advance, the distance to where the next
  // character would start, not the width of the ink.
  return QFontMetrics(ui::ToQFont(AFont)).horizontalAdvance(QString::fromStdString(AText));
}

void TTForm::SetControlFocus(ui::TControl* ACtrl) {
  if (!ACtrl) return;
  QWidget* w = ACtrl->Widget();
  QWidget* form = w->window();
  // The policy is tested here because Qt's setFocus does not look at it. The window is tested as
  // well as the control, so no focus is set aside for a hidden form.
  if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !form || !form->isVisible() || !form->isEnabled())
    return;
  w->setFocus();
}

void TTForm::SetChildTaborders(ui::TForm& AParent) {
  SetTabOrders(AParent, false);
}
void TTForm::SetChildTaborders(ui::TControl& AParent) {
  SetTabOrders(AParent, false);
}
void TTForm::SetChildTabordersLEFT(ui::TForm& AParent) {
  SetTabOrders(AParent, true);
}
void TTForm::SetChildTabordersLEFT(ui::TControl& AParent) {
  SetTabOrders(AParent, true);
}

void TTForm::LockControlPaint(ui::TControl* ACntrl, bool ABlnLockStatus) {
  // The flag is turned round: SetRedraw takes whether to paint, the caller says whether to lock.
  // LockWindowDraw's wParam already has SetRedraw's sense.
  if (ACntrl) ui::SetRedraw(ACntrl->Widget(), !ABlnLockStatus);
}

void TTForm::LockWindowDraw(HWND AHandle, unsigned wParam) {
  ui::SetRedraw(ui::FindWindow(AHandle), wParam != 0);
}

} // namespace kalvero
