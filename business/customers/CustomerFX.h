// Unit CustomerFX: the customer business object. Hotels are customers (type 7), so besides the
// single-customer lookups it carries the hotel rows and the process-wide shared hotel lists, the link
// selects, the search and maintenance procedures and the list and report selects.
#pragma once

#include "business/access/TableAccess.h"
#include "business/customers/CustomerTL.h"
#include "business/customers/ReportTL.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero {

// The colour of an active window caption, what CustomerColor gives for a customer it cannot find.
inline constexpr std::int32_t clActiveCaption = static_cast<std::int32_t>(0xFF000002u);

// The in-memory dataset of the hotel pickers: one row per hotel with a check mark.
class TCheckedHotelsClientDataset : public TClientDataSet {
public:
  explicit TCheckedHotelsClientDataset(TComponent* AOwner);
  const char* ClassName() const noexcept override { return "TCheckedHotelsClientDataset"; }
};

class TCustomerFX : public TBaseCustomerFX {
public:
  explicit TCustomerFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseCustomerFX(AOwner, AState, "TCustomerFX") {}
  static constexpr const char* StaticClassName() { return "TCustomerFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // === Hotel rows
  // ============================================================================================
  void SelectHotelsOnly();
  void SelectForSharedHotels();
  void SelectWithPersonelHotel(int AUserIdNumber);
  void SelectHotelBasics();
  void SelectHotelsExtended();
  // The hotel list is bound as a parameter of dbo.IsHotelInHotelList.
  void SelectWithHotelsChecked(std::string_view AHotelList, int AUserIdNumber);
  void SelectWithHotelsCheckedSortedByName(std::string_view AHotelList);
  void SelectHotelNumberExists(int AHotelNumber);

  // The shared lists under the root component, read once.
  static TCustomerFX& SharedHotels();
  static TCustomerFX& SharedHotelsLogin();
  static void ResetSharedHotels();
  static bool ShowAllInHotelList();
  // The hotel customer numbers of SharedHotels, first to last (the settings store walks them).
  static std::vector<int> SharedHotelCustomerNumbers();

  bool LocateHotel(int AHotelNumber);
  bool LocateByHotelCustomerNumber(int AHotelCustomerNumber);
  bool LocateById(int AValue);
  int HotelNumberByCustomerNumber(int AHotelCustomerNumber);
  void InsertAllItem();

  static bool GetCustomerNumberFromHotelNumber(int AHotelNumber, int& ACustomerNumber);
  static bool GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& AHotelNumber);
  static bool GetDIBSHotelIDFromHotelNumber(int AHotelNumber, int& ADIBSHotelID);
  static bool GetLocalGiftTokenNumberFromHotelNumber(int AHotelNumber, int& ALocalGiftTokenNumber);
  static std::string GetHotelNameFromHotelNumber(int AHotelNumber);
  static std::string GetCustomerNumbersFromHotelNumbers(std::string_view AHotelNumbers);
  static std::string GetHotelNumbersFromCustomerNumbers(std::string_view ACustomerHotelNumberCSV);

  static bool HotelNumberExists(int AHotelNumber);
  static int GetHotelNumberFromLastName(std::string_view ALastname);
  static std::string GetLocalHotelName();
  // "FIRSTNAME, LASTNAME" with the hotel number of every hotel row.
  static void HotelsOnlyAsStrings(std::vector<std::pair<std::string, int>>& AHotelList);
  static TCheckedHotelsClientDataset*
  CreateCheckedHotelDataset(TComponent* AOwner, std::string_view AHotelList, bool AShowAllHotels);
  static void ResetAllHotels(TDbState* AState);
  static bool AllowLocalHotelSetting(TChosenType ACustomerType);
  // The installation belongs to the Quarnsted chain in Sweden.
  static bool IsQuarnstedSweden();

