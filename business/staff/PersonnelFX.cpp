/*
 * Builds the statements that read staff records and offers ready lookups on top of them. Select
 * methods fill the object's select, where and order texts, and the rows are fetched when the
 * client is opened. Some methods replace these texts while others only append conditions, so an
 * appending method has to come after the one that clears. Lookups by code, number or type search a
 * pooled shared instance, whereas the name and existence queries go to the database each time. New
 * users and single-field changes are written through a temporary object.
 */
#include "business/staff/PersonnelFX.h"

#include "business/settings/HotelSetupTX.h"
#include "business/staff/PersonelKL.h"
#include "core/StringCL.h"
#include "data/Poolable.h"
#include "data/PoolableComponent.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

namespace kalvero {

namespace {

// A comma-separated list of numbers as an IN list; an item that is not an integer raises before anything
// is sent.
std::string IntList(std::string_view ACsv) {
  // The list is rebuilt from parsed numbers, so none of the caller's text reaches the statement:
  // "3,7" gives "3,7". An empty result means there were no numbers, and each caller decides what
  // that stands for, because IN () is not valid SQL.
  std::string R;
  for (std::int32_t N : TString::StrToIntegerArray(ACsv)) R += (R.empty() ? "" : ",") + std::to_string(N);
  return R;
}

std::string Quoted(std::string_view AText) {
  // The result includes the enclosing quotes, so callers insert it as a complete literal: O'Neil
  // becomes 'O''Neil'.
  return "'" + StringReplace(AText, "'", "''", {rfReplaceAll}) + "'";
}

// Upper case in the letters a to z only, as the login names are compared.
std::string UpperAZ(std::string_view AText) {
  // The work is done on a copy, and characters outside a to z pass through unchanged.
  std::string R(AText);
  for (char& C : R)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return R;
}

// First and last name of the first row, joined by a blank ("" and "" when there is none).
std::string FullNameOf(TBaseQuery& Q) {
  Q.Open();
  // With no row the result is a single blank, not an empty text, so a caller testing for empty()
  // will not notice a missing person.
  if (Q.IsEmpty()) return " ";
  // The fields are read by position, so each query passed in must select FirstName first and
  // LastName second.
  return Q.Fields(0).AsString() + " " + Q.Fields(1).AsString();
}

} // namespace

// Selects the login columns for active users, with one row for each department a user belongs to.
// The tables carry the aliases P, PDX and D, so a condition added later must use those and not the
// full table names.
void TPersonnelFX::SelectUserForLogin() {
  // The joins put ON directly after this text, so they rely on LockSQL to bring the separating
  // blanks.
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
  // A NULL in ActivePerson counts as active, and a NULL in MarkAsDeleted as not deleted. The outer
  // joins give a user without a department a NULL in D.MarkAsDeleted, so that user stays in the
  // result.
  WhereSQL().Add("  AND Isnull(P.ActivePerson,1) = 1");
  WhereSQL().Add("  AND IsNull(P.MarkAsDeleted,0) = 0");
  WhereSQL().Add("  AND IsNull(D.MarkAsDeleted,0) = 0");
}

// Shared start of the two login selects by number and by name. AFirstLine must end with the table
// name Personel, since the lock hint and the joins follow it directly.
void TPersonnelFX::LoginSelect(std::string_view AFirstLine) {
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add(std::string(AFirstLine) + Hint);
  SelectSQL().Add("LEFT OUTER JOIN PersonelDepartmentsXtab" + Hint +
                  "ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
  SelectSQL().Add("LEFT OUTER JOIN Departments" + Hint +
                  "ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
}

// Starts the where text afresh, so it has to run before further conditions are added. It names
// Personel and Departments in full and therefore fits only selects that join both without aliases.
void TPersonnelFX::LoginWhere() {
  WhereSQL().Clear();
  WhereSQL().Add("AND Isnull(Personel.ActivePerson,1) = 1");
  WhereSQL().Add("AND IsNull(Personel.MarkAsDeleted,0) = 0");
  WhereSQL().Add("AND IsNull(Departments.MarkAsDeleted,0) = 0");
}

// Selects one user by number, limited to the listed hotels. An empty list sets no hotel limit.
// With a list, users without a department drop out despite the outer joins, because their
// HotelNumber is NULL and matches no IN list.
void TPersonnelFX::SelectUserForLogin(int AUserIDNumber, std::string_view AHotelNumberCSV) {
  // The list is parsed before any text is changed, so a bad item raises while the previous
  // statement is still intact.
  const std::string Hotels = IntList(AHotelNumberCSV);
  LoginSelect("/*TPersonnelFX.SelectUserForLogin*/SELECT Personel.*, Departments.*  FROM Personel");
  LoginWhere();
  if (!Hotels.empty()) WhereSQL().Add("AND Departments.HotelNumber IN (" + Hotels + ")");
  WhereSQL().Add("AND Personel.UserIDNumber = " + std::to_string(AUserIDNumber));
}

void TPersonnelFX::SelectUserForLogin(int AUserIDNumber, int AHotelNumber) {
  // The number always becomes a one-item list, so a negative hotel is compared like any other
  // here, unlike in the overload by user name.
  SelectUserForLogin(AUserIDNumber, std::to_string(AHotelNumber));
}

// Selects a user by login name. A hotel number of zero or more limits the departments to that
// hotel, and a negative one leaves the hotel open.
void TPersonnelFX::SelectUserForLogin(std::string_view AUserName, int AHotelNumber) {
  LoginSelect("/*TPersonnelFX.SelectUserForLogin*/SELECT Personel.*, Departments.* FROM Personel");
  LoginWhere();
  if (AHotelNumber >= 0) WhereSQL().Add("AND Departments.HotelNumber = " + std::to_string(AHotelNumber));
  // The typed name is bound, never pasted into the statement.
  WhereSQL().Add("AND UPPER(Personel.UserIDCode) = :pUserName");
  // The statement is built once all conditions are in place, and only then is the value for its
  // parameter set. A condition added after this point would not be in the built statement.
  CreateSQL();
  ParamByName("pUserName") = Variant(UpperAZ(AUserName));
}

// Lists the users who can be offered for login. The inner joins leave out anyone without a
// department, and a user with several departments appears once for each.
void TPersonnelFX::SelectPersonelForLogin(int AHotelNumber, TCentralOfficeType ACentralBookingType,
                                          TPersonelTypeSet APersonelTypeSet) {
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonnelFX.SelectPersonelForLogin*/SELECT Personel.*, Departments.* FROM Personel" +
                  Hint);
  SelectSQL().Add("INNER JOIN PersonelDepartmentsXtab" + Hint +
                  "ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
  SelectSQL().Add("INNER JOIN Departments" + Hint +
                  "ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
  LoginWhere();
  // Only cotMPMS limits the list to one hotel. A department without a hotel number counts as hotel
  // 0 there.
  if (ACentralBookingType == TCentralOfficeType::cotMPMS)
    WhereSQL().Add("AND IsNull(Departments.HotelNumber, 0) = " + std::to_string(AHotelNumber));
  // An empty set means no limit by type, and skipping the condition also avoids an empty IN list.
  if (!APersonelTypeSet.Empty())
    WhereSQL().Add("AND UserTypeNumber IN (" + GetPersonnelTypeString(APersonelTypeSet) + ")");
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

// The result goes into an IN list on UserTypeNumber, which works because the ordinals of TUserType
// are the stored values. Callers test for an empty set first.
std::string TPersonnelFX::GetPersonnelTypeString(TPersonelTypeSet ASet) {
  return TString::SetToCSV(ASet);
}

// Only appends to the where text, so it can be combined with other conditions but must follow any
// call that clears them. The columns are qualified with Personel, which the select must not alias.
void TPersonnelFX::SelectOnlyActive(bool AOrderBy) {
  WhereSQL().Add("AND IsNull(Personel.ActivePerson,1) = 1");
  WhereSQL().Add("AND IsNull(Personel.MarkAsDeleted,0) = 0");
  if (AOrderBy) SetOrderBySQL(TTrustedSql("ORDER BY Personel.FirstName, Personel.LastName"));
}

void TPersonnelFX::SelectOnlyActiveForUserChange() {
  SelectOnlyActive(false);
  // Types 1 and 2 are utOrdinary and utSystem. The parentheses are needed because AND binds more
  // tightly than OR; without them any user of type 2 would pass, active or not.
  WhereSQL().Add("AND (personel.UsertypeNumber = 1 or Personel.UsertypeNumber = 2)");
}

void TPersonnelFX::ExcludeAutoDayNight() {
  // Types 3 and 4 are utAutoDay and utAutoNight. A row whose type is NULL drops out too, as NOT IN
  // is not true for NULL.
  WhereSQL().Add("AND Personel.UserTypeNumber NOT IN (3,4)");
}

void TPersonnelFX::SelectTreaters() {
  // A treater is recognised by an assigned hall number, the same column GetPersonnelFullname
  // searches by.
  WhereSQL().Add("AND Personel.FK_HallNumber IS NOT NULL");
}

// Appends the type condition, or nothing when the set is empty. UserTypeNumber is not qualified,
// so no other joined table may have a column of that name.
void TPersonnelFX::SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet) {
  if (!APersonelTypeSet.Empty())
    WhereSQL().Add("AND UserTypeNumber IN (" + GetPersonnelTypeString(APersonelTypeSet) + ")");
}

// Puts the department into the join and leaves the where text alone, so conditions set there still
// apply. DISTINCT keeps a person to one row.
void TPersonnelFX::SelectPersonelByDepartment(int ADepartmentNumber) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonelFX.SelectPersonelByDepartment*/SELECT DISTINCT Personel.* FROM Personel" +
                  LockSQL());
  SelectSQL().Add(
      "INNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON PersonelDepartmentsXTab.UserIdNumber = "
      "Personel.UserIdNumber");
  SelectSQL().Add("INNER JOIN Departments  WITH (NOLOCK) ON Departments.PK_Department = " +
                  std::to_string(ADepartmentNumber) +
                  " AND Departments.PK_Department = PersonelDepartmentsXTab.FK_Department");
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

// Variant for a department that is supplied later: the statement is built here with the parameter
// :PK_Department, and its value is left to the caller.
void TPersonnelFX::SelectPersonelByDepartment() {
  // Registers the definition of FK_HallNumber a second time under the name PK_Department, which is
  // the name of the parameter in the statement.
  TableDef()->Add(TableDef()->GetItem(TPersonelDef::FK_HallNumber), "PK_Department");
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonelFX.SelectPersonelByDepartment*/SELECT DISTINCT Personel.* FROM Personel" +
                  LockSQL());
  SelectSQL().Add(
      "INNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON PersonelDepartmentsXTab.UserIdNumber = "
      "Personel.UserIdNumber");
  SelectSQL().Add("INNER JOIN Departments  WITH (NOLOCK) ON Departments.PK_Department = :PK_Department AND "
                  "Departments.PK_Department = PersonelDepartmentsXTab.FK_Department");
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
  CreateSQL();
}

// Selects the staff of the listed departments, or of all departments when the list is empty. With
// UpgradeOnly the existing select is kept and only narrowed, so it must already end in a join
// condition where the alias d is known.
void TPersonnelFX::SelectPersonelByDepartment(std::string_view ADepartmentListCSV, bool UpgradeOnly) {
  const std::string Departments = IntList(ADepartmentListCSV);
  if (!UpgradeOnly) {
    const std::string Hint = LockSQL();
    SelectSQL().Clear();
    SelectSQL().Add("/*TPersonelFX.SelectPersonelByDepartment*/");
    SelectSQL().Add("SELECT DISTINCT Personel.* FROM Personel" + Hint);
    SelectSQL().Add("  INNER JOIN PersonelDepartmentsXtab pd" + Hint +
                    "ON pd.UserIDNumber = Personel.UserIDNumber");
    SelectSQL().Add("  INNER JOIN Departments d  WITH (NOLOCK) ON d.PK_Department = pd.FK_Department");
  }
  // This line continues the ON condition of the last join, so nothing may be added between that
  // join and this point.
  if (!Departments.empty()) SelectSQL().Add("  AND d.PK_Department IN (" + Departments + ")");
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

void TPersonnelFX::SelectPersonelByHotel(int AHotelNumber) {
  const std::string Hint = LockSQL();
  // Adds smCustom to the modes already set instead of replacing them.
  SetSelectMode(TSelectModeSet(SelectMode()).Include(TSelectMode::smCustom));
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonelFX.SelectPersonelByHotel*/");
  SelectSQL().Add("SELECT DISTINCT Personel.* FROM Personel " + Hint);
  SelectSQL().Add("  INNER JOIN PersonelDepartmentsXtab" + Hint +
                  "ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
  SelectSQL().Add("  INNER JOIN Departments" + Hint +
                  "ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
  // Continues the ON condition of the Departments join. As that is an inner join, it limits the
  // staff just as a where condition would.
  SelectSQL().Add("  AND Departments.HotelNumber =" + std::to_string(AHotelNumber));
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

// Selects staff by departments, types and activity, each of them optional: an empty list or set
// and a false AOnlyActive add no condition.
void TPersonnelFX::SelectPersonelByPKDepartmentStr(std::string_view APKDepartmentStr,
                                                   TPersonelTypeSet AUserTypeSet, bool AOnlyActive) {
  const std::string Departments = IntList(APKDepartmentStr);
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonelFX.SelectPersonelByPKDepartmentStr*/SELECT DISTINCT Personel.* FROM Personel" +
                  Hint);
  SelectSQL().Add("INNER JOIN PersonelDepartmentsXtab" + Hint +
                  "ON PersonelDepartmentsXtab.UserIDNumber = Personel.UserIDNumber");
  SelectSQL().Add("INNER JOIN Departments" + Hint +
                  "ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department");
  // The where text is cleared before SelectByPersonelTypeSet runs, since that method only appends.
  WhereSQL().Clear();
  if (!Departments.empty()) WhereSQL().Add("AND Departments.PK_Department IN (" + Departments + ")");
  if (AOnlyActive) WhereSQL().Add("AND ISNULL(ActivePerson,1) = 1");
  SelectByPersonelTypeSet(AUserTypeSet);
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

void TPersonnelFX::SelectPersonelByCategoryGroup(std::string_view ACategoryGroupCSV) {
  const std::string Groups = IntList(ACategoryGroupCSV);
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonnelFX.SelectPersonelByCategoryGroup*/SELECT DISTINCT Personel.* FROM Personel  "
                  "WITH (NOLOCK)");
  SelectSQL().Add("INNER JOIN CategoryGroupPersonnelXTab cgp  WITH (NOLOCK) ON cgp.FK_UserIDNumber = "
                  "Personel.UserIDNumber");
  // An empty list becomes -1, which keeps the IN list valid and does not widen the result to all
  // staff, in contrast to the department selects above.
  SelectSQL().Add("  AND cgp.FK_CategoryGroupNumber IN (" + (Groups.empty() ? std::string("-1") : Groups) +
                  ")");
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

// Fetches just number and code. SQL Server demands that the sort column of a SELECT DISTINCT is in
// the select list, so UserIDCode has to stay there.
void TPersonnelFX::SelectPersonelForMIS() {
  SelectSQL().Clear();
  SelectSQL().Add(
      "/*TPersonelFX.SelectPersonelForMIS*/SELECT DISTINCT UserIDNumber, UserIDCode FROM Personel" +
      LockSQL());
  SetOrderBySQL(TTrustedSql("ORDER BY Personel.UserIdCode"));
}

// Reads one user with two titles: Title1 for the given country and Title2 for the country in the
// hotel settings.
void TPersonnelFX::SelectUserForLetter(int aLogin, int aCountry) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonnelFX.SelectUserForLetter*/");
  SelectSQL().Add("SELECT Personel.*, T1.Title Title1, T2.Title Title2 ");
  SelectSQL().Add("FROM Personel WITH (NOLOCK) ");
  SelectSQL().Add(" LEFT JOIN Titles T1 WITH (NOLOCK) ON T1.UserIdNumber = Personel.UserIdNumber ");
  // The country is tested in the join and not in the WHERE, so a user without a title for it is
  // still returned, with NULL as the title.
  SelectSQL().Add("    AND T1.CountryNumber = " + std::to_string(aCountry));
  SelectSQL().Add(" LEFT JOIN Titles T2 WITH (NOLOCK) ON T2.UserIdNumber = Personel.UserIdNumber ");
  SelectSQL().Add("    AND T2.CountryNumber = " +
                  std::to_string(THotelSetupTX::SettingInt(TSetting::hsCountryCode)));
  // Here the WHERE is part of the select text itself and does not come from WhereSQL.
  SelectSQL().Add("WHERE Personel.UserIdNumber = " + std::to_string(aLogin));
}

// Finds the active users of type 7, utHotel, that belong to a department of the given hotel.
void TPersonnelFX::SelectDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber) {
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add(
      "/*TPersonnelFX.SelectDefaultUISettingUserId*/SELECT DISTINCT Personel.UserIdNumber FROM Personel" +
      Hint);
  // The user number stands in a comment and restricts nothing; lines are joined by line breaks.
  SelectSQL().Add(
      "INNER JOIN PersonelDepartmentsXtab " + Hint +
      " ON PersonelDepartmentsXtab.UserIdNumber = Personel.UserIdNumber --AND Personel.UserIdNUmber = " +
      std::to_string(AUserIDNumber));
  // A department without a hotel number counts as -1, so calling with -1 finds the users of such
  // departments.
  SelectSQL().Add(
      "INNER JOIN Departments " + Hint +
      " ON Departments.PK_Department = PersonelDepartmentsXtab.FK_Department AND IsNull(HotelNumber, -1) "
      "= " +
      std::to_string(AHotelNumber));
  WhereSQL().Clear();
  WhereSQL().Add("AND UserTypeNumber = 7");
  WhereSQL().Add("AND Isnull(Personel.ActivePerson,1) = 1");
  WhereSQL().Add("AND IsNull(Personel.MarkAsDeleted,0) = 0");
  WhereSQL().Add("AND IsNull(Departments.MarkAsDeleted,0) = 0");
}

// Searches staff by the beginnings of first name, last name and login code. With hotels given, a
// new select is built and the texts are tested in its join; without them, the conditions go into
// the where text and the select stays as it is.
void TPersonnelFX::SelectForSearch(std::string_view AHotels, bool AShowInactive, std::string_view AFirstName,
                                   std::string_view ALastName, std::string_view AUserID,
                                   std::string_view VisibleFields) {
  (void)VisibleFields;
  // Asterisks are removed and a % is added when the value is bound: "An*" becomes "An" and
  // searches for "An%". A lone "*" becomes empty and sets no condition.
  const std::pair<const char*, std::string> Texts[] = {
      {"FirstName", StringReplace(AFirstName, "*", "", {rfReplaceAll})},
      {"LastName", StringReplace(ALastName, "*", "", {rfReplaceAll})},
      {"UserIDCode", StringReplace(AUserID, "*", "", {rfReplaceAll})}};
  if (!AHotels.empty()) {
    const std::string Hotels = IntList(AHotels);
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), "SelectForSearch",
                    " SELECT DISTINCT Personel.* FROM dbo.Personel" + LockSQL());
    // Types 1 and 7 are utOrdinary and utHotel, the same pair as in the branch without hotels.
    SelectSQL().Add(
        "INNER JOIN dbo.PersonelDepartmentsXtab WITH (NOLOCK) ON "
        "Personel.UserIDNumber=PersonelDepartmentsXtab.UserIDNumber AND UserTypeNumber IN (1, 7)");
    for (const auto& [Column, Text] : Texts)
      if (!Text.empty()) SelectSQL().Add(std::string("  AND Personel.") + Column + " LIKE :p" + Column);
    SelectSQL().Add("INNER JOIN dbo.Departments WITH (NOLOCK) ON Departments.PK_Department = "
                    "PersonelDepartmentsXtab.FK_Department AND Departments.HotelNumber IN (" +
                    (Hotels.empty() ? std::string("-1") : Hotels) + ")");
  } else {
    WhereSQL().Clear();
    for (const auto& [Column, Text] : Texts)
      if (!Text.empty()) WhereSQL().Add(std::string("AND Personel.") + Column + " LIKE :p" + Column);
    WhereSQL().Add("AND UserTypeNumber IN (1, 7)");
  }
  // This must come before CreateSQL so that its conditions are part of the built statement.
  if (!AShowInactive) SelectOnlyActive(false);
  CreateSQL();
  // Uses the same test for empty texts as the loops above, so a value is set only for parameters
  // that the statement contains.
  for (const auto& [Column, Text] : Texts)
    if (!Text.empty()) ParamByName(std::string("p") + Column) = Variant(Text + "%");
}

// Lists users with the configured report names shown for the two automatic users: type 3 gets the
// day name and type 4 the night name.
void TPersonnelFX::SelectForReportAutomationSetup(TPersonelTypeSet APersonelTypeSet) {
  // Setting texts are the administrator's; their quotes are doubled.
  const std::string Night = Quoted(THotelSetupTX::Setting(TSetting::hsReportAutomationUserName1));
  // The first setting belongs to the night user and the second to the day user.
  const std::string Day = Quoted(THotelSetupTX::Setting(TSetting::hsReportAutomationUserName2));
  SelectSQL().Clear();
  SelectSQL().Add("/*TPersonnelFX.SelectForReportAutomationSetup*/SELECT");
  const char* Columns[] = {"UserIdCode", "FirstName", "LastName"};
  for (const char* Column : Columns) {
    SelectSQL().Add(std::string("'") + Column + "' = CASE");
    SelectSQL().Add("    WHEN UserTypeNumber = 3 THEN " + Day);
    SelectSQL().Add("    WHEN UserTypeNumber = 4 THEN " + Night);
    SelectSQL().Add("    ELSE UserIdCode");
    // After the last of the three columns comes ", *", which adds the table's own columns; the
    // others get just a comma.
    SelectSQL().Add(Column == Columns[2] ? "  END, *" : "  END,");
  }
  SelectSQL().Add("FROM Personel" + LockSQL());
  WhereSQL().Clear();
  SelectByPersonelTypeSet(APersonelTypeSet);
}

// Searches the rows this object has selected and moves the client's current row to the match. A
// user outside the selection gives utNotDefined, as does a missing client.
TUserType TPersonnelFX::GetUserTypeNumber(std::string_view AUserIDCode) {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !C->Locate(TPersonelDef::UserIDCode, Variant(std::string(AUserIDCode))))
    return TUserType::utNotDefined;
  return static_cast<TUserType>(C->FieldByName(TPersonelDef::UserTypeNumber).AsInteger());
}

// Works like the overload above, but searches by user number.
TUserType TPersonnelFX::GetUserTypeNumber(int AUserIDNumber) {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !C->Locate(TPersonelDef::UserIDNumber, Variant(AUserIDNumber)))
    return TUserType::utNotDefined;
  return static_cast<TUserType>(C->FieldByName(TPersonelDef::UserTypeNumber).AsInteger());
}

