#include "platform/sql/sqlite/SqliteConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

namespace kalvero::sql {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
  TempDir() {
    std::random_device Rd;
    Path = fs::temp_directory_path() / ("kalvero_sql_" + std::to_string(Rd()) + std::to_string(Rd()));
    fs::create_directories(Path);
  }
  ~TempDir() {
    std::error_code Ec;
    fs::remove_all(Path, Ec);
  }
  fs::path Path;
};

// A small product database: an identity table, a table without identity, the staff table Keymender reads,
// the number series of the emulated procedure.
class SqliteDb : public ::testing::Test {
protected:
  TempDir Dir;
  std::string File = (Dir.Path / "Product.db").string();

  void SetUp() override {
    SqliteConnection::CreateDatabase(File);
    auto C = Connect();
    C->ExecuteNative("CREATE TABLE Templates (TemplateNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "Name varchar(50) COLLATE NOCASE, Active bit, Blob image, ChangeDate datetime)");
    C->ExecuteNative("CREATE TABLE LogNoIdentity (A int, B varchar(10) COLLATE NOCASE)");
    C->ExecuteNative(
        "CREATE TABLE Personel (UserIDNumber int PRIMARY KEY, Obsolete_Passwd varchar(50) COLLATE NOCASE,"
        " PasswordHash varchar(64) COLLATE NOCASE)");
    C->ExecuteNative(
        "CREATE TABLE IdentityFields (DBTableName varchar(50) COLLATE NOCASE, HotelCustomerNumber int, "
        "IdentityField int, FkDepartment int, ChangeDate datetime)");
    C->Execute("INSERT INTO dbo.Templates (Name, Active) VALUES ('Invoice', 1)\r\n"
               "INSERT INTO dbo.Templates (Name, Active) VALUES ('Confirmation', NULL)\r\n"
               "INSERT INTO dbo.Templates (Name, Active) VALUES ('Reminder', 0)\r\n"
               "INSERT INTO dbo.IdentityFields VALUES ('CUSTOMERIDENTITY', -1, 41, -1, NULL)");
  }

  std::unique_ptr<SqliteConnection> Connect() {
    auto C = std::make_unique<SqliteConnection>();
    C->SetParam("Database", File);
    C->Open();
    return C;
  }

  static std::vector<std::vector<std::string>> Rows(const TResultSet& R) {
    std::vector<std::vector<std::string>> Out;
    for (const auto& Row : R.Rows) {
      std::vector<std::string> Line;
      for (const Variant& V : Row) Line.push_back(VarIsNull(V) ? "NULL" : VarToStr(V));
      Out.push_back(std::move(Line));
    }
    return Out;
  }

  static std::int64_t Count(SqliteConnection& C, const std::string& ASql) {
    return C.Query(ASql).Rows.at(0).at(0).AsInt64();
  }
};

using Table = std::vector<std::vector<std::string>>;

TEST_F(SqliteDb, RunsTheDialectsConstructsAndReturnsTheirRows) {
  auto C = Connect();
  C->ExecuteNative("INSERT INTO Personel VALUES (1, 'abc', '')");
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
      {"SELECT Name FROM [dbo].[Templates] WHERE NOT dbo.Templates.Active IS NULL AND Name LIKE '[h-j]%'",
       {},
       {{"Invoice"}}},
      {"SELECT CONVERT(VARCHAR, 5) + ' ' + N'x', LEN(SPACE(4) + 'y  '), CHARINDEX('00', 'x2000')",
       {},
       {{"5 x", "5", "3"}}},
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
      {"SELECT COUNT(*) FROM dbo.sysobjects WHERE name = 'getnextnumber' AND type = 'p'", {}, {{"1"}}},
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
       "NOT NULL "
       "AND Obsolete_Passwd<>'' \r\n",
       {},
       {{"1", "abc"}}},
      {"SELECT COUNT(*) FROM master..sysdatabases WHERE name = 'product'", {}, {{"1"}}},
      {"SELECT COUNT(*) FROM master..sysprocesses", {}, {{"0"}}},
      {"SELECT name FROM sys.database_principals", {}, {{"dbo"}}},
      {"SELECT CASE WHEN @@VERSION LIKE 'SQLite 3.%' THEN 1 ELSE 0 END", {}, {{"1"}}},
      {"SET NOCOUNT ON SET ANSI_NULLS ON SET TEXTSIZE 2147483647 SELECT COUNT(*) FROM Templates",
       {},
       {{"3"}}},
  };
  for (const Case& K : Cases) EXPECT_EQ(Rows(C->Query(K.Sql, K.Params)), K.Want) << K.Sql;
}

