/*
 * Runs the sign-in service: one shared instance that checks a user against the staff list, keeps
 * the login record and tells the rest of the program about changes. Login, SystemLogin and
 * LoginByUserIdNumber all end in DoLogin. That calls DoCanLogin and CanLoginSteps, which leave the
 * matched staff row in FRow, then fills the record from FRow, places hotel and department, sets
 * the state and announces the result. The readers lock the record and, with few exceptions, raise
 * while nobody is signed in. Initialization and Finalization bracket the life of the instance.
 */
#include "business/login/LoginSMX.h"

#include "business/access_rights/PersonelAccessFX.h"
#include "business/customers/CustomerFX.h"
#include "business/departments/CurrentModuleCL.h"
#include "business/departments/DepartmentFX.h"
#include "business/gdpr/GDPRApproveFX.h"
#include "business/hotels/HotelSMX.h"
#include "business/login/LoginCrashReport.h"
#include "business/notify/NotificationSMX.h"
#include "business/settings/HotelSetupTX.h"
#include "business/staff/PersonelKL.h"
#include "business/staff/PersonnelFX.h"
#include "core/FileLog.h"
#include "core/StringCL.h"
#include "core/SystemClassComponent.h"
#include "core/Win32CL.h"
#include "data/BaseX.h"
#include "data/PoolableState.h"
#include "data/XState.h"
#include "platform/os/Registry.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <cmath>
#include <unistd.h>

namespace kalvero {

// LoginSMX::Login and Finalization create and delete the service through these two functions.
struct TLoginSMXAccess {
  static TLoginSMX* Make() { return new TLoginSMX(); }
  static void Free(TLoginSMX* ALogin) { delete ALogin; }
};

namespace {

using PD = TPersonelDef;

// Guards GInstance. The lock is recursive because the constructor runs under it: a call to
// LoginAssigned from the same thread meanwhile does not block, and it gets null until the
// constructor has returned.
std::recursive_mutex GInstanceLock;
TLoginSMX* GInstance = nullptr;

// The console program takes its own branch in several steps below, among them the password check,
// the login state and the last login.
bool IsFormloader() {
  return GetProgramVariant() == TProgramVariant::Formloader;
}

// Method entry and exit of the logger, the exit also when the sign-in raises.
class TLogMethod {
public:
  explicit TLogMethod(std::string_view AName) {
    if (Log) Log->MethodEnter(AName);
  }
  ~TLogMethod() {
    if (Log) Log->MethodExit();
  }
  // A copy would report the method exit twice for one entry.
  TLogMethod(const TLogMethod&) = delete;
  TLogMethod& operator=(const TLogMethod&) = delete;
};

// An id of 0 or less, or one that is not found, gives an empty name. The lookup goes through the
// shared department object, so callers must not count on its current row afterwards.
std::string DepartmentName(int ADepartmentId) {
  if (ADepartmentId <= 0) return {};
  TDepartmentFX& D = TDepartmentFX::Shared();
  return D.FindPKDepartmentNumber(ADepartmentId) ? D.Properties().GetName() : std::string();
}

} // namespace

namespace LoginSMXDetail {
// The state observer of the session rows (LoginSMX_Session.cpp).
void AttachStateObserver();
void DetachStateObserver();
// The cash-box link queries of GetCashBox (LoginSMX_Properties.cpp).
void FreeCashBoxLinks();
} // namespace LoginSMXDetail

// --- The one instance
// ----------------------------------------------------------------------------------------

TLoginSMX::TLoginSMX() : TComponent(nullptr) {
  FLoginInfo.SetTerminal(TWin32CL::GetTerminal("", true));
  FLoginInfo.SetTecTerminal(TWin32CL::GetTerminal("", false));
  {
    // The lock ends with this block, so the logout notice below goes out without it.
    std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
    SetLoginState(TLoginState::lsNotLoggedIn);
    SignOutValues();
  }
  NotificationSMX::Notifier().DoNotify(nullptr, TNotificationType::ntLogout, nullptr);
  // SignOutValues does not touch the cash desk, so its starting value 0 has to be turned into -1
  // separately.
  FLoginInfo.SetCashDeskId(-1);
  // Others get to know the service only now, when the record already holds its signed-out values.
  SignedInUser::Register(this);
  ModuleLauncher::SetLogin(this);
}

// The registration is cleared only if it still points here, so that another registered user object
// is not removed by mistake.
TLoginSMX::~TLoginSMX() {
  if (SignedInUser::Get() == this) SignedInUser::Register(nullptr);
  ModuleLauncher::SetLogin(nullptr);
}

// Creates the service on first use. Code that must not bring it to life calls LoginAssigned, which
// may return null.
TLoginSMX& LoginSMX::Login() {
  std::lock_guard<std::recursive_mutex> Guard(GInstanceLock);
  if (GInstance == nullptr) GInstance = TLoginSMXAccess::Make();
  return *GInstance;
}

TLoginSMX* LoginSMX::LoginAssigned() noexcept {
  std::lock_guard<std::recursive_mutex> Guard(GInstanceLock);
  return GInstance;
}

// Both callers hold FCriticalSection. The resets go through the setters, so the values of the user
// who leaves move into Old. Terminal, area, cash desk and project are not reset. A second call in
// a row empties the texts in Old, while its user id and department survive by their own rules.
void TLoginSMX::SignOutValues() {
  TLoginInfoClass& R = FLoginInfo;
  R.SetUserId(-1);
  R.SetUserLogin("");
  R.SetUserPassword("");
  R.SetUserGroup(TUserGroup::ugNone);
  R.SetUserType(TUserType::utNotDefined);
  R.SetUserFirstName("");
  R.SetUserLastName("");
  R.SetDepartmentId(-1);
  R.SetHotelNumber(-1);
  R.SetHotelId(-1);
  R.SetHotelName("");
  R.SetIsMasterLogin(false);
  R.SetExpires(0);
  R.SetExpiresIn(999);
  R.SetPreferredLanguageId(9);
  R.SetFDI("");
  R.SetWareId(0);
  R.SetWareGrId(0);
  R.SetGDPRAvailable(false);
}

// --- Readers ---------------------------------------------------------------------------------------------

void TLoginSMX::CheckSignedIn(const char* AMessage) const {
  if (FLoginState != TLoginState::lsLoggedIn) throw Exception(AMessage);
}

// Check and read happen under one lock, so a sign-out in another thread cannot fall between them.
// The value is returned as a copy and stays valid after the lock is gone.
template <class T> T TLoginSMX::Guarded(const char* AMessage, T (TLoginInfoClass::*AGet)() const) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  CheckSignedIn(AMessage);
  return (FLoginInfo.*AGet)();
}

