#include "platform/sql/sqlite/SqliteConnection.h"

#include "platform/sql/sqlite/SqliteEngine.h"
#include "platform/sql/tsql/TsqlRunner.h"
#include "tests/support/StatementShapes.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>

// The program's operator new asks the layer's test hook whether an allocation fails (FailNextAllocations,
// FailAllocationsFrom); otherwise it is the one the program had (a sanitizer's, or the library's).
namespace {
template <class TNew> TNew NextNew(const char* AName) {
  static_assert(sizeof(TNew) == sizeof(void*));
  TNew Found = nullptr;
  void* const Symbol = dlsym(RTLD_NEXT, AName);
  std::memcpy(&Found, &Symbol, sizeof Found);
  if (Found == nullptr) std::abort();
  return Found;
}
} // namespace

void* operator new(std::size_t ABytes) {
  using TNew = void* (*)(std::size_t);
  static const TNew Next = NextNew<TNew>("_Znwm");
  if (kalvero::sql::AllocationFails(ABytes)) throw std::bad_alloc();
  return Next(ABytes);
}

void* operator new[](std::size_t ABytes) {
  using TNew = void* (*)(std::size_t);
  static const TNew Next = NextNew<TNew>("_Znam");
  if (kalvero::sql::AllocationFails(ABytes)) throw std::bad_alloc();
  return Next(ABytes);
}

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

  // Counts into ACount the UPDATEs SQLite prepares on C, by its authorizer, which is asked while a statement
  // is prepared, never while it runs.
  static void CountUpdatesPrepared(SqliteConnection& C, int& ACount) {
    sqlite3_set_authorizer(
        C.Handle(),
        [](void* ACounted, int AAction, const char*, const char*, const char*, const char*) {
          if (AAction == SQLITE_UPDATE) ++*static_cast<int*>(ACounted);
          return SQLITE_OK;
        },
        &ACount);
  }

  static std::int64_t Count(SqliteConnection& C, const std::string& ASql) {
    return C.Query(ASql).Rows.at(0).at(0).AsInt64();
  }

  // Each call is refused as in a lost transaction (3930).
  static void ExpectRefusedAsLost(std::initializer_list<std::function<void()>> ACalls) {
    for (const auto& Call : ACalls) {
      try {
        Call();
        ADD_FAILURE() << "a statement ran in the lost transaction";
      } catch (const EDatabaseError& E) {
        EXPECT_EQ(E.NativeCode(), NativeTransactionLost) << E.Message();
      }
    }
  }

  // What ACall raised, with allocations failing as it set them until it raises (none fail afterwards).
  struct TRaised {
    bool Database = false; // an EDatabaseError
    bool Bare = false;     // anything else
    int Code = 0;
    bool Lost = false; // saying that the transaction was rolled back
  };
  static TRaised RaisedBy(const std::function<void()>& ACall) {
    TRaised R;
    try {
      ACall();
    } catch (const EDatabaseError& E) {
      FailNextAllocations(0);
      FailAllocationsFrom(0);
      R.Database = true;
      R.Code = E.NativeCode();
      R.Lost = E.Message().find("The transaction was rolled back.") != std::string::npos;
    } catch (...) {
      R.Bare = true;
    }
    FailNextAllocations(0);
    FailAllocationsFrom(0);
    return R;
  }

  // While it lives, temporary files cannot be written, as in a full temporary folder.
  struct Failing {
    Failing() { FailTemporaryFileWrites(true); }
    ~Failing() { FailTemporaryFileWrites(false); }
  };
};

// Only an existing, non-empty regular file is a product database; anything else is refused before SQLite
// writes a byte (an empty file would become a new database, a device or FIFO would get a journal beside it).
TEST_F(SqliteDb, WhatIsNotAProductDatabaseIsRefusedWithoutWriting) {
  const fs::path Empty = Dir.Path / "Empty.db", Junk = Dir.Path / "Junk.db", Fifo = Dir.Path / "Pipe.db";
  std::ofstream(Empty).close();
  std::ofstream(Junk) << "this is not a database, just some text that is long enough to have a header......";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const bool DevJournalBefore = fs::exists("/dev/null-journal");
  for (const fs::path& Path : {Dir.Path / "Nowhere.db", Empty, Junk, Fifo, fs::path("/dev/null"), Dir.Path}) {
    SqliteConnection C;
    C.SetParam("Database", Path.string());
    try {
      C.Open();
      ADD_FAILURE() << Path;
    } catch (const EDatabaseError& E) {
      EXPECT_NE(E.Message().find("SQL Server does not exist or access denied"), std::string::npos)
          << E.Message();
      EXPECT_EQ(E.NativeCode(), NativeServerNotFound);
    }
    EXPECT_FALSE(C.Connected());
  }
  EXPECT_FALSE(fs::exists(Dir.Path / "Nowhere.db"));
  EXPECT_EQ(fs::file_size(Empty), 0u) << "the empty file stays empty";
  for (const char* Side : {"-journal", "-wal", "-shm"}) {
    EXPECT_FALSE(fs::exists(Empty.string() + Side)) << Side;
    EXPECT_FALSE(fs::exists(Fifo.string() + Side)) << Side;
  }
  if (!DevJournalBefore) {
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
  }
}

// A definition made on our connections reads a double-quoted token as a name only, as the server does. A file
// made elsewhere whose schema holds double-quoted texts still opens, and its checks and defaults work.
TEST_F(SqliteDb, ADoubleQuotedTextIsNoTextInADefinitionYetAFileThatHasOneWorks) {
  const std::string File = (Dir.Path / "Made.db").string();
  sqlite3* Db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  sqlite3_db_config(Db, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(Db, "CREATE TABLE Old (A varchar(5) CHECK (A <> \"x\"), B varchar(5) DEFAULT \"y\")",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close_v2(Db);
  {
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.Execute("INSERT INTO Old (A) VALUES ('a')");
    try {
      C.Execute("INSERT INTO Old (A) VALUES ('x')");
      ADD_FAILURE() << "the file's check let 'x' in";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), 547) << E.Message();
    }
    EXPECT_THROW(C.ExecuteNative("CREATE TABLE Made (A varchar(5) CHECK (A <> \"x\"))"), EDatabaseError);
  }
  ASSERT_EQ(sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* St = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(Db, "SELECT A, B FROM Old", -1, &St, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(St), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(St, 0)), "a");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(St, 1)), "y");
  EXPECT_EQ(sqlite3_step(St), SQLITE_DONE);
  sqlite3_finalize(St);
  sqlite3_close_v2(Db);
}

// A program may end with a connection still open in a static object, as a pool kept in a global does: the
// connection closes after what the driver made at its first open. The child runs the test afresh, so the
// holder is made before anything of the driver.
TEST(SqliteConnectionDeathTest, ProgramEndsWithAConnectionOpenInAStaticObject) {
  const std::string Style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static TempDir Dir;
        static std::unique_ptr<Connection> Held;
        const std::string File = (Dir.Path / "Product.db").string();
        SqliteConnection::CreateDatabase(File);
        Held = CreateConnection("SQLite");
        Held->SetParam("Database", File);
        Held->Open();
        Held->ExecuteDirect("CREATE TABLE T (A int) INSERT INTO T VALUES (1)");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, Style);
}

// Another connection that holds the write lock from its start until it is released or AHoldMs have passed,
// then commits its own change (or, with ACommit false, rolls it back).
class OtherWriter {
public:
  OtherWriter(const std::string& AFile, int AHoldMs, bool ACommit = true) {
    sqlite3_open_v2(AFile.c_str(), &FDb, SQLITE_OPEN_READWRITE, nullptr);
    const int Rc =
        sqlite3_exec(FDb, "BEGIN IMMEDIATE; UPDATE Templates SET Active = 1 WHERE Name = 'Reminder'", nullptr,
                     nullptr, nullptr);
    EXPECT_EQ(Rc, SQLITE_OK);
    FThread = std::thread([this, AHoldMs, ACommit, Released = FRelease.get_future()] {
      Released.wait_for(std::chrono::milliseconds(AHoldMs));
      sqlite3_exec(FDb, ACommit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    });
  }
  void Release() { FRelease.set_value(); }
  ~OtherWriter() {
    FThread.join();
    sqlite3_close_v2(FDb);
  }

private:
  sqlite3* FDb = nullptr;
  std::promise<void> FRelease;
  std::thread FThread;
};

// A unit of work that reads and then writes waits for another writer up to the lock time-out, as the server
// waits for its locks: SQLite's deferred transaction would find the writer's commit "busy" at once.
TEST_F(SqliteDb, UnitOfWorkWaitsForAnotherWriterUpToTheLockTimeout) {
  auto C = Connect();
  const std::string Job = "UPDATE Templates SET Name = 'Job' WHERE Name = 'Invoice'";
  C->Execute("SET LOCK_TIMEOUT 10000");
  {
    OtherWriter W(File, 300); // lets go well within the time-out
    C->BeginTransaction();
    EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates WHERE Active = 1"), 1) << "the last committed data";
    C->Execute(Job);
    C->Commit();
  }
  EXPECT_EQ(Count(*Connect(), "SELECT COUNT(*) FROM Templates WHERE Name = 'Job' OR Active = 1"), 2)
      << "both the writer's change and the job's";

  C->Execute("UPDATE Templates SET Name = 'Invoice' WHERE Name = 'Job'");
  C->Execute("SET LOCK_TIMEOUT 300");
  OtherWriter W(File, 60000); // holds on
  const auto Start = std::chrono::steady_clock::now();
  try {
    C->BeginTransaction();
    C->Execute(Job);
    C->Commit();
    ADD_FAILURE() << "the job ran beside another writer";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout) << E.Message();
    EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(250)) << "it waited";
  }
  EXPECT_TRUE(C->InTransaction()) << "the statement failed, the transaction is the caller's to end";
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates WHERE Name = 'Job'"), 0)
      << "the transaction goes on after a lock time-out: nothing of it was lost";
  C->Rollback();
  W.Release();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates WHERE Name = 'Job'"), 0) << "nothing changed";
}

// A database this process may not write keeps its folder as it was after a run that failed on it. As root the
// run drops to an ordinary user, for whom the file's permissions count.
TEST_F(SqliteDb, ReadOnlyDatabaseLeavesNoFilesBehind) {
  fs::permissions(File, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(Dir.Path, fs::perms::all);
  ASSERT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 1);
  // The connection also closes as memory runs out.
  for (const bool Short : {false, true}) {
    SCOPED_TRACE(Short ? "closed with no memory left" : "closed");
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
      int Result = 3;
      std::unique_ptr<SqliteConnection> C;
      try {
        C = Connect();
        Result = Count(*C, "SELECT COUNT(*) FROM Templates") == 3 ? 4 : 5; // it reads
        C->Execute("UPDATE Templates SET Active = 0");
      } catch (const EDatabaseError&) {
        if (Result == 4) Result = 0; // the write failed, as it must
      }
      if (Short) FailNextAllocations(INT_MAX);
      C.reset();
      FailNextAllocations(0);
      ::_exit(Result);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 0);
    std::vector<std::string> Left;
    for (const auto& E : fs::directory_iterator(Dir.Path)) Left.push_back(E.path().filename().string());
    EXPECT_EQ(Left, std::vector<std::string>{"Product.db"});
  }
}

// An emulated product function runs its own statement for every row while the calling statement steps, even
// when that statement fills the statement cache; its error becomes the statement's error.
TEST_F(SqliteDb, EmulatedFunctionsRunStatementsForEveryRow) {
  RegisterEmulatedFunction(
      {"TemplateNameLength", 1, [](const TNativeQuery& AQuery, const std::vector<Variant>& A) {
         if (VarIsNull(A[0])) throw std::runtime_error("no template number");
         const TResultSet R = AQuery("SELECT length(Name) FROM Templates WHERE TemplateNumber = ?1", {A[0]});
         return R.Rows.empty() ? Null() : R.Rows[0][0];
       }});
  auto C = Connect();
  for (int I = 0; I < 600; ++I) C->ExecuteNative("SELECT " + std::to_string(I)); // the cache is full
  const TResultSet R =
      C->Query("SELECT Name, dbo.TemplateNameLength(TemplateNumber) FROM Templates ORDER BY TemplateNumber");
  ASSERT_EQ(R.Rows.size(), 3u);
  EXPECT_EQ(R.Rows[0][1].AsInteger(), 7); // Invoice
  EXPECT_EQ(R.Rows[2][1].AsInteger(), 8); // Reminder
  try {
    C->Query("SELECT dbo.TemplateNameLength(NULL)");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("no template number"), std::string::npos) << E.Message();
  }
}

