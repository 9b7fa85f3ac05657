/*
 * Answers questions about countries from the Countries table, along three paths. Per-call lookups
 * build a temporary TCountryFX, query by one column and copy one value out before the object dies.
 * Shared lists come from the component pool through SharedInstance, stay open, and are searched in
 * memory, so a lookup there can move a row position that other users of the list see. The select
 * builders only fill the SQL parts of an object; the caller opens it afterwards. The translation
 * queries bypass TCountryFX objects and run their own SQL on the state passed in.
 */
#include "business/countries/CountryFX.h"

#include "business/departments/IntegerCsv.h"
#include "business/querytools/TargetDataset.h"
#include "core/TranslationTL.h"
#include "data/Poolable.h"
#include "data/PoolableComponent.h"
#include "data/XState.h"
#include "schema/KalveroFX.h"

#include <cctype>

namespace kalvero {

namespace {

using C = TCountriesDef;

constexpr int PhoneMaskLength = 5;
// Fallback of the two currency lookups when no country row matches. It is not used for a row that
// exists, whatever its CurrencyProduct holds.
const Currency NoCurrency = Currency::FromInt(100);

// Compares against the ASCII range directly, so the result does not depend on the locale and is
// also defined for negative char values, which std::isdigit does not accept.
bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}

// One country found by one column's value on a temporary object; AEmpty when none matches.
template <class T, class F> T LookupBy(std::string_view AKeyColumn, const Variant& AKey, T AEmpty, F ARead) {
  // The query object lives only for this call, so ARead must return a value that does not point
  // into Q. When several rows share the key, the row that is current after Open supplies the
  // answer.
  TCountryFX Q(nullptr);
  Q.SetValues(AKeyColumn, AKey);
  Q.Open();
  return Q.IsEmpty() ? AEmpty : ARead(Q);
}

std::string TextBy(std::string_view AKeyColumn, const Variant& AKey, std::string_view AResultColumn) {
  return LookupBy<std::string>(AKeyColumn, AKey, {},
                               [&](TCountryFX& Q) { return Q.GetAsString(AResultColumn); });
}

// Returns 0 for no match, unlike GetCountryIDFromCurrencyCode, which returns -1; callers must test
// for the right one.
int NumberBy(std::string_view AKeyColumn, const Variant& AKey) {
  return LookupBy<int>(AKeyColumn, AKey, 0, [](TCountryFX& Q) { return Q.GetAsInteger(C::CountryNumber); });
}

Variant Text(std::string_view S) {
  return Variant(std::string(S));
}

// The first column of every row, joined with ",".
std::string JoinFirstColumn(TBaseQuery& Q) {
  std::string Result;
  for (Q.First(); !Q.Eof(); Q.Next()) {
    // The comma goes before each value except the first, so rows 3 and 7 give "3,7" and no rows
    // give an empty string. The test looks at the text built so far, which works because the
    // callers select country numbers, never blank text.
    if (!Result.empty()) Result += ',';
    Result += Q.Fields(0).AsString();
  }
  return Result;
}

// Expects the query's select to name its result column Language, as both GetLanguage overloads do.
// The client has to be opened before IsEmpty can tell an unknown country from a known one.
std::string LanguageOf(TCountryFX& Q) {
  Q.GetClient().Open();
  TBasicClient& R = Q.GetClient();
  return R.IsEmpty() ? std::string() : R.FieldByName("Language").AsString();
}

} // namespace

// --- Per-call lookups -------------------------------------------------------------------------------------

std::string TCountryFX::CountryCodeFromISO3(std::string_view aISO3) {
  return TextBy(C::ISO_3166_A3, Text(aISO3), C::CountryCode);
}

std::string TCountryFX::CountryName(int aCountryNumber) {
  return TextBy(C::CountryNumber, Variant(aCountryNumber), C::CountryName);
}

int TCountryFX::CountryNumber(std::string_view aCountryCode) {
  return NumberBy(C::CountryCode, Text(aCountryCode));
}

bool TCountryFX::IsISO2(std::string_view aISO2) {
  // The mere existence of a row is the answer; no column is read. As in the other LookupBy calls,
  // no filter on MarkAsDeleted is added here.
  return LookupBy<bool>(C::ISO_3166_A2, Text(aISO2), false, [](TCountryFX&) { return true; });
}

std::string TCountryFX::ISO2FromCountryCode(std::string_view aCountry) {
  return TextBy(C::CountryCode, Text(aCountry), C::ISO_3166_A2);
}

