#include "core/FileCL.h"

#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvero {
namespace {

using kalvero::testing::TEnvVar;

class FileCLTest : public kalvero::testing::TTempDirTest {
protected:
  TEnvVar Registry{"KALVERO_REGISTRY", Dir + "/registry"};
  TEnvVar DataHome{"XDG_DATA_HOME", Dir + "/data"};
  std::string P(const std::string& AName) const { return Dir + "/" + AName; }
  void Put(const std::string& AName, const std::string& ABytes = "x") const {
    os::ForceDirectories(ExtractFilePath(P(AName)));
    WriteFileAtomic(P(AName), ABytes);
  }
  std::string Read(const std::string& AName) const { return ReadFileBytes(P(AName)); }
  std::vector<std::string> Lines(const TStrings& AList) const {
    std::vector<std::string> r;
    for (int i = 0; i < AList.Count(); ++i) r.push_back(AList[i].substr(Dir.size() + 1));
    return r;
  }
};

TEST_F(FileCLTest, FolderIsNeverAFile) {
  Put("f.txt");
  os::ForceDirectories(P("folder"));
  EXPECT_TRUE(TFileCL::FileExists(P("f.txt")));
  EXPECT_FALSE(TFileCL::FileExists(P("folder")));
  EXPECT_FALSE(TFileCL::FileExists(""));
  EXPECT_FALSE(TFileCL::FileExists(P("none")));
  // ScanFolder relies on it to skip folders, also those that match the mask.
  os::ForceDirectories(P("dir.rtm"));
  Put("a.RTM");
  TStringList hits;
  EXPECT_TRUE(TFileCL::ScanFolder(Dir, "*.rtm", hits, false));
  EXPECT_EQ(Lines(hits), std::vector<std::string>{"a.RTM"});
  TStringList none;
  EXPECT_FALSE(TFileCL::ScanFolder(Dir, "*.doc", none, true));
}

TEST_F(FileCLTest, MasksIgnoreCase) {
  struct {
    const char* Name;
    const char* Mask;
    bool Match;
  } cases[] = {{"Report.RTM", "*.rtm", true},
               {"report.rtm", "*.RTM", true},
               {"noext", "*.*", true},
               {"ÆBLE.txt", "æble.*", true},
               {"a.rtmx", "*.rtm", false},
               {"ab", "a?", true},
               {"a", "a?", false},
               {"[x].txt", "[x].txt", true},
               {"x.txt", "[x].txt", false}};
  for (const auto& c : cases)
    EXPECT_EQ(TFileCL::MatchesMask(c.Name, c.Mask), c.Match) << c.Name << " " << c.Mask;
}

TEST_F(FileCLTest, CopyFilesNeverLosesATarget) {
  Put("src/a.rtm", "new-a");
  Put("src/B.RTM", "new-b");
  Put("src/c.txt", "c");
  Put("dst/a.rtm", "old-a");
  os::ForceDirectories(P("dst"));
  EXPECT_TRUE(TFileCL::CopyFiles(P("src/*.none"), P("dst/"), false)); // nothing matched is no failure
  EXPECT_FALSE(TFileCL::CopyFiles(P("src/*.rtm"), P("dst/"), false)); // a.rtm exists
  EXPECT_EQ(Read("dst/a.rtm"), "old-a");
  EXPECT_EQ(Read("dst/B.RTM"), "new-b"); // the loop went on
  EXPECT_TRUE(TFileCL::CopyFiles(P("src/*.rtm"), P("dst/"), true));
  EXPECT_EQ(Read("dst/a.rtm"), "new-a");
  EXPECT_TRUE(TFileCL::CopyFiles(P("src/c.txt"), P("dst/renamed.txt"), false)); // one target file
  EXPECT_EQ(Read("dst/renamed.txt"), "c");
  // Onto itself: refused, the file intact.
  EXPECT_FALSE(TFileCL::FileCopy(P("src/c.txt"), P("src/c.txt"), true));
  EXPECT_FALSE(TFileCL::CopyFiles(P("src/c.txt"), P("src/"), true));
  EXPECT_EQ(Read("src/c.txt"), "c");
}

TEST_F(FileCLTest, MovesNeverReplace) {
  Put("src/a.txt", "a");
  Put("src/b.txt", "b");
  Put("dst/a.txt", "old");
  EXPECT_FALSE(TFileCL::MoveFiles(P("src/*.txt"), P("dst/")));
  EXPECT_EQ(Read("dst/a.txt"), "old");
  EXPECT_EQ(Read("src/a.txt"), "a"); // still there
  EXPECT_EQ(Read("dst/b.txt"), "b");
  EXPECT_FALSE(TFileCL::FileExists(P("src/b.txt")));

  EXPECT_FALSE(TFileCL::RenameFiles(P("src/a.txt"), P("dst/a.txt")));
  EXPECT_EQ(Read("dst/a.txt"), "old");
  EXPECT_TRUE(TFileCL::RenameFiles(P("src/a.txt"), "c.txt")); // stays in its folder
  EXPECT_EQ(Read("src/c.txt"), "a");

  Put("tree/sub/f", "f");
  os::ForceDirectories(P("taken"));
  EXPECT_FALSE(TFileCL::MoveFolder(P("tree"), P("taken")));
  EXPECT_TRUE(TFileCL::MoveFolder(P("tree/"), P("moved/")));
  EXPECT_EQ(Read("moved/sub/f"), "f");
  EXPECT_FALSE(os::DirectoryExists(P("tree")));
}

TEST_F(FileCLTest, SearchesInNameOrder) {
  Put("r/b.txt");
  Put("r/A.txt");
  Put("r/sub/c.txt");
  Put("r/sub/deeper/d.txt");
  Put("r/x.doc");
  TStringList found;
  EXPECT_TRUE(TFileCL::FileSearch(P("r"), "*.TXT", true, found, false));
  EXPECT_EQ(Lines(found),
            (std::vector<std::string>{"r/A.txt", "r/b.txt", "r/sub/c.txt", "r/sub/deeper/d.txt"}));
  TStringList one;
  EXPECT_TRUE(TFileCL::FileSearch(P("r"), "d.txt", true, one, true));
  EXPECT_EQ(Lines(one), std::vector<std::string>{"r/sub/deeper/d.txt"});
  TStringList top;
  EXPECT_FALSE(TFileCL::FileSearch(P("r"), "c.txt", false, top, false));

  std::vector<std::string> visited;
  TFileCL::ProcessFilesRecursively(
      P("r"), [&](const std::string& F) { visited.push_back(F.substr(Dir.size() + 1)); });
  EXPECT_EQ(visited,
            (std::vector<std::string>{"r/A.txt", "r/b.txt", "r/x.doc", "r/sub/c.txt", "r/sub/deeper/d.txt"}));

  // A link back up is listed but never descended into.
  std::filesystem::create_directory_symlink(P("r"), P("r/sub/loop"));
  TStringList scanned;
  EXPECT_TRUE(TFileCL::ScanFolder(P("r"), "*.txt", scanned, true));
  EXPECT_EQ(scanned.Count(), 4);
}

TEST_F(FileCLTest, SizesAndTimes) {
  Put("t/file.bin", std::string(1234, 'x'));
  // 2026-02-10 13:45:30 local time.
  const std::int64_t when = LocalDateTimeToUnix(EncodeDateTime(2026, 2, 10, 13, 45, 30, 0));
  timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, P("t/file.bin").c_str(), times, 0), 0);
  EXPECT_EQ(TFileCL::FileSize(P("t/FILE.*")), 1234);
  EXPECT_EQ(TFileCL::FileSize(P("t/none.*")), -1);
  EXPECT_EQ(TFileCL::FileSizeEx(P("t/file.bin")), 1234);
  EXPECT_EQ(TFileCL::FileSizeEx(P("t/none")), -1);
  EXPECT_DOUBLE_EQ(TFileCL::FileStamp(P("t/*.bin")), EncodeDateTime(2026, 2, 10, 13, 45, 30, 0));
  EXPECT_EQ(TFileCL::FileStamp(P("t/*.none")), 0);
  const int age = TFileCL::FileAge(P("t/file.bin"));
  EXPECT_EQ(age, (46 << 25) | (2 << 21) | (10 << 16) | (13 << 11) | (45 << 5) | 15);
  EXPECT_EQ(TFileCL::FileAge(P("t")), -1);
  TDateTime created = 0, accessed = 0, modified = 0;
  ASSERT_TRUE(TFileCL::GetFileTimes(P("t/file.bin"), created, accessed, modified));
  EXPECT_DOUBLE_EQ(modified, UnixToDateTime(when));
  EXPECT_FALSE(TFileCL::GetFileTimes(P("t/none"), created, accessed, modified));
  TDateTime converted = 0;
  EXPECT_TRUE(TFileCL::FileTimeToDateTime(116444736000000000ull, converted)); // 1970-01-01 UTC
  EXPECT_DOUBLE_EQ(converted, 25569);
  EXPECT_FALSE(TFileCL::FileTimeToDateTime(0x8000000000000000ull, converted));
}

