// The statement shapes the server refuses when it compiles them, where SQLite would run them and answer:
// raised by the typing pass, before anything of the statement runs.
#include "platform/sql/tsql/TsqlTyping.h"

#include <random>

namespace kalvero::sql::translate {

namespace {

[[noreturn]] void Raise(int ANumber, const std::string& AMessage, std::string_view AText) {
  throw EDatabaseError(AMessage, ANumber, "42000", "SQLite", AText);
}

// The clause of a query that a token stands in.
enum class Clause : std::uint8_t { None, Select, From, Where, Group, Having, Order, Set };

[[noreturn]] void RaiseNested(std::string_view AText) {
  Raise(130, "Cannot perform an aggregate function on an expression containing an aggregate or a subquery.",
        AText);
}
[[noreturn]] void RaiseGrouped(std::string_view AText) {
  Raise(144,
        "Cannot use an aggregate or a subquery in an expression used for the group by list of a GROUP BY "
        "clause.",
        AText);
}

// A name's hash that folds as SameWord does, for the tables of a long list's names. Seeded once a process:
// names chosen to share one slot of a hash without a seed would make each be compared with all before it.
std::uint64_t FoldedHash(std::string_view AName) {
  static const std::uint64_t Seed = [] {
    std::random_device R;
    return (std::uint64_t{R()} << 32) ^ R();
  }();
  std::uint64_t H = Seed;
  for (const char C : AName) H = (H ^ static_cast<unsigned char>(AsciiUpperChar(C))) * 0x100000001b3u;
  H = (H ^ (H >> 32)) * 0xd6e8feb86659fd93u; // the high bits, which the seed reaches, into the low ones
  return H ^ (H >> 32);
}

// AName looked up in a table of slots (1 + a place in a list of names, 0 for none; a power of two long, at
// most half full) whose names ANameAt gives: the place of the same name; else SIZE_MAX, with APlace, where
// AName goes, put in its slot.
template <class F>
std::size_t FindOrPlace(std::vector<std::uint32_t>& ASlots, std::string_view AName, std::size_t APlace,
                        const F& ANameAt) {
  const std::size_t Mask = ASlots.size() - 1;
  std::size_t At = FoldedHash(AName) & Mask;
  for (; ASlots[At] != 0; At = (At + 1) & Mask)
    if (SameWord(ANameAt(ASlots[At] - 1), AName)) return ASlots[At] - 1;
  ASlots[At] = static_cast<std::uint32_t>(APlace + 1);
  return SIZE_MAX;
}

// The lists of at most this many names are compared name by name.
constexpr std::size_t FewNames = 16;

bool Digits(std::string_view X) {
  return !X.empty() && std::all_of(X.begin(), X.end(), [](char C) { return C >= '0' && C <= '9'; });
}

} // namespace

bool TsqlTyping::IsAggregateCall(std::size_t I) const {
  if (!IsPunct(I + 1, '(') || Tok(I).Kind != TokKind::Word || (I > Base && IsPunct(I - 1, '.'))) return false;
  return IsWord(I, "SUM") || IsWord(I, "COUNT") || IsWord(I, "MIN") || IsWord(I, "MAX") || IsWord(I, "AVG") ||
         IsWord(I, "COUNT_BIG") || IsWord(I, "STDEV") || IsWord(I, "STDEVP") || IsWord(I, "VAR") ||
         IsWord(I, "VARP");
}

void TsqlTyping::CompileErrors(std::size_t B, std::size_t E, std::string_view AText) const {
  // One level per parenthesis open, the statement's own first: a query (a subquery, a derived table, a
  // common table expression's body) or another (a call, an operand's, a list).
  struct Level {
    std::size_t Open;            // its "(" (B for the statement)
    bool Query = false;          // a query's parenthesis, or the statement
    bool Top = false;            // the query has TOP (or FOR XML), which lets it have ORDER BY
    bool InAggregate = false;    // within an aggregate's argument, at the same query's level
    Clause At = Clause::None;    // of the query it is in (its own, for a query)
    Clause Outer = Clause::None; // a query's: the clause of the query around it it stands in
    std::size_t Select = SIZE_MAX, Group = SIZE_MAX, Order = SIZE_MAX, GroupEnd = SIZE_MAX;
    ExposedNames Exposed = {}; // the FROM list's names
    bool Call = false;         // an aggregate's own parenthesis
    // The BETWEENs whose AND is still to come, of the level and of each CASE open in it (and whether the
    // CASE is searched, its WHENs conditions).
    int Betweens = 0;
    std::vector<std::pair<bool, int>> Cases = {};
    std::size_t Home = 0; // the level of the query it is in (its own, for a query)
    // Of a query, for the part of a UNION, EXCEPT or INTERSECT being read (each part a query of its own):
    // its SELECT; the names of its FROM list read ahead from its select list (once, AheadRead); whether
    // it gives one row (-1: not yet told); whether the rules for a subquery holding an outer query's
    // aggregate were checked of it.
    std::size_t Part = SIZE_MAX;
    bool AheadRead = false;
    ExposedNames Ahead = {};
    int OneRow = -1;
    bool Vetted = false;
  };
  std::vector<Level> Levels;
  // Pushes a level in the one open: its query's level is its own or that one's.
  const auto Push = [&](Level ALevel) {
    ALevel.Home = ALevel.Query ? Levels.size() : Levels.back().Home;
    Levels.push_back(std::move(ALevel));
  };
  Levels.push_back({B, true, true});
  if (IsWord(B, "SELECT")) Levels.back().At = Clause::Select, Levels.back().Select = Levels.back().Part = B;
  ConditionSkips Skips{E, E - B, E - B};
  bool Update = IsWord(B, "UPDATE");
  // What the GROUP BY list of a query (or of its part ending at AEnd) holds.
  const auto GroupList = [&](const Level& L, std::size_t AEnd) {
    if (L.Group != SIZE_MAX)
      for (const auto& [GB, GE] : ListItems(L.Group + 2, std::min(L.GroupEnd, AEnd)))
        if (GE == GB + 1 && (IsLiteral(GB) || IsWord(GB, "NULL")))
          Raise(164,
                "Each GROUP BY expression must contain at least one column that is not an outer reference.",
                AText);
  };
  const auto ClauseWord = [&](std::size_t I, Level& L) {
    const Clause Was = L.At;
    if (IsWord(I, "SELECT")) {
      L.At = Clause::Select;
      if (L.Select == SIZE_MAX) L.Select = I;
      if (L.Part == SIZE_MAX) L.Part = I;
      std::size_t K = I + 1;
      if (IsWord(K, "DISTINCT") || IsWord(K, "ALL")) ++K;
      L.Top = L.Top || IsWord(K, "TOP");
    } else if (IsWord(I, "FROM") || IsWord(I, "JOIN")) {
      L.At = Clause::From;
    } else if (IsWord(I, "WHERE")) {
      L.At = Clause::Where;
    } else if (IsWord(I, "GROUP") && IsWord(I + 1, "BY")) {
      L.At = Clause::Group;
      L.Group = I;
    } else if (IsWord(I, "HAVING")) {
      L.At = Clause::Having;
    } else if (IsWord(I, "ORDER") && IsWord(I + 1, "BY")) {
      L.At = Clause::Order;
      L.Order = I;
    } else if (IsWord(I, "FOR") || IsWord(I, "OPTION")) {
      L.Top = L.Top || IsWord(I, "FOR"); // FOR XML orders what it writes
      L.At = Clause::None;
    } else if (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")) {
      // The next part is a query of its own: its names, its GROUP BY, whether it gives one row.
      L.At = Clause::None;
      if (Was == Clause::Group) L.GroupEnd = I;
      GroupList(L, I);
      L.Group = L.GroupEnd = L.Part = SIZE_MAX;
      L.AheadRead = L.Vetted = false;
      L.Ahead.clear();
      L.OneRow = -1;
    } else if (IsWord(I, "VALUES") || IsWord(I, "INSERT") || IsWord(I, "DELETE")) {
      L.At = Clause::None;
    } else if (IsWord(I, "UPDATE") && L.Open == B) {
      Update = true;
      L.At = Clause::None;
    } else if (IsWord(I, "SET") && Update && L.Open == B) {
      L.At = Clause::Set;
    }
    if (Was == Clause::Group && L.At != Clause::Group) L.GroupEnd = I;
    if (IsWord(I, "FROM")) L.Exposed.clear(); // DELETE's target and its own FROM list are apart
    if (IsWord(I, "FROM") || IsWord(I, "JOIN")) ExposedName(I + 1, L.Exposed, AText);
    // A JOIN's ON; not an ON of another kind (SET NOCOUNT ON).
    if (IsWord(I, "WHERE") || IsWord(I, "HAVING") || (IsWord(I, "ON") && L.At == Clause::From))
      LoneCondition(I + 1, E, Skips, AText);
  };
  // A window aggregate is refused by name wherever it stands, before an error the aggregate without its
  // window would be.
  const auto RefuseWindow = [&](std::size_t ACall) {
    const std::size_t Close = CloseOf(ACall + 1, E);
    if (Close < E && IsWord(Close + 1, "OVER"))
      Refuse(UpperAscii(IdentName(S, Tok(ACall))) + "() OVER", AText);
  };
  const auto Nested = [&] {
    for (const Level& X : Levels)
      if (X.Call) RefuseWindow(X.Open - 1);
    RaiseNested(AText);
  };
  // Whether the table ATable (a name of a FROM list) has the column AColumn, as the schema tells.
  const auto HasColumn = [&](const std::string& ATable, const std::string& AColumn) {
    const std::string Table = TableOfAlias(ATable);
    return ColumnType && !SawDdl && !Table.empty() && Table[0] != '#' &&
           Table.find_first_of("|,'") == std::string::npos &&
           !ColumnType(LowerAscii(Table) + "|" + LowerAscii(AColumn)).empty();
  };
  // The names the FROM list of the query part of level Q exposes, read ahead (once for the part) where its
  // select list is being read.
  const auto NamesOf = [&](std::size_t Q) -> const std::vector<std::pair<std::string, bool>>& {
    Level& L = Levels[Q];
    if (L.At != Clause::Select || L.Part == SIZE_MAX) return L.Exposed.Names;
    if (L.AheadRead) return L.Ahead.Names;
    L.AheadRead = true;
    bool From = false;
    for (std::size_t K = L.Part + 1, Depth = 0; K < E; ++K)
      if (IsPunct(K, '(')) {
        ++Depth;
      } else if (IsPunct(K, ')')) {
        if (Depth-- == 0) break;
      } else if (Depth == 0) {
        if (From && (IsWord(K, "WHERE") || IsWord(K, "GROUP") || IsWord(K, "HAVING") || IsWord(K, "ORDER") ||
                     IsWord(K, "UNION") || IsWord(K, "EXCEPT") || IsWord(K, "INTERSECT") ||
                     IsWord(K, "OPTION") || IsWord(K, "FOR")))
          break;
        From = From || IsWord(K, "FROM");
        if (From && (IsWord(K, "FROM") || IsWord(K, "JOIN") || IsPunct(K, ',')))
          ExposedName(K + 1, L.Ahead, AText);
      }
    return L.Ahead.Names;
  };
  // The query around the query of level Q.
  const auto Around = [&](std::size_t Q) { return Levels[Q - 1].Home; };
  // The query level whose aggregate the call at ACall is, its own query's level being Own: that of its
  // columns where they all name one query's tables (Own where it has none, COUNT(*)); SIZE_MAX where the
  // layer cannot tell. Each column is looked for in the queries from Own outwards.
  const auto OwnerOf = [&](std::size_t ACall, std::size_t Own) {
    const std::size_t Close = CloseOf(ACall + 1, E);
    std::size_t Owner = Own;
    bool Named = false; // a column seen
    for (std::size_t K = ACall + 2; K < Close; ++K) {
      if (!IsNameToken(K)) continue;
      std::size_t Last = K; // the column of "[table.]column"
      while (IsPunct(Last + 1, '.') && IsNameToken(Last + 2)) Last += 2;
      const std::size_t Name = K;
      K = Last;
      if (IsPunct(Last + 1, '(')) continue; // a call
      const std::string Column = IdentName(S, Tok(Last));
      const std::string Table = Last > Name ? IdentName(S, Tok(Last - 2)) : std::string();
      std::size_t Found = SIZE_MAX;
      for (std::size_t Q = Own; Found == SIZE_MAX; Q = Around(Q)) {
        for (const auto& [Exposed, Alias] : NamesOf(Q))
          if (Table.empty() ? HasColumn(Exposed, Column) : SameWord(Exposed, Table)) {
            Found = Q;
            break;
          }
        if (Q == 0) break;
      }
      if (Found == SIZE_MAX || (Named && Owner != Found)) return SIZE_MAX;
      Owner = Found;
      Named = true;
    }
    return Owner;
  };
  // Whether the query of level Q gives one row: one part, its item an aggregate of its own, without GROUP
  // BY. Told once.
  const auto OneRow = [&](std::size_t Q) {
    if (Levels[Q].OneRow < 0 && (Levels[Q].Select == SIZE_MAX || Levels[Q].Part != Levels[Q].Select)) {
      Levels[Q].OneRow = 0;
    } else if (Levels[Q].OneRow < 0) {
      std::size_t At = Levels[Q].Select + 1;
      if (IsWord(At, "ALL") || IsWord(At, "DISTINCT")) ++At;
      bool One = IsAggregateCall(At) && OwnerOf(At, Q) == Q;
      for (std::size_t K = At, Depth = 0; One && K < E; ++K)
        if (IsPunct(K, '(')) {
          ++Depth;
        } else if (IsPunct(K, ')')) {
          if (Depth-- == 0) break;
        } else if (Depth == 0 && (IsWord(K, "GROUP") || IsWord(K, "UNION") || IsWord(K, "EXCEPT") ||
                                  IsWord(K, "INTERSECT"))) {
          One = false;
        }
      Levels[Q].OneRow = One ? 1 : 0;
    }
    return Levels[Q].OneRow == 1;
  };
  // An aggregate in a subquery's WHERE whose columns are all of one outer query is that query's aggregate,
  // which the server takes where the subquery stands in that query's select list or HAVING (else 147).
  // SQLite takes it in a subquery of one value, written as it stands: one that gives one row. Each query
  // between is checked once.
  const auto OuterAggregate = [&](std::size_t ACall) {
    const std::size_t Own = Levels.back().Home;
    const std::size_t Owner = Own == 0 ? SIZE_MAX : OwnerOf(ACall, Own);
    if (Owner >= Own) return false;
    std::size_t First = Own; // the subquery that stands in the owner's clause
    while (Around(First) != Owner) First = Around(First);
    if (Levels[First].Outer != Clause::Select && Levels[First].Outer != Clause::Having) return false;
    for (std::size_t Q = Own; Q != Owner; Q = Around(Q)) {
      Level& L = Levels[Q];
      if (L.Vetted) continue;
      if (IsWord(L.Open - 1, "EXISTS") || IsWord(L.Open - 1, "IN"))
        Refuse("an aggregate of an outer query's column in an EXISTS or IN subquery", AText);
      if (ScalarSubqueryAt(L.Open, L.Outer == Clause::Select, E)) {
        if (!OneRow(Q))
          Refuse("an aggregate of an outer query's column in a subquery that may give more than one row",
                 AText);
        OneRowSubqueries.push_back(L.Open);
      }
      Levels[Q].Vetted = true;
    }
    return true;
  };
  // Where a condition starts within a clause: after AND and OR (not BETWEEN's), NOT (not IS NOT's), and a
  // searched CASE's WHEN.
  const auto ConditionWord = [&](std::size_t I) {
    Level& L = Levels.back();
    int& Betweens = L.Cases.empty() ? L.Betweens : L.Cases.back().second;
    if (IsWord(I, "BETWEEN"))
      ++Betweens;
    else if (IsWord(I, "AND") && Betweens > 0)
      --Betweens;
    else if (IsWord(I, "AND") || IsWord(I, "OR") || (IsWord(I, "NOT") && !(I > B && IsWord(I - 1, "IS"))))
      LoneCondition(I + 1, E, Skips, AText);
    else if (IsWord(I, "CASE"))
      L.Cases.emplace_back(IsWord(I + 1, "WHEN"), 0);
    else if (IsWord(I, "END") && !L.Cases.empty())
      L.Cases.pop_back();
    else if (IsWord(I, "WHEN") && !L.Cases.empty() && L.Cases.back().first)
      LoneCondition(I + 1, E, Skips, AText);
  };
  // What a query's GROUP BY and ORDER BY lists hold, checked once the query's end is known.
  const auto Lists = [&](const Level& L, std::size_t AEnd) {
    GroupList(L, AEnd);
    if (L.Order == SIZE_MAX) return;
    std::size_t End = AEnd;
    for (std::size_t I = L.Order + 2, Depth = 0; I < AEnd; ++I)
      if (IsPunct(I, '('))
        ++Depth;
      else if (IsPunct(I, ')'))
        Depth -= Depth > 0;
      else if (Depth == 0 && (IsWord(I, "OPTION") || IsWord(I, "FOR"))) {
        End = I;
        break;
      }
    std::vector<std::pair<std::size_t, std::size_t>> Items;
    std::size_t Selected = SIZE_MAX; // the select list's items, where it names them all
    for (auto [OB, OE] : ListItems(L.Order + 2, End)) {
      if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
      const std::size_t Position = Items.size() + 1;
      if (OE == OB + 1 && IsTextOperand(OB))
        Raise(408,
              "A constant expression was encountered in the ORDER BY list, position " +
                  std::to_string(Position) + ".",
              AText);
      if (OE == OB + 1 && Tok(OB).Kind == TokKind::Number && Digits(Text(OB)) && L.Select != SIZE_MAX) {
        if (Selected == SIZE_MAX) {
          Selected = 0;
          for (const auto& [IB, IE] : SelectItems(L.Select, CompoundEnd(L.Select, End))) {
            if (IsPunct(IE - 1, '*')) {
              Selected = SIZE_MAX - 1; // not known
              break;
            }
            ++Selected;
          }
        }
        const std::string_view N = Text(OB);
        std::size_t Number = 0;
        std::from_chars(N.data(), N.data() + std::min<std::size_t>(N.size(), 9), Number);
        if (Selected != SIZE_MAX - 1 && (N.size() > 9 || Number == 0 || Number > Selected))
          Raise(108,
                "The ORDER BY position number " + std::string(N) +
                    " is out of range of the number of items in the select list.",
                AText);
      }
      if (!ColumnNameOf(OB, OE).empty())
        for (const auto& [XB, XE] : Items)
          if (SameTokens(OB, OE, XB, XE))
            Raise(169,
                  "A column has been specified more than once in the order by list. Columns in the order by "
                  "list must be unique.",
                  AText);
      Items.emplace_back(OB, OE);
    }
  };
  for (std::size_t I = B; I < E; ++I) {
    const Token& K = Tok(I);
    if (K.Kind == TokKind::Word) {
      // LEFT and RIGHT open a join everywhere but before "(", where they are calls the layer refuses by
      // name: refused here, before a list read with them as a join's word could raise a server error.
      if (IsPunct(I + 1, '(') && (IsWord(I, "LEFT") || IsWord(I, "RIGHT")))
        Refuse(UpperAscii(std::string(Text(I))) + "()", AText);
      if (IsAggregateCall(I)) {
        const Level& L = Levels.back();
        if (L.InAggregate || L.At == Clause::Group || L.At == Clause::Where || L.At == Clause::Set)
          RefuseWindow(I);
        if (L.InAggregate) Nested();
        if (L.At == Clause::Group) RaiseGrouped(AText);
        if (L.At == Clause::Where && !OuterAggregate(I))
          Raise(147,
                "An aggregate may not appear in the WHERE clause unless it is in a subquery contained in a "
                "HAVING clause or a select list, and the column being aggregated is an outer reference.",
                AText);
        if (L.At == Clause::Set)
          Raise(157, "An aggregate may not appear in the set list of an UPDATE statement.", AText);
        Push({I + 1, false, false, true, L.At});
        Levels.back().Call = true;
        ++I;
        continue;
      }
      // SQLite's tests of NULL after a value: the server has only IS [NOT] NULL. (In a select list the word
      // after a value is its alias.)
      const bool Condition = Levels.back().At == Clause::Where || Levels.back().At == Clause::Having;
      if (Condition && (IsWord(I, "NOTNULL") || (IsWord(I, "ISNULL") && !IsPunct(I + 1, '('))) && I > B &&
          IsOperandEnd(I - 1))
        Raise(102, "Incorrect syntax near '" + std::string(Text(I)) + "'.", AText);
      if (IsWord(I, "NOT") && IsWord(I + 1, "NULL") && I > B && IsOperandEnd(I - 1) && !IsWord(I - 1, "IS"))
        Raise(156, "Incorrect syntax near the keyword 'NULL'.", AText);
      if (IsWord(I, "IS") && IsWord(I + 1, "NOT") && I + 2 < E && !IsWord(I + 2, "NULL") &&
          !IsWord(I + 2, "DISTINCT"))
        Raise(102, "Incorrect syntax near '" + std::string(Text(I + 2)) + "'.", AText);
      // OFFSET is refused by name (it lets a subquery have ORDER BY: no 1033), whatever its count: the
      // word after an ORDER BY item (a column named Offset follows BY, a comma or an operator).
      if (Levels.back().At == Clause::Order && IsWord(I, "OFFSET") && I > B && IsOperandEnd(I - 1))
        Refuse("OFFSET", AText);
      if ((Kw[I - Base] & (KwClauseWord | KwNotOperand)) != 0) ConditionWord(I);
      // A clause word of the query the token stands in, not of a call's or a window's parentheses.
      if (Levels.back().Query && (Kw[I - Base] & (KwClause | KwClauseWord | KwStarter)) != 0)
        ClauseWord(I, Levels.back());
      else if (IsWord(I, "ON") && Levels.back().At == Clause::From) // of a join in parentheses
        LoneCondition(I + 1, E, Skips, AText);
      continue;
    }
    if (K.Kind == TokKind::Punct && K.Len == 2 && S[K.Pos] == '|')
      Raise(102, "Incorrect syntax near '|'.", AText); // SQLite's joining of texts; the server's is +
    if (K.Kind != TokKind::Punct || K.Len != 1) continue;
    const char C = S[K.Pos];
    if (C == ',' && Levels.back().Query && Levels.back().At == Clause::From)
      ExposedName(I + 1, Levels.back().Exposed, AText);
    if (C == '(') {
      const Level& L = Levels.back();
      if (IsWord(I + 1, "SELECT")) {
        if (L.InAggregate) Nested();
        if (L.At == Clause::Group) RaiseGrouped(AText);
        Push({I, true, false, false, Clause::None, L.At});
      } else {
        Push({I, false, false, L.InAggregate, L.At});
      }
    } else if (C == ')' && Levels.size() > 1) {
      if (!Levels.back().Query) { // most: a call's, a list's, a row of VALUES
        Levels.pop_back();
        continue;
      }
      const Level L = std::move(Levels.back());
      Levels.pop_back();
      if (L.Order != SIZE_MAX && !L.Top)
        Raise(1033,
              "The ORDER BY clause is invalid in views, inline functions, derived tables, subqueries, and "
              "common table expressions, unless TOP, OFFSET or FOR XML is also specified.",
              AText);
      Lists(L, I);
      if (L.Outer == Clause::From || L.Outer == Clause::None) DerivedColumnNames(L.Open, I, L.Select, AText);
      if (L.Outer != Clause::From) OneColumn(L.Open, I, L.Select, E, AText);
    }
  }
  Lists(Levels.front(), E);
  ColumnListErrors(B, E, AText);
  // An IF's or WHILE's condition of one value.
  if (B > Base && (IsWord(B - 1, "IF") || IsWord(B - 1, "WHILE"))) LoneCondition(B, E, Skips, AText);
}

void TsqlTyping::ExposedName(std::size_t I, ExposedNames& AExposed, std::string_view AText) const {
  // A table of the FROM list, "[schema.]name [[AS] alias]": its alias or its name. (A derived table's alias
  // is not counted.)
  if (!IsIdent(I) || Is(I, KwClause | KwClauseWord | KwStarter) || IsPunct(I + 1, '(')) return;
  std::size_t After = 0;
  std::string Name = TableNameAt(I, After);
  bool Alias = false;
  if (IsWord(After, "AS")) ++After;
  if (IsAliasAt(After)) Name = IdentName(S, Tok(After)), Alias = true;
  auto& Names = AExposed.Names;
  const auto NameAt = [&](std::size_t K) -> std::string_view { return Names[K].first; };
  std::size_t Same = SIZE_MAX; // the place of the same name before it
  if (Names.size() < FewNames) {
    for (std::size_t K = 0; K < Names.size() && Same == SIZE_MAX; ++K)
      if (SameWord(Names[K].first, Name)) Same = K;
  } else {
    if (AExposed.Slots.size() < 2 * (Names.size() + 1)) { // made, or made larger, at most a quarter full
      std::size_t Size = 4 * FewNames;
      while (Size < 4 * (Names.size() + 1)) Size *= 2;
      AExposed.Slots.assign(Size, 0);
      for (std::size_t K = 0; K < Names.size(); ++K) FindOrPlace(AExposed.Slots, Names[K].first, K, NameAt);
    }
    Same = FindOrPlace(AExposed.Slots, Name, Names.size(), NameAt);
  }
  if (Same != SIZE_MAX) {
    const auto& [X, WasAlias] = Names[Same];
    if (Alias || WasAlias)
      Raise(1011, "The correlation name '" + Name + "' is specified multiple times in a FROM clause.", AText);
    Raise(1013,
          "The objects \"" + Name + "\" and \"" + X +
              "\" in the FROM clause have the same exposed names. Use correlation names to distinguish them.",
          AText);
  }
  Names.emplace_back(std::move(Name), Alias);
}

std::size_t TsqlTyping::SkipPast(ConditionSkips& ASkips, std::size_t I) const {
  const std::size_t E = ASkips.End, B = E - ASkips.Tokens;
  if (I < B || I >= E) return E;
  if (!ASkips.Ends.empty()) return B + ASkips.Ends[I - B];
  // A walk to the close while the budget lasts: most conditions skip a call or two.
  const bool Case = IsWord(I, "CASE");
  std::size_t Depth = 0;
  for (std::size_t K = I; K < E && ASkips.Budget > 0; ++K, --ASkips.Budget)
    if (Case ? IsWord(K, "CASE") : IsPunct(K, '('))
      ++Depth;
    else if ((Case ? IsWord(K, "END") : IsPunct(K, ')')) && --Depth == 0)
      return K;
  if (ASkips.Budget > 0) return E;
  // The budget spent: every close found in one pass over the statement, for the skips to come.
  ASkips.Ends.assign(ASkips.Tokens, static_cast<std::uint32_t>(ASkips.Tokens));
  std::vector<std::uint32_t> Parens, Cases;
  for (std::size_t K = B; K < E; ++K)
    if (IsPunct(K, '(')) {
      Parens.push_back(static_cast<std::uint32_t>(K - B));
    } else if (IsPunct(K, ')') && !Parens.empty()) {
      ASkips.Ends[Parens.back()] = static_cast<std::uint32_t>(K - B);
      Parens.pop_back();
    } else if (IsWord(K, "CASE")) {
      Cases.push_back(static_cast<std::uint32_t>(K - B));
    } else if (IsWord(K, "END") && !Cases.empty()) {
      ASkips.Ends[Cases.back()] = static_cast<std::uint32_t>(K - B);
      Cases.pop_back();
    }
  return B + ASkips.Ends[I - B];
}

void TsqlTyping::LoneCondition(std::size_t I, std::size_t E, ConditionSkips& ASkips,
                               std::string_view AText) const {
  // A condition is a predicate: a comparison, IS [NOT] NULL, [NOT] LIKE, [NOT] BETWEEN, [NOT] IN, EXISTS, NOT
  // and a condition, or a condition in parentheses. Any other expression (a column, a variable, a parameter,
  // a literal, a call, an aggregate, a subquery, a CASE, and arithmetic of them) is a value, which SQLite
  // takes as true where it is not 0: the server's error 4145. The expression that starts the condition is
  // read, skipping what is in its parentheses, to see what follows it; a condition after AND, OR or NOT
  // and a CASE's WHEN is read where the walk meets that word.
  const auto Ends = [&](std::size_t X) {
    return X >= E || !Has(X) || IsPunct(X, ')') || IsPunct(X, ';') || IsWord(X, "AND") || IsWord(X, "OR") ||
           IsWord(X, "THEN") ||
           (Is(X, KwClauseWord | KwStarter) && !IsWord(X, "WHEN") && !IsWord(X, "ELSE") && !IsWord(X, "END"));
  };
  // Past the parenthesis or CASE at J; false where nothing closes it.
  const auto Skip = [&](std::size_t& J) {
    J = SkipPast(ASkips, J);
    return J++ < E;
  };
  // The operand at J with its signs; J ends after it. False where it is none read here: a predicate's word
  // (EXISTS, NOT, a full-text search's call) or another word, whose checks are its own.
  const auto Operand = [&](std::size_t& J) {
    while (J < E && (IsPunct(J, '-') || IsPunct(J, '+') || IsPunct(J, '~'))) ++J;
    if (J >= E || !Has(J)) return false;
    const TokKind K = Tok(J).Kind;
    if (IsPunct(J, '(') || IsWord(J, "CASE")) {
      if (!Skip(J)) return false;
    } else if (IsNameToken(J)) {
      while (IsPunct(J + 1, '.') && IsNameToken(J + 2)) J += 2;
      if (IsPunct(++J, '(')) { // a call, and a window's OVER (...)
        if (IsWord(J - 1, "CONTAINS") || IsWord(J - 1, "FREETEXT") || !Skip(J)) return false;
        if (IsWord(J, "OVER") && IsPunct(J + 1, '(') && !Skip(++J)) return false;
      }
    } else if (IsWord(J, "NULL") || K == TokKind::String || K == TokKind::NString || K == TokKind::Number ||
               K == TokKind::Variable || K == TokKind::SysVariable || K == TokKind::Param) {
      ++J;
    } else {
      return false;
    }
    while (IsWord(J, "COLLATE") && IsIdent(J + 1)) J += 2;
    return true;
  };
  // The parentheses that open the condition are its own or its first operand's, told where they close: an
  // operator after one makes it the operand's, "(Rank + 1) * 2 > 3", the condition's end the condition's,
  // "((Active))". Read in one pass, so that deep parentheses cost no more than their tokens.
  std::size_t J = I, Opened = 0;
  for (; J < E && IsPunct(J, '(') && !IsWord(J + 1, "SELECT"); ++J) ++Opened;
  std::size_t After = J; // after the last operand read
  for (bool Next = true;;) {
    if (Next) {
      if (!Operand(J)) return;
      After = J;
      Next = false;
    } else if (J < E && IsArithAt(J) && Tok(J).Len == 1) { // || is SQLite's, raised as such
      ++J;
      Next = true;
    } else if (J < E && (IsComparisonAt(J) || IsWord(J, "IS") || IsWord(J, "LIKE") || IsWord(J, "BETWEEN") ||
                         IsWord(J, "IN") || IsWord(J, "NOT"))) {
      return; // a predicate
    } else if (Opened > 0 && J < E && IsPunct(J, ')')) {
      --Opened;
      ++J;
    } else {
      break;
    }
  }
  if (!Ends(J)) return;
  Raise(4145,
        "An expression of non-boolean type specified in a context where a condition is expected, near '" +
            std::string(Has(After) ? Text(After) : Text(After - 1)) + "'.",
        AText);
}

void TsqlTyping::DerivedColumnNames(std::size_t AOpen, std::size_t AClose, std::size_t ASelect,
                                    std::string_view AText) const {
  // A derived table (FROM or JOIN, or a comma of a FROM list, then the query and its alias, with no list of
  // column names after it) or a common table expression (its name and AS before it, no list of names).
  std::string Name;
  if (ASelect == SIZE_MAX || AOpen <= Base + 1) return;
  if (IsWord(AOpen - 1, "FROM") || IsWord(AOpen - 1, "JOIN") || IsPunct(AOpen - 1, ',')) {
    std::size_t A = AClose + 1;
    if (IsWord(A, "AS")) ++A;
    if (!IsAliasAt(A) || IsPunct(A + 1, '(')) return;
    Name = IdentName(S, Tok(A));
  } else if (AOpen >= Base + 2 && IsWord(AOpen - 1, "AS") && IsAliasAt(AOpen - 2) &&
             (IsWord(AOpen - 3, "WITH") || IsPunct(AOpen - 3, ','))) {
    Name = IdentName(S, Tok(AOpen - 2));
  } else {
    return;
  }
  // The first query of a UNION, EXCEPT or INTERSECT names the columns.
  std::vector<std::string> Names;
  const auto Items = SelectItems(ASelect, CompoundEnd(ASelect, AClose));
  for (const auto& [IB, IE] : Items)
    if (IsPunct(IE - 1, '*') || IsWord(IB, "INTO")) return; // columns the layer does not list here
  for (const auto& [IB, IE] : Items) {
    std::string Column = ItemName(IB, IE);
    if (Column.empty())
      Raise(8155,
            "No column name was specified for column " + std::to_string(Names.size() + 1) + " of '" + Name +
                "'.",
            AText);
    for (const std::string& X : Names)
      if (SameWord(X, Column))
        Raise(8156, "The column '" + Column + "' was specified multiple times for '" + Name + "'.", AText);
    Names.push_back(std::move(Column));
  }
}

void TsqlTyping::OneColumn(std::size_t AOpen, std::size_t AClose, std::size_t ASelect, std::size_t E,
                           std::string_view AText) const {
  if (ASelect == SIZE_MAX || AOpen <= Base) return;
  // Where one value or the values of IN stand (outside FROM, a comma before it is no FROM list's).
  if (!IsWord(AOpen - 1, "IN") && !ScalarSubqueryAt(AOpen, true, E)) return;
  const auto Items = SelectItems(ASelect, CompoundEnd(ASelect, AClose));
  if (Items.size() < 2) return;
  for (const auto& [IB, IE] : Items)
    if (IsPunct(IE - 1, '*')) return; // columns the layer does not count here (SQLite's error tells)
  Raise(116,
        "Only one expression can be specified in the select list when the subquery is not introduced with "
        "EXISTS.",
        AText);
}

std::size_t TsqlTyping::WithLeadsTo(std::size_t B, std::size_t E) const {
  for (std::size_t K = B + 1, Depth = 0; K < E; ++K)
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')'))
      --Depth;
    else if (Depth == 0 && (IsWord(K, "INSERT") || IsWord(K, "UPDATE")))
      return K;
  return B;
}

