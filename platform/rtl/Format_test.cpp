/*
 * Pins down the formatter's output, its errors and the kind each C++ argument type is tagged with.
 * Most locale-dependent checks pass explicit settings, so the environment of the machine cannot
 * alter them; one test switches the process-wide settings on purpose and restores them.
 */
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Exception.h"

namespace kalvero {
namespace {

const TFormatSettings& EnUS() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1033);
  return s;
}
const TFormatSettings& DaDK() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1030);
  return s;
}
const TFormatSettings& SvSE() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1053);
  return s;
}

// Args is a vector because it owns its elements; an initializer_list member could outlive the
// array it refers to.
struct TCase {
  const char* Format;
  std::vector<TVarRec> Args;
  const char* Expected;
};

TEST(Format, Table) {
  // An index also moves the position: in "%1:s %0:s %s" the last specifier follows index 0 and
  // takes argument 1, giving "b a b". Halves round away from zero (2.5 to "3"), and 2.675 gives
  // "2.68" although the nearest double lies slightly below it. A result that rounds to zero loses
  // its minus. "Blåbær" is six characters in eight bytes, so width 6 adds no padding. Currency
  // counts ten-thousandths: 12345 is 1.2345 and prints "1.23".
  const std::vector<TCase> cases = {
      {"%4.4x%4.4x", {0x1A, 0xBEEF}, "001ABEEF"},
      {"%s.%s: %s", {"TFoo", "Bar", "went wrong"}, "TFoo.Bar: went wrong"},
      {"%s.%s: %s", {std::string("A"), std::string_view("B"), "100% sure"}, "A.B: 100% sure"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"%0:s-%0:s", {"x"}, "x-x"},
      {"[%5s]", {"ab"}, "[   ab]"},
      {"[%-5s]", {"ab"}, "[ab   ]"},
      {"[%*d]", {6, 42}, "[    42]"},
      {"[%-*d]", {4, 7}, "[7   ]"},
      {"[%.*f]", {3, 2.5}, "[2.500]"},
      {"[%*.*f]", {8, 1, 2.25}, "[     2.3]"},
      {"%d", {-12}, "-12"},
      {"%.5d", {-12}, "-00012"},
      {"%5.3d", {7}, "  007"},
      {"%d", {9000000000LL}, "9000000000"},
      {"%u", {-1}, "4294967295"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%x", {static_cast<long long>(-1)}, "FFFFFFFFFFFFFFFF"},
      {"%X", {255}, "FF"},
      {"%%d", {}, "%d"},
      {"100%%", {}, "100%"},
      {"%s", {'c'}, "c"},
      {"%s", {U'å'}, "å"},
      {"%.3s", {"Blåbær"}, "Blå"},
      {"[%6s]", {"Blåbær"}, "[Blåbær]"},
      {"[%8s]", {"Blåbær"}, "[  Blåbær]"},
      {"%f", {1234.5}, "1234.50"},
      {"%.0f", {2.5}, "3"},
      {"%.2f", {2.675}, "2.68"},
      {"%.2f", {-0.001}, "0.00"},
      {"%n", {1234567.891}, "1,234,567.89"},
      {"%.0n", {1234567.5}, "1,234,568"},
      {"%e", {1234.5}, "1.23450000000000E+003"},
      {"%.3e", {-0.00012345}, "-1.23E-004"},
      {"%g", {1234.5}, "1234.5"},
      {"%g", {0.1}, "0.1"},
      {"%g", {1e20}, "1E020"},
      {"%m", {1234.5}, "$1,234.50"},
      {"%m", {-1234.5}, "-$1,234.50"},
      {"%m", {Currency::FromScaled(12345000)}, "$1,234.50"},
      {"%f", {Currency::FromScaled(12345)}, "1.23"},
      {"%s is %d years", {"Åse", 42}, "Åse is 42 years"},
      {"no args", {}, "no args"},
      {"%s", {"a", "ignored"}, "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.Format, std::span<const TVarRec>(c.Args), EnUS()), c.Expected) << c.Format;
  }
}

TEST(Format, VersionKeyAndArgumentVectors) {
  // A version-resource key: language and code page as eight hex digits.
  EXPECT_EQ(Format("%4.4x%4.4x", {0x0409, 0x04E4}), "040904E4");
  const std::vector<TVarRec> args = {"a", 1, 2.5};
  EXPECT_EQ(Format("%s %d %.1f", args, EnUS()), "a 1 2.5");
  // The temporary vector lives until the end of the full expression, so the span made from it
  // stays valid during the call.
  EXPECT_EQ(Format("%s|%d", std::vector<TVarRec>{"b", 2}), "b|2");
}

TEST(Format, PlainFormUsesTheGlobalSettings) {
  const TFormatSettings saved = GetFormatSettings();
  SetFormatSettings(DaDK());
  // The same call runs under two locales, so settings cached from the first call would fail the
  // second check.
  EXPECT_EQ(Format("%.1f %n", {2.5, 1234.5}), "2,5 1.234,50");
  SetFormatSettings(EnUS());
  EXPECT_EQ(Format("%.1f %n", {2.5, 1234.5}), "2.5 1,234.50");
  SetFormatSettings(saved);
}

TEST(Format, PointerIsHexOfPointerWidth) {
  const void* p = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0xABCDEF));
  // The value has six hex digits; with 8-byte pointers the width is 16, so ten zeros are expected.
  // The pointer is only printed, not dereferenced.
  EXPECT_EQ(Format("%p", {p}, EnUS()), std::string(sizeof(void*) * 2 - 6, '0') + "ABCDEF");
}

