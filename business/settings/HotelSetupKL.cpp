/*
 * Builds the working setting catalogue at unit start and answers name lookups over it.
 * Initialization copies the constant catalogue text into the global Setting table, puts in the
 * translatable header names, and has CheckAndComplete verify the positions and finish the search
 * keys. The defaults that must be composed at run time are written last. Code that reads Setting
 * relies on this having run, because the table holds only blank records before it and again after
 * Finalization.
 */
#include "business/settings/HotelSetupKL.h"

#include "core/CreditCardKL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrUtils.h"

#include <iterator>
#include <unordered_map>
#include <vector>

namespace kalvero {

TEnumArray<TSetting, TSettingRecord, TSettingCount> Setting{};

namespace {

// The unit's string resources (identifiers 6000-6099): the header names, whose defaults are translatable.
struct THeaderDefault {
  TSetting Member;
  TResStringRec Text;
};
constexpr THeaderDefault HeaderDefaults[] = {
    {TSetting::hsHeaderSegments, {6000, "Segment"}},
    {TSetting::hsHeaderPOS, {6001, "P.O.S."}},
    {TSetting::hsHeaderGuestType, {6002, "Guest Type"}},
    {TSetting::hsHeaderPurposeCodes, {6003, "Purpose Code"}},
    {TSetting::hsHeaderCVRSE, {6004, "SE no."}},
    {TSetting::hsHeaderEAN, {6005, "EAN no."}},
    {TSetting::hsHeaderIATA, {6006, "IATA no."}},
    {TSetting::hsHeaderPassport, {6007, "Passport"}},
    {TSetting::hsHeaderNotesHeadline, {6008, "Note Headline"}},
    {TSetting::hsHeaderCostCenter, {6009, "Cost center"}},
    {TSetting::hsHeaderOrderId, {6010, "Order Id."}},
    {TSetting::hsHeaderGuest, {6011, "Guest"}},
    {TSetting::hsHeaderContactPerson, {6012, "Contact Person"}},
    {TSetting::hsHeaderCompany, {6013, "Company"}},
    {TSetting::hsHeaderAgency, {6014, "Agency"}},
    {TSetting::hsHeaderAgent, {6015, "Agent"}},
    {TSetting::hsHeaderCompanyConcern, {6016, "Company Corp."}},
    {TSetting::hsHeaderAgencyConcern, {6017, "Agency Corp."}},
    {TSetting::hsHeaderSalesChannel, {6018, "Sales Channel"}},
};

// The workstation's program-files folder of the two interface defaults. They describe a folder on a peer
// Windows workstation, so the Windows form is kept.
constexpr std::string_view ProgramFilesFolder = "C:\\Program Files";

// Drops the two-letter prefix, so "hsCountryCode" gives "CountryCode". A name shorter than two
// characters makes substr raise.
std::string KeyOf(std::string_view AName) {
  return std::string(AName.substr(2));
}

} // namespace

std::optional<TSetting> SettingByName(std::string_view AName) {
  // Built once, on the first call, with lower-case keys; the argument is lowered the same way
  // before the lookup, so "HSCOUNTRYCODE" finds hsCountryCode.
  static const std::unordered_map<std::string, TSetting> ByName = [] {
    std::unordered_map<std::string, TSetting> M;
    M.reserve(TSettingCount);
    for (std::size_t I = 0; I < TSettingCount; ++I)
      M.emplace(LowerCase(SettingNames[I]), static_cast<TSetting>(I));
    return M;
  }();
  const auto It = ByName.find(LowerCase(AName));
  if (It == ByName.end()) return std::nullopt;
  return It->second;
}

void HotelSetupKL::CheckAndComplete(std::span<TSettingRecord> AEntries) {
  // Setting is indexed by the enumerator, so an entry out of place would hand one setting's
  // default and kind to another. The first misplaced entry raises.
  for (std::size_t I = 0; I < AEntries.size(); ++I)
    if (Ord(AEntries[I].SettingType) != I)
      throw Exception("HotelSetupKL(" + std::string(SettingName(AEntries[I].SettingType)) +
                      ") <> HotelSetupTL(" + std::string(I < TSettingCount ? SettingNames[I] : "?") + ")");
  // Only keys the table gives can match a later entry: those not given are still empty when compared.
  struct TGivenKey {
    std::size_t Index;
    std::string Key;
  };
  // Collected before the loop below fills in empty keys, and kept trimmed and in lower case so
  // that spaces and case cannot hide a duplicate.
  std::vector<TGivenKey> Given;
  for (std::size_t I = 0; I < AEntries.size(); ++I)
    if (!AEntries[I].SearchKey.empty()) Given.push_back({I, LowerCase(Trim(AEntries[I].SearchKey))});
  for (std::size_t I = 0; I < AEntries.size(); ++I) {
    TSettingRecord& E = AEntries[I];
    if (E.SearchKey.empty()) E.SearchKey = KeyOf(SettingName(E.SettingType));
    // A fresh record has Loaded 0, which the settings store takes as "global value cached";
    // without -1 the first global read would return the empty Cached text.
    E.Loaded = -1;
    const std::string Mine = LowerCase(Trim(E.SearchKey));
    for (const TGivenKey& G : Given)
      if (G.Index > I && G.Key == Mine)
        throw Exception("HotelSetupKL.initialization: A setting is present twice!\r\r" + E.SearchKey + " = " +
                        AEntries[G.Index].SearchKey);
  }
}

void HotelSetupKL::Initialization() {
  for (std::size_t I = 0; I < TSettingCount; ++I) {
    const TSettingText& T = SettingCatalogueText[I];
    TSettingRecord& R = Setting[I];
    // Starts from a blank record, so a repeated start keeps no cached value or completed key from
    // an earlier one.
    R = TSettingRecord{};
    R.Tab = T.Tab;
    R.SearchKey = T.SearchKey;
    R.Default = T.Default;
    R.SettingType = T.SettingType;
    R.Kind = T.Kind;
    R.PH = T.PH;
    R.Secret = T.Secret;
  }
  for (const THeaderDefault& H : HeaderDefaults) Setting[H.Member].Default = LoadResString(&H.Text);
  CheckAndComplete(Setting.Items);
  std::string Fields;
  // Puts a space before each name but the first: names A and B give "[A] [B]".
  for (std::string_view Name : TCreditCardTransactionTextStrings) {
    if (!Fields.empty()) Fields += ' ';
    Fields += "[" + std::string(Name) + "]";
  }
  Setting[TSetting::hsCCITransactionTextSetup].Default = Fields;
  Setting[TSetting::hsInterface_ISP_DB_LocalFolder].Default =
      std::string(ProgramFilesFolder) + "\\FirstSpot\\DataSource";
  Setting[TSetting::hsInterface_ISP_DB_PWD_EncryptorPath].Default =
      std::string(ProgramFilesFolder) + "\\FirstSpot\\Dispatcher";
}

void HotelSetupKL::Finalization() {
  for (TSettingRecord& R : Setting) R = TSettingRecord{};
}

const TUnit HotelSetupKLUnit{"HotelSetupKL", &HotelSetupKL::Initialization, &HotelSetupKL::Finalization};

} // namespace kalvero
