// Unit SystemTL: the shared enumerations of the product, with the set and enum-indexed array
// types that the constant units use. The ordinals are a data contract (stored in the database, passed to
// other programs of the product), so every enumerator carries its value explicitly; never reorder them.
#pragma once

#include "core/SystemClassComponent.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace kalvero {

// Ordinal of an enumerator.
template <typename E> constexpr std::size_t Ord(E AValue) {
  return static_cast<std::size_t>(AValue);
}

// An array over an enumeration's ordinals: one item for each member, indexed by the member.
template <typename E, typename T, std::size_t N> struct TEnumArray {
  std::array<T, N> Items;

  constexpr T& operator[](E AIndex) { return Items[Ord(AIndex)]; }
  constexpr const T& operator[](E AIndex) const { return Items[Ord(AIndex)]; }
  constexpr T& operator[](std::size_t AIndex) { return Items[AIndex]; }
  constexpr const T& operator[](std::size_t AIndex) const { return Items[AIndex]; }
  static constexpr std::size_t size() { return N; }
  constexpr auto begin() { return Items.begin(); }
  constexpr auto end() { return Items.end(); }
  constexpr auto begin() const { return Items.begin(); }
  constexpr auto end() const { return Items.end(); }
};

// True when no element of a constant text array is empty (catches an initializer list that is too short).
template <typename Array> constexpr bool AllTextsSet(const Array& ATexts) {
  for (const auto& t : ATexts)
    if (t.empty()) return false;
  return true;
}

// An array with the index bounds ALow..AHigh (1..12 for the months, say).
template <typename T, int ALow, int AHigh> struct TRangeArray {
  static_assert(ALow <= AHigh);
  std::array<T, static_cast<std::size_t>(AHigh - ALow + 1)> Items;

  constexpr T& operator[](int AIndex) { return Items.at(static_cast<std::size_t>(AIndex - ALow)); }
  constexpr const T& operator[](int AIndex) const {
    return Items.at(static_cast<std::size_t>(AIndex - ALow));
  }
  static constexpr int Low() { return ALow; }
  static constexpr int High() { return AHigh; }
  static constexpr std::size_t size() { return static_cast<std::size_t>(AHigh - ALow + 1); }
  constexpr auto begin() { return Items.begin(); }
  constexpr auto end() { return Items.end(); }
  constexpr auto begin() const { return Items.begin(); }
  constexpr auto end() const { return Items.end(); }
};

// A set over an enumeration's members: bit n is the member with ordinal n.
template <typename E, std::size_t N> class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> AMembers) {
    for (E m : AMembers) FBits |= Bit(m);
  }
  static constexpr std::size_t Capacity = N;

  constexpr bool Contains(E AMember) const { return (FBits & Bit(AMember)) != 0; }
  constexpr TSet& Include(E AMember) {
    FBits |= Bit(AMember);
    return *this;
  }
  constexpr TSet& Exclude(E AMember) {
    FBits &= ~Bit(AMember);
    return *this;
  }
  constexpr bool Empty() const { return FBits == 0; }
  // The set's bits as stored (bit n = ordinal n).
  constexpr std::uint64_t Bits() const { return FBits; }
  static constexpr TSet FromBits(std::uint64_t ABits) {
    TSet s;
    s.FBits = ABits & Mask();
    return s;
  }
  constexpr TSet operator+(TSet AOther) const { return FromBits(FBits | AOther.FBits); }
  constexpr TSet operator-(TSet AOther) const { return FromBits(FBits & ~AOther.FBits); }
  constexpr TSet operator*(TSet AOther) const { return FromBits(FBits & AOther.FBits); }
  constexpr bool operator==(const TSet&) const = default;

private:
  static_assert(N <= 64, "sets of more than 64 members are not needed");
  static constexpr std::uint64_t Mask() {
    return N == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << N) - 1);
  }
  static constexpr std::uint64_t Bit(E AMember) { return std::uint64_t{1} << Ord(AMember); }
  std::uint64_t FBits = 0;
};

// Status dot of a room or reservation in the planning views.
enum class TDot : std::uint8_t {
  dotFree = 0,
  dotDeparture = 1,
  dotTentative = 2,
  dotWaitinglist = 3,
  dotProvisional = 4,
  dotDayroom = 5,
  dotConfirmed = 6,
  dotGuaranteed = 7,
  dotInhouse = 8,
  dotOutOfOrder = 9,
  dotMarking = 10,
  dotLinkedHall = 11,
  dotOutOfHouse = 12,
  dotMarkingOOO = 13,
  dotOutForService = 14,
  dotOccupied = 15,
};
inline constexpr std::size_t TDotCount = 16;

