// The connection API, and the cases that hold on every back-end that runs the system's T-SQL on SQLite: the
// native driver and the ODBC driver with the SQLite ODBC driver behind it. What a back-end cannot do is a
// capability flag; the per-driver test files keep what is their driver's own.
#include "platform/sql/SqlConnection.h"

#include "platform/sql/SqlTestSupport.h"
#include "platform/sql/fake/FakeConnection.h"
#include "platform/sql/odbc/OdbcConnection.h"
#include "platform/sql/odbc/OdbcTestSupport.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace kalvero::sql {
namespace {

using namespace kalvero::sql::testing;
std::int64_t Count(Connection& C, const std::string& ASql) {
  return C.Query(ASql).Rows.at(0).at(0).AsInt64();
}

// What a back-end cannot do; a test expects the refusal (an error naming it) instead of the result.
struct Quirks {
  bool Procedures = true;  // the emulated server procedures (dbo.GetNextNumber)
  bool LikeClasses = true; // T-SQL LIKE with character classes ("[h-j]%")
  // The server's collation, "+", ISNULL typing, conversions and errors (SqliteFunctions.h): only the native
  // driver can register them; through ODBC text compares with SQLite's own NOCASE (ASCII letters, trailing
  // blanks count) and "+" of two columns adds.
  bool ServerSemantics = true;
};

// The SQL layer's behaviour, run once on the native SQLite driver and once through unixODBC and the SQLite
// ODBC driver, on the same small product database.
class SqlLayer : public ::testing::TestWithParam<const char*> {
protected:
  std::optional<SqliteOdbcSetup> Odbc;
  TempDir Dir;
  std::string File = (Dir.Path / "Product.db").string();
  Quirks Q;

  bool ThroughOdbc() const { return std::string_view(GetParam()) == "ODBC"; }

  void SetUp() override {
    if (ThroughOdbc()) {
      if (!SqliteOdbcSetup::Available()) GTEST_SKIP() << "the SQLite ODBC driver is not installed";
      Odbc.emplace();
      Q.Procedures = false;
      Q.LikeClasses = false;
      Q.ServerSemantics = false;
    }
    SqliteConnection::CreateDatabase(File);
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative(
        "CREATE TABLE Templates (TemplateNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Name varchar(50) COLLATE NOCASE, Active bit, Blob image, ChangeDate datetime, Price money, "
        "Notes ntext)");
    C.ExecuteNative("CREATE TABLE LogNoIdentity (A int, B varchar(10) COLLATE NOCASE)");
    // No identity, though the table's text names the word; and a rowid key that is no identity either.
    C.ExecuteNative("CREATE TABLE LogNamed (A int, Note varchar(20) DEFAULT 'AUTOINCREMENT')");
    C.ExecuteNative("CREATE TABLE LogRowKey (K INTEGER PRIMARY KEY, A int)");
    C.ExecuteNative(
        "CREATE TABLE Personel (UserIDNumber int PRIMARY KEY, Obsolete_Passwd varchar(50) COLLATE NOCASE,"
        " PasswordHash varchar(64) COLLATE NOCASE)");
    C.ExecuteNative(
        "CREATE TABLE IdentityFields (DBTableName varchar(50) COLLATE NOCASE, HotelCustomerNumber int, "
        "IdentityField int, FkDepartment int, ChangeDate datetime)");
    C.Execute("INSERT INTO dbo.Templates (Name, Active) VALUES ('Invoice', 1)\r\n"
              "INSERT INTO dbo.Templates (Name, Active) VALUES ('Confirmation', NULL)\r\n"
              "INSERT INTO dbo.Templates (Name, Active) VALUES ('Reminder', 0)\r\n"
              "INSERT INTO dbo.IdentityFields VALUES ('CUSTOMERIDENTITY', -1, 41, -1, NULL)");
  }

  std::unique_ptr<Connection> Connect() {
    std::unique_ptr<Connection> C;
    if (ThroughOdbc()) {
      auto O = std::make_unique<OdbcConnection>();
      O->SetBracedValues(false); // the SQLite ODBC driver reads values bare
      C = std::move(O);
    } else {
      C = std::make_unique<SqliteConnection>();
    }
    C->SetParam("HostName", "localhost");
    C->SetParam("Database", File);
    C->Open();
    return C;
  }