// Returns the pooled instance for the suffix and the current default state, creating it on first
// use. The caller must not delete it. The suffix is part of the pool name, so the full and the
// active list never share an instance.
TPersonnelFX* TPersonnelFX::SharedInstance(std::string_view ASuffix, bool AActive) {
  TDbState* State = TXState::GetDefaultState();
  const std::string Name = std::string(StaticClassName()) + std::string(ASuffix);
  TComponentCollection* Pool = PoolableComponent::ComponentPool();
  // The pool keeps one instance per state, so a replaced default state gets its own.
  TPersonnelFX* Result = Pool->Get<TPersonnelFX>(Name, State, true);
  if (Result == nullptr) {
    Result = new TPersonnelFX(Poolable::Pool(), State); // owned by the pool component
    // The conditions are set before the client is opened below, so the first load is already
    // limited.
    if (AActive) {
      Result->SelectOnlyActive(true);
      Result->ExcludeAutoDayNight();
    }
    Pool->Put<TPersonnelFX>(Name, Result, true, true);
  }
  // Runs for pooled instances as well, so one whose client has been closed is opened again before
  // it is handed out.
  if (Result->OpenClient() == nullptr) Result->GetClient().Open();
  return Result;
}

// This list has no conditions, so lookups through it also find inactive users and those marked as
// deleted.
TPersonnelFX* TPersonnelFX::Shared() {
  return SharedInstance(".Shared", false);
}