// A function that runs out of memory is the server's 701, from a statement or a batch; the batch is undone
// and the client's transaction goes on.
TEST_F(SqliteDb, AnEmulatedFunctionOutOfMemoryIsTheServers701) {
  RegisterEmulatedFunction(
      {"RunsOutOfMemory", 0,
       [](const TNativeQuery&, const std::vector<Variant>&) -> Variant { throw std::bad_alloc(); }});
  auto C = Connect();
  auto Other = Connect();
  for (const bool InTransaction : {false, true})
    for (const bool Batch : {false, true}) {
      SCOPED_TRACE(std::string(Batch ? "a batch" : "a statement") +
                   (InTransaction ? " in a transaction" : ""));
      if (InTransaction) {
        C->BeginTransaction();
        C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
      }
      try {
        C->ExecuteDirect(Batch
                             ? "INSERT INTO dbo.LogNoIdentity (A) VALUES (2)\r\nSELECT dbo.RunsOutOfMemory()"
                             : "SELECT dbo.RunsOutOfMemory()");
        ADD_FAILURE() << "ran";
      } catch (const EDatabaseError& E) {
        EXPECT_EQ(E.NativeCode(), NativeOutOfMemory) << E.Message();
      }
      EXPECT_EQ(C->InTransaction(), InTransaction);
      if (InTransaction) {
        EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), 1) << "the transaction's row alone";
        C->Rollback();
      }
      EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), 0);
    }
}

// No text with invalid UTF-8 is stored, by any road a value takes to SQLite, so that tools that decode text
// can read every table: each invalid byte is stored as U+FFFD.
TEST_F(SqliteDb, InvalidUtf8IsStoredRepaired) {
  const std::string Garbage("TPF0\x05\xe4\x0fQ\x9e\xc9\x01r", 12); // a layout file's raw class-name bytes
  const std::string Repaired = "TPF0\x05\uFFFD\x0fQ\uFFFD\uFFFD\x01r";
  RegisterEmulatedFunction(
      {"TemplateGarbage", 0,
       [Garbage](const TNativeQuery&, const std::vector<Variant>&) { return Variant(Garbage); }});
  auto C = Connect();
  C->Execute("DELETE FROM Templates");
  // The identity column numbers the rows in their order.
  C->Execute("INSERT INTO Templates (Name) VALUES (:Name)", {{"Name", Variant(Garbage)}});
  C->Execute("INSERT INTO Templates (Name) VALUES ('" + Garbage + "')");
  C->Execute("INSERT INTO Templates (Name) SELECT '" + Garbage + "'");
  C->Execute("INSERT INTO Templates (Name) VALUES ('x') "
             "UPDATE Templates SET Name = '" +
             Garbage + "' WHERE Name = 'x'");
  C->Execute("INSERT INTO Templates (Name) SELECT dbo.TemplateGarbage()");
  C->ExecuteNative("INSERT INTO Templates (Name) VALUES (?1)", {Variant(Garbage)});
  const TResultSet R = C->Query("SELECT Name, '" + Garbage + "' FROM Templates ORDER BY TemplateNumber");
  ASSERT_EQ(R.Rows.size(), 6u);
  for (const auto& Row : R.Rows) {
    EXPECT_EQ(Row[0].AsString(), Repaired);
    EXPECT_EQ(Row[1].AsString(), Repaired) << "a literal of a query's own text";
  }
}

// A text value is bound whole: a zero byte or a high byte anywhere, in the first eight bytes or after them,
// is found (a zero byte ends nothing, invalid UTF-8 is repaired, valid UTF-8 is kept).
TEST_F(SqliteDb, TextValuesKeepEveryByte) {
  const std::pair<std::string, std::string> Cases[] = {
      {std::string("ab\0c", 4), std::string("ab\0c", 4)},
      {std::string("\0", 1), std::string("\0", 1)},
      {std::string("1234567\0", 8), std::string("1234567\0", 8)},
      {std::string("12345678ab\0c", 12), std::string("12345678ab\0c", 12)},
      {"12345678\xC3\xA9", "12345678\xC3\xA9"},
      {"12345678\xE9", "12345678\uFFFD"},
      {"1234567890ab\xE9", "1234567890ab\uFFFD"},
      {std::string("123456789abc\0", 13), std::string("123456789abc\0", 13)},
      {"abcd\xE9", "abcd\uFFFD"},
      {"\xE9", "\uFFFD"}};
  auto C = Connect();
  int Number = 0;
  for (const auto& [Value, Stored] : Cases) {
    SCOPED_TRACE(++Number);
    C->Execute("DELETE FROM Templates INSERT INTO Templates (Name) VALUES (:Name)",
               {{"Name", Variant(Value)}});
    const TResultSet R = C->Query("SELECT Name FROM Templates");
    ASSERT_EQ(R.Rows.size(), 1u);
    EXPECT_EQ(R.Rows[0][0].AsString(), Stored);
  }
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

// @@IDENTITY after a statement whose triggers insert too: the last row into a table with an identity, whether
// the connection has met the tables before or not.
TEST_F(SqliteDb, IdentityIsTheLastRowIntoAnIdentityTableOfAllAStatementInserted) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Head (Id INTEGER PRIMARY KEY AUTOINCREMENT, A int)");
  C->ExecuteNative("CREATE TABLE Plain (A int)");
  C->ExecuteNative("CREATE TABLE Tail (Id INTEGER PRIMARY KEY AUTOINCREMENT, A int)");
  C->ExecuteNative("INSERT INTO Tail (Id, A) VALUES (40, 0)");
  C->ExecuteNative("CREATE TRIGGER HeadLog AFTER INSERT ON Head BEGIN INSERT INTO Plain VALUES (NEW.A); END");
  C->ExecuteNative("CREATE TRIGGER PlainLog AFTER INSERT ON Plain WHEN NEW.A < 0 BEGIN "
                   "INSERT INTO Tail (A) VALUES (NEW.A); END");
  C->ExecuteNative("CREATE TABLE Fresh (Id INTEGER PRIMARY KEY AUTOINCREMENT, A int)");
  C->ExecuteNative(
      "CREATE TRIGGER FreshLog AFTER INSERT ON Fresh BEGIN INSERT INTO Tail (A) VALUES (NEW.A); END");
  const auto Identity = [&] {
    const Variant V = C->Query("SELECT @@IDENTITY").Rows.at(0).at(0);
    return VarIsNull(V) ? std::string("NULL") : VarToStr(V);
  };
  const struct {
    const char* Sql;
    const char* Identity;
  } Cases[] = {{"INSERT INTO Head (A) VALUES (1)", "1"},    // Head, then Plain: both met for the first time
               {"INSERT INTO Head (A) VALUES (2)", "2"},    // both known now
               {"INSERT INTO Plain (A) VALUES (-1)", "41"}, // Plain known, then Tail met for the first time
               {"INSERT INTO Plain (A) VALUES (-2)", "42"}, // both known
               {"INSERT INTO Plain (A) VALUES (3)", "NULL"},
               {"INSERT INTO Fresh (A) VALUES (4)", "43"}}; // Fresh met for the first time, then Tail known
  for (const auto& Case : Cases) {
    C->Execute(Case.Sql);
    EXPECT_EQ(Identity(), Case.Identity) << Case.Sql;
  }
}

// The table a native INSERT writes to, which tells whether its own row gives SCOPE_IDENTITY(): as the dialect
// and SQLite's own SQL write it; a temporary table or one of another schema has none.
TEST(TsqlInsertTarget, ReadsTheTableAfterIntoInEveryWayItIsWritten) {
  const struct {
    const char* Sql;
    const char* Table;
  } Cases[] = {{"INSERT INTO T (A) VALUES (?1)", "T"},
               {"insert into \"Order Lines\" DEFAULT VALUES", "Order Lines"},
               {"INSERT OR REPLACE INTO [a b] VALUES (1)", "a b"},
               {"REPLACE INTO `a``b` VALUES (1)", "a`b"},
               {"INSERT INTO \"a\"\"b\"\"\"(A) VALUES (1)", "a\"b\""},
               {"INSERT INTO main . T VALUES (1)", "T"},
               {"\r\n  /* x */ INSERT -- y\nINTO T VALUES (1)", "T"},
               {"WITH C (a) AS (SELECT 1), D AS (SELECT 'INTO') INSERT INTO Tx (a) SELECT a FROM C", "Tx"},
               {"INSERT INTO Ærø VALUES (1)", "Ærø"},
               {"INSERT INTO temp.\"#t\" (A) VALUES (1)", ""},
               {"INSERT INTO other.T VALUES (1)", ""},
               {"INSERT T VALUES (1)", ""},
               {"INSERT INTO \"T", ""}};
  for (const auto& K : Cases) EXPECT_EQ(TsqlInsertTarget(K.Sql), K.Table) << K.Sql;
}

// What a statement changed is counted by its first word, written in any case.
TEST_F(SqliteDb, StatementsCountTheRowsTheyChangeWhateverTheCaseOfTheirWords) {
  auto C = Connect();
  const struct {
    const char* Sql;
    std::int64_t Rows;
  } Cases[] = {{"insert into dbo.Templates (Name) values ('a')", 1},
               {"Insert Into dbo.Templates (Name) Values ('b')", 1},
               {"uPdAtE dbo.Templates SET Name = 'c' WHERE Name = 'a'", 1},
               {"delete from dbo.Templates WHERE Name IN ('b', 'c')", 2},
               {"select count(*) from dbo.Templates", 0}};
  for (const auto& Case : Cases) EXPECT_EQ(C->Execute(Case.Sql).RowsAffected, Case.Rows) << Case.Sql;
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
  EXPECT_EQ(
      Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = 'H' + CAST(UserIDNumber AS varchar(20))"),
      10000);
}

// Rows of 3,000 bytes lie one to a page, so that each statement of a batch over them adds a page's copy to
// the statement journal, and the batch takes the journal past what SQLite keeps of it in memory: the journal
// moves to a temporary file (SQLite wrote it there in one write that the system's file layer cut short and
// reported as a full disk).
class SqliteWideRows : public SqliteDb {
protected:
  const int Rows = StatementJournalInMemory / 4096 + 100;

  // Fills ATable (Id, Stamp 0, 3,000 bytes of Filler) on AC's connection.
  void Fill(SqliteConnection& AC, const std::string& ATable) {
    AC.ExecuteNative(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?1) INSERT INTO " + ATable +
            " SELECT I, 0, printf('%.3000c', 'x') FROM N",
        {Variant(Rows)});
  }
  // The table Wide of such rows.
  void MakeWide(SqliteConnection& AC) {
    AC.ExecuteNative(
        "CREATE TABLE Wide (Id int NOT NULL PRIMARY KEY, Stamp int NOT NULL, Filler varchar(3000) NOT NULL)");
    Fill(AC, "Wide");
  }
  // A batch of one statement per row, by the key.
  std::string Script(const std::string& AStatement) const {
    std::string S;
    for (int I = 1; I <= Rows; ++I) S += AStatement + std::to_string(I) + "\r\n";
    return S;
  }
  static std::string IntegrityCheck(SqliteConnection& AC) {
    return AC.ExecuteNative("PRAGMA integrity_check").Result.Rows.at(0).at(0).AsString();
  }
};

// Inside the client's transaction, an UPDATE batch and a DELETE batch by the key pass, and one that fails at
// its end is undone from the journal in its file, keeping the client's change made before it. Outside, a
// batch whose first statement changes every row runs in the batch's own transaction.
TEST_F(SqliteWideRows, BatchWhoseJournalPassesWhatIsKeptInMemoryRunsAndIsUndone) {
  auto C = Connect();
  MakeWide(*C);
  const std::string Updates = Script("UPDATE dbo.Wide SET Stamp = Id WHERE Id = ");
  const std::int64_t SumOfKeys = std::int64_t{Rows} * (Rows + 1) / 2;

  C->BeginTransaction();
  C->Execute("UPDATE dbo.Wide SET Stamp = -1 WHERE Id = 1");
  try {
    C->ExecuteDirect(Updates + "INSERT INTO dbo.Wide (Id, Stamp, Filler) VALUES (1, 0, 'again')");
    ADD_FAILURE() << "the duplicate key ran";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 2627) << E.Message();
  }
  EXPECT_EQ(Count(*C, "SELECT SUM(Stamp) FROM dbo.Wide"), -1);
  EXPECT_EQ(IntegrityCheck(*C), "ok");
  EXPECT_EQ(C->ExecuteDirect(Updates), Rows);
  EXPECT_EQ(Count(*C, "SELECT SUM(Stamp) FROM dbo.Wide"), SumOfKeys);
  EXPECT_EQ(C->ExecuteDirect(Script("DELETE FROM dbo.Wide WHERE Id = ")), Rows);
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM dbo.Wide"), 0);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT SUM(Stamp) FROM dbo.Wide"), 0);

  EXPECT_EQ(
      C->ExecuteDirect("UPDATE dbo.Wide SET Stamp = Stamp + 1\r\nUPDATE dbo.Wide SET Stamp = Stamp + 1"),
      2 * Rows);
  EXPECT_EQ(Count(*C, "SELECT SUM(Stamp) FROM dbo.Wide"), 2 * Rows);
  EXPECT_EQ(IntegrityCheck(*C), "ok");
}

