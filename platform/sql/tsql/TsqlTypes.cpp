#include "platform/sql/tsql/TsqlTypes.h"

#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <limits>
#include <string>
#include <unordered_map>

namespace kalvero::sql {

namespace {

using F = TsqlFamily;
using Z = TsqlSizing;
using S = TsqlStorage;
using R = TsqlReadAs;
using FT = TFieldType;
using Id = TsqlTypeId;

constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Precedence follows the server's documented list (sql_variant highest, binary lowest); decimal and numeric
// share a place. Money's range is given in ten-thousandths, as it is kept.
constexpr std::array<TsqlTypeInfo, 31> Rows = {{
    {Id::Bit, "BIT", F::Bit, 12, Z::None, 0, 0, false, 0, 1, S::Integer, R::Boolean, 104, FT::ftBoolean, 1,
     false, true},
    {Id::TinyInt, "TINYINT", F::Integer, 13, Z::None, 0, 0, false, 0, 255, S::Integer, R::Stored, 48,
     FT::ftByte, 3, false, true},
    {Id::SmallInt, "SMALLINT", F::Integer, 14, Z::None, 0, 0, false, -32768, 32767, S::Integer, R::Stored, 52,
     FT::ftSmallint, 5, false, true},
    {Id::Int, "INT", F::Integer, 15, Z::None, 0, 0, false, Int32Min, Int32Max, S::Integer, R::Stored, 56,
     FT::ftInteger, 10, false, true},
    {Id::BigInt, "BIGINT", F::Integer, 16, Z::None, 0, 0, false, Int64Min, Int64Max, S::Integer, R::Stored,
     127, FT::ftLargeint, 19, false, true},
    {Id::Decimal, "DECIMAL", F::Decimal, 19, Z::PrecisionScale, 18, 38, false, 0, 0, S::Real, R::Stored, 106,
     FT::ftBCD, 0, false, false},
    {Id::Numeric, "NUMERIC", F::Decimal, 19, Z::PrecisionScale, 18, 38, false, 0, 0, S::Real, R::Stored, 108,
     FT::ftBCD, 0, false, false},
    {Id::SmallMoney, "SMALLMONEY", F::Money, 17, Z::None, 0, 0, false, Int32Min, Int32Max, S::Amount,
     R::Currency, 122, FT::ftCurrency, 10, false, true},
    {Id::Money, "MONEY", F::Money, 18, Z::None, 0, 0, false, Int64Min, Int64Max, S::Amount, R::Currency, 60,
     FT::ftCurrency, 19, false, true},
    {Id::Real, "REAL", F::Approximate, 20, Z::None, 0, 0, false, 0, 0, S::Real, R::Stored, 59, FT::ftFloat, 0,
     false, true},
    {Id::Float, "FLOAT", F::Approximate, 21, Z::Mantissa, 53, 53, false, 0, 0, S::Real, R::Stored, 62,
     FT::ftFloat, 0, false, true},
    {Id::Date, "DATE", F::Date, 23, Z::None, 0, 0, false, 0, 0, S::DateText, R::Date, 40, FT::ftDate, 0,
     false, true},
    {Id::Time, "TIME", F::Time, 22, Z::Fraction, 7, 7, false, 0, 0, S::Text, R::Stored, 41, FT::ftTime, 0,
     false, false},
    {Id::SmallDateTime, "SMALLDATETIME", F::Date, 24, Z::None, 0, 0, false, 0, 0, S::DateText, R::Date, 58,
     FT::ftDateTime, 0, true, true},
    {Id::DateTime, "DATETIME", F::Date, 25, Z::None, 0, 0, false, 0, 0, S::DateText, R::Date, 61,
     FT::ftDateTime, 0, true, true},
    {Id::DateTime2, "DATETIME2", F::Date, 26, Z::Fraction, 7, 7, false, 0, 0, S::DateText, R::Date, 42,
     FT::ftDateTime, 0, false, false},
    {Id::DateTimeOffset, "DATETIMEOFFSET", F::Date, 27, Z::Fraction, 7, 7, false, 0, 0, S::Text, R::Stored,
     43, FT::ftUnknown, 0, false, false},
    {Id::Char, "CHAR", F::Text, 3, Z::Length, 1, 8000, true, 0, 0, S::Text, R::Stored, 175, FT::ftFixedChar,
     0, false, true},
    {Id::VarChar, "VARCHAR", F::Text, 4, Z::Length, 1, 8000, false, 0, 0, S::Text, R::Stored, 167,
     FT::ftString, 0, false, true},
    {Id::Text, "TEXT", F::Text, 10, Z::None, -1, 0, false, 0, 0, S::Text, R::Stored, 35, FT::ftMemo, 0, false,
     true},
    {Id::NChar, "NCHAR", F::UnicodeText, 5, Z::Length, 1, 4000, true, 0, 0, S::Text, R::Stored, 239,
     FT::ftFixedWideChar, 0, false, true},
    {Id::NVarChar, "NVARCHAR", F::UnicodeText, 6, Z::Length, 1, 4000, false, 0, 0, S::Text, R::Stored, 231,
     FT::ftWideString, 0, false, true},
    {Id::NText, "NTEXT", F::UnicodeText, 11, Z::None, -1, 0, false, 0, 0, S::Text, R::Stored, 99,
     FT::ftWideMemo, 0, false, true},
    // nvarchar(128) under its own name
    {Id::SysName, "SYSNAME", F::UnicodeText, 6, Z::None, 128, 128, false, 0, 0, S::Text, R::Stored, 231,
     FT::ftWideString, 0, false, true},
    {Id::Binary, "BINARY", F::Binary, 1, Z::Length, 1, 8000, true, 0, 0, S::Blob, R::Stored, 173, FT::ftBytes,
     0, false, true},
    {Id::VarBinary, "VARBINARY", F::Binary, 2, Z::Length, 1, 8000, false, 0, 0, S::Blob, R::Stored, 165,
     FT::ftVarBytes, 0, false, true},
    {Id::Image, "IMAGE", F::Binary, 9, Z::None, -1, 0, false, 0, 0, S::Blob, R::Stored, 34, FT::ftBlob, 0,
     false, true},
    {Id::Timestamp, "TIMESTAMP", F::Binary, 8, Z::None, 8, 8, false, 0, 0, S::Blob, R::Stored, 189,
     FT::ftBytes, 0, false, false},
    {Id::UniqueIdentifier, "UNIQUEIDENTIFIER", F::Guid, 7, Z::None, 0, 0, false, 0, 0, S::Text, R::Stored, 36,
     FT::ftGuid, 0, false, false},
    {Id::Xml, "XML", F::Other, 28, Z::None, -1, 0, false, 0, 0, S::Text, R::Stored, 241, FT::ftUnknown, 0,
     false, false},
    {Id::SqlVariant, "SQL_VARIANT", F::Other, 29, Z::None, 0, 0, false, 0, 0, S::Any, R::Stored, 98,
     FT::ftUnknown, 0, false, false},
}};

struct Alias {
  std::string_view Name;
  Id Type;
};
// The server's other spellings, and SQLite's own names that outside tools declare columns with.
constexpr Alias Aliases[] = {{"INTEGER", Id::Int},
                             {"DEC", Id::Decimal},
                             {"DOUBLE", Id::Float}, // "double precision"
                             {"ROWVERSION", Id::Timestamp},
                             {"BLOB", Id::Image}};

constexpr bool InIdOrder() {
  for (std::size_t I = 0; I < Rows.size(); ++I)
    if (static_cast<std::size_t>(Rows[I].Id) != I) return false;
  return true;
}
static_assert(InIdOrder(), "the rows are indexed by their TsqlTypeId");

bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

std::string_view TrimBlanks(std::string_view S) {
  while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
  while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
  return S;
}

std::string Lower(std::string_view AName) {
  std::string R(AName);
  for (char& C : R)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return R;
}

int ReadInt(std::string_view S) {
  S = TrimBlanks(S);
  int N = 0;
  std::from_chars(S.data(), S.data() + S.size(), N);
  return N;
}

} // namespace

std::span<const TsqlTypeInfo> TsqlTypes() {
  return Rows;
}

std::vector<std::string_view> TsqlTypeAliases() {
  std::vector<std::string_view> R;
  for (const Alias& A : Aliases) R.push_back(A.Name);
  return R;
}

const TsqlTypeInfo& TsqlTypeRow(TsqlTypeId AId) {
  return Rows[static_cast<std::size_t>(AId)];
}

std::string TsqlTypeName(TsqlTypeId AId) {
  return Lower(TsqlTypeRow(AId).Name);
}

std::string TsqlOverflowText(std::string_view AType, std::string_view AFrom) {
  return "Arithmetic overflow error converting " + std::string(AFrom) + " to data type " +
         std::string(AType) + ".";
}

const TsqlTypeInfo* FindTsqlType(std::string_view AName) {
  char Up[24];
  if (AName.empty() || AName.size() > sizeof Up) return nullptr;
  for (std::size_t I = 0; I < AName.size(); ++I)
    Up[I] = AName[I] >= 'a' && AName[I] <= 'z' ? static_cast<char>(AName[I] - 'a' + 'A') : AName[I];
  // Every value a statement stores or compares asks for its column's type: one lookup, not a walk of the
  // names.
  static const std::unordered_map<std::string_view, const TsqlTypeInfo*> Names = [] {
    std::unordered_map<std::string_view, const TsqlTypeInfo*> M;
    for (const TsqlTypeInfo& T : Rows) M.emplace(T.Name, &T);
    for (const Alias& A : Aliases) M.emplace(A.Name, &TsqlTypeRow(A.Type));
    return M;
  }();
  const auto Found = Names.find(std::string_view(Up, AName.size()));
  return Found == Names.end() ? nullptr : Found->second;
}

TsqlType ParseTsqlType(std::string_view ADeclared) {
  ADeclared = TrimBlanks(ADeclared);
  std::size_t End = 0;
  while (End < ADeclared.size() && ADeclared[End] != '(' && !IsBlank(ADeclared[End])) ++End;
  TsqlType T;
  T.Info = FindTsqlType(ADeclared.substr(0, End));
  if (!T.Info) return T;
  std::string_view Rest = TrimBlanks(ADeclared.substr(End));
  std::string_view Args;
  if (!Rest.empty() && Rest.front() == '(') {
    const std::size_t Close = Rest.find(')');
    Args = Rest.substr(1, (Close == std::string_view::npos ? Rest.size() : Close) - 1);
  }
  const std::size_t Comma = Args.find(',');
  const std::string_view First = TrimBlanks(Args.substr(0, Comma));
  switch (T.Info->Sizing) {
  case TsqlSizing::Length:
    T.Length =
        First.size() == 3 && (First[0] | 0x20) == 'm' && (First[1] | 0x20) == 'a' && (First[2] | 0x20) == 'x'
            ? -1
            : ReadInt(First);
    break;
  case TsqlSizing::PrecisionScale:
    T.Precision = ReadInt(First);
    if (Comma != std::string_view::npos) T.Scale = ReadInt(Args.substr(Comma + 1));
    break;
  case TsqlSizing::Mantissa:
    T.Precision = First.empty() ? T.Info->DefaultSize : ReadInt(First);
    break;
  case TsqlSizing::Fraction:
    T.Scale = First.empty() ? T.Info->DefaultSize : ReadInt(First);
    break;
  case TsqlSizing::None:
    if (T.Info->IsCharacter() || T.Info->Family == TsqlFamily::Binary) T.Length = T.Info->DefaultSize;
    break;
  }
  return T;
}

std::string TsqlQuotedName(std::string_view AName) {
  std::string R = "\"";
  for (char C : AName) {
    R += C;
    if (C == '"') R += '"';
  }
  return R + '"';
}

std::string TsqlDeclaration(const TsqlType& AType) {
  if (!AType.Info) return {};
  const std::string Name = Lower(AType.Info->Name);
  const auto Sized = [&](int A) { return Name + "(" + std::to_string(A) + ")"; };
  switch (AType.Info->Sizing) {
  case TsqlSizing::Length:
    if (AType.Length == 0) return {};
    return AType.Length < 0 ? Name + "(max)" : Sized(AType.Length);
  case TsqlSizing::PrecisionScale:
    // A product database's decimal, declared without its sizes, keeps what is stored.
    return AType.Precision > 0
               ? Name + "(" + std::to_string(AType.Precision) + ", " + std::to_string(AType.Scale) + ")"
               : Name;
  case TsqlSizing::Mantissa:
    return AType.Precision > 0 ? Sized(AType.Precision) : Name;
  case TsqlSizing::Fraction:
    return Sized(AType.Scale);
  case TsqlSizing::None:
    break;
  }
  return Name;
}

std::string TsqlLengthCheck(std::string_view AColumn, int ALength) {
  const std::string Column(AColumn);
  return " CONSTRAINT " + TsqlQuotedName("tsql_length_" + Column) + " CHECK (length(" +
         TsqlQuotedName(Column) + ") <= " + std::to_string(ALength) + ")";
}

std::string TsqlMoneyCheck(std::string_view AColumn) {
  const std::string Column(AColumn), Quoted = TsqlQuotedName(Column);
  // Money is a 64-bit integer scaled by 10,000 on the server.
  return " CONSTRAINT " + TsqlQuotedName("tsql_money_" + Column) + " CHECK (typeof(" + Quoted +
         ") NOT IN ('integer', 'real') OR " + Quoted +
         " BETWEEN -922337203685477.5808 AND 922337203685477.5807)";
}

const TsqlTypeInfo* TsqlTypeOf(std::string_view ADeclared) {
  return ParseTsqlType(ADeclared).Info;
}

bool DeclaredTypeIs(std::string_view ADeclared, TsqlTypeId AId) {
  const TsqlTypeInfo* T = TsqlTypeOf(ADeclared);
  return T && T->Id == AId;
}

bool DeclaredFamilyIs(std::string_view ADeclared, TsqlFamily AFamily) {
  const TsqlTypeInfo* T = TsqlTypeOf(ADeclared);
  return T && T->Family == AFamily;
}

const TsqlTypeInfo* HigherPrecedence(const TsqlTypeInfo* A, const TsqlTypeInfo* B) {
  if (!A || !B) return nullptr;
  return A->Precedence >= B->Precedence ? A : B;
}

TsqlParamKind TsqlParamKindOf(const Variant& AValue) {
  using K = TsqlParamKind;
  switch (AValue.Kind()) {
  case TVarKind::Unassigned:
  case TVarKind::Null:
    return K::Null;
  case TVarKind::Boolean:
    return K::Bit;
  case TVarKind::Integer:
  case TVarKind::Int64:
    return K::BigInt;
  case TVarKind::Double:
    return K::Float;
  case TVarKind::Currency:
    return K::Decimal;
  case TVarKind::Date:
    return K::DateTime;
  case TVarKind::String: {
    // Counted in UTF-16 code units, as the driver binds it; never more of them than bytes.
    const std::string& Text = AValue.Get<std::string>();
    return Text.size() > 4000 && Utf8ToUtf16LE(Text).size() > 8000 ? K::NVarCharMax
           : !Text.empty() && Text.back() == ' '                   ? K::NVarCharBlank
                                                                   : K::NVarChar;
  }
  case TVarKind::Bytes:
    return AValue.Get<Variant::BytesValue>().Data.size() > 8000 ? K::Image : K::VarBinary;
  case TVarKind::Array:
    break;
  }
  return K::Untyped;
}

TsqlType TsqlParamType(TsqlParamKind AKind) {
  using K = TsqlParamKind;
  const auto Row = [](TsqlTypeId AId) { return &TsqlTypeRow(AId); };
  switch (AKind) {
  case K::Bit:
    return {Row(Id::Bit)};
  case K::BigInt:
    return {Row(Id::BigInt)};
  case K::Float:
    return {Row(Id::Float), 0, 53};
  case K::Decimal:
    return {Row(Id::Decimal), 0, 19, 4};
  case K::DateTime:
    return {Row(Id::DateTime)};
  case K::NVarChar:
  case K::NVarCharBlank: // the longest a value of the kind has: a join of two is cut at 4,000 as the server's
    return {Row(Id::NVarChar), 4000};
  case K::NVarCharMax:
    return {Row(Id::NVarChar), -1};
  case K::VarBinary:
    return {Row(Id::VarBinary)};
  case K::Image:
    return {Row(Id::Image), -1};
  case K::Null: // as the driver binds a NULL
    return {Row(Id::VarChar), 1};
  case K::Untyped:
    break;
  }
  return {};
}

namespace {

std::string NameOf(const TsqlType& A) {
  return TsqlTypeName(A.Info->Id);
}

TsqlRule Result(TsqlType AType) {
  TsqlRule R;
  R.Outcome = TsqlRule::Kind::Result;
  R.Type = AType;
  return R;
}
TsqlRule Unknown() {
  return Result({});
}
TsqlRule NoRule(std::string AConstruct) {
  return {TsqlRule::Kind::None, {}, 0, std::move(AConstruct)};
}
// The server's error for an operator its operand's type does not take.
TsqlRule InvalidOperand(const TsqlType& A, std::string_view AOperator) {
  return {TsqlRule::Kind::Error,
          {},
          8117,
          "Operand data type " + NameOf(A) + " is invalid for " + std::string(AOperator) + " operator."};
}

bool IsText(const TsqlType& A) {
  return A.Info->IsCharacter();
}
// Numbers the server computes with: whole, bit, decimal, money, approximate.
bool IsNumber(const TsqlType& A) {
  return A.Info->IsNumeric();
}
bool IsWholeType(const TsqlType& A) {
  return A.Info->IsWhole();
}

// The precision and scale a number operand has as a decimal; false where a decimal's are not known (a product
// database declares its decimal columns without them).
bool DecimalSize(const TsqlType& A, int& P, int& S) {
  const TsqlTypeInfo& T = *A.Info;
  if (T.Family == TsqlFamily::Decimal) {
    if (A.Precision <= 0) return false;
    P = A.Precision;
    S = A.Scale;
    return true;
  }
  if (T.IsWhole() || T.Family == TsqlFamily::Money) {
    P = T.Digits;
    S = T.Family == TsqlFamily::Money ? 4 : 0;
    return true;
  }
  return false;
}

// The server's type of a decimal result of P digits and S decimals: more than 38 digits give up decimals,
// keeping at least six of them.
TsqlType DecimalOf(int P, int S) {
  if (P > 38) {
    S = std::max(S - (P - 38), std::min(S, 6));
    P = 38;
  }
  return {&TsqlTypeRow(TsqlTypeId::Decimal), 0, P, S};
}

std::string_view OperatorName(std::string_view AOp) {
  if (AOp == "+") return "add";
  if (AOp == "-") return "subtract";
  if (AOp == "*") return "multiply";
  if (AOp == "/") return "divide";
  return "modulo";
}

std::string Pair(std::string_view AOp, const TsqlType& A, const TsqlType& B) {
  return std::string(AOp) + " of " + NameOf(A) + " and " + NameOf(B) + " values";
}

} // namespace

TsqlRule TsqlArithmeticRule(std::string_view AOp, const TsqlType& A, const TsqlType& B) {
  if (AOp == "^") return NoRule("^ (exclusive or)");
  if (!A || !B) return Unknown();
  if (AOp == "&" || AOp == "|") {
    // Bitwise operators take whole numbers only.
    if (!IsWholeType(A) || !IsWholeType(B)) return NoRule(Pair(AOp, A, B));
    return Result({HigherPrecedence(A.Info, B.Info)});
  }
  if (IsText(A) && IsText(B)) {
    if (AOp != "+") return InvalidOperand(A, OperatorName(AOp));
    const bool Unicode = A.IsFamily(TsqlFamily::UnicodeText) || B.IsFamily(TsqlFamily::UnicodeText);
    const TsqlTypeInfo& Row = TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar);
    // Of two lengths, one not known leaves the sum's unknown; without a max operand the server cuts the
    // result at the type's largest length.
    const int Length = A.Length < 0 || B.Length < 0     ? -1
                       : A.Length == 0 || B.Length == 0 ? 0
                                                        : std::min(A.Length + B.Length, Row.MaxSize);
    return Result({&Row, Length});
  }
  // A text beside a number is converted to the number's type as the statement runs (or is the server's error
  // 245 there).
  if (IsText(A) && IsNumber(B) && !B.IsFamily(TsqlFamily::Bit)) return Result(B);
  if (IsNumber(A) && !A.IsFamily(TsqlFamily::Bit) && IsText(B)) return Result(A);
  if (!IsNumber(A) || !IsNumber(B)) return NoRule(Pair(AOp, A, B));
  const TsqlTypeInfo* High = HigherPrecedence(A.Info, B.Info);
  // The server keeps bit, tinyint and smallint results in their own small range, and bit has its own rules.
  if (High->Precedence < TsqlTypeRow(TsqlTypeId::Int).Precedence) return NoRule(Pair(AOp, A, B));
  if (AOp == "%" && (High->Family == TsqlFamily::Approximate || High->Family == TsqlFamily::Money))
    return NoRule(Pair(AOp, A, B));
  if (AOp == "/" && (A.IsFamily(TsqlFamily::Money) || B.IsFamily(TsqlFamily::Money)))
    return NoRule("division of a MONEY value");
  if (High->Family != TsqlFamily::Decimal) return Result({High});
  int P1 = 0, S1 = 0, P2 = 0, S2 = 0;
  if (!DecimalSize(A, P1, S1) || !DecimalSize(B, P2, S2)) return Result({High});
  const int Int1 = P1 - S1, Int2 = P2 - S2;
  if (AOp == "+" || AOp == "-")
    return Result(DecimalOf(std::max(S1, S2) + std::max(Int1, Int2) + 1, std::max(S1, S2)));
  if (AOp == "*") return Result(DecimalOf(P1 + P2 + 1, S1 + S2));
  if (AOp == "/") {
    const int S = std::max(6, S1 + P2 + 1);
    return Result(DecimalOf(Int1 + S2 + S, S));
  }
  return Result(DecimalOf(std::min(Int1, Int2) + std::max(S1, S2), std::max(S1, S2)));
}

