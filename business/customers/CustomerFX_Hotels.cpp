// The hotel side of the customer object: hotel rows, the shared hotel lists and the chain detection.
#include "business/customers/CustomerFX.h"

#include "business/querytools/TargetDataset.h"
#include "business/session/SignedInUser.h"
#include "business/settings/HotelSetupMX.h"
#include "core/IntegerCL.h"
#include "core/StringCL.h"
#include "data/Poolable.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Units.h"

namespace kalvero {

namespace {

// SharedList looks a list up by this name, and ResetSharedHotels searches for the same name to
// drop it, so the places must keep using one constant.
constexpr const char* SharedHotelsName = "TCustomerFX_SharedHotels";
constexpr const char* SharedHotelsLoginName = "TCustomerFX_SharedHotelsLogin";

std::string Num(int AValue) {
  return std::to_string(AValue);
}

// The hotel rows of the wider definition: any customer type.
constexpr const char* HotelBasicsWhere =
    "WHERE (Customer.HotelNumber > 0 OR Customer.LocalHotel = 1) AND ISNULL(Customer.MarkAsDeleted, 0) = 0 ";

// The console program's build keeps the shared lists per thread, without owner.
thread_local std::unique_ptr<TCustomerFX> ThreadHotels, ThreadHotelsLogin;

// A shared list under the root component: found by name, else made by ASetup and opened; in the console
// program's build AThreadOwn, the calling thread's own, made so on first use.
template <class F>
TCustomerFX& SharedList(const char* AName, std::unique_ptr<TCustomerFX>& AThreadOwn, F ASetup) {
  TXState::GetDefaultState();
  if (GetProgramVariant() == TProgramVariant::Formloader) {
    if (!AThreadOwn) {
      // The new list stays in Made until it is set up and open. If either step throws, AThreadOwn
      // is still empty and the next call starts over.
      auto Made = std::make_unique<TCustomerFX>(nullptr);
      ASetup(*Made);
      Made->GetClient().Open();
      AThreadOwn = std::move(Made);
    }
    return *AThreadOwn;
  }
  // A list that is found is returned as it stands, without reading again, so rows added since it
  // was opened do not show in it.
  if (auto* Found = dynamic_cast<TCustomerFX*>(Context::Nexus()->FindComponent(AName))) return *Found;
  auto* Shared = new TCustomerFX(Context::Nexus()); // owned by the root component
  Shared->SetName(AName);
  ASetup(*Shared);
  Shared->GetClient().Open();
  return *Shared;
}

// Walks a comma-separated list of integers: each item trimmed and converted (raising the conversion error
// for one that is not an integer, an empty one included), the text after the last comma only when present.
template <class F> void ForEachListNumber(std::string_view AList, F AAction) {
  // " 3 , 5 , 9 " calls AAction with 3, 5 and 9, and "3," with 3 alone. "3,,9" raises at the empty
  // middle item, after AAction has already run for 3. An empty list makes no call.
  std::string_view Rest = AList;
  std::size_t Comma;
  while ((Comma = Rest.find(',')) != std::string_view::npos) {
    AAction(StrToInt(Trim(Rest.substr(0, Comma))));
    Rest.remove_prefix(Comma + 1);
  }
  if (!Rest.empty()) AAction(StrToInt(Trim(Rest)));
}

} // namespace

// --- TCheckedHotelsClientDataset ---------------------------------------------------------------------------

TCheckedHotelsClientDataset::TCheckedHotelsClientDataset(TComponent* AOwner) : TClientDataSet(AOwner) {
  AddField("HotelNumber", TFieldType::ftInteger);
  AddField("CustomerNumber", TFieldType::ftInteger);
  // The width comes from the customer definition, so a name copied from LASTNAME fits.
  // Kalvero->Customer must therefore exist before such a dataset is made.
  AddField("Name", TFieldType::ftString, Kalvero->Customer->GetItem(TCustomerDef::LASTNAME).FieldSize);
  AddField("Checked", TFieldType::ftInteger);
  // The fields have to be added first, because the dataset is created from them.
  CreateDataSet();
}

// --- select builders ---------------------------------------------------------------------------------------

void TCustomerFX::SelectHotelsOnly() {
  // Adds to the WHERE part alone, so it combines with whatever select text the caller has set.
  // Number 0 with LocalHotel = 1 passes, as does NULL with LocalHotel = 1; number 4 fails once the
  // row is marked as deleted.
  WhereSQL().Add("AND (Customer.CustomerTypeNumber=7)");
  WhereSQL().Add("AND (Customer.HotelNumber>0 OR LocalHotel=1)");
  WhereSQL().Add("AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
}

// Customer.* instead of a bare * keeps the columns of PersonelHotelXTab out of the rows when
// SelectWithPersonelHotel adds its join behind this text.
void TCustomerFX::SelectForSharedHotels() {
  SelectSQL().Add("/*TCustomerFX.SelectForSharedHotels*/SELECT Customer.* FROM Customer WITH (NOLOCK)");
}

// Restricts the rows to the hotels linked to one user: the inner join drops a hotel that has no
// row for that user. A negative number adds nothing and so leaves the rows unrestricted. The text
// is appended to the select part, which must already end with the FROM on Customer.
void TCustomerFX::SelectWithPersonelHotel(int AUserIdNumber) {
  if (AUserIdNumber < 0) return;
  SelectSQL().Add("INNER JOIN PersonelHotelXTab WITH (NOLOCK) ON PersonelHotelXTab.FK_HotelCustomerNumber = "
                  "Customer.CustomerNumber");
  SelectSQL().Add("  AND PersonelHotelXTab.FK_UserIdNumber = " + Num(AUserIdNumber));
}

// The conditions go into the select part and not into WhereSQL, so a join can no longer be
// appended after this call.
void TCustomerFX::SelectHotelBasics() {
  SelectSQL().Clear();
  SelectSQL().Add("/*TCustomerFX.SelectHotelCustomerNumbers*/ ");
  SelectSQL().Add("SELECT CustomerNumber, HotelNumber, LastName FROM Customer WITH (NOLOCK) ");
  SelectSQL().Add(HotelBasicsWhere);
}

// The left join keeps a hotel that has no CustomerFieldsPerHotel row; ISNULL then turns its
// missing numbers into 0.
void TCustomerFX::SelectHotelsExtended() {
  // Each pair holds the column of CustomerFieldsPerHotel and the name it gets in the result. The
  // digits do not follow the order of the entries, so take care to move a pair as a whole.
  static constexpr std::pair<const char*, const char*> PerHotel[] = {
      {"AllotmentNumber1", "AllotmentNumber1"},
      {"OvernightProductNumber1", "SingleOvernightProductNumber"},
      {"OvernightProductNumber3", "ConferenceOvernightProductNumber"},
      {"OvernightProductNumber5", "DaymeetingOvernightProductNumber"},
      {"OvernightProductNumber2", "GroupOvernightProductNumber"},
      {"OvernightProductNumber4", "WalkInOvernightProductNumber"},
      {"OvernightProductNumber7", "OtherOvernightProduct1Number"},
      {"OvernightProductNumber8", "OtherOvernightProduct2Number"},
      {"OvernightProductNumber6", "InternetOvernightProductNumber"},
  };
  SelectSQL().Clear();
  SelectSQL().Add("/*TCustomerFX.SelectHotelsExtended*/ ");
  SelectSQL().Add("SELECT Customer.*, ");
  // The last entry gets no comma because FROM follows it directly.
  for (std::size_t I = 0; I < std::size(PerHotel); ++I)
    SelectSQL().Add(std::string("  ISNULL(CustomerFieldsPerHotel.") + PerHotel[I].first + ", 0) AS " +
                    PerHotel[I].second + (I + 1 < std::size(PerHotel) ? "," : ""));
  SelectSQL().Add("FROM Customer WITH (NOLOCK) ");
  SelectSQL().Add(
      "  LEFT JOIN CustomerFieldsPerHotel WITH (NOLOCK) ON CustomerFieldsPerHotel.CustomerNumber = "
      "Customer.CustomerNumber AND CustomerFieldsPerHotel.HotelNumber = Customer.HotelNumber ");
  SelectSQL().Add(HotelBasicsWhere);
}

// Builds one row per hotel with Checked = 1 for those in AHotelList, limited to the hotels of
// AUserIdNumber unless that is negative. An empty list needs no comparison and gives a constant 0.
void TCustomerFX::SelectWithHotelsChecked(std::string_view AHotelList, int AUserIdNumber) {
  SetSelectMode({TSelectMode::smCustom});
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() +
                  ".SelectWithHotelsChecked*/SELECT DISTINCT HotelNumber, CustomerNumber, LastName AS Name,");
  // The list travels as a bound parameter, never inside the statement.
  SelectSQL().Add(std::string(AHotelList.empty()
                                  ? "0"
                                  : "CASE WHEN dbo.IsHotelInHotelList(HotelNumber, :HotelList) = 1 "
                                    "THEN 1 ELSE 0 END") +
                  " AS Checked FROM dbo.Customer" + LockSQL());
  // The join has to come right behind FROM dbo.Customer, before anything else is added to the
  // select part.
  SelectWithPersonelHotel(AUserIdNumber);
  SelectHotelsOnly();
  SetOrderBySQL(TTrustedSql("ORDER By Customer.HotelNumber"));
  CreateSQL();
  // Only a non-empty list puts :HotelList into the statement, so the value is set under the same
  // condition, and after CreateSQL has put the text together.
  if (!AHotelList.empty()) ParamByName("HotelList") = Variant(AHotelList);
}

// Differs from SelectWithHotelsChecked in having neither DISTINCT nor the user's join: the hotels
// are listed whoever is signed in.
void TCustomerFX::SelectWithHotelsCheckedSortedByName(std::string_view AHotelList) {
  SetSelectMode({TSelectMode::smCustom});
  SelectSQL().Clear();
  SelectSQL().Add("SELECT HotelNumber, CustomerNumber, LastName AS Name,");
  SelectSQL().Add(std::string(AHotelList.empty()
                                  ? "0"
                                  : "CASE WHEN dbo.IsHotelInHotelList(HotelNumber, :HotelList) = 1 "
                                    "THEN 1 ELSE 0 END") +
                  " AS Checked FROM dbo.Customer" + LockSQL());
  SelectHotelsOnly();
  SetOrderBySQL(TTrustedSql("ORDER By Customer.HotelNumber"));
  CreateSQL();
  if (!AHotelList.empty()) ParamByName("HotelList") = Variant(AHotelList);
}

// Clears earlier conditions and sets just this one, so customer type and deletion mark play no
// part. Because NULL is read as -1, asking for -1 finds the rows without a hotel number.
void TCustomerFX::SelectHotelNumberExists(int AHotelNumber) {
  SelectSQL().Clear();
  SelectSQL().Add("SELECT Customer.HotelNumber FROM dbo.Customer" + LockSQL());
  WhereSQL().Clear();
  WhereSQL().Add("AND IsNull(HotelNumber, -1) = " + Num(AHotelNumber));
}

// --- shared lists ------------------------------------------------------------------------------------------

TCustomerFX& TCustomerFX::SharedHotels() {
  // No select text is set here, so CreateSQL supplies SELECT * and the lookups further down can
  // read any Customer column.
  return SharedList(SharedHotelsName, ThreadHotels, [](TCustomerFX& Q) { Q.SelectHotelsOnly(); });
}

// The sign-in check and the user number belong to the setup, so they are evaluated when the list
// is made and not on later calls that find it.
TCustomerFX& TCustomerFX::SharedHotelsLogin() {
  return SharedList(SharedHotelsLoginName, ThreadHotelsLogin, [](TCustomerFX& Q) {
    ISignedInUser* User = SignedInUser::Get();
    if (User == nullptr || !User->LoggedIn())
      throw EKalveroException("TLoginSMX", "GetUserIDNumber",
                              "Trying to read UserID number while not logged in.");
    // The order matters: the join of the second call needs the FROM clause that the first one
    // adds.
    Q.SelectForSharedHotels();
    Q.SelectWithPersonelHotel(User->UserIdNumber());
    Q.SelectHotelsOnly();
  });
}

// Drops the list so that the next SharedHotels call reads the rows again. References obtained from
// SharedHotels before this call are invalid afterwards. The login list is left alone.
void TCustomerFX::ResetSharedHotels() {
  if (GetProgramVariant() == TProgramVariant::Formloader) {
    ThreadHotels.reset();
    return;
  }
  // Without a root component there can be no list below it, so there is nothing to drop.
  if (!Context::NexusAssigned()) return;
  TComponent* Found = Context::Nexus()->FindComponent(SharedHotelsName);
  if (Found == nullptr) return;
  Context::Nexus()->RemoveComponent(Found);
  // The root component has let go of the object by now, which makes this pointer the one that
  // frees it at the end of the function.
  std::unique_ptr<TComponent> Gone(Found);
}

// True when the signed-in user's list has as many rows as the full list and there is more than one
// hotel: 5 of 5 gives true, 3 of 5 and 1 of 1 give false.
bool TCustomerFX::ShowAllInHotelList() {
  const int All = SharedHotels().Client().RecordCount();
  return SharedHotelsLogin().Client().RecordCount() == All && All > 1;
}

// Walks the shared list itself and leaves its cursor at the end, so a caller must not count on a
// row located there before.
std::vector<int> TCustomerFX::SharedHotelCustomerNumbers() {
  TBasicClient& C = SharedHotels().Client();
  std::vector<int> Numbers;
  for (C.First(); !C.Eof(); C.Next())
    Numbers.push_back(C.FieldByName(TCustomerDef::CustomerNumber).AsInteger());
  return Numbers;
}

// --- locating ----------------------------------------------------------------------------------------------

bool TCustomerFX::LocateHotel(int AHotelNumber) {
  TBasicClient* C = OpenClient();
  return C != nullptr && C->Locate(TCustomerDef::HotelNumber, Variant(AHotelNumber));
}

bool TCustomerFX::LocateTarget(std::string_view AFieldName, const Variant& AValue) {
  return LocateInTarget(*this, AFieldName, AValue);
}

bool TCustomerFX::LocateByHotelCustomerNumber(int AHotelCustomerNumber) {
  return LocateTarget(TCustomerDef::CustomerNumber, Variant(AHotelCustomerNumber));
}

bool TCustomerFX::LocateById(int AValue) {
  return LocateTarget(TCustomerDef::CustomerNumber, Variant(AValue));
}

// The result is -1 in three cases: no open client, no row with that customer number, or a row
// whose hotel number is NULL.
int TCustomerFX::HotelNumberByCustomerNumber(int AHotelCustomerNumber) {
  TBasicClient* C = OpenClient();
  if (C == nullptr) return -1;
  return TInteger::VarToIntDef(
      C->Lookup(TCustomerDef::CustomerNumber, Variant(AHotelCustomerNumber), TCustomerDef::HotelNumber), -1);
}

// Adds a row with customer number -1 and the name "<All>" to this object's own client rows,
// provided ShowAllInHotelList holds. Nothing here applies the row to the database.
void TCustomerFX::InsertAllItem() {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !ShowAllInHotelList()) return;
  C->Insert();
  C->FieldByName(TCustomerDef::CustomerNumber).SetAsInteger(-1);
  C->FieldByName(TCustomerDef::LASTNAME).SetAsString("<All>");
  C->Post();
}

