#include "platform/sql/sqlite/StatementPrefetch.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

namespace kalvero::sql {
namespace {

struct Db {
  sqlite3* H = nullptr;
  Db() {
    sqlite3_open(":memory:", &H);
    sqlite3_exec(H, "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT, c INT)", nullptr, nullptr, nullptr);
  }
  ~Db() { sqlite3_close_v2(H); }
  sqlite3_stmt* Prepare(const std::string& ASql) const {
    sqlite3_stmt* St = nullptr;
    sqlite3_prepare_v3(H, ASql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &St, nullptr);
    return St;
  }
  // The program's length as EXPLAIN lists it, an instruction a row.
  int Explained(const std::string& ASql) const {
    sqlite3_stmt* St = Prepare("EXPLAIN " + ASql);
    int Rows = 0;
    while (sqlite3_step(St) == SQLITE_ROW) ++Rows;
    sqlite3_finalize(St);
    return Rows;
  }
};

// The places the prefetch reads are those of the SQLite it runs with: the program it finds is as long as
// EXPLAIN says, for statements of few and of many parameters and registers, run or not; and it reads nothing
// of a statement that is not the connection's. (Another version is not read at all.)
TEST(StatementPrefetch, FindsTheProgramOfTheSqliteItRunsWith) {
  const Db A, B;
  const bool Known = sqlite3_libversion_number() / 1000 == 3040;
  const std::string Statements[] = {
      "SELECT 1",
      "INSERT INTO t (b, c) VALUES (?1, ?2)",
      "UPDATE t SET c = ?1 WHERE a = ?2 AND c < ?3 AND c <> ?4 AND b IS NOT NULL",
      "SELECT a, b, c, a + c, upper(b) FROM t WHERE c IN (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ORDER BY b",
  };
  for (const std::string& Sql : Statements) {
    sqlite3_stmt* St = A.Prepare(Sql);
    ASSERT_NE(St, nullptr) << Sql;
    for (int Run = 0; Run < 2; ++Run) {
      EXPECT_EQ(StatementProgramLength(A.H, St), Known ? A.Explained(Sql) : -1) << Sql;
      PrefetchStatement(A.H, St);
      for (int I = 1; I <= sqlite3_bind_parameter_count(St); ++I) sqlite3_bind_int(St, I, I);
      while (sqlite3_step(St) == SQLITE_ROW) {
      }
      sqlite3_reset(St);
    }
    EXPECT_EQ(StatementProgramLength(B.H, St), -1) << Sql;
    PrefetchStatement(B.H, St);
    sqlite3_finalize(St);
  }
  if (!Known) GTEST_SKIP() << "SQLite " << sqlite3_libversion() << ": statements are fetched whole only";
}

} // namespace
} // namespace kalvero::sql
