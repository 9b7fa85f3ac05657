// Unit ColorKL: eight fixed colours of the product (lowest byte red, then green, then blue).
#pragma once

#include "core/ColorCL.h"

namespace kalvero {

extern TColor ColorRed;
extern TColor ColorGreen;
extern TColor ColorBlue;
extern TColor ColorYellow;
extern TColor ColorLightRed;
extern TColor ColorLightGreen;
extern TColor ColorLightBlue;
extern TColor ColorLightYellow;

namespace ColorKL {
void Initialization();
void Finalization();
} // namespace ColorKL
extern const TUnit ColorKLUnit;

} // namespace kalvero
