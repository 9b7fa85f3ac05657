// Formsmith run as a user runs it (offscreen): the program copied into a product folder with "Formsmith.ini",
// report layouts and a SQLite product database; then the rows, the stored bytes and the exit code checked.
#include "tests/support/FormsmithFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using kalvero::testing::AddSignInRows;
using kalvero::testing::BinaryLayout;
using kalvero::testing::TextLayout;
using kalvero::testing::TProductFolder;
using kalvero::testing::TSqliteFile;
using kalvero::testing::TTempDir;
using kalvero::testing::WriteFile;

// Whether the bytes are valid UTF-8 (iconv refuses a byte sequence that is not).
bool ValidUtf8(std::string AText) {
  iconv_t cd = ::iconv_open("UTF-8", "UTF-8");
  std::string out(AText.size() + 1, '\0');
  char* in = AText.data();
  char* to = out.data();
  std::size_t inLeft = AText.size(), outLeft = out.size();
  const bool valid = ::iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
  ::iconv_close(cd);
  return valid;
}

class FormsmithRun : public ::testing::Test {
protected:
  void SetUp() override {
    TSqliteFile db(Product.Database());
    AddSignInRows(db);
    WriteFile(Folder / "dbexpsda40.dll", "");
  }
  TSqliteFile Db() { return TSqliteFile(Product.Database()); }
  std::string Value(const std::string& ASql) { return Db().Value(ASql).value_or("<null>"); }

  TTempDir Temp{"formsmith-e2e-"};
  TProductFolder Product{Temp.Path(), FORMSMITH_BIN, MAKE_PRODUCT_DB_BIN};
  const fs::path Folder = Product.Folder();
};

TEST_F(FormsmithRun, StoresNewTemplatesWithTheirSectionsValuesAndTheFilesBytes) {
  WriteFile(Folder / "Formsmith.ini",
            "[RegistrationCard]\r\nTemplateGroup=1\r\nUserCreated=5\r\nTemplateType=4\r\nHotelNumber=1\r\n"
            "[NameTag]\r\n[Invoice]\r\n[ZBroken]\r\n");
  WriteFile(Folder / "RegistrationCard.RTM", BinaryLayout("ppReport"));
  WriteFile(Folder / "nametag.rtm", TextLayout("ppReport"));
  WriteFile(Folder / "Invoice.RTM", BinaryLayout("other"));        // the name exists already
  WriteFile(Folder / "Unlisted.RTM", BinaryLayout("ppReport"));    // no section
  WriteFile(Folder / "ZBroken.RTM", "{\\rtf1 this is no layout}"); // last in name order: ends the loop
  Db().Exec("INSERT INTO Templates (Name, TemplateGroup, Blob) VALUES ('invoice', 3, x'01')");

  // The file that is no layout ends the run in an error; what was stored before it is committed.
  const auto run = Product.Run();
  EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
  EXPECT_NE(Value("SELECT Note FROM ErrorLog").find("ZBroken.RTM\" is no report template"), std::string::npos)
      << Value("SELECT Note FROM ErrorLog");

  EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "3");
  EXPECT_EQ(
      Value(
          "SELECT TemplateGroup || ',' || UserCreated || ',' || TemplateType || ',' || HotelNumber || ',' || "
          "CountryNumber FROM Templates WHERE Name = 'RegistrationCard'"),
      "1,5,4,1,45");
  EXPECT_EQ(
      Value(
          "SELECT TemplateGroup || ',' || UserCreated || ',' || TemplateType || ',' || HotelNumber || ',' || "
          "CountryNumber FROM Templates WHERE Name = 'nametag'"),
      "3,2,0,-1,45")
      << "a section without keys stores the defaults";
  EXPECT_EQ(Value("SELECT hex(Blob) FROM Templates WHERE Name = 'RegistrationCard'"),
            Value("SELECT hex(CAST(X'" +
                  [] {
                    std::string hex;
                    for (unsigned char c : BinaryLayout("ppReport")) {
                      static const char* digits = "0123456789ABCDEF";
                      hex += digits[c >> 4];
                      hex += digits[c & 15];
                    }
                    return hex;
                  }() +
                  "' AS BLOB))"))
      << "the file's bytes, unchanged";
  EXPECT_EQ(Value("SELECT CAST(Blob AS TEXT) FROM Templates WHERE Name = 'nametag'"), TextLayout("ppReport"));
  EXPECT_EQ(Value("SELECT hex(Blob) FROM Templates WHERE Name = 'invoice'"), "01")
      << "an existing row is left alone";
  EXPECT_EQ(Value("SELECT Active FROM Templates WHERE Name = 'nametag'"), "<null>");

  // A second run finds every name stored and changes nothing (the broken file still ends it).
  const auto again = Product.Run();
  EXPECT_EQ(again.ExitCode, 1) << again.Stderr;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "3");
}

