// Unit MadExceptDebugHandler: the crash-report handler. It turns an exception into a numbered plain-text
// report (with an image of the program's window when there is a display) and stores it as one ErrorLog row
// in a unit of work of its own; it never shows a dialog. It is reached from the platform's exception hooks
// (terminate handler, guarded entry points, the GUI's event dispatch) once installed, and from business code
// that reports a caught exception through InvokeSilently.
#pragma once

#include "core/Win32CL.h"
#include "platform/crash/ScreenImage.h"
#include "platform/crash/SystemInfo.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

enum class TScreenShotType { sstActiveWindow, sstActiveClientArea, sstPrimaryMonitor, sstDesktop };

// The signed-in user as the report shows it. The login service registers itself here when it starts; with
// none registered nobody counts as signed in.
class ICrashReportLogin {
public:
  virtual ~ICrashReportLogin() = default;
  // The login service is in its logged-in state.
  virtual bool LoggedIn() = 0;
  // The name of the login's hotel (THotelSMX.HotelName of the hotel number, relaxed).
  virtual std::string HotelName() = 0;
  virtual std::string UserName() = 0;
  virtual std::string FullName() = 0;
  virtual std::string Terminal() = 0;
};

namespace CrashReportLogin {
void Register(ICrashReportLogin* ALogin) noexcept;
ICrashReportLogin* Get() noexcept;
} // namespace CrashReportLogin

// The facts of the process, the machine and the clock that a report lists. The defaults read the running
// system; tests give fixed ones.
class ICrashReportFacts {
public:
  virtual ~ICrashReportFacts() = default;
  virtual TDateTime Now();
  virtual TFormatSettings FormatSettings();
  virtual TDateTime ApplicationStartTime();
  // The program file with its folder.
  virtual std::string ModuleFileName();
  virtual TVersionNumber FileVersion();
  virtual std::string ToolchainVersion();
  // The command-line arguments, without the program.
  virtual std::vector<std::string> Parameters();
  virtual std::string UserName();
  virtual std::string ComputerName();
  virtual std::string SystemUptime();
  virtual crash::TSystemFacts SystemFacts();
  // The program's window as an image (through the desktop's hooks); false without one.
  virtual bool GrabActiveWindow(crash::TRgbImage& AImage);
};

class TMadExceptDebugHandler {
public:
  TMadExceptDebugHandler() = delete;

  // Called with the empty report list, the call-stack list and the screen image instead of building and
  // storing a report (none of the programs sets one).
  using TReportHook =
      std::function<void(std::exception_ptr AException, std::vector<std::string>& AReport,
                         std::vector<std::string>& ACallStack, const crash::TRgbImage* AScreenShot)>;

  // The handler of the platform's exception hooks: reports AException with the stack of the reporting thread.
  static void ExceptionEvent(std::exception_ptr AException, const std::string& AThreadStack);
  // Reports one exception: screen image, stack, report, store. A failure while the report is built passes to
  // the caller.
  static void HandleException(TObject* Sender, const std::exception& AException);
  // Reports a caught exception without any dialog; never raises. Null reports a programming error; extra text
  // changes the exception's message in place to "[extra] old".
  static void InvokeSilently(Exception* AException, std::string_view AExtraLogging = {}) noexcept;
  // The same without a screen image.
  static void InvokeSilentlyNS(Exception* AException, std::string_view AExtraLogging = {}) noexcept;
  // Fills the report list (ASender is not used).
  static void BuildMessage(TObject* ASender, std::string_view AExceptionMessage);
  // Stores the report list and the screen image as one ErrorLog row; never raises. A report equal to the
  // last one stored is not stored again; one that cannot be stored goes to stderr (and the log).
  static void SaveToDb(std::string_view AExecptionMessage) noexcept;
  // Copies the chosen area into AImage: the program's own window for every type but sstDesktop, which
  // leaves the image untouched. False when there is nothing to take.
  static bool GetScreenShot(TScreenShotType AShotType, crash::TRgbImage& AImage);
  // The last report built, lines joined by CR LF.
  static std::string GetErrorReportText();

  // Registers the handler with the platform's exception hooks (terminate handler, guarded entries, the GUI's
  // event dispatch) and has exceptions record where they were made; Uninstall undoes it.
  static void Install();
  static void Uninstall();

  static void SetReportHook(TReportHook AHook);
  // Replaces the system facts and clock (null: the running system's).
  static void SetFacts(ICrashReportFacts* AFacts) noexcept;
  // Forgets the last stored report (tests; the unit's end).
  static void ClearLastStored();

  static void Initialization();
  static void Finalization();
};

// Installs the handler when the program carries one (Formsmith's build).
extern const TUnit MadExceptDebugHandlerUnit;

} // namespace kalvero
