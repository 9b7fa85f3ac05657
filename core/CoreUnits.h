// The core library's units in their start order, for a program's unit list. TranslationTL starts first
// and so ends last, after the text units; the text units register their resource-array handlers in this
// order (DateTimeKL, then SystemKL), and a program appends the business objects' units (FolioKL registers
// the third handler) after these.
#pragma once

#include "platform/rtl/Units.h"

#include <vector>

namespace kalvero {

std::vector<TUnit> CoreUnits();

} // namespace kalvero
