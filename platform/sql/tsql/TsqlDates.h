// The one text form of dates in a SQLite product database, shared by the drivers and the data layer.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero::sql {

// "YYYY-MM-DD HH:MM:SS.SSS", the form dates are stored and compared in on SQLite.
std::string FormatSqlDateTime(TDateTime AValue);
// AValue made a datetime: rounded to the type's 1/300 s steps, a carry going into the next day. False, and
// AValue as it was, when the rounded value lies outside the datetime range (the server's error 242, see
// DateOutOfRangeText). A client's date and a function's date result are datetime values.
bool MakeDateTime(TDateTime& AValue);
// The milliseconds of a time of day rounded to datetime's steps (.000, .003, .007); 86,400,000 is the next
// day's midnight.
int DateTimeStepMs(int AMs);
// The server's error 242 for a value of type AFrom made into the date type ATo past that type's range.
std::string DateOutOfRangeText(std::string_view AFrom, std::string_view ATo);
// Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (also with "T"); false for anything else.
bool ParseSqlDateTime(std::string_view AText, TDateTime& AValue);
// Exactly the stored form above (what GETDATE() and date parameters give on SQLite).
bool LooksLikeStoredDate(std::string_view AText);
// Exactly the stored form, of a valid date whose milliseconds lie on datetime's 1/300 s steps: a datetime
// column keeps such a text as it stands.
bool IsKeptDateTime(std::string_view AText);

// How a type that holds a day keeps the time of day.
enum class TsqlDateStep : std::uint8_t {
  Day,     // no time: a date takes the day as written
  Minute,  // smalldatetime: 29.998 seconds round down, 29.999 up
  Tick300, // datetime: 1/300 s (.000, .003, .007)
  Fraction // datetime2(n): n decimals of the second
};

// The first and last day of each type kept as a date text, and its step. Every conversion to one of them,
// every store, variable and DATEADD checks its value against this one table. A type's last value is the last
// step of its last day, so a value rounded to the step is in range when its day is.
struct TsqlDateRange {
  TsqlTypeId Id;
  int FirstYear, FirstMonth, FirstDay;
  int LastYear, LastMonth, LastDay;
  TsqlDateStep Step;
};
// Null for a type that is none of date, smalldatetime, datetime and datetime2.
const TsqlDateRange* TsqlDateRangeOf(TsqlTypeId AId);

// A declared type ("datetime", "datetime2(3)") whose values read back as dates (see TsqlTypes.h).
bool IsDateTypeName(std::string_view ATypeName);

} // namespace kalvero::sql
