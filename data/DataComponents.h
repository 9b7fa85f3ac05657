// Unit DataComponents: the table-driven query every business object is made of. It keeps a private copy of
// one catalogue table definition and writes its own statements from it: a SELECT from the pending values,
// NULL modes, operators and sort numbers of the entries plus hand-written lines, and, on a closed query, an
// INSERT, UPDATE or DELETE from the same pending values. Values always travel as bound parameters; the only
// text pasted into a statement is integers (IN lists) and fragments written by program code (TTrustedSql).
#pragma once

#include "data/BaseX.h"
#include "data/zuObserver.h"
#include "platform/dataset/DataSet.h"
#include "schema/DataClasses.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

enum class TSelectMode : std::uint8_t { smParam, smNone, smAuto, smCustom, smAllRelated, smNoIndex };
enum class TSQLTableHint : std::uint8_t { sthNone, sthNoLock, sthRowLock, sthReadCommitted, sthReadPast };
enum class TExecSQLMode : std::uint8_t { esqlNone, esqlInsert, esqlUpdate, esqlDelete, esqlValues };

// A small set over an enumeration of at most 8 members.
template <class E> class TEnumSet {
public:
  constexpr TEnumSet() noexcept = default;
  constexpr TEnumSet(std::initializer_list<E> AItems) noexcept {
    for (E Item : AItems) Include(Item);
  }
  constexpr bool Contains(E AItem) const noexcept { return (FBits & Bit(AItem)) != 0; }
  constexpr bool Empty() const noexcept { return FBits == 0; }
  constexpr TEnumSet& Include(E AItem) noexcept {
    FBits = static_cast<std::uint8_t>(FBits | Bit(AItem));
    return *this;
  }
  constexpr TEnumSet& Exclude(E AItem) noexcept {
    FBits = static_cast<std::uint8_t>(FBits & ~Bit(AItem));
    return *this;
  }
  friend constexpr bool operator==(TEnumSet, TEnumSet) noexcept = default;

private:
  static constexpr std::uint8_t Bit(E AItem) noexcept {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(AItem));
  }
  std::uint8_t FBits = 0;
};
using TSelectModeSet = TEnumSet<TSelectMode>;
using TSQLTableHintSet = TEnumSet<TSQLTableHint>;

// A fragment of SQL written by program code (a condition, an ORDER BY or HAVING clause, a column name). It is
// pasted into the statement as it stands, so it must never carry text typed by a user: values are bound.
struct TTrustedSql {
  explicit TTrustedSql(std::string AText) : Text(std::move(AText)) {}
  std::string Text;
};

class TExtQuery;
class TDbProcess;
using TNewKeyEvent = std::function<void(int ATempKey, int ANewKey)>;

// A client dataset that can stand as the nested detail of a master query's client. With a master, the
// master's client holds the owning query's rows, for every master row, in a nested dataset field named like
// that query (the query's parameters take the master row's values of the same names); opening attaches this
// client to that field, so that it shows the rows of the master's current row, and its changes are applied
// through the master.
class TDataSetFieldClient : public TClientDataSet {
public:
  explicit TDataSetFieldClient(TComponent* AOwner) : TClientDataSet(AOwner) {}
  ~TDataSetFieldClient() override;
  const char* ClassName() const noexcept override { return "TDataSetFieldClient"; }

  TExtQuery* MasterFX() const noexcept { return FMasterFX; }
  // Makes the owning query a nested detail of AValue (null: of no master). Takes effect when the master's
  // client next opens.
  void SetMasterFX(TExtQuery* AValue);
  // The owner when it is a query, else null.
  TExtQuery* Query() const noexcept;
  std::function<void(TDataSetFieldClient&)> OnDestroy;
  void SetActive(bool AValue) override;
  void SetDataSetField(TDataSetField* AValue) override;
  bool SettingDataSetField() const noexcept { return FSettingDataSetField; }

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TExtQuery* FMasterFX = nullptr; // not owned
  bool FSettingDataSetField = false;
};

