/*
 * Reads and writes the hotel settings: one global row per setting, optional values per hotel, a
 * log of former values and a stored copy of the defaults. A global read goes through the object's
 * client rows and falls back on the catalogue default; a global write goes to the database first
 * and then into those rows. A per-hotel value takes two rows, first the value and then the link
 * that carries its number. The business date is cached in one unit-wide variable, which a new
 * THotelSetupFX clears. The row lock, the service call and the per-hotel read reuse named
 * components under the root component.
 */
#include "business/settings/HotelSetupFX.h"

#include "core/StringCL.h"
#include "data/ExtStoredProc.h"
#include "data/Poolable.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

namespace kalvero {

namespace {

// The cached business date; 0 when not loaded.
TDateTime FSystemDate = 0;

// The unit-wide helpers (lock query, procedure object, per-hotel read) hang under the root component, so
// that they go with the state pool they were made on.
constexpr const char* LockQueryName = "THotelSetupFX_SetupLock";
constexpr const char* ServiceProcName = "THotelSetupFX_RegisterServiceRunning";
constexpr const char* ValueDomQueryName = "THotelSetupValueFX_GetValueDom";
constexpr const char* LockTraceName = "SetupLockTrace";

// Null stands for three cases: there is no root component, it has no child of that name, or the
// child is of another type. Callers that need the component take null as "not made yet" and create
// it under the same name, so the name must stay the same for the lookup and for SetName.
template <class T> T* RootChild(const char* AName) {
  if (!Context::NexusAssigned()) return nullptr;
  return dynamic_cast<T*>(Context::Nexus()->FindComponent(AName));
}

constexpr std::string_view SearchKeyField = THotelSetupDef::SearchKey;
constexpr std::string_view KeyValueField = THotelSetupDef::KeyValue;

// AWhat must end with the opening quote, because only the closing one is added here: ".Setting:
// Error getting setting '" and the key X give "...setting 'X'" and then the second line.
std::string NotActive(const char* AClassName, std::string_view AWhat, const std::string& AKey) {
  return std::string(AClassName) + std::string(AWhat) + AKey + "'\rHotelSetup-component is not active!";
}

} // namespace

// --- THotelSetupFX ----------------------------------------------------------------------------------------

THotelSetupFX::THotelSetupFX(TComponent* AOwner, TDbState* AState)
    : TBaseHotelSetupFX(AOwner, AState, "THotelSetupFX") {
  // This runs for every object of the class, also for the short-lived ones that GetSetting and
  // SetSetting make, so the next GetSystemDate after any of them reads the table again.
  FSystemDate = 0;
  // Adds smAuto to the modes the base class has set; assigning a new set would lose those.
  TSelectModeSet Modes = SelectMode();
  Modes.Include(TSelectMode::smAuto);
  SetSelectMode(Modes);
}

void THotelSetupFX::CreateCustomFields(bool ClientOnly) {
  TBaseHotelSetupFX::CreateCustomFields(ClientOnly);
  TBasicClient& C = GetClient();
  // The check keeps a repeated call from adding a second field of the same name.
  if (C.FindField("PageName") == nullptr) TEditStringField::Create(C, "PageName", 25);
}

// Finds the row by key without regard to case. An index the client already uses is left alone;
// otherwise one on the key column is made once and then selected by its name on later calls.
bool THotelSetupFX::LocateKey(TClientDataSet& AClient, const std::string& AKey) {
  if (AClient.IndexName().empty()) {
    const std::string Name = "by" + std::string(SearchKeyField);
    bool Exists = false;
    for (const TIndexDef& D : AClient.IndexDefs()) Exists = Exists || SameText(D.Name, Name);
    if (!Exists) {
      // A unique index cannot be built when two rows hold the same key, or keys that differ only
      // in case. The second attempt then accepts duplicates, so that the settings stay readable.
      try {
        AClient.AddIndex(Name, std::string(SearchKeyField), ixUnique | ixCaseInsensitive);
      } catch (const std::exception&) {
        AClient.AddIndex(Name, std::string(SearchKeyField), ixCaseInsensitive);
      }
    }
    AClient.SetIndexName(Name);
  }
  return AClient.Locate(SearchKeyField, Variant(AKey), loCaseInsensitive);
}

std::string THotelSetupFX::Setting(TSetting ASetting) {
  const TSettingRecord& E = kalvero::Setting[ASetting];
  TBasicClient* C = OpenClient();
  if (C == nullptr) throw Exception(NotActive(ClassName(), ".Setting: Error getting setting '", E.SearchKey));
  bool Found = false;
  try {
    // The current row is tried first, so reading the same setting again needs no search. The
    // IsEmpty test comes before it because an empty client has no row to compare.
    Found = (!C->IsEmpty() && SameText(C->FieldByName(SearchKeyField).AsString(), E.SearchKey)) ||
            LocateKey(*C, E.SearchKey);
  } catch (const std::exception& Ex) {
    throw Exception(std::string(ClassName()) + ".Setting: Error by locating searchkey '" + E.SearchKey +
                    "'\r" + Ex.what());
  }
  // A missing row and a NULL value both lead to the default. An empty text that is not NULL counts
  // as a value and is returned as it is.
  if (Found && !C->FieldByName(KeyValueField).IsNull()) return C->FieldByName(KeyValueField).AsString();
  return E.Default;
}

// The database row is written by a separate object on AState, and this object's client row follows
// only when that has succeeded: if ExecSQL throws, the client row has not been touched. Whether
// the write is an update or an insert depends on the search in the client rows, which is repeated
// on fresh rows before an insert is chosen.
void THotelSetupFX::SetSetting(TSetting ASetting, std::string_view AKeyValue, std::string_view ALabelName,
                               std::string_view ATextValue, TDbState* AState) {
  const std::string& Key = kalvero::Setting[ASetting].SearchKey;
  TBasicClient* C = OpenClient();
  if (C == nullptr) throw Exception(NotActive(ClassName(), ".SetSetting: Error writing setting '", Key));
  bool Found = LocateKey(*C, Key);
  if (!Found) {
    // A fresh read of all rows: another workstation may have made the row meanwhile.
    C->Close();
    Close();
    C->Open();
    Found = LocateKey(*C, Key);
  }
  if (Found) {
    THotelSetupFX Q(nullptr, AState);
    // The key is set before Edit, where it selects the row to change; the values set after Edit
    // are the change itself. THotelSetupValueFX::EditValue keeps the same order.
    Q.Properties().SetSearchKey(Key);
    Q.Edit();
    Q.Properties().SetKeyValue(AKeyValue);
    Q.Properties().SetLabelName(ALabelName);
    Q.Properties().SetTextValue(ATextValue);
    Q.ExecSQL(false, true);
    C->Edit();
  } else {
    THotelSetupFX Q(nullptr, AState);
    Q.Insert();
    Q.Properties().SetSearchKey(Key);
    Q.Properties().SetKeyValue(AKeyValue);
    Q.Properties().SetLabelName(ALabelName);
    Q.Properties().SetTextValue(ATextValue);
    Q.ExecSQL(false, true);
    int Identity = 0;
    // The new row's number has to come from the object that did the insert. The client row needs
    // it because per-hotel values and log rows refer to a setting by this number.
    Q.GetIdentity(Identity);
    C->Insert();
    C->FieldByName(SearchKeyField).SetAsString(Key);
    C->FieldByName(THotelSetupDef::HotelSetUpNumber).SetAsInteger(Identity);
  }
  // Both branches leave the client in edit or insert state on the right row, so the values and the
  // Post are shared.
  C->FieldByName(KeyValueField).SetAsString(AKeyValue);
  C->FieldByName(THotelSetupDef::LabelName).SetAsString(ALabelName);
  C->FieldByName(THotelSetupDef::TextValue).SetAsString(ATextValue);
  C->Post();
}

// Builds the select but does not open it; the caller supplies :SearchKey, which is matched against
// the key, the label and the text value. Each condition starts with AND, so conditions can be
// added or left out independently.
void THotelSetupFX::SelectForHotelSetupReport(bool AOnlyPublic) {
  SetSelectMode({TSelectMode::smParam, TSelectMode::smAuto});
  SelectSQL().Clear();
  // 64 characters: the pattern holds a whole search key (60) and its two "%".
  SelectSQL().Add("/*THotelSetupFX.SelectForHotelSetupReport*/DECLARE @SearchKey VARCHAR(64)");
  // The parameter is copied into a variable because the condition uses it several times. The key
  // Tax becomes %Tax%. An empty key becomes %%, which matches any key that is not NULL, and a NULL
  // key makes the whole pattern NULL, which the ISNULL test turns into "all rows".
  SelectSQL().Add("SET @SearchKey = '%'+ :SearchKey +'%'");
  // PerHotel is a constant 0 here, since the flag is in the catalogue and not in the table;
  // UpdatePageName fills in the real value.
  SelectSQL().Add("SELECT *, CONVERT(BIT, 0) AS PerHotel FROM HotelSetup WITH (NOLOCK)");
  WhereSQL().Clear();
  if (AOnlyPublic) {
    // The public rows are those with a label that is not empty and a user group of 2, 3 or 4.
    WhereSQL().Add("AND NOT (LabelName is NULL) AND (LabelName <> '')");
    WhereSQL().Add("AND ((UserGroup = 2) OR (UserGroup = 3) OR (UserGroup = 4))");
  }
  WhereSQL().Add(
      "AND ( ISNULL(@SearchKey, '') = '' OR SearchKey LIKE @SearchKey OR LabelName LIKE @SearchKey OR "
      "TextValue LIKE @SearchKey)");
  // The computed column is not part of the table, so it is added to the definition by hand. Exist
  // gives a negative number when the field is absent, and the test keeps a second call from adding
  // it twice.
  if (TableDef()->Exist("PerHotel") < 0)
    TableDef()->Add("PerHotel", TFieldType::ftBoolean, 0, false, false, false, 0, 0, "PerHotel", "", "", "");
  CreateSQL();
}

void THotelSetupFX::SelectSystemDateTime() {
  SQL().Clear();
  SQL().Add(std::string("/*") + ClassName() + ".GetSystemDateTime*/ SELECT getdate()");
}

std::string THotelSetupFX::GetSetting(TSetting ASetting) {
  THotelSetupFX Q(nullptr);
  Q.Properties().SetSearchKey(kalvero::Setting[ASetting].SearchKey);
  Q.Open();
  return Q.IsEmpty() ? std::string() : Q.FieldByName(KeyValueField).AsString();
}

// The key WebupdateServiceSubscriber is looked up as hsWebupdateServiceSubscriber. A key that is
// not in the catalogue is no error: it gets tpnNotShown, so UpdatePageName deletes such rows when
// ADeleteTab contains that tab.
TTabPageName THotelSetupFX::GetPageName(std::string_view ASearchkey) {
  const std::optional<TSetting> S = SettingByName("hs" + std::string(ASearchkey));
  return S ? kalvero::Setting[*S].Tab : TTabPageName::tpnNotShown;
}

bool THotelSetupFX::GetPerHotel(std::string_view ASearchkey) {
  const std::optional<TSetting> S = SettingByName("hs" + std::string(ASearchkey));
  return S && kalvero::Setting[*S].PH;
}

void THotelSetupFX::UpdatePageName(TClientDataSet& AHotelSetupDateSet, TTabPageNameSet ADeleteTab) {
  // Attached controls would otherwise follow the cursor through every row. Both ways out of the
  // loop enable them again, the failing one before it passes the error on.
  AHotelSetupDateSet.DisableControls();
  try {
    AHotelSetupDateSet.First();
    while (!AHotelSetupDateSet.Eof()) {
      const std::string Key = AHotelSetupDateSet.FieldByName(SearchKeyField).AsString();
      const TTabPageName Tab = GetPageName(Key);
      if (ADeleteTab.Contains(Tab)) {
        // Delete leaves the cursor on the following row, so Next must not be called as well: with
        // rows A, B and C, deleting B puts the cursor on C, and a Next would pass C by.
        AHotelSetupDateSet.Delete();
        continue;
      }
      AHotelSetupDateSet.Edit();
      AHotelSetupDateSet.FieldByName("PageName").SetAsString(TabPageNameStrings[Ord(Tab)]);
      // The column is optional: rows from a select without PerHotel still get their page name.
      if (TField* PerHotel = AHotelSetupDateSet.FindField("PerHotel"))
        PerHotel->SetAsBoolean(GetPerHotel(Key));
      AHotelSetupDateSet.Post();
      AHotelSetupDateSet.Next();
    }
  } catch (...) {
    AHotelSetupDateSet.EnableControls();
    throw;
  }
  AHotelSetupDateSet.EnableControls();
  // Sorting by PageName has to wait until the loop is over. With that index active, each Post
  // could move the row to another place, and the loop could skip rows or meet them twice.
  AHotelSetupDateSet.SetIndexFieldNames("PageName");
}

// One lock query under the root component serves all settings, so locking a second setting first
// closes the query of the one before. The result is that of Open with the row-lock hint; releasing
// gives true.
bool THotelSetupFX::Lock(TDbState* State, bool Active, TSetting ASetting) {
  auto* LockQuery = RootChild<THotelSetupFX>(LockQueryName);
  if (Active && LockQuery == nullptr) {
    LockQuery = new THotelSetupFX(Context::Nexus(), State); // owned by the root component
    LockQuery->SetName(LockQueryName);
    LockQuery->TraceEnabled = true;
    // The query's trace: table queries make none of their own.
    (new TDbProcess(LockQuery))->SetName(LockTraceName); // owned by the lock query
  }
  // The query can be null here only when releasing, because a lock request has just made one. With
  // no lock query there is nothing to release.
  if (LockQuery == nullptr) return true;
  LockQuery->Close();
  if (!Active) return true;
  // The query outlives the call and may have been made on another state, so it is put on the
  // caller's state each time, after Close has ended the former read.
  LockQuery->SetState(State);
  LockQuery->Properties().SetSearchKey(kalvero::Setting[ASetting].SearchKey);
  return LockQuery->Open({TSQLTableHint::sthRowLock});
}

TDbProcess* THotelSetupFX::GetSetupLockTrace() {
  auto* LockQuery = RootChild<THotelSetupFX>(LockQueryName);
  return LockQuery == nullptr ? nullptr : dynamic_cast<TDbProcess*>(LockQuery->FindComponent(LockTraceName));
}

// The procedure object is made at the first call and reused afterwards; only its state and its
// three parameter values change. The parameters must be added in the order shown, since their
// names do not decide where they go.
void THotelSetupFX::RegisterServiceRunning(TDbState* AState, bool AValue, TSetting ASetting) {
  auto* Proc = RootChild<TExtStoredProc>(ServiceProcName);
  if (Proc == nullptr) {
    Proc = new TExtStoredProc(Context::Nexus(), "RegisterServiceRunning", AState, false); // owned by the root
    Proc->SetName(ServiceProcName);
    // Sent positionally: the procedure's declared order.
    Proc->AddParam("Value", TFieldType::ftBoolean, TParamType::ptInput);
    Proc->AddParam("ServiceId", TFieldType::ftString, TParamType::ptInput, 10);
    Proc->AddParam("SearchKey", TFieldType::ftString, TParamType::ptInput, 60);
  } else {
    Proc->SetState(AState);
  }
  Proc->ParamByName("Value").Value = Variant(AValue);
  // The service is identified by the setting's position in the enumeration, sent as text, so
  // inserting a member before it changes the id that the procedure receives.
  Proc->ParamByName("ServiceId").Value = Variant(std::to_string(Ord(ASetting)));
  // The search key is the same for every service; ASetting reaches the procedure only as
  // ServiceId.
  Proc->ParamByName("SearchKey").Value =
      Variant(kalvero::Setting[TSetting::hsWebupdateServiceSubscriber].SearchKey);
  Proc->ExecProc();
}

// Returns the cached date, or reads it when the cache holds 0. The cache is one variable for the
// whole unit, so the first caller pays for the read and later ones share its result.
TDateTime THotelSetupFX::GetSystemDate() {
  if (FSystemDate != 0) return FSystemDate;
  try {
    TExtQuery Q(nullptr);
    Q.ReconnectEnabled = false;
    Q.SetTableDef(Kalvero->System);
    Q.Open();
    // An empty table is turned into an exception so that it takes the same way out as a failed
    // query: the workstation's date. That date is cached too, and it stays in use until the cache
    // is cleared.
    if (Q.IsEmpty()) throw Exception("No row in " + Kalvero->System->TableName());
    FSystemDate = DateOf(TString::ToDateTime(Q.FieldByName(TSystemDef::SystemDate).AsString()));
  } catch (const std::exception&) {
    // The workstation's date, cut to the day as the normal path is: the server's time of day is added later.
    FSystemDate = Date();
  }
  return FSystemDate;
}

// The day comes from the business date and the time from the server's clock, which may already be
// in the next day. A business date of 45000 and a server clock of 45001.25 give 45000.25, six in
// the morning of the business day.
TDateTime THotelSetupFX::GetSystemDateTime() {
  // A plain TBaseQuery leaves the cached business date alone; a THotelSetupFX would clear it and
  // cost another read of the table.
  TBaseQuery Q(nullptr);
  Q.SQL().Add(std::string("/*") + Q.ClassName() + ".GetSystemDateTime*/ SELECT getdate()");
  Q.Open();
  return GetSystemDate() + TimeOf(Q.Fields(0).AsDateTime());
}

// Nothing is read here; the next GetSystemDate does that.
void THotelSetupFX::ReloadSystemDate() noexcept {
  FSystemDate = 0;
}

// --- THotelSetupValueFX -----------------------------------------------------------------------------------

bool THotelSetupValueFX::GetValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber,
                                  std::string& Value) {
  TBaseQuery Q(nullptr, AState);
  if (ACustomerNumber <= 0)
    Q.SQL().Add("/*THotelSetupValueFX.GetValue*/SELECT HS.KeyValue FROM HotelSetup HS WITH (NOLOCK) "
                "WHERE HS.HotelSetUpNumber = " +
                std::to_string(AHotelSetupNumber));
  else
    Q.SQL().Add("/*THotelSetupValueFX.GetValue*/SELECT HSV.KeyValue FROM HotelSetupValue HSV WITH (NOLOCK) "
                "INNER JOIN HotelSetupValueXTab HSX WITH (NOLOCK) ON HSX.FK_ValueNumber = HSV.PK_ValueNumber "
                "WHERE HSX.HotelSetupNumber = " +
                std::to_string(AHotelSetupNumber) +
                " AND HSX.CustomerNumber = " + std::to_string(ACustomerNumber));
  Q.Open();
  // Value keeps what the caller had in it when there is no row, unlike in GetValueDom, which
  // clears it first.
  if (Q.IsEmpty()) return false;
  Value = Q.Fields(0).AsString();
  return true;
}