std::string TCountryFX::ISO2FromCountryName(std::string_view aCountry) {
  return TextBy(C::CountryName, Text(aCountry), C::ISO_3166_A2);
}

std::string TCountryFX::ISO2FromCountryNumber(int aCountryNumber) {
  return TextBy(C::CountryNumber, Variant(aCountryNumber), C::ISO_3166_A2);
}

std::string TCountryFX::ISO3FromCountryNumber(int aCountryNumber) {
  return TextBy(C::CountryNumber, Variant(aCountryNumber), C::ISO_3166_A3);
}

int TCountryFX::CountryNumberFromISO2(std::string_view aISO2) {
  return NumberBy(C::ISO_3166_A2, Text(aISO2));
}

int TCountryFX::CountryNumberFromISO3(std::string_view aISO3) {
  return NumberBy(C::ISO_3166_A3, Text(aISO3));
}

int TCountryFX::CountryNumberFromContryName(std::string_view aCountryName) {
  return NumberBy(C::CountryName, Text(aCountryName));
}

std::string TCountryFX::CurrencyCode(int aCountryNumber) {
  return TextBy(C::CountryNumber, Variant(aCountryNumber), C::CurrencyCode);
}

std::string TCountryFX::GetCurrencyCodeById(int aCountryNumber) {
  return CurrencyCode(aCountryNumber);
}

// Returns the column as stored, without the 'en' default that GetLanguage applies.
std::string TCountryFX::GetLanguageCode(int aCountryNumber) {
  return TextBy(C::CountryNumber, Variant(aCountryNumber), C::LanguageCode);
}

// Several countries can share one currency code, as with EUR; the value then comes from whichever
// of their rows the query delivers first.
Currency TCountryFX::GetCurrencyFromCurrencyCode(std::string_view aCurrencyCode) {
  return LookupBy<Currency>(C::CurrencyCode, Text(aCurrencyCode), NoCurrency,
                            [](TCountryFX& Q) { return Q.GetAsCurrency(C::CurrencyProduct); });
}

Currency TCountryFX::GetCurrencyLatest(int aCountryNumber) {
  return LookupBy<Currency>(C::CountryNumber, Variant(aCountryNumber), NoCurrency,
                            [](TCountryFX& Q) { return Q.GetAsCurrency(C::CurrencyProduct); });
}

std::string TCountryFX::GetLanguage(int aCountryNumber) {
  TCountryFX Q(nullptr);
  Q.SelectSQL().Clear();
  // ISNULL replaces only NULL, so a country with a NULL code gives 'en', while a LanguageCode
  // stored as an empty string comes back empty. No row at all also ends as an empty string, in
  // LanguageOf.
  Q.SelectSQL().Add("SELECT ISNULL(LanguageCode, 'en') Language ");
  Q.SelectSQL().Add("FROM Countries WITH (NOLOCK) ");
  Q.SelectSQL().Add("WHERE CountryNumber = " + std::to_string(aCountryNumber) + " ");
  return LanguageOf(Q);
}

std::string TCountryFX::GetLanguage(std::string_view aCountryCode) {
  TCountryFX Q(nullptr);
  Q.SelectSQL().Clear();
  Q.SelectSQL().Add("SELECT ISNULL(LanguageCode, 'en') Language ");
  Q.SelectSQL().Add("FROM Countries WITH (NOLOCK) ");
  Q.SelectSQL().Add("WHERE CountryCode = :CountryCode ");
  Q.CreateSQL();
  // The code is caller-supplied text and is therefore bound as a parameter; the overload above can
  // append its key to the statement because an int can only print as a number.
  Q.ParamByName("CountryCode") = Text(aCountryCode);
  return LanguageOf(Q);
}

// Searches the rows already held by the Shared list instead of querying, ignoring case. The match
// is the first in that list's order, by SortNumber and then CountryName, and the list stays
// positioned on it.
int TCountryFX::GetCountryIDFromCurrencyCode(std::string_view aCurrencyCode) {
  TBasicClient& R = Shared().GetClient();
  return R.Locate(C::CurrencyCode, Text(aCurrencyCode), loCaseInsensitive)
             ? R.FieldByName(C::CountryNumber).AsInteger()
             : -1;
}

