/*
 * Exercises TStringList through its public interface: conversion between lines and delimited or
 * broken text, lookup, name=value lines, object ownership, sorting, editing, change events and
 * files. Most tests build a small list, call one setter or operation and compare ToVector with the
 * exact lines expected. Steps within a test often build on each other, so a changed line or index
 * early on shifts the expectations after it. The file test differs in that it writes raw bytes
 * into the fixture's Dir, loads them and compares what is saved byte for byte.
 */
#include "platform/rtl/StringList.h"

#include "platform/os/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kalvero {
namespace {

using Lines = std::vector<std::string>;

// Uses a fresh list on each call, so the default quote and non-strict splitting apply and no
// setting leaks from one case to the next.
Lines CommaItems(std::string_view AText) {
  TStringList l;
  l.SetCommaText(AText);
  return l.ToVector();
}

// Text is a plain C string and would end at a zero byte, so inputs that hold one need std::string,
// as in ZeroBytesInDelimitedText.
struct TCommaCase {
  const char* Text;
  Lines Items;
};

TEST(StringList, CommaTextReadTable) {
  // Empty text gives no item, yet a delimiter at the end gives one more: "a," reads as "a" and "".
  // Blanks at the end add nothing. A closing quote ends its item even without a delimiter, so
  // "a"b,c with the a quoted gives three items, and an unclosed quote runs to the end of the text.
  const TCommaCase cases[] = {
      {"a,\"b c\",d e", {"a", "b c", "d", "e"}},
      {"", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"a,,b", {"a", "", "b"}},
      {"  a , b  ", {"a", "b"}},
      {"a b", {"a", "b"}},
      {"a\tb", {"a", "b"}},
      {"\"a,b\",c", {"a,b", "c"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"\"", {""}},
      {"\"unclosed, rest", {"unclosed, rest"}},
      {"\"a\"b,c", {"a", "b", "c"}},
      {"Blåbær,ÅSA,Straße", {"Blåbær", "ÅSA", "Straße"}},
      {"x\xC2\xA0y", {"x\xC2\xA0y"}}, // NBSP is not a blank
      {"1, 2, 3", {"1", "2", "3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommaItems(c.Text), c.Items) << c.Text;
}

TEST(StringList, CommaTextWriteTable) {
  struct TCase {
    Lines Items;
    const char* Text;
  };
  // A single empty line has to be written as two quote characters, because empty text reads back
  // as no lines at all. Two empty lines need no quotes: "," already reads as two items.
  const TCase cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"", ""}, ","},
      {{"a", "b"}, "a,b"},
      {{"b c"}, "\"b c\""},
      {{"a,b"}, "\"a,b\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"Blåbær", "ÅSA"}, "Blåbær,ÅSA"},
      {{"a", "", "b"}, "a,,b"},
  };
  for (const auto& c : cases) {
    TStringList l;
    for (const auto& s : c.Items) l.Add(s);
    EXPECT_EQ(l.CommaText(), c.Text);
    // And back.
    EXPECT_EQ(CommaItems(l.CommaText()), c.Items.empty() ? Lines{} : c.Items) << c.Text;
  }
}

// A zero byte is data: reading goes on after it, and an item holding one is written quoted so that it reads
// back whole, blanks and delimiters after the zero included.
TEST(StringList, ZeroBytesInDelimitedText) {
  using namespace std::string_literals;
  // The s suffix keeps the full length of each literal; a conversion from const char* would stop
  // at the first zero. In "a \0b" the blank splits and the zero starts the second item, while in
  // "\0 ," the delimiter at the end adds an empty item.
  const std::pair<std::string, Lines> reads[] = {
      {"a,\0,b"s, {"a", "\0"s, "b"}}, {"\0"s, {"\0"s}},       {"\0\0"s, {"\0\0"s}},
      {"a \0b"s, {"a", "\0b"s}},      {"\0 ,"s, {"\0"s, ""}}, {"\"x\0y\",z"s, {"x\0y"s, "z"}},
  };
  for (const auto& [text, items] : reads)
    EXPECT_EQ(CommaItems(text), items) << ::testing::PrintToString(text);

  for (bool strict : {false, true}) {
    for (const Lines& items : {Lines{"\0x"s}, Lines{"\0 x"s, "y"}, Lines{"a\0,b"s}, Lines{"\0"s, "\0"s}}) {
      TStringList written;
      written.StrictDelimiter = strict;
      for (const auto& s : items) written.Add(s);
      TStringList read;
      // The reader needs the writer's setting, since a non-strict reader splits at unquoted blanks
      // that a strict reader keeps as data.
      read.StrictDelimiter = strict;
      read.SetDelimitedText(written.DelimitedText());
      EXPECT_EQ(read.ToVector(), items) << ::testing::PrintToString(written.DelimitedText());
    }
  }
  TStringList l;
  l.Add("\0x"s);
  EXPECT_EQ(l.CommaText(), "\"\0x\""s);
}

TEST(StringList, DelimitedTextStrictAndOtherQuote) {
  TStringList l;
  l.Delimiter = ';';
  l.StrictDelimiter = true;
  // In strict mode blanks are data, so " c " keeps both of its own, and only the quotes protect
  // the delimiter in "d;e".
  l.SetDelimitedText("a b; c ;\"d;e\"");
  EXPECT_EQ(l.ToVector(), (Lines{"a b", " c ", "d;e"}));
  EXPECT_EQ(l.DelimitedText(), "a b; c ;\"d;e\"");
  l.StrictDelimiter = false;
  l.QuoteChar = '\'';
  l.SetDelimitedText("'x y';z");
  EXPECT_EQ(l.ToVector(), (Lines{"x y", "z"}));
  EXPECT_EQ(l.DelimitedText(), "'x y';z");
  // CommaText ignores the list's own delimiter and quote.
  EXPECT_EQ(l.CommaText(), "\"x y\",z");
  EXPECT_EQ(l.Delimiter, ';');
}

TEST(StringList, TextGetAndSet) {
  TStringList l;
  // CR LF counts as one break, so the three kinds of break here separate four lines without an
  // empty one between them.
  l.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(l.ToVector(), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\nd\r\n");
  l.SetText("a\r\n");
  EXPECT_EQ(l.ToVector(), (Lines{"a"}));
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Text(), "");
  l.SetText("\r\n");
  EXPECT_EQ(l.ToVector(), (Lines{""}));
  // Each CR or LF that is not part of a CR LF pair ends a line: "a", "", "b" and "" are each
  // closed by one, and the last break opens no fifth line.
  l.SetText("a\r\rb\n\n");
  EXPECT_EQ(l.ToVector(), (Lines{"a", "", "b", ""}));
}

TEST(StringList, IndexOfWithoutCase) {
  TStringList l{"Blåbær", "ÅSA", "Straße"};
  EXPECT_EQ(l.IndexOf("BLÅBÆR"), 0);
  EXPECT_EQ(l.IndexOf("åsa"), 1);
  EXPECT_EQ(l.IndexOf("STRASSE"), -1); // per code point: ß stays ß
  EXPECT_EQ(l.IndexOf("straße"), 2);
  EXPECT_EQ(l.IndexOf("kaare"), -1);
  l.Add("kåre");
  EXPECT_EQ(l.IndexOf("kaare"), -1); // equality is not collation
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.IndexOf("åsa"), -1);
  EXPECT_EQ(l.IndexOf("ÅSA"), 1);
}

TEST(StringList, NamesAndValues) {
  TStringList l{"HostName=srv", "Database=db=1", "flag", "Empty="};
  EXPECT_EQ(l.Names(0), "HostName");
  EXPECT_EQ(l.Names(2), "");
  EXPECT_EQ(l.Values("hostname"), "srv");
  EXPECT_EQ(l.Values("Database"), "db=1");
  EXPECT_EQ(l.Values("missing"), "");
  EXPECT_EQ(l.Values("flag"), "");
  // Values returns "" for a missing name and for an empty value alike; IndexOfName is what tells
  // "Empty=" (3) from "flag" (-1).
  EXPECT_EQ(l.IndexOfName("EMPTY"), 3);
  EXPECT_EQ(l.IndexOfName("flag"), -1);
  EXPECT_EQ(l.ValueFromIndex(1), "db=1");
  EXPECT_EQ(l.ValueFromIndex(2), "");
  // The name matches without case, and the line is rewritten with the name as passed in, not as it
  // was stored.
  l.SetValue("HOSTNAME", "other");
  EXPECT_EQ(l.At(0), "HOSTNAME=other");
  l.SetValue("New", "v");
  EXPECT_EQ(l.At(4), "New=v");
  // An empty value deletes the line "New=v", taking the count from 5 back to 4.
  l.SetValue("new", "");
  EXPECT_EQ(l.Count(), 4);
  l.SetValueFromIndex(1, "x");
  EXPECT_EQ(l.At(1), "Database=x");
}

TEST(StringList, ObjectsAndOwnership) {
  // Static because a member function of a local struct cannot use an automatic variable of the
  // enclosing function.
  static int freed = 0;
  struct TCounted : TObject {
    ~TCounted() override { ++freed; }
  };
  // The static keeps its value if the test runs again in the same process, so it is reset before
  // each part.
  freed = 0;
  {
    TStringList l(true);
    l.AddObject("a", new TCounted);
    l.AddObject("b", new TCounted);
    l.AddObject("c", nullptr);
    EXPECT_NE(l.Objects(0), nullptr);
    EXPECT_EQ(l.IndexOfObject(l.Objects(1)), 1);
    l.Delete(0);
    EXPECT_EQ(freed, 1);
  }
  // Delete freed the first object and the list's destructor the second; the null object of "c"
  // adds nothing to the count.
  EXPECT_EQ(freed, 2);
  freed = 0;
  // Lives on the stack, so a list that owned it would delete memory that never came from new.
  TCounted kept;
  {
    TStringList l;
    l.AddObject("a", &kept);
    TStringList copy(l);
    EXPECT_EQ(copy.Objects(0), &kept);
    EXPECT_FALSE(copy.OwnsObjects());
  }
  EXPECT_EQ(freed, 0);
  freed = 0;
  {
    TStringList owning(true);
    owning.AddObject("x", new TCounted);
    TStringList plain{"a"};
    owning = plain; // frees its own, then shares (never owns) the copied ones
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(owning.OwnsObjects());
    EXPECT_EQ(owning.ToVector(), (Lines{"a"}));
  }
  TStringList ints;
  ints.AddInt("seven", 7);
  EXPECT_EQ(ints.IntObjects(0), 7);
}

TEST(StringList, SortedCollationAndDuplicates) {
  TStringList l;
  l.SetSorted(true);
  for (const char* s : {"å", "b", "Z", "æ", "a", "ø"}) l.Add(s);
  EXPECT_EQ(l.ToVector(), (Lines{"a", "b", "Z", "æ", "ø", "å"})); // da-DK collation
  EXPECT_EQ(l.Add("B"), 1);                                       // dupIgnore: index of the one there
  EXPECT_EQ(l.Count(), 6);
  int index = -1;
  EXPECT_TRUE(l.Find("Æ", index));
  EXPECT_EQ(index, 3);
  // On a miss the index is the insertion point: "c" would go between "b" (1) and "Z" (2), hence 2.
  EXPECT_FALSE(l.Find("c", index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(l.IndexOf("Ø"), 4);
  EXPECT_THROW(l.Insert(0, "x"), EListError);
  EXPECT_THROW(l.Put(0, "x"), EListError);
  l.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(l.Add("a"), EListError);
  l.SetDuplicates(TDuplicates::dupAccept);
  // "A" equals "a" when case is ignored, so it is placed after it at index 1, and Find still
  // reports the first of the two.
  l.Add("A");
  EXPECT_EQ(l.Count(), 7);
  EXPECT_TRUE(l.Find("a", index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(l.At(1), "A");
  // Texts the collator calls equal but that differ keep a fixed order, and Find still tells them apart.
  TStringList d;
  d.SetSorted(true);
  d.Add("kåre");
  d.Add("kaare");
  // The default is dupIgnore, so a count of 2 shows that a tie in the collator alone does not make
  // a duplicate.
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.IndexOf("kaare") >= 0, true);
  EXPECT_NE(d.IndexOf("kaare"), d.IndexOf("kåre"));
}

TEST(StringList, SortAndCustomSort) {
  TStringList l{"c", "A", "b"};
  l.Sort();
  EXPECT_EQ(l.ToVector(), (Lines{"A", "b", "c"}));
  l.CustomSort([](const TStringList& L, int I, int J) { return L.At(J).compare(L.At(I)); });
  EXPECT_EQ(l.ToVector(), (Lines{"c", "b", "A"}));
}

TEST(StringList, EditingAndErrors) {
  TStringList l{"a", "b", "c"};
  l.Insert(1, "x");
  EXPECT_EQ(l.ToVector(), (Lines{"a", "x", "b", "c"}));
  l.Exchange(0, 3);
  EXPECT_EQ(l.ToVector(), (Lines{"c", "x", "b", "a"}));
  // The second index is where the line ends up after its removal: "c" leaves 0 and stands at 2 in
  // the result.
  l.Move(0, 2);
  EXPECT_EQ(l.ToVector(), (Lines{"x", "b", "c", "a"}));
  EXPECT_THROW(l.Delete(4), EListError);
  EXPECT_THROW(l.Get(-1), EListError);
  try {
    l.Get(9);
    FAIL();
  } catch (const EListError& E) {
    EXPECT_STREQ(E.what(), "List index out of bounds (9)");
  }
  EXPECT_THROW(l.Insert(5, "z"), EListError);
  // An index equal to Count is valid for Insert and appends, whereas Delete(4) on the same four
  // lines throws.
  l.Insert(4, "end");
  EXPECT_EQ(l.At(4), "end");
  std::string joined;
  for (const std::string& s : l) joined += s;
  EXPECT_EQ(joined, "xbcaend");
  EXPECT_EQ(std::find(l.begin(), l.end(), "c").Index(), 2);
  l.Clear();
  EXPECT_TRUE(l.IsEmpty());
}

TEST(StringList, ChangeEventsWithUpdates) {
  TStringList l;
  int changes = 0;
  l.OnChange = [&](TStringList&) { ++changes; };
  l.Add("a");
  EXPECT_EQ(changes, 1);
  l.SetCommaText("a,b,c");
  EXPECT_EQ(changes, 2); // one for the whole update
}

using StringListFiles = kalvero::testing::TTempDirTest;

TEST_F(StringListFiles, LoadDecodesAndSaveWritesUtf8) {
  // The b is written as \x62 because a hex escape takes in every hex digit that follows, so \xE5b
  // would be read as one escape. With no BOM and bytes that are not valid UTF-8, the text is
  // decoded as Windows-1252.
  WriteFileAtomic(Dir + "/cp.txt", "Bl\xE5\x62\xE6r\r\n\xC5SA\r\n");
  TStringList l;
  l.LoadFromFile(Dir + "/cp.txt");
  EXPECT_EQ(l.ToVector(), (Lines{"Blåbær", "ÅSA"}));
  WriteFileAtomic(Dir + "/bom.txt", "\xEF\xBB\xBFStraße\n");
  l.LoadFromFile(Dir + "/bom.txt");
  EXPECT_EQ(l.ToVector(), (Lines{"Straße"}));
  // The explicit length of 8 is needed because the text holds zero bytes: two for the BOM, then
  // two each for å, CR and LF, low byte first.
  WriteFileAtomic(Dir + "/u16.txt", std::string("\xFF\xFE\xE5\x00\r\x00\n\x00", 8));
  l.LoadFromFile(Dir + "/u16.txt");
  EXPECT_EQ(l.ToVector(), (Lines{"å"}));
  // Set with a bare LF and no final break, so the saved bytes show that each line gets its own CR
  // LF.
  l.SetText("Blåbær\nx");
  l.SaveToFile(Dir + "/out.txt");
  EXPECT_EQ(ReadFileBytes(Dir + "/out.txt"), "Blåbær\r\nx\r\n");
  EXPECT_THROW(l.LoadFromFile(Dir + "/missing.txt"), EFOpenError);
  EXPECT_THROW(l.SaveToFile(Dir + "/no/such/folder.txt"), EFCreateError);
}

} // namespace
} // namespace kalvero
