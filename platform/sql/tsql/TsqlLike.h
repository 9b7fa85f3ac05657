// The server's LIKE: "%" and "_", bracket classes ("[a-c]", "[^0-9]", "[[]" for a literal bracket), an
// optional escape character, and letters compared without regard to case (folded per code point). A range
// holds the characters that the server's text order puts between its ends ("é" is in "[a-f]"). Where no
// operand is Unicode the value's trailing blanks are ignored (AValueBlanksIgnored): 'olsen ' matches '%sen',
// while 'olsen' does not match 'olsen '.
#pragma once

#include "platform/sql/tsql/TsqlCollation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

// A pattern compiled once for many values: its ranges' ends are placed in the text order of the locale
// configured when it is made, so that a range test is two comparisons of integers. Its size and the time to
// make it are linear in the pattern's; a match costs at most the value's length times the pattern's.
class TsqlLikePattern {
public:
  TsqlLikePattern(std::string_view APattern, std::optional<char32_t> AEscape);
  bool Matches(std::string_view AValue, bool AValueBlanksIgnored) const;
  // Whether it is what these arguments make under the locale configured now.
  bool MadeFor(std::optional<char32_t> AEscape, int ALocaleId) const;

private:
  struct Piece {
    enum Kind : unsigned char { Any, One, Lit, Class } K;
    bool Negate = false;
    char32_t C = 0;                    // Lit's character
    std::uint32_t First = 0, Last = 0; // Class's ranges
  };
  // A class's member: one character (Lo == Hi), or the characters between Lo and Hi in the text order, whose
  // keys (see Key) are KLo and KHi. A surrogate unit at either end makes it a range of unit numbers.
  struct Range {
    char32_t Lo, Hi;
    bool UnitNumbers = false;
    std::uint64_t KLo = 0, KHi = 0;
  };
  struct End {
    std::uint32_t Place;
    char32_t C;
  };

  std::optional<char32_t> FEscape;
  ServerCharOrder FOrder;
  std::vector<Piece> FPieces;
  std::vector<Range> FRanges;
  std::vector<End> FEnds; // the ranges' ends outside the table of ServerCharOrder, in order
  bool FPlaces = false;   // whether a value's characters need their places

  std::uint64_t Key(char32_t C) const;
  bool Matches(const std::u32string& V, const std::vector<std::uint64_t>& AKeys, std::size_t N) const;
};

bool TsqlLike(std::string_view AValue, std::string_view APattern,
              std::optional<char32_t> AEscape = std::nullopt, bool AValueBlanksIgnored = false);

} // namespace kalvero::sql
