/*
 * Checks TCountryFX, which queries the Countries table, at three levels. The phone mask functions
 * are called directly with no database rows. CountryTest adds five countries before each of its
 * tests, keeps their row numbers in members, and reads them back through lookups, shared query
 * instances and select builders. CountryTextTest has a builder write its statement and compares
 * the text without opening the query. The five rows vary in sort number, deleted mark, language
 * and phone mask, so a wrong filter or order shows up in an expected list.
 */
#include "business/countries/CountryFX.h"
#include "business/querytools/ProductDbTest.h"
#include "data/XState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvero {
namespace {

using testing::ProductDbTest;

// In these masks a backslash makes the next character a literal, 0 asks for a digit and 9 allows
// one to be absent. Numbers are prepared first, which drops blanks, dashes and brackets and turns
// a leading 00 into +.
TEST(CountryPhone, NumbersArePreparedAndMatchedOnTheirFirstFiveCharacters) {
  EXPECT_EQ(TCountryFX::PreparePhoneNumber("00 45 12-34 56 78"), "+4512345678");
  EXPECT_EQ(TCountryFX::PreparePhoneNumber("(+45) 1234"), "+451234");
  EXPECT_EQ(TCountryFX::PreparePhoneNumber("0045"), "+45");
  EXPECT_EQ(TCountryFX::PreparePhoneNumber("12 00"), "1200") << "only a leading 00";

  // The masks are C++ literals, so "\\+\\4\\5" reaches the function as \+\4\5, three escaped
  // characters.
  struct Case {
    const char* Mask;
    const char* Number;
    bool Matches;
  };
  // A mask shorter than five characters has to end together with the number: \+\4\5 accepts "+45",
  // while \+\4\50 takes +, 4, 5 and 1 of "+4512" and fails because a fifth character is left.
  const Case Cases[] = {
      {"\\+\\4\\500 00 00 00", "+4512345678", true},
      {"\\+\\4\\500 00 00 00", "+4612345678", false},
      {"\\+\\4\\5", "+45", true},           // the calling code alone matches exactly those characters
      {"\\+\\4\\5", "+4512", false},        // ... and nothing longer
      {"\\+\\4\\500 00", "+4512abc", true}, // decided by the first five characters
      {"\\+\\4\\50", "+4512", false},       // four accepted of a longer number
      {"\\+\\4\\500", "+45", false},        // the number ends before the mask
      {"\\+\\4\\5", "+4", false},
      {"", "+45", false},         // an empty mask never matches
      {"\\+\\4\\", "+44", false}, // a trailing escape has nothing to compare
      {"99000", "12345", true},
      {"9\\+00", "+12", true},      // an optional digit that is not there
      {"9000", "123", false},       // a number used up before the mask
      {"9\\a000", "A123", true},    // ... and step aside for a literal, compared without case
      {"__\\+\\4\\4", "+44", true}, // blanks of the mask are skipped
      {"0", "x", false},
      {"xyz", "abc", true}, // any other mask character accepts anything
  };
  for (const Case& C : Cases) {
    // A failed EXPECT does not end the loop, so the trace is what tells which row failed.
    SCOPED_TRACE(std::string(C.Mask) + " / " + C.Number);
    EXPECT_EQ(TCountryFX::PhoneMaskMatches(C.Mask, C.Number), C.Matches);
  }
}

// Holds the rows and helpers of the database tests. The tests name countries through the members
// instead of fixed numbers, and use 999 as a number that no country has.
class CountryTest : public ProductDbTest {
protected:
  void SetUp() override {
    // The base fixture has to be ready before Country adds rows.
    ProductDbTest::SetUp();
    // Denmark without a language code, Great Britain, Germany, a deleted country and Italy.
    Dk = Country("DK", "Denmark", "DK", "DNK", "DKK", 10000, Null(), "\\+\\4\\500 00 00 00", 2, false);
    Gb = Country("GB", "United Kingdom", "GB", "GBR", "GBP", 8.6, Variant("en-GB"), "\\+\\4\\4", 1, false);
    De = Country("D", "Germany", "DE", "DEU", "EUR", 7.45, Variant("de"), "\\+\\4\\9", 1, false);
    // This row has a language, a mask and a sort number like the others, so where it is missing
    // from a result the deleted mark is the reason.
    Old = Country("YU", "Yugoslavia", "YU", "YUG", "YUD", 1, Variant("sr"), "\\+\\3\\8", 3, true);
    It = Country("I", "Italy", "IT", "ITA", "EUR", 7.45, Variant("it"), "", 1, false);
  }
  // Returns the number of the new row. The currency name is derived from the code, "DKK" giving
  // "DKK name", which the phone test expects back.
  int Country(const char* ACode, const char* AName, const char* AISO2, const char* AISO3,
              const char* ACurrency, double AProduct, const Variant& ALanguage, const char* AMask, int ASort,
              bool ADeleted) {
    return Add("Countries", {{"CountryCode", Variant(ACode)},
                             {"CountryName", Variant(AName)},
                             {"ISO_3166_A2", Variant(AISO2)},
                             {"ISO_3166_A3", Variant(AISO3)},
                             {"CurrencyCode", Variant(ACurrency)},
                             {"CurrencyName", Variant(std::string(ACurrency) + " name")},
                             {"CurrencyProduct", Variant(AProduct)},
                             {"LanguageCode", ALanguage},
                             {"PhoneFormat", Variant(AMask)},
                             {"CountryGroupNumber", Variant(1)},
                             {"SortNumber", Variant(ASort)},
                             {"MarkAsDeleted", Variant(ADeleted ? 1 : 0)}});
  }
  // Joins the country names in result order, giving an empty text for no rows. A shared query may
  // still be open from an earlier call, so it is opened only when closed and then read from its
  // first row; this helper does not fetch rows added after that opening.
  static std::string Names(TCountryFX& Q) {
    std::string R;
    TBasicClient& C = Q.GetClient();
    if (!C.Active()) C.Open();
    for (C.First(); !C.Eof(); C.Next()) R += (R.empty() ? "" : ",") + C.FieldByName("CountryName").AsString();
    return R;
  }
  int Dk = 0, Gb = 0, De = 0, Old = 0, It = 0;
};

TEST_F(CountryTest, LookupsAnswerByEachKeyAndGiveEmptyZeroOrHundredWhenNothingMatches) {
  EXPECT_EQ(TCountryFX::CountryCodeFromISO3("DEU"), "D");
  EXPECT_EQ(TCountryFX::CountryName(Gb), "United Kingdom");
  EXPECT_EQ(TCountryFX::CountryNumber("gb"), Gb) << "codes compare in the server's collation";
  EXPECT_TRUE(TCountryFX::IsISO2("IT"));
  EXPECT_FALSE(TCountryFX::IsISO2("XX"));
  EXPECT_EQ(TCountryFX::ISO2FromCountryCode("D"), "DE");
  EXPECT_EQ(TCountryFX::ISO2FromCountryName("Denmark"), "DK");
  EXPECT_EQ(TCountryFX::ISO2FromCountryNumber(It), "IT");
  EXPECT_EQ(TCountryFX::ISO3FromCountryNumber(Dk), "DNK");
  EXPECT_EQ(TCountryFX::CountryNumberFromISO2("DE"), De);
  EXPECT_EQ(TCountryFX::CountryNumberFromISO3("GBR"), Gb);
  EXPECT_EQ(TCountryFX::CountryNumberFromContryName("Italy"), It);
  EXPECT_EQ(TCountryFX::CurrencyCode(Dk), "DKK");
  EXPECT_EQ(TCountryFX::GetCurrencyCodeById(Gb), "GBP");
  EXPECT_EQ(TCountryFX::GetLanguageCode(De), "de");
  // Currency counts in ten-thousandths, so the stored 8.6 is 8.6 * 10000 = 86000 scaled units, and
  // the expected value needs no floating-point number.
  EXPECT_EQ(TCountryFX::GetCurrencyFromCurrencyCode("GBP"), Currency::FromScaled(86000));
  EXPECT_EQ(TCountryFX::GetCurrencyLatest(Dk), Currency::FromInt(10000));

  EXPECT_EQ(TCountryFX::CountryName(999), "");
  EXPECT_EQ(TCountryFX::CountryNumber("ZZ"), 0);
  EXPECT_EQ(TCountryFX::ISO2FromCountryCode("ZZ"), "");
  // A missing currency or country answers 100, which a caller cannot tell from a stored product of
  // 100.
  EXPECT_EQ(TCountryFX::GetCurrencyFromCurrencyCode("XYZ"), Currency::FromInt(100));
  EXPECT_EQ(TCountryFX::GetCurrencyLatest(999), Currency::FromInt(100));
}

TEST_F(CountryTest, LanguageFallsBackToEnglishOnlyForAKnownCountry) {
  // Denmark's language is Null and becomes "en", whereas 999 finds no row and stays empty.
  EXPECT_EQ(TCountryFX::GetLanguage(Dk), "en");
  EXPECT_EQ(TCountryFX::GetLanguage(De), "de");
  EXPECT_EQ(TCountryFX::GetLanguage(999), "");
  // The text overload looks for the CountryCode, so Italy is asked for as "I" and not as "IT".
  EXPECT_EQ(TCountryFX::GetLanguage(std::string_view("DK")), "en");
  EXPECT_EQ(TCountryFX::GetLanguage(std::string_view("I")), "it");
  EXPECT_EQ(TCountryFX::GetLanguage(std::string_view("x' OR '1'='1")), "") << "the code is bound, not pasted";
}

TEST_F(CountryTest, SharedListsAreOrderedSelectedAndPooledPerState) {
  // Sort numbers come first and names decide between equal ones: Germany, Italy and United Kingdom
  // share 1, Denmark has 2 and Yugoslavia 3. SharedByCode follows the codes instead: D, DK, GB, I,
  // YU.
  EXPECT_EQ(Names(TCountryFX::Shared()), "Germany,Italy,United Kingdom,Denmark,Yugoslavia");
  EXPECT_EQ(Names(TCountryFX::SharedActive()), "Germany,Italy,United Kingdom,Denmark");
  EXPECT_EQ(Names(TCountryFX::SharedByCode()), "Germany,Denmark,United Kingdom,Italy,Yugoslavia");
  EXPECT_EQ(&TCountryFX::Shared(), &TCountryFX::Shared()) << "one instance per default state";
  EXPECT_NE(&TCountryFX::Shared(), &TCountryFX::SharedByCode());

  // The addresses are added before SharedUsed is opened for the first time, because Names does not
  // reopen an open query. Two of them point at Great Britain to show that the join does not repeat
  // it.
  Add("ReservationAddress", {{"AddressNumber", Variant(1)}, {"CountryNumber", Variant(Gb)}});
  Add("ReservationAddress", {{"AddressNumber", Variant(2)}, {"CountryNumber", Variant(Gb)}});
  Add("ReservationAddress", {{"AddressNumber", Variant(3)}, {"CountryNumber", Variant(Old)}});
  EXPECT_EQ(Names(TCountryFX::SharedUsed()), "United Kingdom") << "active countries of guest addresses, once";

  // No match gives -1 here but 0 from CountryNumber, so a caller has to test for the value of the
  // method it uses.
  EXPECT_EQ(TCountryFX::GetCountryIDFromCurrencyCode("gbp"), Gb);
  EXPECT_EQ(TCountryFX::GetCountryIDFromCurrencyCode("XYZ"), -1);
  EXPECT_EQ(TCountryFX::CountryCode(De), "D");
  EXPECT_EQ(TCountryFX::CountryCode(Old), "") << "only the active list is asked";
  EXPECT_EQ(TCountryFX::CountryCode(999), "");
}

TEST_F(CountryTest, PhoneNumbersFindTheFirstActiveCountryWhoseMaskMatches) {
  // The number is matched in its prepared form "+4512345678", whose first five characters +4512
  // fit Denmark's mask.
  const TCountryData Danish = TCountryFX::PhoneToCountry("00 45 12 34 56 78");
  EXPECT_TRUE(Danish.Found);
  EXPECT_EQ(Danish.CountryNumber, Dk);
  EXPECT_EQ(Danish.CountryCode, "DK");
  EXPECT_EQ(Danish.CountryName, "Denmark");
  EXPECT_EQ(Danish.CurrencyCode, "DKK");
  EXPECT_EQ(Danish.CurrencyName, "DKK name");
  EXPECT_EQ(Danish.PhoneNumber, "00 45 12 34 56 78") << "the number is returned as given";

  EXPECT_EQ(TCountryFX::PhoneToCountry("+44").CountryNumber, Gb);
  // "+38" fits the mask of the deleted row exactly, so nothing but the deleted mark keeps it from
  // being found.
  const TCountryData Deleted = TCountryFX::PhoneToCountry("+38");
  EXPECT_FALSE(Deleted.Found) << "a deleted country is not asked";
  EXPECT_EQ(Deleted.CountryNumber, -1);
  EXPECT_EQ(Deleted.CountryCode, "");
  const TCountryData Empty = TCountryFX::PhoneToCountry("");
  EXPECT_FALSE(Empty.Found);
  EXPECT_EQ(Empty.CountryNumber, -1);
}

// One referring row is enough to block a country, and it blocks just the country it names: Italy's
// customer leaves Great Britain deletable until a reservation refers to that country too.
TEST_F(CountryTest, ACountryCanBeDeletedOnlyWhenItExistsAndNothingRefersToIt) {
  EXPECT_TRUE(TCountryFX::CanBeDeleted(It));
  EXPECT_FALSE(TCountryFX::CanBeDeleted(999)) << "no such country";
  Add("Customer",
      {{"CustomerNumber", Variant(5)}, {"CountryNumber", Variant(It)}, {"LASTNAME", Variant("Rossi")}});
  EXPECT_FALSE(TCountryFX::CanBeDeleted(It));
  EXPECT_TRUE(TCountryFX::CanBeDeleted(Gb));
  // The reservation refers to the country through its currency column.
  Add("Reservations", {{"ReferenceNumber", Variant(1)},
                       {"GuestNumber", Variant(1)},
                       {"FK_CurrencyCountryNumber", Variant(Gb)}});
  EXPECT_FALSE(TCountryFX::CanBeDeleted(Gb));
  Add("ZipCodes", {{"ZipCode", Variant("1000")}, {"CountryNumber", Variant(De)}});
  EXPECT_FALSE(TCountryFX::CanBeDeleted(De));
}

// Each block uses a query of its own, so a selection built in one does not carry over into the
// next.
TEST_F(CountryTest, SelectBuildersChooseTheirRows) {
  {
    TCountryFX Q(nullptr);
    Q.SelectWithCSV("");
    EXPECT_EQ(Names(Q), "") << "an empty list selects no country";
  }
  {
    TCountryFX Q(nullptr);
    // Great Britain is given first but comes second, since the rows are ordered by name and not by
    // their place in the list.
    Q.SelectWithCSV(std::to_string(Gb) + ",x," + std::to_string(Dk) + "," + std::to_string(Old) +
                    ") OR (1=1");
    EXPECT_EQ(Names(Q), "Denmark,United Kingdom")
        << "entries that are no number become -1; deleted ones drop out";
  }
  {
    TCountryFX Q(nullptr);
    Q.SelectDefaultCountries();
    EXPECT_EQ(Names(Q), "Germany,Italy,United Kingdom");
  }
  {
    TCountryFX Q(nullptr);
    Q.SelectOnlyWithCurrencyProduct();
    Q.SelectWithoutMemberOfEUMoney();
    Q.SelectOnlyActive();
    Q.SelectOrderBySortNumber();
    Q.GetClient().Open();
    const std::string Keys = Q.GetCSVKeys();
    // Denmark's sort number 2 puts it behind the three countries with 1, and four active countries
    // make three commas.
    EXPECT_TRUE(Keys.ends_with("," + std::to_string(Dk))) << Keys;
    EXPECT_EQ(std::count(Keys.begin(), Keys.end(), ','), 3) << "the deleted country is left out";
    // Find moves the query to the row that Properties then reads.
    EXPECT_TRUE(Q.Find(Dk));
    EXPECT_EQ(Q.Properties().GetCountryName(), "Denmark");
    EXPECT_FALSE(Q.Find(Old));
  }
  // Two templates for Denmark and none for Great Britain must give 2 and 0, so a country without
  // templates has to stay in the result.
  Add("Templates", {{"CountryNumber", Variant(Dk)}});
  Add("Templates", {{"CountryNumber", Variant(Dk)}});
  {
    TCountryFX Q(nullptr);
    Q.SelectTemplateRel();
    TBasicClient& C = Q.GetClient();
    C.Open();
    // ASSERT ends the test when the row is not found, as the count would otherwise be read from
    // another row.
    ASSERT_TRUE(C.Locate("CountryNumber", Variant(Dk)));
    EXPECT_EQ(C.FieldByName("TemplateRelCount").AsInteger(), 2);
    ASSERT_TRUE(C.Locate("CountryNumber", Variant(Gb)));
    EXPECT_EQ(C.FieldByName("TemplateRelCount").AsInteger(), 0);
  }
}

TEST_F(CountryTest, CountriesWithTranslationsOfAKindAreListedOnce) {
  Add("Products", {{"ProductNumber", Variant(7)}});
  Add("Products", {{"ProductNumber", Variant(8)}});
  // Germany has two translated products and must still appear once. The other two rows point at
  // the same product 7, so the deleted mark alone keeps out the one and type 3 alone the other.
  Add("Translation", {{"CountryNumber", Variant(De)}, {"Type", Variant(2)}, {"ObjectNumber", Variant(7)}});
  Add("Translation", {{"CountryNumber", Variant(De)}, {"Type", Variant(2)}, {"ObjectNumber", Variant(8)}});
  Add("Translation", {{"CountryNumber", Variant(Old)}, {"Type", Variant(2)}, {"ObjectNumber", Variant(7)}});
  Add("Translation", {{"CountryNumber", Variant(Gb)}, {"Type", Variant(3)}, {"ObjectNumber", Variant(7)}});
  TDbState* State = TXState::GetDefaultState();
  EXPECT_EQ(TCountryFX::GetCSVKeysForProducts(State), std::to_string(De));
  EXPECT_EQ(TCountryFX::GetCSVKeysForRoomTypes(State), "");

  // The two wares differ in number and in AllowFilterKalveroOnline, 1 for ware 11 and 0 for ware
  // 12, so Italy is listed and Great Britain is not. Group 4 has no wares and gives an empty text.
  Add("Waregroups", {{"WareGroupNumber", Variant(3)}, {"Payment", Variant(1)}});
  Add("Ware", {{"WareNumber", Variant(11)},
               {"WareGroupNumber", Variant(3)},
               {"AllowFilterKalveroOnline", Variant(1)}});
  Add("Ware", {{"WareNumber", Variant(12)},
               {"WareGroupNumber", Variant(3)},
               {"AllowFilterKalveroOnline", Variant(0)}});
  Add("Translation", {{"CountryNumber", Variant(It)}, {"Type", Variant(1)}, {"ObjectNumber", Variant(11)}});
  Add("Translation", {{"CountryNumber", Variant(Gb)}, {"Type", Variant(1)}, {"ObjectNumber", Variant(12)}});
  EXPECT_EQ(TCountryFX::GetCSVKeysForWareGroup(State, 3), std::to_string(It)) << "only wares offered online";
  EXPECT_EQ(TCountryFX::GetCSVKeysForWareGroup(State, 4), "");
}

} // namespace
} // namespace kalvero

