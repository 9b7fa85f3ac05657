#include "data/Poolable.h"

#include "core/SystemClassComponent.h"
#include "data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvero {
namespace {

class TTestCollection : public TPoolableCollection {
public:
  static constexpr const char* StaticClassName() { return "TTestCollection"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }
};

// Asks the collection and creates the item when none is found, as the pools do.
TPoolableItem* Take(TPoolableCollection& C, std::unique_ptr<TPoolMeta> Meta) {
  std::unique_ptr<TPoolMeta> M = std::move(Meta);
  if (TPoolableItem* Found = C.Get(M)) return Found;
  return new TPoolableItem(&C, std::move(M)); // owned by the collection
}

std::unique_ptr<TPoolMeta> Shared(const char* AName) {
  return TPoolMetaFactory::Singleton(AName, true);
}
std::unique_ptr<TPoolMeta> Reserved(const char* AName) {
  return TPoolMetaFactory::Singleton(AName, false);
}
std::unique_ptr<TPoolMeta> Range(const char* AName) {
  return TPoolMetaFactory::Range(AName, 0, true, 30, 60);
}

TEST(PoolableTest, FactoryArgumentChecks) {
  struct Case {
    int MaxCount;
    bool Recyclable;
    int Keep;
    int Expire;
    const char* Error; // null: accepted
  };
  const Case Cases[] = {
      {1, true, 0, 0, "TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton."},
      {-1, true, 0, 0, "TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton."},
      {0, true, 0, 0, nullptr},
      {2, false, 0, 0, nullptr},
      {0, true, 30, 60, nullptr},
      {0, true, 60, 60,
       "TPoolMetaFactory.Range: Expired items can not be defined with value less then minimum period to keep "
       "value."},
      {0, false, 30, 0, "TPoolMetaFactory.Range: Periods can only be used with Recyclable."},
      {0, false, 0, 60, "TPoolMetaFactory.Range: Periods can only be used with Recyclable."},
  };
  for (const Case& C : Cases) {
    try {
      auto M = TPoolMetaFactory::Range("R", C.MaxCount, C.Recyclable, C.Keep, C.Expire);
      EXPECT_EQ(C.Error, nullptr) << C.MaxCount;
      EXPECT_TRUE(M->InUse());
      EXPECT_EQ(M->InstanceName(), "R");
    } catch (const EKalveroException& E) {
      ASSERT_NE(C.Error, nullptr) << E.Message();
      EXPECT_EQ(E.Message(), C.Error);
    }
  }
  EXPECT_THROW(TPoolMetaFactory::Singleton("", true), EKalveroException);
}

TEST(PoolableTest, SharedSingletonIsOneItemAndReservedIsHeldByOne) {
  TTestCollection C;
  TPoolableItem* A = Take(C, Shared("ReadOnlyState"));
  EXPECT_EQ(Take(C, Shared("ReadOnlyState")), A);
  EXPECT_EQ(C.Count(), 1);
  C.Return(A);
  EXPECT_TRUE(A->PoolMeta()->InUse()); // a shared singleton never becomes free

  TPoolableItem* R = Take(C, Reserved("Job"));
  try {
    Take(C, Reserved("Job"));
    ADD_FAILURE() << "no error";
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), "TPoolableCollection.Get: TPoolMetaSingleton.Equals Reserved item is in use: "
                           "PoolItemMetaClass = TPoolMetaSingleton\rNew Item: InstanceName=Job\r"
                           "Pool Item located: InstanceName=Job; InUse=1");
  }
  C.Return(R);
  EXPECT_EQ(Take(C, Reserved("Job")), R);
  EXPECT_EQ(C.Count(), 2);
}

TEST(PoolableTest, RangeItemsAreReusedUnderANewName) {
  TTestCollection C;
  TPoolableItem* A = Take(C, Range("TFormloader.DoIt"));
  C.Return(A);
  EXPECT_EQ(A->PoolMeta()->InstanceName(), "TFormloader.DoIt_");
  EXPECT_FALSE(A->PoolMeta()->InUse());
  EXPECT_EQ(Take(C, Range("TOther.Work")), A);
  EXPECT_EQ(A->PoolMeta()->InstanceName(), "TOther.Work");
  EXPECT_EQ(A->PoolMeta()->InstanceNameOld(), "TFormloader.DoIt_");
  // Held: the next request gets a new item; different parameters never match.
  TPoolableItem* B = Take(C, Range("TOther.Work"));
  EXPECT_NE(B, A);
  C.Return(B);
  auto Other = Range("TThird");
  Other->Params().Add("HostName=x");
  EXPECT_NE(Take(C, std::move(Other)), B);
}

