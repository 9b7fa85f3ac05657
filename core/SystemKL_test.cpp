// The shared enumerations, their texts, the handler list and the text units' start order.
#include "core/CoreUnits.h"
#include "core/CreditCardKL.h"
#include "core/CurrencyKL.h"
#include "core/DateTimeKL.h"
#include "core/FileLog.h"
#include "core/PersonelAccessTL.h"
#include "core/ReservationTL.h"
#include "core/SystemCL.h"
#include "core/SystemKL.h"
#include "core/SystemTL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Units.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kalvero {
namespace {

// Order in which handlers were called.
std::vector<std::string> Calls;

// Stands in for the business objects' FolioKL handler, registered third.
class TFolioRAHStub : public TRessourceArrayHandler {
public:
  // Records the call instead of loading texts, so a test can read from Calls how often and in what
  // place the list reached this handler.
  void LoadTranslation() override { Calls.push_back("Folio"); }
};
// The handler passes to the list as a unique_ptr, so this unit keeps no pointer to it and has
// nothing of its own to free.
void FolioKLStubInit() {
  TRessourceHandlerList::Shared().Add(std::make_unique<TFolioRAHStub>());
}
// The null third field means the unit has no end step; its handler goes when TranslationTL's end
// frees the list.
const TUnit FolioKLStubUnit{"FolioKL", &FolioKLStubInit, nullptr};

// Keymender's text units, in its start order.
std::vector<TUnit> KeymenderTextUnits() {
  // The order matters: TranslationTL comes first because its end owns the release of the handler
  // list, and the order of the other three decides the handler positions 0, 1 and 2 that the tests
  // check.
  return {TranslationTLUnit, DateTimeKLUnit, SystemKLUnit, FolioKLStubUnit};
}

// Starts from Danish settings and English texts, and restores the settings afterwards.
class VocabularyTest : public ::testing::Test {
protected:
  // Runs before the test body, so the settings are in place before a TUnitRunner starts the units.
  // DateTimeKL takes its formats once at start, and a later change would not reach them. Calls is
  // shared by the whole program and must be emptied here, or entries of an earlier test would be
  // compared too.
  void SetUp() override {
    // Must come before the next line, which overwrites the settings that TearDown puts back.
    FSaved = GetFormatSettings();
    SetFormatSettings(TFormatSettings::ForLocale(1030));
    SetResourceLanguage(1033);
    ClearResourceTranslations();
    Calls.clear();
  }
  // A runner local to the test body is already destroyed when this runs, so the units have ended
  // before the settings change back.
  void TearDown() override {
    SetFormatSettings(FSaved);
    SetResourceLanguage(1033);
    ClearResourceTranslations();
  }
  TFormatSettings FSaved;
};

TEST_F(VocabularyTest, HandlersRegisterInUnitStartOrder) {
  TUnitRunner runner(KeymenderTextUnits());
  auto& list = TRessourceHandlerList::Shared();
  // Four units start but three handlers are expected, since TranslationTL adds none itself. ASSERT
  // leaves the test on a wrong count, so the Items calls below do not index a list that is too
  // short.
  ASSERT_EQ(list.Count(), 3u);
  // The cast gives null for a handler of another type, so this checks which handler sits at the
  // position, not merely that one is there.
  EXPECT_NE(dynamic_cast<TDateTimeRAH*>(list.Items(0)), nullptr);
  EXPECT_NE(dynamic_cast<TSystemRAH*>(list.Items(1)), nullptr);
  EXPECT_NE(dynamic_cast<TFolioRAHStub*>(list.Items(2)), nullptr);
}

TEST_F(VocabularyTest, CoreUnitsStartInOrderAndEndInReverse) {
  auto units = CoreUnits();
  // ASSERT rather than EXPECT: front() on an empty vector would be undefined.
  ASSERT_EQ(units.size(), 10u);
  EXPECT_STREQ(units.front().Name, "TranslationTL");
  // Appended as the eleventh unit, yet its handler lands at index 2, because just two of the ten
  // core units register one.
  units.push_back(FolioKLStubUnit);
  {
    // Lives in its own block so that its destructor ends the units before the checks that follow
    // the block.
    TUnitRunner runner(units);
    auto& list = TRessourceHandlerList::Shared();
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_NE(dynamic_cast<TDateTimeRAH*>(list.Items(0)), nullptr);
    EXPECT_NE(dynamic_cast<TSystemRAH*>(list.Items(1)), nullptr);
    EXPECT_NE(dynamic_cast<TFolioRAHStub*>(list.Items(2)), nullptr);
    EXPECT_TRUE(Messenger);
    EXPECT_FALSE(Log);
    EXPECT_EQ(ConnectionLockTimeOutDefault, 2000);
    EXPECT_EQ(ZUShortScrDateFormatYY, "dd-mm-yy");
  }
  EXPECT_FALSE(TRessourceHandlerList::HasShared());
  EXPECT_FALSE(Messenger);
  // The text array itself is a global that outlives the unit; ending the unit empties its strings.
  EXPECT_EQ(WeekDay[TWeekDay::wdMonday], "");
}

TEST_F(VocabularyTest, ChangeLanguageCallsHandlersInRegistrationOrder) {
  // Three recording handlers in a fresh list.
  struct TRecorder : TRessourceArrayHandler {
    // Takes the name by value and moves it into the member, so a literal can be passed directly.
    explicit TRecorder(std::string AName) : Name(std::move(AName)) {}
    void LoadTranslation() override { Calls.push_back(Name); }
    std::string Name;
  };
  // DateTimeKL and SystemKL are left out on purpose: their handlers would take the first places in
  // the list, and here it must hold the three recorders alone.
  TUnitRunner runner({TranslationTLUnit});
  TRessourceHandlerList::Shared().Add(std::make_unique<TRecorder>("DateTime"));
  TRessourceHandlerList::Shared().Add(std::make_unique<TRecorder>("System"));
  TRessourceHandlerList::Shared().Add(std::make_unique<TRecorder>("Folio"));
  TRessourceHandlerList::ChangeLanguage();
  EXPECT_EQ(Calls, (std::vector<std::string>{"DateTime", "System", "Folio"}));
}

TEST_F(VocabularyTest, ChangeLanguageWithoutListDoesNothing) {
  // Called directly, without a runner, to guarantee that no list exists whatever ran before; it
  // must therefore cope with a list that was never made.
  TranslationTL::Finalization();
  EXPECT_FALSE(TRessourceHandlerList::HasShared());
  // The check after this call matters as much as the one before: changing the language must not
  // create the list as a side effect.
  TRessourceHandlerList::ChangeLanguage();
  EXPECT_FALSE(TRessourceHandlerList::HasShared());
}

TEST_F(VocabularyTest, TranslationTLEndFreesTheListAndHandlers) {
  {
    TUnitRunner runner(KeymenderTextUnits());
    EXPECT_TRUE(TRessourceHandlerList::HasShared());
  }
  EXPECT_FALSE(TRessourceHandlerList::HasShared());
}

// Walks through three states: texts loaded at start, a reload with the language unchanged, and a
// reload in Danish. The translations are keyed by the Identifier of the resource behind an array
// item, so the test does not depend on the numbers given to those resources.
TEST_F(VocabularyTest, ChangeLanguageReloadsOnlyTheHandlersArrays) {
  TUnitRunner runner(KeymenderTextUnits());
  EXPECT_EQ(ErrorCodeText[TErrorCode::ecNone], "No error");
  EXPECT_EQ(WeekDay[TWeekDay::wdMonday], "Monday");

  // Unchanged language: every text stays as it was.
  TRessourceHandlerList::ChangeLanguage();
  EXPECT_EQ(ErrorCodeText[TErrorCode::ecNone], "No error");
  EXPECT_EQ(WeekDay[TWeekDay::wdMonday], "Monday");
  EXPECT_EQ(BtnMarkText[0], "&Mark");

  // Danish: the reloaded arrays follow, the start-only ones keep their texts.
  AddResourceTranslation(1030, PErrorCodeText[TErrorCode::ecNone]->Identifier, "Ingen fejl");
  AddResourceTranslation(1030, PWeekDay[TWeekDay::wdMonday]->Identifier, "Mandag");
  AddResourceTranslation(1030, PBtnMarkText[0]->Identifier, "&Markér");
  AddResourceTranslation(1030, PAutoManualText[1]->Identifier, "Automatisk");
  // The translation is registered although it must not show up: without it, "Yes" further down
  // could also be the English fallback and would not prove that NoYes is left alone.
  AddResourceTranslation(1030, 1041, "Ja"); // NoYes[true]: loaded at start only
  // Has to precede ChangeLanguage, as the handlers load in the language that is current when they
  // are called.
  SetResourceLanguage(1030);
  TRessourceHandlerList::ChangeLanguage();
  EXPECT_EQ(ErrorCodeText[TErrorCode::ecNone], "Ingen fejl");
  EXPECT_EQ(ErrorCodeText[TErrorCode::ecStaffMissing], "Staff must be filled in"); // no translation: English
  EXPECT_EQ(WeekDay[TWeekDay::wdMonday], "Mandag");
  EXPECT_EQ(BtnMarkText[0], "&Markér");
  EXPECT_EQ(AutoManualText[1], "Automatisk");
  EXPECT_EQ(NoYes[true], "Yes");
  // Two ChangeLanguage calls give two entries. A third would mean that starting the units also
  // calls the handlers.
  EXPECT_EQ(Calls, (std::vector<std::string>{"Folio", "Folio"}));
}

TEST_F(VocabularyTest, SystemKLStartValues) {
  // Set to a wrong value first, so that 2000 below proves the unit start writes it, and is not a
  // value left by an earlier test.
  ConnectionLockTimeOutDefault = 0;
  {
    TUnitRunner runner({TranslationTLUnit, SystemKLUnit});
    EXPECT_EQ(ConnectionLockTimeOutDefault, 2000);
    EXPECT_EQ(SearchDateTypeText[TSearchDateType::sdtTransaction], "Transaction");
    EXPECT_EQ(SearchAmountTypeText[TSearchAmountType::satFolios], "Folio");
    EXPECT_EQ(SearchDateTypeAbbr[TSearchDateType::sdtTransaction], "Tr");
    EXPECT_EQ(SearchAmountTypeAbbr[TSearchAmountType::satPayment], "P");
    EXPECT_EQ(NoYes[false], "No");
    EXPECT_EQ(NoYes[true], "Yes");
    EXPECT_EQ(AutoManualText[0], "Manually");
    EXPECT_EQ(AutoManualText[1], "Automatic");
    EXPECT_EQ(BtnMarkText[1], "Un&mark");
    EXPECT_EQ(ErrorCodeText[TErrorCode::ecGuestCountryMissing], "Country must be specified!");
    EXPECT_EQ(ErrorCodeText[TErrorCode::ecEANNoMissing], "%s must be filled in!");
    EXPECT_EQ(ErrorCodeText[TErrorCode::ecStaffMissing], "Staff must be filled in");
    // The four "Value must be specified" texts are four resources.
    std::set<int> ids;
    // The cast selects the index by ordinal: 15 to 18 run from ecPointOfSaleNotSelected to
    // ecPurposeCodeNotSelected.
    for (int i = 15; i <= 18; ++i) {
      EXPECT_EQ(ErrorCodeText[static_cast<std::size_t>(i)], "Value must be specified");
      ids.insert(PErrorCodeText[static_cast<std::size_t>(i)]->Identifier);
    }
    // The set drops duplicates, so a size of 4 means that four different identifiers were found.
    // Merging the equal English texts into one resource would make it 1, and the messages could no
    // longer be translated separately.
    EXPECT_EQ(ids.size(), 4u);
  }
  // Unit end releases the texts.
  EXPECT_EQ(ErrorCodeText[TErrorCode::ecNone], "");
}

TEST_F(VocabularyTest, ErrorCodeText21HasABareCarriageReturn) {
  TUnitRunner runner({TranslationTLUnit, SystemKLUnit});
  const std::string& t = ErrorCodeText[TErrorCode::ecEmailMissing];
  EXPECT_EQ(t,
            "An email address must be filled in!\rUncheck the checkbox if the customer can not provide you "
            "with an email.");
  // The line break inside the text is a lone \r; an editor or tool that turns it into \r\n or \n
  // changes the message and fails here.
  EXPECT_EQ(t.find('\n'), std::string::npos);
  // Indexing by number and by member reach the same item, as ecEmailMissing has ordinal 21.
  EXPECT_EQ(ErrorCodeText[21], t);
}

TEST_F(VocabularyTest, DateTimeKLFormatsUnderDanishSettings) {
  TUnitRunner runner({TranslationTLUnit, DateTimeKLUnit});
  // 1030 follows the format settings, not the resource language, which SetUp leaves at 1033. That
  // is why the formats here are Danish while the day and month names are English.
  EXPECT_EQ(GLangID, 1030);
  EXPECT_EQ(ZUShortScrDateFormat, "dd-mm");
  EXPECT_EQ(ZUShortScrDateFormatYY, "dd-mm-yy");
  EXPECT_EQ(ZUScrDateFormat, "dd-MM-yyyy");
  EXPECT_EQ(ZUTimeFormat, "hh:mm");
  EXPECT_EQ(ZUScrDateTimeFormat, "dd-MM-yyyy hh:mm:ss");
  EXPECT_EQ(ZUScrDateTimeFormatSmall, "dd-MM-yyyy hh:mm");
  EXPECT_EQ(ZUDateFormat, "yyyymmdd");
  EXPECT_EQ(ZUDateFormatDB, "ddmmyyyy");
  EXPECT_EQ(WeekDay[TWeekDay::wdSunday], "Sunday");
  EXPECT_EQ(WeekDayShort[TWeekDay::wdThursday], "Thu.");
  // Month arrays are indexed from 1, so the month number of a date is used as it is, without
  // subtracting one.
  EXPECT_EQ(ZUMonthName[1], "January");
  EXPECT_EQ(ZUMonthName[12], "December");
  EXPECT_EQ(ZUMonthNameShort[9], "Sep");

  // Taken once: a later change of the settings does not reach them.
  SetFormatSettings(TFormatSettings::ForLocale(1033));
  EXPECT_EQ(ZUShortScrDateFormatYY, "dd-mm-yy");
}

TEST_F(VocabularyTest, DateTimeKLFormatsFollowTheDateSeparator) {
  TFormatSettings s = TFormatSettings::ForLocale(1044);
  // Replaces the Danish settings of SetUp and must stand before the runner, which takes the
  // formats when it starts.
  SetFormatSettings(s);
  TUnitRunner runner({TranslationTLUnit, DateTimeKLUnit});
  EXPECT_EQ(ZUShortScrDateFormatYY, "dd.mm.yy");
  // The screen date format is the locale's short date format taken whole, while the short form
  // above is checked for the locale's dot in place of the Danish dash.
  EXPECT_EQ(ZUScrDateFormat, s.ShortDateFormat);
}

// Uses plain TEST without the fixture, as these constant texts are there with no unit started. A
// text need not resemble its member: ppHotelSetup reads "Options".
TEST(Vocabulary, ProgramPartStrings) {
  EXPECT_EQ(ProgramPartStrings[TProgramPart::ppCashier], "Cashier");
  EXPECT_EQ(ProgramPartStrings[TProgramPart::ppHotelSetup], "Options");
  EXPECT_EQ(ProgramPartStrings[TProgramPart::ppNightAuditStub], "KalveroNALoader");
  EXPECT_EQ(ProgramPartStrings[TProgramPart::ppKalveroMail], "KalveroMail");
  EXPECT_EQ(ProgramPartStrings.size(), 20u);
}

// Different actions may share a text: members 5 and 12 both read "Open Folio". A text can
// therefore not be turned back into its action.
TEST(Vocabulary, CommunicationActionStrings) {
  EXPECT_EQ(TCommunicationActionString[TCommunicationAction::caOpenFolio], "Open Folio");
  EXPECT_EQ(TCommunicationActionString[TCommunicationAction::caOpenFolioInvoice], "Open Folio");
  EXPECT_EQ(TCommunicationActionString[TCommunicationAction::caReportWareplan], "Open Wareplan report");
  EXPECT_EQ(TCommunicationActionString[TCommunicationAction::caReportWareplanMainCourseRefSearch],
            "Open Wareplan report");
  EXPECT_EQ(TCommunicationActionString[TCommunicationAction::caOpenKalveroMail], "Open KalveroMail");
}

// The counter names do not follow one pattern (DIFFEITEM beside DIFUPDATELOG, PERSONEL for staff),
// so they can't be built from the member names and must be kept letter for letter.
TEST(Vocabulary, IdentityTypeTextIsTheCounterName) {
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtCreditCard], "Interface.CreditCard.SeqNo");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtAllotment], "ALLOTMENTIDENTITY");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtCustomer], "CUSTOMERIDENTITY");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtStaff], "PERSONELIDENTITY");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtRoomTypeDifferentialItem], "ROOMTYPEDIFFEITEMIDENTITY");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtRoomTypeDifferentialUpdateLog],
            "ROOMTYPEDIFUPDATELOGIDENTITY");
  EXPECT_EQ(IdentityTypeText[TIdentityType::idtRateLevelInvRule], "RATELEVELINVRULEIDENTITY");
  std::set<std::string_view> distinct(IdentityTypeText.begin(), IdentityTypeText.end());
  // Two series sharing a counter would draw from the same numbers. One repeated name would leave
  // 45 distinct texts instead of 46.
  EXPECT_EQ(distinct.size(), TIdentityTypeCount);
}

