/*
 * Exercises the state pool through TXState and directly, over two kinds of connection: SQLite
 * files, whose rows can be read back, and a recording connection, which can be made to fail and
 * whose sent SQL can be compared. The fixture writes a logon file and gives its path to the pool;
 * a test must do this before it asks for its first state, because the path is used when the first
 * parameter set is loaded. An observer on the broadcaster tallies messages by number, which lets
 * tests check what the pool announced as states were made, handed out and shut down.
 */
#include "data/PoolableState.h"
#include "data/XState.h"

#include "core/SystemClassComponent.h"
#include "data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::RecordingConnection;
using Lines = std::vector<std::string>;

class StatePoolTest : public DataTest {
protected:
  // A logon file naming a SQLite database beside it (created unless ACreate is false).
  void UseSqlite(const std::string& ADbName = "kalvero.db", bool ACreate = true) {
    if (ACreate) MakeDatabase(ADbName, "CREATE TABLE T (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)");
    const std::string Logon =
        WriteLogon("[Database]\nServerName=HOTEL1\\SQL\nDatabaseName=" + ADbName + "\nDriver=SQLite\n");
    // StatePool() makes the pool when there is none, so calling this again after DestroyNexus
    // starts a new pool on another logon file.
    PoolableState::StatePool()->SetDbUserFilePath(Logon);
  }
  void UseRecording() {
    const std::string Logon = WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n");
    PoolableState::StatePool()->SetDbUserFilePath(Logon);
  }
  // The cast is unchecked: it holds only for states made after UseRecording, whose logon file
  // names the Recording driver.
  RecordingConnection* ConnOf(TDbState* AState) {
    return static_cast<RecordingConnection*>(AState->GetSQLConnection());
  }
  // Counts through a connection of its own, so work a state has not committed stays invisible. The
  // file name is fixed, so this fits only UseSqlite's default database.
  int Rows(const std::string& AWhere = "1=1") {
    sql::SqliteConnection C;
    C.SetParam("Database", Dir.Str() + "kalvero.db");
    C.Open();
    return C.ExecuteNative("SELECT COUNT(*) FROM T WHERE " + AWhere).Result.Rows.at(0).at(0).AsInteger();
  }
  // Counts the broadcaster's messages by number.
  std::map<int, int> Messages;
  // Declared after Messages and therefore destroyed before it, so the callback cannot write to a
  // map that is gone. It also outlives DestroyNexus, so counts run on across pools within a test.
  std::unique_ptr<TzuObserver> Counter;
  void SetUp() override {
    DataTest::SetUp();
    Counter = Broadcaster()->CreateAttached([this](TzuObserver*, int Msg, TObject*) { ++Messages[Msg]; });
  }
};

TEST_F(StatePoolTest, UnitsOfWorkCommitAndRollBackOnSqlite) {
  UseSqlite();
  TDbState* A = TXState::Get("TFormloader.DoIt");
  EXPECT_EQ(A->GetTitle(), "TFormloader.DoIt");
  EXPECT_TRUE(A->Writeable());
  EXPECT_TRUE(A->InTransaction());
  A->Execute("INSERT INTO T (Name) VALUES ('kept')");
  TXState::Drop(A, true);
  EXPECT_EQ(Rows(), 1);

  // Given back, the same state serves the next unit of work under its name.
  TDbState* B = TXState::Get("TKeymender.Run");
  EXPECT_EQ(B, A);
  EXPECT_EQ(B->GetTitle(), "TKeymender.Run");
  // The item remembers its previous holder, with an underscore appended, after it has been renamed
  // for the new unit of work.
  EXPECT_EQ(B->PoolStateItem()->PoolMeta()->InstanceNameOld(), "TFormloader.DoIt_");
  B->Execute("INSERT INTO T (Name) VALUES ('undone')");
  try {
    // Return refuses and leaves B held with its transaction open, which is why the Drop below can
    // still roll the insert back.
    PoolableState::StatePool()->Return(B);
    ADD_FAILURE() << "no error";
  } catch (const EKalveroException& E) {
    EXPECT_EQ(E.Message(),
              "TStateCollection.Return: You cannot drop a state (TKeymender.Run) which is in a transaction!");
  }
  TXState::Drop(B, false);
  EXPECT_EQ(Rows(), 1);

  // Nested levels: the inner rollback keeps the outer work.
  TDbState* C = TXState::Get("Nested");
  C->Execute("INSERT INTO T (Name) VALUES ('outer')");
  C->GetNestedTransaction()->BeginTran();
  C->Execute("INSERT INTO T (Name) VALUES ('inner')");
  C->GetNestedTransaction()->Rollback();
  TXState::Drop(C, true);
  EXPECT_EQ(Rows("Name = 'outer'"), 1);
  EXPECT_EQ(Rows("Name = 'inner'"), 0);

  // The default state is shared, read-only and not a unit of work's.
  TDbState* D = TXState::GetDefaultState();
  EXPECT_EQ(TXState::GetDefaultState(), D);
  EXPECT_TRUE(TXState::GetDefaultStateAssigned());
  EXPECT_EQ(D->GetTitle(), "ReadOnlyState");
  EXPECT_FALSE(D->Writeable());
  EXPECT_NE(D, A);
  // Dropping the shared default state does not release it: its item remains in use.
  TXState::Drop(D, true);
  EXPECT_TRUE(D->PoolStateItem()->PoolMeta()->InUse());
}

