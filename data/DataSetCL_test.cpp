#include "data/DataSetCL.h"

#include "core/TranslationTL.h"
#include "data/SQLKL.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>

namespace kalvero {
namespace {

// Rows (Id, Name, Flag, Note memo, Sort): (1,"a ",true,"m",7) (2,"b",false,"n",12) (3,"c",true,"o",3). The
// unit of the display texts runs, in English.
class DataSetCLTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetResourceLanguage(1033);
    ClearResourceTranslations();
    Texts.emplace(std::initializer_list<TUnit>{SQLKLUnit});
    D.FieldDefs().Add("Id", TFieldType::ftInteger);
    D.FieldDefs().Add("Name", TFieldType::ftString, 20);
    D.FieldDefs().Add("Flag", TFieldType::ftBoolean);
    D.FieldDefs().Add("Note", TFieldType::ftMemo);
    D.FieldDefs().Add("Sort", TFieldType::ftInteger);
    D.CreateDataSet();
    const std::vector<std::tuple<int, const char*, bool, const char*, int>> Rows = {
        {1, "a ", true, "m", 7}, {2, "b", false, "n", 12}, {3, "c", true, "o", 3}};
    for (const auto& [Id, Name, Flag, Note, Sort] : Rows) {
      D.Append();
      D.FieldByName("Id").SetAsInteger(Id);
      D.FieldByName("Name").SetAsString(Name);
      D.FieldByName("Flag").SetAsBoolean(Flag);
      D.FieldByName("Note").SetAsString(Note);
      D.FieldByName("Sort").SetAsInteger(Sort);
      D.Post();
    }
  }
  void TearDown() override {
    Texts.reset();
    SetResourceLanguage(1033);
    ClearResourceTranslations();
  }
  TClientDataSet D{nullptr};
  std::optional<TUnitRunner> Texts;
};

TEST_F(DataSetCLTest, CsvStartsAtTheCurrentRowAndLeavesMemosOut) {
  TStringList L;
  D.SetRecNo(2);
  TTDataSet::ToCSVFieldStrings(D, L, ";");
  EXPECT_EQ(L.ToVector(), (std::vector<std::string>{"Id;Name;Flag;Sort", "2;b;False;12", "3;c;True;3"}));
  D.First();
  L.Clear();
  TTDataSet::ToCSVFieldStrings(D, L, "|");
  EXPECT_EQ(L[1], "1|a|True|7") << "values trimmed";
  EXPECT_FALSE(D.ControlsDisabled());
}

TEST_F(DataSetCLTest, StringListsWithSpecialEntriesSortPrefixAndKeys) {
  TStringList L;
  TToStringsParams P;
  P.DataSet = &D;
  P.Strings = &L;
  P.KeyField = "Id";
  P.ResultField = "Name";
  P.SortFieldName = "Sort";
  P.ResultField2 = "Note";
  P.Types =
      AsStringsType(TExtQueryAsStringsType::eqastNone) | AsStringsType(TExtQueryAsStringsType::eqastAll);
  TTDataSet::ToStrings(P);
  ASSERT_EQ(L.Count(), 5);
  EXPECT_EQ(L.IntObjects(0), -1);
  EXPECT_EQ(L.IntObjects(1), -4);
  EXPECT_EQ(L[0], "<None>");
  EXPECT_EQ(L[1], "<All>");
  EXPECT_EQ(L[2], "  7. a  m");
  EXPECT_EQ(L[3], " 12. b n");
  EXPECT_EQ(L.IntObjects(4), 3);

  P.Types = 0;
  P.SortFieldName.clear();
  P.ResultField2.clear();

  auto Plain = TTDataSet::ToStringList(D, "", "Name", true);
  EXPECT_EQ(Plain->ToVector(), (std::vector<std::string>{"a ", "b", "c"}));
  EXPECT_EQ(TTDataSet::ToString(D, "Id"), "123");
}