int TLoginSMX::UserIDNumber() {
  return Guarded("TLoginSMX.GetUserIDNumber: Trying to read UserID number while not logged in.",
                 &TLoginInfoClass::UserId);
}

std::string TLoginSMX::Password() {
  return Guarded("TLoginSMX.GetPassword: Trying to read user password while not logged in.",
                 &TLoginInfoClass::UserPassword);
}

std::string TLoginSMX::Firstname() {
  return Guarded("Trying to read user firstname while not logged in.", &TLoginInfoClass::UserFirstName);
}

std::string TLoginSMX::Lastname() {
  return Guarded("TLoginSMX.GetLastName: Trying to read user lastname while not logged in.",
                 &TLoginInfoClass::UserLastName);
}

// Takes the lock itself instead of calling Firstname and Lastname, so that both parts come from
// the same user.
std::string TLoginSMX::FullName() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  CheckSignedIn("Trying to read user fullname while not logged in.");
  return FLoginInfo.UserFirstName() + " " + FLoginInfo.UserLastName();
}

TUserGroup TLoginSMX::UserGroup() {
  return Guarded("TLoginSMX.GetUserGroup: Trying to read user group while not logged in.",
                 &TLoginInfoClass::UserGroup);
}

TUserType TLoginSMX::UserType() {
  return Guarded("Trying to read user type while not logged in.", &TLoginInfoClass::UserType);
}

std::string TLoginSMX::FDI() {
  return Guarded("TLoginSMX.GetFDI: Trying to read FDI number while not logged in.", &TLoginInfoClass::FDI);
}

int TLoginSMX::PK_Department() {
  return Guarded("TLoginSMX.GetPK_Department: Trying to read PK_Department while not logged in.",
                 &TLoginInfoClass::DepartmentId);
}

// The check depends on Old. After a sign-out from customer 1001, Old holds 1001 and a read raises;
// when Old holds -1, the number is returned without a check, so a caller may get -1.
int TLoginSMX::HotelNumber() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  if (FLoginInfo.Old()->HotelId() >= 0) CheckSignedIn("Trying to read hotel number while not logged in.");
  return FLoginInfo.HotelNumber();
}

int TLoginSMX::HotelCustomerNumber() {
  return Guarded("Trying to read hotel customer number while not logged in.", &TLoginInfoClass::HotelId);
}

std::string TLoginSMX::HotelName() {
  return Guarded("Trying to read hotel name while not logged in.", &TLoginInfoClass::HotelName);
}

TDateTime TLoginSMX::Expires() {
  return Guarded("Trying to read password expiry date while not logged in.", &TLoginInfoClass::Expires);
}

int TLoginSMX::ExpiresIn() {
  return Guarded("Trying to read password expiry in days while not logged in.", &TLoginInfoClass::ExpiresIn);
}

int TLoginSMX::PreferredLanguageID() {
  return Guarded("TLoginSMX.GetPreferredLanguageID: Trying to read PreferredLanguageID while not logged in.",
                 &TLoginInfoClass::PreferredLanguageId);
}

TSelectorAreaFunctions TLoginSMX::Area() {
  return Guarded("TLoginSMX.GetArea: Trying to read Area while not logged in.", &TLoginInfoClass::Area);
}

int TLoginSMX::CashBox() {
  return Guarded("TLoginSMX.GetCashDesk: Trying to read CashDesk number while not logged in.",
                 &TLoginInfoClass::CashDeskId);
}

// This is a plain field without a getter, so Guarded cannot read it and its steps are repeated
// here.
int TLoginSMX::LocalGiftTokenHotelId() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  CheckSignedIn("Trying to read LocalGiftTokenHotelId while not logged in.");
  return FLoginInfo.LocalGiftTokenHotelId;
}

// Unlike the readers above, this makes no check: with nobody signed in the caller gets the reset
// values, empty texts and -1. It also creates the service if there is none yet.
void TLoginSMX::GetCurrentLoginInfo(std::string& APassword, std::string& AUserName, int& APK_Department,
                                    int& AHotelNumber, bool) {
  TLoginInfoClass& R = LoginSMX::Login().FLoginInfo;
  APassword = R.UserPassword();
  AUserName = R.UserLogin();
  APK_Department = R.DepartmentId();
  AHotelNumber = R.HotelNumber();
}

