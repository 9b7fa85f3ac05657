/*
 * Exercises the department codes, lookups, row operations and generated statements, together with
 * the choice of the program part. The string checks need no tables; the DepartmentTest cases work
 * on a product database with two hotels and add the departments they need, and the last case
 * compares the SQL text itself. Rows are added before an instance is opened on them, which matters
 * most for the shared lists, as these are opened once and keep what they read.
 */
#include "business/departments/BusinessTestSupport.h"
#include "business/departments/CurrentModuleCL.h"
#include "business/departments/DepartmentFX.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using testing::RecordedSqlTest;
using testing::TablesDbTest;

TEST(DepartmentCodes, ValidationRewritesAndReportsTheLastCharacter) {
  EXPECT_EQ(TDepartmentFX::DepartmentStr().size(), 35u);
  EXPECT_EQ(TDepartmentFX::DepartmentStr().front(), '1');
  EXPECT_EQ(TDepartmentFX::DepartmentStr().back(), 'Z');
  EXPECT_FALSE(TDepartmentFX::Validate("0", ""));
  EXPECT_TRUE(TDepartmentFX::Validate("1", ""));
  EXPECT_FALSE(TDepartmentFX::Validate("12", ""));
  EXPECT_FALSE(TDepartmentFX::Validate("a", "")) << "no case folding";
  EXPECT_FALSE(TDepartmentFX::Validate("", ""));
  // Lower case passes here because the given list is compared as it stands and takes the place of
  // the alphabet.
  EXPECT_TRUE(TDepartmentFX::Validate("b", "ab"));

  struct Case {
    const char* Input;
    const char* Allowed;
    const char* Text;
    int Result;
  };
  // The last character sets the result: # is outside the alphabet and gives 1, the 5 in "ab5" is
  // missing from the list AB and gives 2, and the 0 in "z0" gives 1. Empty input never enters the
  // loop and keeps -1.
  const Case Cases[] = {
      {"a5#", "", "A5", 1}, {"5a", "", "5A", 0}, {"ab5", "AB", "AB", 2}, {"", "", "", -1}, {"z0", "", "Z", 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Input);
    std::string Text = C.Input;
    EXPECT_EQ(TDepartmentFX::ValidateStr(Text, C.Allowed), C.Result);
    EXPECT_EQ(Text, C.Text);
  }
  EXPECT_EQ(TDepartmentFX::DepartmentStrList("1,10,35,0,36"), "1AZ") << "positions outside 1..35 add nothing";
  // A position out of range is passed over, but an item that is no number raises.
  EXPECT_THROW(TDepartmentFX::DepartmentStrList("1,x"), EConvertError);
}

TEST(CurrentModule, ProgramPartFollowsTheProgramVariant) {
  // This variant has no program part, so asking for one must raise with the full message.
  SetProgramVariant(TProgramVariant::Formloader);
  try {
    TCurrentModuleCL::ProgramPart();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(),
              "TCurrentModuleCL.ProgramPart: CurrentProgramPart not initialized in CurrentModuleKL\r\n"
              " Compiler directive is missing!");
  }
  SetProgramVariant(TProgramVariant::Formsmith);
  EXPECT_EQ(TCurrentModuleCL::ProgramPart(), TProgramPart::ppSelector);
  // With no variant set, the ppCashier read next can only come from the fixed part.
  SetProgramVariant(TProgramVariant::None);
  TCurrentModuleCL::SetProgramPart(TProgramPart::ppCashier);
  EXPECT_EQ(TCurrentModuleCL::ProgramPart(), TProgramPart::ppCashier);
  // The fixed part is static and would outlast this case, so it is taken back; the exception that
  // follows proves that the variant decides again.
  TCurrentModuleCL::SetProgramPart(std::nullopt);
  EXPECT_THROW(TCurrentModuleCL::ProgramPart(), Exception);
}

