/*
 * Turns log calls into timestamped text lines and hands them to a writer thread, which passes them
 * to a sink. In TLog the calls that log something end in Write, which builds the whole line on the
 * caller's thread and queues it in TLogThread. Execute takes the queue in batches, and Flush waits
 * on the same lock and condition variable until nothing is pending. The unit's start and end both
 * empty the global Log.
 */
#include "core/FileLog.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

namespace kalvero {

static_assert(AllTextsSet(vTypeDesc) && AllTextsSet(Bool2Str));

// Constant initialization makes Log empty before any dynamic initializer runs, so a test of it is
// valid even during static start-up.
constinit std::unique_ptr<TLogBase> Log;

void TLogBase::SetUserNumber(int) {}
void TLogBase::MethodEnter(std::string_view) {}
void TLogBase::MethodExit() {}
void TLogBase::Add(TLogEntryType, std::string_view, std::string_view) {}
void TLogBase::Add(TLogEntryType, std::string_view) {}
void TLogBase::Add(TLogEntryType, std::string_view, std::string_view, std::span<const TVarRec>,
                   TParamPrintStyle) {}
void TLogBase::Add(TLogEntryType, std::string_view, std::string_view, std::string_view,
                   std::span<const TVarRec>, TParamPrintStyle) {}

namespace {

// The results are views into ANames, valid only as long as its text. Empty names keep their place:
// "A;;B" gives "A", "" and "B", so later names still match their values by position.
std::vector<std::string_view> SplitNames(std::string_view ANames) {
  std::vector<std::string_view> names;
  if (ANames.empty()) return names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t semi = ANames.find(';', start);
    names.push_back(
        ANames.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  return names;
}

// Pads with zeros on the left up to AWidth and never truncates: 7 at width 3 gives "007", 2024 at
// width 2 stays "2024". The buffer holds the longest long long, 20 characters with its sign.
void AppendInt(std::string& AOut, long long AValue, int AWidth = 0) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, AValue);
  for (int n = static_cast<int>(r.ptr - buf); n < AWidth; ++n) AOut += '0';
  AOut.append(buf, r.ptr);
}

// Local time with milliseconds, "yyyy-mm-dd hh:nn:ss.zzz".
std::string Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  // localtime_r fills the caller's own struct; localtime would share one static buffer between
  // logging threads.
  localtime_r(&t, &tm);
  std::string s;
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  AppendInt(s, tm.tm_year + 1900, 4);
  s += '-';
  AppendInt(s, tm.tm_mon + 1, 2);
  s += '-';
  AppendInt(s, tm.tm_mday, 2);
  s += ' ';
  AppendInt(s, tm.tm_hour, 2);
  s += ':';
  AppendInt(s, tm.tm_min, 2);
  s += ':';
  AppendInt(s, tm.tm_sec, 2);
  s += '.';
  AppendInt(s, ms, 3);
  return s;
}

// The methods entered on this thread, innermost last.
thread_local std::vector<std::string> MethodStack;

} // namespace

std::string LogValueToText(const TVarRec& AValue) {
  switch (AValue.VType) {
  case TVarType::vtBoolean:
    return std::string(Bool2Str[AValue.VInt != 0]);
  case TVarType::vtInteger:
  case TVarType::vtInt64:
    return Format("%d", {AValue});
  case TVarType::vtExtended:
    return Format("%g", {AValue}, TFormatSettings::Invariant());
  case TVarType::vtCurrency:
    return Format("%.4f", {AValue}, TFormatSettings::Invariant());
  case TVarType::vtPointer:
  case TVarType::vtObject:
  case TVarType::vtClass:
  case TVarType::vtInterface:
    return AValue.VPointer ? Format("%p", {AValue}) : std::string("nil");
  case TVarType::vtVariant:
    return "(variant)";
  default:
    // Text goes in as an argument, not as the format, so a "%" inside it is printed as it stands.
    // Kinds that are neither listed above nor text give an empty string.
    return AValue.IsText() ? Format("%s", {AValue}) : std::string();
  }
}

std::string LogParamsToText(std::string_view AParamNames, std::span<const TVarRec> AConstArray,
                            TParamPrintStyle AStyle) {
  const auto names = SplitNames(AParamNames);
  std::string out;
  for (std::size_t i = 0; i < AConstArray.size(); ++i) {
    const TVarRec& v = AConstArray[i];
    if (i > 0) out += AStyle == TParamPrintStyle::ppsBasic2 ? ", " : "; ";
    if (i < names.size()) {
      out += names[i];
    } else {
      out += '#';
      AppendInt(out, static_cast<long long>(i + 1));
    }
    switch (AStyle) {
    case TParamPrintStyle::ppsBasic:
      out += '=';
      break;
    case TParamPrintStyle::ppsBasic2:
      out += ": ";
      break;
    case TParamPrintStyle::ppsExtended:
      out += " (";
      // The kind code indexes vTypeDesc directly, so it is checked against the table size first; a
      // code beyond it prints "?".
      out += static_cast<std::size_t>(v.VType) < vTypeDesc.size()
                 ? vTypeDesc[static_cast<std::size_t>(v.VType)]
                 : std::string_view("?");
      out += ") = ";
      break;
    }
    out += LogValueToText(v);
  }
  return out;
}

// FThread is declared last in the class, so the locks, the queue and the flags exist before
// Execute starts using them. Keep it last.
TLogThread::TLogThread(TSink ASink) : FSink(std::move(ASink)), FThread([this] { Execute(); }) {}

