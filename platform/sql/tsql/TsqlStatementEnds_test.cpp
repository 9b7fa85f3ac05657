// Where a batch is cut into statements: only where a statement can begin. A word that starts statements
// inside another's own grammar (ALTER TABLE ... DROP COLUMN, GRANT SELECT, ON DELETE, OFFSET ... FETCH) is
// that statement's; and what ALTER TABLE does on SQLite: the server's result, or a refusal by name.
#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTranslateCommon.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kalvero::sql {
namespace {

using namespace semantics_test;

struct EndCase {
  std::string_view Word; // the word of Starters the statement holds
  const char* Sql;
  // Read back with SQLite's own API after Sql ran (nullptr: Sql's own rows), or nullptr where it is refused.
  const char* Check;
  // The rows Check gives; for a refusal the construct named.
  const char* Expected;
};

class StatementEnds : public Semantics {
protected:
  // "" when X gave what it should; else what went wrong.
  std::string Verify(const EndCase& X) {
    try {
      const std::string Rows = Semantics::Rows(X.Sql);
      if (X.Check == nullptr && std::string_view(X.Expected).starts_with("#"))
        return "ran, where " + std::string(X.Expected + 1) + " is refused; rows " + Rows;
      const std::string Got = X.Check ? Stored(X.Check) : Rows;
      return Got == X.Expected ? "" : "gave " + Got;
    } catch (const EDatabaseError& E) {
      const std::string Refused = "T-SQL construct not supported on SQLite: ";
      if (!std::string_view(X.Expected).starts_with("#")) return "failed: " + E.Message();
      if (E.Message() != Refused + (X.Expected + 1)) return "failed: " + E.Message();
      // Refused whole: the statement named is the whole text, not a piece cut off at the word (where the
      // word leads it, what follows may be another statement).
      std::string_view Whole = X.Sql;
      if (Whole.ends_with(';')) Whole.remove_suffix(1);
      if (!Whole.starts_with(X.Word) && E.Statement() != Whole) return "refused the piece " + E.Statement();
      return "";
    }
  }
};

// clang-format off
const std::vector<EndCase> EndCases = {
    {"SELECT", "INSERT INTO Dept (DeptNumber, Name) SELECT 7, 'x' UNION SELECT 8, 'y'",
     "SELECT DeptNumber FROM Dept WHERE DeptNumber > 6 ORDER BY 1", "7;8"},
    {"SELECT", "GRANT SELECT, INSERT, UPDATE, DELETE ON Dept TO public", nullptr, "#GRANT"},
    {"INSERT", "DENY INSERT ON Dept TO public", nullptr, "#DENY"},
    {"INSERT", "CREATE TRIGGER Tr ON Dept AFTER INSERT AS INSERT INTO Child VALUES (1, 1)", nullptr,
     "#CREATE TRIGGER"},
    {"UPDATE", "CREATE TRIGGER Tr ON Dept FOR INSERT, UPDATE, DELETE AS UPDATE Child SET Id = 2", nullptr,
     "#CREATE TRIGGER"},
    {"UPDATE", "REVOKE UPDATE ON Dept FROM public", nullptr, "#REVOKE"},
    {"DELETE", "ALTER TABLE Child ADD CONSTRAINT FK_Child FOREIGN KEY (Id) REFERENCES Dept (DeptNumber) ON DELETE "
               "CASCADE",
     nullptr, "#ALTER statement in this form"},
    {"SET", "ALTER TABLE Child ADD CONSTRAINT FK_Child FOREIGN KEY (Id) REFERENCES Dept (DeptNumber) ON DELETE SET "
            "NULL ON UPDATE SET DEFAULT",
     nullptr, "#ALTER statement in this form"},
    {"SET", "UPDATE Dept SET Name = (SELECT 'q') WHERE DeptNumber = 1", "SELECT Name FROM Dept WHERE DeptNumber = 1",
     "q"},
    {"SET", "ALTER TABLE Dept SET (LOCK_ESCALATION = TABLE)", nullptr, "#ALTER statement in this form"},
    {"DECLARE", "DECLARE @v int = (SELECT MAX(DeptNumber) FROM Dept) INSERT INTO Dept VALUES (@v + 10, 'd')",
     "SELECT MAX(DeptNumber) FROM Dept", "12"},
    {"IF", "DROP TABLE IF EXISTS Child", "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Child'", "0"},
    {"IF", "ALTER TABLE Dept DROP COLUMN IF EXISTS Nothing", "SELECT group_concat(name) FROM pragma_table_info('Dept')",
     "DeptNumber,Name"},
    {"IF", "ALTER TABLE Dept DROP CONSTRAINT IF EXISTS DF_Dept_Name", nullptr, "#ALTER TABLE ... DROP CONSTRAINT"},
    {"IF", "IF 1 = 1 INSERT INTO Dept VALUES (9, 'i')", "SELECT Name FROM Dept WHERE DeptNumber = 9", "i"},
    {"ELSE", "SELECT CASE WHEN DeptNumber = 1 THEN 'a' ELSE 'b' END FROM Dept ORDER BY DeptNumber", nullptr, "a;b"},
    {"BEGIN", "BEGIN TRAN INSERT INTO Dept VALUES (9, 'b') COMMIT", "SELECT Name FROM Dept WHERE DeptNumber = 9", "b"},
    {"END", "IF 1 = 0 BEGIN INSERT INTO Dept VALUES (9, 'e') END ELSE BEGIN INSERT INTO Dept VALUES (10, 'f') END",
     "SELECT group_concat(Name) FROM Dept WHERE DeptNumber > 8", "f"},
    {"EXEC", "INSERT INTO Dept EXEC sp_who", nullptr, "#INSERT ... EXEC"},
    {"EXECUTE", "GRANT EXECUTE ON SomeProcedure TO public", nullptr, "#GRANT"},
    {"EXECUTE", "CREATE PROCEDURE P WITH EXECUTE AS OWNER AS SELECT 1", nullptr, "#CREATE PROCEDURE"},
    {"COMMIT", "BEGIN TRANSACTION UPDATE Dept SET Name = 'c' WHERE DeptNumber = 1 COMMIT TRANSACTION",
     "SELECT Name FROM Dept WHERE DeptNumber = 1", "c"},
    {"ROLLBACK", "ALTER DATABASE CURRENT SET SINGLE_USER WITH ROLLBACK IMMEDIATE", nullptr, "#ALTER DATABASE"},
    {"ROLLBACK", "BEGIN TRAN INSERT INTO Dept VALUES (9, 'r') ROLLBACK", "SELECT COUNT(*) FROM Dept", "2"},
    {"SAVE", "BEGIN TRAN SAVE TRAN s INSERT INTO Dept VALUES (9, 's') ROLLBACK TRAN s COMMIT",
     "SELECT COUNT(*) FROM Dept", "2"},
    {"CREATE", "GRANT CREATE TABLE TO public", nullptr, "#GRANT"},
    {"CREATE", "CREATE OR ALTER VIEW V AS SELECT 1 AS X", nullptr, "#CREATE OR ALTER VIEW"},
    {"DROP", "ALTER TABLE Staff DROP COLUMN Code", "SELECT group_concat(name) FROM pragma_table_info('Staff')",
     "Number,Name,Hired,Rank,Active"},
    {"DROP", "ALTER TABLE [dbo].[Staff] DROP COLUMN [Code], Rank, COLUMN Active",
     "SELECT group_concat(name) FROM pragma_table_info('Staff')", "Number,Name,Hired"},
    {"DROP", "ALTER TABLE Staff DROP CONSTRAINT DF_Staff_Code", nullptr, "#ALTER TABLE ... DROP CONSTRAINT"},
    {"DROP", "ALTER TABLE Staff DROP DF_Staff_Code", nullptr, "#ALTER TABLE ... DROP CONSTRAINT"},
    {"DROP", "ALTER TABLE Staff DROP COLUMN Code, CONSTRAINT DF_Staff_Code", nullptr,
     "#ALTER TABLE ... DROP CONSTRAINT"},
    {"ALTER", "ALTER TABLE Staff ALTER COLUMN Rank bigint NULL", nullptr, "#ALTER TABLE ... ALTER COLUMN"},
    {"ALTER", "CREATE OR ALTER PROCEDURE P AS SELECT 1 SELECT 2", nullptr, "#CREATE OR ALTER PROCEDURE"},
    {"ALTER", "ALTER PROC P AS DELETE FROM Dept", nullptr, "#ALTER PROC"},
    {"ALTER", "ALTER TABLE Dept NOCHECK CONSTRAINT ALL", nullptr, "#ALTER statement in this form"},
    {"ALTER", "ALTER TABLE Dept WITH CHECK CHECK CONSTRAINT ALL", nullptr, "#ALTER statement in this form"},
    {"TRUNCATE", "TRUNCATE TABLE Child SELECT COUNT(*) FROM Child", nullptr, "0"},
    {"WHILE", "WHILE 1 = 0 SELECT 1", nullptr, "#WHILE"},
    {"PRINT", "PRINT 'x'", nullptr, "#PRINT"},
    {"RETURN", "RETURN 1", nullptr, "#RETURN"},
    {"RETURN", "CREATE FUNCTION F() RETURNS int AS BEGIN RETURN (SELECT 1) END", nullptr, "#CREATE FUNCTION"},
    {"DBCC", "DBCC CHECKIDENT ('Dept', RESEED, 0) WITH NO_INFOMSGS", nullptr, "#DBCC"},
    {"KILL", "KILL 52 WITH STATUSONLY", nullptr, "#KILL"},
    {"USE", "USE master", nullptr, "#USE"},
    {"GOTO", "GOTO Later", nullptr, "#GOTO"},
    {"RAISERROR", "RAISERROR ('x', 16, 1) WITH NOWAIT", nullptr, "#RAISERROR"},
    {"OPEN", "OPEN Rows", nullptr, "#OPEN"},
    {"FETCH", "FETCH NEXT FROM Rows INTO @v", nullptr, "#FETCH"},
    {"FETCH", "SELECT Name FROM Dept ORDER BY DeptNumber OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY", nullptr,
     "#OFFSET"},
    {"CLOSE", "CLOSE Rows", nullptr, "#CLOSE"},
    {"DEALLOCATE", "DEALLOCATE Rows", nullptr, "#DEALLOCATE"},
    {"GRANT", "GRANT SELECT ON Dept TO public WITH GRANT OPTION", nullptr, "#GRANT"},
    {"REVOKE", "REVOKE GRANT OPTION FOR SELECT ON Dept FROM public CASCADE", nullptr, "#REVOKE"},
    {"DENY", "DENY SELECT, INSERT, UPDATE, DELETE ON Dept TO public", nullptr, "#DENY"},
    {"BACKUP", "GRANT BACKUP DATABASE TO public", nullptr, "#GRANT"},
    {"BACKUP", "BACKUP DATABASE Product TO DISK = 'p.bak'", nullptr, "#BACKUP"},
    {"RESTORE", "RESTORE DATABASE Product FROM DISK = 'p.bak'", nullptr, "#RESTORE"},
    {"MERGE", "MERGE Dept AS t USING (SELECT 9 AS N) AS s ON t.DeptNumber = s.N WHEN MATCHED THEN UPDATE SET "
              "Name = 'm' WHEN NOT MATCHED THEN INSERT (DeptNumber, Name) VALUES (s.N, 'm') WHEN NOT MATCHED BY "
              "SOURCE THEN DELETE;",
     nullptr, "#MERGE"},
    {"MERGE", "SELECT d.Name FROM Dept d INNER MERGE JOIN Child c ON c.DeptNumber = d.DeptNumber", nullptr,
     "#join hint MERGE"},
    {"WAITFOR", "WAITFOR DELAY '00:00:01'", nullptr, "#WAITFOR"},
};
// clang-format on

TEST_F(StatementEnds, AWordThatStartsStatementsIsAStatementsOwnWhereItsGrammarHoldsIt) {
  std::map<std::string_view, int> Rows;
  for (const EndCase& X : EndCases) {
    ++Rows[X.Word];
    // Each case on the database as it was.
    TearDown();
    SetUp();
    EXPECT_EQ(Verify(X), "") << X.Sql;
  }
  for (const std::string_view W : translate::Starters) EXPECT_GT(Rows[W], 0) << W << " has no case";
}

// After such a statement, the next one begins where its own first word stands.
TEST_F(StatementEnds, TheStatementAfterBeginsAtItsFirstWord) {
  C.Execute(
      "ALTER TABLE Staff DROP COLUMN Code DROP TABLE Child\n"
      "ALTER TABLE Dept ADD Extra int ALTER TABLE Dept ADD More int DELETE FROM Dept WHERE DeptNumber = 2");
  EXPECT_EQ(Stored("SELECT group_concat(name) FROM pragma_table_info('Staff')"),
            "Number,Name,Hired,Rank,Active");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Child'"), "0");
  EXPECT_EQ(Stored("SELECT group_concat(name) FROM pragma_table_info('Dept')"), "DeptNumber,Name,Extra,More");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM Dept"), "1");
  try {
    C.Execute("INSERT INTO Dept VALUES (9, 'g') GRANT SELECT ON Dept TO public WITH GRANT OPTION SELECT 1");
    ADD_FAILURE() << "GRANT ran";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.Statement(), "GRANT SELECT ON Dept TO public WITH GRANT OPTION");
  }
}

