// Formloader run as a user runs it: the program copied into (or below) a product folder with "userid.sys", a
// SQLite product database and a "Templates" folder; then the rows, the files and the exit code checked. The
// commit failure runs the job in this process, where the SQLite driver's fault hook reaches its connection.
#include "data/DBState.h"
#include "platform/rtl/Units.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "programs/FrameworkUnits.h"
#include "programs/formloader/FormloaderJob.h"
#include "tests/e2e/FormloaderFixture.h"
#include "tests/support/EnvVar.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace kalvero::testing;

std::string Hex(const std::string& ABytes) {
  static const char* Digits = "0123456789ABCDEF";
  std::string R;
  for (unsigned char C : ABytes) {
    R += Digits[C >> 4];
    R += Digits[C & 15];
  }
  return R;
}

std::string Rtf(const std::string& AText) {
  return "{\\rtf1\\ansi " + AText + "\\par }";
}

class FormloaderRun : public ::testing::Test {
protected:
  TTempDir Temp{"formloader-e2e-"};
  TFormloaderFolder Product{Temp.Path(), FORMLOADER_BIN, MAKE_PRODUCT_DB_BIN};

  TSqliteFile Db() const { return TSqliteFile(Product.Database()); }
  std::optional<std::string> Blob(int ANumber) const { return StoredBlob(Product.Database(), ANumber); }
  // A template file in "Templates" under its own spelling.
  std::string AddFile(const std::string& AFileName, const std::string& AText) {
    const std::string Bytes = Rtf(AText);
    WriteFile(Product.Templates() / AFileName, Bytes);
    return Bytes;
  }
  // The moved file of ABase: exactly one "<ABase>_<business date>_hhnnss.rtf" in the transferred folder.
  std::optional<std::string> Moved(const std::string& ABase) const {
    const std::string Head = ABase + "_" + FixtureBusinessDate + "_";
    const auto IsMoved = [&](const std::string& AName) {
      if (AName.size() != Head.size() + 10 || AName.compare(0, Head.size(), Head) != 0 ||
          AName.compare(Head.size() + 6, 4, ".rtf") != 0)
        return false;
      int Time = 0;
      for (std::size_t I = Head.size(); I < Head.size() + 6; ++I) {
        if (AName[I] < '0' || AName[I] > '9') return false;
        Time = Time * 10 + (AName[I] - '0');
      }
      return Time / 10000 < 24 && Time / 100 % 100 < 60 && Time % 100 < 60;
    };
    std::optional<std::string> Found;
    for (const std::string& Name : FileNames(Product.Transferred()))
      if (IsMoved(Name)) {
        if (Found) return std::nullopt; // more than one
        Found = ReadFile(Product.Transferred() / Name);
      }
    return Found;
  }
};

