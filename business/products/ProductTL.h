// Unit ProductTL: the guarantee codes of a booking and the ones the PMS offers.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <cstddef>
#include <cstdint>

namespace kalvero {

enum class TGuaranteeCode : std::uint8_t {
  gcNone = 0,
  gcCCGTD = 1,
  gcCCDep = 2,
  gcCCFullPay = 3,
  gcTA = 4,
  gcCorp = 5,
  gcVoucher = 6,
  gc4PM = 7,
  gc6PM = 8,
  gcCB = 9,
};
inline constexpr std::size_t TGuaranteeCodeCount = 10;
using TGuaranteeCodeSet = TSet<TGuaranteeCode, 16>;

// The guarantee codes the PMS offers; set when the unit starts.
extern TGuaranteeCodeSet PMSPossibleGC;

namespace ProductTL {
void Initialization();
} // namespace ProductTL
extern const TUnit ProductTLUnit;

} // namespace kalvero