TEST_F(FileCLTest, DeleteAndTrash) {
  Put("gone/inner/f");
  EXPECT_TRUE(TFileCL::DeleteFolder(P("gone"), false));
  EXPECT_FALSE(os::DirectoryExists(P("gone")));
  EXPECT_FALSE(TFileCL::DeleteFolder(P("gone"), false));
  Put("keep me.txt", "content");
  EXPECT_TRUE(TFileCL::DeleteFileToRecycleBin(P("keep me.txt")));
  EXPECT_FALSE(TFileCL::FileExists(P("keep me.txt")));
  EXPECT_EQ(Read("data/Trash/files/keep me.txt"), "content");
  const std::string info = Read("data/Trash/info/keep me.txt.trashinfo");
  EXPECT_NE(info.find("Path=" + Dir + "/keep%20me.txt\n"), std::string::npos);
  Put("keep me.txt", "second");
  EXPECT_TRUE(TFileCL::DeleteFileToRecycleBin(P("keep me.txt"))); // a second one of the same name
  EXPECT_EQ(Read("data/Trash/files/keep me.txt.2"), "second");
  EXPECT_FALSE(TFileCL::DeleteFileToRecycleBin(P("none")));
}

TEST_F(FileCLTest, PathTexts) {
  struct {
    const char* In;
    const char* Out;
  } cases[] = {
      {"C:\\a\\.\\b\\..\\c\\file.txt", "C:\\a\\c\\"},
      {"C:\\a/b\\file.txt", "C:\\a\\b\\"},
      {"C:\\a\\.\\.\\b\\f", "C:\\a\\b\\"},
      {"C:\\a\\b\\c\\..\\..\\f", "C:\\a\\"},
      {"a\\..\\b\\f", "a\\..\\b\\"}, // nothing before to go up to: left as it stands
      {"C:file.txt", "C:"},
      {"file.txt", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TFileCL::ExtractFilePathStripDots(c.In), c.Out) << c.In;

  EXPECT_EQ(TFileCL::BuildFullPath("", "", false), "");
  EXPECT_EQ(TFileCL::BuildFullPath("", P("made/here"), false), P("made/here/"));
  EXPECT_TRUE(os::DirectoryExists(P("made/here")));
  EXPECT_EQ(TFileCL::BuildFullPath(P("fallback"), "", false), P("fallback/"));
  // Drive and network paths of the platform name nothing here: the default is used instead.
  EXPECT_EQ(TFileCL::BuildFullPath(P("fallback"), "D:\\Data", false), P("fallback/"));
  EXPECT_EQ(TFileCL::BuildFullPath(P("fallback"), "\\\\server\\share", false), P("fallback/"));
  EXPECT_EQ(TFileCL::BuildFullPath("", "D:\\Data", false), "");
  Put("blocker");
  EXPECT_EQ(TFileCL::BuildFullPath(P("fallback"), P("blocker/sub"), false), P("fallback/"));
  EXPECT_EQ(TFileCL::BuildFullPath(P("blocker/x"), P("blocker/sub"), false), "");
  EXPECT_EQ(TFileCL::BuildFullPath("", P("made"), std::string_view("ext")), P("made/ext/"));
  EXPECT_EQ(TFileCL::BuildFullPath("", P("made"), std::string_view("")), P("made/"));

  EXPECT_EQ(TFileCL::GetFirstFixedDrive(), "/");
  EXPECT_EQ(TFileCL::SHSpecialFolder(38), "/opt");
  EXPECT_EQ(TFileCL::SHSpecialFolder(28), Dir + "/data");
  EXPECT_EQ(TFileCL::SHSpecialFolder(17), "");
  EXPECT_FALSE(TFileCL::AppPath().empty());
  EXPECT_NE(TFileCL::AppPath().back(), '/');
  EXPECT_EQ(TFileCL::ModuleFilePath(nullptr), TFileCL::AppPath() + "/");
}

TEST_F(FileCLTest, TemporaryNames) {
  const std::string oldCwd = std::filesystem::current_path().string();
  FileCL::Initialization(); // forget what earlier tests cached
  std::filesystem::current_path(Dir);
  const std::string first = TFileCL::TempPathExeFiles();
  os::ForceDirectories(P("elsewhere"));
  std::filesystem::current_path(P("elsewhere"));
  const std::string second = TFileCL::TempPathExeFiles();
  std::filesystem::current_path(oldCwd);
  EXPECT_EQ(first, Dir + "/VRtemp/");
  EXPECT_EQ(second, first);
  EXPECT_TRUE(os::DirectoryExists(first));
  FileCL::Initialization();

  os::ForceDirectories(P("tmp"));
  const std::string name = TFileCL::GetTmpFileName(".rtf", P("tmp"));
  EXPECT_TRUE(name.starts_with(P("tmp/uis")));
  EXPECT_TRUE(name.ends_with(".rtf"));
  EXPECT_TRUE(TFileCL::FileExists(name)); // reserved
  EXPECT_NE(TFileCL::GetTmpFileName(".rtf", P("tmp")), name);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(P("tmp"))) ++entries;
  EXPECT_EQ(entries, 2); // nothing else left behind
  EXPECT_THROW(TFileCL::GetTmpFileName(".rtf", P("no/such")), EOSError);
  {
    TEnvVar tmp("TMPDIR", P("tmp"));
    EXPECT_EQ(TFileCL::TempPathNoCashe(), P("tmp/"));
  }

  std::vector<std::uint8_t> bytes{0, 1, 2, 255};
  TFileCL::SaveBytesToFile(bytes, P("bytes"));
  EXPECT_EQ(Read("bytes"), std::string("\0\1\2\xFF", 4));
  TFileCL::SaveBytesToFile({}, P("bytes"));
  EXPECT_EQ(Read("bytes"), "");
}

