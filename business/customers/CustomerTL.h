// Unit CustomerTL: customer types and the other customer enumerations and records. Types and link types are
// stored as ordinals (Customer.CustomerTypeNumber, CustomerLinks.LinkTypeNumber), so never reorder them.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <string>

namespace kalvero {

enum class TChosenType : std::uint8_t {
  ctDummy = 0,
  ctGuest = 1,
  ctCompany = 2,
  ctAgency = 3,
  ctCompanyCorp = 4,
  ctAgencyCorp = 5,
  ctAgent = 6,
  ctSalesChannel = 7, // the hotels
  ctContactPerson = 8,
  ctNotDefined = 9,
};
inline constexpr std::size_t TChosenTypeCount = 10;
using TChosenTypeSet = TSet<TChosenType, TChosenTypeCount>;

enum class TCustomerLinkType : std::uint8_t { clCustomerLink = 0, clContactPerson = 1, clFamilyLink = 2 };
using TCustomerLinkTypes = TSet<TCustomerLinkType, 3>;

enum class TCustomerFieldType : std::uint8_t {
  cftAll = 0,
  cftCustomerNumber = 1,
  cftFullName = 2,
  cftPhoneNumber = 3,
  cftFaxNumber = 4,
  cftEmail = 5,
  cftFirstName = 6,
  cftLastName = 7,
  cftCustomerType = 8,
  cftTitle = 9,
  cftCellPhoneNumber = 10,
};
using TCustomerFieldTypeSet = TSet<TCustomerFieldType, 11>;

enum class TCustomerSelectOption : std::uint8_t { csoExcludeDeleted = 0 };
using TCustomerSelectOptionSet = TSet<TCustomerSelectOption, 1>;

// Which key CustomerColor looks up.
enum class TCustomerColorNumber : std::uint8_t { ccnHotelNumber = 0, ccnCustomerNumber = 1 };

struct TCustomerPhoneNumbers {
  std::string Phone;
  std::string Cell;
};

// The result row of a customer deletion procedure.
struct TDeleteInfo {
  int Deleted = 0;
  int TotalRowsAffected = 0;
  TDateTime TimeSpent = 0;
};

} // namespace kalvero
