// Unit SystemKL: the display texts of the shared enumerations and a few shared values.
// Translatable arrays are filled from string resources when the unit starts (those with a companion array of
// resource references are loaded again by TSystemRAH on a language change); the others are constants.
#pragma once

#include "core/SystemTL.h"
#include "core/TranslationTL.h"

#include <string>
#include <string_view>

namespace kalvero {

// Translatable, loaded at unit start only.
extern TEnumArray<TSearchDateType, std::string, TSearchDateTypeCount> SearchDateTypeText;
// In English these are Payment, Invoice, Reservation and Folio, in the order of the enumeration.
extern TEnumArray<TSearchAmountType, std::string, TSearchAmountTypeCount> SearchAmountTypeText;
// Same order as SearchDateTypeText, so one value picks both forms: the first is "Invoice" there
// and "Inv" here.
extern TEnumArray<TSearchDateType, std::string, TSearchDateTypeCount> SearchDateTypeAbbr;
// The short forms to SearchAmountTypeText. "Inv" and "Res" also occur in SearchDateTypeAbbr, but
// from resources of their own, so they can be translated differently.
extern TEnumArray<TSearchAmountType, std::string, TSearchAmountTypeCount> SearchAmountTypeAbbr;
// A bool can serve as the index, since it converts to 0 or 1.
extern std::array<std::string, 2> NoYes; // [false], [true]

// Translatable with companion reference arrays; reloaded on a language change.
extern TEnumArray<TErrorCode, std::string, TErrorCodeCount> ErrorCodeText;
// Element i refers to the resource behind element i of ErrorCodeText. The records are constants
// that last for the whole program. A new error code needs a resource and a pointer at the same
// position. The texts at positions 24 and 25 contain a "%s", so they have to be formatted with a
// field name before they are shown.
extern const TEnumArray<TErrorCode, const TResStringRec*, TErrorCodeCount> PErrorCodeText;
// Position 0 is "Manually" and 1 is "Automatic", so the index answers whether something is
// automatic.
extern std::array<std::string, 2> AutoManualText;
extern const std::array<const TResStringRec*, 2> PAutoManualText;
// Position 0 is "&Mark" and 1 is "Un&mark". In Windows style captions the "&" marks the access
// key, so the texts are meant for a control that interprets it and would show the sign elsewhere.
extern std::array<std::string, 2> BtnMarkText;
// Positions must agree with BtnMarkText, as the loader pairs the two arrays by index.
extern const std::array<const TResStringRec*, 2> PBtnMarkText;

// Constants.
inline constexpr TEnumArray<TProgramPart, std::string_view, TProgramPartCount> ProgramPartStrings{{
    "Marketing", "Reception", "Cashier",         "Import",     "Options",       "Management",  "All",
    "Component", "Reports",   "Interface",       "Selector",   "WebUpdate",     "NightAudit",  "SQLMonitor",
    "Unknown",   "PDA",       "KalveroNALoader", "KalveroOTA", "OnlineService", "KalveroMail",
}};

// The views point at literals, so unlike the loaded arrays they can be read before the unit starts
// and after it ends. "Open Folio" and "Open Wareplan report" occur twice, at positions 5 and 12
// and at 19 and 24, so a text cannot be turned back into one action.
inline constexpr TEnumArray<TCommunicationAction, std::string_view, TCommunicationActionCount>
    TCommunicationActionString{{
        "Post Stay",
        "Post Provision",
        "Open Reservation",
        "New Reservation",
        "Refresh Tableplan",
        "Open Folio",
        "Open Rooms/Price report",
        "Open Rooms report",
        "Open Labels report",
        "Open NameTags report",
        "Open registration card report",
        "Open Firm/day report",
        "Open Folio",
        "Open Arrival report",
        "Open Inhouse report",
        "Open Departure report",
        "Open Group report",
        "Open Booking status report",
        "Open Occupancy report",
        "Open Wareplan report",
        "Open Hall report",
        "Open Cleaning room report",
        "Open Products report",
        "Open Course report",
        "Open Wareplan report",
        "Open KalveroMail",
    }};

extern std::string VersionStr;                    // empty
// Neither Initialization nor Finalization touches this string or VersionStr, so a value assigned
// to them stays through both.
extern std::string CurrentlySelectedHotelNumbers; // empty

// These are phrases rather than whole sentences, and several speak of an "it" that the surrounding
// message has to name.
inline constexpr TEnumArray<TLockedByFunction, std::string_view, TLockedByFunctionCount> LockedByFunctionStr{{
    "checking in",
    "checking out",
    "changing it",
    "changing the status",
    "undoing check in",
    "allocating room to it",
    "deallocating room from it",
    "creating it",
    "changing it's folio",
    "copying it",
    "Cancelling it",
    "Recreating arrangement",
}};

// The position is the value of the enumeration: "Reservations" is 0 and "Attachments" is 6.
// Reordering one without the other would name the wrong kind of object.
inline constexpr TEnumArray<TDeleteObject, std::string_view, TDeleteObjectCount> DeleteObjectStr{
    {"Reservations", "Folios", "FollowUps", "Products", "Allotments", "Customers", "Attachments"}};

// A plain array of 14 that is not tied to an enumeration, so callers index it by number and its
// length is kept by hand. A fifteenth text does not compile until the 14 is raised; one too few
// leaves an empty text, which the check in SystemKL.cpp looks for.
inline constexpr std::array<std::string_view, 14> FilterPartText{
    "search",      "last seen",    "types",          "status",           "dates",
    "totalamount", "payment",      "guest-data",     "invoice-data",     "allotment-data",
    "packet-data", "product-data", "personnel-data", "yield filter-data"};

// Constant English texts that a language change leaves alone, unlike the arrays loaded from
// resources.
inline constexpr TEnumArray<TNoteShow, std::string_view, TNoteShowCount> TNoteShowString{
    {"Ask", "Always", "Never"}};

// "None" comes first, so a value of 0 reads as no wake-up.
inline constexpr TEnumArray<TWakeUpType, std::string_view, TWakeUpTypeCount> WakeUpTypeStrings{
    {"None", "Internal", "External"}};

// "Unknown" comes first, so a zero value reads as Unknown. New texts must take the position of
// their enumerator, since only the count is tied to the type.
inline constexpr TEnumArray<TGDPRApproveType, std::string_view, TGDPRApproveTypeCount> cGDPRApproveTypeStr{{
    "Unknown",
    "News letter",
    "Kalvero Customer",
    "Revinate",
    "Brindle Reservation",
    "Brindle CRM",
    "KTB",
    "Upsell",
    "Loopon",
    "Relation Manager",
    "Digital guest book",
    "Carma",
    "Kontaktcenter",
    "APSIS",
    "Lundalogik",
    "Various",
    "Reservation Checkin/out",
    "GoodiePack",
    "Feratel",
    "SurveyXact",
    "EasyGuest",
}};

// The counters' names in the database's number series, byte for byte as stored (two are shortened).
inline constexpr TEnumArray<TIdentityType, std::string_view, TIdentityTypeCount> IdentityTypeText{{
    "ALLOTMENTIDENTITY",
    "BILLIDENTITY",
    "CANCELLATIONIDENTITY",
    "CONFERENCEROOMSIDENTITY",
    "CONFERENCEROOMTABLESIDENTITY",
    "CONFERENCEROOMTYPESIDENTITY",
    "CUSTOMERIDENTITY",
    "GLOBALTRANSACTIONIDENTITY",
    "INVOICEIDENTITY",
    "PACKETIDENTITY",
    "PACKETITEMIDENTITY",
    "PERSONELIDENTITY",
    "PRODUCTSIDENTITY",
    "PRODUCTWARELINKIDENTITY",
    "RESERVATIONADDRESSIDENTITY",
    "RESERVATIONIDENTITY",
    "RESERVATIONROOMLINEIDENTITY",
    "ROOMSIDENTITY",
    "SMSIMPORTIDENTITY",
    "YIELDIDENTITY",
    "SIDEHOUSEIDENTITY",
    "GIFTCERTIFICATEIDENTITY",
    "CASHBOXREPORTPRINTIDENTITY",
    "Interface.CreditCard.SeqNo",
    "COURSECERTIFICATEIDENTITY",
    "CAMPAIGNCODEIDENTITY",
    "PROJECTCODEIDENTITY",
    "TEXTMESSAGEIDENTITY",
    "OTAREQUESTORIDENTITY",
    "NOTESIDENTITY",
    "OTALOGIDENTITY",
    "OTAALIASIDENTITY",
    "HALLSTATUSTYPEIDENTITY",
    "WAREGROUPIDENTITY",
    "RATELEVELIDENTITY",
    "RATELEVELCHANNELIDENTITY",
    "CASHBOXREPORTPRINTCOPYIDENTITY",
    "CASHBOXXREPORTPRINTIDENTITY",
    "ROOMTYPEDIFFERENTIALIDENTITY",
    "ROOMTYPEDIFFEITEMIDENTITY",
    "PRODUCTPRICEBASEIDENTITY",
    "ROOMTYPEDIFUPDATELOGIDENTITY",
    "OTAECHOTOKENIDENTITY",
    "PREBILLIDENTITY",
    "CASHIDENTITY",
    "RATELEVELINVRULEIDENTITY",
}};

// From the shortest bar to the longest, in the order of the enumeration.
inline constexpr TEnumArray<TBarWidthType, std::string_view, TBarWidthTypeCount> BarWidthText{
    {"Short", "Medium", "Long"}};

// Runs parallel to CustomerRoleCode, and each text begins with its code: position 2 is "L
// (Leisure)" here and "L" there. The Danish letters take two bytes each in UTF-8, so size() is
// larger than the number of characters shown.
inline constexpr std::array<std::string_view, 6> CustomerRoleText{
    "B (Booker)", "K (Kursus/konferencegæster)", "L (Leisure)", "M (Mødeleder)", "S (Selskab)", "E (Extra)"};
// The position of a code found here is the index of its text in CustomerRoleText, so both arrays
// must be changed together.
inline constexpr std::array<std::string_view, 6> CustomerRoleCode{"B", "K", "L", "M", "S", "E"};

// Identifier-like names rather than display texts, so they are neither translated nor spaced. The
// array has no enumeration to index it; a name is reached by its number, for example 1 for
// "Action".
inline constexpr std::array<std::string_view, 9> JobParameterNames{
    "NumberOfDays",        "Action",     "DaysBeforeArrival",
    "NumberOfDaysPerCall", "InvPerType", "SendRoomTypeAvailability",
    "NumberOfHours",       "ResyncDays", "ResyncRooms"};

// Inserting a name in the middle shifts the ones after it: a new entry before "AutoCheckin" would
// move that from 7 to 8. Code that holds such a number would then mean another job.
inline constexpr std::array<std::string_view, 13> JobKindNames{
    "OTAInventory",    "OTALogCleanup",      "RecurringPatternGetWare", "OTASendReservation",
    "PrechargeRes",    "CheckinNotPaidSMS",  "CheckoutNotPaidSMS",      "AutoCheckin",
    "PullReservation", "PrechargeResCreate", "CreateNotPaidSMS",        "ReminderSMS",
    "CapturePayment"};

// Position 0 is "Unknown", so a value left at zero does not pass for one of the two real kinds.
inline constexpr std::array<std::string_view, 3> LongstayInvoiceKindText{"Unknown", "LongstayInv",
                                                                         "LongstayCheckinInv"};

// Default lock time-out of database connections in milliseconds; 2000 once the unit has started.
extern int ConnectionLockTimeOutDefault;

// Reloads ErrorCodeText, BtnMarkText and AutoManualText, in this order.
class TSystemRAH : public TRessourceArrayHandler {
public:
  // Overwrites the texts in place, so repeated language changes add nothing, and the arrays
  // without companion references keep the language they were first loaded in.
  void LoadTranslation() override;
};

// Unit start: loads every translatable array, registers a TSystemRAH, sets ConnectionLockTimeOutDefault.
// Unit end: releases the texts (the handler stays in the shared list until TranslationTL ends).
namespace SystemKL {
// Must run before the translatable texts are used, as they are empty until then.
void Initialization();
// Leaves ConnectionLockTimeOutDefault at its value; only the string arrays are emptied.
void Finalization();
} // namespace SystemKL
// Ties the two functions to the unit's name, so that a runner can call the first at the start and
// the second at the end.
extern const TUnit SystemKLUnit;

} // namespace kalvero
