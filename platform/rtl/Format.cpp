/*
 * Builds a text from a format string by copying plain characters and replacing each % specifier
 * with a converted argument. Every Format overload ends in a TFormatter made for that one call,
 * where Run finds the specifiers, Specifier reads index, width and precision, and Convert turns
 * the argument into text. They share two cursors, one in the format and one in the argument list,
 * so the order in which they read matters. A malformed specifier or an argument of the wrong type
 * throws EConvertError, and no partial text is returned.
 */
#include "platform/rtl/Format.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

namespace kalvero {

// The tags that %s accepts. Convert reads the two single-character tags it singles out from VInt
// and the rest from VString.
bool TVarRec::IsText() const noexcept {
  switch (VType) {
  case TVarType::vtChar:
  case TVarType::vtString:
  case TVarType::vtPChar:
  case TVarType::vtWideChar:
  case TVarType::vtPWideChar:
  case TVarType::vtAnsiString:
  case TVarType::vtWideString:
  case TVarType::vtUnicodeString:
    return true;
  default:
    return false;
  }
}

namespace {

std::string Hex(std::uint64_t AValue) {
  // A 64-bit value needs at most 16 hex or 20 decimal digits, so to_chars cannot run out of room
  // here or in Decimal.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, AValue, 16);
  std::string s(buf, r.ptr);
  // to_chars writes hex letters in lower case.
  for (char& c : s) c = AsciiUpperChar(c);
  return s;
}

std::string Decimal(std::uint64_t AValue) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, AValue);
  return std::string(buf, r.ptr);
}

// Precision is a minimum digit count: "7" with 3 becomes "007". The absent value -1 changes
// nothing. A minus sign is added afterwards, so it does not count.
void PadZeros(std::string& ADigits, int APrecision) {
  if (APrecision > static_cast<int>(ADigits.size()))
    ADigits.insert(0, static_cast<std::size_t>(APrecision) - ADigits.size(), '0');
}

// The first ACount code points of S.
std::string CutChars(const std::string& S, int ACount) {
  // A negative count means no limit was given.
  if (ACount < 0) return S;
  return S.substr(0, utf8::ByteOffset(S, static_cast<std::size_t>(ACount)));
}

// Good for one Run, since the cursors are not reset. It only views the format and the arguments,
// so both must outlive it.
class TFormatter {
public:
  // ASettings may be null: the process-wide settings are then read once, when a number needs them.
  TFormatter(std::string_view AFormat, std::span<const TVarRec> AArgs, const TFormatSettings* ASettings)
      : FFormat(AFormat), FArgs(AArgs), FSettings(ASettings) {}

  std::string Run() {
    std::string out;
    out.reserve(FFormat.size() + 16);
    while (FPos < FFormat.size()) {
      const char c = FFormat[FPos++];
      if (c != '%') {
        out += c;
        continue;
      }
      // A single % at the very end is an error, not a literal.
      if (FPos >= FFormat.size()) Fail();
      if (FFormat[FPos] == '%') {
        out += '%';
        ++FPos;
        continue;
      }
      out += Specifier();
    }
    return out;
  }

private:
  [[noreturn]] void Fail() const {
    throw EConvertError("Format '" + std::string(FFormat) + "' invalid or incompatible with argument");
  }

  // Moves on with each call, so a specifier without an index takes the argument after the last one
  // used.
  const TVarRec& NextArg() {
    if (FArgIndex >= FArgs.size()) Fail();
    return FArgs[FArgIndex++];
  }

  // Digits or "*" (from the argument list); -1 when there is neither.
  int Number() {
    if (FPos < FFormat.size() && FFormat[FPos] == '*') {
      ++FPos;
      // The star takes its argument before the value does: "%*d" with 5 and 42 gives 42 padded to
      // five characters.
      const TVarRec& a = NextArg();
      if (!a.IsInteger() || a.VInt < std::numeric_limits<int>::min() ||
          a.VInt > std::numeric_limits<int>::max())
        Fail();
      return static_cast<int>(a.VInt);
    }
    if (FPos >= FFormat.size() || FFormat[FPos] < '0' || FFormat[FPos] > '9') return -1;
    long v = 0;
    while (FPos < FFormat.size() && FFormat[FPos] >= '0' && FFormat[FPos] <= '9') {
      // Further digits are read but ignored, which keeps v below 1000000000 and so within int.
      if (v < 100000000) v = v * 10 + (FFormat[FPos] - '0');
      ++FPos;
    }
    return static_cast<int>(v);
  }

  // Gives '\0' at the end, so callers can test for a character without a bounds check.
  char Peek() const { return FPos < FFormat.size() ? FFormat[FPos] : '\0'; }

  std::string Specifier() {
    bool left = false;
    if (Peek() == '-') {
      left = true;
      ++FPos;
    }
    // Whether this number is a width or an argument index is known only once a colon follows or
    // not.
    int width = Number();
    if (Peek() == ':') {
      ++FPos;
      if (width < 0 || left) Fail();
      // The index starts at 0 and also moves the cursor: in "%1:s %s" the second specifier takes
      // argument 2.
      FArgIndex = static_cast<std::size_t>(width);
      width = -1;
      if (Peek() == '-') {
        left = true;
        ++FPos;
      }
      width = Number();
    }
    int prec = -1;
    if (Peek() == '.') {
      ++FPos;
      prec = Number();
      // A point without digits means precision 0, and so does a negative value from a star.
      if (prec < 0) prec = 0;
    }
    if (FPos >= FFormat.size()) Fail();
    char type = FFormat[FPos++];
    type = AsciiUpperChar(type);
    std::string text = Convert(type, prec);
    // Width counts code points, not bytes, so "å" fills one place. Longer text is never cut, and a
    // zero or negative width pads nothing.
    if (width > 0) {
      const std::size_t n = utf8::Count(text);
      if (n < static_cast<std::size_t>(width)) {
        const std::string pad(static_cast<std::size_t>(width) - n, ' ');
        text = left ? text + pad : pad + text;
      }
    }
    return text;
  }

