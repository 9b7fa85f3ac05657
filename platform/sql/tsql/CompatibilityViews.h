// The server catalogue views the framework reads (SysObjects, SysColumns, master..sysprocesses,
// master..sysdatabases, sys.database_principals, SysUsers with the users and roles every database has), as
// temporary views over a SQLite database.
#pragma once

#include <string>
#include <string_view>

namespace kalvero::sql {

// The statements that create the views for the database called ADatabaseName. With AEmulatedProcedures the
// views also list the procedures the native driver emulates (kept in two temporary tables it fills).
std::string CompatibilityViewsSql(std::string_view ADatabaseName, bool AEmulatedProcedures);

} // namespace kalvero::sql
