#include "platform/sql/sqlite/SqliteFunctions.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlCollation.h"
#include "platform/sql/tsql/TsqlDateText.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlFunctionNames.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace kalvero::sql {

namespace {

// ---- the collation ----

int CollateEqual(void*, int ALen1, const void* A1, int ALen2, const void* A2) {
  return CompareServerEqual(std::string_view(static_cast<const char*>(A1), static_cast<std::size_t>(ALen1)),
                            std::string_view(static_cast<const char*>(A2), static_cast<std::size_t>(ALen2)));
}

int CollateOrder(void*, int ALen1, const void* A1, int ALen2, const void* A2) {
  return CompareServerOrder(std::string_view(static_cast<const char*>(A1), static_cast<std::size_t>(ALen1)),
                            std::string_view(static_cast<const char*>(A2), static_cast<std::size_t>(ALen2)));
}

// ---- errors ----

// Errors travel through SQLite as "tsql:<number>:<text>"; number 0 is a refusal of the construct.
struct Raised {
  int Number;
  std::string Text;
};

std::string Quoted(std::string_view S) {
  std::string R(S.substr(0, 60));
  return R;
}

Raised ConversionFailed(std::string_view AText, std::string_view AType) {
  return {245, "Conversion failed when converting the varchar value '" + Quoted(AText) + "' to data type " +
                   std::string(AType) + "."};
}

Raised Refusal(std::string AConstruct) {
  return {0, std::move(AConstruct)};
}

// The server's 8115, converting AFrom (an expression, or a value of the type it names) to AType.
Raised Overflow(std::string_view AType, std::string_view AFrom = "expression") {
  return {8115, TsqlOverflowText(AType, AFrom)};
}

bool InInt(std::int64_t N) {
  return N >= INT32_MIN && N <= INT32_MAX;
}

void SetError(sqlite3_context* Ctx, const Raised& E) {
  ResultServerError(Ctx, E.Number, E.Text);
}

// ---- values ----

std::string_view TextOf(sqlite3_value* V) {
  const char* P = reinterpret_cast<const char*>(sqlite3_value_text(V));
  return std::string_view(P ? P : "", static_cast<std::size_t>(sqlite3_value_bytes(V)));
}

std::string_view BlobOf(sqlite3_value* V) {
  const char* P = static_cast<const char*>(sqlite3_value_blob(V));
  return std::string_view(P ? P : "", static_cast<std::size_t>(sqlite3_value_bytes(V)));
}

void ResultText(sqlite3_context* Ctx, std::string_view S) {
  sqlite3_result_text(Ctx, S.data(), static_cast<int>(S.size()), SQLITE_TRANSIENT);
}

std::string_view TrimBoth(std::string_view S) {
  while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
  while (!S.empty() && (S.back() == ' ' || S.back() == '\t')) S.remove_suffix(1);
  return S;
}

// The server's text to int: blanks around, a sign, digits; an empty text is 0.
bool TextToInt(std::string_view S, std::int64_t& AOut) {
  S = TrimBoth(S);
  if (S.empty()) {
    AOut = 0;
    return true;
  }
  if (S.front() == '+') S.remove_prefix(1);
  const auto R = std::from_chars(S.data(), S.data() + S.size(), AOut);
  return R.ec == std::errc() && R.ptr == S.data() + S.size();
}

bool TextToReal(std::string_view S, double& AOut) {
  S = TrimBoth(S);
  if (S.empty()) {
    AOut = 0;
    return true;
  }
  if (S.front() == '+') S.remove_prefix(1);
  const auto R = std::from_chars(S.data(), S.data() + S.size(), AOut);
  return R.ec == std::errc() && R.ptr == S.data() + S.size() && std::isfinite(AOut);
}

// ---- dates: a day number (TDateTime's whole days) and the time of the day ----

struct Stamp {
  std::int64_t Day = 0;
  int Ms = 0;
  int Sub = 0; // 100 ns steps past Ms, of a text of more than three decimals
};

using DateRead = TsqlDateTextRead;

// A text as a date by the server's rules for us_english (TsqlDateText.h), read as written, to the 100 ns;
// ADecimals gets the number of decimals of the second. Whether a type holds it is the caller's to check.
DateRead ReadDate(std::string_view S, Stamp& AOut, int* ADecimals = nullptr) {
  TsqlDateText T;
  const DateRead R = ReadTsqlDateText(S, T);
  if (R != DateRead::Ok) return R;
  AOut.Day = T.Day;
  AOut.Ms = static_cast<int>(T.Time / 10000);
  AOut.Sub = static_cast<int>(T.Time % 10000);
  if (ADecimals) *ADecimals = T.Decimals;
  return DateRead::Ok;
}

void Pad(std::string& AOut, int AValue, int AWidth, char AFill = '0') {
  std::string N = std::to_string(AValue);
  for (int I = static_cast<int>(N.size()); I < AWidth; ++I) AOut += AFill;
  AOut += N;
}

void Decode(const Stamp& S, int& Y, int& M, int& D) {
  DecodeDate(static_cast<TDateTime>(S.Day), Y, M, D);
}

// The one stored form of TsqlDates.h: "yyyy-mm-dd hh:mi:ss.mmm". Before 1899-12-30 a TDateTime keeps a
// positive time part, so the time is subtracted there.
std::string StoredForm(const Stamp& S) {
  const double Time = S.Ms / 86400000.0;
  return FormatSqlDateTime(S.Day < 0 ? static_cast<double>(S.Day) - Time : static_cast<double>(S.Day) + Time);
}

const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// CONVERT(VARCHAR, date, style) for the styles the dialect lets through. A value of the date type has no time
// to write: its text is "yyyy-mm-dd" by default (style 0 here: the dialect writes an explicit 0 as 100) and
// in styles 120 and 121, and style 100 leaves the time out.
std::string FormatStyle(const Stamp& S, int AStyle, bool ADateType) {
  int Y = 0, M = 0, D = 0;
  Decode(S, Y, M, D);
  const int H = S.Ms / 3600000, Mi = S.Ms / 60000 % 60, Sec = S.Ms / 1000 % 60, Ms = S.Ms % 1000;
  std::string R;
  if (ADateType && (AStyle == 0 || AStyle == 120 || AStyle == 121)) return StoredForm(S).substr(0, 10);
  switch (AStyle) {
  case 0:
  case 100: // "May  1 2024 10:00AM"
    R = MonthNames[M - 1];
    R += ' ';
    Pad(R, D, 2, ' ');
    R += ' ';
    Pad(R, Y, 4);
    if (ADateType) return R;
    R += ' ';
    Pad(R, H % 12 == 0 ? 12 : H % 12, 2, ' ');
    R += ':';
    Pad(R, Mi, 2);
    R += H < 12 ? "AM" : "PM";
    return R;
  case 112:
    Pad(R, Y, 4);
    Pad(R, M, 2);
    Pad(R, D, 2);
    return R;
  case 108:
    Pad(R, H, 2);
    R += ':';
    Pad(R, Mi, 2);
    R += ':';
    Pad(R, Sec, 2);
    return R;
  case 120:
    return StoredForm(S).substr(0, 19);
  case 121:
    return StoredForm(S);
  case 104:
    Pad(R, D, 2);
    R += '.';
    Pad(R, M, 2);
    R += '.';
    Pad(R, Y, 4);
    return R;
  default: // 103
    Pad(R, D, 2);
    R += '/';
    Pad(R, M, 2);
    R += '/';
    Pad(R, Y, 4);
    (void)Ms;
    return R;
  }
}

bool LooksStored(std::string_view S) {
  return S.size() == 23 && S[4] == '-' && S[7] == '-' && S[10] == ' ' && S[13] == ':' && S[16] == ':' &&
         S[19] == '.';
}

// ---- declared types ----

enum class Kind : std::uint8_t {
  Unknown,
  Int,
  Bit,
  Real,
  Money,
  DateTime,
  SmallDateTime,
  Date,
  DateTime2,
  Text,
  Binary
};

struct TypeInfo {
  Kind K = Kind::Unknown;
  int Length = 0; // characters of a text type, bytes of a binary type, decimals of a datetime2; 0: no limit
                  // or not given
  int Scale = -1; // a decimal's, where the dialect names it: its text keeps that many decimals
  bool Float = false; // a float or real: its text is style 0
};

// What the functions make of a type of the table.
Kind KindOf(const TsqlTypeInfo& AType) {
  switch (AType.Family) {
  case TsqlFamily::Integer:
    return Kind::Int;
  case TsqlFamily::Bit:
    return Kind::Bit;
  case TsqlFamily::Decimal:
  case TsqlFamily::Approximate:
    return Kind::Real;
  case TsqlFamily::Money:
    return Kind::Money;
  case TsqlFamily::Date: // the kinds kept as date texts
    if (AType.Storage != TsqlStorage::DateText) return Kind::Unknown;
    return AType.Id == TsqlTypeId::SmallDateTime ? Kind::SmallDateTime
           : AType.Id == TsqlTypeId::Date        ? Kind::Date
           : AType.Id == TsqlTypeId::DateTime2   ? Kind::DateTime2
                                                 : Kind::DateTime;
  case TsqlFamily::Text:
  case TsqlFamily::UnicodeText:
    return Kind::Text;
  case TsqlFamily::Binary:
    return Kind::Binary;
  default:
    return Kind::Unknown;
  }
}

TypeInfo TypeOf(std::string_view ADecl) {
  const TsqlType T = ParseTsqlType(ADecl);
  if (!T) return {};
  const Kind K = KindOf(*T.Info);
  return TypeInfo{K, K == Kind::DateTime2 ? T.Scale : std::max(T.Length, 0), -1,
                  T.Info->Family == TsqlFamily::Approximate};
}

bool IsDateKind(Kind K) {
  return K == Kind::DateTime || K == Kind::SmallDateTime || K == Kind::Date || K == Kind::DateTime2;
}

// ---- a date of a type: its range and its steps ----

// The type a date value is made of or read as; a datetime2 with its decimals.
struct DateType {
  Kind K = Kind::DateTime;
  int Scale = 7;
};

DateType DateTypeOf(const TypeInfo& AType) {
  return {AType.K, AType.K == Kind::DateTime2 ? AType.Length : 7};
}

TsqlTypeId DateTypeId(Kind K) {
  return K == Kind::Date            ? TsqlTypeId::Date
         : K == Kind::SmallDateTime ? TsqlTypeId::SmallDateTime
         : K == Kind::DateTime2     ? TsqlTypeId::DateTime2
                                    : TsqlTypeId::DateTime;
}

// The first and last day of the kind's row of TsqlDateRangeOf, as day numbers.
struct DayRange {
  std::int64_t First, Last;
  TsqlDateStep Step;
};

const DayRange& DaysOf(Kind K) {
  static const auto Of = [](TsqlTypeId AId) {
    const TsqlDateRange& R = *TsqlDateRangeOf(AId);
    return DayRange{static_cast<std::int64_t>(EncodeDate(R.FirstYear, R.FirstMonth, R.FirstDay)),
                    static_cast<std::int64_t>(EncodeDate(R.LastYear, R.LastMonth, R.LastDay)), R.Step};
  };
  static const DayRange Date = Of(TsqlTypeId::Date), Small = Of(TsqlTypeId::SmallDateTime),
                        DateTime = Of(TsqlTypeId::DateTime), DateTime2 = Of(TsqlTypeId::DateTime2);
  switch (DateTypeId(K)) {
  case TsqlTypeId::Date:
    return Date;
  case TsqlTypeId::SmallDateTime:
    return Small;
  case TsqlTypeId::DateTime2:
    return DateTime2;
  default:
    return DateTime;
  }
}

// S rounded to the type's steps, a carry going into the next day.
void RoundTo(Stamp& S, const DateType& AType) {
  std::int64_t Time = static_cast<std::int64_t>(S.Ms) * 10000 + S.Sub; // in 100 ns
  switch (DaysOf(AType.K).Step) {
  case TsqlDateStep::Day:
    Time = 0;
    break;
  case TsqlDateStep::Minute: // 29.998 seconds round down, 29.999 up
    Time = (S.Ms + 30001) / 60000 * 600000000LL;
    break;
  case TsqlDateStep::Tick300:
    Time = DateTimeStepMs(S.Ms) * 10000LL;
    break;
  case TsqlDateStep::Fraction: {
    std::int64_t Unit = 1;
    for (int I = std::clamp(AType.Scale, 0, 7); I < 7; ++I) Unit *= 10;
    Time = (Time + Unit / 2) / Unit * Unit;
    break;
  }
  }
  constexpr std::int64_t Day = 864000000000;
  if (Time >= Day) {
    Time -= Day;
    ++S.Day;
  }
  S.Ms = static_cast<int>(Time / 10000);
  S.Sub = static_cast<int>(Time % 10000);
}

// The stored form keeps milliseconds: a datetime2 of more than three decimals that keeps a part of one is
// refused where it would be stored.
bool Storable(const Stamp& S, Raised& AError) {
  if (S.Sub == 0) return true;
  AError = Refusal("a datetime2 value of more than three decimals");
  return false;
}

bool InRange(const Stamp& S, Kind K) {
  const DayRange& R = DaysOf(K);
  return S.Day >= R.First && S.Day <= R.Last;
}

std::string DateTypeName(Kind K) {
  return TsqlTypeName(DateTypeId(K));
}

// What a date value was made of, which names the server's error when the type does not hold it.
enum class Made : std::uint8_t { Text, Number, Date };

// S as a value of AType: rounded to its steps and checked against its first and last day. Past them, the
// server's error for what S was made of (a date of kind ASource for Made::Date).
bool FitDate(Stamp& S, const DateType& AType, Made AMade, Kind ASource, Raised& AError) {
  RoundTo(S, AType);
  if (InRange(S, AType.K)) return true;
  const std::string Name = DateTypeName(AType.K);
  if (AMade == Made::Number)
    AError = Overflow(Name);
  else if (AType.K == Kind::DateTime2) // rounded past its last value: no error of the server's is known here
    AError = Refusal("a value rounded past the last datetime2");
  else if (AMade == Made::Date && ASource == Kind::DateTime && AType.K == Kind::SmallDateTime)
    AError = {298, "The conversion from datetime data type to smalldatetime data type resulted in a "
                   "smalldatetime overflow error."};
  else
    AError = {242, DateOutOfRangeText(AMade == Made::Date ? DateTypeName(ASource) : "varchar", Name)};
  return false;
}

// The server reads a number as a date as days from 1900-01-01, the fraction being the time of day
// (ISNULL(MarkAsDeleted, 0) = 0 compares with 1900-01-01).
bool DaysAsDate(double ADays, Stamp& AOut, const DateType& AType, Raised& AError) {
  if (!(std::fabs(ADays) < 1e8)) { // far beyond every type's days
    AError = Overflow(DateTypeName(AType.K));
    return false;
  }
  const double Whole = std::floor(ADays);
  AOut.Day = static_cast<std::int64_t>(Whole) + 2; // 1900-01-01 is day 2 of TDateTime
  AOut.Ms = static_cast<int>(std::llround((ADays - Whole) * 86400000.0));
  AOut.Sub = 0;
  return FitDate(AOut, AType, Made::Number, Kind::Unknown, AError);
}

// Where a whole number used as a date comes from: a date column, whose old rows an outside tool may have
// written as yyyymmdd; a number (a literal, a variable, a numeric column or expression), which the server
// reads as days; or an expression the dialect could not tell.
enum class DateOrigin : std::uint8_t { Number, DateColumn, Unknown };

// A date operand as a value of AAs: a stored or literal date text, the whole number an old row may hold
// (yyyymmdd), or a number of days. A whole number of the yyyymmdd form whose origin is not known is refused:
// as an old row it is that date, as a number the server's error 8115. A text that is a value of a date kind
// (ASource: a date column's, a date expression's) is first that kind's value, then converted, as the server
// converts a date of one type to another; any other text is read as written and rounded to AAs alone, so that
// a date keeps the day of '2024-01-31 23:59:59.999'.
bool DateOf(sqlite3_value* V, DateOrigin AOrigin, Stamp& AOut, Raised& AError, const DateType& AAs,
            const TypeInfo& ASource = {}) {
  if (sqlite3_value_type(V) == SQLITE_INTEGER) {
    const std::int64_t N = sqlite3_value_int64(V);
    if (N >= 17530101 && N <= 99991231 && AOrigin != DateOrigin::Number) {
      const std::string T = std::to_string(N);
      if (ReadDate(T, AOut) == DateRead::Ok) {
        if (AOrigin == DateOrigin::DateColumn) return FitDate(AOut, AAs, Made::Text, Kind::Unknown, AError);
        AError = Refusal("a whole number of the form yyyymmdd as a date");
        return false;
      }
    }
    return DaysAsDate(static_cast<double>(N), AOut, AAs, AError);
  }
  if (sqlite3_value_type(V) == SQLITE_FLOAT) return DaysAsDate(sqlite3_value_double(V), AOut, AAs, AError);
  if (sqlite3_value_type(V) != SQLITE_TEXT) {
    AError = Refusal("a value of this type used as a date");
    return false;
  }
  // A text of blanks alone is the server's first day, 1900-01-01 (as the number 0).
  if (TextOf(V).find_first_not_of(' ') == std::string_view::npos) return DaysAsDate(0, AOut, AAs, AError);
  const bool OfDate = IsDateKind(ASource.K);
  const DateType Read = OfDate ? DateTypeOf(ASource) : AAs;
  int Decimals = 0;
  switch (ReadDate(TextOf(V), AOut, &Decimals)) {
  case DateRead::Ok:
    // datetime and smalldatetime read three decimals at most.
    if (Decimals > 3 && !OfDate && (AAs.K == Kind::DateTime || AAs.K == Kind::SmallDateTime)) break;
    if (!OfDate) return FitDate(AOut, AAs, Made::Text, Kind::Unknown, AError);
    return FitDate(AOut, Read, Made::Text, Kind::Unknown, AError) &&
           FitDate(AOut, AAs, Made::Date, ASource.K, AError);
  case DateRead::OutOfRange: // a day that is none: the newer types do not tell it from a text of no date
    if (Read.K == Kind::Date || Read.K == Kind::DateTime2) break;
    AError = {242, DateOutOfRangeText("varchar", DateTypeName(Read.K))};
    return false;
  case DateRead::NotAForm:
    break;
  }
  AError = Read.K == Kind::SmallDateTime
               ? Raised{295, "Conversion failed when converting character string to smalldatetime data type."}
               : Raised{241, "Conversion failed when converting date and/or time from character string."};
  return false;
}

SqliteSchema& SchemaOf(sqlite3_context* Ctx) {
  return *static_cast<SqliteSchema*>(sqlite3_user_data(Ctx));
}

TypeInfo ColumnType(sqlite3_context* Ctx, sqlite3_value* AColumnKey) {
  if (sqlite3_value_type(AColumnKey) != SQLITE_TEXT) return {};
  // A column's key, or a type the dialect names (FloatSourceType, MoneySourceType): worked out once.
  SqliteSchema::TEntry& E = SchemaOf(Ctx).Entry(TextOf(AColumnKey));
  if (E.Kind < 0) {
    const TypeInfo T = TypeOf(E.Type);
    E.Kind = static_cast<int>(T.K);
    E.Length = T.Length;
    E.Float = T.Float;
  }
  return TypeInfo{static_cast<Kind>(E.Kind), E.Length, -1, E.Float};
}

// The origin of a date operand as the dialect names it: a column's key, 0 for a number, NULL where unknown.
DateOrigin OriginOf(sqlite3_context* Ctx, sqlite3_value* AKey) {
  if (sqlite3_value_type(AKey) == SQLITE_INTEGER) return DateOrigin::Number;
  const Kind K = ColumnType(Ctx, AKey).K;
  return IsDateKind(K)        ? DateOrigin::DateColumn
         : K == Kind::Unknown ? DateOrigin::Unknown
                              : DateOrigin::Number;
}

// ---- values of the arithmetic ----

// An operand of the arithmetic functions: an argument as SQLite gives it, or the value so far of an
// expression written flat (FnArith), which owns the text it has joined.
struct ArithValue {
  int Type = SQLITE_NULL;
  std::int64_t Int = 0;
  double Real = 0;
  std::string_view View; // an argument's text or blob
  std::string Own;       // a joined text or blob
  bool Owned = false;
  std::string_view Bytes() const { return Owned ? std::string_view(Own) : View; }
  void SetWhole(std::int64_t N) {
    Type = SQLITE_INTEGER;
    Int = N;
    Real = static_cast<double>(N);
    Owned = false;
  }
  void SetReal(double D) {
    Type = SQLITE_FLOAT;
    Real = D;
    Owned = false;
  }
};

ArithValue ArithValueOf(sqlite3_value* V) {
  ArithValue R;
  R.Type = sqlite3_value_type(V);
  if (R.Type == SQLITE_TEXT)
    R.View = TextOf(V);
  else if (R.Type == SQLITE_BLOB)
    R.View = BlobOf(V);
  else if (R.Type != SQLITE_NULL) {
    R.Int = sqlite3_value_int64(V);
    R.Real = sqlite3_value_double(V);
  }
  return R;
}

void ResultArith(sqlite3_context* Ctx, const ArithValue& V) {
  switch (V.Type) {
  case SQLITE_INTEGER:
    return sqlite3_result_int64(Ctx, V.Int);
  case SQLITE_FLOAT:
    return sqlite3_result_double(Ctx, V.Real);
  case SQLITE_TEXT:
    return ResultText(Ctx, V.Bytes());
  case SQLITE_BLOB:
    return sqlite3_result_blob(Ctx, V.Bytes().data(), static_cast<int>(V.Bytes().size()), SQLITE_TRANSIENT);
  default:
    return sqlite3_result_null(Ctx);
  }
}

// ---- exact numbers ----

// A money or decimal value travels through SQLite as an INTEGER, or as the REAL nearest it. Below 2^52 units
// of its scale no two values of the scale share a REAL, so the REAL tells the value; above, a REAL stands
// for the value its shortest form writes (as a stored money amount does), and a value whose REAL writes
// another is not carried. The arithmetic itself is in whole units of the scale (128 bits hold 38 digits),
// so that neither an operator nor a sum leaves a REAL that is not the nearest to a value of its type.
constexpr double Pow10Real[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactScale = 38;
constexpr double UniqueUnits = 4503599627370496.0; // 2^52

__int128 Pow10Whole(int AScale) {
  __int128 R = 1;
  for (int I = 0; I < AScale; ++I) R *= 10;
  return R;
}

const __int128 DecimalLimit = Pow10Whole(38); // a decimal's value is below 10^38

// "[-]digits[.digits]" in units of 10^-AScale; false where it has more decimals or is not below 10^38 units.
bool UnitsOfText(std::string_view AText, int AScale, __int128& AOut) {
  const bool Negative = !AText.empty() && AText[0] == '-';
  if (Negative) AText.remove_prefix(1);
  __int128 R = 0;
  int Decimals = -1, Digits = 0;
  for (const char C : AText) {
    if (C == '.' && Decimals < 0) {
      Decimals = 0;
      continue;
    }
    if (C < '0' || C > '9') return false;
    if (Decimals >= 0 && ++Decimals > AScale) {
      if (C != '0') return false;
      continue;
    }
    Digits += R != 0 || C != '0';
    if (Digits > MaxExactScale) return false; // before a 39th digit, which 128 bits may not hold
    R = R * 10 + (C - '0');
  }
  const int Missing = AScale - std::clamp(Decimals, 0, AScale);
  if (Digits + Missing > MaxExactScale && R != 0) return false;
  R *= Pow10Whole(Missing);
  if (R >= DecimalLimit) return false;
  AOut = Negative ? -R : R;
  return true;
}

// The shortest text that reads back as AReal, in fixed form; empty where ABuf does not hold it.
std::string_view ShortestFixed(double AReal, char (&ABuf)[80]) {
  const auto R = std::to_chars(ABuf, ABuf + sizeof ABuf, AReal, std::chars_format::fixed);
  return {ABuf, R.ec == std::errc() ? static_cast<std::size_t>(R.ptr - ABuf) : 0};
}

// Whether AReal is C units of 10^-AScale (AScale within Pow10Real) for an integer C below 2^52 units, where
// REALs are closer than a unit, so that at most one C reads back as AReal: Beyond where AReal's units are not
// below 2^52 (or it is no number) and only its text can tell.
enum class UnitsFit { Found, None, Beyond };
[[gnu::always_inline]] inline UnitsFit UnitsAtScale(double AReal, int AScale, std::int64_t& AOut) {
  const double P = AReal * Pow10Real[AScale];
  if (!(std::fabs(P) < UniqueUnits - 2)) return UnitsFit::Beyond;
  // The integer nearest P: at 2^52 and beyond a REAL's step is 1 (nearbyint is a call without SSE4.1).
  const double Whole = std::copysign(UniqueUnits, P);
  const double N = (P + Whole) - Whole;
  // A C that reads back as AReal is within half AReal's step of it (in units, about |P| * 2^-53 at most), and
  // P within half its own step of AReal's units (as much): so C is less than |P| * 2^-51 from P. P - N is
  // exact (Sterbenz); further than that, no C. Below 2^50 units the bound is under half a unit and leaves N
  // alone; above, C may be a unit either side. Both operands of the quotient are exact, so it is the REAL
  // nearest C * 10^-AScale, as reading C's text gives.
  if (std::fabs(P - N) > std::fabs(P) * 0x1p-51) return UnitsFit::None;
  for (const double C : {N, N - 1, N + 1})
    if (C / Pow10Real[AScale] == AReal) {
      AOut = static_cast<std::int64_t>(C);
      return UnitsFit::Found;
    }
  return UnitsFit::None;
}

} // namespace

bool DecimalOfReal(double AReal, int& AScale, __int128& AUnits) {
  // The shortest fixed text is the one of fewest decimals: texts that read back as AReal have as many whole
  // digits unless a power of ten reads back as it, which below 10^22 is AReal itself, a whole number. At a
  // scale where its units are below 2^52 at most one text reads back as AReal, and UnitsAtScale finds it.
  // The scales grow until one is found, or AReal's units reach 2^52 and only the text tells.
  for (int S = 0; S < static_cast<int>(std::size(Pow10Real)); ++S) {
    std::int64_t C = 0;
    const UnitsFit Fit = UnitsAtScale(AReal, S, C);
    if (Fit == UnitsFit::Beyond) break;
    if (Fit == UnitsFit::Found) {
      AScale = S;
      AUnits = C;
      return true;
    }
  }
  char Buf[80];
  const std::string_view Text = ShortestFixed(AReal, Buf);
  const std::size_t Point = Text.find('.');
  AScale = Point == std::string_view::npos ? 0 : static_cast<int>(Text.size() - Point - 1);
  return !Text.empty() && AScale <= MaxExactScale && UnitsOfText(Text, AScale, AUnits);
}

namespace {

// AValue (an INTEGER or a REAL) in units of 10^-AScale; false where it is no number, not a value of that
// scale, or beyond what the layer carries exactly. A scale of StoredScale becomes the one the value writes:
// an INTEGER's 0, a REAL's that of its shortest fixed text (DecimalOfReal), which is its value.
bool ExactUnits(const ArithValue& AValue, int& AScale, __int128& AOut) {
  if (AScale == StoredScale && AValue.Type == SQLITE_FLOAT) return DecimalOfReal(AValue.Real, AScale, AOut);
  if (AScale == StoredScale) AScale = 0;
  if (AScale < 0 || AScale > MaxExactScale) return false;
  if (AValue.Type == SQLITE_INTEGER) {
    return !__builtin_mul_overflow(static_cast<__int128>(AValue.Int), Pow10Whole(AScale), &AOut) &&
           AOut < DecimalLimit && AOut > -DecimalLimit;
  }
  if (AValue.Type != SQLITE_FLOAT || !std::isfinite(AValue.Real)) return false;
  const double D = AValue.Real;
  if (AScale < static_cast<int>(std::size(Pow10Real))) {
    std::int64_t C = 0;
    const UnitsFit Fit = UnitsAtScale(D, AScale, C);
    AOut = C;
    if (Fit != UnitsFit::Beyond) return Fit == UnitsFit::Found;
  }
  char Buf[80];
  const std::string_view Text = ShortestFixed(D, Buf);
  return !Text.empty() && UnitsOfText(Text, AScale, AOut);
}

// The text of AUnits units of 10^-AScale: "[-]digits[.digits]".
std::string UnitsText(__int128 AUnits, int AScale) {
  const bool Negative = AUnits < 0;
  unsigned __int128 M = Negative ? -static_cast<unsigned __int128>(AUnits) : AUnits;
  std::string R;
  do {
    R.insert(R.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
    M /= 10;
  } while (M != 0);
  if (AScale > 0) {
    if (R.size() <= static_cast<std::size_t>(AScale))
      R.insert(0, static_cast<std::size_t>(AScale) + 1 - R.size(), '0');
    R.insert(R.size() - static_cast<std::size_t>(AScale), ".");
  }
  return Negative ? "-" + R : R;
}

// AUnits of 10^-AFrom rounded half away from zero to 10^-ATo units (or made exact in more).
__int128 Rescaled(__int128 AUnits, int AFrom, int ATo) {
  if (ATo >= AFrom) return AUnits * Pow10Whole(ATo - AFrom);
  const __int128 Step = Pow10Whole(AFrom - ATo);
  const __int128 Q = AUnits / Step, Rest = AUnits % Step;
  return Q + (Rest * 2 >= Step ? 1 : Rest * 2 <= -Step ? -1 : 0);
}

// The type of an exact result, as the arithmetic's last argument gives it.
enum class ExactKind : int { Decimal = 0, Money = 1, SmallMoney = 2 };

// AUnits of 10^-AScale as a value of a money type or a decimal (AKind): the server's error 8115 beyond the
// type's range; a whole amount as an INTEGER where a REAL would not hold it (money always so, as a money
// column keeps it) and refused beyond 64 bits, which a client reads as a REAL; any other as the REAL nearest
// it where that REAL tells it, else refused.
bool SetExact(ArithValue& AOut, __int128 AUnits, int AScale, ExactKind AKind, Raised& E) {
  const bool AMoney = AKind != ExactKind::Decimal;
  const TsqlTypeInfo& Row =
      TsqlTypeRow(AKind == ExactKind::SmallMoney ? TsqlTypeId::SmallMoney : TsqlTypeId::Money);
  if (AMoney ? Rescaled(AUnits, AScale, 4) > Row.Max || Rescaled(AUnits, AScale, 4) < Row.Min
             : AUnits >= DecimalLimit || AUnits <= -DecimalLimit) {
    E = Overflow(AMoney ? LowerAscii(Row.Name) : std::string("numeric"));
    return false;
  }
  const __int128 One = Pow10Whole(AScale);
  if (AUnits % One == 0) {
    if (AUnits / One < INT64_MIN || AUnits / One > INT64_MAX) {
      E = Refusal("a whole " + std::string(AMoney ? "money" : "decimal") + " value beyond 64 bits");
      return false;
    }
    const auto W = static_cast<std::int64_t>(AUnits / One);
    if (AMoney || std::fabs(static_cast<double>(W)) >= 2 * UniqueUnits)
      AOut.SetWhole(W);
    else
      AOut.SetReal(static_cast<double>(W));
    return true;
  }
  if (AUnits < static_cast<__int128>(UniqueUnits) && AUnits > -static_cast<__int128>(UniqueUnits) &&
      AScale < static_cast<int>(std::size(Pow10Real))) {
    AOut.SetReal(static_cast<double>(AUnits) / Pow10Real[AScale]); // both exact: the nearest REAL
    return true;
  }
  const std::string Text = UnitsText(AUnits, AScale);
  double D = 0;
  std::from_chars(Text.data(), Text.data() + Text.size(), D);
  ArithValue Back;
  Back.SetReal(D);
  __int128 Read = 0;
  if (!ExactUnits(Back, AScale, Read) || Read != AUnits) {
    E = Refusal("a " + std::string(AMoney ? "money" : "decimal") +
                " value of more digits than a REAL carries");
    return false;
  }
  AOut.SetReal(D);
  return true;
}

// ---- conversions ----

// Texts are counted in UTF-16 code units, as the server counts them (utf8::Utf16Units).
using utf8::Utf16Units;
// The byte offset after AUnits code units of AText (its size where it has fewer); false where that would
// part a surrogate pair, of which UTF-8 cannot hold the half the server keeps.
bool Utf16Offset(std::string_view AText, std::size_t AUnits, std::size_t& AOffset) {
  std::size_t I = 0;
  while (I < AText.size() && AUnits > 0) {
    const std::size_t Units = static_cast<unsigned char>(AText[I]) >= 0xF0 ? 2 : 1;
    if (Units > AUnits) return false;
    AUnits -= Units;
    ++I;
    while (I < AText.size() && (static_cast<unsigned char>(AText[I]) & 0xC0) == 0x80) ++I;
  }
  AOffset = I;
  return true;
}

// A money value is marked with this subtype where a function makes one (CONVERT to MONEY), so that a
// conversion of it to text knows it for money as a money column's type tells.
constexpr unsigned MoneySubtype = 'M';

// A numeric value as money; false outside the money range.
bool MoneyOf(sqlite3_value* V, std::int64_t& AScaled) {
  return sqlite3_value_type(V) == SQLITE_INTEGER ? MoneyFromInteger(sqlite3_value_int64(V), AScaled)
                                                 : MoneyFromReal(sqlite3_value_double(V), AScaled);
}

// A float's text as the server's CONVERT style 0 writes it: at most six significant digits, in exponent form
// (of at least three digits) below 1e-4 and from 1e6 on: "2.7", "123457", "1.23457e+006", "1e-005".
std::string FloatText(double AValue) {
  char Buf[64];
  std::snprintf(Buf, sizeof Buf, "%.6g", AValue);
  std::string R = Buf;
  if (const std::size_t E = R.find('e'); E != std::string::npos && R.size() - E - 2 < 3)
    R.insert(E + 2, 3 - (R.size() - E - 2), '0');
  return R;
}

// A number as the server writes it into text; false where its form is not certain (floats that need the
// server's six-digit exponent form).
bool NumberText(sqlite3_value* V, std::string& AOut) {
  if (sqlite3_value_type(V) == SQLITE_INTEGER) {
    AOut = std::to_string(sqlite3_value_int64(V));
    return true;
  }
  const double D = sqlite3_value_double(V);
  char Buf[64];
  std::snprintf(Buf, sizeof Buf, "%.6g", D);
  double Back = 0;
  std::from_chars(Buf, Buf + std::strlen(Buf), Back);
  if (Back != D || std::strchr(Buf, 'e')) return false;
  AOut = Buf;
  return true;
}

// How a text reads as money beyond a plain number: the server takes a currency sign before the amount (blanks
// may follow it) and commas among its whole digits ("$1,000.50", "-$5", "$ 7").
enum class MoneyMarks : std::uint8_t {
  None,  // neither: read as any number
  Read,  // APlain holds the amount without them
  Unsure // marks in another place or with other characters, which the layer does not read as the server would
};

MoneyMarks ReadMoneyMarks(std::string_view S, std::string& APlain) {
  static constexpr std::string_view Signs[] = {"$", "\u00A3", "\u20AC", "\u00A5"}; // dollar, pound, euro, yen
  std::size_t I = 0;
  if (I < S.size() && (S[I] == '-' || S[I] == '+')) ++I;
  bool Marked = false;
  for (std::string_view Sign : Signs)
    if (S.substr(I, Sign.size()) == Sign) {
      Marked = true;
      I += Sign.size();
      while (I < S.size() && S[I] == ' ') ++I; // "$ 1,000.00"
      break;
    }
  const std::string_view Amount = S.substr(I);
  const std::size_t Point = Amount.find('.');
  const std::string_view Whole = Amount.substr(0, Point);
  const std::string_view Fraction = Point == std::string_view::npos ? "" : Amount.substr(Point + 1);
  Marked = Marked || Whole.find(',') != std::string_view::npos;
  if (!Marked && Fraction.find(',') == std::string_view::npos) return MoneyMarks::None;
  const auto Digit = [](char C) { return C >= '0' && C <= '9'; };
  bool AnyDigit = false;
  APlain.assign(S.substr(0, I > 0 && (S[0] == '-' || S[0] == '+') ? 1 : 0));
  for (char C : Whole) {
    if (C == ',') continue;
    if (!Digit(C)) return MoneyMarks::Unsure;
    AnyDigit = true;
    APlain += C;
  }
  for (char C : Fraction) {
    if (!Digit(C)) return MoneyMarks::Unsure;
    AnyDigit = true;
  }
  if (!AnyDigit) return MoneyMarks::Unsure; // "$" or "," alone
  if (Point != std::string_view::npos) APlain.append(".").append(Fraction);
  return MoneyMarks::Read;
}

struct Target {
  const TsqlTypeInfo* Type = nullptr; // null: none
  int Length = 0;                     // -1: MAX
  int Style = 0;
  int Precision = 0, Scale = 0; // of a decimal type named with them
};

// A text as the server converts it to decimal(APrecision, AScale): "[+|-]digits[.digits]" between blanks,
// rounded half away from zero to the scale; the decimal digits of the result into ADigits (with its sign and
// point). False with AError for a text of another form (8114) or of more whole digits than the type has
// (8115).
bool TextToDecimal(std::string_view S, int APrecision, int AScale, std::string& ADigits, Raised& AError) {
  S = TrimBoth(S);
  const bool Negative = !S.empty() && S[0] == '-';
  if (!S.empty() && (S[0] == '-' || S[0] == '+')) S.remove_prefix(1);
  const std::size_t Point = S.find('.');
  std::string Whole(S.substr(0, Point));
  const std::string_view Fraction = Point == std::string_view::npos ? "" : S.substr(Point + 1);
  const auto Digits = [](std::string_view D) { return D.find_first_not_of("0123456789") == D.npos; };
  if (Whole.size() + Fraction.size() == 0 || !Digits(Whole) || !Digits(Fraction)) {
    AError = {8114, "Error converting data type varchar to numeric."};
    return false;
  }
  // The digits kept, as one whole number of AScale decimals, rounded by the first digit dropped.
  std::string Kept = Whole + std::string(Fraction.substr(0, static_cast<std::size_t>(AScale)));
  Kept.append(static_cast<std::size_t>(AScale) - std::min(Fraction.size(), static_cast<std::size_t>(AScale)),
              '0');
  if (Fraction.size() > static_cast<std::size_t>(AScale) &&
      Fraction[static_cast<std::size_t>(AScale)] >= '5') {
    std::size_t K = Kept.size();
    while (K > 0 && Kept[K - 1] == '9') Kept[--K] = '0';
    if (K == 0)
      Kept.insert(Kept.begin(), '1');
    else
      ++Kept[K - 1];
  }
  Kept.erase(0, std::min(Kept.find_first_not_of('0'), Kept.size() - static_cast<std::size_t>(AScale)));
  if (Kept.size() > static_cast<std::size_t>(APrecision)) {
    AError = Overflow("numeric", "varchar");
    return false;
  }
  if (Kept.empty()) Kept = "0";
  Kept.insert(Kept.size() - static_cast<std::size_t>(AScale), AScale > 0 ? "." : "");
  if (Kept.front() == '.') Kept.insert(Kept.begin(), '0');
  ADigits = (Negative && Kept.find_first_not_of("0.") != std::string::npos ? "-" : "") + Kept;
  return true;
}

// A number's decimal digits as a text TextToDecimal reads: a REAL's of the 15 digits it holds exactly, which
// are the decimal's it stands for.
std::string ExactText(sqlite3_value* V) {
  if (sqlite3_value_type(V) == SQLITE_INTEGER) return std::to_string(sqlite3_value_int64(V));
  char Buf[400];
  const double D = sqlite3_value_double(V);
  std::snprintf(Buf, sizeof Buf, "%.15g", D);
  double Back = 0;
  std::from_chars(Buf, Buf + std::strlen(Buf), Back);
  if (Back != D && std::fabs(D) < 1e38) { // a decimal of 16 or 17 digits: its shortest form
    const auto R = std::to_chars(Buf, Buf + sizeof Buf - 1, D, std::chars_format::fixed);
    *R.ptr = '\0';
  } else if (std::strchr(Buf, 'e')) {
    std::snprintf(Buf, sizeof Buf, "%.20f", D);
  }
  return Buf;
}

// CAST/CONVERT of V, of AOrigin where it becomes a date, to AT; false with AError set when the server raises
// an error or the result is not certain.
bool Convert(sqlite3_context* Ctx, sqlite3_value* V, const Target& AT, const TypeInfo& ASource,
             DateOrigin AOrigin, Raised& AError) {
  const int Vt = sqlite3_value_type(V);
  if (Vt == SQLITE_NULL) {
    sqlite3_result_null(Ctx);
    return true;
  }
  if (!AT.Type) {
    AError = Refusal("CONVERT to this type");
    return false;
  }
  const TsqlTypeInfo& T = *AT.Type;
  const std::string Name = LowerAscii(T.Name);
  const bool Bit = T.Family == TsqlFamily::Bit;
  if (T.IsWhole()) {
    std::int64_t N = 0;
    std::int64_t M = 0;
    if (Vt == SQLITE_INTEGER) {
      N = sqlite3_value_int64(V);
    } else if (Vt == SQLITE_FLOAT && ASource.K == Kind::Money && !Bit) {
      if (!MoneyOf(V, M)) {
        AError = Overflow("money");
        return false;
      }
      // Money rounds to a whole number, half away from zero, where other numbers are cut.
      N = M / 10000 + (M % 10000 >= 5000 ? 1 : M % 10000 <= -5000 ? -1 : 0);
    } else if (Vt == SQLITE_FLOAT) {
      const double D = sqlite3_value_double(V);
      if (Bit)
        N = D != 0;
      else if (std::fabs(D) >= 9.2e18) {
        AError = Overflow(Name);
        return false;
      } else
        N = static_cast<std::int64_t>(D); // the server truncates toward zero
    } else if (Vt == SQLITE_TEXT) {
      const std::string_view S = TextOf(V);
      if (IsDateKind(ASource.K) || LooksStored(S)) {
        AError = Refusal("CONVERT of a date to a number");
        return false;
      }
      const std::string_view Trimmed = TrimBoth(S);
      if (Bit && (SameWord(Trimmed, "TRUE") || SameWord(Trimmed, "FALSE"))) {
        N = SameWord(Trimmed, "TRUE");
      } else if (!TextToInt(S, N)) {
        AError = ConversionFailed(S, Name);
        return false;
      }
    } else {
      AError = Refusal("CONVERT of binary data to a number");
      return false;
    }
    // Bit takes any number (as 1 where it is not 0); the other whole types only those of their range.
    const bool Beyond = !Bit && (N < T.Min || N > T.Max);
    const bool Int = T.Id == TsqlTypeId::Int;
    if (Vt == SQLITE_TEXT && Beyond) { // a text overflows by its own errors
      const std::string Text = Quoted(TextOf(V));
      AError =
          Int ? Raised{248, "The conversion of the varchar value '" + Text + "' overflowed an int column."}
              : Raised{244, "The conversion of the varchar value '" + Text + "' overflowed an " +
                                (T.Id == TsqlTypeId::SmallInt ? "INT2" : "INT1") +
                                " column. Use a larger integer column."};
      return false;
    }
    if (Bit)
      N = N != 0;
    else if (Beyond && Int) {
      AError = Overflow("int");
      return false;
    } else if (Beyond) {
      AError = {220,
                "Arithmetic overflow error for data type " + Name + ", value = " + std::to_string(N) + "."};
      return false;
    }
    sqlite3_result_int64(Ctx, N);
    return true;
  }
  if (T.Family == TsqlFamily::Money) {
    std::int64_t M = 0;
    bool Fits = false;
    if (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT) {
      // A float is its REAL: those nearest the range's ends lie past them, where they stand for the ends in
      // an amount kept as a REAL. 922337203685477.5 is the last REAL before the top, and its negative the
      // last after the bottom.
      Fits =
          (!ASource.Float || Vt != SQLITE_FLOAT || std::fabs(sqlite3_value_double(V)) <= 922337203685477.5) &&
          MoneyOf(V, M);
    } else if (Vt == SQLITE_TEXT && !LooksStored(TextOf(V)) && !IsDateKind(ASource.K)) {
      std::string_view S = TrimBoth(TextOf(V));
      std::string Plain;
      switch (ReadMoneyMarks(S, Plain)) {
      case MoneyMarks::None:
        break;
      case MoneyMarks::Read:
        S = Plain;
        break;
      case MoneyMarks::Unsure:
        AError = Refusal("a text of this form converted to " + std::string(T.Name));
        return false;
      }
      bool Overflow = false;
      double D = 0;
      if (MoneyFromDecimal(S, M, Overflow))
        Fits = true;
      else if (!Overflow && !TextToReal(S, D)) {
        AError = {T.Id == TsqlTypeId::SmallMoney ? 293 : 235,
                  "Cannot convert a char value to " + Name + ". The char value has incorrect syntax."};
        return false;
      } else
        Fits = !Overflow && MoneyFromReal(D, M);
    } else {
      AError = Refusal("CONVERT to " + std::string(T.Name) + " of this value");
      return false;
    }
    if (!Fits || M < T.Min || M > T.Max) {
      AError = Overflow(Name);
      return false;
    }
    // The amount travels as a REAL: one with more digits than a REAL gives back would lose its cents. No REAL
    // holds the range's ends either: the REAL nearest one stands for it (as a parameter or a stored amount
    // does), but an end read from a text only to a conversion to text around this one (style 1).
    std::int64_t Back = 0;
    const bool End = Vt == SQLITE_TEXT && (M == INT64_MAX || M == INT64_MIN);
    if (!MoneyFromReal(MoneyToReal(M), Back) || Back != M || (End && AT.Style != 1)) {
      AError = Refusal("MONEY amount of more digits than a REAL holds");
      return false;
    }
    sqlite3_result_double(Ctx, MoneyToReal(M));
    sqlite3_result_subtype(Ctx, MoneySubtype);
    return true;
  }
  if (T.Family == TsqlFamily::Approximate) {
    double D = 0;
    if (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT) {
      D = sqlite3_value_double(V);
    } else if (Vt == SQLITE_TEXT && !LooksStored(TextOf(V)) && !IsDateKind(ASource.K)) {
      if (!TextToReal(TextOf(V), D)) {
        AError = {8114, "Error converting data type varchar to " + Name + "."};
        return false;
      }
    } else {
      AError = Refusal("CONVERT to " + std::string(T.Name) + " of this value");
      return false;
    }
    sqlite3_result_double(Ctx, D);
    return true;
  }
  if (T.Storage == TsqlStorage::DateText) {
    if (!T.NumberAsDays && AOrigin == DateOrigin::Number && (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT)) {
      AError = {529, std::string("Explicit conversion from data type ") +
                         TsqlTypeName(Vt == SQLITE_INTEGER ? TsqlTypeId::Int : TsqlTypeId::Numeric) + " to " +
                         Name + " is not allowed."};
      return false;
    }
    Stamp S;
    if (!DateOf(V, AOrigin, S, AError, {KindOf(T), AT.Scale}, ASource) || !Storable(S, AError)) return false;
    ResultText(Ctx, StoredForm(S));
    return true;
  }
  if (T.IsCharacter()) {
    const int Length = AT.Length == 0 ? 30 : AT.Length; // CONVERT and CAST give 30 characters by default
    std::string R;
    if (Vt == SQLITE_TEXT) {
      const std::string_view S = TextOf(V);
      const bool Date = IsDateKind(ASource.K) || (ASource.K == Kind::Unknown && LooksStored(S));
      const bool DayOnly = ASource.K == Kind::Date;
      // A value of no known kind is read as a datetime.
      const DateType Of = IsDateKind(ASource.K) ? DateTypeOf(ASource) : DateType{};
      Stamp St;
      const bool Read = Date && ReadDate(S, St) == DateRead::Ok;
      if (Read && (RoundTo(St, Of), InRange(St, Of.K))) {
        if (DayOnly && AT.Style == 108) {
          AError = Refusal("CONVERT of a date to text in style 108");
          return false;
        }
        R = FormatStyle(St, AT.Style, DayOnly);
      } else if (Read) {
        // Before 1753, of a value not known to be a date: as a date it has the style's text, as a text its
        // own.
        AError = Refusal("CONVERT to text of a value before 1753 not known to be a date");
        return false;
      } else {
        R = S;
      }
    } else if (ASource.Scale >= 0 && (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT)) {
      if (!TextToDecimal(ExactText(V), 38, ASource.Scale, R, AError)) return false;
      if (Length > 0 && static_cast<int>(R.size()) > Length) {
        AError = Refusal("CONVERT of a number to a text too short for it");
        return false;
      }
    } else if (ASource.Float && (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT)) {
      R = FloatText(sqlite3_value_double(V));
      if (Length > 0 && static_cast<int>(R.size()) > Length) {
        AError = Refusal("CONVERT of a number to a text too short for it");
        return false;
      }
    } else if (ASource.K == Kind::Money) {
      std::int64_t M = 0;
      if (!MoneyOf(V, M)) {
        AError = Overflow("money");
        return false;
      }
      R = MoneyText(M);
      if (Length > 0 && static_cast<int>(R.size()) > Length) {
        AError = Refusal("CONVERT of a number to a text too short for it");
        return false;
      }
    } else if (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT) {
      if (!NumberText(V, R)) {
        AError = Refusal("CONVERT of a float to text");
        return false;
      }
      if (Length > 0 && static_cast<int>(R.size()) > Length) {
        AError = Refusal("CONVERT of a number to a text too short for it");
        return false;
      }
    } else { // binary: each byte is a character of the code page; only ASCII is the same in UTF-8
      const std::string_view B = BlobOf(V);
      for (unsigned char C : B)
        if (C >= 0x80) {
          AError = Refusal("CONVERT of binary data beyond ASCII to text");
          return false;
        }
      R = B;
    }
    if (Length > 0) {
      std::size_t Cut = 0;
      if (!Utf16Offset(R, static_cast<std::size_t>(Length), Cut)) {
        AError = Refusal("a text cut within a character beyond U+FFFF");
        return false;
      }
      R.resize(Cut);
    }
    if (T.Fixed && Length > 0)
      for (std::size_t N = Utf16Units(R); N < static_cast<std::size_t>(Length); ++N) R += ' ';
    ResultText(Ctx, R);
    return true;
  }
  if (T.Family == TsqlFamily::Binary) {
    std::string B;
    if (Vt == SQLITE_BLOB) {
      B = BlobOf(V);
    } else if (Vt == SQLITE_TEXT) {
      B = TextOf(V);
      for (unsigned char C : B)
        if (C >= 0x80) {
          AError = Refusal("CONVERT of text beyond ASCII to binary");
          return false;
        }
    } else {
      AError = Refusal("CONVERT of a number to binary");
      return false;
    }
    const int Length = AT.Length == 0 ? 30 : AT.Length;
    if (Length > 0 && static_cast<int>(B.size()) > Length) B.resize(static_cast<std::size_t>(Length));
    if (T.Fixed && Length > 0) B.resize(static_cast<std::size_t>(Length), '\0');
    sqlite3_result_blob(Ctx, B.data(), static_cast<int>(B.size()), SQLITE_TRANSIENT);
    return true;
  }
  // A text compared with a number literal is read as the literal's decimal type, and a value stored into a
  // decimal column or variable is rounded to its scale. The result travels as the arithmetic's do.
  const bool Number = Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT;
  if (T.Family == TsqlFamily::Decimal && AT.Precision > 0 &&
      (Number || (Vt == SQLITE_TEXT && !IsDateKind(ASource.K)))) {
    std::string Digits;
    if (!TextToDecimal(Number ? ExactText(V) : std::string(TextOf(V)), AT.Precision, AT.Scale, Digits,
                       AError)) {
      if (Number && AError.Number == 8115)
        AError = Overflow("numeric", Vt == SQLITE_INTEGER ? "int" : "numeric");
      return false;
    }
    __int128 Units = 0;
    ArithValue R;
    if (!UnitsOfText(Digits, AT.Scale, Units) || !SetExact(R, Units, AT.Scale, ExactKind::Decimal, AError)) {
      if (AError.Text.empty()) AError = Refusal("a decimal value of more digits than the layer carries");
      return false;
    }
    ResultArith(Ctx, R);
    return true;
  }
  AError = Refusal("CONVERT to " + std::string(T.Name));
  return false;
}

// ---- the functions ----

bool AnyNull(int Argc, sqlite3_value** Argv) {
  for (int I = 0; I < Argc; ++I)
    if (sqlite3_value_type(Argv[I]) == SQLITE_NULL) return true;
  return false;
}

// A text beside a number is converted to the number's type, as the server's type precedence does.
bool NumberFromText(std::string_view S, bool AAsInteger, sqlite3_int64& AInt, double& AReal, Raised& AError) {
  if (LooksStored(S)) {
    AError = Refusal("arithmetic on a date");
    return false;
  }
  if (AAsInteger) {
    std::int64_t N = 0;
    if (!TextToInt(S, N)) {
      AError = ConversionFailed(S, TsqlTypeName(TsqlTypeId::Int));
      return false;
    }
    AInt = N;
    AReal = static_cast<double>(N);
    return true;
  }
  if (!TextToReal(S, AReal)) {
    AError = {8114, "Error converting data type varchar to float."};
    return false;
  }
  return true;
}

// The two operands of an arithmetic operator as numbers; AInts tells whether both are whole numbers.
bool Operands(const ArithValue& A, const ArithValue& B, std::int64_t (&AInt)[2], double (&AReal)[2],
              bool& AInts, Raised& AError) {
  const auto Numeric = [](int T) { return T == SQLITE_INTEGER || T == SQLITE_FLOAT; };
  if (!(Numeric(A.Type) || Numeric(B.Type)) || A.Type == SQLITE_BLOB || B.Type == SQLITE_BLOB) {
    AError = Refusal("arithmetic on these operands");
    return false;
  }
  AInts = A.Type != SQLITE_FLOAT && B.Type != SQLITE_FLOAT;
  int I = 0;
  for (const ArithValue* V : {&A, &B}) {
    if (V->Type == SQLITE_TEXT) {
      sqlite3_int64 N = 0;
      if (!NumberFromText(V->Bytes(), AInts, N, AReal[I], AError)) return false;
      AInt[I] = N;
    } else {
      AInt[I] = V->Int;
      AReal[I] = V->Real;
    }
    ++I;
  }
  return true;
}

// A float result: one beyond the float range is the server's error 8115, where SQLite would go on with Inf.
bool FloatResult(ArithValue& A, double D, Raised& E) {
  if (!std::isfinite(D)) {
    E = Overflow("float");
    return false;
  }
  A.SetReal(D);
  return true;
}

// One operator of the arithmetic functions: AValue op B into AValue, with the operator's further arguments
// (scales) in AMore. Neither operand is NULL.
using ArithStep = bool (*)(ArithValue& AValue, const ArithValue& B, const int* AMore, Raised& AError);

void CutToUnits(std::string& AText, int ALimit);

bool AddStep(ArithValue& A, const ArithValue& B, const int*, Raised& E) {
  if (A.Type == B.Type && (A.Type == SQLITE_TEXT || A.Type == SQLITE_BLOB)) {
    if (!A.Owned) A.Own.assign(A.View); // joined in place: a long chain of texts stays linear
    A.Owned = true;
    A.Own += B.Bytes();
    return true;
  }
  std::int64_t I[2];
  double D[2];
  bool Ints = false;
  if (!Operands(A, B, I, D, Ints, E)) return false;
  if (!Ints) return FloatResult(A, D[0] + D[1], E);
  std::int64_t R = 0;
  if (__builtin_add_overflow(I[0], I[1], &R)) {
    E = Overflow("bigint");
    return false;
  }
  A.SetWhole(R);
  return true;
}

// a + b of two texts cut at AMore[0] UTF-16 code units (FnTextAdd).
bool TextAddStep(ArithValue& A, const ArithValue& B, const int* AMore, Raised& E) {
  if (!AddStep(A, B, nullptr, E)) return false;
  if (A.Type == SQLITE_TEXT && A.Bytes().size() > static_cast<std::size_t>(AMore[0])) {
    if (!A.Owned) A.Own.assign(A.View);
    A.Owned = true;
    CutToUnits(A.Own, AMore[0]);
  }
  return true;
}

template <bool AModulo> bool DivideStep(ArithValue& A, const ArithValue& B, const int*, Raised& E) {
  std::int64_t I[2];
  double D[2];
  bool Ints = false;
  if (!Operands(A, B, I, D, Ints, E)) return false;
  if (Ints ? I[1] == 0 : D[1] == 0.0) {
    E = {8134, "Divide by zero error encountered."};
    return false;
  }
  if (!Ints) {
    if (AModulo) {
      E = Refusal("% of a float");
      return false;
    }
    return FloatResult(A, D[0] / D[1], E);
  }
  if (I[0] == INT64_MIN && I[1] == -1) {
    E = Overflow("bigint");
    return false;
  }
  A.SetWhole(AModulo ? I[0] % I[1] : I[0] / I[1]);
  return true;
}

// How a + b, a - b, a * b know their operands' types: both int (a whole result beyond the int range is the
// server's error 8115), not known (such a result is refused, as bigint operands would give it), one of a
// wider type (a whole result beyond 64 bits is refused, as a numeric operand would give it), or both bigint
// (such a result is the server's error 8115).
enum class Operand : std::uint8_t { Int, Unknown, Wide, Bigint };
// Whether AResult of operands ALeft and ARight of that kind is the server's: of int operands it keeps to the
// int range.
template <Operand AKind>
bool IntResult(std::int64_t ALeft, std::int64_t ARight, std::int64_t AResult, Raised& E) {
  if (AKind > Operand::Unknown || InInt(AResult) || !InInt(ALeft) || !InInt(ARight)) return true;
  E = AKind == Operand::Int ? Overflow("int")
                            : Refusal("integer arithmetic beyond the int range on operands of unknown type");
  return false;
}
template <char Op, Operand AKind> bool IntStep(ArithValue& A, const ArithValue& B, const int*, Raised& E) {
  if (Op == '+' && A.Type == B.Type && (A.Type == SQLITE_TEXT || A.Type == SQLITE_BLOB))
    return AddStep(A, B, nullptr, E); // joined
  std::int64_t I[2];
  double D[2];
  bool Ints = false;
  if (!Operands(A, B, I, D, Ints, E)) return false;
  if (!Ints) return FloatResult(A, Op == '+' ? D[0] + D[1] : Op == '-' ? D[0] - D[1] : D[0] * D[1], E);
  std::int64_t R = 0;
  if (Op == '+'   ? __builtin_add_overflow(I[0], I[1], &R)
      : Op == '-' ? __builtin_sub_overflow(I[0], I[1], &R)
                  : __builtin_mul_overflow(I[0], I[1], &R)) {
    if (AKind == Operand::Wide)
      E = Refusal("integer arithmetic beyond 64 bits on operands of a wider type");
    else
      E = Overflow("bigint");
    return false;
  }
  if (!IntResult<AKind>(I[0], I[1], R, E)) return false;
  A.SetWhole(R);
  return true;
}

// a / b of operands both int (the quotient of the least int by -1 is beyond the int range, the server's
// error 8115) or not known (such a quotient is refused).
template <Operand AKind> bool IntDivideStep(ArithValue& A, const ArithValue& B, const int*, Raised& E) {
  const bool Whole = A.Type == SQLITE_INTEGER && B.Type == SQLITE_INTEGER;
  const std::int64_t Left = A.Int, Right = B.Int;
  if (!DivideStep<false>(A, B, nullptr, E)) return false;
  return !Whole || IntResult<AKind>(Left, Right, A.Int, E);
}

void IntSum(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (sqlite3_value_type(Argv[0]) != SQLITE_INTEGER) return sqlite3_result_value(Ctx, Argv[0]);
  const std::int64_t R = sqlite3_value_int64(Argv[0]);
  if (R >= INT32_MIN && R <= INT32_MAX) return sqlite3_result_int64(Ctx, R);
  if (sqlite3_value_int(Argv[1]) != 0) return SetError(Ctx, Overflow("int"));
  SetError(Ctx, Refusal("a sum beyond the int range of values of unknown type"));
}

void Number(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int T = sqlite3_value_type(Argv[0]);
  if (T == SQLITE_TEXT || T == SQLITE_BLOB)
    return SetError(Ctx,
                    {8117, std::string("Operand data type ") +
                               TsqlTypeName(T == SQLITE_TEXT ? TsqlTypeId::VarChar : TsqlTypeId::VarBinary) +
                               " is invalid for " + std::string(TextOf(Argv[1])) + " operator."});
  sqlite3_result_value(Ctx, Argv[0]);
}

// -V of a whole number of the server's type ARow (nullptr: not known to the layer). The least smallint, int
// or bigint has no negation in its type: the server's error 8115. Where the type is not known, the least
// smallint or int is refused (the server's error or a number, by a type the layer does not see), as is a
// negation beyond 64 bits of a type other than bigint.
bool NegatedWhole(std::int64_t V, const TsqlTypeInfo* ARow, std::int64_t& R, Raised& E) {
  if (ARow && ARow->Family == TsqlFamily::Integer && V < 0 && V == ARow->Min) {
    E = Overflow(TsqlTypeName(ARow->Id));
    return false;
  }
  if (!ARow && (V == TsqlTypeRow(TsqlTypeId::SmallInt).Min || V == TsqlTypeRow(TsqlTypeId::Int).Min)) {
    E = Refusal("the negation of the least smallint or int value of a type not known");
    return false;
  }
  if (V == INT64_MIN) {
    E = Refusal("a negation beyond 64 bits");
    return false;
  }
  R = -V;
  return true;
}

// The type a negation's operand has (FnNegate's and FnAbs's second argument): NULL where it is not known.
const TsqlTypeInfo* OperandRow(sqlite3_value* AType) {
  return sqlite3_value_type(AType) == SQLITE_NULL ? nullptr : FindTsqlType(TextOf(AType));
}

void Negate(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  switch (sqlite3_value_type(Argv[0])) {
  case SQLITE_NULL:
    return sqlite3_result_null(Ctx);
  case SQLITE_FLOAT:
    return sqlite3_result_double(Ctx, -sqlite3_value_double(Argv[0]));
  case SQLITE_INTEGER: {
    std::int64_t R = 0;
    Raised E;
    if (!NegatedWhole(sqlite3_value_int64(Argv[0]), OperandRow(Argv[1]), R, E)) return SetError(Ctx, E);
    return sqlite3_result_int64(Ctx, R);
  }
  default:
    return SetError(Ctx, Refusal("unary - of a text or binary value"));
  }
}

void Abs(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int T = sqlite3_value_type(Argv[0]);
  if (T == SQLITE_NULL) return sqlite3_result_null(Ctx);
  if (T == SQLITE_BLOB) return SetError(Ctx, Refusal("ABS of a binary value"));
  if (T == SQLITE_TEXT) { // the server reads a text as a float
    sqlite3_int64 N = 0;
    double D = 0;
    Raised E;
    if (!NumberFromText(TextOf(Argv[0]), false, N, D, E)) return SetError(Ctx, E);
    return sqlite3_result_double(Ctx, std::fabs(D));
  }
  if (T == SQLITE_FLOAT) return sqlite3_result_double(Ctx, std::fabs(sqlite3_value_double(Argv[0])));
  std::int64_t R = sqlite3_value_int64(Argv[0]);
  Raised E;
  if (R < 0 && !NegatedWhole(R, OperandRow(Argv[1]), R, E)) return SetError(Ctx, E);
  sqlite3_result_int64(Ctx, R);
}

void CaseMapped(sqlite3_context* Ctx, sqlite3_value* AValue, std::string (*AMap)(std::string_view)) {
  if (sqlite3_value_type(AValue) == SQLITE_NULL) return sqlite3_result_null(Ctx);
  ResultText(Ctx, AMap(TextOf(AValue)));
}
void VarcharLike(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  sqlite3_result_value(Ctx, Argv[0]);
  sqlite3_result_subtype(Ctx, VarcharLikeSubtype);
}

// THROW: the server's numbers and states have their ranges; a message is the text as written, "%%" a "%".
void Throw(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const auto Whole = [](sqlite3_value* V, sqlite3_int64 AMin, sqlite3_int64 AMax) {
    return sqlite3_value_type(V) == SQLITE_INTEGER && sqlite3_value_int64(V) >= AMin &&
           sqlite3_value_int64(V) <= AMax;
  };
  if (!Whole(Argv[0], 50000, INT_MAX) || !Whole(Argv[2], 0, 255) ||
      sqlite3_value_type(Argv[1]) != SQLITE_TEXT)
    return SetError(Ctx, Refusal("THROW with a number, message or state outside the server's ranges"));
  std::string Message;
  const std::string_view Text = TextOf(Argv[1]);
  for (std::size_t I = 0; I < Text.size(); ++I) {
    Message += Text[I];
    if (Text[I] == '%' && I + 1 < Text.size() && Text[I + 1] == '%') ++I;
  }
  SetError(Ctx, {static_cast<int>(sqlite3_value_int64(Argv[0])), Message});
}

void Upper(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  CaseMapped(Ctx, Argv[0], AnsiUpperCase);
}
void Lower(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  CaseMapped(Ctx, Argv[0], AnsiLowerCase);
}

// (level, limit): the level of a row a recursive query makes, unless it is beyond the limit in force.
// FnSingle's state: the rows seen, the first one's value.
struct SingleValue {
  int Rows;
  sqlite3_value* Value;
};

void SingleStep(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  auto* S = static_cast<SingleValue*>(sqlite3_aggregate_context(Ctx, sizeof(SingleValue)));
  if (!S) return sqlite3_result_error_nomem(Ctx);
  if (++S->Rows == 1) {
    S->Value = sqlite3_value_dup(Argv[0]);
    if (!S->Value) sqlite3_result_error_nomem(Ctx);
    return;
  }
  SetError(Ctx,
           {512, "Subquery returned more than 1 value. This is not permitted when the subquery follows =, "
                 "!=, <, <= , >, >= or when the subquery is used as an expression."});
}

void SingleFinal(sqlite3_context* Ctx) {
  auto* S = static_cast<SingleValue*>(sqlite3_aggregate_context(Ctx, 0));
  if (!S || S->Rows == 0) return sqlite3_result_null(Ctx);
  if (S->Rows == 1) sqlite3_result_value(Ctx, S->Value);
  sqlite3_value_free(S->Value);
}

void RecursionLevel(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const std::int64_t Level = sqlite3_value_int64(Argv[0]), Limit = sqlite3_value_int64(Argv[1]);
  if (Level > Limit)
    return SetError(Ctx, {530, "The statement terminated. The maximum recursion " + std::to_string(Limit) +
                                   " has been exhausted before statement completion."});
  sqlite3_result_int64(Ctx, Level);
}

// length() on our connections counts a text in UTF-16 code units, as the server's LEN and the lengths of its
// text columns do (a character beyond U+FFFF counts two); a product database's length checks call it. Of
// other values it is SQLite's own. Outside tools keep SQLite's length(), which counts such a character once.
void Utf16Length(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int T = sqlite3_value_type(Argv[0]);
  if (T == SQLITE_NULL) return sqlite3_result_null(Ctx);
  if (T == SQLITE_BLOB) return sqlite3_result_int(Ctx, sqlite3_value_bytes(Argv[0]));
  sqlite3_result_int64(Ctx, static_cast<sqlite3_int64>(Utf16Units(TextOf(Argv[0]))));
}

// A text stored into a column of a length: a char(n) column's is padded with blanks to n, and one longer than
// the column loses what is past it where that is only blanks (the server's ANSI_PADDING ON) and is its error
// 8152 otherwise. Other values pass as they are.
void StoreText(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int Vt = sqlite3_value_type(Argv[0]);
  if (Vt == SQLITE_NULL || Vt == SQLITE_BLOB) return sqlite3_result_value(Ctx, Argv[0]);
  const auto Length = static_cast<std::size_t>(std::max(sqlite3_value_int(Argv[1]), 0));
  const bool Fixed = sqlite3_value_int(Argv[2]) != 0;
  std::string_view Text = TextOf(Argv[0]);
  const std::size_t Units = Utf16Units(Text);
  if (Units > Length) {
    std::size_t Cut = 0;
    if (!Utf16Offset(Text, Length, Cut) || Text.find_first_not_of(' ', Cut) != std::string_view::npos)
      return SetError(Ctx, {8152, "String or binary data would be truncated."});
    Text = Text.substr(0, Cut);
  } else if (Fixed && Units < Length) {
    std::string Padded(Text);
    Padded.append(Length - Units, ' ');
    return ResultText(Ctx, Padded);
  } else if (Vt == SQLITE_TEXT) {
    return sqlite3_result_value(Ctx, Argv[0]);
  }
  ResultText(Ctx, Text);
}

// (a, b, scale of a, scale of b, scale of the quotient): the server's quotient of decimals, cut to its scale.
// Where rounding to the scale would give another value, it is refused. A quotient of StoredScale (an AVG
// of decimals of no known scale) has the scale of AVG's rule, max(6, scale of a).
bool DecimalDivideStep(ArithValue& AValue, const ArithValue& AB, const int* AMore, Raised& E) {
  int S1 = AMore[0], S2 = AMore[1];
  __int128 A = 0, B = 0;
  const auto Fail = [&](Raised AError) {
    E = std::move(AError);
    return false;
  };
  if (!ExactUnits(AValue, S1, A) || !ExactUnits(AB, S2, B))
    return Fail(Refusal("/ of decimal values of another scale or type"));
  const int Scale = AMore[2] == StoredScale ? std::max(6, S1) : AMore[2];
  if (B == 0) return Fail({8134, "Divide by zero error encountered."});
  // a / b = A * 10^S2 / (B * 10^S1), in units of 10^-(Scale + 1): one digit beyond the scale.
  const int Shift = S2 + Scale + 1 - S1;
  for (int I = 0; I < std::abs(Shift); ++I)
    if (__builtin_mul_overflow(Shift > 0 ? A : B, 10, Shift > 0 ? &A : &B))
      return Fail(Refusal("a decimal quotient of more digits than the layer carries"));
  const __int128 Longer = A / B;
  if ((Longer % 10 >= 5 || Longer % 10 <= -5))
    return Fail(Refusal("a decimal quotient that rounding to its scale would change"));
  return SetExact(AValue, Longer / 10, Scale, ExactKind::Decimal, E);
}

// (a, b, scale of a, scale of b, scale of the result, its type) the server's exact a + b, a - b or a * b of
// decimals and money: of 0.1 + 0.2 it is 0.3, where REALs would give 0.30000000000000004. The result is
// rounded half away from zero to its type's scale and has its type's range (ExactKind); of StoredScale it is
// the exact result, which 38 decimals must hold.
template <char Op> bool DecimalStep(ArithValue& AValue, const ArithValue& AB, const int* AMore, Raised& E) {
  int S1 = AMore[0], S2 = AMore[1];
  __int128 A = 0, B = 0, R = 0;
  if ((AMore[2] < 0 && AMore[2] != StoredScale) || AMore[2] > MaxExactScale || !ExactUnits(AValue, S1, A) ||
      !ExactUnits(AB, S2, B)) {
    E = Refusal("decimal arithmetic on values of another scale or type, or beyond 38 digits");
    return false;
  }
  // Each is below 10^38 units: a sum fits 128 bits, a product may not.
  int Scale = S1 + S2;
  bool Wrapped = false;
  if constexpr (Op == '*') {
    Wrapped = __builtin_mul_overflow(A, B, &R);
  } else {
    Scale = std::max(S1, S2);
    Wrapped = __builtin_mul_overflow(A, Pow10Whole(Scale - S1), &A) ||
              __builtin_mul_overflow(B, Pow10Whole(Scale - S2), &B);
    R = Op == '+' ? A + B : A - B;
  }
  if (AMore[2] == StoredScale)
    for (; Scale > MaxExactScale && R % 10 == 0; --Scale) R /= 10;
  if (Wrapped || Scale > MaxExactScale) {
    E = Overflow("numeric");
    return false;
  }
  if (AMore[3] < 0 || AMore[3] > 2) {
    E = Refusal("decimal arithmetic of another type");
    return false;
  }
  const int To = AMore[2] == StoredScale ? Scale : AMore[2];
  return SetExact(AValue, Rescaled(R, Scale, To), To, static_cast<ExactKind>(AMore[3]), E);
}

// SUM of decimal or money values of one scale (FnExactSum's names: the scale, and money's range), exact; the
// quotient of AVG divides it. Of StoredScale, the sum has the largest scale of the values so far.
// SQLite aligns an aggregate's state to 8 bytes: the sum is kept in bytes and copied in and out.
struct ExactSumState {
  unsigned char Sum[sizeof(__int128)];
  bool Any, Failed;
  signed char Scale; // the sum's
  __int128 Total() const {
    __int128 R;
    std::memcpy(&R, Sum, sizeof R);
    return R;
  }
};

int ExactSumScale(sqlite3_context* Ctx) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(Ctx)) >> 1);
}
bool ExactSumMoney(sqlite3_context* Ctx) {
  return (reinterpret_cast<std::intptr_t>(sqlite3_user_data(Ctx)) & 1) != 0;
}

