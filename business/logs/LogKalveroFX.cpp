/*
 * Writes entries to the general log and finds them again through the view lines that point at
 * them.
 */
#include "business/logs/LogKalveroFX.h"

namespace kalvero {

int TLogKalveroFX::Log(TDbState* AState, TDateTime ADateTime, int AUserIDNumber, std::string_view AText) {
  TLogKalveroFX Q(nullptr, AState);
  Q.Insert();
  Q.Properties().SetDateStamp(ADateTime);
  Q.Properties().SetUserIdNumber(AUserIDNumber);
  Q.Properties().SetText(AText);
  Q.ExecSQL(false, true);
  int Identity = 0;
  // Has to follow the insert on the same query object, as it fetches the number that insert
  // produced.
  Q.GetIdentity(Identity, true);
  return Identity;
}

void TLogKalveroFX::Select4ViewLog1() {
  TableDef()->Add(TableDef()->GetItem(TLogKalveroDef::UserIdNumber), "ViewId");
  SelectSQL().Clear();
  // The origin names Select4VarTypes, as the product's statement does.
  SelectSQL().Add(ClassName(), "Select4VarTypes", "SELECT * FROM LogKalvero LP (NOLOCK)");
  // The inner join drops log rows without a view line and repeats a row that has several.
  SelectSQL().Add("  INNER JOIN ViewLog1 VL1 (NOLOCK) ON VL1.FkKalveroLog = LP.LogNumber");
}

// Needs the result of Select4ViewLog1, since FkViewLineId comes from the joined table. False means
// either no client dataset or no such line.
bool TLogKalveroFX::Find(int AValue) {
  TBasicClient* Client = OpenClient();
  if (Client == nullptr) return false;
  return Client->Locate(TViewLog1Def::FkViewLineId, Variant(AValue));
}

} // namespace kalvero
