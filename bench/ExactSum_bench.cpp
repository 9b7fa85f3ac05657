// SUM over 1,000,000 rows of a decimal of no known scale (a product database's, exact to the scale each value
// writes), of a decimal(10, 2) column, exact in whole hundredths, and of a float column, which SQLite adds in
// doubles; then + and AVG over the decimal of no known scale beside the same over the float. All run in one
// program on one table; each checks its result (the decimals' exactly, the floats' within a cent). Target:
// the SUM of the decimal of no known scale at most 1.5x the float one.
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

// The value ASql gives; the run is skipped with the error where it is not within ATolerance of AWant.
void Run(benchmark::State& AState, const char* ASql, double AWant, double ATolerance) {
  SqliteConnection& C = Connection();
  for (auto _ : AState) {
    double Got = -1;
    try {
      const TResultSet R = C.Query(ASql);
      Got = R.Rows.at(0).at(0).AsDouble();
    } catch (const EDatabaseError& E) {
      return AState.SkipWithError(E.Message().c_str());
    }
    if (!(std::fabs(Got - AWant) <= ATolerance))
      return AState.SkipWithError(("gave " + std::to_string(Got) + ", not " + std::to_string(AWant)).c_str());
  }
  AState.SetItemsProcessed(AState.iterations() * Rows);
}

BENCHMARK_CAPTURE(Run, SumDecimalOfNoKnownScale, "SELECT SUM(D) FROM L", 495000, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, SumDecimal, "SELECT SUM(Amt) FROM L", 495000, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, SumFloat, "SELECT SUM(F) FROM L", 495000, 0.01)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, SumOfSumsOfNoKnownScale, "SELECT SUM(D + D) FROM L", 990000, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, SumOfSumsOfFloat, "SELECT SUM(F + F) FROM L", 990000, 0.01)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, AvgOfNoKnownScale, "SELECT AVG(D) FROM L", 0.495, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, AvgOfFloat, "SELECT AVG(F) FROM L", 0.495, 1e-8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
