/*
 * Runs SQL on the connection of a database state and keeps the result as rows that can be walked
 * and edited in memory. Opening and executing happen in the calling thread or by way of
 * StartWorker, which does the work in a thread and queues its end notification. ProcessMessages
 * runs that queue in the thread that calls it, and DoTerminate then ends the in-progress state. A
 * change of the SQL closes the query and reshapes the parameters, so the SQL must be set before
 * ParamByName is used. Rows are held whole in FResult or, for a forward-only open, one at a time
 * in FRow.
 */
#include "data/BaseX.h"

#include "core/SystemClassComponent.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

namespace kalvero {
namespace {

// Work that worker threads hand back to the thread that pumps (their end notifications).
std::mutex GQueueLock;
// Shared by all queries of the process and guarded by GQueueLock, so a pump by one query also runs
// the notifications of others.
std::deque<std::function<void()>> GQueue;

void PostToPump(std::function<void()> AWork) {
  std::lock_guard<std::mutex> Guard(GQueueLock);
  GQueue.push_back(std::move(AWork));
}

std::mutex GFieldCacheLock;
std::map<std::string, bool> GFieldCache;

} // namespace

// The view handed to AUse may point into the local Joined, so AUse must not keep or return it.
template <class F> decltype(auto) TBaseQuery::WithSQLText(F&& AUse) const {
  // One line (a script added whole, the usual statement) goes as it is, without a joined copy.
  if (FSQL.Count() == 1) return AUse(std::string_view(FSQL.At(0)));
  const std::string Joined = SQLText();
  return AUse(std::string_view(Joined));
}

TBaseQuery::TBaseQuery(TComponent* AOwner) : TBaseQuery(AOwner, nullptr) {}

// SetState is virtual, but during construction the version of this class runs, and so does its
// StateWriteable; overrides in a derived class are not reached.
TBaseQuery::TBaseQuery(TComponent* AOwner, TDbState* AState) : TComponent(AOwner) {
  FSQL.OnChange = [this](TStringList&) {
    Close();
    FParams.Reshape(WithSQLText([](std::string_view ASql) { return sql::ParamNamesOf(ASql); }));
  };
  SetState(AState != nullptr ? AState : TXState::GetDefaultState());
}

// The worker uses this object's members, so it must be joined before they are destroyed. A
// notification still queued holds its own reference to the FAlive flag, finds it false and leaves
// the query alone.
TBaseQuery::~TBaseQuery() {
  ActiveExt = false;
  FAlive->store(false);
  // The work's resources go only after it has ended.
  if (FWorker.joinable()) {
    FAborted = true;
    FAsyncDone.notify_all();
    FWorker.join();
  }
}

std::string TBaseQuery::SQLText() const {
  std::string R;
  for (int I = 0; I < FSQL.Count(); ++I) {
    if (I > 0) R += '\n';
    R += FSQL.At(I);
  }
  return R;
}

Variant& TBaseQuery::ParamByName(std::string_view AName) {
  if (Variant* V = FParams.Find(AName)) return *V;
  throw sql::EDatabaseError("Parameter '" + std::string(AName) + "' not found");
}

// A null state leaves FConnection and the open rows in place, so going back to a state on the same
// connection does not close the query; until then Bind refuses to run anything.
void TBaseQuery::SetState(TDbState* Value) {
  if (Value == nullptr) {
    FState = nullptr;
    return;
  }
  if (Value->GetSQLConnection() != FConnection) {
    Close();
    FConnection = Value->GetSQLConnection();
  }
  FState = Value;
  StateWriteable(Value->Writeable());
}

void TBaseQuery::Bind() {
  if (FState == nullptr || FConnection == nullptr)
    throw EKalveroException(ClassName(), "Open", "The query has no database state");
}

// The new result is fetched before the old one is dropped, so SQL that fails to execute leaves the
// previous rows as they were. DoAfterScroll is left to SetActive, which keeps it out of the worker
// thread.
void TBaseQuery::RunOpen() {
  Bind();
  if (FForwardOnly) {
    std::unique_ptr<sql::TRowCursor> Rows =
        WithSQLText([&](std::string_view ASql) { return FConnection->OpenCursor(ASql, FParams); });
    DropResult();
    FResult.Columns = Rows->Columns();
    FRows = std::move(Rows);
    // Next does nothing while Eof() is true, so these flags must be set before it fetches the
    // first row.
    FStreamed = true;
    FOpen = true;
    try {
      Next(); // the first row
    } catch (...) {
      DropResult();
      throw;
    }
    // Next has counted one step to reach the first row, so the position goes back to 0. For an
    // empty result FRowsEnded is set as well, and the two together are what IsEmpty tests.
    FRecNo = 0;
    return;
  }
  sql::TResultSet R = WithSQLText(
      [&](std::string_view ASql) { return std::move(FConnection->Execute(ASql, FParams).Result); });
  FResult = std::move(R);
  FRecNo = 0;
  FOpen = true;
}

// A row being edited is lost here, not posted. The SQL, the parameters and FRowsAffected stay.
void TBaseQuery::DropResult() noexcept {
  FOpen = false;
  FEditing = TRowEdit::None;
  FBuffer.clear();
  FResult = sql::TResultSet{};
  FRows.reset();
  FRow.clear();
  FStreamed = false;
  FRowsEnded = false;
  FRecNo = 0;
}

void TBaseQuery::First() {
  Post();
  // The rows read already are gone: the current one goes too, so that it is not read as the first.
  if (FStreamed && FRecNo > 0) FRow.clear();
  FRecNo = 0;
  if (!Eof()) DoAfterScroll();
}

// Posting comes first because it can move the position: Append on 3 rows posts at index 3, and the
// step then leads to 4, past the end.
void TBaseQuery::Next() {
  Post();
  if (Eof()) return;
  if (!FStreamed) {
    ++FRecNo;
    if (!Eof()) DoAfterScroll();
    return;
  }
  ++FRecNo;
  try {
    if (FRows->Next(FRow)) return;
  } catch (...) {
    // A failed read ends the rows: nothing after it may pass for read.
    FRows.reset();
    FRowsEnded = true;
    throw;
  }
  FRows.reset(); // the statement is done with
  FRow.clear();
  FRowsEnded = true;
}

// --- The rows as a dataset of the query's own ----------------------------------------------------------

void TBaseQuery::CheckEditable(const char* AWhat) const {
  if (!FOpen)
    throw sql::EDatabaseError(std::string("Cannot perform this operation on a closed dataset (") + AWhat +
                              ")");
  if (FStreamed)
    throw sql::EDatabaseError(std::string("Operation not allowed on a unidirectional dataset (") + AWhat +
                              ")");
}

// After a pending row is posted only the buffer is set up; the rows and FRecNo change in Post.
// FEditing is set before DoAfterScroll so that an override reading Fields sees the new row's
// nulls.
void TBaseQuery::StartRow(TRowEdit AHow) {
  Post();
  FBuffer.assign(FResult.Columns.size(), Null());
  FEditing = AHow;
  DoAfterScroll();
}

void TBaseQuery::Edit() {
  CheckEditable("Edit");
  if (Editing()) return;
  if (Eof()) return StartRow(FResult.Rows.empty() ? TRowEdit::Append : TRowEdit::Insert);
  // A copy, so that Cancel can drop it and leave the stored row untouched.
  FBuffer = FResult.Rows[static_cast<std::size_t>(FRecNo)];
  FEditing = TRowEdit::Edit;
}

void TBaseQuery::Insert() {
  CheckEditable("Insert");
  StartRow(TRowEdit::Insert);
}

void TBaseQuery::Append() {
  CheckEditable("Append");
  StartRow(TRowEdit::Append);
}

// Insert puts the row at FRecNo: with rows A and B and the position on B, the result is A, new, B
// with the new row current. Append moves the position to the added row.
void TBaseQuery::Post() {
  if (!Editing()) return;
  auto& Rows = FResult.Rows;
  switch (FEditing) {
  case TRowEdit::Edit:
    Rows[static_cast<std::size_t>(FRecNo)] = std::move(FBuffer);
    break;
  case TRowEdit::Insert:
    FRecNo = std::min(FRecNo, static_cast<int>(Rows.size()));
    Rows.insert(Rows.begin() + FRecNo, std::move(FBuffer));
    break;
  case TRowEdit::Append:
    Rows.push_back(std::move(FBuffer));
    FRecNo = static_cast<int>(Rows.size()) - 1;
    break;
  case TRowEdit::None:
    break;
  }
  FBuffer.clear();
  FEditing = TRowEdit::None;
}

void TBaseQuery::Cancel() {
  if (!Editing()) return;
  const bool Added = FEditing != TRowEdit::Edit;
  FBuffer.clear();
  FEditing = TRowEdit::None;
  if (Added && !Eof()) DoAfterScroll(); // back on the row it stood on
}

void TBaseQuery::Delete() {
  CheckEditable("Delete");
  if (FEditing != TRowEdit::None && FEditing != TRowEdit::Edit) return Cancel(); // a row not posted yet
  FBuffer.clear();
  FEditing = TRowEdit::None;
  if (Eof()) throw sql::EDatabaseError("Cannot perform this operation on an empty dataset");
  // With 3 rows and FRecNo 2, two rows are left and FRecNo becomes 1. Deleting the only row leaves
  // FRecNo at 0, where Eof() is true.
  FResult.Rows.erase(FResult.Rows.begin() + FRecNo);
  // The next row becomes the current one, the one before it when the last went.
  if (FRecNo > 0 && FRecNo >= static_cast<int>(FResult.Rows.size())) --FRecNo;
  if (!Eof()) DoAfterScroll();
}

void TBaseQuery::SetFieldValue(std::string_view AName, const Variant& AValue) {
  const int I = FResult.FieldIndex(AName);
  if (I < 0) throw sql::EDatabaseError("Field '" + std::string(AName) + "' not found");
  if (!Editing()) throw sql::EDatabaseError("Dataset not in edit or insert mode");
  FBuffer[static_cast<std::size_t>(I)] = AValue;
}

// Unlike in RunOpen the old rows go first, so the query is closed even when the statement fails;
// FRowsAffected then keeps its earlier value.
std::int64_t TBaseQuery::RunExec(bool ExecDirect) {
  Bind();
  DropResult();
  FRowsAffected = WithSQLText([&](std::string_view ASql) {
    return ExecDirect ? FConnection->ExecuteDirect(ASql) : FConnection->Execute(ASql, FParams).RowsAffected;
  });
  return FRowsAffected;
}

std::int64_t TBaseQuery::ExecDirect(std::string_view ABatch) {
  if (FAborted) return 0;
  Bind();
  DropResult();
  FRowsAffected = FConnection->ExecuteDirect(ABatch);
  return FRowsAffected;
}

// While FAborted is set, open and close are both ignored; DoTerminate clears the flag when the
// notification of the abandoned work is pumped.
void TBaseQuery::SetActive(bool Value) {
  if (FAborted) return;
  if (!Value) {
    DropResult();
    return;
  }
  if (FAsync == TAsynchronMode::amNone) {
    RunOpen();
    if (!IsEmpty()) DoAfterScroll();
    return;
  }
  if (FInProgress) return RunOpen(); // the worker itself
  StartWorker(false, false);
}

std::int64_t TBaseQuery::ExecSQL(bool ExecDirect) {
  if (FAborted) return 0;
  if (FAsync == TAsynchronMode::amNone || FInProgress) return RunExec(ExecDirect);
  StartWorker(true, ExecDirect);
  return 0;
}

std::string TBaseQuery::FieldName(int AIndex) const {
  return FResult.Columns.at(static_cast<std::size_t>(AIndex)).Name;
}

bool TQueryField::IsNull() const noexcept {
  return FValue->Kind() == TVarKind::Null || FValue->Kind() == TVarKind::Unassigned;
}
std::string TQueryField::AsString() const {
  return IsNull() ? std::string() : FValue->AsString();
}
std::int32_t TQueryField::AsInteger() const {
  return IsNull() ? 0 : FValue->AsInteger();
}
std::int64_t TQueryField::AsInt64() const {
  return IsNull() ? 0 : FValue->AsInt64();
}
double TQueryField::AsDouble() const {
  return IsNull() ? 0 : FValue->AsDouble();
}
bool TQueryField::AsBoolean() const {
  return !IsNull() && FValue->AsBoolean();
}
Currency TQueryField::AsCurrency() const {
  return IsNull() ? Currency{} : FValue->AsCurrency();
}
TDateTime TQueryField::AsDateTime() const {
  return IsNull() ? TDateTime(0) : FValue->AsDateTime();
}
const std::vector<std::uint8_t>& TQueryField::AsBytes() const {
  static const std::vector<std::uint8_t> None;
  return IsNull() ? None : FValue->AsBytes();
}

TQueryField TBaseQuery::FieldByName(std::string_view AName) const {
  const int I = FResult.FieldIndex(AName);
  if (I < 0) throw sql::EDatabaseError("Field '" + std::string(AName) + "' not found");
  return Fields(I);
}

// The result points at the value in the buffer or row and holds no copy, so read it before the
// query moves, posts or closes. While a row is edited the buffer is read, even when Eof() is true.
TQueryField TBaseQuery::Fields(int AIndex) const {
  if (Editing()) return TQueryField(FBuffer.at(static_cast<std::size_t>(AIndex)));
  if (Eof()) throw sql::EDatabaseError("No current record");
  const std::vector<Variant>& Row = FStreamed ? FRow : FResult.Rows[static_cast<std::size_t>(FRecNo)];
  if (Row.empty()) throw sql::EDatabaseError("No current record (a forward-only query has let go of it)");
  return TQueryField(Row.at(static_cast<std::size_t>(AIndex)));
}

// --- Worker thread ----------------------------------------------------------------------------------------

void TBaseQuery::SetAsync(TAsynchronMode Value) {
  if (FInProgress)
    throw EKalveroException(ClassName(), "SetAsync",
                            "Invalid attempt to change value while asynchron command in progress");
  FAsync = Value;
}

// The flag is set under the lock the waiter holds while testing it, so the wake-up cannot fall
// between its test and its sleep. The statement itself is not interrupted.
void TBaseQuery::AsynchronAbort() {
  {
    std::lock_guard<std::mutex> Guard(FAsyncLock);
    FAborted = true;
  }
  FAsyncDone.notify_all();
}

std::exception_ptr TBaseQuery::AsyncError() const {
  std::lock_guard<std::mutex> Guard(FAsyncLock);
  return FAsyncError;
}

void TBaseQuery::StartWorker(bool AExec, bool ExecDirect) {
  if (FWorker.joinable()) FWorker.join(); // the previous work has ended (it was not in progress)
  {
    std::lock_guard<std::mutex> Guard(FAsyncLock);
    FAsyncError = nullptr;
  }
  FInProgress = true;
  std::shared_ptr<std::atomic<bool>> Alive = FAlive;
  // Done only wakes the waiting caller; FInProgress stays set until DoTerminate runs in the pump.
  auto Done = std::make_shared<std::atomic<bool>>(false);
  FWorker = std::thread([this, AExec, ExecDirect, Alive, Done] {
    try {
      if (AExec)
        RunExec(ExecDirect);
      else
        RunOpen();
    } catch (...) {
      std::lock_guard<std::mutex> Guard(FAsyncLock);
      FAsyncError = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> Guard(FAsyncLock);
      Done->store(true);
    }
    FAsyncDone.notify_all();
    // Queued after the wake-up, so the waiter may find the queue empty at first; as Done is set,
    // its wait returns at once and it looks again until the notification is there.
    PostToPump([this, Alive] {
      if (Alive->load()) DoTerminate();
    });
  });
  // The caller must now pump ProcessMessages itself, or InProgress() stays true and OnTerminate is
  // not called; an error is read from AsyncError().
  if (FAsync == TAsynchronMode::amNoWait) return;
  if (OnBeforeWait) OnBeforeWait(this);
  while (true) {
    ProcessMessages();
    if (!FInProgress || FAborted) break;
    std::unique_lock<std::mutex> Lock(FAsyncLock);
    FAsyncDone.wait_for(Lock, std::chrono::milliseconds(300),
                        [&] { return Done->load() || FAborted.load(); });
  }
  // Work that failed must not pass for done.
  if (!FAborted)
    if (std::exception_ptr E = AsyncError()) std::rethrow_exception(E);
}

void TBaseQuery::DoTerminate() {
  if (FInProgress) {
    // Both flags are reset before the handler runs, so OnTerminate can open or execute again.
    FInProgress = false;
    FAborted = false;
    if (OnTerminate) OnTerminate(this);
  } else {
    FAborted = true;
    if (OnTerminate) OnTerminate(this);
    FAborted = false;
  }
}

// The queue is swapped out and run without the lock, since a handler may start work or pump again,
// which needs the same lock. Work posted meanwhile waits for the next call.
void TBaseQuery::ProcessMessages() {
  std::deque<std::function<void()>> Work;
  {
    std::lock_guard<std::mutex> Guard(GQueueLock);
    Work.swap(GQueue);
  }
  for (auto& W : Work) W();
}

// --- Services ---------------------------------------------------------------------------------------------

bool TBaseQuery::GetIdentity(int& IdentityValue) {
  TBaseQuery Q(nullptr, FState);
  Q.SQL().Add("/*TBaseQuery.GetIdentity*/ SELECT @@Identity");
  Q.Open();
  const Variant& V = Q.Fields(0);
  IdentityValue = V.Kind() == TVarKind::Null ? 0 : V.AsInteger();
  return IdentityValue > 0;
}

bool TBaseQuery::GetRowCount(int& RowCount) {
  TBaseQuery Q(nullptr, FState);
  // @@rowcount belongs to the last statement on the connection, so ask before running anything
  // else there.
  Q.SQL().Add("/*TBaseQuery.GetRowCount*/ SELECT @@rowcount");
  Q.Open();
  const Variant& V = Q.Fields(0);
  RowCount = V.Kind() == TVarKind::Null ? 0 : V.AsInteger();
  return true;
}

void TBaseQuery::SelectSQLObjectExist(std::string_view AObjectName, TSQLObjectType AObjectType) {
  FSQL.Clear();
  FSQL.Add("/*TBaseQuery.SelectSQLObjectExist*/SELECT COUNT(*) FROM SysObjects WITH (NOLOCK) WHERE Name = "
           ":ObjectName "
           "AND xtype = '" +
           std::string(SQLObjectTypeCode[static_cast<std::size_t>(AObjectType)]) + "'");
  ParamByName("ObjectName") = Variant(AObjectName);
}

bool TBaseQuery::FieldExistsSQL(std::string_view AFieldName, std::string_view ATableName) {
  // Upper-casing makes "Name" in "Orders" and "NAME" in "ORDERS" one entry, "NAME;ORDERS".
  const std::string Key = AnsiUpperCase(std::string(AFieldName) + ";" + std::string(ATableName));
  {
    std::lock_guard<std::mutex> Guard(GFieldCacheLock);
    if (auto It = GFieldCache.find(Key); It != GFieldCache.end()) return It->second;
  }
  TBaseQuery Q(nullptr, TXState::GetDefaultState());
  Q.SQL().Add(
      "/*TBaseQuery.FieldExistsSQL*/SELECT DISTINCT SysColumns.Name FROM SysColumns WITH (NOLOCK) INNER JOIN "
      "SysObjects WITH (NOLOCK) ON SysColumns.ID = SysObjects.ID WHERE SysObjects.Name = :TableName AND "
      "SysColumns.Name = :FieldName");
  Q.ParamByName("TableName") = Variant(ATableName);
  Q.ParamByName("FieldName") = Variant(AFieldName);
  Q.Open();
  const bool Exists = !Q.Eof() && Q.Fields(0).Kind() != TVarKind::Null;
  // The lock is not held during the query, so two threads may both ask the server and store their
  // answers. Absence is cached too: after adding a column, call ClearFieldExistsSQLCache.
  std::lock_guard<std::mutex> Guard(GFieldCacheLock);
  GFieldCache[Key] = Exists;
  return Exists;
}

void TBaseQuery::ClearFieldExistsSQLCache() {
  std::lock_guard<std::mutex> Guard(GFieldCacheLock);
  GFieldCache.clear();
}

// The tests are case-sensitive and the first match wins; the state is asked only when no text
// matches.
int TBaseQuery::GetSQLErrorCode(TDbState* AState, std::string_view ASqlMsg) {
  auto Has = [&](std::string_view S) { return ASqlMsg.find(S) != std::string_view::npos; };
  if (Has("Lock request time out")) return 1222;
  if (Has("is already open and can only have one user at a time")) return 924;
  if (Has("deadlock was detected")) return 1205;
  if (Has("General network error") || Has("SQL Server does not exist or access denied") ||
      Has("Connection failure"))
    return 1200;
  if (Has("Login failed for user")) return 1201;
  return AState != nullptr && AState->IsAlive() ? 0 : -1;
}

int TBaseQuery::GetSQLErrorCode(TDbState* AState, const sql::EDatabaseError& AError) {
  switch (AError.NativeCode()) {
  case 1222:
  case 924:
  case 1205:
    return AError.NativeCode();
  case sql::NativeServerNotFound:
  case sql::NativeGeneralNetworkError:
    return 1200;
  case 18456:
    return 1201;
  default:
    break;
  }
  // Only a leading "08" counts: "08S01" is taken as a connection error, "42S08" is not.
  if (AError.SqlState().rfind("08", 0) == 0) return 1200;
  return GetSQLErrorCode(AState, std::string_view(AError.Message()));
}

// --- TValidateDataSet -------------------------------------------------------------------------------------

void TValidateDataSet::ErrorAdd(std::string_view ADataSetName, int ARecordNo, int AErrorCode,
                                std::string_view AFields) {
  // The first entry wins: a duplicate with other fields is dropped and the position stays.
  if (ErrorExist(ADataSetName, ARecordNo, AErrorCode)) return;
  FRows.push_back(TRow{std::string(ADataSetName), ARecordNo, AErrorCode, std::string(AFields)});
  FRecNo = RecordCount() - 1;
}

bool TValidateDataSet::ErrorExist(std::string_view ADataSetName, int ARecordNo, int AErrorCode) const {
  for (const TRow& R : FRows)
    if (R.DataSetName == ADataSetName && R.RecNo == ARecordNo && R.ErrorCode == AErrorCode) return true;
  return false;
}

bool TValidateDataSet::ErrorsExist(std::string_view ADataSetName, int ARecordNo) const {
  for (const TRow& R : FRows)
    if (R.DataSetName == ADataSetName && R.RecNo == ARecordNo) return true;
  return false;
}

// The position goes back to the first row, as the old index could lie past the rows that remain.
int TValidateDataSet::ErrorDeleteAll(std::string_view ADataSetName, int ARecordNo) {
  const auto Before = FRows.size();
  std::erase_if(FRows, [&](const TRow& R) { return R.DataSetName == ADataSetName && R.RecNo == ARecordNo; });
  FRecNo = 0;
  return static_cast<int>(Before - FRows.size());
}

const TValidateDataSet::TRow& TValidateDataSet::Current() const {
  if (Eof()) throw sql::EDatabaseError("No current record");
  return FRows[static_cast<std::size_t>(FRecNo)];
}

} // namespace kalvero
