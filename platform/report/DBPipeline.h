// The report's database pipeline: how a report reaches the dataset behind a data source. A layout names a
// pipeline by its component name or its user name.
#pragma once

#include "platform/dataset/DataSource.h"

#include <string>

namespace kalvero {

class TDBPipeline : public TComponent {
public:
  explicit TDBPipeline(TComponent* AOwner) : TComponent(AOwner) {}

  TDataSource* DataSource() const noexcept { return FDataSource; }
  void SetDataSource(TDataSource* AValue) {
    if (AValue == FDataSource) return;
    if (FDataSource != nullptr) RemoveFreeNotification(FDataSource);
    FDataSource = AValue;
    if (FDataSource != nullptr) FreeNotification(FDataSource);
  }
  // The dataset behind the data source; null without one.
  TDataSet* DataSet() const noexcept { return FDataSource != nullptr ? FDataSource->DataSet() : nullptr; }

  std::string UserName;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FDataSource) FDataSource = nullptr;
  }

private:
  TDataSource* FDataSource = nullptr;
};

} // namespace kalvero