TsqlRule TsqlUnaryRule(std::string_view AOp, const TsqlType& A) {
  if (!A) return Unknown();
  if (AOp == "~")
    return IsWholeType(A) && !A.IsFamily(TsqlFamily::Bit) ? Result(A)
                                                          : NoRule("~ of a value of type " + NameOf(A));
  if (IsNumber(A) && !A.IsFamily(TsqlFamily::Bit)) return Result(A);
  return NoRule("unary " + std::string(AOp) + " of a value of type " + NameOf(A));
}

TsqlRule TsqlComparisonRule(const TsqlType& A, const TsqlType& B, bool AStore) {
  if (!A || !B) return Unknown();
  const TsqlFamily FA = A.Info->Family, FB = B.Info->Family;
  // What is stored into a text takes the server's text form of its value, which for these is not SQLite's
  // (a decimal's keeps its scale, which only a declared one is known to have; a float's is written by the
  // store, see TsqlTyping::TypedStore).
  if (AStore && IsText(A) && ((FB == TsqlFamily::Decimal && B.Precision <= 0) || FB == TsqlFamily::Money))
    return NoRule("a value of type " + NameOf(B) + " stored into one of type " + NameOf(A));
  const bool Same = FA == FB || (IsNumber(A) && IsNumber(B)) || (IsText(A) && IsText(B));
  const auto Open = [](TsqlFamily F) { return F != TsqlFamily::Binary && F != TsqlFamily::Other; };
  // A text is read as the other side's type (a date, a number, a uniqueidentifier); a number beside a date
  // is days, or the server's error, by the date rules.
  if (Same || (IsText(A) && Open(FB)) || (IsText(B) && Open(FA)) || (FA == TsqlFamily::Date && IsNumber(B)) ||
      (IsNumber(A) && FB == TsqlFamily::Date))
    return Result({&TsqlTypeRow(TsqlTypeId::Bit)});
  return NoRule(AStore ? "a value of type " + NameOf(B) + " stored into one of type " + NameOf(A)
                       : "a value of type " + NameOf(A) + " compared with one of type " + NameOf(B));
}

