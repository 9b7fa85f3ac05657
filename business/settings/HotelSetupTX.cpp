/*
 * Gives the rest of the program typed access to settings and wraps each write in a unit of work.
 * The typed readers and writers first compare the setting's catalogue kind with the type asked
 * for, then convert to or from the text form in which values are stored. Reading, caching and
 * logging are left to THotelSetupMX. The typed writers all end in SetSetting, the one place here
 * that opens and closes the unit of work. The business date and the file backup path are served
 * here as well.
 */
#include "business/settings/HotelSetupTX.h"

#include "business/settings/HotelSetupMX.h"
#include "core/DateTimeKL.h"
#include "core/StringCL.h"
#include "core/SystemClassComponent.h"
#include "data/DBState.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Numbers.h"

namespace kalvero {

THotelSetupTX::THotelSetupTX(TComponent* AOwner) : TComponent(AOwner) {
  SetName("THotelSetupTX");
}

// The kind must match exactly; an integer setting read as a Boolean raises instead of being
// converted. The message names the setting, its catalogue kind and the kind used.
void THotelSetupTX::CheckSettingKind(TSetting ASetting, TSettingKind AKind) {
  const TSettingRecord& E = kalvero::Setting[ASetting];
  if (E.Kind == AKind) return;
  throw EKalveroException("THotelSetupTX", "CheckSettingKind",
                          "SettingKind is not correct: Setting " + E.SearchKey + " Expected " +
                              std::string(KindStr[E.Kind]) + " Used " + std::string(KindStr[AKind]));
}

// Makes no kind check, so a setting of any kind can be read as its stored text.
std::string THotelSetupTX::Setting(TSetting ASetting, int ACustomerNumber,
                                   TSettingOptionSet ASettingOptionSet) {
  return THotelSetupMX::GetSetting(ASetting, ACustomerNumber, ASettingOptionSet);
}

bool THotelSetupTX::SettingBool(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet) {
  CheckSettingKind(ASetting, TSettingKind::skBoolean);
  return THotelSetupMX::GetSettingBool(ASetting, ACustomerNumber, ASettingOptionSet);
}

int THotelSetupTX::SettingInt(TSetting ASetting, int ACustomerNumber) {
  CheckSettingKind(ASetting, TSettingKind::skInteger);
  return THotelSetupMX::GetSettingInt(ASetting, ACustomerNumber);
}

TDateTime THotelSetupTX::SettingTime(TSetting ASetting, int ACustomerNumber) {
  CheckSettingKind(ASetting, TSettingKind::skTime);
  // Text that is no time gives 0, which is midnight. Unlike the Boolean, integer and float
  // readers, this does not retry with the catalogue default.
  return StrToTimeDef(THotelSetupMX::GetSetting(ASetting, ACustomerNumber), 0);
}

double THotelSetupTX::SettingFloat(TSetting ASetting, int ACustomerNumber) {
  CheckSettingKind(ASetting, TSettingKind::skFloat);
  return THotelSetupMX::GetSettingFloat(ASetting, ACustomerNumber);
}

TDateTime THotelSetupTX::SettingDateTime(TSetting ASetting, int ACustomerNumber) {
  CheckSettingKind(ASetting, TSettingKind::skDateTime);
  return TString::ToDateTime(THotelSetupMX::GetSetting(ASetting, ACustomerNumber));
}

// Converts exactly as SettingDateTime does; the two differ in the kind they accept.
TDateTime THotelSetupTX::SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber) {
  CheckSettingKind(ASetting, TSettingKind::skDateTimeYYYYMMDD);
  return TString::ToDateTime(THotelSetupMX::GetSetting(ASetting, ACustomerNumber));
}

