// Unit BaseMX: the base of the business modules, components that edit a master and an optional detail
// dataset through client datasets and apply their changes in one step, with validation hooks and events
// around refreshing and applying. A module supplies the datasets and the apply and discard logic.
#pragma once

#include "data/BaseX.h"
#include "platform/dataset/DataSet.h"
#include "platform/sql/DatabaseError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kalvero {

enum class TApplyMode : std::uint8_t { amInsert, amDelete };

class TBaseMX : public TComponent {
public:
  using TNotifyEvent = std::function<void(TBaseMX& Sender)>;

  explicit TBaseMX(TComponent* AOwner);
  TBaseMX(TComponent* AOwner, TDbState* AState);
  ~TBaseMX() override;

  virtual const char* ClassName() const noexcept { return "TBaseMX"; }

  // A provider's hook before it writes one changed row (DeltaDS) of SourceDS: the base leaves the row to the
  // provider (Applied false); a module that writes rows itself overrides it.
  virtual void ProviderBeforeUpdateRecord(TObject* Sender, TDataSet* SourceDS, TUpdateContext& DeltaDS,
                                          TUpdateKind UpdateKind, bool& Applied);

  virtual void SetState(TDbState* Value) { FState = Value; }
  TDbState* State() const noexcept { return FState; }
  virtual void DiscardData() = 0;
  virtual bool ApplyData() = 0;
  virtual TClientDataSet* GetMasterDataset() = 0;
  // Whether the master or the detail dataset has updates not yet applied.
  virtual bool GetModified();
  virtual TClientDataSet* GetDetailDataset() { return nullptr; }
  virtual bool RefreshData() { return false; }
  virtual void ValidateRowData(TDataSet& DataSet) { (void)DataSet; }
  virtual bool ValidateData() { return true; }
  virtual void ValidateDeleteRow() {}

  TApplyMode ApplyMode() const noexcept { return FApplyMode; }
  // The module's database error; none is kept by the base.
  const sql::EDatabaseError* GenericException() const noexcept { return FGenericException.get(); }
  // A new mode is taken only when ApplyData answers True.
  void SetApplyMode(TApplyMode Value);
  // The validation errors, made on first use.
  TValidateDataSet& GetValidateDataSet();
  bool ReloadData();
  bool ApplyUpdates(std::string_view CallerName);

  TNotifyEvent BeforeRefreshData;
  TNotifyEvent AfterRefreshData;
  TNotifyEvent BeforeApplyData;
  TNotifyEvent AfterApplyData;
  std::function<void(TBaseMX& Sender, TDataSet& DataSet)> HandleInvalidData;

protected:
  // A mode of the module's own; the base never reads or writes it.
  TApplyMode FDBState = TApplyMode::amInsert;

private:
  TDbState* FState = nullptr;
  TValidateDataSet* FValidateDataSet = nullptr; // owned as a component
  TApplyMode FApplyMode = TApplyMode::amInsert;
  std::unique_ptr<sql::EDatabaseError> FGenericException;
};

} // namespace kalvero
