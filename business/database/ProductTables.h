// The product database's tables as the schema catalogue defines them, in the form the SQLite product
// database is made from: one table per catalogue table with its columns (relations and lookups, which name
// other tables, left out), types, key and identity column.
#pragma once

#include "platform/sql/sqlite/ProductDatabase.h"

#include <span>
#include <string_view>
#include <vector>

namespace kalvero {

// Every catalogue table that has a column.
std::vector<sql::TProductTable> CatalogueProductTables();
// The named tables only, in the order given; an unknown name raises EKalveroException.
std::vector<sql::TProductTable> CatalogueProductTables(std::span<const std::string_view> ATableNames);

} // namespace kalvero
