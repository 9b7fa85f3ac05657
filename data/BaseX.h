// Unit BaseX: the SQL query of the system, bound to a database state instead of a connection so that it
// follows its unit of work. It opens on the shared default state unless given a state, can open or execute
// in a worker thread, and offers the small services every data class needs: the last identity value and row
// count of its connection, whether a column exists (cached for the process), a count of server objects, and
// the classification of server error messages.
//
// The SQL is a list of lines, sent joined by "\n". Results are fetched whole on open (a forward-only query
// reads them row by row); Eof/Next walk them.
#pragma once

#include "data/SQLTL.h"
#include "data/XState.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Variant.h"
#include "platform/sql/SqlConnection.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kalvero {

enum class TAsynchronMode { amNone = 0, amWait = 1, amNoWait = 2 };

class TBaseQuery;
using TBaseQueryEvent = std::function<void(TBaseQuery* Query)>;

// A column of the current row, read as a dataset field reads it: a NULL column gives empty text, 0, False
// or no bytes instead of a conversion error (NULL columns are common in product databases). A value that
// does not convert still raises. It stands for the Variant wherever one is wanted (NULL tests, copies).
class TQueryField {
public:
  explicit TQueryField(const Variant& AValue) noexcept : FValue(&AValue) {}
  operator const Variant&() const noexcept { return *FValue; }
  const Variant& Value() const noexcept { return *FValue; }
  TVarKind Kind() const noexcept { return FValue->Kind(); }
  template <class T> const T& Get() const { return FValue->Get<T>(); }
  // Null or unassigned.
  bool IsNull() const noexcept;

  std::string AsString() const;
  std::int32_t AsInteger() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  double AsFloat() const { return AsDouble(); }
  bool AsBoolean() const;
  Currency AsCurrency() const;
  TDateTime AsDateTime() const;
  const std::vector<std::uint8_t>& AsBytes() const;

private:
  const Variant* FValue;
};

class TBaseQuery : public TComponent {
public:
  // On the default state.
  explicit TBaseQuery(TComponent* AOwner);
  // On AState (the default state when null).
  TBaseQuery(TComponent* AOwner, TDbState* AState);
  // Waits for worker-thread work to end before the query goes.
  ~TBaseQuery() override;

  static constexpr const char* StaticClassName() { return "TBaseQuery"; }
  virtual const char* ClassName() const noexcept { return StaticClassName(); }

  TStringList& SQL() noexcept { return FSQL; }
  const TStringList& SQL() const noexcept { return FSQL; }
  std::string SQLText() const;
  sql::TParamList& Params() noexcept { return FParams; }
  // The named parameter's value (the parameter must occur in the SQL); raises EDatabaseError otherwise.
  Variant& ParamByName(std::string_view AName);

  TDbState* State() const noexcept { return FState; }
  // Binds the query to the state's connection (closing it when that changes).
  virtual void SetState(TDbState* Value);
  TDbState* GetState() const noexcept { return FState; }

  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  virtual void SetActive(bool Value);
  bool Active() const noexcept { return FOpen; }
  // Runs the SQL; ExecDirect sends it as one batch without parameters. The rows affected (0 when the work
  // went to a worker thread or was abandoned).
  virtual std::int64_t ExecSQL(bool ExecDirect = false);
  // Runs ABatch as ExecSQL(true) runs the SQL, in the calling thread, without copying it into SQL(): a long
  // script is handed over as it stands. The rows affected.
  std::int64_t ExecDirect(std::string_view ABatch);
  std::int64_t RowsAffected() const noexcept { return FRowsAffected; }

  // The rows of the last open.
  bool Eof() const noexcept {
    return !FOpen || (FStreamed ? FRowsEnded : FRecNo >= static_cast<int>(FResult.Rows.size()));
  }
  bool IsEmpty() const noexcept {
    return !FOpen || (FStreamed ? FRowsEnded && FRecNo == 0 : FResult.Rows.empty());
  }
  // A row being edited or added is posted first.
  void First();
  // Forward only: raises when the next row cannot be read.
  void Next();