// Counts pump calls; can ask the application to quit.
class TPumpHooks : public IUiHooks {
public:
  bool ProcessMessages() override {
    ++Pumps;
    return !Quit;
  }
  int Pumps = 0;
  bool Quit = false;
};

TEST_F(FileCLTest, MailDocumentsGoToTheOpenerAsTheirPathAndANamedProgramGetsItsArgumentAsWritten) {
  // Programs that write each argument they get, in brackets, to "<their own name>.out".
  const std::string Record = "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > "
                             "\"$0.tmp\"\n/bin/mv \"$0.tmp\" \"$0.out\"\n";
  Put("bin/xdg-open", Record);
  Put("mailer", Record);
  chmod(P("bin/xdg-open").c_str(), 0755);
  chmod(P("mailer").c_str(), 0755);
  Put("letter.eml");
  Put("note.MSG");
  const struct {
    std::string File, Parameters, Program, Args;
  } Cases[] = {
      {P("letter.eml"), "", "bin/xdg-open", "[" + P("letter.eml") + "]"},
      {P("note.MSG"), "", "bin/xdg-open", "[" + P("note.MSG") + "]"},
      {P("mailer"), "letter.eml", "mailer", "[letter.eml]"},
      {P("mailer"), "note.MSG", "mailer", "[note.MSG]"},
      {P("mailer"), "\"C:\\Mail\\note.MSG\"", "mailer", "[\"C:\\Mail\\note.MSG\"]"},
  };
  TEnvVar path("PATH", P("bin"));
  for (const auto& C : Cases) {
    std::filesystem::remove(P(C.Program + ".out"));
    EXPECT_TRUE(TFileCL::ExecuteAndWait(C.File, C.Parameters, SW_SHOWNORMAL, true)) << C.File;
    EXPECT_EQ(Read(C.Program + ".out"), C.Args) << C.File << " " << C.Parameters;
  }
}