class DepartmentTest : public TablesDbTest {
protected:
  void SetUp() override {
    TablesDbTest::SetUp();
    // The customer numbers 1001 and 1002 differ from the hotel numbers 1 and 2, so a join on the
    // wrong column would find nothing.
    OpenProductDb({"Departments", "Customer"});
    Hotel(1001, 1, "Hotel One");
    Hotel(1002, 2, "Hotel Two");
  }
  // With LocalHotel 0 such a hotel passes SelectWithHotels only because its number is above 0, and
  // the cleared deletion mark lets it through the active filter.
  void Hotel(int ACustomerNumber, int AHotelNumber, const char* AName) {
    Add("Customer", {{"CustomerNumber", Variant(ACustomerNumber)},
                     {"CustomerTypeNumber", Variant(7)},
                     {"HotelNumber", Variant(AHotelNumber)},
                     {"LastName", Variant(AName)},
                     {"LocalHotel", Variant(0)},
                     {"MarkAsDeleted", Variant(0)}});
  }
  // The hotel is a Variant so that a case can pass Null() for a department without one.
  void Department(int APk, const char* ACode, const Variant& AHotel, bool AAutocharge,
                  bool ADeleted = false) {
    Add("Departments", {{"PK_Department", Variant(APk)},
                        {"DepartmentNumber", Variant(ACode)},
                        {"Name", Variant("Dep " + std::string(ACode))},
                        {"HotelNumber", AHotel},
                        {"Autocharge", Variant(AAutocharge)},
                        {"MarkAsDeleted", Variant(ADeleted)}});
  }
};

TEST_F(DepartmentTest, TheSignInFindsTheFirstActiveAutomaticChargeDepartment) {
  Department(5, "2", Variant(2), true);
  Department(6, "1", Variant(2), true, true); // deleted
  Department(7, "3", Variant(1), false);
  Department(8, "4", Variant(1), true);
  // -1 searches all hotels. Departments 5 and 8 qualify, and 8 wins although its code 4 is higher
  // than 2, since the order goes by hotel first. The call then writes hotel 1 back.
  int Hotel = -1;
  EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true), 8) << "hotel 1 comes first";
  EXPECT_EQ(Hotel, 1);
  Hotel = 2;
  EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true), 5) << "the deleted 1 is left out";
  // Hotel 3 has no departments; the result is -1 and the number passed in must stay as it was.
  Hotel = 3;
  EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true), -1);
  EXPECT_EQ(Hotel, 3);

  // The login service's department check and lookups on the shared list of active departments.
  TBasicClient& Shared = TDepartmentFX::Shared().GetClient();
  EXPECT_EQ(&TDepartmentFX::Shared(), &TDepartmentFX::Shared());
  EXPECT_TRUE(Shared.Locate("PK_Department;HotelNumber", Variant::FromArray({Variant(8), Variant(1)})));
  // Department 8 belongs to hotel 1, so the pair must fail even though its key exists.
  EXPECT_FALSE(Shared.Locate("PK_Department;HotelNumber", Variant::FromArray({Variant(8), Variant(2)})));
  EXPECT_FALSE(Shared.Locate("PK_Department", Variant(6)));
  // The deleted department 6 is missing from the first shared list but present in this one, which
  // shows that they are separate instances.
  EXPECT_TRUE(TDepartmentFX::SharedInclDisabled().GetClient().Locate("PK_Department", Variant(6)));
  EXPECT_TRUE(TDepartmentFX::Shared().FindPKDepartmentNumber(7));
  EXPECT_EQ(TDepartmentFX::Shared().Name(), "TDepartmentFX_Shared");

  EXPECT_EQ(TDepartmentFX::DepartmentNumberById(5), '2');
  EXPECT_EQ(TDepartmentFX::DepartmentNumberById(6), '\0');
  EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department("4", -1), 8);
  // Code 4 exists only in hotel 1. Without a hotel it is found as 8, with hotel 2 the answer is 0.
  EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department("4", 2), 0);
  EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department("2", 2), 5);
  EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(7, 1), "3");
  EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(7, 2), "");
}

