#include "data/DataSetCL.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvero {
namespace {

// Rows (Id, Name, Flag, Note memo, Sort): (1,"a ",true,"m",7) (2,"b",false,"n",12) (3,"c",true,"o",3).
class DataSetCLTest : public ::testing::Test {
protected:
  void SetUp() override {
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
  TClientDataSet D{nullptr};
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
  EXPECT_EQ(L[2], "  7. a  m");
  EXPECT_EQ(L[3], " 12. b n");
  EXPECT_EQ(L.IntObjects(4), 3);

  P.Types = 0;
  P.SortFieldName.clear();
  P.ResultField2.clear();
  P.KeyField = "Name";
  P.CharKey = true;
  TTDataSet::ToStrings(P);
  EXPECT_EQ(L.IntObjects(1), 'b');

  auto Plain = TTDataSet::ToStringList(D, "", "Name", true);
  EXPECT_EQ(Plain->ToVector(), (std::vector<std::string>{"a ", "b", "c"}));
  EXPECT_EQ(TTDataSet::ToString(D, "Id"), "123");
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
