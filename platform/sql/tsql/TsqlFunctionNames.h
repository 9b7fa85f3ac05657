// The names the rewritten SQL gives the layer's own SQLite functions and collations, with the forms of their
// arguments: the passes that write them and the native driver that registers them read them here.
#pragma once

#include <string>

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

} // namespace kalvero::sql
