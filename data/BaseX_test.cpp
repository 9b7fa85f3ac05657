/*
 * Runs TBaseQuery through opening, executing and closing, first on a small SQLite database and
 * then on a fake connection whose statements sleep, so that the worker-thread modes can be watched
 * while a statement is still running. Both fixtures point the state pool at a logon file that
 * names the driver, and the queries reach their connection through TXState, on the default state
 * or on a named one. Changes made in a named state are committed or rolled back when it is
 * dropped, and the checks that follow read the outcome through the default state. TValidateDataSet
 * is tested without a database.
 */
#include "data/BaseX.h"

#include "core/SystemClassComponent.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::RecordingConnection;

// Each test starts from two users, ann with number 1 and bo with number 2, both without a
// PasswordHash. The row counts and identities expected below rest on that.
class BaseQueryTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The cache belongs to the class and not to a query, so answers from an earlier test would
    // otherwise be given for this test's new database.
    TBaseQuery::ClearFieldExistsSQLCache();
    // NOCASE on UserIDCode lets 'ANN' match the stored 'ann'. Plain declares no key column, which
    // the identity check needs.
    MakeDatabase("kalvero.db",
                 "CREATE TABLE Personel (UserIDNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "UserIDCode TEXT COLLATE NOCASE, Password TEXT, PasswordHash TEXT);"
                 "CREATE TABLE Plain (Name TEXT);"
                 "INSERT INTO Personel (UserIDCode, Password) VALUES ('ann', 'a'), ('bo', 'b');");
    // DatabaseName must be the name given to MakeDatabase, or the states would open a database
    // without these tables.
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
};

// SQLText gives back the added lines joined by line feeds with the SQL Server wording untouched,
// while the same query still runs on SQLite. Any adaptation of dbo. and WITH (NOLOCK) therefore
// has to happen below the query's text.
TEST_F(BaseQueryTest, OpensOnTheDefaultStateOrTheGivenOne) {
  TBaseQuery Q(nullptr);
  EXPECT_EQ(Q.State(), TXState::GetDefaultState());
  Q.SQL().Add("SELECT UserIDCode, Password");
  Q.SQL().Add("FROM dbo.Personel WITH (NOLOCK)");
  Q.SQL().Add("WHERE UserIDNumber >= :First ORDER BY UserIDNumber");
  EXPECT_EQ(Q.SQLText(),
            "SELECT UserIDCode, Password\nFROM dbo.Personel WITH (NOLOCK)\nWHERE UserIDNumber >= :First "
            "ORDER BY UserIDNumber");
  // The parameter comes from the :First in the text, so the text must be complete before it is
  // set. The value 1 lets both rows through.
  Q.ParamByName("First") = 1;
  Q.Open();
  std::vector<std::string> Codes;
  for (; !Q.Eof(); Q.Next()) Codes.push_back(Q.FieldByName("UserIDCode").AsString());
  EXPECT_EQ(Codes, (std::vector<std::string>{"ann", "bo"}));
  EXPECT_THROW(Q.FieldByName("Password"), sql::EDatabaseError); // past the last row
  Q.First();
  EXPECT_THROW(Q.FieldByName("Nope"), sql::EDatabaseError);
  Q.SQL().Clear(); // a new text closes the query
  EXPECT_FALSE(Q.Active());
  EXPECT_THROW(Q.ParamByName("First"), sql::EDatabaseError);

  // A batch of updates without semicolons, run directly in a unit of work, with its identity afterwards.
  TDbState* S = TXState::Get("TKeymender.Run");
  {
    // W lives in its own block so that it is gone before its state is dropped.
    TBaseQuery W(nullptr, S);
    EXPECT_EQ(W.State(), S);
    W.SQL().Add("UPDATE dbo.Personel SET PasswordHash = 'H1' WHERE UserIDCode = 'ANN'\r\n"
                "UPDATE dbo.Personel SET PasswordHash = 'H2' WHERE UserIDCode = 'bo'");
    // The direct batch returns the rows of its statements added up: one for ann and one for bo
    // makes 2.
    EXPECT_EQ(W.ExecSQL(true), 2);
    int Count = 0;
    EXPECT_TRUE(W.GetRowCount(Count));
    W.SQL().Clear();
    W.SQL().Add("INSERT INTO Personel (UserIDCode) VALUES (:Code)");
    W.ParamByName("Code") = "cy";
    EXPECT_EQ(W.ExecSQL(), 1);
    int Identity = 0;
    EXPECT_TRUE(W.GetIdentity(Identity));
    // SetUp used the numbers 1 and 2, so the row for cy gets 3.
    EXPECT_EQ(Identity, 3);
    W.SQL().Clear();
    // The insert before it on the same state produced identity 3. The answer has to follow the
    // latest insert and must not carry that value over.
    W.SQL().Add("INSERT INTO Plain (Name) VALUES ('x')");
    W.ExecSQL();
    EXPECT_FALSE(W.GetIdentity(Identity)); // no identity column
  }
  // Dropping with true commits. Q reads through the default state, so its count shows that the
  // changes were stored: ann and bo have a hash, cy has none, which makes 2 of 3 rows.
  TXState::Drop(S, true);
  Q.SQL().Add("SELECT COUNT(*) AS N FROM Personel WHERE PasswordHash IS NOT NULL");
  Q.Open();
  EXPECT_EQ(Q.FieldByName("N").AsInteger(), 2);
}

