#include "platform/sql/tsql/TsqlScan.h"

namespace kalvero::sql::translate {

bool TsqlScan::BindsParam(const TsqlStatement& St) {
  return std::any_of(St.Expr.Binds.begin(), St.Expr.Binds.end(),
                     [](const std::string& B) { return B[0] == ':'; });
}

bool TsqlScan::AnyWord(std::size_t B, std::size_t E, std::string_view W) const {
  for (std::size_t I = B; I < E; ++I)
    if (Tok(I).Kind == TokKind::Word && SameWord(Text(I), W)) return true;
  return false;
}

namespace {

// Whether AText is digits only, read into AValue in the same pass (a repeated statement's numbers are read by
// the million).
bool WholeDigits(std::string_view AText, std::int64_t& AValue) {
  std::int64_t N = 0;
  for (const char C : AText) {
    const auto Digit = static_cast<unsigned>(static_cast<unsigned char>(C)) - '0';
    if (Digit > 9) return false;
    N = N * 10 + static_cast<std::int64_t>(Digit);
  }
  AValue = N;
  return true;
}

// A keyword's FoldedWord, made at compile time wherever it is named: a call left to run time is a loop over
// its bytes, and the reader compares every statement's words with several.
template <std::size_t N> consteval std::uint64_t Keyword(const char (&AWord)[N]) {
  static_assert(N - 1 <= 8, "FoldedWord tells words of at most eight bytes");
  return FoldedWord({AWord, N - 1});
}

} // namespace

bool TsqlScan::LiteralValue(const Token& K, Variant& V) const {
  const std::string_view X = K.Text(S);
  if (K.Kind == TokKind::String || K.Kind == TokKind::NString) {
    if (std::string* Held = V.StringIf())
      AssignStringValue(*Held, S, K); // a repeated statement's literal takes over the earlier one's room
    else
      V = Variant(StringValue(S, K));
  } else if (std::int64_t N = 0; X.size() <= 18 && WholeDigits(X, N)) {
    // A whole number of up to 18 digits fits 64 bits: read without from_chars, into the room it had.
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

TsqlParamKind TsqlScan::ParamKindAt(std::size_t I) const {
  const std::string_view Name = Text(I).substr(1);
  // Each entry: its kind, the name's length, ':' and the name (see TsqlTarget::ParamKinds).
  for (std::size_t At = 0; At < ParamKinds.size();) {
    std::size_t Length = 0, K = At + 1;
    while (K < ParamKinds.size() && ParamKinds[K] >= '0' && ParamKinds[K] <= '9')
      Length = Length * 10 + static_cast<std::size_t>(ParamKinds[K++] - '0');
    if (K >= ParamKinds.size() || ParamKinds[K] != ':' || Length > ParamKinds.size() - K - 1) break;
    if (SameWord(ParamKinds.substr(K + 1, Length), Name)) return static_cast<TsqlParamKind>(ParamKinds[At]);
    At = K + 1 + Length;
  }
  return TsqlParamKind::Untyped;
}

namespace {

// LowerAscii(IdentName(ASource, K)) in one copy: the names of every table item are read so.
std::string LowerIdent(std::string_view ASource, const Token& K) {
  std::string R = K.Kind == TokKind::Word ? std::string(K.Text(ASource)) : IdentName(ASource, K);
  for (char& C : R) C = AsciiLowerChar(C);
  return R;
}

} // namespace

std::size_t TsqlScan::TableItem(std::size_t I, std::size_t E, bool AColumnListFollows) {
  if (I >= E || !IsIdent(I) || (Tok(I).Kind == TokKind::Word && IsClauseWord(I))) return I;
  std::string Name = LowerIdent(S, Tok(I));
  std::size_t J = I + 1;
  while (J < E && IsPunct(J, '.')) {
    ++J;
    if (IsPunct(J, '.')) ++J;
    if (!IsIdent(J)) break;
    Name = LowerIdent(S, Tok(J));
    ++J;
  }
  if (IsPunct(J, '(') && !AColumnListFollows) return J; // a function, not a table
  if (!HasAnyOf(Name, "|,'")) {
    if (!Tables.empty()) Tables += ',';
    Tables += Name;
  }
  std::string Alias;
  if (IsWord(J, "AS") && IsAliasAt(J + 1)) {
    Alias = LowerIdent(S, Tok(J + 1));
    J += 2;
  } else if (J < E && IsAliasAt(J)) {
    Alias = LowerIdent(S, Tok(J));
    ++J;
  }
  if (!Alias.empty()) Aliases.emplace_back(Alias, Name);
  return J;
}

bool TsqlScan::IsAliasName(const std::string& ALower) const {
  for (const auto& A : Aliases)
    if (A.first == ALower) return true;
  return false;
}

namespace {

// ALower == LowerAscii(AText), without making the lower-cased copy.
bool SameLower(std::string_view ALower, std::string_view AText) {
  if (ALower.size() != AText.size()) return false;
  for (std::size_t I = 0; I < AText.size(); ++I)
    if (ALower[I] != AsciiLowerChar(AText[I])) return false;
  return true;
}

// Copies AText to ATo lower-cased (A-Z only, as LowerAscii); false when it holds a byte a column's key
// cannot hold ('|', ',' or '\'', which lower-casing leaves as they are).
bool PutKeyName(char* ATo, std::string_view AText) {
  for (std::size_t I = 0; I < AText.size(); ++I) {
    const char C = AText[I];
    if (C == '|' || C == ',' || C == '\'') return false;
    ATo[I] = AsciiLowerChar(C);
  }
  return true;
}

// The answer of the column lookups for a range that names no column.
const std::string NoColumn;

// A == B, inline and eight bytes at a time: names are short, and a call of memcmp costs more than their
// bytes. The same token asked for again is the same bytes.
bool SameText(std::string_view A, std::string_view B) {
  const std::size_t N = A.size();
  if (N != B.size()) return false;
  if (A.data() == B.data()) return true;
  if (N < 8) {
    for (std::size_t I = 0; I < N; ++I)
      if (A[I] != B[I]) return false;
    return true;
  }
  const auto Eight = [](const char* P) {
    std::uint64_t X;
    std::memcpy(&X, P, 8);
    return X;
  };
  for (std::size_t I = 0; I + 8 < N; I += 8)
    if (Eight(A.data() + I) != Eight(B.data() + I)) return false;
  return Eight(A.data() + N - 8) == Eight(B.data() + N - 8); // the last eight, overlapping the others
}
bool SameAliases(const std::vector<std::pair<std::string, std::string>>& A,
                 const std::vector<std::pair<std::string, std::string>>& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (!SameText(A[I].first, B[I].first) || !SameText(A[I].second, B[I].second)) return false;
  return true;
}

} // namespace

std::string TsqlScan::ColumnKeyOf(std::string_view AQualifier, std::string_view AColumn) const {
  // Made in one piece: the table's part, then the column's.
  std::string_view Table;
  bool Lower = false; // Table is the qualifier as written, lower-cased as it is put in
  if (!AQualifier.empty()) {
    const std::string* Of = nullptr;
    for (const auto& [Alias, AliasOf] : Aliases)
      if (SameLower(Alias, AQualifier)) {
        Of = &AliasOf;
        break;
      }
    Table = Of != nullptr ? std::string_view(*Of) : AQualifier;
    Lower = Of == nullptr;
  } else {
    if (Tables.empty()) return {};
    Table = Tables;
  }
  std::string R(Table.size() + 1 + AColumn.size(), '|');
  if (!PutKeyName(R.data() + Table.size() + 1, AColumn)) return {};
  if (!Lower)
    std::memcpy(R.data(), Table.data(), Table.size());
  else if (!PutKeyName(R.data(), Table))
    return {};
  return R;
}

std::string TsqlScan::SqlText(std::string_view AText) {
  std::string R = "'";
  for (char C : AText) {
    R += C;
    if (C == '\'') R += '\'';
  }
  return R + "'";
}

bool TsqlScan::IsDateType(std::string_view AType) {
  const TsqlTypeInfo* T = FindTsqlType(AType);
  return T && T->IsDate();
}

const std::string& TsqlScan::ColumnKey(std::size_t B, std::size_t E) const {
  std::size_t Qualifier = SIZE_MAX, Column = 0;
  if (E == B + 1 && IsNameToken(B)) {
    Column = B;
  } else if (E == B + 3 && IsIdent(B) && IsPunct(B + 1, '.') && IsNameToken(B + 2)) {
    Qualifier = B;
    Column = B + 2;
  } else if (E == B + 5 && IsIdent(B) && IsPunct(B + 1, '.') && IsIdent(B + 2) && IsPunct(B + 3, '.') &&
             IsNameToken(B + 4)) {
    Qualifier = B + 2;
    Column = B + 4;
  } else {
    return NoColumn;
  }
  if (!SameText(Tables, AnswerTables) || !SameAliases(Aliases, AnswerAliases)) {
    AnswerTables = Tables;
    AnswerAliases = Aliases;
    ++AnswerScope;
  }
  const std::string_view QualifierText = Qualifier == SIZE_MAX ? std::string_view{} : Text(Qualifier);
  const std::string_view ColumnText = Text(Column);
  // Any spread of the names over the slots does: a statement names a few columns.
  ColumnAnswer& A = ColumnAnswers[(ColumnText.size() * 7 + static_cast<unsigned char>(ColumnText.back()) +
                                   QualifierText.size()) %
                                  ColumnAnswers.size()];
  if (A.Scope == AnswerScope && SameText(A.Column, ColumnText) && SameText(A.Qualifier, QualifierText))
    return A.Key;
  // A word is its own name: only a quoted one is unquoted into a string of its own.
  const auto Name = [this](std::size_t I, std::string& ABuf) -> std::string_view {
    const Token& K = Tok(I);
    if (K.Kind != TokKind::BracketIdent && K.Kind != TokKind::QuotedIdent) return K.Text(S);
    ABuf = IdentName(S, K);
    return ABuf;
  };
  std::string QBuf, CBuf;
  A.Key = ColumnKeyOf(Qualifier == SIZE_MAX ? std::string_view{} : Name(Qualifier, QBuf), Name(Column, CBuf));
  A.Scope = AnswerScope;
  A.Qualifier = QualifierText;
  A.Column = ColumnText;
  return A.Key;
}

const std::string& TsqlScan::IsNullColumnKey(std::size_t AOpen, std::size_t AClose) const {
  std::size_t End = AOpen + 2;
  while (End + 1 < AClose && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
  if (End >= AClose || !IsPunct(End, ',') || !IsIdent(AOpen + 1)) return NoColumn;
  return ColumnKeyStartingAt(AOpen + 1, End);
}

std::size_t TsqlScan::CloseOf(std::size_t AOpen, std::size_t E) const {
  int Depth = 0;
  for (std::size_t K = AOpen; K < E; ++K)
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')') && --Depth == 0)
      return K;
  return E;
}

const std::string& TsqlScan::ColumnKeyEndingAt(std::size_t J, std::size_t B) const {
  if (J > B && Has(J) && IsPunct(J, ')')) {
    int Depth = 0;
    for (std::size_t K = J + 1; K-- > B;)
      if (IsPunct(K, ')'))
        ++Depth;
      else if (IsPunct(K, '(') && --Depth == 0)
        return K > B && IsWord(K - 1, "ISNULL") ? IsNullColumnKey(K, J) : NoColumn;
    return NoColumn;
  }
  if (J < B || !Has(J) || !IsNameToken(J)) return NoColumn;
  std::size_t Start = J;
  while (Start >= B + 2 && IsPunct(Start - 1, '.') && IsIdent(Start - 2)) Start -= 2;
  if (Start > B && (IsArithAt(Start - 1) || IsPunct(Start - 1, '.'))) return NoColumn;
  return ColumnKey(Start, J + 1);
}

bool TsqlScan::BareColumnEndsAt(std::size_t J, std::size_t B) const {
  if (J < B || !Has(J) || !IsNameToken(J) || IsPunct(J + 1, '(')) return false;
  std::size_t Start = J;
  while (Start >= B + 2 && IsPunct(Start - 1, '.') && IsIdent(Start - 2)) Start -= 2;
  return !(Start > B && (IsArithAt(Start - 1) || IsPunct(Start - 1, '.')));
}

bool TsqlScan::BareColumnStartsAt(std::size_t I, std::size_t E) const {
  if (I >= E || !IsNameToken(I)) return false;
  std::size_t End = I + 1;
  while (End + 1 < E && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
  return !(End < E && (IsArithAt(End) || IsPunct(End, '(') || IsWord(End, "COLLATE")));
}

const std::string& TsqlScan::ColumnKeyStartingAt(std::size_t I, std::size_t E) const {
  if (I + 1 < E && IsWord(I, "ISNULL") && IsPunct(I + 1, '(')) {
    const std::size_t Close = CloseOf(I + 1, E);
    return Close < E && (Close + 1 >= E || !IsArithAt(Close + 1)) ? IsNullColumnKey(I + 1, Close) : NoColumn;
  }
  if (I >= E || !IsIdent(I)) return NoColumn;
  std::size_t End = I + 1;
  while (End + 1 < E && IsPunct(End, '.') && IsIdent(End + 1)) End += 2;
  if (End < E && (IsArithAt(End) || IsPunct(End, '(') || IsWord(End, "COLLATE"))) return NoColumn;
  return ColumnKey(I, End);
}

std::size_t TsqlScan::MatchForward(std::size_t I, std::size_t E, std::string_view AText) const {
  const std::size_t Close = CloseOf(I, E);
  if (Close == E) Refuse("unbalanced parentheses", AText);
  return Close;
}

std::size_t TsqlScan::MatchBackward(std::size_t J, std::size_t B, std::string_view AText) const {
  int Depth = 0;
  for (std::size_t K = J + 1; K-- > B;) {
    if (IsPunct(K, ')'))
      ++Depth;
    else if (IsPunct(K, '(') && --Depth == 0)
      return K;
  }
  Refuse("unbalanced parentheses", AText);
}

std::size_t TsqlScan::CaseEnd(std::size_t I, std::size_t E, std::string_view AText) const {
  int Depth = 0;
  for (std::size_t J = I; J < E; ++J) {
    if (IsWord(J, "CASE"))
      ++Depth;
    else if (IsWord(J, "END") && --Depth == 0)
      return J;
  }
  Refuse("CASE without END", AText);
}

std::size_t TsqlScan::CaseStart(std::size_t J, std::size_t B, std::string_view AText) const {
  int Depth = 0;
  for (std::size_t K = J + 1; K-- > B;) {
    if (IsWord(K, "END"))
      ++Depth;
    else if (IsWord(K, "CASE") && --Depth == 0)
      return K;
  }
  Refuse("END without CASE", AText);
}

bool TsqlScan::IsOperandEnd(std::size_t I) const {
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

std::size_t TsqlScan::OperandEnd(std::size_t I, std::size_t E, std::string_view AText) const {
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

std::size_t TsqlScan::OperandStart(std::size_t J, std::size_t B, std::string_view AText) const {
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

std::size_t TsqlScan::ExpressionStart(std::size_t J, std::size_t B, std::size_t E,
                                      std::string_view AText) const {
  std::size_t First = OperandStart(J, B, AText);
  while (First >= B + 2 && IsBinaryArithIn(First - 1, B, E)) First = OperandStart(First - 2, B, AText);
  return First;
}

std::size_t TsqlScan::ItemEnd(std::size_t I, std::size_t E) const {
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

namespace {

// The classes of an operator's token of ALen bytes at A (see KwOpen).
std::uint32_t OperatorClass(const char* A, std::size_t ALen) {
  const char C = A[0];
  if (ALen == 1) {
    switch (C) {
    case '(':
      return KwOpen;
    case ')':
      return KwClose;
    case ';':
      return KwSemicolon;
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '&':
    case '|':
    case '^':
      return KwArith;
    case '=':
    case '<':
    case '>':
      return KwComparison;
    default:
      return 0;
    }
  }
  if (ALen != 2) return 0;
  const char D = A[1];
  if (C == '|' && D == '|') return KwArith;
  if (D == '=') return C == '!' || C == '<' || C == '>' ? KwComparison : 0;
  return (C == '<' && D == '>') || (C == '!' && (D == '<' || D == '>')) ? KwComparison : 0;
}

} // namespace

bool TsqlScan::ReadTo(std::size_t I) const {
  while (!Lexed && I >= Base + T.size()) {
    // A few tokens at a time: a script read from its bytes drops what was read past the statement at hand.
    // Read into the tokens' own room, so that they are not copied again.
    const std::size_t From = T.size();
    T.resize(From + ReadBatch);
    std::size_t Count = From;
    try {
      Lexed = !Lexer.Read(T.data(), From + ReadBatch, Count);
    } catch (...) {
      Keep(From, Count); // the tokens before a literal left open
      throw;
    }
    Keep(From, Count);
  }
  return I < Base + T.size();
}

void TsqlScan::Keep(std::size_t AFrom, std::size_t ACount) const {
  // Each word is classified once, as it is read; the parser and the rewriter ask about it several times. So
  // are the parentheses and semicolons FindEnd looks for. The classes of the other tokens are 0, as resize
  // leaves them.
  T.resize(ACount);
  Kw.resize(ACount);
  Folded.resize(ACount);
  const Token* Tokens = T.data();
  std::uint32_t* Classes = Kw.data();
  std::uint64_t* Words = Folded.data();
  for (std::size_t K = AFrom; K < ACount; ++K) {
    const Token& X = Tokens[K];
    if (X.Kind == TokKind::Word) {
      // As WordClass, told by the length already known (a word has at least one byte).
      if (X.Len <= 8) {
        const std::uint64_t F = FoldedShortWordAt(S, X);
        Words[K] = F;
        Classes[K] = ShortWordClass(F);
      } else if (X.Len < 32) {
        Classes[K] = LongWordClass(X.Text(S));
      }
    } else if (X.Kind == TokKind::Punct) {
      Classes[K] = OperatorClass(S.data() + X.Pos, X.Len);
    }
  }
  Avail = ACount;
}

std::size_t TsqlScan::Count() const {
  ReadTo(SIZE_MAX - 1);
  return Base + T.size();
}

void TsqlScan::Forget(std::size_t AKeep) {
  constexpr std::size_t Margin = 16;
  if (AKeep < Base + Margin) return;
  const std::size_t Drop = std::min(AKeep - Margin - Base, T.size());
  if (Drop < 1024 || Drop * 2 < T.size()) return; // dropped in runs, so each token is moved about once
  T.erase(T.begin(), T.begin() + static_cast<std::ptrdiff_t>(Drop));
  Avail = T.size();
  Kw.erase(Kw.begin(), Kw.begin() + static_cast<std::ptrdiff_t>(Drop));
  Folded.erase(Folded.begin(), Folded.begin() + static_cast<std::ptrdiff_t>(Drop));
  Base += Drop;
}

std::string_view TsqlScan::StatementText(std::size_t B, std::size_t E) const {
  if (B >= E) return {};
  const std::size_t From = Tok(B).Pos;
  return S.substr(From, Tok(E - 1).Pos + Tok(E - 1).Len - From);
}

bool TsqlScan::IsStarterAt(std::size_t I, std::string_view ALead, bool ASeenSet, bool ASeenValues) const {
  if (Tok(I).Kind != TokKind::Word) return false;
  if (!Is(I, KwStarter | KwThrow)) return false;
  // The words compared by their FoldedWord (every starter has at most eight bytes; a word of more folds to 0,
  // which no word below folds to).
  const std::uint64_t W = Folded[I - Base];
  const bool PrevWord = I > 0 && Tok(I - 1).Kind == TokKind::Word;
  const std::uint64_t Prev = PrevWord ? Folded[I - 1 - Base] : 0;
  const bool PrevComma = I > 0 && IsPunct(I - 1, ',');
  if (W == Keyword("SELECT"))
    return !(Prev == Keyword("UNION") || Prev == Keyword("ALL") || Prev == Keyword("EXCEPT") ||
             (PrevWord && SameWord(Text(I - 1), "INTERSECT")) || Prev == Keyword("FOR") ||
             Prev == Keyword("AS") || (SameWord(ALead, "INSERT") && !ASeenValues));
  if (W == Keyword("SET")) return !((SameWord(ALead, "UPDATE") && !ASeenSet) || SameWord(ALead, "ALTER"));
  // ON UPDATE and ON DELETE of a key, FOR UPDATE; a SET option's ON ends that statement.
  if (W == Keyword("UPDATE") || W == Keyword("DELETE") || W == Keyword("INSERT"))
    return !((Prev == Keyword("ON") && !SameWord(ALead, "SET")) || Prev == Keyword("FOR") || PrevComma);
  // The server reserves no THROW: a name of that spelling starts nothing.
  if (W == Keyword("THROW"))
    return Has(I + 1) && (Tok(I + 1).Kind == TokKind::Number || Tok(I + 1).Kind == TokKind::Variable);
  // DROP TABLE IF EXISTS T, ALTER TABLE T DROP COLUMN IF EXISTS c: a name follows, where the IF statement's
  // condition would follow.
  if (W == Keyword("IF"))
    return !(IsWord(I + 1, "EXISTS") && IsIdent(I + 2) &&
             (Prev == Keyword("DROP") || Prev == Keyword("COLUMN") || IsWord(I - 1, "CONSTRAINT") ||
              (I >= 2 && IsWord(I - 2, "DROP"))));
  // ... WITH ROLLBACK IMMEDIATE of ALTER DATABASE, WITH GRANT OPTION of GRANT.
  if (W == Keyword("ROLLBACK") || W == Keyword("GRANT")) return Prev != Keyword("WITH");
  // ORDER BY ... OFFSET n ROWS FETCH NEXT m ROWS ONLY.
  if (W == Keyword("FETCH")) return !(Prev == Keyword("ROWS") || Prev == Keyword("ROW"));
  // A join hint: a INNER MERGE JOIN b.
  if (W == Keyword("MERGE")) return !IsWord(I + 1, "JOIN");
  return true;
}

std::size_t TsqlScan::ModuleKindAt(std::size_t B) const {
  if (!IsWord(B, "CREATE") && !IsWord(B, "ALTER")) return 0;
  std::size_t K = B + 1;
  if (IsWord(B, "CREATE") && IsWord(K, "OR") && IsWord(K + 1, "ALTER")) K += 2;
  return IsWord(K, "PROC") || IsWord(K, "PROCEDURE") || IsWord(K, "FUNCTION") || IsWord(K, "TRIGGER") ||
                 IsWord(K, "VIEW")
             ? K
             : 0;
}

std::size_t TsqlScan::AlterActionAt(std::size_t B) const {
  std::size_t Action = 0;
  TableNameAt(B + 2, Action);
  if (IsWord(Action, "WITH") && (IsWord(Action + 1, "CHECK") || IsWord(Action + 1, "NOCHECK"))) Action += 2;
  return Action;
}

std::size_t TsqlScan::OwnStartersEnd(std::size_t AStart) const {
  const std::uint64_t Lead = Folded[AStart - Base];
  if (Lead == Keyword("ALTER") || Lead == Keyword("CREATE")) {
    // A procedure, function, trigger or view is the rest of its batch, as the server reads it.
    if (ModuleKindAt(AStart) != 0) return RestOfBatch;
    // ALTER TABLE T ALTER COLUMN / DROP ... / SET (...): one action, read whole; what starts a statement
    // after it ends this one.
    return Lead == Keyword("ALTER") ? AlterActionAt(AStart) + 1 : AStart + 1;
  }
  // GRANT, DENY and REVOKE name the permissions (SELECT, INSERT, EXECUTE, CREATE TABLE ...) before TO or
  // FROM.
  if (Lead == Keyword("GRANT") || Lead == Keyword("DENY") || Lead == Keyword("REVOKE")) {
    int Depth = 0;
    for (std::size_t I = AStart + 1; Has(I); ++I)
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        --Depth;
      else if (Depth <= 0 && (IsPunct(I, ';') || IsWord(I, "TO") || IsWord(I, "FROM")))
        return I;
    return ToSemicolon;
  }
  // MERGE's clauses hold INSERT, UPDATE, DELETE and SET; the server demands its ending semicolon.
  if (Lead == Keyword("MERGE")) return ToSemicolon;
  return AStart + 1;
}

std::size_t TsqlScan::FindEnd(std::size_t AStart) const {
  std::string_view Lead = Tok(AStart).Kind == TokKind::Word ? Text(AStart) : std::string_view{};
  // The starters before Own are the statement's own words.
  const std::size_t Own = Is(AStart, KwStarter) ? OwnStartersEnd(AStart) : AStart + 1;
  if (Own == RestOfBatch) return Count();
  bool Cte = SameWord(Lead, "WITH"); // "WITH name AS (...)" and the statement that reads it are one
  bool LeadInsert = SameWord(Lead, "INSERT"), LeadUpdate = SameWord(Lead, "UPDATE");
  int Depth = 0, CaseDepth = 0;
  bool SeenSet = false, SeenValues = false;
  std::size_t I = AStart + 1;
  for (;; ++I) {
    // By the classes ReadTo gave: most tokens (names, literals, operators, most keywords) have none that
    // counts here, and those read already are passed without Has's test of each. WITH is a list ender.
    constexpr std::uint32_t Counts =
        KwOpen | KwClose | KwSemicolon | KwStarter | KwThrow | KwClause | KwListEnder;
    const std::uint32_t* Classes = Kw.data();
    while (I - Base < Avail && (Classes[I - Base] & Counts) == 0) ++I;
    if (!Has(I)) break;
    const std::uint32_t C = Kw[I - Base] & Counts;
    if (C == 0) continue;
    if (C == KwOpen) {
      ++Depth;
      continue;
    }
    if (C == KwClose) {
      --Depth;
      continue;
    }
    if (C == KwSemicolon) {
      if (Depth <= 0) return I;
      continue;
    }
    const std::uint64_t W = Folded[I - Base]; // the word's, compared as SameWord would
    // Only statement words, CASE, VALUES and WITH start or end anything here.
    if (Depth > 0 || ((C & (KwStarter | KwThrow | KwClause)) == 0 && W != Keyword("WITH"))) continue;
    if (W == Keyword("CASE")) {
      ++CaseDepth;
      continue;
    }
    if (W == Keyword("END") && CaseDepth > 0) {
      --CaseDepth;
      continue;
    }
    if (CaseDepth > 0 || I < Own) continue;
    const bool Select = W == Keyword("SELECT"), Insert = W == Keyword("INSERT"),
               Update = W == Keyword("UPDATE");
    if (Cte && (Select || Insert || Update || W == Keyword("DELETE"))) {
      Lead = Text(I);
      LeadInsert = Insert;
      LeadUpdate = Update;
      Cte = false;
      continue;
    }
    if (W == Keyword("WITH") && IsIdent(I + 1) && (IsWord(I + 2, "AS") || IsPunct(I + 2, '('))) return I;
    // INSERT ... EXEC procedure: the procedure's rows are the values.
    if (LeadInsert && !SeenValues &&
        (W == Keyword("VALUES") || Select || W == Keyword("EXEC") || W == Keyword("EXECUTE"))) {
      SeenValues = true;
      continue;
    }
    if (LeadUpdate && !SeenSet && W == Keyword("SET")) {
      SeenSet = true;
      continue;
    }
    if (IsStarterAt(I, Lead, SeenSet, SeenValues)) return I;
  }
  return I;
}

std::size_t TsqlScan::FindConditionEnd(std::size_t AStart) const {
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
      else if (CaseDepth == 0 && Is(I, KwStarter | KwThrow))
        return I;
    }
  }
  return I;
}

void TsqlScan::RefuseDdl(const std::string& ALead, std::size_t B, std::size_t E,
                         std::string_view AText) const {
  if (ALead == "ALTER" && IsWord(B + 1, "DATABASE")) Refuse("ALTER DATABASE", AText);
  int Depth = 0;
  for (std::size_t I = B; I < E; ++I) {
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      --Depth;
    else if (IsWord(I, "ON") && IsIdent(I + 1) && SameWord(IdentName(S, Tok(I + 1)), "PRIMARY") && Depth == 0)
      Refuse(ALead + " ... ON [PRIMARY] (a filegroup)", AText);
    else if (IsWord(I, "TEXTIMAGE_ON") || IsWord(I, "FILLFACTOR") || IsWord(I, "CLUSTERED") ||
             IsWord(I, "NONCLUSTERED"))
      Refuse(ALead + " ... " + UpperAscii(Text(I)), AText);
    else if (I > B + 1 && IsWord(I, "DEFAULT") && IsIdent(I + 1) && !IsPunct(I + 2, '(') &&
             !(Tok(I + 1).Kind == TokKind::Word && InList<NiladicDefaults>(Text(I + 1))))
      // SQLite's grammar takes a name there ("x", [x], x) for a text; to the server it is no constant.
      throw EDatabaseError(
          "The name \"" + IdentName(S, Tok(I + 1)) +
              "\" is not permitted in this context. Valid expressions are constants, constant "
              "expressions, and (in some contexts) variables. Column names are not permitted.",
          128, "42000", "SQLite", AText);
  }
}

std::size_t TsqlScan::FindWord(std::size_t B, std::size_t E, std::string_view AWord) const {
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

std::string TsqlScan::TableNameAt(std::size_t I, std::size_t& AAfter) const {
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

std::string TsqlScan::TableOfAlias(const std::string& AName) const {
  const std::string L = LowerAscii(AName);
  for (const auto& [Alias, Table] : Aliases)
    if (Alias == L) return Table;
  return AName;
}

std::vector<std::pair<std::size_t, std::size_t>> TsqlScan::ListItems(std::size_t B, std::size_t E) const {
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

bool TsqlScan::SameTokens(std::size_t AB, std::size_t AE, std::size_t BB, std::size_t BE) const {
  if (AE - AB != BE - BB) return false;
  for (std::size_t I = 0; I < AE - AB; ++I)
    if (IsIdent(AB + I) && IsIdent(BB + I) ? !SameWord(IdentName(S, Tok(AB + I)), IdentName(S, Tok(BB + I)))
                                           : !SameWord(Text(AB + I), Text(BB + I)))
      return false;
  return true;
}

std::string TsqlScan::ColumnNameOf(std::size_t B, std::size_t E) const {
  if (E <= B || (E - B) % 2 == 0) return {};
  for (std::size_t I = B; I < E; I += 2)
    if (!IsIdent(I) || (I + 1 < E && !IsPunct(I + 1, '.'))) return {};
  return IdentName(S, Tok(E - 1));
}

bool TsqlScan::NamesTableAt(std::size_t I, std::size_t B, const std::string& ALowerName) const {
  return I > B && IsIdent(I) && !IsPunct(I + 1, '.') && LowerAscii(IdentName(S, Tok(I))) == ALowerName &&
         (IsWord(I - 1, "FROM") || IsWord(I - 1, "JOIN") || (IsPunct(I - 1, ',') && !IsPunct(I + 1, '(')));
}

std::vector<std::size_t> TsqlScan::TableReferences(std::size_t B, std::size_t E,
                                                   const std::string& ALowerName) const {
  std::vector<std::size_t> R;
  for (std::size_t I = B; I < E; ++I)
    if (NamesTableAt(I, B, ALowerName)) R.push_back(I);
  return R;
}

std::size_t TsqlScan::SelectListEnd(std::size_t B, std::size_t E) const {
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

std::vector<std::pair<std::size_t, std::size_t>> TsqlScan::SelectItems(std::size_t B, std::size_t E) const {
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

std::size_t TsqlScan::Arguments(std::size_t AOpen, std::size_t E,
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

bool TsqlScan::SelectItemStart(std::size_t I, std::size_t B) const {
  if (I <= B) return false;
  if (IsWord(I - 1, "SELECT") || IsWord(I - 1, "DISTINCT") || IsWord(I - 1, "ALL") || IsPunct(I - 1, ','))
    return true;
  if (I >= B + 2 && IsWord(I - 2, "TOP")) return true;
  return I >= B + 4 && IsPunct(I - 1, ')') && IsPunct(I - 3, '(') && IsWord(I - 4, "TOP");
}

} // namespace kalvero::sql::translate