TEST_F(FormloaderRun, LoadsEmptyActiveMasterTemplatesOfTheResourceGroupAndMovesTheirFiles) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
    AddTemplate(D, 2, "Invoice ");                                           // trailing blank: "Invoice.rtf"
    AddTemplate(D, 3, " Lead");                                              // leading blank kept
    AddTemplate(D, 4, "Upper");                                              // file "UPPER.RTF"
    AddTemplate(D, 5, "ZeroBytes", 3, std::nullopt, 1, std::string());       // zero bytes count as empty
    AddTemplate(D, 6, "Stored", 3, std::nullopt, 1, "FFFE00" + Hex("kept")); // stored (binary): left alone
    AddTemplate(D, 11, "StoredNul", 3, std::nullopt, 1, "00" + Hex("kept"));
    AddTemplate(D, 7, "Inactive", 3, std::nullopt, 0);
    AddTemplate(D, 8, "Child", 3, 1);
    AddTemplate(D, 9, "Report", 1);
    AddTemplate(D, 10, "NoFile");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  const std::string Invoice = AddFile("Invoice.rtf", "invoice");
  const std::string Lead = AddFile(" Lead.rtf", "lead");
  const std::string Upper = AddFile("UPPER.RTF", "upper");
  const std::string Zero = AddFile("ZeroBytes.rtf", "zero");
  for (const char* Untouched : {"Stored.rtf", "StoredNul.rtf", "Inactive.rtf", "Child.rtf", "Report.rtf"})
    AddFile(Untouched, "x");
  const std::string LogonFile = ReadFile(Product.Folder() / "userid.sys");

  const TRunResult First = Product.Run();
  EXPECT_EQ(First.ExitCode, 0) << First.Stderr;
  EXPECT_EQ(First.Stderr, "");
  // Signed in as the system user: the last login names it.
  EXPECT_NE(ReadFile(Product.Folder() / "registry" / "registry.ini").find("\"LastUserName\"=\"SYSTEM\""),
            std::string::npos);
  EXPECT_EQ(Blob(1), Confirmation);
  EXPECT_EQ(Blob(2), Invoice);
  EXPECT_EQ(Blob(3), Lead);
  EXPECT_EQ(Blob(4), Upper);
  EXPECT_EQ(Blob(5), Zero);
  EXPECT_EQ(Blob(6), std::string("\xFF\xFE\0kept", 7));
  EXPECT_EQ(Blob(11), std::string("\0kept", 5));
  for (int Untouched : {7, 8, 9, 10}) EXPECT_EQ(Blob(Untouched), std::nullopt) << Untouched;
  EXPECT_EQ(Moved("Confirmation"), Confirmation);
  EXPECT_EQ(Moved("Invoice"), Invoice);
  EXPECT_EQ(Moved(" Lead"), Lead);
  EXPECT_EQ(Moved("Upper"), Upper);
  EXPECT_EQ(Moved("ZeroBytes"), Zero);
  EXPECT_EQ(
      FileNames(Product.Templates()),
      (std::vector<std::string>{"Child.rtf", "Inactive.rtf", "Report.rtf", "Stored.rtf", "StoredNul.rtf"}));
  // The product's logon file is read in place: unchanged, and no copy lies anywhere else.
  EXPECT_EQ(ReadFile(Product.Folder() / "userid.sys"), LogonFile);
  EXPECT_FALSE(fs::exists(Product.Folder() / "UserId.Sys"));

  // A second run finds nothing to do and changes nothing.
  const std::vector<std::string> MovedFiles = FileNames(Product.Transferred());
  const TRunResult Second = Product.Run();
  EXPECT_EQ(Second.ExitCode, 0) << Second.Stderr;
  EXPECT_EQ(Second.Stderr, "");
  EXPECT_EQ(FileNames(Product.Transferred()), MovedFiles);
  EXPECT_EQ(Blob(1), Confirmation);
}

