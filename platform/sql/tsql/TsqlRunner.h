// Runs the system's T-SQL on a SQLite database, natively or through ODBC: the translation (kept for short
// statements), statements in order, IF/ELSE and blocks, DECLARE and SET of variables, and the server's
// session rules, which live here once: @@TRANCOUNT nesting, the errors 3902, 3903 and 628, savepoint names,
// @@IDENTITY (NULL after an insert into a table without identity), SCOPE_IDENTITY() (the batch's own rows,
// not a trigger's nor a procedure's), @@ROWCOUNT, @@ERROR, and the broken
// connection that stays dead until it is opened again. A driver supplies only thin hooks: run this native
// statement, begin, commit, roll back.
#pragma once

#include "platform/sql/SqlConnection.h"
#include "platform/sql/tsql/RandomEviction.h"
#include "platform/sql/tsql/TsqlDialect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kalvero::sql {

// How many prepared statements and translations a connection keeps; unique texts (a script of literal
// UPDATEs) must not grow either cache without bound. A script that cycles through several hundred shapes
// still finds them all.
inline constexpr std::size_t StatementCacheMaxEntries = 1024;
// The most heap the translations of a connection's texts hold between them (TsqlHeapBytes): texts of 4 KB
// run with values of several kinds hold some 12 KB for each kind, and 1,024 of them would hold 90 MB.
inline constexpr std::size_t TranslationCacheMaxBytes = 16 * 1024 * 1024;

// A row some statement inserted: the table and the rowid it got.
struct TsqlInsert {
  std::string Table;
  std::int64_t RowId = 0;
};

// What a driver tells at once of the rows a statement inserted, beside those it leaves to the runner: that
// there were any, the rowid of the last one into a table known to have an identity, and the rowid of the
// statement's own last row, not a trigger's (SQLite's last_insert_rowid after the statement; told for an
// INSERT only).
struct TsqlKnownInserts {
  bool Any = false;
  std::optional<std::int64_t> Identity;
  std::optional<std::int64_t> OwnRowId;
};

// The table native INSERT statement S writes to, as written after INTO, without quotes; empty for a table of
// another schema than main (a "#" table is "temp.") or where S does not read so.
std::string TsqlInsertTarget(std::string_view S);

class TsqlRunner {
public:
  // ATarget: what the connection offers the translation (the SQLite ODBC driver lacks our functions).
  explicit TsqlRunner(const char* ABackend, const TsqlTarget& ATarget = {})
      : FBackend(ABackend), FTarget(ATarget), FErrors(ABackend) {
    FTarget.ColumnType = [this](std::string_view AColumn) { return DeclaredColumnType(AColumn); };
    FTarget.Compiles = [this](std::string_view ANativeSql) { return Compiles(ANativeSql); };
    FTarget.ConstantValue = [this](std::string_view ANativeExpr) { return ConstantValue(ANativeExpr); };
  }
  virtual ~TsqlRunner() = default;
  TsqlRunner(const TsqlRunner&) = delete;
  TsqlRunner& operator=(const TsqlRunner&) = delete;

  // A batch of T-SQL as the client sent it.
  void RunText(std::string_view ASql, const TParamList& AParams, TExecResult& AOut);
  // SQLite's own SQL with positional values (?1, ?2, ...); @@ROWCOUNT and @@IDENTITY follow it.
  void RunNativeSql(const std::string& ASql, const std::vector<const Variant*>& AValues, TExecResult& AOut,
                    std::string_view AStatement);

  // Whether ASql is one plain statement (no IF, block, variable or transaction call), whose rows a driver
  // may hand out as it reads them: nothing else of the batch runs after it. A statement that cannot be
  // translated raises as RunText would.
  bool IsSingleStatement(std::string_view ASql, const TParamList& AParams);
  // @@ROWCOUNT of a statement whose rows were read after it ran (through a cursor), once its last row is
  // read.
  void RowsRead(std::int64_t ARows) { FRowCount = ARows; }