// Holds active users without the automatic day and night users, ordered by first and last name.
TPersonnelFX* TPersonnelFX::SharedActive() {
  return SharedInstance(".SharedActive", true);
}

// Adds an active ordinary user with placeholder data. An id of zero or below returns false and
// writes nothing.
bool TPersonnelFX::CreateNew(TDbState* AState, int AId, int AZipCodeId, int APasswordExpireAfter,
                             TDateTime ASystemDate) {
  if (AId <= 0) return false;
  TPersonnelFX Q(nullptr, AState);
  Q.Insert();
  TPersonelAccess& P = Q.Properties();
  // The zip code is left unset unless a positive id is given.
  if (AZipCodeId > 0) P.SetZipCodeNumber(AZipCodeId);
  P.SetUserIDNumber(AId);
  // The id makes the placeholder code distinct: id 57 gives "NewUser57".
  P.SetUserIDCode("NewUser" + std::to_string(AId));
  P.SetPasswordHash("");
  P.SetFirstName("");
  P.SetLastName("");
  // Dates are passed as yyyymmdd text, for example 20240305 for 5 March 2024. The date of birth
  // gets the same system date as a placeholder.
  P.SetEmploymentDate(FormatDateTime("yyyymmdd", ASystemDate));
  P.SetDateOfBirth(FormatDateTime("yyyymmdd", ASystemDate));
  P.SetUserGroup(static_cast<int>(Ord(TUserGroup::ugUser)));
  P.SetUserTypeNumber(static_cast<int>(Ord(TUserType::utOrdinary)));
  P.SetMarkAsDeleted(0);
  P.SetActivePerson(1);
  P.SetPasswordExpireAfter(APasswordExpireAfter);
  Q.ExecSQL(false, true);
  return true;
}

