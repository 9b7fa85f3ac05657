// Reading and listing an INI file at the 4 MB cap (the largest a program reads): made of small sections, and
// of one section with many keys. Each run opens the file (read and parsed), lists the sections, and lists the
// keys and values of each section. Target: well under a second each.
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/IniFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kalvero {
namespace {

constexpr std::size_t Cap = std::size_t(4) << 20;

// A file just under the cap, made of AUnit(i) for i = 0, 1, ...
template <typename F> std::string MakeFile(const char* AName, F AUnit) {
  const std::string name =
      (std::filesystem::temp_directory_path() / (AName + std::to_string(::getpid()) + ".ini")).string();
  std::string text;
  for (int i = 0;; ++i) {
    std::string unit = AUnit(i);
    if (text.size() + unit.size() >= Cap) break;
    text += unit;
  }
  WriteFileAtomic(name, text);
  return name;
}

void ReadAndList(benchmark::State& AState, const std::string& AFile) {
  std::size_t entries = 0;
  for (auto _ : AState) {
    TMemIniFile ini(AFile);
    TStringList sections, values;
    ini.ReadSections(sections);
    entries = 0;
    for (int i = 0; i < sections.Count(); ++i) {
      ini.ReadSectionValues(sections.At(i), values);
      entries += static_cast<std::size_t>(values.Count());
    }
    benchmark::DoNotOptimize(entries);
  }
  AState.counters["entries"] = static_cast<double>(entries);
  std::filesystem::remove(AFile);
}

void BM_ManySections(benchmark::State& AState) {
  ReadAndList(AState, MakeFile("ini-sections-", [](int I) {
                return "[Section" + std::to_string(I) + "]\r\nKey=" + std::to_string(I) + "\r\n";
              }));
}
BENCHMARK(BM_ManySections)->Unit(benchmark::kMillisecond);

void BM_ManyKeys(benchmark::State& AState) {
  ReadAndList(AState, MakeFile("ini-keys-", [](int I) {
                return I == 0 ? std::string("[Section]\r\n") : "Key" + std::to_string(I) + "=value\r\n";
              }));
}
BENCHMARK(BM_ManyKeys)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kalvero

BENCHMARK_MAIN();