  // The client's transaction calls, with the server's rules.
  void BeginTran(std::string_view AStatement);
  void CommitTran(std::string_view AStatement);
  void RollbackTran(std::string_view AStatement); // no transaction: nothing to do
  bool InTran() const;
  int TranCount() const;

  // The session's values (@@IDENTITY, SCOPE_IDENTITY(), @@SPID, @@ROWCOUNT, @@ERROR).
  std::optional<std::int64_t> Identity() const { return FIdentity; }
  std::optional<std::int64_t> ScopeIdentity() const { return FScopeIdentity; }
  int Spid() const { return FSpid; }
  std::int64_t RowCount() const { return FRowCount; }
  int LastError() const { return FLastError; }

  // A new session after connecting: a new @@SPID from 51 up, no transaction, no values of an earlier one.
  void StartSession();
  // The handle is gone (closed or lost): no transaction, nothing prepared for it.
  void EndSession();

  // The link is gone: an open transaction is lost and every call fails until the connection is opened again.
  bool Broken() const { return FBroken; }
  void MarkBroken();
  void ClearBroken() { FBroken = false; }
  // Raises the broken-connection error (or "closed") before anything is sent.
  void CheckAlive(std::string_view AStatement);
  // The engine rolled the client's transaction back by itself (a journal that could not be written, an I/O
  // error): as on the server, the connection takes nothing but a rollback until the client has rolled back.
  bool TranLost() const { return FLost; }
  [[noreturn]] void RaiseNetworkError(std::string_view AStatement,
                                      std::string_view ADetail = "connection broken");

  const char* RunnerBackend() const { return FBackend; }
  // The server's 701, made ahead of time for this connection.
  const TOutOfMemoryErrors& OutOfMemoryErrors() const { return FErrors; }

protected:
  // ---- the driver's hooks ----
  virtual bool HandleOpen() const = 0;
  // Runs one native statement; the first result with columns goes into AOut. With AChanges (an INSERT,
  // UPDATE or DELETE) the rows it changed are added to AOut.RowsAffected and returned, else the rows it
  // returned.
  // AHint: the hint of the expression whose Sql ASql is, for the driver to fill in and use; null for none.
  virtual std::int64_t RunNative(const std::string& ASql, const std::vector<const Variant*>& AValues,
                                 TExecResult& AOut, std::string_view AStatement, bool AChanges,
                                 TsqlNativeHint* AHint) = 0;
  // The rows the last native statement inserted, in order: those into tables KnownIdentityTable told about
  // into AKnown, the rest (table and rowid, all that follow the first of them) into AInto in place of what
  // it held. AInsert tells that the statement was an INSERT that wrote rows; then AKnown.OwnRowId is its own
  // last row's.
  virtual void CollectInserts(const std::string& ASql, bool AInsert, TsqlKnownInserts& AKnown,
                              std::vector<TsqlInsert>& AInto) = 0;
  // Whether the engine has a transaction open; the counter alone where the driver cannot ask.
  virtual bool EngineInTransaction() const { return FTranNest > 0 || FInBatch; }
  virtual void NativeBegin(std::string_view AStatement) { NativeExec("BEGIN", AStatement); }
  // Whether the engine's transaction holds the write lock already (or the driver cannot tell, or there is no
  // lock to take).
  virtual bool EngineHoldsWriteLock() const { return true; }
  // Whether the engine's transaction has written temporary ("#") tables: ending it to begin again would
  // commit them.
  virtual bool EngineWroteTemp() const { return false; }
  // Begins the engine's transaction holding the write lock, waiting for it up to the lock time-out in all.
  // A driver whose open reads (cursors) hold a snapshot that cannot take the lock has them read their
  // remaining rows first.
  virtual void NativeBeginWrite(std::string_view AStatement) { NativeExec("BEGIN IMMEDIATE", AStatement); }
  virtual void NativeCommit(std::string_view AStatement) { NativeExec("COMMIT", AStatement); }
  virtual void NativeRollback(std::string_view AStatement) { NativeExec("ROLLBACK", AStatement); }
  // ANumber is the lock time-out in milliseconds, negative for "wait for ever".
  virtual void SetLockTimeout(std::int64_t AMilliseconds, std::string_view AStatement) = 0;
  // An emulated server procedure; output arguments are written back into AArgs.
  virtual void CallProcedure(const std::string& AName, std::vector<Variant>& AArgs,
                             std::string_view AStatement) = 0;
  // Before each statement of the client (a test hook may fail it).
  virtual void BeforeStatement(std::string_view) {}
  // The statement of an expression with this hint runs after the one about to run: the driver may have what
  // its step reads fetched into the caches meanwhile. Only a hint; it must not fail.
  virtual void FetchAhead(const TsqlNativeHint&) {}
  // Before the engine rolls back a schema change, which ends every read open on the connection with it
  // (SQLite's 516): a driver whose cursors read as they step has them read their remaining rows first. What
  // stops a cursor's reading ends its rows with that error; it must not fail.
  virtual void KeepOpenReads() noexcept {}
  // After DDL: what the driver keeps about the schema is stale.
  virtual void SchemaChanged() {}
  // Whether the database's schema changed since the last call, by any connection (false where the driver
  // cannot tell, and on the first call).
  virtual bool SchemaVersionMoved() { return false; }
  // The schema's version as this connection sees it now, its own changes in an open transaction and its
  // temporary tables included (-1 where the driver cannot tell).
  virtual std::int64_t SchemaVersionNow() { return -1; }
  // The declared type of a column ("table|column"), empty when the driver does not know it.
  virtual std::string DeclaredColumnType(std::string_view) { return {}; }
  // The result columns of the statement running now that are texts whatever their values look like (see
  // TsqlExpr::TextColumns).
  std::string_view ResultTextColumns() const { return FTextColumns; }
  // Whether a native statement compiles (see TsqlTarget::Compiles); false where the driver cannot tell.
  virtual bool Compiles(std::string_view) { return false; }
  // The value of a constant native expression as an SQLite literal (see TsqlTarget::ConstantValue); empty
  // where the driver cannot tell.
  virtual std::string ConstantValue(std::string_view) { return {}; }

