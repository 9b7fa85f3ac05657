#include "platform/sql/odbc/OdbcSqliteMode.h"

#include "platform/rtl/DateUtils.h"
#include "platform/sql/tsql/CompatibilityViews.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <charconv>
#include <climits>

namespace kalvero::sql {

namespace {

constexpr const char* Backend = "ODBC";

// Names of the functions the dialect calls for server variables; the native driver registers them, here
// their values are put into the text.
enum class SessionFn { None, Identity, ScopeIdentity, Spid, TranCount, RowCount, Error };

SessionFn SessionFnOf(std::string_view AWord) {
  if (SameWord(AWord, FnIdentity)) return SessionFn::Identity;
  if (SameWord(AWord, FnScopeIdentity)) return SessionFn::ScopeIdentity;
  if (SameWord(AWord, FnSpid)) return SessionFn::Spid;
  if (SameWord(AWord, FnTranCount)) return SessionFn::TranCount;
  if (SameWord(AWord, FnRowCount)) return SessionFn::RowCount;
  if (SameWord(AWord, FnError)) return SessionFn::Error;
  return SessionFn::None;
}

std::string SessionValue(const TsqlRunner& R, SessionFn AFn) {
  switch (AFn) {
  case SessionFn::Identity:
    return R.Identity() ? std::to_string(*R.Identity()) : "NULL";
  case SessionFn::ScopeIdentity:
    return R.ScopeIdentity() ? std::to_string(*R.ScopeIdentity()) : "NULL";
  case SessionFn::Spid:
    return std::to_string(R.Spid());
  case SessionFn::TranCount:
    return std::to_string(R.TranCount());
  case SessionFn::RowCount:
    return std::to_string(R.RowCount());
  case SessionFn::Error:
    return std::to_string(R.LastError());
  case SessionFn::None:
    break;
  }
  return "NULL";
}

} // namespace

OdbcSqliteMode::OdbcSqliteMode(OdbcTextRunner& ALink)
    : TsqlRunner(Backend, TsqlTarget{false}), FLink(ALink) {}

bool OdbcSqliteMode::IsSqlite(std::string_view ADbms) {
  return ADbms.size() >= 6 && SameWord(ADbms.substr(0, 6), "SQLite");
}

void OdbcSqliteMode::Start(const std::string& ADatabase) {
  StartSession();
  TExecResult Ignored;
  // The server's default lock time-out waits without end.
  FLink.ExecText("PRAGMA busy_timeout = 2147483647", {}, Ignored);
  std::string Name = ADatabase;
  if (const std::size_t Slash = Name.find_last_of('/'); Slash != std::string::npos) Name.erase(0, Slash + 1);
  if (const std::size_t Dot = Name.find_last_of('.'); Dot != std::string::npos && Dot > 0) Name.resize(Dot);
  // One statement per call: the driver runs only the first of several.
  const std::string All = CompatibilityViewsSql(Name, false);
  std::size_t Start = 0;
  while (Start < All.size()) {
    std::size_t End = All.find(";\n", Start);
    if (End == std::string::npos) End = All.size();
    const std::string One = All.substr(Start, End - Start);
    if (One.find_first_not_of(" \n") != std::string::npos) FLink.ExecText(One, {}, Ignored);
    Start = End + 2;
  }
}

const Variant& OdbcSqliteMode::Bindable(const Variant& AValue, Variant& ATemp) const {
  if (AValue.Kind() == TVarKind::Currency) {
    // As the native driver stores it: a whole number as integer, else as real.
    const std::int64_t S = AValue.Get<Currency>().Scaled;
    ATemp = S % 10000 == 0 ? Variant(static_cast<long long>(S / 10000))
                           : Variant(static_cast<double>(S) / 10000.0);
    return ATemp;
  }
  if (AValue.Kind() == TVarKind::Date) {
    ATemp = Variant(FormatSqlDateTime(AValue.Get<Variant::DateValue>().Value));
    return ATemp;
  }
  return AValue;
}

SQLSMALLINT OdbcSqliteMode::ReadType(SQLSMALLINT AType, std::string_view ATypeName) const {
  // SQLite's driver reports some declared types as text; the declared name tells what they hold.
  const TsqlTypeInfo* T = TsqlTypeOf(ATypeName);
  if (T && T->Storage == TsqlStorage::Blob) return SQL_LONGVARBINARY;
  if (T && T->Family == TsqlFamily::Decimal) return SQL_DECIMAL;
  return AType;
}

Variant OdbcSqliteMode::IntegerValue(Variant AValue, std::string_view ATypeName) const {
  if (const TsqlTypeInfo* T = TsqlTypeOf(ATypeName); T && T->ReadAs == TsqlReadAs::Boolean)
    return Variant(AValue.AsInt64() != 0);
  return AValue;
}

Variant OdbcSqliteMode::TextValue(std::string AText, std::string_view ATypeName) const {
  if (IsDateTypeName(ATypeName) || LooksLikeStoredDate(AText)) {
    TDateTime D = 0;
    if (ParseSqlDateTime(AText, D)) return Variant::FromDateTime(D);
  }
  return Variant(std::move(AText));
}

void OdbcSqliteMode::RaiseKnownError(int ANative, const std::string& AText,
                                     std::string_view AStatement) const {
  if (ANative == 5 || ANative == 6) // SQLITE_BUSY, SQLITE_LOCKED
    throw EDatabaseError("Lock request time out period exceeded. [" + AText + "]", NativeLockTimeout, "HYT00",
                         Backend, AStatement);
}

// The dialect's SQL made ready for the driver: "?n" becomes "?" with the values in order of use (the driver
// counts question marks), the session functions become their values, and a LIKE pattern with a character
// class, which only the native driver's LIKE understands, is refused.
std::string OdbcSqliteMode::ForDriver(const std::string& S, const std::vector<const Variant*>& ABound,
                                      std::string_view AStatement,
                                      std::vector<const Variant*>& AValues) const {
  const std::vector<Token> Tokens = TokenizeTsql(S);
  std::string Out;
  Out.reserve(S.size());
  bool AfterLike = false;
  const auto RefuseClass = [&] {
    throw EDatabaseError("T-SQL LIKE with a character class [...] is not supported on SQLite through ODBC",
                         NativeNotSupported, "42000", Backend, AStatement);
  };
  for (std::size_t I = 0; I < Tokens.size(); ++I) {
    const Token& T = Tokens[I];
    const std::string_view X = T.Text(S);
    if (T.IsTrivia()) {
      Out += X;
      continue;
    }
    const bool Like = AfterLike;
    AfterLike = T.Kind == TokKind::Word && SameWord(X, "LIKE");
    if (T.Kind == TokKind::Punct && X == "?" && I + 1 < Tokens.size() &&
        Tokens[I + 1].Kind == TokKind::Number && Tokens[I + 1].Pos == T.Pos + 1) {
      std::size_t N = 0;
      const std::string_view D = Tokens[I + 1].Text(S);
      std::from_chars(D.data(), D.data() + D.size(), N);
      if (N == 0 || N > ABound.size())
        throw EDatabaseError("Parameter ?" + std::string(D) + " out of range", 0, "07009", Backend,
                             AStatement);
      const Variant* V = ABound[N - 1];
      if (Like && V->Kind() == TVarKind::String && V->Get<std::string>().find('[') != std::string::npos)
        RefuseClass();
      AValues.push_back(V);
      Out += '?';
      ++I;
      continue;
    }
    if (Like && (T.Kind == TokKind::String || T.Kind == TokKind::NString) &&
        StringValue(S, T).find('[') != std::string::npos)
      RefuseClass();
    if (T.Kind == TokKind::Word) {
      const SessionFn Fn = SessionFnOf(X);
      std::size_t J = I + 1;
      while (J < Tokens.size() && Tokens[J].IsTrivia()) ++J;
      std::size_t K = J + 1;
      while (K < Tokens.size() && Tokens[K].IsTrivia()) ++K;
      if (Fn != SessionFn::None && K < Tokens.size() && Tokens[J].Text(S) == "(" &&
          Tokens[K].Text(S) == ")") {
        Out += "(" + SessionValue(*this, Fn) + ")";
        I = K;
        continue;
      }
    }
    Out += X;
  }
  return Out;
}

std::int64_t OdbcSqliteMode::RunNative(const std::string& ASql, const std::vector<const Variant*>& AValues,
                                       TExecResult& AOut, std::string_view AStatement, bool AChanges,
                                       TsqlNativeHint* /*AHint*/) {
  std::vector<const Variant*> Ordered;
  const std::string Text = ForDriver(ASql, AValues, AStatement, Ordered);
  const std::int64_t Before = AOut.RowsAffected;
  const std::int64_t Rows = FLink.ExecText(Text, Ordered, AOut, AStatement);
  return AChanges ? AOut.RowsAffected - Before : Rows;
}

void OdbcSqliteMode::CollectInserts(const std::string& ASql, bool AInsert, TsqlKnownInserts& AKnown,
                                    std::vector<TsqlInsert>& AInto) {
  AInto.clear();
  if (!AInsert) return;
  TExecResult R;
  FLink.ExecText("SELECT last_insert_rowid()", {}, R);
  AKnown.OwnRowId = R.Result.Rows.at(0).at(0).AsInt64();
  AInto.push_back(TsqlInsert{TsqlInsertTarget(ASql), *AKnown.OwnRowId});
}

void OdbcSqliteMode::SetLockTimeout(std::int64_t AMilliseconds, std::string_view AStatement) {
  const std::int64_t Ms = AMilliseconds < 0 ? INT_MAX : std::min<std::int64_t>(AMilliseconds, INT_MAX);
  TExecResult Ignored;
  FLink.ExecText("PRAGMA busy_timeout = " + std::to_string(Ms), {}, Ignored, AStatement);
}

void OdbcSqliteMode::CallProcedure(const std::string& AName, std::vector<Variant>&,
                                   std::string_view AStatement) {
  // The emulated procedures live in the native SQLite driver only.
  throw EDatabaseError("Stored procedure '" + AName + "' is not available on SQLite through ODBC",
                       NativeNotSupported, "42000", Backend, AStatement);
}

} // namespace kalvero::sql
