#include "platform/sql/tsql/TsqlDialect.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/RandomEviction.h"
#include "platform/sql/tsql/TsqlDates.h"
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

namespace kalvero::sql {

namespace {

constexpr const char* LocalNow = "strftime('%Y-%m-%d %H:%M:%f','now','localtime')";
constexpr const char* UtcNow = "strftime('%Y-%m-%d %H:%M:%f','now')";

[[noreturn]] void Refuse(std::string_view AConstruct, std::string_view AStatement) {
  throw EDatabaseError("T-SQL construct not supported on SQLite: " + std::string(AConstruct),
                       NativeNotSupported, "42000", "SQLite", AStatement);
}

// Blocks and expressions nest by recursion here: deeper than this the server refuses too, and the stack of a
// worker thread (2 MB) must hold the levels with room to spare, also in a build with sanitizers.
constexpr int MaxNesting = 128;

// A level takes far more stack in a build without optimisation or with sanitizers, and a thread's stack may
// be smaller than a worker's: a level is also refused when less than this is left below it.
constexpr std::size_t MinStackRoom = 256 * 1024;

// What is left of this thread's stack below the caller's frame; the most a size_t holds when it cannot be
// told.
std::size_t StackRoom() {
  thread_local const char* const Low = [] {
    const char* R = nullptr;
    pthread_attr_t A;
    if (pthread_getattr_np(pthread_self(), &A) == 0) {
      void* Addr = nullptr;
      std::size_t Size = 0;
      if (pthread_attr_getstack(&A, &Addr, &Size) == 0) R = static_cast<const char*>(Addr);
      pthread_attr_destroy(&A);
    }
    return R;
  }();
  const char* Here = static_cast<const char*>(__builtin_frame_address(0));
  return Low && Here > Low ? static_cast<std::size_t>(Here - Low) : SIZE_MAX;
}

// Whether a decimal number literal keeps its value in a REAL, as SQLite holds it: the server keeps every
// digit, so one of more digits than a REAL holds gives its result only where the REAL still writes it back.
// A literal with an exponent is a float on the server too.
bool ExactInReal(std::string_view X) {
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

[[noreturn]] void RefuseNesting(std::string_view AStatement) {
  throw EDatabaseError(
      "Some part of your SQL statement is nested too deeply. Rewrite the query or break it up "
      "into smaller queries.",
      191, "42000", "SQLite", AStatement);
}

// Upper-cases a short word into ABuf; empty when it is too long to be a keyword.
std::string_view UpperShort(std::string_view AWord, char (&ABuf)[32]) {
  if (AWord.size() > sizeof ABuf) return {};
  for (std::size_t I = 0; I < AWord.size(); ++I) {
    const char C = AWord[I];
    ABuf[I] = C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C;
  }
  return std::string_view(ABuf, AWord.size());
}

template <const auto& AList> bool InList(std::string_view AWord) {
  // One hash set per list, made on first use: every word of a long script is looked up here.
  static const std::unordered_set<std::string_view> Set(AList.begin(), AList.end());
  char Buf[32];
  const std::string_view U = UpperShort(AWord, Buf);
  return !U.empty() && Set.count(U) != 0;
}

constexpr std::array<std::string_view, 17> TableHints = {
    "NOLOCK",       "READUNCOMMITTED", "READCOMMITTED",     "READPAST", "UPDLOCK",  "ROWLOCK",
    "HOLDLOCK",     "TABLOCK",         "TABLOCKX",          "PAGLOCK",  "XLOCK",    "REPEATABLEREAD",
    "SERIALIZABLE", "NOWAIT",          "READCOMMITTEDLOCK", "NOEXPAND", "FORCESEEK"};

constexpr std::array<std::string_view, 39> Starters = {
    "SELECT", "INSERT", "UPDATE",    "DELETE",  "SET",    "DECLARE",  "IF",         "ELSE",
    "BEGIN",  "END",    "EXEC",      "EXECUTE", "COMMIT", "ROLLBACK", "SAVE",       "CREATE",
    "DROP",   "ALTER",  "TRUNCATE",  "WHILE",   "PRINT",  "RETURN",   "DBCC",       "KILL",
    "USE",    "GOTO",   "RAISERROR", "OPEN",    "FETCH",  "CLOSE",    "DEALLOCATE", "GRANT",
    "REVOKE", "DENY",   "BACKUP",    "RESTORE", "MERGE",  "WAITFOR",  "THROW"};

// Words the rewriter acts on; every other word is copied as it stands.
constexpr std::array<std::string_view, 47> SpecialWords = {"ISNULL",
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
constexpr std::array<std::string_view, 9> LiteralBlockers = {"CAST", "CONVERT", "ORDER", "GROUP",    "SELECT",
                                                             "TOP",  "LIMIT",   "SPACE", "RETURNING"};

// Words around which the server's semantics are rewritten: clauses that order or group, and operators that
// compare.
constexpr std::array<std::string_view, 25> SemanticWords = {
    "BY",    "ASC",   "DESC",   "MIN",    "MAX", "IN",        "BETWEEN", "NOT",    "SET",
    "FROM",  "WHERE", "HAVING", "OPTION", "FOR", "UNION",     "EXCEPT",  "SELECT", "INTERSECT",
    "GROUP", "ORDER", "INTO",   "WITH",   "ON",  "PARTITION", "DISTINCT"};

// Words that end a select list item, an ORDER BY or GROUP BY list, or a table's alias.
constexpr std::array<std::string_view, 31> ClauseWords = {
    "FROM",      "INTO",   "WHERE", "GROUP", "ORDER", "HAVING", "UNION",  "EXCEPT",
    "INTERSECT", "OPTION", "FOR",   "ON",    "JOIN",  "INNER",  "LEFT",   "RIGHT",
    "FULL",      "CROSS",  "OUTER", "SET",   "WITH",  "VALUES", "SELECT", "DEFAULT",
    "AND",       "OR",     "WHEN",  "THEN",  "ELSE",  "END",    "OUTPUT"};

// Words that end an ORDER BY or GROUP BY list.
constexpr std::array<std::string_view, 11> ListEnders = {
    "HAVING", "ORDER", "OPTION", "FOR", "UNION", "EXCEPT", "INTERSECT", "WITH", "FROM", "WHERE", "INTO"};

// Words that are never an operand of an arithmetic operator, nor a column.
constexpr std::array<std::string_view, 33> NotOperands = {
    "SELECT", "WHERE",  "AND",       "OR",       "NOT",     "ON",     "WHEN",   "THEN",   "ELSE",
    "CASE",   "IN",     "IS",        "LIKE",     "BETWEEN", "AS",     "BY",     "SET",    "VALUES",
    "FROM",   "JOIN",   "HAVING",    "DISTINCT", "TOP",     "ALL",    "EXISTS", "RETURN", "INTO",
    "UNION",  "EXCEPT", "INTERSECT", "ESCAPE",   "NULL",    "COLLATE"};

constexpr std::uint8_t KwStarter = 1, KwSpecial = 2, KwHint = 4, KwBlocker = 8, KwClause = 16,
                       KwSemantic = 32, KwBlock = 64, KwNotOperand = 128;

std::uint8_t WordClass(std::string_view AWord) {
  // Buckets by first letter and length: a word of a long script is classified with a compare or two.
  using Bucket = std::vector<std::pair<std::string_view, std::uint8_t>>;
  static const std::array<Bucket, 27 * 32> Classes = [] {
    std::array<Bucket, 27 * 32> A;
    const auto Add = [&](std::string_view W, std::uint8_t C) {
      Bucket& B = A[static_cast<std::size_t>(W[0] - 'A') * 32 + W.size()];
      for (auto& [Word, Class] : B)
        if (Word == W) {
          Class |= C;
          return;
        }
      B.emplace_back(W, C);
    };
    for (std::string_view W : Starters) Add(W, KwStarter);
    for (std::string_view W : SpecialWords) Add(W, KwSpecial);
    for (std::string_view W : TableHints) Add(W, KwHint);
    for (std::string_view W : LiteralBlockers) Add(W, KwBlocker);
    for (std::string_view W : SemanticWords) Add(W, KwSemantic);
    for (std::string_view W : {"CASE", "END", "VALUES", "SET", "SELECT"}) Add(W, KwClause);
    for (std::string_view W : {"IF", "BEGIN", "ELSE", "END"}) Add(W, KwBlock);
    for (std::string_view W : NotOperands) Add(W, KwNotOperand);
    return A;
  }();
  if (AWord.empty() || AWord.size() >= 32) return 0;
  const char First = static_cast<char>(AWord[0] & ~0x20);
  if (First < 'A' || First > 'Z') return 0;
  const Bucket& B = Classes[static_cast<std::size_t>(First - 'A') * 32 + AWord.size()];
  if (B.empty()) return 0; // most names of a script: no keyword has their first letter and length
  char Buf[32];
  const std::string_view U = UpperShort(AWord, Buf);
  for (const auto& [Word, Class] : B)
    if (Word == U) return Class;
  return 0;
}

// Statements the dialect never runs on SQLite: batch control flow and server administration.
constexpr std::array<std::string_view, 20> RefusedLeads = {
    "WHILE", "PRINT",      "RETURN", "DBCC",   "KILL", "USE",    "GOTO",    "RAISERROR", "OPEN",    "FETCH",
    "CLOSE", "DEALLOCATE", "GRANT",  "REVOKE", "DENY", "BACKUP", "RESTORE", "MERGE",     "WAITFOR", "BREAK"};

// Functions that SQLite's namesake runs with the server's result for the values the system passes; every
// other function the rewriting does not translate is refused by name.
constexpr std::array<std::string_view, 9> PassedFunctions = {"COUNT", "SUM",   "MIN",    "MAX",     "ABS",
                                                             "LTRIM", "RTRIM", "NULLIF", "COALESCE"};

// Words that a "(" follows without calling a function: keywords, and the words that name a table or a list
// of columns before it.
constexpr std::array<std::string_view, 22> NotCallers = {
    "OVER",       "ANY",        "SOME",  "KEY",    "UNIQUE", "CHECK", "PRIMARY", "FOREIGN",
    "REFERENCES", "CONSTRAINT", "INDEX", "TABLE",  "USING",  "EXEC",  "EXECUTE", "APPLY",
    "INTO",       "JOIN",       "FROM",  "UPDATE", "INSERT", "AS"};

// Session options that change nothing an embedded database could honour differently.
constexpr std::array<std::string_view, 9> HarmlessOptions = {
    "ANSI_PADDING", "ARITHABORT",        "QUOTED_IDENTIFIER", "NUMERIC_ROUNDABORT", "NOCOUNT",
    "TEXTSIZE",     "ANSI_NULL_DFLT_ON", "DEADLOCK_PRIORITY", "DATEFIRST"};

// Options whose OFF would change how NULL compares or concatenates, or cut an over-long text where the
// layer raises 8152: only their ON, the layer's rule, is taken.
constexpr std::array<std::string_view, 3> OnlyOnOptions = {"ANSI_NULLS", "CONCAT_NULL_YIELDS_NULL",
                                                           "ANSI_WARNINGS"};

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
};

// The literals a translation chose conversions by: their place among the statement's literals, and the form
// the value must have.
using LiteralForms = std::vector<std::pair<std::size_t, LiteralForm>>;

// The most operands of one arithmetic expression (SQLite's own parser takes 1,000).
constexpr std::size_t MaxChainOperands = 2000;

// The most values SQLite binds to one statement (its SQLITE_MAX_VARIABLE_NUMBER).
constexpr std::size_t MaxBoundValues = 32766;

// A connection keeps this many shapes at most (as many as it keeps prepared statements, so that a script
// cycling through a few thousand shapes translates each once); a script of ever new shapes must not grow it
// without bound.
constexpr std::size_t ShapeCacheMaxEntries = 4096;

// A literal of the last statement of a shape, with the one in its place in the statement at hand. Kept
// together, as a script of many shapes finds each shape's in memory it has not touched for a while.
struct EchoLiteral {
  Token Was;         // that statement's
  Token Read;        // the statement at hand's, as it is read
  char Form = '\0';  // a number's form (NumberForm), which every statement taken in keeps
  bool Same = false; // the statement at hand's is written as that statement's (its value is in place)
};

// A long script of a few statement shapes is recognised from its bytes once one statement of each shape has
// been translated, so that the statements that repeat one are neither read token by token nor translated
// again. The text from one literal to the next is compared with the last statement of that shape in one
// piece, and each literal is read where that statement had its own: tokens read from the same bytes from
// the same start are the same tokens, so the statement has that one's tokens but in its literals' values,
// and the same translation. The bytes after it are compared too, through the byte after the first word of
// the statement that follows (where reading decides that this word ends), so that the same token ends it
// for the same reason and the next statement starts at the same word. The first statement that repeats none
// is read token by token again from its start.
struct EchoState {
  bool Valid = false;
  // Kept from an earlier script: the positions below are in Own, a copy of that statement's text through the
  // compared bytes after it, rather than in the script at hand.
  bool Owned = false;
  std::size_t PrevStart = 0;         // where the last statement of the shape started
  std::size_t PrevLast = 0;          // where its last token ended
  std::size_t EndSpan = 0;           // from there through the byte after the first word of the next statement
  std::size_t NextOff = 0;           // from there to that word
  std::vector<EchoLiteral> Literals; // its literals, in order
  LiteralForms Forms;                // the forms the translation chose by
  std::string Own;
};
constexpr std::uint32_t NoSlot = UINT32_MAX;
// A shape: the node last read of it, with its translation, and how to recognise the next. What recognition
// reads comes first.
struct Slot {
  std::uint32_t TwoAfter = NoSlot; // the slot of the statement two after its last one, as SlotAt has it
  // Its translation is the connection's for its shape, made with the schema as read: it may recognise
  // statements of later scripts too.
  bool Shared = false;
  EchoState Echo;
  TsqlNode Node;
};

// The slots that recognise statements of shapes met earlier (see Translator::Far), kept by the connection
// from one script to the next, each with its last statement's text, until the schema changes.
struct FarSlots {
  std::vector<Slot> Far;
  std::vector<std::uint64_t> FarKeys;
  std::unordered_multimap<std::uint64_t, std::uint32_t> FarIndex;
  std::size_t FarUsed = 0, FarLiterals = 0, FarBytes = 0;
};

} // namespace

struct TsqlShapeCache::Impl {
  struct Shape {
    TsqlStatement Stmt; // without its literals' values
    LiteralForms Forms;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view AKey) const { return std::hash<std::string_view>{}(AKey); }
  };
  using TMap = std::unordered_map<std::string, Shape, KeyHash, std::equal_to<>>;
  TMap Map;
  RandomEviction<TMap> Eviction;
  FarSlots Kept;                // held by the reader of a script while it reads
  std::uint64_t Generation = 0; // Clear()s so far
};

TsqlShapeCache::TsqlShapeCache() : F(std::make_unique<Impl>()) {}
TsqlShapeCache::~TsqlShapeCache() = default;
void TsqlShapeCache::Clear() {
  F->Map.clear();
  F->Eviction.Clear();
  F->Kept = FarSlots{};
  ++F->Generation;
}

namespace {

// Whether the first and the last word of N bytes (at least one word's worth, at most two) are the same at A
// and B: together they cover all N bytes.
template <class Word> bool SameEnds(const char* A, const char* B, std::size_t N) {
  Word A1, A2, B1, B2;
  std::memcpy(&A1, A, sizeof(Word));
  std::memcpy(&B1, B, sizeof(Word));
  std::memcpy(&A2, A + N - sizeof(Word), sizeof(Word));
  std::memcpy(&B2, B + N - sizeof(Word), sizeof(Word));
  return ((A1 ^ B1) | (A2 ^ B2)) == 0;
}

// Whether N bytes at A and B are the same. The pieces a script's statements are compared in are mostly a few
// dozen bytes long at most: those are compared in words, without a call.
[[gnu::always_inline]] inline bool SameBytes(const char* A, const char* B, std::size_t N) {
  if (N > 64) return std::memcmp(A, B, N) == 0;
  if (N > 16) {
    // A word at a time, the last one overlapping the one before.
    std::uint64_t WA, WB;
    for (std::size_t I = 0; I + 8 < N; I += 8) {
      std::memcpy(&WA, A + I, 8);
      std::memcpy(&WB, B + I, 8);
      if (WA != WB) return false;
    }
    std::memcpy(&WA, A + N - 8, 8);
    std::memcpy(&WB, B + N - 8, 8);
    return WA == WB;
  }
  if (N >= 8) return SameEnds<std::uint64_t>(A, B, N);
  if (N >= 4) return SameEnds<std::uint32_t>(A, B, N);
  for (std::size_t I = 0; I < N; ++I)
    if (A[I] != B[I]) return false;
  return true;
}

class Translator {
public:
  Translator(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache::Impl* ACache = nullptr)
      : S(ASql), Lexer(ASql, false), Cache(ACache), Native(ATarget.ServerFunctions),
        ColumnType(ATarget.ColumnType), ParamKinds(ATarget.ParamKinds) {
    if (Cache == nullptr) return;
    SwapKept(Cache->Kept);
    Generation = Cache->Generation;
  }
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;
  ~Translator() {
    if (Cache != nullptr) KeepSlots();
  }

  TsqlBatch Run() {
    TsqlBatch B;
    SkipSemicolons();
    while (Has(P)) {
      B.Nodes.push_back(ParseNode());
      Forget(P);
      SkipSemicolons();
    }
    return B;
  }

  // The next node of the batch, valid until the next call; null at the end. A statement that repeats one of
  // the last few statements but in its literals keeps that one's translation with the new values (see Slot).
  const TsqlNode* NextNode() {
    if (Served < AheadCount) return Serve(Ahead[Served++]);
    if (Echoing) {
      ReadAhead();
      if (AheadCount > 0) return Serve(Ahead[Served++]);
      ResumeReading();
    }
    Forget(P);
    SkipSemicolons();
    if (!Has(P)) return nullptr;
    std::uint8_t& Follows = LastFar ? AfterFar : Successor[Order[0]];
    Touch(Ring.size() - 1); // the least recently used slot takes the statement
    Follows = Order[0];
    LastFar = false;
    Slot& X = Ring[Order[0]];
    Retire(X);
    X.Echo.Valid = X.Shared = false;
    X.TwoAfter = NoSlot;
    Record(Order[0]);
    const bool SchemaAsRead = !SawDdl;
    if (Is(P, KwStarter) && Is(P, KwBlock)) { // IF, BEGIN, ELSE or END
      X.Node = ParseNode();
      if (SchemaAsRead && SawDdl) ForgetEchoes();
      return &X.Node;
    }
    const std::size_t End = FindEnd(P);
    const bool Keyed = Cache != nullptr && ShapeKey(P, End);
    const bool AsRead = Keyed && Key[0] == 'S';
    if (const Shape* Kept = Keyed ? TakeShape(P, End, X.Node) : nullptr) {
      TakeEcho(X, P, End, LiteralTokens, Kept->Forms);
      X.Shared = AsRead;
    } else {
      X.Node = TsqlNode{};
      X.Node.Stmt = Statement(P, End);
      if (SchemaAsRead && SawDdl) ForgetEchoes();
      LiteralForms Forms;
      if (Slots(P, End, X.Node.Stmt, Forms)) {
        X.Shared = Keyed && KeepShape(X.Node.Stmt, Forms) && AsRead;
        TakeEcho(X, P, End, SlotTokens, Forms);
      }
    }
    P = End;
    return &X.Node;
  }

  // The schema changes read so far have run: what follows reads the columns' types as they are now.
  void SchemaRan() {
    SawDdl = false;
    DeclaredColumns.clear();
    ForgetEchoes();
  }

private:
  std::string_view S;
  // The significant tokens are read as the parser reaches them; a batch read node by node keeps only those of
  // the statements at hand. T[0] is token number Base.
  mutable TsqlLexer Lexer;
  mutable std::vector<Token> T;
  mutable std::vector<std::uint8_t> Kw; // word classes (KwStarter, ...) per token, given as it is read
  mutable bool Lexed = false;           // the text is read to its end
  std::size_t Base = 0;
  std::size_t P = 0;
  std::vector<Variant>* Literals = nullptr; // where literals go as bound values, when they may
  std::vector<std::size_t> BoundTokens;     // the token each of them was read from, in their order

  using Shape = TsqlShapeCache::Impl::Shape;
  TsqlShapeCache::Impl* Cache;            // the connection's shapes, when the reader has them
  std::string Key;                        // the shape of the statement at hand
  std::vector<std::size_t> LiteralTokens; // the statement at hand's literals, as its shape has them
  std::vector<std::size_t> SlotTokens;    // the same, as its translation bound them

  // The shape of the statement [B, E) into Key: its tokens and where they meet without a gap, each literal as
  // a slot of its kind (text, Unicode text, whole, decimal or floating number), each client parameter with
  // the kind of its value, and whether the batch changed the schema before it. False for a statement kept out
  // of the cache: one naming a variable (whose type its batch decides), or with a money sign, which the
  // translation refuses by its text.
  bool ShapeKey(std::size_t B, std::size_t E) {
    Key.clear();
    LiteralTokens.clear();
    Key += SawDdl ? 'D' : 'S';
    for (std::size_t I = B; I < E; ++I) {
      const Token& K = Tok(I);
      if (K.Kind == TokKind::Variable || S[K.Pos] == '$') return false;
      // Whether it follows the token before without a gap: the translation writes the tokens so.
      const bool Tight = I > B && Tok(I - 1).Pos + Tok(I - 1).Len == K.Pos;
      Key += static_cast<char>(static_cast<int>(K.Kind) | (Tight ? 0x80 : 0));
      if (K.Kind == TokKind::Param) Key += static_cast<char>(ParamKindAt(I));
      if (IsLiteralToken(K)) {
        if (K.Kind == TokKind::Number) Key += NumberForm(K.Text(S));
        LiteralTokens.push_back(I);
        continue;
      }
      const std::uint32_t Len = K.Len;
      Key.append(reinterpret_cast<const char*>(&Len), sizeof Len);
      Key.append(S.data() + K.Pos, K.Len);
    }
    return true;
  }

  // A number literal's form as a shape has it: whole, decimal or floating. A translation may choose by it (a
  // decimal stored into an int column is converted row by row, a whole one is not).
  static char NumberForm(std::string_view AText) {
    // One pass without calls: a repeated statement's numbers are read by the million.
    char Form = 'i';
    for (const char C : AText) {
      if (C == 'e' || C == 'E') return 'f';
      if (C == '.') Form = 'd';
    }
    return Form;
  }

  // The statement [B, E) through the translation of its shape, when the cache has it and its literals have
  // the forms that translation chose by; null otherwise (AOut is then to be filled anew).
  const Shape* TakeShape(std::size_t B, std::size_t E, TsqlNode& AOut) {
    const auto Found = Cache->Map.find(std::string_view(Key));
    if (Found == Cache->Map.end()) return nullptr;
    const Shape& H = Found->second;
    TsqlStatement& St = AOut.Stmt;
    St = H.Stmt; // into the room of the node before
    std::vector<Variant>& Values = St.Expr.Literals;
    for (std::size_t K = 0; K < LiteralTokens.size(); ++K)
      if (!LiteralValue(LiteralTokens[K], Values[K])) return nullptr;
    for (const auto& [Index, Form] : H.Forms)
      if (!HasForm(Values[Index], Form, Text(LiteralTokens[Index]))) return nullptr;
    St.Text = StatementText(B, E);
    AOut.NodeKind = TsqlNode::Kind::Statement;
    AOut.Children.clear();
    return &H;
  }

  bool KeepShape(const TsqlStatement& St, const LiteralForms& AForms) {
    if (St.Action != TsqlAction::Sql || SlotTokens != LiteralTokens) return false;
    auto Found = Cache->Map.find(std::string_view(Key));
    if (Found == Cache->Map.end()) {
      Cache->Eviction.MakeRoom(Cache->Map, ShapeCacheMaxEntries);
      Found = Cache->Map.emplace(Key, Shape{}).first;
      Cache->Eviction.Added(Found);
    }
    Shape& H = Found->second;
    H.Stmt = St;
    H.Stmt.Text = {};
    // Each statement that takes the shape over reads its own values: a long text need not be kept.
    for (Variant& V : H.Stmt.Expr.Literals) V = Variant();
    H.Forms = AForms;
    return true;
  }

  // Enough for scripts that interleave a few kinds of statement, or one kind with literals of a few kinds.
  std::array<Slot, 8> Ring;
  std::array<std::uint8_t, 8> Order = {0, 1, 2, 3, 4, 5, 6, 7}; // Ring's slots, most recently used first
  // The slot that took the statement after each slot's last one (NoGuess: none yet; FarGuess: a far slot).
  // A script that repeats a cycle of shapes wants the least recently used slot of the cycle next, which the
  // order above would try last.
  static constexpr std::uint8_t NoGuess = 8, FarGuess = 9;
  std::array<std::uint8_t, 8> Successor = {NoGuess, NoGuess, NoGuess, NoGuess,
                                           NoGuess, NoGuess, NoGuess, NoGuess};
  bool LastFar = false; // the last statement was a far slot's (then AfterFar is its successor)
  std::uint8_t AfterFar = NoGuess;
  bool Echoing = false;      // the last node recognises its successor: the statement at hand starts at Start
  std::size_t Start = 0;     // where the statement at hand starts: its first word
  std::size_t LastStart = 0; // where the statement before it started

  // The slots the ring let go of, for scripts that cycle through more shapes than it holds: a statement the
  // ring does not recognise is looked up by its bytes outside its literals (see ReadSkeleton), so that one
  // of a shape met earlier in the batch is still recognised from its bytes rather than read token by token.
  // Their numbers follow the ring's (Ring.size() + the place in Far).
  static constexpr std::size_t FarMax = ShapeCacheMaxEntries;
  static constexpr std::size_t FarStatementMax = 4096; // bytes
  std::vector<Slot> Far;
  std::vector<std::uint64_t> FarKeys;                             // each one's key in FarIndex
  std::unordered_multimap<std::uint64_t, std::uint32_t> FarIndex; // by key: the places of the slots in use
  std::size_t FarUsed = 0;     // Far's slots in use (the others are room kept from before a schema change)
  std::size_t FarLiterals = 0; // the most literals of a slot in use
  std::size_t FarBytes = 0;    // the most bytes outside literals of a slot in use
  std::uint64_t FarState = 0x9E3779B97F4A7C15u; // xorshift64 for a slot to give up once Far is full
  std::uint64_t Generation = 0;                 // the cache's when the far slots were taken from it

  void SwapKept(FarSlots& AKept) {
    std::swap(Far, AKept.Far);
    std::swap(FarKeys, AKept.FarKeys);
    std::swap(FarIndex, AKept.FarIndex);
    std::swap(FarUsed, AKept.FarUsed);
    std::swap(FarLiterals, AKept.FarLiterals);
    std::swap(FarBytes, AKept.FarBytes);
  }

  // The script is read: the slots whose translation the connection shares go back to it for the scripts
  // that follow, each with a copy of its statement's text, so that the first statement of a shape in the
  // next script is recognised from its bytes too. Nothing is kept where the schema changed meanwhile, or
  // where statements read ahead were not all handed out (a slot's values are then another statement's).
  void KeepSlots() {
    if (Cache->Generation != Generation || Served != AheadCount) return;
    for (Slot& X : Ring)
      if (X.Shared) Retire(X);
    for (std::size_t I = 0; I < FarUsed; ++I) {
      Slot& X = Far[I];
      EchoState& Echo = X.Echo;
      // A client parameter's type is that of the value the next script binds, which may be of another kind.
      if (!X.Shared || Echo.PrevLast - Echo.PrevStart > FarStatementMax || BindsParam(X.Node.Stmt))
        Echo.Valid = false;
      if (!Echo.Valid || Echo.Owned) continue;
      const std::size_t From = Echo.PrevStart;
      Echo.Own.assign(S.substr(From, Echo.PrevLast + Echo.EndSpan - From));
      for (EchoLiteral& L : Echo.Literals) L.Was.Pos -= static_cast<std::uint32_t>(From);
      Echo.PrevLast -= From;
      Echo.PrevStart = 0;
      Echo.Owned = true;
      X.Node.Stmt.Text = {};
    }
    SwapKept(Cache->Kept);
  }

  static bool BindsParam(const TsqlStatement& St) {
    return std::any_of(St.Expr.Binds.begin(), St.Expr.Binds.end(),
                       [](const std::string& B) { return B[0] == ':'; });
  }

  Slot& SlotAt(std::size_t AAt) { return AAt < Ring.size() ? Ring[AAt] : Far[AAt - Ring.size()]; }

  // Statements recognised from their bytes ahead of the one the caller runs: a repeated statement is read in
  // runs, so that the engine's work on each is not interleaved with reading the next (that made the engine
  // itself markedly slower). Only recognition is done ahead: it raises nothing and reads neither the schema
  // nor anything a statement run before it may change, so the statements and their order are the same.
  struct Recognised {
    std::uint16_t Slot = 0; // as SlotAt has it
    std::vector<Variant> Values;
    std::string_view Text;
  };
  static constexpr std::size_t AheadMax = 32;          // statements
  static constexpr std::size_t AheadBytes = 64 * 1024; // of their text, which bounds the values held
  std::vector<Recognised> Ahead;                       // its entries keep their room from run to run
  std::size_t AheadCount = 0;                          // entries of this run
  std::size_t Served = 0;                              // of them, handed out
  // Where recognition last failed: the statement there is read token by token, not recognised again.
  std::size_t MissedAt = SIZE_MAX;

  void ReadAhead() {
    AheadCount = Served = 0;
    if (Start == MissedAt) return;
    std::size_t Bytes = 0;
    while (AheadCount < AheadMax && Bytes < AheadBytes) {
      const std::size_t At = Recognise();
      if (At == SIZE_MAX) {
        MissedAt = Start;
        return;
      }
      const TsqlStatement& St = SlotAt(At).Node.Stmt;
      if (AheadCount == Ahead.size()) Ahead.emplace_back();
      Recognised& R = Ahead[AheadCount++];
      R.Slot = static_cast<std::uint16_t>(At);
      CopyValues(St.Expr.Literals, R.Values);
      R.Text = St.Text;
      Bytes += St.Text.size();
    }
  }

  // The slot that takes in the statement at Start (see FollowEcho), as SlotAt numbers them; SIZE_MAX for
  // none. Tried in turn: the slot two after (Record), the slot that followed the last one before, the
  // ring's, most recently used first, and the far slots.
  std::size_t Recognise() {
    std::uint8_t& Follows = LastFar ? AfterFar : Successor[Order[0]];
    const std::uint8_t Guess = Follows;
    std::size_t At = SIZE_MAX;
    if (Before2 != NoSlot) {
      const std::uint32_t Two = SlotAt(Before2).TwoAfter;
      if (Two != NoSlot && SlotAt(Two).Echo.Valid && FollowEcho(SlotAt(Two))) At = Two;
    }
    if (At == SIZE_MAX) {
      if (Guess == FarGuess)
        At = FollowFar();
      else if (Guess < Ring.size() && Ring[Guess].Echo.Valid && FollowEcho(Ring[Guess]))
        At = Guess;
    }
    for (std::size_t K = 0; At == SIZE_MAX && K < Ring.size(); ++K)
      if (Order[K] != Guess && Ring[Order[K]].Echo.Valid && FollowEcho(Ring[Order[K]])) At = Order[K];
    if (At == SIZE_MAX && Guess != FarGuess) At = FollowFar();
    if (At == SIZE_MAX) return At;
    Record(At);
    LastFar = At >= Ring.size();
    Follows = LastFar ? FarGuess : static_cast<std::uint8_t>(At);
    if (!LastFar) {
      std::size_t K = 0;
      while (Order[K] != At) ++K;
      Touch(K);
    }
    return At;
  }

  // Statement T is first tried against the slot that took the statement two after T-2's slot when that slot
  // last took one: a script that cycles through shapes, or alternates one with shapes in turn, repeats that
  // pair, which no single slot's successor tells (the statement between them is followed by each in turn).
  std::uint32_t Before1 = NoSlot, Before2 = NoSlot; // the slots of the last statement and of the one before

  void Record(std::size_t AAt) {
    if (Before2 != NoSlot) SlotAt(Before2).TwoAfter = static_cast<std::uint32_t>(AAt);
    Before2 = Before1;
    Before1 = static_cast<std::uint32_t>(AAt);
  }

  // Reads the statement at AFrom literal by literal, with the lexer's rules but without its tokens, and
  // calls AAt(key, literals, bytes, literal) after each: the key of its bytes outside literals and of the
  // literals' kinds so far, how many literals and bytes outside them that took. Stops where AAt says false.
  // Statements that repeat a shape but in their literals have the same keys.
  template <class F> void ReadSkeleton(std::size_t AFrom, F&& AAt) const {
    std::uint64_t Key = 0;
    std::size_t Bytes = 0;
    Token L;
    for (std::size_t K = 1; Lexer.NextLiteral(AFrom, L); ++K) {
      const std::string_view Gap = S.substr(AFrom, L.Pos - AFrom);
      Bytes += Gap.size();
      Key = (Key ^ std::hash<std::string_view>{}(Gap) ^ static_cast<std::uint64_t>(L.Kind)) *
            0x9E3779B97F4A7C15u;
      AFrom = L.Pos + L.Len;
      if (!AAt(Key, K, Bytes, L)) return;
    }
  }

  // The far slot that takes in the statement at Start, as SlotAt numbers them; SIZE_MAX for none. Its key
  // through each literal in turn is looked up, as far as the slots' shapes reach.
  std::size_t FollowFar() {
    std::size_t At = SIZE_MAX;
    if (FarIndex.empty()) return At;
    ReadSkeleton(Start, [&](std::uint64_t AKey, std::size_t ALiterals, std::size_t ABytes, const Token& L) {
      const auto [B, E] = FarIndex.equal_range(AKey);
      for (auto It = B; It != E && At == SIZE_MAX; ++It) {
        Slot& X = Far[It->second];
        if (!X.Echo.Valid || X.Echo.Literals.size() != ALiterals) continue;
        // The bytes after the last literal first: shapes that differ only past it share the key.
        const Token& Last = X.Echo.Literals.back().Was;
        const std::size_t From = Last.Pos + Last.Len, Tail = X.Echo.PrevLast + X.Echo.EndSpan - From;
        const std::size_t Here = L.Pos + L.Len;
        const char* const Prev = X.Echo.Owned ? X.Echo.Own.data() : S.data();
        if (Here + Tail <= S.size() && SameBytes(Prev + From, S.data() + Here, Tail) && FollowEcho(X))
          At = Ring.size() + It->second;
      }
      return At == SIZE_MAX && ALiterals < FarLiterals && ABytes <= FarBytes;
    });
    return At;
  }

  // Ring slot X is to take another statement: one that recognises its successor moves to the far slots,
  // with the key of its last statement (ReadSkeleton). X gets the room of the far slot it replaces.
  void Retire(Slot& X) {
    // A far slot keeps the values of its last statement: a long statement is not kept, so that the far slots
    // hold a few MB at most however long the literals of a script's statements are.
    if (!X.Echo.Valid || X.Echo.PrevLast - X.Echo.PrevStart > FarStatementMax) return;
    const EchoState& Echo = X.Echo;
    std::uint64_t Key = 0;
    std::size_t Bytes = SIZE_MAX;
    ReadSkeleton(Echo.PrevStart,
                 [&](std::uint64_t AKey, std::size_t ALiterals, std::size_t ABytes, const Token& L) {
                   // The literals read so must be the statement's own, as a statement is recognised by them.
                   const Token& Own = Echo.Literals[ALiterals - 1].Was;
                   if (L.Pos != Own.Pos || L.Len != Own.Len) return false;
                   if (ALiterals < Echo.Literals.size()) return true;
                   Key = AKey;
                   Bytes = ABytes;
                   return false;
                 });
    if (Bytes == SIZE_MAX) return;
    std::size_t At = FarUsed;
    if (FarUsed < Far.size()) {
      ++FarUsed;
    } else if (Far.size() < FarMax) {
      Far.emplace_back();
      FarKeys.push_back(0);
      ++FarUsed;
    } else {
      // Full: one at random gives up its place, so that a cycle of a few more shapes loses few of them.
      FarState ^= FarState << 13;
      FarState ^= FarState >> 7;
      FarState ^= FarState << 17;
      At = static_cast<std::size_t>(FarState % Far.size());
      const auto [B, E] = FarIndex.equal_range(FarKeys[At]);
      for (auto It = B; It != E; ++It)
        if (It->second == At) {
          FarIndex.erase(It);
          break;
        }
    }
    FarLiterals = std::max(FarLiterals, Echo.Literals.size());
    FarBytes = std::max(FarBytes, Bytes);
    std::swap(Far[At], X);
    const auto Moved = static_cast<std::uint32_t>(&X - Ring.data());
    for (std::uint32_t* Id : {&Before1, &Before2})
      if (*Id == Moved) *Id = static_cast<std::uint32_t>(Ring.size() + At);
    FarKeys[At] = Key;
    FarIndex.emplace(Key, static_cast<std::uint32_t>(At));
  }