// A sign-in that follows a sign-out moves the -1 of the record into Old's hotel number, and then
// the current values are the last ones. After a sign-out from hotel 1, Old holds 1 and the values
// of the user who left are returned.
void TLoginSMX::GetLastLoginInfo(std::string& APassword, std::string& AUserName, int& APK_Department,
                                 int& AHotelNumber, bool Complete) {
  TLoginInfoClass* O = LoginSMX::Login().Old();
  if (O->HotelNumber() == -1)
    return GetCurrentLoginInfo(APassword, AUserName, APK_Department, AHotelNumber, Complete);
  APassword = O->UserPassword();
  AUserName = O->UserLogin();
  APK_Department = O->DepartmentId();
  AHotelNumber = O->HotelNumber();
}

// --- Sign-in ---------------------------------------------------------------------------------------------

TPersonnelFX& TLoginSMX::Staff() {
  // The staff query is set up once and kept for the life of the service, so staff rows added later
  // are not seen until a new service is made. A client that was closed in between is opened again.
  if (FPersonnel == nullptr) {
    FPersonnel = Create<TPersonnelFX>();
    FPersonnel->SelectUserForLogin();
  }
  if (!FPersonnel->GetClient().Active()) FPersonnel->GetClient().Open();
  return *FPersonnel;
}

// Works on FRow, so a row must have been read first; without one nothing matches. TrustedRow means
// that the caller picked the row by a query and there is nothing typed to compare. TrustedMaster
// passes here only for a row that stores no password.
bool TLoginSMX::PasswordMatches(std::string_view APassword, TCredential ACredential) const {
  if (!FRow.Found) return false;
  if (ACredential == TCredential::TrustedRow) return true;
  if (ACredential == TCredential::TrustedMaster) return FRow.PasswordHash.empty();
  return TString::VerifyStoredPassword(FRow.PasswordHash, APassword);
}

// Judges FRow by the hotel's business date, not by the clock. With a password date of 100 and 30
// days the expiry is 130: business date 130.9 is still valid, because only whole days are
// compared, and 131 has expired. AUpdate also writes the expiry into the record.
bool TLoginSMX::HasExpired(bool AUpdate) {
  if (FLoginInfo.IsMasterLogin()) return false;
  int Days = THotelSetupTX::SettingInt(TSetting::hsDefaultPasswordExpireAfter);
  // A default of 0 or less switches expiry off for everybody, even for a user with a period of
  // their own. With a positive default, the user's own period replaces it.
  if (Days <= 0) return false;
  if (FRow.PasswordExpireAfter > 0) Days = FRow.PasswordExpireAfter;
  const TDateTime Expiry = FRow.DateOfPassword + Days;
  const TDateTime Business = THotelSetupTX::SystemDateGet();
  const bool Expired = std::floor(Business) > std::floor(Expiry);
  if (AUpdate) {
    FLoginInfo.SetExpires(Expiry);
    // Cuts towards zero: an expiry of 130 at business date 127.5 leaves 2.5, stored as 2.
    FLoginInfo.SetExpiresIn(static_cast<int>(std::trunc(Expiry - Business)));
  }
  return Expired;
}

// Checks without signing in: the login record stays as it is, but FRow afterwards belongs to the
// user asked about.
TLoginError TLoginSMX::CanLogin(TSelectorAreaFunctions AModule, std::string_view AUserName,
                                std::string_view APassword, int APK_Department, int AHotelNumber) {
  return DoCanLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, TCredential::Typed);
}

TLoginError TLoginSMX::DoCanLogin(TSelectorAreaFunctions AModule, std::string_view AUserName,
                                  std::string_view APassword, int APK_Department, int AHotelNumber,
                                  TCredential ACredential) {
  // Cleared before anything can fail, so that a refused check never leaves the row of an earlier
  // user behind.
  FRow = TStaffRow{};
  if (AUserName.empty()) return TLoginError::erInvalidLogin;
  // An exception from the steps becomes erUnspecifiedError, so callers deal with a result and not
  // with a failure of the data access.
  try {
    return CanLoginSteps(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential);
  } catch (const Exception& E) {
    // The password is never among the logged values.
    if (Log) {
      if (IsFormloader())
        Log->Add(TLogEntryType::letError, E.Message(), "UserID;PK_Department;HotelNumber",
                 {std::string(AUserName), APK_Department, AHotelNumber}, TParamPrintStyle::ppsBasic);
      else
        Log->Add(TLogEntryType::letError, std::string(ClassName()) + "CanLogin Exception",
                 "UserID;PK_Department;HotelNumber;Exception",
                 {std::string(AUserName), APK_Department, AHotelNumber, E.Message()},
                 TParamPrintStyle::ppsBasic);
    }
    return TLoginError::erUnspecifiedError;
  }
}

