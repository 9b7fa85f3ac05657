#include "business/staff/PersonnelFX.h"

#include "business/staff/PersonelKL.h"
#include "platform/rtl/Unicode.h"

namespace kalvero {

void TPersonnelFX::SelectUserForLogin() {
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectUserForLogin",
                  "SELECT P.UserIdNumber, P.UserIDCode, P.PasswordHash, P.EnableTimeRegistration, "
                  "P.PasswordExpireAfter, P.DateOfPassword, P.UserGroup,");
  SelectSQL().Add("  P.UserTypeNumber, P.FirstName, P.LastName, P.LastWaregroupNumber, P.LanguageIDPrefered, "
                  "P.FDI, PDX.FK_Department AS Pk_Department, D.HotelNumber");
  SelectSQL().Add("FROM Personel P" + Hint);
  SelectSQL().Add("  LEFT OUTER JOIN PersonelDepartmentsXtab PDX" + Hint +
                  "ON PDX.UserIDNumber = P.UserIDNumber");
  SelectSQL().Add("  LEFT OUTER JOIN Departments D" + Hint + "ON D.PK_Department = PDX.FK_Department");
  WhereSQL().Clear();
  WhereSQL().Add("  AND Isnull(P.ActivePerson,1) = 1");
  WhereSQL().Add("  AND IsNull(P.MarkAsDeleted,0) = 0");
  WhereSQL().Add("  AND IsNull(D.MarkAsDeleted,0) = 0");
}

void TPersonnelFX::SelectOnlyActive(bool AOrderBy) {
  WhereSQL().Add("AND IsNull(Personel.ActivePerson,1) = 1");
  WhereSQL().Add("AND IsNull(Personel.MarkAsDeleted,0) = 0");
  if (AOrderBy) SetOrderBySQL(TTrustedSql("ORDER BY Personel.FirstName, Personel.LastName"));
}

TMasterLoginState TPersonnelFX::MasterLoginCheck(std::string_view AUserName, std::string_view APassword) {
  if (!AnsiSameText(AUserName, PersonelKL::MasterLogin)) return TMasterLoginState::mlsNoMatch;
  return PersonelKL::IsMasterPassword(APassword) ? TMasterLoginState::mlsFullMatch
                                                 : TMasterLoginState::mlsUserNameMatch;
}

bool TPersonnelFX::IsMasterLogin(std::string_view AUserName, std::string_view APassword) {
  return MasterLoginCheck(AUserName, APassword) == TMasterLoginState::mlsFullMatch;
}

} // namespace kalvero
