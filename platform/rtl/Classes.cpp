#include "platform/rtl/Classes.h"

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <string>

namespace kalvero {

namespace {} // namespace

void RaiseListIndexError(int AIndex) {
  throw EListError("List index out of bounds (" + std::to_string(AIndex) + ")");
}

bool IsValidIdent(std::string_view AName) noexcept {
  if (AName.empty()) return false;
  bool first = true;
  std::size_t pos = 0;
  while (pos < AName.size()) {
    char32_t c = utf8::Decode(AName, pos);
    bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' ||
                  (c >= 0xC0 && c != utf8::ReplacementChar && c != 0xD7 && c != 0xF7);
    bool digit = c >= U'0' && c <= U'9';
    if (!(letter || (!first && digit))) return false;
    first = false;
  }
  return true;
}

// --- TComponent --------------------------------------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  FDestroying = true;
  // Tell those that hold a reference to us; each removes its own link.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    // Drop the reverse link so that the other does not call back into us.
    auto& back = other->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    other->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& AName) {
  if (FName == AName) return;
  if (!AName.empty() && !IsValidIdent(AName))
    throw EComponentError("'" + AName + "' is not a valid component name");
  if (FOwner)
    FOwner->ValidateRename(this, FName, AName);
  else
    ValidateRename(nullptr, FName, AName);
  FName = AName;
}

void TComponent::ValidateRename(TComponent* AComponent, std::string_view ACurName,
                                std::string_view ANewName) const {
  if (AComponent && !ANewName.empty() && !SameText(ACurName, ANewName)) {
    TComponent* found = FindComponent(ANewName);
    if (found && found != AComponent)
      throw EComponentError("A component named " + std::string(ANewName) + " already exists");
  }
}

TComponent* TComponent::Components(int AIndex) const {
  if (AIndex < 0 || AIndex >= ComponentCount()) RaiseListIndexError(AIndex);
  return FComponents[static_cast<std::size_t>(AIndex)];
}

int TComponent::ComponentIndex() const noexcept {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const noexcept {
  if (AName.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, AName)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  ValidateRename(AComponent, "", AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  Notification(AComponent, TOperation::opRemove);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
  if (it != FComponents.end()) FComponents.erase(it);
  AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents() noexcept {
  while (!FComponents.empty()) {
    TComponent* instance = FComponents.back();
    Remove(instance);
    delete instance;
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
  auto& back = AComponent->FFreeNotifies;
  if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent),
                      FFreeNotifies.end());
  auto& back = AComponent->FFreeNotifies;
  back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation AOperation) {
  // The owned components hear of removals too, as on the platform, so that references between siblings clear.
  if (AOperation == TOperation::opRemove && AComponent)
    for (TComponent* c : FComponents)
      if (c != AComponent) c->Notification(AComponent, AOperation);
}

// --- TCollectionItem ---------------------------------------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection* ACollection) {
  SetCollection(ACollection);
}

TCollectionItem::~TCollectionItem() {
  if (FCollection) FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* AValue) {
  if (FCollection == AValue) return;
  if (FCollection) FCollection->RemoveItem(this);
  if (AValue) AValue->InsertItem(this);
}

int TCollectionItem::Index() const noexcept {
  if (!FCollection) return -1;
  const auto& list = FCollection->FItems;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TCollectionItem::SetIndex(int AValue) {
  int cur = Index();
  if (cur < 0 || AValue == cur) return;
  auto& list = FCollection->FItems;
  if (AValue < 0) AValue = 0;
  if (AValue >= static_cast<int>(list.size())) AValue = static_cast<int>(list.size()) - 1;
  list.erase(list.begin() + cur);
  list.insert(list.begin() + AValue, this);
  FCollection->Changed();
}

std::string TCollectionItem::DisplayName() const {
  return "TCollectionItem";
}

// --- TCollection -------------------------------------------------------------------------------------------

TCollection::TCollection(TItemFactory AItemClass) : FItemClass(std::move(AItemClass)) {}

TCollection::~TCollection() {
  FUpdateCount = 1; // no Update calls into a half-destroyed descendant
  Clear();
}

TCollectionItem* TCollection::Items(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) RaiseListIndexError(AIndex);
  return FItems[static_cast<std::size_t>(AIndex)];
}

TCollectionItem* TCollection::Add() {
  if (FItemClass) return FItemClass(this);
  return new TCollectionItem(this);
}

TCollectionItem* TCollection::Insert(int AIndex) {
  TCollectionItem* item = Add();
  item->SetIndex(AIndex);
  return item;
}

void TCollection::Delete(int AIndex) {
  TCollectionItem* item = Items(AIndex);
  Notify(item, TCollectionNotification::cnDeleting);
  delete item; // leaves the list in its destructor
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  while (!FItems.empty()) {
    TCollectionItem* item = FItems.back();
    Notify(item, TCollectionNotification::cnDeleting);
    delete item;
  }
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int AID) const noexcept {
  for (TCollectionItem* item : FItems)
    if (item->FID == AID) return item;
  return nullptr;
}

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Update(TCollectionItem*) {}

void TCollection::InsertItem(TCollectionItem* AItem) {
  FItems.push_back(AItem);
  AItem->FCollection = this;
  AItem->FID = FNextID++;
  Notify(AItem, TCollectionNotification::cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* AItem) {
  auto it = std::find(FItems.begin(), FItems.end(), AItem);
  if (it != FItems.end()) {
    Notify(AItem, TCollectionNotification::cnExtracting);
    FItems.erase(it);
  }
  AItem->FCollection = nullptr;
  Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

} // namespace kalvero
