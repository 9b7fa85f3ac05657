/*
 * Answers questions about departments and their one-character codes, and builds the SQL that reads
 * them. Lookups by key or code search a long-lived instance kept under the root component, while a
 * few class functions send a query of their own. The select builders change only the text lists
 * and sort numbers of an instance; the statement runs when the instance or its client opens, so
 * they are called before that. Counting and renumbering go through a cloned cursor with its own
 * filter, and the filter that MatchCount leaves on it is what its callers then read.
 */
#include "business/departments/DepartmentFX.h"

#include "business/departments/IntegerCsv.h"
#include "data/Poolable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

namespace kalvero {

namespace {

using D = TDepartmentsDef;

// These names are the keys by which SharedNamed finds its instances again. They have to differ,
// otherwise the list with deleted departments and the one without would be the same object.
constexpr const char* SharedName = "TDepartmentFX_Shared";
constexpr const char* SharedInclDisabledName = "TDepartmentFX_SharedInclDisabled";

// The code at a position of the alphabet, '\0' outside 1..35.
char CodeAt(int APosition) {
  // Positions count from 1, so 10 gives index 9, the letter A. Without the lower bound a position
  // of 0 would turn into a huge unsigned index.
  if (APosition < 1 || APosition > static_cast<int>(TDepartmentFX::Alphabet.size())) return '\0';
  return TDepartmentFX::Alphabet[static_cast<std::size_t>(APosition - 1)];
}

// Calling front() on an empty string is undefined, so an empty code becomes '\0', the same mark
// CodeAt uses for no code.
char FirstChar(const std::string& S) {
  return S.empty() ? '\0' : S.front();
}

} // namespace

// The class name goes in as an argument; a virtual ClassName call inside the base constructor
// would not reach this class's override yet.
TDepartmentFX::TDepartmentFX(TComponent* AOwner, TDbState* AState)
    : TBaseDepartmentsFX(AOwner, AState, StaticClassName()) {}

// --- Codes ------------------------------------------------------------------------------------------------

std::string TDepartmentFX::DepartmentStrList(std::string_view APK_Departments) {
  std::string Result;
  // Empty text leaves here, because the loop runs at least once and would hand an empty item to
  // StrToInt.
  if (APK_Departments.empty()) return Result;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = APK_Departments.find(',', Start);
    const std::string_view Item =
        APK_Departments.substr(Start, End == std::string_view::npos ? End : End - Start);
    // For "1,10,35,0,36" the items give '1', 'A' and 'Z', then '\0' twice, so the result is "1AZ".
    // An item that is no number raises instead of being skipped.
    if (const char C = CodeAt(StrToInt(Item)); C != '\0') Result += C;
    if (End == std::string_view::npos) break;
    Start = End + 1;
  }
  return Result;
}

// Compares without folding case: "a" fails against the alphabet, yet "b" passes against the list
// "ab". ValidateStr folds both sides before it calls this.
bool TDepartmentFX::Validate(std::string_view AValue, std::string_view AValidDepartments) {
  if (AValue.size() != 1) return false;
  // A given list replaces the alphabet rather than narrowing it; an empty one stands for all 35
  // codes.
  const std::string_view Allowed = AValidDepartments.empty() ? Alphabet : AValidDepartments;
  return Allowed.find(AValue.front()) != std::string_view::npos;
}

// The result is overwritten for each character, so it tells nothing about earlier ones: "A5#" ends
// with 1, but "A#5" ends with 0 although the # was dropped. A caller who must know whether
// something was removed has to compare the text. Empty input keeps -1.
int TDepartmentFX::ValidateStr(std::string& Departments, std::string_view AValidDepartments) {
  int Result = -1;
  const std::string Valid = UpperCase(AValidDepartments);
  Departments = UpperCase(Departments);
  std::string Rebuilt;
  for (const char C : Departments) {
    // 2 marks a character missing from the given list, 1 one missing from the alphabet. With a
    // list, 1 cannot occur, since Validate then tests the same list that the character has just
    // passed.
    if (!Valid.empty() && Valid.find(C) == std::string::npos) {
      Result = 2;
    } else if (Validate(std::string_view(&C, 1), Valid)) {
      Rebuilt += C;
      Result = 0;
    } else {
      Result = 1;
    }
  }
  if (Rebuilt != Departments) Departments = Rebuilt;
  return Result;
}

