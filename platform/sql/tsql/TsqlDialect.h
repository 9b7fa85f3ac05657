// The T-SQL dialect for SQLite: a batch is split into statements (no semicolons needed, as on the server),
// IF/ELSE and BEGIN/END blocks are kept as a small tree, and every statement is rewritten into SQLite's SQL
// or into an action for the driver (lock time-out, transactions, savepoints, variables, emulated procedures).
// A batch translated whole (TranslateTsql) runs only when every statement was accepted; one read node by node
// (TsqlBatchReader) is run inside a savepoint by the runner, so that a refusal still leaves nothing done.
#pragma once

#include "platform/rtl/Variant.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

// Names of the per-connection functions the rewritten SQL calls; the native driver registers them.
inline constexpr const char* FnIdentity = "tsql_identity";
inline constexpr const char* FnScopeIdentity = "tsql_scope_identity";
inline constexpr const char* FnSpid = "tsql_spid";
inline constexpr const char* FnTranCount = "tsql_trancount";
inline constexpr const char* FnRowCount = "tsql_rowcount";
inline constexpr const char* FnError = "tsql_error";
// The server's semantics that SQLite lacks; only the native driver has them (SqliteFunctions.h).
// Equality in the server's collation: product databases declare their text columns NOCASE, a name every
// SQLite tool knows, and our connections replace it; ordering by the locale goes through a second collation
// that only rewritten statements name, so that no index in a file depends on a locale.
inline constexpr const char* CollEqual = "NOCASE";
inline constexpr const char* CollOrder = "TSQL_ORDER";
inline constexpr const char* FnAdd = "tsql_add";       // a + b
inline constexpr const char* FnDivide = "tsql_divide"; // a / b
inline constexpr const char* FnModulo = "tsql_modulo"; // a % b
// (a, b, scale of a, scale of b, scale of the quotient) a / b of decimals, cut to the quotient's scale.
inline constexpr const char* FnDecimalDivide = "tsql_decimal_divide";
// (a, b, scale of a, scale of b, scale of the result, money) a + b, a - b, a * b of decimals and money,
// exact, rounded to the result's scale; money (1) has money's range.
// A scale of StoredScale is a decimal of no known scale (a product database's): its value is the decimal its
// stored value writes, and a result of that scale is the exact one.
inline constexpr int StoredScale = -1;
inline constexpr const char* FnDecimalAdd = "tsql_decimal_add";
inline constexpr const char* FnDecimalSubtract = "tsql_decimal_subtract";
inline constexpr const char* FnDecimalMultiply = "tsql_decimal_multiply";
// a + b, a - b, a * b of operands the server types as int: a result beyond the int range is its error 8115.
inline constexpr const char* FnIntAdd = "tsql_int_add";
inline constexpr const char* FnIntSubtract = "tsql_int_subtract";
inline constexpr const char* FnIntMultiply = "tsql_int_multiply";
// a / b of operands the server types as int: the least int by -1 is its error 8115.
inline constexpr const char* FnIntDivide = "tsql_int_divide";
// The same where an operand's type is not known: such a result is refused (the server gives it for bigint
// operands, its error for int ones).
inline constexpr const char* FnAnyAdd = "tsql_any_add";
inline constexpr const char* FnAnySubtract = "tsql_any_subtract";
inline constexpr const char* FnAnyMultiply = "tsql_any_multiply";
inline constexpr const char* FnAnyDivide = "tsql_any_divide";
// The same where an operand has a wider type: a whole result beyond 64 bits is refused (a numeric operand
// would give it), or is the server's error 8115 where both are bigint.
inline constexpr const char* FnWideAdd = "tsql_wide_add";
inline constexpr const char* FnWideSubtract = "tsql_wide_subtract";
inline constexpr const char* FnWideMultiply = "tsql_wide_multiply";
inline constexpr const char* FnBigintAdd = "tsql_bigint_add";
inline constexpr const char* FnBigintSubtract = "tsql_bigint_subtract";
inline constexpr const char* FnBigintMultiply = "tsql_bigint_multiply";
// (a, b, limit) a + b of two texts, cut at limit UTF-16 code units: the server cuts a result of no max
// operand at its type's largest length (8,000 for varchar, 4,000 for nvarchar).
inline constexpr const char* FnTextAdd = "tsql_text_add";
// (operands..., program) an expression of the operators above written flat, so that SQLite's parse does not
// nest deeper as it grows: the program lists in postfix order "." for the next operand and, for each
// operator, the name of its function with its further arguments after ':' ("tsql_decimal_add:2:1"),
// separated by blanks. (a + b) * c is (a, b, c, '. . tsql_int_add . tsql_int_multiply').
inline constexpr const char* FnArith = "tsql_arith";
// (sum, known) a SUM the server types as int: beyond the int range it is the server's error 8115 where the
// values are known to be int (known 1), and refused where their type is not known (known 0).
inline constexpr const char* FnIntSum = "tsql_int_sum";
// (value) SUM of decimal values of one scale (or of StoredScale: to the largest of theirs), or of money,
// exact: the function of ExactSumName.
inline std::string ExactSumName(int AScale, bool AMoney) {
  return AMoney                  ? std::string("tsql_exact_sum_money")
         : AScale == StoredScale ? std::string("tsql_exact_sum_stored")
                                 : "tsql_exact_sum_" + std::to_string(AScale);
}
// (value, operator) a value summed or averaged: a text is the server's error 8117.
inline constexpr const char* FnNumber = "tsql_number";
// (value, type) ABS and unary - of a value of the server's type named (NULL: not known): the least smallint,
// int or bigint is the server's error 8115; of a type not known, the least smallint or int is refused.
inline constexpr const char* FnAbs = "tsql_abs";
inline constexpr const char* FnNegate = "tsql_negate";
// "column" below: a column whose declared type the function needs, as "table|column", or "t1,t2|column" when
// the statement reads several tables and the column is not qualified (names in lower case).
inline constexpr const char* FnIsNull = "tsql_isnull";        // (a, b, column or type of a, or NULL)
inline constexpr const char* FnColumnValue = "tsql_colvalue"; // (column, text literal) as the column reads it
// "origin" below: the column of a value that becomes a date, 0 for a number, or NULL where it is not known; a
// whole number reads as an old row's yyyymmdd only from a date column.
inline constexpr const char* FnConvert = "tsql_convert"; // (value, type, length, style, origin[, a decimal
                                                         // source's scale])
