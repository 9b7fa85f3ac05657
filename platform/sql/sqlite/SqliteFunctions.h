// The server's semantics on a native SQLite connection: the collation, the functions the dialect's rewritten
// statements call (TsqlFunctionNames.h names them), and the server's error numbers for what SQLite reports in
// its own terms (constraints, and the errors these functions raise).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_context;

namespace kalvero::sql {

// The most heap a connection's declared types hold (SqliteSchema): some 11 tables of 2,000 columns, each
// column asked for, or 400 of 50.
inline constexpr std::size_t SqliteSchemaMaxBytes = 8 * 1024 * 1024;

// Declared column types, read from the database's schema as the functions ask for them: each table's columns
// are read once, whatever the number of its columns asked for.
class SqliteSchema {
public:
  // AMaxBytes: the most heap the types held take; beyond it, all is forgotten and read again as asked. A
  // table, or a key with its type, that alone passes it is read for the key asked for and not kept.
  explicit SqliteSchema(sqlite3* ADb, std::size_t AMaxBytes = SqliteSchemaMaxBytes)
      : FDb(ADb), FMaxBytes(AMaxBytes) {}
  // The declared type of a column given as "table|column" or "t1,t2|column"; empty when unknown or when the
  // tables disagree. The column is its name, in any case of its ASCII letters, or "#" and its position from
  // 0. A key without "|" is a declared type ("varchar(2)"). "table|#identity" gives the name of the table's
  // identity column, empty for none.
  const std::string& DeclaredType(std::string_view AColumn) { return Entry(AColumn).Type; }
  // After DDL: every cached type is read again.
  void Forget();
  // The heap the types kept take, within the bound given.
  std::size_t Bytes() const { return FBytes; }

  // A column's declared type, and what the functions read from it, worked out once (Kind -1: not yet).
  struct TEntry {
    std::string Type;
    int Kind = -1;
    int Length = 0;
    bool Float = false; // a float or real
  };
  TEntry& Entry(std::string_view AColumn);

private:
  // Looked up by the text of a statement's argument, without making a string of it row by row.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view S) const noexcept { return std::hash<std::string_view>{}(S); }
  };
  template <class T> using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
  // A table's columns in their order, each found by its name in lower case and by "#" and its position.
  struct TTable {
    std::vector<std::string> Types;
    TextMap<std::size_t> Found; // the first column a key names
    std::size_t Bytes = 0;
  };
  // The type of the column ALower names (lower case) in ATable; false where it has none.
  bool TypeIn(std::string_view ATable, std::string_view ALower, std::string& AType);
  // ATable's columns as the schema gives them now; false where they cannot be read.
  bool ReadTable(std::string_view ATable, TTable& AOut) const;
  // Room for ABytes more, everything forgotten where they would pass the bound; false where they alone do.
  bool MakeRoom(std::size_t ABytes);
  std::string IdentityColumnOf(const std::string& ATable);
  sqlite3* FDb;
  std::size_t FMaxBytes;
  std::size_t FBytes = 0;
  TextMap<TEntry> FTypes;
  TextMap<TTable> FTables;
  // An entry that alone passes the bound, held until another is asked for.
  std::optional<std::pair<const std::string, TEntry>> FSpare;
  // The entry asked for last: a statement run row by row asks for the same column each time.
  std::pair<const std::string, TEntry>* FLast = nullptr;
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

inline constexpr const char* MoneyOverflow =
    "Arithmetic overflow error converting expression to data type money.";

struct SqliteServerError {
  int Native = 0;
  std::string Message;
  std::string SqlState;
};

// The server's error for a failed SQLite call (ARc extended, AMessage SQLite's text), when it has one.
std::optional<SqliteServerError> ServerErrorOf(sqlite3* ADb, int ARc, std::string_view AMessage,
                                               std::string_view AStatement);

} // namespace kalvero::sql
