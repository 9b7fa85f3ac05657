#include "data/ExtStoredProc.h"

#include "core/FileLog.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using testing::CaptureLog;
using testing::DataTest;

class ExtStoredProcTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sql::SqliteConnection::RegisterProcedure({"KalveroTestAddOne",
                                              {"@A", "@Password", "@B"},
                                              [](sql::SqliteConnection&, std::vector<Variant>& Args) {
                                                if (VarIsNull(Args.at(0))) return; // @B stays NULL
                                                if (Args.at(0).AsInteger() < 0)
                                                  throw sql::EDatabaseError(
                                                      "Lock request time out period exceeded.");
                                                Args.at(2) = Args.at(0).AsInteger() + 1;
                                              }});
    MakeDatabase("kalvero.db", "CREATE TABLE T (A INTEGER);");
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
    S = TXState::Get("TExtStoredProcTest");
  }
  void TearDown() override {
    if (S) TXState::Drop(S, true);
    Log.reset();
    DataTest::TearDown();
  }
  TDbState* S = nullptr;
};

TEST_F(ExtStoredProcTest, CallsWithInputsAndOutputsAndLogsMasked) {
  auto* Capture = new CaptureLog; // handed to the process-wide logger
  Log.reset(Capture);
  TExtStoredProc P(nullptr, "KalveroTestAddOne", S, false);
  EXPECT_TRUE(P.FetchMetadata());
  P.TraceEnabled = true;
  P.AddParam("@A", TFieldType::ftInteger, TParamType::ptInput).Value = 41;
  P.AddParam("@Password", TFieldType::ftString, TParamType::ptInput, 20).Value = "hunter2";
  P.AddParam("@B", TFieldType::ftInteger, TParamType::ptOutput);
  EXPECT_EQ(P.CallSQL(),
            "/*TExtStoredProc.ExecProc*/DECLARE @B INT\r\nEXEC dbo.KalveroTestAddOne :A, :Password, "
            "@B OUTPUT\r\nSELECT @B");
  P.ExecProc();
  EXPECT_EQ(P.ParamByName("B").Value.AsInteger(), 42);
  EXPECT_GT(P.ExecuteEnd(), 0);
  std::string All;
  for (const std::string& L : Capture->Lines) All += L + "\n";
  EXPECT_EQ(All.find("hunter2"), std::string::npos) << All;
  EXPECT_NE(All.find("****"), std::string::npos) << All;
  EXPECT_NE(All.find("Output param"), std::string::npos) << All;
}

TEST_F(ExtStoredProcTest, NullParametersAreTracedAsEmpty) {
  auto* Capture = new CaptureLog; // handed to the process-wide logger
  Log.reset(Capture);
  TExtStoredProc P(nullptr, "KalveroTestAddOne", S, false);
  P.TraceEnabled = true;
  P.AddParam("@A", TFieldType::ftInteger, TParamType::ptInput).Value = Variant::MakeNull();
  P.AddParam("@Password", TFieldType::ftString, TParamType::ptInput).Value = "x";
  P.AddParam("@B", TFieldType::ftInteger, TParamType::ptOutput);
  EXPECT_NO_THROW(P.ExecProc());
  EXPECT_TRUE(VarIsNull(P.ParamByName("B").Value));
  std::string All;
  for (const std::string& L : Capture->Lines) All += L + "\n";
  EXPECT_NE(All.find("Output param"), std::string::npos) << All;
}

TEST_F(ExtStoredProcTest, ErrorTextsNameTheClassAndMarkLockTimeOuts) {
  auto* Capture = new CaptureLog; // handed to the process-wide logger
  Log.reset(Capture);
  TExtStoredProc P(nullptr, "KalveroTestAddOne", S, false);
  P.AddParam("@A", TFieldType::ftInteger, TParamType::ptInput).Value = -1;
  P.AddParam("@Password", TFieldType::ftString, TParamType::ptInput).Value = "x";
  P.AddParam("@B", TFieldType::ftInteger, TParamType::ptOutput);
  try {
    P.ExecProc();
    FAIL() << "no error";
  } catch (const Exception& E) {
    const std::string M = E.what();
    EXPECT_TRUE(M.starts_with("TExtStoredProc.ExecProc LOCK Exception: ")) << M;
    EXPECT_TRUE(M.ends_with("\rLast SQL:")) << M;
  }
  // The error line names the procedure, the state's transaction count and the message.
  ASSERT_EQ(Capture->Lines.size(), 1u);
  EXPECT_EQ(Capture->Lines[0], "TExtStoredProc.ExecProc|Error Calling SP|ProcName=KalveroTestAddOne; "
                               "TranCount=1; E=Lock request time out period exceeded.");
  TExtStoredProc Missing(nullptr, "NoSuchProc", S, false);
  try {
    Missing.ExecProc();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_TRUE(std::string(E.what()).starts_with("TExtStoredProc.ExecProc SQL Exception: ")) << E.what();
  }
}

TEST_F(ExtStoredProcTest, DefaultStateCatalogueQuestionsAndTrace) {
  TExtStoredProc P(nullptr);
  EXPECT_EQ(P.GetState(), TXState::GetDefaultState());
  EXPECT_FALSE(P.FetchMetadata());
  EXPECT_EQ(P.TraceProcessInfo(&P, true), 0); // tracing off
  EXPECT_THROW(P.ParamByName("Nope"), Exception);

  EXPECT_FALSE(TStoredProcCL::StoredProcExists(S, ""));
  EXPECT_TRUE(TStoredProcCL::StoredProcExists(S, "KalveroTestAddOne"));
  EXPECT_FALSE(TStoredProcCL::StoredProcExists(S, "NoSuchProc"));
  EXPECT_TRUE(TStoredProcCL::CheckIfParameterExists(S, "KalveroTestAddOne", "A"));
  EXPECT_FALSE(TStoredProcCL::CheckIfParameterExists(S, "KalveroTestAddOne", "Z"));
  EXPECT_FALSE(TStoredProcCL::CheckIfParameterExists(S, "KalveroTestAddOne", ""));
}

} // namespace
} // namespace kalvero
