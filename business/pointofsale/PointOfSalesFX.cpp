/*
 * Builds and runs the queries on the PointOfSales table. The instance selects only put SQL text
 * together, starting from the base class's not-deleted filter, which some of them remove; the
 * caller then opens the query. The static lookups each run a short-lived query of their own, so
 * they leave a caller's rows alone. Shared is the exception: it keeps one loaded query in a unit
 * variable until Initialization or Finalization drops it. Inactivate hands the work to a stored
 * procedure and looks after the transaction around it.
 */
#include "business/pointofsale/PointOfSalesFX.h"

#include "data/ExtStoredProc.h"
#include "data/XState.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

#include <vector>

namespace kalvero {

namespace {

using C = TPointOfSalesDef;
using PX = TProductPOSXtabDef;
using SX = TSegmentPointOfSaleXTabDef;

std::unique_ptr<TPointOfSalesFX> FPointOfSalesFX;

// Every item must be an integer: the numbers are pasted into the statement.
std::vector<int> ProductNumbers(std::string_view ACsv) {
  std::vector<int> R;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = ACsv.find(',', Start);
    // Trimming lets "12, 14" give 12 and 14. An empty item, such as the one after a trailing
    // comma, also reaches StrToInt and raises.
    R.push_back(StrToInt(Trim(ACsv.substr(Start, End == std::string_view::npos ? End : End - Start))));
    if (End == std::string_view::npos) return R;
    Start = End + 1;
  }
}

} // namespace

void PointOfSalesFX::Initialization() {
  FPointOfSalesFX.reset();
}

void PointOfSalesFX::Finalization() {
  FPointOfSalesFX.reset();
}

const TUnit PointOfSalesFXUnit{"PointOfSalesFX", &PointOfSalesFX::Initialization,
                               &PointOfSalesFX::Finalization};

TPointOfSalesFX::TPointOfSalesFX(TComponent* AOwner, TDbState* AState)
    : TProductBaseFX(AOwner, AState, StaticClassName()) {
  SetTableDef(Kalvero->PointOfSales);
  // Makes SortNumber the key of the generated ORDER BY; selects that set no order of their own
  // rely on it.
  TableDef()->Item(C::SortNumber).SortNumber = 1;
  FProperties = std::make_unique<TPointOfSalesAccess>(this);
}

TPointOfSalesFX::~TPointOfSalesFX() = default;

void TPointOfSalesFX::SelectAll() {
  SelectSQL().Clear();
  SelectSQL().Add("/*TPointOfSalesFX.SelectAll*/");
  SelectSQL().Add("SELECT * FROM PointOfSales" + LockSQL());
  // Empties the where list the constructor filled, so marked rows come back too. Conditions must
  // therefore be added after this call, not before.
  IncludeMarkAsDeleted(true);
}

void TPointOfSalesFX::SelectForSetup() {
  SelectSQL().Clear();
  SelectSQL().Add("/*TPointOfSalesFX.SelectForSetup*/");
  // The cast turns a NULL mark into 0, so the setup sees a plain yes or no.
  SelectSQL().Add("SELECT Number, Text, VATcode, Description, CAST(ISNULL(MarkAsDeleted, 0) AS BIT) AS "
                  "MarkAsDeleted, SortNumber,");
  SelectSQL().Add(std::string(C::RogerKeyCardAddKeyAction) + ", " +
                  std::string(C::RogerKeyCardCheckOutAction));
  SelectSQL().Add("FROM PointOfSales" + LockSQL());
  IncludeMarkAsDeleted(true);
}

// Adds to the where list instead of replacing it, so call it after SelectAll; the other order
// would lose the line.
void TPointOfSalesFX::SelectOnlyActive() {
  WhereSQL().Add("AND ISNULL(MarkAsDeleted, 0) = 0");
}

void TPointOfSalesFX::SelectForReceptionDropDown(std::string_view AProductNumberCSV, int ASegmentNumber,
                                                 bool AOnePos, bool AFilterOnSegment) {
  const bool ByProducts = !AProductNumberCSV.empty() && AOnePos;
  // Parsed before the query is touched, so a bad item raises while the old statement is still
  // whole. Without AOnePos the list is not even parsed.
  const std::vector<int> Products = ByProducts ? ProductNumbers(AProductNumberCSV) : std::vector<int>();
  const std::string Pos = Kalvero->PointOfSales->TableName();
  const std::string ProductPos = Kalvero->ProductPOSXtab->TableName();
  ClearSQL(true);
  SelectSQL().Add(Format("SELECT * FROM %s pos (NOLOCK)", {Pos}));
  // A segment number of 0 or less means no segment, even when filtering is asked for.
  if (ASegmentNumber > 0 && AFilterOnSegment)
    SelectSQL().Add(Format("INNER JOIN %s spx ON pos.%s = spx.%s and spx.%s = %d",
                           {Kalvero->SegmentPointOfSaleXTab->TableName(), C::Number, SX::PointOfSaleNumber,
                            SX::SegmentNumber, ASegmentNumber}));
  // One product needs just a join; several need the intersection below, since no single
  // ProductPOSXtab row can match two products.
  if (Products.size() == 1) {
    SelectSQL().Add(Format(
        "INNER JOIN %s posx (NOLOCK) ON pos.%s = posx.%s AND posx.%s = %s",
        {ProductPos, C::Number, PX::PointOfSaleNumber, PX::ProductNumber, std::to_string(Products.front())}));
  } else if (Products.size() > 1) {
    WhereSQL().Clear();
    WhereSQL().Add(Format("WHERE pos.%s IN (", {C::Number}));
    for (std::size_t I = 0; I < Products.size(); ++I) {
      // Only numbers present in every product's list survive: with 12 sold at 1, 3, 4 and 14 sold
      // at 1, 3, 5, the result is 1 and 3.
      if (I > 0) WhereSQL().Add("INTERSECT");
      WhereSQL().Add(Format("SELECT %s FROM %s", {PX::PointOfSaleNumber, ProductPos}));
      WhereSQL().Add(Format("WHERE %s = %s", {PX::ProductNumber, std::to_string(Products[I])}));
    }
    WhereSQL().Add(")");
  }
  // Replaces the generated ORDER BY, which names dbo.PointOfSales and would not fit a table that
  // is aliased as pos here.
  SetOrderBySQL(TTrustedSql(Format("ORDER BY %s", {C::SortNumber})));
}

