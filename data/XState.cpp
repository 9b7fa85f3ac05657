#include "data/XState.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "data/Poolable.h"
#include "data/PoolableState.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/Unicode.h"

#include <exception>

namespace kalvero {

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

void TXState::Reconnect(TDbState* AState) {
  if (AState == nullptr) return;
  TStateCollection* Pool = PoolableState::StatePoolAssigned();
  if (AState->Writeable() && Pool != nullptr && AState == Pool->DefaultStateCached())
    throw EBrokenConnectionException("TXState", "Reconnect", "Reconnect not allowed in single user mode.");
  AState->Reconnect();
}

// --- TUnitOfWork ------------------------------------------------------------------------------------------

TUnitOfWork::TUnitOfWork(std::string_view AStateName, bool AStartTransaction, bool Reserved)
    : FState(TXState::Get(AStateName, nullptr, AStartTransaction, Reserved)), FName(AStateName) {}

TUnitOfWork::~TUnitOfWork() {
  if (FState == nullptr) return;
  try {
    End(false);
  } catch (const std::exception& E) {
    // Thrown from here it would end the program while another exception is on its way.
    if (Log)
      Log->Add(TLogEntryType::letError, "TUnitOfWork.Destroy", "Rollback failed", "StateName;Msg",
               {FName, std::string(E.what())}, TParamPrintStyle::ppsBasic);
  }
}

void TUnitOfWork::End(bool ACommit) {
  TDbState* S = FState;
  // Drop gives the state back whatever it raises, so the guard lets go of it first.
  FState = nullptr;
  TXState::Drop(S, ACommit, false);
}

void TUnitOfWork::Commit() {
  if (FState != nullptr) End(true);
}

void TUnitOfWork::Rollback() {
  if (FState != nullptr) End(false);
}

} // namespace kalvero
