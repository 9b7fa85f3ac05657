/*
 * Holds the parts of a database state that work the same for its derived classes: logon data read
 * through the attached user, the liveness check, the lock timeout and the pool title. Statements
 * go out through the abstract Execute, which a derived class supplies. Without a user or pool item
 * the text getters return an empty string.
 */
#include "data/DBState.h"

#include "data/DbUser.h"
#include "data/KalveroBroadcaster.h"
#include "data/Poolable.h"

namespace kalvero {

// --- TDbState ---------------------------------------------------------------------------------------------

TDbState::TDbState(TComponent* AOwner) : TComponent(AOwner) {}

void TDbState::Reconnect() {
  if (BroadcasterExists())
    if (TKalveroBroadcaster* B = Broadcaster()) B->Notify(bmStateReconnect, this);
}

void TDbState::SetExplicitDefaults(bool /*SetDirtyRead*/) {}

std::string TDbState::GetDatabaseName() {
  return FDbUser != nullptr ? FDbUser->DatabaseName() : std::string();
}

std::string TDbState::GetServerName() {
  return FDbUser != nullptr ? FDbUser->ServerName() : std::string();
}

std::string TDbState::GetServiceParam(std::string_view SectionName, std::string_view KeyName,
                                      std::string_view DefaultValue) {
  if (FDbUser == nullptr || FDbUser->Sections() == nullptr) return {};
  return FDbUser->Sections()->ReadString(SectionName, KeyName, DefaultValue);
}

bool TDbState::IsAlive() {
  return TransactionCount() != -1;
}

void TDbState::SetLockTimeOut(std::uint16_t Value) {
  // The value is recorded before it is sent, so LockTimeOut reports it even when Execute throws.
  FLockTimeOut = Value;
  Execute(std::string("/*") + ClassName() + ".SetLockTimeOut*/SET LOCK_TIMEOUT " + std::to_string(Value));
}

std::string TDbState::GetTitle() const {
  if (FPoolStateItem == nullptr || FPoolStateItem->PoolMeta() == nullptr) return {};
  return FPoolStateItem->PoolMeta()->InstanceName();
}

} // namespace kalvero
