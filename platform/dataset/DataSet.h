// Fields, datasets, the client dataset and its provider: rows held in memory, a cursor with the dataset
// states and events, a change log of original and current values, filters, indexes, clone cursors, and a
// provider that fetches whole results and applies the change log as one INSERT, UPDATE or DELETE per changed
// row.
//
// Rules the rest of the system relies on:
// - Field names match without regard to case (A-Z).
// - A blob field's Value keeps NULL and zero bytes apart; its IsNull reports both as empty, as the platform's
//   blob field did.
// - AsString writes numbers with "." and dates as "yyyy-mm-dd hh:nn:ss" ("yyyy-mm-dd" for a date field,
//   "hh:nn:ss" for a time field), whatever the workstation's settings; Booleans are "True"/"False".
// - An apply is all or nothing: it runs inside its own transaction, or inside a savepoint when a transaction
//   is open, stops at the first row that fails, and rolls back everything it wrote. The client's change log
//   is merged only after the whole apply succeeded.
// - A generated UPDATE or DELETE needs a key (fields with pfInKey); without one it is refused, since it would
//   touch the whole table.
// - A nested dataset field (ftDataSet) holds, for every row of its dataset, the rows of a detail; the dataset
//   attached to it shows those of the current row. A detail's rows may hold details of their own, and so on.
//   Their changes belong to the top master's change log (counted, merged and applied with it) and are applied
//   through its provider on its connection: a detail's changes after its master row's, except for a deleted
//   master row, whose details' changes go before its delete.
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/FieldType.h"
#include "platform/sql/SqlConnection.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

class TDataSet;
class TClientDataSet;
class TDataSetProvider;
class TFieldDefs;

using EDatabaseError = sql::EDatabaseError;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum class TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
enum class TUpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };
enum class TReconcileAction { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };

// Provider flags (a set: combine with |).
enum TProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = unsigned;

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;
enum TFilterOption : unsigned { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = unsigned;
enum TIndexOption : unsigned { ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8 };
using TIndexOptions = unsigned;
// Provider options (poPropogateChanges: values set by the AfterUpdateRecord handler go back into the client's
// rows; poReadOnly: the provider applies no change, an apply is refused; the others change nothing here).
enum TProviderOption : unsigned {
  poFetchDetailsOnDemand = 1,
  poAutoRefresh = 2,
  poPropogateChanges = 4,
  poRetainServerOrder = 8,
  poReadOnly = 16
};
using TProviderOptions = unsigned;

// The definition of a column: what the provider delivers or CreateDataSet makes.
struct TFieldDef {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown;
  int Size = 0;
  bool Required = false;
  TProviderFlags ProviderFlags = pfInUpdate | pfInWhere;
  std::shared_ptr<TFieldDefs> ChildDefs; // a nested dataset field: the columns of its rows
};

class TFieldDefs {
public:
  TFieldDef& Add(std::string AName, TFieldType ADataType, int ASize = 0, bool ARequired = false);
  void Clear() { FItems.clear(); }
  int Count() const noexcept { return static_cast<int>(FItems.size()); }
  TFieldDef& operator[](int AIndex) { return FItems.at(static_cast<std::size_t>(AIndex)); }
  const TFieldDef& operator[](int AIndex) const { return FItems.at(static_cast<std::size_t>(AIndex)); }
  int IndexOf(std::string_view AName) const; // without regard to case; -1 when absent
  const TFieldDef* Find(std::string_view AName) const;
  TFieldDef* Find(std::string_view AName);
  std::vector<TFieldDef>::const_iterator begin() const { return FItems.begin(); }
  std::vector<TFieldDef>::const_iterator end() const { return FItems.end(); }

private:
  std::vector<TFieldDef> FItems;
};

// The field type a server column has, from its declared type ("varchar(50)", "int", "image", ...) and, when
// that says nothing, from the kind of the first non-NULL value.
TFieldType FieldTypeFromDeclType(std::string_view ADeclType);

// A column of a dataset. Values live in the dataset's rows; a field reads and writes the current row (or the
// row being edited).
class TField {
public:
  TField(TDataSet& ADataSet, std::string AFieldName, TFieldType ADataType, int ASize, TFieldKind AKind);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;
  virtual ~TField() = default;

