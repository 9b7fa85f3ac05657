// Units HotelSetupFX and HotelSetupValueFX: the settings tables. HotelSetup holds one global row per setting;
// a per-hotel setting may in addition have one value per hotel in HotelSetupValue, linked to the setting
// row and the hotel by HotelSetupValueXTab; HotelSetupLog keeps the previous value of every logged write and
// HotelSetup_DefaultValues a copy of the catalogue defaults. THotelSetupFX also owns the business date.
#pragma once

#include "business/access/TableAccess.h"
#include "business/settings/HotelSetupKL.h"
#include "data/DBProcess.h"

#include <string>
#include <string_view>

namespace kalvero {

class THotelSetupFX : public TBaseHotelSetupFX {
public:
  // Forgets the business date, reads with smAuto and gives the client an extra text field PageName.
  explicit THotelSetupFX(TComponent* AOwner, TDbState* AState = nullptr);
  const char* ClassName() const noexcept override { return "THotelSetupFX"; }

  int UserGroup = 0;

  // The global value of ASetting from this object's client rows: KeyValue, or the default when the row is
  // missing or its KeyValue is NULL.
  std::string Setting(TSetting ASetting);
  // Writes the global row on AState and mirrors it in this object's client rows (never applied themselves).
  void SetSetting(TSetting ASetting, std::string_view AKeyValue, std::string_view ALabelName,
                  std::string_view ATextValue, TDbState* AState);
  void SelectForHotelSetupReport(bool AOnlyPublic);
  void SelectSystemDateTime();
  void LimitedSelect() {}

  // KeyValue of the setting's row read from the database; empty when there is none (no cache, no default).
  static std::string GetSetting(TSetting ASetting);
  // The tab and per-hotel flag of the member named "hs" + the key; tpnNotShown and false when none.
  static TTabPageName GetPageName(std::string_view ASearchkey);
  static bool GetPerHotel(std::string_view ASearchkey);
  // Deletes the rows on the tabs of ADeleteTab and fills PageName and PerHotel of the others.
  static void UpdatePageName(TClientDataSet& AHotelSetupDateSet, TTabPageNameSet ADeleteTab);
  // Locks the setting's row (UPDLOCK, ROWLOCK) on State until it is released with Active false.
  static bool Lock(TDbState* State, bool Active, TSetting ASetting);
  // The lock query's process-list query, with which the caller finds out who holds a lock that Lock could
  // not take; null before the first Lock. Lock itself does not run it.
  static TDbProcess* GetSetupLockTrace();
  // Runs the product procedure "RegisterServiceRunning" for the service ASetting.
  static void RegisterServiceRunning(TDbState* AState, bool AValue, TSetting ASetting);

  // The business date (table SYSTEM), read once and kept until ReloadSystemDate.
  static TDateTime GetSystemDate();
  // The business date with the server's time of day.
  static TDateTime GetSystemDateTime();
  static void ReloadSystemDate() noexcept;

protected:
  void CreateCustomFields(bool ClientOnly) override;

private:
  bool LocateKey(TClientDataSet& AClient, const std::string& AKey);
};

class THotelSetupValueFX : public TBaseHotelSetupValueFX {
public:
  explicit THotelSetupValueFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseHotelSetupValueFX(AOwner, AState, "THotelSetupValueFX") {}
  const char* ClassName() const noexcept override { return "THotelSetupValueFX"; }

  // The stored value of a setting row: the global KeyValue for a customer number of 0 or less, else the
  // hotel's own value.
  static bool GetValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, std::string& Value);
  // The per-hotel value the database function dbo.GetHotelSetupKeyValue gives.
  static bool GetValueDom(std::string_view ASearchKey, int ACustomerNumber, std::string& Value);
  static bool GetValueNumber(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int& ValueNumber);
  static int AppendValue(TDbState* AState, std::string_view AKeyValue);
  static bool EditValue(TDbState* AState, int AValueNumber, std::string_view AKeyValue);
};

class THotelSetupValueXTabFX : public TBaseHotelSetupValueXTabFX {
public:
  explicit THotelSetupValueXTabFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseHotelSetupValueXTabFX(AOwner, AState, "THotelSetupValueXTabFX") {}
  const char* ClassName() const noexcept override { return "THotelSetupValueXTabFX"; }

  static void AppendValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int AValueNumber);
  void SelectForHotelSearchDetail();
  // The customer numbers of the hotels whose own value of the setting is '1'.
  void SelectCustomerNumbersWithSettingEnabled(std::string_view ASettingName);
};

class THotelSetupLogFX : public TBaseHotelSetupLogFX {
public:
  explicit THotelSetupLogFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseHotelSetupLogFX(AOwner, AState, "THotelSetupLogFX") {}
  const char* ClassName() const noexcept override { return "THotelSetupLogFX"; }

  // One HotelSetupLog row; nothing for a setting row number below 0.
  static void Log(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                  std::string_view AKeyValue);
  void SelectForHotelSearchLog();
};

class THotelSetup_DefaultValuesFX : public TBaseHotelSetup_DefaultValuesFX {
public:
  explicit THotelSetup_DefaultValuesFX(TComponent* AOwner, TDbState* AState = nullptr);
  const char* ClassName() const noexcept override { return "THotelSetup_DefaultValuesFX"; }

  // The stored defaults of settings that have no HotelSetup row, searched with :SearchKey.
  void SelectPrepared();
  // Rewrites the table from the catalogue when it differs, in a unit of work of its own.
  static void StoreDefaultValues();
};

} // namespace kalvero