// The query is kept under the root component and its text is set once, so a call only changes the
// two parameters. It runs on the default state and not on one the caller chooses.
bool THotelSetupValueFX::GetValueDom(std::string_view ASearchKey, int ACustomerNumber, std::string& Value) {
  Value.clear();
  if (ASearchKey.empty()) return false;
  auto* Q = RootChild<TBaseQuery>(ValueDomQueryName);
  if (Q == nullptr) {
    Q = new TBaseQuery(Context::Nexus(), TXState::GetDefaultState()); // owned by the root component
    Q->SetName(ValueDomQueryName);
    Q->SQL().Add("SELECT [dbo].[GetHotelSetupKeyValue] (:SearchKey, :CustomerNumber)");
  }
  // The former result is closed first, so that Open runs the function again for the new key and
  // hotel.
  Q->Close();
  Q->ParamByName("SearchKey") = Variant(std::string(ASearchKey));
  Q->ParamByName("CustomerNumber") = Variant(ACustomerNumber);
  Q->Open();
  // A select of a scalar function gives one row even when the function returns NULL, so true means
  // that the query answered and not that the hotel has a value.
  if (Q->IsEmpty()) return false;
  Value = Q->Fields(0).AsString();
  return true;
}

// Goes through the link table to the number of the hotel's value row, which is what EditValue
// takes. False means that this setting and hotel have no linked value, and ValueNumber is then
// left unchanged.
bool THotelSetupValueFX::GetValueNumber(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber,
                                        int& ValueNumber) {
  TBaseQuery Q(nullptr, AState);
  Q.SQL().Add("/*THotelSetupValueFX.GetValueNumber*/SELECT " +
              std::string(THotelSetupValueDef::PK_ValueNumber) + " FROM " +
              Kalvero->HotelSetupValue->TableName() + " HSV WITH (NOLOCK)");
  Q.SQL().Add("  INNER JOIN " + Kalvero->HotelSetupValueXTab->TableName() + " HSX WITH (NOLOCK) ON HSV." +
              std::string(THotelSetupValueDef::PK_ValueNumber) + " = HSX." +
              std::string(THotelSetupValueXTabDef::FK_ValueNumber));
  Q.SQL().Add("WHERE HSX." + std::string(THotelSetupValueXTabDef::HotelSetupNumber) + " = " +
              std::to_string(AHotelSetupNumber) + " AND HSX." +
              std::string(THotelSetupValueXTabDef::CustomerNumber) + " = " + std::to_string(ACustomerNumber));
  Q.Open();
  if (Q.IsEmpty()) return false;
  ValueNumber = Q.Fields(0).AsInteger();
  return true;
}

