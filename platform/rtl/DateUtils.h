// TDateTime helpers of the run-time library (SysUtils and DateUtils): encoding and decoding, the clock,
// FormatDateTime and the date and time parsers with the run-time library's ScanDate/ScanTime rules.
//
// A TDateTime counts days since 1899-12-30; its fraction is the time of day. Before that day the fraction
// still counts forward from midnight (-1.25 is 1899-12-29 06:00).
//
// Every function that reads format settings has an overload taking them explicitly; the plain form uses a
// snapshot of the process-wide settings. Functions that need today's date (two-number dates, two-digit years)
// read the clock, which tests replace with SetNowFunction or with the explicit-today overloads.
#pragma once

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

// ---- constants ----
inline constexpr double HoursPerDay = 24;
inline constexpr double MinsPerDay = 24 * 60;
inline constexpr double SecsPerDay = 24 * 60 * 60;
inline constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;
// Days between 0001-01-01 and 1899-12-30.
inline constexpr int DateDelta = 693594;
// TDateTime of 1970-01-01.
inline constexpr int UnixDateDelta = 25569;

// ---- calendar ----
bool IsLeapYear(int AYear) noexcept;
// Days in a month of a year (0 for a month outside 1..12).
int DaysInAMonth(int AYear, int AMonth) noexcept;
// Days in the month of a date.
int DaysInMonth(TDateTime AValue) noexcept;

// Year 1..9999, month 1..12, day valid for the month.
bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime& ADate) noexcept;
// Raises EConvertError "Invalid argument to date encode".
TDateTime EncodeDate(int AYear, int AMonth, int ADay);
// Hour 0..23, minute and second 0..59, millisecond 0..999.
bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TDateTime& ATime) noexcept;
// Raises EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(int AHour, int AMin, int ASec, int AMSec);
bool TryEncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec,
                       TDateTime& AValue) noexcept;
TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec);

// A date before 0001-01-01 decodes as 0, 0, 0 (and DecodeDateFully returns false).
void DecodeDate(TDateTime AValue, int& AYear, int& AMonth, int& ADay) noexcept;
bool DecodeDateFully(TDateTime AValue, int& AYear, int& AMonth, int& ADay, int& ADayOfWeek) noexcept;
// The time rounded to the nearest millisecond.
void DecodeTime(TDateTime AValue, int& AHour, int& AMin, int& ASec, int& AMSec) noexcept;
void DecodeDateTime(TDateTime AValue, int& AYear, int& AMonth, int& ADay, int& AHour, int& AMin, int& ASec,
                    int& AMSec) noexcept;

// 1 = Sunday .. 7 = Saturday (SysUtils.DayOfWeek).
int DayOfWeek(TDateTime AValue) noexcept;
int YearOf(TDateTime AValue) noexcept;
int MonthOf(TDateTime AValue) noexcept;
int DayOf(TDateTime AValue) noexcept;
int HourOf(TDateTime AValue) noexcept;
int MinuteOf(TDateTime AValue) noexcept;
int SecondOf(TDateTime AValue) noexcept;
int MilliSecondOf(TDateTime AValue) noexcept;

// The date part (Trunc) and the time part (Frac).
TDateTime DateOf(TDateTime AValue) noexcept;
TDateTime TimeOf(TDateTime AValue) noexcept;
// Keeps the date of ADateTime and puts in the time of ANewTime (SysUtils.ReplaceTime).
TDateTime ReplaceTime(TDateTime ADateTime, TDateTime ANewTime) noexcept;
TDateTime ReplaceDate(TDateTime ADateTime, TDateTime ANewDate) noexcept;

TDateTime IncDay(TDateTime AValue, int ANumberOfDays = 1) noexcept;
TDateTime IncHour(TDateTime AValue, std::int64_t ANumberOfHours = 1) noexcept;
TDateTime IncMinute(TDateTime AValue, std::int64_t ANumberOfMinutes = 1) noexcept;
TDateTime IncSecond(TDateTime AValue, std::int64_t ANumberOfSeconds = 1) noexcept;
TDateTime IncMilliSecond(TDateTime AValue, std::int64_t ANumberOfMilliSeconds = 1) noexcept;
// Moves by months and clips the day to the target month's length (31 January + 1 = 28/29 February); the time
// is kept. Raises EConvertError when the year leaves 1..9999.
TDateTime IncMonth(TDateTime AValue, int ANumberOfMonths = 1);
TDateTime IncYear(TDateTime AValue, int ANumberOfYears = 1);

// Whole days and seconds between two moments (never negative), as DateUtils counts them.
std::int64_t DaysBetween(TDateTime ANow, TDateTime AThen) noexcept;
std::int64_t SecondsBetween(TDateTime ANow, TDateTime AThen) noexcept;
std::int64_t MilliSecondsBetween(TDateTime ANow, TDateTime AThen) noexcept;
bool SameDate(TDateTime A, TDateTime B) noexcept;

// ---- clock (local time, TZ honoured) ----
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Year of the current date.
int CurrentYear();
// Replaces the clock for tests (nullptr restores the system clock). Now, Date, Time, CurrentYear and the
// parsers' "today" all read it.
using TNowFunction = TDateTime (*)();
void SetNowFunction(TNowFunction AFunction) noexcept;

