#include "platform/sql/tsql/TsqlRunner.h"

#include "platform/rtl/Utf8.h"
#include "platform/sql/tsql/TsqlDates.h"

#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_set>

namespace kalvero::sql {

namespace {

// Statements up to this length are translated once per connection and kept; longer batches (scripts) are
// translated each time.
constexpr std::size_t CachedSqlMaxLength = 4096;

std::atomic<int> NextSpid{51};

// What a native statement does, by its first word (after blanks and line breaks).
struct NativeKind {
  bool Insert = false;  // INSERT or REPLACE
  bool Changes = false; // INSERT, REPLACE, UPDATE or DELETE: the rows it changed are counted
  bool Ddl = false;     // CREATE, DROP or ALTER
};

// Where the statement that a WITH's common table expressions lead to begins in S: the first word other than
// AS after a closing parenthesis outside parentheses and quotes (an expression's column list is followed by
// AS); S.size() when there is none.
std::size_t AfterWith(std::string_view S, std::size_t I) {
  int Depth = 0;
  bool AfterClose = false;
  for (; I < S.size(); ++I) {
    const char C = S[I];
    if (C == '\'' || C == '"' || C == '[') {
      const char Close = C == '[' ? ']' : C;
      I = S.find(Close, I + 1);
      if (I == std::string_view::npos) return S.size();
      AfterClose = false;
    } else if (C == '(') {
      ++Depth;
    } else if (C == ')') {
      AfterClose = --Depth == 0;
    } else if (C == ',') {
      AfterClose = false;
    } else if (Depth == 0 && AfterClose && AsciiUpperChar(C) >= 'A' && AsciiUpperChar(C) <= 'Z') {
      if (I + 2 < S.size() && AsciiUpperChar(C) == 'A' && AsciiUpperChar(S[I + 1]) == 'S' &&
          (S[I + 2] == ' ' || S[I + 2] == '\n' || S[I + 2] == '\r' || S[I + 2] == '\t' || S[I + 2] == '('))
        AfterClose = false;
      else
        return I;
    }
  }
  return S.size();
}

// The statement's first eight bytes where they alone decide its kind (KindOf reads no further: the word and
// the byte after it fit, and no blank or WITH comes first), else 0.
std::uint64_t KindHead(std::string_view S) {
  if (S.size() < 8) return 0;
  std::uint64_t Head = 0;
  std::memcpy(&Head, S.data(), 8);
  const auto Lower = [&](std::size_t I) { return static_cast<char>(S[I] | 0x20); };
  if (S[0] == ' ' || S[0] == '\n' || S[0] == '\r' || S[0] == '\t' ||
      (Lower(0) == 'w' && Lower(1) == 'i' && Lower(2) == 't' && Lower(3) == 'h'))
    return 0;
  return Head;
}

NativeKind KindOf(std::string_view S) {
  std::size_t I = 0;
  while (I < S.size() && (S[I] == ' ' || S[I] == '\n' || S[I] == '\r' || S[I] == '\t')) ++I;
  // A WITH's statement is the one its expressions lead to.
  if (S.size() - I > 5 && (S[I] | 0x20) == 'w' && (S[I + 1] | 0x20) == 'i' && (S[I + 2] | 0x20) == 't' &&
      (S[I + 3] | 0x20) == 'h' &&
      (S[I + 4] == ' ' || S[I + 4] == '\n' || S[I + 4] == '\r' || S[I + 4] == '\t'))
    I = AfterWith(S, I + 5);
  // Whether the first word is AWord (lower case letters): a byte with bit 0x20 set is such a letter only
  // where it was that letter in either case; then the end, or what ends a word here.
  const auto Is = [S, I](std::string_view AWord) {
    const std::size_t E = I + AWord.size();
    if (E > S.size()) return false;
    for (std::size_t K = 0; K < AWord.size(); ++K)
      if ((S[I + K] | 0x20) != AWord[K]) return false;
    return E == S.size() || S[E] == ' ' || S[E] == '(' || S[E] == '\n' || S[E] == '\r' || S[E] == '\t';
  };
  NativeKind K;
  if (I == S.size()) return K;
  // By the first letter: most statements are none of these words.
  switch (AsciiUpperChar(S[I])) {
  case 'I':
    K.Insert = K.Changes = Is("insert");
    break;
  case 'R':
    K.Insert = K.Changes = Is("replace");
    break;
  case 'U':
    K.Changes = Is("update");
    break;
  case 'D':
    K.Changes = Is("delete");
    K.Ddl = !K.Changes && Is("drop");
    break;
  case 'C':
    K.Ddl = Is("create");
    break;
  case 'A':
    K.Ddl = Is("alter");
    break;
  default:
    break;
  }
  return K;
}

} // namespace

std::string TsqlInsertTarget(std::string_view S) {
  std::size_t I = 0;
  const auto Blanks = [&] {
    for (;;) {
      while (I < S.size() && (S[I] == ' ' || S[I] == '\n' || S[I] == '\r' || S[I] == '\t')) ++I;
      if (S.substr(I, 2) == "--") {
        I = std::min(S.find('\n', I), S.size());
      } else if (S.substr(I, 2) == "/*") {
        I = S.find("*/", I + 2);
        I = I == std::string_view::npos ? S.size() : I + 2;
      } else {
        return;
      }
    }
  };
  const auto WordChar = [](char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
           C == '$' || static_cast<unsigned char>(C) >= 0x80;
  };
  const auto Word = [&] {
    const std::size_t From = I;
    while (I < S.size() && WordChar(S[I])) ++I;
    return S.substr(From, I - From);
  };
  // A name at I, quoted or not; empty where none is.
  const auto Name = [&]() -> std::string {
    if (I >= S.size()) return {};
    const char Open = S[I];
    if (Open != '"' && Open != '[' && Open != '`') return std::string(Word());
    const char Close = Open == '[' ? ']' : Open;
    std::string Out;
    for (++I;;) {
      const std::size_t At = S.find(Close, I);
      if (At == std::string_view::npos) return {}; // no closing quote
      Out.append(S.substr(I, At - I));
      I = At + 1;
      if (Close == ']' || I >= S.size() || S[I] != Close) return Out;
      Out += Close; // a doubled quote stands for itself
      ++I;
    }
  };
  Blanks();
  if (S.size() - I > 5 && SameWord(S.substr(I, 4), "WITH") && !WordChar(S[I + 4])) I = AfterWith(S, I + 5);
  // INSERT [OR ...] INTO, REPLACE INTO
  for (int Words = 0;; ++Words) {
    Blanks();
    const std::string_view W = Word();
    if (W.empty() || Words == 4) return {};
    if (SameWord(W, "INTO")) break;
  }
  Blanks();
  std::string Table = Name();
  Blanks();
  if (I < S.size() && S[I] == '.') {
    if (!SameWord(Table, "main")) return {};
    ++I;
    Blanks();
    Table = Name();
  }
  return Table;
}

namespace {

// Whether native statement S (one that changes rows or schema) writes a temporary table and nothing else: its
// target, after INSERT/REPLACE INTO, UPDATE, DELETE FROM, CREATE/DROP/ALTER ... TABLE, INDEX or VIEW, is
// named "temp." (as the translation names every "#" table) or it creates a TEMP object. SQLite's temporary
// schema is the connection's own, so such a statement needs no lock on the database, as a "#" table on the
// server blocks nobody.
bool WritesTempOnly(std::string_view S) {
  std::size_t I = 0;
  const auto Blanks = [&] {
    while (I < S.size() && (S[I] == ' ' || S[I] == '\n' || S[I] == '\r' || S[I] == '\t')) ++I;
  };
  // Takes the word AWord (lower case) at I, and the blanks after it.
  const auto Take = [&](std::string_view AWord) {
    if (S.size() - I < AWord.size()) return false;
    for (std::size_t K = 0; K < AWord.size(); ++K)
      if ((S[I + K] | 0x20) != AWord[K]) return false;
    const std::size_t E = I + AWord.size();
    if (E < S.size() && S[E] != ' ' && S[E] != '\n' && S[E] != '\r' && S[E] != '\t' && S[E] != '.' &&
        S[E] != '(')
      return false;
    I = E;
    Blanks();
    return true;
  };
  // OR REPLACE, OR IGNORE ... after INSERT or UPDATE.
  const auto SkipConflictClause = [&] {
    if (!Take("or")) return;
    while (I < S.size() && S[I] != ' ' && S[I] != '\n' && S[I] != '\r' && S[I] != '\t') ++I;
    Blanks();
  };
  Blanks();
  if (Take("with")) I = AfterWith(S, I);
  if (Take("insert") || Take("replace")) {
    SkipConflictClause();
    if (!Take("into")) return false;
  } else if (Take("update")) {
    SkipConflictClause();
  } else if (Take("delete")) {
    if (!Take("from")) return false;
  } else if (Take("create")) {
    if (Take("temp") || Take("temporary")) return true;
    Take("unique");
    if (!(Take("table") || Take("index") || Take("view"))) return false;
    if (Take("if") && !(Take("not") && Take("exists"))) return false;
  } else if (Take("drop") || Take("alter")) {
    if (!(Take("table") || Take("index") || Take("view"))) return false;
    if (Take("if") && !Take("exists")) return false;
  } else {
    return false;
  }
  return S.size() - I > 5 && (S[I] | 0x20) == 't' && (S[I + 1] | 0x20) == 'e' && (S[I + 2] | 0x20) == 'm' &&
         (S[I + 3] | 0x20) == 'p' && S[I + 4] == '.';
}

// The savepoint around a batch that is run as it is read; no client names a savepoint so.
constexpr const char* BatchSavepoint = "tsql_batch_savepoint";

// The savepoint that stands for the client's transaction begun inside a batch that runs in one of its own.
constexpr const char* ClientSavepoint = "tsql_client_savepoint";

// The statements that undo a batch, made before any failure: undoing allocates nothing of its own.
const std::string RollbackToBatch = std::string("ROLLBACK TO ") + BatchSavepoint;
const std::string ReleaseBatch = std::string("RELEASE ") + BatchSavepoint;

// The server compiles a batch before it runs any of it: a variable declared twice (134) or used where no
// DECLARE before it in the text names it (137) stops the batch before anything runs.
class VariableCheck {
public:
  VariableCheck(const char* ABackend) : FBackend(ABackend) {}
  void Nodes(const std::vector<TsqlNode>& ANodes) {
    for (const TsqlNode& N : ANodes) Node(N);
  }
  void Node(const TsqlNode& N) {
    Statement(N.Stmt);
    Nodes(N.Children);
  }

private:
  const char* FBackend;
  std::unordered_set<std::string> FDeclared; // looked up by name: a script may declare thousands

