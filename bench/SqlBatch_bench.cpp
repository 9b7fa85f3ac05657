// Keymender's batch: 10,000 UPDATE statements separated by CR LF, run in one call through the SQL layer
// (tokenized, then translated and run statement by statement inside a savepoint, a statement that differs
// from the one before only in its literals taking over its translation), against the same updates through the
// raw sqlite3 API with one prepared statement. Both run inside a transaction that is rolled back, so every
// run starts equal. Target: Layer/Raw at most 1.5 (Release build).
//
// BM_UpdateBatchInTransaction: batches of 2,500 to 20,000 UPDATEs inside the client's own transaction (so the
// layer runs each batch in a savepoint), by an indexed varchar, by an indexed int and by the primary key of a
// wide table, each round running the layer and the raw statement back to back in alternating order. Its
// counters: Ratio, the median of the rounds' Layer/Raw ratios (target at most 1.5), and the layer's and the
// raw side's microseconds per statement, which stay flat from 2,500 to 20,000 statements when the batch is
// linear in its length.
#include "bench/RawSqlite.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "platform/sql/tsql/TsqlDialect.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

constexpr int Rows = 10000;

// A new database in a temporary folder of its own, removed at the end.
struct BenchDatabase {
  std::filesystem::path Dir;
  std::string File;

  explicit BenchDatabase(const char* AFolder) {
    std::random_device Rd;
    Dir = std::filesystem::temp_directory_path() / (AFolder + std::to_string(Rd()));
    std::filesystem::create_directories(Dir);
    File = (Dir / "Bench.db").string();
    SqliteConnection::CreateDatabase(File);
  }
  ~BenchDatabase() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
  // The SQL layer's connection to it, opened.
  std::unique_ptr<SqliteConnection> Connect() const {
    auto C = std::make_unique<SqliteConnection>();
    C->SetParam("Database", File);
    C->Open();
    return C;
  }
};

// A password hash: 64 characters AFill that end in AIndex's digits.
std::string Hash(char AFill, int AIndex) {
  std::string H(64, AFill);
  const std::string N = std::to_string(AIndex);
  H.replace(64 - N.size(), N.size(), N);
  return H;
}

struct Fixture : BenchDatabase {
  std::string Script;
  std::vector<std::string> Hashes;

  Fixture() : BenchDatabase("kalvero_bench_") {
    const auto C = Connect();
    C->ExecuteNative(
        "CREATE TABLE Personel (UserIDNumber int PRIMARY KEY, Obsolete_Passwd varchar(50) COLLATE "
        "NOCASE, PasswordHash varchar(64) COLLATE NOCASE)");
    C->BeginTransaction();
    for (int I = 1; I <= Rows; ++I)
      C->ExecuteNative("INSERT INTO Personel VALUES (?1, 'pw', '')", {Variant(I)});
    C->Commit();
    for (int I = 1; I <= Rows; ++I) {
      Hashes.push_back(Hash('A', I));
      Script += "UPDATE dbo.Personel SET PasswordHash = '" + Hashes.back() +
                "' WHERE UserIDNumber = " + std::to_string(I) + "\r\n";
    }
  }
};

Fixture& Shared() {
  static Fixture F;
  return F;
}

void BM_Layer_ExecuteDirect10000(benchmark::State& State) {
  Fixture& F = Shared();
  const auto C = F.Connect();
  for (auto _ : State) {
    C->BeginTransaction();
    benchmark::DoNotOptimize(C->ExecuteDirect(F.Script));
    C->Rollback();
  }
  State.SetItemsProcessed(State.iterations() * Rows);
}

