#include "business/staff/StaffTestSupport.h"
#include "business/staffdepartments/PersonelDepartmentsXtabFX.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

class StaffDepartmentTest : public testing::StaffDbTest {
protected:
  void SetUp() override {
    StaffDbTest::SetUp();
    AddUser(12, "ANNA", 1);
    AddUser(13, "BO", 1);
    AddUser(14, "CY", 1);
    for (int Hotel : {1, 2, 3})
      Add("Customer", {{"CustomerNumber", Variant(1000 + Hotel)},
                       {"CustomerTypeNumber", Variant(7)},
                       {"HotelNumber", Variant(Hotel)},
                       {"LASTNAME", Variant("Hotel " + std::to_string(Hotel))}});
    AddDepartment(1, "1", 1);
    AddDepartment(3, "3", 1);
    AddDepartment(11, "B", 2, 1); // deleted
    AddDepartment(20, "K", 3);
    AddDepartment(30, "Z", 9); // a hotel that is no hotel customer
  }
  int LinkCount() { return Rows("SELECT COUNT(*) FROM PersonelDepartmentsXtab").at(0).at(0).AsInteger(); }
};

TEST_F(StaffDepartmentTest, AddRemoveAndExistsWorkInTheCallersUnitOfWork) {
  TDbState* S = TXState::Get("Links", nullptr, true);
  TPersonelDepartmentsXtabFX::Add(S, 12, 1);
  TPersonelDepartmentsXtabFX::Add(S, 12, 1); // seen on the same unit of work: no second row
  EXPECT_TRUE(TPersonelDepartmentsXtabFX::Exists(S, 12, 1));
  EXPECT_FALSE(TPersonelDepartmentsXtabFX::Exists(S, 12, 3));
  TPersonelDepartmentsXtabFX::Add(S, 12, 3);
  TPersonelDepartmentsXtabFX::Remove(S, 13, 1); // no such link: nothing, no error
  TXState::Drop(S, true);
  EXPECT_EQ(LinkCount(), 2);
  EXPECT_TRUE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(3, 12));
  EXPECT_FALSE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(12, 3)) << "department first, then user";

  S = TXState::Get("Links", nullptr, true);
  TPersonelDepartmentsXtabFX::Remove(S, 12, 1);
  TXState::Drop(S, false);
  EXPECT_EQ(LinkCount(), 2) << "rolled back by the caller";
  S = TXState::Get("Links", nullptr, true);
  TPersonelDepartmentsXtabFX::Remove(S, 12, 1);
  TXState::Drop(S, true);
  EXPECT_FALSE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(1, 12));
  EXPECT_TRUE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(3, 12));

  EXPECT_THROW(TPersonelDepartmentsXtabFX::Add(TXState::GetDefaultState(), 14, 1), Exception)
      << "the read-only state refuses";
}

TEST_F(StaffDepartmentTest, DepartmentNumbersLeaveDeletedDepartmentsOut) {
  Link(12, 1);
  Link(12, 3);
  Link(12, 11);
  Link(13, 11);
  std::string Numbers = "stale";
  EXPECT_TRUE(TPersonelDepartmentsXtabFX::GetDepartmentNumbers(12, Numbers));
  std::sort(Numbers.begin(), Numbers.end());
  EXPECT_EQ(Numbers, "13");
  EXPECT_FALSE(TPersonelDepartmentsXtabFX::GetDepartmentNumbers(13, Numbers)) << "only a deleted department";
  EXPECT_EQ(Numbers, "");
  EXPECT_FALSE(TPersonelDepartmentsXtabFX::GetDepartmentNumbers(14, Numbers));
}

TEST_F(StaffDepartmentTest, HotelNumbersOfAUserOrOfEveryStaffedDepartment) {
  Link(12, 1);
  Link(12, 3);  // the same hotel twice: listed once
  Link(12, 30); // no hotel customer: left out
  Link(13, 11); // deleted departments still count here
  Link(13, 20);
  auto Sorted = [](std::string ACsv) {
    std::vector<std::string> Parts;
    for (std::size_t P = 0; P <= ACsv.size();) {
      const std::size_t E = std::min(ACsv.find(',', P), ACsv.size());
      Parts.push_back(ACsv.substr(P, E - P));
      P = E + 1;
    }
    std::sort(Parts.begin(), Parts.end());
    std::string R;
    for (const std::string& S : Parts) R += (R.empty() ? "" : ",") + S;
    return R;
  };
  EXPECT_EQ(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(12, false), "1");
  EXPECT_EQ(Sorted(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(13, false)), "2,3");
  EXPECT_EQ(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(14, false), "") << "no departments";
  EXPECT_EQ(Sorted(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(14, true)), "1,2,3")
      << "the support login: every staffed department's hotel";
}

class StaffDepartmentTextTest : public testing::StaffTextTest {};

TEST_F(StaffDepartmentTextTest, StatementTexts) {
  std::string Numbers;
  TPersonelDepartmentsXtabFX::GetDepartmentNumbers(12, Numbers);
  TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(12, false);
  const auto S = Sent(); // the connection's own settings first, then the two selects
  ASSERT_GE(S.size(), 2u);
  EXPECT_EQ(S[S.size() - 2], "SELECT D.DepartmentNumber FROM Departments D  WITH (NOLOCK)\n"
                             "INNER JOIN PersonelDepartmentsXtab PDX ON PDX.FK_Department = D.PK_Department\n"
                             "INNER JOIN Personel P ON P.UserIDNumber = PDX.UserIDNumber\n"
                             "WHERE P.UserIDNumber = 12\n"
                             "AND IsNull(D.MarkAsDeleted, 0) = 0");
  EXPECT_EQ(S.back(),
            "/*TPersonelDepartmentsXtabFX.GetHotelNumbersFromUserIDNumber*/DECLARE @UserIdNumber INT SET "
            "@UserIdNumber = :UserIDNumber\n"
            "SELECT DISTINCT C.HotelNumber FROM Personel P WITH (NOLOCK) INNER JOIN PersonelDepartmentsXTab "
            "PDX WITH (NOLOCK) ON PDX.UserIDNumber = P.UserIDNumber AND (@UserIdNumber = 0 OR "
            "P.UserIdNumber = @UserIdNumber)INNER JOIN Departments D WITH (NOLOCK) ON D.PK_Department = "
            "PDX.FK_Department INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerTypeNumber = 7 AND  "
            "C.HotelNumber = D.HotelNumber");
}

} // namespace
} // namespace kalvero
