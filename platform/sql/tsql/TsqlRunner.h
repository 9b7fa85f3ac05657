// Runs a translated T-SQL batch on a SQLite database: statements in order, IF/ELSE and blocks, DECLARE and SET of
// variables, and the server's transaction rules. Each driver that talks to SQLite (natively or through ODBC)
// supplies the actual work through the hooks.
#pragma once

#include "platform/sql/SqlConnection.h"
#include "platform/sql/tsql/TsqlDialect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kalvero::sql {

class TsqlRunner {
public:
  virtual ~TsqlRunner() = default;

  // Runs every node of the batch; the variables of an earlier batch are gone.
  void RunBatch(const TsqlBatch& ABatch, const TParamList& AParams, TExecResult& AOut);

protected:
  // The batch's variables ("@name" in lower case).
  std::unordered_map<std::string, Variant> Vars;

  // The first column of the first row of AExpr's result, or Null.
  Variant Scalar(const TsqlExpr& AExpr, const TParamList& AParams, std::string_view AStatement);

  virtual const char* RunnerBackend() const = 0;
  virtual void RunSql(const TsqlExpr& AExpr, const TParamList& AParams, TExecResult& AOut,
                      std::string_view AStatement) = 0;
  // ANumber is the lock time-out in milliseconds, negative for "wait for ever".
  virtual void SetLockTimeout(std::int64_t AMilliseconds, std::string_view AStatement) = 0;
  virtual void BeginTran(std::string_view AStatement) = 0;
  virtual void CommitTran(std::string_view AStatement) = 0;
  virtual bool InTran() const = 0;
  virtual void RollbackTran(std::string_view AStatement) = 0;
  virtual void Savepoint(const TsqlStatement& AStatement, bool ARollback) = 0;
  virtual void ExecProc(const TsqlStatement& AStatement, const TParamList& AParams) = 0;

private:
  void ExecStatement(const TsqlStatement& S, const TParamList& AParams, TExecResult& AOut);
  void ExecNode(const TsqlNode& N, const TParamList& AParams, TExecResult& AOut);
};

} // namespace kalvero::sql