  bool Declared(const std::string& AName) const { return FDeclared.contains(AName); }
  void Use(const std::string& AName, std::string_view AStatement) const {
    if (!Declared(AName))
      throw EDatabaseError("Must declare the scalar variable \"" + AName + "\".", 137, "42000", FBackend,
                           AStatement);
  }
  void Uses(const TsqlExpr& AExpr, std::string_view AStatement) const {
    for (const std::string& B : AExpr.Binds)
      if (B[0] == '@') Use(B, AStatement);
  }
  void Statement(const TsqlStatement& S) {
    Uses(S.Expr, S.Text);
    if (S.Action == TsqlAction::SetVariable) Use(S.Name, S.Text);
    for (const TsqlVar& V : S.Vars) {
      Uses(V.Value, S.Text);
      // A column's name, where an ALTER TABLE lists them.
      if (V.Var.empty() || S.Action == TsqlAction::DropColumns || S.Action == TsqlAction::AddNullColumn ||
          S.Action == TsqlAction::AddNotNullColumn)
        continue;
      if (S.Action != TsqlAction::Declare) {
        Use(V.Var, S.Text);
      } else if (Declared(V.Var)) {
        throw EDatabaseError("The variable name '" + V.Var +
                                 "' has already been declared. Variable names must be unique within a query "
                                 "batch or stored procedure.",
                             134, "42000", FBackend, S.Text);
      } else {
        FDeclared.insert(V.Var);
      }
    }
  }
};

// Whether one node alone needs no batch around it: one statement is undone whole by SQLite on its error.
// Whether a node changes the schema, or may undo a change (a rollback).
bool HasDdl(const TsqlNode& N) {
  if (N.NodeKind == TsqlNode::Kind::Statement &&
      ((N.Stmt.Action == TsqlAction::Sql && KindOf(N.Stmt.Expr.Sql).Ddl) ||
       N.Stmt.Action == TsqlAction::SelectInto || N.Stmt.Action == TsqlAction::DropColumns ||
       N.Stmt.Action == TsqlAction::AddNullColumn || N.Stmt.Action == TsqlAction::AddNotNullColumn ||
       N.Stmt.Action == TsqlAction::Rollback || N.Stmt.Action == TsqlAction::RollbackToSavepoint))
    return true;
  return std::any_of(N.Children.begin(), N.Children.end(), HasDdl);
}

// The kinds of AParams' values as TsqlTarget::ParamKinds lists them, into AOut in place of what it held.
void ListParamKinds(const TParamList& AParams, std::string& AOut) {
  AOut.clear();
  for (const TParam& P : AParams.Items()) {
    AOut += static_cast<char>(TsqlParamKindOf(P.Value));
    AOut += std::to_string(P.Name.size());
    AOut += ':';
    AOut += P.Name;
  }
}

// ATarget for a translation that types the parameters by AKinds (see ListParamKinds).
TsqlTarget WithParamKinds(const TsqlTarget& ATarget, std::string_view AKinds) {
  TsqlTarget T = ATarget;
  T.ParamKinds = AKinds;
  return T;
}

// Whether AKinds (of ListParamKinds) are those of AParams' values: read in place, as a repeated statement
// asks it each time.
bool SameParamKinds(std::string_view AKinds, const TParamList& AParams) {
  std::size_t At = 0;
  char Length[24];
  for (const TParam& P : AParams.Items()) {
    const auto [LengthEnd, Ec] = std::to_chars(Length, Length + sizeof Length, P.Name.size());
    const std::string_view Digits(Length, static_cast<std::size_t>(LengthEnd - Length));
    const std::size_t Name = At + 1 + Digits.size() + 1;
    if (Name + P.Name.size() > AKinds.size() || AKinds[At] != static_cast<char>(TsqlParamKindOf(P.Value)) ||
        AKinds.compare(At + 1, Digits.size(), Digits) != 0 || AKinds[Name - 1] != ':' ||
        AKinds.compare(Name, P.Name.size(), P.Name) != 0)
      return false;
    At = Name + P.Name.size();
  }
  return At == AKinds.size();
}

// A float parameter holds a number: the server refuses a NaN or an infinity as it reads the parameters,
// before any of the batch runs (where SQLite would store NULL for a NaN, and Inf).
void CheckParamValues(const TParamList& AParams, const char* ABackend, std::string_view ASql) {
  int Place = 0;
  for (const TParam& P : AParams.Items()) {
    ++Place;
    if (P.Value.Kind() == TVarKind::Double && !std::isfinite(P.Value.Get<double>()))
      throw EDatabaseError(
          "The incoming tabular data stream (TDS) remote procedure call (RPC) protocol stream is "
          "incorrect. Parameter " +
              std::to_string(Place) + " (\"@" + P.Name +
              "\"): The supplied value is not a valid instance of data type float. Check the "
              "source data for invalid values.",
          8023, "42000", ABackend, ASql);
  }
}

// The most translations of one text for different kinds of values that are kept.
constexpr int KindsPerTextMax = 8;

bool IsSingleStep(const TsqlBatch& ABatch) {
  return ABatch.Nodes.size() == 1 && ABatch.Nodes[0].NodeKind == TsqlNode::Kind::Statement &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::ExecProc &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::Truncate &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::SelectInto &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::DropColumns &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::AddNullColumn &&
         ABatch.Nodes[0].Stmt.Action != TsqlAction::AddNotNullColumn;
}

// The server's 5074 for each CHECK constraint of the table defined by ATableSql (SQLite's text of it) that
// names AColumn; the layer's own checks of a column's length and range (tsql_...) are no constraints of the
// server's. Such a check on the column alone SQLite would drop with it.
void ChecksOn(std::string_view ATableSql, std::string_view ATable, std::string_view AColumn,
              std::vector<std::string>& AInto) {
  const std::vector<Token> T = TokenizeTsql(ATableSql, false);
  const auto IsWord = [&](std::size_t I, std::string_view W) {
    return I < T.size() && T[I].Kind == TokKind::Word && SameWord(T[I].Text(ATableSql), W);
  };
  const auto IsPunct = [&](std::size_t I, char C) {
    return I < T.size() && T[I].Kind == TokKind::Punct && T[I].Len == 1 && ATableSql[T[I].Pos] == C;
  };
  for (std::size_t I = 0; I < T.size(); ++I) {
    if (!IsWord(I, "CHECK") || !IsPunct(I + 1, '(')) continue;
    const std::string Name =
        I >= 2 && IsWord(I - 2, "CONSTRAINT") ? IdentName(ATableSql, T[I - 1]) : std::string();
    bool Names = false;
    std::size_t K = I + 1;
    for (int Depth = 0; K < T.size(); ++K) {
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')') && --Depth == 0)
        break;
      else if ((T[K].Kind == TokKind::Word || T[K].Kind == TokKind::BracketIdent ||
                T[K].Kind == TokKind::QuotedIdent) &&
               SameWord(IdentName(ATableSql, T[K]), AColumn))
        Names = true;
    }
    if (Names && !Name.starts_with("tsql_"))
      AInto.push_back("The object '" +
                      (Name.empty() ? "CK_" + std::string(ATable) + "_" + std::string(AColumn) : Name) +
                      "' is dependent on column '" + std::string(AColumn) + "'.");
    I = K;
  }
}

} // namespace

