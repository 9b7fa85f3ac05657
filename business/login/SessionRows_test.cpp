/*
 * Checks when session rows are written, moved and deleted, by driving the connection pool and the
 * login service and then reading PersonnelLogInfo directly. Taking a state from TXState can open a
 * connection, which leads to a row; a pool-destroyed broadcast leads to the deletion. Tests about
 * matching seed rows by hand that differ in one column at a time, so a condition that is too wide
 * or too narrow changes the result. Failures are provoked by dropping the table: taking a state
 * then raises, while shutdown only reports.
 */
#include "business/login/LoginTestSupport.h"
#include "business/login/PersonnelLogInfoFX.h"
#include "core/FileLog.h"
#include "data/KalveroBroadcaster.h"
#include "data/PoolableState.h"
#include "data/XState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kalvero {
namespace {

using testing::LoginRoadTest;
constexpr auto Booking = TSelectorAreaFunctions::afExecBooking;

class SessionRowsTest : public LoginRoadTest {
protected:
  // A failed ASSERT_EQ returns from this helper only; the calling test carries on.
  void SignInAnna() {
    ASSERT_EQ(Service().Login(Booking, "ANNA", "anna-pw", 5, 1, 0, false), TLoginError::erNone);
  }
  int SessionRows() { return Count("SELECT COUNT(*) FROM PersonnelLogInfo"); }
  // Writes the row without the login service, so rows of other processes, computers and users can
  // exist with nobody signed in.
  void Seed(int APid, const std::string& ATerminal, int AUser) {
    Add("PersonnelLogInfo", {{"spid", Variant(1)},
                             {"pid", Variant(APid)},
                             {"FK_UserIdNumber", Variant(AUser)},
                             {"FK_CashBox", Variant(-1)},
                             {"ProgramPart", Variant(10)},
                             {"TerminalName", Variant(ATerminal)}});
  }
  // Counts the pooled states currently handed out; comparing the number before and after a call
  // reveals one that was not given back.
  int InUse() {
    TStateCollection* Pool = PoolableState::StatePool();
    int N = 0;
    for (int I = 0; I < Pool->Count(); ++I) N += Pool->Items(I)->PoolMeta()->InUse() ? 1 : 0;
    return N;
  }
};

TEST_F(SessionRowsTest, ANewConnectionOfAnOrdinaryUserWritesOneRow) {
  SignInAnna();
  TDbState* A = TXState::Get("UnitA", nullptr, false);
  const auto R =
      Rows("SELECT spid, pid, FK_UserIdNumber, FK_CashBox, ProgramPart, TerminalName FROM PersonnelLogInfo");
  ASSERT_EQ(R.size(), 1u);
  // The row carries the spid of the connection handed to the caller, not that of the state used to
  // write the row.
  EXPECT_EQ(R[0][0].AsInteger(), A->GetSPID());
  EXPECT_EQ(R[0][1].AsInteger(), 4242);
  EXPECT_EQ(R[0][2].AsInteger(), 12);
  EXPECT_EQ(R[0][3].AsInteger(), -1);
  EXPECT_EQ(R[0][4].AsInteger(), 10);
  EXPECT_EQ(R[0][5].AsString(), "WS'01");
  // The observer's own write took a new reserved state too: no row for that one, and no deadlock.
  TDbState* B = TXState::Get("UnitB", nullptr, false);
  EXPECT_EQ(SessionRows(), 2);
  TXState::Drop(A, false);
  TXState::Drop(B, false);
  // A and B are back in the pool, so UnitC gets an existing connection. The count staying at 2
  // also shows that dropping a state leaves its row in place.
  TXState::Drop(TXState::Get("UnitC", nullptr, false), false);
  EXPECT_EQ(SessionRows(), 2) << "a reused connection is not new";
}

TEST_F(SessionRowsTest, NoRowWithoutAnOrdinaryUserOrForTheRowWritesOwnState) {
  TXState::Drop(TXState::Get("Nobody", nullptr, false), false);
  EXPECT_EQ(SessionRows(), 0) << "signed out";
  ASSERT_EQ(Service().SystemLogin(TUserType::utSystem, -1), TLoginError::erNone);
  TXState::Drop(TXState::Get("System", nullptr, false), false);
  EXPECT_EQ(SessionRows(), 0) << "system user";
  Service().Logout();
  SignInAnna();
  // Anna is signed in here, so the state's name is what holds the row back. Were it not exempt,
  // writing a row would itself call for another row.
  TXState::Drop(TXState::Get(std::string(TLoginSMX::SessionRowStateName), nullptr, false, true), false);
  EXPECT_EQ(SessionRows(), 0) << "the write's own state";
  const int Before = SessionRows();
  Broadcaster()->Notify(bmStateReconnect, TXState::GetDefaultState());
  EXPECT_EQ(SessionRows(), Before) << "40 does nothing";
}

// Rows are matched on process id and computer name, not on user: both 4242 / WS'01 rows go, though
// they belong to users 12 and 99 and nobody is signed in. The other two each differ in one of the
// matched columns and stay.
TEST_F(SessionRowsTest, PoolShutdownDeletesThisProcesssRowsWhoeverIsSignedIn) {
  Seed(4242, "WS'01", 12);
  Seed(4242, "WS'01", 99);
  Seed(4242, "OTHER", 12);
  Seed(7, "WS'01", 12);
  Broadcaster()->Notify(bmStatePoolDestroyed, PoolableState::StatePool());
  const auto R = Rows("SELECT pid, TerminalName FROM PersonnelLogInfo ORDER BY pid");
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(R[0][0].AsInteger(), 7);
  EXPECT_EQ(R[1][1].AsString(), "OTHER");
}

// Of the four rows only the first matches process, computer and old user together, so exactly one
// moves to user 15. After Logout the same call still returns true but moves nothing.
TEST_F(SessionRowsTest, AUserChangeMovesOnlyThisProcesssRowsOfTheOldUser) {
  Seed(4242, "WS'01", 12);
  Seed(4242, "OTHER", 12);
  Seed(7, "WS'01", 12);
  Seed(4242, "WS'01", 13);
  SignInAnna();
  EXPECT_TRUE(Service().ChangePersonnelLogInfo(12, 15, 4242, "WS'01"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 15"), 1);
  Service().Logout();
  EXPECT_TRUE(Service().ChangePersonnelLogInfo(15, 16, 4242, "WS'01"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 16"), 0) << "signed out";
}

TEST_F(SessionRowsTest, ALongComputerNameIsCutAlikeWhenTheRowIsWrittenMovedAndDeleted) {
  // 60 characters, most of them two bytes long: the column holds the first 50 characters.
  std::string Long = "WS-";
  // The name comes to 3 + 57 = 60 characters but 3 + 114 = 117 bytes in UTF-8. A cut at 50 bytes
  // would split an "Ø", since 47 bytes remain after the prefix.
  for (int I = 0; I < 57; ++I) Long += "Ø";
  // Fifty characters are the 3 of the prefix plus 47 two-byte ones, 97 bytes in all.
  const std::string Cut = Long.substr(0, 3 + 47 * 2);
  TLoginSMX::SetProcessIdentity(TLoginSMX::TProcessIdentity{4242, Long});
  // Also 50 characters long and equal to Cut in the first 49, so a comparison on a shorter prefix
  // would wrongly take this row along.
  const std::string Other = Cut.substr(0, Cut.size() - 2) + "x"; // another computer, alike but for the last
  Seed(4242, Other, 12);
  SignInAnna();
  TDbState* A = TXState::Get("UnitA", nullptr, false);
  ASSERT_EQ(Count("SELECT COUNT(*) FROM PersonnelLogInfo WHERE TerminalName = '" + Cut + "'"), 1);
  // The full name is passed on purpose: the service has to shorten it the same way as when it
  // wrote the row, or no row would match.
  EXPECT_TRUE(Service().ChangePersonnelLogInfo(12, 15, 4242, Long));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 15"), 1);
  TXState::Drop(A, false);
  Broadcaster()->Notify(bmStatePoolDestroyed, PoolableState::StatePool());
  const auto R = Rows("SELECT TerminalName FROM PersonnelLogInfo");
  ASSERT_EQ(R.size(), 1u) << "this computer's row is deleted";
  EXPECT_EQ(R[0][0].AsString(), Other);
}

TEST_F(SessionRowsTest, AFailedRowWriteGivesTheNewStateBack) {
  SignInAnna();
  Db.ExecuteNative("DROP TABLE PersonnelLogInfo");
  // Taken after the sign-in and before the failing call, so the difference is down to that call
  // alone.
  const int Before = InUse();
  try {
    TXState::Get("UnitB", nullptr, false);
    ADD_FAILURE() << "the write failed silently";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find("TKalveroBroadcaster.Notify: "), std::string::npos) << E.Message();
  }
  EXPECT_EQ(InUse(), Before) << "no pooled connection leaked";
}

// Keeps the error lines written to the logger.
class ErrorLines : public TLogBase {
public:
  using TLogBase::Add;
  // Joins method and text with "|", so a test can check by prefix which method reported the
  // failure.
  void Add(TLogEntryType AType, std::string_view AMethodName, std::string_view AString) override {
    if (AType == TLogEntryType::letError)
      Lines.push_back(std::string(AMethodName) + "|" + std::string(AString));
  }
  std::vector<std::string> Lines;
};

TEST_F(SessionRowsTest, AFailureAtShutdownIsLoggedNotRaised) {
  Db.ExecuteNative("DROP TABLE PersonnelLogInfo");
  // With a logger the failure is its error line; without one it goes to stderr.
  auto Capture = std::make_unique<ErrorLines>();
  // Ownership moves into Log on the next line; this bare pointer is the way back to the recorded
  // lines.
  ErrorLines* Logged = Capture.get();
  std::unique_ptr<TLogBase> Saved = std::exchange(Log, std::move(Capture));
  EXPECT_NO_THROW(Broadcaster()->Notify(bmStatePoolDestroyed, PoolableState::StatePool()));
  // Copied out because restoring Log destroys the capturing logger and leaves Logged dangling. The
  // restore comes before the assertions, since a failing ASSERT_EQ returns at once and would leave
  // the capture installed.
  const std::vector<std::string> Lines = Logged->Lines;
  Log = std::move(Saved);
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_TRUE(Lines[0].starts_with("TStateObserver.Update|")) << Lines[0];
  EXPECT_NE(Lines[0].find("PersonnelLogInfo"), std::string::npos) << Lines[0];

  // Log is null from here on, while the local variable keeps the real logger until it is put back.
  std::unique_ptr<TLogBase> NoLogger = std::exchange(Log, nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Broadcaster()->Notify(bmStatePoolDestroyed, PoolableState::StatePool()));
  const std::string Err = ::testing::internal::GetCapturedStderr();
  Log = std::move(NoLogger);
  EXPECT_TRUE(Err.starts_with("TStateObserver.Update: ")) << Err;
  EXPECT_NE(Err.find("PersonnelLogInfo"), std::string::npos) << Err;
}

TEST_F(SessionRowsTest, TheConsoleProgramRemovesItsRowsAtItsEnd) {
  Seed(4242, "WS'01", 12);
  SetProgramVariant(TProgramVariant::Formloader);
  // No pool broadcast is sent here; under this program variant Finalization itself has to remove
  // the rows.
  LoginSMX::Finalization();
  EXPECT_EQ(SessionRows(), 0);
  // Started again so that TearDown finalizes a service that is running.
  LoginSMX::Initialization();
}

TEST_F(SessionRowsTest, DeleteAllEmptiesTheTable) {
  Seed(1, "A", 1);
  Seed(2, "B", 2);
  TUnitOfWork Work("DeleteAll");
  TPersonnelLogInfoFX::DeleteAll(Work.State());
  // DeleteAll does not commit; that is left to the unit of work it runs in.
  Work.Commit();
  EXPECT_EQ(SessionRows(), 0);
}

} // namespace
} // namespace kalvero