  // The rows of an open query (read whole, not forward only) are a dataset of its own: Edit and Insert or
  // Append take the current or a new row into a buffer that SetFieldValue changes, Post writes into the rows
  // and Cancel drops; Delete removes the current row. Nothing of it reaches the server. Edit on an empty
  // query adds a row, as a dataset does.
  void Edit();
  void Insert(); // before the current row
  void Append(); // after the last row
  void Post();   // nothing while no row is edited or added
  void Cancel();
  void Delete();
  bool Editing() const noexcept { return FEditing != TRowEdit::None; }
  // The current row's field := AValue while a row is edited or added (raises otherwise, and for an unknown
  // field).
  void SetFieldValue(std::string_view AName, const Variant& AValue);
  // Forward only (set before the open): the rows are read one at a time as Next asks for them, each let go
  // of when Next leaves it, so that a long result read once is never held whole (First cannot bring those
  // rows back). The SQLite driver reads them as the statement steps, inside the unit of work; other drivers
  // fetch the result whole on open. Off unless set.
  void SetForwardOnly(bool Value) noexcept { FForwardOnly = Value; }
  // Forward only: the rows read so far.
  int RecordCount() const noexcept {
    if (!FOpen) return 0;
    return FStreamed ? FRecNo + (FRowsEnded ? 0 : 1) : static_cast<int>(FResult.Rows.size());
  }
  int RecNo() const noexcept { return FRecNo + 1; }
  int FieldCount() const noexcept { return static_cast<int>(FResult.Columns.size()); }
  std::string FieldName(int AIndex) const;
  bool FieldExists(std::string_view AName) const { return FResult.FieldIndex(AName) >= 0; }
  // The current row's value (a NULL reads as empty, see TQueryField); raises EDatabaseError for an unknown
  // field or when there is no current row.
  TQueryField FieldByName(std::string_view AName) const;
  TQueryField Fields(int AIndex) const;

  // Worker-thread mode.
  TAsynchronMode Asynchron() const noexcept { return FAsync; }
  // Raises EKalveroException while worker-thread work is in progress.
  void SetAsync(TAsynchronMode Value);
  bool InProgress() const noexcept { return FInProgress; }
  bool Aborted() const noexcept { return FAborted; }
  // Abandons the worker-thread work: a waiting caller stops waiting at its next step.
  void AsynchronAbort();
  // The error of the last worker-thread work (none when it succeeded).
  std::exception_ptr AsyncError() const;
  TBaseQueryEvent OnTerminate;
  TBaseQueryEvent OnBeforeWait;
  bool ActiveExt = false;

  // "SELECT @@Identity" on the same state; true when the value is above 0.
  bool GetIdentity(int& IdentityValue);
  // "SELECT @@rowcount" on the same state; always true.
  bool GetRowCount(int& RowCount);
  // Sets the SQL to count the server objects of that name and type (the name is bound as a parameter).
  void SelectSQLObjectExist(std::string_view AObjectName, TSQLObjectType AObjectType);
  // Whether the table has the column; asked of the server once per process for each pair.
  static bool FieldExistsSQL(std::string_view AFieldName, std::string_view ATableName);
  static void ClearFieldExistsSQLCache();
  // Classifies a server message: 1222 lock time-out, 924 single-user, 1205 deadlock, 1200 connection,
  // 1201 login; else -1 when the state is dead and 0 when it is alive.
  static int GetSQLErrorCode(TDbState* AState, std::string_view ASqlMsg);
  static int GetSQLErrorCode(TDbState* AState, const std::string& ASqlMsg) {
    return GetSQLErrorCode(AState, std::string_view(ASqlMsg));
  }
  static int GetSQLErrorCode(TDbState* AState, const char* ASqlMsg) {
    return GetSQLErrorCode(AState, std::string_view(ASqlMsg));
  }
  // The same, looking at the driver's native code and state first.
  static int GetSQLErrorCode(TDbState* AState, const sql::EDatabaseError& AError);

