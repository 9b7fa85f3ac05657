// libFuzzer target for the T-SQL tokenizer, batch splitter, rewriter and LIKE matcher: any input must either
// translate or be refused with EDatabaseError; nothing may crash, hang or read out of bounds.
#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlLike.h"
#include "platform/sql/tsql/TsqlTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using namespace kalvero::sql;
  const std::string_view Sql(reinterpret_cast<const char*>(AData), ASize);
  try {
    // The tokens with blanks and comments cover the text exactly, in order.
    std::size_t Pos = 0;
    for (const Token& T : TokenizeTsql(Sql)) {
      if (T.Pos != Pos || T.Len == 0) std::abort();
      Pos += T.Len;
    }
    if (Pos != Sql.size()) std::abort();
    const TsqlBatch B = TranslateTsql(Sql);
    (void)B;
  } catch (const EDatabaseError&) {
  }
  const std::size_t Half = ASize / 2;
  (void)TsqlLike(Sql.substr(0, Half), Sql.substr(Half), U'!');
  return 0;
}
