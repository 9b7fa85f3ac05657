/*
 * Checks which hotels a signed-in user may work in, and that signing in with a project picks up
 * that project's colour. The fixture adds hotel 2 (customer 1002) with department 6, where BO
 * works, beside customer 1001, where ANNA signs in. The hotel test signs users in one after
 * another on the same service, so the answers also show that nothing is left over from the user
 * before.
 */
#include "business/login/LoginSMX.h"
#include "business/login/LoginTestSupport.h"
#include "business/projects/ProjectCodesFX.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using enum TLoginError;
constexpr auto Booking = TSelectorAreaFunctions::afExecBooking;

class LoginHotelsTest : public testing::LoginRoadTest {
protected:
  // The base fixture goes first, because the rows added below need what it sets up; TearDown
  // undoes the two steps in reverse.
  void SetUp() override {
    LoginRoadTest::SetUp();
    ProjectCodesFX::Initialization();
    // A second hotel with a department that only BO works in.
    Add("Customer", {{"CustomerNumber", Variant(1002)},
                     {"CustomerTypeNumber", Variant(7)},
                     {"HotelNumber", Variant(2)},
                     {"LASTNAME", Variant("Hotel Two")},
                     {"MARKASDELETED", Variant(0)}});
    Add("Departments", {{"PK_Department", Variant(6)},
                        {"DepartmentNumber", Variant("1")},
                        {"Name", Variant("Front")},
                        {"HotelNumber", Variant(2)},
                        {"MarkAsDeleted", Variant(0)}});
    AddUser(13, "BO", "bo-pw", 1, 4);
    Link(13, 6);
    AddUser(20, "WEB", "web-pw", 5, 4);
  }
  void TearDown() override {
    ProjectCodesFX::Finalization();
    LoginRoadTest::TearDown();
  }
};

TEST_F(LoginHotelsTest, HotelsFollowTheSignedInUsersDepartments) {
  EXPECT_FALSE(Service().CanUserLoginAtHotel(1001)) << "nobody signed in";
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  EXPECT_TRUE(Service().CanUserLoginAtHotel(1001));
  EXPECT_FALSE(Service().CanUserLoginAtHotel(1002));
  EXPECT_FALSE(Service().CanUserLoginAtHotel(9999)) << "no such hotel";

  // Another user in the same process gets their own hotels, not the list built for ANNA.
  ASSERT_EQ(Service().Login(Booking, "BO", "bo-pw", 6, 2, 0, false), erNone);
  EXPECT_FALSE(Service().CanUserLoginAtHotel(1001));
  EXPECT_TRUE(Service().CanUserLoginAtHotel(1002));
  Service().Logout();
  EXPECT_FALSE(Service().CanUserLoginAtHotel(1002)) << "signed out";

  // System and web users, and the support login, may work anywhere.
  ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone);
  EXPECT_TRUE(Service().CanUserLoginAtHotel(1002));
  // This fixture adds no customer 4711, so a yes here shows that a system user's answer does not
  // hang on a matching hotel row.
  EXPECT_TRUE(Service().CanUserLoginAtHotel(4711));
  ASSERT_EQ(Service().LoginByUserIdNumber(20, 1), erNone);
  EXPECT_EQ(Service().UserType(), TUserType::utKalveroOnline);
  EXPECT_TRUE(Service().CanUserLoginAtHotel(1002));
  Service().Logout();
  // The support login passes by the hash configured here; it signs in at hotel 1 and may still
  // work at customer 1002.
  Configure("MasterPasswordHash=" + TString::MakePasswordHash("Support-Pw") + "\n");
  ASSERT_EQ(Service().Login(Booking, "vendrune", "Support-Pw", 5, 1, 0, false), erNone);
  EXPECT_TRUE(Service().CanUserLoginAtHotel(1002));
}

TEST_F(LoginHotelsTest, SignedInProjectGivesItsColour) {
  Add("ProjectCodes", {{"PK_ProjectCode", Variant(3)},
                       {"Number", Variant("P3")},
                       {"Name", Variant("Fair")},
                       {"Color", Variant(0x00FFFF)},
                       {"Period", Variant(0)}});
  // Project 3 goes through DoLogin to SetLoggedInProjectNumberPK, the same method that is called
  // directly further down with 8.
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 3, false), erNone);
  EXPECT_EQ(Service().LoggedInProjectNumberPK(), 3);
  EXPECT_EQ(Service().LoggedInProjectColor(), 0x00FFFF);
  Service().SetLoggedInProjectNumberPK(8); // unknown project: the colour stays
  EXPECT_EQ(Service().LoggedInProjectNumberPK(), 8);
  EXPECT_EQ(Service().LoggedInProjectColor(), 0x00FFFF);
}

} // namespace
} // namespace kalvero
