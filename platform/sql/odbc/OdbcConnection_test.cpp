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
using Table = std::vector<std::vector<std::string>>;

Table Rows(const TResultSet& R) {
  Table Out;
  for (const auto& Row : R.Rows) {
    std::vector<std::string> Line;
    for (const Variant& V : Row) Line.push_back(VarIsNull(V) ? "NULL" : VarToStr(V));
    Out.push_back(std::move(Line));
  }
  return Out;
}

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
  // SET LOCK_TIMEOUT changes how long a busy database is waited for (the SQLite ODBC driver waits its own
  // fixed time, 100 s by default).
  bool LockTimeout = true;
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
      Q.LockTimeout = false;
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
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE Obsolete_Passwd = 'åse  '"), Q.ServerSemantics ? 1 : 0);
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
      {"SELECT COUNT(*) FROM master..sysdatabases WHERE name = 'product'", {}, {{"1"}}},
      {"SELECT name FROM sys.database_principals", {}, {{"dbo"}}},
      {"SET NOCOUNT ON SET ANSI_NULLS ON SET TEXTSIZE 2147483647 SELECT COUNT(*) FROM Templates",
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
  EXPECT_THROW(C->Execute("SELECT * FROM #Temp"), EDatabaseError) << "refused, never sent wrong";
  const Variant Now = C->Query("/*TSQLQuery.GetServerDateTime*/ SELECT getdate()").Rows.at(0).at(0);
  EXPECT_EQ(Now.Kind(), TVarKind::Date) << "a date, not text";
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
  const int Spid = C->Query("/*TSQLQuery.SetSPID*/SELECT @@spid").Rows[0][0].AsInteger();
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
  EXPECT_THROW(C->Execute("SAVE TRANSACTION x"), EDatabaseError);
  EXPECT_THROW(C->Commit(), EDatabaseError) << "no transaction to commit";
}

TEST_P(SqlLayer, BusyDatabaseGivesTheLockTimeoutError) {
  if (!Q.LockTimeout) GTEST_SKIP() << "this back-end cannot shorten its wait for a busy database";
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
  });
}

TEST_P(SqlLayer, StatementKeepsParameterValuesAcrossSqlChanges) {
  auto C = Connect();
  Statement Q(*C);
  Q.SetSQL("SELECT Name FROM Templates WHERE Name = :Name");
  Q.SetParam("NAME", Variant("reminder"));
  EXPECT_EQ(Rows(Q.Open()), (Table{{"Reminder"}}));
  Q.SetSQL("SELECT COUNT(*) FROM Templates WHERE Name <> :name AND Name <> ':Other'");
  ASSERT_EQ(Q.Params().Count(), 1u);
  EXPECT_EQ(Rows(Q.Open()), (Table{{"2"}}));
}

// ---- through the function table: the SQL Server road, dead links and late errors ----

// A driver table over the real one that records what is sent, can claim to be SQL Server (turning the few
// session statements into harmless SQLite ones) and fails chosen calls with chosen diagnostics.
struct Scripted {
  bool ClaimSqlServer = false;
  std::vector<std::string> Sent;
  std::string FailOn; // ExecDirect of this text fails
  bool FailMoreResults = false;
  OdbcDiag Failure;
  std::optional<OdbcDiag> Pending; // what GetDiagRec reports for the failed call
};
Scripted* Script = nullptr;

void CopyWide(const std::string& AText, SQLWCHAR* AOut, std::size_t ARoom) {
  const std::vector<SQLWCHAR> W = ToSqlWide(AText);
  const std::size_t N = std::min(W.size(), ARoom);
  std::memcpy(AOut, W.data(), N * sizeof(SQLWCHAR));
  if (N > 0) AOut[N - 1] = 0;
}

