// Each conversion the server makes in a comparison, LIKE or store is made whatever the operand's shape: a
// literal, a variable, an expression, a subquery, an aggregate, or a column of a derived table or common
// table expression.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace kalvero::sql::semantics_test {
namespace {

class Decisions : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    // Texts of each kind a comparison converts, one table each: the server may read any row's text first.
    C.ExecuteNative("CREATE TABLE Nums (Id int, P varchar(10) COLLATE NOCASE)");
    C.ExecuteNative(
        "CREATE TABLE Words (Id int, V varchar(10) COLLATE NOCASE, W nvarchar(10) COLLATE NOCASE)");
    C.ExecuteNative("CREATE TABLE Days (Id int, T varchar(20) COLLATE NOCASE)");
    C.ExecuteNative("CREATE TABLE Flags (Id int, T varchar(10) COLLATE NOCASE)");
    C.ExecuteNative("CREATE TABLE Sums (Id int, T varchar(20) COLLATE NOCASE)");
    C.Execute("INSERT INTO Nums VALUES (1, '007') INSERT INTO Nums VALUES (2, '42') "
              "INSERT INTO Words VALUES (1, 'abc ', 'abc ') INSERT INTO Days VALUES (1, '2024-03-15') "
              "INSERT INTO Flags VALUES (1, 'true') INSERT INTO Sums VALUES (1, '$1,000.00')");
  }
  // Each case's rows, or its error or refusal.
  void Expect(std::initializer_list<Case> ACases) {
    for (const Case& X : ACases) EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
  }
};

// A text compared with a number is read as the number's type, whatever the number's shape.
TEST_F(Decisions, TextAgainstANumberOfAnyShape) {
  Expect({
      {"DECLARE @n INT SET @n = 7 SELECT Id FROM Nums WHERE P = @n", "1"},
      {"DECLARE @n INT SET @n = 7 SELECT Id FROM Nums WHERE @n = P", "1"},
      {"SELECT Id FROM Nums WHERE P = 3 + 4", "1"},
      {"SELECT Id FROM Nums WHERE P = Id * 7", "1"},
      {"SELECT Id FROM Nums WHERE P IN (SELECT Id * 7 FROM Nums)", "1"},
      // Each branch of a UNION, EXCEPT or INTERSECT is compared as an IN list's value.
      {"SELECT Id FROM Nums WHERE P IN (SELECT 7 UNION SELECT 8)", "1"},
      {"SELECT Id FROM Nums WHERE Id * 7 IN (SELECT P FROM Nums UNION ALL SELECT '14') ORDER BY Id", "1;2"},
      {"SELECT Id FROM Nums WHERE P NOT IN (SELECT Id * 7 FROM Nums EXCEPT SELECT 42)", "2"},
      {"SELECT Id FROM Nums WHERE Id IN (SELECT 'x' UNION SELECT '2')", "#245"},
      {"SELECT Id FROM Nums WHERE P IN (SELECT 7 UNION SELECT '42')", "#refused"},
      {"SELECT Id FROM Nums WHERE P = (SELECT MAX(Id) * 21 FROM Nums)", "2"},
      {"SELECT Id FROM Nums WHERE P < (SELECT COUNT(*) * 10 FROM Nums)", "1"},
      {"DECLARE @n INT SET @n = 7 SELECT Id FROM Nums WHERE P IN (1, @n) OR P BETWEEN @n * 5 AND 50 "
       "ORDER BY Id",
       "1;2"},
      {"SELECT COUNT(*) FROM (SELECT P AS X FROM Nums) D WHERE X < 9", "1"},
      {"SELECT COUNT(*) FROM (SELECT P FROM Nums) D WHERE D.P < 9", "1"},
      {"WITH D AS (SELECT P AS X FROM Nums) SELECT COUNT(*) FROM D WHERE X < 9", "1"},
      {"WITH D (X) AS (SELECT P FROM Nums) SELECT COUNT(*) FROM D WHERE 9 > X", "1"},
      {"SELECT COUNT(*) FROM (SELECT X FROM (SELECT P AS X FROM Nums) E) D WHERE X < 9", "1"},
      // COALESCE has its numbers' type: its texts are converted to it, whatever their shape.
      {"SELECT COUNT(*) FROM Nums WHERE COALESCE(P + '', 5) < 9", "1"},
      {"SELECT COUNT(*) FROM Nums WHERE COALESCE((SELECT P FROM Nums WHERE Id = 2), Id) < 50", "2"},
      // NULLIF compares as "=" does and gives its first value as it stands.
      {"SELECT NULLIF(Id, '1') FROM Nums ORDER BY Id", "NULL;2"},
      {"SELECT NULLIF(Id * 7, P) FROM Nums ORDER BY Id", "NULL;14"},
      {"SELECT NULLIF(P, 7) FROM Nums", "#refused"},
      // The server reads each text as the number, and one that is none is its error.
      {"SELECT Id FROM Words WHERE V = Id", "#245"},
      {"DECLARE @n INT SET @n = 1 SELECT Id FROM Words WHERE W = @n", "#245"},
  });
}