// ALTER TABLE ... DROP COLUMN: the column gone and every row kept, or the server's error where the column is
// missing or others depend on it; a list of columns all or none.
TEST_F(StatementEnds, DropColumnKeepsTheRowsOrGivesTheServersError) {
  C.Execute("CREATE TABLE Made (Id int NOT NULL PRIMARY KEY, Code varchar(5), Note varchar(10) DEFAULT 'n', "
            "Ref int REFERENCES Dept (DeptNumber), Chk int CHECK (Chk > 0), Uq int UNIQUE, Pick int, Spare "
            "varchar(4), Cash money, CONSTRAINT CK_Made_Pick CHECK (Pick < 10))");
  C.Execute("CREATE INDEX IxMadeCode ON Made (Code)");
  C.Execute(
      "INSERT INTO Made (Id, Code, Ref, Spare, Cash) VALUES (1, 'a', 1, 'x', 2.5) INSERT INTO Made (Id, "
      "Code, Spare) VALUES (2, 'b', 'y')");
  const auto Columns = [&] { return Stored("SELECT group_concat(name) FROM pragma_table_info('Made')"); };
  const std::string All = Columns();
  const std::string Access = " failed because one or more objects access this column.";
  struct DropCase {
    const char* Sql;
    int Number;
    std::string Message;
  };
  const std::vector<DropCase> Errors = {
      {"ALTER TABLE Made DROP COLUMN Id", 5074,
       "The object 'PK_Made' is dependent on column 'Id'. ALTER TABLE DROP COLUMN Id" + Access},
      {"ALTER TABLE Made DROP COLUMN code", 5074,
       "The index 'IxMadeCode' is dependent on column 'code'. ALTER TABLE DROP COLUMN code" + Access},
      {"ALTER TABLE Made DROP COLUMN Note", 5074,
       "The object 'DF_Made_Note' is dependent on column 'Note'. ALTER TABLE DROP COLUMN Note" + Access},
      {"ALTER TABLE Made DROP COLUMN Ref", 5074,
       "The object 'FK_Made_Dept' is dependent on column 'Ref'. ALTER TABLE DROP COLUMN Ref" + Access},
      {"ALTER TABLE Made DROP COLUMN Chk", 5074,
       "The object 'CK_Made_Chk' is dependent on column 'Chk'. ALTER TABLE DROP COLUMN Chk" + Access},
      {"ALTER TABLE Made DROP COLUMN Pick", 5074,
       "The object 'CK_Made_Pick' is dependent on column 'Pick'. ALTER TABLE DROP COLUMN Pick" + Access},
      {"ALTER TABLE Made DROP COLUMN Uq", 5074,
       "The object 'UQ_Made' is dependent on column 'Uq'. ALTER TABLE DROP COLUMN Uq" + Access},
      {"ALTER TABLE Made DROP COLUMN Missing", 4924,
       "ALTER TABLE DROP COLUMN failed because column 'Missing' does not exist in table 'Made'."},
      {"ALTER TABLE Nowhere DROP COLUMN Code", 4902,
       "Cannot find the object \"Nowhere\" because it does not exist or you do not have permissions."},
      // All or none: the first column stays where the second cannot go.
      {"ALTER TABLE Made DROP COLUMN Spare, Id", 5074,
       "The object 'PK_Made' is dependent on column 'Id'. ALTER TABLE DROP COLUMN Id" + Access},
      {"ALTER TABLE Made DROP COLUMN Spare, Spare", 4924,
       "ALTER TABLE DROP COLUMN failed because column 'Spare' does not exist in table 'Made'."},
  };
  for (const DropCase& X : Errors) {
    std::string Message;
    EXPECT_EQ(ErrorOf(X.Sql, &Message), X.Number) << X.Sql;
    EXPECT_EQ(Message, X.Message) << X.Sql;
    EXPECT_EQ(Columns(), All) << X.Sql;
  }
  // Also inside the client's transaction, which goes on.
  C.BeginTransaction();
  EXPECT_EQ(ErrorOf("ALTER TABLE Made DROP COLUMN Spare, Missing"), 4924);
  C.Execute("ALTER TABLE Made DROP COLUMN Spare, Cash");
  C.Commit();
  EXPECT_EQ(Columns(), "Id,Code,Note,Ref,Chk,Uq,Pick");
  EXPECT_EQ(Stored("SELECT Id, Code, Ref FROM Made ORDER BY Id"), "1|a|1;2|b|NULL");
  C.Execute("ALTER TABLE Made DROP COLUMN IF EXISTS Spare, Missing");
  EXPECT_EQ(Columns(), "Id,Code,Note,Ref,Chk,Uq,Pick");

  C.Execute("CREATE TABLE One (A int)");
  std::string Message;
  EXPECT_EQ(ErrorOf("ALTER TABLE One DROP COLUMN A", &Message), 4923);
  EXPECT_EQ(Message,
            "ALTER TABLE DROP COLUMN failed because 'A' is the only data column in table 'One'. A table "
            "must have at least one data column.");
  // What SQLite's schema reads the column by beside these (a view here) keeps it: refused by name.
  C.ExecuteNative("CREATE VIEW PickView AS SELECT Pick FROM Made");
  C.ExecuteNative("DROP INDEX IxMadeCode");
  C.Execute("ALTER TABLE Made DROP COLUMN Code");
  EXPECT_EQ(Outcome("ALTER TABLE Made DROP COLUMN Chk, Pick"), "#5074");
  C.ExecuteNative("CREATE TABLE Plain (A int, B int)");
  C.ExecuteNative("CREATE VIEW PlainView AS SELECT B FROM Plain");
  EXPECT_EQ(Outcome("ALTER TABLE Plain DROP COLUMN B"), "#refused");
  EXPECT_EQ(Stored("SELECT group_concat(name) FROM pragma_table_info('Plain')"), "A,B");
}

