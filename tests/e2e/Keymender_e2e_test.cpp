// Keymender run as a user runs it: the program copied into a product folder beside "UserId.Sys" and a SQLite
// product database, then the rows and the exit code checked.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Hashes computed independently (SHA-256 over the UTF-16LE bytes of the lower-cased text).
const std::string HashGeheim = "9739798C6A5641BEA7FEE9DB9515E1B0061EA5F4DAC09B234F09FA0B083B2CF3";
const std::string HashBlaabaer = "99ED5164711A150FBB21F72581912E4F2EA6D27C97E1765AD91E4B708B2EE969";
const std::string HashONeil = "92CAECF111824FFA687E7E411C8911B5F7673AC951DCB78199BA3EE6CF6D03B9";

int RunProgram(const std::vector<std::string>& AArgs, const std::map<std::string, std::string>& AEnv) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : AEnv) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : AArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class Db {
public:
  explicit Db(const fs::path& APath) { EXPECT_EQ(sqlite3_open(APath.c_str(), &FDb), SQLITE_OK); }
  ~Db() { sqlite3_close(FDb); }
  void Exec(const std::string& ASql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(FDb, ASql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  }
  // One text value, or nothing for NULL.
  std::optional<std::string> Value(const std::string& ASql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(FDb, ASql.c_str(), -1, &st, nullptr), SQLITE_OK) << ASql;
    std::optional<std::string> result;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return result;
  }

private:
  sqlite3* FDb = nullptr;
};

class KeymenderRun : public ::testing::Test {
protected:
  fs::path Folder;
  fs::path Program;

  void SetUp() override {
    char tmpl[] = "/tmp/keymender-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Folder = tmpl;
    Program = Folder / "Keymender";
    fs::copy_file(KEYMENDER_BIN, Program);
    ASSERT_EQ(RunProgram({MAKE_PRODUCT_DB_BIN, (Folder / "Product.db").string()}, {}), 0);
    WriteLogonFile(Folder, "Product.db");
    std::ofstream(Folder / "kalvero.conf") << "[Database]\n";
  }
  void TearDown() override { fs::remove_all(Folder); }

  static void WriteLogonFile(const fs::path& AFolder, const std::string& ADatabase) {
    std::ofstream(AFolder / "UserId.Sys") << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName="
                                          << ADatabase << "\r\nUserName=kalvero\r\nPassWord=\r\n";
  }

  // An older database: the plain-password column still exists.
  void AddPlainColumn() { Db(Folder / "Product.db").Exec("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(10)"); }

  void AddStaff(int ANumber, const std::string& APlainSql, const std::string& AHashSql) {
    Db(Folder / "Product.db")
        .Exec("INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash) VALUES (" + std::to_string(ANumber) +
              ", " + APlainSql + ", " + AHashSql + ")");
  }

  std::optional<std::string> HashOf(int ANumber) {
    return Db(Folder / "Product.db").Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=" + std::to_string(ANumber));
  }

  int RunKeymender(const std::vector<std::string>& AArgs = {}) {
    std::vector<std::string> args{Program.string()};
    args.insert(args.end(), AArgs.begin(), AArgs.end());
    return RunProgram(args, {{"KALVERO_CONFIG", (Folder / "kalvero.conf").string()},
                      {"KALVERO_REGISTRY", (Folder / "registry").string()},
                      {"KALVERO_NONINTERACTIVE", "1"}});
  }
};

TEST_F(KeymenderRun, HashesEveryWaitingRowAndLeavesThePlainColumn) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  AddStaff(2, "'GEHEIM'", "''");        // differs only in case: same hash
  AddStaff(3, "'Blåbær'", "''");
  AddStaff(4, "'O''Neil'", "''");       // a quote in the password
  AddStaff(5, "'kept'", "'OLDHASH'");   // already has a hash: not touched
  AddStaff(6, "'nullhash'", "NULL");    // NULL is not "no hash yet"
  AddStaff(7, "''", "''");              // nothing to hash
  AddStaff(8, "NULL", "''");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(HashOf(1), HashGeheim);
  EXPECT_EQ(HashOf(2), HashGeheim);
  EXPECT_EQ(HashOf(3), HashBlaabaer);
  EXPECT_EQ(HashOf(4), HashONeil);
  EXPECT_EQ(HashOf(5), "OLDHASH");
  EXPECT_EQ(HashOf(6), std::nullopt);
  EXPECT_EQ(HashOf(7), "");
  EXPECT_EQ(HashOf(8), "");
  EXPECT_EQ(Db(Folder / "Product.db").Value("SELECT Obsolete_Passwd FROM Personel WHERE UserIDNumber=3"), "Blåbær");
  // Running again finds nothing waiting and changes nothing.
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(HashOf(1), HashGeheim);
}

TEST_F(KeymenderRun, HashFormPlainPasswordIsWrittenUnchangedWithItsQuoteDoubled) {
  Db(Folder / "Product.db").Exec("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(100)");
  const std::string plain = "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF012345'789";
  ASSERT_EQ(plain.size(), 64u);
  AddStaff(1, "'ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF012345''789'", "''");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(HashOf(1), plain);
}

TEST_F(KeymenderRun, DatabaseWithoutPlainColumnIsNoWork) {
  Db(Folder / "Product.db").Exec("INSERT INTO Personel (UserIDNumber, PASSWD, PasswordHash) VALUES (1, 'geheim', '')");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(HashOf(1), "");
}

TEST_F(KeymenderRun, MissingOrIncompleteLogonFileFailsAndChangesNothing) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  std::ofstream(Folder / "UserId.Sys", std::ios::trunc) << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\n";
  EXPECT_EQ(RunKeymender(), 1);
  fs::remove(Folder / "UserId.Sys");
  EXPECT_EQ(RunKeymender(), 1);
  EXPECT_EQ(HashOf(1), "");
}

TEST_F(KeymenderRun, ErrorInTheMiddleOfTheBatchChangesNoRow) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  AddStaff(2, "'Blåbær'", "''");
  AddStaff(3, "'O''Neil'", "''");
  Db(Folder / "Product.db")
      .Exec("CREATE TRIGGER fail_second BEFORE UPDATE ON Personel WHEN new.UserIDNumber = 2 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_EQ(RunKeymender(), 1);
  EXPECT_EQ(HashOf(1), "");
  EXPECT_EQ(HashOf(2), "");
  EXPECT_EQ(HashOf(3), "");
}

TEST_F(KeymenderRun, UsesTheLogonFileOfTheGivenFolder) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  const fs::path other = Folder / "other";
  fs::create_directory(other);
  fs::copy_file(Folder / "Product.db", other / "Product.db");
  WriteLogonFile(other, (other / "Product.db").string());
  EXPECT_EQ(RunKeymender({other.string()}), 0);
  EXPECT_EQ(Db(other / "Product.db").Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=1"), HashGeheim);
  EXPECT_EQ(HashOf(1), "") << "the program's own database is not the one named now";
}

TEST_F(KeymenderRun, OwnFolderInOtherLetterCaseCopiesNothing) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  std::string own = Folder.string();
  for (char& c : own)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  EXPECT_EQ(RunKeymender({own}), 0);
  EXPECT_EQ(HashOf(1), HashGeheim);
}

} // namespace
