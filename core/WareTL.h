// Unit WareTL (business objects): the ware-group types that the core's constant units use. Pure
// declarations, so the core can include them without linking the business objects.
#pragma once

#include "platform/rtl/Types.h"

#include <cstdint>
#include <string>

namespace kalvero {

enum class TWareGroupType : std::uint8_t {
  wgtware = 0,
  wgtpayment = 1,
  wgtRooms = 2,
  wgtHalls = 3,
  wgtFee = 4,
  wgtProvision = 5,
  wgtSMS = 6,
  wgtManualRooms = 7,
  wgtManualHalls = 8,
  wgtNotDefined = 9,
};

// One ware group for sale; fields in the record's order.
struct TSubWareGroup {
  int WareNumber = 0;
  int WareGroupNumber = 0;
  int WareGroupSortNumber = 0;
  TWareGroupType WareGroupPayment = TWareGroupType::wgtware;
  int SortNumber = 0;
  std::string Text;
  Currency Price;
  bool Arrangement = false;
  double CurrentStock = 0;
  int OrderAgainLevel = 0;
  int NumberToBuy = 0;
  Currency LastBuyPrice;
  double AvanceProcent = 0;
  std::string Department;
  std::string DepartmentService;
  int ResultAccountNumber = 0;
  int BalanceAccountNumber = 0;
  int stockAccountNumber = 0;
  int CountryNumber = 0;
  bool AllowZeroPrice = false;
  double DiscountValue = 0;
};

} // namespace kalvero
