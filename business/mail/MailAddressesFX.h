// Unit MailAddressesFX: a customer's e-mail addresses, one per mail address type: saving one, writing the
// same address for all types, finding addresses and customers by address, and filling an editing dataset
// with a customer's and a contact person's addresses.
#pragma once

#include "business/access/TableAccess.h"
#include "core/SystemTL.h"

#include <array>
#include <string>
#include <string_view>

namespace kalvero {

class TClientDataSet;

// MailAddresses.MailAddressType (unit CustomerTL); type 0 is the customer's main address.
enum class TMailAddressType : std::uint8_t {
  maDefaultMail,
  maPrivateMail,
  maInvoiceMail,
  maVoucherMail,
  maDirectMail,
  maConfirmationMail,
  maCertificateMail,
  maAutoMail2,
  maSystemMail
};
inline constexpr int MailAddressTypeCount = 9;
using TMailAddressTypeSet = TSet<TMailAddressType, MailAddressTypeCount>;
// The captions of the types.
inline constexpr std::array<std::string_view, MailAddressTypeCount> MailAddressTypeText = {
    "DefaultMail",      "PrivateMail",     "InvoiceMail", "VoucherMail", "DirectMail",
    "ConfirmationMail", "CertificateMail", "AutoMail2",   "SystemMail"};

// Reservation address kinds (unit ReservationTL); the ordinal is compared with Customer.CustomerTypeNumber.
enum class TAddressType : std::uint8_t {
  atNone,
  atGuest,
  atCompany,
  atAgency,
  atAgent,
  atCompanyCorp,
  atCustomer,
  atSalesChannel
};

class TMailAddressesFX : public TBaseMailAddressesFX {
public:
  explicit TMailAddressesFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseMailAddressesFX(AOwner, AState, "TMailAddressesFX") {}
  const char* ClassName() const noexcept override { return "TMailAddressesFX"; }

  // Insert, update or delete decided by whether the row exists and whether aContents is empty.
  static void Save(TDbState* aState, int aCustomerNumber, TMailAddressType aMailAddressType,
                   std::string_view aContents);
  // One row of aContents for every type.
  static void InsertAll(TDbState* aState, int aCustomerNumber, std::string_view aContents);
  // The same, only for a customer number of 0 or more.
  static void InsertHalvorn(TDbState* aState, int aCustomerNumber, std::string_view aContents);
  // Every type's address becomes aContents, only for a customer number of 0 or more.
  static void UpdateHalvorn(TDbState* aState, int aCustomerNumber, std::string_view aContents);

  // The main addresses equal to aEMailAddress of customers of the given type (the caller opens).
  void SelectForOTASync(std::string_view aEMailAddress, TAddressType aGuestType);
  static bool CheckEmailAddressExists(std::string_view aEMailAddress);
  static bool CheckEmailAddressExistsForGuestType(std::string_view aEMailAddress, TAddressType aGuestType);
  // The first customer whose main address it is; -1 when none.
  static int GetCustomerNumberFromEmailAddress(std::string_view aEMailAddress);
  static int GetCustomerNumberFromEmailAddressForGuestType(std::string_view aEMailAddress,
                                                           TAddressType aGuestType);
  // The customer's address of the type, else the main address, else empty.
  static std::string GetMailAddress(int aCustomerNumber, TMailAddressType aMailAddressType);
  // The same for the type the bonus-system setting names.
  static std::string GetBonusSystemMail(int LCustomerNumber);
  // The guest (not deleted, of an accommodation segment that fits aSegment's) whose main address it is; -1
  // when none. Formloader's build has GetCustomerRevised instead.
  static int GetGuest(TDbState* aState, std::string_view aEMailAddress, int aSegment);
  static int GetCustomerRevised(TDbState* aState, std::string_view aEMailAddress, bool aGetAll);

  // Locates the row of the type in the open rows.
  bool LocateMailType(TMailAddressType aValue);
  // The types 0 to 8 named in a comma-separated list.
  static TMailAddressTypeSet CSV2MailAddressType(std::string_view aValue);
  // Fills aClient (MailAddressType, MailAddress, "MailAddressTypeText", "Imported", "OldValue") with the
  // addresses of the customer and of the contact person.
  static void DecorateMail(TClientDataSet* aClient, int aAttentionNumber, int aCustomerNumber,
                           std::string_view aSetting, std::string_view aMailOld,
                           TMailAddressTypeSet AMailTypeSet);
};

} // namespace kalvero
