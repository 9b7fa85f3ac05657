// The server's results on the native SQLite driver, worked out by the server's rules: its collation (case
// folded per code point, accents kept, trailing blanks ignored; ordered by the locale, da-DK in the tests),
// its type precedence for "+" and ISNULL, its conversions and date functions, its errors by number, and the
// statement forms the system sends. What the layer cannot show to give the server's result is refused.
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/Variant.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteFunctions.h"
#include "platform/sql/tsql/TsqlCollation.h"
#include "platform/sql/tsql/TsqlLike.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTranslateCommon.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <tuple>

namespace kalvero::sql {
namespace {

using namespace semantics_test;

TEST(ServerCollation, EqualityFoldsCaseAndBlanksButKeepsAccents) {
  EXPECT_EQ(CompareServerEqual("Åse", "åse  "), 0);
  EXPECT_NE(CompareServerEqual("Åse", "Ase"), 0);
  EXPECT_NE(CompareServerEqual("abc", " abc"), 0); // only trailing blanks are ignored
  // Ordered by the locale (æ ø å after z in Danish), equal only where equality says so.
  EXPECT_LT(CompareServerOrder("zoe", "Æble"), 0);
  EXPECT_LT(CompareServerOrder("Æble", "åse"), 0);
  EXPECT_EQ(CompareServerOrder("ÅSE ", "åse"), 0);
}

TEST_F(Semantics, TextComparesInTheServersCollationEverywhere) {
  TParamList P;
  P.Set("p", Variant(std::string("ÅSE")));
  C.Execute("CREATE TABLE Made (V varchar(10)) ALTER TABLE Made ADD W nvarchar(10) INSERT INTO Made VALUES "
            "('Åse', N'åse') INSERT INTO Made VALUES ('ÅSE  ', N'Bo')");
  Check(
      {{"SELECT Number FROM Staff WHERE Name = 'åse  '", "1"},
       // A table made (or a column added) through the layer compares as a product database's.
       {"SELECT COUNT(*), COUNT(DISTINCT V) FROM Made WHERE V = 'åse'", "2|1"},
       {"SELECT COUNT(*) FROM Made WHERE V <> W", "1"},
       {"SELECT COUNT(*) FROM Made WHERE W = N'ÅSE  '", "1"},
       {"SELECT Number FROM Staff WHERE Name = 'Ase'", "3"}, // accents count
       {"SELECT CASE WHEN 'Åse' = 'åse  ' THEN 1 ELSE 0 END", "1"},
       {"SELECT Number FROM Staff WHERE IsNull(Name, :p) = :p", "1"}, // the column wrapped
       {"SELECT Number FROM Staff WHERE Name <> :p ORDER BY Number", "2;3;4;5"},
       {"SELECT Number FROM Staff WHERE UPPER(Name) IN ('ÅSE', 'bo') ORDER BY Number", "1;2"},
       {"SELECT Name FROM Staff ORDER BY Name", "Ase;Bo  ;Zoe;Æble;Åse"},
       {"SELECT Name FROM Staff ORDER BY Name DESC", "Åse;Æble;Zoe;Bo  ;Ase"},
       {"SELECT Number FROM Staff WHERE Name BETWEEN 'a' AND 'C' ORDER BY 1", "2;3"},
       {"SELECT Number FROM Staff WHERE Name > 'zz' ORDER BY Number", "1;5"},
       {"SELECT MIN(Name), MAX(Name) FROM Staff", "Ase|Åse"},
       // NULLIF and a simple CASE compare as "=" does.
       {"SELECT NULLIF('a', 'A '), NULLIF('a', 'b'), NULLIF('å', 'Å'), NULLIF('a', 'á'), NULLIF(1, 1)",
        "NULL|a|NULL|a|NULL"},
       {"SELECT CASE 'a' WHEN 'A ' THEN 1 ELSE 0 END, CASE 'Åse' WHEN 'x' THEN 0 WHEN 'åSE' THEN 2 END, CASE "
        "(SELECT 'b') WHEN 'B' THEN 3 END, CASE CASE 1 WHEN 1 THEN 'a' END WHEN 'A' THEN 4 END",
        "1|2|3|4"},
       {"SELECT COUNT(DISTINCT Code) FROM Staff", "3"},
       {"SELECT UPPER(MIN(Code)), COUNT(*) FROM Staff WHERE Code IS NOT NULL GROUP BY Code ORDER BY 1",
        "A1|2;B2|1;Ø|1"},
       {"SELECT CHARINDEX('SE', Name), CHARINDEX('x', Name), REPLACE(Name, 'SE', 'x') FROM Staff WHERE "
        "Number = 1",
        "2|0|Åx"},
       // LIKE ignores a varchar value's trailing blanks ('Bo  '), not the pattern's.
       {"SELECT COUNT(*) FROM Staff WHERE Name LIKE 'bo'", "1"},
       {"SELECT COUNT(*) FROM Staff WHERE Name LIKE 'bo   '", "0"},
       {"SELECT COUNT(*) FROM Staff WHERE Name LIKE 'bo%'", "1"}},
      P);
  // A unique index counts 'sales  ' as 'Sales'.
  EXPECT_EQ(ErrorOf("INSERT INTO Dept VALUES (3, 'SALES  ')"), 2601);
}

TEST_F(Semantics, CaseMappingAndAveragesFollowTheServersTypes) {
  Check(
      {{"SELECT UPPER('åse'), LOWER('ØSTER'), UPPER(NULL), LOWER(12)", "ÅSE|øster|NULL|12"},
       {"SELECT UPPER(Name), LOWER(Code) FROM Staff WHERE Number IN (1, 5) ORDER BY Number", "ÅSE|a1;ÆBLE|ø"},
       // An average of whole numbers is a whole number, cut toward zero.
       {"SELECT AVG(Rank), AVG(DISTINCT Number), AVG(S.Number) FROM Staff S", "4|3|3"},
       {"SELECT AVG(Rank) FROM Staff WHERE Number = 2", "NULL"}});
}

TEST_F(Semantics, SelectItemsPlusIsNullAndConversionsFollowTheServersTypes) {
  Check({{"SELECT Name + Code FROM Staff WHERE Number = 1", "ÅseA1"}, // two text columns concatenate
         {"SELECT Rank + Number, '5' + Rank, 'a' + 'b' + Name FROM Staff WHERE Number = 1", "6|10|abÅse"},
         {"SELECT Name + Code, Rank + 1 FROM Staff WHERE Number IN (4, 5) ORDER BY Number",
          "NULL|3;ÆbleØ|NULL"},
         {"SELECT Rank / 2, Rank % 3, (Rank + 1) * 2 FROM Staff WHERE Number = 1", "2|2|12"},
         {"SELECT ISNULL(Rank, ''), ISNULL(Code, 'toolongvalue') FROM Staff WHERE Number = 4", "2|toolo"},
         {"SELECT ISNULL(Rank, '') FROM Staff WHERE Number = 2", "0"},
         // The same whatever the first argument's shape: a variable's length cuts, an expression's type
         // converts.
         {"DECLARE @s VARCHAR(2) SELECT ISNULL(@s, 'xyz')", "xy"},
         {"SELECT ISNULL(Rank * 1, '') FROM Staff WHERE Number = 2", "0"},
         {"SELECT CAST(Rank AS BIT), CONVERT(BIT, 0), CAST(NULL AS BIT), CONVERT(INT, ' 42 ') FROM Staff "
          "WHERE Number = 1",
          "1|0|NULL|42"},
         {"SELECT CONVERT(VARCHAR, Hired), CONVERT(VARCHAR(8), Hired, 112) FROM Staff WHERE Number = 1",
          "Mar 15 2024 10:30AM|20240315"},
         {"SELECT CONVERT(VARCHAR, Hired) FROM Staff WHERE Number = 3", "Jan  1 2024 12:00AM"},
         {"SELECT CONVERT(VARCHAR(19), CONVERT(DATETIME, '20240131 23:59:59:999'), 120), "
          "DATEPART(ms, CONVERT(DATETIME, '20240131 10:00:00.005'))",
          "2024-02-01 00:00:00|7"}, // datetime keeps 1/300 s
         {"SELECT CONVERT(VARCHAR, CONVERT(VARBINARY(3), 'abcd'))", "abc"},
         {"SELECT CAST(NULL AS IMAGE) AS Blob", "NULL"}, // an empty blob column beside real ones
         {"SELECT CASE WHEN ISNULL(CONVERT(VARCHAR, CONVERT(BINARY, Code)), '') = '' THEN 'none' ELSE 'some' "
          "END FROM Staff WHERE Number IN (1, 4) ORDER BY Number",
          "some;none"}});
  const TResultSet R = C.Query("SELECT 'Who' = Name, Rank = Rank + 1 FROM Staff WHERE Number = 3");
  ASSERT_EQ(R.Columns.size(), 2u);
  EXPECT_EQ(R.Columns[0].Name, "Who");
  EXPECT_EQ(R.Columns[1].Name, "Rank");
  EXPECT_EQ(VarToStr(R.Rows.at(0).at(1)), "8");
}

TEST_F(Semantics, DatesAreStoredAndComparedAsTheServerReadsThem) {
  TParamList P;
  P.Set("d", Variant::FromDateTime(46461.4375)); // 2027-03-15 10:30
  C.Execute("UPDATE Staff SET Hired = '20270315 10:30:00:000' WHERE Number = 2");
  Check(
      {{"SELECT Number FROM Staff WHERE Hired = '2024-03-15T10:30:00'", "1"},
       {"SELECT Number FROM Staff WHERE Hired BETWEEN '20240101' AND '20240401' ORDER BY Number", "1;3"},
       {"SELECT Number FROM Staff WHERE Hired IN ('20240101', '20240315 10:30') ORDER BY Number", "1;3"},
       {"SELECT Number FROM Staff WHERE Hired = :d", "2"},
       {"SELECT Number FROM Staff WHERE Hired > '20231231 23:59:59.995' ORDER BY Number", "1;2;3"},
       {"SELECT YEAR(Hired), MONTH(Hired), DAY(Hired), DATEPART(hh, Hired), DATEPART(mi, Hired) FROM Staff "
        "WHERE Number = 1",
        "2024|3|15|10|30"},
       {"SELECT CONVERT(VARCHAR(19), DATEADD(month, 1, '20240131'), 120), "
        "CONVERT(VARCHAR(19), DATEADD(dd, -1, Hired), 120), CONVERT(VARCHAR(8), DATEADD(mi, 90, Hired), 108) "
        "FROM Staff WHERE Number = 3",
        "2024-02-29 00:00:00|2023-12-31 00:00:00|01:30:00"},
       {"SELECT DATEDIFF(day, '20231231 23:59', '20240101 00:01'), DATEDIFF(year, '20231231', '20240101'), "
        "DATEDIFF(month, Hired, '20240315') FROM Staff WHERE Number = 3",
        "1|1|2"},
       // A number is days from 1900-01-01, its fraction the time: ISNULL(date, 0) = 0 finds the NULLs.
       {"SELECT Number FROM Staff WHERE ISNULL(Hired, 0) = 0 ORDER BY Number", "5"},
       {"SELECT Number FROM Staff S WHERE '19000101' = ISNULL(S.Hired, '19000101') ORDER BY Number", "5"},
       {"SELECT CONVERT(VARCHAR(19), DATEADD(dd, 0, 1.5), 120), CONVERT(VARCHAR(10), DATEADD(dd, 0, -1), "
        "120)",
        "1900-01-02 12:00:00|1899-12-31"}},
      P);
  // The one stored form, readable by any tool.
  EXPECT_EQ(Stored("SELECT typeof(Hired) || ':' || Hired FROM Staff WHERE Number = 4"),
            "text:2023-12-31 23:59:59.997");

  // A literal stored into a text column is bound as it stands (the column's type is read from the schema);
  // a batch that makes the column a date column before storing reads it as a date, and so does the same
  // statement run again afterwards.
  C.Execute("CREATE TABLE Moved (D varchar(20))");
  const std::string Store = "INSERT INTO Moved (D) VALUES ('20240315')";
  C.Execute(Store);
  C.Execute("DROP TABLE Moved\r\nCREATE TABLE Moved (D datetime)\r\n" + Store);
  C.Execute(Store);
  EXPECT_EQ(Stored("SELECT typeof(D) || ':' || D FROM Moved"),
            "text:2024-03-15 00:00:00.000;text:2024-03-15 00:00:00.000");

  // A literal already in the stored form is bound as it stands; a statement of its shape that follows with
  // any other form converts that one, or fails as it would alone (in a script long enough to be run as it is
  // read, where a statement takes over the translation of the one before).
  const Case Repeated[] = {
      {"'20240316'", "2024-03-16 00:00:00.000"},
      {"'2024-03-17 10:00:00.001'", "2024-03-17 10:00:00.000"},
      {"'2024-03-17 10:00:00.003'", "2024-03-17 10:00:00.003"},
      {"N'2024-03-18 23:59:59.999'", "2024-03-19 00:00:00.000"},
      {"'2024-02-29 00:00:00.000'", "2024-02-29 00:00:00.000"},
      {"'2024-02-30 00:00:00.000'", nullptr},
      {"'2023-02-29 00:00:00.000'", nullptr},
      {"'1900-02-29 00:00:00.000'", nullptr},
      {"'1752-12-31 00:00:00.000'", nullptr},
      {"'2024-03-18 10:60:00.000'", nullptr},
      {"'2024-03-18 24:00:00.000'", nullptr},
      {"'x'", nullptr},
  };
  const auto Insert = [](int ANumber, const std::string& ADate) {
    return "INSERT INTO Staff (Number, Hired) VALUES (" + std::to_string(ANumber) + ", " + ADate + ")\r\n";
  };
  const auto StoredAt = [&](int ANumber) {
    return Stored("SELECT typeof(Hired) || ':' || Hired FROM Staff WHERE Number = " +
                  std::to_string(ANumber));
  };
  constexpr int Lead = 80;
  int Number = 10;
  for (const Case& X : Repeated) {
    Number += Lead + 2;
    const std::string Alone = Insert(Number, X.Sql);
    std::string Script;
    for (int I = 1; I <= Lead; ++I) Script += Insert(Number + I, "'2024-03-15 10:30:00.000'");
    Script += Insert(Number + Lead + 1, X.Sql);
    SCOPED_TRACE(X.Sql);
    if (X.Rows) {
      C.Execute(Script);
      EXPECT_EQ(StoredAt(Number + Lead), "text:2024-03-15 10:30:00.000");
      EXPECT_EQ(StoredAt(Number + Lead + 1), std::string("text:") + X.Rows);
    } else {
      std::string Message, AloneMessage;
      const int Error = ErrorOf(Script, &Message);
      EXPECT_NE(Error, 0);
      EXPECT_EQ(Error, ErrorOf(Alone, &AloneMessage));
      EXPECT_EQ(Message, AloneMessage);
    }
  }
}

TEST_F(Semantics, ErrorsCarryTheServersNumbers) {
  const std::vector<std::pair<const char*, int>> Cases = {
      {"INSERT INTO Staff (Number, Name) VALUES (9, 'elevenchars')", 8152},
      // A table made through the layer checks as a product database's do.
      {"CREATE TABLE Made (V varchar(3)) INSERT INTO Made VALUES ('abcdef')", 8152},
      {"CREATE TABLE Made3 (Id int) ALTER TABLE Made3 ADD V varchar(3) INSERT INTO Made3 VALUES (1, "
       "'abcdef')",
       8152},
      {"CREATE TABLE Made2 ([V] [nchar] (2) COLLATE SQL_Latin1_General_CP1_CI_AS NOT NULL, M money) INSERT "
       "INTO Made2 (V) VALUES (N'abc')",
       8152},
      {"INSERT INTO Staff (Number, Name) VALUES (NULL, 'x')", 515},
      {"INSERT INTO Staff (Number) VALUES (1)", 2627},
      {"INSERT INTO Child VALUES (1, 99)", 547},
      {"SELECT Rank / 0 FROM Staff WHERE Number = 1", 8134},
      {"SELECT Code + Rank FROM Staff WHERE Number = 1", 245},
      {"SELECT ISNULL(Rank, 'x') FROM Staff WHERE Number = 2", 245},
      {"SELECT ISNULL(Rank + 0, 'x') FROM Staff WHERE Number = 2", 245},
      {"DECLARE @t TINYINT SELECT ISNULL(@t, 999)", 220},
      {"SELECT CONVERT(INT, 'x1')", 245},
      {"SELECT CONVERT(DATETIME, 'not a date')", 241},
      {"INSERT INTO Staff (Number, Hired) VALUES (9, 'soon')", 241},
      // A subquery compared or assigned gives one value at most.
      {"DECLARE @v int SET @v = (SELECT Number FROM Staff WHERE Rank IS NOT NULL)", 512},
      {"DECLARE @v int = (SELECT DeptNumber FROM Dept)", 512},
      {"SELECT Number FROM Staff WHERE Number = (SELECT DeptNumber FROM Dept)", 512},
      {"SELECT Number FROM Staff WHERE Number > (SELECT DeptNumber FROM Dept WHERE DeptNumber < 9)", 512},
      {"UPDATE Staff SET Rank = (SELECT DeptNumber FROM Dept) WHERE Number = 1", 512},
      // The same where the subquery is a value of the select list, an operand or a function's argument.
      {"SELECT Number, (SELECT Name FROM Dept) FROM Staff", 512},
      {"SELECT (SELECT DeptNumber FROM Dept) + 1", 512},
      {"SELECT ISNULL((SELECT DeptNumber FROM Dept), 0)", 512},
      {"SELECT CASE WHEN 1 = 1 THEN (SELECT Name FROM Dept) END", 512},
      // A BETWEEN bound, an item of an IN list and a LIKE pattern are values too.
      {"SELECT Number FROM Staff WHERE Number BETWEEN (SELECT DeptNumber FROM Dept) AND 9", 512},
      {"SELECT Number FROM Staff WHERE Number NOT BETWEEN 0 AND (SELECT DeptNumber FROM Dept)", 512},
      {"SELECT Number FROM Staff WHERE Number IN ((SELECT DeptNumber FROM Dept), 3)", 512},
      {"SELECT Number FROM Staff WHERE Number NOT IN (3, (SELECT DeptNumber FROM Dept))", 512},
      {"SELECT Number FROM Staff WHERE Name LIKE (SELECT Name FROM Dept)", 512},
      {"SELECT Number FROM Staff WHERE Name NOT LIKE (SELECT Name FROM Dept)", 512},
      {"SELECT Number FROM Staff WHERE Number BETWEEN (SELECT MIN(DeptNumber) FROM Dept) AND (SELECT "
       "MAX(DeptNumber) FROM Dept) AND Number IN ((SELECT MIN(DeptNumber) FROM Dept), 3) AND Name LIKE "
       "(SELECT MIN(Name) FROM Dept)",
       0},
      {"SELECT Number FROM Staff WHERE EXISTS (SELECT DeptNumber FROM Dept) AND Number IN (SELECT DeptNumber "
       "FROM Dept) AND Number = (SELECT MAX(DeptNumber) FROM (SELECT DeptNumber FROM Dept) D)",
       0}};
  for (const auto& [Sql, Number] : Cases) EXPECT_EQ(ErrorOf(Sql), Number) << Sql;
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Staff"), "5"); // nothing went in
}

TEST_F(Semantics, StatementFormsTheSystemSends) {
  // The updated table named by its alias, joined in the FROM list; the join compares in the collation.
  C.Execute(
      "UPDATE S SET S.Rank = D.DeptNumber FROM Staff S WITH (ROWLOCK) INNER JOIN Dept D ON D.Name = S.Code "
      "WHERE S.Number < 4");
  EXPECT_EQ(Rows("SELECT Number, Rank FROM Staff ORDER BY Number"), "1|2;2|NULL;3|2;4|2;5|NULL");
  Check({{"WITH Senior AS (SELECT Number FROM Staff WHERE Rank >= 2) SELECT COUNT(*) FROM Senior", "3"},
         {"SELECT MSDB.name FROM master..sysdatabases AS MSDB WHERE MSDB.dbid = 5", "Product"},
         {"SELECT SU.name FROM dbo.SysObjects SO WITH (NOLOCK) INNER JOIN dbo.SysUsers SU WITH (NOLOCK) on "
          "SO.uid = SU.uid and SU.name = 'dbo' WHERE SO.Name = 'staff'",
          "dbo"}});
  C.Execute("DELETE S FROM Staff AS S JOIN Dept D ON D.Name = S.Code");
  EXPECT_EQ(Rows("SELECT Number FROM Staff ORDER BY Number"), "2;4;5");
}

TEST_F(Semantics, RecursionStopsAtTheServersLimitWithItsError) {
  const auto Sql = [](const char* AWhere, const char* AColumns, const char* AOption = "") {
    return std::string("WITH C AS (SELECT 1 AS X UNION ALL SELECT X + 1 FROM C") + AWhere + ") SELECT " +
           AColumns + " FROM C" + AOption;
  };
  // 100 levels below the anchor are allowed, a row of the 101st is the error; OPTION sets the limit.
  Check({{Sql(" WHERE X < 101", "COUNT(*), MAX(X)").c_str(), "101|101"},
         {Sql(" WHERE C.X < 3", "*").c_str(), "1;2;3"},
         {Sql(" WHERE X < 6", "COUNT(*)", " OPTION (MAXRECURSION 5)").c_str(), "6"},
         {Sql(" WHERE X < 500", "COUNT(*)", " OPTION (MAXRECURSION 0)").c_str(), "500"},
         {"WITH N (A, B) AS (SELECT 1, 0 UNION ALL SELECT N.A + 1, 0 FROM N WHERE N.A < 4), M AS (SELECT 5 "
          "AS A) "
          "SELECT SUM(A) FROM N UNION ALL SELECT A FROM M",
          "10;5"}});
  const TResultSet Star = C.Query(Sql(" WHERE X < 2", "*"));
  ASSERT_EQ(Star.Columns.size(), 1u); // the level the layer counts is not a column
  EXPECT_EQ(Star.Columns[0].Name, "X");

  const std::vector<std::tuple<std::string, int, std::string>> Cases = {
      {Sql("", "X"), 530,
       "The statement terminated. The maximum recursion 100 has been exhausted before statement "
       "completion."},
      {Sql(" WHERE X < 102", "COUNT(*)"), 530, "maximum recursion 100 has"},
      {Sql("", "X", " OPTION (MAXRECURSION 7)"), 530, "maximum recursion 7 has"}};
  for (const auto& [Statement, Number, Text] : Cases) {
    std::string Message;
    EXPECT_EQ(ErrorOf(Statement, &Message), Number) << Statement;
    EXPECT_NE(Message.find(Text), std::string::npos) << Message;
  }

  // Customers whose links go round in a circle: the chain never ends, and the error reaches the caller.
  C.ExecuteNative(
      "CREATE TABLE CustomerLinks (CustomerNumber int, CustomerLinkNumber int, LinkTypeNumber int)");
  C.Execute("INSERT INTO CustomerLinks VALUES (2, 1, 0) INSERT INTO CustomerLinks VALUES (3, 2, 2)");
  const std::string Links =
      "WITH CustLink1(CustomerNumber, CustomerLinkNumber) AS\r\n(\r\nSELECT CustomerNumber, "
      "CustomerLinkNumber\r\n"
      "FROM customerlinks WITH (NOLOCK)\r\nWHERE LinktypeNumber IN (0,2) AND CustomerLinkNumber = 1\r\n"
      "UNION ALL\r\nSELECT CL.CustomerNumber, CL.CustomerLinkNumber\r\nFROM customerlinks CL WITH "
      "(NOLOCK)\r\n"
      "INNER JOIN CustLink1 CTE1 ON CTE1.CustomerNumber = CL.CustomerLinkNumber\r\n"
      "WHERE CL.LinktypeNumber IN (0,2)\r\n)\r\nSELECT CustomerNumber from CustLink1\r\n"
      "WHERE CustomerNumber NOT IN (SELECT CustomerLinkNumber FROM CustLink1)";
  EXPECT_EQ(Rows(Links), "3");
  C.Execute("INSERT INTO CustomerLinks VALUES (1, 3, 0)");
  std::string Message;
  EXPECT_EQ(ErrorOf(Links, &Message), 530) << Message;
}

TEST_F(Semantics, TheOrderByOfAUnionNamesItsResultColumns) {
  C.ExecuteNative(
      "CREATE TABLE Customer (CustomerNumber int, FirstName varchar(20) COLLATE NOCASE, LastName varchar(20) "
      "COLLATE NOCASE)");
  C.ExecuteNative(
      "CREATE TABLE CustomerLinks (CustomerNumber int, CustomerLinkNumber int, LinkTypeNumber int)");
  C.ExecuteNative("CREATE TABLE MailAddresses (CustomerNumber int, MailAddressType int, MailAddress text)");
  C.Execute("INSERT INTO Customer VALUES (7, 'Ida', 'Ek') INSERT INTO Customer VALUES (3, 'Bo', 'Lund') "
            "INSERT INTO Customer VALUES (5, 'Al', 'Berg') INSERT INTO CustomerLinks VALUES (7, 5, 1) "
            "INSERT INTO CustomerLinks VALUES (5, 3, 1) INSERT INTO MailAddresses VALUES (3, 0, 'bo@x')");
  // Both sides of the links of customer 5, the way the customer links are listed.
  const auto Side = [](const char* AJoin, const char* AOther) {
    return std::string(
               "SELECT Customer.CustomerNumber, (CONVERT(NVARCHAR(100), ISNULL(Customer.FirstName, '')) + "
               "' ' + CONVERT(NVARCHAR(100), ISNULL(Customer.LastName, ''))) AS FullName, "
               "MailAddresses.MailAddress\r\nFROM Customer WITH (NOLOCK) JOIN CustomerLinks WITH (NOLOCK) "
               "ON CustomerLinks.") +
           AJoin +
           " = Customer.CustomerNumber LEFT JOIN MailAddresses WITH (NOLOCK) ON MailAddresses.CustomerNumber "
           "= "
           "Customer.CustomerNumber AND MailAddresses.MailAddressType = 0 \r\nWHERE "
           "CustomerLinks.LinkTypeNumber = "
           "1 AND CustomerLinks." +
           AOther + " = 5";
  };
  const std::string Union = Side("CustomerNumber", "CustomerLinkNumber") + "\r\nUNION\r\n" +
                            Side("CustomerLinkNumber", "CustomerNumber") + "\r\nORDER BY ";
  Check({{(Union + "CustomerNumber ").c_str(), "3|Bo Lund|bo@x;7|Ida Ek|NULL"},
         {(Union + "Customer.CustomerNumber DESC").c_str(), "7|Ida Ek|NULL;3|Bo Lund|bo@x"},
         {(Union + "FullName DESC, 1").c_str(), "7|Ida Ek|NULL;3|Bo Lund|bo@x"},
         {(Union + "MailAddresses.MailAddress, dbo.Customer.CustomerNumber").c_str(),
          "7|Ida Ek|NULL;3|Bo Lund|bo@x"},
         {"SELECT Number AS N, Name FROM Staff WHERE Number < 3 UNION SELECT DeptNumber, Name FROM Dept "
          "ORDER BY Name, N",
          "2|A1;2|Bo  ;1|Sales;1|Åse"}});
}

// Each statement gives the server's rows, or its error ("#number"), or a refusal naming the construct
// ("#refused").
TEST_F(Semantics, TypesGiveTheServersResultOrAClearRefusal) {
  C.Execute("INSERT INTO Kinds VALUES (1, 7, 1.5, 1)");
  C.ExecuteNative("CREATE TABLE Rates (Id int PRIMARY KEY, Rate decimal(5, 2))");
  // A date an outside tool wrote as the number yyyymmdd, beside an int column holding the same number.
  C.ExecuteNative("CREATE TABLE Old (Id int, D datetime, N int)");
  C.ExecuteNative("INSERT INTO Old VALUES (1, 20240101, 20240101)");
  C.ExecuteNative("CREATE TABLE Newer (Id int PRIMARY KEY, B smallmoney, D datetime2, E date)");
  std::vector<Case> Cases = {
      // smallmoney keeps four decimals and its own range, as money does with its own.
      {"INSERT INTO Newer (Id, B) VALUES (1, 1.23456) SELECT COUNT(*) FROM Newer WHERE B = 1.2346", "1"},
      {"INSERT INTO Newer (Id, B) VALUES (2, 214748.3648)", "#8115"},
      {"INSERT INTO Newer (Id, B) VALUES (4, '12.5') SELECT COUNT(*) FROM Newer WHERE B = 12.5", "1"},
      // Only datetime and smalldatetime take a number as days; the newer date kinds clash with it.
      {"INSERT INTO Newer (Id, D) VALUES (5, 44999)", "#206"},
      {"INSERT INTO Newer (Id) VALUES (6) UPDATE Newer SET D = Id + 44999 WHERE Id = 6", "#206"},
      {"INSERT INTO Newer (Id, E) VALUES (7, 45000)", "#206"},
      {"SELECT COUNT(*) FROM Newer WHERE E = 45000", "#206"},
      {"SELECT AVG(Rank) FROM Staff", "4"},
      {"SELECT UPPER('åse'), LOWER('ØSTER')", "ÅSE|øster"},
      // Declared variables keep their types.
      {"DECLARE @v VARCHAR(3) SET @v = 'abcdef' SELECT @v", "abc"},
      {"DECLARE @i INT, @j INT SET @i = 7 / 2 SET @j = 2.9 SELECT @i, @j", "3|2"},
      {"DECLARE @s VARCHAR(10) SET @s = 12 SELECT @s + 'x'", "12x"},
      {"DECLARE @c CHAR = 'abc', @b BIT = 5 SELECT @c, @b", "a|1"},
      {"DECLARE @i INT SET @i = 'x'", "#245"},
      {"DECLARE @d DECIMAL(10, 2) SET @d = 1.005 SELECT @d", "1,01"},
      // Typed columns convert what is stored into them, or refuse it with the server's error.
      {"UPDATE Staff SET Rank = 2.7 WHERE Number = 1 SELECT Rank FROM Staff WHERE Number = 1", "2"},
      {"UPDATE S SET S.Rank = '12' FROM Staff S JOIN Dept D ON D.Name = S.Code WHERE S.Number = 1 "
       "SELECT Rank FROM Staff WHERE Number = 1",
       "12"},
      {"INSERT INTO Kinds (Id, Small, Amount, Flag) VALUES (2, 3.9, '2.5', 7) SELECT Small, Amount, Flag "
       "FROM "
       "Kinds WHERE Id = 2",
       "3|2,5|True"},
      {"UPDATE Staff SET Rank = 'x' WHERE Number = 1", "#245"},
      {"UPDATE Kinds SET Small = 40000", "#220"},
      {"INSERT INTO Kinds (Id, Small) VALUES (3, -40000)", "#220"},
      {"UPDATE Kinds SET Amount = 'much'", "#8114"},
      {"UPDATE Staff SET Rank = 3000000000 WHERE Number = 1", "#8115"},
      // INSERT ... SELECT converts as VALUES does, or refuses where the conversion cannot be placed.
      {"INSERT INTO Staff (Number, Rank) SELECT 6, 2.7 SELECT Rank FROM Staff WHERE Number = 6", "2"},
      {"INSERT INTO Staff (Number, Rank) SELECT 7 AS N, R = '12' SELECT Rank FROM Staff WHERE Number = 7",
       "12"},
      {"INSERT INTO Kinds SELECT 4, 3.9 Small, '2.5', 7 SELECT Small, Amount, Flag FROM Kinds WHERE Id = 4",
       "3|2,5|True"},
      {"INSERT INTO Kinds (Id, Small) SELECT 5, 'x'", "#245"},
      {"INSERT INTO Kinds (Id, Small) SELECT 5, 40000", "#220"},
      {"INSERT INTO Kinds (Id, Small) SELECT Number + 1000, Code FROM Staff WHERE Number = 1", "#245"},
      {"INSERT INTO Kinds (Id, Small) SELECT Number + 1000, Number * 20000 FROM Staff WHERE Number = 2",
       "#220"},
      {"INSERT INTO Kinds (Id, Amount) SELECT Number + 1000, Name FROM Staff WHERE Number = 2", "#8114"},
      {"INSERT INTO Kinds (Id, Small) SELECT DISTINCT Number + 1000, Rank * 1.5 FROM Staff", "#refused"},
      {"INSERT INTO Kinds (Id, Small) SELECT 5, 1.5 UNION SELECT 6, 2", "#refused"},
      {"INSERT INTO Kinds SELECT * FROM Kinds WHERE Id = 1", "#refused"},
      {"INSERT INTO Prices (Id, Price) SELECT 1, 2.7", "#refused"},
      {"WITH C AS (SELECT 2.7 AS V) INSERT INTO Staff (Number, Rank) SELECT 8, V FROM C "
       "SELECT Rank FROM Staff WHERE Number = 8",
       "2"},
      {"WITH C AS (SELECT 1 AS V) UPDATE Kinds SET Small = 40000", "#220"},
      // Arithmetic and comparisons follow the types' precedence.
      {"SELECT 2147483647 + 1", "#8115"},
      {"SELECT 1 + 2 * 1073741824", "#8115"},
      {"SELECT -2 * 1073741824, 2147483647 - 0, 3000000000 + 1", "-2147483648|2147483647|3000000001"},
      // Whole numbers the server types as int (int columns, literals and variables) stay in the int range; of
      // operands whose type is not known a result beyond it is refused.
      {"SELECT Rank + 2147483647 FROM Staff WHERE Number = 1", "#8115"},
      {"SELECT Number - 2147483647 - Rank FROM Staff WHERE Number = 1", "#8115"},
      {"SELECT (Rank + 1) * 1000000000 FROM Staff WHERE Number = 1", "#8115"},
      {"SELECT Small * 100000 * Small * 1000 FROM Kinds WHERE Id = 1", "#8115"},
      {"DECLARE @i INT SET @i = 2147483647 SELECT @i + 1", "#8115"},
      {"SELECT Active + 2147483647 FROM Staff WHERE Number = 1", "#8115"},
      {"SELECT ISNULL(Rank, 0) + 2147483647 FROM Staff WHERE Number = 4", "#8115"},
      {"SELECT 2147483647 + CAST(Rank AS INT) FROM Staff WHERE Number = 1", "#8115"},
      {"SELECT Number FROM Staff WHERE Rank * 1000000000 > 0", "#8115"},
      {"SELECT Rank + LEN(Name) * 1000000000 FROM Staff WHERE Number = 4", "#8115"}, // LEN gives an int
      // SUM and AVG of int values are ints; bigint stays within 64 bits, and a numeric literal beyond them
      // gives a number that SQLite cannot hold.
      {"SELECT SUM(Rank), SUM(DISTINCT Rank), SUM(Rank * 1.5), SUM(CAST(Rank AS BIGINT) * 1000000000), "
       "SUM(CAST(Rank AS BIGINT) - 3000000000) FROM Staff WHERE Number IN (3, 4)",
       "9|9|13,5|9000000000|-5999999991"},
      {"SELECT SUM(Rank + 2147483000) FROM Staff", "#8115"},
      {"UPDATE Staff SET Rank = 2147483647 WHERE Number = 1 SELECT AVG(Rank) FROM Staff", "#8115"},
      {"SELECT SUM(LEN(Name) + 2147483000) FROM Staff", "#refused"},
      {"SELECT SUM(CAST(4611686018427387904 AS BIGINT)) FROM Staff", "#8115"},
      {"SELECT CAST(9223372036854775807 AS BIGINT) * 2", "#8115"},
      {"SELECT CONVERT(BIGINT, -9) - CAST(9223372036854775807 AS BIGINT)", "#8115"},
      {"SELECT 9223372036854775807 + 1", "#refused"},
      {"SELECT CAST(Rank AS BIGINT) * 4611686018427387904 FROM Staff WHERE Number = 1", "#refused"},
      {"SELECT SUM(Name) FROM Staff", "#8117"},
      {"SELECT AVG(Active) FROM Staff", "#8117"},
      {"SELECT Number FROM Staff WHERE Name = 5", "#245"},
      // A text compared with a number, or with a numeric column, is read as a number ('' as 0).
      {"SELECT CASE WHEN '' = 0 THEN 1 ELSE 0 END, CASE WHEN 0 = '' THEN 1 ELSE 0 END, CASE WHEN '1.5' = 1.5 "
       "THEN 1 ELSE 0 END",
       "1|1|1"},
      {"SELECT Number FROM Staff S WHERE '7' = S.Rank AND Name = 'Ase'", "3"},
      {"SELECT Number FROM Staff WHERE Rank = 'abc'", "#245"},
      {"SELECT Number FROM Staff WHERE Rank + 1 = 'x'", "#245"},
      {"SELECT Number FROM Staff WHERE Rank + 1 = '3' AND Number = 4", "4"},
      {"SELECT Number FROM Staff S WHERE '3' = (S.Rank + 1) * 1 AND Number = 4", "4"},
      {"SELECT Number FROM Staff WHERE Rank * 2 - Number = ' 0' AND (Rank) = '2' AND '-2' = -Rank", "4"},
      {"SELECT Number FROM Staff WHERE Name + 'x' = 'Zoex'", "4"},
      {"SELECT CASE WHEN 1 = 'abc' THEN 1 ELSE 0 END", "#245"},
      {"SELECT 'x' + GETDATE()", "#refused"}, // the server adds days to a datetime
      {"SELECT Hired + 1 FROM Staff WHERE Number = 1", "#refused"},
      {"SELECT Hired - 1, 2 FROM Staff WHERE Number = 1", "#refused"},
      {"UPDATE Staff SET Hired = S.Hired - 1 FROM Staff S WHERE S.Number = 1", "#refused"},
      {"SELECT GETDATE() - 1", "#refused"},
      {"SELECT Active + Active FROM Staff WHERE Number = 1", "#refused"}, // bit's own rules
      {"SELECT Active * CAST(1 AS BIT) FROM Staff WHERE Number = 1", "#refused"},
      {"SELECT Active + 1, Active - 3 FROM Staff WHERE Number = 1", "2|-2"}, // the bit is read as an int
      {"SELECT CASE WHEN Number = 100 THEN 1 ELSE 'a' END FROM Staff WHERE Number = 1", "#245"},
      {"SELECT CASE WHEN Number = 1 THEN 1 ELSE '7' END FROM Staff WHERE Number < 3 ORDER BY Number", "1;7"},
      // A signed number or a numeric column among the results types the CASE as well.
      {"SELECT CASE WHEN Number = 100 THEN -1 ELSE 'a' END FROM Staff WHERE Number = 1", "#245"},
      {"SELECT CASE WHEN Number = 100 THEN Rank ELSE 'a' END FROM Staff WHERE Number = 1", "#245"},
      {"SELECT CASE WHEN Number = 100 THEN S.Rank ELSE '7' END + 1, CASE WHEN Number = 1 THEN Name ELSE 'x' "
       "END FROM Staff S WHERE Number = 1",
       "8|Åse"},
      {"SELECT Number FROM Dept D JOIN Staff S ON S.Number = D.DeptNumber WHERE 2 = D.DeptNumber", "2"},
      // COALESCE takes the type of highest precedence among its arguments.
      {"SELECT CASE WHEN Number = 1 THEN NULL ELSE NULL END FROM Staff", "#8133"},
      {"SELECT CASE Number WHEN 1 THEN NULL END FROM Staff WHERE Number = 1", "#8133"},
      {"SELECT CASE WHEN 1 = 1 THEN NULL ELSE CASE WHEN 1 = 0 THEN 2 END END", "NULL"},
      {"SELECT COALESCE(NULL, NULL)", "#4127"},
      {"SELECT COALESCE(NULL, Rank) FROM Staff WHERE Number = 2", "NULL"},
      {"SELECT COALESCE(Rank, '07') FROM Staff WHERE Number = 2", "7"},
      {"SELECT COALESCE(Rank, 'x') FROM Staff WHERE Number = 2", "#245"},
      {"SELECT COALESCE(Name, 5) FROM Staff WHERE Number = 1", "#245"},
      {"SELECT COALESCE(Code, NULL, Rank) FROM Staff WHERE Number = 1", "#245"},
      {"DECLARE @s SMALLINT SELECT COALESCE(@s, '40000')", "#244"},
      // A signed number types the COALESCE as well.
      {"SELECT COALESCE(NULL, 'a', -1)", "#245"},
      {"SELECT COALESCE(Code, -1), COALESCE(Rank, '07', +2) FROM Staff WHERE Number = 2", "#245"},
      {"SELECT COALESCE(Code, -1), COALESCE(Rank, '07', -2) FROM Staff WHERE Number = 4", "-1|2"},
      {"SELECT COALESCE(Name, '5', -1.5) FROM Staff WHERE Number = 2", "#8114"},
      // A text whose number is beyond the type overflows by the text's own errors.
      {"SELECT CONVERT(INT, '3000000000')", "#248"},
      {"UPDATE Kinds SET Small = '-40000'", "#244"},
      {"INSERT INTO Kinds (Id, Small) SELECT 9, '70000'", "#244"},
      {"SELECT CAST(' 256' AS TINYINT)", "#244"},
      {"SELECT COALESCE(Hired, 5) FROM Staff WHERE Number = 2", "#refused"},
      {"SELECT CAST(10 AS MONEY) / 3", "#refused"},
      // Money keeps four exact decimals: stored amounts are rounded to them, and an amount a REAL cannot give
      // back exactly is refused, as is a literal of more digits than a REAL holds; to a whole number it
      // rounds.
      {"INSERT INTO Tills VALUES (1, 1.23456) UPDATE Tills SET Amount = 2.00005 WHERE Id = 1 "
       "INSERT INTO Tills VALUES (2, 1.23456) "
       "SELECT COUNT(*) FROM Tills WHERE Amount IN (2.0001, 1.2346)",
       "2"},
      {"SELECT CONVERT(VARCHAR, CONVERT(MONEY, '90000000000000.01'))", "#refused"},
      {"INSERT INTO Tills VALUES (3, '90000000000000.01')", "#refused"},
      {"INSERT INTO Tills VALUES (5, 922337203685477.5808)", "#refused"},
      {"SELECT CONVERT(MONEY, 922337203685477.5808)", "#8115"},
      {"SELECT CONVERT(MONEY, '922337203685477.5808')", "#8115"},
      {"SELECT CONVERT(VARCHAR, CONVERT(MONEY, '-922337203685477.5808')), CONVERT(VARCHAR, CONVERT(MONEY, "
       "0.015))",
       "-922337203685477.58|0.02"},
      {"SELECT CONVERT(INT, CONVERT(MONEY, 2.5)), CAST(CAST(-2.5 AS MONEY) AS INT), "
       "CONVERT(INT, CONVERT(MONEY, 2.4999)), CONVERT(BIGINT, CONVERT(MONEY, 7.5))",
       "3|-3|2|8"},
      {"INSERT INTO Tills VALUES (4, 7.5) INSERT INTO Staff (Number, Rank) SELECT 9, Amount FROM Tills "
       "WHERE Id = 4 UPDATE Staff SET Code = 'x' WHERE Number = 9 SELECT Rank FROM Staff WHERE Number = 9",
       "8"},
      {"SELECT 1 / 0e0", "#8134"},
      // A decimal number turned into a text keeps its written scale.
      {"SELECT CAST(1.50 AS VARCHAR(10)), CAST(-001.50 AS VARCHAR), CONVERT(NVARCHAR(10), .5), CAST(-0.0 AS "
       "VARCHAR), CAST(5. AS CHAR(3)), CAST(1e3 AS VARCHAR(10)), 'x' + CAST(12 AS VARCHAR)",
       "1.50|-1.50|0.5|0.0|5  |1000|x12"},
      {"SELECT CAST(123.45 AS VARCHAR(3))", "#refused"},
      // A DECIMAL column rounds what it stores to its scale, half away from zero; beyond its precision is the
      // server's error.
      {"INSERT INTO Rates VALUES (1, 1.25) UPDATE Rates SET Rate = 999.99 WHERE Id = 1 INSERT INTO Rates "
       "VALUES (3, 7.) SELECT Rate FROM Rates ORDER BY Id",
       "999,99;7"},
      {"INSERT INTO Rates VALUES (2, 2.675) INSERT INTO Rates (Id, Rate) SELECT 4, -1.005 UPDATE Rates SET "
       "Rate "
       "= 1.005 WHERE Id = 1 SELECT Rate FROM Rates WHERE Id <> 3 ORDER BY Id",
       "1,01;2,68;-1,01"},
      {"DELETE FROM Rates WHERE Id IN (2, 4)", ""},
      {"INSERT INTO Rates VALUES (2, :p)", "#refused"},
      {"UPDATE Rates SET Rate = Rate / 3", "#refused"},
      {"INSERT INTO Rates VALUES (2, 1000)", "#8115"},
      // Functions: the server's SUBSTRING (a start before the first character still counts), SPACE, and MIN
      // and MAX of one argument.
      {"SELECT SUBSTRING('abcdef', -1, 4), SUBSTRING('åbc', 0, 2), SUBSTRING('abc', 2, 10), SUBSTRING('abc', "
       "5, 1), SUBSTRING(NULL, 1, 1)",
       "ab|å|bc||NULL"},
      {"SELECT SUBSTRING(Name, -2, 4) FROM Staff WHERE Number = 1", "Å"},
      {"SELECT SUBSTRING('abc', 1, -1)", "#537"},
      {"SELECT SUBSTRING(Rank, 1, 1) FROM Staff WHERE Number = 1", "#8116"},
      {"SELECT SPACE(-1), SPACE(NULL), '[' + SPACE(2) + ']', SPACE(Rank - 100) FROM Staff WHERE Number = 1",
       "NULL|NULL|[  ]|NULL"},
      {"SELECT SUM('abc')", "#8117"},
      {"SELECT SUM(Name + 'x') FROM Staff", "#8117"},
      {"SELECT SUM(LEN(Name)) FROM Staff", "15"},
      // LEN and the length of a text column count UTF-16 code units: a character beyond U+FFFF counts two.
      {"SELECT LEN(N'\U0001F600'), LEN('ab  '), LEN(N'a\U0001F600 ')", "2|2|3"},
      {"SELECT LEN(N'abcdefg\U0001F600\u00E9abcdefgh\u20AC'), LEN(N'\U0001F600abcdefghijklmnop')", "19|18"},
      {"UPDATE Staff SET Code = N'\U0001F600\U0001F600\U0001F600' WHERE Number = 5", "#8152"},
      {"DECLARE @v NVARCHAR(2) SET @v = N'\U0001F600a' SELECT @v, CAST(N'\U0001F600' AS NCHAR(3)) + '.', "
       "SUBSTRING(N'a\U0001F600b', 4, 1), SUBSTRING(N'a\U0001F600b', 2, 2)",
       "\U0001F600|\U0001F600 .|b|\U0001F600"},
      {"SELECT CAST(N'a\U0001F600' AS NVARCHAR(2))", "#refused"},
      {"SELECT SUBSTRING(N'\U0001F600', 2, 1)", "#refused"},
      // CHARINDEX counts them too, its start as well; a start within such a character looks from the next
      // one.
      {"SELECT CHARINDEX('b', N'\U0001F600b'), CHARINDEX(N'\U0001F600', N'a\U0001F600'), CHARINDEX('B', "
       "N'\U0001F600b\U0001F600b', 3), CHARINDEX('b', N'\U0001F600b\U0001F600b', 4), CHARINDEX('b', "
       "N'\U0001F600b', 2), CHARINDEX('b', N'\U0001F600b', 4), CHARINDEX('b', N'\U0001F600b', 3)",
       "3|2|3|6|3|0|3"},
      // and a LIKE "_" matches one unit.
      {"SELECT CASE WHEN N'\U0001F600' LIKE '_' THEN 1 ELSE 0 END, CASE WHEN N'a\U0001F600' LIKE 'A__' THEN "
       "1 "
       "ELSE 0 END, CASE WHEN N'a\U0001F600b' LIKE N'%\U0001F600_' THEN 1 ELSE 0 END",
       "0|1|1"},
      {"CREATE TABLE Checked (T nvarchar(9) CHECK (CHARINDEX('b', T) <> 2))", "#refused"},
      {"UPDATE Staff SET Code = N'\U0001F600\U0001F600a' WHERE Number = 5 SELECT LEN(Code) FROM Staff WHERE "
       "Number = 5",
       "5"},
      // ABS keeps its argument's type and reads a text as a float; -2147483648 written so is a numeric.
      {"SELECT ABS('-1.5'), ABS(-3), ABS(-2.5), ABS(NULL), ABS(-2147483648)", "1,5|3|2,5|NULL|2147483648"},
      {"SELECT ABS('abc')", "#8114"},
      {"DECLARE @i INT SET @i = -2147483647 - 1 SELECT ABS(@i)", "#8115"},
      {"SELECT ABS(CAST(-2147483648 AS INT))", "#8115"},
      {"SELECT ABS(LEN(Name) - 2147483647 - 4) FROM Staff WHERE Number = 1", "#8115"}, // LEN gives an int
      {"SELECT MAX(Number, Rank) FROM Staff", "#174"},
      {"SELECT MIN(1, 2)", "#174"},
      {"SELECT SUBSTRING('abc', 2)", "#174"},
      {"SELECT SUBSTRING('abc', 1, 1, 1)", "#174"},
      {"SELECT 7 % 2, -7 % 2, 7 / 2.0", "1|-1|3,5"},
      // Decimals divide to the scale max(6, s1 + p2 + 1), the quotient cut there; where rounding would give
      // another quotient, or an operand's type is not known, the division is refused.
      {"SELECT 1 / 3.0, 1.0 / 3, -1 / 3.0, 10 / 4.00, (1) / (3.0), 1 / 0.5",
       "0,333333|0,333333333333|-0,333333|2,5|0,333333|2"},
      {"SELECT Rank / 3.0 FROM Staff WHERE Number = 3", "2,333333"},
      {"SELECT 1.5 / Rank FROM Staff WHERE Number = 4", "0,75"},
      {"SELECT Small / 8.0, Amount / 3.0 FROM Kinds WHERE Id = 1", "0,875|0,5"},
      {"SELECT Rate / 2, Rate / 3 FROM Rates WHERE Id = 3", "3,5|2,3333333333333"},
      {"SELECT 2 / 3.0", "#refused"},
      // A text of blanks is the first day, 1900-01-01, and a number beside a date column is days from it.
      {"SELECT CAST('' AS DATETIME), CONVERT(DATETIME, ' '), DATEADD(day, 1, '')",
       "01-01-1900|01-01-1900|02-01-1900"},
      {"INSERT INTO Staff (Number, Hired) VALUES (20, '') INSERT INTO Staff (Number, Hired) VALUES (21, 1) "
       "SELECT Hired FROM Staff WHERE Number IN (20, 21) ORDER BY Number",
       "01-01-1900;02-01-1900"},
      {"SELECT Number FROM Staff WHERE Hired < 45300 AND Hired >= 45289.5 ORDER BY Number", "3;4"},
      {"SELECT Number FROM Staff WHERE Hired = 20240101", "#8115"},
      // Only a date column's value reads as yyyymmdd; any other number is days, beyond the last one here.
      {"SELECT CAST(D AS DATETIME), YEAR(D), DATEADD(day, 1, D), DATEDIFF(day, D, '20240102') FROM Old",
       "01-01-2024|2024|02-01-2024|1"},
      {"SELECT CAST(45000 AS DATETIME), CONVERT(SMALLDATETIME, 45000), YEAR(45000), DATEDIFF(day, 0, 45000)",
       "17-03-2023|17-03-2023|2023|45000"},
      // Only datetime and smalldatetime take a number as days.
      {"SELECT CONVERT(DATE, 45000.5)", "#529"},
      {"SELECT CAST(20240101 AS DATETIME)", "#8115"},
      {"SELECT CONVERT(DATETIME, -20240101)", "#8115"},
      {"SELECT CONVERT(SMALLDATETIME, N) FROM Old", "#8115"},
      {"SELECT YEAR(N) FROM Old", "#8115"},
      {"SELECT DATEPART(mm, 20240101)", "#8115"},
      {"SELECT DATEADD(day, 1, 20240101)", "#8115"},
      {"SELECT DATEDIFF(day, '20240101', N + 0) FROM Old", "#8115"},
      {"SELECT DATEDIFF(day, 20240101, D) FROM Old", "#8115"},
      {"DECLARE @n INT SET @n = 20240101 SELECT CAST(@n AS DATETIME)", "#8115"},
      {"DECLARE @d DATETIME SET @d = 20240101", "#8115"},
      {"DECLARE @n INT SET @n = 20240101 DECLARE @d DATETIME SET @d = @n", "#8115"},
      {"SELECT Id FROM Old WHERE D = N", "#8115"},
      {"DECLARE @n INT SET @n = 20240101 SELECT Id FROM Old WHERE D <= @n", "#8115"},
      {"UPDATE Old SET D = N", "#8115"},
      {"SELECT Id FROM Old WHERE D IN ('20240101', N)", "#8115"},
      {"SELECT CASE WHEN Id = 1 THEN N ELSE D END FROM Old", "#refused"},
      {"SELECT CASE Number WHEN 3 THEN Hired ELSE 0 END FROM Staff WHERE Number = 1", "#refused"},
      // A UNION gives a date column's place the date's type: a number there would be days, a text a date.
      {"SELECT D FROM Old UNION SELECT N FROM Old", "#refused"},
      {"SELECT Hired AS H FROM Staff WHERE Number = 1 UNION ALL SELECT '20240101'", "#refused"},
      {"SELECT Number FROM Staff WHERE Number IN (SELECT Rank FROM Staff EXCEPT SELECT -1) AND Hired IN "
       "(SELECT Hired FROM Staff INTERSECT SELECT 0)",
       "#refused"},
      {"SELECT COUNT(*) FROM (SELECT Hired FROM Staff WHERE Number = 1 UNION SELECT Hired FROM Staff WHERE "
       "Number = 1) X",
       "1"},
      {"SELECT Id FROM Old WHERE '20240101' NOT BETWEEN D AND N + 1", "#refused"},
      {"SELECT Number FROM Staff WHERE Hired IN (Hired, '20240101') AND Hired BETWEEN 45000 AND '20240102'",
       "3;4"},
      {"INSERT INTO Old (Id, D) SELECT 2, N - 20195101 FROM Old SELECT D FROM Old WHERE Id = 2",
       "17-03-2023"},
      // Where the layer cannot tell a value's origin, such a number is refused.
      {"SELECT CAST(MAX(N) AS DATETIME) FROM Old", "#refused"},
      // A numeric variable or expression beside a date column, and a number beside a date variable, too.
      {"DECLARE @n INT SET @n = 45300 SELECT Number FROM Staff WHERE Hired < @n ORDER BY Number",
       "3;4;20;21"},
      {"DECLARE @d DATETIME SET @d = '' SELECT @d, CASE WHEN @d < 1 THEN 1 ELSE 0 END", "01-01-1900|1"},
      {"SELECT Number FROM Staff WHERE Hired < Rank + 45300 ORDER BY Number", "3;4"},
      {"SELECT Number FROM Staff WHERE Rank + 45300 > Hired ORDER BY Number", "3;4"},
      {"SELECT Number FROM Staff WHERE Hired BETWEEN 45289 AND 45300 ORDER BY Number", "3;4"},
      {"SELECT LEN(Name) / 3.0 FROM Staff", "#refused"},
      {"SELECT 5.5 % 2", "#refused"}, // SQLite's % would read 5.5 as 5
      {"SELECT COUNT(*) FROM (SELECT 'abc' AS X UNION SELECT 'ABC ') T", "1"},
      {"SELECT COUNT(*) FROM (SELECT 'abc' AS X UNION SELECT 'ABC' UNION SELECT 'åse' UNION SELECT 'Åse') T",
       "2"}};
  // A long script of statements that repeat the one before but in their values: each is checked for its own.
  std::string Updates, Inserts;
  for (int I = 0; I < 200; ++I) {
    Updates += "UPDATE Kinds SET Small = " + std::to_string(I) + " WHERE Id = 1\r\n";
    Inserts += "INSERT INTO Kinds (Id, Flag) VALUES (" + std::to_string(I + 10) + ", " +
               (I < 199 ? "1" : "2") + ")\r\n";
  }
  const std::string Overflow = Updates + "UPDATE Kinds SET Small = 40000 WHERE Id = 1";
  const std::string Flags = Inserts + "SELECT COUNT(*), MAX(CAST(Flag AS INT)) FROM Kinds WHERE Id >= 10";
  Cases.push_back({Overflow.c_str(), "#220"});
  Cases.push_back({Flags.c_str(), "200|1"});
  // A literal divisor that becomes zero part way gives the server's error, as the statement alone does.
  std::vector<std::string> Divisions;
  for (const char* Last : {"/ 0", "% 0", "/ 0.0", "/ 0e0", "% 2.5"}) {
    std::string Script;
    for (int I = 1; I <= 200; ++I)
      Script += "UPDATE Kinds SET Small = 10 / " + std::to_string(I) + " WHERE Id = 1\r\n";
    Script += std::string("UPDATE Kinds SET Small = 10 ") + Last + " WHERE Id = 1";
    Divisions.push_back(Script);
  }
  for (std::size_t I = 0; I < Divisions.size(); ++I)
    Cases.push_back({Divisions[I].c_str(), I + 1 < Divisions.size() ? "#8134" : "#refused"});
  // A divisor written with more decimals part way divides to another scale, as the statement alone does.
  std::string Quotients;
  for (int I = 100; I < 300; ++I)
    Quotients += "UPDATE Kinds SET Amount = " + std::to_string(I) + ".0 / 4 WHERE Id = 1\r\n";
  Quotients += "UPDATE Kinds SET Amount = 100.00 / 3 WHERE Id = 1 SELECT Amount FROM Kinds WHERE Id = 1";
  Cases.push_back({Quotients.c_str(), "33,3333333333333"});
  // A money amount that turns to decimals part way is rounded, and one of more digits than a REAL holds is
  // refused, as each statement alone.
  std::string Amounts;
  for (int I = 1; I <= 200; ++I)
    Amounts += "INSERT INTO Tills VALUES (" + std::to_string(I + 100) + ", " + std::to_string(I) + ")\r\n";
  const std::string Rounded = Amounts + "INSERT INTO Tills VALUES (999, 1.23456)\r\n"
                                        "SELECT COUNT(*) FROM Tills WHERE Amount = 1.2346 AND Id = 999";
  const std::string Long =
      "DELETE FROM Tills\r\n" + Amounts + "INSERT INTO Tills VALUES (999, 922337203685477.5808)";
  Cases.push_back({Rounded.c_str(), "1"});
  Cases.push_back({Long.c_str(), "#refused"});
  // The same of a DECIMAL column's value that turns to decimals part way.
  std::string Decimals;
  for (int I = 1; I <= 200; ++I)
    Decimals += "INSERT INTO Rates VALUES (" + std::to_string(I + 100) + ", " + std::to_string(I) + ")\r\n";
  Decimals += "INSERT INTO Rates VALUES (999, 2.675) SELECT Rate FROM Rates WHERE Id = 999";
  Cases.push_back({Decimals.c_str(), "2,68"});
  for (const Case& X : Cases) {
    const std::string Want = X.Rows;
    try {
      const std::string Got = Rows(X.Sql);
      EXPECT_EQ(Got, Want) << X.Sql;
    } catch (const EDatabaseError& E) {
      const std::string Got =
          E.NativeCode() == NativeNotSupported ? "#refused" : "#" + std::to_string(E.NativeCode());
      EXPECT_EQ(Got, Want) << X.Sql << ": " << E.Message();
    }
  }
  // Results in the int range, and those of a wider type, are as they were.
  EXPECT_EQ(
      Rows("SELECT Rank + 2147483645, Rank * -2, Rank * 2.5, Rank + 3000000000 FROM Staff WHERE Number = 4"),
      "2147483647|-4|5|3000000002");
}

// Every expression is typed by the server's rules: an operator, aggregate, comparison, stored value or result
// column meeting types it has no rule for gives the server's error or is refused by name, never SQLite's own
// answer.
TEST_F(Semantics, ExpressionsFollowTheServersTypesOrAreRefused) {
  C.ExecuteNative("CREATE TABLE Typed (Id int, B tinyint, S smallint, V varchar(20), D decimal(19, 4), "
                  "M money)");
  C.Execute("INSERT INTO Typed VALUES (1, 255, 32767, '12', 2.5, 12.5)");
  std::vector<Case> Cases = {
      // Decimals are exact; a whole-number result beside decimal ones is a decimal.
      {"SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 1 ELSE 0 END", "1"},
      {"SELECT 0.1 * 3 - 0.3, 1.10 - 0.1", "0|1"},
      {"SELECT D * 0.1 FROM Typed", "0,25"},
      {"SELECT CASE WHEN 1 = 1 THEN 1 ELSE 2.5 END / 4", "0,25"},
      {"SELECT COALESCE(NULL, 1, 2.5) / 4", "0,25"},
      // bit, tinyint and smallint keep their own small range on the server.
      {"SELECT B + B FROM Typed", "#refused"},
      {"SELECT S * S FROM Typed", "#refused"},
      {"SELECT B + 1, S * 2 FROM Typed", "256|65534"},
      {"SELECT MAX(Flag) FROM Kinds", "#8117"},
      {"SELECT SUM(Active) FROM Staff", "#8117"},
      // Texts add; other operators on two texts are the server's error.
      {"SELECT '6' + '3'", "63"},
      {"SELECT '6' * '3'", "#8117"},
      {"SELECT Name - Code FROM Staff", "#8117"},
      {"SELECT -Name FROM Staff", "#refused"},
      {"SELECT (SELECT MAX(Name) FROM Staff) * (SELECT MIN(Code) FROM Staff)", "#8117"},
      // Operators and comparisons the layer has no rule for.
      {"SELECT ~Flag FROM Kinds", "#refused"},
      {"UPDATE Kinds SET Flag = ~Flag", "#refused"},
      {"SELECT ~Rank FROM Staff WHERE Number = 1", "-6"},
      {"SELECT 5 ^ 3", "#refused"},
      {"SELECT Rank & 1.5 FROM Staff", "#refused"},
      {"SELECT Id FROM Typed WHERE 0x01 = Id", "#refused"},
      {"DECLARE @m MONEY SET @m = 10 SELECT @m / 3", "#refused"},
      {"SELECT M / 3 FROM Typed", "#refused"},
      // A decimal's text keeps its scale on the server: of CAST only a literal is written so, of a store
      // every
      // decimal of a known scale.
      {"SELECT CAST(1.50 AS VARCHAR(10))", "1.50"},
      {"SELECT CAST(D AS VARCHAR(20)) FROM Typed", "#refused"},
      {"SELECT LEN(1.50)", "#refused"},
      {"SELECT LEN(150)", "3"},
      {"INSERT INTO Typed (Id, V) VALUES (2, 12.50) SELECT V FROM Typed WHERE Id = 2", "12.50"},
      {"INSERT INTO Typed (Id, D) VALUES (3, 2.5) UPDATE Typed SET V = D WHERE Id = 3 SELECT V FROM Typed "
       "WHERE Id = 3",
       "2.5000"},
      {"DECLARE @v VARCHAR(10) SET @v = 12.50 SELECT @v", "12.50"},
      // One column of a CASE or UNION holds one type.
      {"SELECT 'a' UNION ALL SELECT 1", "#refused"},
      {"SELECT 1 UNION ALL SELECT 2.5", "#refused"},
      {"SELECT CASE WHEN Number = 1 THEN Name ELSE Rank END FROM Staff", "#refused"},
      {"SELECT Name FROM Staff WHERE Number = 1 UNION SELECT Code FROM Staff WHERE Number = 1", "A1;Åse"},
      // A UNION finds text expressions the same in the server's collation, as it does columns.
      {"SELECT COUNT(*) FROM (SELECT UPPER(Name) AS N FROM Staff WHERE Number = 1 UNION SELECT LOWER(Name) "
       "FROM Staff WHERE Number IN (1, 3)) T",
       "2"},
      {"SELECT COUNT(*) FROM (SELECT Name + ' ' AS N FROM Staff WHERE Number = 1 INTERSECT SELECT "
       "LOWER(Name) "
       "FROM Staff) T",
       "1"},
      {"SELECT COUNT(*) FROM (SELECT UPPER(Name) AS N FROM Staff WHERE Number = 1 UNION ALL SELECT "
       "LOWER(Name) FROM Staff WHERE Number = 1) T",
       "2"}};
  // A statement that repeats the ones before it but in a literal's form is typed anew.
  std::string Stored, Masked;
  for (int I = 0; I < 200; ++I) {
    Stored += "UPDATE Typed SET V = " + std::to_string(I) + " WHERE Id = 1\r\n";
    Masked += "UPDATE Staff SET Rank = Rank & " + std::to_string(I) + " WHERE Number = 1\r\n";
  }
  Stored += "UPDATE Typed SET V = 12. WHERE Id = 1";
  Masked += "UPDATE Staff SET Rank = Rank & 3000000000 WHERE Number = 1"; // a numeric literal
  Cases.push_back({Stored.c_str(), "#refused"});
  Cases.push_back({Masked.c_str(), "#refused"});
  for (const Case& X : Cases) {
    try {
      EXPECT_EQ(Rows(X.Sql), X.Rows) << X.Sql;
    } catch (const EDatabaseError& E) {
      const std::string Got =
          E.NativeCode() == NativeNotSupported ? "#refused" : "#" + std::to_string(E.NativeCode());
      EXPECT_EQ(Got, X.Rows) << X.Sql << ": " << E.Message();
    }
  }
}

// The server's LIKE ignores a varchar value's trailing blanks unless an operand is Unicode; equality ignores
// them in every text type, also where a join finds its rows through an index SQLite makes for itself.
TEST_F(Semantics, TrailingBlanksFollowTheServersRuleForEachTextType) {
  C.ExecuteNative("CREATE TABLE Contacts (Id int, LASTNAME varchar(20) COLLATE NOCASE, "
                  "PHONENUMBER varchar(20) COLLATE NOCASE, WideName nvarchar(20) COLLATE NOCASE)");
  C.ExecuteNative("CREATE TABLE People (Id int, LastName varchar(20) COLLATE NOCASE)");
  C.Execute("INSERT INTO Contacts VALUES (1, 'olsen ', '  ', 'olsen ')\r\n"
            "INSERT INTO Contacts VALUES (2, 'Hansen', '555 ', '555 ')\r\n"
            "INSERT INTO Contacts VALUES (3, 'Berg', '5', '')\r\n"
            "INSERT INTO People VALUES (1, 'Olsen') INSERT INTO People VALUES (2, 'Berg')");
  Check({{"SELECT Id FROM Contacts WHERE LASTNAME LIKE '%sen' ORDER BY Id", "1;2"},
         {"SELECT Id FROM Contacts WHERE PHONENUMBER LIKE ''", "1"},
         {"SELECT Id FROM Contacts WHERE PHONENUMBER NOT LIKE '%5' ORDER BY Id", "1"},
         {"SELECT C.Id FROM Contacts C WHERE C.LASTNAME LIKE 'olsen '", "1"},
         {"SELECT Id FROM Contacts WHERE LASTNAME LIKE 'Berg '", ""},
         // A Unicode value, pattern or escape keeps the value's blanks.
         {"SELECT Id FROM Contacts WHERE WideName LIKE '%sen'", ""},
         {"SELECT Id FROM Contacts WHERE WideName LIKE '%5 '", "2"},
         {"SELECT Id FROM Contacts WHERE LASTNAME LIKE N'%sen'", "2"},
         {"SELECT Id FROM Contacts WHERE PHONENUMBER LIKE '%5!%' ESCAPE N'!'", ""},
         {"SELECT Id FROM Contacts WHERE PHONENUMBER NOT LIKE N'%5' ORDER BY Id", "1;2"},
         {"SELECT COUNT(*) FROM People P JOIN Contacts C ON P.LastName = C.LASTNAME", "2"},
         {"SELECT P.Id FROM People P, Contacts C WHERE C.LASTNAME = P.LastName ORDER BY P.Id", "1;2"}});
}

// LIKE matches the text of a value of another type as the server converts it: a datetime's style 0, a
// decimal's with its scale, a float's style 0; whatever the operand's shape. What the layer cannot convert so
// is refused by name, never matched by SQLite's own text.
TEST_F(Semantics, LikeMatchesTheServersTextOfEveryType) {
  C.Execute("CREATE TABLE Decs (Id int, D decimal(9,2))\r\n"
            "INSERT INTO Decs VALUES (1, 1.5)\r\n"
            "INSERT INTO Kinds (Id, Amount) VALUES (1, 2.5)\r\n"
            "INSERT INTO Kinds (Id, Amount) VALUES (2, 1234567)\r\n"
            "INSERT INTO Tills VALUES (1, 2.5)");
  Check({{"SELECT Number FROM Staff WHERE Hired LIKE 'Mar 15 2024%'", "1"},
         {"SELECT Number FROM Staff WHERE Hired LIKE '%2024 1_:__AM' ORDER BY Number", "1;3"},
         {"SELECT Number FROM Staff WHERE Hired NOT LIKE 'Dec%' ORDER BY Number", "1;3"},
         {"SELECT Number FROM Staff S WHERE S.Hired LIKE 'Jan  1 2024%'", "3"},
         {"DECLARE @d datetime = '20240131' SELECT CASE WHEN @d LIKE 'Jan 31 2024 12:00AM' THEN 1 ELSE 0 END",
          "1"},
         {"SELECT Number FROM (SELECT Number, Hired FROM Staff) AS T WHERE T.Hired LIKE 'Dec 31 2023%'", "4"},
         {"SELECT Id FROM Decs WHERE D LIKE '1.50'", "1"},
         {"SELECT Id FROM Kinds WHERE Amount LIKE '2.5'", "1"},
         {"SELECT Id FROM Kinds WHERE Amount LIKE '1.23457e+006'", "2"},
         {"SELECT Number FROM Staff WHERE Rank LIKE '5'", "1"}});
  // Money's text and that of a decimal of no known scale (a product database's) are not written.
  EXPECT_EQ(Outcome("SELECT Id FROM Tills WHERE Amount LIKE '2.50'"), "#refused");
  EXPECT_EQ(Outcome("SELECT Id FROM Prices WHERE Price LIKE '1%'"), "#refused");
  // A pattern of such a type is not written as the server's text either.
  EXPECT_EQ(Outcome("SELECT Number FROM Staff WHERE Name LIKE Hired"), "#refused");
  EXPECT_EQ(Outcome("SELECT Id FROM Kinds WHERE 'x' LIKE Amount"), "#refused");
}

// The order of two characters in the server's collation, each a UTF-16 unit folded to lower case, from ICU's
// collator of the locale called directly: its tertiary order, where a blank is trailing (no text), and ties
// broken by the unit's number, the blank first. A range with a surrogate unit on any side compares numbers.
class CollatorOracle {
public:
  explicit CollatorOracle(const char* ALocale) {
    UErrorCode E = U_ZERO_ERROR;
    FColl = ucol_open(ALocale, &E);
    if (U_SUCCESS(E)) ucol_setStrength(FColl, UCOL_TERTIARY);
  }
  CollatorOracle(const CollatorOracle&) = delete;
  CollatorOracle& operator=(const CollatorOracle&) = delete;
  ~CollatorOracle() { ucol_close(FColl); }
  bool Usable() const { return FColl != nullptr; }
  bool Less(char16_t A, char16_t B) const {
    if (A == B) return false;
    const UCollationResult R = ucol_strcoll(FColl, &A, A == u' ' ? 0 : 1, &B, B == u' ' ? 0 : 1);
    if (R != UCOL_EQUAL) return R == UCOL_LESS;
    return A == u' ' || (B != u' ' && A < B);
  }
  bool InRange(char16_t X, char16_t ALo, char16_t AHi) const {
    if (U16_IS_SURROGATE(X) || U16_IS_SURROGATE(ALo) || U16_IS_SURROGATE(AHi)) return ALo <= X && X <= AHi;
    return !Less(X, ALo) && !Less(AHi, X);
  }

private:
  UCollator* FColl = nullptr;
};

// A LIKE range holds what the text order puts between its ends: every character of the code page and a sample
// of others (Latin Extended, Greek, Cyrillic, combining and ignorable marks, CJK, beyond U+FFFF, characters
// whose lower case is in the code page) as the lower end of a range up to the greatest and as the upper end
// of one from the least, and a table of ranges and their complements, in each locale the system knows.
TEST_F(Semantics, LikeRangesHoldWhatTheTextOrderPutsBetweenTheirEnds) {
  std::vector<char32_t> Chars;
  for (int B = 1; B < 256; ++B) {
    std::size_t Pos = 0;
    Chars.push_back(utf8::Decode(Cp1252ToUtf8(std::string(1, static_cast<char>(B))), Pos));
  }
  for (const char32_t C :
       {0x100,  0x101,  0x102,  0x103,  0x105,  0x107,  0x10D,   0x111,   0x117,  0x11B,  0x130,  0x131,
        0x142,  0x144,  0x151,  0x159,  0x15F,  0x165,  0x16F,   0x171,   0x17C,  0x1B0,  0x1FF,  0x3B1,
        0x3C9,  0x430,  0x436,  0x44F,  0x300,  0x301,  0x308,   0x200B,  0x200D, 0x212A, 0x212B, 0xFEFF,
        0xFFFD, 0x4E00, 0x4E01, 0x4E2D, 0x9FA5, 0xAC00, 0x10000, 0x1F600, 0x20000})
    Chars.push_back(C);
  std::string Fill = "CREATE TABLE Chars (B int, C nvarchar(2))";
  for (std::size_t B = 0; B < Chars.size(); ++B) {
    const std::string Ch = utf8::Encode(Chars[B]);
    Fill += "\r\nINSERT INTO Chars VALUES (" + std::to_string(B) + ", N'" + (Ch == "'" ? "''" : Ch) + "')";
  }
  C.Execute(Fill);
  // A character's first unit in lower case, as the oracle takes it.
  const auto Unit = [](char32_t C) {
    C = static_cast<char32_t>(u_tolower(static_cast<UChar32>(C)));
    return static_cast<char16_t>(C > 0xFFFF ? 0xD800 + ((C - 0x10000) >> 10) : C);
  };
  const std::pair<char32_t, char32_t> Table[] = {{U'a', U'z'}, {U'A', U'H'}, {U'a', U'f'}, {U'0', U'9'},
                                                 {U'é', U'ö'}, {U'Z', U'a'}, {U'!', U'/'}, {U'y', U'ÿ'},
                                                 {U'Å', U'Æ'}, {U'v', U'w'}, {U'W', U'x'}, {U'3', U'7'}};
  const auto Quoted = [](std::string S) {
    for (std::size_t I = S.find('\''); I != std::string::npos; I = S.find('\'', I + 2)) S.insert(I, 1, '\'');
    return S;
  };
  // The rows' numbers, as Outcome lists them.
  const auto Listed = [](const std::string& S) { return S.empty() ? S : S.substr(1); };
  const TFormatSettings Saved = GetFormatSettings();
  for (const auto& [Locale, Name] : CollationLocales) {
    SetFormatSettings(TFormatSettings::ForLocale(Locale));
    const CollatorOracle Oracle(Name);
    ASSERT_TRUE(Oracle.Usable()) << Name;
    std::vector<std::pair<char32_t, char32_t>> Ranges(std::begin(Table), std::end(Table));
    std::vector<char32_t> Ends;
    for (const char32_t E : Chars)
      if (E <= 0xFFFF) Ends.push_back(E);
    const auto ByOracle = [&](char32_t A, char32_t B) { return Oracle.Less(Unit(A), Unit(B)); };
    const char32_t Least = *std::min_element(Ends.begin(), Ends.end(), ByOracle);
    const char32_t Greatest = *std::max_element(Ends.begin(), Ends.end(), ByOracle);
    for (const char32_t E : Ends) {
      if (E != U'^') Ranges.emplace_back(E, Greatest); // "[^" negates
      if (E != U']') Ranges.emplace_back(Least, E);    // "]" closes
    }
    // Both ends outside the code page, where they may fall between the same two characters of it.
    for (const char32_t Lo : Ends)
      for (const char32_t Hi : Ends)
        if (Lo > 0xFF && Hi > 0xFF && Utf8ToCp1252(utf8::Encode(Lo)) == "?" &&
            Utf8ToCp1252(utf8::Encode(Hi)) == "?")
          Ranges.emplace_back(Lo, Hi);
    for (std::size_t R = 0; R < Ranges.size(); ++R) {
      const auto [Lo, Hi] = Ranges[R];
      const std::string Range = utf8::Encode(Lo) + "-" + utf8::Encode(Hi);
      std::string In, Out;
      for (std::size_t B = 0; B < Chars.size(); ++B)
        (Oracle.InRange(Unit(Chars[B]), Unit(Lo), Unit(Hi)) ? In : Out) += ";" + std::to_string(B);
      EXPECT_EQ(Outcome("SELECT B FROM Chars WHERE C LIKE N'[" + Quoted(Range) + "]%' ORDER BY B"),
                Listed(In))
          << Name << " " << Range;
      if (R < std::size(Table)) {
        EXPECT_EQ(Outcome("SELECT B FROM Chars WHERE C LIKE N'[^" + Quoted(Range) + "]%' ORDER BY B"),
                  Listed(Out))
            << Name << " " << Range;
      }
    }
    Check({{"SELECT CASE WHEN 'Müller' LIKE 'M[a-z]ller' THEN 1 ELSE 0 END, CASE WHEN 'José' LIKE '%[^a-z]%' "
            "THEN 1 ELSE 0 END, CASE WHEN 'é' LIKE '[a-f]' THEN 1 ELSE 0 END",
            "1|0|1"}});
    // Å is after Z in Danish, beside A in English.
    EXPECT_EQ(Outcome("SELECT CASE WHEN 'Åberg' LIKE '[A-H]%' THEN 1 ELSE 0 END"),
              Locale == 1033 || Locale == 2057 ? "1" : "0");
  }
  SetFormatSettings(Saved);
}

// The server's LIKE tried every way, by its rules as written here: "%" takes any units, "_" one; the escape
// character makes the next one ordinary; a "[" opens a class where a "]" follows past an optional "^" and the
// first member (which may be "]"), else it is itself; a class's "x-y" (not at its end) holds what AOracle's
// order puts between x and y; letters compare in lower case.
bool OracleLike(std::u16string_view V, std::u16string_view P, char16_t AEscape,
                const CollatorOracle& AOracle) {
  if (P.empty()) return V.empty();
  if (P[0] == u'%') {
    for (std::size_t K = 0; K <= V.size(); ++K)
      if (OracleLike(V.substr(K), P.substr(1), AEscape, AOracle)) return true;
    return false;
  }
  if (V.empty()) return false;
  const char16_t X = static_cast<char16_t>(u_tolower(V[0]));
  std::size_t Used = 1;
  bool Match = false;
  if (P[0] == u'_') {
    Match = true;
  } else if (P[0] == AEscape && P.size() > 1) {
    Match = X == u_tolower(P[1]);
    Used = 2;
  } else if (const std::size_t First = P[0] == u'[' && P.size() > 1 && P[1] == u'^' ? 2 : 1,
             Close = P[0] == u'[' ? P.find(u']', First + 1) : std::u16string_view::npos;
             Close != std::u16string_view::npos) {
    for (std::size_t J = First; J < Close && !Match; ++J) {
      const char16_t Lo = static_cast<char16_t>(u_tolower(P[J]));
      if (J + 2 < Close && P[J + 1] == u'-')
        Match = AOracle.InRange(X, Lo, static_cast<char16_t>(u_tolower(P[J += 2])));
      else
        Match = X == Lo;
    }
    Match = Match != (First == 2);
    Used = Close + 1;
  } else {
    Match = X == u_tolower(P[0]);
  }
  return Match && OracleLike(V.substr(1), P.substr(Used), AEscape, AOracle);
}

// Generated patterns of the characters that make classes, ranges and wildcards, and letters in both cases
// (æ and å after z in da-DK), against values of the same characters, with and without a varchar value's
// trailing blanks ignored: the compiled pattern matches what the rules match.
TEST(ServerLike, GeneratedPatternsMatchWhatTheRulesMatch) {
  const TFormatSettings Saved = GetFormatSettings();
  SetFormatSettings(TFormatSettings::ForLocale(1030));
  const CollatorOracle Oracle("da");
  ASSERT_TRUE(Oracle.Usable());
  const std::u16string Alphabet = u"[[]]^-%_!aBczÆå ";
  std::mt19937 Random(20261218);
  const auto Pick = [&](std::size_t AMax) {
    return std::uniform_int_distribution<std::size_t>(0, AMax)(Random);
  };
  const auto Text = [&](std::size_t AMax) {
    std::u16string S(Pick(AMax), u' ');
    for (char16_t& C : S) C = Alphabet[Pick(Alphabet.size() - 1)];
    return S;
  };
  // A value made after a pattern, so that many match it: a "%" takes up to two characters, a "[" that a "]"
  // follows often one character for all it holds, any other one itself or, at times, another one.
  const auto After = [&](std::u16string_view P) {
    std::u16string V;
    for (std::size_t I = 0; I < P.size(); ++I) {
      const std::size_t Roll = Pick(3), Close = P.find(u']', I + 2);
      if (P[I] == u'%') {
        V += Text(2);
      } else if (P[I] == u'[' && Roll < 2 && Close != std::u16string_view::npos) {
        V += Alphabet[Pick(Alphabet.size() - 1)];
        I = Close;
      } else {
        V += Roll == 3 ? Alphabet[Pick(Alphabet.size() - 1)] : P[I];
      }
    }
    return V;
  };
  const auto Utf8 = [](std::u16string_view S) {
    std::string R;
    for (const char16_t C : S) R += utf8::Encode(C);
    return R;
  };
  int Matched = 0;
  for (int N = 0; N < 20000; ++N) {
    const std::u16string P = Text(9), V = N % 4 == 0 ? Text(6) : After(P);
    const bool Blanks = N % 2 == 1;
    std::u16string_view Trimmed = V;
    while (Blanks && !Trimmed.empty() && Trimmed.back() == u' ') Trimmed.remove_suffix(1);
    const bool Expected = OracleLike(V, P, u'!', Oracle) || OracleLike(Trimmed, P, u'!', Oracle);
    Matched += Expected;
    ASSERT_EQ(TsqlLike(Utf8(V), Utf8(P), U'!', Blanks), Expected)
        << "'" << Utf8(V) << "' LIKE '" << Utf8(P) << "' ESCAPE '!'" << (Blanks ? ", blanks ignored" : "");
  }
  EXPECT_GT(Matched, 500); // the cases are not all misses
  SetFormatSettings(Saved);
}

// A LIKE without a range places no character: the locale's table of the text order is made by the first
// range only. The child runs the test afresh, so nothing before it made the table.
using ServerLikeDeathTest = Semantics;
TEST_F(ServerLikeDeathTest, TheTextOrdersTableIsMadeByTheFirstRange) {
  const std::string Style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int Locale = FormatLocaleId();
        int Failed = ServerCharOrderMade(Locale) ? 1 : 0;
        if (!Failed && Outcome("SELECT Number FROM Staff WHERE Name LIKE '%[%]%' OR Name LIKE '[^b]_e' OR "
                               "Name LIKE 'z[oe' OR Name LIKE 'ZO%' ORDER BY Number") != "1;3;4")
          Failed = 2;
        if (!Failed && ServerCharOrderMade(Locale)) Failed = 3;
        if (!Failed && Outcome("SELECT Number FROM Staff WHERE Name LIKE '[a-b]%' ORDER BY Number") != "2;3")
          Failed = 4;
        if (!Failed && !ServerCharOrderMade(Locale)) Failed = 5;
        TearDown();
        std::exit(Failed);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, Style);
}

// A value meets a column, variable or expression of another type: the server converts it to the type of
// higher precedence, by that type's rules for reading a text or a number.
TEST_F(Semantics, ValuesConvertToTheTypeTheyMeet) {
  C.ExecuteNative("CREATE TABLE Small (Id int, D smalldatetime)");
  C.ExecuteNative("CREATE TABLE Texts (Id int, V varchar(20) COLLATE NOCASE)");
  C.Execute("INSERT INTO Texts VALUES (1, '12.5') INSERT INTO Texts VALUES (2, ' 2999999999.5 ') "
            "INSERT INTO Texts VALUES (3, '0012')");
  // A long script's statements take over the translation of the one before only with a literal of its
  // digits: the last one reads the texts as numeric(3, 1), too narrow for one of them.
  std::string Narrower;
  for (int I = 0; I < 200; ++I) Narrower += "UPDATE Texts SET Id = Id WHERE V < 99999999999.9\r\n";
  Narrower += "UPDATE Texts SET Id = Id WHERE V < 99.5";
  const Case Cases[] = {
      // Money reads a currency sign before the amount and commas among its whole digits; marks elsewhere are
      // refused.
      {"SELECT CAST('$5' AS MONEY), CAST('1,000.50' AS MONEY), CONVERT(MONEY, ' -$1,234,567.891 '), "
       "CONVERT(SMALLMONEY, '+\u00A32'), CONVERT(VARCHAR, CONVERT(MONEY, '\u20AC1,5,0'))",
       "5|1000,5|-1234567,891|2|150.00"},
      {"INSERT INTO Tills VALUES (1, '$7.25') UPDATE Tills SET Amount = '1,000' WHERE Id = 1 "
       "INSERT INTO Tills VALUES (2, '$0.5') SELECT Id FROM Tills WHERE Amount = '$1,000.00' OR '0.50' = "
       "Amount "
       "ORDER BY Id",
       "1;2"},
      {"SELECT CAST('$ 7' AS MONEY)", "7"},
      {"SELECT Id FROM Tills WHERE Amount = 'abc'", "#235"},
      {"SELECT CAST('1O' AS MONEY)", "#235"},
      {"SELECT CONVERT(SMALLMONEY, 'x')", "#293"},
      {"SELECT CAST('$-5' AS MONEY)", "#refused"},
      {"SELECT CAST('1.000,50' AS MONEY)", "#refused"},
      {"SELECT CONVERT(MONEY, '$')", "#refused"},
      // No REAL holds the money range's ends: only a conversion to text gives them.
      {"SELECT CAST('922337203685477.5807' AS MONEY)", "#refused"},
      {"SELECT CONVERT(MONEY, -922337203685477.5808)", "#refused"},
      {"INSERT INTO Tills VALUES (3, '922337203685477.5807')", "#refused"},
      {"SELECT CONVERT(VARCHAR, CAST('922337203685477.5807' AS MONEY))", "922337203685477.58"},
      // A number is days from 1900-01-01 also before it; a smalldatetime holds no day before it nor after
      // 2079-06-06.
      {"UPDATE Staff SET Hired = -1 WHERE Number = 2 INSERT INTO Staff (Number, Hired) VALUES (30, -1.5) "
       "SELECT CONVERT(VARCHAR(19), Hired, 120) FROM Staff WHERE Number IN (2, 30) ORDER BY Number",
       "1899-12-31 00:00:00;1899-12-30 12:00:00"},
      {"INSERT INTO Small VALUES (1, -1)", "#8115"},
      {"INSERT INTO Small VALUES (1, 0) UPDATE Small SET D = -(1)", "#8115"},
      {"SELECT CONVERT(SMALLDATETIME, 65536)", "#8115"},
      {"INSERT INTO Small VALUES (1, '18991231 23:59')", "#242"},
      {"INSERT INTO Small VALUES (1, '1899-12-31 00:00:00.000')", "#242"},
      {"INSERT INTO Small VALUES (2, '20790606 23:59:29') SELECT CONVERT(VARCHAR(16), D, 120) FROM Small",
       "2079-06-06 23:59"},
      // A text compared with a date variable or a date expression is read as a date of its type.
      {"DECLARE @d DATETIME SET @d = '20240315' SELECT 1 WHERE @d = '20240315' AND '2024-03-15' = @d", "1"},
      {"DECLARE @d SMALLDATETIME SET @d = '20240315 10:30' SELECT 1 WHERE @d BETWEEN '20240315' AND "
       "'20240316' AND @d IN ('20240101', '20240315 10:30:10') AND @d NOT IN ('20240101')",
       "1"},
      {"DECLARE @d DATE SET @d = '20240315' SELECT 1 WHERE @d = '20240315 10:30'", "1"},
      {"SELECT Number FROM Staff WHERE DATEADD(day, 1, Hired) = '20240316 10:30' AND '2024-03-15' = "
       "CAST(Hired AS DATE)",
       "1"},
      {"SELECT 1 WHERE DATEADD(day, 0, '20240315') = '20240315' AND CONVERT(DATETIME, '20240315') = "
       "'2024-03-15'",
       "1"},
      {"DECLARE @d DATETIME SET @d = '20240315' SELECT 1 WHERE @d = 'soon'", "#241"},
      {"SELECT Number FROM Staff WHERE DATEADD(day, 1, Rank) = '19000104'", "4"},
      // A text column compared with a number literal beyond int, or with a point, is read as the literal's
      // numeric type: rounded to its scale, and beyond its whole digits the server's overflow.
      {"SELECT Id FROM Texts WHERE V = 3000000000", "2"},
      {"SELECT Id FROM Texts WHERE 3000000000 > V ORDER BY Id", "1;3"},
      {"SELECT Id FROM Texts WHERE V > 1000000000.4", "2"},
      {"SELECT Id FROM Texts WHERE V = 12.50", "#8115"},
      {"INSERT INTO Texts VALUES (4, '1e3') SELECT Id FROM Texts WHERE V < 3000000000", "#8114"},
      {"INSERT INTO Texts VALUES (4, '') SELECT Id FROM Texts WHERE V < 3000000000", "#8114"},
      {Narrower.c_str(), "#8115"},
      // A bit reads 'TRUE' and 'FALSE' in any case, and a number's text as 0 or 1.
      {"SELECT Number FROM Staff WHERE Active = 'true' ORDER BY Number", "1;4"},
      {"SELECT Number FROM Staff WHERE 'FALSE' = Active OR Active = ' 0 '", "2"},
      {"UPDATE Staff SET Active = 'False' WHERE Number = 1 SELECT Number FROM Staff WHERE Active = '7'", "4"},
      {"SELECT Number FROM Staff WHERE Active = 'yes'", "#245"},
      // DISTINCT finds values the same in the server's collation, of an expression as of a column (the NULL
      // name of row 30 is one value more to SELECT DISTINCT).
      {"INSERT INTO Staff (Number, Name) VALUES (6, '\u00E5se ') INSERT INTO Staff (Number, Name) VALUES (7, "
       "'bo') "
       "SELECT COUNT(DISTINCT UPPER(Name)), COUNT(DISTINCT Name), COUNT(DISTINCT Code + '') FROM Staff",
       "5|5|3"},
      {"SELECT COUNT(*) FROM (SELECT DISTINCT UPPER(Name) AS U, Number * 0 AS Z FROM Staff) X", "6"},
      {"SELECT COUNT(*) FROM (SELECT DISTINCT L = LOWER(Name) FROM Staff) X", "6"}};
  for (const Case& X : Cases) EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
}

TEST_F(Semantics, SysColumnsGivesEachTypeTheServersNumber) {
  C.ExecuteNative(
      "CREATE TABLE Typed (A int, B datetime2(3), C date, D smallmoney, E varchar(5) COLLATE NOCASE, "
      "F nvarchar(5), G smalldatetime, H INTEGER, I uniqueidentifier, J blob)");
  EXPECT_EQ(Rows("SELECT c.xtype FROM SysColumns c JOIN SysObjects o ON c.id = o.id WHERE o.name = 'Typed' "
                 "ORDER BY c.colid"),
            "56;42;40;122;167;231;58;56;36;34");
}

TEST_F(Semantics, WhatCannotGiveTheServersResultIsRefused) {
  // Refused while translating: nothing of the batch runs.
  const std::vector<std::pair<const char*, const char*>> Cases = {
      {"ALTER DATABASE [Product] SET MULTI_USER", "ALTER DATABASE"},
      {"CREATE TABLE [T] ([a] [int] NOT NULL) ON [PRIMARY]", "ON [PRIMARY]"},
      {"CREATE INDEX IX ON Staff (Name) WITH FILLFACTOR = 90 ON [Primary]", "FILLFACTOR"},
      {"CREATE TABLE T2 (a int PRIMARY KEY CLUSTERED)", "CLUSTERED"},
      // DATEPART(weekday) and DATEPART(week) follow SET DATEFIRST, which the layer does not keep.
      {"SELECT DATEPART(dw, Hired) FROM Staff", "DATEPART(weekday)"},
      // DECIMAL rounds to its scale and styles name forms the layer does not write.
      {"SELECT CONVERT(DECIMAL(10, 2), Rank) FROM Staff", "CONVERT to DECIMAL"},
      {"SELECT CONVERT(VARCHAR, Hired, 107) FROM Staff", "style 107"},
      // An outer join keeps updated rows without a partner; SQLite's UPDATE ... FROM would skip them.
      {"UPDATE S SET Rank = 1 FROM Staff S LEFT JOIN Dept D ON S.Code = D.Name", "outer join"},
      // A view's query, which would keep SQLite's semantics, is not answered.
      {"CREATE VIEW V AS SELECT typeof(1) AS T", "CREATE VIEW"},
      // Off, NULL would compare equal to NULL and concatenate as empty text: only the layer's rule, ON, runs.
      {"SET ANSI_NULLS OFF", "SET ANSI_NULLS OFF"},
      {"SET CONCAT_NULL_YIELDS_NULL OFF", "SET CONCAT_NULL_YIELDS_NULL OFF"},
      // Off, an over-long text would be cut where the server raises 8152.
      {"SET ANSI_WARNINGS OFF", "SET ANSI_WARNINGS OFF"},
      {"SELECT $12.50", "money literal"},
      {"UPDATE Kinds SET Amount = $12.50 WHERE Id = 1", "money literal"},
      // Forms SQLite rejects with words of its own, or reads as something else.
      {"WITH D AS (SELECT * FROM Dept WHERE DeptNumber = 2) DELETE FROM D", "DELETE through a WITH"},
      {"SELECT Number FROM Staff ORDER BY Number OFFSET 2 ROWS", "OFFSET"},
      {"SELECT A FROM (VALUES (1), (2)) AS V (A)", "VALUES list as a table"},
      {"SELECT Number FROM Staff WHERE Name = 'åse' COLLATE Latin1_General_CS_AS", "COLLATE"},
      {"SELECT Rank, COUNT(*) FROM Staff GROUP BY Rank WITH ROLLUP", "WITH ROLLUP"},
      {"SELECT Number INTO Copy FROM Staff", "SELECT ... INTO"},
      {"SELECT Number INTO ##Copy FROM Staff", "global temporary table ##Copy"},
      {"SELECT * INTO #Copy FROM Staff", "SELECT * INTO a temporary table"},
      {"SELECT Number INTO #Copy FROM Staff UNION SELECT DeptNumber FROM Dept", "with UNION"},
      {"SELECT Number, :p AS Tag INTO #Copy FROM Staff", "is not known (Tag)"},
      {"SELECT Number + 1 INTO #Copy FROM Staff", "without a name"},
      {"CREATE TABLE #Copy (Number int)", "temporary table #Copy"},
      {"CREATE TABLE Made (V varchar(3) COLLATE Latin1_General_CS_AS)", "COLLATE Latin1_General_CS_AS"},
      {"SELECT OBJECT_ID('Staff')", "OBJECT_ID() of other than 'tempdb..#name'"},
      {"SELECT OBJECT_ID('tempdb..##Copy')", "OBJECT_ID() of other than"},
      {"SELECT Number FROM Staff WHERE Rank > ALL (SELECT Rank FROM Staff WHERE Rank < 5)", "ALL (subquery)"},
      {"SELECT Number FROM Staff WHERE Rank = ANY (SELECT 5)", "ANY (subquery)"},
      {"SELECT value FROM STRING_SPLIT('a,b', ',')", "STRING_SPLIT() as a table"},
      {"SELECT Number, SUM(Rank) OVER () FROM Staff", "SUM() OVER"},
      {"SELECT AVG(Rank) OVER (PARTITION BY Code) FROM Staff", "AVG() OVER"},
      {"DELETE TOP (1) FROM Dept", "TOP in DELETE"}};
  for (const auto& [Sql, Construct] : Cases) {
    std::string Message;
    EXPECT_EQ(ErrorOf(std::string("INSERT INTO Dept VALUES (7, 'x');\r\n") + Sql, &Message),
              NativeNotSupported)
        << Sql;
    EXPECT_NE(Message.find("T-SQL construct not supported on SQLite: "), std::string::npos) << Message;
    EXPECT_NE(Message.find(Construct), std::string::npos) << Message;
  }
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Dept"), "2");
  // Refused while running, where only the value shows what it is: a date and a number added (the server adds
  // days to a datetime but fails on a text that holds one).
  std::string Message;
  EXPECT_EQ(ErrorOf("SELECT Hired + 1 FROM Staff WHERE Number = 1", &Message), NativeNotSupported) << Message;
}

// Every session option the layer knows, with each value: the server's result, shown by a statement after it
// in the batch, or a refusal that names the option and the value.
TEST_F(Semantics, EachSessionOptionGivesTheServersResultOrIsRefusedByName) {
  struct OptionCase {
    std::string Set, Then, Want;   // Want: the rows Then gives after Set, or the error as "#number"
    const char* Refused = nullptr; // what the refusal names, for an option the layer does not take
    std::optional<int> Wait = {};  // the connection's lock time-out after it
  };
  C.ExecuteNative("CREATE TABLE Memo (T text)");
  const std::string Long(5000, 'm');
  C.ExecuteNative("INSERT INTO Memo VALUES ('" + Long + "')");
  const std::string Tran = "SELECT COUNT(*) FROM Staff";
  const std::string Cut = "SET DATEFORMAT " + std::string(40, 'D') + "...\n";
  const std::vector<OptionCase> Cases = {
      {"SET ANSI_NULLS ON", "SELECT COUNT(*) FROM Staff WHERE Rank = NULL", "0"},
      {"SET ANSI_NULLS OFF", "SELECT COUNT(*) FROM Staff WHERE Rank = NULL", "", "SET ANSI_NULLS OFF"},
      {"SET CONCAT_NULL_YIELDS_NULL ON", "SELECT COUNT(*) FROM Staff WHERE Name + Code IS NULL", "1"},
      {"SET CONCAT_NULL_YIELDS_NULL OFF", "SELECT 1", "", "SET CONCAT_NULL_YIELDS_NULL OFF"},
      {"SET ANSI_WARNINGS ON", "INSERT INTO Dept VALUES (9, '123456789012345678901')", "#8152"},
      {"SET ANSI_WARNINGS OFF", "SELECT 1", "", "SET ANSI_WARNINGS OFF"},
      // A double-quoted token is a name: one that names no column is an error, in a query as in a definition.
      {"SET QUOTED_IDENTIFIER ON", "SELECT COUNT(*) FROM Staff WHERE Name = \"Zoe\"", "#207"},
      {"SET QUOTED_IDENTIFIER ON", "SELECT \"Name\" FROM Staff WHERE Number = 4", "Zoe"},
      {"SET QUOTED_IDENTIFIER ON", "CREATE TABLE Fresh1 (A varchar(5) DEFAULT \"x\")", "#128"},
      {"SET QUOTED_IDENTIFIER ON", "CREATE TABLE Fresh2 (A varchar(5) DEFAULT [x])", "#128"},
      // SQLite's own error, as for the other definitions it cannot make.
      {"SET QUOTED_IDENTIFIER ON", "CREATE TABLE Fresh3 (A varchar(5) CHECK (A <> \"x\"))", "#1"},
      {"SET QUOTED_IDENTIFIER ON",
       "CREATE TABLE Fresh4 (A varchar(5) DEFAULT NULL, B varchar(5) DEFAULT 'y') INSERT INTO Fresh4 "
       "DEFAULT VALUES SELECT COUNT(*) FROM Fresh4 WHERE A IS NULL AND B = 'y'",
       "1"},
      {"SET QUOTED_IDENTIFIER OFF", "SELECT COUNT(*) FROM Staff WHERE Name = \"Zoe\"", "",
       "SET QUOTED_IDENTIFIER OFF"},
      {"SET ANSI_PADDING ON", "SELECT Number FROM Staff WHERE Name LIKE 'Bo _'", "2"},
      {"SET ANSI_PADDING OFF", "CREATE TABLE Fresh5 (A varchar(5))", "", "SET ANSI_PADDING OFF"},
      {"SET ANSI_NULL_DFLT_ON ON",
       "CREATE TABLE Fresh6 (A int) INSERT INTO Fresh6 VALUES (NULL) SELECT COUNT(*) "
       "FROM Fresh6",
       "1"},
      {"SET ANSI_NULL_DFLT_ON OFF", "CREATE TABLE Fresh7 (A int)", "", "SET ANSI_NULL_DFLT_ON OFF"},
      {"SET ARITHABORT ON", "SELECT 1 / 0", "#8134"},
      {"SET ARITHABORT OFF", "SELECT 1 / 0", "#8134"},
      {"SET NUMERIC_ROUNDABORT OFF", "DECLARE @d decimal(5, 2) = 1.235 SELECT CONVERT(int, @d * 100)", "124"},
      {"SET NUMERIC_ROUNDABORT ON", "SELECT 1", "", "SET NUMERIC_ROUNDABORT ON"},
      {"SET NOCOUNT OFF", "UPDATE Staff SET Rank = 1 WHERE Number < 4 SELECT @@ROWCOUNT", "3"},
      {"SET NOCOUNT ON", "UPDATE Staff SET Rank = 1 WHERE Number < 4", "", "SET NOCOUNT ON"},
      {"SET IMPLICIT_TRANSACTIONS OFF", "INSERT INTO Dept VALUES (9, 'x') SELECT @@TRANCOUNT", "0"},
      {"SET IMPLICIT_TRANSACTIONS ON", "INSERT INTO Dept VALUES (9, 'x')", "",
       "SET IMPLICIT_TRANSACTIONS ON"},
      {"SET XACT_ABORT OFF", "SELECT @@TRANCOUNT", "0"},
      {"SET XACT_ABORT ON", "SELECT 1", "", "SET XACT_ABORT ON"},
      // A list of them takes one value.
      {"SET ANSI_NULLS, QUOTED_IDENTIFIER ON", "SELECT COUNT(*) FROM Staff WHERE Rank = NULL", "0"},
      {"SET ARITHABORT, quoted_identifier OFF", "SELECT 1", "", "SET QUOTED_IDENTIFIER OFF"},
      {"SET NOCOUNT, ANSI_NULLS OFF", "SELECT 1", "", "SET ANSI_NULLS OFF"},
      {"SET ANSI_NULLS, NOCOUNT ON", "SELECT 1", "", "SET NOCOUNT ON"},
      {"SET ANSI_NULLS, TEXTSIZE ON", "SELECT 1", "", "SET ANSI_NULLS, TEXTSIZE ON"},
      {"SET ANSI_NULLS", "SELECT 1", "", "SET ANSI_NULLS"},
      // No returned text is cut: the size the client sets is the only one taken.
      {"SET TEXTSIZE 2147483647", "SELECT T FROM Memo", Long},
      {"SET TEXTSIZE 4096", "SELECT T FROM Memo", "", "SET TEXTSIZE 4096"},
      {"SET TEXTSIZE 2147483646", "SELECT 1", "", "SET TEXTSIZE 2147483646"},
      {"SET TEXTSIZE 2147483648", "SELECT 1", "", "SET TEXTSIZE 2147483648"},
      {"SET TEXTSIZE 0", "SELECT 1", "", "SET TEXTSIZE 0"},
      {"SET TEXTSIZE -1", "SELECT 1", "", "SET TEXTSIZE -1"},
      // What reads the first day of the week is refused whatever it is.
      {"SET DATEFIRST 1", "SELECT DATEPART(weekday, Hired) FROM Staff", "#refused"},
      {"SET DATEFIRST 7", "SELECT DATEPART(day, Hired) FROM Staff WHERE Number = 1", "15"},
      {"SET DATEFIRST 8", "SELECT 1", "", "SET DATEFIRST 8"},
      {"SET DATEFIRST 0", "SELECT 1", "", "SET DATEFIRST 0"},
      {"SET DEADLOCK_PRIORITY LOW", Tran, "5"},
      {"SET DEADLOCK_PRIORITY NORMAL", Tran, "5"},
      {"SET DEADLOCK_PRIORITY HIGH", Tran, "5"},
      {"SET DEADLOCK_PRIORITY -10", Tran, "5"},
      {"SET DEADLOCK_PRIORITY 10", Tran, "5"},
      {"SET DEADLOCK_PRIORITY 11", Tran, "", "SET DEADLOCK_PRIORITY 11"},
      {"SET DEADLOCK_PRIORITY -11", Tran, "", "SET DEADLOCK_PRIORITY -11"},
      {"SET DEADLOCK_PRIORITY @p", Tran, "", "SET DEADLOCK_PRIORITY @P"},
      {"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", Tran, "5"},
      {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED", Tran, "5"},
      {"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ", Tran, "5"},
      {"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", Tran, "5"},
      {"SET TRANSACTION ISOLATION LEVEL SNAPSHOT", Tran, "", "SET TRANSACTION ISOLATION LEVEL SNAPSHOT"},
      // -1 waits without end, 0 not at all; the server documents no other negative number.
      {"SET LOCK_TIMEOUT 0", Tran, "5", nullptr, 0},
      {"SET LOCK_TIMEOUT 2147483647", Tran, "5", nullptr, 2147483647},
      {"SET LOCK_TIMEOUT -1", Tran, "5", nullptr, -1},
      {"SET LOCK_TIMEOUT -2", Tran, "", "SET LOCK_TIMEOUT -2", -1},
      {"SET LOCK_TIMEOUT -2147483648", Tran, "", "SET LOCK_TIMEOUT -2147483648", -1},
      {"SET LOCK_TIMEOUT 1.5", Tran, "", "SET LOCK_TIMEOUT 1.5", -1},
      {"SET LOCK_TIMEOUT 2147483648", Tran, "", "SET LOCK_TIMEOUT 2147483648", -1},
      // Options the layer does not know.
      {"SET DATEFORMAT dmy", Tran, "", "SET DATEFORMAT DMY"},
      {"SET LANGUAGE us_english", Tran, "", "SET LANGUAGE US_ENGLISH"},
      {"SET ANSI_DEFAULTS ON", Tran, "", "SET ANSI_DEFAULTS ON"},
      // A refusal names the option, not all that follows it.
      {"SET DATEFORMAT " + std::string(300, 'd'), Tran, "", Cut.c_str()},
      // What the system sends when it opens a product database.
      {"SET ANSI_NULLS ON SET ANSI_PADDING ON SET ANSI_WARNINGS ON SET ARITHABORT ON SET "
       "CONCAT_NULL_YIELDS_NULL ON SET QUOTED_IDENTIFIER ON SET NUMERIC_ROUNDABORT OFF",
       Tran, "5"}};
  // Every option the layer knows has a case for each value it takes and for the values just beyond them,
  // which it refuses: ON and OFF, the ends of its numbers and the number on each side, each of its words.
  for (const translate::SessionOption& O : translate::SessionOptions) {
    const std::string Name = "SET " + std::string(O.Name) + " ";
    const auto Covered = [&](const std::string& AValue, bool ATaken) {
      const auto It = std::find_if(Cases.begin(), Cases.end(),
                                   [&](const OptionCase& X) { return X.Set == Name + AValue; });
      EXPECT_TRUE(It != Cases.end()) << Name + AValue;
      if (It != Cases.end()) {
        EXPECT_EQ(It->Refused == nullptr, ATaken) << Name + AValue;
      }
    };
    if (O.Switch()) {
      Covered("ON", O.On);
      Covered("OFF", O.Off);
    }
    if (O.Min <= O.Max)
      for (const std::int64_t V : {O.Min, O.Max, O.Min - 1, O.Max + 1})
        Covered(std::to_string(V), V >= O.Min && V <= O.Max);
    for (const std::string_view W : O.Words)
      if (!W.empty()) Covered(std::string(W), true);
    // A value of none of these forms (a word of no other option, a variable) is refused.
    if (!O.Switch()) {
      EXPECT_TRUE(std::any_of(Cases.begin(), Cases.end(), [&](const OptionCase& X) {
        return X.Set.starts_with(Name) && X.Refused;
      })) << Name;
    }
  }
  for (const OptionCase& X : Cases) {
    const std::string Sql = X.Set + "\r\n" + X.Then;
    std::string Message;
    if (X.Refused) {
      EXPECT_EQ(ErrorOf(Sql, &Message), NativeNotSupported) << Sql;
      EXPECT_NE((Message + "\n").find(std::string("T-SQL construct not supported on SQLite: ") + X.Refused),
                std::string::npos)
          << Sql << ": " << Message;
    } else {
      EXPECT_EQ(Outcome(Sql), X.Want) << Sql;
    }
    if (X.Wait) {
      EXPECT_EQ(C.LockTimeout(), *X.Wait) << Sql;
    }
  }
}

// A column's DEFAULT, in parentheses or not, made by CREATE TABLE or by ALTER TABLE ADD: a row inserted
// without the column stores the server's value, read with SQLite's own API, and the two forms declare one
// default; what the layer cannot give is refused by name.
TEST_F(Semantics, EachColumnDefaultStoresTheServersValueOrIsRefusedByName) {
  struct DefaultCase {
    const char *Type, *Value;
    // What the row stores as SQLite reads it ("now": the local clock's datetime at the insert), or the error:
    // "#" and its number, then the text the message holds.
    std::string Want;
  };
  const std::string Refused =
      "#" + std::to_string(NativeNotSupported) + " T-SQL construct not supported on SQLite: ";
  const std::vector<DefaultCase> Cases = {
      {"datetime", "getdate()", "now"},
      {"datetime", "GETDATE ( )", "now"},
      {"datetime", "CURRENT_TIMESTAMP", "now"},
      // The database user of the connection, which owns the file: the one user of the database, dbo.
      {"varchar(20)", "CURRENT_USER", "dbo"},
      {"varchar(20)", "USER", "dbo"},
      {"varchar(20)", "SESSION_USER", "dbo"},
      {"int", "CURRENT_USER", Refused + "DEFAULT CURRENT_USER for a column of type int"},
      // The login's name, which no connection to a file has.
      {"varchar(20)", "SYSTEM_USER", Refused + "SYSTEM_USER"},
      // A backtick is no delimiter to the server.
      {"int", "`x`", "#102 Incorrect syntax near '`'."},
      {"varchar(20)", "NULL", "NULL"},
      {"varchar(20)", "'y'", "y"},
      {"int", "-1", "-1"}};
  // The datetime stored is the server's text of one (milliseconds as SQLite writes them) within a few seconds
  // of the insert, by SQLite's own clock.
  const std::string Now = "SELECT CASE WHEN A GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] "
                          "[0-9][0-9]:[0-9][0-9]:[0-9][0-9].[0-9][0-9][0-9]' AND abs(julianday(A) - "
                          "julianday('now', 'localtime')) * 86400 < 5 THEN 'now' ELSE A END FROM ";
  int N = 0;
  for (const DefaultCase& X : Cases)
    for (const bool Alter : {false, true}) {
      std::string Declared[2];
      for (const bool Parenthesised : {false, true}) {
        const std::string Table = "Dflt" + std::to_string(N++);
        const std::string Column = std::string("A ") + X.Type + " DEFAULT " + (Parenthesised ? "(" : "") +
                                   X.Value + (Parenthesised ? ")" : "");
        const std::string Made =
            Alter ? "CREATE TABLE " + Table + " (Id int)\r\nALTER TABLE " + Table + " ADD " + Column
                  : "CREATE TABLE " + Table + " (Id int, " + Column + ")";
        std::string Got;
        try {
          C.Execute(Made);
          C.Execute("INSERT INTO " + Table + " (Id) VALUES (1)");
          Got = Stored(X.Type == std::string("datetime") ? Now + Table : "SELECT A FROM " + Table);
          Declared[Parenthesised] =
              Stored("SELECT dflt_value FROM pragma_table_info('" + Table + "') WHERE name = 'A'");
        } catch (const EDatabaseError& E) {
          Got = "#" + std::to_string(E.NativeCode()) + " " + E.Message();
        }
        if (X.Want.starts_with("#"))
          EXPECT_TRUE(Got.starts_with(X.Want)) << Made << ": " << Got;
        else
          EXPECT_EQ(Got, X.Want) << Made;
      }
      EXPECT_EQ(Declared[0], Declared[1]) << X.Value << (Alter ? " (ALTER TABLE)" : "");
    }
}

// A column's DEFAULT that is a constant is converted to the column's type as the server converts it at each
// insert: for every type of the layer's table and a set of literals, the row that takes the default stores
// (read with SQLite's own API) what an INSERT of the same literal into such a column without a default
// stores, in CREATE TABLE (as written) and ALTER TABLE ADD (in parentheses of its own). Where that INSERT
// fails, the definition is refused by name: the server's error would come only at each insert.
TEST_F(Semantics, EachConstantDefaultStoresWhatAnInsertOfItStores) {
  const std::vector<std::string> Literals = {"0",
                                             "-1",
                                             "+2.5",
                                             "1.234",
                                             "99999",
                                             "1e3",
                                             "0x41",
                                             "'20240101'",
                                             "'abc'",
                                             "N'abcde'",
                                             "' 7 '",
                                             "''",
                                             "'2024-03-15 10:20:30.123'"};
  int N = 0;
  for (const TsqlTypeInfo& T : TsqlTypes()) {
    const std::string Declared = std::string(T.Name) + (T.Sizing == TsqlSizing::Length           ? "(4)"
                                                        : T.Sizing == TsqlSizing::PrecisionScale ? "(5, 2)"
                                                        : T.Sizing == TsqlSizing::Fraction       ? "(3)"
                                                                                                 : "");
    const std::string Oracle = "Oracle" + std::to_string(N);
    try {
      C.Execute("CREATE TABLE " + Oracle + " (Id int, A " + Declared + ")");
    } catch (const EDatabaseError&) {
      continue; // a type no column takes here
    }
    for (std::size_t L = 0; L < Literals.size(); ++L) {
      const std::string& Literal = Literals[L];
      const std::string Where = Declared + " DEFAULT " + Literal;
      std::string Want;
      bool Refusal = false;
      try {
        C.Execute("INSERT INTO " + Oracle + " (Id, A) VALUES (" + std::to_string(L) + ", " + Literal + ")");
        Want = Stored("SELECT quote(A) FROM " + Oracle + " WHERE Id = " + std::to_string(L));
      } catch (const EDatabaseError& E) {
        Refusal = E.NativeCode() == NativeNotSupported;
        Want = "#" + std::to_string(E.NativeCode());
      }
      for (const bool Alter : {false, true}) {
        const std::string Table = "Lit" + std::to_string(N++);
        const std::string Column = "A " + Declared + " DEFAULT " + (Alter ? "((" + Literal + "))" : Literal);
        std::string Got;
        try {
          if (Alter) {
            C.Execute("CREATE TABLE " + Table + " (Id int)");
            C.Execute("ALTER TABLE " + Table + " ADD " + Column);
          } else {
            C.Execute("CREATE TABLE " + Table + " (Id int, " + Column + ")");
          }
          C.Execute("INSERT INTO " + Table + " (Id) VALUES (1)");
          Got = Stored("SELECT quote(A) FROM " + Table);
        } catch (const EDatabaseError& E) {
          // The server's error at the insert, or the definition refused by name: the DEFAULT, the column's
          // type and the server's error at each insert, or the store the layer refuses anyway.
          const bool Named = E.NativeCode() == NativeNotSupported &&
                             (Refusal || E.Message().find("DEFAULT " + Literal + " for a column of type " +
                                                          Declared + " (the server's error " +
                                                          Want.substr(1) + ")") != std::string::npos);
          Got = Named                                  ? Want
                : E.NativeCode() != NativeNotSupported ? "#" + std::to_string(E.NativeCode())
                                                       : "#refused: " + E.Message();
        }
        EXPECT_EQ(Got, Want) << Where << (Alter ? " (ALTER TABLE)" : "");
      }
    }
    ++N;
  }
}

// The values the server converts a constant DEFAULT to, as the table's declaration keeps them (SQLite's
// dflt_value), and the definitions whose DEFAULT the server fails at each insert, refused with its error
// named.
TEST_F(Semantics, AConstantDefaultIsDeclaredAsTheServersValueOrRefusedWithItsError) {
  const std::vector<std::pair<std::string, std::string>> Declared = {
      {"datetime DEFAULT '20240101'", "'2024-01-01 00:00:00.000'"},
      {"datetime DEFAULT ('20240101')", "'2024-01-01 00:00:00.000'"},
      {"datetime DEFAULT 0", "'1900-01-01 00:00:00.000'"},
      {"decimal(5,2) DEFAULT 1.234", "1.23"},
      {"decimal(5,2) DEFAULT ((-1.235))", "-1.24"},
      {"int DEFAULT 2.7", "2"},
      {"char(3) DEFAULT N'a'", "'a  '"},
      {"varchar(4) DEFAULT 'it''s'", "'it''s'"},
      {"int DEFAULT NULL", "NULL"}};
  int N = 0;
  for (const auto& [Column, Want] : Declared) {
    const std::string Table = "Declared" + std::to_string(N++);
    C.Execute("CREATE TABLE " + Table + " (A " + Column + ")");
    EXPECT_EQ(Stored("SELECT dflt_value FROM pragma_table_info('" + Table + "')"), Want) << Column;
  }
  const std::vector<std::pair<std::string, int>> Refused = {{"int DEFAULT 'abc'", 245},
                                                            {"tinyint DEFAULT 999", 220},
                                                            {"decimal(3,1) DEFAULT 123.4", 8115},
                                                            {"varchar(3) DEFAULT 'abcd'", 8152},
                                                            {"datetime DEFAULT 'x'", 241}};
  for (const auto& [Column, Error] : Refused) {
    const std::size_t Default = Column.find(" DEFAULT ");
    const std::string Want = "T-SQL construct not supported on SQLite: " + Column.substr(Default + 1) +
                             " for a column of type " + Column.substr(0, Default) + " (the server's error " +
                             std::to_string(Error) + ")";
    for (const std::string& Sql : {"CREATE TABLE Refused (A " + Column + ")",
                                   "CREATE TABLE Refused (Id int)\r\nALTER TABLE Refused ADD A " + Column}) {
      std::string Message;
      EXPECT_EQ(ErrorOf(Sql, &Message), NativeNotSupported) << Sql;
      EXPECT_EQ(Message, Want) << Sql;
      EXPECT_EQ(Stored("SELECT count(*) FROM sqlite_schema WHERE name = 'Refused'"), "0") << Sql;
    }
  }
}

// The functions called without parentheses that give the database user's name give the connection's, a text,
// wherever they stand; the login's name is refused by name.
TEST_F(Semantics, TheUserFunctionsGiveTheConnectionsUser) {
  const std::vector<Case> Cases = {{"SELECT CURRENT_USER, USER, session_user", "dbo|dbo|dbo"},
                                   {"SELECT LEN(USER), CURRENT_USER + 'x'", "3|dbox"},
                                   {"SELECT COUNT(*) FROM Dept WHERE Name < CURRENT_USER", "1"},
                                   // It is no number.
                                   {"SELECT Number FROM Staff WHERE Rank = USER", "#245"},
                                   {"SELECT COALESCE(CURRENT_USER, 1)", "#245"},
                                   {"UPDATE Staff SET Rank = SESSION_USER", "#245"},
                                   {"SELECT SYSTEM_USER", "#refused"}};
  for (const Case& X : Cases) EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
  C.Execute("INSERT INTO Dept VALUES (9, CURRENT_USER)");
  EXPECT_EQ(Stored("SELECT Name FROM Dept WHERE DeptNumber = 9"), "dbo");
}

// A backtick is no delimiter to the server: a statement that holds one outside a text, a name in brackets or
// quotes, or a comment is its syntax error, wherever it stands, and nothing of the batch runs.
TEST_F(Semantics, ABacktickIsTheServersSyntaxErrorWhereverItStands) {
  for (const char* Sql :
       {"SELECT `Name` FROM Staff WHERE Number = 1", "SELECT Name FROM Staff ORDER BY `Name`",
        "UPDATE Staff SET `Rank` = 1 WHERE Number = 1", "UPDATE Staff SET Rank = 1 WHERE `Number` = 1",
        "INSERT INTO Dept (`DeptNumber`, Name) VALUES (8, 'x')",
        "IF EXISTS (SELECT `Name` FROM Staff) UPDATE Staff SET Rank = 1", "CREATE TABLE Ticked (`A` int)",
        "DECLARE @v varchar(10) = `x` SELECT @v"}) {
    std::string Message;
    EXPECT_EQ(ErrorOf(std::string("UPDATE Staff SET Rank = 9 WHERE Number = 1\r\n") + Sql, &Message), 102)
        << Sql;
    EXPECT_EQ(Message, "Incorrect syntax near '`'.") << Sql;
  }
  EXPECT_EQ(Stored("SELECT Rank FROM Staff WHERE Number = 1"), "5");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'Ticked'"), "0");
  EXPECT_EQ(Rows("SELECT '`' /* ` */ AS [a`b] -- `"), "`");
}

TEST_F(Semantics, ASubqueryComparedOrAssignedGivesItsOneValue) {
  Check({{"SELECT Number FROM Staff WHERE Number = (SELECT DeptNumber FROM Dept WHERE Name = 'sales')", "1"},
         {"SELECT Number FROM Staff WHERE Number = (SELECT TOP 1 DeptNumber FROM Dept ORDER BY DeptNumber "
          "DESC)",
          "2"},
         {"DECLARE @v varchar(10) SET @v = (SELECT Name FROM Dept WHERE DeptNumber = 9) SELECT ISNULL(@v, "
          "'none')",
          "none"},
         {"DECLARE @v varchar(10) SET @v = (SELECT Name FROM Dept WHERE DeptNumber = 1) SELECT @v", "Sales"},
         // The column's collation holds through the subquery.
         {"SELECT CASE WHEN 'SALES ' = (SELECT Name FROM Dept WHERE DeptNumber = 1) THEN 1 ELSE 0 END", "1"},
         // Correlated: one value for each row.
         {"SELECT Number FROM Staff S WHERE 2 = (SELECT DeptNumber FROM Dept D WHERE D.Name = S.Code) ORDER "
          "BY 1",
          "1;3"},
         {"SELECT Number FROM Staff WHERE Number IN (SELECT DeptNumber FROM Dept) ORDER BY 1", "1;2"}});
}

// Long chains and nestings of operators and of COALESCE run at any length SQLite's own SQL would, with the
// server's types step by step: texts join, numbers add, a NULL gives NULL, an int result beyond its range is
// its error. A chain of arithmetic runs to 2,000 operands (twice what SQLite's own parser takes) and is
// refused by name beyond, where SQLite's parser would fail on the calls it is written as.
TEST_F(Semantics, LongChainsAndNestingsOfOperatorsRun) {
  const auto Chain = [](int ATerms, const std::string& AFirst, const std::string& AOp,
                        const std::string& ATerm) {
    std::string Sql = AFirst;
    for (int I = 1; I < ATerms; ++I) Sql += " " + AOp + " " + ATerm;
    return Sql;
  };
  const auto Nested = [](int ALevels, const std::string& AOpen, const std::string& AInner) {
    std::string Sql;
    for (int I = 0; I < ALevels; ++I) Sql += AOpen;
    return Sql + AInner + std::string(static_cast<std::size_t>(ALevels), ')');
  };
  const std::string Ranks = " FROM Staff WHERE Number = ";
  const std::string Texts = Chain(40, "Code", "+", "'x'");
  const std::pair<std::string, std::string> Cases[] = {
      {"SELECT " + Chain(30, "Rank", "+", "Rank") + Ranks + "1", "150"},
      {"SELECT " + Chain(1000, "Rank", "+", "Rank") + Ranks + "1", "5000"},
      {"SELECT " + Chain(2000, "Rank", "+", "Rank") + Ranks + "1", "10000"},
      {"SELECT " + Chain(2000, "Rank", "*", "1") + ", " + Chain(2000, "Code", "+", "'x'") + Ranks + "1",
       "5|A1" + std::string(1999, 'x')},
      {"SELECT " + Chain(2001, "Rank", "+", "Rank") + Ranks + "1", "#refused"},
      {"SELECT " + Chain(3000, "Rank", "-", "1") + Ranks + "1", "#refused"},
      {"SELECT COALESCE(" + Chain(126, "NULL", ",", "NULL") + ", Rank)" + Ranks + "1", "5"},
      {"SELECT " + Chain(300, "Rank", "-", "1") + Ranks + "1", "-294"},
      {"SELECT " + Chain(200, "1", "+", "Rank * 2 - 1") + Ranks + "1", "1792"},
      {"SELECT " + Chain(30, "Rank", "+", "Rank") + Ranks + "2", "NULL"},
      {"SELECT " + Chain(40, "Number", "+", "1") + ", " + Chain(40, "1", "+", "Rank") + Ranks + "2",
       "41|NULL"},
      {"SELECT " + Texts + Ranks + "1", "A1" + std::string(39, 'x')},
      {"SELECT " + Texts + Ranks + "4", "NULL"},
      {"SELECT " + Nested(40, "1 + (", "Rank") + Ranks + "1", "45"},
      {"SELECT " + Nested(30, "(1 * (", "Rank") + std::string(30, ')') + Ranks + "1", "5"},
      {"SELECT " + Nested(40, "COALESCE(Rank, ", "7") + Ranks + "2", "7"},
      {"SELECT " + Nested(200, "COALESCE(Code, ", "Name") + " FROM Staff ORDER BY Number", "A1;B2;a1;Zoe;Ø"},
      {"SELECT " + Chain(40, "Rank", "+", "2147483647") + Ranks + "1", "#8115"},
      {"SELECT " + Chain(40, "Code", "+", "1") + Ranks + "1", "#245"}};
  for (const auto& [Sql, Want] : Cases) EXPECT_EQ(Outcome(Sql), Want) << Sql.substr(0, 80);
}

// Scalar subqueries nest 32 levels deep, as on the server, in every place a value stands, each level giving
// one row at most; the 33rd level is the server's error 191. A subquery that reads a column of a query around
// it runs where it stands.
TEST_F(Semantics, ScalarSubqueriesNestThirtyTwoLevels) {
  const auto Nested = [](int ALevels, const std::string& AOpen, const std::string& AInner) {
    std::string Sql;
    for (int I = 0; I < ALevels; ++I) Sql += AOpen;
    return Sql + AInner + std::string(static_cast<std::size_t>(ALevels), ')');
  };
  std::vector<std::pair<std::string, std::string>> Cases;
  for (const int Levels : {1, 3, 4, 5, 6, 13, 19, 31, 32}) {
    const std::string L = std::to_string(Levels);
    Cases.push_back({"SELECT " + Nested(Levels, "(SELECT ", "3") + " AS v", "3"});
    Cases.push_back({"SELECT " + Nested(Levels, "(SELECT 1 + ", "3") + " AS v", std::to_string(3 + Levels)});
    Cases.push_back({"SELECT Name FROM Staff WHERE Number = " + Nested(Levels, "(SELECT ", "2"), "Bo  "});
    Cases.push_back({"SELECT Number FROM Staff WHERE Rank = " +
                         Nested(Levels, "(SELECT MAX(Rank) FROM Staff WHERE Rank <= ", "7") + " ORDER BY 1",
                     "3"});
    Cases.push_back({"UPDATE Dept SET Name = " + Nested(Levels, "(SELECT ", "'L" + L + "'") +
                         " WHERE DeptNumber = 1 SELECT Name FROM Dept WHERE DeptNumber = 1",
                     "L" + L});
    Cases.push_back({"DECLARE @v int SET @v = " + Nested(Levels, "(SELECT ", "2 + 2") + " SELECT @v", "4"});
    // The innermost levels read the outer query's row or table: they stay where they stand, which SQLite's
    // parser reads a few levels deep, and deeper is refused by name.
    if (Levels > 3 && Levels < 31) continue;
    const char* Outer = Levels <= 3 ? "7" : "#refused";
    Cases.push_back(
        {"SELECT " + Nested(Levels, "(SELECT ", "s.Rank") + " FROM Staff s WHERE Number = 3", Outer});
    Cases.push_back(
        {"WITH S AS (SELECT 7 AS N) SELECT " + Nested(Levels, "(SELECT 0 + ", "N") + " FROM S", Outer});
  }
  // A level of more than one row is the server's error 512, however deep.
  Cases.push_back({"SELECT " + Nested(20, "(SELECT ", "(SELECT Number FROM Staff)") + " AS v", "#512"});
  Cases.push_back(
      {"SELECT " + Nested(20, "(SELECT ", "(SELECT Number FROM Staff WHERE Number = 5)") + " AS v", "5"});
  Cases.push_back({"SELECT " + Nested(33, "(SELECT ", "3") + " AS v", "#191"});
  Cases.push_back({"SELECT Name FROM Staff WHERE Number = " + Nested(33, "(SELECT ", "2"), "#191"});
  Cases.push_back({"SELECT " + Nested(100000, "(SELECT ", "3") + " AS v", "#191"});
  for (const auto& [Sql, Want] : Cases) EXPECT_EQ(Outcome(Sql), Want) << Sql.substr(0, 120);
}

// Uncorrelated subqueries of any depth up to 32 levels run in every statement kind, written before the query
// that holds them as SQLite's parser needs; a refusal of deeper nesting says why. The names the layer gives
// them meet none of the user's.
TEST_F(Semantics, DeepSubqueriesRunInEveryStatementKind) {
  const auto Nested = [](int ALevels, const std::string& AInner) {
    std::string Sql;
    for (int I = 0; I < ALevels; ++I) Sql += "(SELECT ";
    return Sql + AInner + std::string(static_cast<std::size_t>(ALevels), ')');
  };
  std::vector<std::pair<std::string, std::string>> Cases;
  for (const int Levels : {1, 2, 3, 4, 5, 8, 13, 20, 31, 32}) {
    const std::string L = std::to_string(Levels);
    Cases.push_back({"DECLARE @v int = " + Nested(Levels, "2 + " + L) + ", @w int = " + Nested(Levels, "5") +
                         " SELECT @v + @w",
                     std::to_string(Levels + 7)});
    Cases.push_back({"IF " + Nested(Levels, "1") + " = 1 AND " + Nested(Levels, "'a'") +
                         " = 'A' SELECT 'yes' ELSE SELECT 'no'",
                     "yes"});
    Cases.push_back({"SELECT Number, " + Nested(Levels, "Rank + " + L + " FROM Staff WHERE Number = 3") +
                         " AS V INTO #Deep FROM Staff WHERE Number = " + Nested(Levels, "2") +
                         " SELECT Number, V FROM #Deep DROP TABLE #Deep",
                     "2|" + std::to_string(Levels + 7)});
    Cases.push_back({"UPDATE d SET Name = " + Nested(Levels, "'D" + L + "'") +
                         " FROM Dept d JOIN Staff s ON s.Number = d.DeptNumber WHERE s.Number = " +
                         Nested(Levels, "1") + " SELECT Name FROM Dept WHERE DeptNumber = 1",
                     "D" + L});
    Cases.push_back(
        {"INSERT INTO Dept VALUES (90, 'x') DELETE d FROM Dept d JOIN Staff s ON s.Number < d.DeptNumber "
         "WHERE d.DeptNumber = " +
             Nested(Levels, "90") + " SELECT COUNT(*) FROM Dept",
         "2"});
    Cases.push_back({"INSERT INTO Dept VALUES (91, 'y') DELETE Dept WHERE DeptNumber = " +
                         Nested(Levels, "91") + " SELECT COUNT(*) FROM Dept",
                     "2"});
  }
  // Statements that differ in their literals only, one translation for them all: each stores its own values.
  std::string Script;
  for (const std::string Id : {"1", "2", "1"})
    Script += "UPDATE Dept SET Name = " + Nested(16, "'N" + Id + "' + " + Nested(16, "'-" + Id + "'")) +
              " WHERE DeptNumber = " + Nested(20, Id) + "\r\n";
  Cases.push_back({Script + "SELECT Name FROM Dept ORDER BY DeptNumber", "N1-1;N2-2"});
  // The outermost subquery's query takes the WITH before its TOP, ORDER BY and UNION, also inside the
  // statement's own WITH.
  Cases.push_back({"SELECT (SELECT TOP 1 N FROM (SELECT " + Nested(8, "4") +
                       " AS N UNION SELECT 5) u ORDER BY N DESC) AS v",
                   "5"});
  Cases.push_back({"SELECT (SELECT MAX(v) FROM (SELECT " + Nested(8, "3") + " AS v UNION ALL SELECT " +
                       Nested(8, "2") + ") x) AS v",
                   "3"});
  Cases.push_back(
      {"WITH W AS (SELECT " + Nested(10, "7") + " AS v) SELECT v + " + Nested(10, "1") + " FROM W", "8"});
  // A user's table of the name the layer once gave its hoisted subqueries is read as itself.
  C.ExecuteNative("CREATE TABLE tsql_h1 (v int)");
  C.ExecuteNative("CREATE TABLE [tsql_h2] (v int)");
  C.ExecuteNative("INSERT INTO tsql_h1 VALUES (41)");
  C.ExecuteNative("INSERT INTO tsql_h2 VALUES (42)");
  Cases.push_back({"SELECT " + Nested(6, "(SELECT MAX(v) FROM tsql_h1)") + " AS v", "41"});
  Cases.push_back({"SELECT " + Nested(6, "(SELECT MAX(v) FROM [TSQL_H2])") + " + " +
                       Nested(6, "(SELECT MAX(v) FROM tsql_h1)") + " AS v",
                   "83"});
  for (const auto& [Sql, Want] : Cases) EXPECT_EQ(Outcome(Sql), Want) << Sql.substr(0, 160);
  // What stays in place is what reads the query around it: the refusal says so.
  std::string Message;
  EXPECT_EQ(ErrorOf("DECLARE @v int = " + Nested(20, "1") + " SELECT " + Nested(20, "s.Rank + @v") +
                        " FROM Staff s WHERE Number = 3",
                    &Message),
            NativeNotSupported);
  EXPECT_NE(Message.find("read columns or tables of the queries around them"), std::string::npos) << Message;
}

// The statements of a script that repeat one but in their whole numbers take its translation with their own
// values, and one whose number its column does not hold is the server's error, as the first would be.
TEST_F(Semantics, RepeatedStatementsReadTheirOwnWholeNumbers) {
  std::string Script;
  const char* Values[] = {"5", "32767", "7", "0012", "-3", "1", "8"};
  for (int K = 0; K < 7; ++K)
    Script += "INSERT INTO Kinds (Id, Small) VALUES (" + std::to_string(K + 1) + ", " + Values[K] + ")\r\n";
  EXPECT_EQ(Rows(Script + "SELECT Small FROM Kinds ORDER BY Id"), "5;32767;7;12;-3;1;8");
  C.ExecuteNative("DELETE FROM Kinds");
  for (const char* Big : {"32768", "900000000000000000", "9000000000000000000"})
    EXPECT_EQ(Outcome(Script + "INSERT INTO Kinds (Id, Small) VALUES (9, " + Big + ")"), "#220") << Big;
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Kinds"), "0");
}

// A DECLARE's literal that its variable's type holds as it stands is assigned without running a statement of
// SQLite's (as many run as for a DECLARE without values); another value still converts as the server does.
TEST_F(Semantics, DeclaredLiteralsAreAssignedDirectly) {
  int Ran = 0;
  sqlite3_trace_v2(
      C.Handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* ACount, void*, void*) {
        ++*static_cast<int*>(ACount);
        return 0;
      },
      &Ran);
  const auto Statements = [&](const std::string& ASql, const std::string& AWant) {
    Ran = 0;
    EXPECT_EQ(Outcome(ASql), AWant) << ASql;
    return Ran;
  };
  const int Bare = Statements("DECLARE @a int, @b varchar(5), @c nvarchar(3), @d bigint, @e tinyint, @f "
                              "varchar(max) SELECT @a, @b, @c, @d, @e, @f",
                              "NULL|NULL|NULL|NULL|NULL|NULL");
  EXPECT_EQ(
      Statements("DECLARE @a int = 2147483647, @b varchar(5) = 'ab  ', @c nvarchar(3) = N'\xC3\xBCxy', "
                 "@d bigint = 9000000000, @e tinyint = 255, @f varchar(max) = 'long' SELECT @a, @b + '|', "
                 "@c, @d, @e, @f",
                 "2147483647|ab  ||\xC3\xBCxy|9000000000|255|long"),
      Bare);
  // Converted as before: cut, rounded toward zero, out of range.
  for (const auto& [Sql, Want] : std::vector<std::pair<std::string, std::string>>{
           {"DECLARE @b varchar(5) = 'abcdefg' SELECT @b", "abcde"},
           {"DECLARE @a int = 2.7 SELECT @a", "2"},
           {"DECLARE @e tinyint = 256 SELECT @e", "#220"},
           {"DECLARE @a int = 2147483648 SELECT @a", "#8115"},
           {"DECLARE @b varchar(5) = 12 SELECT @b + 'x'", "12x"},
           {"DECLARE @a int = '12' SELECT @a + 1", "13"}})
    EXPECT_EQ(Outcome(Sql), Want) << Sql;
  sqlite3_trace_v2(C.Handle(), 0, nullptr, nullptr);
}

// What a batch leaves in the session: @@ROWCOUNT by the kind of the statement last run, variables declared
// for the whole batch, and the identity that TRUNCATE TABLE starts again.
TEST_F(Semantics, SessionStateFollowsTheServersRules) {
  Check({{"UPDATE Staff SET Rank = 1 WHERE Number < 4 SELECT @@ROWCOUNT", "3"},
         {"UPDATE Staff SET Rank = 1 WHERE Number < 4 SET NOCOUNT OFF SELECT @@ROWCOUNT", "0"},
         {"UPDATE Staff SET Rank = 1 WHERE Number < 4 SET LOCK_TIMEOUT 100 SELECT @@ROWCOUNT", "0"},
         {"BEGIN TRAN UPDATE Staff SET Rank = 1 WHERE Number < 4 COMMIT SELECT @@ROWCOUNT", "0"},
         {"UPDATE Staff SET Rank = 1 WHERE Number < 4 BEGIN TRAN SELECT @@ROWCOUNT COMMIT", "0"},
         {"DECLARE @v int UPDATE Staff SET Rank = 1 WHERE Number < 4 SET @v = 5 SELECT @@ROWCOUNT", "1"},
         // The statement a WITH leads to counts as itself, also after a WITH that began the same way.
         {"WITH S AS (SELECT 5 AS N) SELECT N FROM S", "5"},
         {"WITH S AS (SELECT Number FROM Staff WHERE Number < 4) UPDATE Staff SET Rank = 2 WHERE Number IN "
          "(SELECT Number FROM S) SELECT @@ROWCOUNT",
          "3"},
         {"WITH S (N) AS (SELECT 2) DELETE FROM Dept WHERE DeptNumber IN (SELECT N FROM S) SELECT @@ROWCOUNT",
          "1"},
         // Declared in a branch that did not run: declared, NULL.
         {"IF 1 = 0 BEGIN DECLARE @x int SET @x = 1 END SELECT ISNULL(@x, 7)", "7"},
         {"IF 1 = 1 SELECT 1 ELSE DECLARE @y varchar(5) = 'a' SET @y = 'b' SELECT @y", "1"}});
  C.ExecuteNative("CREATE TABLE Seq (Id INTEGER PRIMARY KEY AUTOINCREMENT, N int)");
  C.Execute("INSERT INTO Seq (N) VALUES (1) INSERT INTO Seq (N) VALUES (2) TRUNCATE TABLE Seq");
  C.Execute("INSERT INTO Seq (N) VALUES (3)");
  C.Execute("TRUNCATE TABLE dbo.[Seq] INSERT INTO Seq (N) VALUES (4)");
  EXPECT_EQ(Rows("SELECT Id, N FROM Seq"), "1|4");
}

// The server compiles a statement that names a table made earlier in its batch when it reaches it: what it
// stores converts by the new columns, as it would in a batch of its own.
TEST_F(Semantics, StatementsAfterASchemaChangeInTheirBatchConvertByItsColumns) {
  const char* Insert = "INSERT INTO Made VALUES (2.7, 45349, 'true', 'x')";
  const char* Read = "SELECT N, CONVERT(VARCHAR(8), D, 112), F, V FROM Made";
  for (const std::string Made : {"CREATE TABLE Made (N int, D datetime, F bit, V varchar(5))",
                                 "IF 1 = 1 CREATE TABLE Made (N int, D datetime, F bit, V varchar(5))",
                                 "CREATE TABLE Made (N int, D int, F int, V int) DROP TABLE Made CREATE "
                                 "TABLE Made (N int, D datetime, "
                                 "F bit, V varchar(5))"}) {
    C.Execute(Made + "\r\n" + Insert + "\r\nINSERT INTO Made (N, D) VALUES (-1.5, 1)");
    EXPECT_EQ(Rows(Read), "2|20240229|True|x;-1|19000102|NULL|NULL") << Made;
    C.Execute("DROP TABLE Made");
  }
}

// The server's errors for names, syntax and savepoints, where SQLite would give its own error 1.
TEST_F(Semantics, SqlitesErrorsCarryTheServersNumbers) {
  const std::vector<std::tuple<const char*, int, const char*>> Cases = {
      {"SELECT Nope FROM Staff", 207, "Invalid column name 'Nope'."},
      {"UPDATE Staff SET Nope = 1", 207, "Invalid column name 'Nope'."},
      {"SELECT * FROM Nowhere", 208, "Invalid object name 'Nowhere'."},
      {"INSERT INTO Nowhere VALUES (1)", 208, "Invalid object name 'Nowhere'."},
      {"SELECT Name FROM Staff S JOIN Dept D ON S.Number = D.DeptNumber", 209,
       "Ambiguous column name 'Name'."},
      {"SELECT Number FROM Staff Staff Staff", 102, "Incorrect syntax near 'Staff'."},
      // A delimited name names a column, never a text; SQLite's own words are names here, not its clauses.
      {"SELECT [Nope] FROM Staff", 207, "Invalid column name 'Nope'."},
      {"SELECT Number FROM Staff ORDER BY \"Nope\"", 207, "Invalid column name 'Nope'."},
      {"SELECT Number FROM Staff ORDER BY Number LIMIT 1", 102, "Incorrect syntax near 'LIMIT'."},
      {"BEGIN TRAN SAVE TRAN A ROLLBACK TRAN B", 6401,
       "Cannot roll back B. No transaction or savepoint of that name was found."},
      {"THROW 50001, 'Not allowed here', 1", 50001, "Not allowed here"},
      {"DECLARE @n int SET @n = 60000 THROW @n, N'100%% sure', 255", 60000, "100% sure"},
      // A select-list alias names no column of WHERE, HAVING or an ORDER BY expression; SQLite takes it.
      {"SELECT Number AS K FROM Staff WHERE K = 1", 207, "Invalid column name 'K'."},
      {"SELECT Rank, COUNT(*) AS N FROM Staff GROUP BY Rank HAVING n > 1", 207, "Invalid column name 'n'."},
      {"SELECT Number AS K FROM Staff ORDER BY K + 1", 207, "Invalid column name 'K'."},
      {"SELECT TOP 2 S.Number AS K FROM Staff S JOIN Dept D ON D.DeptNumber = S.Rank WHERE K > 0", 207,
       "Invalid column name 'K'."}};
  for (const auto& [Sql, Number, Text] : Cases) {
    std::string Message;
    EXPECT_EQ(ErrorOf(std::string("INSERT INTO Dept VALUES (7, 'x')\r\n") + Sql, &Message), Number) << Sql;
    EXPECT_EQ(Message, Text) << Sql;
  }
  // What the server refuses to give of a select list, where SQLite picks rows of its own.
  const std::vector<std::pair<const char*, int>> Lists = {
      {"SELECT DISTINCT Name FROM Staff ORDER BY Rank", 145},
      {"SELECT DISTINCT UPPER(Name) FROM Staff ORDER BY Name", 145},
      {"SELECT DISTINCT Name, Rank FROM Staff ORDER BY Name, Staff.Rank DESC, 1", 0},
      {"SELECT DISTINCT Name AS N, UPPER(Code) C FROM Staff S ORDER BY N, upper(Code), S.Name", 0},
      {"SELECT DISTINCT Staff.Rank FROM Staff ORDER BY dbo.Staff.Rank", 0},
      {"SELECT Name, COUNT(*) FROM Staff", 8120},
      {"SELECT Code, COUNT(*) FROM Staff GROUP BY Rank", 8120},
      {"SELECT S.Code, MAX(Rank) FROM Staff AS S GROUP BY Rank", 8120},
      // An expression's last name is no alias.
      {"SELECT Code + Name, COUNT(*) FROM Staff GROUP BY Code", 8120},
      {"SELECT Rank + Number FROM Staff GROUP BY Rank", 8120},
      {"SELECT Name, (SELECT MAX(Rank) FROM Staff) FROM Staff", 0},
      {"SELECT Code, COUNT(*), MAX(Name), DATEADD(day, 1, MIN(Hired)) FROM Staff GROUP BY Code", 0},
      {"SELECT UPPER(Code), ISNULL(SUM(Rank), 0) FROM Staff GROUP BY UPPER(Code)", 0},
      {"SELECT S.Code + 'x', CAST(COUNT(*) AS int) FROM Staff S GROUP BY Code", 0},
      {"SELECT Rank, COUNT(*) FROM Staff GROUP BY Rank HAVING COUNT(*) > 0", 0},
      // The same of joined tables, and of HAVING and ORDER BY.
      {"SELECT D.Name, COUNT(*) FROM Staff S JOIN Dept D ON D.DeptNumber = S.Rank GROUP BY S.Code", 8120},
      {"SELECT S.Code, MAX(D.Name) FROM Staff S, Dept D GROUP BY S.Code", 0},
      {"SELECT DeptNumber, COUNT(*) FROM Staff S JOIN Dept D ON D.DeptNumber = S.Rank GROUP BY D.DeptNumber",
       0},
      {"SELECT Rank, COUNT(*) FROM Staff GROUP BY Rank HAVING Code > 'A'", 8121},
      {"SELECT Rank, COUNT(*) FROM Staff GROUP BY Rank ORDER BY Name", 8127},
      {"SELECT Rank AS R, COUNT(*) AS N FROM Staff GROUP BY Rank ORDER BY N, R, MAX(Name)", 0},
      // An alias that is also a column's name is the column; a bare alias orders.
      {"SELECT Rank AS Number, Number AS K FROM Staff WHERE Number = 1 ORDER BY K DESC", 0},
      {"SELECT Rank AS R FROM Staff S JOIN Dept D ON D.DeptNumber = S.Rank WHERE D.Name > '' ORDER BY R", 0},
      // GROUP BY is read before the select list: an alias there is no column.
      {"SELECT Rank AS R, COUNT(*) FROM Staff GROUP BY R", 207},
      {"SELECT UPPER(Code) AS U, COUNT(*) FROM Staff GROUP BY U", 207},
      {"SELECT Rank AS R, COUNT(*) FROM Staff GROUP BY R + 1", 207},
      {"SELECT Rank AS Number, COUNT(*) FROM Staff GROUP BY Number", 8120}};
  for (const auto& [Sql, Number] : Lists) EXPECT_EQ(ErrorOf(Sql), Number) << Sql;
  std::string Message;
  ErrorOf("SELECT S.Code, MAX(Rank) FROM Staff AS S GROUP BY Rank", &Message);
  EXPECT_EQ(Message, "Column 'S.Code' is invalid in the select list because it is not contained in either an "
                     "aggregate function or the GROUP BY clause.");
  // A column that only an expression of the GROUP BY holds may be one the server accepts.
  EXPECT_EQ(ErrorOf("SELECT Code + Name FROM Staff GROUP BY UPPER(Code), Name"), NativeNotSupported);
  // A qualifier that names no table of the query is another error on the server.
  EXPECT_EQ(ErrorOf("SELECT X.Name FROM Staff"), NativeNotSupported);
  // Numbers and states outside the server's ranges, and a THROW in a branch not taken.
  EXPECT_EQ(ErrorOf("THROW 49999, 'x', 1"), NativeNotSupported);
  EXPECT_EQ(ErrorOf("THROW 50000, 'x', 256"), NativeNotSupported);
  EXPECT_EQ(ErrorOf("IF 1 = 0 THROW 50000, 'x', 1"), 0);
  EXPECT_EQ(ErrorOf("THROW 50000, 'x'"), NativeNotSupported);
  // The server rolls back to a transaction's name as to a savepoint's; the layer keeps no such name.
  EXPECT_EQ(ErrorOf("BEGIN TRAN T1 ROLLBACK TRAN T1"), NativeNotSupported);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Dept"), "2");
}

// A long script's statements take over translations of shapes the connection met in earlier scripts; what
// those read of a column's type is forgotten when the schema changes.
TEST_F(Semantics, LongScriptsOfKnownShapesFollowTheSchema) {
  std::string Script;
  for (int I = 1; I <= 200; ++I)
    Script += "INSERT INTO Shapes (Id, D) VALUES (" + std::to_string(I) + ", '20240601')\r\n";
  C.Execute("CREATE TABLE Shapes (Id int, D varchar(30))");
  C.Execute(Script);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '20240601'"), "200");
  C.Execute("DROP TABLE Shapes");
  C.Execute("CREATE TABLE Shapes (Id int, D datetime)");
  C.Execute(Script);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '2024-06-01'"), "200");
  // Opened on another database, whose table another connection made, the connection reads its columns anew.
  C.Execute("DROP TABLE Shapes");
  C.Execute("CREATE TABLE Shapes (Id int, D varchar(30))");
  C.Execute(Script);
  const std::string Other = (Dir / "Other.db").string();
  CreateProductDatabase(Other, {{"Shapes", {{"Id", FT::ftInteger}, {"D", FT::ftDateTime}}}});
  C.Close();
  C.SetParam("Database", Other);
  C.Open();
  C.Execute(Script);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '2024-06-01'"), "200");
}

// Another connection that makes a table anew: this one converts by the new columns, in a statement it has
// run before as in a long script of a shape it knows.
TEST_F(Semantics, AnotherConnectionsSchemaChangeIsFollowed) {
  std::string Script;
  for (int I = 1; I <= 200; ++I)
    Script += "INSERT INTO Shapes (Id, D) VALUES (" + std::to_string(I) + ", '20240601')\r\n";
  const std::string One = "INSERT INTO Shapes (Id, D) VALUES (0, '20240601')";
  SqliteConnection Other;
  Other.SetParam("Database", File);
  Other.Open();
  Other.Execute("CREATE TABLE Shapes (Id int, D varchar(30))");
  C.Execute(One);
  C.Execute(Script);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '20240601'"), "201");
  Other.Execute("DROP TABLE Shapes");
  Other.Execute("CREATE TABLE Shapes (Id int, D datetime)");
  C.Execute(One);
  C.Execute(Script);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '2024-06-01'"), "201");
  Other.Close();
}

// A rollback in a script undoes the schema changes since its transaction or savepoint began, made by the
// script or by an earlier one of the client's transaction: what follows converts by the columns it left.
TEST_F(Semantics, StatementsAfterARollbackConvertByTheColumnsItLeft) {
  const std::string Remake =
      "DROP TABLE Sh CREATE TABLE Sh (Id int, D datetime) INSERT INTO Sh VALUES (1, '20240601') ";
  const std::string After = "INSERT INTO Sh VALUES (2, '20240601')";
  struct {
    bool ClientTran;
    std::string Before, Script;
  } Cases[] = {
      {false, "", "BEGIN TRAN SAVE TRAN S " + Remake + "ROLLBACK TRAN S " + After + " COMMIT"},
      {false, "", "BEGIN TRAN " + Remake + "ROLLBACK TRAN " + After},
      {true, Remake, "ROLLBACK TRAN " + After},
      {true, "SAVE TRAN S " + Remake, "ROLLBACK TRAN S " + After},
  };
  for (const auto& X : Cases) {
    C.ExecuteNative("DROP TABLE IF EXISTS Sh");
    C.Execute("CREATE TABLE Sh (Id int, D varchar(30))");
    if (X.ClientTran) C.BeginTransaction();
    if (!X.Before.empty()) C.Execute(X.Before);
    C.Execute(X.Script);
    if (C.InTransaction()) C.Commit();
    EXPECT_EQ(Rows("SELECT D FROM Sh WHERE Id = 2"), "20240601") << X.Before << " | " << X.Script;
  }
}

// Inside a client's transaction the schema is not asked about before every statement: a savepoint rolled
// back past a table made anew, and another connection's change met by the next transaction, still leave the
// connection converting by the columns as they are.
TEST_F(Semantics, SchemaChangesAroundTransactionsAreFollowed) {
  const std::string One = "INSERT INTO Shapes (Id, D) VALUES (1, '20240601')";
  C.Execute("CREATE TABLE Shapes (Id int, D varchar(30))");
  C.BeginTransaction();
  C.Execute(One);
  C.Execute("SAVE TRANSACTION S");
  C.Execute("DROP TABLE Shapes");
  C.Execute("CREATE TABLE Shapes (Id int, D datetime)");
  C.Execute(One);
  C.Execute("ROLLBACK TRANSACTION S");
  C.Execute(One);
  C.Execute(One);
  C.Commit();
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '20240601'"), "3");
  SqliteConnection Other;
  Other.SetParam("Database", File);
  Other.Open();
  Other.Execute("DROP TABLE Shapes");
  Other.Execute("CREATE TABLE Shapes (Id int, D datetime)");
  C.BeginTransaction();
  C.Execute(One);
  C.Execute(One);
  C.Commit();
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '2024-06-01'"), "2");
  Other.Close();
}

// A statement that repeats one read before the script changed the schema is translated anew: the columns it
// read may be others now.
TEST_F(Semantics, ScriptsThatChangeTheSchemaReadTheirLaterStatementsAnew) {
  C.Execute("CREATE TABLE Shapes (Id int, D varchar(30))");
  C.Execute("CREATE TABLE Counter (Id int, N int)");
  const auto Pairs = [](bool AInsertFirst) {
    std::string S;
    for (int I = 1; I <= 100; ++I) {
      const std::string Insert =
          "INSERT INTO Shapes (Id, D) VALUES (" + std::to_string(I) + ", '20240601')\r\n";
      const std::string Update = "UPDATE Counter SET N = " + std::to_string(I) + " WHERE Id = 0\r\n";
      S += AInsertFirst ? Insert + Update : Update + Insert;
    }
    return S;
  };
  C.Execute(Pairs(true) + "DROP TABLE Shapes\r\nCREATE TABLE Shapes (Id int, D datetime)\r\n" + Pairs(false));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Shapes WHERE D = '2024-06-01'"), "100");
}

// A "#" table lives on its connection until it is dropped or the connection closes, with the types of the
// select list that made it: what is stored into it or compared with it follows them.
TEST_F(Semantics, TemporaryTablesLiveOnTheirConnectionWithTheirQuerysTypes) {
  const char* Exists = "SELECT CASE WHEN OBJECT_ID('tempdb..#team') IS NULL THEN 0 ELSE 1 END";
  EXPECT_EQ(Rows(Exists), "0");
  C.Execute("SELECT Number, Name, Hired, Rank * 2 AS Twice, CONVERT(BIT, 1) AS Mark INTO #TEAM FROM Staff "
            "WHERE Number < 4");
  EXPECT_EQ(Rows(Exists), "1");
  EXPECT_EQ(Rows("SELECT CASE WHEN OBJECT_ID('TEMPDB.dbo.#Team') IS NULL THEN 0 ELSE 1 END"), "1");
  Check({{"SELECT Number, Twice, Mark FROM #team ORDER BY Number", "1|10|True;2|NULL|True;3|14|True"},
         // Its text compares in the server's collation, its dates as dates.
         {"SELECT T.Number FROM #Team T WHERE T.Name = 'ASE '", "3"},
         {"SELECT #team.Number FROM #team WHERE Hired < '20240201'", "3"},
         {"SELECT S.Code FROM Staff S JOIN #team T ON T.Number = S.Number WHERE T.Twice > 12", "a1"}});
  // A text longer than its column, and a value its number column cannot hold, are the server's errors.
  EXPECT_EQ(ErrorOf("INSERT INTO #team (Number, Name) VALUES (9, 'Much too long')"), 8152);
  C.Execute("INSERT INTO #team (Number) VALUES (2.7) UPDATE #team SET Twice = 0 WHERE Number = 2");
  EXPECT_EQ(Rows("SELECT Number, Twice FROM #team WHERE Number = 2"), "2|0;2|0");
  // Made again while it exists: the server's error 2714, and the table is as it was.
  std::string Message;
  EXPECT_EQ(ErrorOf("SELECT Number INTO #team FROM Staff", &Message), 2714);
  EXPECT_EQ(Message, "There is already an object named '#team' in the database.");
  // Another connection has none of it.
  SqliteConnection Other;
  Other.SetParam("Database", File);
  Other.Open();
  EXPECT_EQ(VarToStr(Other.Query(Exists).Rows.at(0).at(0)), "0");
  try {
    Other.Query("SELECT Number FROM #team");
    ADD_FAILURE() << "another connection's temporary table was read";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 208) << E.Message();
  }
  Other.Execute("SELECT DeptNumber INTO #team FROM Dept WHERE 1 = 0");
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM #team"), "4");
  // The rows a batch gives are those of its query, though a DROP follows it; the batch runs again.
  for (int Round = 0; Round < 2; ++Round)
    EXPECT_EQ(
        Rows("IF OBJECT_ID('tempdb..#Pick') IS NOT NULL DROP TABLE #Pick\r\n"
             "SELECT Number INTO #Pick FROM Staff WHERE Rank > 2\r\n"
             "INSERT INTO #Pick VALUES (4);\r\n"
             "SELECT S.Name FROM Staff S INNER JOIN #Pick P ON P.Number = S.Number ORDER BY S.Number\r\n"
             "DROP TABLE #Pick"),
        "Åse;Ase;Zoe")
        << Round;
  EXPECT_EQ(Rows("SELECT CASE WHEN OBJECT_ID('tempdb..#pick') IS NULL THEN 0 ELSE 1 END"), "0");
  // A batch that fails leaves nothing of itself, its table included (an error undoes the whole batch); one
  // left by an earlier batch is dropped by the batch's leading IF.
  const std::string Batch = "IF OBJECT_ID('tempdb..#team') IS NOT NULL DROP TABLE #team\r\n"
                            "SELECT Number INTO #team FROM Staff\r\n";
  EXPECT_EQ(ErrorOf(Batch + "SELECT Number / 0 FROM #team"), 8134);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM #team"), "4");
  C.Execute(Batch);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM #team"), "5");
  C.Execute("DROP TABLE #Team");
  EXPECT_EQ(ErrorOf("SELECT COUNT(*) FROM #team", &Message), 208);
  EXPECT_EQ(Message, "Invalid object name '#team'.");
  // Closed, the connection's temporary tables are gone.
  C.Execute("SELECT Number INTO #team FROM Staff");
  C.Close();
  C.Open();
  EXPECT_EQ(Rows(Exists), "0");
}

