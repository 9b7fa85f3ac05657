/*
 * Exercises the login service from its record of current and previous values, through system and
 * typed sign-ins, access rights, expiry and password change, to the start parameters. The record
 * and parameter tests are plain; the others use the LoginRoadTest fixture, which supplies the
 * database, the configuration and a subscriber collecting the notifications in order. SYSTEM is
 * user 2 and ANNA user 12, and successful sign-ins mainly use department 5 and hotel 1. The
 * service keeps its staff list, so tests that change stored passwords restart it with Finalization
 * and Initialization before relying on the new rows.
 */
#include "business/access_rights/PersonelAccessFX.h"
#include "business/login/LoginSMX.h"
#include "business/login/LoginTestSupport.h"
#include "business/settings/HotelSetupTX.h"
#include "business/staff/PersonnelFX.h"
#include "data/XState.h"
#include "platform/os/Registry.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using testing::LoginRoadTest;
using enum TLoginError;
using enum TNotificationType;
constexpr auto Dummy = TSelectorAreaFunctions::afExecDummy;
constexpr auto Booking = TSelectorAreaFunctions::afExecBooking;

std::string LastLoginValue(const std::string& AName) {
  os::TRegistry Reg;
  if (!Reg.OpenKey("Software\\Kalvero\\kalvero.db\\" + LoginSMX::Login().Terminal(), false))
    return "<no key>";
  return Reg.ValueExists(AName) ? Reg.ReadString(AName) : "<none>";
}

// --- The login record
// -----------------------------------------------------------------------------------------

TEST(LoginRecord, EachSetterKeepsThePreviousValueByItsOwnRule) {
  TLoginInfoClass R(true);
  // The first reset moves 12 to Old. The second finds -1 as the current value and must not
  // overwrite the 12 with it.
  R.SetUserId(12);
  R.SetUserId(-1);
  R.SetUserId(-1);
  EXPECT_EQ(R.Old()->UserId(), 12) << "a second reset keeps the first real id";
  TLoginInfoClass Z(true);
  Z.SetUserId(-1);
  EXPECT_EQ(Z.Old()->UserId(), 0) << "0 to -1 copies nothing";

  // Going from 5 to 7 leaves Old at 0; only the reset to -1 moves the department in force, 7, into
  // Old.
  R.SetDepartmentId(5);
  R.SetDepartmentId(7);
  EXPECT_EQ(R.Old()->DepartmentId(), 0);
  R.SetDepartmentId(-1);
  EXPECT_EQ(R.Old()->DepartmentId(), 7);

  // The desk works the other way round from the department: the reset to -1 leaves Old alone, and
  // the change from 3 to 4 moves the 3.
  R.SetCashDeskId(3);
  R.SetCashDeskId(-1);
  EXPECT_EQ(R.Old()->CashDeskId(), 0) << "clearing the desk keeps Old";
  R.SetCashDeskId(3);
  R.SetCashDeskId(4);
  EXPECT_EQ(R.Old()->CashDeskId(), 3);

  // The first 999 moves 30 to Old; setting 999 again is no change and must not push the 30 out.
  R.SetExpiresIn(30);
  R.SetExpiresIn(999);
  EXPECT_EQ(R.Old()->ExpiresIn(), 30);
  R.SetExpiresIn(999);
  EXPECT_EQ(R.Old()->ExpiresIn(), 30);

  R.SetUserLogin("ANNA");
  R.SetUserLogin("BO");
  EXPECT_EQ(R.Old()->UserLogin(), "ANNA") << "names always move";
  R.ProjectID = 4;
  // The chain is one level deep, so a setter called on Old has nowhere to move the previous value.
  R.Old()->SetUserId(77);
  EXPECT_EQ(R.Old()->Old(), nullptr);
  EXPECT_EQ(R.Old()->UserId(), 77) << "Old has no Old: its setters only store";

  // The department is already -1 and Old still holds 7 from above; aligning copies the current
  // value into Old without needing a change.
  R.SetDepartmentId(-1);
  R.AlignDepartmentId();
  EXPECT_EQ(R.Old()->DepartmentId(), -1);
}

// --- The service object
// --------------------------------------------------------------------------------------

