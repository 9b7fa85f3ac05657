/*
 * Tests the component pool and the connection pool facade on a recording driver, with a logon file
 * written for each test. The first test follows shared singletons across two connections, the
 * second the held and free phases of a range item, and the third fills a pool of three states and
 * then frees one for reuse. The order of the calls matters, because each expectation builds on the
 * items left by the earlier ones.
 */
#include "data/PoolableComponent.h"

#include "core/SystemClassComponent.h"
#include "data/BaseX.h"
#include "data/ConnectionPoolComponent.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using testing::DataTest;

class ComponentPoolTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n"));
  }
  // The business-class recipe: a shared instance per state, made once.
  TBaseQuery* Shared(TDbState* AState) {
    TComponentCollection* Pool = PoolableComponent::ComponentPool();
    if (auto* Found = Pool->Get<TBaseQuery>("TBaseQuery.Shared", AState, true)) return Found;
    // The pool component owns the query, since a pool item keeps a bare pointer and does not free
    // it.
    auto* Made = TComponent::Make<TBaseQuery>(Poolable::Pool(), AState);
    ++Made_;
    Pool->Put<TBaseQuery>("TBaseQuery.Shared", Made, true, false);
    return Made;
  }
  int Made_ = 0;
};

TEST_F(ComponentPoolTest, SharedInstancesPerConnection) {
  TDbState* First = TXState::Get("First", nullptr, false);
  // GetComponent builds a singleton meta just when a default state is assigned, so one must exist
  // before Shared is called.
  TXState::GetDefaultState();
  TBaseQuery* A = Shared(First);
  EXPECT_EQ(Shared(First), A);
  EXPECT_EQ(Made_, 1);

  // Another connection to the same server has another process number: its own instance.
  TDbState* Other = TXState::Get("Other", nullptr, false);
  // Set before Shared(Other), because the lookup reads the process number then and puts
  // ConnectionId=77 into its meta.
  Connections.back()->Spid = 77;
  TBaseQuery* B = Shared(Other);
  EXPECT_NE(B, A);
  EXPECT_EQ(B->State(), Other);
  EXPECT_EQ(Made_, 2);

  TBaseQuery Loose(nullptr, First);
  PoolableComponent::ComponentPool()->Drop(&Loose); // never pooled: nothing happens
  EXPECT_EQ(PoolableComponent::ComponentPool()->Count(), 2);
  TXState::Drop(Other, false);
  TXState::Drop(First, false);
}

TEST_F(ComponentPoolTest, RangeItemsAreHeldUntilDropped) {
  TComponentCollection* Pool = PoolableComponent::ComponentPool();
  TDbState* Default = TXState::GetDefaultState();
  auto* Q = TComponent::Make<TBaseQuery>(Poolable::Pool(), Default);
  Pool->Put<TBaseQuery>("Work", Q, false, false);
  // Put left the item in use, so the same name finds nothing free until Drop.
  EXPECT_EQ(Pool->Get<TBaseQuery>("Work", Default, false), nullptr);
  Pool->Drop(Q);
  EXPECT_EQ(Pool->Get<TBaseQuery>("Work", Default, false), Q);
  EXPECT_THROW(Pool->Get<TComponent>("Work", Default, false), EKalveroException);
}

TEST_F(ComponentPoolTest, ConnectionPoolFacade) {
  TConnectionPool Facade(3, "", 2000, TPoolType::ptNormal);
  EXPECT_EQ(Facade.GetServerName(), "srv"); // the default state counts too
  TDbState* A = Facade.StateGet("A", 0, true, false);
  EXPECT_TRUE(A->InTransaction());
  EXPECT_TRUE(Facade.InUse(A->GetSQLConnection()));
  EXPECT_EQ(Facade.GetSPID(A->GetSQLConnection()), 51);
  EXPECT_TRUE(Facade.StateReserve("R"));
  EXPECT_FALSE(Facade.StateReserve("A")); // a range name: the reserved item is refused
  // The default state, A and R fill the three places.
  EXPECT_THROW(Facade.StateGet("C", 0, false, false), ERangeError); // capacity 3, none free that matches
  EXPECT_THROW(Facade.DropConnection(A->GetSQLConnection()), EKalveroException); // still in its transaction
  Facade.StateTransactionEnd(A, true);
  Facade.DropConnection(A->GetSQLConnection());
  EXPECT_FALSE(Facade.InUse(A->GetSQLConnection()));
  // A's item is free by now and is reused under the name C, so the same state comes back although
  // the pool is full.
  EXPECT_EQ(Facade.StateGet("C", 0, false, false), A);
  EXPECT_EQ(Facade.GetSPID(static_cast<sql::Connection*>(nullptr)), 0);
  try {
    Facade.GetConnectionReadonly(0);
    ADD_FAILURE() << "no error";
  } catch (const EKalveroException& E) {
    EXPECT_EQ(E.Message(), "TConnectionPool.GetConnection: Unsupported method");
  }
}

} // namespace
} // namespace kalvero
