/*
 * Tests of the list helpers on small lists built in each test, with no shared fixture. They pin
 * down the edge cases: empty lists and search texts, case, object lifetime, malformed ranges and
 * the exact limit on expanded lines.
 */
#include "core/StringsCL.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(Lists, ToCSVAndTrim) {
  TStringList list;
  // An empty list gives no prefix or suffix either, so not "()".
  EXPECT_EQ(TTStrings::ToCSV(list, ",", "(", ")"), "");
  list.Add(" a\t");
  list.Add("b ");
  TTStrings::TrimRight(list);
  EXPECT_EQ(list[0], " a");
  TTStrings::Trim(list);
  EXPECT_EQ(TTStrings::ToCSV(list, ",", "(", ")"), "(a,b)");
  list.Put(1, "  c");
  TTStrings::TrimLeft(list);
  EXPECT_EQ(list[1], "c");
}

TEST(Lists, SearchingLines) {
  TStringList list;
  EXPECT_FALSE(TTStrings::StrInStringList("ab", list));
  list.Add("xaby");
  list.Add("z");
  EXPECT_TRUE(TTStrings::StrInStringList("ab", list));
  EXPECT_FALSE(TTStrings::StrInStringList("AB", list)); // case-sensitive
  EXPECT_FALSE(TTStrings::StrInStringList("", list));
  EXPECT_FALSE(TTStrings::StrInStr("a", ""));

  TStringList ids;
  ids.AddInt("Åse", 17);
  ids.AddInt("Bo", 4);
  EXPECT_EQ(TTStrings::GetIdByNameDef(ids, "åse", -1), 17); // the list's comparison ignores case
  EXPECT_EQ(TTStrings::GetIdByNameDef(ids, "Per", -1), -1);
}

// Counts its live instances in the caller's variable, which must outlive them, so a test can see
// that an object was destroyed.
class TCounted : public TObject {
public:
  explicit TCounted(int& ACount) : FCount(ACount) { ++FCount; }
  ~TCounted() override { --FCount; }

private:
  int& FCount;
};

TEST(Lists, FreeObjectsKeepsTheLines) {
  int alive = 0;
  TStringList list;
  list.AddObject("a", new TCounted(alive));
  list.Add("b");
  list.AddObject("c", new TCounted(alive));
  ASSERT_EQ(alive, 2);
  TTStrings::FreeObjects(list);
  EXPECT_EQ(alive, 0);
  // Line "b" had no object, so the pass also covers an empty slot.
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Objects(0), nullptr);
}

TEST(Lists, GetNumbersExpandsRanges) {
  const struct {
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"1,3-5,8", "1,3,4,5,8"},
      {"5-3", ""},
      {"1,,3", "1"},
      {"1;2", ""},
      {" 7 , 9", "7,9"},
      {"3-", ""},
      {"", ""},
      {"3-5-7", "3,4,5,7"},
      {"-2", ""},
      {"2-2", "2"},
      {"1-100001", ""}, // over 100,000 lines
  };
  // The input is printed on failure to tell which row broke. In "-2" the part before the delimiter
  // is empty, so no range is formed and nothing is left to add.
  for (const auto& c : cases) EXPECT_EQ(TTStrings::GetNumbers(c.Text, U',', U'-'), c.Expected) << c.Text;
}

TEST(Lists, GetNumbersRefusesHugeRanges) {
  EXPECT_EQ(TTStrings::GetNumbersStringList("1-2000000000", U',', U'-'), nullptr);
  // The range fills 99999 lines and 5 makes 100000; the 6 is one too many, and the whole result is
  // dropped.
  EXPECT_EQ(TTStrings::GetNumbersStringList("1-99999,5,6", U',', U'-'), nullptr);
  // Exactly at the limit: 100000 - 1 + 1 lines are still accepted.
  auto list = TTStrings::GetNumbersStringList("1-100000", U',', U'-');
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 100000);
  // An invalid character gives an empty list, not a failure.
  auto empty = TTStrings::GetNumbersStringList("1;2", U',', U'-');
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Count(), 0);
}

} // namespace
} // namespace kalvero