// There are two ways through. The support name or the area afExecDummy finds the user by name
// alone and checks the department separately. All others need one staff row in which name,
// department and hotel agree, and then a right to the area.
TLoginError TLoginSMX::CanLoginSteps(TSelectorAreaFunctions AModule, std::string_view AUserName,
                                     std::string_view APassword, int APK_Department, int AHotelNumber,
                                     TCredential ACredential) {
  // Noted before the access rights are loaded for the user under test, because it decides at the
  // end whether they must be put back.
  const bool WasSignedIn = SignedIn();
  TBasicClient& C = Staff().GetClient();
  const bool IsMasterName = AnsiSameText(AUserName, PersonelKL::MasterLogin);
  const bool TypedMasterName = AnsiSameText(APassword, PersonelKL::MasterLogin);
  // The values are copied out of the client, as later steps read them long after its current row
  // may have moved.
  auto ReadRow = [&] {
    FRow.Found = true;
    FRow.UserIdNumber = C.FieldByName(PD::UserIDNumber).AsInteger();
    FRow.UserIDCode = C.FieldByName(PD::UserIDCode).AsString();
    FRow.PasswordHash = C.FieldByName(PD::PasswordHash).AsString();
    FRow.PasswordExpireAfter = C.FieldByName(PD::PasswordExpireAfter).AsInteger();
    FRow.DateOfPassword = C.FieldByName(PD::DateOfPassword).AsDateTime();
    FRow.Group = static_cast<TUserGroup>(C.FieldByName(PD::UserGroup).AsInteger());
    FRow.Type = static_cast<TUserType>(C.FieldByName(PD::UserTypeNumber).AsInteger());
    FRow.FirstName = C.FieldByName(PD::FirstName).AsString();
    FRow.LastName = C.FieldByName(PD::LastName).AsString();
    FRow.LanguageIDPrefered = C.FieldByName(PD::LanguageIDPrefered).AsInteger();
    FRow.FDI = C.FieldByName(PD::FDI).AsString();
    // A staff row may come without a department or hotel; null becomes -1, which the record also
    // uses for none.
    FRow.PK_Department =
        C.FieldByName("Pk_Department").IsNull() ? -1 : C.FieldByName("Pk_Department").AsInteger();
    FRow.HotelNumber = C.FieldByName("HotelNumber").IsNull() ? -1 : C.FieldByName("HotelNumber").AsInteger();
  };

  // The first row with the name wins. Its department may differ from the one asked for, which is
  // why PlaceHotelAndDepartment takes the arguments and not the row on this way.
  if (IsMasterName || AModule == TSelectorAreaFunctions::afExecDummy) {
    for (C.First(); !C.Eof(); C.Next())
      if (AnsiSameText(C.FieldByName(PD::UserIDCode).AsString(), AUserName)) {
        ReadRow();
        break;
      }
    bool DepartmentOk = false;
    if (FRow.Found) {
      TBasicClient& D = TDepartmentFX::Shared().GetClient();
      // The department must exist in the department list. Hotel -1 accepts it by key alone; with
      // hotel 2, a department of hotel 1 does not pass.
      for (D.First(); !D.Eof() && !DepartmentOk; D.Next())
        DepartmentOk =
            D.FieldByName(TDepartmentsDef::PK_Department).AsInteger() == APK_Department &&
            (AHotelNumber == -1 || D.FieldByName(TDepartmentsDef::HotelNumber).AsInteger() == AHotelNumber);
    }
    if (!DepartmentOk && !IsMasterName) return TLoginError::erInvalidLogin;
    // A support login whose name is not in the staff list counts as a system user: only the support password
    // passes then, and no other user's row is read.
    const TUserType Type = FRow.Found ? FRow.Type : TUserType::utSystem;
    // A typed password is compared with the support password. For TrustedMaster it is enough that
    // one is configured, and for TrustedRow this is false, so the row alone decides.
    const bool MasterPassword =
        ACredential == TCredential::TrustedMaster
            ? PersonelKL::MasterPasswordConfigured()
            : ACredential == TCredential::Typed && PersonelKL::IsMasterPassword(APassword);
    const bool RowPassword = PasswordMatches(APassword, ACredential);
    // The console program judges expiry before anything else and has no result for a support name
    // typed as the password.
    if (IsFormloader()) {
      if (Type < TUserType::utSystem && RowPassword && HasExpired(false))
        return TLoginError::erPasswordExpired;
      if (MasterPassword) return TLoginError::erNone;
      if (AModule == TSelectorAreaFunctions::afExecDummy && RowPassword) return TLoginError::erNone;
      return TLoginError::erInvalidLogin;
    }
    // For user types below utSystem expiry applies, and the support password counts only together
    // with the support name.
    if (Type < TUserType::utSystem) {
      const bool Passes = (IsMasterName && MasterPassword) || RowPassword;
      // The expiry is told only to whoever knows the password.
      if (Passes && HasExpired(false)) return TLoginError::erPasswordExpired;
      if (TypedMasterName) return TLoginError::erMasterPasswordRequired;
      return Passes ? TLoginError::erNone : TLoginError::erInvalidLogin;
    }
    // Types from utSystem upwards skip the expiry. Their own stored password counts only for
    // afExecDummy; under the support name with another area the support password is needed.
    if (MasterPassword) return TLoginError::erNone;
    if (AModule == TSelectorAreaFunctions::afExecDummy && RowPassword) return TLoginError::erNone;
    return TLoginError::erInvalidLogin;
  }

  // A user with several departments has several rows, so the search goes on until department and
  // hotel fit too. ANNA, linked to department 5 only, finds no row for department 6 and gets the
  // same erInvalidLogin as for a wrong password.
  for (C.First(); !C.Eof(); C.Next()) {
    const TField& Pk = C.FieldByName("Pk_Department");
    const TField& Hotel = C.FieldByName("HotelNumber");
    if (AnsiSameText(C.FieldByName(PD::UserIDCode).AsString(), AUserName) && !Pk.IsNull() &&
        Pk.AsInteger() == APK_Department && !Hotel.IsNull() && Hotel.AsInteger() == AHotelNumber) {
      ReadRow();
      break;
    }
  }
  if (!FRow.Found) return TLoginError::erInvalidLogin;
  TLoginError Result = TLoginError::erNone;
  // Expiry is looked at only after the password has matched, so a wrong password is reported as an
  // invalid login even when it has expired as well.
  if (!PasswordMatches(APassword, ACredential))
    Result = TLoginError::erInvalidLogin;
  else if (FRow.Type < TUserType::utSystem && HasExpired(false))
    Result = TLoginError::erPasswordExpired;
  // Comes last because it overrides both results above.
  if (TypedMasterName) Result = TLoginError::erMasterPasswordRequired;
  if (Result != TLoginError::erNone) return Result;

  TPersonelAccessFX& Access = TPersonelAccessFX::Shared();
  // The shared access object holds the rights of one user at a time, so they are loaded for the
  // user under test before the area is asked for.
  Access.LoadAccessForUser(FRow.UserIdNumber);
  if (Access.HasAccess(static_cast<int>(AModule), TProgramPart::ppSelector) == TAccessLevel::alNoAccess)
    Result = TLoginError::erNoAccess;
  // Puts the rights of the signed-in user back. Without this, a mere CanLogin for someone else
  // would leave that person's rights in force.
  if (WasSignedIn) Access.LoadAccessForUser(FLoginInfo.UserId());
  return Result;
}

