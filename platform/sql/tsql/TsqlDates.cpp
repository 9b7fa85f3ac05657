#include "platform/sql/tsql/TsqlDates.h"

#include "platform/rtl/DateUtils.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kalvero::sql {

namespace {

void AppendPadded(std::string& AOut, int AValue, int AWidth) {
  char Buf[16];
  auto [End, Ec] = std::to_chars(Buf, Buf + sizeof Buf, AValue);
  (void)Ec;
  for (int I = static_cast<int>(End - Buf); I < AWidth; ++I) AOut += '0';
  AOut.append(Buf, End);
}

bool ReadInt(std::string_view S, std::size_t APos, std::size_t ALen, int& AValue) {
  if (APos + ALen > S.size()) return false;
  const char* B = S.data() + APos;
  for (std::size_t I = 0; I < ALen; ++I)
    if (B[I] < '0' || B[I] > '9') return false;
  return std::from_chars(B, B + ALen, AValue).ec == std::errc();
}

constexpr TsqlDateRange DateRanges[] = {
    {TsqlTypeId::Date, 1, 1, 1, 9999, 12, 31, TsqlDateStep::Day},
    {TsqlTypeId::SmallDateTime, 1900, 1, 1, 2079, 6, 6, TsqlDateStep::Minute},
    {TsqlTypeId::DateTime, 1753, 1, 1, 9999, 12, 31, TsqlDateStep::Tick300},
    {TsqlTypeId::DateTime2, 1, 1, 1, 9999, 12, 31, TsqlDateStep::Fraction}};

} // namespace

const TsqlDateRange* TsqlDateRangeOf(TsqlTypeId AId) {
  for (const TsqlDateRange& R : DateRanges)
    if (R.Id == AId) return &R;
  return nullptr;
}

namespace {

// A value's calendar day and its time of day in milliseconds: before 1899-12-30 a TDateTime keeps a positive
// time part, so the day is its value truncated toward zero.
struct DayAndTime {
  double Day;
  int Ms;
};

// AStep rounds the milliseconds to a type's steps; a time rounded to midnight is the next day's.
DayAndTime SplitDateTime(TDateTime AValue, int (*AStep)(int) = nullptr) {
  DayAndTime R{std::trunc(AValue), 0};
  R.Ms = static_cast<int>(std::llround(std::fabs(AValue - R.Day) * 86400000.0));
  if (AStep) R.Ms = AStep(R.Ms);
  if (R.Ms >= 86400000) {
    R.Ms -= 86400000;
    R.Day += 1;
  }
  return R;
}

// The stored form of a day and a time of day.
std::string Format(DayAndTime AValue) {
  int Y = 0, M = 0, D = 0;
  DecodeDate(AValue.Day, Y, M, D);
  const int T = AValue.Ms;
  std::string R;
  R.reserve(23);
  AppendPadded(R, Y, 4);
  R += '-';
  AppendPadded(R, M, 2);
  R += '-';
  AppendPadded(R, D, 2);
  R += ' ';
  AppendPadded(R, T / 3600000, 2);
  R += ':';
  AppendPadded(R, T / 60000 % 60, 2);
  R += ':';
  AppendPadded(R, T / 1000 % 60, 2);
  R += '.';
  AppendPadded(R, T % 1000, 3);
  return R;
}

} // namespace

std::string FormatSqlDateTime(TDateTime AValue) {
  return Format(SplitDateTime(AValue));
}

int DateTimeStepMs(int AMs) {
  return ((AMs * 3 + 5) / 10 * 10 + 1) / 3;
}

bool MakeDateTime(TDateTime& AValue) {
  static const TsqlDateRange& R = *TsqlDateRangeOf(TsqlTypeId::DateTime);
  static const double First = EncodeDate(R.FirstYear, R.FirstMonth, R.FirstDay),
                      Last = EncodeDate(R.LastYear, R.LastMonth, R.LastDay);
  if (!(AValue > First - 2 && AValue < Last + 2)) return false; // also NaN
  const DayAndTime V = SplitDateTime(AValue, DateTimeStepMs);
  if (V.Day < First || V.Day > Last) return false;
  const double Time = V.Ms / 86400000.0;
  AValue = V.Day < 0 ? V.Day - Time : V.Day + Time;
  return true;
}

