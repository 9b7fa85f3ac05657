// Statements the server refuses when it compiles them, which SQLite would run and answer: the layer raises
// the server's error before anything of the batch is kept, in whatever kind of statement the shape stands.
// SQLite's own errors of a statement's shape carry the server's numbers.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"

#include <functional>

namespace kalvero::sql::semantics_test {
namespace {

class CompileErrors : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.ExecuteNative("CREATE TABLE Ids (Id INTEGER PRIMARY KEY AUTOINCREMENT, V varchar(10) COLLATE NOCASE)");
    C.Execute("INSERT INTO Ids (V) VALUES ('a')");
  }
  // The error of ASql run after a statement of its batch that stores a row; 0 where it ran. Nothing of the
  // batch is kept where it fails.
  int Refused(const std::string& ASql) {
    const std::string Before = Rows("SELECT COUNT(*) FROM Dept") + "/" + Rows("SELECT Id, V FROM Ids");
    const int Number = ErrorOf("INSERT INTO Dept VALUES (7, 'x');\r\n" + ASql);
    if (Number != 0) {
      EXPECT_EQ(Rows("SELECT COUNT(*) FROM Dept") + "/" + Rows("SELECT Id, V FROM Ids"), Before) << ASql;
    }
    C.Execute("DELETE FROM Dept WHERE DeptNumber = 7");
    return Number;
  }
  // The error of ASql inside a transaction undone after it (0 where it ran), so that a DELETE or INSERT whose
  // condition holds keeps nothing.
  int ErrorUndone(const std::string& ASql, std::string* AMessage = nullptr) {
    C.BeginTransaction();
    const int Number = ErrorOf(ASql, AMessage);
    if (C.InTransaction()) C.Rollback();
    return Number;
  }
};

TEST_F(CompileErrors, TheServersCompileTimeErrorsAreRaisedBeforeAnythingRuns) {
  const std::vector<std::pair<const char*, int>> Cases = {
      // An aggregate of a subquery or of another aggregate.
      {"SELECT SUM((SELECT 1)) FROM Staff", 130},
      {"SELECT MAX(Rank), SUM(CASE WHEN EXISTS (SELECT 1 FROM Dept) THEN 1 ELSE 0 END) FROM Staff", 130},
      {"SELECT SUM(MAX(Rank)) FROM Staff", 130},
      {"SELECT (SELECT SUM(Rank) FROM Staff), SUM(Rank) FROM Staff WHERE Number IN (SELECT DeptNumber FROM "
       "Dept)",
       0},
      // ORDER BY in a derived table, a subquery or a common table expression, at any depth, without TOP.
      {"SELECT * FROM (SELECT Name FROM Staff ORDER BY Name) D", 1033},
      {"SELECT Name FROM Staff WHERE Number IN (SELECT DeptNumber FROM Dept ORDER BY 1)", 1033},
      {"WITH C AS (SELECT Name FROM Staff ORDER BY Name) SELECT * FROM C", 1033},
      {"SELECT * FROM (SELECT * FROM (SELECT Name FROM Staff ORDER BY Name) A) B", 1033},
      {"SELECT * FROM (SELECT TOP 2 Name FROM Staff ORDER BY Name) D ORDER BY Name", 0},
      // A subquery or an aggregate in GROUP BY; a constant there, which SQLite reads as a column's place.
      {"SELECT COUNT(*) FROM Staff GROUP BY (SELECT 1)", 144},
      {"SELECT COUNT(*) FROM Staff GROUP BY Rank + (SELECT 1)", 144},
      {"SELECT Rank FROM Staff GROUP BY Rank, COUNT(*)", 144},
      {"SELECT COUNT(*) FROM Staff GROUP BY 1", 164},
      {"SELECT COUNT(*) FROM Staff GROUP BY 'x'", 164},
      {"SELECT Rank + 1 FROM Staff GROUP BY Rank + 1", 0},
      // An aggregate in WHERE or in an UPDATE's SET list.
      {"SELECT Name FROM Staff WHERE SUM(Rank) > 1", 147},
      {"DELETE FROM Dept WHERE COUNT(*) > 0", 147},
      {"UPDATE Dept SET DeptNumber = MAX(DeptNumber)", 157},
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING SUM(Rank) > 1 AND Rank > (SELECT AVG(Rank) FROM Staff)",
       0},
      // ORDER BY a constant, a place past the select list, a column twice.
      {"SELECT Name FROM Staff ORDER BY 'x'", 408},
      {"SELECT Name FROM Staff ORDER BY 2", 108},
      {"SELECT Name FROM Staff ORDER BY 0", 108},
      {"SELECT Name FROM Staff ORDER BY Name, Name DESC", 169},
      {"SELECT Name, Code FROM Staff ORDER BY 2, Name", 0},
      // A derived table's or common table expression's column without a name, or named twice.
      {"SELECT * FROM (SELECT 1) D", 8155},
      {"WITH C AS (SELECT Rank + 1 FROM Staff) SELECT * FROM C", 8155},
      {"SELECT * FROM Dept, (SELECT 1 AS A, 2 AS A) D", 8156},
      {"WITH C (X) AS (SELECT 1) SELECT X FROM C", 0},
      {"SELECT COUNT(*) FROM (SELECT Name, S.Code, Rank + 1 AS R FROM Staff S) D", 0},
      // A column named twice by INSERT or UPDATE; an identity column given a value.
      {"INSERT INTO Dept (DeptNumber, DeptNumber) VALUES (8, 9)", 264},
      {"UPDATE Dept SET Name = 'a', Name = 'b' WHERE DeptNumber = 1", 264},
      {"UPDATE D SET D.Name = 'a', Name = 'b' FROM Dept D", 264},
      {"INSERT INTO Ids (Id, V) VALUES (50, 'x')", 544},
      {"INSERT INTO Ids (V, Id) SELECT 'x', 50", 544},
      {"UPDATE Ids SET Id = 5", 8102},
      {"UPDATE I SET V = 'b', Id = 5 FROM Ids I", 8102},
      {"INSERT INTO Ids VALUES ('x')", NativeNotSupported},
      {"INSERT INTO Ids (V) VALUES ('x') UPDATE Ids SET V = 'y' WHERE Id = 1", 0},
      // A table named twice in a FROM list, an alias given twice.
      {"SELECT COUNT(*) FROM Staff, Staff", 1013},
      {"SELECT COUNT(*) FROM Staff JOIN Staff ON 1 = 1", 1013},
      {"SELECT COUNT(*) FROM Staff S JOIN Dept S ON 1 = 1", 1011},
      {"SELECT COUNT(*) FROM Staff S JOIN Staff T ON S.Number = T.Number", 0},
      {"DELETE FROM Dept FROM Dept JOIN Staff ON Staff.Number = Dept.DeptNumber WHERE 1 = 0", 0},
      // One value where a condition stands, which SQLite reads as true where it is not 0.
      {"SELECT Name FROM Staff WHERE Active", 4145},
      {"SELECT Name FROM Staff WHERE 1", 4145},
      {"SELECT Name FROM Staff S WHERE S.Active AND Rank > 1", 4145},
      {"SELECT COUNT(*) FROM Staff JOIN Dept ON 1", 4145},
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING 1", 4145},
      {"DECLARE @x int = 1 IF @x SELECT 1", 4145},
      {"SELECT Name FROM Staff WHERE Rank BETWEEN 1 AND 5 AND Active = 1", 0},
      // SQLite's own syntax: || joining texts, tests of NULL after a value.
      {"SELECT 'a' || 'b'", 102},
      {"SELECT Number FROM Staff WHERE Rank NOT NULL", 156},
      {"SELECT Number FROM Staff WHERE Rank ISNULL", 102},
      {"SELECT Number FROM Staff WHERE Rank NOTNULL", 102},
      {"SELECT Name FROM Staff WHERE Name IS NOT Name", 102},
      {"SELECT Number FROM Staff WHERE Rank IS NOT NULL AND ISNULL(Rank, 0) > 1", 0},
      {"SELECT Rank IsNull, Number NotNull FROM Staff", 0},
      // A SET option's ON is no condition, and the statement after it is one of its own.
      {"SET ANSI_NULLS ON\r\nUPDATE Dept SET Name = Name WHERE DeptNumber = 1", 0},
      {"SET QUOTED_IDENTIFIER ON DELETE FROM Dept WHERE DeptNumber = 0", 0},
      // A common table expression after a statement of the batch not ended by ";".
      {"SELECT 1 WITH C AS (SELECT 1 AS A) SELECT A FROM C", 319},
      {"IF OBJECT_ID('tempdb..#T') IS NOT NULL DROP TABLE #T WITH C AS (SELECT 1 AS A) SELECT A FROM C", 319},
      {"IF 1 = 1 BEGIN SELECT 1 WITH C AS (SELECT 1 AS A) SELECT A FROM C END", 319},
      {"SELECT 1; WITH C AS (SELECT 1 AS A) SELECT A FROM C", 0},
  };
  for (const auto& [Sql, Number] : Cases) EXPECT_EQ(Refused(Sql), Number) << Sql;
  std::string Message;
  ErrorOf("INSERT INTO Ids (Id, V) VALUES (50, 'x')", &Message);
  EXPECT_EQ(Message,
            "Cannot insert explicit value for identity column in table 'Ids' when IDENTITY_INSERT is set "
            "to OFF.");
  ErrorOf("SELECT Name FROM Staff ORDER BY 3", &Message);
  EXPECT_EQ(Message,
            "The ORDER BY position number 3 is out of range of the number of items in the select list.");
}