void ExactSumStep(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  auto* S = static_cast<ExactSumState*>(sqlite3_aggregate_context(Ctx, sizeof(ExactSumState)));
  if (!S) return sqlite3_result_error_nomem(Ctx);
  if (S->Failed || sqlite3_value_type(Argv[0]) == SQLITE_NULL) return;
  __int128 N = 0, Total = S->Total();
  int Scale = ExactSumScale(Ctx);
  Raised E;
  if (!ExactUnits(ArithValueOf(Argv[0]), Scale, N))
    E = Refusal("SUM of decimal values of another scale or type, or beyond 38 digits");
  else if ((S->Scale < Scale && __builtin_mul_overflow(Total, Pow10Whole(Scale - S->Scale), &Total)) ||
           (Scale < S->Scale && __builtin_mul_overflow(N, Pow10Whole(S->Scale - Scale), &N)) ||
           __builtin_add_overflow(Total, N, &Total) || Total >= DecimalLimit || Total <= -DecimalLimit)
    E = Overflow("numeric");
  else {
    std::memcpy(S->Sum, &Total, sizeof Total);
    S->Scale = static_cast<signed char>(std::max<int>(Scale, S->Scale));
    S->Any = true;
    return;
  }
  S->Failed = true;
  SetError(Ctx, E);
}

