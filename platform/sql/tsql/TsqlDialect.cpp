#include "platform/sql/tsql/TsqlDialect.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlTokenizer.h"

#include <algorithm>
#include <array>
#include <charconv>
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

constexpr std::array<std::string_view, 38> Starters = {
    "SELECT", "INSERT", "UPDATE",    "DELETE",  "SET",    "DECLARE",  "IF",         "ELSE",
    "BEGIN",  "END",    "EXEC",      "EXECUTE", "COMMIT", "ROLLBACK", "SAVE",       "CREATE",
    "DROP",   "ALTER",  "TRUNCATE",  "WHILE",   "PRINT",  "RETURN",   "DBCC",       "KILL",
    "USE",    "GOTO",   "RAISERROR", "OPEN",    "FETCH",  "CLOSE",    "DEALLOCATE", "GRANT",
    "REVOKE", "DENY",   "BACKUP",    "RESTORE", "MERGE",  "WAITFOR"};

// Words the rewriter acts on; every other word is copied as it stands.
constexpr std::array<std::string_view, 38> SpecialWords = {"ISNULL",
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

constexpr std::uint8_t KwStarter = 1, KwSpecial = 2, KwHint = 4, KwBlocker = 8, KwClause = 16;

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
    for (std::string_view W : {"CASE", "END", "VALUES", "SET", "SELECT"}) Add(W, KwClause);
    return A;
  }();
  char Buf[32];
  const std::string_view U = UpperShort(AWord, Buf);
  if (U.empty() || U.size() >= 32 || U[0] < 'A' || U[0] > 'Z') return 0;
  for (const auto& [Word, Class] : Classes[static_cast<std::size_t>(U[0] - 'A') * 32 + U.size()])
    if (Word == U) return Class;
  return 0;
}

// Statements the dialect never runs on SQLite: batch control flow and server administration.
constexpr std::array<std::string_view, 20> RefusedLeads = {
    "WHILE", "PRINT",      "RETURN", "DBCC",   "KILL", "USE",    "GOTO",    "RAISERROR", "OPEN",    "FETCH",
    "CLOSE", "DEALLOCATE", "GRANT",  "REVOKE", "DENY", "BACKUP", "RESTORE", "MERGE",     "WAITFOR", "BREAK"};

// Session options that change nothing an embedded database could honour differently.
constexpr std::array<std::string_view, 12> HarmlessOptions = {
    "ANSI_NULLS",        "ANSI_PADDING",       "ANSI_WARNINGS", "ARITHABORT", "CONCAT_NULL_YIELDS_NULL",
    "QUOTED_IDENTIFIER", "NUMERIC_ROUNDABORT", "NOCOUNT",       "TEXTSIZE",   "ANSI_NULL_DFLT_ON",
    "DEADLOCK_PRIORITY", "DATEFIRST"};

class Translator {
public:
  explicit Translator(std::string_view ASql) : S(ASql), T(TokenizeTsql(ASql, false)) {
    // Each word is classified once; the parser and the rewriter ask about it several times.
    Kw.assign(T.size(), 0);
    for (std::size_t I = 0; I < T.size(); ++I)
      if (Tok(I).Kind == TokKind::Word) Kw[I] = WordClass(Text(I));
  }

  TsqlBatch Run() {
    TsqlBatch B;
    B.Nodes.reserve(T.size() / 12 + 1);
    SkipSemicolons();
    while (P < T.size()) {
      B.Nodes.push_back(ParseNode());
      SkipSemicolons();
    }
    return B;
  }

