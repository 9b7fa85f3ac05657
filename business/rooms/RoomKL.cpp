#include "business/rooms/RoomKL.h"

#include "core/TranslationTL.h"

namespace kalvero {

namespace {

// The unit's string resource (identifier 23200), with its English text.
constexpr TResStringRec SCommissionNone{23200, "<None>"};

} // namespace

std::array<std::string, 5> CommissionTypeText;

void RoomKL::Initialization() {
  CommissionTypeText = {LoadResString(&SCommissionNone), "Percentage", "Fixed rate", "Product", "Rule"};
}

void RoomKL::Finalization() {
  for (std::string& T : CommissionTypeText) std::string().swap(T);
}

const TUnit RoomKLUnit{"RoomKL", &RoomKL::Initialization, &RoomKL::Finalization};

} // namespace kalvero