  std::string Convert(char AType, int APrec) {
    const TVarRec& a = NextArg();
    switch (AType) {
    case 'D': {
      if (!a.IsInteger()) Fail();
      const bool neg = a.VInt < 0;
      // Negating in unsigned arithmetic also works for the lowest 64-bit value, which has no
      // positive counterpart as a signed number.
      std::string d =
          Decimal(neg ? 0 - static_cast<std::uint64_t>(a.VInt) : static_cast<std::uint64_t>(a.VInt));
      PadZeros(d, APrec);
      return neg ? "-" + d : d;
    }
    case 'U':
    case 'X': {
      if (!a.IsInteger()) Fail();
      // A negative Integer shows as its 32-bit pattern, an Int64 as its 64 bits.
      const std::uint64_t u = a.VType == TVarType::vtInteger ? static_cast<std::uint32_t>(a.VInt)
                                                             : static_cast<std::uint64_t>(a.VInt);
      std::string d = AType == 'U' ? Decimal(u) : Hex(u);
      PadZeros(d, APrec);
      return d;
    }
    case 'E':
    case 'F':
    case 'G':
    case 'N':
    case 'M':
      return Float(a, AType, APrec);
    case 'P': {
      if (a.VType != TVarType::vtPointer && a.VType != TVarType::vtObject && a.VType != TVarType::vtClass &&
          a.VType != TVarType::vtInterface)
        Fail();
      std::string d = Hex(reinterpret_cast<std::uintptr_t>(a.VPointer));
      // Always the full width of a pointer, 16 digits on a 64-bit platform.
      PadZeros(d, static_cast<int>(sizeof(void*) * 2));
      return d;
    }
    case 'S': {
      if (!a.IsText()) Fail();
      if (a.VType == TVarType::vtChar || a.VType == TVarType::vtWideChar) {
        std::string s;
        // The code point in VInt becomes UTF-8 first, so precision 0 can still cut it to nothing.
        utf8::Append(s, static_cast<char32_t>(a.VInt));
        return CutChars(s, APrec);
      }
      return APrec >= 0 ? CutChars(a.VString, APrec) : a.VString;
    }
    default:
      Fail();
    }
  }

  // Copies the process settings at the first number, so later numbers in the same call use the
  // same ones even if the process value changes meanwhile. FSettings then points into this object,
  // which must not be copied after that.
  const TFormatSettings& Settings() {
    if (!FSettings) {
      FOwnSettings = GetFormatSettings();
      FSettings = &*FOwnSettings;
    }
    return *FSettings;
  }

  std::string Float(const TVarRec& A, char AType, int APrec) {
    // Integers are not converted: "%f" with an integer argument throws.
    if (A.VType != TVarType::vtExtended && A.VType != TVarType::vtCurrency) Fail();
    const TFormatSettings& settings = Settings();
    const bool curr = A.VType == TVarType::vtCurrency;
    const double v = curr ? CurrToDouble(A.VCurrency) : A.VExtended;
    switch (AType) {
    case 'E':
      if (APrec < 0 || APrec > 18) APrec = 15;
      return FloatToStrF(v, TFloatFormat::ffExponent, APrec, 3, settings);
    case 'G':
      if (APrec < 0 || APrec > 18) APrec = 15;
      return FloatToStrF(v, TFloatFormat::ffGeneral, APrec, 3, settings);
    default:
      break;
    }
    TFloatFormat f = AType == 'F'   ? TFloatFormat::ffFixed
                     : AType == 'N' ? TFloatFormat::ffNumber
                                    : TFloatFormat::ffCurrency;
    // Without a usable precision, M takes the decimals of the currency settings, F and N take 2.
    if (APrec < 0 || APrec > 18) APrec = AType == 'M' ? settings.CurrencyDecimals : 2;
    // A currency value is formatted from its own type here; the double in v serves it only for E
    // and G.
    return curr ? CurrToStrF(A.VCurrency, f, APrec, settings) : FloatToStrF(v, f, 18, APrec, settings);
  }

  std::string_view FFormat;
  std::span<const TVarRec> FArgs;
  const TFormatSettings* FSettings;
  std::optional<TFormatSettings> FOwnSettings;
  std::size_t FPos = 0;
  std::size_t FArgIndex = 0;
};

} // namespace

std::string Format(std::string_view AFormat, std::span<const TVarRec> AArgs,
                   const TFormatSettings& ASettings) {
  return TFormatter(AFormat, AArgs, &ASettings).Run();
}

std::string Format(std::string_view AFormat, std::initializer_list<TVarRec> AArgs,
                   const TFormatSettings& ASettings) {
  // The span refers to the list's own array, which lives until the call ends, so nothing may keep
  // it longer.
  return Format(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()), ASettings);
}

std::string Format(std::string_view AFormat, std::span<const TVarRec> AArgs) {
  return TFormatter(AFormat, AArgs, nullptr).Run();
}

std::string Format(std::string_view AFormat, std::initializer_list<TVarRec> AArgs) {
  return Format(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()));
}

} // namespace kalvero
