// Unit PersonelAccessFX: a user's access rights (rows of PersonelAccess; a missing row means full access).
// The rights are loaded into one shared instance under the root component and answered from memory.
#pragma once

#include "business/access_rights/PersonelAccessAccess.h"
#include "business/access_rights/PersonelAccessTL.h"
#include "core/SystemTL.h"

#include <string>

namespace kalvero {

class TPersonelAccessFX : public TBasePersonelAccessFX {
public:
  explicit TPersonelAccessFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonelAccessFX(AOwner, AState, "TPersonelAccessFX") {}
  static constexpr const char* StaticClassName() { return "TPersonelAccessFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The component "TPersonelAccessFX_Shared" under the root component, made there on first use (not opened).
  static TPersonelAccessFX& Shared();
  // Loads the user's rights into the shared instance and records the user on this instance.
  void LoadAccessForUser(int AUserIDNumber);
  // The access level of one function for the user last loaded through this instance; raises while its
  // rows are not loaded.
  TAccessLevel HasAccess(int AAreaFunctionNumber, TProgramPart AAreaNumber);
  TAccessLevel HasAccess(int AAreaFunctionNumber, TSelectorAreaFunctions AAreaNumber);
  int UserIDNumber() const noexcept { return FUserIDNumber; }

  static TProgramPart SelectorAreaToProgramPart(TSelectorAreaFunctions AArea);
  static TSelectorAreaFunctions ProgramPartToSelectorArea(TProgramPart AArea);
  // The marketing customer-form function of a customer type (the TChosenType ordinal, Customer's
  // CustomerTypeNumber), asked on the shared instance.
  static TAccessLevel CheckAccessCustomerForm(int aGuestType);
  // The display text of a function; empty for an area without a list or a number outside it.
  static std::string GetAreaFunctionName(int AAreaFunctionNumber, TProgramPart AAreaNumber);
  // Prepares the select of the highest function number the user has rows for in the area (column
  // MaxAreaNumber, NULL when none).
  void SelectMaxAreaFunctionNumber(int AAreaNumber, int AUserID);
  // Replaces the rights of user AId by those of the hotel user of the hotel customer AHotelId, in the
  // caller's unit of work; false (and nothing done) when either number is not above 0.
  static bool CopyDefault(TDbState* AState, int AId, int AHotelId);

private:
  int FUserIDNumber = -1;
};

} // namespace kalvero