  // Runs ARun, or, where the back-end cannot, expects the refusal that names the construct.
  static void RunOrRefused(bool ACan, const std::function<void()>& ARun) {
    if (ACan) {
      ARun();
      return;
    }
    try {
      ARun();
      FAIL() << "expected a refusal";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeNotSupported) << E.Message();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Backends, SqlLayer, ::testing::Values("SQLite", "ODBC"));

TEST_P(SqlLayer, ComparesTextInTheServersCollationWhereTheBackEndHasIt) {
  auto C = Connect();
  C->Execute("INSERT INTO Personel VALUES (7, 'Åse', 'ab')");
  // The server: equal (case folded beyond A-Z, trailing blanks ignored), and two texts concatenate.
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE Obsolete_Passwd = 'åse  '"),
            Q.ServerSemantics ? 1 : 0);
  const TResultSet R = C->Query("SELECT Obsolete_Passwd + PasswordHash FROM Personel WHERE UserIDNumber = 7");
  EXPECT_EQ(VarToStr(R.Rows.at(0).at(0)), Q.ServerSemantics ? "Åseab" : "0");
}

TEST_P(SqlLayer, RunsTheDialectsConstructsAndReturnsTheirRows) {
  auto C = Connect();
  C->Execute("INSERT INTO Personel VALUES (1, 'abc', '')");
  struct Case {
    const char* Sql;
    TParamList Params;
    Table Want;
  } Cases[] = {
      {"/*TTemplateFX.CreateSQL*/ SELECT Name FROM dbo.Templates  WITH (NOLOCK)  WHERE "
       "dbo.Templates.Name=:Name",
       {{"Name", Variant("INVOICE")}},
       {{"Invoice"}}},
      {"SELECT TOP 1 Name FROM TEMPLATES (NOLOCK) ORDER BY TemplateNumber DESC", {}, {{"Reminder"}}},
      {"SELECT Name FROM dbo.Templates WITH (READPAST,READCOMMITTED) WHERE IsNull(dbo.Templates.Active, :A) "
       "= :a "
       "ORDER BY Name",
       {{"A", Variant(1)}},
       {{"Confirmation"}, {"Invoice"}}},
      {"DECLARE @SearchKey VARCHAR(30)\r\nSET @SearchKey = '%'+ :SearchKey +'%'\r\n"
       "SELECT Name FROM Templates WITH (NOLOCK) WHERE ( ISNULL(@SearchKey, '') = '' OR Name LIKE "
       "@SearchKey)",
       {{"SearchKey", Variant("MIND")}},
       {{"Reminder"}}},
      {"/*TBaseQuery.SelectSQLObjectExist*/SELECT COUNT(*) FROM SysObjects WITH (NOLOCK) WHERE Name = "
       ":ObjectName "
       "AND xtype = 'U'",
       {{"ObjectName", Variant("PERSONEL")}},
       {{"1"}}},
      {"/*TBaseQuery.FieldExistsSQL*/SELECT DISTINCT SysColumns.Name FROM SysColumns WITH (NOLOCK) INNER "
       "JOIN "
       "SysObjects WITH (NOLOCK) ON SysColumns.ID = SysObjects.ID WHERE SysObjects.Name = :TableName AND "
       "SysColumns.Name = :FieldName",
       {{"TableName", Variant("personel")}, {"FieldName", Variant("obsolete_passwd")}},
       {{"Obsolete_Passwd"}}},
      {"SELECT SysColumns.Name FROM SysObjects INNER JOIN SysColumns ON SysColumns.Id = SysObjects.ID AND "
       "SysColumns.Name = 'Obsolete_Passwd' WHERE SysObjects.Name = 'Personel' \r\n",
       {},
       {{"Obsolete_Passwd"}}},
      {"SELECT UserIDNumber, Obsolete_Passwd FROM dbo.Personel WHERE PasswordHash='' AND Obsolete_Passwd IS "
       "NOT NULL AND Obsolete_Passwd<>'' \r\n",
       {},
       {{"1", "abc"}}},
      {"SELECT CONVERT(VARCHAR, 5) + ' ' + N'x', LEN(SPACE(4) + 'y  '), CHARINDEX('00', 'x2000')",
       {},
       {{"5 x", "5", "3"}}},
      {"SELECT COUNT(*) FROM master..sysdatabases WHERE name = 'product'", {}, {{"1"}}},
      {"SELECT COUNT(*) FROM master..sysprocesses", {}, {{"0"}}},
      {"SELECT CASE WHEN @@VERSION LIKE 'SQLite 3.%' THEN 1 ELSE 0 END", {}, {{"1"}}},
      {"SELECT name FROM sys.database_principals", {}, {{"dbo"}}},
      {"SET NOCOUNT OFF SET ANSI_NULLS ON SET TEXTSIZE 2147483647 SELECT COUNT(*) FROM Templates",
       {},
       {{"3"}}},
  };
  for (const Case& K : Cases) EXPECT_EQ(Rows(C->Query(K.Sql, K.Params)), K.Want) << K.Sql;

  RunOrRefused(Q.LikeClasses, [&] {
    EXPECT_EQ(Rows(C->Query("SELECT Name FROM Templates WHERE Name LIKE '[h-j]%'")), (Table{{"Invoice"}}));
  });
  RunOrRefused(Q.LikeClasses, [&] {
    EXPECT_EQ(Rows(C->Query("SELECT Name FROM Templates WHERE Name LIKE :P", {{"P", Variant("[r]%")}})),
              (Table{{"Reminder"}}));
  });
  // SysObjects lists the emulated procedures where the back-end has them.
  EXPECT_EQ(Rows(C->Query("SELECT COUNT(*) FROM dbo.sysobjects WHERE name = 'getnextnumber' AND type = 'p'")),
            (Table{{Q.Procedures ? "1" : "0"}}));
  EXPECT_THROW(C->Execute("SELECT * FROM #Temp"), EDatabaseError) << "refused, never sent wrong";
  const Variant Now = C->Query("/*TPSQLConnection.GetServerDateTime*/ SELECT getdate()").Rows.at(0).at(0);
  EXPECT_EQ(Now.Kind(), TVarKind::Date) << "a date, not text";
}

TEST_P(SqlLayer, GeneratedWritesRunWithTheirHintsCommentsAndLineBreaks) {
  auto C = Connect();
  EXPECT_EQ(C->Execute("/*TTemplateFX.ExecSQL*/ INSERT INTO dbo.Templates /* WITH (ROWLOCK) */ (Name,Active) "
                       "VALUES (:Name,:Active)",
                       {{"Name", Variant("Letter")}, {"Active", Variant(true)}})
                .RowsAffected,
            1);
  EXPECT_EQ(
      C->Execute("UPDATE dbo.Templates WITH (UPDLOCK,ROWLOCK) SET Name=:Name\r\n,Active=:Active\r\n"
                 "WHERE dbo.Templates.TemplateNumber=:OLD_TemplateNumber",
                 {{"Name", Variant("Letter 2")}, {"Active", Null()}, {"OLD_TemplateNumber", Variant(4)}})
          .RowsAffected,
      1);
  EXPECT_EQ(Rows(C->Query("SELECT Name, Active FROM Templates WHERE TemplateNumber = 4")),
            (Table{{"Letter 2", "NULL"}}));
  EXPECT_EQ(
      C->Execute("DELETE FROM dbo.Templates /* WITH (ROWLOCK)*/ \r\nWHERE dbo.Templates.TemplateNumber=:K",
                 {{"K", Variant(4)}})
          .RowsAffected,
      1);
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates"), 3);
}

// @@IDENTITY is the last identity value the connection gave, NULL after an insert into a table without an
// identity column: only an AUTOINCREMENT key is one, whatever the table's text says.
TEST_P(SqlLayer, IdentityFollowsInsertsIntoIdentityTablesOnly) {
  auto C = Connect();
  const auto Identity = [&] { return C->Query("/*TBaseQuery.GetIdentity*/ SELECT @@Identity").Rows[0][0]; };
  struct Case {
    const char* Sql;
    const char* Want;
  } Cases[] = {
      {"INSERT INTO dbo.Templates (Name) VALUES ('New')", "4"},
      {"UPDATE Templates SET Name = 'x' WHERE TemplateNumber = 4", "4"}, // no insert: unchanged
      {"INSERT INTO LogNamed (A) VALUES (1)", "NULL"},
      {"\r\n  INSERT INTO Templates (Name) VALUES ('After blanks')", "5"},
      {"INSERT INTO LogRowKey (A) VALUES (1)", "NULL"},
      {"INSERT INTO Templates (Name) VALUES ('Again')", "6"},
  };
  EXPECT_TRUE(VarIsNull(Identity()));
  for (const Case& K : Cases) {
    C->Execute(K.Sql);
    const Variant V = Identity();
    EXPECT_EQ(VarIsNull(V) ? std::string("NULL") : VarToStr(V), K.Want) << K.Sql;
  }
}

// SCOPE_IDENTITY() is the key of the batch's own last row, not of a trigger's insert into another identity
// table (which @@IDENTITY gives on the server and on the native driver) nor of a procedure's; NULL in a batch
// that has inserted nothing, also right after a batch that did (each batch is a scope of its own), and after
// an insert into a table without identity.
TEST_P(SqlLayer, ScopeIdentityIsTheBatchsOwnRowNotATriggersOrAProceduresRow) {
  {
    SqliteConnection N;
    N.SetParam("Database", File);
    N.Open();
    N.ExecuteNative("CREATE TABLE TemplateLog (LogNo INTEGER PRIMARY KEY AUTOINCREMENT, TemplateNumber int)");
    N.ExecuteNative("INSERT INTO TemplateLog VALUES (100, 0)");
    N.ExecuteNative("CREATE TRIGGER TemplateLogged AFTER INSERT ON Templates BEGIN "
                    "INSERT INTO TemplateLog (TemplateNumber) VALUES (NEW.TemplateNumber); END");
  }
  SqliteConnection::RegisterProcedure(
      {"KalveroTestLogTemplate", {}, [](SqliteConnection& C, std::vector<Variant>&) {
         C.ExecuteNative("INSERT INTO TemplateLog (TemplateNumber) VALUES (0)");
       }});
  auto C = Connect();
  const auto Text = [](const Variant& V) { return VarIsNull(V) ? std::string("NULL") : VarToStr(V); };
  const struct {
    const char* Sql;
    const char* Scope;
    const char* Identity; // on the native driver; through ODBC the layer sees no trigger's row
  } Cases[] = {
      // As a client dataset's apply writes a new row.
      {"INSERT INTO [Templates] ([Name]) VALUES (:Name); SELECT SCOPE_IDENTITY(), @@IDENTITY", "4", "101"},
      {"SELECT SCOPE_IDENTITY(), @@IDENTITY", "NULL", "101"}, // another batch
      {"INSERT INTO dbo.templates (Name) VALUES (:Name)\r\nSELECT scope_identity(), @@IDENTITY", "5", "102"},
      {"INSERT INTO \"Templates\" (Name) SELECT Name FROM Templates WHERE TemplateNumber < 3\r\n"
       "SELECT SCOPE_IDENTITY(), @@IDENTITY",
       "7", "104"},
      {"INSERT INTO Templates (Name) VALUES (:Name); INSERT INTO LogNoIdentity (A) VALUES (1); "
       "SELECT SCOPE_IDENTITY(), @@IDENTITY",
       "NULL", "NULL"},
      // Neither an UPDATE nor an INSERT that wrote no row changes it.
      {"INSERT INTO Templates (Name) VALUES (:Name); UPDATE Templates SET Active = 1 WHERE TemplateNumber = "
       "1; "
       "INSERT INTO Templates (Name) SELECT Name FROM Templates WHERE 1 = 0; SELECT SCOPE_IDENTITY(), "
       "@@IDENTITY",
       "9", "106"},
  };
  for (const auto& K : Cases) {
    const TResultSet R = C->Query(K.Sql, {{"Name", Variant("New")}});
    EXPECT_EQ(Text(R.Rows.at(0).at(0)), K.Scope) << K.Sql;
    if (!ThroughOdbc()) {
      EXPECT_EQ(Text(R.Rows.at(0).at(1)), K.Identity) << K.Sql;
    }
  }
  RunOrRefused(Q.Procedures, [&] {
    const TResultSet R =
        C->Query("INSERT INTO Templates (Name) VALUES ('p')\r\nEXEC dbo.KalveroTestLogTemplate\r\n"
                 "SELECT SCOPE_IDENTITY(), @@IDENTITY");
    EXPECT_EQ(Text(R.Rows.at(0).at(0)), "10");
    EXPECT_EQ(Text(R.Rows.at(0).at(1)), "108") << "the procedure's row";
  });
}

// SCOPE_IDENTITY() after each INSERT of a batch whose INSERT texts alternate between identity tables and
// tables without one: each statement's own table decides, also when the same batch runs again and when a long
// script repeats the texts (and for a name whose quotes double a character).
TEST_P(SqlLayer, ScopeIdentityFollowsEachOfAlternatingInsertTexts) {
  {
    SqliteConnection N;
    N.SetParam("Database", File);
    N.Open();
    N.ExecuteNative("CREATE TABLE \"Odd\"\"Log\" (K INTEGER PRIMARY KEY AUTOINCREMENT, A int)");
  }
  auto C = Connect();
  const struct {
    const char* Sql;
    int Table; // the identity table's place in Keys, -1 for none
  } Inserts[] = {
      {"INSERT INTO Templates (Name) VALUES ('a')", 0},
      {"INSERT INTO LogNoIdentity (A) VALUES (1)", -1},
      {"INSERT INTO [Odd\"Log] (A) VALUES (2)", 1},
      {"INSERT INTO dbo.Templates (Name) VALUES ('b')", 0},
      {"INSERT INTO LogRowKey (A) VALUES (3)", -1},
      {"INSERT INTO LogNamed (A) VALUES (4)", -1},
      {"INSERT INTO [Templates] (Name) VALUES ('c')", 0},
  };
  std::string Declare, Round, Select;
  for (std::size_t K = 0; K < std::size(Inserts); ++K) {
    const std::string Var = "@s" + std::to_string(K);
    Declare += "DECLARE " + Var + " int\r\n";
    Round += std::string(Inserts[K].Sql) + "\r\nSET " + Var + " = SCOPE_IDENTITY()\r\n";
    Select += (K > 0 ? ", " : "SELECT ") + Var;
  }
  const auto Text = [](const Variant& V) { return VarIsNull(V) ? std::string("NULL") : VarToStr(V); };
  int Keys[] = {3, 0}; // the last keys of Templates and Odd"Log
  // A short batch twice, then a script of 40 rounds (longer than the texts whose translations are kept).
  for (const int Rounds : {1, 1, 40}) {
    std::string Script = Declare;
    for (int R = 0; R < Rounds; ++R) Script += Round;
    const TResultSet Got = C->Query(Script + Select);
    for (int R = 0; R < Rounds; ++R)
      for (std::size_t K = 0; K < std::size(Inserts); ++K) {
        const int T = Inserts[K].Table;
        if (T >= 0) ++Keys[T];
        if (R == Rounds - 1) {
          EXPECT_EQ(Text(Got.Rows.at(0).at(K)), T >= 0 ? std::to_string(Keys[T]) : "NULL")
              << Inserts[K].Sql << ", rounds: " << Rounds;
        }
      }
  }
}

TEST_P(SqlLayer, IdentityRowCountAndTranCount) {
  auto C = Connect();
  const auto Identity = [&] { return C->Query("/*TBaseQuery.GetIdentity*/ SELECT @@Identity").Rows[0][0]; };
  EXPECT_TRUE(VarIsNull(Identity()));
  C->Execute("INSERT INTO dbo.Templates (Name) VALUES (:N)", {{"N", Variant("New")}});
  EXPECT_EQ(Identity().AsInteger(), 4);
  C->Execute("UPDATE Templates SET Name = 'x' WHERE TemplateNumber = 4");
  EXPECT_EQ(Identity().AsInteger(), 4) << "an UPDATE leaves it";
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  EXPECT_TRUE(VarIsNull(Identity())) << "an insert without identity column gives NULL, not the rowid";

  EXPECT_EQ(C->Execute("UPDATE dbo.Templates SET Active = 1 WHERE Active IS NULL OR Active = 0").RowsAffected,
            3);
  EXPECT_EQ(C->Query("/*TBaseQuery.GetRowCount*/ SELECT @@rowcount").Rows[0][0].AsInteger(), 3);
  EXPECT_EQ(C->Query("/*TPSQLConnection.TransactionCount*/SELECT @@trancount").Rows[0][0].AsInteger(), 0);
  C->BeginTransaction();
  EXPECT_TRUE(C->InTransaction());
  EXPECT_EQ(C->Query("SELECT @@trancount").Rows[0][0].AsInteger(), 1);
  EXPECT_EQ(C->Execute("/*TPersonnelLogInfoFX.DeleteAll*/ DELETE Templates").RowsAffected, 4);
  C->Rollback();
  EXPECT_FALSE(C->InTransaction());
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates"), 4);
  const int Spid = C->Query("/*TPSQLConnection.GetSPID*/SELECT @@spid").Rows[0][0].AsInteger();
  EXPECT_GE(Spid, 51);
  EXPECT_NE(Connect()->Query("SELECT @@SPID").Rows[0][0].AsInteger(), Spid);
}

TEST_P(SqlLayer, NestedTransactionBatchesOfTheFramework) {
  auto C = Connect();
  const std::string Save =
      "/*TPDbxNestedTransaction.BeginTran*/IF (SELECT @@trancount) >= 1 Save Transaction ";
  const auto RollbackBatch = [](const std::string& AName) {
    return "/* TPDbxNestedTransaction.Rollback*/DECLARE @Version VARCHAR(60), @IX INT\rSET @Version = "
           "@@VERSION\r"
           "SET @IX = CASE WHEN @@MICROSOFTVERSION / 16777216 >= 9 THEN 0 ELSE 1 END\r"
           "IF @IX = 0 BEGIN IF (SELECT @@trancount) >= 1 AND XACT_STATE() <> -1 ROLLBACK TRANSACTION " +
           AName + " END\rELSE IF (SELECT @@trancount) >= 1 ROLLBACK TRANSACTION " + AName;
  };
  C->Execute(Save + "Level0");
  EXPECT_FALSE(C->InTransaction()) << "no savepoint outside a transaction";

  C->BeginTransaction();
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  C->Execute(Save + "Level0");
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (2)");
  C->Execute(Save + "Level1");
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (3)");
  C->Execute(RollbackBatch("Level1"));
  EXPECT_TRUE(C->InTransaction());
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM LogNoIdentity"), 2) << "rolled back to the second level only";
  C->Execute(RollbackBatch("Level0"));
  C->Commit();
  EXPECT_EQ(Rows(C->Query("SELECT A FROM LogNoIdentity")), (Table{{"1"}}));
  EXPECT_THROW(C->Commit(), EDatabaseError) << "no transaction to commit";
}

// A name saved again marks a new point: a rollback to it goes to the latest one, also when repeated, and a
// savepoint of another name saved between two of one name stays reachable.
TEST_P(SqlLayer, SavepointsOfOneNameRollBackToTheLatest) {
  auto C = Connect();
  const auto Insert = [&](int AValue) {
    C->Execute("INSERT INTO LogNoIdentity (A) VALUES (" + std::to_string(AValue) + ")");
  };
  const auto Stored = [&] { return Rows(C->Query("SELECT A FROM LogNoIdentity ORDER BY A")); };
  C->BeginTransaction();
  Insert(1);
  C->Execute("SAVE TRANSACTION Apply");
  Insert(2);
  C->Execute("SAVE TRANSACTION Apply");
  Insert(3);
  C->Execute("ROLLBACK TRANSACTION Apply");
  EXPECT_EQ(Stored(), (Table{{"1"}, {"2"}}));
  Insert(4);
  C->Execute("ROLLBACK TRANSACTION Apply");
  EXPECT_EQ(Stored(), (Table{{"1"}, {"2"}})) << "the latest point again, not the one saved before it";
  C->Execute("SAVE TRANSACTION Other");
  Insert(5);
  C->Execute("SAVE TRANSACTION Apply");
  Insert(6);
  C->Execute("ROLLBACK TRANSACTION Other");
  C->Commit();
  EXPECT_EQ(Stored(), (Table{{"1"}, {"2"}}));
}

// The server's numbers for transaction statements without a transaction, and @@TRANCOUNT nesting.
TEST_P(SqlLayer, TransactionStatementsFollowTheServersRules) {
  auto C = Connect();
  struct Case {
    const char* Sql;
    int Native;
  } Refused[] = {{"COMMIT TRANSACTION", 3902},
                 {"ROLLBACK TRANSACTION", 3903},
                 {"ROLLBACK TRANSACTION Level0", 3903},
                 {"SAVE TRANSACTION Level0", 628}};
  for (const Case& K : Refused) {
    try {
      C->Execute(K.Sql);
      ADD_FAILURE() << K.Sql;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), K.Native) << K.Sql;
    }
    EXPECT_FALSE(C->InTransaction()) << K.Sql;
  }
  const auto TranCount = [&] { return Count(*C, "SELECT @@TRANCOUNT"); };
  C->Execute("BEGIN TRANSACTION");
  C->BeginTransaction();
  C->Execute("BEGIN TRAN");
  EXPECT_EQ(TranCount(), 3);
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  C->Execute("SAVE TRANSACTION [odd \"name]");
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (2)");
  C->Execute("ROLLBACK TRANSACTION [odd \"name]");
  C->Execute("COMMIT");
  C->Commit();
  EXPECT_EQ(TranCount(), 1) << "only the outermost COMMIT commits";
  EXPECT_EQ(Count(*Connect(), "SELECT COUNT(*) FROM LogNoIdentity"), 0) << "not committed yet";
  C->Execute("COMMIT TRANSACTION");
  EXPECT_EQ(TranCount(), 0);
  EXPECT_EQ(Rows(Connect()->Query("SELECT A FROM LogNoIdentity")), (Table{{"1"}}));
  C->BeginTransaction();
  C->Execute("BEGIN TRANSACTION");
  C->Execute("ROLLBACK TRANSACTION");
  EXPECT_FALSE(C->InTransaction()) << "a ROLLBACK ends every level";
  EXPECT_EQ(TranCount(), 0);
  C->Rollback(); // nothing to roll back: no error
}

