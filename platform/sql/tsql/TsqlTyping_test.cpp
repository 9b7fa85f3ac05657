// Rules of the typing pass that hold for a whole class of statements: each is tried in every statement kind
// and position it can stand in, with every kind of operand.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTranslateCommon.h"

#include <map>
#include <string>
#include <vector>

namespace kalvero::sql::semantics_test {
namespace {

class Typing : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.ExecuteNative("CREATE TABLE S (K int, N int, M int)");
    C.ExecuteNative("CREATE TABLE Dt (Id int, D date, T datetime)");
    C.ExecuteNative("CREATE TABLE Out (V varchar(30) COLLATE NOCASE)");
    C.ExecuteNative(
        "CREATE TABLE Txt (Id int, V varchar(5000) COLLATE NOCASE, W nvarchar(3000) COLLATE NOCASE)");
    C.ExecuteNative("CREATE TABLE Lens (L int)");
    C.Execute("INSERT INTO Dt VALUES (1, '2024-03-15', '2024-03-16 10:30') "
              "INSERT INTO Dt VALUES (2, '2024-03-17', '2024-03-18 00:00') INSERT INTO Lens VALUES (0)");
    C.Execute("INSERT INTO Txt VALUES (1, '" + std::string(5000, 'x') + "', N'" + std::string(3000, 'x') +
              "')");
  }
};

// AText with each AFrom replaced by ATo.
std::string Replaced(std::string AText, const std::string& AFrom, const std::string& ATo) {
  for (std::size_t At = 0; (At = AText.find(AFrom, At)) != std::string::npos; At += ATo.size())
    AText.replace(At, AFrom.size(), ATo);
  return AText;
}

// A reserved word of the server is never an alias: a value that ends in one (CASE ... END) is the whole value
// in every statement kind and place, named or not; a delimited reserved word is an alias as any name is.
TEST_F(Typing, AReservedWordIsNeverAnAlias) {
  // Each 1 for the staff numbered above 2, else 0.
  const char* Values[] = {"CASE WHEN Number > 2 THEN 1 ELSE 0 END",
                          "CASE Number WHEN 1 THEN 0 WHEN 2 THEN 0 ELSE 1 END",
                          "CASE WHEN Number > 2 THEN CASE WHEN Number > 0 THEN 1 END ELSE 0 END"};
  // How the value is named (% the value, # the name): not at all, or as a user may name it.
  struct Naming {
    const char* Form;
    const char* Name; // null: none
  };
  const Naming Namings[] = {{"%", nullptr},         {"% AS #", "N"},     {"# = %", "N"},
                            {"% #", "N"},           {"% AS #", "[End]"}, {"% #", "[Key]"},
                            {"% AS #", "\"Null\""}, {"% '#'", "N"},      {"'#' = %", "N"}};
  // Where the value (V) stands among the other columns, and the names of the columns in that order.
  struct Place {
    const char* Items;
    const char* Columns;
  };
  const Place Places[] = {{"Number AS K, V", "K, N"},
                          {"V, Number AS K", "N, K"},
                          {"Number AS K, V, Number * 10 AS M", "K, N, M"}};
  // Each statement kind: its text for the select list {L}, the names of its columns {P} and the value's name
  // {N}; some need the value named.
  struct Kind {
    const char* Name;
    bool NeedsName;
    const char* Sql;
  };
  const Kind Kinds[] = {
      {"INSERT ... SELECT", false,
       "DELETE FROM S INSERT INTO S ({P}) SELECT {L} FROM Staff SELECT K, N FROM S ORDER BY K"},
      {"common table expression with column names", false,
       "WITH D ({P}) AS (SELECT {L} FROM Staff) SELECT K, N FROM D ORDER BY K"},
      {"derived table", true, "SELECT K, {N} FROM (SELECT {L} FROM Staff) D ORDER BY K"},
      {"common table expression", true,
       "WITH D AS (SELECT {L} FROM Staff) SELECT D.K, D.{N} FROM D ORDER BY K"},
      {"UPDATE ... FROM", true,
       "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff "
       "UPDATE S SET N = D.{N} FROM S JOIN (SELECT {L} FROM Staff) D ON D.K = S.K SELECT K, N FROM S ORDER "
       "BY K"},
      {"SELECT DISTINCT", true, "SELECT DISTINCT {L} FROM Staff ORDER BY K"},
  };
  int Cases = 0;
  for (const char* Value : Values)
    for (const Naming& N : Namings)
      for (const Place& P : Places)
        for (const Kind& K : Kinds) {
          if (K.NeedsName && !N.Name) continue;
          const std::string Named = Replaced(Replaced(N.Form, "%", Value), "#", N.Name ? N.Name : "");
          std::string Sql = Replaced(K.Sql, "{L}", Replaced(P.Items, "V", Named));
          Sql = Replaced(Replaced(Sql, "{P}", P.Columns), "{N}", N.Name ? N.Name : "");
          // DISTINCT gives the select list's own columns: K and the value in the place's order.
          std::string Want = "1|0;2|0;3|1;4|1;5|1";
          if (std::string(K.Name) == "SELECT DISTINCT")
            Want = P.Columns[0] == 'N'                ? "0|1;0|2;1|3;1|4;1|5"
                   : std::string(P.Columns) == "K, N" ? Want
                                                      : "1|0|10;2|0|20;3|1|30;4|1|40;5|1|50";
          EXPECT_EQ(Outcome(Sql), Want) << K.Name << ": " << Sql;
          ++Cases;
        }
  EXPECT_GT(Cases, 0);
  // A table's alias follows the same rule in FROM, JOIN, UPDATE ... FROM and DELETE alias FROM.
  const char* Tables[] = {
      "SELECT {A}.Number FROM Staff {A} WHERE {A}.Number = 3",
      "SELECT {A}.Number FROM Staff AS {A} WHERE {A}.Number = 3",
      "SELECT {A}.Number FROM Dept JOIN Staff {A} ON {A}.Number = Dept.DeptNumber + 2 WHERE {A}.Number = 3",
      "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff "
      "UPDATE {A} SET N = 1 FROM S {A} WHERE {A}.K = 3 SELECT K FROM S WHERE N = 1",
      "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff "
      "DELETE {A} FROM S {A} WHERE {A}.K <> 3 SELECT K FROM S",
  };
  for (const char* Table : Tables)
    for (const char* Alias : {"T1", "[End]", "[Key]", "\"Null\""}) {
      const std::string Sql = Replaced(Table, "{A}", Alias);
      EXPECT_EQ(Outcome(Sql), "3") << Sql;
    }
}

