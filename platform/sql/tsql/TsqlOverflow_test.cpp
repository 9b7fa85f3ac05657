// A whole number beyond its type is no value of it: the least value of each whole type has no negation in
// that type, a literal beyond 64 bits fits no bigint, and DATEADD takes its number as an int. Each is the
// server's error 8115 where SQLite would go on with a number outside the type.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <sqlite3.h>

namespace kalvero::sql {
namespace {

using namespace semantics_test;

// Of every whole type, as a variable, a column and a conversion: "-", ABS and "/ -1" of the least value, and
// "-" of the one above it. A quotient by the int -1 is an int (or a bigint), so the least smallint's is its
// negation.
TEST_F(Semantics, TheLeastValueOfAWholeTypeHasNoNegationInIt) {
  int Types = 0;
  for (const TsqlTypeInfo& Row : TsqlTypes()) {
    if (Row.Family != TsqlFamily::Integer) continue;
    ++Types;
    const std::string Type = TsqlTypeName(Row.Id), Least = std::to_string(Row.Min);
    const std::string Next = std::to_string(Row.Min + 1), Table = "Whole" + Type;
    C.Execute("CREATE TABLE " + Table + " (Id int, V " + Type + ")");
    C.Execute("INSERT INTO " + Table + " VALUES (1, " + Least + ") INSERT INTO " + Table + " VALUES (2, " +
              Next + ")");
    const bool Negative = Row.Min < 0;
    const bool IntQuotient = Row.Max > INT16_MAX; // int or bigint: the quotient keeps the type
    const std::string Overflow = "#8115";
    struct Form {
      std::string Before, Value, After, NextValue;
    };
    const Form Forms[] = {
        {"DECLARE @v " + Type + " SET @v = " + Least + " SELECT ", "@v", "",
         "DECLARE @v " + Type + " SET @v = " + Next + " SELECT -@v"},
        {"SELECT ", "V", " FROM " + Table + " WHERE Id = 1", "SELECT -V FROM " + Table + " WHERE Id = 2"},
        {"SELECT ", "CAST(" + Least + " AS " + Type + ")", "", "SELECT -CAST(" + Next + " AS " + Type + ")"}};
    for (const Form& F : Forms) {
      const auto Run = [&](const std::string& AOp) { return Outcome(F.Before + AOp + F.After); };
      EXPECT_EQ(Run("-" + F.Value), Negative ? Overflow : "0") << Type << " " << F.Value;
      EXPECT_EQ(Run("ABS(" + F.Value + ")"), Negative ? Overflow : "0") << Type << " " << F.Value;
      EXPECT_EQ(Run(F.Value + " / -1"), !Negative     ? "0"
                                        : IntQuotient ? Overflow
                                                      : std::to_string(-Row.Min))
          << Type << " " << F.Value;
      EXPECT_EQ(Outcome(F.NextValue), Row.Min + 1 == 0 ? "-1" : std::to_string(-(Row.Min + 1)))
          << Type << " " << F.Value;
    }
  }
  EXPECT_EQ(Types, 4);
  // Inside an expression and twice over.
  Check({{"SELECT -(Rank - 2147483647 - 5), - -Rank, 3 - -Rank, -ABS(Rank) FROM Staff WHERE Number = 1",
          "2147483647|5|8|-5"}});
  EXPECT_EQ(Outcome("SELECT -(Rank - 2147483647 - 6) FROM Staff WHERE Number = 1"), "#8115");
  EXPECT_EQ(Outcome("SELECT -X FROM (SELECT Rank - 2147483647 - 6 AS X FROM Staff WHERE Number = 1) D"),
            "#8115");
}

// The literal 9223372036854775808 is a numeric: stored into a bigint it is beyond the type, and the row is
// left as it was.
TEST_F(Semantics, ANumberBeyondABigintIsNotStoredIntoOne) {
  C.Execute("CREATE TABLE Big (Id int, B bigint) INSERT INTO Big VALUES (1, 9223372036854775807)");
  for (const char* Sql :
       {"INSERT INTO Big VALUES (2, 9223372036854775808)", "INSERT INTO Big SELECT 2, 9223372036854775808",
        "UPDATE Big SET B = 9223372036854775808"})
    EXPECT_EQ(Outcome(Sql), "#8115") << Sql;
  EXPECT_EQ(Stored("SELECT COUNT(*), typeof(MAX(B)), MAX(B) FROM Big"), "1|integer|9223372036854775807");
}

// DATEADD converts its number to an int, truncated: beyond the int range that is the server's error 8115 for
// every part, whatever the number's type; within it, a date beyond the type's range is its error 517.
TEST_F(Semantics, DateAddTakesItsNumberAsAnInt) {
  const char* Numbers[] = {"2147483648", "-2147483649", "3000000000.5", "CAST(3000000000 AS bigint)", "1e10"};
  for (const char* Part :
       {"year", "quarter", "month", "week", "day", "dayofyear", "hour", "minute", "second", "millisecond"})
    for (const char* N : Numbers) {
      const std::string Sql = std::string("SELECT DATEADD(") + Part + ", " + N + ", '20240101')";
      EXPECT_EQ(Outcome(Sql), "#8115") << Sql;
    }
  Check({{"SELECT DATEADD(day, 1.7, '20240101'), DATEADD(millisecond, 2147483647, '20240101')",
          "02-01-2024|25-01-2024 20:31:23"}});
  EXPECT_EQ(Outcome("SELECT DATEADD(day, 2147483647, '20240101')"), "#517");
}

// The server's text of 8115 names the type converted to, and the operand's type where a value is converted;
// also for a money value past the money range that another tool stored, read, converted or checked.
TEST_F(Semantics, AnOverflowNamesTheTypeConvertedTo) {
  C.Execute("CREATE TABLE Wide (Id int, D decimal(3, 1))");
  C.Execute("CREATE TABLE Cash (Id int, M money)");
  C.ExecuteNative("INSERT INTO Lines VALUES (1, 1, 1e-20)"); // a decimal of no known scale
  C.ExecuteNative("CREATE TABLE Stray (M money)");           // without the layer's check
  C.ExecuteNative("INSERT INTO Stray VALUES (1e20)");
  const std::string Converting = "Arithmetic overflow error converting ";
  const std::pair<std::string, std::string> Cases[] = {
      {"SELECT 2147483647 + 1", "expression to data type int."},
      {"SELECT CAST(9223372036854775807 AS bigint) + 1", "expression to data type bigint."},
      {"SELECT CAST(1e308 AS float) * 10", "expression to data type float."},
      {"SELECT Amount * Amount FROM Lines", "expression to data type numeric."},
      {"SELECT CAST(922337203685477 AS money) * 100", "expression to data type money."},
      {"SELECT CAST(2958464 AS datetime)", "expression to data type datetime."},
      {"SELECT DATEADD(day, 3000000000, '20240101')", "expression to data type int."},
      {"INSERT INTO Wide (Id, D) VALUES (1, '12345')", "varchar to data type numeric."},
      {"INSERT INTO Wide (Id, D) VALUES (1, 12345)", "int to data type numeric."},
      {"INSERT INTO Wide (Id, D) VALUES (1, 1234.5)", "numeric to data type numeric."},
      {"SELECT M FROM Stray", "expression to data type money."},
      {"SELECT CAST(M AS int) FROM Stray", "expression to data type money."},
      {"SELECT CONVERT(varchar(40), M) FROM Stray", "expression to data type money."},
  };
  for (const auto& [Sql, Want] : Cases) {
    std::string Message;
    EXPECT_EQ(ErrorOf(Sql, &Message), 8115) << Sql;
    EXPECT_EQ(Message, Converting + Want) << Sql;
  }
  try {
    C.ExecuteNative("INSERT INTO Cash VALUES (1, 1e20)");
    ADD_FAILURE() << "a money value past the range was stored";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 8115);
    EXPECT_EQ(E.Message(), Converting + "expression to data type money.");
  }
}

} // namespace
} // namespace kalvero::sql
