#include "data/DbAdaptDBX.h"

#include "core/StringCL.h"
#include "core/SystemClassComponent.h"
#include "core/SystemKL.h"
#include "core/Win32CL.h"
#include "data/DbUser.h"
#include "platform/os/Files.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Units.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/tsql/TsqlDates.h"

#include <cstdlib>
#include <mutex>

namespace kalvero {
namespace {

std::mutex GFactoryLock;
TPSQLConnection::TConnectionFactory GFactory;

std::unique_ptr<sql::Connection> MakeConnection(std::string_view ADriverName) {
  TPSQLConnection::TConnectionFactory Factory;
  {
    std::lock_guard<std::mutex> Guard(GFactoryLock);
    Factory = GFactory;
  }
  if (Factory) return Factory(ADriverName);
  return sql::CreateConnection(ADriverName); // the SQL layer's drivers by name ("SQLite", "ODBC")
}

std::string Datetime2Str(TDateTime AValue) {
  return FormatDateTime(GetFormatSettings().ShortDateFormat + " hh:mm:ss zzz", AValue);
}

} // namespace

// --- TPDbxNestedTransaction -------------------------------------------------------------------------------

void TPDbxNestedTransaction::BeginTran() {
  if (!FState->InTransaction())
    throw EKalveroException(ClassName(), "BeginTran",
                            "Begin Nested Transaction require State.InTransaction = true.");
  const std::string Name = "Level" + std::to_string(Count());
  FState->Execute(std::string("/*") + ClassName() +
                  ".BeginTran*/IF (SELECT @@trancount) >= 1 Save Transaction " + Name);
  Add(Name);
}

void TPDbxNestedTransaction::Commit() {
  if (Count() > 0) Delete(Count() - 1);
}

std::string TPDbxNestedTransaction::RollbackBatch(std::string_view ASavepoint) {
  const std::string Name(ASavepoint);
  // The version decides by the major number: a "2000" in @@version also matches later build numbers.
  return "/* TPDbxNestedTransaction.Rollback*/DECLARE @Version VARCHAR(60), @IX INT\r"
         "SET @Version = @@VERSION\r"
         "SET @IX = CASE WHEN @@MICROSOFTVERSION / 16777216 >= 9 THEN 0 ELSE 1 END\r"
         "IF @IX = 0 BEGIN IF (SELECT @@trancount) >= 1 AND XACT_STATE() <> -1 ROLLBACK TRANSACTION " +
         Name + " END\r" + "ELSE IF (SELECT @@trancount) >= 1 ROLLBACK TRANSACTION " + Name;
}

void TPDbxNestedTransaction::Rollback() {
  if (Count() == 0) return;
  const std::string Name = Get(Count() - 1);
  try {
    FState->Execute(RollbackBatch(Name));
  } catch (...) {
    Delete(Count() - 1);
    throw;
  }
  Delete(Count() - 1);
}

// --- TPSQLConnection --------------------------------------------------------------------------------------

TPSQLConnection::TPSQLConnection(TComponent* AOwner) : TDbState(AOwner) {
  FUseSQLTranCount = true;
}

TPSQLConnection::~TPSQLConnection() {
  try {
    if (FSQLConnection && FSQLConnection->Connected()) FSQLConnection->Close();
  } catch (...) {
    // Closing at the end must not throw.
  }
}

void TPSQLConnection::SetConnectionFactory(TConnectionFactory AFactory) {
  std::lock_guard<std::mutex> Guard(GFactoryLock);
  GFactory = std::move(AFactory);
}

std::string TPSQLConnection::DriverLibraryName(std::string_view AProgramFolder) {
  const std::string Found = os::FindNoCase(AProgramFolder, "dbexpsda40.dll");
  return !Found.empty() && os::FileExists(Found) ? Found : std::string("dbexpsda40.dll");
}

void TPSQLConnection::EnsureConnection() {
  if (FSQLConnection) return;
  std::string Driver;
  if (FDbUser != nullptr) {
    Driver = FDbUser->Params().Values("Driver");
    if (Driver.empty() && FDbUser->Sections() != nullptr)
      Driver = FDbUser->Sections()->ReadString("Database", "Driver", "");
  }
  if (Driver.empty()) Driver = "ODBC";
  FSQLConnection = MakeConnection(Driver);
  FDriverName = Driver;
}

void TPSQLConnection::ResetTransaction() noexcept {
  FTransaction = false;
  if (FNestedTransaction) FNestedTransaction->Reset();
}

bool TPSQLConnection::GetConnected() {
  return FSQLConnection && FSQLConnection->Connected();
}

void TPSQLConnection::SetConnected(bool Value) {
  EnsureConnection();
  if (Value) {
    if (FSQLConnection->Connected()) return;
    FSQLConnection->Open();
    // A new session has the server's defaults, so they must be applied again.
    FLockTimeOut = 0;
    FSPID = 0;
    ResetTransaction();
  } else {
    FSPID = 0;
    ResetTransaction();
    if (FSQLConnection->Connected()) FSQLConnection->Close();
  }
}

std::string TPSQLConnection::GetConnectString() {
  EnsureConnection();
  return FSQLConnection->GetConnectString();
}

void TPSQLConnection::SetConnectString(std::string_view Value) {
  TStringList Lines;
  std::size_t Start = 0;
  while (Start <= Value.size()) {
    std::size_t End = Value.find(';', Start);
    if (End == std::string_view::npos) End = Value.size();
    if (End > Start) Lines.Add(std::string(Value.substr(Start, End - Start)));
    Start = End + 1;
  }
  SetParams(Lines);
}

TStringList TPSQLConnection::GetParams() {
  EnsureConnection();
  TStringList R;
  for (const auto& [K, V] : FSQLConnection->Params()) R.Add(K + "=" + V);
  return R;
}

void TPSQLConnection::SetParams(const TStrings& Value) {
  EnsureConnection();
  for (int I = 0; I < Value.Count(); ++I) {
    const std::string Name = Value.Names(I);
    if (Name.empty()) continue;
    std::string V = Value.ValueFromIndex(I);
    if (SameText(Name, "HostName") || SameText(Name, "Database")) V = TString::StripBrackets(V);
    FSQLConnection->SetParam(Name, V);
  }
  // A driver that names files (SQLite) reads a relative one from the folder of the logon file.
  FSQLConnection->SetParam("BaseFolder", FDbUser != nullptr ? FDbUser->BaseFolder() : os::ProgramPath());
}

Variant TPSQLConnection::ScalarQuery(std::string_view ASql) {
  sql::TResultSet R = FSQLConnection->Query(ASql);
  if (R.Rows.empty() || R.Rows.front().empty()) return Variant::MakeNull();
  return R.Rows.front().front();
}

int TPSQLConnection::GetSPID() {
  if (FSPID == 0 && GetConnected()) {
    const Variant V = ScalarQuery(std::string("/*") + ClassName() + ".GetSPID*/SELECT @@spid");
    if (V.Kind() != TVarKind::Null) FSPID = V.AsInteger();
  }
  return FSPID;
}

TNestedTransaction* TPSQLConnection::GetNestedTransaction() {
  if (!FNestedTransaction) FNestedTransaction = std::make_unique<TPDbxNestedTransaction>(this);
  return FNestedTransaction.get();
}

bool TPSQLConnection::InTransaction() {
  return FTransaction && GetConnected() && FSQLConnection->InTransaction();
}

void TPSQLConnection::BeginTrans() {
  if (InTransaction()) return;
  EnsureConnection();
  try {
    FSQLConnection->BeginTransaction();
    FTransaction = true;
  } catch (Exception& E) {
    if (IsAlive())
      // Carrying on without a transaction would make the unit of work's rollback undo nothing.
      throw EKalveroException(ClassName(), "BeginTrans", E.Message());
    Reconnect();
    FSQLConnection->BeginTransaction();
    FTransaction = true;
  }
}

void TPSQLConnection::Commit() {
  if (!FWriteable) {
    if (TWin32CL::IsDebuggerAttached())
      throw EKalveroException(ClassName(), "Commit",
                              "You are not allowed to write to a ReadOnly connection!");
    return;
  }
  if (!FSQLConnection || !FSQLConnection->Connected() || !FSQLConnection->InTransaction()) {
    ResetTransaction();
    return;
  }
  try {
    FSQLConnection->Commit();
  } catch (Exception& E) {
    // The flags follow what the connection reports, so a failed commit can still be rolled back.
    FTransaction = FSQLConnection->Connected() && FSQLConnection->InTransaction();
    if (!FTransaction && FNestedTransaction) FNestedTransaction->Reset();
    if (IsAlive()) throw;
    Reconnect();
    throw EBrokenConnectionException(ClassName(), "StateTransactionEnd",
                                     "Broken connection (Commit failed)" + E.Message());
  }
  ResetTransaction();
}

void TPSQLConnection::RollBack() {
  if (!FSQLConnection || !FSQLConnection->Connected() || !FSQLConnection->InTransaction()) {
    ResetTransaction();
    return;
  }
  try {
    FSQLConnection->Rollback();
  } catch (Exception&) {
    ResetTransaction();
    if (IsAlive()) throw;
    throw EBrokenConnectionException(ClassName(), "StateTransactionEnd", "Broken connection (Commit failed)");
  }
  ResetTransaction();
}

void TPSQLConnection::CheckReconnectAllowed(bool AOnReconnect) {
  if (FReconnectWithdrawnSince == 0) return;
  try {
    SetConnected(false);
  } catch (...) {
    // The refusal below is what the caller needs to see.
  }
  switch (GetProgramVariant()) {
  case TProgramVariant::Formsmith:
  case TProgramVariant::Formloader:
    if (AOnReconnect)
      throw EBrokenConnectionException::CreateFmt(
          ClassName(), "Reconnect",
          "Reconnect not allowed since %s where NightAudit or Webupdate have run. Restart of module needed.",
          {Datetime2Str(FReconnectWithdrawnSince)});
    throw EBrokenConnectionException::CreateFmt(
        ClassName(), "Create",
        "Connection not allowed since %s where NightAudit or Webupdate have run. Restart of module needed.",
        {Datetime2Str(FReconnectWithdrawnSince)});
  default:
    throw EDateChangedException("", "", "System Date changed by NightAudit. Restart of module needed.");
  }
}

void TPSQLConnection::ApplyDefaults(bool SetDirtyRead) {
  const auto Default = static_cast<std::uint16_t>(ConnectionLockTimeOutDefault);
  if (!GetConnected() || FLockTimeOut == Default) return;
  FLockTimeOut = Default;
  const std::string Origin = std::string("/*") + ClassName() + ".SetExplicitDefaults*/";
  if (SetDirtyRead) Execute(Origin + "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED");
  Execute(Origin + "SET LOCK_TIMEOUT " + std::to_string(FLockTimeOut));
}

void TPSQLConnection::Reconnect() {
  TDbState::Reconnect();
  CheckReconnectAllowed(true);
  try {
    SetConnected(false);
    SetConnected(true);
    // The new session must get the defaults back, or reads could wait for locks for ever.
    ApplyDefaults(true);
  } catch (...) {
    // The caller finds the connection dead through IsAlive.
  }
}

void TPSQLConnection::SetExplicitDefaults(bool SetDirtyRead) {
  TDbState::Reconnect();
  CheckReconnectAllowed(false);
  ApplyDefaults(SetDirtyRead);
}

void TPSQLConnection::Cancel() {
  throw EKalveroException(ClassName(), "Cancel",
                          "Unsupported method. DBX does not support asynchronuos communication.");
}

void TPSQLConnection::SetupConnection(
    std::string_view AConnectionName, const TStrings& Params, bool ReadOnly,
    std::uint16_t /*ALockTimeOut: the defaults come from SetExplicitDefaults*/) {
  SetWriteable(!ReadOnly);
  EnsureConnection();
  FSQLConnection->SetParam("DevartSQLServer TransIsolation", "dirtyread");
  SetParams(Params);
  FConnectionName = std::string(AConnectionName);
}

std::int64_t TPSQLConnection::Execute(std::string_view SQL) {
  EnsureConnection();
  return FSQLConnection->ExecuteDirect(SQL);
}

TDateTime TPSQLConnection::GetServerDateTime() {
  EnsureConnection();
  const Variant V = ScalarQuery(std::string("/*") + ClassName() + ".GetServerDateTime*/ SELECT getdate()");
  if (V.Kind() == TVarKind::String) {
    TDateTime D = 0;
    if (sql::ParseSqlDateTime(V.Get<std::string>(), D)) return D;
  }
  return V.AsDateTime();
}

int TPSQLConnection::TransactionCount() {
  if (!GetConnected()) return -1;
  if (!FUseSQLTranCount) return InTransaction() ? 1 : 0;
  try {
    const Variant V = ScalarQuery(std::string("/*") + ClassName() + ".TransactionCount*/SELECT @@trancount");
    return V.AsInteger();
  } catch (const sql::EDatabaseError& E) {
    // A transaction the database could not keep takes nothing but a rollback: it is open until then, on a
    // live connection. Any other failure here means the connection is gone.
    return E.NativeCode() == sql::NativeTransactionLost ? 1 : -1;
  } catch (...) {
    return -1;
  }
}

} // namespace kalvero