// An operand compared several times is written once: a simple CASE's input, IN's value and BETWEEN's value
// are converted for every comparison, and refused where one comparison would convert it and another not.
TEST_F(Decisions, AnOperandComparedSeveralTimesConvertsForEach) {
  Expect({
      {"SELECT CASE P WHEN Id * 7 THEN 'y' ELSE 'n' END FROM Nums ORDER BY Id", "y;n"},
      {"SELECT CASE P WHEN 7 THEN 'y' WHEN 42 THEN 'z' END FROM Nums ORDER BY Id", "y;z"},
      {"SELECT CASE P WHEN 7 THEN 'y' WHEN '42' THEN 'z' END FROM Nums ORDER BY Id", "#refused"},
      {"SELECT Id FROM Nums WHERE P IN (7, '42')", "#refused"},
      {"SELECT Id FROM Nums WHERE P NOT BETWEEN 5 AND '8'", "#refused"},
      // A declared variable's value is typed as any other expression.
      {"DECLARE @x INT = (SELECT COUNT(*) FROM Nums WHERE P < 3 * 3) SELECT @x", "1"},
  });
}

// The same of a date, a bit and money: a text beside one is read as one.
TEST_F(Decisions, TextAgainstADateABitOrMoney) {
  Expect({
      {"DECLARE @d DATETIME SET @d = '20240315' SELECT Id FROM Days WHERE T = @d", "1"},
      {"SELECT Id FROM Days WHERE T = CAST('20240315' AS DATETIME)", "1"},
      {"SELECT Id FROM Days WHERE T < DATEADD(day, 1, '20240315')", "1"},
      {"SELECT Id FROM Days WHERE T > (SELECT MAX(Hired) FROM Staff WHERE Number = 3)", "1"},
      {"SELECT COUNT(*) FROM (SELECT CAST(T AS DATETIME) AS X FROM Days) D WHERE X = '2024-03-15'", "1"},
      {"DECLARE @b BIT SET @b = 1 SELECT Id FROM Flags WHERE T = @b", "1"},
      {"SELECT Id FROM Flags WHERE T = (SELECT Active FROM Staff WHERE Number = 1)", "1"},
      {"DECLARE @m MONEY SET @m = 1000 SELECT Id FROM Sums WHERE T = @m", "1"},
      {"SELECT Id FROM Sums WHERE T IN (SELECT CAST(1000 AS MONEY))", "1"},
  });
}

// LIKE ignores a varchar value's trailing blanks, not an nvarchar one's, whatever the value's shape.
TEST_F(Decisions, LikeOfAnyShapeFollowsTheBlankRuleOfItsType) {
  Expect({
      {"DECLARE @v VARCHAR(10) SET @v = 'abc ' SELECT COUNT(*) WHERE @v LIKE '%c'", "1"},
      {"DECLARE @v NVARCHAR(10) SET @v = 'abc ' SELECT COUNT(*) WHERE @v LIKE '%c'", "0"},
      {"DECLARE @v VARCHAR(10) SET @v = 'abc ' SELECT COUNT(*) WHERE @v LIKE N'%c'", "0"},
      {"SELECT COUNT(*) FROM (SELECT V AS X FROM Words) D WHERE X LIKE '%c'", "1"},
      {"SELECT COUNT(*) FROM (SELECT W AS X FROM Words) D WHERE X LIKE '%c'", "0"},
      {"WITH D AS (SELECT V FROM Words) SELECT COUNT(*) FROM D WHERE D.V NOT LIKE '%c'", "0"},
      {"SELECT COUNT(*) FROM Words WHERE V + '' LIKE '%c'", "1"},
      {"SELECT COUNT(*) FROM Words WHERE ISNULL(V, 'x') LIKE '%c'", "1"},
  });
}

