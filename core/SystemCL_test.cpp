/*
 * Runs TMessenger and the static helpers of TSystemCL against a real file system and real
 * processes. Tests that start something write small shell scripts into the fixture's temporary
 * folder, launch them through TSystemCL and read back the file a script leaves. The scripts write
 * to a ".tmp" name and rename it, so once the final name exists its content is complete; where the
 * call does not wait for the program, the test polls for that name. Message boxes land in a
 * recording hook held by the fixture, which lets a test tell a reported error from a silent one.
 */
#include "core/SystemCL.h"

#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace kalvero {
namespace {

using kalvero::testing::TEnvVar;

// A new id is entered with the value 0, so Get works on it before the first Set.
TEST(Messenger, FirstIdIsZeroWithValueZero) {
  TMessenger m;
  EXPECT_EQ(m.CreateID(), 0);
  EXPECT_EQ(m.Get(0), 0);
  m.Set(0, 42);
  EXPECT_EQ(m.Get(0), 42);
  EXPECT_EQ(m.CreateID(), 1);
}

// Id 3 is the highest one when it is destroyed. A counter worked out from the highest id still
// present would hand out 3 again; expecting 4 pins that the counter only moves forward.
TEST(Messenger, DestroyedIdsAreNeverReused) {
  TMessenger m;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.CreateID(), i);
  m.DestroyID(3);
  try {
    m.Get(3);
    FAIL() << "Get of a destroyed id must raise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "ID not found!");
  }
  EXPECT_EQ(m.CreateID(), 4);
  m.DestroyID(99); // unknown: ignored
  EXPECT_EQ(m.Get(2), 0);
}

// An id that was not created raises just as a destroyed one does, and a negative id gets no
// special treatment.
TEST(Messenger, UnknownIdRaises) {
  TMessenger m;
  EXPECT_THROW(m.Get(0), Exception);
  EXPECT_THROW(m.Get(-1), Exception);
}

// Set creates a missing entry where Get would raise.
TEST(Messenger, SetEntersUnknownId) {
  TMessenger m;
  m.Set(17, 5);
  EXPECT_EQ(m.Get(17), 5);
  // Entering an id by Set does not move the counter.
  EXPECT_EQ(m.CreateID(), 0);
}

// Eight threads draw 500 ids apiece, 4000 in total. The size of the set shows that none was given
// twice, the highest id that none was skipped.
TEST(Messenger, ConcurrentCreateIdGivesDistinctIds) {
  TMessenger m;
  constexpr int Threads = 8, PerThread = 500;
  std::vector<std::vector<int>> got(Threads);
  std::vector<std::thread> workers;
  // t is captured by value, because the loop variable has moved on by the time a thread reads it.
  for (int t = 0; t < Threads; ++t)
    workers.emplace_back([&, t] {
      // A thread appends only to its own got[t], and the outer vector got its full size
      // beforehand, so CreateID is the only thing the threads contend for.
      for (int i = 0; i < PerThread; ++i) got[t].push_back(m.CreateID());
    });
  // The joins must come before got is read; until then the threads may still be appending.
  for (auto& w : workers) w.join();
  std::set<int> all;
  for (const auto& g : got) all.insert(g.begin(), g.end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(Threads * PerThread));
  // 4000 distinct ids counted from 0 end at 3999; a higher last id would mean a gap.
  EXPECT_EQ(*all.rbegin(), Threads * PerThread - 1);
}

// The global lives exactly as long as the runner that started SystemCLUnit: null before, fresh
// with its counter at 0 inside the block, null again after it.
TEST(Messenger, UnitCreatesAndFreesTheGlobal) {
  ASSERT_FALSE(Messenger);
  {
    TUnitRunner runner({SystemCLUnit});
    ASSERT_TRUE(Messenger);
    EXPECT_EQ(Messenger->CreateID(), 0);
  }
  EXPECT_FALSE(Messenger);
}

// ---- TSystemCL

// Records the message boxes instead of writing them to stderr.
class TRecordingHooks : public IUiHooks {
public:
  // Texts and Types grow together, so the same index in both belongs to the same box. The text is
  // copied, since the view need not outlive the call.
  void MessageBox(std::string_view AText, TMsgDlgType AType) override {
    Texts.emplace_back(AText);
    Types.push_back(AType);
  }
  std::vector<std::string> Texts;
  std::vector<TMsgDlgType> Types;
};