std::size_t TsqlTyping::CompoundEnd(std::size_t ASelect, std::size_t E) const {
  for (std::size_t I = ASelect + 1, Depth = 0; I < E; ++I)
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      Depth -= Depth > 0;
    else if (Depth == 0 && (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")))
      return I;
  return E;
}

std::string TsqlTyping::IdentityColumn(const std::string& ATable) const {
  if (!ColumnType || SawDdl || ATable.empty() || ATable[0] == '#' ||
      ATable.find_first_of("|,'") != std::string::npos)
    return {};
  return ColumnType(LowerAscii(ATable) + "|#identity");
}

void TsqlTyping::ColumnListErrors(std::size_t B, std::size_t E, std::string_view AText) const {
  // The INSERT or UPDATE, after the statement's WITH or not.
  const std::size_t Main = IsWord(B, "WITH") ? WithLeadsTo(B, E) : B;
  const auto Twice = [&](std::string_view AColumn) {
    Raise(
        264,
        "The column name '" + std::string(AColumn) +
            "' is specified more than once in the SET clause or column list of an INSERT. A column cannot be "
            "assigned more than one value in the same clause. Modify the clause to make sure that a column "
            "is updated only once. If this statement updates or inserts columns into a view, column "
            "aliasing can conceal the duplication in your code.",
        AText);
  };
  // The names met so far, as views of the text (a name whose quotes doubled a character is unquoted into
  // Unquoted, which holds room for the whole list so that the views stay valid), each compared as SameWord
  // compares names: with every earlier one in a short list, and in a long one through a table of their
  // places (FindOrPlace).
  std::vector<std::string_view> Names;
  std::vector<std::string> Unquoted;
  // The long list's table: 1 + a place in Names, 0 for none; a power of two long, at most half full.
  std::vector<std::uint32_t> Slots;
  std::size_t ListLength = 0;
  // Readies the above for a list of ALength names.
  const auto Begin = [&](std::size_t ALength) {
    ListLength = ALength;
    Names.reserve(ALength);
    if (ALength <= FewNames) return;
    std::size_t Size = 4 * FewNames;
    while (Size < 2 * ALength) Size *= 2;
    Slots.assign(Size, 0);
  };
  const auto NameAt = [&](std::size_t I) -> std::string_view {
    const Token& K = Tok(I);
    const std::string_view Text = K.Text(S);
    if (K.Kind != TokKind::BracketIdent && K.Kind != TokKind::QuotedIdent) return Text;
    const std::string_view Inner = Text.size() >= 2 ? Text.substr(1, Text.size() - 2) : std::string_view{};
    if (Inner.find(K.Kind == TokKind::BracketIdent ? ']' : '"') == std::string_view::npos) return Inner;
    Unquoted.reserve(ListLength);
    return Unquoted.emplace_back(IdentName(S, K));
  };
  // Adds AName to Names; false, adding nothing, where an earlier name is the same.
  const auto Add = [&](std::string_view AName) {
    if (Slots.empty()) {
      for (const std::string_view X : Names)
        if (SameWord(X, AName)) return false;
    } else if (FindOrPlace(Slots, AName, Names.size(), [&](std::size_t K) { return Names[K]; }) != SIZE_MAX) {
      return false;
    }
    Names.push_back(AName);
    return true;
  };
  if (IsWord(Main, "INSERT")) {
    std::size_t I = Main + 1, J = 0;
    if (IsWord(I, "INTO")) ++I;
    const std::string Table = TableNameAt(I, J);
    if (Table.empty()) return;
    const std::string Identity = IdentityColumn(Table);
    if (!IsPunct(J, '(')) {
      // The server fills the identity column itself: the values go into the columns after it.
      if (Identity.empty() || !(IsWord(J, "VALUES") || IsWord(J, "SELECT"))) return;
      Refuse("INSERT without a column list into a table with an identity column", AText);
    }
    std::vector<std::pair<std::size_t, std::size_t>> Cols;
    Arguments(J, E, Cols, {});
    Begin(Cols.size());
    for (const auto& [CB, CE] : Cols) {
      if (CE != CB + 1 || !IsIdent(CB)) return;
      const std::string_view Column = NameAt(CB);
      if (!Add(Column)) Twice(Column);
      if (!Identity.empty() && SameWord(Column, Identity))
        Raise(544,
              "Cannot insert explicit value for identity column in table '" + Table +
                  "' when IDENTITY_INSERT is set to OFF.",
              AText);
    }
    return;
  }
  if (!IsWord(Main, "UPDATE")) return;
  // UPDATE name SET column = value, ...: the name is a table or an alias of the FROM list.
  std::size_t J = 0;
  const std::string Target = TableNameAt(Main + 1, J);
  if (!IsWord(J, "SET")) return;
  const std::string Identity = IdentityColumn(TableOfAlias(Target));
  const auto Items = ListItems(J + 1, SetListEnd(J, E));
  Begin(Items.size());
  for (const auto& [IB, IE] : Items) {
    // "column = value", "alias.column = value", "@v = column = value".
    std::size_t At = IB;
    if (Tok(At).Kind == TokKind::Variable && IsPunct(At + 1, '=')) At += 2;
    std::size_t Eq = At;
    while (Eq + 1 < IE && IsIdent(Eq) && IsPunct(Eq + 1, '.')) Eq += 2;
    if (!IsIdent(Eq) || !IsPunct(Eq + 1, '=')) continue;
    const std::string_view Column = NameAt(Eq);
    if (!Add(Column)) Twice(Column);
    if (!Identity.empty() && SameWord(Column, Identity))
      Raise(8102, "Cannot update identity column '" + std::string(Column) + "'.", AText);
  }
}

std::size_t TsqlTyping::SetListEnd(std::size_t ASet, std::size_t E) const {
  for (std::size_t K = ASet + 1, Depth = 0; K < E; ++K)
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')'))
      Depth -= Depth > 0;
    else if (Depth == 0 &&
             (IsWord(K, "FROM") || IsWord(K, "WHERE") || IsWord(K, "OUTPUT") || IsWord(K, "OPTION")))
      return K;
  return E;
}

