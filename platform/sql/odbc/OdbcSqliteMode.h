// The ODBC driver's second dialect: a SQLite database behind the driver (the SQLite ODBC driver), so that the
// common back-end tests run the ODBC road without a SQL Server. The T-SQL layer (tsql/) translates and runs
// every batch with the server's transaction rules; this file holds all that the mode changes, and the SQL
// Server road in OdbcConnection.cpp knows it only through OdbcDialect.
#pragma once

#include "platform/sql/SqlConnection.h"
#include "platform/sql/odbc/OdbcApi.h"
#include "platform/sql/tsql/TsqlRunner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

// How the connection's values differ from SQL Server's on the wire. The defaults are SQL Server's.
class OdbcDialect {
public:
  virtual ~OdbcDialect() = default;
  // The value as it is bound: AValue itself, or its stored form kept in ATemp.
  virtual const Variant& Bindable(const Variant& AValue, Variant& ATemp) const {
    (void)ATemp;
    return AValue;
  }
  // The ODBC type to read a column as, from the reported type and the declared type name.
  virtual SQLSMALLINT ReadType(SQLSMALLINT AType, std::string_view ATypeName) const {
    (void)ATypeName;
    return AType;
  }
  virtual Variant IntegerValue(Variant AValue, std::string_view ATypeName) const {
    (void)ATypeName;
    return AValue;
  }
  virtual Variant TextValue(std::string AText, std::string_view ATypeName) const {
    (void)ATypeName;
    return Variant(std::move(AText));
  }
  // A failed statement's native error, raised as the framework's error where the dialect knows it better.
  virtual void RaiseKnownError(int ANative, const std::string& AText, std::string_view AStatement) const {
    (void)ANative, (void)AText, (void)AStatement;
  }
};

// What the mode needs of the connection: a text that is ready for the driver, run with its values in order;
// returns the rows of the last result (fetched or changed) and adds to AOut.
class OdbcTextRunner {
public:
  virtual std::int64_t ExecText(const std::string& AText, const std::vector<const Variant*>& AValues,
                                TExecResult& AOut, std::string_view AStatement = {}) = 0;
  virtual bool LinkOpen() const = 0;

protected:
  ~OdbcTextRunner() = default;
};

// SQLite behind the driver: the dialect, as the native driver runs it. What that needs the native SQLite
// driver for (emulated procedures, T-SQL LIKE character classes) is refused with an error naming it.
class OdbcSqliteMode final : public TsqlRunner, public OdbcDialect {
public:
  explicit OdbcSqliteMode(OdbcTextRunner& ALink);

  // True when the DBMS the driver reports is SQLite.
  static bool IsSqlite(std::string_view ADbms);
  // A new session on the database ADatabase (its file name gives the compatibility views their name).
  void Start(const std::string& ADatabase);

  const Variant& Bindable(const Variant& AValue, Variant& ATemp) const override;
  SQLSMALLINT ReadType(SQLSMALLINT AType, std::string_view ATypeName) const override;
  Variant IntegerValue(Variant AValue, std::string_view ATypeName) const override;
  Variant TextValue(std::string AText, std::string_view ATypeName) const override;
  void RaiseKnownError(int ANative, const std::string& AText, std::string_view AStatement) const override;

protected:
  bool HandleOpen() const override { return FLink.LinkOpen(); }
  std::int64_t RunNative(const std::string& ASql, const std::vector<const Variant*>& AValues,
                         TExecResult& AOut, std::string_view AStatement, bool AChanges,
                         TsqlNativeHint* AHint) override;
  void CollectInserts(const std::string& ASql, bool AInsert, TsqlKnownInserts& AKnown,
                      std::vector<TsqlInsert>& AInto) override;
  void SetLockTimeout(std::int64_t AMilliseconds, std::string_view AStatement) override;
  void CallProcedure(const std::string& AName, std::vector<Variant>& AArgs,
                     std::string_view AStatement) override;

private:
  OdbcTextRunner& FLink;

  std::string ForDriver(const std::string& S, const std::vector<const Variant*>& ABound,
                        std::string_view AStatement, std::vector<const Variant*>& AValues) const;
};

} // namespace kalvero::sql