  // Kind by kind, texts and whole numbers into the room the entry had (the general assignment costs as much
  // as reading the statement).
  static void CopyValues(const std::vector<Variant>& AFrom, std::vector<Variant>& ATo) {
    ATo.resize(AFrom.size());
    for (std::size_t I = 0; I < AFrom.size(); ++I) {
      const Variant& F = AFrom[I];
      Variant& T = ATo[I];
      if (std::string* Text = F.Kind() == TVarKind::String ? T.StringIf() : nullptr)
        Text->assign(F.Get<std::string>());
      else if (std::int64_t* Number = F.Kind() == TVarKind::Int64 ? T.Int64If() : nullptr)
        *Number = F.Get<std::int64_t>();
      else
        T = F;
    }
  }

  // The slot's node with a statement's values: the slot's own go into the entry's room. Once a run is handed
  // out, each slot holds the values of the last statement it recognised, as recognition expects.
  const TsqlNode* Serve(Recognised& R) {
    TsqlNode& N = SlotAt(R.Slot).Node;
    N.Stmt.Expr.Literals.swap(R.Values);
    N.Stmt.Text = R.Text;
    return &N;
  }

  // The batch changed the schema: what the statements kept in the slots read of it may not hold any more
  // (a translation made after the change reads nothing of it).
  void ForgetEchoes() {
    for (Slot& X : Ring) X.Echo.Valid = false;
    for (std::size_t I = 0; I < FarUsed; ++I) Far[I].Echo.Valid = false;
    FarIndex.clear();
    FarUsed = FarLiterals = FarBytes = 0;
  }

  void Touch(std::size_t AAt) {
    const std::uint8_t Used = Order[AAt];
    for (std::size_t I = AAt; I > 0; --I) Order[I] = Order[I - 1];
    Order[0] = Used;
  }

  // Whether the literals of the statement [B, E) are the slots of its translation St, into SlotTokens: each
  // literal bound as a value once, in the order of its tokens, as the translation noted where it bound each
  // (so that literals of equal values, which could have changed places unseen, need not be told apart by
  // their values); with the forms the translation chose conversions by, given per slot (AForms).
  bool Slots(std::size_t B, std::size_t E, const TsqlStatement& St, LiteralForms& AForms) {
    SlotTokens.clear();
    // A schema change is read anew each time: what follows it is translated only after it ran.
    if (St.Action != TsqlAction::Sql || InDdl || BoundTokens.size() != St.Expr.Literals.size()) return false;
    for (std::size_t I = B; I < E; ++I) {
      if (!IsLiteral(I)) continue;
      const std::size_t K = SlotTokens.size();
      if (K >= BoundTokens.size() || BoundTokens[K] != I) return false;
      SlotTokens.push_back(I);
    }
    if (SlotTokens.size() != BoundTokens.size()) return false;
    for (const auto& [At, Form] : LiteralChecks) {
      // SlotTokens are in the order of the text: a search in halves keeps a long VALUES list linear.
      const auto Slot = std::lower_bound(SlotTokens.begin(), SlotTokens.end(), At);
      if (Slot == SlotTokens.end() || *Slot != At) return false; // a form that no bound literal shows
      AForms.emplace_back(static_cast<std::size_t>(Slot - SlotTokens.begin()), Form);
    }
    return true;
  }

  // After a statement [B, E) whose literals ATokens are the slots of its translation (see Slots), read into
  // slot X: whether the statements that repeat it may be recognised from their bytes. There must be literals;
  // none may follow a word or number without a blank (it would be read as part of it); the statement must
  // start with a word and be followed by one, after semicolons or not; and no WITH may take part, as the scan
  // for a statement's end looks past a WITH.
  void TakeEcho(Slot& X, std::size_t B, std::size_t E, const std::vector<std::size_t>& ATokens,
                const LiteralForms& AForms) {
    EchoState& Echo = X.Echo;
    Echo.Valid = false;
    if (ATokens.empty() || Tok(B).Kind != TokKind::Word || AnyWord(B, E, "WITH")) return;
    std::size_t Next = E;
    while (IsPunct(Next, ';')) ++Next;
    if (!Has(Next) || Tok(Next).Kind != TokKind::Word || Tok(Next).Pos + Tok(Next).Len + 1 > S.size()) return;
    Echo.Literals.clear();
    for (const std::size_t I : ATokens) {
      const Token& Before = Tok(I - 1);
      if (Before.Pos + Before.Len == Tok(I).Pos &&
          (Before.Kind == TokKind::Word || Before.Kind == TokKind::Number ||
           Before.Kind == TokKind::Variable || Before.Kind == TokKind::SysVariable ||
           Before.Kind == TokKind::Param))
        return;
      Echo.Literals.push_back({Tok(I), Tok(I), Tok(I).Kind == TokKind::Number ? NumberForm(Text(I)) : '\0'});
    }
    Echo.Forms = AForms;
    Echo.Owned = false;
    const Token& Last = Tok(E - 1);
    Echo.PrevStart = Tok(B).Pos;
    Echo.PrevLast = Last.Pos + Last.Len;
    Echo.NextOff = Tok(Next).Pos - Echo.PrevLast;
    Echo.EndSpan = Echo.NextOff + Tok(Next).Len + 1;
    Echo.Valid = Echoing = true;
    LastStart = Echo.PrevStart;
    Start = Tok(Next).Pos;
  }

  // Whether a literal's value has the form the translation chose a conversion by.
  static bool HasForm(const Variant& V, const LiteralForm& AForm, std::string_view AText = {}) {
    if (AForm.Exact) {
      if (AForm.Scale < 0) return AText.find_first_of("eE") != std::string_view::npos;
      int IntDigits = 0, Scale = 0;
      return WrittenDigits(AText, IntDigits, Scale) && IntDigits == AForm.IntDigits && Scale == AForm.Scale &&
             (AText.find('.') == std::string_view::npos) == AForm.Whole;
    }
    if (AForm.Scale >= 0) return FitsDecimal(AText, AForm.IntDigits, AForm.Scale);
    if (AForm.DateText)
      return V.Kind() == TVarKind::String && IsKeptDateTime(V.Get<std::string>()) == AForm.Kept;
    if (AForm.Divisor)
      return V.Kind() == TVarKind::Int64    ? (V.Get<std::int64_t>() == 0) == AForm.Zero
             : V.Kind() == TVarKind::Double ? (V.Get<double>() == 0.0) == AForm.Zero
                                            : false;
    return AForm.Whole ? V.Kind() == TVarKind::Int64 && V.Get<std::int64_t>() >= AForm.Min &&
                             V.Get<std::int64_t>() <= AForm.Max
                       : V.Kind() == TVarKind::Double;
  }

  // The statement at hand into slot X, when it repeats the text of X's statement but in its literals (see
  // EchoState). X's node keeps its values unless the statement is taken.
  bool FollowEcho(Slot& X) {
    EchoState& Echo = X.Echo;
    std::vector<Variant>& Values = X.Node.Stmt.Expr.Literals;
    const char* const Prev = Echo.Owned ? Echo.Own.data() : S.data(); // where that statement's text is
    std::size_t RunPrev = Echo.PrevStart, RunCur = Start;
    for (EchoLiteral& E : Echo.Literals) {
      const Token& L = E.Was;
      const std::size_t Gap = L.Pos - RunPrev, At = RunCur + Gap;
      if (At >= S.size() || !SameBytes(Prev + RunPrev, S.data() + RunCur, Gap)) return false;
      Token& Y = E.Read;
      // A text written as that statement's is the same token: only the byte after it could continue it, and
      // that byte is compared next (a literal that follows without a gap starts with no quote). So is a
      // number followed by a byte that continues no number; another is read, as an exponent looks further. A
      // literal written as that statement's has its value, and its form, already.
      const bool Quoted = L.Kind != TokKind::Number;
      bool Same = At + L.Len <= S.size() && SameBytes(Prev + L.Pos, S.data() + At, L.Len) &&
                  (Quoted || (At + L.Len < S.size() && EndsNumber(S[At + L.Len])));
      if (Same) {
        Y = Token{L.Kind, static_cast<std::uint32_t>(At), L.Len};
      } else {
        if (!Lexer.LiteralAt(At, L.Kind, Y)) return false;
        Same = !Quoted && Y.Len == L.Len && SameBytes(Prev + L.Pos, S.data() + At, L.Len);
        // A number of another form has another shape, whose translation may differ.
        if (!Quoted && !Same && NumberForm(Y.Text(S)) != E.Form) return false;
      }
      E.Same = Same;
      RunPrev = L.Pos + L.Len;
      RunCur = Y.Pos + Y.Len;
    }
    const std::size_t Tail = Echo.PrevLast + Echo.EndSpan - RunPrev;
    if (RunCur + Tail > S.size() || !SameBytes(Prev + RunPrev, S.data() + RunCur, Tail)) return false;
    for (std::size_t K = 0; K < Values.size(); ++K)
      if (!Echo.Literals[K].Same && !LiteralValue(Echo.Literals[K].Read, Values[K])) {
        Echo.Valid = false; // some values are the statement's now
        return false;
      }
    // A literal written as that statement's has its form; another may not. Checked once the values are read
    // (a form seldom changes); where one did, the slot gets that statement's values back from its text.
    for (const auto& [Index, Form] : Echo.Forms)
      if (!Echo.Literals[Index].Same && !HasForm(Values[Index], Form, Echo.Literals[Index].Read.Text(S))) {
        for (std::size_t K = 0; K < Values.size(); ++K)
          if (!Echo.Literals[K].Same && (Echo.Owned || !LiteralValue(Echo.Literals[K].Was, Values[K])))
            Echo.Valid = false;
        return false;
      }
    const std::size_t Last = RunCur + (Echo.PrevLast - RunPrev);
    X.Node.Stmt.Text = std::string_view(S.data() + Start, Last - Start); // within S: the tail was compared
    for (EchoLiteral& E : Echo.Literals) E.Was = E.Read;
    Echo.Owned = false;
    Echo.PrevStart = LastStart = Start;
    Echo.PrevLast = Last;
    Start = Last + Echo.NextOff;
    return true;
  }

  static bool EndsNumber(char C) {
    return C == ' ' || C == '\r' || C == '\n' || C == '\t' || C == ')' || C == ',' || C == ';';
  }

  // Reading token by token again, from the last statement's start (so that the tokens before the statement
  // at hand can be looked back at) up to the statement at hand.
  void ResumeReading() {
    Echoing = false;
    T.clear();
    Kw.clear();
    Lexed = false;
    Lexer.MoveTo(LastStart);
    Base = P;
    while (Has(P) && Tok(P).Pos < Start) ++P;
  }

  bool AnyWord(std::size_t B, std::size_t E, std::string_view W) const {
    for (std::size_t I = B; I < E; ++I)
      if (Tok(I).Kind == TokKind::Word && SameWord(Text(I), W)) return true;
    return false;
  }

  bool IsLiteral(std::size_t I) const { return IsLiteralToken(Tok(I)); }
  bool IsLiteralToken(const Token& K) const {
    if (K.Kind == TokKind::String || K.Kind == TokKind::NString) return true;
    return K.Kind == TokKind::Number && !(K.Len > 1 && (S[K.Pos + 1] == 'x' || S[K.Pos + 1] == 'X'));
  }

  // The value a literal is bound as; false when it must stay in the text.
  bool LiteralValue(std::size_t I, Variant& V) const { return LiteralValue(Tok(I), V); }
  bool LiteralValue(const Token& K, Variant& V) const {
    const std::string_view X = K.Text(S);
    if (K.Kind == TokKind::String || K.Kind == TokKind::NString) {
      if (std::string* Held = V.StringIf())
        AssignStringValue(*Held, S, K); // a repeated statement's literal takes over the earlier one's room
      else
        V = Variant(StringValue(S, K));
    } else if (X.size() <= 18 &&
               std::all_of(X.begin(), X.end(), [](char C) { return C >= '0' && C <= '9'; })) {
      // A whole number of up to 18 digits fits 64 bits: read without from_chars, into the room it had.
      std::int64_t N = 0;
      for (const char C : X) N = N * 10 + (C - '0');
      if (std::int64_t* Held = V.Int64If())
        *Held = N;
      else
        V = Variant(static_cast<long long>(N));
    } else if (std::any_of(X.begin(), X.end(), [](char C) { return C == '.' || C == 'e' || C == 'E'; })) {
      double D = 0;
      const auto R = std::from_chars(X.data(), X.data() + X.size(), D);
      if (R.ec != std::errc() || R.ptr != X.data() + X.size() || (X.size() > 15 && !ExactInReal(X)))
        return false;
      V = Variant(D);
    } else {
      long long N = 0;
      const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
      if (R.ec != std::errc() || R.ptr != X.data() + X.size())
        return false; // beyond 64 bits SQLite reads it as a real; leave that to SQLite
      V = Variant(N);
    }
    return true;
  }

  // ---- the server's semantics: the statement's tables and the shape of its expressions ----

  bool Native = true; // the connection has the functions and collations of SqliteFunctions.h
  std::function<std::string(std::string_view)> ColumnType; // TsqlTarget::ColumnType
  std::string_view ParamKinds;                             // TsqlTarget::ParamKinds

  // The kind of the value bound to the client parameter at I (see TsqlTarget::ParamKinds).
  TsqlParamKind ParamKindAt(std::size_t I) const {
    const std::string_view Name = Text(I).substr(1);
    for (std::size_t At = 0; At < ParamKinds.size();) {
      const std::size_t End = std::min(ParamKinds.find(',', At), ParamKinds.size());
      if (SameWord(ParamKinds.substr(At + 1, End - At - 1), Name))
        return static_cast<TsqlParamKind>(ParamKinds[At]);
      At = End + 1;
    }
    return TsqlParamKind::Untyped;
  }

  bool SawDdl = false;    // the batch changes the schema: the types read before may not hold for what follows
  bool Semantics = false; // rewrite the server's semantics (not in DDL, which SQLite keeps in the file)
  bool UpdateSetList = false; // the statement is an UPDATE whose SET list assigns with "="
  bool InDdl = false;         // the statement is DDL: a "(" after a name holds a type's size or columns
  std::vector<std::pair<std::string, std::string>> Aliases; // alias and its table, in lower case
  std::string Tables;                                       // the tables the statement names: "a,b"
  std::size_t IntoTemp = SIZE_MAX;    // the INTO of a SELECT ... INTO #name in the statement, if any
  std::size_t IntoWritten = SIZE_MAX; // that INTO while SelectIntoTemp writes its query
  std::unordered_map<std::size_t, std::string> InsertColumns; // a literal of INSERT ... VALUES: its column

  bool InWords(std::size_t I, const auto& AList) const {
    if (!Has(I) || Tok(I).Kind != TokKind::Word) return false;
    for (std::string_view W : AList)
      if (SameWord(Text(I), W)) return true;
    return false;
  }
  bool IsClauseWord(std::size_t I) const { return InWords(I, ClauseWords) || Is(I, KwStarter); }

  // An identifier that can name a column (not a keyword).
  bool IsNameToken(std::size_t I) const {
    if (!IsIdent(I)) return false;
    return Tok(I).Kind != TokKind::Word || (!Is(I, KwNotOperand) && !Is(I, KwStarter | KwClause));
  }

  // The table item at I ("dbo.Table [AS] alias"); returns the index after it.
  std::size_t TableItem(std::size_t I, std::size_t E, bool AColumnListFollows) {
    if (I >= E || !IsIdent(I) || (Tok(I).Kind == TokKind::Word && IsClauseWord(I))) return I;
    std::string Name = LowerAscii(IdentName(S, Tok(I)));
    std::size_t J = I + 1;
    while (J < E && IsPunct(J, '.')) {
      ++J;
      if (IsPunct(J, '.')) ++J;
      if (!IsIdent(J)) break;
      Name = LowerAscii(IdentName(S, Tok(J)));
      ++J;
    }
    if (IsPunct(J, '(') && !AColumnListFollows) return J; // a function, not a table
    if (Name.find_first_of("|,'") == std::string::npos) Tables += (Tables.empty() ? "" : ",") + Name;
    std::string Alias;
    if (IsWord(J, "AS") && IsIdent(J + 1)) {
      Alias = LowerAscii(IdentName(S, Tok(J + 1)));
      J += 2;
    } else if (J < E && IsIdent(J) && !(Tok(J).Kind == TokKind::Word && IsClauseWord(J)) &&
               !IsWord(J, "NOLOCK")) {
      Alias = LowerAscii(IdentName(S, Tok(J)));
      ++J;
    }
    if (!Alias.empty()) Aliases.emplace_back(Alias, Name);
    return J;
  }

  void CollectScope(std::size_t B, std::size_t E) {
    Aliases.clear();
    Tables.clear();
    IntoTemp = IntoWritten = SIZE_MAX;
    for (std::size_t I = B; I < E; ++I) {
      const bool From = IsWord(I, "FROM");
      if (!(From || IsWord(I, "JOIN") || IsWord(I, "UPDATE") || IsWord(I, "INTO") || IsWord(I, "DELETE")))
        continue;
      if (IsWord(I, "INTO") && !(I > B && IsWord(I - 1, "INSERT")) && IsTempName(I + 1)) IntoTemp = I;
      std::size_t J = TableItem(I + 1, E, IsWord(I, "INTO"));
      while (From && J > I + 1 && IsPunct(J, ',')) {
        const std::size_t Next = TableItem(J + 1, E, false);
        if (Next == J + 1) break;
        J = Next;
      }
    }
  }

  bool IsAliasName(const std::string& ALower) const {
    for (const auto& A : Aliases)
      if (A.first == ALower) return true;
    return false;
  }

  // The column for the functions that need its declared type ("table|column"); empty when not a column.
  std::string ColumnSpec(std::string_view AQualifier, std::string_view AColumn) const {
    const std::string Col = LowerAscii(AColumn);
    if (Col.find_first_of("|,'") != std::string::npos) return {};
    if (!AQualifier.empty()) {
      const std::string Q = LowerAscii(AQualifier);
      for (const auto& [Alias, Table] : Aliases)
        if (Alias == Q) return Table + "|" + Col;
      return Q.find_first_of("|,'") == std::string::npos ? Q + "|" + Col : std::string();
    }
    return Tables.empty() ? std::string() : Tables + "|" + Col;
  }

  static std::string SqlText(std::string_view AText) {
    std::string R = "'";
    for (char C : AText) {
      R += C;
      if (C == '\'') R += '\'';
    }
    return R + "'";
  }

  bool IsArithAt(std::size_t I) const {
    if (!Has(I) || Tok(I).Kind != TokKind::Punct) return false;
    const std::string_view X = Text(I);
    return X == "+" || X == "-" || X == "*" || X == "/" || X == "%" || X == "||" || X == "&" || X == "|" ||
           X == "^";
  }
  // Asked several times of each value a statement writes: by length, then by byte.
  bool IsComparisonAt(std::size_t I) const {
    if (!Has(I) || Tok(I).Kind != TokKind::Punct) return false;
    const std::string_view X = Text(I);
    if (X.size() == 1) return X[0] == '=' || X[0] == '<' || X[0] == '>';
    if (X.size() != 2) return false;
    if (X[1] == '=') return X[0] == '!' || X[0] == '<' || X[0] == '>';
    return (X[0] == '<' && X[1] == '>') || (X[0] == '!' && (X[1] == '<' || X[1] == '>'));
  }

  // The origin of [B, E) where it becomes a date (see FnConvert): the column it is, 0 for a number, or NULL.
  std::string DateOrigin(std::size_t B, std::size_t E) const {
    if (const std::string C = ColumnRange(B, E); !C.empty()) return SqlText(C);
    return IsNumberValue(B, E) ? "0" : "NULL";
  }
  bool IsNumberValue(std::size_t B, std::size_t E) const {
    return ShapeOf(B, E).K != NumericShape::Unknown || KindOf(B, E) == TypeKind::Int;
  }
  static std::string NameOf(TsqlTypeId AId) { return std::string(TsqlTypeRow(AId).Name); }
  static bool IsDateType(std::string_view AType) {
    const TsqlTypeInfo* T = FindTsqlType(AType);
    return T && T->IsDate();
  }
  // A number becomes a date only in the kinds that count days from 1900-01-01; the newer kinds refuse it
  // with the server's error.
  static void CheckNumberAsDate(const TsqlTypeInfo& AType, bool AWhole, std::string_view AText) {
    if (AType.NumberAsDays) return;
    throw EDatabaseError(
        "Operand type clash: " + TsqlTypeName(AWhole ? TsqlTypeId::Int : TsqlTypeId::Numeric) +
            " is incompatible with " + LowerAscii(AType.Name),
        206, "22018", "SQLite", AText);
  }
  // A column's declared type ("table|column") as read once per statement: a VALUES list of many rows stores
  // into the same few columns, whose types are neither asked for nor parsed again for every value.
  struct DeclaredColumn {
    std::string Declared;
    TsqlType Type; // DeclaredTsqlType(Declared); its Info is TsqlTypeOf(Declared)
  };
  mutable std::unordered_map<std::string, DeclaredColumn> DeclaredColumns;
  const DeclaredColumn& DeclaredOf(const std::string& AColumn) const {
    const auto [It, New] = DeclaredColumns.try_emplace(AColumn);
    if (New) {
      DeclaredColumn& D = It->second;
      D.Declared = ColumnType(AColumn);
      D.Type = DeclaredTsqlType(D.Declared);
    }
    return It->second;
  }

  // The row of a column's declared type ("table|column"); null where the column or its type is not known.
  const TsqlTypeInfo* ColumnRow(const std::string& AColumn) const {
    if (AColumn.empty() || !ColumnType || SawDdl) return nullptr;
    return DeclaredOf(AColumn).Type.Info;
  }

  // A column reference that is the whole range [B, E): "col", "alias.col" or "schema.table.col".
  std::string ColumnRange(std::size_t B, std::size_t E) const {
    if (E == B + 1 && IsNameToken(B)) return ColumnSpec({}, IdentName(S, Tok(B)));
    if (E == B + 3 && IsIdent(B) && IsPunct(B + 1, '.') && IsNameToken(B + 2))
      return ColumnSpec(IdentName(S, Tok(B)), IdentName(S, Tok(B + 2)));
    if (E == B + 5 && IsIdent(B) && IsPunct(B + 1, '.') && IsIdent(B + 2) && IsPunct(B + 3, '.') &&
        IsNameToken(B + 4))
      return ColumnSpec(IdentName(S, Tok(B + 2)), IdentName(S, Tok(B + 4)));
    return {};
  }

  // ISNULL(column, value) has the column's type: a literal compared with it is read as the column reads it.
  std::string IsNullColumn(std::size_t AOpen, std::size_t AClose) const {
    std::size_t End = AOpen + 2;
    while (End + 1 < AClose && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
    if (End >= AClose || !IsPunct(End, ',') || !IsIdent(AOpen + 1)) return {};
    return ColumnStartingAt(AOpen + 1, End);
  }
  // The parenthesis closing the one at AOpen, or E.
  std::size_t CloseOf(std::size_t AOpen, std::size_t E) const {
    int Depth = 0;
    for (std::size_t K = AOpen; K < E; ++K)
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')') && --Depth == 0)
        return K;
    return E;
  }

  // The column reference ending at J (nothing but an operator or a clause before it), or empty.
  std::string ColumnEndingAt(std::size_t J, std::size_t B) const {
    if (J > B && Has(J) && IsPunct(J, ')')) {
      int Depth = 0;
      for (std::size_t K = J + 1; K-- > B;)
        if (IsPunct(K, ')'))
          ++Depth;
        else if (IsPunct(K, '(') && --Depth == 0)
          return K > B && IsWord(K - 1, "ISNULL") ? IsNullColumn(K, J) : std::string();
      return {};
    }
    if (J < B || !Has(J) || !IsNameToken(J)) return {};
    std::size_t Start = J;
    while (Start >= B + 2 && IsPunct(Start - 1, '.') && IsIdent(Start - 2)) Start -= 2;
    if (Start > B && (IsArithAt(Start - 1) || IsPunct(Start - 1, '.'))) return {};
    return ColumnRange(Start, J + 1);
  }

  // A bare column ends at J or starts at I: SQLite compares with that column's collation (NOCASE, ours, for
  // text columns of product databases) and keeps using the column's index, which an explicit COLLATE on an
  // integer column would forbid.
  bool BareColumnEndsAt(std::size_t J, std::size_t B) const {
    if (J < B || !Has(J) || !IsNameToken(J) || IsPunct(J + 1, '(')) return false;
    std::size_t Start = J;
    while (Start >= B + 2 && IsPunct(Start - 1, '.') && IsIdent(Start - 2)) Start -= 2;
    return !(Start > B && (IsArithAt(Start - 1) || IsPunct(Start - 1, '.')));
  }
  bool BareColumnStartsAt(std::size_t I, std::size_t E) const {
    if (I >= E || !IsNameToken(I)) return false;
    std::size_t End = I + 1;
    while (End + 1 < E && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
    return !(End < E && (IsArithAt(End) || IsPunct(End, '(') || IsWord(End, "COLLATE")));
  }

  // The column reference starting at I and ending its operand, or empty.
  std::string ColumnStartingAt(std::size_t I, std::size_t E) const {
    if (I + 1 < E && IsWord(I, "ISNULL") && IsPunct(I + 1, '(')) {
      const std::size_t Close = CloseOf(I + 1, E);
      return Close < E && (Close + 1 >= E || !IsArithAt(Close + 1)) ? IsNullColumn(I + 1, Close)
                                                                    : std::string();
    }
    if (I >= E || !IsIdent(I)) return {};
    std::size_t End = I + 1;
    while (End + 1 < E && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
    if (End < E && (IsArithAt(End) || IsPunct(End, '(') || IsWord(End, "COLLATE"))) return {};
    return ColumnRange(I, End);
  }

  bool NumberBesideIsNull(std::size_t I, std::size_t B, std::size_t E) const {
    if (I >= B + 2 && IsComparisonAt(I - 1) && IsPunct(I - 2, ')')) return true;
    return I + 3 < E && IsComparisonAt(I + 1) && IsWord(I + 2, "ISNULL") && IsPunct(I + 3, '(');
  }

  // A date column that the number literal at I is compared with or stored into: the server reads the number
  // as days from 1900-01-01, where SQLite would compare it with the stored text as a number. Empty where the
  // column is none of the date types. A whole number beyond the last day, which the column's function would
  // read as an old row's yyyymmdd, is refused.
  std::string DateColumnOfNumber(std::size_t I, std::size_t B, std::size_t E, std::string_view AText) const {
    if (!ColumnType || SawDdl) return {};
    std::string Column = LiteralColumn(I, B, E);
    if (Column.empty()) return {};
    // What MayHoldDates and ColumnRow read, looked up once.
    const DeclaredColumn& D = DeclaredOf(Column);
    const TsqlTypeInfo* T = D.Type.Info;
    if (D.Declared.empty() || !T || T->Storage != TsqlStorage::DateText) return {};
    CheckNumberAsDate(*T, Text(I).find_first_of(".eE") == std::string_view::npos, AText);
    NoteNumberAsDate(I, AText);
    return Column;
  }
  void NoteNumberAsDate(std::size_t I, std::string_view AText) const {
    constexpr long long LastDay = 2958463; // 9999-12-31
    const bool Whole = Text(I).find_first_of(".eE") == std::string_view::npos;
    if (Whole && !LiteralFits(I, {true, LLONG_MIN, LastDay}))
      Refuse("a number beyond 9999-12-31 as a date", AText);
    LiteralChecks.emplace_back(I, Whole ? LiteralForm{true, LLONG_MIN, LastDay} : LiteralForm{false});
  }
  // The same of a variable declared as a date: the date type to convert the number literal at I to, or empty.
  std::string DateVariableOfNumber(std::size_t I, std::size_t B, std::size_t E,
                                   std::string_view AText) const {
    const auto Operator = [&](std::size_t K) { return K >= B && K < E && IsArithAt(K); };
    if (VarTypes.empty() || (I > B && Operator(I - 1)) || Operator(I + 1)) return {};
    std::size_t V = SIZE_MAX;
    if (I >= B + 2 && IsComparisonAt(I - 1) && !(I >= B + 3 && Operator(I - 3)))
      V = I - 2;
    else if (I + 2 < E && IsComparisonAt(I + 1) && !Operator(I + 3))
      V = I + 2;
    if (V == SIZE_MAX || Tok(V).Kind != TokKind::Variable) return {};
    const auto It = VarTypes.find(LowerAscii(Text(V)));
    if (It == VarTypes.end() || !IsDateType(It->second.Name)) return {};
    CheckNumberAsDate(*FindTsqlType(It->second.Name), Text(I).find_first_of(".eE") == std::string_view::npos,
                      AText);
    NoteNumberAsDate(I, AText);
    return It->second.Name;
  }

  // The column a text literal at I is stored into or compared with, when the literal is a whole operand.
  // The last walk back over a list of literals: from At, within [From, ...), to Start.
  mutable struct { std::size_t From = SIZE_MAX, At = SIZE_MAX, Start = 0; } ListWalk;
  std::string LiteralColumn(std::size_t I, std::size_t B, std::size_t E) const {
    if (auto It = InsertColumns.find(I); It != InsertColumns.end()) return It->second;
    if ((I > B && IsArithAt(I - 1)) || (I + 1 < E && (IsArithAt(I + 1) || IsWord(I + 1, "COLLATE"))))
      return {};
    if (I >= B + 2 && IsComparisonAt(I - 1)) return ColumnEndingAt(I - 2, B);
    if (I + 2 < E && IsComparisonAt(I + 1)) return ColumnStartingAt(I + 2, E);
    std::size_t K = I;
    if (K >= B + 3 && IsWord(K - 1, "AND") && (IsTextOperand(K - 2) || Tok(K - 2).Kind == TokKind::Number) &&
        IsWord(K - 3, "BETWEEN"))
      K -= 2;
    if (K >= B + 2 && IsWord(K - 1, "BETWEEN")) {
      std::size_t C = K - 2;
      if (C > B && IsWord(C, "NOT")) --C;
      return ColumnEndingAt(C, B);
    }
    K = I;
    // A list's literals are met in order: the walk back stops at the one before, whose walk is known.
    while (K >= B + 2 && IsPunct(K - 1, ',') && IsTextOperand(K - 2)) {
      if (ListWalk.From == B && ListWalk.At == K - 2) {
        K = ListWalk.Start;
        break;
      }
      K -= 2;
    }
    ListWalk = {B, I, K};
    if (K >= B + 3 && IsPunct(K - 1, '(') && IsWord(K - 2, "IN")) {
      std::size_t C = K - 3;
      if (C > B && IsWord(C, "NOT")) --C;
      return ColumnEndingAt(C, B);
    }
    return {};
  }

  // ---- operand extents, for the arithmetic operators that become functions ----

  std::size_t MatchForward(std::size_t I, std::size_t E, std::string_view AText) const {
    const std::size_t Close = CloseOf(I, E);
    if (Close == E) Refuse("unbalanced parentheses", AText);
    return Close;
  }
  std::size_t MatchBackward(std::size_t J, std::size_t B, std::string_view AText) const {
    int Depth = 0;
    for (std::size_t K = J + 1; K-- > B;) {
      if (IsPunct(K, ')'))
        ++Depth;
      else if (IsPunct(K, '(') && --Depth == 0)
        return K;
    }
    Refuse("unbalanced parentheses", AText);
  }
  std::size_t CaseEnd(std::size_t I, std::size_t E, std::string_view AText) const {
    int Depth = 0;
    for (std::size_t J = I; J < E; ++J) {
      if (IsWord(J, "CASE"))
        ++Depth;
      else if (IsWord(J, "END") && --Depth == 0)
        return J;
    }
    Refuse("CASE without END", AText);
  }
  std::size_t CaseStart(std::size_t J, std::size_t B, std::string_view AText) const {
    int Depth = 0;
    for (std::size_t K = J + 1; K-- > B;) {
      if (IsWord(K, "END"))
        ++Depth;
      else if (IsWord(K, "CASE") && --Depth == 0)
        return K;
    }
    Refuse("END without CASE", AText);
  }

  bool IsOperandEnd(std::size_t I) const {
    if (!Has(I)) return false;
    switch (Tok(I).Kind) {
    case TokKind::Word:
      return IsWord(I, "END") || IsWord(I, "NULL") || !Is(I, KwNotOperand);
    case TokKind::Punct:
      return IsPunct(I, ')');
    default:
      return !Tok(I).IsTrivia();
    }
  }
  bool IsBinaryAt(std::size_t I, std::size_t B) const { return I > B && IsOperandEnd(I - 1); }

  // Last token of the operand starting at I.
  std::size_t OperandEnd(std::size_t I, std::size_t E, std::string_view AText) const {
    while (I < E && (IsPunct(I, '-') || IsPunct(I, '+') || IsPunct(I, '~'))) ++I;
    if (I >= E) Refuse("an operator without an operand", AText);
    if (IsPunct(I, '(')) return MatchForward(I, E, AText);
    if (IsWord(I, "CASE")) return CaseEnd(I, E, AText);
    if (IsIdent(I)) {
      std::size_t J = I;
      while (J + 2 < E && IsPunct(J + 1, '.') && IsIdent(J + 2)) J += 2;
      if (IsPunct(J + 1, '(') && J + 1 < E) return MatchForward(J + 1, E, AText);
      return J;
    }
    return I;
  }
  // First token of the operand ending at J, with its sign.
  std::size_t OperandStart(std::size_t J, std::size_t B, std::string_view AText) const {
    std::size_t I = J;
    if (IsPunct(J, ')')) {
      I = MatchBackward(J, B, AText);
      if (I > B && IsIdent(I - 1) && IsNameToken(I - 1)) --I; // a function's name
      while (I >= B + 2 && IsPunct(I - 1, '.') && IsIdent(I - 2)) I -= 2;
    } else if (IsWord(J, "END")) {
      I = CaseStart(J, B, AText);
    } else {
      while (I >= B + 2 && IsPunct(I - 1, '.') && IsIdent(I - 2)) I -= 2;
    }
    while (I > B && (IsPunct(I - 1, '-') || IsPunct(I - 1, '+') || IsPunct(I - 1, '~')) &&
           !IsBinaryAt(I - 1, B))
      --I;
    return I;
  }
  // A binary arithmetic operator at K inside [B, E).
  bool IsBinaryArithIn(std::size_t K, std::size_t B, std::size_t E) const {
    return K >= B && K < E && IsArithAt(K) && IsBinaryAt(K, B);
  }
  // First token of the expression of operands and binary arithmetic operators ending at J.
  std::size_t ExpressionStart(std::size_t J, std::size_t B, std::size_t E, std::string_view AText) const {
    std::size_t First = OperandStart(J, B, AText);
    while (First >= B + 2 && IsBinaryArithIn(First - 1, B, E)) First = OperandStart(First - 2, B, AText);
    return First;
  }

  // Two whole-number literals of the int range are ints to the server: their sum, difference or product
  // beyond that range is its error 8115, where SQLite would go on in 64 bits.
  void CheckIntLiterals(std::size_t AOp, std::size_t B, std::size_t E, std::string_view AText) const {
    const auto IntLiteral = [&](std::size_t K, long long& N) {
      if (K < B || K >= E || !IsLiteral(K) || Tok(K).Kind != TokKind::Number) return false;
      const std::string_view X = Text(K);
      const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
      return R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= INT32_MIN && N <= INT32_MAX;
    };
    long long A = 0, C = 0;
    if (AOp < B + 1 || !IntLiteral(AOp - 1, A) || !IntLiteral(AOp + 1, C)) return;
    const char Op = S[Tok(AOp).Pos];
    // Both literals are the operator's own operands: no operator binds either of them first.
    if (AOp >= B + 2 && (IsArithAt(AOp - 2) || IsPunct(AOp - 2, '~'))) {
      const bool Additive = IsPunct(AOp - 2, '+') || IsPunct(AOp - 2, '-');
      if (Op != '*' || !Additive || !IsBinaryAt(AOp - 2, B)) return; // "a + 2 * 3" leaves 2 * 3 whole
    }
    if (Op != '*' && AOp + 2 < E && (IsPunct(AOp + 2, '*') || IsPunct(AOp + 2, '/') || IsPunct(AOp + 2, '%')))
      return;
    const long long R = Op == '+' ? A + C : Op == '-' ? A - C : A * C;
    if (R < INT32_MIN || R > INT32_MAX)
      throw EDatabaseError("Arithmetic overflow error converting expression to data type int.", 8115, "22003",
                           "SQLite", AText);
  }

  // [B, E) is a whole call or conversion the server types as a datetime (or money).
  bool IsCallOf(std::size_t B, std::size_t E, std::string_view AName) const {
    return E > B + 2 && IsWord(B, AName) && IsPunct(B + 1, '(') && CloseOf(B + 1, E) == E - 1;
  }
  using TypeTest = bool (*)(const TsqlTypeInfo&);
  bool IsConversionTo(std::size_t B, std::size_t E, TypeTest ATest) const {
    const auto Named = [&](std::size_t K) {
      if (!IsIdent(K)) return false;
      const TsqlTypeInfo* T = FindTsqlType(IdentName(S, Tok(K)));
      return T && ATest(*T);
    };
    if (IsCallOf(B, E, "CONVERT")) return Named(B + 2);
    if (IsCallOf(B, E, "CAST")) return E >= B + 5 && IsWord(E - 3, "AS") && Named(E - 2);
    return false;
  }
  static bool IsDateRow(const TsqlTypeInfo& T) { return T.IsDate(); }
  static bool IsMoneyRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Money; }
  static bool IsBitRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Bit; }
  static bool IsBigintRow(const TsqlTypeInfo& T) { return T.Id == TsqlTypeId::BigInt; }
  static bool IsApproximateRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Approximate; }
  // The whole types whose sums and products the server keeps in an int.
  static bool IsIntRow(const TsqlTypeInfo& T) { return T.IsWhole() && T.Max <= INT32_MAX; }
  bool IsDateExpression(std::size_t B, std::size_t E) const {
    return (E == B + 3 && (IsWord(B, "GETDATE") || IsWord(B, "GETUTCDATE")) && IsPunct(B + 1, '(')) ||
           (E == B + 1 && IsWord(B, "CURRENT_TIMESTAMP")) || IsCallOf(B, E, "DATEADD") ||
           IsConversionTo(B, E, IsDateRow);
  }
  bool IsMoneyExpression(std::size_t B, std::size_t E) const { return IsConversionTo(B, E, IsMoneyRow); }
  // The literal at I, with a sign or not, is the whole value of CAST(... AS MONEY) or CONVERT(MONEY, ...).
  bool IsMoneyArgument(std::size_t I) const {
    const auto Money = [&](std::size_t K) {
      const TsqlTypeInfo* T = IsIdent(K) ? FindTsqlType(IdentName(S, Tok(K))) : nullptr;
      return T && IsMoneyRow(*T);
    };
    const std::size_t L = I > 0 && (IsPunct(I - 1, '-') || IsPunct(I - 1, '+')) ? I - 1 : I;
    return (L >= 2 && IsWord(L - 2, "CAST") && IsPunct(L - 1, '(') && IsWord(I + 1, "AS") && Money(I + 2) &&
            IsPunct(I + 3, ')')) ||
           (L >= 4 && IsWord(L - 4, "CONVERT") && IsPunct(L - 3, '(') && Money(L - 2) &&
            IsPunct(L - 1, ',') && IsPunct(I + 1, ')'));
  }
  bool IsBitExpression(std::size_t B, std::size_t E) const { return IsConversionTo(B, E, IsBitRow); }
  // Whether the typing pass gave the left or right operand of the arithmetic operator at AOp a type that
  // passes ATest.
  std::unordered_map<std::size_t, std::pair<TsqlType, TsqlType>> OperandTypes;
  TsqlType TypedOperand(std::size_t AOp, bool ARight) const {
    const auto It = OperandTypes.find(AOp);
    if (It == OperandTypes.end()) return {};
    return ARight ? It->second.second : It->second.first;
  }
  bool OperandIs(std::size_t AOp, bool ARight, TypeTest ATest) const {
    const TsqlType T = TypedOperand(AOp, ARight);
    return T && ATest(*T.Info);
  }
  // Whether [B, E) is a column whose declared type passes ATest.
  bool IsColumnOf(std::size_t B, std::size_t E, TypeTest ATest) const {
    const TsqlTypeInfo* T = ColumnRow(ColumnRange(B, E));
    return T && ATest(*T);
  }

