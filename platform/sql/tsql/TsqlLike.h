// The server's LIKE: "%" and "_", bracket classes ("[a-c]", "[^0-9]", "[[]" for a literal bracket), an
// optional escape character, and letters compared without regard to case (folded per code point). A range
// holds the characters that the server's text order puts between its ends ("é" is in "[a-f]"). Where no
// operand is Unicode the value's trailing blanks are ignored (AValueBlanksIgnored): 'olsen ' matches '%sen',
// while 'olsen' does not match 'olsen '.
#pragma once

#include <optional>
#include <string_view>

namespace kalvero::sql {

bool TsqlLike(std::string_view AValue, std::string_view APattern,
              std::optional<char32_t> AEscape = std::nullopt, bool AValueBlanksIgnored = false);

} // namespace kalvero::sql
