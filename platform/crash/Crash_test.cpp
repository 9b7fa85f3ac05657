/*
 * Tests what a crash report is made of, namely stack text, system facts and a JPEG image, and the
 * hooks that hand an exception to the registered handler. The stack tests run through known
 * functions and look for their names in the text. The system parsers get sample texts, while disk
 * space is asked of the real machine. The handler and the recording of stacks hold for the whole
 * process, so a test that sets them here also resets them.
 */
#include "platform/crash/CrashHooks.h"
#include "platform/crash/ScreenImage.h"
#include "platform/crash/StackTrace.h"
#include "platform/crash/SystemInfo.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace kalvero::crash {
namespace {

// Kept out of line so that it has a frame of its own, whose name the test can look for.
[[gnu::noinline]] std::string StackOfAKnownFunction() {
  std::string Text = CurrentStackText();
  asm volatile("" ::: "memory"); // no tail call: this frame stays on the stack
  return Text;
}

// Asks for the stack above itself, as a reporter asks for the stack of whoever called it.
[[gnu::noinline]] std::string StackAboveAReporter() {
  std::string Text = CurrentStackText(1);
  asm volatile("" ::: "memory");
  return Text;
}

// The reporter skips one frame, its own, so this function must be the innermost one in the text it
// returns.
[[gnu::noinline]] std::string CallerOfTheReporter() {
  std::string Text = StackAboveAReporter();
  asm volatile("" ::: "memory");
  return Text;
}

// The innermost frame is the caller's, however much of the capture the compiler inlined (a Release build
// inlines across units at link time).
TEST(StackTrace, NamesTheCallersWithFileAndLine) {
  const std::string Text = StackOfAKnownFunction();
  EXPECT_EQ(Text.find("StackTrace.cpp"), std::string::npos) << Text;
  ASSERT_NE(Text.find("StackOfAKnownFunction"), std::string::npos) << Text;
  // Each frame is a line and the innermost comes first, so a name found before the first line
  // break belongs to that frame.
  EXPECT_LT(Text.find("StackOfAKnownFunction"), Text.find('\n')) << Text;
  EXPECT_NE(Text.find("Crash_test.cpp:"), std::string::npos) << Text;
  EXPECT_EQ(StackText({}), "");

  const std::string Above = CallerOfTheReporter();
  EXPECT_EQ(Above.find("StackAboveAReporter"), std::string::npos) << Above;
  ASSERT_NE(Above.find("CallerOfTheReporter"), std::string::npos) << Above;
  EXPECT_LT(Above.find("CallerOfTheReporter"), Above.find('\n')) << Above;
}

// Every frame is named, also one without line information (the test framework's library, a system library
// without debug files): the symbol table names it. The stack runs through the C library's sort, which calls
// back into the test.
TEST(StackTrace, NamesTheFunctionOfEveryFrame) {
  // Static, so that the lambda can use it without a capture; a capturing lambda would not convert
  // to the plain function pointer that qsort takes.
  static std::string Text;
  int Items[] = {2, 1};
  std::qsort(Items, 2, sizeof(int), [](const void* A, const void* B) {
    // Only the first comparison records its stack, however many the sort makes.
    if (Text.empty()) Text = CurrentStackText();
    return *static_cast<const int*>(A) - *static_cast<const int*>(B);
  });
  EXPECT_NE(Text.find("qsort"), std::string::npos) << Text;
  EXPECT_NE(Text.find("testing::"), std::string::npos) << Text;
  std::istringstream Lines(Text);
  int Count = 0;
  // "  0x" and 16 hex digits, a blank, then a name (not a blank or "(": an unnamed frame).
  const auto Named = [](const std::string& ALine) {
    // Positions 0 to 3 hold the blanks and "0x", 4 to 19 the digits, 20 the blank and 21 the first
    // character of the name, so a line with a name has at least 22 characters.
    if (ALine.size() < 22 || ALine.compare(0, 4, "  0x") != 0 || ALine[20] != ' ') return false;
    for (std::size_t I = 4; I < 20; ++I)
      if (!std::isdigit(static_cast<unsigned char>(ALine[I])) && (ALine[I] < 'a' || ALine[I] > 'f'))
        return false;
    return ALine[21] != ' ' && ALine[21] != '(';
  };
  for (std::string Line; std::getline(Lines, Line); ++Count) EXPECT_TRUE(Named(Line)) << Line << "\n" << Text;
  // With an empty text the loop above would check nothing and pass, so a minimum depth is asked
  // for.
  EXPECT_GT(Count, 5);
}

TEST(StackTrace, ExceptionsRecordWhereTheyWereMadeOnlyWhenAsked) {
  EXPECT_TRUE(Exception("quiet").StackAddresses().empty());
  RecordExceptionStacks(true);
  const Exception E("made here");
  // Switched off before the checks: a failed ASSERT leaves the test at once and would otherwise
  // leave recording on for later tests. E keeps the addresses it took when it was made.
  RecordExceptionStacks(false);
  ASSERT_FALSE(E.StackAddresses().empty());
  EXPECT_NE(StackText(E.StackAddresses()).find("Crash_test.cpp:"), std::string::npos);
}

TEST(SystemInfo, ParsesTheSystemFiles) {
  EXPECT_EQ(
      OsNameFromOsRelease("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
      "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(OsNameFromOsRelease("PRETTY_NAME=Plain\n"), "Plain");
  // The outer quotes go, and so does the backslash before each inner quote.
  EXPECT_EQ(OsNameFromOsRelease("PRETTY_NAME=\"Say \\\"hi\\\"\"\n"), "Say \"hi\"");
  // Without a PRETTY_NAME the general name is the fallback.
  EXPECT_EQ(OsNameFromOsRelease(""), "Linux");
  const char* Meminfo = "MemTotal:       16318412 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n";
  // A kB in this file is 1024 bytes, so the total is 16710053888. That does not fit 32 bits, hence
  // the ull factor.
  EXPECT_EQ(MeminfoBytes(Meminfo, "MemTotal"), 16318412ull * 1024);
  EXPECT_EQ(MeminfoBytes(Meminfo, "MemAvailable"), 8000000ull * 1024);
  EXPECT_EQ(MeminfoBytes(Meminfo, "Mem"), 0u) << "a prefix of a key is not the key";
  EXPECT_EQ(ProcessorFromCpuinfo("processor\t: 0\nmodel name\t: Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz\n"),
            "Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz");
  EXPECT_EQ(ProcessorFromCpuinfo("model name\t: " + std::string(60, 'x')).size(), 48u);
  // 47 letters and a two-byte character make 49 bytes. A cut at the limit of 48 would keep only
  // the first half of that character, so the text ends at 47.
  EXPECT_EQ(ProcessorFromCpuinfo("model name\t: " + std::string(47, 'x') + "\xC3\xA9zz"),
            std::string(47, 'x'))
      << "a cut never splits a character";
  EXPECT_EQ(ProcessorFromCpuinfo("processor : 0\n"), "");
  EXPECT_FALSE(DiskSpace("/no/such/folder").has_value());
  ASSERT_TRUE(DiskSpace("/").has_value());
  EXPECT_GT(DiskSpace("/")->Total, 0u);
}

TEST(ScreenImage, EncodesAndDecodesJpeg) {
  // Three bytes per pixel in the order red, green, blue make 24 bytes, all zero at first. The loop
  // starts at index 2 and steps by 3, so it reaches only the last byte of each pixel.
  TRgbImage Image{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 0)};
  for (std::size_t I = 2; I < Image.Pixels.size(); I += 3) Image.Pixels[I] = 255; // blue
  const std::vector<std::uint8_t> Jpeg = EncodeJpeg(Image);
  ASSERT_GE(Jpeg.size(), 4u);
  // A JPEG stream begins with the marker FF D8.
  EXPECT_EQ(Jpeg[0], 0xFF);
  EXPECT_EQ(Jpeg[1], 0xD8);
  const TRgbImage Back = DecodeJpeg(Jpeg);
  ASSERT_EQ(Back.Width, 4);
  ASSERT_EQ(Back.Height, 2);
  // JPEG loses detail, so the colours are checked with a margin: blue near 255 and red near 0.
  EXPECT_GT(Back.Pixels[2], 200);
  EXPECT_LT(Back.Pixels[0], 60);
  EXPECT_TRUE(EncodeJpeg(TRgbImage{}).empty());
  EXPECT_TRUE(EncodeJpeg(TRgbImage{4, 2, std::vector<std::uint8_t>(5)}).empty())
      << "a buffer of the wrong size";
  // The start marker is right but no header follows, so the library raises an error in the middle
  // of its work, after the decoder was created.
  EXPECT_TRUE(DecodeJpeg({0xFF, 0xD8, 0x00}).Empty()) << "broken bytes give no image and no abort";
}

TEST(CrashHooks, GuardedWorkReportsWhatEscapesAndFailuresGoToStderr) {
  std::vector<std::string> Seen;
  // The handler refers to the local Seen, so it must be removed before the test returns; the empty
  // handler set further down does that.
  SetExceptionHandler([&](std::exception_ptr E, const std::string& AStack) {
    Seen.push_back(ExceptionMessage(E));
    EXPECT_FALSE(AStack.empty());
    // The second report, the thrown 42, fails inside the handler. Its message is in Seen by then,
    // so both the list and the stderr text can be checked.
    if (Seen.size() == 2) throw std::runtime_error("database down");
  });
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("first"); }));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(RunGuarded([] { throw 42; }));
  const std::string Err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Seen, (std::vector<std::string>{"first", "Unknown exception (int)"}));
  EXPECT_NE(Err.find("database down"), std::string::npos) << Err;
  EXPECT_NE(Err.find("Unknown exception (int)"), std::string::npos) << "the original exception is not lost";
  // A report from inside the handler does not recurse into it.
  SetExceptionHandler([&](std::exception_ptr, const std::string&) {
    Seen.push_back("outer");
    // The flag of this thread is set while the handler runs, so "inner" goes to stderr. Without it
    // the handler would call itself without end.
    ReportException(std::make_exception_ptr(std::runtime_error("inner")));
  });
  ::testing::internal::CaptureStderr();
  ReportException(std::make_exception_ptr(std::runtime_error("outer")));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("inner"), std::string::npos);
  EXPECT_EQ(Seen.back(), "outer");
  SetExceptionHandler({});
  ::testing::internal::CaptureStderr();
  ReportException(std::make_exception_ptr(Exception("nobody listens")));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("nobody listens"), std::string::npos);
  EXPECT_EQ(ExceptionClassName(std::make_exception_ptr(Exception("x"))), "Exception");
}

TEST(CrashHooksDeathTest, TerminateReportsThenAborts) {
  // The block runs in a child process whose stderr is matched against the pattern, so the handlers
  // it installs do not reach the other tests. An exception that leaves a thread's function calls
  // terminate, and join keeps the block from ending before that happens.
  EXPECT_DEATH(
      {
        SetExceptionHandler([](std::exception_ptr E, const std::string& AStack) {
          std::fprintf(stderr, "reported: %s\n%s", ExceptionMessage(E).c_str(), AStack.c_str());
        });
        InstallTerminateHandler();
        std::thread([] { throw std::runtime_error("escaped a thread"); }).join();
      },
      "reported: escaped a thread");
}

} // namespace
} // namespace kalvero::crash
