#include "business/customers/CustomerFX.h"
#include "business/querytools/ProductDbTest.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kalvero {
namespace {

class CustomerTest : public testing::ProductDbTest {
protected:
  void Customer(int ANumber, int AType, const char* AFirst, const char* ALast, sql::TParamList AMore = {}) {
    AMore.Set("CustomerNumber", Variant(ANumber));
    AMore.Set("CustomerTypeNumber", Variant(AType));
    AMore.Set("FIRSTNAME", Variant(AFirst));
    AMore.Set("LASTNAME", Variant(ALast));
    Add("Customer", AMore);
  }
};

TEST_F(CustomerTest, SingleCustomerLookups) {
  Customer(1, 1, "", "Berg", {{"ColourSetting", Variant(255)}, {"BonusPaymentNumber", Variant(4)}});
  Customer(2, 2, "Ann", "Lund", {{"MemberCardNumber", Variant("M1")}, {"BonusPaymentNumber", Variant(9)}});
  Customer(3, 1, "Bo", "Ek", {{"MemberCardNumber", Variant("M1")}});
  EXPECT_TRUE(TCustomerFX::Exists(1));
  EXPECT_FALSE(TCustomerFX::Exists(99));
  EXPECT_FALSE(TCustomerFX::IsCustomerMarkedAsDeleted(1));
  std::string Name;
  EXPECT_TRUE(TCustomerFX::GetCustomerFullName(1, Name, true));
  EXPECT_EQ(Name, "1: Berg") << "no blank in front of a name without first name";
  EXPECT_FALSE(TCustomerFX::GetCustomerFullName(99, Name, false));
  EXPECT_EQ(Name, "");
  EXPECT_EQ(TCustomerFX::GetCustomerRoomOwnerInfo(2), "Ann Lund(2)");
  EXPECT_EQ(TCustomerFX::CustomerColor(1, TCustomerColorNumber::ccnCustomerNumber), 255);
  EXPECT_EQ(TCustomerFX::CustomerColor(77, TCustomerColorNumber::ccnHotelNumber), clActiveCaption);
  EXPECT_EQ(TCustomerFX::GetCustomerTypeNumber(2), TChosenType::ctCompany);
  EXPECT_EQ(TCustomerFX::GetCustomerSplitBill(99), -1);
  EXPECT_EQ(TCustomerFX::GetCustomerNumberFromMemberCardNumber("M1", TChosenType::ctGuest), 3);
  EXPECT_EQ(TCustomerFX::GetCustomerNumberFromExternalID("none"), -1);
  EXPECT_EQ(TCustomerFX::GetBonusPaymentNumber(1, 0), 4);
  EXPECT_EQ(TCustomerFX::GetBonusPaymentNumber(2, 0), 9) << "the shared prepared query, new value";
  EXPECT_EQ(TCustomerFX::GetBonusPaymentNumber(99, 0), 0);

  const auto Siblings = TCustomerFX::GetMemberCardSiblings(2, "M1", "");
  ASSERT_NE(Siblings, nullptr);
  EXPECT_EQ(Siblings->Text(), "Customer 3, Bo Ek\r\n");
  EXPECT_EQ(TCustomerFX::GetMemberCardSiblings(1, "none", ""), nullptr);
}

// Company 1 has contact person 2 and is linked to guest 3 and from guest 5; guest 3 links to the deleted 4.
TEST_F(CustomerTest, LinkSelectsListTheLinkedCustomersInBothDirections) {
  Customer(1, 2, "", "Firm", {{"MARKASDELETED", Variant(0)}, {"IATANumber", Variant("IATA1")}});
  Customer(
      2, 8, "Eva", "Berg",
      {{"MARKASDELETED", Variant(0)}, {"IATANumber", Variant("IATA2")}, {"PHONENUMBER", Variant("555")}});
  Customer(3, 1, "Bo", "Ek", {{"MARKASDELETED", Variant(0)}});
  Customer(4, 1, "Al", "Gone", {{"MARKASDELETED", Variant(1)}});
  Customer(5, 1, "Cy", "Dahl", {{"MARKASDELETED", Variant(0)}});
  for (const auto& [From, To, Type] : {std::tuple{1, 2, 1}, {1, 3, 0}, {3, 4, 0}, {5, 1, 0}})
    Add("CustomerLinks", {{"CustomerNumber", Variant(From)},
                          {"CustomerLinkNumber", Variant(To)},
                          {"LinkTypeNumber", Variant(Type)}});
  Add("MailAddresses", {{"CustomerNumber", Variant(2)},
                        {"MailAddress", Variant("eva@example.com")},
                        {"MailAddressType", Variant(0)}});
  using L = TCustomerLinkType;
  using F = TCustomerFieldType;
  const TCustomerFieldTypeSet Fields{F::cftCustomerNumber, F::cftFullName, F::cftEmail};
  const TCustomerSelectOptionSet Live{TCustomerSelectOption::csoExcludeDeleted};
  // The customers each select gives, in its order (a select without an order gives one row).
  struct Case {
    const char* Operation;
    std::function<void(TCustomerFX&)> Select;
    std::vector<int> Customers;
  };
  const Case Cases[] = {
      {"SelectLink", [](TCustomerFX& Q) { Q.SelectLink(1, L::clContactPerson); }, {2}},
      {"SelectLink of every customer", [](TCustomerFX& Q) { Q.SelectLink(0, L::clCustomerLink); }, {3, 1}},
      {"SelectUpLinks", [](TCustomerFX& Q) { Q.SelectUpLinks(2); }, {1}},
      {"SelectLinks", [](TCustomerFX& Q) { Q.SelectLinks(1, L::clCustomerLink); }, {3, 5}},
      {"SelectLinkTypes", [](TCustomerFX& Q) { Q.SelectLinkTypes(L::clCustomerLink); }, {1, 3, 5}},
      {"SelectLinkedCustomers", [](TCustomerFX& Q) { Q.SelectLinkedCustomers(1); }, {3, 5}},
      {"SelectCustomersLinkedToMe",
       [&](TCustomerFX& Q) { Q.SelectCustomersLinkedToMe(1, Fields, TChosenType::ctNotDefined); },
       {3}},
      {"SelectCustomersLinkedToMe of a type",
       [&](TCustomerFX& Q) { Q.SelectCustomersLinkedToMe(3, Fields, TChosenType::ctGuest); },
       {}},
      {"SelectCustomersLinkedToByMe",
       [&](TCustomerFX& Q) { Q.SelectCustomersLinkedToByMe(1, Fields, TChosenType::ctNotDefined); },
       {5}},
      {"SelectMyCompanies", [&](TCustomerFX& Q) { Q.SelectMyCompanies(2, Fields, Live); }, {1}},
      {"SelectMyContactPersons",
       [&](TCustomerFX& Q) { Q.SelectMyContactPersons(1, {F::cftAll}, Live); },
       {2}},
      {"SelectCustomersWhereIAmContactPerson",
       [&](TCustomerFX& Q) { Q.SelectCustomersWhereIAmContactPerson(2, Fields); },
       {1}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Operation);
    TCustomerFX Q(nullptr);
    C.Select(Q);
    Q.Open();
    std::vector<int> Got;
    for (Q.First(); !Q.Eof(); Q.Next()) Got.push_back(Q.FieldByName("CustomerNumber").AsInteger());
    EXPECT_EQ(Got, C.Customers);
  }
  // The contact person's columns as the selects give them.
  TCustomerFX Q(nullptr);
  Q.SelectMyContactPersons(1, Fields, Live);
  Q.Open();
  EXPECT_EQ(Q.FieldByName("FullName").AsString(), "Eva Berg");
  EXPECT_EQ(Q.FieldByName("MailAddress").AsString(), "eva@example.com");

  std::string IATA, Phone;
  TCustomerFX::LinkInfo(2, IATA, Phone);
  EXPECT_EQ(IATA, "IATA2");
  EXPECT_EQ(Phone, "555");
  TCustomerFX::LinkInfo(99, IATA, Phone);
  EXPECT_EQ(IATA + Phone, "");
  EXPECT_EQ(TCustomerFX::LinkNumber(1), 2);
  EXPECT_EQ(TCustomerFX::LinkNumber(3), 1) << "the deleted customer's link does not count";
}

TEST(CustomerNames, DisplayNamesAndTypeSets) {
  EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet("1,8"),
            (TChosenTypeSet{TChosenType::ctGuest, TChosenType::ctContactPerson}));
  EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet("10"),
            (TChosenTypeSet{TChosenType::ctDummy, TChosenType::ctGuest}));
  EXPECT_TRUE(TCustomerFX::CSV2CustomerTypeSet("").Empty());
  EXPECT_EQ(IntegerListCSV(" 3, 12 "), "3,12");
  EXPECT_THROW(IntegerListCSV("3,1) OR (1=1"), EConvertError);
}

