// The crash path as a user meets it: a program with the crash-report handler fails in its own process, and
// the product database beside it holds one ErrorLog row with the message, the call stack and (on X11) a
// JPEG of the program's window.
#include "platform/crash/ScreenImage.h"
#include "tests/support/ProductFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xvfb.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kalvero::testing::TProductFolder;
using kalvero::testing::TRunResult;
using kalvero::testing::TSqliteFile;
using kalvero::testing::TTempDir;

namespace {

// One ErrorLog record, copied out of SQLite so that it stays usable after the statement and the
// connection are closed.
struct TRow {
  std::string Note;
  std::string LogFile;
  std::vector<std::uint8_t> ScreenDump; // empty for NULL
  int State = -1;
};

// Rows come back in ErrorLogNumber order, which lets a test with several runs tell them apart by
// index. A database that cannot be opened or queried gives an empty vector, so callers assert the
// size before they index.
std::vector<TRow> ErrorLogRows(const fs::path& ADatabase) {
  sqlite3* db = nullptr;
  std::vector<TRow> rows;
  if (sqlite3_open(ADatabase.c_str(), &db) != SQLITE_OK) return rows;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT Note, LogFile, ScreenDump, State FROM ErrorLog ORDER BY ErrorLogNumber", -1,
                     &st, nullptr);
  // When the query cannot be prepared, for instance because the table is missing, st stays null
  // and the loop is skipped.
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    TRow r;
    auto Text = [&](int AColumn) {
      // The length comes from SQLite, not from a terminator, so JPEG bytes holding zeros survive.
      // The pointer is null for NULL and for a zero-length blob; both become an empty string.
      const auto* p = static_cast<const char*>(sqlite3_column_blob(st, AColumn));
      return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, AColumn))) : std::string();
    };
    r.Note = Text(0);
    r.LogFile = Text(1);
    const std::string dump = Text(2);
    r.ScreenDump.assign(dump.begin(), dump.end());
    r.State = sqlite3_column_int(st, 3);
    rows.push_back(std::move(r));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

// The text of the report's call-stack section.
std::string CallStack(const std::string& ANote) {
  const std::size_t at = ANote.find("Call Stack:\r\n");
  // 13 is the length of the heading with its CR LF, and 78 more characters are skipped after it. A
  // note that ends before that point makes substr throw std::out_of_range.
  return at == std::string::npos ? std::string() : ANote.substr(at + 13 + 78);
}

class CrashReportRun : public ::testing::Test {
protected:
  // Declared before Product, whose initializer needs the path; destruction runs in reverse, so the
  // folder outlives Product.
  TTempDir Temp{"crash-e2e-"};
  TProductFolder Product{Temp.Path(), CRASH_PROBE_BIN, MAKE_PRODUCT_DB_BIN};
};

TEST_F(CrashReportRun, ExceptionOutOfAQtEventLeavesOneRowAndTheProgramGoesOn) {
  const TRunResult run = Product.Run({"qt"}, {{"QT_QPA_PLATFORM", "offscreen"}});
  // The probe throws on its first idle call and terminates on a later one, so exit code 0 shows
  // that the event loop survived the exception.
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  const auto rows = ErrorLogRows(Product.Database());
  ASSERT_EQ(rows.size(), 1u) << run.Stderr;
  EXPECT_EQ(rows[0].State, 1);
  EXPECT_NE(rows[0].Note.find("  2.6 Message       : TCrashProbe.OnIdle: event handler failed\r\n"),
            std::string::npos)
      << rows[0].Note;
  EXPECT_NE(rows[0].Note.find("  0.5 Silently           : False\r\n"), std::string::npos);
  EXPECT_EQ(rows[0].LogFile, "TCrashProbe.OnIdle: event handler failed");
  const std::string stack = CallStack(rows[0].Note);
  EXPECT_NE(stack.find("CrashProbe.cpp:"), std::string::npos) << "where it was thrown:\n" << stack;
  EXPECT_TRUE(rows[0].ScreenDump.empty()) << "the offscreen platform gives no image";
  EXPECT_NE(rows[0].Note.find("Screen image: none (no display or no window of this program)"),
            std::string::npos);
}

TEST_F(CrashReportRun, ExceptionsOutOfThreadsAndGuardedWorkAreReported) {
  // Both modes return before the probe sets up its application, so no Qt platform is chosen here.
  const TRunResult terminated = Product.Run({"terminate"});
  EXPECT_EQ(terminated.ExitCode, 128 + SIGABRT) << "the process still ends as terminate ends it";
  const TRunResult guarded = Product.Run({"guarded"});
  EXPECT_EQ(guarded.ExitCode, 3) << guarded.Stderr;
  const auto rows = ErrorLogRows(Product.Database());
  // Both runs report into the same database: row 0 is the terminate run, row 1 the guarded one.
  ASSERT_EQ(rows.size(), 2u) << terminated.Stderr << guarded.Stderr;
  EXPECT_NE(rows[0].Note.find("  2.6 Message       : TCrashProbe.Worker: thread failed\r\n"),
            std::string::npos);
  EXPECT_NE(CallStack(rows[0].Note).find("CrashProbe.cpp:"), std::string::npos) << rows[0].Note;
  EXPECT_NE(rows[1].Note.find("  2.6 Message       : TCrashProbe.Work: guarded work failed\r\n"),
            std::string::npos);
}

TEST_F(CrashReportRun, OnX11TheReportHoldsAJpegOfTheProgramsWindow) {
  ASSERT_EQ(system("command -v Xvfb >/dev/null"), 0)
      << "Xvfb is needed (scripts/install-deps.sh installs it)";
  // Must stay alive until the probe has ended, since the probe draws on this display.
  const kalvero::testing::TXvfb server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const TRunResult run = Product.Run({"qt"}, {{"DISPLAY", server.Display()}, {"QT_QPA_PLATFORM", "xcb"}});
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  const auto rows = ErrorLogRows(Product.Database());
  ASSERT_EQ(rows.size(), 1u) << run.Stderr;
  ASSERT_GE(rows[0].ScreenDump.size(), 2u) << rows[0].Note;
  // FF D8 is the marker that opens a JPEG stream.
  EXPECT_EQ(rows[0].ScreenDump[0], 0xFF);
  EXPECT_EQ(rows[0].ScreenDump[1], 0xD8);
  const kalvero::crash::TRgbImage image = kalvero::crash::DecodeJpeg(rows[0].ScreenDump);
  // The probe sets a client area of 200 by 100. Both sizes are asserted because the pixel index
  // below relies on them.
  ASSERT_EQ(image.Width, 200) << "the window's client area, nothing else of the screen";
  ASSERT_EQ(image.Height, 100);
  // Row 50, column 100, three bytes a pixel: (10000 + 100) * 3 = 30300, the red byte, with green
  // after it.
  const std::size_t middle = (50 * 200 + 100) * 3;
  // JPEG is lossy, so the form's 255, 0, 0 is checked with a margin.
  EXPECT_GT(image.Pixels[middle], 200) << "the form's red face";
  EXPECT_LT(image.Pixels[middle + 1], 60);
  EXPECT_EQ(rows[0].Note.find("Screen image: none"), std::string::npos);
}

} // namespace
