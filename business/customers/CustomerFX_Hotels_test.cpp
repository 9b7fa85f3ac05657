/*
 * Checks the hotel functions of TCustomerFX in two ways: by their results on real Customer rows
 * and by the text of the statements they send. The row tests insert customers, call the static
 * functions and compare what comes back. Since the shared hotel list is read once and then kept,
 * the order of inserting, first use and ResetSharedHotels decides what a test sees. The text tests
 * run on a recording driver that returns no rows, so they compare SQL and bound values instead.
 */
#include "business/customers/CustomerFX.h"
#include "business/querytools/ProductDbTest.h"
#include "business/settings/HotelSetupMX.h"
#include "data/Poolable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Units.h"

#include <gtest/gtest.h>

#include <thread>

namespace kalvero {
namespace {

// Base of the tests that need rows: it adds customers with just the columns the hotel conditions
// look at.
class HotelRowsTest : public testing::ProductDbTest {
protected:
  // Returns the new customer number for later comparison. Hotel number and local flag are Variants
  // so that a test can store NULL, which the conditions treat differently from 0.
  int AddCustomer(int AType, const Variant& AHotel, const Variant& ALocal, const std::string& AName,
                  const Variant& ADeleted = Variant(0)) {
    const int Number = ++FNext;
    Add("Customer", {{"CustomerNumber", Variant(Number)},
                     {"CustomerTypeNumber", Variant(AType)},
                     {"HotelNumber", AHotel},
                     {"LocalHotel", ALocal},
                     {"LASTNAME", Variant(AName)},
                     {"MARKASDELETED", ADeleted}});
    return Number;
  }
  // Raised before use, so the first customer is 1001. Small numbers such as 1, 2 or 99 can thus
  // stand for customers that do not exist.
  int FNext = 1000;
};

TEST_F(HotelRowsTest, ChainDetectionCountsTheNamedNonLocalHotelRow) {
  // One customer row and the answer expected when it is the only row in the table.
  struct Case {
    const char* Name;
    int Type;
    Variant Local;
    Variant Deleted;
    bool Expected;
  };
  const Case Cases[] = {
      {"Hotel Marnwick", 7, Variant(0), Variant(0), true},
      {"Hotel Marnwick", 7, Variant(0), Variant(1), true}, // a deleted row still counts
      {"HOTEL marnwick", 7, Variant(0), Variant(0), true}, // the server compares without case
      {"Hotel Marnwick", 7, Variant(1), Variant(0), false},
      {"Hotel Marnwick", 7, Null(), Variant(0), false},
      {"Hotel Marnwick", 2, Variant(0), Variant(0), false},
      {"Hotel Mårnwick", 7, Variant(0), Variant(0), false}, // accents count
      {"HOTEL MÅRNWICK", 7, Variant(0), Variant(0), false},
      {"Hotel Marnwicks", 7, Variant(0), Variant(0), false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Emptying the table leaves each case alone with its own row; otherwise an earlier match would
    // keep the count above 0.
    Db.ExecuteNative("DELETE FROM Customer");
    AddCustomer(C.Type, Variant(1), C.Local, C.Name, C.Deleted);
    EXPECT_EQ(TCustomerFX::IsQuarnstedSweden(), C.Expected);
  }
}

// The server's collation ignores trailing blanks.
TEST_F(HotelRowsTest, ChainDetectionIgnoresTrailingBlanks) {
  AddCustomer(7, Variant(1), Variant(0), "Hotel Marnwick  ");
  EXPECT_TRUE(TCustomerFX::IsQuarnstedSweden());
}

TEST_F(HotelRowsTest, SharedHotelsHoldsTheHotelRowsAndIsReadOnceUntilReset) {
  // Hotel number 0 qualifies through the local flag alone. The three rows that must stay out fail
  // on a missing number, the deletion mark and the customer type.
  const int Local = AddCustomer(7, Variant(0), Variant(1), "Local");
  const int Three = AddCustomer(7, Variant(3), Variant(0), "Three");
  AddCustomer(7, Null(), Variant(0), "No number");
  AddCustomer(7, Variant(4), Variant(0), "Deleted", Variant(1));
  AddCustomer(2, Variant(5), Variant(0), "Company");
  const int NullNumber = AddCustomer(7, Null(), Variant(1), "Local without number");

  TCustomerFX& Hotels = TCustomerFX::SharedHotels();
  EXPECT_EQ(Hotels.Name(), "TCustomerFX_SharedHotels");
  // The row with a NULL number is expected too, because its local flag is set.
  EXPECT_EQ(TCustomerFX::SharedHotelCustomerNumbers(), (std::vector<int>{Local, Three, NullNumber}));
  EXPECT_EQ(Hotels.HotelNumberByCustomerNumber(Three), 3);
  EXPECT_EQ(Hotels.HotelNumberByCustomerNumber(NullNumber), -1) << "NULL hotel number";
  EXPECT_EQ(Hotels.HotelNumberByCustomerNumber(99), -1);

  // Added after the list was read, so the list must not know hotel 9 until the reset.
  const int Nine = AddCustomer(7, Variant(9), Variant(0), "Nine");
  EXPECT_EQ(&TCustomerFX::SharedHotels(), &Hotels);
  // Starts at 0 so that the -1 checked below can only have been written by the failed lookup.
  int Customer = 0;
  EXPECT_FALSE(TCustomerFX::GetCustomerNumberFromHotelNumber(9, Customer)) << "not read again";
  EXPECT_EQ(Customer, -1);
  // Frees the object behind Hotels, which must not be used from here on.
  TCustomerFX::ResetSharedHotels();
  EXPECT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(9, Customer));
  EXPECT_EQ(Customer, Nine);

  // Hotel 5 belongs to the type-2 customer and is not in the list, so it drops out of the result.
  // The blanks around the numbers are trimmed.
  EXPECT_EQ(TCustomerFX::GetCustomerNumbersFromHotelNumbers(" 3 , 5 , 9 "),
            std::to_string(Three) + "," + std::to_string(Nine));
  EXPECT_EQ(TCustomerFX::GetCustomerNumbersFromHotelNumbers(""), "");
  EXPECT_THROW(TCustomerFX::GetCustomerNumbersFromHotelNumbers("3,,9"), EConvertError);
  EXPECT_EQ(
      TCustomerFX::GetHotelNumbersFromCustomerNumbers(std::to_string(Nine) + "," + std::to_string(Three)),
      "9,3");
  EXPECT_EQ(TCustomerFX::GetHotelNumbersFromCustomerNumbers("1,2"), "") << "not a lone comma";
  EXPECT_EQ(TCustomerFX::GetHotelNameFromHotelNumber(3), "Three");
  EXPECT_EQ(TCustomerFX::GetHotelNameFromHotelNumber(5), "");
  EXPECT_TRUE(TCustomerFX::HotelNumberExists(4)) << "any row, marked ones included";
  EXPECT_FALSE(TCustomerFX::HotelNumberExists(6));
  // The stored name is "Three"; the server compares without case.
  EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName("three"), 3);
  EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName("Company"), 0) << "not a hotel";
}

