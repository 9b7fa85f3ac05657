/*
 * Pins down how the string routines count, cut, compare and quote UTF-8 text. The samples mix
 * one-byte and two-byte letters, so a result counted in bytes differs from the expected one
 * counted in characters. Stray bytes, indexes outside the text, empty input and code points above
 * U+00FF cover the edges. The tests share no state and can run in any order.
 */
#include "platform/rtl/StrUtils.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(StrUtils, LengthCountsCharacters) {
  EXPECT_EQ(Length(""), 0);
  EXPECT_EQ(Length("blåbær"), 6);
  EXPECT_EQ(Length("Blåbær"), 6);
  EXPECT_EQ(Length("ÅSA"), 3);
  EXPECT_EQ(Length("Straße"), 6);
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \xFF escape.
  EXPECT_EQ(Length("\xFF"
                   "a"),
            2); // an invalid byte is one character
}

TEST(StrUtils, CopyCutsCharacters) {
  EXPECT_EQ(Copy("Blåbær", 3, 2), "åb");
  EXPECT_EQ(Copy("Blåbær", 5), "ær");
  // An index below 1 counts as 1 without shortening the count, so index 0 with count 3 still gives
  // three characters.
  EXPECT_EQ(Copy("Blåbær", 0, 3), "Blå");
  EXPECT_EQ(Copy("Blåbær", -5, 1), "B");
  EXPECT_EQ(Copy("Blåbær", 6, 100), "r");
  EXPECT_EQ(Copy("Blåbær", 7, 1), "");
  EXPECT_EQ(Copy("Blåbær", 2, 0), "");
  EXPECT_EQ(Copy("Blåbær", 2, -1), "");
  EXPECT_EQ(Copy("ÅSA", 1, 1), "Å");
  EXPECT_EQ(Copy("Straße", 5, 1), "ß");
  EXPECT_EQ(LeftStr("Ærøskøbing", 3), "Ærø");
  EXPECT_EQ(RightStr("Malmö", 2), "mö");
  EXPECT_EQ(RightStr("Malmö", 9), "Malmö");
  EXPECT_EQ(MidStr("Blåbær", 3, 1), "å");
  EXPECT_EQ(CharAt("Blåbær", 3), U'å');
  EXPECT_EQ(CharAt("Blåbær", 7), 0u);
  EXPECT_EQ(CharAt("Blåbær", 0), 0u);
}

TEST(StrUtils, PosReturnsCharacterPositions) {
  EXPECT_EQ(Pos("bær", "Blåbær"), 4);
  EXPECT_EQ(Pos("å", "Blåbær"), 3);
  EXPECT_EQ(Pos("ß", "Straße"), 5);
  EXPECT_EQ(Pos("e", "Straße"), 6);
  EXPECT_EQ(Pos("SA", "ÅSA"), 2);
  EXPECT_EQ(Pos("x", "Blåbær"), 0);
  EXPECT_EQ(Pos("", "Blåbær"), 0);
  EXPECT_EQ(Pos("a", "aba", 2), 3);
  // The offset counts characters too: 2 is "ø", and the match is reported as 3, though in bytes it
  // starts at the fifth.
  EXPECT_EQ(Pos("æ", "æøæ", 2), 3);
  EXPECT_EQ(Pos("a", "aba", 0), 0);
  EXPECT_EQ(Pos("a", "aba", 4), 0);
  EXPECT_EQ(Pos("å", "Å"), 0); // case matters
}

TEST(StrUtils, InvalidBytesCountAsOneCharacterAndSurvive) {
  // Five characters: "a", the lone \xC3, "b", \xFF and "c". \xC3 must not swallow the "b" after
  // it, since that byte does not continue a sequence.
  const std::string bad = "a\xC3"
                          "b\xFF"
                          "c"; // a lone lead byte and a byte that never starts a character
  EXPECT_EQ(Length(bad), 5);
  EXPECT_EQ(Copy(bad, 2, 1), "\xC3");
  EXPECT_EQ(Copy(bad, 3, 3), "b\xFF"
                             "c");
  EXPECT_EQ(Pos("c", bad), 5);
  std::string t = bad;
  Delete(t, 2, 1);
  EXPECT_EQ(t, "ab\xFF"
               "c");
  // \xFF is negative where char is signed, so a trim that compares plain char with the blank would
  // strip it.
  EXPECT_EQ(Trim("\xFF "), "\xFF");
}