TEST_F(FormsmithRun, RunsAtTheSameTimeStoreEachLayoutOnce) {
  std::string ini;
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "Layout" + std::to_string(i);
    ini += "[" + name + "]\r\n";
    WriteFile(Folder / (name + ".RTM"), i % 2 ? BinaryLayout("ppReport") : TextLayout("ppReport"));
  }
  // The first layout is large, so that loading it keeps each run a while between its name check and its
  // insert: a binary property of 4 MB.
  std::string large = "TPF0\x09TppReport\x08ppReport\x04"
                      "Data\x0a";
  const std::uint32_t size = 4u << 20;
  for (int shift = 0; shift < 32; shift += 8) large += static_cast<char>((size >> shift) & 0xFF);
  large.append(size, 'x');
  large += std::string("\0\0", 2);
  WriteFile(Folder / "Layout1.RTM", large);
  WriteFile(Folder / "Formsmith.ini", ini);
  // A few rounds: the runs of one round start together and race for the same names. A run that waits past
  // the lock time-out (a slow machine) ends with the lock error, as designed; one run always gets through.
  const std::string lockTimeOut = "Lock request time out period exceeded.";
  int timedOut = 0;
  for (int round = 0; round < 3; ++round) {
    Db().Exec("DELETE FROM Templates");
    std::vector<kalvero::testing::TRunResult> runs(4);
    std::vector<std::thread> threads;
    for (auto& run : runs) threads.emplace_back([&] { run = Product.Run(); });
    for (auto& thread : threads) thread.join();
    for (const auto& run : runs) {
      if (run.ExitCode == 1 && run.Stderr.find(lockTimeOut) != std::string::npos)
        ++timedOut;
      else
        EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    }
    EXPECT_EQ(Value("SELECT COUNT(*) || '/' || COUNT(DISTINCT Name) FROM Templates"), "6/6")
        << "round " << round;
    EXPECT_EQ(Value("PRAGMA integrity_check"), "ok");
  }
  // The only reports are those of the runs that timed out (a report may itself time out and go to stderr).
  EXPECT_EQ(Value("SELECT COUNT(*) FROM ErrorLog WHERE instr(Note, '" + lockTimeOut + "') = 0"), "0");
  EXPECT_LE(std::stoi(Value("SELECT COUNT(*) FROM ErrorLog")), timedOut);
}

TEST_F(FormsmithRun, BytesOfAGarbageLayoutReachTheCrashReportAsEscapes) {
  WriteFile(Folder / "Formsmith.ini", "[Garbage]\r\n");
  WriteFile(Folder / "Garbage.RTM", std::string("TPF0\x05\xe4\x0fQ\x9e\xc9\x01r\x00\x00\x00", 15));
  const auto run = Product.Run();
  EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
  const std::string note = Value("SELECT Note FROM ErrorLog");
  EXPECT_TRUE(ValidUtf8(note)) << note;
  EXPECT_NE(note.find("the root object is a \\xE4\\x0FQ\\x9E\\xC9, not a report"), std::string::npos) << note;
  EXPECT_NE(run.Stderr.find("the root object is a \\xE4\\x0FQ\\x9E\\xC9, not a report"), std::string::npos)
      << run.Stderr;
}