// In the console program's build the shared hotel lists, the bonus-payment query and the global-settings
// object are each thread's own, made without owner on first use; the units' end frees the calling thread's.
TEST_F(HotelRowsTest, TheConsoleBuildKeepsTheSharedObjectsPerThread) {
  const int Three = AddCustomer(7, Variant(3), Variant(0), "Three");
  // Has to come before the first use of a shared object, since the variant decides where that
  // object is kept.
  SetProgramVariant(TProgramVariant::Formloader);
  // Restores the variant even when the test leaves early. The two Finalization calls come first,
  // freeing this thread's objects while the console variant still applies.
  struct TBack {
    ~TBack() {
      CustomerFX::Finalization();
      HotelSetupMX::Finalization();
      SetProgramVariant(TProgramVariant::None);
    }
  } Back;
  TCustomerFX& Hotels = TCustomerFX::SharedHotels();
  THotelSetupFX& Settings = THotelSetupMX::FX();
  EXPECT_EQ(&TCustomerFX::SharedHotels(), &Hotels);
  EXPECT_EQ(&THotelSetupMX::FX(), &Settings);
  EXPECT_EQ(Hotels.Owner(), nullptr);
  EXPECT_EQ(Settings.Owner(), nullptr);
  EXPECT_EQ(TCustomerFX::GetBonusPaymentNumber(Three, 3), 0);
  // Nothing may have been registered below the root component, where the other variants would keep
  // these objects.
  for (const char* Name :
       {"TCustomerFX_SharedHotels", "TCustomerFX_GetBonusPaymentNumber", "THotelSetupMX_FX"})
    EXPECT_EQ(Context::Nexus()->FindComponent(Name), nullptr) << Name;
  bool OwnHotels = false, OwnSettings = false;
  // The main thread's objects are still alive while the addresses are compared, so different
  // addresses prove separate objects. The thread frees its own before it ends, and join makes both
  // flags readable afterwards.
  std::thread([&] {
    OwnHotels = &TCustomerFX::SharedHotels() != &Hotels;
    OwnSettings = &THotelSetupMX::FX() != &Settings;
    CustomerFX::Finalization();
    HotelSetupMX::Finalization();
  }).join();
  EXPECT_TRUE(OwnHotels);
  EXPECT_TRUE(OwnSettings);
  // The reset takes the thread's list: the next one reads the rows again.
  AddCustomer(7, Variant(9), Variant(0), "Nine");
  int Customer = 0;
  EXPECT_FALSE(TCustomerFX::GetCustomerNumberFromHotelNumber(9, Customer));
  TCustomerFX::ResetSharedHotels();
  EXPECT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(9, Customer));
}

