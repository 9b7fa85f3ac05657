/*
 * Answers questions about cash boxes from one shared, opened query and changes them through
 * separate queries on the caller's unit of work. The shared rows are loaded at first use and kept
 * until the unit is initialised or finalised, so later changes in the table do not show up in the
 * lookups by name or marking. The Select methods only prepare SQL: some replace the column list,
 * others add conditions that can be combined before opening.
 */
#include "business/cashbox/CashBoxFX.h"

#include "business/departments/IntegerCsv.h"
#include "business/settings/HotelSetupTX.h"
#include "core/SystemClassComponent.h"

#include <memory>

namespace kalvero {

namespace {

using C = TCashBoxDef;

std::unique_ptr<TCashBoxFX> FCashBoxFX;

constexpr std::string_view SystemName = "System";

} // namespace

void CashBoxFX::Initialization() {
  FCashBoxFX.reset();
}

void CashBoxFX::Finalization() {
  FCashBoxFX.reset();
}

const TUnit CashBoxFXUnit{"CashBoxFX", &CashBoxFX::Initialization, &CashBoxFX::Finalization};

TCashBoxFX& TCashBoxFX::Shared() {
  if (!FCashBoxFX) {
    // The instance is stored only after Open has succeeded. If Open throws, the pointer stays
    // empty and the next call tries again.
    auto Instance = std::make_unique<TCashBoxFX>(nullptr);
    Instance->GetClient().Open();
    FCashBoxFX = std::move(Instance);
  }
  return *FCashBoxFX;
}

int TCashBoxFX::GetSystemId() {
  const Variant V = Shared().GetClient().Lookup(C::Name, Variant(std::string(SystemName)), C::PK_CashBox);
  // Validity checks depend on this row; its absence is a set-up fault worth a clear message.
  if (VarIsNull(V) || VarIsEmpty(V))
    throw EKalveroException(StaticClassName(), "GetSystemId", "There is no cash box named \"System\"");
  return V.AsInteger();
}

bool TCashBoxFX::Valid(int ACashBox) {
  // The range test comes first, so 0 and negative numbers are refused without loading the shared
  // rows or needing a "System" row. It compares numbers only and does not look up the box itself.
  return ACashBox >= 1 && ACashBox != GetSystemId();
}

int TCashBoxFX::GetIdByMarking(std::string_view AValue) {
  const Variant V =
      Shared().GetClient().Lookup(C::CashRegisterMarking, Variant(std::string(AValue)), C::PK_CashBox);
  // 0 means no match, a number that Valid refuses.
  return VarIsNull(V) || VarIsEmpty(V) ? 0 : V.AsInteger();
}

std::string TCashBoxFX::GetNameByMarking(std::string_view AValue) {
  // "System" is returned as it is, without a lookup by marking.
  if (AValue == SystemName) return std::string(AValue);
  const Variant V =
      Shared().GetClient().Lookup(C::CashRegisterMarking, Variant(std::string(AValue)), C::Name);
  return VarIsNull(V) || VarIsEmpty(V) ? std::string() : V.AsString();
}

bool TCashBoxFX::LogOpenTray(TDbState* AState, int ACashBoxId) {
  // One statement counts on the server: a read, +1 and write back would lose openings counted meanwhile
  // by another workstation.
  TBaseQuery Q(nullptr, AState);
  // NULL + 1 would stay NULL in SQL; ISNULL makes the first opening of an unused counter 1.
  Q.SQL().Add("/*TCashBoxFX.LogOpenTray*/UPDATE CashBox SET OpenCount = ISNULL(OpenCount, 0) + 1 WHERE "
              "PK_CashBox = :PK_CashBox");
  Q.ParamByName("PK_CashBox") = Variant(ACashBoxId);
  return Q.ExecSQL() == 1;
}

bool TCashBoxFX::UpdatePettyCash(TDbState* AState, int ACashBoxPk, Currency AAmount) {
  TCashBoxFX Q(nullptr, AState);
  Q.Properties().SetPK_CashBox(ACashBoxPk);
  Q.Edit();
  // The amount replaces the stored one; it is not added to it. The key set before Edit picks the
  // row.
  Q.Properties().SetAmount(AAmount);
  return Q.ExecSQL(false, true) > 0;
}

void TCashBoxFX::Delete() {
  TBasicClient* Client = OpenClient();
  // With no client or no current row there is nothing to mark, and the call ends quietly.
  if (Client == nullptr || Client->Eof()) return;
  Client->Edit();
  Client->FieldByName(C::MarkAsDeleted).SetAsDateTime(THotelSetupTX::SystemDateTimeGet());
  Client->Post();
}

bool TCashBoxFX::FindById(int AValue) {
  return GetClient().Locate(C::PK_CashBox, Variant(AValue));
}

// A null MarkAsDeleted counts as 0 and therefore as active.
void TCashBoxFX::SelectOnlyActive() {
  WhereSQL().Add("AND ISNULL(MarkAsDeleted, 0) = 0");
}

void TCashBoxFX::ExcludeSystem() {
  WhereSQL().Add("AND Name <> 'System'");
}

// Needs a select that gives the cash box table the alias CB, as SelectWithHotelName does.
void TCashBoxFX::SelectSelectable() {
  WhereSQL().Add(
      "AND CB.Name <> 'System' AND NOT CB.CashRegisterMarking IS NULL AND CB.MArkAsDeleted IS NULL");
}

void TCashBoxFX::SelectForDepartment(std::string_view APK_DepartmentCSV) {
  // An empty list means no restriction, so boxes of every department remain.
  if (!APK_DepartmentCSV.empty())
    WhereSQL().Add("AND FK_Department IN (" + IntegerCsv(APK_DepartmentCSV) + ")");
}

void TCashBoxFX::Select4Edit() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "Select4Edit", "SELECT *, CAST(NULL AS INT) AS Id FROM Cashbox" + LockSQL());
}

