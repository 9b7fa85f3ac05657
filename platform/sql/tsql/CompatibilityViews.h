// The server catalogue views the framework reads (SysObjects, SysColumns, master..sysprocesses,
// master..sysdatabases, sys.database_principals, SysUsers with the users and roles every database has), as
// temporary views over a SQLite database.
#pragma once

#include <string>
#include <string_view>

namespace kalvero::sql {

// The statements that create the views for the database called ADatabaseName. With AEmulatedProcedures the
// views also list the procedures the native driver emulates: temp.tsql_procedures (id, name) and, per
// procedure, a temporary table named ProcedureParamsTablePrefix + id whose columns are its parameters.
std::string CompatibilityViewsSql(std::string_view ADatabaseName, bool AEmulatedProcedures);

inline constexpr const char* ProcedureParamsTablePrefix = "tsql_proc_";

} // namespace kalvero::sql
