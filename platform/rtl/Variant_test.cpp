/*
 * Checks what Variant stores and how it converts, compares, indexes and prints, by building small
 * values and comparing the results with fixed expectations. Conversions that involve text or dates
 * mostly take explicit Danish or American settings from two shared helpers, so the decimal
 * separator and date order don't depend on process-wide settings. Failures are checked either by
 * exception type or, where the wording matters, by catching the error and comparing its message.
 * The tests share no state that they change, so they can run in any order.
 */
#include "platform/rtl/Variant.h"

#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kalvero {
namespace {

// Built on the first call and shared afterwards. As a free function it can be called from the
// captureless lambdas given to ErrorOf, which couldn't capture a local settings object.
const TFormatSettings& Da() {
  static const TFormatSettings S = TFormatSettings::ForLocale("da-DK");
  return S;
}
const TFormatSettings& Us() {
  static const TFormatSettings S = TFormatSettings::ForLocale("en-US");
  return S;
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. Only
// EVariantError is caught; another exception type escapes and fails the test.
std::string ErrorOf(void (*AFn)()) {
  try {
    AFn();
  } catch (const EVariantError& E) {
    return E.Message();
  }
  // A conversion that wrongly succeeds yields this text, so the comparison fails and shows that
  // nothing was raised.
  return "(no error)";
}

TEST(Variant, NullAndUnassignedAreDifferent) {
  Variant U;
  EXPECT_EQ(VarType(U), TVarKind::Unassigned);
  EXPECT_TRUE(VarIsEmpty(U));
  EXPECT_TRUE(VarIsClear(U));
  EXPECT_FALSE(VarIsNull(U));
  Variant N = Null();
  EXPECT_EQ(VarType(N), TVarKind::Null);
  EXPECT_TRUE(VarIsNull(N));
  EXPECT_FALSE(VarIsEmpty(N));
  EXPECT_FALSE(VarIsClear(N));
  EXPECT_TRUE(VarIsEmpty(Unassigned()));
  // Both kinds print as empty text through VarToStr, yet they must stay unequal, or code could not
  // tell a Null from a value that was never set.
  EXPECT_FALSE(N == U);
  EXPECT_TRUE(N == Null());
  EXPECT_TRUE(U == Unassigned());
}

TEST(Variant, VarToStrOfNullAndUnassignedIsEmpty) {
  EXPECT_EQ(VarToStr(Null()), "");
  EXPECT_EQ(VarToStr(Unassigned()), "");
  EXPECT_EQ(VarToStrDef(Null(), "x"), "x");
  EXPECT_EQ(VarToStrDef(Unassigned(), "x"), ""); // only Null takes the default
  EXPECT_EQ(VarToStrDef(Variant("a"), "x"), "a");
  EXPECT_EQ(VarToStr(Null(), Da()), "");
}

TEST(Variant, UnassignedConvertsToZeroNullRaises) {
  Variant U;
  EXPECT_EQ(U.AsInteger(), 0);
  EXPECT_EQ(U.AsInt64(), 0);
  EXPECT_EQ(U.AsDouble(), 0);
  EXPECT_FALSE(U.AsBoolean());
  EXPECT_EQ(U.AsString(), "");
  EXPECT_EQ(U.AsCurrency(), Currency{});
  EXPECT_EQ(U.AsDateTime(), 0);
  // The message names the source kind and then the requested type, so each conversion is checked
  // separately for its own target name.
  EXPECT_EQ(ErrorOf([] { (void)Null().AsInteger(); }),
            "Could not convert variant of type (Null) into type (Integer)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsInt64(); }),
            "Could not convert variant of type (Null) into type (Int64)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsDouble(); }),
            "Could not convert variant of type (Null) into type (Double)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsBoolean(); }),
            "Could not convert variant of type (Null) into type (Boolean)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsString(); }),
            "Could not convert variant of type (Null) into type (UnicodeString)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsDateTime(); }),
            "Could not convert variant of type (Null) into type (Date)");
  EXPECT_EQ(ErrorOf([] { (void)Null().AsCurrency(); }),
            "Could not convert variant of type (Null) into type (Currency)");
  EXPECT_THROW((void)VarToDateTime(Null()), EVariantError);
  // Caught as the family's base class too.
  EXPECT_THROW((void)Null().AsInteger(), Exception);
}

TEST(Variant, BooleanIsMinusOneAndTrueText) {
  Variant T = true, F = false;
  EXPECT_EQ(VarType(T), TVarKind::Boolean);
  // True has every bit set as an integer, hence -1 and not the 1 that a C++ bool would give.
  EXPECT_EQ(T.AsInteger(), -1);
  EXPECT_EQ(T.AsInt64(), -1);
  EXPECT_EQ(T.AsDouble(), -1.0);
  EXPECT_EQ(T.AsCurrency(), Currency::FromInt(-1));
  EXPECT_EQ(F.AsInteger(), 0);
  EXPECT_EQ(VarToStr(T), "True");
  EXPECT_EQ(VarToStr(F), "False");
  EXPECT_TRUE(Variant("True").AsBoolean());
  EXPECT_TRUE(Variant("true").AsBoolean());
  EXPECT_FALSE(Variant("FALSE").AsBoolean());
  // Text that is neither True nor False is read as a number, and any nonzero number counts as
  // True.
  EXPECT_FALSE(Variant("0").AsBoolean(Da()));
  EXPECT_TRUE(Variant("2").AsBoolean(Da()));
  // The fraction must be tested before any rounding: 0.5 rounded half to even is 0, which would
  // turn this into False.
  EXPECT_TRUE(Variant("0,5").AsBoolean(Da()));
  EXPECT_TRUE(Variant(7).AsBoolean());
  EXPECT_FALSE(Variant(0.0).AsBoolean());
  // This text is neither a Boolean word nor a number, so both readings fail and the error names
  // Boolean as the target.
  EXPECT_EQ(ErrorOf([] { (void)Variant("ja").AsBoolean(Da()); }),
            "Could not convert variant of type (UnicodeString) into type (Boolean)");
}

TEST(Variant, KindsOfTheConstructors) {
  EXPECT_EQ(VarType(Variant(5)), TVarKind::Integer);
  // std::int64_t is long on some platforms and long long on others. Variant has a constructor for
  // each, and both must give Int64.
  EXPECT_EQ(VarType(Variant(std::int64_t{5})), TVarKind::Int64);
  EXPECT_EQ(VarType(Variant(5LL)), TVarKind::Int64);
  EXPECT_EQ(VarType(Variant(std::size_t{5})), TVarKind::Int64);
  // An unsigned int can exceed 2147483647, so it is widened to Int64 instead of being stored as a
  // 32-bit Integer.
  EXPECT_EQ(VarType(Variant(5u)), TVarKind::Int64);
  // There is no constructor for short or float. Overload resolution prefers the promotions to int
  // and double, which settles the kind without ambiguity.
  EXPECT_EQ(VarType(Variant(short{5})), TVarKind::Integer);
  EXPECT_EQ(VarType(Variant(2.5)), TVarKind::Double);
  EXPECT_EQ(VarType(Variant(2.5f)), TVarKind::Double);
  EXPECT_EQ(VarType(Variant(Currency::FromInt(3))), TVarKind::Currency);
  EXPECT_EQ(VarType(Variant::FromDateTime(46063)), TVarKind::Date);
  EXPECT_EQ(VarType(Variant("x")), TVarKind::String);
  EXPECT_EQ(VarType(Variant(std::string("x"))), TVarKind::String);
  EXPECT_EQ(VarType(Variant(std::string_view("x"))), TVarKind::String);
  EXPECT_EQ(VarType(Variant::FromBytes(std::string_view("ab"))), TVarKind::Bytes);
  EXPECT_EQ(VarType(VarArrayOf({1, 2})), TVarKind::Array);
  // All 64 bits set is 18446744073709551615, above the Int64 maximum of 9223372036854775807, so
  // the constructor raises instead of wrapping to -1.
  EXPECT_THROW(Variant(~0ULL), EVariantError);
  EXPECT_TRUE(VarIsOrdinal(Variant(true)));
  EXPECT_TRUE(VarIsFloat(Variant::FromDateTime(1)));
  EXPECT_TRUE(VarIsNumeric(Variant(Currency{})));
  // The test looks at the kind held, not at whether the text would convert to a number.
  EXPECT_FALSE(VarIsNumeric(Variant("1")));
  EXPECT_TRUE(VarIsStr(Variant("1")));
  EXPECT_STREQ(VarKindName(TVarKind::Unassigned), "Empty");
  EXPECT_STREQ(VarKindName(TVarKind::Array), "Array Variant");
}

TEST(Variant, TextToNumbers) {
  EXPECT_EQ(Variant("123").AsInteger(Da()), 123);
  EXPECT_EQ(Variant(" -42").AsInteger(Da()), -42);
  // Hexadecimal 1A is 1 * 16 + 10 = 26.
  EXPECT_EQ(Variant("$1A").AsInteger(Da()), 26);
  // The eight digits fill 32 bits, so as an Integer the pattern reads as -1, while Int64 has room
  // for the positive value on the next line.
  EXPECT_EQ(Variant("$FFFFFFFF").AsInteger(Da()), -1); // 32-bit Val
  EXPECT_EQ(Variant("$FFFFFFFF").AsInt64(Da()), 4294967295LL);
  EXPECT_EQ(Variant("9000000000").AsInt64(Da()), 9000000000LL);
  // Float text is rounded half to even.
  EXPECT_EQ(Variant("2,5").AsInteger(Da()), 2);
  EXPECT_EQ(Variant("3,5").AsInteger(Da()), 4);
  EXPECT_EQ(Variant("3.5").AsInteger(Us()), 4);
  // The point is not the Danish decimal separator, so the text is rejected rather than read as 35
  // or 3.5.
  EXPECT_EQ(ErrorOf([] { (void)Variant("3.5").AsInteger(Da()); }),
            "Could not convert variant of type (UnicodeString) into type (Integer)");
  EXPECT_EQ(ErrorOf([] { (void)Variant("abc").AsInteger(Da()); }),
            "Could not convert variant of type (UnicodeString) into type (Integer)");
  EXPECT_EQ(ErrorOf([] { (void)Variant("").AsInteger(Da()); }),
            "Could not convert variant of type (UnicodeString) into type (Integer)");
  // The text is a valid number but lies above 2147483647, so the error is an overflow and not a
  // failed conversion.
  EXPECT_EQ(ErrorOf([] { (void)Variant("9000000000").AsInteger(Da()); }), "Variant overflow");
  EXPECT_DOUBLE_EQ(Variant("1234,5").AsDouble(Da()), 1234.5);
  EXPECT_DOUBLE_EQ(Variant("1,5E3").AsDouble(Da()), 1500);
  EXPECT_THROW((void)Variant("1.234,5").AsDouble(Da()), EVariantError); // no thousands separators
  // A Currency counts ten-thousandths: 1234.56789 * 10000 = 12345678.9, which rounds to 12345679.
  EXPECT_EQ(Variant("1234,56789").AsCurrency(Da()), Currency::FromScaled(12345679));
  EXPECT_EQ(Variant("25-12-2026").AsDateTime(Da()), 46381);
  // The fraction of a date is the part of the day that has passed, so noon adds 0.5.
  EXPECT_EQ(Variant("25-12-2026 12:00").AsDateTime(Da()), 46381.5);
  EXPECT_EQ(Variant("25.12.2026").AsDateTime(Da()), 46381); // the tolerant reading
  // Eight digits without separators are refused by the tolerant reading as well.
  EXPECT_THROW((void)Variant("20261225").AsDateTime(Da()), EVariantError);
}

TEST(Variant, NumbersBetweenKinds) {
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant(-2.5).AsInteger(), -2);
  // Scaled 25000 is 2.5 and 35000 is 3.5, so amounts follow the same half-to-even rule as the
  // doubles above.
  EXPECT_EQ(Variant(Currency::FromScaled(25000)).AsInteger(), 2);
  EXPECT_EQ(Variant(Currency::FromScaled(35000)).AsInteger(), 4);
  // This is -3.5001, just past the half, so it goes to the nearer -4. The digits beyond the half
  // must not be dropped before rounding.
  EXPECT_EQ(Variant(Currency::FromScaled(-35001)).AsInteger(), -4);
  EXPECT_EQ(Variant(Currency::FromScaled(12345)).AsDouble(), 1.2345);
  EXPECT_EQ(Variant(1.23456).AsCurrency(), Currency::FromScaled(12346));
  EXPECT_EQ(Variant(7).AsCurrency(), Currency::FromInt(7));
  // A date rounds like any other number, so 18:00 moves on to the next day number instead of being
  // cut back to its own day.
  EXPECT_EQ(Variant::FromDateTime(46063.75).AsInteger(), 46064);
  EXPECT_EQ(Variant::FromDateTime(46063.75).AsDouble(), 46063.75);
  EXPECT_EQ(Variant(46063.75).AsDateTime(), 46063.75);
  EXPECT_EQ(Variant(std::int64_t{1} << 40).AsDouble(), 1099511627776.0);
  EXPECT_EQ(ErrorOf([] { (void)Variant(std::int64_t{1} << 40).AsInteger(); }), "Variant overflow");
  EXPECT_EQ(ErrorOf([] { (void)Variant(1e300).AsInt64(); }), "Variant overflow");
  EXPECT_EQ(ErrorOf([] { (void)Variant(1e300).AsCurrency(); }), "Variant overflow");
}

TEST(Variant, NumbersAndDatesAsText) {
  EXPECT_EQ(Variant(42).AsString(), "42");
  EXPECT_EQ(Variant(-9000000000LL).AsString(), "-9000000000");
  EXPECT_EQ(Variant(1234.5).AsString(Da()), "1234,5");
  EXPECT_EQ(Variant(1234.5).AsString(Us()), "1234.5");
  EXPECT_EQ(VarToStr(Variant(0.1), Da()), "0,1");
  // Scaled 12345000 is 1234.5000, and the trailing zeros are not printed.
  EXPECT_EQ(Variant(Currency::FromScaled(12345000)).AsString(Da()), "1234,5");
  EXPECT_EQ(Variant::FromDateTime(46063).AsString(Da()), "10-02-2026"); // midnight: no time
  EXPECT_EQ(Variant::FromDateTime(46063.5).AsString(Da()), "10-02-2026 12:00:00");
  EXPECT_EQ(VarToStr(Variant::FromDateTime(46063.5), Us()), "2/10/2026 12:00:00 PM");
  // The display form follows LongTimeFormat, so a shortened time format drops the seconds.
  TFormatSettings S = Da();
  // S is a copy, so the shared Danish settings keep their seconds for the other tests.
  S.LongTimeFormat = "hh:nn";
  EXPECT_EQ(VarToStr(Variant::FromDateTime(46063.5), S), "10-02-2026 12:00");
  EXPECT_EQ(Variant("tekst").AsString(), "tekst");
}

TEST(Variant, Arrays) {
  Variant A = VarArrayOf({1, "to", Null(), 4.5});
  EXPECT_TRUE(VarIsArray(A));
  EXPECT_EQ(VarArrayDimCount(A), 1);
  EXPECT_EQ(VarArrayLowBound(A), 0);
  // The high bound is the low bound plus the item count minus one, here 0 + 4 - 1 = 3.
  EXPECT_EQ(VarArrayHighBound(A), 3);
  EXPECT_EQ(A[0].AsInteger(), 1);
  EXPECT_EQ(A[1].AsString(), "to");
  EXPECT_TRUE(VarIsNull(A[2]));
  EXPECT_EQ(A.Items().size(), 4u);
  EXPECT_EQ(ErrorOf([] { (void)VarArrayOf({1})[1]; }), "Variant or safe array index out of bounds");
  EXPECT_THROW((void)VarArrayOf({1})[-1], EVariantError);
  EXPECT_THROW((void)Variant(1)[0], EVariantError);
  EXPECT_THROW((void)VarArrayHighBound(Variant(1)), EVariantError);
  EXPECT_EQ(VarArrayDimCount(Variant(1)), 0);
  // Only dimension 1 exists, so asking for a second one raises even on a real array.
  EXPECT_THROW((void)VarArrayHighBound(A, 2), EVariantError);
  EXPECT_EQ(ErrorOf([] { (void)VarArrayOf({1}).AsString(); }),
            "Could not convert variant of type (Array Variant) into type (UnicodeString)");

  Variant B = VarArrayCreate(1, 3);
  EXPECT_EQ(VarArrayLowBound(B), 1);
  EXPECT_EQ(VarArrayHighBound(B), 3);
  EXPECT_TRUE(VarIsEmpty(B[1]));
  B[3] = "x";
  EXPECT_EQ(B[3].AsString(), "x");
  // Indexes count from the low bound of 1, so 0 is out of bounds here although it is the first
  // index of an array from VarArrayOf.
  EXPECT_THROW((void)B[0], EVariantError);
  Variant Empty = VarArrayOf({});
  // With no items the high bound falls below the low bound, 0 + 0 - 1 = -1, so a loop from low to
  // high runs zero times.
  EXPECT_EQ(VarArrayHighBound(Empty), -1);

  // Copies are independent.
  Variant C = A;
  C[0] = 99;
  EXPECT_EQ(A[0].AsInteger(), 1);
  EXPECT_EQ(C[0].AsInteger(), 99);
  // Nested arrays.
  Variant Nested = VarArrayOf({VarArrayOf({1, 2}), 3});
  // Indexing gives back a Variant, so a nested array is reached by indexing again.
  EXPECT_EQ(Nested[0][1].AsInteger(), 2);
}

TEST(Variant, Bytes) {
  // The length is passed because the text holds a zero byte; without it the string would end after
  // the first character.
  const std::string Raw("a\0b\xFF", 4);
  Variant B = Variant::FromBytes(std::string_view(Raw));
  EXPECT_TRUE(VarIsBytes(B));
  EXPECT_FALSE(VarIsArray(B));
  EXPECT_EQ(B.AsBytes().size(), 4u);
  EXPECT_EQ(B.AsBytes()[3], 0xFF);
  EXPECT_EQ(B.AsString(), Raw);
  EXPECT_THROW((void)B.AsInteger(), EVariantError);
  EXPECT_THROW((void)Variant("x").AsBytes(), EVariantError);
  EXPECT_TRUE(B == Variant::FromBytes(std::vector<std::uint8_t>{'a', 0, 'b', 0xFF}));
  // The bytes are the same, but a blob never equals a text.
  EXPECT_FALSE(B == Variant(Raw));
}

TEST(Variant, Equality) {
  EXPECT_TRUE(Variant(1) == Variant(1.0));
  EXPECT_TRUE(Variant(1) == Variant(std::int64_t{1}));
  EXPECT_TRUE(Variant(true) == Variant(-1));
  EXPECT_TRUE(Variant(Currency::FromInt(2)) == Variant(2));
  EXPECT_TRUE(Variant::FromDateTime(46063) == Variant(46063));
  EXPECT_FALSE(Variant(1) == Variant(2));
  EXPECT_TRUE(Variant("a") == Variant("a"));
  EXPECT_FALSE(Variant("a") == Variant("A"));
  EXPECT_TRUE(Variant("1") == Variant(1));
  EXPECT_FALSE(Variant("abc") == Variant(1)); // text that is no number: unequal, no error
  EXPECT_TRUE(Variant("True") == Variant(true));
  EXPECT_TRUE(Unassigned() == Variant(0));
  EXPECT_TRUE(Unassigned() == Variant(""));
  EXPECT_TRUE(Unassigned() == Variant(false));
  EXPECT_FALSE(Unassigned() == Variant(1));
  EXPECT_FALSE(Null() == Variant(0));
  EXPECT_FALSE(Null() == Variant(""));
  // Items are compared with the same rules as single variants, so the Integer 1 matches the Double
  // 1.0.
  EXPECT_TRUE(VarArrayOf({1, "a"}) == VarArrayOf({1.0, "a"}));
  EXPECT_FALSE(VarArrayOf({1, "a"}) == VarArrayOf({1, "b"}));
  EXPECT_FALSE(VarArrayOf({1}) == Variant(1));
  // Variant declares no != operator; C++20 derives it from ==.
  EXPECT_TRUE(Variant(1) != Variant(2));
}

TEST(Variant, SmallValuesAreCheap) {
  // One string plus the tag: no heap for numbers, SSO for short texts.
  EXPECT_LE(sizeof(Variant), 48u);
  Variant V = 5;
  Variant W = V;
  // Get needs the exact stored type: an int is held as std::int32_t, and asking for another
  // alternative throws std::bad_variant_access.
  EXPECT_EQ(W.Get<std::int32_t>(), 5);
}

} // namespace
} // namespace kalvero
