// The report's database pipeline: how a report reaches the dataset behind a data source. A layout names a
// pipeline by its component name or its user name.
#pragma once

#include "platform/dataset/DataSource.h"

#include <string>

namespace kalvero {

class TDBPipeline : public TLinkedComponent<TDataSource> {
public:
  explicit TDBPipeline(TComponent* AOwner) : TLinkedComponent(AOwner) {}

  TDataSource* DataSource() const noexcept { return Linked(); }
  void SetDataSource(TDataSource* AValue) { Link(AValue); }
  // The dataset behind the data source; null without one.
  TDataSet* DataSet() const noexcept { return Linked() != nullptr ? Linked()->DataSet() : nullptr; }

  std::string UserName;
};

} // namespace kalvero