// The numbers are written out rather than derived, so a member that is inserted or moved shows up
// here. Don't adjust a number to make the test pass: values already stored would then read back as
// another member.
TEST(Vocabulary, OrdinalsAreTheStoredValues) {
  EXPECT_EQ(Ord(TProgramPart::ppHotelSetup), 4u);
  EXPECT_EQ(Ord(TProgramPart::ppKalveroOTA), 17u);
  EXPECT_EQ(Ord(TProgramPart::ppKalveroMail), 19u);
  EXPECT_EQ(Ord(TAccessLevel::alNoAccess), 2u);
  EXPECT_EQ(Ord(TCentralOfficeType::cotMPMS), 7u);
  EXPECT_EQ(Ord(TIdentityType::idtCustomer), 6u);
  EXPECT_EQ(Ord(TIdentityType::idtCreditCard), 23u);
  EXPECT_EQ(Ord(TIdentityType::idtRateLevelInvRule), 45u);
  EXPECT_EQ(Ord(TDot::dotOccupied), 15u);
  EXPECT_EQ(Ord(TCommunicationAction::caOpenKalveroMail), 25u);
  EXPECT_EQ(Ord(THallColor::HallOrange), 9u);
  EXPECT_EQ(Ord(TSortOrder::sortDescending), 2u);
  EXPECT_EQ(Ord(TDbObjectType::otTrigger), 3u);
  EXPECT_EQ(Ord(TCompareOption::coByChar), 2u);
  EXPECT_EQ(Ord(TErrorCode::ecEmailMissing), 21u);
  EXPECT_EQ(Ord(TGDPRApproveType::TGDPRatEasyGuest), 20u);
  EXPECT_EQ(Ord(TReservationStatus::rsNone), 9u);
  EXPECT_EQ(Ord(TReservationType::rtNone), 8u);
  EXPECT_EQ(Ord(TSelectorAreaFunctions::afExecDummy), 8u);
  EXPECT_EQ(Ord(TWareGroupType::wgtNotDefined), 9u);
  EXPECT_EQ(Ord(TTranslationType::ttReceiptLayoutWareGroup), 17u);
}

