/*
 * Turns an exception into a numbered text report and stores it as an error log row with an
 * optional screen image. ExceptionEvent serves the platform hooks and HandleException, mostly
 * reached through InvokeSilently, serves caught exceptions. Both clear the shared lists, take the
 * image, collect the stack, call BuildMessage and then SaveToDb, in that order, because each step
 * reads what the previous ones left in the globals. A recursive lock covers the sequence, as the
 * inner methods take it again. Where storing fails, the report goes to stderr and the log.
 */
#include "business/crash/MadExceptDebugHandler.h"

#include "business/logs/ErrorLogFX.h"
#include "business/notify/NotificationSMX.h"
#include "business/settings/HotelSetupTX.h"
#include "core/FileCL.h"
#include "core/FileLog.h"
#include "core/StringCL.h"
#include "core/SystemCL.h"
#include "core/UiHooks.h"
#include "data/RDBFX.h"
#include "data/XState.h"
#include "platform/crash/CrashHooks.h"
#include "platform/crash/StackTrace.h"
#include "platform/os/InstallationSettings.h"
#include "platform/os/Process.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/sql/DatabaseError.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace kalvero {
namespace {

std::atomic<ICrashReportLogin*> GLogin{nullptr};
ICrashReportFacts GSystemFacts;
std::atomic<ICrashReportFacts*> GFacts{nullptr};

// One report is built and stored at a time, whichever thread reports; the lists keep the last report.
std::recursive_mutex GLock;
// Holds finished, masked lines. BuildMessage replaces the list in one move at its end, so a build
// that throws leaves it as the caller had cleared it.
std::vector<std::string> GReport;
// Stack lines are collected here before BuildMessage copies them into the report.
std::vector<std::string> GCallStack;
// Filled by TakeScreenShot and emptied by SaveToDb once it is encoded, so an image belongs to one
// report.
std::optional<crash::TRgbImage> GScreenShot;
// Why there is no image: not asked for, or nothing to take.
bool GScreenShotAsked = false;
bool GSilent = false;
bool GNoScreenShot = false;
// The text of the last report whose storing succeeded. A failed one is not remembered, so the same
// text can be tried again.
std::string GLastStored;
// Consulted by ExceptionEvent alone; HandleException builds and stores its report even when a hook
// is set.
TMadExceptDebugHandler::TReportHook GHook;

// The replacement is held by pointer and not owned, so it has to live until SetFacts is called
// with something else.
ICrashReportFacts& Facts() {
  ICrashReportFacts* f = GFacts.load();
  return f ? *f : GSystemFacts;
}

const std::string Dashes(76, '-');

std::string VersionText(const TVersionNumber& V) {
  return std::to_string(V.V1) + "." + std::to_string(V.V2) + "." + std::to_string(V.V3) + "." +
         std::to_string(V.V4);
}

// The password switch of the command line, "/Password..." or "-Password..." in any letter case.
bool IsPasswordSwitch(std::string_view AParam) {
  // "/Password" has nine characters, the switch sign and eight letters. Whatever follows is
  // accepted, so "-PASSWORD:abc" counts as well.
  if (AParam.size() < 9 || (AParam[0] != '/' && AParam[0] != '-')) return false;
  return SameText(AParam.substr(1, 8), "Password");
}

// Lines of a text (LF or CR LF), without a last empty one.
void AddLines(std::vector<std::string>& AList, std::string_view AText) {
  // An empty line in the middle is kept: "a\r\n\nb\n" gives "a", "" and "b". An empty text adds
  // nothing.
  std::size_t start = 0;
  while (start < AText.size()) {
    std::size_t end = AText.find('\n', start);
    if (end == std::string_view::npos) end = AText.size();
    std::string_view line = AText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    AList.emplace_back(line);
    start = end + 1;
  }
}

// The list as the platform's string lists give their text: every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& AList) {
  std::string text;
  for (const std::string& line : AList) text.append(line).append("\r\n");
  return text;
}

