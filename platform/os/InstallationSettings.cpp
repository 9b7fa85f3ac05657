#include "platform/os/InstallationSettings.h"

#include "platform/os/TrustedFile.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"

#include <cstdlib>
#include <mutex>

namespace kalvero::os {

std::string TInstallationSettings::FileName() {
  const char* Env = std::getenv("KALVERO_CONFIG");
  if (Env != nullptr && *Env != '\0') return Env;
  return "/etc/kalvero/kalvero.conf";
}

namespace {

// The settings as they are in the file now, read from the opened file after its check. A file that someone
// else could have put there (see TTrustedFile) is not used, like a missing one, and one line on stderr says
// so; it is said once while the refusal stays the same, as the file is read for every setting.
TIniFile Settings() {
  const std::string Name = TInstallationSettings::FileName();
  const TTrustedFile File(Name, false);
  std::string Bytes;
  switch (File.State()) {
  case TTrustedFile::TState::Opened:
    if (std::string Error; !File.Read(Bytes, &Error, IniFileCap))
      throw EIniFileException("Cannot open file \"" + Name + "\". " + Error);
    break;
  case TTrustedFile::TState::Unreadable:
    throw EIniFileException("Cannot open file \"" + Name + "\". " + File.Why());
  case TTrustedFile::TState::Untrusted: {
    static std::mutex Lock;
    static std::string Told;
    const std::string Refusal = File.Refusal("is not used");
    std::lock_guard Guard(Lock);
    if (Refusal != Told) File.TellRefused("is not used");
    Told = Refusal;
    break;
  }
  case TTrustedFile::TState::Missing:
    break;
  }
  return TIniFile(Name, Bytes);
}

} // namespace

bool TInstallationSettings::Exists(std::string_view AName) {
  return Settings().ValueExists(SectionName, AName);
}

std::string TInstallationSettings::Read(std::string_view AName, std::string_view ADefault) {
  TIniFile Ini = Settings();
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
