// Start-up cost of the catalogue: building all 451 definitions (time and heap), finding the last table by
// name, and copying one definition the way a query takes its private copy.
// Targets: build at most 2 ms (median) and 3 MB of heap.
#include "schema/KalveroFX.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace kalvero {
namespace {

// Heap in use by the allocator, chunk overhead included.
double HeapInUse() {
  return static_cast<double>(mallinfo2().uordblks);
}

void BM_BuildCatalogue(benchmark::State& AState) {
  double Heap = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    const double Before = HeapInUse();
    AState.ResumeTiming();
    auto Catalogue = std::make_unique<TKalveroDef>(true);
    benchmark::DoNotOptimize(Catalogue.get());
    AState.PauseTiming();
    Heap = HeapInUse() - Before;
    Catalogue.reset();
    AState.ResumeTiming();
  }
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  AState.counters["heap_bytes"] = Heap;
  AState.counters["process_peak_rss_bytes"] = static_cast<double>(Usage.ru_maxrss) * 1024;
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_TableByNameLast(benchmark::State& AState) {
  const TKalveroDef& Catalogue = *Kalvero;
  for (auto _ : AState) benchmark::DoNotOptimize(Catalogue.TableByName("zipcodes"));
}
BENCHMARK(BM_TableByNameLast);

// What a query pays to take its private copy of a definition (each entry created and assigned).
void BM_CopyCustomerDefinition(benchmark::State& AState) {
  const TCustomerDef& Source = *Kalvero->Customer;
  for (auto _ : AState) {
    TTableDef Copy(true);
    Copy.SetTableName(Source.TableName());
    for (const TAttribute* Entry : Source) {
      auto Item = std::make_unique<TAttribute>();
      Item->Assign(*Entry);
      Copy.Add(std::move(Item));
    }
    benchmark::DoNotOptimize(Copy.Count());
  }
}
BENCHMARK(BM_CopyCustomerDefinition)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kalvero

BENCHMARK_MAIN();
