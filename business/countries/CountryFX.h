// Unit CountryFX: the product's countries, which double as its currency table: lookups between codes,
// numbers, names, currencies and languages, the shared country lists, the select builders, the countries
// with translations of a kind, the delete check and the recognition of a country from a telephone number.
#pragma once

#include "business/access/TableAccess.h"

#include <string>
#include <string_view>

namespace kalvero {

// The result of PhoneToCountry.
struct TCountryData {
  bool Found = false;
  int CountryNumber = -1;
  std::string CurrencyCode;
  std::string CurrencyName;
  std::string CountryCode;
  std::string CountryName;
  std::string PhoneNumber;
};

class TCountryFX : public TBaseCountriesFX {
public:
  explicit TCountryFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseCountriesFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TCountryFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // --- Per-call lookups (empty text or 0 when no country matches) ----------------------------------------
  static std::string CountryCodeFromISO3(std::string_view aISO3);
  static std::string CountryName(int aCountryNumber);
  static int CountryNumber(std::string_view aCountryCode);
  static bool IsISO2(std::string_view aISO2);
  static std::string ISO2FromCountryCode(std::string_view aCountry);
  static std::string ISO2FromCountryName(std::string_view aCountry);
  static std::string ISO2FromCountryNumber(int aCountryNumber);
  static std::string ISO3FromCountryNumber(int aCountryNumber);
  static int CountryNumberFromISO2(std::string_view aISO2);
  static int CountryNumberFromISO3(std::string_view aISO3);
  static int CountryNumberFromContryName(std::string_view aCountryName);
  static std::string CurrencyCode(int aCountryNumber);
  static std::string GetCurrencyCodeById(int aCountryNumber);
  static std::string GetLanguageCode(int aCountryNumber);
  // 100 when no country has the code.
  static Currency GetCurrencyFromCurrencyCode(std::string_view aCurrencyCode);
  // 100 when there is no such country.
  static Currency GetCurrencyLatest(int aCountryNumber);

  // "en" for a country without a language code; empty for an unknown country.
  static std::string GetLanguage(int aCountryNumber);
  static std::string GetLanguage(std::string_view aCountryCode);

  // On the shared lists (their current rows move); -1 resp. empty when none.
  static int GetCountryIDFromCurrencyCode(std::string_view aCurrencyCode);
  static std::string CountryCode(int aCountryNumber);

  // True when the country exists and no row of the tables that refer to countries names it.
  static bool CanBeDeleted(int aCountryNumber);
  // The first active country whose telephone mask matches the number's first five characters.
  static TCountryData PhoneToCountry(std::string_view APhoneNumber);
  // Whether the mask accepts the prepared number (see PhoneToCountry).
  static bool PhoneMaskMatches(std::string_view AMask, std::string_view ANumber);
  // The number without anything but "+" and digits; a leading "00" becomes "+".
  static std::string PreparePhoneNumber(std::string_view APhoneNumber);

  // --- Countries with translations, as "1,2,3" -----------------------------------------------------------
  static std::string GetCSVKeysForWareGroup(TDbState* aXState, int aWareGroupNumber);
  static std::string GetCSVKeysForProducts(TDbState* aXState);
  static std::string GetCSVKeysForRoomSubTypes(TDbState* aXState);
  static std::string GetCSVKeysForHalls(TDbState* aXState);
  static std::string GetCSVKeysForTableSetups(TDbState* aXState);
  static std::string GetCSVKeysForHallTypes(TDbState* aXState);
  static std::string GetCSVKeysForProductGroup(TDbState* aXState);
  static std::string GetCSVKeysForRoomTypes(TDbState* aXState);
  static std::string GetCSVKeysForColors(TDbState* aXState);
  static std::string GetCSVKeysForGDPR(TDbState* aXState);
  static std::string GetCSVKeysForImageSelector(TDbState* aXState);
  static std::string GetCSVKeysForWareGroups(TDbState* aXState);

  // --- Shared, opened lists on the default state (owned by the pool component; rows read once) -----------
  static TCountryFX& Shared();
  static TCountryFX& SharedActive();
  static TCountryFX& SharedUsed();
  static TCountryFX& SharedByCode();

  // --- Methods -------------------------------------------------------------------------------------------
  bool Find(int ACountryPk);
  std::string GetCSVKeys();

  // --- Select builders -----------------------------------------------------------------------------------
  void SelectOnlyActive();
  void SelectOnlyWithCurrencyProduct();
  void SelectOnlyWithCurrencyCode();
  void SelectWithoutMemberOfEUMoney();
  void SelectOrderBySortNumber();
  void SelectWithCSV(std::string_view ACountryNumberCSV);
  void SelectActive();
  void SelectUsed();
  void SelectAllCountries();
  void SelectDefaultCountries();
  void SelectPayments();
  void SelectTemplateRel();

private:
  enum class TSharedKind : std::uint8_t { All, Active, Used, ByCode };
  static TCountryFX& SharedInstance(std::string_view AOperation, TSharedKind AKind);
  static std::string GetCSVKeysForTable(TDbState* aXState, const TTableDef& ATable,
                                        std::string_view AKeyColumn, int ATranslationType);
};

} // namespace kalvero
