// The typing pass: the server's type of every expression, operator, comparison, stored value and branch, by
// the rules of TsqlTypes.h; the server's error or a refusal by name where no rule gives one; and, for the
// writing, each conversion decided (which operand converts to what) and the literal forms a decision was
// made by. Writes nothing.
#pragma once

#include "platform/sql/tsql/TsqlScan.h"

namespace kalvero::sql::translate {

// IsWord's word folded at compile time (consteval), for a word of at most eight bytes: in a function as long
// as Translated the compiler would fold each word asked for at run time, in a call.
struct ShortWord {
  template <std::size_t N>
  consteval ShortWord(const char (&AWord)[N]) : Len(N - 1), Folded(FoldedWord({AWord, N - 1})) {
    static_assert(N - 1 <= 8, "IsWord compares longer words otherwise");
  }
  std::size_t Len;
  std::uint64_t Folded;
};

class TsqlTyping : protected TsqlScan {
protected:
  using TsqlScan::TsqlScan;

  // Whether a literal's value has the form the translation chose a conversion by.
  static bool HasForm(const Variant& V, const LiteralForm& AForm, std::string_view AText = {});

  bool SawDdl = false;    // the batch changes the schema: the types read before may not hold for what follows
  bool Semantics = false; // rewrite the server's semantics (not in DDL, which SQLite keeps in the file)
  bool UpdateSetList = false; // the statement is an UPDATE whose SET list assigns with "="

  // The origin of [B, E) where it becomes a date (see FnConvert): the column it is, 0 for a number, or NULL.
  std::string DateOrigin(std::size_t B, std::size_t E) const;
  bool IsNumberValue(std::size_t B, std::size_t E) const {
    return ShapeOf(B, E).K != NumericShape::Unknown || KindOf(B, E) == TypeKind::Int;
  }
  // A number becomes a date only in the kinds that count days from 1900-01-01; the newer kinds refuse it
  // with the server's error.
  static void CheckNumberAsDate(const TsqlTypeInfo& AType, bool AWhole, std::string_view AText);
  // A column's declared type ("table|column") as read once until the schema changes: a VALUES list of many
  // rows stores into the same few columns, and a script's statements name the same few columns, whose types
  // are neither asked for nor parsed again for every use. Only read where the batch has not changed the
  // schema (SawDdl), and forgotten when a change has run.
  struct DeclaredColumn {
    std::string Declared;
    TsqlType Type; // DeclaredTsqlType(Declared); its Info is TsqlTypeOf(Declared)
  };
  struct DeclaredColumnCache {
    std::unordered_map<std::string, DeclaredColumn> ByName;
    // The last few found: a statement asks for the same few columns over and over.
    std::array<const std::pair<const std::string, DeclaredColumn>*, 4> Recent{};
    std::size_t NextRecent = 0;
    void clear() {
      ByName.clear();
      Recent.fill(nullptr);
      ++Generation;
    }
    std::uint64_t Generation = 0; // counts the clears: an entry held elsewhere is good while it is unchanged
  };
  mutable DeclaredColumnCache DeclaredColumns;
  static constexpr std::size_t MaxDeclaredColumns = 4096;
  const DeclaredColumn& DeclaredOf(const std::string& AColumn) const {
    // Most keys asked for are a lone name's, just looked up: its slot holds the entry once found.
    if (LastLone && &LastLone->Key == &AColumn && LastLone->Declared &&
        LastLone->DeclaredGeneration == DeclaredColumns.Generation)
      return LastLone->Declared->second;
    return LookUpDeclared(AColumn);
  }
  const DeclaredColumn& LookUpDeclared(const std::string& AColumn) const;

  // The literals of INSERT ... VALUES with the columns they go into ("table|column"). A list of many rows
  // stores into the same few columns: each literal notes its column's place, kept in the order of the tokens.
  struct InsertColumnMap {
    std::vector<std::string> Columns;                          // by place
    std::vector<std::pair<std::size_t, std::uint32_t>> Places; // a literal's token and its column's place
    mutable std::size_t Hint = 0; // the last place found: the literals are asked for in order
    // Each column's declared type, read at its first use (see DeclaredOf).
    mutable std::vector<std::optional<DeclaredColumn>> Declared;
    std::vector<std::pair<std::size_t, std::size_t>> Rows; // each row's parentheses, in order
    void clear() {
      Columns.clear();
      Places.clear();
      Declared.clear();
      Rows.clear();
      Hint = 0;
    }
    bool empty() const { return Places.empty(); }
    // The place of the column of the literal at I; SIZE_MAX for none. Inline: asked of every literal, and
    // most statements are no INSERT ... VALUES.
    std::size_t Find(std::size_t I) const { return Places.empty() ? SIZE_MAX : FindPlace(I); }
    std::size_t FindPlace(std::size_t I) const;
  } InsertColumns;
  // The declared type of the column at APlace of InsertColumns.
  const DeclaredColumn& InsertDeclared(std::size_t APlace) const;
  // StoreType of a value stored into a column whose declared type is AColumn.
  std::string StoreTypeOf(const DeclaredColumn& AColumn, std::size_t VB, std::size_t VE);

  // The row of a column's declared type ("table|column"); null where the column or its type is not known.
  const TsqlTypeInfo* ColumnRow(const std::string& AColumn) const;