// The kinds of statement a subquery of one value stands in: # is the subquery.
const char* const Kinds[] = {
    "SELECT # AS V",
    "SELECT Name FROM Staff WHERE Number = #",
    "SELECT Rank FROM Staff GROUP BY Rank HAVING COUNT(*) < #",
    "SELECT V FROM (SELECT # AS V) D",
    "WITH C AS (SELECT # AS V) SELECT V FROM C",
    "SELECT # AS V INTO #Made DROP TABLE #Made",
    "UPDATE Dept SET Name = # WHERE DeptNumber = 1",
    "UPDATE D SET Name = 'x' FROM Dept D WHERE D.DeptNumber = #",
    "DELETE FROM Dept WHERE DeptNumber = #",
    "DELETE D FROM Dept D WHERE D.DeptNumber = #",
    "INSERT INTO Dept (DeptNumber, Name) VALUES (9, #)",
    "INSERT INTO Dept (DeptNumber, Name) SELECT 9, #",
    "WITH C AS (SELECT # AS V) INSERT INTO Dept (DeptNumber, Name) SELECT 9, V FROM C",
    "DECLARE @v int SET @v = #",
    "DECLARE @v int = #",
    "IF # > 0 SELECT 1",
};

// Each shape the server refuses, in every kind of statement where it can stand: the same error, and nothing
// of the batch kept. The same subquery of a shape the server takes runs in each of them.
TEST_F(CompileErrors, EachErrorIsRaisedInEveryKindOfStatement) {
  const std::pair<const char*, int> Shapes[] = {
      {"(SELECT COUNT(*) FROM Staff)", 0},
      {"(SELECT SUM((SELECT 1)) FROM Staff)", 130},
      {"(SELECT COUNT(*) FROM (SELECT Name FROM Staff ORDER BY Name) D)", 1033},
      {"(SELECT TOP 1 COUNT(*) FROM Staff GROUP BY Rank + (SELECT 1))", 144},
      {"(SELECT TOP 1 Number FROM Staff WHERE SUM(Rank) > 1)", 147},
      {"(SELECT TOP 1 COUNT(*) FROM Staff GROUP BY 1)", 164},
      {"(SELECT TOP 1 Number FROM Staff ORDER BY 'x')", 408},
      {"(SELECT TOP 1 Number FROM Staff ORDER BY 2)", 108},
      {"(SELECT TOP 1 Number FROM Staff ORDER BY Number, Number)", 169},
      {"(SELECT COUNT(*) FROM (SELECT 1) D)", 8155},
      {"(SELECT COUNT(*) FROM (SELECT 1 AS A, 2 AS A) D)", 8156},
      {"(SELECT COUNT(*) FROM Staff, Staff)", 1013},
      {"(SELECT COUNT(*) FROM Staff WHERE Active)", 4145},
      {"(SELECT TOP 1 Name || 'b' FROM Staff)", 102},
      {"(SELECT COUNT(*) FROM Staff WHERE Rank NOTNULL)", 102},
      {"(SELECT TOP 1 Number, Name FROM Staff)", 116},
  };
  int Ran = 0;
  for (const char* Kind : Kinds)
    for (const auto& [Shape, Number] : Shapes) {
      std::string Sql = Kind;
      Sql.replace(Sql.find('#'), 1, Shape);
      EXPECT_EQ(Refused(Sql), Number) << Sql;
      Ran += Number == 0;
      C.Execute("DELETE FROM Dept WHERE DeptNumber = 9 UPDATE Dept SET Name = 'Sales' WHERE DeptNumber = 1");
    }
  EXPECT_EQ(Ran, static_cast<int>(std::size(Kinds)));
  // The column lists of INSERT and UPDATE, in each form of either.
  const std::pair<const char*, int> Lists[] = {
      {"INSERT INTO Ids (V, V) VALUES ('x', 'y')", 264},
      {"INSERT INTO Ids (V, V) SELECT 'x', 'y'", 264},
      {"WITH C AS (SELECT 'x' AS X) INSERT INTO Ids (V, V) SELECT X, X FROM C", 264},
      {"INSERT INTO Ids (Id, V) VALUES (9, 'x')", 544},
      {"INSERT INTO Ids (Id, V) SELECT 9, 'x'", 544},
      {"WITH C AS (SELECT 9 AS X) INSERT INTO Ids (Id, V) SELECT X, 'x' FROM C", 544},
      {"UPDATE Ids SET V = 'x', V = 'y'", 264},
      {"UPDATE I SET V = 'x', I.V = 'y' FROM Ids I", 264},
      {"WITH C AS (SELECT 1 AS X) UPDATE Ids SET V = 'x', V = 'y' WHERE Id IN (SELECT X FROM C)", 264},
      {"UPDATE Ids SET Id = 9", 8102},
      {"UPDATE I SET I.Id = 9 FROM Ids I", 8102},
      {"WITH C AS (SELECT 1 AS X) UPDATE Ids SET Id = 9 WHERE Id IN (SELECT X FROM C)", 8102},
  };
  for (const auto& [Sql, Number] : Lists) EXPECT_EQ(Refused(Sql), Number) << Sql;
  // A common table expression right after each kind of statement.
  const char* Before[] = {"SELECT 1",
                          "INSERT INTO Ids (V) VALUES ('x')",
                          "UPDATE Ids SET V = 'y'",
                          "DELETE FROM Ids WHERE Id = 0",
                          "DECLARE @v int",
                          "DECLARE @v int SET @v = 1",
                          "SELECT 1 AS N INTO #Made DROP TABLE #Made",
                          "IF 1 = 1 SELECT 1 ELSE SELECT 2",
                          "BEGIN TRAN",
                          "EXEC dbo.GetNextNumber 'x', 1, NULL, 1, 1, NULL"};
  for (const char* Statement : Before) {
    const std::string With = " WITH C AS (SELECT 1 AS A) SELECT A FROM C";
    EXPECT_EQ(Refused(Statement + With), 319) << Statement;
    EXPECT_NE(Refused(std::string(Statement) + ";" + With), 319) << Statement;
  }
}