// --- Shared lookups ---------------------------------------------------------------------------------------

char TDepartmentFX::DepartmentNumberById(int ADepartmentId) {
  // The shared list holds active departments only, so a deleted one ends in '\0' just like an
  // unknown key.
  const Variant V =
      Shared().GetClient().Lookup(D::PK_Department, Variant(ADepartmentId), D::DepartmentNumber);
  return VarIsNull(V) || VarIsEmpty(V) ? '\0' : FirstChar(V.AsString());
}

// A negative hotel searches by code alone, and as hotels may use the same code, the first match in
// the list wins. Otherwise the field names joined by a semicolon pair up with the array values in
// the same order. Locate moves the shared cursor, so the key is read from the row just found; 0
// means no match.
int TDepartmentFX::DepartmentNumberToPK_Department(std::string_view ADepartmentNumber, int AHotelNumber) {
  TBasicClient& C = Shared().GetClient();
  const Variant Code{std::string(ADepartmentNumber)};
  const bool Found = AHotelNumber < 0
                         ? C.Locate(D::DepartmentNumber, Code)
                         : C.Locate(std::string(D::DepartmentNumber) + ";" + std::string(D::HotelNumber),
                                    Variant::FromArray({Code, Variant(AHotelNumber)}));
  return Found ? C.FieldByName(D::PK_Department).AsInteger() : 0;
}

// The key alone would find the department; a hotel of 0 or more works as an extra check, so a
// department of another hotel gives an empty string.
std::string TDepartmentFX::PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber) {
  TBasicClient& C = Shared().GetClient();
  const bool Found = AHotelNumber < 0
                         ? C.Locate(D::PK_Department, Variant(APK_Department))
                         : C.Locate(std::string(D::PK_Department) + ";" + std::string(D::HotelNumber),
                                    Variant::FromArray({Variant(APK_Department), Variant(AHotelNumber)}));
  return Found ? C.FieldByName(D::DepartmentNumber).AsString() : std::string();
}

// --- Class functions with their own query -----------------------------------------------------------------

bool TDepartmentFX::IsDepartmentInHotel(std::string_view ADepartmentNumber, int AHotelNumber) {
  TBaseQuery Q(nullptr);
  Q.SQL().Add("SELECT Count(*) FROM Departments WITH (NOLOCK)");
  // A department without a hotel counts for every hotel. It needs its own IS NULL test because
  // comparing NULL with a number is not true in SQL, and the brackets keep the OR from bypassing
  // the code condition.
  Q.SQL().Add(
      "WHERE Departmentnumber = :pDepartmentnumber AND ((HotelNumber = :pHotelNumber) OR (HotelNumber IS "
      "NULL))");
  Q.ParamByName("pDepartmentNumber") = Variant(std::string(ADepartmentNumber));
  Q.ParamByName("pHotelNumber") = Variant(AHotelNumber);
  Q.Open();
  // COUNT(*) returns a row even when nothing matches, so the number in it decides.
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

namespace {

// One PK_Department per code, for one hotel or (AHotel null) any; appended to AResult with commas.
void AppendPKs(std::string& AResult, std::string_view ADepartments, const Variant* AHotel) {
  TBaseQuery Q(nullptr);
  Q.SQL().Add(std::string("/*") + Q.ClassName() +
              ".PKDepartmentStrList*/ SELECT PK_Department FROM Departments WITH (NOLOCK)");
  // The hotel parameter exists only in the first form of the statement, which is why the loop
  // fills it under the same condition.
  Q.SQL().Add(AHotel ? "WHERE DepartmentNumber = :pDepartmentNumber AND HotelNumber = :pHotelNumber"
                     : "WHERE DepartmentNumber = :pDepartmentNumber");
  for (const char C : ADepartments) {
    Q.ParamByName("pDepartmentNumber") = Variant(std::string(1, C));
    if (AHotel) Q.ParamByName("pHotelNumber") = *AHotel;
    Q.Open();
    // The comma is written before it is known whether the code has a row, so a miss leaves an
    // empty entry. With A only in hotel 1 (key 1) and B only in hotel 2 (key 2), "AB" for "1,2"
    // grows as "1", "1,", "1,,", "1,,,2".
    if (!Trim(AResult).empty()) AResult += ',';
    if (!Q.IsEmpty()) AResult += Q.Fields(0).AsString();
    // Each code is a new execution with its own parameter value, so the query is closed before the
    // next round.
    Q.Close();
  }
}

} // namespace

// Hotels form the outer loop and codes the inner one, so all keys of the first hotel come first.
// The hotel list is not tested for being empty: an empty list reaches StrToInt as one empty item.
std::string TDepartmentFX::PKDepartmentStrList(std::string_view ADepartments, std::string_view AHotelCSV) {
  std::string Result;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = AHotelCSV.find(',', Start);
    const std::string_view Item = AHotelCSV.substr(Start, End == std::string_view::npos ? End : End - Start);
    const Variant Hotel(StrToInt(Item));
    AppendPKs(Result, ADepartments, &Hotel);
    if (End == std::string_view::npos) break;
    Start = End + 1;
  }
  return Result;
}

