// Unit LoginSMX: the process-wide login service. It decides whether a user may sign in, keeps the login
// record of the signed-in user and the login state, announces sign-in, sign-out, user change and failed
// sign-in on the notification bus, remembers the last login per database and terminal, and keeps the
// session rows (PersonnelLogInfo) through the broadcaster's messages 41 and 42.
//
// Passwords: a typed password is always hashed before it is compared with a stored hash, so a stored hash
// typed in is refused. The program's own sign-ins (SystemLogin, LoginByUserIdNumber, LoginViaCard) trust
// the staff row they found and skip the comparison; every other check stays. No password is written to the
// registry, a log or a command line.
#pragma once

#include "business/login/LoginInfo.h"
#include "business/session/SignedInUser.h"
#include "core/ModuleLauncher.h"
#include "core/SystemTL.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Units.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

class TBasicClient;
class TDbState;
class TDepartmentFX;
class TPersonnelFX;
class TStateObserver;

class TLoginSMX : public TComponent, public ISignedInUser, public IModuleLogin {
public:
  static constexpr const char* StaticClassName() { return "TLoginSMX"; }
  const char* ClassName() const noexcept { return StaticClassName(); }

  // The pool name of every session-row write; message 41 for it is ignored.
  static constexpr std::string_view SessionRowStateName = "PersonnelLogInfo_SaveToDb";

  // --- Sign-in and sign-out -------------------------------------------------------------------------------
  TLoginError Login(TSelectorAreaFunctions AModule, std::string_view AUserName, std::string_view APassword,
                    int APK_Department, int AHotelNumber, int AProjectID, bool ConfirmLogin);
  TLoginError CanLogin(TSelectorAreaFunctions AModule, std::string_view AUserName, std::string_view APassword,
                       int APK_Department, int AHotelNumber);
  // Signs in as the first active staff row of the type (lowest UserIDNumber).
  TLoginError SystemLogin(TUserType AUserType, int AHotelNumber);
  TLoginError LoginByUserIdNumber(int AUserIdNumber, int AHotelNumber);
  TLoginError LoginViaCard(TSelectorAreaFunctions AModule, std::string_view ALoginCardCode);
  TLoginError LoginViaParams(TSelectorAreaFunctions AModule);
  // isChangingUser has no effect.
  void Logout(bool isChangingUser = false);
  // The caller's unit of work commits. A new password that looks like a stored hash is refused.
  static bool ChangePassword(TDbState* AState, int AUserIdNumber, std::string_view ANewPassword);
  bool ChangePassword(TDbState* AState, std::string_view ANewPassword);
  void UpdateCashDeskId(int ACashDeskId) { FLoginInfo.SetCashDeskId(ACashDeskId); }
  void AlignDepartmentId() { FLoginInfo.AlignDepartmentId(); }
  void SetDepartmentIDForLogin(int aDepartmentID) noexcept { FDepartmentIDForLogin = aDepartmentID; }

  // --- The signed-in user ---------------------------------------------------------------------------------
  TLoginState LoginState() const noexcept { return FLoginState; }
  bool SignedIn() override { return FLoginState == TLoginState::lsLoggedIn; }
  int UserIDNumber();
  std::string UserName() const { return FLoginInfo.UserLogin(); }
  std::string Password();
  std::string Firstname();
  std::string Lastname();
  std::string FullName();
  TUserGroup UserGroup();
  TUserType UserType();
  std::string FDI();
  int PK_Department();
  int HotelNumber();
  int HotelCustomerNumber();
  std::string HotelName();
  TDateTime Expires();
  int ExpiresIn();
  int PreferredLanguageID();
  TSelectorAreaFunctions Area();
  int CashBox();
  int LocalGiftTokenHotelId();
  std::string Terminal() const { return FLoginInfo.Terminal(); }
  std::string TecTerminal() const { return FLoginInfo.TecTerminal(); }
  bool NoPicture() const { return FLoginInfo.NoPicture(); }
  bool WebUpdate() const { return FLoginInfo.Webupdate(); }
  bool IsMasterLogin() const { return FLoginInfo.IsMasterLogin(); }
  bool GDPRAvailable() const { return FLoginInfo.GDPRAvailable(); }
  bool IsVendruneLogin() const {
    return FLoginState == TLoginState::lsLoggedIn && FLoginInfo.IsMasterLogin();
  }
  TLoginInfoClass* Old() const noexcept { return FLoginInfo.Old(); }
  // The record itself (tests and the unit's own helpers).
  TLoginInfoClass& Info() noexcept { return FLoginInfo; }

