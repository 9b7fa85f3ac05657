// The settings registry as a file-backed store, so that no setting needs a system service and
// tests can point it at a folder of their own. Each hive is one text
// file, "registry.ini", in its folder:
//  - the current user's: KALVERO_REGISTRY, else $XDG_CONFIG_HOME/kalvero, else ~/.config/kalvero;
//  - the machine's: /etc/kalvero.
// Key paths use "\" ("Kalvero\TERM1\Cashier"), the separator the system's callers write, and always start at
// the hive's root; a leading or doubled "\" is ignored. Key and value names match without case
// (per-code-point lower-casing); the spelling first written is kept. The empty value name is the key's
// default value. Values are texts; integers are stored in decimal.
//
// Every write re-reads the file under an exclusive lock of a companion lock file and replaces the file
// atomically, so two programs writing at once lose neither write. No other program reads this store.
#pragma once

#include "platform/rtl/Exception.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

// Raised for a read of a missing or non-numeric integer value and for a failed write.
KALVERO_EXCEPTION_CLASS(ERegistryException, Exception);

namespace os {

enum class TRegistryRoot { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// The folder that holds the hive's file (without trailing "/").
std::string RegistryFolder(TRegistryRoot ARoot);

class TRegistry {
public:
  explicit TRegistry(TRegistryRoot ARootKey = TRegistryRoot::HKEY_CURRENT_USER);

  TRegistryRoot RootKey() const noexcept { return FRoot; }
  // The key opened last ("" when none is open).
  const std::string& CurrentPath() const noexcept { return FCurrentPath; }

  // Opens a key; with ACanCreate a missing key (and its missing parents) is created, which fails (false)
  // when the hive's file cannot be written.
  bool OpenKey(std::string_view AKey, bool ACanCreate);
  void CloseKey();
  bool KeyExists(std::string_view AKey);
  // Removes the key with all its subkeys and values; false when it did not exist.
  bool DeleteKey(std::string_view AKey);

  // Values of the open key.
  bool ValueExists(std::string_view AName);
  // "" when the value is missing.
  std::string ReadString(std::string_view AName);
  // Raises ERegistryException when the value is missing or not a decimal integer.
  int ReadInteger(std::string_view AName);
  // Raise ERegistryException when no key is open or the file cannot be written.
  void WriteString(std::string_view AName, std::string_view AValue);
  void WriteInteger(std::string_view AName, int AValue);
  bool DeleteValue(std::string_view AName);

private:
  // One key: its spelling and values (name spelling -> value), found by the lower-cased names.
  struct TKeyData {
    std::string Path;
    std::map<std::string, std::pair<std::string, std::string>> Values;
  };
  using THive = std::map<std::string, TKeyData>;

  std::string FileName() const;
  THive Load() const;
  // Loads under the lock, lets AChange edit the hive, and writes it back when AChange returns true.
  template <typename F> bool Modify(F AChange);

  TRegistryRoot FRoot;
  std::string FCurrentPath;
};

// Normalised key path: "\" separators, no leading, trailing or doubled "\".
std::string NormaliseRegistryKey(std::string_view AKey);

} // namespace os
} // namespace kalvero