bool TsqlStoresInto(const TsqlType& ATo) {
  if (!ATo) return true;
  switch (ATo.Info->Id) {
  case TsqlTypeId::Time:
  case TsqlTypeId::DateTimeOffset: // its offset and conversions the layer lacks (CONVERT to it is refused)
  case TsqlTypeId::UniqueIdentifier:
  case TsqlTypeId::Real: // a 4-byte float, which SQLite's REAL (8 bytes) does not keep
    return false;
  case TsqlTypeId::Binary:
  case TsqlTypeId::VarBinary:
    return ATo.Length < 0; // a max holds any value as it is
  default:
    return true;
  }
}

TsqlRule TsqlStoreRule(const TsqlType& ATo, const TsqlType& AFrom) {
  if (!TsqlStoresInto(ATo)) return NoRule("a value stored into a column or variable of type " + NameOf(ATo));
  if (!ATo || !AFrom) return Unknown();
  const TsqlTypeInfo& From = *AFrom.Info;
  if ((ATo.Is(TsqlTypeId::Text) || ATo.Is(TsqlTypeId::NText)) &&
      (From.IsNumeric() || From.IsDate() || From.Family == TsqlFamily::Time ||
       From.Family == TsqlFamily::Guid))
    return {TsqlRule::Kind::Error,
            {},
            206,
            "Operand type clash: " + NameOf(AFrom) + " is incompatible with " + NameOf(ATo)};
  return TsqlComparisonRule(ATo, AFrom, true);
}

