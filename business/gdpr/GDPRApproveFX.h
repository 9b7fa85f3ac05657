// Unit GDPRApproveFX: the kinds of consent the product asks guests and contacts for under the GDPR, per
// customer when it was given or withdrawn; the calls of the database's GDPR procedures; and whether a staff
// login is also a database user (the login service asks).
#pragma once

#include "business/access/TableAccess.h"
#include "business/customers/CustomerTL.h"

#include <string>
#include <string_view>

namespace kalvero {

class TGDPRApproveFX : public TBaseGDPRApproveFX {
public:
  explicit TGDPRApproveFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseGDPRApproveFX(AOwner, AState, "TGDPRApproveFX") {}
  const char* ClassName() const noexcept override { return "TGDPRApproveFX"; }

  // The selects set the select list; the caller opens.
  void SelectForSetup();
  void SelectEnabled();
  // The enabled kinds asked separately, with CONSENT (the customer's consent stands), who gave and who
  // withdrew it, and the customer's link row.
  void SelectForCustomer(int aCustomerNumber, TChosenType aCustomerType);
  void SelectForCustomerNewsLetter(int ACustomerNumber);

  // The database's procedures, on the caller's unit of work.
  static void CustomerRestore(TDbState* AState, int ACustomerNumber);
  static void ReservationAddressRestore(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        std::string_view AFromDate, std::string_view AToDate, int ACompareTo);
  static void GDPRAddMissingDbUser(TDbState* AState);
  // Switches the audit on the shared default state (AState is not used). Never raises for an Exception: the
  // failure is logged and reported as an error report (Formloader's build only logs).
  static void GDPRSetAuditEnable(TDbState* AState, bool AEnable);
  // Whether AUserIdCode is a SQL-login database user (sys.database_principals, type 'S').
  static bool DbUserExists(std::string_view AUserIdCode);
};

} // namespace kalvero
