/*
 * Converts integers, doubles and fixed-point currency amounts to and from text. Parsing runs
 * through two scanners, ValInteger for whole numbers and ScanFloatText for decimals; the Try
 * functions leave the caller's variable untouched on failure, while their StrTo counterparts throw
 * EConvertError or return a default. Writing first turns a double or a currency into a TDecimal, a
 * string of decimal digits with an exponent, and rounding, padding and grouping then work on those
 * digits alone. DecimalToText lays out the named styles and FormatDecimal follows a format string.
 * Float and currency overloads without a settings argument use GetFormatSettings().
 */
#include "platform/rtl/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

namespace kalvero {
namespace {

// --- integers ---------------------------------------------------------------------------------------------

// Val's integer rules. ABits is 32 or 64. Decimal text must fit the signed range; hex text may fill all
// bits and then wraps to the signed value, so that "$FFFFFFFF" is -1 as a bit pattern.
bool ValInteger(std::string_view S, int ABits, std::int64_t& AValue) {
  // Only leading blanks are skipped. A trailing blank reaches the digit loop and makes the whole
  // text fail.
  std::size_t i = 0;
  while (i < S.size() && S[i] == ' ') ++i;
  bool neg = false;
  if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
    neg = S[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < S.size() && (S[i] == '$' || S[i] == 'x' || S[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < S.size() && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // An empty text, or a sign or prefix alone, is refused here; the loop below would otherwise let
  // it pass as 0.
  if (i >= S.size()) return false;
  // The largest magnitude allowed. Two's complement has one more negative value than positive, so
  // at 32 bits "-2147483648" passes while "2147483648" does not. A sign in front of hex text does
  // not change its limit.
  const std::uint64_t maxMag = hex ? (ABits == 32 ? 0xFFFFFFFFull : 0xFFFFFFFFFFFFFFFFull)
                                   : (ABits == 32 ? 0x7FFFFFFFull : 0x7FFFFFFFFFFFFFFFull) + (neg ? 1 : 0);
  std::uint64_t v = 0;
  for (; i < S.size(); ++i) {
    const char c = S[i];
    unsigned d;
    if (c >= '0' && c <= '9')
      d = static_cast<unsigned>(c - '0');
    else if (hex && c >= 'a' && c <= 'f')
      d = static_cast<unsigned>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F')
      d = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    const unsigned base = hex ? 16 : 10;
    // Tests before multiplying, so v * base + d cannot exceed maxMag or wrap. For 32-bit decimal
    // text, v = 214748364 accepts the digit 7, since (2147483647 - 7) / 10 is 214748364, but
    // refuses 8, where the quotient drops to 214748363.
    if (v > (maxMag - d) / base) return false;
    v = v * base + d;
  }
  if (hex) {
    // Hex fills the bit pattern; the sign then negates the wrapped value.
    std::int64_t s =
        ABits == 32 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v)) : static_cast<std::int64_t>(v);
    // Negates as unsigned because negating the lowest signed value would overflow. "-$FFFFFFFF" at
    // 32 bits is read as -1 and becomes 1.
    if (neg) s = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(s));
    // Brings the result back into 32 bits: "-$80000000" is 2147483648 after the negation and wraps
    // to -2147483648 again.
    if (ABits == 32) s = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(s)));
    AValue = s;
  } else {
    // Unsigned subtraction lets a magnitude of 2^63 become the lowest 64-bit value without signed
    // overflow.
    AValue = neg ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  }
  return true;
}

[[noreturn]] void RaiseInvalidInteger(std::string_view S) {
  throw EConvertError("'" + std::string(S) + "' is not a valid integer value");
}

[[noreturn]] void RaiseInvalidFloat(std::string_view S) {
  throw EConvertError("'" + std::string(S) + "' is not a valid floating point value");
}

// Callers pass base 10 or 16. The longest 64-bit result is 20 decimal digits, so the buffer always
// suffices. std::to_chars writes hex letters in lower case, hence the conversion.
std::string UnsignedToText(std::uint64_t AValue, int ABase) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, AValue, ABase);
  std::string s(buf, r.ptr);
  if (ABase == 16) std::transform(s.begin(), s.end(), s.begin(), AsciiUpperChar);
  return s;
}

// ADigits is a minimum width: shorter text gets zeros in front, longer text is kept whole. 255
// with 4 digits gives "00FF", 65535 with 2 still gives "FFFF".
std::string HexPadded(std::uint64_t AValue, int ADigits) {
  std::string s = UnsignedToText(AValue, 16);
  if (ADigits > static_cast<int>(s.size())) s.insert(0, static_cast<std::size_t>(ADigits) - s.size(), '0');
  return s;
}

// --- decimal digits ---------------------------------------------------------------------------------------

// A decimal number: 0.Digits x 10^Exp, with no leading or trailing zeros in Digits (empty for zero).
struct TDecimal {
  // May stay set on a zero, from a negative zero or after rounding, so code that prints a sign
  // also asks IsZero().
  bool Negative = false;
  std::string Digits;
  // When positive, the number of digits before the decimal point; when negative, the number of
  // zeros between the point and the first digit. 12.5 is "125" with Exp 2, 0.05 is "5" with Exp
  // -1.
  int Exp = 0;
  bool IsZero() const { return Digits.empty(); }
};

