#include "platform/ui/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kalvero::ui {
namespace {

TCursor GCursor = TCursor::crDefault;

Qt::CursorShape ShapeOf(TCursor ACursor) {
  return ACursor == TCursor::crHourGlass ? Qt::WaitCursor : Qt::ArrowCursor;
}

} // namespace

TCursor TScreen::Cursor() {
  return GCursor;
}

void TScreen::SetCursor(TCursor ACursor) {
  if (ACursor == GCursor) return;
  // Qt keeps a stack of override cursors; the platform has one value, so there is at most one entry.
  const bool had = GCursor != TCursor::crDefault;
  GCursor = ACursor;
  if (!QGuiApplication::instance()) return;
  if (ACursor == TCursor::crDefault)
    QGuiApplication::restoreOverrideCursor();
  else if (had)
    QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(ACursor)));
  else
    QGuiApplication::setOverrideCursor(QCursor(ShapeOf(ACursor)));
}

std::vector<TMonitor> TScreen::Monitors() {
  std::vector<TMonitor> result;
  if (!QGuiApplication::instance()) return result;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    result.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  return result;
}

void TScreen::CursorPos(int& AX, int& AY) {
  const QPoint p = QCursor::pos();
  AX = p.x();
  AY = p.y();
}

} // namespace kalvero::ui
