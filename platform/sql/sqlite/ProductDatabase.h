// The product database on SQLite, made from table definitions (the schema catalogue's tables, or a few
// declared by a test): one table per definition with its columns, types, key and identity column; text
// columns are declared COLLATE NOCASE, which our connections replace by the server's collation (outside tools
// keep SQLite's own NOCASE), and refuse a text longer than the column. A small fixture API adds rows.
#pragma once

#include "platform/sql/FieldType.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <optional>
#include <string>
#include <vector>

namespace kalvero::sql {

struct TProductColumn {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown; // ftUnknown: not a database column, left out
  int Size = 0;                                // characters of a text column; 0 for no limit
  bool Key = false;
};

struct TProductTable {
  std::string Name;
  std::vector<TProductColumn> Columns;
};

// The CREATE TABLE statement in SQLite's SQL. An ftAutoInc column is the identity column (INTEGER PRIMARY KEY
// AUTOINCREMENT, so that @@IDENTITY reports it); other integer keys are declared "int", so that SQLite does
// not make them an alias of its row id. A type that has no column form raises EDatabaseError.
std::string ProductTableSql(const TProductTable& ATable);

// Creates a new database file with every table; an existing file is refused.
void CreateProductDatabase(const std::string& APath, const std::vector<TProductTable>& ATables);

// Inserts one row (the named columns only) and returns the identity value it was given, if the table has one.
// A number given for a date column is a TDateTime: it is stored as the date's text, as the drivers bind one.
std::optional<std::int64_t> AddProductRow(SqliteConnection& AConnection, const std::string& ATable,
                                          const TParamList& AValues);

} // namespace kalvero::sql
