// Writes each statement as SQLite runs it, from its tokens and the typing pass's decisions: every decided
// conversion is written here and nowhere else.
#pragma once

#include "platform/sql/tsql/TsqlTyping.h"

#include <unordered_map>

namespace kalvero::sql::translate {

class TsqlWriting : protected TsqlTyping {
protected:
  using TsqlTyping::TsqlTyping;

  std::vector<Variant>* Literals = nullptr; // where literals go as bound values, when they may
  std::vector<std::size_t> BoundTokens;     // the token each of them was read from, in their order
  std::vector<std::pair<std::uint32_t, std::uint32_t>> PaddedLiterals; // see TsqlExpr::Pads
  // The text literal at I, stored into a char(n) or nchar(n) column as AType ("CHAR(n)") says, written as a
  // bound value that is padded once it is read; false where it is not so written.
  bool PadWhenBound(std::string& Out, std::size_t I, const std::string& AType,
                    std::vector<std::string>& ABinds);
  bool InDdl = false;              // the statement is DDL: a "(" after a name holds a type's size or columns
  std::size_t IntoTemp = SIZE_MAX; // the INTO of a SELECT ... INTO #name in the statement, if any
  std::size_t IntoWritten = SIZE_MAX; // that INTO while SelectIntoTemp writes its query

  void CollectScope(std::size_t B, std::size_t E);
  bool ScopeHasFrom = true; // the tokens CollectScope read last have a FROM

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

  // A scalar subquery nested HoistDepth deep or more in others is written, where it compiles alone
  // (TsqlTarget::Compiles: it reads no column of the queries around it), as a common table expression of a
  // WITH before the query of the outermost scalar subquery around it. Each costs SQLite's parser one level
  // then, wherever it stands, so that 32 levels are read in every statement kind; and each outermost subquery
  // looks its few names up among its own (one WITH of them all before the statement made each lookup cost
  // their number). A subquery the same as one hoisted before is read from that one.
  static constexpr int HoistDepth = 3;
  int SingleNesting = 0;            // the scalar subqueries open around the token being written
  bool MayHoist = false;            // the statement being written may hoist subqueries
  std::vector<std::string> Hoisted; // "nameN(tsql_v) AS (...)" of the outermost subquery, the innermost first
  std::unordered_map<std::string, std::size_t> HoistedPlace; // each one's query, and its place in Hoisted
  std::unordered_map<std::string, bool> HoistProbes;         // queries probed in the statement, and whether
                                                             // each compiled alone
  std::size_t HoistB = 0, HoistE = 0; // the statement's tokens, whose names the hoisted ones must not meet
  std::string HoistPrefix;            // their names' start, chosen at the statement's first
  class HoistingScope { // while it lives, the statement [B, E) being written may hoist subqueries
  public:
    HoistingScope(TsqlWriting& AWriting, std::size_t B, std::size_t E) : F(AWriting) {
      F.Hoisted.clear();
      Forget(F.HoistedPlace);
      Forget(F.HoistProbes);
      F.HoistPrefix.clear();
      F.HoistB = B;
      F.HoistE = E;
      F.SingleNesting = 0;
      F.MayHoist = F.Semantics && static_cast<bool>(F.Compiles);
    }
    ~HoistingScope() { F.MayHoist = false; }
    HoistingScope(const HoistingScope&) = delete;
    HoistingScope& operator=(const HoistingScope&) = delete;
    // Emptied without clearing its buckets one by one: a statement of many subqueries would leave every
    // statement after it that cost.
    template <class Map> static void Forget(Map& AMap) {
      if (!AMap.empty()) AMap = Map();
    }

  private:
    TsqlWriting& F;
  };
  // The scalar subquery written into AOut from AStart, hoisted where it may be.
  void HoistSubquery(std::string& AOut, std::size_t AStart);
  // At the end of an outermost scalar subquery whose query starts at AQuery in AOut: the subqueries hoisted
  // from it go into a WITH there.
  void WithHoisted(std::string& AOut, std::size_t AQuery);
  // A start for the names of hoisted subqueries that no name of the statement holds (a user's table named
  // as one would be hidden by it).
  std::string HoistNamePrefix() const;

  // Whether the lone literal [VB, VE) is a value that AVar's declared type holds as it stands (a whole number
  // in the range of an integer type, a text within a varchar's length): then it is AOut's one value, which a
  // DECLARE assigns without running a statement.
  bool DirectValue(const std::string& AVar, std::size_t VB, std::size_t VE, std::vector<Variant>& AOut) const;