// Every other word is an alias wherever one stands, also one that SQLite reads as its own (ISNULL, a postfix
// operator there; LIMIT, RETURNING) and one the layer knows as a table hint or a statement (NOLOCK, THROW):
// each word of SQLite's keyword list and of those lists that the server does not reserve names a result
// column, a table, a derived table and a common table expression, with AS and without, and the statement
// reads it again by that name.
TEST_F(Typing, EveryWordTheServerDoesNotReserveIsAnAlias) {
  const std::string Fill = "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff; ";
  // {A} the word, {AS} "AS " or nothing.
  const Case Places[] = {
      {"SELECT Number {AS}{A} FROM Staff WHERE Number = 3", "3"},
      {"SELECT TOP 1 Number {AS}{A} FROM Staff WHERE Number < 4 ORDER BY {A} DESC", "3"},
      {"SELECT {A} = Number FROM Staff WHERE Number = 3", "3"},
      {"SELECT {A} FROM (SELECT Number {AS}{A} FROM Staff) D WHERE D.{A} = 3", "3"},
      {"SELECT D.{A} FROM (SELECT Number + 0 {AS}{A} FROM Staff UNION SELECT 0) D WHERE {A} = 3", "3"},
      {"SELECT {A}.Number FROM Staff {AS}{A} WHERE {A}.Number = 3", "3"},
      {"SELECT {A}.Number FROM Dept JOIN Staff {AS}{A} ON {A}.Number = Dept.DeptNumber + 2 WHERE "
       "{A}.Number = 3",
       "3"},
      {"SELECT 1 FROM Staff {AS}{A} JOIN Dept {AS}{A} ON 1 = 1", "#1011"},
      {"SELECT {A}.N FROM (SELECT Number AS N FROM Staff) {AS}{A} WHERE {A}.N = 3", "3"},
      {"SELECT N FROM Staff JOIN (SELECT Number AS N FROM Staff) {AS}{A} ON {A}.N = Number WHERE N = 3", "3"},
      {"WITH {A} AS (SELECT Number AS N FROM Staff) SELECT {A}.N FROM {A} WHERE N = 3", "3"},
      {"WITH {A} (N) AS (SELECT Number FROM Staff) SELECT N FROM {A} {AS}E WHERE E.N = 3", "3"},
      {"WITH {A} AS (SELECT 3 AS N) SELECT COUNT(*) FROM Staff WHERE Number IN (SELECT N FROM {A})", "1"},
      {"UPDATE {A} SET N = 1 FROM S {AS}{A} WHERE {A}.K = 3 SELECT K FROM S WHERE N = 1", "3"},
      {"DELETE {A} FROM S {AS}{A} WHERE {A}.K <> 3 SELECT K FROM S", "3"},
  };
  std::vector<std::string> Words;
  const auto Add = [&](std::string_view AWord) {
    if (!translate::InList<translate::ReservedWords>(AWord)) Words.emplace_back(AWord);
  };
  for (int N = 0; N < sqlite3_keyword_count(); ++N) {
    const char* Word = nullptr;
    int Length = 0;
    sqlite3_keyword_name(N, &Word, &Length);
    Add(std::string_view(Word, static_cast<std::size_t>(Length)));
  }
  for (std::string_view W : translate::TableHints) Add(W);
  for (std::string_view W : translate::Starters) Add(W);
  Add("THROW");
  ASSERT_GT(Words.size(), 70u);
  for (const std::string& Word : Words)
    for (const Case& P : Places)
      for (const char* As : {"", "AS "}) {
        // Mixed case, as a user writes a name.
        const std::string Name = Word.substr(0, 1) + LowerAscii(Word.substr(1));
        const std::string Sql = Replaced(Replaced(P.Sql, "{A}", Name), "{AS}", As);
        EXPECT_EQ(Outcome(Fill + Sql), P.Rows) << Sql;
      }
  // Where no name can stand, such a word is no operator or clause of SQLite's either: the statement fails,
  // and nothing of its batch runs.
  for (const char* Sql :
       {"SELECT Number FROM Staff WHERE Name GLOB 'A*'", "UPDATE Staff SET Rank = 1 WHERE Code Isnull",
        "SELECT Number FROM Staff WHERE Code Notnull", "SELECT Number FROM Staff Limit 1"}) {
    EXPECT_NE(ErrorOf(std::string("INSERT INTO Dept VALUES (7, 'x')\r\n") + Sql), 0) << Sql;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Dept"), "2") << Sql;
  }
}