TEST(PoolableTest, CapacityAndCrossCheckErrors) {
  TTestCollection C;
  C.SetCapacity(2);
  Take(C, Range("One"));
  Take(C, Range("Two"));
  try {
    Take(C, Range("Three"));
    ADD_FAILURE() << "no error";
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(),
              "TPoolableCollection.Get: TTestCollection.Get: Capacity range overflow: Capacity = 2. by "
              "PoolMetaClass = 'TPoolMetaRange' and item 'Three'.\rItems in pool collection: One, Two.");
  }
  C.SetUnlimitedCapacity(true);
  Take(C, Range("Three"));
  EXPECT_EQ(C.Count(), 3);

  try {
    Take(C, Reserved("Two"));
    ADD_FAILURE() << "no error";
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), "TPoolableItem.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = "
                           "'TPoolMetaSingleton'");
  }
  EXPECT_EQ(C.Count(), 3);
}

TEST(PoolableTest, RootAndPoolComponents) {
  Context::DestroyNexus();
  EXPECT_FALSE(Context::NexusAssigned());
  TPool* P = Poolable::Pool();
  EXPECT_EQ(P->Name(), "TPool_Singleton");
  EXPECT_EQ(P->Owner(), Context::Nexus());
  EXPECT_EQ(Poolable::Pool(), P);
  auto* C = P->GetCollection<TTestCollection>();
  EXPECT_EQ(P->GetCollection<TTestCollection>(), C);
  EXPECT_EQ(P->FindCollection("TTestCollection"), C);
  TPoolableItem* Item = Take(*C, Reserved("X"));
  P->Return(Item);
  EXPECT_FALSE(Item->PoolMeta()->InUse());
  Context::DestroyNexus();
  EXPECT_EQ(Poolable::PoolAssigned(), nullptr);
}

// Records into AEvents when it goes.
class TWatched : public TComponent {
public:
  TWatched(TComponent* AOwner, std::vector<std::string>* AEvents, std::string AName)
      : TComponent(AOwner), Events(AEvents), Label(std::move(AName)) {}
  ~TWatched() override { Events->push_back(Label + " freed"); }
  std::vector<std::string>* Events;
  std::string Label;
};

class TShutdownCollection : public TPoolableCollection {
public:
  static constexpr const char* StaticClassName() { return "TShutdownCollection"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }
  void Shutdown(bool AtProgramEnd) override {
    Events->push_back(AtProgramEnd ? "shutdown at end" : "shutdown");
  }
  std::vector<std::string>* Events = nullptr;
};

class TFailingCollection : public TPoolableCollection {
public:
  static constexpr const char* StaticClassName() { return "TFailingCollection"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }
  void Shutdown(bool) override { throw Exception("the shutdown failed"); }
};

// A new pool with a collection that records its shutdown, one whose shutdown fails (the last: the first to
// shut down) and a state it owns; the process-wide log goes to the capture returned.
testing::CaptureLog* PoolWithAFailingShutdown(std::vector<std::string>& AEvents) {
  auto* Capture = new testing::CaptureLog; // handed to the process-wide logger
  Log.reset(Capture);
  TPool* P = Poolable::Pool();
  P->GetCollection<TShutdownCollection>()->Events = &AEvents;
  P->GetCollection<TFailingCollection>();
  new TWatched(P, &AEvents, "state"); // owned by the pool
  return Capture;
}

TEST(PoolableTest, AFailureWhileThePoolIsFreedIsLoggedWithItsStepAndTheRestStillGoes) {
  Context::DestroyNexus();
  std::vector<std::string> Events;
  testing::CaptureLog* Capture = PoolWithAFailingShutdown(Events);
  TPool* P = Poolable::PoolAssigned();
  // Freed while still registered under the root, so the collections are shut down by its destructor.
  EXPECT_NO_THROW(delete P);
  const std::vector<std::string> Lines = Capture->Lines;
  Log.reset();
  EXPECT_EQ(Lines, std::vector<std::string>{"TPool.Destroy|TPool.Destroy1: the shutdown failed|"});
  EXPECT_EQ(Events, (std::vector<std::string>{"shutdown", "state freed"}));
  EXPECT_EQ(Poolable::PoolAssigned(), nullptr);
  Context::DestroyNexus();
}