  // "DELETE alias FROM table alias JOIN ..." deletes the rows of that table the join finds.
  bool DeleteFrom(std::size_t B, std::size_t E, TsqlStatement& St);

  // "UPDATE alias SET ... FROM table alias JOIN other ON ... WHERE ..." in SQLite's form, where the updated
  // table is named after UPDATE and left out of the FROM list. Asked of a statement CollectScope has read.
  bool UpdateFrom(std::size_t B, std::size_t E, TsqlStatement& St);
  // The conversion to money whose value a conversion to text reads (see ServerFunction).
  std::size_t MoneyForText = SIZE_MAX;
  // AValue, the rewritten [VB, VE), converted to AType; a money column is named as its source, as money
  // rounds into a whole number where other numbers are cut.
  std::string StoredValue(const std::string& AType, std::size_t VB, std::size_t VE, std::string AValue) const;
  // The scale of a decimal source as FnConvert's last argument, which its text keeps.
  std::string SourceScale(std::size_t VB) const;
  // FnConvert's origin argument of the value [VB, VE) where the typing pass named its type, else empty.
  std::string TypedSource(std::size_t VB) const;
  std::size_t ConversionAt = SIZE_MAX; // the operand whose conversion RewriteInto is writing
  void CheckConversionsWritten(std::string_view AText) const;
  // The INSERT at B takes at most 1,000 rows of VALUES, as the server takes (its error 10738).
  void CheckValuesRows(std::size_t B, std::size_t E, std::string_view AText) const;
  // SELECT DISTINCT and COUNT(DISTINCT ...) at ADistinct find values the same in the server's collation, as
  // GROUP BY does: a value other than a column (which has the collation already) is given it.
  void DistinctInCollation(std::size_t ADistinct, std::size_t B, std::size_t E);
  // The value [VB, VE), other than a column (which has the collation already) or a literal, compares in the
  // server's collation.
  void ValueInCollation(std::size_t VB, std::size_t VE, std::size_t E);
  // The same of each value of the select list of the SELECT at ASelect.
  void ItemsInCollation(std::size_t ASelect, std::size_t E);
  // The comparison at AOp is of a number column and a number literal, as "State < 5" or "Rank >= -2". SQLite
  // applies a collation to two texts only, and a column of a number type never turns a number into text, so
  // the comparison needs none: one named would only cost the statement's prepare a lookup.
  bool ComparesNumbers(std::size_t AOp, std::size_t B, std::size_t E) const;
  // The comparison at AOp orders values that all order by their value (ComparedByValue): it needs no
  // collation.
  bool ByValueAt(std::size_t AOp) const {
    if (ComparedByValue.empty()) return false;
    const auto It = ComparedByValue.find(AOp);
    return It != ComparedByValue.end() && It->second;
  }
  // False where DateColumnOfNumber(I, B, E) surely finds no date column: the number is an operand of
  // arithmetic, or compared with a lone name whose column is of another type. Most numbers are.
  bool NumberMayFaceDate(std::size_t I, std::size_t B, std::size_t E) const;

  TsqlStatement Statement(std::size_t B, std::size_t E);
  TsqlStatement Translated(std::size_t B, std::size_t E);

  bool IsTempName(std::size_t I) const;

  // The temporary table named at I, in lower case; a name of characters no name has, or a global temporary
  // table ("##name", seen by every connection on the server), is refused.
  std::string TempTableName(std::size_t I, std::string_view AText) const;
  static bool IsTempTableName(std::string_view AName);

  // The temporary table named at I where a statement names a table: as a table of SQLite's temporary
  // schema, or as the qualifier of its column ("#t.Number"). The target of a SELECT ... INTO is written by
  // SelectIntoTemp: its INTO, already written, is taken back.
  std::size_t TempTable(std::string& Out, std::size_t I, bool AQualifies, std::string_view AText);

  // SELECT ... INTO #name: the table is made with the server types of the select list's items, as the
  // server makes it, so that what later statements store into it or compare with it follows those types;
  // then the query's rows go into it. An item whose type the layer does not know is refused.
  TsqlStatement SelectIntoTemp(std::size_t B, std::size_t E, TsqlStatement St);

  // What a column of the type carries beside its declaration, as a product database's columns do: text
  // compares in the server's collation and is refused beyond its length (8152), money beyond its range
  // (8115).
  static std::string ColumnChecks(const std::string& AName, const TsqlType& AType);