  TDataSet& DataSet() const noexcept { return *FDataSet; }
  const std::string& FieldName() const noexcept { return FFieldName; }
  TFieldType DataType() const noexcept { return FDataType; }
  int Size() const noexcept { return FSize; }
  TFieldKind FieldKind() const noexcept { return FKind; }
  int Index() const noexcept { return FIndex; } // position in Fields, 0-based
  bool IsBlob() const noexcept;
  // A field the dataset holds a value for but the provider did not deliver (an extra persistent data field):
  // editable, never written to the server.
  bool FromProvider() const noexcept { return FFromProvider; }

  // Whether a row being edited or inserted takes a value: not a read-only field, nor one that the dataset
  // works out itself (calculated and lookup fields, set only while their row is calculated).
  virtual bool CanModify() const;
  // A field like this one (class, name, type, size and kind) for another dataset, as a clone cursor needs.
  virtual std::unique_ptr<TField> CopyFor(TDataSet& ADataSet) const;

  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  TProviderFlags ProviderFlags = pfInUpdate | pfInWhere;
  std::string DisplayLabel;
  bool CurrencyDisplay = false; // show as an amount (the "currency" property of numeric fields)
  int Precision = 15;

  // Lookup definition (FieldKind fkLookup): the value is LookupDataSet.Lookup(LookupKeyFields, the values of
  // KeyFields, LookupResultField); NULL while the lookup dataset is closed.
  std::string KeyFields;
  TDataSet* LookupDataSet = nullptr;
  std::string LookupKeyFields;
  std::string LookupResultField;

  // The value of the current row (Null when empty; Unassigned never comes out).
  Variant Value() const;
  void SetValue(Variant AValue);
  // The value the row had when it was fetched or last merged (the change log's original).
  Variant OldValue() const;
  bool IsNull() const;
  void Clear() { SetValue(Null()); }

  std::string AsString() const; // Null gives ""
  void SetAsString(std::string_view AValue);
  std::int32_t AsInteger() const; // Null gives 0
  void SetAsInteger(std::int32_t AValue) { SetValue(Variant(AValue)); }
  std::int64_t AsLargeInt() const;
  void SetAsLargeInt(std::int64_t AValue) { SetValue(Variant(static_cast<long long>(AValue))); }
  double AsFloat() const;
  void SetAsFloat(double AValue) { SetValue(Variant(AValue)); }
  Currency AsCurrency() const;
  void SetAsCurrency(Currency AValue) { SetValue(Variant(AValue)); }
  bool AsBoolean() const; // Null gives False
  void SetAsBoolean(bool AValue) { SetValue(Variant(AValue)); }
  TDateTime AsDateTime() const; // Null gives 0
  void SetAsDateTime(TDateTime AValue) { SetValue(Variant::FromDateTime(AValue)); }

  // Blob access: bytes unchanged, no text conversion.
  std::vector<std::uint8_t> AsBytes() const; // Null gives no bytes
  void SetAsBytes(std::vector<std::uint8_t> AValue) { SetValue(Variant::FromBytes(std::move(AValue))); }
  std::size_t BlobSize() const;
  void LoadFromFile(const std::string& AFileName);
  void SaveToFile(const std::string& AFileName) const;
  void LoadFromStream(std::istream& AStream);
  void SaveToStream(std::ostream& AStream) const;

private:
  friend class TDataSet;
  TDataSet* FDataSet;
  std::string FFieldName;
  TFieldType FDataType;
  int FSize;
  TFieldKind FKind;
  int FIndex = -1;
  int FSlot = -1; // position of the value in a row; -1 for lookup fields
  bool FFromProvider = true;
};

// A nested dataset field: its value is the current row's detail rows, shown by its nested dataset (the one
// attached with SetDataSetField, else one its dataset makes on first use).
class TDataSetField : public TField {
public:
  TDataSetField(TDataSet& ADataSet, std::string AFieldName, std::shared_ptr<TFieldDefs> AChildDefs);
  ~TDataSetField() override;
  std::unique_ptr<TField> CopyFor(TDataSet& ADataSet) const override;
  bool CanModify() const override { return false; }

  const TFieldDefs& ChildDefs() const;
  TClientDataSet& NestedDataSet();

private:
  friend class TDataSet;
  friend class TClientDataSet;
  std::shared_ptr<TFieldDefs> FChildDefs;
  TClientDataSet* FAttached = nullptr; // not owned
  std::unique_ptr<TClientDataSet> FOwnNested;
};

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;

// The dataset: fields, a cursor over rows held in memory, the states and the twenty events. The rows belong
// to a row store that clone cursors share.
class TDataSet : public TComponent {
public:
  explicit TDataSet(TComponent* AOwner);
  ~TDataSet() override;