bool TsqlStoreTaken(const TsqlType& ATo, const TsqlType& AFrom) {
  if (!ATo || !AFrom) return TsqlStoreRule(ATo, AFrom).Outcome == TsqlRule::Kind::Result;
  // One byte a key, 0 while not decided: every thread that decides a pair decides it alike.
  static std::array<std::atomic<std::uint8_t>, Rows.size() * 2 * Rows.size() * 2> Decided;
  const std::size_t Key = ((static_cast<std::size_t>(ATo.Info->Id) * 2 + (ATo.Length < 0)) * Rows.size() +
                           static_cast<std::size_t>(AFrom.Info->Id)) *
                              2 +
                          (AFrom.Precision > 0);
  std::uint8_t Taken = Decided[Key].load(std::memory_order_relaxed);
  if (Taken == 0) {
    Taken = TsqlStoreRule(ATo, AFrom).Outcome == TsqlRule::Kind::Result ? 1 : 2;
    Decided[Key].store(Taken, std::memory_order_relaxed);
  }
  return Taken == 1;
}

TsqlRule TsqlAggregateRule(std::string_view AFunction, const TsqlType& A) {
  if (!A) return Unknown();
  const std::string Op = Lower(AFunction);
  if (AFunction == "MAX" || AFunction == "MIN") {
    if (A.IsFamily(TsqlFamily::Bit) || A.IsFamily(TsqlFamily::Guid)) return InvalidOperand(A, Op);
    return Result(A);
  }
  if (!IsNumber(A) || A.IsFamily(TsqlFamily::Bit)) return InvalidOperand(A, Op);
  if (A.Info->Precedence < TsqlTypeRow(TsqlTypeId::Int).Precedence)
    return Result({&TsqlTypeRow(TsqlTypeId::Int)});
  if (A.IsFamily(TsqlFamily::Decimal) && A.Precision > 0)
    return Result(DecimalOf(38, AFunction == "AVG" ? std::max(A.Scale, 6) : A.Scale));
  return Result(A);
}

