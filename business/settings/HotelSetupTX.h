// Unit HotelSetupTX: the one door to the settings and the business date. The typed operations check the
// setting's catalogue kind, convert between the value and its stored text and leave reading, caching and
// writing to the settings store; every write runs in a unit of work of its own, committed at once.
#pragma once

#include "business/settings/HotelSetupKL.h"
#include "platform/rtl/Classes.h"

#include <string>
#include <string_view>

namespace kalvero {

class THotelSetupTX : public TComponent {
public:
  explicit THotelSetupTX(TComponent* AOwner);

  static std::string Setting(TSetting ASetting, int ACustomerNumber = 0,
                             TSettingOptionSet ASettingOptionSet = {});
  static bool SettingBool(TSetting ASetting, int ACustomerNumber = 0,
                          TSettingOptionSet ASettingOptionSet = {});
  static int SettingInt(TSetting ASetting, int ACustomerNumber = 0);
  static TDateTime SettingTime(TSetting ASetting, int ACustomerNumber = 0);
  static double SettingFloat(TSetting ASetting, int ACustomerNumber = 0);
  static TDateTime SettingDateTime(TSetting ASetting, int ACustomerNumber = 0);
  static TDateTime SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber = 0);

  static bool SetSetting(TSetting ASetting, std::string_view AKeyValue, int ACustomerNumber = 0,
                         std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingBool(TSetting ASetting, bool AKeyValue, int ACustomerNumber = 0,
                             std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingInt(TSetting ASetting, int AKeyValue, int ACustomerNumber = 0,
                            std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber = 0,
                             std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingFloat(TSetting ASetting, double AKeyValue, int ACustomerNumber = 0,
                              std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingDateTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber = 0,
                                 std::string_view ALabelName = {}, std::string_view ATextValue = {});
  static bool SetSettingDateTimeYYYYMMDD(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber = 0,
                                         std::string_view ALabelName = {}, std::string_view ATextValue = {});

  static TDateTime SystemDateGet();
  static TDateTime SystemDateTimeGet();
  static TDateTime SystemDateTimeLocalGet();
  static void SystemDateReload();
  static void CacheClear();
  // hsFileBackUpPath; when empty on a hosted installation, the installation's backup share (key
  // HostedBackupShare of the installation settings) + "\" + the database name.
  static std::string GetFileBackupPath();

  // Raises EKalveroException when the setting's kind is not AKind.
  static void CheckSettingKind(TSetting ASetting, TSettingKind AKind);
};

} // namespace kalvero
