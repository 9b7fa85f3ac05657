#include "platform/sql/sqlite/SqliteConnection.h"

#include "platform/sql/sqlite/RowsAhead.h"
#include "platform/sql/sqlite/SqliteEngine.h"
#include "platform/sql/sqlite/SqliteFunctions.h"
#include "platform/sql/sqlite/StatementPrefetch.h"
#include "platform/sql/tsql/CompatibilityViews.h"
#include "platform/sql/tsql/SecondUse.h"
#include "platform/sql/tsql/TsqlRunner.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf8.h"
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlLike.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace kalvero::sql {

namespace {

constexpr const char* Backend = "SQLite";

// Fewer numbered parameters than this are left numbered (see BareParameters): looking each up among so few
// costs SQLite less than rewriting the text.
constexpr int FewParameters = 32;

// Whether AText holds AMany of AChar or more.
bool HasAtLeast(std::string_view AText, char AChar, int AMany) {
  for (std::size_t At = 0; AMany > 0; ++At, --AMany)
    if ((At = AText.find(AChar, At)) == std::string_view::npos) return false;
  return true;
}

std::mutex ProceduresLock;

// How many connections of this process have each database file open. Never destroyed: a connection held by
// a static object (a pool in a global) closes after function-local statics made at the first open are gone.
std::mutex OpenFilesLock;
std::map<std::string, int>& OpenFiles() {
  static auto* Files = new std::map<std::string, int>;
  return *Files;
}
void NoteOpenFile(const std::string& APath) {
  std::lock_guard<std::mutex> Lock(OpenFilesLock);
  ++OpenFiles()[APath];
}
void ForgetOpenFile(const std::string& APath) {
  std::lock_guard<std::mutex> Lock(OpenFilesLock);
  auto It = OpenFiles().find(APath);
  if (It != OpenFiles().end() && --It->second <= 0) OpenFiles().erase(It);
}
int OpenCount(const std::string& APath) {
  std::lock_guard<std::mutex> Lock(OpenFilesLock);
  auto It = OpenFiles().find(APath);
  return It == OpenFiles().end() ? 0 : It->second;
}
std::vector<SqliteProcedure>& Procedures();

// SQLite stores text as it is given, and a value with invalid UTF-8 makes its table unreadable to tools that
// decode text (Python's sqlite3). Every text that reaches SQLite (bound values, statement text, function
// results) is repaired first: each invalid byte becomes U+FFFD, as the text functions read it.
// What a text holds, read eight bytes at a time: a byte beyond ASCII, a zero byte.
struct TextScan {
  bool High = false;
  bool Zero = false;
};

TextScan Scan(std::string_view AText) {
  constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
  std::uint64_t Any = 0, Zeros = 0;
  std::size_t I = 0;
  for (; I + 8 <= AText.size(); I += 8) {
    std::uint64_t W = 0;
    std::memcpy(&W, AText.data() + I, 8);
    Any |= W;
    Zeros |= (W - Ones) & ~W & Highs;
  }
  if (I == AText.size()) return TextScan{(Any & Highs) != 0, Zeros != 0};
  if (AText.size() >= 8) {
    // The last eight bytes, read again in part: a copy of fewer bytes into the word would stall its load.
    std::uint64_t W = 0;
    std::memcpy(&W, AText.data() + AText.size() - 8, 8);
    Any |= W;
    Zeros |= (W - Ones) & ~W & Highs;
    return TextScan{(Any & Highs) != 0, Zeros != 0};
  }
  bool High = false, Zero = false;
  for (const char C : AText) {
    High |= (static_cast<unsigned char>(C) & 0x80) != 0;
    Zero |= C == 0;
  }
  return TextScan{High, Zero};
}

bool NeedsRepair(std::string_view AText) {
  return Scan(AText).High && !utf8::IsValid(AText);
}

std::string RepairedUtf8(std::string_view AText) {
  std::string R;
  R.reserve(AText.size() + 8);
  for (std::size_t I = 0; I < AText.size();) utf8::Append(R, utf8::Decode(AText, I));
  return R;
}

Variant ArgumentValue(sqlite3_value* V) {
  switch (sqlite3_value_type(V)) {
  case SQLITE_NULL:
    return Null();
  case SQLITE_INTEGER: {
    const std::int64_t N = sqlite3_value_int64(V);
    return N >= INT32_MIN && N <= INT32_MAX ? Variant(static_cast<int>(N))
                                            : Variant(static_cast<long long>(N));
  }
  case SQLITE_FLOAT:
    return Variant(sqlite3_value_double(V));
  case SQLITE_TEXT:
    return Variant(std::string(reinterpret_cast<const char*>(sqlite3_value_text(V)),
                               static_cast<std::size_t>(sqlite3_value_bytes(V))));
  default: {
    const auto* B = static_cast<const std::uint8_t*>(sqlite3_value_blob(V));
    return Variant::FromBytes(std::vector<std::uint8_t>(B, B + sqlite3_value_bytes(V)));
  }
  }
}

void ResultValue(sqlite3_context* Ctx, const Variant& V) {
  switch (V.Kind()) {
  case TVarKind::Unassigned:
  case TVarKind::Null:
    return sqlite3_result_null(Ctx);
  case TVarKind::Boolean:
    return sqlite3_result_int(Ctx, V.Get<bool>() ? 1 : 0);
  case TVarKind::Integer:
    return sqlite3_result_int(Ctx, V.Get<std::int32_t>());
  case TVarKind::Int64:
    return sqlite3_result_int64(Ctx, V.Get<std::int64_t>());
  case TVarKind::Double:
    return sqlite3_result_double(Ctx, V.Get<double>());
  case TVarKind::Currency:
    return sqlite3_result_double(Ctx, MoneyToReal(V.Get<Currency>().Scaled));
  case TVarKind::Date: {
    // A function's date is a datetime value, as the server's function returns one.
    TDateTime D = V.Get<Variant::DateValue>().Value;
    if (!MakeDateTime(D)) return ResultServerError(Ctx, 242, DateOutOfRangeText("varchar", "datetime"));
    const std::string T = FormatSqlDateTime(D);
    return sqlite3_result_text(Ctx, T.data(), static_cast<int>(T.size()), SQLITE_TRANSIENT);
  }
  case TVarKind::String: {
    const std::string& T = V.Get<std::string>();
    if (NeedsRepair(T)) {
      const std::string R = RepairedUtf8(T);
      return sqlite3_result_text(Ctx, R.data(), static_cast<int>(R.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_result_text(Ctx, T.data(), static_cast<int>(T.size()), SQLITE_TRANSIENT);
  }
  case TVarKind::Bytes: {
    const auto& B = V.Get<Variant::BytesValue>().Data;
    return sqlite3_result_blob(Ctx, B.data(), static_cast<int>(B.size()), SQLITE_TRANSIENT);
  }
  case TVarKind::Array:
    return sqlite3_result_error(Ctx, "An array cannot be a function result", -1);
  }
}

// ---- values ----

// What a column's declared type asks of its values, worked out once per result rather than per value.
enum class TDeclKind { None, Other, Bit, Money, Date };

TDeclKind DeclKindOf(std::string_view ADecl) {
  if (ADecl.empty()) return TDeclKind::None;
  const TsqlTypeInfo* T = TsqlTypeOf(ADecl);
  switch (T ? T->ReadAs : TsqlReadAs::Stored) {
  case TsqlReadAs::Boolean:
    return TDeclKind::Bit;
  case TsqlReadAs::Currency:
    return TDeclKind::Money;
  case TsqlReadAs::Date:
    return TDeclKind::Date;
  default:
    return TDeclKind::Other;
  }
}

// A money column's value; one outside the money range (written by another tool) is the server's overflow
// error rather than a wrapped amount.
Variant MoneyValue(bool AFits, std::int64_t AScaled) {
  if (!AFits) throw EDatabaseError(TsqlOverflowText("money"), 8115, "22003", Backend);
  return Variant(Currency::FromScaled(AScaled));
}

// A column of the row a statement stands on, and a value of a row read ahead, read alike by ValueOf.
struct StmtColumn {
  sqlite3_stmt* St;
  int I;
  int Type() const { return sqlite3_column_type(St, I); }
  std::int64_t Integer() const { return sqlite3_column_int64(St, I); }
  double Real() const { return sqlite3_column_double(St, I); }
  std::string_view Text() const {
    const char* P = reinterpret_cast<const char*>(sqlite3_column_text(St, I));
    return {P, static_cast<std::size_t>(sqlite3_column_bytes(St, I))};
  }
  std::string_view Blob() const {
    const char* P = static_cast<const char*>(sqlite3_column_blob(St, I));
    return {P, static_cast<std::size_t>(sqlite3_column_bytes(St, I))};
  }
};
struct KeptValue {
  const TRawValue& V;
  int Type() const { return V.Type; }
  std::int64_t Integer() const { return V.Integer; }
  double Real() const { return V.Real; }
  std::string_view Text() const { return V.Bytes; }
  std::string_view Blob() const { return V.Bytes; }
};

template <class TValue> Variant ValueOf(const TValue& AValue, TDeclKind AKind) {
  switch (AValue.Type()) {
  case SQLITE_NULL:
    return Null();
  case SQLITE_INTEGER: {
    const std::int64_t V = AValue.Integer();
    if (AKind == TDeclKind::Bit) return Variant(V != 0);
    if (AKind == TDeclKind::Money) {
      std::int64_t M = 0;
      const bool Fits = MoneyFromInteger(V, M);
      return MoneyValue(Fits, M);
    }
    if (AKind == TDeclKind::Date && V >= 10000101 && V <= 99991231) {
      TDateTime D = 0;
      std::string Text = std::to_string(V);
      Text = Text.substr(0, 4) + "-" + Text.substr(4, 2) + "-" + Text.substr(6, 2);
      if (ParseSqlDateTime(Text, D)) return Variant::FromDateTime(D);
    }
    if (V >= INT32_MIN && V <= INT32_MAX) return Variant(static_cast<int>(V));
    return Variant(static_cast<long long>(V));
  }
  case SQLITE_FLOAT: {
    const double V = AValue.Real();
    if (AKind == TDeclKind::Money) {
      std::int64_t M = 0;
      const bool Fits = MoneyFromReal(V, M);
      return MoneyValue(Fits, M);
    }
    return Variant(V);
  }
  case SQLITE_TEXT: {
    const std::string_view S = AValue.Text();
    if (AKind == TDeclKind::Date || (AKind == TDeclKind::None && LooksLikeStoredDate(S))) {
      TDateTime D = 0;
      if (ParseSqlDateTime(S, D)) return Variant::FromDateTime(D);
    }
    return Variant(std::string(S));
  }
  default: {
    const std::string_view B = AValue.Blob();
    const auto* P = reinterpret_cast<const std::uint8_t*>(B.data());
    return Variant::FromBytes(std::vector<std::uint8_t>(P, P + B.size()));
  }
  }
}

Variant ColumnValue(sqlite3_stmt* St, int I, TDeclKind AKind) {
  return ValueOf(StmtColumn{St, I}, AKind);
}

// ---- registered functions ----

void LikeFunction(sqlite3_context* Ctx, int Argc, sqlite3_value** Argv) {
  for (int I = 0; I < Argc; ++I)
    if (sqlite3_value_type(Argv[I]) == SQLITE_NULL) {
      sqlite3_result_null(Ctx);
      return;
    }
  const auto Text = [](sqlite3_value* V) {
    const char* P = reinterpret_cast<const char*>(sqlite3_value_text(V));
    return std::string_view(P ? P : "", static_cast<std::size_t>(sqlite3_value_bytes(V)));
  };
  std::optional<char32_t> Escape;
  if (Argc == 3) {
    const std::string_view E = Text(Argv[2]);
    std::size_t Pos = 0;
    if (E.empty() || (Escape = utf8::Decode(E, Pos), Pos != E.size())) {
      sqlite3_result_error(Ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
  }
  const bool BlanksIgnored = sqlite3_value_subtype(Argv[1]) == VarcharLikeSubtype;
  try {
    // A statement's pattern is compiled once for its rows (SQLite keeps it while the argument stays the
    // same).
    std::unique_ptr<TsqlLikePattern> Made;
    const auto* Pattern = static_cast<const TsqlLikePattern*>(sqlite3_get_auxdata(Ctx, 0));
    if (Pattern == nullptr || !Pattern->MadeFor(Escape, FormatLocaleId())) {
      Made = std::make_unique<TsqlLikePattern>(Text(Argv[0]), Escape);
      Pattern = Made.get();
    }
    sqlite3_result_int(Ctx, Pattern->Matches(Text(Argv[1]), BlanksIgnored) ? 1 : 0);
    if (Made)
      sqlite3_set_auxdata(Ctx, 0, Made.release(), [](void* P) { delete static_cast<TsqlLikePattern*>(P); });
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(Ctx);
  }
}

} // namespace

// ---- the connection ----

struct SqliteConnection::Impl : TsqlRunner {
  struct StmtDeleter {
    void operator()(sqlite3_stmt* S) const { sqlite3_finalize(S); }
  };
  using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

  SqliteConnection& Owner;
  sqlite3* Db = nullptr;
  int LockTimeoutMs = -1;
  SqliteFaults Faults;
  int LastFailure = 0; // SQLite's code of the last error raised by Fail
  TRowsAheadBudget AheadBudget;
  int Running = 0; // statements stepping now (an emulated function's statements run inside another's step)
  // A prepared statement and the memory SQLite holds for it (SQLITE_STMTSTATUS_MEMUSED when prepared).
  struct Prepared {
    StmtPtr St;
    std::size_t Bytes = 0;
    sqlite3_stmt* get() const { return St.get(); }
  };
  using TCache = std::unordered_map<std::string, Prepared>;
  using TEntry = TCache::value_type;
  TCache Cache;
  RandomEviction<TCache, AdmittedEvictionSamples> CacheEviction;
  std::size_t CacheBytes = 0;     // the Bytes of Cache's statements
  TEntry* LastPrepared = nullptr; // the one of Cache used last
  SecondUse Admission;
  StmtPtr Once; // the statement of a text the cache does not take, finalized once it ran
  // Entries of Cache by where the text asked for lies: a script of many shapes gives each shape's text from
  // the same string (the reader's node of that shape), found here again without hashing it. Each hit is
  // still compared whole; an entry set before Cache last lost one (NearEpoch) counts as empty.
  static constexpr std::size_t NearMax = 4096;
  struct NearEntry {
    TEntry* Entry = nullptr;
    std::uint64_t Epoch = 0;
  };
  std::vector<NearEntry> Near = std::vector<NearEntry>(NearMax);
  std::uint64_t NearEpoch = 1;
  // The number the hints this connection leaves in expressions carry (TsqlNativeHint), new whenever Cache
  // loses an entry: a script of more shapes than the memory close to the processor holds finds each
  // shape's statement without reading its text again.
  std::uint64_t HintOwner = NewHintOwner();
  static std::uint64_t NewHintOwner() {
    static std::atomic<std::uint64_t> Owners{0};
    return Owners.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  std::shared_ptr<SqliteSchema> Schema; // declared column types for the server's semantics
  std::int64_t SchemaVersion = -1;      // the database's schema version when last asked, -1 before
  // Asked inside a transaction that reads, the schema holds until that transaction's snapshot ends: it is
  // asked again after any statement but a query or a row change (DDL, a rollback, a transaction's end, a
  // pragma), or where the pager's count of the file's changes moved (SchemaDataVersion: its count then).
  bool SchemaHeld = false;
  unsigned SchemaDataVersion = 0;
  // Inserts into the main database seen by the update hook during the running statement: the first
  // PendingCount; the rest keep their room for the next statement's.
  std::vector<TsqlInsert> Pending;
  std::size_t PendingCount = 0;
  TsqlKnownInserts KnownInserts; // rows into tables the runner knows, which come before those in Pending
  // What the update hook saw, as it saw it: the names point into the schema, which holds until the statement
  // is reset. Taken into Pending then, so that the hook does no more than note a row.
  struct HookedInsert {
    const char* Db;
    const char* Table;
    sqlite3_int64 RowId;
  };
  std::vector<HookedInsert> Hooked;
  const char* MainName = nullptr; // the name the hook gives the main database (SQLite's own, never freed)
  std::string Path;               // the open database file
  bool ReadOnlyFile = false;      // this process may not write it
  bool SidecarsFound = false;     // its -wal or -shm was there before the connection opened it
  std::string Wal, Shm;           // their names, made at the open: the close allocates nothing
  // OpenCursor at work: the statement that gives the rows is set aside unstepped for the cursor.
  bool WantCursor = false;
  std::uint64_t Statements = 0; // native statements run, to tell whether one ran while a cursor read
  // The declared types' running statement (SqliteSchema::StatementStarts): it starts where types are asked
  // for its translation, or where it steps (a cursor's again after another stepped).
  const void* Stepping = nullptr; // the cursor that stepped last, none for a statement run whole
  bool Translating = false;       // types were asked since a statement last stepped: the next to step asked
  // A statement is about to step (ACursor's, or one run whole, null).
  void Steps(const void* ACursor) {
    const bool Same = Translating || (ACursor && ACursor == Stepping);
    Translating = false;
    Stepping = ACursor;
    if (!Same && Schema) Schema->StatementStarts();
  }
  StmtPtr Aside;
  std::vector<TDeclKind> AsideKinds;
  class Cursor;
  std::vector<Cursor*> Cursors; // open cursors: their statements go before the handle does
  void LoseCursors();

  explicit Impl(SqliteConnection& AOwner) : TsqlRunner(Backend), Owner(AOwner) {}

  [[noreturn]] void Fail(int Rc, std::string_view AStatement) {
    LastFailure = Rc;
    const int Primary = Rc & 0xFF;
    const std::string Msg = Db ? sqlite3_errmsg(Db) : sqlite3_errstr(Rc);
    const std::string Tail = " [SQLite " + std::to_string(Rc) + ": " + Msg + "]";
    if (Db)
      if (auto E = ServerErrorOf(Db, Rc, Msg, AStatement))
        throw EDatabaseError(E->Message, E->Native, E->SqlState, Backend, AStatement);
    if (Primary == SQLITE_BUSY || Primary == SQLITE_LOCKED)
      throw EDatabaseError("Lock request time out period exceeded." + Tail, NativeLockTimeout, "HYT00",
                           Backend, AStatement);
    if (Primary == SQLITE_NOMEM)
      throw EDatabaseError(OutOfMemoryText + Tail, NativeOutOfMemory, "HY001", Backend, AStatement);
    // A file that cannot be read or written, is not a database or is damaged leaves nothing this session can
    // do: the framework treats it as the server's lost connection (reconnect, or give up with the reason).
    if (Primary == SQLITE_IOERR || Primary == SQLITE_CANTOPEN || Primary == SQLITE_NOTADB ||
        Primary == SQLITE_CORRUPT)
      throw EDatabaseError("Connection failure" + Tail, NativeGeneralNetworkError, "08S01", Backend,
                           AStatement);
    throw EDatabaseError(Msg + " [SQLite " + std::to_string(Rc) + "]", Rc, "HY000", Backend, AStatement);
  }

  void Raw(const char* ASql) {
    char* Err = nullptr;
    const std::string Repaired = NeedsRepair(ASql) ? RepairedUtf8(ASql) : std::string();
    const int Rc = sqlite3_exec(Db, Repaired.empty() ? ASql : Repaired.c_str(), nullptr, nullptr, &Err);
    sqlite3_free(Err);
    if (Rc != SQLITE_OK) Fail(Rc, ASql);
  }

  void ApplyBusyTimeout() { sqlite3_busy_timeout(Db, LockTimeoutMs < 0 ? INT_MAX : LockTimeoutMs); }

  void CloseHandle() {
    SchemaHeld = false;
    LoseCursors();
    Aside.reset();
    Once.reset();
    Cache.clear();
    CacheEviction.Clear();
    CacheBytes = 0;
    LastPrepared = nullptr;
    ++NearEpoch;
    HintOwner = NewHintOwner();
    if (Db) sqlite3_close_v2(Db); // rolls back an open transaction
    Db = nullptr;
    EndSession();
    if (!Path.empty()) {
      LeaveFolderAsFound();
      ForgetOpenFile(Path);
      Path.clear();
    }
  }

  // SQLite makes the -wal and -shm files of a database it cannot write, and only a writer removes them when
  // the last connection closes: what this connection made for a read-only file it removes again, unless
  // another connection still uses them (each holds a lock on the -shm's "DMS" byte, which SQLite's own close
  // tests too; connections of this process are counted instead, because closing the tested file would drop
  // their locks).
  void LeaveFolderAsFound() {
    if (!ReadOnlyFile || SidecarsFound || OpenCount(Path) > 1) return;
    // SQLite made it with the database's own (read-only) permissions: a lock can be tested, not taken.
    const int Fd = ::open(Shm.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return;
    struct flock L {};
    L.l_type = F_WRLCK;
    L.l_whence = SEEK_SET;
    L.l_start = 128; // SQLite's DMS byte: 120 (first lock byte) + 8 locks
    L.l_len = 1;
    if (::fcntl(Fd, F_GETLK, &L) == 0 && L.l_type == F_UNLCK) {
      struct stat St {};
      if (::stat(Wal.c_str(), &St) == 0 && S_ISREG(St.st_mode) && St.st_size == 0) ::unlink(Wal.c_str());
      ::unlink(Shm.c_str());
    }
    ::close(Fd);
  }

  StmtPtr PrepareNew(const std::string& ASql, std::string_view AStatement, unsigned AFlags) {
    sqlite3_stmt* Raw = nullptr;
    const char* Tail = nullptr;
    const std::string Repaired = NeedsRepair(ASql) ? RepairedUtf8(ASql) : std::string(); // its literals
    const std::string& Repairs = Repaired.empty() ? ASql : Repaired;
    // A few numbered parameters cost SQLite next to nothing to look up: only a statement of many is
    // rewritten.
    const std::string Bare =
        HasAtLeast(Repairs, '?', FewParameters) ? BareParameters(Repairs) : std::string();
    const std::string& Text = Bare.empty() ? Repairs : Bare;
    const int Rc = sqlite3_prepare_v3(Db, Text.data(), static_cast<int>(Text.size()), AFlags, &Raw, &Tail);
    if (Rc != SQLITE_OK) Fail(Rc, AStatement);
    StmtPtr P(Raw);
    if (!P) throw EDatabaseError("Empty statement", 0, "42000", Backend, AStatement);
    return P;
  }

  // AHint: the hint of the expression whose Sql ASql is, filled in here; null for none.
  sqlite3_stmt* Prepare(const std::string& ASql, std::string_view AStatement,
                        TsqlNativeHint* AHint = nullptr) {
    if (AHint && AHint->Owner == HintOwner) return static_cast<sqlite3_stmt*>(AHint->Statement);
    const TEntry* Found = Find(ASql, AStatement); // may renew HintOwner
    if (Found == nullptr) return Once.get();
    if (AHint) *AHint = {HintOwner, Found->second.get()};
    return Found->second.get();
  }

  // The cached statement of ASql, prepared now where the cache has none; null where the cache is full and the
  // text was not asked for lately, prepared into Once instead (see SecondUse).
  TEntry* Find(const std::string& ASql, std::string_view AStatement) {
    // A script runs one statement over and over: it is found again without hashing its text.
    if (LastPrepared && LastPrepared->first == ASql) return LastPrepared;
    const auto Place = reinterpret_cast<std::uintptr_t>(ASql.data()) * 0x9E3779B97F4A7C15u;
    NearEntry& Here = Near[static_cast<std::size_t>(Place >> 52) % NearMax];
    if (Here.Epoch == NearEpoch && Here.Entry->first == ASql) return LastPrepared = Here.Entry;
    if (auto It = Cache.find(ASql); It != Cache.end()) {
      Here = {&*It, NearEpoch};
      return LastPrepared = Here.Entry;
    }
    Prepared P{PrepareNew(ASql, AStatement, SQLITE_PREPARE_PERSISTENT), 0};
    P.Bytes = static_cast<std::size_t>(sqlite3_stmt_status(P.get(), SQLITE_STMTSTATUS_MEMUSED, 0));
    // Bounded by count and by the memory the statements hold, so that statements of many columns never
    // used again do not pile up. An emulated function runs statements while the calling one steps: never
    // finalize that one under it (nor Once, which it may be).
    const bool Full =
        Cache.size() >= SqlitePreparedMaxEntries || CacheBytes + P.Bytes > SqlitePreparedFirstUseBytes;
    if (Full && Running == 0 && !Admission.Again(std::hash<std::string>{}(ASql))) {
      Once = std::move(P.St);
      return nullptr;
    }
    bool Evicted = false;
    const auto Gone = [&](const TEntry& AGone) { CacheBytes -= AGone.second.Bytes; };
    if (Running == 0) {
      while (CacheEviction.MakeRoom(Cache, SqlitePreparedMaxEntries, Gone)) Evicted = true;
      while (CacheBytes + P.Bytes > SqlitePreparedMaxBytes && CacheEviction.MakeRoom(Cache, 1, Gone))
        Evicted = true;
    }
    if (Evicted) {
      ++NearEpoch;
      HintOwner = NewHintOwner();
    }
    CacheBytes += P.Bytes;
    const auto Added = Cache.emplace(ASql, std::move(P)).first;
    CacheEviction.Added(Added);
    Here = {&*Added, NearEpoch};
    return LastPrepared = Here.Entry;
  }

  // A text bound as SQLite may keep it (AKeep): repaired, and then copied, where it is no valid UTF-8
  // (ACopied is then set: SQLite holds the copy until the value is bound anew or cleared).
  static int BindText(sqlite3_stmt* St, int I, const std::string& T, sqlite3_destructor_type AKeep,
                      bool* ACopied = nullptr) {
    const TextScan Seen = Scan(T);
    if (Seen.High && !utf8::IsValid(T)) {
      if (ACopied) *ACopied = true;
      const std::string R = RepairedUtf8(T);
      return sqlite3_bind_text(St, I, R.data(), static_cast<int>(R.size()), SQLITE_TRANSIENT);
    }
    // Told that the text ends in a zero byte, SQLite need not copy it to end it so for a function (a date
    // literal going into a date column).
    return sqlite3_bind_text(St, I, T.c_str(), Seen.Zero ? static_cast<int>(T.size()) : -1, AKeep);
  }

  // ACopy: SQLite keeps its own copy of a text or blob (a statement stepped after its values have gone).
  void BindValue(sqlite3_stmt* St, int I, const Variant& V, std::string_view AStatement, bool ACopy = false) {
    const auto Keep = ACopy ? SQLITE_TRANSIENT : SQLITE_STATIC;
    int Rc = SQLITE_OK;
    switch (V.Kind()) {
    case TVarKind::Unassigned:
    case TVarKind::Null:
      Rc = sqlite3_bind_null(St, I);
      break;
    case TVarKind::Boolean:
      Rc = sqlite3_bind_int(St, I, V.Get<bool>() ? 1 : 0);
      break;
    case TVarKind::Integer:
      Rc = sqlite3_bind_int(St, I, V.Get<std::int32_t>());
      break;
    case TVarKind::Int64:
      Rc = sqlite3_bind_int64(St, I, V.Get<std::int64_t>());
      break;
    case TVarKind::Double:
      Rc = sqlite3_bind_double(St, I, V.Get<double>());
      break;
    case TVarKind::Currency: {
      const std::int64_t S = V.Get<Currency>().Scaled;
      Rc = S % 10000 == 0 ? sqlite3_bind_int64(St, I, S / 10000) : sqlite3_bind_double(St, I, MoneyToReal(S));
      break;
    }
    case TVarKind::Date: {
      const std::string T = FormatSqlDateTime(V.Get<Variant::DateValue>().Value);
      Rc = sqlite3_bind_text(St, I, T.data(), static_cast<int>(T.size()), SQLITE_TRANSIENT);
      break;
    }
    case TVarKind::String:
      Rc = BindText(St, I, V.Get<std::string>(), Keep);
      break;
    case TVarKind::Bytes: {
      const auto& B = V.Get<Variant::BytesValue>().Data;
      // sqlite3_bind_blob without data binds NULL: an empty blob must stay an empty value.
      Rc = B.empty() ? sqlite3_bind_zeroblob(St, I, 0)
                     : sqlite3_bind_blob(St, I, B.data(), static_cast<int>(B.size()), Keep);
      break;
    }
    case TVarKind::Array:
      throw EDatabaseError("An array cannot be a parameter value", 0, "07006", Backend, AStatement);
    }
    if (Rc != SQLITE_OK) Fail(Rc, AStatement);
  }

  // ---- the runner's hooks ----

  bool HandleOpen() const override { return Db != nullptr; }

  bool EngineInTransaction() const override { return Db && !sqlite3_get_autocommit(Db); }

  std::int64_t RunNative(const std::string& ASql, const std::vector<const Variant*>& AValues,
                         TExecResult& AOut, std::string_view AStatement, bool AChanges,
                         TsqlNativeHint* AHint) override {
    ++Statements;
    sqlite3_stmt* St = Prepare(ASql, AStatement, AHint);
    int Cols = sqlite3_column_count(St);
    if (!AChanges && Cols == 0) SchemaHeld = false; // may change what a snapshot shows
    if (WantCursor && !AChanges && !AOut.HasResult && Cols > 0) {
      SetAside(ASql, AValues, AOut, AStatement);
      return 0;
    }
    // However the statement ends (a value that cannot be read raises), it is left ready for its next use.
    ++Running;
    // A statement whose every parameter is bound now keeps its values past the step: the next use binds them
    // all again before it steps, so only one given fewer values is cleared first.
    if (AValues.size() < static_cast<std::size_t>(sqlite3_bind_parameter_count(St)))
      sqlite3_clear_bindings(St);
    struct Leave {
      sqlite3_stmt* S;
      int& N;
      StmtPtr& Once;
      bool Copied = false; // a text was bound as SQLite's own copy: a kept statement must not hold it on
      ~Leave() {
        if (S == Once.get()) {
          Once.reset();
        } else {
          sqlite3_reset(S);
          if (Copied) sqlite3_clear_bindings(S);
        }
        --N;
      }
    } Left{St, Running, Once};
    for (std::size_t I = 0; I < AValues.size(); ++I) {
      const Variant& V = *AValues[I];
      // Most values of a script are whole numbers and texts: bound without the general switch.
      const int At = static_cast<int>(I + 1);
      if (V.Kind() == TVarKind::Int64) {
        if (const int Rc = sqlite3_bind_int64(St, At, V.Get<std::int64_t>()); Rc != SQLITE_OK)
          Fail(Rc, AStatement);
      } else if (V.Kind() == TVarKind::String) {
        // The value outlives the step; the statement is bound anew before it steps again.
        if (const int Rc = BindText(St, At, V.Get<std::string>(), SQLITE_STATIC, &Left.Copied);
            Rc != SQLITE_OK)
          Fail(Rc, AStatement);
      } else {
        BindValue(St, At, V, AStatement);
      }
    }
    PendingCount = 0;
    KnownInserts = {};
    Hooked.clear();
    const bool Collect = Cols > 0 && !AOut.HasResult;
    std::vector<TDeclKind> Kinds;
    int Prepared = 0; // SQLite's count of the statement's preparations anew when its columns were read
    if (Collect) {
      AOut.HasResult = true;
      Kinds = ColumnsOf(St, AOut.Result.Columns);
      Prepared = sqlite3_stmt_status(St, SQLITE_STMTSTATUS_REPREPARE, 0);
    }
    std::int64_t Rows = 0;
    std::optional<std::chrono::steady_clock::time_point> Waited;
    Steps(nullptr);
    for (;;) {
      const int Rc = sqlite3_step(St);
      // SQLite prepares a kept statement anew, from the schema as it is now, only as it steps (after a change
      // of the schema by this connection or another): the columns read before that were the old schema's.
      if (Collect && Rows == 0 && sqlite3_stmt_status(St, SQLITE_STMTSTATUS_REPREPARE, 0) != Prepared) {
        Prepared = sqlite3_stmt_status(St, SQLITE_STMTSTATUS_REPREPARE, 0);
        AOut.Result.Columns.clear();
        Kinds = ColumnsOf(St, AOut.Result.Columns);
        Cols = sqlite3_column_count(St);
      }
      if (Rc == SQLITE_ROW) {
        ++Rows;
        if (Collect) {
          std::vector<Variant> Row;
          Row.reserve(static_cast<std::size_t>(Cols));
          for (int C = 0; C < Cols; ++C)
            Row.push_back(ColumnValue(St, C, Kinds[static_cast<std::size_t>(C)]));
          AOut.Result.Rows.push_back(std::move(Row));
        }
      } else if (Rc == SQLITE_DONE) {
        break;
      } else if (Rc == SQLITE_BUSY && Rows == 0 && WaitForWriteLock(Waited)) {
        sqlite3_reset(St); // it failed before it changed anything, and runs again
      } else {
        Fail(Rc, AStatement);
      }
    }
    for (const HookedInsert& H : Hooked)
      if (H.Db == MainName || (std::strcmp(H.Db, "main") == 0 && (MainName = H.Db) != nullptr)) {
        // A table the runner knows is told at once (a script inserts into one table row after row); from the
        // first it must ask about on, the rows wait in their order.
        if (PendingCount == 0)
          if (const bool* Identity = KnownIdentityTable(H.Table)) {
            KnownInserts.Any = true;
            if (*Identity) KnownInserts.Identity = H.RowId;
            continue;
          }
        if (PendingCount == Pending.size()) Pending.emplace_back();
        TsqlInsert& P = Pending[PendingCount++];
        P.Table.assign(H.Table);
        P.RowId = H.RowId;
      }
    if (!AChanges) return Rows;
    const std::int64_t Changed = sqlite3_changes64(Db);
    AOut.RowsAffected += Changed;
    return Changed;
  }

  std::vector<TDeclKind> ColumnsOf(sqlite3_stmt* St, std::vector<TColumn>& AColumns) const {
    const int Cols = sqlite3_column_count(St);
    const std::string_view Texts = ResultTextColumns();
    std::vector<TDeclKind> Kinds;
    AColumns.reserve(static_cast<std::size_t>(Cols));
    for (int C = 0; C < Cols; ++C) {
      const char* D = sqlite3_column_decltype(St, C);
      AColumns.push_back(TColumn{sqlite3_column_name(St, C), D ? D : ""});
      const auto At = static_cast<std::size_t>(C);
      Kinds.push_back(!D && At < Texts.size() && Texts[At] == 't' ? TDeclKind::Other
                                                                  : DeclKindOf(D ? D : ""));
    }
    return Kinds;
  }

  // OpenCursor's statement: prepared on its own (the cached one is reset when the runner is done with it),
  // bound to copies of its values, not stepped yet.
  void SetAside(const std::string& ASql, const std::vector<const Variant*>& AValues, TExecResult& AOut,
                std::string_view AStatement) {
    StmtPtr Own = PrepareNew(ASql, AStatement, 0);
    for (std::size_t I = 0; I < AValues.size(); ++I)
      BindValue(Own.get(), static_cast<int>(I + 1), *AValues[I], AStatement, true);
    AOut.HasResult = true;
    AsideKinds = ColumnsOf(Own.get(), AOut.Result.Columns);
    Aside = std::move(Own);
  }

  void CollectInserts(const std::string&, bool AInsert, TsqlKnownInserts& AKnown,
                      std::vector<TsqlInsert>& AInto) override {
    AKnown = KnownInserts;
    KnownInserts = {};
    // A trigger's rows leave last_insert_rowid as it was when the trigger ends: this is the statement's own.
    if (AInsert) AKnown.OwnRowId = sqlite3_last_insert_rowid(Db);
    // Handed over whole: the rows the runner had come back to be written over by the next statement's, so
    // that a script's table names keep their room.
    Pending.resize(PendingCount);
    AInto.swap(Pending);
    PendingCount = 0;
  }

  static void UpdateHook(void* AArg, int AOp, const char* ADb, const char* ATable, sqlite3_int64 ARowId) {
    // Schema lookups are not allowed inside the hook: the runner asks about the tables afterwards.
    if (AOp == SQLITE_INSERT) static_cast<Impl*>(AArg)->Hooked.push_back(HookedInsert{ADb, ATable, ARowId});
  }

  // SQLite asks its busy handler only for a transaction that has not read yet; one that read (in the client's
  // transaction, or beside an open cursor) and now writes is told "busy" at once while another connection
  // writes. It waits here instead, up to the lock time-out, as the server waits for its locks (ASince: when
  // the wait began). Once the other writer has committed, the snapshot is stale (SQLITE_BUSY_SNAPSHOT): that
  // is not waited for, since it never passes.
  bool WaitForWriteLock(std::optional<std::chrono::steady_clock::time_point>& ASince) {
    if (sqlite3_txn_state(Db, "main") != SQLITE_TXN_READ) return false; // the busy handler was asked
    const auto Now = std::chrono::steady_clock::now();
    if (!ASince) ASince = Now;
    const std::int64_t Waited = std::chrono::duration_cast<std::chrono::milliseconds>(Now - *ASince).count();
    if (LockTimeoutMs >= 0 && Waited >= LockTimeoutMs) return false;
    // Short steps first, as SQLite's own handler takes: most writes are over within milliseconds.
    std::int64_t Step = std::min<std::int64_t>(1 + Waited / 8, 50);
    if (LockTimeoutMs >= 0) Step = std::min<std::int64_t>(Step, LockTimeoutMs - Waited);
    std::this_thread::sleep_for(std::chrono::milliseconds(Step));
    return true;
  }

  // The write lock is waited for once, up to the lock time-out in all. An open cursor's snapshot is given the
  // lock as it is while no other connection has committed since it began; once one has, SQLite never gives it
  // (SQLITE_BUSY_SNAPSHOT): the cursors read their remaining rows ahead, which ends that snapshot, and the
  // lock is waited for in the time that is left. A lock another writer merely holds reads nothing ahead.
  void NativeBeginWrite(std::string_view AStatement) override {
    const auto Start = std::chrono::steady_clock::now();
    LastFailure = 0;
    try {
      NativeExec("BEGIN IMMEDIATE", AStatement);
      return;
    } catch (const EDatabaseError&) {
      if (LastFailure != SQLITE_BUSY_SNAPSHOT || Cursors.empty() || !Db || !sqlite3_get_autocommit(Db)) throw;
    }
    EndOpenReads();
    struct Restore {
      Impl& I;
      ~Restore() {
        if (I.Db) I.ApplyBusyTimeout();
      }
    } Restored{*this};
    if (LockTimeoutMs >= 0) {
      const std::int64_t Spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start)
              .count();
      sqlite3_busy_timeout(Db, static_cast<int>(std::max<std::int64_t>(0, LockTimeoutMs - Spent)));
    }
    NativeExec("BEGIN IMMEDIATE", AStatement);
  }

  // Test hook: the row read ahead that runs out of memory.
  void ReadAheadFault() {
    if (Faults.FailReadAhead > 0 && --Faults.FailReadAhead == 0) {
      FailNextAllocations(Faults.ShortAfter);
      throw std::bad_alloc();
    }
  }

  bool EngineWroteTemp() const override { return sqlite3_txn_state(Db, "temp") == SQLITE_TXN_WRITE; }

  void EndOpenReads();

  void KeepOpenReads() noexcept override;

  bool EngineHoldsWriteLock() const override {
    // A database this process cannot write has no write lock to take.
    return sqlite3_txn_state(Db, "main") == SQLITE_TXN_WRITE || sqlite3_db_readonly(Db, "main") == 1;
  }

  void NativeCommit(std::string_view AStatement) override {
    if (Faults.BreakAtCommit) {
      Faults.BreakAtCommit = false;
      CloseHandle();
      MarkBroken();
      RaiseNetworkError(AStatement);
    }
    if (Faults.FailCommit) {
      Faults.FailCommit = false;
      throw EDatabaseError("Commit failed (injected fault)", 50000, "40000", Backend, AStatement);
    }
    TsqlRunner::NativeCommit(AStatement);
  }

  void SetLockTimeout(std::int64_t AMilliseconds, std::string_view) override {
    LockTimeoutMs = static_cast<int>(AMilliseconds < 0 ? -1 : AMilliseconds);
    ApplyBusyTimeout();
  }

  void CallProcedure(const std::string& AName, std::vector<Variant>& AArgs,
                     std::string_view AStatement) override {
    SqliteProcedure Proc;
    {
      std::lock_guard<std::mutex> Lock(ProceduresLock);
      for (const SqliteProcedure& P : Procedures())
        if (SameWord(P.Name, AName)) Proc = P;
    }
    if (!Proc.Body)
      throw EDatabaseError("Could not find stored procedure '" + AName + "'.", 2812, "42000", Backend,
                           AStatement);
    const std::size_t Given = AArgs.size();
    AArgs.resize(std::max(Given, Proc.Parameters.size()), Null());
    Proc.Body(Owner, AArgs);
    AArgs.resize(Given);
  }

  void SchemaChanged() override {
    if (Schema) Schema->Forget();
  }

  // The pager's count of changes to the main file; false where a snapshot may begin before the next read.
  bool HeldDataVersion(unsigned& AVersion) const {
    return !sqlite3_get_autocommit(Db) && sqlite3_txn_state(Db, "main") != SQLITE_TXN_NONE &&
           sqlite3_file_control(Db, nullptr, SQLITE_FCNTL_DATA_VERSION, &AVersion) == SQLITE_OK; // main
  }

  // The version of the main database's schema (or of the temporary one), -1 where it cannot be read.
  std::int64_t SchemaVersionOf(const std::string& AAsk) {
    if (!Db) return -1;
    sqlite3_stmt* St = Prepare(AAsk, AAsk);
    const std::int64_t Version = sqlite3_step(St) == SQLITE_ROW ? sqlite3_column_int64(St, 0) : -1;
    sqlite3_reset(St);
    return Version;
  }
  std::int64_t MainSchemaVersion() {
    static const std::string Ask = "PRAGMA main.schema_version";
    return SchemaVersionOf(Ask);
  }

  std::int64_t SchemaVersionNow() override {
    // Both schemas' versions are 32-bit counters; the temporary tables' counts too ("#" tables).
    static const std::string AskTemp = "PRAGMA temp.schema_version";
    const std::int64_t Main = MainSchemaVersion(), Temp = SchemaVersionOf(AskTemp);
    if (Main < 0 || Temp < 0) return -1;
    return (Main << 32) | (Temp & 0xFFFFFFFF);
  }

  bool SchemaVersionMoved() override {
    if (!Db) return false;
    // A client's transaction runs statement after statement (a dataset's updates, one per row): asking the
    // engine each time would cost about as much as a short statement.
    unsigned Now = 0;
    if (SchemaHeld && HeldDataVersion(Now) && Now == SchemaDataVersion) return false;
    const std::int64_t Version = MainSchemaVersion();
    const bool Moved = SchemaVersion >= 0 && Version != SchemaVersion;
    SchemaVersion = Version;
    SchemaHeld = Version >= 0 && HeldDataVersion(SchemaDataVersion);
    return Moved;
  }

  std::string DeclaredColumnType(std::string_view AColumn) override {
    if (!Schema) return {};
    if (!Translating) Schema->StatementStarts();
    Translating = true;
    return Schema->DeclaredType(AColumn);
  }

  bool Compiles(std::string_view ANativeSql) override {
    if (!Db) return false;
    sqlite3_stmt* Raw = nullptr;
    const int Rc =
        sqlite3_prepare_v3(Db, ANativeSql.data(), static_cast<int>(ANativeSql.size()), 0, &Raw, nullptr);
    sqlite3_finalize(Raw);
    return Rc == SQLITE_OK && Raw != nullptr;
  }

  std::string ConstantValue(std::string_view ANativeExpr) override {
    if (!Db) return {};
    const std::string Sql = "SELECT quote(" + std::string(ANativeExpr) + ")";
    sqlite3_stmt* Raw = nullptr;
    int Rc = sqlite3_prepare_v3(Db, Sql.data(), static_cast<int>(Sql.size()), 0, &Raw, nullptr);
    const StmtPtr St(Raw);
    if (Rc != SQLITE_OK || !Raw) Fail(Rc, Sql);
    Rc = sqlite3_step(Raw);
    if (Rc != SQLITE_ROW) Fail(Rc, Sql);
    return {reinterpret_cast<const char*>(sqlite3_column_text(Raw, 0)),
            static_cast<std::size_t>(sqlite3_column_bytes(Raw, 0))};
  }

  void BeforeStatement(std::string_view AStatement) override {
    if (Faults.FailStatement > 0 && --Faults.FailStatement == 0)
      throw EDatabaseError("Statement failed (injected fault)", 50000, "HY000", Backend, AStatement);
  }

  void FetchAhead(const TsqlNativeHint& AHint) override {
    // A hint of this cache's is a statement it holds (see HintOwner), which may be read.
    if (AHint.Owner == HintOwner) PrefetchStatement(Db, static_cast<sqlite3_stmt*>(AHint.Statement));
  }

  // ---- the session ----

  static Impl& Of(sqlite3_context* Ctx) { return *static_cast<Impl*>(sqlite3_user_data(Ctx)); }

  void RegisterFunctions() {
    const auto Fn = [&](const char* AName, int AArgs, void (*AFunc)(sqlite3_context*, int, sqlite3_value**)) {
      const int Rc =
          sqlite3_create_function_v2(Db, AName, AArgs, SQLITE_UTF8, this, AFunc, nullptr, nullptr, nullptr);
      if (Rc != SQLITE_OK) Fail(Rc, AName);
    };
    Fn(FnIdentity, 0, [](sqlite3_context* C, int, sqlite3_value**) {
      if (const auto Id = Of(C).Identity())
        sqlite3_result_int64(C, *Id);
      else
        sqlite3_result_null(C);
    });
    Fn(FnScopeIdentity, 0, [](sqlite3_context* C, int, sqlite3_value**) {
      if (const auto Id = Of(C).ScopeIdentity())
        sqlite3_result_int64(C, *Id);
      else
        sqlite3_result_null(C);
    });
    Fn(FnSpid, 0, [](sqlite3_context* C, int, sqlite3_value**) { sqlite3_result_int(C, Of(C).Spid()); });
    Fn(FnTranCount, 0,
       [](sqlite3_context* C, int, sqlite3_value**) { sqlite3_result_int(C, Of(C).TranCount()); });
    Fn(FnRowCount, 0,
       [](sqlite3_context* C, int, sqlite3_value**) { sqlite3_result_int64(C, Of(C).RowCount()); });
    Fn(FnError, 0,
       [](sqlite3_context* C, int, sqlite3_value**) { sqlite3_result_int(C, Of(C).LastError()); });
    Fn("like", 2, LikeFunction);
    Fn("like", 3, LikeFunction);
    Schema = RegisterSqliteFunctions(Db);
    for (TEmulatedFunction& E : EmulatedFunctions()) {
      struct Data {
        TEmulatedFunction Fn;
        TNativeQuery Query;
      };
      const std::string Name = E.Name; // a failed registration frees D
      auto* D = new Data{std::move(E), [this](std::string_view ASql, const std::vector<Variant>& AValues) {
                           return std::move(Owner.ExecuteNative(ASql, AValues).Result);
                         }};
      const int Rc = sqlite3_create_function_v2(
          Db, Name.c_str(), D->Fn.Arguments, SQLITE_UTF8, D,
          [](sqlite3_context* C, int Argc, sqlite3_value** Argv) {
            auto* X = static_cast<Data*>(sqlite3_user_data(C));
            try {
              std::vector<Variant> Args;
              Args.reserve(static_cast<std::size_t>(Argc));
              for (int I = 0; I < Argc; ++I) Args.push_back(ArgumentValue(Argv[I]));
              ResultValue(C, X->Fn.Body(X->Query, Args));
            } catch (const std::bad_alloc&) {
              sqlite3_result_error_nomem(C);
            } catch (const std::exception& Ex) {
              sqlite3_result_error(C, Ex.what(), -1);
            }
          },
          nullptr, nullptr, [](void* P) { delete static_cast<Data*>(P); });
      if (Rc != SQLITE_OK) Fail(Rc, Name);
    }
  }

  void CreateCompatibilityObjects(const std::string& ADatabaseName) {
    const std::string Sql = CompatibilityViewsSql(ADatabaseName, true);
    Raw(Sql.c_str());
    std::lock_guard<std::mutex> Lock(ProceduresLock);
    int Id = 1000000;
    for (const SqliteProcedure& P : Procedures()) {
      ++Id;
      TExecResult Ignored;
      Variant IdV(Id), NameV(P.Name);
      RunNative("INSERT INTO temp.tsql_procedures (id, name) VALUES (?1, ?2)", {&IdV, &NameV}, Ignored, "",
                false, nullptr);
      std::string Columns;
      for (const std::string& Param : P.Parameters) {
        if (!Columns.empty()) Columns += ", ";
        Columns += '"';
        for (char C : Param) Columns += C == '"' ? std::string("\"\"") : std::string(1, C);
        Columns += "\" int(4)"; // listed in SysColumns as int, 4 bytes, nullable
      }
      if (!Columns.empty())
        Raw(("CREATE TEMP TABLE IF NOT EXISTS \"" + std::string(ProcedureParamsTablePrefix) +
             std::to_string(Id) + "\" (" + Columns + ")")
                .c_str());
    }
  }
};

namespace {

void GetNextNumber(SqliteConnection& AConnection, std::vector<Variant>& A) {
  // @TableName, @Increase, @Identity OUTPUT, @HotelCustomerNumber, @PkDepartment, @AChangeDate ("yyyymmdd")
  Variant ChangeDate = Null();
  if (A[5].Kind() == TVarKind::String) {
    const std::string& D = A[5].Get<std::string>();
    if (D.size() == 8)
      ChangeDate = Variant(D.substr(0, 4) + "-" + D.substr(4, 2) + "-" + D.substr(6, 2) + " 00:00:00.000");
  }
  // One row per series and hotel; a department's own row wins over the shared one.
  const TExecResult R = AConnection.ExecuteNative(
      "UPDATE IdentityFields SET IdentityField = IdentityField + ?2, ChangeDate = coalesce(?5, ChangeDate) "
      "WHERE rowid = (SELECT rowid FROM IdentityFields WHERE DBTableName = ?1 AND HotelCustomerNumber = ?3 "
      "ORDER BY CASE WHEN FkDepartment = ?4 THEN 0 ELSE 1 END LIMIT 1) RETURNING IdentityField",
      {A[0], A[1], A[3], A[4], ChangeDate});
  A[2] = R.Result.Rows.empty() ? Null() : R.Result.Rows[0][0];
}

std::vector<SqliteProcedure>& Procedures() {
  static std::vector<SqliteProcedure> List = {SqliteProcedure{
      "GetNextNumber",
      {"@TableName", "@Increase", "@Identity", "@HotelCustomerNumber", "@PkDepartment", "@AChangeDate"},
      GetNextNumber}};
  return List;
}

} // namespace

// Rows read as the statement is stepped. The statement's read transaction stays open until the last row is
// read, the cursor goes, or its transaction must end to take the write lock (ReadAhead); a connection closed
// in between makes the next read fail, never end quietly. An error that ends the client's transaction is
// reported as the statements' errors are (TsqlRunner::RaiseFailure). A row that cannot be read ends the
// rows with its error (no memory: the server's 701), never with a row left out.
class SqliteConnection::Impl::Cursor final : public TRowCursor {
public:
  Cursor(Impl& AOwner, std::vector<TColumn> AColumns, std::string_view AStatement)
      : FOwner(&AOwner), FStmt(std::move(AOwner.Aside)), FKinds(std::move(AOwner.AsideKinds)),
        FColumns(std::move(AColumns)), FStatement(AStatement), FStatementsAtOpen(AOwner.Statements) {
    FOwner->Cursors.push_back(this);
  }
  ~Cursor() override { Finish(); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  const std::vector<TColumn>& Columns() const override { return FColumns; }

  bool Next(std::vector<Variant>& ARow) override {
    // The connection object may be gone as well: nothing of it is touched.
    if (FLost) throw EDatabaseError("Connection is closed", 0, "08003", Backend, FStatement);
    if (FAhead || FFailed) {
      try {
        if (FAhead && FAhead->Next(FKept)) {
          ARow.resize(FKinds.size());
          for (std::size_t C = 0; C < FKinds.size(); ++C) ARow[C] = ValueOf(KeptValue{FKept[C]}, FKinds[C]);
          return true;
        }
      } catch (...) {
        // The row is gone with its error: the rows end here.
        Finish();
        FFailed = false;
        FError.reset();
        FOwner->OutOfMemoryErrors().RaiseCurrent(FStatement, false);
      }
      Finish();
      if (!FFailed) return false; // a statement ran since they were read: @@ROWCOUNT is that one's
      FFailed = false;
      if (!FError) FOwner->OutOfMemoryErrors().Raise(false); // it could not be made
      EDatabaseError E = std::move(*FError);
      FError.reset();
      throw E;
    }
    if (!FStmt) return false;
    sqlite3_stmt* St = FStmt.get();
    FOwner->Steps(this);
    const int Rc = sqlite3_step(St);
    if (FRows == 0 && Rc == SQLITE_ROW && !SameColumns(St)) {
      Finish();
      throw SchemaChangedError();
    }
    if (Rc == SQLITE_ROW) {
      ++FRows;
      try {
        ReadRow(St, ARow);
      } catch (const std::bad_alloc&) {
        Finish();
        FOwner->OutOfMemoryErrors().RaiseCurrent(FStatement, false);
      }
      return true;
    }
    if (Rc != SQLITE_DONE) {
      struct Drop {
        Cursor& C;
        ~Drop() { C.Finish(); }
      } Dropped{*this};
      try {
        FOwner->Fail(Rc, FStatement);
      } catch (...) {
        FOwner->RaiseFailure(FStatement);
      }
    }
    // @@ROWCOUNT is the query's, unless another statement has run since (its count stands then).
    if (FOwner->Statements == FStatementsAtOpen) FOwner->RowsRead(FRows);
    Finish();
    return false;
  }

  // The rows not read yet are read now, from the snapshot they belong to, and kept for Next as SQLite gave
  // them (their values are read as Next hands them out, as the statement's own rows are); the statement goes.
  // Whatever stops the reading (an error of the step, a temporary folder that cannot take the rows, no
  // memory) is raised, and raised again by Next after the rows kept before it.
  void ReadAhead() {
    if (!FStmt) return;
    sqlite3_stmt* St = FStmt.get();
    try {
      FAhead = std::make_unique<TRowsAhead>(FOwner->AheadBudget, FKinds.size(), FStatement);
      int Rc = SQLITE_ROW;
      FOwner->Steps(this);
      bool First = FRows == 0;
      while ((Rc = sqlite3_step(St)) == SQLITE_ROW) {
        if (std::exchange(First, false) && !SameColumns(St)) throw SchemaChangedError();
        FOwner->ReadAheadFault();
        FAhead->Add(St);
      }
      if (Rc != SQLITE_DONE) FOwner->Fail(Rc, FStatement);
      FAhead->Done();
    } catch (...) {
      // Marked first, without allocating: the rows end in an error whether or not the error can be made
      // (Next raises the 701 made ahead of time where it could not).
      FFailed = true;
      FStmt.reset();
      try {
        FError = CurrentDatabaseError(Backend, FStatement);
      } catch (...) {
        FError.reset();
      }
      throw;
    }
    FStmt.reset();
  }

  // The connection's handle goes: the statement goes first.
  void Lose() {
    FStmt.reset();
    FAhead.reset(); // the owner's list of cursors is gone too
    FError.reset();
    FFailed = false;
    FLost = true;
  }

private:
  // Whether the rows St gives after its first step have the columns the cursor gave: SQLite prepares a
  // statement whose table changed since it was prepared anew as it first steps.
  bool SameColumns(sqlite3_stmt* St) const {
    if (sqlite3_stmt_status(St, SQLITE_STMTSTATUS_REPREPARE, 0) == 0) return true;
    if (sqlite3_column_count(St) != static_cast<int>(FColumns.size())) return false;
    for (std::size_t C = 0; C < FColumns.size(); ++C) {
      const char* D = sqlite3_column_decltype(St, static_cast<int>(C));
      if (FColumns[C].Name != sqlite3_column_name(St, static_cast<int>(C)) ||
          FColumns[C].DeclType != (D ? D : ""))
        return false;
    }
    return true;
  }

  // The server's error for a cursor whose table changed after it was opened.
  EDatabaseError SchemaChangedError() const {
    return EDatabaseError(
        "Could not complete cursor operation because the table schema changed after the cursor was declared.",
        16943, "42000", Backend, FStatement);
  }

  void ReadRow(sqlite3_stmt* St, std::vector<Variant>& ARow) const {
    ARow.resize(FKinds.size());
    for (std::size_t C = 0; C < FKinds.size(); ++C) ARow[C] = ColumnValue(St, static_cast<int>(C), FKinds[C]);
  }

  void Finish() {
    if (!FStmt && !FAhead && !FFailed) return;
    FStmt.reset();
    FAhead.reset();
    auto& List = FOwner->Cursors;
    List.erase(std::remove(List.begin(), List.end(), this), List.end());
  }

  Impl* FOwner;
  StmtPtr FStmt;
  std::unique_ptr<TRowsAhead> FAhead; // where set, the rows come from here
  std::vector<TRawValue> FKept;
  bool FFailed = false; // the rows read ahead end in an error: FError, or the 701 where unmade
  std::optional<EDatabaseError> FError;
  std::vector<TDeclKind> FKinds;
  std::vector<TColumn> FColumns;
  std::string FStatement;
  std::uint64_t FStatementsAtOpen;
  std::int64_t FRows = 0;
  bool FLost = false;
};

void SqliteConnection::Impl::EndOpenReads() {
  for (Cursor* C : Cursors) C->ReadAhead();
}

void SqliteConnection::Impl::KeepOpenReads() noexcept {
  for (Cursor* C : Cursors) {
    try {
      C->ReadAhead();
    } catch (...) {
      // The cursor's rows end with the error (see ReadAhead).
    }
  }
}

void SqliteConnection::Impl::LoseCursors() {
  for (Cursor* C : Cursors) C->Lose();
  Cursors.clear();
}

SqliteConnection::SqliteConnection() : F(std::make_unique<Impl>(*this)) {}

SqliteConnection::~SqliteConnection() {
  F->CloseHandle();
}

void SqliteConnection::RegisterProcedure(SqliteProcedure AProcedure) {
  std::lock_guard<std::mutex> Lock(ProceduresLock);
  Procedures().push_back(std::move(AProcedure));
}

void SqliteConnection::Open() {
  if (F->Db && !F->Broken()) return;
  F->CloseHandle();
  F->ClearBroken();
  const std::string Path = DatabasePath();
  const auto NotFound = [&](const std::string& ADetail) {
    F->CloseHandle();
    throw EDatabaseError("SQL Server does not exist or access denied. [SQLite: " + ADetail + "]",
                         NativeServerNotFound, "08001", Backend);
  };
  if (Path.empty()) NotFound("no database file given");
  // Only an existing, non-empty regular file is a product database: SQLite would take an empty file as a new
  // database and write to it, and would write a journal beside a device or a FIFO.
  std::error_code Ec;
  const auto Status = std::filesystem::status(Path, Ec);
  if (Ec || !std::filesystem::exists(Status)) NotFound("no such database file: " + Path);
  if (!std::filesystem::is_regular_file(Status)) NotFound("not a database file: " + Path);
  if (std::filesystem::file_size(Path, Ec) == 0 || Ec) NotFound("empty file, not a database: " + Path);
  F->Path = Path;
  F->ReadOnlyFile = ::access(Path.c_str(), W_OK) != 0;
  F->Wal = Path + "-wal";
  F->Shm = Path + "-shm";
  F->SidecarsFound = std::filesystem::exists(F->Wal, Ec) || std::filesystem::exists(F->Shm, Ec);
  NoteOpenFile(Path);
  // No SQLITE_OPEN_CREATE: a missing file is a connection failure, not a new empty database.
  // A connection is used by one thread at a time (this object is not shared either), so SQLite's lock
  // around every call is left out.
  ConfigureSqlite();
  // Sorts and journals would fail later with no word of why.
  if (*TemporaryFolder() == '\0')
    throw EDatabaseError(
        "unable to open a connection: no temporary folder (none of SQLITE_TMPDIR, TMPDIR, "
        "/var/tmp, /usr/tmp, /tmp and the current folder is a folder that this user can write "
        "to and that this user or root owns, sticky where others may write to it) [SQLite 14]",
        SQLITE_CANTOPEN, "08001", Backend);
  const int Rc = sqlite3_open_v2(Path.c_str(), &F->Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (Rc != SQLITE_OK)
    NotFound(std::string(F->Db ? sqlite3_errmsg(F->Db) : sqlite3_errstr(Rc)) + ": " + Path);
  sqlite3_extended_result_codes(F->Db, 1);
  // A delimited name ("Name", [Name]) names a column or is an error, as on the server: SQLite would take one
  // that names nothing for a text. The same in a definition (a DEFAULT, a CHECK): the server reads no double-
  // quoted text there either. A schema already in the file is read as SQLite always reads it.
  sqlite3_db_config(F->Db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(F->Db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // An automatic index that SQLite builds for a join does not keep to the collation's rule for trailing
  // blanks: a join on text keys that differ only in them ('Olsen' and 'olsen ') would lose those rows.
  if (sqlite3_exec(F->Db, "PRAGMA automatic_index = OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
    NotFound(std::string(sqlite3_errmsg(F->Db)) + ": " + Path);
  F->LockTimeoutMs = -1; // a new session starts with the server's default: wait until the lock is free
  F->ApplyBusyTimeout(); // switching to WAL waits for other connections like any write
  char* Err = nullptr;
  if (sqlite3_exec(F->Db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &Err) != SQLITE_OK) {
    const std::string Msg = Err ? Err : "unreadable database";
    sqlite3_free(Err);
    NotFound(Msg + ": " + Path);
  }
  // A batch runs inside a savepoint, so every page it changes is first copied to a statement journal. With
  // temporary data in memory (temp_store = MEMORY) that journal is a chain of 1 KB pieces, which SQLite walks
  // from its start whenever a statement inside the savepoint ends: a batch inside the client's transaction
  // would take time in the square of its length. With temporary files, the journal is one piece in memory
  // up to StatementJournalInMemory, and a file beyond it (moved there through the file layer that
  // ConfigureSqlite puts in place), whose pages the system keeps in its cache.
  if (sqlite3_exec(F->Db, "PRAGMA temp_store = FILE", nullptr, nullptr, nullptr) != SQLITE_OK)
    NotFound(std::string(sqlite3_errmsg(F->Db)) + ": " + Path);
  // A product database is small and the system keeps its file's pages in its own cache: 1 MB of pages per
  // connection (SQLite's default is 2 MB) is enough, and each connection of a pool holds its own.
  if (sqlite3_exec(F->Db, "PRAGMA cache_size = -1000", nullptr, nullptr, nullptr) != SQLITE_OK)
    NotFound(std::string(sqlite3_errmsg(F->Db)) + ": " + Path);
  F->StartSession();
  F->RegisterFunctions();
  F->CreateCompatibilityObjects(std::filesystem::path(Path).stem().string());
  sqlite3_update_hook(F->Db, &Impl::UpdateHook, F.get());
}

std::string SqliteConnection::DatabasePath() const {
  std::string Path = Param("Database");
  for (char& C : Path)
    if (C == '\\') C = '/';
  // A relative name is relative to the folder of the logon file it was named in.
  const std::string Base = Param("BaseFolder");
  if (!Path.empty() && Path.front() != '/' && !Base.empty())
    Path = (std::filesystem::path(Base) / Path).string();
  return Path;
}

void SqliteConnection::Close() {
  F->CloseHandle();
  F->ClearBroken();
}

bool SqliteConnection::Connected() const {
  return F->Db != nullptr || F->Broken();
}

void SqliteConnection::BeginTransaction() {
  F->CheckAlive("BEGIN TRANSACTION");
  F->BeginTran("BEGIN TRANSACTION");
}

void SqliteConnection::Commit() {
  F->CheckAlive("COMMIT TRANSACTION");
  F->CommitTran("COMMIT TRANSACTION");
}

void SqliteConnection::Rollback() {
  F->CheckAlive("ROLLBACK TRANSACTION");
  F->RollbackTran("ROLLBACK TRANSACTION");
}

bool SqliteConnection::InTransaction() const {
  return F->InTran();
}

TExecResult SqliteConnection::Execute(std::string_view ASql, const TParamList& AParams) {
  F->CheckAlive(ASql);
  TExecResult Out;
  F->RunText(ASql, AParams, Out);
  return Out;
}

std::unique_ptr<TRowCursor> SqliteConnection::OpenCursor(std::string_view ASql, const TParamList& AParams) {
  F->CheckAlive(ASql);
  try {
    // Rows of a batch with more in it are read whole: what follows the query must not run before them.
    if (!F->IsSingleStatement(ASql, AParams)) return Connection::OpenCursor(ASql, AParams);
    TExecResult Out;
    F->WantCursor = true;
    F->RunText(ASql, AParams, Out);
    F->WantCursor = false;
    if (!F->Aside) return FetchedCursor(std::move(Out.Result));
    return std::make_unique<Impl::Cursor>(*F, std::move(Out.Result.Columns), ASql);
  } catch (...) {
    F->WantCursor = false;
    F->Aside.reset();
    F->OutOfMemoryErrors().RaiseCurrent(ASql, false); // an EDatabaseError as it is
  }
}

TExecResult SqliteConnection::ExecuteNative(std::string_view ASql, const std::vector<Variant>& AValues) {
  F->CheckAlive(ASql);
  try {
    std::vector<const Variant*> V;
    for (const Variant& X : AValues) V.push_back(&X);
    TExecResult Out;
    F->RunNativeSql(std::string(ASql), V, Out, ASql);
    return Out;
  } catch (...) {
    F->OutOfMemoryErrors().RaiseCurrent(ASql, false); // an EDatabaseError as it is
  }
}

int SqliteConnection::Spid() const {
  return F->Spid();
}
int SqliteConnection::LockTimeout() const {
  return F->LockTimeoutMs;
}
std::optional<std::int64_t> SqliteConnection::LastIdentity() const {
  return F->Identity();
}
void SqliteConnection::InjectFaults(const SqliteFaults& AFaults) {
  F->Faults = AFaults;
  F->AheadBudget.Limit = AFaults.ReadAheadInMemory > 0 ? AFaults.ReadAheadInMemory : RowsAheadInMemoryBytes;
}

void SqliteConnection::BreakConnection() {
  if (!F->Db) return;
  F->CloseHandle();
  F->MarkBroken();
}

sqlite3* SqliteConnection::Handle() const {
  return F->Db;
}

void SqliteConnection::CreateDatabase(const std::string& APath) {
  if (std::filesystem::exists(APath))
    throw EDatabaseError("Database file exists already: " + APath, 0, "HY000", Backend);
  sqlite3* Db = nullptr;
  ConfigureSqlite();
  const int Rc = sqlite3_open_v2(APath.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string Msg = Rc == SQLITE_OK ? "" : (Db ? sqlite3_errmsg(Db) : sqlite3_errstr(Rc));
  if (Rc == SQLITE_OK) {
    char* Err = nullptr;
    if (sqlite3_exec(Db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &Err) != SQLITE_OK)
      Msg = Err ? Err : "cannot set WAL";
    sqlite3_free(Err);
  }
  sqlite3_close_v2(Db);
  if (!Msg.empty())
    throw EDatabaseError("Cannot create database " + APath + ": " + Msg, Rc, "HY000", Backend);
}

} // namespace kalvero::sql