  // The next node of the batch into AOut, which holds the one before: a statement that differs from it only in
  // its literals keeps its translation and takes the new values. False at the end.
  bool NextNode(TsqlNode& AOut) {
    SkipSemicolons();
    if (P >= T.size()) return false;
    const bool Plain = !IsWord(P, "IF") && !IsWord(P, "BEGIN") && !IsWord(P, "ELSE") && !IsWord(P, "END");
    if (!Plain) {
      AOut = ParseNode();
      Reusable = false;
      return true;
    }
    const std::size_t End = FindEnd(P);
    if (Reusable && SameShape(PrevB, PrevE, P, End) && TakeLiterals(P, End, AOut.Stmt.Expr.Literals)) {
      AOut.Stmt.Text = StatementText(P, End);
    } else {
      AOut = TsqlNode{};
      AOut.Stmt = Statement(P, End);
      Reusable = LiteralsInOrder(P, End, AOut.Stmt);
    }
    PrevB = P;
    PrevE = End;
    P = End;
    return true;
  }

private:
  std::string_view S;
  std::vector<Token> T;
  std::size_t P = 0;
  std::vector<Variant>* Literals = nullptr; // where literals go as bound values, when they may
  std::vector<std::uint8_t> Kw;             // word classes (KwStarter, ...) per significant token
  // The statement NextNode gave last, and whether its translation serves for one that differs only in literals.
  std::size_t PrevB = 0, PrevE = 0;
  bool Reusable = false;

  bool IsLiteral(std::size_t I) const {
    const Token& K = Tok(I);
    if (K.Kind == TokKind::String || K.Kind == TokKind::NString) return true;
    return K.Kind == TokKind::Number && !(K.Len > 1 && (S[K.Pos + 1] == 'x' || S[K.Pos + 1] == 'X'));
  }

