// Unit HotelSetupTL: the types of the setting catalogue. Every system setting is one member of TSetting; the
// members' positions are written to the database (defaults table, service registration), so the order is the
// catalogue's and never changes. Code names settings by their enumerators, never by their positions.
#pragma once

#include "core/SystemTL.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kalvero {

enum class TSetting : std::uint16_t {
#include "business/settings/HotelSetupTL_Settings.inc"
};
inline constexpr std::size_t TSettingCount = 1837;
static_assert(Ord(TSetting::hsGDPRMailDays) + 1 == TSettingCount);

enum class TSettingKind : std::uint8_t {
  skUnknown = 0,
  skString = 1,
  skBoolean = 2,
  skInteger = 3,
  skTime = 4,
  skColor = 5,
  skFloat = 6,
  skDateTime = 7,
  skDateTimeYYYYMMDD = 8,
};
inline constexpr std::size_t TSettingKindCount = 9;

// The tab of the settings editor a setting is shown on.
enum class TTabPageName : std::uint8_t {
#include "business/settings/HotelSetupTL_Tabs.inc"
};
inline constexpr std::size_t TTabPageNameCount = 50;
using TTabPageNameSet = TSet<TTabPageName, TTabPageNameCount>;

// One catalogue entry. SearchKey, Default, Cached and Loaded are written while the program runs: at unit
// start and by the settings store's one-slot cache (Loaded is the customer number Cached holds, -1 none).
struct TSettingRecord {
  TTabPageName Tab = TTabPageName::tpnNotShown;
  std::string SearchKey;
  std::string Default;
  std::string Cached;
  TSetting SettingType = TSetting::hsDUMMYdoNOTuse;
  TSettingKind Kind = TSettingKind::skUnknown;
  bool PH = false; // may have a value per hotel
  bool AG = false; // read by nothing
  int Loaded = 0;
  // A password or access code: the change log shows "***" instead of its values.
  bool Secret = false;
};

enum class TSettingOption : std::uint8_t { shoBreakOnFirstDiffDefault = 0 };
using TSettingOptionSet = TSet<TSettingOption, 1>;

} // namespace kalvero
