// Statement shapes for the tests and benchmarks of a connection's caches: many shapes, few words.
#pragma once

#include <cstddef>
#include <string>

namespace kalvero::testing {

// Conditions that hold for every row whose AColumn is a small whole number, joined by AND, one per place:
// AShape's digits in base 9 pick one of nine conditions for each of APlaces places, so that each AShape
// below 9^APlaces gives a shape of its own. No two literals of them are alike, as the literals of a repeated
// statement must differ to be told apart.
inline std::string ConditionsThatHold(std::size_t AShape, int APlaces, const std::string& AColumn,
                                      const std::string& AKey) {
  std::string S;
  for (int Place = 0; Place < APlaces; ++Place, AShape /= 9) {
    const std::string N = std::to_string(1000000 + 10 * Place + static_cast<int>(AShape % 9));
    const std::string Terms[] = {
        AColumn + " < " + N,      AColumn + " <= " + N,          AColumn + " > -" + N,
        AColumn + " >= -" + N,    AColumn + " <> " + N,          "NOT " + AColumn + " = " + N,
        AColumn + " IS NOT NULL", "NOT " + AColumn + " IS NULL", AKey + " < " + N};
    S += " AND " + Terms[AShape % 9];
  }
  return S;
}

} // namespace kalvero::testing
