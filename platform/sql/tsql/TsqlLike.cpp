#include "platform/sql/tsql/TsqlLike.h"

#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"
#include "platform/sql/tsql/TsqlCollation.h"

#include <string>
#include <vector>

namespace kalvero::sql {

namespace {

// Whether X stands between ALo and AHi in the text order that "<" and ORDER BY use. A unit of a character
// beyond U+FFFF is no text of its own: such units compare by their number.
bool InRange(char32_t X, char32_t ALo, char32_t AHi) {
  const auto Unit = [](char32_t C) { return C >= 0xD800 && C <= 0xDFFF; };
  if (Unit(X) || Unit(ALo) || Unit(AHi)) return X >= ALo && X <= AHi;
  // The letters a to z among themselves (both sides are folded to lower case), and the digits, are in the
  // same order in every locale's text order: a name matched against [a-z] needs no collator for each
  // character.
  const auto Plain = [](char32_t C) { return (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9'); };
  if (Plain(X) && Plain(ALo) && Plain(AHi) && (X <= '9') == (ALo <= '9') && (X <= '9') == (AHi <= '9'))
    return X >= ALo && X <= AHi;
  const std::string Text = utf8::Encode(X);
  return CompareServerOrder(Text, utf8::Encode(ALo)) >= 0 && CompareServerOrder(Text, utf8::Encode(AHi)) <= 0;
}

struct Piece {
  enum Kind : unsigned char { Any, One, Lit, Class } K;
  bool Negate = false;
  char32_t C = 0;
  std::vector<std::pair<char32_t, char32_t>> Ranges;

  bool Matches(char32_t X) const {
    switch (K) {
    case One:
      return true;
    case Lit:
      return X == C;
    case Class: {
      bool In = false;
      for (const auto& [Lo, Hi] : Ranges) In = In || (Lo == Hi ? X == Lo : InRange(X, Lo, Hi));
      return In != Negate;
    }
    default:
      return false;
    }
  }
};

std::vector<Piece> Compile(const std::u32string& P, std::optional<char32_t> AEscape) {
  std::vector<Piece> Out;
  for (std::size_t I = 0; I < P.size(); ++I) {
    const char32_t C = P[I];
    if (AEscape && C == *AEscape && I + 1 < P.size()) {
      Out.push_back(Piece{Piece::Lit, false, P[++I], {}});
    } else if (C == U'%') {
      if (Out.empty() || Out.back().K != Piece::Any) Out.push_back(Piece{Piece::Any, false, 0, {}});
    } else if (C == U'_') {
      Out.push_back(Piece{Piece::One, false, 0, {}});
    } else if (C == U'[') {
      // A "[" without its "]" is an ordinary character.
      std::size_t Close = I + 1;
      if (Close < P.size() && P[Close] == U'^') ++Close;
      if (Close < P.size()) ++Close; // the first member may be "]"
      while (Close < P.size() && P[Close] != U']') ++Close;
      if (Close >= P.size()) {
        Out.push_back(Piece{Piece::Lit, false, C, {}});
        continue;
      }
      Piece Cls{Piece::Class, false, 0, {}};
      std::size_t J = I + 1;
      if (P[J] == U'^' && J + 1 < Close) {
        Cls.Negate = true;
        ++J;
      }
      for (; J < Close; ++J) {
        if (J + 2 < Close && P[J + 1] == U'-')
          Cls.Ranges.emplace_back(P[J], P[J + 2]), J += 2;
        else
          Cls.Ranges.emplace_back(P[J], P[J]);
      }
      Out.push_back(std::move(Cls));
      I = Close;
    } else {
      Out.push_back(Piece{Piece::Lit, false, C, {}});
    }
  }
  return Out;
}

// The server's collation sees a character beyond U+FFFF as its two UTF-16 code units: "_" matches one unit,
// so such a character takes "__".
std::u32string Units(std::string_view AText) {
  std::u32string R = utf8::ToCodePoints(AnsiLowerCase(AText));
  for (std::size_t I = 0; I < R.size(); ++I)
    if (R[I] > 0xFFFF) {
      const char32_t C = R[I] - 0x10000;
      R[I] = 0xD800 + (C >> 10);
      R.insert(R.begin() + static_cast<std::ptrdiff_t>(++I), 0xDC00 + (C & 0x3FF));
    }
  return R;
}

bool Matches(const std::u32string& V, const std::vector<Piece>& P) {
  // Greedy match with one backtrack point per "%": linear in practice, never exponential.
  std::size_t Vi = 0, Pi = 0, StarP = std::string::npos, StarV = 0;
  while (Vi < V.size()) {
    if (Pi < P.size() && P[Pi].K == Piece::Any) {
      StarP = Pi++;
      StarV = Vi;
    } else if (Pi < P.size() && P[Pi].Matches(V[Vi])) {
      ++Pi;
      ++Vi;
    } else if (StarP != std::string::npos) {
      Pi = StarP + 1;
      Vi = ++StarV;
    } else {
      return false;
    }
  }
  while (Pi < P.size() && P[Pi].K == Piece::Any) ++Pi;
  return Pi == P.size();
}

} // namespace

bool TsqlLike(std::string_view AValue, std::string_view APattern, std::optional<char32_t> AEscape,
              bool AValueBlanksIgnored) {
  std::u32string V = Units(AValue);
  if (AEscape) AEscape = AnsiLowerChar(*AEscape);
  const std::vector<Piece> P = Compile(Units(APattern), AEscape);
  if (Matches(V, P)) return true;
  if (!AValueBlanksIgnored || V.empty() || V.back() != U' ') return false;
  while (!V.empty() && V.back() == U' ') V.pop_back();
  return Matches(V, P);
}

} // namespace kalvero::sql