void ExactSumFinal(sqlite3_context* Ctx) {
  auto* S = static_cast<ExactSumState*>(sqlite3_aggregate_context(Ctx, 0));
  if (!S || !S->Any || S->Failed) return sqlite3_result_null(Ctx);
  ArithValue R;
  Raised E;
  if (!SetExact(R, S->Total(), S->Scale, ExactSumMoney(Ctx) ? ExactKind::Money : ExactKind::Decimal, E))
    return SetError(Ctx, E);
  ResultArith(Ctx, R);
}

// The operators as SQLite functions of two operands and their further arguments; FnArith runs the same
// operators by name.
template <ArithStep AStep, int AMore> void ArithFunction(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  ArithValue A = ArithValueOf(Argv[0]);
  const ArithValue B = ArithValueOf(Argv[1]);
  if (A.Type == SQLITE_NULL || B.Type == SQLITE_NULL) return sqlite3_result_null(Ctx);
  int More[4] = {};
  for (int I = 0; I < AMore; ++I) More[I] = sqlite3_value_int(Argv[2 + I]);
  Raised E;
  if (!AStep(A, B, More, E)) return SetError(Ctx, E);
  ResultArith(Ctx, A);
}

struct ArithOperator {
  const char* Name;
  ArithStep Step;
  int More; // further arguments after the two operands
  void (*Function)(sqlite3_context*, int, sqlite3_value**);
};
template <ArithStep AStep, int AMore> constexpr ArithOperator Operator(const char* AName) {
  return {AName, AStep, AMore, ArithFunction<AStep, AMore>};
}
constexpr ArithOperator ArithOperators[] = {Operator<AddStep, 0>(FnAdd),
                                            Operator<TextAddStep, 1>(FnTextAdd),
                                            Operator<DivideStep<false>, 0>(FnDivide),
                                            Operator<DivideStep<true>, 0>(FnModulo),
                                            Operator<IntDivideStep<Operand::Int>, 0>(FnIntDivide),
                                            Operator<IntDivideStep<Operand::Unknown>, 0>(FnAnyDivide),
                                            Operator<DecimalDivideStep, 3>(FnDecimalDivide),
                                            Operator<DecimalStep<'+'>, 4>(FnDecimalAdd),
                                            Operator<DecimalStep<'-'>, 4>(FnDecimalSubtract),
                                            Operator<DecimalStep<'*'>, 4>(FnDecimalMultiply),
                                            Operator<IntStep<'+', Operand::Int>, 0>(FnIntAdd),
                                            Operator<IntStep<'-', Operand::Int>, 0>(FnIntSubtract),
                                            Operator<IntStep<'*', Operand::Int>, 0>(FnIntMultiply),
                                            Operator<IntStep<'+', Operand::Unknown>, 0>(FnAnyAdd),
                                            Operator<IntStep<'-', Operand::Unknown>, 0>(FnAnySubtract),
                                            Operator<IntStep<'*', Operand::Unknown>, 0>(FnAnyMultiply),
                                            Operator<IntStep<'+', Operand::Wide>, 0>(FnWideAdd),
                                            Operator<IntStep<'-', Operand::Wide>, 0>(FnWideSubtract),
                                            Operator<IntStep<'*', Operand::Wide>, 0>(FnWideMultiply),
                                            Operator<IntStep<'+', Operand::Bigint>, 0>(FnBigintAdd),
                                            Operator<IntStep<'-', Operand::Bigint>, 0>(FnBigintSubtract),
                                            Operator<IntStep<'*', Operand::Bigint>, 0>(FnBigintMultiply)};

