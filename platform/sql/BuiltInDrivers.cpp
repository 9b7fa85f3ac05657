// The drivers that come with the platform, listed in this one place so that the connection API itself
// depends on none of them.
#include "platform/sql/SqlConnection.h"

#include "platform/sql/odbc/OdbcConnection.h"
#include "platform/sql/sqlite/SqliteConnection.h"

namespace kalvero::sql {

void RegisterBuiltInDrivers() {
  RegisterDriver("SQLite", [] { return std::unique_ptr<Connection>(std::make_unique<SqliteConnection>()); });
  RegisterDriver("ODBC", [] { return std::unique_ptr<Connection>(std::make_unique<OdbcConnection>()); });
}

} // namespace kalvero::sql