TEST(StrUtils, DeleteAndInsertWorkOnCharacters) {
  std::string s = "Blåbær";
  Delete(s, 3, 1);
  EXPECT_EQ(s, "Blbær");
  Insert("å", s, 3);
  EXPECT_EQ(s, "Blåbær");
  // A count past the end stops there: characters 5 and 6 go and four remain, so the later Delete
  // at index 5 finds nothing to remove.
  Delete(s, 5, 100);
  EXPECT_EQ(s, "Blåb");
  Delete(s, 0, 1);
  EXPECT_EQ(s, "Blåb");
  Delete(s, 5, 1);
  EXPECT_EQ(s, "Blåb");
  Insert("ær", s, 99);
  EXPECT_EQ(s, "Blåbær");
  Insert(">", s, 0);
  EXPECT_EQ(s, ">Blåbær");
  std::string t = "Straße";
  Delete(t, 5, 1);
  EXPECT_EQ(t, "Strae");
}

TEST(StrUtils, TrimStripsOnlyControlAndBlank) {
  EXPECT_EQ(Trim(" å "), "å");
  EXPECT_EQ(Trim("\t\r\n Blåbær \x01"), "Blåbær");
  EXPECT_EQ(Trim("\u00A0x\u00A0"), "\u00A0x\u00A0"); // no-break space stays
  EXPECT_EQ(Trim("ÅSA"), "ÅSA");                     // the bytes of a trailing "Å"/"å" are not blanks
  EXPECT_EQ(Trim("blå"), "blå");
  EXPECT_EQ(TrimLeft("  Straße  "), "Straße  ");
  EXPECT_EQ(TrimRight("  Straße  "), "  Straße");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
}

TEST(StrUtils, AsciiCaseLeavesScandinavianLettersAlone) {
  EXPECT_EQ(UpperCase("Blåbær"), "BLåBæR");
  EXPECT_EQ(LowerCase("ÅSA"), "Åsa");
  EXPECT_EQ(UpperCase("Straße"), "STRAßE");
  EXPECT_TRUE(SameText("Hello", "hELLO"));
  EXPECT_FALSE(SameText("å", "Å"));
  EXPECT_EQ(CompareText("abc", "ABD") < 0, true);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_GT(CompareStr("b", "a"), 0);
  // A text that is a prefix of the other sorts before it.
  EXPECT_LT(CompareStr("a", "ab"), 0);
  EXPECT_LT(CompareStr("z", "å"), 0); // code-point order
  EXPECT_EQ(UpCase(U'a'), U'A');
  EXPECT_EQ(UpCase(U'å'), U'å');
}

TEST(StrUtils, TextFunctionsIgnoreCasePerCodePoint) {
  EXPECT_TRUE(StartsText("blå", "BLÅBÆR"));
  EXPECT_TRUE(EndsText("BÆR", "blåbær"));
  EXPECT_TRUE(ContainsText("Blåbærsaft", "ÅBÆ"));
  // "å" is matched by code point only, so it does not count as the spelling "aa".
  EXPECT_FALSE(ContainsText("Blåbær", "aa"));
  EXPECT_TRUE(StartsText("", "x"));
  EXPECT_FALSE(StartsText("blåbærx", "blåbær"));
  EXPECT_FALSE(EndsText("xblåbær", "blåbær"));
  EXPECT_TRUE(StartsStr("Blå", "Blåbær"));
  EXPECT_FALSE(StartsStr("blå", "Blåbær"));
  EXPECT_TRUE(EndsStr("ær", "Blåbær"));
  EXPECT_TRUE(ContainsStr("Blåbær", "åb"));
}

TEST(StrUtils, StringReplace) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
  EXPECT_EQ(StringReplace("Blåbær BLÅBÆR", "blåbær", "x", {rfReplaceAll, rfIgnoreCase}), "x x");
  // Both words match without regard to case, but without rfReplaceAll the search ends after the
  // first.
  EXPECT_EQ(StringReplace("Blåbær BLÅBÆR", "blåbær", "x", {rfIgnoreCase}), "x BLÅBÆR");
  EXPECT_EQ(StringReplace("ÅSA åsa", "å", "a", {rfReplaceAll}), "ÅSA asa");
  EXPECT_EQ(StringReplace("ÅSA åsa", "å", "a", {rfReplaceAll, rfIgnoreCase}), "aSA asa");
  EXPECT_EQ(StringReplace("abc", "", "x", {rfReplaceAll}), "abc");
  // Inserted text is not searched again: each of the three "a" becomes two, giving six, and the
  // replacing ends.
  EXPECT_EQ(StringReplace("aaa", "a", "aa", {rfReplaceAll}), "aaaaaa");
  EXPECT_EQ(StringReplace("O'Neil", "'", "''", {rfReplaceAll}), "O''Neil");
}

