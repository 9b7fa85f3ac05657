/*
 * Passes a program's connection calls on to the state pool and to TXState, and keeps only a pool
 * type and a maximum of its own. Constructing it with a maximum sets the capacity of the shared
 * pool; after that a state is taken with StateGet and given back with StateDrop, which also
 * decides between commit and rollback. Calls that start from a raw connection first search the
 * pool for the state that owns it. Lock time-outs and isolation levels are accepted but not used
 * here.
 */
#include "data/ConnectionPoolComponent.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "data/PoolableState.h"
#include "data/XState.h"

namespace kalvero {

std::unique_ptr<TConnectionPool> ConnectionPool;

// This form leaves the pool's capacity alone and keeps the defaults, ptNormal and a maximum of 0.
TConnectionPool::TConnectionPool(TComponent* AOwner) : TComponent(AOwner) {}

TConnectionPool::TConnectionPool(int MaxConnections, std::string_view DatabaseName, int ADefaultLockTimeOut,
                                 TPoolType APoolType)
    : TConnectionPool("", MaxConnections, DatabaseName, ADefaultLockTimeOut, APoolType) {}

TConnectionPool::TConnectionPool(std::string_view UserIDFilePath, int MaxConnections,
                                 std::string_view DatabaseName,
                                 int /*ADefaultLockTimeOut: every state uses the framework's default*/,
                                 TPoolType APoolType)
    : TComponent(nullptr), FPoolType(APoolType), FMaxConnections(static_cast<std::uint16_t>(MaxConnections)) {
  // The capacity belongs to the one shared pool, so constructing another instance changes it for
  // the whole program.
  PoolableState::StatePool()->SetCapacity(MaxConnections);
  // Log may be null. CreateCustom passes an empty path and an empty database name, so a custom
  // pool has neither to report.
  if (APoolType != TPoolType::ptCustom && Log)
    Log->Add(TLogEntryType::letInfo, std::string(ClassName()) + ".Create", "UserIdPath;DatabaseName",
             {std::string(UserIDFilePath), std::string(DatabaseName)}, TParamPrintStyle::ppsBasic);
}

std::unique_ptr<TConnectionPool>
TConnectionPool::CreateCustom(int AMaxConnections, std::string_view AHostName, std::string_view ADatabaseName,
                              std::string_view AUserName, std::string_view APassword,
                              int ADefaultLockTimeOut) {
  TStringList Params;
  Params.Add("HostName=" + std::string(AHostName));
  Params.Add("Database=" + std::string(ADatabaseName));
  Params.Add("User_Name=" + std::string(AUserName));
  Params.Add("Password=" + std::string(APassword));
  // The parameters are registered before the object is made, because its constructor sets only the
  // capacity and knows nothing of them.
  PoolableState::StatePool()->Init(TPoolType::ptCustom, Params);
  return std::make_unique<TConnectionPool>("", AMaxConnections, "", ADefaultLockTimeOut, TPoolType::ptCustom);
}

// The caller has to give the state back with StateDrop.
TDbState* TConnectionPool::StateGet(std::string_view AConnectionName, int /*ALockTimeOut*/,
                                    bool StartTransaction, bool Reserved, int /*AIsolationLevel*/) {
  return TXState::Get(AConnectionName, nullptr, StartTransaction, Reserved);
}

// Callers share the default state; no state is taken from the pool for them.
TDbState* TConnectionPool::StateGetReadOnly(int /*ALockTimeOut*/) {
  return TXState::GetDefaultState();
}

void TConnectionPool::StateDrop(TDbState* State, bool Commit) {
  TXState::Drop(State, Commit, false);
}

// The state is taken without a transaction, so there is nothing to commit when it goes back. True
// describes only that moment: the state is free again on return, and another caller may take it
// first.
bool TConnectionPool::StateReserve(std::string_view AConnectionName) {
  try {
    TDbState* S = TXState::Get(AConnectionName, nullptr, false, true);
    TXState::Drop(S, false, false);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void TConnectionPool::StateTransactionStart(TDbState* State) {
  TXState::StartTransaction(State);
}

// Ends the transaction but leaves the state with its holder, unlike StateDrop. State must not be
// null.
void TConnectionPool::StateTransactionEnd(TDbState* State, bool Commit) {
  if (Commit)
    State->Commit();
  else
    State->RollBack();
}

// Compares connection pointers over all pool items and skips items that have no state. Without a
// pool, or for a null connection, the result is null, and the callers turn that into 0, false or
// no action.
TDbState* TConnectionPool::StateOf(const sql::Connection* AConnection) const {
  TStateCollection* Pool = PoolableState::StatePoolAssigned();
  if (Pool == nullptr || AConnection == nullptr) return nullptr;
  for (int I = 0; I < Pool->Count(); ++I)
    if (TDbState* S = Pool->Items(I)->DbState(); S != nullptr && S->GetSQLConnection() == AConnection)
      return S;
  return nullptr;
}

// The state goes straight back to the pool without TXState::Drop, so no commit or rollback is
// requested here.
void TConnectionPool::DropConnection(sql::Connection* SQLConnection) {
  if (TDbState* S = StateOf(SQLConnection)) PoolableState::StatePool()->Return(S);
}

int TConnectionPool::GetSPID(TDbState* AState) {
  return AState != nullptr ? AState->GetSPID() : 0;
}

int TConnectionPool::GetSPID(sql::Connection* ASQLConnection) {
  return GetSPID(StateOf(ASQLConnection));
}

bool TConnectionPool::InUse(sql::Connection* ASQLConnection) {
  TDbState* S = StateOf(ASQLConnection);
  // The state may have no pool item, so each pointer is tested before the next step uses it.
  return S != nullptr && S->PoolStateItem() != nullptr && S->PoolStateItem()->PoolMeta()->InUse();
}

bool TConnectionPool::IsConnectionAlive(sql::Connection* ASQLConnection) {
  TDbState* S = StateOf(ASQLConnection);
  return S != nullptr && S->GetConnected();
}

bool TConnectionPool::IsDefaultConnectionAlive(bool /*ACallReconnect*/) {
  return TXState::GetDefaultState()->GetConnected();
}

std::string TConnectionPool::GetDatabaseName() {
  return TXState::GetDefaultState()->GetDatabaseName();
}
std::string TConnectionPool::GetServerName() {
  return TXState::GetDefaultState()->GetServerName();
}
TDateTime TConnectionPool::GetServerDateTime() {
  return TXState::GetDefaultState()->GetServerDateTime();
}

TDbState* TConnectionPool::GetConnection(std::string_view, int) {
  throw EKalveroException(ClassName(), "GetConnection", "Unsupported method");
}

TDbState* TConnectionPool::GetConnection(std::string_view, bool, bool, int, bool) {
  throw EKalveroException(ClassName(), "GetConnection", "Unsupported method");
}

TDbState* TConnectionPool::GetConnectionReadonly(int) {
  throw EKalveroException(ClassName(), "GetConnection", "Unsupported method");
}

namespace ConnectionPoolComponent {
// Starts the unit with no instance; the program makes its own later.
void Initialization() {
  ConnectionPool.reset();
}
void Finalization() {
  // Moving the instance out first leaves ConnectionPool null while the old object is being
  // destroyed.
  std::unique_ptr<TConnectionPool> Old = std::move(ConnectionPool);
  Old.reset();
}
} // namespace ConnectionPoolComponent

const TUnit ConnectionPoolComponentUnit{"ConnectionPoolComponent", &ConnectionPoolComponent::Initialization,
                                        &ConnectionPoolComponent::Finalization};

} // namespace kalvero
