// Unit DbAdaptDBX: the database state of this system over one connection of the SQL layer, and its nested
// transactions kept as server savepoints. The state always writes T-SQL; the SQLite driver translates it.
//
// The driver comes from the logon file's [Database] Driver key ("SQLite" or "ODBC", default "ODBC"), or from
// a "Driver" line of a registered parameter set. For SQLite the database name is a file relative to the logon
// file's folder; the driver never creates a missing file.
#pragma once

#include "data/DBState.h"
#include "platform/rtl/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

namespace sql {
class Connection;
}

class TPSQLConnection;

class TPDbxNestedTransaction : public TNestedTransaction {
public:
  explicit TPDbxNestedTransaction(TPSQLConnection* AState) : FState(AState) {}
  const char* ClassName() const noexcept { return "TPDbxNestedTransaction"; }

  // Raises EKalveroException outside a transaction; else sets savepoint "Level<n>".
  void BeginTran() override;
  // Forgets the innermost level; its work stays part of the enclosing transaction.
  void Commit() override;
  // Rolls back to the innermost savepoint (only while the server transaction is usable); the level is
  // forgotten whatever happens.
  void Rollback() override;
  void Reset() override { Clear(); }

  TPSQLConnection* State() const noexcept { return FState; }
  // The rollback batch for a savepoint (lines separated by carriage returns).
  static std::string RollbackBatch(std::string_view ASavepoint);

private:
  TPSQLConnection* FState;
};

class TPSQLConnection : public TDbState {
public:
  using TConnectionFactory = std::function<std::unique_ptr<sql::Connection>(std::string_view ADriverName)>;

  explicit TPSQLConnection(TComponent* AOwner);
  ~TPSQLConnection() override;

  const char* ClassName() const noexcept override { return "TPSQLConnection"; }

  bool GetConnected() override;
  // Opening resets the recorded lock time-out (a new session has the server's defaults); closing forgets the
  // process number and any transaction state.
  void SetConnected(bool Value) override;
  std::string GetConnectString() override;
  void SetConnectString(std::string_view Value) override;
  TStringList GetParams() override;
  // Brackets are stripped from HostName and Database only (a password may contain them).
  void SetParams(const TStrings& Value) override;
  int GetSPID() override;
  sql::Connection* GetSQLConnection() override { return FSQLConnection.get(); }
  TNestedTransaction* GetNestedTransaction() override;
  void BeginTrans() override;
  void Cancel() override;
  void Commit() override;
  void Reconnect() override;
  void RollBack() override;
  void SetupConnection(std::string_view AConnectionName, const TStrings& Params, bool ReadOnly,
                       std::uint16_t ALockTimeOut) override;
  void SetExplicitDefaults(bool SetDirtyRead) override;
  std::int64_t Execute(std::string_view SQL) override;
  TDateTime GetServerDateTime() override;
  bool InTransaction() override;
  int TransactionCount() override;

  const std::string& ConnectionName() const noexcept { return FConnectionName; }
  // "SQLite" or "ODBC".
  const std::string& DriverName() const noexcept { return FDriverName; }

  // Where connections come from; tests install their own. An empty factory restores the SQL layer's.
  static void SetConnectionFactory(TConnectionFactory AFactory);

  // The informational driver library name: the full path when the marker file lies in AProgramFolder,
  // else the bare name. Nothing is ever loaded from it.
  static std::string DriverLibraryName(std::string_view AProgramFolder);

private:
  void EnsureConnection();
  void ResetTransaction() noexcept;
  void CheckReconnectAllowed(bool AOnReconnect);
  void ApplyDefaults(bool SetDirtyRead);
  Variant ScalarQuery(std::string_view ASql);

  int FSPID = 0;
  std::unique_ptr<sql::Connection> FSQLConnection;
  bool FTransaction = false;
  std::unique_ptr<TPDbxNestedTransaction> FNestedTransaction;
  std::string FConnectionName;
  std::string FDriverName;
};

} // namespace kalvero