// The secrets this process knows: the logon file's password and the installation's database passwords.
std::vector<std::string> KnownSecrets() {
  std::vector<std::string> secrets;
  try {
    // The state is asked only when one is assigned, and a failure here still lets the
    // installation's passwords be read.
    if (TXState::GetDefaultStateAssigned())
      secrets.push_back(TXState::GetDefaultState()->GetParams().Values("Password"));
  } catch (...) {
  }
  for (const char* name : {"DefaultDbPassword", "SignedInUserDbPassword"}) {
    // Each name has its own try, so one that cannot be read does not hide the other.
    try {
      secrets.push_back(os::TInstallationSettings::Read(name));
    } catch (...) {
    }
  }
  return secrets;
}

// No secret leaves the process in a report: values of password keys ("Password=...", "PWD={...}") and the
// literal values of the known secrets become "***". Very short secrets are left, as masking them would
// garble the report without hiding anything.
std::string MaskSecrets(std::string_view AText) {
  std::string text = sql::MaskPasswords(AText);
  for (const std::string& secret : KnownSecrets()) {
    // This also skips empty secrets, which would be found at every position and keep the loop
    // below from ending.
    if (secret.size() < 4) continue;
    // The search goes on behind the three inserted stars. With the secret "abcd", "x=abcd;abcd" is
    // replaced at 2, searched again from 5 and ends as "x=***;***".
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  }
  return text;
}

void LogInfo(std::string_view AText) {
  // Log can be null, and then the entry is dropped.
  if (Log) Log->Add(TLogEntryType::letInfo, AText);
}

void TakeScreenShot() {
  // The old image goes first, so a failed or unwanted capture cannot leave an earlier picture in
  // this report.
  GScreenShot.reset();
  GScreenShotAsked = !GNoScreenShot;
  if (GNoScreenShot) return;
  crash::TRgbImage image;
  if (TMadExceptDebugHandler::GetScreenShot(TScreenShotType::sstPrimaryMonitor, image) && !image.Empty())
    GScreenShot = std::move(image);
}

std::string ExceptionStackText(const std::exception& AException) {
  // Only the program's own Exception type carries recorded addresses. Other exceptions give an
  // empty text, from which AddLines makes no lines.
  if (const auto* e = dynamic_cast<const Exception*>(&AException))
    return crash::StackText(e->StackAddresses());
  return {};
}

void WriteLostReport(std::string_view AWhy, const std::string& AReport) {
  // A string_view need not end in a zero byte, so its length is passed along with the pointer. The
  // flush makes sure the text is out even if the process ends right afterwards.
  std::fprintf(stderr, "The error report could not be stored (%.*s):\n%s\n", static_cast<int>(AWhy.size()),
               AWhy.data(), AReport.c_str());
  std::fflush(stderr);
  if (Log)
    Log->Add(TLogEntryType::letError, "TMadExceptDebugHandler.SaveToDb", std::string(AWhy) + "\r" + AReport);
}

} // namespace

namespace {
// The notification bus's silent report: the exception as it is, without extra text.
void ReportSilently(Exception* AException) {
  // InvokeSilently takes a second, defaulted parameter, and a function pointer does not carry
  // defaults, hence this one-parameter form.
  TMadExceptDebugHandler::InvokeSilently(AException);
}
} // namespace

namespace CrashReportLogin {
void Register(ICrashReportLogin* ALogin) noexcept {
  GLogin.store(ALogin);
}
ICrashReportLogin* Get() noexcept {
  return GLogin.load();
}
} // namespace CrashReportLogin

