#include "desktop/FormCL.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kalvero {
namespace {

TFormBox BoxOf(const ui::TForm& AForm) {
  return {AForm.Left(), AForm.Top(), AForm.ClientWidth(), AForm.ClientHeight()};
}

void SetTabOrders(ui::TForm& AParent, bool ALeftFirst) {
  std::vector<QWidget*> widgets;
  std::vector<TPoint> corners;
  for (const auto& c : AParent.Controls()) {
    QWidget* w = c->Widget();
    if (w->parentWidget() != AParent.Widget() || w->focusPolicy() == Qt::NoFocus) continue;
    widgets.push_back(w);
    corners.push_back({w->x(), w->y()});
  }
  const std::vector<std::size_t> order = TTForm::TabOrder(corners, ALeftFirst);
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(widgets[order[i - 1]], widgets[order[i]]);
}

} // namespace

TFormBox TTForm::CenterOverParentBox(bool AOverParent, TRect AReference, int AParentWidth, int AParentHeight,
                                     TFormBox AChild) {
  TFormBox r = AChild;
  if (AOverParent) {
    r.Left = (AParentWidth - AChild.Width - 6) / 2 + AReference.Left;
    r.Top = (AParentHeight - AChild.Height - 44) / 2 + AReference.Top;
  } else {
    const int w = AReference.Right - AReference.Left;
    const int h = AReference.Bottom - AReference.Top;
    r.Left = (w - (AChild.Width + 6)) / 2 + AReference.Left;
    r.Top = (h - (AChild.Height + 44)) / 2 + AReference.Top;
  }
  return r;
}

TFormBox TTForm::CenterOverMDIAreaBox(TRect AScreenClient, TFormBox AChild) {
  TFormBox r = AChild;
  r.Left = (AScreenClient.Right - AScreenClient.Left - AChild.Width) / 2 + AScreenClient.Left;
  r.Top = (AScreenClient.Bottom - AScreenClient.Top - AChild.Height) / 2 + AScreenClient.Top;
  return r;
}

TFormBox TTForm::CenterOverParentMDIFormBox(int AParentLeft, int AParentTop, TRect AClient, TFormBox AChild) {
  TFormBox r = AChild;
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
  const TPoint origin = (AChildIsMDIChild || !AParentIsMDIForm) ? TPoint{} : AClientOrigin;
  const TFormBox target{origin.X, origin.Y, AParentClient.Right - AParentClient.Left,
                        AParentClient.Bottom - AParentClient.Top};
  const TFormBox own{AChildClient.Left, AChildClient.Top, AChildClient.Right - AChildClient.Left,
                     AChildClient.Bottom - AChildClient.Top};
  if (own == target) return std::nullopt;
  return target;
}

bool TTForm::ChildFitInMainClientRectBox(const TFormBox* AChild, int AClientWidth, int AClientHeight) {
  if (!AChild) return true;
  return AChild->Width - 2 * AChild->Left < AClientWidth && AChild->Height - 2 * AChild->Top < AClientHeight;
}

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
      return eMajor > major || (eMajor == major && eMinor > minor);
    });
    list.insert(at, i);
  }
  return list;
}

void TTForm::CenterOverParent(ui::TForm* PForm, ui::TForm* CForm) {
  if (!PForm || !CForm) return;
  QScreen* screen = CForm->Widget()->screen();
  const QRect desk = screen ? screen->geometry() : QRect(0, 0, 0, 0);
  const TRect reference{desk.left(), desk.top(), desk.left() + desk.width(), desk.top() + desk.height()};
  const TFormBox box =
      CenterOverParentBox(false, reference, PForm->ClientWidth(), PForm->ClientHeight(), BoxOf(*CForm));
  CForm->SetPosition(box.Left, box.Top);
}

void TTForm::RwBringToFront(ui::TForm* AForm) {
  if (AForm) AForm->Widget()->raise();
}

bool TTForm::ForceForegroundWindow(ui::TForm* AForm) {
  if (!AForm) return false;
  QWidget* w = AForm->Widget();
  w->raise();
  w->activateWindow();
  if (QWindow* window = w->windowHandle()) window->requestActivate();
  return w->isActiveWindow();
}

int TTForm::GetTextWidth(const std::string& AText, const ui::TFont& AFont) {
  return QFontMetrics(ui::ToQFont(AFont)).horizontalAdvance(QString::fromStdString(AText));
}

void TTForm::SetControlFocus(ui::TControl* ACtrl) {
  if (!ACtrl) return;
  QWidget* w = ACtrl->Widget();
  QWidget* form = w->window();
  if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !form || !form->isVisible() || !form->isEnabled())
    return;
  w->setFocus();
}

void TTForm::SetChildTaborders(ui::TForm& AParent) {
  SetTabOrders(AParent, false);
}
void TTForm::SetChildTabordersLEFT(ui::TForm& AParent) {
  SetTabOrders(AParent, true);
}

void TTForm::LockControlPaint(ui::TControl* ACntrl, bool ABlnLockStatus) {
  if (!ACntrl) return;
  ACntrl->Widget()->setUpdatesEnabled(!ABlnLockStatus);
  if (!ABlnLockStatus) ACntrl->Widget()->update();
}

} // namespace kalvero
