/*
 * Runs the card and staff link queries against a test database and checks both the results and
 * some of the SQL text. The fixture supplies one user and three card types, and its helpers create
 * typed cards and link or unlink them, each in its own unit of work. The tests cover lookup by
 * text, login by card, the search for an owner, the list of links for given users, and bonus card
 * numbers. Output variables often start with a marker value, to show whether a call wrote to them.
 */
#include "business/cards/CardFX.h"
#include "business/staff/PersonnelFX.h"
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
    // The three types differ in one respect each: type 1 is an enabled login type, type 2 the same
    // kind but disabled, type 3 enabled but of another kind. A login must succeed with type 1
    // alone.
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
  // AType is the key of a CardType row, not its kind: 1 and 2 both stand for kind 4. The unit of
  // work that adds the card is closed before the type row refers to its key.
  int Card(const std::string& AString, int AType) {
    TDbState* S = TXState::Get("Card", nullptr, true);
    const int Pk = TCardFX::CardAdd(S, AString, 1);
    TXState::Drop(S, true);
    Add("CardTypeXTab", {{"FK_Card", Variant(Pk)}, {"FK_CardType", Variant(AType)}});
    return Pk;
  }
  // ALog becomes the create number when linking and the delete number when unlinking.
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
  // Two rows with the same text; the lookup must give the second, which has the higher key.
  const int First = Card("CARD-1", 1);
  const int Second = Card("CARD-1", 1);
  int Pk = -1;
  EXPECT_TRUE(TCardFX::CardExist("CARD-1", Pk));
  EXPECT_EQ(Pk, Second);
  EXPECT_GT(Second, First);
  EXPECT_FALSE(TCardFX::CardExist("CARD-2", Pk));
  EXPECT_EQ(Pk, 0);
  TDbState* S = TXState::Get("Card", nullptr, true);
  // Changes the older of the two rows by its key, which shows that the update does not go by the
  // text.
  TCardFX::CardUpdate(S, First, "CARD-X");
  TXState::Drop(S, true);
  // The old content must be gone after the miss on card 999, not just after the hit.
  std::string Text = "stale";
  EXPECT_TRUE(TCardFX::GetCardString(First, Text));
  EXPECT_EQ(Text, "CARD-X");
  EXPECT_FALSE(TCardFX::GetCardString(999, Text));
  EXPECT_EQ(Text, "");
}

