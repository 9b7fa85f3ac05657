// Unit CardFX: cards (the text read from a card, with a key and a log number) and the staff card links
// through which a user signs in with a card.
#pragma once

#include "business/cards/BaseCardXTabFX.h"
#include "business/cards/CardAccess.h"

#include <string>
#include <string_view>

namespace kalvero {

class TCardFX : public TBaseCardFX {
public:
  explicit TCardFX(TComponent* AOwner, TDbState* AState = nullptr) : TBaseCardFX(AOwner, AState, "TCardFX") {}
  const char* ClassName() const noexcept override { return "TCardFX"; }

  // Inserts the card on the caller's unit of work; its new PK_Card.
  static int CardAdd(TDbState* aState, std::string_view aCardString, int aLogNumber);
  // The newest card row with exactly that string; PK_Card 0 and false when none.
  static bool CardExist(std::string_view aCardString, int& PK_Card);
  static void CardUpdate(TDbState* aState, int PK_Card, std::string_view aCardString);
  static bool GetCardString(int PK_Card, std::string& CardString);
  // The bonus card of that number whose card has the newest log number; false and empty when none.
  static bool GetCardStringByCardNo(std::string_view aCardNo, std::string& CardString);

  void SelectLastUsed(std::string_view aCardString);
  // Bonus cards (marked "wrxq") whose read-out carries the number after a caret, or after "& " and before
  // a "?"; the number is bound, never pasted.
  void SelectBonusCardStringByNumber(std::string_view aCardNo);
};

// The staff card links' view of the link accessor.
class TPersonnelCardXTabAccess : public TCardXTabAccess {
public:
  using TCardXTabAccess::TCardXTabAccess;
  int GetUserIDNumber() const;
  void SetUserIDNumber(int Value);
};

class TPersonnelCardXTabFX : public TBaseCardXTabFX {
public:
  explicit TPersonnelCardXTabFX(TComponent* AOwner, TDbState* AState = nullptr);
  const char* ClassName() const noexcept override { return "TPersonnelCardXTabFX"; }

  TPersonnelCardXTabAccess& Properties() {
    return static_cast<TPersonnelCardXTabAccess&>(TBaseCardXTabFX::Properties());
  }
  // The links with their card and its card type ("Type").
  void GenericSelectSQL(bool AValue) override;
  TCardXTabPrimaryKeySet PrimaryKeySet() const override { return TCardXTabPrimaryKeySet::pksOne; }
  using TBaseCardXTabFX::OpenByPrimaryKey;
  // The active card links of the users in the first column of AClientDataset's rows; of every user when
  // it has none.
  void OpenByPrimaryKey(TDataSet& AClientDataset) override;

  // The active staff owner of the card when the card carries an enabled card type of ACardType: the login
  // name and the stored password hash (for the login service only; never logged or shown).
  static bool GetUserInfoFromCard(int FK_Card, TCardType ACardType, std::string& AUserIDCode,
                                  std::string& APassword);
  // Links (or relinks) a card to a user on the caller's unit of work.
  static void PersonnelCardAdd(TDbState* AState, int AUserIDNumber, int FK_Card, int LogNumberAdd);
  // Unlinks the active link of user and card; nothing when there is none.
  static void PersonnelCardDelete(TDbState* AState, int AUserIDNumber, int FK_Card, int LogNumberDelete);
  static bool PersonnelCardExists(int AUserIDNumber, int& FK_Card);
  static bool PersonnelCardAssigned(int FK_Card, int& UserIDNumber);

protected:
  std::unique_ptr<TCardXTabAccess> CreateProperties() override;

private:
  // The first active link of the open rows; false when none.
  bool LocateActive();
  // The select of a user's active links over enabled card types, one line, with AColumns.
  void SelectLoginLinks(std::string_view AColumns);
};

} // namespace kalvero
