// Unit DateTimeKL: date and time display formats taken once from the regional settings when the
// unit starts, the week-day and month names, and the language identifier.
#pragma once

#include "core/SystemTL.h"
#include "core/TranslationTL.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

enum class TWeekDay : std::uint8_t {
  wdMonday = 0,
  wdTuesday = 1,
  wdWednesday = 2,
  wdThursday = 3,
  wdFriday = 4,
  wdSaturday = 5,
  wdSunday = 6,
};
inline constexpr std::size_t TWeekDayCount = 7;

// Set at unit start from the process-wide format settings; later changes of the settings do not reach them.
extern std::string ZUScrDateFormat;          // the short date format
extern std::string ZUShortScrDateFormat;     // "dd" + date separator + "mm"
extern std::string ZUShortScrDateFormatYY;   // ZUShortScrDateFormat + date separator + "yy"
extern std::string ZUScrDateTimeFormat;      // ZUScrDateFormat + " " + the long time format
extern std::string ZUScrDateTimeFormatSmall; // ZUScrDateFormat + " " + ZUTimeFormat
extern std::string ZUTimeFormat;             // the short time format
inline constexpr std::string_view ZUDateFormat = "yyyymmdd";
inline constexpr std::string_view ZUDateFormatDB = "ddmmyyyy";

// Language identifier; 1030 once the unit has started.
extern std::uint16_t GLangID;

// Translatable; WeekDay has a companion reference array and is reloaded on a language change, the others
// are loaded at unit start only.
extern TEnumArray<TWeekDay, std::string, TWeekDayCount> WeekDay;
extern const TEnumArray<TWeekDay, const TResStringRec*, TWeekDayCount> PWeekDay;
extern TEnumArray<TWeekDay, std::string, TWeekDayCount> WeekDayShort;
// Indexed by month 1..12.
extern TRangeArray<std::string, 1, 12> ZUMonthName;
extern TRangeArray<std::string, 1, 12> ZUMonthNameShort;

// Reloads WeekDay.
class TDateTimeRAH : public TRessourceArrayHandler {
public:
  void LoadTranslation() override;
};

// Unit start, in this order: loads the translatable arrays; registers a TDateTimeRAH; sets GLangID to
// 1030; builds ZUScrDateFormat, ZUShortScrDateFormat, ZUShortScrDateFormatYY, ZUScrDateTimeFormat,
// ZUTimeFormat, ZUScrDateTimeFormatSmall. Unit end: releases the texts.
namespace DateTimeKL {
void Initialization();
void Finalization();
} // namespace DateTimeKL
extern const TUnit DateTimeKLUnit;

} // namespace kalvero