// ---- batches ----

void TsqlRunner::RunText(std::string_view ASql, const TParamList& AParams, TExecResult& AOut) {
  try {
    // A client's date is bound as a datetime: a value of that type wherever it goes, and one outside the
    // type's range is refused before anything runs, as the client's driver refuses it.
    const auto IsDate = [](const TParam& P) { return P.Value.Kind() == TVarKind::Date; };
    if (std::none_of(AParams.Items().begin(), AParams.Items().end(), IsDate))
      return RunTextAsGiven(ASql, AParams, AOut);
    TParamList Values = AParams;
    for (TParam& P : Values.Items()) {
      if (!IsDate(P)) continue;
      TDateTime D = P.Value.Get<Variant::DateValue>().Value;
      if (!MakeDateTime(D))
        throw EDatabaseError(DateOutOfRangeText("varchar", "datetime"), 242, "22003", FBackend, ASql);
      P.Value = Variant::FromDateTime(D);
    }
    RunTextAsGiven(ASql, Values, AOut);
  } catch (const EDatabaseError&) {
    throw;
  } catch (...) {
    RaiseFailure(ASql); // no memory where nothing else handles it: the server's 701
  }
}

void TsqlRunner::RunTextAsGiven(std::string_view ASql, const TParamList& AParams, TExecResult& AOut) {
  if (FLost) {
    // A lone ROLLBACK is how a script takes note of the lost transaction; anything else is refused.
    const auto LoneRollback = [&] {
      if (ASql.size() > CachedSqlMaxLength) return false;
      try {
        const std::shared_ptr<const TTranslation> Kept = Translation(ASql, AParams);
        const std::vector<TsqlNode>& Nodes = Kept->Batch.Nodes;
        return Nodes.size() == 1 && Nodes[0].NodeKind == TsqlNode::Kind::Statement &&
               Nodes[0].Stmt.Action == TsqlAction::Rollback;
      } catch (const EDatabaseError&) {
        return false;
      }
    };
    if (!LoneRollback()) CheckNotLost(ASql);
    return RollbackTran(ASql);
  }
  CheckParamValues(AParams, FBackend, ASql);
  FollowSchema();
  if (ASql.size() > CachedSqlMaxLength) {
    // A script with variables is checked whole before any of it runs (see VariableCheck): read once for the
    // check and again to run, a node at a time, so that no more of it is held translated than either needs.
    if (MayNameVariable(ASql)) {
      VariableCheck Check(FBackend);
      std::string Kinds;
      ListParamKinds(AParams, Kinds);
      TsqlBatchReader Reader(ASql, WithParamKinds(FTarget, Kinds), &FShapes);
      while (const TsqlNode* N = Reader.Next()) Check.Node(*N);
    }
    return RunAsRead(ASql, AParams, AOut);
  }
  // Held while it runs: a procedure may run statements that evict it from the cache.
  const std::shared_ptr<const TTranslation> Kept = Translation(ASql, AParams);
  RunBatch(Kept->Batch, ASql, AParams, AOut);
}

std::shared_ptr<const TsqlRunner::TTranslation> TsqlRunner::Translation(std::string_view ASql,
                                                                        const TParamList& AParams) {
  const auto Found = FTranslations.find(ASql);
  const TTranslation* Last = nullptr;
  int Kept = 0;
  if (Found != FTranslations.end())
    for (const std::shared_ptr<const TTranslation>* T = &Found->second.First; *T; T = &(*T)->Other, ++Kept) {
      if (SameParamKinds((*T)->Kinds, AParams)) return *T;
      Last = T->get();
    }
  auto Made = std::make_shared<TTranslation>();
  Made->Sql = std::string(ASql);
  ListParamKinds(AParams, Made->Kinds);
  Made->Batch = TranslateTsql(Made->Sql, WithParamKinds(FTarget, Made->Kinds));
  if (Last != nullptr && Kept >= KindsPerTextMax) return Made;
  // The shared block, the texts and the map's entry besides the batch.
  const std::size_t Bytes = sizeof(TTranslation) + 64 + TsqlHeapBytes(Made->Sql) +
                            TsqlHeapBytes(Made->Kinds) + TsqlHeapBytes(Made->Batch.Nodes);
  const auto Gone = [this](const TTranslations::value_type& AGone) {
    FTranslationBytes -= AGone.second.Bytes;
  };
  if (Last == nullptr) FTranslationEviction.MakeRoom(FTranslations, StatementCacheMaxEntries, Gone);
  // A text that gains a translation for another kind of values keeps the ones it has.
  const std::string_view* Growing = Last != nullptr ? &Found->first : nullptr;
  while (FTranslationBytes + Bytes > TranslationCacheMaxBytes &&
         FTranslationEviction.MakeRoom(FTranslations, 1, Gone, Growing)) {
  }
  FTranslationBytes += Bytes;
  if (Last == nullptr) {
    FTranslationEviction.Added(FTranslations.emplace(Made->Sql, TTextTranslations{Made, Bytes}).first);
  } else {
    Last->Other = Made;
    Found->second.Bytes += Bytes;
  }
  return Made;
}

bool TsqlRunner::IsSingleStatement(std::string_view ASql, const TParamList& AParams) {
  CheckNotLost(ASql);
  if (ASql.size() > CachedSqlMaxLength) return false;
  FollowSchema();
  const std::shared_ptr<const TTranslation> Kept = Translation(ASql, AParams);
  const std::vector<TsqlNode>& Nodes = Kept->Batch.Nodes;
  return Nodes.size() == 1 && Nodes[0].NodeKind == TsqlNode::Kind::Statement &&
         Nodes[0].Stmt.Action == TsqlAction::Sql;
}