// A column of a derived table or common table expression over a UNION, EXCEPT or INTERSECT has the type the
// server gives the compound's column, as at the top: a date beside a datetime is a datetime, whichever part
// comes first, of any number of parts, in every kind of statement and at any depth. Its text keeps the time.
TEST_F(Typing, AUnionsColumnHasTheUnionsTypeWhereverItStands) {
  // The query X of the column, its first part's column named X or not (#), and the times it gives.
  struct Query {
    const char* Sql;
    const char* Times;
  };
  const Query Queries[] = {
      {"SELECT D # FROM Dt WHERE Id = 1 UNION ALL SELECT T FROM Dt WHERE Id = 1",
       "2024-03-15 00:00:00.000;2024-03-16 10:30:00.000"},
      {"SELECT T # FROM Dt WHERE Id = 1 UNION ALL SELECT D FROM Dt WHERE Id = 1",
       "2024-03-15 00:00:00.000;2024-03-16 10:30:00.000"},
      {"SELECT D # FROM Dt WHERE Id = 1 UNION SELECT T FROM Dt WHERE Id = 1",
       "2024-03-15 00:00:00.000;2024-03-16 10:30:00.000"},
      {"SELECT D # FROM Dt WHERE Id = 1 EXCEPT SELECT T FROM Dt WHERE Id = 2", "2024-03-15 00:00:00.000"},
      {"SELECT D # FROM Dt WHERE Id = 1 UNION ALL SELECT D FROM Dt WHERE Id = 2 UNION ALL SELECT T FROM Dt "
       "WHERE Id = 1",
       "2024-03-15 00:00:00.000;2024-03-16 10:30:00.000;2024-03-17 00:00:00.000"},
      {"SELECT D # FROM Dt WHERE Id = 1 INTERSECT SELECT D FROM Dt UNION ALL SELECT T FROM Dt WHERE Id = 2",
       "2024-03-15 00:00:00.000;2024-03-18 00:00:00.000"},
      {"SELECT D # FROM Dt WHERE Id = 1 UNION ALL SELECT NULL UNION ALL SELECT T FROM Dt WHERE Id = 1",
       "NULL;2024-03-15 00:00:00.000;2024-03-16 10:30:00.000"},
  };
  // Each statement kind around the query Q (first column named X: "AS X" in place of #, or by a list).
  struct Kind {
    const char* Name;
    const char* Sql;
    bool Listed; // the query's column is named by a column list
  };
  const Kind Kinds[] = {
      {"derived table", "SELECT CONVERT(varchar(23), X, 121) FROM (Q) D ORDER BY 1", false},
      {"common table expression", "WITH D AS (Q) SELECT CONVERT(varchar(23), X, 121) FROM D ORDER BY 1",
       false},
      {"common table expression with column names",
       "WITH D (X) AS (Q) SELECT CONVERT(varchar(23), X, 121) FROM D ORDER BY 1", true},
      {"nested derived table", "SELECT CONVERT(varchar(23), X, 121) FROM (SELECT X FROM (Q) E) D ORDER BY 1",
       false},
      {"INSERT ... SELECT",
       "DELETE FROM Out INSERT INTO Out (V) SELECT CONVERT(varchar(23), X, 121) FROM (Q) D SELECT V FROM Out "
       "ORDER BY V",
       false},
      {"UPDATE ... FROM",
       "DELETE FROM Out INSERT INTO Out (V) SELECT CONVERT(varchar(23), X, 121) FROM (Q) D "
       "UPDATE Out SET V = CONVERT(varchar(23), D.X, 121) FROM Out JOIN (Q) D ON CONVERT(varchar(23), D.X, "
       "121) = "
       "Out.V SELECT V FROM Out ORDER BY V",
       false},
  };
  for (const Query& Q : Queries)
    for (const Kind& K : Kinds) {
      const std::string Inner = Replaced(Q.Sql, "#", K.Listed ? "" : "AS X");
      const std::string Sql = Replaced(K.Sql, "(Q)", "(" + Inner + ")");
      EXPECT_EQ(Outcome(Sql), Q.Times) << K.Name << ": " << Sql;
    }
  // At the top, a text column of a compound is read as text, never as the date it looks like.
  EXPECT_EQ(
      Outcome("SELECT CONVERT(varchar(23), T, 121) FROM Dt WHERE Id = 1 UNION ALL SELECT 'x' ORDER BY 1"),
      "2024-03-16 10:30:00.000;x");
}