const OdbcApi& ScriptedApi() {
  static const OdbcApi Api = [] {
    OdbcApi A = SystemOdbcApi();
    A.GetInfo = [](SQLHDBC H, SQLUSMALLINT Info, SQLPOINTER Buf, SQLSMALLINT Len,
                   SQLSMALLINT* Out) -> SQLRETURN {
      if (Script->ClaimSqlServer && Info == SQL_DBMS_NAME) {
        CopyWide("Microsoft SQL Server", static_cast<SQLWCHAR*>(Buf), static_cast<std::size_t>(Len) / 2);
        *Out = 40;
        return SQL_SUCCESS;
      }
      return SystemOdbcApi().GetInfo(H, Info, Buf, Len, Out);
    };
    A.ExecDirect = [](SQLHSTMT H, SQLWCHAR* Text, SQLINTEGER Len) -> SQLRETURN {
      const std::string T = FromSqlWide(Text, static_cast<std::size_t>(Len));
      Script->Sent.push_back(T);
      if (T == Script->FailOn) {
        Script->Pending = Script->Failure;
        return SQL_ERROR;
      }
      static const std::map<std::string, std::string> ServerToSqlite = {
          {"SET TEXTSIZE 2147483647", "SELECT 1 WHERE 0"},
          {"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", "SELECT 1 WHERE 0"},
          {"BEGIN TRANSACTION", "BEGIN"},
          {"COMMIT TRANSACTION", "COMMIT"},
          {"IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION", "ROLLBACK"},
          {"SELECT @@TRANCOUNT", "SELECT 0"}};
      const auto It = ServerToSqlite.find(T);
      if (Script->ClaimSqlServer && It != ServerToSqlite.end()) {
        std::vector<SQLWCHAR> W = ToSqlWide(It->second);
        return SystemOdbcApi().ExecDirect(H, W.data(), static_cast<SQLINTEGER>(W.size() - 1));
      }
      return SystemOdbcApi().ExecDirect(H, Text, Len);
    };
    A.MoreResults = [](SQLHSTMT H) -> SQLRETURN {
      if (Script->FailMoreResults) {
        Script->FailMoreResults = false;
        Script->Pending = Script->Failure;
        return SQL_ERROR;
      }
      return SystemOdbcApi().MoreResults(H);
    };
    A.GetDiagRec = [](SQLSMALLINT Type, SQLHANDLE H, SQLSMALLINT Rec, SQLWCHAR* State, SQLINTEGER* Native,
                      SQLWCHAR* Msg, SQLSMALLINT Room, SQLSMALLINT* Len) -> SQLRETURN {
      if (!Script->Pending) return SystemOdbcApi().GetDiagRec(Type, H, Rec, State, Native, Msg, Room, Len);
      if (Rec > 1) {
        Script->Pending.reset();
        return SQL_NO_DATA;
      }
      CopyWide(Script->Pending->SqlState, State, 6);
      *Native = Script->Pending->NativeCode;
      CopyWide(Script->Pending->Message, Msg, static_cast<std::size_t>(Room));
      *Len = static_cast<SQLSMALLINT>(ToSqlWide(Script->Pending->Message).size() - 1);
      return SQL_SUCCESS;
    };
    return A;
  }();
  return Api;
}

class OdbcDriver : public ::testing::Test {
protected:
  std::optional<SqliteOdbcSetup> Odbc;
  TempDir Dir;
  std::string File = (Dir.Path / "Product.db").string();
  Scripted S;

  void SetUp() override {
    if (!SqliteOdbcSetup::Available()) GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    Odbc.emplace();
    Script = &S;
    SqliteConnection::CreateDatabase(File);
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative("CREATE TABLE Templates (TemplateNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "Name varchar(50) COLLATE NOCASE, ChangeDate datetime, Price money)");
    C.ExecuteNative("INSERT INTO Templates (Name) VALUES ('Invoice'), ('Confirmation'), ('Reminder')");
  }
  void TearDown() override { Script = nullptr; }

  std::unique_ptr<OdbcConnection> Connect(bool ADirtyRead = false) {
    auto C = std::make_unique<OdbcConnection>(ScriptedApi());
    C->SetBracedValues(false);
    C->SetParam("HostName", "localhost");
    C->SetParam("Database", File);
    if (ADirtyRead) C->SetParam("DevartSQLServer TransIsolation", "dirtyread");
    C->Open();
    return C;
  }
};