void TsqlTyping::CompoundSets(std::size_t B, std::size_t E, std::string_view AText) const {
  const std::size_t Main = IsWord(B, "WITH") ? WithLeadsTo(B, E) : B;
  if (!IsWord(Main, "UPDATE")) return;
  std::size_t J = 0;
  TableNameAt(Main + 1, J);
  if (!IsWord(J, "SET")) return;
  for (const auto& [IB, IE] : ListItems(J + 1, SetListEnd(J, E))) {
    // "column op= value", "alias.column op= value", "@v op= value"; +=, -=, *= and /= are one token each.
    std::size_t Op = IB;
    if (Tok(Op).Kind != TokKind::Variable)
      while (Op + 2 < IE && IsIdent(Op) && IsPunct(Op + 1, '.')) Op += 2;
    ++Op;
    if (Op >= IE || Tok(Op).Kind != TokKind::Punct) continue;
    const Token& K = Tok(Op);
    const char C = S[K.Pos];
    if ((K.Len == 2 && S[K.Pos + 1] == '=' && std::string_view("+-*/").find(C) != std::string_view::npos) ||
        (K.Len == 1 && std::string_view("%&|^").find(C) != std::string_view::npos && IsPunct(Op + 1, '=')))
      Refuse("UPDATE ... SET with a compound operator", AText);
  }
}

