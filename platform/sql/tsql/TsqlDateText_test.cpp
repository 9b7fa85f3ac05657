#include "platform/sql/tsql/TsqlDateText.h"

#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kalvero::sql {
namespace {

// The text's value as "yyyy-mm-dd hh:mi:ss.fffffff", or "#form" / "#range" for what it is not.
std::string ReadAs(const std::string& AText) {
  TsqlDateText V;
  switch (ReadTsqlDateText(AText, V)) {
  case TsqlDateTextRead::NotAForm:
    return "#form";
  case TsqlDateTextRead::OutOfRange:
    return "#range";
  case TsqlDateTextRead::Ok:
    break;
  }
  int Y = 0, M = 0, D = 0;
  DecodeDate(static_cast<TDateTime>(V.Day), Y, M, D);
  const std::int64_t S = V.Time / 10000000;
  char Buf[64];
  std::snprintf(Buf, sizeof Buf, "%04d-%02d-%02d %02lld:%02lld:%02lld.%07lld", Y, M, D,
                static_cast<long long>(S / 3600), static_cast<long long>(S / 60 % 60),
                static_cast<long long>(S % 60), static_cast<long long>(V.Time % 10000000));
  return Buf;
}

// The forms a client types, each read as the server reads it for us_english.
TEST(TsqlDateText, ReadsTheFormsOfUsEnglish) {
  const std::pair<const char*, const char*> Cases[] = {
      // numbers: month, day, year; a year of four digits first
      {"03/15/2024", "2024-03-15 00:00:00.0000000"},
      {"3/5/2024", "2024-03-05 00:00:00.0000000"},
      {"03-15-2024", "2024-03-15 00:00:00.0000000"},
      {"3.15.2024", "2024-03-15 00:00:00.0000000"},
      {"2024/03/15", "2024-03-15 00:00:00.0000000"},
      {"2024.03.15", "2024-03-15 00:00:00.0000000"},
      {"2024-3-5", "2024-03-05 00:00:00.0000000"},
      {"3/15/24", "2024-03-15 00:00:00.0000000"},
      {"3/15/49", "2049-03-15 00:00:00.0000000"},
      {"3/15/50", "1950-03-15 00:00:00.0000000"},
      {"20240315", "2024-03-15 00:00:00.0000000"},
      {"240315", "2024-03-15 00:00:00.0000000"},
      {"  03/15/2024 22:30  ", "2024-03-15 22:30:00.0000000"},
      // a month's name
      {"Mar 15 2024", "2024-03-15 00:00:00.0000000"},
      {"Mar  5 2024  9:30AM", "2024-03-05 09:30:00.0000000"},
      {"Mar 15 2024 10:30PM", "2024-03-15 22:30:00.0000000"},
      {"15 March 2024", "2024-03-15 00:00:00.0000000"},
      {"March 15, 2024", "2024-03-15 00:00:00.0000000"},
      {"15 Apr, 1996", "1996-04-15 00:00:00.0000000"},
      {"Apr 15 96", "1996-04-15 00:00:00.0000000"},
      {"15-Mar-2024", "2024-03-15 00:00:00.0000000"},
      {"Mar 2024", "2024-03-01 00:00:00.0000000"},
      {"2024 Mar 15", "2024-03-15 00:00:00.0000000"},
      {"15 2024 mar", "2024-03-15 00:00:00.0000000"},
      // a time, alone on 1900-01-01 or after a date
      {"10:30", "1900-01-01 10:30:00.0000000"},
      {"12:00AM", "1900-01-01 00:00:00.0000000"},
      {"12:01 am", "1900-01-01 00:01:00.0000000"},
      {"12:30 PM", "1900-01-01 12:30:00.0000000"},
      {"4PM", "1900-01-01 16:00:00.0000000"},
      {"4 am", "1900-01-01 04:00:00.0000000"},
      {"13:00 PM", "1900-01-01 13:00:00.0000000"},
      {"04:30:20:500AM", "1900-01-01 04:30:20.5000000"},
      {"14:30:20:9", "1900-01-01 14:30:20.0090000"},
      {"14:30:20.9", "1900-01-01 14:30:20.9000000"},
      {"3/15/2024 11:59:59.997 PM", "2024-03-15 23:59:59.9970000"},
      {"2024-03-15T10:30:15.1234567", "2024-03-15 10:30:15.1234567"},
      {"20231231 23:59:59:997", "2023-12-31 23:59:59.9970000"},
      // no form of a date
      {"", "#form"},
      {"Mars 15 2024", "#form"},
      {"Mar 15", "#form"},
      {"Mar 15 2024 2025", "#form"},
      {"Mar Apr 2024", "#form"},
      {"3.5", "#form"},
      {"2024", "#form"},
      {"03/15-2024", "#form"},
      {"03/15/2024 10:3", "#form"},
      {"03/15/2024 10:30 x", "#form"},
      {"0:30 PM", "#form"},
      {"13:00 AM", "#form"},
      {"10", "#form"},
      {"2024-03-15T", "#form"},
      {"20240315T10:30", "#form"},
      {"10:30:15.12345678", "#form"},
      {"10:30:15:1234", "#form"},
      // a day or time that is none
      {"02/30/2024", "#range"},
      {"15/03/2024", "#range"},
      {"96/03/15", "#range"},
      {"Mar 32 2024", "#range"},
      {"2024-03-15 24:00", "#range"},
      {"10:60", "#range"}};
  for (const auto& [Text, Want] : Cases) EXPECT_EQ(ReadAs(Text), Want) << '"' << Text << '"';
}

// Every month by its name in full and by three letters, in any case and in each order of the parts.
TEST(TsqlDateText, ReadsEveryMonthsNameInEachOrder) {
  const char* Names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int M = 1; M <= 12; ++M) {
    const std::string Full = Names[M - 1];
    std::string Upper = Full, Lower = Full;
    for (char& C : Upper) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    for (char& C : Lower) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    char Want[40];
    std::snprintf(Want, sizeof Want, "2024-%02d-09 00:00:00.0000000", M);
    for (const std::string& Name : {Full, Upper, Lower, Full.substr(0, 3), Upper.substr(0, 3)})
      for (const std::string& Text : {Name + " 9 2024", Name + " 9, 2024", "9 " + Name + " 2024",
                                      "9-" + Name + "-2024", "2024 " + Name + " 9", Name + " 09 24"})
        EXPECT_EQ(ReadAs(Text), Want) << Text;
    // Four letters of a name are neither its name nor its abbreviation.
    if (Full.size() > 4) {
      EXPECT_EQ(ReadAs(Full.substr(0, 4) + " 9 2024"), "#form") << Full;
    }
  }
}

// Each hour of the day as the 12-hour clock writes it reads as that hour.
TEST(TsqlDateText, ReadsEachHourOfTheTwelveHourClock) {
  for (int H = 0; H < 24; ++H) {
    const std::string Clock = std::to_string(H % 12 == 0 ? 12 : H % 12) + ":05" + (H < 12 ? "AM" : "PM");
    char Want[40];
    std::snprintf(Want, sizeof Want, "2024-03-15 %02d:05:00.0000000", H);
    EXPECT_EQ(ReadAs("Mar 15 2024 " + Clock), Want) << Clock;
  }
}

} // namespace
} // namespace kalvero::sql
