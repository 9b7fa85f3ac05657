#include "platform/rtl/Unicode.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf8.h"

#include <map>
#include <memory>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kalvero {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

template <typename F> std::string MapCodePoints(std::string_view S, F AMap) {
  std::string out;
  out.reserve(S.size());
  for (std::size_t i = 0; i < S.size();) {
    const char32_t c = utf8::Decode(S, i);
    utf8::Append(out, AMap(c));
  }
  return out;
}

// Collators are not shared between threads; each thread keeps its own per locale and strength.
icu::Collator* CollatorFor(int ALocaleId, bool AIgnoreCase) {
  thread_local std::map<std::pair<int, bool>, std::unique_ptr<icu::Collator>> cache;
  auto& slot = cache[{ALocaleId, AIgnoreCase}];
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    slot.reset(icu::Collator::createInstance(
        icu::Locale(CollationLocales[CollationIndex(ALocaleId)].CollatorName), status));
    if (U_FAILURE(status) || !slot) {
      status = U_ZERO_ERROR;
      slot.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (slot) slot->setStrength(AIgnoreCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
  }
  return slot.get();
}

int Collate(std::string_view S1, std::string_view S2, int ALocaleId, bool AIgnoreCase) {
  icu::Collator* coll = CollatorFor(ALocaleId, AIgnoreCase);
  UErrorCode status = U_ZERO_ERROR;
  const auto r = coll
                     ? coll->compareUTF8(icu::StringPiece(S1.data(), static_cast<int32_t>(S1.size())),
                                         icu::StringPiece(S2.data(), static_cast<int32_t>(S2.size())), status)
                     : UCOL_EQUAL;
  if (U_FAILURE(status) || !coll) return S1.compare(S2) < 0 ? -1 : (S1 == S2 ? 0 : 1);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

void AppendUtf16LE(std::string& out, char16_t u) {
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

std::string Utf16ToUtf8(std::string_view ABytes, bool ALittleEndian) {
  std::string out;
  const std::size_t n = ABytes.size() / 2;
  auto unit = [&](std::size_t i) -> char16_t {
    const auto lo = static_cast<unsigned char>(ABytes[2 * i + (ALittleEndian ? 0 : 1)]);
    const auto hi = static_cast<unsigned char>(ABytes[2 * i + (ALittleEndian ? 1 : 0)]);
    return static_cast<char16_t>(lo | (hi << 8));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      utf8::Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else {
      utf8::Append(out, (u >= 0xD800 && u <= 0xDFFF) ? utf8::ReplacementChar : u);
    }
  }
  if (ABytes.size() % 2) utf8::Append(out, utf8::ReplacementChar);
  return out;
}

} // namespace

char32_t AnsiLowerChar(char32_t C) {
  return C <= 0xFFFF ? static_cast<char32_t>(u_tolower(static_cast<UChar32>(C))) : C;
}
char32_t AnsiUpperChar(char32_t C) {
  return C <= 0xFFFF ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(C))) : C;
}

std::string AnsiLowerCase(std::string_view S) {
  return MapCodePoints(S, AnsiLowerChar);
}
std::string AnsiUpperCase(std::string_view S) {
  return MapCodePoints(S, AnsiUpperChar);
}

bool AnsiSameText(std::string_view S1, std::string_view S2) {
  std::size_t i = 0, j = 0;
  while (i < S1.size() && j < S2.size()) {
    if (AnsiLowerChar(utf8::Decode(S1, i)) != AnsiLowerChar(utf8::Decode(S2, j))) return false;
  }
  return i == S1.size() && j == S2.size();
}

int AnsiCompareStr(std::string_view S1, std::string_view S2, int ALocaleId) {
  return Collate(S1, S2, ALocaleId, false);
}
int AnsiCompareText(std::string_view S1, std::string_view S2, int ALocaleId) {
  return Collate(S1, S2, ALocaleId, true);
}
int AnsiCompareStr(std::string_view S1, std::string_view S2) {
  return AnsiCompareStr(S1, S2, FormatLocaleId());
}
int AnsiCompareText(std::string_view S1, std::string_view S2) {
  return AnsiCompareText(S1, S2, FormatLocaleId());
}

std::string Utf8ToUtf16LE(std::string_view S) {
  std::string out;
  out.reserve(S.size() * 2);
  for (std::size_t i = 0; i < S.size();) {
    const char32_t c = utf8::Decode(S, i);
    if (c >= 0x10000) {
      AppendUtf16LE(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      AppendUtf16LE(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      AppendUtf16LE(out, static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string Utf16LEToUtf8(std::string_view ABytes) {
  return Utf16ToUtf8(ABytes, true);
}
std::string Utf16BEToUtf8(std::string_view ABytes) {
  return Utf16ToUtf8(ABytes, false);
}

std::string Cp1252ToUtf8(std::string_view ABytes) {
  std::string out;
  out.reserve(ABytes.size());
  for (char ch : ABytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b <= 0x9F) {
      const char16_t u = Cp1252High[b - 0x80];
      utf8::Append(out, u ? u : b); // unassigned bytes pass through as C1 controls
    } else {
      utf8::Append(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view S) {
  std::string out;
  out.reserve(S.size());
  for (std::size_t i = 0; i < S.size();) {
    const char32_t c = utf8::Decode(S, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k) {
      if (Cp1252High[k] == c || (Cp1252High[k] == 0 && c == char32_t(0x80 + k))) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += mapped;
  }
  return out;
}

std::string DecodeTextFile(std::string_view ABytes) {
  if (ABytes.starts_with("\xEF\xBB\xBF")) return std::string(ABytes.substr(3));
  if (ABytes.starts_with("\xFF\xFE")) return Utf16LEToUtf8(ABytes.substr(2));
  if (ABytes.starts_with("\xFE\xFF")) return Utf16BEToUtf8(ABytes.substr(2));
  if (utf8::IsValid(ABytes)) return std::string(ABytes);
  return Cp1252ToUtf8(ABytes);
}

} // namespace kalvero