TEST_F(Semantics, OutsideToolsReadAndWriteTheDatabaseWithSqlitesOwnNocase) {
  C.Close();
  sqlite3* Db = nullptr;
  ASSERT_EQ(sqlite3_open(File.c_str(), &Db), SQLITE_OK);
  char* Err = nullptr;
  // No collation or function of ours is needed: text keys compare with SQLite's NOCASE (ASCII letters only).
  EXPECT_EQ(sqlite3_exec(
                Db, "INSERT INTO Dept VALUES (3, 'Support'); UPDATE Staff SET Name = 'Eva' WHERE Number = 2",
                nullptr, nullptr, &Err),
            SQLITE_OK)
      << (Err ? Err : "");
  sqlite3_free(Err);
  EXPECT_EQ(StoredRows(Db, "SELECT DeptNumber FROM Dept WHERE Name = 'sales' ORDER BY Name"), "1");
  sqlite3_close(Db);
  C.Open();
  EXPECT_EQ(Rows("SELECT DeptNumber FROM Dept WHERE Name = 'SUPPORT  '"), "3");
}

// A text joined or replaced past its type's largest length (varchar 8,000, nvarchar 4,000 code units), of no
// max operand, is cut there, as the server cuts it; DATEADD of a date keeps within the date's range, from the
// year 1.
TEST_F(Semantics, LongTextsAreCutAtTheirTypesLengthAndDatesAddFromTheYearOne) {
  C.ExecuteNative("CREATE TABLE Long (V varchar(8000) COLLATE NOCASE, W nvarchar(4000) COLLATE NOCASE)");
  C.ExecuteNative("INSERT INTO Long VALUES (?1, ?2)",
                  {Variant(std::string(5000, 'a')), Variant(std::string(2999, 'a') + "\xF0\x9F\x98\x80")});
  Check({{"SELECT LEN(V + V), LEN(W + W), LEN(W + N'x' + W), LEN(V + W) FROM Long", "8000|4000|4000|4000"},
         {"SELECT LEN(REPLACE(V, 'a', 'bb')), LEN(REPLACE(W, 'a', 'bb')), LEN(REPLACE(V, 'a', N'bb')) FROM "
          "Long",
          "8000|4000|4000"},
         // A character beyond U+FFFF counts two code units.
         {"SELECT LEN(W), LEN(W + W) FROM Long", "3001|4000"},
         // A max operand keeps the whole text.
         {"SELECT LEN(V + CAST(V AS varchar(max))), LEN(REPLACE(CAST(W AS nvarchar(max)), 'a', 'bb')) FROM "
          "Long",
          "10000|6000"},
         {"SELECT LEN(V + 'x'), LEN(REPLACE(W, 'b', 'c')) FROM Long", "5001|3001"},
         {"SELECT DATEADD(year, -300, CAST('20240101' AS date)), DATEADD(day, -738885, CAST('20240101' AS "
          "date))",
          "01-01-1724|01-01-0001"}});
  EXPECT_EQ(Outcome("SELECT DATEADD(year, -2024, CAST('20240101' AS date))"), "#517");
  EXPECT_EQ(Outcome("SELECT DATEADD(year, -300, CAST('20240101' AS datetime))"), "#517");
}

