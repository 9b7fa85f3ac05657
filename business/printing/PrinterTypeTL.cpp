/*
 * Gives the printer type variables their values when their units start: the flag is cleared, and
 * the eight members are split into two sets that do not overlap. Neither unit has anything to
 * finalize.
 */
#include "business/printing/PrinterTypeTL.h"

namespace kalvero {

bool PrinterTypeSelected = false;

void PrinterTypeTL::Initialization() {
  PrinterTypeSelected = false;
}

const TUnit PrinterTypeTLUnit{"PrinterTypeTL", &PrinterTypeTL::Initialization, nullptr};

TPrinterTypeMemberSet PrinterTypeMembersLow;
TPrinterTypeMemberSet PrinterTypeMembersHigh;

void PrinterTypeSetsTL::Initialization() {
  using enum TPrinterTypeMember;
  PrinterTypeMembersLow = {ptm0, ptm1, ptm2, ptm3};
  PrinterTypeMembersHigh = {ptm4, ptm5, ptm6, ptm7};
}

const TUnit PrinterTypeSetsTLUnit{"PrinterTypeSetsTL", &PrinterTypeSetsTL::Initialization, nullptr};

} // namespace kalvero