TLogThread::~TLogThread() {
  {
    std::lock_guard lock(FQueueLock);
    FTerminated = true;
  }
  // The lock is released by now: Execute must take it again to see FTerminated and finish, so
  // joining while holding it would deadlock.
  FQueueChanged.notify_all();
  if (FThread.joinable()) FThread.join();
}

void TLogThread::SetUserNumber(int Value) {
  std::lock_guard lock(FUserLock);
  FUserNumber = Value;
}

int TLogThread::UserNumber() {
  std::lock_guard lock(FUserLock);
  return FUserNumber;
}

void TLogThread::Enqueue(std::string ALine) {
  {
    std::lock_guard lock(FQueueLock);
    FQueue.push_back(std::move(ALine));
    // Counts lines queued or being written. The queue alone would not do for Flush, as it is
    // already empty while a batch is on its way to the sink.
    ++FPending;
  }
  // The writer and the callers of Flush wait on the same condition variable; waking just one could
  // pick a flusher and leave the writer asleep.
  FQueueChanged.notify_all();
}

// Also waits for lines other threads queue in the meantime. Calling it from the sink would never
// return, since the batch being written still counts as pending.
void TLogThread::Flush() {
  std::unique_lock lock(FQueueLock);
  FQueueChanged.wait(lock, [this] { return FPending == 0; });
}

void TLogThread::Execute() {
  std::unique_lock lock(FQueueLock);
  for (;;) {
    FQueueChanged.wait(lock, [this] { return FTerminated || !FQueue.empty(); });
    if (FQueue.empty()) return; // terminated and everything written
    std::deque<std::string> batch;
    // Taking the whole queue at once lets the sink run without the lock, so Enqueue does not wait
    // for slow output.
    batch.swap(FQueue);
    lock.unlock();
    for (const auto& line : batch) {
      try {
        if (FSink) FSink(line);
      } catch (...) {
        // A failing sink must not end the program from the writer thread; the line is lost.
      }
    }
    lock.lock();
    // Subtracts the batch, not the total: with 3 lines taken and 2 queued meanwhile, 5 becomes 2.
    // Lines whose sink call threw count too, otherwise Flush would hang.
    FPending -= batch.size();
    FQueueChanged.notify_all();
  }
}

TLog::TLog(TLogThread::TSink ASink) : FThread(std::make_unique<TLogThread>(std::move(ASink))) {}

std::unique_ptr<TLog> TLog::ToFile(const std::string& AFileName) {
  // std::function needs a copyable target and a stream can only be moved, so the lambda shares
  // ownership; the file closes when the last copy of the sink goes.
  auto file = std::make_shared<std::ofstream>(AFileName, std::ios::app | std::ios::binary);
  return std::make_unique<TLog>([file](const std::string& ALine) {
    *file << ALine << '\n';
    file->flush();
  });
}

// Destroying FThread joins the writer, so queued lines reach the sink first.
TLog::~TLog() = default;

void TLog::SetUserNumber(int Value) {
  if (FThread) FThread->SetUserNumber(Value);
}

void TLog::MethodEnter(std::string_view AMethodName) {
  // Stores a copy of the name, as MethodExit needs it after the caller's view may be gone. The
  // stack belongs to the thread, not to one TLog.
  MethodStack.emplace_back(AMethodName);
  Write(TLogEntryType::letDebug, AMethodName, "Enter");
}

void TLog::MethodExit() {
  // An exit without a matching enter on this thread logs nothing.
  if (MethodStack.empty()) return;
  const std::string name = std::move(MethodStack.back());
  MethodStack.pop_back();
  Write(TLogEntryType::letDebug, name, "Exit");
}

void TLog::Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString) {
  Write(AEntryType, AMethodName, AString);
}

void TLog::Add(TLogEntryType AEntryType, std::string_view AString) {
  Write(AEntryType, {}, AString);
}

void TLog::Add(TLogEntryType AEntryType, std::string_view AString, std::string_view AParamNames,
               std::span<const TVarRec> AConstArray, TParamPrintStyle AStyle) {
  Add(AEntryType, {}, AString, AParamNames, AConstArray, AStyle);
}

void TLog::Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString,
               std::string_view AParamNames, std::span<const TVarRec> AConstArray, TParamPrintStyle AStyle) {
  std::string text(AString);
  const std::string params = LogParamsToText(AParamNames, AConstArray, AStyle);
  // Without values no brackets are added; "failed" with A=1 in ppsBasic becomes "failed [A=1]".
  if (!params.empty()) {
    if (!text.empty()) text += ' ';
    text += '[';
    text += params;
    text += ']';
  }
  Write(AEntryType, AMethodName, text);
}

void TLog::Flush() {
  if (FThread) FThread->Flush();
}

void TLog::Write(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString) {
  if (!FThread) return;
  std::string line = Timestamp();
  line += " [";
  // The user number is read now, so a later SetUserNumber does not alter lines already queued.
  AppendInt(line, FThread->UserNumber());
  line += "] ";
  line += LogEntries[AEntryType];
  if (AEntryType == TLogEntryType::letWarning) line += ' '; // the prefix itself has no blank
  if (!AMethodName.empty()) {
    line += AMethodName;
    line += ": ";
  }
  line += AString;
  FThread->Enqueue(std::move(line));
}

namespace FileLog {

void Initialization() {
  Log.reset();
}

void Finalization() {
  // Resetting an empty pointer does nothing, so a repeated call is harmless.
  Log.reset();
}

} // namespace FileLog

constinit const TUnit FileLogUnit{"FileLog", &FileLog::Initialization, &FileLog::Finalization};

} // namespace kalvero
