// The server's collation as the suite's connections run it: equality ignores trailing blanks, folds case per
// code point and keeps accents; the order is the locale's collator, ties broken by that equality. Every
// comparison of texts (the collations SQLite calls, a LIKE range) goes through these.
#pragma once

#include <cstddef>
#include <string_view>

namespace kalvero::sql {

// The code point at APos folded to lower case; APos moves past it.
char32_t ServerFoldedAt(std::string_view S, std::size_t& APos);
// <0, 0 or >0.
int CompareServerEqual(std::string_view A, std::string_view B);
int CompareServerOrder(std::string_view A, std::string_view B);

} // namespace kalvero::sql
