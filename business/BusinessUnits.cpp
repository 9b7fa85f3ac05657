#include "business/BusinessUnits.h"

#include "business/cashbox/CashBoxFX.h"
#include "business/economy/EconomyKL.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  return {HotelSetupKLUnit, EconomyKLUnit, HotelSetupMXUnit, CashBoxFXUnit};
}

} // namespace kalvero
