/*
 * Ties the set of cash payment types to the unit's lifetime: EconomyKLUnit carries the functions
 * that fill and empty it.
 */
#include "business/economy/EconomyKL.h"

namespace kalvero {

TPaymentTypeSet CashPaymentTypeSet;

void EconomyKL::Initialization() {
  using enum TPaymentType;
  CashPaymentTypeSet = {ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
}

void EconomyKL::Finalization() {
  CashPaymentTypeSet = {};
}

const TUnit EconomyKLUnit{"EconomyKL", &EconomyKL::Initialization, &EconomyKL::Finalization};

} // namespace kalvero
