// The sign-in vocabulary of unit PersonelTL that the login service keeps (the staff enumerations are in
// business/staff/PersonelTL.h): the login record with the values of the previous login in Old, the plain
// record of command-line login values, and the results and states of a sign-in. The ordinals are fixed.
#pragma once

#include "business/staff/PersonelTL.h"
#include "core/PersonelAccessTL.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

enum class TLoginError : std::uint8_t {
  erNone,
  erInvalidLogin,
  erNoAccess,
  erPasswordExpired,
  erUnspecifiedError,
  erMasterPasswordRequired,
};

enum class TLoginState : std::uint8_t { lsNotLoggedIn, lsLoggedIn };

// Login values read from a program's start parameters.
struct TLoginInfo {
  std::int32_t UserID = 0;
  std::string UserLogin;
  std::string UserFirstName;
  std::string UserLastName;
  std::string UserPassword;
  std::int32_t DepartmentId = 0;
  std::int32_t HotelNumber = 0;
  std::int32_t ProjectID = 0;
  std::string Terminal;
  bool NoPicture = false;
  bool Webupdate = false;
  TDateTime RunScheduled = 0;
  std::string FDI;
};

// The signed-in user's record. Every setter first decides by its own rule whether the current value moves
// into Old, so that a sign-out leaves the previous user's values there; the login service guards the record.
class TLoginInfoClass {
public:
  explicit TLoginInfoClass(bool WithOld);

  // Null in a record made without it, and always in Old itself.
  TLoginInfoClass* Old() const noexcept { return FOld.get(); }

#define KALVERO_LOGIN_FIELD(Type, Name)                                                                      \
  Type Name() const {                                                                                        \
    return F##Name;                                                                                          \
  }                                                                                                          \
  void Set##Name(Type Value)
  KALVERO_LOGIN_FIELD(std::int32_t, UserId);
  KALVERO_LOGIN_FIELD(std::string, UserLogin);
  KALVERO_LOGIN_FIELD(std::string, UserFirstName);
  KALVERO_LOGIN_FIELD(std::string, UserLastName);
  KALVERO_LOGIN_FIELD(std::string, UserPassword);
  KALVERO_LOGIN_FIELD(TUserGroup, UserGroup);
  KALVERO_LOGIN_FIELD(TUserType, UserType);
  KALVERO_LOGIN_FIELD(std::int32_t, DepartmentId);
  KALVERO_LOGIN_FIELD(std::int32_t, HotelId);
  KALVERO_LOGIN_FIELD(std::int32_t, HotelNumber);
  KALVERO_LOGIN_FIELD(std::string, HotelName);
  KALVERO_LOGIN_FIELD(TDateTime, Expires);
  KALVERO_LOGIN_FIELD(std::int32_t, ExpiresIn);
  KALVERO_LOGIN_FIELD(std::string, Terminal);
  KALVERO_LOGIN_FIELD(bool, NoPicture);
  KALVERO_LOGIN_FIELD(bool, Webupdate);
  KALVERO_LOGIN_FIELD(TDateTime, RunScheduled);
  KALVERO_LOGIN_FIELD(bool, IsMasterLogin);
  KALVERO_LOGIN_FIELD(std::int32_t, PreferredLanguageId);
  KALVERO_LOGIN_FIELD(std::int32_t, CashDeskId);
  KALVERO_LOGIN_FIELD(TSelectorAreaFunctions, Area);
  KALVERO_LOGIN_FIELD(std::string, FDI);
  KALVERO_LOGIN_FIELD(std::int32_t, WareId);
  KALVERO_LOGIN_FIELD(std::int32_t, WareGrId);
  KALVERO_LOGIN_FIELD(std::string, TecTerminal);
  KALVERO_LOGIN_FIELD(bool, GDPRAvailable);
#undef KALVERO_LOGIN_FIELD

  // Plain fields: written directly and never copied into Old.
  std::int32_t ProjectID = 0;
  std::int32_t LocalGiftTokenHotelId = 0;

  // Old.DepartmentId := DepartmentId.
  void AlignDepartmentId();

private:
  // Stores AValue in AField after copying the current value into Old's field when ACopy holds.
  template <class T> void Assign(T TLoginInfoClass::*AField, T AValue, bool ACopy);
  template <class T> void AssignAlways(T TLoginInfoClass::*AField, T AValue) {
    Assign(AField, std::move(AValue), true);
  }

  std::unique_ptr<TLoginInfoClass> FOld;
  std::int32_t FUserId = 0;
  std::string FUserLogin;
  std::string FUserFirstName;
  std::string FUserLastName;
  std::string FUserPassword;
  TUserGroup FUserGroup = TUserGroup::ugNone;
  TUserType FUserType = TUserType::utNotDefined;
  std::int32_t FDepartmentId = 0;
  std::int32_t FHotelId = 0;
  std::int32_t FHotelNumber = 0;
  std::string FHotelName;
  TDateTime FExpires = 0;
  std::int32_t FExpiresIn = 0;
  std::string FTerminal;
  bool FNoPicture = false;
  bool FWebupdate = false;
  TDateTime FRunScheduled = 0;
  bool FIsMasterLogin = false;
  std::int32_t FPreferredLanguageId = 0;
  std::int32_t FCashDeskId = 0;
  TSelectorAreaFunctions FArea = TSelectorAreaFunctions::afExecBooking;
  std::string FFDI;
  std::int32_t FWareId = 0;
  std::int32_t FWareGrId = 0;
  std::string FTecTerminal;
  bool FGDPRAvailable = false;
};

} // namespace kalvero