// --- lookups in the shared hotel list ----------------------------------------------------------------------

namespace {

// Locates AKeyField = AKey in SharedHotels and reads AResultField; -1 and false when there is no such row.
bool SharedHotelsRead(std::string_view AKeyField, int AKey, std::string_view AResultField, int& AValue) {
  // Locate moves the cursor of the list that all callers share, so none of the lookups built on
  // this may be called from inside a loop over SharedHotels.
  TBasicClient& C = TCustomerFX::SharedHotels().Client();
  if (!C.Locate(AKeyField, Variant(AKey))) {
    AValue = -1;
    return false;
  }
  AValue = C.FieldByName(AResultField).AsInteger();
  return true;
}

} // namespace

bool TCustomerFX::GetCustomerNumberFromHotelNumber(int AHotelNumber, int& ACustomerNumber) {
  return SharedHotelsRead(TCustomerDef::HotelNumber, AHotelNumber, TCustomerDef::CustomerNumber,
                          ACustomerNumber);
}

bool TCustomerFX::GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& AHotelNumber) {
  return SharedHotelsRead(TCustomerDef::CustomerNumber, ACustomerHotelNumber, TCustomerDef::HotelNumber,
                          AHotelNumber);
}

bool TCustomerFX::GetDIBSHotelIDFromHotelNumber(int AHotelNumber, int& ADIBSHotelID) {
  return SharedHotelsRead(TCustomerDef::HotelNumber, AHotelNumber, TCustomerDef::DIBSHotelID, ADIBSHotelID);
}

