// The server's data types, one row each: every type decision of the SQL layer (the translation, the run-time
// functions, the reading of values, the dataset's field types) reads this table, so that adding a type is a
// row and no two places can disagree about one.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/FieldType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

enum class TsqlTypeId : std::uint8_t {
  Bit,
  TinyInt,
  SmallInt,
  Int,
  BigInt,
  Decimal,
  Numeric,
  SmallMoney,
  Money,
  Real,
  Float,
  Date,
  Time,
  SmallDateTime,
  DateTime,
  DateTime2,
  DateTimeOffset,
  Char,
  VarChar,
  Text,
  NChar,
  NVarChar,
  NText,
  SysName,
  Binary,
  VarBinary,
  Image,
  Timestamp,
  UniqueIdentifier,
  Xml,
  SqlVariant
};

enum class TsqlFamily : std::uint8_t {
  Integer,     // exact whole numbers: tinyint, smallint, int, bigint
  Bit,         // 0 or 1
  Decimal,     // decimal and numeric: a precision and a scale
  Money,       // whole numbers of ten-thousandths
  Approximate, // real, float
  Date,        // the kinds that hold a day: date, smalldatetime, datetime, datetime2, datetimeoffset
  Time,        // a time of day alone
  Text,        // char, varchar, text: one byte per character of the code page
  UnicodeText, // nchar, nvarchar, ntext, sysname
  Binary,      // binary, varbinary, image, timestamp
  Guid,        // uniqueidentifier
  Other        // xml, sql_variant
};

// What a declaration may say in parentheses after the name.
enum class TsqlSizing : std::uint8_t {
  None,           // int, money, datetime, text, ...
  Length,         // char(n), varchar(n | max), binary(n), ...
  PrecisionScale, // decimal(p[, s])
  Mantissa,       // float(n)
  Fraction        // datetime2(n), time(n), datetimeoffset(n): digits of the seconds' fraction
};

// How a value of the type is kept in a SQLite file.
enum class TsqlStorage : std::uint8_t {
  Integer, // a whole number
  Real,    // a number, whole or not (decimal columns keep what is stored)
  Amount,  // money: an integer, or a real for an amount with decimals, always of four decimals
  DateText,
  Text,
  Blob,
  Any // sql_variant: as the value is
};

// What a value read back from a column of the type becomes.
enum class TsqlReadAs : std::uint8_t {
  Stored,   // as SQLite gives it
  Boolean,  // 0 / 1 as False / True
  Currency, // four exact decimals
  Date      // the stored text (or an old row's number) as a date
};

struct TsqlTypeInfo {
  TsqlTypeId Id;
  std::string_view Name; // upper case, as the server names it
  TsqlFamily Family;
  int Precedence; // the server's data type precedence: the operand of lower precedence is converted
  TsqlSizing Sizing;
  int DefaultSize;       // a length, precision or fraction when the declaration gives none; -1: unbounded
  int MaxSize;           // the largest length, precision or fraction a declaration may give
  bool Fixed;            // padded to its length (char, nchar, binary)
  std::int64_t Min, Max; // the range of a whole type (bit: 0..1)
  TsqlStorage Storage;
  TsqlReadAs ReadAs;
  int XType; // the type's number in the server's catalogue views (syscolumns.xtype)
  TFieldType FieldType;
  int Digits;        // the decimal digits a whole number or money amount of the type may have
  bool NumberAsDays; // a number converts to it as days from 1900-01-01; the newer date kinds refuse one
  bool Converted;    // the layer's conversions (CAST, CONVERT, a declared variable) give its values as the
                     // server does; to any other type they are refused

  bool IsWhole() const { return Family == TsqlFamily::Integer || Family == TsqlFamily::Bit; }
  bool IsNumeric() const {
    return IsWhole() || Family == TsqlFamily::Decimal || Family == TsqlFamily::Money ||
           Family == TsqlFamily::Approximate;
  }
  bool IsCharacter() const { return Family == TsqlFamily::Text || Family == TsqlFamily::UnicodeText; }
  bool IsDate() const { return Family == TsqlFamily::Date; }
};

