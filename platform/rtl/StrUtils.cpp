/*
 * String routines over UTF-8 text whose positions and counts are 1-based characters. The position
 * routines turn a character index into a byte offset, work on the bytes, and turn a found offset
 * back into a character index. Trimming, ASCII case and file names work directly on bytes, because
 * ASCII bytes do not occur inside a multi-byte sequence. Case-insensitive search and replace
 * decode to code points first. Nothing is shared between calls: Delete and Insert change the
 * caller's string, AnsiExtractQuotedStr moves the caller's position, and the other string-building
 * functions return new strings.
 */
#include "platform/rtl/StrUtils.h"

#include <algorithm>

#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

namespace kalvero {
namespace {

// Byte offset of the 1-based character AIndex (S.size() past the end).
std::size_t OffsetOf(std::string_view S, int AIndex) {
  // Positions of 1 or less map to the start, which also keeps a negative number from reaching the
  // unsigned cast. In "åbc" position 2 skips one character and gives byte 2.
  return AIndex <= 1 ? 0 : utf8::ByteOffset(S, static_cast<std::size_t>(AIndex - 1));
}

// Number of characters in the first AByteOffset bytes.
int CharsBefore(std::string_view S, std::size_t AByteOffset) {
  return static_cast<int>(utf8::Count(S.substr(0, AByteOffset)));
}

bool IsBlank(char c) {
  // Without the cast, the bytes of multi-byte characters would be negative where char is signed
  // and would count as blanks. Tabs, line ends and other control characters do count.
  return static_cast<unsigned char>(c) <= 0x20;
}

// Maps one code point to one code point, so an index into the result is also valid in the decoded
// original. StringReplace depends on this.
std::u32string UpperCodePoints(std::string_view S) {
  std::u32string r = utf8::ToCodePoints(S);
  for (char32_t& c : r) c = AnsiUpperChar(c);
  return r;
}

} // namespace

// --- characters and positions -----------------------------------------------------------------------------

int Length(std::string_view S) {
  return static_cast<int>(utf8::Count(S));
}

std::string Copy(std::string_view S, int AIndex, int ACount) {
  // Moving the start to 1 does not shorten the count: Copy("abcd", -2, 3) gives "abc".
  if (AIndex < 1) AIndex = 1;
  // Must come before the cast below, where a negative count would become a huge one.
  if (ACount < 1) return {};
  const std::size_t from = OffsetOf(S, AIndex);
  const std::string_view rest = S.substr(from);
  // The count is measured from the start of rest. Copy("blåbær", 3, 2) has rest "åbær", whose
  // first two characters take three bytes, and returns "åb".
  return std::string(rest.substr(0, utf8::ByteOffset(rest, static_cast<std::size_t>(ACount))));
}

// Returns the position in the whole of S, not relative to AOffset, and 0 when nothing is found or
// ASubStr is empty. Searching bytes is enough, since a match of valid UTF-8 can only begin at a
// character boundary. Pos("b", "åb", 1) finds byte 2, which has one character before it, and
// returns 2.
int Pos(std::string_view ASubStr, std::string_view S, int AOffset) {
  if (ASubStr.empty() || AOffset < 1) return 0;
  const std::size_t from = OffsetOf(S, AOffset);
  if (from >= S.size()) return 0;
  const std::size_t at = S.find(ASubStr, from);
  return at == std::string_view::npos ? 0 : CharsBefore(S, at) + 1;
}

void Delete(std::string& S, int AIndex, int ACount) {
  // Unlike Copy, an index below 1 is not moved to the start; S stays unchanged.
  if (AIndex < 1 || ACount < 1) return;
  const std::size_t from = OffsetOf(S, AIndex);
  if (from >= S.size()) return;
  const std::size_t len =
      utf8::ByteOffset(std::string_view(S).substr(from), static_cast<std::size_t>(ACount));
  S.erase(from, len);
}

void Insert(std::string_view ASubStr, std::string& S, int AIndex) {
  // An index of 1 or less inserts at the front, one past the end appends.
  S.insert(OffsetOf(S, AIndex), ASubStr);
}

char32_t CharAt(std::string_view S, int AIndex) {
  if (AIndex < 1) return 0;
  // Not const, because Decode moves the offset past the character it reads.
  std::size_t at = OffsetOf(S, AIndex);
  return at < S.size() ? utf8::Decode(S, at) : 0;
}

std::string LeftStr(std::string_view S, int ACount) {
  return Copy(S, 1, ACount);
}

std::string RightStr(std::string_view S, int ACount) {
  const int n = Length(S);
  // Taking the whole text when ACount reaches n keeps the start at 1 or more. With n = 5 and
  // ACount = 2 the copy starts at 4.
  return ACount >= n ? std::string(S) : Copy(S, n - ACount + 1, ACount);
}

std::string MidStr(std::string_view S, int AStart, int ACount) {
  return Copy(S, AStart, ACount);
}

std::string ReverseString(std::string_view S) {
  // Reverses characters, not bytes, so "å" stays "å".
  std::u32string c = utf8::ToCodePoints(S);
  std::reverse(c.begin(), c.end());
  return utf8::FromCodePoints(c);
}

std::string StringOfChar(char32_t C, int ACount) {
  const std::string one = utf8::Encode(C);
  std::string r;
  for (int i = 0; i < ACount; ++i) r += one;
  return r;
}

std::string DupeString(std::string_view S, int ACount) {
  std::string r;
  for (int i = 0; i < ACount; ++i) r += S;
  return r;
}

// --- trimming
// -------------------------------------------------------------------------------------------------

// Bytes up to 0x20 never occur inside a multi-byte sequence, so trimming bytes is trimming characters.
std::string Trim(std::string_view S) {
  // TrimLeft's temporary lives until the full expression ends, and TrimRight returns its own
  // string, so no view outlives its text.
  return TrimRight(TrimLeft(S));
}

std::string TrimLeft(std::string_view S) {
  std::size_t i = 0;
  while (i < S.size() && IsBlank(S[i])) ++i;
  return std::string(S.substr(i));
}

std::string TrimRight(std::string_view S) {
  std::size_t n = S.size();
  while (n > 0 && IsBlank(S[n - 1])) --n;
  return std::string(S.substr(0, n));
}

// --- ASCII-only case
// ------------------------------------------------------------------------------------------

char32_t UpCase(char32_t C) {
  return (C >= U'a' && C <= U'z') ? C - 32 : C;
}

std::string UpperCase(std::string_view S) {
  std::string r(S);
  for (char& c : r) c = AsciiUpperChar(c);
  return r;
}

std::string LowerCase(std::string_view S) {
  std::string r(S);
  for (char& c : r) c = AsciiLowerChar(c);
  return r;
}

int CompareStr(std::string_view S1, std::string_view S2) {
  // Byte order of UTF-8 is code-point order.
  const std::size_t n = std::min(S1.size(), S2.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so that non-ASCII bytes sort after ASCII even where char is signed.
    const int a = static_cast<unsigned char>(S1[i]);
    const int b = static_cast<unsigned char>(S2[i]);
    if (a != b) return a - b;
  }
  // With an equal common part the shorter text comes first: "ab" against "abc" gives -1.
  return static_cast<int>(S1.size()) - static_cast<int>(S2.size());
}

int CompareText(std::string_view S1, std::string_view S2) {
  const std::size_t n = std::min(S1.size(), S2.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Folding to upper case also fixes where the characters between "Z" and "a" sort: "_" (0x5F)
    // comes after every letter, since "b" is compared as "B" (0x42).
    const int a = static_cast<unsigned char>(AsciiUpperChar(S1[i]));
    const int b = static_cast<unsigned char>(AsciiUpperChar(S2[i]));
    if (a != b) return a - b;
  }
  return static_cast<int>(S1.size()) - static_cast<int>(S2.size());
}

bool SameStr(std::string_view S1, std::string_view S2) {
  return S1 == S2;
}
bool SameText(std::string_view S1, std::string_view S2) {
  // Folding works byte by byte and keeps the length, so texts of different size cannot match and
  // need no scan.
  return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

// --- locale-aware prefix, suffix, containment
// ------------------------------------------------------------------

bool StartsText(std::string_view ASubText, std::string_view AText) {
  // Cuts by characters, not bytes, because the upper and lower forms of a letter may differ in
  // UTF-8 length.
  const std::size_t n = utf8::Count(ASubText);
  const std::size_t cut = utf8::ByteOffset(AText, n);
  // If AText is shorter than n characters, the cut stops at its end and the count comes out lower,
  // which rules out a match.
  return utf8::Count(AText.substr(0, cut)) == n && AnsiSameText(ASubText, AText.substr(0, cut));
}

bool EndsText(std::string_view ASubText, std::string_view AText) {
  const std::size_t n = utf8::Count(ASubText);
  const std::size_t total = utf8::Count(AText);
  // Keeps total - n from wrapping around, as both are unsigned.
  if (n > total) return false;
  return AnsiSameText(ASubText, AText.substr(utf8::ByteOffset(AText, total - n)));
}

bool ContainsText(std::string_view AText, std::string_view ASubText) {
  if (ASubText.empty()) return true;
  const std::u32string t = UpperCodePoints(AText);
  return t.find(UpperCodePoints(ASubText)) != std::u32string::npos;
}

bool StartsStr(std::string_view ASubText, std::string_view AText) {
  // substr stops at the end of a shorter AText, so the comparison is simply unequal.
  return AText.substr(0, ASubText.size()) == ASubText;
}

bool EndsStr(std::string_view ASubText, std::string_view AText) {
  // The size test must come first: otherwise the subtraction would wrap and substr would throw.
  return ASubText.size() <= AText.size() && AText.substr(AText.size() - ASubText.size()) == ASubText;
}

bool ContainsStr(std::string_view AText, std::string_view ASubText) {
  return AText.find(ASubText) != std::string_view::npos;
}

// --- replacing and quoting
// --------------------------------------------------------------------------------------

std::string StringReplace(std::string_view S, std::string_view AOldPattern, std::string_view ANewPattern,
                          TReplaceFlags AFlags) {
  // An empty pattern matches everywhere without moving the search forward, so the replace-all
  // loops would never end.
  if (AOldPattern.empty()) return std::string(S);
  const bool all = AFlags.Contains(rfReplaceAll);
  std::string r;
  if (!AFlags.Contains(rfIgnoreCase)) {
    std::size_t from = 0;
    while (true) {
      const std::size_t at = S.find(AOldPattern, from);
      if (at == std::string_view::npos) break;
      r.append(S.substr(from, at - from)).append(ANewPattern);
      // Continues behind the match in S, so inserted text is never searched and matches do not
      // overlap: replacing every "aa" in "aaa" with "b" gives "ba".
      from = at + AOldPattern.size();
      if (!all) break;
    }
    r.append(S.substr(from));
    return r;
  }
  // Search the upper-cased characters and copy the original ones, so only the matches change.
  const std::u32string text = utf8::ToCodePoints(S);
  const std::u32string upper = UpperCodePoints(S);
  const std::u32string pattern = UpperCodePoints(AOldPattern);
  std::u32string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = upper.find(pattern, from);
    if (at == std::u32string::npos) break;
    // The match position comes from upper but the text is copied from the original, which works
    // because both have the same length. Replacing "B" with "x" in "Abc" finds index 1 and gives
    // "Axc".
    out.append(text, from, at - from);
    out.append(utf8::ToCodePoints(ANewPattern));
    from = at + pattern.size();
    if (!all) break;
  }
  out.append(text, from, std::u32string::npos);
  // Invalid bytes would come back as U+FFFD; that is the text's policy for them anyway.
  return utf8::FromCodePoints(out);
}

std::string QuotedStr(std::string_view S) {
  return AnsiQuotedStr(S, U'\'');
}

std::string AnsiQuotedStr(std::string_view S, char32_t AQuote) {
  const std::string q = utf8::Encode(AQuote);
  std::string r = q;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = S.find(q, from);
    if (at == std::string_view::npos) break;
    // Copies up to and including the quote, then adds a second one. For "it's" with a single quote
    // this appends "it'" and "'", and the tail then makes 'it''s'.
    r.append(S.substr(from, at + q.size() - from)).append(q);
    from = at + q.size();
  }
  r.append(S.substr(from)).append(q);
  return r;
}