TEST_F(DepartmentTest, TheSignInOfHotelZeroNeverGetsADeletedOrInactiveDepartment) {
  // SetUp creates only hotels 1 and 2. Hotel 0 needs a customer row with LocalHotel 1, otherwise
  // the condition on the hotel number would drop its departments.
  Add("Customer", {{"CustomerNumber", Variant(1000)},
                   {"CustomerTypeNumber", Variant(7)},
                   {"HotelNumber", Variant(0)},
                   {"LastName", Variant("Local")},
                   {"LocalHotel", Variant(1)},
                   {"MarkAsDeleted", Variant(0)}});
  Department(1, "1", Variant(1), true, true); // deleted, of another hotel, first by code
  Department(2, "2", Variant(0), false);      // not charged automatically
  int Hotel = 0;
  // Without the brackets that BracketOrPair adds, department 1 would match on its automatic charge
  // alone, sort first by code and be returned although it is deleted and belongs to hotel 1.
  EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true), -1) << "no active one yet";
  Department(3, "3", Variant(0), true);
  EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true), 3);
  EXPECT_EQ(Hotel, 0);
}

TEST_F(DepartmentTest, ClassQueriesMatchCodesAndHotels) {
  Department(1, "A", Variant(1), false);
  Department(2, "B", Variant(2), false);
  Department(3, "C", Null(), false);
  EXPECT_TRUE(TDepartmentFX::IsDepartmentInHotel("A", 1));
  EXPECT_FALSE(TDepartmentFX::IsDepartmentInHotel("A", 2));
  EXPECT_TRUE(TDepartmentFX::IsDepartmentInHotel("C", 99)) << "no hotel: in every hotel";
  EXPECT_EQ(TDepartmentFX::PKDepartmentStrList("AB", "1,2"), "1,,,2") << "a code without a row stays empty";
  // The keys follow the order of the codes asked for, not the order of the table.
  EXPECT_EQ(TDepartmentFX::PKDepartmentStrList("CA"), "3,1");
  EXPECT_THROW(TDepartmentFX::PKDepartmentStrList("A", "x"), EConvertError);
}

TEST_F(DepartmentTest, NextValidCodeFollowsTheLastCodeOfTheHotel) {
  Department(1, "8", Variant(1), false);
  Department(2, "9", Variant(1), false);
  Department(3, "Z", Variant(2), false);
  TDepartmentFX Q(nullptr);
  // The next code is worked out from the last row of the hotel, so the rows have to be sorted by
  // code.
  Q.OrderByDepartmentNumber(true);
  Q.GetClient().Open();
  // The current row selects the hotel: row 1 is in hotel 1, whose last code 9 leads to A. The
  // argument 0 has no effect while no row is being edited.
  ASSERT_TRUE(Q.FindPKDepartmentNumber(1));
  EXPECT_EQ(Q.GetNextValid(0), "A");
  EXPECT_EQ(Q.MatchCount("HotelNumber", 1), 2);
  // Hotel 2 ends with Z, the last code of the alphabet, so there is nothing to follow it.
  ASSERT_TRUE(Q.FindPKDepartmentNumber(3));
  try {
    Q.GetNextValid(0);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves the rest open.
    EXPECT_EQ(E.Message().rfind("TDepartmentFX.GetNextValid (Current department = Z)\r", 0), 0u)
        << E.Message();
  }
  // A new row without a hotel takes the hotel given; a hotel without departments starts at "1".
  Q.GetClient().Append();
  // The appended row has no hotel, so the argument counts now: hotel 1 again gives A, and hotel 3,
  // which has no departments, gives the first code.
  EXPECT_EQ(Q.GetNextValid(1), "A");
  EXPECT_EQ(Q.GetNextValid(3), "1");
  // The unfinished row is dropped before the codes are collected, so that only the three stored
  // departments are read.
  Q.GetClient().Cancel();
  EXPECT_EQ(Q.All(), "89Z");
  EXPECT_EQ(Q.GetDepartmentList(), "89Z");
}