// A batch whose journal cannot be written (a full temporary folder) makes SQLite roll back the client's whole
// transaction. The batch's error says so, and the connection then takes nothing but a rollback, as the server
// does with a transaction it cannot keep: the client's earlier change is not committed without it, and
// nothing after it runs outside a transaction.
TEST_F(SqliteWideRows, TransactionTheEngineCouldNotKeepTakesOnlyARollback) {
  auto C = Connect();
  auto Other = Connect();
  MakeWide(*C);
  const std::string Updates = Script("UPDATE dbo.Wide SET Stamp = Id WHERE Id = ");
  const char* const NoteTaken[] = {"client", "script"};
  for (const std::string By : NoteTaken) {
    SCOPED_TRACE(By);
    C->BeginTransaction();
    C->Execute("INSERT INTO dbo.LogNoIdentity (A, B) VALUES (1, 'before')");
    try {
      Failing F;
      C->ExecuteDirect(Updates);
      ADD_FAILURE() << "the batch ran";
    } catch (const EDatabaseError& E) {
      EXPECT_NE(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
    }
    EXPECT_TRUE(C->InTransaction());
    ExpectRefusedAsLost(
        {[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A, B) VALUES (2, 'after')"); },
         [&] { C->ExecuteDirect("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)\r\nSELECT 1"); },
         [&] { C->Query("SELECT @@TRANCOUNT"); }, [&] { C->OpenCursor("SELECT A FROM dbo.LogNoIdentity"); },
         [&] { C->ExecuteNative("INSERT INTO LogNoIdentity (A) VALUES (4)"); },
         [&] { C->BeginTransaction(); }, [&] { C->Commit(); }});
    if (By == "client")
      C->Rollback();
    else
      C->Execute("ROLLBACK TRANSACTION");
    EXPECT_FALSE(C->InTransaction());
    EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), 0) << "nothing of it stored";
    EXPECT_EQ(Count(*Other, "SELECT SUM(Stamp) FROM dbo.Wide"), 0);
    EXPECT_EQ(IntegrityCheck(*C), "ok");
  }
  // Taken note of, the connection works as before.
  C->BeginTransaction();
  C->Execute("INSERT INTO dbo.LogNoIdentity (A, B) VALUES (5, 'again')");
  EXPECT_EQ(C->ExecuteDirect(Updates), Rows);
  C->Commit();
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A = 5"), 1);
  EXPECT_EQ(Count(*Other, "SELECT SUM(Stamp) FROM dbo.Wide"), std::int64_t{Rows} * (Rows + 1) / 2);
}

// A cursor whose read the engine cannot finish (its sort spills to a temporary folder that fails a write)
// ends the client's transaction with it, in SQLite: the read says so, and the connection takes nothing but a
// rollback until the client has taken note. Nothing after it is committed on its own.
TEST_F(SqliteWideRows, CursorWhoseReadEndsTheTransactionReportsItLost) {
  auto C = Connect();
  auto Other = Connect();
  // Some 6 MB to sort, past what SQLite sorts in memory (its cache's size, and at least 1 MB).
  C->ExecuteNative("CREATE TABLE Sorted (Id int NOT NULL PRIMARY KEY, Filler varchar(3000) NOT NULL)");
  C->ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
                   "INSERT INTO Sorted SELECT I, printf('%.3000c', 'x') FROM N");
  C->BeginTransaction();
  C->Execute("INSERT INTO dbo.LogNoIdentity (A, B) VALUES (1, 'before')");
  auto Rows = C->OpenCursor("SELECT Id FROM dbo.Sorted ORDER BY Filler DESC, Id");
  std::vector<Variant> Row;
  try {
    Failing F;
    Rows->Next(Row);
    ADD_FAILURE() << "the sort was read";
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
  }
  EXPECT_TRUE(C->InTransaction());
  ExpectRefusedAsLost({[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A, B) VALUES (2, 'after')"); },
                       [&] { C->Commit(); }});
  C->Rollback();
  EXPECT_FALSE(C->InTransaction());
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), 0) << "nothing of it stored";
}

// A temporary table's journal is kept in memory up to the same size and then moves to a file the same way.
TEST_F(SqliteWideRows, TemporaryTableChangedPastWhatIsKeptInMemory) {
  auto C = Connect();
  C->ExecuteNative(
      "CREATE TEMP TABLE Scratch (Id int NOT NULL PRIMARY KEY, Stamp int NOT NULL, Filler text NOT NULL)");
  Fill(*C, "temp.Scratch");
  C->BeginTransaction();
  EXPECT_EQ(C->ExecuteNative("UPDATE temp.Scratch SET Stamp = 1").RowsAffected, Rows);
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM temp.Scratch WHERE Stamp = 0"), Rows);
}

// A connection that runs more statement shapes in turn than it keeps finds most of them again on the next
// round, sent one by one or as one script (a cache that empties itself when full finds none). Prepares are
// counted by SQLite's authorizer, which is asked while a statement is prepared, never while it runs.
TEST_F(SqliteDb, MoreStatementShapesInTurnThanTheCacheHoldsAreMostlyFoundAgain) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Shapes (Id int PRIMARY KEY, A int)");
  C->Execute("INSERT INTO dbo.Shapes VALUES (1, 0)");
  const std::size_t Shapes = StatementCacheMaxEntries + StatementCacheMaxEntries / 8;
  const auto Statement = [](std::size_t K, int AValue) {
    return "UPDATE dbo.Shapes SET A = " + std::to_string(AValue) + " WHERE Id = 1" +
           kalvero::testing::ConditionsThatHold(K, 4, "A", "Id");
  };
  int Prepared = 0;
  CountUpdatesPrepared(*C, Prepared);
  int Value = 10;
  for (const bool AsScript : {false, true}) {
    for (int Round = 0; Round < 2; ++Round) {
      Prepared = 0;
      ++Value;
      std::string Script;
      for (std::size_t K = 0; K < Shapes; ++K) {
        if (AsScript)
          Script += Statement(K, Value) + "\r\n";
        else
          EXPECT_EQ(C->ExecuteDirect(Statement(K, Value)), 1);
      }
      if (AsScript) {
        EXPECT_EQ(C->ExecuteDirect(Script), static_cast<std::int64_t>(Shapes));
      }
    }
    EXPECT_LT(Prepared, static_cast<int>(Shapes / 2)) << (AsScript ? "as a script" : "one by one");
    EXPECT_EQ(Count(*C, "SELECT A FROM Shapes"), Value);
  }
  sqlite3_set_authorizer(C->Handle(), nullptr, nullptr);
}

// A script that cycles through 3,000 statement shapes, more than a cache of a thousand statements held, has
// them all prepared still when it runs again.
TEST_F(SqliteDb, ACycleOfThousandsOfShapesIsPreparedOnce) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Cycle (Id int PRIMARY KEY, A int)");
  C->Execute("INSERT INTO dbo.Cycle VALUES (1, 0)");
  constexpr std::size_t Shapes = 3000;
  int Prepared = 0;
  CountUpdatesPrepared(*C, Prepared);
  for (int Round = 1; Round <= 2; ++Round) {
    Prepared = 0;
    std::string Script;
    for (std::size_t K = 0; K < Shapes; ++K)
      Script += "UPDATE dbo.Cycle SET A = " + std::to_string(Round) + " WHERE Id = 1" +
                kalvero::testing::ConditionsThatHold(K, 4, "A", "Id") + "\r\n";
    EXPECT_EQ(C->ExecuteDirect(Script), static_cast<std::int64_t>(Shapes));
  }
  EXPECT_EQ(Prepared, 0);
  sqlite3_set_authorizer(C->Handle(), nullptr, nullptr);
}

// Statements run once do not push out the ones a connection keeps: after a script of thousands of statements
// each of a shape of its own, more than the caches hold, an earlier cycle of shapes is still prepared.
TEST_F(SqliteDb, StatementsRunOnceLeaveTheKeptOnesInPlace) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Kept (Id int PRIMARY KEY, A int)");
  C->Execute("INSERT INTO dbo.Kept VALUES (1, 0)");
  const auto Script = [](std::size_t AFirst, std::size_t ACount, int AValue) {
    std::string S;
    for (std::size_t K = AFirst; K < AFirst + ACount; ++K)
      S += "UPDATE dbo.Kept SET A = " + std::to_string(AValue) + " WHERE Id = 1" +
           kalvero::testing::ConditionsThatHold(K, 5, "A", "Id") + "\r\n";
    return S;
  };
  constexpr std::size_t Cycle = 2000, Once = 6000;
  int Prepared = 0;
  CountUpdatesPrepared(*C, Prepared);
  EXPECT_EQ(C->ExecuteDirect(Script(0, Cycle, 1)), static_cast<std::int64_t>(Cycle));
  EXPECT_EQ(C->ExecuteDirect(Script(Cycle, Once, 2)), static_cast<std::int64_t>(Once));
  Prepared = 0;
  EXPECT_EQ(C->ExecuteDirect(Script(0, Cycle, 3)), static_cast<std::int64_t>(Cycle));
  EXPECT_LT(Prepared, static_cast<int>(Cycle / 20));
  EXPECT_EQ(Count(*C, "SELECT A FROM Kept"), 3);
  sqlite3_set_authorizer(C->Handle(), nullptr, nullptr);
}

// The statements a connection keeps prepared hold a bounded amount of memory, however many statements of
// many columns it ran once: 1,000 queries of 100 columns each would hold some 25 MB; run once each, they hold
// no more than the memory a statement is kept in on its first use.
TEST_F(SqliteDb, PreparedStatementsKeptHoldBoundedMemory) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Wide (Id int PRIMARY KEY, A int)");
  std::string Columns;
  for (int K = 1; K <= 100; ++K) Columns += (K > 1 ? ", A + " : "A + ") + std::to_string(K);
  for (int K = 0; K < 1000; ++K)
    C->Execute("SELECT " + Columns + " FROM dbo.Wide WHERE Id = " + std::to_string(K));
  int Held = 0, Peak = 0;
  ASSERT_EQ(sqlite3_db_status(C->Handle(), SQLITE_DBSTATUS_STMT_USED, &Held, &Peak, 0), SQLITE_OK);
  EXPECT_LE(static_cast<std::size_t>(Held), SqlitePreparedFirstUseBytes + 512 * 1024);
}

// A text that is no valid UTF-8 is bound as SQLite's own repaired copy: a kept statement lets go of it once
// it ran, and runs again with the next values as with the first.
TEST_F(SqliteDb, KeptStatementsHoldNoCopyOfTheTextsBoundToThem) {
  auto C = Connect();
  std::string Invalid(1024 * 1024, 'a');
  Invalid[512] = '\xFF';
  const std::string Valid = "a\xC3\xA5"
                            "b";
  for (int K = 0; K < 4; ++K)
    for (const std::string& Text : {Invalid, Valid}) {
      const TResultSet R = C->Query("SELECT LEN(:p) + " + std::to_string(K), {{"p", Variant(Text)}});
      ASSERT_EQ(R.Rows.size(), 1u);
      EXPECT_EQ(R.Rows[0][0].AsInteger(), (Text == Valid ? 3 : 1024 * 1024) + K);
    }
  C->Query("SELECT LEN(:p) + 4", {{"p", Variant(Invalid)}});
  int Held = 0, Peak = 0;
  ASSERT_EQ(sqlite3_db_status(C->Handle(), SQLITE_DBSTATUS_STMT_USED, &Held, &Peak, 0), SQLITE_OK);
  EXPECT_LT(Held, 256 * 1024);
}

// A script that cycles through more statements of many columns than that memory holds keeps them all once
// each came round a second time, up to the cache's bound: the third round prepares next to none again.
TEST_F(SqliteDb, ACycleOfWideStatementsIsKeptPrepared) {
  auto C = Connect();
  std::string Table = "CREATE TABLE Wide (Id INTEGER PRIMARY KEY";
  for (int K = 1; K <= 100; ++K) Table += ", C" + std::to_string(K) + " int";
  C->ExecuteNative(Table + ")");
  constexpr int Shapes = 600; // some 11 MB of prepared statements, as SQLite counts each one's memory
  std::string Script;
  for (int Shape = 0; Shape < Shapes; ++Shape) {
    // Each shape its columns in another order, less another one of them.
    std::string Names, Values;
    for (int K = 0; K < 100; ++K)
      if (const int Column = (Shape + K) % 100 + 1; Column != Shape / 100 + 1) {
        Names += (Names.empty() ? "C" : ", C") + std::to_string(Column);
        Values += (Values.empty() ? "" : ", ") + std::to_string(K);
      }
    Script += "INSERT INTO dbo.Wide (" + Names + ") VALUES (" + Values + ")\r\n";
  }
  int Prepared = 0;
  sqlite3_set_authorizer(
      C->Handle(),
      [](void* ACounted, int AAction, const char*, const char*, const char*, const char*) {
        if (AAction == SQLITE_INSERT) ++*static_cast<int*>(ACounted);
        return SQLITE_OK;
      },
      &Prepared);
  for (int Round = 0; Round < 2; ++Round) EXPECT_EQ(C->ExecuteDirect(Script), Shapes);
  Prepared = 0;
  EXPECT_EQ(C->ExecuteDirect(Script), Shapes);
  EXPECT_LT(Prepared, Shapes / 20);
  sqlite3_set_authorizer(C->Handle(), nullptr, nullptr);
}

