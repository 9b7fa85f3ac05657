// The run-time library's Format on a tagged argument list (each argument carries its type).
//
//   Format("%s.%s: %s", {AClassName, AProcName, AMsg})
//   Format("%4.4x%4.4x", {Hi, Lo})
//
// Specifiers: "%" [index ":"] ["-"] [width] ["." precision] type, with type one of d u x e f g n m p s
// (either case) and "%%" for a percent sign. index, width and precision may be "*", which takes the next
// argument (an integer). Width and precision count characters (code points), not bytes.
//   d u x   integers (vtInteger, vtInt64); the precision is a minimum digit count padded with zeros;
//           x is upper-case hex, a negative vtInteger shows as its 32-bit pattern ("FFFFFFFF")
//   e f g n m  vtExtended or vtCurrency; e: precision = significant digits (default 15), exponent E+000;
//           f/n: precision = decimals (default 2; n adds thousand separators); g: shortest of the two
//           with precision significant digits (default 15); m: the money format of the settings,
//           precision = decimals (default CurrencyDecimals)
//   p       vtPointer, as upper-case hex of the pointer's width
//   s       any text kind (string, PChar, char, wide char); the value is inserted as is, so a "%" in it
//           stays; a precision cuts the value to that many characters
// A missing argument, an argument of the wrong kind or a malformed specifier raises EConvertError
// "Format '<format>' invalid or incompatible with argument". Arguments left over are ignored.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace kalvero {

// The kind codes of the platform's TVarRec, with their ordinals (the logger prints them as 0-17).
enum class TVarType : std::uint8_t {
  vtInteger = 0,
  vtBoolean = 1,
  vtChar = 2,
  vtExtended = 3,
  vtString = 4,
  vtPointer = 5,
  vtPChar = 6,
  vtObject = 7,
  vtClass = 8,
  vtWideChar = 9,
  vtPWideChar = 10,
  vtAnsiString = 11,
  vtCurrency = 12,
  vtVariant = 13,
  vtInterface = 14,
  vtWideString = 15,
  vtInt64 = 16,
  vtUnicodeString = 17,
};

// One tagged argument. It owns a copy of text arguments, so a list built in a call expression stays valid
// for the whole call whatever the arguments were made from.
struct TVarRec {
  TVarType VType = TVarType::vtInteger;
  std::int64_t VInt = 0;          // vtInteger, vtInt64, vtBoolean (0/1), vtChar/vtWideChar (code point)
  double VExtended = 0.0;         // vtExtended
  Currency VCurrency;             // vtCurrency
  const void* VPointer = nullptr; // vtPointer, vtObject, vtClass, vtInterface
  std::string VString;            // the text kinds (UTF-8)

  TVarRec() = default;
  TVarRec(int AValue) : VType(TVarType::vtInteger), VInt(AValue) {}
  TVarRec(unsigned AValue) : VType(TVarType::vtInt64), VInt(AValue) {}
  TVarRec(long AValue) : VType(TVarType::vtInt64), VInt(AValue) {}
  TVarRec(unsigned long AValue) : VType(TVarType::vtInt64), VInt(static_cast<std::int64_t>(AValue)) {}
  TVarRec(long long AValue) : VType(TVarType::vtInt64), VInt(AValue) {}
  TVarRec(unsigned long long AValue) : VType(TVarType::vtInt64), VInt(static_cast<std::int64_t>(AValue)) {}
  TVarRec(double AValue) : VType(TVarType::vtExtended), VExtended(AValue) {}
  TVarRec(bool AValue) : VType(TVarType::vtBoolean), VInt(AValue ? 1 : 0) {}
  TVarRec(char AValue) : VType(TVarType::vtChar), VInt(static_cast<unsigned char>(AValue)) {}
  TVarRec(char32_t AValue) : VType(TVarType::vtWideChar), VInt(AValue) {}
  TVarRec(const char* AValue) : VType(TVarType::vtPChar), VString(AValue ? AValue : "") {}
  TVarRec(std::string AValue) : VType(TVarType::vtUnicodeString), VString(std::move(AValue)) {}
  TVarRec(std::string_view AValue) : VType(TVarType::vtUnicodeString), VString(AValue) {}
  TVarRec(Currency AValue) : VType(TVarType::vtCurrency), VCurrency(AValue) {}
  TVarRec(const void* AValue) : VType(TVarType::vtPointer), VPointer(AValue) {}
  TVarRec(std::nullptr_t) : VType(TVarType::vtPointer) {}

  // An object or class reference (vtObject, vtClass, vtInterface) or any other pointer kind.
  static TVarRec FromPointer(TVarType AType, const void* AValue) {
    TVarRec r(AValue);
    r.VType = AType;
    return r;
  }
  // A text of an explicit kind (vtString, vtAnsiString, vtWideString, vtPWideChar, ...).
  static TVarRec FromText(TVarType AType, std::string AValue) {
    TVarRec r(std::move(AValue));
    r.VType = AType;
    return r;
  }

  bool IsText() const noexcept;
  bool IsInteger() const noexcept { return VType == TVarType::vtInteger || VType == TVarType::vtInt64; }
};

std::string Format(std::string_view AFormat, std::initializer_list<TVarRec> AArgs);
std::string Format(std::string_view AFormat, std::span<const TVarRec> AArgs);
std::string Format(std::string_view AFormat, std::initializer_list<TVarRec> AArgs,
                   const TFormatSettings& ASettings);
std::string Format(std::string_view AFormat, std::span<const TVarRec> AArgs,
                   const TFormatSettings& ASettings);

} // namespace kalvero