  int LoggedInProjectNumberPK() const noexcept { return FLoggedProjectNumberPK; }
  // Above 0 the project's colour is looked up in the shared project list.
  void SetLoggedInProjectNumberPK(int Value);
  int LoggedInProjectColor() const noexcept { return FLoggedInProjectColor; }
  // Whether the cashier's payment terminal is reachable; a change is logged with its old and new value.
  bool WifiPinpadIsAvailable() const noexcept { return FWifiPinpadIsAvailable; }
  void SetWifiPinpadIsAvailable(bool Value);
  // Whether the signed-in user may work at the hotel of that hotel customer (through the departments).
  bool CanUserLoginAtHotel(int AHotelCustomerNumber);
  // The signed-in user's access to one function of the area, read from the user's rights (a function without
  // a row is read-write); alNoAccess while nobody is signed in.
  TAccessLevel HasAccess(TSelectorAreaFunctions AArea, int AFunction);

  // The previous login of this process (the current one while there was none); the registry is not read.
  static void GetLastLoginInfo(std::string& APassword, std::string& AUserName, int& APK_Department,
                               int& AHotelNumber, bool Complete = false);
  static void GetCurrentLoginInfo(std::string& APassword, std::string& AUserName, int& APK_Department,
                                  int& AHotelNumber, bool Complete = false);

  // --- Session rows ---------------------------------------------------------------------------------------
  // Writes one row for a new pooled connection while an ordinary user is signed in; false when nothing is
  // written.
  bool CreatePersonnelLogInfo(int apid, int aspid, std::string_view AComputerName);
  // Moves this process's rows to the new user while an ordinary user is signed in.
  bool ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber, int apid,
                              std::string_view AComputerName);
  // Deletes this process's rows, whoever is signed in.
  static bool DeletePersonnelLogInfo(int apid, std::string_view AComputerName);
  // The process id and computer name the session rows are written with (the name cut to the column's 50
  // characters). Tests fix them; std::nullopt returns to the running process's.
  struct TProcessIdentity {
    int Pid = 0;
    std::string ComputerName;
  };
  static TProcessIdentity ProcessIdentity();
  static void SetProcessIdentity(std::optional<TProcessIdentity> AValue);

  // --- Command line ---------------------------------------------------------------------------------------
  // The program's arguments without the program; a "/ParamsFd:<n>" argument is replaced by the lines on
  // that descriptor (how the launcher hands a module its start parameters).
  const std::vector<std::string>& AppParamList();
  void SetAppParamList(std::vector<std::string> AValue) { FAppParamList = std::move(AValue); }
  static bool NewLoginParameterFormat();
  static bool ExtractCommandLineParams(TLoginInfo& LoginInfo);
  static bool ExtractCommandLineParams(const std::vector<std::string>& AParams, TLoginInfo& LoginInfo);
  static std::string BuildParamList(std::string_view AUser, std::string_view APassword, int APK_Department,
                                    int AHotelNumber, std::string_view ATerminal, int AProjectID);
  static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart AModule);

  // --- Derived from the department, terminal, cash-box and staff lists (LoginSMX_Properties.cpp) ----------
  std::string DepartmentName();
  std::string DepartmentNumber();
  std::string CashBoxName();
  // The shared department list on the record's department, resp. the previous one.
  TDepartmentFX& Department();
  TDepartmentFX& DepartmentOld();
  bool LoginByPin();
  bool ForceUponOperator();
  bool UseOneClickPosting();
  bool QuickLogin();
  bool QuickUserChange();
  bool QuickUserChangeSelector();
  bool TerminalIsTablet();
  bool NoteOnFolioOpen();
  bool EnableTimeRegistration();
  bool GetOneClickPaymentOverride(bool AMultiple);
  // The cash desk linked to this terminal in the login's hotel, else the user's in the login's department;
  // -1 when none or more than one.
  int GetCashBox();
  // The rows GetCashBox read last (the staff link's when it exists); null when there are none.
  TBasicClient* CashBoxCD();
  // The user of the department whose password it is, when exactly one is; AModule and AHotelNumber are
  // not used. A password typed in is always hashed before it meets a stored hash.
  std::string GetUserNameFromPassword(TSelectorAreaFunctions AModule, std::string_view AUserIDCode,
                                      std::string_view APassword, int APK_Department, int AHotelNumber);
  // "<user> <business date> kl. <time>".
  static std::string GetSystemInfoText();
  // The staff list of the sign-in (SelectUserForLogin), made (owned by the service) and opened on first use.
  TPersonnelFX& Staff();

  // --- What the core and the settings read ----------------------------------------------------------------
  bool LoggedIn() override { return SignedIn(); }
  int UserIdNumber() override { return UserIDNumber(); }
  std::string GetUserName() override { return UserName(); }
  std::string GetPassword() override { return Password(); }
  int GetPK_Department() override { return PK_Department(); }
  int GetHotelNumber() override { return HotelNumber(); }
  std::string GetTerminal() override { return Terminal(); }

