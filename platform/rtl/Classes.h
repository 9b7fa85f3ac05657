// The class library's object model: TObject, TPersistent, the TComponent owner model, the
// TCollection/TCollectionItem pair and TObjectList<T>.
//
// Ownership: the component model is the one place where owning raw pointers are allowed, because the
// system's code frees components through their owners; everywhere else ownership is a std::unique_ptr or a
// value. A component created with an owner (Owner->Create<T>(args...) or TComponent::Make<T>(Owner, args...),
// which both call `new T(Owner, args...)`) is freed by that owner; a component freed by someone else (delete)
// first removes itself from its owner. A component without an owner is held by the caller, normally in a
// std::unique_ptr. The same holds for collection items (owned by their collection) and for the objects of a
// TObjectList with OwnsObjects set.
//
// C++ destroys a derived class's members before ~TComponent runs; a component whose owned children use its
// own members while they are destroyed should call DestroyComponents() first in its destructor.
#pragma once

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero {

KALVERO_EXCEPTION_CLASS(EComponentError, Exception);

// The root of the class library's objects: something a list can own and free through a base pointer.
class TObject {
public:
  virtual ~TObject() = default;
};

class TPersistent : public TObject {};

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
  // Inserts the new component into AOwner's list when AOwner is not null.
  explicit TComponent(TComponent* AOwner);
  // Frees the owned components (last first), tells the components that asked for a free notification, and
  // leaves the owner's list.
  ~TComponent() override;

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Creates a component owned by this one: new T(this, args...).
  template <class T, class... TArgs> T* Create(TArgs&&... AArgs) {
    return new T(this, std::forward<TArgs>(AArgs)...);
  }
  // Same with an explicit owner (which may be null: then the caller owns the result).
  template <class T, class... TArgs> static T* Make(TComponent* AOwner, TArgs&&... AArgs) {
    return new T(AOwner, std::forward<TArgs>(AArgs)...);
  }

  TComponent* Owner() const noexcept { return FOwner; }
  const std::string& Name() const noexcept { return FName; }
  // Raises EComponentError for a name that is not an identifier ("'%s' is not a valid component name") or
  // that another component of the same owner already has, compared without case ("A component named %s
  // already exists"). The empty name is always allowed.
  void SetName(const std::string& AName);

  int ComponentCount() const noexcept { return static_cast<int>(FComponents.size()); }
  // Raises EListError when AIndex is out of range.
  TComponent* Components(int AIndex) const;
  // Index in the owner's list, -1 without owner.
  int ComponentIndex() const noexcept;
  // The owned component with that name, compared without case (A-Z only); null for the empty name or none.
  TComponent* FindComponent(std::string_view AName) const noexcept;

  // Takes AComponent over (removing it from its previous owner first).
  void InsertComponent(TComponent* AComponent);
  // Gives AComponent up without freeing it; its owner becomes null and the caller owns it.
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component now, last first.
  void DestroyComponents() noexcept;

  // Asks for a Notification(AComponent, opRemove) call when AComponent is destroyed (and the reverse).
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  bool Destroying() const noexcept { return FDestroying; }

  // Free-form number for the application's use.
  std::intptr_t Tag = 0;

protected:
  // Called on the owner for every component inserted into it or removed from it, and on the components that
  // asked for a free notification when the component is destroyed.
  virtual void Notification(TComponent* AComponent, TOperation AOperation);

private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void ValidateRename(TComponent* AComponent, std::string_view ACurName, std::string_view ANewName) const;

  TComponent* FOwner = nullptr;
  std::string FName;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  bool FDestroying = false;
};

// Frees a component (or any object) and sets the pointer to null.
template <class T> void FreeAndNil(T*& AObject) {
  T* obj = AObject;
  AObject = nullptr;
  delete obj;
}

// Is AName a valid identifier: a letter or "_" then letters, digits and "_" (non-ASCII letters allowed).
bool IsValidIdent(std::string_view AName) noexcept;

