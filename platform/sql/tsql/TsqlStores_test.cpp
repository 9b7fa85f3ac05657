// A value stored by INSERT or UPDATE takes its column's type as the server converts it, whatever its shape:
// literal, variable, column, expression, INSERT ... SELECT item, SET from another column, UPDATE ... FROM.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

namespace kalvero::sql {
namespace {

using namespace semantics_test;

class Stores : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.ExecuteNative("CREATE TABLE Store (Id int, T varchar(30) COLLATE NOCASE" + TsqlLengthCheck("T", 30) +
                    ", C char(20) COLLATE NOCASE" + TsqlLengthCheck("C", 20) +
                    ", D datetime, N int, Tiny tinyint, Dec decimal(10, 2))");
  }

  // Each case starts from the one row: T '20240315', D 2024-03-16, N 300, Dec 3.10.
  void Run(const std::vector<Case>& ACases) {
    for (const Case& X : ACases) {
      C.ExecuteNative("DELETE FROM Store");
      C.Execute("INSERT INTO Store (Id, T, D, N, Dec) VALUES (1, '20240315', '20240316', 300, 3.10)");
      EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
    }
  }
};

TEST_F(Stores, ADateStoredIntoTextTakesTheServersText) {
  Run({{"DECLARE @d DATETIME SET @d = '20240315' INSERT INTO Store (Id, T) VALUES (2, @d) SELECT T FROM "
        "Store "
        "WHERE Id = 2",
        "Mar 15 2024 12:00AM"},
       {"INSERT INTO Store (Id, T) SELECT 2, Hired FROM Staff WHERE Number = 1 SELECT T FROM Store WHERE Id "
        "= 2",
        "Mar 15 2024 10:30AM"},
       {"INSERT INTO Store (Id, T) SELECT 2, DATEADD(day, 1, Hired) FROM Staff WHERE Number = 1 SELECT T "
        "FROM "
        "Store WHERE Id = 2",
        "Mar 16 2024 10:30AM"},
       {"UPDATE Store SET T = D SELECT T FROM Store", "Mar 16 2024 12:00AM"},
       {"UPDATE X SET T = S.Hired FROM Store X JOIN Staff S ON S.Number = X.Id SELECT T FROM Store",
        "Mar 15 2024 10:30AM"},
       {"UPDATE Store SET C = D SELECT Id FROM Store WHERE C = 'Mar 16 2024 12:00AM'", "1"}});
}

TEST_F(Stores, ADecimalStoredIntoTextKeepsItsScale) {
  Run({{"INSERT INTO Store (Id, T) VALUES (2, 3.10) SELECT T FROM Store WHERE Id = 2", "3.10"},
       {"INSERT INTO Store (Id, T) SELECT 2, -3.10 SELECT T FROM Store WHERE Id = 2", "-3.10"},
       {"UPDATE X SET T = 3.10 FROM Store X JOIN Staff S ON S.Number = X.Id SELECT T FROM Store", "3.10"},
       {"UPDATE Store SET T = Dec SELECT T FROM Store", "3.10"},
       {"INSERT INTO Store (Id, T) SELECT 2, ISNULL(Dec, 0) FROM Store SELECT T FROM Store WHERE Id = 2",
        "3.10"},
       {"DECLARE @v VARCHAR(10) SET @v = (SELECT Dec FROM Store) SELECT @v", "3.10"}});
}

// ISNULL gives its first value's type: a decimal given for a text is that decimal's text, of its scale.
TEST_F(Stores, ADecimalGivenForATextByIsNullKeepsItsScale) {
  Run({{"SELECT ISNULL(Code, 3.10) FROM Staff WHERE Number = 4", "3.10"},
       {"SELECT ISNULL(Code, 3.100) FROM Staff WHERE Number = 4", "3.100"}, // the same shape, another scale
       {"SELECT ISNULL(Code, -0.5) FROM Staff WHERE Number = 4", "-0.5"},
       {"SELECT ISNULL(Code, Dec) FROM Staff, Store WHERE Number = 4", "3.10"},
       {"INSERT INTO Store (Id, T) SELECT 2, ISNULL(Code, 3.10) FROM Staff WHERE Number = 4 SELECT T FROM "
        "Store "
        "WHERE Id = 2",
        "3.10"}});
}