// The client dataset of a query: every dataset event goes to its event subject (message = the event's
// position in the dataset's order, 21 when the fields were made), apply errors become one message with the
// pending values and the query's SQL, and a lost connection is reconnected and the apply tried once more.
class TBasicClient : public TDataSetFieldClient {
public:
  explicit TBasicClient(TComponent* AOwner);
  ~TBasicClient() override;
  const char* ClassName() const noexcept override { return "TBasicClient"; }

  TzuSubject& EventSubject() noexcept { return FEventSubject; }

  bool ReRaiseReconcileError = true;
  // Kept for callers; the client does nothing with it.
  std::string AutoIncFieldName;
  std::string SortNumberFieldName;
  // Kept for callers; the client does nothing with it.
  std::string SortNumberFilter;
  std::function<void(TBasicClient&)> OnClientActive;
  std::function<void(TBasicClient&)> OnNewRecord;

  void SetActive(bool AValue) override;
  int ApplyUpdates(int AMaxErrors) override;
  bool ExtApplyUpdates() { return ApplyUpdates(0) == 0; }
  bool ExtApplyUpdates(int& RecErrCount);
  // Posts a row being edited first.
  bool UpdatesPending();
  void DeleteAll();
  void UpdateSortNumber(int ADragNumber, int ADropNumber);
  std::string GetValuesAsCSV(std::string_view AFieldName);
  bool LocateByRecNo(int ARecNo, std::string_view AFunction);
  // Copies the field definitions and every row of ASource (the source's position is kept).
  void AssignClientDataset(TDataSet& ASource);
  // Field definitions from the query's statement (written first when DoCreateSQL), one field for each, and
  // message 21.
  void CreateFieldDefs(bool DoCreateSQL);
  const std::string& ReconciledError() const noexcept { return FReconciledError; }

  void DoAfterCancel() override {
    Relay(1, [this] { TClientDataSet::DoAfterCancel(); });
  }
  void DoAfterClose() override {
    Relay(2, [this] { TClientDataSet::DoAfterClose(); });
  }
  void DoAfterDelete() override {
    Relay(3, [this] { TClientDataSet::DoAfterDelete(); });
  }
  void DoAfterEdit() override {
    Relay(4, [this] { TClientDataSet::DoAfterEdit(); });
  }
  void DoAfterInsert() override {
    Relay(5, [this] { TClientDataSet::DoAfterInsert(); });
  }
  void DoAfterOpen() override {
    Relay(6, [this] { TClientDataSet::DoAfterOpen(); });
  }
  void DoAfterPost() override {
    Relay(7, [this] { TClientDataSet::DoAfterPost(); });
  }
  void DoAfterRefresh() override {
    Relay(8, [this] { TClientDataSet::DoAfterRefresh(); });
  }
  void DoAfterScroll() override;
  void DoBeforeCancel() override {
    Notify(10);
    TClientDataSet::DoBeforeCancel();
  }
  void DoBeforeClose() override {
    Relay(11, [this] { TClientDataSet::DoBeforeClose(); });
  }
  void DoBeforeDelete() override {
    Relay(12, [this] { TClientDataSet::DoBeforeDelete(); });
  }
  void DoBeforeEdit() override {
    Relay(13, [this] { TClientDataSet::DoBeforeEdit(); });
  }
  void DoBeforeInsert() override {
    Relay(14, [this] { TClientDataSet::DoBeforeInsert(); });
  }
  void DoBeforeOpen() override {
    Relay(15, [this] { TClientDataSet::DoBeforeOpen(); });
  }
  void DoBeforePost() override {
    Relay(16, [this] { TClientDataSet::DoBeforePost(); });
  }
  void DoBeforeRefresh() override {
    Relay(17, [this] { TClientDataSet::DoBeforeRefresh(); });
  }
  void DoBeforeScroll() override {
    Relay(18, [this] { TClientDataSet::DoBeforeScroll(); });
  }
  void DoOnCalcFields() override {
    Relay(19, [this] { TClientDataSet::DoOnCalcFields(); });
  }
  void DoOnNewRecord() override;
  void Notify(int AMsg) {
    if (FEventSubject.Enabled) FEventSubject.Notify(AMsg, this);
  }

protected:
  std::unique_ptr<TClientDataSet> CreateNestedDataSet() override;

private:
  template <class F> void Relay(int AMsg, F AInherited) {
    AInherited();
    Notify(AMsg);
  }
  int ApplyOnce();
  TzuSubject FEventSubject;
  std::string FReconciledError;
};