TEST_F(FormsmithRun, WithoutSettingsFileOrLayoutsNothingHappens) {
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  auto run = Product.Run();
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  WriteFile(Folder / "formsmith.INI", "[Card]\n");
  fs::remove(Folder / "Card.RTM");
  fs::create_directory(Folder / "Folder.RTM"); // a folder is no layout file
  run = Product.Run();
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  // A folder of the settings file's name is no settings file.
  fs::remove(Folder / "formsmith.INI");
  fs::create_directory(Folder / "Formsmith.ini");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  run = Product.Run();
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "0");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM ErrorLog"), "0");
}

TEST_F(FormsmithRun, AFailedSignInEndsTheRunWithExitCode1AndACrashReport) {
  Db().Exec("DELETE FROM Personel");
  WriteFile(Folder / "Formsmith.ini", "[Card]\n");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  const auto run = Product.Run();
  EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "0");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM ErrorLog"), "1") << run.Stderr;
  EXPECT_NE(Value("SELECT Note FROM ErrorLog").find("not logged in"), std::string::npos)
      << Value("SELECT Note FROM ErrorLog");
  // Without a dialog, the reason and where the report is are said on stderr too.
  EXPECT_NE(run.Stderr.find("Formsmith: Trying to read hotel number while not logged in. (the full report "
                            "goes to the ErrorLog table)\n"),
            std::string::npos)
      << run.Stderr;
}

// A product database made with the rows the system sign-in reads serves a run without any further row.
TEST(FormsmithOnANewDatabase, TheSignInRowsOfMakeProductDbAreAllItNeeds) {
  TTempDir temp{"formsmith-new-"};
  kalvero::testing::TRunOptions make;
  make.Args = {MAKE_PRODUCT_DB_BIN, "--sign-in-rows", (temp.Path() / "Product.db").string()};
  ASSERT_EQ(kalvero::testing::RunProgram(make).ExitCode, 0);
  TProductFolder product{temp.Path(), FORMSMITH_BIN, TProductFolder::KeepDatabase};
  WriteFile(temp.Path() / "dbexpsda40.dll", "");
  WriteFile(temp.Path() / "Formsmith.ini", "[Card]\r\n");
  WriteFile(temp.Path() / "Card.RTM", BinaryLayout("ppReport"));
  const auto run = product.Run();
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  TSqliteFile db(product.Database());
  EXPECT_EQ(db.Value("SELECT Name || ',' || CountryNumber FROM Templates"), "Card,45");
  EXPECT_EQ(db.Value("SELECT SystemDate = strftime('%Y%m%d', 'now', 'localtime') FROM System"), "1")
      << "the business date: the day the database was made";
}