// Rows and files the run must not load: each is skipped and keeps its file; the run still ends with 0.
TEST_F(FormloaderRun, NamesAndFilesThatAreNoTemplateFileAreSkipped) {
  struct TCase {
    const char* Name;
    std::string Message; // on stderr, "" for none
  };
  const TCase Cases[] = {
      {"../Escape", "template \"../Escape\" skipped"},
      {"..\\Escape", "template \"..\\\\Escape\" skipped"}, // a backslash is quoted escaped
      {"Sub/Nested", "template \"Sub/Nested\" skipped"},
      {"..", "template \"..\" skipped"},
      {"Folder", ""}, // "Folder.rtf" is a folder
      {"Empty", "is empty; skipped"},
      {"Socket", "template file \"" + (Product.Templates() / "Socket.rtf").string() +
                     "\" is not a regular file; skipped"},
      {"Fifo", "template file \"" + (Product.Templates() / "Fifo.rtf").string() +
                   "\" is not a regular file; skipped"},
  };
  {
    TSqliteFile D = Db();
    int Number = 1;
    for (const TCase& C : Cases) AddTemplate(D, Number++, C.Name);
    AddTemplate(D, 100, "Stored");
  }
  // Neither a socket (which cannot be opened) nor a FIFO ends the run: the template after them is stored.
  const std::string Stored = AddFile("Stored.rtf", "stored");
  {
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    const std::string SocketPath = (Product.Templates() / "Socket.rtf").string();
    ASSERT_LT(SocketPath.size(), sizeof Address.sun_path);
    SocketPath.copy(Address.sun_path, SocketPath.size());
    ASSERT_EQ(::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    ::close(Socket);
  }
  ASSERT_EQ(::mkfifo((Product.Templates() / "Fifo.rtf").c_str(), 0644), 0);
  const std::string Outside = Rtf("outside");
  WriteFile(Product.Folder() / "Escape.rtf", Outside);
  fs::create_directory(Product.Templates() / "Sub");
  WriteFile(Product.Templates() / "Sub" / "Nested.rtf", Outside);
  WriteFile(Product.Folder() / "...rtf", Outside);
  fs::create_directory(Product.Templates() / "Folder.rtf");
  WriteFile(Product.Templates() / "Empty.rtf", "");

  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
  EXPECT_EQ(Blob(100), Stored);
  for (int Number = 1; Number <= static_cast<int>(std::size(Cases)); ++Number) {
    EXPECT_EQ(Blob(Number), std::nullopt) << Cases[Number - 1].Name;
    if (!Cases[Number - 1].Message.empty()) {
      EXPECT_NE(R.Stderr.find(Cases[Number - 1].Message), std::string::npos) << R.Stderr;
    }
  }
  EXPECT_EQ(ReadFile(Product.Folder() / "Escape.rtf"), Outside);
  EXPECT_EQ(ReadFile(Product.Templates() / "Sub" / "Nested.rtf"), Outside);
  EXPECT_TRUE(fs::is_directory(Product.Templates() / "Folder.rtf"));
  EXPECT_TRUE(fs::exists(Product.Templates() / "Empty.rtf"));
  EXPECT_EQ(FileNames(Product.Transferred()).size(), 1u);
  EXPECT_EQ(Moved("Stored"), Stored);
}

// A link may lead out of the product folder: a template file that is a link is skipped and named on stderr,
// and neither a linked "Templates" nor a linked folder of transferred templates is used.
TEST_F(FormloaderRun, LinksAreNotFollowed) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Secret");
    AddTemplate(D, 2, "Dangling");
    AddTemplate(D, 3, "Confirmation");
  }
  const TTempDir OutsideDir{"formloader-outside-"};
  const fs::path Outside = OutsideDir.Path();
  WriteFile(Outside / "secret", "the secret");
  fs::create_symlink(Outside / "secret", Product.Templates() / "Secret.rtf");
  fs::create_symlink(Outside / "none", Product.Templates() / "Dangling.rtf");
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  fs::create_directory(Outside / "moved");
  fs::create_directory_symlink(Outside / "moved", Product.Transferred());

  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
  for (const char* Link : {"Secret.rtf", "Dangling.rtf"}) {
    EXPECT_NE(R.Stderr.find("\"" + (Product.Templates() / Link).string() + "\" is a link; skipped"),
              std::string::npos)
        << R.Stderr;
    EXPECT_TRUE(fs::is_symlink(Product.Templates() / Link));
  }
  EXPECT_NE(R.Stderr.find("\"" + Product.Transferred().string() + "\" is a link"), std::string::npos)
      << R.Stderr;
  EXPECT_EQ(Blob(1), std::nullopt);
  EXPECT_EQ(Blob(2), std::nullopt);
  // Stored, but its file stays where it is: it does not leave the product folder.
  EXPECT_EQ(Blob(3), Confirmation);
  EXPECT_EQ(ReadFile(Product.Templates() / "Confirmation.rtf"), Confirmation);
  EXPECT_EQ(FileNames(Outside / "moved"), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(Outside / "secret"), "the secret");

  // "Templates" itself a link: nothing is read through it.
  {
    TSqliteFile D = Db();
    AddTemplate(D, 4, "Elsewhere");
  }
  WriteFile(Outside / "Elsewhere.rtf", Rtf("elsewhere"));
  fs::rename(Product.Templates(), Product.Folder() / "Templates.old");
  fs::create_directory_symlink(Outside, Product.Templates());
  const TRunResult Linked = Product.Run();
  EXPECT_EQ(Linked.ExitCode, 0) << Linked.Stderr;
  EXPECT_NE(Linked.Stderr.find("\"" + Product.Templates().string() + "\" is a link; skipped"),
            std::string::npos)
      << Linked.Stderr;
  EXPECT_EQ(Blob(4), std::nullopt);
  EXPECT_TRUE(fs::exists(Outside / "Elsewhere.rtf"));
}

