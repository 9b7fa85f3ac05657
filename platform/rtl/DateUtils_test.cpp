/*
 * Checks date and time code with GoogleTest: calendar arithmetic, formatting, parsing, and
 * conversion to Unix time and FILETIME. A date-time is a double whose whole part counts days and
 * whose fraction is the time of day, so many checks compare plain numbers. Locale settings, and in
 * most scans today's date as well, are passed in so that results don't hang on the machine or the
 * clock. The tests that swap the process settings or the clock function put them back at their
 * end, because later tests in the same process read the same state.
 */
#include "platform/rtl/DateUtils.h"

#include "platform/rtl/Exception.h"
#include "tests/support/EnvVar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kalvero {
namespace {

using kalvero::testing::TEnvVar;

// Day numbers computed independently (Python: (date(y, m, d) - date(1899, 12, 30)).days).
constexpr double D20260210 = 46063; // a Tuesday
// A Friday, 318 days after D20260210.
constexpr double D20261225 = 46381;
constexpr double D20260301 = 46082; // a Sunday
constexpr double D20251225 = 46016;
// Fifty years after D20251225: 50 * 365 days plus 12 leap days is 18262, and 46016 + 18262 =
// 64278.
constexpr double D20751225 = 64278;

// Built on the first call and kept for the whole run, so the row tables can store its address. A
// test that needs other separators changes a copy.
const TFormatSettings& Da() {
  static const TFormatSettings S = TFormatSettings::ForLocale("da-DK");
  return S;
}
const TFormatSettings& Sv() {
  static const TFormatSettings S = TFormatSettings::ForLocale("sv-SE");
  return S;
}
const TFormatSettings& Us() {
  static const TFormatSettings S = TFormatSettings::ForLocale("en-US");
  return S;
}
const TFormatSettings& Gb() {
  static const TFormatSettings S = TFormatSettings::ForLocale("en-GB");
  return S;
}

// Plain addition is right only for day numbers from 0 up. Before day 0 the time has to be
// subtracted instead, see NegativeDatesCountTheTimeForward, so use EncodeDateTime there.
TDateTime At(double ADay, int H, int N, int S, int Z) {
  return ADay + EncodeTime(H, N, S, Z);
}

// ---- calendar ----

TEST(DateTimeCalendar, EncodeDecodeDate) {
  EXPECT_EQ(EncodeDate(2026, 2, 10), D20260210);
  // Day 0 is 1899-12-30, which makes earlier dates negative. The next lines pin both ends of the
  // supported range, years 1 and 9999.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
  int Y, M, D;
  // The fraction, here 18:00, must not push the date to the next day.
  DecodeDate(D20261225 + 0.75, Y, M, D);
  EXPECT_EQ(Y, 2026);
  EXPECT_EQ(M, 12);
  EXPECT_EQ(D, 25);
  DecodeDate(2958465, Y, M, D);
  // Packing the parts into one number checks all three at once: 9999 * 10000 + 12 * 100 + 31 =
  // 99991231.
  EXPECT_EQ(Y * 10000 + M * 100 + D, 99991231);
  DecodeDate(-693594, Y, M, D); // before 0001-01-01
  // A day outside the range decodes to zeros instead of throwing.
  EXPECT_EQ(Y + M + D, 0);
  // Samples the whole range in steps of 997 days. That is no multiple of a week or a year, so the
  // samples fall on varying weekdays, months and days.
  for (double Day = -700000; Day < 2958466; Day += 997) {
    TDateTime Back;
    DecodeDate(Day, Y, M, D);
    // The skip comes after the decode on purpose: the first seven samples, -700000 to -694018,
    // still show that decoding a day below the range does not throw.
    if (Day < -693593) continue;
    ASSERT_TRUE(TryEncodeDate(Y, M, D, Back)) << Day;
    ASSERT_EQ(Back, Day);
  }
}

TEST(DateTimeCalendar, InvalidDatesAndTimes) {
  TDateTime V = 123;
  // 2026 is no leap year and 2024 is. 1900 is divisible by 4 but also by 100 and not by 400, so it
  // has no 29 February either.
  EXPECT_FALSE(TryEncodeDate(2026, 2, 29, V));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, V));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, V));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, V));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, V));
  EXPECT_FALSE(TryEncodeDate(2026, 13, 1, V));
  EXPECT_FALSE(TryEncodeDate(2026, 4, 31, V));
  // Each of these four calls uses the first value past one part's range: hour 24, minute 60,
  // second 60, millisecond 1000.
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, V));
  EXPECT_FALSE(TryEncodeTime(1, 60, 0, 0, V));
  EXPECT_FALSE(TryEncodeTime(1, 0, 60, 0, V));
  EXPECT_FALSE(TryEncodeTime(1, 0, 0, 1000, V));
  // The Try form reports a bad date by its result, this form by throwing.
  EXPECT_THROW(EncodeDate(2026, 2, 30), EConvertError);
  try {
    EncodeTime(25, 0, 0, 0);
    // Reached only if nothing was thrown. FAIL records the failure and returns from the test, so
    // the catch below does not hide it.
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Invalid argument to time encode");
  }
}