// Reads a quoted text that starts at APos, turning doubled quotes into single ones, and leaves
// APos just behind the closing quote. Without an opening quote it returns an empty string and does
// not move APos. If the closing quote is missing, it takes the rest and APos ends at S.size().
// APos must not exceed S.size(), or substr throws.
std::string AnsiExtractQuotedStr(std::string_view S, char32_t AQuote, std::size_t& APos) {
  const std::string q = utf8::Encode(AQuote);
  if (S.substr(APos, q.size()) != q) return {};
  std::size_t i = APos + q.size();
  std::string r;
  while (i < S.size()) {
    if (S.substr(i, q.size()) == q) {
      i += q.size();
      // A quote closes the text only if no second one follows. 'a''b' yields a'b and leaves the
      // position at 6.
      if (S.substr(i, q.size()) != q) break; // closing quote
      r += q;                                // doubled quote
      i += q.size();
      continue;
    }
    r += S[i++];
  }
  APos = i;
  return r;
}

std::string AnsiDequotedStr(std::string_view S, char32_t AQuote) {
  std::size_t pos = 0;
  std::string r = AnsiExtractQuotedStr(S, AQuote, pos);
  // An empty result or a position at the end is ambiguous: the text may be well quoted, lack its
  // opening quote or never be closed. Checking both ends settles it, so 'abc without a closing
  // quote comes back unchanged. For 'a'b the position stops at 3 of 4, and the result is a.
  if ((r.empty() || pos >= S.size()) && !S.empty()) {
    const std::string q = utf8::Encode(AQuote);
    if (!StartsStr(q, S) || !EndsStr(q, S)) return std::string(S);
  }
  return r;
}

