/*
 * Checks the remaining staff selects, the shared instances, the lookups and the writes of
 * TPersonnelFX. The StaffTextTest cases compare statement text, which TextOf builds without
 * opening anything. The StaffObjectTest cases run against a few seeded users and mostly compare
 * the user numbers collected by Ids. Writes go through a unit of work that is dropped before the
 * rows are read back.
 */
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"
#include "business/staff/PersonnelFX.h"
#include "business/staff/StaffTestSupport.h"
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvero {
namespace {

using testing::StaffDbTest;
using testing::StaffTextTest;

// Builds the statement from what the select method prepared and returns its text. The parameters
// can be read from Q afterwards, as is done below for pUserName.
std::string TextOf(TPersonnelFX& Q) {
  Q.CreateSQL();
  return Q.SQLText();
}

TEST_F(StaffTextTest, LoginSelectsAndTypeLists) {
  TPersonnelFX Q(nullptr);
  // Hotel 5 is passed but does not appear in the text: with cotChainDirect no hotel line is added,
  // and an empty type set adds no type line.
  Q.SelectPersonelForLogin(5, TCentralOfficeType::cotChainDirect, {});
  EXPECT_EQ(TextOf(Q),
            "/*TPersonnelFX.SelectPersonelForLogin*/SELECT Personel.*, Departments.* FROM Personel "
            "WITH (NOLOCK) \n"
            "INNER JOIN PersonelDepartmentsXtab WITH (NOLOCK) ON PersonelDepartmentsXtab.UserIDNumber = "
            "Personel.UserIDNumber\n"
            "INNER JOIN Departments WITH (NOLOCK) ON Departments.PK_Department = "
            "PersonelDepartmentsXtab.FK_Department\n"
            "WHERE Isnull(Personel.ActivePerson,1) = 1\n"
            "AND IsNull(Personel.MarkAsDeleted,0) = 0\n"
            "AND IsNull(Departments.MarkAsDeleted,0) = 0\n"
            "ORDER BY Personel.UserIdCode");
  TPersonnelFX M(nullptr);
  // cotMPMS adds the hotel line. The set names utHotel first, yet the list must read 1,7, because
  // the ordinals are written in ascending order.
  M.SelectPersonelForLogin(5, TCentralOfficeType::cotMPMS, {TUserType::utHotel, TUserType::utOrdinary});
  const std::string Mpms = TextOf(M);
  EXPECT_NE(Mpms.find("\nAND IsNull(Departments.HotelNumber, 0) = 5\nAND UserTypeNumber IN (1,7)\nORDER BY"),
            std::string::npos)
      << Mpms;
  // utNotDefined has ordinal 0 and is a real entry, so its list is "0", while an empty set gives
  // an empty text. Callers can tell the two apart.
  EXPECT_EQ(TPersonnelFX::GetPersonnelTypeString({TUserType::utNotDefined}), "0");
  EXPECT_EQ(TPersonnelFX::GetPersonnelTypeString({}), "");

  TPersonnelFX U(nullptr);
  U.SelectUserForLogin(12, -1);
  EXPECT_NE(TextOf(U).find("\nAND Departments.HotelNumber IN (-1)\nAND Personel.UserIDNumber = 12"),
            std::string::npos)
      << "the hotel number is applied also when negative";
  TPersonnelFX L(nullptr);
  // The hotel list becomes part of the statement text, so a part that is not an integer must raise
  // an exception in the select call itself.
  EXPECT_THROW(L.SelectUserForLogin(12, "1,x"), Exception);
  TPersonnelFX N(nullptr);
  // Here -1 means any hotel and drops the hotel line, unlike the overload with a user number
  // above.
  N.SelectUserForLogin("o'Brien", -1);
  const std::string Named = TextOf(N);
  EXPECT_EQ(Named.find("Departments.HotelNumber"), std::string::npos);
  EXPECT_NE(Named.find("\nAND UPPER(Personel.UserIDCode) = :pUserName"), std::string::npos);
  EXPECT_EQ(Named.find("Brien"), std::string::npos) << "the name is bound, not pasted";
  EXPECT_EQ(N.ParamByName("pUserName").AsString(), "O'BRIEN");
}

TEST_F(StaffTextTest, DepartmentHotelAndCommentSelects) {
  TPersonnelFX D(nullptr);
  D.SelectDefaultUISettingUserId(12, 3);
  EXPECT_EQ(
      TextOf(D),
      "/*TPersonnelFX.SelectDefaultUISettingUserId*/SELECT DISTINCT Personel.UserIdNumber FROM Personel WITH "
      "(NOLOCK) \n"
      "INNER JOIN PersonelDepartmentsXtab  WITH (NOLOCK)  ON PersonelDepartmentsXtab.UserIdNumber = "
      "Personel.UserIdNumber --AND Personel.UserIdNUmber = 12\n"
      "INNER JOIN Departments  WITH (NOLOCK)  ON Departments.PK_Department = "
      "PersonelDepartmentsXtab.FK_Department AND IsNull(HotelNumber, -1) = 3\n"
      "WHERE UserTypeNumber = 7\n"
      "AND Isnull(Personel.ActivePerson,1) = 1\n"
      "AND IsNull(Personel.MarkAsDeleted,0) = 0\n"
      "AND IsNull(Departments.MarkAsDeleted,0) = 0");
  TPersonnelFX H(nullptr);
  // The hotel condition sits in the inner join and so filters users just as a WHERE line would.
  // DISTINCT folds a user with several departments in that hotel into one row.
  H.SelectPersonelByHotel(4);
  EXPECT_EQ(TextOf(H),
            "/*TPersonelFX.SelectPersonelByHotel*/\n"
            "SELECT DISTINCT Personel.* FROM Personel  WITH (NOLOCK) \n"
            "  INNER JOIN PersonelDepartmentsXtab WITH (NOLOCK) ON PersonelDepartmentsXtab.UserIDNumber = "
            "Personel.UserIDNumber\n"
            "  INNER JOIN Departments WITH (NOLOCK) ON Departments.PK_Department = "
            "PersonelDepartmentsXtab.FK_Department\n"
            "  AND Departments.HotelNumber =4\n"
            "ORDER BY Personel.UserIdCode");
  TPersonnelFX P(nullptr);
  P.SelectPersonelByPKDepartmentStr("5,7", {TUserType::utOrdinary}, true);
  EXPECT_NE(TextOf(P).find("WHERE Departments.PK_Department IN (5,7)\nAND ISNULL(ActivePerson,1) = 1\nAND "
                           "UserTypeNumber IN (1)\nORDER BY Personel.UserIdCode"),
            std::string::npos);
  TPersonnelFX C(nullptr);
  // Only the comma separates entries; "2;3" is refused as a whole and not cut down to 2.
  EXPECT_THROW(C.SelectPersonelByCategoryGroup("2;3"), Exception);
  TPersonnelFX M(nullptr);
  M.SelectPersonelForMIS();
  EXPECT_EQ(TextOf(M), "/*TPersonelFX.SelectPersonelForMIS*/SELECT DISTINCT UserIDNumber, UserIDCode FROM "
                       "Personel WITH (NOLOCK) \nORDER BY Personel.UserIdCode");
}

// Seeds two hotels with one department each, a user of each type the tests need, and an inactive
// user without a department.
class StaffObjectTest : public StaffDbTest {
protected:
  void SetUp() override {
    StaffDbTest::SetUp();
    HotelSetupKL::Initialization();
    // With the cache off, HotelSetup rows that a test adds later are read from the table.
    THotelSetupMX::SetCacheActive(false);
    AddDepartment(5, "1", 1);
    AddDepartment(6, "2", 2);
    AddUser(2, "SYSTEM", 2);
    AddUser(3, "DAY", 3);
    AddUser(4, "NIGHT", 4);
    AddUser(12, "anna", 1);
    Link(12, 5);
    AddUser(13, "Andreas", 1);
    Link(13, 6);
    AddUser(14, "INACTIVE", 1, Variant(0));
    AddUser(20, "HOTEL1", 7);
    Link(20, 5);
    // AddUser builds first names as "First" plus the code. These two are replaced so that a search
    // for "An" has an active and an inactive hit, while "Firstanna" only contains the letters.
    Db.ExecuteNative("UPDATE Personel SET FirstName = 'Anders' WHERE UserIDNumber = 13");
    Db.ExecuteNative("UPDATE Personel SET FirstName = 'Annie' WHERE UserIDNumber = 14");
  }
  // Returns the distinct user numbers in ascending order, whatever order the query has. It moves
  // the client, which is left behind the last row.
  static std::vector<int> Ids(TPersonnelFX& Q) {
    std::vector<int> R;
    TBasicClient& C = Q.GetClient();
    // A shared instance may already be open, so the client is opened only when it is closed.
    if (!C.Active()) C.Open();
    for (C.First(); !C.Eof(); C.Next()) R.push_back(C.FieldByName("UserIDNumber").AsInteger());
    // A user with several departments can fill several rows. unique removes only neighbours that
    // are equal, so the sort must come first.
    std::sort(R.begin(), R.end());
    R.erase(std::unique(R.begin(), R.end()), R.end());
    return R;
  }
};

TEST_F(StaffObjectTest, LoginByNameIgnoresTheCaseOfAToZAndBindsQuotes) {
  TPersonnelFX Q(nullptr);
  Q.SelectUserForLogin("Anna", -1);
  EXPECT_EQ(Ids(Q), std::vector<int>{12});
  TPersonnelFX H(nullptr);
  // The name matches, but the hotel must match as well, and anna's only department, 5, belongs to
  // hotel 1.
  H.SelectUserForLogin("ANNA", 2);
  EXPECT_TRUE(Ids(H).empty()) << "anna works at hotel 1 only";
  // The stored name is in lower case and holds a quote. It is found because the column and the
  // bound value are both upper-cased, and a bound quote needs no doubling.
  AddUser(30, "o'brien", 1);
  TPersonnelFX O(nullptr);
  O.SelectUserForLogin("O'Brien", -1);
  EXPECT_EQ(Ids(O), std::vector<int>{30});
}

TEST_F(StaffObjectTest, SearchFindsPrefixesOfOrdinaryAndHotelUsers) {
  TPersonnelFX Q(nullptr);
  // The asterisks are not taken as part of the name or as wildcards: "*An*" finds the same active
  // user as "An" would.
  Q.SelectForSearch("", false, "*An*", "", "", "");
  EXPECT_EQ(Ids(Q), std::vector<int>{13}) << "Annie is inactive; Firstanna does not begin with An";
  TPersonnelFX I(nullptr);
  I.SelectForSearch("", true, "An", "", "", "");
  EXPECT_EQ(Ids(I), (std::vector<int>{13, 14}));
}

TEST_F(StaffObjectTest, SearchWithHotelsAndInactiveUsers) {
  TPersonnelFX Q(nullptr);
  Q.SelectForSearch("", true, "", "", "", "");
  // Types 2, 3 and 4 (SYSTEM, DAY, NIGHT) are never searched. INACTIVE has no department and still
  // appears, so an empty hotel list does not demand one.
  EXPECT_EQ(Ids(Q), (std::vector<int>{12, 13, 14, 20})) << "only the type line restricts";
  TPersonnelFX H(nullptr);
  H.SelectForSearch("1", false, "", "", "", "");
  EXPECT_EQ(Ids(H), (std::vector<int>{12, 20}));
  TPersonnelFX U(nullptr);
  // The prefix of the user code ignores case: "AN" finds both "anna" and "Andreas", but not
  // "HOTEL1".
  U.SelectForSearch("1,2", false, "", "", "AN", "");
  EXPECT_EQ(Ids(U), (std::vector<int>{12, 13}));
}

TEST_F(StaffObjectTest, SharedInstancesAndLookups) {
  TPersonnelFX* All = TPersonnelFX::Shared();
  TPersonnelFX* Active = TPersonnelFX::SharedActive();
  ASSERT_NE(All, Active);
  EXPECT_EQ(All, TPersonnelFX::Shared());
  EXPECT_EQ(Active, TPersonnelFX::SharedActive());
  EXPECT_EQ(Ids(*All), (std::vector<int>{2, 3, 4, 12, 13, 14, 20}));
  // The active instance leaves out more than inactive user 14: the automatic users DAY and NIGHT,
  // types 3 and 4, are missing too.
  EXPECT_EQ(Ids(*Active), (std::vector<int>{2, 12, 13, 20}));

  EXPECT_EQ(TPersonnelFX::UserIdByCode("ANNA"), 12) << "without regard to case";
  // The answer for "not found" differs by lookup, and callers must test for the right one: 0 by
  // code, -1 by type or for the default UI user, an empty text for the code of a number.
  EXPECT_EQ(TPersonnelFX::UserIdByCode("nobody"), 0);
  EXPECT_EQ(All->GetUserTypeNumber("ANNA"), TUserType::utNotDefined) << "exact match";
  EXPECT_EQ(All->GetUserTypeNumber("anna"), TUserType::utOrdinary);
  EXPECT_EQ(All->GetUserTypeNumber(4), TUserType::utAutoNight);
  EXPECT_EQ(TPersonnelFX::UserIdNumberByType(TUserType::utHotel), 20);
  EXPECT_EQ(TPersonnelFX::UserIdNumberByType(TUserType::utFerrow), -1);
  EXPECT_EQ(TPersonnelFX::UserIDCodeNumber(13), "Andreas");
  EXPECT_EQ(TPersonnelFX::UserIDCodeNumber(99), "");
  // User 12 exists, but this instance was never opened; the type lookup does not open it and
  // reports utNotDefined.
  TPersonnelFX Closed(nullptr);
  EXPECT_EQ(Closed.GetUserTypeNumber(12), TUserType::utNotDefined);

  EXPECT_TRUE(TPersonnelFX::ExistsUserIDNumber(12));
  EXPECT_FALSE(TPersonnelFX::ExistsUserIDNumber(99));
  EXPECT_EQ(TPersonnelFX::GetPersonnelFullNameFromLogin(13), "Anders LastAndreas");
  // The blank between first and last name stays when both are empty, so a missing user gives " "
  // and not an empty text.
  EXPECT_EQ(TPersonnelFX::GetPersonnelFullNameFromLogin(99), " ");
  // Anna's number and hotel 1 lead to user 20, who has type utHotel and is linked to department 5
  // of that hotel.
  EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(12, 1), 20);
  EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(12, 2), -1) << "no hotel user at hotel 2";
}

