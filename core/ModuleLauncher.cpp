#include "core/ModuleLauncher.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "core/SystemKL.h"
#include "core/UiHooks.h"
#include "core/Win32CL.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/os/Registry.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kalvero {

namespace {

std::atomic<IModuleLogin*> GLogin{nullptr};

void RealPause(int AMilliSeconds) {
  // In short slices, so the application keeps handling its events meanwhile.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMilliSeconds);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    UiHooks().ProcessMessages();
  }
}

std::atomic<void (*)(int)> GPause{&RealPause};

// How long the sender waits for the module to take the message.
constexpr int DeliveryTimeoutMs = 5000;
// How long a look at whether the module runs waits for its connection. A running module's connection is made
// at once, without the module's help, while its backlog has room: a full one is a module that takes nothing.
constexpr int LookTimeoutMs = 250;

template <typename T> void PutLE(std::uint8_t* ADest, T AValue) {
  std::uint64_t bits = 0;
  static_assert(sizeof(T) <= sizeof bits);
  std::memcpy(&bits, &AValue, sizeof(T));
  for (std::size_t i = 0; i < sizeof(T); ++i) ADest[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <typename T> T GetLE(const std::uint8_t* ASource) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(ASource[i]) << (8 * i);
  T value;
  std::memcpy(&value, &bits, sizeof(T));
  return value;
}

void PutShortString(std::uint8_t* ADest, std::string_view AText) {
  std::string bytes = Utf8ToCp1252(AText);
  if (bytes.size() > 255) bytes.resize(255);
  ADest[0] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(ADest + 1, bytes.data(), bytes.size());
}

std::string GetShortString(const std::uint8_t* ASource) {
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(ASource + 1), ASource[0]));
}

