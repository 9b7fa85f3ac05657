// Unit CardFX: cards (the text read from a card, with a key and a log number) and the staff card links
// through which a user signs in with a card.
#pragma once

#include "business/cards/CardAccess.h"

#include <string>
#include <string_view>

namespace kalvero {

// The kind of a card type (CardType.Type); the other ordinals name cards of other owners.
enum class TCardType : std::uint8_t { ctUnknown = 0, ctLogin = 4 };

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

  void SelectLastUsed(std::string_view aCardString);
};

class TPersonnelCardXTabFX : public TBasePersonnelCardXTabFX {
public:
  explicit TPersonnelCardXTabFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBasePersonnelCardXTabFX(AOwner, AState, "TPersonnelCardXTabFX") {}
  const char* ClassName() const noexcept override { return "TPersonnelCardXTabFX"; }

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

private:
  // The first active link of the open rows; false when none.
  bool LocateActive();
};

} // namespace kalvero
