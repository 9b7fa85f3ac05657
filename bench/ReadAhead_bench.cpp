// A one-row INSERT in a transaction whose open cursors hold a snapshot another connection has committed past:
// the cursors read their remaining rows ahead before the write takes the lock. One and two cursors (arg) over
// 3,000,000 rows (Id, V, a text of 100 characters; some 340 MB of file), each cursor having handed out its
// first row. Reported: the write's time (Seconds) and the heap in use right after it, above what was in use
// before it (HeapMB: the allocator's bytes in use, small chunks and mapped ones, with mallinfo2), where the
// rows read ahead wait until they are handed out. Then every row is read from every cursor and checked (the
// count, the sum of the keys, the values of each row), and the INSERT's row is read back.
// Target (Met): HeapMB at most 64 whatever the number of cursors, the rest of the rows in the temporary
// folder (some 300 MB a cursor there while they wait).
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

constexpr std::int64_t RowCount = 3000000;

double HeapInUse() {
  const struct mallinfo2 M = mallinfo2();
  return static_cast<double>(M.uordblks + M.hblkhd);
}

// The text of row AId: 100 letters, the first and last of them telling the row.
std::string TextOf(std::int64_t AId) {
  std::string T(100, static_cast<char>('a' + AId % 26));
  T.front() = static_cast<char>('A' + AId % 26);
  T.back() = static_cast<char>('A' + (AId / 26) % 26);
  return T;
}

// The database, made once for every run, in a folder of its own removed at the end.
struct BenchDatabase {
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kalvero_ahead_" + std::to_string(std::random_device{}()));
  std::string File = (Dir / "Bench.db").string();
  BenchDatabase() {
    std::filesystem::create_directories(Dir);
    SqliteConnection::CreateDatabase(File);
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative(
        "CREATE TABLE Big (Id int NOT NULL PRIMARY KEY, V int NOT NULL, T varchar(100) NOT NULL)");
    C.ExecuteNative("CREATE TABLE Log (A int)");
    C.ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?1) "
                    "INSERT INTO Big SELECT I, I * 7, upper(char(97 + I % 26)) || "
                    "printf('%.98c', char(97 + I % 26)) || upper(char(97 + (I / 26) % 26)) FROM N",
                    {Variant(RowCount)});
  }
  ~BenchDatabase() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};

const BenchDatabase& Database() {
  static const BenchDatabase Db;
  return Db;
}

std::unique_ptr<SqliteConnection> Connect() {
  auto C = std::make_unique<SqliteConnection>();
  C->SetParam("Database", Database().File);
  C->Open();
  return C;
}

void InsertBesideCursors(benchmark::State& AState) {
  const int Cursors = static_cast<int>(AState.range(0));
  auto C = Connect();
  auto Other = Connect();
  double Heap = 0, Seconds = 0;
  for (auto _ : AState) {
    C->BeginTransaction();
    std::vector<std::unique_ptr<TRowCursor>> Open;
    std::vector<Variant> Row;
    for (int I = 0; I < Cursors; ++I) {
      Open.push_back(C->OpenCursor("SELECT Id, V, T FROM dbo.Big ORDER BY Id"));
      Open.back()->Next(Row);
    }
    Other->Execute("INSERT INTO dbo.Log (A) VALUES (0)");
    const double Before = HeapInUse();
    const auto Start = std::chrono::steady_clock::now();
    C->Execute("INSERT INTO dbo.Log (A) VALUES (1)");
    Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    Heap = HeapInUse() - Before;
    AState.PauseTiming();
    for (auto& Cursor : Open) {
      std::int64_t Read = 1, Sum = 1;
      while (Cursor->Next(Row)) {
        const std::int64_t Id = Row.at(0).AsInt64();
        if (Id != Read + 1 || Row.at(1).AsInt64() != Id * 7 || Row.at(2).AsString() != TextOf(Id)) {
          AState.SkipWithError(("row " + std::to_string(Read + 1) + " is not as stored").c_str());
          return;
        }
        ++Read;
        Sum += Id;
      }
      if (Read != RowCount || Sum != RowCount * (RowCount + 1) / 2) {
        AState.SkipWithError(("a cursor gave " + std::to_string(Read) + " rows").c_str());
        return;
      }
    }
    if (C->Query("SELECT COUNT(*) FROM dbo.Log WHERE A = 1").Rows.at(0).at(0).AsInt64() != 1) {
      AState.SkipWithError("the INSERT's row is not there");
      return;
    }
    C->Rollback();
    AState.ResumeTiming();
  }
  AState.counters["Seconds"] = Seconds;
  AState.counters["HeapMB"] = Heap / (1024 * 1024);
  AState.counters["Met"] = Heap / (1024 * 1024) <= 64;
}
BENCHMARK(InsertBesideCursors)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
