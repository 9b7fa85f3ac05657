// Unit CardTL: the kinds of card types.
#pragma once

#include <cstdint>

namespace kalvero {

// The kind of a card type (CardType.Type); the other ordinals name cards of other owners.
enum class TCardType : std::uint8_t { ctUnknown = 0, ctLogin = 4 };

} // namespace kalvero