// --- 8-bit character sets
// -----------------------------------------------------------------------------------

TSysCharSet MakeCharSet(std::string_view AChars) {
  TSysCharSet s;
  // The loop has no step of its own because Decode advances i by a whole character.
  for (std::size_t i = 0; i < AChars.size();) {
    const char32_t c = utf8::Decode(AChars, i);
    // The set covers character codes 0 to 255; higher ones are left out silently.
    if (c <= 0xFF) s.set(c);
  }
  return s;
}

TSysCharSet MakeCharSet(std::initializer_list<char32_t> AChars) {
  TSysCharSet s;
  for (char32_t c : AChars)
    if (c <= 0xFF) s.set(c);
  return s;
}

TSysCharSet CharRange(char32_t AFrom, char32_t ATo) {
  TSysCharSet s;
  // The 0xFF limit ends the loop for any ATo, and AFrom above ATo gives an empty set.
  for (char32_t c = AFrom; c <= ATo && c <= 0xFF; ++c) s.set(c);
  return s;
}

// --- file names ("/")
// -------------------------------------------------------------------------------------------

std::string IncludeTrailingPathDelimiter(std::string_view S) {
  std::string r(S);
  // The empty test guards back(), which is undefined on an empty string; an empty S becomes "/".
  if (r.empty() || r.back() != PathDelim) r += PathDelim;
  return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view S) {
  // The root folder stays "/": without its delimiter it would name no folder at all.
  if (S.size() > 1 && S.back() == PathDelim) S.remove_suffix(1);
  return std::string(S);
}