  // A native statement without values or result.
  void NativeExec(const std::string& ASql, std::string_view AStatement);
  // Call in a catch block after an error of the client's statement or of a read of its rows, before anything
  // else: sets the state first, without allocating (@@ERROR; where SQLite ended the client's transaction by
  // itself with it, what the client did before is gone and the transaction is lost, see TranLost), then
  // raises the error as the layer's, saying so where the transaction is lost (see TOutOfMemoryErrors).
  [[noreturn]] void RaiseFailure(std::string_view AStatement);
  // Whether ATable is known to have an identity, asked of nothing but what the runner has learnt; null where
  // it must be asked (the row goes to CollectInserts' AInto then).
  const bool* KnownIdentityTable(std::string_view ATable);

private:
  std::string_view FTextColumns; // of the statement running now
  // Sets the text columns of the statement about to run, and gives back those of the one it runs within.
  class TextColumnsOf {
  public:
    TextColumnsOf(std::string_view& AField, std::string_view AColumns)
        : FField(AField), FOuter(std::exchange(AField, AColumns)) {}
    ~TextColumnsOf() { FField = FOuter; }
    TextColumnsOf(const TextColumnsOf&) = delete;
    TextColumnsOf& operator=(const TextColumnsOf&) = delete;

  private:
    std::string_view& FField;
    std::string_view FOuter;
  };
  const char* FBackend;
  TsqlTarget FTarget;
  TOutOfMemoryErrors FErrors;
  int FTranNest = 0;
  bool FBroken = false;
  bool FLost = false; // see TranLost
  int FSpid = 0;
  std::optional<std::int64_t> FIdentity;
  // The identity the running batch's own statements gave last; a batch, a procedure and a trigger are each a
  // scope of their own, as on the server.
  std::optional<std::int64_t> FScopeIdentity;
  std::int64_t FRowCount = 0;
  std::uint64_t FDdlRun = 0; // schema changes run, counted
  // The first eight bytes of recent native statements whose kind they decide, and that kind (see Run), by
  // those bytes: a script alternates a few kinds of statement.
  std::array<std::uint64_t, 4> FKindHeads{};
  std::array<std::uint8_t, 4> FKindBits{};
  int FLastError = 0;
  // The batch's variables ("@name" in lower case).
  std::unordered_map<std::string, Variant> FVars;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view AName) const { return std::hash<std::string_view>{}(AName); }
  };
  std::unordered_map<std::string, bool, NameHash, std::equal_to<>> FIdentityTables;
  const std::pair<const std::string, bool>* FLastIdentityTable = nullptr; // the one of them asked about last
  std::vector<TsqlInsert> FInserts;
  std::string FInsertSql, FInsertTarget; // see InsertTarget (for native texts run without a hint)
  std::vector<const Variant*> FValues;
  // The savepoints of the open transaction, oldest first.
  std::vector<std::string> FSavepoints;
  // A batch of several statements is running inside a transaction or savepoint of its own, so that an error
  // leaves nothing of it. While the client has no transaction open (FTranNest 0), the engine's transaction
  // is the batch's and hidden from @@TRANCOUNT; the client's own BEGIN, COMMIT and ROLLBACK inside the
  // batch become savepoints in it, and the engine commits when the batch ends.
  bool FInBatch = false;
  // The engine's write lock is known to be held until the batch ends.
  bool FBatchWriteLock = false;
  // The batch changed something while no transaction of the client was open (or committed one): work that
  // the client's transaction must not take along if the batch leaves one open.
  bool FBatchWork = false;
  // The client's transaction that the batch began was begun after such work.
  bool FBegunAfterWork = false;
  // Translations of the short statements the connection runs again and again (the same generated INSERT or
  // UPDATE for every row of an apply), by their text; each keeps its own copy of the text its views point
  // into. A translation holds for the kinds of the parameters' values it was made for: the same text's for
  // other kinds follow it, the one met first leading (the map's key is its text).
  struct TTranslation {
    std::string Sql;
    std::string Kinds; // as TsqlTarget::ParamKinds lists them
    TsqlBatch Batch;
    mutable std::shared_ptr<const TTranslation> Other;
  };
  // A text's translations, with the heap they hold between them.
  struct TTextTranslations {
    std::shared_ptr<const TTranslation> First;
    std::size_t Bytes = 0;
  };
  using TTranslations = std::unordered_map<std::string_view, TTextTranslations>;
  TTranslations FTranslations;
  RandomEviction<TTranslations> FTranslationEviction;
  std::size_t FTranslationBytes = 0; // FTranslations' Bytes
  // Translations of the statement shapes of the long scripts the connection runs.
  TsqlShapeCache FShapes;

  // The kept translation of a short text for its parameters' kinds (translated now when it is not kept).
  std::shared_ptr<const TTranslation> Translation(std::string_view ASql, const TParamList& AParams);
  void RunTextAsGiven(std::string_view ASql, const TParamList& AParams, TExecResult& AOut);
  void RunBatch(const TsqlBatch& ABatch, std::string_view ASql, const TParamList& AParams, TExecResult& AOut);
  void RunAsRead(std::string_view ASql, const TParamList& AParams, TExecResult& AOut);
  // Runs ARun as one batch: all of it, or on an error nothing of it, with the client's transaction as it was.
  void RunAtomically(std::string_view ASql, const std::function<void()>& ARun);
  // Back to the state before the batch after its error (AStartNest: the client's transaction level then).
  // Leaves the state right before it runs anything that may fail.
  // ASchemaChanged: the batch ran a schema change.
  void UndoBatch(std::string_view ASql, int AStartNest, std::size_t AStartSavepoints, bool ASchemaChanged);
  void ExecNode(const TsqlNode& N, const TParamList& AParams, TExecResult& AOut);
  void ExecStatement(const TsqlStatement& S, const TParamList& AParams, TExecResult& AOut);
  void RunSql(const TsqlExpr& AExpr, const TParamList& AParams, TExecResult& AOut,
              std::string_view AStatement);
  void Run(const std::string& ASql, const std::vector<const Variant*>& AValues, TExecResult& AOut,
           std::string_view AStatement, TsqlNativeHint* AHint);
  // The first column of the first row of AExpr's result, or Null.
  Variant Scalar(const TsqlExpr& AExpr, const TParamList& AParams, std::string_view AStatement);
  const Variant& BoundValue(const TsqlExpr& AExpr, std::size_t AIndex, const TParamList& AParams,
                            std::string_view AStatement) const;
  const Variant& Var(const std::string& AName, std::string_view AStatement) const;
  void Savepoint(const TsqlStatement& S, bool ARollback);
  // Makes the savepoint AName in the engine and adds it to FSavepoints; nothing that can fail follows the
  // engine's savepoint.
  void MakeSavepoint(std::string_view AName, std::string_view AStatement);
  // The client's COMMIT or ROLLBACK of its outermost level inside a batch; false outside one.
  bool EndClientTranInBatch(bool ARollback, std::string_view AStatement);
  // ASql: the native statement about to write; one that writes temporary tables only takes no lock.
  void TakeWriteLock(std::string_view ASql, std::string_view AStatement);
  // Raises the server's 3930 while the client's transaction is lost (see TranLost).
  void CheckNotLost(std::string_view AStatement) const;
  // The declarations of a branch that did not run: their variables are declared all the same, NULL.
  void DeclareUnrun(const TsqlNode& N);
  void ExecProc(const TsqlStatement& S, const TParamList& AParams);
  // ALTER TABLE ... DROP COLUMN (TsqlAction::DropColumns).
  void DropColumns(const TsqlStatement& S);
  // The rows of a native query of the schema, with AValues bound to ?1, ?2 ...
  std::vector<std::vector<Variant>> SchemaRows(const std::string& ASql,
                                               std::initializer_list<std::string_view> AValues,
                                               std::string_view AStatement);
  bool IsIdentityTable(std::string_view ATable);
  // TsqlInsertTarget of ASql, kept for the text read last and, where the name stands in ASql as it is, in
  // AHint.
  std::string_view InsertTarget(const std::string& ASql, TsqlNativeHint* AHint);
  void ForgetIdentityTables();
  // What was read of the schema (translations, column types, identity tables) goes.
  void ForgetSchema();
  // Another connection may have changed the schema since the last batch: then what was read of it goes.
  void FollowSchema();
  // A rollback undoes the schema changes made since its transaction or savepoint began (ABefore: the
  // schema's version before it): what follows is translated by the columns as they are again.
  void FollowRollback(std::int64_t ABefore);
  // As FollowRollback, where an error may be in hand: what was read of the schema goes where the version
  // cannot be read.
  void FollowRollbackAfterError(std::int64_t ABefore) noexcept;
  // SchemaVersionNow, or -2 where it cannot be read.
  std::int64_t SchemaVersionOrUnknown() noexcept;
  // After an error (of native code ANativeCode): @@ERROR, and a transaction the engine ended by itself is
  // over.
  void AfterError(int ANativeCode) noexcept;
  // In a catch block: the state after an error of a statement of the client's transaction (AClient: open
  // outside a batch before the statement), as RaiseFailure sets it; whether the transaction is lost.
  bool TranEndedByCurrent(bool AClient) noexcept;
  // The client's transaction is lost: nothing but a rollback is taken until the client rolls back.
  void MarkLost() noexcept;
};

} // namespace kalvero::sql
