// Unit DBState: the abstract database state (one server connection with its transaction) and the abstract
// stack of nested transactions. The units of work that hand states out are in XState.
#pragma once

#include "data/DBIntKalvero.h"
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

class TDbState : public TComponent, public IDbConnection {
public:
  explicit TDbState(TComponent* AOwner);

  // The system's class name, used in the origin comment of the statements a state sends.
  virtual const char* ClassName() const noexcept { return "TDbState"; }

  bool GetConnected() override = 0;
  void SetConnected(bool Value) override = 0;
  // The parameters as "name=value" pairs separated by ";", passwords masked.
  std::string GetConnectString() override = 0;
  void SetConnectString(std::string_view Value) override = 0;
  TStringList GetParams() override = 0;
  void SetParams(const TStrings& Value) override = 0;
  virtual int GetSPID() = 0;
  virtual sql::Connection* GetSQLConnection() = 0;
  virtual void SetWriteable(bool Value) { FWriteable = Value; }
  virtual TNestedTransaction* GetNestedTransaction() = 0;
  void BeginTrans() override = 0;
  void Cancel() override = 0;
  void Commit() override = 0;
  // Announces the reconnect (message 40, the state as data) while the broadcaster exists.
  void Reconnect() override;
  void RollBack() override = 0;
  virtual void SetupConnection(std::string_view AConnectionName, const TStrings& Params, bool ReadOnly,
                               std::uint16_t ALockTimeOut) = 0;
  virtual void SetExplicitDefaults(bool SetDirtyRead);
  // Runs a statement directly; the rows affected.
  std::int64_t Execute(std::string_view SQL) override = 0;
  std::string GetDatabaseName() override;
  TDateTime GetServerDateTime() override = 0;
  std::string GetServerName() override;
  // Any key of the logon file; DefaultValue when the key is missing; "" without a logon file.
  virtual std::string GetServiceParam(std::string_view SectionName, std::string_view KeyName,
                                      std::string_view DefaultValue);
  bool InTransaction() override = 0;
  virtual bool IsAlive();
  // The server's open transaction count; -1 when the connection is closed or dead.
  int TransactionCount() override = 0;

  // Records the value and sends "SET LOCK_TIMEOUT <n>".
  void SetLockTimeOut(std::uint16_t Value);
  std::uint16_t LockTimeOut() const noexcept { return FLockTimeOut; }
  // The pool name the state was requested under; "" outside the pool.
  std::string GetTitle() const override;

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

} // namespace kalvero
