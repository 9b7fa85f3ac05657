// Long statements through the T-SQL layer: the cost of each grows about linearly with the statement's length,
// which the doubling ranges show (Google Benchmark's fitted complexity: "O(N)" and a flat time per term).
// Each statement also runs on a connection and gives the value it should.
//  - PlusChain: translating chains of "+" (each operator looks back only to the one before it), in select
//    items of 1,000 terms.
//  - PlusChainRun: the same chain run on a connection: one flat call, whose depth in SQLite's parser does not
//    grow with the chain.
//  - NestedSubqueries: scalar subqueries nested in each other run on a connection, up to the 32 levels the
//    server takes, each typed once and within the depth SQLite's parser takes.
//  - DeepSubqueryKinds: scalar subqueries of 1 to 32 levels in a DECLARE's value, an IF condition, SELECT ...
//    INTO a # table, UPDATE ... FROM, DELETE alias FROM and DELETE without FROM, each written before its
//    query.
//  - DeepWritesScript: 30 UPDATEs of 32 levels differing in a literal, one translation for their shape.
//  - HoistedSubqueries: 10,000 subqueries of four levels in one statement against as many of two, their ratio
//    with its target, at most 4x.
//  - TextInList, DeclareLines: an IN list of n texts and a script of n DECLAREs run on a connection (each
//    literal and each declared name costs its own tokens).
//  - ValuesRows: reading an INSERT of n VALUES rows into columns of known types, as a connection's reader
//    does.
//  - WideRow: reading an INSERT of one row of n columns of known types, as a connection's reader does (each
//    pair of a column's type and its value's decided once).
//  - FirstInsert: the first INSERT of one row of n columns on a fresh connection, which reads the columns'
//    types from the schema (the table's columns read once, not once per column).
//  - WideJoin: a join of 3 and 5 tables of 1,999 columns of long names on a connection just opened, each row
//    asking its columns' types: 5 tables past the bound of the types kept, each table's columns read once.
//    Target: 5 tables at most about 5/3 the time of 3.
//  - SubqueriesInList: translating an IN list of n scalar subqueries (each item costs its own tokens).
//  - SubqueriesInValues: translating an INSERT of n VALUES rows, each first item a subquery holding a call
//    whose argument is a subquery (each row costs its own tokens).
//  - OuterAggregates, OuterAggregateColumns: n aggregates of an outer query's column in a subquery's WHERE,
//    and one such aggregate of n columns, run on a connection (the outer query's names read once).
//  - ColumnListTwice: an INSERT's column list of n names that an unseeded hash puts in one slot, against n
//    ordinary names, the first given again at the end.
//  - FromListTwice: a FROM list of n tables, the first alias given again at the end.
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/tsql/TsqlDialect.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

