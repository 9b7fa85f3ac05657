// The server's semantics on a native SQLite connection: the collation, the functions the dialect's rewritten
// statements call (TsqlFunctionNames.h names them), and the server's error numbers for what SQLite reports in
// its own terms (constraints, and the errors these functions raise).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_context;

namespace kalvero::sql {

// The most heap a connection's declared types hold (SqliteSchema) beyond what the running statement uses:
// some 11 tables of 2,000 columns, each column asked for, or 400 of 50.
inline constexpr std::size_t SqliteSchemaMaxBytes = 8 * 1024 * 1024;

// A column's declared type, and what the functions read from it, worked out once (Kind -1: not yet).
struct SqliteSchemaEntry {
  std::string Type;
  int Kind = -1;
  int Length = 0;
  bool Float = false; // a float or real
};

// Declared column types, read from the database's schema as the functions ask for them: each table's columns
// are read once, whatever the number of its columns asked for, and once in a statement, whatever the number
// of its rows and the size of its tables.
class SqliteSchema {
public:
  // AMaxBytes: the most heap the types that no running statement uses take; beyond it, the least recently
  // used go (see MakeRoom). A key with its type that alone passes it is answered and not kept.
  explicit SqliteSchema(sqlite3* ADb, std::size_t AMaxBytes = SqliteSchemaMaxBytes)
      : FDb(ADb), FMaxBytes(AMaxBytes) {}
  // The declared type of a column given as "table|column" or "t1,t2|column"; empty when unknown or when the
  // tables disagree. The column is its name, in any case of its ASCII letters, or "#" and its position from
  // 0. A key without "|" is a declared type ("varchar(2)"). "table|#identity" gives the name of the table's
  // identity column, empty for none.
  const std::string& DeclaredType(std::string_view AColumn) { return Entry(AColumn).Type; }
  // A statement starts (its translation asks for types, or it steps after another did): what the one before
  // asked for goes now as far as it passes the bound, the least recently used first. Until the first call all
  // asked belongs to one statement.
  void StatementStarts();
  // After DDL: every cached type is read again.
  void Forget();
  // The heap the types kept take: within the bound, but for the tables of columns the running statement asked
  // for.
  std::size_t Bytes() const { return FBytes; }
  // The times a table's columns were read from the schema (names of no table aside).
  std::uint64_t TablesRead() const { return FTablesRead; }

  using TEntry = SqliteSchemaEntry;
  TEntry& Entry(std::string_view AColumn);

private:
  // Looked up by the text of a statement's argument, without making a string of it row by row.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view S) const noexcept { return std::hash<std::string_view>{}(S); }
  };
  template <class T> using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
  // A kept table or key, in the order of their last use (the most recent first), with the statement that used
  // it last.
  struct TUse {
    const std::string* Key; // its map's own key
    bool Table;             // in FTables, else in FTypes
    bool Held;              // a table of columns: kept while its statement runs
    std::uint64_t Statement;
    std::size_t Bytes;
  };
  using TUses = std::list<TUse>;
  static constexpr std::size_t UseBytes = sizeof(TUse) + 2 * sizeof(void*); // with the list's links
  struct TKeyed {
    TEntry Entry;
    TUses::iterator Use; // FUses.end() for the spare
  };
  // A table's columns in their order, each found by its name in lower case and by "#" and its position.
  struct TTable {
    std::vector<std::string> Types;
    TextMap<std::size_t> Found; // the first column a key names
    std::size_t Bytes = 0;
    TUses::iterator Use;
  };
  // The type of the column ALower names (lower case) in ATable; false where it has none.
  bool TypeIn(std::string_view ATable, std::string_view ALower, std::string& AType);
  // ATable's columns as the schema gives them now; false where they cannot be read.
  bool ReadTable(std::string_view ATable, TTable& AOut) const;
  // Marks AIt used by the running statement (the spare's end() is no entry).
  void Touch(TUses::iterator AIt);
  // AValue kept in AMap under AKey, most recently used, taking AUse.Bytes.
  template <class T>
  std::pair<const std::string, T>& Keep(TextMap<T>& AMap, std::string AKey, T AValue, TUse AUse);
  // Whether ABytes more are kept: room is made within the bound, the least recently used going first, of what
  // no running statement uses, then the running statement's keys. Its tables of columns (AHeld) never go:
  // they are kept past the bound, and are at most the tables it names, whose columns SQLite holds in its
  // schema too.
  bool MakeRoom(std::size_t ABytes, bool AHeld);
  // Forgets AIt's entry; the use after it.
  TUses::iterator Drop(TUses::iterator AIt);
  std::string IdentityColumnOf(const std::string& ATable);
  sqlite3* FDb;
  std::size_t FMaxBytes;
  std::size_t FBytes = 0;
  std::size_t FRunningBytes = 0; // of the tables of columns the running statement used, kept past the bound
  std::uint64_t FStatement = 0;
  std::uint64_t FTablesRead = 0;
  TUses FUses;
  TextMap<TKeyed> FTypes;
  TextMap<TTable> FTables; // by the table's name in lower case, as SQLite matches it
  // An entry that alone passes the bound, held until another is asked for.
  std::optional<std::pair<const std::string, TKeyed>> FSpare;
  // The entry asked for last: a statement run row by row asks for the same column each time.
  std::pair<const std::string, TKeyed>* FLast = nullptr;
};

// Registers the collations (CollEqual replaces SQLite's NOCASE, CollOrder) and the functions on ADb, and
// turns on foreign keys, which the server always checks. The schema cache lives as long as the connection.
std::shared_ptr<SqliteSchema> RegisterSqliteFunctions(sqlite3* ADb);

// Money as the server keeps it: a 64-bit integer scaled by 10,000. SQLite holds a money value as an INTEGER
// or a REAL; a REAL is read by its shortest decimal form (the value that was written, not its binary
// fraction). Each gives false for a value outside the money range.
bool MoneyFromInteger(std::int64_t AValue, std::int64_t& AScaled);
bool MoneyFromReal(double AValue, std::int64_t& AScaled);
// "[-]digits[.digits]", rounded half away from zero to four decimals; false for another form or out of range
// (AOverflow tells which).
bool MoneyFromDecimal(std::string_view AText, std::int64_t& AScaled, bool& AOverflow);
// The REAL a money value is stored as (the nearest one).
double MoneyToReal(std::int64_t AScaled);
// A money value as CONVERT(varchar, money) writes it: two decimals, rounded half away from zero.
std::string MoneyText(std::int64_t AScaled);
// A REAL as the decimal of fewest decimals that reads back as it (the shortest fixed text std::to_chars
// writes, which a decimal of no known scale stands for): AUnits units of 10^-AScale. False where that decimal
// has more than 38 digits or AReal is no number.
bool DecimalOfReal(double AReal, int& AScale, __int128& AUnits);
// Ends a function's call with the server's error ANumber (0: a refusal by name) and its text, as the
// functions registered here raise theirs; ServerErrorOf reads it back.
void ResultServerError(sqlite3_context* ACtx, int ANumber, std::string_view AText);
// The subtype FnVarcharLike gives its value: LIKE ignores that value's trailing blanks.
inline constexpr unsigned VarcharLikeSubtype = 'V';

struct SqliteServerError {
  int Native = 0;
  std::string Message;
  std::string SqlState;
};

// The server's error for a failed SQLite call (ARc extended, AMessage SQLite's text), when it has one.
std::optional<SqliteServerError> ServerErrorOf(sqlite3* ADb, int ARc, std::string_view AMessage,
                                               std::string_view AStatement);

} // namespace kalvero::sql