// An arithmetic operator chooses its function by its operands' types as the typing pass gives them, of a
// variable or a derived table's column as of a table's column: bigint beyond 64 bits is the server's error.
TEST_F(Decisions, ArithmeticFollowsTheTypedOperands) {
  Expect({
      {"DECLARE @a BIGINT SET @a = 9223372036854775807 SELECT @a + @a", "#8115"},
      {"SELECT X * 2 FROM (SELECT CAST(9223372036854775807 AS BIGINT) AS X) D", "#8115"},
      {"DECLARE @a BIGINT SET @a = 4611686018427387904 SELECT @a + 1", "4611686018427387905"},
  });
}

// The rule whatever the shape: for each pair of types whose comparison converts one of them, the same
// comparison written with the operand as a literal, a variable, an expression, a subquery, a derived table's
// column or a common table expression's column gives one result, or the same error or refusal.
// A value of each type the layer converts to (decimal it does not: a variable or value of it is refused).
struct Representative {
  const char* Declared; // the column's and the variable's type
  const char* Literal;  // a value of the type as written: its own literal, or a conversion to it
  Variant Bound = {};   // the same value as a client parameter, for the types a bound value has
};
const std::map<TsqlTypeId, Representative> Representatives = {
    {TsqlTypeId::Bit, {"bit", "CAST(1 AS BIT)", Variant(true)}},
    {TsqlTypeId::SmallInt, {"smallint", "CAST(1 AS SMALLINT)"}},
    {TsqlTypeId::Int, {"int", "1"}},
    {TsqlTypeId::BigInt, {"bigint", "CAST(1 AS BIGINT)", Variant(1LL)}},
    {TsqlTypeId::Money, {"money", "CAST(2.5 AS MONEY)"}}, // a half: it rounds into a whole type
    {TsqlTypeId::Float, {"float", "1e0", Variant(1.0)}},
    {TsqlTypeId::Date, {"date", "CAST('19000102' AS DATE)"}},
    {TsqlTypeId::SmallDateTime, {"smalldatetime", "CAST('19000102' AS SMALLDATETIME)"}},
    {TsqlTypeId::DateTime, {"datetime", "CAST('19000102' AS DATETIME)", Variant::FromDateTime(3)}},
    {TsqlTypeId::Char, {"char(5)", "CAST('1' AS CHAR(5))"}}, // padded wherever it is read
    {TsqlTypeId::VarChar, {"varchar(20)", "'1'"}},
    {TsqlTypeId::NVarChar, {"nvarchar(20)", "N'1'", Variant("1")}}};

// One way of writing the operand: what goes before the statement, what is added to its FROM, the operand,
// and the values bound to the statement's parameters.
struct Written {
  std::string Before, From, Operand;
  TParamList Params = {};
};
struct Form {
  const char* Name;
  std::function<Written(const Representative&)> Write;
};
const Form Forms[] = {
    {"literal",
     [](const Representative& R) {
       return Written{"", "", R.Literal};
     }},
    {"variable",
     [](const Representative& R) {
       return Written{std::string("DECLARE @o ") + R.Declared + " SET @o = " + R.Literal + " ", "", "@o"};
     }},
    {"expression",
     [](const Representative& R) {
       return Written{"", "", std::string("ISNULL(") + R.Literal + ", " + R.Literal + ")"};
     }},
    {"subquery",
     [](const Representative& R) {
       return Written{"", "", std::string("(SELECT ") + R.Literal + ")"};
     }},
    {"derived table",
     [](const Representative& R) {
       return Written{"", std::string(", (SELECT ") + R.Literal + " AS O) D", "D.O"};
     }},
    {"common table expression",
     [](const Representative& R) {
       return Written{std::string("WITH D AS (SELECT ") + R.Literal + " AS O) ", ", D", "O"};
     }},
    // Only where a bound value has the type (no operand: the form is left out).
    {"client parameter", [](const Representative& R) {
       return VarIsEmpty(R.Bound) ? Written{} : Written{"", "", ":o", TParamList{{"o", R.Bound}}};
     }}};

