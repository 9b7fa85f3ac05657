/*
 * Builds SQL on SQL Server's process list and reads back a state's last error, the connections to
 * a database or the process that blocks another. The Select methods only replace the query text
 * and leave opening to the caller, while GetErrorStatus and TraceProcessInfo open the query
 * themselves. TraceProcessInfo leaves it open on the row it found, and GetLockInfo builds its
 * message from that row, so the message must be fetched before the query is closed.
 */
#include "data/DBProcess.h"

#include "core/IntegerCL.h"
#include "core/SystemKL.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

#include <chrono>
#include <thread>

namespace kalvero {

namespace {

// Doubles each single quote so that the text can stand inside an SQL literal: O'Neil becomes
// O''Neil. The caller adds the enclosing quotes.
std::string Literal(std::string_view S) {
  std::string R;
  for (char C : S) {
    if (C == '\'') R += '\'';
    R += C;
  }
  return R;
}

// ABlanks must hold at least one blank, or MSP and WITH would run together.
std::string ConnectionsHead(const char* AClassName, const char* ABlanks) {
  return std::string("/*") + AClassName +
         ".SelectKalveroConnections*/SELECT MSP.spid, MSP.program_name, MSDB.name FROM master..sysprocesses "
         "AS MSP" +
         ABlanks + "WITH (NOLOCK)";
}

std::string DatabaseJoin(std::string_view ADatabaseName) {
  return "  INNER JOIN master..sysdatabases AS MSDB ON MSP.dbid = MSDB.dbid AND MSDB.name = '" +
         Literal(ADatabaseName) + "'";
}

} // namespace

std::function<void(int)> TDbProcess::Sleep = [](int AMilliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(AMilliseconds));
};

TDbProcess::TDbProcess(TComponent* AOwner, TDbState* AState) : TBaseQuery(AOwner, AState) {}

void TDbProcess::SelectErrorStatus() {
  SQL().Clear();
  SQL().Add(std::string("/*") + ClassName() + ".SelectErrorStatus*/SELECT @@ERROR, @@SPID");
}

// Without a row the result is 0, and FError and FSPId keep their earlier values. On failure FSPId
// and the result become -1, but FError is not touched.
int TDbProcess::GetErrorStatus(TDbState* AState) {
  int Result = 0;
  try {
    Close();
    SetState(AState);
    SelectErrorStatus();
    Open();
    if (!IsEmpty()) {
      FError = Fields(0).AsInteger();
      FSPId = Fields(1).AsInteger();
      Result = FError;
    }
  } catch (const std::exception&) {
    FSPId = -1;
    Result = -1;
  }
  // Closing can raise too, and that error is dropped so that the result still reaches the caller.
  try {
    Close();
  } catch (const std::exception&) {
  }
  return Result;
}

void TDbProcess::SelectAllConnections(std::string_view ADatabaseName) {
  SQL().Clear();
  SQL().Add(ConnectionsHead(ClassName(), " "));
  SQL().Add(DatabaseJoin(ADatabaseName));
  // Without a state the number left out is 0.
  SQL().Add("WHERE spid <> " + std::to_string(State() != nullptr ? State()->GetSPID() : 0));
}

void TDbProcess::SelectKalveroConnections(std::string_view ADatabaseName) {
  SQL().Clear();
  SQL().Add(ConnectionsHead(ClassName(), "  "));
  SQL().Add(DatabaseJoin(ADatabaseName));
  TStringList Names;
  if (State() != nullptr) {
    const std::string List = State()->GetServiceParam("Database", "ProductModules", "");
    std::size_t Start = 0;
    // For "A, B" the first pass takes A and moves Start to 2, the second takes " B", trimmed to B,
    // and moves it to 5, past the size of 4. Empty parts are skipped.
    while (Start <= List.size()) {
      std::size_t End = List.find(',', Start);
      if (End == std::string::npos) End = List.size();
      const std::string Name = Trim(std::string_view(List).substr(Start, End - Start));
      if (!Name.empty()) Names.Add(Name);
      Start = End + 1;
    }
  }
  // An empty WHERE would be invalid, and no names means no product connection can be recognised.
  if (Names.Count() == 0) SQL().Add("WHERE 1=2");
  for (int I = 0; I < Names.Count(); ++I)
    SQL().Add(std::string(I == 0 ? "WHERE" : "  OR") + " MSP.program_name LIKE '%" + Literal(Names.Get(I)) +
              "%'");
}

void TDbProcess::SelectProcessInfo(int SPId) {
  SQL().Clear();
  SQL().Add(std::string("/*") + ClassName() +
            ".SelectProcessInfo*/SELECT spid, LTRIM(RTRIM(hostprocess)) AS hpid, LTRIM(RTRIM(hostname)) AS "
            "Terminal");
  SQL().Add(", LTRIM(RTRIM((select name from master..sysdatabases  WITH (NOLOCK) where dbid = "
            "master..sysprocesses.dbid))) as DatabaseName");
  SQL().Add(", LTRIM(RTRIM(program_name)) AS Program");
  SQL().Add("from master..sysprocesses  WITH (NOLOCK)");
  // The inner select finds the number of the process blocking :spid, and the outer one describes
  // that process. A blocked value of 0 means that nothing blocks it.
  SQL().Add("where spid in (");
  SQL().Add("select blocked");
  SQL().Add("from master..sysprocesses  WITH (NOLOCK)");
  SQL().Add("where blocked <> 0 and spid = :spid)");
  ParamByName("spid") = SPId;
}

int TDbProcess::TraceProcessInfo(int SPId) {
  // One wait is a fifteenth of the default lock time-out. With one wait before the first try and
  // nine between the ten tries, a search without result takes about two thirds of that time-out.
  const int Wait = static_cast<int>(TInteger::Round(ConnectionLockTimeOutDefault / 15.0));
  Sleep(Wait);
  Close();
  SelectProcessInfo(SPId);
  int Tries = 10;
  bool Found = false;
  do {
    --Tries;
    Open();
    Found = !IsEmpty();
    if (!Found) {
      // The query has to be closed so that the next Open reads the process list afresh.
      Close();
      if (Tries > 0) Sleep(Wait);
    }
  } while (!Found && Tries > 0);
  return Tries;
}

std::string TDbProcess::GetLockInfo() const {
  if (!Active() || IsEmpty()) return {};
  return "The folio is locked by another user.\r"
         "The folio is read only. Transaction operations are not allowed before the lock is removed.\r" +
         Format("(spid %s; hpid %s)", {FieldByName("spid").AsString(), FieldByName("hpid").AsString()});
}

} // namespace kalvero