// A column of a common table expression or derived table has the type of its select-list item, also where a
// subquery of the same statement reads it again.
TEST_F(Semantics, ADerivedColumnIsTypedWhereverItIsReadAgain) {
  C.Execute(
      "CREATE TABLE R (Room int, Nights int, Kind varchar(10)) CREATE TABLE M (Room int, Kind "
      "varchar(10)) INSERT INTO R VALUES (1, 2, 'a') INSERT INTO R VALUES (1, 3, 'b') INSERT INTO R VALUES "
      "(2, 1, 'c') INSERT INTO R VALUES (3, 4, 'd') INSERT INTO M VALUES (1, 'Suite') INSERT INTO M "
      "VALUES (2, 'Single') INSERT INTO M VALUES (3, 'Double')");
  const std::string S = "WITH S AS (SELECT Room, SUM(Nights) AS N FROM R GROUP BY Room) ";
  const std::vector<std::pair<std::string, const char*>> Cases = {
      {S + "SELECT M.Kind, S.N FROM S INNER JOIN M ON M.Room = S.Room WHERE S.N > (SELECT AVG(N) FROM S) "
           "ORDER BY S.N DESC",
       "Suite|5;Double|4"},
      {S + "SELECT AVG(N), AVG(S.N), SUM(N), MAX(N) FROM S", "3|3|10|5"},
      {"WITH S (Rm, N) AS (SELECT Room, SUM(Nights) FROM R GROUP BY Room) SELECT AVG(N) FROM S", "3"},
      {"SELECT AVG(X.N) FROM (SELECT SUM(Nights) AS N FROM R GROUP BY Room) X", "3"},
      {"WITH F AS (SELECT CAST(Nights AS float) AS V FROM R) SELECT AVG(V) FROM F", "2,5"},
      {"WITH T AS (SELECT Kind FROM R) SELECT AVG(Kind) FROM T", "#8117"}};
  for (const auto& [Sql, Want] : Cases) EXPECT_EQ(Outcome(Sql), Want) << Sql;
}

