#include "core/SystemCL.h"

#include "core/FileCL.h"
#include "core/ModuleLauncher.h"
#include "core/TranslationTL.h"
#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <cerrno>

#include <sys/stat.h>

namespace kalvero {

namespace {

// The unit's string resources (identifiers 4700-4799), with their English texts.
constexpr TResStringRec SContactAdministrator{4700, "Contact your System Administrator"};

constexpr int SE_OK = 42;
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int ERROR_BAD_FORMAT = 11;
constexpr int SE_ERR_NOASSOC = 31;

// How long a document's opener (xdg-open) may take to report whether it found a program; one still running
// then has started it.
constexpr int OpenerWaitMs = 10000;

bool Pump() {
  return UiHooks().ProcessMessages();
}

bool Exists(const std::string& APath) {
  struct stat st {};
  return ::stat(APath.c_str(), &st) == 0;
}

int SpawnErrorCode(int AErr) {
  switch (AErr) {
  case ENOENT:
  case ENOTDIR:
    return SE_ERR_FNF;
  case EACCES:
  case EPERM:
    return SE_ERR_ACCESSDENIED;
  case ENOMEM:
  case EAGAIN:
    return SE_ERR_OOM;
  case ENOEXEC:
    return ERROR_BAD_FORMAT;
  default:
    return 0;
  }
}

// The arguments of a command line, split as the platform's programs split theirs: blanks and tabs separate;
// a part in double quotes is kept whole, where "" is one quote; backslashes are literal except before a
// quote, where each pair gives one backslash and an odd one makes the quote literal. No shell sees the text.
std::vector<std::string> SplitCommandLine(std::string_view ALine) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const std::size_t n = ALine.size();
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  for (;;) {
    while (i < n && blank(ALine[i])) ++i;
    if (i >= n) return args;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !blank(ALine[i]))) {
      const char c = ALine[i];
      if (c == '\\') {
        const std::size_t from = i;
        while (i < n && ALine[i] == '\\') ++i;
        const std::size_t count = i - from;
        const bool beforeQuote = i < n && ALine[i] == '"';
        arg.append(beforeQuote ? count / 2 : count, '\\');
        if (beforeQuote && count % 2 == 1) {
          arg += '"';
          ++i;
        }
      } else if (c == '"') {
        if (quoted && i + 1 < n && ALine[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += c;
        ++i;
      }
    }
    args.push_back(std::move(arg));
  }
}

// A program with the arguments of AParams.
std::vector<std::string> ProgramArgs(const std::string& AProgram, std::string_view AParams) {
  std::vector<std::string> argv{AProgram};
  for (std::string& arg : SplitCommandLine(AParams)) argv.push_back(std::move(arg));
  return argv;
}

// A file to start, named once for each side: Lookup from our current folder (in the folder given, where the
// name is relative), Child from the child's working folder, which is that folder.
struct TFileToStart {
  std::string Lookup;
  std::string Child;
};

// The child's name gets "./" where it has no "/", so that no search of PATH finds another program of that
// name, and where it starts with "-", so that the opener does not read it as an option.
TFileToStart ResolveFile(std::string_view AFileName, std::string_view ADir) {
  const std::string file(AFileName);
  if (file.empty() || file.front() == '/') return {file, file};
  return {ADir.empty() ? file : IncludeTrailingPathDelimiter(ADir) + file,
          file.find('/') == std::string::npos || file.front() == '-' ? "./" + file : file};
}

// The desktop's opener for a document.
std::vector<std::string> OpenerArgs(const std::string& AFile) {
  return {"xdg-open", AFile};
}

// Starts FileName the way the platform's shell opens a file: a program directly, anything else through the
// desktop's opener. Returns the platform's result code and, for a started program, its process id.
int ShellOpen(std::string_view AFileName, std::string_view AParams, std::string_view ADir, pid_t& APid) {
  APid = -1;
  const TFileToStart file = ResolveFile(AFileName, ADir);
  if (file.Lookup.empty() || !Exists(file.Lookup)) return SE_ERR_FNF;
  os::TProcessOptions options;
  options.WorkingDir = std::string(ADir);
  int err = 0;
  if (os::IsExecutableFile(file.Lookup)) {
    APid = os::StartProcess(ProgramArgs(file.Child, AParams), options, &err);
    os::ReapWhenEnded(APid); // a started program runs on by itself
    return APid > 0 ? SE_OK : SpawnErrorCode(err);
  }
  APid = os::StartProcess(OpenerArgs(file.Child), options, &err);
  if (APid < 0) return err == ENOENT ? SE_ERR_NOASSOC : SpawnErrorCode(err);
  int code = 0;
  switch (os::WaitForProcess(APid, code, OpenerWaitMs, 100, Pump)) {
  case os::TWaitResult::wrExited:
    APid = -1;
    // xdg-open: 0 success, 2 file missing, 3 no program found, 4 the program failed.
    return code == 0 ? SE_OK : code == 2 ? SE_ERR_FNF : SE_ERR_NOASSOC;
  default:
    os::ReapWhenEnded(APid); // the opener is still at work
    return SE_OK;
  }
}

std::string ShellErrorText(int ACode, std::string_view AFileName) {
  const std::string reboot = "\rSolution: Reboot your system!";
  switch (ACode) {
  case 0:
    return "The operating system is out of memory or resources." + reboot;
  case 2:
    return "The specified path was not found. FileName: " + std::string(AFileName);
  case 3:
    return "The specified path was not found.";
  case 5:
    return "The operating system denied access to the specified file.\r" +
           LoadResString(&SContactAdministrator);
  case 8:
    return "There was not enough memory to complete the operation." + reboot;
  case 11:
    return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
  case 26:
    return "A sharing violation occurred." + reboot;
  case 27:
    return "The filename association is incomplete or invalid.";
  case 28:
    return "The DDE transaction could not be completed because the request timed out.";
  case 29:
    return "The DDE transaction failed.";
  case 30:
    return "The DDE transaction could not be completed because other DDE transactions were being processed.";
  case 31:
    return "There is no application associated with the given filename extension.";
  case 32:
    return "The specified dynamic-link library was not found.";
  default:
    return {};
  }
}

bool IsOpenVerb(std::string_view AVerb) {
  return AVerb.empty() || SameText(AVerb, "open");
}

// ShellOpen, with its error shown for AShownName.
int OpenAndReport(std::string_view AFileName, std::string_view AParams, std::string_view ADir,
                  std::string_view AShownName) {
  pid_t pid = -1;
  const int code = ShellOpen(AFileName, AParams, ADir, pid);
  const std::string text = ShellErrorText(code, AShownName);
  if (!text.empty()) UiHooks().MessageBox(text, TMsgDlgType::mtError);
  return code;
}

} // namespace

