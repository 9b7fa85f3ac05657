// Keymender run as a user runs it: the program copied into a product folder beside "UserId.Sys" and a SQLite
// product database, then the rows and the exit code checked.
#include "tests/support/HostileFiles.h"
#include "tests/support/ProductFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Hashes computed independently (SHA-256 over the UTF-16LE bytes of the lower-cased text).
const std::string HashGeheim = "9739798C6A5641BEA7FEE9DB9515E1B0061EA5F4DAC09B234F09FA0B083B2CF3";
const std::string HashBlaabaer = "99ED5164711A150FBB21F72581912E4F2EA6D27C97E1765AD91E4B708B2EE969";
const std::string HashONeil = "92CAECF111824FFA687E7E411C8911B5F7673AC951DCB78199BA3EE6CF6D03B9";

using kalvero::testing::HostileFiles;
using kalvero::testing::TProductFolder;
using kalvero::testing::TRunResult;
using kalvero::testing::TSqliteFile;
using kalvero::testing::TTempDir;
using Db = TSqliteFile;

class KeymenderRun : public ::testing::Test {
protected:
  TTempDir Temp{"keymender-e2e-"};
  TProductFolder Product{Temp.Path(), KEYMENDER_BIN, MAKE_PRODUCT_DB_BIN};
  const fs::path Folder = Product.Folder();

  static void WriteLogonFile(const fs::path& AFolder, const std::string& ADatabase) {
    TProductFolder::WriteLogonFile(AFolder, ADatabase);
  }

  // An older database: the plain-password column still exists.
  void AddPlainColumn() {
    Db(Folder / "Product.db").Exec("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(10)");
  }

  void AddStaff(int ANumber, const std::string& APlainSql, const std::string& AHashSql) {
    Db(Folder / "Product.db")
        .Exec("INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash) VALUES (" +
              std::to_string(ANumber) + ", " + APlainSql + ", " + AHashSql + ")");
  }

  std::optional<std::string> HashOf(int ANumber) {
    return Db(Folder / "Product.db")
        .Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=" + std::to_string(ANumber));
  }

  int RunKeymender(const std::vector<std::string>& AArgs = {}) { return Product.Run(AArgs).ExitCode; }

  // The row was hashed in the product database through the program's own logon file, and not in the
  // database that the passed-over file names.
  void ExpectHashedOnlyInProduct(int ANumber, const fs::path& AOtherDb) {
    EXPECT_EQ(HashOf(ANumber), HashGeheim);
    EXPECT_EQ(
        Db(AOtherDb).Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=" + std::to_string(ANumber)),
        "");
  }
};

TEST_F(KeymenderRun, HashesEveryWaitingRowAndLeavesThePlainColumn) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  AddStaff(2, "'GEHEIM'", "''"); // differs only in case: same hash
  AddStaff(3, "'Blåbær'", "''");
  AddStaff(4, "'O''Neil'", "''");     // a quote in the password
  AddStaff(5, "'kept'", "'OLDHASH'"); // already has a hash: not touched
  AddStaff(6, "'nullhash'", "NULL");  // NULL is not "no hash yet"
  AddStaff(7, "''", "''");            // nothing to hash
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
  EXPECT_EQ(Db(Folder / "Product.db").Value("SELECT Obsolete_Passwd FROM Personel WHERE UserIDNumber=3"),
            "Blåbær");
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
  Db(Folder / "Product.db")
      .Exec("INSERT INTO Personel (UserIDNumber, PASSWD, PasswordHash) VALUES (1, 'geheim', '')");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(HashOf(1), "");
}

TEST_F(KeymenderRun, MissingOrIncompleteLogonFileFailsAndChangesNothing) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  std::ofstream(Folder / "UserId.Sys", std::ios::trunc)
      << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\n";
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