// A date turns into text without a time: "yyyy-mm-dd" by default and in styles 120 and 121, the others
// without their time part. A date goes from 0001-01-01 wherever it is read; a datetime from 1753.
TEST_F(Semantics, DatesTurnIntoTextWithoutTimeAndGoFromTheYearOne) {
  C.Execute("CREATE TABLE Stays (Id int, Da date, At datetime) INSERT INTO Stays VALUES (1, '20240229', "
            "'20240229')");
  const std::vector<Case> Cases = {
      {"SELECT CAST(Da AS varchar(20)), CONVERT(varchar(30), Da, 120), CONVERT(varchar(30), Da, 121), "
       "CONVERT(varchar(30), Da, 0), CONVERT(varchar(30), Da, 103), CONVERT(varchar(30), Da) FROM Stays",
       "2024-02-29|2024-02-29|2024-02-29|Feb 29 2024|29/02/2024|2024-02-29"},
      {"SELECT CAST(DATEADD(day, 1, Da) AS varchar(20)), CAST(CAST('20240301' AS DATE) AS varchar(20)), "
       "CONVERT(varchar(30), CAST('20240101' AS DATE), 120) FROM Stays",
       "2024-03-01|2024-03-01|2024-01-01"},
      {"DECLARE @s varchar(20) SET @s = CAST('20240229' AS DATE) SELECT @s", "2024-02-29"},
      // A datetime keeps its own.
      {"SELECT CAST(At AS varchar(20)), CONVERT(varchar(30), At, 120) FROM Stays",
       "Feb 29 2024 12:00AM|2024-02-29 00:00:00"},
      {"SELECT CONVERT(CHAR(8), DATEADD(year, -2023, CAST('20240101' AS DATE)), 112)", "00010101"},
      {"SELECT CONVERT(varchar(30), DATEADD(year, -300, CAST('20240101' AS date)), 120), "
       "CONVERT(varchar(10), "
       "CAST('17240101' AS DATE), 104)",
       "1724-01-01|01.01.1724"},
      {"SELECT CAST('00010101' AS DATE), CONVERT(varchar(8), CAST('00010101' AS DATE), 112)",
       "01-01-0001|00010101"},
      {"SELECT DATEDIFF(day, CAST('00010101' AS DATE), CAST('99991231' AS DATE)), YEAR(CAST('00010101' AS "
       "DATE)), DATEADD(day, 1, CAST('00010101' AS DATE))",
       "3652058|1|02-01-0001"},
      {"INSERT INTO Stays (Id, Da) VALUES (2, '00010101') UPDATE Stays SET Da = '0001-01-02' WHERE Id = 2 "
       "SELECT CONVERT(varchar(10), Da, 120) FROM Stays WHERE Id = 2",
       "0001-01-02"},
      {"SELECT Id FROM Stays WHERE Da < '17530101'", "2"},
      // A datetime holds no day before 1753, also from a date; a date holds no day that is none.
      {"SELECT CAST('00010101' AS DATETIME)", "#242"},
      {"SELECT CONVERT(DATETIME, CAST('00010101' AS DATE))", "#242"},
      {"INSERT INTO Stays (Id, At) VALUES (3, '00010101')", "#242"},
      {"SELECT DATEDIFF(day, At, CAST('00010101' AS DATE)) FROM Stays WHERE Id = 1", "-738944"},
      {"SELECT CAST('20240230' AS DATE)", "#241"},
      {"SELECT CAST('20240230' AS DATETIME)", "#242"},
      // A date has no time to write in style 108.
      {"SELECT CONVERT(varchar(8), Da, 108) FROM Stays", "#refused"}};
  for (const Case& X : Cases) EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
}

} // namespace
} // namespace kalvero::sql
