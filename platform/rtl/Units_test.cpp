#include "platform/rtl/Units.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero {
namespace {

std::vector<std::string> GTrace;
bool GSawFinalizing = false;

void InitA() {
  GTrace.push_back("init A");
}
void DoneA() {
  GSawFinalizing = IsFinalizing();
  GTrace.push_back("done A");
}
void InitB() {
  GTrace.push_back("init B");
}
void DoneB() {
  GTrace.push_back("done B");
}
void InitC() {
  GTrace.push_back("init C");
}
void DoneC() {
  GTrace.push_back("done C");
}
void InitFails() {
  GTrace.push_back("init X");
  throw std::runtime_error("X failed");
}
void DoneX() {
  GTrace.push_back("done X");
}
void DoneThrows() {
  GTrace.push_back("done T");
  throw std::runtime_error("T failed");
}

TEST(Units, StartInOrderEndInReverse) {
  GTrace.clear();
  {
    static const TUnit units[] = {{"A", &InitA, &DoneA}, {"B", &InitB, &DoneB}, {"C", &InitC, &DoneC}};
    TUnitRunner runner(units);
    EXPECT_EQ(runner.StartedCount(), 3u);
    EXPECT_FALSE(IsFinalizing());
    EXPECT_EQ(GTrace, (std::vector<std::string>{"init A", "init B", "init C"}));
  }
  EXPECT_EQ(GTrace, (std::vector<std::string>{"init A", "init B", "init C", "done C", "done B", "done A"}));
  EXPECT_TRUE(GSawFinalizing);
  EXPECT_FALSE(IsFinalizing());
}

TEST(Units, FailingInitializationRollsBack) {
  GTrace.clear();
  auto start = [] {
    TUnitRunner runner{
        {"A", &InitA, &DoneA}, {"B", &InitB, &DoneB}, {"X", &InitFails, &DoneX}, {"C", &InitC, &DoneC}};
  };
  EXPECT_THROW(start(), std::runtime_error);
  EXPECT_EQ(GTrace, (std::vector<std::string>{"init A", "init B", "init X", "done B", "done A"}));
}

TEST(Units, NullHooksAndEarlyFinalize) {
  GTrace.clear();
  TUnitRunner runner{{"A", &InitA, nullptr}, {"B", nullptr, &DoneB}, {nullptr, nullptr, nullptr}};
  EXPECT_EQ(runner.StartedCount(), 3u);
  runner.Finalize();
  runner.Finalize();
  EXPECT_EQ(runner.StartedCount(), 0u);
  EXPECT_EQ(GTrace, (std::vector<std::string>{"init A", "done B"}));
}

TEST(Units, FailingFinalizationDoesNotStopTheOthers) {
  GTrace.clear();
  testing::internal::CaptureStderr();
  { TUnitRunner runner{{"A", &InitA, &DoneA}, {"T", nullptr, &DoneThrows}, {"C", &InitC, &DoneC}}; }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(GTrace, (std::vector<std::string>{"init A", "init C", "done C", "done T", "done A"}));
  EXPECT_NE(err.find("Finalization of unit T failed: T failed"), std::string::npos);
}

TEST(Units, ProgramVariant) {
  EXPECT_EQ(GetProgramVariant(), TProgramVariant::None); // tests leave it unset
  SetProgramVariant(TProgramVariant::Keymender);
  EXPECT_EQ(GetProgramVariant(), TProgramVariant::Keymender);
  SetProgramVariant(TProgramVariant::None);
  EXPECT_EQ(GetProgramVariant(), TProgramVariant::None);
}

} // namespace
} // namespace kalvero