// A type as a column, variable or expression has it: its row and its size.
struct TsqlType {
  const TsqlTypeInfo* Info = nullptr; // null: not a type of the table (or not known)
  int Length = 0;                     // characters or bytes; -1: MAX or unbounded (text, image); 0: not given
  int Precision = 0;                  // decimal's digits (0: not given), float's mantissa bits
  int Scale = 0;                      // decimal's decimals, the fraction digits of datetime2 and time

  explicit operator bool() const { return Info != nullptr; }
  bool Is(TsqlTypeId AId) const { return Info && Info->Id == AId; }
  bool IsFamily(TsqlFamily AFamily) const { return Info && Info->Family == AFamily; }
};

// What the server makes of an operator's operands: the type of its result (no row where an operand's type is
// not known: the run-time functions check such values as the statement runs), its own error, or no rule the
// layer has, which refuses the statement: the default is refusal, never SQLite's own answer.
struct TsqlRule {
  enum class Kind : std::uint8_t { Result, Error, None };
  Kind Outcome = Kind::None;
  TsqlType Type;       // Result
  int Error = 0;       // Error: the server's number
  std::string Message; // Error: the server's text; None: the construct, to name in the refusal
};
// A binary + - * / % & | ^ (AOp as written).
TsqlRule TsqlArithmeticRule(std::string_view AOp, const TsqlType& A, const TsqlType& B);
// A unary - + ~.
TsqlRule TsqlUnaryRule(std::string_view AOp, const TsqlType& A);
// A comparison (= <> < > ...), and a value stored into a column or variable of type A (AStore).
TsqlRule TsqlComparisonRule(const TsqlType& A, const TsqlType& B, bool AStore = false);
// A value of type AFrom stored into a column or variable of type ATo: the server's conversion for the pair,
// its error (a number, date or uniqueidentifier into text or ntext is 206), or no rule the layer has. The
// types whose conversion the layer does not carry out (see TsqlStoresInto) refuse a value of any type, also
// one whose type is not known (AFrom empty).
TsqlRule TsqlStoreRule(const TsqlType& ATo, const TsqlType& AFrom);
// Whether TsqlStoreRule(ATo, AFrom) gives a result, neither an error nor a refusal: decided once for each
// pair of rows (with a MAX length of ATo and a known precision of AFrom, the rest of the types the rule
// reads), so that a row of many columns of one pair of types costs one decision.
bool TsqlStoreTaken(const TsqlType& ATo, const TsqlType& AFrom);
// Whether the layer converts a value stored into a column or variable of type ATo as the server does: not
// into time, datetimeoffset, uniqueidentifier, binary(n), varbinary(n) or real (a 4-byte float), whose
// rounding, offset, padding and checks it lacks. The product's schema has two time columns
// (TimeInterval.FromTime and ToTime), which no statement of the system writes: they take NULL only.
bool TsqlStoresInto(const TsqlType& ATo);
// SUM, AVG, MAX, MIN (AFunction upper case) of a value of type A.
TsqlRule TsqlAggregateRule(std::string_view AFunction, const TsqlType& A);
// The results of one CASE, COALESCE or UNION column, two at a time: the type they share.
TsqlRule TsqlBranchRule(const TsqlType& A, const TsqlType& B);
// A value the server turns into text where a function expects one (LEN, UPPER, ...).
TsqlRule TsqlAsTextRule(std::string_view AFunction, const TsqlType& A);
// The type of a text function's result (AFunction upper case) of the text A: a varchar, or an nvarchar where
// A or another argument is Unicode (AUnicode: REPLACE's); UPPER, LOWER, LTRIM, RTRIM, TRIM, REVERSE, LEFT,
// RIGHT and SUBSTRING keep A's length, REPLACE and REPLICATE give 8,000 bytes (4,000 characters of an
// nvarchar); a max stays a max. A text or ntext keeps its type.
TsqlType TsqlTextFunctionType(std::string_view AFunction, const TsqlType& A, bool AUnicode = false);