void TsqlRunner::RunBatch(const TsqlBatch& ABatch, std::string_view ASql, const TParamList& AParams,
                          TExecResult& AOut) {
  VariableCheck(FBackend).Nodes(ABatch.Nodes);
  // The statements after a schema change convert by the columns it made: they are translated after it ran,
  // as the server compiles them.
  if (ABatch.Nodes.size() > 1 && std::any_of(ABatch.Nodes.begin(), ABatch.Nodes.end() - 1, HasDdl))
    return RunAsRead(ASql, AParams, AOut);
  FVars.clear();
  FScopeIdentity.reset();
  if (IsSingleStep(ABatch)) return ExecNode(ABatch.Nodes[0], AParams, AOut);
  RunAtomically(ASql, [&] {
    for (const TsqlNode& N : ABatch.Nodes) ExecNode(N, AParams, AOut);
  });
}

// A long script runs statement by statement as it is translated.
void TsqlRunner::RunAsRead(std::string_view ASql, const TParamList& AParams, TExecResult& AOut) {
  std::string Kinds;
  ListParamKinds(AParams, Kinds);
  TsqlBatchReader Reader(ASql, WithParamKinds(FTarget, Kinds), &FShapes);
  FVars.clear();
  FScopeIdentity.reset();
  RunAtomically(ASql, [&] {
    while (const TsqlNode* N = Reader.Next()) {
      if (const TsqlNativeHint* Next = Reader.NextHint()) FetchAhead(*Next);
      const std::uint64_t DdlBefore = FDdlRun;
      if (N->NodeKind == TsqlNode::Kind::Statement && N->Stmt.Action == TsqlAction::Sql)
        RunSql(N->Stmt.Expr, AParams, AOut, N->Stmt.Text); // most of a script
      else
        ExecNode(*N, AParams, AOut);
      // A schema change in a branch that did not run changed nothing: what follows reads the schema too.
      if (FDdlRun != DdlBefore || (N->NodeKind != TsqlNode::Kind::Statement && HasDdl(*N)))
        Reader.SchemaRan();
    }
  });
}

void TsqlRunner::RunAtomically(std::string_view ASql, const std::function<void()>& ARun) {
  const bool Open = InTran();
  const int StartNest = Open ? std::max(1, FTranNest) : 0;
  const std::size_t StartSavepoints = FSavepoints.size();
  const std::uint64_t DdlBefore = FDdlRun;
  if (Open) {
    MakeSavepoint(BatchSavepoint, ASql);
  } else {
    NativeBegin(ASql);
    FSavepoints.clear();
  }
  FTranNest = StartNest;
  FInBatch = true;
  FBatchWriteLock = false;
  FBatchWork = false;
  FBegunAfterWork = false;
  try {
    ARun();
    // The client's transaction cannot take along what the batch did before it began: SQLite commits a
    // transaction whole.
    if (FTranNest > 0 && FBegunAfterWork)
      throw EDatabaseError("T-SQL construct not supported on SQLite: BEGIN TRANSACTION left open after "
                           "changes made in its batch outside a transaction",
                           NativeNotSupported, "42000", FBackend, ASql);
    if (FTranNest == 0) {
      NativeExec("COMMIT", ASql);
      FSavepoints.clear();
    } else if (FSavepoints.size() == StartSavepoints + 1 && Open) {
      // A savepoint the client saved in the batch stays reachable: the batch's own stays below it then.
      NativeExec(ReleaseBatch, ASql);
      FSavepoints.pop_back();
    }
  } catch (...) {
    UndoBatch(ASql, StartNest, StartSavepoints, FDdlRun != DdlBefore);
    FErrors.RaiseCurrent(ASql, FLost);
  }
  FInBatch = false;
  FBatchWriteLock = false;
}

void TsqlRunner::UndoBatch(std::string_view ASql, int AStartNest, std::size_t AStartSavepoints,
                           bool ASchemaChanged) {
  const bool Alive = !FBroken && HandleOpen();
  const bool Open = Alive && EngineInTransaction();
  // The batch's savepoint is gone when the batch rolled the client's transaction back past it.
  const bool Kept = AStartNest > 0 && FSavepoints.size() > AStartSavepoints &&
                    FSavepoints[AStartSavepoints] == BatchSavepoint;
  // The state first, without allocating; until the engine has undone the batch, the connection takes
  // nothing but a rollback, so that nothing the batch did is ever committed.
  FInBatch = false;
  FBatchWriteLock = false;
  // A failed statement leaves the client's open cursors as they were, as on the server: their rows are read
  // before the rollback of the batch's schema change (a "#" table it made) would end them.
  if (Open && ASchemaChanged) KeepOpenReads();
  if (Open && Kept) {
    FTranNest = AStartNest;
    FSavepoints.resize(AStartSavepoints);
    FLost = true;
    const std::int64_t Before = SchemaVersionOrUnknown();
    try {
      NativeExec(RollbackToBatch, ASql);
      FLost = false;
      NativeExec(ReleaseBatch, ASql);
    } catch (...) {
      // The batch's error is the one to report. A savepoint not released is empty, and goes with the
      // client's transaction; one not rolled back to leaves the client's transaction lost.
    }
    if (!FLost) {
      FollowRollbackAfterError(Before);
      return;
    }
  }
  // The batch's own transaction, or the client's whose state before the batch is gone: nothing is left
  // open. The client's transaction that the engine ended by itself, or that could not be taken back to
  // where the batch began, is lost: what it did before the batch is gone.
  FTranNest = 0;
  FSavepoints.clear();
  if (Alive && AStartNest > 0 && (!Open || Kept)) FLost = true;
  if (!Open) {
    if (Alive) FollowRollbackAfterError(-2); // what the engine rolled back by itself cannot be measured
    return;
  }
  const std::int64_t Before = SchemaVersionOrUnknown();
  try {
    NativeExec("ROLLBACK", ASql);
  } catch (...) {
    // What the batch did stays in the engine's transaction: nothing but the client's rollback is taken.
    FLost = true;
  }
  FollowRollbackAfterError(Before);
}

void TsqlRunner::ExecNode(const TsqlNode& N, const TParamList& AParams, TExecResult& AOut) {
  switch (N.NodeKind) {
  case TsqlNode::Kind::Statement:
    ExecStatement(N.Stmt, AParams, AOut);
    break;
  case TsqlNode::Kind::If: {
    const Variant C = Scalar(N.Stmt.Expr, AParams, N.Stmt.Text);
    const bool True = C.Kind() == TVarKind::Integer   ? C.Get<std::int32_t>() != 0
                      : C.Kind() == TVarKind::Int64   ? C.Get<std::int64_t>() != 0
                      : C.Kind() == TVarKind::Boolean ? C.Get<bool>()
                                                      : false;
    if (True)
      ExecNode(N.Children[0], AParams, AOut);
    else if (N.Children.size() > 1)
      ExecNode(N.Children[1], AParams, AOut);
    // A declaration holds for the rest of the batch whether its branch ran or not: NULL where it did not.
    if (N.Children.size() > (True ? 1 : 0)) DeclareUnrun(N.Children[True ? 1 : 0]);
    break;
  }
  case TsqlNode::Kind::Block:
    for (const TsqlNode& C : N.Children) ExecNode(C, AParams, AOut);
    break;
  }
}

