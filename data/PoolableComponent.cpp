/*
 * Keeps opened components for reuse under a meta that records name, class, server and connection.
 * GetComponent and PutComponent build that meta through the same helpers, Reserve for singletons
 * and Range for the rest, so a later request can match what was put in. A singleton is marked free
 * at once and may be handed to several users, while a range item stays held until Drop finds it by
 * its component pointer.
 */
#include "data/PoolableComponent.h"

#include "core/SystemClassComponent.h"
#include "data/XState.h"

namespace kalvero {

TComponentItem::TComponentItem(TComponentCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                               TComponent* AComponent)
    : TPoolableItem(Collection, std::move(APoolMeta), "TComponentItem"), FComponent(AComponent) {}

TComponentCollection::TComponentCollection() {
  SetCapacity(50);
}

// HostName and ConnectionId are read at the time of the call, so a state that later gets another
// process number no longer yields the same parameters. Without a state both lines are left out.
void TComponentCollection::UpdateMeta(TPoolMeta& AMeta, std::string_view AInstanceName, TDbState* AState,
                                      std::string_view AClassName) {
  TStringList& P = AMeta.Params();
  P.Add("InstanceName=" + std::string(AInstanceName));
  P.Add("ClassName=" + std::string(AClassName));
  if (AState != nullptr) {
    P.Add("HostName=" + AState->GetServerName());
    P.Add("ConnectionId=" + std::to_string(AState->GetSPID()));
  }
}

std::unique_ptr<TPoolMeta> TComponentCollection::Range(std::string_view AName, std::string_view AClassName,
                                                       TDbState* AState) {
  std::unique_ptr<TPoolMeta> Meta = TPoolMetaFactory::Range(AName, 0, false, 0, 0);
  UpdateMeta(*Meta, AName, AState, AClassName);
  return Meta;
}

std::unique_ptr<TPoolMeta> TComponentCollection::Reserve(std::string_view AName, std::string_view AClassName,
                                                         TDbState* AState, bool AShared) {
  std::unique_ptr<TPoolMeta> Meta = TPoolMetaFactory::Singleton(AName, AShared);
  UpdateMeta(*Meta, AName, AState, AClassName);
  return Meta;
}

// Reached from the templates in the header when T is no pooled class: such a call compiles and
// fails when it runs.
void TComponentCollection::Unsupported(const char* AProcName) const {
  throw EKalveroException(ClassName(), AProcName,
                          "Currently only TBaseMX and TBaseQuery or any derived classes supported!");
}

TComponent* TComponentCollection::GetComponent(std::string_view AClassName, std::string_view AName,
                                               TDbState* AState, bool ASingleton) {
  std::unique_ptr<TPoolMeta> Meta;
  // Testing for a default state first means that a lookup does not ask for one that is not there.
  if (ASingleton && TXState::GetDefaultStateAssigned()) {
    const bool Shared = AState != nullptr && AState->GetTitle() == TXState::GetDefaultState()->GetTitle();
    Meta = Reserve(AName, AClassName, AState, Shared);
  } else {
    Meta = Range(AName, AClassName, AState);
  }
  TPoolableItem* Found = TPoolableCollection::Get(Meta);
  if (Found == nullptr) return nullptr;
  if (ASingleton) Found->PoolMeta()->SetInUse(false, ""); // handed out without being held
  return static_cast<TComponentItem*>(Found)->Component();
}

void TComponentCollection::PutComponent(std::string_view AName, TComponent* AComponent,
                                        std::string_view AClassName, TDbState* AState, bool ASingleton,
                                        bool AShared) {
  std::unique_ptr<TPoolMeta> Meta =
      ASingleton ? Reserve(AName, AClassName, AState, AShared) : Range(AName, AClassName, AState);
  // When the cross-check refuses the meta, the constructor throws and nothing is pooled; the
  // component itself stays with its owner.
  auto* Item = new TComponentItem(this, std::move(Meta), AComponent); // owned by this collection
  if (ASingleton) Item->PoolMeta()->SetInUse(false, "");
}

// Compares pointers and frees the pool item, not the component, which can then be found again.
void TComponentCollection::Drop(TComponent* AComponent) {
  for (int I = 0; I < Count(); ++I)
    if (Items(I)->Component() == AComponent) {
      Return(Items(I));
      return;
    }
}

namespace PoolableComponent {
TComponentCollection* ComponentPool() {
  return Poolable::Pool()->GetCollection<TComponentCollection>();
}
} // namespace PoolableComponent

} // namespace kalvero
