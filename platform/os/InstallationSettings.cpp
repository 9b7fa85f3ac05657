#include "platform/os/InstallationSettings.h"

#include "platform/rtl/IniFiles.h"

#include "platform/rtl/StrUtils.h"

#include <cstdlib>

namespace kalvero::os {

std::string TInstallationSettings::FileName() {
  const char* Env = std::getenv("KALVERO_CONFIG");
  if (Env != nullptr && *Env != '\0') return Env;
  return "/etc/kalvero/kalvero.conf";
}

bool TInstallationSettings::Exists(std::string_view AName) {
  TIniFile Ini(FileName());
  return Ini.ValueExists(SectionName, AName);
}

std::string TInstallationSettings::Read(std::string_view AName, std::string_view ADefault) {
  TIniFile Ini(FileName());
  if (!Ini.ValueExists(SectionName, AName)) return std::string(ADefault);
  return Ini.ReadString(SectionName, AName, ADefault);
}

bool TInstallationSettings::ReadBool(std::string_view AName, bool ADefault) {
  const std::string V = LowerCase(Trim(Read(AName)));
  if (V == "1" || V == "yes" || V == "true" || V == "on") return true;
  if (V == "0" || V == "no" || V == "false" || V == "off") return false;
  return ADefault;
}

} // namespace kalvero::os
