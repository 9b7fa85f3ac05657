// Unit PrinterSetupKL: the printer captions (fixed texts): output devices, bill print types, document types
// and document parts.
#pragma once

#include "core/SystemTL.h"

#include <array>
#include <string_view>

namespace kalvero {

// The captions go by position, so a new one belongs at the end; inserting one in the middle shifts
// those after it.
inline constexpr std::array<std::string_view, 11> TKalveroDeviceStrings{
    "None",      "Last",           "Screen", "Printer",   "Email",       "Fax",
    "E-Invoice", "Fiscal Printer", "File",   "No Output", "Wifi Pinpad",
};
// An initializer with too few texts still compiles and leaves empty ones at the end; this check
// turns that into a build error.
static_assert(AllTextsSet(TKalveroDeviceStrings));

inline constexpr std::array<std::string_view, 5> TBillPrintTypeStrings{
    "Bill", "Reprint", "Copy", "Statement", "PreBill",
};
static_assert(AllTextsSet(TBillPrintTypeStrings));

// The size is written out: one text too many does not compile, one too few fails the check below.
// DocumentPartText has no such check, since its first text is empty on purpose.
inline constexpr std::array<std::string_view, 21> TDocumentTypeText{
    "None",
    "Bill/Invoice",
    "Gift Certificate",
    "Credit Card",
    "Kitchen",
    "Bon",
    "Slip",
    "Letter",
    "Confirmation",
    "Slip/Stand",
    "Course Certificate",
    "Bon A4",
    "Owner Settlement",
    "Tallgrove",
    "Sale",
    "Invoice",
    "Room",
    "Table",
    "No Sale",
    "Ticket",
    "Online confirmation",
};
static_assert(AllTextsSet(TDocumentTypeText));

// Position 0 has no caption.
inline constexpr std::array<std::string_view, 7> DocumentPartText{
    "",       "Original (First Page)", "Original", "Original (Last Page)", "Copies (First Page)",
    "Copies", "Copies (Last Page)",
};

} // namespace kalvero