TDateTime ICrashReportFacts::Now() {
  // The qualifier is needed: a plain Now() would find this member and call itself without end.
  return kalvero::Now();
}
TFormatSettings ICrashReportFacts::FormatSettings() {
  return GetFormatSettings();
}
TDateTime ICrashReportFacts::ApplicationStartTime() {
  return TWin32CL::GetApplicationStartTime(::getpid());
}
std::string ICrashReportFacts::ModuleFileName() {
  return TFileCL::ModuleFileName(nullptr);
}
TVersionNumber ICrashReportFacts::FileVersion() {
  // ModuleFileName is virtual, so a subclass that replaces it also changes the file whose version
  // is read.
  return TWin32CL::GetFileVersion(ModuleFileName());
}
std::string ICrashReportFacts::ToolchainVersion() {
  return TSystemCL::GetToolchainVersionString();
}
std::vector<std::string> ICrashReportFacts::Parameters() {
  std::vector<std::string> params;
  // Counting starts at 1 because parameter 0 is the program itself.
  for (int i = 1; i <= os::ParamCount(); ++i) params.push_back(os::ParamStr(i));
  return params;
}
std::string ICrashReportFacts::UserName() {
  return TWin32CL::GetUser();
}
std::string ICrashReportFacts::ComputerName() {
  return TWin32CL::GetCompName();
}
std::string ICrashReportFacts::SystemUptime() {
  return TWin32CL::GetSystemUptime();
}
crash::TSystemFacts ICrashReportFacts::SystemFacts() {
  return crash::ReadSystemFacts();
}
bool ICrashReportFacts::GrabActiveWindow(crash::TRgbImage& AImage) {
  return UiHooks().GrabActiveWindow(AImage);
}

// The call stack gets the exception's own stack, a blank line, the stack of the reporting thread
// and another blank line. A hook then receives the lists in place of the build and store steps.
void TMadExceptDebugHandler::ExceptionEvent(std::exception_ptr AException, const std::string& AThreadStack) {
  std::lock_guard<std::recursive_mutex> guard(GLock);
  LogInfo("MadExceptionHandler: alignment with filelog entries.");
  GReport.clear();
  GCallStack.clear();
  TakeScreenShot();
  std::string message = crash::ExceptionMessage(AException);
  // Rethrowing a null exception_ptr is undefined, so a null one skips this and is reported with
  // the thread's stack alone.
  if (AException) {
    try {
      // Rethrowing is the way to reach the object behind an exception_ptr. Something that is no
      // std::exception adds no stack lines.
      std::rethrow_exception(AException);
    } catch (const std::exception& e) {
      AddLines(GCallStack, ExceptionStackText(e));
    } catch (...) {
    }
  }
  GCallStack.emplace_back();
  AddLines(GCallStack, AThreadStack);
  GCallStack.emplace_back();
  if (GHook) {
    // The image pointer refers to the shared image, which the next report discards, so a hook that
    // needs it longer has to copy it.
    GHook(AException, GReport, GCallStack, GScreenShot ? &*GScreenShot : nullptr);
    return;
  }
  // SaveToDb stores the list that BuildMessage fills, so the two cannot change places.
  BuildMessage(nullptr, message);
  SaveToDb(message);
}

void TMadExceptDebugHandler::HandleException(TObject* Sender, const std::exception& AException) {
  std::lock_guard<std::recursive_mutex> guard(GLock);
  LogInfo("TMadExcept.HandleException: alignment with filelog entries.");
  GReport.clear();
  GCallStack.clear();
  TakeScreenShot();
  // Just the exception's own stack is listed here, as no thread stack is passed in.
  AddLines(GCallStack, ExceptionStackText(AException));
  GCallStack.emplace_back();
  BuildMessage(Sender, AException.what());
  SaveToDb(AException.what());
}

void TMadExceptDebugHandler::InvokeSilently(Exception* AException, std::string_view AExtraLogging) noexcept {
  try {
    std::optional<Exception> substitute;
    if (!AException) {
      substitute.emplace("Programming error. Always remember to pass Exception object to InvokeSilently");
      AException = &*substitute;
    }
    // The caller's exception is changed before it is reported, so the prefix also shows up
    // wherever the caller uses the message later.
    if (!AExtraLogging.empty())
      AException->SetMessage("[" + std::string(AExtraLogging) + "] " + AException->Message());
    std::lock_guard<std::recursive_mutex> guard(GLock);
    GSilent = true;
    try {
      // SaveToDb does not throw, so what is caught below comes from the steps before it, such as
      // the database reads in BuildMessage.
      HandleException(nullptr, *AException);
    } catch (const std::exception& e) {
      // The report could not even be built (the database is gone): the exception is not lost all the same.
      WriteLostReport(e.what(), MaskSecrets(AException->Message()));
    } catch (...) {
      WriteLostReport("unknown error", MaskSecrets(AException->Message()));
    }
    GSilent = false;
  } catch (...) {
    GSilent = false;
  }
}

