// The installation's own settings that must never be compiled in: default database passwords, the hosted
// server lists and the like. They live in one INI file, section [Installation], named by the environment
// variable KALVERO_CONFIG, else /etc/kalvero/kalvero.conf. The file is read on every request, so a changed
// file or KALVERO_CONFIG takes effect at once. Values are secrets: this class never logs or shows them, and
// its callers must not either. A file that someone else could have put there (see TTrustedFile) is not used:
// it counts as missing, and one line on stderr says so.
#pragma once

#include <string>
#include <string_view>

namespace kalvero::os {

class TInstallationSettings {
public:
  TInstallationSettings() = delete;

  static constexpr std::string_view SectionName = "Installation";

  // The path of the settings file (whether or not it exists).
  static std::string FileName();
  // True when the key is present in the file (even with an empty value).
  static bool Exists(std::string_view AName);
  // The value of the key, ADefault when the file or the key is missing.
  static std::string Read(std::string_view AName, std::string_view ADefault = {});
  // A yes/no setting: 1, yes, true or on (any case) is true, 0, no, false or off is false; anything else,
  // and a missing key, gives ADefault.
  static bool ReadBool(std::string_view AName, bool ADefault = false);
};

} // namespace kalvero::os
