// The session rows of the login service and the state observer that keeps them.
#include "business/departments/CurrentModuleCL.h"
#include "business/login/LoginSMX.h"
#include "business/login/PersonnelLogInfoFX.h"
#include "business/notify/NotificationSMX.h"
#include "core/FileLog.h"
#include "core/Win32CL.h"
#include "data/BaseX.h"
#include "data/KalveroBroadcaster.h"
#include "data/PoolableState.h"
#include "data/XState.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

#include <iostream>
#include <memory>
#include <unistd.h>

namespace kalvero {

namespace {

// The width of PersonnelLogInfo.TerminalName: insert, update and delete cut the name the same way.
constexpr int TerminalNameLength = 50;

std::mutex GIdentityLock;
std::optional<TLoginSMX::TProcessIdentity> GIdentity;

std::string TerminalNameOf(std::string_view AComputerName) {
  return LeftStr(AComputerName, TerminalNameLength);
}

} // namespace

TLoginSMX::TProcessIdentity TLoginSMX::ProcessIdentity() {
  {
    std::lock_guard<std::mutex> Guard(GIdentityLock);
    if (GIdentity) return *GIdentity;
  }
  return {static_cast<int>(::getpid()), TWin32CL::GetCompName()};
}

void TLoginSMX::SetProcessIdentity(std::optional<TProcessIdentity> AValue) {
  std::lock_guard<std::mutex> Guard(GIdentityLock);
  GIdentity = std::move(AValue);
}

bool TLoginSMX::CreatePersonnelLogInfo(int apid, int aspid, std::string_view AComputerName) {
  if (!SignedIn() || FLoginInfo.UserType() != TUserType::utOrdinary) return false;
  TPersonnelLogInfoFX Q(nullptr);
  Q.Insert();
  TPersonnelLogInfoAccess& P = Q.Properties();
  P.Setspid(aspid);
  P.Setpid(apid);
  P.SetFK_UserIdNumber(UserIDNumber());
  P.SetFK_CashBox(CashBox());
  P.SetProgramPart(static_cast<int>(TCurrentModuleCL::ProgramPart()));
  P.SetTerminalName(TerminalNameOf(AComputerName));
  P.SetCreateDate(Now());
  TUnitOfWork Work(SessionRowStateName, true, true);
  Q.SetState(Work.State());
  Q.ExecSQL(false, true);
  Work.Commit();
  return true;
}

bool TLoginSMX::ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber, int apid,
                                       std::string_view AComputerName) {
  if (FLoginState != TLoginState::lsLoggedIn || FLoginInfo.UserType() != TUserType::utOrdinary) return true;
  TUnitOfWork Work(SessionRowStateName, true, true);
  TBaseQuery Q(nullptr, Work.State());
  Q.SQL().Add("/*TLoginSMX.ChangePersonnelLogInfo*/UPDATE PersonnelLogInfo SET FK_UserIdNumber = " +
              std::to_string(ANewUserIdNumber));
  Q.SQL().Add("WHERE pid = " + std::to_string(apid) +
              " AND TerminalName = :TerminalName AND FK_UserIdNumber = " + std::to_string(AOldUserIdNumber));
  Q.ParamByName("TerminalName") = Variant(TerminalNameOf(AComputerName));
  Q.ExecSQL();
  Work.Commit();
  return true;
}

bool TLoginSMX::DeletePersonnelLogInfo(int apid, std::string_view AComputerName) {
  TUnitOfWork Work(SessionRowStateName, true, true);
  TBaseQuery Q(nullptr, Work.State());
  Q.SQL().Add("/*TLoginSMX.DeletePersonnelLogInfo*/DELETE FROM PersonnelLogInfo");
  Q.SQL().Add("WHERE pid = " + std::to_string(apid) + " AND TerminalName = :TerminalName");
  Q.ParamByName("TerminalName") = Variant(TerminalNameOf(AComputerName));
  Q.ExecSQL();
  Work.Commit();
  return true;
}

// Listens to the broadcaster: 41 writes a session row for a new pooled connection, 42 deletes this process's
// rows when the pool shuts down.
class TStateObserver : public TKalveroObserver {
public:
  void Update(int Msg, TObject* Data) override {
    TKalveroObserver::Update(Msg, Data);
    if (Msg == bmStateConnected) Connected(dynamic_cast<TDbState*>(Data));
    if (Msg == bmStatePoolDestroyed) PoolDestroyed();
  }

private:
  static void Connected(TDbState* AState) {
    if (AState == nullptr) return;
    TStateCollection* Pool = PoolableState::StatePoolAssigned();
    TStateItem* Item = Pool ? Pool->ItemOf(AState) : nullptr;
    if (Item == nullptr || Item->PoolMeta()->InstanceName() == TLoginSMX::SessionRowStateName) return;
    const TLoginSMX::TProcessIdentity Me = TLoginSMX::ProcessIdentity();
    try {
      LoginSMX::Login().CreatePersonnelLogInfo(Me.Pid, AState->GetSPID(), Me.ComputerName);
    } catch (...) {
      // The pool hands the new state out only after this message: when the write fails the caller never
      // gets it, so it goes back to the pool here, or the connection would stay taken for the whole run.
      Pool->Return(AState);
      throw;
    }
  }

  static void PoolDestroyed() {
    const TLoginSMX::TProcessIdentity Me = TLoginSMX::ProcessIdentity();
    try {
      TLoginSMX::DeletePersonnelLogInfo(Me.Pid, Me.ComputerName);
    } catch (const std::exception& E) {
      // The pool is shutting down, most often at the program's end: a server that went away must neither
      // crash the program nor change its exit code.
      if (Log)
        Log->Add(TLogEntryType::letError, "TStateObserver.Update", E.what());
      else
        std::cerr << "TStateObserver.Update: " << E.what() << '\n';
    }
  }
};

namespace {
std::unique_ptr<TStateObserver> GObserver;
} // namespace

namespace LoginSMXDetail {
void AttachStateObserver() {
  GObserver = std::make_unique<TStateObserver>();
}

void DetachStateObserver() {
  if (GObserver && GetProgramVariant() == TProgramVariant::Formloader)
    // The console program removes its session rows at its end: the pool says so while this observer still
    // listens and the pool is whole; the pool's own teardown then sends nothing more.
    if (TStateCollection* Pool = PoolableState::StatePoolAssigned()) Pool->Shutdown(true);
  GObserver.reset();
}
} // namespace LoginSMXDetail

} // namespace kalvero