// A NULL column reads as a dataset field reads it, by name and by position; a value that does not convert
// still raises.
TEST_F(BaseQueryTest, ANullColumnReadsAsEmpty) {
  TBaseQuery Q(nullptr);
  Q.SQL().Add("SELECT Password, PasswordHash, UserIDCode FROM Personel WHERE UserIDCode = 'ann'");
  Q.Open();
  // The conversions of a NULL give the zero value of their type, so code that must tell NULL from
  // 0 or from an empty text has to ask IsNull first.
  const TQueryField Hash = Q.FieldByName("PasswordHash");
  EXPECT_TRUE(Hash.IsNull());
  EXPECT_TRUE(VarIsNull(Hash)) << "still the column's Variant";
  EXPECT_EQ(Hash.AsString(), "");
  EXPECT_EQ(Hash.AsInteger(), 0);
  EXPECT_EQ(Hash.AsInt64(), 0);
  EXPECT_EQ(Hash.AsDouble(), 0.0);
  EXPECT_FALSE(Hash.AsBoolean());
  EXPECT_EQ(Hash.AsDateTime(), 0.0);
  EXPECT_EQ(Hash.AsCurrency(), Currency{});
  EXPECT_TRUE(Hash.AsBytes().empty());
  // Positions count from 0 in the order of the select list: 0 is Password, 1 is PasswordHash.
  EXPECT_EQ(Q.Fields(1).AsString(), "");
  EXPECT_EQ(Q.Fields(0).AsString(), "a");
  EXPECT_FALSE(Q.Fields(0).IsNull());
  EXPECT_THROW(Q.FieldByName("UserIDCode").AsInteger(), EVariantError);
}

// The first update is valid and comes before the failing one, so the count of 0 at the end holds
// only if the whole unit of work is undone.
TEST_F(BaseQueryTest, AnErrorInTheMiddleOfABatchLeavesEveryRowUnchanged) {
  TDbState* S = TXState::Get("TKeymender.Run");
  try {
    TBaseQuery W(nullptr, S);
    W.SQL().Add("UPDATE dbo.Personel SET PasswordHash = 'H1' WHERE UserIDCode = 'ann'\r\n"
                "UPDATE dbo.NoSuchTable SET X = 1\r\n"
                "UPDATE dbo.Personel SET PasswordHash = 'H2' WHERE UserIDCode = 'bo'");
    W.ExecSQL(true);
    ADD_FAILURE() << "no error";
  } catch (const sql::EDatabaseError&) {
    // W was declared inside the try block and is already destroyed here, so no query uses the
    // state when it is rolled back.
    TXState::Drop(S, false);
  }
  TBaseQuery Q(nullptr);
  Q.SQL().Add("SELECT COUNT(*) FROM Personel WHERE PasswordHash IS NOT NULL");
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsInteger(), 0);
}

