// Unit PoolableState: the state pool, the one place where database states are made, kept and handed out:
// one shared read-only default state, named writable states for units of work, and a single-user state
// instead of both when single-user mode is on. It owns the process's parameter sets (loading the logon file
// on the first request) and announces new connections (41) and its own shutdown (42) on the broadcaster.
//
// All of it runs under one re-entrant lock: an observer of message 41 takes another state from this pool on
// the same thread while the lock is held.
#pragma once

#include "data/DBState.h"
#include "data/DbUser.h"
#include "data/Poolable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kalvero {

class TStateCollection;

class TStateItem : public TPoolableItem {
public:
  // Makes the item's state (owned by the pool component) from the meta's parameters. Raises
  // EKalveroException when the meta names another server or database than the current parameter set.
  TStateItem(TStateCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta);
  const char* ClassName() const noexcept override { return "TStateItem"; }

  TDbState* DbState() const noexcept { return FDbState; }
  // The item's parameters no longer match the current parameter set.
  bool DBUserChanged() const;

private:
  friend class TStateCollection;
  TDbState* FDbState = nullptr;
  // A user switch waits for the state to come back (its unit of work must not lose its transaction).
  bool FUserSwitchPending = false;
};

class TStateCollection : public TPoolableCollection {
public:
  static constexpr const char* StaticClassName() { return "TStateCollection"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  TStateCollection();
  ~TStateCollection() override;

  // The default state (shared, read-only unless single-user mode); without WithPut none is made.
  TDbState* Get(TDbAccessProviderType AProvider, bool WithPut);
  // A writable state for the unit of work AName: a free range item with the same parameters, or a new one;
  // AReserved: the one reserved state of that name.
  TDbState* Get(std::string_view AName, bool AReserved, TDbAccessProviderType AProvider);
  // A state for a meta the caller built with its own connection parameters.
  TDbState* Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider, bool ANotify);
  // Gives a state back; raises EKalveroException while it has an open server transaction.
  void Return(TDbState* AState);
  using TPoolableCollection::Return;

  // Makes sure the parameter list holds the logon file's set.
  void Init();
  // Registers a parameter set given as "name=value" pairs separated by ";" and makes it current.
  void Init(TPoolType APoolType, std::string_view ConnectionString);
  // The same from a list, so that no value can be split into further parameters.
  void Init(TPoolType APoolType, const TStrings& AParams);
  // The logon file to read instead of searching for it; takes effect when the first set is loaded.
  void SetDbUserFilePath(std::string_view AValue);
  // Switches the connections to a signed-in user's own login (nothing with more than two states).
  void UpdateSystemUser(std::string_view AUserName);

  static std::unique_ptr<TPoolMeta> Read(std::string_view AServerName, std::string_view ADatabaseName,
                                         std::string_view AUser_Name, std::string_view APassword);
  static std::unique_ptr<TPoolMeta> Reserve(std::string_view AInstanceName, std::string_view AServerName,
                                            std::string_view ADatabaseName, std::string_view AUser_Name,
                                            std::string_view APassword);
  static std::unique_ptr<TPoolMeta> Write(std::string_view AUsedByName, std::string_view AServerName,
                                          std::string_view ADatabaseName, std::string_view AUser_Name,
                                          std::string_view APassword);

  // Broadcasts message 42 by the program's rules while the pool is usable, then refuses further requests.
  void Shutdown(bool AtProgramEnd) override;

  TDbUserCollection* DBUserList();
  // The default state once made and connected; null before.
  TDbState* DefaultStateCached() const noexcept { return FDefaultState.load(std::memory_order_acquire); }
  TStateItem* Items(int AIndex) const { return static_cast<TStateItem*>(TCollection::Items(AIndex)); }
  // The item holding AState; null when none.
  TStateItem* ItemOf(const TDbState* AState) const;
  std::recursive_mutex& CriticalSection() noexcept { return FCriticalSection; }

  bool SingleUserMode = false;
  std::function<void(TDbState*)> OnDefaultStateConnect;

private:
  void CheckOpen() const;
  void UpdateMeta(TPoolMeta& AMeta, TDbAccessProviderType AProvider);
  void PrepareConnection(TDbState* AState, bool AReused);
  TStateItem* CreateItem(std::unique_ptr<TPoolMeta> AMeta);
  void SwitchUser(TStateItem* AItem);
  void Notify41(TDbState* AState, int ACountBefore, std::string_view AName);

  std::unique_ptr<TDbUserCollection> FDbUserList;
  std::recursive_mutex FCriticalSection;
  std::atomic<TDbState*> FDefaultState{nullptr};
  std::string FDbUserFilePath;
  bool FClosing = false;
};

namespace PoolableState {
// The state pool, made through the pool on first use.
TStateCollection* StatePool();
// The state pool when it exists, else null.
TStateCollection* StatePoolAssigned();
} // namespace PoolableState

} // namespace kalvero
