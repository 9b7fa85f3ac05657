#include "business/BusinessUnits.h"

#include "business/cashbox/CashBoxFX.h"
#include "business/crash/MadExceptDebugHandler.h"
#include "business/customers/CustomerFX.h"
#include "business/economy/EconomyKL.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"
#include "business/staff/PersonelKL.h"
#include "business/templates/TemplateFX.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  // clang-format off
  return {
      HotelSetupKLUnit,
      EconomyKLUnit,
      HotelSetupMXUnit,
      PersonelKLUnit,
      CashBoxFXUnit,
      CustomerFXUnit,
      TemplateFXUnit,
      MadExceptDebugHandlerUnit,
  };
  // clang-format on
}

} // namespace kalvero