void TMadExceptDebugHandler::InvokeSilentlyNS(Exception* AException,
                                              std::string_view AExtraLogging) noexcept {
  try {
    // The lock is recursive, so InvokeSilently can take it again on this thread.
    std::lock_guard<std::recursive_mutex> guard(GLock);
    GNoScreenShot = true;
    InvokeSilently(AException, AExtraLogging);
  } catch (...) {
  }
  GNoScreenShot = false;
}

// Gathers the facts first, then writes the sections into a local list and masks them. The hotel
// date, the server version and a setting are read on the way, so an exception can leave this
// method before the shared list is replaced.
void TMadExceptDebugHandler::BuildMessage(TObject* /*ASender*/, std::string_view AExceptionMessage) {
  std::lock_guard<std::recursive_mutex> guard(GLock);
  ICrashReportFacts& facts = Facts();
  const TFormatSettings fs = facts.FormatSettings();
  // Read once, so that the system date line, the up time and the exception date agree.
  const TDateTime now = facts.Now();
  const TVersionNumber version = facts.FileVersion();
  const std::string v = VersionText(version);
  const std::string toolchain = facts.ToolchainVersion();
  const std::string module = ExtractFileName(facts.ModuleFileName());
  const std::string user = facts.UserName();
  const std::string computer = facts.ComputerName();
  const crash::TSystemFacts system = facts.SystemFacts();
  const TDateTime started = facts.ApplicationStartTime();

  std::vector<std::string> r;
  r.push_back("Kalvero information:");
  r.push_back(Dashes);
  ICrashReportLogin* login = CrashReportLogin::Get();
  if (login && login->LoggedIn()) {
    r.push_back("  0.0 Hotelname          : " + login->HotelName());
    r.push_back("  0.1 UserIDCode         : " + login->UserName());
    r.push_back("  0.2 Name               : " + login->FullName());
    r.push_back("  0.3 Terminal name      : " + login->Terminal());
  }
  // Takes the day from the hotel's system date and the time from the clock. As TDateTime counts
  // days with the time as fraction, 45000.75 and 46000.5 give 45000 + 0.5 = 45000.5.
  r.push_back("  0.4 System date        : " +
              FormatDateTime(fs.LongDateFormat, DateOf(THotelSetupTX::SystemDateGet()) + TimeOf(now), fs));
  r.push_back(std::string("  0.5 Silently           : ") + (GSilent ? "TRUE" : "False"));
  r.push_back("  0.6 Build by           : " + version.Comments);
  r.push_back("  0.7 Version            : " + v + " - " + toolchain);
  r.push_back("  0.8 Subversion revision: " + version.SubVersionRevision);
  r.push_back("  0.9 MSSQL Server/Db ver: " + TMSSQLRDBFX::GetMSSQLVersion(TXState::GetDefaultState()) +
              " / " + THotelSetupTX::Setting(TSetting::hsDatabaseVersionNumber));
  r.emplace_back();
  r.push_back("MadExcept information:");
  // Our own window is the only image taken, and only on X11: the report says when there is none.
  if (!GScreenShot)
    r.push_back(GScreenShotAsked ? "  Screen image: none (no display or no window of this program)"
                                 : "  Screen image: none (not asked for)");
  r.emplace_back();
  r.push_back("Application:");
  r.push_back(Dashes);
  r.push_back("  1.1 Start Date      : " + DateTimeToStr(started, fs));
  r.push_back("  1.2 Name/Description: " + module);
  r.push_back("  1.3 Version Number  : " + v);
  std::string params;
  // The whole switch is replaced, since its value need not be one of the known secrets.
  // "/Password:abc" and "/x" give "/Password:xxxx /x ".
  for (const std::string& p : facts.Parameters()) params += IsPasswordSwitch(p) ? "/Password:xxxx " : p + " ";
  r.push_back("  1.4 Parameters      : " + params);
  r.push_back("  1.5 Compilation Date: ");
  r.push_back("  1.6 Up Time         : " + FormatDateTime(fs.LongTimeFormat, now - started, fs));
  r.emplace_back();
  r.push_back("Exception:");
  r.push_back(Dashes);
  r.push_back("  2.1 Date          : " + TString::Datetime2Str(now, fs));
  r.push_back("  2.2 Address       : ");
  r.push_back("  2.3 Module Name   : " + module);
  r.push_back("  2.4 Module Version: " + v + " - " + toolchain);
  r.push_back("  2.5 Type          : Exception");
  r.push_back("  2.6 Message       : " + std::string(AExceptionMessage));
  r.emplace_back();
  r.push_back("User:");
  r.push_back(Dashes);
  r.push_back("  3.1 ID        : " + user);
  r.push_back("  3.2 Name      : " + computer);
  // Linux has no registered organisation or owner of the installation.
  r.push_back("  3.3 Company   : ");
  r.push_back("  3.4 Owner     : ");
  r.emplace_back();
  r.push_back("Computer:");
  r.push_back(Dashes);
  r.push_back("  5.1 Name            : " + computer);
  r.push_back("  5.2 Total Memory    : " + std::to_string(system.TotalMemory));
  r.push_back("  5.3 Free Memory     : " + std::to_string(system.AvailableMemory));
  if (system.Disk) {
    // This is 1024 * 1024 * 1024, and the division drops the remainder: 1610612736 bytes show as
    // 1GB.
    constexpr std::uint64_t GB = 1073741824;
    r.push_back("  5.4 Total Disk      : " + std::to_string(system.Disk->Total) + " (" +
                std::to_string(system.Disk->Total / GB) + "GB Total)");
    r.push_back("  5.5 Free Disk       : " + std::to_string(system.Disk->Available) + " (" +
                std::to_string(system.Disk->Available / GB) + "GB Total)");
  }
  r.push_back("  5.6 System Up Time  : " + facts.SystemUptime());
  r.push_back("  5.7 Processor       : " + system.Processor);
  r.emplace_back();
  r.push_back("Operating System:");
  r.push_back(std::string(47, '-'));
  r.push_back("  6.1 Type            : " + system.OsName + " " + system.OsRelease);
  r.emplace_back();
  r.push_back("Call Stack:");
  r.push_back(Dashes);
  // The whole stack becomes one entry that contains its own line ends.
  r.push_back(JoinLines(GCallStack));
  r.emplace_back();
  // Masking runs over the finished lines, so message, parameters and stack are covered alike, and
  // it has to come before the list is shared.
  for (std::string& line : r) line = MaskSecrets(line);
  GReport = std::move(r);
}

