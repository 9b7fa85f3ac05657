// The server's collation as the suite's connections run it: equality ignores trailing blanks, folds case per
// code point and keeps accents; the order is the locale's collator, ties broken by that equality. Every
// comparison of texts (the collations SQLite calls) goes through these; a LIKE range compares single
// characters by their places in ServerCharOrder, which CompareServerOrder decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvero::sql {

// The code point at APos folded to lower case; APos moves past it.
char32_t ServerFoldedAt(std::string_view S, std::size_t& APos);
// <0, 0 or >0.
int CompareServerEqual(std::string_view A, std::string_view B);
int CompareServerOrder(std::string_view A, std::string_view B);
// The same under the locale ALocaleId, not the configured one.
int CompareServerOrder(std::string_view A, std::string_view B, int ALocaleId);

struct ServerCharTable;

// Single characters in the order of CompareServerOrder under one locale, each character's place decided once.
// The characters of Windows-1252 and their lower cases have even places from a table made once per locale's
// collation; any other character has the odd place of the gap between two of those where it falls (kept in a
// small cache per thread). Two characters of different places are in the order of their places; two of one
// odd place are told apart only by Compare. The locale's table is made by the first Prepare of an order of
// that locale: one that places nothing costs nothing.
class ServerCharOrder {
public:
  explicit ServerCharOrder(int ALocaleId);
  int LocaleId() const { return FLocaleId; }
  // Takes the locale's table, made now if no order of that locale has been prepared before (it may throw
  // std::bad_alloc). Place needs it.
  void Prepare();
  // After Prepare; C is no surrogate unit.
  std::uint32_t Place(char32_t C) const;
  // CompareServerOrder of the two characters' texts.
  int Compare(char32_t A, char32_t B) const;

private:
  int FLocaleId;
  std::size_t FIndex;                      // in CollationLocales
  const ServerCharTable* FTable = nullptr; // once prepared
};

// Whether the table of the locale ALocaleId collates as has been made in this process.
bool ServerCharOrderMade(int ALocaleId);

} // namespace kalvero::sql
