#include "platform/sql/odbc/OdbcConnection.h"

#include "platform/sql/SqlTestSupport.h"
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
  EXPECT_FALSE(C->WholeDatabaseWriteLock());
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
    const char* Password;
  } Cases[] = {
      // An unknown driver is given no "}": not every reader takes it intact.
      {"No Such Driver", {}, "se;Qx{=et"},
      {std::nullopt, {{"SQLite3", "/nowhere.so"}}, "se;Qx}}et"}, // no SQL Server driver installed
      {std::nullopt, {{"ODBC Driver 18 for SQL Server", "/nowhere/libmsodbcsql-18.so"}}, "se;Qx{=et"},
  };
  for (const Case& K : Cases) {
    EnvVar Driver("KALVERO_ODBC_DRIVER", K.Override);
    WriteDriverList(OdbcConfigDir(), K.Installed);
    OdbcConnection C(ScriptedApi());
    C.SetParam("HostName", "dbhost,1433");
    C.SetParam("Database", "Hotel");
    C.SetParam("User_Name", "sa");
    C.SetParam("Password", K.Password);
    try {
      C.Open();
      FAIL();
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
      EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied.", 0), 0u) << E.Message();
      EXPECT_EQ(E.Statement().find("se;"), std::string::npos) << E.Statement();
      EXPECT_EQ(E.Statement().find("Qx"), std::string::npos) << E.Statement();
      EXPECT_EQ(E.Statement().find("}et"), std::string::npos) << E.Statement();
    }
    EXPECT_FALSE(C.Connected());
  }
}

// Runs in another current folder while it lives.
class InFolder {
public:
  explicit InFolder(const std::filesystem::path& AFolder) : FOld(std::filesystem::current_path()) {
    std::filesystem::current_path(AFolder);
  }
  ~InFolder() { std::filesystem::current_path(FOld); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

private:
  std::filesystem::path FOld;
};

// The SQLite ODBC driver as the driver list installs it (a bare library name, found where the driver
// manager finds it), with nothing set by hand: it opens the file named, as written, and never makes one.
// A copy of its library under another name is of no known kind and is refused, never run on a wrong file.
TEST(OdbcSqlite, TheDriverOpensTheFileAsNamedAndNeverMakesOne) {
  if (!SqliteOdbcSetup::Available()) GTEST_SKIP() << "the SQLite ODBC driver is not installed";
  TempDir Dir;
  SqliteConnection::CreateDatabase((Dir.Path / "Product.db").string());
  {
    SqliteConnection C;
    C.SetParam("Database", (Dir.Path / "Product.db").string());
    C.Open();
    C.ExecuteNative("CREATE TABLE Waiting (Id int)");
    C.ExecuteNative("INSERT INTO Waiting VALUES (1), (2)");
  }
  // A copy of the SQLite driver that does not say it is one: of no known kind.
  ASSERT_TRUE(
      CopyReplacing(SqliteOdbcLibrary(), Dir.Path / "libcopied.so", {{"libsqlite3odbc", "libunknownodbc"}}));
  // A name no other test gives a driver: the driver manager keeps the driver list it read for the rest of
  // the second, so a name another test wrote just before could still stand for that test's library.
  WriteDriverList(OdbcConfigDir(), {{"SQLite3", "libsqlite3odbc.so"},
                                    {"Copied SQLite", (Dir.Path / "libcopied.so").string()}});
  EnvVar Config("KALVERO_CONFIG", (Dir.Path / "kalvero.conf").string());
  InFolder Here(Dir.Path); // a relative name, as a logon file gives it
  {
    EnvVar Driver("KALVERO_ODBC_DRIVER", "SQLite3");
    OdbcConnection C;
    C.SetParam("HostName", "localhost");
    C.SetParam("Database", "Product.db");
    C.Open();
    EXPECT_TRUE(C.UsesSqliteDialect());
    EXPECT_TRUE(C.WholeDatabaseWriteLock()) << "a unit of work that reads under a lock takes the write lock";
    const TExecResult R = C.Execute("SELECT COUNT(*) FROM Waiting");
    ASSERT_EQ(R.Result.Rows.size(), 1u);
    EXPECT_EQ(R.Result.Rows[0][0].AsInteger(), 2);

    OdbcConnection Missing;
    Missing.SetParam("Database", "Missing.db");
    EXPECT_THROW(Missing.Open(), EDatabaseError);
    EXPECT_FALSE(Missing.Connected());
  }
  for (const char* Made : {"Missing.db", "{Missing.db}"})
    EXPECT_FALSE(std::filesystem::exists(Dir.Path / Made)) << Made;

  // The copy writes the value braced. The name as that driver reads it does not exist (nothing is made), and
  // then does: it opens, and the connection is refused all the same.
  EnvVar Driver("KALVERO_ODBC_DRIVER", "Copied SQLite");
  for (const bool Exists : {false, true}) {
    if (Exists) SqliteConnection::CreateDatabase((Dir.Path / "{Product.db}").string());
    OdbcConnection C;
    C.SetParam("Database", "Product.db");
    try {
      C.Open();
      ADD_FAILURE() << "opened through a library of no known kind";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
      if (Exists) {
        EXPECT_NE(E.Message().find("which its library does not name"), std::string::npos) << E.Message();
      }
    }
    EXPECT_FALSE(C.Connected());
    EXPECT_EQ(std::filesystem::exists(Dir.Path / "{Product.db}"), Exists) << "made by the driver";
  }
}

// FreeTDS itself, without a server: the port on this machine is closed, so the driver reads the whole
// connection string (braced values, and a bare one that holds "}"), sets up the character set and fails only
// at the network. Its log shows what it read.
TEST(OdbcFreeTds, ReadsTheBracedConnectionStringUpToTheNetwork) {
  const std::string Lib = OdbcDriverLibrary("libtdsodbc.so");
  if (Lib.empty()) GTEST_SKIP() << "FreeTDS's ODBC driver is not installed";
  TempDir Dir;
  WriteDriverList(OdbcConfigDir(), {{"SQLite3", SqliteOdbcLibrary()}, {"FreeTDS", Lib}});
  EnvVar Driver("KALVERO_ODBC_DRIVER", std::nullopt);
  EnvVar Dump("TDSDUMP", (Dir.Path / "tds.log").string());
  OdbcConnection C;
  C.SetParam("HostName", "127.0.0.1,1");
  C.SetParam("Database", "Ho;tel=x");
  C.SetParam("User_Name", "s{a");
  C.SetParam("Password", "p}w{d=");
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