// Template names and file names may hold any byte: on stderr a control character is shown escaped, so that
// it can neither drive the terminal nor forge a line.
TEST_F(FormloaderRun, NamesOnStderrAreEscaped) {
  const std::string Title = "\x1b]0;owned\x07";
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, Title + "/x");
    AddTemplate(D, 2, "x/\nFormloader: all done");
    AddTemplate(D, 3, "Empty" + Title + "x"); // trimmed, a trailing BEL would go
  }
  WriteFile(Product.Templates() / ("Empty" + Title + "x.rtf"), "");

  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
  EXPECT_EQ(R.Stderr.find_first_of("\x1b\x07"), std::string::npos) << R.Stderr;
  EXPECT_NE(R.Stderr.find("template \"\\x1B]0;owned\\x07/x\" skipped"), std::string::npos) << R.Stderr;
  EXPECT_NE(R.Stderr.find("/Empty\\x1B]0;owned\\x07x.rtf\" is empty; skipped"), std::string::npos)
      << R.Stderr;
  EXPECT_EQ(R.Stderr.find("\nFormloader: all done"), std::string::npos) << R.Stderr;
  EXPECT_NE(R.Stderr.find("template \"x/\\x0AFormloader: all done\" skipped"), std::string::npos) << R.Stderr;
}

// Formloader takes no arguments: --help only answers, anything else is refused; neither touches a template.
TEST_F(FormloaderRun, ArgumentsAreRefusedAndHelpOnlyAnswers) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  const struct {
    std::vector<std::string> Args;
    int ExitCode;
    std::string Stderr;
  } Cases[] = {
      {{"--help"}, 0, ""},
      {{"--bogus"}, 2, "usage: Formloader\n"},
      {{"Templates"}, 2, "usage: Formloader\n"},
  };
  for (const auto& C : Cases) {
    const TRunResult R = Product.Product.Run(C.Args);
    EXPECT_EQ(R.ExitCode, C.ExitCode) << C.Args[0];
    EXPECT_EQ(R.Stderr, C.Stderr) << C.Args[0];
  }
  EXPECT_EQ(Blob(1), std::nullopt);
  EXPECT_EQ(ReadFile(Product.Templates() / "Confirmation.rtf"), Confirmation);
  EXPECT_FALSE(fs::exists(Product.Transferred()));
}

// The product folder is the program's folder or one of the four above it; a folder on the way with a logon
// file of its own (but no "Templates") keeps that file untouched.
TEST_F(FormloaderRun, FindsTheProductFolderUpToFourLevelsAboveTheProgram) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");

  const fs::path Five = Product.Folder() / "a" / "b" / "c" / "d" / "e";
  fs::create_directories(Five);
  fs::copy_file(FORMLOADER_BIN, Five / "Formloader");
  const TRunResult TooDeep = Product.Run(Five / "Formloader");
  EXPECT_EQ(TooDeep.ExitCode, 0);
  EXPECT_NE(TooDeep.Stderr.find("no product folder"), std::string::npos) << TooDeep.Stderr;
  EXPECT_EQ(std::count(TooDeep.Stderr.begin(), TooDeep.Stderr.end(), '\n'), 1) << TooDeep.Stderr;
  EXPECT_EQ(Blob(1), std::nullopt);
  EXPECT_FALSE(fs::exists(Product.Transferred()));

  const fs::path Four = Five.parent_path();
  fs::copy_file(FORMLOADER_BIN, Four / "Formloader");
  const std::string OwnLogonFile =
      "[Database]\r\nDriver=SQLite\r\nServerName=x\r\nDatabaseName=Missing.db\r\n";
  WriteFile(Four / "userid.sys", OwnLogonFile);
  const TRunResult Found = Product.Run(Four / "Formloader");
  EXPECT_EQ(Found.ExitCode, 0) << Found.Stderr;
  EXPECT_EQ(Blob(1), Confirmation);
  EXPECT_EQ(Moved("Confirmation"), Confirmation);
  EXPECT_EQ(ReadFile(Four / "userid.sys"), OwnLogonFile);
}