// Restores the form the other helpers count on. Each leading zero removed lowers Exp by one, so
// "0125" with Exp 3 becomes "125" with Exp 2, while trailing zeros go without touching Exp.
void Normalize(TDecimal& D) {
  std::size_t lead = 0;
  while (lead < D.Digits.size() && D.Digits[lead] == '0') ++lead;
  D.Digits.erase(0, lead);
  D.Exp -= static_cast<int>(lead);
  while (!D.Digits.empty() && D.Digits.back() == '0') D.Digits.pop_back();
  if (D.Digits.empty()) D.Exp = 0;
}

// The double's value rounded to ASignificant digits (correctly rounded from its exact binary value).
TDecimal DecimalOfDouble(double AValue, int ASignificant) {
  TDecimal d;
  d.Negative = std::signbit(AValue);
  const double a = std::fabs(AValue);
  if (a == 0.0) return d;
  ASignificant = std::clamp(ASignificant, 1, 17);
  char buf[64];
  // The precision of the scientific form counts digits after the point, hence one less than the
  // significant digits wanted. 1234.5 at 5 digits gives "1.2345e+03".
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, ASignificant - 1);
  std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.Digits += s[i];
  int exp10 = 0;
  std::string_view es = s.substr(e + 1);
  // std::from_chars does not accept a leading plus, which std::to_chars writes for exponents of
  // zero and above.
  if (!es.empty() && es[0] == '+') es.remove_prefix(1);
  std::from_chars(es.data(), es.data() + es.size(), exp10);
  // The text has one digit before the point and TDecimal has none, so the exponent moves up by
  // one: 1.2345 x 10^3 is 0.12345 x 10^4.
  d.Exp = exp10 + 1;
  Normalize(d);
  return d;
}

// The digits fixed-point forms round from: the 15 significant digits a double holds for sure, so that the
// typed 2.675 rounds to 2.68; numbers with more integer digits than that keep all their integer digits.
TDecimal FixedDecimalOfDouble(double AValue) {
  // The double nearest to 2.675 lies slightly below it; at 15 digits that error disappears and the
  // digits are "2675".
  TDecimal d = DecimalOfDouble(AValue, 15);
  // An Exp of 16 or more means that 15 digits stop short of the units place, so 1234567890123456
  // would lose its final 6.
  if (d.Exp > 15) d = DecimalOfDouble(AValue, 17);
  return d;
}

TDecimal DecimalOfCurrency(Currency AValue) {
  TDecimal d;
  d.Negative = AValue.Scaled < 0;
  // Negating as unsigned also works for the lowest 64-bit value, whose magnitude has no signed
  // counterpart.
  const std::uint64_t mag =
      d.Negative ? 0 - static_cast<std::uint64_t>(AValue.Scaled) : static_cast<std::uint64_t>(AValue.Scaled);
  d.Digits = UnsignedToText(mag, 10);
  // Scaled counts units of 1/10000, so its last four digits are decimals. 12345 gets Exp 1 and
  // reads 1.2345; 5 gets Exp -3 and reads 0.0005.
  d.Exp = static_cast<int>(d.Digits.size()) - 4;
  Normalize(d);
  return d;
}

// Keeps the first AKeep digits, rounding ties away from zero.
void RoundDigits(TDecimal& D, int AKeep) {
  if (D.IsZero() || AKeep >= static_cast<int>(D.Digits.size())) return;
  // The first digit lies at least one place below the first one cut off, so the value is under
  // half a unit and becomes zero.
  if (AKeep < 0) {
    D.Digits.clear();
    D.Exp = 0;
    return;
  }
  // The first digit cut off decides alone, since ties go up as well. With AKeep 0 that is the
  // leading digit, so 0.6 rounded to whole units still becomes 1.
  const bool up = D.Digits[static_cast<std::size_t>(AKeep)] >= '5';
  D.Digits.resize(static_cast<std::size_t>(AKeep));
  if (up) {
    int i = AKeep - 1;
    while (i >= 0 && D.Digits[static_cast<std::size_t>(i)] == '9') {
      D.Digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    // Either all kept digits were 9 or none was kept, so the carry needs a new leading digit. 9.99
    // cut to two digits goes through "00" to "100" with Exp 2, which Normalize trims to "1": the
    // value 10.
    if (i < 0) {
      D.Digits.insert(D.Digits.begin(), '1');
      ++D.Exp;
    } else {
      ++D.Digits[static_cast<std::size_t>(i)];
    }
  }
  Normalize(D);
}

// Exp digits stand before the point, so keeping Exp + ADecimals digits cuts at the wanted place.
// 2.675 has Exp 1; two decimals keep three digits and give "268".
void RoundToDecimals(TDecimal& D, int ADecimals) {
  RoundDigits(D, D.Exp + ADecimals);
}

// A zero character means no separator and yields an empty string. Others are encoded as UTF-8 and
// may take several bytes, so callers handle the result as a string, not as a single char.
std::string Sep(char32_t C) {
  std::string s;
  if (C != 0) utf8::Append(s, C);
  return s;
}

// Digit ADigit (0-based from the first significant digit) or '0' past the end.
char DigitAt(const TDecimal& D, int AIndex) {
  return AIndex >= 0 && AIndex < static_cast<int>(D.Digits.size())
             ? D.Digits[static_cast<std::size_t>(AIndex)]
             : '0';
}

// Empty when the value is below 1; callers decide whether to show a 0. Zeros that Normalize
// trimmed come back: "12" with Exp 4 gives "1200".
std::string IntegerDigits(const TDecimal& D) {
  std::string s;
  for (int i = 0; i < D.Exp; ++i) s += DigitAt(D, i);
  return s;
}

// A negative Exp makes the first indexes negative, for which DigitAt also returns '0'. 0.05 is "5"
// with Exp -1, so two places read indexes -1 and 0 and give "05".
std::string FractionDigits(const TDecimal& D, int ACount) {
  std::string s;
  for (int i = 0; i < ACount; ++i) s += DigitAt(D, D.Exp + i);
  return s;
}

std::string Grouped(const std::string& AIntDigits, const TFormatSettings& ASettings) {
  const std::string sep = Sep(ASettings.ThousandSeparator);
  if (sep.empty()) return AIntDigits;
  std::string out;
  const std::size_t n = AIntDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += AIntDigits[i];
    // Digits still to come; a separator goes in where a multiple of three remains. "1234567" has 6
    // left after the 1 and 3 left after the 4.
    const std::size_t rest = n - 1 - i;
    if (rest > 0 && rest % 3 == 0) out += sep;
  }
  return out;
}

