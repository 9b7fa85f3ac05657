// Lists of numbers that business objects paste into IN conditions. Only integers may reach a statement,
// so every entry is converted on the way: an entry that is not a number becomes -1.
#pragma once

#include <string>
#include <string_view>

namespace kalvero {

// "5, x,7" gives "5,-1,7"; an empty text gives an empty text.
std::string IntegerCsv(std::string_view ACsv);

} // namespace kalvero