// Forward only, the rows are read one at a time: another query of the unit of work writes between two rows,
// the count is of the rows read so far, a row left behind cannot be read again, and an empty result is Eof
// at once.
TEST_F(BaseQueryTest, AForwardOnlyQueryReadsItsRowsOneAtATime) {
  // Reader and writer share one state, so the updates belong to the same transaction as the open
  // select and do not wait for its locks.
  TUnitOfWork Work("TKeymender.Run");
  TBaseQuery Q(nullptr, Work.State());
  Q.SetForwardOnly(true);
  Q.SQL().Add("SELECT UserIDNumber, UserIDCode FROM dbo.Personel WHERE PasswordHash IS NULL ORDER BY 1");
  Q.Open();
  TBaseQuery W(nullptr, Work.State());
  std::vector<std::string> Codes;
  for (; !Q.Eof(); Q.Next()) {
    // Codes does not yet hold the current row, hence the added 1: the count is 1 on ann and 2 on
    // bo.
    EXPECT_EQ(Q.RecordCount(), static_cast<int>(Codes.size()) + 1);
    Codes.push_back(Q.FieldByName("UserIDCode").AsString());
    // The update makes the current row fail the select's own condition, PasswordHash IS NULL. Bo
    // must still arrive afterwards.
    W.ExecDirect("UPDATE dbo.Personel SET PasswordHash = 'H' WHERE UserIDNumber = " + Q.Fields(0).AsString());
  }
  EXPECT_EQ(Codes, (std::vector<std::string>{"ann", "bo"}));
  EXPECT_EQ(Q.RecordCount(), 2);
  // IsEmpty tells whether the query gave any row, not whether it stands on one, so it stays false
  // after the end.
  EXPECT_FALSE(Q.IsEmpty());
  EXPECT_THROW(Q.Fields(0), sql::EDatabaseError);
  Q.First();
  EXPECT_THROW(Q.Fields(0), sql::EDatabaseError) << "the rows read are gone";
  // Reopening runs the select again. Both rows now have a hash, which this unit of work sees
  // before its commit, so nothing is left to read.
  Q.Close();
  Q.Open();
  EXPECT_TRUE(Q.Eof());
  EXPECT_TRUE(Q.IsEmpty());
  EXPECT_EQ(Q.RecordCount(), 0);
  // The commit has to come before the count, which is read through the default state and not
  // through this unit of work.
  Work.Commit();
  TBaseQuery N(nullptr);
  N.SQL().Add("SELECT COUNT(*) FROM Personel WHERE PasswordHash = 'H'");
  N.Open();
  EXPECT_EQ(N.Fields(0).AsInteger(), 2);
}

TEST_F(BaseQueryTest, ServerObjectsAndTheColumnCache) {
  TBaseQuery Q(nullptr);
  // The lower-case name still finds Personel. SysObjects is a SQL Server catalogue that SQLite
  // does not have, so the layer below the query has to supply the answer.
  Q.SelectSQLObjectExist("personel", TSQLObjectType::sotUserTable);
  EXPECT_EQ(Q.SQLText(),
            "/*TBaseQuery.SelectSQLObjectExist*/SELECT COUNT(*) FROM SysObjects WITH (NOLOCK) WHERE Name "
            "= :ObjectName AND xtype = 'U'");
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsInteger(), 1);
  // Same name, other kind: a table must not be reported when a view is asked for.
  Q.SelectSQLObjectExist("Personel", TSQLObjectType::sotView);
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsInteger(), 0);

  EXPECT_TRUE(TBaseQuery::FieldExistsSQL("PasswordHash", "Personel"));
  // The negative answer is remembered as well, and the checks after the ALTER TABLE depend on it.
  EXPECT_FALSE(TBaseQuery::FieldExistsSQL("Missing", "Personel"));
  // Answers are kept for the run: a column added later is not seen, whatever the letter case.
  TDbState* S = TXState::Get("Alter");
  S->Execute("ALTER TABLE Personel ADD COLUMN Missing TEXT");
  // The new column is committed here, so the false that follows can only come from the cache. Code
  // that changes a table has to clear the cache before it asks again.
  TXState::Drop(S, true);
  EXPECT_FALSE(TBaseQuery::FieldExistsSQL("MISSING", "personel"));
  TBaseQuery::ClearFieldExistsSQLCache();
  EXPECT_TRUE(TBaseQuery::FieldExistsSQL("MISSING", "personel"));
}