// Changes a single field of one user. The order matters: the user number is set first, then Edit
// is called, and the new value is set after it.
void TPersonnelFX::SetLanguageID(TDbState* AState, int AUserIDNumber, int ALanguageID) {
  TPersonnelFX Q(nullptr, AState);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Edit();
  Q.Properties().SetLanguageIDPrefered(ALanguageID);
  Q.ExecSQL(false, true);
}

// Follows the same order of steps as SetLanguageID.
void TPersonnelFX::SetLastWareGroupUsed(TDbState* AState, int AUserIDNumber, int AWareGroupNumber) {
  TPersonnelFX Q(nullptr, AState);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Edit();
  Q.Properties().SetLastWareGroupNumber(AWareGroupNumber);
  Q.ExecSQL(false, true);
}

// Counts every row with this number, including inactive users and those marked as deleted. NOLOCK
// lets it see rows that other transactions have not committed yet.
bool TPersonnelFX::ExistsUserIDNumber(int AUserIDNumber) {
  TBaseQuery Q(nullptr, TXState::GetDefaultState());
  Q.SQL().Add(std::string("/*") + Q.ClassName() + ".ExistsUserIDCode*/");
  Q.SQL().Add("SELECT COUNT(*) FROM Personel WITH (NOLOCK)");
  Q.SQL().Add("WHERE UserIDNumber = :pUserIDNumber");
  Q.ParamByName("pUserIDNumber") = Variant(AUserIDNumber);
  Q.Open();
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

// Returns -1 when the hotel has no such user. If several match, the first row is taken, and the
// select sets no order among them.
int TPersonnelFX::GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber) {
  TPersonnelFX Q(nullptr);
  Q.SelectDefaultUISettingUserId(AUserIDNumber, AHotelNumber);
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (C.IsEmpty()) return -1;
  C.First();
  return C.FieldByName(TPersonelDef::UserIDNumber).AsInteger();
}