  virtual const char* ClassName() const noexcept { return "TDataSet"; }

  // --- open and close
  bool Active() const noexcept { return FState != TDataSetState::dsInactive; }
  virtual void SetActive(bool AValue);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const noexcept { return FState; }

  // --- fields
  TFieldDefs& FieldDefs() noexcept { return FFieldDefs; }
  const TFieldDefs& FieldDefs() const noexcept { return FFieldDefs; }
  int FieldCount() const noexcept { return static_cast<int>(FFields.size()); }
  TField& Fields(int AIndex) const;
  TField* FindField(std::string_view AName) const;   // without regard to case
  TField& FieldByName(std::string_view AName) const; // raises EDatabaseError "Field 'X' not found"
  // A persistent field, made while the dataset is closed; when there is any, open makes no other fields.
  TField& AddField(std::string AFieldName, TFieldType ADataType, int ASize = 0,
                   TFieldKind AKind = TFieldKind::fkData);
  // The same for a field of a class of its own, made for this dataset.
  TField& AddField(std::unique_ptr<TField> AField);
  // Removes every field (closed datasets only).
  void ClearFields();
  // Makes one field per field definition (closed datasets only), replacing the fields there are.
  void CreateFieldsFromDefs();
  bool DefaultFields() const noexcept { return FDefaultFields; }

  // --- navigation (record numbers are 1-based in the current view: filter and index applied)
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int ADistance);
  bool Eof() const noexcept { return FEof; }
  bool Bof() const noexcept { return FBof; }
  bool IsEmpty() const;
  int RecordCount() const;
  int RecNo() const; // -1 when closed or empty, the row being inserted counts where it stands
  void SetRecNo(int AValue);

  // AKeyFields "A;B"; AKeyValues a single value or a variant array for several fields.
  bool Locate(std::string_view AKeyFields, const Variant& AKeyValues, TLocateOptions AOptions = 0);
  // The value(s) of AResultFields in the first row whose key fields match; Null when none. Does not move.
  Variant Lookup(std::string_view AKeyFields, const Variant& AKeyValues, std::string_view AResultFields);

  // --- editing
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  void CheckBrowseMode(); // posts a row being edited or inserted
  bool Modified() const noexcept { return FModified; }

  // --- change log of the current row and of the whole store
  TUpdateStatus UpdateStatus() const;
  int ChangeCount() const;
  bool UpdatesPending() const { return ChangeCount() > 0; }
  void MergeChangeLog();
  void CancelUpdates();
  void RevertRecord();

  // --- filter ("Field = 'x' and (N > 3 or not B = 1)"; operators = <> < > <= >=; strings in single quotes
  // with doubled quotes inside; a trailing "*" in a string compares a prefix unless foNoPartialCompare)
  const std::string& Filter() const noexcept { return FFilterText; }
  void SetFilter(std::string AValue);
  bool Filtered() const noexcept { return FFiltered; }
  void SetFiltered(bool AValue);
  TFilterOptions FilterOptions() const noexcept { return FFilterOptions; }
  void SetFilterOptions(TFilterOptions AValue);

  // --- controls counter
  void DisableControls() noexcept { ++FDisableCount; }
  void EnableControls() noexcept {
    if (FDisableCount > 0) --FDisableCount;
  }
  bool ControlsDisabled() const noexcept { return FDisableCount > 0; }

  // --- events (the dataset's own handlers; the DoXxx operations below call them)
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert, BeforeEdit,
      AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll,
      AfterScroll, BeforeRefresh, AfterRefresh, OnCalcFields, OnNewRecord;

protected:
  // The twenty event operations in the platform's order; a derived dataset overrides them to relay events.
  virtual void DoAfterCancel();
  virtual void DoAfterClose();
  virtual void DoAfterDelete();
  virtual void DoAfterEdit();
  virtual void DoAfterInsert();
  virtual void DoAfterOpen();
  virtual void DoAfterPost();
  virtual void DoAfterRefresh();
  virtual void DoAfterScroll();
  virtual void DoBeforeCancel();
  virtual void DoBeforeClose();
  virtual void DoBeforeDelete();
  virtual void DoBeforeEdit();
  virtual void DoBeforeInsert();
  virtual void DoBeforeOpen();
  virtual void DoBeforePost();
  virtual void DoBeforeRefresh();
  virtual void DoBeforeScroll();
  virtual void DoOnCalcFields();
  virtual void DoOnNewRecord();

