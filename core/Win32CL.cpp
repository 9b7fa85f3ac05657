#include "core/Win32CL.h"

#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/os/Registry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvero {

namespace {

// The NetBIOS limit of the platform's computer names; keeps the names inside the terminal columns.
constexpr int MaxComputerNameLength = 15;

// The first line of a file of /proc ("" when it cannot be read).
std::string ProcLine(const std::string& APath) {
  std::ifstream in(APath);
  std::string line;
  std::getline(in, line);
  return line;
}

// The name (no folder) of the program file a process runs; its command name when the file cannot be read
// (another user's process); "" when the process is gone.
std::string ProcessFileName(pid_t APid) {
  const std::string proc = "/proc/" + std::to_string(APid);
  char buf[4096];
  const ssize_t n = ::readlink((proc + "/exe").c_str(), buf, sizeof buf - 1);
  if (n > 0) {
    std::string path(buf, static_cast<std::size_t>(n));
    // A program file replaced while it runs.
    static constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted)) path.resize(path.size() - deleted.size());
    return path.substr(path.rfind('/') + 1);
  }
  return ProcLine(proc + "/comm");
}

// The parent of a process; 0 when it cannot be read.
pid_t ParentProcess(pid_t APid) {
  const std::string stat = ProcLine("/proc/" + std::to_string(APid) + "/stat");
  // "pid (comm) state ppid ...": the command name may hold blanks and parentheses, so read after the last
  // ")".
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  char state = 0;
  int ppid = 0;
  if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) != 2) return 0;
  return ppid;
}

bool DescendsFrom(pid_t APid, pid_t AAncestor) {
  // Bounded: a chain of parents is never this long, and a loop cannot hang the caller.
  for (int depth = 0; APid > 1 && depth < 64; ++depth, APid = ParentProcess(APid))
    if (APid == AAncestor) return true;
  return false;
}

// Running and not a zombie that waits for its parent.
bool ProcessAlive(pid_t APid) {
  const std::string stat = ProcLine("/proc/" + std::to_string(APid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

bool NewGuid(unsigned char (&ABytes)[16]) {
  std::size_t got = 0;
  while (got < sizeof ABytes) {
    const ssize_t n = ::getrandom(ABytes + got, sizeof ABytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  ABytes[6] = static_cast<unsigned char>((ABytes[6] & 0x0F) | 0x40); // version 4
  ABytes[8] = static_cast<unsigned char>((ABytes[8] & 0x3F) | 0x80); // variant
  return true;
}

std::string HostName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  std::string name(buf);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

void ModuleAnchor() {}

} // namespace

std::string TWin32CL::GetModuleName() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ModuleAnchor), &info) != 0 && info.dli_fname &&
      info.dli_fname[0] == '/') {
    // For code linked into the program, dladdr names the program as it was started; /proc has the real path.
    std::string name = info.dli_fname;
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      struct stat a {
      }, b{};
      exe[n] = '\0';
      if (::stat(name.c_str(), &a) == 0 && ::stat(exe, &b) == 0 && a.st_dev == b.st_dev &&
          a.st_ino == b.st_ino)
        return exe;
    }
    return name;
  }
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  return n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
}

TDateTime TWin32CL::GetApplicationStartTime(pid_t hProcess) {
  try {
    std::string stat;
    if (!TryReadFileBytes("/proc/" + std::to_string(hProcess) + "/stat", stat)) return 0;
    // The program name in parentheses may hold blanks; the fields after it are plain.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    unsigned long long startTicks = 0;
    // Field 22 (starttime) is the 20th field after the name.
    const char* p = stat.c_str() + close + 1;
    for (int field = 3; field <= 22 && *p; ++field) {
      while (*p == ' ') ++p;
      if (field == 22) startTicks = std::strtoull(p, nullptr, 10);
      while (*p && *p != ' ') ++p;
    }
    std::string procStat;
    if (!TryReadFileBytes("/proc/stat", procStat)) return 0;
    const auto bt = procStat.find("\nbtime ");
    if (bt == std::string::npos) return 0;
    const long long bootTime = std::strtoll(procStat.c_str() + bt + 7, nullptr, 10);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0 || bootTime <= 0) return 0;
    const auto tps = static_cast<unsigned long long>(ticksPerSecond);
    const long long seconds = bootTime + static_cast<long long>(startTicks / tps);
    const int ms = static_cast<int>((startTicks % tps) * 1000 / tps);
    return UnixToLocalDateTime(seconds, ms);
  } catch (Exception& e) {
    e.SetMessage("BA/Error on shutdown? " + e.Message());
    throw;
  }
}

