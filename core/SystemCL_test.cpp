#include "core/SystemCL.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace kalvero {
namespace {

TEST(Messenger, FirstIdIsZeroWithValueZero) {
  TMessenger m;
  EXPECT_EQ(m.CreateID(), 0);
  EXPECT_EQ(m.Get(0), 0);
  m.Set(0, 42);
  EXPECT_EQ(m.Get(0), 42);
  EXPECT_EQ(m.CreateID(), 1);
}

TEST(Messenger, DestroyedIdsAreNeverReused) {
  TMessenger m;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.CreateID(), i);
  m.DestroyID(3);
  try {
    m.Get(3);
    FAIL() << "Get of a destroyed id must raise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "ID not found!");
  }
  EXPECT_EQ(m.CreateID(), 4);
  m.DestroyID(99); // unknown: ignored
  EXPECT_EQ(m.Get(2), 0);
}

TEST(Messenger, UnknownIdRaises) {
  TMessenger m;
  EXPECT_THROW(m.Get(0), Exception);
  EXPECT_THROW(m.Get(-1), Exception);
}

TEST(Messenger, SetEntersUnknownId) {
  TMessenger m;
  m.Set(17, 5);
  EXPECT_EQ(m.Get(17), 5);
  // Entering an id by Set does not move the counter.
  EXPECT_EQ(m.CreateID(), 0);
}

TEST(Messenger, ConcurrentCreateIdGivesDistinctIds) {
  TMessenger m;
  constexpr int Threads = 8, PerThread = 500;
  std::vector<std::vector<int>> got(Threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < PerThread; ++i) got[t].push_back(m.CreateID());
    });
  for (auto& w : workers) w.join();
  std::set<int> all;
  for (const auto& g : got) all.insert(g.begin(), g.end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(Threads * PerThread));
  EXPECT_EQ(*all.rbegin(), Threads * PerThread - 1);
}

TEST(Messenger, UnitCreatesAndFreesTheGlobal) {
  ASSERT_FALSE(Messenger);
  {
    TUnitRunner runner({SystemCLUnit});
    ASSERT_TRUE(Messenger);
    EXPECT_EQ(Messenger->CreateID(), 0);
  }
  EXPECT_FALSE(Messenger);
}

} // namespace
} // namespace kalvero