// Shapes the server runs that the layer took for its errors: each runs, or is refused by the name of what the
// layer cannot carry out, in every kind of statement, never raised as an error the server would not raise.
TEST_F(CompileErrors, ShapesTheServerRunsAreNotRaisedAsItsErrors) {
  struct Shape {
    const char* Sql;
    int Number;          // 0: it runs
    const char* Refused; // what the refusal names
  };
  const Shape Shapes[] = {
      // OFFSET is what lets a derived table be ordered; it is refused by name.
      {"(SELECT COUNT(*) FROM (SELECT Number FROM Staff ORDER BY Number OFFSET 1 ROWS FETCH NEXT 2 ROWS "
       "ONLY) D)",
       NativeNotSupported, "OFFSET"},
      // An aggregate of the outer query's column in a subquery's WHERE, the subquery in the select list or
      // in HAVING: the outer query's aggregate.
      {"(SELECT (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(S.Rank)) + 10 FROM Staff S)", 0, nullptr},
      {"(SELECT (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(Rank)) + 10 FROM Staff)", 0, nullptr},
      {"(SELECT (SELECT COUNT(*) FROM Dept, Dept D2 WHERE D2.DeptNumber < MAX(S.Rank)) + 10 FROM Staff S)", 0,
       nullptr},
      {"(SELECT MAX(X) + 10 FROM (SELECT COUNT(*) AS N, (SELECT COUNT(*) FROM Dept D WHERE D.DeptNumber < "
       "MAX(S.Rank) - 3) AS X FROM Staff S GROUP BY S.Active) G)",
       0, nullptr},
      {"(SELECT SUM(N) FROM (SELECT COUNT(*) AS N FROM Staff S GROUP BY S.Active HAVING (SELECT COUNT(*) "
       "FROM Dept WHERE DeptNumber < MAX(S.Rank)) = 2) G)",
       0, nullptr},
      {"(SELECT COUNT(*) FROM (SELECT S.Active FROM Staff S GROUP BY S.Active HAVING EXISTS (SELECT 1 FROM "
       "Dept WHERE DeptNumber < MAX(S.Rank) - 5)) G)",
       NativeNotSupported, "aggregate of an outer query's column"},
      // SQLite loses the outer query's aggregate in a subquery it reads through another, as the layer reads
      // one of one value that may give more rows.
      {"(SELECT (SELECT DeptNumber FROM Dept WHERE DeptNumber < MAX(S.Rank) - 6) + 10 FROM Staff S)",
       NativeNotSupported, "more than one row"},
      // Of the subquery's own column it is still the server's error.
      {"(SELECT (SELECT COUNT(*) FROM Dept WHERE MAX(DeptNumber) > 1) FROM Staff)", 147, nullptr},
      {"(SELECT TOP 1 (SELECT COUNT(*) FROM Dept D WHERE MAX(D.DeptNumber) > S.Rank) FROM Staff S)", 147,
       nullptr},
      // A window aggregate of a grouped query's aggregate is refused by name, as window aggregates are.
      {"(SELECT TOP 1 SUM(SUM(Rank)) OVER () FROM Staff GROUP BY Active)", NativeNotSupported, "SUM() OVER"},
  };
  for (const char* Kind : Kinds)
    for (const Shape& X : Shapes) {
      std::string Sql = Kind;
      Sql.replace(Sql.find('#'), 1, X.Sql);
      EXPECT_EQ(Refused(Sql), X.Number) << Sql;
      if (X.Refused) {
        std::string Message;
        ErrorOf(Sql, &Message);
        EXPECT_NE(Message.find(X.Refused), std::string::npos) << Sql << ": " << Message;
      }
      C.Execute("DELETE FROM Dept WHERE DeptNumber = 9 UPDATE Dept SET Name = 'Sales' WHERE DeptNumber = 1");
    }
  // The outer query's aggregate: the greatest rank of each group, then of all rows.
  EXPECT_EQ(
      Rows("SELECT COUNT(*), (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(S.Rank) - 3) FROM Staff S "
           "GROUP BY S.Active ORDER BY S.Active"),
      "2|2;1|0;2|1");
  EXPECT_EQ(Rows("SELECT (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(Rank) - 5) FROM Staff"), "1");
  // A compound assignment in an UPDATE's SET list, of a column or a variable, in each form of UPDATE, is
  // refused by name as SET @v += 1 is.
  for (const char* Op : {"+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="})
    for (const char* Form :
         {"UPDATE Staff SET Rank # 1 WHERE Number = 1",
          "UPDATE S SET S.Rank # 1 FROM Staff S WHERE S.Number = 1",
          "WITH C AS (SELECT 1 AS A) UPDATE Staff SET Rank # 1 WHERE Number IN (SELECT A FROM C)",
          "DECLARE @v int = 0 UPDATE Staff SET @v # Rank WHERE Number = 1",
          "DECLARE @v int = 0 SET @v # 1"}) {
      std::string Sql = Form;
      Sql.replace(Sql.find('#'), 1, Op);
      std::string Message;
      EXPECT_EQ(Refused(Sql), NativeNotSupported) << Sql;
      ErrorOf(Sql, &Message);
      EXPECT_NE(Message.find("compound operator"), std::string::npos) << Sql << ": " << Message;
    }
  EXPECT_EQ(Rows("SELECT Rank FROM Staff WHERE Number = 1"), "5");
}

