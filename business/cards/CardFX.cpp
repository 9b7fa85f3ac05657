/*
 * Stores cards and links them to staff, so that a card that has been read can lead to a user. Each
 * static method works through its own short-lived query object; those that write take the caller's
 * TDbState, the lookups run without one. The link methods fill key properties, open the client and
 * walk its rows, where a null LogNumberDelete marks an active link. Added conditions start with
 * AND, since the first one becomes the WHERE of the finished statement.
 */
#include "business/cards/CardFX.h"

#include "core/SystemTL.h"

namespace kalvero {

namespace {

// A typed number as a LIKE literal: the pattern characters of the server stand for themselves.
std::string LikeLiteral(std::string_view AText) {
  // Brackets make a LIKE set that holds just the one character, so "1%3" becomes "1[%]3". A lone
  // "]" has no special meaning outside a set and passes unchanged.
  std::string R;
  for (char C : AText) {
    if (C == '%' || C == '_' || C == '[') {
      R += '[';
      R += C;
      R += ']';
    } else {
      R += C;
    }
  }
  return R;
}

} // namespace

// Insert comes before the values are set, and the identity is read from the same query object
// after ExecSQL, so the key returned is that of this row.
int TCardFX::CardAdd(TDbState* aState, std::string_view aCardString, int aLogNumber) {
  TCardFX Q(nullptr, aState);
  Q.Insert();
  Q.Properties().SetCardString(aCardString);
  Q.Properties().SetLogNumber(aLogNumber);
  Q.Properties().SetInactive(false);
  Q.ExecSQL(false, true);
  int Identity = 0;
  Q.GetIdentity(Identity, true);
  return Identity;
}

// Several rows may hold the same text; descending PK_Card with TOP 1 picks the one with the
// highest key. The parameter is bound after CreateSQL because it belongs to the statement built
// there.
void TCardFX::SelectLastUsed(std::string_view aCardString) {
  SelectSQL().Clear();
  SelectSQL().Add("SELECT TOP 1 PK_Card FROM Card WITH (NOLOCK)");
  WhereSQL().Clear();
  WhereSQL().Add("AND CardString = :pCardString");
  SetOrderBySQL(TTrustedSql("ORDER BY PK_Card DESC"));
  CreateSQL();
  ParamByName("pCardString") = Variant(std::string(aCardString));
}

bool TCardFX::CardExist(std::string_view aCardString, int& PK_Card) {
  TCardFX Q(nullptr);
  Q.SelectLastUsed(aCardString);
  Q.Open();
  // The key is written on a miss too, so a value left over from an earlier call cannot be taken
  // for a hit.
  PK_Card = Q.IsEmpty() ? 0 : Q.FieldByName(TCardDef::PK_Card).AsInteger();
  return !Q.IsEmpty();
}

void TCardFX::CardUpdate(TDbState* aState, int PK_Card, std::string_view aCardString) {
  TCardFX Q(nullptr, aState);
  // The key set before Edit picks the row, and the text set after it is the new value. Swapping
  // these steps would mix up the two roles.
  Q.Properties().SetPK_Card(PK_Card);
  Q.Edit();
  Q.Properties().SetCardString(aCardString);
  Q.ExecSQL(false, true);
}

bool TCardFX::GetCardString(int PK_Card, std::string& CardString) {
  CardString.clear();
  TCardFX Q(nullptr);
  Q.Properties().SetPK_Card(PK_Card);
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (C.IsEmpty()) return false;
  CardString = Q.Properties().GetCardString();
  return true;
}

// For number 123 the first pattern is "%^%123%": other characters may stand between caret and
// number, so "^00123" matches too. The second is " %& 123?% ", which wants a blank at both ends
// and the "?" directly after the number, "?" being an ordinary character in LIKE.
void TCardFX::SelectBonusCardStringByNumber(std::string_view aCardNo) {
  const std::string No = LikeLiteral(aCardNo);
  SelectSQL().Clear();
  SelectSQL().Add("SELECT CardString FROM dbo.Card WITH (NOLOCK)");
  WhereSQL().Clear();
  WhereSQL().Add(
      "AND (CardString LIKE :pCaretNumber OR CardString LIKE :pAmpersandNumber) AND ((CardString "
      "LIKE ' %' AND CardString LIKE '% ' AND CardString LIKE '%wrxq%') OR CardString LIKE '%WRXQ%')");
  SetOrderBySQL(TTrustedSql("order by LogNumber desc"));
  CreateSQL();
  ParamByName("pCaretNumber") = Variant("%^%" + No + "%");
  ParamByName("pAmpersandNumber") = Variant(" %& " + No + "?% ");
}

bool TCardFX::GetCardStringByCardNo(std::string_view aCardNo, std::string& CardString) {
  CardString.clear();
  TCardFX Q(nullptr);
  Q.SelectBonusCardStringByNumber(aCardNo);
  Q.Open();
  if (Q.IsEmpty()) return false;
  CardString = Q.FieldByName(TCardDef::CardString).AsString();
  return true;
}

TPersonnelCardXTabFX::TPersonnelCardXTabFX(TComponent* AOwner, TDbState* AState)
    : TBaseCardXTabFX(AOwner, AState, "TPersonnelCardXTabFX") {
  SetTableDef(Kalvero->PersonnelCardXTab);
}

// Properties() casts the accessor to TPersonnelCardXTabAccess without a check, so the object made
// here must stay of that type.
std::unique_ptr<TCardXTabAccess> TPersonnelCardXTabFX::CreateProperties() {
  auto R = std::make_unique<TPersonnelCardXTabAccess>(this);
  // The key's first column is the card; the owner that a card string leads to is the user.
  R->ChangePrimaryKeyNames(TPersonnelCardXTabDef::UserIDNumber, TPersonnelCardXTabDef::FK_Card);
  return R;
}

int TPersonnelCardXTabAccess::GetUserIDNumber() const {
  return FExtQuery->GetAsInteger(TPersonnelCardXTabDef::UserIDNumber);
}

void TPersonnelCardXTabAccess::SetUserIDNumber(int Value) {
  FExtQuery->SetAsInteger(TPersonnelCardXTabDef::UserIDNumber, Value);
}

void TPersonnelCardXTabFX::GenericSelectSQL(bool AValue) {
  TBaseCardXTabFX::GenericSelectSQL(AValue);
  // The text around the hint has no blanks of its own, so LockSQL has to bring them. The two card
  // type joins are LEFT joins: a card without a type keeps its row, with a null Type.
  const std::string Hint = LockSQL();
  // The card and its type: a search by card string restricts on the one and reports the other.
  SelectSQL().Add(ClassName(), "GenericSelectSQL",
                  "SELECT PersonnelCardXTab.*, CT.Type AS Type FROM PersonnelCardXTab" + Hint +
                      "INNER JOIN Card" + Hint +
                      "ON Card.PK_Card = PersonnelCardXTab.FK_Card LEFT JOIN CardTypeXTab CTX" + Hint +
                      "ON CTX.FK_Card = Card.PK_Card LEFT JOIN CardType CT" + Hint +
                      "ON CT.PK_CardType = CTX.FK_CardType");
}

// Inner joins drop a card that has no type or only disabled ones, and the null test on
// LogNumberDelete drops ended links. Callers name columns by the aliases P, PCX, Card, CTX and CT.
void TPersonnelCardXTabFX::SelectLoginLinks(std::string_view AColumns) {
  const std::string Hint = LockSQL();
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "OpenByPrimaryKey",
                  "SELECT " + std::string(AColumns) + " FROM Personel P" + Hint +
                      "INNER JOIN PersonnelCardXTab PCX" + Hint +
                      "ON PCX.UserIDNumber = P.UserIDNumber AND PCX.LogNumberDelete IS NULL INNER JOIN Card" +
                      Hint + "ON PCX.FK_Card = Card.PK_Card INNER JOIN CardTypeXTab CTX" + Hint +
                      "ON Card.PK_Card = CTX.FK_Card INNER JOIN CardType CT" + Hint +
                      "ON CTX.FK_CardType = CT.PK_CardType AND CT.Enabled = 1");
}

