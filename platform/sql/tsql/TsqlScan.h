// The statement as tokens, and what reading them tells: where a statement, an expression, an operand or a
// list ends, which tables and columns are in scope and their declared types. Decides no type and writes
// nothing.
#pragma once

#include "platform/sql/tsql/TsqlStatement.h"
#include "platform/sql/tsql/TsqlTranslateCommon.h"

namespace kalvero::sql::translate {

class TsqlScan {
protected:
  TsqlScan(std::string_view ASql, const TsqlTarget& ATarget)
      : S(ASql), Lexer(ASql, false), Native(ATarget.ServerFunctions), ColumnType(ATarget.ColumnType),
        ParamKinds(ATarget.ParamKinds), Compiles(ATarget.Compiles), ConstantValue(ATarget.ConstantValue) {}

  std::string_view S;
  // The significant tokens are read as the parser reaches them; a batch read node by node keeps only those of
  // the statements at hand. T[0] is token number Base.
  mutable TsqlLexer Lexer;
  mutable std::vector<Token> T;
  mutable std::size_t Avail = 0; // T.size(), kept beside it: Has asks for it of every token it is given
  mutable std::vector<std::uint32_t> Kw;     // word classes (KwStarter, ...) per token, given as it is read
  mutable std::vector<std::uint64_t> Folded; // per token: a word's FoldedWord, for IsWord
  mutable bool Lexed = false;                // the text is read to its end
  std::size_t Base = 0;
  std::size_t P = 0;

  static bool BindsParam(const TsqlStatement& St);

  bool AnyWord(std::size_t B, std::size_t E, std::string_view W) const;

  [[gnu::always_inline]] bool IsLiteral(std::size_t I) const { return IsLiteralToken(Tok(I)); }
  [[gnu::always_inline]] bool IsLiteralToken(const Token& K) const {
    // The kinds by one mask test: asked of every token of many ranges. Only a hexadecimal number has an x
    // for its second byte.
    constexpr unsigned Literals = 1u << static_cast<unsigned>(TokKind::String) |
                                  1u << static_cast<unsigned>(TokKind::NString) |
                                  1u << static_cast<unsigned>(TokKind::Number);
    if (!((1u << static_cast<unsigned>(K.Kind)) & Literals)) return false;
    return K.Kind != TokKind::Number || K.Len < 2 || (S[K.Pos + 1] | 0x20) != 'x';
  }

  // The value a literal is bound as; false when it must stay in the text.
  bool LiteralValue(std::size_t I, Variant& V) const { return LiteralValue(Tok(I), V); }
  bool LiteralValue(const Token& K, Variant& V) const;

  bool Native = true; // the connection has the functions and collations of SqliteFunctions.h
  std::function<std::string(std::string_view)> ColumnType;    // TsqlTarget::ColumnType
  std::string_view ParamKinds;                                // TsqlTarget::ParamKinds
  std::function<bool(std::string_view)> Compiles;             // TsqlTarget::Compiles
  std::function<std::string(std::string_view)> ConstantValue; // TsqlTarget::ConstantValue

  // The kind of the value bound to the client parameter at I (see TsqlTarget::ParamKinds).
  TsqlParamKind ParamKindAt(std::size_t I) const;
  std::vector<std::pair<std::string, std::string>> Aliases; // alias and its table, in lower case
  std::string Tables;                                       // the tables the statement names: "a,b"

  bool InWords(std::size_t I, const auto& AList) const {
    // The lists a word's classes tell (known once the call is inlined) without comparing the word again.
    if (static_cast<const void*>(&AList) == &ClauseWords) return Is(I, KwClauseWord);
    if (static_cast<const void*>(&AList) == &ListEnders) return Is(I, KwListEnder);
    if (!Has(I) || Tok(I).Kind != TokKind::Word) return false;
    for (std::string_view W : AList)
      if (SameWord(Text(I), W)) return true;
    return false;
  }
  bool IsClauseWord(std::size_t I) const { return Is(I, KwClauseWord | KwStarter); }

