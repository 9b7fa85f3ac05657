// The part of the table definitions that needs the dataset layer: lookups served by a dataset at run time.
#include "platform/dataset/DataSet.h"
#include "schema/DataClasses.h"

namespace kalvero {

TAttribute& TTableDef::AddLookup(std::string_view AFieldName, TDataSet& LookupDataSet,
                                 std::string_view AKeyFieldNames, std::string_view ALookupKeyFieldNames,
                                 std::string_view ALookupResultFieldName) {
  // Raises the dataset's field-not-found error before anything is added.
  const TField& Result = LookupDataSet.FieldByName(ALookupResultFieldName);
  const int Index = Add(AFieldName, Result.DataType(), Result.Size(), false, true, false, 0, 0,
                        AKeyFieldNames, ALookupKeyFieldNames, "virtuel", ALookupResultFieldName);
  TAttribute& Entry = *Items(Index);
  Entry.BasicTab = &LookupDataSet;
  Entry.Original = false;
  return Entry;
}

TEditStringField::TEditStringField(TDataSet& AOwner, std::string AFieldName, int ASize)
    : TField(AOwner, std::move(AFieldName), TFieldType::ftString, ASize, TFieldKind::fkInternalCalc) {}

TEditStringField& TEditStringField::Create(TDataSet& AOwner, std::string AFieldName, int ASize) {
  return static_cast<TEditStringField&>(
      AOwner.AddField(std::make_unique<TEditStringField>(AOwner, std::move(AFieldName), ASize)));
}

bool TEditStringField::CanModify() const {
  return FCanEdit || TField::CanModify();
}

std::unique_ptr<TField> TEditStringField::CopyFor(TDataSet& ADataSet) const {
  auto R = std::make_unique<TEditStringField>(ADataSet, FieldName(), Size());
  R->FCanEdit = FCanEdit;
  return R;
}

} // namespace kalvero
