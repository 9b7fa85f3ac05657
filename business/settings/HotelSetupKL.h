// Unit HotelSetupKL: the compiled-in setting catalogue, its caption tables and the check that runs when the
// unit starts. The catalogue text (HotelSetupKL_Entries.cpp) is constant data; Setting is the working copy
// the program reads, with the search keys completed, the start-time defaults filled in and the settings
// store's one-slot cache.
#pragma once

#include "business/settings/HotelSetupTL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalvero {

// One entry as the catalogue text gives it (an empty SearchKey is completed at start).
struct TSettingText {
  TSetting SettingType;
  TTabPageName Tab;
  std::string_view SearchKey;
  std::string_view Default;
  TSettingKind Kind;
  bool PH;
  bool Secret = false;
};

extern const std::array<TSettingText, TSettingCount> SettingCatalogueText;
// The members' own names ("hsCountryCode"), indexed by position.
extern const std::array<std::string_view, TSettingCount> SettingNames;
// The editor's tab captions and the members' own names, indexed by TTabPageName.
extern const std::array<std::string_view, TTabPageNameCount> TabPageNameStrings;
extern const std::array<std::string_view, TTabPageNameCount> TabPageNameNames;

inline constexpr TEnumArray<TSettingKind, std::string_view, TSettingKindCount> KindStr{
    {"Unknown", "String", "Boolean", "Integer", "Time", "Color", "Float", "DateTime", "DateTimeYYYMMDD"}};

// The working catalogue, indexed by TSetting; filled when the unit starts.
extern TEnumArray<TSetting, TSettingRecord, TSettingCount> Setting;

inline std::string_view SettingName(TSetting ASetting) {
  return SettingNames[Ord(ASetting)];
}
// The member of that name, without regard to case (the enumeration's own name lookup).
std::optional<TSetting> SettingByName(std::string_view AName);

namespace HotelSetupKL {
// Fills Setting from the catalogue text, checks it and completes it; raises (stopping the program) on a
// misplaced entry or a search key present twice.
void Initialization();
void Finalization();
// The start-up checks over any table: every entry at its own position, then the key completion (name
// without its first two letters), Loaded := -1 and the duplicate check against the later entries' keys as
// the table gives them.
void CheckAndComplete(std::span<TSettingRecord> AEntries);
} // namespace HotelSetupKL
extern const TUnit HotelSetupKLUnit;

} // namespace kalvero
