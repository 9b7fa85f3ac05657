/*
 * Reads, caches and writes setting values, and feeds the settings editor with its rows. A read
 * goes from the one-slot cache in the Setting record to the shared global-settings object FX, and
 * for a hotel also to the per-hotel values, with the catalogue default as the last resort. A write
 * goes through the caller's unit of work, is logged, and then refreshes the same slot. The
 * instance part holds three lazily opened datasets, where scrolling the master rows refilters the
 * other two. Initialization must run before caching takes effect.
 */
#include "business/settings/HotelSetupMX.h"

#include "business/settings/HotelSetupKeyValueEmulated.h"

#include "business/logs/LogKalveroFX.h"
#include "business/session/SignedInUser.h"
#include "data/Poolable.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Units.h"

namespace kalvero {

namespace {

constexpr const char* SharedName = "THotelSetupMX_FX";
bool FCacheActive = false;
// Stays null until a hotel list is registered; GetSetting then walks an empty list.
std::vector<int> (*SharedHotels)() = nullptr;

// The platform's Boolean conversion: "0" false, any other integer true, the words True and False.
bool TryTextToBool(std::string_view S, bool& AValue) {
  // Integers are tried first, so "0" gives false and "-1" gives true. Other text that is neither
  // True nor False returns false and leaves AValue untouched, which lets the caller fall back.
  int I = 0;
  if (TryStrToInt(S, I)) {
    AValue = I != 0;
    return true;
  }
  if (SameText(S, "True") || SameText(S, "False")) {
    AValue = SameText(S, "True");
    return true;
  }
  return false;
}

const std::string& KeyOf(TSetting ASetting) {
  return Setting[ASetting].SearchKey;
}

} // namespace

void HotelSetupMX::SetSharedHotels(std::vector<int> (*AHotels)()) noexcept {
  SharedHotels = AHotels;
}

void THotelSetupMX::SetCacheActive(bool AValue) noexcept {
  FCacheActive = AValue;
}

void HotelSetupMX::Initialization() {
  FCacheActive = true;
  // The embedded database has no product functions: the per-hotel read is emulated on every connection.
  sql::RegisterEmulatedFunction(
      {"GetHotelSetupKeyValue", 2, [](const sql::TNativeQuery& AQuery, const std::vector<Variant>& A) {
         // The registration declares two arguments, so A[0] is the search key and A[1] the
         // customer number.
         return GetHotelSetupKeyValueEmulated(AQuery, A[0], A[1]);
       }});
}

namespace {
// The console program's build keeps the global-settings object per thread, without owner.
thread_local std::unique_ptr<THotelSetupFX> ThreadFX;
} // namespace

void HotelSetupMX::Finalization() noexcept {
  // ThreadFX is thread-local, so this releases the calling thread's object only; another thread's
  // object goes when that thread ends.
  ThreadFX.reset();
}

const TUnit HotelSetupMXUnit{"HotelSetupMX", &HotelSetupMX::Initialization, &HotelSetupMX::Finalization};

THotelSetupMX::THotelSetupMX(TComponent* AOwner) : TBaseMX(AOwner) {}

// The AfterScroll handler captures this module, so it is detached before the module's own part is
// gone; a later scroll of the rows would otherwise call into a destroyed object.
THotelSetupMX::~THotelSetupMX() {
  // The master rows outlive this part of the module while the owner frees its components.
  if (FHotelSetup != nullptr && FHotelSetup->HasClient()) FHotelSetup->GetClient().AfterScroll = nullptr;
}

// Gives the one shared object: per thread in the Formloader variant, otherwise a component found
// by its name under the root component. Callers share its client and therefore its current row, so
// a Locate by one caller moves the row for the others.
THotelSetupFX& THotelSetupMX::FX() {
  TXState::GetDefaultState();
  if (GetProgramVariant() == TProgramVariant::Formloader) {
    if (!ThreadFX) {
      auto Made = std::make_unique<THotelSetupFX>(nullptr);
      Made->SetName(SharedName);
      Made->GetClient().Open();
      // Stored only after Open has succeeded. If opening raises, the half-made object is freed and
      // the next call starts again.
      ThreadFX = std::move(Made);
    }
    return *ThreadFX;
  }
  if (auto* Found = dynamic_cast<THotelSetupFX*>(Context::Nexus()->FindComponent(SharedName))) return *Found;
  auto* Shared = new THotelSetupFX(Context::Nexus()); // owned by the root component
  Shared->SetName(SharedName);
  Shared->GetClient().Open();
  return *Shared;
}

// The global row is looked for first. Without it the catalogue default is returned and the hotel's
// own values are not consulted, which is why SetSetting creates the global row before it stores a
// hotel's value.
std::string THotelSetupMX::GetHotelValue(const TSettingRecord& AEntry, int ACustomerNumber) {
  THotelSetupFX& Shared = FX();
  TBasicClient* C = Shared.OpenClient();
  if (C == nullptr || !C->Locate(THotelSetupDef::SearchKey, Variant(AEntry.SearchKey), loCaseInsensitive))
    return AEntry.Default;
  std::string Value;
  if (THotelSetupValueFX::GetValueDom(AEntry.SearchKey, ACustomerNumber, Value)) return Value;
  return C->FieldByName(THotelSetupDef::KeyValue).AsString();
}

// Each setting has a single cache slot, tagged with the customer number it holds. Reading hotel 5,
// then hotel 7, then hotel 5 again goes to the data three times, while repeated reads for one
// hotel are served from the slot.
std::string THotelSetupMX::GetSetting(TSetting ASetting, int ACustomerNumber,
                                      TSettingOptionSet ASettingOptionSet) {
  const TSettingRecord& E = Setting[ASetting];
  // A hotel number on a setting without the PH mark is a programming error and raises, even if a
  // value is cached.
  if (ACustomerNumber > 0 && !E.PH)
    throw Exception(std::string("THotelSetupMX") +
                    ".GetSetting: Setting is called per hotel, but is not marked as a per hotel setting in "
                    "HotelSetupKL.Setting.SearchKey: " +
                    E.SearchKey);
  // With caching off, the slots and the business date are dropped before the read, so the value
  // comes from freshly opened data.
  if (!FCacheActive) {
    CacheClear();
    SystemDateReload();
  }
  // Loaded is -1 for an empty slot, so a caller's -1 must become 0 here; otherwise it would match
  // the empty slot and return stale text.
  if (ACustomerNumber == -1) ACustomerNumber = 0;
  if (E.Loaded == ACustomerNumber) return E.Cached;
  std::string Result;
  if (ACustomerNumber >= 1) {
    Result = GetHotelValue(E, ACustomerNumber);
    CacheAppend(ACustomerNumber, ASetting, Result);
  } else if (ASettingOptionSet.Contains(TSettingOption::shoBreakOnFirstDiffDefault)) {
    // The first hotel whose value differs from the default, else the last hotel's; never cached.
    for (int Hotel : SharedHotels != nullptr ? SharedHotels() : std::vector<int>{}) {
      // With default "0" and hotels giving "0", "1", "0", the walk stops at the second and returns
      // "1". With no hotels the result stays empty.
      Result = GetHotelValue(E, Hotel);
      if (Result != E.Default) break;
    }
  } else {
    Result = FX().Setting(ASetting);
    CacheAppend(0, ASetting, Result);
  }
  return Result;
}

// Tries the stored text, then the catalogue default, then false, so an unreadable stored value
// does not raise.
bool THotelSetupMX::GetSettingBool(TSetting ASetting, int ACustomerNumber,
                                   TSettingOptionSet ASettingOptionSet) {
  bool Result = false;
  if (TryTextToBool(GetSetting(ASetting, ACustomerNumber, ASettingOptionSet), Result)) return Result;
  if (TryTextToBool(Setting[ASetting].Default, Result)) return Result;
  return false;
}

// Stored text that is no integer falls back to the catalogue default, and to 0 if that is no
// integer either.
int THotelSetupMX::GetSettingInt(TSetting ASetting, int ACustomerNumber) {
  int Result = 0;
  if (TryStrToInt(GetSetting(ASetting, ACustomerNumber), Result)) return Result;
  if (TryStrToInt(Setting[ASetting].Default, Result)) return Result;
  return 0;
}

double THotelSetupMX::GetSettingFloat(TSetting ASetting, int ACustomerNumber) {
  double Result = 0;
  if (TryStrToFloat(GetSetting(ASetting, ACustomerNumber), Result)) return Result;
  if (TryStrToFloat(Setting[ASetting].Default, Result)) return Result;
  return 0;
}

// Replaces whatever customer the slot held before; the value and its tag must be changed together,
// or one hotel would be given another's value.
void THotelSetupMX::CacheAppend(int ACustomerNumber, TSetting ASetting, std::string_view AValue) {
  Setting[ASetting].Cached = AValue;
  Setting[ASetting].Loaded = ACustomerNumber;
}

void THotelSetupMX::CacheEdit(int ACustomerNumber, TSetting ASetting, std::string_view AValue) {
  if (Setting[ASetting].Loaded == ACustomerNumber)
    Setting[ASetting].Cached = AValue;
  else
    CacheAppend(ACustomerNumber, ASetting, AValue);
}

// Marks all slots empty, then closes and reopens the shared client so that later reads do not use
// the old rows. The Cached texts remain but cannot be reached while Loaded is -1.
void THotelSetupMX::CacheClear() {
  for (TSettingRecord& E : Setting) E.Loaded = -1;
  THotelSetupFX& Shared = FX();
  TBasicClient& C = Shared.GetClient();
  C.Close();
  Shared.Close();
  C.Open();
}

// Must be called while the database still holds the old value, since that is read here through the
// caller's unit of work. Nothing is written and -1 is returned when nobody is logged in; a
// logged-in user without a positive number raises.
int THotelSetupMX::Log(TDbState* AState, int AHotelSetupNumber, std::string_view AKeyValue, TSetting ASetting,
                       int ACustomerNumber) {
  ISignedInUser* User = SignedInUser::Get();
  if (GetDisableLog() || User == nullptr || !User->LoggedIn()) return -1;
  const int UserId = User->UserIdNumber();
  if (UserId <= 0) throw Exception(std::string("THotelSetupMX") + ".Log: No user is logged in!");
  std::string Old;
  // No earlier value is logged as "N/A". For a secret setting this marker is masked as well, so
  // the log does not tell whether a value existed.
  if (!THotelSetupValueFX::GetValue(AState, AHotelSetupNumber, ACustomerNumber, Old)) Old = "N/A";
  std::string New(AKeyValue);
  // Passwords and access codes never reach the log in clear.
  if (Setting[ASetting].Secret) Old = New = "***";
  const std::string Text =
      "Hotel-setting \"" + KeyOf(ASetting) + "\" changed value from \"" + Old + "\" to \"" + New + "\"";
  // The entry is stamped with the hotel's business date and the machine's time of day, so its date
  // can differ from the calendar date.
  const int LogNumber = TLogKalveroFX::Log(AState, SystemDate() + TimeOf(Now()), UserId, Text);
  // Old has already been masked at this point, so the detail row gets "***" for a secret setting
  // too.
  THotelSetupLogFX::Log(AState, AHotelSetupNumber, ACustomerNumber, LogNumber, Old);
  return LogNumber;
}

// A customer number below 1 writes the global value, any other that hotel's own. Failures raise,
// so the result is always true, and the caller finishes or drops the unit of work.
bool THotelSetupMX::SetSetting(TDbState* AState, TSetting ASetting, std::string_view AKeyValue,
                               int ACustomerNumber, std::string_view ALabelName,
                               std::string_view ATextValue) {
  THotelSetupFX& Shared = FX();
  TBasicClient* C = Shared.OpenClient();
  const bool Found =
      C != nullptr && C->Locate(THotelSetupDef::SearchKey, Variant(KeyOf(ASetting)), loCaseInsensitive);
  // Reads the number from the shared client's current row, so it may be called only once the
  // setting's row has been located or created.
  const auto RowNumber = [&] {
    return Shared.GetClient().FieldByName(THotelSetupDef::HotelSetUpNumber).AsInteger();
  };
  if (ACustomerNumber < 1) {
    if (Found) {
      // An existing row is logged before the write so that the old value can still be read. A new
      // row has no number until it is written, so there the order is reversed.
      Log(AState, RowNumber(), AKeyValue, ASetting, -1);
      Shared.SetSetting(ASetting, AKeyValue, ALabelName, ATextValue, AState);
    } else {
      Shared.SetSetting(ASetting, AKeyValue, ALabelName, ATextValue, AState);
      Log(AState, RowNumber(), AKeyValue, ASetting, -1);
    }
  } else {
    // A hotel's value needs the setting's global row: without one it is made with the default, so that the
    // hotel's value stays the hotel's own.
    if (!Found) Shared.SetSetting(ASetting, Setting[ASetting].Default, ALabelName, ATextValue, AState);
    const int Row = RowNumber();
    Log(AState, Row, AKeyValue, ASetting, ACustomerNumber);
    int ValueNumber = 0;
    // An existing hotel value is changed in place. Otherwise the value row is appended first,
    // because the row linking it to the setting and hotel needs its number.
    if (THotelSetupValueFX::GetValueNumber(AState, Row, ACustomerNumber, ValueNumber))
      THotelSetupValueFX::EditValue(AState, ValueNumber, AKeyValue);
    else
      THotelSetupValueXTabFX::AppendValue(AState, Row, ACustomerNumber,
                                          THotelSetupValueFX::AppendValue(AState, AKeyValue));
  }
  // Reached only when no write raised. Global writes are cached under 0, the number GetSetting
  // uses for a global read.
  CacheEdit(ACustomerNumber < 1 ? 0 : ACustomerNumber, ASetting, AKeyValue);
  return true;
}

// Created on the first call and kept. The scroll handler is attached after Open, so opening the
// rows does not run it; the page names are refreshed on every call.
TClientDataSet* THotelSetupMX::GetMasterDataset() {
  if (FHotelSetup == nullptr) {
    FHotelSetup = new THotelSetupFX(this); // owned by the module
    FHotelSetup->SelectForHotelSetupReport(false);
    FHotelSetup->GetClient().Open();
    FHotelSetup->GetClient().AfterScroll = [this](TDataSet&) { HotelSetupAfterScroll(); };
  }
  THotelSetupFX::UpdatePageName(FHotelSetup->GetClient(), {});
  return &FHotelSetup->GetClient();
}

TClientDataSet* THotelSetupMX::GetDetailDataset() {
  if (FHotelSetupHotelDetail == nullptr) {
    FHotelSetupHotelDetail = new THotelSetupValueXTabFX(this); // owned by the module
    FHotelSetupHotelDetail->SelectForHotelSearchDetail();
    FHotelSetupHotelDetail->GetClient().Open();
  }
  return &FHotelSetupHotelDetail->GetClient();
}

TClientDataSet* THotelSetupMX::HotelSetupLogDataSet() {
  if (FHotelSetupLogDetail == nullptr) {
    FHotelSetupLogDetail = new THotelSetupLogFX(this); // owned by the module
    FHotelSetupLogDetail->SelectForHotelSearchLog();
    FHotelSetupLogDetail->GetClient().Open();
  }
  return &FHotelSetupLogDetail->GetClient();
}

// Does nothing until the master, detail and log datasets have all been created, so the order in
// which the editor asks for them does not matter.
void THotelSetupMX::HotelSetupAfterScroll() {
  if (FHotelSetup == nullptr || FHotelSetupHotelDetail == nullptr || FHotelSetupLogDetail == nullptr) return;
  if (FX().GetClient().ControlsDisabled()) return;
  TBasicClient& Master = FHotelSetup->GetClient();
  // Without a current setting (closed, or a search without a hit) no row is shown; an empty number would
  // make the filter text invalid.
  const std::string Number = Master.Active() && !Master.IsEmpty()
                                 ? Master.FieldByName(THotelSetupDef::HotelSetUpNumber).AsString()
                                 : std::string("-666");
  for (TExtQuery* Detail :
       {static_cast<TExtQuery*>(FHotelSetupHotelDetail), static_cast<TExtQuery*>(FHotelSetupLogDetail)}) {
    TBasicClient& C = Detail->GetClient();
    // Controls are disabled while the filter is switched off, rewritten and switched on, so
    // attached controls do not show the unfiltered rows in between.
    C.DisableControls();
    if (C.Active()) {
      C.SetFiltered(false);
      C.SetFilter(std::string(THotelSetupDef::HotelSetUpNumber) + "=" + Number);
      C.SetFiltered(true);
    }
    C.EnableControls();
  }
}

void THotelSetupMX::Search(std::string_view AString, bool ASearchKey, bool /*ALabelName*/,
                           bool /*ATextValue*/) {
  TClientDataSet& Master = *GetMasterDataset();
  // Emptied as a whole: the removed rows leave nothing behind in the change log.
  Master.First();
  while (!Master.IsEmpty()) Master.Delete();
  // Without this the deletions would stay in the change log as pending changes of the dataset.
  Master.MergeChangeLog();
  // Both sources below append through this one function, so their rows have the same columns; the
  // page name is worked out from the key, not read from the source.
  const auto AppendRow = [&Master](int ANumber, const std::string& AKey, const Variant& AKeyValue,
                                   const Variant& ALabel, const Variant& AText, const Variant& AUserGroup) {
    Master.Append();
    Master.FieldByName(THotelSetupDef::HotelSetUpNumber).SetAsInteger(ANumber);
    Master.FieldByName(THotelSetupDef::SearchKey).SetAsString(AKey);
    Master.FieldByName(THotelSetupDef::KeyValue).SetValue(AKeyValue);
    Master.FieldByName(THotelSetupDef::LabelName).SetValue(ALabel);
    Master.FieldByName(THotelSetupDef::TextValue).SetValue(AText);
    Master.FieldByName(THotelSetupDef::UserGroup).SetValue(AUserGroup);
    Master.FieldByName("PageName").SetAsString(TabPageNameStrings[Ord(THotelSetupFX::GetPageName(AKey))]);
    Master.Post();
  };
  {
    // A separate query object without owner runs the search, so the master dataset is only filled,
    // not reopened, and the query is freed at the end of the block.
    THotelSetupFX Q(nullptr);
    Q.SelectForHotelSetupReport(false);
    Q.Prepare();
    Q.ParamByName("SearchKey") = Variant(std::string(AString));
    Q.Open();
    for (Q.First(); !Q.Eof(); Q.Next())
      AppendRow(Q.FieldByName(THotelSetupDef::HotelSetUpNumber).AsInteger(),
                Q.FieldByName(THotelSetupDef::SearchKey).AsString(), Q.FieldByName(THotelSetupDef::KeyValue),
                Q.FieldByName(THotelSetupDef::LabelName), Q.FieldByName(THotelSetupDef::TextValue),
                Q.FieldByName(THotelSetupDef::UserGroup));
  }
  if (!ASearchKey) return;
  // The stored default at position 0 becomes row -1 and the one at position 12 row -13. The extra
  // 1 keeps position 0 from becoming 0. Value, label and text are left empty.
  THotelSetup_DefaultValuesFX D(nullptr);
  D.SelectPrepared();
  D.Prepare();
  D.ParamByName("SearchKey") = Variant(std::string(AString));
  D.Open();
  // A row without a setting row is numbered below zero, where no real setting row is (the identity starts at
  // 1), so the per-hotel values and the log of a real row never show under it.
  for (D.First(); !D.Eof(); D.Next())
    AppendRow(-1 - D.FieldByName(THotelSetup_DefaultValuesDef::Number).AsInteger(),
              D.FieldByName(THotelSetup_DefaultValuesDef::SearchKey).AsString(), Variant(std::string()),
              Variant(std::string()), Variant(std::string()), Variant(-1));
}

} // namespace kalvero