  // Runs the work that worker threads handed back to the calling thread (their end notifications).
  static void ProcessMessages();

protected:
  // After the current row changed: an open in the calling thread that found rows, First, Next onto a row, a
  // row added, cancelled or deleted.
  virtual void DoAfterScroll() {}
  // After SetState bound the query to a state: whether that state may write.
  virtual void StateWriteable(bool) {}

private:
  enum class TRowEdit { None, Edit, Insert, Append };
  // Raises unless the rows can be edited: open, read whole.
  void CheckEditable(const char* AWhat) const;
  void StartRow(TRowEdit AHow);
  void Bind();
  // The SQL as one text: the single line itself, or the lines joined by "\n".
  template <class F> decltype(auto) WithSQLText(F&& AUse) const;
  void RunOpen();
  std::int64_t RunExec(bool ExecDirect);
  void StartWorker(bool AExec, bool ExecDirect);
  void DoTerminate();
  void DropResult() noexcept;

  TStringList FSQL;
  sql::TParamList FParams;
  TDbState* FState = nullptr;
  sql::Connection* FConnection = nullptr;
  sql::TResultSet FResult;
  // A forward-only open: the rows' cursor (gone once they have ended) and the current row.
  std::unique_ptr<sql::TRowCursor> FRows;
  std::vector<Variant> FRow;
  bool FStreamed = false;
  bool FRowsEnded = false;
  bool FOpen = false;
  bool FForwardOnly = false;
  int FRecNo = 0;
  std::int64_t FRowsAffected = 0;
  TRowEdit FEditing = TRowEdit::None;
  std::vector<Variant> FBuffer; // the row edited or added

  TAsynchronMode FAsync = TAsynchronMode::amNone;
  std::atomic<bool> FInProgress{false};
  std::atomic<bool> FAborted{false};
  std::thread FWorker;
  mutable std::mutex FAsyncLock;
  std::condition_variable FAsyncDone;
  std::exception_ptr FAsyncError;
  std::shared_ptr<std::atomic<bool>> FAlive = std::make_shared<std::atomic<bool>>(true);
};

// The in-memory list of validation errors that editing modules fill: one row per data set name, record
// number and error code, with the fields concerned.
class TValidateDataSet : public TComponent {
public:
  explicit TValidateDataSet(TComponent* AOwner) : TComponent(AOwner) {}

  // Adds the row unless one with the same data set name, record number and error code exists.
  void ErrorAdd(std::string_view ADataSetName, int ARecordNo, int AErrorCode, std::string_view AFields);
  bool ErrorExist(std::string_view ADataSetName, int ARecordNo, int AErrorCode) const;
  bool ErrorsExist(std::string_view ADataSetName, int ARecordNo) const;
  // Deletes the rows of that data set name and record number; how many there were.
  int ErrorDeleteAll(std::string_view ADataSetName, int ARecordNo);

  int RecordCount() const noexcept { return static_cast<int>(FRows.size()); }
  bool Eof() const noexcept { return FRecNo >= RecordCount(); }
  void First() noexcept { FRecNo = 0; }
  void Next() noexcept {
    if (!Eof()) ++FRecNo;
  }
  // The current row's values.
  const std::string& DataSetName() const { return Current().DataSetName; }
  int RecordNo() const { return Current().RecNo; }
  int ErrorCode() const { return Current().ErrorCode; }
  const std::string& Fields() const { return Current().Fields; }

private:
  struct TRow {
    std::string DataSetName;
    int RecNo = 0;
    int ErrorCode = 0;
    std::string Fields;
  };
  const TRow& Current() const;
  std::vector<TRow> FRows;
  int FRecNo = 0;
};

} // namespace kalvero