// The rights are loaded again on each call, since the shared object may have been used for another
// user in the meantime. With nobody signed in the answer is no access.
TAccessLevel TLoginSMX::HasAccess(TSelectorAreaFunctions AArea, int AFunction) {
  if (!SignedIn()) return TAccessLevel::alNoAccess;
  TPersonelAccessFX& Access = TPersonelAccessFX::Shared();
  Access.LoadAccessForUser(FLoginInfo.UserId());
  return Access.HasAccess(AFunction, AArea);
}

TLoginError TLoginSMX::Login(TSelectorAreaFunctions AModule, std::string_view AUserName,
                             std::string_view APassword, int APK_Department, int AHotelNumber, int AProjectID,
                             bool ConfirmLogin) {
  return DoLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, AProjectID, ConfirmLogin,
                 TCredential::Typed);
}

// The outcome is in AResult, as the return value is true on every path. No department configured
// or a usable one gives erNone; an unknown department, or a hotel without a customer, leaves
// AResult as it came in. Only department and hotel are recorded: no user is set and the login
// state does not change.
bool TLoginSMX::DirectLoginDepartment(TLoginError& AResult) {
  const int D = THotelSetupTX::SettingInt(TSetting::hsDirectLoginDepartment);
  if (D <= 0) {
    AResult = TLoginError::erNone;
    return true;
  }
  TDepartmentFX Q(nullptr);
  Q.SelectLoginDepartments();
  Q.WhereSQL().Add("AND PK_Department = " + std::to_string(D));
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (C.IsEmpty()) return true;
  const int Hotel = C.FieldByName(TDepartmentsDef::HotelNumber).AsInteger();
  int Customer = -1;
  if (Hotel < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(Hotel, Customer)) return true;
  FLoginInfo.SetDepartmentId(D);
  FLoginInfo.SetHotelId(Customer);
  FLoginInfo.SetHotelNumber(Hotel);
  AResult = TLoginError::erNone;
  return true;
}

