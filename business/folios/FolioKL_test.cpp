/*
 * Checks the folio texts and the invoice grid columns as they stand after a real unit start. The
 * fixture sets up the caption test base, then starts the translation and folio units through a
 * TUnitRunner, so each test finds both global arrays filled. Teardown goes the other way, ending
 * the units before the base is torn down.
 */
#include "business/captions/CaptionTest.h"
#include "business/folios/FolioKL.h"

#include <optional>
#include <string>
#include <vector>

namespace kalvero {
namespace {

// FolioKL between the translation unit's start and end, as in a program.
class FolioKLTest : public testing::CaptionTest {
protected:
  void SetUp() override {
    CaptionTest::SetUp();
    Runner.emplace(std::initializer_list<TUnit>{TranslationTLUnit, FolioKLUnit});
  }
  void TearDown() override {
    Runner.reset();
    CaptionTest::TearDown();
  }
  // Optional so that the units start in SetUp, after the base, and not when the fixture is
  // constructed; reset() ends them.
  std::optional<TUnitRunner> Runner;
};

// The rows mix literal names (0, 19, 26) with catalogue names (2, 4, 8, 16, 25); 4 and 16 also
// cover columns without an expression.
TEST_F(FolioKLTest, InvoiceGridColumnsTakeTheirFieldNamesFromTheCatalogue) {
  struct Row {
    std::size_t Index;
    const char* Field;
    const char* FieldName;
    const char* Caption;
  };
  const Row Rows[] = {
      {0, "C.LastName", "HotelName", "Hotel name"},
      {2, "I.InvoiceNumber", "InvoiceNumber", "Invoice"},
      {4, "", "OpenFolio", "Open"},
      {8, "RA.Link", "LINK", "Cust."},
      {16, "", "ChairNumber", "Chair"},
      {19, "I.CreatedDate", "DateTimeStamp", "Date"},
      {25, "RR.Status", "Status", "Status"},
      {26, "Balance", "Balance", "Balance"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Index);
    const TColumnProperty& P = SearchFieldsPropertiesInvoice[R.Index];
    EXPECT_EQ(P.Field, R.Field);
    EXPECT_EQ(P.FieldName, R.FieldName);
    EXPECT_EQ(P.Caption, R.Caption);
  }
  // Goes through all 27 columns: an entry missing from the name list would show up as an empty
  // FieldName.
  for (const TColumnProperty& P : SearchFieldsPropertiesInvoice) {
    EXPECT_FALSE(P.FieldName.empty());
    EXPECT_EQ(P.Width, -1);
    EXPECT_EQ(P.SortOrder, TSortOrder::sortNone);
    EXPECT_FALSE(P.LockedWidth || P.LookUp);
  }
}

TEST_F(FolioKLTest, ResultTextsKeepTheirPositionsBreaksAndQuotes) {
  const std::pair<std::size_t, const char*> Texts[] = {
      {0, "Function have not performed. Unknown reason."},
      {5,
       "Customer (Address) update not allowed by already written bill.\rCancel bill to update address info."},
      {13,
       "Missing \"Bank Creditor number\" (Hotelsetup/Basic/Name & Address) needed for creation of \"ledger "
       "invoice identifikation (FI)\" number!\rPlease contact your administrator within normal working "
       "hours."},
      {28,
       "The fiscal printer is locked on terminal '%s' by program '%s'.\r\r(spid %s; hpid %s)\rThe printer is "
       "not avialible at the moment, please try later again."},
      {62, "Payment not allowed caused by \"Force Customer.DebtorAccount option\""},
      {94, "Action is not possible while listed required sideorders are ongoing (%s)"},
  };
  for (const auto& [Index, Text] : Texts) EXPECT_EQ(ResultCodeFolioText[Index], Text) << Index;
  std::vector<std::size_t> Empty;
  for (std::size_t I = 0; I < ResultCodeFolioCount; ++I)
    if (ResultCodeFolioText[I].empty()) Empty.push_back(I);
  // These are the 16 codes whose record has identifier 0, leaving 81 with a text. Filling or
  // adding a gap has to change this list.
  EXPECT_EQ(Empty, (std::vector<std::size_t>{9, 15, 24, 26, 36, 40, 66, 67, 69, 70, 72, 74, 84, 85, 95, 96}));
}

TEST_F(FolioKLTest, ALanguageChangeReloadsResultTextsAndCaptionsButNotTheEmptySlots) {
  const std::string Before = ResultCodeFolioText[1];
  // A translation for every identifier the unit could use, the unused 0 included.
  AddResourceTranslation(1030, 0, "da 0");
  // Covers the gaps as well: 23309 gets a translation although the record at position 9 has
  // identifier 0.
  for (int Id = 23300; Id < 23500; ++Id) AddResourceTranslation(1030, Id, "da " + std::to_string(Id));
  // Switching the language alone leaves the arrays as loaded; ChangeLanguage below runs the
  // registered handlers.
  SetResourceLanguage(1030);
  EXPECT_EQ(ResultCodeFolioText[1], Before) << "loaded at start and on a language change only";
  TRessourceHandlerList::ChangeLanguage();
  EXPECT_EQ(ResultCodeFolioText[1], "da 23301");
  // 94 is the last code with a text; 95 and 96 are gaps.
  EXPECT_EQ(ResultCodeFolioText[96 - 2], "da 23394");
  EXPECT_EQ(ResultCodeFolioText[9], "") << "a code without a text stays without";
  EXPECT_EQ(ResultCodeFolioText[96], "");
  EXPECT_EQ(SearchFieldsPropertiesInvoice[0].Caption, "da 23400");
  EXPECT_EQ(SearchFieldsPropertiesInvoice[26].Caption, "da 23426");
  EXPECT_EQ(SearchFieldsPropertiesInvoice[1].FieldName, "BillNumber") << "field names are not translated";
}

} // namespace
} // namespace kalvero
