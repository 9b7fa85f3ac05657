// Unit ReportTL: the sort orders of the report selects.
#pragma once

#include <cstdint>

namespace kalvero {

enum class TReportSortMode : std::uint8_t {
  rsmNone = 0,
  rsmReferenceNumber = 1,
  rsmCustomerNumber = 2,
  rsmDateStamp = 3
};

} // namespace kalvero