TEST_F(SqliteDb, GeneratedWritesRunWithTheirHintsCommentsAndLineBreaks) {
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

TEST_F(SqliteDb, MissingOrUnreadableFileIsAConnectionFailureAndNothingIsCreated) {
  const std::string Missing = (Dir.Path / "Nowhere.db").string();
  const std::string Junk = (Dir.Path / "Junk.db").string();
  std::ofstream(Junk) << "this is not a database, just some text that is long enough to have a header......";
  for (const std::string& Path : {Missing, Junk}) {
    SqliteConnection C;
    C.SetParam("Database", Path);
    try {
      C.Open();
      FAIL() << Path;
    } catch (const EDatabaseError& E) {
      EXPECT_NE(E.Message().find("SQL Server does not exist or access denied"), std::string::npos)
          << E.Message();
      EXPECT_EQ(E.NativeCode(), NativeServerNotFound);
    }
    EXPECT_FALSE(C.Connected());
  }
  EXPECT_FALSE(fs::exists(Missing));
}

TEST_F(SqliteDb, SpidIsPerConnectionFrom51AndDateIsLocalDateTime) {
  auto A = Connect();
  auto B = Connect();
  const int SpidA = A->Query("/*TSQLQuery.SetSPID*/SELECT @@spid").Rows[0][0].AsInteger();
  const int SpidB = B->Query("SELECT @@SPID").Rows[0][0].AsInteger();
  EXPECT_GE(SpidA, 51);
  EXPECT_NE(SpidA, SpidB);
  const Variant Now = A->Query("/*TSQLQuery.GetServerDateTime*/ SELECT getdate()").Rows[0][0];
  ASSERT_EQ(Now.Kind(), TVarKind::Date);
  const auto Secs = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  // Local time is within a day of UTC; the value is a date of today, not text or a number.
  EXPECT_NEAR(Now.AsDateTime(), 25569.0 + static_cast<double>(Secs) / 86400.0, 1.0);
}

TEST_F(SqliteDb, IdentityIsTrackedPerStatementAndNullWithoutIdentityColumn) {
  auto C = Connect();
  const auto Identity = [&] { return C->Query("/*TBaseQuery.GetIdentity*/ SELECT @@Identity").Rows[0][0]; };
  EXPECT_TRUE(VarIsNull(Identity()));
  C->Execute("INSERT INTO dbo.Templates (Name) VALUES (:N)", {{"N", Variant("New")}});
  EXPECT_EQ(Identity().AsInteger(), 4);
  EXPECT_EQ(*C->LastIdentity(), 4);
  C->Execute("UPDATE Templates SET Name = 'x' WHERE TemplateNumber = 4");
  EXPECT_EQ(Identity().AsInteger(), 4) << "an UPDATE leaves it";
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  EXPECT_TRUE(VarIsNull(Identity())) << "an insert without identity column gives NULL, not the rowid";
}

TEST_F(SqliteDb, RowCountTranCountAndDeleteWithoutFrom) {
  auto C = Connect();
  EXPECT_EQ(C->Execute("UPDATE dbo.Templates SET Active = 1 WHERE Active IS NULL OR Active = 0").RowsAffected,
            2);
  EXPECT_EQ(C->Query("/*TBaseQuery.GetRowCount*/ SELECT @@rowcount").Rows[0][0].AsInteger(), 2);
  EXPECT_EQ(C->Query("/*TPSQLConnection.TransactionCount*/SELECT @@trancount").Rows[0][0].AsInteger(), 0);
  C->BeginTransaction();
  EXPECT_EQ(C->Query("SELECT @@trancount").Rows[0][0].AsInteger(), 1);
  EXPECT_EQ(C->Execute("/*TPersonnelLogInfoFX.DeleteAll*/ DELETE Templates").RowsAffected, 3);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates"), 3);
}

TEST_F(SqliteDb, NestedTransactionStatementsUseSavepointsOnlyInsideATransaction) {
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
  // Outside a transaction the guard holds: no savepoint, so no transaction is started by accident.
  C->Execute(Save + "Level0");
  EXPECT_FALSE(C->InTransaction());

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
}

TEST_F(SqliteDb, BusyDatabaseGivesTheLockTimeoutError) {
  auto A = Connect();
  auto B = Connect();
  A->BeginTransaction();
  A->Execute("UPDATE Templates SET Active = 1");
  B->Execute("/*TPSQLConnection.SetLockTimeOut*/SET LOCK_TIMEOUT 0");
  EXPECT_EQ(B->LockTimeout(), 0);
  try {
    B->Execute("UPDATE Templates SET Active = 0");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("Lock request time out period exceeded."), std::string::npos) << E.Message();
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout);
    EXPECT_EQ(E.Statement(), "UPDATE Templates SET Active = 0");
  }
  // A reader is not blocked by the writer (WAL) and sees the last committed data.
  EXPECT_EQ(Count(*B, "SELECT COUNT(*) FROM Templates WITH (NOLOCK) WHERE Active = 1"), 1);
  A->Rollback();
}