void TsqlRunner::ExecStatement(const TsqlStatement& S, const TParamList& AParams, TExecResult& AOut) {
  switch (S.Action) {
  case TsqlAction::Sql:
    RunSql(S.Expr, AParams, AOut, S.Text);
    break;
  case TsqlAction::Nothing: // a SET option, which leaves @@ROWCOUNT 0 on the server
    FRowCount = 0;
    break;
  case TsqlAction::LockTimeout:
    SetLockTimeout(S.Number, S.Text);
    FRowCount = 0;
    break;
  case TsqlAction::BeginTran:
    BeginTran(S.Text);
    break;
  case TsqlAction::Commit:
    CommitTran(S.Text);
    break;
  case TsqlAction::Rollback:
    if (!InTran())
      throw EDatabaseError("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.", 3903,
                           "25000", FBackend, S.Text);
    RollbackTran(S.Text);
    break;
  case TsqlAction::Savepoint:
  case TsqlAction::RollbackToSavepoint: {
    const bool Rollback = S.Action == TsqlAction::RollbackToSavepoint;
    const bool Client = FTranNest > 0 && !FInBatch;
    try {
      const std::int64_t Before = Rollback ? SchemaVersionNow() : -1;
      Savepoint(S, Rollback);
      if (Rollback) FollowRollback(Before);
    } catch (...) {
      // The engine may have ended the client's transaction with the savepoint's error.
      FErrors.RaiseCurrent(S.Text, TranEndedByCurrent(Client));
    }
    break;
  }
  case TsqlAction::Declare:
    for (const TsqlVar& V : S.Vars)
      FVars[V.Var] = V.Direct              ? V.Value.Literals[0]
                     : V.Value.Sql.empty() ? Null()
                                           : Scalar(V.Value, AParams, S.Text);
    break;
  case TsqlAction::SetVariable: {
    Var(S.Name, S.Text); // declared first, as the server demands
    Variant V = Scalar(S.Expr, AParams, S.Text);
    FVars[S.Name] = std::move(V);
    FRowCount = 1; // an assignment counts one row
    break;
  }
  case TsqlAction::ExecProc:
    ExecProc(S, AParams);
    break;
  case TsqlAction::SelectInto: {
    if (S.Name.empty())
      throw EDatabaseError("T-SQL construct not supported on SQLite: SELECT ... INTO a temporary table whose "
                           "columns' types are not known before the batch runs",
                           NativeNotSupported, "42000", FBackend, S.Text);
    TExecResult Made;
    Run(S.Name, {}, Made, S.Text, nullptr);
    RunSql(S.Expr, AParams, AOut, S.Text);
    break;
  }
  case TsqlAction::DropColumns:
    DropColumns(S);
    break;
  case TsqlAction::AddNullColumn: {
    // The rows there are are written once more: a trigger of the table would take that for an UPDATE.
    if (!SchemaRows(
             "SELECT 1 FROM main.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE",
             {S.Name}, S.Text)
             .empty())
      throw EDatabaseError(
          "T-SQL construct not supported on SQLite: ALTER TABLE ... ADD of a nullable column "
          "with a DEFAULT without WITH VALUES to a table with triggers",
          NativeNotSupported, "42000", FBackend, S.Text);
    RunSql(S.Expr, AParams, AOut, S.Text);
    TExecResult Ignored;
    Run("UPDATE main." + TsqlQuotedName(S.Name) + " SET " + TsqlQuotedName(S.Vars[0].Var) + " = NULL", {},
        Ignored, S.Text, nullptr);
    FRowCount = 0;
    break;
  }
  case TsqlAction::AddNotNullColumn:
    if (!SchemaRows("SELECT 1 FROM main." + TsqlQuotedName(S.Name) + " LIMIT 1", {}, S.Text).empty())
      throw EDatabaseError(
          "ALTER TABLE only allows columns to be added that can contain nulls, or have a DEFAULT definition "
          "specified, or the column being added is an identity or timestamp column, or alternatively if none "
          "of the previous conditions are satisfied the table must be empty to allow addition of this "
          "column. Column '" +
              S.Vars[0].Var + "' cannot be added to non-empty table '" + S.Name +
              "' because it does not satisfy these conditions.",
          4901, "42000", FBackend, S.Text);
    RunSql(S.Expr, AParams, AOut, S.Text);
    break;
  case TsqlAction::Truncate:
    RunSql(S.Expr, AParams, AOut, S.Text);
    // A "#" table has no identity (nothing makes one with it), and the database's own list is not its to
    // write: it takes no lock on the database.
    if (!S.Name.empty() && S.Name[0] == '#') break;
    try {
      const Variant Name(S.Name);
      TExecResult Ignored;
      RunNative("DELETE FROM main.sqlite_sequence WHERE name = ?1 COLLATE NOCASE", {&Name}, Ignored, S.Text,
                false, nullptr);
    } catch (const EDatabaseError&) {
      // No identity table in the database yet: SQLite makes sqlite_sequence with the first one.
    }
    break;
  }
}

std::vector<std::vector<Variant>> TsqlRunner::SchemaRows(const std::string& ASql,
                                                         std::initializer_list<std::string_view> AValues,
                                                         std::string_view AStatement) {
  std::vector<Variant> Values;
  for (const std::string_view V : AValues) Values.emplace_back(std::string(V));
  std::vector<const Variant*> Bound;
  for (const Variant& V : Values) Bound.push_back(&V);
  TExecResult R;
  Run(ASql, Bound, R, AStatement, nullptr);
  return std::move(R.Result.Rows);
}

void TsqlRunner::DropColumns(const TsqlStatement& S) {
  const auto Raise = [&](int ANumber, const std::string& AMessage) {
    throw EDatabaseError(AMessage, ANumber, "42000", FBackend, S.Text);
  };
  for (const TsqlVar& Drop : S.Vars) {
    const std::string& Column = Drop.Var;
    // Read again for each column: the one before is gone from the definition.
    const auto Tables =
        SchemaRows("SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name = ?1 "
                   "COLLATE NOCASE",
                   {S.Name}, S.Text);
    if (Tables.empty())
      Raise(4902, "Cannot find the object \"" + S.Name +
                      "\" because it does not exist or you do not have permissions.");
    const std::string Table = VarToStr(Tables[0][0]), Definition = VarToStr(Tables[0][1]);
    const auto Columns = SchemaRows(
        "SELECT name, pk, dflt_value IS NOT NULL FROM pragma_table_info(?1, 'main')", {Table}, S.Text);
    const auto Found = std::find_if(Columns.begin(), Columns.end(), [&](const std::vector<Variant>& ARow) {
      return SameWord(VarToStr(ARow[0]), Column);
    });
    if (Found == Columns.end()) {
      if (Drop.Direct) continue; // IF EXISTS
      Raise(4924, "ALTER TABLE DROP COLUMN failed because column '" + Column + "' does not exist in table '" +
                      Table + "'.");
    }
    if (Columns.size() == 1)
      Raise(4923, "ALTER TABLE DROP COLUMN failed because '" + Column +
                      "' is the only data column in table '" + Table +
                      "'. A table must have at least one data column.");
    // What depends on the column, as the server names it where it can be told: a key or unique
    // constraint's name is the server's own choice.
    std::vector<std::string> Dependents;
    const auto Object = [&](std::string_view AKind, const std::string& AName) {
      Dependents.push_back("The " + std::string(AKind) + " '" + AName + "' is dependent on column '" +
                           Column + "'.");
    };
    if ((*Found)[1].AsInt64() > 0) Object("object", "PK_" + Table);
    for (const auto& Index : SchemaRows("SELECT il.name, il.origin FROM pragma_index_list(?1, 'main') AS il, "
                                        "pragma_index_info(il.name, 'main') AS "
                                        "ii WHERE ii.name = ?2 COLLATE NOCASE AND il.origin <> 'pk'",
                                        {Table, Column}, S.Text))
      if (VarToStr(Index[1]) == "u")
        Object("object", "UQ_" + Table);
      else
        Object("index", VarToStr(Index[0]));
    for (const auto& Key :
         SchemaRows("SELECT DISTINCT \"table\" FROM pragma_foreign_key_list(?1, 'main') WHERE \"from\" "
                    "= ?2 COLLATE NOCASE",
                    {Table, Column}, S.Text))
      Object("object", "FK_" + Table + "_" + VarToStr(Key[0]));
    if ((*Found)[2].AsInt64() != 0) Object("object", "DF_" + Table + "_" + Column);
    ChecksOn(Definition, Table, Column, Dependents);
    if (!Dependents.empty()) {
      std::string Message;
      for (const std::string& D : Dependents) Message += D + " ";
      Raise(5074, Message + "ALTER TABLE DROP COLUMN " + Column +
                      " failed because one or more objects access this column.");
    }
    TExecResult Ignored;
    try {
      Run("ALTER TABLE main." + TsqlQuotedName(Table) + " DROP COLUMN " +
              TsqlQuotedName(VarToStr((*Found)[0])),
          {}, Ignored, S.Text, nullptr);
    } catch (const EDatabaseError& E) {
      // What else reads the column in SQLite's schema (a view, a trigger, a computed column, a partial
      // index): the server drops a column a view or trigger reads, and names the others otherwise.
      if (E.NativeCode() != 1) throw;
      throw EDatabaseError("T-SQL construct not supported on SQLite: ALTER TABLE ... DROP COLUMN of a column "
                           "that a view, trigger or computed column reads",
                           NativeNotSupported, "42000", FBackend, S.Text);
    }
  }
  FRowCount = 0;
}

