// Unit PersonelDepartmentsXtabFX: which user works in which department, and so at which hotels a user may
// sign in.
#pragma once

#include "business/access/TableAccess.h"

#include <string>

namespace kalvero {

class TPersonelDepartmentsXtabFX : public TBasePersonelDepartmentsXtabFX {
public:
  explicit TPersonelDepartmentsXtabFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonelDepartmentsXtabFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TPersonelDepartmentsXtabFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Inside the caller's unit of work, which commits or rolls back.
  static bool Exists(TDbState* AState, int AUserIDNumber, int APK_Department);
  // Nothing when the link exists already (also when added earlier in the same unit of work).
  static void Add(TDbState* AState, int AUserIDNumber, int APK_Department);
  // A missing link deletes nothing.
  static void Remove(TDbState* AState, int AUserIDNumber, int APK_Department);

  static bool DepartmentBelongsToUser(int APK_DepartmentNumber, int APK_UserIDNumber);
  // The one-character codes of the user's departments that are not deleted, without separator.
  static bool GetDepartmentNumbers(int AUserIDNumber, std::string& DepartmentNumbers);
  // The hotels (hotel customers) of the user's departments, "1,3"; with IsVendruneMaster those of every
  // staffed department.
  static std::string GetHotelNumbersFromUserIDNumber(int AUserIDNumber, bool IsVendruneMaster);
};

} // namespace kalvero