// FnArith's program, read once for each statement that runs it (SQLite keeps it with the constant argument).
struct ArithProgram {
  struct Step {
    const ArithOperator* Op = nullptr; // nullptr: the next operand
    int More[4] = {};
  };
  std::vector<Step> Steps;
  int Depth = 0; // of the stack it needs
  bool Valid = false;
};

ArithProgram ReadArithProgram(std::string_view AText, int AOperands) {
  ArithProgram P;
  int Stack = 0, Operands = 0;
  while (!AText.empty()) {
    const std::size_t End = std::min(AText.find(' '), AText.size());
    std::string_view Word = AText.substr(0, End);
    AText.remove_prefix(std::min(End + 1, AText.size()));
    ArithProgram::Step S;
    if (Word == ".") {
      ++Operands;
      P.Depth = std::max(P.Depth, ++Stack);
      P.Steps.push_back(S);
      continue;
    }
    const std::string_view Name = Word.substr(0, Word.find(':'));
    for (const ArithOperator& Op : ArithOperators)
      if (Name == Op.Name) S.Op = &Op;
    if (!S.Op || Stack < 2) return P;
    Word.remove_prefix(Name.size());
    for (int I = 0; I < S.Op->More; ++I) {
      if (Word.empty() || Word[0] != ':') return P;
      const auto R = std::from_chars(Word.data() + 1, Word.data() + Word.size(), S.More[I]);
      if (R.ec != std::errc()) return P;
      Word.remove_prefix(static_cast<std::size_t>(R.ptr - Word.data()));
    }
    if (!Word.empty()) return P;
    --Stack;
    P.Steps.push_back(S);
  }
  P.Valid = Stack == 1 && Operands == AOperands;
  return P;
}