  // An identifier that can name a column (not a keyword). Inline: asked of every operand, several times.
  [[gnu::always_inline]] bool IsNameToken(std::size_t I) const {
    if (!Has(I)) return false;
    const TokKind K = Tok(I).Kind;
    if (K == TokKind::Word) return (Kw[I - Base] & (KwNotOperand | KwStarter | KwClause)) == 0;
    return K == TokKind::BracketIdent || K == TokKind::QuotedIdent;
  }

  // Whether the token at I may be an alias, wherever one is read (a table's, a derived table's, a common
  // table expression's, a result column's): a delimited name, or a word that is none of the server's
  // reserved words nor OUTPUT, which opens a clause here. A table hint or THROW is an alias there, as the
  // server reserves neither (FROM T NOLOCK).
  bool IsAliasAt(std::size_t I) const {
    if (!IsIdent(I)) return false;
    return Tok(I).Kind != TokKind::Word || !Is(I, KwClauseWord | KwReserved);
  }

  // The table item at I ("dbo.Table [AS] alias"); returns the index after it.
  std::size_t TableItem(std::size_t I, std::size_t E, bool AColumnListFollows);

  bool IsAliasName(const std::string& ALower) const;

  // The column for the functions that need its declared type ("table|column"); empty when not a column.
  std::string ColumnKeyOf(std::string_view AQualifier, std::string_view AColumn) const;

  static std::string SqlText(std::string_view AText);

  // Asked several times of each value a statement writes: by the classes ReadTo gave the operator.
  [[gnu::always_inline]] bool IsArithAt(std::size_t I) const { return Is(I, KwArith); }
  [[gnu::always_inline]] bool IsComparisonAt(std::size_t I) const { return Is(I, KwComparison); }
  static std::string NameOf(TsqlTypeId AId) { return std::string(TsqlTypeRow(AId).Name); }
  static bool IsDateType(std::string_view AType);

  // A column reference that is the whole range [B, E): "col", "alias.col" or "schema.table.col".
  std::string ColumnRange(std::size_t B, std::size_t E) const { return ColumnKey(B, E); }

  // The parenthesis closing the one at AOpen, or E.
  std::size_t CloseOf(std::size_t AOpen, std::size_t E) const;

  // A bare column ends at J or starts at I: SQLite compares with that column's collation (NOCASE, ours, for
  // text columns of product databases) and keeps using the column's index, which an explicit COLLATE on an
  // integer column would forbid.
  bool BareColumnEndsAt(std::size_t J, std::size_t B) const;
  bool BareColumnStartsAt(std::size_t I, std::size_t E) const;

  // ColumnRange without a copy, and the column reference ending at J (nothing but an operator or a clause
  // before it) or starting at I and ending its operand: the key held for the column reference (or an empty
  // string), good until the next of these calls. Asked for every literal. IsNullColumnKey: the column of
  // ISNULL(column, value), whose type that has (a literal compared with it is read as the column reads it).
  const std::string& ColumnKey(std::size_t B, std::size_t E) const;
  const std::string& IsNullColumnKey(std::size_t AOpen, std::size_t AClose) const;
  const std::string& ColumnKeyEndingAt(std::size_t J, std::size_t B) const;
  const std::string& ColumnKeyStartingAt(std::size_t I, std::size_t E) const;

  std::size_t MatchForward(std::size_t I, std::size_t E, std::string_view AText) const;
  std::size_t MatchBackward(std::size_t J, std::size_t B, std::string_view AText) const;
  std::size_t CaseEnd(std::size_t I, std::size_t E, std::string_view AText) const;
  std::size_t CaseStart(std::size_t J, std::size_t B, std::string_view AText) const;

  bool IsOperandEnd(std::size_t I) const;
  bool IsBinaryAt(std::size_t I, std::size_t B) const { return I > B && IsOperandEnd(I - 1); }

