// libFuzzer target for the comma-text, CSV and token helpers: lists written read back as they were, what
// goes into SQL lists keeps its shape, and no input crashes, hangs or reads out of bounds.
#include "core/StringCL.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace kalvero;

namespace {

void Check(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

// The input's first bytes choose the delimiter, the quote and the mode; the rest, split at line feeds, are
// the items.
void DelimitedTextReadsBack(std::string_view AText) {
  if (AText.size() < 3) return;
  const char delimiter = AText[0], quote = AText[1];
  const bool strict = AText[2] & 1;
  // Without StrictDelimiter blanks separate items, so neither may be a blank.
  if (delimiter == quote || static_cast<unsigned char>(delimiter) <= ' ' ||
      static_cast<unsigned char>(quote) <= ' ')
    return;
  TStringList written;
  written.Delimiter = delimiter;
  written.QuoteChar = quote;
  written.StrictDelimiter = strict;
  for (std::size_t p = 3; p <= AText.size();) {
    const std::size_t end = std::min(AText.find('\n', p), AText.size());
    written.Add(std::string(AText.substr(p, end - p)));
    p = end + 1;
  }
  TStringList read;
  read.Delimiter = delimiter;
  read.QuoteChar = quote;
  read.StrictDelimiter = strict;
  read.SetDelimitedText(written.DelimitedText());
  Check(read.ToVector() == written.ToVector());
  // Each item of a comma list is found in it (read as the lists of the system read it: not strict).
  if (strict) return;
  const std::string comma = written.CommaText();
  for (int i = 0; i < written.Count() && i < 8; ++i)
    Check(TString::IsElementInCommalist(written.At(i), comma));
}

// 'a','b''c',... : quoted SQL literals separated by commas.
bool IsQuotedList(std::string_view S) {
  std::size_t p = 0;
  while (true) {
    if (p >= S.size() || S[p] != '\'') return false;
    for (++p;; ++p) {
      if (p >= S.size()) return false;
      if (S[p] != '\'') continue;
      if (p + 1 < S.size() && S[p + 1] == '\'') {
        ++p;
        continue;
      }
      break;
    }
    if (++p == S.size()) return true;
    if (S[p++] != ',') return false;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const std::string text(reinterpret_cast<const char*>(AData), ASize);
  DelimitedTextReadsBack(text);

  // Reading any text as comma or delimited text ends, in both modes.
  TStringList list;
  list.SetCommaText(text);
  list.StrictDelimiter = true;
  list.Delimiter = ';';
  list.SetDelimitedText(text);
  (void)TString::IsElementInCommalist(text, text);

  const char32_t separator = ASize > 0 ? static_cast<unsigned char>(text[0]) : U',';
  // Explode and Implode are inverse; the tokens cut from the front rebuild the text.
  Check(TString::Implode(TString::Explode(text, separator), separator) == text);
  std::vector<std::string> tokens;
  for (std::string rest = text; !rest.empty();) tokens.push_back(TString::ResolveNextToken(rest, U';'));
  Check(TString::Implode(tokens, U';') + (text.ends_with(';') ? ";" : "") == text);
  for (int field = 0; field < 4; ++field) (void)TString::GetField(text, field, separator);

  // What goes into SQL lists: digits and blanks between separators, or quoted literals.
  const std::string numbers = TString::ValidNumberCSV(text, U',');
  for (char c : numbers) Check((c >= '0' && c <= '9') || c == ' ' || c == ',');
  const std::string quoted = TString::StringCSVToAnsiQuoted(text, ",;");
  Check(quoted.empty() == text.empty());
  if (!quoted.empty()) Check(IsQuotedList(quoted));

  (void)TString::PosCSV(text.substr(0, ASize / 2), text.substr(ASize / 2), 0, ",");
  try {
    (void)TString::StrToIntegerArray(text);
  } catch (const EConvertError&) {
  }
  return 0;
}
