/*
 * Tests the values that the login service works out from its record after a sign-in: department
 * properties, the cash box, the system info text, and also the name found for a password and the
 * logged pinpad flag. Cases that need a user sign ANNA in through SignIn. Several then change only
 * the terminal through Info(), which shows that the answers follow the record as it stands and not
 * the moment of the sign-in.
 */
#include "business/departments/DepartmentFX.h"
#include "business/login/LoginTestSupport.h"
#include "core/FileLog.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

constexpr auto Booking = TSelectorAreaFunctions::afExecBooking;

// ANNA signed in at department 5 of hotel 1 (customer 1001) on terminal WS1.
class LoginPropertiesTest : public testing::LoginRoadTest {
protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    // The workstation and tablet columns for quick login get different values, so that a read of
    // the wrong column fails the test.
    Db.ExecuteNative("UPDATE Departments SET OneClickPayment = 1, UseQuickLogin = 0, QuickLoginTablet = 1 "
                     "WHERE PK_Department = 5");
    Add("Terminals", {{"TerminalNumber", Variant(3)}, {"Name", Variant("WS1")}, {"IsTablet", Variant(1)}});
    Add("Terminals", {{"TerminalNumber", Variant(4)}, {"Name", Variant("WS2")}, {"IsTablet", Variant(0)}});
  }
  void SignIn(const char* ATerminal) {
    // The terminal is set before Login, because a successful sign-in saves the last login under a
    // key that contains it. A failed ASSERT leaves only this helper; the calling test goes on.
    Service().Info().SetTerminal(ATerminal);
    ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), TLoginError::erNone);
  }
  // AHotel is the hotel's customer number (1001), not its hotel number (1). The result is the key
  // that the link rows refer to.
  int Box(const char* AName, int AHotel = 1001, int ADepartment = 5) {
    return Add("CashBox", {{"Name", Variant(AName)},
                           {"FK_CustomerHotel", Variant(AHotel)},
                           {"FK_Department", Variant(ADepartment)},
                           {"Amount", Variant(Currency::FromInt(0))}});
  }
  void TerminalLink(int ABox, int ATerminal) {
    Add("CashBoxTerminalXTab", {{"FkCashBox", Variant(ABox)}, {"FkTerminal", Variant(ATerminal)}});
  }
  void StaffLink(int ABox, int AUser) {
    Add("CashBoxPersonelXTab", {{"FK_CashBox", Variant(ABox)}, {"FK_Personel", Variant(AUser)}});
  }
};

TEST_F(LoginPropertiesTest, DepartmentPropertiesFollowTheRecordsDepartmentAndTerminal) {
  SignIn("WS1");
  EXPECT_EQ(Service().DepartmentName(), "Reception");
  EXPECT_EQ(Service().DepartmentNumber(), "1");
  EXPECT_TRUE(Service().TerminalIsTablet());
  EXPECT_TRUE(Service().QuickLogin()) << "the tablet column on a tablet";
  EXPECT_TRUE(Service().GetOneClickPaymentOverride(false));
  EXPECT_FALSE(Service().GetOneClickPaymentOverride(true));
  EXPECT_FALSE(Service().EnableTimeRegistration());
  // The terminal changes without a new sign-in, so QuickLogin has to judge it again: WS2 is no
  // tablet, and UseQuickLogin is 0.
  Service().Info().SetTerminal("WS2");
  EXPECT_FALSE(Service().QuickLogin()) << "the workstation column elsewhere";
  EXPECT_EQ(Service().Department().Properties().GetPK_Department(), 5);

  Service().Logout();
  EXPECT_THROW(Service().DepartmentName(), Exception);
}

TEST_F(LoginPropertiesTest, CashBoxOfTheTerminalElseOfTheUser) {
  const int Front = Box("Front");
  const int Bar = Box("Bar");
  const int Elsewhere = Box("Other hotel", 1002);
  TerminalLink(Front, 3);
  TerminalLink(Elsewhere, 4);
  StaffLink(Bar, 12);
  TerminalLink(Front, 5); // a terminal the list does not know

  SignIn("WS1");
  EXPECT_EQ(Service().GetCashBox(), Front);
  Service().UpdateCashDeskId(Front);
  EXPECT_EQ(Service().CashBoxName(), "Front");

  Service().Info().SetTerminal("WS2");
  EXPECT_EQ(Service().GetCashBox(), Bar) << "the terminal's cash box is in another hotel: the user's";
  ASSERT_NE(Service().CashBoxCD(), nullptr);
  EXPECT_EQ(Service().CashBoxCD()->FieldByName("Name").AsString(), "Bar");

  // An unknown terminal gives -1 although ANNA is still linked to Bar, so here the user's own box
  // does not stand in.
  Service().Info().SetTerminal("NOWHERE");
  EXPECT_EQ(Service().GetCashBox(), -1);

  // Terminal 3 now has both Front and Bar. The result is -1 rather than a pick of one, and ANNA's
  // own link to Bar does not settle it.
  TerminalLink(Bar, 3);
  Service().Info().SetTerminal("WS1");
  EXPECT_EQ(Service().GetCashBox(), -1) << "two cash boxes on the terminal";

  // Signing out leaves the cash desk in the record, so CashBoxName still has Front to look up and
  // raises. Setting the desk to -1 below turns that check off.
  Service().Logout();
  EXPECT_THROW(Service().CashBoxName(), Exception);
  Service().UpdateCashDeskId(-1);
  EXPECT_EQ(Service().CashBoxName(), "") << "no cash desk: no check";
}