namespace {
[[noreturn]] void RaiseWith(std::string_view AText) {
  Raise(319,
        "Incorrect syntax near the keyword 'with'. If this statement is a common table expression, an "
        "xmlnamespaces clause or a change tracking context clause, the previous statement must be terminated "
        "with a semicolon.",
        AText);
}
} // namespace

void TsqlTyping::WithAfterStatement(std::size_t B, std::string_view AText) const {
  if (LastStatementEnd == SIZE_MAX || B <= Base || !Has(B - 1)) return;
  const Token& Before = Tok(B - 1);
  if (Before.Pos + Before.Len == LastStatementEnd && !IsPunct(B - 1, ';')) RaiseWith(AText);
}

void TsqlTyping::WithAfterNode(std::size_t B) const {
  // A block's END is left alone: whether the server reads a WITH after it so is not known here.
  if (B > Base && Has(B - 1) && !IsPunct(B - 1, ';') && !IsWord(B - 1, "END"))
    RaiseWith(StatementText(B, FindEnd(B)));
}

void TsqlTyping::TextOperands(const Typed& ALeft, std::size_t LB, std::size_t LE, const Typed& ARight,
                              std::size_t RB, std::size_t RE, std::size_t AEnd, std::string_view AText) {
  const auto IsText = [](const Typed& X) { return X.Type && X.Type.Info->IsCharacter(); };
  const auto IsMoney = [](const Typed& X) { return X.Type.IsFamily(TsqlFamily::Money); };
  if (IsText(ALeft) && IsMoney(ARight))
    ConvertOperand(ALeft, LB, LE, ARight, AEnd, AText);
  else if (IsMoney(ALeft) && IsText(ARight))
    ConvertOperand(ARight, RB, RE, ALeft, AEnd, AText);
  else if (IsText(ALeft) && IsText(ARight))
    NoteTextLength(ALeft), NoteTextLength(ARight);
}