std::string ExponentText(int AExp, bool AAlwaysSign, int AMinDigits) {
  std::string s;
  if (AExp < 0)
    s += '-';
  else if (AAlwaysSign)
    s += '+';
  std::string d = UnsignedToText(static_cast<std::uint64_t>(AExp < 0 ? -AExp : AExp), 10);
  if (static_cast<int>(d.size()) < AMinDigits)
    d.insert(0, static_cast<std::size_t>(AMinDigits) - d.size(), '0');
  return s + d;
}

// General format of an already rounded number, without sign.
std::string GeneralText(const TDecimal& D, int APrecision, int AExpDigits, const TFormatSettings& ASettings) {
  if (D.IsZero()) return "0";
  const std::string dsep = Sep(ASettings.DecimalSeparator);
  // Plain notation holds from 0.0001, which has Exp -3, up to numbers with APrecision integer
  // digits. 0.00001 has Exp -4 and is written "1E-5".
  if (D.Exp > APrecision || D.Exp < -3) {
    std::string s(1, D.Digits[0]);
    if (D.Digits.size() > 1) s += dsep + D.Digits.substr(1);
    return s + "E" + ExponentText(D.Exp - 1, false, AExpDigits);
  }
  std::string s = D.Exp <= 0 ? std::string("0") : IntegerDigits(D);
  // Digits left over after the integer part. 12.5 leaves 3 - 2 = 1; for 0.05 the negative Exp adds
  // the zero after the point, 1 + 1 = 2.
  const int fracCount = static_cast<int>(D.Digits.size()) - D.Exp;
  if (fracCount > 0) s += dsep + FractionDigits(D, fracCount);
  return s;
}

// Fills the mantissa with zeros up to APrecision digits, where GeneralText leaves trailing zeros
// off. Zero gets the exponent 0, as its Exp - 1 would print -1.
std::string ExponentFormText(const TDecimal& D, int APrecision, int AExpDigits,
                             const TFormatSettings& ASettings) {
  std::string s(1, DigitAt(D, 0));
  if (APrecision > 1) {
    s += Sep(ASettings.DecimalSeparator);
    for (int i = 1; i < APrecision; ++i) s += DigitAt(D, i);
  }
  return s + "E" + ExponentText(D.IsZero() ? 0 : D.Exp - 1, true, AExpDigits);
}

// Expects D already rounded to ADigits decimals; digits beyond that are simply not read.
std::string FixedText(const TDecimal& D, int ADigits, bool AThousands, const TFormatSettings& ASettings) {
  std::string i = IntegerDigits(D);
  if (i.empty()) i = "0";
  std::string s = AThousands ? Grouped(i, ASettings) : i;
  if (ADigits > 0) s += Sep(ASettings.DecimalSeparator) + FractionDigits(D, ADigits);
  return s;
}

// ANumber comes without a sign, because the minus or the brackets belong to the pattern. With "$"
// and "1.50", NegCurrFormat 0 gives "($1.50)" and 8 gives "-1.50 $". A format number without its
// own case takes the default pattern.
std::string CurrencyText(const std::string& ANumber, bool ANegative, const TFormatSettings& ASettings) {
  const std::string& c = ASettings.CurrencyString;
  if (!ANegative) {
    switch (ASettings.CurrencyFormat) {
    case 0:
      return c + ANumber;
    case 1:
      return ANumber + c;
    case 2:
      return c + " " + ANumber;
    default:
      return ANumber + " " + c;
    }
  }
  const std::string& n = ANumber;
  switch (ASettings.NegCurrFormat) {
  case 0:
    return "(" + c + n + ")";
  case 1:
    return "-" + c + n;
  case 2:
    return c + "-" + n;
  case 3:
    return c + n + "-";
  case 4:
    return "(" + n + c + ")";
  case 5:
    return "-" + n + c;
  case 6:
    return n + "-" + c;
  case 7:
    return n + c + "-";
  case 8:
    return "-" + n + " " + c;
  case 9:
    return "-" + c + " " + n;
  case 10:
    return n + " " + c + "-";
  case 11:
    return c + " " + n + "-";
  case 12:
    return c + " -" + n;
  case 13:
    return n + "- " + c;
  case 14:
    return "(" + c + " " + n + ")";
  default:
    return "(" + n + " " + c + ")";
  }
}