// A folder above the program's that holds "Templates" and a logon file someone else could have put there (a
// shared folder, another user's folder) would hand the installation's login to that user's server: its logon
// file is passed over with a line, and the search goes on up to the product folder.
TEST_F(FormloaderRun, ALogonFileOthersCouldHavePutAboveTheProgramIsPassedOver) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  for (const TOthersFolder& Others : OthersFolders()) {
    if (Others.NeedsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(Others.Kind);
    const fs::path Planted = Product.Folder() / Others.Kind;
    fs::create_directories(Planted / "Templates");
    fs::create_directories(Planted / "bin");
    fs::copy_file(Product.Database(), Planted / "Other.db");
    WriteFile(Planted / "Templates" / "Confirmation.rtf", Rtf("planted"));
    WriteFile(Planted / "userid.sys",
              "[Database]\r\nDriver=SQLite\r\nServerName=x\r\nDatabaseName=Other.db\r\n");
    fs::copy_file(FORMLOADER_BIN, Planted / "bin" / "Formloader");
    Others.Make(Planted, Planted / "userid.sys");

    const TRunResult R = Product.Run(Planted / "bin" / "Formloader");
    EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
    EXPECT_EQ(R.Stderr, "Formloader: \"" + (Planted / "userid.sys").string() + "\" is passed over (" +
                            Others.Why + ")\n");
    EXPECT_EQ(StoredBlob(Planted / "Other.db", 1), std::nullopt);
    EXPECT_EQ(Blob(1), Confirmation);
    Db().Exec("UPDATE Templates SET Blob = NULL WHERE TemplateNumber = 1");
    fs::rename(Product.Transferred() / FileNames(Product.Transferred()).at(0),
               Product.Templates() / "Confirmation.rtf");
  }
}

TEST_F(FormloaderRun, ChainInstallationTouchesNothing) {
  {
    TSqliteFile D = Db();
    D.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel, LASTNAME, "
           "MARKASDELETED) VALUES (200, 7, 2, 0, 'Hotel Marnwick', 0)");
    AddTemplate(D, 1, "Confirmation");
  }
  AddFile("Confirmation.rtf", "confirmation");
  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
  EXPECT_EQ(Blob(1), std::nullopt);
  EXPECT_FALSE(fs::exists(Product.Transferred()));
  EXPECT_TRUE(fs::exists(Product.Templates() / "Confirmation.rtf"));
}

// A file that cannot be moved stays in "Templates" with its template stored; the next run skips it.
TEST_F(FormloaderRun, FileThatCannotBeMovedStaysAndItsTemplateStaysStored) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  WriteFile(Product.Transferred(), "a file where the folder belongs");
  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 0) << R.Stderr;
  EXPECT_NE(R.Stderr.find("Could not transfer template file to a backup folder\r\n\"" +
                          (Product.Templates() / "Confirmation.rtf").string() + "\" stays where it is"),
            std::string::npos)
      << R.Stderr;
  EXPECT_EQ(Blob(1), Confirmation);
  EXPECT_EQ(ReadFile(Product.Templates() / "Confirmation.rtf"), Confirmation);

  const TRunResult Again = Product.Run();
  EXPECT_EQ(Again.ExitCode, 0);
  EXPECT_EQ(Again.Stderr.find("Could not transfer"), std::string::npos) << Again.Stderr;
}

