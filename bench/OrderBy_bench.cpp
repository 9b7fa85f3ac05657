// TOP n ... ORDER BY of an indexed key that is no text, through the SQL layer, at 10,000 and 1,000,000 rows:
// the key's index serves the order, so SQLite reads n rows of it instead of sorting every row first. Cases:
// the int primary key (SELECT TOP 3 Id FROM Big ORDER BY Id DESC), an indexed datetime column, and a cursor
// with an ORDER BY of the key that hands out its first row. Each run checks the rows it gets. The
// connection is open before timing starts; a statement's translation is kept after its first run.
// Target: each case costs the same at 1,000,000 rows as at 10,000 (at most 1.5x; sorting every row made
// TOP 3 by the key take some 200 ms at 1,000,000 rows).
// BM_SortNamesByText sorts 20,000 rows of 78 names by a text column (SELECT Name FROM Names ORDER BY Name,
// da-DK: æ ø å after z), so that most comparisons meet equal names, and checks the order. Measured in
// instructions by callgrind (--toggle-collect='*SortNames(*'). Target: a sort at most 840 M instructions in a
// Release build (equal names compared without reading the locale).
#include "platform/rtl/FormatSettings.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

// Name K of the 78 the names' table holds, in da-DK's order by K: a first letter of the Danish alphabet and
// one of three endings.
std::string SortedName(int K) {
  static const char* const Letters[] = {"A", "B", "C", "D", "E", "F",        "G",        "H",       "I",
                                        "J", "K", "L", "M", "N", "O",        "P",        "R",       "S",
                                        "T", "U", "V", "Y", "Z", "\xc3\x86", "\xc3\x98", "\xc3\x85"};
  static const char* const Endings[] = {"berg", "holm", "lund"};
  return std::string(Letters[K / 3]) + Endings[K % 3];
}
constexpr int NamesRows = 20000, NamesDistinct = 78;
// The name of row I, the names scattered over the rows.
int NameOfRow(int I) {
  return I * 31 % NamesDistinct;
}

// A database of ARows rows, made once for every run, in a folder of its own removed at the end. Row I has
// Id I and a datetime I minutes after 2000-01-01, so that both orders are the same. Its table Names has
// NamesRows rows of the names above.
struct BenchDatabase {
  std::filesystem::path Dir;
  std::string File;
  explicit BenchDatabase(std::int64_t ARows) {
    Dir =
        std::filesystem::temp_directory_path() / ("kalvero_order_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(Dir);
    File = (Dir / "Bench.db").string();
    SqliteConnection::CreateDatabase(File);
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative("CREATE TABLE Big (Id int NOT NULL PRIMARY KEY, At datetime NOT NULL, Name varchar(20) "
                    "COLLATE NOCASE NOT NULL)");
    C.ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?1) "
                    "INSERT INTO Big SELECT I, strftime('%Y-%m-%d %H:%M:%S.000', '2000-01-01', '+' || I || "
                    "' minutes'), 'name ' || I FROM N",
                    {Variant(ARows)});
    C.ExecuteNative("CREATE INDEX IxBigAt ON Big (At)");
    C.ExecuteNative(
        "CREATE TABLE Names (Id int NOT NULL PRIMARY KEY, Name varchar(20) COLLATE NOCASE NOT NULL)");
    C.BeginTransaction();
    for (int I = 0; I < NamesRows; ++I)
      C.ExecuteNative("INSERT INTO Names VALUES (?1, ?2)", {Variant(I), Variant(SortedName(NameOfRow(I)))});
    C.Commit();
  }
  ~BenchDatabase() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};

std::unique_ptr<SqliteConnection> Connect(std::int64_t ARows) {
  static std::map<std::int64_t, std::unique_ptr<BenchDatabase>> Databases;
  auto& Db = Databases[ARows];
  if (!Db) Db = std::make_unique<BenchDatabase>(ARows);
  auto C = std::make_unique<SqliteConnection>();
  C->SetParam("Database", Db->File);
  C->Open();
  return C;
}

// The Ids of the rows of ASql, checked against the last three Ids of ARows.
void RunTop(benchmark::State& AState, const char* ASql) {
  const std::int64_t N = AState.range(0);
  const auto C = Connect(N);
  for (auto _ : AState) {
    const TResultSet R = C->Query(ASql);
    if (R.Rows.size() != 3 || R.Rows[0].at(0).AsInt64() != N || R.Rows[1].at(0).AsInt64() != N - 1 ||
        R.Rows[2].at(0).AsInt64() != N - 2) {
      AState.SkipWithError("the rows are not the last three");
      return;
    }
  }
}

void BM_TopByIntKey(benchmark::State& AState) {
  RunTop(AState, "SELECT TOP 3 Id FROM Big ORDER BY Id DESC");
}
BENCHMARK(BM_TopByIntKey)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_TopByIndexedDatetime(benchmark::State& AState) {
  RunTop(AState, "SELECT TOP 3 Id FROM Big ORDER BY At DESC");
}
BENCHMARK(BM_TopByIndexedDatetime)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_CursorFirstRowByIntKey(benchmark::State& AState) {
  const std::int64_t N = AState.range(0);
  const auto C = Connect(N);
  std::vector<Variant> Row;
  for (auto _ : AState) {
    const auto Cursor = C->OpenCursor("SELECT Id, Name FROM Big ORDER BY Id DESC");
    if (!Cursor->Next(Row) || Row.at(0).AsInt64() != N ||
        Row.at(1).AsString() != "name " + std::to_string(N)) {
      AState.SkipWithError("the first row is not the last one");
      return;
    }
  }
}
BENCHMARK(BM_CursorFirstRowByIntKey)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// One sort, checked: a function of its own, so that callgrind counts it alone.
[[gnu::noinline]] bool SortNames(SqliteConnection& AC, const std::vector<std::string>& AExpected) {
  const TResultSet R = AC.Query("SELECT Name FROM Names ORDER BY Name");
  bool Right = R.Rows.size() == AExpected.size();
  for (std::size_t I = 0; Right && I < AExpected.size(); ++I)
    Right = R.Rows[I].at(0).AsString() == AExpected[I];
  return Right;
}

void BM_SortNamesByText(benchmark::State& AState) {
  SetFormatSettings(TFormatSettings::ForLocale(1030));
  const auto C = Connect(10000);
  std::vector<int> Count(NamesDistinct);
  for (int I = 0; I < NamesRows; ++I) ++Count[NameOfRow(I)];
  std::vector<std::string> Expected;
  for (int K = 0; K < NamesDistinct; ++K) Expected.insert(Expected.end(), Count[K], SortedName(K));
  for (auto _ : AState)
    if (!SortNames(*C, Expected)) {
      AState.SkipWithError("the names are not in da-DK's order");
      return;
    }
}
BENCHMARK(BM_SortNamesByText)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
