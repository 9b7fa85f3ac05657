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
// Exactly the stored form above (what GETDATE() and date parameters give on SQLite).
bool LooksLikeStoredDate(std::string_view AText);
// Exactly the stored form, of a valid date whose milliseconds lie on datetime's 1/300 s steps: a datetime
// column keeps such a text as it stands.
bool IsKeptDateTime(std::string_view AText);

// A declared type ("datetime", "datetime2(3)") whose values read back as dates (see TsqlTypes.h).
bool IsDateTypeName(std::string_view ATypeName);

} // namespace kalvero::sql