// Money becomes a whole number by rounding half away from zero, where other numbers are cut, whatever the
// shape of the money value: a column alone or in an expression, a variable, a scalar subquery, a derived
// table's column, CAST and CONVERT, into int, smallint, tinyint and bigint.
TEST_F(Stores, MoneyRoundsIntoEveryWholeType) {
  C.Execute("INSERT INTO Tills VALUES (1, 10.5) INSERT INTO Tills VALUES (2, -2.5)");
  Run({{"UPDATE Store SET N = (SELECT Amount FROM Tills WHERE Id = 1) SELECT N FROM Store", "11"},
       {"UPDATE Store SET N = (SELECT Amount * 1 FROM Tills WHERE Id = 1) SELECT N FROM Store", "11"},
       {"UPDATE Store SET N = (SELECT Amount FROM Tills WHERE Id = 2) SELECT N FROM Store", "-3"},
       {"UPDATE Store SET N = (SELECT A FROM (SELECT Amount AS A FROM Tills WHERE Id = 2) AS D) "
        "SELECT N FROM Store",
        "-3"},
       {"DECLARE @m MONEY = -2.5 UPDATE Store SET N = @m SELECT N FROM Store", "-3"},
       {"DECLARE @m MONEY = 2.5 UPDATE Store SET Tiny = @m SELECT Tiny FROM Store", "3"},
       {"DECLARE @m MONEY = 10.5 UPDATE Store SET N = @m * 1 SELECT N FROM Store", "11"},
       {"DECLARE @m MONEY = -2.5 INSERT INTO Store (Id, N) VALUES (2, @m) SELECT N FROM Store WHERE Id = 2",
        "-3"},
       {"INSERT INTO Store (Id, N) SELECT 2, Amount FROM Tills WHERE Id = 1 SELECT N FROM Store WHERE Id = 2",
        "11"},
       {"DECLARE @m MONEY = -2.5 SELECT CAST(@m AS INT), CONVERT(smallint, @m), CAST(@m AS bigint)",
        "-3|-3|-3"},
       {"SELECT CAST(Amount AS int) FROM Tills WHERE Id = 1", "11"},
       {"DECLARE @m MONEY = 2.4999 SELECT CAST(@m AS int), CAST(-@m AS int)", "2|-2"},
       {"DECLARE @m MONEY = -2.5 SELECT ISNULL(Rank, @m) FROM Staff WHERE Number = 2", "-3"},
       {"SELECT ISNULL(Rank, (SELECT Amount FROM Tills WHERE Id = 1)) FROM Staff WHERE Number = 2", "11"},
       // Other numbers are cut.
       {"DECLARE @f FLOAT = -2.5 UPDATE Store SET N = @f SELECT N FROM Store", "-2"},
       {"SELECT CAST(-2.5 AS int)", "-2"}});
}

// Money becomes text with two decimals, rounded, whatever its shape (a conversion, ISNULL's second value).
TEST_F(Stores, MoneyBecomesTextWithTwoDecimals) {
  C.Execute("INSERT INTO Tills VALUES (1, 1234.5678)");
  Run({{"DECLARE @m MONEY = 2.5 SELECT CAST(@m AS varchar(20)), CONVERT(varchar(20), -@m)", "2.50|-2.50"},
       {"SELECT CAST(Amount AS varchar(20)) FROM Tills", "1234.57"},
       {"SELECT '[' + CAST(Amount * 2 AS char(10)) + ']' FROM Tills", "[2469.14   ]"},
       // Cut to the first value's length, as the server cuts it.
       {"SELECT ISNULL(Code, (SELECT Amount FROM Tills)) FROM Staff WHERE Number = 4", "1234."},
       {"SELECT ISNULL(Code, CAST(2.5 AS MONEY)) FROM Staff WHERE Number = 4", "2.50"}});
}

