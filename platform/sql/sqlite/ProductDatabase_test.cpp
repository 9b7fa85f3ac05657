#include "platform/sql/sqlite/ProductDatabase.h"

#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kalvero::sql {
namespace {

namespace fs = std::filesystem;
using FT = TFieldType;

const std::vector<TProductTable> Tables = {
    {"Templates",
     {{"TemplateNumber", FT::ftAutoInc, 0, true},
      {"Name", FT::ftString, 50},
      {"Blob", FT::ftBlob},
      {"Active", FT::ftBoolean},
      {"TABLE_MAPPING", FT::ftUnknown}}},
    {"Personel", {{"UserIDNumber", FT::ftInteger, 0, true}, {"PasswordHash", FT::ftString, 64}}},
    {"HotelSetup",
     {{"SearchKey", FT::ftString, 30, true},
      {"HotelNumber", FT::ftInteger, 0, true},
      {"Amount", FT::ftCurrency}}}};

class ProductDb : public ::testing::Test {
protected:
  fs::path Dir = fs::temp_directory_path() / ("kalvero_product_" + std::to_string(std::random_device{}()));
  std::string File = (Dir / "Product.db").string();
  void SetUp() override { fs::create_directories(Dir); }
  void TearDown() override {
    std::error_code Ec;
    fs::remove_all(Dir, Ec);
  }
};

TEST(ProductTableSql, DeclaresKeysIdentityAndCaseInsensitiveText) {
  EXPECT_EQ(ProductTableSql(Tables[0]),
            "CREATE TABLE \"Templates\" (\"TemplateNumber\" INTEGER PRIMARY KEY "
            "AUTOINCREMENT, \"Name\" varchar(50) "
            "COLLATE NOCASE CONSTRAINT \"tsql_length_Name\" CHECK (length(\"Name\") <= 50), "
            "\"Blob\" image, \"Active\" bit)");
  EXPECT_EQ(ProductTableSql(Tables[2]),
            "CREATE TABLE \"HotelSetup\" (\"SearchKey\" varchar(30) COLLATE NOCASE CONSTRAINT "
            "\"tsql_length_SearchKey\" CHECK (length(\"SearchKey\") <= 30) NOT NULL, \"HotelNumber\" "
            "int NOT "
            "NULL, \"Amount\" money CONSTRAINT \"tsql_money_Amount\" CHECK (typeof(\"Amount\") NOT IN "
            "('integer', 'real') OR \"Amount\" BETWEEN -922337203685477.5808 AND 922337203685477.5807), "
            "PRIMARY KEY (\"SearchKey\", \"HotelNumber\"))");
  EXPECT_THROW(ProductTableSql({"Bad", {{"X", FT::ftDataSet}}}), EDatabaseError);
}

TEST_F(ProductDb, TablesTakeRowsAndBehaveLikeTheServer) {
  CreateProductDatabase(File, Tables);
  SqliteConnection C;
  C.SetParam("Database", File);
  C.Open();
  EXPECT_EQ(*AddProductRow(C, "Templates", {{"Name", Variant("Invoice")}}), 1);
  EXPECT_EQ(*AddProductRow(C, "Templates", {{"Name", Variant("Reminder")}}), 2);
  EXPECT_FALSE(AddProductRow(C, "Personel", {{"UserIDNumber", Variant(7)}}).has_value())
      << "an integer key that is no identity column gives no identity";
  AddProductRow(C, "HotelSetup",
                {{"SearchKey", Variant("A")},
                 {"HotelNumber", Variant(1)},
                 {"Amount", Variant(Currency::FromScaled(12345))}});
  EXPECT_EQ(C.Query("SELECT Name FROM dbo.Templates WHERE Name = 'INVOICE'").Rows.at(0).at(0).AsString(),
            "Invoice");
  EXPECT_EQ(C.Query("SELECT Amount FROM HotelSetup").Rows.at(0).at(0).AsCurrency().Scaled, 12345);
  EXPECT_THROW(AddProductRow(C, "HotelSetup", {{"SearchKey", Variant("a")}, {"HotelNumber", Variant(1)}}),
               EDatabaseError)
      << "keys compare without regard to case";
  EXPECT_EQ(
      C.Query("SELECT COUNT(*) FROM SysColumns c JOIN SysObjects o ON c.id = o.id WHERE o.name = 'templates'")
          .Rows.at(0)
          .at(0)
          .AsInteger(),
      4);
}

TEST_F(ProductDb, AFailedBuildLeavesNoFile) {
  EXPECT_THROW(CreateProductDatabase(File, {Tables[0], {"Bad", {{"X", FT::ftDataSet}}}}), EDatabaseError);
  EXPECT_FALSE(fs::exists(File));
  CreateProductDatabase(File, Tables);
  EXPECT_THROW(CreateProductDatabase(File, Tables), EDatabaseError)
      << "an existing database is never replaced";
}

TEST_F(ProductDb, ATDateTimeGivenForADateColumnIsStoredAsADate) {
  CreateProductDatabase(File,
                        {{"Log", {{"Stamp", FT::ftDateTime}, {"Day", FT::ftDate}, {"Rate", FT::ftFloat}}}});
  SqliteConnection C;
  C.SetParam("Database", File);
  C.Open();
  const TDateTime Stamp = EncodeDateTime(2024, 3, 15, 10, 30, 0, 0);
  AddProductRow(
      C, "Log",
      {{"STAMP", Variant(Stamp)}, {"Day", Variant(EncodeDate(2024, 3, 16))}, {"Rate", Variant(1.5)}});
  const auto Row =
      C.ExecuteNative("SELECT typeof(Stamp), Stamp, typeof(Day), Rate FROM Log").Result.Rows.at(0);
  EXPECT_EQ(Row.at(0).AsString(), "text");
  EXPECT_EQ(Row.at(1).AsDateTime(), Stamp);
  EXPECT_EQ(Row.at(2).AsString(), "text");
  EXPECT_EQ(Row.at(3).AsDouble(), 1.5) << "a number for any other column stays a number";
  EXPECT_EQ(C.Query("SELECT COUNT(*) FROM Log WHERE Stamp BETWEEN '20240315' AND '20240315 23:59'")
                .Rows.at(0)
                .at(0)
                .AsInteger(),
            1)
      << "read as a date by the layer";
}

} // namespace
} // namespace kalvero::sql
