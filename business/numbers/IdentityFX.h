// Unit IdentityFX: the number series of bills, invoices, reservations, customers and the other numbered
// rows. The database procedure dbo.GetNextNumber raises a series and returns the new number in one call.
#pragma once

#include "business/access/TableAccess.h"
#include "core/SystemTL.h"

#include <string>

namespace kalvero {

class TExtStoredProc;

using TIdentityTypeSet = TSet<TIdentityType, 46>;

class TIdentityFX : public TBaseIdentityFieldsFX {
public:
  explicit TIdentityFX(TComponent* AOwner, TDbState* AState = nullptr);
  static constexpr const char* StaticClassName() { return "TIdentityFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The new number; AState null: a reserved state of its own.
  static int GetNext(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber,
                     int ALoginPkDepartment, TDateTime AChangeDate, TDbState* AState);
  // Creates a missing series at 1, then draws the next number.
  static int GetNextAutoCreate(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState);
  static bool IdentityExists(TIdentityType AIdentityType, int AHotelCustomerNumber);
  static void CreateIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, int AStartFrom,
                             TDbState* AState);
  static int NightAuditGetNextNumber(TDbState* AState, TIdentityType TheTable, int Increase,
                                     int AHotelCustomerNumber);
  // The departments of the per-department bill series, when the economy is separated by department.
  static std::string SeriesCSV(TIdentityType AIdentityType);

  void SetState(TDbState* Value) override;
  void SelectNext();
  void SelectIdentity(TIdentityTypeSet AIdentityTypeSet);
  TExtStoredProc& NextSP() noexcept { return *FNextSP; }
  // Kept for callers; the query does nothing with it.
  int NextParamCount = 0;

private:
  int GetNextByProc(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber,
                    int ALoginPkDepartment, TDateTime AChangeDate);
  int GetNext_(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
               TDateTime AChangeDate);
  TExtStoredProc* FNextSP; // owned by the query
};

} // namespace kalvero
