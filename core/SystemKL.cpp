/*
 * Holds the English texts of the translatable enumerations as resource records and the string
 * arrays that the program reads. Initialization fills the arrays through LoadResString and
 * registers a TSystemRAH, whose LoadTranslation later refills the three arrays that have a
 * companion array of references. Finalization gives the memory back. Until Initialization has run,
 * and again after Finalization, the arrays hold empty strings.
 */
#include "core/SystemKL.h"

#include <iterator>

namespace kalvero {

namespace {

// The unit's string resources (identifiers 1000-1999), with their English texts.
constexpr TResStringRec SSearchDateType[] = {
    {1000, "Invoice"}, {1001, "Reservation"}, {1002, "Arrival"}, {1003, "Departure"}, {1004, "Transaction"}};
constexpr TResStringRec SSearchAmountType[] = {
    {1010, "Payment"}, {1011, "Invoice"}, {1012, "Reservation"}, {1013, "Folio"}};
constexpr TResStringRec SSearchDateAbbr[] = {
    {1020, "Inv"}, {1021, "Res"}, {1022, "Arr"}, {1023, "Dep"}, {1024, "Tr"}};
constexpr TResStringRec SSearchAmountAbbr[] = {{1030, "P"}, {1031, "Inv"}, {1032, "Res"}, {1033, "F"}};
// The order matters: the arrays are indexed by 0 and 1, so the text for false comes first.
constexpr TResStringRec SNoYes[] = {{1040, "No"}, {1041, "Yes"}};
constexpr TResStringRec SAutoManual[] = {{1050, "Manually"}, {1051, "Automatic"}};
constexpr TResStringRec SBtnMark[] = {{1060, "&Mark"}, {1061, "Un&mark"}};
// The four "Value must be specified" texts are four resources of their own.
constexpr TResStringRec SErrorCode[] = {
    {1100, "No error"},
    {1101, "Country must be specified!"},
    {1102, "Phone number must be filled in!"},
    {1103, "Last name must be filled in!"},
    {1104, "Last name must only be 30 characters long"},
    {1105, "First name must only be 30 characters long"},
    {1106, "Company name must be filled in!"},
    {1107, "Company phone number must be filled in!"},
    {1108, "Company attention must be filled in!"},
    {1109, "Agency name must be filled in!"},
    {1110, "Agency phone must be filled in!"},
    {1111, "Agency attention must be filled in!"},
    {1112, "Agent name must be filled in!"},
    {1113, "Agent phone must be filled in!"},
    {1114, "Agent attention must be filled in!"},
    {1115, "Value must be specified"},
    {1116, "Value must be specified"},
    {1117, "Value must be specified"},
    {1118, "Value must be specified"},
    {1119, "A Member Card must be specified"},
    {1120, "A currency must be specified!"},
    // A bare carriage return between the two sentences, as the product has it.
    {1121,
     "An email address must be filled in!\rUncheck the checkbox if the customer can not provide you with an "
     "email."},
    {1122, "You cannot leave the Room number empty when booking a summerhouse!"},
    {1123, "First name must be filled in!"},
    {1124, "%s must be filled in!"},
    {1125, "%s must be filled in!"},
    {1126, "Date of Birth (DoB) must be filled in!"},
    {1127, "Error inserting guest in Brindle's CRM-system"},
    {1128, "Error updating guest in Brindle's CRM-system"},
    {1129, "Error inserting card in Brindle's CRM-system"},
    {1130, "Sending of personal data not allowed according to GDPR"},
    {1131, "Staff must be filled in"},
};
// The table takes its length from its initializers, so a TErrorCode added without a text, or a
// text without a code, stops the build here.
static_assert(std::size(SErrorCode) == TErrorCodeCount);
static_assert(std::size(SSearchDateType) == TSearchDateTypeCount &&
              std::size(SSearchDateAbbr) == TSearchDateTypeCount);
static_assert(std::size(SSearchAmountType) == TSearchAmountTypeCount &&
              std::size(SSearchAmountAbbr) == TSearchAmountTypeCount);

// An array of fixed size still compiles with too few initializers and leaves the last texts empty,
// so the constant arrays of the header are checked here at compile time.
static_assert(AllTextsSet(ProgramPartStrings) && AllTextsSet(TCommunicationActionString) &&
              AllTextsSet(LockedByFunctionStr) && AllTextsSet(DeleteObjectStr) &&
              AllTextsSet(FilterPartText) && AllTextsSet(TNoteShowString) && AllTextsSet(WakeUpTypeStrings) &&
              AllTextsSet(cGDPRApproveTypeStr) && AllTextsSet(IdentityTypeText) &&
              AllTextsSet(BarWidthText) && AllTextsSet(CustomerRoleText) && AllTextsSet(CustomerRoleCode) &&
              AllTextsSet(JobParameterNames) && AllTextsSet(JobKindNames) &&
              AllTextsSet(LongstayInvoiceKindText));

// N is deduced from the resource table. The assertion compares it with the number of strings in
// the target, because a shorter table would be read past its end. Dividing the sizes works for
// TEnumArray and std::array alike.
template <std::size_t N, typename Array> void LoadAll(Array& ATexts, const TResStringRec (&ARes)[N]) {
  static_assert(N == sizeof(Array) / sizeof(std::string), "one resource per element");
  std::size_t i = 0;
  // LoadResString is given the address of the record itself, not of a copy.
  for (auto& t : ATexts) t = LoadResString(&ARes[i++]);
}

// Reads through the pointers of a companion array. Both arrays must have the same length and the
// pointers must be set; the pairs used here are declared with the same count.
template <typename Array, typename Refs> void LoadFromRefs(Array& ATexts, const Refs& ARefs) {
  std::size_t i = 0;
  for (auto& t : ATexts) t = LoadResString(ARefs[i++]);
}

template <typename Array> void Release(Array& ATexts) {
  // Swapping with a temporary gives up the string's buffer, which clear() would be allowed to
  // keep.
  for (auto& t : ATexts) std::string().swap(t);
}

} // namespace

// constinit makes these empty strings part of the program image, so code that runs during static
// initialization of other units finds a valid, if empty, string.
constinit TEnumArray<TSearchDateType, std::string, TSearchDateTypeCount> SearchDateTypeText;
constinit TEnumArray<TSearchAmountType, std::string, TSearchAmountTypeCount> SearchAmountTypeText;
constinit TEnumArray<TSearchDateType, std::string, TSearchDateTypeCount> SearchDateTypeAbbr;
constinit TEnumArray<TSearchAmountType, std::string, TSearchAmountTypeCount> SearchAmountTypeAbbr;
constinit std::array<std::string, 2> NoYes;

constinit TEnumArray<TErrorCode, std::string, TErrorCodeCount> ErrorCodeText;
// Element i must point to SErrorCode[i], or a code would show another code's text. The size comes
// from TErrorCodeCount, so a forgotten pointer would not stop the build but be null when the texts
// are loaded.
constinit const TEnumArray<TErrorCode, const TResStringRec*, TErrorCodeCount> PErrorCodeText{{
    &SErrorCode[0],  &SErrorCode[1],  &SErrorCode[2],  &SErrorCode[3],  &SErrorCode[4],  &SErrorCode[5],
    &SErrorCode[6],  &SErrorCode[7],  &SErrorCode[8],  &SErrorCode[9],  &SErrorCode[10], &SErrorCode[11],
    &SErrorCode[12], &SErrorCode[13], &SErrorCode[14], &SErrorCode[15], &SErrorCode[16], &SErrorCode[17],
    &SErrorCode[18], &SErrorCode[19], &SErrorCode[20], &SErrorCode[21], &SErrorCode[22], &SErrorCode[23],
    &SErrorCode[24], &SErrorCode[25], &SErrorCode[26], &SErrorCode[27], &SErrorCode[28], &SErrorCode[29],
    &SErrorCode[30], &SErrorCode[31],
}};
constinit std::array<std::string, 2> AutoManualText;
constinit const std::array<const TResStringRec*, 2> PAutoManualText{&SAutoManual[0], &SAutoManual[1]};
constinit std::array<std::string, 2> BtnMarkText;
constinit const std::array<const TResStringRec*, 2> PBtnMarkText{&SBtnMark[0], &SBtnMark[1]};

constinit std::string VersionStr;
constinit std::string CurrentlySelectedHotelNumbers;

// Stays 0 until Initialization sets it, and Finalization does not reset it.
constinit int ConnectionLockTimeOutDefault = 0;

// Assigns to the existing strings, so a view or c_str() of such a text must not be kept across a
// language change.
void TSystemRAH::LoadTranslation() {
  LoadFromRefs(ErrorCodeText, PErrorCodeText);
  LoadFromRefs(BtnMarkText, PBtnMarkText);
  LoadFromRefs(AutoManualText, PAutoManualText);
}

namespace SystemKL {

void Initialization() {
  LoadAll(SearchDateTypeText, SSearchDateType);
  LoadAll(SearchAmountTypeText, SSearchAmountType);
  LoadAll(SearchDateTypeAbbr, SSearchDateAbbr);
  LoadAll(SearchAmountTypeAbbr, SSearchAmountAbbr);
  LoadAll(NoYes, SNoYes);
  LoadFromRefs(ErrorCodeText, PErrorCodeText);
  LoadFromRefs(AutoManualText, PAutoManualText);
  LoadFromRefs(BtnMarkText, PBtnMarkText);
  // The list becomes the owner of the handler. A second call of Initialization would add another
  // one, which would only load the same texts again.
  TRessourceHandlerList::Shared().Add(std::make_unique<TSystemRAH>());
  ConnectionLockTimeOutDefault = 2000;
}

// The registered handler has no state of its own, but a LoadTranslation after this point would
// fill its three arrays again.
void Finalization() {
  Release(SearchDateTypeText);
  Release(SearchAmountTypeText);
  Release(SearchDateTypeAbbr);
  Release(SearchAmountTypeAbbr);
  Release(NoYes);
  Release(ErrorCodeText);
  Release(AutoManualText);
  Release(BtnMarkText);
}

} // namespace SystemKL

// Built from constants alone, so it is ready before any dynamic initialization and can be handed
// to a unit runner.
constinit const TUnit SystemKLUnit{"SystemKL", &SystemKL::Initialization, &SystemKL::Finalization};

} // namespace kalvero