TEST_F(CustomerTest, FullNameOfTheCurrentRow) {
  Customer(1, 1, "", "Berg, Eva");
  Customer(2, 8, "Eva", "Berg");
  Customer(3, 2, "Ignored", "Firm, Inc");
  struct Case {
    int Number, Switch;
    const char* Expected;
  };
  for (const Case& C : {Case{1, 1, "Eva Berg"}, Case{1, 0, "Berg, Eva"}, Case{2, 1, "Berg, Eva"},
                        Case{2, 0, "Eva Berg"}, Case{3, 1, "Firm, Inc"}}) {
    TCustomerFX Q(nullptr);
    Q.Properties().SetCustomerNumber(C.Number);
    Q.Open();
    EXPECT_EQ(Q.GetFullName(C.Switch), C.Expected) << C.Number << "/" << C.Switch;
  }
}

TEST_F(CustomerTest, AFlagThatWasNeverSetCanBeSetButLockedCustomersStayUnchanged) {
  Customer(1, 1, "A", "Null flag");
  Customer(2, 1, "B", "Locked");
  Add("LOCKEDCUSTOMERS", {{"CustomerNumber", Variant(2)}});
  TDbState* State = TXState::Get("Flags", nullptr, true);
  TCustomerFX::AlterAddressHidden(State, 1, true);
  TCustomerFX::AlterAddressHidden(State, 2, true);
  TCustomerFX::AlterGDPRMailBlocked(State, 1, true);
  TCustomerFX::AlterStatus(State, 1, 1);
  TXState::Drop(State, true);
  const auto R =
      Rows("SELECT AddressHidden, GDPRMailBlocked, MARKASDELETED FROM Customer ORDER BY CustomerNumber");
  EXPECT_TRUE(R[0][0].AsBoolean());
  EXPECT_TRUE(R[0][1].AsBoolean());
  EXPECT_EQ(R[0][2].AsInteger(), 1);
  EXPECT_TRUE(VarIsNull(R[1][0]));
}

