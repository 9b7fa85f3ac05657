// The T-SQL dialect for SQLite: a batch is split into statements (no semicolons needed, as on the server),
// IF/ELSE and BEGIN/END blocks are kept as a small tree, and every statement is rewritten into SQLite's SQL
// or into an action for the driver (lock time-out, transactions, savepoints, variables, emulated procedures).
// A batch translated whole (TranslateTsql) runs only when every statement was accepted; one read node by node
// (TsqlBatchReader) is run inside a savepoint by the runner, so that a refusal still leaves nothing done.
#pragma once

#include "platform/sql/tsql/TsqlFunctionNames.h"
#include "platform/sql/tsql/TsqlStatement.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

struct TsqlNode {
  enum class Kind : std::uint8_t { Statement, If, Block };
  Kind NodeKind = Kind::Statement;
  // Statement: the statement. If: Expr is a SELECT giving 1 when the condition holds.
  TsqlStatement Stmt;
  // If: [then] or [then, else]. Block: its statements.
  std::vector<TsqlNode> Children;
};

struct TsqlBatch {
  std::vector<TsqlNode> Nodes;
};

// Translates a batch; a construct the dialect cannot run raises EDatabaseError whose message names it.
TsqlBatch TranslateTsql(std::string_view ASql);
TsqlBatch TranslateTsql(std::string_view ASql, const TsqlTarget& ATarget);

// The translations of the statement shapes a connection has met: a statement's tokens with its literals as
// slots of their kind. Whatever a translation read of the schema holds until Clear (after DDL); what it chose
// by a literal's value is checked again for each statement that takes it over.
class TsqlShapeCache {
public:
  TsqlShapeCache();
  ~TsqlShapeCache();
  TsqlShapeCache(const TsqlShapeCache&) = delete;
  TsqlShapeCache& operator=(const TsqlShapeCache&) = delete;
  void Clear();

  struct Impl;
  Impl& Shapes() { return *F; }

private:
  std::unique_ptr<Impl> F;
};

// Translates a batch one node (statement, IF or block) at a time, so that a long script runs while it is read
// instead of being held translated whole. A statement that differs from the one before only in its literals
// keeps that one's translation with the new values, and one of a shape in ACache takes over its translation.
// The text must outlive the reader.
class TsqlBatchReader {
public:
  explicit TsqlBatchReader(std::string_view ASql, const TsqlTarget& ATarget = {},
                           TsqlShapeCache* ACache = nullptr);
  ~TsqlBatchReader();
  TsqlBatchReader(const TsqlBatchReader&) = delete;
  TsqlBatchReader& operator=(const TsqlBatchReader&) = delete;
  // The next node, valid until the next call; nullptr at the end. A refused construct raises EDatabaseError.
  const TsqlNode* Next();
  // The hint of the statement after the one Next() gave, when that statement has been read already (a
  // script's statements are read a few ahead), has one, and has not run lately; null otherwise.
  const TsqlNativeHint* NextHint() const;
  // The schema changes among the nodes read so far have run: the nodes after them read the columns' types
  // (until then a statement after a schema change reads none, as the types it would read may not hold).
  void SchemaRan();

private:
  struct Impl;
  std::unique_ptr<Impl> F;
};

// The heap a translation holds, about (each block with what the allocator adds to it): the caches that keep
// translations are bounded by it.
std::size_t TsqlHeapBytes(const std::string& AText);
std::size_t TsqlHeapBytes(const TsqlStatement& AStatement);
std::size_t TsqlHeapBytes(const std::vector<TsqlNode>& ANodes);

// The text of one rewritten statement, for tests and tools ("SELECT ..." in, SQLite's SQL out).
std::string RewriteTsqlStatement(std::string_view ASql, const TsqlTarget& ATarget = {});

} // namespace kalvero::sql
