// Unit PointOfSalesAccess: the typed columns of PointOfSales (catalogue names; the key-card action columns
// are the catalogue's Roger columns).
#pragma once

#include "data/DataComponents.h"
#include "schema/KalveroFX.h"

#include <string>
#include <string_view>

namespace kalvero {

// Typed getters and setters over the query's columns. Nothing is cached here: each call goes
// through FExtQuery under the catalogue's column name, so the object is only usable while its
// query lives. On a query that has not been opened, a value set here becomes an equality condition
// of the generated SELECT, which is how IsPOS and GetNumberFromText search.
class TPointOfSalesAccess : public TTableAccess {
public:
  using TTableAccess::TTableAccess;
  using C = TPointOfSalesDef;
  std::string GetDescription() const { return FExtQuery->GetAsString(C::Description); }
  void SetDescription(std::string_view Value) { FExtQuery->SetAsString(C::Description, Value); }
  std::string GetExternalAccommodationType() const {
    return FExtQuery->GetAsString(C::ExternalAccommodationType);
  }
  void SetExternalAccommodationType(std::string_view Value) {
    FExtQuery->SetAsString(C::ExternalAccommodationType, Value);
  }
  // As a search condition, false matches only rows that hold 0. A row whose mark is NULL is not
  // found, because NULL equals nothing in SQL.
  bool GetMarkAsDeleted() const { return FExtQuery->GetAsBoolean(C::MarkAsDeleted); }
  void SetMarkAsDeleted(bool Value) { FExtQuery->SetAsBoolean(C::MarkAsDeleted, Value); }
  // ProductPOSXtab and SegmentPointOfSaleXTab refer to a point of sale by this number, in their
  // PointOfSaleNumber column.
  int GetNumber() const { return FExtQuery->GetAsInteger(C::Number); }
  void SetNumber(int Value) { FExtQuery->SetAsInteger(C::Number, Value); }
  int GetRogerKeyCardAddKeyAction() const { return FExtQuery->GetAsInteger(C::RogerKeyCardAddKeyAction); }
  void SetRogerKeyCardAddKeyAction(int Value) { FExtQuery->SetAsInteger(C::RogerKeyCardAddKeyAction, Value); }
  int GetRogerKeyCardCheckOutAction() const { return FExtQuery->GetAsInteger(C::RogerKeyCardCheckOutAction); }
  void SetRogerKeyCardCheckOutAction(int Value) {
    FExtQuery->SetAsInteger(C::RogerKeyCardCheckOutAction, Value);
  }
  // The generated ORDER BY uses this column, so it decides the order of lists.
  int GetSortNumber() const { return FExtQuery->GetAsInteger(C::SortNumber); }
  void SetSortNumber(int Value) { FExtQuery->SetAsInteger(C::SortNumber, Value); }
  std::string GetText() const { return FExtQuery->GetAsString(C::Text); }
  void SetText(std::string_view Value) { FExtQuery->SetAsString(C::Text, Value); }
  int GetVATcode() const { return FExtQuery->GetAsInteger(C::VATcode); }
  void SetVATcode(int Value) { FExtQuery->SetAsInteger(C::VATcode, Value); }
};

} // namespace kalvero