// UPPER, LOWER, LTRIM, RTRIM and SUBSTRING keep their argument's type and length, REPLACE gives 8,000 bytes
// (the functions the layer runs of those the rule covers): a join through any of them is cut where the
// server cuts it (at 8,000 characters of a varchar, 4,000 of an nvarchar), whatever the argument (a column,
// a parameter, a variable, a literal, an expression), on either side of "+" and in every statement kind.
TEST_F(Typing, EveryTextFunctionKeepsItsArgumentsLength) {
  const char* Functions[] = {
      "UPPER(#)", "LOWER(#)", "LTRIM(#)", "RTRIM(#)", "SUBSTRING(#, 1, 5000)", "REPLACE(#, 'q', 'r')"};
  // Each argument, longer than half its type's largest length, with what declares it.
  struct Argument {
    const char* Name;
    std::string Text, Before;
    bool Param;
    const char* Cut; // the length of the join, cut
  };
  const std::string LongV = "'" + std::string(5000, 'x') + "'", LongW = "N'" + std::string(3000, 'x') + "'";
  const std::vector<Argument> Arguments = {
      {"varchar(5000) column", "V", "", false, "8000"},
      {"nvarchar(3000) column", "W", "", false, "4000"},
      {"parameter", ":P", "", true, "4000"},
      {"varchar literal", LongV, "", false, "8000"},
      {"nvarchar literal", LongW, "", false, "4000"},
      {"varchar variable", "@v", "DECLARE @v varchar(5000) = " + LongV + "; ", false, "8000"},
      {"nvarchar variable", "@v", "DECLARE @v nvarchar(3000) = " + LongW + "; ", false, "4000"},
      {"varchar expression", "(V + 'y')", "", false, "8000"},
      {"nvarchar expression", "(W + N'y')", "", false, "4000"},
  };
  // Each statement kind around the join's length {E} or the join {J}.
  const char* Kinds[] = {
      "SELECT {E} FROM Txt",
      "UPDATE Lens SET L = 0 INSERT INTO Lens (L) SELECT {E} FROM Txt SELECT MAX(L) FROM Lens",
      "SELECT LEN(X) FROM (SELECT {J} AS X FROM Txt) D",
      "WITH D AS (SELECT {J} AS X FROM Txt) SELECT LEN(X) FROM D",
      "UPDATE Lens SET L = {E} FROM Lens JOIN Txt ON Txt.Id = 1 SELECT MAX(L) FROM Lens",
  };
  const TParamList Params{{"P", Variant(std::string(3000, 'x'))}};
  for (const char* Function : Functions)
    for (const Argument& A : Arguments)
      for (const bool Left : {true, false})
        for (const char* Kind : Kinds) {
          const std::string Call = Replaced(Function, "#", A.Text);
          const std::string Join = Left ? Call + " + " + A.Text : A.Text + " + " + Call;
          const std::string Sql =
              A.Before + Replaced(Replaced(Kind, "{E}", "LEN(" + Join + ")"), "{J}", Join);
          EXPECT_EQ(Outcome(Sql, A.Param ? Params : TParamList{}), A.Cut)
              << A.Name << ": " << Sql.substr(0, 300);
        }
}