// An INSERT of more values than SQLite binds to one statement (32,766 in its default build, 250,000 in some)
// runs, and a script of long VALUES lists that repeat one shape stores each statement's own values.
TEST_F(SqliteDb, LongValuesListsRun) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Many (Id int PRIMARY KEY, Name varchar(20), N int)");
  const auto Values = [](int AFirst, int ARows) {
    std::string Sql = "INSERT INTO dbo.Many (Id, Name, N) VALUES ";
    for (int I = AFirst; I < AFirst + ARows; ++I)
      Sql += (I > AFirst ? ", (" : "(") + std::to_string(I) + ", 'n" + std::to_string(I) + "', " +
             std::to_string(I % 3) + ")";
    return Sql;
  };
  // The server takes at most 1,000 rows in one INSERT: a script of many such INSERTs runs whole.
  EXPECT_EQ(C->ExecuteDirect(Values(1, 1000)), 1000);
  try {
    C->ExecuteDirect(Values(1001, 1001));
    ADD_FAILURE() << "1,001 rows ran";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 10738) << E.Message();
  }
  std::string Script;
  for (int I = 1; I <= 83; ++I) Script += Values(I * 1000 + 1, 1000) + "\r\n"; // 249,000 values
  EXPECT_EQ(C->ExecuteDirect(Script), 83000);
  EXPECT_EQ(C->ExecuteDirect(Values(100001, 20) + "\r\n" + Values(100021, 20) + "\r\n" + Values(100041, 20)),
            60);
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Many WHERE Name = 'n' + CAST(Id AS varchar(20)) AND N = Id % 3"),
            84060);
}

// A statement the connection translated and keeps runs again after its prepared statement was finalized to
// make room for others: it is prepared anew, not run from where the old one was.
TEST_F(SqliteDb, AKeptTranslationRunsAfterItsPreparedStatementMadeRoomForOthers) {
  auto C = Connect();
  C->ExecuteNative("CREATE TABLE Counted (Id int PRIMARY KEY, A int)");
  C->ExecuteNative("INSERT INTO Counted VALUES (1, 0)");
  const std::string Again = "UPDATE dbo.Counted SET A = A + 1 WHERE Id = 1";
  for (int Round = 1; Round <= 3; ++Round) {
    EXPECT_EQ(C->ExecuteDirect(Again), 1);
    // Native statements fill the cache without touching the translations kept for the statement above;
    // each takes the place of one picked at random, so ten times the cache's room all but surely takes the
    // statement above's (without the cache's renewal of its hints, this test fails). Statements of many
    // columns fill its memory with a few hundred.
    std::string Columns;
    for (int K = 1; K <= 100; ++K) Columns += ", A + " + std::to_string(K);
    for (std::size_t K = 0; K < 4000; ++K)
      C->ExecuteNative("SELECT " + std::to_string(K) + Columns + " FROM Counted");
  }
  EXPECT_EQ(C->ExecuteDirect(Again), 1);
  EXPECT_EQ(Count(*C, "SELECT A FROM Counted"), 4);
}

// A query's columns are the table's as it is when the query runs: after a column is dropped or added by this
// connection or by another, a query run before the change (T-SQL or native, prepared and kept) gives the new
// columns by their names; a cursor opened before it gives no row of other columns than it named.
TEST_F(SqliteDb, AQueryRunBeforeAColumnChangeGivesTheNewColumnsAfterIt) {
  const auto Shape = [](const TResultSet& R) {
    std::string Out;
    for (const TColumn& Col : R.Columns) Out += (Out.empty() ? "" : ",") + Col.Name;
    for (const auto& Row : R.Rows) {
      Out += ";";
      for (std::size_t I = 0; I < Row.size(); ++I)
        Out += (I ? "|" : "") + (VarIsNull(Row[I]) ? std::string("NULL") : VarToStr(Row[I]));
    }
    return Out;
  };
  auto C = Connect();
  auto Other = Connect();
  const std::string All = "SELECT * FROM T";
  const auto Gives = [&](const char* AWant) {
    // Native first: it does not ask whether the schema changed before it runs.
    EXPECT_EQ(Shape(C->ExecuteNative(All).Result), AWant) << "native";
    EXPECT_EQ(Shape(C->Query(All)), AWant);
  };
  for (SqliteConnection* Changer : {C.get(), Other.get()}) {
    SCOPED_TRACE(Changer == C.get() ? "the connection's own change" : "another connection's change");
    C->Execute("CREATE TABLE T (Id int PRIMARY KEY, a varchar(5) NULL, b int NULL, c int NULL)");
    C->Execute("INSERT INTO T (Id, a, b, c) VALUES (1, 'x', 2, 3)");
    Gives("Id,a,b,c;1|x|2|3");
    auto Before = C->OpenCursor(All);
    Changer->Execute("ALTER TABLE T DROP COLUMN c");
    Gives("Id,a,b;1|x|2");
    Changer->Execute("ALTER TABLE T DROP COLUMN a");
    Gives("Id,b;1|2");
    Changer->Execute("ALTER TABLE T ADD z int NULL");
    Gives("Id,b,z;1|2|NULL");
    try {
      std::vector<Variant> Row;
      Before->Next(Row);
      ADD_FAILURE() << "read a row of " << Row.size() << " columns";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), 16943) << E.Message();
    }
    Before.reset();
    C->Execute("DROP TABLE T");
  }
}

// A cursor steps its statement as rows are asked for: writes on the connection run between two rows, in the
// same transaction, and what the cursor had not read yet still comes; a batch is read whole before what
// follows the query runs; a connection closed under a cursor makes its next read fail.
TEST_F(SqliteDb, CursorReadsRowsAsTheyAreSteppedWhileTheConnectionWrites) {
  auto C = Connect();
  C->BeginTransaction();
  for (int I = 1; I <= 3000; ++I)
    C->ExecuteNative("INSERT INTO Personel VALUES (?1, ?2, 'no hash written yet')",
                     {Variant(I), Variant("p" + std::to_string(I))});
  C->Commit();

  C->BeginTransaction();
  // Longer than a short string's own room: the value lives in a buffer of its own.
  TParamList Params{{"Waiting", Variant(std::string("no hash written yet"))}};
  auto Rows =
      C->OpenCursor("SELECT UserIDNumber, Obsolete_Passwd FROM dbo.Personel WHERE PasswordHash = :Waiting "
                    "ORDER BY UserIDNumber",
                    Params);
  Params.Set("Waiting", Variant(std::string("another value, and longer"))); // the cursor keeps its own
  ASSERT_EQ(Rows->Columns().size(), 2u);
  EXPECT_EQ(Rows->Columns()[1].Name, "Obsolete_Passwd");
  std::vector<Variant> Row;
  int Read = 0;
  while (Rows->Next(Row)) {
    ++Read;
    ASSERT_EQ(Row.at(0).AsInt64(), Read);
    ASSERT_EQ(Row.at(1).AsString(), "p" + std::to_string(Read));
    // Each row is written as soon as it is read; the rows grow, so the table's pages split under the cursor.
    C->Execute("UPDATE dbo.Personel SET PasswordHash = '" + std::string(64, 'A') +
               "' WHERE UserIDNumber = " + std::to_string(Read));
  }
  EXPECT_EQ(Read, 3000);
  EXPECT_EQ(Count(*C, "SELECT @@ROWCOUNT"), 1) << "the last UPDATE's";
  auto Again = C->OpenCursor("SELECT UserIDNumber FROM dbo.Personel WHERE UserIDNumber <= 5");
  for (Read = 0; Again->Next(Row);) ++Read;
  EXPECT_EQ(Read, 5);
  EXPECT_EQ(Count(*C, "SELECT @@ROWCOUNT"), 5) << "the query's, nothing ran since";
  C->Rollback();
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Personel WHERE PasswordHash = 'no hash written yet'"), 3000);

  // Two statements: the rows come as the first one gave them, before the second ran.
  auto Batch = C->OpenCursor("SELECT COUNT(*) FROM dbo.Templates\r\nDELETE FROM dbo.Templates");
  ASSERT_TRUE(Batch->Next(Row));
  EXPECT_EQ(Row.at(0).AsInt64(), 3);
  EXPECT_FALSE(Batch->Next(Row));
  EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM Templates"), 0);

  auto Open = C->OpenCursor("SELECT UserIDNumber FROM dbo.Personel");
  ASSERT_TRUE(Open->Next(Row));
  C->Close();
  EXPECT_THROW(Open->Next(Row), EDatabaseError);
  C->Open();
  auto Empty = C->OpenCursor("SELECT UserIDNumber FROM dbo.Personel WHERE UserIDNumber < 0");
  EXPECT_FALSE(Empty->Next(Row));
  EXPECT_FALSE(Empty->Next(Row));
}

// Tables whose declared types together pass what a connection keeps (5 of some 2.4 MB each) are read once in
// a statement, its translation and its rows: a sum over their join (each row asks each table's money column,
// as ISNULL converts to it), a query of it and a cursor over it read row by row (ISNULL cuts the text to each
// table's column). A table another connection defines anew is read as it is now.
TEST_F(SqliteDb, WideTablesPastTheBoundAreReadOnceAStatementAndAsAnotherConnectionLeftThem) {
  constexpr int Tables = 5, Rows = 6;
  // Wn: v varchar(ALength), m money, and 1,996 columns of 1,000-character names; rows k = 1 to Rows, v and m
  // NULL.
  const auto Define = [&](SqliteConnection& AOn, int ATable, int ALength) {
    const std::string Name = "W" + std::to_string(ATable);
    std::string Create =
        "CREATE TABLE " + Name + " (k int PRIMARY KEY, v varchar(" + std::to_string(ALength) + "), m money";
    for (int K = 0; K < 1996; ++K) {
      std::string Column = "c" + std::to_string(K) + "_";
      Column.resize(1000, 'x');
      Create += ", " + Column + " int";
    }
    AOn.ExecuteNative(Create + ")");
    AOn.ExecuteNative("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " +
                      std::to_string(Rows) + ") INSERT INTO " + Name + " (k) SELECT k FROM n");
  };
  auto C = Connect();
  for (int T = 1; T <= Tables; ++T) Define(*C, T, T + 1);
  std::string Sql = "SELECT W1.k", Joined, From = " FROM W1";
  for (int T = 1; T <= Tables; ++T) {
    const std::string Name = "W" + std::to_string(T);
    Sql += ", ISNULL(" + Name + ".v, 'abcdefgh')";
    Joined += std::string(T > 1 ? " + " : "") + "ISNULL(" + Name + ".m, " + Name + ".k)";
    if (T > 1) From += " JOIN " + Name + " ON " + Name + ".k = W1.k";
  }
  Sql += From + " ORDER BY W1.k";
  const std::string Total = "SELECT SUM(" + Joined + ")" + From;
  // The times the layer read a table's columns: its query of them, as SQLite runs it (after "-- " inside
  // another statement's step).
  int Reads = 0;
  sqlite3_trace_v2(
      C->Handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* ACount, void*, void* AText) {
        std::string_view Text(static_cast<const char*>(AText));
        if (Text.starts_with("-- ")) Text.remove_prefix(3);
        if (Text.starts_with("SELECT cid, name, type FROM pragma_table_info")) ++*static_cast<int*>(ACount);
        return 0;
      },
      &Reads);
  // Each row as "k abc...", its texts cut to W1's length first, then W2's...
  const auto Want = [&](int AFirstLength) {
    std::string Out;
    for (int K = 1; K <= Rows; ++K) {
      Out += std::to_string(K);
      for (int T = 1; T <= Tables; ++T)
        Out +=
            " " + std::string("abcdefgh").substr(0, static_cast<std::size_t>(T == 1 ? AFirstLength : T + 1));
      Out += ";";
    }
    return Out;
  };
  const auto Text = [](const std::vector<Variant>& ARow) {
    std::string Out;
    for (const Variant& V : ARow) Out += (Out.empty() ? "" : " ") + VarToStr(V);
    return Out + ";";
  };
  EXPECT_EQ(VarToStr(C->Query(Total).Rows.at(0).at(0)), std::to_string(Rows * (Rows + 1) / 2 * Tables));
  EXPECT_EQ(Reads, Tables) << "the sum";
  Reads = 0;
  std::string Got;
  for (const auto& Row : C->Query(Sql).Rows) Got += Text(Row);
  EXPECT_EQ(Got, Want(2));
  EXPECT_LE(Reads, Tables) << "the query";
  Reads = 0;
  Got.clear();
  auto Cursor = C->OpenCursor(Sql);
  for (std::vector<Variant> Row; Cursor->Next(Row);) Got += Text(Row);
  EXPECT_EQ(Got, Want(2));
  EXPECT_LE(Reads, Tables) << "the cursor";

  auto Other = Connect();
  Other->ExecuteNative("DROP TABLE W1");
  Define(*Other, 1, 7);
  Got.clear();
  for (const auto& Row : C->Query(Sql).Rows) Got += Text(Row);
  EXPECT_EQ(Got, Want(7));
  sqlite3_trace_v2(C->Handle(), 0, nullptr, nullptr);
}

