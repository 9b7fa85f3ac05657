#include "data/DBState.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "data/DbUser.h"
#include "data/KalveroBroadcaster.h"
#include "data/Poolable.h"
#include "data/PoolableState.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/Unicode.h"

#include <exception>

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
  FLockTimeOut = Value;
  Execute(std::string("/*") + ClassName() + ".SetLockTimeOut*/SET LOCK_TIMEOUT " + std::to_string(Value));
}

std::string TDbState::GetTitle() const {
  if (FPoolStateItem == nullptr || FPoolStateItem->PoolMeta() == nullptr) return {};
  return FPoolStateItem->PoolMeta()->InstanceName();
}

// --- TXState ----------------------------------------------------------------------------------------------

TDbState* TXState::GetDefaultState() {
  return PoolableState::StatePool()->Get(TDbAccessProviderType::daptDbx, true);
}

bool TXState::GetDefaultStateAssigned() {
  TStateCollection* Pool = PoolableState::StatePoolAssigned();
  return Pool != nullptr && Pool->DefaultStateCached() != nullptr;
}

TDbState* TXState::Get(std::string_view AStateName, TDbState* AState, bool AStartTransaction, bool Reserved) {
  const bool Taken = AState == nullptr;
  if (Taken) AState = PoolableState::StatePool()->Get(AStateName, Reserved, TDbAccessProviderType::daptDbx);
  if (!AStartTransaction) return AState;
  try {
    if (AState->InTransaction()) {
      if (Log) {
        TPoolMeta* Meta = AState->PoolStateItem() != nullptr ? AState->PoolStateItem()->PoolMeta() : nullptr;
        Log->Add(TLogEntryType::letError,
                 "TXState.Get State.InTransaction discovered (indicates this state was dropped but used "
                 "afterwards)!",
                 "StateNameOld;StateNameNew",
                 {Meta != nullptr ? Meta->InstanceNameOld() : std::string(),
                  Meta != nullptr ? Meta->InstanceName() : std::string()},
                 TParamPrintStyle::ppsBasic);
      }
      AState->RollBack();
    }
    AState->BeginTrans();
  } catch (...) {
    // A state this call took must not stay held when its unit of work cannot start.
    if (Taken) try {
        PoolableState::StatePool()->Return(AState);
      } catch (...) {
      }
    throw;
  }
  return AState;
}

void TXState::Drop(TDbState* AState, bool ACommit, bool AKeepConnection) {
  if (AState == nullptr) return;
  if (AState->Writeable()) {
    std::exception_ptr Error;
    try {
      if (AState->InTransaction()) {
        if (ACommit) {
          if (!AState->IsAlive())
            throw EBrokenConnectionException("TXState", "Drop (commit)", "Broken connection");
          AState->Commit();
        } else {
          if (!AState->IsAlive())
            throw EBrokenConnectionException("TXState", "Drop (rollback)", "Broken connection");
          AState->RollBack();
        }
      }
    } catch (...) {
      Error = std::current_exception();
      // A failed commit leaves the work undecided; undo it so the state can go back to the pool.
      try {
        if (AState->InTransaction()) AState->RollBack();
      } catch (...) {
      }
    }
    if (!AKeepConnection) {
      try {
        PoolableState::StatePool()->Return(AState);
      } catch (...) {
        if (!Error) Error = std::current_exception();
      }
    }
    if (Error) std::rethrow_exception(Error);
    return;
  }
  if (TStateCollection* Pool = PoolableState::StatePoolAssigned();
      Pool != nullptr && AState == Pool->DefaultStateCached())
    Pool->Return(AState);
}

void TXState::StartTransaction(TDbState* AState, std::string_view /*AStateName*/) {
  AState->BeginTrans();
}

bool TXState::ServerInList(std::string_view AServerName, std::string_view AList) {
  if (AServerName.empty()) return false;
  return AnsiUpperCase(AList).find(AnsiUpperCase(AServerName)) != std::string::npos;
}

bool TXState::IsHosted() {
  return ServerInList(GetDefaultState()->GetServerName(),
                      os::TInstallationSettings::Read("HostedServerNames"));
}

bool TXState::IsHostedNO() {
  return ServerInList(GetDefaultState()->GetServerName(),
                      os::TInstallationSettings::Read("HostedServerNamesNO"));
}

} // namespace kalvero
