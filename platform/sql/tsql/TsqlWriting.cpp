#include "platform/sql/tsql/TsqlWriting.h"

#include "platform/rtl/Utf8.h"

namespace kalvero::sql::translate {

void TsqlWriting::CollectScope(std::size_t B, std::size_t E) {
  // A stamp of its own while the scope is read (and after, should reading it throw); the one before again
  // where the scope comes out the same.
  const std::uint64_t Before = ScopeStamp;
  ScopeStamp = ++ScopeStampsMade;
  Aliases.clear();
  Tables.clear();
  IntoTemp = IntoWritten = SIZE_MAX;
  ScopeHasFrom = false;
  // FindEnd read the statement's tokens: the words between those that name tables are passed over in place.
  const bool Read = E > B && B >= Base && Has(E - 1);
  for (std::size_t I = B; I < E; ++I) {
    // The words that name tables have four letters (FROM, JOIN, INTO) or six (UPDATE, DELETE).
    const auto Other = [](const Token& K) { return K.Kind != TokKind::Word || (K.Len != 4 && K.Len != 6); };
    if (Read) {
      const Token* K = &Tok(I);
      while (I < E && Other(*K)) ++I, ++K;
      if (I == E) break;
    } else if (!Has(I) || Other(Tok(I))) {
      continue;
    }
    const bool From = IsWord(I, "FROM");
    ScopeHasFrom = ScopeHasFrom || From;
    if (!(From || IsWord(I, "JOIN") || IsWord(I, "UPDATE") || IsWord(I, "INTO") || IsWord(I, "DELETE")))
      continue;
    if (IsWord(I, "INTO") && !(I > B && IsWord(I - 1, "INSERT")) && IsTempName(I + 1)) IntoTemp = I;
    std::size_t J = TableItem(I + 1, E, IsWord(I, "INTO"));
    while (From && J > I + 1 && IsPunct(J, ',')) {
      const std::size_t Next = TableItem(J + 1, E, false);
      if (Next == J + 1) break;
      J = Next;
    }
  }
  if (Tables == ScopeTables && Aliases == ScopeAliases) {
    ScopeStamp = Before;
  } else {
    ScopeTables = Tables;
    ScopeAliases = Aliases;
  }
}

bool TsqlWriting::DeleteFrom(std::size_t B, std::size_t E, TsqlStatement& St) {
  std::size_t Target = B + 1;
  if (IsWord(Target, "FROM")) ++Target;
  std::size_t After = 0;
  const std::string Name = TableNameAt(Target, After);
  const std::size_t From = FindWord(After, E, "FROM");
  if (Name.empty() || From == E) return false;
  St.Expr.Sql = "DELETE FROM " + TsqlQuotedName(TableOfAlias(Name)) + " WHERE rowid IN (SELECT " +
                TsqlQuotedName(Name) + ".rowid " + Rewrite(From, E, St.Expr.Binds, St.Text) + ")";
  return true;
}

bool TsqlWriting::UpdateFrom(std::size_t B, std::size_t E, TsqlStatement& St) {
  if (!ScopeHasFrom) return false; // no FROM list: not looked for again
  std::size_t After = 0;
  const std::string Target = TableNameAt(B + 1, After);
  const std::size_t Set = FindWord(After, E, "SET");
  const std::size_t From = FindWord(Set, E, "FROM");
  if (Target.empty() || Set == E || From == E) return false;
  const std::size_t Where = FindWord(From, E, "WHERE");
  std::size_t J = 0;
  const std::string First = TableNameAt(From + 1, J);
  std::string Alias = First;
  if (IsWord(J, "AS")) ++J;
  if (IsAliasAt(J)) Alias = IdentName(S, Tok(J++));
  if (!SameWord(Alias, Target) && !SameWord(First, Target)) {
    if (IsAliasName(LowerAscii(Target)))
      Refuse("UPDATE ... FROM where the updated table is not the first", St.Text);
    return false; // the updated table is not in the FROM list: SQLite's UPDATE ... FROM as it stands
  }
  if (IsWord(J, "WITH") && IsPunct(J + 1, '(')) J = HintList(J + 1, E, true, St.Text) + 1;
  std::string Rest, On;
  if (IsPunct(J, ',')) {
    Rest = Rewrite(J + 1, Where, St.Expr.Binds, St.Text);
  } else if (J < Where) {
    if (IsWord(J, "INNER")) ++J;
    if (!IsWord(J, "JOIN")) Refuse("UPDATE ... FROM with an outer join of the updated table", St.Text);
    const std::size_t OnAt = FindWord(J + 1, Where, "ON");
    if (OnAt == Where) Refuse("UPDATE ... FROM with a join without ON", St.Text);
    std::size_t CondEnd = OnAt + 1;
    for (int Depth = 0; CondEnd < Where; ++CondEnd) {
      if (IsPunct(CondEnd, '('))
        ++Depth;
      else if (IsPunct(CondEnd, ')'))
        --Depth;
      else if (Depth == 0 &&
               (IsWord(CondEnd, "JOIN") || IsWord(CondEnd, "INNER") || IsWord(CondEnd, "LEFT") ||
                IsWord(CondEnd, "RIGHT") || IsWord(CondEnd, "FULL") || IsWord(CondEnd, "CROSS")))
        break;
    }
    Rest = Rewrite(J + 1, OnAt, St.Expr.Binds, St.Text);
    if (CondEnd < Where) Rest += " " + Rewrite(CondEnd, Where, St.Expr.Binds, St.Text);
    On = Rewrite(OnAt + 1, CondEnd, St.Expr.Binds, St.Text);
  }
  std::string Sets;
  for (std::size_t I = Set + 1; I < From;) {
    const std::size_t End = ItemEnd(I, From);
    std::size_t Eq = I;
    while (Eq < End && !IsPunct(Eq, '=')) ++Eq;
    if (Eq == End || Eq == I || !IsIdent(Eq - 1))
      Refuse("UPDATE ... SET item that is not column = value", St.Text);
    const std::string Column = IdentName(S, Tok(Eq - 1));
    std::string Value = Rewrite(Eq + 1, End, St.Expr.Binds, St.Text);
    const std::string Type =
        StoreType(LowerAscii(TableOfAlias(First)) + "|" + LowerAscii(Column), Eq + 1, End);
    Sets += (Sets.empty() ? "" : ", ") + TsqlQuotedName(Column) + " = " +
            (Type.empty() ? Value : StoredValue(Type, Eq + 1, End, std::move(Value)));
    I = End + 1;
  }
  std::string Sql =
      "UPDATE " + TsqlQuotedName(TableOfAlias(First)) + " AS " + TsqlQuotedName(Alias) + " SET " + Sets;
  if (!Rest.empty()) Sql += " FROM " + Rest;
  const std::string Cond = Where < E ? Rewrite(Where + 1, E, St.Expr.Binds, St.Text) : std::string();
  if (!On.empty() && !Cond.empty())
    Sql += " WHERE (" + On + ") AND (" + Cond + ")";
  else if (!On.empty() || !Cond.empty())
    Sql += " WHERE " + On + Cond;
  St.Expr.Sql = std::move(Sql);
  return true;
}

std::string TsqlWriting::StoredValue(const std::string& AType, std::size_t VB, std::size_t VE,
                                     std::string AValue) const {
  if (!AType.empty() && AType.back() == ')') // a text column's declaration (see BoundedStore)
    if (const TsqlType To = ParseTsqlType(AType); To.Info && To.Info->IsCharacter()) {
      // A value of another type becomes text first.
      if (StoreSources.contains(VB))
        AValue = StoredValue(NameOf(TsqlTypeId::VarChar), VB, VE, std::move(AValue));
      const bool Fixed = To.Is(TsqlTypeId::Char) || To.Is(TsqlTypeId::NChar);
      return std::string(FnStoreText) + "(" + AValue + ", " + std::to_string(To.Length) + ", " +
             (Fixed ? "1" : "0") + ")";
    }
  const std::string Typed = TypedSource(VB);
  const std::string Source = !Typed.empty()                   ? Typed
                             : IsColumnOf(VB, VE, IsMoneyRow) ? SqlText(ColumnRange(VB, VE))
                             : !IsDateType(AType)             ? "NULL"
                             : NumberSource(VB)               ? "0"
                                                              : DateOrigin(VB, VE);
  return std::string(FnConvert) + "(" + AValue + ", '" + AType + "', 0, 0, " + Source + SourceScale(VB) + ")";
}

std::string TsqlWriting::TypedSource(std::size_t VB) const {
  if (StoreSources.empty()) return {};
  const auto It = StoreSources.find(VB);
  if (It == StoreSources.end()) return {};
  return It->second.IsFamily(TsqlFamily::Approximate)        ? FloatSourceType
         : It->second.IsFamily(TsqlFamily::Money)            ? MoneySourceType
         : It->second.Info && It->second.Info->IsCharacter() ? TextSourceType
         : It->second.IsFamily(TsqlFamily::Date)             ? SqlText(LowerAscii(It->second.Info->Name))
                                                             : std::string();
}

std::string TsqlWriting::SourceScale(std::size_t VB) const {
  if (StoreSources.empty()) return {};
  const auto It = StoreSources.find(VB);
  if (It == StoreSources.end() || !It->second.IsFamily(TsqlFamily::Decimal)) return {};
  return ", " + std::to_string(It->second.Scale);
}

void TsqlWriting::CheckValuesRows(std::size_t B, std::size_t E, std::string_view AText) const {
  constexpr std::size_t MaxRows = 1000;
  std::size_t I = B + 1;
  for (int Depth = 0; I < E; ++I) {
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      --Depth;
    else if (Depth == 0 && IsWord(I, "SELECT"))
      return;
    else if (Depth == 0 && (IsWord(I, "EXEC") || IsWord(I, "EXECUTE")))
      Refuse("INSERT ... EXEC", AText); // the layer's procedures give no rows
    else if (Depth == 0 && IsWord(I, "VALUES"))
      break;
  }
  std::size_t Rows = 0;
  for (int Depth = 0; ++I < E;)
    if (IsPunct(I, '(')) {
      if (Depth++ == 0 && ++Rows > MaxRows)
        throw EDatabaseError(
            "The number of row value expressions in the INSERT statement exceeds the maximum "
            "allowed number of 1000 row values.",
            10738, "42000", "SQLite", AText);
    } else if (IsPunct(I, ')')) {
      --Depth;
    }
}

void TsqlWriting::CheckConversionsWritten(std::string_view AText) const {
  for (const auto& [At, C] : StoreConversions)
    if (!C.Written)
      Refuse((C.Like ? "LIKE of a varchar value " : "a conversion to " + C.Type + " of ") +
                 std::string(StatementText(At, C.End)) + " where the statement cannot write it",
             AText);
}

bool TsqlWriting::ComparesNumbers(std::size_t AOp, std::size_t B, std::size_t E) const {
  std::size_t N = AOp + 1;
  if (N < E && (IsPunct(N, '-') || IsPunct(N, '+'))) ++N;
  if (AOp <= B || !LoneNumberAt(N, E, 5) || !BareColumnEndsAt(AOp - 1, B)) return false;
  const TsqlTypeInfo* T = nullptr;
  if (!LoneNeighbourAt(AOp - 1, B, T)) T = ColumnRow(NeighbourEndingAt(AOp - 1, B));
  return T && T->IsNumeric();
}

const TsqlTypeInfo* TsqlWriting::LoneNeighbourRow(std::size_t J, std::size_t B) const {
  if (!ColumnType || SawDdl) return nullptr; // as ColumnRow answers then
  const std::string_view Name = Text(J);
  LoneRow& A = LoneRows[(Name.size() * 7 + static_cast<unsigned char>(Name.back())) % LoneRows.size()];
  if (A.Scope == ScopeStamp && A.Generation == DeclaredColumns.Generation && A.Name.size() == Name.size() &&
      std::memcmp(A.Name.data(), Name.data(), Name.size()) == 0)
    return A.Row;
  const TsqlTypeInfo* Row = ColumnRow(NeighbourEndingAt(J, B));
  // Read after the lookup, which may start the cache of declared columns again.
  A = {Name, ScopeStamp, DeclaredColumns.Generation, Row};
  return Row;
}

bool TsqlWriting::LoneNeighbourAt(std::size_t J, std::size_t B, const TsqlTypeInfo*& ARow) const {
  LastLone& M = LastLoneAsked;
  if (M.J != J || M.B != B || M.Scope != ScopeStamp || M.Generation != DeclaredColumns.Generation ||
      M.SawDdl != SawDdl) {
    const bool Lone = IsLoneNameEndingAt(J, B);
    const TsqlTypeInfo* Row = Lone ? LoneNeighbourRow(J, B) : nullptr;
    // Read after the lookup, which may start the cache of declared columns again.
    M = {J, B, ScopeStamp, DeclaredColumns.Generation, SawDdl, Lone, Row};
  }
  ARow = M.Row;
  return M.Lone;
}

bool TsqlWriting::NumberMayFaceDate(std::size_t I, std::size_t B, std::size_t E) const {
  // DateColumnOfNumber's own first answers, and then LiteralColumnKey's, without their lookups.
  if (!ColumnType || SawDdl) return false;
  if (!InsertColumns.empty()) return true; // a literal of VALUES goes by its place
  if ((I > B && IsArithAt(I - 1)) || (I + 1 < E && (IsArithAt(I + 1) || IsWord(I + 1, "COLLATE"))))
    return false;
  if (const TsqlTypeInfo* T = nullptr; I >= B + 2 && IsComparisonAt(I - 1) && LoneNeighbourAt(I - 2, B, T))
    return T && T->Storage == TsqlStorage::DateText;
  return true;
}

void TsqlWriting::DistinctInCollation(std::size_t ADistinct, std::size_t B, std::size_t E) {
  if (ADistinct < B + 1) return;
  if (IsWord(ADistinct - 1, "SELECT"))
    ItemsInCollation(ADistinct - 1, E);
  else if (ADistinct >= B + 2 && IsPunct(ADistinct - 1, '(') && IsWord(ADistinct - 2, "COUNT"))
    ValueInCollation(ADistinct + 1, CloseOf(ADistinct - 1, E), E);
}

void TsqlWriting::ValueInCollation(std::size_t VB, std::size_t VE, std::size_t E) {
  if (VE > VB && VE < E && ColumnRange(VB, VE).empty() && !(VE == VB + 1 && IsLiteral(VB)) &&
      !IsPunct(VE - 1, '*'))
    CollateBefore.insert(VE);
}

void TsqlWriting::ItemsInCollation(std::size_t ASelect, std::size_t E) {
  for (auto [VB, VE] : SelectItems(ASelect, E)) {
    ItemValue(VB, VE);
    ValueInCollation(VB, VE, E);
  }
}

TsqlStatement TsqlWriting::Statement(std::size_t B, std::size_t E) {
  BoundTokens.clear();
  PaddedLiterals.clear();
  if (IsWord(B, "WITH")) WithAfterStatement(B, StatementText(B, E));
  TsqlStatement St = Translated(B, E);
  CheckConversionsWritten(St.Text);
  LastStatementEnd = static_cast<std::size_t>(St.Text.data() + St.Text.size() - S.data());
  return St;
}

TsqlStatement TsqlWriting::Translated(std::size_t B, std::size_t E) {
  TsqlStatement St;
  St.Text = StatementText(B, E);
  const Token LeadToken = Tok(B); // a copy: looking ahead may read more tokens and move them
  const std::uint64_t LeadFolded = Folded[B - Base];
  const auto LeadIs = [&](ShortWord W) {
    return LeadToken.Kind == TokKind::Word && LeadToken.Len == W.Len && LeadFolded == W.Folded;
  };
  const std::string Lead = Tok(B).Kind == TokKind::Word ? UpperAscii(Text(B)) : std::string();
  InDdl = LeadIs("CREATE") || LeadIs("ALTER") || LeadIs("DROP");
  // A procedure, function or trigger would run with SQLite's semantics or not at all, and a view's query
  // would be kept in the file with SQLite's semantics, unchecked and unrewritten. Each is the rest of its
  // batch (FindEnd), refused before anything of its body is read.
  if (InDdl)
    if (const std::size_t Kind = ModuleKindAt(B); Kind != 0)
      Refuse(Lead + (Kind > B + 1 ? " OR ALTER " : " ") + UpperAscii(Text(Kind)), St.Text);
  Semantics = Native && !InDdl;
  SawDdl = SawDdl || InDdl;
  UpdateSetList = false;
  InsertColumns.clear();
  // Kept from statement to statement, as the schema is until it changes (SchemaRan); a script naming ever
  // more columns (or names that are none) starts again now and then, so that its memory does not grow.
  if (DeclaredColumns.ByName.size() > MaxDeclaredColumns) DeclaredColumns.clear();
  StoreConversions.clear();
  StoreSources.clear();
  CaseResultTypes.clear();
  DerivedColumns.clear();
  DerivedColumnsOf = {SIZE_MAX, SIZE_MAX};
  OperandTypes.clear();
  RealLiterals.clear();
  OneRowSubqueries.clear();
  CollateBefore.clear();
  LiteralChecks.clear();
  HoistingScope::Forget(CompoundTypes);
  HoistingScope::Forget(PlannedLists);
  HoistingScope::Forget(ComparedByValue);
  MoneyForText = SIZE_MAX;
  NoArithmetic = {SIZE_MAX, SIZE_MAX};
  const HoistingScope Hoisting(*this, B, E);
  CollectScope(B, E);
  bool Compound = false, Ordered = false; // a UNION, EXCEPT or INTERSECT; a list after BY
  // One walk over the tokens refuses the literals SQLite has no form of and counts the values the statement
  // may bind (see MayBindLiterals).
  std::size_t Values = 0;
  bool Blocked = false, Arithmetic = false;
  std::int64_t Parens = 0;
  std::vector<std::int64_t> Subqueries; // the parentheses' depths of the "(SELECT"s open
  // FindEnd read the statement's tokens: the walk reads them and their classes in place, and takes them
  // again after a call that may read more (and move them).
  const Token* At = E > B ? &Tok(B) : nullptr;
  const std::uint32_t* Class = E > B ? &Kw[B - Base] : nullptr;
  for (std::size_t I = B; I < E; ++I, ++At, ++Class) {
    const Token K = *At;
    // A money literal ($12.50) has no SQLite form that keeps its type.
    if (S[K.Pos] == '$' && K.Kind != TokKind::String && K.Kind != TokKind::NString)
      Refuse("money literal", St.Text);
    if (K.Kind == TokKind::Word) {
      // A subquery's SELECT names no result column of the statement: its literals may be bound.
      Blocked =
          Blocked || ((*Class & KwBlocker) != 0 && !(I > B && IsPunct(I - 1, '(') && IsWord(I, "SELECT")));
      if ((*Class & KwSpecial) != 0)
        Compound = Compound || IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT");
      if ((*Class & KwSemantic) != 0 && K.Len == 2) Ordered = Ordered || IsWord(I, "BY");
      // A join hint (a INNER HASH JOIN b): SQLite has no such join, and its planner chooses its own.
      if ((*Class & KwClauseWord) != 0 && K.Len == 4 && I > B && IsWord(I, "JOIN"))
        for (const std::string_view Hint : {"LOOP", "HASH", "MERGE", "REMOTE"})
          if (IsWord(I - 1, Hint)) Refuse("join hint " + std::string(Hint), St.Text);
      continue;
    }
    if (IsLiteralToken(K) || K.Kind == TokKind::Variable || K.Kind == TokKind::Param) ++Values;
    if (K.Kind == TokKind::Punct && K.Len == 1) {
      const char C = S[K.Pos];
      if (C == '(') {
        ++Parens;
        if (IsWord(I + 1, "SELECT")) {
          // Refused here, before any walk that reads each subquery's tokens again.
          if (Subqueries.size() == MaxSubqueryNesting) RefuseNesting(St.Text);
          Subqueries.push_back(Parens);
        }
      } else if (C == ')') {
        if (!Subqueries.empty() && Subqueries.back() == Parens) Subqueries.pop_back();
        --Parens;
      } else if (!Arithmetic) {
        Arithmetic = (C == '+' || C == '-' || C == '*' || C == '/' || C == '%') && IsBinaryAt(I, B);
      }
    }
    // A number of more digits than a REAL holds would be another number to SQLite.
    if (K.Kind == TokKind::Number && K.Len > 15 && IsLiteral(I) && !ExactInReal(Text(I)) &&
        !(Semantics && IsMoneyArgument(I)))
      Refuse("number literal of more digits than a REAL holds", St.Text);
    At = &Tok(I);
    Class = &Kw[I - Base];
  }
  BindRoom = Blocked ? SIZE_MAX : Values;
  NoArithmetic = Arithmetic ? std::pair{SIZE_MAX, SIZE_MAX} : std::pair{B, E};
  if (InDdl) RefuseDdl(Lead, B, E, St.Text);
  if (LeadIs("UPDATE") || LeadIs("WITH")) CompoundSets(B, E, St.Text);
  // An INSERT is typed once its values are matched with their columns, below.
  if (Semantics &&
      (LeadIs("SELECT") || LeadIs("UPDATE") || LeadIs("DELETE") || LeadIs("WITH") || LeadIs("SET")))
    CheckTypes(B, E, St.Text);
  if (Semantics && Compound) MixedCompoundColumns(B, E, St.Text);
  if (Semantics && Ordered &&
      (LeadIs("SELECT") || LeadIs("UPDATE") || LeadIs("DELETE") || LeadIs("WITH") || LeadIs("SET")))
    PlanOrders(B, E, St.Text);
  // Plain writes, the bulk of long scripts, skip the checks for other statement kinds.
  if (!LeadIs("UPDATE") && !LeadIs("INSERT")) {
    if (InList<RefusedLeads>(Lead) || LeadIs("CONTINUE")) Refuse(Lead, St.Text);
    if (LeadIs("SET")) return SetStatement(B, E, std::move(St));
    if (LeadIs("THROW")) {
      // Raised as the statement runs, so that one in a branch not taken raises nothing.
      if (ListItems(B + 1, E).size() != 3) Refuse("THROW without its number, message and state", St.Text);
      St.Expr.Sql = std::string("SELECT ") + FnThrow + "(" + Rewrite(B + 1, E, St.Expr.Binds, St.Text) + ")";
      return St;
    }
    if (LeadIs("DECLARE")) return DeclareStatement(B, E, std::move(St));
    if (LeadIs("BEGIN")) {
      if (IsWord(B + 1, "TRAN") || IsWord(B + 1, "TRANSACTION")) {
        // A ROLLBACK to the transaction's name would meet no savepoint of that name.
        if (B + 2 < E) Refuse("BEGIN TRANSACTION with a name", St.Text);
        St.Action = TsqlAction::BeginTran;
        return St;
      }
      Refuse("BEGIN " + UpperAscii(Text(B + 1)), St.Text);
    }
    if (LeadIs("COMMIT")) {
      St.Action = TsqlAction::Commit;
      return St;
    }
    if (LeadIs("ROLLBACK")) {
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
    if (LeadIs("SAVE")) {
      std::size_t I = B + 1;
      if (IsWord(I, "TRAN") || IsWord(I, "TRANSACTION"))
        ++I;
      else
        Refuse("SAVE without TRANSACTION", St.Text);
      St.Action = TsqlAction::Savepoint;
      St.Name = SavepointName(I, E, St.Text);
      return St;
    }
    if (LeadIs("EXEC") || LeadIs("EXECUTE")) return ExecStatement(B, E, std::move(St));
    if (LeadIs("SELECT") && Semantics) {
      if (!Compound) SelectListErrors(B, E, St.Text);
      if (IntoTemp == SIZE_MAX) St.Expr.TextColumns = TextColumns(B, E, Compound, St.Text);
    } else if (LeadIs("WITH") && Semantics && IntoTemp == SIZE_MAX) {
      // The query after the common table expressions gives the rows.
      if (const std::size_t Main = FindWord(B, E, "SELECT"); Main < E && IsPunct(Main - 1, ')'))
        St.Expr.TextColumns = TextColumns(Main, E, Compound, St.Text);
    }
    if (LeadIs("SELECT")) {
      std::size_t I = B + 1;
      if (IsWord(I, "DISTINCT") || IsWord(I, "ALL")) ++I;
      if (IsWord(I, "TOP")) I += IsPunct(I + 1, '(') ? 4 : 2;
      if (I + 1 < E && Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '='))
        Refuse("SELECT @variable = (assignment in a SELECT)", St.Text);
    }
    // The rows TOP picks are the server's choice; the name after it is no alias.
    if (LeadIs("DELETE") && IsWord(B + 1, "TOP")) Refuse("TOP in DELETE", St.Text);
    if (LeadIs("DELETE") && DeleteFrom(B, E, St)) return St;
    if (LeadIs("DELETE") && !IsWord(B + 1, "FROM")) {
      // The server allows DELETE without FROM; SQLite needs it.
      St.Expr.Sql = "DELETE FROM " + Rewrite(B + 1, E, St.Expr.Binds, St.Text);
      return St;
    }
    if (LeadIs("TRUNCATE") && IsWord(B + 1, "TABLE")) {
      // The table's identity starts again at its seed, which a DELETE keeps counting from.
      St.Action = TsqlAction::Truncate;
      St.Name = IdentName(S, Tok(E - 1));
      St.Expr.Sql = "DELETE FROM " + Rewrite(B + 2, E, St.Expr.Binds, St.Text);
      return St;
    }
  }
  if (LeadIs("ALTER") && IsWord(B + 1, "TABLE") && AlterTable(B, E, St)) return St;
  if (LeadIs("CREATE") && IsWord(B + 1, "TABLE")) {
    St.Expr.Sql = CreateTable(B, E, St.Expr.Binds, St.Text);
    return St;
  }
  if (IntoTemp != SIZE_MAX && (LeadIs("SELECT") || LeadIs("WITH")))
    return SelectIntoTemp(B, E, std::move(St));
  if (LeadIs("WITH") && RecursiveWith(B, E, St)) return St;
  if (LeadIs("WITH")) DeleteThroughWith(B, E, St.Text);
  if ((LeadIs("UPDATE") || LeadIs("INSERT")) && IsWord(B + 1, "TOP")) Refuse("TOP in " + Lead, St.Text);
  if (LeadIs("UPDATE") && UpdateFrom(B, E, St)) return St;
  // The INSERT or UPDATE that a WITH leads to stores as one without it.
  const std::size_t Main = LeadIs("WITH") ? WithLeadsTo(B, E) : B;
  if (Main != B && IsWord(Main, "UPDATE") && UpdateFrom(Main, E, St)) {
    St.Expr.Sql = Rewrite(B, Main, St.Expr.Binds, St.Text) + " " + St.Expr.Sql;
    return St;
  }
  // The values read the statement's derived tables, whose columns are typed first.
  if (Semantics && LeadIs("INSERT")) TypeDerivedColumns(B, E, St.Text);
  if (IsWord(Main, "INSERT")) {
    CheckValuesRows(Main, E, St.Text);
    TypeInsert(Main, E, Semantics && LeadIs("INSERT"), St.Text);
  }
  UpdateSetList = IsWord(Main, "UPDATE");
  if (MayBindLiterals(B)) Literals = &St.Expr.Literals;
  St.Expr.Sql = Rewrite(B, E, St.Expr.Binds, St.Text);
  St.Expr.Pads = PaddedLiterals;
  Literals = nullptr;
  UpdateSetList = false;
  return St;
}

bool TsqlWriting::IsTempName(std::size_t I) const {
  if (!IsIdent(I)) return false;
  const Token& K = Tok(I);
  const std::size_t At = K.Pos + (K.Kind == TokKind::Word ? 0 : 1);
  return At < S.size() && S[At] == '#';
}

std::string TsqlWriting::TempTableName(std::size_t I, std::string_view AText) const {
  const std::string Name = IdentName(S, Tok(I));
  if (Name.size() > 1 && Name[1] == '#') Refuse("global temporary table " + Name, AText);
  if (!IsTempTableName(Name)) Refuse("temporary table name " + Name, AText);
  return LowerAscii(Name);
}

bool TsqlWriting::IsTempTableName(std::string_view AName) {
  // The server's limit for a temporary table's name, which it lengthens with a suffix of its own.
  constexpr std::size_t MaxLength = 116;
  if (AName.size() < 2 || AName.size() > MaxLength || AName[0] != '#') return false;
  return std::all_of(AName.begin() + 1, AName.end(), [](char C) {
    const auto U = static_cast<unsigned char>(C);
    return U >= 0x80 || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') ||
           C == '_' || C == '@' || C == '#' || C == '$';
  });
}

std::size_t TsqlWriting::TempTable(std::string& Out, std::size_t I, bool AQualifies, std::string_view AText) {
  const std::string Name = TempTableName(I, AText);
  if (I > Base && I - 1 == IntoWritten) {
    TrimOut(Out);
    Out.resize(Out.size() - Text(I - 1).size());
    return I;
  }
  if (AQualifies) {
    Out += TsqlQuotedName(Name);
    return I;
  }
  const auto After = [&](std::string_view AWord, std::size_t ABack = 1) {
    return I >= Base + ABack && IsWord(I - ABack, AWord);
  };
  const bool Table = After("FROM") || After("JOIN") || After("UPDATE") || After("DELETE") ||
                     After("INSERT") || (After("INTO") && After("INSERT", 2)) ||
                     (After("TABLE") && (After("DROP", 2) || After("TRUNCATE", 2)));
  if (!Table) Refuse("temporary table " + IdentName(S, Tok(I)) + " here", AText);
  Out += "temp." + TsqlQuotedName(Name);
  return I;
}

TsqlStatement TsqlWriting::SelectIntoTemp(std::size_t B, std::size_t E, TsqlStatement St) {
  const std::size_t Into = IntoTemp;
  const std::string Table = TempTableName(Into + 1, St.Text);
  if (FindWord(B, E, "INTO") != Into) Refuse("SELECT ... INTO inside a query", St.Text);
  std::size_t Select = E;
  int Depth = 0;
  for (std::size_t I = B; I < E; ++I)
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      --Depth;
    else if (Depth == 0 && I < Into && IsWord(I, "SELECT"))
      Select = I;
    else if (Depth == 0 && (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")))
      Refuse("SELECT ... INTO a temporary table with " + UpperAscii(Text(I)), St.Text);
  if (Select == E) Refuse("SELECT ... INTO of this form", St.Text);
  std::string Columns;
  bool Known = true;
  for (const auto& [IB, IE] : SelectItems(Select, E)) {
    if (IsPunct(IE - 1, '*')) Refuse("SELECT * INTO a temporary table", St.Text);
    const std::string Name = ItemName(IB, IE);
    if (Name.empty()) Refuse("SELECT ... INTO a temporary table of a column without a name", St.Text);
    std::string Alias;
    const auto [XB, XE] = ItemExpression(IB, IE, Alias);
    std::size_t J = XB;
    const TsqlType Type = TypeExpr(J, XE, 0, 0, St.Text).Type;
    // A text parameter is typed by the longest value of its kind, where the server makes the column as long
    // as the value it is sent.
    bool TextParam = false;
    for (std::size_t K = XB; K < XE && !TextParam; ++K)
      TextParam = Tok(K).Kind == TokKind::Param && (ParamKindAt(K) == TsqlParamKind::NVarChar ||
                                                    ParamKindAt(K) == TsqlParamKind::NVarCharBlank);
    const std::string Declared = J == XE && !TextParam ? TsqlDeclaration(Type) : std::string();
    if (Declared.empty()) {
      // After a schema change in the batch that has not run, the types are read once it has.
      if (SawDdl && ColumnType) {
        Known = false;
        continue;
      }
      Refuse("SELECT ... INTO a temporary table of a column whose type or size is not known (" + Name + ")",
             St.Text);
    }
    Columns +=
        (Columns.empty() ? "" : ", ") + TsqlQuotedName(Name) + " " + Declared + ColumnChecks(Name, Type);
  }
  const std::string Target = "temp." + TsqlQuotedName(Table);
  if (Known) St.Name = "CREATE TABLE " + Target + " (" + Columns + ")";
  // The INTO and the name are left out as the query is written (see TempTable).
  IntoWritten = Into;
  if (!(IsWord(B, "WITH") && RecursiveWith(B, E, St))) St.Expr.Sql = Rewrite(B, E, St.Expr.Binds, St.Text);
  IntoWritten = SIZE_MAX;
  St.Expr.Sql = "INSERT INTO " + Target + " " + St.Expr.Sql;
  St.Action = TsqlAction::SelectInto;
  SawDdl = true; // what follows reads the new table's columns once it is made
  return St;
}

std::string TsqlWriting::ColumnChecks(const std::string& AName, const TsqlType& AType) {
  std::string R;
  if (AType && AType.Info->IsCharacter()) {
    R += std::string(" COLLATE ") + CollEqual;
    if (AType.Length > 0) R += TsqlLengthCheck(AName, AType.Length);
  }
  if (AType.Is(TsqlTypeId::Money)) R += TsqlMoneyCheck(AName);
  return R;
}

std::string TsqlWriting::CreateTable(std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                                     std::string_view AText) {
  std::size_t Open = B + 2;
  while (Open < E && !IsPunct(Open, '(')) ++Open;
  const std::size_t Close = CloseOf(Open, E);
  if (Close >= E) return Rewrite(B, E, ABinds, AText);
  std::string Out = Rewrite(B, Open, ABinds, AText) + " (";
  bool First = true;
  for (const auto& [IB, IE] : ListItems(Open + 1, Close)) {
    Out += First ? "" : ", ";
    First = false;
    Out +=
        IsColumnDefinition(IB, IE) ? ColumnDefinition(IB, IE, ABinds, AText) : Rewrite(IB, IE, ABinds, AText);
  }
  Out += ")";
  if (Close + 1 < E) Out += " " + Rewrite(Close + 1, E, ABinds, AText);
  return Out;
}

bool TsqlWriting::AlterTable(std::size_t B, std::size_t E, TsqlStatement& St) {
  const std::size_t Action = AlterActionAt(B);
  if (IsWord(Action, "ALTER")) Refuse("ALTER TABLE ... ALTER COLUMN", St.Text);
  if (IsWord(Action, "DROP")) {
    AlterTableDrop(B, Action, E, St);
    return true;
  }
  return IsWord(Action, "ADD") && AlterTableAdd(B, Action, E, St);
}

bool TsqlWriting::AlterTableAdd(std::size_t B, std::size_t Add, std::size_t E, TsqlStatement& St) {
  // WITH VALUES gives the rows there are the default, as SQLite does.
  const bool WithValues = E >= Add + 3 && IsWord(E - 2, "WITH") && IsWord(E - 1, "VALUES");
  const std::size_t End = WithValues ? E - 2 : E;
  if (!IsColumnDefinition(Add + 1, End) || ListItems(Add + 1, End).size() != 1) {
    if (WithValues) Refuse("ALTER TABLE ... ADD ... WITH VALUES of other than one column", St.Text);
    return false;
  }
  if (IsTempName(B + 2)) Refuse("temporary table " + IdentName(S, Tok(B + 2)) + " here", St.Text);
  St.Expr.Sql = Rewrite(B, Add + 1, St.Expr.Binds, St.Text) + " " +
                ColumnDefinition(Add + 1, End, St.Expr.Binds, St.Text);
  // Without WITH VALUES the server leaves a nullable column NULL in the rows there are, where SQLite reads
  // them as the default.
  bool Default = false, NotNull = false, Keyed = false;
  int Depth = 0;
  for (std::size_t I = Add + 2; I < End; ++I)
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      --Depth;
    else if (Depth == 0 && IsWord(I, "DEFAULT"))
      Default =
          !IsWord(I + 1, "NULL") && !(IsPunct(I + 1, '(') && IsWord(I + 2, "NULL") && IsPunct(I + 3, ')'));
    else if (Depth == 0 && IsWord(I, "NOT") && IsWord(I + 1, "NULL"))
      NotNull = true;
    else if (Depth == 0 && (IsWord(I, "PRIMARY") || IsWord(I, "UNIQUE")))
      Keyed = true;
  // SQLite adds no key column; the server would build the key over the rows there are.
  if (Keyed) Refuse("ALTER TABLE ... ADD of a PRIMARY KEY or UNIQUE column", St.Text);
  // Without a default the server adds a NOT NULL column to an empty table only, as SQLite does, whose own
  // error for a table with rows is no server's.
  if ((Default && !NotNull && !WithValues) || (NotNull && !Default)) {
    std::size_t After = 0;
    St.Action = NotNull ? TsqlAction::AddNotNullColumn : TsqlAction::AddNullColumn;
    St.Name = TableNameAt(B + 2, After);
    St.Vars.push_back(TsqlVar{IdentName(S, Tok(Add + 1)), {}, false});
  }
  return true;
}

void TsqlWriting::AlterTableDrop(std::size_t B, std::size_t Drop, std::size_t E, TsqlStatement& St) const {
  std::size_t After = 0;
  St.Name = TableNameAt(B + 2, After);
  if (IsTempName(B + 2)) Refuse("temporary table " + IdentName(S, Tok(B + 2)) + " here", St.Text);
  St.Action = TsqlAction::DropColumns;
  // DROP { [CONSTRAINT] [IF EXISTS] name [, ...] | COLUMN [IF EXISTS] name [, ...] } [, ...]
  std::size_t I = Drop + 1;
  while (true) {
    // A constraint (named with CONSTRAINT or without) lives in SQLite's table definition, which only a copy
    // of the table would change.
    if (!IsWord(I, "COLUMN")) Refuse("ALTER TABLE ... DROP CONSTRAINT", St.Text);
    ++I;
    const bool IfExists = IsWord(I, "IF") && IsWord(I + 1, "EXISTS");
    if (IfExists) I += 2;
    while (I < E && IsIdent(I) && !IsWord(I, "COLUMN") && !IsWord(I, "CONSTRAINT")) {
      St.Vars.push_back(TsqlVar{IdentName(S, Tok(I)), {}, IfExists});
      if (++I == E) return;
      if (!IsPunct(I, ',')) break;
      ++I;
    }
    if (I >= E || !IsIdent(I) || St.Vars.empty() || !IsPunct(I - 1, ',')) break;
  }
  Refuse("ALTER TABLE ... DROP COLUMN in this form", St.Text);
}

bool TsqlWriting::IsColumnDefinition(std::size_t IB, std::size_t IE) const {
  return IsIdent(IB) && IB + 1 < IE && IsIdent(IB + 1) &&
         !(Tok(IB).Kind == TokKind::Word &&
           (IsWord(IB, "CONSTRAINT") || IsWord(IB, "PRIMARY") || IsWord(IB, "UNIQUE") ||
            IsWord(IB, "CHECK") || IsWord(IB, "FOREIGN")));
}

std::string TsqlWriting::ColumnDefinition(std::size_t IB, std::size_t IE, std::vector<std::string>& ABinds,
                                          std::string_view AText) {
  std::size_t TypeEnd = IB + 2;
  if (TypeEnd < IE && IsPunct(TypeEnd, '(')) TypeEnd = std::min(CloseOf(TypeEnd, IE) + 1, IE);
  const std::string Declared =
      IdentName(S, Tok(IB + 1)) + std::string(TypeEnd > IB + 2 ? StatementText(IB + 2, TypeEnd) : "");
  const TsqlType Type = ParseTsqlType(Declared);
  std::size_t Collate = IE;
  for (std::size_t K = TypeEnd; K < IE && Collate == IE; ++K)
    if (IsWord(K, "COLLATE")) Collate = K;
  // SQLite takes an expression as a DEFAULT only in parentheses, where the server takes a function without
  // them too (DEFAULT getdate(), DEFAULT CURRENT_TIMESTAMP): it is written in them, so that it stores and
  // declares what the same in parentheses does.
  const auto Written = [&](std::size_t B, std::size_t E) {
    std::size_t Value = B;
    while (Value < E && !IsWord(Value, "DEFAULT")) ++Value;
    if (++Value >= E) return Rewrite(B, E, ABinds, AText);
    const bool Bare = Tok(Value).Kind == TokKind::Word;
    const std::size_t Open = Bare ? Value + 1 : Value;
    const bool Sign = (IsPunct(Value, '-') || IsPunct(Value, '+')) && Value + 1 < E;
    const std::size_t End = IsPunct(Open, '(') ? std::min(CloseOf(Open, E) + 1, E) : Value + 1 + Sign;
    // A constant is converted to the column's type as the server converts it at each insert, where SQLite
    // would keep it as written.
    std::size_t CB = Value, CE = End;
    while (CE > CB + 2 && IsPunct(CB, '(') && CloseOf(CB, CE) == CE - 1) ++CB, --CE;
    const TokKind Last = Tok(CE - 1).Kind;
    if ((Last == TokKind::Number &&
         (CE == CB + 1 || (CE == CB + 2 && (IsPunct(CB, '-') || IsPunct(CB, '+'))))) ||
        (CE == CB + 1 && (Last == TokKind::String || Last == TokKind::NString)))
      if (const std::string Stored = DefaultConstant(Declared, Type, CB, CE, ABinds, AText);
          !Stored.empty()) {
        std::string Out = Rewrite(B, Value, ABinds, AText) + " (" + Stored + ")";
        if (End < E) Out += " " + Rewrite(End, E, ABinds, AText);
        return Out;
      }
    // The user's name stored into a column of no text type is the server's error 245 at each insert.
    if (!(Type && Type.Info->IsCharacter()))
      for (std::size_t K = Value; K < End; ++K)
        if (Tok(K).Kind == TokKind::Word && InList<UserWords>(Text(K)))
          Refuse("DEFAULT " + UpperAscii(Text(K)) + " for a column of type " + IdentName(S, Tok(IB + 1)),
                 AText);
    if (!Bare) return Rewrite(B, E, ABinds, AText);
    std::string Out = Rewrite(B, Value, ABinds, AText) + " (" + Rewrite(Value, End, ABinds, AText) + ")";
    if (End < E) Out += " " + Rewrite(End, E, ABinds, AText);
    return Out;
  };
  std::string Out;
  if (Collate == IE) {
    Out = Written(IB, IE);
  } else {
    const std::string Name = IsIdent(Collate + 1) ? IdentName(S, Tok(Collate + 1)) : std::string();
    if (!SameWord(Name, "SQL_Latin1_General_CP1_CI_AS") || !Type || !Type.Info->IsCharacter())
      Refuse("COLLATE " + Name, AText);
    Out = Written(IB, Collate);
    if (Collate + 2 < IE) Out += " " + Written(Collate + 2, IE);
  }
  return Out + ColumnChecks(IdentName(S, Tok(IB)), Type);
}

std::string TsqlWriting::DefaultConstant(const std::string& ADeclared, const TsqlType& AType, std::size_t VB,
                                         std::size_t VE, std::vector<std::string>& ABinds,
                                         std::string_view AText) {
  if (!Native || !ConstantValue || !AType) return {};
  // Written as the value an INSERT stores into such a column: with the server's semantics, no literal bound.
  struct Scope {
    TsqlWriting& F;
    bool Semantics;
    std::vector<Variant>* Literals;
    ~Scope() {
      F.Semantics = Semantics;
      F.Literals = Literals;
    }
  } Saved{*this, Semantics, Literals};
  Semantics = true;
  Literals = nullptr;
  try {
    Store(AType, StoreSource(VB, VE), AText);
    const std::string StoreAs = StoreTypeOf({ADeclared, AType}, VB, VE);
    std::string Value = Rewrite(VB, VE, ABinds, AText);
    if (!StoreAs.empty()) Value = StoredValue(StoreAs, VB, VE, std::move(Value));
    return ConstantValue(Value);
  } catch (const EDatabaseError& E) {
    // Only a value's error (a data exception: 245, 8115, 8152, ...) is the default's; the connection's own
    // (out of memory, a lock, a lost file) and a refusal go as they are.
    if (E.NativeCode() == NativeNotSupported || !E.SqlState().starts_with("22")) throw;
    // The value's error would come at each insert that takes the default, which the layer cannot defer.
    Refuse("DEFAULT " + std::string(StatementText(VB, VE)) + " for a column of type " + ADeclared +
               " (the server's error " + std::to_string(E.NativeCode()) + ")",
           AText);
  }
}

std::size_t TsqlWriting::ObjectId(std::string& Out, std::size_t I, std::size_t E, std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  std::string Name;
  if (Args.size() == 1 && Args[0].second == Args[0].first + 1 && IsTextOperand(Args[0].first)) {
    const std::string Value = StringValue(S, Tok(Args[0].first));
    for (const std::string_view Prefix : {"tempdb..", "tempdb.dbo."})
      if (Value.size() > Prefix.size() && LowerAscii(Value.substr(0, Prefix.size())) == Prefix)
        Name = Value.substr(Prefix.size());
  }
  if (!IsTempTableName(Name) || Name[1] == '#') Refuse("OBJECT_ID() of other than 'tempdb..#name'", AText);
  Out +=
      "(SELECT rowid FROM temp.sqlite_master WHERE type = 'table' AND name = " + SqlText(LowerAscii(Name)) +
      ")";
  return Close;
}

void TsqlWriting::DeleteThroughWith(std::size_t B, std::size_t E, std::string_view AText) const {
  std::vector<std::string> Names;
  int Depth = 0;
  for (std::size_t I = B + 1; I < E; ++I) {
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      --Depth;
    else if (Depth == 0 && IsIdent(I) && (I == B + 1 || IsPunct(I - 1, ',')))
      Names.push_back(LowerAscii(IdentName(S, Tok(I))));
    else if (Depth == 0 && IsWord(I, "DELETE")) {
      std::size_t Target = I + 1;
      if (IsWord(Target, "TOP")) Refuse("TOP in DELETE", AText);
      if (IsWord(Target, "FROM")) ++Target;
      if (Target < E && IsIdent(Target) &&
          std::find(Names.begin(), Names.end(), LowerAscii(IdentName(S, Tok(Target)))) != Names.end())
        Refuse("DELETE through a WITH table", AText);
      return;
    }
  }
}

bool TsqlWriting::RecursiveWith(std::size_t B, std::size_t E, TsqlStatement& St) {
  struct Cte {
    std::size_t Name, Columns, Body, Close; // Columns: "(" of the column list or 0
  };
  std::vector<Cte> Ctes;
  bool Recursive = false;
  std::size_t I = B + 1;
  for (;;) {
    if (I >= E || !IsIdent(I)) return false;
    Cte C{I, 0, 0, 0};
    std::size_t J = I + 1;
    if (IsPunct(J, '(')) {
      C.Columns = J;
      J = CloseOf(J, E) + 1;
    }
    if (!IsWord(J, "AS") || !IsPunct(J + 1, '(')) return false;
    C.Body = J + 1;
    C.Close = CloseOf(C.Body, E);
    if (C.Close == E) return false;
    Recursive =
        Recursive || !TableReferences(C.Body + 1, C.Close, LowerAscii(IdentName(S, Tok(C.Name)))).empty();
    Ctes.push_back(C);
    if (!IsPunct(C.Close + 1, ',')) break;
    I = C.Close + 2;
  }
  if (!Recursive) return false;
  if (!Native) Refuse("recursive WITH (the server's recursion limit needs the native driver)", St.Text);
  std::int64_t Limit = 100;
  const std::size_t Option = FindWord(Ctes.back().Close + 1, E, "OPTION");
  if (Option < E && IsPunct(Option + 1, '(')) {
    std::vector<std::pair<std::size_t, std::size_t>> Hints;
    Arguments(Option + 1, E, Hints, St.Text);
    for (const auto& [HB, HE] : Hints)
      if (IsWord(HB, "MAXRECURSION")) {
        if (HE != HB + 2 || Tok(HB + 1).Kind != TokKind::Number ||
            std::from_chars(Text(HB + 1).data(), Text(HB + 1).data() + Text(HB + 1).size(), Limit).ec !=
                std::errc() ||
            Limit < 0 || Limit > 32767)
          Refuse("MAXRECURSION other than a number from 0 to 32767", St.Text);
      }
  }
  if (Limit == 0) return false; // no limit, as asked
  std::vector<std::string>& Binds = St.Expr.Binds;
  std::string Sql = "WITH ";
  for (const Cte& C : Ctes) {
    if (&C != &Ctes.front()) Sql += ", ";
    const std::string Name = IdentName(S, Tok(C.Name)), Lower = LowerAscii(Name);
    if (TableReferences(C.Body + 1, C.Close, Lower).empty()) {
      Sql += Rewrite(C.Name, C.Close + 1, Binds, St.Text);
      continue;
    }
    const std::string Levels = TsqlQuotedName(Name + " tsql_levels");
    // The parts of the UNION: anchors name no table of this name, recursive members name it once.
    std::vector<std::pair<std::size_t, std::size_t>> Parts;
    std::vector<std::string> Unions;
    int Depth = 0;
    std::size_t PartStart = C.Body + 1;
    for (std::size_t K = C.Body + 1; K < C.Close; ++K) {
      if (IsPunct(K, '('))
        ++Depth;
      else if (IsPunct(K, ')'))
        --Depth;
      else if (Depth == 0 && IsWord(K, "UNION")) {
        Parts.emplace_back(PartStart, K);
        const bool All = IsWord(K + 1, "ALL");
        Unions.push_back(All ? " UNION ALL " : " UNION ");
        PartStart = K + (All ? 2 : 1);
      }
    }
    Parts.emplace_back(PartStart, C.Close);
    std::vector<std::string> Columns;
    if (C.Columns) {
      std::vector<std::pair<std::size_t, std::size_t>> Cols;
      Arguments(C.Columns, C.Body, Cols, St.Text);
      for (const auto& [CB, CE] : Cols) {
        if (CE != CB + 1 || !IsIdent(CB)) Refuse("WITH column list that is not a list of names", St.Text);
        Columns.push_back(IdentName(S, Tok(CB)));
      }
    } else {
      if (!IsWord(Parts.front().first, "SELECT")) Refuse("recursive WITH of this form", St.Text);
      Columns = SelectColumnNames(Parts.front().first, Parts.front().second, St.Text);
    }
    std::string List;
    for (const std::string& Column : Columns) List += (List.empty() ? "" : ", ") + TsqlQuotedName(Column);
    Sql += Levels + "(" + List + ", tsql_level) AS (";
    for (std::size_t N = 0; N < Parts.size(); ++N) {
      const auto [PB, PE] = Parts[N];
      if (N > 0) Sql += Unions[N - 1];
      if (!IsWord(PB, "SELECT")) Refuse("recursive WITH of this form", St.Text);
      const std::size_t ListEnd = SelectListEnd(PB, PE);
      const std::vector<std::size_t> Refs = TableReferences(PB, PE, Lower);
      if (Refs.empty()) {
        Sql += Rewrite(PB, ListEnd, Binds, St.Text) + ", 0";
        if (ListEnd < PE) Sql += " " + Rewrite(ListEnd, PE, Binds, St.Text);
        continue;
      }
      if (Refs.size() > 1) Refuse("recursive member that names its table more than once", St.Text);
      const std::size_t Ref = Refs.front();
      std::string Alias = Name;
      bool HasAlias = false;
      if (IsWord(Ref + 1, "AS") && IsAliasAt(Ref + 2)) {
        Alias = IdentName(S, Tok(Ref + 2));
        HasAlias = true;
      } else if (Ref + 1 < PE && IsAliasAt(Ref + 1)) {
        Alias = IdentName(S, Tok(Ref + 1));
        HasAlias = true;
      }
      Sql += Rewrite(PB, ListEnd, Binds, St.Text) + ", " + FnRecursionLevel + "(" + TsqlQuotedName(Alias) +
             ".tsql_level + 1, " + std::to_string(Limit) + ") " + Rewrite(ListEnd, Ref, Binds, St.Text) +
             " " + Levels + (HasAlias ? "" : " AS " + TsqlQuotedName(Name));
      if (Ref + 1 < PE) Sql += " " + Rewrite(Ref + 1, PE, Binds, St.Text);
    }
    Sql += "), " + TsqlQuotedName(Name) + "(" + List + ") AS (SELECT " + List + " FROM " + Levels + ")";
  }
  Sql += " " + Rewrite(Ctes.back().Close + 1, E, Binds, St.Text);
  St.Expr.Sql = std::move(Sql);
  return true;
}

bool TsqlWriting::PadWhenBound(std::string& Out, std::size_t I, const std::string& AType,
                               std::vector<std::string>& ABinds) {
  const TokKind Kind = Tok(I).Kind;
  if (!Literals || (Kind != TokKind::String && Kind != TokKind::NString) || AType.empty() ||
      AType.back() != ')')
    return false;
  const TsqlType To = ParseTsqlType(AType);
  if (!(To.Is(TsqlTypeId::Char) || To.Is(TsqlTypeId::NChar)) || To.Length <= 0) return false;
  // A text has no more UTF-16 code units than bytes: most are read no further.
  if (Tok(I).Len > static_cast<std::size_t>(To.Length) + 2) {
    AssignStringValue(LiteralText, S, Tok(I));
    if (utf8::Utf16Units(LiteralText) > static_cast<std::size_t>(To.Length)) return false;
  }
  if (!BindLiteral(Out, I, ABinds)) return false;
  PaddedLiterals.emplace_back(static_cast<std::uint32_t>(Literals->size() - 1),
                              static_cast<std::uint32_t>(To.Length));
  // The statement that takes this translation over has a text no longer.
  LiteralForm Form;
  Form.MaxUnits = To.Length;
  LiteralChecks.emplace_back(I, Form);
  return true;
}

bool TsqlWriting::MayBindLiterals(std::size_t B) const {
  if (!IsWord(B, "UPDATE") && !IsWord(B, "DELETE") && !IsWord(B, "INSERT")) return false;
  // SQLite binds at most 32,766 values to a statement: an INSERT of more VALUES than that keeps its
  // literals in the text, as the server's own would be run.
  return BindRoom <= MaxBoundValues;
}

bool TsqlWriting::BindLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds) {
  if (!Literals) return false;
  if (Literals->empty()) {
    Literals->reserve(BindRoom);
    ABinds.reserve(BindRoom);
  }
  // The value is read into its place, not into a Variant moved there.
  if (!LiteralValue(I, Literals->emplace_back())) {
    Literals->pop_back();
    return false;
  }
  BoundTokens.push_back(I);
  char Buf[24];
  Buf[0] = '#';
  const auto R = std::to_chars(Buf + 1, Buf + sizeof Buf, Literals->size() - 1);
  ABinds.emplace_back(Buf, R.ptr); // every literal is a value of its own
  Buf[0] = '?';
  const auto R2 = std::to_chars(Buf + 1, Buf + sizeof Buf, ABinds.size());
  Out.append(Buf, R2.ptr); // "?n" in one piece
  return true;
}

std::string TsqlWriting::SavepointName(std::size_t I, std::size_t E, std::string_view AText) const {
  if (I + 1 != E || !IsIdent(I)) Refuse("transaction name that is not a plain name", AText);
  return IdentName(S, Tok(I));
}

TsqlStatement TsqlWriting::SetStatement(std::size_t B, std::size_t E, TsqlStatement St) {
  const std::size_t I = B + 1;
  if (I >= E) Refuse("SET without an option", St.Text);
  if (Tok(I).Kind == TokKind::Variable) {
    if (!IsPunct(I + 1, '=')) Refuse("SET @variable with a compound operator", St.Text);
    St.Action = TsqlAction::SetVariable;
    St.Name = LowerAscii(Text(I));
    St.Expr.Sql = "SELECT " + InVariableType(St.Name, I + 2, E, Rewrite(I + 2, E, St.Expr.Binds, St.Text));
    return St;
  }
  if (const std::string Refused = RefusedSessionOption(I, E); !Refused.empty()) Refuse(Refused, St.Text);
  // The one option whose value the connection carries out; the others change nothing the layer does.
  St.Action = IsWord(I, "LOCK_TIMEOUT") && OptionNumber(I + 1, E, St.Number) ? TsqlAction::LockTimeout
                                                                             : TsqlAction::Nothing;
  return St;
}

std::string TsqlWriting::OptionNamed(std::size_t B, std::size_t E) const {
  // An option is named by a few short words: more of what the client wrote is cut.
  constexpr std::size_t Words = 8, Characters = 40;
  std::string R = "SET";
  for (std::size_t J = B; J < E && J < B + Words; ++J) {
    const std::string_view W = Text(J);
    const std::size_t Kept = utf8::ByteOffset(W, Characters);
    R.append(J > B && (IsPunct(J, ',') || IsPunct(J - 1, '-')) ? "" : " ")
        .append(UpperAscii(W.substr(0, Kept)));
    if (Kept < W.size()) R += "...";
  }
  if (E > B + Words) R += " ...";
  return R;
}

bool TsqlWriting::OptionNumber(std::size_t J, std::size_t E, std::int64_t& V) const {
  const bool Negative = IsPunct(J, '-');
  J += Negative ? 1 : 0;
  if (J + 1 != E || Tok(J).Kind != TokKind::Number || Text(J).size() > 10) return false;
  V = 0;
  for (char C : Text(J)) {
    if (C < '0' || C > '9') return false;
    V = V * 10 + (C - '0');
  }
  V = Negative ? -V : V;
  return true;
}

std::string TsqlWriting::RefusedSessionOption(std::size_t I, std::size_t E) const {
  // Whether the words AWords ("READ COMMITTED") stand from J on; AAfter gets the index after them.
  const auto WordsAt = [&](std::size_t J, std::string_view AWords, std::size_t& AAfter) {
    while (!AWords.empty()) {
      const std::size_t Blank = std::min(AWords.find(' '), AWords.size());
      if (!IsWord(J, AWords.substr(0, Blank))) return false;
      ++J;
      AWords.remove_prefix(std::min(Blank + 1, AWords.size()));
    }
    AAfter = J;
    return true;
  };
  const auto Switch = [](std::string_view AName) -> const SessionOption* {
    for (const SessionOption& O : SessionOptions)
      if (O.Switch() && SameWord(O.Name, AName)) return &O;
    return nullptr;
  };
  if (Switch(Text(I))) {
    // One value for a list of them: SET ANSI_NULLS, QUOTED_IDENTIFIER ON.
    std::size_t Value = I + 1;
    while (IsPunct(Value, ',') && Value + 1 < E && Switch(Text(Value + 1))) Value += 2;
    const bool On = IsWord(Value, "ON");
    if (Value + 1 != E || (!On && !IsWord(Value, "OFF"))) return OptionNamed(I, E);
    for (std::size_t J = I; J < Value; J += 2) {
      const SessionOption* O = Switch(Text(J));
      if (!(On ? O->On : O->Off)) return OptionNamed(J, J + 1) + (On ? " ON" : " OFF");
    }
    return {};
  }
  for (const SessionOption& O : SessionOptions) {
    std::size_t Value = 0, After = 0;
    if (O.Switch() || !WordsAt(I, O.Name, Value)) continue;
    std::int64_t V = 0;
    if (OptionNumber(Value, E, V) && V >= O.Min && V <= O.Max) return {};
    for (const std::string_view W : O.Words)
      if (!W.empty() && WordsAt(Value, W, After) && After == E) return {};
    break;
  }
  return OptionNamed(I, E);
}

std::string TsqlWriting::TextColumns(std::size_t B, std::size_t E, bool ACompound, std::string_view AText) {
  // A column of a UNION, EXCEPT or INTERSECT has the type of all its parts. The columns a * stands for have
  // their declared types.
  std::string Kinds;
  for (const TsqlType& Type : CompoundColumnTypes(ACompound ? QueryParts(B, E) : std::vector{B}, E, 0, AText))
    Kinds += Type && Type.Info->IsCharacter() ? 't' : ' ';
  while (!Kinds.empty() && Kinds.back() == ' ') Kinds.pop_back();
  return Kinds;
}

TsqlStatement TsqlWriting::DeclareStatement(std::size_t B, std::size_t E, TsqlStatement St) {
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
    const std::size_t TypeStart = I;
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
    if (Native) VarTypes[V.Var] = DeclaredType(TypeStart, ValueStart ? ValueStart - 1 : I, St.Text);
    if (ValueStart != 0 && Semantics) CheckTypes(ValueStart, I, St.Text);
    if (ValueStart != 0 && Semantics && DirectValue(V.Var, ValueStart, I, V.Value.Literals))
      V.Direct = true;
    else if (ValueStart != 0)
      V.Value.Sql =
          "SELECT " + InVariableType(V.Var, ValueStart, I, Rewrite(ValueStart, I, V.Value.Binds, St.Text));
    St.Vars.push_back(std::move(V));
    if (IsPunct(I, ',')) ++I;
  }
  return St;
}

bool TsqlWriting::DirectValue(const std::string& AVar, std::size_t VB, std::size_t VE,
                              std::vector<Variant>& AOut) const {
  const auto It = VarTypes.find(AVar);
  if (VE != VB + 1 || It == VarTypes.end()) return false;
  const TsqlTypeInfo* T = It->second.Row;
  const TokKind Kind = Tok(VB).Kind;
  if (!T || !(Kind == TokKind::Number || Kind == TokKind::String || Kind == TokKind::NString)) return false;
  Variant V;
  if (!LiteralValue(VB, V)) return false;
  if (T->Family == TsqlFamily::Integer) {
    const std::int64_t* N = V.Int64If();
    if (Kind != TokKind::Number || !N) return false;
    const bool Fits = T->Id == TsqlTypeId::TinyInt    ? *N >= 0 && *N <= 255
                      : T->Id == TsqlTypeId::SmallInt ? *N >= -32768 && *N <= 32767
                      : T->Id == TsqlTypeId::Int      ? *N >= INT32_MIN && *N <= INT32_MAX
                                                      : T->Id == TsqlTypeId::BigInt;
    if (!Fits) return false;
  } else if (T->Id == TsqlTypeId::VarChar || T->Id == TsqlTypeId::NVarChar) {
    // A Unicode text in a varchar would lose what the code page lacks; a text of its length or less is kept.
    const std::string* Text = V.StringIf();
    if (!Text || (Kind == TokKind::NString && T->Id == TsqlTypeId::VarChar) || It->second.Length == 0 ||
        (It->second.Length > 0 && utf8::Utf16Units(*Text) > static_cast<std::size_t>(It->second.Length)))
      return false;
  } else {
    return false;
  }
  AOut.assign(1, std::move(V));
  return true;
}

TsqlStatement TsqlWriting::ExecStatement(std::size_t B, std::size_t E, TsqlStatement St) {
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
    if (Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '=')) Refuse("named procedure arguments", St.Text);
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

std::string TsqlWriting::Rewrite(std::size_t B, std::size_t E, std::vector<std::string>& ABinds,
                                 std::string_view AText) {
  const NestingLevel Level(Nesting, AText);
  std::string Out;
  Out.reserve(StatementText(B, E).size() + 16);
  RewriteInto(Out, B, E, ABinds, AText);
  while (!Out.empty() && Out.back() == ' ') Out.pop_back();
  return Out;
}

void TsqlWriting::HoistSubquery(std::string& AOut, std::size_t AStart) {
  if (!MayHoist || SingleNesting < HoistDepth) return;
  std::string Query = AOut.substr(AStart);
  if (HoistPrefix.empty()) HoistPrefix = HoistNamePrefix();
  const std::string Reference = "(SELECT tsql_v FROM " + HoistPrefix;
  const auto Read = [&](std::size_t APlace) {
    AOut.resize(AStart);
    AOut += Reference + std::to_string(APlace + 1) + ")";
  };
  if (const auto Same = HoistedPlace.find(Query); Same != HoistedPlace.end()) return Read(Same->second);
  // Whether it compiles alone: the hoisted subqueries it names stand in as tables of one column (they
  // compiled already), so that the test reads its own text only. The same text compiles the same way
  // wherever it stands.
  auto Probed = HoistProbes.find(Query);
  if (Probed == HoistProbes.end()) {
    std::string Probe;
    for (std::size_t At = Query.find(Reference); At != std::string::npos;
         At = Query.find(Reference, At + 1)) {
      const std::size_t From = At + Reference.size();
      const std::size_t To = Query.find(')', From);
      Probe += (Probe.empty() ? "WITH " : ", ") + HoistPrefix + Query.substr(From, To - From) +
               "(tsql_v) AS (SELECT 1)";
    }
    Probe += (Probe.empty() ? "SELECT 1 FROM " : " SELECT 1 FROM ") + Query;
    Probed = HoistProbes.emplace(Query, Compiles(Probe)).first;
  }
  if (!Probed->second) return; // it reads a column or table from outside
  Hoisted.push_back(HoistPrefix + std::to_string(Hoisted.size() + 1) + "(tsql_v) AS " + Query);
  HoistedPlace.emplace(std::move(Query), Hoisted.size() - 1);
  Read(Hoisted.size() - 1);
}

void TsqlWriting::WithHoisted(std::string& AOut, std::size_t AQuery) {
  if (Hoisted.empty()) return;
  std::string With = "WITH ";
  for (const std::string& H : Hoisted) With += H + ", ";
  With.resize(With.size() - 2);
  With += ' ';
  AOut.insert(AQuery, With);
  Hoisted.clear();
  HoistingScope::Forget(HoistedPlace);
}

std::string TsqlWriting::HoistNamePrefix() const {
  const auto Holds = [&](std::string_view APrefix) {
    for (std::size_t I = HoistB; I < HoistE; ++I)
      if (IsIdent(I) && LowerAscii(Text(I)).find(APrefix) != std::string::npos) return true;
    return false;
  };
  std::string Prefix = "tsql_h";
  for (int N = 1; Holds(Prefix); ++N) Prefix = "tsql_h" + std::to_string(N) + "_";
  return Prefix;
}

std::size_t TsqlWriting::Bind(std::vector<std::string>& ABinds, std::string AName) {
  for (std::size_t I = 0; I < ABinds.size(); ++I)
    if (ABinds[I] == AName) return I + 1;
  ABinds.push_back(std::move(AName));
  return ABinds.size();
}

std::size_t TsqlWriting::HintList(std::size_t AOpen, std::size_t E, bool ARequireHints,
                                  std::string_view AText) const {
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

void TsqlWriting::Collate(std::string& Out, const char* AName) {
  const bool Blank = !Out.empty() && Out.back() == ' ';
  TrimOut(Out);
  Out += " COLLATE ";
  Out += AName;
  if (Blank) Out += ' ';
}

void TsqlWriting::EmitLiteral(std::string& Out, std::size_t I, std::vector<std::string>& ABinds) {
  if (BindLiteral(Out, I, ABinds)) return;
  const std::string_view X = Text(I);
  Out += Tok(I).Kind == TokKind::NString ? X.substr(1) : X;
}

void TsqlWriting::WriteTextLiteral(std::string& Out, std::size_t I, std::size_t B, std::size_t E,
                                   std::vector<std::string>& ABinds) {
  const auto Converted = CaseResultTypes.find(I);
  // A literal of VALUES: its column's declared type is known by its place.
  const std::size_t Place = Semantics && ColumnType && !SawDdl ? InsertColumns.Find(I) : SIZE_MAX;
  std::string Column = Semantics && Place == SIZE_MAX ? LiteralColumn(I, B, E) : std::string();
  if (Place != SIZE_MAX) {
    const DeclaredColumn& D = InsertDeclared(Place);
    if (MayHoldDates(D) && !(Converted == CaseResultTypes.end() && KeptAsItStands(D, I)))
      Column = InsertColumns.Columns[Place];
  } else if (!Column.empty() &&
             (!MayHoldDates(Column) || (Converted == CaseResultTypes.end() && KeptAsItStands(Column, I)))) {
    Column.clear();
  }
  if (!Column.empty()) {
    Out += FnColumnValue;
    Out += "(" + SqlText(Column) + ", ";
  }
  if (Converted != CaseResultTypes.end()) Out += std::string(FnConvert) + "(";
  EmitLiteral(Out, I, ABinds);
  if (Converted != CaseResultTypes.end()) Out += ", '" + Converted->second + "', 0, 0, NULL)";
  if (!Column.empty()) Out += ')';
}

void TsqlWriting::WriteNumber(std::string& Out, std::size_t I, std::size_t B, std::size_t E,
                              std::vector<std::string>& ABinds, std::string_view AText) {
  const std::string_view X = Text(I);
  if (X.size() > 1 && (X[1] == 'x' || X[1] == 'X')) {
    std::string Hex(X.substr(2));
    if (Hex.size() % 2) Hex.insert(Hex.begin(), '0');
    Out += "X'" + Hex + "'";
  } else if (Semantics && X.size() <= 15 && RealLiterals.empty() && VarTypes.empty() &&
             !NumberBesideIsNull(I, B, E) && !NumberMayFaceDate(I, B, E)) {
    // Most numbers are none of the forms below (no column, variable or type reads them otherwise).
    if (!BindLiteral(Out, I, ABinds)) Out += X;
  } else {
    // A number beside ISNULL(date column, ...) is a date to the server; beside a bare column SQLite's
    // own affinity already gives the server's result for the system's statements.
    std::string Column = Semantics && NumberBesideIsNull(I, B, E) ? LiteralColumn(I, B, E) : std::string();
    if (Column.empty() && Semantics && NumberMayFaceDate(I, B, E))
      Column = DateColumnOfNumber(I, B, E, AText);
    // (DateVariableOfNumber answers none where no variable has a declared type.)
    const std::string DateVariable =
        Column.empty() && Semantics && !VarTypes.empty() ? DateVariableOfNumber(I, B, E, AText) : "";
    if (!DateVariable.empty()) Out += std::string(FnConvert) + "(";
    if (!Column.empty()) Out += std::string(FnColumnValue) + "(" + SqlText(Column) + ", ";
    const bool Real = !RealLiterals.empty() && RealLiterals.contains(I);
    if (Real) Out += "CAST(";
    if (Semantics && X.size() > 15 && IsMoneyArgument(I) && !ExactInReal(X)) {
      // Money reads every digit of a text, where a REAL would round them; the sign goes with them.
      const bool Negative = IsPunct(I - 1, '-') && !Out.empty() && Out.back() == '-';
      if (Negative) Out.pop_back();
      Out += SqlText((Negative ? "-" : "") + std::string(X));
    } else if (!BindLiteral(Out, I, ABinds))
      Out += X;
    if (Real) Out += " AS REAL)";
    if (!Column.empty()) Out += ')';
    if (!DateVariable.empty()) Out += ", '" + DateVariable + "', 0, 0, 0)";
  }
}

std::size_t TsqlWriting::LiteralRowEnd(std::size_t AOpen, std::size_t E) const {
  for (std::size_t I = AOpen + 1; I + 1 < E; I += 2) {
    const TokKind Kind = Tok(I).Kind;
    if (Kind != TokKind::String && Kind != TokKind::NString && Kind != TokKind::Number) return 0;
    if (IsPunct(I + 1, ')')) {
      if (!StoreConversions.empty())
        for (std::size_t K = AOpen; K <= I + 1; ++K)
          if (StoreConversions.contains(K)) return 0;
      return I + 1;
    }
    if (!IsPunct(I + 1, ',')) return 0;
  }
  return 0;
}

void TsqlWriting::WriteLiteralRow(std::string& Out, std::size_t AOpen, std::size_t AClose, std::size_t B,
                                  std::size_t E, std::vector<std::string>& ABinds, std::string_view AText) {
  for (std::size_t I = AOpen; I <= AClose; ++I) {
    if (I > B && !Adjacent(I) && !Out.empty() && Out.back() != ' ') Out += ' ';
    const TokKind Kind = Tok(I).Kind;
    if (Kind == TokKind::Number)
      WriteNumber(Out, I, B, E, ABinds, AText);
    else if (Kind == TokKind::Punct)
      Out += S[Tok(I).Pos]; // the row's parentheses and commas
    else
      WriteTextLiteral(Out, I, B, E, ABinds);
  }
}

namespace {

// string_view's == leaves the compare of equal lengths to a call: asked of every operator written.
[[gnu::always_inline]] inline bool SamePunct(std::string_view AText, std::string_view APunct) {
  return AText.size() == APunct.size() && std::memcmp(AText.data(), APunct.data(), APunct.size()) == 0;
}

} // namespace

// Inline: asked of most words written.
[[gnu::always_inline]] inline bool TsqlWriting::IsPlainWord(std::size_t I, const Token& K) const {
  if (K.Kind != TokKind::Word || S[K.Pos] == '#' || Is(I, KwSpecial | KwSqlite)) return false;
  const char Next = PunctAt(I + 1);
  if (Next == '.' || Next == '(') return false;
  if (I > Base && IsPunct(I - 1, '.')) return true; // a qualified name's last part
  // Not (outside DDL) a word of IsRawFormWord (keep the two lists alike): told apart by length, then by the
  // folded bytes IsWord compares, read once.
  const std::uint64_t F = Folded[I - Base];
  const auto FoldsAs = [F](ShortWord W) { return F == W.Folded; };
  switch (K.Len) {
  case 3:
    return InDdl || !(FoldsAs("ALL") || FoldsAs("ANY"));
  case 4:
    return InDdl || !(FoldsAs("CUBE") || FoldsAs("INTO") || FoldsAs("OVER") || FoldsAs("SOME"));
  case 6:
    return InDdl || !(FoldsAs("OFFSET") || FoldsAs("ROLLUP") || FoldsAs("VALUES"));
  case 7:
    return InDdl || !FoldsAs("COLLATE");
  default:
    return true;
  }
}

void TsqlWriting::RewriteInto(std::string& Out, std::size_t B, std::size_t E,
                              std::vector<std::string>& ABinds, std::string_view AText) {
  std::vector<std::pair<int, std::string>> Limits; // paren depth of a SELECT with TOP, and its limit
  std::vector<int> Singles;              // paren depths of subqueries whose rows go through FnSingle
  std::vector<std::size_t> SingleStarts; // where each of them starts in Out
  std::size_t HoistInto = 0;             // where the query of the outermost of them starts in Out
  int Depth = 0;
  std::vector<ArithOp> Ops;
  // An operator binary here is binary in the whole statement: a part of one without any has none.
  if (Semantics && !(B >= NoArithmetic.first && E <= NoArithmetic.second)) Ops = ArithOps(B, E, AText);
  // The operators by where they open (ByLeft, walked as I advances) and, once open, by where they close:
  // each token looks only at the operators that concern it.
  std::vector<ArithOp*> ByLeft;
  std::size_t NextLeft = 0;
  const auto ClosesLater = [](const ArithOp* A, const ArithOp* C) { return A->Right > C->Right; };
  std::vector<ArithOp*> OpenOps; // a heap: the one closing first on top
  if (!Ops.empty()) {
    ByLeft.reserve(Ops.size());
    for (ArithOp& O : Ops)
      if (O.Fn) ByLeft.push_back(&O);
    // Outer operators first: those reaching further right open before those nested in them.
    std::sort(ByLeft.begin(), ByLeft.end(), [](const ArithOp* A, const ArithOp* C) {
      if (A->Left != C->Left) return A->Left < C->Left;
      return A->Right != C->Right ? A->Right > C->Right : A->Op > C->Op;
    });
  }
  // An operator whose operand is another one takes it into its own call, and the parentheses around it
  // are left out: a chain or a nesting of operators is one flat call, which SQLite's parser (a stack of
  // fixed depth) reads whatever its length.
  std::vector<char> Unwritten; // by token from B: a parenthesis left out
  if (ByLeft.size() > 1) {
    Unwritten.assign(E - B, 0);
    const auto Find = [&](std::size_t L, std::size_t R) -> ArithOp* {
      const auto It =
          std::lower_bound(ByLeft.begin(), ByLeft.end(), std::pair{L, R},
                           [](const ArithOp* A, std::pair<std::size_t, std::size_t> At) {
                             return A->Left != At.first ? A->Left < At.first : A->Right > At.second;
                           });
      if (It == ByLeft.end() || (*It)->Left != L || (*It)->Right != R) return nullptr;
      const bool Alone = It + 1 == ByLeft.end() || (*(It + 1))->Left != L || (*(It + 1))->Right != R;
      return Alone && !(*It)->Parent ? *It : nullptr;
    };
    const auto Kid = [&](ArithOp* AParent, std::size_t L, std::size_t R) -> ArithOp* {
      for (std::size_t Parens = 0;; ++Parens, ++L, --R) {
        if (ArithOp* C = Find(L, R)) {
          C->Parent = AParent;
          for (std::size_t K = 1; K <= Parens; ++K) Unwritten[L - K - B] = Unwritten[R + K - B] = 1;
          return C;
        }
        if (R <= L + 1 || !IsPunct(L, '(') || !IsPunct(R, ')')) return nullptr;
      }
    };
    for (ArithOp* O : ByLeft) {
      O->LeftKid = Kid(O, O->Left, O->Op - 1);
      O->RightKid = Kid(O, O->Op + 1, O->Right);
    }
    // SQLite takes 127 arguments at most: beyond that a flat call holds the call of the operators
    // before (inner ones first, as they are shorter).
    constexpr std::size_t MaxOperands = 100;
    std::vector<ArithOp*> Inner(ByLeft);
    std::sort(Inner.begin(), Inner.end(),
              [](const ArithOp* A, const ArithOp* C) { return A->Right - A->Left < C->Right - C->Left; });
    for (ArithOp* O : Inner) {
      const auto Count = [](const ArithOp* AKid) { return AKid ? AKid->Operands : 1; };
      // The calls a long chain is cut into nest in each other, and SQLite's parser reads some 30 levels
      // of them: a chain longer than twice what SQLite itself takes is refused by name.
      const auto Total = [](const ArithOp* AKid) { return AKid ? AKid->Total : 1; };
      O->Total = Total(O->LeftKid) + Total(O->RightKid);
      if (O->Total > MaxChainOperands)
        Refuse("arithmetic of more than " + std::to_string(MaxChainOperands) + " operands", AText);
      if (Count(O->LeftKid) + Count(O->RightKid) > MaxOperands) {
        ArithOp*& Cut = Count(O->LeftKid) >= Count(O->RightKid) ? O->LeftKid : O->RightKid;
        Cut->Parent = nullptr; // its own call (its parentheses are not needed around a call)
        Cut = nullptr;
      }
      O->Operands = Count(O->LeftKid) + Count(O->RightKid);
    }
  }
  // The program of a flat call: an operand that is not an operator it holds is the next argument.
  const auto Joined = [](const ArithOp* AKid, const ArithOp* O) { return AKid && AKid->Root == O->Root; };
  const auto Program = [](ArithOp* O, std::string_view AWord) {
    if (!O->Root->Program.empty()) O->Root->Program += ' ';
    O->Root->Program += AWord;
  };
  const auto WriteOperator = [&](ArithOp* O) {
    TrimOut(Out);
    Out += ", ";
    if (O->Root != O || O->LeftKid || O->RightKid)
      if (!Joined(O->LeftKid, O)) Program(O, ".");
  };
  const auto OpAt = [&](std::size_t I) -> ArithOp* {
    const auto It = std::lower_bound(Ops.begin(), Ops.end(), I,
                                     [](const ArithOp& O, std::size_t At) { return O.Op < At; });
    return It != Ops.end() && It->Op == I ? &*It : nullptr;
  };
  // The unary "-" open, the innermost last: where its operand ends, and its operand's type (FnNegate).
  std::vector<std::pair<std::size_t, std::string>> Negations;
  std::string Negated;
  const auto CloseNegations = [&](std::size_t I) {
    for (; !Negations.empty() && Negations.back().first <= I; Negations.pop_back()) {
      TrimOut(Out);
      Out += ", " + Negations.back().second + ")";
    }
  };
  std::vector<int> SelectLists;      // depths whose SELECT list is being written
  std::vector<int> InLists;          // depths inside the parentheses of an IN list of values
  std::size_t OpenInList = SIZE_MAX; // the last parenthesis opened as an item of a select or IN list
  std::vector<int> MinMax;           // depths inside MIN( or MAX(
  // Depths inside COALESCE(, and the closing parentheses of the calls written into the one around them:
  // COALESCE(a, COALESCE(b, c)) is COALESCE(a, b, c), which SQLite's parser reads at any length.
  // SQLite takes 127 arguments at most: beyond 100 the next one is a call again.
  std::vector<std::pair<int, int>> Coalesces; // depth, arguments so far
  std::vector<std::size_t> Merged;
  // The ORDER BY, GROUP BY and PARTITION BY lists open, the innermost last: each item's extent, found when
  // the list starts, and the collation written after it (none for an ORDER BY item ordered by value).
  std::vector<ByList> Lists;
  bool InSet = false, ExpectAssign = false;
  // The first SELECT at each depth, and the depths whose SELECT is a UNION, EXCEPT or INTERSECT: its
  // ORDER BY names result columns, which SQLite finds only by their place once a collation is added.
  std::vector<std::pair<int, std::size_t>> FirstSelects;
  std::vector<int> Compounds;
  std::size_t ItemFirst = SIZE_MAX; // the first token of the ORDER BY item being written
  // Writes the collation of each item of the innermost list that ends at I; a list whose last item is
  // written is closed.
  const auto CloseItems = [&](std::size_t I) {
    while (!Lists.empty()) {
      ByList& L = Lists.back();
      if (L.Next < L.Items.size() && L.Items[L.Next].End < I)
        Refuse("ORDER BY or GROUP BY written this way", AText); // its collation would be lost
      if (L.Next == L.Items.size()) {
        Lists.pop_back();
        continue;
      }
      if (L.Items[L.Next].End != I) return;
      if (L.Items[L.Next].Collation) Collate(Out, L.Items[L.Next].Collation);
      if (++L.Next < L.Items.size()) {
        ItemFirst = L.Items[L.Next].First;
      } else {
        Lists.pop_back();
        ItemFirst = SIZE_MAX;
      }
    }
  };
  // A comparison, in the collation the server compares its texts in. ABlank: the blank before it is not
  // written yet; where no collation comes before it, it goes with the operator in one append.
  const auto WriteComparison = [&](std::size_t I, std::string_view X, bool ABlank) {
    const bool Equality = SamePunct(X, "=") || SamePunct(X, "<>") || SamePunct(X, "!=");
    if (!(Equality && (BareColumnEndsAt(I - 1, B) || BareColumnStartsAt(I + 1, E))) &&
        !(!Equality && ByValueAt(I)) && !ComparesNumbers(I, B, E)) {
      if (ABlank) Out += ' ';
      Collate(Out, Equality ? CollEqual : CollOrder);
    }
    const std::string_view W = SamePunct(X, "!<") ? ">=" : SamePunct(X, "!>") ? "<=" : X;
    if (Out.empty() || Out.back() == ' ') {
      Out += W;
    } else if (W.data() == X.data() && X.data() > S.data() && X.data()[-1] == ' ') {
      Out.append(X.data() - 1, X.size() + 1);
    } else {
      Out += ' ';
      Out += W;
    }
  };
  const auto& Rows = InsertColumns.Rows;
  auto NextRow = std::lower_bound(Rows.begin(), Rows.end(), std::pair(B, std::size_t{0}));
  bool General = true;        // the last token took the general path below
  std::size_t QuietUntil = 0; // before this token nothing is pending (see below)
  // Opens the operators whose left operand starts at I and that reach AReach or further. Those starting in a
  // stretch that a call or alias consumed were written by its own rewriting.
  const auto OpenOpsAt = [&](std::size_t I, std::size_t AReach) {
    while (NextLeft < ByLeft.size() && ByLeft[NextLeft]->Left < I) ++NextLeft;
    for (; NextLeft < ByLeft.size() && ByLeft[NextLeft]->Left == I && ByLeft[NextLeft]->Right >= AReach;
         ++NextLeft) {
      ArithOp* O = ByLeft[NextLeft];
      O->Root = O->Parent && O->Parent->Opened ? O->Parent->Root : O;
      if (O->Root == O) {
        Out += O->LeftKid || O->RightKid ? FnArith : O->Fn;
        Out += '(';
      }
      O->Opened = true;
      OpenOps.push_back(O);
      std::push_heap(OpenOps.begin(), OpenOps.end(), ClosesLater);
    }
  };
  // Closes the operators open from AFrom on whose right operand ends at I.
  const auto CloseOpsThrough = [&](std::size_t AFrom, std::size_t I) {
    // Inner operators close first: those that start further right. One whose end a call or alias consumed
    // stays open, as the statement cannot be written otherwise.
    std::vector<ArithOp*> Closing;
    while (!OpenOps.empty() && OpenOps.front()->Right <= I) {
      std::pop_heap(OpenOps.begin(), OpenOps.end(), ClosesLater);
      if (OpenOps.back()->Right >= AFrom) Closing.push_back(OpenOps.back());
      OpenOps.pop_back();
    }
    std::sort(Closing.begin(), Closing.end(), [](const ArithOp* A, const ArithOp* C) {
      return A->Left != C->Left ? A->Left > C->Left : A->Op < C->Op;
    });
    for (ArithOp* O : Closing) {
      TrimOut(Out);
      O->Opened = false;
      if (O->Root == O && !O->LeftKid && !O->RightKid) {
        Out += O->Tail;
        Out += ')';
        continue;
      }
      if (!Joined(O->RightKid, O)) Program(O, ".");
      std::string Word = O->Fn; // the tail ", 2, 1" as "name:2:1"
      for (const char C : O->Tail)
        if (C != ' ') Word += C == ',' ? ':' : C;
      Program(O, Word);
      if (O->Root == O) Out += ", " + SqlText(O->Program) + ")";
    }
  };
  for (std::size_t I = B; I < E; ++I) {
    // A row of VALUES met where no list, call or operator is open around it is written on its own.
    if (NextRow != Rows.end() && Depth == 0) {
      while (NextRow != Rows.end() && NextRow->first < I) ++NextRow;
      if (NextRow != Rows.end() && NextRow->first == I && OpenOps.empty() && Unwritten.empty() &&
          Lists.empty() && CollateBefore.empty() && SelectLists.empty() && MinMax.empty() &&
          Negations.empty() && Coalesces.empty() && Merged.empty() && FirstSelects.empty() &&
          Compounds.empty() && Limits.empty() && Singles.empty()) {
        while (NextLeft < ByLeft.size() && ByLeft[NextLeft]->Left < I) ++NextLeft;
        if (const std::size_t Close = LiteralRowEnd(I, E);
            Close != 0 && (NextLeft == ByLeft.size() || ByLeft[NextLeft]->Left > Close)) {
          WriteLiteralRow(Out, I, Close, B, E, ABinds, AText);
          I = Close;
          continue;
        }
      }
    }
    const bool Blank = I > B && !Adjacent(I) && !Out.empty() && Out.back() != ' ';
    // Most words are a name or a plain keyword written as it stands, with no list, conversion, operator
    // or collation pending around them: told before the general path's checks (as numbers there are), and
    // written together with the blank before them in one append where the text has a blank there. What is
    // pending changes only on the general path, so it is looked at again only after that.
    if (General) {
      General = false;
      QuietUntil = 0;
      if (Depth >= 0 && Lists.empty() && NextRow == Rows.end() && StoreConversions.empty() &&
          CollateBefore.empty() && (SelectLists.empty() || SelectLists.back() != Depth)) {
        QuietUntil = NextLeft == ByLeft.size() ? E : ByLeft[NextLeft]->Left;
        if (!OpenOps.empty()) QuietUntil = std::min(QuietUntil, OpenOps.front()->Right);
        if (!Negations.empty()) QuietUntil = std::min(QuietUntil, Negations.back().first);
      }
    }
    if (I < QuietUntil) {
      const Token K = Tok(I); // a copy: IsPlainWord looks ahead, which may read more tokens and move them
      // (CASE, NULLIF and COALESCE spread a collation or a call over what follows them.)
      if (K.Kind == TokKind::Word && (Kw[I - Base] & KwSemantic) == 0 &&
          !((K.Len == 4 || K.Len == 6 || K.Len == 8) &&
            (IsWord(I, "CASE") || IsWord(I, "NULLIF") || IsWord(I, "COALESCE"))) &&
          IsPlainWord(I, K)) {
        if (Blank && K.Pos > 0 && S[K.Pos - 1] == ' ') {
          Out.append(S.data() + K.Pos - 1, K.Len + 1);
        } else {
          if (Blank) Out += ' ';
          Out.append(S.data() + K.Pos, K.Len);
        }
        continue;
      }
      if (K.Kind == TokKind::Number) { // nothing but WriteNumber acts on a number there
        if (Blank) Out += ' ';
        WriteNumber(Out, I, B, E, ABinds, AText);
        continue;
      }
      // A comparison other than the "=" of SET's list (a comparison is no parenthesis nor operator).
      if (K.Kind == TokKind::Punct && Semantics && !ExpectAssign && IsComparisonAt(I) &&
          (Unwritten.empty() || !Unwritten[I - B])) {
        WriteComparison(I, K.Text(S), Blank);
        continue;
      }
    }
    General = true;
    if (Blank) Out += ' ';
    const std::size_t From = I;
    // A converted value is rewritten on its own, with the operators inside it.
    if (!StoreConversions.empty() && I != ConversionAt) {
      const auto It = StoreConversions.find(I);
      if (It != StoreConversions.end() && It->second.End <= E) {
        It->second.Written = true;
        const Conversion C = It->second;
        // The operators the value is the left operand of open before it, those inside it are its own; those
        // it ends the right operand of close after it.
        OpenOpsAt(I, C.End);
        if (C.Like || C.End != I + 1 || !PadWhenBound(Out, I, C.Type, ABinds)) {
          const std::size_t Outer = ConversionAt;
          ConversionAt = I; // the value itself is rewritten as it stands
          std::string Value = Rewrite(I, C.End, ABinds, AText);
          ConversionAt = Outer;
          Out += C.Like ? std::string(FnVarcharLike) + "(" + Value + ")"
                        : StoredValue(C.Type, I, C.End, std::move(Value));
        }
        I = C.End - 1;
        CloseNegations(I);
        if (!OpenOps.empty() && OpenOps.front()->Right <= I) CloseOpsThrough(From, I);
        continue;
      }
    }
    OpenOpsAt(I, 0);
    const Token K = Tok(I); // a copy: looking ahead may read more tokens and move them
    const std::string_view X = Text(I);
    if (!Lists.empty()) CloseItems(I);
    if (!CollateBefore.empty() && CollateBefore.erase(I)) Collate(Out, CollEqual);
    switch (K.Kind) {
    case TokKind::String:
    case TokKind::NString: {
      if (!SelectLists.empty() && SelectLists.back() == Depth && IsPunct(I + 1, '=') &&
          SelectItemStart(I, B)) {
        I = Alias(Out, I, E, ABinds, AText);
        break;
      }
      WriteTextLiteral(Out, I, B, E, ABinds);
      // A text literal that names a result column (or is one of a later part of a UNION) compares in the
      // server's collation, as a column would: UNION and DISTINCT find 'abc' and 'ABC ' the same.
      if (Semantics && !SelectLists.empty() && SelectLists.back() == Depth && SelectItemStart(I, B)) {
        const std::size_t J = I + 1;
        const bool Named = IsWord(J, "AS") || (J < E && IsAliasAt(J));
        const bool Whole = Named || J >= E || IsPunct(J, ',') || IsPunct(J, ')') ||
                           (Tok(J).Kind == TokKind::Word && IsClauseWord(J));
        if (Whole && (Named || (!Compounds.empty() && Compounds.back() == Depth))) Collate(Out, CollEqual);
      }
      break;
    }
    case TokKind::Number:
      WriteNumber(Out, I, B, E, ABinds, AText);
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
      if (!Unwritten.empty() && Unwritten[I - B]) break; // around an operator that a flat call holds
      // SQLite's delimiter of a name, which is none to the server: every token SQLite is given passes here.
      if (X.size() == 1 && X[0] == '`')
        throw EDatabaseError("Incorrect syntax near '`'.", 102, "42000", "SQLite", AText);
      if (X.size() == 1 && X[0] == '(') {
        if (I > B && (IsIdent(I - 1)) && !Is(I - 1, KwStarter)) {
          if (const std::size_t Close = HintList(I, E, false, AText)) {
            I = Close; // the old hint form "Table (NOLOCK)"
            break;
          }
        }
        if (I > B && IsWord(I - 1, "IN") && IsPunct(I + 1, ')')) Refuse("IN () with an empty list", AText);
        // An item of a select list or of an IN list, known here, not by a walk back to the list's start.
        // Parentheses right inside a list's item's stand where it does: "SELECT ((SELECT ...))".
        const bool InList = (!SelectLists.empty() && SelectLists.back() == Depth) ||
                            (!InLists.empty() && InLists.back() == Depth && IsPunct(I - 1, ',')) ||
                            (OpenInList == I - 1 && I > B);
        if (InList) OpenInList = I;
        ++Depth;
        if (I > B && IsWord(I - 1, "IN") && !IsWord(I + 1, "SELECT") && !IsWord(I + 1, "WITH"))
          InLists.push_back(Depth);
        if (Semantics && I > 0 && IsWord(I + 1, "SELECT") && ScalarSubqueryAt(I, InList, E) &&
            std::find(OneRowSubqueries.begin(), OneRowSubqueries.end(), I) == OneRowSubqueries.end()) {
          // Where a value stands, a subquery gives one value at most: its rows go through FnSingle, which
          // refuses a second (SQLite would take the first). The empty first arm names the column.
          Singles.push_back(Depth);
          SingleStarts.push_back(Out.size());
          ++SingleNesting;
          Out += "(SELECT ";
          Out += FnSingle;
          Out += "(tsql_single_value) FROM (SELECT NULL AS tsql_single_value WHERE 0 UNION ALL SELECT * "
                 "FROM (";
          if (SingleNesting == 1) HoistInto = Out.size(); // where its query starts
          break;
        }
        Out += '(';
      } else if (X.size() == 1 && X[0] == ')') {
        if (!Merged.empty() && Merged.back() == I) {
          Merged.pop_back();
          break;
        }
        if (!Coalesces.empty() && Coalesces.back().first == Depth) Coalesces.pop_back();
        if (!MinMax.empty() && MinMax.back() == Depth) {
          Collate(Out, CollOrder);
          MinMax.pop_back();
        }
        if (!SelectLists.empty() && SelectLists.back() == Depth) SelectLists.pop_back();
        if (!InLists.empty() && InLists.back() == Depth) InLists.pop_back();
        if (!FirstSelects.empty() && FirstSelects.back().first == Depth) FirstSelects.pop_back();
        if (!Compounds.empty() && Compounds.back() == Depth) Compounds.pop_back();
        if (!Limits.empty() && Limits.back().first == Depth) {
          Out += " LIMIT " + Limits.back().second;
          Limits.pop_back();
        }
        const bool Single = !Singles.empty() && Singles.back() == Depth;
        if (Single) {
          Singles.pop_back();
          Out += "))";
        }
        --Depth;
        Out += ')';
        if (Single) {
          HoistSubquery(Out, SingleStarts.back());
          if (SingleNesting == 1) WithHoisted(Out, HoistInto);
          SingleStarts.pop_back();
          --SingleNesting;
        }
      } else if (X.size() == 1 && X[0] == '+') {
        ArithOp* Op = OpAt(I);
        if (Op && Op->Opened) {
          WriteOperator(Op);
        } else if (Op && !Op->Fn) {
          Out += "||";
        } else if (Semantics) {
          Out += '+';
        } else {
          Out += (IsTextOperand(I - 1) || IsTextOperand(I + 1)) ? "||" : "+";
        }
      } else if (X.size() == 1 && (X[0] == '/' || X[0] == '%' || X[0] == '-' || X[0] == '*') && OpAt(I) &&
                 OpAt(I)->Opened) {
        WriteOperator(OpAt(I));
      } else if (X.size() == 1 && X[0] == '-' && Semantics && !IsBinaryAt(I, B) &&
                 !(Negated = NegatedType(I, true)).empty()) {
        // The least value of a whole type has no negation in it, which SQLite's "-" would give.
        Out += FnNegate;
        Out += '(';
        Negations.emplace_back(OperandEnd(I + 1, E, AText), std::move(Negated));
      } else if (Semantics && IsComparisonAt(I)) {
        if (SamePunct(X, "=") && ExpectAssign) {
          ExpectAssign = false;
          Out += '=';
          const std::size_t End = ItemEnd(I + 1, E);
          const std::string Type = StoreType(std::string(NeighbourEndingAt(I - 1, B)), I + 1, End);
          if (!Type.empty()) {
            Out += ' ';
            Out += StoredValue(Type, I + 1, End, Rewrite(I + 1, End, ABinds, AText));
            I = End - 1;
          }
        } else {
          WriteComparison(I, X, false);
        }
      } else if (SamePunct(X, "!<")) {
        Out += ">=";
      } else if (SamePunct(X, "!>")) {
        Out += "<=";
      } else if (SamePunct(X, "::")) {
        Out += ':';
      } else {
        if (SamePunct(X, ",") && InSet && Depth == 0) ExpectAssign = true;
        if (SamePunct(X, ",") && !Coalesces.empty() && Coalesces.back().first == Depth)
          ++Coalesces.back().second;
        Out += X;
      }
      break;
    case TokKind::Word:
    case TokKind::BracketIdent:
    case TokKind::QuotedIdent: {
      if (!SelectLists.empty() && SelectLists.back() == Depth && IsPunct(I + 1, '=') &&
          SelectItemStart(I, B) && IsNameToken(I)) {
        I = Alias(Out, I, E, ABinds, AText);
        break;
      }
      if (I == ItemFirst && !Lists.empty() && Lists.back().Depth == Depth && !Compounds.empty() &&
          Compounds.back() == Depth && !FirstSelects.empty() && FirstSelects.back().first == Depth) {
        std::size_t NameEnd = I + 1;
        while (IsPunct(NameEnd, '.') && IsIdent(NameEnd + 1)) NameEnd += 2;
        const bool Whole = NameEnd >= E || IsPunct(NameEnd, ',') || IsPunct(NameEnd, ')') ||
                           IsWord(NameEnd, "ASC") || IsWord(NameEnd, "DESC") ||
                           InWords(NameEnd, ListEnders) || Is(NameEnd, KwStarter);
        if (const std::size_t Column =
                Whole ? CompoundOrderColumn(FirstSelects.back().second, I, I, NameEnd) : 0) {
          Out += std::to_string(Column);
          I = NameEnd - 1;
          break;
        }
      }
      const bool Semantic = K.Kind == TokKind::Word && Is(I, KwSemantic);
      if (Semantic) {
        const bool Select = IsWord(I, "SELECT");
        if (Select && (FirstSelects.empty() || FirstSelects.back().first < Depth))
          FirstSelects.emplace_back(Depth, I);
        if (Is(I, KwSpecial) && (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")) &&
            (Compounds.empty() || Compounds.back() < Depth))
          Compounds.push_back(Depth);
        if (Select)
          SelectLists.push_back(Depth);
        else if (!SelectLists.empty() && SelectLists.back() == Depth && InWords(I, ListEnders))
          SelectLists.pop_back();
      }
      if (Semantics && Semantic) {
        if (IsWord(I, "SET") && UpdateSetList && Depth == 0) {
          InSet = ExpectAssign = true;
        } else if ((IsWord(I, "FROM") || IsWord(I, "WHERE")) && Depth == 0) {
          InSet = ExpectAssign = false;
        } else if (IsWord(I, "BY") &&
                   (IsWord(I - 1, "ORDER") || IsWord(I - 1, "GROUP") || IsWord(I - 1, "PARTITION"))) {
          Out += X;
          const bool Order = IsWord(I - 1, "ORDER");
          const bool Compound = !Compounds.empty() && Compounds.back() == Depth;
          if (const auto It = PlannedLists.find(I); It != PlannedLists.end()) {
            Lists.push_back(It->second);
            Lists.back().Depth = Depth; // this walk's depth, where it writes a part of the statement
          } else
            Lists.push_back(ByItems(I + 1, E, Depth, Order, false, SIZE_MAX, false, AText));
          if (Order && Compound && !Lists.back().Items.empty()) ItemFirst = I + 1;
          break;
        } else if ((IsWord(I, "MIN") || IsWord(I, "MAX")) && IsPunct(I + 1, '(')) {
          MinMax.push_back(Depth + 1);
        } else if (IsWord(I, "NOT") && (IsWord(I + 1, "IN") || IsWord(I + 1, "BETWEEN"))) {
          if (IsWord(I + 1, "IN") ? !BareColumnEndsAt(I - 1, B) : !ByValueAt(I))
            Collate(Out, IsWord(I + 1, "IN") ? CollEqual : CollOrder);
          Out += " NOT ";
          Out += Text(I + 1);
          ++I;
          break;
        } else if ((IsWord(I, "IN") || IsWord(I, "BETWEEN")) && !IsWord(I - 1, "NOT")) {
          if (IsWord(I, "IN") ? !BareColumnEndsAt(I - 1, B) : !ByValueAt(I)) {
            Collate(Out, IsWord(I, "IN") ? CollEqual : CollOrder);
            if (!Out.empty() && Out.back() != ' ') Out += ' ';
          }
        }
      }
      // CASE, NULLIF, DISTINCT and COALESCE have four, six or eight letters: most words have another length.
      const bool MaySpread = K.Kind == TokKind::Word && (K.Len == 4 || K.Len == 6 || K.Len == 8);
      if (MaySpread && Semantics && IsWord(I, "CASE")) MixedCaseResults(I, E, AText);
      if (MaySpread && Semantics && IsWord(I, "NULLIF") && IsPunct(I + 1, '(')) NullIfInCollation(I, E);
      if (MaySpread && Semantics && IsWord(I, "DISTINCT")) DistinctInCollation(I, B, E);
      if (MaySpread && Semantics && IsWord(I, "COALESCE") && IsPunct(I + 1, '('))
        MixedCoalesce(I + 1, E, AText);
      if (MaySpread && IsWord(I, "COALESCE") && IsPunct(I + 1, '(')) {
        if (IsPunct(I - 1, ',') && !Coalesces.empty() && Coalesces.back().first == Depth &&
            Coalesces.back().second < 100) {
          const std::size_t Close = CloseOf(I + 1, E);
          if (Close + 1 < E && IsPunct(Close + 1, ')')) { // the last argument
            Merged.push_back(Close);
            ++I;
            break;
          }
        }
        Coalesces.emplace_back(Depth + 1, 1);
      }
      if (IsPlainWord(I, K)) {
        Out += X;
        break;
      }
      I = Identifier(Out, I, E, Depth, Limits, ABinds, AText);
      break;
    }
    default:
      break;
    }
    CloseNegations(I);
    if (!OpenOps.empty() && OpenOps.front()->Right <= I) CloseOpsThrough(From, I);
  }
  if (!Lists.empty()) CloseItems(E);
  if (!Lists.empty()) Refuse("ORDER BY or GROUP BY written this way", AText);
  for (auto It = Limits.rbegin(); It != Limits.rend(); ++It) Out += " LIMIT " + It->second;
}

void TsqlWriting::NullIfInCollation(std::size_t I, std::size_t E) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, {});
  if (Args.size() == 2) CollateBefore.insert(Close);
}

void TsqlWriting::MixedCompoundColumns(std::size_t B, std::size_t E, std::string_view AText) {
  // The SELECT of each part of the compound at each depth of parentheses.
  std::vector<std::vector<std::size_t>> Parts(1);
  const auto Check = [&](const std::vector<std::size_t>& AParts, std::size_t AEnd) {
    if (AParts.size() < 2) return;
    // A UNION without ALL, an EXCEPT or an INTERSECT finds rows the same in the server's collation.
    bool Distinct = false;
    for (std::size_t K = 1; K < AParts.size(); ++K) Distinct = Distinct || !IsWord(AParts[K] - 1, "ALL");
    if (Distinct)
      for (std::size_t K = 0; K < AParts.size(); ++K)
        ItemsInCollation(AParts[K], K + 1 < AParts.size() ? AParts[K + 1] : AEnd);
    // Refuses the parts' values that share no type; the types order the compound's ORDER BY.
    CompoundTypes[AParts.front()] = CompoundColumnTypes(AParts, AEnd, 0, AText);
  };
  for (std::size_t I = B; I < E; ++I) {
    if (IsPunct(I, '(')) {
      Parts.emplace_back();
    } else if (IsPunct(I, ')') && Parts.size() > 1) {
      Check(Parts.back(), I);
      Parts.pop_back();
    } else if (IsWord(I, "SELECT") &&
               (Parts.back().empty() || IsWord(I - 1, "UNION") || IsWord(I - 1, "ALL") ||
                IsWord(I - 1, "EXCEPT") || IsWord(I - 1, "INTERSECT"))) {
      Parts.back().push_back(I);
    }
  }
  Check(Parts.front(), E);
}

const char* TsqlWriting::OrderCollation(std::size_t B, std::size_t E, std::string_view AText) {
  std::size_t J = B;
  const Typed T = TypeExpr(J, E, 0, 0, AText);
  return J == E && OrdersByValue(T.Type) ? nullptr : CollOrder;
}

TsqlWriting::ByList TsqlWriting::ByItems(std::size_t AFirst, std::size_t E, int ADepth, bool AOrder,
                                         bool ATyped, std::size_t ASelect, bool ACompound,
                                         std::string_view AText) {
  // The select list an item's column number or name stands for, read at the first such item; each of its
  // items typed once.
  std::vector<std::pair<std::size_t, std::size_t>> Select;
  std::unordered_map<std::string, std::vector<std::size_t>> Named; // items by name, in lower case
  std::vector<const char*> SelectCollations;
  std::vector<char> SelectTyped;
  bool SelectRead = false;
  const auto ReadSelect = [&](std::size_t AEnd) {
    if (SelectRead) return;
    SelectRead = true;
    Select = SelectItems(ASelect, AEnd);
    SelectCollations.assign(Select.size(), CollOrder);
    SelectTyped.assign(Select.size(), 0);
    for (std::size_t N = 0; N < Select.size(); ++N) {
      const std::string Name = ItemName(Select[N].first, Select[N].second);
      if (!Name.empty()) Named[LowerAscii(Name)].push_back(N);
    }
  };
  const auto ItemCollation = [&](std::size_t N) {
    if (!SelectTyped[N]) {
      SelectTyped[N] = 1;
      std::string Alias;
      const auto [VB, VE] = ItemExpression(Select[N].first, Select[N].second, Alias);
      SelectCollations[N] = OrderCollation(VB, VE, AText);
    }
    return SelectCollations[N];
  };
  const auto Collation = [&](std::size_t IB, std::size_t IE) -> const char* {
    // A whole number is the place of a result column; a name may be one's.
    std::size_t Place = 0;
    bool Number = IE == IB + 1 && Tok(IB).Kind == TokKind::Number;
    if (Number) {
      const std::string_view X = Text(IB);
      const auto R = std::from_chars(X.data(), X.data() + X.size(), Place);
      Number = R.ec == std::errc() && R.ptr == X.data() + X.size();
      // The collation is chosen by the column the number names: another number takes another translation.
      if (Number && Place <= static_cast<std::size_t>(LLONG_MAX))
        LiteralChecks.emplace_back(
            IB, LiteralForm{true, static_cast<long long>(Place), static_cast<long long>(Place)});
    }
    if (ACompound) {
      std::size_t NameEnd = IB + 1;
      while (IsPunct(NameEnd, '.') && IsIdent(NameEnd + 1)) NameEnd += 2;
      if (!Number && ASelect != SIZE_MAX && IsIdent(IB) && NameEnd == IE)
        Place = CompoundOrderColumn(ASelect, IB, IB, IE);
      const auto It = CompoundTypes.find(ASelect);
      return It != CompoundTypes.end() && Place >= 1 && Place <= It->second.size() &&
                     OrdersByValue(It->second[Place - 1])
                 ? nullptr
                 : CollOrder;
    }
    if (ASelect != SIZE_MAX && (Number || (IE == IB + 1 && IsIdent(IB)))) {
      ReadSelect(IB);
      if (Number) return Place >= 1 && Place <= Select.size() ? ItemCollation(Place - 1) : CollOrder;
      // The server finds a name among the select list's names before the tables' columns.
      if (const auto It = Named.find(LowerAscii(IdentName(S, Tok(IB)))); It != Named.end()) {
        const char* C = nullptr;
        for (const std::size_t N : It->second)
          if (ItemCollation(N)) C = CollOrder;
        return C;
      }
    }
    // A column number of a select list not found names a column of a type not known.
    return Number ? CollOrder : OrderCollation(IB, IE, AText);
  };
  ByList L{ADepth, {}};
  for (std::size_t J = AFirst; J < E;) {
    const std::size_t End = ItemEnd(J, E);
    std::size_t X = End;
    if (X > J && (IsWord(X - 1, "ASC") || IsWord(X - 1, "DESC"))) --X;
    if (X == J) break;
    L.Items.push_back({J, X, !AOrder ? CollEqual : ATyped ? Collation(J, X) : CollOrder});
    if (End >= E || !IsPunct(End, ',')) break;
    J = End + 1;
  }
  return L;
}

void TsqlWriting::PlanOrders(std::size_t B, std::size_t E, std::string_view AText) {
  std::vector<std::pair<int, std::size_t>> FirstSelects; // as RewriteInto keeps them
  std::vector<int> Compounds;
  int Depth = 0;
  for (std::size_t I = B; I < E && Has(I); ++I) {
    if (IsPunct(I, '(')) {
      ++Depth;
    } else if (IsPunct(I, ')')) {
      if (!FirstSelects.empty() && FirstSelects.back().first == Depth) FirstSelects.pop_back();
      if (!Compounds.empty() && Compounds.back() == Depth) Compounds.pop_back();
      --Depth;
    } else if (Tok(I).Kind != TokKind::Word || !Is(I, KwSemantic)) {
      continue;
    } else if (IsWord(I, "SELECT")) {
      if (FirstSelects.empty() || FirstSelects.back().first < Depth) FirstSelects.emplace_back(Depth, I);
    } else if (IsWord(I, "UNION") || IsWord(I, "EXCEPT") || IsWord(I, "INTERSECT")) {
      if (Compounds.empty() || Compounds.back() < Depth) Compounds.push_back(Depth);
    } else if (IsWord(I, "BY") &&
               (IsWord(I - 1, "ORDER") || IsWord(I - 1, "GROUP") || IsWord(I - 1, "PARTITION"))) {
      const std::size_t Select =
          !FirstSelects.empty() && FirstSelects.back().first == Depth ? FirstSelects.back().second : SIZE_MAX;
      PlannedLists.emplace(I, ByItems(I + 1, E, Depth, IsWord(I - 1, "ORDER"), true, Select,
                                      !Compounds.empty() && Compounds.back() == Depth, AText));
    }
  }
}

std::size_t TsqlWriting::Alias(std::string& Out, std::size_t I, std::size_t E,
                               std::vector<std::string>& ABinds, std::string_view AText) {
  const std::size_t End = ItemEnd(I + 2, E);
  if (End == I + 2) Refuse("alias without an expression", AText);
  const std::string Name = Tok(I).Kind == TokKind::String || Tok(I).Kind == TokKind::NString
                               ? StringValue(S, Tok(I))
                               : IdentName(S, Tok(I));
  Out += Rewrite(I + 2, End, ABinds, AText);
  if (!CollateBefore.empty() && CollateBefore.erase(End)) Collate(Out, CollEqual); // before the alias
  Out += " AS " + TsqlQuotedName(Name);
  return End - 1;
}

std::string TsqlWriting::SysVariable(std::string_view X, std::string_view AText) const {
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

bool TsqlWriting::IsCallAt(std::size_t I, std::size_t E, std::string_view AText) const {
  if (!IsPunct(I + 1, '(') || !IsIdent(I)) return false;
  if (Tok(I).Kind == TokKind::Word) {
    const bool LeftOrRight = IsWord(I, "LEFT") || IsWord(I, "RIGHT"); // never "LEFT (" in a join
    if (!LeftOrRight &&
        (Is(I, KwNotOperand) || InWords(I, ClauseWords) || Is(I, KwStarter) || InList<NotCallers>(Text(I))))
      return false;
  }
  // "dbo.Name(...)" calls a function of the product database, which the driver offers where it has one;
  // the server's own functions are called by their bare names.
  if (I >= Base + 2 && IsPunct(I - 1, '.') && IsIdent(I - 2)) return false;
  if (I > Base && Tok(I - 1).Kind == TokKind::Word && InList<NotCallers>(Text(I - 1))) return false;
  if (HintList(I + 1, E, false, AText) != 0) return false;
  return !IsCteColumnsAt(I + 1, E);
}

bool TsqlWriting::IsCteColumnsAt(std::size_t AOpen, std::size_t E) const {
  const std::size_t Close = CloseOf(AOpen, E);
  return Close < E && IsWord(Close + 1, "AS") && IsPunct(Close + 2, '(');
}

namespace {

// The words RefuseRawForm looks at. Asked of every word a statement writes, most of which are none of them:
// the length, first and last letters (which tell these words apart) rule out a word before its letters are
// compared.
enum class RawWord : std::uint8_t { None, Collate, Rollup, Cube, Into, Offset, Values, All, Any, Some, Over };

RawWord RawWordOf(std::string_view W) {
  if (W.size() < 3 || W.size() > 7) return RawWord::None;
  const auto Is = [&](std::string_view AWord, RawWord AKind) {
    return W.size() == AWord.size() && (W.back() & ~0x20) == AWord.back() && SameWord(W, AWord)
               ? AKind
               : RawWord::None;
  };
  switch (W[0] & ~0x20) {
  case 'A':
    return Is("ALL", RawWord::All) != RawWord::None ? RawWord::All : Is("ANY", RawWord::Any);
  case 'C':
    return Is("COLLATE", RawWord::Collate) != RawWord::None ? RawWord::Collate : Is("CUBE", RawWord::Cube);
  case 'I':
    return Is("INTO", RawWord::Into);
  case 'O':
    return Is("OFFSET", RawWord::Offset) != RawWord::None ? RawWord::Offset : Is("OVER", RawWord::Over);
  case 'R':
    return Is("ROLLUP", RawWord::Rollup);
  case 'S':
    return Is("SOME", RawWord::Some);
  case 'V':
    return Is("VALUES", RawWord::Values);
  default:
    return RawWord::None;
  }
}

} // namespace

// Inline: asked of every word Identifier writes. IsPlainWord asks the same of its words.
[[gnu::always_inline]] inline bool TsqlWriting::IsRawFormWord(std::size_t I) const {
  // The words of RawWordOf, told apart by length, then by the folded bytes IsWord compares.
  switch (Tok(I).Len) {
  case 3:
    return IsWord(I, "ALL") || IsWord(I, "ANY");
  case 4:
    return IsWord(I, "CUBE") || IsWord(I, "INTO") || IsWord(I, "OVER") || IsWord(I, "SOME");
  case 6:
    return IsWord(I, "OFFSET") || IsWord(I, "ROLLUP") || IsWord(I, "VALUES");
  case 7:
    return IsWord(I, "COLLATE");
  default:
    return false;
  }
}

void TsqlWriting::RefuseRawForm(std::size_t I, std::string_view AText) const {
  const RawWord W = Tok(I).Kind == TokKind::Word ? RawWordOf(Text(I)) : RawWord::None;
  switch (W) {
  case RawWord::Collate:
    Refuse("COLLATE", AText);
  case RawWord::Rollup:
  case RawWord::Cube:
    if (I > Base && IsWord(I - 1, "WITH")) Refuse("WITH " + UpperAscii(Text(I)), AText);
    break;
  case RawWord::Into:
    // A temporary table after INTO is refused by its own name.
    if (!(I > Base && IsWord(I - 1, "INSERT")) && !(Has(I + 1) && S[Tok(I + 1).Pos] == '#'))
      Refuse("SELECT ... INTO", AText);
    break;
  case RawWord::Offset:
    if (IsWord(I + 2, "ROWS") || IsWord(I + 2, "ROW")) Refuse("OFFSET", AText);
    break;
  case RawWord::Values:
    if (I >= Base + 2 && IsPunct(I - 1, '(') && (IsWord(I - 2, "FROM") || IsWord(I - 2, "JOIN")))
      Refuse("a VALUES list as a table", AText);
    break;
  case RawWord::All:
  case RawWord::Any:
  case RawWord::Some:
    if (IsPunct(I + 1, '(') && I > Base && Tok(I - 1).Kind == TokKind::Punct &&
        std::strchr("=<>!", S[Tok(I - 1).Pos]))
      Refuse(UpperAscii(Text(I)) + " (subquery)", AText);
    break;
  default:
    break;
  }
  if (IsIdent(I) && IsPunct(I + 1, '(') && I > Base && (IsWord(I - 1, "FROM") || IsWord(I - 1, "JOIN")) &&
      !(Has(I + 2) && Tok(I + 2).Kind == TokKind::Word && InList<TableHints>(Text(I + 2))))
    Refuse(UpperAscii(IdentName(S, Tok(I))) + "() as a table", AText);
  if (W == RawWord::Over) {
    // The call the window belongs to: the name before the parenthesis that closes before OVER.
    std::size_t K = I;
    for (int Depth = 0; K > Base;) {
      --K;
      if (IsPunct(K, ')'))
        ++Depth;
      else if (IsPunct(K, '(') && --Depth <= 0)
        break;
    }
    Refuse((K > Base && IsIdent(K - 1) ? UpperAscii(IdentName(S, Tok(K - 1))) : std::string()) + "() OVER",
           AText);
  }
}

std::size_t TsqlWriting::Identifier(std::string& Out, std::size_t I, std::size_t E, int ADepth,
                                    std::vector<std::pair<int, std::string>>& ALimits,
                                    std::vector<std::string>& ABinds, std::string_view AText) {
  const Token K = Tok(I); // a copy: looking ahead may read more tokens and move them
  // Most names are neither qualified nor called: the punctuation after them, read once, tells.
  const char Next = PunctAt(I + 1);
  const bool DotNext = Next == '.', OpenNext = Next == '(';
  const bool Qualifies = I + 2 < E && DotNext && Adjacent(I + 1);
  if (K.Kind == TokKind::Word && !(I > Base && IsPunct(I - 1, '.'))) {
    // SQLite reads a statement's own words in DDL, where these would be answered as no server's.
    if (InDdl && (IsWord(I, "LIMIT") || IsWord(I, "GLOB"))) Refuse(UpperAscii(Text(I)), AText);
    // The forms are of a few words, or of a name a "(" follows.
    if (!InDdl && (OpenNext || IsRawFormWord(I))) RefuseRawForm(I, AText);
  }
  if (OpenNext && !Qualifies && !InDdl && IsCallAt(I, E, AText) && !Is(I, KwSpecial) &&
      !(K.Kind == TokKind::Word && InList<PassedFunctions>(Text(I))))
    Refuse(UpperAscii(IdentName(S, K)) + "()", AText);
  if (OpenNext && K.Kind == TokKind::Word &&
      (IsWord(I, "MIN") || IsWord(I, "MAX") || IsWord(I, "SUBSTRING"))) {
    // SQLite's MIN and MAX of several values pick one of them, and its substr takes two; the server's take
    // one and three.
    const std::size_t Wanted = IsWord(I, "SUBSTRING") ? 3 : 1;
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    Arguments(I + 1, E, Args, AText);
    if (Args.size() != Wanted)
      throw EDatabaseError("The " + LowerAscii(Text(I)) + " function requires " + std::to_string(Wanted) +
                               " argument(s).",
                           174, "42000", "SQLite", AText);
  }
  // "dbo." names the one schema SQLite has (as below): the most common qualifier, told without copying it.
  if (Qualifies && K.Kind == TokKind::Word && IsWord(I, "DBO") && IsIdent(I + 2) && Adjacent(I + 2))
    return I + 1;
  if (Qualifies || K.Kind != TokKind::Word) {
    const std::string Name = IdentName(S, K);
    const std::string Lower = LowerAscii(Name);
    if (Qualifies && Lower != "dbo" && IsAliasName(Lower)) { // "AS MSDB" names an alias
      if (K.Kind == TokKind::Word)
        WriteName(Out, I);
      else
        Out += TsqlQuotedName(Name);
      return I;
    }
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
    if (!Name.empty() && Name[0] == '#') return TempTable(Out, I, Qualifies, AText);
    if (K.Kind != TokKind::Word) {
      Out += TsqlQuotedName(Name);
      return I;
    }
  }
  const std::string_view Name = Text(I);
  if (Name[0] == '#') return TempTable(Out, I, false, AText);
  if (!Is(I, KwSpecial)) {
    WriteName(Out, I); // an ordinary name or keyword
    return I;
  }
  const std::string U = UpperAscii(Name);
  const bool Call = IsPunct(I + 1, '(') && !IsCteColumnsAt(I + 1, E); // "Isnull (N) AS (" names a WITH
  if (Call && Semantics &&
      (U == "ISNULL" || U == "CHARINDEX" || U == "CONVERT" || U == "CAST" || U == "REPLACE" || U == "YEAR" ||
       U == "MONTH" || U == "DAY" || U == "DATEPART" || U == "DATEADD" || U == "DATEDIFF"))
    return ServerFunction(Out, U, I, E, ABinds, AText);
  if (Call) {
    if (U == "ISNULL") {
      Out += "ifnull";
      return I;
    }
    if (U == "UPPER" || U == "LOWER") {
      // Per code point, as the collation folds; SQLite's own maps only A to Z.
      Out += !Native ? std::string_view(Name) : U == "UPPER" ? FnUpper : FnLower;
      return I;
    }
    if (U == "AVG" || (U == "SUM" && Native)) return SumOrAverage(U == "AVG", Out, I, E, ABinds, AText);
    if (U == "ABS" && Native) return Absolute(Out, I, E, ABinds, AText);
    if (U == "SUBSTRING") {
      Out += Native ? FnSubstring : "substr"; // SQLite's substr counts a negative start from the end
      return I;
    }
    if (U == "SCOPE_IDENTITY") {
      if (!IsPunct(I + 2, ')')) Refuse(U + " with arguments", AText);
      Out += std::string(FnScopeIdentity) + "()";
      return I + 2;
    }
    if (U == "GETDATE" || U == "GETUTCDATE" || U == "XACT_STATE") {
      if (!IsPunct(I + 2, ')')) Refuse(U + " with arguments", AText);
      Out += U == "GETDATE"      ? LocalNow()
             : U == "GETUTCDATE" ? UtcNow()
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
    if (U == "OBJECT_ID") return ObjectId(Out, I, E, AText);
    if (U == "OBJECTPROPERTY" || U == "COLUMNPROPERTY" || U == "INDEXPROPERTY" || U == "SERVERPROPERTY" ||
        U == "DATABASEPROPERTYEX" || U == "DB_NAME" || U == "USER_NAME" || U == "NEWID" ||
        U == "IDENT_CURRENT" || U == "DATALENGTH" || U == "DATEADD" || U == "DATEDIFF" || U == "DATEPART")
      Refuse(U + "()", AText);
  }
  if (U == "CURRENT_TIMESTAMP") {
    Out += LocalNow(); // the server's CURRENT_TIMESTAMP is local time, SQLite's is UTC
    return I;
  }
  // The database user's name, dbo (UserWords); the login's name, which no connection to a file has, is
  // refused.
  if (InList<UserWords>(U) && !DotNext && !OpenNext && !(I > Base && IsPunct(I - 1, '.'))) {
    Out += "'dbo'";
    return I;
  }
  if (U == "SYSTEM_USER") Refuse(U, AText);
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
    // MAXRECURSION is kept by the rewriting of a recursive WITH; elsewhere it limits nothing.
    if (!(IsWord(I + 2, "FAST") || IsWord(I + 2, "MAXDOP") || IsWord(I + 2, "RECOMPILE") ||
          IsWord(I + 2, "FORCE") || IsWord(I + 2, "KEEPFIXED") || IsWord(I + 2, "ROBUST") ||
          IsWord(I + 2, "MAXRECURSION")))
      Refuse("OPTION (" + UpperAscii(I + 2 < E ? Text(I + 2) : "") + ")", AText);
    std::vector<std::pair<std::size_t, std::size_t>> Args;
    return Arguments(I + 1, E, Args, AText); // query hints only steer the server's optimiser
  }
  if (U == "APPLY" || U == "PIVOT" || U == "UNPIVOT" || U == "OUTPUT" ||
      (U == "OUTER" && IsWord(I + 1, "APPLY")))
    Refuse(U == "OUTPUT" ? "OUTPUT clause" : U, AText);
  if (Call)
    Out += Name;
  else
    WriteName(Out, I);
  return I;
}

void TsqlWriting::WriteName(std::string& Out, std::size_t I) const {
  if (!InDdl && Is(I, KwSqlite))
    Out += TsqlQuotedName(Text(I));
  else
    Out += Text(I);
}

std::string TsqlWriting::DatePartName(std::string_view AWord) {
  static const std::array<std::pair<std::string_view, std::string_view>, 27> Parts = {
      {{"YEAR", "year"},
       {"YY", "year"},
       {"YYYY", "year"},
       {"QUARTER", "quarter"},
       {"QQ", "quarter"},
       {"Q", "quarter"},
       {"MONTH", "month"},
       {"MM", "month"},
       {"M", "month"},
       {"DAYOFYEAR", "dayofyear"},
       {"DY", "dayofyear"},
       {"Y", "dayofyear"},
       {"DAY", "day"},
       {"DD", "day"},
       {"D", "day"},
       {"WEEK", "week"},
       {"WK", "week"},
       {"WW", "week"},
       {"WEEKDAY", "weekday"},
       {"DW", "weekday"},
       {"HOUR", "hour"},
       {"HH", "hour"},
       {"MINUTE", "minute"},
       {"MI", "minute"},
       {"SECOND", "second"},
       {"SS", "second"},
       {"MILLISECOND", "millisecond"}}};
  const std::string U = UpperAscii(AWord);
  for (const auto& [Name, Part] : Parts)
    if (U == Name) return std::string(Part);
  if (U == "N") return "minute";
  if (U == "S") return "second";
  if (U == "MS") return "millisecond";
  if (U == "W") return "weekday";
  return {};
}

std::size_t TsqlWriting::ServerFunction(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                                        std::vector<std::string>& ABinds, std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  auto Arg = [&](std::size_t N) { return Rewrite(Args[N].first, Args[N].second, ABinds, AText); };
  auto Count = [&](std::size_t N) {
    if (Args.size() != N) Refuse(U + " with " + std::to_string(Args.size()) + " arguments", AText);
  };
  auto ColumnOf = [&](std::size_t AFirst, std::size_t AEnd) {
    const std::string C = ColumnRange(AFirst, AEnd);
    return C.empty() ? std::string("NULL") : SqlText(C);
  };
  auto Origin = [&](std::size_t N) { return DateOperandOrigin(Args[N].first, Args[N].second, AText); };
  auto Part = [&](std::size_t N) {
    const std::string P = Args[N].second == Args[N].first + 1 ? DatePartName(Text(Args[N].first)) : "";
    if (P.empty())
      Refuse(U + " with the date part " + std::string(StatementText(Args[N].first, Args[N].second)), AText);
    return P;
  };
  if (U == "ISNULL") {
    Count(2);
    // The second argument converts to the first's type: a column's as the table has it when the statement
    // runs, a variable's or an expression's as it is typed here.
    std::string Type = ColumnOf(Args[0].first, Args[0].second);
    if (Type == "NULL") {
      std::size_t J = Args[0].first;
      const std::string Declared = TsqlDeclaration(TypeExpr(J, Args[0].second, 0, 0, AText).Type);
      if (J == Args[0].second && !Declared.empty()) Type = SqlText(Declared);
    }
    Out += std::string(FnIsNull) + "(" + Arg(0) + ", " + Arg(1) + ", " + Type + ")";
  } else if (U == "CHARINDEX") {
    if (Args.size() != 2 && Args.size() != 3) Count(2);
    Out += std::string(FnCharIndex) + "(" + Arg(0) + ", " + Arg(1) + (Args.size() == 3 ? ", " + Arg(2) : "") +
           ")";
  } else if (U == "REPLACE") {
    Count(3);
    Out += std::string(FnReplace) + "(" + Arg(0) + ", " + Arg(1) + ", " + Arg(2) + ", " +
           std::to_string(ReplaceLimit(Args[0].first, Args[0].second, Args[1].first, Args[2].second, AText)) +
           ")";
  } else if (U == "YEAR" || U == "MONTH" || U == "DAY") {
    Count(1);
    Out += std::string(FnDatePart) + "('" + LowerAscii(U) + "', " + Arg(0) + ", " + Origin(0) + ")";
  } else if (U == "DATEPART") {
    Count(2);
    const std::string P = Part(0);
    if (P == "week" || P == "weekday") Refuse("DATEPART(" + P + "), which follows SET DATEFIRST", AText);
    Out += std::string(FnDatePart) + "('" + P + "', " + Arg(1) + ", " + Origin(1) + ")";
  } else if (U == "DATEADD") {
    Count(3);
    const std::string P = Part(0);
    Out += std::string(FnDateAdd) + "('" + P + "', " + Arg(1) + ", " + Arg(2) + ", " + Origin(2) + ", '" +
           DateAddType(Args[2].first, Args[2].second, AText) + "')";
  } else if (U == "DATEDIFF") {
    Count(3);
    const std::string P = Part(0);
    Out += std::string(FnDateDiff) + "('" + (P == "weekday" ? std::string("day") : P) + "', " + Arg(1) +
           ", " + Arg(2) + ", " + Origin(1) + ", " + Origin(2) + ")";
  } else { // CONVERT(type, value [, style]) and CAST(value AS type)
    std::size_t ValueB = 0, ValueE = 0;
    CastType Type;
    int Style = 0;
    if (U == "CAST") {
      Count(1);
      std::size_t As = 0;
      int Depth = 0;
      for (std::size_t J = Args[0].first; J < Args[0].second; ++J) {
        if (IsPunct(J, '('))
          ++Depth;
        else if (IsPunct(J, ')'))
          --Depth;
        else if (Depth == 0 && IsWord(J, "AS"))
          As = J;
      }
      if (As == 0) Refuse("CAST without AS", AText);
      ValueB = Args[0].first;
      ValueE = As;
      Type = CastTypeAt(As + 1, Args[0].second, AText);
    } else {
      if (Args.size() < 2 || Args.size() > 3) Refuse("CONVERT with unexpected arguments", AText);
      Type = CastTypeAt(Args[0].first, Args[0].second, AText);
      ValueB = Args[1].first;
      ValueE = Args[1].second;
      if (Args.size() == 3) {
        if (Args[2].second != Args[2].first + 1 || Tok(Args[2].first).Kind != TokKind::Number)
          Refuse("CONVERT with a style that is not a number", AText);
        std::from_chars(Text(Args[2].first).data(), Text(Args[2].first).data() + Text(Args[2].first).size(),
                        Style);
        const TsqlTypeInfo& Row = *FindTsqlType(Type.Name);
        const bool ToText = Row.IsCharacter() && Row.Sizing == TsqlSizing::Length;
        const bool ToDate = Row.IsDate();
        // The styles the system uses; others depend on forms this layer does not write or read.
        const bool Known = ToText ? (Style == 0 || Style == 100 || Style == 103 || Style == 104 ||
                                     Style == 108 || Style == 112 || Style == 120 || Style == 121)
                                  : ToDate && (Style == 112 || Style == 120 || Style == 121);
        if (!Known) Refuse("CONVERT to " + Type.Name + " with style " + std::to_string(Style), AText);
        // The conversion reads style 0 as none given, where a date's text is yyyy-mm-dd; a date's explicit
        // style 0 is its style 100, as a datetime's is.
        if (ToText && Style == 0) Style = 100;
      }
    }
    // A conversion to text reads the money range's ends from the REAL nearest them, which nothing else may
    // take for an end: the money conversion inside it is told so (style 1).
    if (I == MoneyForText) Style = 1;
    const TsqlTypeInfo* To = FindTsqlType(Type.Name);
    if (To && To->IsCharacter() && IsConversionTo(ValueB, ValueE, IsMoneyRow)) MoneyForText = ValueB;
    std::string Value = DecimalAsText(ValueB, ValueE, Type, AText);
    if (Value.empty()) Value = Rewrite(ValueB, ValueE, ABinds, AText);
    const std::string Source = TypedSource(ValueB); // a float's or money's, which its value does not tell
    Out += std::string(FnConvert) + "(" + Value + ", '" + Type.Name + "', " + std::to_string(Type.Length) +
           ", " + std::to_string(Style) + ", " + (Source.empty() ? DateOrigin(ValueB, ValueE) : Source) + ")";
  }
  return Close;
}

std::string TsqlWriting::DecimalAsText(std::size_t B, std::size_t E, const CastType& AType,
                                       std::string_view AText) const {
  const TsqlTypeInfo* Row = FindTsqlType(AType.Name);
  if (!Row || !Row->IsCharacter() || Row->Sizing != TsqlSizing::Length) return {};
  const bool Minus = E == B + 2 && IsPunct(B, '-');
  if (E == B + 2 && (Minus || IsPunct(B, '+'))) ++B;
  if (E != B + 1 || !IsLiteral(B) || Tok(B).Kind != TokKind::Number) return {};
  std::string_view X = Text(B);
  if (X.find('.') == std::string_view::npos || X.find_first_of("eE") != std::string_view::npos) return {};
  while (X.size() > 1 && X[0] == '0' && X[1] != '.') X.remove_prefix(1);
  const bool Zero = X.find_first_not_of("0.") == std::string_view::npos; // a numeric has no -0
  std::string Written = (Minus && !Zero ? "-" : "") + std::string(X[0] == '.' ? "0" : "") + std::string(X);
  if (Written.back() == '.') Written.pop_back();
  if (AType.Length > 0 && Written.size() > static_cast<std::size_t>(AType.Length))
    Refuse("a decimal number turned into a text shorter than it", AText);
  return "'" + Written + "'";
}

std::size_t TsqlWriting::SumOrAverage(bool AAverage, std::string& Out, std::size_t I, std::size_t E,
                                      std::vector<std::string>& ABinds, std::string_view AText) {
  const std::string_view Operator = AAverage ? "AVG" : "SUM";
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  if (Args.size() != 1) Refuse(std::string(Operator) + " with other than one argument", AText);
  std::size_t B = Args[0].first;
  const std::string Distinct = IsWord(B, "DISTINCT") ? "DISTINCT " : "";
  if (IsWord(B, "DISTINCT") || IsWord(B, "ALL")) ++B;
  const std::string Column = ColumnRange(B, Args[0].second);
  std::string Type = Column.empty() || !ColumnType || SawDdl ? std::string() : ColumnType(Column);
  // A column of a common table expression or derived table has its select-list item's type.
  if (Type.empty() && !Column.empty() && Semantics) {
    std::size_t J = B;
    if (const TsqlType Item = TypeExpr(J, Args[0].second, 0, 0, AText).Type; J == Args[0].second && Item) {
      Type = TsqlDeclaration(Item);
      if (Type.empty()) Type = LowerAscii(Item.Info->Name);
    }
  }
  if (Args[0].second == B + 1 && (Tok(B).Kind == TokKind::String || Tok(B).Kind == TokKind::NString))
    Type = NameOf(Tok(B).Kind == TokKind::String ? TsqlTypeId::VarChar : TsqlTypeId::NVarChar);
  CheckSummed(LowerAscii(Operator), Type, AText);
  const std::string Value = Distinct + Rewrite(B, Args[0].second, ABinds, AText);
  // Decimals and money are summed exactly, in units of their scale (of no known scale, of the largest of
  // the values'); AVG divides that sum by the count to the scale of the server's type for it.
  TsqlType Summed = TypedOperand(I, false);
  if (!Summed) Summed = ParseTsqlType(Type);
  if (Semantics && (Summed.IsFamily(TsqlFamily::Decimal) || Summed.IsFamily(TsqlFamily::Money))) {
    const auto ScaleOf = [](const TsqlType& T) {
      return T.IsFamily(TsqlFamily::Money) ? 4 : T.Precision > 0 ? T.Scale : StoredScale;
    };
    const std::string Sum =
        ExactSumName(ScaleOf(Summed), Summed.IsFamily(TsqlFamily::Money)) + "(" + Value + ")";
    if (!AAverage)
      Out += Sum;
    else
      Out += std::string(FnDecimalDivide) + "(" + Sum + ", COUNT(" + Value + "), " +
             std::to_string(ScaleOf(Summed)) + ", 0, " +
             std::to_string(ScaleOf(TsqlAggregateRule("AVG", Summed).Type)) + ")";
    return Close;
  }
  if (!AAverage) {
    // Of values whose type is not known, each is checked for a text, which the server does not sum.
    const TypeKind Kind = KindOf(B, Args[0].second);
    Out += Kind == TypeKind::Other ? "SUM(" + Value + ")"
           : Kind == TypeKind::Int ? std::string(FnIntSum) + "(SUM(" + Value + "), 1)"
                                   : std::string(FnIntSum) + "(SUM(" + Distinct + FnNumber + "(" +
                                         Rewrite(B, Args[0].second, ABinds, AText) + ", 'sum')), 0)";
    return Close;
  }
  const TsqlTypeInfo* Row = TsqlTypeOf(Type); // bit is refused above
  if (Row && Row->Id == TsqlTypeId::BigInt)
    Out += "(SUM(" + Value + ") / COUNT(" + Value + "))";
  else if (Row && IsIntRow(*Row))
    Out += "(" + std::string(FnIntSum) + "(SUM(" + Value + "), 1) / COUNT(" + Value + "))";
  else if (Row && Row->Family == TsqlFamily::Approximate)
    Out += "AVG(" + Value + ")";
  else
    Refuse(Column.empty() ? std::string("AVG of an expression") : "AVG of a column of type " + Type, AText);
  return Close;
}

std::size_t TsqlWriting::Absolute(std::string& Out, std::size_t I, std::size_t E,
                                  std::vector<std::string>& ABinds, std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  if (Args.size() != 1) Refuse("ABS with other than one argument", AText);
  const std::string Type = NegatedType(I);
  Out += std::string(FnAbs) + "(" + Rewrite(Args[0].first, Args[0].second, ABinds, AText) + ", " +
         (Type.empty() ? "NULL" : Type) + ")";
  return Close;
}

std::size_t TsqlWriting::Function(std::string& Out, const std::string& U, std::size_t I, std::size_t E,
                                  std::vector<std::string>& ABinds, std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  auto Arg = [&](std::size_t N) { return Rewrite(Args[N].first, Args[N].second, ABinds, AText); };
  if (U == "LEN") {
    if (Args.size() != 1) Refuse("LEN with other than one argument", AText);
    Out += "length(rtrim(" + Arg(0) + "))"; // LEN ignores trailing blanks
  } else if (U == "CHARINDEX") {
    // SQLite's instr counts code points where the server counts UTF-16 code units.
    if (Native) Refuse("CHARINDEX in CREATE, ALTER or DROP", AText);
    if (Args.size() != 2) Refuse("CHARINDEX with a start position", AText);
    Out += "instr(" + Arg(1) + ", " + Arg(0) + ")";
  } else if (U == "SPACE") {
    if (Args.size() != 1) Refuse("SPACE with other than one argument", AText);
    const std::string Count = Arg(0);
    if (Args[0].second == Args[0].first + 1 && IsLiteral(Args[0].first) &&
        Tok(Args[0].first).Kind == TokKind::Number)
      Out += "printf('%*s', " + Count + ", '')";
    else // a negative count or NULL gives NULL
      Out += "(CASE WHEN " + Count + " >= 0 THEN printf('%*s', " + Count + ", '') END)";
  } else { // CONVERT (type, value [, style])
    if (Args.size() < 2 || Args.size() > 3 || !IsIdent(Args[0].first))
      Refuse("CONVERT with unexpected arguments", AText);
    const std::string Type = UpperAscii(IdentName(S, Tok(Args[0].first)));
    const TsqlTypeInfo* Row = FindTsqlType(Type);
    const std::string Value = Arg(1);
    std::string Style = Args.size() == 3 ? std::string(StatementText(Args[2].first, Args[2].second)) : "";
    const bool Text = Row && Row->IsCharacter();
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
    else if (Row && Row->Family == TsqlFamily::Integer)
      Out += "CAST(" + Value + " AS INTEGER)";
    else if (Row && Row->Family == TsqlFamily::Bit)
      Out += "(CAST(" + Value + " AS INTEGER) <> 0)";
    else if (Row && (Row->Family == TsqlFamily::Approximate || Row->Family == TsqlFamily::Decimal))
      Out += "CAST(" + Value + " AS REAL)";
    else
      Refuse("CONVERT to " + Type, AText);
  }
  return Close;
}

} // namespace kalvero::sql::translate