// FloatToText on a decimal of ASourceDigits significant digits (15 for a double, exact for currency).
std::string DecimalToText(TDecimal D, TFloatFormat AFormat, int APrecision, int ADigits,
                          const TFormatSettings& ASettings) {
  APrecision = std::clamp(APrecision, 1, 19); // 19 only for currency, which has that many digits
  const bool neg = D.Negative;
  std::string body;
  bool currency = false;
  switch (AFormat) {
  case TFloatFormat::ffGeneral:
    RoundDigits(D, APrecision);
    // In this form ADigits is the least number of exponent digits, not a count of decimals.
    body = GeneralText(D, APrecision, std::clamp(ADigits, 0, 4), ASettings);
    break;
  case TFloatFormat::ffExponent:
    RoundDigits(D, APrecision);
    body = ExponentFormText(D, APrecision, std::clamp(ADigits, 0, 4), ASettings);
    break;
  case TFloatFormat::ffFixed:
  case TFloatFormat::ffNumber:
  case TFloatFormat::ffCurrency: {
    ADigits = std::clamp(ADigits, 0, 18);
    // A number with more integer digits than APrecision switches to the exponent form. currency
    // stays false on this path, so the result carries no currency string even for ffCurrency.
    if (D.Exp > APrecision) {
      RoundDigits(D, APrecision);
      body = ExponentFormText(D, APrecision, 3, ASettings);
      break;
    }
    RoundToDecimals(D, ADigits);
    body = FixedText(D, ADigits, AFormat != TFloatFormat::ffFixed, ASettings);
    currency = AFormat == TFloatFormat::ffCurrency;
    break;
  }
  }
  // Tested after rounding, so -0.001 with two decimals prints "0.00" without a minus or currency
  // brackets.
  const bool showNeg = neg && !D.IsZero();
  if (currency) return CurrencyText(body, showNeg, ASettings);
  return showNeg ? "-" + body : body;
}

// NaN is tested first, as it compares false with 0 and would otherwise come out as "INF".
std::string SpecialText(double AValue) {
  if (std::isnan(AValue)) return "NAN";
  return AValue < 0 ? "-INF" : "INF";
}

// --- FormatFloat ------------------------------------------------------------------------------------------

// Splits at ";" outside quotes; at most three sections.
std::vector<std::string_view> SplitSections(std::string_view AFormat) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // Holds the quote character that is open, so a quote of the other kind inside it is plain text.
  char quote = 0;
  for (std::size_t i = 0; i < AFormat.size(); ++i) {
    const char c = AFormat[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out.push_back(AFormat.substr(start, i - start));
      start = i + 1;
      if (out.size() == 2) break;
    }
  }
  // Runs even for an empty format, so callers can rely on a first section being there.
  out.push_back(AFormat.substr(start));
  if (out.size() > 3) out.resize(3);
  return out;
}

// What a section asks for, gathered before any digit is written because rounding and padding need
// the totals. "#,##0.0#" has IntCount 4, MinInt 1, FracCount 2, MinFrac 1 and Thousands set.
struct TSectionInfo {
  int IntCount = 0;  // '0'/'#' before the decimal point
  int MinInt = 0;    // from the first '0' before the point
  int FracCount = 0; // '0'/'#' after the point
  int MinFrac = 0;   // up to the last '0' after the point
  bool Thousands = false;
  bool Scientific = false;
  int ExpDigits = 0;
};

TSectionInfo ScanSection(std::string_view S) {
  TSectionInfo r;
  bool point = false;
  int firstZero = -1;
  char quote = 0;
  for (std::size_t i = 0; i < S.size(); ++i) {
    const char c = S[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (r.Scientific) continue;
      if (!point) {
        // Remembers how many placeholders precede the first '0'; from there on every integer place
        // must show a digit. "#00#" gives a MinInt of 4 - 1 = 3.
        if (c == '0' && firstZero < 0) firstZero = r.IntCount;
        ++r.IntCount;
      } else {
        ++r.FracCount;
        if (c == '0') r.MinFrac = r.FracCount;
      }
    } else if (c == '.' && !point && !r.Scientific) {
      point = true;
    } else if (c == ',' && !point) {
      r.Thousands = true;
    } else if ((c == 'E' || c == 'e') && !r.Scientific && i + 1 < S.size() &&
               (S[i + 1] == '+' || S[i + 1] == '-')) {
      // An E counts as an exponent only with a sign right after it; otherwise it is printed as
      // text. Up to four zeros that follow set the least number of exponent digits.
      r.Scientific = true;
      ++i;
      while (i + 1 < S.size() && S[i + 1] == '0' && r.ExpDigits < 4) {
        ++i;
        ++r.ExpDigits;
      }
    }
  }
  if (firstZero >= 0) r.MinInt = r.IntCount - firstZero;
  return r;
}