bool TCustomerFX::GetLocalGiftTokenNumberFromHotelNumber(int AHotelNumber, int& ALocalGiftTokenNumber) {
  return SharedHotelsRead(TCustomerDef::HotelNumber, AHotelNumber, TCustomerDef::GlobalGiftTokenHotelId,
                          ALocalGiftTokenNumber);
}

// An empty string stands both for an unknown hotel and for a hotel whose name is NULL.
std::string TCustomerFX::GetHotelNameFromHotelNumber(int AHotelNumber) {
  return TString::VarToStrDef(SharedHotels().Client().Lookup(TCustomerDef::HotelNumber, Variant(AHotelNumber),
                                                             TCustomerDef::LASTNAME),
                              "");
}

// Keeps the order of the input and skips unknown hotels without leaving a gap: with 5 unknown,
// "3,5,9" gives the customer numbers of 3 and 9 with one comma between them.
std::string TCustomerFX::GetCustomerNumbersFromHotelNumbers(std::string_view AHotelNumbers) {
  std::string Result;
  ForEachListNumber(AHotelNumbers, [&](int AHotel) {
    int Customer = -1;
    if (!GetCustomerNumberFromHotelNumber(AHotel, Customer)) return;
    if (!Result.empty()) Result += ',';
    Result += Num(Customer);
  });
  return Result;
}

