// The product database's function dbo.GetHotelSetupKeyValue for a database that lacks it (the embedded one):
// the hotel's own value of a setting, else the global value. The connection calls it for
// "SELECT [dbo].[GetHotelSetupKeyValue] (:SearchKey, :CustomerNumber)".
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/SqlConnection.h"

namespace kalvero {

// NULL when the setting has neither a value for the hotel nor a global row.
Variant GetHotelSetupKeyValueEmulated(const sql::TNativeQuery& AQuery, const Variant& ASearchKey,
                                      const Variant& ACustomerNumber);

} // namespace kalvero