TEST_F(CardTest, LoginCardNeedsAnActiveLinkAndAnEnabledCardTypeOfTheKind) {
  // All three cards are linked to the same user, so the card type alone decides which of them can
  // log in.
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
  // DIS and OTHER still have active links. The check looks at links only, so their card types do
  // not matter here.
  int Fk = -7;
  EXPECT_TRUE(TPersonnelCardXTabFX::PersonnelCardExists(12, Fk)) << "other cards are still linked";
  // Log number 7 must not replace the 6 of the first unlink; the query below reads it back.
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
  // A single row proves that relinking reused the old link instead of adding a second one. Its
  // create number went from 5 to 8 and its delete number is null again.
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

TEST_F(CardTest, FindByCardStringGivesTheUserAndTheCardType) {
  const int Login = Card("FIND-1", 1);
  Linked(12, Login, 5, true);
  int Key1 = 0, Key2 = 0;
  TCardType Type = TCardType::ctLogin;
  EXPECT_TRUE(TBaseCardXTabFX::FindByCardString<TPersonnelCardXTabFX>("FIND-1", Key1, Key2, Type));
  EXPECT_EQ(Key1, 12) << "the owner, not the card";
  EXPECT_EQ(Key2, -1) << "one key identifies a staff owner";
  EXPECT_EQ(Type, TCardType::ctLogin);

  // A card without a card type is still found; its type is unknown.
  TDbState* S = TXState::Get("Card", nullptr, true);
  // This card gets no CardTypeXTab row, unlike those made by the Card helper, so the left joins
  // deliver a null type.
  const int Untyped = TCardFX::CardAdd(S, "FIND-2", 1);
  TPersonnelCardXTabFX::PersonnelCardAdd(S, 12, Untyped, 6);
  TXState::Drop(S, true);
  // Set back to ctLogin so that ctUnknown can only come from the call that follows.
  Type = TCardType::ctLogin;
  EXPECT_TRUE(TBaseCardXTabFX::FindByCardString<TPersonnelCardXTabFX>("FIND-2", Key1, Key2, Type));
  EXPECT_EQ(Key1, 12);
  EXPECT_EQ(Type, TCardType::ctUnknown);

  EXPECT_FALSE(TBaseCardXTabFX::FindByCardString<TPersonnelCardXTabFX>("NONE", Key1, Key2, Type));
  // A miss overwrites both keys with -1, unlike PersonnelCardAssigned, which leaves its output
  // alone.
  EXPECT_EQ(Key1, -1);
  EXPECT_EQ(Key2, -1);
  EXPECT_EQ(Type, TCardType::ctUnknown);

  TPersonnelCardXTabFX Q(nullptr);
  EXPECT_EQ(Q.Properties().GetPrimaryKeyName(TPrimaryKey::pkFirst), "UserIDNumber");
  EXPECT_EQ(Q.Properties().GetPrimaryKeyName(TPrimaryKey::pkSecond), "FK_Card");
  EXPECT_THROW(Q.OpenByPrimaryKey(TCardXTabPrimaryKeys{{12, 0}}), Exception) << "no array form here";
}

TEST_F(CardTest, OpenByPrimaryKeyListsActiveLinksOfTheGivenUsers) {
  AddUser(13, "BO", 1);
  AddUser(14, "CY", 1);
  const int A = Card("A", 1), B = Card("B", 1), C = Card("C", 1), Off = Card("OFF", 2);
  Linked(12, A, 5, true);
  Linked(13, B, 5, true);
  Linked(14, C, 5, true);
  Linked(12, Off, 5, true);
  Linked(13, B, 6, false);
  // Returns the query object itself, since the dataset handed to Links belongs to it and must stay
  // alive while it is read.
  auto Users = [](const std::string& AWhere) {
    auto P = std::make_unique<TPersonnelFX>(nullptr);
    P->SelectSQL().Add("SELECT UserIDNumber, UserIDCode FROM Personel");
    P->WhereSQL().Add(AWhere);
    P->GetClient().Open();
    return P;
  };
  auto Links = [](TDataSet& AUsers) {
    TPersonnelCardXTabFX Q(nullptr);
    Q.OpenByPrimaryKey(AUsers);
    std::vector<std::string> R;
    TBasicClient& L = Q.GetClient();
    for (L.First(); !L.Eof(); L.Next())
      R.push_back(L.FieldByName("UserIDCode").AsString() + ":" + L.FieldByName("CardString").AsString() +
                  ":" + L.FieldByName("Type").AsString() + ":" + L.FieldByName("PasswordHash").AsString());
    // The select has no ORDER BY, so the rows are sorted before they are compared.
    std::sort(R.begin(), R.end());
    return R;
  };
  const auto Two = Users("AND UserIDNumber IN (12, 13)");
  EXPECT_EQ(Links(Two->GetClient()), (std::vector<std::string>{"ANNA:A:4:HASH12"}))
      << "B is unlinked, OFF has a disabled card type, CY is not asked for";
  const auto None = Users("AND 1 = 2");
  // The last field is empty for CY because SetUp stores a password hash for user 12 only.
  EXPECT_EQ(Links(None->GetClient()), (std::vector<std::string>{"ANNA:A:4:HASH12", "CY:C:4:"}))
      << "no users given: every user's active links";

  TPersonnelCardXTabFX Q(nullptr);
  Q.OpenByPrimaryKey(Two->GetClient());
  // The leading AND of the first condition has given way to WHERE, and the 1=2 term stands before
  // the two users.
  EXPECT_TRUE(Q.SQLText().ends_with("\nWHERE ((1=2)\nOR (P.UserIDNumber=12)\nOR (P.UserIDNumber=13)\n)"))
      << Q.SQLText();
}

TEST_F(CardTest, BonusCardsAreFoundByTheirNumber) {
  // The log numbers are part of the test: the rows with 10, 11 and 12 are newer than the expected
  // one with 9, so a condition that let one of them through would change the result.
  const std::pair<const char*, int> Cards[] = {
      {"X^00123Y WRXQ", 1},        // caret form, marker in upper case: found
      {" PER& 123?NAME wrxq ", 9}, // ampersand form between blanks with the marker: found, newest log number
      {"X^123Y", 10},              // no marker
      {"X^999Y WRXQ", 11},         // another number
      {" PER& 123?NAME wrxq", 12}, // lower-case marker without the closing blank
      {"Z^1%3 WRXQ", 3},           // a number with a pattern character
  };
  for (const auto& [Text, Log] : Cards)
    Add("Card", {{"CardString", Variant(Text)}, {"LogNumber", Variant(Log)}});
  std::string Found = "stale";
  EXPECT_TRUE(TCardFX::GetCardStringByCardNo("123", Found));
  EXPECT_EQ(Found, " PER& 123?NAME wrxq ");
  EXPECT_FALSE(TCardFX::GetCardStringByCardNo("777", Found));
  EXPECT_EQ(Found, "");
  EXPECT_TRUE(TCardFX::GetCardStringByCardNo("1%3", Found));
  EXPECT_EQ(Found, "Z^1%3 WRXQ");
  // As a wildcard the underscore would match the percent sign in "Z^1%3 WRXQ" and find that card.
  EXPECT_FALSE(TCardFX::GetCardStringByCardNo("1_3", Found)) << "a pattern character stands for itself";
  EXPECT_FALSE(TCardFX::GetCardStringByCardNo("'; DELETE FROM Card --", Found));
  // The quote and the statement after it were bound as a plain value, so all six cards are still
  // there.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Card").at(0).at(0).AsInteger(), 6);

  TCardFX Q(nullptr);
  Q.SelectBonusCardStringByNumber("123");
  EXPECT_EQ(Q.SQLText(), "SELECT CardString FROM dbo.Card WITH (NOLOCK)\n"
                         "WHERE (CardString LIKE :pCaretNumber OR CardString LIKE :pAmpersandNumber) AND "
                         "((CardString LIKE ' %' AND CardString LIKE '% ' AND CardString LIKE '%wrxq%') OR "
                         "CardString LIKE '%WRXQ%')\n"
                         "order by LogNumber desc");
}

} // namespace
} // namespace kalvero
