// Every store has the server's conversion for its pair of types, or is refused: the pairs are generated from
// the type table (every column type) and the client's value kinds (every parameter kind), beside literal,
// variable, expression and column sources, and what is stored is read back with SQLite's own API.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <sqlite3.h>

#include <limits>
#include <set>

namespace kalvero::sql {
namespace {

using namespace semantics_test;

// A value bound for each kind the driver binds, checked against the table of kinds.
std::vector<std::pair<TsqlParamKind, Variant>> ValueOfEachKind() {
  std::vector<std::pair<TsqlParamKind, Variant>> R = {
      {TsqlParamKind::Bit, Variant(true)},
      {TsqlParamKind::BigInt, Variant(7LL)},
      {TsqlParamKind::Float, Variant(2.5)},
      {TsqlParamKind::Decimal, Variant(Currency::FromScaled(25000))},
      {TsqlParamKind::DateTime, Variant::FromDateTime(45366.5)},
      {TsqlParamKind::NVarChar, Variant("10:30")},
      {TsqlParamKind::NVarCharBlank, Variant("10:30 ")},
      {TsqlParamKind::NVarCharMax, Variant(std::string(4001, 'x'))},
      {TsqlParamKind::VarBinary, Variant::FromBytes(std::string_view("\x01\x02\x03\x04\x05", 5))},
      {TsqlParamKind::Image, Variant::FromBytes(std::string(8001, '\x01'))}};
  for (const auto& [Kind, Value] : R) EXPECT_EQ(TsqlParamKindOf(Value), Kind);
  return R;
}

// A column of each type of the table, sized: text and binary of 4, decimal(10, 2).
TsqlType Sized(const TsqlTypeInfo& ARow) {
  TsqlType T{&ARow};
  if (ARow.Sizing == TsqlSizing::Length) T.Length = 4;
  if (ARow.Sizing == TsqlSizing::PrecisionScale) T.Precision = 10, T.Scale = 2;
  if (ARow.Sizing == TsqlSizing::Mantissa) T.Precision = 53;
  if (ARow.Sizing == TsqlSizing::Fraction) T.Scale = 7;
  return T;
}

class StorePairs : public Semantics {
protected:
  void MakeTable(const std::string& ADeclared) {
    C.Execute("CREATE TABLE S (Id int, V " + ADeclared + ", Txt varchar(10), Num int)");
    C.Execute("INSERT INTO S (Id, Txt, Num) VALUES (0, 'abc', 5)");
  }
  void DropTable() { C.Execute("DROP TABLE S"); }
};

// The types whose conversion the layer lacks take no value of any source, and nothing of it reaches the file;
// NULL alone goes in as NULL.
TEST_F(StorePairs, ATypeWithoutAConversionRefusesEveryValue) {
  std::set<std::string> Refused;
  const auto Kinds = ValueOfEachKind();
  for (const TsqlTypeInfo& Row : TsqlTypes()) {
    const TsqlType Type = Sized(Row);
    if (TsqlStoresInto(Type)) continue;
    const std::string Declared = TsqlDeclaration(Type);
    Refused.insert(Declared);
    MakeTable(Declared);
    const std::vector<std::string> Sources = {"'10:30'",   "''",
                                              "5",         "0.1",
                                              "1e300",     "0x0102030405",
                                              "Txt",       "Num",
                                              "Txt + 'x'", "(SELECT Txt FROM S WHERE Id = 0)",
                                              "@v"};
    for (const std::string& Source : Sources) {
      const std::string Declare = "DECLARE @v varchar(10) = 'abc' ";
      for (const std::string& Sql : {"INSERT INTO S (Id, V) SELECT 1, " + Source + " FROM S WHERE Id = 0",
                                     "INSERT INTO S (Id, V) VALUES (1, " + Source + ")",
                                     "UPDATE S SET V = " + Source + " WHERE Id = 0"})
        EXPECT_EQ(Outcome(Declare + Sql), "#refused") << Declared << ": " << Sql;
    }
    for (const auto& [Kind, Value] : Kinds)
      EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (1, :p)", {{"p", Value}}), "#refused")
          << Declared << " <- kind " << static_cast<char>(Kind);
    EXPECT_EQ(Outcome("DECLARE @x " + Declared), "#refused") << Declared;
    EXPECT_EQ(Stored("SELECT count(*), count(V) FROM S"), "1|0") << Declared;
    EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (2, NULL)"), "");
    EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (3, :p)", {{"p", Null()}}), "");
    EXPECT_EQ(Stored("SELECT group_concat(Id), count(V) FROM S WHERE Id > 0"), "2,3|0") << Declared;
    DropTable();
  }
  EXPECT_EQ(Refused, (std::set<std::string>{"time(7)", "datetimeoffset(7)", "uniqueidentifier", "binary(4)",
                                            "varbinary(4)", "real"}));
  // A max holds any value as it is.
  EXPECT_EQ(Outcome("DECLARE @x varbinary(max) = 0x0102 SELECT 1"), "1");
}

// A number, a date or a uniqueidentifier stored into text or ntext is the server's error 206, whatever its
// source; a text goes in as it is.
TEST_F(StorePairs, TextAndNtextTakeTextsAlone) {
  for (const char* Declared : {"text", "ntext"}) {
    MakeTable(Declared);
    for (const auto& [Kind, Value] : ValueOfEachKind()) {
      const bool Text = TsqlParamType(Kind).Info->IsCharacter(),
                 Bytes = Kind == TsqlParamKind::VarBinary || Kind == TsqlParamKind::Image;
      if (Bytes) continue; // binary into text is refused by the comparison rule's own case
      EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (1, :p)", {{"p", Value}}), Text ? "" : "#206")
          << Declared << " <- kind " << static_cast<char>(Kind);
    }
    for (const char* Source : {"5", "2.5", "1e3", "Num", "Num + 1", "GETDATE()", "CAST(1 AS bit)"})
      EXPECT_EQ(Outcome(std::string("UPDATE S SET V = ") + Source), "#206") << Declared << " <- " << Source;
    EXPECT_EQ(Outcome("DECLARE @d datetime = GETDATE() INSERT INTO S (Id, V) VALUES (2, @d)"), "#206");
    EXPECT_EQ(Outcome("UPDATE S SET V = Txt + 'd' WHERE Id = 0"), "");
    EXPECT_EQ(Stored("SELECT typeof(V), V FROM S WHERE Id = 0"), "text|abcd");
    EXPECT_EQ(Stored("SELECT count(*) FROM S WHERE Id <> 0 AND typeof(V) <> 'text'"), "0") << Declared;
    DropTable();
  }
}

// A NaN or an infinite double is refused as the parameters are read (8023), before any statement of the batch
// runs, into a column of every type.
TEST_F(StorePairs, ANanOrInfiniteParameterIsRefusedBeforeTheBatchRuns) {
  for (const TsqlTypeInfo& Row : TsqlTypes()) {
    const TsqlType Type = Sized(Row);
    if (Row.Id == TsqlTypeId::Timestamp || Row.Family == TsqlFamily::Other) continue; // no store of a value
    const std::string Declared = TsqlDeclaration(Type);
    MakeTable(Declared);
    for (const double D : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()})
      EXPECT_EQ(Outcome("INSERT INTO S (Id) VALUES (7) INSERT INTO S (Id, V) VALUES (1, :p)", {{"p", D}}),
                "#8023")
          << Declared << " <- " << D;
    EXPECT_EQ(Stored("SELECT count(*) FROM S"), "1") << Declared;
    DropTable();
  }
}

// Float arithmetic beyond the float range is the server's error 8115, where SQLite would store Inf.
TEST_F(StorePairs, FloatArithmeticBeyondItsRangeIsAnOverflow) {
  MakeTable("float");
  C.Execute("UPDATE S SET V = 1e308");
  for (const char* Value : {"V * 10", "V + V", "-V - V", "V / 1e-10", "1e308 * 10", "V * :f"})
    EXPECT_EQ(Outcome(std::string("UPDATE S SET V = ") + Value, {{"f", 10.0}}), "#8115") << Value;
  EXPECT_EQ(Outcome("SELECT V * 10 FROM S"), "#8115");
  EXPECT_EQ(Stored("SELECT typeof(V), V FROM S"), "real|1.0e+308");
}

// A float stored into money is its own value: the REALs nearest the range's ends lie past them (8115), where
// a currency parameter's end, bound as that REAL, stands for the end.
TEST_F(StorePairs, AFloatPastMoneysRangeIsAnOverflow) {
  MakeTable("money");
  const double Top = 922337203685477.5807, Last = 922337203685477.5;
  for (const double D : {Top, -Top, 1e16})
    EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (1, :p)", {{"p", D}}), "#8115") << D;
  EXPECT_EQ(Outcome("DECLARE @f float = :p INSERT INTO S (Id, V) VALUES (1, @f)", {{"p", Top}}), "#8115");
  EXPECT_EQ(Outcome("UPDATE S SET V = :p * 1.0", {{"p", Top}}), "#8115");
  EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (2, :p)", {{"p", Last}}), "");
  EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (3, :p)", {{"p", -Last}}), "");
  EXPECT_EQ(Outcome("INSERT INTO S (Id, V) VALUES (4, :p)", {{"p", Currency::FromScaled(INT64_MAX)}}), "");
  EXPECT_EQ(Stored("SELECT group_concat(Id) FROM S WHERE Id > 0"), "2,3,4");
  EXPECT_EQ(Stored("SELECT printf('%.1f', V) FROM S WHERE Id = 2"), "922337203685477.5");
  EXPECT_EQ(Rows("SELECT CONVERT(varchar(30), V) FROM S WHERE Id = 4"), "922337203685477.58");
}

// A number stored into a date variable is the server's error 206 whatever its source, as in a
// column; a datetime takes it as days.
TEST_F(StorePairs, ANumberIntoADateVariableIsAnOperandClash) {
  for (const auto& [Kind, Value] : ValueOfEachKind()) {
    if (TsqlParamType(Kind).Info->IsNumeric()) {
      EXPECT_EQ(Outcome("DECLARE @v date SET @v = :p SELECT @v", {{"p", Value}}), "#206")
          << "kind " << static_cast<char>(Kind);
    }
  }
  EXPECT_EQ(Outcome("DECLARE @v date = 5 SELECT @v"), "#206");
  EXPECT_EQ(Outcome("DECLARE @v date = 5.5 SELECT @v"), "#206");
  EXPECT_EQ(Outcome("DECLARE @v datetime SET @v = :p SELECT CONVERT(varchar(10), @v, 120)", {{"p", 1LL}}),
            "1900-01-02");
}

} // namespace
} // namespace kalvero::sql
