#include "schema/KalveroFX.h"

#include <span>

namespace kalvero {

void AddEntryRows(TTableDef& ADef, const TEntryRow* ARows, std::size_t ACount) {
  for (const TEntryRow& Row : std::span(ARows, ACount)) {
    const bool Required = (Row.Flags & TEntryRow::R) != 0;
    const bool Visible = (Row.Flags & TEntryRow::V) != 0;
    const bool KeyField = (Row.Flags & TEntryRow::K) != 0;
    if (Row.Flags & TEntryRow::CurrencyFlag)
      ADef.Add(Row.FieldName, true, 10, Row.DataType, Row.Size, Required, Visible, KeyField, 0, 0,
               Row.KeyNames, Row.FKeyNames, Row.FTableName, Row.ResultField);
    else
      ADef.Add(Row.FieldName, Row.DataType, Row.Size, Required, Visible, KeyField, 0, 0, Row.KeyNames,
               Row.FKeyNames, Row.FTableName, Row.ResultField);
  }
}

// The tables are created and listed in catalogue order; each group lives in its own source file so that the
// catalogue compiles in parallel.
TKalveroDef::TKalveroDef(bool AValue) : TDatabaseDef(AValue) {
  CreateTablesAccountDaily();
  CreateTablesCategoryXTabCategoryGroup();
  CreateTablesCustomerOTAAction();
  CreateTablesLogKalvero();
  CreateTablesPosProductTypesXtab();
  CreateTablesRecurringPattern();
  CreateTablesResvConfLineConfRmStatusXtab();
  CreateTablesTransactionsRelation();
}

const TKalveroDef& KalveroCatalogue() {
  static const TKalveroDef Catalogue(true);
  return Catalogue;
}

void KalveroFX::Initialization() {
  KalveroCatalogue();
}

constinit const TUnit KalveroFXUnit{"KalveroFX", &KalveroFX::Initialization, nullptr};

} // namespace kalvero
