/*
 * Checks the conversions between text and integers, doubles and currency against literal inputs
 * and expected results. Most float and currency cases pass one of four locale settings, built once
 * by the helpers at the top, so their outcome does not depend on process-wide state. The last test
 * alone changes the process-wide settings and puts them back. Currency is compared through its
 * integer Scaled, counted in 1/10000 units, so those checks are exact.
 */
#include "platform/rtl/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/rtl/Exception.h"

namespace kalvero {
namespace {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// in every test.
const TFormatSettings& EnUS() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1033);
  return s;
}
// The Danish cases need a comma as decimal separator, a point between thousands and the currency
// text behind the number.
const TFormatSettings& DaDK() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1030);
  return s;
}
// Swedish groups thousands with U+00A0, which is two bytes in UTF-8, so a separator cannot be
// handled as a single char.
const TFormatSettings& SvSE() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1053);
  return s;
}
// Norwegian puts the currency text in front, with the minus sign between it and the digits ("kr -1
// 234,57").
const TFormatSettings& NbNO() {
  static const TFormatSettings s = TFormatSettings::ForLocale(1044);
  return s;
}

// --- StrToInt
// ------------------------------------------------------------------------------------------------

TEST(Numbers, StrToIntFollowsValRules) {
  // A sign applies to hex as well, so "-$10" is -16. Hex may fill the sign bit: "$80000000" is
  // INT_MIN, although decimal 2147483648 is refused.
  struct {
    const char* Text;
    int Value;
  } good[] = {
      {"0", 0},
      {"12", 12},
      {" 12", 12},
      {"   -7", -7},
      {"+5", 5},
      {"$1A", 26},
      {"$1a", 26},
      {"0x1A", 26},
      {"0X1a", 26},
      {"x1A", 26},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT_MIN},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"007", 7},
  };
  for (const auto& c : good) {
    EXPECT_EQ(StrToInt(c.Text), c.Value) << c.Text;
    int v = 0;
    EXPECT_TRUE(TryStrToInt(c.Text, v)) << c.Text;
    EXPECT_EQ(v, c.Value) << c.Text;
  }
  // The limits are missed by one: 2147483648 is INT_MAX + 1, and "$100000000" needs 33 bits. A tab
  // does not count as a leading blank, and full-width digits are not digits here.
  const char* bad[] = {"",   " ",   "12 ", "1 2",        "12a",         "+",          "-",    "$",
                       "0x", "1.5", "1e3", "2147483648", "-2147483649", "$100000000", "\t12", "１２"};
  for (const char* t : bad) {
    EXPECT_THROW(StrToInt(t), EConvertError) << t;
    // The marker 99 must survive, because a failed Try form leaves the caller's variable as it
    // was.
    int v = 99;
    EXPECT_FALSE(TryStrToInt(t, v)) << t;
    EXPECT_EQ(v, 99) << t;
    EXPECT_EQ(StrToIntDef(t, -5), -5) << t;
  }
  try {
    StrToInt("12 ");
    // FAIL records the failure and returns from the test; it is reached only if nothing was
    // thrown.
    FAIL();
  } catch (const EConvertError& e) {
    // The message quotes the input untrimmed, so the trailing blank that caused the error stays
    // visible.
    EXPECT_EQ(e.Message(), "'12 ' is not a valid integer value");
  }
}

TEST(Numbers, StrToInt64) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  // The same digits give -1 as an int. In 64 bits they leave the sign bit clear, so the value is
  // 4294967295.
  EXPECT_EQ(StrToInt64("$FFFFFFFF"), 0xFFFFFFFFLL);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_EQ(StrToInt64Def("x", 3), 3);
  std::int64_t v;
  // 5000000000 does not fit in 32 bits, so a detour through int would show here.
  EXPECT_TRUE(TryStrToInt64(" 5000000000", v));
  EXPECT_EQ(v, 5000000000LL);
}

TEST(Numbers, IntToStrAndHex) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  // INT_MIN has no positive counterpart in int, so negating first and then writing digits would
  // overflow.
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(IntToStr(std::size_t{7}), "7");
  EXPECT_EQ(IntToStr(4000000000u), "4000000000");
  EXPECT_EQ(IntToHex(26, 4), "001A");
  EXPECT_EQ(IntToHex(255, 0), "FF");
  // The digit count is a minimum: it pads but never cuts, so all eight digits of the 32-bit
  // pattern appear.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  // The cast selects a 64-bit overload; a plain -1 is an int and would give eight digits.
  EXPECT_EQ(IntToHex(static_cast<std::int64_t>(-1), 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(0x12345LL, 8), "00012345");
}

// --- StrToFloat / StrToCurr
// ----------------------------------------------------------------------------------

