#include "data/Poolable.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"

#include <exception>
#include <mutex>

namespace kalvero {
namespace {
std::recursive_mutex GContextLock;
TPoolLayout GLayout = TPoolLayout::plWindow;
// The root: owned here in the window layout, by the console pool in the console layout.
TComponent* GNexus = nullptr;
std::unique_ptr<TComponent> GOwnedNexus;
// The console layout's pool, held by its unit without owner.
std::unique_ptr<TPool> GConsolePool;
constexpr std::string_view PoolComponentName = "TPool_Singleton";
constexpr std::string_view ConsoleNexusName = "Nexus";

bool Console() {
  return GLayout == TPoolLayout::plConsole;
}

// An error while the pool is freed, with the prefix of the step that raised it; the freeing goes on.
void LogFreeingError(std::string_view APrefix, std::string_view AMessage) noexcept {
  try {
    if (Log)
      Log->Add(TLogEntryType::letError, "TPool.Destroy", std::string(APrefix) + std::string(AMessage), "",
               std::span<const TVarRec>(), TParamPrintStyle::ppsBasic);
  } catch (...) {
    // Nothing more can be said; the pool goes regardless.
  }
}

// The error being handled, logged and passed on with the prefix of the freeing step that raised it.
std::exception_ptr FreeingError(std::string_view APrefix) noexcept {
  try {
    try {
      throw;
    } catch (Exception& E) {
      LogFreeingError(APrefix, E.Message());
      E.SetMessage(std::string(APrefix) + E.Message());
      throw;
    } catch (const std::exception& E) {
      LogFreeingError(APrefix, E.what());
      throw Exception(std::string(APrefix) + E.what());
    } catch (...) {
      LogFreeingError(APrefix, "unknown exception");
      throw Exception(std::string(APrefix) + "unknown exception");
    }
  } catch (...) {
    return std::current_exception();
  }
}

// The collections' say while everything is still usable: observers of the shutdown may still take states.
// The collections take their own locks, which come before this unit's lock, so none is held here.
// A collection whose shutdown fails is logged and the others still shut down; the first failure comes back
// for the caller to raise once the root and the pool are freed.
std::exception_ptr ShutdownCollections(TPool* APool, bool AtProgramEnd) noexcept {
  std::exception_ptr First;
  if (APool == nullptr) return First;
  for (int I = APool->List().Count() - 1; I >= 0; --I) {
    try {
      APool->List().Items(I)->Shutdown(AtProgramEnd);
    } catch (...) {
      std::exception_ptr Error = FreeingError("TPool.Destroy1: ");
      if (!First) First = std::move(Error);
    }
  }
  return First;
}

TComponent* RefuseSecondPool(TComponent* AOwner) {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  if (Console() && GConsolePool)
    throw Exception("TPool implementation is singleton. Only one instance permited.");
  return AOwner;
}
} // namespace

// --- Context ----------------------------------------------------------------------------------------------

TComponent* Context::Nexus() {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  if (GNexus != nullptr) return GNexus;
  if (Console()) {
    GNexus = TComponent::Make<TComponent>(Poolable::Pool()); // owned by the pool
    GNexus->SetName(std::string(ConsoleNexusName));
  } else {
    GOwnedNexus = std::make_unique<TComponent>(nullptr);
    GNexus = GOwnedNexus.get();
  }
  return GNexus;
}

bool Context::NexusAssigned() noexcept {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  return GNexus != nullptr;
}

void Context::DestroyNexus() {
  std::unique_ptr<TComponent> Root;
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    if (GNexus == nullptr) return;
    if (Console()) {
      if (TComponent* Owner = GNexus->Owner()) Owner->RemoveComponent(GNexus);
      Root.reset(GNexus);
      GNexus = nullptr;
    }
  }
  if (Root) return; // console layout: the root alone, its pool stays until the unit ends
  TPool* P = nullptr;
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    if (GNexus == nullptr) return;
    P = Poolable::PoolAssigned();
  }
  const std::exception_ptr Error = ShutdownCollections(P, true);
  std::unique_ptr<TPool> PoolHolder;
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    if (P != nullptr && GNexus != nullptr && P->Owner() == GNexus) {
      GNexus->RemoveComponent(P);
      PoolHolder.reset(P);
    }
    Root = std::move(GOwnedNexus);
    GNexus = nullptr;
  }
  PoolHolder.reset();
  Root.reset();
  if (Error) std::rethrow_exception(Error);
}

// --- Metas ------------------------------------------------------------------------------------------------

bool TPoolMeta::CrossCheckValidate(const TPoolMeta& AOther) const {
  return FInstanceName != AOther.FInstanceName || IsRange() == AOther.IsRange();
}

bool TPoolMeta::Equals(const TPoolMeta& AOther) const {
  if (!FParams.Equals(AOther.FParams)) return false;
  if (AOther.IsSharedSingleton() || !FInUse) return true;
  if (AOther.IsSingleton() && !AOther.IsSharedSingleton())
    throw ERangeError(
        Format("%s.Equals Reserved item is in use: PoolItemMetaClass = %s\rNew Item: InstanceName=%s\r"
               "Pool Item located: InstanceName=%s; InUse=%d",
               {ClassName(), AOther.ClassName(), AOther.InstanceName(), FInstanceName, FInUse ? 1 : 0}));
  return false;
}

