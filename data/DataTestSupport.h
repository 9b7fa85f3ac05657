// Shared fixtures of the data-access tests: a temporary folder with its own installation settings, a logon
// file and SQLite database, and a recording connection that can be made to fail or to lose its server.
#pragma once

#include "core/FileLog.h"
#include "core/SystemKL.h"
#include "data/DbAdaptDBX.h"
#include "data/KalveroBroadcaster.h"
#include "data/Poolable.h"
#include "platform/rtl/Units.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/fake/FakeConnection.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace kalvero::testing {

inline void WriteText(const std::filesystem::path& APath, const std::string& AText) {
  std::filesystem::create_directories(APath.parent_path());
  std::ofstream(APath, std::ios::binary) << AText;
}

// The data tests' names for the shared guard and folder. Their folder text ends in "/": the tests build
// paths by appending a file name to it.
using ScopedEnv = TEnvVar;

class TempDir : public TTempDir {
public:
  TempDir() : TTempDir("kalvero_data_") {}
  std::string Str() const { return TTempDir::Str() + "/"; }
};

// Keeps the text and values of every log line, as "method|text|values".
class CaptureLog : public TLogBase {
public:
  using TLogBase::Add;
  void Add(TLogEntryType, std::string_view AMethodName, std::string_view AString,
           std::string_view AParamNames, std::span<const TVarRec> AConstArray,
           TParamPrintStyle AStyle) override {
    Lines.push_back(std::string(AMethodName) + "|" + std::string(AString) + "|" +
                    LogParamsToText(AParamNames, AConstArray, AStyle));
  }
  std::vector<std::string> Lines;
};

// A connection that records what it is sent. It answers @@trancount and @@spid like a server, fails
// statements on request and can lose its server.
class RecordingConnection final : public sql::Connection {
public:
  std::string DriverName() const override { return "Recording"; }
  void Open() override {
    Log.push_back("OPEN");
    if (!OpenError.empty()) throw sql::EDatabaseError(OpenError);
    FConnected = true;
    FDead = false;
    FInTransaction = false;
  }
  void Close() override {
    Log.push_back("CLOSE");
    FConnected = false;
    FInTransaction = false;
  }
  bool Connected() const override { return FConnected; }
  void BeginTransaction() override {
    Check("BEGIN TRANSACTION");
    FInTransaction = true;
  }
  void Commit() override {
    Check("COMMIT TRANSACTION");
    FInTransaction = false;
  }
  void Rollback() override {
    Check("ROLLBACK TRANSACTION");
    FInTransaction = false;
  }
  bool InTransaction() const override { return FInTransaction; }
  sql::TExecResult Execute(std::string_view ASql, const sql::TParamList& = {}) override {
    Check(std::string(ASql));
    sql::TExecResult R;
    auto Scalar = [&](Variant V) {
      R.HasResult = true;
      R.Result.Columns.push_back({"", ""});
      R.Result.Rows.push_back({std::move(V)});
    };
    if (ASql.find("@@trancount") != std::string_view::npos &&
        ASql.find("Save Transaction") == std::string_view::npos)
      Scalar(FInTransaction ? 1 : 0);
    else if (ASql.find("@@spid") != std::string_view::npos)
      Scalar(Spid);
    return R;
  }
  // The texts sent that are not the state's own probes (@@trancount, @@spid).
  std::vector<std::string> Sent() const {
    std::vector<std::string> R;
    for (const std::string& S : Log)
      if (!S.ends_with("*/SELECT @@trancount") && !S.ends_with("*/SELECT @@spid")) R.push_back(S);
    return R;
  }
  // The server goes away: every call fails until the connection is opened again.
  void Die() { FDead = true; }

  std::vector<std::string> Log;
  std::string FailOn; // a call whose text contains this fails (once)
  std::string OpenError;
  int Spid = 51;

private:
  void Check(const std::string& AText) {
    Log.push_back(AText);
    if (!FConnected || FDead)
      throw sql::EDatabaseError("General network error", sql::NativeGeneralNetworkError);
    if (!FailOn.empty() && AText.find(FailOn) != std::string::npos) {
      FailOn.clear();
      throw sql::EDatabaseError("Statement failed: " + AText);
    }
  }
  bool FConnected = false;
  bool FInTransaction = false;
  bool FDead = false;
};

