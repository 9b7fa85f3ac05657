#include "platform/sql/tsql/TsqlDates.h"

#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

namespace kalvero::sql {
namespace {

TEST(TsqlDates, FormatsAndReadsTheStoredForm) {
  EXPECT_EQ(FormatSqlDateTime(45455.60659722222), "2024-06-12 14:33:30.000");
  EXPECT_EQ(FormatSqlDateTime(-1.25), "1899-12-29 06:00:00.000"); // before the epoch the time stays positive
  EXPECT_EQ(FormatSqlDateTime(45455.99999999999), "2024-06-13 00:00:00.000"); // rounds into the next day
  // Before 1899-12-30 too the next day is the one after: -1 is 1899-12-29.
  EXPECT_EQ(FormatSqlDateTime(-1.99999999999), "1899-12-30 00:00:00.000");
  const struct {
    const char* Text;
    bool Ok;
    double Value;
  } Cases[] = {
      {"1899-12-29 06:00:00.000", true, -1.25},
      {"2024-06-12", true, 45455},
      {"2024-06-12T12:00", true, 45455.5},
      {"2024-06-12 12:00:00.5", true, 45455.5 + 0.5 / 86400},
      {"2024-02-30", false, 0},
      {"2024-06-12 24:00", false, 0},
      {"2024-6-12", false, 0},
      {"2024-06-12 12:00:00.", false, 0},
  };
  for (const auto& C : Cases) {
    TDateTime V = 0;
    EXPECT_EQ(ParseSqlDateTime(C.Text, V), C.Ok) << C.Text;
    if (C.Ok) {
      EXPECT_NEAR(V, C.Value, 1e-9) << C.Text;
    }
  }
}

// Every type kept as a date text has its first and last day, real days in order; no other type has any.
TEST(TsqlDates, EachDateTypeHasItsRange) {
  for (const TsqlTypeInfo& T : TsqlTypes()) {
    const TsqlDateRange* R = TsqlDateRangeOf(T.Id);
    ASSERT_EQ(R != nullptr, T.Storage == TsqlStorage::DateText) << T.Name;
    if (!R) continue;
    TDateTime First = 0, Last = 0;
    ASSERT_TRUE(TryEncodeDate(R->FirstYear, R->FirstMonth, R->FirstDay, First)) << T.Name;
    ASSERT_TRUE(TryEncodeDate(R->LastYear, R->LastMonth, R->LastDay, Last)) << T.Name;
    EXPECT_LT(First, Last) << T.Name;
  }
}

} // namespace
} // namespace kalvero::sql