// One value where a condition stands is 4145 wherever the condition stands: after AND, OR, NOT, in
// parentheses, in CASE WHEN, in IF. A condition that compares, tests or groups conditions runs.
TEST_F(CompileErrors, OneValueIsNoConditionInAnyPlace) {
  const std::vector<std::pair<const char*, int>> Cases = {
      {"SELECT Name FROM Staff WHERE Number = 1 AND Active", 4145},
      {"SELECT Name FROM Staff WHERE Number = 1 OR Active", 4145},
      {"SELECT Name FROM Staff WHERE NOT Active", 4145},
      {"SELECT Name FROM Staff WHERE (Active)", 4145},
      {"SELECT Name FROM Staff WHERE NOT (Active)", 4145},
      {"SELECT Name FROM Staff S WHERE Number = 1 AND (Rank = 5 OR S.Active)", 4145},
      {"SELECT Name FROM Staff WHERE ((Number = 1) AND ((1)))", 4145},
      {"SELECT Name FROM Staff WHERE Rank BETWEEN 1 AND 5 AND Active", 4145},
      {"SELECT CASE WHEN Active THEN 1 ELSE 0 END FROM Staff", 4145},
      {"SELECT CASE WHEN Number = 1 AND Active THEN 1 END FROM Staff", 4145},
      {"SELECT CASE Rank WHEN 5 THEN CASE WHEN Rank THEN 1 END END FROM Staff", 4145},
      {"SELECT COUNT(*) FROM Staff S JOIN Dept D ON S.Number = D.DeptNumber AND S.Active", 4145},
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING COUNT(*) > 1 OR 1", 4145},
      {"SELECT Name FROM Staff WHERE Number IN (SELECT DeptNumber FROM Dept WHERE NOT DeptNumber)", 4145},
      {"UPDATE Dept SET Name = 'y' WHERE DeptNumber = 1 AND 1", 4145},
      {"DELETE FROM Dept WHERE NOT DeptNumber", 4145},
      {"DECLARE @x int = 1 IF @x = 1 AND @x SELECT 1", 4145},
      {"DECLARE @x int = 1 IF NOT @x SELECT 1", 4145},
      {"DECLARE @x int = 1 IF (@x) SELECT 1", 4145},
      {"SELECT Name FROM Staff WHERE (Number = 1) AND (Rank = 5)", 0},
      {"SELECT Name FROM Staff WHERE NOT (Number = 1) AND ((Rank = 5))", 0},
      {"SELECT Name FROM Staff WHERE EXISTS (SELECT 1 FROM Dept) AND NOT EXISTS (SELECT 1 FROM Dept WHERE 1 "
       "= 0)",
       0},
      {"SELECT Name FROM Staff WHERE Number IN (1, 2) OR Rank NOT IN (5)", 0},
      {"SELECT Name FROM Staff WHERE Rank NOT BETWEEN 1 AND 5 OR Name LIKE 'A%' AND NOT Name NOT LIKE 'B%'",
       0},
      {"SELECT Name FROM Staff WHERE Rank IS NULL OR NOT Name IS NULL AND Code IS NOT NULL", 0},
      {"SELECT Name FROM Staff WHERE (Rank) = 5 OR (Rank + 1) * 2 > 3", 0},
      {"SELECT Name FROM Staff WHERE Rank BETWEEN CASE WHEN Number = 1 AND Rank = 5 THEN 1 ELSE 0 END AND 9",
       0},
      {"SELECT CASE WHEN Rank = 5 THEN 1 WHEN Rank BETWEEN 1 AND 2 THEN 2 END FROM Staff", 0},
      {"SELECT CASE Active WHEN 1 THEN 'y' ELSE 'n' END FROM Staff WHERE Active = 1 AND (Rank IN (SELECT "
       "DeptNumber FROM Dept WHERE DeptNumber = 1 OR DeptNumber > 1) OR Rank > 1)",
       0},
      {"DECLARE @x int = 1 IF (@x = 1) AND NOT (@x = 2) SELECT 1", 0},
  };
  for (const auto& [Sql, Number] : Cases) EXPECT_EQ(Refused(Sql), Number) << Sql;
  std::string Message;
  ErrorOf("SELECT Name FROM Staff WHERE Number = 1 AND Active", &Message);
  EXPECT_EQ(Message,
            "An expression of non-boolean type specified in a context where a condition is expected, near "
            "'Active'.");
}

