// libFuzzer target for INI files: any bytes as a file must read (or be refused with EIniFileException), list
// each section and key once, find what it lists, and keep what is written, also across a save and a new read.
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace kalvero;

namespace {

void Check(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

// A folder of this run's own, removed at the end.
struct TFolder {
  std::string Path;
  TFolder() {
    // In memory where there is such a folder: every run writes the file twice.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    Path = (base / ("kalvero_ini_fuzz_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(Path);
  }
  ~TFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

const std::string& Folder() {
  static const TFolder folder;
  return folder.Path;
}

// What a file lists: each section with its "name=value" lines.
std::vector<std::pair<std::string, std::vector<std::string>>> Listing(TCustomIniFile& AIni) {
  std::vector<std::pair<std::string, std::vector<std::string>>> result;
  TStringList sections, values, keys;
  AIni.ReadSections(sections);
  std::set<std::string> seen;
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string section = sections.At(s);
    Check(seen.insert(AnsiLowerCase(section)).second); // each name once
    Check(AIni.SectionExists(section));
    AIni.ReadSection(section, keys);
    AIni.ReadSectionValues(section, values);
    Check(keys.Count() == values.Count());
    for (int k = 0; k < keys.Count(); ++k) {
      Check(AIni.ValueExists(section, keys.At(k)));
      Check(values.At(k) == keys.At(k) + "=" + AIni.ReadString(section, keys.At(k), "default"));
    }
    result.emplace_back(section, values.ToVector());
  }
  return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const std::string file = Folder() + "/fuzz.ini";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ASize));
  try {
    TMemIniFile mem(file);
    const auto before = Listing(mem);
    // A value written reads back, and the rest of the file stays as it was.
    mem.WriteString("Fuzz Section", "FuzzKey", "value \"quoted\"");
    Check(mem.ReadString("fuzz section", "fuzzkey", "") == "value \"quoted\"");
    mem.DeleteKey("Fuzz Section", "FuzzKey");
    Check(!mem.ValueExists("Fuzz Section", "FuzzKey"));
    // Saved and read again, the file lists the same.
    mem.UpdateFile();
    TMemIniFile again(file);
    const auto after = Listing(again);
    for (const auto& section : before)
      if (!AnsiSameText(section.first, "Fuzz Section"))
        Check(std::find(after.begin(), after.end(), section) != after.end());
    if (!before.empty()) {
      again.EraseSection(before.front().first);
      Check(!again.SectionExists(before.front().first));
    }
    TIniFile ini(file);
    Listing(ini);
  } catch (const EIniFileException&) {
  }
  return 0;
}