private:
  friend struct TLoginSMXAccess;
  TLoginSMX();
  // Only the unit's end frees the service.
  ~TLoginSMX() override;

  // How the password of a sign-in is checked.
  enum class TCredential : std::uint8_t {
    Typed,        // typed by a user: hashed and compared with the stored value
    TrustedRow,   // the program's own sign-in as a row it found: no comparison
    TrustedMaster // the system user named like the support login: the support login's rule
  };
  // The staff row that CanLogin found (the current row of the staff list).
  struct TStaffRow {
    bool Found = false;
    int UserIdNumber = 0;
    std::string UserIDCode;
    std::string PasswordHash;
    int PasswordExpireAfter = 0;
    TDateTime DateOfPassword = 0;
    TUserGroup Group = TUserGroup::ugNone;
    TUserType Type = TUserType::utNotDefined;
    std::string FirstName;
    std::string LastName;
    int LanguageIDPrefered = 9;
    std::string FDI;
    int PK_Department = -1;
    int HotelNumber = -1;
  };

  TLoginError DoLogin(TSelectorAreaFunctions AModule, std::string_view AUserName, std::string_view APassword,
                      int APK_Department, int AHotelNumber, int AProjectID, bool ConfirmLogin,
                      TCredential ACredential);
  TLoginError DoCanLogin(TSelectorAreaFunctions AModule, std::string_view AUserName,
                         std::string_view APassword, int APK_Department, int AHotelNumber,
                         TCredential ACredential);
  TLoginError CanLoginSteps(TSelectorAreaFunctions AModule, std::string_view AUserName,
                            std::string_view APassword, int APK_Department, int AHotelNumber,
                            TCredential ACredential);
  bool PasswordMatches(std::string_view APassword, TCredential ACredential) const;
  bool HasExpired(bool AUpdate);
  TLoginError SignInAsRow(TPersonnelFX& AQuery, int AHotelNumber, bool AMasterRule);
  bool DirectLoginDepartment(TLoginError& AResult);
  void FillRecord(TSelectorAreaFunctions AModule, std::string_view AUserName, std::string_view APassword,
                  int AProjectID);
  void PlaceHotelAndDepartment(TSelectorAreaFunctions AModule, int APK_Department, int AHotelNumber);
  void Announce();
  void SignOutValues();
  void SetLoginState(TLoginState AState);
  void SaveLastLogin();
  std::string LastLoginKey() const;
  void LoadLastLoginInfo();
  void CheckSignedIn(const char* AMessage) const;
  // A record value read under the lock, refused while nobody is signed in.
  template <class T> T Guarded(const char* AMessage, T (TLoginInfoClass::*AGet)() const);

  TLoginState FLoginState = TLoginState::lsNotLoggedIn;
  TLoginInfoClass FLoginInfo{true};
  TPersonnelFX* FPersonnel = nullptr; // owned as a component
  std::recursive_mutex FCriticalSection;
  int FDepartmentIDForLogin = 0;
  int FLoggedInProjectColor = 0;
  int FLoggedProjectNumberPK = 0;
  std::vector<std::string> FAppParamList;
  bool FAppParamListRead = false;
  bool FWifiPinpadIsAvailable = false;
  TStaffRow FRow;
  // The hotel numbers of FHotelListUserId's departments; -1: no list yet.
  std::vector<std::string> FHotelList;
  int FHotelListUserId = -1;
};

namespace LoginSMX {
// The one login service, made on first use.
TLoginSMX& Login();
// The service when it exists, else null.
TLoginSMX* LoginAssigned() noexcept;
void Initialization();
void Finalization();
} // namespace LoginSMX

extern const TUnit LoginSMXUnit;

} // namespace kalvero