std::string DateOutOfRangeText(std::string_view AFrom, std::string_view ATo) {
  return "The conversion of a " + std::string(AFrom) + " data type to a " + std::string(ATo) +
         " data type resulted in an out-of-range value.";
}

bool ParseSqlDateTime(std::string_view S, TDateTime& AValue) {
  int Y = 0, M = 0, D = 0, H = 0, Mi = 0, Se = 0, Ms = 0;
  if (S.size() < 10 || S[4] != '-' || S[7] != '-' || !ReadInt(S, 0, 4, Y) || !ReadInt(S, 5, 2, M) ||
      !ReadInt(S, 8, 2, D))
    return false;
  if (S.size() > 10) {
    if ((S[10] != ' ' && S[10] != 'T') || S.size() < 16 || S[13] != ':' || !ReadInt(S, 11, 2, H) ||
        !ReadInt(S, 14, 2, Mi))
      return false;
    std::size_t Pos = 16;
    if (S.size() > Pos) {
      if (S[Pos] != ':' || !ReadInt(S, Pos + 1, 2, Se)) return false;
      Pos += 3;
      if (S.size() > Pos) {
        if (S[Pos] != '.') return false;
        const std::size_t Digits = S.size() - Pos - 1;
        if (Digits == 0 || Digits > 9 || !ReadInt(S, Pos + 1, Digits, Ms)) return false;
        for (std::size_t I = Digits; I < 3; ++I) Ms *= 10;
        for (std::size_t I = 3; I < Digits; ++I) Ms /= 10;
      }
    }
  }
  TDateTime Date = 0, Time = 0;
  if (!TryEncodeDate(Y, M, D, Date) || !TryEncodeTime(H, Mi, Se, Ms, Time)) return false;
  AValue = Date < 0 ? Date - Time : Date + Time;
  return true;
}

bool LooksLikeStoredDate(std::string_view S) {
  return S.size() == 23 && S[4] == '-' && S[7] == '-' && S[10] == ' ' && S[13] == ':' && S[16] == ':' &&
         S[19] == '.';
}

bool IsKeptDateTime(std::string_view S) {
  // Checked digit by digit: a repeated statement checks each of its date literals so.
  if (!LooksLikeStoredDate(S)) return false;
  const auto Num = [&](std::size_t APos, std::size_t ALen, int& AValue) {
    AValue = 0;
    for (std::size_t I = APos; I < APos + ALen; ++I) {
      const unsigned Digit = static_cast<unsigned char>(S[I]) - static_cast<unsigned>('0');
      if (Digit > 9) return false;
      AValue = AValue * 10 + static_cast<int>(Digit);
    }
    return true;
  };
  int Y = 0, M = 0, D = 0, H = 0, Mi = 0, Sec = 0, Ms = 0;
  if (!Num(0, 4, Y) || !Num(5, 2, M) || !Num(8, 2, D) || !Num(11, 2, H) || !Num(14, 2, Mi) ||
      !Num(17, 2, Sec) || !Num(20, 3, Ms))
    return false;
  if (Y < TsqlDateRangeOf(TsqlTypeId::DateTime)->FirstYear || M < 1 || M > 12 || D < 1 || H > 23 || Mi > 59 ||
      Sec > 59)
    return false;
  static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool Leap = Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0);
  if (D > Days[M - 1] + (M == 2 && Leap ? 1 : 0)) return false;
  // datetime rounds to the nearest 1/300 s; a value already on a step stays (.000, .003, .007, .010, ...)
  return DateTimeStepMs(Ms) == Ms;
}

bool IsDateTypeName(std::string_view ATypeName) {
  const TsqlTypeInfo* T = TsqlTypeOf(ATypeName);
  return T && T->ReadAs == TsqlReadAs::Date;
}

} // namespace kalvero::sql
