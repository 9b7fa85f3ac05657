// settings-dump: prints the setting catalogue as the program sees it after its unit start, one tab-separated
// line per setting in catalogue order, so that it can be compared line by line with an independent
// transcription: position, member name, tab page member, kind member, per hotel (True/False), search key,
// default text (empty when none).
#include "business/settings/HotelSetupKL.h"
#include "core/CoreUnits.h"

#include <cstdio>
#include <string>

namespace {
constexpr std::string_view KindMember[] = {"skUnknown", "skString",   "skBoolean",
                                           "skInteger", "skTime",     "skColor",
                                           "skFloat",   "skDateTime", "skDateTimeYYYYMMDD"};
} // namespace

int main() {
  using namespace kalvero;
  try {
    std::vector<TUnit> Units = CoreUnits();
    Units.push_back(HotelSetupKLUnit);
    TUnitRunner Runner(Units);
    std::string Line;
    for (std::size_t I = 0; I < TSettingCount; ++I) {
      const TSettingRecord& R = Setting[I];
      Line = std::to_string(I);
      for (std::string_view Field : {SettingNames[I], TabPageNameNames[Ord(R.Tab)], KindMember[Ord(R.Kind)],
                                     std::string_view(R.PH ? "True" : "False"), std::string_view(R.SearchKey),
                                     std::string_view(R.Default)}) {
        Line += '\t';
        Line += Field;
      }
      Line += '\n';
      std::fputs(Line.c_str(), stdout);
    }
  } catch (const std::exception& E) {
    std::fprintf(stderr, "settings-dump: %s\n", E.what());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
