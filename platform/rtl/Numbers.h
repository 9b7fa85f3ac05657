// Numbers as text, with the platform's rules:
//  - StrToInt and kin follow Val: blanks (only " ") may lead, nothing may trail; an optional sign; "$1A",
//    "x1A" and "0x1A" are hex; a value out of range is an error. Hex may fill all bits ("$FFFFFFFF" = -1).
//  - StrToFloat and StrToCurr take blanks around the number, a sign, digits with the settings' decimal
//    separator (no thousand separators) and an exponent ("1,5E3").
//  - FloatToStr writes 15 significant digits in the general format ("1234,5", "1E20", "1E-5").
//  - FormatFloat/FormatCurr take the platform's format strings ("#,##0.00", "0.00", "0;(0);zero",
//    "0.00E+00", quoted literals) and round ties away from zero, doubles after taking their 15 significant
//    digits, currency exactly on its integer.
// Every form without settings reads a snapshot of the process-wide settings. Number text is made with
// std::to_chars/from_chars only, never with libc locale functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace kalvero {

// --- integers ---------------------------------------------------------------------------------------------

// Raise EConvertError "'<S>' is not a valid integer value".
int StrToInt(std::string_view S);
std::int64_t StrToInt64(std::string_view S);
int StrToIntDef(std::string_view S, int ADefault);
std::int64_t StrToInt64Def(std::string_view S, std::int64_t ADefault);
bool TryStrToInt(std::string_view S, int& AValue);
bool TryStrToInt64(std::string_view S, std::int64_t& AValue);

std::string IntToStr(int AValue);
std::string IntToStr(long AValue);
std::string IntToStr(long long AValue);
std::string IntToStr(unsigned AValue);
std::string IntToStr(unsigned long AValue);
std::string IntToStr(unsigned long long AValue);
std::string UIntToStr(std::uint64_t AValue);
// Upper-case hex with at least ADigits digits; a negative int shows its 32-bit pattern, a 64-bit value
// its 64 bits.
std::string IntToHex(int AValue, int ADigits);
std::string IntToHex(unsigned AValue, int ADigits);
std::string IntToHex(long AValue, int ADigits);
std::string IntToHex(long long AValue, int ADigits);
std::string IntToHex(unsigned long AValue, int ADigits);
std::string IntToHex(unsigned long long AValue, int ADigits);

// --- currency ---------------------------------------------------------------------------------------------

// Double to currency rounds to the nearest 1/10000, ties to even (as the FPU store did).
Currency DoubleToCurr(double AValue);
double CurrToDouble(Currency AValue);

// --- parsing floats and currency
// ----------------------------------------------------------------------------

// Raise EConvertError "'<S>' is not a valid floating point value".
double StrToFloat(std::string_view S);
double StrToFloat(std::string_view S, const TFormatSettings& ASettings);
double StrToFloatDef(std::string_view S, double ADefault);
double StrToFloatDef(std::string_view S, double ADefault, const TFormatSettings& ASettings);
bool TryStrToFloat(std::string_view S, double& AValue);
bool TryStrToFloat(std::string_view S, double& AValue, const TFormatSettings& ASettings);

// Rounds to four decimals, ties to even. Raise EConvertError "'<S>' is not a valid floating point value".
Currency StrToCurr(std::string_view S);
Currency StrToCurr(std::string_view S, const TFormatSettings& ASettings);
Currency StrToCurrDef(std::string_view S, Currency ADefault);
Currency StrToCurrDef(std::string_view S, Currency ADefault, const TFormatSettings& ASettings);
bool TryStrToCurr(std::string_view S, Currency& AValue);
bool TryStrToCurr(std::string_view S, Currency& AValue, const TFormatSettings& ASettings);

// --- writing floats and currency
// ----------------------------------------------------------------------------

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

std::string FloatToStr(double AValue);
std::string FloatToStr(double AValue, const TFormatSettings& ASettings);
// APrecision: significant digits (ffGeneral/ffExponent, and the limit before ffFixed/ffNumber switch to the
// exponent form); ADigits: decimals (ffFixed/ffNumber/ffCurrency) or minimum exponent digits.
std::string FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits);
std::string FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                        const TFormatSettings& ASettings);

// Up to four decimals, without trailing zeros ("1234,5").
std::string CurrToStr(Currency AValue);
std::string CurrToStr(Currency AValue, const TFormatSettings& ASettings);
std::string CurrToStrF(Currency AValue, TFloatFormat AFormat, int ADigits);
std::string CurrToStrF(Currency AValue, TFloatFormat AFormat, int ADigits, const TFormatSettings& ASettings);

std::string FormatFloat(std::string_view AFormat, double AValue);
std::string FormatFloat(std::string_view AFormat, double AValue, const TFormatSettings& ASettings);
std::string FormatCurr(std::string_view AFormat, Currency AValue);
std::string FormatCurr(std::string_view AFormat, Currency AValue, const TFormatSettings& ASettings);

} // namespace kalvero