TEST(Numbers, StrToFloatUsesTheDecimalSeparatorOnly) {
  EXPECT_DOUBLE_EQ(StrToFloat("1234,5", DaDK()), 1234.5);
  EXPECT_DOUBLE_EQ(StrToFloat("1234.5", EnUS()), 1234.5);
  EXPECT_DOUBLE_EQ(StrToFloat(" -1,5E3 ", DaDK()), -1500.0);
  EXPECT_DOUBLE_EQ(StrToFloat("1e-2", EnUS()), 0.01);
  // Digits on one side of the separator are enough, but a separator alone is in the list of bad
  // inputs.
  EXPECT_DOUBLE_EQ(StrToFloat(",5", DaDK()), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloat("5,", DaDK()), 5.0);
  EXPECT_DOUBLE_EQ(StrToFloat("+7", DaDK()), 7.0);
  const char* bad[] = {"", " ", "1.234,5", "1.5", "1,2,3", "1e", "e5", ",", "abc", "1 000", "1\u00A0000,5"};
  for (const char* t : bad) {
    double v = 0;
    EXPECT_FALSE(TryStrToFloat(t, v, DaDK())) << t;
    EXPECT_THROW(StrToFloat(t, DaDK()), EConvertError) << t;
    EXPECT_EQ(StrToFloatDef(t, -1.0, DaDK()), -1.0) << t;
  }
  double d = 0;
  EXPECT_FALSE(TryStrToFloat("1,5", d, EnUS()));
  // Too large a value is an error, while one too small for a double succeeds as 0.
  EXPECT_FALSE(TryStrToFloat("1e999", d, EnUS()));
  EXPECT_TRUE(TryStrToFloat("1e-999", d, EnUS()));
  EXPECT_EQ(d, 0.0);
  try {
    StrToFloat("x", EnUS());
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid floating point value");
  }
}

TEST(Numbers, StrToCurrIsExact) {
  EXPECT_EQ(StrToCurr("1234,5", DaDK()).Scaled, 12345000);
  EXPECT_EQ(StrToCurr("0,0001", DaDK()).Scaled, 1);
  EXPECT_EQ(StrToCurr("-0.1", EnUS()).Scaled, -1000);
  EXPECT_EQ(StrToCurr("1.5E2", EnUS()).Scaled, 1500000);
  // 0.00005 is 0.5 units, halfway between 0 and 1, and goes to 0. 0.00015 is 1.5 units and goes to
  // 2. 0.000051 is 0.51 units, past the tie, so it becomes 1.
  EXPECT_EQ(StrToCurr("0.00005", EnUS()).Scaled, 0); // ties to even
  EXPECT_EQ(StrToCurr("0.00015", EnUS()).Scaled, 2);
  EXPECT_EQ(StrToCurr("0.000051", EnUS()).Scaled, 1);
  EXPECT_EQ(StrToCurr("0.0000099", EnUS()).Scaled, 0);
  EXPECT_EQ(StrToCurr("5e-999999", EnUS()).Scaled, 0);
  // These 19 significant digits are more than a double can hold, so parsing by way of double would
  // lose the last ones.
  EXPECT_EQ(StrToCurr("922337203685477.5807", EnUS()).Scaled, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(StrToCurr("-922337203685477.5808", EnUS()).Scaled, std::numeric_limits<std::int64_t>::min());
  Currency c;
  // One unit above the maximum fails, although the same digits with a minus sign are the valid
  // minimum.
  EXPECT_FALSE(TryStrToCurr("922337203685477.5808", c, EnUS()));
  EXPECT_FALSE(TryStrToCurr("1,5", c, EnUS()));
  EXPECT_THROW(StrToCurr("abc", EnUS()), EConvertError);
  EXPECT_EQ(StrToCurrDef("abc", Currency::FromInt(3), EnUS()), Currency::FromInt(3));
}

TEST(Numbers, CurrencyAndDouble) {
  EXPECT_EQ(DoubleToCurr(1234.5).Scaled, 12345000);
  // 0.03125 and 0.09375 are exact in binary, so the ties are real: 312.5 goes to 312 and 937.5 to
  // 938.
  EXPECT_EQ(DoubleToCurr(0.03125).Scaled, 312); // an exact tie goes to even
  EXPECT_EQ(DoubleToCurr(0.09375).Scaled, 938);
  EXPECT_EQ(DoubleToCurr(-0.12344).Scaled, -1234);
  EXPECT_DOUBLE_EQ(CurrToDouble(Currency::FromScaled(12345)), 1.2345);
  EXPECT_THROW(DoubleToCurr(1e30), EConvertError);
}

// --- FloatToStr / CurrToStr
// ----------------------------------------------------------------------------------

TEST(Numbers, FloatToStrGeneral) {
  // 1E15 has 16 integer digits and needs the exponent form, while 123456789012345 has 15 and stays
  // plain. On the small side the switch lies between 0.0001 and 0.00001. Negative zero loses its
  // sign.
  struct {
    double Value;
    const char* Expected;
  } cases[] = {
      {0.0, "0"},
      {1234.5, "1234,5"},
      {-1234.5, "-1234,5"},
      {0.1, "0,1"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},
      {1e20, "1E20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {1.5e-10, "1,5E-10"},
      {100.0, "100"},
      {-0.0, "0"},
      {1e-300, "1E-300"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.Value, DaDK()), c.Expected) << c.Value;
  EXPECT_EQ(FloatToStr(1234.5, EnUS()), "1234.5");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), EnUS()), "NAN");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity(), EnUS()), "-INF");
}