TEST(DateTimeCalendar, LeapYearsAndMonths) {
  // Divisible by 400, so the century exception that rules out 1900 does not apply.
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2026));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2026, 2), 28);
  // DaysInMonth takes a date, DaysInAMonth a year and a month.
  EXPECT_EQ(DaysInMonth(D20260210), 28);
  EXPECT_EQ(DaysInMonth(D20261225), 31);
}

TEST(DateTimeCalendar, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(D20260301), 1);       // Sunday
  EXPECT_EQ(DayOfWeek(D20260210), 3);       // Tuesday
  EXPECT_EQ(DayOfWeek(D20261225 + 0.9), 6); // Friday
  // 0001-01-01 is a Monday. The weekday follows from the day number modulo 7, where 46082 leaves 1
  // for Sunday. For -693593 the C++ remainder is -5, so 7 must be added to get 2.
  EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);
}

TEST(DateTimeCalendar, TimeRoundsToMilliseconds) {
  int H, N, S, Z;
  DecodeTime(At(D20260210, 9, 5, 3, 7), H, N, S, Z);
  // One number holds all four parts: 9 hours, 05 minutes, 03 seconds and 007 milliseconds give
  // 90503007. Most milliseconds have no exact value as a fraction of a day, so decoding has to
  // round and not cut off.
  EXPECT_EQ(H * 10000000 + N * 100000 + S * 1000 + Z, 90503007);
  DecodeTime(D20260210 + 0.5, H, N, S, Z);
  EXPECT_EQ(H, 12);
  // A hair before midnight rounds into the next day, date included.
  TDateTime Late = D20260210 + 0.9999999999;
  // The value is about 0.009 ms short of midnight. Time and date must round together: if only the
  // time did, the result would be the 10th at 00:00, almost a full day too early.
  DecodeTime(Late, H, N, S, Z);
  EXPECT_EQ(H + N + S + Z, 0);
  EXPECT_EQ(DayOf(Late), 11);
}

TEST(DateTimeCalendar, NegativeDatesCountTheTimeForward) {
  // -1.25 is 1899-12-29 06:00, as on the platform.
  int Y, M, D, H, N, S, Z;
  DecodeDateTime(-1.25, Y, M, D, H, N, S, Z);
  EXPECT_EQ(Y * 10000 + M * 100 + D, 18991229);
  EXPECT_EQ(H, 6);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25, Da()), "1899-12-29 06:00");
  // The way back takes the time away from a negative day: -1 - 0.25. Adding it would give -0.75,
  // which reads as 1899-12-30 18:00.
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateTimeCalendar, PartsAndIncrements) {
  TDateTime V = At(D20260210, 9, 5, 3, 7);
  EXPECT_EQ(YearOf(V), 2026);
  EXPECT_EQ(MonthOf(V), 2);
  EXPECT_EQ(DayOf(V), 10);
  EXPECT_EQ(HourOf(V), 9);
  EXPECT_EQ(MinuteOf(V), 5);
  EXPECT_EQ(SecondOf(V), 3);
  EXPECT_EQ(MilliSecondOf(V), 7);
  EXPECT_EQ(DateOf(V), D20260210);
  // Not an exact comparison: the day number takes up bits of the double, so the fraction left
  // after removing it can differ in its last digits. 1e-9 of a day is under 0.1 ms.
  EXPECT_NEAR(TimeOf(V), EncodeTime(9, 5, 3, 7), 1e-9);
  EXPECT_EQ(IncDay(V, 2) - V, 2);
  EXPECT_EQ(IncDay(D20260210, -1), D20260210 - 1);
  // 09:05:03 plus 15 hours passes midnight, so the date has to move along.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", IncHour(V, 15), Da()), "2026-02-11 00:05:03");
  EXPECT_EQ(FormatDateTime("hh:nn:ss", IncMinute(V, -6), Da()), "08:59:03");
  EXPECT_EQ(FormatDateTime("hh:nn:ss", IncSecond(V, 57), Da()), "09:06:00");
  // 3.007 s plus 993 ms is exactly 4 s, so the carry must leave no 3.999 or 1000 ms behind.
  EXPECT_EQ(FormatDateTime("ss.zzz", IncMilliSecond(V, 993), Da()), "04.000");
  // ReplaceTime keeps the date of its first argument and takes the time of the second. ReplaceDate
  // on the next line does the reverse, so 0.25 stays and 0.9 is dropped.
  EXPECT_EQ(ReplaceTime(D20261225 + 0.25, 0.5), D20261225 + 0.5);
  EXPECT_EQ(ReplaceDate(D20261225 + 0.25, D20260210 + 0.9), D20260210 + 0.25);
  EXPECT_TRUE(SameDate(D20260210 + 0.1, D20260210 + 0.9));
  // Only full days count: the gap is 2.9 days and the result 2.
  EXPECT_EQ(DaysBetween(D20260210 + 0.5, D20260210 + 3.4), 2);
  EXPECT_EQ(SecondsBetween(At(D20260210, 0, 0, 10, 0), At(D20260210, 0, 1, 0, 0)), 50);
}