  // Last token of the operand starting at I.
  std::size_t OperandEnd(std::size_t I, std::size_t E, std::string_view AText) const;
  // First token of the operand ending at J, with its sign.
  std::size_t OperandStart(std::size_t J, std::size_t B, std::string_view AText) const;
  // A binary arithmetic operator at K inside [B, E).
  bool IsBinaryArithIn(std::size_t K, std::size_t B, std::size_t E) const {
    return K >= B && K < E && IsArithAt(K) && IsBinaryAt(K, B);
  }
  // First token of the expression of operands and binary arithmetic operators ending at J.
  std::size_t ExpressionStart(std::size_t J, std::size_t B, std::size_t E, std::string_view AText) const;

  // [B, E) is a whole call or conversion the server types as a datetime (or money).
  bool IsCallOf(std::size_t B, std::size_t E, std::string_view AName) const {
    return E > B + 2 && IsWord(B, AName) && IsPunct(B + 1, '(') && CloseOf(B + 1, E) == E - 1;
  }

  // End (exclusive) of a select list item, an ORDER BY item or a function argument starting at I.
  std::size_t ItemEnd(std::size_t I, std::size_t E) const;

  // Whether token I exists, reading on as far as it.
  // A token the reader has let go (before Base) is not there: a look back stops at it.
  [[gnu::always_inline]] bool Has(std::size_t I) const {
    // One comparison for a token already read: for one let go, I - Base wraps past Avail.
    return I - Base < Avail || (I >= Base && ReadTo(I));
  }
  bool ReadTo(std::size_t I) const;
  // The number of tokens of the whole text (read to its end).
  std::size_t Count() const;
  // The tokens before AKeep are not looked at again (a few are kept for looking back one or two tokens).
  void Forget(std::size_t AKeep);

  [[gnu::always_inline]] bool Is(std::size_t I, std::uint32_t AClass) const {
    return Has(I) && (Kw[I - Base] & AClass) != 0;
  }

  [[gnu::always_inline]] const Token& Tok(std::size_t I) const { return T[I - Base]; }
  [[gnu::always_inline]] std::string_view Text(std::size_t I) const { return Tok(I).Text(S); }
  // Asked of most tokens for many words: inline, and the length told apart before the letters.
  [[gnu::always_inline]] bool IsWord(std::size_t I, std::string_view W) const {
    if (!Has(I)) return false;
    const Token& K = Tok(I);
    if (K.Kind != TokKind::Word || K.Len != W.size()) return false;
    return W.size() <= 8 ? Folded[I - Base] == FoldedWord(W) : SameWord(K.Text(S), W);
  }
  [[gnu::always_inline]] bool IsPunct(std::size_t I, char C) const {
    if (!Has(I)) return false;
    const Token& K = Tok(I);
    return K.Kind == TokKind::Punct && K.Len == 1 && S[K.Pos] == C;
  }
  [[gnu::always_inline]] bool IsIdent(std::size_t I) const {
    if (!Has(I)) return false;
    const TokKind K = Tok(I).Kind;
    return K == TokKind::Word || K == TokKind::BracketIdent || K == TokKind::QuotedIdent;
  }
  // Tokens I-1 and I touch (no blank or comment between them).
  bool Adjacent(std::size_t I) const { return I > 0 && Tok(I - 1).Pos + Tok(I - 1).Len == Tok(I).Pos; }
  std::string_view StatementText(std::size_t B, std::size_t E) const;

  void SkipSemicolons() {
    while (IsPunct(P, ';')) ++P;
  }

  bool IsStarterAt(std::size_t I, std::string_view ALead, bool ASeenSet, bool ASeenValues) const;

