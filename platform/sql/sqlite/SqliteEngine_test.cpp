#include "platform/sql/sqlite/SqliteEngine.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

namespace kalvero::sql {
namespace {

// What SQLite numbers each parameter of a statement: the numbers in text order, read from a prepared
// statement's parameter names (a bare "?" has none: "?" and its number).
std::string Numbers(const std::string& ASql) {
  sqlite3* Db = nullptr;
  sqlite3_open(":memory:", &Db);
  sqlite3_stmt* St = nullptr;
  std::string R;
  if (sqlite3_prepare_v2(Db, ASql.c_str(), -1, &St, nullptr) == SQLITE_OK) {
    // Each parameter is bound its own number as text, and the row read back shows where each went.
    for (int I = 1; I <= sqlite3_bind_parameter_count(St); ++I)
      sqlite3_bind_text(St, I, std::to_string(I).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(St) == SQLITE_ROW)
      for (int C = 0; C < sqlite3_column_count(St); ++C) {
        const auto* T = sqlite3_column_text(St, C);
        R += (C ? " " : "") + std::string(T ? reinterpret_cast<const char*>(T) : "null");
      }
  } else {
    R = sqlite3_errmsg(Db);
  }
  sqlite3_finalize(St);
  sqlite3_close(Db);
  return R;
}

// A numbered parameter written bare is numbered as it was; everything else stays as it is.
TEST(BareParameters, NumbersEveryParameterAsBefore) {
  ASSERT_EQ(Numbers("SELECT ?1, ?3, ?, ?2"), "1 3 4 2");
  struct Case {
    std::string Sql, Bare;
  };
  const Case Cases[] = {
      {"SELECT ?1, ?2, ?3", "SELECT ?, ?, ?"},
      {"SELECT ?1, ?3, ?2, ?4", "SELECT ?, ?3, ?2, ?"},     // out of order: kept where not the next
      {"SELECT ?1, ?1, ?2", "SELECT ?, ?1, ?"},             // a number used again
      {"SELECT ?, ?2, ?, ?5, ?6", "SELECT ?, ?, ?, ?5, ?"}, // bare ones count
      {"SELECT ?01, ?2", "SELECT ?, ?"},
      {"SELECT '?1' || ?1, \"?2\", ?2", "SELECT '?1' || ?, \"?2\", ?"}, // quoted: no parameter
      {"SELECT 'it''s ?1', ?1 -- ?2\n, ?2 /* ?3 */, ?3", "SELECT 'it''s ?1', ? -- ?2\n, ? /* ?3 */, ?"},
      {"SELECT [?1], `?1`, ?1", "SELECT [?1], `?1`, ?"},
      {"SELECT :a, ?1", ""}, // a named parameter takes a number too: left whole
      {"SELECT ?2, ?1", ""},
      {"SELECT 1", ""},
      {"SELECT '?1", ""}, // an unclosed quote
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Sql);
    const std::string Bare = BareParameters(C.Sql);
    EXPECT_EQ(Bare, C.Bare);
    if (!Bare.empty()) {
      EXPECT_EQ(Numbers(Bare), Numbers(C.Sql));
    }
  }
}

} // namespace
} // namespace kalvero::sql