// ---- TSystemCL
// ----------------------------------------------------------------------------------------------

int TSystemCL::ZUExecuteFile(std::string_view FileName, std::string_view Params, std::string_view DefaultDir,
                             int /*ShowCmd*/, HWND /*AHandle*/, bool /*AGetHandle*/) {
  return OpenAndReport(FileName, Params, DefaultDir, FileName);
}

int TSystemCL::ExecuteFile(std::string_view FileName, std::string_view Params, std::string_view DefaultDir,
                           int ShowCmd) {
  return ZUExecuteFile(FileName, Params, DefaultDir, ShowCmd, 0, true);
}

void TSystemCL::ExecuteSysNativeFile(std::string_view FileName, std::string_view Params, int /*ShowCmd*/,
                                     HWND /*AHandle*/) {
  // Run from its folder, the file is named by its name alone.
  OpenAndReport(ExtractFileName(FileName), Params, ExtractFileDir(FileName), FileName);
}

int TSystemCL::ShellExec(std::string_view op, std::string_view fn, std::string_view par, std::string_view dir,
                         std::uint16_t /*Show*/, bool Wait) {
  if (!IsOpenVerb(op)) return -1;
  const TFileToStart file = ResolveFile(fn, dir);
  if (file.Lookup.empty() || !Exists(file.Lookup)) return -1;
  const std::vector<std::string> argv =
      os::IsExecutableFile(file.Lookup) ? ProgramArgs(file.Child, par) : OpenerArgs(file.Child);
  os::TProcessOptions options;
  options.WorkingDir = std::string(dir);
  const pid_t pid = os::StartProcess(argv, options);
  if (pid < 0) return -1;
  int code = -1;
  if (Wait && os::WaitForProcess(pid, code, -1, 100, Pump) == os::TWaitResult::wrExited) return code;
  os::ReapWhenEnded(pid);
  return Wait ? -1 : 0;
}

