#include "business/BusinessUnits.h"

#include "business/economy/EconomyKL.h"
#include "business/folios/FolioKL.h"
#include "business/products/ProductTL.h"
#include "business/reportautomation/ReportAutomationKL.h"
#include "business/reportautomation/ReportAutomationTL.h"
#include "business/reservations/ReservationTL.h"
#include "business/rooms/RoomKL.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"

namespace kalvero {

std::vector<TUnit> BusinessUnits() {
  // FolioKL registers its text handler; it comes after the core's DateTimeKL and SystemKL, which the program
  // starts before these units.
  return {HotelSetupKLUnit,
          EconomyKLUnit,
          HotelSetupMXUnit,
          ReportAutomationTLUnit,
          ReportAutomationKLUnit,
          ProductTLUnit,
          ReservationTLUnit,
          RoomKLUnit,
          FolioKLUnit};
}

} // namespace kalvero