// Through ODBC the SQLite ODBC driver waits its own fixed time for a busy database (100 s), which SET
// LOCK_TIMEOUT cannot shorten: this case is the native driver's only.
class SqlLayerLocks : public SqlLayer {};
INSTANTIATE_TEST_SUITE_P(Backends, SqlLayerLocks, ::testing::Values("SQLite"));

TEST_P(SqlLayerLocks, BusyDatabaseGivesTheLockTimeoutError) {
  auto A = Connect();
  auto B = Connect();
  A->BeginTransaction();
  A->Execute("UPDATE Templates SET Active = 1");
  B->Execute("/*TPSQLConnection.SetLockTimeOut*/SET LOCK_TIMEOUT 0");
  try {
    B->Execute("UPDATE Templates SET Active = 0");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("Lock request time out period exceeded."), std::string::npos) << E.Message();
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout);
    EXPECT_EQ(E.Statement(), "UPDATE Templates SET Active = 0");
  }
  EXPECT_EQ(Count(*B, "SELECT COUNT(*) FROM Templates WITH (NOLOCK) WHERE Active = 1"), 1) << "WAL reader";
  A->Rollback();
}

TEST_P(SqlLayer, ErrorInTheMiddleOfABatchChangesNothingAfterRollback) {
  auto C = Connect();
  for (int I = 1; I <= 300; ++I) C->Execute("INSERT INTO Personel VALUES (:I, 'p', '')", {{"I", Variant(I)}});
  std::string Script;
  for (int I = 1; I <= 300; ++I)
    Script += (I == 150 ? "UPDATE dbo.Personel SET NoSuchColumn = 'x' WHERE UserIDNumber = "
                        : "UPDATE dbo.Personel SET PasswordHash = 'H' WHERE UserIDNumber = ") +
              std::to_string(I) + "\r\n";
  C->BeginTransaction();
  EXPECT_THROW(C->ExecuteDirect(Script), EDatabaseError);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = ''"), 300);
  C->BeginTransaction();
  C->Execute("UPDATE Personel SET PasswordHash = 'x'");
  C->Commit();
  EXPECT_EQ(Count(*Connect(), "SELECT COUNT(*) FROM Personel WHERE PasswordHash = 'x'"), 300);
}