TEST_F(CustomerTest, DeleteInvalidCustomersWithoutTheProcedureRunsNothing) {
  const TDeleteInfo Info = TCustomerFX::DeleteInvalidCustomers(nullptr);
  EXPECT_EQ(Info.Deleted, 0);
  EXPECT_EQ(Info.TotalRowsAffected, 0);
  EXPECT_FALSE(TCustomerFX::BlockDeletion(1));
}

// The customers tied to one through links of the chosen types: the tops of its chain and everything linked
// below them, read in one batch with a temporary table that the batch drops at its end.
TEST_F(CustomerTest, SelectLinkRecursiveListsTheLinkTreeOfTheChosenTypes) {
  for (int N = 1; N <= 7; ++N) Customer(N, 1, "F", ("L" + std::to_string(N)).c_str());
  // CustomerNumber is linked to CustomerLinkNumber: a chain 1 - 2 - 3 with a branch 2 - 5, a contact person
  // 3 - 4, and family links 6 - 3 and 3 - 7.
  const auto Link = [&](int ACustomer, int ALinked, TCustomerLinkType AType) {
    Add("CustomerLinks", {{"CustomerNumber", Variant(ACustomer)},
                          {"CustomerLinkNumber", Variant(ALinked)},
                          {"LinkTypeNumber", Variant(static_cast<int>(AType))}});
  };
  using L = TCustomerLinkType;
  Link(1, 2, L::clCustomerLink);
  Link(2, 3, L::clCustomerLink);
  Link(2, 5, L::clCustomerLink);
  Link(3, 4, L::clContactPerson);
  Link(6, 3, L::clFamilyLink);
  Link(3, 7, L::clFamilyLink);
  struct Case {
    TCustomerLinkTypes Types;
    bool IncludeCustomer;
    const char* Listed; // number:Selected, by number
  };
  const Case Cases[] = {
      {{L::clCustomerLink, L::clContactPerson}, true, "1:0 2:0 3:1 4:0 5:0"},
      {{L::clCustomerLink, L::clContactPerson}, false, "1:0 2:0 4:0 5:0"},
      {{L::clCustomerLink, L::clContactPerson, L::clFamilyLink}, true, "1:0 2:0 3:1 4:0 5:0 6:0 7:0"},
      {{L::clFamilyLink}, false, "6:0 7:0"}};
  for (const Case& C : Cases) {
    TCustomerFX Q(nullptr);
    // Twice on the query's connection: the first run's table is gone when the second makes it.
    for (int Round = 0; Round < 2; ++Round) {
      Q.SelectLinkRecursive(3, C.Types, C.IncludeCustomer);
      Q.Open();
      std::map<int, bool> Got;
      for (Q.First(); !Q.Eof(); Q.Next())
        Got[Q.FieldByName("CustomerNumber").AsInteger()] = Q.FieldByName("Selected").AsBoolean();
      Q.Close();
      std::string Listed;
      for (const auto& [Number, Selected] : Got)
        Listed += (Listed.empty() ? "" : " ") + std::to_string(Number) + (Selected ? ":1" : ":0");
      EXPECT_EQ(Listed, C.Listed) << C.IncludeCustomer << " round " << Round;
    }
    Q.SelectSQL().Clear();
    Q.SelectSQL().Add("SELECT CASE WHEN OBJECT_ID('tempdb..#TEMP') IS NULL THEN 0 ELSE 1 END AS LeftOver");
    Q.Open();
    EXPECT_EQ(Q.FieldByName("LeftOver").AsInteger(), 0);
    Q.Close();
  }
}

