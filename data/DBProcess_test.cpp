/*
 * Checks how TDbProcess traces a blocking process, reads the error status and lists connections,
 * and how TExtStoredProc makes use of such a trace. The tests run mostly on a fake connection that
 * answers from scripted results and records the calls, while the last one uses a SQLite file. The
 * static pause of TDbProcess is swapped for a recorder, so the retries can be counted without
 * waiting. OnFake has to come before the first use of S or F, and answers are scripted before the
 * call that consumes them.
 */
#include "data/DBProcess.h"

#include "data/DataTestSupport.h"
#include "data/ExtStoredProc.h"
#include "data/PoolableState.h"
#include "data/RDBFX.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::ResultOf;
using testing::ScalarResult;
using testing::SentBy;

class DbProcessTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The hook is static and captures this fixture, so TearDown has to replace it before the
    // object goes away.
    TDbProcess::Sleep = [this](int AMs) { Sleeps.push_back(AMs); };
  }
  void TearDown() override {
    // S is still null when a test ended before a state was fetched.
    if (S) TXState::Drop(S, false);
    TDbProcess::Sleep = [](int AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); };
    DataTest::TearDown();
  }
  void OnFake(const std::string& AExtra = {}) {
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Hotel\nDriver=Fake\n" + AExtra));
    // The logon path is set before the state is requested. The newest entry of Fakes is then taken
    // as its connection, and what was recorded so far is cleared so that a test counts just its
    // own calls.
    S = TXState::Get("TDbProcessTest");
    F = Fakes.back();
    F->ClearCalls();
  }
  // A part of the statement is enough for AMatch, so the origin comment alone can identify it.
  int Opens(const std::string& AMatch) const {
    int N = 0;
    for (const std::string& T : SentBy(*F)) N += T.find(AMatch) != std::string::npos ? 1 : 0;
    return N;
  }
  TDbState* S = nullptr;
  sql::FakeConnection* F = nullptr;
  std::vector<int> Sleeps;
};

TEST_F(DbProcessTest, TraceWithoutABlockerTriesTenTimes) {
  OnFake();
  TDbProcess P(nullptr, S);
  EXPECT_EQ(P.TraceProcessInfo(57), 0);
  EXPECT_FALSE(P.Active());
  EXPECT_EQ(P.LockInfo(), "");
  EXPECT_EQ(Opens("SelectProcessInfo"), 10);
  // The pause belongs to the attempt and not to the gap between two, so ten attempts give ten
  // pauses.
  EXPECT_EQ(Sleeps, std::vector<int>(10, 133));
  ASSERT_NE(F->Calls().back().Params.Find("spid"), nullptr);
  EXPECT_EQ(F->Calls().back().Params.Find("spid")->AsInteger(), 57);
  EXPECT_EQ(
      F->Calls().back().Sql,
      "/*TDbProcess.SelectProcessInfo*/SELECT spid, LTRIM(RTRIM(hostprocess)) AS hpid, "
      "LTRIM(RTRIM(hostname)) "
      "AS Terminal\n, LTRIM(RTRIM((select name from master..sysdatabases  WITH (NOLOCK) where dbid = "
      "master..sysprocesses.dbid))) as DatabaseName\n, LTRIM(RTRIM(program_name)) AS Program\nfrom "
      "master..sysprocesses  WITH (NOLOCK)\nwhere spid in (\nselect blocked\nfrom master..sysprocesses  WITH "
      "(NOLOCK)\nwhere blocked <> 0 and spid = :spid)");
}

TEST_F(DbProcessTest, TraceFindsTheBlockerAndNamesIt) {
  OnFake();
  // Two empty answers are queued ahead of the row, which forces two repetitions.
  F->ScriptResult("SelectProcessInfo", ResultOf({"spid"}, {}), true);
  F->ScriptResult("SelectProcessInfo", ResultOf({"spid"}, {}), true);
  F->ScriptResult("SelectProcessInfo", ResultOf({"spid", "hpid", "Terminal", "DatabaseName", "Program"},
                                                {{64, "4711", "DESK7", "Hotel", "Front"}}));
  TDbProcess P(nullptr, S);
  // The result is the number of attempts left: found on the third of ten gives 7, while 0 means
  // that no blocker turned up.
  EXPECT_EQ(P.TraceProcessInfo(57), 7);
  EXPECT_TRUE(P.Active());
  EXPECT_EQ(Sleeps.size(), 3u);
  EXPECT_EQ(P.LockInfo(),
            "The folio is locked by another user.\rThe folio is read only. Transaction operations are "
            "not allowed before the lock is removed.\r(spid 64; hpid 4711)");
}

