// The desktop library's units in their start order, after the framework's and the business units.
#pragma once

#include "platform/rtl/Units.h"

#include <vector>

namespace kalvero {

std::vector<TUnit> DesktopUnits();

} // namespace kalvero
