// Unit Poolable: the process-wide root component, the pool component under it with one pooled collection per
// collection class, pooled items, and the metas that say how an item is shared: one shared instance, one
// reserved instance, or a recyclable range of instances under a name.
//
// Two layouts of root and pool: the window programs hang the pool "TPool_Singleton" under the root; the
// console program keeps one pool of its own, without owner, and the root is the pool's child "Nexus".
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

enum class TPoolLayout { plWindow, plConsole };

// The root component that owns everything pooled.
class Context {
public:
  Context() = delete;
  // Created when missing (in the console layout under the pool, which is created first when missing).
  static TComponent* Nexus();
  // Window layout: shuts the state pool down (message 42 by the program's rules), then frees the pool and the
  // root and forgets them. Console layout: frees the root alone; the pool stays until its unit ends.
  // A collection whose shutdown fails is logged; the first such error is raised, prefixed "TPool.Destroy1: ",
  // once the pool and the root are freed.
  static void DestroyNexus();
  static bool NexusAssigned() noexcept;
};

class TPoolMeta;
using TPoolMetaEvent = std::function<void(TPoolMeta*)>;

class TPoolMeta : public TObject {
public:
  TPoolMeta() = default;

  virtual const char* ClassName() const noexcept { return "TPoolMeta"; }
  virtual bool CrossCheckValidate(const TPoolMeta& AOther) const;
  virtual bool Equals(const TPoolMeta& AOther) const;
  virtual bool IsCrossCheckCandidate() const { return false; }
  virtual bool Validate() const = 0;
  virtual void SetStateChanged(TDateTime Value);
  virtual void SetInUse(bool AInUse, std::string_view AInstanceName);

  bool InUse() const noexcept { return FInUse; }
  TDateTime StateChanged() const noexcept { return FStateChanged; }
  const std::string& InstanceNameOld() const noexcept { return FInstanceNameOld; }
  const std::string& InstanceName() const noexcept { return FInstanceName; }
  TStringList& Params() noexcept { return FParams; }
  const TStringList& Params() const noexcept { return FParams; }

  virtual bool IsSharedSingleton() const { return false; }
  virtual bool IsSingleton() const { return false; }
  virtual bool IsRange() const { return false; }

protected:
  // Called at the end of the derived constructors (virtual calls reach them only then): a meta is created
  // in use under its name.
  void Init(std::string_view AInstanceName) {
    FInUse = true;
    SetInUse(true, AInstanceName);
  }

private:
  bool FInUse = false;
  TDateTime FStateChanged = 0;
  std::string FInstanceNameOld;
  std::string FInstanceName;
  TStringList FParams;
};

class TPoolMetaSingleton : public TPoolMeta {
public:
  TPoolMetaSingleton(std::string_view AInstanceName, bool AShared);
  const char* ClassName() const noexcept override { return "TPoolMetaSingleton"; }
  bool Equals(const TPoolMeta& AOther) const override;
  bool IsCrossCheckCandidate() const override { return !FShared; }
  bool Validate() const override { return !InstanceName().empty(); }
  bool Shared() const noexcept { return FShared; }
  bool IsSharedSingleton() const override { return FShared; }
  bool IsSingleton() const override { return true; }

private:
  bool FShared;
};

class TPoolMetaRange : public TPoolMeta {
public:
  TPoolMetaRange(std::string_view ARangeName, int AMaxCount, bool ARecyclable, int AMinPeriodKeep,
                 int AMaxPeriodExpire);
  const char* ClassName() const noexcept override { return "TPoolMetaRange"; }
  bool Equals(const TPoolMeta& AOther) const override;
  bool IsCrossCheckCandidate() const override { return true; }
  bool Validate() const override { return true; }
  void SetStateChanged(TDateTime Value) override;

  int MaxCount() const noexcept { return FMaxCount; }
  bool Recyclable() const noexcept { return FRecyclable; }
  int MinPeriodKeep() const noexcept { return FMinPeriodKeep; }
  int MaxPeriodExpire() const noexcept { return FMaxPeriodExpire; }

  // Recorded; nothing in the system expires items or assigns these.
  TPoolMetaEvent OnRangeMaxCountEvent;
  TPoolMetaEvent OnMaxPeriodExpireEvent;
  TPoolMetaEvent OnMinPeriodKeepEvent;
  bool IsRange() const override { return true; }

private:
  int FMaxCount;
  bool FRecyclable;
  int FMinPeriodKeep;
  int FMaxPeriodExpire;
};

class TPoolMetaFactory : public TObject {
public:
  // Raises EKalveroException for a count of 1 or below 0, periods without ARecyclable, or an expiry period
  // not above the keep period.
  static std::unique_ptr<TPoolMetaRange> Range(std::string_view ARangeName, int AMaxCount, bool ARecyclable,
                                               int AMinPeriodKeep, int AMaxPeriodExpire);
  // Raises EKalveroException for an empty name.
  static std::unique_ptr<TPoolMetaSingleton> Singleton(std::string_view AInstanceName, bool AShared);
};

