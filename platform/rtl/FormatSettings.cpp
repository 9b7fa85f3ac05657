/*
 * Builds a settings record in code for each supported locale and keeps one process-wide record
 * behind a mutex. A locale name is first reduced to a numeric identifier, and that number selects
 * the builder function. The process-wide record starts empty; the first locked access that needs a
 * value fills it from the environment, while setting it explicitly beforehand means the
 * environment is not consulted for it. Readers get a copy or a single number, so no reference
 * leaves the lock except the one lent to a change callback.
 */
#include "platform/rtl/FormatSettings.h"

#include "platform/rtl/StrUtils.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace kalvero {
namespace {

const std::array<std::string, 12> EnShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 12> EnLongMonths = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
const std::array<std::string, 7> EnShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<std::string, 7> EnLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

// Fields not assigned here keep the defaults of the struct: two currency decimals, a century
// window of 50 and empty AM/PM texts. This record is also the fallback for unknown locales.
TFormatSettings Danish() {
  TFormatSettings s;
  s.LocaleId = 1030;
  s.CurrencyString = "kr.";
  // Layout 3 puts the symbol after the amount with a space, and negative layout 8 adds a leading
  // minus: -1234.5 becomes "-1.234,50 kr.".
  s.CurrencyFormat = 3;
  s.NegCurrFormat = 8;
  s.ThousandSeparator = U'.';
  s.DecimalSeparator = U',';
  s.DateSeparator = U'-';
  s.TimeSeparator = U':';
  s.ListSeparator = U';';
  s.ShortDateFormat = "dd-MM-yyyy";
  s.LongDateFormat = "d. MMMM yyyy";
  s.ShortTimeFormat = "hh:mm";
  s.LongTimeFormat = "hh:mm:ss";
  s.ShortMonthNames = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
  s.LongMonthNames = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                      "juli",   "august",  "september", "oktober", "november", "december"};
  s.ShortDayNames = {"sø", "ma", "ti", "on", "to", "fr", "lø"};
  s.LongDayNames = {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"};
  return s;
}

TFormatSettings Swedish() {
  TFormatSettings s;
  s.LocaleId = 1053;
  s.CurrencyString = "kr";
  s.CurrencyFormat = 3;
  s.NegCurrFormat = 8;
  // A no-break space keeps a grouped number on one line. It is one code point but two bytes in
  // UTF-8, so byte length and character count differ in formatted numbers.
  s.ThousandSeparator = U'\u00A0';
  s.DecimalSeparator = U',';
  s.DateSeparator = U'-';
  s.TimeSeparator = U':';
  s.ListSeparator = U';';
  s.ShortDateFormat = "yyyy-MM-dd";
  // The quotes mark "den " as literal text; unquoted, its "d" would read as a day specifier.
  s.LongDateFormat = "'den 'd MMMM yyyy";
  s.ShortTimeFormat = "hh:mm";
  s.LongTimeFormat = "hh:mm:ss";
  s.ShortMonthNames = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
  s.LongMonthNames = {"januari", "februari", "mars",      "april",   "maj",      "juni",
                      "juli",    "augusti",  "september", "oktober", "november", "december"};
  s.ShortDayNames = {"sön", "mån", "tis", "ons", "tor", "fre", "lör"};
  s.LongDayNames = {"söndag", "måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag"};
  return s;
}

TFormatSettings Norwegian() {
  TFormatSettings s;
  s.LocaleId = 1044;
  s.CurrencyString = "kr";
  s.CurrencyFormat = 2;
  s.NegCurrFormat = 12;
  s.ThousandSeparator = U'\u00A0';
  s.DecimalSeparator = U',';
  s.DateSeparator = U'.';
  s.TimeSeparator = U':';
  s.ListSeparator = U';';
  s.ShortDateFormat = "dd.MM.yyyy";
  s.LongDateFormat = "d. MMMM yyyy";
  s.ShortTimeFormat = "hh:mm";
  s.LongTimeFormat = "hh:mm:ss";
  s.ShortMonthNames = {"jan", "feb", "mar", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "des"};
  s.LongMonthNames = {"januar", "februar", "mars",      "april",   "mai",      "juni",
                      "juli",   "august",  "september", "oktober", "november", "desember"};
  s.ShortDayNames = {"søn", "man", "tir", "ons", "tor", "fre", "lør"};
  s.LongDayNames = {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"};
  return s;
}

// The two English variants share separators, currency layout and names, and differ in identifier,
// symbol, date and time patterns and the case of the AM/PM texts.
TFormatSettings English(bool AUnitedStates) {
  TFormatSettings s;
  s.LocaleId = AUnitedStates ? 1033 : 2057;
  s.CurrencyString = AUnitedStates ? "$" : "£";
  s.CurrencyFormat = 0;
  // Negative layout 1 puts the minus before the symbol: -1234.5 becomes "-$1,234.50".
  s.NegCurrFormat = 1;
  s.ThousandSeparator = U',';
  s.DecimalSeparator = U'.';
  s.DateSeparator = U'/';
  s.TimeSeparator = U':';
  s.ListSeparator = U',';
  s.ShortDateFormat = AUnitedStates ? "M/d/yyyy" : "dd/MM/yyyy";
  s.LongDateFormat = AUnitedStates ? "dddd, MMMM d, yyyy" : "dd MMMM yyyy";
  s.TimeAMString = AUnitedStates ? "AM" : "am";
  s.TimePMString = AUnitedStates ? "PM" : "pm";
  s.ShortTimeFormat = AUnitedStates ? "h:mm AMPM" : "hh:mm";
  s.LongTimeFormat = AUnitedStates ? "h:mm:ss AMPM" : "hh:mm:ss";
  s.ShortMonthNames = EnShortMonths;
  s.LongMonthNames = EnLongMonths;
  s.ShortDayNames = EnShortDays;
  s.LongDayNames = EnLongDays;
  return s;
}

// A function-local static is constructed on first use, so the lock is ready even when a static
// initialiser elsewhere asks for settings early.
std::mutex& SettingsLock() {
  static std::mutex m;
  return m;
}

// An empty optional means that nothing has been chosen yet, which a default-constructed record
// could not express.
std::optional<TFormatSettings>& GlobalSettings() {
  static std::optional<TFormatSettings> s;
  return s;
}

// The caller must hold SettingsLock, both for the first-use fill and for as long as it uses the
// returned reference.
TFormatSettings& LockedGlobal() {
  auto& s = GlobalSettings();
  if (!s) s = TFormatSettings::SystemDefault();
  return *s;
}

} // namespace

int LocaleIdFromName(std::string_view AName) {
  // "da_DK.UTF-8@euro" and "da-dk" both name Danish; the language alone is enough except for English.
  std::string n;
  for (char c : AName) {
    if (c == '.' || c == '@') break;
    // Folding case and "_" lets one comparison serve both spellings: "sv_SE.UTF-8" becomes
    // "sv-se", its language part is "sv" and the result is 1053.
    n += c == '_' ? '-' : AsciiLowerChar(c);
  }
  const std::string lang = n.substr(0, n.find('-'));
  if (lang == "da") return 1030;
  if (lang == "sv") return 1053;
  if (lang == "nb" || lang == "no" || lang == "nn") return 1044;
  // This test must come before the plain language test, which would turn British English into
  // 1033. Other regions, such as "en-au", do end up there.
  if (n == "en-gb") return 2057;
  if (lang == "en") return 1033;
  return 0;
}

TFormatSettings TFormatSettings::ForLocale(int ALocaleId) {
  switch (ALocaleId) {
  case 1053:
    return Swedish();
  case 1044:
    return Norwegian();
  case 1033:
    return English(true);
  case 2057:
    return English(false);
  // Takes 1030, the 0 of an unknown name and any other number. The result then carries LocaleId
  // 1030, not the number asked for.
  default:
    return Danish();
  }
}

TFormatSettings TFormatSettings::ForLocale(std::string_view AName) {
  return ForLocale(LocaleIdFromName(AName));
}

// Starts from the US record, so the decimal point, date and time separators and English names come
// from there; a change to English(true) changes this record too.
TFormatSettings TFormatSettings::Invariant() {
  TFormatSettings s = English(true);
  s.LocaleId = 127;
  s.CurrencyString = "\u00A4";
  s.NegCurrFormat = 0;
  s.ShortDateFormat = "MM/dd/yyyy";
  s.LongDateFormat = "dddd, dd MMMMM yyyy HH:mm:ss";
  s.ShortTimeFormat = "hh:mm";
  s.LongTimeFormat = "hh:mm:ss";
  return s;
}

TFormatSettings TFormatSettings::SystemDefault() {
  for (const char* var : {"KALVERO_LOCALE", "LC_ALL", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      // An unknown name does not end the search: with LC_ALL=C and LANG=sv_SE.UTF-8 the first
      // gives 0 and the second selects Swedish.
      if (const int id = LocaleIdFromName(v)) return ForLocale(id);
    }
  }
  return Danish();
}

TFormatSettings GetFormatSettings() {
  std::lock_guard lock(SettingsLock());
  // The return value is copied before the guard is destroyed, so the copy is made entirely under
  // the lock.
  return LockedGlobal();
}

int FormatLocaleId() {
  std::lock_guard lock(SettingsLock());
  return LockedGlobal().LocaleId;
}

void SetFormatSettings(const TFormatSettings& ASettings) {
  std::lock_guard lock(SettingsLock());
  GlobalSettings() = ASettings;
}

void ModifyFormatSettings(const std::function<void(TFormatSettings&)>& AChange) {
  std::lock_guard lock(SettingsLock());
  // The callback runs with a non-recursive mutex held, so it must not call any function here that
  // takes the lock, nor a helper that reads the process-wide settings. If it throws, the lock is
  // released but the changes made so far stay.
  AChange(LockedGlobal());
}

} // namespace kalvero