// A batch of any length runs whole or not at all: its error keeps nothing of it, also of what its own
// transaction statements began or committed, and leaves the client's transaction as it was before it (none
// open when there was none). Variables are checked before anything runs, as the server compiles a batch.
TEST_P(SqlLayer, BatchesOfEveryLengthRunWholeOrNotAtAll) {
  auto C = Connect();
  const auto Inserts = [](int AFrom, int ATo) {
    std::string Script;
    for (int I = AFrom; I <= ATo; ++I)
      Script += "INSERT INTO LogNoIdentity (A) VALUES (" + std::to_string(I) + ")\r\n";
    return Script;
  };
  const std::string Fail = "UPDATE LogNoIdentity SET NoSuchColumn = 1\r\n";
  const std::string Long = Inserts(1, 249);
  ASSERT_GT(Long.size(), 4096u);
  std::string Mails; // an '@' that names no variable
  for (int I = 1; I <= 200; ++I)
    Mails += "INSERT INTO LogNoIdentity (A, B) VALUES (" + std::to_string(I) + ", 'g" + std::to_string(I) +
             "@x.dk')\r\n";
  ASSERT_GT(Mails.size(), 4096u);
  struct Case {
    std::string Sql;
    int Native;         // the batch's error (0: SQLite's own)
    bool Within = true; // also inside the client's transaction
  } Cases[] = {
      {Inserts(1, 3) + Fail, 0},
      {Long + Fail, 0},
      {Mails + Fail, 0},
      {Mails + "SELECT 1 / 0\r\nSET @b = 1", 137},
      {"BEGIN TRAN\r\n" + Long + Fail + "COMMIT", 0},
      {"BEGIN TRAN\r\n" + Inserts(1, 3) + Fail + "COMMIT", 0},
      {Inserts(1, 3) + "BEGIN TRAN\r\n" + Inserts(4, 5) + "COMMIT\r\n" + Fail, 0},
      // (Its ROLLBACK would end the client's transaction, and a BEGIN in it would only nest.)
      {"BEGIN TRAN\r\n" + Inserts(1, 3) + "ROLLBACK\r\n" + Inserts(4, 5) + Fail, 0, false},
      {Inserts(1, 3) + "BEGIN TRAN\r\n" + Inserts(4, 5), NativeNotSupported, false}, // committed whole
      {"DECLARE @a INT\r\nDECLARE @b INT, @A INT", 134},
      {"INSERT INTO LogNoIdentity (A) VALUES (1)\r\nIF 1 = 0 DECLARE @a INT\r\nSET @a = 1\r\nSELECT @b", 137},
      {Inserts(1, 2) + "SELECT 1 / 0\r\nSELECT @b", 137},
      {Long + "SELECT 1 / 0\r\nSET @b = 1", 137},
  };
  for (const bool InTransaction : {false, true}) {
    for (const Case& K : Cases) {
      if (InTransaction && !K.Within) continue;
      SCOPED_TRACE(K.Sql.substr(0, 120) + (InTransaction ? " in a transaction" : ""));
      if (InTransaction) {
        C->BeginTransaction();
        C->Execute("INSERT INTO LogNoIdentity (A) VALUES (-1)");
      }
      try {
        C->ExecuteDirect(K.Sql);
        ADD_FAILURE() << "ran";
      } catch (const EDatabaseError& E) {
        EXPECT_TRUE(K.Native == 0 || E.NativeCode() == K.Native) << E.Message();
      }
      EXPECT_EQ(C->InTransaction(), InTransaction);
      EXPECT_EQ(Count(*C, "SELECT @@TRANCOUNT"), InTransaction ? 1 : 0);
      EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM LogNoIdentity WHERE A > 0"), 0);
      if (InTransaction) {
        EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM LogNoIdentity WHERE A = -1"), 1) << "the work before stays";
        C->Rollback();
      }
    }
  }
  // What such a batch does without an error is kept, and a transaction it leaves open is the client's.
  C->ExecuteDirect("BEGIN TRAN\r\n" + Inserts(1, 3) + "SAVE TRAN s\r\n" + Inserts(4, 4));
  EXPECT_EQ(Count(*C, "SELECT @@TRANCOUNT"), 1);
  C->ExecuteDirect("ROLLBACK TRAN s\r\nINSERT INTO LogNoIdentity (A) VALUES (5)");
  C->Commit();
  EXPECT_EQ(Count(*Connect(), "SELECT SUM(A) FROM LogNoIdentity"), 1 + 2 + 3 + 5);
}

