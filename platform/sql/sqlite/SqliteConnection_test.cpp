#include "platform/sql/sqlite/SqliteConnection.h"

#include <gtest/gtest.h>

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

  static std::int64_t Count(SqliteConnection& C, const std::string& ASql) {
    return C.Query(ASql).Rows.at(0).at(0).AsInt64();
  }
};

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

TEST_F(SqliteDb, LastIdentityAndLockTimeoutAreTheSessionsValues) {
  auto C = Connect();
  EXPECT_FALSE(C->LastIdentity());
  C->Execute("INSERT INTO dbo.Templates (Name) VALUES (:N)", {{"N", Variant("New")}});
  EXPECT_EQ(C->LastIdentity(), std::optional<std::int64_t>(4));
  EXPECT_EQ(C->LockTimeout(), -1) << "the server's default: wait without end";
  C->Execute("SET LOCK_TIMEOUT 1500");
  EXPECT_EQ(C->LockTimeout(), 1500);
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

} // namespace
} // namespace kalvero::sql
