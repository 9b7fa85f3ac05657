// The heap a connection holds after loads that fill its caches, with the connection still open: the
// allocator's bytes in use (mallinfo2: small chunks and mapped ones) after the load, above where they were
// before it (HeapMB), and after a schema change then made the connection drop its translations, which leaves
// its prepared statements (UntranslatedMB). Each load runs on a connection of its own, and each statement's
// answer is checked. Target (Met): HeapMB at most 64 for the first two loads, and at most 64 above
// UntranslatedMB for the third (its caches of shapes hold up to 28 MB, and 32 MB of far slots, by their own
// count).
//  - BoundTexts: 500 statements, each of a text of its own, each bound once to a text of 1 MB, valid UTF-8
//    (arg 0) or not (arg 1: SQLite is given a repaired copy).
//  - TranslatedTexts: 1,024 statement texts of 4 KB each, each run with values of 7 kinds in turn (each kind
//    translates apart), as many rounds as the arg says (the second finds what the first left in the caches).
//  - ScriptShapes: one script of 4,096 or 8,192 UPDATEs of 4 KB, each of a shape of its own with some 300
//    literals (more than the cache of shapes keeps, by count or by bytes).
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

double HeapInUse() {
  const struct mallinfo2 M = mallinfo2();
  return static_cast<double>(M.uordblks + M.hblkhd);
}

// A product database of one table T with one row (Rank 5) in a folder of its own, removed at the end.
struct BenchDatabase {
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kalvero_memory_" + std::to_string(std::random_device{}()));
  std::string File = (Dir / "Bench.db").string();
  BenchDatabase() {
    std::filesystem::create_directories(Dir);
    CreateProductDatabase(File, {{"T",
                                  {{"Id", TFieldType::ftInteger, 0, true},
                                   {"Name", TFieldType::ftString, 20},
                                   {"Rank", TFieldType::ftInteger}}}});
    SqliteConnection C;
    C.SetParam("Database", File);
    C.Open();
    C.Execute("INSERT INTO T VALUES (1, 'a', 5)");
  }
  ~BenchDatabase() {
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};

// The first row's values of ASql as texts, or the error's message.
std::vector<std::string> FirstRow(SqliteConnection& C, const std::string& ASql, const TParamList& AParams) {
  try {
    const TResultSet R = C.Query(ASql, AParams);
    std::vector<std::string> Row;
    if (!R.Rows.empty())
      for (const Variant& V : R.Rows[0]) Row.push_back(VarToStr(V));
    return Row;
  } catch (const EDatabaseError& E) {
    return {E.Message()};
  }
}

// Whether AGot is AWant; the run is skipped with the first value that differs where not.
bool Gives(benchmark::State& AState, const std::vector<std::string>& AGot,
           const std::vector<std::string>& AWant) {
  if (AGot == AWant) return true;
  std::size_t I = 0;
  while (I < AGot.size() && I < AWant.size() && AGot[I] == AWant[I]) ++I;
  AState.SkipWithError(("value " + std::to_string(I) + " is " + (I < AGot.size() ? AGot[I] : "missing") +
                        ", not " + (I < AWant.size() ? AWant[I] : "none"))
                           .c_str());
  return false;
}

// Runs ALoad(C) on a connection of its own to a new database and reports the heap it left in use, and
// whether that is at most ATargetMB (above what it held without its translations, with AAboveUntranslated):
// Met, 1 or 0.
template <class Load>
void MeasureHeap(benchmark::State& AState, double ATargetMB, bool AAboveUntranslated, Load ALoad) {
  const BenchDatabase Db;
  double Heap = 0, Untranslated = 0;
  for (auto _ : AState) {
    SqliteConnection C;
    C.SetParam("Database", Db.File);
    C.Open();
    const double Before = HeapInUse();
    if (!ALoad(C)) return;
    Heap = HeapInUse() - Before;
    C.Execute("CREATE TABLE Later (A int)");
    Untranslated = HeapInUse() - Before;
    C.Close();
  }
  AState.counters["HeapMB"] = Heap / (1024 * 1024);
  AState.counters["UntranslatedMB"] = Untranslated / (1024 * 1024);
  AState.counters["Met"] = (Heap - (AAboveUntranslated ? Untranslated : 0)) / (1024 * 1024) <= ATargetMB;
}

void BoundTexts(benchmark::State& AState) {
  constexpr std::size_t Length = 1024 * 1024;
  std::string Text(Length, 'a');
  if (AState.range(0) != 0) Text[Length / 2] = '\xFF'; // one character all the same, repaired
  const TParamList Params{{"p", Variant(Text)}};
  MeasureHeap(AState, 64, false, [&](SqliteConnection& C) {
    for (int I = 0; I < 500; ++I)
      if (!Gives(AState, FirstRow(C, "SELECT LEN(:p) + " + std::to_string(I), Params),
                 {std::to_string(Length + static_cast<std::size_t>(I))}))
        return false;
    return true;
  });
}
BENCHMARK(BoundTexts)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void TranslatedTexts(benchmark::State& AState) {
  // A value of each kind the translation types apart (a bit comes back as 1).
  const std::vector<Variant> Values = {Null(),
                                       Variant(true),
                                       Variant(7),
                                       Variant(2.5),
                                       Variant(Currency::FromScaled(12500)),
                                       Variant::FromDateTime(45000.5),
                                       Variant("x")};
  // Each text of its own by its N, 4 KB long by the columns after it (Rank 5 plus their number each).
  std::vector<std::string> Texts;
  std::vector<std::string> Columns;
  for (int I = 0; I < 1024; ++I) {
    std::string Sql = "SELECT :p AS V, " + std::to_string(I) + " AS N";
    const std::string Tail = " FROM T";
    Columns.clear();
    for (int K = 0; Sql.size() + Tail.size() < 4060; ++K) {
      Sql += ", Rank + " + std::to_string(K) + " AS C" + std::to_string(K);
      Columns.push_back(std::to_string(5 + K));
    }
    Texts.push_back(Sql + Tail);
  }
  MeasureHeap(AState, 64, false, [&](SqliteConnection& C) {
    std::vector<std::string> Want;
    for (int Round = 0; Round < AState.range(0); ++Round)
      for (std::size_t I = 0; I < Texts.size(); ++I)
        for (const Variant& Value : Values) {
          Want = {Value.Kind() == TVarKind::Boolean ? "1" : VarToStr(Value), std::to_string(I)};
          Want.insert(Want.end(), Columns.begin(), Columns.end());
          if (!Gives(AState, FirstRow(C, Texts[I], {{"p", Value}}), Want)) return false;
        }
    return true;
  });
}
BENCHMARK(TranslatedTexts)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScriptShapes(benchmark::State& AState) {
  const int Count = static_cast<int>(AState.range(0));
  std::string Script;
  for (int I = 0; I < Count; ++I) {
    // Its shape by the bits of I: which column each of its conditions names.
    std::string Sql = "UPDATE T SET Rank = Rank + 1 WHERE Id = 1";
    for (int J = 0; Sql.size() < 4000; ++J) Sql += (I >> (J % 13)) & 1 ? " AND Rank > 0" : " AND Id > 0";
    Script += Sql + "\r\n";
  }
  MeasureHeap(AState, 64, true, [&](SqliteConnection& C) {
    // Each adds 1 to the one row's Rank (5).
    return Gives(AState, FirstRow(C, Script + "\r\nSELECT Rank FROM T", {}), {std::to_string(5 + Count)});
  });
}
BENCHMARK(ScriptShapes)->Arg(4096)->Arg(8192)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