// Writes one section with the number's integer and fraction digits (already rounded and padded).
std::string EmitSection(std::string_view S, const TSectionInfo& AInfo, const std::string& AInt,
                        const std::string& AFrac, int AExponent, const TFormatSettings& ASettings) {
  std::string out;
  const std::string tsep =
      AInfo.Thousands && !AInfo.Scientific ? Sep(ASettings.ThousandSeparator) : std::string();
  const std::string dsep = Sep(ASettings.DecimalSeparator);
  const int D = static_cast<int>(AInt.size());
  // Positive when the number has more digits than the section has places, negative when it has
  // fewer. 1234 under "0" gives 3, the digits written ahead of the placeholder's own; 5 under
  // "#,##0" gives -3, and the first three placeholders write nothing.
  const int offset = D - AInfo.IntCount;
  auto putIntDigit = [&](int k) {
    out += AInt[static_cast<std::size_t>(k)];
    const int rest = D - 1 - k;
    if (!tsep.empty() && rest > 0 && rest % 3 == 0) out += tsep;
  };
  bool intWritten = false;
  auto writeLeadingInt = [&]() {
    // Digits with no placeholder of their own go out at the first one (or at the point).
    if (intWritten) return;
    intWritten = true;
    for (int k = 0; k < offset; ++k) putIntDigit(k);
  };
  bool point = false;
  int intIndex = 0;
  int fracIndex = 0;
  char quote = 0;
  bool exponentDone = false;
  for (std::size_t i = 0; i < S.size(); ++i) {
    const char c = S[i];
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (!point) {
        writeLeadingInt();
        const int k = intIndex + offset;
        ++intIndex;
        if (k >= 0) putIntDigit(k);
      } else {
        // FormatDecimal has cut optional trailing zeros from AFrac, so placeholders past its end
        // print nothing.
        if (fracIndex < static_cast<int>(AFrac.size())) out += AFrac[static_cast<std::size_t>(fracIndex)];
        ++fracIndex;
      }
    } else if (c == '.' && !point) {
      writeLeadingInt();
      point = true;
      // Without fraction digits the separator is left out too: 5 under "0.##" prints "5".
      if (!AFrac.empty()) out += dsep;
    } else if (c == ',' && !point) {
      // Only switches grouping on.
    } else if ((c == 'E' || c == 'e') && AInfo.Scientific && !exponentDone && i + 1 < S.size() &&
               (S[i + 1] == '+' || S[i + 1] == '-')) {
      writeLeadingInt();
      exponentDone = true;
      out += c;
      // "E+" always shows the sign, "E-" only that of a negative exponent. The loop below skips
      // the same zeros, at most four, that ScanSection counted.
      out += ExponentText(AExponent, S[i + 1] == '+', AInfo.ExpDigits);
      ++i;
      int skipped = 0;
      while (i + 1 < S.size() && S[i + 1] == '0' && skipped < 4) {
        ++i;
        ++skipped;
      }
    } else {
      out += c;
    }
  }
  // A section without placeholders (a text such as 'n/a') shows no digits.
  return out;
}

// AValue: the number as a decimal (15 digits for a double, exact for currency). AUseGeneral is set when
// the number is too large for a digit format (the caller then writes the general form).
std::string FormatDecimal(std::string_view AFormat, const TDecimal& AValue, const TFormatSettings& ASettings,
                          bool& AUseGeneral) {
  AUseGeneral = false;
  const auto sections = SplitSections(AFormat);
  // A missing or empty section for zero or negative numbers falls back to the first one.
  std::size_t index = 0;
  if (AValue.IsZero()) {
    if (sections.size() >= 3 && !sections[2].empty()) index = 2;
  } else if (AValue.Negative) {
    if (sections.size() >= 2 && !sections[1].empty()) index = 1;
  }
  const std::string_view sec = sections[index];
  const TSectionInfo info = ScanSection(sec);
  TDecimal d = AValue;
  std::string intDigits;
  std::string fracDigits;
  int exponent = 0;
  if (info.Scientific) {
    const int digitCount = std::max(1, info.IntCount + info.FracCount);
    // Rounds before the exponent is taken, since a carry can change it: 9.996 under "0.00E+00"
    // becomes 10 and prints "1.00E+01".
    RoundDigits(d, digitCount);
    // The mantissa gets one integer digit per placeholder and the exponent makes up for it. 12345
    // has Exp 5 and prints "123.5E+2" under "##0.0E+0".
    const int place = info.IntCount;
    exponent = d.IsZero() ? 0 : d.Exp - place;
    for (int i = 0; i < place; ++i) intDigits += DigitAt(d, i);
    // Leading zeros of the mantissa's integer part only count where a '0' asks for them.
    std::size_t lead = 0;
    // Only a zero value has leading zeros here, because a normalized number starts with another
    // digit. Zero under "##0.0E+0" shrinks from "000" to "0".
    while (lead + 1 < intDigits.size() && intDigits[lead] == '0' &&
           static_cast<int>(intDigits.size() - lead) > info.MinInt)
      ++lead;
    intDigits.erase(0, lead);
    if (intDigits == "0" && info.MinInt == 0) intDigits.clear();
    for (int i = 0; i < info.FracCount; ++i) fracDigits += DigitAt(d, place + i);
  } else {
    if (d.Exp > 18) {
      // A currency never reaches this, having at most 15 integer digits.
      AUseGeneral = true;
      return {};
    }
    RoundToDecimals(d, info.FracCount);
    // Empty for values below 1, so 0.5 prints ".5" under "#.##"; a '0' placeholder makes MinInt
    // add the zero.
    intDigits = IntegerDigits(d);
    if (static_cast<int>(intDigits.size()) < info.MinInt)
      intDigits.insert(0, static_cast<std::size_t>(info.MinInt) - intDigits.size(), '0');
    fracDigits = FractionDigits(d, info.FracCount);
  }
  // Drops zeros that only '#' places would show: 1.5 under "0.0##" goes from "500" to "5". The
  // size test also keeps back() off an empty string.
  while (static_cast<int>(fracDigits.size()) > info.MinFrac && fracDigits.back() == '0')
    fracDigits.pop_back();
  std::string body = EmitSection(sec, info, intDigits, fracDigits, exponent, ASettings);
  // A single section gets the minus sign in front; a negative section writes its own.
  if (index == 0 && AValue.Negative && !d.IsZero()) body.insert(0, "-");
  return body;
}