  // CREATE TABLE: each column written as it stands, with the checks of its type. The server's default
  // collation, which the system's scripts name, is the one the checks give; another is refused.
  std::string CreateTable(std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                          std::string_view AText);
  // ALTER TABLE: an added column, dropped columns; what SQLite cannot do is refused by name. False where
  // the statement is written as it stands.
  bool AlterTable(std::size_t B, std::size_t E, TsqlStatement& St);
  // ALTER TABLE t ADD <column> [WITH VALUES]: the column with the checks and collation CREATE TABLE gives
  // one; false where the statement adds no single column.
  bool AlterTableAdd(std::size_t B, std::size_t Add, std::size_t E, TsqlStatement& St);
  // ALTER TABLE t DROP COLUMN a, b ...: the columns for the runner (TsqlAction::DropColumns).
  void AlterTableDrop(std::size_t B, std::size_t Drop, std::size_t E, TsqlStatement& St) const;
  // Whether [IB, IE) of a table's definition defines a column (not a constraint).
  bool IsColumnDefinition(std::size_t IB, std::size_t IE) const;
  // The column defined by [IB, IE), with the checks of ColumnChecks; a collation other than the server's is
  // refused.
  std::string ColumnDefinition(std::size_t IB, std::size_t IE, std::vector<std::string>& ABinds,
                               std::string_view AText);
  // The constant [VB, VE) of a column's DEFAULT (a number, with its sign, a text or N-text), which the server
  // converts to the column's type ADeclared at each insert: the value an INSERT of it into such a column
  // stores, as an SQLite literal. Where the server fails each such insert the definition is refused by name;
  // empty where the connection cannot tell.
  std::string DefaultConstant(const std::string& ADeclared, const TsqlType& AType, std::size_t VB,
                              std::size_t VE, std::vector<std::string>& ABinds, std::string_view AText);

  // OBJECT_ID('tempdb..#name'): the temporary table's number while the connection has it, else NULL. Other
  // objects are not looked up: the server's answer for them depends on kinds of objects SQLite lacks.
  std::size_t ObjectId(std::string& Out, std::size_t I, std::size_t E, std::string_view AText);

  // SQLite deletes from tables only, where the server deletes the rows of the table under a WITH's query.
  void DeleteThroughWith(std::size_t B, std::size_t E, std::string_view AText) const;

  // "WITH name [(columns)] AS (anchor UNION ALL recursive member) ...": the server stops a recursion that
  // goes on for more than 100 levels (OPTION (MAXRECURSION n), 0 for no limit) with its error 530, where
  // SQLite would run on without end. Each recursive table counts its rows' levels in a hidden column under a
  // name of its own, and a table of its name gives its columns without it; a row of the recursive member
  // one level beyond the limit raises the error as it is made. False when no table of the WITH is recursive.
  bool RecursiveWith(std::size_t B, std::size_t E, TsqlStatement& St);

  // Literals may become bound values only where the statement (at B) has no result columns to name (a
  // subquery's columns are read by their place or alias, never by a literal's text) and no place where SQLite
  // needs a literal (type sizes, ORDER BY column positions, LIMIT), read from BindRoom.
  bool MayBindLiterals(std::size_t B) const;
  // The values (literals, variables, parameters) the statement Translated has walked would bind; SIZE_MAX
  // where a word keeps its literals in the text.
  std::size_t BindRoom = 0;

  // The literal at I as a bound value; false when it must stay in the text.
  bool BindLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds);

  std::string SavepointName(std::size_t I, std::size_t E, std::string_view AText) const;

  TsqlStatement SetStatement(std::size_t B, std::size_t E, TsqlStatement St);
  // The session option SET [I, E) as refused ("SET NOCOUNT ON"), or empty where the layer takes it: its value
  // is the layer's own rule or changes nothing the layer does. Every option and value is decided here, by
  // the table SessionOptions.
  std::string RefusedSessionOption(std::size_t I, std::size_t E) const;
  // SET [B, E) as a refusal names it: its words in upper case, a sign kept on its number.
  std::string OptionNamed(std::size_t B, std::size_t E) const;
  // The whole number of up to 10 digits, its sign included, that [J, E) is.
  bool OptionNumber(std::size_t J, std::size_t E, std::int64_t& V) const;
  // TsqlExpr::TextColumns of the SELECT [B, E), a UNION, EXCEPT or INTERSECT where ACompound.
  std::string TextColumns(std::size_t B, std::size_t E, bool ACompound, std::string_view AText);

  TsqlStatement DeclareStatement(std::size_t B, std::size_t E, TsqlStatement St);

  TsqlStatement ExecStatement(std::size_t B, std::size_t E, TsqlStatement St);

  std::string Rewrite(std::size_t B, std::size_t E, std::vector<std::string>& ABinds, std::string_view AText);