  bool NumberBesideIsNull(std::size_t I, std::size_t B, std::size_t E) const;

  // A date column that the number literal at I is compared with or stored into: the server reads the number
  // as days from 1900-01-01, where SQLite would compare it with the stored text as a number. Empty where the
  // column is none of the date types. A whole number beyond the last day, which the column's function would
  // read as an old row's yyyymmdd, is refused.
  // The key is held as LiteralColumn's is, until the next lookup of a column.
  const std::string& DateColumnOfNumber(std::size_t I, std::size_t B, std::size_t E,
                                        std::string_view AText) const;
  void NoteNumberAsDate(std::size_t I, std::string_view AText) const;
  // The same of a variable declared as a date: the date type to convert the number literal at I to, or empty.
  std::string DateVariableOfNumber(std::size_t I, std::size_t B, std::size_t E, std::string_view AText) const;

  // The column a text literal at I is stored into or compared with, when the literal is a whole operand.
  // The last walk back over a list of literals: from At, within [From, ...), to Start.
  mutable struct { std::size_t From = SIZE_MAX, At = SIZE_MAX, Start = 0; } ListWalk;
  std::string LiteralColumn(std::size_t I, std::size_t B, std::size_t E) const;
  // Stands for the tables and aliases in scope: CollectScope, the one place that sets them, gives a new one
  // where they differ from those before.
  std::uint64_t ScopeStamp = 1;