// A scalar subquery among an IN list's values gives one value, wherever it stands in the list and whatever
// the statement: one row is compared, more are the server's error 512.
TEST_F(Typing, ASubqueryInAnInListGivesOneValueInEveryPlace) {
  const char* Kinds[] = {
      "SELECT Number FROM Staff WHERE Number IN (L) ORDER BY Number",
      "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff WHERE Number IN (L) SELECT K FROM S ORDER BY "
      "K",
      "SELECT Number FROM (SELECT Number FROM Staff WHERE Number IN (L)) D ORDER BY Number",
      "WITH D AS (SELECT Number FROM Staff WHERE Number IN (L)) SELECT Number FROM D ORDER BY Number",
      "DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff UPDATE S SET N = 1 FROM S JOIN Staff ON "
      "Number = K WHERE K IN (L) SELECT K FROM S WHERE N = 1 ORDER BY K",
  };
  // The subquery at each place of a list of five values.
  for (const char* Kind : Kinds)
    for (int At = 0; At < 5; ++At)
      for (const bool OneRow : {true, false}) {
        std::string List;
        for (int K = 0; K < 5; ++K)
          List += std::string(K ? ", " : "") + (K == At ? std::string("(SELECT Number FROM Staff WHERE ") +
                                                              (OneRow ? "Number = 4)" : "Number > 3)")
                                                        : std::to_string(K * 10 + 1));
        const std::string Sql = Replaced(Kind, "(L)", "(" + List + ")");
        EXPECT_EQ(Outcome(Sql), OneRow ? (At == 0 ? "4" : "1;4") : "#512") << Sql;
      }
}