TEST_F(StatePoolTest, AMissingDatabaseFileIsAConnectionErrorAndFreesTheName) {
  UseSqlite("absent.db", false);
  EXPECT_THROW(TXState::Get("Work", nullptr, true, true), sql::EDatabaseError);
  // SQLite by default creates a missing file on opening; a mistyped database name must raise an
  // error instead of leaving an empty database behind.
  EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "absent.db"));
  MakeDatabase("absent.db", "");
  // Had the failed attempt left its item in the pool, the reserved name would still be taken and
  // this request would be refused.
  TDbState* S = TXState::Get("Work", nullptr, true, true); // the reserved name is free again
  EXPECT_TRUE(S->IsAlive());
  TXState::Drop(S, true);
}

TEST_F(StatePoolTest, NewStatesAreAnnouncedExceptForMsdb) {
  UseSqlite();
  TDbState* A = TXState::Get("A");
  TDbState* B = TXState::Get("B");
  EXPECT_NE(A, B);
  // A and B are held at the same time, so each needs a new state; C below finds a free one and the
  // count stays at 2.
  EXPECT_EQ(Messages[bmStateConnected], 2);
  TXState::Drop(A, true);
  TXState::Drop(B, true);
  TXState::Drop(TXState::Get("C"), true);
  EXPECT_EQ(Messages[bmStateConnected], 2); // reused: nothing new
  EXPECT_GE(Messages[bmStateReconnect], 3); // every hand-out

  Context::DestroyNexus();
  Messages.clear();
  UseSqlite("msdb");
  TXState::Drop(TXState::Get("A"), true);
  EXPECT_EQ(Messages[bmStateConnected], 0);
}

TEST_F(StatePoolTest, AnObserverOfANewStateMayTakeAnotherStateOnTheSameThread) {
  UseSqlite();
  TDbState* Taken = nullptr;
  bool Busy = false;
  auto Observer = Broadcaster()->CreateAttached([&](TzuObserver*, int Msg, TObject*) {
    if (Msg != bmStateConnected || Busy) return;
    // Set before the call, because the nested announcement arrives while Get is still running;
    // otherwise the observer would enter this branch again and request the same reserved name.
    Busy = true; // the state taken here is new as well and announced in turn
    Taken = TXState::Get("PersonnelLogInfo_SaveToDb", nullptr, false, true);
  });
  TDbState* A = TXState::Get("TFormsmithForm.DoIt");
  ASSERT_NE(Taken, nullptr);
  EXPECT_NE(Taken, A);
  TXState::Drop(Taken, true);
  TXState::Drop(A, true);
}