// The program module of the product that is running or addressed. Stored in PersonnelLogInfo.ProgramPart
// and as access-right area numbers.
enum class TProgramPart : std::uint8_t {
  ppMarketing = 0,
  ppReception = 1,
  ppCashier = 2,
  ppImport = 3,
  ppHotelSetup = 4,
  ppManagement = 5,
  ppAll = 6,
  ppComponent = 7,
  ppReports = 8,
  ppInterface = 9,
  ppSelector = 10,
  ppWebUpdate = 11,
  ppNightAudit = 12,
  ppSQLMonitor = 13,
  ppUnknown = 14,
  ppPDA = 15,
  ppNightAuditStub = 16,
  ppKalveroOTA = 17,
  ppOnlineService = 18,
  ppKalveroMail = 19,
};
inline constexpr std::size_t TProgramPartCount = 20;

// What a sibling module is asked to do.
enum class TCommunicationAction : std::uint8_t {
  caPostStay = 0,
  caPostProvision = 1,
  caOpenReservation = 2,
  caNewReservation = 3,
  caRefreshTablePlan = 4,
  caOpenFolio = 5,
  caReportRoomsPrice = 6,
  caReportRooms = 7,
  caReportLabels = 8,
  caReportNameTags = 9,
  caReportRegistrationCard = 10,
  caReportFirmDay = 11,
  caOpenFolioInvoice = 12,
  caReportArrival = 13,
  caReportInhouse = 14,
  caReportDeparture = 15,
  caReportGroup = 16,
  caReportBookingStatus = 17,
  caReportOccupancy = 18,
  caReportWareplan = 19,
  caReportHall = 20,
  caReportCleaningList = 21,
  caManagementProducts = 22,
  caReportCourseReport = 23,
  caReportWareplanMainCourseRefSearch = 24,
  caOpenKalveroMail = 25,
};
inline constexpr std::size_t TCommunicationActionCount = 26;

// The number series of the database (see IdentityTypeText).
enum class TIdentityType : std::uint8_t {
  idtAllotment = 0,
  idtBill = 1,
  idtCancellation = 2,
  idtHall = 3,
  idtHallTable = 4,
  idtHallType = 5,
  idtCustomer = 6,
  idtGlobalTransaction = 7,
  idtInvoice = 8,
  idtPacket = 9,
  idtPacketItem = 10,
  idtStaff = 11,
  idtProduct = 12,
  idtProductWareLink = 13,
  idtAddress = 14,
  idtReservation = 15,
  idtRoomline = 16,
  idtRoom = 17,
  idtSMSImport = 18,
  idtYield = 19,
  idtSideHouse = 20,
  idtGiftCertificate = 21,
  idtCashBoxReportPrint = 22,
  idtCreditCard = 23,
  idtCourseCertificate = 24,
  idtCampaignCode = 25,
  idtProjectCode = 26,
  idtTextMessage = 27,
  idtOTARequestor = 28,
  idtNotes = 29,
  idtOTALog = 30,
  idtOTAAlias = 31,
  idtHallStatusType = 32,
  idtWareGroup = 33,
  idtRateLevel = 34,
  idtRateLevelChannel = 35,
  idtCashBoxReportPrintCopy = 36,
  idtCashBoxXReportPrint = 37,
  idtRoomTypeDifferential = 38,
  idtRoomTypeDifferentialItem = 39,
  idtProductPriceBase = 40,
  idtRoomTypeDifferentialUpdateLog = 41,
  idtOTAEchoToken = 42,
  idtPrebill = 43,
  idtCash = 44,
  idtRateLevelInvRule = 45,
};
inline constexpr std::size_t TIdentityTypeCount = 46;

// Colour of a hall booking.
enum class THallColor : std::uint8_t {
  HallNoColor = 0,
  HallGreen = 1,
  HallPink = 2,
  HallBlue = 3,
  HallYellow = 4,
  HallTurkis = 5,
  HallPistacie = 6,
  HallViolet = 7,
  HallYellowSpec = 8,
  HallOrange = 9,
};
inline constexpr std::size_t THallColorCount = 10;

// Stored in PersonelAccess.Access.
enum class TAccessLevel : std::uint8_t {
  alReadOnly = 0,
  alReadWrite = 1,
  alNoAccess = 2,
};

// How a hotel is tied to a central office.
enum class TCentralOfficeType : std::uint8_t {
  cotNone = 0,
  cotChainQuery = 1,
  cotChainDirect = 2,
  cotCentralNoLink = 3,
  cotCentralDirect = 4,
  cotInternetCentral = 5,
  cotInternetDirect = 6,
  cotMPMS = 7,
};

enum class TCompareOption : std::uint8_t {
  coCaseInsensitive = 0,
  coRemoveInvalidChars = 1,
  coByChar = 2,
};
using TCompareOptions = TSet<TCompareOption, 3>;

enum class TDbObjectType : std::uint8_t {
  otFunction = 0,
  otView = 1,
  otProcedure = 2,
  otTrigger = 3,
};
using TDbObjectTypeSet = TSet<TDbObjectType, 4>;

enum class TSortOrder : std::uint8_t {
  sortNone = 0,
  sortAscending = 1,
  sortDescending = 2,
};

