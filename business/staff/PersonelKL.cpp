#include "business/staff/PersonelKL.h"

#include "core/StringCL.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/StrUtils.h"
#include "schema/KalveroFX.h"

#include <openssl/crypto.h>

namespace kalvero {

namespace {

bool IsHexText(std::string_view S) {
  for (char C : S)
    if (!((C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'))) return false;
  return true;
}

TColumnProperty Column(std::string_view ACaption, int AWidth, TSortOrder ASortOrder = TSortOrder::sortNone) {
  TColumnProperty P;
  P.Caption = ACaption;
  P.Width = AWidth;
  P.SortOrder = ASortOrder;
  return P;
}

// The catalogue column of each search field, in the order of TSearchFieldsPersonnel.
constexpr std::array<std::string_view, TSearchFieldsPersonnelCount> SearchColumns{
    TPersonelDef::UserIDCode,       TPersonelDef::FirstName,
    TPersonelDef::LastName,         TPersonelDef::SocialSecurityNumber,
    TPersonelDef::DateOfBirth,      TPersonelDef::Address1,
    TPersonelDef::Address2,         TPersonelDef::Address3,
    TPersonelDef::ZipCodeNumber,    TPersonelDef::EmploymentDate,
    TPersonelDef::BankName,         TPersonelDef::EMailHotel,
    TPersonelDef::EMailPrivate,     TPersonelDef::MobilePhoneNumber,
    TPersonelDef::HomepageURL,      TPersonelDef::FaxNumberHotel,
    TPersonelDef::FaxNumberPrivate, TPersonelDef::PhonePrivate,
    TPersonelDef::PhoneHotel,       TPersonelDef::ActivePerson,
    TPersonelDef::MarkAsDeleted,    TPersonelDef::PasswordExpireAfter,
    TPersonelDef::WorkDayStart,     TPersonelDef::WorkDayEnd};

} // namespace

TEnumArray<TSearchFieldsPersonnel, TColumnProperty, TSearchFieldsPersonnelCount>
    PersonelKL::SearchFieldsPropertiesPersonnel{{
        Column("User ID", -1),
        Column("First name", 96),
        Column("Last name", 128, TSortOrder::sortAscending),
        Column("Social security", -1),
        Column("Date of birth", -1),
        Column("Address 1", 128),
        Column("Address 2", 128),
        Column("Address 3", 128),
        Column("Zipcode", -1),
        Column("Employmentdate", -1),
        Column("Bank", -1),
        Column("Hotel email", 96),
        Column("Private email", 96),
        Column("Cellphone", 64),
        Column("Homepage", 128),
        Column("Hotel FAX", 96),
        Column("Private FAX", 96),
        Column("Private phone", 96),
        Column("Hotel phone", 96),
        Column("Active", 64),
        Column("Marked as deleted", 96),
        Column("Password expires", -1),
        Column("Workday start", -1),
        Column("Workday end", -1),
    }};

std::string PersonelKL::MasterPasswordHash() {
  const std::string Value = Trim(os::TInstallationSettings::Read(MasterPasswordHashKey));
  // Anything but a full hash disables the support login rather than being taken as a password.
  if (Value.size() != 64 || !IsHexText(Value)) return {};
  return UpperCase(Value);
}

bool PersonelKL::MasterPasswordConfigured() {
  return !MasterPasswordHash().empty();
}

bool PersonelKL::IsMasterPassword(std::string_view APassword) {
  const std::string Expected = MasterPasswordHash();
  if (Expected.empty()) return false;
  const std::string Given = TString::TypedPasswordHash(APassword);
  return Given.size() == Expected.size() &&
         CRYPTO_memcmp(Given.data(), Expected.data(), Expected.size()) == 0;
}

void PersonelKL::Initialization() {
  const TPersonelDef& Def = *Kalvero->Personel;
  for (std::size_t I = 0; I < SearchColumns.size(); ++I)
    SearchFieldsPropertiesPersonnel[I].FieldName = Def.GetItem(SearchColumns[I]).FieldName;
}

const TUnit PersonelKLUnit{"PersonelKL", &PersonelKL::Initialization, nullptr};

} // namespace kalvero
