#include "platform/ui/Timer.h"

#include <QTimer>

namespace kalvero::ui {

TTimer::TTimer() : FTimer(std::make_unique<QTimer>()) {
  FTimer->setInterval(1000);
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
}
TTimer::~TTimer() = default;
void TTimer::SetInterval(int AMilliseconds) {
  FTimer->setInterval(AMilliseconds);
}
int TTimer::Interval() const {
  return FTimer->interval();
}
void TTimer::SetEnabled(bool AEnabled) {
  if (AEnabled)
    FTimer->start();
  else
    FTimer->stop();
}
bool TTimer::Enabled() const {
  return FTimer->isActive();
}

} // namespace kalvero::ui