// A condition is a predicate by its form: every operand that is no predicate (a column, a variable, a
// literal, NULL, a call, an aggregate, a subquery, a CASE, arithmetic) is the server's 4145 wherever a
// condition stands, in every kind of statement; every kind of predicate runs there.
TEST_F(CompileErrors, AConditionIsAPredicateInEveryPlaceAndStatement) {
  // The statement kinds with the condition's place (#), and a column of its table ($).
  const std::pair<const char*, const char*> Kinds[] = {
      {"SELECT Name FROM Staff WHERE #", "Rank"},
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING #", "Rank"},
      {"SELECT COUNT(*) FROM Staff S JOIN Dept D ON #", "S.Rank"},
      {"SELECT COUNT(*) FROM Staff S JOIN (Dept D JOIN Ids I ON #) ON D.DeptNumber = S.Number", "I.Id"},
      {"SELECT CASE WHEN # THEN 1 ELSE 0 END FROM Staff", "Rank"},
      {"SELECT Name FROM Staff WHERE Number IN (SELECT DeptNumber FROM Dept WHERE #)", "DeptNumber"},
      {"UPDATE Dept SET Name = Name WHERE #", "DeptNumber"},
      {"UPDATE Dept SET Name = CASE WHEN # THEN Name ELSE Name END", "DeptNumber"},
      {"DELETE FROM Dept WHERE #", "DeptNumber"},
      {"INSERT INTO Ids (V) SELECT Name FROM Staff WHERE #", "Rank"},
      {"IF # SELECT 1", "@v"},
  };
  // Where the condition stands in the place (X).
  const char* const Positions[] = {"X",     "1 = 1 AND X",     "1 = 0 OR X",  "NOT X",           "(X)",
                                   "((X))", "(1 = 1 AND (X))", "X AND 1 = 1", "NOT (X) OR 1 = 0"};
  const char* const Values[] = {"$",
                                "@v",
                                "5",
                                "'x'",
                                "NULL",
                                "LEN('ab')",
                                "ISNULL($, 0)",
                                "ABS($)",
                                "CAST($ AS int)",
                                "COUNT(*)",
                                "MAX($)",
                                "(SELECT COUNT(*) FROM Dept)",
                                "CASE WHEN $ = 1 THEN 1 ELSE 0 END",
                                "$ + 1",
                                "-$",
                                "($ * 2)",
                                "(SELECT COUNT(*) FROM Dept) + 1"};
  const char* const Predicates[] = {"$ = 5",
                                    "$ <> 5",
                                    "$ >= 5",
                                    "$ IS NULL",
                                    "$ IS NOT NULL",
                                    "'ab' LIKE 'a%'",
                                    "'ab' NOT LIKE 'b%'",
                                    "$ BETWEEN 1 AND 5",
                                    "$ NOT BETWEEN 1 AND 5",
                                    "$ IN (1, 5)",
                                    "$ NOT IN (1, 5)",
                                    "EXISTS (SELECT 1 FROM Dept)",
                                    "NOT EXISTS (SELECT 1 FROM Dept WHERE 1 = 0)",
                                    "(SELECT COUNT(*) FROM Dept) > 0",
                                    "(SELECT COUNT(*) FROM Dept WHERE DeptNumber > 0) = 2",
                                    "($ + 1) * 2 > 3",
                                    "LEN('ab') = 2",
                                    "ISNULL($, 0) = 5",
                                    "CASE WHEN $ = 1 THEN 1 ELSE 0 END = 1",
                                    "(($ = 5))",
                                    "NOT $ = 5",
                                    "-$ < 0",
                                    "@v = 5"};
  const auto Form = [](std::string AText, const std::string& AFrom, const std::string& ATo) {
    for (std::size_t At = AText.find(AFrom); At != std::string::npos; At = AText.find(AFrom, At + ATo.size()))
      AText.replace(At, AFrom.size(), ATo);
    return AText;
  };
  for (const auto& [Kind, Column] : Kinds)
    for (const char* Position : Positions) {
      const std::string Place = Form(Kind, "#", Position);
      for (const char* Value : Values) {
        const std::string Sql = "DECLARE @v int = 5 " + Form(Form(Place, "X", Value), "$", Column);
        EXPECT_EQ(ErrorUndone(Sql), 4145) << Sql;
      }
      for (const char* Predicate : Predicates) {
        const std::string Sql = "DECLARE @v int = 5 " + Form(Form(Place, "X", Predicate), "$", Column);
        std::string Message;
        EXPECT_EQ(ErrorUndone(Sql, &Message), 0) << Sql << ": " << Message;
      }
    }
  // A client parameter is a value as a variable is, alone or as a call's argument; compared, it runs.
  for (const auto& [Sql, Number] : std::vector<std::pair<const char*, int>>{
           {"SELECT Name FROM Staff WHERE :p", 4145},
           {"SELECT Name FROM Staff WHERE Rank = 5 OR LEN(:p)", 4145},
           {"SELECT Name FROM Staff WHERE NOT (:p + 1)", 4145},
           {"SELECT Name FROM Staff WHERE LEN(:p) = 1 AND :p IS NOT NULL", 0}}) {
    int Got = 0;
    try {
      Rows(Sql, TParamList{{"p", Variant(1)}});
    } catch (const EDatabaseError& E) {
      Got = E.NativeCode();
    }
    EXPECT_EQ(Got, Number) << Sql;
  }
  // Of an aggregate only HAVING's predicates run; the server's words near the value.
  for (const char* Sql :
       {"SELECT Rank FROM Staff GROUP BY Rank HAVING COUNT(*) > 0 AND MIN(Rank) < 9",
        "SELECT Rank FROM Staff GROUP BY Rank HAVING NOT (MAX(Rank) IS NULL OR SUM(Rank) = 0)"})
    EXPECT_EQ(ErrorUndone(Sql), 0) << Sql;
  const std::pair<const char*, const char*> Near[] = {
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING COUNT(*)", ")"},
      {"SELECT Rank FROM Staff GROUP BY Rank HAVING MAX(Rank) > 0 AND MIN(Rank)", ")"},
      {"SELECT Name FROM Staff WHERE LEN(Name) AND Rank = 5", "AND"},
      {"SELECT Name FROM Staff WHERE (SELECT COUNT(*) FROM Dept)", ")"},
      // The token after the value also where it opens the statement that IF runs; the last token where
      // nothing follows.
      {"DECLARE @x int = 1 IF @x SELECT 1", "SELECT"},
      {"DECLARE @x int = 1 IF @x = 1 AND @x PRINT 'x'", "PRINT"},
      {"SELECT Name FROM Staff WHERE Active", "Active"},
  };
  for (const auto& [Sql, Word] : Near) {
    std::string Message;
    EXPECT_EQ(ErrorUndone(Sql, &Message), 4145) << Sql;
    EXPECT_NE(Message.find(std::string("near '") + Word + "'."), std::string::npos) << Sql << ": " << Message;
  }
}

