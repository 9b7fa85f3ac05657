/*
 * Keeps the links between users and departments and answers questions about them. Exists, Add and
 * Remove work on the caller's unit of work, so they see and change the same pending data; the
 * other lookups create their query without one. Values set on a fresh object act as conditions of
 * a select or delete, but as column values once Insert was called.
 */
#include "business/staffdepartments/PersonelDepartmentsXtabFX.h"

namespace kalvero {

namespace {

using X = TPersonelDepartmentsXtabDef;
using D = TDepartmentsDef;

} // namespace

bool TPersonelDepartmentsXtabFX::Exists(TDbState* AState, int AUserIDNumber, int APK_Department) {
  TPersonelDepartmentsXtabFX Q(nullptr, AState);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Properties().SetFK_Department(APK_Department);
  TBasicClient& C = Q.GetClient();
  C.Open();
  const bool Result = !C.IsEmpty();
  C.Close();
  return Result;
}

void TPersonelDepartmentsXtabFX::Add(TDbState* AState, int AUserIDNumber, int APK_Department) {
  // Checking first keeps each pair single, so adding an existing link does nothing. The check uses
  // the same AState and therefore also finds a link added earlier in that unit of work.
  if (Exists(AState, AUserIDNumber, APK_Department)) return;
  TPersonelDepartmentsXtabFX Q(nullptr, AState);
  // Insert comes before the values, so that they fill the new row.
  Q.Insert();
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Properties().SetFK_Department(APK_Department);
  Q.ExecSQL(false, true);
}

void TPersonelDepartmentsXtabFX::Remove(TDbState* AState, int AUserIDNumber, int APK_Department) {
  TPersonelDepartmentsXtabFX Q(nullptr, AState);
  // Both values are needed to hit a single link: with the user alone, the delete would cover all
  // of that user's departments. A pair that does not exist is no error here.
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Properties().SetFK_Department(APK_Department);
  Q.Delete();
  Q.ExecSQL(false, true);
}

// The department comes first here and the user second, the reverse of Exists. Both are plain
// integers, so the compiler does not notice a swap.
bool TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(int APK_DepartmentNumber, int APK_UserIDNumber) {
  TPersonelDepartmentsXtabFX Q(nullptr);
  Q.Properties().SetFK_Department(APK_DepartmentNumber);
  Q.Properties().SetUserIDNumber(APK_UserIDNumber);
  Q.Open();
  return !Q.IsEmpty();
}

// The output text is cleared first, so a false result leaves it empty. Deleted departments are
// left out, and a NULL flag counts as not deleted.
bool TPersonelDepartmentsXtabFX::GetDepartmentNumbers(int AUserIDNumber, std::string& DepartmentNumbers) {
  DepartmentNumbers.clear();
  TPersonelDepartmentsXtabFX Q(nullptr);
  const std::string Link = Q.TableDef()->TableName();
  Q.SelectSQL().Clear();
  Q.SelectSQL().Add("SELECT D." + std::string(D::DepartmentNumber) + " FROM " +
                    Kalvero->Departments->TableName() + " D  WITH (NOLOCK)");
  Q.SelectSQL().Add("INNER JOIN " + Link + " PDX ON PDX." + std::string(X::FK_Department) + " = D." +
                    std::string(D::PK_Department));
  Q.SelectSQL().Add("INNER JOIN " + Kalvero->Personel->TableName() + " P ON P." +
                    std::string(TPersonelDef::UserIDNumber) + " = PDX." + std::string(X::UserIDNumber));
  Q.WhereSQL().Clear();
  Q.WhereSQL().Add("AND P." + std::string(TPersonelDef::UserIDNumber) + " = " +
                   std::to_string(AUserIDNumber));
  Q.WhereSQL().Add("AND IsNull(D." + std::string(D::MarkAsDeleted) + ", 0) = 0");
  Q.Open();
  bool Any = false;
  for (Q.First(); !Q.Eof(); Q.Next()) {
    DepartmentNumbers += Q.FieldByName(D::DepartmentNumber).AsString();
    Any = true;
  }
  return Any;
}

// Returns the distinct hotel numbers as a comma list, such as "1,2", or an empty text when there
// are none. The statement has no ORDER BY, so callers should not rely on the order.
std::string TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(int AUserIDNumber,
                                                                        bool IsVendruneMaster) {
  TPersonelDepartmentsXtabFX Q(nullptr);
  Q.SelectSQL().Clear();
  // The parameter is copied into a local variable because the condition uses the value twice: 0
  // lifts the restriction to one user, any other number is compared with the user's own.
  Q.SelectSQL().Add(
      std::string("/*") + StaticClassName() +
      ".GetHotelNumbersFromUserIDNumber*/DECLARE @UserIdNumber INT SET @UserIdNumber = :UserIDNumber");
  Q.SelectSQL().Add("SELECT DISTINCT C.HotelNumber FROM Personel P WITH (NOLOCK) INNER JOIN "
                    "PersonelDepartmentsXTab PDX WITH "
                    "(NOLOCK) ON PDX.UserIDNumber = P.UserIDNumber AND (@UserIdNumber = 0 OR P.UserIdNumber "
                    "= @UserIdNumber)"
                    "INNER JOIN Departments D WITH (NOLOCK) ON D.PK_Department = PDX.FK_Department INNER "
                    "JOIN Customer C WITH "
                    "(NOLOCK) ON C.CustomerTypeNumber = 7 AND  C.HotelNumber = D.HotelNumber");
  // The statement must be built before its parameter can be looked up, and the value must be set
  // before the client opens.
  Q.CreateSQL();
  // The support login sees the hotels of every user's departments.
  Q.ParamByName(X::UserIDNumber) = Variant(IsVendruneMaster ? 0 : AUserIDNumber);
  TBasicClient& C = Q.GetClient();
  C.Open();
  std::string Result;
  for (C.First(); !C.Eof(); C.Next()) Result += C.FieldByName(TCustomerDef::HotelNumber).AsString() + ",";
  // Each number was followed by a comma, so the last one is removed. The test is needed because
  // pop_back on an empty string is undefined.
  if (!Result.empty()) Result.pop_back();
  return Result;
}

} // namespace kalvero
