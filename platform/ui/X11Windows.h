// Other programs' top-level windows on an X11 display: which exist (the frontmost first) and which process
// shows each, and restoring and raising one. Read through the toolkit's own connection; without an X11
// display (the offscreen platform, Wayland) there is nothing to read and nothing is done.
#pragma once

#include <cstdint>
#include <vector>

#include <sys/types.h>

namespace kalvero::ui {

struct TX11Window {
  std::uint32_t Window = 0;
  pid_t Process = 0;
};

// The windows that a window manager lists (or, without one, that are shown), the frontmost first, with the
// process each names (_NET_WM_PID); windows that name none, or whose program runs on another machine, are
// left out. False without an X11 display.
bool X11TopLevelWindows(std::vector<TX11Window>& AWindows);
// The process the window names; 0 when none, from another machine, or no such window or display.
pid_t X11WindowProcess(std::uintptr_t AWindow);
// Asks for the window to be restored when minimised and brought to the front: through the window manager's
// activation request where it offers one, else by mapping a minimised window and raising it. False when
// there is no such window or no X11 display.
bool X11RestoreAndRaise(std::uintptr_t AWindow);

} // namespace kalvero::ui