// The text kinds of StrToFloat/StrToCurr: [blanks][sign]digits[sep digits][E[sign]digits][blanks].
// Produces an ASCII mantissa "digits.digits" and the exponent.
bool ScanFloatText(std::string_view S, const TFormatSettings& ASettings, bool& ANeg, std::string& AIntPart,
                   std::string& AFracPart, int& AExp) {
  const std::string dsep = Sep(ASettings.DecimalSeparator);
  std::size_t i = 0;
  std::size_t end = S.size();
  while (i < end && S[i] == ' ') ++i;
  while (end > i && S[end - 1] == ' ') --end;
  S = S.substr(0, end);
  ANeg = false;
  if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
    ANeg = S[i] == '-';
    ++i;
  }
  AIntPart.clear();
  AFracPart.clear();
  while (i < S.size() && S[i] >= '0' && S[i] <= '9') AIntPart += S[i++];
  // Without a configured separator no fraction is read. Either side may be empty, so "5." and ".5"
  // pass where '.' is the separator, while the separator alone is refused below.
  if (!dsep.empty() && S.substr(i, dsep.size()) == dsep) {
    i += dsep.size();
    while (i < S.size() && S[i] >= '0' && S[i] <= '9') AFracPart += S[i++];
  }
  if (AIntPart.empty() && AFracPart.empty()) return false;
  AExp = 0;
  if (i < S.size() && (S[i] == 'e' || S[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
      eneg = S[i] == '-';
      ++i;
    }
    if (i >= S.size() || S[i] < '0' || S[i] > '9') return false;
    long e = 0;
    while (i < S.size() && S[i] >= '0' && S[i] <= '9') {
      // Stops growing at six digits, which keeps the exponent well inside an int. Further digits
      // are still consumed, so the text counts as well formed.
      if (e < 100000) e = e * 10 + (S[i] - '0');
      ++i;
    }
    AExp = static_cast<int>(eneg ? -e : e);
  }
  // Any character left over makes the text invalid; grouping separators get no special treatment.
  return i == S.size();
}

} // namespace

// --- integers ---------------------------------------------------------------------------------------------

bool TryStrToInt(std::string_view S, int& AValue) {
  std::int64_t v;
  if (!ValInteger(S, 32, v)) return false;
  AValue = static_cast<int>(v);
  return true;
}

bool TryStrToInt64(std::string_view S, std::int64_t& AValue) {
  return ValInteger(S, 64, AValue);
}

int StrToInt(std::string_view S) {
  int v;
  if (!TryStrToInt(S, v)) RaiseInvalidInteger(S);
  return v;
}

std::int64_t StrToInt64(std::string_view S) {
  std::int64_t v;
  if (!TryStrToInt64(S, v)) RaiseInvalidInteger(S);
  return v;
}

int StrToIntDef(std::string_view S, int ADefault) {
  int v;
  return TryStrToInt(S, v) ? v : ADefault;
}

std::int64_t StrToInt64Def(std::string_view S, std::int64_t ADefault) {
  std::int64_t v;
  return TryStrToInt64(S, v) ? v : ADefault;
}

std::string IntToStr(long long AValue) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, AValue);
  return std::string(buf, r.ptr);
}
std::string IntToStr(int AValue) {
  return IntToStr(static_cast<long long>(AValue));
}
std::string IntToStr(long AValue) {
  return IntToStr(static_cast<long long>(AValue));
}
std::string IntToStr(unsigned AValue) {
  return UnsignedToText(AValue, 10);
}
std::string IntToStr(unsigned long AValue) {
  return UnsignedToText(AValue, 10);
}
std::string IntToStr(unsigned long long AValue) {
  return UnsignedToText(AValue, 10);
}
std::string UIntToStr(std::uint64_t AValue) {
  return UnsignedToText(AValue, 10);
}

