/*
 * Checks TInteger through direct calls without a fixture: a table of rounding cases on both sides
 * of zero, inputs that must raise, and conversions whose default differs from the stored value, so
 * a wrong fallback shows.
 */
#include "core/IntegerCL.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalvero {
namespace {

TEST(Lists, RoundTiesGoToTheGreaterNeighbour) {
  // 1e15 + 0.5 lies below 2^52, where a double still holds halves exactly, so it is a real tie and
  // goes up.
  const struct {
    double X;
    std::int64_t Expected;
  } cases[] = {{0.5, 1}, {0.49, 0},  {-0.5, 0},  {-0.51, -1}, {3, 3},
               {2.5, 3}, {-2.5, -2}, {-2.7, -3}, {-3, -3},    {1e15 + 0.5, 1000000000000001}};
  for (const auto& c : cases) EXPECT_EQ(TInteger::Round(c.X), c.Expected) << c.X;
  EXPECT_THROW(TInteger::Round(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  // 1e300 is finite, so the range comparison has to refuse it.
  EXPECT_THROW(TInteger::Round(1e300), EConvertError);
}

TEST(Lists, VarToIntDefAndBoolDef) {
  EXPECT_EQ(TInteger::VarToIntDef(Null(), -1), -1);
  EXPECT_EQ(TInteger::VarToIntDef(Variant(""), 7), 7);
  EXPECT_EQ(TInteger::VarToIntDef(Variant("12"), 7), 12);
  EXPECT_EQ(TInteger::VarToIntDef(Variant("x"), 7), 7);
  EXPECT_EQ(TInteger::VarToIntDef(Variant(42), 7), 42);
  EXPECT_EQ(TInteger::VarToIntDef(Variant(1e20), 7), 7); // overflow is swallowed
  EXPECT_TRUE(TInteger::VarToBoolDef(Null(), true));
  EXPECT_FALSE(TInteger::VarToBoolDef(Null(), false));
  // A stored 0 must win over the default true.
  EXPECT_FALSE(TInteger::VarToBoolDef(Variant(0), true));
  EXPECT_TRUE(TInteger::VarToBoolDef(Variant(256), false));
  EXPECT_TRUE(TInteger::VarToBoolDef(Variant("nonsense"), true));
  EXPECT_EQ(TInteger::NegAsZero(-3), 0);
  EXPECT_EQ(TInteger::NegAsZero(5), 5);
}

} // namespace
} // namespace kalvero