void TsqlRunner::DeclareUnrun(const TsqlNode& N) {
  if (N.NodeKind == TsqlNode::Kind::Statement && N.Stmt.Action == TsqlAction::Declare)
    for (const TsqlVar& V : N.Stmt.Vars) FVars.try_emplace(V.Var, Null());
  for (const TsqlNode& C : N.Children) DeclareUnrun(C);
}

Variant TsqlRunner::Scalar(const TsqlExpr& AExpr, const TParamList& AParams, std::string_view AStatement) {
  TExecResult R;
  RunSql(AExpr, AParams, R, AStatement);
  if (R.Result.Rows.empty() || R.Result.Rows[0].empty()) return Null();
  return R.Result.Rows[0][0];
}

const Variant& TsqlRunner::Var(const std::string& AName, std::string_view AStatement) const {
  auto It = FVars.find(AName);
  if (It == FVars.end())
    throw EDatabaseError("Must declare the scalar variable \"" + AName + "\".", 137, "42000", FBackend,
                         AStatement);
  return It->second;
}

// The value bound to ?(AIndex + 1): a literal of the statement, a batch variable or a client parameter.
const Variant& TsqlRunner::BoundValue(const TsqlExpr& AExpr, std::size_t AIndex, const TParamList& AParams,
                                      std::string_view AStatement) const {
  const std::string& Name = AExpr.Binds[AIndex];
  if (Name[0] == '#') {
    // Most values of a script are its literals: "#n" is read without a call.
    std::size_t N = 0;
    for (std::size_t K = 1; K < Name.size(); ++K) N = N * 10 + static_cast<std::size_t>(Name[K] - '0');
    return AExpr.Literals.at(N);
  }
  if (Name[0] == '@') return Var(Name, AStatement);
  const Variant* V = AParams.Find(std::string_view(Name).substr(1));
  if (!V)
    throw EDatabaseError("No value given for parameter '" + Name.substr(1) + "'", 0, "07002", FBackend,
                         AStatement);
  return *V;
}

void TsqlRunner::RunSql(const TsqlExpr& AExpr, const TParamList& AParams, TExecResult& AOut,
                        std::string_view AStatement) {
  BeforeStatement(AStatement);
  for (const auto& [Literal, Length] : AExpr.Pads)
    if (std::string* Text = AExpr.Literals[Literal].StringIf())
      if (const std::size_t Units = utf8::Utf16Units(*Text); Units < Length)
        Text->append(Length - Units, ' ');
  const std::size_t Count = AExpr.Binds.size();
  FValues.resize(Count);
  if (Count == AExpr.Literals.size()) {
    // Each literal adds its value and its bind together: binds as many as the literals are those literals,
    // in order (most statements of a script).
    for (std::size_t I = 0; I < Count; ++I) FValues[I] = &AExpr.Literals[I];
  } else {
    for (std::size_t I = 0; I < Count; ++I) FValues[I] = &BoundValue(AExpr, I, AParams, AStatement);
  }
  const TextColumnsOf Texts(FTextColumns, AExpr.TextColumns);
  Run(AExpr.Sql, FValues, AOut, AStatement, &AExpr.Native);
}

void TsqlRunner::RunNativeSql(const std::string& ASql, const std::vector<const Variant*>& AValues,
                              TExecResult& AOut, std::string_view AStatement) {
  CheckNotLost(AStatement);
  const TextColumnsOf Texts(FTextColumns, {}); // its own, also when an emulated function runs it mid-step
  Run(ASql, AValues, AOut, AStatement, nullptr);
}

void TsqlRunner::Run(const std::string& ASql, const std::vector<const Variant*>& AValues, TExecResult& AOut,
                     std::string_view AStatement, TsqlNativeHint* AHint) {
  // A script repeats its statements' first words: their kind is worked out once for each, and kept in the
  // expression's hint, so that a statement run again is not read at all (its text is seldom in a cache).
  std::uint8_t Bits = AHint != nullptr ? AHint->Kind : 0;
  if (Bits == 0) {
    const std::uint64_t Head = KindHead(ASql);
    const std::size_t Place = static_cast<std::size_t>((Head * 0x9E3779B97F4A7C15u) >> 62);
    if (Head != 0 && Head == FKindHeads[Place]) {
      Bits = FKindBits[Place];
    } else {
      const NativeKind Of = KindOf(ASql);
      Bits = static_cast<std::uint8_t>(8 | (Of.Insert ? 1 : 0) | (Of.Changes ? 2 : 0) | (Of.Ddl ? 4 : 0));
      FKindHeads[Place] = Head;
      FKindBits[Place] = Bits;
    }
    if (AHint != nullptr) AHint->Kind = Bits;
  }
  const NativeKind Kind{(Bits & 1) != 0, (Bits & 2) != 0, (Bits & 4) != 0};
  const auto [Insert, Changes, Ddl] = Kind;
  std::int64_t Rows = 0;
  try {
    if (Changes || Ddl) TakeWriteLock(ASql, AStatement);
    if (Ddl) {
      // A schema change gives no rows: SQLite's ALTER TABLE ... ADD of a column with a CHECK reports the
      // columns of the query it checks the rows by, which are not the batch's result.
      TExecResult None;
      None.HasResult = true;
      Rows = RunNative(ASql, AValues, None, AStatement, Changes, AHint);
    } else {
      Rows = RunNative(ASql, AValues, AOut, AStatement, Changes, AHint);
    }
  } catch (...) {
    RaiseFailure(AStatement);
  }
  FLastError = 0;
  FRowCount = Rows;
  if (FInBatch && FTranNest == 0 && (Changes || Ddl)) FBatchWork = true;
  TsqlKnownInserts Known;
  CollectInserts(ASql, Insert && Rows > 0, Known, FInserts);
  if (Insert && Rows > 0) // the statement's own row, not a trigger's
    FScopeIdentity =
        Known.OwnRowId && IsIdentityTable(InsertTarget(ASql, AHint)) ? Known.OwnRowId : std::nullopt;
  if (Known.Any || !FInserts.empty()) {
    // The server's @@IDENTITY: the last identity value the statement gave, NULL when it gave none.
    std::optional<std::int64_t> Id = Known.Identity;
    for (const TsqlInsert& I : FInserts)
      if (IsIdentityTable(I.Table)) Id = I.RowId;
    FIdentity = Id;
  }
  if (Ddl) {
    ++FDdlRun;
    ForgetSchema();
  }
}

void TsqlRunner::RaiseFailure(std::string_view AStatement) {
  // The client's transaction outside a batch (a batch's is followed when the batch is undone).
  const bool Lost = TranEndedByCurrent(FTranNest > 0 && !FInBatch);
  FErrors.RaiseCurrent(AStatement, Lost);
}

bool TsqlRunner::TranEndedByCurrent(bool AClient) noexcept {
  AfterError(CurrentNativeCode());
  if (!AClient || FBroken || !HandleOpen() || EngineInTransaction()) return false;
  MarkLost();
  return true;
}

void TsqlRunner::MarkLost() noexcept {
  FLost = true;
  FTranNest = 0;
  FSavepoints.clear();
  FollowRollbackAfterError(-2);
}

void TsqlRunner::ForgetSchema() {
  ForgetIdentityTables();
  FTranslations.clear(); // they may depend on the columns' types
  FTranslationEviction.Clear();
  FTranslationBytes = 0;
  FShapes.Clear();
  SchemaChanged();
}

void TsqlRunner::FollowRollback(std::int64_t ABefore) {
  if (ABefore >= 0 && ABefore == SchemaVersionNow()) return;
  ++FDdlRun; // the script's reader reads what follows anew
  ForgetSchema();
}