// An error can be classified from its message alone or from the exception, which also brings a
// number and an SQLSTATE. The result is one code for each kind of error, 0 for an unrecognised one
// on a live state, and -1 for an unrecognised one without a state.
TEST_F(BaseQueryTest, ErrorClassification) {
  TDbState* Alive = TXState::GetDefaultState();
  struct Case {
    const char* Message;
    int Code;
  };
  const Case Cases[] = {
      {"Lock request time out period exceeded.", 1222},
      {"Lock request time out ... deadlock was detected", 1222}, // the first rule wins
      {"Database 'x' is already open and can only have one user at a time.", 924},
      {"A deadlock was detected", 1205},
      {"Transaction was deadlocked on lock resources", 0}, // other words: not a deadlock
      {"DEADLOCK WAS DETECTED", 0},                        // the tests keep case
      {"[DBNETLIB]General network error. Check your network documentation.", 1200},
      {"[DBNETLIB]SQL Server does not exist or access denied.", 1200},
      {"Connection failure", 1200},
      {"Login failed for user 'sa'.", 1201},
      {"Invalid column name 'x'.", 0},
  };
  for (const Case& C : Cases) EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Alive, C.Message), C.Code) << C.Message;
  EXPECT_EQ(TBaseQuery::GetSQLErrorCode(nullptr, "Invalid column name 'x'."), -1);

  // The number decides here, since the text "busy" matches none of the message rules.
  EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Alive, sql::EDatabaseError("busy", 1222)), 1222);
  // With number 0 the SQLSTATE decides: 08S01 is the standard state for a broken communication
  // link.
  EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Alive, sql::EDatabaseError("Write to the server failed", 0, "08S01")),
            1200);
  // 18456 is SQL Server's number for a failed login. The next check has no such number and gets
  // the same code from the message.
  EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Alive, sql::EDatabaseError("x", 18456)), 1201);
  EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Alive, sql::EDatabaseError("Login failed for user 'u'.")), 1201);

  // A real lock time-out on SQLite is classified as one.
  TDbState* Writer = TXState::Get("Writer");
  // The update stays uncommitted, so Writer holds SQLite's write lock until it is dropped at the
  // end of the test.
  Writer->Execute("UPDATE Personel SET Password = 'z'");
  TDbState* Other = TXState::Get("Other");
  // With a time-out of 0 the second writer fails at once instead of waiting for a lock that this
  // same thread holds.
  Other->SetLockTimeOut(0);
  try {
    Other->Execute("UPDATE Personel SET Password = 'y'");
    ADD_FAILURE() << "no error";
  } catch (const sql::EDatabaseError& E) {
    EXPECT_EQ(TBaseQuery::GetSQLErrorCode(Other, std::string_view(E.Message())), 1222) << E.Message();
  }
  TXState::Drop(Other, false);
  TXState::Drop(Writer, false);
}