bool TSystemCL::ZuShellExecuteEx(void* /*Parent*/, std::string_view Path, std::string_view FileName,
                                 std::string_view Operation, std::string_view Parameters, int /*ShowCmd*/) {
  if (!IsOpenVerb(Operation)) return false;
  const std::string dir = Path.empty() ? TFileCL::AppPath() : std::string(Path);
  pid_t pid = -1;
  if (ShellOpen(FileName, Parameters, dir, pid) <= 32) return false;
  // A document's opener has ended by now (pid -1): nothing to wait for, as for a process without input.
  if (pid > 0) TWin32CL::WaitForInputIdle(pid, InputIdleTimeoutMs);
  return true;
}

bool TSystemCL::ZUFindCmdLineSwitch(std::string_view Switch, const TSysCharSet& SwitchChars,
                                    bool /*IgnoreCase*/) {
  const int count = os::ParamCount();
  for (int i = 1; i <= count; ++i) {
    const std::string arg = os::ParamStr(i);
    if (SwitchChars.none()) {
      if (SameText(arg, Switch)) return true;
      continue;
    }
    if (arg.empty()) continue;
    std::size_t pos = 0;
    const char32_t first = utf8::Decode(arg, pos);
    if (first < SwitchChars.size() && SwitchChars[first] &&
        SameText(std::string_view(arg).substr(pos), Switch))
      return true;
  }
  return false;
}

void TSystemCL::GetFixedColors(TColor& BackGroundColor, TColor& TextColor, TProgramPart UsedBy) {
  TextColor = 0xFFFFFF;
  switch (UsedBy) {
  case TProgramPart::ppMarketing:
    BackGroundColor = 0xC246B1;
    break;
  case TProgramPart::ppCashier:
    BackGroundColor = 0x7900C0;
    break;
  case TProgramPart::ppHotelSetup:
    BackGroundColor = 0x00B9FF;
    break;
  case TProgramPart::ppManagement:
    BackGroundColor = 0x5648E7;
    break;
  case TProgramPart::ppReports:
    BackGroundColor = 0x52B44E;
    break;
  default:
    BackGroundColor = 0xD77800;
  }
}

TColor TSystemCL::ReturnHallColor(THallColor Value) {
  switch (Value) {
  case THallColor::HallNoColor:
    return 0x000000;
  case THallColor::HallGreen:
    return 0xCCE6CC;
  case THallColor::HallPink:
    return 0xCCCCFF;
  case THallColor::HallBlue:
    return 0xFFCCCC;
  case THallColor::HallYellow:
    return 0xCCFFFF;
  case THallColor::HallTurkis:
    return 0xE1FF75;
  case THallColor::HallPistacie:
    return 0xCFFFE1;
  case THallColor::HallViolet:
    return 0xC0C0C0;
  case THallColor::HallYellowSpec:
    return 0x17BDFF;
  case THallColor::HallOrange:
    return 0x7891FF;
  }
  return 0x000000;
}

TProgramPart TSystemCL::SelectedArea2ProgramPart(TSelectorAreaFunctions ASelectorAreaFunction) {
  switch (ASelectorAreaFunction) {
  case TSelectorAreaFunctions::afExecBooking:
    return TProgramPart::ppReception;
  case TSelectorAreaFunctions::afExecCashier:
    return TProgramPart::ppCashier;
  case TSelectorAreaFunctions::afExecMarketing:
    return TProgramPart::ppMarketing;
  case TSelectorAreaFunctions::afExecManagement:
    return TProgramPart::ppManagement;
  case TSelectorAreaFunctions::afExecHotelSetUp:
    return TProgramPart::ppHotelSetup;
  case TSelectorAreaFunctions::afExecReports:
    return TProgramPart::ppReports;
  case TSelectorAreaFunctions::afExecNightAudit:
    return TProgramPart::ppNightAudit;
  default:
    return TProgramPart::ppSelector;
  }
}

