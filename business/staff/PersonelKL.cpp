/*
 * Checks the support login's password and describes the columns of the staff search grid. A
 * password check reads the hash from the installation settings, hashes the typed text and compares
 * the two. The grid properties start with fixed widths and sort orders. Initialization, hooked in
 * through the unit record, then adds field names from the catalogue and captions from the string
 * resources. It reads the global Kalvero catalogue, so that must exist before it runs.
 */
#include "business/staff/PersonelKL.h"

#include "core/StringCL.h"
#include "core/TranslationTL.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/StrUtils.h"
#include "schema/KalveroFX.h"

#include <openssl/crypto.h>

namespace kalvero {

namespace {

// An empty text passes, so the caller has to check the length as well.
bool IsHexText(std::string_view S) {
  for (char C : S)
    if (!((C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'))) return false;
  return true;
}

// FieldName and Caption stay unset here; Initialization fills them in.
TColumnProperty Column(int AWidth, TSortOrder ASortOrder = TSortOrder::sortNone) {
  TColumnProperty P;
  P.Width = AWidth;
  P.SortOrder = ASortOrder;
  return P;
}

// The unit's string resources (identifiers 24400-24499): the captions of the staff search grid, in the order
// of TSearchFieldsPersonnel, with their English texts.
constexpr TResStringRec SGridCaption[] = {
    {24400, "User ID"},          {24401, "First name"},    {24402, "Last name"},
    {24403, "Social security"},  {24404, "Date of birth"}, {24405, "Address 1"},
    {24406, "Address 2"},        {24407, "Address 3"},     {24408, "Zipcode"},
    {24409, "Employmentdate"},   {24410, "Bank"},          {24411, "Hotel email"},
    {24412, "Private email"},    {24413, "Cellphone"},     {24414, "Homepage"},
    {24415, "Hotel FAX"},        {24416, "Private FAX"},   {24417, "Private phone"},
    {24418, "Hotel phone"},      {24419, "Active"},        {24420, "Marked as deleted"},
    {24421, "Password expires"}, {24422, "Workday start"}, {24423, "Workday end"},
};
// This catches a missing or surplus caption, but not two captions in the wrong order.
static_assert(std::size(SGridCaption) == TSearchFieldsPersonnelCount);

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

// The entries go by position in TSearchFieldsPersonnel. The third, sfpLastName, is the only one
// that starts with a sort order.
TEnumArray<TSearchFieldsPersonnel, TColumnProperty, TSearchFieldsPersonnelCount>
    PersonelKL::SearchFieldsPropertiesPersonnel{{
        Column(-1),  Column(96),  Column(128, TSortOrder::sortAscending),
        Column(-1),  Column(-1),  Column(128),
        Column(128), Column(128), Column(-1),
        Column(-1),  Column(-1),  Column(96),
        Column(96),  Column(64),  Column(128),
        Column(96),  Column(96),  Column(96),
        Column(96),  Column(64),  Column(96),
        Column(-1),  Column(-1),  Column(-1),
    }};

std::string PersonelKL::MasterPasswordHash() {
  const std::string Value = Trim(os::TInstallationSettings::Read(MasterPasswordHashKey));
  // Anything but a full hash disables the support login rather than being taken as a password.
  if (Value.size() != 64 || !IsHexText(Value)) return {};
  // A hash configured with the digits a to f in lower case comes back in upper case, so
  // IsMasterPassword can compare byte by byte.
  return UpperCase(Value);
}

bool PersonelKL::MasterPasswordConfigured() {
  return !MasterPasswordHash().empty();
}

bool PersonelKL::IsMasterPassword(std::string_view APassword) {
  const std::string Expected = MasterPasswordHash();
  // Without this test an empty hash on both sides would count as equal.
  if (Expected.empty()) return false;
  const std::string Given = TString::TypedPasswordHash(APassword);
  // The sizes are compared first because CRYPTO_memcmp reads Expected.size() bytes from both
  // texts. Its running time does not depend on where they differ.
  return Given.size() == Expected.size() &&
         CRYPTO_memcmp(Given.data(), Expected.data(), Expected.size()) == 0;
}

void PersonelKL::Initialization() {
  const TPersonelDef& Def = *Kalvero->Personel;
  // One index runs through the grid properties, the catalogue columns and the captions, so all
  // three must keep the order of TSearchFieldsPersonnel.
  for (std::size_t I = 0; I < SearchColumns.size(); ++I) {
    SearchFieldsPropertiesPersonnel[I].FieldName = Def.GetItem(SearchColumns[I]).FieldName;
    SearchFieldsPropertiesPersonnel[I].Caption = LoadResString(&SGridCaption[I]);
  }
}

const TUnit PersonelKLUnit{"PersonelKL", &PersonelKL::Initialization, nullptr};

} // namespace kalvero
