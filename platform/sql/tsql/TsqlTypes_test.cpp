#include "platform/sql/tsql/TsqlTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvero::sql {
namespace {

using F = TsqlFamily;

TEST(TsqlTypes, PrecedenceIsTheServersListHighestFirst) {
  // The server's documented data type precedence; names on one line share a place.
  const std::vector<std::vector<const char*>> Documented = {{"sql_variant"},
                                                            {"xml"},
                                                            {"datetimeoffset"},
                                                            {"datetime2"},
                                                            {"datetime"},
                                                            {"smalldatetime"},
                                                            {"date"},
                                                            {"time"},
                                                            {"float"},
                                                            {"real"},
                                                            {"decimal", "numeric"},
                                                            {"money"},
                                                            {"smallmoney"},
                                                            {"bigint"},
                                                            {"int"},
                                                            {"smallint"},
                                                            {"tinyint"},
                                                            {"bit"},
                                                            {"ntext"},
                                                            {"text"},
                                                            {"image"},
                                                            {"timestamp"},
                                                            {"uniqueidentifier"},
                                                            {"nvarchar", "sysname"},
                                                            {"nchar"},
                                                            {"varchar"},
                                                            {"char"},
                                                            {"varbinary"},
                                                            {"binary"}};
  std::size_t Listed = 0;
  int Above = 1000;
  for (const auto& Place : Documented) {
    const TsqlTypeInfo* First = FindTsqlType(Place[0]);
    ASSERT_NE(First, nullptr) << Place[0];
    EXPECT_LT(First->Precedence, Above) << Place[0];
    for (const char* Name : Place) {
      const TsqlTypeInfo* T = FindTsqlType(Name);
      ASSERT_NE(T, nullptr) << Name;
      EXPECT_EQ(T->Precedence, First->Precedence) << Name;
      ++Listed;
    }
    Above = First->Precedence;
  }
  EXPECT_EQ(Listed, TsqlTypes().size()) << "a row missing from the documented list";
  EXPECT_EQ(HigherPrecedence(FindTsqlType("int"), FindTsqlType("varchar"))->Id, TsqlTypeId::Int);
  EXPECT_EQ(HigherPrecedence(FindTsqlType("money"), FindTsqlType("decimal"))->Id, TsqlTypeId::Decimal);
  EXPECT_EQ(HigherPrecedence(FindTsqlType("smallmoney"), FindTsqlType("bigint"))->Id, TsqlTypeId::SmallMoney);
  EXPECT_EQ(HigherPrecedence(nullptr, FindTsqlType("int")), nullptr);
}

TEST(TsqlTypes, FamiliesStorageAndReadingBack) {
  struct Row {
    const char* Name;
    F Family;
    TsqlStorage Storage;
    TsqlReadAs ReadAs;
    TFieldType Field;
  };
  using S = TsqlStorage;
  using R = TsqlReadAs;
  using FT = TFieldType;
  const Row Cases[] = {
      {"bit", F::Bit, S::Integer, R::Boolean, FT::ftBoolean},
      {"tinyint", F::Integer, S::Integer, R::Stored, FT::ftByte},
      {"integer", F::Integer, S::Integer, R::Stored, FT::ftInteger},
      {"numeric", F::Decimal, S::Real, R::Stored, FT::ftBCD},
      {"smallmoney", F::Money, S::Amount, R::Currency, FT::ftCurrency},
      {"money", F::Money, S::Amount, R::Currency, FT::ftCurrency},
      {"real", F::Approximate, S::Real, R::Stored, FT::ftFloat},
      {"datetime2", F::Date, S::DateText, R::Date, FT::ftDateTime},
      {"smalldatetime", F::Date, S::DateText, R::Date, FT::ftDateTime},
      {"date", F::Date, S::DateText, R::Date, FT::ftDate},
      {"time", F::Time, S::Text, R::Stored, FT::ftTime},
      {"char", F::Text, S::Text, R::Stored, FT::ftFixedChar},
      {"varchar", F::Text, S::Text, R::Stored, FT::ftString},
      {"nvarchar", F::UnicodeText, S::Text, R::Stored, FT::ftWideString},
      {"sysname", F::UnicodeText, S::Text, R::Stored, FT::ftWideString},
      {"ntext", F::UnicodeText, S::Text, R::Stored, FT::ftWideMemo},
      {"varbinary", F::Binary, S::Blob, R::Stored, FT::ftVarBytes},
      {"blob", F::Binary, S::Blob, R::Stored, FT::ftBlob},
      {"uniqueidentifier", F::Guid, S::Text, R::Stored, FT::ftGuid},
  };
  for (const Row& C : Cases) {
    const TsqlTypeInfo* T = FindTsqlType(C.Name);
    ASSERT_NE(T, nullptr) << C.Name;
    EXPECT_EQ(T->Family, C.Family) << C.Name;
    EXPECT_EQ(T->Storage, C.Storage) << C.Name;
    EXPECT_EQ(T->ReadAs, C.ReadAs) << C.Name;
    EXPECT_EQ(T->FieldType, C.Field) << C.Name;
  }
  // The whole types' ranges, bit's included, are the server's.
  EXPECT_EQ(FindTsqlType("tinyint")->Max, 255);
  EXPECT_EQ(FindTsqlType("smallint")->Min, -32768);
  EXPECT_EQ(FindTsqlType("int")->Max, 2147483647);
  EXPECT_EQ(FindTsqlType("bit")->Max, 1);
  EXPECT_EQ(FindTsqlType("smallmoney")->Max, 2147483647) << "in ten-thousandths";
  // Only the older date kinds take a number as days from 1900-01-01.
  for (const TsqlTypeInfo& T : TsqlTypes())
    EXPECT_EQ(T.NumberAsDays, T.Id == TsqlTypeId::DateTime || T.Id == TsqlTypeId::SmallDateTime) << T.Name;
  EXPECT_EQ(FindTsqlType("DateTime"), &TsqlTypeRow(TsqlTypeId::DateTime));
  for (const char* Unknown : {"", "varchar2", "int4", "geography", "datetime3"})
    EXPECT_EQ(FindTsqlType(Unknown), nullptr) << Unknown;
}

TEST(TsqlTypes, DeclarationsGiveTheirSizes) {
  struct Row {
    const char* Declared;
    TsqlTypeId Id;
    int Length, Precision, Scale;
  };
  using I = TsqlTypeId;
  const Row Cases[] = {
      {"varchar(50) COLLATE NOCASE", I::VarChar, 50, 0, 0},
      {"  NVARCHAR ( MAX )", I::NVarChar, -1, 0, 0},
      {"char", I::Char, 0, 0, 0},
      {"text COLLATE NOCASE", I::Text, -1, 0, 0},
      {"sysname", I::SysName, 128, 0, 0},
      {"decimal(19, 4)", I::Decimal, 0, 19, 4},
      {"numeric(5)", I::Numeric, 0, 5, 0},
      {"decimal", I::Decimal, 0, 0, 0},
      {"float(24)", I::Float, 0, 24, 0},
      {"float", I::Float, 0, 53, 0},
      {"datetime2(3)", I::DateTime2, 0, 0, 3},
      {"datetime2", I::DateTime2, 0, 0, 7},
      {"INTEGER PRIMARY KEY AUTOINCREMENT", I::Int, 0, 0, 0},
      {"varbinary(16)", I::VarBinary, 16, 0, 0},
  };
  for (const Row& C : Cases) {
    const TsqlType T = ParseTsqlType(C.Declared);
    ASSERT_TRUE(T) << C.Declared;
    EXPECT_EQ(T.Info->Id, C.Id) << C.Declared;
    EXPECT_EQ(T.Length, C.Length) << C.Declared;
    EXPECT_EQ(T.Precision, C.Precision) << C.Declared;
    EXPECT_EQ(T.Scale, C.Scale) << C.Declared;
  }
  EXPECT_FALSE(ParseTsqlType("varchar2(10)"));
  EXPECT_FALSE(ParseTsqlType(""));
  EXPECT_TRUE(DeclaredTypeIs("SMALLMONEY NOT NULL", TsqlTypeId::SmallMoney));
  EXPECT_TRUE(DeclaredFamilyIs("datetime2(7)", TsqlFamily::Date));
}

} // namespace
} // namespace kalvero::sql