// Every rollback that undoes a schema change (a failed batch's, the client's, a script's, of a real or a "#"
// table) makes the layer read the columns again: a statement after it converts by the columns as they are.
TEST_F(SqliteDb, RollbackOfASchemaChangeIsFollowedByWhatRunsAfterIt) {
  struct Case {
    const char* Name;
    const char* Table;                                        // the table, int column X
    std::function<void(SqliteConnection&)> ChangeAndRollBack; // makes X a varchar(3) and rolls that back
  };
  // A "#" table is made as the system makes one, by SELECT ... INTO.
  const auto Make = [](const std::string& ATable, const std::string& AType) {
    return ATable[0] == '#' ? "SELECT CAST(NULL AS " + AType + ") AS X INTO " + ATable + " WHERE 1 = 0"
                            : "CREATE TABLE " + ATable + " (X " + AType + ")";
  };
  const auto Redefine = [&](const std::string& ATable) {
    return "DROP TABLE " + ATable + "\r\n" + Make(ATable, "varchar(3)") + "\r\nINSERT INTO " + ATable +
           " (X) VALUES ('xy')\r\nSELECT X FROM " + ATable;
  };
  const Case Cases[] = {
      {"failed batch", "R1",
       [&](SqliteConnection& C) {
         EXPECT_THROW(C.ExecuteDirect(Redefine("R1") + "\r\nSELECT 1/0"), EDatabaseError);
       }},
      {"failed batch in the client's transaction", "R2",
       [&](SqliteConnection& C) {
         C.BeginTransaction();
         EXPECT_THROW(C.ExecuteDirect(Redefine("R2") + "\r\nSELECT 1/0"), EDatabaseError);
         C.Commit();
       }},
      {"client's rollback", "R3",
       [&](SqliteConnection& C) {
         C.BeginTransaction();
         C.ExecuteDirect(Redefine("R3"));
         C.Rollback();
       }},
      {"script's rollback", "R4",
       [&](SqliteConnection& C) {
         C.ExecuteDirect("BEGIN TRANSACTION\r\n" + Redefine("R4") + "\r\nROLLBACK TRANSACTION");
       }},
      {"temporary table, failed batch", "#R5",
       [&](SqliteConnection& C) {
         EXPECT_THROW(C.ExecuteDirect(Redefine("#R5") + "\r\nSELECT 1/0"), EDatabaseError);
       }},
      {"temporary table, client's rollback", "#R6",
       [&](SqliteConnection& C) {
         C.BeginTransaction();
         C.ExecuteDirect(Redefine("#R6"));
         C.Rollback();
       }},
  };
  auto C = Connect();
  for (const Case& K : Cases) {
    SCOPED_TRACE(K.Name);
    const std::string Table = K.Table;
    C->ExecuteDirect(Make(Table, "int"));
    // The layer has read the int column before the change.
    C->Execute("INSERT INTO " + Table + " (X) VALUES ('7')");
    K.ChangeAndRollBack(*C);
    EXPECT_FALSE(C->InTransaction());
    try {
      C->Execute("INSERT INTO " + Table + " (X) VALUES ('abcdef')");
      ADD_FAILURE() << "a text was stored in the int column";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), 245) << E.Message();
    }
    EXPECT_EQ(Count(*C, "SELECT SUM(X) + COUNT(*) FROM " + Table), 8) << "the one row as it was";
  }
}

// A statement that writes only "#" tables takes no lock on the database: it runs beside another connection's
// open write transaction, in a batch of its own or inside the client's transaction, and blocks no writer.
TEST_F(SqliteDb, TemporaryTablesTakeNoLockOnTheDatabase) {
  auto C = Connect();
  auto Writer = Connect();
  C->Execute("SET LOCK_TIMEOUT 200");
  Writer->Execute("SET LOCK_TIMEOUT 200");
  const std::string Batch = "IF OBJECT_ID('tempdb..#T') IS NOT NULL DROP TABLE #T\r\n"
                            "SELECT TemplateNumber INTO #T FROM dbo.Templates WHERE Active = 1\r\n"
                            "INSERT INTO #T VALUES (99)\r\n"
                            "UPDATE #T SET TemplateNumber = TemplateNumber + 1\r\n"
                            "DELETE FROM #T WHERE TemplateNumber = 100\r\n"
                            "SELECT TemplateNumber INTO #U FROM #T\r\n"
                            "TRUNCATE TABLE #U\r\n"
                            "DROP TABLE #U\r\n"
                            "SELECT COUNT(*) FROM #T\r\n"
                            "DROP TABLE #T";
  Writer->BeginTransaction();
  Writer->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
  EXPECT_EQ(C->Query(Batch).Rows.at(0).at(0).AsInt64(), 1) << "beside the other's write transaction";
  C->BeginTransaction();
  EXPECT_EQ(C->Query(Batch).Rows.at(0).at(0).AsInt64(), 1) << "inside the client's transaction";
  Writer->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
  Writer->Commit();
  C->Commit();
  // A transaction begun while no one else writes, which could take the lock.
  C->BeginTransaction();
  EXPECT_EQ(C->Query(Batch).Rows.at(0).at(0).AsInt64(), 1) << "while no one else writes";
  EXPECT_NO_THROW(Writer->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)"))
      << "the client's transaction that wrote only # tables blocks no writer";
  // Its "#" work is not committed to take the lock: after the other's commit since its reads began, a write
  // to a real table is the lock time-out, and the transaction goes on.
  try {
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (4)");
    ADD_FAILURE() << "written on a snapshot another connection had moved past";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout) << E.Message();
  }
  EXPECT_TRUE(C->InTransaction());
  C->Rollback();
  // Where no one committed since, the write takes the lock in place and holds it.
  C->BeginTransaction();
  EXPECT_EQ(C->Query(Batch).Rows.at(0).at(0).AsInt64(), 1);
  C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (4)");
  try {
    Writer->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (5)");
    ADD_FAILURE() << "two writers at once";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout) << E.Message();
  }
  C->Commit();
  EXPECT_EQ(Count(*Writer, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), 4);
}

// The work of a transaction or batch on "#" tables is undone with it, also when a write to a real table
// follows it (which must take the database's write lock), also when that write waits for another writer or
// fails: the layer never commits it on its own way to the lock.
TEST_F(SqliteDb, TemporaryTableWorkIsUndoneWithItsTransaction) {
  struct Case {
    const char* Name;
    std::function<void(SqliteConnection&)> Run; // leaves #T (int A), made with one row, with AHas rows
    std::int64_t Has;
  };
  const auto Fails = [](SqliteConnection& C, const std::string& ASql, int ANative) {
    try {
      C.ExecuteDirect(ASql);
      ADD_FAILURE() << ASql << " ran";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), ANative) << E.Message();
    }
  };
  const std::string Write = "UPDATE dbo.Templates SET Active = Active WHERE 1 = 0";
  const Case Cases[] = {
      {"made and filled in the client's transaction, rolled back",
       [&](SqliteConnection& C) {
         C.ExecuteDirect("DROP TABLE #T");
         C.BeginTransaction();
         C.ExecuteDirect("SELECT TemplateNumber AS A INTO #T FROM dbo.Templates WHERE Active = 1");
         C.ExecuteDirect("INSERT INTO #T VALUES (2)");
         C.ExecuteDirect(Write);
         C.Rollback();
         Fails(C, "SELECT COUNT(*) FROM #T", 208);
         C.ExecuteDirect("SELECT 1 AS A INTO #T");
       },
       1},
      {"a failed batch without the client's transaction",
       [&](SqliteConnection& C) {
         Fails(C,
               "INSERT INTO #T VALUES (2)\r\nUPDATE dbo.Templates SET Active = 0 WHERE Name = "
               "'Invoice'\r\nSELECT 1/0",
               8134);
       },
       1},
      {"a failed batch that made a # table",
       [&](SqliteConnection& C) {
         Fails(C, "SELECT TemplateNumber AS A INTO #N FROM dbo.Templates\r\n" + Write + "\r\nSELECT 1/0",
               8134);
         Fails(C, "SELECT COUNT(*) FROM #N", 208);
       },
       1},
      {"rows after a savepoint rolled back to",
       [&](SqliteConnection& C) {
         C.BeginTransaction();
         C.ExecuteDirect("SAVE TRANSACTION S");
         C.ExecuteDirect("INSERT INTO #T VALUES (2)");
         C.ExecuteDirect(Write);
         C.ExecuteDirect("ROLLBACK TRANSACTION S");
         C.Commit();
       },
       1},
      {"a drop rolled back",
       [&](SqliteConnection& C) {
         C.BeginTransaction();
         C.ExecuteDirect("DROP TABLE #T");
         C.ExecuteDirect(Write);
         C.Rollback();
       },
       1},
      {"the write waits for another writer that lets go, then the transaction is rolled back",
       [&](SqliteConnection& C) {
         C.Execute("SET LOCK_TIMEOUT 10000");
         C.BeginTransaction();
         C.ExecuteDirect("INSERT INTO #T SELECT COUNT(*) FROM dbo.Templates"); // reads the database too
         {
           OtherWriter W(File, 300, false);
           const auto Start = std::chrono::steady_clock::now();
           C.ExecuteDirect(Write);
           EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(250)) << "it waited";
         }
         C.Rollback();
       },
       1},
      {"the write times out behind another writer's lock, rolled back to the savepoint",
       [&](SqliteConnection& C) {
         C.Execute("SET LOCK_TIMEOUT 200");
         C.BeginTransaction();
         C.ExecuteDirect("SAVE TRANSACTION S");
         C.ExecuteDirect("INSERT INTO #T VALUES (2)");
         OtherWriter W(File, 60000);
         Fails(C, Write, NativeLockTimeout);
         EXPECT_TRUE(C.InTransaction());
         C.ExecuteDirect("ROLLBACK TRANSACTION S");
         C.Commit();
         W.Release();
       },
       1},
  };
  for (const Case& K : Cases) {
    SCOPED_TRACE(K.Name);
    auto C = Connect();
    auto Other = Connect();
    C->ExecuteDirect("SELECT 1 AS A INTO #T");
    try {
      K.Run(*C);
      EXPECT_FALSE(C->InTransaction());
      EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM #T"), K.Has);
    } catch (const EDatabaseError& E) {
      ADD_FAILURE() << E.Message();
    }
    EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.Templates WHERE Name = 'Invoice' AND Active = 1"), 1)
        << "nothing of it written";
  }

  // A unit of work that sums into a "#" table, stores the total, fails and is tried again stores the second
  // try's total alone.
  auto C = Connect();
  C->ExecuteDirect("SELECT 0 AS V INTO #Acc WHERE 1 = 0");
  for (const bool Fail : {true, false}) {
    C->BeginTransaction();
    C->ExecuteDirect("INSERT INTO #Acc VALUES (10)");
    C->ExecuteDirect("INSERT INTO dbo.LogNoIdentity (A) SELECT SUM(V) FROM #Acc");
    if (Fail)
      C->Rollback();
    else
      C->Commit();
  }
  EXPECT_EQ(Count(*Connect(), "SELECT SUM(A) FROM dbo.LogNoIdentity"), 10);
}

// A failed batch that made a "#" table is undone whole, and the client's cursor open beside it still gives
// every row it had to give, as on the server: with or without the client's transaction (which goes on), with
// a savepoint of the client's, whatever statement failed.
TEST_F(SqliteDb, FailedBatchThatMadeATemporaryTableLeavesTheOpenCursorItsRows) {
  const auto Want = Connect()->Query("SELECT TemplateNumber, Name FROM dbo.Templates ORDER BY 1").Rows;
  ASSERT_EQ(Want.size(), 3u);
  enum class TTran { None, Open, Savepoint };
  const std::pair<const char*, int> Failures[] = {
      {"SELECT 1/0", 8134}, {"INSERT INTO dbo.Personel (UserIDNumber) VALUES (1)", 2627}};
  for (const TTran Tran : {TTran::None, TTran::Open, TTran::Savepoint})
    for (const auto& [Failure, Code] : Failures) {
      SCOPED_TRACE(std::string(Failure) + (Tran == TTran::None   ? ""
                                           : Tran == TTran::Open ? ", in the client's transaction"
                                                                 : ", after the client's savepoint"));
      auto C = Connect();
      if (Tran != TTran::None) C->BeginTransaction();
      if (Tran == TTran::Savepoint) C->ExecuteDirect("SAVE TRANSACTION S");
      auto Rows = C->OpenCursor("SELECT TemplateNumber, Name FROM dbo.Templates ORDER BY 1");
      std::vector<Variant> Row;
      ASSERT_TRUE(Rows->Next(Row));
      try {
        C->ExecuteDirect("SELECT TemplateNumber AS A INTO #N FROM dbo.Templates\r\n"
                         "INSERT INTO dbo.Personel (UserIDNumber) VALUES (1)\r\n" +
                         std::string(Failure));
        ADD_FAILURE() << "ran";
      } catch (const EDatabaseError& E) {
        EXPECT_EQ(E.NativeCode(), Code) << E.Message();
      }
      EXPECT_EQ(C->InTransaction(), Tran != TTran::None);
      try {
        std::size_t Read = 1;
        for (; Rows->Next(Row); ++Read) {
          ASSERT_LT(Read, Want.size());
          EXPECT_EQ(Row, Want[Read]);
        }
        EXPECT_EQ(Read, Want.size());
      } catch (const EDatabaseError& E) {
        ADD_FAILURE() << "the cursor ended: " << E.Message();
      }
      EXPECT_EQ(Count(*C, "SELECT CASE WHEN OBJECT_ID('tempdb..#N') IS NULL THEN 0 ELSE 1 END"), 0)
          << "the batch undone whole";
      EXPECT_EQ(Count(*C, "SELECT COUNT(*) FROM dbo.Personel"), 0);
      if (Tran == TTran::Savepoint) C->ExecuteDirect("ROLLBACK TRANSACTION S");
      if (Tran != TTran::None) C->Commit();
    }
}