// A subquery gives one value wherever a value stands: after an operator, first in a condition or before an
// operator, as a call's argument at any place, a simple CASE's input, an item of any list of values, and in
// parentheses of its own. One row is its value, more are the server's error 512; where it stands for rows
// (a FROM list, EXISTS, IN) it keeps them all.
TEST_F(Typing, ASubqueryGivesOneValueWhereverAValueStands) {
  const struct {
    const char* Sql; // {V}: where the subquery stands
    const char* One; // the outcome where it gives one row, 4
  } Places[] = {
      {"SELECT Number FROM Staff WHERE Number = {V}", "4"},
      {"SELECT Number FROM Staff WHERE {V} = Number", "4"},
      {"SELECT Number FROM Staff WHERE Number = 1 OR {V} = Number ORDER BY Number", "1;4"},
      {"SELECT Number FROM Staff WHERE {V} + 0 = Number", "4"},
      {"SELECT Number FROM Staff WHERE Number = 2 AND NOT {V} = 5", "2"},
      {"SELECT Number FROM Staff WHERE {V} IS NOT NULL AND Number = 1", "1"},
      {"SELECT Number FROM Staff WHERE {V} NOT IN (1, 2) AND Number = 1", "1"},
      {"SELECT Number FROM Staff WHERE {V} BETWEEN 1 AND 9 AND Number = 1", "1"},
      {"SELECT {V}", "4"},
      {"SELECT 1, {V}", "1|4"},
      {"SELECT {V} + 1 AS X", "5"},
      {"SELECT COALESCE(NULL, {V})", "4"},
      {"SELECT ABS({V})", "4"},
      {"SELECT CASE {V} WHEN 4 THEN 'y' END", "y"},
      {"SELECT CASE WHEN 1 = 1 THEN {V} END", "4"},
      {"SELECT Number FROM Staff WHERE Number < 3 ORDER BY {V}, Number", "1;2"},
      {"IF {V} > 0 SELECT 1", "1"},
      {"DECLARE @v int = 0 SET @v = {V} + 1 SELECT @v", "5"},
      {"DELETE FROM S INSERT INTO S (K, N) VALUES (1, {V}) SELECT N FROM S", "4"},
      {"DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff DELETE FROM S WHERE {V} = K SELECT COUNT(*) "
       "FROM S",
       "4"},
      {"DELETE FROM S INSERT INTO S (K) SELECT Number FROM Staff UPDATE S SET N = 1 WHERE {V} <= K SELECT "
       "COUNT(*) FROM S WHERE N = 1",
       "2"},
  };
  for (const auto& [Place, One] : Places)
    for (const char* Wrap : {"(#)", "((#))", "(((#)))"})
      for (const bool OneRow : {true, false}) {
        const std::string Query =
            std::string("SELECT Number FROM Staff WHERE Number ") + (OneRow ? "= 4" : "> 3");
        const std::string Sql = Replaced(Place, "{V}", Replaced(Wrap, "#", Query));
        EXPECT_EQ(Outcome(Sql), OneRow ? One : "#512") << Sql;
      }
  // Rows: a FROM list's item after a comma (also within an IN subquery), EXISTS and IN.
  const std::pair<const char*, const char*> Rows[] = {
      {"SELECT COUNT(*) FROM Staff A, (SELECT Number, Name FROM Staff WHERE Number > 3) D WHERE A.Number = "
       "D.Number",
       "2"},
      {"SELECT Number FROM Staff WHERE Number IN (SELECT A.Number FROM Staff A, (SELECT Number, Name FROM "
       "Staff "
       "WHERE Number > 3) D WHERE A.Number = D.Number) ORDER BY Number",
       "4;5"},
      {"SELECT COUNT(*) FROM Staff A JOIN Staff B ON A.Number = B.Number, (SELECT Number FROM Staff WHERE "
       "Number > 3) D WHERE A.Number = D.Number",
       "2"},
      {"SELECT Number FROM Staff WHERE EXISTS (SELECT Number FROM Staff WHERE Number > 3) AND Number = 1",
       "1"},
      {"SELECT Number FROM Staff WHERE Number IN (SELECT Number FROM Staff WHERE Number > 3) ORDER BY Number",
       "4;5"},
      {"SELECT COUNT(*) FROM ((SELECT Number FROM Staff WHERE Number > 3)) D", "2"},
      {"WITH D AS (SELECT Number FROM Staff WHERE Number > 3) SELECT COUNT(*) FROM D", "2"},
  };
  for (const auto& [Sql, Out] : Rows) EXPECT_EQ(Outcome(Sql), Out) << Sql;
}

