// Start-up cost of the catalogue: building all 451 definitions (time and heap), finding the last table by
// name, and copying one definition the way a query takes its private copy; and the server catalogue as
// SQLite answers it: Keymender's column test (SysObjects joined with SysColumns) on a product database of 451
// tables, on a fresh connection each time, as in a fresh process.
// Targets: build at most 2 ms (median) and 3 MB of heap; the column test under 1 ms.
#include "platform/sql/sqlite/SqliteConnection.h"
#include "schema/KalveroFX.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <memory>
#include <random>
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

// A product database of 451 tables of 12 columns each, Personel among them.
struct ColumnTestDb {
  std::filesystem::path Dir;
  std::string File;
  ColumnTestDb() {
    std::random_device Rd;
    Dir = std::filesystem::temp_directory_path() / ("kalvero_catalogue_bench_" + std::to_string(Rd()));
    std::filesystem::create_directories(Dir);
    File = (Dir / "Product.db").string();
    sql::SqliteConnection::CreateDatabase(File);
    sql::SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.BeginTransaction();
    for (int T = 1; T <= 450; ++T) {
      std::string Sql = "CREATE TABLE Table" + std::to_string(T) + " (Id int PRIMARY KEY";
      for (int Col = 1; Col < 12; ++Col) Sql += ", Column" + std::to_string(Col) + " varchar(50)";
      C.ExecuteNative(Sql + ")");
    }
    C.ExecuteNative("CREATE TABLE Personel (UserIDNumber int PRIMARY KEY, Obsolete_Passwd varchar(50), "
                    "PasswordHash varchar(64))");
    C.Commit();
  }
  ~ColumnTestDb() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};

void BM_ColumnTestOnAFreshConnection(benchmark::State& AState) {
  static ColumnTestDb Db;
  for (auto _ : AState) {
    AState.PauseTiming();
    sql::SqliteConnection C;
    C.SetParam("Database", Db.File);
    C.Open();
    AState.ResumeTiming();
    const sql::TResultSet R = C.Query(
        "SELECT SysColumns.Name FROM SysObjects INNER JOIN SysColumns ON SysColumns.Id = SysObjects.ID AND "
        "SysColumns.Name = 'Obsolete_Passwd' WHERE SysObjects.Name = 'Personel' ");
    if (R.Rows.size() != 1) AState.SkipWithError("the column was not found");
    AState.PauseTiming();
    C.Close();
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_ColumnTestOnAFreshConnection)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kalvero

BENCHMARK_MAIN();
