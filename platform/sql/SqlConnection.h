// The connection and statement API of the SQL layer: connect with a parameter list, transactions, statements
// with named parameters (":Name"), direct execution of batches, results fetched whole, row counts and errors
// as EDatabaseError. Drivers register by name: "SQLite" (sqlite/) and "ODBC" (odbc/) are built in
// (BuiltInDrivers.cpp); the T-SQL layer they share is in tsql/. The recording fake "Fake" (fake/) is a test
// library that tests register.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/DatabaseError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero::sql {

struct TParam {
  std::string Name; // without the colon
  Variant Value;
};

// Named values for a statement; names match without regard to case, as the server matches them.
class TParamList {
public:
  TParamList() = default;
  TParamList(std::initializer_list<TParam> AItems);

  void Set(std::string_view AName, Variant AValue);
  const Variant* Find(std::string_view AName) const;
  Variant* Find(std::string_view AName);
  bool Contains(std::string_view AName) const { return Find(AName) != nullptr; }
  const std::vector<TParam>& Items() const { return FItems; }
  std::vector<TParam>& Items() { return FItems; }
  std::size_t Count() const { return FItems.size(); }
  void Clear() { FItems.clear(); }
  // Keeps only the named entries, in the given order, adding Unassigned ones for new names.
  void Reshape(const std::vector<std::string>& ANames);

private:
  std::vector<TParam> FItems;
};

struct TColumn {
  std::string Name;
  std::string DeclType; // the column's declared type where the back-end knows it, else empty
};

// A result fetched whole: no server cursor stays open.
struct TResultSet {
  std::vector<TColumn> Columns;
  std::vector<std::vector<Variant>> Rows;

  int FieldIndex(std::string_view AName) const; // without regard to case; -1 when absent
  bool Empty() const { return Rows.empty(); }
};

struct TExecResult {
  std::int64_t RowsAffected = 0; // rows changed by every statement of the batch together
  bool HasResult = false;        // some statement returned columns
  TResultSet Result;             // the first statement that returned columns
};

// The rows of one statement read one at a time. The SQLite driver steps the statement as rows are asked for
// (the engine keeps no server cursor, and other statements may run on the connection in between); other
// drivers fetch the result whole and hand it out row by row.
class TRowCursor {
public:
  virtual ~TRowCursor() = default;
  virtual const std::vector<TColumn>& Columns() const = 0;
  // The next row into ARow (its storage is reused); false, with ARow untouched, when there is none.
  virtual bool Next(std::vector<Variant>& ARow) = 0;
};

// A cursor over a result fetched whole; each row handed out is let go of.
std::unique_ptr<TRowCursor> FetchedCursor(TResultSet AResult);

// The names of the ":Name" parameters of a statement, in order of first use, each once (case ignored).
// Text in literals, quoted names and comments is skipped; "::" is no parameter.
std::vector<std::string> ParamNamesOf(std::string_view ASql);

class Connection {
public:
  virtual ~Connection() = default;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  virtual std::string DriverName() const = 0;
  // True when the back-end has one write lock for the whole database and a read takes no lock that lasts
  // to the commit (UPDLOCK, HOLDLOCK do nothing there): a unit of work that must read under a lock takes
  // the write lock first, with a write.
  virtual bool WholeDatabaseWriteLock() const { return false; }

  // The connection's "name=value" parameters, in order. The unmasked list goes only to the driver.
  std::vector<std::pair<std::string, std::string>>& Params() { return FParams; }
  const std::vector<std::pair<std::string, std::string>>& Params() const { return FParams; }
  std::string Param(std::string_view AName) const;
  void SetParam(std::string_view AName, std::string AValue);
  // The parameters as "name=value;..." for display and logs: passwords are masked.
  std::string GetConnectString() const;

  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool Connected() const = 0;

  virtual void BeginTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;

  // Runs one statement or a whole batch; the first result is fetched whole.
  virtual TExecResult Execute(std::string_view ASql, const TParamList& AParams = {}) = 0;

  // Direct execution of a batch without parameters; the rows affected.
  std::int64_t ExecuteDirect(std::string_view ASql) { return Execute(ASql).RowsAffected; }
  TResultSet Query(std::string_view ASql, const TParamList& AParams = {}) {
    return std::move(Execute(ASql, AParams).Result);
  }
  // Runs ASql as Execute does; its first result is read through the cursor (no result: a cursor without
  // columns or rows).
  virtual std::unique_ptr<TRowCursor> OpenCursor(std::string_view ASql, const TParamList& AParams = {});

private:
  std::vector<std::pair<std::string, std::string>> FParams;
};

// A function of the product database ("dbo.Name(a, b)" in a statement) that a back-end without it (the
// embedded database) emulates. Body is called for each row with the arguments, and reads through AQuery: one
// statement in the back-end's own SQL with positional values (?1, ?2, ...), run on the calling connection
// while the calling statement runs.
using TNativeQuery = std::function<TResultSet(std::string_view ASql, const std::vector<Variant>& AValues)>;
struct TEmulatedFunction {
  std::string Name; // without schema, e.g. "GetHotelSetupKeyValue"
  int Arguments = 0;
  std::function<Variant(const TNativeQuery& AQuery, const std::vector<Variant>& AArguments)> Body;
};

// Every connection opened from now on whose back-end emulates product functions offers AFunction; a name
// registered again is replaced. A server that has the function keeps its own.
void RegisterEmulatedFunction(TEmulatedFunction AFunction);
// The functions registered so far, for the drivers.
std::vector<TEmulatedFunction> EmulatedFunctions();

using TDriverFactory = std::unique_ptr<Connection> (*)();

// Adds a driver under AName (any letter case), or replaces the one of that name.
void RegisterDriver(std::string_view AName, TDriverFactory AFactory);
// Registers the drivers that come with the platform; CreateConnection does it on first use.
void RegisterBuiltInDrivers();

// A connection of the driver registered as ADriverName (any letter case); raises EDatabaseError for another
// name.
std::unique_ptr<Connection> CreateConnection(std::string_view ADriverName);

} // namespace kalvero::sql