  // === Single-customer lookups
  // ===============================================================================
  static bool Exists(int ACustomerNumber);
  static bool IsCustomerMarkedAsDeleted(int ACustomerNumber);
  static bool IsAnonymized(int ACustomerNumber);
  static std::string GetLastName(int ACustomerNumber);
  static bool GetCustomerFullName(int ACustomerNumber, std::string& AFullName, bool AExtended);
  static std::string GetCustomerRoomOwnerInfo(int ACustomerNumber);
  static TChosenType GetCustomerTypeNumber(int ACustomerNumber);
  static TChosenType GetChosenType(int ANumber) noexcept;
  static int GetCustomerSplitBill(int ACustomerNumber);
  static int GetCustomerSplitBill(TDbState* AState, int ACustomerNumber);
  static int GetCustomerGuestTypeNumber(TDbState* AState, int ACustomerNumber);
  static int GetCustomerPurposeCodeNumber(TDbState* AState, int ACustomerNumber);
  static std::string GetFlagD(TDbState* AState, int ACustomerNumber);
  static std::string GetMemberCard(TDbState* AState, int ACustomerNumber);
  static int GetCompanyLinkNumber(int ACustomerNumber);
  static bool GetPDFConversion(int ANumber);
  static bool GetNotWanted(int ACustomerNumber);
  static bool InvoiceFeeOn(int ACustomerNumber);
  static void GetSegmentAndPOS(int ACustomerNumber, int& ASegment, int& APOS);
  static std::int32_t CustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber);
  static std::string GetLanguage(int ACustomerNumber, int& AThisCountryNumber);

  static int GetCustomerNumberFromPhoneNumber(std::string_view APhoneNumber, TChosenType ACustomerType);
  static int GetCustomerNumberFromCVRNumber(std::string_view ACVRNumber, TChosenType ACustomerType);
  static int GetCustomerNumberFromMemberCardNumber(std::string_view ANumber, TChosenType ACustomerType);
  static int GetCustomerNumberFromExternalID(std::string_view AExternalID);
  static int GetCustomerNumberFromFlagD(TDbState* AState, std::string_view AFlagD);
  static int GetCustomerNumberFromTallgrove(int ATGRID);

  static TCustomerPhoneNumbers GetReservationAddressPhoneNumber(int AReferenceNumber, int AGuestNumber);
  static std::string GetCellOrLandlinePhoneNumber(int AReferenceNumber, int AGuestNumber);
  // The other customers with the same member card; null when there are none.
  static std::unique_ptr<TStringList> GetMemberCardSiblings(int AID, std::string_view AValue1,
                                                            std::string_view AValue2);
  static int GetBonusPaymentNumber(int ACustomerNumber, int AHotelNumber);
  static TChosenTypeSet CSV2CustomerTypeSet(std::string_view ACSVStr);

  std::string GetFullName(int ASwitchFirstLastAttentionName);
  std::string GetAllAsCSV(std::string_view AFieldName);
  void SelectCustomerByTallgrove(int ATGRID);
  void SelectBonusPayment();
  void SelectPrepared();
  void OrderByFlagD();
  void OrderByLastName();

  // === Links
  // =================================================================================================
  void SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType);
  void SelectUpLinks(int ACustomerNumber);
  void SelectLinks(int ACustomerNumber, TCustomerLinkType ALinkType);
  void SelectLinkTypes(TCustomerLinkType ALinkType);
  void SelectLinkedCustomers(int ACustomerNumber);
  void SelectLinkRecursive(int ACustomerNumber, TCustomerLinkTypes ALinkTypes, bool AIncludeCustomer);
  void SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
  void SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet, TChosenType ACustType);
  void SelectMyCompanies(int ACustNo, TCustomerFieldTypeSet AFieldSet, TCustomerSelectOptionSet AOptions);
  void SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                              TCustomerSelectOptionSet AOptions);
  void SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet);
  static void LinkInfo(int ACustomerNumber, std::string& AIATA, std::string& APhone);
  static int LinkNumber(int ACustomerNumber);

  // === Search, updates and maintenance
  // =======================================================================
  void Search(TDbState* AState, std::uint8_t AIncludeDeleted, std::uint8_t AIncludeLinkRecords,
              std::uint8_t AExcludeSalesChannels, std::uint8_t ASwitchNameOrder, std::uint8_t ACustomerType,
              int ARoomNumber, int ACustomerNumber, int AHostelID, std::string_view AFirstName,
              std::string_view ALastName, std::string_view APhone, std::string_view AMobile,
              std::string_view AMemberCard, std::string_view AMemberCardEncrypted,
              std::string_view AIATANumber, std::string_view ACompanyNumber, std::string_view ADebtorAccount,
              std::string_view AMailAddress, std::string_view AEAN, std::string_view ACardString,
              std::string_view ACriteria);
  static void AlterStatus(TDbState* AState, int ACustomerNumber, int AValue);
  static void AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue);
  static void AlterGDPRMailBlocked(TDbState* AState, int ACustomerNumber, bool AValue);
  void SelectContactPersonsHalvorn();
  // One contact person of the import (the object must be on a writable unit of work; it is reset first).
  void HalvornInsert(std::string_view aExternalID, std::string_view aFirstname, std::string_view aMiddlename,
                     std::string_view aLastname, std::string_view aPhoneNumber, std::string_view aPOS,
                     std::string_view aDeleted, bool aUseDefaultPOS);
  // Every customer with that external identifier; an empty identifier changes nothing.
  void HalvornUpdate(std::string_view aExternalID, std::string_view aFirstname, std::string_view aMiddlename,
                     std::string_view aLastname, std::string_view aPhoneNumber, std::string_view aPOS,
                     std::string_view aDeleted, bool aUseDefaultPOS);
  static void CopyAllotments(TDbState* AState, int ABaseCustomer, int ATargetCustomer, int AHotelNumber);
  static void CopyAttachments(TDbState* AState, int ABaseCustomer, int ATargetCustomer);
  static TDeleteInfo DeleteOldCustomers(TDbState* AState, TProgramPart ADeletedBy);
  static TDeleteInfo DeleteInvalidCustomers(TDbState* AState);
  static bool BlockDeletion(int AHotelNumber);
  static bool AllowChangeOfStatus(int ANumber, bool AIsMasterLogin);

  // === List and report selects
  // ===============================================================================
  void SelectAllActive();
  void SelectWithGeographic();
  void SelectGeographics(std::string_view AGeographics);
  void SelectTallgrove(int ACustomerNumber);
  void SelectTallgrove(int AReferenceNumber, int AGuestNumber);
  void SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber);
  void SelectForCustomerReport();
  void SelectForGDPRReport(TDateTime AFromDate, TDateTime AToDate, int AMaxNumberOfRecords,
                           TReportSortMode AReportSortMode);
  void SelectOwnerCustomer(std::string_view ARoomNumbers, int AHotelNumber);
  void SelectAllContactPersons();
  void SelectCustomersByPersonelCount(std::string_view APersonelNumbers, bool ANegate);
  static int CustomersByPersonelCount(std::string_view APersonelNumbers, bool ANegate);
  static bool CustomerHasSignatureFile(int ACustomerNumber);
  static std::string GetCustomerOnAllotment(int AAllotmentNumber, int AHotelNumber);
  static bool NotAllCheckedOut(TDbState* AState, int ACustomerNumber);

private:
  void SetupSelectLinkedCustomers(int ACustNo, TCustomerLinkType ALinkType, bool ADirection,
                                  TCustomerFieldTypeSet AFieldSet, TChosenType ACustType,
                                  TCustomerSelectOptionSet AOptions);
  // The target dataset: the open client, else the query itself.
  bool LocateTarget(std::string_view AFieldName, const Variant& AValue);
};

// The comma-separated integers of a list argument, each validated and written back in decimal; an item that
// is not an integer raises the platform's conversion error.
std::string IntegerListCSV(std::string_view AList);

namespace CustomerFX {
void Initialization();
// Frees the calling thread's shared instances of the console program's build.
void Finalization() noexcept;
// The calling thread's bonus-payment query of the console program's build (CustomerFX.cpp).
std::unique_ptr<TCustomerFX>& ThreadBonusPayment() noexcept;
} // namespace CustomerFX
extern const TUnit CustomerFXUnit;

} // namespace kalvero
