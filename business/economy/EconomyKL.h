// Units EconomyTL and EconomyKL: the payment types with their display texts, the payment types that count as
// cash in the cash-box journal, and the text tables of a few economy choices. Display texts are kept as the
// product shows them (typos included).
#pragma once

#include "core/SystemTL.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rtl/Units.h"

namespace kalvero {

// The values run without gaps from 0 to 21 and double as positions in CPaymentTypeText, so a new
// type goes at the end and an existing one keeps its number. The text can differ from the name:
// ptTips is 9 and shows as "Cash+".
enum class TPaymentType : std::uint8_t {
  ptNotDefined = 0,
  ptLedger = 1,
  ptVoucher = 2,
  ptCash = 3,
  ptCreditCard = 4,
  ptTransfer = 5,
  ptCurrency = 6,
  ptOther = 7,
  ptSMS = 8,
  ptTips = 9,
  ptCheckInDeposit = 10,
  ptWantedDeposit = 11,
  ptReceivedDeposit = 12,
  ptExpenses = 13,
  ptCreditor = 14,
  ptGiftCertificateRedeem = 15,
  ptGiftCertificateCancel = 16,
  ptGiftCertificateIssue = 17,
  ptChargeCard = 18,
  ptAccountReceivable = 19,
  ptNoCredit = 20,
  ptBonus = 21,
};
// One more than the highest value, ptBonus = 21. A type added as 22 needs 23 here and a 23rd text
// below.
inline constexpr std::size_t TPaymentTypeCount = 22;
using TPaymentTypeSet = TSet<TPaymentType, 32>;

// Ordered by the enumerators' values; position 18, ptChargeCard, holds "Kalvero Payment Card".
inline constexpr TEnumArray<TPaymentType, std::string_view, TPaymentTypeCount> CPaymentTypeText{{
    "NotDefined",
    "Ledger",
    "Voucher",
    "Cash",
    "CreditCard",
    "Transfer",
    "Currency",
    "Other",
    "SMS",
    "Cash+",
    "Checkin deposit",
    "Wanted deposit",
    "Received deposit",
    "Expenses",
    "Creditor",
    "Gift Cert. Redeem",
    "Gift Cert. Cancel",
    "Gift Cert. Issue",
    "Kalvero Payment Card",
    "Acc. Receivable",
    "No credit",
    "Bonus",
}};
static_assert(AllTextsSet(CPaymentTypeText));

// Filled when the unit starts.
extern TPaymentTypeSet CashPaymentTypeSet;

inline constexpr std::array<std::string_view, 5> cChargeCardFoliosText{"NotDefined", "Guest", "Company",
                                                                       "Agent", "Agency"};
inline constexpr std::array<std::string_view, 5> LedgerPaymentInfoStrings{
    "None", "Phone", "Customer", "Phone and customer", "Customer name"};
// Agrees with the ledger list only for positions 0 to 3: position 4 is "Voucher" here and
// "Customer name" there, while "Customer name" comes at 5 here. An index meant for one list must
// not be used with the other.
inline constexpr std::array<std::string_view, 6> VoucherPaymentInfoStrings{
    "None", "Phone", "Customer", "Phone and customer", "Voucher", "Customer name"};
// Position is the only key in this list, from "None" at 0 up to 27. Related names are not
// adjacent, so sorting or grouping them would change what an existing index shows; a new name goes
// last, with the size raised to 29.
inline constexpr std::array<std::string_view, 28> EconomySystemStrings{"None",
                                                                       "Concorde45",
                                                                       "Kompas",
                                                                       "Hogia",
                                                                       "Navision",
                                                                       "Hansa",
                                                                       "VismaGlobal",
                                                                       "Visma",
                                                                       "VismaRubicon",
                                                                       "RaindanceTessholm",
                                                                       "SIEClassic",
                                                                       "Briljant",
                                                                       "XOR",
                                                                       "SPCS",
                                                                       "RaindanceKvarl",
                                                                       "SoftOne",
                                                                       "TeleNor",
                                                                       "Scala",
                                                                       "UNImicro",
                                                                       "SIEXML",
                                                                       "RaindanceOlmoka",
                                                                       "RaindanceBrevalla",
                                                                       "Prisme",
                                                                       "Agresso",
                                                                       "WebFinance",
                                                                       "InfoEasy",
                                                                       "AgressoTrupsen",
                                                                       "Sage"};
// An array given fewer texts than its size compiles, with empty views at the end; this check stops
// the build in that case. Two swapped texts still pass.
static_assert(AllTextsSet(EconomySystemStrings));
inline constexpr std::array<std::string_view, 2> EnvironmentFeeType{"Money", "%"};
inline constexpr std::array<std::string_view, 3> EInvoiceCountryStrings{"Denmark", "Norway", "Sweeden"};
// The country order differs from EInvoiceCountryStrings: "Norway" is 2 here and 1 there, so each
// list needs its own index.
inline constexpr std::array<std::string_view, 3> CFiscalCountryText{"Latvia", "Sweeden", "Norway"};

namespace EconomyKL {
void Initialization();
void Finalization();
} // namespace EconomyKL
// Until the start function has run, CashPaymentTypeSet is not filled, so code that tests for cash
// payments must run after this unit's start.
extern const TUnit EconomyKLUnit;

} // namespace kalvero