std::string TDepartmentFX::PKDepartmentStrList(std::string_view ADepartments) {
  std::string Result;
  AppendPKs(Result, ADepartments, nullptr);
  return Result;
}

namespace {

// The NULL mode writes its " OR ... IS NULL" line after the first condition and before the where lines, and
// AND binds before OR: without brackets the active, not deleted and hotel conditions would hold for the NULL
// side only, and a deleted department of any hotel could come first.
void BracketOrPair(TDepartmentFX& AQuery) {
  // The edit works on the finished statement, so CreateSQL has to write its lines first, and
  // whatever sets a condition belongs before this call.
  AQuery.CreateSQL();
  TStringList& Lines = AQuery.SQL();
  for (int I = 0; I + 1 < Lines.Count(); ++I) {
    const std::string First = Lines.Get(I);
    const std::string Second = Lines.Get(I + 1);
    if (!First.starts_with("WHERE ") || !Second.starts_with(" OR ")) continue;
    // Dropping the six characters of "WHERE " and adding the bracket turns "WHERE a" and " OR b"
    // into "WHERE (a" and " OR b)". Only the first such pair is changed.
    Lines.Put(I, "WHERE (" + First.substr(6));
    Lines.Put(I + 1, Second + ")");
    return;
  }
}

} // namespace

int TDepartmentFX::GetDefaultAutoChargeDepartment(int& AHotelNumber, bool AWorkAsUsual) {
  TDepartmentFX Q(nullptr);
  Q.TableDef()->GetItem(D::DepartmentNumber).SortNumber = 1;
  // This sets the sort numbers again: for "-1" by hotel and then code, otherwise by code. That
  // order decides which department counts as the first one below.
  Q.SelectWithHotels(std::to_string(AHotelNumber), true);
  // When working as usual, a positive hotel is matched exactly, 0 uses the NULL mode, and -1 adds
  // no condition, so all hotels compete. With AWorkAsUsual false the number is matched as it
  // stands, even 0 or -1.
  if (!AWorkAsUsual || AHotelNumber > 0)
    Q.SetAsInteger(D::HotelNumber, AHotelNumber);
  else if (AHotelNumber == 0)
    Q.SetAsNULL(D::HotelNumber, TNullInWhere::niwOR);
  Q.SetAsBoolean(D::Autocharge, true);
  // Has to follow the automatic-charge condition, because that line is the first half of the pair
  // to be bracketed, and come before the opening that sends the statement.
  if (AWorkAsUsual && AHotelNumber == 0) BracketOrPair(Q);
  TBasicClient& C = Q.GetClient();
  C.Open();
  // Leaves before the hotel is written back, so the caller's number is unchanged when nothing is
  // found.
  if (C.IsEmpty()) return -1;
  C.First();
  if (AHotelNumber == -1) AHotelNumber = C.FieldByName(D::HotelNumber).AsInteger();
  return C.FieldByName(D::PK_Department).AsInteger();
}