class SystemCLTest : public kalvero::testing::TTempDirTest {
protected:
  void SetUp() override { SetUiHooks(&Hooks); }
  // The hook was installed as a pointer to a member of the fixture, so it has to be taken out
  // before the fixture goes away.
  void TearDown() override { SetUiHooks(nullptr); }
  TRecordingHooks Hooks;
};

// The results of ZUExecuteFile follow the convention of the Windows ShellExecute function: above
// 32 is success, while a missing file gives 2 and a type without an application gives 31.
// ShellExec differs: it gives 0 or the exit code, and -1 when nothing was started.
TEST_F(SystemCLTest, ExecuteFileErrorsAndSuccess) {
  EXPECT_EQ(TSystemCL::ZUExecuteFile(Dir + "/none.pdf", "", "", 1, 0, true), 2);
  ASSERT_EQ(Hooks.Texts.size(), 1u);
  EXPECT_EQ(Hooks.Texts[0], "The specified path was not found. FileName: " + Dir + "/none.pdf");
  EXPECT_EQ(Hooks.Types[0], TMsgDlgType::mtError);

  EXPECT_GT(TSystemCL::ExecuteFile("/bin/true", "", "", 1), 32);
  EXPECT_EQ(Hooks.Texts.size(), 1u); // success shows nothing

  // The document must exist, or the call would stop at the missing file with 2 and not reach the
  // search for an application.
  WriteFileAtomic(Dir + "/doc.pdf", "%PDF");
  // Kept outside the block so that the checks run after the changed PATH has gone out of scope.
  int noAssoc = 0;
  {
    TEnvVar path("PATH", Dir + "/empty");                               // no desktop opener
    noAssoc = TSystemCL::ZUExecuteFile("doc.pdf", "", Dir, 1, 0, true); // relative to DefaultDir
  }
  EXPECT_EQ(noAssoc, 31);
  EXPECT_EQ(Hooks.Texts.back(), "There is no application associated with the given filename extension.");

  EXPECT_EQ(TSystemCL::ShellExec("open", "/bin/true", "", "", 1, false), 0);
  // 4 is neither the 0 of a plain start nor the -1 of a refusal, so that result can only be the
  // exit code of the script, which also proves that the call waited.
  WriteFileAtomic(Dir + "/exit4", "#!/bin/sh\nexit 4\n");
  // Without the execute bit the script could not be started as a program.
  chmod((Dir + "/exit4").c_str(), 0755);
  EXPECT_EQ(TSystemCL::ShellExec("", "exit4", "", Dir, 1, true), 4);
  // /bin/true exists and would end with 0, so the -1 here comes from the verb "print" alone.
  EXPECT_EQ(TSystemCL::ShellExec("print", "/bin/true", "", "", 1, true), -1);
  EXPECT_EQ(TSystemCL::ShellExec("open", Dir + "/none", "", "", 1, true), -1);
  EXPECT_TRUE(TSystemCL::ZuShellExecuteEx(nullptr, Dir, "/bin/true", "", "", 1));
  EXPECT_FALSE(TSystemCL::ZuShellExecuteEx(nullptr, Dir, "none", "", "", 1));
}

TEST_F(SystemCLTest, ASystemNativeFileRunsFromItsOwnFolderUnderItsOwnName) {
  // A case-sensitive file system: the name is neither upper-cased nor moved to another system folder.
  const std::string Folder = Dir + "/system32/tools";
  std::filesystem::create_directories(Folder);
  const std::string Marker = Dir + "/ran";
  // The marker's path reaches the script as $1, so a file at that place also shows that the
  // parameter arrived whole.
  WriteFileAtomic(Folder + "/report.sh", "#!/bin/sh\npwd > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n");
  chmod((Folder + "/report.sh").c_str(), 0755);
  TSystemCL::ExecuteSysNativeFile(Folder + "/report.sh", Marker, 1, 0);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Hooks.Texts.empty()) << Hooks.Texts.front();
  // The program runs on its own; wait for what it writes, bounded.
  for (int I = 0; I < 500 && !std::filesystem::exists(Marker); ++I)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The loop above gives up after 500 waits of 20 ms, about 10 seconds. ASSERT stops the test
  // here, as there would be nothing to read below.
  ASSERT_TRUE(std::filesystem::exists(Marker)) << "the program did not run";
  std::ifstream In(Marker);
  std::string WorkingFolder;
  std::getline(In, WorkingFolder);
  // Both sides are made canonical because the temporary folder may be reached through a symbolic
  // link and pwd may spell it differently.
  EXPECT_EQ(std::filesystem::canonical(WorkingFolder), std::filesystem::canonical(Folder));
}

