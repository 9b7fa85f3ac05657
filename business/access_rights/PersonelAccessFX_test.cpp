#include "business/access_rights/PersonelAccessFX.h"
#include "business/staff/StaffTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvero {
namespace {

using testing::StaffDbTest;
using testing::StaffTextTest;

class AccessRightsTest : public StaffDbTest {
protected:
  void Right(int AUser, TProgramPart AArea, int AFunction, Variant AAccess) {
    Add("PersonelAccess", {{"UserIdNumber", Variant(AUser)},
                           {"AreaNumber", Variant(static_cast<int>(Ord(AArea)))},
                           {"AreaFunctionNumber", Variant(AFunction)},
                           {"Access", AAccess}});
  }
};

TEST_F(AccessRightsTest, MissingRowOrNullMeansFullAccess) {
  Right(12, TProgramPart::ppSelector, 1, Variant(2));
  Right(12, TProgramPart::ppSelector, 2, Null());
  Right(12, TProgramPart::ppCashier, 1, Variant(0));
  Right(12, TProgramPart::ppNightAudit, 3, Variant(2));
  Right(12, TProgramPart::ppAll, 4, Variant(0));
  Right(13, TProgramPart::ppSelector, 3, Variant(2));
  TPersonelAccessFX& Shared = TPersonelAccessFX::Shared();
  Shared.LoadAccessForUser(12);
  struct Case {
    int Function;
    TProgramPart Area;
    TAccessLevel Expected;
  };
  const Case Cases[] = {
      {1, TProgramPart::ppSelector, TAccessLevel::alNoAccess},
      {2, TProgramPart::ppSelector, TAccessLevel::alReadWrite}, // NULL
      {1, TProgramPart::ppCashier, TAccessLevel::alReadOnly},
      {3, TProgramPart::ppSelector, TAccessLevel::alReadWrite},  // another user's row
      {1, TProgramPart::ppReception, TAccessLevel::alReadWrite}, // no row
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Function);
    EXPECT_EQ(Shared.HasAccess(C.Function, C.Area), C.Expected);
  }
  // The selector form converts the area first.
  EXPECT_EQ(Shared.HasAccess(3, TSelectorAreaFunctions::afExecNightAudit), TAccessLevel::alNoAccess);
  EXPECT_EQ(Shared.HasAccess(4, TSelectorAreaFunctions::afExecDummy), TAccessLevel::alReadOnly);

  // Another user's load changes what the shared instance answers.
  Shared.LoadAccessForUser(13);
  EXPECT_EQ(Shared.HasAccess(3, TProgramPart::ppSelector), TAccessLevel::alNoAccess);
  EXPECT_EQ(Shared.HasAccess(1, TProgramPart::ppSelector), TAccessLevel::alReadWrite);
  Shared.LoadAccessForUser(99);
  EXPECT_EQ(Shared.HasAccess(1, TProgramPart::ppSelector), TAccessLevel::alReadWrite) << "no rows at all";
}

TEST_F(AccessRightsTest, AskingBeforeAnyLoadRaises) {
  TPersonelAccessFX& Shared = TPersonelAccessFX::Shared();
  EXPECT_EQ(&Shared, &TPersonelAccessFX::Shared());
  EXPECT_EQ(Shared.Name(), "TPersonelAccessFX_Shared");
  try {
    Shared.HasAccess(0, TProgramPart::ppSelector);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "TPersonelAccessFX.HasAccess: No Access data is loaded for UserIDNumber; -1!\r\n"
                           "Dataset is closed!");
  }
  // Loading through another instance fills the shared one and records the user on the caller only.
  TPersonelAccessFX Other(nullptr);
  Other.LoadAccessForUser(12);
  EXPECT_EQ(Other.UserIDNumber(), 12);
  EXPECT_EQ(Shared.UserIDNumber(), -1);
  EXPECT_THROW(Other.HasAccess(0, TProgramPart::ppSelector), Exception) << "its own rows are not loaded";
}

TEST_F(StaffTextTest, AccessRightsArePreparedOnceAndReboundPerUser) {
  TPersonelAccessFX& Shared = TPersonelAccessFX::Shared();
  Shared.LoadAccessForUser(12);
  Shared.LoadAccessForUser(12); // same user: only back to the first row
  Shared.LoadAccessForUser(13);
  const auto S = Sent();
  const std::string Select =
      "/*TPersonelAccessFX.CreateSQL*/ SELECT * FROM dbo.PersonelAccess WITH (NOLOCK) \n"
      "WHERE dbo.PersonelAccess.UserIdNumber=:UserIdNumber";
  EXPECT_EQ(std::count(S.begin(), S.end(), Select), 2) << "one open per new user, none for the same user";
}

TEST(AccessAreasTest, SelectorAreasMapToProgramParts) {
  using enum TSelectorAreaFunctions;
  EXPECT_EQ(TPersonelAccessFX::SelectorAreaToProgramPart(afExecBooking), TProgramPart::ppReception);
  EXPECT_EQ(TPersonelAccessFX::SelectorAreaToProgramPart(afExecNewVersion), TProgramPart::ppWebUpdate);
  EXPECT_EQ(TPersonelAccessFX::SelectorAreaToProgramPart(afExecNightAudit), TProgramPart::ppNightAudit);
  EXPECT_EQ(TPersonelAccessFX::SelectorAreaToProgramPart(afExecDummy), TProgramPart::ppAll);
}

} // namespace
} // namespace kalvero