std::string IntToHex(int AValue, int ADigits) {
  // Going through 32 bits keeps a negative int at eight digits: -1 is "FFFFFFFF". The signed long
  // overloads widen to 64 bits, where -1 has sixteen.
  return HexPadded(static_cast<std::uint32_t>(AValue), ADigits);
}
std::string IntToHex(unsigned AValue, int ADigits) {
  return HexPadded(AValue, ADigits);
}
std::string IntToHex(long AValue, int ADigits) {
  return HexPadded(static_cast<std::uint64_t>(AValue), ADigits);
}
std::string IntToHex(long long AValue, int ADigits) {
  return HexPadded(static_cast<std::uint64_t>(AValue), ADigits);
}
std::string IntToHex(unsigned long AValue, int ADigits) {
  return HexPadded(AValue, ADigits);
}
std::string IntToHex(unsigned long long AValue, int ADigits) {
  return HexPadded(AValue, ADigits);
}

// --- currency ---------------------------------------------------------------------------------------------

Currency DoubleToCurr(double AValue) {
  // Rounds to the nearest 1/10000, with ties to even under the default rounding mode.
  const double scaled = std::nearbyint(AValue * 10000.0);
  // Written as a negated range test so that NaN, which fails both comparisons, raises too. The
  // cast below is defined only for values that fit 64 bits.
  if (!(scaled > -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
    throw EConvertError("Floating point value out of the currency range");
  return Currency::FromScaled(static_cast<std::int64_t>(scaled));
}

// Large amounts can lose their last places, as a double holds every integer exactly only up to
// 2^53.
double CurrToDouble(Currency AValue) {
  return static_cast<double>(AValue.Scaled) / 10000.0;
}

// --- parsing ----------------------------------------------------------------------------------------------

bool TryStrToFloat(std::string_view S, double& AValue, const TFormatSettings& ASettings) {
  bool neg;
  std::string ip, fp;
  int exp;
  if (!ScanFloatText(S, ASettings, neg, ip, fp, exp)) return false;
  // Rebuilds the number with a '.' whatever the settings use, because std::from_chars knows no
  // other decimal point. ",5" under a comma setting becomes "0.5e0".
  std::string t = (ip.empty() ? std::string("0") : ip) + "." + fp + "e" + IntToStr(exp);
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is an error, as on the platform.
    bool allZero = std::all_of(ip.begin(), ip.end(), [](char c) { return c == '0'; }) &&
                   std::all_of(fp.begin(), fp.end(), [](char c) { return c == '0'; });
    if (!allZero && exp > 0) return false;
    v = 0.0;
  } else if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    return false;
  }
  // ScanFloatText took the sign off, so it is applied here; "-0" gives a negative zero.
  AValue = neg ? -v : v;
  return true;
}

bool TryStrToFloat(std::string_view S, double& AValue) {
  return TryStrToFloat(S, AValue, GetFormatSettings());
}

double StrToFloat(std::string_view S, const TFormatSettings& ASettings) {
  double v;
  if (!TryStrToFloat(S, v, ASettings)) RaiseInvalidFloat(S);
  return v;
}
double StrToFloat(std::string_view S) {
  return StrToFloat(S, GetFormatSettings());
}

double StrToFloatDef(std::string_view S, double ADefault, const TFormatSettings& ASettings) {
  double v;
  return TryStrToFloat(S, v, ASettings) ? v : ADefault;
}
double StrToFloatDef(std::string_view S, double ADefault) {
  return StrToFloatDef(S, ADefault, GetFormatSettings());
}

bool TryStrToCurr(std::string_view S, Currency& AValue, const TFormatSettings& ASettings) {
  bool neg;
  std::string ip, fp;
  int exp;
  if (!ScanFloatText(S, ASettings, neg, ip, fp, exp)) return false;
  // digits x 10^(exp - fp.size()) as an integer of 1/10000 units, ties to even.
  std::string digits = ip + fp;
  std::size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  // Zero is settled here whatever the exponent, so "0E999" is accepted.
  if (digits.empty()) {
    AValue = Currency{};
    return true;
  }
  // "1.5" has the digits "15" and a shift of 0 - 1 + 4 = 3, giving 15000 units. "1.23456" has a
  // shift of -1, which cuts one digit.
  const long shift = static_cast<long>(exp) - static_cast<long>(fp.size()) + 4; // power of ten to apply
  std::string whole;   // digits of the scaled integer
  std::string dropped; // digits cut off
  if (shift >= 0) {
    // A 64-bit amount has at most 19 digits. Testing before the zeros are appended keeps a huge
    // exponent from building a huge string.
    if (static_cast<long>(digits.size()) + shift > 19) return false;
    whole = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const long keep = static_cast<long>(digits.size()) + shift;
    if (keep < -1) {
      // Below half a unit of the last place: zero.
      AValue = Currency{};
      return true;
    }
    if (keep > 0) {
      whole = digits.substr(0, static_cast<std::size_t>(keep));
      dropped = digits.substr(static_cast<std::size_t>(keep));
    } else {
      // With keep at -1 a zero goes in front, so the rounding below sees 0 as the first cut digit
      // and rounds down.
      dropped = std::string(static_cast<std::size_t>(-keep), '0') + digits;
    }
  }
  if (whole.size() > 19) return false;
  unsigned __int128 mag = 0;
  for (char c : whole) mag = mag * 10 + static_cast<unsigned>(c - '0');
  if (!dropped.empty()) {
    const char first = dropped[0];
    const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
    // A tie goes to the even neighbour: "0.00005" has mag 0 and stays 0, "0.00015" has mag 1 and
    // becomes 2 units. A non-zero digit after the 5 makes it more than a tie.
    bool up = first > '5' || (first == '5' && (restNonZero || (mag % 2) == 1));
    if (up) ++mag;
  }
  // Negative amounts may be one unit larger in magnitude. The check follows the rounding, which
  // can itself add a unit.
  const unsigned __int128 limit =
      static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + (neg ? 1 : 0);
  if (mag > limit) return false;
  const std::uint64_t m = static_cast<std::uint64_t>(mag);
  AValue = Currency::FromScaled(neg ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m));
  return true;
}