void TsqlRunner::FollowRollbackAfterError(std::int64_t ABefore) noexcept {
  try {
    FollowRollback(ABefore);
  } catch (...) {
    FollowRollback(-2); // reads nothing
  }
}

std::int64_t TsqlRunner::SchemaVersionOrUnknown() noexcept {
  try {
    return SchemaVersionNow();
  } catch (...) {
    return -2;
  }
}

void TsqlRunner::FollowSchema() {
  if (SchemaVersionMoved()) ForgetSchema();
}

void TsqlRunner::ForgetIdentityTables() {
  FIdentityTables.clear();
  FLastIdentityTable = nullptr;
}

const bool* TsqlRunner::KnownIdentityTable(std::string_view ATable) {
  // A script inserts into one table row after row: the table asked about last is found without hashing.
  if (FLastIdentityTable && FLastIdentityTable->first == ATable) return &FLastIdentityTable->second;
  const auto It = FIdentityTables.find(ATable);
  if (It == FIdentityTables.end()) return nullptr;
  FLastIdentityTable = &*It;
  return &It->second;
}

std::string_view TsqlRunner::InsertTarget(const std::string& ASql, TsqlNativeHint* AHint) {
  // A script repeats its INSERTs' texts (their values are bound), alternating several of them: each is read
  // once while it repeats, and each statement keeps where its target stands in its text.
  if (AHint != nullptr && AHint->TargetKnown)
    return std::string_view(ASql).substr(AHint->TargetAt, AHint->TargetLength);
  if (ASql != FInsertSql) {
    FInsertTarget = TsqlInsertTarget(ASql);
    FInsertSql = ASql.size() <= CachedSqlMaxLength ? ASql : std::string();
  }
  // Any place of the same bytes will do; none where quotes doubled a character of the name.
  if (AHint != nullptr) {
    const std::size_t At = ASql.find(FInsertTarget);
    if (At <= UINT32_MAX && FInsertTarget.size() <= UINT16_MAX) {
      AHint->TargetAt = static_cast<std::uint32_t>(At);
      AHint->TargetLength = static_cast<std::uint16_t>(FInsertTarget.size());
      AHint->TargetKnown = true;
    }
  }
  return FInsertTarget;
}

bool TsqlRunner::IsIdentityTable(std::string_view ATable) {
  if (const bool* Known = KnownIdentityTable(ATable)) return *Known;
  // An identity (AUTOINCREMENT) table has its row in sqlite_sequence from its first insert on, and SQLite
  // writes that row with every insert; the question is asked after the insert, so the row is there. (The
  // table's CREATE text would also match a column or a default that merely mentions the word.)
  bool Result = false;
  if (!ATable.empty()) {
    try {
      TExecResult R;
      const Variant Name(std::string{ATable});
      // Named as a statement wrote it: SQLite's names match without regard to the case of A to Z.
      RunNative("SELECT 1 FROM main.sqlite_sequence WHERE upper(name) = upper(?1)", {&Name}, R, {}, false,
                nullptr);
      Result = !R.Result.Rows.empty();
    } catch (const EDatabaseError&) {
      // No identity table in the database yet: SQLite makes sqlite_sequence with the first one.
    }
  }
  FLastIdentityTable = &*FIdentityTables.emplace(std::string(ATable), Result).first;
  return Result;
}

void TsqlRunner::ExecProc(const TsqlStatement& S, const TParamList& AParams) {
  std::vector<Variant> Args;
  Args.reserve(S.Vars.size());
  for (const TsqlVar& A : S.Vars)
    Args.push_back(A.Var.empty() ? Scalar(A.Value, AParams, S.Text) : Var(A.Var, S.Text));
  BeforeStatement(S.Text);
  // The procedure's inserts are of its own scope.
  const std::optional<std::int64_t> Scope = FScopeIdentity;
  CallProcedure(S.Name, Args, S.Text);
  FScopeIdentity = Scope;
  for (std::size_t I = 0; I < S.Vars.size(); ++I)
    if (!S.Vars[I].Var.empty()) FVars[S.Vars[I].Var] = Args[I];
}

// ---- transactions ----

bool TsqlRunner::InTran() const {
  if (FLost) return true; // until the client rolls back, as @@TRANCOUNT of a doomed transaction
  return HandleOpen() && !FBroken && EngineInTransaction() && !(FInBatch && FTranNest == 0);
}

int TsqlRunner::TranCount() const {
  return InTran() ? std::max(1, FTranNest) : 0;
}

void TsqlRunner::NativeExec(const std::string& ASql, std::string_view AStatement) {
  TExecResult Ignored;
  try {
    RunNative(ASql, {}, Ignored, AStatement, false, nullptr);
  } catch (...) {
    AfterError(CurrentNativeCode());
    throw;
  }
}

// The first write of a transaction waits for the write lock up to the lock time-out, as the server waits for
// its locks. SQLite's deferred transaction would instead answer "busy" at once when another writer committed
// after this one's reads began (its snapshot is stale); the server reads committed data at each statement, so
// a transaction that has only read ends its read and starts again holding the write lock, with its savepoints
// (nothing was written, so every one of them is the transaction's start); where its open cursors hold the
// old snapshot, the driver has them read their rows ahead (NativeBeginWrite). A transaction that wrote "#"
// tables is never ended here: its rollback must undo them. Its statement takes the lock in place (the driver
// waits for it), which SQLite refuses only where another connection committed since the snapshot: a lock
// time-out, the transaction kept.
// Between the end of the read and the beginning of the write the client's transaction lives in the runner
// alone. An error of the engine's there (a lock time-out, a temporary folder that cannot take the rows read
// ahead) ends only the statement: the transaction, which had only read, begins again. Anything else (no
// memory), or a transaction that cannot begin again, ends the client's transaction in the open: it is lost.
void TsqlRunner::TakeWriteLock(std::string_view ASql, std::string_view AStatement) {
  if (FBatchWriteLock) return; // a batch holds it until it ends
  if (!(InTran() || FInBatch)) return;
  if (EngineHoldsWriteLock()) {
    FBatchWriteLock = FInBatch;
    return;
  }
  if (WritesTempOnly(ASql) || EngineWroteTemp()) return;
  const auto Savepoints = [&] {
    for (const std::string& Name : FSavepoints) NativeExec("SAVEPOINT " + TsqlQuotedName(Name), AStatement);
  };
  // An error of a native statement while the engine has no transaction clears the count (AfterError): the
  // client's nesting is kept here.
  const int Nest = FTranNest;
  NativeExec("COMMIT", AStatement);
  try {
    NativeBeginWrite(AStatement);
    Savepoints();
    FTranNest = Nest;
    FBatchWriteLock = FInBatch;
    return;
  } catch (...) {
    // The state first, without allocating: the engine's error keeps the transaction, which begins again
    // below; anything else ends it (in a batch, the batch's undo takes it on).
    FLastError = CurrentNativeCode();
    FTranNest = Nest;
    const bool Alive = !FBroken && HandleOpen();
    bool Keep = false;
    try {
      throw;
    } catch (const EDatabaseError&) {
      Keep = true;
    } catch (...) {
    }
    const bool Lost = Alive && !FInBatch;
    if (!Keep && Lost) MarkLost();
    const auto EndEngineTran = [&] {
      try {
        if (Alive && EngineInTransaction()) NativeRollback(AStatement);
      } catch (...) {
        // The error that ended the write is the one to report.
      }
    };
    EndEngineTran(); // a write transaction whose savepoints could not all be set again
    if (Keep && Alive) {
      try {
        NativeExec("BEGIN", AStatement);
        Savepoints();
        FTranNest = Nest;
      } catch (...) {
        if (Lost) MarkLost();
        FTranNest = FInBatch ? Nest : 0; // the batch's undo finds the engine's transaction gone
        EndEngineTran();
        Keep = false;
      }
    }
    // In a batch, the batch is undone, and the client's transaction with it.
    FErrors.RaiseCurrent(AStatement, !Keep && Lost);
  }
}