// A program that writes each argument it gets, in brackets, one a line, to "<its own name>.out".
std::string ArgumentRecorder(const std::string& AFolder) {
  const std::string Program = AFolder + "/record";
  // The brackets make an empty argument visible as "[]". With no arguments the loop prints
  // nothing, yet the redirection still creates the file, so that case leaves an empty file rather
  // than none.
  WriteFileAtomic(Program, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$0.tmp\"\n"
                           "/bin/mv \"$0.tmp\" \"$0.out\"\n");
  chmod(Program.c_str(), 0755);
  return Program;
}

TEST_F(SystemCLTest, ParametersAreSplitAsACommandLineIsAndNoShellSeesThem) {
  const std::string Program = ArgumentRecorder(Dir);
  const struct {
    const char* Params;
    const char* Args;
  } Cases[] = {
      {"", ""},
      {"a b", "[a][b]"},
      {"  lead \t trail  ", "[lead][trail]"},
      {"\"two words\" third", "[two words][third]"},
      {"pre\"fix and\"post", "[prefix andpost]"},
      {"\"say \"\"hi\"\"\"", "[say \"hi\"]"},
      {"\"\"", "[]"},
      {"x\\\"y", "[x\"y]"},
      {"\"C:\\dir\\\\\" z", "[C:\\dir\\][z]"},
      {"C:\\a\\b", "[C:\\a\\b]"},
      {"$(touch pwned); `touch pwned` > pwned", "[$(touch][pwned);][`touch][pwned`][>][pwned]"},
  };
  for (const auto& C : Cases) {
    // A leftover output would let a case pass, or fail, on what the previous case wrote.
    std::filesystem::remove(Program + ".out");
    // The call waits for the program, so the output can be read at once without polling.
    EXPECT_EQ(TSystemCL::ShellExec("open", Program, C.Params, Dir, 1, true), 0) << C.Params;
    EXPECT_EQ(ReadFileBytes(Program + ".out"), C.Args) << C.Params;
  }
  // The last case would create this file, in its working folder Dir, if a shell interpreted the
  // substitutions or the redirection.
  EXPECT_FALSE(std::filesystem::exists(Dir + "/pwned")) << "a shell ran the parameters";

  // ZUExecuteFile starts the program and goes on; the recorder's output tells what it got.
  std::filesystem::remove(Program + ".out");
  EXPECT_GT(TSystemCL::ZUExecuteFile(Program, "/print \"Annual report.pdf\"", Dir, 1, 0, true), 32);
  for (int I = 0; I < 500 && !std::filesystem::exists(Program + ".out"); ++I)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ReadFileBytes(Program + ".out"), "[/print][Annual report.pdf]");
  EXPECT_TRUE(Hooks.Texts.empty());
}

// Works in AFolder for the scope, then in the folder it was in before.
class TWorkIn {
public:
  // The old folder is taken in the initializer list, before the body changes it.
  explicit TWorkIn(const std::string& AFolder) : FOld(std::filesystem::current_path()) {
    std::filesystem::current_path(AFolder);
  }
  ~TWorkIn() {
    // The overload with an error code does not throw on a failed change; an exception leaving a
    // destructor would end the program.
    std::error_code Ignored;
    std::filesystem::current_path(FOld, Ignored);
  }
  // A copy would switch the folder back a second time, at a moment of its own.
  TWorkIn(const TWorkIn&) = delete;
  TWorkIn& operator=(const TWorkIn&) = delete;

private:
  std::filesystem::path FOld;
};