// Keymender's script: one UPDATE per line, separated by CR LF only, run as one batch.
std::string UpdateScript(int ARows, int ABadLine) {
  std::string S;
  for (int I = 1; I <= ARows; ++I)
    S += I == ABadLine
             ? "UPDATE dbo.Personel SET NoSuchColumn = 'x' WHERE UserIDNumber = " + std::to_string(I) + "\r\n"
             : "UPDATE dbo.Personel SET PasswordHash = 'H" + std::to_string(I) +
                   "' WHERE UserIDNumber = " + std::to_string(I) + "\r\n";
  return S;
}

TEST_F(SqliteDb, TenThousandLineBatchRunsInOneCallAndAnErrorInTheMiddleChangesNothing) {
  auto C = Connect();
  C->BeginTransaction();
  for (int I = 1; I <= 10000; ++I)
    C->ExecuteNative("INSERT INTO Personel VALUES (?1, 'p', '')", {Variant(I)});
  C->Commit();

  C->BeginTransaction();
  EXPECT_THROW(C->ExecuteDirect(UpdateScript(10000, 5000)), EDatabaseError);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = ''"), 10000);

  C->BeginTransaction();
  C->InjectFaults(SqliteFaults{7000, false, false});
  EXPECT_THROW(C->ExecuteDirect(UpdateScript(10000, 0)), EDatabaseError);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = ''"), 10000);

  C->BeginTransaction();
  EXPECT_EQ(C->ExecuteDirect(UpdateScript(10000, 0)), 10000);
  C->Commit();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = 'H' || UserIDNumber"), 10000);
}

TEST_F(SqliteDb, FailedCommitWritesNothing) {
  auto C = Connect();
  auto Other = Connect();
  C->BeginTransaction();
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  C->InjectFaults(SqliteFaults{0, true, false});
  EXPECT_THROW(C->Commit(), EDatabaseError);
  EXPECT_FALSE(C->InTransaction());
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM LogNoIdentity"), 0);
}

TEST_F(SqliteDb, BrokenConnectionAtCommitIsABrokenConnectionErrorAndLosesTheWork) {
  auto C = Connect();
  auto Other = Connect();
  C->BeginTransaction();
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  C->InjectFaults(SqliteFaults{0, false, true});
  try {
    C->Commit();
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("General network error"), std::string::npos);
    EXPECT_EQ(E.SqlState(), "08S01");
  }
  EXPECT_THROW(C->Query("SELECT @@trancount"), EDatabaseError) << "dead until reconnected";
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM LogNoIdentity"), 0);
  C->Close();
  C->Open();
  EXPECT_EQ(Count(*C, "SELECT @@trancount"), 0);
}

TEST_F(SqliteDb, GetNextNumberProcedureAdvancesTheSeries) {
  auto C = Connect();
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
  EXPECT_THROW(C->Execute("EXEC dbo.NoSuchProc 1"), EDatabaseError);
}

TEST_F(SqliteDb, ValuesRoundTripByDeclaredType) {
  auto C = Connect();
  const TDateTime When = 45455.60659722222; // 2024-06-12 14:33:30
  C->Execute(
      "UPDATE Templates SET Blob = :B, ChangeDate = :D WHERE Name = 'Invoice'",
      {{"B", Variant::FromBytes(std::vector<std::uint8_t>{0, 1, 255})}, {"D", Variant::FromDateTime(When)}});
  const TResultSet R = C->Query("SELECT Blob, ChangeDate, Active FROM Templates WHERE Name = 'Invoice'");
  EXPECT_EQ(R.Rows[0][0].AsBytes(), (std::vector<std::uint8_t>{0, 1, 255}));
  ASSERT_EQ(R.Rows[0][1].Kind(), TVarKind::Date);
  EXPECT_NEAR(R.Rows[0][1].AsDateTime(), When, 1e-8);
  EXPECT_EQ(R.Rows[0][2].Kind(), TVarKind::Boolean);
  EXPECT_THROW(C->Execute("SELECT * FROM Templates WHERE Name = :Missing"), EDatabaseError);
}

TEST_F(SqliteDb, StatementKeepsParameterValuesAcrossSqlChanges) {
  auto C = Connect();
  Statement Q(*C);
  Q.SetSQL("SELECT Name FROM Templates WHERE Name = :Name");
  Q.SetParam("NAME", Variant("reminder"));
  EXPECT_EQ(Rows(Q.Open()), (Table{{"Reminder"}}));
  Q.SetSQL("SELECT COUNT(*) FROM Templates WHERE Name <> :name AND Name <> ':Other'");
  ASSERT_EQ(Q.Params().Count(), 1u);
  EXPECT_EQ(Rows(Q.Open()), (Table{{"2"}}));
}

} // namespace
} // namespace kalvero::sql
