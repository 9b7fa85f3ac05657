#include "business/cards/CardFX.h"
#include "business/staff/StaffTestSupport.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

class CardTest : public testing::StaffDbTest {
protected:
  void SetUp() override {
    StaffDbTest::SetUp();
    AddUser(12, "ANNA", 1);
    Db.ExecuteNative("UPDATE Personel SET PasswordHash = 'HASH12' WHERE UserIDNumber = 12");
    Add("CardType", {{"PK_CardType", Variant(1)},
                     {"Name", Variant("Login")},
                     {"Enabled", Variant(1)},
                     {"Type", Variant(4)}});
    Add("CardType", {{"PK_CardType", Variant(2)},
                     {"Name", Variant("Off")},
                     {"Enabled", Variant(0)},
                     {"Type", Variant(4)}});
    Add("CardType", {{"PK_CardType", Variant(3)},
                     {"Name", Variant("Other")},
                     {"Enabled", Variant(1)},
                     {"Type", Variant(1)}});
  }
  int Card(const std::string& AString, int AType) {
    TDbState* S = TXState::Get("Card", nullptr, true);
    const int Pk = TCardFX::CardAdd(S, AString, 1);
    TXState::Drop(S, true);
    Add("CardTypeXTab", {{"FK_Card", Variant(Pk)}, {"FK_CardType", Variant(AType)}});
    return Pk;
  }
  void Linked(int AUser, int ACard, int ALog, bool AAdd) {
    TDbState* S = TXState::Get("Card", nullptr, true);
    if (AAdd)
      TPersonnelCardXTabFX::PersonnelCardAdd(S, AUser, ACard, ALog);
    else
      TPersonnelCardXTabFX::PersonnelCardDelete(S, AUser, ACard, ALog);
    TXState::Drop(S, true);
  }
};

TEST_F(CardTest, CardsAreFoundByTheirNewestRow) {
  const int First = Card("CARD-1", 1);
  const int Second = Card("CARD-1", 1);
  int Pk = -1;
  EXPECT_TRUE(TCardFX::CardExist("CARD-1", Pk));
  EXPECT_EQ(Pk, Second);
  EXPECT_GT(Second, First);
  EXPECT_FALSE(TCardFX::CardExist("CARD-2", Pk));
  EXPECT_EQ(Pk, 0);
  TDbState* S = TXState::Get("Card", nullptr, true);
  TCardFX::CardUpdate(S, First, "CARD-X");
  TXState::Drop(S, true);
  std::string Text = "stale";
  EXPECT_TRUE(TCardFX::GetCardString(First, Text));
  EXPECT_EQ(Text, "CARD-X");
  EXPECT_FALSE(TCardFX::GetCardString(999, Text));
  EXPECT_EQ(Text, "");
}

TEST_F(CardTest, LoginCardNeedsAnActiveLinkAndAnEnabledCardTypeOfTheKind) {
  const int Good = Card("GOOD", 1), Disabled = Card("DIS", 2), Other = Card("OTHER", 3);
  for (int C : {Good, Disabled, Other}) Linked(12, C, 5, true);
  std::string User, Password;
  EXPECT_TRUE(TPersonnelCardXTabFX::GetUserInfoFromCard(Good, TCardType::ctLogin, User, Password));
  EXPECT_EQ(User, "ANNA");
  EXPECT_EQ(Password, "HASH12");
  EXPECT_FALSE(TPersonnelCardXTabFX::GetUserInfoFromCard(Disabled, TCardType::ctLogin, User, Password));
  EXPECT_EQ(User, "");
  EXPECT_FALSE(TPersonnelCardXTabFX::GetUserInfoFromCard(Other, TCardType::ctLogin, User, Password));

  Linked(12, Good, 6, false);
  EXPECT_FALSE(TPersonnelCardXTabFX::GetUserInfoFromCard(Good, TCardType::ctLogin, User, Password))
      << "unlinked";
  int Fk = -7;
  EXPECT_TRUE(TPersonnelCardXTabFX::PersonnelCardExists(12, Fk)) << "other cards are still linked";
  Linked(12, Good, 7, false); // already unlinked: no change
  EXPECT_EQ(Rows("SELECT LogNumberDelete FROM PersonnelCardXTab WHERE FK_Card = " + std::to_string(Good))
                .at(0)
                .at(0)
                .AsInteger(),
            6);
  Linked(12, Good, 8, true); // relink reactivates the row
  const auto R =
      Rows("SELECT LogNumberCreate, LogNumberDelete IS NULL FROM PersonnelCardXTab WHERE FK_Card = " +
           std::to_string(Good));
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0][0].AsInteger(), 8);
  EXPECT_EQ(R[0][1].AsInteger(), 1);
  int UserId = 0;
  EXPECT_TRUE(TPersonnelCardXTabFX::PersonnelCardAssigned(Good, UserId));
  EXPECT_EQ(UserId, 12);
  UserId = -3;
  EXPECT_FALSE(TPersonnelCardXTabFX::PersonnelCardAssigned(999, UserId));
  EXPECT_EQ(UserId, -3) << "unchanged when false";
}

} // namespace
} // namespace kalvero
