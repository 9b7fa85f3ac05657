// Unit CreditCardKL: card-transaction value names, payment-terminal interfaces and the card
// kinds with their interface codes.
#pragma once

#include "core/SystemTL.h"
#include "core/WareTL.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <string_view>

namespace kalvero {

enum class TCreditCardTransactionText : std::uint8_t {
  ccttCreditCardType = 0,
  ccttCreditCardNumber = 1,
  ccttExpireDate = 2,
  ccttResearchNumber = 3,
  ccttAuthorizationStatus = 4,
  ccttAuthorizationCode = 5,
  ccttAccountCreditText = 6,
};
inline constexpr std::size_t TCreditCardTransactionTextCount = 7;

// The short names of a card transaction's values (the settings catalogue joins them into one default).
inline constexpr TEnumArray<TCreditCardTransactionText, std::string_view, TCreditCardTransactionTextCount>
    TCreditCardTransactionTextStrings{{"CardTypeText", "CardNo", "ExpireDate", "ResearchNo", "AuthStatus",
                                       "AuthCode", "AccountCreditText"}};
// The column names that hold them.
inline constexpr TEnumArray<TCreditCardTransactionText, std::string_view, TCreditCardTransactionTextCount>
    TCreditCardTransactionFieldNames{{"CardTypeText", "CardNumberHotCopy", "ExpireDate", "ResearchNumber",
                                      "AuthorizationStatus", "AuthorizationCode", "AccountCreditText"}};

enum class TCreditCardInterFace : std::uint8_t {
  cciNone = 0,
  cciGenidata = 1,
};
inline constexpr TEnumArray<TCreditCardInterFace, std::string_view, 2> CreditCArdInterFaceText{
    {"None", "Genidata"}};

struct TCreditCardKindRecord {
  std::string_view IKind; // the kind's code at the payment-terminal interface
  int Kind;               // the kind's number in the product
  std::string_view IText; // the interface's name for the kind
  std::string_view Text;  // the product's name for the kind
};

enum class TCreditCardKind : std::uint8_t {
  cckNone = 0,
  cckUnknown = 1,
  cckVisa = 2,
  cckMaster = 3,
  cckEuro = 4,
  cckAmex = 5,
  cckDiners = 6,
  cckDiscoverer = 7,
  cckDanCard = 8,
  cckEnRoute = 9,
  cckBonusCard = 10,
  cckVisaElectron = 11,
  cckJCB = 12,
  cckVisaErlent = 13,
  cckUnionPay = 14,
  cckLandsbanki = 15,
  cckMaestro = 16,
  cckBankAxept = 17,
  cckCustomerCard = 18,
  cckAkiliut = 19,
  cckGNGiftCard = 20,
  cckMobilePay = 21,
};
inline constexpr std::size_t TCreditCardKindCount = 22;

// Looked up by row, never searched by code: the codes do not follow the numbers and two rows share "99".
inline constexpr TEnumArray<TCreditCardKind, TCreditCardKindRecord, TCreditCardKindCount> CreditCardKindArray{
    {
        TCreditCardKindRecord{"00", 0, "None", "None"},
        TCreditCardKindRecord{"99", 99, "Unknown", "Unknown"},
        TCreditCardKindRecord{"01", 1, "Visa", "Visa"},
        TCreditCardKindRecord{"02", 2, "MasterCard", "MasterCard"},
        TCreditCardKindRecord{"03", 3, "EuroCard", "EuroCard"},
        TCreditCardKindRecord{"04", 4, "Amex", "Amex"},
        TCreditCardKindRecord{"05", 5, "Diners", "Diners"},
        TCreditCardKindRecord{"07", 7, "Discoverer", "Discover"},
        TCreditCardKindRecord{"08", 8, "DanCard", "Dankort"},
        TCreditCardKindRecord{"09", 9, "EnRoute", "EnRoute"},
        TCreditCardKindRecord{"13", 10, "BonusCard", "BonusCard"},
        TCreditCardKindRecord{"14", 11, "VisaElectron", "VisaElectron"},
        TCreditCardKindRecord{"11", 12, "JCB", "JCB"},
        TCreditCardKindRecord{"15", 13, "VisaErlent", "VisaErlent"},
        TCreditCardKindRecord{"16", 14, "UnionPay", "UnionPay"},
        TCreditCardKindRecord{"12", 15, "LandsBanki", "LandsBanki"},
        TCreditCardKindRecord{"10", 16, "Maestro", "Maestro"},
        TCreditCardKindRecord{"17", 17, "BankAxept", "BankAxept"},
        // One customer's own house card.
        TCreditCardKindRecord{"99", 18, "CustomerCard", "CustomerCard"},
        TCreditCardKindRecord{"26", 19, "Akiliut", "Akiliut"},
        TCreditCardKindRecord{"41", 20, "GN Gavekort", "GN Gavekort"},
        TCreditCardKindRecord{"58", 21, "Mobile Pay", "Mobile Pay"},
    }};

// The ware group of tips; WareNumber is 0 once the unit has started, the other fields keep their empty
// values.
extern TSubWareGroup PaymentTips;

namespace CreditCardKL {
void Initialization();
void Finalization();
} // namespace CreditCardKL
extern const TUnit CreditCardKLUnit;

} // namespace kalvero
