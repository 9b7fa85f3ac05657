/*
 * Builds the translatable folio result texts and the column descriptions of the invoice search
 * grid. A grid column is put together by position from three tables: caption records, select
 * expressions and field names. Initialization resets the columns, loads the texts through one
 * TFolioRAH, registers another for later language changes and fills in the field names last. Both
 * global arrays are rewritten in place on a reload. The table catalogue behind Kalvero has to
 * exist when the unit starts.
 */
#include "business/folios/FolioKL.h"

#include "business/captions/ResourceTexts.h"
#include "schema/KalveroFX.h"

namespace kalvero {

namespace {

// The unit's string resources (identifiers 23300-23499), with their English texts. A result code without a
// text has no resource (identifier 0).
constexpr TResStringRec SResultCodeFolio[] = {
    {23300, "Function have not performed. Unknown reason."},
    {23301, "Type a companyform (CF)."},
    {23302, "The Hotel and Customer EAN Number must contain %s numeric characters."},
    {23303, "The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer "
            "EAN invalid Org No is used, which is also empty now"},
    {23304, "The Email is empty"},
    {23305,
     "Customer (Address) update not allowed by already written bill.\rCancel bill to update address info."},
    {23306, "Type a lastname."},
    {23307, "Payment on Customer.Address definition is missing."},
    {23308, "The customer does not exist."},
    {0, ""},
    {23310, "The receipt containing credit card transactions can not be cancelled."},
    {23311, "The receipt can only be cancelled at the same day as printed."},
    {23312, "Related Invoice found. Action not allowed."},
    {23313,
     "Missing \"Bank Creditor number\" (Hotelsetup/Basic/Name & Address) needed for creation of \"ledger "
     "invoice identifikation (FI)\" number!\rPlease contact your administrator within normal working hours."},
    {23314,
     "Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)"},
    {0, ""},
    {23316, "Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Aprove or "
            "Cancel receipt. Reopen Folio. Restart Cashier"},
    {23317, "Current user have restricted access rights to perform chosen function"},
    {23318, "Debit card not allowed. Only credit posts possible"},
    {23319, "Unable to complete. Reason: there are still some charged open credit card transactions.\rCancel "
            "or print of the bill on this reference needed before you can proceed."},
    {23320, "No Card to Cancel!\r(No transactions or all transactions are closed)"},
    {23321, "Open Credit Card Transactions still exists.\rSales folio can not be closed before the credit "
            "card(s) are all cancelled or checked out!"},
    {23322, "Creating new folios on the chosen customer type not allowed!"},
    {23323, "Creating new invoice on the chosen customer type not allowed!"},
    {0, ""},
    {23325, "FCU not ready/attached. Fiscal payment require FCU to be available/present."},
    {0, ""},
    {23327, "The fiscal printer is locked by another user."},
    {23328, "The fiscal printer is locked on terminal '%s' by program '%s'.\r\r(spid %s; hpid %s)\rThe "
            "printer is not avialible at the moment, please try later again."},
    {23329, "Cancel to complete fiscal payment by balancing the folio and writing receipt.\rProceeding with "
            "close action will remove the incomplete fiscal payment and all following transactions."},
    {23330, "Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded."},
    {23331, "Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action."},
    {23332, "Fiscal printer allows one copy only and it is already registrated printed."},
    {23333, "Reprint on receipts containing fiscal payments not allowed"},
    {23334, "New Transactions on closed folios not possible."},
    {23335, "Action not allowed while folio is read only"},
    {0, ""},
    {23337, "System is setup not to allow the chosen customer type."},
    {23338, "Not allowed during separate bookeeping and folio instance hotel differs from login hotel."},
    {23339, "The user is required to login to perform the action."},
    {0, ""},
    {23341, "Kitchen printer required."},
    {23342, "Kitchen printer handler is undefined."},
    {23343, "The source folio/reservation belongs to hotel '%s'.\rThe destination folio/reservation belongs "
            "to hotel '%s'.\rYou are logged on hotel '%s'.\r\rPlease log on the folio/reservation hotel to "
            "perform the action.\r(Move between hotels is not allowed if bookkeeping per hotel is "
            "enabled)\r(Soft yellow background color indicate that the area is read only)."},
    {23344, "Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.\rThe "
            "operation is aborted"},
    {23345, "This is a dayroom. No charging has been done.\rDo you wish to do this now?"},
    {23346, "Payment not granted for unknown reason."},
    {23347, "Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be "
            "posted.\rPlease setup the Fees waregroup in management or remove the fee amount from creditcard "
            "to remove this warning."},
    {23348, "Payment by credit card type not found. Credit card client auto deactivated by the system."},
    {23349, "Debit credit card is restricted!\r(optional rule in HotelSetup)"},
    {23350, "Unable to Charge Credit Card."},
    {23351, "Unable to Checkout Card."},
    {23352, "Credit limit reached."},
    {23353, "Payment denied by setup"},
    {23354, "Folio balance is greater than used payment."},
    {23355, "Payment not allowed caused by \"Force customer on Invoice option\""},
    {23356, "Address"},
    {23357, "City"},
    {23358, "Last name"},
    {23359, "Zipcode"},
    {23360, "Old ledger balance discovered. To proceed, remove ledger payments made before today."},
    {23361, "Ledger payment required."},
    {23362, "Payment not allowed caused by \"Force Customer.DebtorAccount option\""},
    {23363, "Action is not possible while charge payment is ongoing. Please wait on payment to finish."},
    {23364, "Deposit is not allowed on a %s reservation"},
    {23365, "Unable to create payment in database"},
    {0, ""},
    {0, ""},
    {23368, "A linked guest reservation could not be found."},
    {0, ""},
    {0, ""},
    {23371, "Item not found in reservation departure collection"},
    {0, ""},
    {23373, "Subreservations need to be checked out first."},
    {0, ""},
    {23375, "Unable to checkout the reservation.\rPlease remove the remaining table reservations (cancel "
            "table reservations if not needed)."},
    {23376, "Transaction accounts on folio are not in balance."},
    {23377, "You cannot Checkout. All folios need to be in balance."},
    {23378, "EInvoice totals check failed. Contact your System Administrator"},
    {23379, "The folio is closed and contains unprinted transactions. The folio need to be settled.\rDo you "
            "wish to print the bill now?"},
    {23380, "You can not perform the action because there are still unprinted transactions on the %s."},
    {23381, "Action cancelled because unprinted transactions are discovered.\r(Zero price transactions can "
            "by enabling a basic setting be ignored)\r(Invoice printed required on OutOfHouse, NoShow and "
            "Cancelled reservations)"},
    {23382, "Selection consisting of items from several views or none, is invalid."},
    {23383, "Unable to create transaction. Validation not passed (look in filelog for more info)"},
    {0, ""},
    {0, ""},
    {23386, "Consumption not charged since %s. Proceed with checkout?"},
    {23387, "Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse"},
    {23388, "Attention person is required by eInvoice"},
    {23389, "Either Hotel.KID or Customer.Debitor No. are required by E-Invoice"},
    {23390, "Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the "
            "purpose."},
    {23391, "Error Global Gift Certificate"},
    {23392,
     "Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)"},
    {23393, "Ware is not accessible on current department"},
    {23394, "Action is not possible while listed required sideorders are ongoing (%s)"},
    {0, ""},
    {0, ""},
};
// One caption record per grid column, in the order of InvoiceExpressions and of Names in
// Initialization. The identifier is 23400 plus the position, so column 17 has 23417, "Arrival
// Date". The bound follows from the entries and is not compared with SearchFieldsInvoiceCount,
// while LoadTranslation reads that many records, so the table must keep at least 27.
constexpr TResStringRec SInvoiceCaption[] = {
    {23400, "Hotel name"},
    {23401, "Bill"},
    {23402, "Invoice"},
    {23403, "Folio"},
    {23404, "Open"},
    {23405, "Refer."},
    {23406, "Gst"},
    {23407, "Rm"},
    {23408, "Cust."},
    {23409, "First name"},
    {23410, "Last name"},
    {23411, "Address"},
    {23412, "Zip"},
    {23413, "City"},
    {23414, "Phone"},
    {23415, "Table"},
    {23416, "Chair"},
    {23417, "Arrival Date"},
    {23418, "Departure Date"},
    {23419, "Date"},
    {23420, "Owner House No"},
    {23421, "Cpr. No"},
    {23422, "Debtor No"},
    {23423, "EAN No"},
    {23424, "Debtor Acc."},
    {23425, "Status"},
    {23426, "Balance"},
};

// Positions 3 to 6, 15 and 16 have no expression but still get a caption and a field name.
// Prefixes such as RA and CPR are table aliases that a query using these expressions has to
// define. Position ties the three tables together, not likeness of names: column 23 combines
// RA.CompanyForm, "EAN No" and EanNo.
constexpr std::array<std::string_view, SearchFieldsInvoiceCount> InvoiceExpressions{
    "C.LastName",
    "I.BillNumber",
    "I.InvoiceNumber",
    "",
    "",
    "",
    "",
    "RM.Number",
    "RA.Link",
    "RA.FirstName",
    "RA.LastName",
    "RA.Address1",
    "RA.Zipcode",
    "RA.City",
    "RA.Phone",
    "",
    "",
    "RR.ArrivalDate",
    "RR.DepartureDate",
    "I.CreatedDate",
    "OH.Number",
    "CPR.MemberCardNumber",
    "CPR.ExternDebitorNumber",
    "RA.CompanyForm",
    "CPR.DebtorAccount",
    "RR.Status",
    "Balance",
};

// Looks the column up in the schema catalogue and returns its name as a separate string, so the
// grid follows the catalogue instead of a literal. ATable must be an existing table definition.
std::string Column(const TTableDef& ATable, std::string_view AColumn) {
  return ATable.GetItem(AColumn).FieldName;
}

} // namespace

// Valid codes are 0 to 96. Texts are stored as loaded, with placeholders and \r breaks in place,
// so values still have to be filled in before display: code 28 needs four strings, code 14 two %f
// values followed by two %d values.
std::array<std::string, ResultCodeFolioCount> ResultCodeFolioText;
// The index is the grid column, 0 to 26. Field, FieldName and Width are set at unit start, while
// Caption also changes with the language.
std::array<TColumnProperty, SearchFieldsInvoiceCount> SearchFieldsPropertiesInvoice;

// Writes straight to the global arrays and keeps nothing in the handler, so one instance can do
// the first load and another the later ones.
void TFolioRAH::LoadTranslation() {
  // A record with identifier 0 leaves its slot empty even where a translation is stored under 0.
  LoadResStrings(ResultCodeFolioText, SResultCodeFolio);
  for (std::size_t I = 0; I < SearchFieldsInvoiceCount; ++I)
    SearchFieldsPropertiesInvoice[I].Caption = LoadResString(&SInvoiceCaption[I]);
}

namespace FolioKL {

// Order matters: the reset replaces whole column entries, so it has to come before captions and
// field names are written. Done later, it would wipe them.
void Initialization() {
  for (std::size_t I = 0; I < SearchFieldsInvoiceCount; ++I) {
    TColumnProperty& P = SearchFieldsPropertiesInvoice[I];
    // Also puts back the defaults of members that are not set here, such as SortOrder and LookUp.
    P = TColumnProperty();
    P.Field = InvoiceExpressions[I];
    P.Width = -1;
  }
  // A temporary instance does the first load; without it the texts would stay empty until a
  // language change.
  TFolioRAH().LoadTranslation();
  // The list takes over ownership of this instance, and TRessourceHandlerList::ChangeLanguage
  // reaches LoadTranslation through it.
  TRessourceHandlerList::Shared().Add(std::make_unique<TFolioRAH>());
  // Positions 1 to 16 and 25 come from the catalogue; the other ten are literals, such as
  // "DateTimeStamp" for column 19, whose expression is I.CreatedDate. The array is built during
  // unit start because Column reads the catalogue. Too few entries would still compile and leave
  // the last field names empty.
  const std::array<std::string, SearchFieldsInvoiceCount> Names{
      "HotelName",
      Column(*Kalvero->Invoice, TInvoiceDef::BillNumber),
      Column(*Kalvero->Invoice, TInvoiceDef::InvoiceNumber),
      Column(*Kalvero->Folios, TFoliosDef::FolioNumber),
      Column(*Kalvero->Folios, TFoliosDef::OpenFolio),
      Column(*Kalvero->Folios, TFoliosDef::ReferenceNumber),
      Column(*Kalvero->Folios, TFoliosDef::GuestNumber),
      Column(*Kalvero->Rooms, TRoomsDef::Number),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::LINK),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::FIRSTNAME),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::LASTNAME),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::ADDRESS1),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::ZIPCODE),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::CITY),
      Column(*Kalvero->ReservationAddress, TReservationAddressDef::PHONE),
      Column(*Kalvero->FolioRestResTableChairsXTab, TFolioRestResTableChairsXTabDef::TableNumber),
      Column(*Kalvero->FolioRestResTableChairsXTab, TFolioRestResTableChairsXTabDef::ChairNumber),
      "ArrivalDate",
      "DepartureDate",
      "DateTimeStamp",
      "OwnerHouseNo",
      "CprNo",
      "DebtorNo",
      "EanNo",
      "DebtorAccount",
      Column(*Kalvero->Reservations, TReservationsDef::Status),
      "Balance",
  };
  // Independent of the captions, because LoadTranslation does not touch FieldName; only the reset
  // has to come first.
  for (std::size_t I = 0; I < SearchFieldsInvoiceCount; ++I)
    SearchFieldsPropertiesInvoice[I].FieldName = Names[I];
}

// Releases only what LoadTranslation filled. Field, FieldName and Width keep their values until
// another Initialization resets them.
void Finalization() {
  ReleaseTexts(ResultCodeFolioText);
  // The swap hands the caption's memory to an empty temporary, which frees it at the end of the
  // statement; clear() may keep the buffer.
  for (TColumnProperty& P : SearchFieldsPropertiesInvoice) std::string().swap(P.Caption);
}

} // namespace FolioKL

// Pairs the two functions for a unit runner. FolioKLTest lists TranslationTLUnit ahead of this
// unit, so translation is already started when the folio texts are loaded.
const TUnit FolioKLUnit{"FolioKL", &FolioKL::Initialization, &FolioKL::Finalization};

} // namespace kalvero
