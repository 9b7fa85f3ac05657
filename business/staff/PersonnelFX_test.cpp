/*
 * Checks the support login, the constants and column captions of PersonelKL, and the two selects
 * behind the sign-in: the staff list and the active staff of one type. The support login tests
 * write a settings file first and then ask for the login state. The selects are tested in two
 * ways: as exact statement text on the recording driver, and by the rows they return from a small
 * seeded database. In both, a select method only prepares the query; CreateSQL or GetClient
 * follows before anything can be read.
 */
#include "business/staff/PersonelKL.h"
#include "business/staff/PersonnelFX.h"
#include "business/staff/StaffTestSupport.h"
#include "core/StringCL.h"

#include "core/TranslationTL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace kalvero {
namespace {

using testing::StaffDbTest;
using testing::StaffTextTest;

// --- Support login
// ------------------------------------------------------------------------------------------

class MasterLoginTest : public testing::DataTest {
protected:
  // Writes kalvero.conf with nothing but the section header and AHashLine, so an empty string
  // gives a section without a hash entry. The caller supplies the line end.
  void Configure(const std::string& AHashLine) {
    testing::WriteText(Dir.Path() / "kalvero.conf", "[Installation]\n" + AHashLine);
  }
};

// The hash is made from "Support-Pw", yet "SUPPORT-pw" and "support-pw" must match too: neither
// the name nor the password depends on case. Blanks do count, so a name with a trailing blank is a
// different name.
TEST_F(MasterLoginTest, ComparesTheTypedPasswordWithTheConfiguredHash) {
  Configure("MasterPasswordHash=" + TString::MakePasswordHash("Support-Pw") + "\n");
  struct Case {
    const char* User;
    std::string Password;
    TMasterLoginState Expected;
  };
  // The name decides first. With the right name a wrong or empty password still gives
  // mlsUserNameMatch; with another name even the right password gives mlsNoMatch.
  const Case Cases[] = {
      {"vendrune", "SUPPORT-pw", TMasterLoginState::mlsFullMatch},
      {"VenDrune", "support-pw", TMasterLoginState::mlsFullMatch},
      {"VENDRUNE", "other", TMasterLoginState::mlsUserNameMatch},
      {"VENDRUNE", "", TMasterLoginState::mlsUserNameMatch},
      // The configured hash typed in is not the password.
      {"VENDRUNE", TString::MakePasswordHash("Support-Pw"), TMasterLoginState::mlsUserNameMatch},
      {"VENDRUNE ", "Support-Pw", TMasterLoginState::mlsNoMatch},
      {"ANNA", "Support-Pw", TMasterLoginState::mlsNoMatch},
      {"", "", TMasterLoginState::mlsNoMatch},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(std::string(C.User) + "/" + C.Password);
    EXPECT_EQ(TPersonnelFX::MasterLoginCheck(C.User, C.Password), C.Expected);
    // A match of the name alone must not pass as a login, so the short form is true for
    // mlsFullMatch only.
    EXPECT_EQ(TPersonnelFX::IsMasterLogin(C.User, C.Password), C.Expected == TMasterLoginState::mlsFullMatch);
  }
  EXPECT_TRUE(PersonelKL::IsMasterPassword("support-PW"));
}

// Four settings that must count as no password: no entry, an empty value, the plain password in
// place of its hash, and 64 characters ending in G, which is not a hexadecimal digit.
TEST_F(MasterLoginTest, NoOrNoValidHashConfiguredMeansNoSupportPassword) {
  for (const std::string& Line :
       {std::string(), std::string("MasterPasswordHash=\n"), std::string("MasterPasswordHash=Support-Pw\n"),
        "MasterPasswordHash=" + std::string(63, 'A') + "G\n"}) {
    SCOPED_TRACE(Line);
    Configure(Line);
    EXPECT_FALSE(PersonelKL::MasterPasswordConfigured());
    // The empty password is tried as well, because an empty setting must not be matched by typing
    // nothing. The name is still recognised, hence mlsUserNameMatch.
    for (const char* Password : {"", "Support-Pw"})
      EXPECT_EQ(TPersonnelFX::MasterLoginCheck("VENDRUNE", Password), TMasterLoginState::mlsUserNameMatch);
  }
}

TEST(PersonelKLTest, ConstantsAndSearchColumns) {
  PersonelKL::Initialization();
  EXPECT_EQ(PersonelKL::MasterLogin, "VENDRUNE");
  EXPECT_EQ(PersonelKL::TUserGroupString[TUserGroup::ugPowerUser], "Poweruser");
  EXPECT_EQ(PersonelKL::CommandLineParamText[TCommandLineParam::clpRunScheduled], "RunScheduled");
  EXPECT_EQ(PersonelKL::CommandLineParamDescription[TCommandLineParam::clpTerminal],
            "Overrides the actual terminal name");
  // Last and Zip are references into the table, not copies. The caption checks after the later
  // Initialization calls rely on the entries being refilled in place.
  const TColumnProperty& Last =
      PersonelKL::SearchFieldsPropertiesPersonnel[TSearchFieldsPersonnel::sfpLastName];
  EXPECT_EQ(Last.FieldName, "LastName");
  EXPECT_EQ(Last.Width, 128);
  EXPECT_EQ(Last.SortOrder, TSortOrder::sortAscending);
  const TColumnProperty& Zip =
      PersonelKL::SearchFieldsPropertiesPersonnel[TSearchFieldsPersonnel::sfpZipCode];
  EXPECT_EQ(Zip.FieldName, "ZipCodeNumber");
  EXPECT_EQ(Zip.Caption, "Zipcode");
  EXPECT_TRUE(Zip.Field.empty());
  EXPECT_FALSE(Zip.LookUp);
  EXPECT_EQ(PersonelKL::SearchFieldsPropertiesPersonnel[TSearchFieldsPersonnel::sfpWorkDayEnd].Caption,
            "Workday end");

  // The captions are the resource texts of the language set when the unit starts.
  AddResourceTranslation(1030, 24408, "Postnummer");
  // The language has to be chosen before Initialization, which fetches the captions. Only the zip
  // code text was added for 1030, so one caption changes and the other keeps its English text.
  SetResourceLanguage(1030);
  PersonelKL::Initialization();
  EXPECT_EQ(Zip.Caption, "Postnummer");
  EXPECT_EQ(Last.Caption, "Last name") << "English where the language has none";
  // Language and translations outlive this test, so both are put back and the captions rebuilt for
  // whatever runs next.
  SetResourceLanguage(1033);
  ClearResourceTranslations();
  PersonelKL::Initialization();
  EXPECT_EQ(Zip.Caption, "Zipcode");
}

// --- The login service's staff list
// ---------------------------------------------------------------------------

TEST_F(StaffTextTest, StaffListAndActiveSelectsAsSent) {
  TPersonnelFX Staff(nullptr);
  // Both joins are outer joins. For a user without a department D.MarkAsDeleted is NULL, IsNull
  // turns it into 0, and the user stays in the list.
  Staff.SelectUserForLogin();
  Staff.CreateSQL();
  EXPECT_EQ(
      Staff.SQLText(),
      "/*TPersonnelFX.SelectUserForLogin*/SELECT P.UserIdNumber, P.UserIDCode, P.PasswordHash, "
      "P.EnableTimeRegistration, P.PasswordExpireAfter, P.DateOfPassword, P.UserGroup,\n"
      "  P.UserTypeNumber, P.FirstName, P.LastName, P.LastWaregroupNumber, P.LanguageIDPrefered, P.FDI, "
      "PDX.FK_Department AS Pk_Department, D.HotelNumber\n"
      "FROM Personel P WITH (NOLOCK) \n"
      "  LEFT OUTER JOIN PersonelDepartmentsXtab PDX WITH (NOLOCK) ON PDX.UserIDNumber = P.UserIDNumber\n"
      "  LEFT OUTER JOIN Departments D WITH (NOLOCK) ON D.PK_Department = PDX.FK_Department\n"
      "  WHERE Isnull(P.ActivePerson,1) = 1\n"
      "  AND IsNull(P.MarkAsDeleted,0) = 0\n"
      "  AND IsNull(D.MarkAsDeleted,0) = 0");

  // The system-user query of the sign-in: a value on the type plus the two activity lines.
  TPersonnelFX System(nullptr);
  // The value becomes the bound condition :UserTypeNumber and opens the WHERE; the lines of
  // SelectOnlyActive follow it with AND.
  System.SetValues(TPersonelDef::UserTypeNumber, Variant(2));
  System.SelectOnlyActive(false);
  System.CreateSQL();
  EXPECT_EQ(System.SQLText(), "/*TPersonnelFX.CreateSQL*/ SELECT * FROM dbo.Personel WITH (NOLOCK) \n"
                              "WHERE dbo.Personel.UserTypeNumber=:UserTypeNumber\n"
                              "AND IsNull(Personel.ActivePerson,1) = 1\n"
                              "AND IsNull(Personel.MarkAsDeleted,0) = 0");
  // With no value set, the first activity line opens the WHERE itself. The argument true adds the
  // sort by name and nothing else.
  TPersonnelFX Ordered(nullptr);
  Ordered.SelectOnlyActive(true);
  Ordered.CreateSQL();
  EXPECT_EQ(Ordered.SQLText(), "/*TPersonnelFX.CreateSQL*/ SELECT * FROM dbo.Personel WITH (NOLOCK) \n"
                               "WHERE IsNull(Personel.ActivePerson,1) = 1\n"
                               "AND IsNull(Personel.MarkAsDeleted,0) = 0\n"
                               "ORDER BY Personel.FirstName, Personel.LastName");
}

// Seeds one user per case of the filters: several departments, no department, inactive, deleted,
// and flags that are NULL.
class StaffListTest : public StaffDbTest {
protected:
  void SetUp() override {
    StaffDbTest::SetUp();
    AddDepartment(5, "1", 1);
    AddDepartment(6, "2", 2, 1); // deleted
    AddDepartment(7, "3", 2);
    AddUser(2, "SYSTEM", 2);
    Link(2, 5);
    AddUser(12, "ANNA", 1);
    // One of the three links leads to deleted department 6, so ANNA must come back with two rows,
    // for departments 5 and 7.
    Link(12, 5);
    Link(12, 6);
    Link(12, 7);
    AddUser(13, "BO", 1, Null()); // no link; NULL counts as active
    AddUser(14, "CARL", 1, Variant(0));
    Link(14, 5);
    AddUser(15, "DORA", 1, Variant(1), Variant(1));
    Link(15, 5);
    AddUser(16, "EVA", 2, Variant(1), Null()); // NULL counts as not deleted
    // This user's only link leads to a deleted department. Unlike BO, who has no link, the join
    // finds a department row with the flag set, and the filter removes the user altogether.
    Add("Personel", {{"UserIDNumber", Variant(17)},
                     {"UserIDCode", Variant("ONLYDELETED")},
                     {"PASSWD", Variant("")},
                     {"UserTypeNumber", Variant(1)}});
    Link(17, 6);
  }
};

TEST_F(StaffListTest, OneRowPerUserAndLiveDepartment) {
  TPersonnelFX Staff(nullptr);
  Staff.SelectUserForLogin();
  TBasicClient& C = Staff.GetClient();
  C.Open();
  // Department and hotel are kept as text so that the NULLs of the outer joins show up as empty
  // strings.
  std::vector<std::tuple<int, std::string, std::string, std::string>> Got;
  for (C.First(); !C.Eof(); C.Next())
    Got.emplace_back(C.FieldByName("UserIdNumber").AsInteger(), C.FieldByName("UserIDCode").AsString(),
                     C.FieldByName("Pk_Department").AsString(), C.FieldByName("HotelNumber").AsString());
  // The statement has no ORDER BY, so the rows are sorted here before they are compared.
  std::sort(Got.begin(), Got.end());
  const std::vector<std::tuple<int, std::string, std::string, std::string>> Expected = {
      {2, "SYSTEM", "5", "1"},
      {12, "ANNA", "5", "1"},
      {12, "ANNA", "7", "2"},
      {13, "BO", "", ""},
      {16, "EVA", "", ""}};
  EXPECT_EQ(Got, Expected) << "inactive, deleted and links to deleted departments drop out";
}

TEST_F(StaffListTest, ActiveUsersOfOneType) {
  TPersonnelFX System(nullptr);
  System.SetValues(TPersonelDef::UserTypeNumber, Variant(2));
  System.SelectOnlyActive(true);
  TBasicClient& C = System.GetClient();
  C.Open();
  std::vector<int> Ids;
  // The typed property reads the row the client currently stands on, so it changes with each Next.
  for (C.First(); !C.Eof(); C.Next()) Ids.push_back(System.Properties().GetUserIDNumber());
  std::sort(Ids.begin(), Ids.end());
  EXPECT_EQ(Ids, (std::vector<int>{2, 16}));
}

} // namespace
} // namespace kalvero