TEST(StrUtils, Quoting) {
  EXPECT_EQ(QuotedStr("O'Neil"), "'O''Neil'");
  EXPECT_EQ(QuotedStr(""), "''");
  EXPECT_EQ(AnsiQuotedStr("a\"b", U'"'), "\"a\"\"b\"");
  // The quote is a whole character, here one of two bytes in UTF-8, and it is doubled as a unit.
  EXPECT_EQ(AnsiQuotedStr("a«b", U'«'), "«a««b«");
  EXPECT_EQ(AnsiDequotedStr("'O''Neil'", U'\''), "O'Neil");
  EXPECT_EQ(AnsiDequotedStr("plain", U'\''), "plain");
  EXPECT_EQ(AnsiDequotedStr("'open", U'\''), "'open");
  EXPECT_EQ(AnsiDequotedStr("''", U'\''), "");
  // The first single quote after the opening one closes the text, and the "cd" behind it is
  // dropped.
  EXPECT_EQ(AnsiDequotedStr("'ab'cd", U'\''), "ab");
  EXPECT_EQ(AnsiDequotedStr("", U'\''), "");
  std::size_t pos = 0;
  EXPECT_EQ(AnsiExtractQuotedStr("\"a\"\"b\" rest", U'"', pos), "a\"b");
  // The quoted part takes six bytes (quote, a, two quotes, b, quote), so the offset points at the
  // blank before "rest".
  EXPECT_EQ(pos, 6u);
}

TEST(StrUtils, StringOfCharAndDupe) {
  EXPECT_EQ(StringOfChar(U'ø', 3), "øøø");
  EXPECT_EQ(StringOfChar(U'x', 0), "");
  EXPECT_EQ(StringOfChar(U'x', -2), "");
  EXPECT_EQ(DupeString("ab", 2), "abab");
  // Reversing whole characters keeps the two bytes of "å" and "æ" in order; reversing bytes would
  // give invalid UTF-8.
  EXPECT_EQ(ReverseString("Blåbær"), "ræbålB");
}

TEST(StrUtils, CharSetsAreEightBit) {
  // The sets are bitsets, so | gives their union.
  const TSysCharSet letters = MakeCharSet("ÅÆÖØåæöø") | CharRange(U'a', U'z');
  EXPECT_TRUE(CharInSet(U'å', letters));
  EXPECT_TRUE(CharInSet(U'q', letters));
  EXPECT_FALSE(CharInSet(U'ä', letters));
  EXPECT_FALSE(CharInSet(U'Q', letters));
  // Above U+00FF nothing is a member, even where the low byte would be.
  TSysCharSet all;
  // With each of the 256 bits set, only the range check in CharInSet can refuse a character;
  // U+0151 has the low byte 0x51, which is "Q".
  all.set();
  EXPECT_FALSE(CharInSet(U'ő', all)); // U+0151
  EXPECT_FALSE(CharInSet(U'\u0161', all));
  EXPECT_TRUE(CharInSet(U'ö', MakeCharSet({U'ö', U'\u0151'})));
  // U+0151 is left out and not folded to 0x51, so "ö" is the one member.
  EXPECT_EQ(MakeCharSet({U'ö', U'\u0151'}).count(), 1u);
  // The range is cut at U+00FF, which leaves U+00FE and U+00FF.
  EXPECT_EQ(CharRange(U'\u00FE', U'\u0200').count(), 2u);
}

TEST(StrUtils, FileNames) {
  EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/kalvero"), "/opt/kalvero/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/opt/kalvero/"), "/opt/kalvero/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/opt/kalvero/"), "/opt/kalvero");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/opt"), "/opt");
  EXPECT_EQ(ExtractFilePath("/opt/kalvero/Formsmith.ini"), "/opt/kalvero/");
  EXPECT_EQ(ExtractFilePath("Formsmith.ini"), "");
  EXPECT_EQ(ExtractFileDir("/opt/kalvero/Formsmith.ini"), "/opt/kalvero");
  // Dropping the delimiter here would leave "", so the root keeps its "/".
  EXPECT_EQ(ExtractFileDir("/x"), "/");
  EXPECT_EQ(ExtractFileName("/opt/kalvero/Blåbær.rtm"), "Blåbær.rtm");
  EXPECT_EQ(ExtractFileName("Blåbær.rtm"), "Blåbær.rtm");
  EXPECT_EQ(ExtractFileExt("/opt/kalvero/Blåbær.RTM"), ".RTM");
  // The dot belongs to the directory "a.b"; only the part after the last "/" is searched for an
  // extension.
  EXPECT_EQ(ExtractFileExt("/opt/a.b/file"), "");
  EXPECT_EQ(ExtractFileExt("archive.tar.gz"), ".gz");
  EXPECT_EQ(ExtractFileExt("file."), ".");
  // With no extension in the name part the new one is appended, and the dot in the directory stays
  // untouched.
  EXPECT_EQ(ChangeFileExt("/opt/a.b/file", ".ini"), "/opt/a.b/file.ini");
  EXPECT_EQ(ChangeFileExt("Formsmith.exe", ".ini"), "Formsmith.ini");
  EXPECT_EQ(ChangeFileExt("Formsmith.exe", ""), "Formsmith");
}

} // namespace
} // namespace kalvero
