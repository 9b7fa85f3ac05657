// The product database's function dbo.GetHotelSetupKeyValue for the embedded database: the hotel's own
// value of a setting, else the global value. The SQLite driver calls it for
// "SELECT [dbo].[GetHotelSetupKeyValue] (:SearchKey, :CustomerNumber)".
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/sqlite/SqliteConnection.h"

namespace kalvero {

// NULL when the setting has neither a value for the hotel nor a global row.
Variant GetHotelSetupKeyValueSqlite(sql::SqliteConnection& AConnection, const Variant& ASearchKey,
                                    const Variant& ACustomerNumber);

} // namespace kalvero