  // The value a literal is bound as; false when it must stay in the text.
  bool LiteralValue(std::size_t I, Variant& V) const {
    const Token& K = Tok(I);
    const std::string_view X = Text(I);
    if (K.Kind == TokKind::String || K.Kind == TokKind::NString) {
      V = Variant(StringValue(S, K));
    } else if (X.find_first_of(".eE") != std::string_view::npos) {
      double D = 0;
      const auto R = std::from_chars(X.data(), X.data() + X.size(), D);
      if (R.ec != std::errc() || R.ptr != X.data() + X.size()) return false;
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

  // The same tokens, the same blanks between them, and the same text but in literals.
  bool SameShape(std::size_t AB, std::size_t AE, std::size_t B, std::size_t E) const {
    if (AE - AB != E - B) return false;
    for (std::size_t I = 0; I < E - B; ++I) {
      const Token &X = Tok(AB + I), &Y = Tok(B + I);
      if (X.Kind != Y.Kind || (I > 0 && Adjacent(AB + I) != Adjacent(B + I))) return false;
      if (!IsLiteral(B + I) && Text(AB + I) != Text(B + I)) return false;
    }
    return true;
  }

  // Whether every literal of the statement was bound, in the order of its tokens: then a statement of the same
  // shape takes its literals' values in that order. Shown by values that match token by token and are all
  // different (so no two literals could have changed places).
  bool LiteralsInOrder(std::size_t B, std::size_t E, const TsqlStatement& St) const {
    if (St.Action != TsqlAction::Sql || St.Expr.Literals.empty()) return false;
    const std::vector<Variant>& L = St.Expr.Literals;
    std::size_t K = 0;
    Variant V;
    for (std::size_t I = B; I < E; ++I) {
      if (!IsLiteral(I)) continue;
      if (K >= L.size() || !LiteralValue(I, V) || V.Kind() != L[K].Kind() || !(V == L[K])) return false;
      ++K;
    }
    if (K != L.size()) return false;
    for (std::size_t A = 0; A < L.size(); ++A)
      for (std::size_t C = A + 1; C < L.size(); ++C)
        if (L[A].Kind() == L[C].Kind() && L[A] == L[C]) return false;
    return true;
  }

  bool TakeLiterals(std::size_t B, std::size_t E, std::vector<Variant>& ALiterals) const {
    std::size_t K = 0;
    for (std::size_t I = B; I < E; ++I)
      if (IsLiteral(I) && (K >= ALiterals.size() || !LiteralValue(I, ALiterals[K++]))) return false;
    return K == ALiterals.size();
  }

  bool Is(std::size_t I, std::uint8_t AClass) const { return I < Kw.size() && (Kw[I] & AClass) != 0; }

  const Token& Tok(std::size_t I) const { return T[I]; }
  std::string_view Text(std::size_t I) const { return Tok(I).Text(S); }
  bool IsWord(std::size_t I, std::string_view W) const {
    return I < T.size() && Tok(I).Kind == TokKind::Word && SameWord(Text(I), W);
  }
  bool IsPunct(std::size_t I, char C) const {
    if (I >= T.size()) return false;
    const Token& K = Tok(I);
    return K.Kind == TokKind::Punct && K.Len == 1 && S[K.Pos] == C;
  }
  bool IsIdent(std::size_t I) const {
    if (I >= T.size()) return false;
    const TokKind K = Tok(I).Kind;
    return K == TokKind::Word || K == TokKind::BracketIdent || K == TokKind::QuotedIdent;
  }
  // Tokens I-1 and I touch (no blank or comment between them).
  bool Adjacent(std::size_t I) const { return I > 0 && T[I - 1].Pos + T[I - 1].Len == T[I].Pos; }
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
    return true;
  }

  // End (exclusive) of the simple statement starting at AStart.
  std::size_t FindEnd(std::size_t AStart) const {
    const std::string_view Lead = Tok(AStart).Kind == TokKind::Word ? Text(AStart) : std::string_view{};
    int Depth = 0, CaseDepth = 0;
    bool SeenSet = false, SeenValues = false;
    for (std::size_t I = AStart + 1; I < T.size(); ++I) {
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
      if (K.Kind != TokKind::Word || Depth > 0 || Kw[I] == 0) continue;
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
      if (SameWord(Lead, "INSERT") && !SeenValues && (SameWord(W, "VALUES") || SameWord(W, "SELECT"))) {
        SeenValues = true;
        continue;
      }
      if (SameWord(Lead, "UPDATE") && !SeenSet && SameWord(W, "SET")) {
        SeenSet = true;
        continue;
      }
      if (IsStarterAt(I, Lead, SeenSet, SeenValues)) return I;
    }
    return T.size();
  }

  // End of an IF condition: the first statement keyword outside parentheses and CASE.
  std::size_t FindConditionEnd(std::size_t AStart) const {
    int Depth = 0, CaseDepth = 0;
    for (std::size_t I = AStart; I < T.size(); ++I) {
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
    return T.size();
  }

  TsqlNode ParseNode() {
    const std::size_t Start = P;
    if (IsWord(P, "IF")) {
      const std::size_t CondEnd = FindConditionEnd(P + 1);
      if (CondEnd >= T.size() || CondEnd == P + 1)
        Refuse("IF without a condition and a statement", StatementText(Start, T.size()));
      TsqlNode N;
      N.NodeKind = TsqlNode::Kind::If;
      N.Stmt.Text = StatementText(P, CondEnd);
      N.Stmt.Expr.Sql = "SELECT CASE WHEN (" + Rewrite(P + 1, CondEnd, N.Stmt.Expr.Binds, N.Stmt.Text) +
                        ") THEN 1 ELSE 0 END";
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
      while (P < T.size() && !IsWord(P, "END")) {
        N.Children.push_back(ParseNode());
        SkipSemicolons();
      }
      if (P >= T.size()) Refuse("BEGIN without END", StatementText(Start, T.size()));
      ++P;
      return N;
    }
    if (IsWord(P, "ELSE")) Refuse("ELSE without IF", StatementText(P, T.size()));
    if (IsWord(P, "END")) Refuse("END without BEGIN", StatementText(P, T.size()));
    const std::size_t End = FindEnd(P);
    TsqlNode N;
    N.Stmt = Statement(P, End);
    P = End;
    return N;
  }

  // ---- statements ----

  TsqlStatement Statement(std::size_t B, std::size_t E) {
    TsqlStatement St;
    St.Text = StatementText(B, E);
    const std::string Lead = Tok(B).Kind == TokKind::Word ? UpperAscii(Text(B)) : std::string();
    // Plain writes, the bulk of long scripts, skip the checks for other statement kinds.
    if (Lead != "UPDATE" && Lead != "INSERT") {
      if (InList<RefusedLeads>(Lead) || Lead == "CONTINUE") Refuse(Lead, St.Text);
      if (Lead == "SET") return SetStatement(B, E, std::move(St));
      if (Lead == "DECLARE") return DeclareStatement(B, E, std::move(St));
      if (Lead == "BEGIN") {
        if (IsWord(B + 1, "TRAN") || IsWord(B + 1, "TRANSACTION")) {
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
      if (Lead == "SELECT") {
        std::size_t I = B + 1;
        if (IsWord(I, "DISTINCT") || IsWord(I, "ALL")) ++I;
        if (IsWord(I, "TOP")) I += IsPunct(I + 1, '(') ? 4 : 2;
        if (I + 1 < E && Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '='))
          Refuse("SELECT @variable = (assignment in a SELECT)", St.Text);
      }
      if (Lead == "DELETE" && !IsWord(B + 1, "FROM")) {
        if (IsWord(B + 1, "TOP")) Refuse("TOP in DELETE", St.Text);
        // The server allows DELETE without FROM; SQLite needs it.
        St.Expr.Sql = "DELETE FROM " + Rewrite(B + 1, E, St.Expr.Binds, St.Text);
        return St;
      }
      if (Lead == "TRUNCATE" && IsWord(B + 1, "TABLE")) {
        St.Expr.Sql = "DELETE FROM " + Rewrite(B + 2, E, St.Expr.Binds, St.Text);
        return St;
      }
    }
    if ((Lead == "UPDATE" || Lead == "INSERT") && IsWord(B + 1, "TOP")) Refuse("TOP in " + Lead, St.Text);
    if (MayBindLiterals(Lead, B, E)) Literals = &St.Expr.Literals;
    St.Expr.Sql = Rewrite(B, E, St.Expr.Binds, St.Text);
    Literals = nullptr;
    return St;
  }

  // Literals may become bound values only where the statement has no result columns to name and no place
  // where SQLite needs a literal (type sizes, ORDER BY column positions, LIMIT).
  bool MayBindLiterals(const std::string& ALead, std::size_t B, std::size_t E) const {
    if (ALead != "UPDATE" && ALead != "DELETE" && ALead != "INSERT") return false;
    for (std::size_t I = B; I < E; ++I)
      if (Is(I, KwBlocker)) return false;
    return true;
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
      St.Expr.Sql = "SELECT " + Rewrite(I + 2, E, St.Expr.Binds, St.Text);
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
    if (InList<HarmlessOptions>(Option) ||
        ((Option == "IMPLICIT_TRANSACTIONS" || Option == "XACT_ABORT") && IsWord(I + 1, "OFF"))) {
      St.Action = TsqlAction::Nothing;
      return St;
    }
    Refuse("SET " + Option + (I + 1 < E ? " " + UpperAscii(Text(I + 1)) : std::string()), St.Text);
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
      if (ValueStart != 0) V.Value.Sql = "SELECT " + Rewrite(ValueStart, I, V.Value.Binds, St.Text);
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

  bool IsTextOperand(std::size_t I) const {
    return I < T.size() && (Tok(I).Kind == TokKind::String || Tok(I).Kind == TokKind::NString);
  }

  void RewriteInto(std::string& Out, std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                   std::string_view AText) {
    std::vector<std::pair<int, std::string>> Limits; // paren depth of a SELECT with TOP, and its limit
    int Depth = 0;
    for (std::size_t I = B; I < E; ++I) {
      if (I > B && !Adjacent(I) && !Out.empty() && Out.back() != ' ') Out += ' ';
      const Token& K = Tok(I);
      const std::string_view X = Text(I);
      switch (K.Kind) {
      case TokKind::String:
        if (!BindLiteral(Out, I, ABinds)) Out += X;
        break;
      case TokKind::NString:
        if (!BindLiteral(Out, I, ABinds)) Out += X.substr(1);
        break;
      case TokKind::Number:
        if (X.size() > 1 && (X[1] == 'x' || X[1] == 'X')) {
          std::string Hex(X.substr(2));
          if (Hex.size() % 2) Hex.insert(Hex.begin(), '0');
          Out += "X'" + Hex + "'";
        } else if (!BindLiteral(Out, I, ABinds)) {
          Out += X;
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
        if (X.size() == 1 && X[0] == '(') {
          if (I > B && (IsIdent(I - 1)) && !Is(I - 1, KwStarter)) {
            if (const std::size_t Close = HintList(I, E, false, AText)) {
              I = Close; // the old hint form "Table (NOLOCK)"
              break;
            }
          }
          if (I > B && IsWord(I - 1, "IN") && IsPunct(I + 1, ')')) Refuse("IN () with an empty list", AText);
          ++Depth;
          Out += '(';
        } else if (X.size() == 1 && X[0] == ')') {
          if (!Limits.empty() && Limits.back().first == Depth) {
            Out += " LIMIT " + Limits.back().second;
            Limits.pop_back();
          }
          --Depth;
          Out += ')';
        } else if (X.size() == 1 && X[0] == '+') {
          Out += (IsTextOperand(I - 1) || IsTextOperand(I + 1)) ? "||" : "+";
        } else if (X == "!<") {
          Out += ">=";
        } else if (X == "!>") {
          Out += "<=";
        } else if (X == "::") {
          Out += ':';
        } else {
          Out += X;
        }
        break;
      case TokKind::Word:
      case TokKind::BracketIdent:
      case TokKind::QuotedIdent:
        I = Identifier(Out, I, E, Depth, Limits, ABinds, AText);
        break;
      default:
        break;
      }
    }
    for (auto It = Limits.rbegin(); It != Limits.rend(); ++It) Out += " LIMIT " + It->second;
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

  static std::string QuoteIdent(std::string_view AName) {
    std::string R = "\"";
    for (char C : AName) {
      R += C;
      if (C == '"') R += '"';
    }
    return R + '"';
  }

  // Rewrites the identifier or keyword at I; returns the index of the last token it consumed.
  std::size_t Identifier(std::string& Out, std::size_t I, std::size_t E, int ADepth,
                         std::vector<std::pair<int, std::string>>& ALimits, std::vector<std::string>& ABinds,
                         std::string_view AText) {
    const Token& K = Tok(I);
    const bool Qualifies = I + 2 < E && IsPunct(I + 1, '.') && Adjacent(I + 1);
    if (Qualifies || K.Kind != TokKind::Word) {
      const std::string Name = IdentName(S, K);
      const std::string Lower = LowerAscii(Name);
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
      if (K.Kind != TokKind::Word) {
        if (!Name.empty() && Name[0] == '#') Refuse("temporary table " + Name, AText);
        Out += QuoteIdent(Name);
        return I;
      }
    }
    const std::string_view Name = Text(I);
    if (Name[0] == '#') Refuse("temporary table " + std::string(Name), AText);
    if (!Is(I, KwSpecial)) {
      Out += Name; // an ordinary name or keyword
      return I;
    }
    const std::string U = UpperAscii(Name);
    const bool Call = IsPunct(I + 1, '(');
    if (Call) {
      if (U == "ISNULL") {
        Out += "ifnull";
        return I;
      }
      if (U == "SUBSTRING") {
        Out += "substr";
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
      if (U == "OBJECT_ID" || U == "OBJECTPROPERTY" || U == "COLUMNPROPERTY" || U == "INDEXPROPERTY" ||
          U == "SERVERPROPERTY" || U == "DATABASEPROPERTYEX" || U == "DB_NAME" || U == "USER_NAME" ||
          U == "NEWID" || U == "SCOPE_IDENTITY" || U == "IDENT_CURRENT" || U == "DATALENGTH" ||
          U == "DATEADD" || U == "DATEDIFF" || U == "DATEPART")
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
      if (!(IsWord(I + 2, "FAST") || IsWord(I + 2, "MAXDOP") || IsWord(I + 2, "RECOMPILE") ||
            IsWord(I + 2, "FORCE") || IsWord(I + 2, "KEEPFIXED") || IsWord(I + 2, "ROBUST")))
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

  void CheckCast(std::size_t I, std::size_t E, std::string_view AText) const {
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    const std::size_t Close = Arguments(I + 1, E, Args, AText);
    for (std::size_t J = Close; J > I + 1; --J)
      if (IsWord(J - 1, "AS")) {
        const std::string Type = J < Close ? UpperAscii(Text(J)) : std::string();
        // SQLite would give such values numeric affinity and silently turn '2024-01-01' into 2024.
        if (Type == "DATETIME" || Type == "DATE" || Type == "SMALLDATETIME" || Type == "DATETIME2" ||
            Type == "TIME" || Type == "BINARY" || Type == "VARBINARY" || Type == "MONEY")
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
      if (Args.size() != 2) Refuse("CHARINDEX with a start position", AText);
      Out += "instr(" + Arg(1) + ", " + Arg(0) + ")";
    } else if (U == "SPACE") {
      if (Args.size() != 1) Refuse("SPACE with other than one argument", AText);
      Out += "printf('%*s', " + Arg(0) + ", '')";
    } else { // CONVERT (type, value [, style])
      if (Args.size() < 2 || Args.size() > 3 || !IsIdent(Args[0].first))
        Refuse("CONVERT with unexpected arguments", AText);
      const std::string Type = UpperAscii(IdentName(S, Tok(Args[0].first)));
      const std::string Value = Arg(1);
      std::string Style = Args.size() == 3 ? std::string(StatementText(Args[2].first, Args[2].second)) : "";
      const bool Text = Type == "VARCHAR" || Type == "NVARCHAR" || Type == "CHAR" || Type == "NCHAR" ||
                        Type == "TEXT" || Type == "NTEXT" || Type == "SYSNAME";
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
      else if (Type == "INT" || Type == "INTEGER" || Type == "BIGINT" || Type == "SMALLINT" ||
               Type == "TINYINT")
        Out += "CAST(" + Value + " AS INTEGER)";
      else if (Type == "BIT")
        Out += "(CAST(" + Value + " AS INTEGER) <> 0)";
      else if (Type == "FLOAT" || Type == "REAL" || Type == "DECIMAL" || Type == "NUMERIC")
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
  TsqlNode Node;
  explicit Impl(std::string_view ASql) : Sql(ASql), Reader(ASql) {}
};

TsqlBatchReader::TsqlBatchReader(std::string_view ASql) {
  try {
    F = std::make_unique<Impl>(ASql);
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

TsqlBatchReader::~TsqlBatchReader() = default;

const TsqlNode* TsqlBatchReader::Next() {
  try {
    return F->Reader.NextNode(F->Node) ? &F->Node : nullptr;
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(F->Sql);
    throw;
  }
}

TsqlBatch TranslateTsql(std::string_view ASql) {
  try {
    return Translator(ASql).Run();
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

std::string RewriteTsqlStatement(std::string_view ASql) {
  TsqlBatch B = TranslateTsql(ASql);
  if (B.Nodes.size() != 1 || B.Nodes[0].NodeKind != TsqlNode::Kind::Statement ||
      B.Nodes[0].Stmt.Action != TsqlAction::Sql)
    throw EDatabaseError("Not a single plain statement", NativeNotSupported, "42000", "SQLite", ASql);
  return B.Nodes[0].Stmt.Expr.Sql;
}

} // namespace kalvero::sql
