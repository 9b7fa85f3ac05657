// Unit PersonelKL: the staff constants: the support login, the user-group names, the command-line
// parameters of the product's programs and the columns of the staff search grid.
//
// The support login's password is never compiled in. The installation settings hold its hash (key
// MasterPasswordHash of section [Installation], the 64 hex digits of TString::MakePasswordHash); without
// that key, or with a value that is not such a hash, no password is the support password.
#pragma once

#include "business/staff/PersonelTL.h"
#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <string>
#include <string_view>

namespace kalvero {

enum class TCommandLineParam : std::uint8_t {
  clpHelp,
  clpUser,
  clpPassword,
  clpDepartment,
  clpHotel,
  clpNoPic,
  clpTerminal,
  clpWebUpdate,
  clpRunScheduled,
  clpProject,
};
inline constexpr std::size_t TCommandLineParamCount = 10;

enum class TSearchFieldsPersonnel : std::uint8_t {
  sfpUserIDCode,
  sfpFirstName,
  sfpLastName,
  sfpSocialSecurityNumber,
  sfpDateOfBirth,
  sfpAddress1,
  sfpAddress2,
  sfpAddress3,
  sfpZipCode,
  sfpEmploymentDate,
  sfpBankName,
  sfpEMailHotel,
  sfpEMailPrivate,
  sfpMobilePhone,
  sfpHomepageURL,
  sfpFaxNumberHotel,
  sfpFaxNumberPrivate,
  sfpPhonePrivate,
  sfpPhoneHotel,
  sfpActivePerson,
  sfpMarkAsDeleted,
  sfpPasswordExpireAfter,
  sfpWorkDayStart,
  sfpWorkDayEnd,
};
inline constexpr std::size_t TSearchFieldsPersonnelCount = 24;

namespace PersonelKL {

// The user name of the built-in support login.
inline constexpr std::string_view MasterLogin = "VENDRUNE";
// The installation setting that holds the support password's hash.
inline constexpr std::string_view MasterPasswordHashKey = "MasterPasswordHash";

// The configured hash in upper case; empty when none (or no valid hash) is configured.
std::string MasterPasswordHash();
bool MasterPasswordConfigured();
// Whether APassword is the support password, without regard to case. Typed text is always hashed, so the
// configured hash typed in does not pass; false while none is configured.
bool IsMasterPassword(std::string_view APassword);

inline constexpr TEnumArray<TUserGroup, std::string_view, TUserGroupCount> TUserGroupString{
    {"<None>", "Vendrune", "Supervisor", "Poweruser", "User"}};

inline constexpr TEnumArray<TCommandLineParam, std::string_view, TCommandLineParamCount> CommandLineParamText{
    {"Help", "User", "Password", "Department", "Hotel", "Nopic", "Terminal", "WebUpdate", "RunScheduled",
     "Project"}};

inline constexpr TEnumArray<TCommandLineParam, std::string_view, TCommandLineParamCount>
    CommandLineParamDescription{{"Shows supported parameters", "User login name", "User login password",
                                 "User login department", "User login hotel", "Reduce used graphics",
                                 "Overrides the actual terminal name", "Selector started by webupdate",
                                 "Client started to run scheduled", "Logged in with a project"}};
static_assert(AllTextsSet(CommandLineParamText) && AllTextsSet(CommandLineParamDescription));

// The staff search grid; FieldName is filled from the catalogue when the unit starts.
extern TEnumArray<TSearchFieldsPersonnel, TColumnProperty, TSearchFieldsPersonnelCount>
    SearchFieldsPropertiesPersonnel;

void Initialization();

} // namespace PersonelKL

extern const TUnit PersonelKLUnit;

} // namespace kalvero