class CustomerTextTest : public testing::RecordedTest {};

TEST_F(CustomerTextTest, ValuesTravelAsParametersAndRepairedStatements) {
  EXPECT_FALSE(TCustomerFX::Exists(0));
  EXPECT_FALSE(TCustomerFX::Exists(-5));
  EXPECT_TRUE(Sent().empty()) << "no round trip for a number that cannot exist";

  TCustomerFX Q(nullptr);
  Q.Search(nullptr, 1, 0, 0, 0, 2, 0, 0, 0, "O'Brien", "", "", "", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(Q.Params().Items().size(), 21u);
  EXPECT_EQ(Q.SQLText().find("Brien"), std::string::npos);
  EXPECT_EQ(Q.ParamByName("FirstName").AsString(), "O'Brien");
  EXPECT_EQ(Q.ParamByName("CustomerType").AsInteger(), 2);

  Q.SelectLinkRecursive(5, {TCustomerLinkType::clCustomerLink, TCustomerLinkType::clContactPerson}, false);
  Q.CreateSQL();
  const std::string S = Q.SQLText();
  EXPECT_TRUE(S.starts_with("IF OBJECT_ID('tempdb..#TEMP') IS NOT NULL DROP TABLE #TEMP;\n"))
      << "a table left by a failed batch must not break the next call";
  // The server refuses the whole batch when the statement before a common table expression is not ended.
  std::istringstream Text(S);
  std::string Line, Before;
  int Expressions = 0;
  while (std::getline(Text, Line)) {
    if (Line.starts_with("WITH ")) {
      ++Expressions;
      EXPECT_TRUE(Before.ends_with(";")) << Before;
    }
    Before = Line;
  }
  EXPECT_EQ(Expressions, 2);
  EXPECT_NE(S.find("WHERE LinktypeNumber IN (0,1) AND CustomerLinkNumber = 5"), std::string::npos);
  EXPECT_NE(S.find("AND C2.CustomerNumber <> 5"), std::string::npos);
  EXPECT_EQ(S.find("CONVERT(VARCHAR,"), std::string::npos) << "names are not cut to 30 characters";

  Q.SelectForGDPRReport(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 1), 0,
                        TReportSortMode::rsmReferenceNumber);
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(), "/*TCustomerFX.SelectForGDPRReport*/SELECT\nDateStamp, FKCustomerNumber\n"
                         "FROM CustomerHidden WITH (NOLOCK)\n"
                         "WHERE DateStamp BETWEEN CONVERT(DATETIME, '20240601 00:00:00:000')\n"
                         "  AND CONVERT(DATETIME, '20240601 23:59:59:997')");
  Q.SelectForGDPRReport(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 2), 10, TReportSortMode::rsmDateStamp);
  Q.CreateSQL();
  EXPECT_NE(Q.SQLText().find("SELECT\nTOP 10\n"), std::string::npos);
  EXPECT_TRUE(Q.SQLText().ends_with("\nORDER BY DateStamp"));
  EXPECT_THROW(Q.SelectOwnerCustomer("1,x", -1), EConvertError);
}

} // namespace
} // namespace kalvero