  // Two whole-number literals of the int range are ints to the server: their sum, difference or product
  // beyond that range is its error 8115, where SQLite would go on in 64 bits.
  void CheckIntLiterals(std::size_t AOp, std::size_t B, std::size_t E, std::string_view AText) const;
  using TypeTest = bool (*)(const TsqlTypeInfo&);
  bool IsConversionTo(std::size_t B, std::size_t E, TypeTest ATest) const;
  static bool IsDateRow(const TsqlTypeInfo& T) { return T.IsDate(); }
  static bool IsMoneyRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Money; }
  static bool IsBitRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Bit; }
  static bool IsBigintRow(const TsqlTypeInfo& T) { return T.Id == TsqlTypeId::BigInt; }
  static bool IsApproximateRow(const TsqlTypeInfo& T) { return T.Family == TsqlFamily::Approximate; }
  // A value of the type orders by its value: a number, a date, a time, a bit or a binary value. Only a text
  // (or a value of a type not known) needs the collation that orders by the locale.
  static bool OrdersByValue(const TsqlType& T) {
    return T.Info && (T.Info->IsNumeric() || T.Info->IsDate() || T.Info->Family == TsqlFamily::Time ||
                      T.Info->Family == TsqlFamily::Binary);
  }
  // The comparisons that order (<, >, <=, >=, !<, !>, BETWEEN) by their operator's token (NOT of NOT
  // BETWEEN): whether every operand the typing pass met there orders by its value. Such a comparison is
  // written without a collation, which would keep SQLite from reading an index's range.
  std::unordered_map<std::size_t, bool> ComparedByValue;
  // The whole types whose sums and products the server keeps in an int.
  static bool IsIntRow(const TsqlTypeInfo& T) { return T.IsWhole() && T.Max <= INT32_MAX; }
  bool IsDateExpression(std::size_t B, std::size_t E) const;
  bool IsMoneyExpression(std::size_t B, std::size_t E) const { return IsConversionTo(B, E, IsMoneyRow); }
  // The literal at I, with a sign or not, is the whole value of CAST(... AS MONEY) or CONVERT(MONEY, ...).
  bool IsMoneyArgument(std::size_t I) const;
  bool IsBitExpression(std::size_t B, std::size_t E) const { return IsConversionTo(B, E, IsBitRow); }
  // Whether the typing pass gave the left or right operand of the arithmetic operator at AOp a type that
  // passes ATest. (A unary "-" and an ABS keep their one operand's type there too, as both sides.)
  std::unordered_map<std::size_t, std::pair<TsqlType, TsqlType>> OperandTypes;
  TsqlType TypedOperand(std::size_t AOp, bool ARight) const;
  bool OperandIs(std::size_t AOp, bool ARight, TypeTest ATest) const;
  // The type of the operand of the unary "-" or of the ABS at AAt, as FnNegate and FnAbs take it: the type's
  // name quoted, NULL where the typing pass did not know it; empty where it did not type the operand, or
  // (AWholeOnly) where it is known and not a whole type.
  std::string NegatedType(std::size_t AAt, bool AWholeOnly = false) const;
  // Whether [B, E) is a column whose declared type passes ATest.
  bool IsColumnOf(std::size_t B, std::size_t E, TypeTest ATest) const;

  // What the server's type of an operand of + - * is to the layer: int, another type known to it, or not
  // known (a parameter, a text, an expression it does not type).
  enum class TypeKind : std::uint8_t { Int, Other, Unknown };
  static TypeKind Combined(TypeKind A, TypeKind C);
  static TypeKind KindOfType(std::string_view ADeclared);
  static TypeKind KindOfRow(const TsqlTypeInfo* T);
  // The kind of the left or right operand [B, E) of the operator at AOp: by its shape, or else by the type
  // the typing pass gave it (a client parameter, an expression the shape does not tell).
  TypeKind OperandKind(std::size_t B, std::size_t E, std::size_t AOp, bool ARight) const;
  // The type kind of the expression [B, E). Long expressions are not typed (their operators check at run
  // time), so that a chain of operators stays linear.
  TypeKind KindOf(std::size_t B, std::size_t E, int ADepth = 0) const;

  // The server's type of an operand of "/" as far as the quotient depends on it: a whole type or a decimal of
  // P digits and S decimals, money (of P digits and four decimals), a float, or not known to the layer.
  struct NumericShape {
    enum : std::uint8_t { Unknown, Whole, Decimal, Float, Money } K = Unknown;
    int P = 0, S = 0;
  };
  // The type of the table a shape stands for (a whole number's by its digits).
  static TsqlType ShapeType(const NumericShape& AShape);
  // The shape of the left or right operand of the operator at AOp (between L and R): by its tokens, or else
  // by the type the typing pass gave it.
  NumericShape OperandShape(std::size_t L, std::size_t AOp, std::size_t R, bool ARight) const;
  static NumericShape ShapeOfType(std::string_view ADeclared);
  NumericShape ShapeOf(std::size_t B, std::size_t E) const;
  // The server divides decimals to the scale max(6, s1 + p2 + 1) (less where the quotient's precision would
  // pass 38) and cuts the quotient there, where SQLite would give all a REAL's decimals. The tail of the call
  // that does so ("s1, s2, scale"), empty where the division is not one of decimals.
  std::string DecimalQuotient(std::size_t L, std::size_t I, std::size_t R, std::string_view AText) const;

  // The server adds, subtracts and multiplies decimals and money exactly, where SQLite's REALs would not
  // (0.1 + 0.2 is 0.3 to it): the tail of the call that does so (", s1, s2, scale, money": the result's scale
  // and whether it is money, by the server's rule for the operator), or empty where the operands are not a
  // decimal or money and a decimal, money or whole number of known scale.
  std::string DecimalOperands(std::size_t L, std::size_t I, std::size_t R) const;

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
  std::vector<ArithOp> ArithOps(std::size_t B, std::size_t E, std::string_view AText) const;

  // Whether SQLite's operator C gives the server's result for the number literals at L and R: a divisor that
  // is zero must give the server's error, and SQLite's % reads decimals as whole numbers. What the choice was
  // made by is noted, so that a repeated statement with a zero or a decimal there is translated afresh.
  bool NativeOperands(char C, std::size_t L, std::size_t R) const;

  // A value stored into a column is converted as the server converts it (2.7 into an int column is 2, 'x' is
  // its error 245, 40000 into a smallint its error 220, a datetime into text 'Mar 15 2024 12:00AM'), where
  // SQLite's affinity would keep it as it is. A value whose type is known goes by the store rule of
  // TsqlTypes.h (TypedStore); one of a type not known here (a client parameter, NULL) by its form. The type
  // to convert to, or an empty name where the value is one SQLite stores as the server does.
  std::string StoreType(const std::string& AColumn, std::size_t VB, std::size_t VE);

  // The whole digits and the scale of a DECIMAL or NUMERIC column declared ADeclared ("decimal(p, s)").
  static void DecimalDigits(std::string_view ADeclared, int& AIntDigits, int& AScale);
  // The whole digits (without leading zeros) and decimals the number literal AText is written with.
  static bool WrittenDigits(std::string_view AText, int& AIntDigits, int& AScale);
  // Whether the number literal AText is written with at most AIntDigits whole digits and AScale decimals.
  static bool FitsDecimal(std::string_view AText, int AIntDigits, int AScale);

  // The form of a number literal that a column of type AType stores as it stands: a whole number of its
  // range (of money, whole units); a decimal one of a decimal type; any whole number of the other types.
  static LiteralForm FormOf(const TsqlTypeInfo& AType);
  static LiteralForm IntForm() { return FormOf(TsqlTypeRow(TsqlTypeId::Int)); }
  // Whether the number literal at K has the form AForm.
  bool LiteralFits(std::size_t K, const LiteralForm& AForm) const;
  // The literals whose form the statement's translation depends on: a statement of the same shape takes over
  // the translation only if its literals have the same forms.
  mutable std::vector<std::pair<std::size_t, LiteralForm>> LiteralChecks;
  // The "(" of each subquery of one value that gives one row (an aggregate of its own, no GROUP BY) and holds
  // an aggregate of an outer query's column: written as it stands, as a subquery read through another one
  // would lose the outer query's aggregate.
  mutable std::vector<std::size_t> OneRowSubqueries;
  // Whether the store source at VB is typed as a number, which becomes a date as days whatever its value.
  bool NumberSource(std::size_t VB) const;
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

  // The literals of INSERT ... VALUES with the columns they go into.
  void MapInsertColumns(std::size_t B, std::size_t E);

  // The items of INSERT ... SELECT are converted into the columns they go into as those of VALUES are. Where
  // a conversion is needed but would change which rows the SELECT gives (DISTINCT, UNION: the server compares
  // the values before converting them), or where the column an item goes into is not known (*), the statement
  // is refused.
  void MapInsertSelect(const std::string& ATable, const std::vector<std::string>& AColumns,
                       std::size_t ASelect, std::size_t E);
  // The value of the select item [VB, VE), without its alias (see ItemExpression).
  void ItemValue(std::size_t& VB, std::size_t& VE) const;
  // The value [VB, VE) is a column or declared variable whose type the column of type AType holds as it is:
  // the same type, or a whole type of no wider range (bit's 0 and 1 are converted all the same).
  bool SourceFits(std::size_t VB, std::size_t VE, const std::string& AType) const;
  // A select item without its alias ("expr AS a", "expr a", "a = expr"; a is a name IsAliasAt takes or a text
  // literal), and the alias: the one reading of a select item's alias.
  std::pair<std::size_t, std::size_t> ItemExpression(std::size_t B, std::size_t E, std::string& AAlias) const;

  // The server reads WHERE, HAVING and an ORDER BY expression by the tables' columns alone, where SQLite also
  // takes a select-list alias: a name that is an alias and a column of none of the statement's tables, each
  // of which the schema knows, is the server's 207. AClauses: where FROM, WHERE, GROUP BY, HAVING, ORDER BY
  // and what ends them stand, E for one not given.
  void AliasesOutsideTheList(std::size_t First, std::size_t ListEnd, std::array<std::size_t, 6> AClauses,
                             std::size_t E, std::string_view AText) const;

  // Where SQLite answers with rows of its choosing, the server refuses a SELECT DISTINCT ordered by what it
  // does not give (145) and a grouped query that gives a column it neither groups nor aggregates (8120). The
  // latter is told for a query of one table whose columns the schema gives.
  void SelectListErrors(std::size_t B, std::size_t E, std::string_view AText) const;

  // The statement shapes the server refuses when it compiles them, where SQLite would run them and answer
  // (TsqlCompileErrors.cpp): an aggregate of an aggregate or a subquery (130), ORDER BY in a subquery,
  // derived table or common table expression without TOP (1033), an aggregate or a subquery in GROUP BY
  // (144), an aggregate in WHERE (147) or in an UPDATE's SET list (157), a constant in GROUP BY (164) or
  // ORDER BY (408), an ORDER BY position past the select list (108), a column ordered by twice (169), a
  // derived table's or common table expression's column without a name (8155) or named twice (8156), and what
  // ColumnListErrors tells. One walk over [B, E), in whatever statement it stands, before anything of it
  // runs.
  void CompileErrors(std::size_t B, std::size_t E, std::string_view AText) const;
  bool IsAggregateCall(std::size_t I) const;
  void DerivedColumnNames(std::size_t AOpen, std::size_t AClose, std::size_t ASelect,
                          std::string_view AText) const;
  // The names a FROM list exposes, each with whether it is an alias, in order; a long list's also in a table
  // of their places (1 + a place, 0 for none) by a seeded hash, so that a name is compared with the few of
  // its slot rather than with every name before it.
  struct ExposedNames {
    std::vector<std::pair<std::string, bool>> Names;
    std::vector<std::uint32_t> Slots;
    void clear() {
      Names.clear();
      Slots.clear();
    }
  };
  // The name the FROM list's table at I exposes, checked against those before it (1011, 1013).
  void ExposedName(std::size_t I, ExposedNames& AExposed, std::string_view AText) const;
  // The closes of the parentheses and CASEs of a statement [End - Tokens, End) that the checks of its
  // conditions skip: walked to while the budget (the statement's tokens) lasts, then found all in one pass,
  // so that skipping costs no more than the statement's length however often its parts are skipped.
  struct ConditionSkips {
    std::size_t End, Tokens, Budget;
    std::vector<std::uint32_t> Ends = {}; // by token from the start: its close's, Tokens for none
  };
  // The ")" closing the "(" at I, or the END of the CASE at I; End where none does.
  std::size_t SkipPast(ConditionSkips& ASkips, std::size_t I) const;
  // A condition starting at I that is no predicate, one value of any kind (4145).
  void LoneCondition(std::size_t I, std::size_t E, ConditionSkips& ASkips, std::string_view AText) const;
  // A subquery [AOpen, AClose] of more than one column where one value or IN's values stand (116).
  void OneColumn(std::size_t AOpen, std::size_t AClose, std::size_t ASelect, std::size_t E,
                 std::string_view AText) const;
  // The INSERT or UPDATE that the WITH at B leads to, or B.
  std::size_t WithLeadsTo(std::size_t B, std::size_t E) const;
  // The end of the first query of the UNION, EXCEPT or INTERSECT whose first SELECT is at ASelect, or E.
  std::size_t CompoundEnd(std::size_t ASelect, std::size_t E) const;
  // A column named twice in an INSERT's column list or an UPDATE's SET list (264); an identity column given a
  // value by INSERT (544) or by UPDATE (8102). An INSERT without a column list into a table with an identity
  // column, whose values the server puts into the columns after it, is refused by name.
  void ColumnListErrors(std::size_t B, std::size_t E, std::string_view AText) const;
  // Where the SET list of an UPDATE whose SET is at ASet ends.
  std::size_t SetListEnd(std::size_t ASet, std::size_t E) const;
  // An UPDATE's SET item of a compound operator (+=, -=, *=, /=, %=, &=, |=, ^=), refused by name as a SET
  // of a variable of one is: SQLite has none.
  void CompoundSets(std::size_t B, std::size_t E, std::string_view AText) const;
  // The identity column of ATable as the schema tells it; empty for none or where it is not known.
  std::string IdentityColumn(const std::string& ATable) const;
  // A WITH that starts the statement at B right after the last statement translated, with no ';' between
  // them: the server's 319 (it would read the WITH as part of that statement). WithAfterNode: the same of the
  // reader's next node, which follows a whole statement, an IF (whose last statement ends it) or a block.
  void WithAfterStatement(std::size_t B, std::string_view AText) const;
  void WithAfterNode(std::size_t B) const;
  std::size_t LastStatementEnd = SIZE_MAX; // where the statement translated last ends in S

  // The name the server gives the select list item [I, End): its alias, or the column it is; empty if none.
  std::string ItemName(std::size_t I, std::size_t End) const;

  // The names of the columns of the SELECT at B, as the server names them; refused where one has none.
  std::vector<std::string> SelectColumnNames(std::size_t B, std::size_t E, std::string_view AText) const;

  // The place (from 1) of the result column that the ORDER BY item [B, E), a bare or qualified name, names in
  // a UNION, EXCEPT or INTERSECT whose first SELECT is at ASelect: an item written the same way, else the
  // item of that name, as the server resolves it; 0 when none.
  std::size_t CompoundOrderColumn(std::size_t ASelect, std::size_t AEnd, std::size_t B, std::size_t E) const;

  struct CastType {
    std::string Name;                  // upper case
    int Length = 0;                    // 0: not given, -1: MAX
    const TsqlTypeInfo* Row = nullptr; // Name's row, found once
  };

  // The declared types of the batch's variables: a value stored into one takes its type, as on the server
  // (a VARCHAR(3) keeps three characters, an INT drops a fraction, a number becomes text).
  std::unordered_map<std::string, CastType> VarTypes;

  CastType DeclaredType(std::size_t B, std::size_t E, std::string_view AText) const;

  // AValue converted to the declared type of the variable AVar, when it has one.
  std::string InVariableType(const std::string& AVar, std::size_t VB, std::size_t VE, std::string AValue);

  // Whether the column ("table|column") may be one that reads a text literal as a date: unless its declared
  // type is known, and (the rule of FnColumnValue) is none that stores dates as text.
  bool MayHoldDates(const std::string& AColumn) const;
  static bool MayHoldDates(const DeclaredColumn& AColumn);

  // Whether the text literal at I, stored into or compared with the column, is one a datetime column keeps as
  // it stands: then it is bound as it is instead of going through FnColumnValue row by row, which would give
  // it back unchanged. A repeated statement takes the translation over only if the column keeps its literal
  // alike (either both as they stand or neither).
  bool KeptAsItStands(const std::string& AColumn, std::size_t I);
  bool KeptAsItStands(const DeclaredColumn& AColumn, std::size_t I);

  mutable std::string LiteralText; // a text literal's value, read into the same buffer each time
  bool IsTextOperand(std::size_t I) const {
    return Has(I) && (Tok(I).Kind == TokKind::String || Tok(I).Kind == TokKind::NString);
  }

  // NULLIF at I compares in the server's collation, as "=" does; SQLite's would compare two texts byte by
  // byte. The collation goes after the second value (see also MixedCaseResults).
  std::unordered_set<std::size_t> CollateBefore;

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
    bool Literal = false;       // a literal as written: its form, not a column's type, chose the type
    std::size_t At = SIZE_MAX;  // a number literal: where it is
    bool NullParameter = false; // a parameter bound to NULL, a varchar(1) that any column stores as NULL
  };

  // The INSERT [B, E): its values matched with their columns and stored (MapInsertColumns), then, where
  // AChecked, the statement typed (CheckTypes). A value of VALUES is typed once: the walk takes the type
  // the store rule's typing gave it, unless that typing decided a conversion of the value itself or went so
  // deep that the walk, from where it meets the value, would pass the nesting limit.
  void TypeInsert(std::size_t B, std::size_t E, bool AChecked, std::string_view AText);
  struct TypedValue {
    std::size_t At, End;
    Typed Type;
    int Depth; // the deepest level its typing reached, from 0
  };
  std::vector<TypedValue> TypedValues; // in the order of their tokens
  std::size_t NextTypedValue = 0;      // the first the walk has not passed
  bool NoteTypedValues = false;        // MapInsertColumns is typing the values of VALUES
  bool ReuseTypedValues = false;       // the walk of the INSERT takes TypedValues
  int DeepestTyped = 0;                // the deepest level of typing reached since it was set to 0
  // The row of VALUES [AOpen, AClose] whose values, from AFirst of TypedValues, are AValues.
  void NoteTypedRow(std::size_t AOpen, std::size_t AClose, std::size_t E, std::size_t AFirst,
                    std::size_t AValues);
  // The value typed at I, when the walk at ADepth takes it over; I ends after it.
  const Typed* TypedValueAt(std::size_t& I, int ADepth);

  // Whole-number literals among a CASE's results that the server gives a decimal or float type (1 beside 2.5
  // is 1.0): they are written as REALs.
  std::unordered_set<std::size_t> RealLiterals;

  TsqlType Apply(const TsqlRule& ARule, std::string_view AText) const;
  // Apply of TsqlComparisonRule(A, C). Operands of one family, or one of a type not known here, are compared
  // by that rule's first cases, without an error: most comparisons are such, and are passed without making
  // the rule.
  void ApplyComparison(const TsqlType& A, const TsqlType& C, std::string_view AText) const {
    if (A && C && A.Info->Family != C.Info->Family) Apply(TsqlComparisonRule(A, C), AText);
  }

  TsqlType DeclaredTsqlType(std::string_view ADeclared) const;

  // The type of the number literal at I as the server reads it.
  Typed NumberLiteralType(std::size_t I) const;
  // A rule chose by the form of the number literal T is: a statement that takes over the translation with
  // another literal there must have one of the same form.
  void NoteLiteral(const Typed& T) const;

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
                        SharedOperand* AShared = nullptr);
  // Whether X is converted to AOther's type. Inline: most operands compared are of types SQLite compares as
  // the server does, told by their families without a call.
  bool Convert(const Typed& X, std::size_t XB, std::size_t XE, const Typed& AOther, std::size_t AEnd,
               std::string_view AText) {
    return MayConvert(*X.Type.Info, *AOther.Type.Info) && ConvertOperand(X, XB, XE, AOther, AEnd, AText);
  }
  // A text (not a sysname) compared with a number or a date, or a number with a date: the pairs Convert may
  // convert.
  static bool MayConvert(const TsqlTypeInfo& AFrom, const TsqlTypeInfo& ATo) {
    return (AFrom.IsCharacter() && AFrom.Id != TsqlTypeId::SysName && (ATo.IsNumeric() || ATo.IsDate())) ||
           (AFrom.IsNumeric() && ATo.IsDate());
  }
  // Convert where MayConvert holds.
  bool ConvertOperand(const Typed& X, std::size_t XB, std::size_t XE, const Typed& AOther, std::size_t AEnd,
                      std::string_view AText);
  // The server's LIKE ignores the trailing blanks of the value it matches where no operand is Unicode: a
  // varchar value matched by a varchar pattern ('olsen ' LIKE '%sen'); an nvarchar value, pattern or escape
  // keeps them, as SQLite does.
  void DecideLike(const Typed& AValue, std::size_t VB, std::size_t VE, const Typed& APattern,
                  const Typed& AEscape);

  // The text operands of an arithmetic operator [LB, LE) and [RB, RE): one beside money is read as money, as
  // the server reads it (its error 235 for a text that is no amount), where the operator would read it as a
  // whole number or a float; a text literal joined to a text gives the result its length (NoteTextLength).
  void TextOperands(const Typed& ALeft, std::size_t LB, std::size_t LE, const Typed& ARight, std::size_t RB,
                    std::size_t RE, std::size_t AEnd, std::string_view AText);
  // A text literal's length chose a type: a statement that takes over the translation has one of as many
  // UTF-16 code units there.
  void NoteTextLength(const Typed& T) const;
  // The UTF-16 code units of the text literal K's value, counted from its bytes.
  std::size_t LiteralUnits(const Token& K) const;
  // The server cuts a text of no max type past its type's largest length: the tail of FnTextAdd for the +
  // at AOp (", limit"), empty where its operands' lengths do not pass it; ReplaceLimit the limit of REPLACE
  // of the text [B, E) whose other arguments are [AFind, AEnd) (0: none); DateAddType the type DATEADD of
  // the date [B, E) gives, whose range it keeps; DateOperandOrigin the origin of a date function's operand
  // [B, E): the date type where it is typed so, else as DateOrigin.
  std::string TextAddLimit(std::size_t AOp) const;
  int ReplaceLimit(std::size_t B, std::size_t E, std::size_t AFind, std::size_t AEnd, std::string_view AText);
  std::string DateAddType(std::size_t B, std::size_t E, std::string_view AText);
  std::string DateOperandOrigin(std::size_t B, std::size_t E, std::string_view AText);

  // Whether [VB, VE) is NULL: the keyword, or a client parameter bound to NULL, stored as NULL into any type.
  bool NullValue(std::size_t VB, std::size_t VE) const {
    return VE == VB + 1 &&
           (IsWord(VB, "NULL") || (Tok(VB).Kind == TokKind::Param && ParamKindAt(VB) == TsqlParamKind::Null));
  }
  // AValue stored into a column or variable of type ATo, by TsqlStoreRule.
  void Store(const TsqlType& ATo, const Typed& AValue, std::string_view AText) const;

  // The server's type of the value [VB, VE) stored into a column or variable; none where it is not known (a
  // client parameter, NULL), which leaves the value to the checks made by its form.
  Typed StoreSource(std::size_t VB, std::size_t VE);
  // The sources of the statement's stores whose own type their conversion names (a decimal's scale): by
  // first token.
  std::unordered_map<std::size_t, TsqlType> StoreSources;

  // The conversion a value of a known type needs on its way into a column of type ATo, where SQLite's own
  // storing would keep another value than the server's: the type to convert to, empty where SQLite keeps
  // the server's value, none where the value's form decides (StoreType's checks of literals and numbers).
  std::optional<std::string> TypedStore(const TsqlType& ATo, const Typed& AFrom, std::size_t VB,
                                        std::size_t VE);
  // The store of the value [VB, VE) into a text column of a length, ATo, goes through FnStoreText (as the
  // column's declaration, which StoredValue reads so) where it may need it: always into char(n), which pads
  // it, and into varchar(n) where the value may be longer with blanks past the length, which are cut: a text
  // literal that is longer (one that is not takes the form of one that is not), a text parameter ending in a
  // blank, a text of a greater or unknown length. Empty where it needs none.
  std::string BoundedStore(const TsqlType& ATo, const Typed& AFrom, std::size_t VB, std::size_t VE);

  // Whether the subquery opening at I stands where one value does. It stands for rows only after IN,
  // EXISTS, ANY, SOME, ALL, FROM, JOIN or a FROM list's comma, as a derived table, a common table
  // expression's body, the query of an INSERT, a part of a compound or a statement of its own; everywhere
  // else it gives one value, also in parentheses of its own. AInList: the caller knows the comma before it
  // (or before the parentheses around it) one of a list of values (a select list, an IN list). AClose: its
  // closing parenthesis where known, 0 where the parentheses at I hold more than a query.
  bool ScalarSubqueryAt(std::size_t I, bool AInList, std::size_t E, std::size_t AClose = SIZE_MAX) const;
  // Whether the comma at AComma is one of a FROM list.
  bool InFromList(std::size_t AComma) const;
  // InFromList's answers by comma, in the order of the text: one for each list open around the last one
  // asked (the latest comma of a list stands for all before it).
  mutable std::vector<std::pair<std::size_t, bool>> ListCommas;

  // Whether an expression may start at I.
  bool StartsOperand(std::size_t I, std::size_t E) const;

  // How tightly the binary operator at I binds; -1 where none stands there.
  int BinaryLevel(std::size_t I, std::size_t E) const;

  // The expression starting at I, typed; I ends after it. Stops quietly where the text is no expression
  // (a table's name, a clause), so that the walk of a statement can go on past it.
  Typed TypeExpr(std::size_t& I, std::size_t E, int AMin, int ADepth, std::string_view AText);

  Typed TypeOperand(std::size_t& I, std::size_t E, int ADepth, std::string_view AText);
  // The number literal at I as an operand; I ends after it.
  Typed NumberOperand(std::size_t& I, std::string_view AText);
  // Whether TypeExpr(I, E, AMin, ...) would read only the number literal at I (the most common right operand
  // of a comparison): LoneNumber types it as that walk would, without its two calls.
  bool LoneNumberAt(std::size_t I, std::size_t E, int AMin) const;
  Typed LoneNumber(std::size_t& I, int ADepth, std::string_view AText);

  struct ItemType {
    std::size_t At = SIZE_MAX, End = SIZE_MAX;
    Typed Type = {};
  };
  // The subquery [AOpen, AClose] typed; one that gives one column has that column's type, and its item's
  // extent where that is the whole item.
  ItemType SubqueryType(std::size_t AOpen, std::size_t AClose, int ADepth, std::string_view AText);
  // The item of each branch of the UNION, EXCEPT or INTERSECT [AOpen, AClose], typed; none where the
  // subquery is no such compound or a branch gives other than one value.
  std::vector<ItemType> CompoundItems(std::size_t AOpen, std::size_t AClose, int ADepth,
                                      std::string_view AText);

  // NULL, NOT, EXISTS and CASE, where an operand stands; any other keyword is no operand.
  Typed KeywordOperand(std::size_t& I, std::size_t E, int ADepth, std::string_view AText);

  // CASE [input] WHEN ... THEN ... [ELSE ...] END: its results share one type. A text literal beside numbers
  // is converted to their type (see CaseResultTypes); a whole-number literal beside decimals is written as a
  // REAL.
  Typed TypeCase(std::size_t& I, std::size_t E, int ADepth, std::string_view AText);

  // The type results of one column share; the whole-number literals among decimals are noted as REALs.
  Typed BranchesType(const std::vector<std::pair<std::size_t, Typed>>& AResults, std::string_view AText);

  // A function's call: its arguments typed, its result by the server's rule for it where the layer has one.
  Typed TypeCall(std::size_t AName, std::size_t& I, std::size_t E, int ADepth, std::string_view AText);

  // The columns of the statement's derived tables and common table expressions, typed from their select
  // lists: alias (or the expression's name) and column in lower case.
  struct DerivedColumn {
    std::string Alias, Name;
    TsqlType Type;
  };
  std::vector<DerivedColumn> DerivedColumns;
  std::pair<std::size_t, std::size_t> DerivedColumnsOf{SIZE_MAX, SIZE_MAX}; // the range they were typed for
  void TypeDerivedColumns(std::size_t B, std::size_t E, std::string_view AText);
  // The SELECT of each part of the query whose first SELECT is at ASelect, up to AEnd: the one, or those of
  // the UNION, EXCEPT or INTERSECT at its own level of parentheses.
  std::vector<std::size_t> QueryParts(std::size_t ASelect, std::size_t AEnd) const;
  // The type of each result column of the query whose parts (one, or those of a UNION, EXCEPT or INTERSECT)
  // start at the SELECTs AParts, the last ending at AEnd: the server's rule for the results of one column
  // (TsqlBranchRule) over every part's value, wherever the query stands; a value not typed leaves the type
  // the other parts give. The columns from a * on, whose places are not known here, are left out.
  std::vector<TsqlType> CompoundColumnTypes(const std::vector<std::size_t>& AParts, std::size_t AEnd,
                                            int ADepth, std::string_view AText);
  // The type of the column [B, E) of a derived table or common table expression; null where it is none.
  const TsqlType* DerivedType(std::size_t B, std::size_t E, bool& AQualified) const;

  // Walks the statement (or the subquery, list or clause) [B, E): every expression in it is typed.
  // AItem: the one item of a subquery's select list starting at At: the walk of the subquery gives the type
  // of the expression it meets there and where that ends, so that the item is not typed again (once more for
  // each subquery around it).
  void CheckTypes(std::size_t B, std::size_t E, std::string_view AText, int ADepth = 0,
                  ItemType* AItem = nullptr);

  // Text literals among the results of a CASE whose other results are numbers: the server gives the CASE the
  // number's type, so such a text is converted (and 'a' is its error 245). A date column beside a number is
  // refused: the server reads the number as days from 1900-01-01, SQLite would give it as it stands.
  std::unordered_map<std::size_t, std::string> CaseResultTypes;
  void MixedCaseResults(std::size_t ACase, std::size_t E, std::string_view AText);

  // COALESCE has the type of highest precedence among its arguments: of numbers and texts, a number, so its
  // texts are converted to it (and 'a' is the server's error 245); a date beside another type, and a text
  // beside a DECIMAL, which the layer does not convert as the server does, are refused.
  void MixedCoalesce(std::size_t AOpen, std::size_t E, std::string_view AText);

  // The type of a CAST or CONVERT at [B, E): "varchar", "varchar(20)", "varbinary(max)".
  CastType CastTypeAt(std::size_t B, std::size_t E, std::string_view AText) const;

  // The server sums and averages numbers only: of a column of another type (ADeclared) it gives its error
  // 8117.
  static void CheckSummed(std::string_view AOperator, const std::string& ADeclared, std::string_view AText);

  void CheckCast(std::size_t I, std::size_t E, std::string_view AText) const;

  // ColumnKeyEndingAt and ColumnKeyStartingAt, a lone name (no qualifier, no call) answered from LoneNames.
  // The answer holds until the typing pass looks up another column.
  // Inline: asked for every number compared, where the name before it is nearly always a lone one.
  [[gnu::always_inline]] const std::string& NeighbourEndingAt(std::size_t J, std::size_t B) const {
    // ColumnKeyEndingAt of a name with nothing qualifying it: ColumnRange(J, J + 1).
    if (IsLoneNameEndingAt(J, B)) return LoneColumn(J);
    return NeighbourKey = ColumnKeyEndingAt(J, B);
  }
  // Whether the name at J is one NeighbourEndingAt(J, B) answers from the lone names: nothing qualifies it
  // and no operator stands before it.
  bool IsLoneNameEndingAt(std::size_t J, std::size_t B) const {
    return J >= B && Has(J) && !(J > B && (IsPunct(J - 1, '.') || IsArithAt(J - 1))) && IsNameToken(J);
  }