TEST_F(HotelRowsTest, CheckedHotelsMatchWholeNumbersOfTheList) {
  // The numbers contain each other as text: a plain search for 2 would also hit 12 and 112.
  for (int Hotel : {1, 2, 12, 112}) AddCustomer(7, Variant(Hotel), Variant(0), "H" + std::to_string(Hotel));
  for (const auto& [List, Checked] : {std::pair<const char*, std::vector<int>>{"12", {0, 0, 1, 0}},
                                      {"", {0, 0, 0, 0}},
                                      {"2,112", {0, 1, 0, 1}}}) {
    SCOPED_TRACE(List);
    // Made without owner, so the test has to free the dataset itself.
    std::unique_ptr<TCheckedHotelsClientDataset> D(
        TCustomerFX::CreateCheckedHotelDataset(nullptr, List, true));
    std::vector<int> Got;
    for (D->First(); !D->Eof(); D->Next()) Got.push_back(D->FieldByName("Checked").AsInteger());
    EXPECT_EQ(Got, Checked);
  }
}

TEST_F(HotelRowsTest, OnlyOneUnmarkedLocalHotelIsAllowed) {
  EXPECT_FALSE(TCustomerFX::AllowLocalHotelSetting(TChosenType::ctGuest));
  EXPECT_TRUE(TCustomerFX::AllowLocalHotelSetting(TChosenType::ctSalesChannel));
  // A local hotel marked as deleted does not block a new one; the unmarked one below does.
  AddCustomer(7, Variant(1), Variant(1), "Deleted local", Variant(1));
  EXPECT_TRUE(TCustomerFX::AllowLocalHotelSetting(TChosenType::ctSalesChannel));
  AddCustomer(7, Variant(2), Variant(1), "Local");
  EXPECT_FALSE(TCustomerFX::AllowLocalHotelSetting(TChosenType::ctSalesChannel));
}