// (operands..., program) an expression of the operators above written flat, so that the depth of SQLite's
// parse does not grow with the expression.
void Arith(sqlite3_context* Ctx, int Argc, sqlite3_value** Argv) {
  if (Argc < 2) return SetError(Ctx, Refusal("a flat expression without operands"));
  std::unique_ptr<ArithProgram> Read;
  const auto* P = static_cast<const ArithProgram*>(sqlite3_get_auxdata(Ctx, Argc - 1));
  if (!P) {
    Read = std::make_unique<ArithProgram>(ReadArithProgram(TextOf(Argv[Argc - 1]), Argc - 1));
    P = Read.get();
  }
  if (!P->Valid) return SetError(Ctx, Refusal("a flat expression of another form"));
  std::vector<ArithValue> Stack;
  Stack.reserve(static_cast<std::size_t>(P->Depth));
  int Next = 0;
  Raised E;
  for (const ArithProgram::Step& S : P->Steps) {
    if (!S.Op) {
      Stack.push_back(ArithValueOf(Argv[Next++]));
      continue;
    }
    ArithValue& A = Stack[Stack.size() - 2];
    const ArithValue& B = Stack.back();
    if (A.Type == SQLITE_NULL || B.Type == SQLITE_NULL)
      A = ArithValue{};
    else if (!S.Op->Step(A, B, S.More, E))
      return SetError(Ctx, E);
    Stack.pop_back();
  }
  ResultArith(Ctx, Stack.back());
  if (Read)
    sqlite3_set_auxdata(Ctx, Argc - 1, Read.release(),
                        [](void* AProgram) { delete static_cast<ArithProgram*>(AProgram); });
}

Target TargetFor(const TypeInfo& AType) {
  const auto To = [](TsqlTypeId AId, int ALength = 0) { return Target{&TsqlTypeRow(AId), ALength}; };
  switch (AType.K) {
  case Kind::Int:
    return To(TsqlTypeId::BigInt);
  case Kind::Bit:
    return To(TsqlTypeId::Bit);
  case Kind::Real:
    return To(TsqlTypeId::Float);
  case Kind::Money:
    return To(TsqlTypeId::Money);
  case Kind::DateTime:
    return To(TsqlTypeId::DateTime);
  case Kind::SmallDateTime:
    return To(TsqlTypeId::SmallDateTime);
  case Kind::Date:
    return To(TsqlTypeId::Date);
  case Kind::DateTime2:
    return Target{&TsqlTypeRow(TsqlTypeId::DateTime2), 0, 0, 0, AType.Length};
  case Kind::Text:
    return To(TsqlTypeId::VarChar, AType.Length == 0 ? -1 : AType.Length);
  default:
    return {};
  }
}

