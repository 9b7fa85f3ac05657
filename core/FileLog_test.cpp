/*
 * Checks the log texts, the parameter formatting, the lifetime of the global Log and the path of a
 * line through the writer thread. A capturing logger stands in where only ownership of Log
 * matters, while TLog and TLogThread run with real threads. The tests that assign Log leave it
 * empty again.
 */
#include "core/FileLog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace kalvero {
namespace {

// A logger that records its calls; counts its destruction.
class TCaptureLog : public TLogBase {
public:
  explicit TCaptureLog(int* ADestroyed = nullptr) : FDestroyed(ADestroyed) {}
  ~TCaptureLog() override {
    if (FDestroyed) ++*FDestroyed;
  }
  using TLogBase::Add;
  // Only this overload records; the other Add forms keep the base class behaviour and do nothing.
  void Add(TLogEntryType AEntryType, std::string_view AString) override {
    Lines.push_back(std::string(LogEntries[AEntryType]) + std::string(AString));
  }
  void SetUserNumber(int Value) override { User = Value; }
  std::vector<std::string> Lines;
  int User = 0;

private:
  int* FDestroyed;
};

TEST(FileLog, Vocabulary) {
  EXPECT_EQ(LogEntries[TLogEntryType::letNone], "");
  EXPECT_EQ(LogEntries[TLogEntryType::letInfo], "Info.: ");
  EXPECT_EQ(LogEntries[TLogEntryType::letDebug], "Debug: ");
  EXPECT_EQ(LogEntries[TLogEntryType::letWarning], "Warn.:");
  EXPECT_EQ(LogEntries[TLogEntryType::letError], "Error: ");
  EXPECT_EQ(Ord(TLogEntryType::letError), 4u);
  EXPECT_EQ(Ord(TParamPrintStyle::ppsExtended), 2u);
  ASSERT_EQ(vTypeDesc.size(), 18u);
  EXPECT_EQ(vTypeDesc[0], "vtInteger");
  EXPECT_EQ(vTypeDesc[12], "vtCurrency");
  EXPECT_EQ(vTypeDesc[17], "vtUnicodeString");
  // The kind codes are those of TVarRec.
  EXPECT_EQ(vTypeDesc[Ord(TVarRec(5).VType)], "vtInteger");
  EXPECT_EQ(vTypeDesc[Ord(TVarRec(true).VType)], "vtBoolean");
  EXPECT_EQ(vTypeDesc[Ord(TVarRec(2.5).VType)], "vtExtended");
  EXPECT_EQ(vTypeDesc[Ord(TVarType::vtInt64)], "vtInt64");
  EXPECT_EQ(Bool2Str[false], "False");
  EXPECT_EQ(Bool2Str[true], "True");
}

TEST(FileLog, ParamsToText) {
  const TVarRec values[] = {TVarRec(7), TVarRec(true), TVarRec("Kåre"), TVarRec(2.5)};
  EXPECT_EQ(LogParamsToText("UserId;Active;Name;Rate", values, TParamPrintStyle::ppsBasic),
            "UserId=7; Active=True; Name=Kåre; Rate=2.5");
  EXPECT_EQ(LogParamsToText("UserId;Active;Name;Rate", values, TParamPrintStyle::ppsBasic2),
            "UserId: 7, Active: True, Name: Kåre, Rate: 2.5");
  // The span covers just the first two of the four values, matching the two names.
  EXPECT_EQ(LogParamsToText("UserId;Active", {values, 2}, TParamPrintStyle::ppsExtended),
            "UserId (vtInteger) = 7; Active (vtBoolean) = True");
  // Fewer names than values, and a "%" in a value.
  const TVarRec two[] = {TVarRec(1), TVarRec("50%")};
  EXPECT_EQ(LogParamsToText("A", two, TParamPrintStyle::ppsBasic), "A=1; #2=50%");
  // Values drive the loop, so names alone produce no text.
  EXPECT_EQ(LogParamsToText("A;B;C", {}, TParamPrintStyle::ppsBasic), "");
}

// The unit's start leaves no logger, whatever was assigned before: every call site's "if (Log)" then skips.
TEST(FileLog, UnitStartLeavesNoLogger) {
  int destroyed = 0;
  Log = std::make_unique<TCaptureLog>(&destroyed);
  FileLog::Initialization();
  EXPECT_FALSE(Log);
  EXPECT_EQ(destroyed, 1);
}

TEST(FileLog, UnitEndFreesAnAssignedLoggerOnce) {
  int destroyed = 0;
  FileLog::Initialization();
  Log = std::make_unique<TCaptureLog>(&destroyed);
  Log->Add(TLogEntryType::letWarning, "careful");
  // The cast is valid because Log was assigned a TCaptureLog just above.
  EXPECT_EQ(static_cast<TCaptureLog&>(*Log).Lines.at(0), "Warn.:careful");
  FileLog::Finalization();
  EXPECT_FALSE(Log);
  EXPECT_EQ(destroyed, 1);
  // A second end finds Log empty, so the count stays at 1.
  FileLog::Finalization();
  EXPECT_EQ(destroyed, 1);
}

TEST(FileLog, TLogWritesThroughItsThread) {
  std::mutex lock;
  std::vector<std::string> lines;
  {
    // The lambda refers to lock and lines, which are declared outside the block and so outlive the
    // writer thread.
    TLog log([&](const std::string& ALine) {
      std::lock_guard g(lock);
      lines.push_back(ALine);
    });
    log.SetUserNumber(42);
    log.MethodEnter("TLoginSMX.Login");
    log.Add(TLogEntryType::letInfo, "TLoginSMX.Login", "signed in");
    log.Add(TLogEntryType::letWarning, "plain");
    log.Add(TLogEntryType::letError, "TXState.Get", "failed", "StateNameOld;StateNameNew", {"a", "b"},
            TParamPrintStyle::ppsBasic2);
    log.MethodExit();
    // Lines arrive on another thread; without this wait the size check could run before they are
    // written.
    log.Flush();
    // Declared after log, so it is released before log's destructor joins the writer. Once the
    // block ends that thread is gone, and lines can be read without the lock.
    std::lock_guard g(lock);
    ASSERT_EQ(lines.size(), 5u);
  }
  // "yyyy-mm-dd hh:nn:ss.zzz " is 24 characters.
  for (const auto& l : lines) ASSERT_GT(l.size(), 24u);
  // Date 10, blank 1, time 8, dot 1, milliseconds 3 and blank 1 make the 24 characters skipped
  // here.
  EXPECT_EQ(lines[0].substr(24), "[42] Debug: TLoginSMX.Login: Enter");
  EXPECT_EQ(lines[1].substr(24), "[42] Info.: TLoginSMX.Login: signed in");
  // The blank after "Warn.:" comes from Write, not from the prefix table.
  EXPECT_EQ(lines[2].substr(24), "[42] Warn.: plain");
  EXPECT_EQ(lines[3].substr(24), "[42] Error: TXState.Get: failed [StateNameOld: a, StateNameNew: b]");
  // MethodExit takes no name; this one comes from the stack that MethodEnter filled.
  EXPECT_EQ(lines[4].substr(24), "[42] Debug: TLoginSMX.Login: Exit");
}

TEST(FileLog, TLogThreadKeepsUserNumber) {
  // A null sink gives an empty std::function. Execute skips the call but still lowers the pending
  // count, which is why Flush returns below.
  TLogThread thread(nullptr);
  EXPECT_EQ(thread.UserNumber(), 0);
  thread.SetUserNumber(7);
  EXPECT_EQ(thread.UserNumber(), 7);
  thread.Enqueue("dropped"); // no sink: nothing written, nothing fails
  thread.Flush();
}

} // namespace
} // namespace kalvero
