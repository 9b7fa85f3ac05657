// The screen: the cursor that the whole application shows (one value, as the platform's Screen.Cursor) and
// the monitors.
#pragma once

#include <vector>

namespace kalvero::ui {

enum class TCursor { crDefault, crArrow, crHourGlass };

struct TMonitor {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

class TScreen {
public:
  static TCursor Cursor();
  // crDefault removes the application's cursor, so each window shows its own again.
  static void SetCursor(TCursor ACursor);
  static std::vector<TMonitor> Monitors();
  // The position of the mouse on the screen.
  static void CursorPos(int& AX, int& AY);
};

} // namespace kalvero::ui