TEST_F(DepartmentTest, RefreshOrderNumbersEachHotelFromOne) {
  // Departments 1 to 3 go to hotel 1, and 4 and 5 to hotel 2.
  for (int I = 1; I <= 5; ++I) Department(I, std::to_string(I).c_str(), Variant(I <= 3 ? 1 : 2), false);
  TDbState* State = TXState::Get("RefreshOrder");
  TDepartmentFX Q(nullptr, State);
  Q.GetClient().Open();
  TClientDataSet Hotels(nullptr);
  Hotels.AddField("HotelNumber", TFieldType::ftInteger);
  Hotels.CreateDataSet();
  // Hotel 9 has no departments and must simply be passed over.
  for (int H : {1, 2, 9}) {
    Hotels.Append();
    Hotels.FieldByName("HotelNumber").SetAsInteger(H);
    Hotels.Post();
  }
  Q.RefreshOrder(Hotels);
  // The new numbers exist only in the client until they are applied; the plain query below would
  // not see them otherwise.
  ASSERT_TRUE(Q.GetClient().ExtApplyUpdates());
  TXState::Drop(State, true);
  const auto R = Rows("SELECT SortNumber FROM Departments ORDER BY PK_Department");
  std::vector<int> Sorts;
  for (const auto& Row : R) Sorts.push_back(Row.at(0).AsInteger());
  // Ordered by key, the first hotel counts 1, 2, 3 and the second starts again at 1.
  EXPECT_EQ(Sorts, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(DepartmentTest, ReopeningWithAnotherHotelListReplacesTheLine) {
  Department(1, "1", Variant(1), false);
  Department(2, "1", Variant(2), false);
  TDepartmentFX Q(nullptr);
  Q.SetHotelNumbers("1");
  Q.GetClient().Open();
  EXPECT_EQ(Q.GetClient().RecordCount(), 1);
  // The hotel line is exchanged on opening, so the client has to be closed for the second list to
  // take effect.
  Q.GetClient().Close();
  Q.SetHotelNumbers("2,x");
  Q.GetClient().Open();
  // Had the line for hotel 1 stayed, both conditions would apply together and no row could match.
  ASSERT_EQ(Q.GetClient().RecordCount(), 1) << Q.SQLText();
  EXPECT_EQ(Q.GetClient().FieldByName("PK_Department").AsInteger(), 2);
  // The unreadable entry x appears as -1, which matches neither department.
  EXPECT_NE(Q.SQLText().find("HotelNumber in (2,-1)"), std::string::npos);
  EXPECT_EQ(Q.SQLText().find("HotelNumber in (1)"), std::string::npos) << Q.SQLText();
}

TEST_F(DepartmentTest, FlagsAndColumnsThatMayBeMissing) {
  Department(1, "1", Variant(1), false);
  Db.ExecuteNative("UPDATE Departments SET BillPrintCorrOnlyTypes = '1, 3,9,x', BarPaymentWidth = 4, "
                   "QuickLoginTablet = 1, DefaultPayment = 3");
  TDepartmentFX Q(nullptr);
  Q.GetClient().Open();
  // The blank before 3 is trimmed away; 9 lies outside the folio types and x is no number, so both
  // are left out.
  EXPECT_EQ(Q.BillPrintCorrOnlyTypeSet(), (TFolioTypeSet{TFolioType::ftSales, TFolioType::ftRoom}));
  EXPECT_EQ(Q.BarPaymentWidth(), 4);
  EXPECT_TRUE(Q.QuickLogin(true));
  // Only the tablet column was set above, so the answer for other devices must remain false.
  EXPECT_FALSE(Q.QuickLogin(false));
  int Payment = 0;
  EXPECT_TRUE(Q.GetDefaultPaymentById(1, Payment));
  EXPECT_EQ(Payment, 3);
  EXPECT_EQ(Q.DepartmentNumber(), '1');

  TDepartmentFX Login(nullptr);
  // This select reads just the key, name and hotel. The values written above are still in the
  // table, yet the getters must report their defaults because the columns are absent.
  Login.SelectLoginDepartments();
  Login.GetClient().Open();
  EXPECT_EQ(Login.BarPaymentWidth(), -1);
  EXPECT_FALSE(Login.GetDefaultPaymentById(1, Payment));
  EXPECT_TRUE(Login.BillPrintCorrOnlyTypeSet().Empty());
  int Pk = 0;
  TDepartmentFX ByCode(nullptr);
  EXPECT_TRUE(ByCode.GetPK_Department('1', Pk));
  EXPECT_EQ(Pk, 1);
  // No department has the code Q. The lookup closes the query each time, so the same instance can
  // be asked again.
  EXPECT_FALSE(ByCode.GetPK_Department('Q', Pk));
}

TEST_F(RecordedSqlTest, DepartmentStatementsOfTheSignIn) {
  int Hotel = -1;
  // Only the statement matters here, so the returned department is ignored. For all hotels it
  // carries no hotel condition and sorts by hotel before code.
  TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true);
  EXPECT_TRUE(
      WasSent("SELECT CAST(0 AS BIT) AS Checked, Departments.*, CustomerNumber, Customer.LastName AS "
              "HotelName FROM Departments WITH (NOLOCK) \n"
              "  LEFT JOIN Customer WITH (NOLOCK)  ON Departments.HotelNumber = Customer.HotelNumber\n"
              "WHERE dbo.Departments.Autocharge=:Autocharge\n"
              "AND IsNull(Departments.MarkAsDeleted, 0) = 0\n"
              "AND ISNULL(Customer.MarkAsDeleted, 0) = 0\n"
              "AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)\n"
              "ORDER BY dbo.Departments.HotelNumber,dbo.Departments.DepartmentNumber"))
      << ::testing::PrintToString(Statements());
  // The statement for hotel 0 holds both the bracketed pair and the hotel list written by
  // SelectWithHotels, and sorts by code alone.
  Hotel = 0; // the NULL mode's pair bracketed, so that the other conditions hold for both sides
  TDepartmentFX::GetDefaultAutoChargeDepartment(Hotel, true);
  EXPECT_TRUE(
      WasSent("SELECT CAST(0 AS BIT) AS Checked, Departments.*, CustomerNumber, Customer.LastName AS "
              "HotelName FROM Departments WITH (NOLOCK) \n"
              "  LEFT JOIN Customer WITH (NOLOCK)  ON Departments.HotelNumber = Customer.HotelNumber\n"
              "WHERE (dbo.Departments.Autocharge=:Autocharge\n"
              " OR dbo.Departments.HotelNumber IS NULL)\n"
              "AND IsNull(Departments.MarkAsDeleted, 0) = 0\n"
              "AND ISNULL(Customer.MarkAsDeleted, 0) = 0\n"
              " AND (\n"
              "Departments.HotelNumber =0)\n"
              "AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)\n"
              "ORDER BY dbo.Departments.DepartmentNumber"))
      << ::testing::PrintToString(Statements());
  // The shared list has a single condition, whose leading AND has become WHERE.
  TDepartmentFX::Shared();
  EXPECT_TRUE(WasSent("/*TDepartmentFX.CreateSQL*/ SELECT * FROM dbo.Departments WITH (NOLOCK) \n"
                      "WHERE IsNull(Departments.MarkAsDeleted, 0) = 0"));

  TDepartmentFX Q(nullptr);
  // With the active filter off, the hotel list is the first condition, so its " AND (" is expected
  // as " WHERE (". The entry x turns into -1 and the bracket closes after it.
  Q.SelectWithHotels("5,x", false);
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "SELECT CAST(0 AS BIT) AS Checked, Departments.*, CustomerNumber, Customer.LastName AS "
            "HotelName FROM Departments WITH (NOLOCK) \n"
            "  LEFT JOIN Customer WITH (NOLOCK)  ON Departments.HotelNumber = Customer.HotelNumber\n"
            " WHERE (\nDepartments.HotelNumber =5 OR \nDepartments.HotelNumber =-1)\n"
            "AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)\n"
            "ORDER BY dbo.Departments.DepartmentNumber");
}

} // namespace
} // namespace kalvero