// Each part of a UNION, EXCEPT or INTERSECT is an outer query of its own: an aggregate of its columns in a
// subquery of its select list is its aggregate, whichever part it stands in and whatever the other parts
// hold, in a query, a derived table, a common table expression and INSERT ... SELECT.
TEST_F(CompileErrors, EachPartOfAUnionIsAnOuterQueryOfItsOwn) {
  // The first part: of Staff's greatest rank (7), two departments; the second: of Dept's greatest number (2),
  // one member of staff.
  const char* const Firsts[] = {
      "SELECT (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(S.Rank)) AS N FROM Staff S",
      "SELECT (SELECT COUNT(*) FROM Dept WHERE DeptNumber < MAX(Rank)) AS N FROM Staff",
      "SELECT COUNT(*) - 3 AS N FROM Staff S HAVING (SELECT COUNT(*) FROM Dept WHERE DeptNumber < "
      "MAX(S.Rank)) = 2",
      "SELECT 2 AS N",
  };
  const char* const Seconds[] = {
      "SELECT (SELECT COUNT(*) FROM Staff K WHERE K.Number < MAX(D.DeptNumber)) FROM Dept D",
      "SELECT (SELECT COUNT(*) FROM Staff WHERE Number < MAX(DeptNumber)) FROM Dept",
  };
  // The compound's values as the server gives them, in order.
  const std::pair<const char*, std::vector<int>> Operators[] = {
      {"UNION ALL", {1, 2}}, {"UNION", {1, 2}}, {"EXCEPT", {2}}, {"INTERSECT", {}}};
  const auto Sum = [](const std::vector<int>& AValues) {
    int R = 0;
    for (const int X : AValues) R += X;
    return AValues.empty() ? std::string("NULL") : std::to_string(R);
  };
  const auto Listed = [](const std::vector<int>& AValues) {
    std::string R;
    for (const int X : AValues) R += (R.empty() ? "" : ";") + std::to_string(X);
    return R;
  };
  // The statement kinds the compound (#) stands in, and what each gives of the compound's values: the
  // departments 1 and 2 an UPDATE or DELETE finds among them, whether an IF finds two.
  const std::pair<const char*, std::function<std::string(const std::vector<int>&)>> Forms[] = {
      {"# ORDER BY 1", Listed},
      {"SELECT SUM(N) FROM (#) X", Sum},
      {"WITH C AS (#) SELECT SUM(N) FROM C", Sum},
      {"INSERT INTO Ids (V) # SELECT SUM(CAST(V AS int)) FROM Ids WHERE Id > 1", Sum},
      {"UPDATE Dept SET Name = Name WHERE DeptNumber IN (SELECT N FROM (#) X) SELECT @@ROWCOUNT",
       [](const std::vector<int>& AValues) { return std::to_string(AValues.size()); }},
      {"DELETE FROM Dept WHERE DeptNumber IN (SELECT N FROM (#) X) SELECT @@ROWCOUNT",
       [](const std::vector<int>& AValues) { return std::to_string(AValues.size()); }},
      {"IF (SELECT COUNT(*) FROM (#) X) = 2 SELECT 'two' ELSE SELECT 'fewer'",
       [](const std::vector<int>& AValues) { return std::string(AValues.size() == 2 ? "two" : "fewer"); }},
  };
  for (const char* First : Firsts)
    for (const char* Second : Seconds)
      for (const auto& [Op, Values] : Operators)
        for (const auto& [Form, Gives] : Forms) {
          std::string Sql = Form;
          Sql.replace(Sql.find('#'), 1, std::string(First) + " " + Op + " " + Second);
          C.BeginTransaction();
          EXPECT_EQ(Outcome(Sql), Gives(Values)) << Sql;
          if (C.InTransaction()) C.Rollback();
        }
  // Each part's GROUP BY is its own: a constant in the first is the server's 164 where the second groups too.
  for (const char* Op : {"UNION ALL", "UNION", "EXCEPT", "INTERSECT"}) {
    const std::string First = "SELECT Rank FROM Staff GROUP BY Rank, 'x' ";
    const std::string Second = " SELECT DeptNumber FROM Dept GROUP BY DeptNumber";
    EXPECT_EQ(Outcome(First + Op + Second), "#164") << Op;
    EXPECT_EQ(Outcome("SELECT COUNT(*) FROM (" + First + Op + Second + ") X"), "#164") << Op;
  }
}