// More rows than one batch takes: an error in a later batch still leaves the rows of the earlier ones
// unchanged (one transaction), and without it every row gets its hash.
TEST_F(KeymenderRun, ErrorInALaterBatchChangesNoRowAndEveryRowIsHashedWithoutIt) {
  constexpr int Rows = 5000; // more than two batches
  Db(Folder / "Product.db").AddWaitingStaff(Rows);
  AddStaff(Rows + 1, "'geheim'", "''");
  Db(Folder / "Product.db")
      .Exec("CREATE TRIGGER fail_late BEFORE UPDATE ON Personel WHEN new.UserIDNumber = 4500 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_EQ(RunKeymender(), 1);
  EXPECT_EQ(Db(Folder / "Product.db").Value("SELECT COUNT(*) FROM Personel WHERE PasswordHash = ''"),
            std::to_string(Rows + 1));
  Db(Folder / "Product.db").Exec("DROP TRIGGER fail_late");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(Db(Folder / "Product.db").Value("SELECT COUNT(*) FROM Personel WHERE length(PasswordHash) = 64"),
            std::to_string(Rows + 1));
  EXPECT_EQ(HashOf(Rows + 1), HashGeheim);
}

// Another program on the same database that commits a row into a table of its own every 2 ms, waiting for
// the write lock as long as it must, until it is stopped.
class OtherProgram {
public:
  explicit OtherProgram(const fs::path& ADb) {
    Db(ADb).Exec("CREATE TABLE Beside (N int)");
    FPid = ::fork();
    if (FPid != 0) return;
    sqlite3* Own = nullptr;
    sqlite3_open(ADb.c_str(), &Own);
    sqlite3_busy_timeout(Own, 600000);
    for (;;) {
      sqlite3_exec(Own, "INSERT INTO Beside VALUES (1)", nullptr, nullptr, nullptr);
      ::usleep(2000);
    }
  }
  ~OtherProgram() {
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

private:
  pid_t FPid = -1;
};

// Keymender's transaction reads its waiting rows and writes their hashes while they are still being read;
// another program commits beside it all along. Its writes wait for the lock as the server's would, and every
// row gets its hash; the other program goes on writing too.
TEST_F(KeymenderRun, HashesEveryRowWhileAnotherProgramWritesTheDatabase) {
  constexpr int Rows = 20000;
  const fs::path File = Folder / "Product.db";
  Db(File).AddWaitingStaff(Rows);
  const auto Beside = [&] { return std::stoi(Db(File).Value("SELECT COUNT(*) FROM Beside").value_or("0")); };
  OtherProgram Other(File);
  while (Beside() < 10) ::usleep(2000); // it is writing
  const int Before = Beside();
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_GT(Beside(), Before);
  EXPECT_EQ(Db(File).Value("SELECT COUNT(*) FROM Personel WHERE length(PasswordHash) = 64"),
            std::to_string(Rows));
}

TEST_F(KeymenderRun, UsesTheLogonFileOfTheGivenFolder) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  const fs::path other = Folder / "other";
  fs::create_directory(other);
  fs::copy_file(Folder / "Product.db", other / "Product.db");
  WriteLogonFile(other, (other / "Product.db").string());
  EXPECT_EQ(RunKeymender({other.string()}), 0);
  EXPECT_EQ(Db(other / "Product.db").Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=1"),
            HashGeheim);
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

// The folder argument with a demo-like folder: its "UserId.Sys" names its database relative to itself. The
// copy beside the program must still name that database, on this run and on every later run without one.
TEST_F(KeymenderRun, GivenFolderWithRelativeSqliteDatabaseKeepsItsDatabase) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  const fs::path demo = Folder / "out" / "demo";
  fs::create_directories(demo);
  fs::copy_file(Folder / "Product.db", demo / "Product.db");
  WriteLogonFile(demo, "Product.db");
  const TRunResult first = Product.Run({"out/demo"}); // relative to the current folder, as a user types it
  EXPECT_EQ(first.ExitCode, 0) << first.Stderr;
  EXPECT_EQ(first.Stderr.find("Keymender"), std::string::npos) << first.Stderr;
  EXPECT_EQ(Db(demo / "Product.db").Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=1"),
            HashGeheim);
  EXPECT_EQ(HashOf(1), "") << "the program folder's own database is not the one named";
  // A later run without an argument uses the copy, which still names the demo folder's database.
  Db(demo / "Product.db")
      .Exec("INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash) VALUES (2, 'Blåbær', '')");
  EXPECT_EQ(RunKeymender(), 0);
  EXPECT_EQ(Db(demo / "Product.db").Value("SELECT PasswordHash FROM Personel WHERE UserIDNumber=2"),
            HashBlaabaer);
  EXPECT_EQ(HashOf(1), "");
}

// A mistyped folder is a folder without "UserId.Sys": the run goes on with the program's own logon file, and
// says so once. The name is shown, never acted on: a terminal's control sequences in it (ESC, the C1 CSI and
// a right-to-left override) arrive escaped.
TEST_F(KeymenderRun, FolderWithoutLogonFileIsNamedOnceOnStderr) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  const struct {
    std::string Arg, Shown;
  } cases[] = {
      {"no-such-folder", "no-such-folder"},
      {"x\x1B]0;title\x07\u009B2J\u202Eab", "x\\x1B]0;title\\x07\\xC2\\x9B2J\\xE2\\x80\\xAEab"},
  };
  for (const auto& c : cases) {
    const TRunResult run = Product.Run({c.Arg});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Stderr, "Keymender: \"" + c.Shown + "\" holds no \"UserId.Sys\"; using \"" +
                              (Folder / "UserId.Sys").string() + "\" instead\n");
  }
  EXPECT_EQ(HashOf(1), HashGeheim);
}

