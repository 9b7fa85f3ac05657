#include "platform/ui/ScreenGrab.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstring>

namespace kalvero::ui {

bool GrabActiveWindow(crash::TRgbImage& AImage) {
  if (!QApplication::instance() || QGuiApplication::platformName() != "xcb") return false;
  QWidget* window = QApplication::activeWindow();
  // Without the focus (no window manager gave it) the program's first visible window stands in.
  if (!window)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) {
        window = w;
        break;
      }
  if (!window) return false;
  QScreen* screen = window->screen();
  if (!screen) return false;
  const QImage image = screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB888);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
  AImage.Width = image.width();
  AImage.Height = image.height();
  const std::size_t stride = static_cast<std::size_t>(image.width()) * 3;
  AImage.Pixels.resize(stride * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(AImage.Pixels.data() + stride * static_cast<std::size_t>(y), image.constScanLine(y), stride);
  return true;
}

} // namespace kalvero::ui