// One column of a grid layout; the staff and customer constant units keep arrays of them.
struct TColumnProperty {
  std::string Field;     // descriptive source name of the column
  std::string FieldName; // dataset field name
  std::string Caption;
  int Width = 0; // pixels
  TSortOrder SortOrder = TSortOrder::sortNone;
  bool LockedWidth = false;
  bool LookUp = false;
  std::string LookUpForreignKey;
};

// Index types of the text arrays of unit SystemKL.

enum class TSearchDateType : std::uint8_t {
  sdtInvoice = 0,
  sdtReservation = 1,
  sdtArrival = 2,
  sdtDeparture = 3,
  sdtTransaction = 4,
};
inline constexpr std::size_t TSearchDateTypeCount = 5;

enum class TSearchAmountType : std::uint8_t {
  satPayment = 0,
  satInvoice = 1,
  satReservation = 2,
  satFolios = 3,
};
inline constexpr std::size_t TSearchAmountTypeCount = 4;

// Validation messages of guest, company and agency data.
enum class TErrorCode : std::uint8_t {
  ecNone = 0,
  ecGuestCountryMissing = 1,
  ecGuestPhoneMissing = 2,
  ecLastNameMissing = 3,
  ecLastNameTooLong = 4,
  ecFirstNameTooLong = 5,
  ecCompanyNameMissing = 6,
  ecCompanyPhoneMissing = 7,
  ecCompanyAttentionMissing = 8,
  ecAgencyNameMissing = 9,
  ecAgencyPhoneMissing = 10,
  ecAgencyAttentionMissing = 11,
  ecAgentNameMissing = 12,
  ecAgentPhoneMissing = 13,
  ecAgentAttentionMissing = 14,
  ecPointOfSaleNotSelected = 15,
  ecSegmentNotSelected = 16,
  ecGuestTypeNotSelected = 17,
  ecPurposeCodeNotSelected = 18,
  ecCreditCardMissing = 19,
  ecCurrencyMissing = 20,
  ecEmailMissing = 21,
  ecBookedSummerHouseEmptyRoomNo = 22,
  ecFirstNameMissing = 23,
  ecEANNoMissing = 24,
  ecPassportMissing = 25,
  ecDateOfBirthMissing = 26,
  ecNoHostelConnectionError = 27,
  ecInsertHostelCustomerError = 28,
  ecInsertHostelCardError = 29,
  ecGDPRCommunationNotAllowed = 30,
  ecStaffMissing = 31,
};
inline constexpr std::size_t TErrorCodeCount = 32;

enum class TLockedByFunction : std::uint8_t {
  lbfCheckIn = 0,
  lbfCheckOut = 1,
  lbfChangeRes = 2,
  lbfChangeStatus = 3,
  lbfUndoCheckIn = 4,
  lbfAllocate = 5,
  lbfDeallocate = 6,
  lbfCreateRes = 7,
  lbfChangeFolio = 8,
  lbfCopying = 9,
  lbfCancel = 10,
  lbfRecreateArrangement = 11,
};
inline constexpr std::size_t TLockedByFunctionCount = 12;

enum class TDeleteObject : std::uint8_t {
  doReservation = 0,
  doFolio = 1,
  doFollowUp = 2,
  doProduct = 3,
  doAllotment = 4,
  doCustomer = 5,
  doAttachment = 6,
};
inline constexpr std::size_t TDeleteObjectCount = 7;

enum class TNoteShow : std::uint8_t {
  nsAsk = 0,
  nsAlways = 1,
  nsNever = 2,
};
inline constexpr std::size_t TNoteShowCount = 3;

enum class TWakeUpType : std::uint8_t {
  wutNone = 0,
  wutInternal = 1,
  wutExternal = 2,
};
inline constexpr std::size_t TWakeUpTypeCount = 3;

// The source of a person's consent to marketing.
enum class TGDPRApproveType : std::uint8_t {
  TGDPRatUnknown = 0,
  TGDPRatNewsLetter = 1,
  TGDPRatKalveroCustomer = 2,
  TGDPRatRevinate = 3,
  TGDPRatBrindle = 4,
  TGDPRatBrindleCRM = 5,
  TGDPRatKTB = 6,
  TGDPRatUpsell = 7,
  TGDPRatLoopon = 8,
  TGDPRatRelationManager = 9,
  TGDPRatDigitalGuestBook = 10,
  TGDPRatCarma = 11,
  TGDPRatKontaktcenter = 12,
  TGDPRatAPSIS = 13,
  TGDPRatLundalogik = 14,
  TGDPRatVarious = 15,
  TGDPRatReservationCheckInOut = 16,
  TGDPRatGoodiePack = 17,
  TGDPRatFeratel = 18,
  TGDPRatSurveyXact = 19,
  TGDPRatEasyGuest = 20,
};
inline constexpr std::size_t TGDPRApproveTypeCount = 21;

enum class TBarWidthType : std::uint8_t {
  bwtShort = 0,
  bwtMedium = 1,
  bwtLong = 2,
};
inline constexpr std::size_t TBarWidthTypeCount = 3;

} // namespace kalvero