void TMadExceptDebugHandler::SaveToDb(std::string_view AExecptionMessage) noexcept {
  // Locking is deferred into the try, because an exception from it would otherwise end the program
  // in this noexcept function. Declared out here, the guard still holds the lock while the
  // handlers below run.
  std::unique_lock<std::recursive_mutex> guard(GLock, std::defer_lock);
  // Declared outside the try so that the handlers can still write it out.
  std::string report;
  try {
    guard.lock();
    const std::string message = Utf8ToCp1252(MaskSecrets(AExecptionMessage));
    std::vector<std::uint8_t> jpeg;
    if (GScreenShot) jpeg = crash::EncodeJpeg(*GScreenShot);
    // Dropped even when the report turns out to be a repeat, so it cannot end up in a later row.
    GScreenShot.reset();
    report = GetErrorReportText();
    // The whole text is compared, so the same error with another date or time in its report gets a
    // row of its own. An empty report equals the initial empty value and is not stored.
    if (report == GLastStored) return;
    TDbState* state = TXState::Get("JclDebugHandler_SaveToDb", nullptr, true, true);
    bool commit = false;
    try {
      // The query lives inside this block and is therefore gone before Drop gives up the state it
      // works on.
      TErrorLogFX query(nullptr, state);
      query.SetSelectMode(TSelectModeSet{TSelectMode::smNone});
      query.GetClient().Open();
      query.GetClient().Insert();
      query.Properties().SetDate(THotelSetupTX::SystemDateTimeGet());
      query.Properties().SetState(Ord(TErrorLogState::eltPending));
      query.Properties().SetNote(report);
      if (!jpeg.empty()) query.Properties().SetScreenDump(std::move(jpeg));
      query.Properties().SetLogFile(std::vector<std::uint8_t>(message.begin(), message.end()));
      query.GetClient().ApplyUpdates(-1);
      // Reached only when nothing above has thrown, so a partly written row is not committed.
      commit = true;
    } catch (...) {
      // The state is given up without a commit, and the rethrow lets the outer handlers write the
      // report elsewhere.
      TXState::Drop(state, false, false);
      throw;
    }
    TXState::Drop(state, commit, false);
    // Set after the commit, as an earlier assignment would make a retry of a failed report look
    // like a repeat.
    GLastStored = report;
  } catch (const std::exception& e) {
    try {
      // Writing the text can itself run out of memory, and nothing may leave this function, hence
      // the inner try.
      WriteLostReport(e.what(), report);
    } catch (...) {
    }
  } catch (...) {
    try {
      WriteLostReport("unknown error", report);
    } catch (...) {
    }
  }
}