// Returns the first match in the shared list, or -1 if there is none. The search moves the current
// row of that shared client, as do the two lookups below.
int TPersonnelFX::UserIdNumberByType(TUserType AUserType) {
  TBasicClient& C = Shared()->GetClient();
  if (!C.Locate(TPersonelDef::UserTypeNumber, Variant(static_cast<int>(Ord(AUserType))))) return -1;
  return C.FieldByName(TPersonelDef::UserIDNumber).AsInteger();
}

// Ignores case and returns 0, not -1, for an unknown code.
int TPersonnelFX::UserIdByCode(std::string_view Value) {
  TBasicClient& C = Shared()->GetClient();
  if (!C.Locate(TPersonelDef::UserIDCode, Variant(std::string(Value)), loCaseInsensitive)) return 0;
  return C.FieldByName(TPersonelDef::UserIDNumber).AsInteger();
}

// The reverse of UserIdByCode; an unknown number gives an empty text.
std::string TPersonnelFX::UserIDCodeNumber(int UserIDNumber) {
  TBasicClient& C = Shared()->GetClient();
  if (!C.Locate(TPersonelDef::UserIDNumber, Variant(UserIDNumber))) return {};
  return C.FieldByName(TPersonelDef::UserIDCode).AsString();
}

// Looks the person up by hall number. If several people share the hall, the name comes from the
// first row.
std::string TPersonnelFX::GetPersonnelFullname(int AHallID) {
  TBaseQuery Q(nullptr, TXState::GetDefaultState());
  Q.SQL().Add(std::string("/*") + Q.ClassName() + ".GetPersonnelFullname*/");
  Q.SQL().Add("SELECT FirstName, LastName FROM PERSONEL WITH (NOLOCK)");
  Q.SQL().Add("WHERE FK_HallNumber = :pFK_HallNumber");
  Q.ParamByName("pFK_HallNumber") = Variant(AHallID);
  return FullNameOf(Q);
}

