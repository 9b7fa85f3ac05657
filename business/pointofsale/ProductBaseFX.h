// Unit ProductBaseFX: the base query of tables with a MarkAsDeleted column; its selects leave marked rows
// out unless told otherwise.
#pragma once

#include "data/DataComponents.h"

#include <string_view>

namespace kalvero {

class TProductBaseFX : public TExtQuery {
public:
  explicit TProductBaseFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TProductBaseFX(AOwner, AState, "TProductBaseFX") {}
  const char* ClassName() const noexcept override { return "TProductBaseFX"; }

  // False: the where list becomes the single not-deleted line; true: the where list is emptied. Either way
  // every other where line set before is gone.
  virtual void IncludeMarkAsDeleted(bool Value);

protected:
  TProductBaseFX(TComponent* AOwner, TDbState* AState, std::string_view AClassName);
};

} // namespace kalvero
