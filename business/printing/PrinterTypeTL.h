// Units PrinterTypeTL and PrinterTypeSetsTL: the printer types' unit variable, cleared when its unit starts,
// and two sets of the printer types' eight-member enumeration, set when theirs starts.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <cstddef>
#include <cstdint>

namespace kalvero {

// Nothing in these programs sets or reads it.
extern bool PrinterTypeSelected;

namespace PrinterTypeTL {
void Initialization();
} // namespace PrinterTypeTL
extern const TUnit PrinterTypeTLUnit;

// The eight members of the printer types' enumeration, by their ordinal.
enum class TPrinterTypeMember : std::uint8_t { ptm0, ptm1, ptm2, ptm3, ptm4, ptm5, ptm6, ptm7 };
inline constexpr std::size_t TPrinterTypeMemberCount = 8;
using TPrinterTypeMemberSet = TSet<TPrinterTypeMember, TPrinterTypeMemberCount>;

// Members 0 to 3 and 4 to 7; set when the unit starts. Nothing in these programs reads them.
extern TPrinterTypeMemberSet PrinterTypeMembersLow;
extern TPrinterTypeMemberSet PrinterTypeMembersHigh;

namespace PrinterTypeSetsTL {
void Initialization();
} // namespace PrinterTypeSetsTL
extern const TUnit PrinterTypeSetsTLUnit;

} // namespace kalvero