// Goes from the room type through its conference rooms to the person whose hall number is one of
// those rooms. Several rooms can have the type, and the first row decides.
std::string TPersonnelFX::GetPersonnelFullnameFromConferenceTypeNumber(int AConferenceTypeNumber) {
  TBaseQuery Q(nullptr, TXState::GetDefaultState());
  Q.SQL().Add(std::string("/*") + Q.ClassName() + ".GetPersonnelFullnameFromConferenceTypeNumber*/");
  Q.SQL().Add("SELECT FirstName, LastName FROM Personel WITH (NOLOCK)");
  Q.SQL().Add("INNER JOIN CONFERENCEROOMS WITH (NOLOCK) ON CONFERENCEROOMS.ConferenceRoomNumber = "
              "PERSONEL.FK_HallNumber");
  Q.SQL().Add("WHERE CONFERENCEROOMS.ConferenceRoomTypeNumber = :pConferenceRoomTypeNumber");
  Q.ParamByName("pConferenceRoomTypeNumber") = Variant(AConferenceTypeNumber);
  return FullNameOf(Q);
}

std::string TPersonnelFX::GetPersonnelFullNameFromLogin(int AUserIDNumber) {
  TBaseQuery Q(nullptr, TXState::GetDefaultState());
  Q.SQL().Add(std::string("/*") + Q.ClassName() + ".GetPersonnelFullNameFromLogin*/");
  Q.SQL().Add("SELECT FirstName, LastName FROM PERSONEL WITH (NOLOCK)");
  Q.SQL().Add("WHERE UserIDNumber = " + std::to_string(AUserIDNumber));
  return FullNameOf(Q);
}

