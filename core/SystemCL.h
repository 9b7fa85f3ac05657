// Unit SystemCL: the system helpers (TSystemCL: starting files through the desktop with readable errors,
// command-line switches, the program parts' colours, hall colours, the electronic journal's formats, the
// toolchain text, the developer check, and the sibling-module launcher) and the message-identifier registry
// (TMessenger and the process-wide Messenger).
#pragma once

#include "core/ColorCL.h"
#include "core/PersonelAccessTL.h"
#include "core/SystemTL.h"
#include "core/Win32CL.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <map>
#include <memory>
#include <mutex>

namespace kalvero {

class TSystemCL {
public:
  TSystemCL() = delete;

  // Opens FileName: a program is started with the arguments of Params, split as a command line is (blanks
  // separate, a part in double quotes stays whole; no shell), any other file goes to the desktop's associated
  // program (xdg-open). A relative FileName is looked for in DefaultDir (which may itself be relative to the
  // current folder; none: the current folder), never in PATH, and that same file is started, in DefaultDir
  // when one is given. Returns the platform's result code: above 32 on success, else
  // 2 (missing file), 5 (access denied), 8 (out of memory), 11 (not a program) or 31 (no associated
  // program), after showing the matching error message through the UI hooks.
  static int ZUExecuteFile(std::string_view FileName, std::string_view Params, std::string_view DefaultDir,
                           int ShowCmd, HWND AHandle, bool AGetHandle);
  static int ExecuteFile(std::string_view FileName, std::string_view Params, std::string_view DefaultDir,
                         int ShowCmd);
  // ZUExecuteFile in the file's own folder. The path is used as given: Linux names are case-sensitive and
  // there is no 32-bit system-folder redirection to undo.
  static void ExecuteSysNativeFile(std::string_view FileName, std::string_view Params, int ShowCmd,
                                   HWND AHandle);
  // Verb "open" (or none) only; fn in dir as for ZUExecuteFile. The exit code when waiting (for a document:
  // that of xdg-open), 0 when not waiting, -1 on failure.
  static int ShellExec(std::string_view op, std::string_view fn, std::string_view par, std::string_view dir,
                       std::uint16_t Show, bool Wait);
  // Starts the file in Path (the program's folder when empty); true once started. A program started is
  // waited for until it shows a window, at most 15 s (at once without an X11 display, which cannot tell).
  static bool ZuShellExecuteEx(void* Parent, std::string_view Path, std::string_view FileName,
                               std::string_view Operation, std::string_view Parameters, int ShowCmd);
  // The command line holds the switch (ASCII letters without case, whatever IgnoreCase says).
  static bool ZUFindCmdLineSwitch(std::string_view Switch, const TSysCharSet& SwitchChars, bool IgnoreCase);
  static void GetFixedColors(TColor& BackGroundColor, TColor& TextColor, TProgramPart UsedBy);
  static TColor ReturnHallColor(THallColor Value);
  static TProgramPart SelectedArea2ProgramPart(TSelectorAreaFunctions ASelectorAreaFunction);
  // The electronic journal's interchange formats: "YYYY-MM-DD", "YYYY-MM-DDThh:mm:ss", "hh:mm:ss", "YYYY"
  // (always a literal "T" and colons), and the amount with two decimals and the settings' decimal separator.
  static std::string EJournalFormatDate(TDateTime AValue);
  static std::string EJournalFormatDateAndTime(TDateTime AValue);
  static std::string EJournalFormatTime(TDateTime AValue);
  static std::string EJournalFormatYear(TDateTime AValue);
  static std::string EJournalFormatMoney(Currency AValue);
  static std::string EJournalFormatMoney(Currency AValue, const TFormatSettings& ASettings);
  static std::string GetToolchainVersionString();
  // Under a debugger, or "Components" and "Output" found beside the current folder or up to nine above it.
  static bool IsDeveloping();

  // The sibling-module launcher (unit ModuleLauncher). True when the message was delivered. The message
  // names AMainForm's window; Talk2Cashier names the application's main form.
  static bool OpenOtherModule(TCommunicationAction AAction, int AReferenceNumber, int AGuestNumber,
                              int ACustomerNumber, std::string_view AReferenceNumberStr,
                              std::string_view AGuestNumberCSV, TDateTime AStartDate,
                              TProgramPart AOpenModule, std::string_view AExePathFileName,
                              void* ACenterOverform, void* AMainForm, TDateTime AEndDate);
  static bool Talk2Cashier(void* ACenterOverform, TCommunicationAction AAction, int AReferenceNumber,
                           int AGuestNumber, int ACustomerNumber);
};

// Hands out integer identifiers (0, 1, 2, ...; never twice, also after DestroyID) and keeps one integer
// value per identifier, safe for use from several threads.
class TMessenger {
public:
  TMessenger() = default;
  TMessenger(const TMessenger&) = delete;
  TMessenger& operator=(const TMessenger&) = delete;

  int CreateID();
  void DestroyID(int AID);
  // Raises Exception "ID not found!" for an identifier that is not live.
  int Get(int AID);
  // Enters the identifier when it is unknown.
  void Set(int AID, int Message);

private:
  // Re-entrant: CreateID calls Set while holding it.
  std::recursive_mutex FCriticalSection;
  int FID = 0;
  std::map<int, int> FMessages;
};

// The process-wide registry: exists from the start of unit SystemCL to its end (empty otherwise).
extern std::unique_ptr<TMessenger> Messenger;

namespace SystemCL {
void Initialization();
void Finalization();
} // namespace SystemCL
extern const TUnit SystemCLUnit;

} // namespace kalvero
