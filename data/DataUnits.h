// The data-access framework's units in their start order, for a program's unit list: its texts first, then
// the broadcaster, so that it still exists when the pool announces its shutdown (message 42) at the end.
#pragma once

#include "platform/rtl/Units.h"

#include <vector>

namespace kalvero {

std::vector<TUnit> DataUnits();

} // namespace kalvero