// A product database of one table with one row, on one connection for the whole run; removed at the end.
struct BenchDatabase {
  std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                              ("kalvero_translate_" + std::to_string(std::random_device{}()));
  SqliteConnection C;
  BenchDatabase() {
    std::filesystem::create_directories(Dir);
    const std::string File = (Dir / "Bench.db").string();
    CreateProductDatabase(File, {{"T",
                                  {{"Id", TFieldType::ftInteger, 0, true},
                                   {"Name", TFieldType::ftString, 20},
                                   {"Rank", TFieldType::ftInteger}}}});
    C.SetParam("Database", File);
    C.Open();
    C.Execute("INSERT INTO T VALUES (1, 'a', 5)");
  }
  ~BenchDatabase() {
    C.Close();
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};
BenchDatabase& Database() {
  static BenchDatabase Db;
  return Db;
}
SqliteConnection& Connection() {
  return Database().C;
}

// The first value of the first row ASql gives on the bench's connection, as text; the run is skipped with the
// error where it is not AWant.
bool Gives(benchmark::State& AState, const std::string& ASql, const std::string& AWant);

void PlusChain(benchmark::State& AState) {
  // In select items of 1,000 terms: a longer chain is refused (SQLite's parser takes 1,000).
  const auto Terms = static_cast<int>(AState.range(0));
  std::string Sql = "SELECT Rank";
  for (int I = 1; I < Terms; ++I) Sql += I % 1000 ? " + 1" : ", Rank";
  if (!Gives(AState, Sql + " FROM T", std::to_string(5 + std::min(Terms, 1000) - 1))) return;
  for (auto _ : AState) benchmark::DoNotOptimize(RewriteTsqlStatement(Sql));
  AState.SetComplexityN(Terms);
}
BENCHMARK(PlusChain)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

void RunEach(benchmark::State& AState, const std::string& AWant, const std::string& AHead,
             const std::string& ATail = {});

void PlusChainRun(benchmark::State& AState) {
  std::string Chain = "SELECT Rank";
  for (int I = 1; I < AState.range(0); ++I) Chain += I % 2 ? " + Id" : " - 1";
  // Rank (5), then +1 and -1 by turns: one more +1 where the chain has an even count of terms.
  RunEach(AState, AState.range(0) % 2 ? "5" : "6", Chain, " FROM T");
}
// Up to the longest chain taken (2,000 operands).
BENCHMARK(PlusChainRun)
    ->RangeMultiplier(2)
    ->Range(32, 1024)
    ->Arg(2000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

void NestedSubqueries(benchmark::State& AState) {
  const auto Levels = static_cast<int>(AState.range(0));
  std::string Sql = "SELECT ";
  for (int I = 0; I < Levels; ++I) Sql += "(SELECT MAX(Rank) + ";
  Sql += "1";
  for (int I = 0; I < Levels; ++I) Sql += " FROM T)";
  RunEach(AState, std::to_string(5 * Levels + 1), Sql);
}
BENCHMARK(NestedSubqueries)->RangeMultiplier(2)->Range(4, 32)->Complexity()->Unit(benchmark::kMicrosecond);

// ALevels nested scalar subqueries around AInner.
std::string Nested(int ALevels, const std::string& AInner) {
  std::string Sql;
  for (int L = 0; L < ALevels; ++L) Sql += "(SELECT ";
  return Sql + AInner + std::string(static_cast<std::size_t>(ALevels), ')');
}

// Scalar subqueries of 1 to 32 levels in each statement kind that writes them before its query where they are
// deeper than SQLite's parser reads: a DECLARE's value, an IF condition, SELECT ... INTO a # table, UPDATE
// ... FROM, DELETE alias FROM and DELETE without FROM; each run a new statement (by a name), checked by its
// value.
void DeepSubqueryKinds(benchmark::State& AState) {
  const auto Levels = static_cast<int>(AState.range(1));
  int Run = 0;
  const auto Kind = [&](int AKind) -> std::pair<std::string, std::string> {
    const std::string N = std::to_string(++Run);
    switch (AKind) {
    case 0:
      return {"DECLARE @v" + N + " int = " + Nested(Levels, "Rank FROM T") + " SELECT @v" + N, "5"};
    case 1:
      return {"IF " + Nested(Levels, "Rank FROM T") + " = 5 SELECT 'y' AS R" + N + " ELSE SELECT 'n'", "y"};
    case 2:
      return {"SELECT Id, " + Nested(Levels, "Rank FROM T") + " AS V INTO #B" + N +
                  " FROM T SELECT V FROM #B" + N + " DROP TABLE #B" + N,
              "5"};
    case 3:
      return {"UPDATE a" + N + " SET Rank = " + Nested(Levels, "5") + " FROM T a" + N +
                  " JOIN T b ON b.Id = a" + N + ".Id SELECT Rank FROM T",
              "5"};
    case 4:
      return {"DELETE a" + N + " FROM T a" + N + " WHERE a" + N + ".Id = " + Nested(Levels, "0") +
                  " SELECT COUNT(*) FROM T",
              "1"};
    default:
      return {"DELETE T WHERE Id = " + Nested(Levels, "0 AS R" + N) + " SELECT COUNT(*) FROM T", "1"};
    }
  };
  static const char* const Names[] = {
      "DECLARE", "IF", "SELECT INTO", "UPDATE FROM", "DELETE alias FROM", "DELETE without FROM"};
  AState.SetLabel(Names[AState.range(0)]);
  for (auto _ : AState) {
    const auto [Sql, Want] = Kind(static_cast<int>(AState.range(0)));
    if (!Gives(AState, Sql, Want)) break;
  }
}
BENCHMARK(DeepSubqueryKinds)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 2, 4, 8, 16, 32}})
    ->Unit(benchmark::kMicrosecond);