TEST(Numbers, FloatToStrF) {
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffFixed, 15, 2, EnUS()), "1234.57");
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffNumber, 15, 2, DaDK()), "1.234,57");
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffNumber, 15, 2, NbNO()), "1\u00A0234,57");
  EXPECT_EQ(FloatToStrF(-1234.567, TFloatFormat::ffCurrency, 15, 2, DaDK()), "-1.234,57 kr.");
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffCurrency, 15, 2, NbNO()), "kr 1\u00A0234,57");
  EXPECT_EQ(FloatToStrF(-1234.567, TFloatFormat::ffCurrency, 15, 2, NbNO()), "kr -1\u00A0234,57");
  // Four significant digits turn 1.234567 into 1.235, and the exponent is padded to two digits.
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffExponent, 4, 2, EnUS()), "1.235E+03");
  // Four integer digits exceed the precision of 3, so the general format switches to an exponent.
  EXPECT_EQ(FloatToStrF(1234.567, TFloatFormat::ffGeneral, 3, 0, EnUS()), "1.23E3");
  // 1e20 has 21 integer digits, more than the precision of 15, so the fixed format gives way to an
  // exponent form with 15 significant digits.
  EXPECT_EQ(FloatToStrF(1e20, TFloatFormat::ffFixed, 15, 2, EnUS()), "1.00000000000000E+020");
  EXPECT_EQ(FloatToStrF(0.5, TFloatFormat::ffFixed, 15, 0, EnUS()), "1");
  EXPECT_EQ(FloatToStrF(-0.5, TFloatFormat::ffFixed, 15, 0, EnUS()), "-1");
  // Rounding carries 999.996 to 1000.00, so grouping has to count the digits after rounding, not
  // before.
  EXPECT_EQ(FloatToStrF(999.996, TFloatFormat::ffNumber, 15, 2, EnUS()), "1,000.00");
  // More integer digits than 15 keep all of them.
  EXPECT_EQ(FloatToStrF(12345678901234568.0, TFloatFormat::ffFixed, 18, 0, EnUS()), "12345678901234568");
}

TEST(Numbers, CurrToStr) {
  EXPECT_EQ(CurrToStr(Currency::FromScaled(12345000), DaDK()), "1234,5");
  EXPECT_EQ(CurrToStr(Currency::FromScaled(-1), EnUS()), "-0.0001");
  EXPECT_EQ(CurrToStr(Currency::FromInt(0), EnUS()), "0");
  EXPECT_EQ(CurrToStr(Currency::FromScaled(std::numeric_limits<std::int64_t>::max()), EnUS()),
            "922337203685477.5807");
  EXPECT_EQ(CurrToStr(Currency::FromScaled(std::numeric_limits<std::int64_t>::min()), EnUS()),
            "-922337203685477.5808");
  EXPECT_EQ(CurrToStrF(Currency::FromScaled(12345), TFloatFormat::ffCurrency, 2, SvSE()), "1,23 kr");
  // 12350 is 1.2350, an exact tie at two decimals, and goes away from zero to 1.24.
  EXPECT_EQ(CurrToStrF(Currency::FromScaled(12350), TFloatFormat::ffFixed, 2, EnUS()), "1.24");
}

// --- FormatFloat / FormatCurr
// --------------------------------------------------------------------------------

TEST(Numbers, FormatFloatThousandsPerLocale) {
  // The comma and point in the format are placeholders; the settings decide which characters are
  // written.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, EnUS()), "1,234.50");
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, DaDK()), "1.234,50");
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, SvSE()), "1\u00A0234,50");
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, NbNO()), "1\u00A0234,50");
  EXPECT_EQ(FormatCurr("#,##0.00", Currency::FromScaled(12345000), DaDK()), "1.234,50");
}

