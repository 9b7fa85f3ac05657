// Unit Win32CL: questions about the running program and its session (module path, computer, user and
// terminal names, start time, uptime, colour depth, file versions, unique identifiers, write access) and
// persistent environment variables. Class methods only; no state.
#pragma once

#include "core/BaseCL.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace kalvero {

// A window handle of the platform: an X11 window id; 0 is none (always so without an X11 display).
using HWND = std::uintptr_t;

struct TVersionNumber {
  std::uint16_t V1 = 0;
  std::uint16_t V2 = 0;
  std::uint16_t V3 = 0;
  std::uint16_t V4 = 0;
  std::string Comments;
  std::string SubVersionRevision;
};

// The state of one window search.
struct THandleFromExeName {
  std::string ExeFileName;
  HWND Handle = 0;
};

// The parts of the platform's process entry that the window search reads.
struct TProcessEntry32 {
  std::uint32_t th32ProcessID = 0;
  std::string szExeFile;
};

inline constexpr std::uint64_t ticksperday = 86400000;
inline constexpr std::uint64_t ticksperhour = 3600000;
inline constexpr std::uint64_t ticksperminute = 60000;
inline constexpr std::uint64_t tickspersecond = 1000;
// How long a program just started may take to show its window (WaitForInputIdle).
inline constexpr int InputIdleTimeoutMs = 15000;

class TWin32CL : public TBaseCL {
public:
  // The file of the code: the library when this code runs inside one, else the program file.
  static std::string GetModuleName();
  // The start time of the process (local time); 0 when it cannot be read.
  static TDateTime GetApplicationStartTime(pid_t hProcess);
  // Bits per pixel of the display (through the desktop's hooks); 0 without one.
  static int GetColorDepth();
  // "<d> Days <h> Hours <m> Minutes <s> Seconds" since the system started.
  static std::string GetSystemUptime();
  // The same text for a given number of milliseconds.
  static std::string UptimeText(std::uint64_t AMilliSeconds);
  static std::string GetUser();
  // The short host name (up to the first "."), at most 15 characters; "" when it cannot be read.
  static std::string GetCompName();
  static bool HasWriteAccess(std::string_view APath);
  // Whether a debugger (any tracer) is attached to this process.
  static bool IsDebuggerAttached();
  static bool SetEnvironmentVariable(std::string_view AName, std::string_view AValue, bool User);
  static std::string GetTerminal(std::string_view LoginTerminal, bool ALocalTerminalName);
  static std::string ExpandEnvironmentVars(std::string_view Str);
  static TVersionNumber GetFileVersion(std::string_view AFileName);
  static std::string GetGlobalUniqueIdentifier();
  // The process that shows the window, with its program file's name; empty when it cannot be told.
  static TProcessEntry32 ProcessEntryFromHandle(HWND AHandle);
  // The frontmost top-level window of a process whose program file's name (no folder) is AFileName, in any
  // case of ASCII letters; 0 when there is none or the display cannot tell.
  static HWND HandleFromExeFileName(std::string_view AFileName);
  // Waits until the started process, or a process it started, shows a top-level window: true then; false
  // after ATimeoutMs, when the process has ended, or at once when the display cannot tell. Lets the
  // application handle its events meanwhile.
  static bool WaitForInputIdle(pid_t AProcess, int ATimeoutMs);
  static void RaiseLastOSError(std::string_view AClass, std::string_view AProcedure,
                               std::string_view ADescription, std::string_view AMethod,
                               std::string_view ALib);
};

} // namespace kalvero