// An error row is identified by data set name and two numbers; the field text is not part of the
// key. Five calls with one repeated key therefore leave four rows.
TEST(ValidateDataSetTest, ErrorRows) {
  TValidateDataSet V(nullptr);
  V.ErrorAdd("Customer", 3, 10, "Name");
  V.ErrorAdd("Customer", 3, 10, "Other"); // same three keys: kept once
  V.ErrorAdd("Customer", 3, 11, "Zip");
  // The apostrophe checks that a name containing a quote is stored and found as plain data, apart
  // from "Customer".
  V.ErrorAdd("Customer's", 3, 10, "Name");
  V.ErrorAdd("Customer", 4, 10, "Name");
  EXPECT_EQ(V.RecordCount(), 4);
  EXPECT_TRUE(V.ErrorExist("Customer", 3, 11));
  // Both 4 and 11 occur, but not in the same row, so the keys must be compared together.
  EXPECT_FALSE(V.ErrorExist("Customer", 4, 11));
  EXPECT_TRUE(V.ErrorsExist("Customer's", 3));
  // This removes the rows (3, 10) and (3, 11) of "Customer". "Customer's" and the row with 4
  // remain, in the order they were added.
  EXPECT_EQ(V.ErrorDeleteAll("Customer", 3), 2);
  EXPECT_FALSE(V.ErrorsExist("Customer", 3));
  V.First();
  EXPECT_EQ(V.DataSetName(), "Customer's");
  EXPECT_EQ(V.Fields(), "Name");
}

// How many parameters the last statement of a SlowConnection came with: a direct batch comes with none.
std::atomic<std::size_t> LastParamCount{0};

// A connection whose statements take a while, for the worker-thread modes.
class SlowConnection final : public sql::Connection {
public:
  explicit SlowConnection(int AMilliseconds) : FDelay(AMilliseconds) {}
  std::string DriverName() const override { return "Slow"; }
  void Open() override { FConnected = true; }
  void Close() override { FConnected = false; }
  bool Connected() const override { return FConnected; }
  void BeginTransaction() override {}
  void Commit() override {}
  void Rollback() override {}
  bool InTransaction() const override { return false; }
  sql::TExecResult Execute(std::string_view ASql, const sql::TParamList& AParams = {}) override {
    sql::TExecResult R;
    LastParamCount = AParams.Count();
    // The transaction count is answered with 0 and without the delay, in line with InTransaction,
    // so that this question does not slow the tests.
    if (ASql.find("@@trancount") != std::string_view::npos) {
      R.Result.Columns.push_back({"", ""});
      R.Result.Rows.push_back({Variant(0)});
      return R;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FDelay));
    // The error is raised after the sleep, when a waiting caller is already waiting for the
    // worker.
    if (ASql.find("fail") != std::string_view::npos)
      throw sql::EDatabaseError("Lock request time out period exceeded.", 1222);
    // Every other statement reports one row changed and also returns a row with N = 7, so the same
    // answer serves Open and ExecSQL.
    R.RowsAffected = 1;
    R.Result.Columns.push_back({"N", ""});
    R.Result.Rows.push_back({Variant(7)});
    return R;
  }

private:
  int FDelay;
  bool FConnected = false;
};

class AsyncQueryTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // Whatever driver is asked for, a slow connection is made. Its 400 milliseconds leave time to
    // see a worker in progress right after Open returns.
    TPSQLConnection::SetConnectionFactory([](std::string_view) -> std::unique_ptr<sql::Connection> {
      return std::make_unique<SlowConnection>(400);
    });
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Slow\n"));
  }
};