// Uses the active list, so a country with MarkAsDeleted set gives an empty string here even though
// its row exists.
std::string TCountryFX::CountryCode(int aCountryNumber) {
  const Variant V =
      SharedActive().GetClient().Lookup(C::CountryNumber, Variant(aCountryNumber), C::CountryCode);
  // Lookup yields a null or empty Variant when there is no match or no code; both are turned into
  // an empty string before AsString is called.
  return VarIsNull(V) || VarIsEmpty(V) ? std::string() : V.AsString();
}

// --- Delete check -----------------------------------------------------------------------------------------

bool TCountryFX::CanBeDeleted(int aCountryNumber) {
  TCountryFX Q(nullptr);
  TStringListFX& S = Q.SelectSQL();
  S.Clear();
  S.Add("SELECT * FROM COUNTRIES (NOLOCK) ");
  S.Add("WHERE CountryNumber = " + std::to_string(aCountryNumber) + " AND COUNTRYNUMBER NOT IN ");
  S.Add(" ( ");
  // ISNULL is essential in every branch: with a NULL in the list, NOT IN is never true. For
  // country 7, "7 NOT IN (3, NULL)" is unknown, so a single row without a country would make every
  // country look undeletable; with 0 in its place the test is true.
  S.Add("        SELECT ISNULL(FK_CurrencyCountryNumber, 0) FROM ArrangementLines (NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Customer(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM CustomerHidden(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Geographic(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM OnlineRoomTypesTranslated(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(FK_CountryNumber, 0) FROM ProductDescription(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM ReservationAddress(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM ReservationAddressHidden(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(FK_CurrencyCountryNumber, 0) FROM ReservationConferenceLine(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(FK_CurrencyCountryNumber, 0) FROM ReservationRoomline(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(FK_CurrencyCountryNumber, 0) FROM Reservations(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Templates(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Titles(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Translation(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM Ware(NOLOCK) ");
  S.Add("  UNION SELECT ISNULL(CountryNumber, 0) FROM ZipCodes(NOLOCK) ");
  S.Add(" ) ");
  Q.GetClient().Open();
  return !Q.GetClient().IsEmpty();
}

// --- Telephone numbers ------------------------------------------------------------------------------------

std::string TCountryFX::PreparePhoneNumber(std::string_view APhoneNumber) {
  std::string Result;
  for (const char Ch : APhoneNumber)
    if (Ch == '+' || IsDigit(Ch)) Result += Ch;
  // Runs after the filtering, so punctuation cannot hide the prefix: "(00) 49-30" first becomes
  // "004930" and then "+4930".
  if (Result.starts_with("00")) Result = "+" + Result.substr(2);
  return Result;
}

// Walks mask and number side by side until the mask ends or five number characters have been
// accepted. In the mask, 0 demands a digit, 9 takes a digit if there is one, a backslash demands
// the character after it, and an underscore is skipped. An empty mask matches nothing, so
// countries without a phone format are never recognised.
bool TCountryFX::PhoneMaskMatches(std::string_view AMask, std::string_view ANumber) {
  if (AMask.empty()) return false;
  std::size_t M = 0;
  std::size_t N = 0;
  int Accepted = 0;
  while (M < AMask.size() && Accepted < PhoneMaskLength) {
    // A number that runs out while mask characters remain, with fewer than five accepted, is
    // rejected. This also covers an empty number.
    if (N >= ANumber.size()) return false;
    const char Ch = ANumber[N];
    switch (AMask[M]) {
    case '0':
      if (!IsDigit(Ch)) return false;
      ++M;
      break;
    case '9':
      ++M;
      if (!IsDigit(Ch)) continue; // optional digit: only the mask moves on
      break;
    case '\\':
      // A trailing escape has no literal to compare with.
      if (M + 1 >= AMask.size()) return false;
      // The casts are needed because std::toupper is undefined for negative char values. Letters
      // compare without regard to case.
      if (std::toupper(static_cast<unsigned char>(AMask[M + 1])) !=
          std::toupper(static_cast<unsigned char>(Ch)))
        return false;
      // The escape and its literal take two mask characters but only one character of the number.
      M += 2;
      break;
    case '_':
      ++M;
      // Goes back to the loop without using a character of the number or counting towards the
      // five.
      continue;
    // Any other mask character accepts whatever stands in the number at that place, without
    // comparing; a fixed character has to be escaped to be checked.
    default:
      ++M;
      break;
    }
    ++N;
    ++Accepted;
  }
  // A mask that ends before five accepted characters must cover the whole number. Mask \+\4\900
  // accepts "+4930123" after "+4930", while \+\4\9 accepts only three characters and so rejects
  // it, but matches "+49" exactly.
  return N == ANumber.size() || Accepted == PhoneMaskLength;
}