TEST_F(DataSetCLTest, ACharKeyIsTheCodeOfTheFirstCharacter) {
  TClientDataSet K(nullptr);
  K.FieldDefs().Add("Key", TFieldType::ftString, 20);
  K.CreateDataSet();
  for (const char* Key : {"Ærø", "€uro", "", "b", "😀"}) {
    K.Append();
    K.FieldByName("Key").SetAsString(Key);
    K.Post();
  }
  TStringList L;
  TToStringsParams P;
  P.DataSet = &K;
  P.Strings = &L;
  P.KeyField = "Key";
  P.ResultField = "Key";
  P.CharKey = true;
  TTDataSet::ToStrings(P);
  ASSERT_EQ(L.Count(), 4) << "a row with an empty key is left out";
  EXPECT_EQ(L.IntObjects(0), 0xC6) << L[0];
  EXPECT_EQ(L.IntObjects(1), 0x20AC) << L[1];
  EXPECT_EQ(L.IntObjects(2), 'b');
  EXPECT_EQ(L.IntObjects(3), 0x1F600) << L[3];
}

TEST_F(DataSetCLTest, TheSpecialEntriesAreTextsOfTheLanguageTheUnitStartedIn) {
  constexpr int Danish = 1030;
  AddResourceTranslation(Danish, 5000, "<Ingen>");
  AddResourceTranslation(Danish, 5003, "<Alle>");
  SetResourceLanguage(Danish);
  Texts.reset();
  Texts.emplace(std::initializer_list<TUnit>{SQLKLUnit});
  TStringList L;
  TToStringsParams P;
  P.DataSet = &D;
  P.Strings = &L;
  P.ResultField = "Name";
  P.Types =
      AsStringsType(TExtQueryAsStringsType::eqastNone) | AsStringsType(TExtQueryAsStringsType::eqastEmpty) |
      AsStringsType(TExtQueryAsStringsType::eqastDefault) | AsStringsType(TExtQueryAsStringsType::eqastAll);
  TTDataSet::ToStrings(P);
  ASSERT_EQ(L.Count(), 7);
  EXPECT_EQ((std::vector<std::string>{L[0], L[1], L[2], L[3]}),
            (std::vector<std::string>{"<Ingen>", "<Empty>", "<Default>", "<Alle>"}));
  EXPECT_EQ((std::vector<std::intptr_t>{L.IntObjects(0), L.IntObjects(1), L.IntObjects(2), L.IntObjects(3)}),
            (std::vector<std::intptr_t>{-1, -2, -3, -4}));
}

TEST_F(DataSetCLTest, SortByDatasetFilterAndBlobText) {
  TStringList L;
  L.AddInt("one", 1);
  L.AddInt("two", 2);
  L.AddInt("three", 3);
  TTDataSet::FilterSetAndEnable(D, "Id <> 2", true);
  D.SetIndexFieldNames("Sort"); // rows 3, 1
  TTDataSet::SortByDataset(D, L, "Id");
  EXPECT_EQ(L.ToVector(), (std::vector<std::string>{"three", "one", "two"}));
  EXPECT_EQ(D.RecordCount(), 2);

  D.First();
  D.Edit();
  D.FieldByName("Note").SetAsString("Grüße");
  std::stringstream S;
  ASSERT_TRUE(TTDataSet::LoadFromBlob(&D.FieldByName("Note"), &S));
  EXPECT_EQ(S.str().size(), 10u) << "two bytes a character";
  D.FieldByName("Note").SetAsString("");
  ASSERT_TRUE(TTDataSet::SaveToBlob(&S, &D.FieldByName("Note")));
  EXPECT_EQ(D.FieldByName("Note").AsString(), "Grüße");
  EXPECT_FALSE(TTDataSet::LoadFromBlob(nullptr, &S));
  EXPECT_TRUE(TTDataSet::CheckIfFieldExists("NAME", D));
  EXPECT_TRUE(TTDataSet::CheckIfFieldDefExists("sort", D));
  EXPECT_FALSE(TTDataSet::CheckIfFieldExists("Nope", D));
}

} // namespace
} // namespace kalvero
