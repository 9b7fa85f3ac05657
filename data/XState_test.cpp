#include "data/XState.h"

#include "data/DBIntKalvero.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::SentBy;

class UnitOfWorkTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Hotel\nDriver=Fake\n"));
  }
  // The transaction calls and statements of the state's connection after it was handed out.
  static std::vector<std::string> Ends(const sql::FakeConnection& C) {
    std::vector<std::string> R;
    for (const std::string& S : SentBy(C))
      if (S.find("TRANSACTION") != std::string::npos || S == "UPDATE T SET A = 1") R.push_back(S);
    return R;
  }
};

TEST_F(UnitOfWorkTest, CommitsOnlyWhenToldAndAlwaysGivesTheStateBack) {
  {
    TUnitOfWork Work("TUnitOfWorkTest.Commit");
    Work.State()->Execute("UPDATE T SET A = 1");
    Work.Commit();
    EXPECT_EQ(Work.State(), nullptr);
  }
  ASSERT_EQ(Fakes.size(), 1u);
  EXPECT_EQ(Ends(*Fakes[0]),
            (std::vector<std::string>{"BEGIN TRANSACTION", "UPDATE T SET A = 1", "COMMIT TRANSACTION"}));

  // An exception leaves the scope: rolled back, and the state is free for the next unit of work.
  Fakes[0]->ClearCalls();
  try {
    TUnitOfWork Work("TUnitOfWorkTest.Fail");
    Work.State()->Execute("UPDATE T SET A = 1");
    throw std::runtime_error("business rule");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Ends(*Fakes[0]),
            (std::vector<std::string>{"BEGIN TRANSACTION", "UPDATE T SET A = 1", "ROLLBACK TRANSACTION"}));
  { TUnitOfWork Next("TUnitOfWorkTest.Next"); }
  EXPECT_EQ(Fakes.size(), 1u) << "the state went back to the pool";
}

TEST_F(UnitOfWorkTest, TheDefaultStateIsNotReconnectedInSingleUserMode) {
  TDbState* Named = TXState::Get("TUnitOfWorkTest.Named");
  EXPECT_NO_THROW(TXState::Reconnect(Named));
  TXState::Drop(Named, false);
  EXPECT_NO_THROW(TXState::Reconnect(TXState::GetDefaultState())) << "read-only default state";

  Context::DestroyNexus();
  PoolableState::StatePool()->SetDbUserFilePath(Dir.Str() + "UserId.Sys");
  PoolableState::StatePool()->SingleUserMode = true;
  TDbState* Single = TXState::GetDefaultState();
  ASSERT_TRUE(Single->Writeable());
  const std::size_t Before = Fakes.size();
  try {
    TXState::Reconnect(Single);
    FAIL() << "no refusal";
  } catch (const EBrokenConnectionException& E) {
    EXPECT_EQ(E.Message(), "TXState.Reconnect: Reconnect not allowed in single user mode.");
  }
  EXPECT_TRUE(Single->GetConnected());
  EXPECT_EQ(Fakes.size(), Before);
}

TEST_F(UnitOfWorkTest, AStateIsUsableThroughItsInterface) {
  TUnitOfWork Work("TUnitOfWorkTest.Interface");
  IDbConnection& C = *Work.State();
  EXPECT_TRUE(C.GetConnected());
  EXPECT_TRUE(C.InTransaction());
  EXPECT_EQ(C.GetDatabaseName(), "Hotel");
  EXPECT_EQ(C.GetServerName(), "srv");
  EXPECT_EQ(C.GetTitle(), "TUnitOfWorkTest.Interface");
  C.Execute("UPDATE T SET A = 1");
  C.RollBack();
  EXPECT_FALSE(C.InTransaction());
  EXPECT_EQ(Ends(*Fakes.back()),
            (std::vector<std::string>{"BEGIN TRANSACTION", "UPDATE T SET A = 1", "ROLLBACK TRANSACTION"}));
}

} // namespace
} // namespace kalvero