std::string TCustomerFX::GetHotelNumbersFromCustomerNumbers(std::string_view ACustomerHotelNumberCSV) {
  std::string Result;
  ForEachListNumber(ACustomerHotelNumberCSV, [&](int ACustomer) {
    int Hotel = -1;
    if (GetHotelNumberFromCustomerNumber(ACustomer, Hotel)) Result += Num(Hotel) + ",";
  });
  // Each hit has appended its own comma, so the last one is cut off. With no hit the string is
  // empty, and pop_back on an empty string is undefined.
  if (!Result.empty()) Result.pop_back();
  return Result;
}

// --- other hotel operations --------------------------------------------------------------------------------

bool TCustomerFX::HotelNumberExists(int AHotelNumber) {
  // Asks the database and not the shared list, so rows added since that list was read are found as
  // well.
  TCustomerFX Q(nullptr);
  Q.SelectHotelNumberExists(AHotelNumber);
  Q.Open();
  return !Q.IsEmpty();
}

int TCustomerFX::GetHotelNumberFromLastName(std::string_view ALastname) {
  TBaseQuery Q(nullptr);
  Q.SQL().Add("SELECT HotelNumber");
  Q.SQL().Add("FROM Customer WITH (NOLOCK)");
  Q.SQL().Add("WHERE LastName = :pLastName");
  Q.SQL().Add("AND CustomerTypeNumber = 7");
  Q.ParamByName("pLastName") = Variant(ALastname);
  Q.Open();
  // 0 means either that no type-7 row has this name or that the row found has no hotel number.
  return Q.IsEmpty() || VarIsNull(Q.Fields(0)) ? 0 : Q.Fields(0).AsInteger();
}

