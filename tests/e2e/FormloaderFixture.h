// A Formloader product folder for the end-to-end tests and the benchmark: the program copied in, "UserId.Sys"
// naming a SQLite product database, the rows the system sign-in needs and a "Templates" folder.
#pragma once

#include "tests/support/ProductFolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kalvero::testing {

// The business date of the fixtures; moved files carry it.
inline constexpr const char* FixtureBusinessDate = "20180612";

// The hotel, its automatic-charge department, the active system user with a password hash (of "system"), the
// business date and the hotel's country.
inline void AddSignInRows(TSqliteFile& ADb) {
  ADb.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel, LASTNAME, "
           "FIRSTNAME, "
           "MARKASDELETED, CountryNumber) VALUES (100, 7, 1, 1, 'Demo Hotel', '', 0, 45)");
  ADb.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, Autocharge, "
           "MarkAsDeleted) "
           "VALUES (1, 'A', 'Reception', 1, 1, 0)");
  ADb.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, UserGroup, ActivePerson, "
           "MarkAsDeleted, "
           "FirstName, LastName, LanguageIDPrefered, PasswordExpireAfter, PASSWD, PasswordHash) VALUES (1, "
           "'SYSTEM', "
           "2, 2, 1, 0, 'System', 'User', 9, 0, '', "
           "'1B7129ACC64F3067CDD9E9FB739B23E0A1C2930CE695DEB151529B0A568FD9B5')");
  ADb.Exec("INSERT INTO PersonelDepartmentsXtab (FK_Department, UserIDNumber) VALUES (1, 1)");
  ADb.Exec("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('CountryCode', '45')");
  ADb.Exec(std::string("INSERT INTO System (Number, SystemDate) VALUES (1, '") + FixtureBusinessDate + "')");
}

// One Templates row; ABlobHex: the document as hex digits, or std::nullopt for NULL.
inline void AddTemplate(TSqliteFile& ADb, int ANumber, const std::string& AName, int AGroup = 3,
                        std::optional<int> AMaster = std::nullopt, int AActive = 1,
                        std::optional<std::string> ABlobHex = std::nullopt) {
  std::string Quoted;
  for (char C : AName) Quoted += C == '\'' ? std::string("''") : std::string(1, C);
  ADb.Exec(
      "INSERT INTO Templates (TemplateNumber, TemplateGroup, Name, FkTemplateMaster, Active, Blob) VALUES (" +
      std::to_string(ANumber) + ", " + std::to_string(AGroup) + ", '" + Quoted + "', " +
      (AMaster ? std::to_string(*AMaster) : "NULL") + ", " + std::to_string(AActive) + ", " +
      (ABlobHex ? "X'" + *ABlobHex + "'" : "NULL") + ")");
}

inline void WriteFile(const std::filesystem::path& APath, const std::string& ABytes) {
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << ABytes;
}

inline std::string ReadFile(const std::filesystem::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// A template's document as the database holds it (std::nullopt for NULL).
inline std::optional<std::string> StoredBlob(const std::filesystem::path& ADatabase, int ANumber) {
  sqlite3* Db = nullptr;
  sqlite3_open_v2(ADatabase.c_str(), &Db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* St = nullptr;
  std::optional<std::string> Result;
  if (sqlite3_prepare_v2(Db, "SELECT Blob FROM Templates WHERE TemplateNumber = ?1", -1, &St, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_int(St, 1, ANumber);
    if (sqlite3_step(St) == SQLITE_ROW && sqlite3_column_type(St, 0) != SQLITE_NULL)
      Result = std::string(static_cast<const char*>(sqlite3_column_blob(St, 0)),
                           static_cast<std::size_t>(sqlite3_column_bytes(St, 0)));
    sqlite3_finalize(St);
  }
  sqlite3_close(Db);
  return Result;
}

// The names of the regular files in AFolder, sorted; none when it does not exist.
inline std::vector<std::string> FileNames(const std::filesystem::path& AFolder) {
  std::vector<std::string> Names;
  std::error_code Ec;
  for (const auto& E : std::filesystem::directory_iterator(AFolder, Ec))
    if (E.is_regular_file()) Names.push_back(E.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

// A product folder with Formloader in it (or below it), its database with the sign-in rows, and "Templates".
class TFormloaderFolder {
public:
  TFormloaderFolder(const std::filesystem::path& AFolder, const std::string& AProgram,
                    const std::string& AMakeDb)
      : Product(AFolder, AProgram, AMakeDb) {
    std::filesystem::rename(AFolder / "UserId.Sys", AFolder / "userid.sys"); // as the product spells it
    std::filesystem::create_directory(Templates());
    TSqliteFile Db(Product.Database());
    AddSignInRows(Db);
  }

  const std::filesystem::path& Folder() const { return Product.Folder(); }
  std::filesystem::path Templates() const { return Folder() / "Templates"; }
  std::filesystem::path Transferred() const { return Templates() / "Templates_Transferred_To_Database"; }
  std::filesystem::path Database() const { return Product.Database(); }

  // Runs the program where it lies in the product folder, or the copy at AProgram.
  TRunResult Run(const std::filesystem::path& AProgram = {}) const {
    if (AProgram.empty()) return Product.Run();
    TRunOptions Options;
    Options.Args = {AProgram.string()};
    Options.Env = Product.Environment();
    Options.WorkDir = Folder();
    return RunProgram(Options);
  }

  TProductFolder Product;
};

} // namespace kalvero::testing
