// Keymender's batch: 10,000 UPDATE statements separated by CR LF, run in one call through the SQL layer
// (tokenized, then translated and run statement by statement inside a savepoint, a statement that differs
// from the one before only in its literals taking over its translation), against the same updates through the
// raw sqlite3 API with one prepared statement. Both run inside a transaction that is rolled back, so every
// run starts equal. Target: Layer/Raw at most 1.5 (Release build).
//
// BM_UpdateBatchInTransaction: batches of 2,500 to 20,000 UPDATEs inside the client's own transaction (so the
// layer runs each batch in a savepoint), by an indexed varchar, by an indexed int and by the primary key of a
// wide table, over 20,000 rows in key order, each round running the layer and the raw statement back to back
// in alternating order. Its counters: Ratio, the median of the rounds' Layer/Raw ratios (target at most 1.5),
// and the layer's and the raw side's microseconds per statement, which stay flat from 2,500 to 20,000
// statements when the batch is linear in its length.
//
// BM_WideBatch: batches of 2,500 to 40,000 UPDATEs and DELETEs on a 100,000-row wide table, by its primary
// key, by an indexed varchar and by an indexed int, their keys spread over the table, inside the client's
// transaction (where the batch's savepoint keeps a copy of every page it changes, past the 16 MB kept in
// memory from about 4,000 statements on) and outside it (the batch's own transaction, committed). The same
// counters and target, with time per statement flat from 2,500 to 40,000.
#include "bench/RawSqlite.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "platform/sql/tsql/TsqlDialect.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
      Wide += ", Text" + std::to_string(K) + " varchar(64) COLLATE NOCASE NOT NULL";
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

// Each round runs the layer and the raw side back to back, in alternating order. Counters: Ratio, the median
// of the rounds' Layer/Raw ratios (target at most 1.5), and the layer's and the raw side's microseconds per
// statement, which stay flat across batch lengths when a batch is linear in its length.
template <class TLayer, class TRaw>
void PairedRounds(benchmark::State& State, int AStatements, TLayer ARunLayer, TRaw ARunRaw) {
  std::vector<double> Ratios, LayerTimes, RawTimes;
  bool LayerFirst = true;
  for (auto _ : State) {
    double L = 0, R = 0;
    if (LayerFirst) {
      L = ARunLayer();
      R = ARunRaw();
    } else {
      R = ARunRaw();
      L = ARunLayer();
    }
    LayerFirst = !LayerFirst;
    State.SetIterationTime(L);
    Ratios.push_back(L / R);
    LayerTimes.push_back(L);
    RawTimes.push_back(R);
  }
  const auto Median = [](std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V.empty() ? 0.0 : V[V.size() / 2];
  };
  State.counters["Ratio"] = Median(Ratios);
  State.counters["LayerUsPerStmt"] = Median(LayerTimes) * 1e6 / AStatements;
  State.counters["RawUsPerStmt"] = Median(RawTimes) * 1e6 / AStatements;
  State.SetItemsProcessed(State.iterations() * AStatements);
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
  PairedRounds(State, Statements, RunLayer, RunRaw);
  sqlite3_finalize(St);
  sqlite3_close_v2(Db);
}

// A 100,000-row wide table (an int key, an indexed varchar, an indexed int and 31 more columns, about 6 rows
// to a page) for batches whose statements meet the table at keys spread over it, one page after another:
// statement I meets row WideKey(I).
constexpr int WideTableRows = 100000;

enum class WideOp { Update, Delete };
enum class WidePlace { InClientTransaction, Outside };

int WideKey(int AStatement) {
  return static_cast<int>(static_cast<std::int64_t>(AStatement) * 7919 % WideTableRows) + 1;
}

// A row as the fixture made it, in SQLite's own SQL: ?1 is the key.
std::string WideInsertSql() {
  std::string S = "INSERT INTO WideRows VALUES (?1, 'code' || ?1, 500000 + ?1, 0";
  for (int K = 0; K < WideColumns; ++K) S += ", 'some text of column " + std::to_string(K) + "'";
  return S + ")";
}