TEST(Vocabulary, SetsUseOrdinalBits) {
  TReservationStatusSet s{TReservationStatus::rsConfirmed, TReservationStatus::rsInhouse};
  // Confirmed is bit 0 and Inhouse bit 5, so the value is 1 + 32 = 33.
  EXPECT_EQ(s.Bits(), 0b100001u);
  EXPECT_TRUE(s.Contains(TReservationStatus::rsInhouse));
  EXPECT_FALSE(s.Contains(TReservationStatus::rsNone));
  // Include and Exclude change the set itself and return it, which allows the chain. From 33,
  // adding bit 9 gives 545 and removing bit 0 gives 544, that is 32 + 512.
  s.Include(TReservationStatus::rsNone).Exclude(TReservationStatus::rsConfirmed);
  EXPECT_EQ(s.Bits(), (1u << 5) | (1u << 9));
  EXPECT_TRUE(TReservationTypeSet().Empty());
  // Plus is the union and returns a new set: otView is bit 1 and otTrigger bit 3, giving 2 + 8 =
  // 10.
  EXPECT_EQ((TDbObjectTypeSet{TDbObjectType::otView} + TDbObjectTypeSet{TDbObjectType::otTrigger}).Bits(),
            0b1010u);
  // The capacity is the full width of a 16-bit word, more than the ten bits up to rsNone need, so
  // the mask in FromBits drops no bit of such a word.
  EXPECT_EQ(sizeof(std::uint16_t) * 8, TReservationStatusSet::Capacity);
}