private:
  const std::string& NeighbourStartingAt(std::size_t I, std::size_t E) const;
  mutable std::string NeighbourKey; // the two's answer where it is not a lone name's
  // LiteralColumn's answer, held until the next call.
  const std::string& LiteralColumnKey(std::size_t I, std::size_t B, std::size_t E) const;
  // The keys of lone column names (see LoneColumn). Statements name the same few columns over and over: a
  // name's key holds for its text while the scope does (ScopeStamp).
  struct LoneName {
    std::string_view Name; // as written, within S
    std::uint64_t Scope = 0;
    std::string Key;
    // Key's entry of DeclaredColumns, once DeclaredOf found it, while the cache's Generation is unchanged.
    const std::pair<const std::string, DeclaredColumn>* Declared = nullptr;
    std::uint64_t DeclaredGeneration = 0;
  };
  mutable std::array<LoneName, 16> LoneNames;
  // The slot LoneColumn answered last: DeclaredOf, asked for its key next, reads the entry it holds.
  mutable LoneName* LastLone = nullptr;
  // The key of the lone column name at I (ColumnRange(I, I + 1)). Inline: asked of every column operand and
  // of the column beside every number written; a name met before in the same scope, nearly all of them, is
  // answered without a call.
  [[gnu::always_inline]] const std::string& LoneColumn(std::size_t I) const {
    const Token& K = Tok(I);
    LoneName& A =
        LoneNames[(K.Len * 7 + static_cast<unsigned char>(S[K.Pos + K.Len - 1])) % LoneNames.size()];
    LastLone = &A;
    if (A.Scope == ScopeStamp && A.Name.size() == K.Len &&
        SameBytesOfS(A.Name.data(), S.data() + K.Pos, K.Len))
      return A.Key;
    return NewLoneColumn(I, A);
  }
  const std::string& NewLoneColumn(std::size_t I, LoneName& A) const;
  // Whether the ALen bytes at A and C, both within S, are the same. A name of at most eight bytes is compared
  // in one load each where the text has eight bytes from it: shorter than memcmp's call.
  [[gnu::always_inline]] bool SameBytesOfS(const char* A, const char* C, std::size_t ALen) const {
    const char* const End = S.data() + S.size();
    if (std::endian::native == std::endian::little && ALen <= 8 && End - A >= 8 && End - C >= 8) {
      std::uint64_t X, Y;
      std::memcpy(&X, A, 8);
      std::memcpy(&Y, C, 8);
      const std::uint64_t Mask = ALen == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * ALen)) - 1;
      return ((X ^ Y) & Mask) == 0; // the bytes past ALen are not compared
    }
    return std::memcmp(A, C, ALen) == 0;
  }
};

} // namespace kalvero::sql::translate