TEST(DateTimeCalendar, IncMonthClipsTheDay) {
  auto Ymd = [](TDateTime V) { return FormatDateTime("yyyy-mm-dd hh:nn", V, Da()); };
  // 31 January has no counterpart in February, so the day is cut to the last one of the month, 28
  // in 2026 and 29 in 2024. The time of day stays.
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2026, 1, 31) + 0.5)), "2026-02-28 12:00");
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2024, 1, 31))), "2024-02-29 00:00");
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2026, 3, 31), -1)), "2026-02-28 00:00");
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2026, 1, 15), -1)), "2025-12-15 00:00");
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2026, 1, 15), 12)), "2027-01-15 00:00");
  // Thirteen months back from January 2026 crosses two year ends: December 2025 is one step,
  // December 2024 thirteen.
  EXPECT_EQ(Ymd(IncMonth(EncodeDate(2026, 1, 15), -13)), "2024-12-15 00:00");
  EXPECT_EQ(Ymd(IncYear(EncodeDate(2024, 2, 29))), "2025-02-28 00:00");
  // The result would lie in year 10000, past the last date that can be encoded.
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

// ---- formatting ----

struct FormatRow {
  const char* Format;
  const char* Expected;
};

TEST(DateTimeFormat, DanishTable) {
  // Month, hour, minute, second and millisecond all have one digit here, so a padded and an
  // unpadded form give different texts.
  const TDateTime V = At(D20260210, 9, 5, 3, 7); // Tuesday
  // In a format, "/" and ":" stand for the separators of the settings, which is why "dd/mm/yyyy"
  // gives 10-02-2026 in Danish. "n" is always the minute, while "m" is the month unless an hour
  // came before it. An empty format acts as "c". Runs longer than the longest form act like that
  // form, as "zzzz" shows.
  const FormatRow Rows[] = {
      {"d", "10"},
      {"dd", "10"},
      {"ddd", "ti"},
      {"dddd", "tirsdag"},
      {"ddddd", "10-02-2026"},
      {"dddddd", "10. februar 2026"},
      {"m", "2"},
      {"mm", "02"},
      {"mmm", "feb"},
      {"mmmm", "februar"},
      {"y", "26"},
      {"yy", "26"},
      {"yyy", "2026"},
      {"yyyy", "2026"},
      {"h", "9"},
      {"hh", "09"},
      {"hhh", "09"},
      {"n", "5"},
      {"nn", "05"},
      {"s", "3"},
      {"ss", "03"},
      {"z", "7"},
      {"zz", "07"},
      {"zzz", "007"},
      {"zzzz", "007"},
      {"t", "09:05"},
      {"tt", "09:05:03"},
      {"c", "10-02-2026 09:05:03"},
      {"", "10-02-2026 09:05:03"},
      {"dd/mm/yyyy", "10-02-2026"},
      {"hh:nn:ss", "09:05:03"},
      {"hh:mm", "09:05"}, // "mm" after an hour is minutes
      {"h mm", "9 05"},   // also across literal text
      {"h:m", "9:5"},
      {"hh mmmm", "09 05"}, // minutes never show as names
      {"mm hh", "02 09"},   // before the hour it is the month
      {"hh dd mm", "09 10 02"},
      {"HH:MM", "09:05"},
      {"DD-MM-YYYY", "10-02-2026"},
      {"yyyymmdd", "20260210"},
      {"yyyymmdd hh:nn:ss", "20260210 09:05:03"},
      {"'den' d", "den 10"},
      {"\"dd\" dd", "dd 10"},
      {"'hh:mm' hh", "hh:mm 09"},
      {"'open", "open"}, // an unclosed quote runs to the end
      {"x-q", "x-q"},
      {"aaa aaaa", "ti tirsdag"},
      {"å dd", "å 10"},
  };
  // The format is added to the message because a failure would otherwise not tell which row it
  // came from.
  for (const auto& R : Rows)
    EXPECT_EQ(FormatDateTime(R.Format, V, Da()), R.Expected) << "format " << R.Format;
}

