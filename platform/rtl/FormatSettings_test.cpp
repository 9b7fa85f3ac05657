/*
 * Checks the locale table through name lookup, and a round trip of the process-wide settings.
 */
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(FormatSettings, LocaleTable) {
  struct Case {
    const char* name;
    int id;
    char32_t decimal, thousand, date;
    const char* shortDate;
  };
  // The names mix both separators and an encoding suffix to exercise the name folding. "C" matches
  // no language and so proves the Danish fallback.
  const Case cases[] = {
      {"da-DK", 1030, U',', U'.', U'-', "dd-MM-yyyy"},
      {"sv_SE.UTF-8", 1053, U',', U'\u00A0', U'-', "yyyy-MM-dd"},
      {"nb-NO", 1044, U',', U'\u00A0', U'.', "dd.MM.yyyy"},
      {"en-US", 1033, U'.', U',', U'/', "M/d/yyyy"},
      {"en_GB", 2057, U'.', U',', U'/', "dd/MM/yyyy"},
      {"C", 1030, U',', U'.', U'-', "dd-MM-yyyy"},
  };
  for (const auto& c : cases) {
    const auto s = TFormatSettings::ForLocale(c.name);
    EXPECT_EQ(s.LocaleId, c.id) << c.name;
    EXPECT_EQ(s.DecimalSeparator, c.decimal) << c.name;
    EXPECT_EQ(s.ThousandSeparator, c.thousand) << c.name;
    EXPECT_EQ(s.DateSeparator, c.date) << c.name;
    EXPECT_EQ(s.ShortDateFormat, c.shortDate) << c.name;
  }
}

TEST(FormatSettings, GlobalChangesUnderLock) {
  // The process-wide record outlives this test, so it is saved here and put back below; otherwise
  // later tests in the same process would see the changed time format.
  const auto saved = GetFormatSettings();
  ModifyFormatSettings([](TFormatSettings& s) { s.LongTimeFormat = "hh:nn"; });
  EXPECT_EQ(GetFormatSettings().LongTimeFormat, "hh:nn");
  SetFormatSettings(saved);
  EXPECT_EQ(GetFormatSettings().LongTimeFormat, saved.LongTimeFormat);
}

} // namespace
} // namespace kalvero
