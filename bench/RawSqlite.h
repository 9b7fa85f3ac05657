// The raw side of the comparisons: a sqlite3 connection opened as the SQL layer opens its own (no lock around
// each call, no memory statistics, WAL, temporary data in files but statement journals in memory up to
// 16 MB), so that a ratio measures the layer's work and not a difference of settings. Header only, for the
// benchmarks and the minimal programs alike.
#pragma once

#include <sqlite3.h>

#include <cstdio>

namespace kalvero::bench {

// Null when the file cannot be opened (the reason is on stderr). The memory statistics are switched off
// before SQLite starts; a process that opened the layer first has done that already.
inline sqlite3* OpenRawSqlite(const char* APath) {
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 16 << 20);
  sqlite3* Db = nullptr;
  if (sqlite3_open_v2(APath, &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(Db, "PRAGMA temp_store = FILE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", APath, Db != nullptr ? sqlite3_errmsg(Db) : "cannot open");
    sqlite3_close(Db);
    return nullptr;
  }
  return Db;
}

} // namespace kalvero::bench
