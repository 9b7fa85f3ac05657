#include "business/BusinessUnits.h"

#include "business/crash/MadExceptDebugHandler.h"
#include "business/economy/EconomyKL.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  return {HotelSetupKLUnit, EconomyKLUnit, HotelSetupMXUnit, MadExceptDebugHandlerUnit};
}

} // namespace kalvero
