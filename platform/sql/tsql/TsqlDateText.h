// A text read as a date as the server reads it for a session of us_english (DATEFORMAT mdy), one reader for
// every date type.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalvero::sql {

// A text's day (TDateTime's whole days) and the time of that day in 100 ns, as written: whether a type holds
// it, and its rounding, are the caller's.
struct TsqlDateText {
  std::int64_t Day = 0;
  std::int64_t Time = 0;
  int Decimals = 0; // of the second, as written; thousandths after a colon count three
};

enum class TsqlDateTextRead : std::uint8_t {
  Ok,
  NotAForm,  // no form the server reads as a date
  OutOfRange // a form the server reads, of a day or time that is none ("02/30/2024", "15/03/2024", "25:00")
};

// The forms, between blanks:
//
//   numbers:      "3/15/2024", "03-15-24", "3.15.2024" (month, day, year); "2024/3/15",
//                 "2024-03-15" (a year of four digits first)
//   unseparated:  "20240315", "240315"
//   month name:   "Mar 15 2024", "March 15, 2024", "15 March 2024", "15-Mar-2024", "2024 March 15",
//                 "Mar 2024" (its first day); a name in full or by its first three letters, in any case
//   time:         "10:30", "10:30:15", "10:30:15.1234567", "10:30:15:500" (thousandths), each with "AM" or
//                 "PM" after it or not, and "10PM"; after a date, or alone (on 1900-01-01);
//                 "2024-03-15T10:30" as ISO 8601
//
// A year of two digits is 1950 to 2049.
TsqlDateTextRead ReadTsqlDateText(std::string_view AText, TsqlDateText& AOut);

} // namespace kalvero::sql
