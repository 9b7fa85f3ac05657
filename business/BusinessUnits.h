// The business objects' units in their start order, for a program's unit list: Formloader and Formsmith
// append them after DataUnits(); Keymender does not link them in.
#pragma once

#include "platform/rtl/Units.h"

#include <vector>

namespace kalvero {

std::vector<TUnit> BusinessUnits();

} // namespace kalvero
