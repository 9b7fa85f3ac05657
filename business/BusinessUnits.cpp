#include "business/BusinessUnits.h"

#include "business/economy/EconomyKL.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"
#include "business/staff/PersonelKL.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  return {HotelSetupKLUnit, EconomyKLUnit, HotelSetupMXUnit, PersonelKLUnit};
}

} // namespace kalvero