struct WideFixture : BenchDatabase {
  WideFixture() : BenchDatabase("kalvero_wide_bench_") {
    const auto C = Connect();
    std::string Create =
        "CREATE TABLE WideRows (Id int NOT NULL PRIMARY KEY, Code varchar(20) COLLATE NOCASE NOT "
        "NULL, Num int NOT NULL, Stamp int NOT NULL";
    for (int K = 0; K < WideColumns; ++K)
      Create += ", Text" + std::to_string(K) + " varchar(64) COLLATE NOCASE NOT NULL";
    C->ExecuteNative(Create + ")");
    C->ExecuteNative("CREATE INDEX WideRows_Code ON WideRows (Code)");
    C->ExecuteNative("CREATE INDEX WideRows_Num ON WideRows (Num)");
    const std::string Insert = WideInsertSql();
    C->BeginTransaction();
    for (int Id = 1; Id <= WideTableRows; ++Id) C->ExecuteNative(Insert, {Variant(Id)});
    C->Commit();
  }
};

WideFixture& SharedWide() {
  static WideFixture F;
  return F;
}

// The WHERE clause of statement I, in the layer's script and for the raw statement (?2).
std::string WideWhere(BatchKey AKey, int AStatement) {
  const int Key = WideKey(AStatement);
  switch (AKey) {
  case BatchKey::IndexedVarchar:
    return " WHERE Code = 'code" + std::to_string(Key) + "'";
  case BatchKey::IndexedInt:
    return " WHERE Num = " + std::to_string(500000 + Key);
  default:
    return " WHERE Id = " + std::to_string(Key);
  }
}

// The values a run writes: runs alternate between two sets, so that a committed run changes every row it
// meets (SQLite leaves a page alone when a row is written back unchanged).
std::string WideText(int ASet, int AStatement) {
  return Hash(static_cast<char>('C' + ASet), AStatement);
}
int WideStamp(int ASet, int AStatement) {
  return AStatement % 1000 + 7 + ASet;
}

std::string WideScript(BatchKey AKey, WideOp AOp, int ASet, int AStatements) {
  std::string S;
  for (int I = 1; I <= AStatements; ++I) {
    if (AOp == WideOp::Update)
      S += "UPDATE dbo.WideRows SET Text3 = '" + WideText(ASet, I) +
           "', Stamp = " + std::to_string(WideStamp(ASet, I));
    else
      S += "DELETE FROM dbo.WideRows";
    S += WideWhere(AKey, I) + "\r\n";
  }
  return S;
}

