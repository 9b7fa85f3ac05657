// The raw side of the comparisons: a sqlite3 connection opened as the SQL layer opens its own (no lock around
// each call, no memory statistics, WAL, no automatic indexes, 1 MB of pages, temporary data in files but
// statement journals in memory up to 16 MB), so that a ratio measures the layer's work and not a difference
// of settings. Header only, for the
// benchmarks and the minimal programs alike.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace kalvero::bench {

// Null when the file cannot be opened (the reason is on stderr). The memory statistics are switched off
// before SQLite starts; a process that opened the layer first has done that already.
inline sqlite3* OpenRawSqlite(const char* APath) {
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 16 << 20);
  sqlite3* Db = nullptr;
  if (sqlite3_open_v2(APath, &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA automatic_index = OFF", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA temp_store = FILE", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA cache_size = -1000", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", APath, Db != nullptr ? sqlite3_errmsg(Db) : "cannot open");
    sqlite3_close(Db);
    return nullptr;
  }
  return Db;
}

// The first setting the two connections differ in, or null: a comparison checks that its sides are opened
// alike, so that a setting changed on one side only cannot move a ratio unnoticed.
inline const char* SettingThatDiffers(sqlite3* A, sqlite3* B) {
  static const char* const Pragmas[] = {"automatic_index", "cache_size",  "journal_mode",
                                        "temp_store",      "synchronous", "cache_spill"};
  const auto Value = [](sqlite3* ADb, const char* APragma) {
    sqlite3_stmt* St = nullptr;
    std::string Sql = std::string("PRAGMA ") + APragma, R;
    if (sqlite3_prepare_v2(ADb, Sql.c_str(), -1, &St, nullptr) == SQLITE_OK && sqlite3_step(St) == SQLITE_ROW)
      if (const unsigned char* T = sqlite3_column_text(St, 0)) R = reinterpret_cast<const char*>(T);
    sqlite3_finalize(St);
    return R;
  };
  for (const char* P : Pragmas)
    if (Value(A, P) != Value(B, P)) return P;
  return nullptr;
}

} // namespace kalvero::bench