// --- Collections -------------------------------------------------------------------------------------------

class TCollection;

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
public:
  // Adds the item to ACollection (which then owns it) when ACollection is not null.
  explicit TCollectionItem(TCollection* ACollection);
  // Leaves the collection.
  ~TCollectionItem() override;

  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  TCollection* Collection() const noexcept { return FCollection; }
  // Moves the item to another collection (or to none: the caller then owns it).
  void SetCollection(TCollection* AValue);
  int Index() const noexcept;
  void SetIndex(int AValue);
  // Unique number within its collection, never reused.
  int ID() const noexcept { return FID; }
  virtual std::string DisplayName() const;

private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  int FID = 0;
};

class TCollection : public TPersistent {
public:
  using TItemFactory = std::function<TCollectionItem*(TCollection*)>;

  // AItemClass makes the items that Add() and Insert() create; without it they are plain TCollectionItems.
  explicit TCollection(TItemFactory AItemClass = {});
  ~TCollection() override;

  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  int Count() const noexcept { return static_cast<int>(FItems.size()); }
  // Raises EListError when AIndex is out of range.
  TCollectionItem* Items(int AIndex) const;
  TCollectionItem* operator[](int AIndex) const { return Items(AIndex); }

  TCollectionItem* Add();
  TCollectionItem* Insert(int AIndex);
  // Creates an item of type T: new T(this, args...); it is appended.
  template <class T, class... TArgs> T* AddItem(TArgs&&... AArgs) {
    return new T(this, std::forward<TArgs>(AArgs)...);
  }
  // Frees the item at AIndex.
  void Delete(int AIndex);
  // Frees every item.
  void Clear();
  TCollectionItem* FindItemID(int AID) const noexcept;

  void BeginUpdate() noexcept { ++FUpdateCount; }
  void EndUpdate();
  int UpdateCount() const noexcept { return FUpdateCount; }

  auto begin() const noexcept { return FItems.begin(); }
  auto end() const noexcept { return FItems.end(); }

protected:
  // cnAdded after an item joined (from TCollectionItem's constructor, before a descendant's constructor body
  // ran); cnDeleting before Delete/Clear free an item; cnExtracting whenever an item leaves, also from its
  // destructor, when only its TCollectionItem part is left.
  virtual void Notify(TCollectionItem* AItem, TCollectionNotification AAction);
  // Called after a change (with null for a change of many items) unless an update is in progress.
  virtual void Update(TCollectionItem* AItem);

private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* AItem);
  void RemoveItem(TCollectionItem* AItem);
  void Changed();

  TItemFactory FItemClass;
  std::vector<TCollectionItem*> FItems;
  int FNextID = 0;
  int FUpdateCount = 0;
};

// A collection whose items are all of type TItem (derived from TCollectionItem), with typed access.
template <class TItem> class TCollectionOf : public TCollection {
public:
  TCollectionOf() : TCollection([](TCollection* C) -> TCollectionItem* { return new TItem(C); }) {}
  explicit TCollectionOf(TItemFactory AItemClass) : TCollection(std::move(AItemClass)) {}
  TItem* Items(int AIndex) const { return static_cast<TItem*>(TCollection::Items(AIndex)); }
  TItem* operator[](int AIndex) const { return Items(AIndex); }
  TItem* Add() { return static_cast<TItem*>(TCollection::Add()); }
};

// --- TObjectList -------------------------------------------------------------------------------------------

[[noreturn]] void RaiseListIndexError(int AIndex);

