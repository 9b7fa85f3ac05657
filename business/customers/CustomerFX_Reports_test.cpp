#include "business/customers/CustomerFX.h"
#include "business/querytools/ProductDbTest.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kalvero {
namespace {

// The values of one column over the rows the select gives, in its order.
std::vector<std::string> Column(const std::function<void(TCustomerFX&)>& ASelect, const char* AColumn) {
  TCustomerFX Q(nullptr);
  ASelect(Q);
  Q.Open();
  std::vector<std::string> R;
  for (Q.First(); !Q.Eof(); Q.Next()) R.push_back(Q.FieldByName(AColumn).AsString());
  return R;
}

std::vector<std::string> Customers(const std::function<void(TCustomerFX&)>& ASelect) {
  return Column(ASelect, "CustomerNumber");
}

class CustomerSelectsTest : public testing::ProductDbTest {
protected:
  void Customer(int ANumber, int AType, const char* ALast, sql::TParamList AMore = {}) {
    AMore.Set("CustomerNumber", Variant(ANumber));
    AMore.Set("CustomerTypeNumber", Variant(AType));
    AMore.Set("LASTNAME", Variant(ALast));
    if (!AMore.Contains("MARKASDELETED")) AMore.Set("MARKASDELETED", Variant(0));
    Add("Customer", AMore);
  }
};

// Guest 1 (a chain member, salesman 10 of user type 1, owner of a room, on allotment 9, booked as guest),
// contact person 2 (salesman 11 of user type 3), the deleted guest 3 and the hotel 4 (hotel number 2).
TEST_F(CustomerSelectsTest, EachSelectAndReportGivesItsRows) {
  const int Country = static_cast<int>(Add("Countries", {{"CountryCode", Variant("DK")},
                                                         {"CountryName", Variant("Denmark")},
                                                         {"CountryGroupNumber", Variant(1)}}));
  const int Member = static_cast<int>(Add("Tallgrove", {{"TGR_CustomerID", Variant("TG1")}}));
  const int Region = static_cast<int>(Add("Regions", {{"RegionName", Variant("North")},
                                                      {"RegionAbbreviation", Variant("N")},
                                                      {"CountryName", Variant("Denmark")},
                                                      {"Country", Variant(Country)}}));
  Customer(1, 1, "Lund",
           {{"FIRSTNAME", Variant("Ann")},
            {"SalesManNumber", Variant(10)},
            {"Tallgrove", Variant(Member)},
            {"RegionID", Variant(Region)},
            {"CountryNumber", Variant(Country)}});
  Customer(2, 8, "Ek",
           {{"FIRSTNAME", Variant("Bo")}, {"SalesManNumber", Variant(11)}, {"ExternalID", Variant("H2")}});
  Customer(3, 1, "Gone", {{"MARKASDELETED", Variant(1)}, {"SalesManNumber", Variant(10)}});
  Customer(4, 7, "Two", {{"HotelNumber", Variant(2)}, {"LocalHotel", Variant(0)}});
  Add("Personel", {{"UserIDNumber", Variant(10)}, {"UserTypeNumber", Variant(1)}});
  Add("Personel", {{"UserIDNumber", Variant(11)}, {"UserTypeNumber", Variant(3)}});
  Add("PersonelHotelXTab", {{"FK_UserIdNumber", Variant(10)}, {"FK_HotelCustomerNumber", Variant(4)}});
  Add("ReservationAddress", {{"AddressNumber", Variant(100)},
                             {"ADDRESSTYPE", Variant(1)},
                             {"LINK", Variant(1)},
                             {"FK_Tallgrove", Variant(Member)},
                             {"FK_RegionID", Variant(Region)},
                             {"CountryNumber", Variant(Country)}});
  Add("ReservationAddressXTab", {{"ADDRESSNUMBER", Variant(100)},
                                 {"REFERENCENUMBER", Variant(500)},
                                 {"GUESTNUMBER", Variant(1)},
                                 {"AddressTypeNumber", Variant(1)}});
  Add("Reservations",
      {{"ReferenceNumber", Variant(500)}, {"GuestNumber", Variant(1)}, {"Status", Variant(3)}});
  Add("CustomerXTABFollowUP", {{"CustomerNumber", Variant(1)}, {"FollowupNumber", Variant(7)}});
  Add("CustomerHidden",
      {{"FKCustomerNumber", Variant(3)}, {"DateStamp", Variant(EncodeDateTime(2024, 6, 2, 0, 0, 0, 0))}});
  Add("CustomerHidden",
      {{"FKCustomerNumber", Variant(2)}, {"DateStamp", Variant(EncodeDateTime(2024, 6, 1, 23, 59, 59, 0))}});
  Add("CustomerHidden",
      {{"FKCustomerNumber", Variant(1)}, {"DateStamp", Variant(EncodeDateTime(2024, 5, 31, 23, 0, 0, 0))}});
  Add("Rooms", {{"RoomNumber", Variant(1)},
                {"Number", Variant(101)},
                {"CustomerNumber", Variant(1)},
                {"HotelNumber", Variant(2)},
                {"OwnerSettlementType", Variant(1)}});
  Add("Rooms", {{"RoomNumber", Variant(2)},
                {"Number", Variant(102)},
                {"CustomerNumber", Variant(2)},
                {"HotelNumber", Variant(2)},
                {"OwnerSettlementType", Variant(0)}});
  for (const auto& [Customer, Group] : {std::pair{1, 7}, {2, 3}}) {
    const auto Attachment = Add("Attachment", {{"FileGroup", Variant(Group)},
                                               {"DateStamp", Variant::FromDateTime(EncodeDate(2024, 1, 1))}});
    Add("CustomerAttachmentXTab",
        {{"AttachmentNumber", Variant(Attachment)}, {"CustomerNumber", Variant(Customer)}});
  }
  for (int Customer : {3, 1})
    Add("CustomerAllotmentsXTab", {{"AllotmentNumber", Variant(9)},
                                   {"CustomerNumber", Variant(Customer)},
                                   {"HotelNumber", Variant(2)}});

  using Strings = std::vector<std::string>;
  const TDateTime June1 = EncodeDate(2024, 6, 1), June2 = EncodeDate(2024, 6, 2);
  using M = TReportSortMode;
  // Each operation's rows (one column's values), or the object its statement names and the embedded
  // database lacks (the layer gives a procedure's name in lower case).
  struct Case {
    const char* Operation;
    std::function<Strings()> Run;
    Strings Expected;
    const char* Missing = nullptr;
  };
  const Case Cases[] = {
      {"SelectAllActive",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectAllActive(); }); },
       {"1", "2", "4"}},
      {"SelectTallgrove of a customer",
       [] { return Column([](TCustomerFX& Q) { Q.SelectTallgrove(1); }, "RegionName"); },
       {"North"}},
      {"SelectTallgrove of a reservation line",
       [] { return Column([](TCustomerFX& Q) { Q.SelectTallgrove(500, 1); }, "TGR_CustomerID"); },
       {"TG1"}},
      {"SelectCustomerByTallgrove",
       [&] { return Customers([&](TCustomerFX& Q) { Q.SelectCustomerByTallgrove(Member); }); },
       {"1"}},
      {"SelectForFollowupBox of a follow-up",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectForFollowupBox(7, 2); }); },
       {"1"}},
      {"SelectForFollowupBox of a customer",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectForFollowupBox(0, 2); }); },
       {"2"}},
      {"SelectForFollowupBox of everyone",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectForFollowupBox(0, 0); }); },
       {"1", "2", "3", "4"}},
      {"SelectForCustomerReport",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectForCustomerReport(); }); },
       {"1"}},
      {"SelectForGDPRReport of one day",
       [&] {
         return Column([&](TCustomerFX& Q) { Q.SelectForGDPRReport(June1, June1, 0, M::rsmCustomerNumber); },
                       "FKCustomerNumber");
       },
       {"2"}},
      {"SelectForGDPRReport of two days, first by date",
       [&] {
         return Column([&](TCustomerFX& Q) { Q.SelectForGDPRReport(June1, June2, 1, M::rsmDateStamp); },
                       "FKCustomerNumber");
       },
       {"2"}},
      {"SelectOwnerCustomer",
       [] { return Column([](TCustomerFX& Q) { Q.SelectOwnerCustomer("", -1); }, "RoomNumberKey"); },
       {"1"}},
      {"SelectOwnerCustomer of other rooms",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectOwnerCustomer("102", 2); }); },
       {}},
      {"SelectAllContactPersons",
       [] { return Column([](TCustomerFX& Q) { Q.SelectAllContactPersons(); }, "Fullname"); },
       {"Bo Ek"}},
      {"SelectCustomersByPersonelCount",
       [] {
         return Column([](TCustomerFX& Q) { Q.SelectCustomersByPersonelCount("10", false); },
                       "CustomerCount");
       },
       {"2"}},
      {"CustomersByPersonelCount",
       [] {
         return Strings{std::to_string(TCustomerFX::CustomersByPersonelCount("10", true)),
                        std::to_string(TCustomerFX::CustomersByPersonelCount("", true))};
       },
       {"1", "4"}},
      {"CustomerHasSignatureFile",
       [] {
         return Strings{std::to_string(TCustomerFX::CustomerHasSignatureFile(1)),
                        std::to_string(TCustomerFX::CustomerHasSignatureFile(2))};
       },
       {"1", "0"}},
      {"GetCustomerOnAllotment",
       [] {
         return Strings{TCustomerFX::GetCustomerOnAllotment(9, -1),
                        TCustomerFX::GetCustomerOnAllotment(9, 5)};
       },
       {"1 Lund", ""}},
      {"NotAllCheckedOut",
       [] {
         return Strings{std::to_string(TCustomerFX::NotAllCheckedOut(nullptr, 1)),
                        std::to_string(TCustomerFX::NotAllCheckedOut(nullptr, 2))};
       },
       {"1", "0"}},
      {"SelectContactPersonsHalvorn",
       [] { return Column([](TCustomerFX& Q) { Q.SelectContactPersonsHalvorn(); }, "Deleted"); },
       {"False"}},
      {"SelectHotelBasics", [] { return Customers([](TCustomerFX& Q) { Q.SelectHotelBasics(); }); }, {"4"}},
      {"SelectHotelNumberExists",
       [] { return Column([](TCustomerFX& Q) { Q.SelectHotelNumberExists(2); }, "HotelNumber"); },
       {"2"}},
      {"SelectWithHotelsChecked without a list",
       [] { return Column([](TCustomerFX& Q) { Q.SelectWithHotelsChecked("", 10); }, "Checked"); },
       {"0"}},
      {"SelectWithHotelsChecked of another user",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectWithHotelsChecked("", 11); }); },
       {}},
      {"SelectWithHotelsCheckedSortedByName without a list",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectWithHotelsCheckedSortedByName(""); }); },
       {"4"}},
      // The catalogue has no such column: the statement fails on every database.
      {"SelectHotelsExtended",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectHotelsExtended(); }); },
       {},
       "AllotmentNumber1"},
      // The product database's own function and procedures.
      {"SelectWithGeographic",
       [] {
         return Customers([](TCustomerFX& Q) {
           Q.SelectWithGeographic();
           Q.SelectGeographics("1,2");
         });
       },
       {},
       "CustomerGeographics"},
      {"SelectWithHotelsChecked with a list",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectWithHotelsChecked("2", -1); }); },
       {},
       "IsHotelInHotelList"},
      {"SelectWithHotelsCheckedSortedByName with a list",
       [] { return Customers([](TCustomerFX& Q) { Q.SelectWithHotelsCheckedSortedByName("2"); }); },
       {},
       "IsHotelInHotelList"},
      {"Search",
       [] {
         return Customers([](TCustomerFX& Q) {
           Q.Search(nullptr, 0, 0, 0, 0, 1, 0, 0, 0, "", "Lund", "", "", "", "", "", "", "", "", "", "", "");
         });
       },
       {},
       "GettingCustomerSearchResult"},
      {"CopyAllotments",
       [] {
         TCustomerFX::CopyAllotments(nullptr, 1, 2, 2);
         return Strings{};
       },
       {},
       "CopyAllotments"},
      {"CopyAttachments",
       [] {
         TCustomerFX::CopyAttachments(nullptr, 1, 2);
         return Strings{};
       },
       {},
       "CopyCustomerAttachments"},
      {"DeleteOldCustomers",
       [] {
         TCustomerFX::DeleteOldCustomers(nullptr, TProgramPart::ppAll);
         return Strings{};
       },
       {},
       "DeleteOldCustomers"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Operation);
    if (C.Missing == nullptr) {
      EXPECT_EQ(C.Run(), C.Expected);
      continue;
    }
    try {
      C.Run();
      ADD_FAILURE() << "ran";
    } catch (const std::exception& E) {
      EXPECT_NE(LowerCase(E.what()).find(LowerCase(C.Missing)), std::string::npos) << E.what();
    }
  }
}

} // namespace
} // namespace kalvero