// The journal is an interchange format: the "T" and the colons are literals, never the locale's separators.
std::string TSystemCL::EJournalFormatDate(TDateTime AValue) {
  return FormatDateTime("yyyy\"-\"mm\"-\"dd", AValue);
}

std::string TSystemCL::EJournalFormatDateAndTime(TDateTime AValue) {
  return FormatDateTime("yyyy\"-\"mm\"-\"dd\"T\"hh\":\"nn\":\"ss", AValue);
}

std::string TSystemCL::EJournalFormatTime(TDateTime AValue) {
  return FormatDateTime("hh\":\"nn\":\"ss", AValue);
}

std::string TSystemCL::EJournalFormatYear(TDateTime AValue) {
  return FormatDateTime("yyyy", AValue);
}

std::string TSystemCL::EJournalFormatMoney(Currency AValue) {
  return FormatCurr("0.00", AValue);
}

std::string TSystemCL::EJournalFormatMoney(Currency AValue, const TFormatSettings& ASettings) {
  return FormatCurr("0.00", AValue, ASettings);
}

std::string TSystemCL::GetToolchainVersionString() {
  return "GNU C++ " __VERSION__;
}

bool TSystemCL::IsDeveloping() {
  if (TWin32CL::IsDebuggerAttached()) return true;
  std::string dir = ".";
  for (int level = 0; level < 10; ++level) {
    if (os::DirectoryExists(dir + "/Components") && os::DirectoryExists(dir + "/Output")) return true;
    dir += "/..";
  }
  return false;
}

bool TSystemCL::OpenOtherModule(TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber,
                                int ACustomerNumber, std::string_view AReferenceNumberStr,
                                std::string_view AGuestNumberCSV, TDateTime AStartDate,
                                TProgramPart AOpenModule, std::string_view AExePathFileName,
                                void* ACenterOverform, void* AMainForm, TDateTime AEndDate) {
  TModuleMessage message;
  message.Action = AAction;
  message.ReferenceNumber = AReferenceNumber;
  message.GuestNumber = AGuestNumber;
  message.CustomerNumber = ACustomerNumber;
  message.StartDate = AStartDate;
  message.EndDate = AEndDate;
  message.ReferenceNumberStr = std::string(AReferenceNumberStr);
  message.GuestNumberCSV = std::string(AGuestNumberCSV);
  return ModuleLauncher::OpenOtherModule(message, AOpenModule, AExePathFileName, ACenterOverform, AMainForm);
}

bool TSystemCL::Talk2Cashier(void* ACenterOverform, TCommunicationAction AAction, int AReferenceNumber,
                             int AGuestNumber, int ACustomerNumber) {
  return OpenOtherModule(AAction, AReferenceNumber, AGuestNumber, ACustomerNumber, "", "", 0,
                         TProgramPart::ppCashier, TFileCL::ModuleFileName(nullptr), ACenterOverform,
                         UiHooks().MainForm(), 0);
}

// ---- TMessenger
// ---------------------------------------------------------------------------------------------

constinit std::unique_ptr<TMessenger> Messenger;

int TMessenger::CreateID() {
  std::lock_guard lock(FCriticalSection);
  const int id = FID;
  Set(id, 0);
  ++FID;
  return id;
}

void TMessenger::DestroyID(int AID) {
  std::lock_guard lock(FCriticalSection);
  FMessages.erase(AID);
}

int TMessenger::Get(int AID) {
  std::lock_guard lock(FCriticalSection);
  const auto it = FMessages.find(AID);
  if (it == FMessages.end()) throw Exception("ID not found!");
  return it->second;
}

void TMessenger::Set(int AID, int Message) {
  std::lock_guard lock(FCriticalSection);
  FMessages[AID] = Message;
}

namespace SystemCL {

void Initialization() {
  Messenger = std::make_unique<TMessenger>();
}

void Finalization() {
  Messenger.reset();
}

} // namespace SystemCL

constinit const TUnit SystemCLUnit{"SystemCL", &SystemCL::Initialization, &SystemCL::Finalization};

} // namespace kalvero
