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

namespace {

using namespace kalvero::sql;

bool SameNode(const TsqlNode& A, const TsqlNode& B) {
  const TsqlStatement &X = A.Stmt, &Y = B.Stmt;
  if (A.NodeKind != B.NodeKind || X.Action != Y.Action || X.Text != Y.Text || X.Expr.Sql != Y.Expr.Sql ||
      X.Expr.Binds != Y.Expr.Binds || X.Expr.Literals.size() != Y.Expr.Literals.size() || X.Name != Y.Name ||
      X.Number != Y.Number || A.Children.size() != B.Children.size())
    return false;
  for (std::size_t I = 0; I < X.Expr.Literals.size(); ++I)
    if (X.Expr.Literals[I].Kind() != Y.Expr.Literals[I].Kind() || !(X.Expr.Literals[I] == Y.Expr.Literals[I]))
      return false;
  for (std::size_t I = 0; I < A.Children.size(); ++I)
    if (!SameNode(A.Children[I], B.Children[I])) return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const std::string_view Sql(reinterpret_cast<const char*>(AData), ASize);
  TsqlBatch Whole;
  bool Refused = false;
  try {
    // The tokens with blanks and comments cover the text exactly, in order.
    std::size_t Pos = 0;
    for (const Token& T : TokenizeTsql(Sql)) {
      if (T.Pos != Pos || T.Len == 0) std::abort();
      Pos += T.Len;
    }
    if (Pos != Sql.size()) std::abort();
    Whole = TranslateTsql(Sql);
  } catch (const EDatabaseError&) {
    Refused = true;
  }
  // Read node by node (as a long script is run), the batch gives what the whole translation gives, or is
  // refused as that is (after the nodes before the refused one, which the runner undoes): without a cache of
  // shapes, with one that meets them first, and with one that knows them all.
  TsqlShapeCache Shapes;
  for (TsqlShapeCache* Cache : {static_cast<TsqlShapeCache*>(nullptr), &Shapes, &Shapes}) {
    try {
      TsqlBatchReader Reader(Sql, TsqlTarget{}, Cache);
      std::size_t K = 0;
      while (const TsqlNode* N = Reader.Next())
        if (!Refused && (K >= Whole.Nodes.size() || !SameNode(*N, Whole.Nodes[K++]))) std::abort();
      if (Refused || K != Whole.Nodes.size()) std::abort();
    } catch (const EDatabaseError&) {
      if (!Refused) std::abort();
    }
  }
  const std::size_t Half = ASize / 2;
  (void)TsqlLike(Sql.substr(0, Half), Sql.substr(Half), U'!');
  return 0;
}