// ISNULL has its first value's type: a decimal of a declared scale rounds the second value to that scale.
TEST_F(Stores, IsNullOfADecimalRoundsToItsScale) {
  Run({{"UPDATE Store SET Dec = NULL SELECT ISNULL(Dec, 1.005) FROM Store", "1,01"},
       {"UPDATE Store SET Dec = NULL SELECT ISNULL(Dec, -1.005) FROM Store", "-1,01"},
       {"UPDATE Store SET Dec = NULL SELECT ISNULL(Dec, 2.344) FROM Store", "2,34"},
       {"SELECT ISNULL(Dec, 1.005) FROM Store", "3,1"}});
}

// A char(n) value has n characters wherever it is read: what is stored into it is padded with blanks, and
// ISNULL of it pads its second value. What is past a column's length is cut where it is only blanks, and is
// the server's error 8152 otherwise, whatever the value's shape. LEN still leaves the blanks out.
TEST_F(Stores, TextIsPaddedIntoCharAndLosesOnlyBlanksPastTheLength) {
  C.ExecuteNative("CREATE TABLE Short (Id int, V varchar(3) COLLATE NOCASE" + TsqlLengthCheck("V", 3) +
                  ", F char(5) COLLATE NOCASE" + TsqlLengthCheck("F", 5) + ")");
  const std::string Read = " SELECT '[' + V + ']', '[' + F + ']', LEN(F) FROM Short";
  const std::pair<std::string, std::string> Cases[] = {
      {"INSERT INTO Short (Id, F) VALUES (1, 'ab')" + Read, "NULL|[ab   ]|2"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'ab'), (2, N'cd')" + Read + " WHERE Id = 2", "NULL|[cd   ]|2"},
      {"DECLARE @n int = 3 INSERT INTO Short (Id, F) VALUES (@n, 'ab'), (@n + 1, 'c')" + Read +
           " WHERE Id = 4",
       "NULL|[c    ]|1"},
      {"INSERT INTO Short (Id, F) SELECT 1, Name FROM Staff WHERE Number = 5" + Read, "NULL|[Æble ]|4"},
      {"INSERT INTO Short (Id, F) VALUES (1, 2.5)" + Read, "NULL|[2.5  ]|3"},
      {"INSERT INTO Short (Id, F) VALUES (1, 7)" + Read, "NULL|[7    ]|1"},
      {"INSERT INTO Short (Id, F) VALUES (1, '')" + Read, "NULL|[     ]|0"},
      {"INSERT INTO Short (Id) VALUES (1) UPDATE Short SET F = 'x' + 'y'" + Read, "NULL|[xy   ]|2"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'ab') SELECT DATALENGTH(F) FROM Short", "#refused"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'ab') UPDATE Store SET T = (SELECT F FROM Short) + '|' "
       "SELECT T FROM Store",
       "ab   |"},
      {"INSERT INTO Short (Id) VALUES (1) SELECT '[' + ISNULL(F, 'z') + ']' FROM Short", "[z    ]"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'ab') SELECT COUNT(*) FROM Short WHERE F = 'ab'", "1"},
      // Blanks past the length are cut; anything else is the server's error.
      {"INSERT INTO Short (Id, V) VALUES (1, 'ab    ')" + Read, "[ab ]|NULL|NULL"},
      {"INSERT INTO Short (Id, V) VALUES (1, 'ab'), (2, 'abc   ')" + Read + " WHERE Id = 2",
       "[abc]|NULL|NULL"},
      {"INSERT INTO Short (Id, V) VALUES (1, 'ab'), (2, 'abcd ')", "#8152"},
      {"INSERT INTO Short (Id, V) VALUES (1, 'abcd')", "#8152"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'abcdef')", "#8152"},
      {"INSERT INTO Short (Id, F) VALUES (1, 'abcde   ')" + Read, "NULL|[abcde]|5"},
      {"INSERT INTO Short (Id) VALUES (1) UPDATE Short SET V = 'ab   '" + Read, "[ab ]|NULL|NULL"},
      {"INSERT INTO Short (Id) VALUES (1) UPDATE Short SET V = 'a  ' + 'b  '", "#8152"},
      {"INSERT INTO Short (Id) VALUES (1) UPDATE Short SET V = 'a' + '      '" + Read, "[a  ]|NULL|NULL"},
      {"DECLARE @v varchar(20) = 'xy      ' INSERT INTO Short (Id, V) VALUES (1, @v)" + Read,
       "[xy ]|NULL|NULL"},
      {"DECLARE @v varchar(20) = 'wxyz' INSERT INTO Short (Id, V) VALUES (1, @v)", "#8152"},
      {"INSERT INTO Short (Id, V) SELECT 1, T + '   ' FROM Store WHERE T = '20240315'", "#8152"},
      {"UPDATE Store SET T = 'ab        ' INSERT INTO Short (Id, V, F) SELECT 1, T, T FROM Store" + Read,
       "[ab ]|[ab   ]|2"}};
  for (const auto& [Sql, Want] : Cases) {
    C.ExecuteNative("DELETE FROM Short");
    C.ExecuteNative("DELETE FROM Store");
    C.Execute("INSERT INTO Store (Id, T) VALUES (1, '20240315')");
    EXPECT_EQ(Outcome(Sql), Want) << Sql;
  }
  // A parameter's text, the same statement with values of either length.
  const std::string Insert =
      "DELETE FROM Short INSERT INTO Short (Id, V) VALUES (1, :p) SELECT '[' + V + ']' FROM Short";
  EXPECT_EQ(Rows(Insert, TParamList{{"p", Variant("ab")}}), "[ab]");
  EXPECT_EQ(Rows(Insert, TParamList{{"p", Variant("abc       ")}}), "[abc]");
  EXPECT_THROW(Rows(Insert, TParamList{{"p", Variant("abcd ")}}), EDatabaseError);
  EXPECT_THROW(Rows(Insert, TParamList{{"p", Variant("abcd")}}), EDatabaseError);
  // A repeated statement of the same shape with a literal of another length.
  for (const auto& [Value, Want] :
       {std::pair{"ab", "[ab]"}, {"abc   ", "[abc]"}, {"x", "[x]"}, {"xyz  ", "[xyz]"}})
    EXPECT_EQ(Rows(std::string("DELETE FROM Short INSERT INTO Short (Id, V) VALUES (1, '") + Value +
                   "') SELECT '[' + V + ']' FROM Short"),
              Want);
  // Into char(5), in one script: a literal bound padded, one of another length after it on the same
  // translation, and one longer than the column, which that translation does not take.
  std::string Script = "DELETE FROM Short\r\n";
  for (const char* Value : {"'ab'", "'ab'", "'abcde'", "'abcde   '", "N'\xC3\xBC'", "''", "'a b'", "'a b'"})
    Script += std::string("INSERT INTO Short (Id, F) VALUES (1, ") + Value + ")\r\n";
  EXPECT_EQ(Rows(Script + "SELECT '[' + F + ']' FROM Short"),
            "[ab   ];[ab   ];[abcde];[abcde];[\xC3\xBC    ];[     ];[a b  ];[a b  ]");
  EXPECT_EQ(Outcome(Script + "INSERT INTO Short (Id, F) VALUES (1, 'abcdef')"), "#8152");
  // A cycle of more shapes than a script's reader keeps near at hand: each text padded, also when its
  // statement is recognised among those further back.
  Script = "DELETE FROM Short\r\n";
  for (int Round = 0; Round < 3; ++Round)
    for (int Shape = 0; Shape < 12; ++Shape) {
      std::string Id = "1";
      for (int K = 0; K < Shape; ++K) Id += " + 0";
      Script += "INSERT INTO Short (Id, F) VALUES (" + Id + ", '" +
                std::string(1 + (Shape + Round) % 5, 'x') + "')\r\n";
    }
  EXPECT_EQ(Rows(Script + "SELECT COUNT(*), MIN(LEN(F)), MAX(LEN(F)) FROM Short WHERE F + '|' LIKE '_____|'"),
            "36|1|5");
}