void TPoolMeta::SetStateChanged(TDateTime Value) {
  FStateChanged = Value;
}

void TPoolMeta::SetInUse(bool AInUse, std::string_view AInstanceName) {
  if (!IsSharedSingleton()) FInUse = AInUse;
  const bool Rename = (FInstanceName.empty() && !AInstanceName.empty()) ||
                      (!IsSingleton() && !AInstanceName.empty() && AInUse && AInUse == FInUse);
  if (Rename) {
    FInstanceNameOld = FInstanceName;
    FInstanceName = std::string(AInstanceName);
  }
  if (!FInUse) {
    SetStateChanged(Now());
    // A free range item is listed with a trailing "_" until it is handed out again under a new name.
    if (IsRange()) FInstanceName += '_';
  }
}

TPoolMetaSingleton::TPoolMetaSingleton(std::string_view AInstanceName, bool AShared) : FShared(AShared) {
  Init(AInstanceName);
}

bool TPoolMetaSingleton::Equals(const TPoolMeta& AOther) const {
  if (!AOther.IsSingleton() || AOther.InstanceName() != InstanceName() ||
      AOther.IsSharedSingleton() != FShared)
    return false;
  return TPoolMeta::Equals(AOther);
}

TPoolMetaRange::TPoolMetaRange(std::string_view ARangeName, int AMaxCount, bool ARecyclable,
                               int AMinPeriodKeep, int AMaxPeriodExpire)
    : FMaxCount(AMaxCount), FRecyclable(ARecyclable), FMinPeriodKeep(AMinPeriodKeep),
      FMaxPeriodExpire(AMaxPeriodExpire) {
  Init(ARangeName);
}

bool TPoolMetaRange::Equals(const TPoolMeta& AOther) const {
  return AOther.IsRange() && TPoolMeta::Equals(AOther);
}

void TPoolMetaRange::SetStateChanged(TDateTime Value) {
  TPoolMeta::SetStateChanged(Value);
  if (FRecyclable && OnMinPeriodKeepEvent) OnMinPeriodKeepEvent(this);
}

std::unique_ptr<TPoolMetaRange> TPoolMetaFactory::Range(std::string_view ARangeName, int AMaxCount,
                                                        bool ARecyclable, int AMinPeriodKeep,
                                                        int AMaxPeriodExpire) {
  if (AMaxCount == 1 || AMaxCount < 0)
    throw EKalveroException("TPoolMetaFactory", "Range",
                            "Range can be 0 or >1. For one instance use Singleton.");
  if ((AMinPeriodKeep > 0 || AMaxPeriodExpire > 0) && !ARecyclable)
    throw EKalveroException("TPoolMetaFactory", "Range", "Periods can only be used with Recyclable.");
  if (AMaxPeriodExpire > 0 && AMinPeriodKeep >= AMaxPeriodExpire)
    throw EKalveroException(
        "TPoolMetaFactory", "Range",
        "Expired items can not be defined with value less then minimum period to keep value.");
  return std::make_unique<TPoolMetaRange>(ARangeName, AMaxCount, ARecyclable, AMinPeriodKeep,
                                          AMaxPeriodExpire);
}

std::unique_ptr<TPoolMetaSingleton> TPoolMetaFactory::Singleton(std::string_view AInstanceName,
                                                                bool AShared) {
  if (AInstanceName.empty())
    throw EKalveroException("TPoolMetaFactory", "Singleton",
                            "Singleton items have to be marked with a unique identifier name.");
  return std::make_unique<TPoolMetaSingleton>(AInstanceName, AShared);
}

// --- Items and collections --------------------------------------------------------------------------------

TPoolableCollection* TPoolableItem::Checked(TPoolableCollection* Collection,
                                            std::unique_ptr<TPoolMeta>& APoolMeta,
                                            const char* AItemClassName) {
  if (Collection != nullptr && !Collection->CrossCheck(*APoolMeta)) {
    const std::string MetaClass = APoolMeta->ClassName();
    APoolMeta.reset();
    throw ERangeError(Format("%s.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = '%s'",
                             {AItemClassName, MetaClass}));
  }
  return Collection;
}

TPoolableItem::TPoolableItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                             const char* AItemClassName)
    : TCollectionItem(Checked(Collection, APoolMeta, AItemClassName)), FPoolMeta(std::move(APoolMeta)) {}

TPoolableCollection::TPoolableCollection() = default;
TPoolableCollection::~TPoolableCollection() = default;

int TPoolableCollection::IndexOf(const TPoolMeta& AMeta) {
  for (int I = Count() - 1; I >= 0; --I)
    if (Items(I)->PoolMeta()->Equals(AMeta)) return I;
  return -1;
}