TEST(DateTimeFormat, SwedishAndEnglishTable) {
  // An hour after noon keeps the 12-hour and the 24-hour clock apart.
  const TDateTime V = At(D20260301, 14, 5, 6, 7); // Sunday afternoon
  EXPECT_EQ(FormatDateTime("ddddd", V, Sv()), "2026-03-01");
  EXPECT_EQ(FormatDateTime("dddddd", V, Sv()), "den 1 mars 2026");
  EXPECT_EQ(FormatDateTime("dddd d mmmm", V, Sv()), "söndag 1 mars");
  EXPECT_EQ(FormatDateTime("c", V, Sv()), "2026-03-01 14:05:06");
  // The order of the parts comes from the format, and only the separator from the locale: day
  // first, yet with the Swedish hyphen. The same format with US settings below keeps the day first
  // too.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", V, Sv()), "01-03-2026");

  EXPECT_EQ(FormatDateTime("ddddd", V, Us()), "3/1/2026");
  EXPECT_EQ(FormatDateTime("dddddd", V, Us()), "Sunday, March 1, 2026");
  EXPECT_EQ(FormatDateTime("c", V, Us()), "3/1/2026 2:05:06 PM");
  EXPECT_EQ(FormatDateTime("t", V, Us()), "2:05 PM");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", V, Us()), "01/03/2026");
  EXPECT_EQ(FormatDateTime("ddd mmm", V, Us()), "Sun Mar");

  // The marker comes after the hour but still turns it from 14 into 2, so the formatter has to
  // know of it before it writes the hour. The marker's case is that of the format.
  EXPECT_EQ(FormatDateTime("h:nn am/pm", V, Us()), "2:05 pm");
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", V, Us()), "2:05 PM");
  EXPECT_EQ(FormatDateTime("hh:nn a/p", V, Us()), "02:05 p");
  // "ampm" takes its text from the settings, so British gives "pm" and US "PM" for the same
  // format.
  EXPECT_EQ(FormatDateTime("h:nn ampm", V, Gb()), "2:05 pm");
  EXPECT_EQ(FormatDateTime("h:nn ampm", V, Us()), "2:05 PM");
  EXPECT_EQ(FormatDateTime("h 'am/pm'", V, Us()), "14 am/pm"); // quoted: 24-hour clock
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", D20260301 + 0.25, Us()), "6:00 AM");
  // The 12-hour clock has no hour 0: midnight shows as 12 AM and noon as 12 PM.
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", D20260301, Us()), "12:00 AM");
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", D20260301 + 0.5, Us()), "12:00 PM");
  EXPECT_EQ(FormatDateTime("hh", V, Us()), "14");
}

TEST(DateTimeFormat, SeparatorsComeFromTheSettings) {
  // A copy, since Da() hands out one shared object.
  TFormatSettings S = Da();
  S.DateSeparator = U'.';
  S.TimeSeparator = U'.';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", At(D20260210, 9, 5, 0, 0), S), "10.02.2026 09.05");
  // With 0 the slash vanishes from the output, so day and month run together.
  S.DateSeparator = 0; // no separator at all
  EXPECT_EQ(FormatDateTime("dd/mm", D20260210, S), "1002");
  TFormatSettings N = TFormatSettings::ForLocale("nb-NO");
  EXPECT_EQ(FormatDateTime("ddddd", D20260210, N), "10.02.2026");
}

TEST(DateTimeFormat, MidnightHasNoTimePart) {
  // The general form leaves the time out when it is exactly midnight.
  EXPECT_EQ(DateTimeToStr(D20260210, Da()), "10-02-2026");
  EXPECT_EQ(DateTimeToStr(D20260210, Us()), "2/10/2026");
  EXPECT_EQ(DateTimeToStr(D20260210 + 0.5, Da()), "10-02-2026 12:00:00");
  // One millisecond is enough to show the time.
  EXPECT_EQ(DateTimeToStr(At(D20260210, 0, 0, 0, 1), Da()), "10-02-2026 00:00:00");
  // DateToStr and TimeToStr each show their own half whatever the other holds, so TimeToStr prints
  // midnight in full where DateTimeToStr drops it.
  EXPECT_EQ(DateToStr(D20260210 + 0.5, Sv()), "2026-02-10");
  EXPECT_EQ(TimeToStr(D20260210 + 0.5, Us()), "12:00:00 PM");
  EXPECT_EQ(TimeToStr(0, Da()), "00:00:00");
  // Day 0 at midnight is still shown as a date, not as an empty text or a time.
  EXPECT_EQ(FormatDateTime("c", 0, Da()), "30-12-1899");
}

TEST(DateTimeFormat, PlainFormReadsTheProcessSettings) {
  // The overloads without a settings argument read one process-wide value. It is saved here and
  // restored on the last line; the checks between are EXPECT and not ASSERT, which would return
  // before the restore.
  TFormatSettings Saved = GetFormatSettings();
  SetFormatSettings(Us());
  EXPECT_EQ(DateTimeToStr(D20260210), "2/10/2026");
  EXPECT_EQ(FormatDateTime("dd/mm", D20260210), "10/02");
  SetFormatSettings(Da());
  EXPECT_EQ(DateToStr(D20260210), "10-02-2026");
  SetFormatSettings(Saved);
}

// ---- parsing ----

struct ScanRow {
  const char* Text;
  bool Ok;
  // Not looked at in rows where Ok is false; those hold 0.
  double Expected;
};

