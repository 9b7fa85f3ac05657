// Value types shared across the run-time layer.
#pragma once

#include <compare>
#include <cstdint>

namespace kalvero {

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// A fixed-point amount with four decimals, kept as an integer scaled by 10,000.
struct Currency {
  std::int64_t Scaled = 0;

  static constexpr Currency FromScaled(std::int64_t AScaled) { return Currency{AScaled}; }
  static constexpr Currency FromInt(std::int64_t AValue) { return Currency{AValue * 10000}; }
  constexpr auto operator<=>(const Currency&) const = default;
};

} // namespace kalvero
