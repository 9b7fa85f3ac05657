// Unit SQLKL: the display texts of the data-access framework: those of the special entries that a string
// list filled from a dataset starts with. Translatable: loaded in the current language when the unit starts.
#pragma once

#include "core/SystemTL.h"
#include "data/SQLTL.h"
#include "platform/rtl/Units.h"

#include <string>

namespace kalvero {

extern TEnumArray<TExtQueryAsStringsType, std::string, TExtQueryAsStringsTypeCount> ExtQueryAsStringsText;

namespace SQLKL {
void Initialization();
void Finalization();
} // namespace SQLKL

extern const TUnit SQLKLUnit;

} // namespace kalvero