bool TryStrToCurr(std::string_view S, Currency& AValue) {
  return TryStrToCurr(S, AValue, GetFormatSettings());
}

Currency StrToCurr(std::string_view S, const TFormatSettings& ASettings) {
  Currency v;
  if (!TryStrToCurr(S, v, ASettings)) RaiseInvalidFloat(S);
  return v;
}
Currency StrToCurr(std::string_view S) {
  return StrToCurr(S, GetFormatSettings());
}

Currency StrToCurrDef(std::string_view S, Currency ADefault, const TFormatSettings& ASettings) {
  Currency v;
  return TryStrToCurr(S, v, ASettings) ? v : ADefault;
}
Currency StrToCurrDef(std::string_view S, Currency ADefault) {
  return StrToCurrDef(S, ADefault, GetFormatSettings());
}

// --- writing ----------------------------------------------------------------------------------------------

std::string FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                        const TFormatSettings& ASettings) {
  if (!std::isfinite(AValue)) return SpecialText(AValue);
  // General and exponent forms show up to 17 digits when asked; fixed forms round on 15 significant
  // digits first, so that 2.675 is the 2.675 the user typed and rounds to 2.68.
  const bool fixedForm = AFormat == TFloatFormat::ffFixed || AFormat == TFloatFormat::ffNumber ||
                         AFormat == TFloatFormat::ffCurrency;
  // For the general and exponent forms the rounding to APrecision happens here, from the exact
  // binary value, and DecimalToText finds nothing more to cut.
  const TDecimal d =
      fixedForm ? FixedDecimalOfDouble(AValue) : DecimalOfDouble(AValue, std::clamp(APrecision, 1, 17));
  return DecimalToText(d, AFormat, std::min(APrecision, 18), ADigits, ASettings);
}

std::string FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits) {
  return FloatToStrF(AValue, AFormat, APrecision, ADigits, GetFormatSettings());
}

std::string FloatToStr(double AValue, const TFormatSettings& ASettings) {
  // Fifteen digits hide the binary error, so 0.1 prints "0.1"; 17 digits would show
  // "0.10000000000000001".
  return FloatToStrF(AValue, TFloatFormat::ffGeneral, 15, 0, ASettings);
}
std::string FloatToStr(double AValue) {
  return FloatToStr(AValue, GetFormatSettings());
}

std::string CurrToStrF(Currency AValue, TFloatFormat AFormat, int ADigits, const TFormatSettings& ASettings) {
  // A precision of 19 covers all digits of a 64-bit amount, so the only rounding left is to
  // ADigits in the fixed forms.
  return DecimalToText(DecimalOfCurrency(AValue), AFormat, 19, ADigits, ASettings);
}
std::string CurrToStrF(Currency AValue, TFloatFormat AFormat, int ADigits) {
  return CurrToStrF(AValue, AFormat, ADigits, GetFormatSettings());
}

std::string CurrToStr(Currency AValue, const TFormatSettings& ASettings) {
  // The smallest unit, 0.0001, still has Exp -3, so a currency in general form never needs an
  // exponent.
  return CurrToStrF(AValue, TFloatFormat::ffGeneral, 0, ASettings);
}
std::string CurrToStr(Currency AValue) {
  return CurrToStr(AValue, GetFormatSettings());
}

std::string FormatFloat(std::string_view AFormat, double AValue, const TFormatSettings& ASettings) {
  if (!std::isfinite(AValue)) return SpecialText(AValue);
  if (AFormat.empty()) return FloatToStr(AValue, ASettings);
  bool general;
  std::string s = FormatDecimal(AFormat, FixedDecimalOfDouble(AValue), ASettings, general);
  // Numbers with more than 18 integer digits print in general form, without the section's literal
  // text.
  return general ? FloatToStr(AValue, ASettings) : s;
}
std::string FormatFloat(std::string_view AFormat, double AValue) {
  return FormatFloat(AFormat, AValue, GetFormatSettings());
}

// Works from the scaled integer and never through a double, so all four decimals are exact.
std::string FormatCurr(std::string_view AFormat, Currency AValue, const TFormatSettings& ASettings) {
  if (AFormat.empty()) return CurrToStr(AValue, ASettings);
  bool general;
  std::string s = FormatDecimal(AFormat, DecimalOfCurrency(AValue), ASettings, general);
  return general ? CurrToStr(AValue, ASettings) : s;
}
std::string FormatCurr(std::string_view AFormat, Currency AValue) {
  return FormatCurr(AFormat, AValue, GetFormatSettings());
}

} // namespace kalvero
