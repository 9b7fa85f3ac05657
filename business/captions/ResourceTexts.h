// Loading and releasing the translatable caption arrays of the business constant units. Each array has a
// companion table of string resources, one per element, in the element order.
#pragma once

#include "core/TranslationTL.h"

#include <cstddef>
#include <string>

namespace kalvero {

// Fills each text from its resource in the current language. An entry without a resource (identifier 0) is
// an empty slot of the array and stays empty whatever the language tables hold.
template <typename Texts, std::size_t N> void LoadResStrings(Texts& ATexts, const TResStringRec (&ARes)[N]) {
  static_assert(N * sizeof(std::string) == sizeof(Texts), "one resource per element");
  std::size_t I = 0;
  for (std::string& T : ATexts) {
    T = ARes[I].Identifier == 0 ? std::string() : LoadResString(&ARes[I]);
    ++I;
  }
}

// Frees the texts' memory (unit end).
template <typename Texts> void ReleaseTexts(Texts& ATexts) {
  for (std::string& T : ATexts) std::string().swap(T);
}

} // namespace kalvero
