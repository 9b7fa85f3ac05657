// Unit HotelSetupMX: the settings store. All reading, caching and writing of settings goes through its
// class operations (the rest of the system reaches them through THotelSetupTX); an instance is the settings
// editor's module with the setting rows, the per-hotel values and the change log.
#pragma once

#include "business/module/BaseMX.h"
#include "business/settings/HotelSetupFX.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Units.h"

namespace kalvero {

class THotelSetupMX : public TBaseMX {
public:
  explicit THotelSetupMX(TComponent* AOwner);
  ~THotelSetupMX() override;
  const char* ClassName() const noexcept override { return "THotelSetupMX"; }

  // --- class operations
  static std::string GetSetting(TSetting ASetting, int ACustomerNumber,
                                TSettingOptionSet ASettingOptionSet = {});
  static bool GetSettingBool(TSetting ASetting, int ACustomerNumber,
                             TSettingOptionSet ASettingOptionSet = {});
  static int GetSettingInt(TSetting ASetting, int ACustomerNumber);
  static double GetSettingFloat(TSetting ASetting, int ACustomerNumber);
  // Writes on the caller's unit of work; failures raise.
  static bool SetSetting(TDbState* AState, TSetting ASetting, std::string_view AKeyValue, int ACustomerNumber,
                         std::string_view ALabelName, std::string_view ATextValue);
  static void CacheClear();
  static TDateTime SystemDate() { return THotelSetupFX::GetSystemDate(); }
  static TDateTime SystemDateTime() { return THotelSetupFX::GetSystemDateTime(); }
  static void SystemDateReload() noexcept { THotelSetupFX::ReloadSystemDate(); }
  // The shared global-settings object "THotelSetupMX_FX" under the root component, opened on first use.
  static THotelSetupFX& FX();
  // The change log of one write; its log number, -1 when nothing was logged.
  static int Log(TDbState* AState, int AHotelSetupNumber, std::string_view AKeyValue, TSetting ASetting,
                 int ACustomerNumber);
  static void CacheAppend(int ACustomerNumber, TSetting ASetting, std::string_view AValue);
  static void CacheEdit(int ACustomerNumber, TSetting ASetting, std::string_view AValue);
  static bool GetDisableLog() noexcept { return false; }
  // Set when the unit starts; until then every read clears the cache and the business date first.
  static void SetCacheActive(bool AValue) noexcept;

  // --- the settings editor
  void DiscardData() override {}
  bool ApplyData() override { return false; }
  TClientDataSet* GetMasterDataset() override;
  TClientDataSet* GetDetailDataset() override;
  TClientDataSet* HotelSetupLogDataSet();
  bool GetModified() override { return false; }
  // Fills the master rows with the settings whose key, label or description contains AString; with
  // ASearchKey also the stored defaults of settings without a row (numbered -1 - their position, below every
  // real row, user group -1). ALabelName and ATextValue are not read.
  void Search(std::string_view AString, bool ASearchKey, bool ALabelName, bool ATextValue);
  // After a scroll of the master rows: the per-hotel values and the log show only the current setting's rows.
  void HotelSetupAfterScroll();

private:
  // The value of one hotel: its own value, else the global row's KeyValue, else the default.
  static std::string GetHotelValue(const TSettingRecord& AEntry, int ACustomerNumber);

  THotelSetupFX* FHotelSetup = nullptr;                     // owned as a component
  THotelSetupValueXTabFX* FHotelSetupHotelDetail = nullptr; // owned as a component
  THotelSetupLogFX* FHotelSetupLogDetail = nullptr;         // owned as a component
};

// Hotels walked by shoBreakOnFirstDiffDefault (the customer numbers of the shared hotel list, first to last).
// The hotel business object registers it; without it there is no hotel.
namespace HotelSetupMX {
void SetSharedHotels(std::vector<int> (*AHotels)()) noexcept;
void Initialization();
// Frees the calling thread's global-settings object of the console program's build.
void Finalization() noexcept;
} // namespace HotelSetupMX
extern const TUnit HotelSetupMXUnit;

} // namespace kalvero
