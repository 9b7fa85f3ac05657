// LIKE with bracket ranges through the SQL layer, against SQLite's own GLOB with the same class on the same
// rows in the same run, under da-DK (ranges follow its text order: æ ø å after z). A range test is two
// comparisons of places in that order, decided once per pattern and per character. GLOB is case-sensitive, so
// its class names both cases where LIKE's names one; the rows are chosen so that both count the same, and
// each run checks both counts. Cases:
//  - NotLettersOrBlank: 20,000 names LIKE '%[^a-z ]%' (every character tested against a range).
//  - ThreeDigits: 20,000 names LIKE '%[0-9][0-9][0-9]%' (a range tested at every position after a "%").
//  - SixDigitsAtTheEnd: 200,000 guest names LIKE '%[0-9][0-9][0-9][0-9][0-9][0-9]'.
//  - RangesAtTheEnd: 2,000 × "æ" LIKE "%" and 1,000 × "[a-ø]" (a search text turned into a long pattern).
//  - RangesWithin: 2,000 × "æ" LIKE "%", 1,000 × "[a-ø]", "b%" (tried from every position; no match).
//  - UnclosedBrackets: a parameter of 10,000 "[" LIKE itself, and one of 100,000 (a search text of brackets
//    without a "]": each "[" is an ordinary character).
// Counters: Ratio, the median of the rounds' LIKE/GLOB times (LIKE through the layer, GLOB as a statement of
// SQLite's own API on the same connection); LikeMs and GlobMs, their medians. UnclosedBrackets has Growth,
// the median of the rounds' times of 100,000 "[" over 10,000, and ShortMs and LongMs, their medians. Target:
// the first three at most 2x GLOB, the 1,000-range patterns at most 3x; UnclosedBrackets' Growth at most
// about 10 (a pattern's compilation is linear in its length).
#include "platform/rtl/FormatSettings.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

// Name I: a first letter running through the alphabet and a surname; one in ten is double ("-"), one in ten
// has an "æ", one in ten ends in a room number of three digits, and one in fifty of the others ends in a
// booking number of six digits.
std::string GuestName(int I) {
  std::string S(1, static_cast<char>('A' + I % 26));
  S += I % 10 == 0 ? "ndersen-Christiansen" : I % 10 == 1 ? "ndersen Kj\xc3\xa6r" : "ndersen Christiansen";
  if (I % 10 == 2) S += " " + std::to_string(100 + I % 900);
  if (I % 50 == 5) S += " " + std::to_string(100000 + I);
  return S;
}

struct BenchDatabase {
  std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kalvero_like_" + std::to_string(std::random_device{}()));
  SqliteConnection C;

  BenchDatabase() {
    SetFormatSettings(TFormatSettings::ForLocale(1030));
    std::filesystem::create_directories(Dir);
    const std::string File = (Dir / "Bench.db").string();
    SqliteConnection::CreateDatabase(File);
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative("CREATE TABLE Names (Id int NOT NULL PRIMARY KEY, Name varchar(60) NOT NULL)");
    C.ExecuteNative("CREATE TABLE Guests (Id int NOT NULL PRIMARY KEY, Name varchar(60) NOT NULL)");
    C.ExecuteNative("CREATE TABLE Searched (Id int NOT NULL PRIMARY KEY, Name varchar(8000) NOT NULL)");
    // The rows go in through one prepared statement of SQLite's own.
    sqlite3* Db = C.Handle();
    sqlite3_stmt* St = nullptr;
    sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* Table : {"Names", "Guests"}) {
      sqlite3_prepare_v2(Db, (std::string("INSERT INTO ") + Table + " VALUES (?1, ?2)").c_str(), -1, &St,
                         nullptr);
      for (int I = 0; I < (std::string_view(Table) == "Names" ? 20000 : 200000); ++I) {
        const std::string Name = GuestName(I);
        sqlite3_bind_int(St, 1, I);
        sqlite3_bind_text(St, 2, Name.c_str(), static_cast<int>(Name.size()), SQLITE_TRANSIENT);
        sqlite3_step(St);
        sqlite3_reset(St);
      }
      sqlite3_finalize(St);
    }
    sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
    std::string Ae;
    for (int I = 0; I < 2000; ++I) Ae += "\xc3\xa6";
    C.ExecuteNative("INSERT INTO Searched VALUES (1, ?1)", {Variant(Ae)});
  }
  ~BenchDatabase() {
    C.Close();
    std::error_code Ec;
    std::filesystem::remove_all(Dir, Ec);
  }
};

BenchDatabase& Database() {
  static const auto Db = std::make_unique<BenchDatabase>();
  return *Db;
}

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The one number ASql selects, through SQLite's own API on the layer's connection; -1 on a failure.
std::int64_t RawCount(sqlite3* ADb, const std::string& ASql) {
  sqlite3_stmt* St = nullptr;
  std::int64_t N = -1;
  if (sqlite3_prepare_v2(ADb, ASql.c_str(), -1, &St, nullptr) == SQLITE_OK && sqlite3_step(St) == SQLITE_ROW)
    N = sqlite3_column_int64(St, 0);
  sqlite3_finalize(St);
  return N;
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V.empty() ? 0.0 : V[V.size() / 2];
}

