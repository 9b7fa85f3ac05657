// The staff tests' fixture: a SQLite product database with the staff, department, access and card tables,
// the installation settings of DataTest, and a recording-driver variant for statement texts.
#pragma once

#include "business/database/ProductTables.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <string>
#include <vector>

namespace kalvero::testing {

class StaffDbTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    Path = Dir.Str() + "kalvero.db";
    constexpr std::string_view Names[] = {
        "Personel",       "PersonelDepartmentsXtab",    "Departments",  "PersonelAccess",  "Customer",
        "Card",           "PersonnelCardXTab",          "CardTypeXTab", "CardType",        "PointOfSales",
        "ProductPOSXtab", "SegmentPointOfSaleXTab",     "ProjectCodes", "ReservationMain", "Reservations",
        "Titles",         "CategoryGroupPersonnelXTab", "HotelSetup",   "System"};
    sql::CreateProductDatabase(Path, CatalogueProductTables(Names));
    Db.SetParam("Database", Path);
    Db.Open();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
  void TearDown() override {
    Db.Close();
    DataTest::TearDown();
  }
  std::int64_t Add(const std::string& ATable, const sql::TParamList& AValues) {
    return sql::AddProductRow(Db, ATable, AValues).value_or(0);
  }
  std::vector<std::vector<Variant>> Rows(const std::string& ASql) {
    return Db.ExecuteNative(ASql).Result.Rows;
  }
  void AddUser(int AId, const std::string& ACode, int AType, Variant AActive = Variant(1),
               Variant ADeleted = Variant(0)) {
    Add("Personel", {{"UserIDNumber", Variant(AId)},
                     {"UserIDCode", Variant(ACode)},
                     {"PASSWD", Variant("")},
                     {"UserTypeNumber", Variant(AType)},
                     {"UserGroup", Variant(4)},
                     {"ActivePerson", AActive},
                     {"MarkAsDeleted", ADeleted},
                     {"FirstName", Variant("First" + ACode)},
                     {"LastName", Variant("Last" + ACode)}});
  }
  void AddDepartment(int APk, const std::string& ANumber, int AHotel, int ADeleted = 0) {
    Add("Departments", {{"PK_Department", Variant(APk)},
                        {"DepartmentNumber", Variant(ANumber)},
                        {"Name", Variant("Dept" + ANumber)},
                        {"HotelNumber", Variant(AHotel)},
                        {"MarkAsDeleted", Variant(ADeleted)}});
  }
  void Link(int AUser, int ADepartment) {
    Add("PersonelDepartmentsXtab",
        {{"UserIDNumber", Variant(AUser)}, {"FK_Department", Variant(ADepartment)}});
  }

  std::string Path;
  sql::SqliteConnection Db;
};

// Statement texts on the recording driver.
class StaffTextTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n"));
  }
  // What the connections were sent, without connection set-up and the states' own probes.
  std::vector<std::string> Sent() {
    std::vector<std::string> R;
    for (RecordingConnection* C : Connections)
      for (const std::string& S : C->Sent())
        if (S != "OPEN" && S != "CLOSE" && S.find("SET ") != 0 && S.find("@@") == std::string::npos)
          R.push_back(S);
    return R;
  }
};

} // namespace kalvero::testing
