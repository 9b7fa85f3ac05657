// Unit PersonnelFX: the staff business object over Personel: the login service's staff list, the other
// staff selects, the check of the built-in support login, a blank new user and the lookups on the shared
// instances.
#pragma once

#include "business/access/TableAccess.h"
#include "business/staff/PersonelTL.h"
#include "core/SystemTL.h"

#include <string>
#include <string_view>

namespace kalvero {

class TPersonnelFX : public TBasePersonelFX {
public:
  explicit TPersonnelFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonelFX(AOwner, AState, "TPersonnelFX") {}
  static constexpr const char* StaticClassName() { return "TPersonnelFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // --- Selects (they prepare the query; the caller opens it) ----------------------------------------
  // The login service's staff list: one row per user and linked department.
  void SelectUserForLogin();
  // Login rows of one user within the departments of the listed hotels (integers only).
  void SelectUserForLogin(int AUserIDNumber, std::string_view AHotelNumberCSV);
  void SelectUserForLogin(int AUserIDNumber, int AHotelNumber);
  // Login rows of one login name (bound, upper-cased in A to Z only); AHotelNumber < 0: any hotel.
  void SelectUserForLogin(std::string_view AUserName, int AHotelNumber);
  void SelectPersonelForLogin(int AHotelNumber, TCentralOfficeType ACentralBookingType,
                              TPersonelTypeSet APersonelTypeSet);
  void SelectOnlyActive(bool AOrderBy);
  void SelectOnlyActiveForUserChange();
  void ExcludeAutoDayNight();
  void SelectTreaters();
  void SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet);
  void SelectPersonelByDepartment(int ADepartmentNumber);
  void SelectPersonelByDepartment(std::string_view ADepartmentListCSV, bool UpgradeOnly);
  // The department comes later as the value "PK_Department".
  void SelectPersonelByDepartment();
  void SelectPersonelByHotel(int AHotelNumber);
  void SelectPersonelByPKDepartmentStr(std::string_view APKDepartmentStr, TPersonelTypeSet AUserTypeSet,
                                       bool AOnlyActive);
  void SelectPersonelByCategoryGroup(std::string_view ACategoryGroupCSV);
  void SelectPersonelForMIS();
  void SelectUserForLetter(int aLogin, int aCountry);
  void SelectDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber);
  // VisibleFields is accepted and not read.
  void SelectForSearch(std::string_view AHotels, bool AShowInactive, std::string_view AFirstName,
                       std::string_view ALastName, std::string_view AUserID, std::string_view VisibleFields);
  void SelectForReportAutomationSetup(TPersonelTypeSet APersonelTypeSet);

  // On the open client (exact match); utNotDefined when closed or not found.
  TUserType GetUserTypeNumber(std::string_view AUserIDCode);
  TUserType GetUserTypeNumber(int AUserIDNumber);

  // The ordinals of the set, ascending, joined by "," ({utOrdinary, utHotel} gives 1,7).
  static std::string GetPersonnelTypeString(TPersonelTypeSet ASet);

  // --- Shared instances (owned by the component pool; callers must not free them) ---------------------
  static TPersonnelFX* Shared();
  static TPersonnelFX* SharedActive();

  // --- Writes on the caller's unit of work ---------------------------------------------------------
  static bool CreateNew(TDbState* AState, int AId, int AZipCodeId, int APasswordExpireAfter,
                        TDateTime ASystemDate);
  static void SetLanguageID(TDbState* AState, int AUserIDNumber, int ALanguageID);
  static void SetLastWareGroupUsed(TDbState* AState, int AUserIDNumber, int AWareGroupNumber);

  // --- Lookups ----------------------------------------------------------------------------------------
  static bool ExistsUserIDNumber(int AUserIDNumber);
  static int GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber);
  static int UserIdNumberByType(TUserType AUserType);
  static int UserIdByCode(std::string_view Value);
  static std::string UserIDCodeNumber(int UserIDNumber);
  static std::string GetPersonnelFullname(int AHallID);
  static std::string GetPersonnelFullnameFromConferenceTypeNumber(int AConferenceTypeNumber);
  static std::string GetPersonnelFullNameFromLogin(int AUserIDNumber);
  static std::string GetPersonnelHotelEmailAddress(int AUserIDNumber);
  static bool GetNoBackgroundImage(int AUserIDNumber);

  // --- Support login ---------------------------------------------------------------------------------
  static TMasterLoginState MasterLoginCheck(std::string_view AUserName, std::string_view APassword);
  static bool IsMasterLogin(std::string_view AUserName, std::string_view APassword);

private:
  void LoginSelect(std::string_view AFirstLine);
  void LoginWhere();
  static TPersonnelFX* SharedInstance(std::string_view ASuffix, bool AActive);
};

} // namespace kalvero