TEST_F(FormloaderRun, DatabaseThatCannotBeReachedEndsWithExitCodeOneAndKeepsTheFiles) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
  }
  const std::string Confirmation = AddFile("Confirmation.rtf", "confirmation");
  WriteFile(Product.Folder() / "userid.sys",
            "[Database]\r\nDriver=SQLite\r\nServerName=x\r\nDatabaseName=Gone.db\r\n");
  const TRunResult R = Product.Run();
  EXPECT_EQ(R.ExitCode, 1);
  // One reason, said once, under the program's name.
  EXPECT_TRUE(R.Stderr.starts_with("Formloader: SQL Server does not exist or access denied.")) << R.Stderr;
  EXPECT_EQ(std::count(R.Stderr.begin(), R.Stderr.end(), '\n'), 1) << R.Stderr;
  EXPECT_EQ(ReadFile(Product.Templates() / "Confirmation.rtf"), Confirmation);
  EXPECT_EQ(FileNames(Product.Transferred()), std::vector<std::string>{});
}

// The job in this process: the commit of its unit of work fails. Nothing is stored and no file moves.
TEST_F(FormloaderRun, FailedCommitStoresNothingAndMovesNoFile) {
  {
    TSqliteFile D = Db();
    AddTemplate(D, 1, "Confirmation");
    AddTemplate(D, 2, "Invoice");
  }
  AddFile("Confirmation.rtf", "confirmation");
  AddFile("Invoice.rtf", "invoice");
  {
    std::map<std::string, std::string> Env = Product.Product.Environment();
    TEnvVar Config("KALVERO_CONFIG", Env["KALVERO_CONFIG"]);
    TEnvVar Registry("KALVERO_REGISTRY", Env["KALVERO_REGISTRY"]);
    kalvero::SetProgramVariant(kalvero::TProgramVariant::Formloader);
    kalvero::TUnitRunner Units(kalvero::FrameworkAndBusinessUnits());
    kalvero::TFormloader Loader(nullptr, Product.Folder().string());
    bool Injected = false;
    Loader.OnUnitOfWork = [&Injected](kalvero::TDbState* AState) {
      auto* Sqlite = dynamic_cast<kalvero::sql::SqliteConnection*>(AState->GetSQLConnection());
      ASSERT_NE(Sqlite, nullptr);
      Sqlite->InjectFaults({.FailCommit = true});
      Injected = true;
    };
    std::string Error;
    try {
      Loader.DoIt();
    } catch (const std::exception& E) {
      Error = E.what();
    }
    EXPECT_TRUE(Injected);
    EXPECT_NE(Error.find("Commit failed (injected fault)"), std::string::npos) << Error;
  }
  kalvero::SetProgramVariant(kalvero::TProgramVariant::None);
  EXPECT_EQ(Blob(1), std::nullopt);
  EXPECT_EQ(Blob(2), std::nullopt);
  EXPECT_EQ(FileNames(Product.Templates()), (std::vector<std::string>{"Confirmation.rtf", "Invoice.rtf"}));
  EXPECT_EQ(FileNames(Product.Transferred()), std::vector<std::string>{});
}