TEST_F(StatePoolTest, ShutdownAnnouncesThePoolByTheProgramsRules) {
  UseSqlite();
  TXState::Drop(TXState::Get("A"), true);
  Context::DestroyNexus(); // normal end of the other programs: no 42
  EXPECT_EQ(Messages[bmStatePoolDestroyed], 0);

  SetProgramVariant(TProgramVariant::Formloader);
  UseSqlite("kalvero2.db");
  bool UsedDuringShutdown = false;
  auto Observer = Broadcaster()->CreateAttached([&](TzuObserver*, int Msg, TObject* Data) {
    // The Get below sends messages of its own, which come back to this observer and must fall
    // through.
    if (Msg != bmStatePoolDestroyed) return;
    EXPECT_EQ(Data, PoolableState::StatePoolAssigned());
    TDbState* S = TXState::Get("PersonnelLogInfo_SaveToDb", nullptr, true, true);
    S->Execute("DELETE FROM T");
    TXState::Drop(S, true);
    UsedDuringShutdown = true;
  });
  TXState::Drop(TXState::Get("A"), true);
  Context::DestroyNexus();
  EXPECT_EQ(Messages[bmStatePoolDestroyed], 1);
  EXPECT_TRUE(UsedDuringShutdown);

  // Once shut down the pool hands out nothing more.
  SetProgramVariant(TProgramVariant::None);
  UseSqlite("kalvero3.db");
  // AtProgramEnd is false here, and the message goes out although the variant is None: the total
  // rises from 1 to 2. After that the pool still exists but refuses requests.
  PoolableState::StatePool()->Shutdown(false); // still registered: announced
  EXPECT_EQ(Messages[bmStatePoolDestroyed], 2);
  EXPECT_THROW(TXState::Get("Late"), EKalveroException);
}

TEST_F(StatePoolTest, AnObserverThatRaisesAtShutdownIsLoggedAndThePoolStillCloses) {
  SetProgramVariant(TProgramVariant::Formloader); // the console program announces the shutdown
  UseSqlite();
  // Log owns the object, so this pointer is valid only until Log.reset() at the end; the checks on
  // the captured lines have to come before it.
  auto* Capture = new testing::CaptureLog; // handed to the process-wide logger
  Log.reset(Capture);
  auto Observer = Broadcaster()->CreateAttached([](TzuObserver*, int Msg, TObject*) {
    if (Msg == bmStatePoolDestroyed) throw Exception("observer failed");
  });
  TXState::Drop(TXState::Get("A"), true);
  bool RootChildFreed = false;
  // Its destructor sets the flag, which shows that the teardown went on to free the root's other
  // children after the observer had thrown.
  struct TWatched : TComponent {
    explicit TWatched(bool* AFreed) : TComponent(Context::Nexus()), Freed(AFreed) {}
    ~TWatched() override { *Freed = true; }
    bool* Freed;
  };
  new TWatched(&RootChildFreed); // owned by the root component
  EXPECT_NO_THROW(Context::DestroyNexus());
  EXPECT_EQ(Messages[bmStatePoolDestroyed], 1);
  EXPECT_FALSE(Context::NexusAssigned());
  EXPECT_EQ(Poolable::PoolAssigned(), nullptr);
  EXPECT_TRUE(RootChildFreed);
  ASSERT_EQ(Capture->Lines.size(), 1u);
  // rfind with position 0 tests for a prefix: whatever the logger appends after the message text
  // is not compared.
  EXPECT_EQ(
      Capture->Lines[0].rfind("TStateCollection.Shutdown|An observer of the shutdown failed|Msg=observer "
                              "failed",
                              0),
      0u)
      << Capture->Lines[0];
  Log.reset();
  SetProgramVariant(TProgramVariant::None);
}