namespace kalvero::sql {
namespace {

// What each rule gives: "=type" a result of that type ("=?" not known: checked as the statement runs),
// "#number" the server's error, "refused" no rule (the statement is refused naming the construct).
std::string Outcome(const TsqlRule& R) {
  if (R.Outcome == TsqlRule::Kind::Error) return "#" + std::to_string(R.Error);
  if (R.Outcome == TsqlRule::Kind::None) return R.Message.empty() ? "refused without a name" : "refused";
  if (!R.Type) return "=?";
  std::string Name(R.Type.Info->Name);
  if (R.Type.Info->Family == TsqlFamily::Decimal && R.Type.Precision > 0)
    Name += "(" + std::to_string(R.Type.Precision) + "," + std::to_string(R.Type.Scale) + ")";
  return "=" + Name;
}

TEST(TsqlRules, AnOperatorMeetingTypesItHasNoRuleForIsRefused) {
  struct Case {
    const char* Op;
    const char* A;
    const char* B;
    const char* Expected;
  };
  const std::vector<Case> Cases = {
      // Results the server gives by its precedence and sizing rules.
      {"+", "int", "bigint", "=BIGINT"},
      {"+", "tinyint", "int", "=INT"},
      {"*", "int", "money", "=MONEY"},
      {"-", "float", "int", "=FLOAT"},
      {"+", "decimal(5,2)", "decimal(10,4)", "=DECIMAL(11,4)"},
      {"*", "decimal(5,2)", "int", "=DECIMAL(16,2)"},
      {"+", "decimal", "int", "=DECIMAL"}, // a product database's decimal: its scale is not known
      {"+", "varchar(3)", "nvarchar(2)", "=NVARCHAR"},
      {"+", "varchar(3)", "int", "=INT"}, // the text is converted as the statement runs
      {"&", "int", "bit", "=INT"},
      {"+", "", "int", "=?"}, // a parameter
      // The server's own errors.
      {"*", "varchar(1)", "varchar(1)", "#8117"},
      {"-", "nvarchar(5)", "varchar(1)", "#8117"},
      {"%", "varchar(1)", "char(1)", "#8117"},
      // No rule: refused by name, never SQLite's answer.
      {"+", "tinyint", "tinyint", "refused"}, // the server keeps tinyint and overflows at 256
      {"*", "smallint", "tinyint", "refused"},
      {"+", "bit", "bit", "refused"},
      {"^", "int", "int", "refused"},
      {"&", "int", "decimal(5,2)", "refused"},
      {"|", "varchar(1)", "int", "refused"},
      {"+", "varbinary(2)", "int", "refused"},
      {"+", "uniqueidentifier", "varchar(36)", "refused"},
      {"-", "datetime", "time", "refused"},
      {"*", "xml", "int", "refused"},
      {"/", "money", "int", "refused"},
      {"%", "float", "int", "refused"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(Outcome(TsqlArithmeticRule(C.Op, ParseTsqlType(C.A), ParseTsqlType(C.B))), C.Expected)
        << C.A << " " << C.Op << " " << C.B;

  const std::vector<Case> Others = {
      // unary
      {"-", "int", "", "=INT"},
      {"~", "smallint", "", "=SMALLINT"},
      {"~", "bit", "", "refused"},
      {"-", "varchar(2)", "", "refused"},
      {"-", "bit", "", "refused"},
      {"~", "float", "", "refused"},
      // comparison ("="), a value stored ("store")
      {"=", "int", "varchar(5)", "=BIT"},
      {"=", "datetime", "varchar(8)", "=BIT"},
      {"=", "datetime", "int", "=BIT"}, // days, or the server's error, by the date rules
      {"=", "varbinary(1)", "int", "refused"},
      {"=", "uniqueidentifier", "int", "refused"},
      {"=", "time", "datetime", "refused"},
      // a decimal's text keeps its scale, which one declared without it does not tell
      {"store", "varchar(10)", "decimal(19,4)", "=BIT"},
      {"store", "varchar(10)", "numeric(4,2)", "=BIT"},
      {"store", "varchar(10)", "decimal", "refused"},
      {"store", "varchar(10)", "float", "=BIT"}, // its text is style 0, which the store writes
      {"store", "varchar(10)", "int", "=BIT"},
      {"store", "int", "decimal(19,4)", "=BIT"},
      // aggregates
      {"MAX", "bit", "", "#8117"},
      {"SUM", "bit", "", "#8117"},
      {"AVG", "varchar(3)", "", "#8117"},
      {"MIN", "uniqueidentifier", "", "#8117"},
      {"SUM", "tinyint", "", "=INT"},
      {"AVG", "decimal(10,2)", "", "=DECIMAL(38,6)"},
      {"MAX", "datetime", "", "=DATETIME"},
      // one column of CASE, COALESCE or UNION results
      {"branch", "int", "bigint", "=BIGINT"},
      {"branch", "varchar(2)", "nvarchar(3)", "=NVARCHAR"},
      {"branch", "", "money", "=MONEY"},
      {"branch", "int", "decimal(3,1)", "refused"},
      {"branch", "varchar(1)", "int", "refused"},
      {"branch", "datetime", "varchar(8)", "refused"},
      // a value turned into text by a function
      {"LEN", "int", "", "=VARCHAR"},
      {"LEN", "decimal(3,0)", "", "=VARCHAR"},
      {"LEN", "numeric(3,2)", "", "refused"},
      {"UPPER", "float", "", "refused"},
      {"LEN", "datetime", "", "refused"},
  };
  for (const Case& C : Others) {
    const std::string_view Op = C.Op;
    const TsqlType A = ParseTsqlType(C.A), B = ParseTsqlType(C.B);
    const TsqlRule R = Op == "="                      ? TsqlComparisonRule(A, B)
                       : Op == "store"                ? TsqlComparisonRule(A, B, true)
                       : Op == "branch"               ? TsqlBranchRule(A, B)
                       : Op == "LEN" || Op == "UPPER" ? TsqlAsTextRule(Op, A)
                       : Op.size() == 3               ? TsqlAggregateRule(Op, A)
                                                      : TsqlUnaryRule(Op, A);
    EXPECT_EQ(Outcome(R), C.Expected) << C.Op << " " << C.A << " " << C.B;
  }
}

// A store decided once for its pair of rows is decided as the rule decides it for every size of either type:
// the sizes the rule reads are in what the decision is kept by, whichever size comes first.
TEST(TsqlRules, AStoreDecidedOnceForItsPairIsTheRulesForEverySize) {
  std::vector<TsqlType> Types;
  for (const TsqlTypeInfo& Row : TsqlTypes())
    for (const int Length : {4, -1, 0})
      for (const int Precision : {10, 0}) Types.push_back({&Row, Length, Precision, Precision ? 2 : 0});
  int Refused = 0;
  for (const TsqlType& To : Types)
    for (const TsqlType& From : Types) {
      const bool Taken = TsqlStoreRule(To, From).Outcome == TsqlRule::Kind::Result;
      Refused += !Taken;
      ASSERT_EQ(TsqlStoreTaken(To, From), Taken) << TsqlDeclaration(To) << " (" << To.Length << ") <- "
                                                 << TsqlDeclaration(From) << " (" << From.Precision << ")";
    }
  EXPECT_GT(Refused, 0);
}

} // namespace
} // namespace kalvero::sql