// An option is no folder: --help only answers, any other is refused; neither hashes a password.
TEST_F(KeymenderRun, OptionsAreRefusedAndHelpOnlyAnswers) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  const struct {
    std::vector<std::string> Args;
    int ExitCode;
    std::string Stderr;
  } cases[] = {
      {{"--help"}, 0, ""},
      {{"--bogus"}, 2, "usage: Keymender [folder]\n"},
      {{Folder.string(), "-v"}, 2, "usage: Keymender [folder]\n"},
  };
  for (const auto& c : cases) {
    const TRunResult run = Product.Run(c.Args);
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Args.back();
    EXPECT_EQ(run.Stderr, c.Stderr) << c.Args.back();
  }
  EXPECT_EQ(HashOf(1), "");
}

// Whatever stands where the logon file should be: no hang, no unbounded memory, a clear error naming the
// file, and nothing changed.
TEST_F(KeymenderRun, HostileLogonFileBesideTheProgramIsAClearError) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  fs::permissions(Folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto& hostile : HostileFiles()) {
    SCOPED_TRACE(hostile.Kind);
    fs::remove(Folder / "UserId.Sys");
    hostile.Make(Folder / "UserId.Sys");
    // Root reads any file: the unreadable one is tried as an ordinary user.
    const TRunResult run = Product.Run({}, {}, hostile.Kind == "unreadable");
    EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
    // A folder is no file, and a link (a loop, or one to a device) is not followed: the search passes them by
    // (a link with a line) and finds none.
    const bool link = hostile.Kind == "symlink loop" || hostile.Kind == "device";
    const std::string expected =
        hostile.Kind == "directory" || link
            ? "UserID.sys file not found in folder"
            : "Cannot open file \"" + (Folder / "UserId.Sys").string() + "\". " + hostile.Reason;
    EXPECT_NE(run.Stderr.find(expected), std::string::npos) << run.Stderr;
    EXPECT_EQ(run.Stderr.find("Keymender: \"" + (Folder / "UserId.Sys").string() +
                              "\" is passed over (the file is a link)\n") != std::string::npos,
              link)
        << run.Stderr;
    EXPECT_LT(run.PeakKb, 512 * 1024) << "the read must stop at its cap";
    EXPECT_EQ(HashOf(1), "");
    fs::remove_all(Folder / "UserId.Sys");
  }
}