TEST_F(AsyncQueryTest, WaitModeRunsInAWorkerAndReportsItsEnd) {
  TBaseQuery Q(nullptr, TXState::Get("Async", nullptr, false));
  Q.SQL().Add("SELECT 7 AS N");
  Q.SetAsync(TAsynchronMode::amWait);
  int BeforeWait = 0;
  int Terminated = 0;
  Q.OnBeforeWait = [&](TBaseQuery*) { ++BeforeWait; };
  // The handler runs when the query no longer counts as in progress.
  Q.OnTerminate = [&](TBaseQuery* Self) {
    ++Terminated;
    EXPECT_FALSE(Self->InProgress());
  };
  Q.Open();
  // In wait mode Open returns after the worker has ended and its handlers have run, so the
  // counters can be checked without pumping messages.
  EXPECT_EQ(BeforeWait, 1);
  EXPECT_EQ(Terminated, 1);
  EXPECT_FALSE(Q.InProgress());
  EXPECT_EQ(Q.FieldByName("N").AsInteger(), 7);

  // An error of the worker reaches the waiting caller.
  Q.SQL().Clear();
  Q.SQL().Add("UPDATE fail");
  // The text contains "fail", which makes SlowConnection throw inside the worker. The exception
  // must come out of ExecSQL in this thread, and the query must be idle again afterwards.
  EXPECT_THROW(Q.ExecSQL(), sql::EDatabaseError);
  EXPECT_FALSE(Q.InProgress());
}

// ExecSQL(true) runs the text as a direct batch (without the parameters) in a worker as in the calling
// thread.
TEST_F(AsyncQueryTest, ADirectBatchStaysDirectInAWorker) {
  for (const TAsynchronMode Mode : {TAsynchronMode::amNone, TAsynchronMode::amWait}) {
    TBaseQuery Q(nullptr, TXState::Get("Async", nullptr, false));
    Q.SQL().Add("UPDATE T SET A = :A");
    Q.ParamByName("A") = 1;
    Q.SetAsync(Mode);
    // Neither call can produce 99, so a 0 afterwards shows that a statement really ran and came
    // without parameters.
    LastParamCount = 99;
    Q.ExecSQL(true);
    EXPECT_EQ(LastParamCount, 0u) << "direct, mode " << static_cast<int>(Mode);
    Q.ExecSQL(false);
    EXPECT_EQ(LastParamCount, 1u) << "with parameters, mode " << static_cast<int>(Mode);
  }
}

TEST_F(AsyncQueryTest, AbortEndsTheWaitAndNoWaitReturnsAtOnce) {
  TBaseQuery Q(nullptr, TXState::Get("Async", nullptr, false));
  Q.SQL().Add("SELECT 7 AS N");
  Q.SetAsync(TAsynchronMode::amNoWait);
  Q.Open();
  EXPECT_TRUE(Q.InProgress());
  // The mode is fixed while a worker runs; changing it is refused.
  EXPECT_THROW(Q.SetAsync(TAsynchronMode::amWait), EKalveroException);
  while (Q.InProgress()) {
    // ProcessMessages hands the worker's end notice to this thread, so a program that does not
    // wait has to keep calling it.
    TBaseQuery::ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(Q.FieldByName("N").AsInteger(), 7);

  Q.SetAsync(TAsynchronMode::amWait);
  // The abort comes just before the wait begins, so Open gives up instead of waiting for the slow
  // statement.
  Q.OnBeforeWait = [](TBaseQuery* Self) { Self->AsynchronAbort(); };
  Q.Open(); // returns without the work being done
  EXPECT_TRUE(Q.Aborted());
  // SlowConnection would report 1 row, so 0 shows that the statement was not sent.
  EXPECT_EQ(Q.ExecSQL(), 0); // nothing runs while abandoned
}

TEST_F(AsyncQueryTest, AQueryFreedWhileItsWorkerRunsWaitsForIt) {
  // Declared outside the block because the handler holds a reference to it and the check comes
  // after the query is gone.
  int Terminated = 0;
  {
    TBaseQuery Q(nullptr, TXState::Get("Async", nullptr, false));
    Q.SQL().Add("SELECT 7 AS N");
    Q.SetAsync(TAsynchronMode::amNoWait);
    Q.OnTerminate = [&](TBaseQuery*) { ++Terminated; };
    Q.Open();
  }
  TBaseQuery::ProcessMessages(); // the end notice of a freed query is dropped
  EXPECT_EQ(Terminated, 0);
}

} // namespace
} // namespace kalvero
