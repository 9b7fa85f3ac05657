// The one text form of dates in a SQLite product database, shared by the drivers and the data layer.
#pragma once

#include "platform/rtl/Variant.h"

#include <string>
#include <string_view>

namespace kalvero::sql {

// "YYYY-MM-DD HH:MM:SS.SSS", the form dates are stored and compared in on SQLite.
std::string FormatSqlDateTime(TDateTime AValue);
// Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (also with "T"); false for anything else.
bool ParseSqlDateTime(std::string_view AText, TDateTime& AValue);

} // namespace kalvero::sql