// A client parameter has the type the server gives the value bound to it, by the value's kind, as the ODBC
// driver binds it: bit, bigint, float, decimal(19, 4), datetime, nvarchar (nvarchar(max) beyond 4,000 UTF-16
// code units) and varbinary (image beyond 8,000 bytes). One letter each, as the kept translations list them.
// A text is an nvarchar(4000), the longest its kind holds, where the driver binds nvarchar(n) of its own
// length: what the server cuts of a join of texts is the same for both (past 4,000 code units), and one
// translation serves every value of the kind. Bytes' length is left open: a value is never longer than its
// own parameter's type. A NULL has no type, as the NULL keyword: the driver binds it as
// varchar(1), which the server does not store into a binary column, where the system stores NULL to clear a
// blob.
enum class TsqlParamKind : char {
  Untyped = '?', // no value bound, or one that binds as no type (an array)
  Null = 'n',
  Bit = 'b',
  BigInt = 'i',
  Float = 'f',
  Decimal = 'c',
  DateTime = 'd',
  NVarChar = 't',
  NVarCharBlank = 'w', // a text ending in a blank, which a shorter column may cut (the blanks past it only)
  NVarCharMax = 'T',   // beyond 4,000 UTF-16 code units: the driver binds it as nvarchar(max)
  VarBinary = 'x',
  Image = 'X'
};
TsqlParamKind TsqlParamKindOf(const Variant& AValue);
TsqlType TsqlParamType(TsqlParamKind AKind);

// Every row, in the order of TsqlTypeId.
std::span<const TsqlTypeInfo> TsqlTypes();
// The other names FindTsqlType knows ("INTEGER", "DEC", SQLite's "BLOB", ...).
std::vector<std::string_view> TsqlTypeAliases();
const TsqlTypeInfo& TsqlTypeRow(TsqlTypeId AId);
// The name as the server's messages write it ("int", "varchar").
std::string TsqlTypeName(TsqlTypeId AId);
// The text of the server's 8115: a value (an expression, or one of the type AFrom names, "varchar") that the
// type AType names ("int") cannot hold.
std::string TsqlOverflowText(std::string_view AType, std::string_view AFrom = "expression");
// The row of a type name or alias ("int", "INTEGER", "numeric", "sysname"), any case; null if none.
const TsqlTypeInfo* FindTsqlType(std::string_view AName);
// A declared type ("varchar(50) COLLATE NOCASE", "decimal(19, 4)", "INTEGER PRIMARY KEY AUTOINCREMENT"):
// its first word looked up, and its size read. No row for a name the table lacks.
TsqlType ParseTsqlType(std::string_view ADeclared);
// The row of a declared type, or null.
const TsqlTypeInfo* TsqlTypeOf(std::string_view ADeclared);
// Whether the declared type's row is AId.
bool DeclaredTypeIs(std::string_view ADeclared, TsqlTypeId AId);
bool DeclaredFamilyIs(std::string_view ADeclared, TsqlFamily AFamily);
// AName as a quoted SQLite name ("a""b"), whatever it holds.
std::string TsqlQuotedName(std::string_view AName);
// The type as a column declares it ("varchar(50)", "decimal(10, 2)", "int"); empty where its size is not
// known (a text or binary type of no length), as a column of another size would store other values.
std::string TsqlDeclaration(const TsqlType& AType);
// The checks a column of the suite's SQLite tables carries for the server's errors that SQLite lacks: a text
// longer than its column (8152) and money beyond its range (8115). The driver knows them by their names.
std::string TsqlLengthCheck(std::string_view AColumn, int ALength);
std::string TsqlMoneyCheck(std::string_view AColumn);
// Of two operands, the row whose type the server converts the other to; null where either is null.
const TsqlTypeInfo* HigherPrecedence(const TsqlTypeInfo* A, const TsqlTypeInfo* B);

} // namespace kalvero::sql