namespace kalvero {
namespace {

class CountryTextTest : public testing::RecordedTest {
protected:
  // Applies one builder to a new query and returns its statement. CreateSQL has to run before
  // SQLText is read.
  template <class F> static std::string Text(F ABuild) {
    TCountryFX Q(nullptr);
    ABuild(Q);
    Q.CreateSQL();
    return Q.SQLText();
  }
};

// The whole text must agree, including double blanks, line breaks and the leading comment with the
// builder's name, so a change of spacing in a builder has to be repeated here.
TEST_F(CountryTextTest, SelectBuildersWriteTheirStatements) {
  EXPECT_EQ(Text([](TCountryFX& Q) { Q.SelectUsed(); }),
            "/*TCountryFX.SelectUsedCountries*/SELECT Distinct Countries.CountryCode, Countries.CountryName, "
            "Countries.CountryNumber, Countries.SortNumber FROM Countries WITH (NOLOCK)  inner join "
            "RESERVATIONADDRESS r  WITH (NOLOCK)  on r.CountryNumber= Countries.CountryNumber \nWHERE "
            "MarkAsDeleted = 0");
  EXPECT_EQ(Text([](TCountryFX& Q) { Q.SelectWithCSV("5,x"); }),
            "/*TCountryFX.SelectWithCSV*/SELECT CountryNumber, CountryName FROM Countries   WITH (NOLOCK) \n"
            "WHERE MarkAsDeleted=0\nAND CountryNumber IN (5,-1)\nORDER BY CountryName");
  EXPECT_EQ(Text([](TCountryFX& Q) { Q.SelectActive(); }),
            "/*TCountryFX.SelectActive*/SELECT * FROM Countries   WITH (NOLOCK) \nWHERE MarkAsDeleted = 0");
  // Both joins are inner, so a country comes back once for each payment ware that refers to it and
  // not at all without one.
  EXPECT_EQ(
      Text([](TCountryFX& Q) { Q.SelectPayments(); }),
      "/*TCountryFX.SelectPayments*/SELECT * FROM Countries WITH (NOLOCK) \n"
      "INNER JOIN Ware WITH (NOLOCK) ON Countries.CountryNumber=Ware.CountryNumber AND Ware.CountryNumber>0\n"
      "INNER JOIN WareGroups WITH (NOLOCK) ON Ware.WareGroupNumber=WareGroups.WareGroupNumber AND "
      "WareGroups.Payment=1/*wgtPayment*/");
}

} // namespace
} // namespace kalvero