// The order of the steps matters. The check fills FRow, FillRecord copies it, the support flag is
// set before the hotel and department are placed, and the state changes only when the record is
// complete.
TLoginError TLoginSMX::DoLogin(TSelectorAreaFunctions AModule, std::string_view AUserName,
                               std::string_view APassword, int APK_Department, int AHotelNumber,
                               int AProjectID, bool ConfirmLogin, TCredential ACredential) {
  TLogMethod Method("TLoginSMX.Login");
  TLoginError Result = DoCanLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential);
  if (ConfirmLogin) Result = TLoginError::erInvalidLogin;
  if (APK_Department > 0) FLoginInfo.SetDepartmentId(APK_Department);
  if (Result != TLoginError::erNone) {
    // The cheap tests come first: asking for the program part raises in a program that fixes none.
    if (!IsFormloader() && AUserName.empty() && APassword.empty() && APK_Department == 0 &&
        AHotelNumber == 0 && TCurrentModuleCL::ProgramPart() == TProgramPart::ppCashier) {
      // Result comes in as erInvalidLogin, because DoCanLogin refuses the empty name. Whatever
      // comes out, no ntLoginFailed is sent on this way.
      DirectLoginDepartment(Result);
      return Result;
    }
    NotificationSMX::Notifier().DoNotify(this, TNotificationType::ntLoginFailed, nullptr);
    return Result;
  }

  FillRecord(AModule, AUserName, APassword, AProjectID);
  if (IsFormloader()) {
    FLoginInfo.SetGDPRAvailable(TGDPRApproveFX::DbUserExists(FRow.UserIDCode));
  } else if (FRow.Found && TGDPRApproveFX::DbUserExists(FRow.UserIDCode) &&
             FLoginInfo.Old()->DepartmentId() < 1) {
    PoolableState::StatePool()->UpdateSystemUser(FLoginInfo.UserLogin());
  }
  SetLoggedInProjectNumberPK(AProjectID);
  if (Log) Log->SetUserNumber(FLoginInfo.UserId());
  // Set before PlaceHotelAndDepartment, which reads it to choose between the arguments and the
  // staff row.
  FLoginInfo.SetIsMasterLogin(ACredential == TCredential::TrustedMaster
                                  ? PersonelKL::MasterPasswordConfigured()
                                  : ACredential == TCredential::Typed &&
                                        TPersonnelFX::IsMasterLogin(AUserName, APassword));
  PlaceHotelAndDepartment(AModule, APK_Department, AHotelNumber);

  int HCN = -1;
  TCustomerFX::GetCustomerNumberFromHotelNumber(FLoginInfo.HotelNumber(), HCN);
  TLoginInfoClass* O = FLoginInfo.Old();
  // Must run before SetHotelId, which moves the -1 into Old. After a sign-out from customer 1001,
  // a sign-in at 1002 clears the cash desk, while one at 1001 keeps it.
  if (FLoginInfo.HotelId() == -1 && O->HotelId() != -1 && O->HotelId() != HCN) FLoginInfo.SetCashDeskId(-1);
  FLoginInfo.SetHotelId(HCN);
  FLoginInfo.SetHotelName(THotelSMX::HotelName(FLoginInfo.HotelNumber(), false));
  FLoginInfo.LocalGiftTokenHotelId = -1;
  TPersonelAccessFX::Shared().LoadAccessForUser(FLoginInfo.UserId());
  // Replaces the group and type that FillRecord took from the staff row, so a support login counts
  // as a system user whatever its row says.
  if (FLoginInfo.IsMasterLogin()) {
    FLoginInfo.SetUserGroup(TUserGroup::ugVendrune);
    FLoginInfo.SetUserType(TUserType::utSystem);
  }
  // Old has a user id only after a sign-out, so this passes the log entry of this process from the
  // previous user to the new one.
  if (O->UserId() > 0) {
    const TProcessIdentity Me = ProcessIdentity();
    ChangePersonnelLogInfo(O->UserId(), FLoginInfo.UserId(), Me.Pid, Me.ComputerName);
  }
  // An empty password passes the checks without signing in (the support login without a password); the
  // console program signs in all the same.
  const bool HasPassword =
      ACredential == TCredential::TrustedMaster ? PersonelKL::MasterPasswordConfigured() : !APassword.empty();
  // SetLoginState saves the last login from the record, so user, department and hotel must be in
  // place by now.
  if (HasPassword || IsFormloader()) SetLoginState(TLoginState::lsLoggedIn);
  // Comes after the state change, because until then the readers raise for any listener that asks
  // who has signed in.
  Announce();
  return Result;
}

// Takes the user from FRow as CanLoginSteps left it. Hotel and department are not set here; they
// follow in PlaceHotelAndDepartment.
void TLoginSMX::FillRecord(TSelectorAreaFunctions AModule, std::string_view AUserName,
                           std::string_view APassword, int AProjectID) {
  TLoginInfoClass& R = FLoginInfo;
  R.SetArea(AModule);
  if (FRow.Found) {
    R.SetUserId(FRow.UserIdNumber);
    R.SetUserLogin(FRow.UserIDCode);
    R.SetUserGroup(FRow.Group);
    R.SetUserType(FRow.Type);
    R.SetUserFirstName(FRow.FirstName);
    R.SetUserLastName(FRow.LastName);
    R.SetPreferredLanguageId(FRow.LanguageIDPrefered);
    R.SetFDI(FRow.FDI);
  } else {
    // A support login without a staff row: nobody else's values.
    R.SetUserId(0);
    R.SetUserLogin(UpperCase(AUserName));
    R.SetUserGroup(TUserGroup::ugNone);
    R.SetUserType(TUserType::utSystem);
    R.SetUserFirstName("");
    R.SetUserLastName("");
    R.SetPreferredLanguageId(9);
    R.SetFDI("");
  }
  R.SetUserPassword(std::string(APassword));
  R.ProjectID = AProjectID;
}

// An ordinary sign-in takes both values from the matched staff row. A support login or afExecDummy
// takes the arguments, as its row may belong to another department or be absent.
void TLoginSMX::PlaceHotelAndDepartment(TSelectorAreaFunctions AModule, int APK_Department,
                                        int AHotelNumber) {
  TLoginInfoClass& R = FLoginInfo;
  if (R.IsMasterLogin() || AModule == TSelectorAreaFunctions::afExecDummy) {
    TCustomerFX& Hotels = TCustomerFX::SharedHotels();
    // An unknown hotel number is not stored. A support login then gets the hotel on which the list
    // stands; another user keeps the number that is already in the record.
    if (AHotelNumber >= 0 && Hotels.LocateHotel(AHotelNumber))
      R.SetHotelNumber(AHotelNumber);
    else if (R.IsMasterLogin() && !Hotels.Client().IsEmpty())
      R.SetHotelNumber(Hotels.Client().FieldByName(TCustomerDef::HotelNumber).AsInteger());
    // Without a department the first one of the hotel just chosen is used, so the hotel has to be
    // settled before. The console program leaves the department as it is.
    if (APK_Department > 0) {
      R.SetDepartmentId(APK_Department);
    } else if (!IsFormloader()) {
      TDepartmentFX Q(nullptr);
      Q.SelectForHotel(std::to_string(R.HotelNumber()));
      TBasicClient& C = Q.GetClient();
      C.Open();
      if (!C.IsEmpty()) {
        C.First();
        R.SetDepartmentId(C.FieldByName(TDepartmentsDef::PK_Department).AsInteger());
      }
    }
    return;
  }
  if (FRow.Type < TUserType::utSystem && HasExpired(false)) HasExpired(true);
  R.SetDepartmentId(FRow.PK_Department);
  R.SetHotelNumber(FRow.HotelNumber);
}