  // End (exclusive) of the simple statement starting at AStart: where a word that starts a statement stands
  // outside the statement's own grammar.
  std::size_t FindEnd(std::size_t AStart) const;
  // The statement starting at AStart holds the statements' first words before this as words of its own
  // grammar (the action of ALTER TABLE, the permissions of GRANT, MERGE's clauses): RestOfBatch for a
  // procedure, function, trigger or view, ToSemicolon for one that only a semicolon ends.
  std::size_t OwnStartersEnd(std::size_t AStart) const;
  static constexpr std::size_t RestOfBatch = SIZE_MAX, ToSemicolon = SIZE_MAX - 1;
  // The action of ALTER <object> name at B (ADD, DROP, ALTER COLUMN, SET ...): after the name and, for a
  // table, WITH CHECK or WITH NOCHECK.
  std::size_t AlterActionAt(std::size_t B) const;
  // The object word of CREATE [OR ALTER] or ALTER of a procedure, function, trigger or view at B, which is
  // the rest of its batch; 0 for another statement.
  std::size_t ModuleKindAt(std::size_t B) const;

  // End of an IF condition: the first statement keyword outside parentheses and CASE.
  std::size_t FindConditionEnd(std::size_t AStart) const;

  // ---- statements ----
  // DDL that SQLite would reject with its own syntax error, or run without the server's meaning.
  void RefuseDdl(const std::string& ALead, std::size_t B, std::size_t E, std::string_view AText) const;

  // Index of the first depth-0 word AWord in [B, E), or E.
  std::size_t FindWord(std::size_t B, std::size_t E, std::string_view AWord) const;

  // A table name at I, "dbo." skipped; AAfter gets the index after it.
  std::string TableNameAt(std::size_t I, std::size_t& AAfter) const;

  std::string TableOfAlias(const std::string& AName) const;

  // The items of a comma-separated list from B to E.
  std::vector<std::pair<std::size_t, std::size_t>> ListItems(std::size_t B, std::size_t E) const;
  bool SameTokens(std::size_t AB, std::size_t AE, std::size_t BB, std::size_t BE) const;
  // The name of the column a lone column reference from B to E names, or empty.
  std::string ColumnNameOf(std::size_t B, std::size_t E) const;

  // The name at I is a table of a FROM list: after FROM, JOIN or a comma of that list.
  bool NamesTableAt(std::size_t I, std::size_t B, const std::string& ALowerName) const;
  std::vector<std::size_t> TableReferences(std::size_t B, std::size_t E, const std::string& ALowerName) const;

  // End of the select list of the SELECT at B: the first clause word outside parentheses, or E.
  std::size_t SelectListEnd(std::size_t B, std::size_t E) const;

  // The select list items of the SELECT at B, as [first, end) ranges.
  std::vector<std::pair<std::size_t, std::size_t>> SelectItems(std::size_t B, std::size_t E) const;

  // Index of the ")" that closes the "(" at AOpen; the argument ranges between the top-level commas.
  std::size_t Arguments(std::size_t AOpen, std::size_t E,
                        std::vector<std::pair<std::size_t, std::size_t>>& AArgs,
                        std::string_view AText) const;

  // Select list state of one parenthesis depth: the items of a SELECT are being written.
  bool SelectItemStart(std::size_t I, std::size_t B) const;

private:
  // Tokens are read this many at a time, into a frame's array.
  static constexpr std::size_t ReadBatch = 16;
  // Keeps the tokens read into T from AFrom up to ACount (dropping the room past them), with their classes.
  void Keep(std::size_t AFrom, std::size_t ACount) const;

  // ColumnRange's answers: typing and writing ask for the same column references several times, and a
  // statement names the same column in several places. One holds for the same qualifier and column as
  // written while the tables and aliases in scope are those it was made with (Scope).
  struct ColumnAnswer {
    std::string_view Qualifier, Column; // within S
    std::uint64_t Scope = 0;
    std::string Key; // ColumnKeyOf's answer
  };
  mutable std::array<ColumnAnswer, 32> ColumnAnswers;
  mutable std::uint64_t AnswerScope = 1;
  mutable std::string AnswerTables;
  mutable std::vector<std::pair<std::string, std::string>> AnswerAliases;
};

} // namespace kalvero::sql::translate