bool TPoolableCollection::CrossCheck(const TPoolMeta& AMeta) {
  if (!AMeta.IsCrossCheckCandidate()) return true;
  for (int I = 0; I < Count(); ++I)
    if (!AMeta.CrossCheckValidate(*Items(I)->PoolMeta())) return false;
  return true;
}

TPoolableItem* TPoolableCollection::Get(std::unique_ptr<TPoolMeta>& AMeta) {
  try {
    if (!AMeta->Validate())
      throw EKalveroException(ClassName(), "Get", "Invalid Pool Meta Data! Validation failed");
    const int Index = IndexOf(*AMeta);
    if (Index >= 0) {
      TPoolableItem* Item = Items(Index);
      Item->PoolMeta()->SetInUse(true, AMeta->InstanceName());
      AMeta.reset();
      return Item;
    }
    if (!FUnlimitedCapacity && FCapacity > 0 && Count() >= FCapacity)
      throw ERangeError(Format(
          "%s.Get: Capacity range overflow: Capacity = %d. by PoolMetaClass = '%s' and item "
          "'%s'.\rItems in pool collection: %s.",
          {ClassName(), FCapacity, AMeta->ClassName(), AMeta->InstanceName(), CollectItemNamesAsCSV()}));
    return nullptr;
  } catch (Exception& E) {
    AMeta.reset();
    E.SetMessage("TPoolableCollection.Get: " + E.Message());
    throw;
  }
}

void TPoolableCollection::Return(TPoolableItem* AItem) {
  if (AItem != nullptr) AItem->PoolMeta()->SetInUse(false, "");
}

std::string TPoolableCollection::CollectItemNamesAsCSV() const {
  std::string R;
  for (int I = 0; I < Count(); ++I) {
    if (I > 0) R += ", ";
    R += Items(I)->PoolMeta()->InstanceName();
  }
  return R;
}

// --- TPool ------------------------------------------------------------------------------------------------

TPool::TPool(TComponent* AOwner) : TComponent(RefuseSecondPool(AOwner)) {}

TPool::~TPool() {
  // Freed while still registered (not the normal program end): the collections' shutdown comes first, while
  // everything is usable; the owned components (the states) go after the collections.
  // A destructor must not throw: a collection whose shutdown fails is logged and freed all the same.
  if (Owner() != nullptr) (void)ShutdownCollections(this, false);
  FPoolCollectionList.Clear();
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    if (GNexus != nullptr && GNexus->Owner() == this) GNexus = nullptr; // the console root goes with its pool
  }
  DestroyComponents();
}

TPoolableCollection* TPool::FindCollection(std::string_view AClassName) const {
  const int I = IndexByClass(AClassName);
  return I >= 0 ? FPoolCollectionList.Items(I) : nullptr;
}

int TPool::IndexByClass(std::string_view AClassName) const {
  for (int I = 0; I < FPoolCollectionList.Count(); ++I)
    if (AClassName == FPoolCollectionList.Items(I)->ClassName()) return I;
  return -1;
}

void TPool::RemoveCollection(TPoolableCollection* Value) {
  FPoolCollectionList.Extract(Value);
}

void TPool::Return(TPoolableItem* AItem) {
  if (AItem == nullptr) return;
  for (TPoolableCollection* C : FPoolCollectionList)
    if (AItem->Collection() == C) {
      C->Return(AItem);
      return;
    }
}

namespace Poolable {
void SetLayout(TPoolLayout ALayout) {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  if (ALayout == GLayout) return;
  if (GNexus != nullptr || GConsolePool) throw Exception("Poolable.SetLayout: the pool is in use already");
  GLayout = ALayout;
}

TPoolLayout Layout() noexcept {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  return GLayout;
}

void Finalization() {
  TPool* P = nullptr;
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    if (Console()) P = GConsolePool.get();
  }
  const std::exception_ptr Error = ShutdownCollections(P, true);
  // The root goes first, with the shared instances that still use the pool's states. In the window layout
  // this is where the collections shut down and a failure is raised, once all is freed.
  Context::DestroyNexus();
  std::unique_ptr<TPool> Pool;
  {
    std::lock_guard<std::recursive_mutex> Guard(GContextLock);
    Pool = std::move(GConsolePool);
  }
  Pool.reset();
  if (Error) std::rethrow_exception(Error);
}

TPool* PoolAssigned() {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  if (Console()) return GConsolePool.get();
  if (GNexus == nullptr) return nullptr;
  return dynamic_cast<TPool*>(GNexus->FindComponent(PoolComponentName));
}

TPool* Pool() {
  std::lock_guard<std::recursive_mutex> Guard(GContextLock);
  if (TPool* P = PoolAssigned()) return P;
  if (Console()) {
    GConsolePool = std::make_unique<TPool>(nullptr);
    return GConsolePool.get();
  }
  TPool* P = TComponent::Make<TPool>(Context::Nexus());
  P->SetName(std::string(PoolComponentName));
  return P;
}
} // namespace Poolable

const TUnit PoolableUnit{"Poolable", nullptr, &Poolable::Finalization};

} // namespace kalvero