TEST_F(LoginRoadTest, OneServiceWhoseReadersRefuseWhileNobodyIsSignedIn) {
  // The first call creates the service, which is why exactly one logout notification is expected
  // below.
  TLoginSMX& A = LoginSMX::Login();
  EXPECT_EQ(&A, &LoginSMX::Login());
  EXPECT_EQ(SignedInUser::Get(), &A);
  EXPECT_EQ(Subscriber->Got, (std::vector<TNotificationType>{ntLogout})) << "the creation signs out";
  EXPECT_EQ(A.UserName(), "");
  // The texts are compared word for word. Some begin with the class and method and some do not, so
  // a message made uniform in the service fails here.
  const std::vector<std::pair<std::function<void()>, std::string>> Readers{
      {[&] { A.UserIDNumber(); },
       "TLoginSMX.GetUserIDNumber: Trying to read UserID number while not logged in."},
      {[&] { A.Password(); }, "TLoginSMX.GetPassword: Trying to read user password while not logged in."},
      {[&] { A.PK_Department(); },
       "TLoginSMX.GetPK_Department: Trying to read PK_Department while not logged in."},
      {[&] { A.FullName(); }, "Trying to read user fullname while not logged in."},
      {[&] { A.CashBox(); }, "TLoginSMX.GetCashDesk: Trying to read CashDesk number while not logged in."},
      {[&] { A.HotelNumber(); }, "Trying to read hotel number while not logged in."}};
  for (const auto& [Read, Text] : Readers) {
    try {
      Read();
      // Records the failure without leaving the loop, so the remaining readers are still tried.
      ADD_FAILURE() << "no exception: " << Text;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), Text);
    }
  }
  EXPECT_FALSE(A.IsVendruneLogin());
}

// --- The system sign-in
// --------------------------------------------------------------------------------------

TEST_F(LoginRoadTest, SystemUserSignsInAtTheAutoChargeDepartment) {
  {
    os::TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Kalvero\\kalvero.db\\" + Service().Terminal(), true));
    Reg.WriteString("LastPassword", "left by an older version");
  }
  // The order matters: the second pass follows the sign-out of the first and therefore expects a
  // user change where the first expects a login.
  for (TProgramVariant Variant : {TProgramVariant::Formsmith, TProgramVariant::Formloader}) {
    SCOPED_TRACE(static_cast<int>(Variant));
    SetProgramVariant(Variant);
    // Drops what the creation and the previous pass's sign-out announced, so that only this
    // sign-in is compared.
    Subscriber->Got.clear();
    ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone);
    EXPECT_TRUE(Service().SignedIn());
    EXPECT_EQ(Service().UserName(), "SYSTEM");
    EXPECT_EQ(Service().UserIDNumber(), 2);
    EXPECT_EQ(Service().UserType(), TUserType::utSystem);
    EXPECT_EQ(Service().PK_Department(), 5);
    EXPECT_EQ(Service().HotelNumber(), 1);
    EXPECT_EQ(Service().HotelCustomerNumber(), 1001);
    EXPECT_EQ(Service().HotelName(), "Hotel One");
    EXPECT_FALSE(Service().IsMasterLogin());
    EXPECT_FALSE(Service().GDPRAvailable()) << "SYSTEM has no database login of its own";
    // The console variant signs in with project -1, the other with 0.
    EXPECT_EQ(Service().Info().ProjectID, Variant == TProgramVariant::Formloader ? -1 : 0);
    // After the sign-out of a department-bound sign-in, the next one is a user change.
    EXPECT_EQ(Subscriber->Got, (std::vector<TNotificationType>{
                                   Variant == TProgramVariant::Formsmith ? ntLogin : ntUserChange}));
    EXPECT_EQ(LastLoginValue("LastUserName"), "SYSTEM");
    EXPECT_EQ(LastLoginValue("LastDepartment"), "5");
    EXPECT_EQ(LastLoginValue("LastHotelNumber"), "1");
    EXPECT_EQ(LastLoginValue("LastPassword"), "<none>") << "no password is ever remembered";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PersonnelLogInfo"), 0) << "a system user writes no session rows";
    TPersonnelFX& Staff = Service().Staff();
    EXPECT_EQ(&Staff, &Service().Staff()) << "made once";
    EXPECT_EQ(Staff.Owner(), &Service());
    EXPECT_TRUE(Staff.GetClient().Active());
    // The qualified name is needed because the loop variable Variant hides the type of that name.
    EXPECT_TRUE(Staff.GetClient().Locate("UserIDNumber", kalvero::Variant(2)))
        << "the staff list of the sign-in";
    // Ends the pass signed out; the next one depends on it for its user change.
    Service().Logout();
  }
}