// A program that writes into ALog its tag, its working folder and its first argument, one a line.
void Reporter(const std::string& AProgram, const std::string& ATag, const std::string& ALog) {
  // mv is named by its full path because the test below points PATH at a folder that has no mv;
  // printf is built into the common shells. The tag and the log's path are put in single quotes,
  // so they must not contain one themselves.
  WriteFileAtomic(AProgram, "#!/bin/sh\nprintf '%s\\n' '" + ATag + "' \"$PWD\" \"$1\" > '" + ALog +
                                ".tmp' && /bin/mv '" + ALog + ".tmp' '" + ALog + "'\n");
  chmod(AProgram.c_str(), 0755);
}

// Programs named "prog" lie in sub, in Dir and in the folder on PATH, and each logs its own tag.
// The tag therefore shows which of them was started, and the logged folder where it ran.
TEST_F(SystemCLTest, ARelativeFileIsCheckedAndStartedAsTheSameFileFromItsFolder) {
  const std::string Log = Dir + "/ran";
  for (const char* Folder : {"sub", "bin"}) std::filesystem::create_directory(Dir + "/" + Folder);
  Reporter(Dir + "/sub/prog", "sub/prog", Log);
  Reporter(Dir + "/prog", "prog", Log);
  Reporter(Dir + "/local", "local", Log);
  Reporter(Dir + "/bin/prog", "bin/prog", Log);
  Reporter(Dir + "/bin/onpath", "bin/onpath", Log);
  Reporter(Dir + "/bin/xdg-open", "opener", Log); // the desktop's opener
  WriteFileAtomic(Dir + "/sub/doc.pdf", "%PDF");
  // Handed over bare, this name would look like an option to the opener, so the argument expected
  // for it is "./-x.pdf".
  WriteFileAtomic(Dir + "/-x.pdf", "%PDF");
  TEnvVar Path("PATH", Dir + "/bin");
  TWorkIn WorkIn(Dir);

  // The returned closure keeps the two views, not copies of the text, so the arguments must
  // outlive Cases; the string literals used below do.
  const auto Runs = [](std::string_view AFile, std::string_view ADir) {
    return [=] { return TSystemCL::ZUExecuteFile(AFile, "arg", ADir, 1, 0, true) > 32; };
  };
  // A bare name is looked up in the given folder, or in the current one when that is empty, but
  // not on PATH. So "prog" with an empty folder runs Dir/prog and not Dir/bin/prog, and "onpath",
  // which lies only on PATH, gives 2 and starts nothing.
  const struct {
    const char* What;
    // Makes the call and tells whether its result was the expected one; what actually ran is
    // checked afterwards from the log.
    std::function<bool()> AnswersRight;
    const char* Ran;    // the tag of what ran; null: nothing
    const char* Folder; // its working folder, below Dir
    const char* Named;  // for the opener: the document its argument names from its working folder
    const char* Arg;    // the argument exactly, where it matters
  } Cases[] = {
      {"a program in a relative folder", Runs("prog", "sub"), "sub/prog", "sub", nullptr, "arg"},
      {"./program in a relative folder", Runs("./prog", "sub"), "sub/prog", "sub", nullptr, "arg"},
      {"a program here and on PATH", Runs("prog", ""), "prog", "", nullptr, "arg"},
      {"a program here alone", Runs("local", ""), "local", "", nullptr, "arg"},
      {"./program here alone", Runs("./local", ""), "local", "", nullptr, "arg"},
      {"a program on PATH alone", [] { return TSystemCL::ZUExecuteFile("onpath", "", "", 1, 0, true) == 2; },
       nullptr, "", nullptr, nullptr},
      {"a document in a relative folder", Runs("doc.pdf", "sub"), "opener", "sub", "sub/doc.pdf", nullptr},
      {"a document named as an option", Runs("-x.pdf", ""), "opener", "", "-x.pdf", "./-x.pdf"},
      {"a system program in a relative folder",
       [] {
         // This call's outcome is judged by the log alone, hence the constant true.
         TSystemCL::ExecuteSysNativeFile("sub/prog", "arg", 1, 0);
         return true;
       },
       "sub/prog", "sub", nullptr, "arg"},
      {"shell: a program in a relative folder",
       [] { return TSystemCL::ShellExec("open", "prog", "arg", "sub", 1, true) == 0; }, "sub/prog", "sub",
       nullptr, "arg"},
      {"shell: a program here and on PATH",
       [] { return TSystemCL::ShellExec("open", "prog", "arg", "", 1, true) == 0; }, "prog", "", nullptr,
       "arg"},
      {"shell: a document in a relative folder",
       [] { return TSystemCL::ShellExec("open", "doc.pdf", "", "sub", 1, true) == 0; }, "opener", "sub",
       "sub/doc.pdf", nullptr},
      {"ZuShellExecuteEx: a program in a relative folder",
       [] { return TSystemCL::ZuShellExecuteEx(nullptr, "sub", "prog", "", "arg", 1); }, "sub/prog", "sub",
       nullptr, "arg"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    std::filesystem::remove(Log);
    Hooks.Texts.clear();
    EXPECT_TRUE(C.AnswersRight());
    // A message box must appear exactly when nothing was to run.
    EXPECT_EQ(Hooks.Texts.empty(), C.Ran != nullptr);
    if (C.Ran == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(Log));
      continue;
    }
    // A program runs on by itself; wait for what it writes, bounded.
    for (int I = 0; I < 500 && !std::filesystem::exists(Log); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream In(Log);
    std::string Ran, Folder, Arg;
    std::getline(In, Ran);
    std::getline(In, Folder);
    std::getline(In, Arg);
    EXPECT_EQ(Ran, C.Ran);
    // Nothing was logged, which the check above has already reported; the empty Folder would give
    // the comparison below nothing to work on.
    if (Ran.empty()) continue;
    // Compares the identity of the folders rather than their spelling, so a linked temporary path
    // does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(Folder, TempPath() / C.Folder)) << Folder;
    if (C.Named != nullptr) {
      // With an error code a missing file makes the check fail instead of throwing out of the
      // test.
      std::error_code Missing;
      // The argument is resolved from the opener's working folder. An absolute argument passes as
      // well, since joining a path with an absolute one yields the latter.
      EXPECT_TRUE(
          std::filesystem::equivalent(std::filesystem::path(Folder) / Arg, TempPath() / C.Named, Missing))
          << Arg;
    }
    if (C.Arg != nullptr) {
      EXPECT_EQ(Arg, C.Arg);
    }
  }
}

// With a set of switch characters, the argument must begin with one of them and the rest must
// equal the name in full, so "/debugx" is no match. With an empty set the whole argument is
// compared, so "debug" matches and "/debug" does not. The final false makes the comparison ignore
// case.
TEST(SystemCL, FindCmdLineSwitch) {
  const TSysCharSet slashDash = MakeCharSet("/-");
  const TSysCharSet none;
  struct {
    std::vector<std::string> Args;
    // A reference, so the two sets above must outlive the table.
    const TSysCharSet& Chars;
    bool Found;
  } cases[] = {
      {{"prog", "/DEBUG"}, slashDash, true},
      {{"prog", "-Debug"}, slashDash, true},
      {{"prog", "+debug"}, slashDash, false},
      {{"prog", "debug"}, slashDash, false},
      {{"prog", "debug"}, none, true},
      {{"prog", "DEBUG"}, none, true},
      {{"prog", "/debug"}, none, false},
      {{"prog", "/debugx"}, slashDash, false},
      {{"debug"}, none, false}, // the program itself is no argument
  };
  for (const auto& c : cases) {
    os::SetCommandLine(c.Args);
    EXPECT_EQ(TSystemCL::ZUFindCmdLineSwitch("debug", c.Chars, false), c.Found) << c.Args.back();
  }
  // Without its slash this argument is empty and so equals the empty switch name.
  os::SetCommandLine({"prog", "/"});
  EXPECT_TRUE(TSystemCL::ZUFindCmdLineSwitch("", slashDash, true)); // two empty texts match
}

TEST(SystemCL, ColoursAndParts) {
  // Starting from 0, which neither expected colour is, a call that left these untouched would fail
  // the checks.
  TColor back = 0, text = 0;
  TSystemCL::GetFixedColors(back, text, TProgramPart::ppSelector);
  EXPECT_EQ(back, 0xD77800u);
  EXPECT_EQ(text, 0xFFFFFFu);
  TSystemCL::GetFixedColors(back, text, TProgramPart::ppCashier);
  EXPECT_EQ(back, 0x7900C0u);
  EXPECT_EQ(TSystemCL::ReturnHallColor(THallColor::HallOrange), 0x7891FFu);
  EXPECT_EQ(TSystemCL::ReturnHallColor(THallColor::HallNoColor), 0u);
  EXPECT_EQ(TSystemCL::SelectedArea2ProgramPart(TSelectorAreaFunctions::afExecBooking),
            TProgramPart::ppReception);
  EXPECT_EQ(TSystemCL::SelectedArea2ProgramPart(TSelectorAreaFunctions::afExecNightAudit),
            TProgramPart::ppNightAudit);
  EXPECT_EQ(TSystemCL::SelectedArea2ProgramPart(TSelectorAreaFunctions::afExecNewVersion),
            TProgramPart::ppSelector);
  EXPECT_EQ(TSystemCL::SelectedArea2ProgramPart(TSelectorAreaFunctions::afExecDummy),
            TProgramPart::ppSelector);
}

TEST(SystemCL, ElectronicJournalFormats) {
  // Month, hour, minute and second have one digit, so missing zero padding would show.
  const TDateTime when = EncodeDateTime(2026, 2, 10, 7, 5, 9, 0);
  // Separators of a locale never reach the interchange format.
  const TFormatSettings saved = GetFormatSettings();
  ModifyFormatSettings([](TFormatSettings& S) {
    S.TimeSeparator = U'.';
    S.DateSeparator = U'/';
  });
  const std::string date = TSystemCL::EJournalFormatDate(when);
  const std::string dateTime = TSystemCL::EJournalFormatDateAndTime(when);
  const std::string time = TSystemCL::EJournalFormatTime(when);
  // The settings are shared, so they are put back before the checks and before other code formats
  // anything.
  SetFormatSettings(saved);
  EXPECT_EQ(date, "2026-02-10");
  EXPECT_EQ(dateTime, "2026-02-10T07:05:09");
  EXPECT_EQ(time, "07:05:09");
  EXPECT_EQ(TSystemCL::EJournalFormatYear(when), "2026");
  TFormatSettings comma = GetFormatSettings();
  comma.DecimalSeparator = U',';
  comma.ThousandSeparator = U'.';
  comma.TimeSeparator = U'.';
  comma.DateSeparator = U'/';
  // The scale is 10000: 12345000 stands for 1234.5 and comes out as "1234,50". The decimal
  // separator is taken from the settings, but the thousand separator set above is not used.
  EXPECT_EQ(TSystemCL::EJournalFormatMoney(Currency::FromScaled(12345000), comma), "1234,50");
  // -5000 is -0.5; the sign and the leading zero are both kept.
  EXPECT_EQ(TSystemCL::EJournalFormatMoney(Currency::FromScaled(-5000), comma), "-0,50");
  EXPECT_NE(TSystemCL::GetToolchainVersionString().find("C++"), std::string::npos);
}

// The call is made three levels below the folder that holds Components and Output, so the search
// must go upwards. Components alone is not enough: the first call, made before Output exists, has
// to fail.
TEST_F(SystemCLTest, IsDevelopingFindsTheWorkingFolder) {
  const std::string oldCwd = std::filesystem::current_path().string();
  os::ForceDirectories(Dir + "/Components");
  os::ForceDirectories(Dir + "/a/b/c");
  std::filesystem::current_path(Dir + "/a/b/c");
  const bool withOutputMissing = TSystemCL::IsDeveloping();
  os::ForceDirectories(Dir + "/Output");
  const bool found = TSystemCL::IsDeveloping();
  // The current folder belongs to the whole process, so it is restored before the checks and
  // before the temporary folder is cleaned up.
  std::filesystem::current_path(oldCwd);
  EXPECT_FALSE(withOutputMissing);
  EXPECT_TRUE(found);
}

} // namespace
} // namespace kalvero