void TLoginSMX::Announce() {
  TLoginInfoClass& R = FLoginInfo;
  TLoginInfoClass* O = R.Old();
  // Uses Log without a check, so call it only when Log is set. The qualified
  // kalvero::DepartmentName picks the free function above, which takes an id, and not the method
  // of the same name.
  auto Entry = [](std::string_view AText, const TLoginInfoClass& AR) {
    Log->Add(TLogEntryType::letInfo, AText, "UserId;DepartmentId;Department;HCN;HotelNumber;Hotel",
             {AR.UserLogin(), AR.DepartmentId(), kalvero::DepartmentName(AR.DepartmentId()), AR.HotelId(),
              AR.HotelNumber(), AR.HotelName()},
             TParamPrintStyle::ppsBasic);
  };
  // Old gets a department from a reset to -1 or from AlignDepartmentId. Before the first such step
  // it is 0 and the sign-in is announced as a login; later ones are announced as a user change.
  if (O->DepartmentId() < 1) {
    NotificationSMX::Notifier().DoNotify(this, TNotificationType::ntLogin, nullptr);
    if (Log) Entry("Login completed", R);
  } else {
    NotificationSMX::Notifier().DoNotify(this, TNotificationType::ntUserChange, nullptr);
    if (Log) {
      Entry("User changed successfully from:", *O);
      Entry("User changed successfully to:", R);
    }
  }
}

// Signs in as the first row of a query that the caller has prepared, without a typed password. It
// goes through DoLogin with afExecDummy, so the user is looked up again by name in the staff list,
// and record, log and notices are the same as for a typed sign-in.
TLoginError TLoginSMX::SignInAsRow(TPersonnelFX& AQuery, int AHotelNumber, bool AMasterRule) {
  TBasicClient& C = AQuery.GetClient();
  C.Open();
  if (C.IsEmpty()) return TLoginError::erUnspecifiedError;
  C.First();
  const std::string Code = C.FieldByName(PD::UserIDCode).AsString();
  const TCredential Credential =
      AMasterRule && Code == PersonelKL::MasterLogin ? TCredential::TrustedMaster : TCredential::TrustedRow;
  // The stored value stands in for the password: it is what the sign-in records, never what it compares.
  const std::string Password =
      Credential == TCredential::TrustedMaster ? std::string() : C.FieldByName(PD::PasswordHash).AsString();
  // The department is the default one for the hotel; DoLogin refuses the sign-in if it is not in
  // the department list, except under the support name.
  const int D = TDepartmentFX::GetDefaultAutoChargeDepartment(AHotelNumber, true);
  const int Project = IsFormloader() ? -1 : 0;
  return DoLogin(TSelectorAreaFunctions::afExecDummy, Code, Password, D, AHotelNumber, Project, false,
                 Credential);
}

// Ordinary users are refused, because no password is asked for on this way. Only utSystem turns on
// the rule that treats the support name as a support login.
TLoginError TLoginSMX::SystemLogin(TUserType AUserType, int AHotelNumber) {
  if (AUserType == TUserType::utOrdinary) return TLoginError::erInvalidLogin;
  TPersonnelFX Q(nullptr);
  Q.SetValues(PD::UserTypeNumber, Variant(static_cast<int>(AUserType)));
  Q.SelectOnlyActive(false);
  // "The first" system user is the one with the lowest key, the same on every server.
  Q.SetOrderBySQL(TTrustedSql("ORDER BY dbo.Personel.UserIDNumber"));
  return SignInAsRow(Q, AHotelNumber, AUserType == TUserType::utSystem);
}

TLoginError TLoginSMX::LoginByUserIdNumber(int AUserIdNumber, int AHotelNumber) {
  TPersonnelFX Q(nullptr);
  Q.SetValues(PD::UserIDNumber, Variant(AUserIdNumber));
  Q.SelectOnlyActive(false);
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (C.IsEmpty()) return TLoginError::erUnspecifiedError;
  // The same refusal as in SystemLogin, but the type is known only once the row has been read.
  if (C.FieldByName(PD::UserTypeNumber).AsInteger() == static_cast<int>(TUserType::utOrdinary))
    return TLoginError::erInvalidLogin;
  return SignInAsRow(Q, AHotelNumber, false);
}

void TLoginSMX::Logout(bool) {
  {
    std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
    // The state changes first, so SaveLastLogin has nothing to do here and the stored last login
    // keeps the user who leaves. Listeners are called under the lock; it is recursive, so they can
    // call the readers on this thread, which then raise.
    SetLoginState(TLoginState::lsNotLoggedIn);
    SignOutValues();
    NotificationSMX::Notifier().DoNotify(this, TNotificationType::ntLogout, nullptr);
  }
}

// Returns false, with nothing written, for a password that is too short, one that looks like a
// stored hash, or an unknown user. The change goes through a query of its own on AState, so the
// staff list kept by the service does not show it.
bool TLoginSMX::ChangePassword(TDbState* AState, int AUserIdNumber, std::string_view ANewPassword) {
  const int Minimum = THotelSetupTX::SettingInt(TSetting::hsMinimumPasswordLength);
  if (static_cast<int>(utf8::Count(ANewPassword)) < Minimum) return false;
  // A new password shaped like a stored hash would be stored unchanged and could never be typed in.
  if (TString::IsPasswordHash(ANewPassword)) return false;
  TPersonnelFX Q(nullptr, AState);
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (!C.Locate(PD::UserIDNumber, Variant(AUserIdNumber))) return false;
  C.Edit();
  C.FieldByName(PD::PasswordHash).SetAsString(TString::MakePasswordHash(ANewPassword));
  // The date is written together with the hash, because expiry counts from it; an old date would
  // let the new password expire too early.
  C.FieldByName(PD::DateOfPassword).SetAsDateTime(THotelSetupTX::SystemDateGet());
  C.Post();
  C.ApplyUpdates(-1);
  return true;
}