// Writes the value row alone and returns its number. The hotel's value is found only after
// THotelSetupValueXTabFX::AppendValue has linked that number to a setting and a customer, because
// GetValue and GetValueNumber both start from the link.
int THotelSetupValueFX::AppendValue(TDbState* AState, std::string_view AKeyValue) {
  THotelSetupValueFX Q(nullptr, AState);
  Q.Insert();
  Q.Properties().SetKeyValue(AKeyValue);
  Q.ExecSQL(false, true);
  int Identity = 0;
  Q.GetIdentity(Identity);
  return Identity;
}

bool THotelSetupValueFX::EditValue(TDbState* AState, int AValueNumber, std::string_view AKeyValue) {
  THotelSetupValueFX Q(nullptr, AState);
  Q.Properties().SetPK_ValueNumber(AValueNumber);
  Q.Edit();
  Q.Properties().SetKeyValue(AKeyValue);
  // False tells the caller that no row was changed, for instance because the number does not
  // exist.
  return Q.ExecSQL(false, true) > 0;
}

// --- THotelSetupValueXTabFX -------------------------------------------------------------------------------

void THotelSetupValueXTabFX::AppendValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber,
                                         int AValueNumber) {
  THotelSetupValueXTabFX Q(nullptr, AState);
  Q.Insert();
  Q.Properties().SetHotelSetupNumber(AHotelSetupNumber);
  Q.Properties().SetCustomerNumber(ACustomerNumber);
  Q.Properties().SetFK_ValueNumber(AValueNumber);
  Q.ExecSQL(false, true);
}

