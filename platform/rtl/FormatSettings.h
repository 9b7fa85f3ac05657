// Regional formats for numbers, amounts, dates and times. Values come from our own table of the Windows
// defaults of the locales the product ships in (never from libc or ICU, whose data differ). One process-wide
// instance sits behind a mutex; every helper that reads it has an overload taking explicit settings.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kalvero {

struct TFormatSettings {
  int LocaleId = 1030;
  std::string CurrencyString;
  unsigned char CurrencyFormat = 0;
  unsigned char NegCurrFormat = 0;
  char32_t ThousandSeparator = U',';
  char32_t DecimalSeparator = U'.';
  unsigned char CurrencyDecimals = 2;
  char32_t DateSeparator = U'/';
  char32_t TimeSeparator = U':';
  char32_t ListSeparator = U',';
  std::string ShortDateFormat;
  std::string LongDateFormat;
  std::string TimeAMString;
  std::string TimePMString;
  std::string ShortTimeFormat;
  std::string LongTimeFormat;
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  std::array<std::string, 7> ShortDayNames; // [0] is Sunday
  std::array<std::string, 7> LongDayNames;
  int TwoDigitYearCenturyWindow = 50;

  // Settings of a Windows locale identifier (1030 da-DK, 1053 sv-SE, 1044 nb-NO, 1033 en-US, 2057 en-GB);
  // an unknown identifier gives da-DK.
  static TFormatSettings ForLocale(int ALocaleId);
  // Same by name ("da-DK", "sv_SE.UTF-8", "en", ...); an unknown name gives da-DK.
  static TFormatSettings ForLocale(std::string_view AName);
  // Fixed settings for interchange texts (SQL literals, files): "." decimals, no grouping, "/" and ":".
  static TFormatSettings Invariant();
  // The locale chosen by KALVERO_LOCALE, else LC_ALL, else LANG, else da-DK.
  static TFormatSettings SystemDefault();
};

// Windows locale identifier of a locale name, 0 when unknown.
int LocaleIdFromName(std::string_view AName);

// A snapshot of the process-wide settings (first use takes TFormatSettings::SystemDefault()).
TFormatSettings GetFormatSettings();
// The locale identifier of the process-wide settings, without copying them (for a caller that asks per row).
int FormatLocaleId();
void SetFormatSettings(const TFormatSettings& ASettings);
// Changes the process-wide settings under their lock, so that no reader sees a half-made change.
void ModifyFormatSettings(const std::function<void(TFormatSettings&)>& AChange);

} // namespace kalvero
