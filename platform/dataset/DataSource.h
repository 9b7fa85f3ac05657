// The data source: the link between a dataset and what reads it (a report's data pipeline). It does not own
// the dataset, and forgets it when the dataset goes.
#pragma once

#include "platform/dataset/DataSet.h"

namespace kalvero {

// A component that refers to one component of type T that it does not own, and forgets it when it goes.
template <class T> class TLinkedComponent : public TComponent {
public:
  explicit TLinkedComponent(TComponent* AOwner) : TComponent(AOwner) {}

protected:
  T* Linked() const noexcept { return FLinked; }
  void Link(T* AValue) {
    if (AValue == FLinked) return;
    if (FLinked != nullptr) RemoveFreeNotification(FLinked);
    FLinked = AValue;
    if (FLinked != nullptr) FreeNotification(FLinked);
  }
  void Notification(TComponent* AComponent, TOperation AOperation) override {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FLinked) FLinked = nullptr;
  }

private:
  T* FLinked = nullptr;
};

class TDataSource : public TLinkedComponent<TDataSet> {
public:
  explicit TDataSource(TComponent* AOwner) : TLinkedComponent(AOwner) {}

  TDataSet* DataSet() const noexcept { return Linked(); }
  void SetDataSet(TDataSet* AValue) { Link(AValue); }
};

} // namespace kalvero
