// The raw side of the comparisons: a sqlite3 connection opened as the SQL layer opens its own (no lock around
// each call, no memory statistics, WAL, no automatic indexes, 1 MB of pages, temporary data in files but
// statement journals in memory up to 16 MB, SQLite set up by the driver's own ConfigureSqlite), so that a
// ratio measures the layer's work and not a difference of settings. For the benchmarks and the minimal
// programs alike (these build platform/sql/sqlite/SqliteEngine.cpp, which needs nothing but SQLite).
#pragma once

#include "platform/sql/sqlite/SqliteEngine.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace kalvero::bench {

// Null when the file cannot be opened (the reason is on stderr). SQLite is set up as the driver sets it up;
// a process that opened the layer first has done that already.
inline sqlite3* OpenRawSqlite(const char* APath) {
  sql::ConfigureSqlite();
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
  const auto Layer = [](sqlite3* ADb) {
    sqlite3_vfs* Vfs = nullptr;
    sqlite3_file_control(ADb, "main", SQLITE_FCNTL_VFS_POINTER, &Vfs);
    return Vfs != nullptr ? std::string(Vfs->zName) : std::string();
  };
  if (Layer(A) != Layer(B)) return "file layer (VFS)";
  return nullptr;
}

} // namespace kalvero::bench