// At the normal program end (the root freed in the window layout, the unit's end in the console layout) a
// failing shutdown is passed on with its step, logged, and the root and the pool still go.
TEST(PoolableTest, AFailingShutdownAtTheProgramEndIsRaisedWithItsStepAfterAllIsFreed) {
  const struct {
    TPoolLayout Layout;
    void (*End)();
    std::vector<std::string> Events;
  } Cases[] = {
      {TPoolLayout::plWindow,
       &Context::DestroyNexus,
       {"shutdown at end", "state freed", "shared query freed"}},
      {TPoolLayout::plConsole,
       &Poolable::Finalization,
       {"shutdown at end", "shared query freed", "state freed"}},
  };
  for (const auto& C : Cases) {
    const bool Console = C.Layout == TPoolLayout::plConsole;
    SCOPED_TRACE(Console ? "console" : "window");
    Context::DestroyNexus();
    Poolable::SetLayout(C.Layout);
    std::vector<std::string> Events;
    testing::CaptureLog* Capture = PoolWithAFailingShutdown(Events);
    new TWatched(Context::Nexus(), &Events, "shared query");
    std::string Message;
    try {
      C.End();
    } catch (const Exception& E) {
      Message = E.Message();
    }
    const std::vector<std::string> Lines = Capture->Lines;
    Log.reset();
    EXPECT_EQ(Message, "TPool.Destroy1: the shutdown failed");
    EXPECT_EQ(Lines, std::vector<std::string>{"TPool.Destroy|TPool.Destroy1: the shutdown failed|"});
    EXPECT_EQ(Events, C.Events);
    EXPECT_FALSE(Context::NexusAssigned());
    EXPECT_EQ(Poolable::PoolAssigned(), nullptr);
    // Whatever was left behind goes without the failing collection.
    if (TPool* Left = Poolable::PoolAssigned())
      if (TPoolableCollection* Failing = Left->FindCollection(TFailingCollection::StaticClassName())) {
        Left->RemoveCollection(Failing);
        delete Failing;
      }
    Poolable::Finalization();
    Poolable::SetLayout(TPoolLayout::plWindow);
  }
}

TEST(PoolableTest, ConsoleLayoutHoldsOnePoolWithTheRootUnderIt) {
  Context::DestroyNexus();
  Poolable::SetLayout(TPoolLayout::plConsole);
  struct TRestore {
    ~TRestore() {
      Poolable::Finalization();
      Poolable::SetLayout(TPoolLayout::plWindow);
    }
  } Restore;

  TComponent* Root = Context::Nexus();
  TPool* P = Poolable::PoolAssigned();
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Owner(), nullptr);
  EXPECT_EQ(Root->Owner(), P);
  EXPECT_EQ(Root->Name(), "Nexus");
  EXPECT_EQ(Poolable::Pool(), P);
  try {
    TPool Second(nullptr);
    ADD_FAILURE() << "a second pool was made";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "TPool implementation is singleton. Only one instance permited.");
  }
  EXPECT_EQ(Poolable::PoolAssigned(), P);
  EXPECT_THROW(Poolable::SetLayout(TPoolLayout::plWindow), Exception) << "the layout is chosen before use";

  // The root goes alone; the pool keeps its collections and items, and a new root comes under it.
  std::vector<std::string> Events;
  new TWatched(Root, &Events, "shared query"); // owned by the root
  auto* C = P->GetCollection<TShutdownCollection>();
  C->Events = &Events;
  TPoolableItem* Item = Take(*C, Shared("S"));
  Context::DestroyNexus();
  EXPECT_EQ(Events, std::vector<std::string>{"shared query freed"});
  EXPECT_FALSE(Context::NexusAssigned());
  EXPECT_EQ(Poolable::PoolAssigned(), P);
  EXPECT_EQ(C->Items(0), Item);
  EXPECT_EQ(Context::Nexus()->Owner(), P);

  // At the unit's end: the collections' shutdown, then the root with what it owns, then the pool with its
  // own components (the states).
  Events.clear();
  new TWatched(Context::Nexus(), &Events, "shared query");
  new TWatched(P, &Events, "state"); // owned by the pool
  Poolable::Finalization();
  EXPECT_EQ(Events, (std::vector<std::string>{"shutdown at end", "shared query freed", "state freed"}));
  EXPECT_EQ(Poolable::PoolAssigned(), nullptr);
  EXPECT_FALSE(Context::NexusAssigned());
}

} // namespace
} // namespace kalvero