// A result of named columns and rows, as a recording connection answers with it.
inline sql::TExecResult ResultOf(const std::vector<std::string>& AColumns,
                                 std::vector<std::vector<Variant>> ARows) {
  sql::TExecResult R;
  R.HasResult = true;
  for (const std::string& C : AColumns) R.Result.Columns.push_back({C, ""});
  R.Result.Rows = std::move(ARows);
  return R;
}
inline sql::TExecResult ScalarResult(Variant AValue) {
  return ResultOf({""}, {{std::move(AValue)}});
}

// The statements sent, without the state's own probes (@@trancount, @@spid).
inline std::vector<std::string> SentBy(const sql::FakeConnection& AConnection) {
  std::vector<std::string> R;
  for (const std::string& S : AConnection.Statements())
    if (!S.ends_with("SELECT @@trancount") && !S.ends_with("SELECT @@spid")) R.push_back(S);
  return R;
}

// Every test starts with no pool, a fresh broadcaster and the lock time-out default of a started program;
// connections for the "Recording" driver are RecordingConnections the test can reach.
class DataTest : public ::testing::Test {
protected:
  void SetUp() override {
    Context::DestroyNexus();
    KalveroBroadcaster::Finalization();
    KalveroBroadcaster::Initialization();
    SetProgramVariant(TProgramVariant::None);
    ConnectionLockTimeOutDefault = 2000;
    WriteText(Dir.Path() / "kalvero.conf", "[Installation]\nDefaultDbPassword=dflt-" +
                                               std::to_string(::getpid()) + "\nSignedInUserDbPassword=user-" +
                                               std::to_string(::getpid()) +
                                               "\nHostedServerNames=HOTEL1\\SQL, 10.0.0.7\n");
    TPSQLConnection::SetConnectionFactory(
        [this](std::string_view ADriver) -> std::unique_ptr<sql::Connection> {
          if (ADriver == "Fake") {
            // A server's answers to the state's own probes, so that the state counts as alive.
            auto C = std::make_unique<sql::FakeConnection>();
            C->ScriptResult("SELECT @@trancount", ScalarResult(0));
            C->ScriptResult("SELECT @@spid", ScalarResult(51));
            std::lock_guard<std::mutex> Guard(FLock);
            Fakes.push_back(C.get());
            return C;
          }
          if (ADriver == "Recording") {
            auto C = std::make_unique<RecordingConnection>();
            std::lock_guard<std::mutex> Guard(FLock);
            Connections.push_back(C.get());
            return C;
          }
          return sql::CreateConnection(ADriver);
        });
  }
  void TearDown() override {
    Context::DestroyNexus();
    TPSQLConnection::SetConnectionFactory({});
    SetProgramVariant(TProgramVariant::None);
  }

  // A logon file in the temporary folder; returns its path.
  std::string WriteLogon(const std::string& AText, const std::string& AName = "UserId.Sys") {
    WriteText(Dir.Path() / AName, AText);
    return Dir.Str() + AName;
  }
  // A SQLite database file with the given schema, beside the logon file.
  std::string MakeDatabase(const std::string& AName, const std::string& ASchema) {
    const std::string Path = Dir.Str() + AName;
    sql::SqliteConnection::CreateDatabase(Path);
    sql::SqliteConnection C;
    C.SetParam("Database", Path);
    C.Open();
    // One statement at a time: the schemas of the tests hold no ";" inside literals.
    std::size_t Start = 0;
    while (Start < ASchema.size()) {
      std::size_t End = ASchema.find(';', Start);
      if (End == std::string::npos) End = ASchema.size();
      const std::string Stmt = ASchema.substr(Start, End - Start);
      if (Stmt.find_first_not_of(" \t\r\n") != std::string::npos) C.ExecuteNative(Stmt);
      Start = End + 1;
    }
    C.Close();
    return Path;
  }

  std::string DefaultPassword() const { return "dflt-" + std::to_string(::getpid()); }
  std::string UserPassword() const { return "user-" + std::to_string(::getpid()); }

  TempDir Dir;
  ScopedEnv Config{"KALVERO_CONFIG", Dir.Str() + "kalvero.conf"};
  ScopedEnv Registry{"KALVERO_REGISTRY", Dir.Str() + "registry"};
  std::vector<RecordingConnection*> Connections;
  // The recording driver's connections ("Driver=Fake"), in the order they were made.
  std::vector<sql::FakeConnection*> Fakes;

private:
  std::mutex FLock;
};

} // namespace kalvero::testing