TEST(Vocabulary, OtherSystemKLTexts) {
  EXPECT_EQ(LockedByFunctionStr[TLockedByFunction::lbfChangeFolio], "changing it's folio");
  EXPECT_EQ(LockedByFunctionStr[TLockedByFunction::lbfRecreateArrangement], "Recreating arrangement");
  EXPECT_EQ(DeleteObjectStr[TDeleteObject::doAttachment], "Attachments");
  // Some arrays here are indexed by a plain number instead of a member, so their order alone ties
  // a text to its meaning.
  EXPECT_EQ(FilterPartText[13], "yield filter-data");
  EXPECT_EQ(TNoteShowString[TNoteShow::nsNever], "Never");
  EXPECT_EQ(WakeUpTypeStrings[TWakeUpType::wutExternal], "External");
  EXPECT_EQ(cGDPRApproveTypeStr[TGDPRApproveType::TGDPRatReservationCheckInOut], "Reservation Checkin/out");
  EXPECT_EQ(BarWidthText[TBarWidthType::bwtLong], "Long");
  EXPECT_EQ(CustomerRoleText[1], "K (Kursus/konferencegæster)");
  EXPECT_EQ(CustomerRoleCode[3], "M");
  EXPECT_EQ(JobParameterNames[8], "ResyncRooms");
  EXPECT_EQ(JobKindNames[12], "CapturePayment");
  EXPECT_EQ(LongstayInvoiceKindText[2], "LongstayCheckinInv");
  EXPECT_EQ(VersionStr, "");
  EXPECT_EQ(CurrentlySelectedHotelNumbers, "");
  EXPECT_EQ(TranslationTypeToStr[TTranslationType::ttReceiptLayoutWareGroup], "Receipt Layout Waregroups");
}