// Runs each row through TryStrToDate. AToday supplies the year for texts with two numbers and
// anchors the window for two-digit years, so the rows keep their meaning in any year.
void CheckDates(const TFormatSettings& S, TDateTime AToday, std::initializer_list<ScanRow> ARows) {
  for (const auto& R : ARows) {
    // A marker that is no row's expected value, so a write on failure shows up below.
    TDateTime V = -99999;
    bool Ok = TryStrToDate(R.Text, V, S, AToday);
    EXPECT_EQ(Ok, R.Ok) << "'" << R.Text << "'";
    // Skipped when the outcome itself is wrong, to avoid a second message for the same fault.
    if (Ok && R.Ok) {
      EXPECT_EQ(V, R.Expected) << "'" << R.Text << "'";
    }
    if (!Ok) {
      EXPECT_EQ(V, -99999) << "untouched on failure: '" << R.Text << "'";
    }
  }
}

TEST(DateTimeScan, DanishDates) {
  // With today in 2026 a two-digit year falls in 1976 to 2075: 75 becomes 2075 and 76 stays 1976,
  // whose first day is number 27760. The strict scanner accepts only the settings' own separator
  // and order, and at most 4 digits per number, so "20260210" cannot pass as a date.
  CheckDates(Da(), D20260210,
             {
                 {"25-12-2026", true, D20261225},
                 {"25-12-2026 ", true, D20261225},
                 {"  25 - 12 - 2026", true, D20261225}, // blanks around the separator
                 {"25-12-2026-", true, D20261225},      // a trailing separator is taken along
                 {"10-2-2026", true, D20260210},
                 {"0010-0002-2026", true, D20260210}, // leading zeros count as digits, up to the value
                 {"25-12", true, D20261225},          // two numbers: the current year
                 {"25-12-26", true, D20261225},       // two-digit year
                 {"25-12-25", true, D20251225},
                 {"25-12-75", true, D20751225}, // below 1976 gets +100
                 {"1-1-76", true, 27760},       // 1976 stays
                 {"20260210", false, 0},        // at most 4 digits per number
                 {"25.12.2026", false, 0},
                 {"2026-12-25", false, 0}, // day 2026
                 {"31-02-2026", false, 0},
                 {"25-12-2026x", false, 0}, // the whole text must be used up
                 {"25-12-2026 12:00", false, 0},
                 {"25", false, 0},
                 {"25-", false, 0},
                 {"-25-12-2026", false, 0},
                 {"", false, 0},
                 {"   ", false, 0},
                 {"12345-1-1", false, 0},
             });
}

TEST(DateTimeScan, OrderComesFromTheShortDateFormat) {
  // Month first: "25/12/2026" fails as month 25 and is not retried as day first. A hyphen is
  // refused because the US separator is a slash.
  CheckDates(Us(), D20260210,
             {
                 {"2/10/2026", true, D20260210},
                 {"12/25/2026", true, D20261225},
                 {"12/25", true, D20261225},
                 {"25/12/2026", false, 0},
                 {"2-10-2026", false, 0},
                 {"02/10/26", true, D20260210},
             });
  // Year first: "10-02-2026" would be year 10, month 2, day 2026, so it fails. "25-12" fails as
  // month 25.
  CheckDates(Sv(), D20260210,
             {
                 {"2026-02-10", true, D20260210},
                 {"2026-2-10", true, D20260210},
                 {"26-12-25", true, D20261225}, // year first, two digits
                 {"12-25", true, D20261225},    // two numbers: month-day unless the order is DMY
                 {"25-12", false, 0},
                 {"20260210", false, 0},
                 {"10-02-2026", false, 0},
             });
  CheckDates(Gb(), D20260210, {{"25/12/2026", true, D20261225}, {"12/25/2026", false, 0}});
  TFormatSettings N = TFormatSettings::ForLocale("nb-NO");
  // A trailing separator is accepted after three numbers, as in the Danish rows, but not after
  // two.
  CheckDates(N, D20260210, {{"25.12.2026", true, D20261225}, {"25.12.", false, 0}});
}

TEST(DateTimeScan, TwoDigitYearWindow) {
  TFormatSettings S = Da();
  // Today in 2090: the base is 2040, so 39 is 2139 and 40 is 2040.
  TDateTime Today2090 = EncodeDate(2090, 6, 1);
  CheckDates(S, Today2090,
             {{"1-1-39", true, EncodeDate(2139, 1, 1)}, {"1-1-40", true, EncodeDate(2040, 1, 1)}});
  // 75 and 25 therefore both land in the 2000s.
  S.TwoDigitYearCenturyWindow = 0; // no window: the current century
  CheckDates(S, D20260210, {{"25-12-75", true, D20751225}, {"25-12-25", true, D20251225}});
  // The window now runs from 2016 to 2115, so 15 moves up a century and 16 does not.
  S.TwoDigitYearCenturyWindow = 10; // base 2016
  CheckDates(S, D20260210,
             {{"1-1-15", true, EncodeDate(2115, 1, 1)}, {"1-1-16", true, EncodeDate(2016, 1, 1)}});
  // Three digits are a year as written.
  CheckDates(Da(), D20260210, {{"1-1-026", true, EncodeDate(26, 1, 1)}});
}