// A script of 30 writes whose subqueries nest 32 levels deep, differing only in a literal: one translation
// for their shape.
void DeepWritesScript(benchmark::State& AState) {
  int Round = 0;
  for (auto _ : AState) {
    std::string Script;
    ++Round;
    for (int K = 0; K < 30; ++K)
      Script += "UPDATE T SET Rank = " + Nested(32, std::to_string(Round * 100 + K)) + " WHERE Id = 1\r\n";
    if (!Gives(AState, Script + "SELECT Rank FROM T", std::to_string(Round * 100 + 29))) break;
  }
  Connection().Execute("UPDATE T SET Rank = 5");
  AState.counters["per_statement"] =
      benchmark::Counter(30, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DeepWritesScript)->Unit(benchmark::kMillisecond);

// AItems scalar subqueries of ALevels levels each, every one of its own value, in the IN list of one query
// that finds the table's one row (Rank 5 is the last item's value).
std::string InListOfSubqueries(int AItems, int ALevels) {
  std::string Sql = "SELECT COUNT(*) FROM T WHERE Rank IN (";
  for (int I = 0; I < AItems; ++I) Sql += (I ? ", " : "") + Nested(ALevels, std::to_string(AItems - I + 4));
  return Sql + ")";
}

// 10,000 subqueries of four levels in one statement, which the layer writes partly before the statement,
// against as many of two levels, which it writes as they stand: the time of each (translated, prepared and
// run anew) and their ratio, the median over rounds that run both back to back. Target: at most 4x (SQLite
// alone takes about 3x for the deeper ones).
void HoistedSubqueries(benchmark::State& AState) {
  const auto Items = static_cast<int>(AState.range(0));
  const std::string Two = InListOfSubqueries(Items, 2), Four = InListOfSubqueries(Items, 4);
  std::vector<double> Ratios;
  double TwoTime = 0, FourTime = 0;
  int Run = 0;
  const auto Timed = [&](const std::string& ASql, double& ASeconds) {
    const auto Start = std::chrono::steady_clock::now();
    const bool Right = Gives(AState, ASql + " AND " + std::to_string(++Run) + " > 0", "1");
    ASeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Right;
  };
  for (auto _ : AState) {
    if (!Timed(Two, TwoTime) || !Timed(Four, FourTime)) return;
    Ratios.push_back(FourTime / TwoTime);
  }
  std::sort(Ratios.begin(), Ratios.end());
  const double Ratio = Ratios[Ratios.size() / 2];
  AState.counters["two_levels_s"] = TwoTime;
  AState.counters["four_levels_s"] = FourTime;
  AState.counters["ratio"] = Ratio;
  AState.SetLabel(std::string("four levels against two: target at most 4x, ") +
                  (Ratio <= 4 ? "met" : "NOT MET"));
}
BENCHMARK(HoistedSubqueries)->Arg(10000)->Iterations(5)->Unit(benchmark::kSecond);

bool Gives(benchmark::State& AState, const std::string& ASql, const std::string& AWant) {
  std::string Got;
  try {
    const TResultSet R = Connection().Query(ASql);
    Got = R.Rows.empty() || R.Rows[0].empty() ? "no value" : VarToStr(R.Rows[0][0]);
  } catch (const EDatabaseError& E) {
    Got = E.Message();
  }
  if (Got == AWant) return true;
  AState.SkipWithError(("gave " + Got + ", not " + AWant).c_str());
  return false;
}

// Runs AHead, an alias new each time, and ATail once per iteration: each run is a new statement, translated
// and prepared anew. Each gives AWant as its first value.
void RunEach(benchmark::State& AState, const std::string& AWant, const std::string& AHead,
             const std::string& ATail) {
  int Run = 0;
  for (auto _ : AState)
    if (!Gives(AState, AHead + " AS R" + std::to_string(++Run) + ATail, AWant)) break;
  AState.SetComplexityN(AState.range(0));
}

void TextInList(benchmark::State& AState) {
  std::string Sql = " FROM T WHERE Name IN ('n0'";
  for (int I = 1; I < AState.range(0); ++I) Sql += ", 'n" + std::to_string(I) + "'";
  RunEach(AState, "0", "SELECT COUNT(*)", Sql + ")");
}
// 4,000 to 32,000 items, doubling.
constexpr auto Items = [](benchmark::internal::Benchmark* B) {
  for (const int N : {4000, 8000, 16000, 32000}) B->Arg(N);
  B->Complexity()->Unit(benchmark::kMillisecond);
};
BENCHMARK(TextInList)->Apply(Items);

void DeclareLines(benchmark::State& AState) {
  std::string Sql;
  for (int I = 0; I < AState.range(0); ++I)
    Sql += "DECLARE @v" + std::to_string(I) + " varchar(10) = 'x'\r\n";
  RunEach(AState, "x", Sql + "SELECT @v0");
}
BENCHMARK(DeclareLines)->Apply(Items);

void ValuesRows(benchmark::State& AState) {
  std::string Sql = "INSERT INTO T (Id, Name, Rank) VALUES ";
  for (int I = 0; I < AState.range(0); ++I)
    Sql += (I ? ", (" : "(") + std::to_string(I + 2) + ", 'n" + std::to_string(I) + "', " +
           std::to_string(I % 7) + ")";
  // It runs (inside a transaction undone after it) and stores its rows.
  SqliteConnection& C = Connection();
  C.BeginTransaction();
  const bool Runs = Gives(AState, Sql + " SELECT @@ROWCOUNT - " + std::to_string(AState.range(0)), "0");
  C.Rollback();
  if (!Runs) return;
  TsqlTarget Target;
  Target.ColumnType = [](std::string_view AColumn) {
    return std::string(AColumn.ends_with("|name") ? "varchar(20)" : "int");
  };
  for (auto _ : AState) {
    TsqlBatchReader Reader(Sql, Target);
    benchmark::DoNotOptimize(Reader.Next());
  }
  AState.SetComplexityN(AState.range(0));
}
// 125 to 1,000 rows (the most the server takes in one INSERT), doubling.
BENCHMARK(ValuesRows)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Complexity()->Unit(benchmark::kMillisecond);

// A table of n columns of four types by turns, and an INSERT of one row into it.
struct WideTable {
  static constexpr const char* Types[] = {"int", "varchar(20)", "money", "datetime"};
  std::string Create = "CREATE TABLE W (", Sql = "INSERT INTO W (";
  std::string Check; // a query of the row's last varchar column, which gives "n"
  explicit WideTable(int AColumns) {
    static constexpr const char* Values[] = {"7", "'n'", "2.5", "'2024-01-31'"};
    std::string List = "VALUES (";
    for (int I = 0; I < AColumns; ++I) {
      const std::string Sep = I ? ", " : "", Name = "c" + std::to_string(I);
      Create += Sep + Name + " " + Types[I % 4];
      Sql += Sep + Name;
      List += Sep + Values[I % 4];
    }
    Create += ")";
    Sql += ") " + List + ")";
    Check = "SELECT c" + std::to_string((AColumns - 3) / 4 * 4 + 1) + " FROM W";
  }
};

// Reading an INSERT of one row of n columns of four types taking values of their own types, as a connection's
// reader does: each pair of a column's type and its value's is decided once, not once a column.
void WideRow(benchmark::State& AState) {
  const auto Columns = static_cast<int>(AState.range(0));
  const WideTable W(Columns);
  const std::string& Sql = W.Sql;
  // It runs (with its table, inside a transaction undone after it) and stores its values.
  SqliteConnection& C = Connection();
  C.BeginTransaction();
  C.Execute(W.Create);
  const bool Runs = Gives(AState, Sql + " " + W.Check, "n");
  C.Rollback();
  if (!Runs) return;
  TsqlTarget Target;
  Target.ColumnType = [](std::string_view AColumn) {
    int N = 0;
    const std::string_view Digits = AColumn.substr(AColumn.rfind("|c") + 2);
    std::from_chars(Digits.data(), Digits.data() + Digits.size(), N);
    return std::string(WideTable::Types[N % 4]);
  };
  for (auto _ : AState) {
    TsqlBatchReader Reader(Sql, Target);
    benchmark::DoNotOptimize(Reader.Next());
  }
  AState.SetComplexityN(Columns);
}
// 600 to 2,000 columns (the most SQLite's table takes).
BENCHMARK(WideRow)->Arg(600)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

// The file AName in the bench's folder: where it is not there yet, a product database of one table made by
// AFill on a connection to it.
std::string BenchFile(const std::string& AName, const std::function<void(SqliteConnection&)>& AFill) {
  const std::string File = (Database().Dir / AName).string();
  if (!std::filesystem::exists(File)) {
    CreateProductDatabase(File, {{"T", {{"Id", TFieldType::ftInteger, 0, true}}}});
    SqliteConnection Make;
    Make.SetParam("Database", File);
    Make.Open();
    AFill(Make);
  }
  return File;
}

// The first INSERT into a table of n columns on a connection just opened (inside a transaction undone after
// it, outside the time): it reads every column's type from the schema, and stores its values.
void FirstInsert(benchmark::State& AState) {
  const auto Columns = static_cast<int>(AState.range(0));
  const WideTable W(Columns);
  const std::string File = BenchFile("Wide" + std::to_string(Columns) + ".db",
                                     [&](SqliteConnection& AMake) { AMake.Execute(W.Create); });
  for (auto _ : AState) {
    AState.PauseTiming();
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.BeginTransaction();
    AState.ResumeTiming();
    C.Execute(W.Sql);
    AState.PauseTiming();
    const TResultSet R = C.Query(W.Check);
    const std::string Got = R.Rows.empty() || R.Rows[0].empty() ? "no value" : VarToStr(R.Rows[0][0]);
    C.Rollback();
    AState.ResumeTiming();
    if (Got != "n") {
      AState.SkipWithError(("gave " + Got + ", not n").c_str());
      break;
    }
  }
  AState.SetComplexityN(Columns);
}
BENCHMARK(FirstInsert)->Arg(600)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

// AState.range(0) tables W1, W2, ... of 1,999 columns each (k int key, v money, and 1,997 of 1,000-character
// names: some 2.4 MB of declared types a table, past the cache's bound from four on), of AState.range(1) rows
// k = 1, 2, ... with v NULL, joined on k on a connection just opened (outside the time): the sum of ISNULL(v,
// k) asks each row's types, each table's columns read once whatever the bound.
void WideJoin(benchmark::State& AState) {
  const auto Tables = static_cast<int>(AState.range(0)), Rows = static_cast<int>(AState.range(1));
  const std::string File = BenchFile("WideJoin" + std::to_string(Rows) + ".db", [&](SqliteConnection& AMake) {
    sqlite3* Db = AMake.Handle();
    sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    for (int T = 1; T <= 5; ++T) {
      const std::string Name = "W" + std::to_string(T);
      std::string Create = "CREATE TABLE " + Name + " (k int PRIMARY KEY, v money";
      for (int C = 0; C < 1997; ++C) {
        std::string Column = "c" + std::to_string(C) + "_";
        Column.resize(1000, 'x');
        Create += ", " + Column + " varchar(10)";
      }
      sqlite3_exec(Db, (Create + ")").c_str(), nullptr, nullptr, nullptr);
      sqlite3_exec(Db,
                   ("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " +
                    std::to_string(Rows) + ") INSERT INTO " + Name + " (k) SELECT k FROM n")
                       .c_str(),
                   nullptr, nullptr, nullptr);
    }
    sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
  });
  // ISNULL of a NULL asks its column's type at each row.
  std::string Sql = "SELECT SUM(ISNULL(W1.v, W1.k)", From = " FROM W1";
  for (int T = 2; T <= Tables; ++T) {
    const std::string Name = "W" + std::to_string(T);
    Sql += " + ISNULL(" + Name + ".v, " + Name + ".k)";
    From += " JOIN " + Name + " ON " + Name + ".k = W1.k";
  }
  Sql += ")" + From;
  // The sum of k over the rows, once for each table.
  const std::int64_t Sum = static_cast<std::int64_t>(Rows) * (Rows + 1) / 2 * Tables;
  const std::string Want = std::to_string(Sum);
  for (auto _ : AState) {
    AState.PauseTiming();
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    sqlite3_exec(C.Handle(), "SELECT 1 FROM T", nullptr, nullptr, nullptr); // SQLite reads its schema
    AState.ResumeTiming();
    std::string Got;
    try {
      const TResultSet R = C.Query(Sql);
      Got = R.Rows.empty() || R.Rows[0].empty() ? "no value" : VarToStr(R.Rows[0][0]);
    } catch (const EDatabaseError& E) {
      Got = E.Message();
    }
    AState.PauseTiming();
    C.Close();
    AState.ResumeTiming();
    if (Got != Want) {
      AState.SkipWithError(("gave " + Got + ", not " + Want).c_str());
      break;
    }
  }
}
// Three tables and five (past the bound), over 200 rows and 5,000.
BENCHMARK(WideJoin)->Args({3, 200})->Args({5, 200})->Args({3, 5000})->Args({5, 5000})->Unit(
    benchmark::kMillisecond);

// Translating an IN list of n scalar subqueries of one level each: each item costs its own tokens. The list
// finds the table's one row.
void SubqueriesInList(benchmark::State& AState) {
  const auto Items = static_cast<int>(AState.range(0));
  const std::string Sql = InListOfSubqueries(Items, 1);
  if (!Gives(AState, Sql, "1")) return;
  for (auto _ : AState) benchmark::DoNotOptimize(RewriteTsqlStatement(Sql));
  AState.SetComplexityN(Items);
}
// 2,500 to 20,000 items, doubling.
BENCHMARK(SubqueriesInList)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Translating an INSERT of n VALUES rows whose first items are subqueries, each holding a call whose argument
// is a subquery: each row's item costs its own tokens. It runs (inside a transaction undone after it) and
// stores its rows.
void SubqueriesInValues(benchmark::State& AState) {
  const auto Rows = static_cast<int>(AState.range(0));
  std::string Sql = "INSERT INTO T (Id, Name, Rank) VALUES ";
  for (int I = 0; I < Rows; ++I)
    Sql += (I ? ", ((SELECT COALESCE(NULL, (SELECT " : "((SELECT COALESCE(NULL, (SELECT ") +
           std::to_string(I + 2) + "))), 'n', 0)";
  SqliteConnection& C = Connection();
  C.BeginTransaction();
  const bool Runs = Gives(AState, Sql + " SELECT @@ROWCOUNT - " + std::to_string(Rows), "0");
  C.Rollback();
  if (!Runs) return;
  for (auto _ : AState) benchmark::DoNotOptimize(RewriteTsqlStatement(Sql));
  AState.SetComplexityN(Rows);
}
// 125 to 1,000 rows (the most the server takes in one INSERT), doubling.
BENCHMARK(SubqueriesInValues)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// AItems aggregates of the outer query's column in a subquery's WHERE, all in one IN list: MAX(S.Rank) - 4 is
// the row's Id, so the subquery counts the one row.
void OuterAggregates(benchmark::State& AState) {
  std::string List = "MAX(S.Rank) - 4";
  for (int I = 1; I < AState.range(0); ++I) List += ", MAX(S.Rank) - 4";
  RunEach(AState, "1", "SELECT (SELECT COUNT(*) FROM T K WHERE K.Id IN (" + List + "))", " FROM T S");
}
BENCHMARK(OuterAggregates)->Apply(Items);

// One aggregate of the outer query's columns whose CASE names AItems of them: the row's Rank is among them,
// so the aggregate is 5 and the subquery counts the one row.
void OuterAggregateColumns(benchmark::State& AState) {
  std::string List = "S.Rank";
  for (int I = 1; I < AState.range(0); ++I) List += I % 2 ? ", S.Id" : ", S.Rank";
  RunEach(AState, "1",
          "SELECT (SELECT COUNT(*) FROM T K WHERE K.Id < MAX(CASE WHEN S.Rank IN (" + List +
              ") THEN S.Rank END))",
          " FROM T S");
}
BENCHMARK(OuterAggregateColumns)->Apply(Items);

// ACount names whose hash, FNV-1a of the upper-cased name without a seed, has the same low 17 bits (the slot
// of a table of 131,072, and of every smaller one): "C<n>_" and three letters, then two letters that lead to
// the slot, found backwards from it.
std::vector<std::string> SharedSlotNames(int ACount) {
  constexpr std::uint32_t Prime = 16777619u, Mask = (1u << 17) - 1;
  std::uint32_t Inverse = 1; // of Prime modulo 2^32, by Newton's steps
  for (int K = 0; K < 5; ++K) Inverse *= 2 - Prime * Inverse;
  const auto Step = [](std::uint32_t H, char C) { return (H ^ static_cast<unsigned char>(C)) * Prime; };
  std::unordered_map<std::uint32_t, std::string> Tails; // the low bits before two letters that end in slot 0
  for (char A = 'A'; A <= 'Z'; ++A)
    for (char B = 'A'; B <= 'Z'; ++B) {
      const std::uint32_t BeforeB = 0 * Inverse ^ static_cast<unsigned char>(B);
      Tails.emplace((BeforeB * Inverse ^ static_cast<unsigned char>(A)) & Mask, std::string{A, B});
    }
  std::vector<std::string> Names;
  for (int I = 0; static_cast<int>(Names.size()) < ACount; ++I) {
    const std::string Head = "C" + std::to_string(I) + "_";
    std::uint32_t H = 2166136261u;
    for (const char C : Head) H = Step(H, C);
    for (int M = 0; M < 26 * 26 * 26; ++M) {
      const std::string Middle = {static_cast<char>('A' + M / 676), static_cast<char>('A' + M / 26 % 26),
                                  static_cast<char>('A' + M % 26)};
      const auto Tail = Tails.find(Step(Step(Step(H, Middle[0]), Middle[1]), Middle[2]) & Mask);
      if (Tail == Tails.end()) continue;
      Names.push_back(Head + Middle + Tail->second);
      break;
    }
  }
  return Names;
}

// Runs ASql once per iteration: it raises the server's error ANumber naming AName ('AName'), or the run is
// skipped with what it gave.
void RaiseEach(benchmark::State& AState, const std::string& ASql, int ANumber, const std::string& AName) {
  const std::string Want = std::to_string(ANumber) + " naming '" + AName + "'";
  for (auto _ : AState) {
    std::string Got = "ran";
    try {
      Connection().Execute(ASql);
    } catch (const EDatabaseError& E) {
      Got = std::to_string(E.NativeCode()) +
            (E.Message().find("'" + AName + "'") != std::string::npos ? " naming '" + AName + "'" : "");
    }
    if (Got != Want) {
      AState.SkipWithError(("gave " + Got + ", not " + Want).c_str());
      break;
    }
  }
  AState.SetComplexityN(AState.range(0));
}

// An INSERT's column list of AState.range(0) names sharing one slot (AShared) or ordinary ones, the first
// given again at the end in lower case: the server's 264 naming it. SQLite never sees the statement.
void ColumnListTwice(benchmark::State& AState, bool AShared) {
  const auto Count = static_cast<int>(AState.range(0));
  std::vector<std::string> Names;
  if (AShared) {
    Names = SharedSlotNames(Count);
  } else {
    for (int I = 0; I < Count; ++I) Names.push_back("C" + std::to_string(I) + "_ABCDE");
  }
  std::string Sql = "INSERT INTO T (" + Names[0];
  for (int I = 1; I < Count; ++I) Sql += ", " + Names[static_cast<std::size_t>(I)];
  std::string Lower = Names[0];
  std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                 [](char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); });
  Sql += ", " + Lower + ") VALUES (1)";
  RaiseEach(AState, Sql, 264, Lower);
}
// 5,000 to 40,000 names, doubling.
constexpr auto Names = [](benchmark::internal::Benchmark* B) {
  for (const int N : {5000, 10000, 20000, 40000}) B->Arg(N);
  B->Complexity()->Unit(benchmark::kMillisecond);
};
BENCHMARK_CAPTURE(ColumnListTwice, one_slot, true)->Apply(Names);
BENCHMARK_CAPTURE(ColumnListTwice, ordinary, false)->Apply(Names);

// A FROM list of AState.range(0) tables, each its own alias, the first alias given again at the end: the
// server's 1011 naming it. SQLite never sees the statement.
void FromListTwice(benchmark::State& AState) {
  const auto Count = static_cast<int>(AState.range(0));
  std::string Sql = "SELECT 1 FROM T A0";
  for (int I = 1; I < Count; ++I) Sql += ", T A" + std::to_string(I);
  Sql += ", T a0";
  RaiseEach(AState, Sql, 1011, "a0");
}
BENCHMARK(FromListTwice)->Apply(Names);

} // namespace

BENCHMARK_MAIN();