// All joins are inner, so the list holds just the settings that have a value of their own for an
// existing customer; global values do not appear.
void THotelSetupValueXTabFX::SelectForHotelSearchDetail() {
  SelectSQL().Clear();
  SelectSQL().Add(
      "/*THotelSetupFX.SelectForHotelSearchDetail*/SELECT HotelSetupValue.KeyValue, Customer.LastName, "
      "HotelSetup.HotelSetupNumber");
  SelectSQL().Add("FROM HotelSetupValueXTab WITH (NOLOCK)");
  SelectSQL().Add("INNER JOIN HotelSetupValue WITH (NOLOCK) ON HotelSetupValue.PK_ValueNumber = "
                  "HotelSetupValueXTab.FK_ValueNumber");
  SelectSQL().Add("INNER JOIN HotelSetup WITH (NOLOCK) ON HotelSetup.HotelSetupNumber = "
                  "HotelSetupValueXTab.HotelSetupNumber");
  SelectSQL().Add(
      "INNER JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = HotelSetupValueXTab.CustomerNumber");
  SetOrderBySQL(TTrustedSql("ORDER BY Customer.HotelNumber"));
}

// Only a hotel's own value counts, compared as the text '1'. A hotel that merely follows a global
// value of '1' has no link row and is not listed.
void THotelSetupValueXTabFX::SelectCustomerNumbersWithSettingEnabled(std::string_view ASettingName) {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectCustomerNumbersWithSettingEnabled",
                  "SELECT HSX.customernumber FROM HotelSetupValueXTab HSX WITH (NOLOCK)");
  SelectSQL().Add(
      "  INNER JOIN HotelSetup HS WITH (NOLOCK) ON HS.HotelSetUpNumber = HSX.HotelSetupNumber AND "
      "HS.SearchKey = :SettingName");
  SelectSQL().Add(
      "  INNER JOIN HotelSetupValue HSV WITH (NOLOCK) ON HSV.PK_ValueNumber = HSX.FK_ValueNumber AND "
      "HSV.KeyValue = '1'");
  // The select text has to be in the query before its :SettingName parameter can be given a value.
  CreateSQL();
  ParamByName("SettingName") = Variant(std::string(ASettingName));
}

