/*
 * Answers SQL calls from memory instead of a server. Execute and the three transaction calls first
 * pass through Record, which refuses them on a dropped or closed connection and otherwise logs
 * them. Execute then looks for a matching script and returns its result or throws its error. The
 * log and the scripts outlive Close and Open, which touch only the state flags.
 */
#include "platform/sql/fake/FakeConnection.h"

namespace kalvero::sql {

namespace {

[[noreturn]] void NetworkError(std::string_view AStatement) {
  throw EDatabaseError("General network error. Check your network documentation.", NativeGeneralNetworkError,
                       "08S01", "Fake", AStatement);
}

} // namespace

void FakeConnection::Open() {
  if (FOpenError) throw *FOpenError;
  FConnected = true;
  FDropped = false;
}

void FakeConnection::Close() {
  FConnected = false;
  FDropped = false;
  FInTransaction = false;
}

void FakeConnection::Record(std::string_view ASql, const TParamList& AParams) {
  // The drop is tested first because DropConnection leaves FConnected as it was; a refused call
  // throws before the push, so it never reaches FCalls.
  if (FDropped) NetworkError(ASql);
  if (!FConnected) throw EDatabaseError("Connection is closed", 0, "08003", "Fake", ASql);
  FCalls.push_back(FakeCall{std::string(ASql), AParams});
}

void FakeConnection::BeginTransaction() {
  Record("BEGIN TRANSACTION", {});
  FInTransaction = true;
}

void FakeConnection::Commit() {
  Record("COMMIT TRANSACTION", {});
  FInTransaction = false;
}

void FakeConnection::Rollback() {
  Record("ROLLBACK TRANSACTION", {});
  FInTransaction = false;
}

TExecResult FakeConnection::Execute(std::string_view ASql, const TParamList& AParams) {
  Record(ASql, AParams);
  for (auto It = FScripts.begin(); It != FScripts.end(); ++It) {
    if (ASql.find(It->Match) == std::string_view::npos) continue;
    // Copied before the erase, which destroys the element and invalidates It.
    Script S = *It;
    if (S.Once) FScripts.erase(It);
    if (S.Error) {
      EDatabaseError E = *S.Error;
      // A statement already set in the scripted error is kept; otherwise the error names the
      // statement that triggered it.
      if (E.Statement().empty()) E.SetStatement(ASql);
      throw E;
    }
    return *S.Result;
  }
  return {};
}

void FakeConnection::ScriptResult(std::string AMatch, TExecResult AResult, bool AOnce) {
  FScripts.push_back(Script{std::move(AMatch), std::move(AResult), std::nullopt, AOnce});
}

void FakeConnection::ScriptError(std::string AMatch, EDatabaseError AError, bool AOnce) {
  FScripts.push_back(Script{std::move(AMatch), std::nullopt, std::move(AError), AOnce});
}

void FakeConnection::DropConnection() {
  FDropped = true;
  FInTransaction = false;
}

void RegisterFakeDriver() {
  RegisterDriver("Fake", [] { return std::unique_ptr<Connection>(std::make_unique<FakeConnection>()); });
}

std::vector<std::string> FakeConnection::Statements() const {
  std::vector<std::string> R;
  for (const FakeCall& C : FCalls) R.push_back(C.Sql);
  return R;
}

} // namespace kalvero::sql
