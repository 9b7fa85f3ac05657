// Unit ExtStoredProc: a stored-procedure call bound to a database state. The call is sent as one batch
// (declare the output variables, EXEC with the inputs bound as parameters, select the outputs back), so it
// runs the same way on every driver. A lost connection is reconnected and the call repeated once outside a
// transaction; errors come back as one message that names the class and marks lock time-outs.
#pragma once

#include "data/XState.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Variant.h"
#include "platform/sql/FieldType.h"
#include "platform/sql/SqlConnection.h"

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kalvero {

class TDbProcess;

enum class TParamType : std::uint8_t { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

struct TProcParam {
  std::string Name; // as the server names it, with or without a leading "@"
  TFieldType DataType = TFieldType::ftUnknown;
  TParamType ParamType = TParamType::ptInput;
  int Size = 0;
  Variant Value;
};

class TExtStoredProc : public TComponent {
public:
  // On the shared read-only default state.
  explicit TExtStoredProc(TComponent* AOwner);
  TExtStoredProc(TComponent* AOwner, std::string_view AProcedureName, TDbState* AState, bool Prepare);

  virtual const char* ClassName() const noexcept { return "TExtStoredProc"; }

  std::string StoredProcName;
  bool Prepared = false;
  bool TraceEnabled = false;
  bool ReconnectEnabled = true;

  std::vector<TProcParam>& Params() noexcept { return FParams; }
  TProcParam& AddParam(std::string_view AName, TFieldType ADataType, TParamType AParamType, int ASize = 0);
  // Without regard to case and to a leading "@"; raises Exception when absent.
  TProcParam& ParamByName(std::string_view AName);

  TDbState* GetState() const noexcept { return FState; }
  void SetState(TDbState* Value);
  // Parameter descriptions are read from the server only on a writable state.
  bool FetchMetadata() const noexcept { return FFetchMetadata; }

  TDateTime ExecuteStart() const noexcept { return FExecuteStart; }
  TDateTime ExecuteEnd() const noexcept { return FExecuteEnd; }

  // The batch ExecProc sends.
  std::string CallSQL() const;
  virtual int ExecProc();
  // The rows the procedure returned, when it has no output parameters (those come back as a row of their
  // own).
  const sql::TResultSet& ResultSet() const noexcept { return FResultSet; }
  // Without TraceEnabled 0. Else the last error of the procedure's server process (1222 when
  // LockRequestTimeOut); on a lock time-out the call is repeated in a worker thread while the trace query
  // reads, on the default state, the process that blocks it. The trace query stays open on that process.
  int TraceProcessInfo(TExtStoredProc* AExtStoredProc, bool LockRequestTimeOut);
  // The trace query; null until the first trace.
  TDbProcess* Trace() const noexcept { return FDbProcess; }

private:
  int Call();
  void LogParams(bool AOutput) const;
  TDbState* FState = nullptr;
  bool FFetchMetadata = false;
  std::vector<TProcParam> FParams;
  TDateTime FExecuteStart = 0;
  TDateTime FExecuteEnd = 0;
  sql::TResultSet FResultSet;
  TDbProcess* FDbProcess = nullptr; // owned as a component
  // The repeated call of a trace runs while the trace query is in use: it must leave that query alone.
  std::atomic<bool> FTracing{false};
};

// Runs one ExecProc of a procedure on a thread of its own, swallowing its errors; the creator joins it.
class TESPThread {
public:
  TESPThread(TExtStoredProc* AExtStoredProc, bool ADirect);
  ~TESPThread();
  TESPThread(const TESPThread&) = delete;
  TESPThread& operator=(const TESPThread&) = delete;
  void WaitFor();

private:
  void Execute();
  TExtStoredProc* FExtStoredProc; // not owned
  bool FDirect;
  std::thread FThread;
};

class TStoredProcCL {
public:
  static bool StoredProcExists(TDbState* AState, std::string_view AStoredProcName);
  // Looks for the parameter "@" + AParameterName of the procedure.
  static bool CheckIfParameterExists(TDbState* AState, std::string_view AStoredProcName,
                                     std::string_view AParameterName);
};

} // namespace kalvero