void TPersonnelCardXTabFX::OpenByPrimaryKey(TDataSet& AClientDataset) {
  SelectLoginLinks("PCX.*, P.UserIDCode, P.PasswordHash, Card.CardString, CT.Type");
  if (!AClientDataset.IsEmpty()) {
    AClientDataset.First();
    // The false term 1=2 lets each user be added with a plain OR. Users 12 and 13 give ((1=2) OR
    // (P.UserIDNumber=12) OR (P.UserIDNumber=13)). The loop leaves the caller's dataset at its
    // end.
    WhereSQL().Add("AND ((1=2)");
    for (; !AClientDataset.Eof(); AClientDataset.Next())
      WhereSQL().Add("OR (P." + std::string(TPersonelDef::UserIDNumber) + "=" +
                     std::to_string(AClientDataset.Fields(0).AsInteger()) + ")");
    WhereSQL().Add(")");
  }
  GetClient().Open();
}

bool TPersonnelCardXTabFX::GetUserInfoFromCard(int FK_Card, TCardType ACardType, std::string& AUserIDCode,
                                               std::string& APassword) {
  // Both results are emptied first, so a failed lookup cannot hand back the login of an earlier
  // card.
  AUserIDCode.clear();
  APassword.clear();
  TPersonnelCardXTabFX Q(nullptr);
  Q.SelectLoginLinks("P.UserIDCode, P.PasswordHash");
  Q.WhereSQL().Clear();
  Q.WhereSQL().Add("AND PCX." + std::string(TPersonnelCardXTabDef::FK_Card) + " = " +
                   std::to_string(FK_Card));
  // The ordinal is the value stored in CardType.Type; ctLogin compares with 4.
  Q.WhereSQL().Add("AND CT." + std::string(TCardTypeDef::Type_) + " = " + std::to_string(Ord(ACardType)));
  Q.Open();
  if (Q.IsEmpty()) return false;
  AUserIDCode = Q.FieldByName(TPersonelDef::UserIDCode).AsString();
  APassword = Q.FieldByName(TPersonelDef::PasswordHash).AsString();
  return true;
}

