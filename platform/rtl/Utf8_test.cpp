#include "platform/rtl/Utf8.h"

#include <gtest/gtest.h>

namespace kalvero::utf8 {
namespace {

TEST(Utf8, CountsCodePointsAndSurvivesInvalidBytes) {
  struct Case {
    std::string_view text;
    std::size_t count;
    bool valid;
  };
  const Case cases[] = {
      {"", 0, true},
      {"blåbær", 6, true},
      {"Straße", 6, true},
      {"\xF0\x90\x90\x80", 1, true}, // outside the BMP: one character
      {"a\xFF"
       "b",
       3, false},                 // stray byte
      {"\xC3", 1, false},         // cut sequence at the end
      {"\xC0\xAF", 2, false},     // overlong "/"
      {"\xED\xA0\x80", 3, false}, // surrogate
      {"\xEF\xBF\xBD", 1, true},  // a real U+FFFD
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Count(c.text), c.count) << c.text;
    EXPECT_EQ(IsValid(c.text), c.valid) << c.text;
  }
}

TEST(Utf8, RoundTripsAndOffsets) {
  const std::string s = "Ærø-Øst \xF0\x9F\x98\x80!";
  EXPECT_EQ(FromCodePoints(ToCodePoints(s)), s);
  EXPECT_EQ(ByteOffset(s, 1), 2u);
  EXPECT_EQ(ByteOffset(s, 100), s.size());
  EXPECT_EQ(ToCodePoints("a\xFF"), std::u32string({U'a', ReplacementChar}));
}

} // namespace
} // namespace kalvero::utf8