TEST_F(StatePoolTest, OtherThreadsGetTheDefaultStateOnlyOnceItIsSetUp) {
  UseSqlite();
  std::atomic<int> Connects{0};
  std::atomic<bool> SetUp{false};
  std::vector<std::thread> Others;
  struct TSeen {
    TDbState* State = nullptr;
    bool SetUp = false;
  };
  std::vector<TSeen> Seen(4);
  // Runs inside the first request. A thread that received the state before this callback returned
  // would record SetUp as false, and the check below would fail.
  PoolableState::StatePool()->OnDefaultStateConnect = [&](TDbState*) {
    ++Connects;
    // Others ask while the first request is still setting the state up.
    for (TSeen& S : Seen)
      Others.emplace_back([&S, &SetUp] {
        S.State = TXState::GetDefaultState();
        S.SetUp = SetUp;
      });
    // Gives the threads time to reach the pool while set-up is unfinished. If they start later
    // than this, the test still passes but proves less.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SetUp = true;
  };
  TDbState* First = TXState::GetDefaultState();
  // Joined only after the first request has returned: joining inside the callback would wait for
  // threads that are themselves waiting for the pool.
  for (std::thread& T : Others) T.join();
  EXPECT_EQ(Connects, 1) << "made once";
  for (const TSeen& S : Seen) {
    EXPECT_EQ(S.State, First);
    EXPECT_TRUE(S.SetUp) << "handed out before it was set up";
  }
  EXPECT_TRUE(First->GetConnected());
  // The callback captures this test's locals by reference, so it is removed before they go out of
  // scope.
  PoolableState::StatePool()->OnDefaultStateConnect = nullptr;
}

TEST_F(StatePoolTest, BrokenConnectionAtTheEndOfAUnitOfWork) {
  UseRecording();
  TDbState* S = TXState::Get("Work");
  RecordingConnection* Conn = ConnOf(S);
  Conn->Die();
  try {
    TXState::Drop(S, true);
    ADD_FAILURE() << "no error";
  } catch (const EBrokenConnectionException& E) {
    EXPECT_EQ(E.Message(), "TXState.Drop (commit): Broken connection");
  }
  EXPECT_FALSE(S->PoolStateItem()->PoolMeta()->InUse()); // given back all the same

  // The dead connection is opened afresh before it is handed out again, with its defaults.
  Conn->Log.clear();
  TDbState* Again = TXState::Get("Work2");
  EXPECT_EQ(Again, S);
  EXPECT_TRUE(Again->IsAlive());
  EXPECT_EQ(Conn->Sent(),
            (Lines{"CLOSE", "OPEN",
                   "/*TPSQLConnection.SetExplicitDefaults*/SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
                   "/*TPSQLConnection.SetExplicitDefaults*/SET LOCK_TIMEOUT 2000", "BEGIN TRANSACTION"}));
  Conn->Die();
  // A rollback on a dead connection is reported in the same way as a failed commit.
  EXPECT_THROW(TXState::Drop(Again, false), EBrokenConnectionException);
}

TEST_F(StatePoolTest, AFailedCommitIsRolledBackAndTheStateGoesBack) {
  UseRecording();
  TDbState* S = TXState::Get("Work");
  RecordingConnection* Conn = ConnOf(S);
  Conn->FailOn = "COMMIT";
  Conn->Log.clear();
  EXPECT_THROW(TXState::Drop(S, true), sql::EDatabaseError); // the commit's own error, not Return's
  // The rollback must come before the state is given back, since Return refuses a state with an
  // open transaction.
  EXPECT_EQ(Conn->Sent(), (Lines{"COMMIT TRANSACTION", "ROLLBACK TRANSACTION"}));
  EXPECT_FALSE(S->PoolStateItem()->PoolMeta()->InUse());

  // A state used after it was given back is found in a transaction and rolled back by the next Get.
  S->BeginTrans();
  Conn->Log.clear();
  EXPECT_EQ(TXState::Get("Next"), S);
  const Lines Sent = Conn->Sent();
  ASSERT_GE(Sent.size(), 2u);
  // Only the last two statements are compared: the stale transaction must end before the new unit
  // of work begins its own.
  EXPECT_EQ((Lines{Sent[Sent.size() - 2], Sent.back()}),
            (Lines{"ROLLBACK TRANSACTION", "BEGIN TRANSACTION"}));
  TXState::Drop(S, false);

  // Kept after its commit: another unit of work does not receive it.
  TDbState* K = TXState::Get("Keep");
  // The third argument commits but keeps the state held, so K is out of its transaction yet not
  // free for Other.
  TXState::Drop(K, true, true);
  EXPECT_FALSE(K->InTransaction());
  EXPECT_NE(TXState::Get("Other", nullptr, false), K);
}