// A transaction whose cursor is open writes as any other: it waits for another writer up to the lock
// time-out and writes after that writer's commit, and the cursor still gives every row it had to give.
TEST_F(SqliteDb, WriteBesideTheTransactionsOwnOpenCursorWaitsAndWrites) {
  auto C = Connect();
  auto Other = Connect();
  C->Execute("SET LOCK_TIMEOUT 2000");
  for (const bool Holding : {false, true}) {
    SCOPED_TRACE(Holding ? "the other writer holds the lock" : "the other writer committed");
    C->BeginTransaction();
    auto Rows = C->OpenCursor("SELECT TemplateNumber FROM dbo.Templates ORDER BY TemplateNumber");
    std::vector<Variant> Row;
    ASSERT_TRUE(Rows->Next(Row));
    EXPECT_EQ(Row.at(0).AsInt64(), 1);
    std::optional<OtherWriter> W;
    if (Holding)
      W.emplace(File, 300);
    else
      Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    for (std::int64_t Next = 2; Next <= 3; ++Next) {
      ASSERT_TRUE(Rows->Next(Row));
      EXPECT_EQ(Row.at(0).AsInt64(), Next);
    }
    EXPECT_FALSE(Rows->Next(Row));
    C->Commit();
  }
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A = 2"), 2);

  // Rows read ahead go with the connection as a cursor's statement does: the next read fails, and the cursor
  // outlives the connection object.
  C->BeginTransaction();
  auto Rows = C->OpenCursor("SELECT TemplateNumber FROM dbo.Templates");
  std::vector<Variant> Row;
  ASSERT_TRUE(Rows->Next(Row));
  Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)");
  C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)");
  C->Close();
  EXPECT_THROW(Rows->Next(Row), EDatabaseError);
  C.reset();
}

// A write beside the transaction's own open cursor waits for a lock another writer merely holds once, up to
// the lock time-out, and reads nothing ahead for it: the cursor goes on reading from its own statement.
TEST_F(SqliteDb, ALockMerelyHeldIsWaitedForOnceAndReadsNothingAhead) {
  auto C = Connect();
  C->Execute("SET LOCK_TIMEOUT 300");
  C->BeginTransaction();
  auto Rows = C->OpenCursor("SELECT TemplateNumber FROM dbo.Templates ORDER BY TemplateNumber");
  std::vector<Variant> Row;
  ASSERT_TRUE(Rows->Next(Row));
  OtherWriter W(File, 60000); // holds on
  const auto Start = std::chrono::steady_clock::now();
  try {
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    ADD_FAILURE() << "written beside another writer";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeLockTimeout) << E.Message();
    EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(250)) << "it waited";
  }
  EXPECT_EQ(sqlite3_txn_state(C->Handle(), "main"), SQLITE_TXN_READ)
      << "the cursor's statement still reads: its rows were not read ahead";
  for (std::int64_t Next = 2; Next <= 3; ++Next) {
    ASSERT_TRUE(Rows->Next(Row));
    EXPECT_EQ(Row.at(0).AsInt64(), Next);
  }
  EXPECT_FALSE(Rows->Next(Row));
  EXPECT_TRUE(C->InTransaction());
  C->Rollback();
  W.Release();
}

// Rows of every storage class and declared kind for the rows read ahead: texts of up to 4,000 characters,
// small blobs, and every 50th row a blob of 300 KB (longer than the pieces the temporary file is written and
// read in); NULLs among them.
class SqliteRowsAhead : public SqliteDb {
protected:
  static constexpr std::size_t KindRows = 400;

  void SetUp() override {
    SqliteDb::SetUp();
    auto C = Connect();
    C->ExecuteNative(
        "CREATE TABLE Kinds (Id int NOT NULL PRIMARY KEY, Flag bit, Price money, Stamp datetime, "
        "Ratio float, Note varchar(8000), Data image)");
    C->ExecuteNative(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 400) INSERT INTO Kinds "
        "SELECT I, I % 2, CASE WHEN I % 7 = 0 THEN NULL ELSE I * 1.25 END, '2024-02-29 10:00:00.000', "
        "I / 3.0, CASE WHEN I % 7 = 3 THEN NULL ELSE printf('%.*c', I * 10, 'n') END, "
        "CASE WHEN I % 50 = 0 THEN zeroblob(300000) ELSE randomblob(I) END FROM N");
  }

  static std::vector<std::vector<Variant>> All(SqliteConnection& C, int AFrom = 1) {
    return C.Query("SELECT * FROM dbo.Kinds WHERE Id >= " + std::to_string(AFrom) + " ORDER BY Id").Rows;
  }

  // Reads ARows to their end; fails the test where they differ from AWant (from its AFrom-th row on), and
  // raises what the reading raises.
  static void ReadTo(TRowCursor& ARows, const std::vector<std::vector<Variant>>& AWant, std::size_t AFrom,
                     std::size_t& ARead) {
    std::vector<Variant> Row;
    for (ARead = AFrom; ARows.Next(Row); ++ARead) {
      ASSERT_LT(ARead, AWant.size());
      ASSERT_EQ(Row, AWant[ARead]) << "row " << ARead;
    }
  }

  // Reads the rest of ARows, from its second row on, as ReadTo does: they must end with the error ACode,
  // never quietly. Gives the row they ended at.
  static std::size_t ReadToError(TRowCursor& ARows, const std::vector<std::vector<Variant>>& AWant,
                                 int ACode) {
    std::size_t Read = 0;
    try {
      ReadTo(ARows, AWant, 1, Read);
      ADD_FAILURE() << "the rows ended quietly after " << Read;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), ACode) << E.Message();
    }
    return Read;
  }

  // Whether the process holds a file of AFolder open (an unnamed one too): the folders its open files name.
  static bool OpenIn(const fs::path& AFolder) {
    for (const auto& F : fs::directory_iterator("/proc/self/fd")) {
      std::error_code Ec;
      if (fs::read_symlink(F.path(), Ec).string().starts_with(AFolder.string() + "/")) return true;
    }
    return false;
  }

  // The folders of the files the process holds open that have no name left (SQLite's temporary files, the
  // rows read ahead), as their links read: "<folder>/<name> (deleted)".
  static std::vector<fs::path> UnnamedFilesOpen() {
    std::vector<fs::path> Folders;
    for (const auto& F : fs::directory_iterator("/proc/self/fd")) {
      std::error_code Ec;
      const std::string Target = fs::read_symlink(F.path(), Ec).string();
      if (Target.starts_with("/") && Target.ends_with(" (deleted)"))
        Folders.push_back(fs::path(Target).parent_path());
    }
    return Folders;
  }

  // A cursor of C's transaction (begun here) with its first row read, whose snapshot AOther's commit makes
  // stale: C's next write reads its other rows ahead, all of them into the temporary folder.
  static std::unique_ptr<TRowCursor> StaleCursor(SqliteConnection& C, SqliteConnection& AOther) {
    C.InjectFaults(SqliteFaults{.ReadAheadInMemory = 1});
    C.BeginTransaction();
    auto Rows = C.OpenCursor("SELECT * FROM dbo.Kinds ORDER BY Id");
    std::vector<Variant> Row;
    EXPECT_TRUE(Rows->Next(Row));
    AOther.Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    return Rows;
  }

  // C's write reads ARows ahead into a file of AFolder, and they come whole and in order.
  static void ExpectRowsWaitIn(SqliteConnection& C, TRowCursor& ARows,
                               const std::vector<std::vector<Variant>>& AWant, const fs::path& AFolder) {
    C.Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    EXPECT_TRUE(OpenIn(AFolder)) << "the rows' file is in " << AFolder;
    std::size_t Read = 0;
    ReadTo(ARows, AWant, 1, Read);
    EXPECT_EQ(Read, KindRows);
  }

  // The error of C's write (0: none).
  static int WriteError(SqliteConnection& C) {
    try {
      C.Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    } catch (const EDatabaseError& E) {
      return E.NativeCode();
    }
    return 0;
  }

  // The write failed with error 14, having kept none of ARows; the transaction goes on.
  static void ExpectNoFileMade(SqliteConnection& C, int ACode, TRowCursor& ARows,
                               const std::vector<std::vector<Variant>>& AWant) {
    EXPECT_EQ(ACode, SQLITE_CANTOPEN);
    EXPECT_TRUE(C.InTransaction());
    EXPECT_EQ(ReadToError(ARows, AWant, SQLITE_CANTOPEN), 1u) << "no row was kept";
    C.Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
  }
};

// However much memory the connection gives them, the cursors' rows read ahead are the rows as they stood when
// the cursors opened, in order: all in memory; past the memory in the temporary folder (the second cursor
// finds none left); all in the temporary folder.
TEST_F(SqliteRowsAhead, RowsReadAheadComeInOrderAsTheyStoodWhereverTheyWait) {
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C), WantSecond = All(*C, 101);
  ASSERT_EQ(Want.size(), KindRows);
  for (const std::size_t Memory : {std::size_t{0}, std::size_t{2} << 20, std::size_t{1}}) {
    SCOPED_TRACE("memory " + std::to_string(Memory));
    C->InjectFaults(SqliteFaults{.ReadAheadInMemory = Memory});
    C->BeginTransaction();
    auto First = C->OpenCursor("SELECT * FROM dbo.Kinds ORDER BY Id");
    auto Second = C->OpenCursor("SELECT * FROM dbo.Kinds WHERE Id >= 101 ORDER BY Id");
    std::vector<Variant> Row;
    ASSERT_TRUE(First->Next(Row));
    ASSERT_TRUE(Second->Next(Row));
    // Every row changes under the cursors, and C's write must give up their snapshot.
    Other->Execute("UPDATE dbo.Kinds SET Id = -Id");
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    std::size_t Read = 0;
    ReadTo(*First, Want, 1, Read);
    EXPECT_EQ(Read, KindRows);
    ReadTo(*Second, WantSecond, 1, Read);
    EXPECT_EQ(Read, WantSecond.size());
    C->Rollback();
    Other->Execute("UPDATE dbo.Kinds SET Id = -Id");
  }
}

// A temporary folder that cannot take the rows read ahead fails the write with SQLite's error 13; the
// client's transaction, which had only read, goes on. The cursor gives the rows kept, then the error where
// they end.
TEST_F(SqliteRowsAhead, ATemporaryFolderThatCannotTakeTheRowsFailsOnlyTheWrite) {
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C);
  C->InjectFaults(SqliteFaults{.ReadAheadInMemory = 2 << 20});
  C->BeginTransaction();
  auto Rows = C->OpenCursor("SELECT * FROM dbo.Kinds ORDER BY Id");
  std::vector<Variant> Row;
  ASSERT_TRUE(Rows->Next(Row));
  Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
  try {
    Failing F;
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    ADD_FAILURE() << "written";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), SQLITE_FULL) << E.Message();
    EXPECT_EQ(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
  }
  EXPECT_TRUE(C->InTransaction());
  const std::size_t Read = ReadToError(*Rows, Want, SQLITE_FULL);
  EXPECT_GT(Read, 1u) << "the rows in memory came first";
  EXPECT_LT(Read, KindRows);
  C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)");
  C->Commit();
  EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A > 1"), 1) << "the transaction's";
}

// The rows read ahead wait in the process's temporary folder. Where no file can be made there (no file
// descriptor left), the write fails with SQLite's error 14 and the transaction goes on.
TEST_F(SqliteRowsAhead, TheRowsWaitInTheTemporaryFolder) {
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C);
  for (const bool NoDescriptor : {false, true}) {
    SCOPED_TRACE(NoDescriptor ? "no file descriptor left" : "a file made");
    auto Rows = StaleCursor(*C, *Other);
    if (!NoDescriptor) {
      ExpectRowsWaitIn(*C, *Rows, Want, TemporaryFolder());
    } else {
      const int Lowest = ::dup(0);
      ::close(Lowest);
      rlimit Was{};
      getrlimit(RLIMIT_NOFILE, &Was);
      rlimit Limit = Was;
      Limit.rlim_cur = static_cast<rlim_t>(Lowest);
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &Limit), 0);
      const int Code = WriteError(*C);
      setrlimit(RLIMIT_NOFILE, &Was);
      ExpectNoFileMade(*C, Code, *Rows, Want);
    }
    C->Rollback();
  }
}