class TPoolableCollection;

class TPoolableItem : public TCollectionItem {
public:
  // Cross-checks APoolMeta against the collection's items (ERangeError "...BeforeCreateCheck..." when
  // refused, the meta then freed) and joins the collection, owning the meta.
  TPoolableItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta)
      : TPoolableItem(Collection, std::move(APoolMeta), "TPoolableItem") {}
  virtual const char* ClassName() const noexcept { return "TPoolableItem"; }
  TPoolMeta* PoolMeta() const noexcept { return FPoolMeta.get(); }

protected:
  // AItemClassName names the derived class in the cross-check error.
  TPoolableItem(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta,
                const char* AItemClassName);

private:
  static TPoolableCollection* Checked(TPoolableCollection* Collection, std::unique_ptr<TPoolMeta>& APoolMeta,
                                      const char* AItemClassName);
  std::unique_ptr<TPoolMeta> FPoolMeta;
};

class TPoolableCollection : public TCollection {
public:
  TPoolableCollection();
  ~TPoolableCollection() override;

  virtual const char* ClassName() const noexcept { return "TPoolableCollection"; }

  // The last item whose meta Equals AMeta; -1 when none.
  virtual int IndexOf(const TPoolMeta& AMeta);
  virtual bool CrossCheck(const TPoolMeta& AMeta);
  // The pooled item for AMeta, reused and renamed (AMeta is then freed), or null: the caller creates the
  // item with AMeta, which it still holds. On an error AMeta is freed and the message is prefixed
  // "TPoolableCollection.Get: ".
  virtual TPoolableItem* Get(std::unique_ptr<TPoolMeta>& AMeta);
  // The item becomes free; it stays in the collection.
  virtual void Return(TPoolableItem* AItem);
  // First step of freeing the pool, while everything is still usable. AtProgramEnd: the normal end of the
  // program (the pool is being taken off the root).
  virtual void Shutdown(bool AtProgramEnd) { (void)AtProgramEnd; }

  TPoolableItem* Items(int AIndex) const { return static_cast<TPoolableItem*>(TCollection::Items(AIndex)); }
  // Instance names of the items, in order, joined by ", ".
  std::string CollectItemNamesAsCSV() const;

  int Capacity() const noexcept { return FCapacity; }
  void SetCapacity(int AValue) noexcept { FCapacity = AValue; }
  bool UnlimitedCapacity() const noexcept { return FUnlimitedCapacity; }
  void SetUnlimitedCapacity(bool AValue) noexcept { FUnlimitedCapacity = AValue; }
  bool Recyclable() const noexcept { return FRecyclable; }
  void SetRecyclable(bool AValue) noexcept { FRecyclable = AValue; }

private:
  bool FRecyclable = false;
  bool FUnlimitedCapacity = false;
  int FCapacity = 0;
};

// The pool component "TPool_Singleton" under the root, with its pooled collections.
class TPool : public TComponent {
public:
  // In the console layout a second pool beside the unit's one is refused (Exception).
  explicit TPool(TComponent* AOwner);
  ~TPool() override;

  // The collection of class T (found by class name), created when missing.
  template <class T> T* GetCollection() {
    const int I = IndexByClass(T::StaticClassName());
    if (I >= 0) return static_cast<T*>(FPoolCollectionList.Items(I));
    auto Created = std::make_unique<T>();
    T* Result = Created.get();
    FPoolCollectionList.Add(std::move(Created));
    return Result;
  }
  // The collection of that class name, null when none.
  TPoolableCollection* FindCollection(std::string_view AClassName) const;
  int IndexByClass(std::string_view AClassName) const;
  // Takes a collection out of the list without freeing it.
  void RemoveCollection(TPoolableCollection* Value);
  // Gives AItem back to the collection that holds it.
  void Return(TPoolableItem* AItem);
  const TObjectList<TPoolableCollection>& List() const noexcept { return FPoolCollectionList; }

private:
  TObjectList<TPoolableCollection> FPoolCollectionList;
};

namespace Poolable {
// The program chooses its layout first, before anything is pooled (Exception when a pool or root exists).
void SetLayout(TPoolLayout ALayout);
TPoolLayout Layout() noexcept;
// Unit end: the state pool's shutdown, then everything pooled: the root and the pool (freed also when a
// shutdown fails, which is then raised as DestroyNexus raises it).
void Finalization();
// The pool, created under the root when missing.
TPool* Pool();
// The pool when it exists, else null (creates nothing).
TPool* PoolAssigned();
} // namespace Poolable

extern const TUnit PoolableUnit;

} // namespace kalvero