// UserIDNumber raises when nobody is signed in, so this needs a signed-in user. Record and FRow
// are touched only after the database change has succeeded.
bool TLoginSMX::ChangePassword(TDbState* AState, std::string_view ANewPassword) {
  if (!ChangePassword(AState, UserIDNumber(), ANewPassword)) return false;
  FLoginInfo.SetUserPassword(std::string(ANewPassword));
  // The staff list is not read again: the row's new date is the one just written.
  FRow.DateOfPassword = THotelSetupTX::SystemDateGet();
  HasExpired(true);
  return true;
}

// --- Login state and the last login ------------------------------------------------------------------------

void TLoginSMX::SetLoginState(TLoginState AState) {
  const bool Changed = FLoginState != AState;
  FLoginState = AState;
  // The console program saves only on the change to signed in; setting the same state again writes
  // nothing.
  if (IsFormloader()) {
    if (!Changed || AState != TLoginState::lsLoggedIn) return;
    // The system sign-in of the console program is not remembered as anybody's last login.
    if (UpperCase(Trim(FLoginInfo.UserLogin())) == PersonelKL::MasterLogin) {
      TDepartmentFX& D = TDepartmentFX::Shared();
      if (D.FindPKDepartmentNumber(FLoginInfo.DepartmentId()) && D.Properties().GetAutocharge()) return;
    }
  }
  SaveLastLogin();
}

// Database and terminal are part of the key, so each pair remembers its own last login. A default
// database state must exist, which LoadLastLoginInfo tests first.
std::string TLoginSMX::LastLoginKey() const {
  return "Software\\Kalvero\\" + TXState::GetDefaultState()->GetDatabaseName() + "\\" + FLoginInfo.Terminal();
}

void TLoginSMX::SaveLastLogin() {
  if (FLoginState != TLoginState::lsLoggedIn) return;
  try {
    os::TRegistry Reg;
    if (!Reg.OpenKey(LastLoginKey(), true)) return;
    // The password is never remembered; a value left by an older version goes.
    Reg.DeleteValue("LastPassword");
    Reg.WriteString("LastUserName", FLoginInfo.UserLogin());
    Reg.WriteInteger("LastDepartment", FLoginInfo.DepartmentId());
    Reg.WriteInteger("LastHotelNumber", FLoginInfo.HotelNumber());
  } catch (const ERegistryException&) {
    // A store that cannot be written leaves the last login unsaved.
  }
}

// Fills only the gaps in the record: an empty name, or a department or hotel of -1. With the
// record at department 5 and 6 in the store, 5 stays. Nothing is signed in by this.
void TLoginSMX::LoadLastLoginInfo() {
  std::string UserName = FLoginInfo.UserLogin();
  int Hotel = FLoginInfo.HotelNumber();
  int Department = FLoginInfo.DepartmentId();
  if (TXState::GetDefaultStateAssigned()) {
    os::TRegistry Reg;
    if (Reg.KeyExists(LastLoginKey()) && Reg.OpenKey(LastLoginKey(), false)) {
      // A number that is missing or unreadable becomes -1, so one bad value does not stop the
      // others from being used.
      auto Int = [&](std::string_view AName) {
        try {
          return Reg.ReadInteger(AName);
        } catch (const ERegistryException&) {
          return -1;
        }
      };
      Hotel = Int("LastHotelNumber");
      UserName = Reg.ReadString("LastUserName");
      Department = Int("LastDepartment");
    }
  }
  if (FLoginInfo.UserLogin().empty()) FLoginInfo.SetUserLogin(UserName);
  if (FLoginInfo.DepartmentId() == -1) FLoginInfo.SetDepartmentId(Department);
  if (FLoginInfo.HotelNumber() == -1) FLoginInfo.SetHotelNumber(Hotel);
}

// --- Unit --------------------------------------------------------------------------------------------------

void LoginSMX::Initialization() {
  // Clearing up first makes a repeated call start from nothing: no service, no link queries and no
  // observer from the time before.
  Finalization();
  LoginSMXDetail::AttachStateObserver();
  LoginCrashReport::Register();
}

void LoginSMX::Finalization() {
  LoginCrashReport::Unregister();
  LoginSMXDetail::FreeCashBoxLinks();
  // The observer goes first: it may still need the service while the pool says goodbye.
  LoginSMXDetail::DetachStateObserver();
  // The pointer is taken out under the lock and the service is freed after it. While the
  // destructor runs, LoginAssigned already returns null, and with no service the delete does
  // nothing.
  TLoginSMX* Service = nullptr;
  {
    std::lock_guard<std::recursive_mutex> Guard(GInstanceLock);
    Service = GInstance;
    GInstance = nullptr;
  }
  TLoginSMXAccess::Free(Service);
}

const TUnit LoginSMXUnit{"LoginSMX", LoginSMX::Initialization, LoginSMX::Finalization};

} // namespace kalvero