TEST_F(Stores, ATextStoredIntoADateIsADateOrTheServersError) {
  Run({{"DECLARE @s VARCHAR(10) SET @s = 'x' INSERT INTO Store (Id, D) VALUES (2, @s)", "#241"},
       // A yyyymmdd text is the date, not the number SQLite's affinity makes of it.
       {"DECLARE @s VARCHAR(10) SET @s = '20240315' INSERT INTO Store (Id, D) VALUES (2, @s) SELECT Id FROM "
        "Store WHERE D = '20240315'",
        "2"},
       {"INSERT INTO Store (Id, D) SELECT 2, Code FROM Staff WHERE Number = 1", "#241"},
       {"UPDATE Store SET D = T SELECT Id FROM Store WHERE D = '20240315'", "1"},
       {"UPDATE X SET D = S.Name FROM Store X JOIN Staff S ON S.Number = X.Id", "#241"},
       {"INSERT INTO Store (Id, D) VALUES (2, '2024' + '0315') SELECT Id FROM Store WHERE D = '20240315'",
        "2"},
       {"INSERT INTO Store (Id, D) SELECT 2, 'x'", "#241"},
       {"INSERT INTO Store (Id, D) SELECT 2, '20240315' SELECT Id FROM Store WHERE D = '20240315'", "2"},
       {"UPDATE X SET D = 'x' FROM Store X JOIN Staff S ON S.Number = X.Id", "#241"},
       {"INSERT INTO Store (Id, D) SELECT 2, X.T FROM (SELECT 'x' AS T) X", "#241"},
       {"WITH X AS (SELECT 'x' AS O) UPDATE Store SET D = O FROM Store, X", "#241"}});
}

