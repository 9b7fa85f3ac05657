#include "desktop/CaptionButton.h"

#include "platform/ui/Screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace kalvero {
namespace {

std::unique_ptr<THinterWindow> GHinter;

} // namespace

THinterWindow::THinterWindow() : FWindow(std::make_unique<QLabel>(nullptr, Qt::ToolTip)) {
  FWindow->setWordWrap(true);
  FWindow->setMargin(2);
  FTimer.SetInterval(HintHidePause);
  FTimer.SetEnabled(false);
  FTimer.OnTimer = [this] { HideTime(); };
}

THinterWindow::~THinterWindow() {
  FTimer.OnTimer = nullptr;
}

void THinterWindow::DoActivateHint(int /*AActiveItemIndex*/, const std::string& Text) {
  if (FTimer.Enabled()) return; // a hint is shown
  FTimer.SetEnabled(true);
  const QString text = QString::fromStdString(Text);
  QRect r = QFontMetrics(FWindow->font()).boundingRect(QRect(0, 0, 40, 10000), Qt::TextWordWrap, text);
  r.setWidth(std::max(r.width(), 40));
  int x = 0, y = 0;
  ui::TScreen::CursorPos(x, y);
  FWindow->setText(text);
  FWindow->setGeometry(x + 16, y + 16, r.width() + 4, r.height() + 4);
  FWindow->show();
}

void THinterWindow::HideTime() {
  FWindow->hide();
  FTimer.SetEnabled(false);
}

bool THinterWindow::Showing() const {
  return FWindow->isVisible();
}

THinterWindow& HinterWindow() {
  if (!GHinter) GHinter = std::make_unique<THinterWindow>();
  return *GHinter;
}

namespace CaptionButton {
void Finalization() {
  // A widget must not be deleted once the toolkit has ended; at the program's end the process takes it back.
  if (QApplication::instance())
    GHinter.reset();
  else
    static_cast<void>(GHinter.release());
}
} // namespace CaptionButton

const TUnit CaptionButtonUnit{"CaptionButton", nullptr, CaptionButton::Finalization};

} // namespace kalvero