// A long script runs statement by statement as it is translated, each statement that differs from the one
// before only in its literals taking its values; a refusal or an error anywhere leaves nothing of it done,
// and the client's transaction (and @@TRANCOUNT) stay as they were.
TEST_P(SqlLayer, LongScriptRunsAsReadAndAllOrNothing) {
  auto C = Connect();
  constexpr int N = 120;
  for (int I = 1; I <= N; ++I) C->Execute("INSERT INTO Personel VALUES (:I, '', '')", {{"I", Variant(I)}});
  std::string Updates;
  for (int I = 1; I <= N; ++I)
    Updates += "UPDATE dbo.Personel SET PasswordHash = 'H" + std::to_string(I) +
               "', Obsolete_Passwd = " + std::to_string(I * 2) +
               " WHERE UserIDNumber = " + std::to_string(I) + "\r\n";
  ASSERT_GT(Updates.size(), 4096u) << "longer than a statement the layer keeps translated";
  const auto Untouched = [&] { return Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = ''"); };
  struct Case {
    const char* Tail;
    bool InTransaction;
    bool Fails;
  } Cases[] = {
      {"SELECT * FROM #Temp", false, true}, // refused after the updates ran
      {"SELECT * FROM #Temp", true, true},
      {"UPDATE dbo.Personel SET NoSuchColumn = 1", false, true}, // SQLite's own error
      {"UPDATE dbo.Personel SET NoSuchColumn = 1", true, true},
      {"INSERT INTO LogNoIdentity (A) SELECT @@TRANCOUNT", false, false},
      {"INSERT INTO LogNoIdentity (A) SELECT @@TRANCOUNT", true, false},
  };
  for (const Case& K : Cases) {
    SCOPED_TRACE(std::string(K.Tail) + (K.InTransaction ? " in a transaction" : ""));
    C->Execute("UPDATE Personel SET PasswordHash = '', Obsolete_Passwd = ''");
    C->Execute("DELETE FROM LogNoIdentity");
    if (K.InTransaction) {
      C->BeginTransaction();
      C->Execute("INSERT INTO LogNoIdentity (A) VALUES (-1)");
    }
    if (K.Fails) {
      EXPECT_THROW(C->ExecuteDirect(Updates + K.Tail), EDatabaseError);
      EXPECT_EQ(Untouched(), N);
    } else {
      EXPECT_EQ(C->ExecuteDirect(Updates + K.Tail), N + 1);
      const TResultSet R = C->Query("SELECT UserIDNumber, PasswordHash, Obsolete_Passwd FROM Personel");
      for (const auto& Row : R.Rows) {
        const int Id = Row[0].AsInteger();
        EXPECT_EQ(VarToStr(Row[1]), "H" + std::to_string(Id));
        EXPECT_EQ(VarToStr(Row[2]), std::to_string(Id * 2));
      }
      EXPECT_EQ(Count(*C, "SELECT MAX(A) FROM LogNoIdentity"), K.InTransaction ? 1 : 0) << "@@TRANCOUNT";
    }
    EXPECT_EQ(C->InTransaction(), K.InTransaction);
    if (K.InTransaction) {
      EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM LogNoIdentity WHERE A = -1"), 1) << "the work before stays";
      C->Rollback();
    }
  }

  // A script with transaction statements of its own: its BEGIN TRAN is the only one @@TRANCOUNT counts, and
  // an error keeps nothing of it, whether it comes before or after them.
  C->Execute("UPDATE Personel SET PasswordHash = '', Obsolete_Passwd = ''");
  C->Execute("DELETE FROM LogNoIdentity");
  EXPECT_EQ(C->ExecuteDirect(Updates +
                             "BEGIN TRAN\r\nINSERT INTO LogNoIdentity (A) SELECT @@TRANCOUNT\r\nCOMMIT TRAN"),
            N + 1);
  EXPECT_EQ(Count(*C, "SELECT MAX(A) FROM LogNoIdentity"), 1) << "@@TRANCOUNT";
  EXPECT_EQ(Untouched(), 0);
  EXPECT_FALSE(C->InTransaction());
  C->Execute("UPDATE Personel SET PasswordHash = ''");
  EXPECT_THROW(
      C->ExecuteDirect(Updates + "UPDATE dbo.Personel SET NoSuchColumn = 1\r\nBEGIN TRAN\r\nCOMMIT TRAN"),
      EDatabaseError);
  EXPECT_EQ(Untouched(), N);
  EXPECT_FALSE(C->InTransaction());

  // Literals that the translation binds in another order than they are written are never taken over.
  std::string Positions;
  for (int I = 1; I <= N; ++I) {
    const std::string Needle = "n" + std::to_string(I % 7);
    Positions += "UPDATE dbo.Personel SET Obsolete_Passwd = CHARINDEX('" + Needle + "', '" +
                 std::string(static_cast<std::size_t>(I % 5), 'x') + Needle +
                 "y') WHERE UserIDNumber = " + std::to_string(I) + "\r\n";
  }
  C->ExecuteDirect(Positions);
  for (const auto& Row : C->Query("SELECT UserIDNumber, Obsolete_Passwd FROM Personel").Rows)
    EXPECT_EQ(VarToStr(Row[1]), std::to_string(Row[0].AsInteger() % 5 + 1));
}

TEST_P(SqlLayer, ValuesRoundTripByDeclaredTypeIncludingLongOnes) {
  auto C = Connect();
  const TDateTime When = 45455.60659722222; // 2024-06-12 14:33:30
  std::vector<std::uint8_t> Blob(200000);
  for (std::size_t I = 0; I < Blob.size(); ++I) Blob[I] = static_cast<std::uint8_t>(I * 7 + I / 251);
  std::string Text;
  while (Text.size() < 150000)
    Text += "Æblegrød 😀 ", Text += std::to_string(Text.size()); // non-BMP characters across piece borders
  C->Execute("UPDATE Templates SET Blob = :B, ChangeDate = :D, Price = :P, Notes = :T WHERE Name = 'Invoice'",
             {{"B", Variant::FromBytes(Blob)},
              {"D", Variant::FromDateTime(When)},
              {"P", Variant(Currency::FromScaled(123456))},
              {"T", Variant(Text)}});
  const TResultSet R = C->Query("SELECT Blob, ChangeDate, Active, Price, Notes, Name FROM Templates WHERE "
                                "Name = 'Invoice'");
  ASSERT_EQ(R.Rows.size(), 1u);
  EXPECT_TRUE(R.Rows[0][0].AsBytes() == Blob);
  ASSERT_EQ(R.Rows[0][1].Kind(), TVarKind::Date);
  EXPECT_NEAR(R.Rows[0][1].AsDateTime(), When, 1e-8);
  EXPECT_EQ(R.Rows[0][2].Kind(), TVarKind::Boolean);
  ASSERT_EQ(R.Rows[0][3].Kind(), TVarKind::Currency);
  EXPECT_EQ(R.Rows[0][3].Get<Currency>().Scaled, 123456);
  EXPECT_TRUE(R.Rows[0][4].Get<std::string>() == Text);
  EXPECT_EQ(R.Columns.at(5).Name, "Name");
  C->Execute("UPDATE Templates SET Blob = :B, Notes = :T WHERE Name = 'Reminder'",
             {{"B", Variant::FromBytes(std::vector<std::uint8_t>{})}, {"T", Variant(std::string())}});
  const TResultSet E = C->Query("SELECT Blob, Notes, ChangeDate FROM Templates WHERE Name = 'Reminder'");
  EXPECT_TRUE(!VarIsNull(E.Rows[0][0]) && E.Rows[0][0].AsBytes().empty()) << "an empty blob is not NULL";
  EXPECT_EQ(E.Rows[0][1].Get<std::string>(), "") << "empty is not NULL";
  EXPECT_TRUE(VarIsNull(E.Rows[0][2]));
  EXPECT_THROW(C->Execute("SELECT * FROM Templates WHERE Name = :Missing"), EDatabaseError);
}

TEST_P(SqlLayer, GetNextNumberProcedure) {
  auto C = Connect();
  RunOrRefused(Q.Procedures, [&] {
    const std::string Sql =
        "/*TIdentityFX.GetNextNumber*/DECLARE @Identity INT\r\n"
        "EXEC dbo.GetNextNumber :TableName, :Increase, @Identity OUTPUT, :HotelCustomerNumber, "
        ":LoginPkDepartment, :AChangeDate\r\nSELECT @Identity";
    TParamList P{{"TableName", Variant("CUSTOMERIDENTITY")},
                 {"Increase", Variant(2)},
                 {"HotelCustomerNumber", Variant(-1)},
                 {"LoginPkDepartment", Variant(-1)},
                 {"AChangeDate", Variant("20240612")}};
    EXPECT_EQ(Rows(C->Query(Sql, P)), (Table{{"43"}}));
    EXPECT_EQ(Rows(C->Query(Sql, P)), (Table{{"45"}}));
    P.Set("TableName", Variant("NOSUCHSERIES"));
    EXPECT_EQ(Rows(C->Query(Sql, P)), (Table{{"NULL"}}));
  });
  EXPECT_THROW(C->Execute("EXEC dbo.NoSuchProc 1"), EDatabaseError);
}

TEST(SqlConnection, ParameterNamesInOrderOfFirstUseOutsideLiteralsAndComments) {
  EXPECT_EQ(ParamNamesOf("SELECT :A, :b, :a /* :C */ -- :D\n FROM T WHERE X = ':E' AND [:F] = :G::int"),
            (std::vector<std::string>{"A", "b", "G"}));
  TParamList P{{"Name", Variant(1)}};
  P.Set("NAME", Variant(2));
  ASSERT_EQ(P.Count(), 1u);
  EXPECT_EQ(P.Find("name")->AsInteger(), 2) << "names match without regard to case";
}

TEST(SqlConnection, DriversAreFoundByNameInAnyLetterCase) {
  EXPECT_EQ(CreateConnection("sqlite")->DriverName(), "SQLite");
  EXPECT_EQ(CreateConnection("ODBC")->DriverName(), "ODBC");
  RegisterFakeDriver(); // a test library's driver, added by name like any other
  EXPECT_EQ(CreateConnection("fake")->DriverName(), "Fake");
  EXPECT_THROW(CreateConnection("Oracle"), EDatabaseError);
}

} // namespace
} // namespace kalvero::sql