// A number is the days from 1900-01-01 it stands for, whatever its shape, and one beyond the type's range
// is the server's error where SQLite would keep the number.
TEST_F(Stores, ANumberStoredIntoADateIsItsDays) {
  Run({{"UPDATE X SET D = 1 FROM Store X JOIN Staff S ON S.Number = X.Id SELECT D FROM Store", "02-01-1900"},
       {"UPDATE Store SET D = N + 0.5 SELECT D FROM Store", "28-10-1900 12:00:00"},
       {"WITH X AS (SELECT 1 AS O) UPDATE Store SET D = O FROM Store, X SELECT D FROM Store", "02-01-1900"},
       {"WITH X AS (SELECT 1 AS O) UPDATE Store SET D = (SELECT O FROM X) SELECT D FROM Store", "02-01-1900"},
       {"INSERT INTO Store (Id, D) SELECT 2, (SELECT 20240315)", "#8115"}});
}

TEST_F(Stores, AValueStoredIntoADecimalIsRoundedToItsScaleOrTheServersError) {
  Run({{"UPDATE Store SET Dec = N SELECT Dec FROM Store", "300"},
       {"INSERT INTO Store (Id, Dec) SELECT 2, Rank FROM Staff WHERE Number = 1 SELECT Dec FROM Store WHERE "
        "Id = "
        "2",
        "5"},
       {"UPDATE Store SET Dec = 3.105 SELECT Dec FROM Store", "3,11"},
       {"INSERT INTO Store (Id, Dec) SELECT 2, 1.25 SELECT Dec FROM Store WHERE Id = 2", "1,25"},
       {"UPDATE X SET Dec = S.Rank / 4.0 FROM Store X JOIN Staff S ON S.Number = X.Id SELECT Dec FROM Store",
        "1,25"},
       {"UPDATE Store SET Dec = N * 10000000", "#8115"},
       {"DECLARE @s VARCHAR(10) SET @s = 'x' INSERT INTO Store (Id, Dec) VALUES (2, @s)", "#8114"},
       // A whole type stored into a narrower one is still checked.
       {"UPDATE Store SET Tiny = N", "#220"}});
}