// --- Shared instances -------------------------------------------------------------------------------------

TDepartmentFX& TDepartmentFX::SharedNamed(const char* AName, bool AOnlyActive) {
  // The first call creates and opens the instance, later calls find it by name. A found instance
  // is not reopened here, so it keeps the rows it was opened with unless something else refreshes
  // it.
  TComponent* Root = Context::Nexus();
  if (auto* Found = dynamic_cast<TDepartmentFX*>(Root->FindComponent(AName))) return *Found;
  auto* Result = new TDepartmentFX(Root); // owned by the root component
  Result->SetName(AName);
  // The condition must be in place before the opening on the next line, or the list would include
  // deleted departments.
  if (AOnlyActive) Result->SelectOnlyActive();
  Result->GetClient().Open();
  return *Result;
}

TDepartmentFX& TDepartmentFX::Shared() {
  return SharedNamed(SharedName, true);
}

TDepartmentFX& TDepartmentFX::SharedInclDisabled() {
  return SharedNamed(SharedInclDisabledName, false);
}

// --- Select builders --------------------------------------------------------------------------------------

void TDepartmentFX::SelectOnlyActive() {
  // IsNull makes a department whose mark was not filled in count as active. The leading AND
  // becomes WHERE when this is the first condition of the statement.
  WhereSQL().Add("AND IsNull(Departments.MarkAsDeleted, 0) = 0");
}

void TDepartmentFX::SelectForHotel(std::string_view AHotelNumberCSV) {
  // An empty list adds no condition and so leaves all hotels in. IntegerCsv turns an entry that is
  // no number into -1, as in "2,x" to "2,-1", so only integers get into the SQL text.
  if (!AHotelNumberCSV.empty())
    WhereSQL().Add("AND Departments.HotelNumber IN (" + IntegerCsv(AHotelNumberCSV) + ")");
}

void TDepartmentFX::SelectUserRelated(int AUserNumber) {
  SelectSQL().Clear();
  SelectSQL().Add("SELECT * FROM Departments" + LockSQL());
  SelectSQL().Add("INNER JOIN PersonelDepartmentsXTab  WITH (NOLOCK) ON Departments.PK_Department = "
                  "PersonelDepartmentsXTab.FK_Department");
  // Standing among the select lines, this AND extends the ON condition of the join; it is not a
  // where line.
  SelectSQL().Add("AND PersonelDepartmentsXTab.UserIDNumber = " + std::to_string(AUserNumber));
}

void TDepartmentFX::SelectLast() {
  SelectSQL().Clear();
  // TOP 1 yields the highest code only together with the descending order set below; without an
  // order the server may return any row.
  SelectSQL().Add("SELECT TOP 1 * FROM " + TableDef()->TableName() + LockSQL());
  SetOrderBySQL(TTrustedSql("ORDER BY Departments.DepartmentNumber DESC"));
}

void TDepartmentFX::SelectLoginDepartments() {
  SelectSQL().Clear();
  SelectSQL().Add("/*TDepartmentFX.SelectLoginDepartments*/");
  // Only three columns are read, so properties guarded by HasField fall back to their defaults on
  // such an instance; BarPaymentWidth gives -1, for example.
  SelectSQL().Add("SELECT PK_Department, Name, HotelNumber FROM Departments" + LockSQL());
  SelectOnlyActive();
}