// The user number is set before the client is opened, so that the query is for this user;
// GetNoBackgroundImage works the same way.
std::string TPersonnelFX::GetPersonnelHotelEmailAddress(int AUserIDNumber) {
  TPersonnelFX Q(nullptr);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.GetClient().Open();
  return Q.Properties().GetEMailHotel();
}

bool TPersonnelFX::GetNoBackgroundImage(int AUserIDNumber) {
  TPersonnelFX Q(nullptr);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.GetClient().Open();
  return Q.Properties().GetNoBackgroundImage();
}

// Compares the name without regard to case and checks the password only if the name fits. While no
// valid hash is configured, the support name gives mlsUserNameMatch at best.
TMasterLoginState TPersonnelFX::MasterLoginCheck(std::string_view AUserName, std::string_view APassword) {
  if (!AnsiSameText(AUserName, PersonelKL::MasterLogin)) return TMasterLoginState::mlsNoMatch;
  return PersonelKL::IsMasterPassword(APassword) ? TMasterLoginState::mlsFullMatch
                                                 : TMasterLoginState::mlsUserNameMatch;
}

// A matching name alone is not enough; only mlsFullMatch counts as the support login.
bool TPersonnelFX::IsMasterLogin(std::string_view AUserName, std::string_view APassword) {
  return MasterLoginCheck(AUserName, APassword) == TMasterLoginState::mlsFullMatch;
}

} // namespace kalvero
