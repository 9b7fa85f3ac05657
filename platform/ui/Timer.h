// The platform's timer: fires OnTimer every Interval milliseconds while enabled, on the loop's thread. A
// handler that wants one shot disables the timer first.
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace kalvero::ui {

class TTimer {
public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  void SetInterval(int AMilliseconds);
  int Interval() const;
  void SetEnabled(bool AEnabled);
  bool Enabled() const;
  std::function<void()> OnTimer;

private:
  std::unique_ptr<QTimer> FTimer;
};

} // namespace kalvero::ui
