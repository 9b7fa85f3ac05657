#include "platform/sql/sqlite/SqliteFunctions.h"

#include "platform/sql/sqlite/ProductDatabase.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <random>

namespace kalvero::sql {
namespace {

namespace fs = std::filesystem;

// A product database with a money column, made as the product's own tables are.
class MoneyOnSqlite : public ::testing::Test {
protected:
  fs::path Dir = fs::temp_directory_path() / ("kalvero_money_" + std::to_string(std::random_device{}()));
  SqliteConnection C;

  void SetUp() override {
    fs::create_directories(Dir);
    const std::string File = (Dir / "Product.db").string();
    CreateProductDatabase(
        File, {{"Payments",
                {{"PaymentNumber", TFieldType::ftInteger, 0, true}, {"Amount", TFieldType::ftCurrency}}}});
    C.SetParam("Database", File);
    C.Open();
  }
  void TearDown() override {
    C.Close();
    std::error_code Ec;
    fs::remove_all(Dir, Ec);
  }

  // The server's error number of a statement, 0 when it runs.
  int ErrorOf(std::string_view ASql, const TParamList& AParams = {}) {
    try {
      C.Execute(ASql, AParams);
      return 0;
    } catch (const EDatabaseError& E) {
      return E.NativeCode();
    }
  }
};

// Money is four exact decimals: an amount stored and read back is the amount given, and as text it is rounded
// half away from zero to two decimals, as the server's money to varchar does (a double would give 0.12 and
// 2.67), up to the ends of the range.
TEST_F(MoneyOnSqlite, AmountsStayExactAndTurnToTextRoundedHalfAwayFromZero) {
  struct Case {
    const char* Literal;
    std::int64_t Scaled;
    const char* Text;
  };
  const Case Cases[] = {{"0.125", 1250, "0.13"},
                        {"2.675", 26750, "2.68"},
                        {"-0.125", -1250, "-0.13"},
                        {"0.005", 50, "0.01"},
                        {"-0.0049", -49, "0.00"},
                        {"922337203685477.5807", INT64_MAX, "922337203685477.58"},
                        {"-922337203685477.5808", INT64_MIN, "-922337203685477.58"}};
  int Number = 0;
  for (const Case& X : Cases) {
    SCOPED_TRACE(X.Literal);
    C.Execute("INSERT INTO Payments (PaymentNumber, Amount) VALUES (:N, :A)",
              {{"N", Variant(++Number)}, {"A", Variant(Currency::FromScaled(X.Scaled))}});
    const TResultSet R =
        C.Query("SELECT Amount, CONVERT(varchar(30), Amount) FROM Payments WHERE PaymentNumber = :N",
                {{"N", Variant(Number)}});
    EXPECT_EQ(R.Rows.at(0).at(0).AsCurrency().Scaled, X.Scaled);
    EXPECT_EQ(R.Rows.at(0).at(1).AsString(), X.Text);
    const std::string Literal = std::string("CAST(") + X.Literal + " AS MONEY)";
    EXPECT_EQ(C.Query("SELECT CONVERT(varchar(30), " + Literal + ")").Rows.at(0).at(0).AsString(), X.Text);
  }
}

// An amount beyond the range is the server's arithmetic overflow (8115), whether converted, stored, or found
// in a table that another tool wrote, instead of a cut text or a wrapped amount.
TEST_F(MoneyOnSqlite, AmountsBeyondTheRangeAreRefused) {
  EXPECT_EQ(ErrorOf("SELECT CONVERT(money, 922337203685478)"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(money, '-922337203685477.5809')"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(varchar(30), CAST(1e300 AS MONEY))"), 8115);
  EXPECT_EQ(ErrorOf("INSERT INTO Payments (PaymentNumber, Amount) VALUES (1, :A)", {{"A", Variant(1e16)}}),
            8115);
  EXPECT_EQ(ErrorOf("INSERT INTO Payments (PaymentNumber, Amount) VALUES (2, 1000000000000000)"), 8115);
  EXPECT_EQ(C.Query("SELECT COUNT(*) FROM Payments").Rows.at(0).at(0).AsInteger(), 0);

  C.ExecuteNative("CREATE TABLE OldPayments (Amount money)");
  C.ExecuteNative("INSERT INTO OldPayments VALUES (1e300)");
  EXPECT_EQ(ErrorOf("SELECT Amount FROM OldPayments"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(varchar(30), Amount) FROM OldPayments"), 8115);
  EXPECT_EQ(C.Query("SELECT COUNT(*) FROM OldPayments").Rows.at(0).at(0).AsInteger(), 1)
      << "the connection goes on after the refusal";
}

} // namespace
} // namespace kalvero::sql