TEST_F(FileCLTest, ProgramStarts) {
  EXPECT_TRUE(TFileCL::ExecuteAndWait("/bin/true", "x", SW_SHOWNORMAL, true));
  EXPECT_FALSE(TFileCL::ExecuteAndWait("/bin/false", "x", SW_SHOWNORMAL, true));
  EXPECT_TRUE(TFileCL::ExecuteAndWait("/bin/false", "x", SW_SHOWNORMAL, false)); // not waited for
  EXPECT_FALSE(TFileCL::ExecuteAndWait(P("none"), "x", SW_SHOWNORMAL, false));
  {
    // Without a desktop opener the start fails; the four mail and document kinds still count as done.
    TEnvVar path("PATH", P("empty"));
    EXPECT_TRUE(TFileCL::ExecuteAndWait(P("letter.RTF"), "", SW_SHOWNORMAL, true));
    EXPECT_FALSE(TFileCL::ExecuteAndWait(P("letter.txt"), "", SW_SHOWNORMAL, true));
  }

  std::string out;
  EXPECT_TRUE(TFileCL::ExecuteWithDOSOutput({"/bin/echo", "hi"}, out));
  EXPECT_EQ(out, "hi\n");
  EXPECT_FALSE(TFileCL::ExecuteWithDOSOutput({"/no/such/prog", "arg"}, out));
  EXPECT_EQ(out, "TFileCL.ExecuteWithDOSOutput: Could not execute command line (/no/such/prog arg)!");

  std::uint32_t code = 99;
  EXPECT_TRUE(TFileCL::ExecuteDosCommandAndWait("exit 3", true, code, 0));
  EXPECT_EQ(code, 3u);
  EXPECT_FALSE(TFileCL::WinExecAndWait32({"/no/such/prog"}, SW_HIDE, code, 0));
  EXPECT_EQ(code, static_cast<std::uint32_t>(ENOENT));
  // Timeout honoured. The children here are short: one that outlives the test holds ctest's output open.
  EXPECT_FALSE(TFileCL::WinExecAndWait32({"sleep", "1"}, SW_HIDE, code, 100));
  EXPECT_EQ(code, 0u);

  TPumpHooks hooks;
  SetUiHooks(&hooks);
  EXPECT_TRUE(TFileCL::WinExecAndWait32({"sleep", "0.3"}, SW_HIDE, code, 0xFFFFFFFF));
  EXPECT_GT(hooks.Pumps, 1);
  hooks.Quit = true; // a quit request ends the wait without ending the program
  EXPECT_FALSE(TFileCL::WinExecAndWait32({"sleep", "1"}, SW_HIDE, code, 0));
  SetUiHooks(nullptr);
}

