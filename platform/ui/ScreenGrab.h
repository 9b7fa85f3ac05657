// The program's own active window as pixels, for the crash report. Only on X11: under Wayland and the
// offscreen platform the toolkit cannot read the screen, and other programs' windows are never taken.
#pragma once

#include "platform/crash/ScreenImage.h"

namespace kalvero::ui {

// False (the image left empty) without an X11 display or a visible window of this program.
bool GrabActiveWindow(crash::TRgbImage& AImage);

} // namespace kalvero::ui
