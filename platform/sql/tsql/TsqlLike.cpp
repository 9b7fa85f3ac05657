#include "platform/sql/tsql/TsqlLike.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <string>

namespace kalvero::sql {

namespace {

bool IsUnit(char32_t C) {
  return C >= 0xD800 && C <= 0xDFFF;
}

// The text folded to lower case. The server's collation sees a character beyond U+FFFF as its two UTF-16
// code units: "_" matches one unit, so such a character takes "__".
std::u32string Units(std::string_view AText) {
  std::u32string R;
  R.reserve(AText.size());
  for (std::size_t I = 0; I < AText.size();) {
    const char32_t C = ServerFoldedAt(AText, I);
    if (C <= 0xFFFF) {
      R.push_back(C);
    } else {
      R.push_back(0xD800 + ((C - 0x10000) >> 10));
      R.push_back(0xDC00 + ((C - 0x10000) & 0x3FF));
    }
  }
  return R;
}

} // namespace

TsqlLikePattern::TsqlLikePattern(std::string_view APattern, std::optional<char32_t> AEscape)
    : FEscape(AEscape ? std::optional(AnsiLowerChar(*AEscape)) : std::nullopt), FOrder(FormatLocaleId()) {
  const std::u32string P = Units(APattern);
  // A "[" is a class's start only where a "]" follows it, which the last "]" tells in one step: a pattern of
  // many "[" without a "]" is compiled in one pass, and a class's search for its "]" reads only its members.
  const std::size_t LastClose = P.rfind(U']');
  for (std::size_t I = 0; I < P.size(); ++I) {
    const char32_t C = P[I];
    if (FEscape && C == *FEscape && I + 1 < P.size()) {
      FPieces.push_back(Piece{Piece::Lit, false, P[++I]});
    } else if (C == U'%') {
      if (FPieces.empty() || FPieces.back().K != Piece::Any) FPieces.push_back(Piece{Piece::Any});
    } else if (C == U'_') {
      FPieces.push_back(Piece{Piece::One});
    } else if (C == U'[') {
      // A "[" without its "]" is an ordinary character.
      std::size_t Close = I + 1;
      if (Close < P.size() && P[Close] == U'^') ++Close;
      if (Close < P.size()) ++Close; // the first member may be "]"
      if (LastClose == std::u32string::npos || LastClose < Close) {
        FPieces.push_back(Piece{Piece::Lit, false, C});
        continue;
      }
      while (P[Close] != U']') ++Close;
      Piece Cls{Piece::Class};
      std::size_t J = I + 1;
      if (P[J] == U'^' && J + 1 < Close) {
        Cls.Negate = true;
        ++J;
      }
      Cls.First = static_cast<std::uint32_t>(FRanges.size());
      for (; J < Close; ++J) {
        if (J + 2 < Close && P[J + 1] == U'-')
          FRanges.push_back(Range{P[J], P[J + 2]}), J += 2;
        else
          FRanges.push_back(Range{P[J], P[J]});
      }
      Cls.Last = static_cast<std::uint32_t>(FRanges.size());
      FPieces.push_back(Cls);
      I = Close;
    } else {
      FPieces.push_back(Piece{Piece::Lit, false, C});
    }
  }
  // Each range's ends are placed once; those between two characters of the table are kept in order, so that a
  // value's character of the same gap is placed among them.
  for (Range& R : FRanges) {
    R.UnitNumbers = IsUnit(R.Lo) || IsUnit(R.Hi);
    if (R.Lo == R.Hi || R.UnitNumbers) continue;
    if (!FPlaces) FOrder.Prepare(); // the first range placed in the text order
    FPlaces = true;
    for (const char32_t E : {R.Lo, R.Hi})
      if (const std::uint32_t Place = FOrder.Place(E); Place % 2 == 1) FEnds.push_back(End{Place, E});
  }
  std::sort(FEnds.begin(), FEnds.end(), [this](const End& A, const End& B) {
    return A.Place != B.Place ? A.Place < B.Place : FOrder.Compare(A.C, B.C) < 0;
  });
  FEnds.erase(std::unique(FEnds.begin(), FEnds.end(), [](const End& A, const End& B) { return A.C == B.C; }),
              FEnds.end());
  for (Range& R : FRanges)
    if (R.Lo != R.Hi && !R.UnitNumbers) R.KLo = Key(R.Lo), R.KHi = Key(R.Hi);
}

bool TsqlLikePattern::MadeFor(std::optional<char32_t> AEscape, int ALocaleId) const {
  return (AEscape ? std::optional(AnsiLowerChar(*AEscape)) : std::nullopt) == FEscape &&
         ALocaleId == FOrder.LocaleId();
}

// A character's key: its place in the text order, then, in a gap that holds ends of the ranges, where it
// stands among them (2j + 2 at the j-th end, odd between). A range test compares keys only.
std::uint64_t TsqlLikePattern::Key(char32_t C) const {
  const std::uint32_t Place = FOrder.Place(C);
  const std::uint64_t K = std::uint64_t{Place} << 32;
  if (Place % 2 == 0) return K;
  const auto Gap = std::equal_range(FEnds.begin(), FEnds.end(), End{Place, 0},
                                    [](const End& A, const End& B) { return A.Place < B.Place; });
  const auto It =
      std::partition_point(Gap.first, Gap.second, [&](const End& E) { return FOrder.Compare(E.C, C) < 0; });
  const auto J = static_cast<std::uint64_t>(It - FEnds.begin());
  return K | (It != Gap.second && It->C == C ? 2 * J + 2 : 2 * J + 1);
}

bool TsqlLikePattern::Matches(const std::u32string& V, const std::vector<std::uint64_t>& AKeys,
                              std::size_t N) const {
  const auto At = [&](const Piece& P, std::size_t I) {
    const char32_t X = V[I];
    switch (P.K) {
    case Piece::One:
      return true;
    case Piece::Lit:
      return X == P.C;
    case Piece::Class: {
      bool In = false;
      for (std::uint32_t R = P.First; R < P.Last && !In; ++R) {
        const Range& G = FRanges[R];
        if (G.Lo == G.Hi)
          In = X == G.Lo;
        else if (G.UnitNumbers || IsUnit(X))
          In = X >= G.Lo && X <= G.Hi;
        else
          In = AKeys[I] >= G.KLo && AKeys[I] <= G.KHi;
      }
      return In != P.Negate;
    }
    default:
      return false;
    }
  };
  // The pieces after the last "%" take one unit each: they match the value's last units, or nothing does.
  std::size_t Tail = FPieces.size();
  while (Tail > 0 && FPieces[Tail - 1].K != Piece::Any) --Tail;
  const std::size_t L = FPieces.size() - Tail;
  if (N < L || (Tail == 0 && N != L)) return false;
  for (std::size_t K = 0; K < L; ++K)
    if (!At(FPieces[Tail + K], N - L + K)) return false;
  // The pieces up to that "%" against the rest: greedy, and a piece that fails takes the last "%" met one
  // unit further, so that the steps are at most the value's length times the pattern's.
  const std::size_t End = N - L;
  std::size_t Vi = 0, Pi = 0, StarP = std::string::npos, StarV = 0;
  while (Vi < End) {
    if (Pi < Tail && FPieces[Pi].K == Piece::Any) {
      StarP = Pi++;
      StarV = Vi;
    } else if (Pi < Tail && At(FPieces[Pi], Vi)) {
      ++Pi;
      ++Vi;
    } else if (StarP != std::string::npos) {
      Pi = StarP + 1;
      Vi = ++StarV;
    } else {
      return false;
    }
  }
  while (Pi < Tail && FPieces[Pi].K == Piece::Any) ++Pi;
  return Pi == Tail;
}

bool TsqlLikePattern::Matches(std::string_view AValue, bool AValueBlanksIgnored) const {
  const std::u32string V = Units(AValue);
  std::vector<std::uint64_t> Keys;
  if (FPlaces) {
    Keys.resize(V.size());
    for (std::size_t I = 0; I < V.size(); ++I) Keys[I] = IsUnit(V[I]) ? 0 : Key(V[I]);
  }
  if (Matches(V, Keys, V.size())) return true;
  std::size_t N = V.size();
  while (AValueBlanksIgnored && N > 0 && V[N - 1] == U' ') --N;
  return N != V.size() && Matches(V, Keys, N);
}

bool TsqlLike(std::string_view AValue, std::string_view APattern, std::optional<char32_t> AEscape,
              bool AValueBlanksIgnored) {
  return TsqlLikePattern(APattern, AEscape).Matches(AValue, AValueBlanksIgnored);
}

} // namespace kalvero::sql
