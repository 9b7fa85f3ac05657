// Unit CurrencyKL: where a default currency comes from, and the amount formats.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <string_view>

namespace kalvero {

enum class TCurrencyDefault : std::uint8_t {
  cdHotelSetup = 0,
  cdCustomer = 1,
  cdProduct = 2,
};
inline constexpr TEnumArray<TCurrencyDefault, std::string_view, 3> CurrencyDefaultStr{
    {"HotelSetup", "Customer", "Product"}};

inline constexpr std::string_view ZUCurrFormat = "#,##0.00";
// The format of TString's price formatting.
inline constexpr std::string_view ZUCurrShortFormat = "#,##0";

// The unit does nothing at start or end; it is listed for the start order only.
namespace CurrencyKL {
void Initialization();
void Finalization();
} // namespace CurrencyKL
extern const TUnit CurrencyKLUnit;

} // namespace kalvero