TEST_F(LoginRoadTest, SystemSignInRefusals) {
  // An ordinary user type is refused, although the database is still complete at this point.
  EXPECT_EQ(Service().SystemLogin(TUserType::utOrdinary, -1), erInvalidLogin);

  Db.ExecuteNative("UPDATE Departments SET Autocharge = 0");
  EXPECT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erInvalidLogin)
      << "no automatic-charge department";
  EXPECT_EQ(Subscriber->Got.back(), ntLoginFailed);
  // Put back so that the next refusal can come only from the missing system user, which has an
  // error code of its own.
  Db.ExecuteNative("UPDATE Departments SET Autocharge = 1");

  Db.ExecuteNative("UPDATE Personel SET ActivePerson = 0 WHERE UserIDNumber = 2");
  EXPECT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erUnspecifiedError) << "no active system user";
  EXPECT_FALSE(Service().SignedIn());
}

TEST_F(LoginRoadTest, TheFirstSystemUserIsTheLowestKey) {
  // Key 1 lies below SYSTEM's 2, and the new user is linked to department 5 as well, so the choice
  // falls by key alone.
  AddUser(1, "ROBOT", "robot-pw", 2, 2);
  Link(1, 5);
  ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone);
  EXPECT_EQ(Service().UserName(), "ROBOT");
}

TEST_F(LoginRoadTest, SystemUserNamedLikeTheSupportLogin) {
  // Takes the support login's name for the system user. The same call is then refused without a
  // configured support password and accepted with one.
  Db.ExecuteNative("UPDATE Personel SET UserIDCode = 'VENDRUNE' WHERE UserIDNumber = 2");
  EXPECT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erInvalidLogin)
      << "no support password configured";

  Configure("MasterPasswordHash=" + TString::MakePasswordHash("Support-Pw") + "\n");
  ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone);
  EXPECT_TRUE(Service().SignedIn());
  EXPECT_TRUE(Service().IsVendruneLogin());
  EXPECT_EQ(Service().UserGroup(), TUserGroup::ugVendrune);
  EXPECT_EQ(Service().Password(), "") << "the support password is never known in the clear";
  Service().Logout();

  // Now neither a support password nor a stored one exists.
  Configure("");
  Db.ExecuteNative("UPDATE Personel SET PasswordHash = '' WHERE UserIDNumber = 2");
  LoginSMX::Finalization(); // the staff list is read once per service
  LoginSMX::Initialization();
  // The error code alone does not prove a sign-in: erNone comes back here while SignedIn stays
  // false.
  EXPECT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone) << "an empty stored password";
  EXPECT_FALSE(Service().SignedIn()) << "but nothing to sign in with";
  EXPECT_EQ(Service().HotelNumber(), 1) << "the checks passed: the hotel is readable";
}

// --- Typed passwords
// -----------------------------------------------------------------------------------------

