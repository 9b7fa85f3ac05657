// Unit FileLog: the process-wide logger reference Log and the vocabulary a logger builds its
// lines from. Log is empty unless a host program assigns a logger (none of the three programs does), so every
// call site tests it first:
//
//   if (Log) Log->Add(TLogEntryType::letError, "TSystemCL.OpenOtherModule.ModuleStartup", AText);
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Units.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace kalvero {

enum class TLogEntryType : std::uint8_t {
  letNone = 0,
  letInfo = 1,
  letDebug = 2,
  letWarning = 3,
  letError = 4,
};

// The prefix of a line of each kind ("Warn.:" has no trailing blank).
inline constexpr TEnumArray<TLogEntryType, std::string_view, 5> LogEntries{
    {"", "Info.: ", "Debug: ", "Warn.:", "Error: "}};

// How a logged parameter list is printed.
enum class TParamPrintStyle : std::uint8_t {
  ppsBasic = 0,
  ppsBasic2 = 1,
  ppsExtended = 2,
};

// Names of the value kinds of a parameter list, by kind code (TVarRec::VType).
inline constexpr std::array<std::string_view, 18> vTypeDesc{
    "vtInteger",  "vtBoolean", "vtChar",      "vtExtended",   "vtString",    "vtPointer",
    "vtPChar",    "vtObject",  "vtClass",     "vtWideChar",   "vtPWideChar", "vtAnsiString",
    "vtCurrency", "vtVariant", "vtInterface", "vtWideString", "vtInt64",     "vtUnicodeString"};

// How a Boolean is written in a log line: Bool2Str[false], Bool2Str[true].
inline constexpr std::array<std::string_view, 2> Bool2Str{"False", "True"};

// The logger interface; every operation does nothing here.
class TLogBase {
public:
  virtual ~TLogBase() = default;

  virtual void SetUserNumber(int Value);
  virtual void MethodEnter(std::string_view AMethodName);
  virtual void MethodExit();
  virtual void Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString);
  virtual void Add(TLogEntryType AEntryType, std::string_view AString);
  virtual void Add(TLogEntryType AEntryType, std::string_view AString, std::string_view AParamNames,
                   std::span<const TVarRec> AConstArray, TParamPrintStyle AStyle);
  virtual void Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString,
                   std::string_view AParamNames, std::span<const TVarRec> AConstArray,
                   TParamPrintStyle AStyle);

  // The parameter-list forms with the values written in place: Add(let, "Text", "A;B", {1, "x"}, style).
  void Add(TLogEntryType AEntryType, std::string_view AString, std::string_view AParamNames,
           std::initializer_list<TVarRec> AConstArray, TParamPrintStyle AStyle) {
    Add(AEntryType, AString, AParamNames, std::span<const TVarRec>(AConstArray.begin(), AConstArray.size()),
        AStyle);
  }
  void Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString,
           std::string_view AParamNames, std::initializer_list<TVarRec> AConstArray,
           TParamPrintStyle AStyle) {
    Add(AEntryType, AMethodName, AString, AParamNames,
        std::span<const TVarRec>(AConstArray.begin(), AConstArray.size()), AStyle);
  }
};

// One value of a parameter list as text (Booleans as Bool2Str; numbers with "." whatever the locale).
std::string LogValueToText(const TVarRec& AValue);
// A parameter list as text: the names of AParamNames (separated by ";") paired with the values in order.
//   ppsBasic     "A=1; B=x"
//   ppsBasic2    "A: 1, B: x"
//   ppsExtended  "A (vtInteger) = 1; B (vtUnicodeString) = x"
// A value without a name is written under its position ("#2"); a name without a value is left out.
std::string LogParamsToText(std::string_view AParamNames, std::span<const TVarRec> AConstArray,
                            TParamPrintStyle AStyle);

// The writer thread of TLog: takes finished lines and writes them to its sink in order, off the caller's
// thread. It keeps the current user number under a lock of its own.
class TLogThread {
public:
  using TSink = std::function<void(const std::string&)>;

  explicit TLogThread(TSink ASink);
  ~TLogThread(); // writes what is queued, then stops
  TLogThread(const TLogThread&) = delete;
  TLogThread& operator=(const TLogThread&) = delete;

  void SetUserNumber(int Value);
  int UserNumber();
  void Enqueue(std::string ALine);
  // Waits until every line queued so far has been written.
  void Flush();

private:
  void Execute();

  TSink FSink;
  std::mutex FUserLock;
  int FUserNumber = 0;
  std::mutex FQueueLock;
  std::condition_variable FQueueChanged;
  std::deque<std::string> FQueue;
  std::size_t FPending = 0;
  bool FTerminated = false;
  std::thread FThread;
};

// A logger that writes lines "yyyy-mm-dd hh:nn:ss.zzz [user] <prefix><method>: <text>" through a TLogThread.
class TLog : public TLogBase {
public:
  // Lines go to ASink (called on the writer thread).
  explicit TLog(TLogThread::TSink ASink);
  // Lines are appended to the file AFileName (UTF-8, one line each, "\n").
  static std::unique_ptr<TLog> ToFile(const std::string& AFileName);
  ~TLog() override;

  using TLogBase::Add;
  void SetUserNumber(int Value) override;
  void MethodEnter(std::string_view AMethodName) override;
  void MethodExit() override;
  void Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString) override;
  void Add(TLogEntryType AEntryType, std::string_view AString) override;
  void Add(TLogEntryType AEntryType, std::string_view AString, std::string_view AParamNames,
           std::span<const TVarRec> AConstArray, TParamPrintStyle AStyle) override;
  void Add(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString,
           std::string_view AParamNames, std::span<const TVarRec> AConstArray,
           TParamPrintStyle AStyle) override;

  void Flush();

private:
  void Write(TLogEntryType AEntryType, std::string_view AMethodName, std::string_view AString);

  std::unique_ptr<TLogThread> FThread;
};

// The process-wide logger reference; the unit frees what it holds at its end.
extern std::unique_ptr<TLogBase> Log;

namespace FileLog {
void Initialization();
void Finalization();
} // namespace FileLog
extern const TUnit FileLogUnit;

} // namespace kalvero