// ISNULL(a, b) has a's type (and length): b is converted to it.
void IsNull(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (sqlite3_value_type(Argv[0]) != SQLITE_NULL) return sqlite3_result_value(Ctx, Argv[0]);
  const TypeInfo T = ColumnType(Ctx, Argv[2]);
  Target To = TargetFor(T);
  if (!To.Type) return sqlite3_result_value(Ctx, Argv[1]);
  // A whole number takes the range of its own type (ISNULL(@tinyint, 999) is the server's error 220).
  if (T.K == Kind::Int)
    if (const TsqlType Whole = ParseTsqlType(SchemaOf(Ctx).DeclaredType(TextOf(Argv[2])));
        Whole.IsFamily(TsqlFamily::Integer))
      To.Type = Whole.Info;
  // A decimal of a declared scale rounds the second value to it (ISNULL(D, 1.005) of a decimal(9,2) is 1.01),
  // where its digits fit a REAL.
  if (T.K == Kind::Real)
    if (const TsqlType Dec = ParseTsqlType(SchemaOf(Ctx).DeclaredType(TextOf(Argv[2])));
        Dec.IsFamily(TsqlFamily::Decimal) && Dec.Precision > 0 && Dec.Precision <= 15)
      To = Target{Dec.Info, 0, 0, Dec.Precision, std::max(Dec.Scale, 0)};
  // A char(n) pads the second value to n.
  if (T.K == Kind::Text)
    if (const TsqlType Char = ParseTsqlType(SchemaOf(Ctx).DeclaredType(TextOf(Argv[2])));
        (Char.Is(TsqlTypeId::Char) || Char.Is(TsqlTypeId::NChar)) && Char.Length > 0)
      To = Target{Char.Info, Char.Length};
  Raised E;
  if (!Convert(Ctx, Argv[1], To, TypeInfo{}, DateOrigin::Unknown, E)) SetError(Ctx, E);
}

// A text literal stored into or compared with a column: a date column reads it as a date.
void ColumnValue(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int Vt = sqlite3_value_type(Argv[1]);
  if (Vt != SQLITE_TEXT && Vt != SQLITE_INTEGER && Vt != SQLITE_FLOAT)
    return sqlite3_result_value(Ctx, Argv[1]);
  const TypeInfo T = ColumnType(Ctx, Argv[0]);
  if (!IsDateKind(T.K)) return sqlite3_result_value(Ctx, Argv[1]);
  if (Vt == SQLITE_TEXT) {
    // A text in the stored form that the column keeps exactly is passed on, not read and written again.
    const std::string_view Text = TextOf(Argv[1]);
    Stamp St;
    if (LooksStored(Text) && ReadDate(Text, St) == DateRead::Ok) {
      Stamp Kept = St;
      RoundTo(Kept, DateTypeOf(T));
      if (InRange(Kept, T.K) && Kept.Day == St.Day && Kept.Ms == St.Ms)
        return sqlite3_result_value(Ctx, Argv[1]);
    }
  }
  Stamp S;
  Raised E;
  if (!DateOf(Argv[1], DateOrigin::Number, S, E, DateTypeOf(T)) || !Storable(S, E))
    return SetError(Ctx, E); // a literal
  ResultText(Ctx, StoredForm(S));
}

void ConvertFn(sqlite3_context* Ctx, int Argc, sqlite3_value** Argv) {
  const std::string_view Name = TextOf(Argv[1]);
  // A whole number into a whole type that holds it is itself: a variable stored into a narrower column runs
  // this on every row, which the general conversion below makes several times as dear.
  if (sqlite3_value_type(Argv[0]) == SQLITE_INTEGER)
    if (const TsqlTypeInfo* Whole = FindTsqlType(Name); Whole && Whole->Family == TsqlFamily::Integer)
      if (const std::int64_t N = sqlite3_value_int64(Argv[0]); N >= Whole->Min && N <= Whole->Max)
        return sqlite3_result_int64(Ctx, N);
  Target T;
  if (!Name.empty() && Name.back() == ')') { // "NUMERIC(10, 2)"
    const TsqlType Sized = ParseTsqlType(Name);
    T.Type = Sized.Info;
    T.Precision = Sized.Precision;
    T.Scale = Sized.Scale;
  } else {
    T.Type = FindTsqlType(Name);
    if (T.Type && T.Type->Sizing == TsqlSizing::Fraction) T.Scale = T.Type->DefaultSize; // datetime2: 7
  }
  T.Length = sqlite3_value_int(Argv[2]);
  T.Style = sqlite3_value_int(Argv[3]);
  TypeInfo Source = ColumnType(Ctx, Argv[4]);
  if (sqlite3_value_subtype(Argv[0]) == MoneySubtype) Source.K = Kind::Money;
  if (Argc > 5) Source.Scale = sqlite3_value_int(Argv[5]);
  Raised E;
  if (!Convert(Ctx, Argv[0], T, Source, OriginOf(Ctx, Argv[4]), E)) SetError(Ctx, E);
}

// The characters (bytes of a binary) from a start counted from 1, also before the first, for a length.
void Substring(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  const int Vt = sqlite3_value_type(Argv[0]);
  if (Vt == SQLITE_INTEGER || Vt == SQLITE_FLOAT)
    return SetError(Ctx, {8116, std::string("Argument data type ") +
                                    TsqlTypeName(Vt == SQLITE_INTEGER ? TsqlTypeId::Int : TsqlTypeId::Float) +
                                    " is invalid for argument 1 of substring function."});
  for (int I = 1; I < 3; ++I) {
    const int Nt = sqlite3_value_type(Argv[I]);
    if (Nt != SQLITE_NULL && Nt != SQLITE_INTEGER)
      return SetError(Ctx, Refusal("SUBSTRING with a start or length that is not a whole number"));
  }
  if (AnyNull(3, Argv)) return sqlite3_result_null(Ctx);
  const std::int64_t Start = sqlite3_value_int64(Argv[1]), Length = sqlite3_value_int64(Argv[2]);
  if (Length < 0) return SetError(Ctx, {537, "Invalid length parameter passed to the substring function."});
  const std::int64_t From = std::max<std::int64_t>(Start, 1);
  const std::int64_t To = Start > INT64_MAX - Length ? INT64_MAX : Start + Length;
  const std::size_t Skip = static_cast<std::size_t>(From - 1);
  const std::size_t Take = To > From ? static_cast<std::size_t>(To - From) : 0;
  if (Vt == SQLITE_BLOB) {
    const std::string_view B = BlobOf(Argv[0]);
    const std::string_view R = Skip < B.size() ? B.substr(Skip, Take) : std::string_view();
    return sqlite3_result_blob(Ctx, R.data(), static_cast<int>(R.size()), SQLITE_TRANSIENT);
  }
  const std::string_view S = TextOf(Argv[0]);
  std::size_t Begin = 0, End = 0;
  if (!Utf16Offset(S, Skip, Begin) || !Utf16Offset(S.substr(Begin), Take, End))
    return SetError(Ctx, Refusal("SUBSTRING within a character beyond U+FFFF"));
  ResultText(Ctx, S.substr(Begin, End));
}

std::u32string Folded(std::string_view S) {
  std::u32string R;
  R.reserve(S.size());
  std::size_t P = 0;
  while (P < S.size()) R += ServerFoldedAt(S, P);
  return R;
}

// The byte offset of code point AIndex of AText.
std::size_t CodePointOffset(std::string_view AText, std::size_t AIndex) {
  std::size_t I = 0;
  for (; I < AText.size(); ++I)
    if ((static_cast<unsigned char>(AText[I]) & 0xC0) != 0x80 && AIndex-- == 0) break;
  return I;
}

// The start and the position count UTF-16 code units, as LEN and SUBSTRING do. A start within a character
// beyond U+FFFF looks from the character after it: what is sought cannot begin with the half of one.
void CharIndex(sqlite3_context* Ctx, int Argc, sqlite3_value** Argv) {
  if (AnyNull(Argc, Argv)) return sqlite3_result_null(Ctx);
  const std::string_view Text = TextOf(Argv[1]);
  const std::u32string Find = Folded(TextOf(Argv[0])), In = Folded(Text);
  std::int64_t Start = Argc > 2 ? sqlite3_value_int64(Argv[2]) : 1;
  if (Start < 1) Start = 1;
  const auto Skip = static_cast<std::uint64_t>(Start - 1);
  if (Find.empty() || Skip >= Utf16Units(Text)) return sqlite3_result_int(Ctx, 0);
  std::size_t From = 0;
  if (!Utf16Offset(Text, Skip, From)) Utf16Offset(Text, Skip + 1, From);
  std::size_t First = 0; // the code points before From
  for (std::size_t I = 0; I < From; ++I) First += (static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80;
  const std::size_t At = In.find(Find, First);
  if (At == std::u32string::npos) return sqlite3_result_int(Ctx, 0);
  sqlite3_result_int64(Ctx,
                       static_cast<std::int64_t>(Utf16Units(Text.substr(0, CodePointOffset(Text, At)))) + 1);
}

// AText cut at ALimit UTF-16 code units (none for 0), as the server cuts a text of no max type past its
// type's largest length; a character that would be cut in two is left out.
void CutToUnits(std::string& AText, int ALimit) {
  if (ALimit <= 0 || AText.size() <= static_cast<std::size_t>(ALimit)) return;
  std::size_t Units = 0;
  for (std::size_t I = 0; I < AText.size(); ++I) {
    const auto C = static_cast<unsigned char>(AText[I]);
    if ((C & 0xC0) == 0x80) continue;
    Units += C >= 0xF0 ? 2 : 1;
    if (Units > static_cast<std::size_t>(ALimit)) {
      AText.resize(I);
      return;
    }
  }
}

void Replace(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (AnyNull(3, Argv)) return sqlite3_result_null(Ctx);
  const std::u32string Text = utf8::ToCodePoints(TextOf(Argv[0]));
  const std::u32string In = Folded(TextOf(Argv[0])), Find = Folded(TextOf(Argv[1]));
  if (Find.empty()) return ResultText(Ctx, TextOf(Argv[0]));
  const std::string_view With = TextOf(Argv[2]);
  std::string R;
  std::size_t P = 0;
  for (std::size_t At; (At = In.find(Find, P)) != std::u32string::npos; P = At + Find.size()) {
    R += utf8::FromCodePoints(std::u32string_view(Text).substr(P, At - P));
    R += With;
  }
  R += utf8::FromCodePoints(std::u32string_view(Text).substr(P));
  CutToUnits(R, sqlite3_value_int(Argv[3]));
  ResultText(Ctx, R);
}

std::int64_t FloorDiv(std::int64_t A, std::int64_t B) {
  return A / B - ((A % B != 0) && ((A < 0) != (B < 0)));
}

// The operand of DATEPART or DATEDIFF, of the origin the dialect names: a date column's or expression's value
// as its type, a text as a datetime2 (the server casts a text there so), a number as a datetime.
bool OperandDate(sqlite3_context* Ctx, sqlite3_value* V, sqlite3_value* AOrigin, Stamp& AOut,
                 Raised& AError) {
  const TypeInfo Source = ColumnType(Ctx, AOrigin);
  const DateType As = IsDateKind(Source.K)                   ? DateTypeOf(Source)
                      : sqlite3_value_type(V) == SQLITE_TEXT ? DateType{Kind::DateTime2, 7}
                                                             : DateType{};
  return DateOf(V, OriginOf(Ctx, AOrigin), AOut, AError, As, Source);
}

void DatePart(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (sqlite3_value_type(Argv[1]) == SQLITE_NULL) return sqlite3_result_null(Ctx);
  Stamp S;
  Raised E;
  if (!OperandDate(Ctx, Argv[1], Argv[2], S, E)) return SetError(Ctx, E);
  const std::string_view Part = TextOf(Argv[0]);
  int Y = 0, M = 0, D = 0;
  Decode(S, Y, M, D);
  std::int64_t R = 0;
  if (Part == "year")
    R = Y;
  else if (Part == "quarter")
    R = (M - 1) / 3 + 1;
  else if (Part == "month")
    R = M;
  else if (Part == "day")
    R = D;
  else if (Part == "dayofyear")
    R = S.Day - static_cast<std::int64_t>(EncodeDate(Y, 1, 1)) + 1;
  else if (Part == "hour")
    R = S.Ms / 3600000;
  else if (Part == "minute")
    R = S.Ms / 60000 % 60;
  else if (Part == "second")
    R = S.Ms / 1000 % 60;
  else if (Part == "millisecond")
    R = S.Ms % 1000;
  else
    return SetError(Ctx, Refusal("DATEPART(" + std::string(Part) + ")"));
  sqlite3_result_int64(Ctx, R);
}

void DateAdd(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (AnyNull(3, Argv)) return sqlite3_result_null(Ctx);
  // The result has the operand's type (a datetime for a text or a number), and keeps to its range.
  const std::string_view Type = TextOf(Argv[4]);
  const TypeInfo Source = ColumnType(Ctx, Argv[3]);
  const TsqlTypeInfo* Row = FindTsqlType(Type);
  DateType As;
  if (Row && IsDateKind(KindOf(*Row))) As.K = KindOf(*Row);
  if (As.K == Kind::DateTime2 && Source.K == Kind::DateTime2) As.Scale = Source.Length;
  Stamp S;
  Raised E;
  if (!DateOf(Argv[2], OriginOf(Ctx, Argv[3]), S, E, As, Source)) return SetError(Ctx, E);
  if (sqlite3_value_type(Argv[1]) != SQLITE_INTEGER && sqlite3_value_type(Argv[1]) != SQLITE_FLOAT)
    return SetError(Ctx, Refusal("DATEADD with a number that is not a number"));
  // The server converts the number to an int, truncated: one beyond the int range is its error 8115.
  const double Number = std::trunc(sqlite3_value_double(Argv[1]));
  if (sqlite3_value_type(Argv[1]) == SQLITE_INTEGER ? !InInt(sqlite3_value_int64(Argv[1]))
                                                    : !(Number >= INT32_MIN && Number <= INT32_MAX))
    return SetError(Ctx, Overflow("int"));
  const std::int64_t N = static_cast<std::int64_t>(Number);
  const std::string_view Part = TextOf(Argv[0]);
  const Raised Overflow{517, "Adding a value to a '" + DateTypeName(As.K) + "' column caused an overflow."};
  if (Part == "year" || Part == "quarter" || Part == "month") {
    int Y = 0, M = 0, D = 0;
    Decode(S, Y, M, D);
    const std::int64_t Months = Part == "year" ? N * 12 : Part == "quarter" ? N * 3 : N;
    const std::int64_t Index = static_cast<std::int64_t>(Y) * 12 + (M - 1) + Months;
    const std::int64_t NewY = FloorDiv(Index, 12);
    const int NewM = static_cast<int>(Index - NewY * 12) + 1;
    if (NewY < 1 || NewY > 9999) return SetError(Ctx, Overflow);
    const int NewD = std::min(D, DaysInAMonth(static_cast<int>(NewY), NewM));
    S.Day = static_cast<std::int64_t>(EncodeDate(static_cast<int>(NewY), NewM, NewD));
  } else {
    std::int64_t Unit = 0;
    if (Part == "day" || Part == "dayofyear" || Part == "weekday")
      Unit = 86400000;
    else if (Part == "week")
      Unit = 7 * 86400000;
    else if (Part == "hour")
      Unit = 3600000;
    else if (Part == "minute")
      Unit = 60000;
    else if (Part == "second")
      Unit = 1000;
    else if (Part == "millisecond")
      Unit = 1;
    else
      return SetError(Ctx, Refusal("DATEADD(" + std::string(Part) + ")"));
    if (As.K == Kind::Date && Unit < 86400000)
      return SetError(Ctx, {9810, "The datepart " + std::string(Part) +
                                      " is not supported by date function dateadd for data type date."});
    // Far beyond every type's days, where the milliseconds would overflow.
    if (N > 4000000 * 86400000LL / Unit || N < -4000000 * 86400000LL / Unit) return SetError(Ctx, Overflow);
    const std::int64_t Total = S.Day * 86400000 + S.Ms + N * Unit;
    S.Day = FloorDiv(Total, 86400000);
    S.Ms = static_cast<int>(Total - S.Day * 86400000);
  }
  RoundTo(S, As);
  if (!InRange(S, As.K)) return SetError(Ctx, Overflow);
  if (!Storable(S, E)) return SetError(Ctx, E);
  ResultText(Ctx, StoredForm(S));
}

// DATEDIFF counts the boundaries of the part crossed between the two dates.
void DateDiff(sqlite3_context* Ctx, int, sqlite3_value** Argv) {
  if (AnyNull(3, Argv)) return sqlite3_result_null(Ctx);
  Stamp A, B;
  Raised E;
  if (!OperandDate(Ctx, Argv[1], Argv[3], A, E) || !OperandDate(Ctx, Argv[2], Argv[4], B, E))
    return SetError(Ctx, E);
  const std::string_view Part = TextOf(Argv[0]);
  int Ya = 0, Ma = 0, Da = 0, Yb = 0, Mb = 0, Db = 0;
  Decode(A, Ya, Ma, Da);
  Decode(B, Yb, Mb, Db);
  const std::int64_t MsA = A.Day * 86400000 + A.Ms, MsB = B.Day * 86400000 + B.Ms;
  std::int64_t R = 0;
  if (Part == "year")
    R = Yb - Ya;
  else if (Part == "quarter")
    R = (Yb * 4 + (Mb - 1) / 3) - (Ya * 4 + (Ma - 1) / 3);
  else if (Part == "month")
    R = (Yb * 12 + Mb) - (Ya * 12 + Ma);
  else if (Part == "day" || Part == "dayofyear")
    R = B.Day - A.Day;
  else if (Part == "week")
    R = FloorDiv(B.Day - 1, 7) - FloorDiv(A.Day - 1, 7); // weeks start on Sunday
  else if (Part == "hour")
    R = FloorDiv(MsB, 3600000) - FloorDiv(MsA, 3600000);
  else if (Part == "minute")
    R = FloorDiv(MsB, 60000) - FloorDiv(MsA, 60000);
  else if (Part == "second")
    R = FloorDiv(MsB, 1000) - FloorDiv(MsA, 1000);
  else if (Part == "millisecond")
    R = MsB - MsA;
  else
    return SetError(Ctx, Refusal("DATEDIFF(" + std::string(Part) + ")"));
  if (R < INT32_MIN || R > INT32_MAX)
    return SetError(Ctx, {535, "The datediff function resulted in an overflow."});
  sqlite3_result_int64(Ctx, R);
}

std::string_view FirstWord(std::string_view S) {
  std::size_t B = 0;
  while (B < S.size() && !((S[B] >= 'A' && S[B] <= 'Z') || (S[B] >= 'a' && S[B] <= 'z'))) ++B;
  std::size_t E = B;
  while (E < S.size() && ((S[E] >= 'A' && S[E] <= 'Z') || (S[E] >= 'a' && S[E] <= 'z'))) ++E;
  return S.substr(B, E - B);
}

// "UNIQUE constraint failed: T.a, T.b" gives T and {a, b}.
void ConstraintColumns(std::string_view AMessage, std::string& ATable, std::vector<std::string>& AColumns) {
  const std::size_t Colon = AMessage.find(": ");
  if (Colon == std::string_view::npos) return;
  std::string_view Rest = AMessage.substr(Colon + 2);
  while (!Rest.empty()) {
    const std::size_t Comma = Rest.find(", ");
    const std::string_view Item = Rest.substr(0, Comma);
    const std::size_t Dot = Item.find('.');
    if (Dot != std::string_view::npos) {
      ATable = Item.substr(0, Dot);
      AColumns.emplace_back(Item.substr(Dot + 1));
    }
    if (Comma == std::string_view::npos) break;
    Rest.remove_prefix(Comma + 2);
  }
}

// The name of an index made by CREATE UNIQUE INDEX on exactly these columns, or empty (a key constraint).
std::string UniqueIndexOn(sqlite3* ADb, const std::string& ATable, const std::vector<std::string>& AColumns) {
  std::string Found;
  sqlite3_stmt* St = nullptr;
  if (sqlite3_prepare_v2(
          ADb,
          "SELECT m.name, group_concat(i.name, ',') FROM sqlite_schema m, pragma_index_info(m.name) i "
          "WHERE m.type = 'index' AND m.sql IS NOT NULL AND m.tbl_name = ?1 GROUP BY m.name",
          -1, &St, nullptr) != SQLITE_OK)
    return Found;
  std::string Wanted;
  for (const std::string& C : AColumns) Wanted += (Wanted.empty() ? "" : ",") + LowerAscii(C);
  sqlite3_bind_text(St, 1, ATable.data(), static_cast<int>(ATable.size()), SQLITE_STATIC);
  while (Found.empty() && sqlite3_step(St) == SQLITE_ROW)
    if (LowerAscii(TextOf(sqlite3_column_value(St, 1))) == Wanted)
      Found = TextOf(sqlite3_column_value(St, 0));
  sqlite3_finalize(St);
  return Found;
}

} // namespace

