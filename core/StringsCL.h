// Unit StringsCL: the string-list helper class TTStrings (class methods only): joining, trimming,
// searching, freeing attached objects and expanding lists of numbers with ranges.
#pragma once

#include "core/BaseCL.h"
#include "platform/rtl/StringList.h"

#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

class TTStrings : public TBaseCL {
public:
  TTStrings() = delete;

  // The most lines that a list of numbers may expand to; a longer expansion fails like a malformed list
  // (a typed range such as 1-2000000000 would otherwise exhaust memory).
  static constexpr int MaxNumbers = 100000;

  // APrefix, the lines joined with ASeparator, ASuffix; "" for an empty list.
  static std::string ToCSV(const TStrings& AStrings, std::string_view ASeparator, std::string_view APrefix,
                           std::string_view ASuffix);
  static void Trim(TStrings& S);
  static void TrimLeft(TStrings& S);
  static void TrimRight(TStrings& S);
  static bool StrInStr(std::string_view AStr, std::string_view AStrComp);
  static bool StrInStringList(std::string_view AStr, const TStrings& AStringList);
  // Frees the object of each line and clears the attachment; the lines stay.
  static void FreeObjects(TStrings& AStrings);
  // The number attached to the first line equal to AStr (by the list's comparison), else Default.
  static int GetIdByNameDef(const TStrings& S, std::string_view AStr, int Default);
  // The expansion of GetNumbersStringList as comma text; "" when it failed or is empty.
  static std::string GetNumbers(std::string_view AStr, char32_t ADelimiter, char32_t AContDelimiter);
  // "1,3-5,8" gives the lines 1, 3, 4, 5 and 8; null when the list could not be built.
  static std::unique_ptr<TStringList> GetNumbersStringList(std::string_view AStr, char32_t ADelimiter,
                                                           char32_t AContDelimiter);
};

} // namespace kalvero
