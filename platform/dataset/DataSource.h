// The data source: the link between a dataset and what reads it (a report's data pipeline). It does not own
// the dataset, and forgets it when the dataset goes.
#pragma once

#include "platform/dataset/DataSet.h"

namespace kalvero {

class TDataSource : public TComponent {
public:
  explicit TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

  TDataSet* DataSet() const noexcept { return FDataSet; }
  void SetDataSet(TDataSet* AValue) {
    if (AValue == FDataSet) return;
    if (FDataSet != nullptr) RemoveFreeNotification(FDataSet);
    FDataSet = AValue;
    if (FDataSet != nullptr) FreeNotification(FDataSet);
  }

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FDataSet) FDataSet = nullptr;
  }

private:
  TDataSet* FDataSet = nullptr;
};

} // namespace kalvero