std::string ExtractFilePath(std::string_view AFileName) {
  const std::size_t at = AFileName.rfind(PathDelim);
  // Keeps the trailing delimiter, so path and ExtractFileName put together give the input again.
  return at == std::string_view::npos ? std::string() : std::string(AFileName.substr(0, at + 1));
}

std::string ExtractFileDir(std::string_view AFileName) {
  const std::size_t at = AFileName.rfind(PathDelim);
  if (at == std::string_view::npos) return {};
  // For "/x" the general cut would leave an empty string, so the root is returned as "/".
  if (at == 0) return std::string(1, PathDelim);
  return std::string(AFileName.substr(0, at));
}

std::string ExtractFileName(std::string_view AFileName) {
  const std::size_t at = AFileName.rfind(PathDelim);
  // A name that ends in "/" gives an empty result.
  return std::string(at == std::string_view::npos ? AFileName : AFileName.substr(at + 1));
}

std::string ExtractFileExt(std::string_view AFileName) {
  // Looks for the last of either character: if that is a slash, a dot further left belongs to a
  // folder, so "v1.2/readme" has no extension. The result includes the dot.
  const std::size_t at = AFileName.find_last_of("./");
  if (at == std::string_view::npos || AFileName[at] != '.') return {};
  return std::string(AFileName.substr(at));
}

std::string ChangeFileExt(std::string_view AFileName, std::string_view AExtension) {
  const std::size_t at = AFileName.find_last_of("./");
  const std::size_t cut = (at == std::string_view::npos || AFileName[at] != '.') ? AFileName.size() : at;
  // AExtension is appended as given and must bring its own dot; an empty one just removes the old
  // extension.
  return std::string(AFileName.substr(0, cut)).append(AExtension);
}

} // namespace kalvero
