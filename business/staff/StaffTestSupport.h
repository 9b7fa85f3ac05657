// The staff tests' fixture: a SQLite product database with the staff, department, access and card tables,
// the installation settings of DataTest, and a recording-driver variant for statement texts.
#pragma once

#include "business/departments/BusinessTestSupport.h"

#include <string>
#include <vector>

namespace kalvero::testing {

// Opens the product database with the tables listed below and offers short helpers to fill them. A
// derived fixture must call this SetUp before its own inserts, because the helpers write to the
// database opened there.
class StaffDbTest : public TablesDbTest {
protected:
  void SetUp() override {
    TablesDbTest::SetUp();
    OpenProductDb({"Personel", "PersonelDepartmentsXtab", "Departments", "PersonelAccess", "Customer", "Card",
                   "PersonnelCardXTab", "CardTypeXTab", "CardType", "PointOfSales", "ProductPOSXtab",
                   "SegmentPointOfSaleXTab", "ProjectCodes", "ReservationMain", "Reservations", "Titles",
                   "CategoryGroupPersonnelXTab", "HotelSetup", "System"});
  }
  // Users are active and not deleted unless told otherwise; pass Null() to store a NULL flag,
  // which the selects treat differently from 0 or 1. The names follow from the code: "BO" becomes
  // "FirstBO" and "LastBO".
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
  // APk is the key that links refer to, while ANumber is the visible number, kept as text. The two
  // need not agree.
  void AddDepartment(int APk, const std::string& ANumber, int AHotel, int ADeleted = 0) {
    Add("Departments", {{"PK_Department", Variant(APk)},
                        {"DepartmentNumber", Variant(ANumber)},
                        {"Name", Variant("Dept" + ANumber)},
                        {"HotelNumber", Variant(AHotel)},
                        {"MarkAsDeleted", Variant(ADeleted)}});
  }
  // ADepartment is the key and not the department number: after AddDepartment(7, "3", 2) the link
  // needs 7.
  void Link(int AUser, int ADepartment) {
    Add("PersonelDepartmentsXtab",
        {{"UserIDNumber", Variant(AUser)}, {"FK_Department", Variant(ADepartment)}});
  }
};

// Statement texts on the recording driver.
class StaffTextTest : public RecordedSqlTest {
protected:
  std::vector<std::string> Sent() { return Statements(); }
};

} // namespace kalvero::testing