// Whether comparing types A and B converts one where SQLite would compare the two as they are.
bool Converts(const TsqlTypeInfo& A, const TsqlTypeInfo& B) {
  const auto Number = [](const TsqlTypeInfo& T) { return T.IsNumeric(); };
  return (A.IsCharacter() && (Number(B) || B.IsDate())) || (B.IsCharacter() && (Number(A) || A.IsDate())) ||
         (Number(A) && B.IsDate()) || (A.IsDate() && Number(B));
}

// What a statement of one form gave, and the statement, shown where forms differ.
struct Ran {
  std::string Got, Sql;
};
// Runs ARun with each form of B's representative: every form gives the first form's outcome.
void ExpectEveryFormAlike(const std::string& AWhat, const Representative& B,
                          const std::function<Ran(const Written&)>& ARun) {
  std::string First, FirstForm;
  for (const Form& F : Forms) {
    const Written W = F.Write(B);
    if (W.Operand.empty()) continue;
    const Ran R = ARun(W);
    if (FirstForm.empty()) {
      First = R.Got;
      FirstForm = F.Name;
    }
    EXPECT_EQ(R.Got, First) << AWhat << " as a " << F.Name << " (" << FirstForm << ": " << First
                            << "): " << R.Sql;
  }
}

TEST_F(Decisions, EveryShapeOfAnOperandConvertsAlike) {
  std::string Columns, Values;
  for (const auto& [Id, R] : Representatives) {
    Columns += std::string(Columns.empty() ? "" : ", ") + "C" + std::to_string(int(Id)) + " " + R.Declared;
    Values += std::string(Values.empty() ? "" : ", ") + R.Literal;
  }
  C.ExecuteNative("CREATE TABLE Typed (" + Columns + ")");
  C.Execute("INSERT INTO Typed VALUES (" + Values + ")");
  int Pairs = 0;
  for (const TsqlTypeInfo& A : TsqlTypes()) {
    if (!Representatives.contains(A.Id)) continue;
    for (const TsqlTypeInfo& B : TsqlTypes()) {
      if (!Representatives.contains(B.Id) || !Converts(A, B)) continue;
      ++Pairs;
      const std::string Column = "C" + std::to_string(int(A.Id));
      for (const char* Comparison : {"= #", "> #", "IN (#)", "NOT BETWEEN # AND #"})
        ExpectEveryFormAlike(std::string(A.Name) + " " + Comparison + " " + std::string(B.Name),
                             Representatives.at(B.Id), [&](const Written& W) {
                               std::string Condition = Column + " " + Comparison;
                               for (std::size_t At; (At = Condition.find('#')) != std::string::npos;)
                                 Condition.replace(At, 1, W.Operand);
                               const std::string Sql =
                                   W.Before + "SELECT COUNT(*) FROM Typed" + W.From + " WHERE " + Condition;
                               return Ran{Outcome(Sql, W.Params), Sql};
                             });
    }
  }
  EXPECT_GT(Pairs, 0);
}

// LIKE of a value of each type matches its text as the server converts it, or is refused, whatever the way
// the value is written.
TEST_F(Decisions, LikeOfEveryTypeIsAlikeInEveryShape) {
  int Types = 0;
  for (const auto& [Id, R] : Representatives) {
    ++Types;
    for (const char* Pattern : {"'%'", "'1%'", "'%2.5%'", "'Jan%'"})
      ExpectEveryFormAlike(std::string(R.Declared) + " LIKE " + Pattern, R, [&](const Written& W) {
        const std::string Sql = W.Before + "SELECT COUNT(*) FROM (SELECT 1 AS One) X" + W.From + " WHERE " +
                                W.Operand + " LIKE " + Pattern;
        return Ran{Outcome(Sql, W.Params), Sql};
      });
  }
  EXPECT_GT(Types, 0);
}