  static std::size_t Bind(std::vector<std::string>& ABinds, std::string AName);

  // A list of table hints "(NOLOCK)" or "(UPDLOCK, ROWLOCK)" starting at AOpen; returns the closing index,
  // or 0 when the parentheses hold something else. An unknown word among known hints is refused.
  std::size_t HintList(std::size_t AOpen, std::size_t E, bool ARequireHints, std::string_view AText) const;

  static void TrimOut(std::string& Out) {
    while (!Out.empty() && Out.back() == ' ') Out.pop_back();
  }
  static void Collate(std::string& Out, const char* AName);

  void EmitLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds);
  // The text literal at I of [B, E), read by its column where that may hold dates, or converted as a CASE's
  // result.
  void WriteTextLiteral(std::string& Out, std::size_t I, std::size_t B, std::size_t E,
                        std::vector<std::string>& ABinds);
  // The number literal at I of [B, E), read as a date where it stands for one.
  void WriteNumber(std::string& Out, std::size_t I, std::size_t B, std::size_t E,
                   std::vector<std::string>& ABinds, std::string_view AText);
  // A row of VALUES opening at AOpen whose values are text and number literals only, each alone between its
  // commas, and nothing of which was decided on its own (a conversion): its closing parenthesis, else 0.
  std::size_t LiteralRowEnd(std::size_t AOpen, std::size_t E) const;
  // Such a row [AOpen, AClose] as RewriteInto writes it at depth 0, with none of its clause lists open: the
  // long lists of VALUES are written without the walk's work for each token.
  void WriteLiteralRow(std::string& Out, std::size_t AOpen, std::size_t AClose, std::size_t B, std::size_t E,
                       std::vector<std::string>& ABinds, std::string_view AText);

  void RewriteInto(std::string& Out, std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                   std::string_view AText);

  // An ORDER BY, GROUP BY or PARTITION BY list being written: its items' first tokens, where each one's value
  // ends (before ASC or DESC) and the collation written there, if any.
  struct ByItem {
    std::size_t First, End;
    const char* Collation;
  };
  struct ByList {
    int Depth;
    std::vector<ByItem> Items;
    std::size_t Next = 0; // the first item whose collation is not written yet
  };
  // The list starting at AFirst, at paren depth ADepth, of the query whose (first) SELECT is at ASelect
  // (SIZE_MAX: none known). Items group and partition in the server's collation. Where ATyped they order in
  // the one OrderCollation tells, else each in CollOrder.
  ByList ByItems(std::size_t AFirst, std::size_t E, int ADepth, bool AOrder, bool ATyped, std::size_t ASelect,
                 bool ACompound, std::string_view AText);
  // Each list of the statement [B, E) by the token of its BY, found before anything of it is written (typing
  // notes conversions, which writing marks as written). A list not found there (of a statement not typed)
  // orders each item in CollOrder.
  void PlanOrders(std::size_t B, std::size_t E, std::string_view AText);
  std::unordered_map<std::size_t, ByList> PlannedLists;
  // The collation the ORDER BY item [B, E) orders in: a text orders by the locale (CollOrder); a number, a
  // date, a time, a bit or a binary value by its value, with none, so that an index on it serves the order.
  // A value whose type is not known may be text, and orders as one.
  const char* OrderCollation(std::size_t B, std::size_t E, std::string_view AText);
  // The type each result column of the UNION, EXCEPT or INTERSECT whose first SELECT is at the key has
  // (MixedCompoundColumns), for its ORDER BY.
  std::unordered_map<std::size_t, std::vector<TsqlType>> CompoundTypes;
  void NullIfInCollation(std::size_t I, std::size_t E);

  // The parts of a UNION, EXCEPT or INTERSECT give each column one type: SQLite would give each row its own.
  void MixedCompoundColumns(std::size_t B, std::size_t E, std::string_view AText);

  // The server's alias form "'alias' = expression" (or "alias = expression") as "expression AS alias".
  std::size_t Alias(std::string& Out, std::size_t I, std::size_t E, std::vector<std::string>& ABinds,
                    std::string_view AText);

  std::string SysVariable(std::string_view X, std::string_view AText) const;

  // Whether the name at I calls a function: a "(" follows, and it is no keyword, no table, no list of
  // columns of a WITH or an alias, and no table hint.
  bool IsCallAt(std::size_t I, std::size_t E, std::string_view AText) const;
  // Whether the parenthesis at AOpen holds a common table expression's column names: "name (columns) AS (".
  bool IsCteColumnsAt(std::size_t AOpen, std::size_t E) const;

  // Forms of the server's that SQLite rejects with its own message or reads otherwise, at the word I.
  void RefuseRawForm(std::size_t I, std::string_view AText) const;
  // Whether the word at I is one RefuseRawForm looks at; asked of every word written, most of which are none.
  bool IsRawFormWord(std::size_t I) const;

  // The punctuation character token I is, or 0 (any other token, or none).
  char PunctAt(std::size_t I) const {
    if (!Has(I)) return 0;
    const Token& K = Tok(I);
    return K.Kind == TokKind::Punct && K.Len == 1 ? S[K.Pos] : 0;
  }

  // The name at I (a word), delimited where SQLite would read it as its own word (KwSqlite).
  void WriteName(std::string& Out, std::size_t I) const;
  // Rewrites the identifier or keyword at I; returns the index of the last token it consumed.
  std::size_t Identifier(std::string& Out, std::size_t I, std::size_t E, int ADepth,
                         std::vector<std::pair<int, std::string>>& ALimits, std::vector<std::string>& ABinds,
                         std::string_view AText);

  // A date part as the functions name it ("yy" and "year" give "year"), or empty.
  static std::string DatePartName(std::string_view AWord);

  std::size_t ServerFunction(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                             std::vector<std::string>& ABinds, std::string_view AText);

  // A decimal number literal [B, E) (with its sign) turned into a text keeps its written scale ('1.50'),
  // where a REAL would give '1.5': the literal as the server writes it, quoted, or empty for any other value.
  // One longer than the text type is refused.
  std::string DecimalAsText(std::size_t B, std::size_t E, const CastType& AType,
                            std::string_view AText) const;

  // SUM has the type of its argument, int for the whole types below bigint: a sum beyond the int range is the
  // server's error 8115 there, and is refused where the argument's type is not known. AVG has the type of its
  // column: an average of whole numbers is a whole number, cut toward zero, of a sum the server keeps in the
  // same type. Where the column's type is not known, or it is one whose average the server rounds otherwise,
  // AVG is refused.
  std::size_t SumOrAverage(bool AAverage, std::string& Out, std::size_t I, std::size_t E,
                           std::vector<std::string>& ABinds, std::string_view AText);
  // ABS keeps its argument's type: of the int minimum it is the server's error 8115 where the argument is an
  // int, and refused where its type is not known; a text is read as a float.
  std::size_t Absolute(std::string& Out, std::size_t I, std::size_t E, std::vector<std::string>& ABinds,
                       std::string_view AText);

  std::size_t Function(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                       std::vector<std::string>& ABinds, std::string_view AText);