TEST_F(OdbcDriver, OnSqlServerTheTextGoesOutUnchangedWithParametersBoundInOrder) {
  S.ClaimSqlServer = true;
  auto C = Connect(true);
  EXPECT_FALSE(C->UsesSqliteDialect());
  EXPECT_EQ(S.Sent, (std::vector<std::string>{"SET TEXTSIZE 2147483647",
                                              "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED"}));
  S.Sent.clear();
  EXPECT_EQ(Connect()->DbmsName(), "Microsoft SQL Server");
  EXPECT_EQ(S.Sent, (std::vector<std::string>{"SET TEXTSIZE 2147483647"})) << "isolation only when asked";

  S.Sent.clear();
  const TResultSet R = C->Query(
      "SELECT Name FROM Templates WHERE Name = :Name OR (Name = :Other AND ':Name' <> '') OR Name = :name "
      "-- :Other\nORDER BY Name",
      {{"Other", Variant("reminder")}, {"NAME", Variant("Invoice")}});
  EXPECT_EQ(Rows(R), (Table{{"Invoice"}, {"Reminder"}}));
  EXPECT_EQ(S.Sent.back(),
            "SELECT Name FROM Templates WHERE Name = ? OR (Name = ? AND ':Name' <> '') OR Name = ? "
            "-- :Other\nORDER BY Name");
  S.Sent.clear();
  EXPECT_THROW(C->Query("SELECT Name FROM Templates WHERE Name = :Missing"), EDatabaseError);
  EXPECT_TRUE(S.Sent.empty()) << "nothing is sent without every value";
  EXPECT_THROW(C->Query("SELECT TOP 1 Name FROM dbo.Templates"), EDatabaseError) << "SQLite cannot run T-SQL";
  EXPECT_EQ(S.Sent.at(0), "SELECT TOP 1 Name FROM dbo.Templates") << "no dialect on the server road";

  // Dates and money as the server takes them: a timestamp and a decimal(19,4).
  const TDateTime When = 45455.60659722222 + 0.250 / 86400;
  C->BeginTransaction();
  EXPECT_TRUE(C->InTransaction());
  EXPECT_EQ(C->Execute("UPDATE Templates SET ChangeDate = :D, Price = :P WHERE Name = 'Invoice'",
                       {{"D", Variant::FromDateTime(When)}, {"P", Variant(Currency::FromScaled(-123456))}})
                .RowsAffected,
            1);
  C->Commit();
  EXPECT_FALSE(C->InTransaction());
  const TResultSet V = C->Query("SELECT ChangeDate, Price FROM Templates WHERE Name = 'Invoice'");
  ASSERT_EQ(V.Rows.at(0).at(0).Kind(), TVarKind::Date);
  EXPECT_NEAR(V.Rows[0][0].AsDateTime(), When, 0.5 / 86400000);
  EXPECT_EQ(V.Rows[0][1].Get<Currency>().Scaled, -123456);
  const std::vector<std::string> Tail(S.Sent.end() - 4, S.Sent.end() - 1);
  EXPECT_EQ(Tail.front(), "BEGIN TRANSACTION");
  EXPECT_EQ(Tail.back(), "COMMIT TRANSACTION");
}

TEST_F(OdbcDriver, DeadConnectionAtCommitRaisesTheBrokenConnectionError) {
  for (const bool Server : {true, false}) {
    S = Scripted{};
    S.ClaimSqlServer = Server;
    auto C = Connect();
    C->BeginTransaction();
    C->Execute("UPDATE Templates SET Name = 'Gone' WHERE Name = 'Invoice'");
    S.FailOn = Server ? "COMMIT TRANSACTION" : "COMMIT";
    S.Failure = OdbcDiag{"08S01", 20006, "[FreeTDS][SQL Server]Write to the server failed"};
    try {
      C->Commit();
      FAIL() << Server;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeGeneralNetworkError);
      EXPECT_EQ(E.SqlState(), "08S01");
      EXPECT_EQ(E.Message().rfind("General network error", 0), 0u) << E.Message();
      EXPECT_NE(E.Message().find("Write to the server failed"), std::string::npos);
    }
    EXPECT_TRUE(C->Connected()) << "still open, but dead: the framework finds out and reconnects";
    EXPECT_FALSE(C->InTransaction());
    const std::size_t SentBefore = S.Sent.size();
    try {
      C->Query("SELECT @@trancount");
      FAIL();
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeGeneralNetworkError);
    }
    EXPECT_EQ(S.Sent.size(), SentBefore) << "nothing goes over a dead link";
    C->Close();
    S.FailOn.clear();
    C->Open();
    EXPECT_EQ(Rows(C->Query("SELECT COUNT(*) FROM Templates WHERE Name = 'Invoice'")), (Table{{"1"}}))
        << "the transaction was lost, not half written";
  }
}

TEST_F(OdbcDriver, AnErrorInALaterResultOfTheBatchIsRaised) {
  S.ClaimSqlServer = true;
  auto C = Connect();
  S.FailMoreResults = true;
  S.Failure = OdbcDiag{"42S02", 208, "[SQL Server]Invalid object name 'Nowhere'."};
  try {
    C->Execute("SELECT COUNT(*) FROM Templates");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 208);
    EXPECT_EQ(E.SqlState(), "42S02");
    EXPECT_EQ(E.Message(), "[SQL Server]Invalid object name 'Nowhere'.");
    EXPECT_EQ(E.Statement(), "SELECT COUNT(*) FROM Templates");
    EXPECT_EQ(E.Backend(), "ODBC");
  }
  // The driver's own diagnostics come through the same way.
  S.ClaimSqlServer = false;
  auto L = Connect();
  try {
    L->Execute("SELECT * FROM Nowhere WHERE A = :A", {{"A", Variant(1)}});
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("no such table"), std::string::npos) << E.Message();
    EXPECT_EQ(E.SqlState(), "HY000");
    EXPECT_EQ(E.Statement(), "SELECT * FROM Nowhere WHERE A = :A");
  }
}

