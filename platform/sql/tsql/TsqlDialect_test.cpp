#include "platform/sql/tsql/TsqlDialect.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlLike.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "tests/support/StatementShapes.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kalvero::sql {
namespace {

TEST(TsqlTokenizer, KeepsLiteralsNamesAndCommentsWhole) {
  const std::string Sql =
      "SELECT 'it''s --x', N'å', [a]]b], \"q\"\"x\" /* a /* nested */ c */ -- tail\r\n:P @v @@spid";
  std::vector<std::pair<TokKind, std::string>> Got;
  for (const Token& T : TokenizeTsql(Sql))
    if (!T.IsTrivia() && T.Kind != TokKind::Punct) Got.emplace_back(T.Kind, std::string(T.Text(Sql)));
  const std::vector<std::pair<TokKind, std::string>> Want = {
      {TokKind::Word, "SELECT"},         {TokKind::String, "'it''s --x'"},     {TokKind::NString, "N'å'"},
      {TokKind::BracketIdent, "[a]]b]"}, {TokKind::QuotedIdent, "\"q\"\"x\""}, {TokKind::Param, ":P"},
      {TokKind::Variable, "@v"},         {TokKind::SysVariable, "@@spid"}};
  EXPECT_EQ(Got, Want);
  for (const Token& T : TokenizeTsql(Sql)) {
    if (T.Kind == TokKind::BracketIdent) {
      EXPECT_EQ(IdentName(Sql, T), "a]b");
    }
    if (T.Kind == TokKind::String) {
      EXPECT_EQ(StringValue(Sql, T), "it's --x");
    }
  }
}

TEST(TsqlTokenizer, UnterminatedTextIsRefusedNotSwallowed) {
  for (const char* Sql : {"SELECT 'abc", "SELECT [abc", "SELECT 1 /* open", "SELECT \"x", "SELECT N'"})
    EXPECT_THROW(TokenizeTsql(Sql), EDatabaseError) << Sql;
}

// A '@' inside a text, a quoted name or a comment names no variable; one anywhere else may.
TEST(TsqlTokenizer, TellsWhetherAnAtSignMayNameAVariable) {
  const struct {
    const char* Sql;
    bool Variable;
  } Cases[] = {{"INSERT INTO T VALUES ('guest17@example.com')", false},
               {"INSERT INTO T VALUES (N'a@b', 'it''s @x', 'x''@')", false},
               {"SELECT [a@b], \"c@d\" FROM T -- @x\r\nWHERE 1 = 1 /* @y */", false},
               {"SELECT 1", false},
               {"SELECT @x", true},
               {"SELECT @@ROWCOUNT", true},
               {"SELECT 'a' + @x", true},
               {"SELECT 'it''s' FROM T WHERE A = @x", true},
               {"SELECT 1 -- @x\n, @y", true},
               {"SELECT 1 /* a /* b */ @x */", true}, // nested: a comment to the tokens, not here
               {"SELECT A@B", true}};
  for (const auto& Case : Cases) {
    EXPECT_EQ(MayNameVariable(Case.Sql), Case.Variable) << Case.Sql;
    // Never "no" where the tokens name a variable.
    bool Named = false;
    for (const Token& T : TokenizeTsql(Case.Sql))
      Named = Named || T.Kind == TokKind::Variable || T.Kind == TokKind::SysVariable;
    if (Named) {
      EXPECT_TRUE(MayNameVariable(Case.Sql)) << Case.Sql;
    }
  }
}

struct RewriteCase {
  const char* In;
  const char* Out;
};

class TsqlRewrite : public ::testing::TestWithParam<RewriteCase> {};

// The rewriting every SQLite connection shares; the server's semantics on top of it are tested on a native
// connection (TsqlSemantics_test.cpp).
TEST_P(TsqlRewrite, GivesSqliteText) {
  EXPECT_EQ(RewriteTsqlStatement(GetParam().In, TsqlTarget{false}), GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, TsqlRewrite,
    ::testing::Values(
        // origin comment, dbo qualifier, hint with blanks on both sides
        RewriteCase{"/*TTemplateFX.CreateSQL*/ SELECT * FROM dbo.Templates WITH (NOLOCK) ",
                    "SELECT * FROM Templates"},
        RewriteCase{
            "SELECT * FROM [dbo].[Templates]  WITH (UPDLOCK,ROWLOCK)  WHERE dbo.Templates.TemplateNumber=:TN",
            "SELECT * FROM \"Templates\" WHERE Templates.TemplateNumber=?1"},
        RewriteCase{"SELECT * FROM Hotel WITH (READPAST,READCOMMITTED) WHERE A=1",
                    "SELECT * FROM Hotel WHERE A=1"},
        RewriteCase{"SELECT * FROM TEMPLATES (NOLOCK) ORDER BY Templates.Name",
                    "SELECT * FROM TEMPLATES ORDER BY Templates.Name"},
        RewriteCase{"INSERT INTO dbo.T /* WITH (ROWLOCK) */ (B,A) VALUES (:B,:A)",
                    "INSERT INTO T (B,A) VALUES (?1,?2)"},
        // one parameter name binds every occurrence, without regard to case
        RewriteCase{"SELECT * FROM T WHERE IsNull(dbo.T.D, :D) = :d",
                    "SELECT * FROM T WHERE ifnull(T.D, ?1) = ?1"},
        RewriteCase{
            "SELECT TOP 1 PK_Card FROM Card WITH (NOLOCK) WHERE CardString = :C ORDER BY PK_Card DESC",
            "SELECT PK_Card FROM Card WHERE CardString = ?1 ORDER BY PK_Card DESC LIMIT 1"},
        RewriteCase{"SELECT a, (SELECT TOP (2) b FROM U ORDER BY b) FROM T",
                    "SELECT a, (SELECT b FROM U ORDER BY b LIMIT 2) FROM T"},
        RewriteCase{
            "SELECT getdate()",
            "SELECT strftime('%Y-%m-%d %H:%M:%f', ((CAST(round(julianday('now','localtime') * 86400000) "
            "AS INTEGER) * 3 + 5) / 10 * 10 + 1) / 3 / 86400000.0)"},
        RewriteCase{"SELECT @@Identity, @@spid, @@TRANCOUNT, @@rowcount",
                    "SELECT tsql_identity(), tsql_spid(), tsql_trancount(), tsql_rowcount()"},
        RewriteCase{"SELECT N'abc' + 'd' + Name FROM T", "SELECT 'abc' || 'd' || Name FROM T"},
        RewriteCase{"SELECT CONVERT(VARCHAR, ISNULL(FirstName, '')) + ' ' + CONVERT(VARCHAR, 5)",
                    "SELECT CAST(ifnull(FirstName, '') AS TEXT) || ' ' || CAST(5 AS TEXT)"},
        RewriteCase{
            "SELECT CONVERT(CHAR(8), T.DateStamp, 112), CONVERT(BIT, 1), CONVERT(INT, '12')",
            "SELECT strftime('%Y%m%d', T.DateStamp), (CAST(1 AS INTEGER) <> 0), CAST('12' AS INTEGER)"},
        RewriteCase{"SELECT *,SPACE(4095) AS TABLE_MAPPING FROM dbo.T",
                    "SELECT *,printf('%*s', 4095, '') AS TABLE_MAPPING FROM T"},
        RewriteCase{"SELECT LEN(Name), CHARINDEX('2000', @v), SUBSTRING(Name, 1, 2) FROM T",
                    "SELECT length(rtrim(Name)), instr(?1, '2000'), substr(Name, 1, 2) FROM T"},
        RewriteCase{"DELETE PersonnelLogInfo WHERE pid = 5 AND TerminalName = :T",
                    "DELETE FROM PersonnelLogInfo WHERE pid = 5 AND TerminalName = ?1"},
        RewriteCase{"SELECT * FROM T WHERE A = 1\r\nOPTION (FAST 10)", "SELECT * FROM T WHERE A = 1"},
        RewriteCase{"SELECT name FROM master..sysprocesses WHERE spid = 1",
                    "SELECT name FROM master_sysprocesses WHERE spid = 1"},
        RewriteCase{"SELECT ':x' AS \"a\", 1::INT", "SELECT ':x' AS \"a\", 1:INT"},
        RewriteCase{"SELECT CAST(SERVERPROPERTY('productversion') AS VARCHAR(100))",
                    "SELECT CAST(sqlite_version() AS VARCHAR(100))"},
        RewriteCase{"SELECT * FROM T WHERE a !< 1 AND b IN (1,2,3) AND c NOT IN (:D)",
                    "SELECT * FROM T WHERE a >= 1 AND b IN (1,2,3) AND c NOT IN (?1)"}));

struct RefuseCase {
  const char* In;
  const char* Names;
};

class TsqlRefuse : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(TsqlRefuse, NamesTheConstruct) {
  try {
    TranslateTsql(GetParam().In);
    FAIL() << "not refused: " << GetParam().In;
  } catch (const EDatabaseError& E) {
    EXPECT_NE(std::string(E.Message()).find(GetParam().Names), std::string::npos) << E.Message();
    EXPECT_EQ(E.NativeCode(), NativeNotSupported);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, TsqlRefuse,
    ::testing::Values(
        RefuseCase{"SELECT * FROM T WHERE A IN ()", "IN ()"},
        RefuseCase{"SELECT * FROM T WITH (NOLOCK, INDEX(IX_A)) ", "table hint INDEX"},
        RefuseCase{"SELECT TOP 10 PERCENT * FROM T", "TOP ... PERCENT"},
        RefuseCase{"SELECT TOP 1 A FROM T UNION SELECT B FROM U", "TOP in a part of a UNION"},
        RefuseCase{"SELECT @@FETCH_STATUS", "@@FETCH_STATUS"},
        RefuseCase{"SET IDENTITY_INSERT T ON", "SET IDENTITY_INSERT"},
        RefuseCase{"DECLARE c CURSOR FOR SELECT 1", "DECLARE ... CURSOR"},
        RefuseCase{"WHILE 1 = 1 SELECT 1", "WHILE"},
        RefuseCase{"EXEC ('DROP TABLE T')", "EXEC of a dynamic string"},
        RefuseCase{"DBCC INPUTBUFFER (52)", "DBCC"}, RefuseCase{"SELECT * FROM msdb.dbo.sysjobs", "msdb.dbo"},
        RefuseCase{"SELECT object_id(N'[T]')", "OBJECT_ID()"},
        RefuseCase{"SELECT SERVERPROPERTY('IsSingleUser')", "SERVERPROPERTY()"},
        RefuseCase{"SELECT * INTO #tmp FROM T", "SELECT * INTO a temporary table"},
        RefuseCase{"SELECT a INTO #tmp FROM T", "is not known (a)"},
        RefuseCase{"SELECT #tmp FROM T", "temporary table #tmp here"},
        RefuseCase{"IF EXISTS (SELECT a INTO #tmp FROM T) SELECT 1", "temporary table #tmp here"},
        RefuseCase{"SELECT @x = 1", "SELECT @variable"}, RefuseCase{"IF 1 = 1", "IF without"},
        RefuseCase{"BEGIN SELECT 1", "BEGIN without END"},
        RefuseCase{"IF 1 = 1 SELECT 1 ELSE", "ELSE without a statement"},
        RefuseCase{"CREATE PROCEDURE P AS SELECT 1", "CREATE PROCEDURE"},
        RefuseCase{"UPDATE TOP (5) T SET A = 1", "TOP in UPDATE"},
        RefuseCase{"CREATE TABLE dbo.[T] ([Id] [int] IDENTITY (1, 1) NOT NULL)", "IDENTITY column"},
        // Functions the layer does not translate, SQLite's namesakes or not.
        RefuseCase{"SELECT LEFT(Name, 2) FROM T", "LEFT()"},
        RefuseCase{"SELECT Name FROM T WHERE RIGHT (Name, 1) = 'x'", "RIGHT()"},
        RefuseCase{"SELECT REPLICATE('a', 3)", "REPLICATE()"},
        RefuseCase{"UPDATE T SET A = CONCAT(A, 'b')", "CONCAT()"},
        RefuseCase{"IF REVERSE('ab') = 'ba' SELECT 1", "REVERSE()"},
        RefuseCase{"SELECT [ROUND](A, 1) FROM T", "ROUND()"},
        RefuseCase{"SELECT tsql_add(1, 2)", "TSQL_ADD()"},
        RefuseCase{"SELECT AVG(A + 1) FROM T", "AVG of an expression"}));

TEST(TsqlRewrite, NamesBeforeParenthesesThatAreNoFunctionsPass) {
  for (const bool Native : {true, false})
    for (const char* Sql :
         {"INSERT INTO dbo.T (a, b) VALUES (1, 2)", "INSERT T (a) SELECT 1", "SELECT * FROM T (NOLOCK)",
          "WITH C (a) AS (SELECT 1), D (b) AS (SELECT 2) SELECT a, b FROM C, D",
          "SELECT X.a FROM (SELECT 1 AS a) AS X (a)",
          "SELECT COUNT(*), SUM(a), MIN(a), MAX(a), ABS(a), LTRIM(RTRIM(b)), COALESCE(a, 0), NULLIF(a, 0) "
          "FROM T",
          "SELECT * FROM T WHERE a IN (1) AND EXISTS (SELECT 1) OR NOT (a = 2)",
          "SELECT dbo.TemplateNameLength(1)",
          "CREATE TABLE T2 (a varchar(10), b decimal(10, 2) DEFAULT (getdate()))",
          "SELECT CAST(a AS varchar(10)), CONVERT(char(8), b, 112) FROM T",
          "SELECT * FROM A LEFT JOIN B ON (A.x = B.x)",
          "UPDATE T SET a = (SELECT 1) WHERE b IN (SELECT c FROM U)", "SELECT UPPER(a), LOWER(a) FROM T"})
      EXPECT_NO_THROW(TranslateTsql(Sql, TsqlTarget{Native})) << Sql;
}

TEST(TsqlBatch, SplitsStatementsWithoutSemicolons) {
  const TsqlBatch B =
      TranslateTsql("UPDATE dbo.Personel SET PasswordHash = 'A' WHERE UserIDNumber = 1\r\n"
                    "UPDATE dbo.Personel SET PasswordHash = 'it''s SET' WHERE UserIDNumber = 2\r\n"
                    "INSERT INTO T (A) SELECT B FROM U UNION ALL SELECT 3\r\n"
                    "SELECT CASE WHEN 1 = 1 THEN 'END' ELSE 'x' END\r\n"
                    "DELETE FROM T WHERE A IN (SELECT A FROM U); SET NOCOUNT OFF SET ANSI_NULLS ON",
                    TsqlTarget{false});
  std::vector<std::string> Sql;
  for (const TsqlNode& N : B.Nodes) Sql.push_back(N.Stmt.Action == TsqlAction::Sql ? N.Stmt.Expr.Sql : "-");
  const std::vector<std::string> Want = {"UPDATE Personel SET PasswordHash = ?1 WHERE UserIDNumber = ?2",
                                         "UPDATE Personel SET PasswordHash = ?1 WHERE UserIDNumber = ?2",
                                         "INSERT INTO T (A) SELECT B FROM U UNION ALL SELECT 3",
                                         "SELECT CASE WHEN 1 = 1 THEN 'END' ELSE 'x' END",
                                         "DELETE FROM T WHERE A IN (SELECT A FROM U)",
                                         "-",
                                         "-"};
  EXPECT_EQ(Sql, Want);
  // The literals of plain writes travel as values, so that the statements share one prepared form.
  const std::vector<Variant>& L = B.Nodes[1].Stmt.Expr.Literals;
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].AsString(), "it's SET");
  EXPECT_EQ(L[1].AsInteger(), 2);
}

// The nodes the reader gives for AScript, one by one, are those of the whole translation: the same
// statements, texts and bound values.
// AKnown: a cache of shapes that earlier scripts of the same target filled.
void ExpectReaderGivesTheWholeTranslation(const std::string& AScript, const TsqlTarget& ATarget = {false},
                                          TsqlShapeCache* AKnown = nullptr) {
  const TsqlBatch Whole = TranslateTsql(AScript, ATarget);
  // Without a cache of shapes, with one that meets them first, with one that knows them all, and AKnown.
  TsqlShapeCache Shapes;
  for (TsqlShapeCache* Cache : {static_cast<TsqlShapeCache*>(nullptr), &Shapes, &Shapes, AKnown}) {
    TsqlBatchReader Reader(AScript, ATarget, Cache);
    std::size_t K = 0;
    while (const TsqlNode* N = Reader.Next()) {
      ASSERT_LT(K, Whole.Nodes.size());
      const TsqlStatement& W = Whole.Nodes[K++].Stmt;
      EXPECT_EQ(N->Stmt.Text, W.Text);
      EXPECT_EQ(N->Stmt.Expr.Sql, W.Expr.Sql);
      ASSERT_EQ(N->Stmt.Expr.Literals.size(), W.Expr.Literals.size());
      for (std::size_t I = 0; I < W.Expr.Literals.size(); ++I) {
        EXPECT_EQ(N->Stmt.Expr.Literals[I].Kind(), W.Expr.Literals[I].Kind());
        EXPECT_EQ(VarToStr(N->Stmt.Expr.Literals[I]), VarToStr(W.Expr.Literals[I]));
      }
    }
    EXPECT_EQ(K, Whole.Nodes.size());
  }
}

// Read node by node, a statement that starts as the one before it (same words, other literals) is taken over
// only when it also ends where that one ended: the reader gives the statements, texts and values that the
// whole translation gives.
TEST(TsqlBatch, TheReaderSplitsAsTheWholeTranslation) {
  const char* Scripts[] = {
      // the second statement goes on past the first one's length
      "UPDATE T SET A = 1 WHERE B = 2\r\nUPDATE T SET A = 3 WHERE B = 4 AND C = 5\r\nUPDATE T SET A = 6 "
      "WHERE B = 7",
      "UPDATE T SET A = 1 WHERE B = 2\r\nUPDATE T SET A = 3 WHERE B = 4 + 1\r\nDELETE FROM T WHERE B = 8",
      // a semicolon, and a statement that ends the text
      "UPDATE T SET A = 'x' WHERE B = 2;UPDATE T SET A = 'y' WHERE B = 3;UPDATE T SET A = 'z' WHERE B = 4",
      // one shape, then the same words with a literal of another kind
      "INSERT INTO T (A) VALUES (1)\nINSERT INTO T (A) VALUES ('1')\nINSERT INTO T (A) VALUES (2) SELECT 1",
      // a WITH after the statement before it and its semicolon
      "UPDATE T SET A = 1 WHERE B = 2;\nWITH C AS (SELECT 1 AS X) SELECT X FROM C;\nWITH C AS (SELECT 2 AS "
      "X) "
      "SELECT X "
      "FROM C\nUPDATE T SET A = 3 WHERE B = 4",
      // statements that differ from the one before in blanks or comments, a literal of another length or
      // kind, a hex number where a number was, quotes inside a literal, a literal right after a word
      "UPDATE T SET A = 'a' WHERE B = 1\r\nUPDATE T SET A = 'it''s' WHERE B = 22\r\nUPDATE T SET A = 'c'  "
      "WHERE B = 3\r\n"
      "UPDATE T SET A = 'd' /*x*/ WHERE B = 4\r\nUPDATE T SET A = 'e' /*y*/ WHERE B = 5\r\n"
      "UPDATE T SET A = N'f' WHERE B = 6\r\nUPDATE T SET A = 7 WHERE B = 0x1F\r\nUPDATE T SET A = 8 WHERE B "
      "= 1.5e3",
      "UPDATE T SET A = B.5 WHERE C = 1\nUPDATE T SET A = B1.5 WHERE C = 2\nUPDATE T SET A = B.7 WHERE C = 3",
      "UPDATE T SET A = 1 WHERE B LIKE'x'\nUPDATE T SET A = 2 WHERE B LIKE'y'\nUPDATE T SET A = 3 WHERE B "
      "LIKE'z'",
      "INSERT INTO T (A, B) VALUES (1, 'a')\nINSERT INTO T (A, B) VALUES (2, 'b')\nINSERT INTO T (A, B) "
      "VALUES (3, 'c')",
      // the word that ended the statement before ends this one too, or is written otherwise, or is another
      "UPDATE T SET A = 1 WHERE B = 2 UPDATE T SET A = 3 WHERE B = 4 update T SET A = 5 WHERE B = 6; UPDATE "
      "T "
      "SET A = 7 WHERE B = 8 SELECT 1 UPDATE T SET A = 9 WHERE B = 10 UPDATE T SET A = 11 WHERE B = 12 (1)",
      // the next statement's first word after other bytes than the one before's: another blank, a bracket
      // right after it, the end of the text
      "UPDATE T SET A = 1 WHERE B = 2\nUPDATE T SET A = 3 WHERE B = 4\nUPDATE[T] SET A = 5 WHERE B = "
      "6\nUPDATE "
      "T SET A = 7 WHERE B = 8 UPDATE T SET A = 9 WHERE B = 10\tUPDATE T SET A = 11 WHERE B = 12\nUPDATE T "
      "SET "
      "A = 13 WHERE B = 14 SELECT 1",
      // a word that only starts as the next statement's first word did
      "DELETE FROM T WHERE B = 1\nDELETE FROM T WHERE B = 2\nDELETE FROM T WHERE B = 3\nDELETEd",
      // a number written as the one before, whose end a digit after an "e+" moves: one literal now
      "UPDATE T SET A = 1e+.5 WHERE B = 'x'\nUPDATE T SET A = 1e+.5 WHERE B = 'y'\nUPDATE T SET A = 1e+5 "
      "WHERE B = 'z'\nUPDATE T SET A = 1e+.5 WHERE B = 'w'",
  };
  // Each script follows a few statements of one shape, which the reader takes from their bytes.
  std::string Lead;
  for (int I = 0; I < 8; ++I) Lead += "UPDATE P SET A = 0 WHERE B = " + std::to_string(I) + "\r\n";
  for (const char* Tail : Scripts) {
    SCOPED_TRACE(Tail);
    ExpectReaderGivesTheWholeTranslation(Lead + Tail);
  }
  // A statement read anew right after a short one, whose long number looks back for a CAST to money: the look
  // back stops at the tokens the reader keeps (it read before them; the sanitizer builds see it).
  ExpectReaderGivesTheWholeTranslation("UPDATE 00000UPDATE 0000000000000000200000000000000000/000.0000000000",
                                       TsqlTarget{});
  // A literal left open in a statement of the previous one's shape is refused as in the whole translation; so
  // is a WITH right after a statement of the previous one's shape, without a semicolon (the server's 319).
  for (const std::string& Refused :
       {std::string("UPDATE T SET A = 'a' WHERE B = 1\nUPDATE T SET A = 'b WHERE B = 2"),
        Lead + "UPDATE P SET A = 0 WHERE B = 9\nWITH C AS (SELECT 1 AS X) SELECT X FROM C"}) {
    EXPECT_THROW(TranslateTsql(Refused, TsqlTarget{false}), EDatabaseError) << Refused;
    TsqlShapeCache Shapes;
    for (TsqlShapeCache* Cache : {static_cast<TsqlShapeCache*>(nullptr), &Shapes, &Shapes}) {
      TsqlBatchReader Reader(Refused, TsqlTarget{false}, Cache);
      EXPECT_THROW(
          {
            while (Reader.Next()) {
            }
          },
          EDatabaseError)
          << Refused;
    }
  }
}

// Scripts put together at random from statements that mostly repeat the one before, or one of a few shapes
// the script interleaves, with other literals, written otherwise or followed by other words: the reader,
// which takes such statements over from the last of their shape or from the connection's cache of shapes,
// still gives what the whole translation gives (or both refuse the script).
// A number of another form than the statement before it (whole, decimal, floating) has a shape of its own,
// whose translation may differ (a decimal stored into an int column is converted row by row): a repeated
// statement takes over the translation of the one before only where its numbers have that one's forms.
TEST(TsqlBatch, ARepeatedStatementWithANumberOfAnotherFormIsTranslatedForItsOwn) {
  TsqlTarget IntColumns;
  IntColumns.ColumnType = [](std::string_view) { return std::string("int"); };
  ExpectReaderGivesTheWholeTranslation("INSERT INTO T (A, B) VALUES (2.0, 'a')\r\n"
                                       "INSERT INTO T (A, B) VALUES (3, 'b')\r\n"
                                       "INSERT INTO T (A, B) VALUES (4.5, 'c')\r\n"
                                       "INSERT INTO T (A, B) VALUES (5, 'd')\r\n"
                                       "INSERT INTO T (A, B) VALUES (1e1, 'e')\r\n"
                                       "INSERT INTO T (A, B) VALUES (6, 'f')\r\nSELECT 1",
                                       IntColumns);
}

// A script that goes round more shapes than the reader recognises in turn, then changes the schema, then goes
// round them again: what follows the change is translated without the columns' types, as the whole
// translation does, not taken over from the statements of those shapes before it.
TEST(TsqlBatch, StatementsAfterASchemaChangeAreNotTakenOverFromTheirShapesBeforeIt) {
  TsqlTarget IntColumns;
  IntColumns.ColumnType = [](std::string_view) { return std::string("int"); };
  std::string Round;
  for (int K = 0; K < 12; ++K)
    Round += "INSERT INTO T" + std::to_string(K) + " (A, B) VALUES (2.5, 'x" + std::to_string(K) + "')\r\n";
  ExpectReaderGivesTheWholeTranslation(Round + Round + "CREATE TABLE U (A int)\r\n" + Round + Round,
                                       IntColumns);
}

// Statements one after another name a column of one name in tables of their own: each literal beside it is
// read by the column of its own statement's table (a datetime reads a number as days, an int as it is).
TEST(TsqlBatch, ALiteralIsReadByTheColumnOfItsOwnStatementsTable) {
  TsqlTarget Columns;
  Columns.ColumnType = [](std::string_view AColumn) {
    return std::string(AColumn == "a|day" ? "datetime" : "int");
  };
  const TsqlBatch B = TranslateTsql("UPDATE A SET N = 1 WHERE Day = 5\r\n"
                                    "UPDATE B SET N = 1 WHERE Day = 5 OR 6 = Day\r\n"
                                    "UPDATE A SET N = 1 WHERE Day = 5 OR 6 = Day",
                                    Columns);
  ASSERT_EQ(B.Nodes.size(), 3u);
  const auto DaysRead = [&](std::size_t K) {
    const std::string& Sql = B.Nodes[K].Stmt.Expr.Sql;
    std::size_t N = 0;
    for (std::size_t At = Sql.find("tsql_colvalue('a|day'"); At != std::string::npos;
         At = Sql.find("tsql_colvalue('a|day'", At + 1))
      ++N;
    return N;
  };
  EXPECT_EQ(DaysRead(0), 1u);
  EXPECT_EQ(DaysRead(1), 0u);
  EXPECT_EQ(DaysRead(2), 2u);
}

// A number column against a number literal compares numbers, which no collation changes: the statement
// names none, so that its prepare looks none up. So do two numbers of any shape the typing pass types (a
// collation would keep SQLite from reading an index's range). Texts, and a value of a type not known (a
// parameter the target does not type), keep the server's order.
TEST(TsqlBatch, NumberColumnsCompareWithNumberLiteralsWithoutACollation) {
  TsqlTarget Columns;
  Columns.ColumnType = [](std::string_view AColumn) {
    return std::string(AColumn == "t|name" ? "varchar(20)" : AColumn == "t|amount" ? "decimal(9, 2)" : "int");
  };
  const struct {
    const char* Where;
    bool Collated;
  } Cases[] = {{"State < 5", false},
               {"T.State >= -5", false},
               {"Amount > 2.5", false},
               {"State <= +7", false},
               {"Name < 'b'", true},
               {"State < Rank", false},
               {"State < 5 * Rank", false},
               {"State - 1 < 5", false},
               {"5 < State", false},
               {"State < :p", true},
               {"Name BETWEEN 'a' AND 'b'", true},
               {"State BETWEEN Rank AND 5", false}};
  for (const auto& C : Cases) {
    const TsqlBatch B = TranslateTsql(std::string("SELECT 1 FROM T WHERE ") + C.Where, Columns);
    ASSERT_EQ(B.Nodes.size(), 1u) << C.Where;
    EXPECT_EQ(B.Nodes[0].Stmt.Expr.Sql.find(CollOrder) != std::string::npos, C.Collated)
        << C.Where << ": " << B.Nodes[0].Stmt.Expr.Sql;
  }
}

// Rounds of twelve INSERT shapes, more than the reader recognises in turn, with values of their own per
// round.
std::string ShapeRound(int ARound) {
  std::string S;
  for (int K = 0; K < 12; ++K)
    S += "INSERT INTO T" + std::to_string(K) + " (A, B) VALUES (" + std::to_string(ARound) + ".5, 'x" +
         std::to_string(K) + "-" + std::to_string(ARound) + "')\r\n";
  return S;
}

// The shapes a reader leaves to the connection's cache for its next script recognise that script's
// statements only as long as the cache holds: once it is cleared (the schema changed), the same script is
// translated by the columns' types as they are now.
TEST(TsqlBatch, ShapesKeptForTheNextScriptGoWhenTheCacheIsCleared) {
  std::string Type = "int";
  TsqlTarget Columns;
  Columns.ColumnType = [&Type](std::string_view) { return Type; };
  const std::string Script = ShapeRound(1) + ShapeRound(2);
  TsqlShapeCache Shapes;
  ExpectReaderGivesTheWholeTranslation(Script, Columns, &Shapes);
  Shapes.Clear();
  Type = "float";
  ExpectReaderGivesTheWholeTranslation(Script, Columns, &Shapes);
}

// A script left part read (a statement failed) leaves the statements it read ahead unhanded: the slots of
// their shapes then hold the values of other statements than their texts, and the next script, whose
// statements repeat those texts, gets its own values all the same.
TEST(TsqlBatch, AScriptLeftPartReadLeavesNoShapeWithAnotherStatementsValues) {
  TsqlTarget IntColumns;
  IntColumns.ColumnType = [](std::string_view) { return std::string("int"); };
  const std::string Script = ShapeRound(1) + ShapeRound(2) + ShapeRound(3);
  for (int Read = 1; Read <= 36; ++Read) {
    SCOPED_TRACE(Read);
    TsqlShapeCache Shapes;
    {
      TsqlBatchReader Reader(Script, IntColumns, &Shapes);
      for (int K = 0; K < Read && Reader.Next(); ++K) {
      }
    }
    ExpectReaderGivesTheWholeTranslation(ShapeRound(3) + ShapeRound(2), IntColumns, &Shapes);
  }
}

TEST(TsqlBatch, TheReaderAgreesWithTheWholeTranslationOnRandomScripts) {
  const std::vector<std::string> Shapes = {"UPDATE T SET A = $ WHERE B = $",
                                           "UPDATE T SET A=$ WHERE B=$",
                                           "update T SET A = $ WHERE B = $",
                                           "DELETE FROM T WHERE B = $",
                                           "INSERT INTO T (A) VALUES ($)",
                                           "INSERT INTO T (A, B) VALUES ($, $)",
                                           "SELECT $",
                                           "UPDATE T SET A = $ WHERE B LIKE$",
                                           "WITH C AS (SELECT $ AS X) SELECT X FROM C",
                                           "SET @x = $",
                                           "UPDATE T SET A = $, B = $ WHERE C IN ($, $)",
                                           "INSERT INTO T (A) SELECT $",
                                           "UPDATE T SET A = CASE WHEN B = $ THEN $ END WHERE C = $",
                                           "IF $ = 1 UPDATE T SET A = $",
                                           "BEGIN UPDATE T SET A = $ END",
                                           "UPDATE T SET A = $ FROM T WITH (NOLOCK) WHERE B = $",
                                           "UPDATE T SET A = DATEADD(day, $, $) WHERE C = $",
                                           "UPDATE T SET A = $ / $ WHERE B = $",
                                           "SELECT $ % $"};
  const std::vector<std::string> Plain = {"1", "22",  "0x1F", "1.5e3", "'a'",  "'it''s'", "N'f'", "''", "3.5",
                                          "B", "B.5", "-1",   "(1)",   "NULL", "'x y'",   "0",    "0.0"};
  // On the native driver with date columns, a date literal in the stored form (kept by the column as it
  // stands, so bound without conversion) beside forms that are converted or refused.
  std::vector<std::string> Dates = Plain;
  for (const char* D : {"'2024-06-01 10:00:00.000'", "'2024-06-01 10:00:00.003'", "'2024-06-01 10:00:00.001'",
                        "'20240601'", "'2024-02-30 00:00:00.000'", "N'2000-02-29 23:59:59.997'"})
    Dates.insert(Dates.end(), 3, D);
  TsqlTarget DateColumns;
  DateColumns.ColumnType = [](std::string_view) { return std::string("datetime"); };
  // Rounds with literals of one kind and one gap, where most statements repeat the one before but in their
  // values.
  const std::vector<std::string> Numbers = {"1",           "22", "7", "305", "0x1F", "2.5",
                                            "99999999999", "4",  "0", "0e0", "0.0",  "1234567890123456789"};
  const std::vector<std::string> Texts = {"'a'",
                                          "'it''s'",
                                          "'x y'",
                                          "''",
                                          "N'f'",
                                          "'b'",
                                          "'2024-06-01 10:00:00.000'",
                                          "'2024-06-01 10:00:00.001'"};
  const std::vector<std::string> Gaps = {"\r\n", " ", ";", "\n", " /*c*/ ", "\r\n;", "--x\n"};
  std::mt19937 Random(2026);
  const auto Pick = [&](const std::vector<std::string>& AFrom) { return AFrom[Random() % AFrom.size()]; };
  TsqlShapeCache PlainShapes, NativeShapes; // as two connections keep them across their scripts
  for (int Round = 0; Round < 4000; ++Round) {
    const bool Native = Round >= 2000;
    const TsqlTarget Target = Native ? DateColumns : TsqlTarget{false};
    const std::vector<std::string>& Literals = Round % 3 == 1   ? Numbers
                                               : Round % 3 == 2 ? Texts
                                               : Native         ? Dates
                                                                : Plain;
    // A statement mostly repeats the one before, or one of a few shapes the script interleaves; or, in every
    // fourth round, the script goes round a cycle of more shapes than the reader recognises in turn (with
    // literals of other kinds a statement has another shape), now and then leaving it.
    const std::vector<std::string> Interleaved = {Pick(Shapes), Pick(Shapes), Pick(Shapes)};
    std::vector<std::string> Cycle;
    for (int I = 0, N = Round % 4 == 3 ? 9 + static_cast<int>(Random() % 12) : 0; I < N; ++I)
      Cycle.push_back(Pick(Shapes));
    std::string Script, Shape = Pick(Shapes), Gap = Pick(Gaps);
    for (int I = 0, N = Cycle.empty() ? 1 + static_cast<int>(Random() % 12) : 60; I < N; ++I) {
      if (!Cycle.empty())
        Shape = Random() % 16 == 0 ? Pick(Shapes) : Cycle[static_cast<std::size_t>(I) % Cycle.size()];
      else if (Random() % 4 == 0)
        Shape = Random() % 2 ? Pick(Shapes) : Pick(Interleaved);
      std::string Statement = Shape;
      for (std::size_t At; (At = Statement.find('$')) != std::string::npos;)
        Statement.replace(At, 1, Pick(Literals));
      Script += Statement + (Round % 3 == 0 ? Pick(Gaps) : Gap);
    }
    SCOPED_TRACE(Script);
    TsqlShapeCache& Known = Native ? NativeShapes : PlainShapes;
    try {
      TranslateTsql(Script, Target);
    } catch (const EDatabaseError&) {
      for (TsqlShapeCache* Cache : {static_cast<TsqlShapeCache*>(nullptr), &Known}) {
        TsqlBatchReader Reader(Script, Target, Cache);
        EXPECT_THROW(
            {
              while (Reader.Next()) {
              }
            },
            EDatabaseError);
      }
      continue;
    }
    ExpectReaderGivesTheWholeTranslation(Script, Target, &Known);
    if (::testing::Test::HasFailure()) return;
  }
}

// A target whose columns are all varchar(50), counting into AAsked the column types asked for.
TsqlTarget CountingColumnTypes(int& AAsked) {
  TsqlTarget Target;
  Target.ColumnType = [&AAsked](std::string_view) {
    ++AAsked;
    return std::string("varchar(50)");
  };
  return Target;
}

// Shapes AFirst... of a cycle, each statement read as a script of its own through the shapes AKnown: how many
// column types they asked for, which tells how many were translated.
int ReadShapes(TsqlShapeCache& AKnown, std::size_t AFirst, std::size_t ACount) {
  int Asked = 0;
  const TsqlTarget Target = CountingColumnTypes(Asked);
  for (std::size_t K = AFirst; K < AFirst + ACount; ++K) {
    const std::string Text =
        "UPDATE T SET B = 'x' WHERE Id = 7" + kalvero::testing::ConditionsThatHold(K, 5, "A", "Id");
    TsqlBatchReader Reader(Text, Target, &AKnown); // which reads Text in place
    EXPECT_NE(Reader.Next(), nullptr);
  }
  return Asked;
}

// A connection's shapes outnumbered by a script that cycles through a few more than it keeps: the next round
// takes most translations from the cache (a cache that empties itself when full would translate every
// statement again). Translations are counted by the column types they ask for: each statement is read as a
// batch of its own, since a batch asks for a column's type once.
TEST(TsqlBatch, MoreShapesInTurnThanTheCacheHoldsAreMostlyTranslatedOnce) {
  constexpr std::size_t Shapes = 1200;
  std::vector<std::string> Script;
  for (std::size_t K = 0; K < Shapes; ++K)
    Script.push_back("UPDATE T SET B = 'x" + std::to_string(K) + "' WHERE Id = " + std::to_string(K + 7) +
                     kalvero::testing::ConditionsThatHold(K, 4, "A", "Id"));
  int Asked = 0;
  const TsqlTarget Target = CountingColumnTypes(Asked);
  TsqlShapeCache Known;
  std::vector<int> Rounds;
  for (int Round = 0; Round < 2; ++Round) {
    Asked = 0;
    std::size_t Read = 0;
    for (const std::string& Statement : Script) {
      TsqlBatchReader Reader(Statement, Target, &Known);
      while (Reader.Next()) ++Read;
    }
    EXPECT_EQ(Read, Shapes);
    Rounds.push_back(Asked);
  }
  EXPECT_GE(Rounds[0], static_cast<int>(Shapes)); // each new shape asks
  EXPECT_LT(Rounds[1], Rounds[0] / 2);
}

// A script whose writes hold subqueries nested deeper than SQLite's parser reads, and differ only in a
// literal, keeps one translation for the shape, as for shallow ones: the subqueries are checked (compiled
// alone) and written once.
TEST(TsqlBatch, DeepStatementsDifferingInALiteralAreTranslatedOnce) {
  const auto Nested = [](int ALevels, const std::string& AInner) {
    std::string Sql;
    for (int I = 0; I < ALevels; ++I) Sql += "(SELECT ";
    return Sql + AInner + std::string(static_cast<std::size_t>(ALevels), ')');
  };
  for (const std::string& Form :
       {"UPDATE T SET B = " + Nested(32, "'x#'") + " WHERE Id = 7",
        "UPDATE T SET B = 'x#' WHERE Id = " + Nested(20, "7 + A FROM T WHERE Id = #"),
        "DELETE FROM T WHERE Id = " + Nested(32, "#"),
        "INSERT INTO T (Id, B) VALUES (#, " + Nested(8, "'x'") + ")"}) {
    int Asked = 0, Compiled = 0;
    TsqlTarget Target = CountingColumnTypes(Asked);
    Target.Compiles = [&Compiled](std::string_view) { return ++Compiled > 0; };
    std::string Script;
    for (int K = 0; K < 30; ++K) {
      std::string Statement = Form;
      for (std::size_t At; (At = Statement.find('#')) != std::string::npos;)
        Statement.replace(At, 1, std::to_string(K + 1));
      Script += Statement + "\r\n";
    }
    TsqlShapeCache Known;
    TsqlBatchReader Reader(Script, Target, &Known);
    const TsqlNode* First = Reader.Next();
    ASSERT_NE(First, nullptr);
    EXPECT_NE(First->Stmt.Expr.Sql.find("WITH tsql_h1"), std::string::npos) << First->Stmt.Expr.Sql;
    const int CompiledOnce = Compiled, AskedOnce = Asked;
    int Read = 1;
    while (Reader.Next()) ++Read;
    EXPECT_EQ(Read, 30) << Form;
    // The subqueries of the first statement were checked and its columns asked for; not the others'.
    EXPECT_EQ(Compiled, CompiledOnce) << Form;
    EXPECT_EQ(Asked, AskedOnce) << Form;
  }
}

// Statements of shapes met once do not push out the shapes kept: after thousands of them, more than the cache
// holds, an earlier cycle of shapes is read without being translated again.
TEST(TsqlBatch, ShapesMetOnceLeaveTheKeptOnesInPlace) {
  TsqlShapeCache Known;
  constexpr std::size_t Cycle = 2000, Once = 6000;
  EXPECT_GE(ReadShapes(Known, 0, Cycle), static_cast<int>(Cycle)); // each new shape asks
  ReadShapes(Known, Cycle, Once);
  EXPECT_LT(ReadShapes(Known, 0, Cycle), static_cast<int>(Cycle / 20));
}

// A cycle of shapes read again and again takes the room of shapes left from earlier scripts rather than its
// own: after a few rounds it is translated no more.
TEST(TsqlBatch, ShapesOfEarlierScriptsMakeRoomFirst) {
  TsqlShapeCache Known;
  constexpr std::size_t Earlier = 3000, Cycle = 3000;
  ReadShapes(Known, Cycle, Earlier);
  for (int Round = 1; Round <= 5; ++Round) ReadShapes(Known, 0, Cycle);
  EXPECT_LT(ReadShapes(Known, 0, Cycle), static_cast<int>(Cycle / 10));
}

// A cycle of more shapes than the cache holds (4,096) leaves those it holds in place: the shapes met in one
// round do not push out the ones the next round finds.
TEST(TsqlBatch, ACycleOfMoreShapesThanTheCacheHoldsKeepsThoseItHolds) {
  TsqlShapeCache Known;
  constexpr std::size_t Cycle = 6000, Held = 4000;
  for (int Round = 1; Round <= 3; ++Round) ReadShapes(Known, 0, Cycle);
  EXPECT_LT(ReadShapes(Known, 0, Held), static_cast<int>(Held / 20));
}

TEST(TsqlBatch, SessionStatementsBecomeActions) {
  const TsqlBatch B = TranslateTsql(
      "/*TPSQLConnection.SetLockTimeOut*/SET LOCK_TIMEOUT 2000\r"
      "/*TPSQLConnection.SetExplicitDefaults*/SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED\r"
      "BEGIN TRAN SAVE TRANSACTION Level0 ROLLBACK TRANSACTION Level0 COMMIT ROLLBACK");
  std::vector<TsqlAction> Got;
  for (const TsqlNode& N : B.Nodes) Got.push_back(N.Stmt.Action);
  const std::vector<TsqlAction> Want = {
      TsqlAction::LockTimeout,         TsqlAction::Nothing, TsqlAction::BeginTran, TsqlAction::Savepoint,
      TsqlAction::RollbackToSavepoint, TsqlAction::Commit,  TsqlAction::Rollback};
  EXPECT_EQ(Got, Want);
  EXPECT_EQ(B.Nodes[0].Stmt.Number, 2000);
  EXPECT_EQ(B.Nodes[3].Stmt.Name, "Level0");
}

TEST(TsqlBatch, NestedRollbackBatchBecomesATree) {
  const std::string Sql = "/* TPDbxNestedTransaction.Rollback*/DECLARE @Version VARCHAR(60), @IX INT\r"
                          "SET @Version = @@VERSION\r"
                          "SET @IX = CASE WHEN @@MICROSOFTVERSION / 16777216 >= 9 THEN 0 ELSE 1 END\r"
                          "IF @IX = 0 BEGIN IF (SELECT @@trancount) >= 1 AND XACT_STATE() <> -1 "
                          "ROLLBACK TRANSACTION Level1 END\r"
                          "ELSE IF (SELECT @@trancount) >= 1 ROLLBACK TRANSACTION Level1";
  const TsqlBatch B = TranslateTsql(Sql);
  ASSERT_EQ(B.Nodes.size(), 4u);
  EXPECT_EQ(B.Nodes[0].Stmt.Action, TsqlAction::Declare);
  ASSERT_EQ(B.Nodes[0].Stmt.Vars.size(), 2u);
  EXPECT_EQ(B.Nodes[0].Stmt.Vars[1].Var, "@ix");
  const TsqlNode& If = B.Nodes[3];
  ASSERT_EQ(If.NodeKind, TsqlNode::Kind::If);
  ASSERT_EQ(If.Children.size(), 2u);
  EXPECT_EQ(If.Children[0].NodeKind, TsqlNode::Kind::Block);
  EXPECT_EQ(If.Children[0].Children[0].Children[0].Stmt.Action, TsqlAction::RollbackToSavepoint);
  EXPECT_EQ(If.Children[1].NodeKind, TsqlNode::Kind::If);
  EXPECT_EQ(If.Children[1].Children[0].Stmt.Name, "Level1");
}

TEST(TsqlBatch, ProcedureCallKeepsArgumentsAndOutput) {
  const TsqlBatch B =
      TranslateTsql("DECLARE @Identity INT\r\nEXEC dbo.GetNextNumber :TableName, :Increase, "
                    "@Identity OUTPUT, :HotelCustomerNumber, :LoginPkDepartment, :AChangeDate\r\n"
                    "SELECT @Identity");
  ASSERT_EQ(B.Nodes.size(), 3u);
  const TsqlStatement& E = B.Nodes[1].Stmt;
  EXPECT_EQ(E.Action, TsqlAction::ExecProc);
  EXPECT_EQ(E.Name, "getnextnumber");
  ASSERT_EQ(E.Vars.size(), 6u);
  EXPECT_EQ(E.Vars[2].Var, "@identity");
  EXPECT_EQ(E.Vars[0].Value.Sql, "SELECT ?1");
  EXPECT_EQ(E.Vars[0].Value.Binds, std::vector<std::string>{":tablename"});
}

std::string Repeat(std::string_view APiece, int ACount) {
  std::string R;
  R.reserve(APiece.size() * static_cast<std::size_t>(ACount));
  for (int I = 0; I < ACount; ++I) R += APiece;
  return R;
}

// Runs AWork on a thread with a stack of ASize bytes.
void OnStack(std::size_t ASize, const std::function<void()>& AWork) {
  pthread_attr_t Attr;
  ASSERT_EQ(pthread_attr_init(&Attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&Attr, ASize), 0);
  pthread_t Thread;
  auto Run = [](void* AArg) -> void* {
    (*static_cast<const std::function<void()>*>(AArg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&Thread, &Attr, Run, const_cast<std::function<void()>*>(&AWork)), 0);
  pthread_join(Thread, nullptr);
  pthread_attr_destroy(&Attr);
}

// A worker's stack is 2 MB. Sanitizers make every frame several times larger, so there the levels that must
// still translate get a stack grown alike.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t WorkerStack = 8 * 1024 * 1024;
#else
constexpr std::size_t WorkerStack = 2 * 1024 * 1024;
#endif

TEST(TsqlBatch, NestingBeyondTheLimitIsRefusedWithTheServersError) {
  const std::vector<std::string> TooDeep = {
      "SELECT " + Repeat("ISNULL(", 5000) + "1" + Repeat(", 2)", 5000),
      "SELECT " + Repeat("CONVERT(varchar(10), ", 5000) + "1" + Repeat(")", 5000),
      "SELECT " + Repeat("LEN(", 5000) + "'a'" + Repeat(")", 5000),
      Repeat("IF 1=1 ", 20000) + "SELECT 1",
      Repeat("BEGIN ", 20000) + "SELECT 1" + Repeat(" END", 20000),
      "IF 1=0 SELECT 1" + Repeat(" ELSE IF 1=0 SELECT 1", 20000) + " ELSE SELECT 2",
      "SELECT 1 WHERE 1 = " + Repeat("ISNULL(", 200) + "1" + Repeat(", 2)", 200)};
  const std::vector<std::string> DeepEnough = {
      "SELECT " + Repeat("ISNULL(", 100) + "1" + Repeat(", 2)", 100), Repeat("IF 1=1 ", 100) + "SELECT 1",
      Repeat("BEGIN ", 100) + "SELECT 1" + Repeat(" END", 100),
      "IF 1=0 SELECT 1" + Repeat(" ELSE IF 1=0 SELECT 1", 100) + " ELSE SELECT 2"};
  std::vector<std::string> Failures;
  OnStack(WorkerStack, [&] {
    for (const std::string& Sql : TooDeep)
      for (bool Reader : {false, true}) {
        try {
          if (Reader) {
            TsqlBatchReader R(Sql);
            while (R.Next()) {
            }
          } else {
            TranslateTsql(Sql);
          }
          Failures.push_back("not refused: " + Sql.substr(0, 40));
        } catch (const EDatabaseError& E) {
          if (E.NativeCode() != 191 ||
              E.Message() != "Some part of your SQL statement is nested too deeply. Rewrite the query or "
                             "break it up into smaller queries.")
            Failures.push_back(Sql.substr(0, 40) + ": " + E.Message());
        }
      }
    for (const std::string& Sql : DeepEnough) {
      try {
        TranslateTsql(Sql);
      } catch (const EDatabaseError& E) {
        Failures.push_back(Sql.substr(0, 40) + ": " + E.Message());
      }
    }
  });
  EXPECT_EQ(Failures, std::vector<std::string>{});

  // On a stack too small for the level limit the room left decides: still the server's error, never a crash.
  std::vector<int> Codes;
  OnStack(384 * 1024, [&] {
    for (const std::string& Sql : TooDeep) {
      try {
        TranslateTsql(Sql);
      } catch (const EDatabaseError& E) {
        Codes.push_back(E.NativeCode());
      }
    }
  });
  EXPECT_EQ(Codes, std::vector<int>(TooDeep.size(), 191));
}

TEST(TsqlBatch, StatementsStartingWithAnOperatorAreTranslatedWithoutReadingBeforeTheText) {
  // The text ahead of the first token is never looked at (sanitizers catch a read before the buffer).
  for (const char* Sql : {"=x", "<>x", "=ESe =", "= x IN (1)", "<x BETWEEN 1 AND 2"})
    EXPECT_NO_THROW(RewriteTsqlStatement(Sql)) << Sql;
}

TEST(TsqlBatch, TokensReadWhileLookingAheadDoNotInvalidateTheOneAtHand) {
  // Found by fuzzing: looking ahead reads further tokens, which moved the token being rewritten (sanitizers
  // catch the read of the freed one). It can fail only in the sanitizer build (scripts/test.sh runs it
  // there): elsewhere the freed token usually still holds its text and the test passes on the fault too.
  const std::string Sql("IN\x05\x05\x05\x05\x05WITH "
                        "\x05\x05\x05\x05\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                        "\x05\x05WITH C AS (SEISERT INTO \x8aKinds (Id, Small) "
                        ")VA\x00\x00\x00\x00\x00\xfd)),\x02(.2\x00\x00\x00\x00"
                        "\x00\x00\x00\xfd)",
                        102);
  TsqlTarget Target;
  Target.ColumnType = [](std::string_view AColumn) { return AColumn.size() % 2 ? "int" : "smallint"; };
  try {
    TranslateTsql(Sql, Target);
  } catch (const EDatabaseError&) {
  }
}

TEST(TsqlBatch, ChainsOfOperatorsAreWrittenFlat) {
  // One call holds a chain or a nesting of operators, their parentheses left out, with its program in
  // postfix order; "*", "/" and "%" bind first.
  EXPECT_EQ(
      RewriteTsqlStatement("SELECT a + b - c + d / e % f * g + h"),
      "SELECT tsql_arith(a, b, c, d, e, f, g, h, '. . tsql_any_add . tsql_any_subtract . . tsql_any_divide . "
      "tsql_modulo . tsql_any_multiply tsql_any_add . tsql_any_add')");
  EXPECT_EQ(RewriteTsqlStatement("SELECT a * ((b + 1)) - (c)"),
            "SELECT tsql_arith(a, b, 1, (c), '. . . tsql_any_add tsql_any_multiply . tsql_any_subtract')");
  EXPECT_EQ(RewriteTsqlStatement("SELECT a + 1"), "SELECT tsql_any_add(a, 1)");
  EXPECT_EQ(RewriteTsqlStatement("SELECT COALESCE(a, COALESCE(b, c)), COALESCE(COALESCE(a, b), c)"),
            "SELECT COALESCE(a, b, c), COALESCE(COALESCE(a, b), c)");
  // A call takes 100 operands at most (SQLite takes 127 arguments): a longer chain nests one call for each
  // hundred terms, so that the depth grows a hundred times slower than the chain (up to the longest chain
  // taken).
  constexpr int Terms = 2000;
  std::string Sql = "SELECT 1";
  for (int I = 1; I < Terms; ++I) Sql += " + 1";
  const std::string Flat = RewriteTsqlStatement(Sql);
  int Depth = 0, Deepest = 0;
  for (const char C : Flat) Deepest = std::max(Deepest, Depth += C == '(' ? 1 : C == ')' ? -1 : 0);
  EXPECT_LT(Deepest, Terms / 90);
}

TEST(TsqlBatch, RecursiveWithNeedsTheNativeDriverForItsLimit) {
  const char* Sql = "WITH C AS (SELECT 1 AS X UNION ALL SELECT X + 1 FROM C) SELECT X FROM C";
  EXPECT_THROW(TranslateTsql(Sql, TsqlTarget{false}), EDatabaseError);
  EXPECT_NO_THROW(TranslateTsql("WITH C AS (SELECT 1 AS X) SELECT X FROM C", TsqlTarget{false}));
}

// A constant DEFAULT is worked out on the connection: a data exception of its value is the definition's
// refusal by name, while the connection's own failure (out of memory, a lost file) goes as it is.
TEST(TsqlBatch, AConstantDefaultsValueErrorIsRefusedAndTheConnectionsFailurePasses) {
  struct Case {
    int Native;
    const char* State;
    int Raised; // the definition's error
  };
  for (const Case& X : {Case{245, "22018", NativeNotSupported}, Case{8115, "22003", NativeNotSupported},
                        Case{NativeOutOfMemory, "HY001", NativeOutOfMemory},
                        Case{NativeGeneralNetworkError, "08S01", NativeGeneralNetworkError}}) {
    TsqlTarget Failing;
    Failing.ConstantValue = [&](std::string_view) -> std::string {
      throw EDatabaseError("failed", X.Native, X.State, "SQLite");
    };
    int Raised = 0;
    try {
      TranslateTsql("CREATE TABLE T (A int DEFAULT 'x')", Failing);
    } catch (const EDatabaseError& E) {
      Raised = E.NativeCode();
    }
    EXPECT_EQ(Raised, X.Raised) << X.Native;
  }
}

TEST(TsqlLike, ServerPatterns) {
  struct Case {
    const char* Value;
    const char* Pattern;
    bool Match;
  } Cases[] = {{"Invoice", "inv%", true},
               {"Invoice", "%VOICE", true},
               {"Invoice", "I_voice", true},
               {"Invoice", "Invoic", false},
               {"b1", "[a-c]1", true},
               {"d1", "[a-c]1", false},
               {"d1", "[^a-c]1", true},
               {"a]", "a]", true},
               {"[x", "[x", true},
               {"50%", "50!%", true},
               {"500", "50!%", false},
               {"ÆBLE", "æb%", true},
               {"", "%", true},
               {"abc", "a%%c", true},
               {"aXbXc", "%b%c", true},
               {"Ølsted", "[æøå]%", true},
               // What follows the last "%" matches the value's end: not past its start, nor into what the
               // pieces before the "%" took.
               {"ab", "%abc", false},
               {"bc", "_%bc", false},
               {"abc", "_%bc", true},
               {"nr 1234567", "%[0-9][0-9][0-9][0-9][0-9][0-9]", true},
               {"nr 12345x", "%[0-9][0-9][0-9][0-9][0-9]", false}};
  for (const Case& C : Cases)
    EXPECT_EQ(TsqlLike(C.Value, C.Pattern, U'!'), C.Match) << C.Value << " LIKE " << C.Pattern;
}

TEST(DatabaseError, MasksPasswordsInStatements) {
  const EDatabaseError E("x", 0, "", "", "HostName=h;Password=s3cret;Database=d");
  EXPECT_EQ(E.Statement(), "HostName=h;Password=***;Database=d");
  EXPECT_EQ(MaskPasswords("DRIVER={x};PWD={a}}b};UID={u}"), "DRIVER={x};PWD={***};UID={u}");
  EXPECT_EQ(MaskPasswords("ALTER LOGIN x WITH PASSWORD = 'it''s', CHECK_POLICY = OFF"),
            "ALTER LOGIN x WITH PASSWORD = '***', CHECK_POLICY = OFF");
  EXPECT_EQ(MaskPasswords("UPDATE P SET PasswordHash = 'AB' WHERE Id = 1"),
            "UPDATE P SET PasswordHash = '***' WHERE Id = 1");
  EXPECT_EQ(MaskPasswords("SELECT a = 1 FROM T"), "SELECT a = 1 FROM T");
}

} // namespace
} // namespace kalvero::sql
