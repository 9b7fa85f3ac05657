// Unit PersonelAccessFX: a user's access rights (rows of PersonelAccess; a missing row means full access).
// The rights are loaded into one shared instance under the root component and answered from memory.
#pragma once

#include "business/access_rights/PersonelAccessAccess.h"
#include "business/access_rights/PersonelAccessTL.h"
#include "core/SystemTL.h"

#include <string>

namespace kalvero {

class TPersonelAccessFX : public TBasePersonelAccessFX {
public:
  explicit TPersonelAccessFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonelAccessFX(AOwner, AState, "TPersonelAccessFX") {}
  static constexpr const char* StaticClassName() { return "TPersonelAccessFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The component "TPersonelAccessFX_Shared" under the root component, made there on first use (not opened).
  static TPersonelAccessFX& Shared();
  // Loads the user's rights into the shared instance and records the user on this instance.
  void LoadAccessForUser(int AUserIDNumber);
  // The access level of one function for the user last loaded through this instance; raises while its
  // rows are not loaded.
  TAccessLevel HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber);
  TAccessLevel HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber);
  int UserIDNumber() const noexcept { return FUserIDNumber; }

  static TProgramPart SelectorAreaToProgramPart(TSelectorAreaFunctions AArea);

private:
  int FUserIDNumber = -1;
};

} // namespace kalvero