// OFFSET is refused by name whatever stands for its count, in a derived table, a subquery, a common table
// expression and at the top; a column named Offset is still ordered by.
TEST_F(CompileErrors, OffsetIsRefusedByNameWhateverItsCount) {
  const char* const Counts[] = {"1",          "(1)",    "1 + 1", "(@p - 1) * @s", "@p", "CAST(1 AS int)",
                                "(SELECT 1)", "-1 + @s"};
  const char* const Tails[] = {" ROWS", " ROW", " ROWS FETCH NEXT @s ROWS ONLY",
                               " ROW FETCH FIRST 1 ROW ONLY"};
  const char* const Places[] = {
      "SELECT Number FROM (SELECT Number FROM Staff ORDER BY Number #) D",
      "SELECT Name FROM Staff WHERE Number IN (SELECT DeptNumber FROM Dept ORDER BY DeptNumber DESC #)",
      "WITH C AS (SELECT Number FROM Staff ORDER BY Rank, Number ASC #) SELECT Number FROM C",
      "SELECT Number FROM Staff ORDER BY Number #",
      "UPDATE Dept SET Name = Name WHERE DeptNumber IN (SELECT Number FROM Staff ORDER BY Name #)",
      "DELETE FROM Dept WHERE DeptNumber IN (SELECT Number FROM Staff ORDER BY Number #)",
      "INSERT INTO Ids (V) SELECT Name FROM Staff ORDER BY Number #",
      "IF EXISTS (SELECT Number FROM Staff ORDER BY Number #) SELECT 1",
  };
  for (const char* Place : Places)
    for (const char* Count : Counts)
      for (const char* Tail : Tails) {
        std::string Sql = Place;
        Sql.replace(Sql.find('#'), 1, std::string("OFFSET ") + Count + Tail);
        Sql = "DECLARE @p int = 2, @s int = 2; " + Sql;
        std::string Message;
        EXPECT_EQ(ErrorUndone(Sql, &Message), NativeNotSupported) << Sql;
        EXPECT_NE(Message.find("OFFSET"), std::string::npos) << Sql << ": " << Message;
      }
  EXPECT_EQ(Outcome("SELECT TOP 2 Number AS Offset FROM Staff ORDER BY Offset DESC"), "5;4");
  EXPECT_EQ(Outcome("SELECT TOP 2 Number AS Offset, Rank FROM Staff ORDER BY Rank, Offset"), "2|NULL;5|NULL");
}

// LEFT( and RIGHT( are calls, refused by name wherever they stand; they never end a list as a join's word
// would (a derived table's column "without a name", a subquery's "more than one expression").
TEST_F(CompileErrors, LeftAndRightCallsAreRefusedByNameWherever) {
  const char* const Places[] = {
      "SELECT X FROM (SELECT #(Name, 2) AS X FROM Staff) D",
      "SELECT X FROM (SELECT Number, #(Name, 2) X FROM Staff) D",
      "SELECT X FROM (SELECT X = #(Name, 2) FROM Staff) D",
      "WITH C AS (SELECT #(Name, 2) AS X FROM Staff) SELECT X FROM C",
      "SELECT Name FROM Staff WHERE Name IN (SELECT #(Name, 2) AS X FROM Staff)",
      "SELECT (SELECT TOP 1 #(Name, 2) FROM Staff) AS X",
      "SELECT Number FROM Staff WHERE #(Name, 1) = 'A'",
      "SELECT S.Number FROM Staff S LEFT JOIN Dept D ON #(S.Name, 1) = D.Name",
      "SELECT COUNT(*) FROM Staff GROUP BY #(Name, 1)",
      "SELECT Number FROM Staff ORDER BY #(Name, 1)",
      "UPDATE Dept SET Name = #(Name, 2)",
      "DELETE FROM Dept WHERE #(Name, 1) = 'A'",
      "INSERT INTO Ids (V) SELECT #(Name, 2) FROM Staff",
      "IF #(@t, 1) = 'a' SELECT 1",
  };
  for (const char* Place : Places)
    for (const auto& [Call, Named] :
         {std::pair{"LEFT", "LEFT()"}, {"RIGHT", "RIGHT()"}, {"left", "LEFT()"}}) {
      std::string Sql = Place;
      Sql.replace(Sql.find('#'), 1, Call);
      Sql = "DECLARE @t varchar(9) = 'abc'; " + Sql;
      std::string Message;
      EXPECT_EQ(ErrorUndone(Sql, &Message), NativeNotSupported) << Sql;
      EXPECT_NE(Message.find(Named), std::string::npos) << Sql << ": " << Message;
    }
  // The join words themselves, and a column named so.
  EXPECT_EQ(
      Outcome("SELECT COUNT(*) FROM Staff S LEFT JOIN Dept D ON S.Number = D.DeptNumber RIGHT OUTER JOIN "
              "Staff T ON T.Number = S.Number"),
      "5");
  EXPECT_EQ(Outcome("SELECT [Left] FROM (SELECT TOP 1 Number AS [Left] FROM Staff ORDER BY Number) D"), "1");
}

