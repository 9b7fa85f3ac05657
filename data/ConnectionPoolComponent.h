// Unit ConnectionPoolComponent: a second, thin interface to the database connections over the state pool
// and the units of work. A program makes one at start; it sets the state pool's capacity and can register
// an explicit parameter set. The operations that handed out raw connections are refused.
#pragma once

#include "data/DBState.h"
#include "data/PoolTL.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

namespace sql {
class Connection;
}

class TConnectionPool : public TComponent {
public:
  explicit TConnectionPool(TComponent* AOwner);
  TConnectionPool(int MaxConnections, std::string_view DatabaseName, int ADefaultLockTimeOut,
                  TPoolType APoolType);
  TConnectionPool(std::string_view UserIDFilePath, int MaxConnections, std::string_view DatabaseName,
                  int ADefaultLockTimeOut, TPoolType APoolType);
  // Registers the given parameter set (made current) and then sets up as above with ptCustom. The values go
  // over as a list, so none of them can add parameters of its own.
  static std::unique_ptr<TConnectionPool> CreateCustom(int AMaxConnections, std::string_view AHostName,
                                                       std::string_view ADatabaseName,
                                                       std::string_view AUserName, std::string_view APassword,
                                                       int ADefaultLockTimeOut);

  const char* ClassName() const noexcept { return "TConnectionPool"; }

  TDbState* StateGet(std::string_view AConnectionName, int ALockTimeOut, bool StartTransaction, bool Reserved,
                     int AIsolationLevel = 0);
  TDbState* StateGetReadOnly(int ALockTimeOut);
  void StateDrop(TDbState* State, bool Commit);
  // Whether the reserved state of that name can be taken now (it is taken and given back at once).
  bool StateReserve(std::string_view AConnectionName);
  void StateTransactionStart(TDbState* State);
  void StateTransactionEnd(TDbState* State, bool Commit);
  // Gives back the pooled state whose connection that is.
  void DropConnection(sql::Connection* SQLConnection);
  int GetSPID(TDbState* AState);
  // For a connection that belongs to no pooled state: 0.
  int GetSPID(sql::Connection* ASQLConnection);
  // For a connection that belongs to no pooled state: false.
  bool InUse(sql::Connection* ASQLConnection);
  bool IsConnectionAlive(sql::Connection* ASQLConnection);
  bool IsDefaultConnectionAlive(bool ACallReconnect);
  std::string GetDatabaseName();
  std::string GetServerName();
  TDateTime GetServerDateTime();
  void SetConnectionDefaults(TDbState*, int) {}
  void SetSPID(TDbState*) {}
  void SetTransactionDesc(int, int) {}
  // Raw connections are not handed out: these raise "Unsupported method".
  [[noreturn]] TDbState* GetConnection(std::string_view AConnectionName, int ALockTimeOut);
  [[noreturn]] TDbState* GetConnection(std::string_view AConnectionName, bool ReadOnlyAccess, bool Reserved,
                                       int ALockTimeOut, bool UpdatePersonnelLogInfo);
  [[noreturn]] TDbState* GetConnectionReadonly(int ALockTimeOut);

  TPoolType PoolType() const noexcept { return FPoolType; }
  std::uint16_t MaxConnections() const noexcept { return FMaxConnections; }

private:
  TDbState* StateOf(const sql::Connection* AConnection) const;

  TPoolType FPoolType = TPoolType::ptNormal;
  std::uint16_t FMaxConnections = 0;
};

// The program's one instance; freed when the unit ends.
extern std::unique_ptr<TConnectionPool> ConnectionPool;

namespace ConnectionPoolComponent {
void Initialization();
void Finalization();
} // namespace ConnectionPoolComponent
extern const TUnit ConnectionPoolComponentUnit;

} // namespace kalvero