  // Fills the store on open (field definitions and rows); the client dataset asks its provider.
  virtual void InternalOpen();

public:
  // --- the row store (shared by clone cursors); public for the provider and the engine's helpers
  struct TRowStore;
  struct TRecord {
    std::vector<Variant> Current;
    std::vector<Variant> Original; // empty for inserted rows
    TUpdateStatus Status = TUpdateStatus::usUnmodified;
    std::uint64_t ChangeSeq = 0;                    // order of the first change, for the apply
    std::vector<std::shared_ptr<TRowStore>> Nested; // by value slot: the rows of nested dataset fields
  };
  struct TRowStore {
    std::vector<std::shared_ptr<TRecord>> Rows; // server order, then appended rows; deleted rows stay
    std::uint64_t Version = 0;                  // bumped when rows are added or removed
    std::uint64_t NextSeq = 1;
  };
  const std::shared_ptr<TRowStore>& Store() const noexcept { return FStore; }
  // Rows of the change log in the order they were first changed (this store's own rows).
  static std::vector<TRecord*> ChangedRecords(const TRowStore& AStore);
  std::vector<TRecord*> ChangedRecords() const { return ChangedRecords(*FStore); }
  // The detail rows that ARecord holds in the nested dataset field AField (made empty on first use).
  std::shared_ptr<TRowStore> NestedStore(TRecord& ARecord, const TDataSetField& AField);
  // The nested dataset field this dataset is attached to; null for a dataset of its own.
  TDataSetField* DataSetField() const noexcept { return FDataSetField; }
  // The record under the cursor (null when empty or inserting).
  TRecord* ActiveRecord() const;
  // Value slot of a field in a record (-1 for lookup fields).
  int SlotOf(const TField& AField) const noexcept { return AField.FSlot; }
  int SlotCount() const noexcept { return FSlotCount; }
  struct TFilterNode; // a parsed filter expression

protected:
  friend class TField;
  friend class TDataSetField;
  friend class TClientDataSet;
  friend class TDataSetProvider;

  void CheckActive() const;
  void CheckInactive() const;
  void SetState(TDataSetState AValue) noexcept { FState = AValue; }
  void BindFields(); // slots for the fields, from the definitions
  // Rebuilds the view (filter and index) and puts the cursor back on the same record where it can.
  void RefreshView(const TRecord* AKeepOn = nullptr);
  void EnsureView() const;
  Variant GetFieldValue(const TField& AField) const;
  void SetFieldValue(TField& AField, Variant AValue);
  Variant LookupValue(const TField& AField, const TRecord* ARecord) const; // ARecord null: the current row
  bool RecordMatches(const TRecord& ARecord, const std::vector<TField*>& AFields,
                     const std::vector<Variant>& AValues, TLocateOptions AOptions) const;
  std::vector<TField*> FieldList(std::string_view ANames) const;
  void ScrollTo(int AIndex); // BeforeScroll, move, AfterScroll
  virtual void SortView(std::vector<TRecord*>& AView) const;
  virtual bool Ordered() const { return false; } // an index orders the view
  virtual void CheckKeys() const {}              // raises when a posted row breaks a unique index
  void BeginInsert(bool AAppend);
  void RemoveRecord(TRecord* ARecord);
  void RevertRecordOf(TRecord* ARecord);
  static void RevertRecordIn(TRowStore& AStore, TRecord* ARecord);
  // Nested datasets: show the current row's detail rows, post or cancel their pending rows (at every level),
  // close them.
  void SyncNested();
  // After rows left the store: SyncNested at every level, also below a nested dataset whose store stayed but
  // whose current row went.
  void ResyncNested();
  void PostNested();
  void CancelNested();
  void CloseNested();
  // Calls AAction for every open dataset of this one's nested dataset fields.
  void ForEachNested(const std::function<void(TDataSet&)>& AAction) const;
  // A nested dataset: shows AStore's rows from the first on.
  void ShowStore(std::shared_ptr<TRowStore> AStore);
  // A nested dataset is edited only while its master row is posted.
  void CheckParentBrowse();
  // The field is going away: closed without events, attached to nothing.
  void LoseDataSetField() noexcept;
  // Closed: no rows, no row being edited.
  void DropRows() noexcept;
  TDataSetField* FDataSetField = nullptr; // not owned