class TSocket {
public:
  TSocket() : FFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~TSocket() {
    if (FFd >= 0) ::close(FFd);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  int Fd() const noexcept { return FFd; }

  // Connects to a module of the user running this program. The published path may lie in a folder that others
  // can write (a shared temporary folder): once the module has gone, another user can listen on the same
  // name, and must get neither the message nor the module's role. So the listener's user is checked on this
  // very connection, which is the one that then carries the message. The path itself must be a socket of this
  // user, not a link (one could lead to another of this user's services), and it is opened once: what is
  // checked is what is connected to. A listener that never accepts cannot hold the sender beyond the
  // time limit given.
  bool Connect(const std::string& APath, int ATimeoutMs) {
    if (FFd < 0 || APath.empty()) return false;
    const int Path = ::open(APath.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (Path < 0) return false;
    struct stat Info {};
    const bool Own = ::fstat(Path, &Info) == 0 && S_ISSOCK(Info.st_mode) && Info.st_uid == ::geteuid();
    const std::string Opened = "/proc/self/fd/" + std::to_string(Path);
    const bool Connected = Own && ConnectWithin(Opened, ATimeoutMs);
    ::close(Path);
    if (!Connected) return false;
    socklen_t size = sizeof FPeer;
    return ::getsockopt(FFd, SOL_SOCKET, SO_PEERCRED, &FPeer, &size) == 0 && size == sizeof FPeer &&
           FPeer.uid == ::geteuid();
  }
  // The listening process, once Connect succeeded.
  pid_t PeerProcess() const noexcept { return FPeer.pid; }

private:
  // A full backlog holds a blocking connect until the listener accepts: the send time-out bounds that wait
  // (the kernel gives up with EAGAIN), and each retry after a signal gets only what is left of it.
  bool ConnectWithin(const std::string& APath, int AMilliSeconds) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (APath.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, APath.data(), APath.size());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMilliSeconds);
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      const timeval limit{static_cast<time_t>(left.count() / 1000000),
                          static_cast<suseconds_t>(left.count() % 1000000)};
      if (::setsockopt(FFd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) return false;
      if (::connect(FFd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
      if (errno != EINTR) return false;
    }
  }
  int FFd;
  ucred FPeer{0, static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
};

// Whether a module of this user accepts connections on the path (the platform's "is this still a window").
bool IsWindow(const std::string& APath) {
  TSocket s;
  return s.Connect(APath, LookTimeoutMs);
}

// The process that listens on the path; 0 when no module of this user accepts a connection there.
pid_t ListeningProcess(const std::string& APath) {
  TSocket s;
  if (!s.Connect(APath, LookTimeoutMs) || s.PeerProcess() <= 0) return 0;
  return s.PeerProcess();
}

bool Deliver(const std::string& APath, const TModuleFrame& AFrame) {
  TSocket s;
  if (!s.Connect(APath, DeliveryTimeoutMs)) return false;
  const auto frame = PackModuleFrame(AFrame);
  std::size_t sent = 0;
  while (sent < frame.size()) {
    const ssize_t n = ::send(s.Fd(), frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(s.Fd(), SHUT_WR);
  // The module closes its end once it has taken the message.
  pollfd p{s.Fd(), POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DeliveryTimeoutMs);
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return true;
    char buf[64];
    const ssize_t n = ::recv(s.Fd(), buf, sizeof buf, 0);
    if (n <= 0) return true;
  }
}

// Starts the module with its parameters on an inherited pipe; its process id, or -1 when it did not start.
pid_t StartModule(const std::string& AProgram, const std::string& AFolder, const std::string& AParams) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  os::TProcessOptions options;
  options.WorkingDir = AFolder;
  options.InheritFds = {{fds[0], 3}};
  const pid_t pid = os::StartProcess({AProgram, "/ParamsFd:3"}, options);
  os::ReapWhenEnded(pid); // the module runs on by itself
  ::close(fds[0]);
  bool ok = pid > 0;
  if (ok) {
    // Far below a pipe's capacity, so this never blocks on a module that does not read.
    std::size_t written = 0;
    while (written < AParams.size()) {
      const ssize_t n = ::write(fds[1], AParams.data() + written, AParams.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
  }
  ::close(fds[1]);
  return ok ? pid : -1;
}

struct TLauncher {
  TProgramPart Module;
  std::string ModuleName;
  std::string Terminal;
  std::string ExePathFileName;
  TModuleWindows Windows;

  void Find() { Windows = ModuleLauncher::FindModuleWindows(Terminal, ModuleName); }

  void FindOrStart(bool AAllowStart) {
    Find();
    if (!Windows.MainWindow.empty()) return;
    std::string programFile;
    IModuleLogin* login = GLogin.load();
    if (AAllowStart && login && login->SignedIn()) {
      // Linux program files carry no ".exe".
      const std::string folder = ExtractFilePath(ExePathFileName);
      // Always the module beside the given program, never one found on the search path.
      programFile = (folder.empty() ? std::string("./") : folder) + ModuleName;
      std::string params;
      try {
        params = ModuleLauncher::BuildParamLines(login->GetUserName(), login->GetPassword(),
                                                 login->GetPK_Department(), login->GetHotelNumber(),
                                                 login->GetTerminal(), 0);
      } catch (const Exception& E) {
        // Not started at all, so there is nothing to wait for.
        if (Log)
          Log->Add(TLogEntryType::letError, "TSystemCL.OpenOtherModule.ModuleStartup",
                   "Not able to start module " + programFile + ": " + E.Message());
        return;
      }
      const pid_t pid = StartModule(
          programFile, folder.empty() ? std::string() : ExcludeTrailingPathDelimiter(folder), params);
      if (pid > 0) TWin32CL::WaitForInputIdle(pid, InputIdleTimeoutMs);
    }
    int counter = 0;
    while (Windows.MainWindow.empty()) {
      Find();
      ++counter;
      if (Windows.MainWindow.empty() && counter <= 11) GPause.load()(counter * 200);
      if (counter > 11) {
        if (Log)
          Log->Add(TLogEntryType::letError, "TSystemCL.OpenOtherModule.ModuleStartup",
                   "Not able to start module " + programFile + ".");
        break;
      }
    }
  }

  // The module still listening is the module's window still there. Its frontmost window on the display is
  // restored when minimised and brought to the front, where the display allows that (X11; not Wayland).
  bool Activate() {
    const pid_t pid = Windows.MainWindow.empty() ? 0 : ListeningProcess(Windows.MainWindow);
    if (pid <= 0) return false;
    std::vector<TTopLevelWindow> windows;
    if (UiHooks().TopLevelWindows(windows))
      for (const TTopLevelWindow& w : windows)
        if (w.Process == pid) {
          UiHooks().RestoreAndRaiseWindow(w.Handle);
          break;
        }
    return true;
  }
};

} // namespace

std::array<std::uint8_t, ModuleMessageSize> PackModuleMessage(const TModuleMessage& AMessage) {
  std::array<std::uint8_t, ModuleMessageSize> r{};
  r[0] = static_cast<std::uint8_t>(AMessage.Action);
  PutLE<std::int32_t>(&r[1], AMessage.ReferenceNumber);
  PutLE<std::int32_t>(&r[5], AMessage.GuestNumber);
  PutLE<std::int32_t>(&r[9], AMessage.CustomerNumber);
  PutLE<double>(&r[13], AMessage.StartDate);
  PutLE<double>(&r[21], AMessage.EndDate);
  PutShortString(&r[29], AMessage.ReferenceNumberStr);
  PutShortString(&r[285], AMessage.GuestNumberCSV);
  return r;
}

TModuleMessage UnpackModuleMessage(std::span<const std::uint8_t, ModuleMessageSize> ARecord) {
  TModuleMessage m;
  m.Action = static_cast<TCommunicationAction>(ARecord[0]);
  m.ReferenceNumber = GetLE<std::int32_t>(&ARecord[1]);
  m.GuestNumber = GetLE<std::int32_t>(&ARecord[5]);
  m.CustomerNumber = GetLE<std::int32_t>(&ARecord[9]);
  m.StartDate = GetLE<double>(&ARecord[13]);
  m.EndDate = GetLE<double>(&ARecord[21]);
  m.ReferenceNumberStr = GetShortString(&ARecord[29]);
  m.GuestNumberCSV = GetShortString(&ARecord[285]);
  return m;
}

std::array<std::uint8_t, ModuleFrameSize> PackModuleFrame(const TModuleFrame& AFrame) {
  std::array<std::uint8_t, ModuleFrameSize> r{};
  PutLE<std::uint32_t>(&r[0], ModuleMessageIdentifier);
  PutLE<std::uint32_t>(&r[4], static_cast<std::uint32_t>(ModuleMessageSize));
  PutLE<std::uint64_t>(&r[8], AFrame.SenderWindow);
  const auto record = PackModuleMessage(AFrame.Message);
  std::memcpy(&r[ModuleFrameHeaderSize], record.data(), record.size());
  return r;
}

bool UnpackModuleFrame(std::span<const std::uint8_t> ABytes, TModuleFrame& AFrame) {
  if (ABytes.size() != ModuleFrameSize || GetLE<std::uint32_t>(&ABytes[0]) != ModuleMessageIdentifier ||
      GetLE<std::uint32_t>(&ABytes[4]) != ModuleMessageSize)
    return false;
  AFrame.SenderWindow = GetLE<std::uint64_t>(&ABytes[8]);
  AFrame.Message = UnpackModuleMessage(
      std::span<const std::uint8_t, ModuleMessageSize>(&ABytes[ModuleFrameHeaderSize], ModuleMessageSize));
  return true;
}

namespace ModuleLauncher {

void SetLogin(IModuleLogin* ALogin) {
  GLogin.store(ALogin);
}

void SetPauseFunction(void (*APause)(int AMilliSeconds)) {
  GPause.store(APause ? APause : &RealPause);
}

std::string TerminalKey(std::string_view ATerminal) {
  return "Kalvero\\" + std::string(ATerminal);
}

TModuleWindows FindModuleWindows(std::string_view ATerminal, std::string_view AModuleName) {
  TModuleWindows w;
  os::TRegistry reg;
  const std::string key = TerminalKey(ATerminal);
  if (!reg.OpenKey(key, true)) return w;
  const std::string moduleKey = key + "\\" + std::string(AModuleName);
  if (reg.OpenKey(moduleKey, false)) w.MainWindow = reg.ReadString("");
  if (reg.OpenKey(moduleKey + "\\Application", false)) w.ApplicationWindow = reg.ReadString("");
  if (!w.MainWindow.empty() && !IsWindow(w.MainWindow)) w = {};
  return w;
}

std::string BuildParamLines(std::string_view AUser, std::string_view APassword, int APK_Department,
                            int AHotelNumber, std::string_view ATerminal, int AProjectID) {
  std::string r;
  auto add = [&](std::string_view AName, std::string_view AValue) {
    // A line break inside a value would start a parameter line of its own ("x\n/User:admin"). Named, never
    // quoted: the value may be the password.
    if (AValue.find_first_of("\r\n") != std::string_view::npos)
      throw EKalveroException("ModuleLauncher", "BuildParamLines",
                              "The start parameter " + std::string(AName) +
                                  " holds a line break; the module is not started");
    r += '/';
    r += AName;
    r += ':';
    r += AValue;
    r += '\n';
  };
  add("User", AUser);
  add("Password", APassword);
  add("Department", std::to_string(APK_Department));
  add("Hotel", std::to_string(AHotelNumber));
  add("Project", std::to_string(AProjectID));
  if (!ATerminal.empty()) add("Terminal", ATerminal);
  return r;
}

bool OpenOtherModule(const TModuleMessage& AMessage, TProgramPart AOpenModule,
                     std::string_view AExePathFileName, void* ACenterOverform, void* AMainForm) {
  TLauncher l;
  l.Module = AOpenModule;
  l.ModuleName = std::string(ProgramPartStrings[AOpenModule]);
  IModuleLogin* login = GLogin.load();
  l.Terminal = login ? login->GetTerminal() : TWin32CL::GetTerminal("", true);
  l.ExePathFileName = std::string(AExePathFileName);

  std::unique_ptr<IProgress> progress = UiHooks().CreateProgress();
  auto step = [&](const std::string& AItem) {
    progress->SetCurrentItem(AItem);
    progress->StepIt(1);
  };
  progress->SetCenterOver(ACenterOverform);
  progress->SetCurrentPosition(0);
  progress->SetCaption("Communicating with " + l.ModuleName + "...");
  progress->SetMaxPosition(5);
  progress->Show();
  step("Prepare communication");

  for (int attempt = 3; attempt > 0; --attempt) {
    step("Start up " + l.ModuleName + " if not started...");
    l.FindOrStart(attempt == 3);
    step("Activate " + l.ModuleName + " restore if minimized...");
    if (l.Windows.MainWindow.empty()) break;
    if (l.Activate()) break;
  }

  bool delivered = false;
  if (!l.Windows.MainWindow.empty() && l.Activate()) {
    step("Send Message to " + l.ModuleName + "...");
    progress->Close();
    delivered = Deliver(l.Windows.MainWindow, {AMessage, UiHooks().FormHandle(AMainForm)});
  }
  if (!delivered) {
    const std::string text = "Communication with " + l.ModuleName + " failed.";
    if (Log)
      Log->Add(
          TLogEntryType::letError, "TSystemCL.OpenOtherModule", text,
          "RpHandle;AReferenceNumber;AGuestNumber",
          {TVarRec(l.Windows.MainWindow), TVarRec(AMessage.ReferenceNumber), TVarRec(AMessage.GuestNumber)},
          TParamPrintStyle::ppsBasic2);
    UiHooks().MessageBox(text, TMsgDlgType::mtInformation);
  }
  step(l.ModuleName + " Communication Done!");
  return delivered;
}

} // namespace ModuleLauncher
} // namespace kalvero