std::string TCustomerFX::GetLocalHotelName() {
  TCustomerFX Q(nullptr);
  Q.Properties().SetLocalHotel(true);
  Q.Open();
  if (Q.IsEmpty()) return {};
  return Trim(Q.FieldByName(TCustomerDef::FIRSTNAME).AsString() +
              Q.FieldByName(TCustomerDef::LASTNAME).AsString());
}

void TCustomerFX::HotelsOnlyAsStrings(std::vector<std::pair<std::string, int>>& AHotelList) {
  AHotelList.clear();
  // A query of its own gives the current rows and leaves the cursor of the shared list where it
  // is.
  TCustomerFX Q(nullptr);
  Q.SelectHotelsOnly();
  Q.Open();
  for (Q.First(); !Q.Eof(); Q.Next())
    AHotelList.emplace_back(Q.FieldByName(TCustomerDef::FIRSTNAME).AsString() + ", " +
                                Q.FieldByName(TCustomerDef::LASTNAME).AsString(),
                            Q.FieldByName(TCustomerDef::HotelNumber).AsInteger());
}

TCheckedHotelsClientDataset*
TCustomerFX::CreateCheckedHotelDataset(TComponent* AOwner, std::string_view AHotelList, bool AShowAllHotels) {
  // Held by a unique_ptr until the end, so an exception while copying rows frees the half-filled
  // dataset.
  auto Result = std::make_unique<TCheckedHotelsClientDataset>(AOwner);
  TBasicClient& Source = (AShowAllHotels ? SharedHotels() : SharedHotelsLogin()).Client();
  // The commas around the list let a number match as a whole item: in ",12," hotel 12 is found,
  // but 1, 2 and 112 are not.
  const std::string List = "," + std::string(AHotelList) + ",";
  for (Source.First(); !Source.Eof(); Source.Next()) {
    const int Hotel = Source.FieldByName(TCustomerDef::HotelNumber).AsInteger();
    Result->Append();
    Result->FieldByName("HotelNumber").SetAsInteger(Hotel);
    Result->FieldByName("CustomerNumber")
        .SetAsInteger(Source.FieldByName(TCustomerDef::CustomerNumber).AsInteger());
    Result->FieldByName("Name").SetAsString(Source.FieldByName(TCustomerDef::LASTNAME).AsString());
    Result->FieldByName("Checked").SetAsInteger(TString::PosCSV(Num(Hotel), List, 0, ",") > 0 ? 1 : 0);
    Result->Post();
  }
  return Result.release(); // the owner (or the caller when there is none) frees it
}