TEST_F(LoginPropertiesTest, AUserWithoutCashBoxGetsNone) {
  Box("Front");
  SignIn("WS2");
  EXPECT_EQ(Service().GetCashBox(), -1);
  EXPECT_NE(Service().CashBoxCD(), nullptr) << "the terminal's empty rows";
  EXPECT_EQ(Service().CashBoxCD()->RecordCount(), 0);
}

TEST_F(LoginPropertiesTest, UserNameFromPasswordNamesOnlyASingleUserOfTheDepartment) {
  AddUser(13, "BO", "bo-pw", 1, 4);
  Link(13, 5);
  AddUser(14, "CARL", "bo-pw", 1, 4);
  Link(14, 6);
  // DORA is added by hand instead of through AddUser, so that PasswordHash holds the plain text
  // itself.
  Add("Personel", {{"UserIDNumber", Variant(15)},
                   {"UserIDCode", Variant("DORA")},
                   {"PasswordHash", Variant("plain-pw")},
                   {"UserTypeNumber", Variant(1)},
                   {"UserGroup", Variant(4)},
                   {"ActivePerson", Variant(1)},
                   {"MarkAsDeleted", Variant(0)}});
  Link(15, 5);
  Add("Departments", {{"PK_Department", Variant(6)},
                      {"DepartmentNumber", Variant("2")},
                      {"Name", Variant("Bar")},
                      {"HotelNumber", Variant(1)},
                      {"Autocharge", Variant(0)},
                      {"MarkAsDeleted", Variant(0)}});
  struct Case {
    const char* Code;
    std::string Password;
    int Department;
    const char* Name;
  };
  const Case Cases[] = {
      {"", "anna-pw", 5, "ANNA"},
      {"ANNA", "ANNA-PW", 5, "ANNA"}, // typed passwords ignore case
      {"", "anna-pw", 6, ""},         // not in that department
      {"", "bo-pw", 5, "BO"},         // CARL shares the password in another department
      {"", "plain-pw", 5, "DORA"},    // a plain password still stored
      {"", "wrong", 5, ""},
      {"", "", 5, ""},
      {"", TString::MakePasswordHash("anna-pw"), 5, ""}, // the stored hash typed in
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Password);
    EXPECT_EQ(Service().GetUserNameFromPassword(Booking, C.Code, C.Password, C.Department, 1), C.Name);
  }
  // BO now shares ANNA's password in department 5. Even with the code BO given, two matches yield
  // an empty name.
  Db.ExecuteNative("UPDATE Personel SET PasswordHash = '" + TString::MakePasswordHash("anna-pw") +
                   "' WHERE UserIDNumber = 13");
  LoginSMX::Finalization(); // the staff list is read once per service
  LoginSMX::Initialization();
  EXPECT_EQ(Service().GetUserNameFromPassword(Booking, "BO", "anna-pw", 5, 1), "")
      << "two users of the department";
}

TEST_F(LoginPropertiesTest, SystemInfoTextNamesTheUserOrTheAutomationUser) {
  SignIn("WS1");
  EXPECT_TRUE(TLoginSMX::GetSystemInfoText().starts_with("ANNA ")) << TLoginSMX::GetSystemInfoText();
  EXPECT_NE(TLoginSMX::GetSystemInfoText().find(" kl. "), std::string::npos);

  Setting("ReportAutomationUserName2", "Day Robot");
  AddUser(20, "AUTODAY", "day-pw", 3, 4);
  Link(20, 5);
  // A new service reads the staff list afresh, and the list now has AUTODAY.
  LoginSMX::Finalization();
  LoginSMX::Initialization();
  // With afExecDummy the user is found by name, and no access right to an area is asked for.
  ASSERT_EQ(Service().Login(TSelectorAreaFunctions::afExecDummy, "AUTODAY", "day-pw", 5, 1, 0, false),
            TLoginError::erNone);
  EXPECT_TRUE(TLoginSMX::GetSystemInfoText().starts_with("Day Robot ")) << TLoginSMX::GetSystemInfoText();
}

// Keeps each entry as one line of type number, text and formatted parameters, so that a whole log
// can be compared at once.
class CaptureLog : public TLogBase {
public:
  using TLogBase::Add;
  void Add(TLogEntryType AType, std::string_view AString, std::string_view AParamNames,
           std::span<const TVarRec> AConstArray, TParamPrintStyle AStyle) override {
    Lines.push_back(std::to_string(static_cast<int>(AType)) + "|" + std::string(AString) + "|" +
                    LogParamsToText(AParamNames, AConstArray, AStyle));
  }
  std::vector<std::string> Lines;
};

TEST_F(LoginPropertiesTest, PinpadAvailabilityIsStoredAndEachChangeLogged) {
  EXPECT_FALSE(Service().WifiPinpadIsAvailable());
  Service().SetWifiPinpadIsAvailable(true); // no logger: stored all the same
  EXPECT_TRUE(Service().WifiPinpadIsAvailable());
  auto Capture = std::make_unique<CaptureLog>();
  CaptureLog* Lines = Capture.get();
  // The capture is put in place only now, so the first change above is not recorded and a single
  // line is expected.
  std::unique_ptr<TLogBase> Saved = std::exchange(Log, std::move(Capture));
  Service().SetWifiPinpadIsAvailable(false);
  // The lines are copied before Log is restored, since that assignment destroys the capture that
  // Lines points to.
  const std::vector<std::string> Written = Lines->Lines;
  Log = std::move(Saved);
  EXPECT_FALSE(Service().WifiPinpadIsAvailable());
  EXPECT_EQ(Written,
            std::vector<std::string>{"1|TLoginSMX.SetWifiPinpadIsAvailable Value|Old=True; New=False"});
}

} // namespace
} // namespace kalvero