// A list of object pointers that frees its objects when OwnsObjects is set (the default), as the platform's
// TObjectList did: on Delete, Remove, Clear, on replacing an item and at destruction. Extract takes an item
// out without freeing it. Null items are allowed.
template <class T> class TObjectList {
public:
  explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TObjectList() { Clear(); }
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  TObjectList(TObjectList&& AOther) noexcept
      : FItems(std::move(AOther.FItems)), FOwnsObjects(AOther.FOwnsObjects) {
    AOther.FItems.clear();
  }
  TObjectList& operator=(TObjectList&& AOther) noexcept {
    if (this != &AOther) {
      Clear();
      FItems = std::move(AOther.FItems);
      AOther.FItems.clear();
      FOwnsObjects = AOther.FOwnsObjects;
    }
    return *this;
  }

  bool OwnsObjects() const noexcept { return FOwnsObjects; }
  void SetOwnsObjects(bool AValue) noexcept { FOwnsObjects = AValue; }

  int Count() const noexcept { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const noexcept { return FItems.empty(); }
  T* Items(int AIndex) const { return FItems[Check(AIndex)]; }
  T* operator[](int AIndex) const { return Items(AIndex); }
  // Replaces the item; the old one is freed when the list owns its objects (and differs from the new one).
  void SetItem(int AIndex, T* AItem) {
    T*& slot = FItems[Check(AIndex)];
    T* old = slot;
    slot = AItem;
    if (FOwnsObjects && old != AItem) delete old;
  }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  int Add(T* AItem) {
    FItems.push_back(AItem);
    return Count() - 1;
  }
  template <class U> int Add(std::unique_ptr<U> AItem) {
    FItems.push_back(AItem.get());
    AItem.release();
    return Count() - 1;
  }
  void Insert(int AIndex, T* AItem) {
    if (AIndex < 0 || AIndex > Count()) RaiseListIndexError(AIndex);
    FItems.insert(FItems.begin() + AIndex, AItem);
  }
  void Delete(int AIndex) {
    T* old = FItems[Check(AIndex)];
    FItems.erase(FItems.begin() + AIndex);
    if (FOwnsObjects) delete old;
  }
  // Removes the first occurrence of AItem (freeing it when owned); its former index, or -1.
  int Remove(T* AItem) {
    int i = IndexOf(AItem);
    if (i >= 0) Delete(i);
    return i;
  }
  // Takes AItem out without freeing it; AItem, or null when it was not in the list.
  T* Extract(T* AItem) {
    int i = IndexOf(AItem);
    if (i < 0) return nullptr;
    FItems.erase(FItems.begin() + i);
    return AItem;
  }
  // Takes the item at AIndex out; the caller owns it.
  std::unique_ptr<T> ExtractAt(int AIndex) {
    T* item = FItems[Check(AIndex)];
    FItems.erase(FItems.begin() + AIndex);
    return std::unique_ptr<T>(item);
  }
  void Clear() {
    std::vector<T*> items;
    items.swap(FItems);
    if (FOwnsObjects)
      for (auto it = items.rbegin(); it != items.rend(); ++it) delete *it;
  }
  int IndexOf(const T* AItem) const noexcept {
    auto it = std::find(FItems.begin(), FItems.end(), AItem);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
  }
  void Exchange(int AIndex1, int AIndex2) { std::swap(FItems[Check(AIndex1)], FItems[Check(AIndex2)]); }
  void Move(int ACurIndex, int ANewIndex) {
    T* item = FItems[Check(ACurIndex)];
    Check(ANewIndex);
    FItems.erase(FItems.begin() + ACurIndex);
    FItems.insert(FItems.begin() + ANewIndex, item);
  }
  // Sorts with ACompare(a, b) < 0 meaning a comes first; equal items keep their order.
  template <class TCompare> void Sort(TCompare ACompare) {
    std::stable_sort(FItems.begin(), FItems.end(), [&](T* A, T* B) { return ACompare(A, B) < 0; });
  }

  auto begin() const noexcept { return FItems.begin(); }
  auto end() const noexcept { return FItems.end(); }

private:
  std::size_t Check(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) RaiseListIndexError(AIndex);
    return static_cast<std::size_t>(AIndex);
  }

  std::vector<T*> FItems;
  bool FOwnsObjects;
};

} // namespace kalvero