// Started from its own folder by a relative name, or by its full name: the program's folder is searched
// once, so a logon file there that is passed over is named once, by that folder.
TEST_F(KeymenderRun, LogonFilePassedOverBesideTheProgramIsNamedOnce) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  fs::rename(Folder / "UserId.Sys", Folder / "Logon.Sys");
  fs::create_symlink("Logon.Sys", Folder / "UserId.Sys");
  for (const std::string& started :
       {"./" + Product.Program().filename().string(), Product.Program().string()}) {
    SCOPED_TRACE(started);
    kalvero::testing::TRunOptions options;
    options.Args = {started};
    options.Env = Product.Environment();
    options.WorkDir = Folder;
    const TRunResult run = kalvero::testing::RunProgram(options);
    EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
    std::vector<std::string> passedOver;
    std::istringstream lines(run.Stderr);
    for (std::string line; std::getline(lines, line);)
      if (line.find(" is passed over") != std::string::npos) passedOver.push_back(line);
    EXPECT_EQ(passedOver, std::vector<std::string>{"Keymender: \"" + (Folder / "UserId.Sys").string() +
                                                   "\" is passed over (the file is a link)"})
        << run.Stderr;
  }
  EXPECT_EQ(HashOf(1), "");
}

// The same entries in the folder given as argument: the copy is refused with one line, and the run goes on
// with the logon file beside the program.
TEST_F(KeymenderRun, HostileLogonFileInTheGivenFolderIsNotCopied) {
  AddPlainColumn();
  const fs::path given = Folder / "given";
  int number = 0;
  for (const auto& hostile : HostileFiles()) {
    if (hostile.Kind == "unreadable") continue; // the reader's own test covers it; root copies any file
    SCOPED_TRACE(hostile.Kind);
    fs::remove_all(given);
    fs::create_directory(given);
    hostile.Make(given / "UserId.Sys");
    AddStaff(++number, "'geheim'", "''");
    const TRunResult run = Product.Run({given.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    // A folder of that name is no logon file, as in the search.
    const std::string line =
        hostile.Kind == "directory"
            ? "Keymender: \"" + given.string() + "\" holds no \"UserId.Sys\""
            : "Keymender: \"" + (given / "UserId.Sys").string() + "\" cannot be copied (";
    EXPECT_NE(run.Stderr.find(line), std::string::npos) << run.Stderr;
    EXPECT_NE(run.Stderr.find("; using \"" + (Folder / "UserId.Sys").string() + "\" instead\n"),
              std::string::npos)
        << run.Stderr;
    EXPECT_EQ(HashOf(number), HashGeheim);
  }
  // The program's own logon file was never replaced.
  EXPECT_EQ(Db(Folder / "Product.db").Value("SELECT COUNT(*) FROM Personel WHERE PasswordHash<>''"),
            std::to_string(number));
}

// A given folder that someone else could have put the logon file in lends none either: the copy is refused
// with one line, and the run goes on with the logon file beside the program.
TEST_F(KeymenderRun, ALogonFileOthersCouldHavePutInTheGivenFolderIsNotCopied) {
  AddPlainColumn();
  int number = 0;
  for (const auto& others : kalvero::testing::OthersFolders()) {
    if (others.NeedsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(others.Kind);
    AddStaff(++number, "'geheim'", "''");
    const fs::path given = Folder / ("given-" + others.Kind);
    fs::create_directory(given);
    fs::copy_file(Folder / "Product.db", given / "Other.db");
    WriteLogonFile(given, "Other.db");
    others.Make(given, given / "UserId.Sys");
    const TRunResult run = Product.Run({given.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_NE(run.Stderr.find("Keymender: \"" + (given / "UserId.Sys").string() + "\" cannot be copied (" +
                              others.Why + "); using \"" + (Folder / "UserId.Sys").string() + "\" instead\n"),
              std::string::npos)
        << run.Stderr;
    ExpectHashedOnlyInProduct(number, given / "Other.db");
  }
}

// A folder searched above the program's that someone else could have put a logon file in (a shared folder,
// another user's folder) would hand the installation's login to that user's server: its file is passed over
// with a line, and the search goes on to the next folder.
TEST_F(KeymenderRun, ALogonFileOthersCouldHavePutAboveTheProgramIsPassedOver) {
  AddPlainColumn();
  int number = 0;
  for (const auto& others : kalvero::testing::OthersFolders()) {
    if (others.NeedsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(others.Kind);
    AddStaff(++number, "'geheim'", "''");
    // The program two folders below the product folder, with the planted file in the folder between.
    const fs::path planted = Folder / others.Kind;
    fs::create_directories(planted / "bin");
    fs::copy_file(KEYMENDER_BIN, planted / "bin" / "Keymender");
    fs::copy_file(Folder / "Product.db", planted / "Other.db");
    WriteLogonFile(planted, "Other.db");
    others.Make(planted, planted / "UserId.Sys");
    kalvero::testing::TRunOptions options;
    options.Args = {(planted / "bin" / "Keymender").string()};
    options.Env = Product.Environment();
    options.WorkDir = Folder;
    const TRunResult run = kalvero::testing::RunProgram(options);
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_NE(run.Stderr.find("Keymender: \"" + (planted / "bin/../UserId.Sys").string() +
                              "\" is passed over (" + others.Why + ")\n"),
              std::string::npos)
        << run.Stderr;
    ExpectHashedOnlyInProduct(number, planted / "Other.db");
  }
}

// The program's folder is where its file lies, whatever name it was started by: a link to it in another
// folder, or a name given with "exec -a", lends that folder's logon file nothing.
TEST_F(KeymenderRun, TheNameTheProgramWasStartedByLendsNoFolder) {
  AddPlainColumn();
  // The program one folder below the product folder, whose logon file is the one to find ("../").
  const fs::path bin = Folder / "bin";
  fs::create_directories(bin);
  fs::copy_file(KEYMENDER_BIN, bin / "Keymender");
  const fs::path elsewhere = Temp.Path() / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(bin / "Keymender", elsewhere / "Keymender");
  WriteLogonFile(elsewhere, "Other.db");
  const std::vector<std::vector<std::string>> starts = {
      {(elsewhere / "Keymender").string()},
      {"/bin/bash", "-c", "exec -a \"$0\" \"$1\"", (elsewhere / "Keymender").string(),
       (bin / "Keymender").string()},
  };
  int number = 0;
  for (const auto& args : starts) {
    SCOPED_TRACE(args.front());
    AddStaff(++number, "'geheim'", "''");
    fs::copy_file(Folder / "Product.db", elsewhere / "Other.db", fs::copy_options::overwrite_existing);
    kalvero::testing::TRunOptions options;
    options.Args = args;
    options.Env = Product.Environment();
    options.WorkDir = Folder;
    const TRunResult run = kalvero::testing::RunProgram(options);
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    ExpectHashedOnlyInProduct(number, elsewhere / "Other.db");
  }
}

TEST_F(KeymenderRun, InstallationSettingsFileThatIsAFifoIsAClearError) {
  AddPlainColumn();
  AddStaff(1, "'geheim'", "''");
  // Without a password in the logon file the installation's default password is read.
  std::ofstream(Folder / "UserId.Sys", std::ios::trunc)
      << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=Product.db\r\n";
  HostileFiles().front().Make(Folder / "fifo.conf");
  const TRunResult run = Product.Run({}, {{"KALVERO_CONFIG", (Folder / "fifo.conf").string()}});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(
      run.Stderr.find("Cannot open file \"" + (Folder / "fifo.conf").string() + "\". Not a regular file"),
      std::string::npos)
      << run.Stderr;
  EXPECT_EQ(HashOf(1), "");
}

// A display that cannot be opened: the job still runs, on the offscreen platform, with one line that says so.
TEST_F(KeymenderRun, DisplayThatCannotBeOpenedFallsBackToOffscreen) {
  AddPlainColumn();
  const std::map<std::string, std::string> cases[] = {
      {{"DISPLAY", ":7391"}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}},
      {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", ""}},
  };
  int number = 0;
  for (const auto& env : cases) {
    SCOPED_TRACE(env.at("QT_QPA_PLATFORM"));
    AddStaff(++number, "'geheim'", "''");
    const TRunResult run = Product.Run({}, env);
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    EXPECT_EQ(run.Stderr, Product.Program().string() + ": cannot open the display \"" + env.at("DISPLAY") +
                              "\"; running on the offscreen platform\n");
    EXPECT_EQ(HashOf(number), HashGeheim);
  }
}

} // namespace
