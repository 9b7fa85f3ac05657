// The SQLite driver: runs the system's T-SQL on a SQLite database file through the dialect layer.
//  - Parameter "Database" names the file (a "\" is read as "/"); a relative name is relative to the folder in
//    parameter "BaseFolder" (the logon file's). It must exist: a missing or unreadable file is reported as
//    "SQL Server does not exist or access denied", never silently created.
//  - WAL journal; the busy time-out follows SET LOCK_TIMEOUT (-1, the server's default, waits without end);
//    the first write of a transaction waits for the write lock once, up to that time-out in all. Where an
//    open cursor holds a snapshot another connection has committed past, the cursors read their remaining
//    rows ahead first (RowsAhead.h: at most 64 MB of them in memory, the rest in the temporary folder).
//  - Only an existing, non-empty regular file is opened; the -wal and -shm files made for a read-only
//    file are removed again when the connection closes.
//  - Transactions and the server's rules for them are the T-SQL runner's (tsql/TsqlRunner.h).
//  - A connection is used by one thread at a time, as the server's connections are; SQLite's own lock around
//    each call is left out.
//  - Errors carry the server's phrases: a busy database is "Lock request time out period exceeded." (1222).
//  - @@SPID is a number per opened connection from 51 up; @@IDENTITY is the last value the connection gave
//    an identity (AUTOINCREMENT) column, NULL after an insert into a table without one.
//  - Temporary views SysObjects and SysColumns (names without regard to case), master..sysprocesses,
//    master..sysdatabases and sys.database_principals; the product procedure dbo.GetNextNumber is emulated,
//    and so are the product functions registered with RegisterEmulatedFunction (SqlConnection.h).
#pragma once

#include "platform/sql/SqlConnection.h"
#include "platform/sql/tsql/TsqlDates.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace kalvero::sql {

// Test hook: makes a chosen statement or the commit fail, or breaks the connection, so that rollback and
// broken-connection paths run for real; and gives the rows read ahead less memory, so that they spill soon.
struct SqliteFaults {
  int FailStatement = 0;      // the Nth statement from now fails (1: the next one); 0: none
  bool FailCommit = false;    // the next commit fails and the transaction is rolled back
  bool BreakAtCommit = false; // the connection breaks at the next commit (the transaction is lost)
  int FailReadAhead = 0;      // the Nth row read ahead from now runs out of memory (std::bad_alloc); 0: none
  int ShortAfter = 0;         // and memory stays short: the next N allocations fail too (FailNextAllocations)
  std::size_t ReadAheadInMemory = 0; // the memory for rows read ahead; 0: RowsAheadInMemoryBytes
};

class SqliteConnection;

// The prepared statements a connection keeps: as many as a script's cycle of shapes may have, and no more
// memory (SQLite's own count of each statement's) than some 1,700 statements of 100 columns take. Beyond the
// first 8 MB a statement is kept only when it is asked for a second time lately, so that statements each run
// once (queries of many columns of a shape of their own) hold no more than that.
inline constexpr std::size_t SqlitePreparedMaxEntries = 4096;
inline constexpr std::size_t SqlitePreparedMaxBytes = 32 * 1024 * 1024;
inline constexpr std::size_t SqlitePreparedFirstUseBytes = 8 * 1024 * 1024;

// An emulated server procedure: the arguments in their declared order; output arguments are written back.
struct SqliteProcedure {
  std::string Name;                    // without schema, e.g. "GetNextNumber"
  std::vector<std::string> Parameters; // "@TableName", ... (listed in SysColumns)
  std::function<void(SqliteConnection&, std::vector<Variant>&)> Body;
};

class SqliteConnection final : public Connection {
public:
  SqliteConnection();
  ~SqliteConnection() override;

  std::string DriverName() const override { return "SQLite"; }
  bool WholeDatabaseWriteLock() const override { return true; }

  void Open() override;
  void Close() override;
  bool Connected() const override;

  void BeginTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override;

  TExecResult Execute(std::string_view ASql, const TParamList& AParams = {}) override;
  // A single statement's rows are read as it is stepped; a batch's are fetched whole first.
  std::unique_ptr<TRowCursor> OpenCursor(std::string_view ASql, const TParamList& AParams = {}) override;

  // SQLite's own SQL with positional values (?1, ?2, ...), without the dialect; for procedures and tools.
  TExecResult ExecuteNative(std::string_view ASql, const std::vector<Variant>& AValues = {});

  int Spid() const;
  int LockTimeout() const;
  std::optional<std::int64_t> LastIdentity() const;

  void InjectFaults(const SqliteFaults& AFaults);
  // The connection dies now: an open transaction is lost and every call fails until Close and Open.
  void BreakConnection();

  // Creates an empty database file in WAL mode; refuses to touch an existing file.
  static void CreateDatabase(const std::string& APath);

  // The procedures every connection offers (dbo.GetNextNumber and the ones added here).
  static void RegisterProcedure(SqliteProcedure AProcedure);

  sqlite3* Handle() const;

  struct Impl;

private:
  std::unique_ptr<Impl> F;

  std::string DatabasePath() const;
};

} // namespace kalvero::sql
