#include "platform/rtl/Utf8.h"

#include <cstdint>
#include <cstring>

namespace kalvero::utf8 {

char32_t Decode(std::string_view AText, std::size_t& APos) noexcept {
  const auto b0 = static_cast<unsigned char>(AText[APos]);
  if (b0 < 0x80) {
    ++APos;
    return b0;
  }
  std::size_t len;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++APos;
    return ReplacementChar;
  }
  if (APos + len > AText.size()) {
    ++APos;
    return ReplacementChar;
  }
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(AText[APos + i]);
    if ((b & 0xC0) != 0x80) {
      ++APos;
      return ReplacementChar;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++APos;
    return ReplacementChar;
  }
  APos += len;
  return cp;
}

void Append(std::string& AOut, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = ReplacementChar;
  if (c < 0x80) {
    AOut += static_cast<char>(c);
  } else if (c < 0x800) {
    AOut += static_cast<char>(0xC0 | (c >> 6));
    AOut += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    AOut += static_cast<char>(0xE0 | (c >> 12));
    AOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    AOut += static_cast<char>(0xF0 | (c >> 18));
    AOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    AOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(char32_t ACodePoint) {
  std::string s;
  Append(s, ACodePoint);
  return s;
}

std::u32string ToCodePoints(std::string_view AText) {
  std::u32string out;
  out.reserve(AText.size());
  for (std::size_t i = 0; i < AText.size();) out += Decode(AText, i);
  return out;
}

std::string FromCodePoints(std::u32string_view ACodePoints) {
  std::string out;
  out.reserve(ACodePoints.size());
  for (char32_t c : ACodePoints) Append(out, c);
  return out;
}

std::size_t Count(std::string_view AText) noexcept {
  std::size_t n = 0;
  for (std::size_t i = 0; i < AText.size(); ++n) Decode(AText, i);
  return n;
}

std::size_t Utf16Units(std::string_view AText) noexcept {
  // A lead byte is a unit, a four-byte one two (a surrogate pair). Every length CHECK of a table asks this of
  // each row written: ASCII is counted eight bytes at a time.
  const auto Units = [](unsigned char B) { return std::size_t{(B & 0xC0) != 0x80} + (B >= 0xF0); };
  std::size_t N = 0, I = 0;
  for (; I + 8 <= AText.size(); I += 8) {
    std::uint64_t W = 0;
    std::memcpy(&W, AText.data() + I, 8);
    if ((W & 0x8080808080808080) == 0) {
      N += 8;
      continue;
    }
    for (std::size_t K = I; K < I + 8; ++K) N += Units(static_cast<unsigned char>(AText[K]));
  }
  for (; I < AText.size(); ++I) N += Units(static_cast<unsigned char>(AText[I]));
  return N;
}

std::size_t ByteOffset(std::string_view AText, std::size_t AIndex) noexcept {
  std::size_t i = 0;
  while (AIndex > 0 && i < AText.size()) {
    Decode(AText, i);
    --AIndex;
  }
  return i;
}

bool IsValid(std::string_view AText) noexcept {
  for (std::size_t i = 0; i < AText.size();) {
    const std::size_t start = i;
    if (Decode(AText, i) == ReplacementChar && !(i - start == 3 && AText.substr(start, 3) == "\xEF\xBF\xBD"))
      return false;
  }
  return true;
}

} // namespace kalvero::utf8