bool MoneyFromInteger(std::int64_t AValue, std::int64_t& AScaled) {
  return !__builtin_mul_overflow(AValue, std::int64_t{10000}, &AScaled);
}

bool MoneyFromDecimal(std::string_view AText, std::int64_t& AScaled, bool& AOverflow) {
  AOverflow = false;
  std::size_t I = 0;
  const bool Negative = !AText.empty() && AText[0] == '-';
  if (!AText.empty() && (AText[0] == '-' || AText[0] == '+')) I = 1;
  std::uint64_t Whole = 0, Fraction = 0;
  int FractionDigits = 0;
  bool Point = false, AnyDigit = false, RoundUp = false;
  for (; I < AText.size(); ++I) {
    const char C = AText[I];
    if (C == '.' && !Point) {
      Point = true;
      continue;
    }
    if (C < '0' || C > '9') return false;
    AnyDigit = true;
    const unsigned Digit = static_cast<unsigned>(C - '0');
    if (!Point) {
      if (!AOverflow) Whole = Whole * 10 + Digit; // past the range the digits are still checked for the form
      AOverflow = AOverflow || Whole > static_cast<std::uint64_t>(INT64_MAX / 10000);
    } else if (FractionDigits < 4) {
      Fraction = Fraction * 10 + Digit;
      ++FractionDigits;
    } else if (FractionDigits == 4) { // the fifth decimal rounds half away from zero
      RoundUp = Digit >= 5;
      ++FractionDigits;
    }
  }
  if (!AnyDigit || AOverflow) return false;
  for (int N = FractionDigits; N < 4; ++N) Fraction *= 10;
  const std::uint64_t Magnitude = Whole * 10000 + Fraction + (RoundUp ? 1 : 0);
  const std::uint64_t Limit = static_cast<std::uint64_t>(INT64_MAX) + (Negative ? 1 : 0);
  if (Magnitude > Limit) {
    AOverflow = true;
    return false;
  }
  AScaled = Negative ? static_cast<std::int64_t>(0 - Magnitude) : static_cast<std::int64_t>(Magnitude);
  return true;
}

bool MoneyFromReal(double AValue, std::int64_t& AScaled) {
  // A REAL cannot hold the range's ends: the one nearest each end stands for it.
  constexpr double Top = 922337203685477.5807, Bottom = -922337203685477.5808;
  if (AValue == Top || AValue == Bottom) {
    AScaled = AValue == Top ? INT64_MAX : INT64_MIN;
    return true;
  }
  if (!(std::fabs(AValue) < 1e15)) return false;
  char Buf[64];
  const auto R = std::to_chars(Buf, Buf + sizeof Buf, AValue, std::chars_format::fixed);
  bool Overflow = false;
  return R.ec == std::errc() &&
         MoneyFromDecimal(std::string_view(Buf, static_cast<std::size_t>(R.ptr - Buf)), AScaled, Overflow);
}

void ResultServerError(sqlite3_context* ACtx, int ANumber, std::string_view AText) {
  const std::string M = "tsql:" + std::to_string(ANumber) + ":" + std::string(AText);
  sqlite3_result_error(ACtx, M.c_str(), static_cast<int>(M.size()));
}

double MoneyToReal(std::int64_t AScaled) {
  return static_cast<double>(AScaled) / 10000.0;
}

std::string MoneyText(std::int64_t AScaled) {
  const bool Negative = AScaled < 0;
  const std::uint64_t Magnitude =
      Negative ? 0 - static_cast<std::uint64_t>(AScaled) : static_cast<std::uint64_t>(AScaled);
  const std::uint64_t Cents = (Magnitude + 50) / 100;
  std::string R = Negative && Cents != 0 ? "-" : "";
  R += std::to_string(Cents / 100);
  R += '.';
  R += static_cast<char>('0' + Cents % 100 / 10);
  R += static_cast<char>('0' + Cents % 10);
  return R;
}

namespace {

// What a hash map's node holds beside its value: the next node, the hash, the allocator's word and a bucket.
constexpr std::size_t NodeBytes = 2 * sizeof(void*) + 16 + sizeof(void*);

} // namespace

SqliteSchema::TEntry& SqliteSchema::Entry(std::string_view AColumn) {
  if (FLast && FLast->first == AColumn) {
    Touch(FLast->second.Use);
    return FLast->second.Entry;
  }
  auto It = FTypes.find(AColumn);
  if (It != FTypes.end()) {
    FLast = &*It;
    Touch(It->second.Use);
    return It->second.Entry;
  }
  std::string Type;
  bool Seen = false, Disagree = false;
  const std::size_t Bar = AColumn.find('|');
  if (Bar != std::string_view::npos && AColumn.substr(Bar + 1) == "#identity") {
    // The table's identity column: its one key column, an INTEGER that AUTOINCREMENT numbers (SQLite allows
    // the word on no other column).
    Type = IdentityColumnOf(std::string(AColumn.substr(0, Bar)));
  } else if (Bar != std::string_view::npos) {
    // Matched as SQLite's lower() of both names, or "#" and the column's position; lower-casing leaves the
    // latter as it is.
    const std::string Column = LowerAscii(AColumn.substr(Bar + 1));
    std::string_view Tables = AColumn.substr(0, Bar);
    std::string T;
    while (!Tables.empty()) {
      const std::size_t Comma = Tables.find(',');
      const std::string_view Table = Tables.substr(0, Comma);
      Tables = Comma == std::string_view::npos ? std::string_view{} : Tables.substr(Comma + 1);
      if (!TypeIn(Table, Column, T)) continue;
      if (Seen && T != Type) Disagree = true;
      Type = T;
      Seen = true;
    }
  } else {
    Type = AColumn; // a declared type itself
  }
  if (Disagree) Type.clear();
  std::string Key(AColumn);
  const std::size_t Bytes =
      sizeof(decltype(FTypes)::value_type) + NodeBytes + UseBytes + TsqlHeapBytes(Key) + TsqlHeapBytes(Type);
  if (!MakeRoom(Bytes, false)) {
    FLast = nullptr;
    FSpare.reset();
    FLast = &FSpare.emplace(std::move(Key), TKeyed{TEntry{std::move(Type)}, FUses.end()});
    return FLast->second.Entry;
  }
  FLast = &Keep(FTypes, std::move(Key), TKeyed{TEntry{std::move(Type)}, FUses.end()},
                TUse{nullptr, false, false, FStatement, Bytes});
  return FLast->second.Entry;
}

bool SqliteSchema::TypeIn(std::string_view ATable, std::string_view ALower, std::string& AType) {
  const auto Answer = [&](const TTable& T) {
    const auto At = T.Found.find(ALower);
    if (At == T.Found.end()) return false;
    AType = T.Types[At->second];
    return true;
  };
  // SQLite finds a table by its name in any case of its ASCII letters: one entry for each table.
  std::string Key = LowerAscii(ATable);
  if (const auto It = FTables.find(Key); It != FTables.end()) {
    Touch(It->second.Use);
    return Answer(It->second);
  }
  TTable Read;
  const bool Whole = ReadTable(Key, Read);
  const std::size_t Bytes =
      Read.Bytes + sizeof(decltype(FTables)::value_type) + NodeBytes + UseBytes + TsqlHeapBytes(Key);
  // A table that cannot be read now is read again when asked again. One that has columns is kept while the
  // statement runs, whatever its size; a name of no table within the bound, as a key.
  const bool Held = !Read.Types.empty();
  FTablesRead += Held;
  if (!Whole || !MakeRoom(Bytes, Held)) return Answer(Read);
  return Answer(
      Keep(FTables, std::move(Key), std::move(Read), TUse{nullptr, true, Held, FStatement, Bytes}).second);
}