void TDepartmentFX::SelectWithHotels(std::string_view AHotelNumberList, bool AOnlyActive) {
  SelectSQL().Clear();
  SelectSQL().Add(
      "SELECT CAST(0 AS BIT) AS Checked, Departments.*, CustomerNumber, Customer.LastName AS HotelName "
      "FROM Departments" +
      LockSQL());
  SelectSQL().Add("  LEFT JOIN Customer" + LockSQL() + " ON Departments.HotelNumber = Customer.HotelNumber");
  // Conditions added earlier are dropped here, so other builders that add where lines have to be
  // called after this one, as Select4Selector does.
  WhereSQL().Clear();
  if (AOnlyActive) {
    SelectOnlyActive();
    WhereSQL().Add("AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
  }
  // Tests the raw text, before IntegerCsv. Only the exact text "-1" means all hotels; a -1 that
  // stands for an unreadable entry is searched as a hotel number.
  const bool AllHotels = AHotelNumberList == "-1";
  if (!AHotelNumberList.empty() && !AllHotels) {
    WhereSQL().Add(" AND (");
    const std::string List = IntegerCsv(AHotelNumberList);
    std::size_t Start = 0;
    while (true) {
      const std::size_t End = List.find(',', Start);
      const std::string Entry = List.substr(Start, End == std::string::npos ? End : End - Start);
      // For "5,x" the list is "5,-1" and the lines read "Departments.HotelNumber =5 OR " and
      // "Departments.HotelNumber =-1)". The last entry closes the bracket opened above, so the ORs
      // stay inside one condition.
      WhereSQL().Add("Departments.HotelNumber =" + Entry + (End == std::string::npos ? ")" : " OR "));
      if (End == std::string::npos) break;
      Start = End + 1;
    }
  }
  // Despite the LEFT JOIN, a department without a Customer row is dropped here, as both
  // comparisons are NULL for it. Hotel 0 passes only through LocalHotel=1.
  WhereSQL().Add("AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)");
  if (AllHotels) {
    TableDef()->GetItem(D::HotelNumber).SortNumber = 1;
    TableDef()->GetItem(D::DepartmentNumber).SortNumber = 2;
  } else {
    TableDef()->GetItem(D::DepartmentNumber).SortNumber = 1;
  }
  SQLChanged();
}

void TDepartmentFX::Select4Selector(std::string_view AhotelNumberList, bool AOnlyActive) {
  SelectWithHotels(AhotelNumberList, AOnlyActive);
  // These four lines form one condition and must stay together in this order. They keep
  // departments to which at least one person with UserTypeNumber 1 is assigned.
  WhereSQL().Add("  AND Departments.Pk_Department IN (");
  WhereSQL().Add("    SELECT DISTINCT PDX.FK_Department FROM PersonelDepartmentsXtab PDX WITH (NOLOCK)");
  WhereSQL().Add("      INNER JOIN Personel P WITH (NOLOCK) ON P.UserIDNumber = PDX.UserIDNumber");
  WhereSQL().Add("    WHERE P.UserTypeNumber = 1)");
}

void TDepartmentFX::SelectWithChecked(std::string_view AHotelCSV) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TDepartmentFX.SelectWithChecked*/SELECT CAST(0 AS Bit) AS Selected, PK_Department,");
  SelectSQL().Add("DepartmentNumber, Name, Customer.LastName AS HotelName");
  SelectSQL().Add("FROM Departments WITH (NOLOCK)");
  SelectSQL().Add("INNER JOIN Customer WITH (NOLOCK) ON Customer.HotelNumber = Departments.HotelNumber");
  SelectSQL().Add("  AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
  SelectSQL().Add("  AND Customer.CustomerTypeNUmber = 7");
  WhereSQL().Clear();
  // Unlike SelectForHotel, this adds the condition whatever the list holds, even when it is empty.
  WhereSQL().Add("AND Departments.HotelNumber IN (" + IntegerCsv(AHotelCSV) + ")");
}

void TDepartmentFX::SelectWithUserIdNumber(int APK_UserIdNumber) {
  // The subquery only filters: it brings in no columns of the link table, as the join in
  // SelectUserRelated does, and keeps the conditions already set.
  WhereSQL().Add(
      "AND PK_Department IN (SELECT FK_Department FROM PersonelDepartmentsXtab WITH (NOLOCK) WHERE "
      "UserIdNumber=" +
      std::to_string(APK_UserIdNumber) + ")");
}

void TDepartmentFX::SelectWithWareDepartments(int AWareNumber) {
  WhereSQL().Add(
      "AND PK_Department IN (SELECT FK_Department FROM WareDepartmentsXtab WITH (NOLOCK) WHERE Type = 1 "
      "AND WareNumber=" +
      std::to_string(AWareNumber) + ")");
}

// GetNextValid depends on the row order, because it takes the last row of a hotel as its highest
// code; this order provides that.
void TDepartmentFX::OrderByDepartmentNumber(bool Value) {
  SetOrderBySQL(TTrustedSql(Value ? "ORDER BY " + std::string(D::DepartmentNumber) : std::string()));
}

// Each opening carries the line of the current hotel list only: a line left from an earlier list would be
// ANDed with the new one and select the rows of both lists at once.
void TDepartmentFX::AddHotelNumbersLine() {
  if (!FHotelNumbersLine.empty()) {
    // The old line is found by its text. It may be gone already, since builders such as
    // SelectWithHotels clear the where lines, hence the test of the index.
    const int I = WhereSQL().IndexOf(FHotelNumbersLine);
    if (I >= 0) WhereSQL().Delete(I);
    FHotelNumbersLine.clear();
  }
  // Comes after the removal, so that setting an empty list also lifts the earlier restriction.
  if (FHotelNumbers.empty()) return;
  FHotelNumbersLine = "And HotelNumber in (" + IntegerCsv(FHotelNumbers) + ")";
  WhereSQL().Add(FHotelNumbersLine);
}

void TDepartmentFX::SetActive(bool Value) {
  // The line has to be in the where list before the base class opens the query. An instance that
  // is already open is left alone, as its rows no longer depend on the text.
  if (Value && !Active()) AddHotelNumbersLine();
  TBaseDepartmentsFX::SetActive(Value);
}

void TDepartmentFX::ClientUpdate(TzuObserver* Sender, int Msg, TObject* Data) {
  constexpr int BeforeOpen = 15;
  // Covers openings that start at the client. Should SetActive have run for the same opening, the
  // line still appears once, because the earlier one is removed first.
  if (Msg == BeforeOpen) AddHotelNumbersLine();
  TBaseDepartmentsFX::ClientUpdate(Sender, Msg, Data);
}

// --- Row operations ---------------------------------------------------------------------------------------

bool TDepartmentFX::FindName(std::string_view Value) {
  return GetClient().Locate(D::Name, Variant(std::string(Value)), loCaseInsensitive);
}

bool TDepartmentFX::FindPKDepartmentNumber(int Value) {
  return GetClient().Locate(D::PK_Department, Variant(Value));
}

bool TDepartmentFX::FindDepartmentNumber(char Value) {
  // Here 'a' finds the code 'A', whereas the static lookup by code passes no such option.
  return GetClient().Locate(D::DepartmentNumber, Variant(std::string(1, Value)), loCaseInsensitive);
}

bool TDepartmentFX::FindByHotel(int AHotelNumber, int APkDepartment) {
  TBasicClient* C = OpenClient();
  if (C == nullptr) return false;
  return C->Locate(std::string(D::HotelNumber) + ";" + std::string(D::PK_Department),
                   Variant::FromArray({Variant(AHotelNumber), Variant(APkDepartment)}));
}

// With the query closed, assigning the code sets a search condition for the next opening. The
// instance's own rows and position are lost, it ends closed, and APK_Department stays untouched
// when no row matches.
bool TDepartmentFX::GetPK_Department(char ADepartmentNumber, int& APK_Department) {
  Close();
  Access().SetDepartmentNumber(std::string(1, ADepartmentNumber));
  Open();
  bool Result = false;
  if (!IsEmpty()) {
    APK_Department = FieldByName(D::PK_Department).AsInteger();
    Result = true;
  }
  Close();
  return Result;
}

// With an open client Lookup reads the value without moving the cursor. The fallback walks the
// query itself and leaves it on the row found, or at the end.
Variant TDepartmentFX::GetFieldValue(int ADepartmentId, std::string_view AFieldName) {
  if (TBasicClient* C = OpenClient()) return C->Lookup(D::PK_Department, Variant(ADepartmentId), AFieldName);
  if (!Active()) return Null();
  for (First(); !Eof(); Next())
    if (FieldByName(D::PK_Department).AsInteger() == ADepartmentId) return FieldByName(AFieldName);
  return Null();
}

bool TDepartmentFX::GetDefaultPayment(int& ADefaultPayment) {
  ADefaultPayment = Access().GetDefaultPayment();
  return ADefaultPayment > 0;
}

bool TDepartmentFX::GetDefaultPaymentById(int ADepartmentId, int& ADefaultPayment) {
  ADefaultPayment = 0;
  // A narrow select such as the login one lacks these columns, so they are checked before anything
  // is read; the payment is then 0 and the result false.
  if (!HasField(D::PK_Department) || !HasField(D::DefaultPayment)) return false;
  const Variant V = GetFieldValue(ADepartmentId, D::DefaultPayment);
  if (!VarIsNull(V) && !VarIsEmpty(V)) ADefaultPayment = V.AsInteger();
  return ADefaultPayment > 0;
}

// Tablets have a column of their own, so one kind of device can have the setting on while the
// other has it off. The two methods below follow the same pattern on the current row.
bool TDepartmentFX::QuickLogin(bool IsTablet) const {
  return IsTablet ? Access().GetQuickLoginTablet() : Access().GetUseQuickLogin();
}

bool TDepartmentFX::QuickUserChange(bool IsTablet) const {
  return IsTablet ? Access().GetQuickUserChangeTablet() : Access().GetQuickUserChange();
}

bool TDepartmentFX::QuickUserChangeSelector(bool IsTablet) const {
  return IsTablet ? Access().GetQuickUserChangeSelectorTablet() : Access().GetQuickUserChangeSelector();
}

// The filter stays on after the return, and callers rely on that: they walk the clone and see only
// the matching rows. It is switched off while its text changes. The value is written without
// quotes, so the field must be numeric.
int TDepartmentFX::MatchCount(std::string_view FieldName, int KeyValue) {
  TClientDataSet& C = Clone();
  C.SetFiltered(false);
  C.SetFilter(std::string(FieldName) + " = " + std::to_string(KeyValue));
  C.SetFiltered(true);
  return C.RecordCount();
}

void TDepartmentFX::RefreshOrder(TDataSet& SharedHotelsDataset) {
  for (SharedHotelsDataset.First(); !SharedHotelsDataset.Eof(); SharedHotelsDataset.Next()) {
    const int Hotel = SharedHotelsDataset.FieldByName(D::HotelNumber).AsInteger();
    // A count of 0 skips the hotel; otherwise the clone is now limited to its departments and the
    // numbering starts again at 1.
    if (MatchCount(D::HotelNumber, Hotel) <= 0) continue;
    TClientDataSet& C = Clone();
    int Sort = 0;
    for (C.First(); !C.Eof();) {
      C.Edit();
      C.FieldByName(D::SortNumber).SetAsInteger(++Sort);
      // Ends the edit so that the number is stored before the cursor moves on. The clone shares
      // its rows with the client, through which the changes are then applied.
      C.CheckBrowseMode();
      C.Next();
    }
  }
}

char TDepartmentFX::GetLastDepartmentNumber(int LastHotelNumber) {
  TBasicClient& C = GetClient();
  const bool Editing = C.State() == TDataSetState::dsEdit || C.State() == TDataSetState::dsInsert;
  const TField& HotelField = C.FieldByName(D::HotelNumber);
  // A new row may not have a hotel yet, in which case the caller's hotel is used. In browse mode
  // LastHotelNumber is ignored and the current row decides.
  const int Hotel = Editing && HotelField.IsNull() ? LastHotelNumber : HotelField.AsInteger();
  if (MatchCount(D::HotelNumber, Hotel) == 0) return '\0';
  TClientDataSet& Cl = Clone();
  Cl.Last();
  return FirstChar(Cl.FieldByName(D::DepartmentNumber).AsString());
}

std::string TDepartmentFX::GetNextValid(int LastHotelNumber) {
  const char Last = GetLastDepartmentNumber(LastHotelNumber);
  // A hotel without departments starts at the first code.
  if (Last == '\0') return std::string(1, Alphabet.front());
  const std::size_t Position = Alphabet.find(Last);
  // A last code outside the alphabet has no successor. The "0" returned is itself not in the
  // alphabet, so Validate without a list refuses it.
  if (Position == std::string_view::npos) return "0";
  try {
    // The next code follows the alphabet, so 9 leads to A. After Z there is none; the exception
    // thrown here is caught just below and raised again with the current code in its message.
    if (Position + 1 >= Alphabet.size())
      throw Exception(std::string("There is no department code after ") + Last);
    return std::string(1, Alphabet[Position + 1]);
  } catch (const std::exception& E) {
    throw Exception(std::string("TDepartmentFX.GetNextValid (Current department = ") + Last + ")\r" +
                    E.what());
  }
}

std::string TDepartmentFX::GetDepartmentList() {
  std::string Result;
  if (TBasicClient* C = OpenClient()) {
    // The walk would leave the client at its end, so the row number is kept and restored. In the
    // fallback below, the query's position is not restored.
    const int Keep = C->RecNo();
    for (C->First(); !C->Eof(); C->Next()) Result += C->FieldByName(D::DepartmentNumber).AsString();
    if (Keep > 0) C->SetRecNo(Keep);
    return Result;
  }
  if (Active())
    for (First(); !Eof(); Next()) Result += FieldByName(D::DepartmentNumber).AsString();
  return Result;
}

// --- Properties -------------------------------------------------------------------------------------------

bool TDepartmentFX::HasField(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FindField(AFieldName) != nullptr;
  return FieldExist(AFieldName);
}

const std::string& TDepartmentFX::All() {
  // The codes are read once and then kept, so rows added later do not show. An empty text is not
  // treated as cached and is read again on the next call. The reading leaves the cursor at the
  // end.
  if (!FAll.empty() || !TargetActive()) return FAll;
  std::string Codes;
  if (TBasicClient* C = OpenClient()) {
    for (C->First(); !C->Eof(); C->Next()) Codes += C->FieldByName(D::DepartmentNumber).AsString();
  } else {
    for (First(); !Eof(); Next()) Codes += FieldByName(D::DepartmentNumber).AsString();
  }
  FAll = UpperCase(Codes);
  return FAll;
}

int TDepartmentFX::BarPaymentWidth() const {
  // -1 tells a column that was not selected from a stored width of 0.
  return HasField(D::BarPaymentWidth) ? Access().GetBarPaymentWidth() : -1;
}

int TDepartmentFX::BarWareWidth() const {
  return HasField(D::BarWareWidth) ? Access().GetBarWareWidth() : -1;
}

bool TDepartmentFX::LoginByPin() const {
  return HasField(D::PinpadLogin) && Access().GetPinpadLogin();
}

bool TDepartmentFX::EnterGuestCountAtCheckin() const {
  return HasField(D::EnterGuestCountAtCheckin) && Access().GetEnterGuestCountAtCheckin();
}

TFolioTypeSet TDepartmentFX::BillPrintCorrOnlyTypeSet() const {
  TFolioTypeSet Result;
  if (!HasField(D::BillPrintCorrOnlyTypes)) return Result;
  const std::string Text = Access().GetBillPrintCorrOnlyTypes();
  std::size_t Start = 0;
  while (Start <= Text.size()) {
    std::size_t End = Text.find(',', Start);
    if (End == std::string::npos) End = Text.size();
    // Text that is no number becomes 0, which the range check then drops along with other values
    // outside 1 to 6. From "1, 3,9,x" only ftSales and ftRoom remain.
    const int V = StrToIntDef(Trim(std::string_view(Text).substr(Start, End - Start)), 0);
    if (V >= 1 && V <= 6) Result.Include(static_cast<TFolioType>(V));
    // After the last item End equals the length, so Start goes one past it and the loop ends.
    Start = End + 1;
  }
  return Result;
}

TClientDataSet& TDepartmentFX::Clone() {
  // Created on first use and then reused. Its own cursor and filter let MatchCount narrow it to
  // one hotel while the client still shows all its rows and keeps its position.
  if (FClone == nullptr) {
    FClone = new TClientDataSet(this); // owned by the object
    FClone->CloneCursor(GetClient(), true);
  }
  return *FClone;
}

char TDepartmentFX::DepartmentNumber() const {
  const std::string S = Access().GetDepartmentNumber();
  // A code starting with a blank counts as no code, just like an empty one.
  return S.empty() || S.front() == ' ' ? '\0' : S.front();
}

void TDepartmentFX::SetDepartmentNumber(char Value) {
  Access().SetDepartmentNumber(std::string(1, Value));
}

} // namespace kalvero