void TsqlRunner::BeginTran(std::string_view AStatement) {
  CheckNotLost(AStatement);
  FRowCount = 0;
  if (InTran()) {
    FTranNest =
        std::max(FTranNest, 1) + 1; // the server counts nested BEGINs; only the outermost COMMIT commits
    return;
  }
  if (FInBatch) {
    MakeSavepoint(ClientSavepoint, AStatement);
    FBegunAfterWork = FBatchWork;
    FTranNest = 1;
    return;
  }
  try {
    NativeBegin(AStatement);
  } catch (...) {
    FErrors.RaiseCurrent(AStatement, false);
  }
  FTranNest = 1;
  FSavepoints.clear();
}

// Inside a batch the engine's transaction ends with the batch: the client's ends at its savepoint, or, begun
// before the batch, becomes the batch's own.
bool TsqlRunner::EndClientTranInBatch(bool ARollback, std::string_view AStatement) {
  if (!FInBatch) return false;
  const auto It = std::find(FSavepoints.begin(), FSavepoints.end(), ClientSavepoint);
  if (It != FSavepoints.end()) {
    if (ARollback) NativeExec(std::string("ROLLBACK TO ") + ClientSavepoint, AStatement);
    NativeExec(std::string("RELEASE ") + ClientSavepoint, AStatement);
    FSavepoints.erase(It, FSavepoints.end());
  } else if (ARollback) {
    // All of the client's transaction goes, as on the server; the rest of the batch runs in one of its own.
    NativeRollback(AStatement);
    FSavepoints.clear();
    FTranNest = 0;
    NativeBegin(AStatement);
  } else {
    FBatchWork = true; // what the client committed must not be taken along by a transaction begun later
  }
  FTranNest = 0;
  return true;
}

void TsqlRunner::CommitTran(std::string_view AStatement) {
  CheckNotLost(AStatement);
  FRowCount = 0;
  if (!InTran()) {
    FTranNest = 0;
    throw EDatabaseError("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.", 3902,
                         "25000", FBackend, AStatement);
  }
  if (FTranNest > 1) {
    --FTranNest;
    return;
  }
  if (EndClientTranInBatch(false, AStatement)) return;
  try {
    NativeCommit(AStatement);
  } catch (...) {
    FLastError = CurrentNativeCode();
    FTranNest = 0;
    if (FBroken || !HandleOpen()) FErrors.RaiseCurrent(AStatement, false);
    // Nothing of the transaction is kept: the client is told, and takes note with a rollback. A failed
    // COMMIT may leave the engine's transaction open; it is ended, so that nothing half done remains (a
    // rollback that fails leaves it to the client's).
    MarkLost();
    try {
      if (EngineInTransaction()) NativeRollback(AStatement);
    } catch (...) {
      // The commit's error is the one to report.
    }
    FErrors.RaiseCurrent(AStatement, true);
  }
  FTranNest = 0;
}

void TsqlRunner::RollbackTran(std::string_view AStatement) {
  FRowCount = 0;
  if (FLost) {
    // The engine rolled it back already, or a rollback failed before: the client has taken note, and what is
    // left of it goes now (until it has, the transaction stays lost).
    if (!FBroken && HandleOpen() && EngineInTransaction()) {
      try {
        NativeRollback(AStatement);
      } catch (...) {
        FErrors.RaiseCurrent(AStatement, false);
      }
    }
    FLost = false;
    FTranNest = 0;
    return;
  }
  const bool Open = InTran();
  if (!Open) {
    FTranNest = 0;
    return;
  }
  // A rollback that undoes a schema change leaves what was read of the schema wrong.
  const std::int64_t Before = SchemaVersionOrUnknown();
  if (FInBatch) {
    EndClientTranInBatch(true, AStatement);
  } else {
    // Until the engine has rolled back, nothing but a rollback is taken: a failed rollback must not let the
    // transaction's work be committed later.
    FTranNest = 0;
    FLost = true;
    try {
      NativeRollback(AStatement);
    } catch (...) {
      FErrors.RaiseCurrent(AStatement, false);
    }
    FLost = false;
  }
  FollowRollbackAfterError(Before);
}

void TsqlRunner::MakeSavepoint(std::string_view AName, std::string_view AStatement) {
  // Room and name first: once the engine holds the savepoint, the list of them takes it without allocating.
  std::string Name(AName);
  RoomForOneMore(FSavepoints);
  NativeExec("SAVEPOINT " + TsqlQuotedName(AName), AStatement);
  FSavepoints.push_back(std::move(Name));
}

void TsqlRunner::Savepoint(const TsqlStatement& S, bool ARollback) {
  if (!InTran()) {
    // A SQLite savepoint outside a transaction would start one; the server refuses instead.
    if (ARollback)
      throw EDatabaseError("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.", 3903,
                           "25000", FBackend, S.Text);
    throw EDatabaseError("Cannot issue SAVE TRANSACTION when there is no active transaction.", 628, "25000",
                         FBackend, S.Text);
  }
  if (!ARollback && !FSavepoints.empty() && FSavepoints.back() == S.Name) {
    // The server rolls back only to the latest savepoint of a name, so the one it replaces is let go: a
    // transaction that saves one name before each change keeps one savepoint instead of a stack that every
    // page written must be checked against.
    NativeExec("RELEASE SAVEPOINT " + TsqlQuotedName(S.Name), S.Text);
    FSavepoints.pop_back();
  }
  if (!ARollback) {
    MakeSavepoint(S.Name, S.Text);
    return;
  }
  NativeExec("ROLLBACK TO SAVEPOINT " + TsqlQuotedName(S.Name), S.Text);
  // SQLite keeps the savepoint rolled back to and releases the later ones.
  for (std::size_t I = FSavepoints.size(); I > 0; --I)
    if (FSavepoints[I - 1] == S.Name) {
      FSavepoints.resize(I);
      break;
    }
}

void TsqlRunner::AfterError(int ANativeCode) noexcept {
  FLastError = ANativeCode;
  // SQLite rolls a transaction back by itself after some errors (a full disk or temporary folder, an I/O
  // error, an interrupted statement).
  if (!FBroken && HandleOpen() && !EngineInTransaction()) FTranNest = 0;
}

void TsqlRunner::CheckNotLost(std::string_view AStatement) const {
  if (!FLost) return;
  try {
    throw EDatabaseError("The current transaction cannot be committed and cannot support operations that "
                         "write to the log file. Roll back the transaction.",
                         NativeTransactionLost, "25000", FBackend, AStatement);
  } catch (const std::bad_alloc&) {
    FErrors.Raise(true);
  }
}

// ---- the session ----

void TsqlRunner::StartSession() {
  FSpid = NextSpid.fetch_add(1);
  FIdentity.reset();
  FScopeIdentity.reset();
  FRowCount = 0;
  FLastError = 0;
  FTranNest = 0;
  FBroken = false;
  FLost = false;
  FVars.clear();
  ForgetIdentityTables();
  // The connection may have opened another database: what was translated read the columns of the last one.
  FTranslations.clear();
  FTranslationEviction.Clear();
  FTranslationBytes = 0;
  FShapes.Clear();
}

void TsqlRunner::EndSession() {
  FTranNest = 0;
  FLost = false;
  ForgetIdentityTables();
}

void TsqlRunner::MarkBroken() {
  FBroken = true;
  FTranNest = 0;
  FLost = false;
}

void TsqlRunner::CheckAlive(std::string_view AStatement) {
  if (FBroken) RaiseNetworkError(AStatement);
  if (!HandleOpen()) throw EDatabaseError("Connection is closed", 0, "08003", FBackend, AStatement);
}

void TsqlRunner::RaiseNetworkError(std::string_view AStatement, std::string_view ADetail) {
  FLastError = NativeGeneralNetworkError;
  throw EDatabaseError("General network error. Check your network documentation. [" + std::string(ADetail) +
                           "]",
                       NativeGeneralNetworkError, "08S01", FBackend, AStatement);
}

} // namespace kalvero::sql