TEST_F(HotelRowsTest, ResetAllHotelsTakesEveryHotelOutOfServiceInTheCallersUnitOfWork) {
  AddCustomer(7, Variant(1), Variant(1), "Local");
  AddCustomer(7, Variant(2), Variant(0), "Two");
  AddCustomer(2, Variant(3), Variant(0), "Company");
  // The changes are made in this named unit of work and become readable for the query below once
  // Drop has ended it.
  TDbState* State = TXState::Get("Reset", nullptr, true);
  TCustomerFX::ResetAllHotels(State);
  TXState::Drop(State, true);
  const auto R = Rows("SELECT HotelNumber, LocalHotel FROM Customer ORDER BY CustomerNumber");
  ASSERT_EQ(R.size(), 3u);
  EXPECT_TRUE(VarIsNull(R[0][0]));
  EXPECT_TRUE(VarIsNull(R[0][1]));
  EXPECT_TRUE(VarIsNull(R[1][0]));
  // The flag was 0 and not set, so the reset leaves it instead of writing NULL.
  EXPECT_EQ(R[1][1].AsInteger(), 0);
  EXPECT_EQ(R[2][0].AsInteger(), 3) << "not a hotel";
}

// Runs on the recording driver, for tests that compare statements and not rows.
class HotelRowsTextTest : public testing::RecordedTest {};

TEST_F(HotelRowsTextTest, StatementsAsSent) {
  // The recording driver answers no rows, so the count cannot be read; the text is what counts here.
  EXPECT_THROW(TCustomerFX::IsQuarnstedSweden(), sql::EDatabaseError);
  // Opening the list works without rows, unlike the count above, so this call does not throw.
  TCustomerFX::SharedHotels();
  const auto S = Sent();
  // Stops here on another count, since S[0] and S[1] are read next.
  ASSERT_EQ(S.size(), 2u);
  EXPECT_EQ(S[0], "SELECT COUNT (*) CNT \nFROM CUSTOMER WITH (NOLOCK) \nWHERE CUSTOMERTYPENUMBER = 7\n"
                  "  AND LOCALHOTEL = 0 \n  AND LASTNAME = 'Hotel Marnwick'");
  // The conditions are all added with a leading AND; the first one comes out as WHERE.
  EXPECT_EQ(S[1], "/*TCustomerFX.CreateSQL*/ SELECT * FROM dbo.Customer WITH (NOLOCK) \n"
                  "WHERE (Customer.CustomerTypeNumber=7)\nAND (Customer.HotelNumber>0 OR LocalHotel=1)\n"
                  "AND ISNULL(Customer.MarkAsDeleted, 0) = 0");

  // The hotel list of the pickers is a bound parameter, never part of the text.
  TCustomerFX Q(nullptr);
  // The quote in the list would show up in the SQL text if the list were pasted in. User number 12
  // brings in the join.
  Q.SelectWithHotelsChecked("1,2'; DROP TABLE Customer --", 12);
  EXPECT_EQ(Q.SQLText(),
            "/*TCustomerFX.SelectWithHotelsChecked*/SELECT DISTINCT HotelNumber, CustomerNumber, "
            "LastName AS Name,\nCASE WHEN dbo.IsHotelInHotelList(HotelNumber, :HotelList) = 1 THEN 1 "
            "ELSE 0 END AS Checked FROM dbo.Customer WITH (NOLOCK) \n"
            "INNER JOIN PersonelHotelXTab WITH (NOLOCK) ON PersonelHotelXTab.FK_HotelCustomerNumber = "
            "Customer.CustomerNumber\n  AND PersonelHotelXTab.FK_UserIdNumber = 12\n"
            "WHERE (Customer.CustomerTypeNumber=7)\nAND (Customer.HotelNumber>0 OR LocalHotel=1)\n"
            "AND ISNULL(Customer.MarkAsDeleted, 0) = 0\nORDER By Customer.HotelNumber");
  // The bound value must be the list exactly as passed, quote included.
  EXPECT_EQ(Q.ParamByName("HotelList").AsString(), "1,2'; DROP TABLE Customer --");
}

} // namespace
} // namespace kalvero