// Args: the key (BatchKey; WidePrimaryKey is the wide table's key), the operation (WideOp), where the batch
// runs (WidePlace) and the number of statements. The raw side runs its prepared statement inside BEGIN, and
// commits where the layer's batch commits; rows a committed DELETE took are put back between runs, untimed.
void BM_WideBatch(benchmark::State& State) {
  const auto Key = static_cast<BatchKey>(State.range(0));
  const auto Op = static_cast<WideOp>(State.range(1));
  const auto Place = static_cast<WidePlace>(State.range(2));
  const int Statements = static_cast<int>(State.range(3));
  WideFixture& F = SharedWide();
  const std::string Scripts[2] = {WideScript(Key, Op, 0, Statements), WideScript(Key, Op, 1, Statements)};
  std::vector<std::string> Texts[2], Codes;
  for (int I = 1; I <= Statements; ++I) {
    for (int Set = 0; Set < 2; ++Set) Texts[Set].push_back(WideText(Set, I));
    Codes.push_back("code" + std::to_string(WideKey(I)));
  }
  const auto C = F.Connect();
  sqlite3* Db = bench::OpenRawSqlite(F.File.c_str());
  const std::string Where = Key == BatchKey::IndexedVarchar ? " WHERE Code = ?2"
                            : Key == BatchKey::IndexedInt   ? " WHERE Num = ?2"
                                                            : " WHERE Id = ?2";
  const std::string RawSql =
      (Op == WideOp::Update ? "UPDATE WideRows SET Text3 = ?1, Stamp = ?3" : "DELETE FROM WideRows") + Where;
  sqlite3_stmt* St = nullptr;
  sqlite3_stmt* PutBack = nullptr;
  sqlite3_prepare_v2(Db, RawSql.c_str(), -1, &St, nullptr);
  sqlite3_prepare_v2(Db, WideInsertSql().c_str(), -1, &PutBack, nullptr);
  if (const char* Differs = bench::SettingThatDiffers(C->Handle(), Db))
    State.SkipWithError((std::string("the two sides are opened with different ") + Differs).c_str());
  const bool InClient = Place == WidePlace::InClientTransaction;
  const bool Committed = !InClient;
  int Set = 0;
  const auto PutRowsBack = [&] {
    if (!Committed || Op != WideOp::Delete) return;
    sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    for (int I = 1; I <= Statements; ++I) {
      sqlite3_bind_int(PutBack, 1, WideKey(I));
      if (sqlite3_step(PutBack) != SQLITE_DONE) State.SkipWithError("putting a row back failed");
      sqlite3_reset(PutBack);
    }
    sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
  };
  const auto RunLayer = [&] {
    const std::string& Script = Scripts[Set];
    Set = 1 - Set;
    if (InClient) C->BeginTransaction();
    const double T = Seconds();
    const std::int64_t Changed = C->ExecuteDirect(Script);
    const double Took = Seconds() - T;
    if (InClient) C->Rollback();
    if (Changed != Statements) State.SkipWithError("the layer's batch changed other rows");
    PutRowsBack();
    return Took;
  };
  const auto RunRaw = [&] {
    const std::vector<std::string>& Text = Texts[Set];
    const int ValueSet = Set;
    Set = 1 - Set;
    if (InClient) sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    const double T = Seconds();
    if (Committed) sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    for (int I = 1; I <= Statements; ++I) {
      if (Op == WideOp::Update) {
        const std::string& H = Text[static_cast<std::size_t>(I - 1)];
        sqlite3_bind_text(St, 1, H.data(), static_cast<int>(H.size()), SQLITE_STATIC);
        sqlite3_bind_int(St, 3, WideStamp(ValueSet, I));
      }
      if (Key == BatchKey::IndexedVarchar) {
        const std::string& N = Codes[static_cast<std::size_t>(I - 1)];
        sqlite3_bind_text(St, 2, N.data(), static_cast<int>(N.size()), SQLITE_STATIC);
      } else {
        sqlite3_bind_int(St, 2, Key == BatchKey::IndexedInt ? 500000 + WideKey(I) : WideKey(I));
      }
      if (sqlite3_step(St) != SQLITE_DONE || sqlite3_changes(Db) != 1)
        State.SkipWithError("statement failed");
      sqlite3_reset(St);
    }
    if (Committed) sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
    const double Took = Seconds() - T;
    if (InClient) sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
    PutRowsBack();
    return Took;
  };
  PairedRounds(State, Statements, RunLayer, RunRaw);
  sqlite3_finalize(PutBack);
  sqlite3_finalize(St);
  sqlite3_close_v2(Db);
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

BENCHMARK(BM_WideBatch)
    ->ArgsProduct({{static_cast<int>(BatchKey::WidePrimaryKey), static_cast<int>(BatchKey::IndexedVarchar),
                    static_cast<int>(BatchKey::IndexedInt)},
                   {static_cast<int>(WideOp::Update), static_cast<int>(WideOp::Delete)},
                   {static_cast<int>(WidePlace::InClientTransaction), static_cast<int>(WidePlace::Outside)},
                   {2500, 10000, 40000}})
    ->ArgNames({"key", "op", "outside", "statements"})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