  std::shared_ptr<TRowStore> FStore;
  mutable std::vector<TRecord*> FView;
  mutable std::uint64_t FViewVersion = 0;
  mutable int FCur = -1; // index in FView
  mutable const TRecord* FCurRecord = nullptr;
  bool FBof = true;
  bool FEof = true;
  TDataSetState FState = TDataSetState::dsInactive;
  std::vector<Variant> FBuffer;   // the row being edited or inserted
  int FInsertAt = 0;              // view position of the row being inserted
  TRecord* FEditTarget = nullptr; // the row being edited
  bool FModified = false;
  TFieldDefs FFieldDefs;
  std::vector<std::unique_ptr<TField>> FFields;
  std::unique_ptr<TField> MakeField(const TFieldDef& ADef);
  bool FDefaultFields = true;
  int FSlotCount = 0;
  std::string FFilterText;
  bool FFiltered = false;
  TFilterOptions FFilterOptions = 0;
  std::shared_ptr<TFilterNode> FFilterTree;
  int FDisableCount = 0;
};

// What the BeforeUpdateRecord and AfterUpdateRecord handlers see of one changed row.
class TUpdateContext {
public:
  TUpdateContext(TDataSet& ADataSet, TDataSet::TRecord& ARecord, TUpdateKind AKind)
      : FDataSet(&ADataSet), FRecord(&ARecord), FKind(AKind) {}
  TUpdateKind UpdateKind() const noexcept { return FKind; }
  TDataSet& DataSet() const noexcept { return *FDataSet; }
  // The value before the change (Null for an inserted row) and after it (Null for a deleted row).
  Variant OldValue(std::string_view AFieldName) const;
  Variant NewValue(std::string_view AFieldName) const;
  // Puts a value into the client's row without a new change-log entry (with poPropogateChanges), for values
  // the server assigned, such as an identity key.
  void SetNewValue(std::string_view AFieldName, const Variant& AValue);
  // Set by BeforeUpdateRecord when it wrote the row itself: the provider then sends nothing for it.
  bool Applied = false;

private:
  TDataSet* FDataSet;
  TDataSet::TRecord* FRecord;
  TUpdateKind FKind;
};

// Reads whole results into a client dataset and writes its change log back to the server.
class TDataSetProvider : public TComponent {
public:
  explicit TDataSetProvider(TComponent* AOwner) : TComponent(AOwner) {}
  virtual const char* ClassName() const noexcept { return "TDataSetProvider"; }

  TProviderOptions Options = 0;
  TUpdateMode UpdateMode = TUpdateMode::upWhereKeyOnly;

  // The source: the whole result of the query (run once per open).
  std::function<sql::TResultSet()> OnGetData;
  // Called with the definitions made from the result's columns, before the client makes its fields: the
  // place to set types, sizes, Required and the provider flags (key columns get pfInKey).
  std::function<void(TFieldDefs&)> OnGetFieldDefs;
  // The table the statements write to.
  std::string TableName;
  std::function<std::string()> OnGetTableName;
  // The connection the statements run on: OnGetConnection when set, else Connection.
  sql::Connection* Connection = nullptr;
  std::function<sql::Connection*()> OnGetConnection;

  // Nested details: each becomes a nested dataset field named Name, whose rows for one master row come from
  // the detail's provider (OnGetDetailData); its changes are written with that provider's table, flags and
  // handlers.
  struct TNestedDetail {
    std::string Name;
    TDataSetProvider* Provider = nullptr;
  };
  std::vector<TNestedDetail> NestedDetails;
  // A detail's source: its rows for one master row, given as the master row's values by column name.
  std::function<sql::TResultSet(const sql::TParamList& AMasterRow)> OnGetDetailData;
  sql::TResultSet GetDetailData(std::string_view ADetail, const sql::TParamList& AMasterRow) const;

  std::function<void(TUpdateContext&)> BeforeUpdateRecord, AfterUpdateRecord;
  std::function<void(TClientDataSet&)> OnUpdateData; // before the apply starts
  std::function<void(const std::string& ASql, const sql::TParamList& AParams)> OnStatement; // each sent

  // Definitions and rows for a client dataset.
  sql::TResultSet GetData(TFieldDefs& ADefs);

  // The statement for one changed row (exposed for tests and logs); Applied statements use the same text.
  struct TGenerated {
    std::string Sql;
    sql::TParamList Params;
    bool Empty = false; // nothing to write (a modified row whose written columns did not change)
  };
  TGenerated GenerateStatement(const TClientDataSet& AClient, const TDataSet::TRecord& ARecord,
                               TUpdateKind AKind) const;

