// The platform's string routines on UTF-8 text.
//  - Positions and lengths are 1-based and count code points (an invalid byte counts as one character),
//    as the system counts characters: Length("Blåbær") = 6, Copy("Blåbær", 3, 2) = "åb".
//  - Trim and kin strip characters up to U+0020 only; a no-break space (U+00A0) stays.
//  - UpperCase, LowerCase, SameText and CompareText fold only A-Z; "å" and "Å" stay different there.
//    The locale-aware family (AnsiUpperCase, AnsiSameText, ...) is in Unicode.h; StartsText, EndsText,
//    ContainsText and StringReplace with rfIgnoreCase use it, as on the platform.
//  - TSysCharSet is the platform's 8-bit character set: a character is a member by its code point, and a
//    character above U+00FF is never a member.
//  - File names use "/" as the only delimiter.
#pragma once

#include <bitset>
#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kalvero {

// --- characters and positions -----------------------------------------------------------------------------

// Number of characters (code points).
int Length(std::string_view S);
// ACount characters from position AIndex (1-based); an index below 1 counts as 1, a count past the end
// stops at the end, a count below 1 gives "".
std::string Copy(std::string_view S, int AIndex, int ACount = INT_MAX);
// Position (1-based, in characters) of the first ASubStr in S at or after character AOffset; 0 when absent,
// when ASubStr is empty or when AOffset is below 1 or past the end.
int Pos(std::string_view ASubStr, std::string_view S, int AOffset = 1);
// Removes ACount characters from position AIndex; nothing when AIndex is outside 1..Length(S).
void Delete(std::string& S, int AIndex, int ACount);
// Inserts ASubStr before character AIndex (below 1: at the start; past the end: appended).
void Insert(std::string_view ASubStr, std::string& S, int AIndex);
// The character at AIndex (1-based), or 0 when outside the text.
char32_t CharAt(std::string_view S, int AIndex);
std::string LeftStr(std::string_view S, int ACount);
std::string RightStr(std::string_view S, int ACount);
std::string MidStr(std::string_view S, int AStart, int ACount);
std::string ReverseString(std::string_view S);
std::string StringOfChar(char32_t C, int ACount);
std::string DupeString(std::string_view S, int ACount);

// --- trimming
// -------------------------------------------------------------------------------------------------

std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);

// --- ASCII-only case
// ------------------------------------------------------------------------------------------

char32_t UpCase(char32_t C);
// One byte with A-Z folded; every other byte (those of UTF-8 sequences too) stays. The one place for
// comparisons that fold only A to Z.
constexpr char AsciiUpperChar(char C) noexcept {
  return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C;
}
constexpr char AsciiLowerChar(char C) noexcept {
  return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C;
}
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);
// Ordinal comparisons (<0, 0, >0); CompareText folds A-Z only.
int CompareStr(std::string_view S1, std::string_view S2);
int CompareText(std::string_view S1, std::string_view S2);
bool SameStr(std::string_view S1, std::string_view S2);
bool SameText(std::string_view S1, std::string_view S2);

// --- locale-aware prefix, suffix, containment
// ------------------------------------------------------------------

bool StartsText(std::string_view ASubText, std::string_view AText);
bool EndsText(std::string_view ASubText, std::string_view AText);
bool ContainsText(std::string_view AText, std::string_view ASubText);
bool StartsStr(std::string_view ASubText, std::string_view AText);
bool EndsStr(std::string_view ASubText, std::string_view AText);
bool ContainsStr(std::string_view AText, std::string_view ASubText);

// --- replacing and quoting
// --------------------------------------------------------------------------------------

enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
inline constexpr TReplaceFlag rfReplaceAll = TReplaceFlag::rfReplaceAll;
inline constexpr TReplaceFlag rfIgnoreCase = TReplaceFlag::rfIgnoreCase;

// The set [rfReplaceAll, rfIgnoreCase].
class TReplaceFlags {
public:
  TReplaceFlags() = default;
  TReplaceFlags(std::initializer_list<TReplaceFlag> AFlags) {
    for (TReplaceFlag f : AFlags) FBits |= 1u << static_cast<unsigned>(f);
  }
  bool Contains(TReplaceFlag AFlag) const { return (FBits >> static_cast<unsigned>(AFlag)) & 1u; }

private:
  unsigned FBits = 0;
};

// Replaces the first (or, with rfReplaceAll, every) AOldPattern; rfIgnoreCase compares after per-code-point
// upper-casing. An empty AOldPattern changes nothing.
std::string StringReplace(std::string_view S, std::string_view AOldPattern, std::string_view ANewPattern,
                          TReplaceFlags AFlags = {});

// 'text' with every ' doubled.
std::string QuotedStr(std::string_view S);
std::string AnsiQuotedStr(std::string_view S, char32_t AQuote);
// The text inside AQuote quotes with doubled quotes made single; S itself when it is not quoted
// (no leading quote, or no closing quote where S does not end with one).
std::string AnsiDequotedStr(std::string_view S, char32_t AQuote);
// The quoted text at the start of S; APos (a byte offset) moves past the closing quote. "" when S does not
// start with AQuote.
std::string AnsiExtractQuotedStr(std::string_view S, char32_t AQuote, std::size_t& APos);

// --- 8-bit character sets
// -----------------------------------------------------------------------------------

using TSysCharSet = std::bitset<256>;

// The characters of a UTF-8 text ("0123456789", "åäö"); those above U+00FF are left out.
TSysCharSet MakeCharSet(std::string_view AChars);
TSysCharSet MakeCharSet(std::initializer_list<char32_t> AChars);
// The characters AFrom..ATo (both included), cut at U+00FF.
TSysCharSet CharRange(char32_t AFrom, char32_t ATo);
inline bool CharInSet(char32_t C, const TSysCharSet& ASet) {
  return C <= 0xFF && ASet.test(C);
}

// --- file names ("/")
// -------------------------------------------------------------------------------------------

inline constexpr char PathDelim = '/';

std::string IncludeTrailingPathDelimiter(std::string_view S);
// Removes one trailing "/".
std::string ExcludeTrailingPathDelimiter(std::string_view S);
// Up to and including the last "/" ("" when there is none).
std::string ExtractFilePath(std::string_view AFileName);
// Same without the trailing "/", except for the root ("/a" gives "/").
std::string ExtractFileDir(std::string_view AFileName);
std::string ExtractFileName(std::string_view AFileName);
// From the last "." of the name part, the dot included ("" when the name has none).
std::string ExtractFileExt(std::string_view AFileName);
std::string ChangeFileExt(std::string_view AFileName, std::string_view AExtension);

} // namespace kalvero