  // What the server's type of an operand of + - * is to the layer: int, another type known to it, or not
  // known (a parameter, a text, an expression it does not type).
  enum class TypeKind : std::uint8_t { Int, Other, Unknown };
  static TypeKind Combined(TypeKind A, TypeKind C) {
    return A == TypeKind::Other || C == TypeKind::Other       ? TypeKind::Other
           : A == TypeKind::Unknown || C == TypeKind::Unknown ? TypeKind::Unknown
                                                              : TypeKind::Int;
  }
  static TypeKind KindOfType(std::string_view ADeclared) {
    if (ADeclared.empty()) return TypeKind::Unknown;
    return KindOfRow(TsqlTypeOf(ADeclared));
  }
  static TypeKind KindOfRow(const TsqlTypeInfo* T) {
    if (T && IsIntRow(*T)) return TypeKind::Int; // what the server adds to an int is an int
    // A text takes the type of the number beside it.
    return T && T->IsCharacter() ? TypeKind::Unknown : TypeKind::Other;
  }
  // The kind of the left or right operand [B, E) of the operator at AOp: by its shape, or else by the type
  // the typing pass gave it (a client parameter, an expression the shape does not tell).
  TypeKind OperandKind(std::size_t B, std::size_t E, std::size_t AOp, bool ARight) const {
    const TypeKind K = KindOf(B, E);
    if (K != TypeKind::Unknown) return K;
    const TsqlType T = TypedOperand(AOp, ARight);
    return T ? KindOfRow(T.Info) : K;
  }
  // The type kind of the expression [B, E). Long expressions are not typed (their operators check at run
  // time), so that a chain of operators stays linear.
  TypeKind KindOf(std::size_t B, std::size_t E, int ADepth = 0) const {
    while (B < E && (IsPunct(B, '-') || IsPunct(B, '+'))) ++B; // a sign keeps the type
    if (B >= E || E - B > 64 || ADepth > 8) return TypeKind::Unknown;
    if (E == B + 1) {
      const Token& K = Tok(B);
      if (K.Kind == TokKind::Number && IsLiteral(B)) {
        const std::string_view X = Text(B);
        long long N = 0;
        const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
        const bool Whole = R.ec == std::errc() && R.ptr == X.data() + X.size();
        // A repeated statement takes over this translation only with a literal of the same kind.
        const LiteralForm Form = !Whole          ? LiteralForm{false}
                                 : N > INT32_MAX ? LiteralForm{true, INT32_MAX + 1LL, LLONG_MAX}
                                 : N < INT32_MIN ? LiteralForm{true, LLONG_MIN, INT32_MIN - 1LL}
                                                 : IntForm();
        LiteralChecks.emplace_back(B, Form);
        return Whole && N >= INT32_MIN && N <= INT32_MAX ? TypeKind::Int : TypeKind::Other;
      }
      if (K.Kind == TokKind::Variable) {
        const auto It = VarTypes.find(LowerAscii(Text(B)));
        return It == VarTypes.end() ? TypeKind::Unknown : KindOfType(It->second.Name);
      }
      if (IsWord(B, "NULL")) return TypeKind::Other; // the result is NULL whatever the type
    }
    if (const std::string Column = ColumnRange(B, E); !Column.empty())
      return !ColumnType || SawDdl ? TypeKind::Unknown : KindOfType(ColumnType(Column));
    if (IsPunct(B, '(') && CloseOf(B, E) == E - 1) return KindOf(B + 1, E - 1, ADepth + 1);
    if (IsIdent(B) && IsPunct(B + 1, '(') && CloseOf(B + 1, E) == E - 1) {
      if (IsWord(B, "COUNT") || IsConversionTo(B, E, IsIntRow)) return TypeKind::Int;
      if (IsWord(B, "CAST") || IsWord(B, "CONVERT")) return TypeKind::Other;
      if (IsWord(B, "ISNULL")) { // the type of its first argument
        const std::size_t Comma = ItemEnd(B + 2, E - 1);
        return Comma < E - 1 ? KindOf(B + 2, Comma, ADepth + 1) : TypeKind::Unknown;
      }
      return TypeKind::Unknown;
    }
    // Operands joined by + - * / %: int where all of them are.
    TypeKind Kind = TypeKind::Int;
    std::size_t Start = B;
    int Depth = 0;
    for (std::size_t K = B; K < E; ++K) {
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')'))
        --Depth;
      else if (Depth == 0 && K > Start && Tok(K).Kind == TokKind::Punct && Tok(K).Len == 1 &&
               std::string_view("+-*/%").find(S[Tok(K).Pos]) != std::string_view::npos && IsBinaryAt(K, B)) {
        Kind = Combined(Kind, KindOf(Start, K, ADepth + 1));
        Start = K + 1;
      }
    }
    if (Start == B) return TypeKind::Unknown; // not an arithmetic expression
    return Combined(Kind, KindOf(Start, E, ADepth + 1));
  }

  // The server's type of an operand of "/" as far as the quotient depends on it: a whole type or a decimal of
  // P digits and S decimals, a float, or not known to the layer.
  struct NumericShape {
    enum : std::uint8_t { Unknown, Whole, Decimal, Float } K = Unknown;
    int P = 0, S = 0;
  };
  // The shape of the left or right operand of the operator at AOp (between L and R): by its tokens, or else
  // by the type the typing pass gave it.
  NumericShape OperandShape(std::size_t L, std::size_t AOp, std::size_t R, bool ARight) const {
    const NumericShape X = ARight ? ShapeOf(AOp + 1, R + 1) : ShapeOf(L, AOp);
    if (X.K != NumericShape::Unknown) return X;
    const TsqlType T = TypedOperand(AOp, ARight);
    if (!T) return X;
    if (T.Info->Family == TsqlFamily::Approximate) return {NumericShape::Float};
    if (T.Info->Family == TsqlFamily::Decimal)
      return T.Precision > 0 ? NumericShape{NumericShape::Decimal, T.Precision, T.Scale} : X;
    if (T.Info->IsWhole()) return {NumericShape::Whole, T.Info->Digits, 0};
    return X;
  }
  static NumericShape ShapeOfType(std::string_view ADeclared) {
    const TsqlTypeInfo* T = TsqlTypeOf(ADeclared);
    if (!T) return {};
    if (T->Family == TsqlFamily::Approximate) return {NumericShape::Float};
    if (T->Family == TsqlFamily::Decimal) {
      // A product database declares its decimals without a scale and keeps what is stored into them.
      if (ADeclared.find(',') == std::string_view::npos) return {};
      int IntDigits = 0, Scale = 0;
      DecimalDigits(ADeclared, IntDigits, Scale);
      return {NumericShape::Decimal, IntDigits + Scale, Scale};
    }
    if (T->IsWhole()) return {NumericShape::Whole, T->Digits, 0};
    return {};
  }
  NumericShape ShapeOf(std::size_t B, std::size_t E) const {
    while (B < E && (IsPunct(B, '-') || IsPunct(B, '+'))) ++B;
    while (E > B + 2 && IsPunct(B, '(') && CloseOf(B, E) == E - 1) ++B, --E;
    if (E == B + 1 && IsLiteral(B) && Tok(B).Kind == TokKind::Number) {
      const std::string_view X = Text(B);
      if (X.find_first_of("eE") != std::string_view::npos) {
        LiteralForm Form{false};
        Form.Exact = true;
        LiteralChecks.emplace_back(B, Form);
        return {NumericShape::Float};
      }
      if (LiteralFits(B, IntForm())) {
        LiteralChecks.emplace_back(B, IntForm());
        return {NumericShape::Whole, 10, 0};
      }
      // A numeric literal of as many digits and decimals as it is written with: a repeated statement takes
      // over this translation only with a literal of the same.
      int IntDigits = 0, Scale = 0;
      if (!WrittenDigits(X, IntDigits, Scale)) return {};
      LiteralForm Form{false};
      Form.Whole = X.find('.') == std::string_view::npos;
      Form.Scale = Scale;
      Form.IntDigits = IntDigits;
      Form.Exact = true;
      LiteralChecks.emplace_back(B, Form);
      return {NumericShape::Decimal, std::max(IntDigits + Scale, 1), Scale};
    }
    if (E == B + 1 && Tok(B).Kind == TokKind::Variable) {
      const auto It = VarTypes.find(LowerAscii(Text(B)));
      return It == VarTypes.end() ? NumericShape{} : ShapeOfType(It->second.Name);
    }
    if (const std::string Column = ColumnRange(B, E); !Column.empty())
      return !ColumnType || SawDdl ? NumericShape{} : ShapeOfType(ColumnType(Column));
    if (IsConversionTo(B, E, IsApproximateRow)) return {NumericShape::Float};
    return {};
  }
  // The server divides decimals to the scale max(6, s1 + p2 + 1) (less where the quotient's precision would
  // pass 38) and cuts the quotient there, where SQLite would give all a REAL's decimals. The tail of the call
  // that does so ("s1, s2, scale"), empty where the division is not one of decimals.
  std::string DecimalQuotient(std::size_t L, std::size_t I, std::size_t R, std::string_view AText) const {
    const NumericShape A = OperandShape(L, I, R, false), C = OperandShape(L, I, R, true);
    if (A.K == NumericShape::Float || C.K == NumericShape::Float) return {};
    if (A.K != NumericShape::Decimal && C.K != NumericShape::Decimal) return {};
    if (A.K == NumericShape::Unknown || C.K == NumericShape::Unknown)
      Refuse("/ of a decimal number and a value of unknown type", AText);
    const int Integral = A.P - A.S + C.S;
    int Scale = std::max(6, A.S + C.P + 1);
    if (Integral + Scale > 38) Scale = Integral <= 32 ? std::min(Scale, 38 - Integral) : std::min(Scale, 6);
    return ", " + std::to_string(A.S) + ", " + std::to_string(C.S) + ", " + std::to_string(Scale);
  }

  // The server adds, subtracts and multiplies decimals exactly, where SQLite's REALs would not (0.1 + 0.2 is
  // 0.3 to it): the tail of the call that does so (", s1, s2"), or empty where the operands are not a decimal
  // and a decimal or whole number of known scale.
  std::string DecimalOperands(std::size_t L, std::size_t I, std::size_t R) const {
    const NumericShape A = OperandShape(L, I, R, false), C = OperandShape(L, I, R, true);
    const auto Exact = [](const NumericShape& X) {
      return X.K == NumericShape::Decimal || X.K == NumericShape::Whole;
    };
    if (!Exact(A) || !Exact(C) || (A.K != NumericShape::Decimal && C.K != NumericShape::Decimal)) return {};
    return ", " + std::to_string(A.S) + ", " + std::to_string(C.S);
  }

  struct ArithOp {
    std::size_t Left, Op, Right;
    const char* Fn; // nullptr: SQLite's own operator ("||" for two text literals)
    bool Opened = false;
    std::string Tail = {}; // arguments after the operands
    // An operand that is exactly another operator (inside parentheses or not), written into one flat call
    // (FnArith) with it: the operator whose call holds this one once opened, and that call's program.
    ArithOp* LeftKid = nullptr;
    ArithOp* RightKid = nullptr;
    ArithOp* Parent = nullptr;
    ArithOp* Root = nullptr;
    std::string Program = {};
    std::size_t Operands = 0; // of the flat call below this operator
    std::size_t Total = 0;    // below this operator, in all the calls it holds
  };

  // The binary +, / and % of [B, E) that become the server's functions, with their operands' extents.
  std::vector<ArithOp> ArithOps(std::size_t B, std::size_t E, std::string_view AText) const {
    std::vector<ArithOp> Ops;
    // Where the left operand of each operator found so far starts, by the operator's place: the walk of an
    // operator in a long chain "a + b + c ..." stops at the one before it instead of going back to the start.
    std::vector<std::size_t> LeftOf;
    for (std::size_t I = B; I < E; ++I) {
      if (Tok(I).Kind != TokKind::Punct || Tok(I).Len != 1) continue;
      const char C = S[Tok(I).Pos];
      const bool Additive = C == '+' || C == '-';
      if ((Additive || C == '*') && IsBinaryAt(I, B)) CheckIntLiterals(I, B, E, AText);
      if ((!Additive && C != '*' && C != '/' && C != '%') || !IsBinaryAt(I, B)) continue;
      const auto Mul = [&](std::size_t K) {
        return K < E && (IsPunct(K, '*') || IsPunct(K, '/') || IsPunct(K, '%')) && IsBinaryAt(K, B);
      };
      const auto AnyOp = [&](std::size_t K) {
        return Mul(K) || ((IsPunct(K, '+') || IsPunct(K, '-') || IsPunct(K, '&') || IsPunct(K, '|') ||
                           IsPunct(K, '^')) &&
                          IsBinaryAt(K, B));
      };
      if (LeftOf.empty()) LeftOf.assign(E - B, SIZE_MAX);
      std::size_t L = OperandStart(I - 1, B, AText);
      while (L >= B + 2 && (Additive ? AnyOp(L - 1) : Mul(L - 1))) {
        // An operator of the same kind before it has walked the rest already ("+" and "-" over both kinds,
        // "*", "/" and "%" over "*", "/" and "%").
        const std::size_t Known = LeftOf[L - 1 - B];
        const char Before = S[Tok(L - 1).Pos];
        if (Known != SIZE_MAX && Additive == (Before == '+' || Before == '-')) {
          L = Known;
          break;
        }
        L = OperandStart(L - 2, B, AText);
      }
      LeftOf[I - B] = L;
      std::size_t R = OperandEnd(I + 1, E, AText);
      while (Additive && Mul(R + 1)) R = OperandEnd(R + 2, E, AText);
      const auto Single = [&](std::size_t K, TokKind A, TokKind Bk = TokKind::Number) {
        return Tok(K).Kind == A || Tok(K).Kind == Bk;
      };
      // The server adds and subtracts days with a datetime and reads a text beside one as a date; a quotient
      // of money keeps four decimals by its own rule; two bit values follow bit's own rules, not int's.
      // (Operands the typing pass typed: its rules refuse the same.)
      if ((C == '+' || C == '-') && (IsDateExpression(L, I) || IsDateExpression(I + 1, R + 1) ||
                                     OperandIs(I, false, IsDateRow) || OperandIs(I, true, IsDateRow)))
        Refuse(C == '+' ? "+ with a datetime value" : "- with a datetime value", AText);
      if (C == '/' && (IsMoneyExpression(L, I) || IsMoneyExpression(I + 1, R + 1) ||
                       OperandIs(I, false, IsMoneyRow) || OperandIs(I, true, IsMoneyRow)))
        Refuse("division of a MONEY value", AText);
      if ((IsBitExpression(L, I) || OperandIs(I, false, IsBitRow)) &&
          (IsBitExpression(I + 1, R + 1) || OperandIs(I, true, IsBitRow)))
        Refuse("arithmetic of two BIT values", AText);
      const bool Simple = L == I - 1 && R == I + 1;
      const bool Texts = Simple && Single(L, TokKind::String, TokKind::NString) &&
                         Single(R, TokKind::String, TokKind::NString);
      if ((C == '-' || C == '*' || C == '+') && !Texts) {
        if (std::string Tail = DecimalOperands(L, I, R); !Tail.empty()) {
          Ops.push_back(ArithOp{L, I, R,
                                C == '+'   ? FnDecimalAdd
                                : C == '-' ? FnDecimalSubtract
                                           : FnDecimalMultiply,
                                false, std::move(Tail)});
          continue;
        }
        // Whole numbers that the server types as int stay in the int range; of operands whose types are not
        // known a result beyond it is refused. Where one has a wider type, SQLite's result is the server's.
        const TypeKind Left = OperandKind(L, I, I, false), Right = OperandKind(I + 1, R + 1, I, true);
        const bool Ints = Left == TypeKind::Int && Right == TypeKind::Int;
        if (Ints || (Left != TypeKind::Other && Right != TypeKind::Other)) {
          Ops.push_back(ArithOp{L, I, R,
                                C == '+'   ? (Ints ? FnIntAdd : FnAnyAdd)
                                : C == '-' ? (Ints ? FnIntSubtract : FnAnySubtract)
                                           : (Ints ? FnIntMultiply : FnAnyMultiply)});
          continue;
        }
        // Where one has a wider type, SQLite's result is the server's within 64 bits; beyond them SQLite
        // would go on in a REAL. A bigint beside a bigint or an int is a bigint.
        const auto IsBigint = [&](std::size_t B, std::size_t E, TypeKind AKind, bool ARight) {
          return AKind == TypeKind::Int || IsConversionTo(B, E, IsBigintRow) ||
                 OperandIs(I, ARight, IsBigintRow);
        };
        const bool Bigints = IsBigint(L, I, Left, false) && IsBigint(I + 1, R + 1, Right, true);
        Ops.push_back(ArithOp{L, I, R,
                              C == '+'   ? (Bigints ? FnBigintAdd : FnWideAdd)
                              : C == '-' ? (Bigints ? FnBigintSubtract : FnWideSubtract)
                                         : (Bigints ? FnBigintMultiply : FnWideMultiply)});
        continue;
      }
      if (C == '/') {
        if (std::string Tail = DecimalQuotient(L, I, R, AText); !Tail.empty()) {
          Ops.push_back(ArithOp{L, I, R, FnDecimalDivide, false, std::move(Tail)});
          continue;
        }
      }
      if (Simple && Single(L, TokKind::Number) && Single(R, TokKind::Number) && NativeOperands(C, L, R))
        continue; // two numbers: SQLite's operator gives the server's result
      const char* Fn = C == '+' ? FnAdd : C == '/' ? FnDivide : FnModulo;
      if (Texts) Fn = nullptr;
      Ops.push_back(ArithOp{L, I, R, Fn});
    }
    return Ops;
  }

  // Whether SQLite's operator C gives the server's result for the number literals at L and R: a divisor that
  // is zero must give the server's error, and SQLite's % reads decimals as whole numbers. What the choice was
  // made by is noted, so that a repeated statement with a zero or a decimal there is translated afresh.
  bool NativeOperands(char C, std::size_t L, std::size_t R) const {
    if (C == '+') return true;
    Variant V;
    if (!IsLiteral(R) || !LiteralValue(R, V)) return false;
    LiteralForm Divisor{true, LLONG_MIN, LLONG_MAX, false, false, true, true};
    Divisor.Zero = HasForm(V, Divisor);
    LiteralChecks.emplace_back(R, Divisor);
    if (C != '%') return !Divisor.Zero;
    bool Whole = true;
    for (const std::size_t K : {L, R}) {
      if (!IsLiteral(K)) return false;
      const bool Fits = LiteralFits(K, LiteralForm{});
      LiteralChecks.emplace_back(K, LiteralForm{Fits});
      Whole = Whole && Fits;
    }
    return Whole && !Divisor.Zero;
  }

  // End (exclusive) of a select list item, an ORDER BY item or a function argument starting at I.
  std::size_t ItemEnd(std::size_t I, std::size_t E) const {
    int Depth = 0, CaseDepth = 0;
    for (std::size_t J = I; J < E; ++J) {
      if (IsPunct(J, '('))
        ++Depth;
      else if (IsPunct(J, ')')) {
        if (--Depth < 0) return J;
      } else if (Depth == 0 && IsWord(J, "CASE"))
        ++CaseDepth;
      else if (Depth == 0 && CaseDepth > 0 && IsWord(J, "END"))
        --CaseDepth;
      else if (Depth == 0 && CaseDepth == 0 &&
               (IsPunct(J, ',') ||
                (Tok(J).Kind == TokKind::Word && (IsClauseWord(J) && !IsWord(J, "AND") && !IsWord(J, "OR")))))
        return J;
    }
    return E;
  }

  // Whether token I exists, reading on as far as it.
  // A token the reader has let go (before Base) is not there: a look back stops at it.
  [[gnu::always_inline]] bool Has(std::size_t I) const {
    return I >= Base && (I < Base + T.size() || ReadTo(I));
  }
  bool ReadTo(std::size_t I) const {
    while (!Lexed && I >= Base + T.size()) {
      const std::size_t From = T.size();
      // A few tokens at a time: a script read from its bytes drops what was read past the statement at hand.
      Lexed = !Lexer.Read(T, 16);
      // Each word is classified once; the parser and the rewriter ask about it several times.
      for (std::size_t K = From; K < T.size(); ++K)
        Kw.push_back(T[K].Kind == TokKind::Word ? WordClass(T[K].Text(S)) : 0);
    }
    return I < Base + T.size();
  }
  // The number of tokens of the whole text (read to its end).
  std::size_t Count() const {
    ReadTo(SIZE_MAX - 1);
    return Base + T.size();
  }
  // The tokens before AKeep are not looked at again (a few are kept for looking back one or two tokens).
  void Forget(std::size_t AKeep) {
    constexpr std::size_t Margin = 16;
    if (AKeep < Base + Margin) return;
    const std::size_t Drop = std::min(AKeep - Margin - Base, T.size());
    if (Drop < 1024 || Drop * 2 < T.size()) return; // dropped in runs, so each token is moved about once
    T.erase(T.begin(), T.begin() + static_cast<std::ptrdiff_t>(Drop));
    Kw.erase(Kw.begin(), Kw.begin() + static_cast<std::ptrdiff_t>(Drop));
    Base += Drop;
  }

  [[gnu::always_inline]] bool Is(std::size_t I, std::uint8_t AClass) const {
    return Has(I) && (Kw[I - Base] & AClass) != 0;
  }

  [[gnu::always_inline]] const Token& Tok(std::size_t I) const { return T[I - Base]; }
  [[gnu::always_inline]] std::string_view Text(std::size_t I) const { return Tok(I).Text(S); }
  // Asked of most tokens for many words: inline, and the length told apart before the letters.
  [[gnu::always_inline]] bool IsWord(std::size_t I, std::string_view W) const {
    if (!Has(I)) return false;
    const Token& K = Tok(I);
    return K.Kind == TokKind::Word && K.Len == W.size() && SameWord(K.Text(S), W);
  }
  [[gnu::always_inline]] bool IsPunct(std::size_t I, char C) const {
    if (!Has(I)) return false;
    const Token& K = Tok(I);
    return K.Kind == TokKind::Punct && K.Len == 1 && S[K.Pos] == C;
  }
  bool IsIdent(std::size_t I) const {
    if (!Has(I)) return false;
    const TokKind K = Tok(I).Kind;
    return K == TokKind::Word || K == TokKind::BracketIdent || K == TokKind::QuotedIdent;
  }
  // Tokens I-1 and I touch (no blank or comment between them).
  bool Adjacent(std::size_t I) const { return I > 0 && Tok(I - 1).Pos + Tok(I - 1).Len == Tok(I).Pos; }
  std::string_view StatementText(std::size_t B, std::size_t E) const {
    if (B >= E) return {};
    const std::size_t From = Tok(B).Pos;
    return S.substr(From, Tok(E - 1).Pos + Tok(E - 1).Len - From);
  }

  void SkipSemicolons() {
    while (IsPunct(P, ';')) ++P;
  }

  bool IsStarterAt(std::size_t I, std::string_view ALead, bool ASeenSet, bool ASeenValues) const {
    if (Tok(I).Kind != TokKind::Word) return false;
    const std::string_view W = Text(I);
    if (!Is(I, KwStarter)) return false;
    const std::string_view Prev =
        I > 0 && Tok(I - 1).Kind == TokKind::Word ? Text(I - 1) : std::string_view{};
    const bool PrevComma = I > 0 && IsPunct(I - 1, ',');
    if (SameWord(W, "SELECT"))
      return !(SameWord(Prev, "UNION") || SameWord(Prev, "ALL") || SameWord(Prev, "EXCEPT") ||
               SameWord(Prev, "INTERSECT") || SameWord(Prev, "FOR") || SameWord(Prev, "AS") ||
               (SameWord(ALead, "INSERT") && !ASeenValues));
    if (SameWord(W, "SET")) return !((SameWord(ALead, "UPDATE") && !ASeenSet) || SameWord(ALead, "ALTER"));
    if (SameWord(W, "UPDATE") || SameWord(W, "DELETE") || SameWord(W, "INSERT"))
      return !(SameWord(Prev, "ON") || SameWord(Prev, "FOR") || PrevComma);
    // The server reserves no THROW: a name of that spelling starts nothing.
    if (SameWord(W, "THROW"))
      return Has(I + 1) && (Tok(I + 1).Kind == TokKind::Number || Tok(I + 1).Kind == TokKind::Variable);
    return true;
  }

  // End (exclusive) of the simple statement starting at AStart.
  std::size_t FindEnd(std::size_t AStart) const {
    std::string_view Lead = Tok(AStart).Kind == TokKind::Word ? Text(AStart) : std::string_view{};
    bool Cte = SameWord(Lead, "WITH"); // "WITH name AS (...)" and the statement that reads it are one
    bool LeadInsert = SameWord(Lead, "INSERT"), LeadUpdate = SameWord(Lead, "UPDATE");
    int Depth = 0, CaseDepth = 0;
    bool SeenSet = false, SeenValues = false;
    std::size_t I = AStart + 1;
    for (; Has(I); ++I) {
      const Token& K = Tok(I);
      if (K.Kind == TokKind::Punct) {
        if (IsPunct(I, '('))
          ++Depth;
        else if (IsPunct(I, ')'))
          --Depth;
        else if (IsPunct(I, ';') && Depth <= 0)
          return I;
        continue;
      }
      if (K.Kind != TokKind::Word || Depth > 0 || Kw[I - Base] == 0) continue;
      const std::string_view W = Text(I);
      if (SameWord(W, "CASE")) {
        ++CaseDepth;
        continue;
      }
      if (SameWord(W, "END") && CaseDepth > 0) {
        --CaseDepth;
        continue;
      }
      if (CaseDepth > 0) continue;
      if (Cte && (SameWord(W, "SELECT") || SameWord(W, "INSERT") || SameWord(W, "UPDATE") ||
                  SameWord(W, "DELETE"))) {
        Lead = W;
        LeadInsert = SameWord(Lead, "INSERT");
        LeadUpdate = SameWord(Lead, "UPDATE");
        Cte = false;
        continue;
      }
      if (SameWord(W, "WITH") && IsIdent(I + 1) && (IsWord(I + 2, "AS") || IsPunct(I + 2, '('))) return I;
      if (LeadInsert && !SeenValues && (SameWord(W, "VALUES") || SameWord(W, "SELECT"))) {
        SeenValues = true;
        continue;
      }
      if (LeadUpdate && !SeenSet && SameWord(W, "SET")) {
        SeenSet = true;
        continue;
      }
      if (IsStarterAt(I, Lead, SeenSet, SeenValues)) return I;
    }
    return I;
  }

  // End of an IF condition: the first statement keyword outside parentheses and CASE.
  std::size_t FindConditionEnd(std::size_t AStart) const {
    int Depth = 0, CaseDepth = 0;
    std::size_t I = AStart;
    for (; Has(I); ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth == 0 && Tok(I).Kind == TokKind::Word) {
        if (IsWord(I, "CASE"))
          ++CaseDepth;
        else if (IsWord(I, "END") && CaseDepth > 0)
          --CaseDepth;
        else if (CaseDepth == 0 && Is(I, KwStarter))
          return I;
      }
    }
    return I;
  }

  // One level of nesting while it lives: a block, an IF, a function's arguments, a bracketed item.
  class NestingLevel {
  public:
    NestingLevel(int& ADepth, std::string_view AText) : FDepth(ADepth) {
      if (FDepth >= MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
      ++FDepth;
    }
    ~NestingLevel() { --FDepth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

  private:
    int& FDepth;
  };
  int Nesting = 0;

  TsqlNode ParseNode() {
    const std::size_t Start = P;
    const NestingLevel Level(Nesting, {});
    if (IsWord(P, "IF")) {
      const std::size_t CondEnd = FindConditionEnd(P + 1);
      if (!Has(CondEnd) || CondEnd == P + 1)
        Refuse("IF without a condition and a statement", StatementText(Start, Count()));
      TsqlNode N;
      N.NodeKind = TsqlNode::Kind::If;
      N.Stmt.Text = StatementText(P, CondEnd);
      Semantics = Native;
      UpdateSetList = InDdl = false;
      InsertColumns.clear();
      StoreConversions.clear();
      CaseResultTypes.clear();
      DerivedColumns.clear();
      OperandTypes.clear();
      RealLiterals.clear();
      CollateBefore.clear();
      CollectScope(P + 1, CondEnd);
      if (Semantics) CheckTypes(P + 1, CondEnd, N.Stmt.Text);
      N.Stmt.Expr.Sql = "SELECT CASE WHEN (" + Rewrite(P + 1, CondEnd, N.Stmt.Expr.Binds, N.Stmt.Text) +
                        ") THEN 1 ELSE 0 END";
      CheckConversionsWritten(N.Stmt.Text);
      P = CondEnd;
      N.Children.push_back(ParseNode());
      SkipSemicolons();
      if (IsWord(P, "ELSE")) {
        ++P;
        N.Children.push_back(ParseNode());
      }
      return N;
    }
    if (IsWord(P, "BEGIN") &&
        !(IsWord(P + 1, "TRAN") || IsWord(P + 1, "TRANSACTION") || IsWord(P + 1, "DISTRIBUTED") ||
          IsWord(P + 1, "TRY") || IsWord(P + 1, "CATCH"))) {
      TsqlNode N;
      N.NodeKind = TsqlNode::Kind::Block;
      ++P;
      SkipSemicolons();
      while (Has(P) && !IsWord(P, "END")) {
        N.Children.push_back(ParseNode());
        SkipSemicolons();
      }
      if (!Has(P)) Refuse("BEGIN without END", StatementText(Start, Count()));
      ++P;
      return N;
    }
    if (IsWord(P, "ELSE")) Refuse("ELSE without IF", StatementText(P, Count()));
    if (IsWord(P, "END")) Refuse("END without BEGIN", StatementText(P, Count()));
    const std::size_t End = FindEnd(P);
    TsqlNode N;
    N.Stmt = Statement(P, End);
    P = End;
    return N;
  }

  // ---- statements ----
  // DDL that SQLite would reject with its own syntax error, or run without the server's meaning.
  void RefuseDdl(const std::string& ALead, std::size_t B, std::size_t E, std::string_view AText) const {
    if (ALead == "ALTER" && IsWord(B + 1, "DATABASE")) Refuse("ALTER DATABASE", AText);
    int Depth = 0;
    for (std::size_t I = B; I < E; ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (IsWord(I, "ON") && IsIdent(I + 1) && SameWord(IdentName(S, Tok(I + 1)), "PRIMARY") &&
               Depth == 0)
        Refuse(ALead + " ... ON [PRIMARY] (a filegroup)", AText);
      else if (IsWord(I, "TEXTIMAGE_ON") || IsWord(I, "FILLFACTOR") || IsWord(I, "CLUSTERED") ||
               IsWord(I, "NONCLUSTERED"))
        Refuse(ALead + " ... " + UpperAscii(Text(I)), AText);
    }
  }

  // Index of the first depth-0 word AWord in [B, E), or E.
  std::size_t FindWord(std::size_t B, std::size_t E, std::string_view AWord) const {
    int Depth = 0;
    for (std::size_t I = B; I < E; ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth == 0 && IsWord(I, AWord))
        return I;
    }
    return E;
  }

  // A table name at I, "dbo." skipped; AAfter gets the index after it.
  std::string TableNameAt(std::size_t I, std::size_t& AAfter) const {
    std::string Name;
    std::size_t J = I;
    while (IsIdent(J)) {
      Name = IdentName(S, Tok(J));
      ++J;
      if (!IsPunct(J, '.')) break;
      ++J;
      if (IsPunct(J, '.')) ++J;
    }
    AAfter = J;
    return Name;
  }

  std::string TableOfAlias(const std::string& AName) const {
    const std::string L = LowerAscii(AName);
    for (const auto& [Alias, Table] : Aliases)
      if (Alias == L) return Table;
    return AName;
  }

  // "DELETE alias FROM table alias JOIN ..." deletes the rows of that table the join finds.
  bool DeleteFrom(std::size_t B, std::size_t E, TsqlStatement& St) {
    std::size_t Target = B + 1;
    if (IsWord(Target, "FROM")) ++Target;
    std::size_t After = 0;
    const std::string Name = TableNameAt(Target, After);
    const std::size_t From = FindWord(After, E, "FROM");
    if (Name.empty() || From == E) return false;
    St.Expr.Sql = "DELETE FROM " + TsqlQuotedName(TableOfAlias(Name)) + " WHERE rowid IN (SELECT " +
                  TsqlQuotedName(Name) + ".rowid " + Rewrite(From, E, St.Expr.Binds, St.Text) + ")";
    return true;
  }

  // "UPDATE alias SET ... FROM table alias JOIN other ON ... WHERE ..." in SQLite's form, where the updated
  // table is named after UPDATE and left out of the FROM list.
  bool UpdateFrom(std::size_t B, std::size_t E, TsqlStatement& St) {
    std::size_t After = 0;
    const std::string Target = TableNameAt(B + 1, After);
    const std::size_t Set = FindWord(After, E, "SET");
    const std::size_t From = FindWord(Set, E, "FROM");
    if (Target.empty() || Set == E || From == E) return false;
    const std::size_t Where = FindWord(From, E, "WHERE");
    std::size_t J = 0;
    const std::string First = TableNameAt(From + 1, J);
    std::string Alias = First;
    if (IsWord(J, "AS")) ++J;
    if (IsIdent(J) && !IsClauseWord(J)) Alias = IdentName(S, Tok(J++));
    if (!SameWord(Alias, Target) && !SameWord(First, Target)) {
      if (IsAliasName(LowerAscii(Target)))
        Refuse("UPDATE ... FROM where the updated table is not the first", St.Text);
      return false; // the updated table is not in the FROM list: SQLite's UPDATE ... FROM as it stands
    }
    if (IsWord(J, "WITH") && IsPunct(J + 1, '(')) J = HintList(J + 1, E, true, St.Text) + 1;
    std::string Rest, On;
    if (IsPunct(J, ',')) {
      Rest = Rewrite(J + 1, Where, St.Expr.Binds, St.Text);
    } else if (J < Where) {
      if (IsWord(J, "INNER")) ++J;
      if (!IsWord(J, "JOIN")) Refuse("UPDATE ... FROM with an outer join of the updated table", St.Text);
      const std::size_t OnAt = FindWord(J + 1, Where, "ON");
      if (OnAt == Where) Refuse("UPDATE ... FROM with a join without ON", St.Text);
      std::size_t CondEnd = OnAt + 1;
      for (int Depth = 0; CondEnd < Where; ++CondEnd) {
        if (IsPunct(CondEnd, '('))
          ++Depth;
        else if (IsPunct(CondEnd, ')'))
          --Depth;
        else if (Depth == 0 &&
                 (IsWord(CondEnd, "JOIN") || IsWord(CondEnd, "INNER") || IsWord(CondEnd, "LEFT") ||
                  IsWord(CondEnd, "RIGHT") || IsWord(CondEnd, "FULL") || IsWord(CondEnd, "CROSS")))
          break;
      }
      Rest = Rewrite(J + 1, OnAt, St.Expr.Binds, St.Text);
      if (CondEnd < Where) Rest += " " + Rewrite(CondEnd, Where, St.Expr.Binds, St.Text);
      On = Rewrite(OnAt + 1, CondEnd, St.Expr.Binds, St.Text);
    }
    std::string Sets;
    for (std::size_t I = Set + 1; I < From;) {
      const std::size_t End = ItemEnd(I, From);
      std::size_t Eq = I;
      while (Eq < End && !IsPunct(Eq, '=')) ++Eq;
      if (Eq == End || Eq == I || !IsIdent(Eq - 1))
        Refuse("UPDATE ... SET item that is not column = value", St.Text);
      const std::string Column = IdentName(S, Tok(Eq - 1));
      std::string Value = Rewrite(Eq + 1, End, St.Expr.Binds, St.Text);
      const std::string Type =
          StoreType(LowerAscii(TableOfAlias(First)) + "|" + LowerAscii(Column), Eq + 1, End);
      Sets += (Sets.empty() ? "" : ", ") + TsqlQuotedName(Column) + " = " +
              (Type.empty() ? Value : StoredValue(Type, Eq + 1, End, std::move(Value)));
      I = End + 1;
    }
    std::string Sql =
        "UPDATE " + TsqlQuotedName(TableOfAlias(First)) + " AS " + TsqlQuotedName(Alias) + " SET " + Sets;
    if (!Rest.empty()) Sql += " FROM " + Rest;
    const std::string Cond = Where < E ? Rewrite(Where + 1, E, St.Expr.Binds, St.Text) : std::string();
    if (!On.empty() && !Cond.empty())
      Sql += " WHERE (" + On + ") AND (" + Cond + ")";
    else if (!On.empty() || !Cond.empty())
      Sql += " WHERE " + On + Cond;
    St.Expr.Sql = std::move(Sql);
    return true;
  }

  // A value stored into a column is converted as the server converts it (2.7 into an int column is 2, 'x' is
  // its error 245, 40000 into a smallint its error 220, a datetime into text 'Mar 15 2024 12:00AM'), where
  // SQLite's affinity would keep it as it is. A value whose type is known goes by the store rule of
  // TsqlTypes.h (TypedStore); one of a type not known here (a client parameter, NULL) by its form. The type
  // to convert to, or an empty name where the value is one SQLite stores as the server does.
  std::string StoreType(const std::string& AColumn, std::size_t VB, std::size_t VE) {
    if (!Native || !ColumnType || SawDdl || AColumn.empty() || VB >= VE) return {};
    const DeclaredColumn& Column = DeclaredOf(AColumn);
    const std::string& Declared = Column.Declared;
    const TsqlTypeInfo* Row = Column.Type.Info;
    if (!Row) return {};
    if (Semantics)
      if (const Typed From = StoreSource(VB, VE); From.Type) {
        const TsqlType& To = Column.Type;
        Store(To, From, StatementText(VB, VE));
        if (std::optional<std::string> Type = TypedStore(To, From, VB, VE)) return *std::move(Type);
      }
    const std::string Type(Row->Name);
    if (Row->IsDate()) {
      // A number other than an unsigned literal (FnColumnValue reads those) goes in as the days it stands
      // for, where SQLite would keep the number, to be read later as a yyyymmdd an outside tool wrote.
      if ((VE == VB + 1 && IsLiteral(VB)) || !IsNumberValue(VB, VE)) return {};
      if (!Row->NumberAsDays)
        CheckNumberAsDate(*Row, ShapeOf(VB, VE).K == NumericShape::Whole, StatementText(VB, VE));
      return Type;
    }
    const bool Whole = Row->IsWhole();
    const bool Decimal = Row->Family == TsqlFamily::Decimal;
    if (!Row->IsNumeric()) return {};
    if (VE == VB + 1 && IsWord(VB, "NULL")) return {};
    if (Decimal) {
      if (Declared.find('(') == std::string::npos) return {};
      // The server rounds what it stores to the column's scale; a REAL keeps every decimal, so only a number
      // literal that the column holds as written is stored. (A product database declares its decimal columns
      // without their scale, which only the server's own schema knows; they keep what is stored.)
      LiteralForm Form;
      DecimalDigits(Declared, Form.IntDigits, Form.Scale);
      if (const std::string Source = ColumnRange(VB, VE);
          !Source.empty() && UpperAscii(ColumnType(Source)) == UpperAscii(Declared))
        return {};
      if (VE != VB + 1 || !IsLiteral(VB) || Tok(VB).Kind != TokKind::Number ||
          !FitsDecimal(Text(VB), Form.IntDigits, Form.Scale))
        Refuse("a value stored into a DECIMAL column other than a number literal of its scale",
               StatementText(VB, VE));
      LiteralChecks.emplace_back(VB, Form);
      return {};
    }
    if (VE == VB + 1 && IsLiteral(VB) && Tok(VB).Kind == TokKind::Number) {
      if (Row->Family == TsqlFamily::Money) { // a whole amount in range is stored as it stands, one with
                                              // decimals rounded to four
        if (!LiteralFits(VB, FormOf(*Row))) return Type;
        LiteralChecks.emplace_back(VB, FormOf(*Row));
        return {};
      }
      if (!Whole) return {};
      const LiteralForm Form = FormOf(*Row);
      if (LiteralFits(VB, Form)) {
        LiteralChecks.emplace_back(VB, Form);
        return {};
      }
    }
    return Type;
  }

  // The whole digits and the scale of a DECIMAL or NUMERIC column declared ADeclared ("decimal(p, s)").
  static void DecimalDigits(std::string_view ADeclared, int& AIntDigits, int& AScale) {
    int Precision = 18;
    AScale = 0;
    if (const std::size_t Open = ADeclared.find('('); Open != std::string_view::npos) {
      const char* P = ADeclared.data() + Open + 1;
      const char* End = ADeclared.data() + ADeclared.size();
      while (P < End && *P == ' ') ++P;
      P = std::from_chars(P, End, Precision).ptr;
      while (P < End && *P == ' ') ++P;
      if (P < End && *P == ',') {
        ++P;
        while (P < End && *P == ' ') ++P;
        std::from_chars(P, End, AScale);
      }
    }
    AIntDigits = Precision - AScale;
  }
  // The whole digits (without leading zeros) and decimals the number literal AText is written with.
  static bool WrittenDigits(std::string_view AText, int& AIntDigits, int& AScale) {
    if (AText.find_first_not_of("0123456789.") != std::string_view::npos) return false;
    const std::size_t Dot = std::min(AText.find('.'), AText.size());
    AIntDigits = static_cast<int>(Dot - std::min(AText.find_first_not_of('0'), Dot));
    AScale = Dot < AText.size() ? static_cast<int>(AText.size() - Dot - 1) : 0;
    return true;
  }
  // Whether the number literal AText is written with at most AIntDigits whole digits and AScale decimals.
  static bool FitsDecimal(std::string_view AText, int AIntDigits, int AScale) {
    if (AText.find_first_of("eE") != std::string_view::npos) return false;
    const std::size_t Dot = std::min(AText.find('.'), AText.size());
    const std::size_t Lead = std::min(AText.find_first_not_of('0'), Dot);
    const std::size_t Decimals = Dot < AText.size() ? AText.size() - Dot - 1 : 0;
    return Dot - Lead <= static_cast<std::size_t>(std::max(AIntDigits, 0)) &&
           Decimals <= static_cast<std::size_t>(AScale) &&
           AText.find_first_not_of("0123456789.") == std::string_view::npos;
  }

  // The form of a number literal that a column of type AType stores as it stands: a whole number of its
  // range (of money, whole units); a decimal one of a decimal type; any whole number of the other types.
  static LiteralForm FormOf(const TsqlTypeInfo& AType) {
    if (AType.Family == TsqlFamily::Decimal) return {false};
    if (AType.IsWhole()) return {true, AType.Min, AType.Max};
    if (AType.Family == TsqlFamily::Money) return {true, AType.Min / 10000, AType.Max / 10000};
    return {};
  }
  static LiteralForm IntForm() { return FormOf(TsqlTypeRow(TsqlTypeId::Int)); }
  // Whether the number literal at K has the form AForm.
  bool LiteralFits(std::size_t K, const LiteralForm& AForm) const {
    if (!IsLiteral(K) || Tok(K).Kind != TokKind::Number) return false;
    const std::string_view X = Text(K);
    const bool Whole = X.find_first_of(".eE") == std::string_view::npos;
    if (Whole != AForm.Whole) return false;
    if (!Whole || (AForm.Min == LLONG_MIN && AForm.Max == LLONG_MAX)) return true;
    long long N = 0;
    const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
    return R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= AForm.Min && N <= AForm.Max;
  }
  // The literals whose form the statement's translation depends on: a statement of the same shape takes over
  // the translation only if its literals have the same forms.
  mutable std::vector<std::pair<std::size_t, LiteralForm>> LiteralChecks;
  // The conversion to money whose value a conversion to text reads (see ServerFunction).
  std::size_t MoneyForText = SIZE_MAX;
  // AValue, the rewritten [VB, VE), converted to AType; a money column is named as its source, as money
  // rounds into a whole number where other numbers are cut.
  std::string StoredValue(const std::string& AType, std::size_t VB, std::size_t VE,
                          std::string AValue) const {
    const std::string Source = IsColumnOf(VB, VE, IsMoneyRow) ? SqlText(ColumnRange(VB, VE))
                               : !IsDateType(AType)           ? "NULL"
                               : NumberSource(VB)             ? "0"
                                                              : DateOrigin(VB, VE);
    return std::string(FnConvert) + "(" + AValue + ", '" + AType + "', 0, 0, " + Source + SourceScale(VB) +
           ")";
  }
  // Whether the store source at VB is typed as a number, which becomes a date as days whatever its value.
  bool NumberSource(std::size_t VB) const {
    if (StoreSources.empty()) return false;
    const auto It = StoreSources.find(VB);
    return It != StoreSources.end() && It->second.Info->IsNumeric();
  }
  // The scale of a decimal source as FnConvert's last argument, which its text keeps.
  std::string SourceScale(std::size_t VB) const {
    if (StoreSources.empty()) return {};
    const auto It = StoreSources.find(VB);
    if (It == StoreSources.end() || !It->second.IsFamily(TsqlFamily::Decimal)) return {};
    return ", " + std::to_string(It->second.Scale);
  }
  // The conversions the server makes that SQLite would not: each by its operand's first token, with the
  // operand's end and the type it converts to (a value stored into a column, the operand of lower precedence
  // of a comparison), or the varchar value LIKE matches without its trailing blanks. RewriteInto writes each
  // where it meets the operand, whatever its shape; a statement in which one was not written is refused.
  struct Conversion {
    std::size_t End;
    std::string Type;
    bool Like = false;    // no type: the value goes through FnVarcharLike
    bool Written = false; // RewriteInto wrote it
  };
  std::unordered_map<std::size_t, Conversion> StoreConversions;
  std::size_t ConversionAt = SIZE_MAX; // the operand whose conversion RewriteInto is writing
  void CheckConversionsWritten(std::string_view AText) const {
    for (const auto& [At, C] : StoreConversions)
      if (!C.Written)
        Refuse((C.Like ? "LIKE of a varchar value " : "a conversion to " + C.Type + " of ") +
                   std::string(StatementText(At, C.End)) + " where the statement cannot write it",
               AText);
  }

  // The literals of INSERT ... VALUES with the columns they go into.
  void MapInsertColumns(std::size_t B, std::size_t E) {
    std::size_t I = B + 1;
    if (IsWord(I, "INTO")) ++I;
    std::size_t J = 0;
    const std::string Table = LowerAscii(TableNameAt(I, J));
    if (Table.empty() || Table.find_first_of("|,'") != std::string::npos) return;
    std::vector<std::string> Columns;
    if (IsPunct(J, '(')) {
      std::vector<std::pair<std::size_t, std::size_t>> Cols;
      J = Arguments(J, E, Cols, {}) + 1;
      for (const auto& [CB, CE] : Cols)
        Columns.push_back(CE == CB + 1 ? LowerAscii(IdentName(S, Tok(CB))) : "");
    }
    if (IsWord(J, "SELECT")) {
      MapInsertSelect(Table, Columns, J, E);
      return;
    }
    if (!IsWord(J, "VALUES")) return;
    // Each place's column ("table|column", empty for none), made once for all the rows.
    std::vector<std::string> Keys;
    std::vector<std::pair<std::size_t, std::size_t>> Values;
    for (++J; IsPunct(J, '('); J += 2) {
      Values.clear();
      J = Arguments(J, E, Values, {});
      for (std::size_t K = Keys.size(); K < Values.size(); ++K) {
        const std::string Column = Columns.empty()      ? "#" + std::to_string(K)
                                   : K < Columns.size() ? Columns[K]
                                                        : std::string();
        Keys.push_back(Column.empty() || Column.find_first_of("|,'") != std::string::npos
                           ? std::string()
                           : Table + "|" + Column);
      }
      for (std::size_t K = 0; K < Values.size(); ++K) {
        const std::string& Key = Keys[K];
        if (Key.empty()) continue;
        if (Values[K].second == Values[K].first + 1 &&
            (IsTextOperand(Values[K].first) || Tok(Values[K].first).Kind == TokKind::Number))
          InsertColumns[Values[K].first] = Key;
        std::string Type = StoreType(Key, Values[K].first, Values[K].second);
        if (!Type.empty()) StoreConversions[Values[K].first] = {Values[K].second, std::move(Type)};
      }
      if (!IsPunct(J + 1, ',')) break;
    }
  }

  // The items of INSERT ... SELECT are converted into the columns they go into as those of VALUES are. Where
  // a conversion is needed but would change which rows the SELECT gives (DISTINCT, UNION: the server compares
  // the values before converting them), or where the column an item goes into is not known (*), the statement
  // is refused.
  void MapInsertSelect(const std::string& ATable, const std::vector<std::string>& AColumns,
                       std::size_t ASelect, std::size_t E) {
    if (!Native || !ColumnType || SawDdl) return;
    const std::string_view Text = StatementText(ASelect, E);
    bool Compound = IsWord(ASelect + 1, "DISTINCT");
    for (std::size_t K = ASelect + 1, Depth = 0; K < E && !Compound; ++K)
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')'))
        --Depth;
      else if (Depth == 0 && (IsWord(K, "UNION") || IsWord(K, "EXCEPT") || IsWord(K, "INTERSECT")))
        Compound = true;
    const auto Items = SelectItems(ASelect, E);
    for (std::size_t K = 0; K < Items.size(); ++K) {
      const std::string Column = AColumns.empty()      ? "#" + std::to_string(K)
                                 : K < AColumns.size() ? AColumns[K]
                                                       : std::string();
      if (Column.empty() || Column.find_first_of("|,'") != std::string::npos) continue;
      auto [VB, VE] = Items[K];
      if (IsPunct(VE - 1, '*')) {
        // The columns a * stands for go into this one and those after it.
        for (std::size_t C = K; C < (AColumns.empty() ? K + 256 : AColumns.size()); ++C) {
          const std::string ColumnKey =
              ATable + "|" + (AColumns.empty() ? "#" + std::to_string(C) : AColumns[C]);
          const std::string Declared = ColumnType(ColumnKey);
          if (Declared.empty() && AColumns.empty()) break;
          if (const TsqlTypeInfo* T = TsqlTypeOf(Declared); T && T->IsNumeric())
            Refuse("INSERT ... SELECT * into a numeric column", Text);
        }
        return;
      }
      ItemValue(VB, VE);
      std::string Type = StoreType(ATable + "|" + Column, VB, VE);
      if (Type.empty()) { // a decimal of a scale only the server's schema knows
        const TsqlType T = DeclaredTsqlType(ColumnType(ATable + "|" + Column));
        if (T.IsFamily(TsqlFamily::Decimal) && T.Precision <= 0 &&
            !SourceFits(VB, VE, std::string(T.Info->Name)))
          Refuse("INSERT ... SELECT into a DECIMAL column", Text);
      }
      if (Type.empty() || SourceFits(VB, VE, Type)) continue;
      if (Compound) Refuse("INSERT ... SELECT DISTINCT or UNION converting into its columns", Text);
      StoreConversions[VB] = {VE, std::move(Type)};
    }
  }
  // The value of the select item [VB, VE), without its alias.
  void ItemValue(std::size_t& VB, std::size_t& VE) const {
    if (VE >= VB + 3 && IsPunct(VB + 1, '=') && (IsIdent(VB) || IsTextOperand(VB)))
      VB += 2; // "alias = value"
    else if (VE >= VB + 3 && IsWord(VE - 2, "AS"))
      VE -= 2;
    else if (VE >= VB + 2 && IsIdent(VE - 1) && !IsPunct(VE - 2, '.') && IsOperandEnd(VE - 2))
      VE -= 1; // "value alias"
  }
  // SELECT DISTINCT and COUNT(DISTINCT ...) at ADistinct find values the same in the server's collation, as
  // GROUP BY does: a value other than a column (which has the collation already) is given it.
  void DistinctInCollation(std::size_t ADistinct, std::size_t B, std::size_t E) {
    if (ADistinct < B + 1) return;
    if (IsWord(ADistinct - 1, "SELECT"))
      ItemsInCollation(ADistinct - 1, E);
    else if (ADistinct >= B + 2 && IsPunct(ADistinct - 1, '(') && IsWord(ADistinct - 2, "COUNT"))
      ValueInCollation(ADistinct + 1, CloseOf(ADistinct - 1, E), E);
  }
  // The value [VB, VE), other than a column (which has the collation already) or a literal, compares in the
  // server's collation.
  void ValueInCollation(std::size_t VB, std::size_t VE, std::size_t E) {
    if (VE > VB && VE < E && ColumnRange(VB, VE).empty() && !(VE == VB + 1 && IsLiteral(VB)) &&
        !IsPunct(VE - 1, '*'))
      CollateBefore.insert(VE);
  }
  // The same of each value of the select list of the SELECT at ASelect.
  void ItemsInCollation(std::size_t ASelect, std::size_t E) {
    for (auto [VB, VE] : SelectItems(ASelect, E)) {
      ItemValue(VB, VE);
      ValueInCollation(VB, VE, E);
    }
  }
  // The value [VB, VE) is a column or declared variable whose type the column of type AType holds as it is:
  // the same type, or a whole type of no wider range (bit's 0 and 1 are converted all the same).
  bool SourceFits(std::size_t VB, std::size_t VE, const std::string& AType) const {
    const TsqlTypeInfo* Source = nullptr;
    if (VE == VB + 1 && IsWord(VB, "NULL")) return true;
    if (VE == VB + 1 && Tok(VB).Kind == TokKind::Variable) {
      const auto It = VarTypes.find(LowerAscii(Text(VB)));
      if (It != VarTypes.end()) Source = FindTsqlType(It->second.Name);
    } else if (const std::string Column = ColumnRange(VB, VE); !Column.empty()) {
      Source = TsqlTypeOf(ColumnType(Column));
    }
    const TsqlTypeInfo* Target = FindTsqlType(AType);
    if (!Source || !Target) return false;
    if (Source == Target) return true;
    return Source->Family == TsqlFamily::Integer && Target->Family == TsqlFamily::Integer &&
           Source->Precedence <= Target->Precedence;
  }

  TsqlStatement Statement(std::size_t B, std::size_t E) {
    BoundTokens.clear();
    TsqlStatement St = Translated(B, E);
    CheckConversionsWritten(St.Text);
    return St;
  }
  TsqlStatement Translated(std::size_t B, std::size_t E) {
    TsqlStatement St;
    St.Text = StatementText(B, E);
    const std::string Lead = Tok(B).Kind == TokKind::Word ? UpperAscii(Text(B)) : std::string();
    Semantics = Native && !(Lead == "CREATE" || Lead == "ALTER" || Lead == "DROP");
    InDdl = Lead == "CREATE" || Lead == "ALTER" || Lead == "DROP";
    SawDdl = SawDdl || InDdl;
    UpdateSetList = false;
    InsertColumns.clear();
    DeclaredColumns.clear();
    StoreConversions.clear();
    StoreSources.clear();
    CaseResultTypes.clear();
    DerivedColumns.clear();
    DerivedColumnsOf = {SIZE_MAX, SIZE_MAX};
    OperandTypes.clear();
    RealLiterals.clear();
    CollateBefore.clear();
    LiteralChecks.clear();
    MoneyForText = SIZE_MAX;
    CollectScope(B, E);
    bool Compound = false;
    // A money literal ($12.50) has no SQLite form that keeps its type.
    for (std::size_t I = B; I < E; ++I) {
      if (S[Tok(I).Pos] == '$' && Tok(I).Kind != TokKind::String && Tok(I).Kind != TokKind::NString)
        Refuse("money literal", St.Text);
      Compound = Compound || IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT");
      // A number of more digits than a REAL holds would be another number to SQLite.
      if (Tok(I).Kind == TokKind::Number && Tok(I).Len > 15 && IsLiteral(I) && !ExactInReal(Text(I)) &&
          !(Semantics && IsMoneyArgument(I)))
        Refuse("number literal of more digits than a REAL holds", St.Text);
    }
    if (Lead == "CREATE" || Lead == "ALTER" || Lead == "DROP") RefuseDdl(Lead, B, E, St.Text);
    // An INSERT is typed once its values are matched with their columns, below.
    if (Semantics &&
        (Lead == "SELECT" || Lead == "UPDATE" || Lead == "DELETE" || Lead == "WITH" || Lead == "SET"))
      CheckTypes(B, E, St.Text);
    if (Semantics && Compound) MixedCompoundColumns(B, E, St.Text);
    // Plain writes, the bulk of long scripts, skip the checks for other statement kinds.
    if (Lead != "UPDATE" && Lead != "INSERT") {
      if (InList<RefusedLeads>(Lead) || Lead == "CONTINUE") Refuse(Lead, St.Text);
      if (Lead == "SET") return SetStatement(B, E, std::move(St));
      if (Lead == "THROW") {
        // Raised as the statement runs, so that one in a branch not taken raises nothing.
        if (ListItems(B + 1, E).size() != 3) Refuse("THROW without its number, message and state", St.Text);
        St.Expr.Sql =
            std::string("SELECT ") + FnThrow + "(" + Rewrite(B + 1, E, St.Expr.Binds, St.Text) + ")";
        return St;
      }
      if (Lead == "DECLARE") return DeclareStatement(B, E, std::move(St));
      if (Lead == "BEGIN") {
        if (IsWord(B + 1, "TRAN") || IsWord(B + 1, "TRANSACTION")) {
          // A ROLLBACK to the transaction's name would meet no savepoint of that name.
          if (B + 2 < E) Refuse("BEGIN TRANSACTION with a name", St.Text);
          St.Action = TsqlAction::BeginTran;
          return St;
        }
        Refuse("BEGIN " + UpperAscii(Text(B + 1)), St.Text);
      }
      if (Lead == "COMMIT") {
        St.Action = TsqlAction::Commit;
        return St;
      }
      if (Lead == "ROLLBACK") {
        std::size_t I = B + 1;
        if (IsWord(I, "TRAN") || IsWord(I, "TRANSACTION") || IsWord(I, "WORK")) ++I;
        if (I < E) {
          St.Action = TsqlAction::RollbackToSavepoint;
          St.Name = SavepointName(I, E, St.Text);
        } else {
          St.Action = TsqlAction::Rollback;
        }
        return St;
      }
      if (Lead == "SAVE") {
        std::size_t I = B + 1;
        if (IsWord(I, "TRAN") || IsWord(I, "TRANSACTION"))
          ++I;
        else
          Refuse("SAVE without TRANSACTION", St.Text);
        St.Action = TsqlAction::Savepoint;
        St.Name = SavepointName(I, E, St.Text);
        return St;
      }
      if (Lead == "EXEC" || Lead == "EXECUTE") return ExecStatement(B, E, std::move(St));
      if (Lead == "CREATE" && (IsWord(B + 1, "PROC") || IsWord(B + 1, "PROCEDURE") ||
                               IsWord(B + 1, "TRIGGER") || IsWord(B + 1, "FUNCTION")))
        Refuse("CREATE " + UpperAscii(Text(B + 1)), St.Text);
      // A view's query would be kept in the file with SQLite's semantics, unchecked and unrewritten.
      if ((Lead == "CREATE" || Lead == "ALTER") && IsWord(B + 1, "VIEW")) Refuse(Lead + " VIEW", St.Text);
      if (Lead == "SELECT" && Semantics && !Compound) SelectListErrors(B, E, St.Text);
      if (Lead == "SELECT") {
        std::size_t I = B + 1;
        if (IsWord(I, "DISTINCT") || IsWord(I, "ALL")) ++I;
        if (IsWord(I, "TOP")) I += IsPunct(I + 1, '(') ? 4 : 2;
        if (I + 1 < E && Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '='))
          Refuse("SELECT @variable = (assignment in a SELECT)", St.Text);
      }
      // The rows TOP picks are the server's choice; the name after it is no alias.
      if (Lead == "DELETE" && IsWord(B + 1, "TOP")) Refuse("TOP in DELETE", St.Text);
      if (Lead == "DELETE" && DeleteFrom(B, E, St)) return St;
      if (Lead == "DELETE" && !IsWord(B + 1, "FROM")) {
        // The server allows DELETE without FROM; SQLite needs it.
        St.Expr.Sql = "DELETE FROM " + Rewrite(B + 1, E, St.Expr.Binds, St.Text);
        return St;
      }
      if (Lead == "TRUNCATE" && IsWord(B + 1, "TABLE")) {
        // The table's identity starts again at its seed, which a DELETE keeps counting from.
        St.Action = TsqlAction::Truncate;
        St.Name = IdentName(S, Tok(E - 1));
        St.Expr.Sql = "DELETE FROM " + Rewrite(B + 2, E, St.Expr.Binds, St.Text);
        return St;
      }
    }
    if (Lead == "CREATE" && IsWord(B + 1, "TABLE")) {
      St.Expr.Sql = CreateTable(B, E, St.Expr.Binds, St.Text);
      return St;
    }
    if (IntoTemp != SIZE_MAX && (Lead == "SELECT" || Lead == "WITH"))
      return SelectIntoTemp(B, E, std::move(St));
    if (Lead == "WITH" && RecursiveWith(B, E, St)) return St;
    if (Lead == "WITH") DeleteThroughWith(B, E, St.Text);
    if ((Lead == "UPDATE" || Lead == "INSERT") && IsWord(B + 1, "TOP")) Refuse("TOP in " + Lead, St.Text);
    if (Lead == "UPDATE" && UpdateFrom(B, E, St)) return St;
    // The INSERT or UPDATE that a WITH leads to stores as one without it.
    std::size_t Main = B;
    for (std::size_t K = B + 1, Depth = 0; Lead == "WITH" && K < E && Main == B; ++K)
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')'))
        --Depth;
      else if (Depth == 0 && (IsWord(K, "INSERT") || IsWord(K, "UPDATE")))
        Main = K;
    if (Main != B && IsWord(Main, "UPDATE") && UpdateFrom(Main, E, St)) {
      St.Expr.Sql = Rewrite(B, Main, St.Expr.Binds, St.Text) + " " + St.Expr.Sql;
      return St;
    }
    // The values read the statement's derived tables, whose columns are typed first.
    if (Semantics && Lead == "INSERT") TypeDerivedColumns(B, E, St.Text);
    if (IsWord(Main, "INSERT")) MapInsertColumns(Main, E);
    if (Semantics && Lead == "INSERT") CheckTypes(B, E, St.Text);
    UpdateSetList = IsWord(Main, "UPDATE");
    if (MayBindLiterals(Lead, B, E)) Literals = &St.Expr.Literals;
    St.Expr.Sql = Rewrite(B, E, St.Expr.Binds, St.Text);
    Literals = nullptr;
    UpdateSetList = false;
    return St;
  }

  // ---- temporary tables ----
  // A "#name" table lives on its connection, as on the server: SQLite's temporary schema is the
  // connection's own. Its name is kept in lower case there, so that OBJECT_ID finds it by its stored name as
  // SQLite's own lookup does, without regard to case.

  bool IsTempName(std::size_t I) const {
    if (!IsIdent(I)) return false;
    const Token& K = Tok(I);
    const std::size_t At = K.Pos + (K.Kind == TokKind::Word ? 0 : 1);
    return At < S.size() && S[At] == '#';
  }

  // The temporary table named at I, in lower case; a name of characters no name has, or a global temporary
  // table ("##name", seen by every connection on the server), is refused.
  std::string TempTableName(std::size_t I, std::string_view AText) const {
    const std::string Name = IdentName(S, Tok(I));
    if (Name.size() > 1 && Name[1] == '#') Refuse("global temporary table " + Name, AText);
    if (!IsTempTableName(Name)) Refuse("temporary table name " + Name, AText);
    return LowerAscii(Name);
  }
  static bool IsTempTableName(std::string_view AName) {
    // The server's limit for a temporary table's name, which it lengthens with a suffix of its own.
    constexpr std::size_t MaxLength = 116;
    if (AName.size() < 2 || AName.size() > MaxLength || AName[0] != '#') return false;
    return std::all_of(AName.begin() + 1, AName.end(), [](char C) {
      const auto U = static_cast<unsigned char>(C);
      return U >= 0x80 || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
             C == '_' || C == '@' || C == '#' || C == '$';
    });
  }

  // The temporary table named at I where a statement names a table: as a table of SQLite's temporary
  // schema, or as the qualifier of its column ("#t.Number"). The target of a SELECT ... INTO is written by
  // SelectIntoTemp: its INTO, already written, is taken back.
  std::size_t TempTable(std::string& Out, std::size_t I, bool AQualifies, std::string_view AText) {
    const std::string Name = TempTableName(I, AText);
    if (I > Base && I - 1 == IntoWritten) {
      TrimOut(Out);
      Out.resize(Out.size() - Text(I - 1).size());
      return I;
    }
    if (AQualifies) {
      Out += TsqlQuotedName(Name);
      return I;
    }
    const auto After = [&](std::string_view AWord, std::size_t ABack = 1) {
      return I >= Base + ABack && IsWord(I - ABack, AWord);
    };
    const bool Table = After("FROM") || After("JOIN") || After("UPDATE") || After("DELETE") ||
                       After("INSERT") || (After("INTO") && After("INSERT", 2)) ||
                       (After("TABLE") && (After("DROP", 2) || After("TRUNCATE", 2)));
    if (!Table) Refuse("temporary table " + IdentName(S, Tok(I)) + " here", AText);
    Out += "temp." + TsqlQuotedName(Name);
    return I;
  }

  // SELECT ... INTO #name: the table is made with the server types of the select list's items, as the
  // server makes it, so that what later statements store into it or compare with it follows those types;
  // then the query's rows go into it. An item whose type the layer does not know is refused.
  TsqlStatement SelectIntoTemp(std::size_t B, std::size_t E, TsqlStatement St) {
    const std::size_t Into = IntoTemp;
    const std::string Table = TempTableName(Into + 1, St.Text);
    if (FindWord(B, E, "INTO") != Into) Refuse("SELECT ... INTO inside a query", St.Text);
    std::size_t Select = E;
    int Depth = 0;
    for (std::size_t I = B; I < E; ++I)
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth == 0 && I < Into && IsWord(I, "SELECT"))
        Select = I;
      else if (Depth == 0 && (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")))
        Refuse("SELECT ... INTO a temporary table with " + UpperAscii(Text(I)), St.Text);
    if (Select == E) Refuse("SELECT ... INTO of this form", St.Text);
    std::string Columns;
    bool Known = true;
    for (const auto& [IB, IE] : SelectItems(Select, E)) {
      if (IsPunct(IE - 1, '*')) Refuse("SELECT * INTO a temporary table", St.Text);
      const std::string Name = ItemName(IB, IE);
      if (Name.empty()) Refuse("SELECT ... INTO a temporary table of a column without a name", St.Text);
      std::string Alias;
      const auto [XB, XE] = ItemExpression(IB, IE, Alias);
      std::size_t J = XB;
      const TsqlType Type = TypeExpr(J, XE, 0, 0, St.Text).Type;
      const std::string Declared = J == XE ? TsqlDeclaration(Type) : std::string();
      if (Declared.empty()) {
        // After a schema change in the batch that has not run, the types are read once it has.
        if (SawDdl && ColumnType) {
          Known = false;
          continue;
        }
        Refuse("SELECT ... INTO a temporary table of a column whose type or size is not known (" + Name + ")",
               St.Text);
      }
      Columns +=
          (Columns.empty() ? "" : ", ") + TsqlQuotedName(Name) + " " + Declared + ColumnChecks(Name, Type);
    }
    const std::string Target = "temp." + TsqlQuotedName(Table);
    if (Known) St.Name = "CREATE TABLE " + Target + " (" + Columns + ")";
    // The INTO and the name are left out as the query is written (see TempTable).
    IntoWritten = Into;
    if (!(IsWord(B, "WITH") && RecursiveWith(B, E, St))) St.Expr.Sql = Rewrite(B, E, St.Expr.Binds, St.Text);
    IntoWritten = SIZE_MAX;
    St.Expr.Sql = "INSERT INTO " + Target + " " + St.Expr.Sql;
    St.Action = TsqlAction::SelectInto;
    SawDdl = true; // what follows reads the new table's columns once it is made
    return St;
  }

  // What a column of the type carries beside its declaration, as a product database's columns do: text
  // compares in the server's collation and is refused beyond its length (8152), money beyond its range
  // (8115).
  static std::string ColumnChecks(const std::string& AName, const TsqlType& AType) {
    std::string R;
    if (AType && AType.Info->IsCharacter()) {
      R += std::string(" COLLATE ") + CollEqual;
      if (AType.Length > 0) R += TsqlLengthCheck(AName, AType.Length);
    }
    if (AType.Is(TsqlTypeId::Money)) R += TsqlMoneyCheck(AName);
    return R;
  }

  // CREATE TABLE: each column written as it stands, with the checks of its type. The server's default
  // collation, which the system's scripts name, is the one the checks give; another is refused.
  std::string CreateTable(std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                          std::string_view AText) {
    std::size_t Open = B + 2;
    while (Open < E && !IsPunct(Open, '(')) ++Open;
    const std::size_t Close = CloseOf(Open, E);
    if (Close >= E) return Rewrite(B, E, ABinds, AText);
    std::string Out = Rewrite(B, Open, ABinds, AText) + " (";
    bool First = true;
    for (const auto& [IB, IE] : ListItems(Open + 1, Close)) {
      Out += First ? "" : ", ";
      First = false;
      const bool Column = IsIdent(IB) && IB + 1 < IE && IsIdent(IB + 1) &&
                          !(Tok(IB).Kind == TokKind::Word &&
                            (IsWord(IB, "CONSTRAINT") || IsWord(IB, "PRIMARY") || IsWord(IB, "UNIQUE") ||
                             IsWord(IB, "CHECK") || IsWord(IB, "FOREIGN")));
      if (!Column) {
        Out += Rewrite(IB, IE, ABinds, AText);
        continue;
      }
      std::size_t TypeEnd = IB + 2;
      if (TypeEnd < IE && IsPunct(TypeEnd, '(')) TypeEnd = std::min(CloseOf(TypeEnd, IE) + 1, IE);
      const TsqlType Type = ParseTsqlType(
          IdentName(S, Tok(IB + 1)) + std::string(TypeEnd > IB + 2 ? StatementText(IB + 2, TypeEnd) : ""));
      std::size_t Collate = IE;
      for (std::size_t K = TypeEnd; K < IE && Collate == IE; ++K)
        if (IsWord(K, "COLLATE")) Collate = K;
      if (Collate == IE) {
        Out += Rewrite(IB, IE, ABinds, AText);
      } else {
        const std::string Name = IsIdent(Collate + 1) ? IdentName(S, Tok(Collate + 1)) : std::string();
        if (!SameWord(Name, "SQL_Latin1_General_CP1_CI_AS") || !Type || !Type.Info->IsCharacter())
          Refuse("COLLATE " + Name, AText);
        Out += Rewrite(IB, Collate, ABinds, AText);
        if (Collate + 2 < IE) Out += " " + Rewrite(Collate + 2, IE, ABinds, AText);
      }
      Out += ColumnChecks(IdentName(S, Tok(IB)), Type);
    }
    Out += ")";
    if (Close + 1 < E) Out += " " + Rewrite(Close + 1, E, ABinds, AText);
    return Out;
  }

  // OBJECT_ID('tempdb..#name'): the temporary table's number while the connection has it, else NULL. Other
  // objects are not looked up: the server's answer for them depends on kinds of objects SQLite lacks.
  std::size_t ObjectId(std::string& Out, std::size_t I, std::size_t E, std::string_view AText) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    std::string Name;
    if (Args.size() == 1 && Args[0].second == Args[0].first + 1 && IsTextOperand(Args[0].first)) {
      const std::string Value = StringValue(S, Tok(Args[0].first));
      for (const std::string_view Prefix : {"tempdb..", "tempdb.dbo."})
        if (Value.size() > Prefix.size() && LowerAscii(Value.substr(0, Prefix.size())) == Prefix)
          Name = Value.substr(Prefix.size());
    }
    if (!IsTempTableName(Name) || Name[1] == '#') Refuse("OBJECT_ID() of other than 'tempdb..#name'", AText);
    Out +=
        "(SELECT rowid FROM temp.sqlite_master WHERE type = 'table' AND name = " + SqlText(LowerAscii(Name)) +
        ")";
    return Close;
  }

  // SQLite deletes from tables only, where the server deletes the rows of the table under a WITH's query.
  void DeleteThroughWith(std::size_t B, std::size_t E, std::string_view AText) const {
    std::vector<std::string> Names;
    int Depth = 0;
    for (std::size_t I = B + 1; I < E; ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth == 0 && IsIdent(I) && (I == B + 1 || IsPunct(I - 1, ',')))
        Names.push_back(LowerAscii(IdentName(S, Tok(I))));
      else if (Depth == 0 && IsWord(I, "DELETE")) {
        std::size_t Target = I + 1;
        if (IsWord(Target, "TOP")) Refuse("TOP in DELETE", AText);
        if (IsWord(Target, "FROM")) ++Target;
        if (Target < E && IsIdent(Target) &&
            std::find(Names.begin(), Names.end(), LowerAscii(IdentName(S, Tok(Target)))) != Names.end())
          Refuse("DELETE through a WITH table", AText);
        return;
      }
    }
  }

  // ---- the server's errors for a select list ----

  // The items of a comma-separated list from B to E.
  std::vector<std::pair<std::size_t, std::size_t>> ListItems(std::size_t B, std::size_t E) const {
    std::vector<std::pair<std::size_t, std::size_t>> R;
    std::size_t From = B;
    for (std::size_t I = B, Depth = 0; I <= E; ++I)
      if (I == E || (Depth == 0 && IsPunct(I, ','))) {
        if (I > From) R.emplace_back(From, I);
        From = I + 1;
      } else if (IsPunct(I, '(')) {
        ++Depth;
      } else if (IsPunct(I, ')') && Depth > 0) {
        --Depth;
      }
    return R;
  }
  bool SameTokens(std::size_t AB, std::size_t AE, std::size_t BB, std::size_t BE) const {
    if (AE - AB != BE - BB) return false;
    for (std::size_t I = 0; I < AE - AB; ++I)
      if (IsIdent(AB + I) && IsIdent(BB + I) ? !SameWord(IdentName(S, Tok(AB + I)), IdentName(S, Tok(BB + I)))
                                             : !SameWord(Text(AB + I), Text(BB + I)))
        return false;
    return true;
  }
  // The name of the column a lone column reference from B to E names, or empty.
  std::string ColumnNameOf(std::size_t B, std::size_t E) const {
    if (E <= B || (E - B) % 2 == 0) return {};
    for (std::size_t I = B; I < E; I += 2)
      if (!IsIdent(I) || (I + 1 < E && !IsPunct(I + 1, '.'))) return {};
    return IdentName(S, Tok(E - 1));
  }
  // A select item without its alias ("expr AS a", "expr a", "a = expr"), and the alias.
  std::pair<std::size_t, std::size_t> ItemExpression(std::size_t B, std::size_t E,
                                                     std::string& AAlias) const {
    if (E >= B + 3 && IsWord(E - 2, "AS") && IsIdent(E - 1)) {
      AAlias = IdentName(S, Tok(E - 1));
      return {B, E - 2};
    }
    if (E >= B + 3 && IsIdent(B) && IsPunct(B + 1, '=')) {
      AAlias = IdentName(S, Tok(B));
      return {B + 2, E};
    }
    // After an operator the last name is an operand ("Code + Name"), not an alias.
    if (E >= B + 2 && IsIdent(E - 1) && (Tok(E - 2).Kind != TokKind::Punct || IsPunct(E - 2, ')')) &&
        !IsWord(E - 1, "END") && !InList<NotOperands>(Text(E - 2))) {
      AAlias = IdentName(S, Tok(E - 1));
      return {B, E - 1};
    }
    return {B, E};
  }

  // The server reads WHERE, HAVING and an ORDER BY expression by the tables' columns alone, where SQLite also
  // takes a select-list alias: a name that is an alias and a column of none of the statement's tables, each
  // of which the schema knows, is the server's 207. AClauses: where FROM, WHERE, GROUP BY, HAVING, ORDER BY
  // and what ends them stand, E for one not given.
  void AliasesOutsideTheList(std::size_t First, std::size_t ListEnd, std::array<std::size_t, 6> AClauses,
                             std::size_t E, std::string_view AText) const {
    const auto [From, Where, Group, Having, Order, Last] = AClauses;
    if (!ColumnType || SawDdl || From == E || Tables.empty()) return;
    std::vector<std::string> Names;
    for (const auto& [IB, IE] : ListItems(First, ListEnd)) {
      std::string Alias;
      ItemExpression(IB, IE, Alias);
      if (!Alias.empty()) Names.push_back(Alias);
    }
    if (Names.empty()) return;
    for (std::size_t I = From; I < std::min({Where, Group, Having, Order, Last}); ++I)
      if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) return; // a derived table's columns are its own
    std::vector<std::string> Named;
    for (std::size_t P = 0; P <= Tables.size();) {
      const std::size_t Comma = std::min(Tables.find(',', P), Tables.size());
      Named.push_back(Tables.substr(P, Comma - P));
      if (ColumnType(Named.back() + "|#0").empty()) return; // a table the schema does not know
      P = Comma + 1;
    }
    const auto Check = [&](std::size_t XB, std::size_t XE) {
      for (std::size_t I = XB; I < XE; ++I) {
        if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) { // a query of its own
          I = CloseOf(I, XE);
          continue;
        }
        if (!IsIdent(I) || IsPunct(I + 1, '.') || IsPunct(I + 1, '(') ||
            (I > XB && (IsPunct(I - 1, '.') || IsWord(I - 1, "AS"))))
          continue;
        // A type or date part that a function takes first names no column.
        if (I > XB + 1 && IsPunct(I - 1, '(') &&
            (IsWord(I - 2, "CONVERT") || IsWord(I - 2, "DATEADD") || IsWord(I - 2, "DATEDIFF") ||
             IsWord(I - 2, "DATEPART") || IsWord(I - 2, "DATENAME")))
          continue;
        const std::string Name = IdentName(S, Tok(I));
        if (std::none_of(Names.begin(), Names.end(), [&](const std::string& A) { return SameWord(A, Name); }))
          continue;
        if (std::any_of(Named.begin(), Named.end(), [&](const std::string& T) {
              return !ColumnType(T + "|" + LowerAscii(Name)).empty();
            }))
          continue;
        throw EDatabaseError("Invalid column name '" + Name + "'.", 207, "42S22", "SQLite", AText);
      }
    };
    if (Where < E) Check(Where + 1, std::min({Group, Having, Order, Last}));
    if (Having < E) Check(Having + 1, std::min(Order, Last));
    if (Order < E)
      for (auto [OB, OE] : ListItems(Order + 2, Last)) {
        if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
        if (OE > OB + 1) Check(OB, OE); // a bare alias orders by its column
      }
  }

  // Where SQLite answers with rows of its choosing, the server refuses a SELECT DISTINCT ordered by what it
  // does not give (145) and a grouped query that gives a column it neither groups nor aggregates (8120). The
  // latter is told for a query of one table whose columns the schema gives.
  void SelectListErrors(std::size_t B, std::size_t E, std::string_view AText) const {
    std::size_t First = B + 1;
    const bool Distinct = IsWord(First, "DISTINCT");
    if (Distinct || IsWord(First, "ALL")) ++First;
    const bool Top = IsWord(First, "TOP");
    const std::size_t ListEnd = SelectListEnd(B, E);
    std::size_t From = E, Where = E, Group = E, Having = E, Order = E, Last = E;
    for (std::size_t I = ListEnd, Depth = 0; I < E; ++I)
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        Depth -= Depth > 0;
      else if (Depth > 0 || Tok(I).Kind != TokKind::Word)
        continue;
      else if (IsWord(I, "FROM") && From == E)
        From = I;
      else if (IsWord(I, "WHERE") && Where == E)
        Where = I;
      else if (IsWord(I, "GROUP") && IsWord(I + 1, "BY"))
        Group = I;
      else if (IsWord(I, "HAVING"))
        Having = I;
      else if (IsWord(I, "ORDER") && IsWord(I + 1, "BY"))
        Order = I;
      else if (IsWord(I, "OPTION") || IsWord(I, "FOR") || (IsWord(I, "WITH") && Group < E))
        Last = std::min(Last, I);
    AliasesOutsideTheList(First, ListEnd, {From, Where, Group, Having, Order, Last}, E, AText);
    if (Top) return;
    const auto Items = ListItems(First, ListEnd);
    std::vector<std::pair<std::size_t, std::size_t>> Exprs;
    std::vector<std::string> Aliases;
    for (const auto& [IB, IE] : Items) {
      if (IsPunct(IE - 1, '*')) return; // the columns are the table's
      for (std::size_t I = IB; I < IE; ++I)
        if (IsWord(I, "OVER")) return; // a window, refused by name as it is written
      Aliases.emplace_back();
      Exprs.push_back(ItemExpression(IB, IE, Aliases.back()));
    }
    if (Distinct && Order < E) {
      for (auto [OB, OE] : ListItems(Order + 2, Last)) {
        if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
        if (OE == OB + 1 && Tok(OB).Kind == TokKind::Number) continue;
        const std::string Name = ColumnNameOf(OB, OE);
        bool Given = false;
        for (std::size_t K = 0; K < Exprs.size() && !Given; ++K)
          Given = SameTokens(OB, OE, Exprs[K].first, Exprs[K].second) ||
                  (!Name.empty() && (SameWord(Name, Aliases[K]) ||
                                     SameWord(Name, ColumnNameOf(Exprs[K].first, Exprs[K].second))));
        if (!Given)
          throw EDatabaseError(
              "ORDER BY items must appear in the select list if SELECT DISTINCT is specified.", 145, "42000",
              "SQLite", AText);
      }
    }
    if (!ColumnType || SawDdl || From == E) return;
    // One table, perhaps with an alias, and nothing joined to it; else the tables the statement names.
    std::size_t After = 0;
    const std::string Table = TableNameAt(From + 1, After);
    std::string Qualifier = Table;
    if (IsWord(After, "AS")) ++After;
    if (IsIdent(After) && !IsClauseWord(After)) Qualifier = IdentName(S, Tok(After++));
    const bool One = !Table.empty() && After == std::min({Where, Group, Having, Order, Last});
    const auto Groups = Group < E ? ListItems(Group + 2, std::min({Having, Order, Last})) : decltype(Items){};
    bool Aggregated = Group < E || Having < E;
    // The columns of [XB, XE) outside aggregates and queries of their own, unless the whole is grouped.
    struct LooseColumn {
      std::size_t At;
      std::string Qualifier, Name;
    };
    const auto LooseIn = [&](std::size_t XB, std::size_t XE, std::vector<LooseColumn>& AOut) {
      for (const auto& [GB, GE] : Groups)
        if (SameTokens(XB, XE, GB, GE)) return;
      for (std::size_t I = XB; I < XE; ++I) {
        if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) { // a query of its own
          I = CloseOf(I, XE);
          continue;
        }
        if (!IsIdent(I) || (I > XB && (IsPunct(I - 1, '.') || IsWord(I - 1, "AS")))) continue;
        if (IsPunct(I + 1, '(')) {
          const bool Aggregate = IsWord(I, "COUNT") || IsWord(I, "SUM") || IsWord(I, "MIN") ||
                                 IsWord(I, "MAX") || IsWord(I, "AVG") || IsWord(I, "COUNT_BIG");
          Aggregated = Aggregated || Aggregate;
          // An aggregate's argument, and a type or date part that a function takes first, name no column.
          if (Aggregate) I = CloseOf(I + 1, XE);
          continue;
        }
        std::string Written;
        if (IsPunct(I + 1, '.')) {
          if (!IsIdent(I + 2) || IsPunct(I + 3, '.')) continue;
          Written = IdentName(S, Tok(I));
          if (One && !SameWord(Written, Qualifier)) continue;
          ++ ++I;
        }
        if (I > XB + 1 && IsPunct(I - 1, '(') && IsIdent(I - 2) &&
            (IsWord(I - 2, "CONVERT") || IsWord(I - 2, "DATEADD") || IsWord(I - 2, "DATEDIFF") ||
             IsWord(I - 2, "DATEPART") || IsWord(I - 2, "DATENAME")))
          continue;
        const std::string Name = IdentName(S, Tok(I));
        const std::string Column =
            One ? LowerAscii(Table) + "|" + LowerAscii(Name) : ColumnSpec(Written, Name);
        if (!Column.empty() && !ColumnType(Column).empty())
          AOut.push_back({I, Written.empty() ? (One ? Qualifier : std::string()) : Written, Name});
      }
    };
    std::vector<LooseColumn> Selected, Held, Ordered;
    for (const auto& [XB, XE] : Exprs) LooseIn(XB, XE, Selected);
    if (Having < E) LooseIn(Having + 1, std::min(Order, Last), Held);
    if (Order < E)
      for (auto [OB, OE] : ListItems(Order + 2, Last)) {
        if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
        bool Named = false; // a result column's alias
        for (const std::string& A : Aliases) Named = Named || (OE == OB + 1 && SameWord(A, Text(OB)));
        if (!Named) LooseIn(OB, OE, Ordered);
      }
    if (!Aggregated) return;
    const auto Check = [&](const std::vector<LooseColumn>& ALoose, int ANumber, std::string_view AClause) {
      for (const LooseColumn& C : ALoose) {
        bool Grouped = false, Inside = false;
        for (const auto& [GB, GE] : Groups) {
          Grouped = Grouped || SameWord(ColumnNameOf(GB, GE), C.Name);
          for (std::size_t K = GB; K < GE; ++K)
            Inside = Inside || (IsIdent(K) && SameWord(IdentName(S, Tok(K)), C.Name));
        }
        if (Grouped) continue;
        if (Inside) Refuse("a column that only a GROUP BY expression holds", AText);
        throw EDatabaseError("Column '" + (C.Qualifier.empty() ? C.Name : C.Qualifier + "." + C.Name) +
                                 "' is invalid in the " + std::string(AClause) +
                                 " because it is not contained in either an aggregate function or the GROUP "
                                 "BY clause.",
                             ANumber, "42000", "SQLite", AText);
      }
    };
    Check(Selected, 8120, "select list");
    Check(Held, 8121, "HAVING clause");
    Check(Ordered, 8127, "ORDER BY clause");
  }

  // ---- recursive common table expressions ----

  // The name at I is a table of a FROM list: after FROM, JOIN or a comma of that list.
  bool NamesTableAt(std::size_t I, std::size_t B, const std::string& ALowerName) const {
    return I > B && IsIdent(I) && !IsPunct(I + 1, '.') && LowerAscii(IdentName(S, Tok(I))) == ALowerName &&
           (IsWord(I - 1, "FROM") || IsWord(I - 1, "JOIN") || (IsPunct(I - 1, ',') && !IsPunct(I + 1, '(')));
  }
  std::vector<std::size_t> TableReferences(std::size_t B, std::size_t E,
                                           const std::string& ALowerName) const {
    std::vector<std::size_t> R;
    for (std::size_t I = B; I < E; ++I)
      if (NamesTableAt(I, B, ALowerName)) R.push_back(I);
    return R;
  }

  // End of the select list of the SELECT at B: the first clause word outside parentheses, or E.
  std::size_t SelectListEnd(std::size_t B, std::size_t E) const {
    int Depth = 0;
    for (std::size_t I = B + 1; I < E; ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth == 0 && (IsWord(I, "FROM") || IsWord(I, "WHERE") || IsWord(I, "GROUP") ||
                              IsWord(I, "HAVING") || IsWord(I, "ORDER") || IsWord(I, "INTO")))
        return I;
    }
    return E;
  }

  // The name the server gives the select list item [I, End): its alias, or the column it is; empty if none.
  std::string ItemName(std::size_t I, std::size_t End) const {
    if (End >= I + 3 && IsPunct(I + 1, '=') && IsIdent(I)) return IdentName(S, Tok(I));
    if (End >= I + 3 && IsPunct(I + 1, '=') && IsTextOperand(I)) return StringValue(S, Tok(I));
    if (End == I + 1) return IsIdent(I) ? IdentName(S, Tok(I)) : std::string();
    if (End > I && (IsIdent(End - 1) || IsTextOperand(End - 1)) &&
        (IsWord(End - 2, "AS") || IsPunct(End - 2, '.') || IsOperandEnd(End - 2)))
      return IsIdent(End - 1) ? IdentName(S, Tok(End - 1)) : StringValue(S, Tok(End - 1));
    return {};
  }

  // The select list items of the SELECT at B, as [first, end) ranges.
  std::vector<std::pair<std::size_t, std::size_t>> SelectItems(std::size_t B, std::size_t E) const {
    std::vector<std::pair<std::size_t, std::size_t>> Items;
    std::size_t I = B + 1;
    if (IsWord(I, "DISTINCT") || IsWord(I, "ALL")) ++I;
    if (IsWord(I, "TOP")) I += IsPunct(I + 1, '(') ? CloseOf(I + 1, E) - I + 1 : 2;
    const std::size_t ListEnd = SelectListEnd(B, E);
    while (I < ListEnd) {
      const std::size_t End = std::min(ItemEnd(I, ListEnd), ListEnd);
      Items.emplace_back(I, End);
      I = End + 1;
    }
    return Items;
  }

  // The names of the columns of the SELECT at B, as the server names them; refused where one has none.
  std::vector<std::string> SelectColumnNames(std::size_t B, std::size_t E, std::string_view AText) const {
    std::vector<std::string> Names;
    for (const auto& [I, End] : SelectItems(B, E)) {
      Names.push_back(ItemName(I, End));
      if (Names.back().empty())
        Refuse("recursive WITH whose column " + std::to_string(Names.size()) + " has no name", AText);
    }
    return Names;
  }

  // The place (from 1) of the result column that the ORDER BY item [B, E), a bare or qualified name, names in
  // a UNION, EXCEPT or INTERSECT whose first SELECT is at ASelect: an item written the same way, else the
  // item of that name, as the server resolves it; 0 when none.
  std::size_t CompoundOrderColumn(std::size_t ASelect, std::size_t AEnd, std::size_t B, std::size_t E) const {
    const auto Items = SelectItems(ASelect, AEnd);
    for (std::size_t N = 0; N < Items.size(); ++N) {
      const auto [IB, IE] = Items[N];
      bool Same = IE - IB == E - B;
      for (std::size_t K = 0; Same && K < E - B; ++K)
        Same = IsPunct(B + K, '.')
                   ? IsPunct(IB + K, '.')
                   : IsIdent(IB + K) && SameWord(IdentName(S, Tok(IB + K)), IdentName(S, Tok(B + K)));
      if (Same) return N + 1;
    }
    const std::string Name = IdentName(S, Tok(E - 1));
    for (std::size_t N = 0; N < Items.size(); ++N)
      if (SameWord(ItemName(Items[N].first, Items[N].second), Name)) return N + 1;
    return 0;
  }

  // "WITH name [(columns)] AS (anchor UNION ALL recursive member) ...": the server stops a recursion that
  // goes on for more than 100 levels (OPTION (MAXRECURSION n), 0 for no limit) with its error 530, where
  // SQLite would run on without end. Each recursive table counts its rows' levels in a hidden column under a
  // name of its own, and a table of its name gives its columns without it; a row of the recursive member
  // one level beyond the limit raises the error as it is made. False when no table of the WITH is recursive.
  bool RecursiveWith(std::size_t B, std::size_t E, TsqlStatement& St) {
    struct Cte {
      std::size_t Name, Columns, Body, Close; // Columns: "(" of the column list or 0
    };
    std::vector<Cte> Ctes;
    bool Recursive = false;
    std::size_t I = B + 1;
    for (;;) {
      if (I >= E || !IsIdent(I)) return false;
      Cte C{I, 0, 0, 0};
      std::size_t J = I + 1;
      if (IsPunct(J, '(')) {
        C.Columns = J;
        J = CloseOf(J, E) + 1;
      }
      if (!IsWord(J, "AS") || !IsPunct(J + 1, '(')) return false;
      C.Body = J + 1;
      C.Close = CloseOf(C.Body, E);
      if (C.Close == E) return false;
      Recursive =
          Recursive || !TableReferences(C.Body + 1, C.Close, LowerAscii(IdentName(S, Tok(C.Name)))).empty();
      Ctes.push_back(C);
      if (!IsPunct(C.Close + 1, ',')) break;
      I = C.Close + 2;
    }
    if (!Recursive) return false;
    if (!Native) Refuse("recursive WITH (the server's recursion limit needs the native driver)", St.Text);
    std::int64_t Limit = 100;
    const std::size_t Option = FindWord(Ctes.back().Close + 1, E, "OPTION");
    if (Option < E && IsPunct(Option + 1, '(')) {
      std::vector<std::pair<std::size_t, std::size_t>> Hints;
      Arguments(Option + 1, E, Hints, St.Text);
      for (const auto& [HB, HE] : Hints)
        if (IsWord(HB, "MAXRECURSION")) {
          if (HE != HB + 2 || Tok(HB + 1).Kind != TokKind::Number ||
              std::from_chars(Text(HB + 1).data(), Text(HB + 1).data() + Text(HB + 1).size(), Limit).ec !=
                  std::errc() ||
              Limit < 0 || Limit > 32767)
            Refuse("MAXRECURSION other than a number from 0 to 32767", St.Text);
        }
    }
    if (Limit == 0) return false; // no limit, as asked
    std::vector<std::string>& Binds = St.Expr.Binds;
    std::string Sql = "WITH ";
    for (const Cte& C : Ctes) {
      if (&C != &Ctes.front()) Sql += ", ";
      const std::string Name = IdentName(S, Tok(C.Name)), Lower = LowerAscii(Name);
      if (TableReferences(C.Body + 1, C.Close, Lower).empty()) {
        Sql += Rewrite(C.Name, C.Close + 1, Binds, St.Text);
        continue;
      }
      const std::string Levels = TsqlQuotedName(Name + " tsql_levels");
      // The parts of the UNION: anchors name no table of this name, recursive members name it once.
      std::vector<std::pair<std::size_t, std::size_t>> Parts;
      std::vector<std::string> Unions;
      int Depth = 0;
      std::size_t PartStart = C.Body + 1;
      for (std::size_t K = C.Body + 1; K < C.Close; ++K) {
        if (IsPunct(K, '('))
          ++Depth;
        else if (IsPunct(K, ')'))
          --Depth;
        else if (Depth == 0 && IsWord(K, "UNION")) {
          Parts.emplace_back(PartStart, K);
          const bool All = IsWord(K + 1, "ALL");
          Unions.push_back(All ? " UNION ALL " : " UNION ");
          PartStart = K + (All ? 2 : 1);
        }
      }
      Parts.emplace_back(PartStart, C.Close);
      std::vector<std::string> Columns;
      if (C.Columns) {
        std::vector<std::pair<std::size_t, std::size_t>> Cols;
        Arguments(C.Columns, C.Body, Cols, St.Text);
        for (const auto& [CB, CE] : Cols) {
          if (CE != CB + 1 || !IsIdent(CB)) Refuse("WITH column list that is not a list of names", St.Text);
          Columns.push_back(IdentName(S, Tok(CB)));
        }
      } else {
        if (!IsWord(Parts.front().first, "SELECT")) Refuse("recursive WITH of this form", St.Text);
        Columns = SelectColumnNames(Parts.front().first, Parts.front().second, St.Text);
      }
      std::string List;
      for (const std::string& Column : Columns) List += (List.empty() ? "" : ", ") + TsqlQuotedName(Column);
      Sql += Levels + "(" + List + ", tsql_level) AS (";
      for (std::size_t N = 0; N < Parts.size(); ++N) {
        const auto [PB, PE] = Parts[N];
        if (N > 0) Sql += Unions[N - 1];
        if (!IsWord(PB, "SELECT")) Refuse("recursive WITH of this form", St.Text);
        const std::size_t ListEnd = SelectListEnd(PB, PE);
        const std::vector<std::size_t> Refs = TableReferences(PB, PE, Lower);
        if (Refs.empty()) {
          Sql += Rewrite(PB, ListEnd, Binds, St.Text) + ", 0";
          if (ListEnd < PE) Sql += " " + Rewrite(ListEnd, PE, Binds, St.Text);
          continue;
        }
        if (Refs.size() > 1) Refuse("recursive member that names its table more than once", St.Text);
        const std::size_t Ref = Refs.front();
        std::string Alias = Name;
        bool HasAlias = false;
        if (IsWord(Ref + 1, "AS") && IsIdent(Ref + 2)) {
          Alias = IdentName(S, Tok(Ref + 2));
          HasAlias = true;
        } else if (Ref + 1 < PE && IsIdent(Ref + 1) && !IsClauseWord(Ref + 1)) {
          Alias = IdentName(S, Tok(Ref + 1));
          HasAlias = true;
        }
        Sql += Rewrite(PB, ListEnd, Binds, St.Text) + ", " + FnRecursionLevel + "(" + TsqlQuotedName(Alias) +
               ".tsql_level + 1, " + std::to_string(Limit) + ") " + Rewrite(ListEnd, Ref, Binds, St.Text) +
               " " + Levels + (HasAlias ? "" : " AS " + TsqlQuotedName(Name));
        if (Ref + 1 < PE) Sql += " " + Rewrite(Ref + 1, PE, Binds, St.Text);
      }
      Sql += "), " + TsqlQuotedName(Name) + "(" + List + ") AS (SELECT " + List + " FROM " + Levels + ")";
    }
    Sql += " " + Rewrite(Ctes.back().Close + 1, E, Binds, St.Text);
    St.Expr.Sql = std::move(Sql);
    return true;
  }

  // Literals may become bound values only where the statement has no result columns to name and no place
  // where SQLite needs a literal (type sizes, ORDER BY column positions, LIMIT).
  bool MayBindLiterals(const std::string& ALead, std::size_t B, std::size_t E) const {
    if (ALead != "UPDATE" && ALead != "DELETE" && ALead != "INSERT") return false;
    // SQLite binds at most 32,766 values to a statement: an INSERT of more VALUES than that keeps its
    // literals in the text, as the server's own would be run.
    std::size_t Values = 0;
    for (std::size_t I = B; I < E; ++I) {
      if (Is(I, KwBlocker)) return false;
      const TokKind K = Tok(I).Kind;
      if (IsLiteral(I) || K == TokKind::Variable || K == TokKind::Param) ++Values;
    }
    return Values <= MaxBoundValues;
  }

  // The literal at I as a bound value; false when it must stay in the text.
  bool BindLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds) {
    if (!Literals) return false;
    Variant V;
    if (!LiteralValue(I, V)) return false;
    if (Literals->empty()) {
      Literals->reserve(4);
      ABinds.reserve(4);
    }
    Literals->push_back(std::move(V));
    BoundTokens.push_back(I);
    char Buf[24];
    Buf[0] = '#';
    const auto R = std::to_chars(Buf + 1, Buf + sizeof Buf, Literals->size() - 1);
    ABinds.emplace_back(Buf, R.ptr); // every literal is a value of its own
    const auto R2 = std::to_chars(Buf, Buf + sizeof Buf, ABinds.size());
    Out += '?';
    Out.append(Buf, R2.ptr);
    return true;
  }

  std::string SavepointName(std::size_t I, std::size_t E, std::string_view AText) const {
    if (I + 1 != E || !IsIdent(I)) Refuse("transaction name that is not a plain name", AText);
    return IdentName(S, Tok(I));
  }

  TsqlStatement SetStatement(std::size_t B, std::size_t E, TsqlStatement St) {
    const std::size_t I = B + 1;
    if (I >= E) Refuse("SET without an option", St.Text);
    if (Tok(I).Kind == TokKind::Variable) {
      if (!IsPunct(I + 1, '=')) Refuse("SET @variable with a compound operator", St.Text);
      St.Action = TsqlAction::SetVariable;
      St.Name = LowerAscii(Text(I));
      St.Expr.Sql = "SELECT " + InVariableType(St.Name, I + 2, E, Rewrite(I + 2, E, St.Expr.Binds, St.Text));
      return St;
    }
    const std::string Option = UpperAscii(Text(I));
    if (Option == "LOCK_TIMEOUT") {
      bool Negative = false;
      std::size_t J = I + 1;
      if (IsPunct(J, '-')) {
        Negative = true;
        ++J;
      }
      if (J + 1 != E || Tok(J).Kind != TokKind::Number)
        Refuse("SET LOCK_TIMEOUT with a value that is not a number", St.Text);
      std::int64_t V = 0;
      for (char C : Text(J)) {
        if (C < '0' || C > '9') Refuse("SET LOCK_TIMEOUT with a value that is not a whole number", St.Text);
        V = V * 10 + (C - '0');
        if (V > 2147483647) Refuse("SET LOCK_TIMEOUT beyond the integer range", St.Text);
      }
      St.Action = TsqlAction::LockTimeout;
      St.Number = Negative ? -V : V;
      return St;
    }
    if (Option == "TRANSACTION" && IsWord(I + 1, "ISOLATION") && IsWord(I + 2, "LEVEL")) {
      // SQLite in WAL mode always reads the last committed data; every level runs as that.
      St.Action = TsqlAction::Nothing;
      return St;
    }
    if (InList<HarmlessOptions>(Option) || (InList<OnlyOnOptions>(Option) && IsWord(I + 1, "ON")) ||
        ((Option == "IMPLICIT_TRANSACTIONS" || Option == "XACT_ABORT") && IsWord(I + 1, "OFF"))) {
      St.Action = TsqlAction::Nothing;
      return St;
    }
    Refuse("SET " + Option + (I + 1 < E ? " " + UpperAscii(Text(I + 1)) : std::string()), St.Text);
  }

  struct CastType {
    std::string Name; // upper case
    int Length = 0;   // 0: not given, -1: MAX
  };

  // The declared types of the batch's variables: a value stored into one takes its type, as on the server
  // (a VARCHAR(3) keeps three characters, an INT drops a fraction, a number becomes text).
  std::unordered_map<std::string, CastType> VarTypes;

  CastType DeclaredType(std::size_t B, std::size_t E, std::string_view AText) const {
    if (B >= E || !IsIdent(B)) Refuse("DECLARE without a type", AText);
    const TsqlTypeInfo* Row = FindTsqlType(IdentName(S, Tok(B)));
    if (!Row || !Row->Converted || Row->Id == TsqlTypeId::Image ||
        (E > B + 1 && !(IsPunct(B + 1, '(') && E == B + 4 && IsPunct(B + 3, ')'))))
      Refuse("DECLARE of a variable of type " + std::string(StatementText(B, E)), AText);
    CastType T = CastTypeAt(B, E, AText);
    // a declared VARCHAR without a length holds one character
    if (Row->Sizing == TsqlSizing::Length && T.Length == 0) T.Length = Row->DefaultSize;
    return T;
  }

  // AValue converted to the declared type of the variable AVar, when it has one.
  std::string InVariableType(const std::string& AVar, std::size_t VB, std::size_t VE, std::string AValue) {
    const auto It = VarTypes.find(AVar);
    if (It == VarTypes.end()) return AValue;
    // A decimal's text keeps its scale.
    std::string Scale;
    if (const TsqlTypeInfo* T = FindTsqlType(It->second.Name);
        Semantics && T && T->IsCharacter() && !(VE == VB + 1 && IsTextOperand(VB)))
      if (const Typed From = StoreSource(VB, VE); From.Type.IsFamily(TsqlFamily::Decimal))
        Scale = ", " + std::to_string(From.Type.Scale);
    return std::string(FnConvert) + "(" + AValue + ", '" + It->second.Name + "', " +
           std::to_string(It->second.Length) + ", 0, " +
           (IsDateType(It->second.Name) ? DateOrigin(VB, VE) : "NULL") + Scale + ")";
  }

  TsqlStatement DeclareStatement(std::size_t B, std::size_t E, TsqlStatement St) {
    St.Action = TsqlAction::Declare;
    std::size_t I = B + 1;
    while (I < E) {
      if (IsWord(I + 1, "CURSOR")) Refuse("DECLARE ... CURSOR", St.Text);
      if (Tok(I).Kind != TokKind::Variable) Refuse("DECLARE of something other than a variable", St.Text);
      TsqlVar V;
      V.Var = LowerAscii(Text(I));
      ++I;
      if (IsWord(I, "AS")) ++I;
      if (IsWord(I, "CURSOR") || IsWord(I, "TABLE")) Refuse("DECLARE ... " + UpperAscii(Text(I)), St.Text);
      const std::size_t TypeStart = I;
      int Depth = 0;
      std::size_t ValueStart = 0;
      for (; I < E; ++I) {
        if (IsPunct(I, '('))
          ++Depth;
        else if (IsPunct(I, ')'))
          --Depth;
        else if (Depth == 0 && IsPunct(I, ','))
          break;
        else if (Depth == 0 && IsPunct(I, '=') && ValueStart == 0)
          ValueStart = I + 1;
      }
      if (Native) VarTypes[V.Var] = DeclaredType(TypeStart, ValueStart ? ValueStart - 1 : I, St.Text);
      if (ValueStart != 0 && Semantics) CheckTypes(ValueStart, I, St.Text);
      if (ValueStart != 0)
        V.Value.Sql =
            "SELECT " + InVariableType(V.Var, ValueStart, I, Rewrite(ValueStart, I, V.Value.Binds, St.Text));
      St.Vars.push_back(std::move(V));
      if (IsPunct(I, ',')) ++I;
    }
    return St;
  }

  TsqlStatement ExecStatement(std::size_t B, std::size_t E, TsqlStatement St) {
    St.Action = TsqlAction::ExecProc;
    std::size_t I = B + 1;
    if (I >= E || !IsIdent(I)) Refuse("EXEC of a dynamic string", St.Text);
    if (IsPunct(I + 1, '=') && Tok(I).Kind == TokKind::Variable) Refuse("EXEC @result = procedure", St.Text);
    std::string Name = IdentName(S, Tok(I));
    ++I;
    while (IsPunct(I, '.') && IsIdent(I + 1)) {
      Name = IdentName(S, Tok(I + 1));
      I += 2;
    }
    St.Name = LowerAscii(Name);
    while (I < E) {
      std::size_t ArgEnd = I;
      int Depth = 0;
      for (; ArgEnd < E; ++ArgEnd) {
        if (IsPunct(ArgEnd, '('))
          ++Depth;
        else if (IsPunct(ArgEnd, ')'))
          --Depth;
        else if (Depth == 0 && IsPunct(ArgEnd, ','))
          break;
      }
      TsqlVar A;
      if (Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '='))
        Refuse("named procedure arguments", St.Text);
      if (ArgEnd == I + 2 && Tok(I).Kind == TokKind::Variable &&
          (IsWord(I + 1, "OUTPUT") || IsWord(I + 1, "OUT")))
        A.Var = LowerAscii(Text(I));
      else if (ArgEnd > I)
        A.Value.Sql = "SELECT " + Rewrite(I, ArgEnd, A.Value.Binds, St.Text);
      else
        Refuse("an empty procedure argument", St.Text);
      St.Vars.push_back(std::move(A));
      I = ArgEnd < E ? ArgEnd + 1 : E;
    }
    return St;
  }

  // ---- token rewriting ----

  std::string Rewrite(std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                      std::string_view AText) {
    const NestingLevel Level(Nesting, AText);
    std::string Out;
    Out.reserve(StatementText(B, E).size() + 16);
    RewriteInto(Out, B, E, ABinds, AText);
    while (!Out.empty() && Out.back() == ' ') Out.pop_back();
    return Out;
  }

  static std::size_t Bind(std::vector<std::string>& ABinds, std::string AName) {
    for (std::size_t I = 0; I < ABinds.size(); ++I)
      if (ABinds[I] == AName) return I + 1;
    ABinds.push_back(std::move(AName));
    return ABinds.size();
  }

  // Index of the ")" that closes the "(" at AOpen; the argument ranges between the top-level commas.
  std::size_t Arguments(std::size_t AOpen, std::size_t E,
                        std::vector<std::pair<std::size_t, std::size_t>>& AArgs,
                        std::string_view AText) const {
    int Depth = 0;
    std::size_t ArgStart = AOpen + 1;
    for (std::size_t I = AOpen; I < E; ++I) {
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')')) {
        if (--Depth == 0) {
          if (I > ArgStart || !AArgs.empty()) AArgs.emplace_back(ArgStart, I);
          return I;
        }
      } else if (Depth == 1 && IsPunct(I, ',')) {
        AArgs.emplace_back(ArgStart, I);
        ArgStart = I + 1;
      }
    }
    Refuse("unbalanced parentheses", AText);
  }

  // A list of table hints "(NOLOCK)" or "(UPDLOCK, ROWLOCK)" starting at AOpen; returns the closing index,
  // or 0 when the parentheses hold something else. An unknown word among known hints is refused.
  std::size_t HintList(std::size_t AOpen, std::size_t E, bool ARequireHints, std::string_view AText) const {
    bool AnyHint = false;
    for (std::size_t I = AOpen + 1; I < E; ++I) {
      if (IsPunct(I, ')')) return AnyHint ? I : 0;
      if (IsPunct(I, ',')) continue;
      if (Is(I, KwHint)) {
        AnyHint = true;
        continue;
      }
      if (ARequireHints) Refuse("table hint " + std::string(Text(I)), AText);
      return 0;
    }
    return 0;
  }

  // Whether the column ("table|column") may be one that reads a text literal as a date: unless its declared
  // type is known, and (the rule of FnColumnValue) is none that stores dates as text.
  bool MayHoldDates(const std::string& AColumn) const {
    if (!ColumnType || SawDdl) return true;
    const DeclaredColumn& Column = DeclaredOf(AColumn);
    if (Column.Declared.empty()) return true;
    const TsqlTypeInfo* T = Column.Type.Info;
    return T && T->Storage == TsqlStorage::DateText;
  }

  // Whether the text literal at I, stored into or compared with the column, is one a datetime column keeps as
  // it stands: then it is bound as it is instead of going through FnColumnValue row by row, which would give
  // it back unchanged. A repeated statement takes the translation over only if the column keeps its literal
  // alike (either both as they stand or neither).
  bool KeptAsItStands(const std::string& AColumn, std::size_t I) {
    if (!ColumnType || SawDdl) return false;
    // Of the date kinds only these keep a time to the millisecond.
    const TsqlTypeInfo* T = TsqlTypeOf(ColumnType(AColumn));
    if (!T || (T->Id != TsqlTypeId::DateTime && T->Id != TsqlTypeId::DateTime2)) return false;
    const bool Kept = IsKeptDateTime(StringValue(S, Tok(I)));
    LiteralChecks.emplace_back(I, LiteralForm{true, LLONG_MIN, LLONG_MAX, true, Kept});
    return Kept;
  }

  bool IsTextOperand(std::size_t I) const {
    return Has(I) && (Tok(I).Kind == TokKind::String || Tok(I).Kind == TokKind::NString);
  }

  static void TrimOut(std::string& Out) {
    while (!Out.empty() && Out.back() == ' ') Out.pop_back();
  }
  static void Collate(std::string& Out, const char* AName) {
    const bool Blank = !Out.empty() && Out.back() == ' ';
    TrimOut(Out);
    Out += " COLLATE ";
    Out += AName;
    if (Blank) Out += ' ';
  }

  void EmitLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds) {
    if (BindLiteral(Out, I, ABinds)) return;
    const std::string_view X = Text(I);
    Out += Tok(I).Kind == TokKind::NString ? X.substr(1) : X;
  }

  // Select list state of one parenthesis depth: the items of a SELECT are being written.
  bool SelectItemStart(std::size_t I, std::size_t B) const {
    if (I <= B) return false;
    if (IsWord(I - 1, "SELECT") || IsWord(I - 1, "DISTINCT") || IsWord(I - 1, "ALL") || IsPunct(I - 1, ','))
      return true;
    if (I >= B + 2 && IsWord(I - 2, "TOP")) return true;
    return I >= B + 4 && IsPunct(I - 1, ')') && IsPunct(I - 3, '(') && IsWord(I - 4, "TOP");
  }

  void RewriteInto(std::string& Out, std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                   std::string_view AText) {
    std::vector<std::pair<int, std::string>> Limits; // paren depth of a SELECT with TOP, and its limit
    std::vector<int> Singles; // paren depths of subqueries whose rows go through FnSingle
    int Depth = 0;
    std::vector<ArithOp> Ops;
    if (Semantics) Ops = ArithOps(B, E, AText);
    // The operators by where they open (ByLeft, walked as I advances) and, once open, by where they close:
    // each token looks only at the operators that concern it.
    std::vector<ArithOp*> ByLeft;
    std::size_t NextLeft = 0;
    const auto ClosesLater = [](const ArithOp* A, const ArithOp* C) { return A->Right > C->Right; };
    std::vector<ArithOp*> OpenOps; // a heap: the one closing first on top
    if (!Ops.empty()) {
      ByLeft.reserve(Ops.size());
      for (ArithOp& O : Ops)
        if (O.Fn) ByLeft.push_back(&O);
      // Outer operators first: those reaching further right open before those nested in them.
      std::sort(ByLeft.begin(), ByLeft.end(), [](const ArithOp* A, const ArithOp* C) {
        if (A->Left != C->Left) return A->Left < C->Left;
        return A->Right != C->Right ? A->Right > C->Right : A->Op > C->Op;
      });
    }
    // An operator whose operand is another one takes it into its own call, and the parentheses around it
    // are left out: a chain or a nesting of operators is one flat call, which SQLite's parser (a stack of
    // fixed depth) reads whatever its length.
    std::vector<char> Unwritten; // by token from B: a parenthesis left out
    if (ByLeft.size() > 1) {
      Unwritten.assign(E - B, 0);
      const auto Find = [&](std::size_t L, std::size_t R) -> ArithOp* {
        const auto It =
            std::lower_bound(ByLeft.begin(), ByLeft.end(), std::pair{L, R},
                             [](const ArithOp* A, std::pair<std::size_t, std::size_t> At) {
                               return A->Left != At.first ? A->Left < At.first : A->Right > At.second;
                             });
        if (It == ByLeft.end() || (*It)->Left != L || (*It)->Right != R) return nullptr;
        const bool Alone = It + 1 == ByLeft.end() || (*(It + 1))->Left != L || (*(It + 1))->Right != R;
        return Alone && !(*It)->Parent ? *It : nullptr;
      };
      const auto Kid = [&](ArithOp* AParent, std::size_t L, std::size_t R) -> ArithOp* {
        for (std::size_t Parens = 0;; ++Parens, ++L, --R) {
          if (ArithOp* C = Find(L, R)) {
            C->Parent = AParent;
            for (std::size_t K = 1; K <= Parens; ++K) Unwritten[L - K - B] = Unwritten[R + K - B] = 1;
            return C;
          }
          if (R <= L + 1 || !IsPunct(L, '(') || !IsPunct(R, ')')) return nullptr;
        }
      };
      for (ArithOp* O : ByLeft) {
        O->LeftKid = Kid(O, O->Left, O->Op - 1);
        O->RightKid = Kid(O, O->Op + 1, O->Right);
      }
      // SQLite takes 127 arguments at most: beyond that a flat call holds the call of the operators
      // before (inner ones first, as they are shorter).
      constexpr std::size_t MaxOperands = 100;
      std::vector<ArithOp*> Inner(ByLeft);
      std::sort(Inner.begin(), Inner.end(),
                [](const ArithOp* A, const ArithOp* C) { return A->Right - A->Left < C->Right - C->Left; });
      for (ArithOp* O : Inner) {
        const auto Count = [](const ArithOp* AKid) { return AKid ? AKid->Operands : 1; };
        // The calls a long chain is cut into nest in each other, and SQLite's parser reads some 30 levels
        // of them: a chain longer than twice what SQLite itself takes is refused by name.
        const auto Total = [](const ArithOp* AKid) { return AKid ? AKid->Total : 1; };
        O->Total = Total(O->LeftKid) + Total(O->RightKid);
        if (O->Total > MaxChainOperands)
          Refuse("arithmetic of more than " + std::to_string(MaxChainOperands) + " operands", AText);
        if (Count(O->LeftKid) + Count(O->RightKid) > MaxOperands) {
          ArithOp*& Cut = Count(O->LeftKid) >= Count(O->RightKid) ? O->LeftKid : O->RightKid;
          Cut->Parent = nullptr; // its own call (its parentheses are not needed around a call)
          Cut = nullptr;
        }
        O->Operands = Count(O->LeftKid) + Count(O->RightKid);
      }
    }
    // The program of a flat call: an operand that is not an operator it holds is the next argument.
    const auto Joined = [](const ArithOp* AKid, const ArithOp* O) { return AKid && AKid->Root == O->Root; };
    const auto Program = [](ArithOp* O, std::string_view AWord) {
      if (!O->Root->Program.empty()) O->Root->Program += ' ';
      O->Root->Program += AWord;
    };
    const auto WriteOperator = [&](ArithOp* O) {
      TrimOut(Out);
      Out += ", ";
      if (O->Root != O || O->LeftKid || O->RightKid)
        if (!Joined(O->LeftKid, O)) Program(O, ".");
    };
    const auto OpAt = [&](std::size_t I) -> ArithOp* {
      const auto It = std::lower_bound(Ops.begin(), Ops.end(), I,
                                       [](const ArithOp& O, std::size_t At) { return O.Op < At; });
      return It != Ops.end() && It->Op == I ? &*It : nullptr;
    };
    std::vector<int> SelectLists; // depths whose SELECT list is being written
    std::vector<int> MinMax;      // depths inside MIN( or MAX(
    // Depths inside COALESCE(, and the closing parentheses of the calls written into the one around them:
    // COALESCE(a, COALESCE(b, c)) is COALESCE(a, b, c), which SQLite's parser reads at any length.
    // SQLite takes 127 arguments at most: beyond 100 the next one is a call again.
    std::vector<std::pair<int, int>> Coalesces; // depth, arguments so far
    std::vector<std::size_t> Merged;
    int ListDepth = -1; // depth of an ORDER BY or GROUP BY list
    const char* ListCollation = nullptr;
    bool ItemOpen = false, InSet = false, ExpectAssign = false;
    // The first SELECT at each depth, and the depths whose SELECT is a UNION, EXCEPT or INTERSECT: its
    // ORDER BY names result columns, which SQLite finds only by their place once a collation is added.
    std::vector<std::pair<int, std::size_t>> FirstSelects;
    std::vector<int> Compounds;
    std::size_t ItemFirst = SIZE_MAX; // the first token of the ORDER BY item being written
    const auto CloseItem = [&] {
      if (ListDepth >= 0 && ItemOpen) Collate(Out, ListCollation);
      ItemOpen = false;
    };
    for (std::size_t I = B; I < E; ++I) {
      if (I > B && !Adjacent(I) && !Out.empty() && Out.back() != ' ') Out += ' ';
      const std::size_t From = I;
      // A converted value is rewritten on its own, with the operators inside it.
      if (!StoreConversions.empty() && I != ConversionAt) {
        const auto It = StoreConversions.find(I);
        if (It != StoreConversions.end() && It->second.End <= E) {
          It->second.Written = true;
          const Conversion C = It->second;
          const std::size_t Outer = ConversionAt;
          ConversionAt = I; // the value itself is rewritten as it stands
          std::string Value = Rewrite(I, C.End, ABinds, AText);
          ConversionAt = Outer;
          Out += C.Like ? std::string(FnVarcharLike) + "(" + Value + ")"
                        : StoredValue(C.Type, I, C.End, std::move(Value));
          I = C.End - 1;
          continue;
        }
      }
      // Operators starting in a stretch that a call or alias consumed were written by its own rewriting.
      while (NextLeft < ByLeft.size() && ByLeft[NextLeft]->Left < I) ++NextLeft;
      for (; NextLeft < ByLeft.size() && ByLeft[NextLeft]->Left == I; ++NextLeft) {
        ArithOp* O = ByLeft[NextLeft];
        O->Root = O->Parent && O->Parent->Opened ? O->Parent->Root : O;
        if (O->Root == O) {
          Out += O->LeftKid || O->RightKid ? FnArith : O->Fn;
          Out += '(';
        }
        O->Opened = true;
        OpenOps.push_back(O);
        std::push_heap(OpenOps.begin(), OpenOps.end(), ClosesLater);
      }
      const Token K = Tok(I); // a copy: looking ahead may read more tokens and move them
      const std::string_view X = Text(I);
      if (Semantics && Depth == (ListDepth < 0 ? -2 : ListDepth)) {
        if (IsPunct(I, ',')) {
          CloseItem();
          ItemOpen = true;
          ItemFirst = I + 1;
        } else if (IsWord(I, "ASC") || IsWord(I, "DESC")) {
          CloseItem();
        } else if (K.Kind == TokKind::Word && (InWords(I, ListEnders) || Is(I, KwStarter))) {
          CloseItem();
          ListDepth = -1;
        }
      }
      if (!CollateBefore.empty() && CollateBefore.erase(I)) Collate(Out, CollEqual);
      switch (K.Kind) {
      case TokKind::String:
      case TokKind::NString: {
        if (IsPunct(I + 1, '=') && !SelectLists.empty() && SelectLists.back() == Depth &&
            SelectItemStart(I, B)) {
          I = Alias(Out, I, E, ABinds, AText);
          break;
        }
        std::string Column = Semantics ? LiteralColumn(I, B, E) : std::string();
        const auto Converted = CaseResultTypes.find(I);
        if (!Column.empty() &&
            (!MayHoldDates(Column) || (Converted == CaseResultTypes.end() && KeptAsItStands(Column, I))))
          Column.clear();
        if (!Column.empty()) {
          Out += FnColumnValue;
          Out += "(" + SqlText(Column) + ", ";
        }
        if (Converted != CaseResultTypes.end()) Out += std::string(FnConvert) + "(";
        EmitLiteral(Out, I, ABinds);
        if (Converted != CaseResultTypes.end()) Out += ", '" + Converted->second + "', 0, 0, NULL)";
        if (!Column.empty()) Out += ')';
        // A text literal that names a result column (or is one of a later part of a UNION) compares in the
        // server's collation, as a column would: UNION and DISTINCT find 'abc' and 'ABC ' the same.
        if (Semantics && !SelectLists.empty() && SelectLists.back() == Depth && SelectItemStart(I, B)) {
          const std::size_t J = I + 1;
          const bool Named =
              IsWord(J, "AS") || (J < E && IsIdent(J) && !(Tok(J).Kind == TokKind::Word && IsClauseWord(J)) &&
                                  !IsWord(J, "COLLATE"));
          const bool Whole = Named || J >= E || IsPunct(J, ',') || IsPunct(J, ')') ||
                             (Tok(J).Kind == TokKind::Word && IsClauseWord(J));
          if (Whole && (Named || (!Compounds.empty() && Compounds.back() == Depth))) Collate(Out, CollEqual);
        }
        break;
      }
      case TokKind::Number:
        if (X.size() > 1 && (X[1] == 'x' || X[1] == 'X')) {
          std::string Hex(X.substr(2));
          if (Hex.size() % 2) Hex.insert(Hex.begin(), '0');
          Out += "X'" + Hex + "'";
        } else {
          // A number beside ISNULL(date column, ...) is a date to the server; beside a bare column SQLite's
          // own affinity already gives the server's result for the system's statements.
          std::string Column =
              Semantics && NumberBesideIsNull(I, B, E) ? LiteralColumn(I, B, E) : std::string();
          if (Column.empty() && Semantics) Column = DateColumnOfNumber(I, B, E, AText);
          const std::string DateVariable =
              Column.empty() && Semantics ? DateVariableOfNumber(I, B, E, AText) : "";
          if (!DateVariable.empty()) Out += std::string(FnConvert) + "(";
          if (!Column.empty()) Out += std::string(FnColumnValue) + "(" + SqlText(Column) + ", ";
          const bool Real = !RealLiterals.empty() && RealLiterals.contains(I);
          if (Real) Out += "CAST(";
          if (Semantics && X.size() > 15 && IsMoneyArgument(I) && !ExactInReal(X)) {
            // Money reads every digit of a text, where a REAL would round them; the sign goes with them.
            const bool Negative = IsPunct(I - 1, '-') && !Out.empty() && Out.back() == '-';
            if (Negative) Out.pop_back();
            Out += SqlText((Negative ? "-" : "") + std::string(X));
          } else if (!BindLiteral(Out, I, ABinds))
            Out += X;
          if (Real) Out += " AS REAL)";
          if (!Column.empty()) Out += ')';
          if (!DateVariable.empty()) Out += ", '" + DateVariable + "', 0, 0, 0)";
        }
        break;
      case TokKind::Param:
        Out += '?';
        Out += std::to_string(Bind(ABinds, ":" + LowerAscii(X.substr(1))));
        break;
      case TokKind::Variable:
        Out += '?';
        Out += std::to_string(Bind(ABinds, LowerAscii(X)));
        break;
      case TokKind::SysVariable:
        Out += SysVariable(X, AText);
        break;
      case TokKind::Punct:
        if (!Unwritten.empty() && Unwritten[I - B]) break; // around an operator that a flat call holds
        if (X.size() == 1 && X[0] == '(') {
          if (I > B && (IsIdent(I - 1)) && !Is(I - 1, KwStarter)) {
            if (const std::size_t Close = HintList(I, E, false, AText)) {
              I = Close; // the old hint form "Table (NOLOCK)"
              break;
            }
          }
          if (I > B && IsWord(I - 1, "IN") && IsPunct(I + 1, ')')) Refuse("IN () with an empty list", AText);
          const bool InList = !SelectLists.empty() && SelectLists.back() == Depth;
          ++Depth;
          if (Semantics && I > 0 && IsWord(I + 1, "SELECT") && ScalarSubqueryAt(I, InList, B, E, AText)) {
            // Where a value stands, a subquery gives one value at most: its rows go through FnSingle, which
            // refuses a second (SQLite would take the first). The empty first arm names the column.
            Singles.push_back(Depth);
            Out += "(SELECT ";
            Out += FnSingle;
            Out += "(tsql_single_value) FROM (SELECT NULL AS tsql_single_value WHERE 0 UNION ALL SELECT * "
                   "FROM (";
            break;
          }
          Out += '(';
        } else if (X.size() == 1 && X[0] == ')') {
          if (!Merged.empty() && Merged.back() == I) {
            Merged.pop_back();
            break;
          }
          if (!Coalesces.empty() && Coalesces.back().first == Depth) Coalesces.pop_back();
          if (ListDepth == Depth) {
            CloseItem();
            ListDepth = -1;
          }
          if (!MinMax.empty() && MinMax.back() == Depth) {
            Collate(Out, CollOrder);
            MinMax.pop_back();
          }
          if (!SelectLists.empty() && SelectLists.back() == Depth) SelectLists.pop_back();
          if (!FirstSelects.empty() && FirstSelects.back().first == Depth) FirstSelects.pop_back();
          if (!Compounds.empty() && Compounds.back() == Depth) Compounds.pop_back();
          if (!Limits.empty() && Limits.back().first == Depth) {
            Out += " LIMIT " + Limits.back().second;
            Limits.pop_back();
          }
          if (!Singles.empty() && Singles.back() == Depth) {
            Singles.pop_back();
            Out += "))";
          }
          --Depth;
          Out += ')';
        } else if (X.size() == 1 && X[0] == '+') {
          ArithOp* Op = OpAt(I);
          if (Op && Op->Opened) {
            WriteOperator(Op);
          } else if (Op && !Op->Fn) {
            Out += "||";
          } else if (Semantics) {
            Out += '+';
          } else {
            Out += (IsTextOperand(I - 1) || IsTextOperand(I + 1)) ? "||" : "+";
          }
        } else if ((X == "/" || X == "%" || X == "-" || X == "*") && OpAt(I) && OpAt(I)->Opened) {
          WriteOperator(OpAt(I));
        } else if (Semantics && IsComparisonAt(I)) {
          if (X == "=" && ExpectAssign) {
            ExpectAssign = false;
            Out += '=';
            const std::size_t End = ItemEnd(I + 1, E);
            const std::string Type = StoreType(ColumnEndingAt(I - 1, B), I + 1, End);
            if (!Type.empty()) {
              Out += ' ';
              Out += StoredValue(Type, I + 1, End, Rewrite(I + 1, End, ABinds, AText));
              I = End - 1;
            }
          } else {
            const bool Equality = X == "=" || X == "<>" || X == "!=";
            if (!(Equality && (BareColumnEndsAt(I - 1, B) || BareColumnStartsAt(I + 1, E))))
              Collate(Out, Equality ? CollEqual : CollOrder);
            if (!Out.empty() && Out.back() != ' ') Out += ' ';
            Out += X == "!<" ? ">=" : X == "!>" ? "<=" : X;
          }
        } else if (X == "!<") {
          Out += ">=";
        } else if (X == "!>") {
          Out += "<=";
        } else if (X == "::") {
          Out += ':';
        } else {
          if (X == "," && InSet && Depth == 0) ExpectAssign = true;
          if (X == "," && !Coalesces.empty() && Coalesces.back().first == Depth) ++Coalesces.back().second;
          Out += X;
        }
        break;
      case TokKind::Word:
      case TokKind::BracketIdent:
      case TokKind::QuotedIdent:
        if (IsPunct(I + 1, '=') && !SelectLists.empty() && SelectLists.back() == Depth &&
            SelectItemStart(I, B) && IsNameToken(I)) {
          I = Alias(Out, I, E, ABinds, AText);
          break;
        }
        if (I == ItemFirst && ListDepth == Depth && !Compounds.empty() && Compounds.back() == Depth &&
            !FirstSelects.empty() && FirstSelects.back().first == Depth) {
          std::size_t NameEnd = I + 1;
          while (IsPunct(NameEnd, '.') && IsIdent(NameEnd + 1)) NameEnd += 2;
          const bool Whole = NameEnd >= E || IsPunct(NameEnd, ',') || IsPunct(NameEnd, ')') ||
                             IsWord(NameEnd, "ASC") || IsWord(NameEnd, "DESC") ||
                             InWords(NameEnd, ListEnders) || Is(NameEnd, KwStarter);
          if (const std::size_t Column =
                  Whole ? CompoundOrderColumn(FirstSelects.back().second, I, I, NameEnd) : 0) {
            Out += std::to_string(Column);
            I = NameEnd - 1;
            break;
          }
        }
        if (K.Kind == TokKind::Word && Is(I, KwSemantic)) {
          if (IsWord(I, "SELECT") && (FirstSelects.empty() || FirstSelects.back().first < Depth))
            FirstSelects.emplace_back(Depth, I);
          if ((IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")) &&
              (Compounds.empty() || Compounds.back() < Depth))
            Compounds.push_back(Depth);
          if (IsWord(I, "SELECT"))
            SelectLists.push_back(Depth);
          else if (!SelectLists.empty() && SelectLists.back() == Depth && InWords(I, ListEnders))
            SelectLists.pop_back();
        }
        if (Semantics && K.Kind == TokKind::Word && Is(I, KwSemantic)) {
          const std::string U = UpperAscii(X);
          if (U == "SET" && UpdateSetList && Depth == 0) {
            InSet = ExpectAssign = true;
          } else if ((U == "FROM" || U == "WHERE") && Depth == 0) {
            InSet = ExpectAssign = false;
          } else if (U == "BY" &&
                     (IsWord(I - 1, "ORDER") || IsWord(I - 1, "GROUP") || IsWord(I - 1, "PARTITION"))) {
            Out += X;
            ListDepth = Depth;
            ListCollation = IsWord(I - 1, "ORDER") ? CollOrder : CollEqual;
            ItemOpen = true;
            if (IsWord(I - 1, "ORDER") && !Compounds.empty() && Compounds.back() == Depth) ItemFirst = I + 1;
            break;
          } else if ((U == "MIN" || U == "MAX") && IsPunct(I + 1, '(')) {
            MinMax.push_back(Depth + 1);
          } else if (U == "NOT" && (IsWord(I + 1, "IN") || IsWord(I + 1, "BETWEEN"))) {
            if (!(IsWord(I + 1, "IN") && BareColumnEndsAt(I - 1, B)))
              Collate(Out, IsWord(I + 1, "IN") ? CollEqual : CollOrder);
            Out += " NOT ";
            Out += Text(I + 1);
            ++I;
            break;
          } else if ((U == "IN" || U == "BETWEEN") && !IsWord(I - 1, "NOT")) {
            if (!(U == "IN" && BareColumnEndsAt(I - 1, B))) {
              Collate(Out, U == "IN" ? CollEqual : CollOrder);
              if (!Out.empty() && Out.back() != ' ') Out += ' ';
            }
          }
        }
        if (Semantics && K.Kind == TokKind::Word && IsWord(I, "CASE")) MixedCaseResults(I, E, AText);
        if (Semantics && IsWord(I, "NULLIF") && IsPunct(I + 1, '(')) NullIfInCollation(I, E);
        if (Semantics && IsWord(I, "DISTINCT")) DistinctInCollation(I, B, E);
        if (Semantics && IsWord(I, "COALESCE") && IsPunct(I + 1, '(')) MixedCoalesce(I + 1, E, AText);
        if (IsWord(I, "COALESCE") && IsPunct(I + 1, '(')) {
          if (IsPunct(I - 1, ',') && !Coalesces.empty() && Coalesces.back().first == Depth &&
              Coalesces.back().second < 100) {
            const std::size_t Close = CloseOf(I + 1, E);
            if (Close + 1 < E && IsPunct(Close + 1, ')')) { // the last argument
              Merged.push_back(Close);
              ++I;
              break;
            }
          }
          Coalesces.emplace_back(Depth + 1, 1);
        }
        I = Identifier(Out, I, E, Depth, Limits, ABinds, AText);
        break;
      default:
        break;
      }
      if (!OpenOps.empty() && OpenOps.front()->Right <= I) {
        // Inner operators close first: those that start further right. One whose end a call or alias
        // consumed stays open, as the statement cannot be written otherwise.
        std::vector<ArithOp*> Closing;
        while (!OpenOps.empty() && OpenOps.front()->Right <= I) {
          std::pop_heap(OpenOps.begin(), OpenOps.end(), ClosesLater);
          if (OpenOps.back()->Right >= From) Closing.push_back(OpenOps.back());
          OpenOps.pop_back();
        }
        std::sort(Closing.begin(), Closing.end(), [](const ArithOp* A, const ArithOp* C) {
          return A->Left != C->Left ? A->Left > C->Left : A->Op < C->Op;
        });
        for (ArithOp* O : Closing) {
          TrimOut(Out);
          O->Opened = false;
          if (O->Root == O && !O->LeftKid && !O->RightKid) {
            Out += O->Tail;
            Out += ')';
            continue;
          }
          if (!Joined(O->RightKid, O)) Program(O, ".");
          std::string Word = O->Fn; // the tail ", 2, 1" as "name:2:1"
          for (const char C : O->Tail)
            if (C != ' ') Word += C == ',' ? ':' : C;
          Program(O, Word);
          if (O->Root == O) Out += ", " + SqlText(O->Program) + ")";
        }
      }
    }
    if (ListDepth >= 0 && ListDepth == Depth) CloseItem();
    for (auto It = Limits.rbegin(); It != Limits.rend(); ++It) Out += " LIMIT " + It->second;
  }

  // NULLIF at I compares in the server's collation, as "=" does; SQLite's would compare two texts byte by
  // byte. The collation goes after the second value (see also MixedCaseResults).
  std::unordered_set<std::size_t> CollateBefore;
  void NullIfInCollation(std::size_t I, std::size_t E) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, {});
    if (Args.size() == 2) CollateBefore.insert(Close);
  }

  // A UNION, EXCEPT or INTERSECT whose parts give a date column and a number or a text in the same place: the
  // server gives that result column the date's type (a number read as days from 1900-01-01, a text as a
  // date), where SQLite gives each value as it stands.
  // --- The server's type of every expression ------------------------------------------------------------
  // Each operator, function, comparison, stored value and branch of a statement is given operand types that
  // the rules of TsqlTypes.h have a rule for, or the statement is refused naming it: what the layer cannot
  // type is never left to SQLite's own answer. A client parameter has the type of its value's kind (see
  // TsqlTarget::ParamKinds). An operand whose type is not known here (NULL, a column of a table made in the
  // same batch) is checked by the run-time functions as it runs.
  struct Typed {
    TsqlType Type;
    bool Literal = false;      // a literal as written: its form, not a column's type, chose the type
    std::size_t At = SIZE_MAX; // a number literal: where it is
  };

  // Whole-number literals among a CASE's results that the server gives a decimal or float type (1 beside 2.5
  // is 1.0): they are written as REALs.
  std::unordered_set<std::size_t> RealLiterals;

  TsqlType Apply(const TsqlRule& ARule, std::string_view AText) const {
    if (ARule.Outcome == TsqlRule::Kind::Error)
      throw EDatabaseError(ARule.Message, ARule.Error, "42000", "SQLite", AText);
    if (ARule.Outcome == TsqlRule::Kind::None) Refuse(ARule.Message, AText);
    return ARule.Type;
  }

  TsqlType DeclaredTsqlType(std::string_view ADeclared) const {
    TsqlType T = ParseTsqlType(ADeclared);
    if (T.Info && T.Info->Family == TsqlFamily::Decimal && ADeclared.find(',') == std::string_view::npos)
      T.Precision = 0; // a product database's decimal: its scale is not known
    return T;
  }

  // The type of the number literal at I as the server reads it.
  Typed NumberLiteralType(std::size_t I) const {
    const std::string_view X = Text(I);
    Typed R{{}, true, I};
    if (X.size() > 1 && (X[1] == 'x' || X[1] == 'X')) {
      R.Type.Info = &TsqlTypeRow(TsqlTypeId::VarBinary);
      R.At = SIZE_MAX; // written into the statement's text, not bound
      return R;
    }
    int IntDigits = 0, Scale = 0;
    if (X.find_first_of("eE") != std::string_view::npos)
      R.Type.Info = &TsqlTypeRow(TsqlTypeId::Float);
    else if (LiteralFits(I, IntForm()))
      R.Type.Info = &TsqlTypeRow(TsqlTypeId::Int);
    else if (WrittenDigits(X, IntDigits, Scale))
      // "12." is a numeric of no decimals to the server, a REAL (12.0) to SQLite: its sizes are not kept.
      R.Type = {&TsqlTypeRow(TsqlTypeId::Numeric), 0,
                Scale == 0 && X.back() == '.' ? 0 : std::max(IntDigits + Scale, 1), Scale};
    return R;
  }
  // A rule chose by the form of the number literal T is: a statement that takes over the translation with
  // another literal there must have one of the same form.
  void NoteLiteral(const Typed& T) const {
    if (T.At == SIZE_MAX || !T.Type) return;
    if (T.Type.Is(TsqlTypeId::Int)) {
      LiteralChecks.emplace_back(T.At, IntForm());
      return;
    }
    LiteralForm Form{false};
    Form.Exact = true; // a float: any with an exponent
    if (T.Type.IsFamily(TsqlFamily::Decimal)) {
      WrittenDigits(Text(T.At), Form.IntDigits, Form.Scale);
      Form.Whole = Text(T.At).find('.') == std::string_view::npos;
    }
    LiteralChecks.emplace_back(T.At, Form);
  }

  // ---- the conversions a comparison and LIKE need, decided from the operands' types ----
  // The server converts the operand of lower precedence to the other's type. Where SQLite would compare
  // the two otherwise (a text against a number, a date, a bit or money; a number against a date, which the
  // server reads as days from 1900-01-01), the conversion is noted against the operand's tokens, whatever
  // their shape, for RewriteInto to write. Operands of one type are compared by SQLite as they stand.
  // (AEnd: the end of the expression the two are in.) An operand compared several times (IN's values,
  // BETWEEN's bounds, a simple CASE's WHENs) is written once: where one comparison converts it and another
  // does not, the statement is refused.
  struct SharedOperand {
    bool Converted = false, Kept = false;
  };
  void DecideComparison(const Typed& A, std::size_t AB, std::size_t AE, const Typed& C, std::size_t CB,
                        std::size_t CE, std::size_t AEnd, std::string_view AText,
                        SharedOperand* AShared = nullptr) {
    if (!A.Type || !C.Type) return;
    const bool Converted = Convert(A, AB, AE, C, AEnd, AText);
    Convert(C, CB, CE, A, AEnd, AText);
    if (!AShared) return;
    (Converted ? AShared->Converted : AShared->Kept) = true;
    if (AShared->Converted && AShared->Kept) Refuse("a value compared with values of two types", AText);
  }
  // Whether X is converted to AOther's type.
  bool Convert(const Typed& X, std::size_t XB, std::size_t XE, const Typed& AOther, std::size_t AEnd,
               std::string_view AText) {
    const TsqlTypeInfo& From = *X.Type.Info;
    const TsqlTypeInfo& To = *AOther.Type.Info;
    const bool Text = From.IsCharacter() && From.Id != TsqlTypeId::SysName && (To.IsNumeric() || To.IsDate());
    if (!Text && !(From.IsNumeric() && To.IsDate())) return false;
    if (XE <= XB) return false;
    if (!Text && !To.NumberAsDays) // the newer date kinds take no number
      throw EDatabaseError("Operand type clash: " + TsqlTypeName(From.Id) + " is incompatible with " +
                               TsqlTypeName(To.Id),
                           206, "22018", "SQLite", AText);
    // A date column of the table reads a literal beside it itself (FnColumnValue), a date variable a number.
    if (X.Literal && To.IsDate() && XE == XB + 1) {
      if (Text) {
        const TsqlTypeInfo* Row = ColumnRow(LiteralColumn(XB, 0, AEnd));
        if (Row && Row->IsDate()) return false;
      } else if (!DateColumnOfNumber(XB, 0, AEnd, AText).empty() ||
                 !DateVariableOfNumber(XB, 0, AEnd, AText).empty()) {
        return false;
      }
    }
    NoteLiteral(AOther); // the literal's form chose the type
    std::string Type(To.Name);
    if (To.Family == TsqlFamily::Decimal) {
      if (AOther.Type.Precision == 0) Refuse("a text compared with a DECIMAL value of unknown scale", AText);
      Type = NameOf(TsqlTypeId::Numeric) + "(" + std::to_string(AOther.Type.Precision) + ", " +
             std::to_string(AOther.Type.Scale) + ")";
    } else if (!To.Converted) {
      Refuse((Text ? "a text compared with a " : "a number compared with a ") + Type + " value", AText);
    }
    // One operand met by two comparisons (BETWEEN's bounds) would need two conversions of one value.
    if (const auto It = StoreConversions.find(XB);
        It != StoreConversions.end() && (It->second.End != XE || It->second.Type != Type))
      Refuse("a value compared with values of two types", AText);
    StoreConversions[XB] = {XE, std::move(Type)};
    return true;
  }
  // The server's LIKE ignores the trailing blanks of the value it matches where no operand is Unicode: a
  // varchar value matched by a varchar pattern ('olsen ' LIKE '%sen'); an nvarchar value, pattern or escape
  // keeps them, as SQLite does.
  void DecideLike(const Typed& AValue, std::size_t VB, std::size_t VE, const Typed& APattern,
                  const Typed& AEscape) {
    const auto Unicode = [](const Typed& X) { return X.Type.IsFamily(TsqlFamily::UnicodeText); };
    if (VE > VB && AValue.Type.IsFamily(TsqlFamily::Text) && !Unicode(APattern) && !Unicode(AEscape))
      StoreConversions[VB] = {VE, {}, true};
  }

  // AValue stored into a column or variable of type ATo.
  void Store(const TsqlType& ATo, const Typed& AValue, std::string_view AText) const {
    if (ATo && ATo.Info->IsCharacter()) NoteLiteral(AValue); // a decimal's text is not SQLite's
    Apply(TsqlComparisonRule(ATo, AValue.Type, true), AText);
  }

  // The server's type of the value [VB, VE) stored into a column or variable; none where it is not known (a
  // client parameter, NULL), which leaves the value to the checks made by its form.
  Typed StoreSource(std::size_t VB, std::size_t VE) {
    std::size_t J = VB;
    const Typed T = TypeExpr(J, VE, 0, 0, StatementText(VB, VE));
    return J == VE ? T : Typed{};
  }
  // The sources of the statement's stores whose own type their conversion names (a decimal's scale): by
  // first token.
  std::unordered_map<std::size_t, TsqlType> StoreSources;

  // The conversion a value of a known type needs on its way into a column of type ATo, where SQLite's own
  // storing would keep another value than the server's: the type to convert to, empty where SQLite keeps
  // the server's value, none where the value's form decides (StoreType's checks of literals and numbers).
  std::optional<std::string> TypedStore(const TsqlType& ATo, const Typed& AFrom, std::size_t VB,
                                        std::size_t VE) {
    const TsqlTypeInfo &To = *ATo.Info, &From = *AFrom.Type.Info;
    if (To.IsCharacter()) {
      // A datetime's text is the server's style 0 ("Mar 15 2024 12:00AM") and a decimal's keeps its scale,
      // where SQLite would keep the stored date text or a REAL's shortest text.
      // Unpadded into a char column, as every text the layer stores.
      if (From.Id == TsqlTypeId::DateTime || From.Id == TsqlTypeId::SmallDateTime ||
          From.Family == TsqlFamily::Decimal) {
        StoreSources[VB] = AFrom.Type;
        return NameOf(TsqlTypeId::VarChar);
      }
      if (From.IsDate() || From.Family == TsqlFamily::Time)
        Refuse("a value of type " + TsqlTypeName(From.Id) + " stored into text", StatementText(VB, VE));
      return std::string(); // texts, and whole numbers as SQLite writes them
    }
    if (To.IsDate()) {
      // A literal of VALUES or of a plain SET is read by the column (FnColumnValue).
      const bool ReadByColumn =
          AFrom.Literal && VE == VB + 1 && (UpdateSetList || InsertColumns.contains(VB));
      if (From.IsCharacter()) return ReadByColumn ? std::optional<std::string>() : std::string(To.Name);
      if (From.IsDate()) return From.Id == To.Id ? std::string() : std::string(To.Name);
      if (!From.IsNumeric() || ReadByColumn) return std::nullopt;
      // Any other number is the days it stands for, whatever its shape; the newer date kinds take none.
      CheckNumberAsDate(To, From.IsWhole(), StatementText(VB, VE));
      StoreSources[VB] = AFrom.Type;
      return std::string(To.Name);
    }
    if (To.Family == TsqlFamily::Decimal) {
      if (ATo.Precision <= 0) return std::nullopt; // a product database's: it keeps what is stored
      if (AFrom.Type.IsFamily(TsqlFamily::Decimal) && AFrom.Type.Precision == ATo.Precision &&
          AFrom.Type.Scale == ATo.Scale)
        return std::string();
      LiteralForm Form;
      DecimalDigits(TsqlDeclaration(ATo), Form.IntDigits, Form.Scale);
      if (AFrom.At != SIZE_MAX && VE == VB + 1 && FitsDecimal(Text(VB), Form.IntDigits, Form.Scale)) {
        LiteralChecks.emplace_back(VB, Form);
        return std::string();
      }
      // The run-time conversion rounds in a REAL.
      if (ATo.Precision > 15)
        Refuse("a value stored into a DECIMAL column of more digits than a REAL holds",
               StatementText(VB, VE));
      NoteLiteral(AFrom);
      return UpperAscii(TsqlDeclaration(ATo));
    }
    // A column or variable of the same type, or a narrower whole type, holds nothing the column would not.
    if (!AFrom.Literal &&
        (From.Id == To.Id || (From.Family == TsqlFamily::Integer && To.Family == TsqlFamily::Integer &&
                              From.Precedence <= To.Precedence)))
      return std::string();
    return std::nullopt;
  }

  // Whether the subquery opening at I stands where one value does: compared, assigned, an operand, a result
  // of CASE, a bound of BETWEEN, a LIKE pattern, an item of an IN list or of the select list (AInList) or a
  // function's first argument. After IN, EXISTS, FROM or JOIN, or as a part of a UNION, it stands for rows.
  bool ScalarSubqueryAt(std::size_t I, bool AInList, std::size_t B, std::size_t E,
                        std::string_view AText) const {
    if (IsComparisonAt(I - 1) || IsArithAt(I - 1) || IsPunct(I - 1, '~') || IsWord(I - 1, "THEN") ||
        IsWord(I - 1, "ELSE") || IsWord(I - 1, "WHEN") || IsWord(I - 1, "BETWEEN") || IsWord(I - 1, "LIKE"))
      return true;
    if (AInList && (IsWord(I - 1, "SELECT") || IsPunct(I - 1, ','))) return true;
    if (I >= B + 3 && IsWord(I - 1, "AND")) { // BETWEEN's upper bound
      const std::size_t Low = ExpressionStart(I - 2, B, E, AText);
      return Low > B && IsWord(Low - 1, "BETWEEN");
    }
    if (I >= B + 2 && IsPunct(I - 1, '(') && IsWord(I - 2, "IN")) return true;
    if (IsPunct(I - 1, ',')) { // a later item of an IN list
      for (std::size_t K = I - 1, Depth = 0; K > B; --K)
        if (IsPunct(K - 1, ')'))
          ++Depth;
        else if (IsPunct(K - 1, '(') && Depth-- == 0)
          return K - 1 > B && IsWord(K - 2, "IN");
      return false;
    }
    return I >= 2 && IsPunct(I - 1, '(') && IsIdent(I - 2) && !Is(I - 2, KwNotOperand) &&
           !Is(I - 2, KwStarter);
  }

  // Whether an expression may start at I.
  bool StartsOperand(std::size_t I, std::size_t E) const {
    if (I >= E || !Has(I)) return false;
    switch (Tok(I).Kind) {
    case TokKind::Word:
      return !Is(I, KwNotOperand) || IsWord(I, "CASE") || IsWord(I, "NULL") || IsWord(I, "NOT") ||
             IsWord(I, "EXISTS");
    case TokKind::Punct:
      return IsPunct(I, '(') || IsPunct(I, '-') || IsPunct(I, '+') || IsPunct(I, '~');
    default:
      return !Tok(I).IsTrivia();
    }
  }

  // How tightly the binary operator at I binds; -1 where none stands there.
  int BinaryLevel(std::size_t I, std::size_t E) const {
    if (I >= E || !Has(I)) return -1;
    const Token& K = Tok(I);
    if (K.Kind == TokKind::Punct) {
      if (K.Len != 1) return IsComparisonAt(I) ? 4 : -1;
      switch (S[K.Pos]) {
      case '*':
      case '/':
      case '%':
        return 6;
      case '+':
      case '-':
      case '&':
      case '|':
      case '^':
        return 5;
      case '=':
      case '<':
      case '>':
        return 4;
      default:
        return -1;
      }
    }
    if (!Is(I, KwNotOperand)) return -1; // the words below are among them
    if (IsWord(I, "LIKE") || IsWord(I, "IN") || IsWord(I, "BETWEEN") || IsWord(I, "IS")) return 4;
    if (IsWord(I, "NOT") && (IsWord(I + 1, "LIKE") || IsWord(I + 1, "IN") || IsWord(I + 1, "BETWEEN")))
      return 4;
    if (IsWord(I, "AND")) return 2;
    if (IsWord(I, "OR")) return 1;
    return -1;
  }

  // The expression starting at I, typed; I ends after it. Stops quietly where the text is no expression
  // (a table's name, a clause), so that the walk of a statement can go on past it.
  Typed TypeExpr(std::size_t& I, std::size_t E, int AMin, int ADepth, std::string_view AText) {
    if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
    const std::size_t Start = I; // where Left starts
    Typed Left = TypeOperand(I, E, ADepth, AText);
    for (;;) {
      const int Level = BinaryLevel(I, E);
      if (Level < 0 || Level < AMin) return Left;
      const std::size_t Op = I;
      if (IsWord(I, "IS")) {
        I += IsWord(I + 1, "NOT") ? 3 : 2;
        Left = {};
        continue;
      }
      const bool Not = IsWord(I, "NOT");
      if (Not) ++I;
      if (IsWord(I, "LIKE")) {
        ++I;
        const Typed Pattern = TypeExpr(I, E, 5, ADepth + 1, AText);
        Typed Escape;
        if (IsWord(I, "ESCAPE")) ++I, Escape = TypeExpr(I, E, 5, ADepth + 1, AText);
        DecideLike(Left, Start, Op, Pattern, Escape);
        Left = {};
        continue;
      }
      if (IsWord(I, "IN")) {
        ++I;
        if (IsPunct(I, '(')) {
          const std::size_t Close = CloseOf(I, E);
          if (IsWord(I + 1, "SELECT") || IsWord(I + 1, "WITH")) {
            // The one column of a subquery of one SELECT is compared as a value would be.
            const ItemType Item = SubqueryType(I, Close, ADepth, AText);
            if (Item.At != SIZE_MAX && !AnyWord(I + 1, Close, "UNION") && !AnyWord(I + 1, Close, "EXCEPT") &&
                !AnyWord(I + 1, Close, "INTERSECT"))
              DecideComparison(Left, Start, Op, Item.Type, Item.At, Item.End, E, AText);
          } else {
            std::size_t J = I + 1;
            SharedOperand Shared;
            while (J < Close) {
              const std::size_t From = J;
              const Typed Item = TypeExpr(J, Close, 0, ADepth + 1, AText);
              Apply(TsqlComparisonRule(Left.Type, Item.Type), AText);
              DecideComparison(Left, Start, Op, Item, From, J, E, AText, &Shared);
              if (J == From || !IsPunct(J, ',')) break;
              ++J;
            }
          }
          I = Close < E ? Close + 1 : E;
        }
        Left = {};
        continue;
      }
      if (IsWord(I, "BETWEEN")) {
        const std::size_t LowAt = ++I;
        const Typed Low = TypeExpr(I, E, 5, ADepth + 1, AText);
        const std::size_t LowEnd = I;
        if (IsWord(I, "AND")) ++I;
        const std::size_t HighAt = I;
        const Typed High = TypeExpr(I, E, 5, ADepth + 1, AText);
        Apply(TsqlComparisonRule(Left.Type, Low.Type), AText);
        Apply(TsqlComparisonRule(Left.Type, High.Type), AText);
        SharedOperand Shared;
        DecideComparison(Left, Start, Op, Low, LowAt, LowEnd, E, AText, &Shared);
        DecideComparison(Left, Start, Op, High, HighAt, I, E, AText, &Shared);
        Left = {};
        continue;
      }
      // A binary operator needs an operand after it: "TOP 5 * FROM" has none.
      if (!StartsOperand(Op + 1, E) || IsWord(Op + 1, "NOT")) return Left;
      const std::size_t RightAt = ++I;
      const Typed Right = TypeExpr(I, E, Level + 1, ADepth + 1, AText);
      if (Level <= 2) {
        Left = {};
      } else if (Level == 4) {
        Apply(TsqlComparisonRule(Left.Type, Right.Type), AText);
        // "SELECT alias = value" names a result column; it compares nothing.
        if (!(Op == Start + 1 && IsPunct(Op, '=') && SelectItemStart(Start, 0)))
          DecideComparison(Left, Start, Op, Right, RightAt, I, E, AText);
        Left = {};
      } else {
        NoteLiteral(Left);
        NoteLiteral(Right);
        OperandTypes[Op] = {Left.Type, Right.Type};
        Left = {Apply(TsqlArithmeticRule(Text(Op), Left.Type, Right.Type), AText)};
      }
    }
  }

  Typed TypeOperand(std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
    if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
    if (I >= E || !Has(I)) return {};
    const Token& K = Tok(I);
    switch (K.Kind) {
    case TokKind::Number: {
      const Typed R = NumberLiteralType(I);
      // A number stored by INSERT ... VALUES.
      if (!InsertColumns.empty() && ColumnType && !SawDdl)
        if (const auto It = InsertColumns.find(I); It != InsertColumns.end())
          if (const DeclaredColumn& Column = DeclaredOf(It->second); !Column.Declared.empty())
            Store(Column.Type, R, AText);
      ++I;
      return R;
    }
    case TokKind::String:
    case TokKind::NString: {
      const bool Unicode = K.Kind == TokKind::NString;
      ++I;
      return {{&TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar)}, true};
    }
    case TokKind::Variable: {
      const auto It = VarTypes.find(LowerAscii(Text(I)));
      ++I;
      if (It == VarTypes.end()) return {};
      // Declared by the batch, so of the server's sizes (a product database's decimal column has none).
      return {ParseTsqlType(It->second.Name +
                            (It->second.Length ? "(" + std::to_string(It->second.Length) + ")" : ""))};
    }
    case TokKind::SysVariable: {
      const std::string_view X = Text(I);
      const bool Int = SameWord(X, "@@ROWCOUNT") || SameWord(X, "@@ERROR") || SameWord(X, "@@TRANCOUNT") ||
                       SameWord(X, "@@SPID");
      ++I;
      return Int ? Typed{{&TsqlTypeRow(TsqlTypeId::Int)}} : Typed{};
    }
    case TokKind::Punct:
      if (IsPunct(I, '(')) {
        const std::size_t Close = CloseOf(I, E);
        Typed R;
        if (IsWord(I + 1, "SELECT") || IsWord(I + 1, "WITH")) {
          R.Type = SubqueryType(I, Close, ADepth, AText).Type.Type;
        } else {
          std::size_t J = I + 1;
          R = TypeExpr(J, Close, 0, ADepth + 1, AText);
          if (J < Close) { // a list, or what the walk does not read as an expression
            CheckTypes(J, Close, AText, ADepth + 1);
            R = {};
          }
        }
        I = Close < E ? Close + 1 : E;
        R.Literal = false;
        return R;
      }
      if (IsPunct(I, '-') || IsPunct(I, '+') || IsPunct(I, '~')) {
        const std::string_view Op = Text(I);
        ++I;
        const Typed A = TypeOperand(I, E, ADepth + 1, AText);
        // A sign is part of a number literal.
        if (A.Literal && Op != "~" && A.Type && A.Type.Info->IsNumeric()) return A;
        NoteLiteral(A);
        return {Apply(TsqlUnaryRule(Op, A.Type), AText)};
      }
      ++I;
      return {};
    case TokKind::Param: {
      const TsqlType T = TsqlParamType(ParamKindAt(I));
      ++I;
      return {T};
    }
    default:
      break;
    }
    if (!IsIdent(I)) {
      ++I;
      return {};
    }
    if (Is(I, KwNotOperand)) return KeywordOperand(I, E, ADepth, AText);

    // A column ("a", "t.a", "s.t.a") or a function's call.
    const std::size_t First = I;
    std::size_t Last = I;
    while (Last + 2 < E && IsPunct(Last + 1, '.') && (IsIdent(Last + 2) || IsPunct(Last + 2, '*'))) Last += 2;
    I = Last + 1;
    if (IsPunct(I, '(') && I < E) return TypeCall(Last, I, E, ADepth, AText);
    bool Qualified = false;
    const TsqlType* Derived = DerivedType(First, Last + 1, Qualified);
    if (Derived && Qualified) return {*Derived};
    const std::string Column = ColumnType && !SawDdl ? ColumnRange(First, Last + 1) : std::string();
    if (!Column.empty())
      if (const DeclaredColumn& D = DeclaredOf(Column); !D.Declared.empty()) return {D.Type};
    return {Derived ? *Derived : TsqlType{}};
  }

  struct ItemType {
    std::size_t At = SIZE_MAX, End = SIZE_MAX;
    Typed Type = {};
  };
  // The subquery [AOpen, AClose] typed; one that gives one column has that column's type, and its item's
  // extent where that is the whole item.
  ItemType SubqueryType(std::size_t AOpen, std::size_t AClose, int ADepth, std::string_view AText) {
    ItemType Item;
    std::size_t ItemEnd = SIZE_MAX;
    if (IsWord(AOpen + 1, "SELECT"))
      if (const auto Items = SelectItems(AOpen + 1, AClose); Items.size() == 1)
        Item.At = Items[0].first, ItemEnd = Items[0].second;
    CheckTypes(AOpen + 1, AClose, AText, ADepth + 1, &Item);
    if (Item.At != SIZE_MAX && Item.End == SIZE_MAX) { // the walk read it as part of more
      std::size_t J = Item.At;
      Item.Type = TypeExpr(J, ItemEnd, 0, ADepth + 1, AText);
      Item.End = J;
    }
    if (Item.At == SIZE_MAX || Item.End != ItemEnd) return {};
    return Item;
  }

  // NULL, NOT, EXISTS and CASE, where an operand stands; any other keyword is no operand.
  Typed KeywordOperand(std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
    if (IsWord(I, "CASE")) return TypeCase(I, E, ADepth, AText);
    const bool Null = IsWord(I, "NULL"), Not = IsWord(I, "NOT"), Exists = IsWord(I, "EXISTS");
    ++I;
    if (Not) TypeExpr(I, E, 3, ADepth + 1, AText);
    if (Exists && IsPunct(I, '(')) TypeOperand(I, E, ADepth + 1, AText);
    return {{}, Null};
  }

  // CASE [input] WHEN ... THEN ... [ELSE ...] END: its results share one type. A text literal beside numbers
  // is converted to their type (see CaseResultTypes); a whole-number literal beside decimals is written as a
  // REAL.
  Typed TypeCase(std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
    const std::size_t End = CaseEnd(I, E, AText);
    ++I;
    Typed Input;
    const bool Simple = !IsWord(I, "WHEN");
    const std::size_t InputAt = I;
    if (Simple) Input = TypeExpr(I, End, 0, ADepth + 1, AText);
    const std::size_t InputEnd = I;
    SharedOperand Shared;
    std::vector<std::pair<std::size_t, Typed>> Results;
    while (I < End) {
      if (IsWord(I, "WHEN")) {
        const std::size_t WhenAt = ++I;
        const Typed When = TypeExpr(I, End, 0, ADepth + 1, AText);
        if (Simple) Apply(TsqlComparisonRule(Input.Type, When.Type), AText);
        if (Simple) DecideComparison(Input, InputAt, InputEnd, When, WhenAt, I, End, AText, &Shared);
      } else if (IsWord(I, "THEN") || IsWord(I, "ELSE")) {
        ++I;
        const std::size_t At = I;
        const Typed R = TypeExpr(I, End, 0, ADepth + 1, AText);
        Results.emplace_back(I == At + 1 ? At : SIZE_MAX, R);
      } else {
        ++I; // what is not read as an expression
      }
    }
    I = End < E ? End + 1 : E;
    return BranchesType(Results, AText);
  }

  // The type results of one column share; the whole-number literals among decimals are noted as REALs.
  Typed BranchesType(const std::vector<std::pair<std::size_t, Typed>>& AResults, std::string_view AText) {
    bool Numbers = false, Fractions = false;
    for (const auto& [At, R] : AResults) {
      Numbers = Numbers || (R.Type && R.Type.Info->IsNumeric());
      Fractions = Fractions || (R.Type && R.Type.Info->IsNumeric() && !R.Type.Info->IsWhole());
    }
    TsqlType Shared;
    for (const auto& [At, R] : AResults) {
      if (!R.Type) continue;
      NoteLiteral(R);
      if (R.Literal && Numbers && R.Type.Info->IsCharacter()) continue; // converted to the number's type
      if (R.Literal && Fractions && R.Type.Info->IsWhole() && At != SIZE_MAX) {
        RealLiterals.insert(At);
        continue;
      }
      Shared = Apply(TsqlBranchRule(Shared, R.Type), AText);
    }
    return {Shared};
  }

  // A function's call: its arguments typed, its result by the server's rule for it where the layer has one.
  Typed TypeCall(std::size_t AName, std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
    const std::size_t Close = CloseOf(I, E);
    char Buf[32];
    const std::string_view U = UpperShort(Text(AName), Buf);
    std::vector<Typed> Args;
    std::vector<std::size_t> ArgAt; // an argument of one token: where it is
    std::vector<std::pair<std::size_t, std::size_t>> ArgRanges;
    std::size_t J = I + 1;
    // CONVERT(type, x [, style]) and CAST(x AS type): where the type is written
    std::size_t TypeAt = SIZE_MAX, TypeEnd = Close;
    if (U == "CONVERT") {
      TypeAt = J;
      TypeEnd = J = ItemEnd(TypeAt, Close);
      if (IsPunct(J, ',')) ++J;
    }
    while (J < Close) {
      if (IsPunct(J, '*') || IsWord(J, "DISTINCT") || IsWord(J, "ALL")) {
        ++J;
        continue;
      }
      const std::size_t From = J;
      Args.push_back(TypeExpr(J, Close, 0, ADepth + 1, AText));
      ArgAt.push_back(J == From + 1 ? From : SIZE_MAX);
      ArgRanges.emplace_back(From, J);
      if (U == "CAST" && IsWord(J, "AS")) {
        TypeAt = J + 1;
        break;
      }
      if (IsPunct(J, ',')) {
        ++J;
      } else if (J == From || J < Close) {
        CheckTypes(J, Close, AText, ADepth + 1); // what is not read as an expression
        break;
      }
    }
    I = Close < E ? Close + 1 : E;
    if (IsWord(I, "OVER") && IsPunct(I + 1, '(')) {
      const std::size_t Over = CloseOf(I + 1, E);
      CheckTypes(I + 2, Over, AText, ADepth + 1);
      I = Over < E ? Over + 1 : E;
    }
    const auto Arg = [&](std::size_t N) { return N < Args.size() ? Args[N].Type : TsqlType{}; };
    const auto Row = [](TsqlTypeId AId) { return Typed{{&TsqlTypeRow(AId)}}; };
    if (TypeAt != SIZE_MAX) {
      const TsqlType To = ParseTsqlType(StatementText(TypeAt, TypeEnd));
      // A decimal's text keeps its scale on the server, a float's six digits: only a literal (written as it
      // stands) is given so.
      if (To && To.Info->IsCharacter() && Arg(0).IsFamily(TsqlFamily::Decimal) && !Args[0].Literal)
        Apply(TsqlAsTextRule(U, Arg(0)), AText);
      return {To};
    }
    if (U == "SUM" || U == "AVG" || U == "MAX" || U == "MIN")
      return {Apply(TsqlAggregateRule(U, Arg(0)), AText)};
    if (U == "COUNT" || U == "OBJECT_ID") return Row(TsqlTypeId::Int);
    if (U == "COUNT_BIG") return Row(TsqlTypeId::BigInt);
    if (U == "LEN" || U == "DATALENGTH" || U == "CHARINDEX" || U == "DATEDIFF" || U == "DATEPART" ||
        U == "DAY" || U == "MONTH" || U == "YEAR" || U == "ASCII" || U == "UNICODE") {
      if (U == "LEN" || U == "CHARINDEX") {
        Apply(TsqlAsTextRule(U, Arg(0)), AText);
        if (U == "CHARINDEX") Apply(TsqlAsTextRule(U, Arg(1)), AText);
      }
      return Row(TsqlTypeId::Int);
    }
    if (U == "UPPER" || U == "LOWER" || U == "LTRIM" || U == "RTRIM" || U == "TRIM" || U == "LEFT" ||
        U == "RIGHT" || U == "SUBSTRING" || U == "REPLACE" || U == "REVERSE" || U == "REPLICATE") {
      // SUBSTRING takes binary values as they are.
      const TsqlType Text = U == "SUBSTRING" && Arg(0).IsFamily(TsqlFamily::Binary)
                                ? Arg(0)
                                : Apply(TsqlAsTextRule(U, Arg(0)), AText);
      if (U == "REPLACE") Apply(TsqlAsTextRule(U, Arg(1)), AText), Apply(TsqlAsTextRule(U, Arg(2)), AText);
      return {Arg(0) && Arg(0).Info->IsCharacter() ? TsqlType{Arg(0).Info} : Text};
    }
    if (U == "NULLIF" && Args.size() == 2 && Arg(0) && Arg(1)) {
      // It compares as "=" does, and gives its first value as it stands: a conversion of that value, which
      // the comparison would need, cannot be written.
      const TsqlTypeInfo &A = *Arg(0).Info, &B = *Arg(1).Info;
      if ((A.IsCharacter() && (B.IsNumeric() || B.IsDate())) || (A.IsNumeric() && B.IsDate()))
        Refuse("NULLIF of a " + TsqlTypeName(A.Id) + " value and a " + TsqlTypeName(B.Id) + " value", AText);
      Convert(Args[1], ArgRanges[1].first, ArgRanges[1].second, Args[0], Close, AText);
    }
    if (U == "ISNULL" && Args.size() == 2 && Arg(0) && Arg(0).Info->IsCharacter() &&
        Arg(1).IsFamily(TsqlFamily::Decimal) && Arg(1).Precision > 0 &&
        ArgRanges[1].second > ArgRanges[1].first) {
      // A decimal given for a text keeps its scale in its text, as the server writes it (3.10 as '3.10').
      NoteLiteral(Args[1]);
      StoreSources[ArgRanges[1].first] = Arg(1);
      StoreConversions[ArgRanges[1].first] = {ArgRanges[1].second, NameOf(TsqlTypeId::VarChar)};
    }
    if (U == "ISNULL" || U == "ABS" || U == "ROUND" || U == "FLOOR" || U == "CEILING" || U == "SIGN" ||
        U == "NULLIF")
      return {Arg(0)};
    if (U == "COALESCE") {
      // Its type is its numbers' (or dates'); its texts are converted to it, as the server converts them.
      std::vector<std::pair<std::size_t, Typed>> Results;
      for (std::size_t N = 0; N < Args.size(); ++N) {
        Typed A = Args[N];
        A.Literal = A.Literal || (A.Type && A.Type.Info->IsCharacter());
        Results.emplace_back(ArgAt[N], A);
      }
      const Typed Shared = BranchesType(Results, AText);
      if (Shared.Type && (Shared.Type.Info->IsNumeric() || Shared.Type.Info->IsDate()))
        for (std::size_t N = 0; N < Args.size(); ++N)
          if (Args[N].Type && Args[N].Type.Info->IsCharacter())
            Convert(Args[N], ArgRanges[N].first, ArgRanges[N].second, Shared, Close, AText);
      return Shared;
    }
    if (U == "GETDATE" || U == "GETUTCDATE") return Row(TsqlTypeId::DateTime);
    if (U == "DATEADD") // a text, a number or NULL is read as a datetime
      return Arg(2) && Arg(2).Info->IsDate() ? Typed{Arg(2)} : Row(TsqlTypeId::DateTime);
    if (U == "NEWID") return Row(TsqlTypeId::UniqueIdentifier);
    return {};
  }

  // The columns of the statement's derived tables and common table expressions, typed from their select
  // lists: alias (or the expression's name) and column in lower case.
  struct DerivedColumn {
    std::string Alias, Name;
    TsqlType Type;
  };
  std::vector<DerivedColumn> DerivedColumns;
  std::pair<std::size_t, std::size_t> DerivedColumnsOf{SIZE_MAX, SIZE_MAX}; // the range they were typed for
  void TypeDerivedColumns(std::size_t B, std::size_t E, std::string_view AText) {
    DerivedColumns.clear();
    DerivedColumnsOf = {B, E};
    struct Query {
      int Depth;
      std::size_t Select, Close;
      std::string Alias;
      std::vector<std::string> Names; // a common table expression's column list
    };
    std::vector<Query> Queries;
    const auto Name = [&](std::size_t K) { return LowerAscii(IdentName(S, Tok(K))); };
    int Depth = 0;
    for (std::size_t I = B; I < E; ++I) {
      if (IsPunct(I, ')')) --Depth;
      if (!IsPunct(I, '(')) continue;
      ++Depth;
      if (!IsWord(I + 1, "SELECT")) continue;
      const std::size_t Close = CloseOf(I, E);
      if (Close >= E) break;
      Query Q{Depth, I + 1, Close, {}, {}};
      if (I >= B + 2 && IsWord(I - 1, "AS") && IsIdent(I - 2)) { // WITH name [(columns)] AS (SELECT ...)
        Q.Alias = Name(I - 2);
      } else if (I >= B + 3 && IsWord(I - 1, "AS") && IsPunct(I - 2, ')')) {
        const std::size_t Open = MatchBackward(I - 2, B, AText);
        if (Open > B && IsIdent(Open - 1)) Q.Alias = Name(Open - 1);
        for (const auto& [CB, CE] : ListItems(Open + 1, I - 2))
          Q.Names.push_back(CE == CB + 1 && IsIdent(CB) ? Name(CB) : std::string());
      } else { // (SELECT ...) [AS] alias
        std::size_t A = Close + 1;
        if (IsWord(A, "AS")) ++A;
        if (A < E && IsIdent(A) &&
            !(Tok(A).Kind == TokKind::Word && (IsClauseWord(A) || Is(A, KwNotOperand))))
          Q.Alias = Name(A);
      }
      if (!Q.Alias.empty()) Queries.push_back(std::move(Q));
    }
    // A query's columns may read those of the queries inside it.
    std::stable_sort(Queries.begin(), Queries.end(),
                     [](const Query& X, const Query& Y) { return X.Depth > Y.Depth; });
    for (const Query& Q : Queries) {
      const auto Items = SelectItems(Q.Select, Q.Close);
      for (std::size_t K = 0; K < Items.size(); ++K) {
        auto [VB, VE] = Items[K];
        std::string Column = K < Q.Names.size() ? Q.Names[K] : LowerAscii(ItemName(VB, VE));
        ItemValue(VB, VE);
        std::size_t J = VB;
        const Typed T = TypeExpr(J, VE, 0, 1, AText);
        if (!Column.empty() && J == VE && T.Type)
          DerivedColumns.push_back({Q.Alias, std::move(Column), T.Type});
      }
    }
  }
  // The type of the column [B, E) of a derived table or common table expression; null where it is none.
  const TsqlType* DerivedType(std::size_t B, std::size_t E, bool& AQualified) const {
    if (DerivedColumns.empty()) return nullptr;
    AQualified = E == B + 3 && IsIdent(B) && IsPunct(B + 1, '.');
    if (!AQualified && E != B + 1) return nullptr;
    const std::string Alias = AQualified ? LowerAscii(IdentName(S, Tok(B))) : std::string();
    const std::string Name = LowerAscii(IdentName(S, Tok(E - 1)));
    for (const DerivedColumn& C : DerivedColumns)
      if (C.Name == Name && (!AQualified || C.Alias == Alias)) return &C.Type;
    return nullptr;
  }

  // Walks the statement (or the subquery, list or clause) [B, E): every expression in it is typed.
  // AItem: the one item of a subquery's select list starting at At: the walk of the subquery gives the type
  // of the expression it meets there and where that ends, so that the item is not typed again (once more for
  // each subquery around it).
  void CheckTypes(std::size_t B, std::size_t E, std::string_view AText, int ADepth = 0,
                  ItemType* AItem = nullptr) {
    if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
    if (ADepth == 0 && !AItem && DerivedColumnsOf != std::pair(B, E)) TypeDerivedColumns(B, E, AText);
    bool SetList = false; // UPDATE ... SET: a column, "=", the value stored into it
    std::size_t I = B;
    while (I < E && Has(I)) {
      if (Is(I, KwClause) && IsWord(I, "SET") && I > B && !IsWord(B, "SET")) {
        SetList = true;
        ++I;
        continue;
      }
      if (SetList && (IsWord(I, "FROM") || IsWord(I, "WHERE") || IsWord(I, "OUTPUT"))) SetList = false;
      if (SetList && IsIdent(I)) {
        std::size_t J = I;
        const Typed Column = TypeOperand(J, E, ADepth + 1, AText);
        if (J < E && IsPunct(J, '=')) {
          ++J;
          Store(Column.Type, TypeExpr(J, E, 0, ADepth + 1, AText), AText);
        }
        I = std::max(J, I + 1);
        continue;
      }
      // SET @v = value stores the value into the variable.
      if (I == B + 1 && IsWord(B, "SET") && Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '=')) {
        std::size_t J = I;
        const Typed Var = TypeOperand(J, E, ADepth + 1, AText);
        J = I + 2;
        Store(Var.Type, TypeExpr(J, E, 0, ADepth + 1, AText), AText);
        I = J;
        continue;
      }
      if (StartsOperand(I, E)) {
        std::size_t J = I;
        const Typed T = TypeExpr(J, E, 0, ADepth + 1, AText);
        if (AItem && I == AItem->At) AItem->End = J, AItem->Type = T;
        I = std::max(J, I + 1);
        continue;
      }
      ++I;
    }
  }

  // The parts of a UNION, EXCEPT or INTERSECT give each column one type: SQLite would give each row its own.
  void MixedCompoundColumns(std::size_t B, std::size_t E, std::string_view AText) {
    const auto TypeOfItem = [&](std::size_t IB, std::size_t IE) -> TsqlType {
      if (IE >= IB + 3 && IsWord(IE - 2, "AS")) IE -= 2;
      std::size_t J = IB;
      Typed T = TypeExpr(J, IE, 0, 0, AText);
      if (J + 1 == IE && IsIdent(J) && !IsPunct(J - 1, '.')) ++J; // "value alias"
      return J == IE ? T.Type : TsqlType{};
    };
    // The SELECT of each part of the compound at each depth of parentheses.
    std::vector<std::vector<std::size_t>> Parts(1);
    const auto Check = [&](const std::vector<std::size_t>& AParts, std::size_t AEnd) {
      if (AParts.size() < 2) return;
      // A UNION without ALL, an EXCEPT or an INTERSECT finds rows the same in the server's collation.
      bool Distinct = false;
      for (std::size_t K = 1; K < AParts.size(); ++K) Distinct = Distinct || !IsWord(AParts[K] - 1, "ALL");
      if (Distinct)
        for (std::size_t K = 0; K < AParts.size(); ++K)
          ItemsInCollation(AParts[K], K + 1 < AParts.size() ? AParts[K + 1] : AEnd);
      std::vector<TsqlType> Shared; // per result column: the type its parts share
      for (std::size_t K = 0; K < AParts.size(); ++K) {
        const auto Items = SelectItems(AParts[K], K + 1 < AParts.size() ? AParts[K + 1] : AEnd);
        if (Shared.size() < Items.size()) Shared.resize(Items.size());
        for (std::size_t N = 0; N < Items.size(); ++N)
          Shared[N] = Apply(TsqlBranchRule(Shared[N], TypeOfItem(Items[N].first, Items[N].second)), AText);
      }
    };
    for (std::size_t I = B; I < E; ++I) {
      if (IsPunct(I, '(')) {
        Parts.emplace_back();
      } else if (IsPunct(I, ')') && Parts.size() > 1) {
        Check(Parts.back(), I);
        Parts.pop_back();
      } else if (IsWord(I, "SELECT") &&
                 (Parts.back().empty() || IsWord(I - 1, "UNION") || IsWord(I - 1, "ALL") ||
                  IsWord(I - 1, "EXCEPT") || IsWord(I - 1, "INTERSECT"))) {
        Parts.back().push_back(I);
      }
    }
    Check(Parts.front(), E);
  }

  // Text literals among the results of a CASE whose other results are numbers: the server gives the CASE the
  // number's type, so such a text is converted (and 'a' is its error 245). A date column beside a number is
  // refused: the server reads the number as days from 1900-01-01, SQLite would give it as it stands.
  std::unordered_map<std::size_t, std::string> CaseResultTypes;
  void MixedCaseResults(std::size_t ACase, std::size_t E, std::string_view AText) {
    const std::size_t End = CaseEnd(ACase, E, AText);
    std::vector<std::size_t> Texts;
    const TsqlTypeInfo* Number = nullptr;
    int Depth = 0, Nested = 0;
    bool AllNull = true, SeenWhen = false, Date = false;
    for (std::size_t J = ACase + 1; J < End; ++J) {
      if (IsPunct(J, '('))
        ++Depth;
      else if (IsPunct(J, ')'))
        --Depth;
      else if (IsWord(J, "CASE"))
        ++Nested;
      else if (IsWord(J, "END"))
        --Nested;
      else if (Depth == 0 && Nested == 0 && IsWord(J, "WHEN") && !SeenWhen) {
        // A simple CASE (CASE x WHEN ...) compares x in the server's collation, as "=" does.
        SeenWhen = true;
        if (J > ACase + 1) CollateBefore.insert(J);
      } else if (Depth == 0 && Nested == 0 && (IsWord(J, "THEN") || IsWord(J, "ELSE"))) {
        const std::size_t V = J + 1;
        // A result is one token, a signed number or a column.
        std::size_t Last = V;
        if ((IsPunct(V, '-') || IsPunct(V, '+')) && IsLiteral(V + 1) && Tok(V + 1).Kind == TokKind::Number)
          Last = V + 1;
        while (Last == V && IsIdent(Last) && IsPunct(Last + 1, '.') && IsIdent(Last + 2)) Last += 2;
        const auto Ends = [&](std::size_t K) { return IsWord(K, "WHEN") || IsWord(K, "ELSE") || K == End; };
        if (!Ends(Last + 1)) Last = V;
        const bool Alone = Ends(Last + 1);
        AllNull = AllNull && Alone && Last == V && IsWord(V, "NULL");
        if (!Alone) continue;
        const auto Merge = [&](TsqlTypeId AType) { // the type of highest precedence of those seen
          const TsqlTypeInfo* T = &TsqlTypeRow(AType);
          Number = Number ? HigherPrecedence(Number, T) : T;
        };
        if (Last == V && IsTextOperand(V)) {
          Texts.push_back(V);
        } else if (IsLiteral(Last) && Tok(Last).Kind == TokKind::Number) {
          LiteralChecks.emplace_back(Last, LiteralForm{LiteralFits(Last, LiteralForm{})});
          Merge(Text(Last).find_first_of(".eE") == std::string_view::npos ? TsqlTypeId::Int
                                                                          : TsqlTypeId::Float);
        } else if (const TsqlTypeInfo* Row = ColumnRow(ColumnRange(V, Last + 1))) {
          if (IsIntRow(*Row))
            Merge(TsqlTypeId::Int);
          else if (Row->Id == TsqlTypeId::BigInt)
            Merge(TsqlTypeId::BigInt);
          else if (Row->Family == TsqlFamily::Approximate)
            Merge(TsqlTypeId::Float);
          else if (Row->IsDate())
            Date = true;
        }
      }
    }
    if (AllNull)
      throw EDatabaseError("At least one of the result expressions in a CASE must be an "
                           "expression other than the NULL constant.",
                           8133, "42000", "SQLite", AText);
    if (Date && Number) Refuse("a CASE of dates and numbers", AText);
    if (Number)
      for (std::size_t T : Texts) CaseResultTypes[T] = Number->Name;
  }

  // COALESCE has the type of highest precedence among its arguments: of numbers and texts, a number, so its
  // texts are converted to it (and 'a' is the server's error 245); a date beside another type, and a text
  // beside a DECIMAL, which the layer does not convert as the server does, are refused.
  void MixedCoalesce(std::size_t AOpen, std::size_t E, std::string_view AText) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    Arguments(AOpen, E, Args, {});
    if (std::all_of(Args.begin(), Args.end(),
                    [&](const auto& A) { return A.second == A.first + 1 && IsWord(A.first, "NULL"); }))
      throw EDatabaseError(
          "At least one of the arguments to COALESCE must be an expression that is not the NULL constant.",
          4127, "42000", "SQLite", AText);
    const TsqlTypeInfo* Number = nullptr; // the number type of highest precedence
    bool Date = false, Other = false, Unknown = false;
    std::vector<std::pair<std::size_t, std::size_t>> Texts;
    for (const auto& [AB, AE] : Args) {
      const TsqlTypeInfo* Type = nullptr;
      // A number, with a sign or not.
      const std::size_t Digits = AE == AB + 2 && (IsPunct(AB, '-') || IsPunct(AB, '+')) ? AB + 1 : AB;
      if (AE == AB + 1 && IsTextOperand(AB)) {
        Type = &TsqlTypeRow(TsqlTypeId::VarChar);
      } else if (AE == Digits + 1 && IsLiteral(Digits) && Tok(Digits).Kind == TokKind::Number) {
        long long N = 0;
        const std::string_view X = Text(Digits);
        const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
        const bool Int =
            R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= INT32_MIN && N <= INT32_MAX;
        Type = &TsqlTypeRow(Int ? TsqlTypeId::Int : TsqlTypeId::Float);
        LiteralChecks.emplace_back(Digits, Int ? IntForm() : LiteralForm{false});
      } else if (AE == AB + 1 && Tok(AB).Kind == TokKind::Variable) {
        const auto It = VarTypes.find(LowerAscii(Text(AB)));
        if (It != VarTypes.end()) Type = FindTsqlType(It->second.Name);
      } else if (const std::string Column = ColumnRange(AB, AE); !Column.empty() && ColumnType && !SawDdl) {
        const std::string Declared = ColumnType(Column);
        Type = TsqlTypeOf(Declared);
        Unknown = Unknown || (!Type && !Declared.empty());
      }
      if (!Type)
        continue;
      else if (Type->IsNumeric())
        Number = Number ? HigherPrecedence(Number, Type) : Type;
      else if (Type->IsDate())
        Date = true;
      else if (Type->IsCharacter())
        Texts.emplace_back(AB, AE);
      else
        Other = true; // binary and the like: kept only beside their own kind
    }
    const int Kinds = (Number != nullptr) + Date + !Texts.empty() + (Other || Unknown);
    if (Kinds < 2) return;
    if (Date || Other || Unknown || Number->Family == TsqlFamily::Decimal)
      Refuse("COALESCE of arguments of different types", AText);
    for (const auto& [AB, AE] : Texts) StoreConversions[AB] = {AE, std::string(Number->Name)};
  }

  // The server's alias form "'alias' = expression" (or "alias = expression") as "expression AS alias".
  std::size_t Alias(std::string& Out, std::size_t I, std::size_t E, std::vector<std::string>& ABinds,
                    std::string_view AText) {
    const std::size_t End = ItemEnd(I + 2, E);
    if (End == I + 2) Refuse("alias without an expression", AText);
    const std::string Name = Tok(I).Kind == TokKind::String || Tok(I).Kind == TokKind::NString
                                 ? StringValue(S, Tok(I))
                                 : IdentName(S, Tok(I));
    Out += Rewrite(I + 2, End, ABinds, AText);
    if (!CollateBefore.empty() && CollateBefore.erase(End)) Collate(Out, CollEqual); // before the alias
    Out += " AS " + TsqlQuotedName(Name);
    return End - 1;
  }

  std::string SysVariable(std::string_view X, std::string_view AText) const {
    const std::string U = UpperAscii(X.substr(2));
    if (U == "IDENTITY") return std::string(FnIdentity) + "()";
    if (U == "SPID") return std::string(FnSpid) + "()";
    if (U == "TRANCOUNT") return std::string(FnTranCount) + "()";
    if (U == "ROWCOUNT") return std::string(FnRowCount) + "()";
    if (U == "ERROR") return std::string(FnError) + "()";
    if (U == "VERSION") return "('SQLite ' || sqlite_version())";
    if (U == "MICROSOFTVERSION")
      return "0"; // no SQL Server release: callers take the branch for the oldest server
    Refuse("@@" + U, AText);
  }

  // Whether the name at I calls a function: a "(" follows, and it is no keyword, no table, no list of
  // columns of a WITH or an alias, and no table hint.
  bool IsCallAt(std::size_t I, std::size_t E, std::string_view AText) const {
    if (!IsPunct(I + 1, '(') || !IsIdent(I)) return false;
    if (Tok(I).Kind == TokKind::Word) {
      const bool LeftOrRight = IsWord(I, "LEFT") || IsWord(I, "RIGHT"); // never "LEFT (" in a join
      if (!LeftOrRight &&
          (Is(I, KwNotOperand) || InWords(I, ClauseWords) || Is(I, KwStarter) || InList<NotCallers>(Text(I))))
        return false;
    }
    // "dbo.Name(...)" calls a function of the product database, which the driver offers where it has one;
    // the server's own functions are called by their bare names.
    if (I >= Base + 2 && IsPunct(I - 1, '.') && IsIdent(I - 2)) return false;
    if (I > Base && Tok(I - 1).Kind == TokKind::Word && InList<NotCallers>(Text(I - 1))) return false;
    if (HintList(I + 1, E, false, AText) != 0) return false;
    const std::size_t Close = CloseOf(I + 1, E);
    return !(Close < E && IsWord(Close + 1, "AS") &&
             IsPunct(Close + 2, '(')); // "name (columns) AS (" of a WITH
  }

  // Forms of the server's that SQLite rejects with its own message or reads otherwise, at the word I.
  void RefuseRawForm(std::size_t I, std::string_view AText) const {
    const bool AfterOpen = I >= Base + 2 && IsPunct(I - 1, '(');
    if (IsWord(I, "COLLATE")) Refuse("COLLATE", AText);
    if ((IsWord(I, "ROLLUP") || IsWord(I, "CUBE")) && I > Base && IsWord(I - 1, "WITH"))
      Refuse("WITH " + UpperAscii(Text(I)), AText);
    // A temporary table after INTO is refused by its own name.
    if (IsWord(I, "INTO") && !(I > Base && IsWord(I - 1, "INSERT")) &&
        !(Has(I + 1) && S[Tok(I + 1).Pos] == '#'))
      Refuse("SELECT ... INTO", AText);
    if (IsWord(I, "OFFSET") && (IsWord(I + 2, "ROWS") || IsWord(I + 2, "ROW"))) Refuse("OFFSET", AText);
    if (IsWord(I, "VALUES") && AfterOpen && (IsWord(I - 2, "FROM") || IsWord(I - 2, "JOIN")))
      Refuse("a VALUES list as a table", AText);
    if ((IsWord(I, "ALL") || IsWord(I, "ANY") || IsWord(I, "SOME")) && IsPunct(I + 1, '(') && I > Base &&
        Tok(I - 1).Kind == TokKind::Punct && std::strchr("=<>!", S[Tok(I - 1).Pos]))
      Refuse(UpperAscii(Text(I)) + " (subquery)", AText);
    if (IsIdent(I) && IsPunct(I + 1, '(') && I > Base && (IsWord(I - 1, "FROM") || IsWord(I - 1, "JOIN")) &&
        !(Has(I + 2) && Tok(I + 2).Kind == TokKind::Word && InList<TableHints>(Text(I + 2))))
      Refuse(UpperAscii(IdentName(S, Tok(I))) + "() as a table", AText);
    if (IsWord(I, "OVER")) {
      // The call the window belongs to: the name before the parenthesis that closes before OVER.
      std::size_t K = I;
      for (int Depth = 0; K > Base;) {
        --K;
        if (IsPunct(K, ')'))
          ++Depth;
        else if (IsPunct(K, '(') && --Depth <= 0)
          break;
      }
      Refuse((K > Base && IsIdent(K - 1) ? UpperAscii(IdentName(S, Tok(K - 1))) : std::string()) + "() OVER",
             AText);
    }
  }

  // Rewrites the identifier or keyword at I; returns the index of the last token it consumed.
  std::size_t Identifier(std::string& Out, std::size_t I, std::size_t E, int ADepth,
                         std::vector<std::pair<int, std::string>>& ALimits, std::vector<std::string>& ABinds,
                         std::string_view AText) {
    const Token K = Tok(I); // a copy: looking ahead may read more tokens and move them
    const bool Qualifies = I + 2 < E && IsPunct(I + 1, '.') && Adjacent(I + 1);
    if (K.Kind == TokKind::Word && !(I > Base && IsPunct(I - 1, '.'))) {
      // SQLite's own words would be answered where the server knows no such word.
      if (SameWord(Text(I), "LIMIT") || SameWord(Text(I), "GLOB")) Refuse(UpperAscii(Text(I)), AText);
      if (!InDdl) RefuseRawForm(I, AText);
    }
    if (!Qualifies && !InDdl && IsCallAt(I, E, AText) && !Is(I, KwSpecial) &&
        !(K.Kind == TokKind::Word && InList<PassedFunctions>(Text(I))))
      Refuse(UpperAscii(IdentName(S, K)) + "()", AText);
    if (K.Kind == TokKind::Word && (IsWord(I, "MIN") || IsWord(I, "MAX") || IsWord(I, "SUBSTRING")) &&
        IsPunct(I + 1, '(')) {
      // SQLite's MIN and MAX of several values pick one of them, and its substr takes two; the server's take
      // one and three.
      const std::size_t Wanted = IsWord(I, "SUBSTRING") ? 3 : 1;
      std::vector<std::pair<std::size_t, std::size_t>> Args;
      Arguments(I + 1, E, Args, AText);
      if (Args.size() != Wanted)
        throw EDatabaseError("The " + LowerAscii(Text(I)) + " function requires " + std::to_string(Wanted) +
                                 " argument(s).",
                             174, "42000", "SQLite", AText);
    }
    if (Qualifies || K.Kind != TokKind::Word) {
      const std::string Name = IdentName(S, K);
      const std::string Lower = LowerAscii(Name);
      if (Qualifies && Lower != "dbo" && IsAliasName(Lower)) {
        Out +=
            K.Kind == TokKind::Word ? std::string(Text(I)) : TsqlQuotedName(Name); // "AS MSDB" names an alias
        return I;
      }
      if (Qualifies && Lower == "dbo" && IsIdent(I + 2) && Adjacent(I + 2))
        return I + 1; // "dbo." and "[dbo]." name the one schema SQLite has
      if (Qualifies && Lower == "master") {
        std::size_t N = I + 2;
        if (IsPunct(N, '.'))
          N += 1;
        else if (IsIdent(N) && LowerAscii(IdentName(S, Tok(N))) == "dbo" && IsPunct(N + 1, '.'))
          N += 2;
        const std::string Object = N < E && IsIdent(N) ? LowerAscii(IdentName(S, Tok(N))) : std::string();
        if (Object != "sysprocesses" && Object != "sysdatabases") Refuse("master.." + Object, AText);
        Out += "master_" + Object;
        return N;
      }
      if (Qualifies && Lower == "sys" && IsIdent(I + 2)) {
        const std::string Object = LowerAscii(IdentName(S, Tok(I + 2)));
        if (Object != "database_principals") Refuse("sys." + Object, AText);
        Out += "sys_" + Object;
        return I + 2;
      }
      if (Qualifies && (Lower == "msdb" || Lower == "information_schema" || Lower == "tempdb"))
        Refuse(Name + "." + IdentName(S, Tok(I + 2)), AText);
      if (!Name.empty() && Name[0] == '#') return TempTable(Out, I, Qualifies, AText);
      if (K.Kind != TokKind::Word) {
        Out += TsqlQuotedName(Name);
        return I;
      }
    }
    const std::string_view Name = Text(I);
    if (Name[0] == '#') return TempTable(Out, I, false, AText);
    if (!Is(I, KwSpecial)) {
      Out += Name; // an ordinary name or keyword
      return I;
    }
    const std::string U = UpperAscii(Name);
    const bool Call = IsPunct(I + 1, '(');
    if (Call && Semantics &&
        (U == "ISNULL" || U == "CHARINDEX" || U == "CONVERT" || U == "CAST" || U == "REPLACE" ||
         U == "YEAR" || U == "MONTH" || U == "DAY" || U == "DATEPART" || U == "DATEADD" || U == "DATEDIFF"))
      return ServerFunction(Out, U, I, E, ABinds, AText);
    if (Call) {
      if (U == "ISNULL") {
        Out += "ifnull";
        return I;
      }
      if (U == "UPPER" || U == "LOWER") {
        // Per code point, as the collation folds; SQLite's own maps only A to Z.
        Out += !Native ? std::string_view(Name) : U == "UPPER" ? FnUpper : FnLower;
        return I;
      }
      if (U == "AVG" || (U == "SUM" && Native)) return SumOrAverage(U == "AVG", Out, I, E, ABinds, AText);
      if (U == "ABS" && Native) return Absolute(Out, I, E, ABinds, AText);
      if (U == "SUBSTRING") {
        Out += Native ? FnSubstring : "substr"; // SQLite's substr counts a negative start from the end
        return I;
      }
      if (U == "GETDATE" || U == "GETUTCDATE" || U == "XACT_STATE") {
        if (!IsPunct(I + 2, ')')) Refuse(U + " with arguments", AText);
        Out += U == "GETDATE"      ? LocalNow
               : U == "GETUTCDATE" ? UtcNow
                                   : "(CASE WHEN " + std::string(FnTranCount) + "() > 0 THEN 1 ELSE 0 END)";
        return I + 2;
      }
      if (U == "LEN" || U == "CHARINDEX" || U == "SPACE" || U == "CONVERT")
        return Function(Out, U, I, E, ABinds, AText);
      if (U == "CAST") CheckCast(I, E, AText);
      if (U == "SERVERPROPERTY" && IsPunct(I + 3, ')') &&
          (Tok(I + 2).Kind == TokKind::String || Tok(I + 2).Kind == TokKind::NString) &&
          SameWord(StringValue(S, Tok(I + 2)), "ProductVersion")) {
        Out += "sqlite_version()"; // the engine's version stands for the server's
        return I + 3;
      }
      if (U == "IDENTITY") // SQLite would read "int IDENTITY(1,1)" as a type name and number nothing
        Refuse("IDENTITY column in DDL", AText);
      if (U == "OBJECT_ID") return ObjectId(Out, I, E, AText);
      if (U == "OBJECTPROPERTY" || U == "COLUMNPROPERTY" || U == "INDEXPROPERTY" || U == "SERVERPROPERTY" ||
          U == "DATABASEPROPERTYEX" || U == "DB_NAME" || U == "USER_NAME" || U == "NEWID" ||
          U == "SCOPE_IDENTITY" || U == "IDENT_CURRENT" || U == "DATALENGTH" || U == "DATEADD" ||
          U == "DATEDIFF" || U == "DATEPART")
        Refuse(U + "()", AText);
    }
    if (U == "CURRENT_TIMESTAMP") {
      Out += LocalNow; // the server's CURRENT_TIMESTAMP is local time, SQLite's is UTC
      return I;
    }
    if (U == "TOP") {
      const std::string_view Prev =
          I > 0 && Tok(I - 1).Kind == TokKind::Word ? Text(I - 1) : std::string_view{};
      if (!(SameWord(Prev, "SELECT") || SameWord(Prev, "DISTINCT") || SameWord(Prev, "ALL")))
        Refuse("TOP outside a SELECT list", AText);
      std::size_t Last = I + 1;
      std::string Limit;
      if (IsPunct(I + 1, '(')) {
        std::vector<std::pair<std::size_t, std::size_t>> Args;
        Last = Arguments(I + 1, E, Args, AText);
        if (Args.size() != 1) Refuse("TOP with an empty value", AText);
        Limit = Rewrite(Args[0].first, Args[0].second, ABinds, AText);
      } else if (Last < E && (Tok(Last).Kind == TokKind::Number || Tok(Last).Kind == TokKind::Param ||
                              Tok(Last).Kind == TokKind::Variable)) {
        Limit = Rewrite(Last, Last + 1, ABinds, AText);
      } else {
        Refuse("TOP without a number", AText);
      }
      if (IsWord(Last + 1, "PERCENT")) Refuse("TOP ... PERCENT", AText);
      if (IsWord(Last + 1, "WITH") && IsWord(Last + 2, "TIES")) Refuse("TOP ... WITH TIES", AText);
      ALimits.emplace_back(ADepth, Limit);
      // Keep the blank that separated TOP n from what follows.
      if (!Out.empty() && Out.back() == ' ') Out.pop_back();
      return Last;
    }
    if ((U == "UNION" || U == "EXCEPT" || U == "INTERSECT") && !ALimits.empty() &&
        ALimits.back().first == ADepth)
      Refuse("TOP in a part of a " + U, AText);
    if (U == "WITH" && IsPunct(I + 1, '(')) {
      const std::size_t Close = HintList(I + 1, E, true, AText);
      if (Close == 0) Refuse("WITH (...) table hint list", AText);
      return Close;
    }
    if (U == "OPTION" && IsPunct(I + 1, '(') && ADepth == 0) {
      // MAXRECURSION is kept by the rewriting of a recursive WITH; elsewhere it limits nothing.
      if (!(IsWord(I + 2, "FAST") || IsWord(I + 2, "MAXDOP") || IsWord(I + 2, "RECOMPILE") ||
            IsWord(I + 2, "FORCE") || IsWord(I + 2, "KEEPFIXED") || IsWord(I + 2, "ROBUST") ||
            IsWord(I + 2, "MAXRECURSION")))
        Refuse("OPTION (" + UpperAscii(I + 2 < E ? Text(I + 2) : "") + ")", AText);
      std::vector<std::pair<std::size_t, std::size_t>> Args;
      return Arguments(I + 1, E, Args, AText); // query hints only steer the server's optimiser
    }
    if (U == "APPLY" || U == "PIVOT" || U == "UNPIVOT" || U == "OUTPUT" ||
        (U == "OUTER" && IsWord(I + 1, "APPLY")))
      Refuse(U == "OUTPUT" ? "OUTPUT clause" : U, AText);
    Out += Name;
    return I;
  }

  // A date part as the functions name it ("yy" and "year" give "year"), or empty.
  static std::string DatePartName(std::string_view AWord) {
    static const std::array<std::pair<std::string_view, std::string_view>, 27> Parts = {
        {{"YEAR", "year"},
         {"YY", "year"},
         {"YYYY", "year"},
         {"QUARTER", "quarter"},
         {"QQ", "quarter"},
         {"Q", "quarter"},
         {"MONTH", "month"},
         {"MM", "month"},
         {"M", "month"},
         {"DAYOFYEAR", "dayofyear"},
         {"DY", "dayofyear"},
         {"Y", "dayofyear"},
         {"DAY", "day"},
         {"DD", "day"},
         {"D", "day"},
         {"WEEK", "week"},
         {"WK", "week"},
         {"WW", "week"},
         {"WEEKDAY", "weekday"},
         {"DW", "weekday"},
         {"HOUR", "hour"},
         {"HH", "hour"},
         {"MINUTE", "minute"},
         {"MI", "minute"},
         {"SECOND", "second"},
         {"SS", "second"},
         {"MILLISECOND", "millisecond"}}};
    const std::string U = UpperAscii(AWord);
    for (const auto& [Name, Part] : Parts)
      if (U == Name) return std::string(Part);
    if (U == "N") return "minute";
    if (U == "S") return "second";
    if (U == "MS") return "millisecond";
    if (U == "W") return "weekday";
    return {};
  }

  // The type of a CAST or CONVERT at [B, E): "varchar", "varchar(20)", "varbinary(max)".
  CastType CastTypeAt(std::size_t B, std::size_t E, std::string_view AText) const {
    if (B >= E || !IsIdent(B)) Refuse("CONVERT without a type", AText);
    CastType C;
    C.Name = UpperAscii(IdentName(S, Tok(B)));
    std::size_t J = B + 1;
    if (IsPunct(J, '(')) {
      if (IsWord(J + 1, "MAX"))
        C.Length = -1;
      else if (J + 1 < E && Tok(J + 1).Kind == TokKind::Number)
        std::from_chars(Text(J + 1).data(), Text(J + 1).data() + Text(J + 1).size(), C.Length);
      else
        Refuse("CONVERT to " + C.Name + " with this length", AText);
      if (!IsPunct(J + 2, ')')) Refuse("CONVERT to " + C.Name + " with a precision and scale", AText);
      J += 3;
    }
    if (J != E) Refuse("CONVERT to a type written this way", AText);
    const TsqlTypeInfo* Row = FindTsqlType(C.Name);
    if (!Row || !Row->Converted)
      Refuse("CONVERT to " + C.Name, AText); // DECIMAL rounds to its scale, GUIDs have their own forms
    if (Row->Sizing == TsqlSizing::None && Row->DefaultSize != 0)
      C.Length = Row->DefaultSize; // sysname, text
    return C;
  }

  std::size_t ServerFunction(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                             std::vector<std::string>& ABinds, std::string_view AText) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    auto Arg = [&](std::size_t N) { return Rewrite(Args[N].first, Args[N].second, ABinds, AText); };
    auto Count = [&](std::size_t N) {
      if (Args.size() != N) Refuse(U + " with " + std::to_string(Args.size()) + " arguments", AText);
    };
    auto ColumnOf = [&](std::size_t AFirst, std::size_t AEnd) {
      const std::string C = ColumnRange(AFirst, AEnd);
      return C.empty() ? std::string("NULL") : SqlText(C);
    };
    auto Origin = [&](std::size_t N) { return DateOrigin(Args[N].first, Args[N].second); };
    auto Part = [&](std::size_t N) {
      const std::string P = Args[N].second == Args[N].first + 1 ? DatePartName(Text(Args[N].first)) : "";
      if (P.empty())
        Refuse(U + " with the date part " + std::string(StatementText(Args[N].first, Args[N].second)), AText);
      return P;
    };
    if (U == "ISNULL") {
      Count(2);
      // The second argument converts to the first's type: a column's as the table has it when the statement
      // runs, a variable's or an expression's as it is typed here.
      std::string Type = ColumnOf(Args[0].first, Args[0].second);
      if (Type == "NULL") {
        std::size_t J = Args[0].first;
        const std::string Declared = TsqlDeclaration(TypeExpr(J, Args[0].second, 0, 0, AText).Type);
        if (J == Args[0].second && !Declared.empty()) Type = SqlText(Declared);
      }
      Out += std::string(FnIsNull) + "(" + Arg(0) + ", " + Arg(1) + ", " + Type + ")";
    } else if (U == "CHARINDEX") {
      if (Args.size() != 2 && Args.size() != 3) Count(2);
      Out += std::string(FnCharIndex) + "(" + Arg(0) + ", " + Arg(1) +
             (Args.size() == 3 ? ", " + Arg(2) : "") + ")";
    } else if (U == "REPLACE") {
      Count(3);
      Out += std::string(FnReplace) + "(" + Arg(0) + ", " + Arg(1) + ", " + Arg(2) + ")";
    } else if (U == "YEAR" || U == "MONTH" || U == "DAY") {
      Count(1);
      Out += std::string(FnDatePart) + "('" + LowerAscii(U) + "', " + Arg(0) + ", " + Origin(0) + ")";
    } else if (U == "DATEPART") {
      Count(2);
      const std::string P = Part(0);
      if (P == "week" || P == "weekday") Refuse("DATEPART(" + P + "), which follows SET DATEFIRST", AText);
      Out += std::string(FnDatePart) + "('" + P + "', " + Arg(1) + ", " + Origin(1) + ")";
    } else if (U == "DATEADD") {
      Count(3);
      const std::string P = Part(0);
      Out += std::string(FnDateAdd) + "('" + P + "', " + Arg(1) + ", " + Arg(2) + ", " + Origin(2) + ")";
    } else if (U == "DATEDIFF") {
      Count(3);
      const std::string P = Part(0);
      Out += std::string(FnDateDiff) + "('" + (P == "weekday" ? std::string("day") : P) + "', " + Arg(1) +
             ", " + Arg(2) + ", " + Origin(1) + ", " + Origin(2) + ")";
    } else { // CONVERT(type, value [, style]) and CAST(value AS type)
      std::size_t ValueB = 0, ValueE = 0;
      CastType Type;
      int Style = 0;
      if (U == "CAST") {
        Count(1);
        std::size_t As = 0;
        int Depth = 0;
        for (std::size_t J = Args[0].first; J < Args[0].second; ++J) {
          if (IsPunct(J, '('))
            ++Depth;
          else if (IsPunct(J, ')'))
            --Depth;
          else if (Depth == 0 && IsWord(J, "AS"))
            As = J;
        }
        if (As == 0) Refuse("CAST without AS", AText);
        ValueB = Args[0].first;
        ValueE = As;
        Type = CastTypeAt(As + 1, Args[0].second, AText);
      } else {
        if (Args.size() < 2 || Args.size() > 3) Refuse("CONVERT with unexpected arguments", AText);
        Type = CastTypeAt(Args[0].first, Args[0].second, AText);
        ValueB = Args[1].first;
        ValueE = Args[1].second;
        if (Args.size() == 3) {
          if (Args[2].second != Args[2].first + 1 || Tok(Args[2].first).Kind != TokKind::Number)
            Refuse("CONVERT with a style that is not a number", AText);
          std::from_chars(Text(Args[2].first).data(), Text(Args[2].first).data() + Text(Args[2].first).size(),
                          Style);
          const TsqlTypeInfo& Row = *FindTsqlType(Type.Name);
          const bool ToText = Row.IsCharacter() && Row.Sizing == TsqlSizing::Length;
          const bool ToDate = Row.IsDate();
          // The styles the system uses; others depend on forms this layer does not write or read.
          const bool Known = ToText ? (Style == 0 || Style == 100 || Style == 103 || Style == 104 ||
                                       Style == 108 || Style == 112 || Style == 120 || Style == 121)
                                    : ToDate && (Style == 112 || Style == 120 || Style == 121);
          if (!Known) Refuse("CONVERT to " + Type.Name + " with style " + std::to_string(Style), AText);
        }
      }
      // A conversion to text reads the money range's ends from the REAL nearest them, which nothing else may
      // take for an end: the money conversion inside it is told so (style 1).
      if (I == MoneyForText) Style = 1;
      const TsqlTypeInfo* To = FindTsqlType(Type.Name);
      if (To && To->IsCharacter() && IsConversionTo(ValueB, ValueE, IsMoneyRow)) MoneyForText = ValueB;
      std::string Value = DecimalAsText(ValueB, ValueE, Type, AText);
      if (Value.empty()) Value = Rewrite(ValueB, ValueE, ABinds, AText);
      Out += std::string(FnConvert) + "(" + Value + ", '" + Type.Name + "', " + std::to_string(Type.Length) +
             ", " + std::to_string(Style) + ", " + DateOrigin(ValueB, ValueE) + ")";
    }
    return Close;
  }

  // A decimal number literal [B, E) (with its sign) turned into a text keeps its written scale ('1.50'),
  // where a REAL would give '1.5': the literal as the server writes it, quoted, or empty for any other value.
  // One longer than the text type is refused.
  std::string DecimalAsText(std::size_t B, std::size_t E, const CastType& AType,
                            std::string_view AText) const {
    const TsqlTypeInfo* Row = FindTsqlType(AType.Name);
    if (!Row || !Row->IsCharacter() || Row->Sizing != TsqlSizing::Length) return {};
    const bool Minus = E == B + 2 && IsPunct(B, '-');
    if (E == B + 2 && (Minus || IsPunct(B, '+'))) ++B;
    if (E != B + 1 || !IsLiteral(B) || Tok(B).Kind != TokKind::Number) return {};
    std::string_view X = Text(B);
    if (X.find('.') == std::string_view::npos || X.find_first_of("eE") != std::string_view::npos) return {};
    while (X.size() > 1 && X[0] == '0' && X[1] != '.') X.remove_prefix(1);
    const bool Zero = X.find_first_not_of("0.") == std::string_view::npos; // a numeric has no -0
    std::string Written = (Minus && !Zero ? "-" : "") + std::string(X[0] == '.' ? "0" : "") + std::string(X);
    if (Written.back() == '.') Written.pop_back();
    if (AType.Length > 0 && Written.size() > static_cast<std::size_t>(AType.Length))
      Refuse("a decimal number turned into a text shorter than it", AText);
    return "'" + Written + "'";
  }

  // SUM has the type of its argument, int for the whole types below bigint: a sum beyond the int range is the
  // server's error 8115 there, and is refused where the argument's type is not known. AVG has the type of its
  // column: an average of whole numbers is a whole number, cut toward zero, of a sum the server keeps in the
  // same type. Where the column's type is not known, or it is one whose average the server rounds otherwise,
  // AVG is refused.
  std::size_t SumOrAverage(bool AAverage, std::string& Out, std::size_t I, std::size_t E,
                           std::vector<std::string>& ABinds, std::string_view AText) {
    const std::string_view Operator = AAverage ? "AVG" : "SUM";
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    if (Args.size() != 1) Refuse(std::string(Operator) + " with other than one argument", AText);
    std::size_t B = Args[0].first;
    const std::string Distinct = IsWord(B, "DISTINCT") ? "DISTINCT " : "";
    if (IsWord(B, "DISTINCT") || IsWord(B, "ALL")) ++B;
    const std::string Column = ColumnRange(B, Args[0].second);
    std::string Type = Column.empty() || !ColumnType || SawDdl ? std::string() : ColumnType(Column);
    if (Args[0].second == B + 1 && (Tok(B).Kind == TokKind::String || Tok(B).Kind == TokKind::NString))
      Type = NameOf(Tok(B).Kind == TokKind::String ? TsqlTypeId::VarChar : TsqlTypeId::NVarChar);
    CheckSummed(LowerAscii(Operator), Type, AText);
    const std::string Value = Distinct + Rewrite(B, Args[0].second, ABinds, AText);
    if (!AAverage) {
      // Of values whose type is not known, each is checked for a text, which the server does not sum.
      const TypeKind Kind = KindOf(B, Args[0].second);
      Out += Kind == TypeKind::Other ? "SUM(" + Value + ")"
             : Kind == TypeKind::Int ? std::string(FnIntSum) + "(SUM(" + Value + "), 1)"
                                     : std::string(FnIntSum) + "(SUM(" + Distinct + FnNumber + "(" +
                                           Rewrite(B, Args[0].second, ABinds, AText) + ", 'sum')), 0)";
      return Close;
    }
    const TsqlTypeInfo* Row = TsqlTypeOf(Type); // bit is refused above
    if (Row && Row->Id == TsqlTypeId::BigInt)
      Out += "(SUM(" + Value + ") / COUNT(" + Value + "))";
    else if (Row && IsIntRow(*Row))
      Out += "(" + std::string(FnIntSum) + "(SUM(" + Value + "), 1) / COUNT(" + Value + "))";
    else if (Row && Row->Family == TsqlFamily::Approximate)
      Out += "AVG(" + Value + ")";
    else
      Refuse(Column.empty() ? std::string("AVG of an expression") : "AVG of a column of type " + Type, AText);
    return Close;
  }
  // ABS keeps its argument's type: of the int minimum it is the server's error 8115 where the argument is an
  // int, and refused where its type is not known; a text is read as a float.
  std::size_t Absolute(std::string& Out, std::size_t I, std::size_t E, std::vector<std::string>& ABinds,
                       std::string_view AText) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    if (Args.size() != 1) Refuse("ABS with other than one argument", AText);
    const TypeKind Kind = KindOf(Args[0].first, Args[0].second);
    Out += std::string(FnAbs) + "(" + Rewrite(Args[0].first, Args[0].second, ABinds, AText) + ", " +
           (Kind == TypeKind::Int     ? "1"
            : Kind == TypeKind::Other ? "2"
                                      : "0") +
           ")";
    return Close;
  }

  // The server sums and averages numbers only: of a column of another type (ADeclared) it gives its error
  // 8117.
  static void CheckSummed(std::string_view AOperator, const std::string& ADeclared, std::string_view AText) {
    const TsqlTypeInfo* Row = TsqlTypeOf(ADeclared);
    if (Row && (!Row->IsNumeric() || Row->Family == TsqlFamily::Bit))
      throw EDatabaseError("Operand data type " + LowerAscii(Row->Name) + " is invalid for " +
                               std::string(AOperator) + " operator.",
                           8117, "42000", "SQLite", AText);
  }

  void CheckCast(std::size_t I, std::size_t E, std::string_view AText) const {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    for (std::size_t J = Close; J > I + 1; --J)
      if (IsWord(J - 1, "AS")) {
        const std::string Type = J < Close ? UpperAscii(Text(J)) : std::string();
        // SQLite would give such values numeric affinity and silently turn '2024-01-01' into 2024.
        const TsqlTypeInfo* Row = FindTsqlType(Type);
        if (Row && (Row->IsDate() || Row->Family == TsqlFamily::Time || Row->Family == TsqlFamily::Binary ||
                    Row->Family == TsqlFamily::Money))
          Refuse("CAST to " + Type, AText);
        return;
      }
  }

  std::size_t Function(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                       std::vector<std::string>& ABinds, std::string_view AText) {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    auto Arg = [&](std::size_t N) { return Rewrite(Args[N].first, Args[N].second, ABinds, AText); };
    if (U == "LEN") {
      if (Args.size() != 1) Refuse("LEN with other than one argument", AText);
      Out += "length(rtrim(" + Arg(0) + "))"; // LEN ignores trailing blanks
    } else if (U == "CHARINDEX") {
      // SQLite's instr counts code points where the server counts UTF-16 code units.
      if (Native) Refuse("CHARINDEX in CREATE, ALTER or DROP", AText);
      if (Args.size() != 2) Refuse("CHARINDEX with a start position", AText);
      Out += "instr(" + Arg(1) + ", " + Arg(0) + ")";
    } else if (U == "SPACE") {
      if (Args.size() != 1) Refuse("SPACE with other than one argument", AText);
      const std::string Count = Arg(0);
      if (Args[0].second == Args[0].first + 1 && IsLiteral(Args[0].first) &&
          Tok(Args[0].first).Kind == TokKind::Number)
        Out += "printf('%*s', " + Count + ", '')";
      else // a negative count or NULL gives NULL
        Out += "(CASE WHEN " + Count + " >= 0 THEN printf('%*s', " + Count + ", '') END)";
    } else { // CONVERT (type, value [, style])
      if (Args.size() < 2 || Args.size() > 3 || !IsIdent(Args[0].first))
        Refuse("CONVERT with unexpected arguments", AText);
      const std::string Type = UpperAscii(IdentName(S, Tok(Args[0].first)));
      const TsqlTypeInfo* Row = FindTsqlType(Type);
      const std::string Value = Arg(1);
      std::string Style = Args.size() == 3 ? std::string(StatementText(Args[2].first, Args[2].second)) : "";
      const bool Text = Row && Row->IsCharacter();
      if (Text && Style.empty())
        Out += "CAST(" + Value + " AS TEXT)";
      else if (Text && Style == "112")
        Out += "strftime('%Y%m%d', " + Value + ")";
      else if (Text && Style == "120")
        Out += "strftime('%Y-%m-%d %H:%M:%S', " + Value + ")";
      else if (Text && Style == "108")
        Out += "strftime('%H:%M:%S', " + Value + ")";
      else if (!Style.empty())
        Refuse("CONVERT to " + Type + " with style " + Style, AText);
      else if (Row && Row->Family == TsqlFamily::Integer)
        Out += "CAST(" + Value + " AS INTEGER)";
      else if (Row && Row->Family == TsqlFamily::Bit)
        Out += "(CAST(" + Value + " AS INTEGER) <> 0)";
      else if (Row && (Row->Family == TsqlFamily::Approximate || Row->Family == TsqlFamily::Decimal))
        Out += "CAST(" + Value + " AS REAL)";
      else
        Refuse("CONVERT to " + Type, AText);
    }
    return Close;
  }
};

} // namespace

