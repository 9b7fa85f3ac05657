// Unit FolioKL: the folio and invoice captions: folio types, the texts of the folio result codes, the columns
// of the invoice search grid and the field names of a folio transaction row. The result texts and the grid
// captions are translatable; TFolioRAH reloads them when the language changes.
#pragma once

#include "core/SystemTL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kalvero {

inline constexpr std::array<std::string_view, 8> FolioTypeText{
    "None", "Sales", "Invoice", "Room", "Hall", "Table", "Main", "Invalid Reservation",
};
static_assert(AllTextsSet(FolioTypeText));

inline constexpr std::array<std::string_view, 38> TransactionFields{
    "State",
    "Date",
    "Grp",
    "No",
    "Text",
    "Note",
    "Pcs",
    "Price",
    "Total",
    "Bill",
    "UserID",
    "LastName",
    "Personel",
    "Departments",
    "Customer",
    "FolioNumber",
    "MovedFolioNr",
    "WareNumber",
    "HotelCustomerNumber",
    "MovedDeleted",
    "ShowOnBillFlag",
    "MGTN",
    "PWLN",
    "PaymentType",
    "KSN",
    "GlobalTransactionNumber",
    "TransactionNumber",
    "DepositfollowupNumber",
    "RealDate",
    "WaregroupPayment",
    "FkDepartment",
    "FkInvoice",
    "PrintZeroPrice",
    "BillDate",
    "ShowDeleted",
    "ShowMoved",
    "FK_DepartmentNumber",
    "UserIdNumber",
};
static_assert(AllTextsSet(TransactionFields));

// Indexed by result code; the codes without a text stay empty in every language.
inline constexpr std::size_t ResultCodeFolioCount = 97;
extern std::array<std::string, ResultCodeFolioCount> ResultCodeFolioText;

// The columns of the invoice search grid: select expression, field name (set when the unit starts, from the
// catalogue where the column is a table's), translatable caption, width -1.
inline constexpr std::size_t SearchFieldsInvoiceCount = 27;
extern std::array<TColumnProperty, SearchFieldsInvoiceCount> SearchFieldsPropertiesInvoice;

// Reloads ResultCodeFolioText and the captions of SearchFieldsPropertiesInvoice, in index order.
class TFolioRAH : public TRessourceArrayHandler {
public:
  void LoadTranslation() override;
};

// Unit start: loads the texts, registers a TFolioRAH with the shared handler list (after those of DateTimeKL
// and SystemKL, which start before it) and sets the grid's field names. Unit end: releases the texts.
namespace FolioKL {
void Initialization();
void Finalization();
} // namespace FolioKL
extern const TUnit FolioKLUnit;

} // namespace kalvero
