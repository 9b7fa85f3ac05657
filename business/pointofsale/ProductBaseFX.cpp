/*
 * Keeps marked rows out of a query from its construction on; a select that wants them lifts the
 * filter afterwards.
 */
#include "business/pointofsale/ProductBaseFX.h"

namespace kalvero {

TProductBaseFX::TProductBaseFX(TComponent* AOwner, TDbState* AState, std::string_view AClassName)
    : TExtQuery(AOwner, AState, AClassName) {
  IncludeMarkAsDeleted(false);
}

void TProductBaseFX::IncludeMarkAsDeleted(bool Value) {
  WhereSQL().Clear();
  // A NULL mark counts as not deleted.
  if (!Value) WhereSQL().Add("AND IsNull(MarkAsDeleted,0)=0");
}

} // namespace kalvero