// --- THotelSetupLogFX -------------------------------------------------------------------------------------

void THotelSetupLogFX::Log(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                           std::string_view AKeyValue) {
  if (AHotelSetupNumber < 0) return;
  THotelSetupLogFX Q(nullptr, AState);
  Q.Insert();
  Q.Properties().SetHotelSetupNumber(AHotelSetupNumber);
  Q.Properties().SetCustomerNumber(ACustomerNumber);
  Q.Properties().SetLogNumber(ALogNumber);
  // The text is stored as the old value, so the caller must pass what the setting held before its
  // write. ALogNumber ties the row to its LogKalvero entry, which SelectForHotelSearchLog reads
  // for the date and the user.
  Q.Properties().SetOldKeyValue(AKeyValue);
  Q.ExecSQL(false, true);
}

void THotelSetupLogFX::SelectForHotelSearchLog() {
  SelectSQL().Clear();
  SelectSQL().Add(
      "/*THotelSetupLogFX.SelectForHotelSearchLog*/SELECT LogKalvero.DateStamp, Personel.UserIdCode, "
      "LogKalvero.Text, Customer.LastName, HotelSetup.HotelSetupNumber");
  SelectSQL().Add("FROM LogKalvero  WITH (NOLOCK)");
  SelectSQL().Add(
      "INNER JOIN HotelSetupLog  WITH (NOLOCK) ON HotelSetupLog.LogNumber = LogKalvero.LogNumber");
  SelectSQL().Add(
      "INNER JOIN HotelSetup WITH (NOLOCK) ON HotelSetup.HotelSetupNumber = HotelSetupLog.HotelSetupNumber");
  SelectSQL().Add("INNER JOIN Personel WITH (NOLOCK) ON Personel.UserIdNumber = LogKalvero.UserIdNumber");
  // The customer is joined with an outer join so that log rows without a matching customer stay in
  // the list, with an empty name.
  SelectSQL().Add(
      "LEFT OUTER JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = HotelSetupLog.CustomerNumber");
}