// FnConvert's origin for a value whose type the typing pass found, where its value alone does not tell: the
// type's name ('float': its text is the server's style 0; 'money': it rounds into a whole number; 'varchar':
// a text stays itself; 'date': a date has no time in its text and goes from the year 1, also as the origin
// of a date function's operand).
inline constexpr const char* FloatSourceType = "'float'";
inline constexpr const char* MoneySourceType = "'money'";
inline constexpr const char* TextSourceType = "'varchar'"; // a text, never read as a date by its form
inline constexpr const char* DateSourceType = "'date'";
inline constexpr const char* FnCharIndex = "tsql_charindex"; // (find, text[, start])
inline constexpr const char* FnSubstring = "tsql_substring"; // (text, start, length)
// (text, find, with, limit) cut at limit UTF-16 code units where it is not 0.
inline constexpr const char* FnReplace = "tsql_replace";
inline constexpr const char* FnDatePart = "tsql_datepart"; // (part, date, origin)
// (part, number, date, origin, type) within the range of the date's type ("date", "datetime", ...).
inline constexpr const char* FnDateAdd = "tsql_dateadd";
inline constexpr const char* FnDateDiff = "tsql_datediff";        // (part, from, to, origin, origin)
inline constexpr const char* FnUpper = "tsql_upper";              // (text) per code point
inline constexpr const char* FnLower = "tsql_lower";              // (text) per code point
inline constexpr const char* FnRecursionLevel = "tsql_recursion"; // (level, limit): error 530 beyond it
// (value) an aggregate: the one value of a subquery's rows, NULL for none; two rows are the server's error
// 512
inline constexpr const char* FnSingle = "tsql_single";
// (value) a varchar value matched by LIKE, marked so that the match ignores its trailing blanks
inline constexpr const char* FnVarcharLike = "tsql_varchar_like";
// (value, length, fixed) a text stored into a column of that length, padded to it where fixed (char(n)); what
// is past the length is cut where it is only blanks, and the server's error 8152 otherwise.
inline constexpr const char* FnStoreText = "tsql_store_text";
// (number, message, state): raises the error THROW names.
inline constexpr const char* FnThrow = "tsql_throw";

// Where a connection keeps the statement it prepared from an expression's Sql, left in the expression by
// that connection so that running it again needs no lookup by text: valid while Owner is the number the
// connection's cache of statements has (a new one whenever the cache loses a statement), which no other
// connection's cache ever has. Copies of the expression copy it with the text it was made from; an
// expression's Sql does not change once it ran. The runner keeps there what kind of statement the Sql is
// (Kind: 0 until it knows), and where the table an INSERT writes to stands in the Sql once one has written a
// row (read from the text alone; in place, as the hint is copied with every statement a script repeats), as
// that is all it reads of the text when the statement runs again; a connection that prepares the Sql anew
// fills in the hint anew, and the runner reads them again.
struct TsqlNativeHint {
  std::uint64_t Owner = 0;
  void* Statement = nullptr;
  std::uint8_t Kind = 0;
  bool TargetKnown = false;
  std::uint16_t TargetLength = 0;
  std::uint32_t TargetAt = 0; // TsqlInsertTarget of the Sql is its TargetLength bytes from here, once known
};

