/*
 * Helpers that join, trim and search a caller's string list, free its attached objects, and expand
 * typed numbers into a new list. No state is kept between calls. For an expansion, the text passes
 * a character check, is cut into tokens, has its ranges counted out and is trimmed last;
 * GetNumbers then turns the list into comma text.
 */
#include "core/StringsCL.h"

#include "core/StringCL.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf8.h"

#include <cstdint>

namespace kalvero {

std::string TTStrings::ToCSV(const TStrings& AStrings, std::string_view ASeparator, std::string_view APrefix,
                             std::string_view ASuffix) {
  if (AStrings.Count() == 0) return "";
  std::string r(APrefix);
  for (int i = 0; i < AStrings.Count(); ++i) {
    if (i > 0) r.append(ASeparator);
    r += AStrings.Get(i);
  }
  r.append(ASuffix);
  return r;
}

void TTStrings::Trim(TStrings& S) {
  // The qualified name reaches the function for one string; a plain Trim here would find this
  // class's own list method.
  for (int i = 0; i < S.Count(); ++i) S.Put(i, kalvero::Trim(S.Get(i)));
}

void TTStrings::TrimLeft(TStrings& S) {
  for (int i = 0; i < S.Count(); ++i) S.Put(i, kalvero::TrimLeft(S.Get(i)));
}

void TTStrings::TrimRight(TStrings& S) {
  for (int i = 0; i < S.Count(); ++i) S.Put(i, kalvero::TrimRight(S.Get(i)));
}

bool TTStrings::StrInStr(std::string_view AStr, std::string_view AStrComp) {
  // AStr is the text sought, AStrComp the text searched. Without this check an empty AStr would be
  // found at position 0.
  if (AStr.empty() || AStrComp.empty()) return false;
  return AStrComp.find(AStr) != std::string_view::npos;
}

bool TTStrings::StrInStringList(std::string_view AStr, const TStrings& AStringList) {
  for (int i = 0; i < AStringList.Count(); ++i)
    if (StrInStr(AStr, AStringList.Get(i))) return true;
  return false;
}

void TTStrings::FreeObjects(TStrings& AStrings) {
  for (int i = 0; i < AStrings.Count(); ++i) {
    std::unique_ptr<TObject> attached(AStrings.GetObject(i));
    // The slot is cleared first; the object is destroyed when the pass ends, so the list never
    // points at a dead one.
    AStrings.PutObject(i, nullptr);
  }
}

int TTStrings::GetIdByNameDef(const TStrings& S, std::string_view AStr, int Default) {
  int index = S.IndexOf(AStr);
  if (index < 0) return Default;
  return static_cast<int>(S.IntObjects(index));
}

std::string TTStrings::GetNumbers(std::string_view AStr, char32_t ADelimiter, char32_t AContDelimiter) {
  std::unique_ptr<TStringList> list = GetNumbersStringList(AStr, ADelimiter, AContDelimiter);
  if (!list || list->Count() == 0) return "";
  return list->CommaText();
}

std::unique_ptr<TStringList> TTStrings::GetNumbersStringList(std::string_view AStr, char32_t ADelimiter,
                                                             char32_t AContDelimiter) {
  try {
    auto list = std::make_unique<TStringList>();
    TSysCharSet valid = CharRange(U'0', U'9');
    valid.set(' ');
    if (ADelimiter <= 0xFF) valid.set(ADelimiter);
    if (AContDelimiter <= 0xFF) valid.set(AContDelimiter);
    if (!TString::ValidateString(AStr, valid)) return list;
    std::string rest(AStr);
    const std::string cont = utf8::Encode(AContDelimiter);
    // An empty token ends the loop, so "1,,3" gives only 1.
    for (std::string token = TString::ResolveNextToken(rest, ADelimiter); !token.empty();
         token = TString::ResolveNextToken(rest, ADelimiter)) {
      if (token.find(cont) != std::string::npos) {
        // Each call cuts its result off token: "3-5-7" leaves "7" for the plain step below, while
        // "5-3" leaves nothing and adds no line.
        const std::string first = TString::ResolveNextToken(token, AContDelimiter);
        const std::string second = TString::ResolveNextToken(token, AContDelimiter);
        int a = 0, b = 0;
        if (TryStrToInt(first, a) && TryStrToInt(second, b) && b >= a) {
          // Checked before any line of the range is added, in 64 bits because b - a may not fit an
          // int.
          if (std::int64_t{b} - a + 1 + list->Count() > MaxNumbers) return nullptr;
          for (std::int64_t n = a; n <= b; ++n) list->Add(IntToStr(static_cast<long long>(n)));
        }
      }
      if (!token.empty()) {
        if (list->Count() >= MaxNumbers) return nullptr;
        list->Add(token);
      }
    }
    // Blanks pass the check above, so " 7 " is stored as typed until here.
    Trim(*list);
    return list;
  } catch (const std::exception&) {
    return nullptr;
  }
}

} // namespace kalvero
