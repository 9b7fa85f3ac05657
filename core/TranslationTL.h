// Unit TranslationTL: string resources loaded in the current language, the resource-array
// handlers that reload a unit's translatable text arrays, and their one shared list.
//
// A translatable text array has a companion array of resource references (TResStringRec pointers); loading
// the array loads each element's resource in the current language. The English texts are compiled in;
// other languages are optional tables entered with AddResourceTranslation.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

// A string resource of the program: its identifier and its compiled-in English text.
struct TResStringRec {
  int Identifier;
  std::string_view English;
};

// The text of a resource in the current resource language; the English text when that language has none.
std::string LoadResString(const TResStringRec* ARec);
// The language of the string resources (a Windows language identifier; 1033 English is the compiled-in one).
void SetResourceLanguage(int ALangID);
int GetResourceLanguage();
// Enters the text of one resource in one language (replacing an earlier one).
void AddResourceTranslation(int ALangID, int AIdentifier, std::string AText);
// Forgets every translation table (the compiled-in English texts remain).
void ClearResourceTranslations();

// Reloads, in the current language, the translatable arrays of the unit that derives it.
class TRessourceArrayHandler {
public:
  virtual ~TRessourceArrayHandler() = default;
  virtual void LoadTranslation() = 0;
};

// The registered handlers in registration order; owns them.
class TRessourceHandlerList {
public:
  TRessourceHandlerList() = default;
  TRessourceHandlerList(const TRessourceHandlerList&) = delete;
  TRessourceHandlerList& operator=(const TRessourceHandlerList&) = delete;

  // The shared list, created (empty) on first use.
  static TRessourceHandlerList& Shared();
  // True when the shared list exists.
  static bool HasShared() { return FShared != nullptr; }
  // Calls LoadTranslation of every handler of the shared list, first registered first; nothing when no
  // list exists.
  static void ChangeLanguage();

  // Takes ownership; handlers are never removed.
  TRessourceArrayHandler* Add(std::unique_ptr<TRessourceArrayHandler> AHandler);
  std::size_t Count() const { return FItems.size(); }
  TRessourceArrayHandler* Items(std::size_t AIndex) const { return FItems.at(AIndex).get(); }

private:
  friend void TranslationTLFreeShared();
  static inline constinit std::unique_ptr<TRessourceHandlerList> FShared;
  std::vector<std::unique_ptr<TRessourceArrayHandler>> FItems;
};

// Kinds of translatable master data.
enum class TTranslationType : std::uint8_t {
  ttUndefined = 0,
  ttWare = 1,
  ttProduct = 2,
  ttRoomSubType = 3,
  ttHall = 4,
  ttTableSetup = 5,
  ttHallType = 6,
  ttCountry = 7,
  ttCurrency = 8,
  ttProductGroup = 9,
  ttRoomType = 10,
  ttRoom = 11,
  ttColor = 12,
  ttGDPR = 13,
  ttImageSelector = 14,
  ttWareGroup = 15,
  ttReceiptLayoutWare = 16,
  ttReceiptLayoutWareGroup = 17,
};
inline constexpr std::size_t TTranslationTypeCount = 18;

inline constexpr TEnumArray<TTranslationType, std::string_view, TTranslationTypeCount> TranslationTypeToStr{{
    "Undefined",
    "Wares",
    "Products",
    "Room Subtypes",
    "Halls",
    "Table Setups",
    "Hall Types",
    "Countries",
    "Currencies",
    "Product Groups",
    "Room Types",
    "Rooms",
    "Color",
    "GDPR",
    "Image Selector",
    "Ware Groups",
    "Receipt Layout Wares",
    "Receipt Layout Waregroups",
}};

// Unit start: the shared list is empty. Unit end (after the text units): the list and its handlers are freed.
namespace TranslationTL {
void Initialization();
void Finalization();
} // namespace TranslationTL
extern const TUnit TranslationTLUnit;

} // namespace kalvero