struct TsqlBatchReader::Impl {
  std::string_view Sql;
  Translator Reader;
  Impl(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache* ACache)
      : Sql(ASql), Reader(ASql, ATarget, ACache != nullptr ? &ACache->Shapes() : nullptr) {}
};

TsqlBatchReader::TsqlBatchReader(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache* ACache) {
  try {
    F = std::make_unique<Impl>(ASql, ATarget, ACache);
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

TsqlBatchReader::~TsqlBatchReader() = default;

const TsqlNode* TsqlBatchReader::Next() {
  try {
    return F->Reader.NextNode();
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(F->Sql);
    throw;
  }
}

void TsqlBatchReader::SchemaRan() {
  F->Reader.SchemaRan();
}

TsqlBatch TranslateTsql(std::string_view ASql) {
  return TranslateTsql(ASql, TsqlTarget{});
}

TsqlBatch TranslateTsql(std::string_view ASql, const TsqlTarget& ATarget) {
  try {
    return Translator(ASql, ATarget).Run();
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

std::string RewriteTsqlStatement(std::string_view ASql, const TsqlTarget& ATarget) {
  TsqlBatch B = TranslateTsql(ASql, ATarget);
  if (B.Nodes.size() != 1 || B.Nodes[0].NodeKind != TsqlNode::Kind::Statement ||
      B.Nodes[0].Stmt.Action != TsqlAction::Sql)
    throw EDatabaseError("Not a single plain statement", NativeNotSupported, "42000", "SQLite", ASql);
  return B.Nodes[0].Stmt.Expr.Sql;
}

} // namespace kalvero::sql