TEST_F(LoginRoadTest, TypedSignInChecks) {
  Configure("MasterPasswordHash=" + TString::MakePasswordHash("Support-Pw") + "\n");
  // Refuses ANNA the cashier area: access value 2 means no access. Her other areas have no row and
  // stay open.
  Add("PersonelAccess",
      {{"UserIdNumber", Variant(12)},
       {"AreaNumber", Variant(10)},
       {"AreaFunctionNumber", Variant(static_cast<int>(TSelectorAreaFunctions::afExecCashier))},
       {"Access", Variant(2)}});
  // The stored form of the password, typed in below as if it were the password itself; it must be
  // refused.
  const std::string AnnaHash = TString::MakePasswordHash("anna-pw");
  struct TCase {
    TSelectorAreaFunctions Module;
    std::string Name, Password;
    int Department, Hotel;
    TLoginError Expected;
  };
  // Names and passwords match in any letter case, as the first row shows. ANNA fails with a wrong
  // password, a typed hash, department 9 or hotel 2. The support password opens SYSTEM's account,
  // while the support name typed as ANNA's password asks for the master password. The support
  // login itself passes with department 77, yet it too is refused when the hash is typed.
  const TCase Cases[] = {
      {Dummy, "anna", "ANNA-PW", 5, 1, erNone},
      {Dummy, "ANNA", "wrong", 5, 1, erInvalidLogin},
      {Dummy, "ANNA", AnnaHash, 5, 1, erInvalidLogin},
      {Dummy, "ANNA", "anna-pw", 9, 1, erInvalidLogin},
      {Dummy, "ANNA", "Vendrune", 5, 1, erMasterPasswordRequired},
      {Dummy, "", "anna-pw", 5, 1, erInvalidLogin},
      {Dummy, "SYSTEM", "sys-pw", 5, -1, erNone},
      {Dummy, "SYSTEM", TString::MakePasswordHash("sys-pw"), 5, -1, erInvalidLogin},
      {Dummy, "SYSTEM", "support-pw", 5, 1, erNone},
      {Booking, "ANNA", "anna-pw", 5, 1, erNone},
      {Booking, "ANNA", AnnaHash, 5, 1, erInvalidLogin},
      {Booking, "ANNA", "anna-pw", 5, 2, erInvalidLogin},
      {Booking, "ANNA", "vendrune", 5, 1, erMasterPasswordRequired},
      {TSelectorAreaFunctions::afExecCashier, "ANNA", "anna-pw", 5, 1, erNoAccess},
      {Booking, "vendrune", "Support-Pw", 77, 1, erNone},
      {Booking, "VENDRUNE", TString::MakePasswordHash("Support-Pw"), 77, 1, erInvalidLogin},
  };
  for (const TCase& C : Cases) {
    // Names the failing row of the table, since all the rows share one expectation.
    SCOPED_TRACE(C.Name + " / " + C.Password + " / " + std::to_string(static_cast<int>(C.Module)));
    EXPECT_EQ(Service().CanLogin(C.Module, C.Name, C.Password, C.Department, C.Hotel), C.Expected);
  }
}

TEST_F(LoginRoadTest, AccessIsTheSignedInUsersOwnAndNoneWhileNobodyIsSignedIn) {
  // Adds one access row. A stored 0 reads back as read-only and a stored 2 as no access; a
  // function without a row is read-write.
  const auto Right = [this](int AUser, TProgramPart AArea, int AFunction, int AAccess) {
    Add("PersonelAccess", {{"UserIdNumber", Variant(AUser)},
                           {"AreaNumber", Variant(static_cast<int>(Ord(AArea)))},
                           {"AreaFunctionNumber", Variant(AFunction)},
                           {"Access", Variant(AAccess)}});
  };
  // Booking's rights are stored under the reception area, so these rows answer for Booking below.
  // Function 3 also gets a night audit row with another value, which shows that the area is part
  // of the key.
  Right(12, TProgramPart::ppReception, 3, 0);
  Right(12, TProgramPart::ppReception, 4, 2);
  Right(12, TProgramPart::ppNightAudit, 3, 2);
  Right(2, TProgramPart::ppReception, 5, 2); // SYSTEM's
  using enum TAccessLevel;
  constexpr auto NightAudit = TSelectorAreaFunctions::afExecNightAudit;
  // SYSTEM's row for function 5 exists already, but the refusal here comes from nobody being
  // signed in; the missing-row rule of read-write does not apply then.
  EXPECT_EQ(Service().HasAccess(Booking, 5), alNoAccess) << "nobody signed in";

  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  struct TCase {
    TSelectorAreaFunctions Area;
    int Function;
    TAccessLevel Expected;
  };
  const TCase Anna[] = {
      {Booking, 3, alReadOnly},     {Booking, 4, alNoAccess},
      {Booking, 5, alReadWrite},   // no row of hers: read-write, whatever another user has
      {NightAudit, 3, alNoAccess}, // the area counts: the same function elsewhere
      {NightAudit, 4, alReadWrite},
  };
  for (const TCase& C : Anna) {
    SCOPED_TRACE(std::to_string(static_cast<int>(C.Area)) + "/" + std::to_string(C.Function));
    EXPECT_EQ(Service().HasAccess(C.Area, C.Function), C.Expected);
  }
  // Another user's rights loaded meanwhile are not the answer.
  TPersonelAccessFX::Shared().LoadAccessForUser(2);
  EXPECT_EQ(Service().HasAccess(Booking, 5), alReadWrite);

  Service().Logout();
  EXPECT_EQ(Service().HasAccess(Booking, 5), alNoAccess) << "signed out";
  // The same two functions now answer the other way: 5 is closed by SYSTEM's own row, and 3 is
  // open because the read-only row belongs to ANNA.
  ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), erNone);
  EXPECT_EQ(Service().HasAccess(Booking, 5), alNoAccess) << "SYSTEM's own right";
  EXPECT_EQ(Service().HasAccess(Booking, 3), alReadWrite);
}