TEST_F(StaffObjectTest, CreateNewAndWrites) {
  TDbState* State = TXState::Get("Staff", nullptr, true);
  // The number 0 is refused with false. In the next call a zip code of 0 is accepted and stored as
  // NULL, which the third column below confirms.
  EXPECT_FALSE(TPersonnelFX::CreateNew(State, 0, 5, 30, EncodeDate(2024, 6, 1)));
  EXPECT_TRUE(TPersonnelFX::CreateNew(State, 40, 0, 30, EncodeDate(2024, 6, 1)));
  TPersonnelFX::SetLanguageID(State, 12, 7);
  TPersonnelFX::SetLastWareGroupUsed(State, 12, 8);
  // The unit of work ends here, before the rows are read back; State must not be used after this
  // line.
  TXState::Drop(State, true);
  const auto New =
      Rows("SELECT UserIDCode, PasswordHash, ZipCodeNumber IS NULL, EmploymentDate, DateOfBirth, "
           "UserGroup, UserTypeNumber, MarkAsDeleted, ActivePerson, PasswordExpireAfter FROM Personel "
           "WHERE UserIDNumber = 40");
  ASSERT_EQ(New.size(), 1u);
  EXPECT_EQ(New[0][0].AsString(), "NewUser40");
  EXPECT_EQ(New[0][1].AsString(), "");
  EXPECT_EQ(New[0][2].AsInteger(), 1);
  // The system date passed in fills both the employment date and the date of birth, stored as text
  // in the form yyyymmdd.
  EXPECT_EQ(New[0][3].AsString(), "20240601");
  EXPECT_EQ(New[0][4].AsString(), "20240601");
  EXPECT_EQ(New[0][5].AsInteger(), 4);
  EXPECT_EQ(New[0][6].AsInteger(), 1);
  EXPECT_EQ(New[0][7].AsInteger(), 0);
  EXPECT_EQ(New[0][8].AsInteger(), 1);
  EXPECT_EQ(New[0][9].AsInteger(), 30);
  const auto Anna =
      Rows("SELECT LanguageIDPrefered, LastWareGroupNumber FROM Personel WHERE UserIDNumber = 12");
  EXPECT_EQ(Anna.at(0).at(0).AsInteger(), 7);
  EXPECT_EQ(Anna.at(0).at(1).AsInteger(), 8);
  // Only one row may carry language 7; a count above 1 would mean that the update was not limited
  // to user 12.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Personel WHERE LanguageIDPrefered = 7").at(0).at(0).AsInteger(), 1);
}

