#include "data/ExtStoredProc.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "data/BaseX.h"
#include "data/DBProcess.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/sql/tsql/TsqlTypes.h"

namespace kalvero {

namespace {

std::string Bare(std::string_view AName) {
  if (!AName.empty() && AName[0] == '@') AName.remove_prefix(1);
  return std::string(AName);
}

bool IsOutput(TParamType T) {
  return T == TParamType::ptOutput || T == TParamType::ptInputOutput;
}

bool IsInput(TParamType T) {
  return T == TParamType::ptInput || T == TParamType::ptInputOutput;
}

// Values of password-like parameters never reach a log.
bool IsSecretName(std::string_view AName) {
  return ContainsText(AName, "pass") || ContainsText(AName, "pwd") || ContainsText(AName, "secret");
}

std::string TypeName(sql::TsqlTypeId AId) {
  return std::string(sql::TsqlTypeRow(AId).Name);
}

std::string SqlTypeOf(const TProcParam& P) {
  using F = TFieldType;
  switch (P.DataType) {
  case F::ftSmallint:
  case F::ftInteger:
  case F::ftWord:
  case F::ftAutoInc:
  case F::ftByte:
    return TypeName(sql::TsqlTypeId::Int);
  case F::ftLargeint:
    return TypeName(sql::TsqlTypeId::BigInt);
  case F::ftBoolean:
    return TypeName(sql::TsqlTypeId::Bit);
  case F::ftFloat:
    return TypeName(sql::TsqlTypeId::Float);
  case F::ftCurrency:
  case F::ftBCD:
  case F::ftFMTBcd:
    return TypeName(sql::TsqlTypeId::Money);
  case F::ftDate:
  case F::ftTime:
  case F::ftDateTime:
  case F::ftTimeStamp:
    return TypeName(sql::TsqlTypeId::DateTime);
  case F::ftBlob:
  case F::ftBytes:
  case F::ftVarBytes:
  case F::ftGraphic:
    return TypeName(sql::TsqlTypeId::VarBinary) + "(MAX)";
  case F::ftMemo:
  case F::ftWideMemo:
    return TypeName(sql::TsqlTypeId::NVarChar) + "(MAX)";
  default:
    break;
  }
  std::string R = TypeName(sql::TsqlTypeId::NVarChar) + "(";
  R += P.Size > 0 ? std::to_string(P.Size) : std::string("4000");
  R += ')';
  return R;
}

} // namespace

TExtStoredProc::TExtStoredProc(TComponent* AOwner) : TComponent(AOwner) {
  SetState(TXState::GetDefaultState());
}

TExtStoredProc::TExtStoredProc(TComponent* AOwner, std::string_view AProcedureName, TDbState* AState,
                               bool Prepare)
    : TExtStoredProc(AOwner) {
  if (AState != nullptr) SetState(AState);
  StoredProcName = AProcedureName;
  Prepared = Prepare;
}

TProcParam& TExtStoredProc::AddParam(std::string_view AName, TFieldType ADataType, TParamType AParamType,
                                     int ASize) {
  FParams.push_back(TProcParam{std::string(AName), ADataType, AParamType, ASize, Null()});
  return FParams.back();
}

TProcParam& TExtStoredProc::ParamByName(std::string_view AName) {
  for (TProcParam& P : FParams)
    if (SameText(Bare(P.Name), Bare(AName))) return P;
  std::string M = ClassName();
  M.append(": Parameter '").append(AName).append("' not found");
  throw Exception(M);
}

void TExtStoredProc::SetState(TDbState* Value) {
  if (Value == nullptr) {
    FState = nullptr;
    return;
  }
  try {
    (void)Value->GetSQLConnection();
  } catch (const sql::EDatabaseError& E) {
    if (ReconnectEnabled && !Value->IsAlive()) {
      if (Log)
        Log->Add(TLogEntryType::letError, std::string(ClassName()) + ".SetState reconnect", "", "Msg",
                 {std::string(E.what())}, TParamPrintStyle::ppsBasic);
      try {
        TXState::Reconnect(Value);
      } catch (const std::exception&) {
        // The next call reports the connection's error.
      }
    }
  }
  FState = Value;
  FFetchMetadata = Value->Writeable();
}

std::string TExtStoredProc::CallSQL() const {
  std::string Sql = "/*";
  Sql.append(ClassName()).append(".ExecProc*/");
  std::string Args;
  std::string Outputs;
  for (const TProcParam& P : FParams) {
    if (P.ParamType == TParamType::ptResult) continue;
    const std::string N = Bare(P.Name);
    if (!Args.empty()) Args += ", ";
    if (IsOutput(P.ParamType)) {
      Sql.append("DECLARE @").append(N).append(" ").append(SqlTypeOf(P)).append("\r\n");
      if (P.ParamType == TParamType::ptInputOutput)
        Sql.append("SET @").append(N).append(" = :").append(N).append("\r\n");
      Args.append("@").append(N).append(" OUTPUT");
      Outputs.append(Outputs.empty() ? "SELECT @" : ", @").append(N);
    } else {
      Args.append(":").append(N);
    }
  }
  std::string Name = StoredProcName;
  if (Name.find('.') == std::string::npos) Name = "dbo." + Name;
  Sql.append("EXEC ").append(Name);
  if (!Args.empty()) Sql.append(" ").append(Args);
  if (!Outputs.empty()) Sql.append("\r\n").append(Outputs);
  return Sql;
}

void TExtStoredProc::LogParams(bool AOutput) const {
  if (!Log || !TraceEnabled) return;
  for (const TProcParam& P : FParams) {
    if (AOutput ? !IsOutput(P.ParamType) : !IsInput(P.ParamType)) continue;
    const std::string V = IsSecretName(P.Name) ? std::string("****") : VarToStr(P.Value); // NULL: empty
    Log->Add(TLogEntryType::letInfo, std::string(ClassName()) + ".ExecProc",
             AOutput ? "Output param" : "Input param", "Parameter;Value", {P.Name, V},
             TParamPrintStyle::ppsBasic);
  }
}

int TExtStoredProc::Call() {
  if (FState == nullptr || FState->GetSQLConnection() == nullptr)
    throw sql::EDatabaseError(std::string(ClassName()) + ": no database state");
  sql::TParamList Values;
  for (const TProcParam& P : FParams)
    if (IsInput(P.ParamType)) Values.Set(Bare(P.Name), P.Value);
  sql::TExecResult R = FState->GetSQLConnection()->Execute(CallSQL(), Values);
  bool Outputs = false;
  if (R.HasResult && !R.Result.Rows.empty()) {
    std::size_t Col = 0;
    for (TProcParam& P : FParams)
      if (IsOutput(P.ParamType) && Col < R.Result.Rows[0].size()) {
        P.Value = R.Result.Rows[0][Col++];
        Outputs = true;
      }
  }
  FResultSet = Outputs ? sql::TResultSet() : std::move(R.Result);
  return static_cast<int>(R.RowsAffected);
}

int TExtStoredProc::ExecProc() {
  if (FDbProcess != nullptr && !FTracing) FDbProcess->Close();
  try {
    LogParams(false);
    FExecuteStart = Now();
    int Result = 0;
    try {
      Result = Call();
    } catch (const sql::EDatabaseError& E) {
      if (FState == nullptr || !ReconnectEnabled || FState->IsAlive()) throw;
      if (Log)
        Log->Add(TLogEntryType::letError, std::string(ClassName()) + ".ExecProc Reconnect", "",
                 "InTransaction;Msg", {FState->InTransaction(), std::string(E.what())},
                 TParamPrintStyle::ppsBasic);
      TXState::Reconnect(FState);
      if (FState->InTransaction())
        throw EBrokenConnectionException(ClassName(), "ExecProc",
                                         std::string("Broken connection (Command failed)\r") + E.what());
      Result = Call();
    }
    FExecuteEnd = Now();
    LogParams(true);
    return Result;
  } catch (const sql::EDatabaseError& E) {
    const std::string Msg = E.what();
    if (Log)
      Log->Add(TLogEntryType::letError, std::string(ClassName()) + ".ExecProc", "Error Calling SP",
               "ProcName;TranCount;E",
               {StoredProcName, FState != nullptr ? FState->TransactionCount() : 0, Msg},
               TParamPrintStyle::ppsBasic);
    std::string Text = ClassName();
    Text.append(Msg.find("Lock request time out") != std::string::npos ? ".ExecProc LOCK Exception: "
                                                                       : ".ExecProc SQL Exception: ");
    Text.append(Msg).append("\rLast SQL:");
    throw Exception(Text);
  }
}

int TExtStoredProc::TraceProcessInfo(TExtStoredProc* /*AExtStoredProc*/, bool LockRequestTimeOut) {
  if (!TraceEnabled) return 0;
  if (FDbProcess == nullptr) FDbProcess = new TDbProcess(this);
  if (FDbProcess->Active()) return 0;
  int Code = FState != nullptr ? FDbProcess->GetErrorStatus(FState) : 0;
  if (LockRequestTimeOut) Code = 1222;
  if (Code == 1222) {
    const int SPId = FDbProcess->SPId();
    TDbState* Default = TXState::GetDefaultState();
    FTracing = true;
    struct TDone {
      std::atomic<bool>& Flag;
      ~TDone() { Flag = false; }
    } Done{FTracing};
    // One connection cannot serve two threads at once: on the default state itself only the trace runs.
    std::unique_ptr<TESPThread> Thread;
    if (FState != Default) Thread = std::make_unique<TESPThread>(this, false);
    try {
      FDbProcess->SetState(Default);
      FDbProcess->TraceProcessInfo(SPId);
    } catch (...) {
      if (Thread) Thread->WaitFor();
      throw;
    }
    if (Thread) Thread->WaitFor();
  }
  return Code;
}

// --- TESPThread -------------------------------------------------------------------------------------------

TESPThread::TESPThread(TExtStoredProc* AExtStoredProc, bool ADirect)
    : FExtStoredProc(AExtStoredProc), FDirect(ADirect), FThread([this] { Execute(); }) {}

TESPThread::~TESPThread() {
  WaitFor();
}

void TESPThread::WaitFor() {
  if (FThread.joinable()) FThread.join();
}

void TESPThread::Execute() {
  (void)FDirect;
  try {
    FExtStoredProc->ExecProc();
  } catch (...) {
    // The tracing thread only needs the call to wait on its lock; its outcome is not wanted.
  }
}

bool TStoredProcCL::StoredProcExists(TDbState* AState, std::string_view AStoredProcName) {
  if (AStoredProcName.empty()) return false;
  TBaseQuery Q(nullptr, AState);
  Q.SQL().Add(
      "/*TStoredProcCL.StoredProcExists*/SELECT COUNT(*) FROM SysObjects WITH (NOLOCK) WHERE Name = :Name "
      "AND Type = 'p'");
  Q.ParamByName("Name") = std::string(AStoredProcName);
  Q.Open();
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

bool TStoredProcCL::CheckIfParameterExists(TDbState* AState, std::string_view AStoredProcName,
                                           std::string_view AParameterName) {
  if (AStoredProcName.empty() || AParameterName.empty()) return false;
  TBaseQuery Q(nullptr, AState);
  Q.SQL().Add(
      "/*TStoredProcCL.CheckIfParameterExists*/SELECT COUNT(*) FROM SysColumns SC WITH (NOLOCK) INNER JOIN "
      "SysObjects SO WITH (NOLOCK) ON SC.ID = SO.ID WHERE SO.Name = :ProcName AND SC.Name = :ParamName");
  Q.ParamByName("ProcName") = std::string(AStoredProcName);
  Q.ParamByName("ParamName") = "@" + std::string(AParameterName);
  Q.Open();
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

} // namespace kalvero