// Tries the masks row by row in the order the query returns them and stops at the first hit, so
// overlapping masks are decided by that order. PhoneNumber keeps the caller's original text, not
// the prepared form, and is filled even when Found stays false.
TCountryData TCountryFX::PhoneToCountry(std::string_view APhoneNumber) {
  TCountryData Result;
  Result.PhoneNumber = APhoneNumber;
  if (APhoneNumber.empty()) return Result;
  const std::string Number = PreparePhoneNumber(APhoneNumber);
  TCountryFX Q(nullptr);
  Q.SelectOnlyActive();
  Q.Open();
  for (Q.First(); !Q.Eof(); Q.Next()) {
    if (!PhoneMaskMatches(Q.GetAsString(C::PhoneFormat), Number)) continue;
    Result.Found = true;
    Result.CountryNumber = Q.GetAsInteger(C::CountryNumber);
    Result.CurrencyCode = Q.GetAsString(C::CurrencyCode);
    Result.CurrencyName = Q.GetAsString(C::CurrencyName);
    Result.CountryCode = Q.GetAsString(C::CountryCode);
    Result.CountryName = Q.GetAsString(C::CountryName);
    break;
  }
  return Result;
}

// --- Countries with translations --------------------------------------------------------------------------

std::string TCountryFX::GetCSVKeysForWareGroup(TDbState* aXState, int aWareGroupNumber) {
  TBaseQuery Q(nullptr, aXState);
  Q.SQL().Add(
      std::string("/*") + Q.ClassName() +
      ".GetCSVKeysForWareGroup*/SELECT DISTINCT Countries.CountryNumber FROM Countries WITH (NOLOCK)");
  Q.SQL().Add("INNER JOIN Translation WITH (NOLOCK) ON Translation.CountryNumber = Countries.CountryNumber");
  Q.SQL().Add("AND Translation.Type =" + std::to_string(Ord(TTranslationType::ttWare)));
  Q.SQL().Add("INNER JOIN Ware WITH (NOLOCK) ON Ware.WareNumber = Translation.ObjectNumber AND "
              "Ware.AllowFilterKalveroOnline =1");
  Q.SQL().Add("INNER JOIN WareGroups WITH (NOLOCK) ON Ware.WareGroupNumber = WareGroups.WareGroupNumber");
  Q.SQL().Add("AND WareGroups.WareGroupNumber = " + std::to_string(aWareGroupNumber));
  // Still part of the last join's ON clause; since all joins are inner, it filters just as a WHERE
  // would.
  Q.SQL().Add("AND Countries.MarkAsDeleted = 0");
  Q.Open();
  return JoinFirstColumn(Q);
}

// Common query behind the wrappers below. Translation.ObjectNumber holds keys of different tables,
// so the type must belong to ATable: without it, a translation of object 7 in one table would also
// count for row 7 of another. Table and key names come from the table definition, because
// identifiers cannot be bound as parameters.
std::string TCountryFX::GetCSVKeysForTable(TDbState* aXState, const TTableDef& ATable,
                                           std::string_view AKeyColumn, int ATranslationType) {
  const std::string& Table = ATable.TableName();
  const std::string Key = ATable.GetItem(AKeyColumn).FieldName;
  TBaseQuery Q(nullptr, aXState);
  Q.SQL().Add("SELECT DISTINCT Countries.CountryNumber FROM Countries WITH (NOLOCK)");
  Q.SQL().Add("INNER JOIN Translation WITH (NOLOCK) ON Translation.CountryNumber = Countries.CountryNumber");
  Q.SQL().Add("AND Translation.Type = " + std::to_string(ATranslationType));
  Q.SQL().Add("INNER JOIN " + Table + " WITH (NOLOCK) ON " + Table + "." + Key +
              " = Translation.ObjectNumber");
  Q.SQL().Add("AND Countries.MarkAsDeleted = 0");
  Q.Open();
  return JoinFirstColumn(Q);
}

// Each of these wrappers pairs a table and its key column with the Translation.Type value for that
// table; the three arguments have to be changed together.
std::string TCountryFX::GetCSVKeysForProducts(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->Products, TProductsDef::ProductNumber, 2);
}

std::string TCountryFX::GetCSVKeysForRoomSubTypes(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->RoomSubTypes, TRoomSubTypesDef::RoomSubTypeNumber, 3);
}