// Where the temporary folder's file system makes no unnamed file, the rows read ahead go to a named file
// that is unlinked at once; where its name was taken meanwhile (renamed by another user who could), the file
// is closed and the write fails with SQLite's error 14, the transaction going on.
TEST_F(SqliteRowsAhead, ANamedFileOfTheRowsKeepsNoName) {
  static std::string Made; // the file's name after the hook
  struct Named {
    ~Named() { NameTemporaryFiles(nullptr); }
  } NamedAfter;
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C);
  const TTemporaryFileMade Left = [](const std::string& AName) { Made = AName; };
  const TTemporaryFileMade Renamed = [](const std::string& AName) {
    Made = AName + "-kept";
    ::rename(AName.c_str(), Made.c_str());
  };
  for (const bool Rename : {false, true}) {
    SCOPED_TRACE(Rename ? "renamed before its unlink" : "unlinked");
    Made.clear();
    NameTemporaryFiles(Rename ? Renamed : Left);
    auto Rows = StaleCursor(*C, *Other);
    if (!Rename) {
      ExpectRowsWaitIn(*C, *Rows, Want, TemporaryFolder());
      EXPECT_TRUE(Made.starts_with(std::string(TemporaryFolder()) + "/")) << Made;
      EXPECT_FALSE(fs::exists(Made)) << "by no name";
    } else {
      const int Code = WriteError(*C);
      ASSERT_TRUE(fs::exists(Made));
      for (const auto& F : fs::directory_iterator("/proc/self/fd")) {
        std::error_code Ec;
        EXPECT_NE(fs::read_symlink(F.path(), Ec), fs::path(Made)) << "the file is closed";
      }
      fs::remove(Made);
      ExpectNoFileMade(*C, Code, *Rows, Want);
    }
    C->Rollback();
  }
}

// SQLite's own temporary files (a sort's, a DISTINCT's table) and the rows read ahead are made only in a
// folder where no other user can rename them: folders of another user, open to all or sticky, named by
// SQLITE_TMPDIR and TMPDIR, are passed over, and the statements give their rows. The same folders of this
// user's take the files. The folder is chosen once in a process, so each case runs afresh in a child process
// where nothing of SQLite runs before the case's environment is set.
class SqliteTemporaryFolderDeathTest : public SqliteRowsAhead {
protected:
  void SetUp() override {}

  // The child's end: its folder removed, and its failures written to stderr, which the parent shows.
  [[noreturn]] void EndChild() {
    std::error_code Ec;
    fs::remove_all(Dir.Path, Ec);
    const ::testing::TestResult& Result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int I = 0; I < Result.total_part_count(); ++I)
      if (const auto& Part = Result.GetTestPartResult(I); Part.failed())
        std::fprintf(stderr, "%s:%d: %s\n", Part.file_name(), Part.line_number(), Part.message());
    std::_Exit(HasFailure() ? 1 : 0);
  }
};

TEST_F(SqliteTemporaryFolderDeathTest, NoTemporaryFileIsMadeWhereAnotherUserCouldRenameIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes a folder another user owns";
  struct Case {
    const char* Name;
    uid_t Owner;
    mode_t SqliteTmpdir, Tmpdir; // the folders' modes
  };
  const auto Child = [this](const Case& K) {
    const fs::path Named = Dir.Path / "sqlite-tmpdir", Next = Dir.Path / "tmpdir";
    const int Watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    for (const auto& [F, Mode] : {std::pair{Named, K.SqliteTmpdir}, std::pair{Next, K.Tmpdir}}) {
      if (!fs::create_directory(F) || ::chown(F.c_str(), K.Owner, K.Owner) != 0 ||
          ::chmod(F.c_str(), Mode) != 0 || ::inotify_add_watch(Watch, F.c_str(), IN_CREATE) < 0)
        std::_Exit(2);
    }
    ::setenv("SQLITE_TMPDIR", Named.c_str(), 1);
    ::setenv("TMPDIR", Next.c_str(), 1);
    const bool Own = K.Owner == ::geteuid();
    const fs::path Real = fs::canonical(Named);
    // Where the files of AWhat are open: in the folder chosen, which is SQLITE_TMPDIR's only where this user
    // owns it, and never in a folder of another user.
    const auto ExpectMadeWhereNoOneElseCanRename = [&](const char* AWhat) {
      const std::vector<fs::path> Open = UnnamedFilesOpen();
      const auto In = [&](const fs::path& AFolder) { return std::count(Open.begin(), Open.end(), AFolder); };
      EXPECT_GT(In(TemporaryFolder()), 0) << AWhat << ": no file made";
      EXPECT_EQ(In(Real) > 0, Own) << AWhat;
      EXPECT_EQ(In(fs::canonical(Next)), 0) << AWhat;
    };
    {
      SqliteRowsAhead::SetUp();
      auto C = Connect();
      auto Other = Connect();
      // Ten times the memory SQLite gives a sort or a temporary table before it writes them to a file.
      C->ExecuteNative("CREATE TABLE Big (Id int NOT NULL PRIMARY KEY, T varchar(1000) NOT NULL)");
      C->ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000) "
                       "INSERT INTO Big SELECT I, printf('%05d%.995c', I, 'x') FROM N");
      std::vector<Variant> Row;
      {
        auto Rows = C->OpenCursor("SELECT Id FROM dbo.Big ORDER BY T DESC");
        for (std::int64_t Id = 10000; Id > 0; --Id) {
          ASSERT_TRUE(Rows->Next(Row));
          ASSERT_EQ(Row.at(0).AsInt64(), Id);
          if (Id == 10000) ExpectMadeWhereNoOneElseCanRename("ORDER BY");
        }
        EXPECT_FALSE(Rows->Next(Row));
      }
      {
        auto Rows = C->OpenCursor("SELECT DISTINCT T FROM dbo.Big");
        std::size_t Read = 0;
        for (; Rows->Next(Row); ++Read)
          if (Read == 5000) ExpectMadeWhereNoOneElseCanRename("DISTINCT");
        EXPECT_EQ(Read, 10000u);
      }
      const auto Want = All(*C);
      auto Rows = StaleCursor(*C, *Other);
      C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
      ExpectMadeWhereNoOneElseCanRename("the rows read ahead");
      std::size_t Read = 0;
      ReadTo(*Rows, Want, 1, Read);
      EXPECT_EQ(Read, KindRows);
    }
    char Events[4096];
    EXPECT_EQ(::read(Watch, Events, sizeof Events) > 0, Own) << "files made in the folders";
    EndChild();
  };
  constexpr uid_t Nobody = 65534;
  const std::string Style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& K : {Case{"another user's, open to all, then sticky", Nobody, 0777, 01777},
                        Case{"another user's, sticky, then open to all", Nobody, 01777, 0777},
                        Case{"this user's", ::geteuid(), 0700, 0700}}) {
    SCOPED_TRACE(K.Name);
    EXPECT_EXIT(Child(K), ::testing::ExitedWithCode(0), "");
  }
  GTEST_FLAG_SET(death_test_style, Style);
}

// Where no folder passes, the current one included, a connection is refused with error 14 naming the
// problem, and SQLite's own sort on a connection of its own finds no folder either. The system's folders are
// covered by a folder of another user, open to all, in a mount namespace of the child's own.
TEST_F(SqliteTemporaryFolderDeathTest, NoFolderPassingRefusesTheConnection) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes a folder another user owns";
  if (const pid_t Probe = ::fork(); Probe == 0) {
    ::_exit(::unshare(CLONE_NEWNS) == 0 ? 0 : 1);
  } else {
    int Status = 1;
    ::waitpid(Probe, &Status, 0);
    if (Status != 0) GTEST_SKIP() << "no mount namespace of its own here";
  }
  const auto Child = [this] {
    const fs::path Foreign = Dir.Path / "foreign";
    if (!fs::create_directory(Foreign) || ::chown(Foreign.c_str(), 65534, 65534) != 0 ||
        ::chmod(Foreign.c_str(), 0777) != 0 || ::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) // nothing seen outside
      std::_Exit(2);
    std::vector<std::string> Covered;
    for (const char* System : {"/var/tmp", "/usr/tmp", "/tmp"}) {
      if (!fs::is_directory(System)) continue;
      if (::mount(Foreign.c_str(), System, nullptr, MS_BIND, nullptr) != 0) std::_Exit(3);
      Covered.push_back(System);
    }
    if (::chdir("/tmp") != 0) std::_Exit(4);
    ::unsetenv("SQLITE_TMPDIR");
    ::unsetenv("TMPDIR");
    std::ofstream("/tmp/Product.db") << "x"; // the refusal comes before the file is read
    try {
      SqliteConnection C;
      C.SetParam("Database", "/tmp/Product.db");
      C.Open();
      ADD_FAILURE() << "connected";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), SQLITE_CANTOPEN);
      EXPECT_NE(E.Message().find("no temporary folder"), std::string::npos) << E.Message();
    }
    sqlite3* Db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &Db), SQLITE_OK);
    const int Rc =
        sqlite3_exec(Db,
                     "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000) "
                     "SELECT printf('%.1000c', 'x') || I AS T FROM N ORDER BY T",
                     nullptr, nullptr, nullptr);
    EXPECT_EQ(Rc, SQLITE_CANTOPEN) << sqlite3_errmsg(Db);
    sqlite3_close(Db);
    EXPECT_EQ(std::distance(fs::directory_iterator("/tmp"), fs::directory_iterator()), 1)
        << "Product.db only";
    for (const std::string& System : Covered) ::umount2(System.c_str(), MNT_DETACH);
    EndChild();
  };
  const std::string Style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Child(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, Style);
}

