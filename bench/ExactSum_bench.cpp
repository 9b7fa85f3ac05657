// SUM over 1,000,000 rows of a decimal(10, 2) column, exact in whole hundredths, and of a decimal of no known
// scale (a product database's, exact to the scale each value writes), against the same SUM of a float column,
// which SQLite adds in doubles. All run in one program on one table; each checks its total (the decimals'
// exactly: 495000, the float's within a cent). Target: the exact SUM of decimal(10, 2) at most 1.5x the float
// one.
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

constexpr int Rows = 1000000;

// A table L of Rows rows, Amt, D and F all (i mod 100) / 100, on one connection for the whole run.
struct SumDatabase {
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kalvero_exactsum_" + std::to_string(std::random_device{}()));
  SqliteConnection C;
  SumDatabase() {
    std::filesystem::create_directories(Dir);
    const std::string File = (Dir / "Bench.db").string();
    CreateProductDatabase(File, {{"T", {{"Id", TFieldType::ftInteger, 0, true}}}});
    C.SetParam("Database", File);
    C.Open();
    C.Execute("CREATE TABLE L (Id int, Amt decimal(10, 2), F float)");
    C.ExecuteNative("ALTER TABLE L ADD COLUMN D decimal"); // as a product database declares it
    C.ExecuteNative(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " + std::to_string(Rows) +
        ") INSERT INTO L SELECT I, (I % 100) / 100.0, (I % 100) / 100.0, (I % 100) / 100.0 FROM N");
  }
  ~SumDatabase() {
    C.Close();
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};
SqliteConnection& Connection() {
  static SumDatabase Db;
  return Db.C;
}

// The total ASql gives; the run is skipped with the error where it is not within ATolerance of 495000.
void Sum(benchmark::State& AState, const char* ASql, double ATolerance) {
  SqliteConnection& C = Connection();
  for (auto _ : AState) {
    double Got = -1;
    try {
      const TResultSet R = C.Query(ASql);
      Got = R.Rows.at(0).at(0).AsDouble();
    } catch (const EDatabaseError& E) {
      return AState.SkipWithError(E.Message().c_str());
    }
    if (!(std::fabs(Got - 495000) <= ATolerance))
      return AState.SkipWithError(("gave " + std::to_string(Got) + ", not 495000").c_str());
  }
  AState.SetItemsProcessed(AState.iterations() * Rows);
}

void SumDecimal(benchmark::State& AState) {
  Sum(AState, "SELECT SUM(Amt) FROM L", 0);
}
BENCHMARK(SumDecimal)->Unit(benchmark::kMillisecond);

void SumDecimalOfNoKnownScale(benchmark::State& AState) {
  Sum(AState, "SELECT SUM(D) FROM L", 0);
}
BENCHMARK(SumDecimalOfNoKnownScale)->Unit(benchmark::kMillisecond);

void SumFloat(benchmark::State& AState) {
  Sum(AState, "SELECT SUM(F) FROM L", 0.01);
}
BENCHMARK(SumFloat)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