int TWin32CL::GetColorDepth() {
  return UiHooks().ScreenColorDepth();
}

std::string TWin32CL::UptimeText(std::uint64_t AMilliSeconds) {
  std::uint64_t rest = AMilliSeconds;
  const std::uint64_t days = rest / ticksperday;
  rest -= days * ticksperday;
  const std::uint64_t hours = rest / ticksperhour;
  rest -= hours * ticksperhour;
  const std::uint64_t minutes = rest / ticksperminute;
  rest -= minutes * ticksperminute;
  const std::uint64_t seconds = rest / tickspersecond;
  std::string r = std::to_string(days);
  r += " Days ";
  r += std::to_string(hours);
  r += " Hours ";
  r += std::to_string(minutes);
  r += " Minutes ";
  r += std::to_string(seconds);
  r += " Seconds";
  return r;
}

std::string TWin32CL::GetSystemUptime() {
  // The boot-time clock in 64 bits, so that the uptime never wraps (a 32-bit millisecond count wraps after
  // 49.7 days).
  timespec ts{};
  if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return UptimeText(0);
  return UptimeText(static_cast<std::uint64_t>(ts.tv_sec) * 1000 +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000);
}

std::string TWin32CL::GetUser() {
  passwd pw{};
  passwd* result = nullptr;
  char buf[4096];
  if (::getpwuid_r(::geteuid(), &pw, buf, sizeof buf, &result) == 0 && result && result->pw_name)
    return result->pw_name;
  return {};
}

std::string TWin32CL::GetCompName() {
  return LeftStr(HostName(), MaxComputerNameLength);
}

bool TWin32CL::HasWriteAccess(std::string_view APath) {
  // The folder part of APath; a path without a separator names the root, as the platform's rule gives.
  std::string folder = ExtractFilePath(APath);
  if (folder.empty()) folder = "/";
  // A new name each try, created exclusively: an existing file of that name is never touched.
  for (int attempt = 0; attempt < 16; ++attempt) {
    unsigned char guid[16];
    if (!NewGuid(guid)) return false;
    const std::uint32_t first = static_cast<std::uint32_t>(guid[0]) << 24 |
                                static_cast<std::uint32_t>(guid[1]) << 16 |
                                static_cast<std::uint32_t>(guid[2]) << 8 | guid[3];
    const std::string name = folder + std::to_string(first) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = ::write(fd, guid, sizeof guid) == static_cast<ssize_t>(sizeof guid);
    const bool closed = ::close(fd) == 0;
    ::unlink(name.c_str());
    return written && closed;
  }
  return false;
}

bool TWin32CL::IsDebuggerAttached() {
  std::string status;
  if (!TryReadFileBytes("/proc/self/status", status)) return false;
  const auto p = status.find("TracerPid:");
  if (p == std::string::npos) return false;
  return std::strtol(status.c_str() + p + 10, nullptr, 10) != 0;
}

bool TWin32CL::SetEnvironmentVariable(std::string_view AName, std::string_view AValue, bool User) {
  // Stored in the registry store, where the system's later processes read it; no other Linux program reads
  // that store, so only this process and later ones of the system see the value.
  os::TRegistry reg(User ? os::TRegistryRoot::HKEY_CURRENT_USER : os::TRegistryRoot::HKEY_LOCAL_MACHINE);
  const bool opened = reg.OpenKey(
      User ? "Environment" : "System\\CurrentControlSet\\Control\\Session Manager\\Environment", true);
  if (!opened) return false;
  try {
    reg.WriteString(AName, AValue);
  } catch (const ERegistryException&) {
    return false;
  }
  ::setenv(std::string(AName).c_str(), std::string(AValue).c_str(), 1);
  return true;
}

std::string TWin32CL::GetTerminal(std::string_view LoginTerminal, bool ALocalTerminalName) {
  if (!LoginTerminal.empty()) return std::string(LoginTerminal);
  // The platform's remote-session client name has no Linux counterpart; CLIENTNAME is what the platform sets
  // in a remote session, and a Linux remote-desktop session can set it too.
  if (ALocalTerminalName) {
    if (const char* client = std::getenv("CLIENTNAME")) {
      const std::string name = LeftStr(AnsiUpperCase(Trim(client)), MaxComputerNameLength);
      if (!name.empty() && name != "LOCALHOST") return name;
    }
  }
  const std::string host = LeftStr(AnsiUpperCase(Trim(HostName())), MaxComputerNameLength);
  return host.empty() ? std::string("DEFAULT") : host;
}