TEST(Vocabulary, CreditCardAndCurrency) {
  // The same member indexes two arrays: this one holds the text, the next one the field name. They
  // must stay in step, though the strings differ.
  EXPECT_EQ(TCreditCardTransactionTextStrings[TCreditCardTransactionText::ccttCreditCardNumber], "CardNo");
  EXPECT_EQ(TCreditCardTransactionFieldNames[TCreditCardTransactionText::ccttCreditCardNumber],
            "CardNumberHotCopy");
  EXPECT_EQ(CreditCArdInterFaceText[TCreditCardInterFace::cciGenidata], "Genidata");
  const auto& disc = CreditCardKindArray[TCreditCardKind::cckDiscoverer];
  EXPECT_EQ(disc.IKind, "07");
  EXPECT_EQ(disc.IText, "Discoverer");
  EXPECT_EQ(disc.Text, "Discover");
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckBonusCard].IKind, "13");
  // IKind and Kind are separate numberings: the bonus card has "13" in one and 10 in the other, so
  // neither can be worked out from the other.
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckBonusCard].Kind, 10);
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckDanCard].Text, "Dankort");
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckUnknown].IKind, "99");
  // "99" is shared with cckUnknown above, so IKind alone does not identify a card kind.
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckCustomerCard].IKind, "99");
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckCustomerCard].Kind, 18);
  EXPECT_EQ(CreditCardKindArray[TCreditCardKind::cckMobilePay].Text, "Mobile Pay");
  EXPECT_EQ(CurrencyDefaultStr[TCurrencyDefault::cdProduct], "Product");
  EXPECT_EQ(ZUCurrFormat, "#,##0.00");
  EXPECT_EQ(ZUCurrShortFormat, "#,##0");

  // A value other than the expected 0, so that the check below proves the unit start resets the
  // record.
  PaymentTips.WareNumber = 77;
  // These two units start without TranslationTL, so their start must not rely on the handler list.
  TUnitRunner runner({CreditCardKLUnit, CurrencyKLUnit});
  EXPECT_EQ(PaymentTips.WareNumber, 0);
  EXPECT_EQ(PaymentTips.Text, "");
}

} // namespace
} // namespace kalvero