TEST_F(FormsmithRun, TheDriversFolderBecomesCurrentAndAGivenFolderSuppliesTheLogonFile) {
  // Started three folders below the marker's folder: found, no message.
  fs::create_directories(Folder / "a/b/c");
  WriteFile(Folder / "Formsmith.ini", "[Card]\n");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  auto env = Product.Environment();
  kalvero::testing::TRunOptions options;
  options.Args = {Product.Program().string()};
  options.Env = env;
  options.WorkDir = Folder / "a/b/c";
  auto run = kalvero::testing::RunProgram(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr.find("Error updateing Templates"), std::string::npos) << run.Stderr;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "1");

  // Without the marker the message says so and the run still goes on. A given folder's logon file (names a
  // second database) is copied beside the program first; the folder is given with its separator.
  fs::remove(Folder / "dbexpsda40.dll");
  const fs::path other = Temp.Path() / "other";
  fs::create_directory(other);
  fs::copy_file(Product.Database(), other / "Second.db");
  TSqliteFile(other / "Second.db").Exec("DELETE FROM Templates");
  TProductFolder::WriteLogonFile(other, "Second.db"); // relative: beside that logon file
  options.Args = {Product.Program().string(), other.string() + "/"};
  options.WorkDir = Folder;
  run = kalvero::testing::RunProgram(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_NE(
      run.Stderr.find("Error updateing Templates\nFormsmith: the driver's marker file \"dbexpsda40.dll\" "
                      "is in none of \"" +
                      Folder.string() + "\" and the folders above it up to \""),
      std::string::npos)
      << run.Stderr;
  EXPECT_EQ(TSqliteFile(other / "Second.db").Value("SELECT COUNT(*) FROM Templates"), "1");

  // The folder without its separator names "otherUserId.Sys", which does not exist: the logon file beside the
  // program stays as it is.
  TProductFolder::WriteLogonFile(Folder, "Product.db");
  WriteFile(other / "UserId.Sys",
            "[Database]\r\nDriver=SQLite\r\nServerName=x\r\nDatabaseName=/nowhere.db\r\n");
  options.Args = {Product.Program().string(), other.string()};
  run = kalvero::testing::RunProgram(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_NE(kalvero::testing::ReadText(Folder / "UserId.Sys").find("DatabaseName=Product.db"),
            std::string::npos);
}

// A logon file is taken from a folder only where no one but its owner (the user running the program, or root)
// could have put it: else another user chooses the server that receives the installation's login.
TEST_F(FormsmithRun, ALogonFileOnlyItsOwnerCouldHavePutThereIsTheOneCopied) {
  WriteFile(Folder / "Formsmith.ini", "[Card]\n");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  // Started below a folder that holds the marker and a logon file naming a database of its own (relative:
  // the one beside that logon file).
  const fs::path shared = Folder / "shared";
  fs::create_directories(shared / "start");
  WriteFile(shared / "dbexpsda40.dll", "");
  fs::copy_file(Product.Database(), shared / "Other.db");
  TProductFolder::WriteLogonFile(shared, "Other.db");
  const std::string own = kalvero::testing::ReadText(Folder / "UserId.Sys");
  const fs::perms mine = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
  struct TCase {
    const char* What;
    fs::perms Folder, File;
    bool OtherOwner;
    bool Copied;
  };
  const TCase cases[] = {
      {"a shared folder", fs::perms::all | fs::perms::sticky_bit, mine, false, false},
      {"a file its group can write", mine, mine | fs::perms::group_write, false, false},
      {"a file of another user", mine, mine, true, false},
      {"the user's own folder and file", mine, mine, false, true},
  };
  for (const TCase& c : cases) {
    if (c.OtherOwner && ::geteuid() != 0) continue; // only root can give a file away
    SCOPED_TRACE(c.What);
    WriteFile(Folder / "UserId.Sys", own);
    Db().Exec("DELETE FROM Templates");
    TSqliteFile(shared / "Other.db").Exec("DELETE FROM Templates");
    fs::permissions(shared, c.Folder);
    fs::permissions(shared / "UserId.Sys", c.File);
    ASSERT_EQ(::chown((shared / "UserId.Sys").c_str(), c.OtherOwner ? 65534 : ::geteuid(), -1), 0);
    kalvero::testing::TRunOptions options;
    options.Args = {Product.Program().string()};
    options.Env = Product.Environment();
    options.WorkDir = shared / "start";
    const auto run = kalvero::testing::RunProgram(options);
    EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
    const std::string refused = "Formsmith: \"" + (shared / "UserId.Sys").string() + "\" is not copied (";
    if (c.Copied) {
      EXPECT_EQ(run.Stderr.find(refused), std::string::npos) << run.Stderr;
      EXPECT_NE(kalvero::testing::ReadText(Folder / "UserId.Sys")
                    .find("DatabaseName=" + (shared / "Other.db").string()),
                std::string::npos)
          << kalvero::testing::ReadText(Folder / "UserId.Sys");
      EXPECT_EQ(TSqliteFile(shared / "Other.db").Value("SELECT COUNT(*) FROM Templates"), "1");
      EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "0");
    } else {
      EXPECT_NE(run.Stderr.find(refused), std::string::npos) << run.Stderr;
      EXPECT_NE(run.Stderr.find("); using \"" + (Folder / "UserId.Sys").string() + "\" instead\n"),
                std::string::npos)
          << run.Stderr;
      EXPECT_EQ(kalvero::testing::ReadText(Folder / "UserId.Sys"), own);
      EXPECT_EQ(TSqliteFile(shared / "Other.db").Value("SELECT COUNT(*) FROM Templates"), "0");
      EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "1");
    }
  }
}