std::string TWin32CL::ExpandEnvironmentVars(std::string_view Str) {
  // No length limit, so that a long value is expanded like a short one, never given back unexpanded.
  std::string r;
  std::size_t i = 0;
  while (i < Str.size()) {
    const std::size_t open = Str.find('%', i);
    if (open == std::string_view::npos) {
      r.append(Str.substr(i));
      break;
    }
    r.append(Str.substr(i, open - i));
    const std::size_t close = Str.find('%', open + 1);
    if (close == std::string_view::npos) {
      r.append(Str.substr(open));
      break;
    }
    const std::string name(Str.substr(open + 1, close - open - 1));
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      r += value;
      i = close + 1;
    } else {
      // An unknown name stays as written; its closing "%" may open the next reference.
      r += '%';
      r += name;
      i = close;
    }
  }
  return r;
}

TVersionNumber TWin32CL::GetFileVersion(std::string_view AFileName) {
  // Program files on Linux carry no version block: our own program file has the version it was built with,
  // every other file none (0.0.0.0).
  TVersionNumber v;
  struct stat a {
  }, b{};
  const std::string name(AFileName);
  if (name.empty() || ::stat(name.c_str(), &a) != 0 || ::stat("/proc/self/exe", &b) != 0 ||
      a.st_dev != b.st_dev || a.st_ino != b.st_ino)
    return v;
#ifdef KALVERO_VERSION_MAJOR
  v.V1 = KALVERO_VERSION_MAJOR;
  v.V2 = KALVERO_VERSION_MINOR;
  v.V3 = KALVERO_VERSION_PATCH;
  v.V4 = KALVERO_VERSION_TWEAK;
#endif
  return v;
}

std::string TWin32CL::GetGlobalUniqueIdentifier() {
  unsigned char guid[16];
  if (!NewGuid(guid)) return {};
  // The registry form's first three groups are the first 8 bytes: Data1 (4), Data2 (2), Data3 (2), each
  // written as a little-endian number; with random bytes, the order makes no difference to the text's form.
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string r;
  for (int i = 0; i < 8; ++i) {
    r += hex[guid[i] >> 4];
    r += hex[guid[i] & 0x0F];
  }
  return r;
}

TProcessEntry32 TWin32CL::ProcessEntryFromHandle(HWND AHandle) {
  TProcessEntry32 entry;
  const pid_t pid = AHandle ? UiHooks().WindowProcess(AHandle) : 0;
  if (pid <= 0) return entry;
  // A process that has ended since it showed the window gives the empty entry.
  entry.szExeFile = ProcessFileName(pid);
  if (!entry.szExeFile.empty()) entry.th32ProcessID = static_cast<std::uint32_t>(pid);
  return entry;
}

HWND TWin32CL::HandleFromExeFileName(std::string_view AFileName) {
  std::vector<TTopLevelWindow> windows;
  if (AFileName.empty() || !UiHooks().TopLevelWindows(windows)) return 0;
  for (const TTopLevelWindow& w : windows)
    if (SameText(ProcessFileName(w.Process), AFileName)) return w.Handle;
  return 0;
}

bool TWin32CL::WaitForInputIdle(pid_t AProcess, int ATimeoutMs) {
  if (AProcess <= 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATimeoutMs);
  std::vector<TTopLevelWindow> windows;
  while (true) {
    windows.clear();
    if (!UiHooks().TopLevelWindows(windows)) return false;
    for (const TTopLevelWindow& w : windows)
      if (DescendsFrom(w.Process, AProcess)) return true;
    if (!ProcessAlive(AProcess) || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (!UiHooks().ProcessMessages()) return false;
  }
}

void TWin32CL::RaiseLastOSError(std::string_view /*AClass*/, std::string_view /*AProcedure*/,
                                std::string_view /*ADescription*/, std::string_view /*AMethod*/,
                                std::string_view /*ALib*/) {
  // Deliberately empty: the product's version reports nothing either.
}

} // namespace kalvero
