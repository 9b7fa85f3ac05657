#include "data/zuObserver.h"

#include "data/KalveroBroadcaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvero {
namespace {

TEST(zuObserverTest, AttachDetachClearAndSuspendedUpdates) {
  TzuSubject Subject;
  std::vector<std::string> Seen;
  TzuObserver A;
  TzuObserver B;
  A.OnUpdate = [&](TzuObserver*, int Msg, TObject*) { Seen.push_back("A.Update " + std::to_string(Msg)); };
  B.OnUpdate = [&](TzuObserver*, int Msg, TObject*) { Seen.push_back("B.Update " + std::to_string(Msg)); };
  B.OnCall = [&](TzuObserver*, int Msg, std::span<const TVarRec> Data, TObject* Caller) {
    Seen.push_back("B.Call " + std::to_string(Msg) + " n=" + std::to_string(Data.size()) +
                   (Caller == nullptr ? " nocaller" : " caller"));
  };
  Subject.Attach(&A);
  Subject.Attach(&A);
  Subject.Attach(&B);
  EXPECT_EQ(Subject.Count(), 2);

  B.BeginUpdate(); // Update is skipped, Call is not
  Subject.Notify(40, nullptr);
  EXPECT_EQ(Seen, (std::vector<std::string>{"A.Update 40", "B.Call 40 n=1 nocaller"}));
  B.EndUpdate();
  B.EndUpdate(); // never below zero
  EXPECT_FALSE(B.IsUpdating());

  Subject.Enabled = false;
  Seen.clear();
  Subject.Notify(41, nullptr);
  EXPECT_TRUE(Seen.empty());
  Subject.Enabled = true;

  Subject.Clear();
  EXPECT_EQ(A.Subject(), nullptr);
  EXPECT_EQ(B.Subject(), nullptr);
  EXPECT_EQ(Subject.Count(), 0);
}

TEST(zuObserverTest, ItemsAreWrittenByIndex) {
  TzuSubject Subject, Other;
  std::vector<std::string> Seen;
  TzuObserver A, B, C;
  A.OnUpdate = [&](TzuObserver*, int, TObject*) { Seen.push_back("A"); };
  B.OnUpdate = [&](TzuObserver*, int, TObject*) { Seen.push_back("B"); };
  C.OnUpdate = [&](TzuObserver*, int, TObject*) { Seen.push_back("C"); };
  Subject.Attach(&A);
  Subject.Attach(&B);
  Other.Attach(&C);

  Subject.SetItems(0, &C); // C leaves Other and takes A's place; A leaves
  EXPECT_EQ(Subject.Items(0), &C);
  EXPECT_EQ(Subject.Items(1), &B);
  EXPECT_EQ(C.Subject(), &Subject);
  EXPECT_EQ(A.Subject(), nullptr);
  EXPECT_EQ(Other.Count(), 0);
  Subject.Notify(40, nullptr);
  EXPECT_EQ(Seen, (std::vector<std::string>{"C", "B"}));

  Subject.SetItems(1, &B); // the same observer: nothing changes
  EXPECT_EQ(B.Subject(), &Subject);
  EXPECT_THROW(Subject.SetItems(1, &C), Exception) << "one entry per observer";
  EXPECT_THROW(Subject.SetItems(0, nullptr), Exception);
  EXPECT_THROW(Subject.SetItems(2, &A), std::out_of_range);
  EXPECT_EQ(Subject.Count(), 2);
  EXPECT_EQ(A.Subject(), nullptr);
  {
    TzuObserver D;
    Subject.SetItems(1, &D);
    EXPECT_EQ(B.Subject(), nullptr);
  } // D takes itself out when it goes
  EXPECT_EQ(Subject.Count(), 1);
  EXPECT_EQ(Subject.Items(0), &C);
}

TEST(zuObserverTest, AnObserverErrorIsDecoratedAndStopsTheNotification) {
  TKalveroBroadcaster Subject;
  int Later = 0;
  TzuObserver Quiet;
  TzuObserver Failing;
  TzuObserver After;
  Failing.OnUpdate = [](TzuObserver*, int, TObject*) { throw Exception("boom"); };
  After.OnUpdate = [&](TzuObserver*, int, TObject*) { ++Later; };
  Subject.Attach(&Quiet);
  Subject.Attach(&Failing);
  Subject.Attach(&After);
  try {
    Subject.Notify(bmStateConnected, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "boom\rTKalveroBroadcaster.Notify: 1");
  }
  EXPECT_EQ(Later, 0);
  EXPECT_EQ(Subject.Count(), 3);
}

TEST(zuObserverTest, DetachingDuringANotificationSkipsTheDetachedAndReachesTheRest) {
  TzuSubject Subject;
  std::vector<int> Order;
  TzuObserver First;
  TzuObserver Second;
  TzuObserver Third;
  First.OnUpdate = [&](TzuObserver* Self, int, TObject*) {
    Order.push_back(1);
    Subject.Detach(Self);
    Subject.Detach(&Second);
  };
  Second.OnUpdate = [&](TzuObserver*, int, TObject*) { Order.push_back(2); };
  Third.OnUpdate = [&](TzuObserver*, int, TObject*) { Order.push_back(3); };
  Subject.Attach(&First);
  Subject.Attach(&Second);
  Subject.Attach(&Third);
  Subject.Notify(40, nullptr);
  EXPECT_EQ(Order, (std::vector<int>{1, 3}));
}

TEST(zuObserverTest, BroadcasterLifetimeAndSelfAttachingObserver) {
  KalveroBroadcaster::Initialization();
  EXPECT_TRUE(BroadcasterExists());
  {
    TKalveroObserver Observer;
    EXPECT_EQ(Observer.Subject(), Broadcaster());
    EXPECT_TRUE(Broadcaster()->HasObserver(&Observer));
  }
  EXPECT_EQ(Broadcaster()->Count(), 0); // an observer leaves when it goes
  KalveroBroadcaster::Finalization();
  EXPECT_FALSE(BroadcasterExists());
  EXPECT_EQ(Broadcaster(), nullptr);
  KalveroBroadcaster::Initialization();
}

} // namespace
} // namespace kalvero
