// Unit CustomerKL: the customer vocabulary of the customer screens: type, status and search captions,
// gender titles, report layout fields, chain membership states, mail address types and the columns of the
// customer search grid. The translatable texts are loaded at unit start and again when the language changes.
#pragma once

#include "business/customers/CustomerTL.h"
#include "core/SystemTL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kalvero {

inline constexpr TEnumArray<TChosenType, std::string_view, TChosenTypeCount> ChosenTypeStrings{
    {"Dummy", "Guest", "Company", "Agency", "Company corp", "Agency corp", "Agent", "Sales channel",
     "Contact person", "Not defined"}};
static_assert(AllTextsSet(ChosenTypeStrings));

inline constexpr std::array<std::string_view, 7> CGenderTitle{"Hr.",  "Fru", "Frk.", "Mr.",
                                                              "Mrs.", "Ms.", "Miss"};
static_assert(AllTextsSet(CGenderTitle));

inline constexpr std::string_view ZUFullNameFormat = "L, F";

inline constexpr std::array<std::string_view, 16> TReportLayoutFieldsStr{
    "Customer Nr.", "FirstName",    "LastName", "Full name", "Title", "Address 1", "Address 2", "Address 3",
    "Country code", "Country name", "Zipcode",  "City",      "Phone", "Email",     "WebSite",   "[Blank]"};
static_assert(AllTextsSet(TReportLayoutFieldsStr));

// Translatable, indexed by the customer status 0-5.
extern std::array<std::string, 6> CustomerStatusStrings;
extern std::array<std::string, 12> CustomerSearchCursorStartStrings;
extern std::array<std::string, 5> CustomerSearchModeStr;
// Membership states of the chain's table Tallgrove; the first three are empty, the fourth is translatable.
extern std::array<std::string, 10> Ttgr_StatusStrings;
// Translatable, indexed by the mail address type 0-8.
extern std::array<std::string, 9> MailAddressTypeText;

// The customer search grid; FieldName comes from the catalogue where Field names a table's column.
inline constexpr std::size_t SearchFieldPropertiesCustomerCount = 48;
extern std::array<TColumnProperty, SearchFieldPropertiesCustomerCount> SearchFieldPropertiesCustomer;

namespace CustomerKL {
// The translatable text "Customer" of the member-card siblings.
std::string CustomerText();
void Initialization();
void Finalization();
} // namespace CustomerKL

// Reloads the translatable texts of CustomerKL in the current language.
class TCustomerRAH : public TRessourceArrayHandler {
public:
  void LoadTranslation() override;
};

extern const TUnit CustomerKLUnit;

} // namespace kalvero
