/*
 * Fills the set of offered guarantee codes at unit start; gcTA, gcCorp, gcVoucher and gcCB stay
 * out.
 */
#include "business/products/ProductTL.h"

namespace kalvero {

TGuaranteeCodeSet PMSPossibleGC;

void ProductTL::Initialization() {
  using enum TGuaranteeCode;
  PMSPossibleGC = {gcNone, gcCCGTD, gcCCDep, gcCCFullPay, gc4PM, gc6PM};
}

const TUnit ProductTLUnit{"ProductTL", &ProductTL::Initialization, nullptr};

} // namespace kalvero
