// Case mapping, comparison and encodings of UTF-8 text.
//  - AnsiLowerCase/AnsiUpperCase map one code point at a time with ICU's simple mappings, so that lengths
//    never change ("ß" stays "ß", no final-sigma rule) and a mapped text still fits its column. Code points
//    outside the BMP are left unchanged.
//  - Equality without case lower-cases both sides; it never uses collation (Danish collation counts
//    "aa" equal to "å").
//  - Ordering uses the ICU collator of the configured locale (æ ø å after z in Danish and Norwegian).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kalvero {

// The locales whose text order the system knows, each a Windows locale identifier and its collator's name:
// every order and table kept per locale takes its locales from here. An identifier not listed collates as
// the first (da-DK).
struct TCollationLocale {
  int LocaleId;
  const char* CollatorName;
};
inline constexpr std::array<TCollationLocale, 5> CollationLocales = {
    {{1030, "da"}, {1053, "sv"}, {1044, "nb"}, {1033, "en_US"}, {2057, "en_GB"}}};
// The index in CollationLocales of the locale ALocaleId collates as.
constexpr std::size_t CollationIndex(int ALocaleId) {
  for (std::size_t I = 0; I < CollationLocales.size(); ++I)
    if (CollationLocales[I].LocaleId == ALocaleId) return I;
  return 0;
}

std::string AnsiLowerCase(std::string_view S);
std::string AnsiUpperCase(std::string_view S);
char32_t AnsiLowerChar(char32_t C);
char32_t AnsiUpperChar(char32_t C);
bool AnsiSameText(std::string_view S1, std::string_view S2);

// Locale ordering of the configured settings' locale (or of ALocaleId): <0, 0 or >0.
int AnsiCompareStr(std::string_view S1, std::string_view S2);
int AnsiCompareText(std::string_view S1, std::string_view S2);
int AnsiCompareStr(std::string_view S1, std::string_view S2, int ALocaleId);
int AnsiCompareText(std::string_view S1, std::string_view S2, int ALocaleId);

// UTF-16LE bytes (no BOM, no terminator): the form that ODBC's wide calls, UTF-16 INI files and the password
// hash take.
std::string Utf8ToUtf16LE(std::string_view S);
std::string Utf16LEToUtf8(std::string_view ABytes);
std::string Utf16BEToUtf8(std::string_view ABytes);

// Windows-1252, the code page of the product's older files. Characters it lacks become "?".
std::string Cp1252ToUtf8(std::string_view ABytes);
std::string Utf8ToCp1252(std::string_view S);

// Text read from a product file: UTF-8 with or without BOM, UTF-16 with BOM, else Windows-1252.
std::string DecodeTextFile(std::string_view ABytes);

} // namespace kalvero