// The select and where lines of a query; every change makes the query write its statement again.
class TStringListFX : public TStringList {
public:
  explicit TStringListFX(TExtQuery* AQuery);
  using TStrings::Add;
  // Adds "/*<class>.<proc>*/" + S, so that every line names its origin.
  int Add(std::string_view AClassName, std::string_view AProcName, std::string_view S);
  // Adds a column to the select: the first whole-word FROM of the first line holding "FROM" becomes
  // ",<AFieldName> FROM".
  void InsertField(std::string_view AFieldName);

private:
  TExtQuery* FQuery;
};

class TFieldName {
public:
  explicit TFieldName(std::string AFieldName = {}) : FieldName(std::move(AFieldName)) {}
  std::string FieldName;
};

// A ";"-list of field names, each trimmed; an empty text gives no item.
class TFieldNames {
public:
  TFieldNames() = default;
  explicit TFieldNames(std::string_view AFieldNames) { Parse(AFieldNames); }
  void Parse(std::string_view AFieldNames);
  TFieldName& Add(std::string_view AFieldName);
  // Without regard to case; -1 when absent.
  int IndexOf(std::string_view AFieldName) const;
  int Count() const noexcept { return static_cast<int>(FItems.size()); }
  TFieldName& Items(int AIndex) { return FItems.at(static_cast<std::size_t>(AIndex)); }
  const TFieldName& Items(int AIndex) const { return FItems.at(static_cast<std::size_t>(AIndex)); }
  std::string GetNames() const;
  void SetNames(std::string_view AValue) { Parse(AValue); }

private:
  std::vector<TFieldName> FItems;
};

class TExtQuery : public TBaseQuery {
public:
  // On the default state, resp. on AState; named from the class name ("TemplateFX", "TemplateFX1", ...).
  explicit TExtQuery(TComponent* AOwner);
  TExtQuery(TComponent* AOwner, TDbState* AState);
  ~TExtQuery() override;