TEST(Numbers, FormatFloatTable) {
  struct {
    // Sections are positive;negative;zero. An empty negative section falls back to the first one
    // with a minus sign, so "0;;'zero'" writes -5 as "-5". Literals may stand between digits:
    // "00-00" splits 1234 into "12-34".
    const char* Format;
    // 2.675 is stored slightly below its typed value. Taken to 15 significant digits it is
    // 2.67500000000000 again, a tie that rounds away from zero to 2.68.
    double Value;
    // A value that rounds to zero drops its minus sign: -0.4 with "0" gives "0". With "##0.0E+0"
    // the mantissa gets three integer digits, so 1234.5 becomes 123.45E+1 and then 123.5E+1.
    const char* Expected;
  } cases[] = {
      {"0.00", 1234.5, "1234.50"},
      {"0.00", 0.125, "0.13"}, // tie away from zero
      {"0.00", -0.125, "-0.13"},
      {"0.00", 2.675, "2.68"}, // the typed 2.675, not its binary neighbour
      {"0.00", 1.005, "1.01"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 0.4, "0"},
      {"0", -0.4, "0"},
      {"#", 0.0, ""},
      {"#", 12.0, "12"},
      {"#.##", 0.5, ".5"},
      {"#.##", 1.0, "1"},
      {"0.0#", 1.5, "1.5"},
      {"0.0#", 1.25, "1.25"},
      {"0.0#", 1.0, "1.0"},
      {"000", 7.0, "007"},
      {"#,##0", 1234567.0, "1,234,567"},
      {"#,##0", -1234567.0, "-1,234,567"},
      {"#,##0", 999.0, "999"},
      {"0.00 kr", 5.0, "5.00 kr"},
      {"'Total: '0.00", 5.0, "Total: 5.00"},
      {"\"#\"0", 5.0, "#5"},
      {"0;(0)", -5.0, "(5)"},
      {"0;(0);'zero'", 0.0, "zero"},
      {"0;(0);'zero'", 5.0, "5"},
      {"0;;'zero'", -5.0, "-5"},
      {"0.00E+00", 1234.5, "1.23E+03"},
      {"0.00E+00", 0.00012345, "1.23E-04"},
      {"0.00E-00", 1234.5, "1.23E03"},
      {"0.00E+00", 0.0, "0.00E+00"},
      {"##0.0E+0", 1234.5, "123.5E+1"},
      {"00-00", 1234.0, "12-34"},
      {"0", 1e20, "1E20"},
      {"", 1234.5, "1234.5"},
      {"'n/a'", 5.0, "n/a"},
      {".00", 12.5, "12.50"},
      {"#,##0;-#,##0;-", 0.0, "-"},
      {"kr #,##0.00", -1234.5, "-kr 1,234.50"},
      {"0.00", 123456789012.345, "123456789012.35"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.Format, c.Value, EnUS()), c.Expected) << c.Format << " " << c.Value;
}

TEST(Numbers, FormatCurrRoundsTiesAwayOnTheInteger) {
  // Two decimals drop the last two digits of Scaled: 12350 / 100 is 123.5, which goes to 124,
  // while 12349 gives 123.49 and stays at 123.
  EXPECT_EQ(FormatCurr("0.00", Currency::FromScaled(12350), EnUS()), "1.24");
  EXPECT_EQ(FormatCurr("0.00", Currency::FromScaled(-12350), EnUS()), "-1.24");
  EXPECT_EQ(FormatCurr("0.00", Currency::FromScaled(12349), EnUS()), "1.23");
  EXPECT_EQ(FormatCurr("0", Currency::FromScaled(5000), EnUS()), "1");
  EXPECT_EQ(FormatCurr("#,##0.00", Currency::FromScaled(std::numeric_limits<std::int64_t>::max()), EnUS()),
            "922,337,203,685,477.58");
  // An empty format writes the short form without trailing zeros, as CurrToStr does.
  EXPECT_EQ(FormatCurr("", Currency::FromScaled(15000), DaDK()), "1,5");
}

TEST(Numbers, PlainFormsUseTheGlobalSettings) {
  // Held by value, so the later calls to SetFormatSettings cannot change it.
  const TFormatSettings saved = GetFormatSettings();
  SetFormatSettings(DaDK());
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
  SetFormatSettings(EnUS());
  EXPECT_EQ(FloatToStr(1.5), "1.5");
  EXPECT_EQ(CurrToStr(Currency::FromScaled(15000)), "1.5");
  // The settings belong to the whole process, so tests that run later must find them as they were.
  // A failed EXPECT does not leave the test, so this line is still reached.
  SetFormatSettings(saved);
}

} // namespace
} // namespace kalvero