// --- THotelSetup_DefaultValuesFX --------------------------------------------------------------------------

THotelSetup_DefaultValuesFX::THotelSetup_DefaultValuesFX(TComponent* AOwner, TDbState* AState)
    : TBaseHotelSetup_DefaultValuesFX(AOwner, AState, "THotelSetup_DefaultValuesFX") {
  SetName("HotelSetup_DefaultValues");
}

void THotelSetup_DefaultValuesFX::SelectPrepared() {
  SetSelectMode({TSelectMode::smParam, TSelectMode::smAuto});
  SelectSQL().Clear();
  // 64 characters: the pattern holds a whole search key (60) and its two "%".
  SelectSQL().Add("DECLARE @SearchKey VARCHAR(64)");
  SelectSQL().Add("SET @SearchKey = '%'+ :SearchKey +'%'");
  SelectSQL().Add("SELECT * FROM HotelSetup_DefaultValues HSD WITH (NOLOCK)");
  SelectSQL().Add("  LEFT JOIN HotelSetup HS WITH (NOLOCK) ON HSD.SearchKey = HS.SearchKey");
  WhereSQL().Clear();
  // Together with the left join, the test for a NULL HS.SearchKey keeps the defaults for which
  // HotelSetup has no row. The first part treats the search text as SelectForHotelSetupReport
  // does.
  WhereSQL().Add(
      "AND ( ISNULL(@SearchKey, '') = '' OR HSD.SearchKey LIKE @SearchKey) AND HS.SearchKey IS NULL");
}