TEST_F(StaffObjectTest, ReportAutomationNamesAsSentWithQuotesDoubled) {
  // Both settings must be in the table before the text is built, since the names are written into
  // it. The first one supplies the name for type 4, the second the name for type 3.
  Add("HotelSetup",
      {{"SearchKey", Variant(std::string(Setting[TSetting::hsReportAutomationUserName1].SearchKey))},
       {"KeyValue", Variant("Night's")}});
  Add("HotelSetup",
      {{"SearchKey", Variant(std::string(Setting[TSetting::hsReportAutomationUserName2].SearchKey))},
       {"KeyValue", Variant("Day")}});
  TPersonnelFX Q(nullptr);
  Q.SelectForReportAutomationSetup({TUserType::utAutoDay, TUserType::utAutoNight});
  std::string Expected = "/*TPersonnelFX.SelectForReportAutomationSetup*/SELECT\n";
  // The same CASE is repeated for three columns; only the last one ends in ", *", which adds the
  // table's own columns. The names are literals here and not bound, so "Night's" has to appear as
  // 'Night''s'.
  for (const char* Column : {"UserIdCode", "FirstName", "LastName"})
    Expected +=
        std::string("'") + Column +
        "' = CASE\n    WHEN UserTypeNumber = 3 THEN 'Day'\n    WHEN UserTypeNumber = 4 THEN 'Night''s'\n"
        "    ELSE UserIdCode\n" +
        (std::string_view(Column) == "LastName" ? "  END, *\n" : "  END,\n");
  Expected += "FROM Personel WITH (NOLOCK) \nWHERE UserTypeNumber IN (3,4)";
  EXPECT_EQ(TextOf(Q), Expected);
}

} // namespace
} // namespace kalvero
