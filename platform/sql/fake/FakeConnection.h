// A recording driver for tests: it records every statement with its parameters and every transaction call,
// answers with scripted results or errors, and can drop the connection. It serves the SQL that only SQL
// Server can run and the tests that check statement texts exactly.
// It lives in a library of its own that only test binaries link; the programs never carry it.
#pragma once

#include "platform/sql/SqlConnection.h"

#include <optional>

namespace kalvero::sql {

struct FakeCall {
  std::string Sql; // the text as sent, or "BEGIN TRANSACTION" / "COMMIT TRANSACTION" / "ROLLBACK TRANSACTION"
  TParamList Params;
};

class FakeConnection final : public Connection {
public:
  std::string DriverName() const override { return "Fake"; }

  void Open() override;
  void Close() override;
  bool Connected() const override { return FConnected; }

  void BeginTransaction() override;
  void Commit() override;
  void Rollback() override;
  bool InTransaction() const override { return FInTransaction; }

  TExecResult Execute(std::string_view ASql, const TParamList& AParams = {}) override;

  // The first script whose text occurs in a statement answers it; a script with AOnce answers once.
  // Unscripted statements return no rows and 0 rows affected.
  void ScriptResult(std::string AMatch, TExecResult AResult, bool AOnce = false);
  void ScriptError(std::string AMatch, EDatabaseError AError, bool AOnce = false);
  // The connection dies: every call raises "General network error" until Close and Open.
  void DropConnection();
  // Opening fails with this error (for example a refused login) until cleared.
  void FailOpen(std::optional<EDatabaseError> AError) { FOpenError = std::move(AError); }

  const std::vector<FakeCall>& Calls() const { return FCalls; }
  std::vector<std::string> Statements() const;
  void ClearCalls() { FCalls.clear(); }

private:
  struct Script {
    std::string Match;
    std::optional<TExecResult> Result;
    std::optional<EDatabaseError> Error;
    bool Once = false;
  };
  std::vector<Script> FScripts;
  std::vector<FakeCall> FCalls;
  std::optional<EDatabaseError> FOpenError;
  bool FConnected = false;
  bool FInTransaction = false;
  bool FDropped = false;

  void Record(std::string_view ASql, const TParamList& AParams);
};

// Registers the driver as "Fake", for tests that make connections by driver name.
void RegisterFakeDriver();

} // namespace kalvero::sql
