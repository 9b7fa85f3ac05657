// For the Formsmith end-to-end tests, the X11 test and the demo's checks: a product folder with Formsmith,
// the driver's marker file, a product database with the rows the system sign-in reads (a hotel in country
// 45, its department, the system user), and synthetic report layouts.
#pragma once

#include "tests/support/ProductFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kalvero::testing {

// A small layout in the report component's binary form ("TPF0", the report, one label, the end marks).
inline std::string BinaryLayout(const std::string& AName) {
  std::string s = "TPF0";
  auto shortString = [&](const std::string& t) {
    s += static_cast<char>(t.size());
    s += t;
  };
  shortString("TppReport");
  shortString(AName);
  shortString("Template.Format");
  s += '\x07';
  shortString("ftBinary");
  s += '\0';
  shortString("TppLabel");
  shortString("ppLabel1");
  shortString("OnGetText");
  s += '\x07';
  shortString("ppLabel1GetText");
  s += std::string("\0\0\0", 3); // the label's properties and children end, then the report's children
  return s;
}

// The same in the text form.
inline std::string TextLayout(const std::string& AName) {
  return "object " + AName +
         ": TppReport\r\n  Units = utMM\r\n  object ppLabel1: TppLabel\r\n    Caption = 'Name'\r\n"
         "    OnGetText = ppLabel1GetText\r\n  end\r\nend\r\n";
}

inline void WriteFile(const std::filesystem::path& APath, const std::string& ABytes) {
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << ABytes;
}

inline std::string ReadText(const std::filesystem::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rows the system sign-in needs, in an empty product database.
inline void AddSignInRows(TSqliteFile& ADb) {
  ADb.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel, LASTNAME, "
           "FIRSTNAME, "
           "CountryNumber, MARKASDELETED) VALUES (100, 7, 1, 1, 'Demo Hotel', '', 45, 0)");
  ADb.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, Autocharge, "
           "MarkAsDeleted) "
           "VALUES (1, 'A', 'Reception', 1, 1, 0)");
  ADb.Exec(
      "INSERT INTO Personel (UserIDNumber, UserIDCode, PasswordHash, UserTypeNumber, UserGroup, "
      "ActivePerson, "
      "MarkAsDeleted, FirstName, LastName, LanguageIDPrefered, PasswordExpireAfter) VALUES (1, 'SYSTEM', "
      "'1B7129ACC64F3067CDD9E9FB739B23E0A1C2930CE695DEB151529B0A568FD9B5', 2, 2, 1, 0, 'System', 'User', 9, "
      "0)");
  ADb.Exec("INSERT INTO PersonelDepartmentsXtab (FK_Department, UserIDNumber) VALUES (1, 1)");
  ADb.Exec("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('CountryCode', '45')");
  ADb.Exec("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('CentralBookingType', '0')");
  ADb.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20180612')");
}

} // namespace kalvero::testing