// A text literal has the length it is written with: a varchar joined to blanks, from a column, a variable or
// an INSERT ... SELECT, is stored with only blanks cut past the column's length; what is past it otherwise is
// the server's error 8152.
TEST_F(Stores, BlanksJoinedToAVarcharPastItsLengthAreCut) {
  C.ExecuteNative("CREATE TABLE Ten (Id int, V varchar(10) COLLATE NOCASE" + TsqlLengthCheck("V", 10) +
                  ", W nvarchar(10) COLLATE NOCASE" + TsqlLengthCheck("W", 10) +
                  ", S varchar(5) COLLATE NOCASE)");
  const std::string Read = " SELECT '[' + V + ']', '[' + W + ']' FROM Ten WHERE Id = 1";
  const std::pair<std::string, std::string> Cases[] = {
      {"UPDATE Ten SET V = V + '          ' WHERE Id = 1" + Read, "[abc       ]|[abc]"},
      {"UPDATE Ten SET V = V + '       ', W = W + N'        ' WHERE Id = 1" + Read,
       "[abc       ]|[abc       ]"},
      {"UPDATE Ten SET V = ' ' + V + '          ' WHERE Id = 1" + Read, "[ abc      ]|[abc]"},
      {"DECLARE @v varchar(10) = 'abc' UPDATE Ten SET V = @v + '          ' WHERE Id = 1" + Read,
       "[abc       ]|[abc]"},
      {"INSERT INTO Ten (Id, V) SELECT 2, V + '          ' FROM Ten WHERE Id = 1 DELETE FROM Ten WHERE Id = "
       "1 "
       "UPDATE Ten SET Id = 1" +
           Read,
       "[abc       ]|NULL"},
      {"UPDATE Ten SET V = V + '       x' WHERE Id = 1", "#8152"},
      {"UPDATE Ten SET V = V + 'abcdefgh' WHERE Id = 1", "#8152"},
      // The same statement with a literal of another length is translated for its own.
      {"UPDATE Ten SET V = S + ' ' WHERE Id = 1 UPDATE Ten SET V = S + '          ' WHERE Id = 1" + Read,
       "[abc       ]|[abc]"},
      {"UPDATE Ten SET V = V + '    ' WHERE Id = 1 UPDATE Ten SET V = V + '          x' WHERE Id = 1",
       "#8152"},
      {"UPDATE Ten SET V = (SELECT S + ' ' FROM Ten WHERE Id = 1) WHERE Id = 1 UPDATE Ten SET V = (SELECT S "
       "+ "
       "'abcdefgh' FROM Ten WHERE Id = 1) WHERE Id = 1",
       "#8152"},
      {"UPDATE Ten SET V = CASE WHEN Id = 2 THEN S ELSE 'ab' END WHERE Id = 1 UPDATE Ten SET V = CASE WHEN "
       "Id = "
       "2 THEN S ELSE 'abc            ' END WHERE Id = 1" +
           Read,
       "[abc       ]|[abc]"},
  };
  for (const auto& [Sql, Want] : Cases) {
    C.ExecuteNative("DELETE FROM Ten");
    C.ExecuteNative("INSERT INTO Ten VALUES (1, 'abc', 'abc', 'abc')");
    EXPECT_EQ(Outcome(Sql), Want) << Sql;
  }
}

} // namespace
} // namespace kalvero::sql