// Where no folder holds the driver's marker the current folder is any folder the run was started in: its
// logon file is not copied, however much it is the user's own.
TEST_F(FormsmithRun, WithoutTheMarkersFolderTheCurrentFoldersLogonFileIsNotCopied) {
  TTempDir elsewhere{"formsmith-elsewhere-"};
  fs::copy_file(Product.Database(), elsewhere.Path() / "Other.db");
  TProductFolder::WriteLogonFile(elsewhere.Path(), (elsewhere.Path() / "Other.db").string());
  const std::string own = kalvero::testing::ReadText(Folder / "UserId.Sys");
  kalvero::testing::TRunOptions options;
  options.Args = {Product.Program().string()};
  options.Env = Product.Environment();
  options.WorkDir = elsewhere.Path();
  const auto run = kalvero::testing::RunProgram(options);
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_NE(run.Stderr.find("Formsmith: \"" + (elsewhere.Path() / "UserId.Sys").string() +
                            "\" is not copied (no folder with the driver's marker file was found); using \"" +
                            (Folder / "UserId.Sys").string() + "\" instead\n"),
            std::string::npos)
      << run.Stderr;
  EXPECT_EQ(kalvero::testing::ReadText(Folder / "UserId.Sys"), own);
}

// Without a database there is nowhere to store a crash report: one line says why.
TEST_F(FormsmithRun, WithoutADatabaseOneLineSaysWhy) {
  WriteFile(Folder / "Formsmith.ini", "[Card]\n");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  TProductFolder::WriteLogonFile(Folder, "Missing.db");
  auto run = Product.Run();
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Stderr,
            "Formsmith: SQL Server does not exist or access denied. [SQLite: no such database file: " +
                (Folder / "Missing.db").string() + "]\n");
  fs::remove(Folder / "UserId.Sys");
  run = Product.Run();
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Stderr,
            "Formsmith: TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, "
            "parent folder or 'KALVERO_HOME' Env var!\n");
}

// The only argument is a folder: an option it does not know is refused before anything is done.
TEST_F(FormsmithRun, AnUnknownOptionIsRefusedAndHelpSaysHowToCallIt) {
  WriteFile(Folder / "Formsmith.ini", "[Card]\n");
  WriteFile(Folder / "Card.RTM", BinaryLayout("ppReport"));
  const fs::path other = Temp.Path() / "other";
  fs::create_directory(other);
  TProductFolder::WriteLogonFile(other, "/nowhere.db");
  const std::string own = kalvero::testing::ReadText(Folder / "UserId.Sys");
  struct TCase {
    std::vector<std::string> Args;
    int ExitCode;
    std::string Stdout, Stderr;
  };
  const std::string usage = "usage: Formsmith [FOLDER/]\n";
  const TCase cases[] = {
      {{"-x"}, 2, "", usage},
      {{"--verbose"}, 2, "", usage},
      {{other.string() + "/", "-q"}, 2, "", usage},
      {{"--help"}, 0, usage, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Args.back());
    // Once as it is (stderr is read), once with stdout in the place of stderr.
    std::vector<std::string> swapped = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 3>&2 2>/dev/null 1>&3",
                                        Product.Program().string()};
    swapped.insert(swapped.end(), c.Args.begin(), c.Args.end());
    kalvero::testing::TRunOptions options;
    options.Args = swapped;
    options.Env = Product.Environment();
    options.WorkDir = Folder;
    const auto run = Product.Run(c.Args);
    const auto out = kalvero::testing::RunProgram(options);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_EQ(out.ExitCode, c.ExitCode);
    EXPECT_EQ(run.Stderr, c.Stderr);
    EXPECT_EQ(out.Stderr, c.Stdout);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Templates"), "0");
    EXPECT_EQ(kalvero::testing::ReadText(Folder / "UserId.Sys"), own);
  }
}

} // namespace