TEST_F(OdbcDriver, DriverDiagnosticsBecomeTheErrorsTheFrameworkClassifies) {
  struct Case {
    bool Server;
    OdbcDiag Diag;
    int Native;
    const char* Starts;
  } Cases[] = {
      {true,
       {"HYT00", 1222, "[SQL Server]Lock request time out period exceeded."},
       NativeLockTimeout,
       "[SQL Server]Lock"},
      {false,
       {"HY000", 5, "database is locked (5)"},
       NativeLockTimeout,
       "Lock request time out period exceeded."},
      {true,
       {"08S01", 0, "[FreeTDS]Read from the server failed"},
       NativeGeneralNetworkError,
       "General network error"},
      {true,
       {"23000", 2627, "[SQL Server]Violation of PRIMARY KEY constraint"},
       2627,
       "[SQL Server]Violation"},
  };
  for (const Case& K : Cases) {
    S = Scripted{};
    S.ClaimSqlServer = K.Server;
    auto C = Connect();
    S.FailOn = "SELECT 1"; // the same text on both roads
    S.Failure = K.Diag;
    try {
      C->Execute(S.FailOn);
      FAIL() << K.Diag.Message;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), K.Native) << K.Diag.Message;
      EXPECT_EQ(E.Message().rfind(K.Starts, 0), 0u) << E.Message();
      EXPECT_NE(E.Message().find(K.Diag.Message), std::string::npos) << "the driver's own text is kept";
    }
  }
}

TEST_F(OdbcDriver, ConnectFailuresSayServerNotFoundAndHideThePassword) {
  struct Case {
    std::optional<std::string> Override; // KALVERO_ODBC_DRIVER
    std::vector<std::pair<std::string, std::string>> Installed;
  } Cases[] = {
      {"No Such Driver", {}},
      {std::nullopt, {{"SQLite3", "/nowhere.so"}}}, // no SQL Server driver installed
      {std::nullopt, {{"ODBC Driver 18 for SQL Server", "/nowhere/libmsodbcsql-18.so"}}},
  };
  for (const Case& K : Cases) {
    EnvVar Driver("KALVERO_ODBC_DRIVER", K.Override);
    WriteDriverList(OdbcConfigDir(), K.Installed);
    OdbcConnection C(ScriptedApi());
    C.SetParam("HostName", "dbhost,1433");
    C.SetParam("Database", "Hotel");
    C.SetParam("User_Name", "sa");
    C.SetParam("Password", "se;cr}}et");
    try {
      C.Open();
      FAIL();
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
      EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied.", 0), 0u) << E.Message();
      EXPECT_EQ(E.Statement().find("se;"), std::string::npos) << E.Statement();
      EXPECT_EQ(E.Statement().find("cr}"), std::string::npos) << E.Statement();
      EXPECT_EQ(E.Statement().find("}et"), std::string::npos) << E.Statement();
    }
    EXPECT_FALSE(C.Connected());
  }
}

// FreeTDS itself, without a server: the port on this machine is closed, so the driver reads the whole
// connection string, sets up the character set and fails only at the network. Its log shows what it read.
TEST(OdbcFreeTds, ReadsTheBracedConnectionStringUpToTheNetwork) {
  const std::string Lib = OdbcDriverLibrary("libtdsodbc.so");
  if (Lib.empty()) GTEST_SKIP() << "FreeTDS's ODBC driver is not installed";
  TempDir Dir;
  WriteDriverList(OdbcConfigDir(), {{"SQLite3", SqliteOdbcLibrary()}, {"FreeTDS", Lib}});
  EnvVar Driver("KALVERO_ODBC_DRIVER", std::nullopt);
  EnvVar Dump("TDSDUMP", (Dir.Path / "tds.log").string());
  OdbcConnection C;
  C.SetParam("HostName", "127.0.0.1,1");
  C.SetParam("Database", "Ho;tel}x");
  C.SetParam("User_Name", "s{a");
  C.SetParam("Password", "p;w}}d=");
  try {
    C.Open();
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeServerNotFound);
    EXPECT_NE(E.Message().find("Unable to connect"), std::string::npos) << E.Message();
    EXPECT_EQ(E.Statement().find("w}"), std::string::npos) << E.Statement();
  }
  EXPECT_EQ(C.OdbcDriver(), "FreeTDS");
  std::ifstream Log(Dir.Path / "tds.log");
  const std::string Text((std::istreambuf_iterator<char>(Log)), std::istreambuf_iterator<char>());
  EXPECT_NE(Text.find("Connecting to 127.0.0.1 port 1"), std::string::npos) << Text;
  EXPECT_NE(Text.find("client charset \"UTF-8\""), std::string::npos);
}

} // namespace
} // namespace kalvero::sql
