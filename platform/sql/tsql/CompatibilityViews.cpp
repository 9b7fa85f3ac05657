#include "platform/sql/tsql/CompatibilityViews.h"

#include "platform/sql/tsql/TsqlTypes.h"

#include <algorithm>
#include <vector>

namespace kalvero::sql {

namespace {

// syscolumns.xtype of a declared type by its first word, longer names tried first ("SMALLDATETIME" before
// "DATETIME", "DATETIME2" before "DATETIME").
std::string XTypeCase() {
  std::vector<std::pair<std::string, int>> Names;
  for (const TsqlTypeInfo& T : TsqlTypes()) Names.emplace_back(T.Name, T.XType);
  for (std::string_view A : TsqlTypeAliases()) Names.emplace_back(A, FindTsqlType(A)->XType);
  std::stable_sort(Names.begin(), Names.end(),
                   [](const auto& A, const auto& B) { return A.first.size() > B.first.size(); });
  std::string R = "CASE";
  for (const auto& [Name, XType] : Names)
    R += " WHEN upper(c.type) LIKE '" + Name + "%' THEN " + std::to_string(XType);
  return R + " ELSE 0 END";
}

} // namespace

std::string CompatibilityViewsSql(std::string_view ADatabaseName, bool AEmulatedProcedures) {
  std::string quoted;
  for (char c : ADatabaseName) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  std::string sql;
  if (AEmulatedProcedures) {
    sql += R"(
CREATE TEMP TABLE IF NOT EXISTS tsql_procedures (id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE);)";
  }
  sql += R"(
CREATE TEMP VIEW IF NOT EXISTS SysObjects AS
  SELECT m.rowid AS id, m.name COLLATE NOCASE AS name,
    CASE m.type WHEN 'table' THEN 'U' WHEN 'view' THEN 'V' ELSE 'TR' END COLLATE NOCASE AS xtype,
    CASE m.type WHEN 'table' THEN 'U' WHEN 'view' THEN 'V' ELSE 'TR' END COLLATE NOCASE AS type,
    1 AS uid,
    CASE WHEN m.type = 'trigger'
      THEN (SELECT t.rowid FROM main.sqlite_schema t WHERE t.type = 'table' AND t.name = m.tbl_name)
      ELSE 0 END AS parent_obj,
    0 AS status
  FROM main.sqlite_schema m
  WHERE m.type IN ('table', 'view', 'trigger') AND substr(m.name, 1, 7) <> 'sqlite_')";
  if (AEmulatedProcedures) {
    sql += R"(
  UNION ALL
  SELECT p.id, p.name COLLATE NOCASE, 'P' COLLATE NOCASE, 'P' COLLATE NOCASE, 1, 0, 0 FROM temp.tsql_procedures p)";
  }
  sql += R"(;
CREATE TEMP VIEW IF NOT EXISTS SysColumns AS
  SELECT o.id AS id, c.name COLLATE NOCASE AS name, c.cid + 1 AS colid,
    )" + XTypeCase() +
         R"( AS xtype,
    CASE WHEN instr(c.type, '(') > 0 THEN CAST(substr(c.type, instr(c.type, '(') + 1) AS INTEGER) ELSE 0 END
      AS length,
    CASE WHEN c."notnull" = 0 AND c.pk = 0 THEN 1 ELSE 0 END AS isnullable,
    0 AS iscomputed, 0 AS cdefault
  FROM (SELECT m.rowid AS id, m.name AS source, 'main' AS db FROM main.sqlite_schema m
    WHERE m.type IN ('table', 'view') AND substr(m.name, 1, 7) <> 'sqlite_')";
  // A procedure's parameters are the columns of a temporary table of its own (ProcedureParamsTable), so that
  // the view stays one join: a UNION ALL arm beside it kept SQLite from starting at SysObjects and made it
  // read the columns of every table.
  if (AEmulatedProcedures) {
    sql += R"(
    UNION ALL SELECT p.id, ')" +
           std::string(ProcedureParamsTablePrefix) + R"(' || p.id, 'temp' FROM temp.tsql_procedures p)";
  }
  sql += R"() o
  JOIN pragma_table_info(o.source, o.db) c;
CREATE TEMP VIEW IF NOT EXISTS master_sysprocesses AS
  SELECT 0 AS spid, 0 AS kpid, 0 AS blocked, 0 AS dbid, 0 AS uid, 0 AS cpu, 0 AS physical_io, 0 AS memusage,
    NULL AS login_time, NULL AS last_batch, '' AS status, '' AS hostname, '' AS program_name, '' AS hostprocess,
    '' AS cmd, '' AS loginame
  WHERE 0;
CREATE TEMP VIEW IF NOT EXISTS master_sysdatabases AS
  SELECT ')" +
         quoted + R"(' COLLATE NOCASE AS name, 5 AS dbid, 1 AS sid, 0 AS mode, 0 AS status,
    NULL AS crdate, 150 AS cmptlevel, '' AS filename;
CREATE TEMP VIEW IF NOT EXISTS sys_database_principals AS
  SELECT 'dbo' COLLATE NOCASE AS name, 1 AS principal_id, 'S' AS type, 'SQL_USER' AS type_desc,
    'dbo' AS default_schema_name;
CREATE TEMP VIEW IF NOT EXISTS SysUsers AS
  SELECT u.column1 AS uid, 0 AS status, u.column2 COLLATE NOCASE AS name, NULL AS sid, u.column3 AS gid,
    u.column4 AS hasdbaccess, u.column5 AS islogin, 0 AS isntname, 0 AS isntgroup, 0 AS isntuser,
    u.column5 AS issqluser, 0 AS isaliased, 1 - u.column5 AS issqlrole, 0 AS isapprole
  FROM (VALUES (0, 'public', 0, 0, 0), (1, 'dbo', 0, 1, 1), (2, 'guest', 0, 0, 1),
    (3, 'INFORMATION_SCHEMA', 0, 0, 1), (4, 'sys', 0, 0, 1)) u;
)";
  return sql;
}

} // namespace kalvero::sql
