// Unit PersonnelLogInfoFX: the session rows (PersonnelLogInfo): one row per pooled connection that a program
// opened while an ordinary user was signed in. The login service writes and removes them.
#pragma once

#include "business/login/PersonnelLogInfoAccess.h"

namespace kalvero {

class TPersonnelLogInfoFX : public TBasePersonnelLogInfoFX {
public:
  explicit TPersonnelLogInfoFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonnelLogInfoFX(AOwner, AState, "TPersonnelLogInfoFX") {}
  static constexpr const char* StaticClassName() { return "TPersonnelLogInfoFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Deletes every row in the caller's unit of work.
  static void DeleteAll(TDbState* AXState);
};

} // namespace kalvero