void TsqlTyping::NoteTextLength(const Typed& T) const {
  if (T.At == SIZE_MAX || !T.Literal || !T.Type || !T.Type.Info->IsCharacter() || !IsTextOperand(T.At))
    return;
  LiteralForm Form;
  Form.Units = static_cast<int>(LiteralUnits(Tok(T.At)));
  LiteralChecks.emplace_back(T.At, Form);
}

std::size_t TsqlTyping::LiteralUnits(const Token& K) const {
  // Between the quotes (after an N): a doubled quote is one, a character beyond U+FFFF two.
  std::size_t Units = 0;
  const std::string_view X = K.Text(S);
  for (std::size_t I = X.find('\'') + 1; I + 1 < X.size(); ++I) {
    const auto C = static_cast<unsigned char>(X[I]);
    if (C == '\'') ++I;
    Units += (C & 0xC0) == 0x80 ? 0 : C >= 0xF0 ? 2 : 1;
  }
  return Units;
}

std::string TsqlTyping::TextAddLimit(std::size_t AOp) const {
  const TsqlType A = TypedOperand(AOp, false), B = TypedOperand(AOp, true);
  if (!A || !B || !A.Info->IsCharacter() || !B.Info->IsCharacter() || A.Length <= 0 || B.Length <= 0)
    return {};
  const bool Unicode = A.IsFamily(TsqlFamily::UnicodeText) || B.IsFamily(TsqlFamily::UnicodeText);
  const int Max = TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar).MaxSize;
  return A.Length + B.Length > Max ? ", " + std::to_string(Max) : std::string();
}