// Every argument of every function the layer rewrites gives one value: a subquery of one row there is its
// value, one of two rows is the server's error 512, in a query and in a store, where nothing is stored then.
// The functions are those of the layer's own table of words it rewrites: each is tried at every argument
// that takes a value.
TEST_F(Typing, ASubqueryIsOneValueInEveryArgumentOfEveryFunction) {
  struct Call {
    const char* Sql;                    // {0}, {1}, ...: the arguments tried
    std::vector<const char*> Arguments; // the value each stands for
    const char* Value;                  // the server's value of the call
  };
  const std::multimap<std::string, Call> Calls = {
      {"ISNULL", {"ISNULL({0}, {1})", {"NULL", "7"}, "7"}},
      {"ISNULL", {"ISNULL({0}, {1})", {"'abc'", "'x'"}, "abc"}},
      {"ABS", {"ABS({0})", {"-4"}, "4"}},
      {"UPPER", {"UPPER({0})", {"'abc'"}, "ABC"}},
      {"LOWER", {"LOWER({0})", {"'ABC'"}, "abc"}},
      {"REPLACE", {"REPLACE({0}, {1}, {2})", {"'abcb'", "'b'", "'x'"}, "axcx"}},
      {"YEAR", {"YEAR({0})", {"'2024-03-15'"}, "2024"}},
      {"MONTH", {"MONTH({0})", {"'2024-03-15'"}, "3"}},
      {"DAY", {"DAY({0})", {"'2024-03-15'"}, "15"}},
      {"SUBSTRING", {"SUBSTRING({0}, {1}, {2})", {"'abcdef'", "2", "3"}, "bcd"}},
      {"LEN", {"LEN({0})", {"'abc '"}, "3"}},
      {"CHARINDEX", {"CHARINDEX({0}, {1})", {"'b'", "'abc'"}, "2"}},
      {"CHARINDEX", {"CHARINDEX({0}, {1}, {2})", {"'b'", "'abcb'", "3"}, "4"}},
      {"SPACE", {"'[' + SPACE({0}) + ']'", {"3"}, "[   ]"}},
      {"CONVERT", {"CONVERT(int, {0})", {"'12'"}, "12"}},
      {"CONVERT", {"CONVERT(varchar(8), {0}, 112)", {"CAST('2024-03-15' AS datetime)"}, "20240315"}},
      {"CAST", {"CAST({0} AS int)", {"'12'"}, "12"}},
      {"DATEPART", {"DATEPART(month, {0})", {"'2024-03-15'"}, "3"}},
      {"DATEADD", {"CONVERT(varchar(8), DATEADD(day, {0}, {1}), 112)", {"4", "'2024-03-15'"}, "20240319"}},
      {"DATEDIFF", {"DATEDIFF(day, {0}, {1})", {"'2024-03-15'", "'2024-03-19'"}, "4"}},
      // An aggregate of a subquery is the server's error 130, whatever its rows.
      {"SUM", {"SUM({0})", {"4"}, "#130"}},
      {"AVG", {"AVG({0})", {"4"}, "#130"}},
      {"MIN", {"MIN({0})", {"4"}, "#130"}},
      {"MAX", {"MAX({0})", {"4"}, "#130"}},
      // Calls SQLite runs as they stand.
      {"COALESCE", {"COALESCE({0}, {1})", {"NULL", "7"}, "7"}},
      {"NULLIF", {"NULLIF({0}, {1})", {"7", "5"}, "7"}},
  };
  // The words of the table that take no value as an argument: no argument, a name, a clause, or refused.
  const std::string NoValue =
      " GETDATE GETUTCDATE XACT_STATE SCOPE_IDENTITY CURRENT_TIMESTAMP CURRENT_USER SESSION_USER SYSTEM_USER "
      "USER "
      "OBJECT_ID "
      "OBJECTPROPERTY COLUMNPROPERTY INDEXPROPERTY SERVERPROPERTY DATABASEPROPERTYEX DB_NAME "
      "USER_NAME NEWID IDENT_CURRENT DATALENGTH IDENTITY TOP UNION EXCEPT INTERSECT WITH "
      "OPTION APPLY PIVOT UNPIVOT OUTPUT OUTER ";
  for (const std::string_view Word : translate::SpecialWords)
    EXPECT_NE(Calls.count(std::string(Word)) > 0,
              NoValue.find(" " + std::string(Word) + " ") != std::string::npos)
        << Word << " is tried as a call, or listed as taking no value, but not both";
  // Each statement kind around the call {C}: a query, and stores into a table with no row and with one.
  const struct {
    const char* Sql;
    const char* Before; // the table's rows before
  } Kinds[] = {
      {"SELECT {C}", ""},
      {"INSERT INTO Out (V) VALUES ({C}) SELECT V FROM Out", ""},
      {"UPDATE Out SET V = {C} SELECT V FROM Out", "y"},
  };
  for (const auto& [Word, F] : Calls)
    for (std::size_t At = 0; At < F.Arguments.size(); ++At)
      for (const char* Wrap : {"#", "(#)"})
        for (const bool OneRow : {true, false})
          for (const auto& K : Kinds) {
            const bool Aggregate = F.Value[0] == '#';
            if (Aggregate && &K != &Kinds[0]) continue; // an aggregate is stored nowhere (157)
            std::string Call = F.Sql;
            for (std::size_t A = 0; A < F.Arguments.size(); ++A) {
              const std::string Query = std::string("(SELECT ") + F.Arguments[A] +
                                        " FROM Staff WHERE Number " + (OneRow ? "= 4)" : "> 3)");
              Call = Replaced(Call, "{" + std::to_string(A) + "}",
                              A == At ? Replaced(Wrap, "#", Query) : std::string(F.Arguments[A]));
            }
            const std::string Sql = Replaced(K.Sql, "{C}", Call);
            if (*K.Before) C.ExecuteNative(std::string("INSERT INTO Out (V) VALUES ('") + K.Before + "')");
            const std::string Want = Aggregate ? F.Value : OneRow ? F.Value : "#512";
            EXPECT_EQ(Outcome(Sql), Want) << Sql;
            // A store that fails stores nothing.
            if (Want[0] == '#') {
              EXPECT_EQ(Stored("SELECT V FROM Out"), K.Before) << Sql;
            }
            C.ExecuteNative("DELETE FROM Out");
          }
}