TsqlRule TsqlBranchRule(const TsqlType& A, const TsqlType& B) {
  if (!A) return Result(B);
  if (!B) return Result(A);
  const TsqlFamily FA = A.Info->Family, FB = B.Info->Family;
  const auto Group = [](TsqlFamily F) {
    return F == TsqlFamily::UnicodeText ? TsqlFamily::Text : F == TsqlFamily::Bit ? TsqlFamily::Integer : F;
  };
  // One column of the result holds one kind of value: SQLite would give each row its own.
  if (Group(FA) != Group(FB))
    return NoRule("results of types " + NameOf(A) + " and " + NameOf(B) + " in one column");
  TsqlType High = HigherPrecedence(A.Info, B.Info) == A.Info ? A : B;
  // Texts take the longer length (one not known leaves it unknown).
  if (IsText(A) && IsText(B))
    High.Length = A.Length < 0 || B.Length < 0     ? -1
                  : A.Length == 0 || B.Length == 0 ? 0
                                                   : std::max(A.Length, B.Length);
  return Result(High);
}

TsqlType TsqlTextFunctionType(std::string_view AFunction, const TsqlType& A, bool AUnicode) {
  if (A.Is(TsqlTypeId::Text) || A.Is(TsqlTypeId::NText)) return {A.Info};
  const bool Unicode = AUnicode || A.IsFamily(TsqlFamily::UnicodeText);
  const TsqlTypeInfo& Row = TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar);
  // A length not known (0) stays so: the argument may be a max.
  const bool Longest = AFunction == "REPLACE" || AFunction == "REPLICATE";
  return {&Row, Longest && A.Length > 0 ? Row.MaxSize : A.Length};
}

TsqlRule TsqlAsTextRule(std::string_view AFunction, const TsqlType& A) {
  if (!A || IsText(A) || IsWholeType(A) || A.IsFamily(TsqlFamily::Guid) ||
      (A.IsFamily(TsqlFamily::Decimal) && A.Precision > 0 && A.Scale == 0))
    return Result({&TsqlTypeRow(TsqlTypeId::VarChar)});
  // The server's text of a decimal keeps its scale, of a float six digits, of a date its own style.
  return NoRule(std::string(AFunction) + " of a value of type " + NameOf(A));
}

} // namespace kalvero::sql
