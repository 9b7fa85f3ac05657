#include "data/SQLKL.h"

#include "core/TranslationTL.h"

#include <iterator>

namespace kalvero {

namespace {

// The unit's string resources (identifiers 5000-5099), with their English texts.
constexpr TResStringRec SExtQueryAsStrings[] = {
    {5000, "<None>"}, {5001, "<Empty>"}, {5002, "<Default>"}, {5003, "<All>"}};
static_assert(std::size(SExtQueryAsStrings) == TExtQueryAsStringsTypeCount);

} // namespace

constinit TEnumArray<TExtQueryAsStringsType, std::string, TExtQueryAsStringsTypeCount> ExtQueryAsStringsText;

namespace SQLKL {

void Initialization() {
  std::size_t I = 0;
  for (std::string& Text : ExtQueryAsStringsText) Text = LoadResString(&SExtQueryAsStrings[I++]);
}

void Finalization() {
  for (std::string& Text : ExtQueryAsStringsText) std::string().swap(Text);
}

} // namespace SQLKL

constinit const TUnit SQLKLUnit{"SQLKL", &SQLKL::Initialization, &SQLKL::Finalization};

} // namespace kalvero
