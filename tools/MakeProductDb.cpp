// make-product-db: creates a SQLite product database from the schema catalogue, one table per catalogue table
// with its columns, types, key and identity column; text columns compare without regard to case. With
// --sign-in-rows it also holds the rows that the programs' system sign-in reads; tests and the demo add the
// other rows they need. An existing file is never replaced unless --force says so.
//   make-product-db [--force] [--sign-in-rows] <new database file>
#include "business/database/ProductTables.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "schema/KalveroFX.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: make-product-db [--force] [--sign-in-rows] <new database file>\n"
    "  --force         replace the file when it exists\n"
    "  --sign-in-rows  add the rows the system sign-in reads: hotel 1 (country 45), its department with\n"
    "                  Autocharge = 1, the system user SYSTEM (user type 2), the setting CountryCode = 45\n"
    "                  and today's date as the business date\n";

// The README shows these statements; keep the two the same. The password hash is that of "system"; the
// system sign-in never compares it.
constexpr const char* SignInRows[] = {
    "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel, LASTNAME, FIRSTNAME, "
    "CountryNumber, MARKASDELETED) VALUES (100, 7, 1, 1, 'Demo Hotel', '', 45, 0)",
    "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, Autocharge, MarkAsDeleted) "
    "VALUES (1, 'A', 'Reception', 1, 1, 0)",
    "INSERT INTO Personel (UserIDNumber, UserIDCode, PasswordHash, UserTypeNumber, UserGroup, ActivePerson, "
    "MarkAsDeleted, FirstName, LastName, LanguageIDPrefered, PasswordExpireAfter) VALUES (100, 'SYSTEM', "
    "'1B7129ACC64F3067CDD9E9FB739B23E0A1C2930CE695DEB151529B0A568FD9B5', 2, 2, 1, 0, 'System', 'User', 9, 0)",
    "INSERT INTO PersonelDepartmentsXtab (FK_Department, UserIDNumber) VALUES (1, 100)",
    "INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('CountryCode', '45')",
    "INSERT INTO System (Number, SystemDate) VALUES (1, strftime('%Y%m%d', 'now', 'localtime'))",
};

void AddSignInRows(const std::string& AFile) {
  try {
    kalvero::sql::SqliteConnection connection;
    connection.SetParam("Database", AFile);
    connection.Open();
    connection.BeginTransaction();
    for (const char* statement : SignInRows) connection.ExecuteNative(statement);
    connection.Commit();
  } catch (...) {
    // A database without the rows that were asked for is not what the caller wants either.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(AFile + suffix, ec);
    throw;
  }
}

} // namespace

int main(int argc, char** argv) {
  using namespace kalvero;
  using namespace kalvero::sql;
  bool force = false;
  bool signInRows = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (arg == "--force") {
      force = true;
    } else if (arg == "--sign-in-rows") {
      signInRows = true;
    } else if (arg.starts_with("-") || !file.empty()) {
      std::fprintf(stderr, "make-product-db: unexpected argument \"%s\"\n%s", arg.c_str(), Usage);
      return 2;
    } else {
      file = arg;
    }
  }
  if (file.empty()) {
    std::fputs(Usage, stderr);
    return 2;
  }
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
    if (!force || !std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) {
      std::fprintf(stderr, "make-product-db: \"%s\" exists; %s\n", file.c_str(),
                   force ? "only a regular file is replaced" : "give --force to replace it");
      return 1;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
  }
  try {
    KalveroFX::Initialization();
    const std::vector<TProductTable> Tables = CatalogueProductTables();
    CreateProductDatabase(file, Tables);
    if (signInRows) AddSignInRows(file);
    std::printf("%zu tables written to %s%s\n", Tables.size(), file.c_str(),
                signInRows ? ", with the rows the system sign-in reads" : "");
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "make-product-db: %s\n", E.what());
    return 1;
  }
}