// Every item of every row of VALUES, and every item of UPDATE's SET, gives one value: a subquery of one row
// there is stored, one of two rows is the server's error 512 and stores nothing.
TEST_F(Typing, ASubqueryIsOneValueInEveryItemOfValuesAndSet) {
  const char* Columns[] = {"K", "N", "M"};
  // The value forms of the subquery #: bare, in parentheses of its own, as a call's argument.
  const char* Forms[] = {"#", "(#)", "ISNULL(NULL, #)", "COALESCE(NULL, #)", "# + 0"};
  for (const char* Form : Forms)
    for (const bool OneRow : {true, false}) {
      const std::string Query = Replaced(
          Form, "#", std::string("(SELECT Number FROM Staff WHERE Number ") + (OneRow ? "= 4)" : "> 3)"));
      // Each row of one and of three rows of VALUES, each item: the others are literals.
      for (const int RowCount : {1, 3})
        for (int Row = 0; Row < RowCount; ++Row)
          for (int Item = 0; Item < 3; ++Item) {
            std::string Rows, Want;
            for (int R = 0; R < RowCount; ++R) {
              Rows += R ? ", (" : "(";
              for (int I = 0; I < 3; ++I) {
                const std::string Literal = std::to_string(100 + R * 10 + I);
                const bool Here = R == Row && I == Item;
                Rows += (I ? ", " : "") + (Here ? Query : Literal);
                Want += (I ? "|" : R ? ";" : "") + (Here ? std::string("4") : Literal);
              }
              Rows += ")";
            }
            const std::string Sql = "INSERT INTO S (K, N, M) VALUES " + Rows;
            EXPECT_EQ(Outcome(Sql), OneRow ? "" : "#512") << Sql;
            EXPECT_EQ(Stored("SELECT K, N, M FROM S ORDER BY rowid"), OneRow ? Want : "") << Sql;
            C.ExecuteNative("DELETE FROM S");
          }
      // Each item of SET, of each of two rows.
      for (int Item = 0; Item < 3; ++Item) {
        C.ExecuteNative("INSERT INTO S VALUES (1, 2, 3), (5, 6, 7)");
        std::string Set, Want;
        for (int I = 0; I < 3; ++I)
          Set += std::string(I ? ", " : "") + Columns[I] + " = " + (I == Item ? Query : Columns[I]);
        const std::string Sql = "UPDATE S SET " + Set;
        EXPECT_EQ(Outcome(Sql), OneRow ? "" : "#512") << Sql;
        const std::string Was = "1|2|3;5|6|7";
        std::string Now = Was;
        if (OneRow) Now[Item * 2] = Now[6 + Item * 2] = '4';
        EXPECT_EQ(Stored("SELECT K, N, M FROM S ORDER BY rowid"), Now) << Sql;
        C.ExecuteNative("DELETE FROM S");
      }
    }
}

} // namespace
} // namespace kalvero::sql::semantics_test
