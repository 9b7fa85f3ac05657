#include "platform/sql/tsql/TsqlCollation.h"

#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

namespace kalvero::sql {

namespace {

std::string_view TrimBlanks(std::string_view S) {
  while (!S.empty() && S.back() == ' ') S.remove_suffix(1);
  return S;
}

} // namespace

char32_t ServerFoldedAt(std::string_view S, std::size_t& APos) {
  const unsigned char C = static_cast<unsigned char>(S[APos]);
  if (C < 0x80) {
    ++APos;
    return C >= 'A' && C <= 'Z' ? C + 32 : C;
  }
  return AnsiLowerChar(utf8::Decode(S, APos));
}

int CompareServerEqual(std::string_view A, std::string_view B) {
  A = TrimBlanks(A);
  B = TrimBlanks(B);
  std::size_t I = 0, J = 0;
  while (I < A.size() && J < B.size()) {
    const char32_t X = ServerFoldedAt(A, I), Y = ServerFoldedAt(B, J);
    if (X != Y) return X < Y ? -1 : 1;
  }
  if (I < A.size()) return 1;
  if (J < B.size()) return -1;
  return 0;
}

int CompareServerOrder(std::string_view A, std::string_view B) {
  const int Equal = CompareServerEqual(A, B);
  if (Equal == 0) return 0;
  const int Locale = AnsiCompareStr(AnsiLowerCase(TrimBlanks(A)), AnsiLowerCase(TrimBlanks(B)));
  return Locale != 0 ? (Locale < 0 ? -1 : 1) : Equal;
}

} // namespace kalvero::sql
