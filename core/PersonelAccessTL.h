// Unit PersonelAccessTL (business objects): the selector's area functions, which the system helpers map
// to program parts. A pure declaration for the core.
#pragma once

#include <cstdint>

namespace kalvero {

enum class TSelectorAreaFunctions : std::uint8_t {
  afExecBooking = 0,
  afExecCashier = 1,
  afExecMarketing = 2,
  afExecManagement = 3,
  afExecHotelSetUp = 4,
  afExecReports = 5,
  afExecNightAudit = 6,
  afExecNewVersion = 7,
  afExecDummy = 8,
};
inline constexpr std::size_t TSelectorAreaFunctionsCount = 9;

} // namespace kalvero
