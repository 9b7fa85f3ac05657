// Test support: a temporary unixODBC configuration (ODBCSYSINI) and environment guards, so that tests never
// read or touch the machine's /etc/odbcinst.ini or the user's ~/.odbc.ini.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kalvero::sql::testing {

class TempDir {
public:
  TempDir() {
    std::random_device Rd;
    Path = std::filesystem::temp_directory_path() /
           ("kalvero_odbc_" + std::to_string(Rd()) + std::to_string(Rd()));
    std::filesystem::create_directories(Path);
  }
  ~TempDir() {
    std::error_code Ec;
    std::filesystem::remove_all(Path, Ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path Path;
};

// Sets (or clears, with nullopt) an environment variable for the guard's lifetime.
class EnvVar {
public:
  EnvVar(const char* AName, std::optional<std::string> AValue) : FName(AName) {
    if (const char* Old = std::getenv(AName)) FOld = Old;
    if (AValue)
      setenv(AName, AValue->c_str(), 1);
    else
      unsetenv(AName);
  }
  ~EnvVar() {
    if (FOld)
      setenv(FName, FOld->c_str(), 1);
    else
      unsetenv(FName);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

private:
  const char* FName;
  std::optional<std::string> FOld;
};

// A driver list of unixODBC in ADir: one section per (name, library).
inline void WriteDriverList(const std::filesystem::path& ADir,
                            const std::vector<std::pair<std::string, std::string>>& ADrivers) {
  std::ofstream Ini(ADir / "odbcinst.ini");
  for (const auto& [Name, Lib] : ADrivers)
    Ini << "[" << Name << "]\nDescription=" << Name << "\nDriver=" << Lib << "\n\n";
  std::ofstream(ADir / "odbc.ini") << "";
}

// The library of an installed ODBC driver by file name, or empty when it is not installed.
inline std::string OdbcDriverLibrary(const std::string& AFile) {
  for (const char* Dir : {"/usr/lib/x86_64-linux-gnu/odbc/", "/usr/lib/aarch64-linux-gnu/odbc/",
                          "/usr/lib/odbc/", "/usr/local/lib/"})
    if (std::filesystem::exists(Dir + AFile)) return Dir + AFile;
  return {};
}
inline std::string SqliteOdbcLibrary() {
  return OdbcDriverLibrary("libsqlite3odbc.so");
}

inline constexpr const char* SqliteOdbcDriverName = "SQLite3 Test Driver";

// unixODBC reads ODBCSYSINI once per process, so every test shares one temporary configuration folder and
// writes the driver list it needs into it. The folder goes when the test program ends.
inline const std::filesystem::path& OdbcConfigDir() {
  static const TempDir Dir;
  static const bool Pointed = [] {
    setenv("ODBCSYSINI", Dir.Path.string().c_str(), 1);
    setenv("ODBCINI", (Dir.Path / "odbc.ini").string().c_str(), 1);
    unsetenv("ODBCINSTINI");
    return true;
  }();
  (void)Pointed;
  return Dir.Path;
}

// Lists the SQLite ODBC driver in the shared configuration and selects it while the object lives.
class SqliteOdbcSetup {
public:
  SqliteOdbcSetup() : FDriver("KALVERO_ODBC_DRIVER", SqliteOdbcDriverName) {
    WriteDriverList(OdbcConfigDir(), {{SqliteOdbcDriverName, SqliteOdbcLibrary()}});
  }
  static bool Available() { return !SqliteOdbcLibrary().empty(); }

private:
  EnvVar FDriver;
};

} // namespace kalvero::sql::testing
