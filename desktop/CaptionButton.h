// Unit CaptionButton: a hint window that shows a short text beside the mouse and hides itself after the
// hint-hide pause. A second hint while one is shown is ignored.
#pragma once

#include "platform/rtl/Units.h"
#include "platform/ui/Timer.h"

#include <memory>
#include <string>

class QLabel;

namespace kalvero {

class THinterWindow {
public:
  // The platform's hint-hide pause.
  static constexpr int HintHidePause = 2500;
  THinterWindow();
  ~THinterWindow();
  THinterWindow(const THinterWindow&) = delete;
  THinterWindow& operator=(const THinterWindow&) = delete;

  // AActiveItemIndex is not used.
  void DoActivateHint(int AActiveItemIndex, const std::string& Text);
  void HideTime();
  bool Showing() const;
  // The window (tests look at its place and size).
  QLabel* Window() const { return FWindow.get(); }

private:
  std::unique_ptr<QLabel> FWindow;
  ui::TTimer FTimer;
};

// The unit's one hint window, made on first use (the toolkit must be running by then).
THinterWindow& HinterWindow();

namespace CaptionButton {
void Finalization();
} // namespace CaptionButton
extern const TUnit CaptionButtonUnit;

} // namespace kalvero
