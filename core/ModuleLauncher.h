// Unit ModuleLauncher: asks another program module of the product (cashier, reception, ...) on the same
// terminal to do something, starting it first when a user is logged in (TSystemCL::OpenOtherModule).
//
// What binds the modules, on Linux:
//  - A running module publishes, in the current user's registry store, under "Kalvero\<terminal>\<Module>",
//    the path of a Unix domain stream socket on which it listens (the default value; it stands in for the
//    main window's handle), and under "...\<Module>\Application" that of its application "window" (may be
//    empty). A path on which nothing accepts a connection is a module that no longer runs; so is one whose
//    listener runs as another user (SO_PEERCRED), who gets no message.
//  - The message is one frame on that socket: the identifier 2 and the size 541 (two little-endian 32-bit
//    numbers), the native window id of the sender's main form (little-endian 64-bit, 0 when it has none),
//    then the 541-byte TModuleMessage record. The sender then waits for the module to close the connection:
//    the send is synchronous, so the sender goes on only once the module has handled the message.
//  - The module's windows on the display are those of the process that listens on that socket: activating
//    the module restores and raises the frontmost of them (on X11; elsewhere the display allows no such
//    thing, and activating means finding the module still listening).
//  - A module is started as "<folder of AExePathFileName>/<Module>" with the single argument "/ParamsFd:3".
//    Its start parameters ("/User:...", "/Password:...", "/Department:...", "/Hotel:...", "/Project:0",
//    "/Terminal:..."), one per line, are on its descriptor 3, the reading end of a pipe that is closed after
//    them. The password never appears on a command line, where every local user could read it. A user name,
//    password or terminal holding a CR or LF is refused and the module is not started. The launcher then
//    waits, at most 15 s, until the module shows a window.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kalvero {

inline constexpr std::size_t ModuleMessageSize = 541;
// The identifier of the message record (the platform's copy-data identifier).
inline constexpr std::uint32_t ModuleMessageIdentifier = 2;

// The record a module receives. The texts are UTF-8 here and Windows-1252 in the record, cut to 255
// characters.
struct TModuleMessage {
  TCommunicationAction Action = TCommunicationAction::caPostStay;
  std::int32_t ReferenceNumber = 0;
  std::int32_t GuestNumber = 0;
  std::int32_t CustomerNumber = 0;
  TDateTime StartDate = 0;
  TDateTime EndDate = 0;
  std::string ReferenceNumberStr;
  std::string GuestNumberCSV;
};

// The packed little-endian layout: Action at 0, the three numbers at 1, 5 and 9, the dates at 13 and 21, the
// texts (a length byte and up to 255 bytes) at 29 and 285. Unused text bytes are zero.
std::array<std::uint8_t, ModuleMessageSize> PackModuleMessage(const TModuleMessage& AMessage);
// The receiving side's reading of a record.
TModuleMessage UnpackModuleMessage(std::span<const std::uint8_t, ModuleMessageSize> ARecord);

// One frame as it goes over the module's socket: identifier, size, sender's window, record.
inline constexpr std::size_t ModuleFrameHeaderSize = 16;
inline constexpr std::size_t ModuleFrameSize = ModuleFrameHeaderSize + ModuleMessageSize;

struct TModuleFrame {
  TModuleMessage Message;
  // The native window id of the sender's main form; 0 when it named none.
  std::uint64_t SenderWindow = 0;
};

std::array<std::uint8_t, ModuleFrameSize> PackModuleFrame(const TModuleFrame& AFrame);
// The receiving side's reading of what came over one connection; false (AFrame untouched) when it is not
// exactly one frame of the identifier and size above.
bool UnpackModuleFrame(std::span<const std::uint8_t> ABytes, TModuleFrame& AFrame);

// The module's endpoints as published in the registry store ("" when none or no longer running).
struct TModuleWindows {
  std::string MainWindow;
  std::string ApplicationWindow;
};

// What the launcher needs of the login service, which lives in a later layer and registers itself.
class IModuleLogin {
public:
  virtual ~IModuleLogin() = default;
  virtual bool SignedIn() = 0;
  virtual std::string GetUserName() = 0;
  virtual std::string GetPassword() = 0;
  virtual int GetPK_Department() = 0;
  virtual int GetHotelNumber() = 0;
  virtual std::string GetTerminal() = 0;
};

namespace ModuleLauncher {

// Registers the login service (nullptr: none; the terminal is then this machine's terminal name and no
// module is started).
void SetLogin(IModuleLogin* ALogin);
// Replaces the pause between looks for a starting module (tests); nullptr restores the real one.
void SetPauseFunction(void (*APause)(int AMilliSeconds));

// The registry key of the running modules of a terminal: "Kalvero\<terminal>".
std::string TerminalKey(std::string_view ATerminal);
// Reads the module's endpoints (creating the terminal's key when missing).
TModuleWindows FindModuleWindows(std::string_view ATerminal, std::string_view AModuleName);
// The start parameters, one per line, as a module reads them from its descriptor 3. A text value holding a
// CR or LF, which would start a line of its own, raises EKalveroException naming the parameter.
std::string BuildParamLines(std::string_view AUser, std::string_view APassword, int APK_Department,
                            int AHotelNumber, std::string_view ATerminal, int AProjectID);

// The launcher itself; true when the message reached the module. The message names AMainForm's window (the
// desktop's FormHandle).
bool OpenOtherModule(const TModuleMessage& AMessage, TProgramPart AOpenModule,
                     std::string_view AExePathFileName, void* ACenterOverform, void* AMainForm);

} // namespace ModuleLauncher
} // namespace kalvero