void BM_RawSqlite_Prepared10000(benchmark::State& State) {
  Fixture& F = Shared();
  sqlite3* Db = bench::OpenRawSqlite(F.File.c_str());
  sqlite3_stmt* St = nullptr;
  sqlite3_prepare_v2(Db, "UPDATE Personel SET PasswordHash = ?1 WHERE UserIDNumber = ?2", -1, &St, nullptr);
  for (auto _ : State) {
    sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    std::int64_t Changed = 0;
    for (int I = 1; I <= Rows; ++I) {
      const std::string& H = F.Hashes[static_cast<std::size_t>(I - 1)];
      sqlite3_bind_text(St, 1, H.data(), static_cast<int>(H.size()), SQLITE_STATIC);
      sqlite3_bind_int(St, 2, I);
      if (sqlite3_step(St) != SQLITE_DONE) State.SkipWithError("update failed");
      Changed += sqlite3_changes(Db);
      sqlite3_reset(St);
    }
    benchmark::DoNotOptimize(Changed);
    sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(St);
  sqlite3_close_v2(Db);
  State.SetItemsProcessed(State.iterations() * Rows);
}

// The dialect's share: tokenizing, splitting and rewriting the script, without running it.
void BM_Layer_TranslateOnly10000(benchmark::State& State) {
  Fixture& F = Shared();
  for (auto _ : State) benchmark::DoNotOptimize(TranslateTsql(F.Script));
  State.SetItemsProcessed(State.iterations() * Rows);
}

// A table of staff with a secondary index on a varchar and one on an int, and a wide table of 32 columns;
// the columns are NOT NULL, as the product's are, so that SQLite keeps a statement journal for an UPDATE
// that may change several rows.
constexpr int BatchRows = 20000;
constexpr int WideColumns = 30;

enum class BatchKey { IndexedVarchar, IndexedInt, WidePrimaryKey };

struct BatchFixture : BenchDatabase {
  BatchFixture() : BenchDatabase("kalvero_batch_bench_") {
    const auto C = Connect();
    C->ExecuteNative(
        "CREATE TABLE Staff (UserIDNumber int NOT NULL PRIMARY KEY, UserName varchar(50) COLLATE "
        "NOCASE NOT NULL, EmployeeNo int NOT NULL, PasswordHash varchar(64) COLLATE NOCASE NOT NULL)");
    C->ExecuteNative("CREATE INDEX Staff_UserName ON Staff (UserName)");
    C->ExecuteNative("CREATE INDEX Staff_EmployeeNo ON Staff (EmployeeNo)");
    std::string Wide = "CREATE TABLE Wide (Id int NOT NULL PRIMARY KEY, Stamp int NOT NULL";
    for (int K = 0; K < WideColumns; ++K)
      Wide += ", Text" + std::to_string(K) + " varchar(50) COLLATE NOCASE NOT NULL";
    C->ExecuteNative(Wide + ")");
    std::string WideInsert = "INSERT INTO Wide VALUES (?1, 0";
    for (int K = 0; K < WideColumns; ++K) WideInsert += ", 'some text of column " + std::to_string(K) + "'";
    WideInsert += ")";
    C->BeginTransaction();
    for (int I = 1; I <= BatchRows; ++I) {
      C->ExecuteNative("INSERT INTO Staff VALUES (?1, ?2, ?3, '')",
                       {Variant(I), Variant("user" + std::to_string(I)), Variant(100000 + I)});
      C->ExecuteNative(WideInsert, {Variant(I)});
    }
    C->Commit();
  }
};

BatchFixture& SharedBatch() {
  static BatchFixture F;
  return F;
}

std::string BatchScript(BatchKey AKey, int AStatements) {
  std::string S;
  for (int I = 1; I <= AStatements; ++I) {
    const std::string N = std::to_string(I);
    switch (AKey) {
    case BatchKey::IndexedVarchar:
      S += "UPDATE dbo.Staff SET PasswordHash = '" + Hash('B', I) + "' WHERE UserName = 'user" + N + "'\r\n";
      break;
    case BatchKey::IndexedInt:
      S += "UPDATE dbo.Staff SET PasswordHash = '" + Hash('B', I) +
           "' WHERE EmployeeNo = " + std::to_string(100000 + I) + "\r\n";
      break;
    case BatchKey::WidePrimaryKey:
      S += "UPDATE dbo.Wide SET Text3 = '" + Hash('B', I) + "', Stamp = " + std::to_string(I % 1000 + 7) +
           " WHERE Id = " + N + "\r\n";
      break;
    }
  }
  return S;
}

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Args: the key (BatchKey) and the number of statements.
void BM_UpdateBatchInTransaction(benchmark::State& State) {
  const auto Key = static_cast<BatchKey>(State.range(0));
  const int Statements = static_cast<int>(State.range(1));
  BatchFixture& F = SharedBatch();
  const std::string Script = BatchScript(Key, Statements);
  std::vector<std::string> Hashes, Names;
  for (int I = 1; I <= Statements; ++I) {
    Hashes.push_back(Hash('B', I));
    Names.push_back("user" + std::to_string(I));
  }
  const auto C = F.Connect();
  sqlite3* Db = bench::OpenRawSqlite(F.File.c_str());
  sqlite3_stmt* St = nullptr;
  const char* RawSql =
      Key == BatchKey::IndexedVarchar ? "UPDATE Staff SET PasswordHash = ?1 WHERE UserName = ?2"
      : Key == BatchKey::IndexedInt   ? "UPDATE Staff SET PasswordHash = ?1 WHERE EmployeeNo = ?2"
                                      : "UPDATE Wide SET Text3 = ?1, Stamp = ?3 WHERE Id = ?2";
  sqlite3_prepare_v2(Db, RawSql, -1, &St, nullptr);
  if (const char* Differs = bench::SettingThatDiffers(C->Handle(), Db))
    State.SkipWithError((std::string("the two sides are opened with different ") + Differs).c_str());
  const auto RunLayer = [&] {
    C->BeginTransaction();
    const double T = Seconds();
    C->ExecuteDirect(Script);
    const double Took = Seconds() - T;
    C->Rollback();
    return Took;
  };
  const auto RunRaw = [&] {
    sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    const double T = Seconds();
    for (int I = 1; I <= Statements; ++I) {
      const std::string& H = Hashes[static_cast<std::size_t>(I - 1)];
      sqlite3_bind_text(St, 1, H.data(), static_cast<int>(H.size()), SQLITE_STATIC);
      if (Key == BatchKey::IndexedVarchar) {
        const std::string& N = Names[static_cast<std::size_t>(I - 1)];
        sqlite3_bind_text(St, 2, N.data(), static_cast<int>(N.size()), SQLITE_STATIC);
      } else {
        sqlite3_bind_int(St, 2, Key == BatchKey::IndexedInt ? 100000 + I : I);
        if (Key == BatchKey::WidePrimaryKey) sqlite3_bind_int(St, 3, I % 1000 + 7);
      }
      if (sqlite3_step(St) != SQLITE_DONE || sqlite3_changes(Db) != 1) State.SkipWithError("update failed");
      sqlite3_reset(St);
    }
    const double Took = Seconds() - T;
    sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Took;
  };
  std::vector<double> Ratios, LayerTimes, RawTimes;
  bool LayerFirst = true;
  for (auto _ : State) {
    double L = 0, R = 0;
    if (LayerFirst) {
      L = RunLayer();
      R = RunRaw();
    } else {
      R = RunRaw();
      L = RunLayer();
    }
    LayerFirst = !LayerFirst;
    State.SetIterationTime(L);
    Ratios.push_back(L / R);
    LayerTimes.push_back(L);
    RawTimes.push_back(R);
  }
  sqlite3_finalize(St);
  sqlite3_close_v2(Db);
  const auto Median = [](std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V.empty() ? 0.0 : V[V.size() / 2];
  };
  State.counters["Ratio"] = Median(Ratios);
  State.counters["LayerUsPerStmt"] = Median(LayerTimes) * 1e6 / Statements;
  State.counters["RawUsPerStmt"] = Median(RawTimes) * 1e6 / Statements;
  State.SetItemsProcessed(State.iterations() * Statements);
}

BENCHMARK(BM_Layer_TranslateOnly10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer_ExecuteDirect10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqlite_Prepared10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBatchInTransaction)
    ->ArgsProduct({{static_cast<int>(BatchKey::IndexedVarchar), static_cast<int>(BatchKey::IndexedInt),
                    static_cast<int>(BatchKey::WidePrimaryKey)},
                   {2500, 5000, 10000, 20000}})
    ->ArgNames({"key", "statements"})
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