// ---- Unix time and FILETIME ----
// Seconds since 1970-01-01, rounded; the value is taken as UTC.
std::int64_t DateTimeToUnix(TDateTime AValue) noexcept;
TDateTime UnixToDateTime(std::int64_t AValue) noexcept;
// The same through the local time zone: a local TDateTime to Unix seconds and back.
std::int64_t LocalDateTimeToUnix(TDateTime AValue);
TDateTime UnixToLocalDateTime(std::int64_t ASeconds, int AMilliSeconds = 0);
// FILETIME: 100-nanosecond intervals since 1601-01-01 (UTC, no zone conversion).
TDateTime FileTimeToDateTime(std::uint64_t AFileTime) noexcept;
std::uint64_t DateTimeToFileTime(TDateTime AValue) noexcept;
// A FILETIME shown as local time (the zone's offset at that moment).
TDateTime FileTimeToLocalDateTime(std::uint64_t AFileTime);
std::uint64_t LocalDateTimeToFileTime(TDateTime AValue);

// ---- formatting ----
// The run-time library's FormatDateTime: d dd ddd dddd ddddd dddddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s
// ss, z zzz, t tt, c, am/pm a/p ampm, aaa aaaa, "/" (DateSeparator), ":" (TimeSeparator), '...' and "..."
// literals; letters without regard to case; "m" right after an "h" token is minutes. An empty format is "c",
// which leaves out a midnight time.
std::string FormatDateTime(std::string_view AFormat, TDateTime AValue);
std::string FormatDateTime(std::string_view AFormat, TDateTime AValue, const TFormatSettings& ASettings);
// ShortDateFormat; LongTimeFormat; "c".
std::string DateToStr(TDateTime AValue);
std::string DateToStr(TDateTime AValue, const TFormatSettings& ASettings);
std::string TimeToStr(TDateTime AValue);
std::string TimeToStr(TDateTime AValue, const TFormatSettings& ASettings);
std::string DateTimeToStr(TDateTime AValue);
std::string DateTimeToStr(TDateTime AValue, const TFormatSettings& ASettings);

// ---- parsing (ScanDate/ScanTime) ----
// Dates: 2 or 3 numbers (each at most 4 digits) separated by DateSeparator with blanks allowed around it, in
// the order of the first of D, M, Y in ShortDateFormat; two numbers take the current year; a year of one or
// two digits is placed by TwoDigitYearCenturyWindow; the whole text must be used up. Times: hours, then
// optionally TimeSeparator minutes, TimeSeparator seconds, DecimalSeparator milliseconds; the AM/PM string
// (or "AM"/"PM") before or after. Date-time: a date, then an optional time; failing that, a time. The
// overloads with AToday take that day's year as the current year.
bool TryStrToDate(std::string_view S, TDateTime& AValue);
bool TryStrToDate(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings);
bool TryStrToDate(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings, TDateTime AToday);
// Raise EConvertError "'<text>' is not a valid date".
TDateTime StrToDate(std::string_view S);
TDateTime StrToDate(std::string_view S, const TFormatSettings& ASettings);
TDateTime StrToDateDef(std::string_view S, TDateTime ADefault);
TDateTime StrToDateDef(std::string_view S, TDateTime ADefault, const TFormatSettings& ASettings);

bool TryStrToTime(std::string_view S, TDateTime& AValue);
bool TryStrToTime(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings);
// Raise EConvertError "'<text>' is not a valid time".
TDateTime StrToTime(std::string_view S);
TDateTime StrToTime(std::string_view S, const TFormatSettings& ASettings);
TDateTime StrToTimeDef(std::string_view S, TDateTime ADefault);
TDateTime StrToTimeDef(std::string_view S, TDateTime ADefault, const TFormatSettings& ASettings);

bool TryStrToDateTime(std::string_view S, TDateTime& AValue);
bool TryStrToDateTime(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings);
bool TryStrToDateTime(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings,
                      TDateTime AToday);
// Raise EConvertError "'<text>' is not a valid date and time".
TDateTime StrToDateTime(std::string_view S);
TDateTime StrToDateTime(std::string_view S, const TFormatSettings& ASettings);
TDateTime StrToDateTimeDef(std::string_view S, TDateTime ADefault);
TDateTime StrToDateTimeDef(std::string_view S, TDateTime ADefault, const TFormatSettings& ASettings);

// The tolerant reading of a date and/or time that a variant's text-to-date conversion uses (behind
// VarToDateTime). It accepts what StrToDateTime accepts and more: any of "-", "/", ".", "," and blanks
// between the date's numbers, month names (the settings' and English, long or short) and day names (ignored),
// a year of four digits in any place ("2026/12/25"), a month/day order that does not fit the settings swapped
// when only the other order gives a date ("13/1/2026" under en-US), a month and year alone ("12/2026" is the
// 1st), a time with ":" or the time separator, seconds with a fraction, and "AM"/"PM". A time alone gives day
// 0 (1899-12-30). Two-digit years use TwoDigitYearCenturyWindow.
bool TryVarDateFromStr(std::string_view S, TDateTime& AValue);
bool TryVarDateFromStr(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings);
bool TryVarDateFromStr(std::string_view S, TDateTime& AValue, const TFormatSettings& ASettings,
                       TDateTime AToday);

} // namespace kalvero
