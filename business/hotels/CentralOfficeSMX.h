// Unit CentralOfficeSMX: the central-office settings of the installation. With cotMPMS one installation
// serves several hotels; with any other type it is one hotel.
#pragma once

#include "core/SystemTL.h"

namespace kalvero {

class TCentralOfficeSMX {
public:
  TCentralOfficeSMX() = delete;

  static TCentralOfficeType CentralBookingType();
  static bool BookkeepingPerHotel(int ACustomerNumber);
  static bool CentralBookingRefreshPlansOnActivate(int ACustomerNumber);
  static bool CentralOfficeSeperateResSeries(int ACustomerNumber);
  static bool ExportOnTamoki(int ACustomerNumber);
  // With cotMPMS the hotel number of the shared hotel list's local hotel (0 when none); otherwise 0.
  static int HotelNumberLocal();
};

} // namespace kalvero