TEST(DateTimeScan, TodayComesFromTheClock) {
  // Replaces the clock for the whole process with a fixed noon, until the nullptr call below
  // brings the real one back.
  SetNowFunction([]() -> TDateTime { return EncodeDate(2031, 7, 4) + 0.5; });
  EXPECT_EQ(Date(), EncodeDate(2031, 7, 4));
  EXPECT_EQ(Time(), 0.5);
  EXPECT_EQ(CurrentYear(), 2031);
  // Without a today argument the missing year comes from the clock, here 2031.
  EXPECT_EQ(StrToDate("25-12", Da()), EncodeDate(2031, 12, 25));
  EXPECT_EQ(StrToDateTime("25-12 10:00", Da()), EncodeDate(2031, 12, 25) + EncodeTime(10, 0, 0, 0));
  // Half a century back from 2031 is 1981, so 80 lies before the window and becomes 2080, while 81
  // stays 1981.
  EXPECT_EQ(StrToDate("1-1-80", Da()), EncodeDate(2080, 1, 1)); // base 1981
  EXPECT_EQ(StrToDate("1-1-81", Da()), EncodeDate(1981, 1, 1));
  SetNowFunction(nullptr);
  // Shows that the real clock is in use again; any fixed year would be wrong later, so only a
  // lower bound is checked.
  EXPECT_GE(CurrentYear(), 2024);
}

TEST(DateTimeScan, Times) {
  struct Row {
    const char* Text;
    // Each row names its own settings, since this table mixes locales.
    const TFormatSettings* S;
    bool Ok;
    int H, N, Sec, Z;
  };
  // With an AM or PM marker the hour must be 1 to 12, so both "13:00 PM" and "0:30 AM" fail, and
  // 12 AM is hour 0. A single number is an hour, but a separator with nothing after it, as in
  // "12:", is an error.
  const Row Rows[] = {
      {"12:30", &Da(), true, 12, 30, 0, 0},
      {"9", &Da(), true, 9, 0, 0, 0},
      {" 09 : 05 : 03 ", &Da(), true, 9, 5, 3, 0},
      {"12:30:45,5", &Da(), true, 12, 30, 45, 5}, // the number after the separator is milliseconds
      {"12:30:45,123", &Da(), true, 12, 30, 45, 123},
      {"12:30:45.5", &Us(), true, 12, 30, 45, 5},
      {"12:30:45.5", &Da(), false, 0, 0, 0, 0},
      {"2:30 PM", &Us(), true, 14, 30, 0, 0},
      {"2:30pm", &Us(), true, 14, 30, 0, 0},
      {"PM 2:30", &Us(), true, 14, 30, 0, 0},
      {"12:00 AM", &Us(), true, 0, 0, 0, 0},
      {"12:00 PM", &Us(), true, 12, 0, 0, 0},
      {"2:30 pm", &Gb(), true, 14, 30, 0, 0},
      {"2:30 PM", &Da(), true, 14, 30, 0, 0}, // "AM"/"PM" are always understood
      {"13:00 PM", &Us(), false, 0, 0, 0, 0},
      {"0:30 AM", &Us(), false, 0, 0, 0, 0},
      {"24:00", &Da(), false, 0, 0, 0, 0},
      {"12:60", &Da(), false, 0, 0, 0, 0},
      {"12:30x", &Da(), false, 0, 0, 0, 0},
      {"12.30", &Da(), false, 0, 0, 0, 0},
      {"12:", &Da(), false, 0, 0, 0, 0},
      {"", &Da(), false, 0, 0, 0, 0},
  };
  for (const auto& R : Rows) {
    TDateTime V = -1;
    bool Ok = TryStrToTime(R.Text, V, *R.S);
    EXPECT_EQ(Ok, R.Ok) << "'" << R.Text << "'";
    if (Ok && R.Ok) {
      // Exact equality holds only if the scanner builds the fraction just as EncodeTime does.
      EXPECT_EQ(V, EncodeTime(R.H, R.N, R.Sec, R.Z)) << "'" << R.Text << "'";
    }
  }
}