TEST(Format, MoneyAndNumberFollowTheLocale) {
  EXPECT_EQ(Format("%m", {1234.5}, DaDK()), "1.234,50 kr.");
  EXPECT_EQ(Format("%m", {-1234.5}, DaDK()), "-1.234,50 kr.");
  EXPECT_EQ(Format("%n", {1234.5}, DaDK()), "1.234,50");
  // "%f" takes the decimal separator of the locale but no grouping, unlike "%n" just above.
  EXPECT_EQ(Format("%f", {1234.5}, DaDK()), "1234,50");
  EXPECT_EQ(Format("%m", {1234.5}, EnUS()), "$1,234.50");
  EXPECT_EQ(Format("%n", {1234.5}, EnUS()), "1,234.50");
  EXPECT_EQ(Format("%n", {1234.5}, SvSE()), "1\u00A0234,50");
  EXPECT_EQ(Format("%.0m", {Currency::FromInt(5)}, DaDK()), "5 kr.");
}

TEST(Format, MismatchOrMissingArgumentRaisesEConvertError) {
  // The argument 2.5 is tagged vtExtended, which the first five specifiers do not accept. "%z" has
  // an unknown type, and the last two end before a type letter.
  const char* bad[] = {"%d", "%s", "%u", "%x", "%p", "%z", "%", "%5"};
  for (const char* f : bad) {
    EXPECT_THROW(Format(f, {2.5}, EnUS()), EConvertError) << f;
  }
  EXPECT_THROW(Format("%s", {42}, EnUS()), EConvertError);
  EXPECT_THROW(Format("%d", {"42"}, EnUS()), EConvertError);
  EXPECT_THROW(Format("%s %s", {"one"}, EnUS()), EConvertError);
  // The "*" consumes "x" as the width, and a width must be an integer, so the call fails before
  // the 1 matters.
  EXPECT_THROW(Format("%*d", {"x", 1}, EnUS()), EConvertError);
  EXPECT_THROW(Format("%s", {true}, EnUS()), EConvertError);
  try {
    Format("%d items", {"x"}, EnUS());
    // Reached only when Format did not throw, which would otherwise let the test pass silently.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Format '%d items' invalid or incompatible with argument");
  }
}

TEST(Format, ValueWithPercentStaysVerbatim) {
  // There is just one argument, so a second scan of the inserted text would raise at its "%d"
  // instead of returning it.
  EXPECT_EQ(Format("%s", {"50% %d %s"}), "50% %d %s");
}

TEST(Format, KindCodesKeepTheirOrdinals) {
  EXPECT_EQ(static_cast<int>(TVarType::vtInteger), 0);
  EXPECT_EQ(static_cast<int>(TVarType::vtExtended), 3);
  EXPECT_EQ(static_cast<int>(TVarType::vtCurrency), 12);
  EXPECT_EQ(static_cast<int>(TVarType::vtInt64), 16);
  EXPECT_EQ(static_cast<int>(TVarType::vtUnicodeString), 17);
  // From here on the checks guard overload resolution: adding or removing a TVarRec constructor
  // can silently move a type to another kind.
  EXPECT_EQ(TVarRec(1).VType, TVarType::vtInteger);
  EXPECT_EQ(TVarRec(1LL).VType, TVarType::vtInt64);
  EXPECT_EQ(TVarRec(std::size_t{1}).VType, TVarType::vtInt64);
  EXPECT_EQ(TVarRec(1.5).VType, TVarType::vtExtended);
  EXPECT_EQ(TVarRec(true).VType, TVarType::vtBoolean);
  EXPECT_EQ(TVarRec('a').VType, TVarType::vtChar);
  // Without the const char* constructor a literal would convert to bool, since a built-in
  // conversion outranks one to a string class.
  EXPECT_EQ(TVarRec("a").VType, TVarType::vtPChar);
  EXPECT_EQ(TVarRec(std::string("a")).VType, TVarType::vtUnicodeString);
  EXPECT_EQ(TVarRec(Currency{}).VType, TVarType::vtCurrency);
  EXPECT_EQ(TVarRec(static_cast<const void*>(nullptr)).VType, TVarType::vtPointer);
  int x = 0;
  // An int* converts to both const void* and bool; the language ranks the conversion to void
  // pointer higher.
  EXPECT_EQ(TVarRec(&x).VType, TVarType::vtPointer);
}

} // namespace
} // namespace kalvero