std::string TCountryFX::GetCSVKeysForHalls(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->ConferenceRooms, TConferenceRoomsDef::ConferenceRoomNumber, 4);
}

std::string TCountryFX::GetCSVKeysForTableSetups(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->ConferenceroomTables,
                            TConferenceroomTablesDef::ConferenceRoomTableNumber, 5);
}

std::string TCountryFX::GetCSVKeysForHallTypes(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->ConferenceRoomTypes,
                            TConferenceRoomTypesDef::ConferenceRoomTypeNumber, 6);
}

std::string TCountryFX::GetCSVKeysForProductGroup(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->ProductGroup, TProductGroupDef::ProductGroupID, 9);
}

std::string TCountryFX::GetCSVKeysForRoomTypes(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->RoomTypes, TRoomTypesDef::RoomTypeNumber, 10);
}

std::string TCountryFX::GetCSVKeysForColors(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->ColorHotelXTAB, TColorHotelXTABDef::ColorHotelXTABID, 12);
}

std::string TCountryFX::GetCSVKeysForGDPR(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->GDPRApprove, TGDPRApproveDef::Id, 13);
}

std::string TCountryFX::GetCSVKeysForImageSelector(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->OnlineImageURL, TOnlineImageURLDef::ID, 14);
}

std::string TCountryFX::GetCSVKeysForWareGroups(TDbState* aXState) {
  return GetCSVKeysForTable(aXState, *Kalvero->Waregroups, TWaregroupsDef::WareGroupNumber, 15);
}

// --- Shared lists -----------------------------------------------------------------------------------------

TCountryFX& TCountryFX::SharedInstance(std::string_view AOperation, TSharedKind AKind) {
  // The pool component owns the instances and keeps one per state; no reference is kept beside it, so a
  // freed pool or a new default state can never leave a stale one.
  TDbState* State = TXState::GetDefaultState();
  const std::string Name = std::string(StaticClassName()) + "." + std::string(AOperation);
  TComponentCollection* Pool = PoolableComponent::ComponentPool();
  TCountryFX* Result = Pool->Get<TCountryFX>(Name, State, true);
  if (Result == nullptr) {
    Result = new TCountryFX(Poolable::Pool(), State); // owned by the pool component
    if (AKind == TSharedKind::ByCode) {
      // The sort order and the select are set before the client is opened below, so they apply to
      // the first read. All and ByCode get no filter here; only Active and Used restrict the rows.
      Result->TableDef()->GetItem(C::CountryCode).SortNumber = 1;
    } else {
      Result->TableDef()->GetItem(C::SortNumber).SortNumber = 1;
      Result->TableDef()->GetItem(C::CountryName).SortNumber = 2;
    }
    if (AKind == TSharedKind::Active) Result->SelectActive();
    if (AKind == TSharedKind::Used) Result->SelectUsed();
    Pool->Put<TCountryFX>(Name, Result, true, true);
  }
  // Opens a new list, and also a pooled one whose client is no longer open; otherwise the rows
  // already loaded are reused.
  if (Result->OpenClient() == nullptr) Result->GetClient().Open();
  return *Result;
}

TCountryFX& TCountryFX::Shared() {
  return SharedInstance("Shared", TSharedKind::All);
}

TCountryFX& TCountryFX::SharedActive() {
  return SharedInstance("SharedActive", TSharedKind::Active);
}

TCountryFX& TCountryFX::SharedUsed() {
  return SharedInstance("SharedUsed", TSharedKind::Used);
}

TCountryFX& TCountryFX::SharedByCode() {
  return SharedInstance("SharedByCode", TSharedKind::ByCode);
}

// --- Methods ----------------------------------------------------------------------------------------------

bool TCountryFX::Find(int ACountryPk) {
  return LocateInTarget(*this, C::CountryNumber, Variant(ACountryPk));
}

// Walks the object's own client, which must already be open, and leaves it at the end; a caller
// that needs its current row must locate it again. It reads CountryNumber by name, so the column
// may stand anywhere in the select.
std::string TCountryFX::GetCSVKeys() {
  TBasicClient& R = GetClient();
  std::string Result;
  for (R.First(); !R.Eof(); R.Next()) {
    if (!Result.empty()) Result += ',';
    Result += R.FieldByName(C::CountryNumber).AsString();
  }
  return Result;
}

// --- Select builders --------------------------------------------------------------------------------------

void TCountryFX::SelectOnlyActive() {
  WhereSQL().Add("AND MarkAsDeleted = 0");
}