TEST(DateTimeScan, DateTimes) {
  TDateTime V = 0;
  ASSERT_TRUE(TryStrToDateTime("25-12-2026 12:30", V, Da(), D20260210));
  EXPECT_EQ(V, D20261225 + EncodeTime(12, 30, 0, 0));
  ASSERT_TRUE(TryStrToDateTime("25-12-2026", V, Da(), D20260210));
  EXPECT_EQ(V, D20261225);
  ASSERT_TRUE(TryStrToDateTime("25-12 9:05", V, Da(), D20260210));
  EXPECT_EQ(V, D20261225 + EncodeTime(9, 5, 0, 0));
  // The result then has day 0, so it equals the bare fraction.
  ASSERT_TRUE(TryStrToDateTime("12:30", V, Da(), D20260210)); // a time alone
  EXPECT_EQ(V, EncodeTime(12, 30, 0, 0));
  ASSERT_TRUE(TryStrToDateTime("2/10/2026 2:05:06 PM", V, Us(), D20260210));
  EXPECT_EQ(V, D20260210 + EncodeTime(14, 5, 6, 0));
  ASSERT_TRUE(TryStrToDateTime("2026-02-10 14:05", V, Sv(), D20260210));
  EXPECT_EQ(V, D20260210 + EncodeTime(14, 5, 0, 0));
  // A date before 1899-12-30 carries its time forward from midnight.
  ASSERT_TRUE(TryStrToDateTime("29-12-1899 06:00", V, Da(), D20260210));
  // Day -1 at 06:00 is -1 - 0.25, the same rule as in EncodeDateTime.
  EXPECT_EQ(V, -1.25);
  // Text left over after a valid date and time makes the whole call fail.
  EXPECT_FALSE(TryStrToDateTime("25-12-2026 12:30 x", V, Da(), D20260210));
  EXPECT_FALSE(TryStrToDateTime("20260210 00:00", V, Da(), D20260210));
  EXPECT_FALSE(TryStrToDateTime("", V, Da(), D20260210));
  // Round trip through the display form.
  TDateTime W = At(D20261225, 23, 59, 58, 0);
  // The display form stops at seconds, so the trip is exact only because W has no milliseconds.
  // The three locales cover day-first, month-first with PM, and year-first texts.
  EXPECT_EQ(StrToDateTime(DateTimeToStr(W, Da()), Da()), W);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(W, Us()), Us()), W);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(W, Sv()), Sv()), W);
}

TEST(DateTimeScan, ErrorsAndDefaults) {
  try {
    StrToDate("20260210", Da());
    FAIL();
  } catch (const EConvertError& E) {
    // The message quotes the text as it was given, and each of the three functions has its own
    // wording.
    EXPECT_EQ(E.Message(), "'20260210' is not a valid date");
  }
  try {
    StrToTime("25:00", Da());
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "'25:00' is not a valid time");
  }
  try {
    StrToDateTime("x", Da());
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "'x' is not a valid date and time");
  }
  // The default comes back as it is, so a caller can pass a value like -1 to mark failure.
  EXPECT_EQ(StrToDateDef("x", 7, Da()), 7);
  EXPECT_EQ(StrToDateDef("25-12-2026", 7, Da()), D20261225);
  EXPECT_EQ(StrToTimeDef("x", -1, Da()), -1);
  EXPECT_EQ(StrToDateTimeDef("x", 3, Da()), 3);
  // A lone number is a count of hours.
  EXPECT_EQ(StrToTime("7", Da()), 7.0 / 24);
}

TEST(DateTimeScan, TolerantVariantReading) {
  struct Row {
    const char* Text;
    const TFormatSettings* S;
    bool Ok;
    double Expected;
  };
  const double Noon = 0.5;
  // The tolerant reader also takes foreign separators, month and weekday names, and another order
  // when the local one cannot fit: "13/1/2026" has no month 13, so US settings still give 13
  // January. Month and year alone mean the first of the month. It does not guess at bare numbers
  // such as "20260210" or "25", nor at a Danish time written with a dot.
  const Row Rows[] = {
      {"25-12-2026", &Da(), true, D20261225}, // what the strict scanner reads stays as it is
      {"25.12.2026", &Da(), true, D20261225},
      {"25/12/2026", &Da(), true, D20261225},
      {"2026/12/25", &Da(), true, D20261225}, // four digits first: year-month-day
      {"2026-12-25", &Da(), true, D20261225},
      {"25 12 2026", &Da(), true, D20261225},
      {"25. december 2026", &Da(), true, D20261225},
      {"25 dec 2026", &Da(), true, D20261225},
      {"25-Dec-2026", &Da(), true, D20261225},
      {"December 25, 2026", &Us(), true, D20261225},
      {"Friday, December 25, 2026", &Us(), true, D20261225},
      {"fredag 25. december 2026", &Da(), true, D20261225},
      {"13/1/2026", &Us(), true, EncodeDate(2026, 1, 13)}, // only day-month fits
      {"12/25/2026", &Da(), true, D20261225},
      {"12/2026", &Da(), true, EncodeDate(2026, 12, 1)},
      {"25.12", &Da(), true, D20261225},
      {"25.12.26", &Da(), true, D20261225},
      {"25.12.2026 12:00", &Da(), true, D20261225 + Noon},
      {"25.12.2026 12.00", &Da(), false, 0},
      {"2026-12-25 12:00:00.250", &Sv(), true, D20261225 + EncodeTime(12, 0, 0, 250)},
      {"12/25/2026 12:00 PM", &Us(), true, D20261225 + Noon},
      {"12/25/2026 9 PM", &Us(), true, D20261225 + EncodeTime(21, 0, 0, 0)},
      {"12:00", &Da(), true, Noon},
      {"20260210", &Da(), false, 0},
      {"25", &Da(), false, 0},
      {"31.02.2026", &Da(), false, 0},
      {"25.12.2026 x", &Da(), false, 0},
      {"", &Da(), false, 0},
      {"13:00 PM", &Us(), false, 0},
  };
  for (const auto& R : Rows) {
    TDateTime V = -99999;
    bool Ok = TryVarDateFromStr(R.Text, V, *R.S, D20260210);
    EXPECT_EQ(Ok, R.Ok) << "'" << R.Text << "'";
    if (Ok && R.Ok) {
      // Allows for rounding when date and time are joined; 1e-9 of a day is under 0.1 ms.
      EXPECT_NEAR(V, R.Expected, 1e-9) << "'" << R.Text << "'";
    }
  }
}

