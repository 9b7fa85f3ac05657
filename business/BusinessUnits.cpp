#include "business/BusinessUnits.h"

#include "business/customers/CustomerFX.h"
#include "business/economy/EconomyKL.h"
#include "business/login/LoginSMX.h"
#include "business/notify/NotificationSMX.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"
#include "business/staff/PersonelKL.h"
#include "business/templates/TemplateFX.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  return {HotelSetupKLUnit, EconomyKLUnit, HotelSetupMXUnit, PersonelKLUnit, CustomerFXUnit, TemplateFXUnit,
          NotificationSMXUnit, LoginSMXUnit};
}

} // namespace kalvero