void TCountryFX::SelectOnlyWithCurrencyProduct() {
  WhereSQL().Add("AND ISNULL(CurrencyProduct, 0) > 0");
}

void TCountryFX::SelectOnlyWithCurrencyCode() {
  WhereSQL().Add("AND ISNULL(CurrencyCode, '') <> ''");
}

// A country whose MemberOfEUMoney is NULL counts as not a member and is kept.
void TCountryFX::SelectWithoutMemberOfEUMoney() {
  WhereSQL().Add("AND ISNULL(MemberOfEUMoney, 0) = 0");
}

void TCountryFX::SelectOrderBySortNumber() {
  SetOrderBySQL(TTrustedSql("ORDER BY SortNumber ASC"));
}

void TCountryFX::SelectWithCSV(std::string_view ACountryNumberCSV) {
  // An empty list becomes -1 because "IN ()" is not valid SQL; the query then runs and finds
  // nothing, as long as no country has that number. Other input goes through IntegerCsv because
  // the list is placed in the statement text rather than bound.
  const std::string List = ACountryNumberCSV.empty() ? std::string("-1") : IntegerCsv(ACountryNumberCSV);
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() +
                  ".SelectWithCSV*/SELECT CountryNumber, CountryName FROM Countries  " + LockSQL());
  WhereSQL().Clear();
  WhereSQL().Add("AND MarkAsDeleted=0");
  WhereSQL().Add("AND CountryNumber IN (" + List + ")");
  SetOrderBySQL(TTrustedSql("ORDER BY CountryName"));
}

void TCountryFX::SelectActive() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectActive", "SELECT * FROM Countries  " + LockSQL());
  WhereSQL().Clear();
  SelectOnlyActive();
}

// The join gives one row per reservation address, so DISTINCT reduces it to one per country. Only
// four columns are selected, among them the SortNumber and CountryName that SharedInstance sorts
// by; other country columns are not available on the SharedUsed list.
void TCountryFX::SelectUsed() {
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() + ".SelectUsedCountries*/" +
                  "SELECT Distinct Countries.CountryCode, Countries.CountryName, Countries.CountryNumber, "
                  "Countries.SortNumber " +
                  "FROM Countries" + LockSQL() + " inner join RESERVATIONADDRESS r " + LockSQL() +
                  " on r.CountryNumber= Countries.CountryNumber ");
  WhereSQL().Clear();
  SelectOnlyActive();
}

// Leaves WhereSQL alone, unlike SelectActive, so conditions added earlier still apply.
void TCountryFX::SelectAllCountries() {
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() +
                  ".SelectAllCountries*/ Select Countryname, CountryNumber from Countries WITH (NOLOCK)");
}

void TCountryFX::SelectDefaultCountries() {
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() +
                  ".SelectDefaultCountries*/SELECT CountryNumber, CountryName FROM Countries  " + LockSQL());
  WhereSQL().Clear();
  WhereSQL().Add("AND MarkAsDeleted = 0");
  // These are values of CountryCode, not of the two-letter ISO column: 'D' and 'I' have a single
  // letter.
  WhereSQL().Add("AND CountryCode IN ('GB','D','I')");
  SetOrderBySQL(TTrustedSql("ORDER BY CountryName"));
}

// Returns one row per payment ware, not per country, so a country with three such wares appears
// three times. The star also brings in the columns of Ware and WareGroups.
void TCountryFX::SelectPayments() {
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() + ".SelectPayments*/SELECT * FROM Countries" + LockSQL());
  SelectSQL().Add(
      "INNER JOIN Ware WITH (NOLOCK) ON Countries.CountryNumber=Ware.CountryNumber AND Ware.CountryNumber>0");
  SelectSQL().Add(
      "INNER JOIN WareGroups WITH (NOLOCK) ON Ware.WareGroupNumber=WareGroups.WareGroupNumber AND "
      "WareGroups.Payment=1/*wgtPayment*/");
}

// The count is a subquery rather than a join, so countries without templates stay in the result
// with a TemplateRelCount of 0 and no country is repeated.
void TCountryFX::SelectTemplateRel() {
  SelectSQL().Clear();
  SelectSQL().Add(
      ClassName(), "SelectTemplateRel",
      "SELECT Countries.*, (SELECT COUNT(*) FROM Templates T WITH (NOLOCK) WHERE T.CountryNumber = "
      "Countries.CountryNumber) AS TemplateRelCount FROM Countries" +
          LockSQL());
}

} // namespace kalvero