// In a long column list the same name, differently cased or quoted, is found wherever it stands; an identity
// column given before the name given twice is the error the server names.
TEST_F(CompileErrors, LongColumnListsFindTheNameGivenTwice) {
  std::string Create = "CREATE TABLE Many (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"x]y\" int, \"z\"\"w\" int";
  for (int K = 1; K <= 40; ++K) Create += ", C" + std::to_string(K) + " int";
  C.ExecuteNative(Create + ")");
  // C<From> .. C<To>, and as many values.
  const auto Names = [](int AFrom, int ATo) {
    std::string R;
    for (int K = AFrom; K <= ATo; ++K) R += (K > AFrom ? ", C" : "C") + std::to_string(K);
    return R;
  };
  const auto Insert = [](const std::string& AColumns) {
    std::string Values = "1";
    for (const char Ch : AColumns)
      if (Ch == ',') Values += ", 1";
    return "INSERT INTO Many (" + AColumns + ") VALUES (" + Values + ")";
  };
  const auto Sets = [](int ATo) {
    std::string R;
    for (int K = 1; K <= ATo; ++K) R += (K > 1 ? ", C" : "C") + std::to_string(K) + " = " + std::to_string(K);
    return R;
  };
  const struct {
    std::string Sql;
    int Number;
    const char* Twice; // the name the error gives
  } Cases[] = {
      {Insert(Names(1, 40)), 0, ""},
      {Insert(Names(1, 40) + ", c17"), 264, "c17"},
      {Insert(Names(1, 20) + ", c1, " + Names(21, 40)), 264, "c1"},
      {Insert(Names(1, 20) + ", Id, " + Names(21, 40) + ", c3"), 544, ""},
      {Insert(Names(1, 40) + ", c3, Id"), 264, "c3"},
      {Insert(Names(1, 20) + ", [x]]y], \"z\"\"w\", " + Names(21, 40)), 0, ""},
      {Insert(Names(1, 20) + ", [x]]y], \"z\"\"w\", " + Names(21, 40) + ", \"X]Y\""), 264, "X]Y"},
      {Insert(Names(1, 20) + ", [x]]y], \"z\"\"w\", " + Names(21, 40) + ", [Z\"W]"), 264, "Z\"W"},
      {"UPDATE Many SET " + Sets(30), 0, ""},
      {"UPDATE Many SET " + Sets(30) + ", c2 = 0", 264, "c2"},
      {"UPDATE M SET " + Sets(30) + ", M.C30 = 0 FROM Many M", 264, "C30"},
  };
  for (const auto& K : Cases) {
    EXPECT_EQ(Refused(K.Sql), K.Number) << K.Sql;
    std::string Message;
    if (K.Number == 264 && ErrorOf(K.Sql, &Message) == 264) {
      EXPECT_NE(Message.find(std::string("name '") + K.Twice + "' is specified more than once"),
                std::string::npos)
          << Message;
    }
  }
}

// In a long FROM list the same name, differently cased or quoted, is found wherever it stands; each name is
// compared with the few that share its hash's slot.
TEST_F(CompileErrors, LongFromListsFindTheNameGivenTwice) {
  // Staff A1 .. Staff A<To>.
  const auto Tables = [](int ATo) {
    std::string R = "Staff A1";
    for (int K = 2; K <= ATo; ++K) R += ", Staff A" + std::to_string(K);
    return R;
  };
  const std::pair<std::string, int> Cases[] = {
      {"SELECT COUNT(*) FROM " + Tables(20) + " WHERE 1 = 0", 0},
      {"SELECT COUNT(*) FROM " + Tables(20) + ", Dept a17 WHERE 1 = 0", 1011},
      {"SELECT COUNT(*) FROM " + Tables(20) + ", Dept [A3] WHERE 1 = 0", 1011},
      {"SELECT COUNT(*) FROM " + Tables(20) + " JOIN Dept \"a20\" ON 1 = 1 WHERE 1 = 0", 1011},
      {"SELECT COUNT(*) FROM Dept, " + Tables(20) + ", Staff, DEPT WHERE 1 = 0", 1013},
      {"SELECT COUNT(*) FROM " + Tables(40) + ", Dept, Dept D, Kinds a40 WHERE 1 = 0", 1011},
      {"SELECT COUNT(*) FROM " + Tables(40) + ", Dept, Staff, Kinds WHERE 1 = 0", 0},
  };
  for (const auto& [Sql, Number] : Cases) EXPECT_EQ(ErrorUndone(Sql), Number) << Sql;
  std::string Message;
  ErrorUndone("SELECT COUNT(*) FROM " + Tables(30) + ", Dept a29 WHERE 1 = 0", &Message);
  EXPECT_EQ(Message, "The correlation name 'a29' is specified multiple times in a FROM clause.");
}

// SQLite's errors of a statement's shape, and arithmetic of a text and money, give the server's numbers.
TEST_F(CompileErrors, SqlitesOwnErrorsOfAShapeCarryTheServersNumbers) {
  C.Execute("INSERT INTO Tills (Id, Amount) VALUES (1, 2.5)");
  const std::vector<std::pair<const char*, const char*>> Cases = {
      {"INSERT INTO Dept (DeptNumber, Name) VALUES (9)", "#109"},
      {"INSERT INTO Dept (DeptNumber) VALUES (9, 'x')", "#110"},
      {"INSERT INTO Dept VALUES (9)", "#213"},
      {"INSERT INTO Dept (DeptNumber, Name) SELECT 9", "#120"},
      {"INSERT INTO Dept (DeptNumber) SELECT 9, 'x'", "#121"},
      {"WITH C AS (SELECT 9 AS A) INSERT INTO Dept (DeptNumber, Name) SELECT A FROM C", "#120"},
      {"INSERT INTO Dept (DeptNumber, Name) VALUES (9, 'a'), (10)", "#10709"},
      {"SELECT Name FROM Staff WHERE SUM(Rank) > 1", "#147"},
      {"SELECT Name FROM Staff WHERE Number IN (SELECT DeptNumber, Name FROM Dept)", "#116"},
      {"SELECT Name FROM Staff WHERE Number = (SELECT DeptNumber, Name FROM Dept)", "#116"},
      {"SELECT Name FROM Staff WHERE Number = (SELECT * FROM Dept)", "#116"},
      {"SELECT (SELECT Number, Name FROM Staff WHERE Number = 1) UNION SELECT 1", "#116"},
      {"SELECT Name FROM Staff ORDER BY 5", "#108"},
      {"SELECT * FROM Dept ORDER BY Name, 3", "#108"},
      {"SELECT Name FROM Staff UNION SELECT DeptNumber, Name FROM Dept", "#205"},
      {"SELECT Name FROM Staff EXCEPT SELECT DeptNumber, Name FROM Dept", "#205"},
      // A text beside money is read as money, whichever side it stands on and whatever its shape.
      {"SELECT 'x' + Amount FROM Tills", "#235"},
      {"SELECT Amount - 'x' + 1 FROM Tills", "#235"},
      {"DECLARE @m money = 2 SELECT @m * 'x'", "#235"},
      {"SELECT 'x' + CAST(2 AS smallmoney)", "#293"},
      {"SELECT '2.5' + Amount, Amount + '$1,000' FROM Tills", "5|1002,5"},
  };
  for (const auto& [Sql, Want] : Cases) EXPECT_EQ(Outcome(Sql), Want) << Sql;
}

} // namespace
} // namespace kalvero::sql::semantics_test