TEST_F(LoginRoadTest, ExpiryIsToldOnlyForTheRightPassword) {
  // Passwords last 30 days here, and the two system dates lie one day apart on either side of that
  // limit.
  Setting("DefaultPasswordExpireAfter", "30");
  Db.ExecuteNative("UPDATE System SET SystemDate = '20240331'");
  // The system date is changed directly in the table, so the settings have to read it again before
  // the check.
  THotelSetupTX::SystemDateReload();
  EXPECT_EQ(Service().CanLogin(Booking, "ANNA", "anna-pw", 5, 1), erNone) << "the 30th day still counts";
  Db.ExecuteNative("UPDATE System SET SystemDate = '20240401'");
  THotelSetupTX::SystemDateReload();
  EXPECT_EQ(Service().CanLogin(Booking, "ANNA", "anna-pw", 5, 1), erPasswordExpired);
  // A wrong password gets the ordinary refusal even when the right one has expired, so the expiry
  // is told only to someone who knows the password.
  EXPECT_EQ(Service().CanLogin(Booking, "ANNA", "wrong", 5, 1), erInvalidLogin);
  // The Dummy area follows the same rule as Booking, in both the right and the wrong case.
  EXPECT_EQ(Service().CanLogin(Dummy, "ANNA", "anna-pw", 5, 1), erPasswordExpired);
  EXPECT_EQ(Service().CanLogin(Dummy, "ANNA", "wrong", 5, 1), erInvalidLogin);
}

TEST_F(LoginRoadTest, SupportNameWithoutStaffRowReadsNobodyElsesRow) {
  Configure("MasterPasswordHash=" + TString::MakePasswordHash("Support-Pw") + "\n");
  ASSERT_EQ(Service().Login(Booking, "vendrune", "Support-Pw", 5, 1, 0, false), erNone);
  // No staff row stands behind the support name, so the number is 0 and the full name is just the
  // blank that joins two empty names. Another person's data here would mean the list was read at
  // whatever row it stood on.
  EXPECT_EQ(Service().UserIDNumber(), 0);
  EXPECT_EQ(Service().UserName(), "VENDRUNE");
  EXPECT_EQ(Service().FullName(), " ");
  EXPECT_EQ(Service().UserType(), TUserType::utSystem);
  EXPECT_EQ(Service().UserGroup(), TUserGroup::ugVendrune);
}

TEST_F(LoginRoadTest, AnnouncementsAndTheDepartmentOfAFailedSignIn) {
  // Creates the service first, so that the logout announced by its creation is cleared and stays
  // out of the sequence below.
  Service();
  Subscriber->Got.clear();
  // Department 7 is refused for ANNA with confirmation on; the list at the end shows that this
  // also sends a failed-login notification.
  EXPECT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 7, 1, 0, true), erInvalidLogin) << "ConfirmLogin";
  EXPECT_EQ(Service().Info().DepartmentId(), 7) << "a failed sign-in still keeps the department";
  EXPECT_FALSE(Service().SignedIn());
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  // A second sign-in without a sign-out between announces a plain login again; only the one after
  // Logout is a user change.
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  Service().Logout();
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  EXPECT_EQ(Subscriber->Got,
            (std::vector<TNotificationType>{ntLoginFailed, ntLogin, ntLogin, ntLogout, ntUserChange}));
  EXPECT_EQ(Service().FullName(), "FirstANNA LastANNA");
  EXPECT_EQ(Service().PK_Department(), 5);
}