int TsqlTyping::ReplaceLimit(std::size_t B, std::size_t E, std::size_t AFind, std::size_t AEnd,
                             std::string_view AText) {
  if (!Semantics) return 0;
  std::size_t J = B;
  const TsqlType Text = TypeExpr(J, E, 0, 0, AText).Type;
  if (J != E || !Text || !Text.Info->IsCharacter() || Text.Length < 0) return 0;
  // Of a Unicode argument the result is an nvarchar.
  bool Unicode = Text.IsFamily(TsqlFamily::UnicodeText);
  for (std::size_t K = AFind; K < AEnd; ++K) Unicode = Unicode || Tok(K).Kind == TokKind::NString;
  return TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar).MaxSize;
}

std::string TsqlTyping::DateAddType(std::size_t B, std::size_t E, std::string_view AText) {
  std::size_t J = B;
  const TsqlType Date = Semantics ? TypeExpr(J, E, 0, 0, AText).Type : TsqlType{};
  return LowerAscii(J == E && Date && Date.Info->IsDate() ? Date.Info->Name
                                                          : TsqlTypeRow(TsqlTypeId::DateTime).Name);
}

std::string TsqlTyping::DateOperandOrigin(std::size_t B, std::size_t E, std::string_view AText) {
  // A date's value looks as a datetime's does, but its range begins in the year 1.
  if (Semantics) {
    std::size_t J = B;
    if (const TsqlType Date = TypeExpr(J, E, 0, 0, AText).Type; J == E && Date.Is(TsqlTypeId::Date))
      return DateSourceType;
  }
  return DateOrigin(B, E);
}

} // namespace kalvero::sql::translate