TEST_F(StatePoolTest, CapacityAndReservedNames) {
  UseRecording();
  PoolableState::StatePool()->SetCapacity(2);
  TDbState* A = TXState::Get("A", nullptr, false);
  TXState::Get("B", nullptr, false);
  // A and B fill both places, so a third state is refused; once A is dropped, C receives that same
  // state instead of a new one.
  EXPECT_THROW(TXState::Get("C", nullptr, false), ERangeError);
  TXState::Drop(A, true);
  EXPECT_EQ(TXState::Get("C", nullptr, false), A);
}

TEST_F(StatePoolTest, UserSwitchWaitsForAHeldStatesTransaction) {
  UseRecording();
  TDbState* Default = TXState::GetDefaultState();
  TDbState* Held = TXState::Get("TFormsmithForm.DoIt");
  // Exactly two states exist here, the default and Held; with a third the switch would do nothing.
  // The default changes at once, while Held changes when Drop gives it back.
  PoolableState::StatePool()->UpdateSystemUser("jens");
  EXPECT_EQ(Default->GetSQLConnection()->Param("User_Name"), "jens");
  EXPECT_EQ(Default->GetSQLConnection()->Param("Password"), UserPassword());
  EXPECT_TRUE(Held->InTransaction()); // its unit of work goes on untouched
  EXPECT_EQ(Held->GetSQLConnection()->Param("User_Name"), "SYSDBA");
  TXState::Drop(Held, true);
  EXPECT_EQ(Held->GetSQLConnection()->Param("User_Name"), "jens");
  EXPECT_TRUE(Held->GetConnected());
}

TEST_F(StatePoolTest, HostedServerLists) {
  struct Case {
    const char* Server;
    const char* List;
    bool Expected;
  };
  const Case Cases[] = {
      {"hotel1\\sql", "HOTEL1\\SQL, 10.0.0.7", true},
      {"HOTEL1", "HOTEL1\\SQL", true}, // a part matches
      {"10.0.0.8", "HOTEL1\\SQL, 10.0.0.7", false},
      {"", "HOTEL1", false},
  };
  for (const Case& C : Cases) EXPECT_EQ(TXState::ServerInList(C.Server, C.List), C.Expected) << C.Server;
  UseSqlite();
  EXPECT_TRUE(TXState::IsHosted());
  EXPECT_FALSE(TXState::IsHostedNO());
}

TEST_F(StatePoolTest, RegisteredParameterSetsAndMetas) {
  UseRecording();
  TStateCollection* Pool = PoolableState::StatePool();
  // Passed as a list because the string form separates pairs at semicolons and would cut the
  // password a;b short after the a.
  Pool->Init(TPoolType::ptCustom, TStringList{"HostName=srv2", "Database=Other", "User_Name=u",
                                              "Password=a;b", "Driver=Recording"});
  TDbState* S = TXState::Get("Custom", nullptr, false);
  EXPECT_EQ(S->GetDatabaseName(), "Other");
  EXPECT_EQ(S->GetSQLConnection()->Param("Password"), "a;b");
  EXPECT_EQ(S->GetServiceParam("Database", "ServerName", "x"), ""); // a registered set has no file

  auto Meta = TStateCollection::Reserve("Meta", "srv3", "Third", "u", "p");
  // Reserve takes no driver, so it is added to the parameters before the pool takes ownership of
  // the meta.
  Meta->Params().Add("Driver=Recording");
  TDbState* M = Pool->Get(std::move(Meta), TDbAccessProviderType::daptDbx, true);
  EXPECT_EQ(M->GetDatabaseName(), "Third");
  EXPECT_EQ(M->GetTitle(), "Meta");
  // The first meta was moved into the pool, so a new one is built. M still holds the reserved
  // name, hence the range error.
  Meta = TStateCollection::Reserve("Meta", "srv3", "Third", "u", "p");
  Meta->Params().Add("Driver=Recording");
  EXPECT_THROW(Pool->Get(std::move(Meta), TDbAccessProviderType::daptDbx, true), ERangeError);
  EXPECT_THROW(Pool->Get("Ado", false, TDbAccessProviderType::daptAdo), EKalveroException);
}

} // namespace
} // namespace kalvero
