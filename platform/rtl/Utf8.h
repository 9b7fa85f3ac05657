// UTF-8 code-point primitives. Text is std::string holding UTF-8; where the system counts characters it
// counts code points. Invalid bytes decode as U+FFFD, one byte at a time, so nothing fails on them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvero::utf8 {

inline constexpr char32_t ReplacementChar = 0xFFFD;

// Decodes the code point at APos and advances APos past it (by one byte for an invalid sequence).
char32_t Decode(std::string_view AText, std::size_t& APos) noexcept;
void Append(std::string& AOut, char32_t ACodePoint);
std::string Encode(char32_t ACodePoint);

std::u32string ToCodePoints(std::string_view AText);
std::string FromCodePoints(std::u32string_view ACodePoints);

// Number of code points.
std::size_t Count(std::string_view AText) noexcept;
// Number of UTF-16 code units, as the database server counts a text: a character beyond U+FFFF is two.
std::size_t Utf16Units(std::string_view AText) noexcept;
// Byte offset of the code point with the 0-based index AIndex (AText.size() when past the end).
std::size_t ByteOffset(std::string_view AText, std::size_t AIndex) noexcept;
bool IsValid(std::string_view AText) noexcept;

} // namespace kalvero::utf8