// Joins the stored rows and the catalogue into one text each and compares the two, so one changed
// default is enough to replace the whole table. When they are equal nothing is written.
void THotelSetup_DefaultValuesFX::StoreDefaultValues() {
  TDbState* State = TXState::Get("StoreHotelSetup_DefaultValues", nullptr, true);
  try {
    std::string Stored;
    {
      THotelSetup_DefaultValuesFX Q(nullptr, State);
      Q.Open();
      for (Q.First(); !Q.Eof(); Q.Next())
        Stored += Q.FieldByName(THotelSetup_DefaultValuesDef::Number).AsString() +
                  Q.FieldByName(THotelSetup_DefaultValuesDef::SearchKey).AsString() +
                  Q.FieldByName(THotelSetup_DefaultValuesDef::DefaultValue).AsString();
    }
    std::string Catalogue;
    // Entry 0 is left out here and in the insert loop below; both must cover the same entries, or
    // the texts would differ at every call. The first two letters of the name are cut off: entry
    // 5, named hsAbc and with the default 1, adds "5Abc1".
    for (std::size_t I = 1; I < TSettingCount; ++I)
      Catalogue += std::to_string(I) + std::string(SettingNames[I].substr(2)) + kalvero::Setting[I].Default;
    if (Stored != Catalogue) {
      TBaseQuery Delete(nullptr, State);
      Delete.SQL().Add("DELETE FROM HotelSetup_DefaultValues");
      Delete.ExecSQL();
      for (std::size_t I = 1; I < TSettingCount; ++I) {
        THotelSetup_DefaultValuesFX Q(nullptr, State);
        Q.Insert();
        Q.Properties().SetNumber(static_cast<int>(I));
        Q.Properties().SetSearchKey(SettingNames[I].substr(2));
        Q.Properties().SetDefaultValue(kalvero::Setting[I].Default);
        Q.ExecSQL(false, true);
      }
    }
  } catch (...) {
    // The delete and the inserts share one state, so dropping it with false gives up both together
    // and the table is not left half filled.
    TXState::Drop(State, false);
    throw;
  }
  TXState::Drop(State, true);
}

} // namespace kalvero
