// Test support: a temporary unixODBC configuration (ODBCSYSINI) and environment guards, so that tests never
// read or touch the machine's /etc/odbcinst.ini or the user's ~/.odbc.ini.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A copy of the file AFrom at ATo with every occurrence of each text replaced by one of the same length: a
// library that says something else of itself (its SONAME, a call it defines, a library it needs), as no file
// name can. Returns false where a text does not occur.
inline bool CopyReplacing(const std::filesystem::path& AFrom, const std::filesystem::path& ATo,
                          const std::vector<std::pair<std::string, std::string>>& ASwaps) {
  std::ifstream In(AFrom, std::ios::binary);
  std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  for (const auto& [Old, New] : ASwaps) {
    if (Old.size() != New.size() || Bytes.find(Old) == std::string::npos) return false;
    for (std::size_t At = 0; (At = Bytes.find(Old, At)) != std::string::npos; At += New.size())
      Bytes.replace(At, New.size(), New);
  }
  std::ofstream(ATo, std::ios::binary) << Bytes;
  return true;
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