bool SqliteSchema::ReadTable(std::string_view ATable, TTable& AOut) const {
  sqlite3_stmt* Raw = nullptr;
  const int Prepared =
      sqlite3_prepare_v2(FDb, "SELECT cid, name, type FROM pragma_table_info(?1)", -1, &Raw, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> St(Raw, sqlite3_finalize); // also on a throw
  if (Prepared != SQLITE_OK) return false;
  sqlite3_bind_text(Raw, 1, ATable.data(), static_cast<int>(ATable.size()), SQLITE_STATIC);
  int Rc = SQLITE_ROW;
  std::size_t Bytes = 0;
  while ((Rc = sqlite3_step(Raw)) == SQLITE_ROW) {
    const std::size_t Row = AOut.Types.size();
    AOut.Types.emplace_back(TextOf(sqlite3_column_value(Raw, 2)));
    Bytes += TsqlHeapBytes(AOut.Types.back());
    // A key names the first column that has it, as SQLite's query of the rows in their order finds it.
    for (std::string Key : {LowerAscii(TextOf(sqlite3_column_value(Raw, 1))),
                            "#" + std::to_string(sqlite3_column_int64(Raw, 0))}) {
      const std::size_t KeyBytes = TsqlHeapBytes(Key);
      if (AOut.Found.emplace(std::move(Key), Row).second)
        Bytes += sizeof(decltype(AOut.Found)::value_type) + NodeBytes + KeyBytes;
    }
  }
  AOut.Bytes =
      Bytes + AOut.Types.capacity() * sizeof(std::string) + AOut.Found.bucket_count() * sizeof(void*);
  return Rc == SQLITE_DONE;
}

void SqliteSchema::Touch(TUses::iterator AIt) {
  if (AIt == FUses.end()) return;
  if (AIt->Statement != FStatement) {
    AIt->Statement = FStatement;
    if (AIt->Held) FRunningBytes += AIt->Bytes;
  }
  FUses.splice(FUses.begin(), FUses, AIt);
}

template <class T>
std::pair<const std::string, T>& SqliteSchema::Keep(TextMap<T>& AMap, std::string AKey, T AValue, TUse AUse) {
  FUses.push_front(AUse);
  try {
    auto& Kept = *AMap.emplace(std::move(AKey), std::move(AValue)).first;
    Kept.second.Use = FUses.begin();
    FUses.front().Key = &Kept.first;
    FBytes += AUse.Bytes;
    if (AUse.Held) FRunningBytes += AUse.Bytes;
    return Kept;
  } catch (...) {
    FUses.pop_front();
    throw;
  }
}

bool SqliteSchema::MakeRoom(std::size_t ABytes, bool AHeld) {
  if (!AHeld && ABytes > FMaxBytes) return false;
  const auto Over = [&] { return FBytes - FRunningBytes + ABytes > FMaxBytes; };
  // What the running statement used is in front of the rest (each use moves its entry to the front).
  while (Over() && !FUses.empty() && FUses.back().Statement != FStatement) Drop(std::prev(FUses.end()));
  for (auto It = FUses.end(); Over() && It != FUses.begin();)
    if (!(--It)->Held) It = Drop(It);
  return AHeld || !Over();
}

SqliteSchema::TUses::iterator SqliteSchema::Drop(TUses::iterator AIt) {
  if (AIt->Table) {
    FTables.erase(FTables.find(*AIt->Key));
  } else {
    const auto It = FTypes.find(*AIt->Key);
    if (FLast == &*It) FLast = nullptr;
    FTypes.erase(It);
  }
  FBytes -= AIt->Bytes;
  if (AIt->Held && AIt->Statement == FStatement) FRunningBytes -= AIt->Bytes;
  return FUses.erase(AIt);
}

void SqliteSchema::StatementStarts() {
  ++FStatement;
  FRunningBytes = 0;
  MakeRoom(0, true); // what the one before held past the bound
}

std::string SqliteSchema::IdentityColumnOf(const std::string& ATable) {
  static constexpr const char* Ask =
      "SELECT name FROM pragma_table_info(?1) WHERE pk = 1 AND upper(type) = 'INTEGER' "
      "AND (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) = 1 "
      "AND EXISTS (SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND lower(name) = lower(?1) "
      "AND upper(sql) LIKE '%AUTOINCREMENT%')";
  std::string Name;
  sqlite3_stmt* St = nullptr;
  if (sqlite3_prepare_v2(FDb, Ask, -1, &St, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(St, 1, ATable.data(), static_cast<int>(ATable.size()), SQLITE_STATIC);
    if (sqlite3_step(St) == SQLITE_ROW) Name = TextOf(sqlite3_column_value(St, 0));
  }
  sqlite3_finalize(St);
  return Name;
}

void SqliteSchema::Forget() {
  FLast = nullptr;
  FSpare.reset();
  FTypes.clear();
  FTables.clear();
  FUses.clear();
  FBytes = 0;
  FRunningBytes = 0;
}

// Money's subtype passes through the functions (newer SQLite asks that a function that sets one says so).
#ifdef SQLITE_RESULT_SUBTYPE
constexpr int SubtypeFlags = SQLITE_SUBTYPE | SQLITE_RESULT_SUBTYPE;
#else
constexpr int SubtypeFlags = SQLITE_SUBTYPE;
#endif

std::shared_ptr<SqliteSchema> RegisterSqliteFunctions(sqlite3* ADb) {
  auto Schema = std::make_shared<SqliteSchema>(ADb);
  const auto Check = [&](int Rc, const char* AName) {
    if (Rc != SQLITE_OK)
      throw EDatabaseError(std::string("Cannot register ") + AName + ": " + sqlite3_errmsg(ADb), Rc, "HY000",
                           "SQLite");
  };
  Check(sqlite3_create_collation_v2(ADb, CollEqual, SQLITE_UTF8, nullptr, CollateEqual, nullptr), CollEqual);
  Check(sqlite3_create_collation_v2(ADb, CollOrder, SQLITE_UTF8, nullptr, CollateOrder, nullptr), CollOrder);
  using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);
  const std::pair<const char*, std::pair<int, Fn>> Functions[] = {{FnIntSum, {2, IntSum}},
                                                                  {FnNumber, {2, Number}},
                                                                  {FnAbs, {2, Abs}},
                                                                  {FnNegate, {2, Negate}},
                                                                  {FnIsNull, {3, IsNull}},
                                                                  {FnColumnValue, {2, ColumnValue}},
                                                                  {FnConvert, {5, ConvertFn}},
                                                                  {FnConvert, {6, ConvertFn}},
                                                                  {FnCharIndex, {2, CharIndex}},
                                                                  {FnCharIndex, {3, CharIndex}},
                                                                  {FnSubstring, {3, Substring}},
                                                                  {FnReplace, {4, Replace}},
                                                                  {FnDatePart, {3, DatePart}},
                                                                  {FnDateAdd, {5, DateAdd}},
                                                                  {FnDateDiff, {5, DateDiff}},
                                                                  {FnRecursionLevel, {2, RecursionLevel}},
                                                                  {FnUpper, {1, Upper}},
                                                                  {FnLower, {1, Lower}},
                                                                  {FnVarcharLike, {1, VarcharLike}},
                                                                  {FnThrow, {3, Throw}},
                                                                  {FnStoreText, {3, StoreText}},
                                                                  {"length", {1, Utf16Length}}};
  for (const ArithOperator& Op : ArithOperators)
    Check(sqlite3_create_function_v2(ADb, Op.Name, 2 + Op.More,
                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC | SubtypeFlags, Schema.get(),
                                     Op.Function, nullptr, nullptr, nullptr),
          Op.Name);
  Check(sqlite3_create_function_v2(ADb, FnArith, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SubtypeFlags,
                                   nullptr, Arith, nullptr, nullptr, nullptr),
        FnArith);
  for (const auto& [Name, F] : Functions)
    Check(sqlite3_create_function_v2(ADb, Name, F.first, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SubtypeFlags,
                                     Schema.get(), F.second, nullptr, nullptr, nullptr),
          Name);
  // One name for each scale, so that SUM(DISTINCT ...), which takes one argument, is exact too.
  for (int Scale = StoredScale; Scale <= MaxExactScale + 1; ++Scale) {
    const bool Money = Scale > MaxExactScale;
    const std::string Name = ExactSumName(Money ? 4 : Scale, Money);
    Check(sqlite3_create_function_v2(
              ADb, Name.c_str(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
              reinterpret_cast<void*>(static_cast<std::intptr_t>((Money ? 4 : Scale) * 2 + (Money ? 1 : 0))),
              nullptr, ExactSumStep, ExactSumFinal, nullptr),
          Name.c_str());
  }
  Check(sqlite3_create_function_v2(ADb, FnSingle, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SubtypeFlags,
                                   nullptr, nullptr, SingleStep, SingleFinal, nullptr),
        FnSingle);
  Check(sqlite3_exec(ADb, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr), "foreign keys");
  return Schema;
}

namespace {

// The server's error for SQLite's words of a statement's shape that the server refuses when it compiles the
// statement: values or columns that do not match, a subquery of more than one column, an ORDER BY position
// past the select list, the parts of a UNION, EXCEPT or INTERSECT of different widths.
std::optional<SqliteServerError> ShapeErrorOf(std::string_view AMessage, std::string_view AStatement) {
  const auto Number = [&](std::size_t& AAt) {
    std::size_t N = 0;
    const auto R = std::from_chars(AMessage.data() + AAt, AMessage.data() + AMessage.size(), N);
    if (R.ec != std::errc()) return SIZE_MAX;
    AAt = static_cast<std::size_t>(R.ptr - AMessage.data());
    return N;
  };
  // The statement's tokens, and the first word of AWords at the depth of the word at AFrom, after it.
  std::vector<Token> Tokens;
  try {
    Tokens = TokenizeTsql(AStatement, false);
  } catch (const EDatabaseError&) {
    return std::nullopt;
  }
  const auto Word = [&](const Token& K, std::string_view W) {
    return K.Kind == TokKind::Word && SameWord(K.Text(AStatement), W);
  };
  if (AMessage.starts_with("table ") && AMessage.find(" columns but ") != std::string_view::npos &&
      AMessage.ends_with(" values were supplied"))
    return SqliteServerError{213, "Column name or number of supplied values does not match table definition.",
                             "21S01"};
  if (std::size_t At = 0; AMessage.find(" values for ") != std::string_view::npos) {
    const std::size_t Values = Number(At);
    if (Values == SIZE_MAX || AMessage.substr(At, 12) != " values for ") return std::nullopt;
    At += 12;
    const std::size_t Columns = Number(At);
    if (Columns == SIZE_MAX || AMessage.substr(At) != " columns") return std::nullopt;
    // The INSERT's VALUES or SELECT: the first of them after its column list.
    bool Select = false;
    for (std::size_t K = 0, Depth = 0, Insert = 0; K < Tokens.size(); ++K) {
      const Token& T = Tokens[K];
      if (T.Kind == TokKind::Punct && T.Text(AStatement) == "(") ++Depth;
      if (T.Kind == TokKind::Punct && T.Text(AStatement) == ")") Depth -= Depth > 0;
      if (Depth == 0 && Word(T, "INSERT")) Insert = 1;
      if (Insert && Depth == 0 && (Word(T, "VALUES") || Word(T, "SELECT"))) {
        Select = Word(T, "SELECT");
        break;
      }
    }
    if (Select)
      return SqliteServerError{Values < Columns ? 120 : 121,
                               std::string("The select list for the INSERT statement contains ") +
                                   (Values < Columns ? "fewer" : "more") +
                                   " items than the insert list. The number of SELECT values must match the "
                                   "number of INSERT columns.",
                               "21S01"};
    return SqliteServerError{
        Values < Columns ? 109 : 110,
        std::string("There are ") + (Values < Columns ? "more" : "fewer") +
            " columns in the INSERT statement than values specified in the VALUES clause. "
            "The number of values in the VALUES clause must match the number of columns "
            "specified in the INSERT statement.",
        "21S01"};
  }
  if (AMessage == "all VALUES must have the same number of terms")
    return SqliteServerError{
        10709, "The number of columns for each row in a table value constructor must be the same.", "21S01"};
  const SqliteServerError OneExpression{116,
                                        "Only one expression can be specified in the select list when the "
                                        "subquery is not introduced with EXISTS.",
                                        "42000"};
  if (AMessage.starts_with("sub-select returns ") && AMessage.ends_with(" columns - expected 1"))
    return OneExpression;
  if (AMessage.starts_with("SELECTs to the left and right of ") &&
      AMessage.ends_with(" do not have the same number of result columns")) {
    // A subquery that stands for one value is written as a UNION ALL with a row of its own (FnSingle): where
    // the statement has no UNION, EXCEPT or INTERSECT, its select list is too wide.
    if (std::none_of(Tokens.begin(), Tokens.end(), [&](const Token& K) {
          return Word(K, "UNION") || Word(K, "EXCEPT") || Word(K, "INTERSECT");
        }))
      return OneExpression;
    return SqliteServerError{
        205,
        "All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal "
        "number of expressions in their target lists.",
        "42000"};
  }
  // "2nd ORDER BY term out of range - should be between 1 and 3": the position written there, which the
  // typing pass tells where it knows the select list (not of a "*").
  if (std::size_t At = 0;
      AMessage.find(" ORDER BY term out of range - should be between 1 and ") != std::string_view::npos) {
    const std::size_t Term = Number(At), Last = Number(At = AMessage.rfind(' ') + 1);
    for (std::size_t K = 0; Term != SIZE_MAX && Last != SIZE_MAX && K + 2 < Tokens.size(); ++K) {
      if (!Word(Tokens[K], "ORDER") || !Word(Tokens[K + 1], "BY")) continue;
      // The term's item, as a lone number.
      std::size_t Item = 1, Depth = 0;
      for (std::size_t J = K + 2; J < Tokens.size(); ++J) {
        const std::string_view X = Tokens[J].Text(AStatement);
        if (Tokens[J].Kind == TokKind::Punct && X == "(") ++Depth;
        if (Tokens[J].Kind == TokKind::Punct && X == ")" && Depth-- == 0) break;
        if (Depth == 0 && Tokens[J].Kind == TokKind::Punct && X == ",") ++Item;
        if (Item == Term && Tokens[J].Kind == TokKind::Number) {
          std::size_t N = 0;
          std::from_chars(X.data(), X.data() + X.size(), N);
          if (N == 0 || N > Last)
            return SqliteServerError{108,
                                     "The ORDER BY position number " + std::string(X) +
                                         " is out of range of the number of items in the select list.",
                                     "42000"};
        }
        if (Item > Term) break;
      }
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<SqliteServerError> ServerErrorOf(sqlite3* ADb, int ARc, std::string_view AMessage,
                                               std::string_view AStatement) {
  const std::string Lead = UpperAscii(FirstWord(AStatement));
  const std::string Verb = Lead == "UPDATE" ? "UPDATE" : Lead == "DELETE" ? "DELETE" : "INSERT";
  if (AMessage.substr(0, 5) == "tsql:") {
    std::string_view Rest = AMessage.substr(5);
    int N = 0;
    const auto R = std::from_chars(Rest.data(), Rest.data() + Rest.size(), N);
    Rest = Rest.substr(static_cast<std::size_t>(R.ptr - Rest.data()));
    if (!Rest.empty() && Rest.front() == ':') Rest.remove_prefix(1);
    if (N == 0)
      return SqliteServerError{NativeNotSupported,
                               "T-SQL construct not supported on SQLite: " + std::string(Rest), "42000"};
    const char* State = N >= 50000                                                              ? "42000"
                        : N == 8134                                                             ? "22012"
                        : N == 8152                                                             ? "22001"
                        : N == 8115 || N == 517 || N == 535 || N == 242 || N == 244 || N == 248 ? "22003"
                                                                                                : "22018";
    return SqliteServerError{N, std::string(Rest), State};
  }
  // What the layer keeps nested in its text (a subquery that reads a column of a query around it) SQLite's
  // parser reads some 18 levels deep.
  if (ARc == SQLITE_ERROR && AMessage == "parser stack overflow")
    return SqliteServerError{
        NativeNotSupported,
        "T-SQL construct not supported on SQLite: subqueries nested this deeply that read "
        "columns or tables of the queries around them",
        "42000"};
  std::string Table;
  std::vector<std::string> Columns;
  ConstraintColumns(AMessage, Table, Columns);
  switch (ARc) {
  case SQLITE_CONSTRAINT_NOTNULL:
    return SqliteServerError{515,
                             "Cannot insert the value NULL into column '" +
                                 (Columns.empty() ? "" : Columns[0]) + "', table '" + Table +
                                 "'; column does not allow nulls. " + Verb + " fails.",
                             "23000"};
  case SQLITE_CONSTRAINT_PRIMARYKEY:
  case SQLITE_CONSTRAINT_ROWID:
    return SqliteServerError{2627,
                             "Violation of PRIMARY KEY constraint 'PK_" + Table +
                                 "'. Cannot insert duplicate key in object 'dbo." + Table + "'.",
                             "23000"};
  case SQLITE_CONSTRAINT_UNIQUE: {
    const std::string Index = UniqueIndexOn(ADb, Table, Columns);
    if (!Index.empty())
      return SqliteServerError{2601,
                               "Cannot insert duplicate key row in object 'dbo." + Table +
                                   "' with unique index '" + Index + "'.",
                               "23000"};
    return SqliteServerError{2627,
                             "Violation of UNIQUE KEY constraint 'UQ_" + Table +
                                 "'. Cannot insert duplicate key in object 'dbo." + Table + "'.",
                             "23000"};
  }
  case SQLITE_CONSTRAINT_FOREIGNKEY:
    return SqliteServerError{547, "The " + Verb + " statement conflicted with a FOREIGN KEY constraint.",
                             "23000"};
  case SQLITE_CONSTRAINT_CHECK: {
    const std::size_t Colon = AMessage.find(": ");
    const std::string Name(Colon == std::string_view::npos ? std::string_view{} : AMessage.substr(Colon + 2));
    if (Name.rfind("tsql_length_", 0) == 0)
      return SqliteServerError{8152, "String or binary data would be truncated.", "22001"};
    if (Name.rfind("tsql_money_", 0) == 0) return SqliteServerError{8115, Overflow("money").Text, "22003"};
    return SqliteServerError{
        547, "The " + Verb + " statement conflicted with the CHECK constraint \"" + Name + "\".", "23000"};
  }
  default:
    break;
  }
  // SQLite's SUM of whole numbers beyond 64 bits, where the server's bigint overflows.
  if ((ARc & 0xFF) == SQLITE_ERROR && AMessage == "integer overflow")
    return SqliteServerError{8115, Overflow("bigint").Text, "22003"};
  // The server fills the rows there are with such a default (getdate()); SQLite adds none but a constant.
  if ((ARc & 0xFF) == SQLITE_ERROR && AMessage == "Cannot add a column with non-constant default")
    return SqliteServerError{NativeNotSupported,
                             "T-SQL construct not supported on SQLite: ALTER TABLE ... ADD of a column whose "
                             "DEFAULT is not a constant",
                             "42000"};
  if ((ARc & 0xFF) == SQLITE_ERROR && AMessage.find("syntax error") != std::string_view::npos &&
      (Lead == "CREATE" || Lead == "ALTER" || Lead == "DROP"))
    return SqliteServerError{NativeNotSupported,
                             "T-SQL construct not supported on SQLite: " + Lead + " statement in this form",
                             "42000"};
  // A table made that exists (a temporary table a SELECT ... INTO makes again).
  if (constexpr std::string_view Made = "table \"", Exists = "\" already exists";
      (ARc & 0xFF) == SQLITE_ERROR && AMessage.starts_with(Made) && AMessage.ends_with(Exists) &&
      AMessage.size() > Made.size() + Exists.size())
    return SqliteServerError{
        2714,
        "There is already an object named '" +
            std::string(AMessage.substr(Made.size(), AMessage.size() - Made.size() - Exists.size())) +
            "' in the database.",
        "42S01"};
  if ((ARc & 0xFF) == SQLITE_ERROR && Lead != "CREATE" && Lead != "ALTER" && Lead != "DROP") {
    // SQLite's words for the server's name and syntax errors. A qualified column may lack its table instead,
    // which the server tells by another number.
    const auto After = [&](std::string_view APrefix, std::string& AName) {
      if (AMessage.substr(0, APrefix.size()) != APrefix) return false;
      AName = std::string(AMessage.substr(APrefix.size()));
      return true;
    };
    std::string Name;
    if (After("no such column: ", Name)) {
      if (Name.find('.') != std::string::npos)
        return SqliteServerError{NativeNotSupported,
                                 "T-SQL construct not supported on SQLite: a column or table that does not "
                                 "exist, " +
                                     Name,
                                 "42000"};
      return SqliteServerError{207, "Invalid column name '" + Name + "'.", "42S22"};
    }
    if (After("no such table: ", Name)) {
      if (Name.rfind("main.", 0) == 0) Name.erase(0, 5);
      if (Name.rfind("temp.#", 0) == 0) Name.erase(0, 5); // a temporary table: by its own name
      return SqliteServerError{208, "Invalid object name '" + Name + "'.", "42S02"};
    }
    if (After("ambiguous column name: ", Name))
      return SqliteServerError{209, "Ambiguous column name '" + Name + "'.", "42000"};
    if (auto Shape = ShapeErrorOf(AMessage, AStatement)) return Shape;
    if (After("no such savepoint: ", Name))
      return SqliteServerError{
          6401, "Cannot roll back " + Name + ". No transaction or savepoint of that name was found.",
          "42000"};
    if (After("near \"", Name) && Name.size() > 15 &&
        Name.compare(Name.size() - 15, 15, "\": syntax error") == 0) {
      // The word SQLite stopped at may be one the translation wrote, or a name it delimited.
      Name.resize(Name.size() - 15);
      if (Name.size() > 2 && Name.front() == '"' && Name.back() == '"' &&
          Name.find('"', 1) == Name.size() - 1)
        Name = Name.substr(1, Name.size() - 2);
      return SqliteServerError{102,
                               AStatement.find(Name) == std::string_view::npos
                                   ? std::string("Incorrect syntax.")
                                   : "Incorrect syntax near '" + Name + "'.",
                               "42000"};
    }
  }
  return std::nullopt;
}

} // namespace kalvero::sql
