/*
 * Checks the recording driver through its public calls: what is logged and in which order, how
 * scripts answer, and how a drop or a refused opening shows to the caller. The last test uses the
 * same driver only as a concrete connection, to check how parameters are stored and masked.
 */
#include "platform/sql/fake/FakeConnection.h"

#include <gtest/gtest.h>

namespace kalvero::sql {
namespace {

TEST(FakeConnection, RecordsStatementsParametersAndTransactions) {
  RegisterFakeDriver();
  // The driver was registered as "Fake", so this also needs the lookup to ignore case.
  auto C = CreateConnection("fake");
  auto& F = static_cast<FakeConnection&>(*C);
  F.Open();
  F.BeginTransaction();
  F.Execute("/*X.Kill*/Kill 53");
  F.Execute("SELECT * FROM T WHERE A = :A", {{"A", Variant(7)}});
  F.Commit();
  EXPECT_EQ(F.Statements(), (std::vector<std::string>{"BEGIN TRANSACTION", "/*X.Kill*/Kill 53",
                                                      "SELECT * FROM T WHERE A = :A", "COMMIT TRANSACTION"}));
  // Index 2, since the transaction start and the Kill were logged before it; the parameter was
  // given as "A" and is found as "a".
  EXPECT_EQ(F.Calls()[2].Params.Find("a")->AsInteger(), 7);
}

TEST(FakeConnection, AnswersFromScriptsAndFailsAfterADrop) {
  FakeConnection F;
  F.Open();
  TExecResult Jobs;
  Jobs.HasResult = true;
  Jobs.Result.Columns = {TColumn{"job_id", ""}};
  Jobs.Result.Rows = {{Variant("{A}")}};
  F.ScriptResult("sp_help_job", Jobs);
  F.ScriptError("ALTER DATABASE", EDatabaseError("Login failed for user 'x'.", 18456), true);
  // The script text is only part of the statement, which is enough for a match.
  EXPECT_EQ(F.Query("EXEC msdb.dbo.sp_help_job").Rows[0][0].AsString(), "{A}");
  try {
    F.Execute("ALTER DATABASE [D] SET MULTI_USER");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 18456);
    // The scripted error carried no statement, so this text was filled in by Execute.
    EXPECT_EQ(E.Statement(), "ALTER DATABASE [D] SET MULTI_USER");
  }
  // The first call erased the script, so the same statement now gets the empty default result.
  EXPECT_NO_THROW(F.Execute("ALTER DATABASE [D] SET MULTI_USER")) << "a one-off script answers once";
  F.DropConnection();
  try {
    F.Execute("SELECT 1");
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_NE(E.Message().find("General network error"), std::string::npos);
  }
  F.Close();
  F.Open();
  EXPECT_NO_THROW(F.Execute("SELECT 1"));
}

// A connection that cannot open (a refused login) raises the error it was given, stays closed so that no
// statement is recorded as sent, and opens once the failure is cleared.
TEST(FakeConnection, AConnectionThatCannotOpenStaysClosed) {
  FakeConnection F;
  F.FailOpen(EDatabaseError("Login failed for user 'sa'.", 18456, "28000", "Fake"));
  try {
    F.Open();
    FAIL();
  } catch (const EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 18456);
    EXPECT_EQ(E.SqlState(), "28000");
  }
  EXPECT_FALSE(F.Connected());
  EXPECT_THROW(F.Execute("SELECT 1"), EDatabaseError);
  EXPECT_THROW(F.BeginTransaction(), EDatabaseError);
  // Both refused calls threw before being logged.
  EXPECT_TRUE(F.Calls().empty());
  EXPECT_THROW(F.Open(), EDatabaseError) << "until cleared";
  F.FailOpen(std::nullopt);
  F.Open();
  EXPECT_TRUE(F.Connected());
  F.Execute("SELECT 1");
  EXPECT_EQ(F.Statements(), (std::vector<std::string>{"SELECT 1"}));
}

TEST(Connection, ConnectStringMasksThePassword) {
  FakeConnection F;
  F.SetParam("HostName", "srv");
  F.SetParam("Password", "p;w");
  // The same parameter in another case: the new value replaces "p;w" while the first spelling,
  // "Password", stays in the connect string.
  F.SetParam("password", "secret");
  EXPECT_EQ(F.Param("PASSWORD"), "secret");
  EXPECT_EQ(F.GetConnectString(), "HostName=srv;Password=***");
}

} // namespace
} // namespace kalvero::sql
