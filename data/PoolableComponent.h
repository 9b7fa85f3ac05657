// Unit PoolableComponent: the pool of opened query components and business modules, per name, class,
// server and connection, so that business classes can share an instance instead of reading again.
//
// A pooled class is a component that runs on a database state (it answers State()); queries and business
// modules do. The components are owned by their owner (as a rule the pool component), never by the pool
// items.
#pragma once

#include "data/DBState.h"
#include "data/Poolable.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

template <class T>
concept TPooledComponentClass = std::derived_from<T, TComponent> && requires(const T* AComponent) {
  { AComponent->State() } -> std::convertible_to<TDbState*>;
  { T::StaticClassName() } -> std::convertible_to<const char*>;
};

class TComponentCollection;

class TComponentItem : public TPoolableItem {
public:
  TComponentItem(TComponentCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                 TComponent* AComponent);
  const char* ClassName() const noexcept override { return "TComponentItem"; }
  TComponent* Component() const noexcept { return FComponent; }

private:
  TComponent* FComponent;
};

class TComponentCollection : public TPoolableCollection {
public:
  static constexpr const char* StaticClassName() { return "TComponentCollection"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  TComponentCollection();

  static std::unique_ptr<TPoolMeta> Range(std::string_view AName, std::string_view AClassName,
                                          TDbState* AState);
  static std::unique_ptr<TPoolMeta> Reserve(std::string_view AName, std::string_view AClassName,
                                            TDbState* AState, bool AShared);
  // InstanceName, ClassName, and with a state its HostName and ConnectionId (the server process number).
  static void UpdateMeta(TPoolMeta& AMeta, std::string_view AInstanceName, TDbState* AState,
                         std::string_view AClassName);

  // The pooled component of class T under AName on AState; null when none.
  template <class T> T* Get(std::string_view AName, TDbState* AState, bool ASingleton) {
    if constexpr (!TPooledComponentClass<T>) {
      Unsupported("Get");
      return nullptr;
    } else {
      return static_cast<T*>(GetComponent(T::StaticClassName(), AName, AState, ASingleton));
    }
  }
  // Puts a newly made component into the pool; a singleton is free again at once, a range item stays
  // held until Drop.
  template <class T> void Put(std::string_view AName, T* AComponent, bool ASingleton, bool AShared) {
    if constexpr (!TPooledComponentClass<T>) {
      Unsupported("Put");
    } else {
      PutComponent(AName, AComponent, T::StaticClassName(), AComponent->State(), ASingleton, AShared);
    }
  }
  // Gives a pooled component back; nothing for a component that is not pooled.
  void Drop(TComponent* AComponent);

  TComponentItem* Items(int AIndex) const { return static_cast<TComponentItem*>(TCollection::Items(AIndex)); }

private:
  [[noreturn]] void Unsupported(const char* AProcName) const;
  TComponent* GetComponent(std::string_view AClassName, std::string_view AName, TDbState* AState,
                           bool ASingleton);
  void PutComponent(std::string_view AName, TComponent* AComponent, std::string_view AClassName,
                    TDbState* AState, bool ASingleton, bool AShared);
};

namespace PoolableComponent {
TComponentCollection* ComponentPool();
} // namespace PoolableComponent

} // namespace kalvero