  // Applies every change of AClient in change order, all or nothing, then the changes of its nested rows (a
  // deleted row's just before it).
  // Answers the number of failed rows (0 or 1); the failed row's error is passed to the reconcile handler of
  // AReconciler (AClient when null).
  int ApplyUpdates(TClientDataSet& AClient, TClientDataSet* AReconciler = nullptr);

  std::string ResolvedTableName() const;

private:
  struct TPlan; // what every statement of one apply shares: table, columns, parameter names
  TPlan MakePlan(const TClientDataSet& AClient) const;
  void FieldDefsOf(const sql::TResultSet& AResult, TFieldDefs& ADefs) const;
  // A nested dataset field per nested detail, with the detail's columns; AChain: the providers above.
  void AddNestedDefs(TFieldDefs& ADefs, std::vector<const TDataSetProvider*>& AChain) const;
  void Generate(const TPlan& APlan, const TDataSet::TRecord& ARecord, TUpdateKind AKind,
                TGenerated& AInto) const;
  sql::Connection& ResolvedConnection() const;
};

struct TIndexDef {
  std::string Name;
  std::string Fields; // "A;B"
  TIndexOptions Options = 0;
  std::string DescFields;
};

// The client dataset: opens from its provider (or is made empty with CreateDataSet), keeps the change log
// and applies it through the provider.
class TClientDataSet : public TDataSet {
public:
  explicit TClientDataSet(TComponent* AOwner);
  const char* ClassName() const noexcept override { return "TClientDataSet"; }

  TDataSetProvider* Provider() const noexcept { return FProvider; }
  void SetProvider(TDataSetProvider* AValue) noexcept { FProvider = AValue; }
  std::string ProviderName;

  // Makes an empty, open dataset from the field definitions (or the persistent fields).
  void CreateDataSet();
  // Rows fetched anew from the provider; the change log must be empty.
  void Refresh();
  // The field definitions as the provider delivers them now (the query runs; its rows are not kept).
  void UpdateFieldDefs();

  // Applies the change log through the provider; every apply stops at the first failed row. Answers the
  // number of failed rows. MaxErrors is accepted for the platform's signature only. A nested dataset applies
  // through its top master, with its own reconcile handler.
  virtual int ApplyUpdates(int AMaxErrors);
  // The client whose provider writes this one's changes: a nested dataset's top master, else itself.
  TClientDataSet& TopClient();

  // Attaches this dataset to a nested dataset field (closing it first); null detaches it.
  virtual void SetDataSetField(TDataSetField* AValue);

  // Called for a row that failed to apply: raCancel reverts that row's change, anything else keeps it.
  std::function<TReconcileAction(TClientDataSet&, const EDatabaseError&, TUpdateKind)> OnReconcileError;

  // --- indexes (the default order is the server's order)
  void AddIndex(std::string AName, std::string AFields, TIndexOptions AOptions = 0,
                std::string ADescFields = {});
  void DeleteIndex(std::string_view AName);
  const std::vector<TIndexDef>& IndexDefs() const noexcept { return FIndexDefs; }
  const std::string& IndexName() const noexcept { return FIndexName; }
  void SetIndexName(std::string AValue);
  const std::string& IndexFieldNames() const noexcept { return FIndexFieldNames; }
  void SetIndexFieldNames(std::string AValue);

  // A second cursor over the same rows and change log, with its own filter, index and position. AReset: the
  // clone starts without the source's filter and index.
  void CloneCursor(TClientDataSet& ASource, bool AReset, bool AKeepSettings = false);

  void SetActive(bool AValue) override;

protected:
  void InternalOpen() override;
  // The nested dataset a nested dataset field makes for itself when none is attached.
  virtual std::unique_ptr<TClientDataSet> CreateNestedDataSet() {
    return std::make_unique<TClientDataSet>(nullptr);
  }
  void FetchNestedRows();
  void SortView(std::vector<TRecord*>& AView) const override;
  bool Ordered() const override { return ActiveIndex() != nullptr || !FIndexFieldNames.empty(); }
  void CheckKeys() const override;

private:
  friend class TDataSetField;
  void CheckUnique(const TIndexDef& AIndex) const;
  const TIndexDef* ActiveIndex() const;
  TDataSetProvider* FProvider = nullptr;
  std::vector<TIndexDef> FIndexDefs;
  std::string FIndexName;
  std::string FIndexFieldNames;
  bool FCreating = false;
};

} // namespace kalvero