bool TPointOfSalesFX::Exists(int APOSNumber) {
  TBasicClient* Client = OpenClient();
  // A lookup does not move the current row.
  return Client != nullptr && !VarIsNull(Client->Lookup(C::Number, Variant(APOSNumber), C::Number));
}

TPointOfSalesFX& TPointOfSalesFX::Shared() {
  // The query is stored only after it has opened. If Open throws, the variable stays empty and the
  // next call tries again.
  if (!FPointOfSalesFX) {
    auto Instance = std::make_unique<TPointOfSalesFX>(nullptr);
    Instance->GetClient().Open();
    FPointOfSalesFX = std::move(Instance);
  }
  return *FPointOfSalesFX;
}

int TPointOfSalesFX::RecordCount(bool AIncludeMarkAsDeleted) {
  TPointOfSalesFX Q(nullptr);
  Q.SelectSQL().Clear();
  Q.SelectSQL().Add("SELECT COUNT(*) FROM PointOfSales" + Q.LockSQL());
  Q.WhereSQL().Clear();
  if (!AIncludeMarkAsDeleted) Q.WhereSQL().Add("AND ISNUll(MarkAsDeleted, 0) = 0");
  // A blank ORDER BY text keeps the sort number's ORDER BY out of the count.
  Q.SetOrderBySQL(TTrustedSql(" "));
  TBasicClient& Client = Q.GetClient();
  Client.Open();
  return Client.IsEmpty() ? 0 : Client.Fields(0).AsInteger();
}

// Both values become conditions beside the base filter, so a point of sale whose mark is NULL
// answers false, unlike in the selects.
bool TPointOfSalesFX::IsPOS(int aPOS) {
  TPointOfSalesFX Q(nullptr);
  Q.Properties().SetNumber(aPOS);
  Q.Properties().SetMarkAsDeleted(false);
  TBasicClient& Client = Q.GetClient();
  Client.Open();
  return !Client.IsEmpty();
}

int TPointOfSalesFX::GetNumberFromText(std::string_view AText) {
  TPointOfSalesFX Q(nullptr);
  Q.Properties().SetText(AText);
  Q.Properties().SetMarkAsDeleted(false);
  Q.Open();
  return Q.IsEmpty() ? -1 : Q.FieldByName(C::Number).AsInteger();
}

// Sets no condition on the mark itself, so only the base filter applies: a NULL mark is found, a
// marked row gives an empty text.
std::string TPointOfSalesFX::PointOfSalesText(int aPointOfSalesNumber) {
  TPointOfSalesFX Q(nullptr);
  Q.Properties().SetNumber(aPointOfSalesNumber);
  TBasicClient& Client = Q.GetClient();
  Client.Open();
  return Client.IsEmpty() ? std::string() : Client.FieldByName(C::Text).AsString();
}

void TPointOfSalesFX::Inactivate(TDbState* aState, int aBasePOS, int aTargetPOS) {
  // Without a caller's state this takes one with a transaction, which must be dropped on every way
  // out below.
  TDbState* State = aState != nullptr ? aState : TXState::Get("TPointOfSalesFX.Inactivate", nullptr, true);
  bool Ran = false;
  try {
    if (TStoredProcCL::StoredProcExists(State, "InactivatePOS")) {
      TExtStoredProc Proc(nullptr, "InactivatePOS", State, false);
      Proc.AddParam("OldPOS", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(aBasePOS);
      Proc.AddParam("NewPOS", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(aTargetPOS);
      Proc.ExecProc();
      Ran = true;
    }
  } catch (...) {
    // Rolls back only a state taken here; a caller's transaction stays open for the caller to
    // decide on.
    if (aState == nullptr) TXState::Drop(State, false);
    throw;
  }
  if (aState == nullptr) TXState::Drop(State, Ran);
}

} // namespace kalvero
