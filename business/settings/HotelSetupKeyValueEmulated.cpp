#include "business/settings/HotelSetupKeyValueEmulated.h"

namespace kalvero {

Variant GetHotelSetupKeyValueEmulated(const sql::TNativeQuery& AQuery, const Variant& ASearchKey,
                                      const Variant& ACustomerNumber) {
  // SearchKey compares without regard to case (the column's collation); the hotel's own value wins.
  const sql::TResultSet R = AQuery(
      "SELECT coalesce((SELECT HSV.KeyValue FROM HotelSetupValueXTab HSX "
      "JOIN HotelSetupValue HSV ON HSV.PK_ValueNumber = HSX.FK_ValueNumber "
      "WHERE HSX.HotelSetupNumber = HS.HotelSetUpNumber AND HSX.CustomerNumber = ?2 LIMIT 1), HS.KeyValue) "
      "FROM HotelSetup HS WHERE HS.SearchKey = ?1 LIMIT 1",
      {ASearchKey, ACustomerNumber});
  if (R.Rows.empty()) return Null();
  return R.Rows[0][0];
}

} // namespace kalvero
