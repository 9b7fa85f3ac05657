/*
 * Empties the session table with one DELETE that has no condition on process or user.
 */
#include "business/login/PersonnelLogInfoFX.h"

namespace kalvero {

void TPersonnelLogInfoFX::DeleteAll(TDbState* AXState) {
  TExtQuery Q(nullptr, AXState);
  Q.SelectSQL().Add("/*TPersonnelLogInfoFX.DeleteAll*/ DELETE PersonnelLogInfo");
  Q.ExecSQL(false, true);
}

} // namespace kalvero