TEST_F(LoginRoadTest, ChangedPasswordIsStoredAsItsHash) {
  ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), erNone);
  {
    TUnitOfWork Work("ChangePassword");
    // A new password that looks like a stored hash is refused, and the same unit of work remains
    // usable for the next call.
    EXPECT_FALSE(Service().ChangePassword(Work.State(), TString::MakePasswordHash("x"))) << "hash-shaped";
    EXPECT_TRUE(Service().ChangePassword(Work.State(), "New-Secret"));
    Work.Commit();
  }
  // The password was given as "New-Secret" yet equals the hash of "new-secret", so its letter case
  // does not count. The sign-in at the end uses a third spelling.
  EXPECT_EQ(Rows("SELECT PasswordHash FROM Personel WHERE UserIDNumber = 12").front().front().AsString(),
            TString::MakePasswordHash("new-secret"));
  LoginSMX::Finalization(); // a new service reads the staff list afresh
  LoginSMX::Initialization();
  EXPECT_EQ(Service().CanLogin(Booking, "ANNA", "NEW-secret", 5, 1), erNone);
}

// --- Start parameters
// ----------------------------------------------------------------------------------------

TEST(LoginParams, ExtractCommandLineParams) {
  TLoginInfo I;
  // The value begins after the first colon and keeps later colons and blanks, so "Se cret:x"
  // survives whole. The user name is put in upper case, the password is not.
  EXPECT_TRUE(TLoginSMX::ExtractCommandLineParams(
      {"/user:anna", "/Password:Se cret:x", "-Hotel:0", "/Department:0"}, I));
  EXPECT_EQ(I.UserLogin, "ANNA");
  EXPECT_EQ(I.UserPassword, "Se cret:x");
  EXPECT_EQ(I.HotelNumber, 0);
  EXPECT_EQ(I.DepartmentId, 0);
  // The preset 3 tells clearing from ignoring: a parser that merely skipped the bad value would
  // leave 3 in the record.
  for (const char* Hotel : {"-Hotel:-1", "-Hotel:abc"}) {
    TLoginInfo H;
    H.HotelNumber = 3;
    TLoginSMX::ExtractCommandLineParams({Hotel}, H);
    EXPECT_EQ(H.HotelNumber, 0) << Hotel << ": cleared first, the invalid value ignored";
  }
  // One call mixes a switch without a value, a longer word that begins with a known name, and a
  // number.
  EXPECT_TRUE(TLoginSMX::ExtractCommandLineParams({"/Nopic", "/UserX:abc", "/Project:4"}, I));
  EXPECT_TRUE(I.NoPicture);
  EXPECT_EQ(I.UserLogin, ":ABC");
  EXPECT_EQ(I.ProjectID, 4);
  // The same two arguments in either order: the last one decides the result, so a stray word is
  // forgiven when a switch follows it.
  EXPECT_TRUE(TLoginSMX::ExtractCommandLineParams({"abc", "/User:ANNA"}, I));
  EXPECT_FALSE(TLoginSMX::ExtractCommandLineParams({"/User:ANNA", "abc"}, I));
  // The switch order is fixed and an empty terminal adds nothing, not even a trailing blank.
  EXPECT_EQ(TLoginSMX::BuildParamList("ANNA", "pw", 3, 1, "", 0),
            "/User:ANNA /Password:pw /Department:3 /Hotel:1 /Project:0");
  EXPECT_EQ(TLoginSMX::BuildParamList("ANNA", "pw", 3, 1, "T1", 0),
            "/User:ANNA /Password:pw /Department:3 /Hotel:1 /Project:0 /Terminal:T1");
  EXPECT_EQ(TLoginSMX::ProgramPartToSelectorArea(TProgramPart::ppNightAuditStub),
            TSelectorAreaFunctions::afExecNightAudit);
  // The selector has no area of its own and maps to the dummy area.
  EXPECT_EQ(TLoginSMX::ProgramPartToSelectorArea(TProgramPart::ppSelector), Dummy);
}

} // namespace
} // namespace kalvero
