#include "platform/rtl/Unicode.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(Unicode, SimpleCaseMappingPerCodePoint) {
  EXPECT_EQ(AnsiLowerCase("Blåbær ÅSA Straße ΟΔΟΣ İ"), "blåbær åsa straße οδοσ i");
  EXPECT_EQ(AnsiUpperCase("blåbær straße"), "BLÅBÆR STRAßE");
  EXPECT_EQ(AnsiLowerCase("\xF0\x90\x90\x80"), "\xF0\x90\x90\x80"); // outside the BMP: unchanged
  EXPECT_EQ(AnsiLowerCase("a\xFF"), "a\xEF\xBF\xBD");
}

TEST(Unicode, EqualityWithoutCaseIsNotCollation) {
  EXPECT_TRUE(AnsiSameText("KÅRE", "kåre"));
  EXPECT_FALSE(AnsiSameText("kaare", "kåre"));
  EXPECT_FALSE(AnsiSameText("abc", "abcd"));
}

TEST(Unicode, LocaleOrdering) {
  EXPECT_LT(AnsiCompareStr("zebra", "æble", 1030), 0);
  EXPECT_LT(AnsiCompareStr("ø", "å", 1030), 0);
  EXPECT_LT(AnsiCompareStr("å", "ä", 1053), 0); // Swedish: å ä ö
  EXPECT_EQ(AnsiCompareText("ÅSA", "åsa", 1030), 0);
  EXPECT_NE(AnsiCompareStr("ÅSA", "åsa", 1030), 0);
}

TEST(Unicode, Encodings) {
  EXPECT_EQ(Utf8ToUtf16LE("åsa"), std::string("\xE5\x00s\x00"
                                              "a\x00",
                                              6));
  EXPECT_EQ(Utf16LEToUtf8(Utf8ToUtf16LE("Ærø \xF0\x9F\x98\x80")), "Ærø \xF0\x9F\x98\x80");
  EXPECT_EQ(Cp1252ToUtf8("Bl\xE5"
                         "b\xE6r \x80"),
            "Blåbær €");
  EXPECT_EQ(Utf8ToCp1252("Blåbær € ł"), "Bl\xE5"
                                        "b\xE6r \x80 ?");
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF"
                           "å"),
            "å");
  EXPECT_EQ(DecodeTextFile(std::string("\xFF\xFE\xE5\x00", 4)), "å");
  EXPECT_EQ(DecodeTextFile("\xE5"), "å");
  EXPECT_EQ(DecodeTextFile("å"), "å");
}

} // namespace
} // namespace kalvero