// The layer's knowledge of a table's columns follows a dropped column: its translations, and the types it
// converts by, within the batch and after it.
TEST_F(StatementEnds, WhatTheLayerKnowsOfADroppedColumnGoesWithIt) {
  C.Execute("CREATE TABLE Made (Id int, V varchar(5))");
  C.Execute("INSERT INTO Made VALUES (1, '7')");
  EXPECT_EQ(Rows("SELECT V FROM Made"), "7");
  C.Execute("ALTER TABLE Made DROP COLUMN V ALTER TABLE Made ADD V int INSERT INTO Made VALUES (2, '8')");
  EXPECT_EQ(Stored("SELECT Id, V, typeof(V) FROM Made ORDER BY Id"), "1|NULL|null;2|8|integer");
  EXPECT_EQ(Outcome("SELECT V + 1 FROM Made WHERE Id = 2"), "9");
  C.Execute("ALTER TABLE Made DROP COLUMN V");
  EXPECT_EQ(Outcome("SELECT V FROM Made"), "#207");
  EXPECT_EQ(Outcome("INSERT INTO Made VALUES (3, '9')"), "#213");
}

// ALTER TABLE ... ADD with a default: a nullable column stays NULL in the rows there are unless WITH VALUES
// is written, as on the server; a new row takes the default; the column is declared as CREATE TABLE declares
// it.
TEST_F(StatementEnds, AnAddedColumnsDefaultFillsTheRowsAsOnTheServer) {
  struct AddCase {
    const char* Definition;
    const char* Existing; // the rows there were
    const char* Added;    // a row inserted after
  };
  const std::vector<AddCase> Cases = {
      {"Flag varchar(5) NULL DEFAULT 'n'", "NULL;NULL", "n"},
      {"Flag varchar(5) DEFAULT ('n')", "NULL;NULL", "n"},
      {"Flag varchar(5) CONSTRAINT DF_Dept_Flag DEFAULT 'n'", "NULL;NULL", "n"},
      {"Flag varchar(5) NULL DEFAULT ('n') WITH VALUES", "n;n", "n"},
      {"Flag int NOT NULL DEFAULT (0)", "0;0", "0"},
      {"Flag int NOT NULL DEFAULT 3 WITH VALUES", "3;3", "3"},
      {"Flag int NULL DEFAULT NULL", "NULL;NULL", "NULL"},
      {"Flag int NULL", "NULL;NULL", "NULL"},
  };
  for (const AddCase& X : Cases) {
    TearDown();
    SetUp();
    std::string Definition = X.Definition;
    if (const std::size_t With = Definition.find(" WITH VALUES"); With != std::string::npos)
      Definition.resize(With);
    C.Execute(std::string("CREATE TABLE Twin (") + Definition + ")");
    // Its count of rows is the server's: none.
    EXPECT_EQ(Rows(std::string("ALTER TABLE Dept ADD ") + X.Definition + " SELECT @@ROWCOUNT"), "0")
        << X.Definition;
    C.Execute("INSERT INTO Dept (DeptNumber, Name) VALUES (3, 'new')");
    EXPECT_EQ(Stored("SELECT Flag FROM Dept WHERE DeptNumber < 3 ORDER BY 1"), X.Existing) << X.Definition;
    EXPECT_EQ(Stored("SELECT Flag FROM Dept WHERE DeptNumber = 3"), X.Added) << X.Definition;
    EXPECT_EQ(
        Stored("SELECT type, \"notnull\", dflt_value FROM pragma_table_info('Dept') WHERE name = 'Flag'"),
        Stored("SELECT type, \"notnull\", dflt_value FROM pragma_table_info('Twin')"))
        << X.Definition;
  }
  // The added column checks a text's length as CREATE TABLE's does. (Sent as a query, it runs all the same.)
  EXPECT_EQ(Rows("ALTER TABLE Staff ADD Mark varchar(2) NULL DEFAULT 'n'"), "");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM Staff WHERE Mark IS NULL"), "5");
  EXPECT_EQ(ErrorOf("UPDATE Staff SET Mark = 'abc' WHERE Number = 1"), 8152);
  // Rows written once more would be an UPDATE to the table's triggers: refused by name, nothing added.
  C.ExecuteNative("CREATE TRIGGER DeptLog AFTER UPDATE ON Dept BEGIN SELECT 1; END");
  std::string Message;
  EXPECT_EQ(ErrorOf("ALTER TABLE Dept ADD Other int DEFAULT 1", &Message), NativeNotSupported);
  EXPECT_EQ(Message,
            "T-SQL construct not supported on SQLite: ALTER TABLE ... ADD of a nullable column with a "
            "DEFAULT without WITH VALUES to a table with triggers");
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM pragma_table_info('Dept') WHERE name = 'Other'"), "0");
}

