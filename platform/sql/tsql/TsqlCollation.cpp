#include "platform/sql/tsql/TsqlCollation.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kalvero::sql {

namespace {

std::string_view TrimBlanks(std::string_view S) {
  while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
  return S;
}

} // namespace

char32_t ServerFoldedAt(std::string_view S, std::size_t& APos) {
  const unsigned char C = static_cast<unsigned char>(S[APos]);
  if (C < 0x80) {
    ++APos;
    return C >= 'A' && C <= 'Z' ? C + 32 : C;
  }
  return AnsiLowerChar(utf8::Decode(S, APos));
}

int CompareServerEqual(std::string_view A, std::string_view B) {
  A = TrimBlanks(A);
  B = TrimBlanks(B);
  std::size_t I = 0, J = 0;
  while (I < A.size() && J < B.size()) {
    const char32_t X = ServerFoldedAt(A, I), Y = ServerFoldedAt(B, J);
    if (X != Y) return X < Y ? -1 : 1;
  }
  if (I < A.size()) return 1;
  if (J < B.size()) return -1;
  return 0;
}

namespace {

// The order of two texts that are not equal (AEqual, their CompareServerEqual, is not 0).
int CompareUnequal(std::string_view A, std::string_view B, int AEqual, int ALocaleId) {
  const int Locale = AnsiCompareStr(AnsiLowerCase(TrimBlanks(A)), AnsiLowerCase(TrimBlanks(B)), ALocaleId);
  return Locale != 0 ? (Locale < 0 ? -1 : 1) : AEqual;
}

} // namespace

// Equal texts, the most of a sort's comparisons where values repeat, need no locale.
int CompareServerOrder(std::string_view A, std::string_view B) {
  const int Equal = CompareServerEqual(A, B);
  return Equal == 0 ? 0 : CompareUnequal(A, B, Equal, FormatLocaleId());
}

int CompareServerOrder(std::string_view A, std::string_view B, int ALocaleId) {
  const int Equal = CompareServerEqual(A, B);
  return Equal == 0 ? 0 : CompareUnequal(A, B, Equal, ALocaleId);
}

// The characters a varchar holds, in the order of one locale: U+0000 to U+00FF, the characters of
// Windows-1252's bytes 0x80 to 0x9F, and their lower cases. A character and its lower case share a place.
struct ServerCharTable {
  int LocaleId = 0;
  std::array<std::uint32_t, 0x100> Low{};
  std::vector<std::pair<char32_t, std::uint32_t>> High; // by code point
  std::vector<std::string> Sorted;                      // the lower cases in order, as UTF-8

  explicit ServerCharTable(int ALocaleId) : LocaleId(ALocaleId) {
    std::vector<char32_t> Chars;
    for (int B = 0; B < 0x100; ++B) {
      Chars.push_back(static_cast<char32_t>(B));
      std::size_t Pos = 0;
      const std::string Cp = Cp1252ToUtf8(std::string(1, static_cast<char>(B)));
      Chars.push_back(utf8::Decode(Cp, Pos));
    }
    std::vector<char32_t> Lower;
    for (const char32_t C : Chars) Lower.push_back(AnsiLowerChar(C));
    std::sort(Lower.begin(), Lower.end());
    Lower.erase(std::unique(Lower.begin(), Lower.end()), Lower.end());
    std::vector<std::pair<std::string, char32_t>> Texts;
    for (const char32_t C : Lower) Texts.emplace_back(utf8::Encode(C), C);
    std::sort(Texts.begin(), Texts.end(), [&](const auto& X, const auto& Y) {
      return CompareServerOrder(X.first, Y.first, LocaleId) < 0;
    });
    std::vector<std::pair<char32_t, std::uint32_t>> Places;
    for (std::size_t I = 0; I < Texts.size(); ++I) {
      Places.emplace_back(Texts[I].second, static_cast<std::uint32_t>(2 * I + 2));
      Sorted.push_back(std::move(Texts[I].first));
    }
    std::sort(Places.begin(), Places.end());
    const auto PlaceOf = [&](char32_t C) {
      return std::lower_bound(Places.begin(), Places.end(), std::pair(AnsiLowerChar(C), std::uint32_t{0}))
          ->second;
    };
    for (const char32_t C : Chars)
      if (C < 0x100)
        Low[C] = PlaceOf(C);
      else
        High.emplace_back(C, PlaceOf(C));
    std::sort(High.begin(), High.end());
    High.erase(std::unique(High.begin(), High.end()), High.end());
  }

  std::uint32_t PlaceOf(char32_t C) const {
    if (C < 0x100) return Low[C];
    const auto It = std::lower_bound(High.begin(), High.end(), std::pair(C, std::uint32_t{0}));
    if (It != High.end() && It->first == C) return It->second;
    const char32_t L = AnsiLowerChar(C);
    if (L != C) return PlaceOf(L);
    const std::string Text = utf8::Encode(C);
    const auto Gap = std::partition_point(Sorted.begin(), Sorted.end(), [&](const std::string& T) {
      return CompareServerOrder(T, Text, LocaleId) < 0;
    });
    return static_cast<std::uint32_t>(2 * (Gap - Sorted.begin()) + 1);
  }
};

namespace {

// One table per collation, made when a range first needs it (a LIKE without one never does). A failure to
// make it (std::bad_alloc) leaves it to the next caller.
struct CharTables {
  std::array<std::once_flag, CollationLocales.size()> Made;
  std::array<std::unique_ptr<const ServerCharTable>, CollationLocales.size()> Owned;
  std::array<std::atomic<const ServerCharTable*>, CollationLocales.size()> Ready{};
};

CharTables& Tables() {
  static CharTables T;
  return T;
}

} // namespace

ServerCharOrder::ServerCharOrder(int ALocaleId) : FLocaleId(ALocaleId), FIndex(CollationIndex(ALocaleId)) {}

void ServerCharOrder::Prepare() {
  if (FTable != nullptr) return;
  CharTables& T = Tables();
  std::call_once(T.Made[FIndex], [&] {
    T.Owned[FIndex] = std::make_unique<const ServerCharTable>(CollationLocales[FIndex].LocaleId);
    T.Ready[FIndex].store(T.Owned[FIndex].get(), std::memory_order_release);
  });
  FTable = T.Owned[FIndex].get();
}

bool ServerCharOrderMade(int ALocaleId) {
  return Tables().Ready[CollationIndex(ALocaleId)].load(std::memory_order_acquire) != nullptr;
}

std::uint32_t ServerCharOrder::Place(char32_t C) const {
  if (C < 0x100) return FTable->Low[C];
  // Characters outside the table, each placed by a search of the table; a slot holds the last one of its
  // hash.
  struct Slot {
    const ServerCharTable* Table = nullptr;
    char32_t C = 0;
    std::uint32_t Place = 0;
  };
  thread_local std::array<Slot, 256> Cache;
  Slot& S = Cache[(C ^ (C >> 8)) & 0xFF];
  if (S.Table != FTable || S.C != C) S = Slot{FTable, C, FTable->PlaceOf(C)};
  return S.Place;
}

int ServerCharOrder::Compare(char32_t A, char32_t B) const {
  return CompareServerOrder(utf8::Encode(A), utf8::Encode(B), FLocaleId);
}

} // namespace kalvero::sql