// ISNULL has its first value's type: the second, of each type and written in each way, is converted to it
// alike (a char(n) column pads it, a decimal rounds it, money rounds into a whole type), or gives the same
// error or refusal.
TEST_F(Decisions, IsNullOfEveryTypeIsAlikeInEveryShape) {
  std::string Columns;
  for (const auto& [Id, R] : Representatives)
    Columns += std::string(Columns.empty() ? "" : ", ") + "C" + std::to_string(int(Id)) + " " + R.Declared;
  C.ExecuteNative("CREATE TABLE Nulls (" + Columns + ")");
  C.ExecuteNative("INSERT INTO Nulls DEFAULT VALUES");
  int Pairs = 0;
  for (const auto& [A, First] : Representatives)
    for (const auto& [B, Second] : Representatives) {
      ++Pairs;
      const std::string Column = "C" + std::to_string(int(A));
      ExpectEveryFormAlike(std::string("ISNULL(") + First.Declared + ", " + Second.Declared + ")", Second,
                           [&](const Written& W) {
                             const std::string Sql = W.Before + "SELECT '[' + CAST(ISNULL(" + Column + ", " +
                                                     W.Operand + ") AS varchar(30)) + ']' FROM Nulls" +
                                                     W.From;
                             return Ran{Outcome(Sql, W.Params), Sql};
                           });
    }
  EXPECT_GT(Pairs, 0);
}

// The same for a store: each representative stored into a column of each type by INSERT ... VALUES, INSERT
// ... SELECT and UPDATE ... SET, whatever the way it is written, is stored alike (the stored value, and
// whether it still equals the representative), or gives the same error or refusal.
TEST_F(Decisions, EveryShapeOfASourceIsStoredAlike) {
  // Each statement of W into column V of table ATable.
  using Statement = std::function<std::string(const Written& W, const std::string& ATable)>;
  const auto FromOf = [](const Written& W, const std::string& ATable) {
    return W.From.empty() ? std::string() : " FROM " + ATable + W.From;
  };
  const std::pair<const char*, Statement> Statements[] = {
      // VALUES takes no FROM: a derived table or CTE is read by a subquery.
      {"INSERT ... VALUES",
       [](const Written& W, const std::string& ATable) {
         return "INSERT INTO " + ATable + " (Id, V) VALUES (1, " +
                (W.From.empty() ? W.Operand : "(SELECT " + W.Operand + " FROM " + W.From.substr(2) + ")") +
                ")";
       }},
      {"INSERT ... SELECT",
       [&](const Written& W, const std::string& ATable) {
         return "INSERT INTO " + ATable + " (Id, V) SELECT 1, " + W.Operand +
                FromOf(W, "(SELECT 1 AS One) X");
       }},
      {"UPDATE ... SET", [&](const Written& W, const std::string& ATable) {
         return "UPDATE " + ATable + " SET V = " + W.Operand + FromOf(W, ATable);
       }}};
  int Pairs = 0;
  for (const TsqlTypeInfo& A : TsqlTypes()) {
    if (!Representatives.contains(A.Id)) continue;
    // A table of its own for each column type: the layer keeps what it read of a table's columns.
    const std::string Table = "Target" + std::to_string(int(A.Id));
    std::string Column = std::string("V ") + Representatives.at(A.Id).Declared;
    if (A.IsCharacter())
      Column +=
          " COLLATE NOCASE" + TsqlLengthCheck("V", ParseTsqlType(Representatives.at(A.Id).Declared).Length);
    C.ExecuteNative("CREATE TABLE " + Table + " (Id int, " + Column + ")");
    for (const TsqlTypeInfo& B : TsqlTypes()) {
      if (!Representatives.contains(B.Id)) continue;
      ++Pairs;
      const Representative& From = Representatives.at(B.Id);
      for (const auto& [Name, Write] : Statements)
        ExpectEveryFormAlike(std::string(B.Name) + " into " + std::string(A.Name) + " by " + Name, From,
                             [&, Update = Name[0] == 'U'](const Written& W) {
                               C.ExecuteNative("DELETE FROM " + Table);
                               if (Update) C.ExecuteNative("INSERT INTO " + Table + " (Id) VALUES (1)");
                               const std::string Sql = W.Before + Write(W, Table);
                               // One after the other: the operands of + are run in no set order.
                               std::string Got = Outcome(Sql, W.Params);
                               Got += " then " + Outcome("SELECT V FROM " + Table);
                               Got += ", equal: " +
                                      Outcome("SELECT COUNT(*) FROM " + Table + " WHERE V = " + From.Literal);
                               return Ran{Got, Sql};
                             });
    }
  }
  EXPECT_GT(Pairs, 0);
}

} // namespace
} // namespace kalvero::sql::semantics_test
