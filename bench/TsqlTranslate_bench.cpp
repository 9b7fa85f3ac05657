// Translating long expressions: a chain of "+" grows about linearly with its length (each operator looks back
// only to the one before it), and nesting is refused long before it could matter.
#include "platform/sql/tsql/TsqlDialect.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void PlusChain(benchmark::State& AState) {
  const auto Terms = static_cast<int>(AState.range(0));
  std::string Sql = "SELECT Rank";
  for (int I = 1; I < Terms; ++I) Sql += " + 1";
  for (auto _ : AState) benchmark::DoNotOptimize(kalvero::sql::RewriteTsqlStatement(Sql));
  AState.SetComplexityN(Terms);
}
BENCHMARK(PlusChain)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