// Anything else that stops the rows read ahead (no memory) ends the client's transaction in the open, from a
// statement or from a batch: the write's error says so, the connection takes nothing but a rollback, nothing
// written afterwards is committed, and the cursor raises the error at the row where its rows end.
TEST_F(SqliteRowsAhead, NoMemoryWhileRowsAreReadAheadLosesTheTransactionInTheOpen) {
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C);
  for (const bool Batch : {false, true}) {
    SCOPED_TRACE(Batch ? "a batch" : "a statement");
    C->InjectFaults(SqliteFaults{.FailReadAhead = 50});
    C->BeginTransaction();
    auto Rows = C->OpenCursor("SELECT * FROM dbo.Kinds ORDER BY Id");
    std::vector<Variant> Row;
    ASSERT_TRUE(Rows->Next(Row));
    Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    try {
      if (Batch)
        C->ExecuteDirect("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)\r\nINSERT INTO dbo.LogNoIdentity (A) "
                         "VALUES (2)");
      else
        C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
      ADD_FAILURE() << "written";
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.NativeCode(), NativeOutOfMemory) << E.Message();
      EXPECT_NE(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
    }
    EXPECT_TRUE(C->InTransaction());
    ExpectRefusedAsLost(
        {[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)"); }, [&] { C->Commit(); }});
    const std::size_t Read = ReadToError(*Rows, Want, NativeOutOfMemory);
    EXPECT_EQ(Read, 50u) << "the 49 rows read ahead before it, after the first";
    C->Rollback();
    EXPECT_FALSE(C->InTransaction());
    EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A > 1"), 0)
        << "nothing of it stored";
  }
}

// With memory still short after the allocation that failed (the next 0 to 8 fail too): a write that must
// read the cursor's rows ahead, from a statement or a batch, loses the transaction in the open; a row of the
// cursor that cannot be read, read ahead or stepped, ends its rows with an error and keeps the transaction.
// Every error is the server's 701 (made ahead of time where even it cannot be made), never a bare
// std::bad_alloc; a lost transaction takes nothing but a rollback until the client rolls back; the cursor
// never ends quietly; nothing written is stored.
TEST_F(SqliteRowsAhead, MemoryStillShortAfterAFailedAllocationEndsNothingQuietly) {
  auto C = Connect();
  auto Other = Connect();
  const auto Want = All(*C);
  enum class TWhere { Statement, Batch, RowReadAhead, RowStepped };
  for (const TWhere Where : {TWhere::Statement, TWhere::Batch, TWhere::RowReadAhead, TWhere::RowStepped})
    for (int Short = 0; Short <= 8; ++Short) {
      const bool Write = Where == TWhere::Statement || Where == TWhere::Batch;
      SCOPED_TRACE(std::string(Where == TWhere::Statement      ? "a statement"
                               : Where == TWhere::Batch        ? "a batch"
                               : Where == TWhere::RowReadAhead ? "a row read ahead"
                                                               : "a row stepped") +
                   ", then " + std::to_string(Short) + " more allocations failing");
      C->InjectFaults(SqliteFaults{.FailReadAhead = Write ? 50 : 0, .ShortAfter = Short});
      C->BeginTransaction();
      auto Rows = C->OpenCursor("SELECT * FROM dbo.Kinds ORDER BY Id");
      std::vector<Variant> Row;
      ASSERT_TRUE(Rows->Next(Row));
      // Another connection's commit makes C's write read the cursor's rows ahead.
      if (Where != TWhere::RowStepped) Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
      TRaised Raised;
      if (Write) {
        Raised = RaisedBy([&] {
          if (Where == TWhere::Batch)
            C->ExecuteDirect("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)\r\nINSERT INTO dbo.LogNoIdentity "
                             "(A) VALUES (2)");
          else
            C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
        });
      } else {
        C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
        Raised = RaisedBy([&] {
          FailNextAllocations(1 + Short);
          Rows->Next(Row);
        });
      }
      EXPECT_FALSE(Raised.Bare) << "a bare std::bad_alloc";
      EXPECT_TRUE(Raised.Database) << "no error";
      EXPECT_EQ(Raised.Code, NativeOutOfMemory);
      EXPECT_EQ(Raised.Lost, Write);
      EXPECT_TRUE(C->InTransaction());
      if (Write) {
        ExpectRefusedAsLost(
            {[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)"); }, [&] { C->Commit(); }});
        EXPECT_EQ(ReadToError(*Rows, Want, NativeOutOfMemory), 50u) << "the 49 rows read ahead before it";
      } else {
        EXPECT_FALSE(Rows->Next(Row)) << "the rows ended with the error";
        C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)"); // the transaction goes on
      }
      C->Rollback();
      EXPECT_FALSE(C->InTransaction());
      EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A > 1"), 0)
          << "nothing of it stored";
    }
}

// A commit or a rollback that runs short of memory (its first 1 to 8 allocations fail) either ends the
// transaction as asked, or raises the server's 701 and leaves it lost: the connection takes nothing but a
// rollback, and nothing of the transaction is stored.
TEST_F(SqliteDb, CommitOrRollbackShortOfMemoryStoresNothingUnasked) {
  auto Other = Connect();
  for (const bool Commit : {false, true})
    for (int Short = 1; Short <= 8; ++Short) {
      SCOPED_TRACE(std::string(Commit ? "commit" : "rollback") + ", " + std::to_string(Short) + " failing");
      auto C = Connect(); // nothing of the transaction's statements prepared yet
      C->Execute("DELETE FROM dbo.LogNoIdentity");
      C->BeginTransaction();
      C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
      const TRaised Raised = RaisedBy([&] {
        FailNextAllocations(Short);
        if (Commit)
          C->Commit();
        else
          C->Rollback();
      });
      EXPECT_FALSE(Raised.Bare) << "a bare std::bad_alloc";
      if (!Raised.Database) {
        EXPECT_FALSE(C->InTransaction());
        EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity"), Commit ? 1 : 0);
        continue;
      }
      EXPECT_EQ(Raised.Code, NativeOutOfMemory);
      EXPECT_TRUE(C->InTransaction());
      ExpectRefusedAsLost(
          {[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)"); }, [&] { C->Commit(); }});
      C->Rollback();
      EXPECT_FALSE(C->InTransaction());
      C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)"); // on its own, after the rollback
      EXPECT_EQ(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A < 3"), 0);
    }
}

// A long batch (read and run a statement at a time) that cycles through more shapes than its reader keeps at
// hand, with a savepoint saved and rolled back inside it, runs short of memory at its M-th allocation, for
// every M: that one allocation alone fails, or every one from it on until the batch returns. Each run ends as
// the batch done, as an error with the batch undone and the transaction kept, or as an error saying that the
// transaction was rolled back; never with the end of the process (the reader's cleanup at the batch's end
// runs short too). What is stored is read with SQLite's own API.
TEST_F(SqliteDb, ABatchShortOfMemoryAtAnyAllocationEndsInOneOfItsOutcomes) {
  // Each "#" stands for the statement's number; the first three store a row of A = that number.
  const std::vector<std::string> Shapes = {"INSERT INTO dbo.LogNoIdentity (A, B) VALUES (#, 'r#')",
                                           "INSERT INTO dbo.LogNoIdentity (A) VALUES (#)",
                                           "INSERT INTO dbo.LogNoIdentity (B, A) VALUES ('s#', #)",
                                           "UPDATE dbo.LogNoIdentity SET B = 'u#' WHERE A = #",
                                           "UPDATE dbo.LogNoIdentity SET B = 'v#' WHERE A < -#",
                                           "DELETE FROM dbo.LogNoIdentity WHERE A = -#",
                                           "UPDATE dbo.LogNoIdentity SET A = A WHERE B = 'w#'",
                                           "DELETE FROM dbo.LogNoIdentity WHERE B = 'z#'",
                                           "UPDATE dbo.LogNoIdentity SET B = B WHERE A > #",
                                           "DELETE FROM dbo.LogNoIdentity WHERE A < -# AND B = 'y#'"};
  std::string Batch;
  std::int64_t Rows = 0, Sum = 0; // what the batch stores when it is done
  for (int I = 1; I <= 100; ++I) {
    if (I == 40) Batch += "SAVE TRANSACTION Middle\r\n";
    if (I == 70) Batch += "ROLLBACK TRANSACTION Middle\r\n";
    const std::size_t Shape = static_cast<std::size_t>(I) % Shapes.size();
    for (const char Ch : Shapes[Shape]) Batch += Ch == '#' ? std::to_string(I) : std::string(1, Ch);
    Batch += "\r\n";
    if (Shape < 3 && (I < 40 || I >= 70)) {
      ++Rows;
      Sum += I;
    }
  }
  ASSERT_GT(Batch.size(), 4096u) << "long enough to be read as it runs";
  const auto Stored = [this] {
    sqlite3* Db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(Db, 60000);
    sqlite3_stmt* St = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(Db, "SELECT COUNT(*), TOTAL(A) FROM LogNoIdentity", -1, &St, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(St), SQLITE_ROW);
    const std::pair<std::int64_t, std::int64_t> Got{sqlite3_column_int64(St, 0),
                                                    static_cast<std::int64_t>(sqlite3_column_double(St, 1))};
    sqlite3_finalize(St);
    sqlite3_close(Db);
    return Got;
  };
  using TStored = std::pair<std::int64_t, std::int64_t>;
  for (const bool Client : {true, false})
    for (const int Many : {1, INT_MAX}) {
      // The batch's own transaction where the client has none.
      const std::string Sql = Client ? Batch : "BEGIN TRANSACTION\r\n" + Batch + "COMMIT TRANSACTION\r\n";
      int Failed = 0;
      for (int M = 1;; ++M) {
        SCOPED_TRACE(std::string(Client ? "in the client's transaction" : "in the batch's own") +
                     (Many == 1 ? ", allocation " : ", allocations from ") + std::to_string(M) + " failing");
        auto C = Connect(); // nothing of the batch translated or kept yet
        // Commits that do not wait for the disk: a thousand runs commit some five times each.
        ASSERT_EQ(sqlite3_exec(C->Handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        C->Execute("DELETE FROM dbo.LogNoIdentity");
        if (Client) {
          C->BeginTransaction();
          C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1000)");
        }
        const TStored Before = Client ? TStored{1, 1000} : TStored{0, 0};
        const int FailedBefore = AllocationsFailed();
        const TRaised Raised = RaisedBy([&] {
          FailNextAllocations(Many, M - 1);
          C->ExecuteDirect(Sql);
        });
        const bool Reached = AllocationsFailed() > FailedBefore;
        ASSERT_FALSE(Raised.Bare) << "a bare exception";
        if (!Raised.Database) {
          if (Client) C->Commit();
          EXPECT_EQ(Stored(), (TStored{Before.first + Rows, Before.second + Sum})) << "the batch done";
          if (!Reached) break; // the batch has fewer allocations than M
          continue;
        }
        ++Failed;
        EXPECT_EQ(Raised.Code, NativeOutOfMemory);
        if (Raised.Lost) {
          ASSERT_TRUE(C->InTransaction());
          ExpectRefusedAsLost(
              {[&] { C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2000)"); }, [&] { C->Commit(); }});
          C->Rollback();
          EXPECT_EQ(Stored(), (TStored{0, 0})) << "nothing of the transaction";
          continue;
        }
        // The batch undone; the client's transaction goes on, the batch's own is gone.
        ASSERT_EQ(C->InTransaction(), Client);
        if (Client) {
          C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2000)");
          C->Commit();
        }
        EXPECT_EQ(Stored(), Client ? (TStored{2, 3000}) : (TStored{0, 0})) << "nothing of the batch";
      }
      EXPECT_GT(Failed, 0);
    }
}

// A value that cannot be read for want of memory (20 MB where no allocation of 16 MB or more succeeds, as
// 100 MB under a limit) raises the server's 701 wherever its row waits: stepped, read ahead into memory, read
// ahead into the temporary file. The rows end with that error; the transaction goes on.
TEST_F(SqliteDb, AValueTooLongForTheMemoryLeftRaisesTheServers701) {
  auto C = Connect();
  auto Other = Connect();
  C->ExecuteNative("CREATE TABLE Long (Id int NOT NULL PRIMARY KEY, Data image)");
  C->ExecuteNative("INSERT INTO Long VALUES (1, x'01'), (2, zeroblob(20 << 20)), (3, x'03')");
  for (const std::size_t Memory : {std::size_t{0}, std::size_t{64} << 20, std::size_t{1}}) {
    const bool Ahead = Memory != 0;
    SCOPED_TRACE(!Ahead ? "stepped" : Memory > 1 ? "read ahead into memory" : "read ahead into the file");
    C->InjectFaults(SqliteFaults{.ReadAheadInMemory = Memory});
    C->BeginTransaction();
    auto Rows = C->OpenCursor("SELECT Id, Data FROM dbo.Long ORDER BY Id");
    std::vector<Variant> Row;
    ASSERT_TRUE(Rows->Next(Row));
    if (Ahead) Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    const TRaised Raised = RaisedBy([&] {
      FailAllocationsFrom(16 << 20);
      Rows->Next(Row);
    });
    EXPECT_FALSE(Raised.Bare) << "a bare std::bad_alloc";
    EXPECT_TRUE(Raised.Database) << "read";
    EXPECT_EQ(Raised.Code, NativeOutOfMemory);
    EXPECT_FALSE(Rows->Next(Row)) << "the rows ended with the error";
    EXPECT_TRUE(C->InTransaction());
    C->Rollback();
  }
}

// The same under a real limit on the process's memory, in a child process: whichever allocation fails (the
// rows' or SQLite's), the write fails, the transaction is never ended quietly, the cursor never ends early
// without an error, and nothing written afterwards is stored.
class SqliteRowsAheadDeathTest : public SqliteDb {};
TEST_F(SqliteRowsAheadDeathTest, OutOfMemoryInAChildProcessEndsNothingQuietly) {
  if (KALVERO_ADDRESS_SANITIZER)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit";
  {
    auto C = Connect();
    // Some 40 MB of rows, more than the limit below leaves and less than the rows' own memory.
    C->ExecuteNative("CREATE TABLE Big (Id int NOT NULL PRIMARY KEY, T varchar(1000) NOT NULL)");
    C->ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 40000) "
                     "INSERT INTO Big SELECT I, printf('%.1000c', 'x') FROM N");
  }
  const auto Child = [this] {
    // The child leaves no copy of its 40 MB database behind: no destructor runs at its _Exit.
    const auto End = [this](int ACode) {
      std::error_code Ec;
      fs::remove_all(Dir.Path, Ec);
      std::_Exit(ACode);
    };
    const auto Check = [&End](bool AHolds, const char* AWhat) {
      if (AHolds) return;
      std::fprintf(stderr, "%s\n", AWhat);
      End(1);
    };
    auto C = Connect();
    auto Other = Connect();
    C->BeginTransaction();
    auto Rows = C->OpenCursor("SELECT Id, T FROM dbo.Big ORDER BY Id");
    std::vector<Variant> Row;
    Check(Rows->Next(Row), "no first row");
    Other->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (1)");
    // 24 MB more than the process has mapped now, with the memory it has freed given back first.
    malloc_trim(0);
    long Pages = 0;
    std::FILE* Statm = std::fopen("/proc/self/statm", "r");
    Check(Statm != nullptr && std::fscanf(Statm, "%ld", &Pages) == 1, "no /proc/self/statm");
    std::fclose(Statm);
    rlimit Limit{};
    getrlimit(RLIMIT_AS, &Limit);
    const rlimit Before = Limit;
    Limit.rlim_cur = static_cast<rlim_t>(Pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (24 << 20);
    Check(setrlimit(RLIMIT_AS, &Limit) == 0, "no limit set");
    bool Failed = false;
    try {
      C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (2)");
    } catch (const EDatabaseError&) {
      Failed = true;
    }
    setrlimit(RLIMIT_AS, &Before);
    Check(Failed, "the write passed: the limit left too much memory for the test to say anything");
    Check(C->InTransaction(), "the transaction ended quietly");
    std::int64_t Read = 1;
    bool Raised = false;
    try {
      while (Rows->Next(Row)) ++Read;
    } catch (const EDatabaseError&) {
      Raised = true;
    }
    Check(Raised || Read == 40000, "the cursor ended early without an error");
    try {
      C->Execute("INSERT INTO dbo.LogNoIdentity (A) VALUES (3)");
    } catch (const EDatabaseError&) {
      // Refused in a lost transaction; written in one that went on, and rolled back below.
    }
    C->Rollback();
    Check(!C->InTransaction(), "still in a transaction after the rollback");
    Check(Count(*Other, "SELECT COUNT(*) FROM dbo.LogNoIdentity WHERE A > 1") == 0, "a row was stored");
    End(0);
  };
  // The child runs the test afresh, so that no memory freed by earlier tests is at hand under the limit.
  const std::string Style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Child(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, Style);
}

// A commit that fails keeps nothing of the transaction and says so; as after any transaction the engine
// could not keep, the connection takes nothing but a rollback until the client has taken note.
TEST_F(SqliteDb, FailedCommitWritesNothing) {
  auto C = Connect();
  auto Other = Connect();
  C->BeginTransaction();
  C->Execute("INSERT INTO LogNoIdentity (A) VALUES (1)");
  C->InjectFaults(SqliteFaults{0, true, false});
  try {
    C->Commit();
    ADD_FAILURE() << "committed";
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
  }
  EXPECT_TRUE(C->InTransaction());
  try {
    C->Execute("INSERT INTO LogNoIdentity (A) VALUES (2)");
    ADD_FAILURE() << "a statement ran in the lost transaction";
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), NativeTransactionLost) << E.Message();
  }
  C->Rollback();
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