TEST_F(DbProcessTest, ErrorStatusAndConnectionLists) {
  OnFake("ProductModules=Front, Back'Office\n");
  TDbProcess P(nullptr);
  F->ScriptResult("SelectErrorStatus", ResultOf({"", ""}, {{1222, 57}}), true);
  EXPECT_EQ(P.GetErrorStatus(S), 1222);
  EXPECT_EQ(P.SPId(), 57);
  EXPECT_FALSE(P.Active());
  EXPECT_EQ(P.State(), S);
  EXPECT_EQ(SentBy(*F).back(), "/*TDbProcess.SelectErrorStatus*/SELECT @@ERROR, @@SPID");
  // A missing row counts as status 0, whereas the dropped connection below gives -1 for both the
  // status and the spid.
  F->ScriptResult("SelectErrorStatus", ResultOf({"", ""}, {}), true);
  EXPECT_EQ(P.GetErrorStatus(S), 0);
  F->DropConnection();
  EXPECT_EQ(P.GetErrorStatus(S), -1);
  EXPECT_EQ(P.SPId(), -1);
  F->Close();
  F->Open();

  P.SelectAllConnections("O'Hotel");
  EXPECT_EQ(P.SQLText(),
            "/*TDbProcess.SelectKalveroConnections*/SELECT MSP.spid, MSP.program_name, MSDB.name FROM "
            "master..sysprocesses AS MSP WITH (NOLOCK)\n  INNER JOIN master..sysdatabases AS MSDB ON "
            "MSP.dbid = MSDB.dbid AND MSDB.name = 'O''Hotel'\nWHERE spid <> 51");
  // The module names are split at the comma and trimmed. Each becomes a LIKE of its own, with the
  // quote in Back'Office doubled.
  P.SelectKalveroConnections("Hotel");
  EXPECT_EQ(P.SQLText(),
            "/*TDbProcess.SelectKalveroConnections*/SELECT MSP.spid, MSP.program_name, MSDB.name FROM "
            "master..sysprocesses AS MSP  WITH (NOLOCK)\n  INNER JOIN master..sysdatabases AS MSDB ON "
            "MSP.dbid = MSDB.dbid AND MSDB.name = 'Hotel'\nWHERE MSP.program_name LIKE '%Front%'\n  OR "
            "MSP.program_name LIKE '%Back''Office%'");
}

TEST_F(DbProcessTest, WithoutModuleNamesNoConnectionIsListed) {
  OnFake();
  TDbProcess P(nullptr, S);
  P.SelectKalveroConnections("Hotel");
  // Without names the condition is false, so the list is empty instead of showing every
  // connection.
  EXPECT_TRUE(P.SQLText().ends_with("\nWHERE 1=2"));
}

TEST_F(DbProcessTest, ALockTimeOutIsTracedWhileTheCallIsRepeated) {
  OnFake();
  TDbState* Default = TXState::GetDefaultState();
  sql::FakeConnection* D = Fakes.back();
  // The blocker is looked up on the default state's connection, while the spid 57 to ask for comes
  // from the fake behind S.
  D->ScriptResult("SelectProcessInfo", ResultOf({"spid", "hpid"}, {{64, "4711"}}));
  F->ScriptResult("SelectErrorStatus", ResultOf({"", ""}, {{0, 57}}));
  TExtStoredProc P(nullptr, "Book", S, false);
  EXPECT_EQ(P.TraceProcessInfo(&P, true), 0) << "without TraceEnabled nothing is traced";
  EXPECT_TRUE(SentBy(*F).empty());

  P.TraceEnabled = true;
  EXPECT_EQ(P.TraceProcessInfo(&P, true), 1222);
  ASSERT_NE(P.Trace(), nullptr);
  EXPECT_TRUE(P.Trace()->Active());
  EXPECT_EQ(P.Trace()->State(), Default);
  EXPECT_EQ(P.Trace()->LockInfo().substr(P.Trace()->LockInfo().rfind('\r') + 1), "(spid 64; hpid 4711)");
  EXPECT_EQ(D->Calls().back().Params.Find("spid")->AsInteger(), 57);
  EXPECT_EQ(Opens("EXEC dbo.Book"), 1) << "the worker repeated the call";
  // While a trace is open another one answers 0; the next call closes it.
  EXPECT_EQ(P.TraceProcessInfo(&P, true), 0);
  P.ExecProc();
  EXPECT_FALSE(P.Trace()->Active());
}

TEST_F(DbProcessTest, OnSQLiteTheProcessListIsEmpty) {
  MakeDatabase("kalvero.db", "CREATE TABLE T (A INTEGER);");
  PoolableState::StatePool()->SetDbUserFilePath(
      WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  S = TXState::Get("TDbProcessTest");
  TDbProcess P(nullptr);
  EXPECT_EQ(P.GetErrorStatus(S), 0);
  EXPECT_GT(P.SPId(), 0);
  P.SetState(S);
  // No row ever arrives, so the trace uses up its ten attempts.
  EXPECT_EQ(P.TraceProcessInfo(P.SPId()), 0);
  EXPECT_EQ(Sleeps.size(), 10u);
  // The server version is the embedded engine's.
  EXPECT_TRUE(TMSSQLRDBFX::GetMSSQLVersion(S).starts_with("SQLite ")) << TMSSQLRDBFX::GetMSSQLVersion(S);
  EXPECT_GT(TMSSQLRDBFX::GetMSSQLVersionNew(S).V1, 0);
}

} // namespace
} // namespace kalvero
