// libFuzzer target for T-SQL run on a small product database through the SQLite driver: any text is run or
// refused with EDatabaseError; nothing may crash, hang, eat memory or read out of bounds. Each input runs on
// a fresh copy of the database (a few tables with rows, in memory where /dev/shm exists), so a finding
// replays. Seeds: statements the system sends (the unit tests' statements).
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

using namespace kalvero;
using namespace kalvero::sql;

namespace {

namespace fs = std::filesystem;
using FT = TFieldType;

// The database file and the bytes of its first state.
struct TDatabase {
  fs::path Folder;
  std::string File;
  std::string Pristine;

  TDatabase() {
    Folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
             ("kalvero_tsql_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(Folder);
    File = (Folder / "Product.db").string();
    CreateProductDatabase(
        File,
        {{"Customer",
          {{"CustomerNumber", FT::ftAutoInc, 0, true},
           {"Name", FT::ftString, 50},
           {"HotelNumber", FT::ftInteger},
           {"Balance", FT::ftCurrency},
           {"Created", FT::ftDateTime},
           {"Active", FT::ftBoolean}}},
         {"CustomerLink",
          {{"CustomerNumber", FT::ftInteger, 0, true},
           {"LinkedCustomerNumber", FT::ftInteger, 0, true},
           {"LinkType", FT::ftInteger}}},
         {"HotelSetup",
          {{"SearchKey", FT::ftString, 30, true},
           {"HotelNumber", FT::ftInteger, 0, true},
           {"KeyValue", FT::ftString, 255}}},
         {"Templates",
          {{"TemplateNumber", FT::ftAutoInc, 0, true}, {"Name", FT::ftString, 50}, {"Blob", FT::ftBlob}}},
         {"IdentityFields",
          {{"DBTableName", FT::ftString, 50},
           {"HotelCustomerNumber", FT::ftInteger},
           {"IdentityField", FT::ftInteger},
           {"FkDepartment", FT::ftInteger},
           {"ChangeDate", FT::ftDateTime}}}});
    {
      SqliteConnection c;
      c.SetParam("Database", File);
      c.Open();
      c.Execute("INSERT INTO Customer (Name, HotelNumber, Balance, Created, Active) VALUES "
                "('Åse Blåbær', 1, 12.5, '2020-01-05 10:30:00', 1)\r\n"
                "INSERT INTO Customer (Name, HotelNumber, Balance, Created, Active) VALUES "
                "('Hansen', 2, -0.125, NULL, 0)\r\n"
                "INSERT INTO CustomerLink VALUES (1, 2, 1)\r\n"
                "INSERT INTO HotelSetup VALUES ('CountryCode', 0, '45')\r\n"
                "INSERT INTO HotelSetup VALUES ('NoOfBeds', 1, NULL)\r\n"
                "INSERT INTO Templates (Name) VALUES ('Invoice')\r\n"
                "INSERT INTO IdentityFields VALUES ('CUSTOMERIDENTITY', -1, 41, -1, NULL)");
      c.Close();
    }
    std::ifstream in(File, std::ios::binary);
    Pristine.assign(std::istreambuf_iterator<char>(in), {});
  }
  ~TDatabase() {
    std::error_code ec;
    fs::remove_all(Folder, ec);
  }

  // The database as it was first made.
  void Reset() const {
    std::error_code ec;
    fs::remove(File + "-wal", ec);
    fs::remove(File + "-shm", ec);
    std::ofstream(File, std::ios::binary | std::ios::trunc)
        .write(Pristine.data(), static_cast<std::streamsize>(Pristine.size()));
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  static const TDatabase database;
  database.Reset();
  SqliteConnection c;
  c.SetParam("Database", database.File);
  c.Open();
  try {
    c.Execute(std::string_view(reinterpret_cast<const char*>(AData), ASize));
  } catch (const EDatabaseError&) {
  }
  c.Close();
  return 0;
}
