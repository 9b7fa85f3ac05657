#include "business/access_rights/PersonelAccessFX.h"

#include "core/IntegerCL.h"
#include "data/Poolable.h"
#include "platform/rtl/Exception.h"

namespace kalvero {

namespace {
constexpr const char* SharedName = "TPersonelAccessFX_Shared";
}

TPersonelAccessFX& TPersonelAccessFX::Shared() {
  TComponent* Root = Context::Nexus();
  if (auto* Found = dynamic_cast<TPersonelAccessFX*>(Root->FindComponent(SharedName))) return *Found;
  auto* Made = new TPersonelAccessFX(Root); // owned by the root component
  Made->SetName(SharedName);
  return *Made;
}

void TPersonelAccessFX::LoadAccessForUser(int AUserIDNumber) {
  TPersonelAccessFX& S = Shared();
  TBasicClient* Open = S.OpenClient();
  if (Open != nullptr && AUserIDNumber == FUserIDNumber) {
    Open->First();
  } else {
    TBasicClient& Client = S.GetClient();
    Client.Close();
    TDbState* Default = TXState::GetDefaultState();
    if (S.State() != Default) S.SetState(Default);
    S.SetValues(TPersonelAccessDef::UserIdNumber, Variant(AUserIDNumber));
    // Prepared once, with the key condition: later loads only bind the next user.
    if (!S.Prepared()) S.Prepare();
    Client.Open();
  }
  FUserIDNumber = AUserIDNumber;
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber) {
  TBasicClient* Client = OpenClient();
  if (Client == nullptr)
    throw Exception(std::string(ClassName()) + ".HasAccess: No Access data is loaded for UserIDNumber; " +
                    std::to_string(FUserIDNumber) + "!\r\nDataset is closed!");
  const std::string Keys = std::string(TPersonelAccessDef::UserIdNumber) + ";" +
                           std::string(TPersonelAccessDef::AreaNumber) + ";" +
                           std::string(TPersonelAccessDef::AreaFunctionNumber);
  const Variant Access =
      Client->Lookup(Keys,
                     VarArrayOf({Variant(FUserIDNumber), Variant(static_cast<int>(Ord(AAreaNumber))),
                                 Variant(AAreaFunctionNumber)}),
                     TPersonelAccessDef::Access);
  // No row, NULL or an empty value: full access.
  return static_cast<TAccessLevel>(TInteger::VarToIntDef(Access, 1));
}

TAccessLevel TPersonelAccessFX::HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber) {
  return HasAccess(AAreaFunctionNumber, SelectorAreaToProgramPart(AAreaNumber));
}

TProgramPart TPersonelAccessFX::SelectorAreaToProgramPart(TSelectorAreaFunctions AArea) {
  using enum TSelectorAreaFunctions;
  switch (AArea) {
  case afExecBooking:
    return TProgramPart::ppReception;
  case afExecCashier:
    return TProgramPart::ppCashier;
  case afExecMarketing:
    return TProgramPart::ppMarketing;
  case afExecManagement:
    return TProgramPart::ppManagement;
  case afExecHotelSetUp:
    return TProgramPart::ppHotelSetup;
  case afExecReports:
    return TProgramPart::ppReports;
  case afExecNightAudit:
    return TProgramPart::ppNightAudit;
  case afExecNewVersion:
    return TProgramPart::ppWebUpdate;
  default:
    return TProgramPart::ppAll;
  }
}

} // namespace kalvero