// On success the client stays on the row found, and the callers read or edit that current row.
// Moving the cursor in between would make them act on another link.
bool TPersonnelCardXTabFX::LocateActive() {
  TBasicClient& C = GetClient();
  for (C.First(); !C.Eof(); C.Next())
    if (C.FieldByName(TPersonnelCardXTabDef::LogNumberDelete).IsNull()) return true;
  return false;
}

void TPersonnelCardXTabFX::PersonnelCardAdd(TDbState* AState, int AUserIDNumber, int FK_Card,
                                            int LogNumberAdd) {
  TPersonnelCardXTabFX Q(nullptr, AState);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Properties().SetFK_Card(FK_Card);
  TBasicClient& C = Q.GetClient();
  // User and card are both set as keys, so the rows opened are those of this pair, ended links
  // included.
  C.Open();
  if (!C.IsEmpty()) {
    // A link is never deleted: relinking reactivates the old row.
    C.First();
    C.Edit();
    // An ended link becomes active again by clearing LogNumberDelete. A link that is still active
    // takes this path as well and gets the new create number.
    C.FieldByName(TPersonnelCardXTabDef::LogNumberCreate).SetAsInteger(LogNumberAdd);
    C.FieldByName(TPersonnelCardXTabDef::LogNumberDelete).Clear();
    C.Post();
    C.ExtApplyUpdates();
    return;
  }
  C.Close();
  TBaseQuery Insert(nullptr, AState);
  const std::string User(TPersonnelCardXTabDef::UserIDNumber), Card(TPersonnelCardXTabDef::FK_Card),
      Create(TPersonnelCardXTabDef::LogNumberCreate);
  // Column names serve as parameter names too, which keeps the two lists in step. LogNumberDelete
  // is left out, as a new link has not been ended.
  Insert.SQL().Add("INSERT INTO " + Q.TableDef()->TableName() + " (" + User + "," + Card + "," + Create +
                   ") VALUES (:" + User + ",:" + Card + ",:" + Create + ")");
  Insert.ParamByName(User) = Variant(AUserIDNumber);
  Insert.ParamByName(Card) = Variant(FK_Card);
  Insert.ParamByName(Create) = Variant(LogNumberAdd);
  Insert.ExecSQL(false);
}

void TPersonnelCardXTabFX::PersonnelCardDelete(TDbState* AState, int AUserIDNumber, int FK_Card,
                                               int LogNumberDelete) {
  TPersonnelCardXTabFX Q(nullptr, AState);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.Properties().SetFK_Card(FK_Card);
  Q.GetClient().Open();
  // Without an active link nothing is written, so the log number of an earlier unlink stays as it
  // was.
  if (!Q.LocateActive()) return;
  TBasicClient& C = Q.GetClient();
  C.Edit();
  C.FieldByName(TPersonnelCardXTabDef::LogNumberDelete).SetAsInteger(LogNumberDelete);
  C.Post();
  C.ExtApplyUpdates();
}

// A user may have several cards; the first active link in the opened rows decides. FK_Card is left
// untouched when the result is false.
bool TPersonnelCardXTabFX::PersonnelCardExists(int AUserIDNumber, int& FK_Card) {
  TPersonnelCardXTabFX Q(nullptr);
  Q.Properties().SetUserIDNumber(AUserIDNumber);
  Q.GetClient().Open();
  if (!Q.LocateActive()) return false;
  FK_Card = Q.GetClient().FieldByName(TPersonnelCardXTabDef::FK_Card).AsInteger();
  return true;
}

// The same search from the card's side: ended links are passed over, and UserIDNumber changes only
// on success.
bool TPersonnelCardXTabFX::PersonnelCardAssigned(int FK_Card, int& UserIDNumber) {
  TPersonnelCardXTabFX Q(nullptr);
  Q.Properties().SetFK_Card(FK_Card);
  Q.GetClient().Open();
  if (!Q.LocateActive()) return false;
  UserIDNumber = Q.GetClient().FieldByName(TPersonnelCardXTabDef::UserIDNumber).AsInteger();
  return true;
}

} // namespace kalvero