// A NOT NULL column without a default goes only to an empty table (the server's 4901 otherwise); a key column
// is refused by name. Neither leaves a column behind where it fails.
TEST_F(StatementEnds, ANotNullColumnWithoutADefaultIsAddedToAnEmptyTableOnly) {
  for (const char* Definition : {"Flag int NOT NULL", "Flag int NOT NULL DEFAULT NULL"}) {
    TearDown();
    SetUp();
    C.Execute("CREATE TABLE Empty (Id int NULL)");
    EXPECT_EQ(Outcome(std::string("ALTER TABLE Empty ADD ") + Definition), "") << Definition;
    EXPECT_EQ(Stored("SELECT \"notnull\" FROM pragma_table_info('Empty') WHERE name = 'Flag'"), "1");
    std::string Message;
    EXPECT_EQ(ErrorOf(std::string("ALTER TABLE Dept ADD ") + Definition, &Message), 4901) << Definition;
    EXPECT_NE(Message.find("Column 'Flag' cannot be added to non-empty table 'Dept'"), std::string::npos)
        << Message;
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM pragma_table_info('Dept') WHERE name = 'Flag'"), "0");
  }
  for (const char* Definition :
       {"Code int NULL PRIMARY KEY", "Code int UNIQUE", "Code int CONSTRAINT UQ_X UNIQUE"}) {
    std::string Message;
    EXPECT_EQ(ErrorOf(std::string("ALTER TABLE Empty ADD ") + Definition, &Message), NativeNotSupported)
        << Definition;
    EXPECT_EQ(Message,
              "T-SQL construct not supported on SQLite: ALTER TABLE ... ADD of a PRIMARY KEY or UNIQUE "
              "column");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM pragma_table_info('Empty') WHERE name = 'Code'"), "0");
  }
}

} // namespace
} // namespace kalvero::sql