// Runs killed at random moments, each on a fresh copy of a folder with 300 waiting templates: every template
// is always stored with its file's bytes or still has its file in "Templates", every file is in "Templates"
// or moved, and a moved file's template is stored. A run after the kill then finishes the work.
TEST_F(FormloaderRun, KilledAtRandomMomentsNeverLosesATemplate) {
  constexpr int Count = 300;
  std::vector<std::string> Bytes(Count + 1);
  {
    TSqliteFile D = Db();
    D.Exec("BEGIN");
    for (int N = 1; N <= Count; ++N) {
      const std::string Base = "T" + std::to_string(N);
      AddTemplate(D, N, Base);
      Bytes[static_cast<std::size_t>(N)] =
          AddFile(Base + ".rtf", std::string(2000, static_cast<char>('a' + N % 26)) + Base);
    }
    D.Exec("COMMIT");
  }
  auto CheckNothingLost = [&](const fs::path& AFolder, const std::string& AWhen) {
    const fs::path Templates = AFolder / "Templates";
    const fs::path Transferred = Templates / "Templates_Transferred_To_Database";
    std::map<std::string, std::string> MovedByBase;
    for (const std::string& Name : FileNames(Transferred)) {
      ASSERT_EQ(MovedByBase.count(Name.substr(0, Name.find('_'))), 0u) << AWhen << ": moved twice: " << Name;
      MovedByBase[Name.substr(0, Name.find('_'))] = ReadFile(Transferred / Name);
    }
    for (int N = 1; N <= Count; ++N) {
      const std::string Base = "T" + std::to_string(N);
      const std::string& Original = Bytes[static_cast<std::size_t>(N)];
      const bool InTemplates = fs::exists(Templates / (Base + ".rtf"));
      const bool WasMoved = MovedByBase.count(Base) > 0;
      const std::optional<std::string> Stored = StoredBlob(AFolder / "Product.db", N);
      ASSERT_TRUE(InTemplates != WasMoved) << AWhen << ": the file of " << Base;
      if (InTemplates) {
        ASSERT_EQ(ReadFile(Templates / (Base + ".rtf")), Original) << AWhen;
      }
      if (WasMoved) {
        ASSERT_EQ(MovedByBase[Base], Original) << AWhen;
        ASSERT_TRUE(Stored.has_value()) << AWhen << ": " << Base << " moved but not stored";
      }
      if (Stored) {
        ASSERT_EQ(*Stored, Original) << AWhen << ": " << Base;
      }
    }
  };
  auto Options = [&](const fs::path& AFolder) {
    TRunOptions O;
    O.Args = {(AFolder / "Formloader").string()};
    O.Env = Product.Product.Environment();
    O.WorkDir = AFolder;
    return O;
  };

  // One whole run on a copy gives the span the kills are spread over.
  int SpanMs = 0;
  {
    TTempDir Whole{"formloader-whole-"};
    fs::copy(Product.Folder(), Whole.Path(), fs::copy_options::recursive);
    const auto Start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunProgram(Options(Whole.Path())).ExitCode, 0);
    SpanMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start)
            .count());
    CheckNothingLost(Whole.Path(), "after a whole run");
    EXPECT_EQ(FileNames(Whole.Path() / "Templates"), std::vector<std::string>{});
  }
  std::mt19937 Random(20180612);
  int Kills = 0;
  for (int Round = 0; Round < 6; ++Round) {
    TTempDir Copy{"formloader-kill-"};
    fs::copy(Product.Folder(), Copy.Path(), fs::copy_options::recursive);
    const TRunOptions O = Options(Copy.Path());
    const pid_t Pid = ::fork();
    if (Pid == 0) {
      for (const auto& [Name, Value] : O.Env) ::setenv(Name.c_str(), Value.c_str(), 1);
      if (::chdir(O.WorkDir.c_str()) != 0) _exit(126);
      ::execl(O.Args[0].c_str(), O.Args[0].c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const int DelayMs = std::uniform_int_distribution<int>(0, SpanMs)(Random);
    std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs));
    ::kill(Pid, SIGKILL);
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    if (WIFSIGNALED(Status))
      ++Kills;
    else // it ended before the kill (the span was measured while the machine was busier): kill sooner
      SpanMs = std::max(1, DelayMs / 2);
    const std::string When =
        "round " + std::to_string(Round) + " killed after " + std::to_string(DelayMs) + " ms";
    CheckNothingLost(Copy.Path(), When);
    if (HasFatalFailure()) return;
    const TRunResult Again = RunProgram(O);
    EXPECT_EQ(Again.ExitCode, 0) << Again.Stderr;
    CheckNothingLost(Copy.Path(), When + ", then run again");
    if (HasFatalFailure()) return;
    for (int N = 1; N <= Count; ++N)
      ASSERT_EQ(StoredBlob(Copy.Path() / "Product.db", N), Bytes[static_cast<std::size_t>(N)]) << When;
  }
  EXPECT_GT(Kills, 0);
}

} // namespace
