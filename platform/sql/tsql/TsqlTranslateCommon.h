// The words, limits and literal forms the translation's units share.
#pragma once

#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlFunctionNames.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pthread.h>
#include <unordered_map>
#include <unordered_set>

namespace kalvero::sql::translate {

// SQLite's time of the arguments ATime ("'now','localtime'") as a datetime: its milliseconds rounded to the
// 1/300 s steps as DateTimeStepMs rounds them (a second is a whole 1,000 of SQLite's milliseconds). Written
// in SQLite's own terms, it also holds in a default that the file keeps.
inline std::string SqliteTimeAsDateTime(std::string_view ATime) {
  return "strftime('%Y-%m-%d %H:%M:%f', ((CAST(round(julianday(" + std::string(ATime) +
         ") * 86400000) AS INTEGER) * 3 + 5) / 10 * 10 + 1) / 3 / 86400000.0)";
}
// The server's clock (SQLite's is the same within a step of a statement); made where a statement is written,
// not at start.
inline std::string LocalNow() {
  return SqliteTimeAsDateTime("'now','localtime'");
}
inline std::string UtcNow() {
  return SqliteTimeAsDateTime("'now'");
}

[[noreturn]] inline void Refuse(std::string_view AConstruct, std::string_view AStatement) {
  throw EDatabaseError("T-SQL construct not supported on SQLite: " + std::string(AConstruct),
                       NativeNotSupported, "42000", "SQLite", AStatement);
}

// Blocks and expressions nest by recursion here: deeper than this the server refuses too, and the stack of a
// worker thread (2 MB) must hold the levels with room to spare, also in a build with sanitizers.
inline constexpr int MaxNesting = 128;
// Subqueries nest 32 levels deep at most, as on the server.
inline constexpr std::size_t MaxSubqueryNesting = 32;

// A level takes far more stack in a build without optimisation or with sanitizers, and a thread's stack may
// be smaller than a worker's: a level is also refused when less than this is left below it.
inline constexpr std::size_t MinStackRoom = 256 * 1024;

// The lowest address of this thread's stack; null when it cannot be told.
[[gnu::noinline]] inline const char* StackLow() {
  const char* R = nullptr;
  pthread_attr_t A;
  if (pthread_getattr_np(pthread_self(), &A) == 0) {
    void* Addr = nullptr;
    std::size_t Size = 0;
    if (pthread_attr_getstack(&A, &Addr, &Size) == 0) R = static_cast<const char*>(Addr);
    pthread_attr_destroy(&A);
  }
  return R;
}
// What is left of this thread's stack below the caller's frame; the most a size_t holds when it cannot be
// told.
inline std::size_t StackRoom() {
  // Set on first use, not by a dynamic initialiser: this is asked at every level of every expression typed,
  // where such an initialiser's guard would cost a call each time.
  constinit thread_local const char* Low = nullptr;
  constinit thread_local bool Known = false;
  if (!Known) [[unlikely]] {
    Low = StackLow();
    Known = true;
  }
  const char* Here = static_cast<const char*>(__builtin_frame_address(0));
  return Low && Here > Low ? static_cast<std::size_t>(Here - Low) : SIZE_MAX;
}

// Whether a decimal number literal keeps its value in a REAL, as SQLite holds it: the server keeps every
// digit, so one of more digits than a REAL holds gives its result only where the REAL still writes it back.
// A literal with an exponent is a float on the server too.
inline bool ExactInReal(std::string_view X) {
  std::size_t Digits = 0, Point = std::string_view::npos;
  for (std::size_t I = 0; I < X.size(); ++I) {
    if (X[I] == 'e' || X[I] == 'E') return true;
    if (X[I] == '.')
      Point = I;
    else
      ++Digits;
  }
  if (Digits <= 15) return true;
  if (Point == std::string_view::npos) {
    long long N = 0;
    const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
    if (R.ec == std::errc() && R.ptr == X.data() + X.size()) return true; // a bigint
  }
  double D = 0;
  const auto R = std::from_chars(X.data(), X.data() + X.size(), D);
  if (R.ec != std::errc() || R.ptr != X.data() + X.size()) return false;
  const int Decimals = Point == std::string_view::npos ? 0 : static_cast<int>(X.size() - Point - 1);
  char Buf[400];
  const int N = std::snprintf(Buf, sizeof Buf, "%.*f", Decimals, D);
  std::string_view Written = X;
  while (Written.size() > 1 && Written[0] == '0' && Written[1] != '.') Written.remove_prefix(1);
  const bool NoLead = !Written.empty() && Written[0] == '.';
  const std::string_view Back(Buf + (NoLead && Buf[0] == '0' ? 1 : 0),
                              N > 0 ? static_cast<std::size_t>(N) - (NoLead && Buf[0] == '0' ? 1 : 0) : 0);
  return N > 0 && N < static_cast<int>(sizeof Buf) && Back == Written;
}

[[noreturn]] inline void RefuseNesting(std::string_view AStatement) {
  throw EDatabaseError(
      "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up "
      "into smaller queries.",
      191, "42000", "SQLite", AStatement);
}

// Whether AText holds any of the bytes of ASet: find_first_of makes a call per byte of AText, and names are
// checked so on every column reference.
[[gnu::always_inline]] inline bool HasAnyOf(std::string_view AText, std::string_view ASet) {
  for (const char C : AText)
    for (const char X : ASet)
      if (C == X) return true;
  return false;
}

// Upper-cases a short word into ABuf; empty when it is too long to be a keyword.
inline std::string_view UpperShort(std::string_view AWord, char (&ABuf)[32]) {
  if (AWord.size() > sizeof ABuf) return {};
  for (std::size_t I = 0; I < AWord.size(); ++I) {
    const char C = AWord[I];
    ABuf[I] = C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
  }
  return std::string_view(ABuf, AWord.size());
}

// The server's reserved keywords: none of them is ever an alias (of a table, a derived table, a common table
// expression or a result column) unless delimited. Each word's class tells it (KwReserved).
// clang-format off
inline constexpr std::array<std::string_view, 185> ReservedWords = {
    "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUTHORIZATION", "BACKUP", "BEGIN", "BETWEEN", "BREAK",
    "BROWSE", "BULK", "BY", "CASCADE", "CASE", "CHECK", "CHECKPOINT", "CLOSE", "CLUSTERED", "COALESCE",
    "COLLATE", "COLUMN", "COMMIT", "COMPUTE", "CONSTRAINT", "CONTAINS", "CONTAINSTABLE", "CONTINUE",
    "CONVERT", "CREATE", "CROSS", "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
    "CURRENT_USER", "CURSOR", "DATABASE", "DBCC", "DEALLOCATE", "DECLARE", "DEFAULT", "DELETE", "DENY",
    "DESC", "DISK", "DISTINCT", "DISTRIBUTED", "DOUBLE", "DROP", "DUMP", "ELSE", "END", "ERRLVL", "ESCAPE",
    "EXCEPT", "EXEC", "EXECUTE", "EXISTS", "EXIT", "EXTERNAL", "FETCH", "FILE", "FILLFACTOR", "FOR",
    "FOREIGN", "FREETEXT", "FREETEXTTABLE", "FROM", "FULL", "FUNCTION", "GOTO", "GRANT", "GROUP", "HAVING",
    "HOLDLOCK", "IDENTITY", "IDENTITYCOL", "IDENTITY_INSERT", "IF", "IN", "INDEX", "INNER", "INSERT",
    "INTERSECT", "INTO", "IS", "JOIN", "KEY", "KILL", "LEFT", "LIKE", "LINENO", "LOAD", "MERGE", "NATIONAL",
    "NOCHECK", "NONCLUSTERED", "NOT", "NULL", "NULLIF", "OF", "OFF", "OFFSETS", "ON", "OPEN",
    "OPENDATASOURCE", "OPENQUERY", "OPENROWSET", "OPENXML", "OPTION", "OR", "ORDER", "OUTER", "OVER",
    "PERCENT", "PIVOT", "PLAN", "PRECISION", "PRIMARY", "PRINT", "PROC", "PROCEDURE", "PUBLIC", "RAISERROR",
    "READ", "READTEXT", "RECONFIGURE", "REFERENCES", "REPLICATION", "RESTORE", "RESTRICT", "RETURN", "REVERT",
    "REVOKE", "RIGHT", "ROLLBACK", "ROWCOUNT", "ROWGUIDCOL", "RULE", "SAVE", "SCHEMA", "SECURITYAUDIT",
    "SELECT", "SEMANTICKEYPHRASETABLE", "SEMANTICSIMILARITYDETAILSTABLE", "SEMANTICSIMILARITYTABLE",
    "SESSION_USER", "SET", "SETUSER", "SHUTDOWN", "SOME", "STATISTICS", "SYSTEM_USER", "TABLE", "TABLESAMPLE",
    "TEXTSIZE", "THEN", "TO", "TOP", "TRAN", "TRANSACTION", "TRIGGER", "TRUNCATE", "TRY_CONVERT", "TSEQUAL",
    "UNION", "UNIQUE", "UNPIVOT", "UPDATE", "UPDATETEXT", "USE", "USER", "VALUES", "VARYING", "VIEW",
    "WAITFOR", "WHEN", "WHERE", "WHILE", "WITH", "WITHIN", "WRITETEXT"};
// clang-format on

// SQLite's keywords that the server does not reserve (the others are never a name here unless delimited): a
// name of one of these is written delimited, where SQLite would read its own word (ISNULL a postfix
// operator, LIMIT a clause) and the server reads a name. Each word's class tells it (KwSqlite).
// clang-format off
inline constexpr std::array<std::string_view, 67> SqliteWords = {
    "ABORT", "ACTION", "AFTER", "ALWAYS", "ANALYZE", "ATTACH", "AUTOINCREMENT", "BEFORE", "CAST", "CONFLICT",
    "DEFERRABLE", "DEFERRED", "DETACH", "DO", "EACH", "EXCLUDE", "EXCLUSIVE", "EXPLAIN", "FAIL", "FILTER",
    "FIRST", "FOLLOWING", "GENERATED", "GLOB", "GROUPS", "IGNORE", "IMMEDIATE", "INDEXED", "INITIALLY",
    "INSTEAD", "ISNULL", "LAST", "LIMIT", "MATCH", "MATERIALIZED", "NATURAL", "NO", "NOTHING", "NOTNULL",
    "NULLS", "OFFSET", "OTHERS", "PARTITION", "PRAGMA", "PRECEDING", "QUERY", "RAISE", "RANGE", "RECURSIVE",
    "REGEXP", "REINDEX", "RELEASE", "RENAME", "REPLACE", "RETURNING", "ROW", "ROWS", "SAVEPOINT", "TEMP",
    "TEMPORARY", "TIES", "UNBOUNDED", "USING", "VACUUM", "VIRTUAL", "WINDOW", "WITHOUT"};
// clang-format on

template <const auto& AList> bool InList(std::string_view AWord) {
  // One hash set per list, made on first use: every word of a long script is looked up here.
  static const std::unordered_set<std::string_view> Set(AList.begin(), AList.end());
  char Buf[32];
  const std::string_view U = UpperShort(AWord, Buf);
  return !U.empty() && Set.count(U) != 0;
}

inline constexpr std::array<std::string_view, 17> TableHints = {
    "NOLOCK",       "READUNCOMMITTED", "READCOMMITTED",     "READPAST", "UPDLOCK",  "ROWLOCK",
    "HOLDLOCK",     "TABLOCK",         "TABLOCKX",          "PAGLOCK",  "XLOCK",    "REPEATABLEREAD",
    "SERIALIZABLE", "NOWAIT",          "READCOMMITTEDLOCK", "NOEXPAND", "FORCESEEK"};

// THROW starts a statement only where a number or variable follows it (KwThrow).
inline constexpr std::array<std::string_view, 38> Starters = {
    "SELECT", "INSERT", "UPDATE",    "DELETE",  "SET",    "DECLARE",  "IF",         "ELSE",
    "BEGIN",  "END",    "EXEC",      "EXECUTE", "COMMIT", "ROLLBACK", "SAVE",       "CREATE",
    "DROP",   "ALTER",  "TRUNCATE",  "WHILE",   "PRINT",  "RETURN",   "DBCC",       "KILL",
    "USE",    "GOTO",   "RAISERROR", "OPEN",    "FETCH",  "CLOSE",    "DEALLOCATE", "GRANT",
    "REVOKE", "DENY",   "BACKUP",    "RESTORE", "MERGE",  "WAITFOR"};

// Words the rewriter acts on; every other word is copied as it stands.
inline constexpr std::array<std::string_view, 51> SpecialWords = {"ISNULL",
                                                                  "ABS",
                                                                  "SUM",
                                                                  "UPPER",
                                                                  "LOWER",
                                                                  "AVG",
                                                                  "REPLACE",
                                                                  "YEAR",
                                                                  "MONTH",
                                                                  "DAY",
                                                                  "SUBSTRING",
                                                                  "GETDATE",
                                                                  "GETUTCDATE",
                                                                  "XACT_STATE",
                                                                  "LEN",
                                                                  "CHARINDEX",
                                                                  "SPACE",
                                                                  "CONVERT",
                                                                  "CAST",
                                                                  "OBJECT_ID",
                                                                  "OBJECTPROPERTY",
                                                                  "COLUMNPROPERTY",
                                                                  "INDEXPROPERTY",
                                                                  "SERVERPROPERTY",
                                                                  "DATABASEPROPERTYEX",
                                                                  "DB_NAME",
                                                                  "USER_NAME",
                                                                  "NEWID",
                                                                  "SCOPE_IDENTITY",
                                                                  "IDENT_CURRENT",
                                                                  "DATALENGTH",
                                                                  "DATEADD",
                                                                  "DATEDIFF",
                                                                  "DATEPART",
                                                                  "CURRENT_TIMESTAMP",
                                                                  "CURRENT_USER",
                                                                  "SESSION_USER",
                                                                  "SYSTEM_USER",
                                                                  "USER",
                                                                  "TOP",
                                                                  "UNION",
                                                                  "EXCEPT",
                                                                  "INTERSECT",
                                                                  "WITH",
                                                                  "OPTION",
                                                                  "APPLY",
                                                                  "PIVOT",
                                                                  "UNPIVOT",
                                                                  "OUTPUT",
                                                                  "OUTER",
                                                                  "IDENTITY"};

// Words that keep SQLite from taking a statement's literals as bound values.
inline constexpr std::array<std::string_view, 9> LiteralBlockers = {
    "CAST", "CONVERT", "ORDER", "GROUP", "SELECT", "TOP", "LIMIT", "SPACE", "RETURNING"};

// Words around which the server's semantics are rewritten: clauses that order or group, and operators that
// compare.
inline constexpr std::array<std::string_view, 25> SemanticWords = {
    "BY",    "ASC",   "DESC",   "MIN",    "MAX", "IN",        "BETWEEN", "NOT",    "SET",
    "FROM",  "WHERE", "HAVING", "OPTION", "FOR", "UNION",     "EXCEPT",  "SELECT", "INTERSECT",
    "GROUP", "ORDER", "INTO",   "WITH",   "ON",  "PARTITION", "DISTINCT"};

// Words that end a select list item, an ORDER BY or GROUP BY list, or a table's alias.
inline constexpr std::array<std::string_view, 31> ClauseWords = {
    "FROM",      "INTO",   "WHERE", "GROUP", "ORDER", "HAVING", "UNION",  "EXCEPT",
    "INTERSECT", "OPTION", "FOR",   "ON",    "JOIN",  "INNER",  "LEFT",   "RIGHT",
    "FULL",      "CROSS",  "OUTER", "SET",   "WITH",  "VALUES", "SELECT", "DEFAULT",
    "AND",       "OR",     "WHEN",  "THEN",  "ELSE",  "END",    "OUTPUT"};

// Words that end an ORDER BY or GROUP BY list.
inline constexpr std::array<std::string_view, 11> ListEnders = {
    "HAVING", "ORDER", "OPTION", "FOR", "UNION", "EXCEPT", "INTERSECT", "WITH", "FROM", "WHERE", "INTO"};

// Words that are never an operand of an arithmetic operator, nor a column.
inline constexpr std::array<std::string_view, 33> NotOperands = {
    "SELECT", "WHERE",  "AND",       "OR",       "NOT",     "ON",     "WHEN",   "THEN",   "ELSE",
    "CASE",   "IN",     "IS",        "LIKE",     "BETWEEN", "AS",     "BY",     "SET",    "VALUES",
    "FROM",   "JOIN",   "HAVING",    "DISTINCT", "TOP",     "ALL",    "EXISTS", "RETURN", "INTO",
    "UNION",  "EXCEPT", "INTERSECT", "ESCAPE",   "NULL",    "COLLATE"};

inline constexpr std::uint32_t KwStarter = 1, KwSpecial = 2, KwHint = 4, KwBlocker = 8, KwClause = 16,
                               KwSemantic = 32, KwBlock = 64, KwNotOperand = 128,
                               // The lists InWords is asked most about, answered from the token's classes.
    KwClauseWord = 256, KwListEnder = 512,
                               // Not words: the operators a statement's end is found by, and those of
                               // arithmetic (IsArithAt) and comparison (IsComparisonAt).
    KwOpen = 1024, KwClose = 2048, KwSemicolon = 4096, KwArith = 8192, KwComparison = 16384,
                               // A word: the server's reserved keywords (ReservedWords).
    KwReserved = 32768,
                               // A word: SQLite's keywords the server does not reserve (SqliteWords).
    KwSqlite = 65536,
                               // THROW, which starts a statement where IsStarterAt finds it so and is a
                               // name everywhere else (the server does not reserve it).
    KwThrow = 131072;

// Calls AAdd(word, class) for each keyword of each class.
template <class F> constexpr void ForEachKeyword(F&& AAdd) {
  for (std::string_view W : Starters) AAdd(W, KwStarter);
  for (std::string_view W : SpecialWords) AAdd(W, KwSpecial);
  for (std::string_view W : TableHints) AAdd(W, KwHint);
  for (std::string_view W : LiteralBlockers) AAdd(W, KwBlocker);
  for (std::string_view W : SemanticWords) AAdd(W, KwSemantic);
  for (std::string_view W : {"CASE", "END", "VALUES", "SET", "SELECT"}) AAdd(W, KwClause);
  for (std::string_view W : {"IF", "BEGIN", "ELSE", "END"}) AAdd(W, KwBlock);
  for (std::string_view W : NotOperands) AAdd(W, KwNotOperand);
  for (std::string_view W : ClauseWords) AAdd(W, KwClauseWord);
  for (std::string_view W : ListEnders) AAdd(W, KwListEnder);
  for (std::string_view W : ReservedWords) AAdd(W, KwReserved);
  for (std::string_view W : SqliteWords) AAdd(W, KwSqlite);
  AAdd("THROW", KwThrow);
}

// The classes of the keywords of at most eight bytes, by their FoldedWord in an open-addressed table made at
// compile time: every word of a script is classified, most of them with one probe.
struct ShortKeyword {
  std::uint64_t Folded = 0; // 0: an empty slot (no word folds to 0)
  std::uint32_t Class = 0;
};
inline constexpr std::size_t ShortKeywordSlots = 1024;
constexpr std::size_t ShortKeywordSlot(std::uint64_t AFolded) {
  return static_cast<std::size_t>((AFolded * 0x9E3779B97F4A7C15u) >> 54); // the top ten bits
}
inline constexpr auto ShortKeywords = [] {
  std::array<ShortKeyword, ShortKeywordSlots> A{};
  ForEachKeyword([&A](std::string_view W, std::uint32_t C) {
    if (W.size() > 8) return;
    const std::uint64_t F = FoldedWord(W);
    for (std::size_t I = ShortKeywordSlot(F);; I = (I + 1) % ShortKeywordSlots) {
      if (A[I].Folded == 0) A[I].Folded = F;
      if (A[I].Folded == F) {
        A[I].Class |= C;
        return;
      }
    }
  });
  return A;
}();

// WordClass of a word of nine to 31 bytes. Not inline: the short words' lookup is, into every loop that
// reads tokens, and this one's setting up would be too.
[[gnu::noinline]] inline std::uint32_t LongWordClass(std::string_view AWord) {
  // Longer words by first letter and length: a compare or two.
  using Bucket = std::vector<std::string_view>;
  struct Long {
    std::array<Bucket, 27 * 32> Words;
    std::array<std::vector<std::uint32_t>, 27 * 32> Classes;
  };
  static const Long Classes = [] {
    Long A;
    ForEachKeyword([&A](std::string_view W, std::uint32_t C) {
      if (W.size() <= 8) return;
      const std::size_t At = static_cast<std::size_t>(W[0] - 'A') * 32 + W.size();
      Bucket& B = A.Words[At];
      const auto It = std::find(B.begin(), B.end(), W);
      if (It != B.end()) {
        A.Classes[At][static_cast<std::size_t>(It - B.begin())] |= C;
        return;
      }
      B.push_back(W);
      A.Classes[At].push_back(C);
    });
    return A;
  }();
  const char First = static_cast<char>(AWord[0] & ~0x20);
  if (First < 'A' || First > 'Z') return 0;
  const std::size_t At = static_cast<std::size_t>(First - 'A') * 32 + AWord.size();
  const Bucket& B = Classes.Words[At];
  // The first letters are the same (the bucket's); the others are folded as they are compared.
  for (std::size_t K = 0; K < B.size(); ++K) {
    const std::string_view W = B[K];
    std::size_t I = 1;
    while (I < W.size() && AsciiUpperChar(AWord[I]) == W[I]) ++I;
    if (I == W.size()) return Classes.Classes[At][K];
  }
  return 0;
}

// WordClass of a word of one to eight bytes, by its FoldedWord.
inline std::uint32_t ShortWordClass(std::uint64_t AFolded) {
  for (std::size_t I = ShortKeywordSlot(AFolded);; I = (I + 1) % ShortKeywordSlots) {
    const ShortKeyword& E = ShortKeywords[I];
    if (E.Folded == AFolded) return E.Class;
    if (E.Folded == 0) return 0;
  }
}

// AFolded: the word's FoldedWord, when it has at most eight bytes.
inline std::uint32_t WordClass(std::string_view AWord, std::uint64_t AFolded) {
  if (AWord.empty() || AWord.size() >= 32) return 0;
  if (AWord.size() > 8) return LongWordClass(AWord);
  return ShortWordClass(AFolded);
}
inline std::uint32_t WordClass(std::string_view AWord) {
  return WordClass(AWord, FoldedWord(AWord));
}

// Statements the dialect never runs on SQLite: batch control flow and server administration.
inline constexpr std::array<std::string_view, 20> RefusedLeads = {
    "WHILE", "PRINT",      "RETURN", "DBCC",   "KILL", "USE",    "GOTO",    "RAISERROR", "OPEN",    "FETCH",
    "CLOSE", "DEALLOCATE", "GRANT",  "REVOKE", "DENY", "BACKUP", "RESTORE", "MERGE",     "WAITFOR", "BREAK"};

// Functions that SQLite's namesake runs with the server's result for the values the system passes; every
// other function the rewriting does not translate is refused by name.
inline constexpr std::array<std::string_view, 9> PassedFunctions = {
    "COUNT", "SUM", "MIN", "MAX", "ABS", "LTRIM", "RTRIM", "NULLIF", "COALESCE"};

// Words that a "(" follows without calling a function: keywords, and the words that name a table or a list
// of columns before it.
inline constexpr std::array<std::string_view, 22> NotCallers = {
    "OVER",       "ANY",        "SOME",  "KEY",    "UNIQUE", "CHECK", "PRIMARY", "FOREIGN",
    "REFERENCES", "CONSTRAINT", "INDEX", "TABLE",  "USING",  "EXEC",  "EXECUTE", "APPLY",
    "INTO",       "JOIN",       "FROM",  "UPDATE", "INSERT", "AS"};

// The session options the layer knows, with the values it takes: the layer's own rule, or a value that
// changes nothing it does. Every other value, and every other option, is refused by name.
struct SessionOption {
  std::string_view Name;                   // its words, a blank between two ("TRANSACTION ISOLATION LEVEL")
  bool On = false, Off = false;            // an option set ON or OFF: the values taken
  std::int64_t Min = 1, Max = 0;           // the whole numbers taken (none where Min > Max)
  std::array<std::string_view, 4> Words{}; // the words taken, a blank between two ("READ COMMITTED")
  bool Switch() const { return On || Off; }
};
inline constexpr std::array<SessionOption, 16> SessionOptions = {{
    {"ANSI_NULLS", true, false},              // OFF: NULL would compare equal to NULL
    {"CONCAT_NULL_YIELDS_NULL", true, false}, // OFF: NULL would concatenate as an empty text
    {"ANSI_WARNINGS", true, false},           // OFF: an over-long text would be cut where 8152 is raised
    {"QUOTED_IDENTIFIER", true, false},       // OFF: a double-quoted token would be a text, not a name
    {"ANSI_PADDING", true, false},      // OFF: new columns would trim trailing blanks and keep char unpadded
    {"ANSI_NULL_DFLT_ON", true, false}, // OFF: a new column that says neither NULL nor NOT NULL would take
                                        // the database's default
    {"ARITHABORT", true, true}, // with ANSI_WARNINGS ON an arithmetic error ends the statement either way
    {"NUMERIC_ROUNDABORT", false, true},    // ON: a value rounded to its scale would be error 8115 instead
    {"NOCOUNT", false, true},               // ON: the client would be given no count of the rows changed
    {"IMPLICIT_TRANSACTIONS", false, true}, // ON: a statement would open a transaction left for the client
    {"XACT_ABORT", false, true},            // ON: an error would roll the whole transaction back
    // The client's own size: no returned text is cut, as the layer never cuts one.
    {.Name = "TEXTSIZE", .Min = 2147483647, .Max = 2147483647},
    // Only DATEPART(weekday) and DATEPART(week) read the first day of the week, and they are refused.
    {.Name = "DATEFIRST", .Min = 1, .Max = 7},
    // SQLite picks no deadlock victim: a wait ends at the lock time-out.
    {.Name = "DEADLOCK_PRIORITY", .Min = -10, .Max = 10, .Words = {"LOW", "NORMAL", "HIGH"}},
    // SQLite's transactions are serializable (a snapshot that another writer has passed cannot write):
    // results every level allows. SNAPSHOT is an error on the server unless a database option allows it.
    {.Name = "TRANSACTION ISOLATION LEVEL",
     .Words = {"READ UNCOMMITTED", "READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"}},
    // Carried out by the connection: -1 waits without end, 0 not at all, a positive number so many
    // milliseconds. The server documents no other negative number.
    {.Name = "LOCK_TIMEOUT", .Min = -1, .Max = 2147483647},
}};

// The functions called without parentheses that give the database user's name (a sysname): the connection's
// user, which owns the file, is dbo, the one user the catalog views show.
inline constexpr std::array<std::string_view, 3> UserWords = {"CURRENT_USER", "SESSION_USER", "USER"};

// The words a column's DEFAULT may be without parentheses: NULL and the functions called without them.
inline constexpr std::array<std::string_view, 6> NiladicDefaults = {
    "NULL", "CURRENT_TIMESTAMP", "CURRENT_USER", "SESSION_USER", "SYSTEM_USER", "USER"};

// The form of a number literal that a translation chose by: whole or not, and for a whole number the range
// it lies in; or, for a text literal given to a datetime column (DateText), whether the column keeps it as
// it stands.
struct LiteralForm {
  bool Whole = true;
  long long Min = LLONG_MIN, Max = LLONG_MAX;
  bool DateText = false, Kept = false;
  // A divisor: a number that is zero (the server's error) or one that is not (SQLite's operator).
  bool Divisor = false, Zero = false;
  // A decimal number of at most IntDigits whole digits and Scale decimals, as a DECIMAL column keeps it, or
  // (Exact) of just as many, as a quotient's scale follows them; Exact without a scale: a float literal.
  int Scale = -1, IntDigits = 0;
  bool Exact = false;
  // A text of at most as many UTF-16 code units (-1: not a text's form).
  int MaxUnits = -1;
  // A text of just as many UTF-16 code units, which its type's length is (-1: not a text's form).
  int Units = -1;
  bool operator==(const LiteralForm&) const = default;
};

// The literals a translation chose conversions by: their place among the statement's literals, and the form
// the value must have.
using LiteralForms = std::vector<std::pair<std::size_t, LiteralForm>>;

// The most operands of one arithmetic expression (SQLite's own parser takes 1,000).
inline constexpr std::size_t MaxChainOperands = 2000;

// The most values SQLite binds to one statement (its SQLITE_MAX_VARIABLE_NUMBER).
inline constexpr std::size_t MaxBoundValues = 32766;

} // namespace kalvero::sql::translate