// Rounds of two timed runs, each checking its answer, in alternating order; the iteration's time is the first
// one's. Counters: ARatio, the median of the rounds' first/second times, and AMs's two, their medians in ms.
template <typename F, typename G>
void Rounds(benchmark::State& AState, F AFirst, G ASecond, const char* ARatio,
            const std::array<const char*, 2>& AMs, const char* AWrong) {
  std::vector<double> Ratios, FirstTimes, SecondTimes;
  bool InOrder = true;
  for (auto _ : AState) {
    double A = 0, B = 0;
    const bool Right = InOrder ? AFirst(A) && ASecond(B) : ASecond(B) && AFirst(A);
    if (!Right) {
      AState.SkipWithError(AWrong);
      return;
    }
    InOrder = !InOrder;
    AState.SetIterationTime(A);
    Ratios.push_back(A / B);
    FirstTimes.push_back(A);
    SecondTimes.push_back(B);
  }
  AState.counters[ARatio] = Median(Ratios);
  AState.counters[AMs[0]] = Median(FirstTimes) * 1e3;
  AState.counters[AMs[1]] = Median(SecondTimes) * 1e3;
}

// The LIKE through the layer against the GLOB through SQLite's own API, each checking its count.
void Compare(benchmark::State& AState, const char* ATable, const std::string& ALike, const std::string& AGlob,
             std::int64_t AExpected) {
  SqliteConnection& C = Database().C;
  const std::string Like = std::string("SELECT COUNT(*) FROM ") + ATable + " WHERE Name LIKE '" + ALike + "'";
  const std::string Glob = std::string("SELECT COUNT(*) FROM ") + ATable + " WHERE Name GLOB '" + AGlob + "'";
  const auto Run = [&](bool ALayer, double& ATime) {
    const double Start = Seconds();
    const std::int64_t N = ALayer ? C.Query(Like).Rows.at(0).at(0).AsInt64() : RawCount(C.Handle(), Glob);
    ATime = Seconds() - Start;
    return N == AExpected;
  };
  Rounds(
      AState, [&](double& ATime) { return Run(true, ATime); },
      [&](double& ATime) { return Run(false, ATime); }, "Ratio", {"LikeMs", "GlobMs"},
      "a count is not the one expected");
}

std::string Repeated(const std::string& S, int N) {
  std::string R;
  for (int I = 0; I < N; ++I) R += S;
  return R;
}

void NotLettersOrBlank(benchmark::State& AState) {
  Compare(AState, "Names", "%[^a-z ]%", "*[^A-Za-z ]*", 6400); // "-", "æ", room and booking numbers
}
BENCHMARK(NotLettersOrBlank)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void ThreeDigits(benchmark::State& AState) {
  Compare(AState, "Names", "%[0-9][0-9][0-9]%", "*[0-9][0-9][0-9]*",
          2400); // room numbers and booking numbers
}
BENCHMARK(ThreeDigits)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void SixDigitsAtTheEnd(benchmark::State& AState) {
  Compare(AState, "Guests", "%" + Repeated("[0-9]", 6), "*" + Repeated("[0-9]", 6), 4000);
}
BENCHMARK(SixDigitsAtTheEnd)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void RangesAtTheEnd(benchmark::State& AState) {
  Compare(AState, "Searched", "%" + Repeated("[a-\xc3\xb8]", 1000), "*" + Repeated("[a-\xc3\xb8]", 1000), 1);
}
BENCHMARK(RangesAtTheEnd)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void RangesWithin(benchmark::State& AState) {
  Compare(AState, "Searched", "%" + Repeated("[a-\xc3\xb8]", 1000) + "b%",
          "*" + Repeated("[a-\xc3\xb8]", 1000) + "b*", 0);
}
BENCHMARK(RangesWithin)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void UnclosedBrackets(benchmark::State& AState) {
  SqliteConnection& C = Database().C;
  const auto Run = [&](std::size_t ALength, double& ATime) {
    const std::string Text(ALength, '[');
    const double Start = Seconds();
    const TResultSet R = C.Query("SELECT CASE WHEN :V LIKE :P THEN 1 ELSE 0 END",
                                 {{"V", Variant(Text)}, {"P", Variant(Text)}});
    ATime = Seconds() - Start;
    return R.Rows.at(0).at(0).AsInt64() == 1;
  };
  Rounds(
      AState, [&](double& ATime) { return Run(100000, ATime); },
      [&](double& ATime) { return Run(10000, ATime); }, "Growth", {"LongMs", "ShortMs"},
      "a text of brackets does not match itself");
}
BENCHMARK(UnclosedBrackets)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
