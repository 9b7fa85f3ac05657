/*
 * Gathers the machine facts of a crash report by reading whole /proc and /etc files into strings
 * and handing them to parsers that do not touch files themselves. The parsers walk their text with
 * ForEachLine and stop at the first line that matches, so later duplicates are ignored. A file
 * that cannot be read gives an empty text, which the parsers answer with their defaults, so a
 * missing source leaves a gap in the report and not an error.
 */
#include "platform/crash/SystemInfo.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <sys/statvfs.h>
#include <sys/utsname.h>

namespace kalvero::crash {
namespace {

// Read to the end without asking for a size, since /proc files report a size of zero; a file that
// cannot be opened gives an empty string.
std::string ReadFile(const char* APath) {
  std::ifstream in(APath, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string_view Trim(std::string_view S) {
  while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
  while (!S.empty() && (S.back() == ' ' || S.back() == '\t' || S.back() == '\r')) S.remove_suffix(1);
  return S;
}

// Calls AOn(line) for every line; stops when it returns true.
template <class F> void ForEachLine(std::string_view AText, F AOn) {
  while (!AText.empty()) {
    const std::size_t end = AText.find('\n');
    const std::string_view line = AText.substr(0, end);
    if (AOn(line)) return;
    if (end == std::string_view::npos) return;
    AText.remove_prefix(end + 1);
  }
}

} // namespace

std::string OsNameFromOsRelease(std::string_view AText) {
  std::string result;
  ForEachLine(AText, [&](std::string_view ALine) {
    ALine = Trim(ALine);
    if (!ALine.starts_with("PRETTY_NAME=")) return false;
    std::string_view value = ALine.substr(12);
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (quoted) value = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (quoted && value[i] == '\\' && i + 1 < value.size()) ++i;
      result += value[i];
    }
    return true;
  });
  return result.empty() ? "Linux" : result;
}

std::uint64_t MeminfoBytes(std::string_view AText, std::string_view AKey) {
  std::uint64_t result = 0;
  ForEachLine(AText, [&](std::string_view ALine) {
    if (!ALine.starts_with(AKey) || ALine.size() <= AKey.size() || ALine[AKey.size()] != ':') return false;
    const std::string_view value = Trim(ALine.substr(AKey.size() + 1));
    std::uint64_t kb = 0;
    // from_chars stops at the first character that is no digit, so "16384 kB" reads as 16384 and
    // gives 16777216 bytes.
    std::from_chars(value.data(), value.data() + value.size(), kb);
    result = kb * 1024;
    return true;
  });
  return result;
}

std::string ProcessorFromCpuinfo(std::string_view AText) {
  std::string result;
  ForEachLine(AText, [&](std::string_view ALine) {
    const std::size_t colon = ALine.find(':');
    if (colon == std::string_view::npos || Trim(ALine.substr(0, colon)) != "model name") return false;
    result = std::string(Trim(ALine.substr(colon + 1)));
    return true;
  });
  // The report's processor line is 48 characters wide; a cut must not split a UTF-8 sequence.
  if (result.size() > 48) {
    // result[cut] is the first byte dropped; while it is a continuation byte, the cut moves back.
    // A two-byte character at 47 and 48 leaves 47 bytes.
    std::size_t cut = 48;
    while (cut > 0 && (static_cast<unsigned char>(result[cut]) & 0xC0) == 0x80) --cut;
    result.resize(cut);
  }
  return result;
}

std::optional<TDiskSpace> DiskSpace(const char* APath) {
  struct statvfs s {};
  if (statvfs(APath, &s) != 0) return std::nullopt;
  // The counts are in units of f_frsize and are widened before the multiplication, so a large disk
  // does not overflow.
  return TDiskSpace{static_cast<std::uint64_t>(s.f_blocks) * s.f_frsize,
                    static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize};
}

TSystemFacts ReadSystemFacts() {
  TSystemFacts f;
  const std::string meminfo = ReadFile("/proc/meminfo");
  f.TotalMemory = MeminfoBytes(meminfo, "MemTotal");
  f.AvailableMemory = MeminfoBytes(meminfo, "MemAvailable");
  f.Disk = DiskSpace("/");
  f.Processor = ProcessorFromCpuinfo(ReadFile("/proc/cpuinfo"));
  utsname u{};
  const bool named = uname(&u) == 0;
  if (f.Processor.empty() && named) f.Processor = u.machine; // ARM kernels name no model
  f.OsName = OsNameFromOsRelease(ReadFile("/etc/os-release"));
  if (named) f.OsRelease = u.release;
  return f;
}

} // namespace kalvero::crash