// Works in the caller's AState, and the caller decides how that unit of work ends. Hotels already
// marked as deleted are not selected and keep their numbers.
void TCustomerFX::ResetAllHotels(TDbState* AState) {
  TCustomerFX Q(nullptr, AState);
  Q.SelectHotelsOnly();
  TBasicClient& C = Q.GetClient();
  C.Open();
  for (C.First(); !C.Eof(); C.Next()) {
    C.Edit();
    // The hotel condition was evaluated by the server when the rows were read, so a row cleared
    // here stays in the client and the walk goes on undisturbed.
    C.FieldByName(TCustomerDef::HotelNumber).Clear();
    // Only a set flag is cleared to NULL; a flag of 0 stays 0.
    if (C.FieldByName(TCustomerDef::LocalHotel).AsBoolean()) C.FieldByName(TCustomerDef::LocalHotel).Clear();
    C.Post();
  }
  C.ApplyUpdates(0);
}

namespace {

// The count of type-7 customer rows under the given conditions.
int HotelCount(std::string_view ACountColumn, std::initializer_list<std::string_view> AConditions) {
  // The conditions are appended to the statement as they are, so each must start with its own AND
  // and be fixed text from the code.
  TCustomerFX Q(nullptr);
  Q.SelectSQL().Add("SELECT COUNT (*) " + std::string(ACountColumn));
  Q.SelectSQL().Add("FROM CUSTOMER WITH (NOLOCK) ");
  Q.SelectSQL().Add("WHERE CUSTOMERTYPENUMBER = " + Num(Ord(TChosenType::ctSalesChannel)));
  Q.SelectSQL().AddStrings(AConditions);
  Q.Open();
  // COUNT without grouping returns one row even when nothing matches, so there is no check for an
  // empty result.
  return Q.Fields(0).AsInteger();
}

} // namespace

bool TCustomerFX::AllowLocalHotelSetting(TChosenType ACustomerType) {
  if (ACustomerType != TChosenType::ctSalesChannel) return false;
  // ISNULL makes a local hotel without a number count like number 0, while one with a negative
  // number is not counted.
  return HotelCount("", {"  AND LOCALHOTEL = 1 ", "  AND MARKASDELETED = 0 ",
                         "  AND ISNULL(HOTELNUMBER, 0) >= 0 "}) == 0;
}

// The chain test has no deletion condition (a marked row counts) and leaves the name to the server's
// collation.
bool TCustomerFX::IsQuarnstedSweden() {
  // LOCALHOTEL = 0 does not match NULL, so a row whose flag was never set does not count.
  return HotelCount("CNT ", {"  AND LOCALHOTEL = 0 ", "  AND LASTNAME = 'Hotel Marnwick'"}) > 0;
}

// --- unit --------------------------------------------------------------------------------------------------

void CustomerFX::Initialization() {
  // Only the function is handed over; the hotel rows are read when HotelSetupMX calls it.
  HotelSetupMX::SetSharedHotels(&TCustomerFX::SharedHotelCustomerNumbers);
}

// The function is withdrawn first, so that HotelSetupMX cannot use it to build a new list after
// the resets. The pointers are thread-local, so only the calling thread's objects are freed; lists
// below the root component stay with their owner.
void CustomerFX::Finalization() noexcept {
  HotelSetupMX::SetSharedHotels(nullptr);
  ThreadHotels.reset();
  ThreadHotelsLogin.reset();
  ThreadBonusPayment().reset();
}

const TUnit CustomerFXUnit{"CustomerFX", &CustomerFX::Initialization, &CustomerFX::Finalization};

} // namespace kalvero
