// Unit DBState: the abstract database state (one server connection with its transaction), the abstract
// stack of nested transactions, and TXState, whose class operations bracket every unit of work.
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

namespace sql {
class Connection;
}

class TDbUser;
class TPoolableItem;

enum class TDbAccessProviderType { daptDbx = 0, daptAdo = 1 };
// The texts naming the providers in the connection parameter DbAccessProvider.
inline constexpr std::array<std::string_view, 2> DbAccessProviderText{"Dbx", "Ado"};

// The open nested levels of a state's transaction, one line (the savepoint name) per level, innermost last.
class TNestedTransaction : public TStringList {
public:
  virtual void BeginTran() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual void Reset() = 0;
};

class TDbState : public TComponent {
public:
  explicit TDbState(TComponent* AOwner);

  // The system's class name, used in the origin comment of the statements a state sends.
  virtual const char* ClassName() const noexcept { return "TDbState"; }

  virtual bool GetConnected() = 0;
  virtual void SetConnected(bool Value) = 0;
  // The parameters as "name=value" pairs separated by ";", passwords masked.
  virtual std::string GetConnectString() = 0;
  virtual void SetConnectString(std::string_view Value) = 0;
  virtual TStringList GetParams() = 0;
  virtual void SetParams(const TStrings& Value) = 0;
  virtual int GetSPID() = 0;
  virtual sql::Connection* GetSQLConnection() = 0;
  virtual void SetWriteable(bool Value) { FWriteable = Value; }
  virtual TNestedTransaction* GetNestedTransaction() = 0;
  virtual void BeginTrans() = 0;
  virtual void Cancel() = 0;
  virtual void Commit() = 0;
  // Announces the reconnect (message 40, the state as data) while the broadcaster exists.
  virtual void Reconnect();
  virtual void RollBack() = 0;
  virtual void SetupConnection(std::string_view AConnectionName, const TStrings& Params, bool ReadOnly,
                               std::uint16_t ALockTimeOut) = 0;
  virtual void SetExplicitDefaults(bool SetDirtyRead);
  // Runs a statement directly; the rows affected.
  virtual std::int64_t Execute(std::string_view SQL) = 0;
  virtual std::string GetDatabaseName();
  virtual TDateTime GetServerDateTime() = 0;
  virtual std::string GetServerName();
  // Any key of the logon file; DefaultValue when the key is missing; "" without a logon file.
  virtual std::string GetServiceParam(std::string_view SectionName, std::string_view KeyName,
                                      std::string_view DefaultValue);
  virtual bool InTransaction() = 0;
  virtual bool IsAlive();
  // The server's open transaction count; -1 when the connection is closed or dead.
  virtual int TransactionCount() = 0;

  // Records the value and sends "SET LOCK_TIMEOUT <n>".
  void SetLockTimeOut(std::uint16_t Value);
  std::uint16_t LockTimeOut() const noexcept { return FLockTimeOut; }
  // The pool name the state was requested under; "" outside the pool.
  std::string GetTitle() const;

  bool Writeable() const noexcept { return FWriteable; }
  TPoolableItem* PoolStateItem() const noexcept { return FPoolStateItem; }
  void SetPoolStateItem(TPoolableItem* Value) noexcept { FPoolStateItem = Value; }
  TDbUser* DbUser() const noexcept { return FDbUser; }
  void SetDbUser(TDbUser* Value) noexcept { FDbUser = Value; }
  TDateTime ReconnectWithdrawnSince() const noexcept { return FReconnectWithdrawnSince; }
  void SetReconnectWithdrawnSince(TDateTime Value) noexcept { FReconnectWithdrawnSince = Value; }
  bool UseSQLTranCount() const noexcept { return FUseSQLTranCount; }

protected:
  TDateTime FReconnectWithdrawnSince = 0;
  bool FWriteable = false;
  TPoolableItem* FPoolStateItem = nullptr;
  TDbUser* FDbUser = nullptr;
  std::uint16_t FLockTimeOut = 0;
  bool FUseSQLTranCount = false;
};

// The class operations of a unit of work. The states handed out are pooled connection states.
class TXState {
public:
  TXState() = delete;

  // The shared read-only default state, connected.
  static TDbState* GetDefaultState();
  // Whether the default state has been made already; makes nothing.
  static bool GetDefaultStateAssigned();
  // A writable state for the unit of work AStateName (AState when given), with a transaction begun when
  // AStartTransaction. A state found still in a transaction is rolled back first (and logged).
  static TDbState* Get(std::string_view AStateName, TDbState* AState = nullptr, bool AStartTransaction = true,
                       bool Reserved = false);
  // Ends the unit of work: commit or roll back, and give the state back unless AKeepConnection.
  static void Drop(TDbState* AState, bool ACommit, bool AKeepConnection = false);
  static void StartTransaction(TDbState* AState, std::string_view AStateName = {});
  // Whether the default state's server occurs (as a substring, without case) in the installation setting
  // HostedServerNames, resp. HostedServerNamesNO.
  static bool IsHosted();
  static bool IsHostedNO();
  // The test behind IsHosted, for a given server name and list.
  static bool ServerInList(std::string_view AServerName, std::string_view AList);
};

} // namespace kalvero