// The children of this process, as the kernel lists them for each of its threads.
std::set<pid_t> Children() {
  std::set<pid_t> R;
  for (const auto& Task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream In(Task.path() / "children");
    for (pid_t Pid = 0; In >> Pid;) R.insert(Pid);
  }
  return R;
}

// A child not waited for, or whose wait timed out, is reaped once it ends: no zombie stays behind.
TEST_F(FileCLTest, NoChildStaysAZombie) {
  const std::set<pid_t> Before = Children();
  std::uint32_t code = 0;
  // Both children live long enough to be listed below even on a loaded machine (a reaped one is not listed).
  EXPECT_FALSE(TFileCL::WinExecAndWait32({"sleep", "1"}, SW_HIDE, code, 50));
  EXPECT_TRUE(TFileCL::ExecuteAndWait("/bin/sleep", "1", SW_SHOWNORMAL, false));
  std::set<pid_t> Ours;
  for (pid_t Pid : Children())
    if (!Before.contains(Pid)) Ours.insert(Pid);
  ASSERT_EQ(Ours.size(), 2u);
  // Both end within about a second; a zombie would stay a child for good.
  std::set<pid_t> Left = Ours;
  for (int Round = 0; Round < 200 && !Left.empty(); ++Round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::set<pid_t> Now = Children();
    std::erase_if(Left, [&](pid_t Pid) { return !Now.contains(Pid); });
  }
  for (pid_t Pid : Left) {
    std::string Stat;
    std::getline(std::ifstream("/proc/" + std::to_string(Pid) + "/stat"), Stat);
    ADD_FAILURE() << "child not reaped: " << Stat;
  }
}

TEST_F(FileCLTest, PrintDocumentReportsFailure) {
  Put("doc.txt");
  TEnvVar path("PATH", P("empty")); // no CUPS client here
  EXPECT_FALSE(TFileCL::PrintDocument(P("doc.txt"), "Office"));
  std::string folder = "/start";
  EXPECT_FALSE(TFileCL::FolderBrowseFor("Choose", folder)); // no desktop
  EXPECT_EQ(folder, "/start");
}

} // namespace
} // namespace kalvero