// Takes the text as it is, without a kind check; the typed writers check first and then call this.
bool THotelSetupTX::SetSetting(TSetting ASetting, std::string_view AKeyValue, int ACustomerNumber,
                               std::string_view ALabelName, std::string_view ATextValue) {
  TDbState* State = TXState::Get("THotelSetupTX.SetSetting", nullptr, true);
  bool Result = false;
  try {
    Result = THotelSetupMX::SetSetting(State, ASetting, AKeyValue, ACustomerNumber, ALabelName, ATextValue);
  } catch (...) {
    // An exception ends the unit of work as failed before it is passed on, so the state is given
    // back on this path too. Without an exception, the write's result decides how it ends.
    TXState::Drop(State, false);
    throw;
  }
  TXState::Drop(State, Result);
  return Result;
}

bool THotelSetupTX::SetSettingBool(TSetting ASetting, bool AKeyValue, int ACustomerNumber,
                                   std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skBoolean);
  // Stored as "1" or "0", which the Boolean reader takes through its integer test.
  return SetSetting(ASetting, AKeyValue ? "1" : "0", ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingInt(TSetting ASetting, int AKeyValue, int ACustomerNumber,
                                  std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skInteger);
  return SetSetting(ASetting, std::to_string(AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                   std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skTime);
  // In this format "nn" is minutes. Seconds are not stored, so 14:05:30 is kept as "14:05" and
  // reads back as 14:05:00.
  return SetSetting(ASetting, FormatDateTime("hh:nn", AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingFloat(TSetting ASetting, double AKeyValue, int ACustomerNumber,
                                    std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skFloat);
  return SetSetting(ASetting, FloatToStr(AKeyValue), ACustomerNumber, ALabelName, ATextValue);
}

bool THotelSetupTX::SetSettingDateTime(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                       std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skDateTime);
  return SetSetting(ASetting, FormatDateTime(ZUScrDateTimeFormat, AKeyValue), ACustomerNumber, ALabelName,
                    ATextValue);
}

bool THotelSetupTX::SetSettingDateTimeYYYYMMDD(TSetting ASetting, TDateTime AKeyValue, int ACustomerNumber,
                                               std::string_view ALabelName, std::string_view ATextValue) {
  CheckSettingKind(ASetting, TSettingKind::skDateTimeYYYYMMDD);
  // Only the format differs from SetSettingDateTime: the date format is used here, the date and
  // time format there.
  return SetSetting(ASetting, FormatDateTime(ZUDateFormat, AKeyValue), ACustomerNumber, ALabelName,
                    ATextValue);
}

TDateTime THotelSetupTX::SystemDateGet() {
  return THotelSetupMX::SystemDate();
}

TDateTime THotelSetupTX::SystemDateTimeGet() {
  return THotelSetupMX::SystemDateTime();
}

// Joins the hotel's business date with this machine's time of day, so the result can lie on
// another date than the machine's clock shows.
TDateTime THotelSetupTX::SystemDateTimeLocalGet() {
  return THotelSetupMX::SystemDate() + TimeOf(Now());
}

void THotelSetupTX::SystemDateReload() {
  THotelSetupMX::SystemDateReload();
}

// Drops the business date along with the cached settings, so both are fetched again and do not
// come from different moments.
void THotelSetupTX::CacheClear() {
  THotelSetupMX::CacheClear();
  THotelSetupMX::SystemDateReload();
}

// Reads the global value, since the path is not asked for per hotel. An empty result is possible:
// it means no path is set and the installation is not hosted.
std::string THotelSetupTX::GetFileBackupPath() {
  std::string Result = THotelSetupMX::GetSetting(TSetting::hsFileBackUpPath, 0);
  // A configured path wins even when hosted. Otherwise each database gets its own folder: share
  // "S:\Backup" and database "Hotel1" give "S:\Backup\Hotel1".
  if (Result.empty() && TXState::IsHosted())
    Result = os::TInstallationSettings::Read("HostedBackupShare") + "\\" +
             TXState::GetDefaultState()->GetDatabaseName();
  return Result;
}

} // namespace kalvero
