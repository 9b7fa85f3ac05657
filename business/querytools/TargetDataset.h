// Look-ups on a business object's target dataset: its client dataset when that is open, else the rows the
// query itself holds.
#pragma once

#include "data/DataComponents.h"

#include <string_view>

namespace kalvero {

// Locates the first row whose fields (";"-list) hold AKeyValues (one value, or an array for several fields)
// and leaves the cursor there; false when nothing is open or no row matches.
bool LocateInTarget(TExtQuery& AQuery, std::string_view AKeyFields, const Variant& AKeyValues,
                    bool ACaseInsensitive = false);

} // namespace kalvero