  static constexpr const char* StaticClassName() { return "TExtQuery"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The waits of the open recovery; tests replace it so that they do not wait.
  static std::function<void(int AMilliseconds)> Sleep;

  // --- Definition -------------------------------------------------------------------------------------
  TTableDef* TableDef() const noexcept { return FTableDef.get(); }
  // Takes a private copy of AValue (pending values cleared); nullptr drops the copy.
  void SetTableDef(const TTableDef* AValue);

  // --- Statement control ------------------------------------------------------------------------------
  TStringListFX& SelectSQL() noexcept { return FSelectSQL; }
  TStringListFX& WhereSQL() noexcept { return FWhereSQL; }
  // Writes the statement into SQL() when it is marked as changed.
  virtual void CreateSQL();
  virtual void SQLChanged() noexcept { FSqlChanged = true; }
  bool SqlChangedFlag() const noexcept { return FSqlChanged; }
  // Writes the statement when needed and keeps it: later SetValues bind at once.
  void Prepare();
  void Unprepare() noexcept { FPrepared = false; }
  bool Prepared() const noexcept { return FPrepared; }

  TSelectModeSet SelectMode() const noexcept { return FSelectMode; }
  void SetSelectMode(TSelectModeSet Value);
  TSQLTableHintSet TableHintSet() const noexcept { return FTableHintSet; }
  void SetTableHintset(TSQLTableHintSet Value);
  const std::string& OrderBySQL() const noexcept { return FOrderBySQL; }
  void SetOrderBySQL(const TTrustedSql& Value);
  void SetHavingSQL(const TTrustedSql& Value);
  int OptionFast() const noexcept { return FOptionFast; }
  void SetOptionFast(int Value) noexcept { FOptionFast = Value; }
  // An OPTION clause written when OptionFast is 0.
  void SetOptionSQL(const TTrustedSql& Value) { FOptionSQL = Value.Text; }
  bool ReconnectEnabled = true;
  bool TraceEnabled = false;
  // The trace component: none in this system.
  TDbProcess* Trace() const noexcept { return nullptr; }
  // A new row's temporary key and the key the server gave it; no operation of the query raises it.
  TNewKeyEvent OnNewKey;

  void ClearSQL(bool AClearSortOrder);
  void ClearSortOrder();
  void ClearValues(bool AClearAttributes);
  void Reset();

  // The lock hint of the FROM clause: " WITH (<parts>) ".
  std::string LockSQL() const;

  // --- Opening ----------------------------------------------------------------------------------------
  using TBaseQuery::Open;
  void SetActive(bool Value) override;
  // Opens with AHintSet; false when the recovery from a lock time-out had to drop the row lock.
  bool Open(TSQLTableHintSet AHintSet);

  // --- Values and parameters --------------------------------------------------------------------------
  Variant GetValues(std::string_view AFieldName) const;
  void SetValues(std::string_view AFieldName, const Variant& Value);
  // Binds AValue to the parameter by the column's type (Null binds nothing; floats to 4 decimals).
  void ParamByNameVariant(std::string_view AParamName, TFieldType AFieldType, const Variant& AValue);
  // Adds "AND <field> = :<param>" per position of the two ";"-lists ("?" as field: "AND -1 <> :<param>").
  void CreateParams(const TTrustedSql& AFieldNames, std::string_view AParamNames);

  // --- Auxiliary selects ------------------------------------------------------------------------------
  void SelectCount();
  int GetCount();
  void SelectFieldExist(std::string_view ATableName, std::string_view AFieldName);
  void SelectHandleDuplicateKey(const TTrustedSql& AWhere);
  void AddMappingField(std::string_view ALookUpField);
  void AddMappingFieldStr();
  // Removes every entry not named in the ";"-list (exact case) that is not a key column.
  void DeleteAttributes(std::string_view AFields);

  // --- Writing: on the open client, else on the open query's own rows, else the next statement ---------
  virtual void Insert();
  virtual void Append();
  virtual void Edit();
  virtual void Delete();
  void Post();
  TExecSQLMode ExecSQLMode() const noexcept { return FExecSQLMode; }
  std::int64_t ExecSQL(bool ExecDirect) override { return ExecSQL(ExecDirect, true); }
  virtual std::int64_t ExecSQL(bool ExecDirect, bool ADoReset);
  std::int64_t ExecSQL() { return ExecSQL(false, true); }
  bool GetIdentity(int& IdentityValue, bool doApplyUpdates = false);
  virtual std::string ReorderPrimaryKeys() { return {}; }
  std::string GetPrimaryKey(int AIndex);
  void ReloadDataset(int AKeyValue1, int AKeyValue2, bool UseClient);

  // --- Client dataset -------------------------------------------------------------------------------
  // The client dataset, made with its provider on first use; raises once the client was destroyed.
  TBasicClient& GetClient();
  TBasicClient& Client() { return GetClient(); }
  bool HasClient() const noexcept { return FClient != nullptr && !FClientHasBeenDestroyed; }
  bool ClientAssigned() const noexcept { return FClient != nullptr; }
  TDataSetProvider* Provider() const noexcept { return FProvider; }
  // The open client, else null (then the query itself is the target).
  TBasicClient* OpenClient() const noexcept {
    return FClient != nullptr && FClient->Active() ? FClient : nullptr;
  }
  bool GetActive() const noexcept { return OpenClient() != nullptr || Active(); }
  // The client has changes not yet applied (a row being edited is posted first).
  virtual bool GetModified() { return FClient != nullptr && FClient->UpdatesPending(); }
  const std::string& AutoIncFieldName() const noexcept { return FAutoIncFieldName; }
  std::function<void(TExtQuery&)> AfterClientCreated;
  // The column's texts over every client row, joined by ","; the client is left on its first row.
  std::string GetFieldValueAsCSV(std::string_view AFieldName);

  // --- Relations and generated fields -----------------------------------------------------------------
  // The detail query of the relation entry AFieldName, made (owned by this query) on first use.
  TExtQuery* Relation(std::string_view AFieldName);
  // As above, but ABasicTab becomes the detail when the entry has none yet; always synchronised.
  TExtQuery* Relation(std::string_view AFieldName, TExtQuery* ABasicTab);
  // Makes the detail of a relation entry follow the current row.
  void Syncronize(TAttribute& AAttribute);
  void SyncronizeAll(bool AValue);
  bool AutoSync() const noexcept { return FAutoSync; }
  // Called after the query's own rows scrolled, once its relations followed.
  TBaseQueryEvent AfterScroll;
  void SetAutoSync(bool Value);
  // The query of the first entry whose detail or lookup reads ATableName; null when none.
  TExtQuery* GetLookupDataset(std::string_view ATableName) const;
  // With smAuto: persistent client fields from the definition (lookups included).
  virtual void CreateCustomFields(bool ClientOnly);

  // --- Typed column access ----------------------------------------------------------------------------
  std::string GetAsString(std::string_view AFieldName) const;
  std::string GetAsCSV(std::string_view AFieldName) const { return GetAsString(AFieldName); }
  bool GetAsBoolean(std::string_view AFieldName) const;
  int GetAsInteger(std::string_view AFieldName) const;
  Currency GetAsCurrency(std::string_view AFieldName) const;
  double GetAsFloat(std::string_view AFieldName) const;
  double GetAsReal(std::string_view AFieldName) const { return GetAsFloat(AFieldName); }
  TDateTime GetAsDateTime(std::string_view AFieldName) const;
  TDateTime GetAsSQLTimeStamp(std::string_view AFieldName) const { return GetAsDateTime(AFieldName); }
  bool GetIsNull(std::string_view AFieldName) const;
  // The bytes of the blob column of the open client's current row, else of the open query's; none while
  // nothing is open.
  std::vector<std::uint8_t> GetAsBlob(std::string_view AFieldName) const;
  // The column of the open client's current row, else of the open query's (being edited), takes a copy of
  // AValue; nothing while nothing is open.
  void SetAsBlob(std::string_view AFieldName, std::vector<std::uint8_t> AValue);
  void SetAsString(std::string_view AFieldName, std::string_view Value);
  void SetAsCSV(std::string_view AFieldName, std::string_view Value);
  void SetAsBoolean(std::string_view AFieldName, bool Value) { SetTyped(AFieldName, Variant(Value)); }
  void SetAsInteger(std::string_view AFieldName, int Value) { SetTyped(AFieldName, Variant(Value)); }
  void SetAsCurrency(std::string_view AFieldName, Currency Value) { SetTyped(AFieldName, Variant(Value)); }
  void SetAsFloat(std::string_view AFieldName, double Value) { SetTyped(AFieldName, Variant(Value)); }
  void SetAsReal(std::string_view AFieldName, double Value) { SetAsFloat(AFieldName, Value); }
  void SetAsDateTime(std::string_view AFieldName, TDateTime Value) {
    SetTyped(AFieldName, Variant::FromDateTime(Value));
  }
  void SetAsSQLTimeStamp(std::string_view AFieldName, TDateTime Value) { SetAsDateTime(AFieldName, Value); }
  TNullInWhere GetAsNULL(std::string_view AFieldName) const;
  void SetAsNULL(std::string_view AFieldName, TNullInWhere Value);
  TOperatorInWhereSet GetOperator(std::string_view AFieldName) const;
  void SetOperator(std::string_view AFieldName, TOperatorInWhereSet Value);
  bool FieldExist(std::string_view AFieldName) const { return Active() && FieldExists(AFieldName); }
  // The greatest value of the column over the open rows (not below 0); -1 when nothing is open.
  int GetMaxInt(std::string_view AFieldName);
  // Appends "(" + the column's texts joined by "," + ")" when there are open rows.
  bool GetDSFieldCSV(std::string_view AFieldName, std::string& ACSV);

protected:
  // The query's own rows scrolled: its relations follow (MyAfterScroll).
  void DoAfterScroll() override;
  // The provider's read-only option follows the state.
  void StateWriteable(bool AWriteable) override;
  // For derived classes: names the query after AClassName instead of "TExtQuery".
  TExtQuery(TComponent* AOwner, TDbState* AState, std::string_view AClassName);

  // Called once the statement has been opened for the first time; a place for field set-up.
  virtual void CreateFieldDefs() { FieldsAdded = true; }
  virtual TBasicClient* CreateClient();
  // The client's event notifications; nothing here, business objects react to them.
  virtual void ClientUpdate(TzuObserver* Sender, int Msg, TObject* Data) {
    (void)Sender;
    (void)Msg;
    (void)Data;
  }
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  virtual void ProviderUpdateData(TClientDataSet&) {}
  virtual void ProviderBeforeUpdateData(TUpdateContext&) {}
  virtual void ProviderAfterUpdateRecord(TUpdateContext&) {}

  bool FieldsAdded = false;
  bool FSqlChanged = true;

private:
  void NameFrom(std::string_view AClassName);
  int CreateParamSQL();
  void CreateOrderBySQL();
  std::string InitWhereSQL() const;
  std::string PrefixField(const TAttribute& A) const;
  std::string InList(const TAttribute& A) const;
  void AddLine(const std::string& S) { SQL().Add(S); }
  void BuildWrite();
  bool HasCondition() const;
  void OpenWithRecovery();
  void SetTyped(std::string_view AFieldName, const Variant& Value);
  Variant OpenField(std::string_view AFieldName) const;
  void SetProviderFlags(TFieldDefs& ADefs) const;
  TDataSetProvider& GetProvider();
  Variant TypedParamValue(std::string_view AParamName, TFieldType AFieldType, const Variant& AValue) const;
  // A nested detail's parameters that nothing of its own gave a value take the master row's values (the
  // master's current row when AMasterRow is null), typed as the master's definition has the column, or as
  // integers; without a value they are NULL.
  void FixQueryParameterTypes(sql::TParamList& AParams, const sql::TParamList* AMasterRow);
  friend class TBasicClient;
  friend class TDataSetFieldClient;

  TExecSQLMode FExecSQLMode = TExecSQLMode::esqlNone;
  std::unique_ptr<TTableDef> FTableDef;
  TStringListFX FSelectSQL;
  TStringListFX FWhereSQL;
  std::string FOrderBySQL;
  std::string FHavingSQL;
  std::string FOptionSQL;
  bool FCustomOrderBy = false;
  bool FCustomHaving = false;
  bool FNoOrderBy = false; // a count or a write: an ORDER BY would make the statement invalid
  bool FPrepared = false;
  bool FWritingSQL = false;
  int FConditionLines = 0; // condition lines of the statement last written
  TSQLTableHintSet FTableHintSet{TSQLTableHint::sthNoLock};
  TSelectModeSet FSelectMode{TSelectMode::smParam};
  int FOptionFast = 0;
  // SET parameters renamed because the WHERE of an update by key already uses the column's name.
  std::vector<std::string> FRenamedSet;
  TBasicClient* FClient = nullptr;       // owned as a component
  TDataSetProvider* FProvider = nullptr; // owned as a component
  std::unique_ptr<TzuObserver> FClientObserver;
  bool FClientHasBeenDestroyed = false;
  std::string FAutoIncFieldName;
  int FId = -1;
  bool FAutoSync = false;
  bool FClosedBySync = false;
  std::vector<TExtQuery*> FNestedDetails; // not owned: queries whose clients are nested in this one's
  std::vector<std::string> FMasterParams; // parameters that take their values from the master's row
};

// The typed column accessor of one table's business object: reads and writes go through the query's typed
// getters and setters.
class TTableAccess : public TObject {
public:
  explicit TTableAccess(TExtQuery* AOwner) : FExtQuery(AOwner) {}

protected:
  TExtQuery* FExtQuery; // not owned
};

// Generated fields of a dataset (closed datasets only). An existing field of that name is used again.
TField& CreateField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType, int ASize,
                    bool ARequired);
TField& AddField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType, bool AVisible,
                 int ASize, bool ARequired, bool AKeyField);
// A lookup field; ASize -666 takes the size of the result field of the lookup dataset.
TField& AddLookupField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType,
                       std::string_view AKeyFields, TDataSet& ALookupDataSet,
                       std::string_view ALookupKeyFields, std::string_view ALookupResultField, bool ARequired,
                       int ASize);
// The currency display and precision of an entry that carries a display rule.
void NumericAsSpecial(TField& AField, const TAttribute& AAttribute);

// The last statement sent by the server process ASpid ("DBCC INPUTBUFFER"); empty text on any error.
std::string GetLastSQL(int ASpid);

} // namespace kalvero
