#include "business/terminals/TerminalFX.h"

#include "core/FileLog.h"
#include "data/Poolable.h"
#include "platform/rtl/Units.h"
#include "platform/sql/SqlConnection.h"

#include <memory>

namespace kalvero {

namespace {

using T = TTerminalsDef;

constexpr const char* SharedName = "TTerminalFX_Shared";

// Formloader's build: one instance per thread, freed when the thread ends.
thread_local std::unique_ptr<TTerminalFX> FThreadShared;

} // namespace

TTerminalFX& TTerminalFX::Shared() {
  if (GetProgramVariant() == TProgramVariant::Formloader) {
    if (!FThreadShared) {
      auto Instance = std::make_unique<TTerminalFX>(nullptr);
      Instance->GetClient().Open();
      FThreadShared = std::move(Instance);
    }
    return *FThreadShared;
  }
  TComponent* Root = Context::Nexus();
  if (auto* Found = dynamic_cast<TTerminalFX*>(Root->FindComponent(SharedName))) return *Found;
  auto* Result = new TTerminalFX(Root); // owned by the root component
  Result->SetName(SharedName);
  Result->GetClient().Open();
  return *Result;
}

bool TTerminalFX::IsNightAuditRunning(TDbState* AState) {
  try {
    TBaseQuery Q(nullptr, AState);
    Q.SQL().Add("/*TTerminalFX.IsNightAuditRunning*/ SELECT COUNT(*) FROM Terminals  WITH (NOLOCK) WHERE "
                "NightAuditRunning>0");
    Q.Open();
    return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
  } catch (const std::exception& E) {
    // The answer stays "not running", but the failure must not vanish without a trace.
    if (Log) Log->Add(TLogEntryType::letError, "TTerminalFX.IsNightAuditRunning", E.what());
    return false;
  }
}

bool TTerminalFX::GetTerminateAll(sql::Connection* ASQLConnection) {
  const std::string Sql =
      std::string("/*") + TBaseQuery::StaticClassName() +
      ".GetTerminateAll*/SELECT COUNT (*) FROM Terminals  WITH (NOLOCK) WHERE TerminateAll>0";
  if (ASQLConnection != nullptr) {
    const sql::TResultSet R = ASQLConnection->Query(Sql, {});
    return !R.Rows.empty() && !R.Rows.front().empty() && R.Rows.front().front().AsInteger() > 0;
  }
  TBaseQuery Q(nullptr);
  Q.SQL().Add(Sql);
  Q.Open();
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

bool TTerminalFX::SetNightAuditRunning(TDbState* XState, std::string_view ATerminal, bool Running) {
  try {
    TTerminalFX Q(nullptr, XState);
    if (Running) {
      Q.Properties().SetName(ATerminal);
      TBasicClient& C = Q.GetClient();
      C.Open();
      if (C.IsEmpty()) {
        C.Insert();
        C.FieldByName(T::Name).SetAsString(ATerminal);
      } else {
        C.Edit();
      }
      C.FieldByName(T::TerminateOnce).SetAsBoolean(false);
      C.FieldByName(T::NightAuditRunning).SetAsBoolean(true);
      C.ExtApplyUpdates();
      return true;
    }
    Q.Edit();
    Q.Properties().SetTerminateOnce(false);
    Q.Properties().SetNightAuditRunning(false);
    return Q.ExecSQL(false, true) > 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool TTerminalFX::FindName(std::string_view ATerminalName) {
  TBasicClient* C = OpenClient();
  return C != nullptr && C->Locate(T::Name, Variant(std::string(ATerminalName)), loCaseInsensitive);
}

bool TTerminalFX::IsTablet(std::string_view ATerminalName) {
  if (!FindName(ATerminalName)) return false;
  const TField* F = OpenClient()->FindField(T::IsTablet);
  return F != nullptr && F->AsBoolean();
}

bool TTerminalFX::VisibleFlag(std::string_view ATerminalName, std::string_view AFieldName) {
  if (!FindName(ATerminalName)) return true;
  const TField* F = OpenClient()->FindField(AFieldName);
  return F == nullptr || F->IsNull() || F->AsBoolean();
}

bool TTerminalFX::IsCalendarVisible(std::string_view ATerminalName) {
  return VisibleFlag(ATerminalName, T::CalendarVisible);
}

bool TTerminalFX::IsPaymentBarVisible(std::string_view ATerminalName) {
  return VisibleFlag(ATerminalName, T::PaymentBarVisible);
}

bool TTerminalFX::GotoTerminateAll() {
  return GetClient().Locate(T::TerminateAll, Variant(true));
}

void TTerminalFX::ConnectTerminal(std::string_view ATerminalName, bool ATerminateOnce) {
  Close();
  if (ATerminateOnce) {
    Edit();
    Properties().SetTerminateOnce(false);
  } else {
    Insert();
    Properties().SetName(ATerminalName);
    Properties().SetNightAuditRunning(false);
  }
}

void TTerminalFX::UpdateTerminalProperties(std::string_view ATerminalName, bool aIsTabletNew,
                                           bool aIsTabletOld, bool aPaymentBarVisibleNew,
                                           bool aPaymentBarVisibleOld, bool aCalendarVisibleNew,
                                           bool aCalendarVisibleOld) {
  Properties().SetName(ATerminalName);
  Edit();
  if (aIsTabletNew != aIsTabletOld) Properties().SetIsTablet(aIsTabletNew);
  if (aPaymentBarVisibleNew != aPaymentBarVisibleOld)
    Properties().SetPaymentBarVisible(aPaymentBarVisibleNew);
  if (aCalendarVisibleNew != aCalendarVisibleOld) Properties().SetCalendarVisible(aCalendarVisibleNew);
}

void TTerminalFX::Select4Edit() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "Select4Edit", "SELECT *");
  SelectSQL().Add(", (SELECT Count(*) FROM CashboxTerminalXTab CTX WHERE CTX.FkTerminal = TerminalNumber) AS "
                  "CashboxCount");
  SelectSQL().Add("FROM Terminals" + LockSQL());
}

void TCashboxTerminalXTabFX::SelectWithCashboxInfo() {
  using X = TCashBoxTerminalXTabDef;
  TableDef()->PrefixAllAttr("CTX");
  TableDef()->Add(TableDef()->GetItem(X::FkCashBox), TCashBoxDef::FK_CustomerHotel);
  TableDef()->GetItem(TCashBoxDef::FK_CustomerHotel).FieldNamePrefix = "CB";
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() + ".SelectWithCashboxInfo(Terminal)*/");
  SelectSQL().Add("DECLARE @FkTerminal INT, @FkCustomerHotel INT");
  SelectSQL().Add("SET @FkTerminal = :FkTerminal SET @FkCustomerHotel = :FK_CustomerHotel");
  SelectSQL().Add("select CTX.*, CB.PK_CashBox, CB.Name, CB.Amount, CB.CashRegisterMarking");
  SelectSQL().Add("from dbo.CashBoxTerminalXTab CTX with (NOLOCK)");
  SelectSQL().Add("  inner join dbo.CashBox CB with (NOLOCK) on CTX.FkCashbox = CB.PK_Cashbox");
  SelectSQL().Add("WHERE CTX.FkTerminal = @FkTerminal AND CB.FK_CustomerHotel = @FkCustomerHotel AND "
                  "ISNULL(MarkAsDeleted, 0) = 0");
  CreateSQL();
}

} // namespace kalvero