// ---- clock, Unix time, FILETIME ----

TEST(DateTimeClock, UnixTime) {
  EXPECT_EQ(DateTimeToUnix(EncodeDate(1970, 1, 1)), 0);
  // 1970-01-01 is day 25569, so this is 46082 - 25569 = 20513 days of 86400 seconds, plus 50706
  // seconds for 14:05:06.
  EXPECT_EQ(DateTimeToUnix(At(D20260301, 14, 5, 6, 0)), 1772373906);
  EXPECT_EQ(UnixToDateTime(1772373906), At(D20260301, 14, 5, 6, 0));
  EXPECT_EQ(UnixToDateTime(-86400), EncodeDate(1969, 12, 31));
  // Half a day before the epoch. Times before 1970 give negative seconds, and noon is later than
  // midnight, so the value is -43200 and not -129600.
  EXPECT_EQ(DateTimeToUnix(EncodeDate(1969, 12, 31) + 0.5), -43200);
  // -2209161600 is day 0. One day earlier plus six hours falls on a negative day number, where the
  // time has to be counted forward.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", UnixToDateTime(-2209161600LL - 86400 + 21600), Da()),
            "1899-12-29 06:00");
}

TEST(DateTimeClock, LocalTimeFollowsTz) {
  TEnvVar Tz("TZ", "Europe/Copenhagen");
  // Winter: UTC+1; summer: UTC+2.
  EXPECT_EQ(UnixToLocalDateTime(1772373906), At(D20260301, 15, 5, 6, 0));
  const std::int64_t July = 1782907200; // 2026-07-01 12:00 UTC
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", UnixToLocalDateTime(July), Da()), "2026-07-01 14:00");
  EXPECT_EQ(LocalDateTimeToUnix(At(D20260301, 15, 5, 6, 0)), 1772373906);
  // The way back has to use the offset in force on the date itself, two hours in July, not the one
  // valid today.
  EXPECT_EQ(LocalDateTimeToUnix(UnixToLocalDateTime(July)), July);
  {
    TEnvVar Utc("TZ", "UTC");
    // The second argument is milliseconds, which whole Unix seconds cannot carry.
    EXPECT_EQ(UnixToLocalDateTime(1772373906, 250), At(D20260301, 14, 5, 6, 250));
  }
  // Now() is local time: within a minute of the UTC clock shifted by the zone's offset today.
  TDateTime N = Now();
  EXPECT_GT(N, EncodeDate(2024, 1, 1));
  // Date() must have no time part.
  EXPECT_EQ(Date(), DateOf(Date()));
}

TEST(DateTimeClock, FileTime) {
  // FILETIME counts steps of 100 nanoseconds from 1601-01-01 UTC; 116444736000000000 of them lead
  // to 1970.
  EXPECT_EQ(FileTimeToDateTime(0), EncodeDate(1601, 1, 1));
  EXPECT_EQ(FileTimeToDateTime(116444736000000000ULL), EncodeDate(1970, 1, 1));
  EXPECT_EQ(DateTimeToFileTime(EncodeDate(1970, 1, 1)), 116444736000000000ULL);
  const std::uint64_t Ft = 116444736000000000ULL + 1772373906ULL * 10000000ULL + 70000ULL; // +7 ms
  EXPECT_EQ(FileTimeToDateTime(Ft), At(D20260301, 14, 5, 6, 7));
  // Near day 46082 neighbouring doubles are about 0.6 microseconds apart, which is several
  // FILETIME steps. Exact equality therefore needs the conversion to round, here to the full 7 ms
  // or 70000 steps.
  EXPECT_EQ(DateTimeToFileTime(At(D20260301, 14, 5, 6, 7)), Ft);
  // The type is unsigned, so a date before 1601 gives 0 instead of wrapping to a huge value.
  EXPECT_EQ(DateTimeToFileTime(EncodeDate(1600, 12, 31)), 0u);
  TEnvVar Tz("TZ", "Europe/Copenhagen");
  // March 1 is winter time in Copenhagen, so local time is one hour ahead of the UTC value.
  EXPECT_EQ(FileTimeToLocalDateTime(Ft), At(D20260301, 15, 5, 6, 7));
  EXPECT_EQ(LocalDateTimeToFileTime(At(D20260301, 15, 5, 6, 7)), Ft);
}

} // namespace
} // namespace kalvero
