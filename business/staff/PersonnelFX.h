// Unit PersonnelFX: the staff business object over Personel: the login service's staff list, the other
// staff selects, the check of the built-in support login, a blank new user and the lookups on the shared
// instances.
#pragma once

#include "business/access/TableAccess.h"
#include "business/staff/PersonelTL.h"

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
  void SelectOnlyActive(bool AOrderBy);

  // --- Support login ---------------------------------------------------------------------------------
  static TMasterLoginState MasterLoginCheck(std::string_view AUserName, std::string_view APassword);
  static bool IsMasterLogin(std::string_view AUserName, std::string_view APassword);
};

} // namespace kalvero