void TCashBoxFX::SelectForEditList() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectForEditList",
                  "SELECT PK_CashBox, Name, Amount, CashRegisterMarking FROM Cashbox" + LockSQL());
}

void TCashBoxFX::SelectWithHotelName() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectWithHotelName", "SELECT CB.*, H.LastName FROM Cashbox CB " + LockSQL());
  // The inner join leaves out cash boxes whose hotel has no Customer row.
  SelectSQL().Add("  INNER JOIN Customer H WITH (NOLOCK) ON H.CustomerNumber = CB.Fk_CustomerHotel");
  SetOrderBySQL(TTrustedSql("ORDER BY H.HotelNumber, CB.Name"));
}

// --- TCashBoxPersonelXTabFX -------------------------------------------------------------------------------

bool TCashBoxPersonelXTabFX::DeleteForPersonel(TDbState* AXState, int AUserIdNumber) {
  if (AUserIdNumber <= 0) return true;
  TBaseQuery Q(nullptr, AXState);
  // Links are really removed here, whereas cash boxes are only marked.
  Q.SQL().Add("/*TCashBoxPersonelXTabFX.DeleteForPersonel*/DELETE CashBoxPersonelXTab WHERE FK_Personel = " +
              std::to_string(AUserIdNumber));
  Q.ExecSQL();
  return true;
}

void TCashBoxPersonelXTabFX::SelectWithCashboxInfo() {
  using X = TCashBoxPersonelXTabDef;
  // The prefixes tell the two joined tables apart. FK_Department is a column of CashBox, so after
  // being added to this table's definition it gets CB in place of CPX.
  TableDef()->PrefixAllAttr("CPX");
  TableDef()->Add(TableDef()->GetItem(X::FK_CashBox), C::FK_Department);
  TableDef()->GetItem(C::FK_Department).FieldNamePrefix = "CB";
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() + ".SelectWithCashboxInfo(Personel)*/");
  SelectSQL().Add("select CPX.*, CB.PK_CashBox, CB.Name, CB.Amount, CB.CashRegisterMarking");
  SelectSQL().Add("from dbo.CashBoxPersonelXTab CPX with (NOLOCK)");
  SelectSQL().Add("  inner join dbo.CashBox CB with (NOLOCK) on CPX.FK_Cashbox = CB.PK_Cashbox");
  // The zeros bring both fields into the statement before CreateSQL builds it; the real user and
  // department are for the caller to set before opening.
  SetAsInteger(X::FK_Personel, 0);
  SetAsInteger(C::FK_Department, 0);
  CreateSQL();
}

} // namespace kalvero
