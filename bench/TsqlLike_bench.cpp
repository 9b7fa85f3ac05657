// LIKE with a bracket range over a list of guest names: a range holds what the text order puts between its
// ends, and names of the letters a to z take no collator call for each character.
//  - GuestsByLetter: 20,000 names LIKE '[A-H]%' (a list of guests by their first letter).
//  - NamesWithOtherLetters: 20,000 names LIKE '%[^a-z ]%' (every character of each name is tested).
// Each run checks the count of names matched. Target: the second at most 4x the first.
#include "platform/sql/tsql/TsqlLike.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// 20,000 names of 23 characters; first letters run through the alphabet, one name in ten is double
// ("-"), and one in ten has an "é", which the text order puts between a and z.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> N = [] {
    std::vector<std::string> R;
    for (int I = 0; I < 20000; ++I) {
      std::string S(1, static_cast<char>('A' + I % 26));
      S += I % 10 == 0 ? "ndersen-Christiansen" : "ndersen Christiansen";
      S += I % 10 == 1 ? "\xc3\xa9" : "e";
      R.push_back(S + "xy");
    }
    return R;
  }();
  return N;
}

void Count(benchmark::State& AState, const char* APattern, int AExpected) {
  for (auto _ : AState) {
    int Matched = 0;
    for (const std::string& Name : Names()) Matched += kalvero::sql::TsqlLike(Name, APattern) ? 1 : 0;
    if (Matched != AExpected) AState.SkipWithError("wrong count of names matched");
    benchmark::DoNotOptimize(Matched);
  }
  AState.SetItemsProcessed(AState.iterations() * static_cast<std::int64_t>(Names().size()));
}

// Letters A to H open 8 of every 26 names: 20,000 / 26 * 8, rounded by where the cycle stops.
int FirstLettersAToH() {
  int N = 0;
  for (int I = 0; I < 20000; ++I) N += I % 26 < 8 ? 1 : 0;
  return N;
}

void GuestsByLetter(benchmark::State& AState) {
  Count(AState, "[A-H]%", FirstLettersAToH());
}
BENCHMARK(GuestsByLetter)->Unit(benchmark::kMillisecond);

void NamesWithOtherLetters(benchmark::State& AState) {
  Count(AState, "%[^a-z ]%", 2000);
}
BENCHMARK(NamesWithOtherLetters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
