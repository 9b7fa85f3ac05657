// The machine facts a crash report lists, from /etc/os-release, /proc and statvfs. The parsers take the
// files' texts so that they can be checked without this machine's files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero::crash {

struct TDiskSpace {
  std::uint64_t Total = 0;
  std::uint64_t Available = 0; // to this (unprivileged) caller
};

struct TSystemFacts {
  std::uint64_t TotalMemory = 0;     // bytes
  std::uint64_t AvailableMemory = 0; // bytes
  std::optional<TDiskSpace> Disk;    // of "/"; none when it cannot be read
  std::string Processor;             // at most 48 characters
  std::string OsName;                // PRETTY_NAME
  std::string OsRelease;             // the kernel release, in the service-pack place
};

// PRETTY_NAME of an os-release text (quotes and escapes removed); "Linux" when it has none.
std::string OsNameFromOsRelease(std::string_view AText);
// "MemTotal" and "MemAvailable" (kB) of a meminfo text, in bytes; 0 for a missing line.
std::uint64_t MeminfoBytes(std::string_view AText, std::string_view AKey);
// The first "model name" of a cpuinfo text, cut to 48 characters; empty when there is none.
std::string ProcessorFromCpuinfo(std::string_view AText);

TSystemFacts ReadSystemFacts();
// statvfs of APath; none when it fails.
std::optional<TDiskSpace> DiskSpace(const char* APath);

} // namespace kalvero::crash