bool TMadExceptDebugHandler::GetScreenShot(TScreenShotType AShotType, crash::TRgbImage& AImage) {
  if (AShotType == TScreenShotType::sstDesktop) return false;
  crash::TRgbImage image;
  // The grab goes into a local image, so AImage keeps its content when the grab fails or gives an
  // empty picture.
  if (!Facts().GrabActiveWindow(image) || image.Empty()) return false;
  AImage = std::move(image);
  return true;
}

std::string TMadExceptDebugHandler::GetErrorReportText() {
  std::lock_guard<std::recursive_mutex> guard(GLock);
  return JoinLines(GReport);
}

void TMadExceptDebugHandler::Install() {
  // The handler is set before the terminate handler that reports through it is installed.
  crash::SetExceptionHandler(&TMadExceptDebugHandler::ExceptionEvent);
  crash::InstallTerminateHandler();
  crash::RecordExceptionStacks(true);
}

void TMadExceptDebugHandler::Uninstall() {
  crash::SetExceptionHandler({});
  crash::RecordExceptionStacks(false);
}

void TMadExceptDebugHandler::SetReportHook(TReportHook AHook) {
  // The lock keeps the hook from being exchanged while another thread is in the middle of a
  // report. An empty hook brings back the normal build and store.
  std::lock_guard<std::recursive_mutex> guard(GLock);
  GHook = std::move(AHook);
}

void TMadExceptDebugHandler::SetFacts(ICrashReportFacts* AFacts) noexcept {
  GFacts.store(AFacts);
}

void TMadExceptDebugHandler::ClearLastStored() {
  std::lock_guard<std::recursive_mutex> guard(GLock);
  GLastStored.clear();
}

void TMadExceptDebugHandler::Initialization() {
  {
    // The inner block releases the lock before the handlers are registered.
    std::lock_guard<std::recursive_mutex> guard(GLock);
    GReport.clear();
    GCallStack.clear();
    GScreenShot.reset();
    GSilent = false;
    GNoScreenShot = false;
  }
  // Formloader's build carries no handler; Formsmith's reports what nobody caught.
  if (GetProgramVariant() == TProgramVariant::Formsmith) Install();
  // A failing bus subscriber is reported without a dialog wherever the handler is carried.
  if (GetProgramVariant() != TProgramVariant::Formloader) TNotificationSMX::SetSilentReport(&ReportSilently);
}

// The sources of reports are disconnected first and the shared texts cleared afterwards, so the
// registered hooks do not refill them.
void TMadExceptDebugHandler::Finalization() {
  TNotificationSMX::SetSilentReport(nullptr);
  if (GetProgramVariant() == TProgramVariant::Formsmith) Uninstall();
  std::lock_guard<std::recursive_mutex> guard(GLock);
  GReport.clear();
  GCallStack.clear();
  GLastStored.clear();
}

// Pairs the two functions so that the program's unit list can run them at its start and end.
const TUnit MadExceptDebugHandlerUnit{"MadExceptDebugHandler", &TMadExceptDebugHandler::Initialization,
                                      &TMadExceptDebugHandler::Finalization};

} // namespace kalvero