// A piece of SQL with the names bound to ?1..?n: ":name" for a client parameter, "@name" for a batch
// variable, both in lower case (the server matches them without regard to case), or "#n" for Literals[n]. The
// literals of plain INSERT, UPDATE and DELETE statements are bound as values, so that a script of many
// statements that differ only in their values is prepared once.
struct TsqlExpr {
  std::string Sql;
  std::vector<std::string> Binds;
  // Padded in place where Pads says, by the connection that runs it (padding a padded text changes nothing).
  mutable std::vector<Variant> Literals;
  // Text literals (their places in Literals) stored into char(n) or nchar(n) columns, and n: each is padded
  // with blanks to n once it is read, where SQLite would pad it row by row (the translation holds for texts
  // of n or fewer).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Pads;
  mutable TsqlNativeHint Native; // filled in by the connection that runs it (see TsqlNativeHint)
  // A query's result columns the server types as text, 't' each (' ' for another or unknown type), up to the
  // last such; empty for none. A driver reads their values as texts, never as the dates they may look like.
  std::string TextColumns;
};

enum class TsqlAction : std::uint8_t {
  Sql,                 // run Sql
  Nothing,             // a session option with no meaning on SQLite
  LockTimeout,         // SET LOCK_TIMEOUT Number
  BeginTran,           // BEGIN TRANSACTION
  Commit,              // COMMIT TRANSACTION
  Rollback,            // ROLLBACK TRANSACTION
  Savepoint,           // SAVE TRANSACTION Name
  RollbackToSavepoint, // ROLLBACK TRANSACTION Name
  Declare,             // DECLARE @a ..., @b ... (Vars: name and optional initial value)
  SetVariable,         // SET @Name = Expr
  ExecProc,            // EXEC Name arg, ... (Vars: the arguments; Name of the output variable in Var)
  Truncate,            // TRUNCATE TABLE Name: run Sql (it deletes the rows), then the identity starts again
  // SELECT ... INTO #name: run Name (it makes the connection's temporary table with the select list's types),
  // then Sql (it fills it). An empty Name: the types were not known when the batch was read (a schema change
  // before it had not run), and the statement is refused should it run so.
  SelectInto
};

struct TsqlVar {
  std::string Var; // "@name" in lower case; for a procedure argument, the OUTPUT variable or empty
  TsqlExpr Value;  // empty Sql: no value (a declared variable starts as NULL)
  // A DECLARE's literal that the variable's type holds as it stands: its value is Value.Literals[0], assigned
  // without running a statement.
  bool Direct = false;
};

struct TsqlStatement {
  TsqlAction Action = TsqlAction::Sql;
  TsqlExpr Expr;
  std::int64_t Number = 0;
  std::string Name;
  std::vector<TsqlVar> Vars;
  std::string_view Text; // the statement as written (a view into the translated batch), for error reports
};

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

// What the SQLite connection offers. A connection without the functions and collations of the native
// driver (the SQLite ODBC driver) gets SQLite's own operators and comparisons.
struct TsqlTarget {
  bool ServerFunctions = true;
  // The declared type of a column given as "table|column" (see FnColumnValue), empty when unknown. With it,
  // a text literal stored into or compared with a column that is known not to hold dates, or a datetime
  // column's literal already in the stored form that the column keeps, is bound as it stands instead of
  // going through FnColumnValue, which would give it back unchanged row by row.
  std::function<std::string(std::string_view AColumn)> ColumnType = {};
  // The kinds of the values bound to the client's parameters, each as its TsqlParamKind letter, the length of
  // the name in decimal digits, ':' and the name (as the client gave it, without the colon):
  // "i6:Numbert4:Name". The length keeps a name's characters (a comma, a digit) from reading as another
  // entry. A parameter is typed by its kind (names match without regard to case); one not listed is not
  // typed. The translation holds for these kinds only.
  std::string_view ParamKinds = {};
  // Whether a native statement compiles on the connection (prepared and dropped, never run). A scalar
  // subquery nested deeply in others is written once before the query of the outermost subquery around it,
  // as a common table expression, when it compiles alone: then it reads no column of the queries around it.
  // SQLite's parser takes about 18 levels of nested SELECTs, the server 32 levels of subqueries.
  std::function<bool(std::string_view ANativeSql)> Compiles = {};
};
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