private:
  // The word K at I is one Identifier writes as it stands: a name or keyword that is not qualified, called,
  // a temporary table, nor one of the words it acts on or refuses. Most words of a statement are.
  bool IsPlainWord(std::size_t I, const Token& K) const;
  // ColumnRow(NeighbourEndingAt(J, B)) of a name IsLoneNameEndingAt(J, B) holds for. A statement compares the
  // same few columns with numbers: each name's row is looked up once while the scope and the schema are those
  // it was found in.
  const TsqlTypeInfo* LoneNeighbourRow(std::size_t J, std::size_t B) const;
  struct LoneRow {
    std::string_view Name; // as written, within S
    std::uint64_t Scope = 0, Generation = 0;
    const TsqlTypeInfo* Row = nullptr;
  };
  mutable std::array<LoneRow, 8> LoneRows;
  // IsLoneNameEndingAt(J, B) and, where it holds, LoneNeighbourRow(J, B) into ARow. A number compared with a
  // column asks both of the column at the operator and again at the number: the last answer is kept.
  bool LoneNeighbourAt(std::size_t J, std::size_t B, const TsqlTypeInfo*& ARow) const;
  struct LastLone {
    std::size_t J = SIZE_MAX, B = SIZE_MAX;
    std::uint64_t Scope = 0, Generation = 0;
    bool SawDdl = false, Lone = false;
    const TsqlTypeInfo* Row = nullptr;
  };
  mutable LastLone LastLoneAsked;
  // The statement Translated writes has no binary + - * / %: ArithOps finds none in it, nor in any part.
  std::pair<std::size_t, std::size_t> NoArithmetic{SIZE_MAX, SIZE_MAX};
  // The tables and aliases ScopeStamp stands for, and the stamps given so far.
  std::string ScopeTables;
  std::vector<std::pair<std::string, std::string>> ScopeAliases;
  std::uint64_t ScopeStampsMade = 1;
};

} // namespace kalvero::sql::translate
