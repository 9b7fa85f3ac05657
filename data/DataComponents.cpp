/*
 * Builds SQL from a table definition, runs it, and couples the query with a client dataset, a
 * provider and detail queries. While a query is closed, its attributes collect values, operators
 * and sort numbers; CreateSQL turns them into conditions and parameters, and ExecSQL into a write.
 * Once data is open, the same accessors work on the client's current row, or on the query's own
 * row when no client is open. Provider and client are made on demand and call back into the query.
 * When a master scrolls, Syncronize passes its keys to the details, which are reopened if they
 * were open.
 */
#include "data/DataComponents.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "schema/KalveroFX.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <random>
#include <thread>

namespace kalvero {

namespace {

// The cast keeps negative char values out of isalnum, where they would be undefined. Because @, #
// and $ count as part of a name, a search for ":Name" does not stop at ":Name$".
bool IsIdentChar(char C) {
  return std::isalnum(static_cast<unsigned char>(C)) != 0 || C == '_' || C == '@' || C == '#' || C == '$';
}

// Whether ":" + AName occurs in ASql as a whole parameter name (case ignored), so that ":Name" is not found
// inside ":NameX".
bool ContainsParam(std::string_view ASql, std::string_view AName) {
  const std::string Upper = UpperCase(ASql);
  const std::string Needle = ":" + UpperCase(AName);
  // A rejected hit does not end the search: in ":IDX = 1 AND A = :ID" the first ":ID" is followed
  // by X, and the second one is found.
  for (std::size_t P = Upper.find(Needle); P != std::string::npos; P = Upper.find(Needle, P + 1)) {
    const std::size_t End = P + Needle.size();
    if (End >= Upper.size() || !IsIdentChar(Upper[End])) return true;
  }
  return false;
}

// The position of the first whole word AWord (case ignored) in S, npos when none.
std::size_t FindWord(std::string_view S, std::string_view AWord) {
  // The position is found in the upper-case copy but used on the original text, so both must have
  // the same length.
  const std::string Upper = UpperCase(S);
  const std::string W = UpperCase(AWord);
  for (std::size_t P = Upper.find(W); P != std::string::npos; P = Upper.find(W, P + 1)) {
    const bool Before = P == 0 || !IsIdentChar(Upper[P - 1]);
    const bool After = P + W.size() >= Upper.size() || !IsIdentChar(Upper[P + W.size()]);
    if (Before && After) return P;
  }
  return std::string::npos;
}

// Null and unassigned both mean that no value was given. The condition and write builders use this
// test to leave an attribute out.
bool HasValue(const Variant& V) {
  return !VarIsNull(V) && !VarIsEmpty(V);
}

std::string IntText(long long V) {
  return std::to_string(V);
}

void DefaultSleep(int AMilliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(AMilliseconds));
}

} // namespace

// The wait in OpenWithRecovery goes through this static function, so replacing it affects all
// queries.
std::function<void(int)> TExtQuery::Sleep = DefaultSleep;

// --- TStringListFX ---------------------------------------------------------------------------------------

TStringListFX::TStringListFX(TExtQuery* AQuery) : FQuery(AQuery) {
  // An edit of the select or where lines reports itself to the query, which is how a changed line
  // leads to a new build of the statement.
  OnChange = [this](TStringList&) {
    if (FQuery) FQuery->SQLChanged();
  };
}

int TStringListFX::Add(std::string_view AClassName, std::string_view AProcName, std::string_view S) {
  std::string Line = "/*";
  Line.append(AClassName).append(".").append(AProcName).append("*/").append(S);
  return TStrings::Add(Line);
}

// Adds a column to the select list in front of the first FROM: with B, "SELECT A FROM T" becomes
// "SELECT A ,B FROM T". The change goes through Put, and at most one line is altered.
void TStringListFX::InsertField(std::string_view AFieldName) {
  for (int I = 0; I < Count(); ++I) {
    std::string Line = Get(I);
    if (Line.find("FROM") == std::string::npos) continue;
    const std::size_t P = FindWord(Line, "FROM");
    if (P == std::string::npos) return;
    std::string Repl = ",";
    Repl.append(AFieldName).append(" FROM");
    Line.replace(P, 4, Repl);
    Put(I, Line);
    return;
  }
}

// --- TFieldNames -----------------------------------------------------------------------------------------

void TFieldNames::Parse(std::string_view AFieldNames) {
  // Splits at semicolons and trims the names. A trailing semicolon adds nothing, but an empty
  // place in the middle does: "A; B;" gives two items, "A;;B" gives three. Callers that pair two
  // lists by position rely on this.
  FItems.clear();
  if (AFieldNames.empty()) return;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = AFieldNames.find(';', Start);
    FItems.emplace_back(Trim(AFieldNames.substr(Start, End == std::string_view::npos ? End : End - Start)));
    if (End == std::string_view::npos) break;
    Start = End + 1;
    if (Start >= AFieldNames.size()) break;
  }
}

TFieldName& TFieldNames::Add(std::string_view AFieldName) {
  FItems.emplace_back(std::string(AFieldName));
  return FItems.back();
}

// Case is ignored and the first match wins; -1 means that the name is not in the list.
int TFieldNames::IndexOf(std::string_view AFieldName) const {
  for (std::size_t I = 0; I < FItems.size(); ++I)
    if (SameText(FItems[I].FieldName, AFieldName)) return static_cast<int>(I);
  return -1;
}

std::string TFieldNames::GetNames() const {
  std::string R;
  for (std::size_t I = 0; I < FItems.size(); ++I) {
    if (I > 0) R += ';';
    R += FItems[I].FieldName;
  }
  return R;
}

// --- Construction ----------------------------------------------------------------------------------------

TExtQuery::TExtQuery(TComponent* AOwner) : TExtQuery(AOwner, nullptr, StaticClassName()) {}

TExtQuery::TExtQuery(TComponent* AOwner, TDbState* AState) : TExtQuery(AOwner, AState, StaticClassName()) {}

TExtQuery::TExtQuery(TComponent* AOwner, TDbState* AState, std::string_view AClassName)
    : TBaseQuery(AOwner, AState), FSelectSQL(this), FWhereSQL(this) {
  NameFrom(AClassName);
}

TExtQuery::~TExtQuery() {
  // The client and provider go first: their handlers reach into this query.
  DestroyComponents();
}

// Derives a component name from the class name: TExtQuery becomes ExtQuery, then ExtQuery1 and so
// on while the name is taken. The whole chain of owners is searched, because a nested client later
// finds its dataset field in the master by this name.
void TExtQuery::NameFrom(std::string_view AClassName) {
  std::string Base(AClassName);
  if (!Base.empty() && Base[0] == 'T') Base.erase(0, 1);
  if (Base.empty()) Base = "Dummy";
  auto Taken = [this](const std::string& AName) {
    for (const TComponent* C = this; C != nullptr; C = C->Owner())
      if (C->FindComponent(AName) != nullptr) return true;
    return false;
  };
  std::string Name = Base;
  for (int N = 1; Taken(Name); ++N) {
    Name = Base;
    Name += std::to_string(N);
  }
  SetName(Name);
}

// The attributes are copied one by one, so the values, operators and sort numbers set on this
// query do not reach the definition passed in. Null removes the definition.
void TExtQuery::SetTableDef(const TTableDef* AValue) {
  if (AValue == nullptr) {
    FTableDef.reset();
    SQLChanged();
    return;
  }
  if (!FTableDef)
    FTableDef = std::make_unique<TTableDef>(true);
  else
    FTableDef->Clear();
  for (const TAttribute* A : *AValue) {
    auto Copy = std::make_unique<TAttribute>();
    Copy->Assign(*A);
    // The definition takes over the copy, hence the release.
    FTableDef->Add(Copy.release());
  }
  FTableDef->SetTableName(AValue->TableName());
  SQLChanged();
}

// --- Statement control -----------------------------------------------------------------------------------

void TExtQuery::SetSelectMode(TSelectModeSet Value) {
  // Only a different mode withdraws the prepared state, but the statement is reported as changed
  // in either case.
  if (!(Value == FSelectMode)) FPrepared = false;
  FSelectMode = Value;
  SQLChanged();
}

void TExtQuery::SetTableHintset(TSQLTableHintSet Value) {
  if (Value == FTableHintSet) return;
  FTableHintSet = Value;
  SQLChanged();
}

// The text enters the statement as it is. A non-empty one sets the flag that keeps CreateSQL from
// deriving the order from the sort numbers; an empty one gives the order back to them.
void TExtQuery::SetOrderBySQL(const TTrustedSql& Value) {
  FOrderBySQL = Value.Text;
  FCustomOrderBy = !Value.Text.empty();
  SQLChanged();
}

void TExtQuery::SetHavingSQL(const TTrustedSql& Value) {
  FHavingSQL = Value.Text;
  FCustomHaving = !Value.Text.empty();
  SQLChanged();
}

// Clears the finished statement together with the parts it is built from. Attribute values, select
// mode and table hints stay, and the sort numbers go only on request.
void TExtQuery::ClearSQL(bool AClearSortOrder) {
  SQL().Clear();
  FSelectSQL.Clear();
  FWhereSQL.Clear();
  SetOrderBySQL(TTrustedSql(""));
  FHavingSQL.clear();
  FCustomHaving = false;
  FOptionSQL.clear();
  FPrepared = false;
  SQLChanged();
  if (AClearSortOrder) ClearSortOrder();
}

void TExtQuery::ClearSortOrder() {
  if (!FTableDef) return;
  for (TAttribute* A : *FTableDef) A->SortNumber = 0;
}

// The parameters stay in the list and merely lose their values.
void TExtQuery::ClearValues(bool AClearAttributes) {
  for (const sql::TParam& P : Params().Items()) Params().Set(P.Name, Variant());
  if (AClearAttributes && FTableDef) FTableDef->ClearAttrValues(false);
}

void TExtQuery::Reset() {
  Close();
  ClearValues(true);
  ClearSQL(false);
  // A name left over from an update would make CreateSQL bind the next insert's value to "ID_New",
  // while the insert text asks for ":ID".
  FRenamedSet.clear();
}

// Translates the hint set into one table hint. Without hints it is " WITH (NOLOCK) "; a row lock
// takes the place of NOLOCK and gives " WITH (UPDLOCK,ROWLOCK) ". Under read committed a no-lock
// request becomes READPAST, since the two isolation hints exclude each other: with a row lock as
// well the result is " WITH (READPAST,READCOMMITTED,UPDLOCK,ROWLOCK) ".
std::string TExtQuery::LockSQL() const {
  std::string Parts;
  if (FTableHintSet.Contains(TSQLTableHint::sthReadCommitted)) {
    if (FTableHintSet.Contains(TSQLTableHint::sthNoLock) ||
        FTableHintSet.Contains(TSQLTableHint::sthReadPast))
      Parts = "READPAST,";
    Parts += "READCOMMITTED";
    if (FTableHintSet.Contains(TSQLTableHint::sthRowLock)) Parts += ",UPDLOCK,ROWLOCK";
  } else if (FTableHintSet.Contains(TSQLTableHint::sthRowLock)) {
    Parts = "UPDLOCK,ROWLOCK";
  } else {
    Parts = "NOLOCK";
  }
  std::string R = " WITH (";
  R += Parts;
  R += ") ";
  return R;
}

// An explicit prefix wins. Otherwise a column marked Original is qualified with its table, as in
// "dbo.Guest.ID", and other columns stay bare.
std::string TExtQuery::PrefixField(const TAttribute& A) const {
  std::string R;
  if (!A.FieldNamePrefix.empty()) {
    R = A.FieldNamePrefix;
    R += '.';
  } else if (A.Original && FTableDef) {
    R = "dbo.";
    R += FTableDef->TableName();
    R += '.';
  }
  R += A.FieldName;
  return R;
}

namespace {

// The first match decides, so not-equals, LIKE and the IN forms outrank the comparisons. Equality
// can be added to a direction: greater-than with equals gives ">=:P".
std::string OperatorAsStr(TOperatorInWhereSet AOperator, const std::string& AParam) {
  using O = TOperatorInWhere;
  if (AOperator.Contains(O::oiwNotEquals)) return " <> " + AParam;
  if (AOperator.Contains(O::oiwLIKE)) return " LIKE " + AParam;
  if (AOperator.Contains(O::oiwIN)) return " IN (" + AParam + ")";
  if (AOperator.Contains(O::oiwNotIN)) return " NOT IN (" + AParam + ")";
  std::string R;
  if (AOperator.Contains(O::oiwGreaterThan))
    R = ">";
  else if (AOperator.Contains(O::oiwLessThan))
    R = "<";
  if (AOperator.Contains(O::oiwEquals)) R += "=";
  R += AParam;
  return R;
}

} // namespace

// The integers are written into the statement itself and not bound as parameters. The list
// attached to the attribute comes first; without one the field value is read as comma-separated
// text, so "1, +2,3" gives "1,2,3".
std::string TExtQuery::InList(const TAttribute& A) const {
  std::string R;
  if (A.FieldValues && A.FieldValues->Count() > 0) {
    for (int I = 0; I < A.FieldValues->Count(); ++I) {
      if (I > 0) R += ',';
      // The integer stored with the line is used, not the text of the line.
      R += IntText(static_cast<long long>(A.FieldValues->IntObjects(I)));
    }
    return R;
  }
  // A comma-separated text: every element must be an integer, so nothing else reaches the statement.
  const std::string Text = A.FieldValue.AsString();
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = Text.find(',', Start);
    const std::string Item =
        Trim(std::string_view(Text).substr(Start, End == std::string::npos ? End : End - Start));
    long long V = 0;
    const char* First = Item.data();
    const char* Last = First + Item.size();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (!Item.empty() && *First == '+') ++First;
    auto [Ptr, Ec] = std::from_chars(First, Last, V);
    // Leftover characters reject "12x", the error code rejects a number beyond long long, and an
    // empty element as in "1,,2" is refused as well.
    if (Item.empty() || Ec != std::errc() || Ptr != Last) {
      std::string Msg = "Value '";
      Msg.append(Item).append("' of the IN list of column ").append(A.FieldName).append(" is not an integer");
      throw EKalveroException(ClassName(), "CreateParamSQL", Msg);
    }
    if (!R.empty()) R += ',';
    R += IntText(V);
    if (End == std::string::npos) break;
    Start = End + 1;
  }
  return R;
}

// Adds the condition lines for the attributes to the statement and returns how many were written.
// CreateSQL needs the count to decide whether the first hand-written condition must open the WHERE
// clause, and HasCondition uses it to judge a DELETE.
int TExtQuery::CreateParamSQL() {
  using N = TNullInWhere;
  if (FSelectMode.Contains(TSelectMode::smNone)) {
    // The condition is never true, so the statement still has its columns but returns no rows. It
    // counts as a line.
    AddLine("WHERE 1=2");
    return 1;
  }
  if (!FSelectMode.Contains(TSelectMode::smParam) || !FTableDef) return 0;
  int Written = 0;
  // The prefix follows the lines really written, so a mode that writes nothing never leaves a dangling AND.
  auto Write = [&](const std::string& ABody) {
    std::string Line = Written == 0 ? "WHERE " : "AND ";
    Line += ABody;
    AddLine(Line);
    ++Written;
  };
  // Serves attributes that have a null mode but no value to compare. niwNOR lands in the default
  // branch, which writes nothing and leaves the count alone.
  auto WriteNullLine = [&](const TAttribute& A) {
    const std::string Ref = PrefixField(A);
    std::string Line;
    switch (A.FieldNull) {
    case N::niwOR:
      Line = (Written == 0 ? "WHERE " : " OR ") + Ref + " IS NULL";
      break;
    case N::niwNAND:
      Line = (Written == 0 ? "WHERE  NOT " : " AND NOT ") + Ref + " IS NULL";
      break;
    case N::niwAND:
      Line = (Written == 0 ? "WHERE  " : " AND ") + Ref + " IS NULL";
      break;
    default:
      return;
    }
    AddLine(Line);
    ++Written;
  };
  for (const TAttribute* A : *FTableDef) {
    const bool HasList = A->FieldValues && A->FieldValues->Count() > 0;
    const bool Value = HasValue(A->FieldValue);
    if (A->DataType == TFieldType::ftUnknown) continue;
    if (!HasList && !Value && A->FieldNull == N::niwNone) continue;
    const std::string Ref = PrefixField(*A);
    // A list of values is taken whatever the null mode says, and its line needs no parameter.
    if (HasList || (Value && A->FieldOperator.Contains(TOperatorInWhere::oiwIN))) {
      Write(Ref + " in (" + InList(*A) + ")");
      continue;
    }
    if (!Value) {
      WriteNullLine(*A);
      continue;
    }
    const std::string& Name = A->FieldName;
    const std::string Param = ":" + Name;
    // In this case just the value is bound. No line is written, so the count does not rise and a
    // later condition still gets the right prefix.
    if (ContainsParam(SQLText(), Name)) {
      // A hand-written select uses the parameter already.
      if (A->FieldNull == N::niwNone)
        ParamByNameVariant(Name, A->DataType, A->FieldValue);
      else
        WriteNullLine(*A);
      continue;
    }
    switch (A->FieldNull) {
    case N::niwNone:
      Write(Ref + OperatorAsStr(A->FieldOperator, Param));
      break;
    // With a value, IsNull(col, :P) = :P accepts rows that hold the value or NULL. The niwNOR form
    // below is its opposite: a NULL column is replaced by :P, which is not different from itself,
    // so NULL rows drop out too.
    case N::niwOR:
      Write("IsNull(" + Ref + ", " + Param + ") = " + Param);
      break;
    case N::niwNOR:
      Write("IsNull(" + Ref + ", " + Param + ") <> " + Param);
      break;
    // niwAND with a value writes the equality too: a key condition must never be dropped silently.
    case N::niwNAND:
    case N::niwAND:
      Write(Ref + "=" + Param);
      break;
    }
    ParamByNameVariant(Name, A->DataType, A->FieldValue);
  }
  return Written;
}

// The size of a sort number gives the place and its sign the direction: Name with 2 and Arrival
// with -1 give "ORDER BY Arrival DESC,Name", apart from prefixes. Columns with 0 take no part.
void TExtQuery::CreateOrderBySQL() {
  if (!FTableDef) return;
  std::vector<const TAttribute*> Sorted;
  for (const TAttribute* A : *FTableDef)
    if (A->SortNumber != 0) Sorted.push_back(A);
  if (Sorted.empty()) return;
  // The stable sort keeps columns with the same number in the order of the definition.
  std::stable_sort(Sorted.begin(), Sorted.end(), [](const TAttribute* L, const TAttribute* R) {
    return std::abs(L->SortNumber) < std::abs(R->SortNumber);
  });
  std::string R = "ORDER BY ";
  for (std::size_t I = 0; I < Sorted.size(); ++I) {
    if (I > 0) R += ',';
    R += PrefixField(*Sorted[I]);
    if (Sorted[I]->SortNumber < 0) R += " DESC";
  }
  FOrderBySQL = R;
}

std::string TExtQuery::InitWhereSQL() const {
  // Only a leading whole-word AND becomes WHERE; an AND inside a name or later in the line stays. The list
  // itself keeps its line, so a later statement with generated conditions still gets "AND".
  std::string Line = FWhereSQL.Get(0);
  const std::size_t Lead = Line.find_first_not_of(" \t");
  if (Lead == std::string::npos) return Line;
  const std::string Rest = UpperCase(std::string_view(Line).substr(Lead));
  // The word must end there: in "Android = 1" the R after AND is an identifier character, so the
  // line gets "WHERE " in front and loses nothing.
  auto StartsWord = [&](std::string_view W) {
    return Rest.starts_with(W) && (Rest.size() == W.size() || !IsIdentChar(Rest[W.size()]));
  };
  if (StartsWord("WHERE")) return Line;
  if (StartsWord("AND"))
    Line.replace(Lead, 3, "WHERE");
  else
    Line.insert(Lead, "WHERE ");
  return Line;
}

// Rebuilds the statement when it was marked as changed: select text, conditions, own where lines,
// then the closing clauses. The second flag turns away a nested call while the lines are being
// written, since editing them may report a change again.
void TExtQuery::CreateSQL() {
  if (!FSqlChanged || FWritingSQL) return;
  FWritingSQL = true;
  // The flags are put back on each way out, including an exception. Doing it last also drops the
  // change marks that this build caused itself.
  struct TDone {
    TExtQuery* Q;
    ~TDone() {
      Q->FSqlChanged = false;
      Q->FWritingSQL = false;
    }
  } Done{this};
  const bool Values = FExecSQLMode == TExecSQLMode::esqlValues;
  // The select lines win over the default select. In a write mode without select lines the text
  // already in SQL() is kept, and both Edit and BuildWrite depend on that.
  if (FSelectSQL.Count() > 0) {
    SQL().Assign(FSelectSQL);
  } else if (FTableDef && FExecSQLMode == TExecSQLMode::esqlNone) {
    SQL().Clear();
    SQL().Add(
        Format("/*%s.CreateSQL*/ SELECT * FROM dbo.%s%s", {ClassName(), FTableDef->TableName(), LockSQL()}));
  }
  int Written = 0;
  // The text of an insert or update is complete by now, so this mode just binds the values. A
  // column whose name is already taken by the condition binds to its "_New" parameter.
  if (Values) {
    if (FTableDef)
      for (const TAttribute* A : *FTableDef) {
        if (!HasValue(A->FieldValue)) continue;
        const bool Renamed =
            std::find(FRenamedSet.begin(), FRenamedSet.end(), A->FieldName) != FRenamedSet.end();
        ParamByNameVariant(Renamed ? A->FieldName + "_New" : A->FieldName, A->DataType, A->FieldValue);
      }
  } else {
    Written = CreateParamSQL();
  }
  FConditionLines = Written;
  // The false condition is in place, so further conditions, sorting and options are left out.
  if (FSelectMode.Contains(TSelectMode::smNone)) return;
  for (int I = 0; I < FWhereSQL.Count(); ++I)
    AddLine(I == 0 && Written == 0 ? InitWhereSQL() : FWhereSQL.Get(I));
  // Edit needs just the WHERE part at this point; BuildWrite puts the UPDATE head in front of it
  // later.
  if (FExecSQLMode == TExecSQLMode::esqlUpdate) return;
  // A write or a count takes no ORDER BY: the server rejects it there.
  const bool Read = FExecSQLMode == TExecSQLMode::esqlNone && !FNoOrderBy;
  if (Read) {
    if (!FCustomOrderBy) CreateOrderBySQL();
    if (!FOrderBySQL.empty()) AddLine(FOrderBySQL);
  }
  if (!FHavingSQL.empty()) AddLine(FHavingSQL);
  // The row goal has precedence over the free option text, so at most one of the two is added.
  if (FOptionFast > 0)
    AddLine(Format("OPTION (FAST %d)", {FOptionFast}));
  else if (!FOptionSQL.empty())
    AddLine(FOptionSQL);
}

void TExtQuery::Prepare() {
  if (FSqlChanged) CreateSQL();
  // From here on SetValues puts new values straight into the parameters instead of asking for a
  // new statement.
  FPrepared = true;
}

// --- Opening ---------------------------------------------------------------------------------------------

void TExtQuery::SetActive(bool Value) {
  // ActiveExt holds the requested state, even when the open below fails. For an opening the order
  // is field definitions, statement, values supplied by a master, and then the open that sends
  // them.
  ActiveExt = Value;
  if (Value && !Active()) {
    if (!FieldsAdded) CreateFieldDefs();
    CreateSQL();
  }
  if (Value == Active()) return;
  if (!Value) {
    TBaseQuery::SetActive(false);
    return;
  }
  FixQueryParameterTypes(Params(), nullptr);
  OpenWithRecovery();
}

// Opens the query and, for a few error codes, tries to remove the cause and opens once more. Code
// 924 waits two seconds, 1222 gives up a requested row lock, and 1200 or -1 reconnects if that is
// enabled. Other codes, or a query without a state, pass the original error on. A second failure
// is not handled again but raised with the parameters.
void TExtQuery::OpenWithRecovery() {
  try {
    TBaseQuery::SetActive(true);
    return;
  } catch (const sql::EDatabaseError& E) {
    TDbState* S = State();
    const int Code = S ? GetSQLErrorCode(S, E) : 0;
    const bool RowLock = FTableHintSet.Contains(TSQLTableHint::sthRowLock);
    if (S == nullptr) throw;
    if (Code == 924) {
      Sleep(2000);
    } else if (Code == 1222 && RowLock) {
      // The hint stays removed after the retry, which is how Open with a hint set can tell its
      // caller that the lock was not obtained.
      FTableHintSet.Exclude(TSQLTableHint::sthRowLock);
      // CreateSQL returns at once unless the statement is marked, and without a rebuild the retry
      // would send the old hint again.
      FSqlChanged = true;
      CreateSQL();
    } else if ((Code == 1200 || Code == -1) && ReconnectEnabled) {
      if (Log)
        Log->Add(TLogEntryType::letError,
                 std::string(ClassName()) + ".SetActive.HandleException and Reconnect", "",
                 "SQLError;RowLock;Msg", {Code, RowLock, std::string(E.what())}, TParamPrintStyle::ppsBasic);
      TXState::Reconnect(S);
      SetState(S);
    } else {
      throw;
    }
    try {
      TBaseQuery::SetActive(true);
    } catch (const std::exception& E2) {
      throw EKalveroException(ClassName(), "SetActive",
                              Format("(After recovery attempt)\rParams: %s\rOriginal SQL Error (code=%d): %s",
                                     {FTableDef ? FTableDef->GetAssignedFieldValues() : std::string(), Code,
                                      std::string(E2.what())}));
    }
  }
}

bool TExtQuery::Open(TSQLTableHintSet AHintSet) {
  SetTableHintset(AHintSet);
  Open();
  // False means that recovery dropped the row lock: the data is open, but with weaker hints than
  // asked for.
  return FTableHintSet == AHintSet;
}

// --- Values ----------------------------------------------------------------------------------------------

Variant TExtQuery::GetValues(std::string_view AFieldName) const {
  if (OpenClient() || Active()) return OpenField(AFieldName);
  if (!FTableDef) return Variant();
  // On closed data this is the value noted for the next statement, not something read from the
  // server.
  return FTableDef->GetItem(AFieldName).FieldValue;
}

void TExtQuery::SetValues(std::string_view AFieldName, const Variant& Value) {
  if (TBasicClient* C = OpenClient()) {
    C->FieldByName(AFieldName).SetValue(Value);
    return;
  }
  if (Active()) return TBaseQuery::SetFieldValue(AFieldName, Value);
  // A prepared statement is kept and gets its new value through the parameter below; an unprepared
  // one is built again with its conditions.
  FSqlChanged = !FPrepared;
  if (!FTableDef) return;
  if (FTableDef->Exist(AFieldName) < 0)
    throw Exception(
        Format("%s.SetValues: Attribute '%s' doesn't exist! (Value = %s)",
               {ClassName(), std::string(AFieldName), VarIsNull(Value) ? std::string() : Value.AsString()}));
  TAttribute& A = FTableDef->GetItem(AFieldName);
  A.FieldValue = Value;
  if (FPrepared && Params().Contains(AFieldName)) ParamByNameVariant(AFieldName, A.DataType, Value);
}

// Binds a value after converting it to the column type. Null or unassigned leaves the parameter as
// it was.
void TExtQuery::ParamByNameVariant(std::string_view AParamName, TFieldType AFieldType,
                                   const Variant& AValue) {
  if (!HasValue(AValue)) return;
  Variant& P = ParamByName(AParamName);
  P = TypedParamValue(AParamName, AFieldType, AValue);
}

// Text passes unchanged whatever the column type is, while other values are converted by type
// family. A type that no case covers raises an error naming the parameter, the kind of the value
// and the column type.
Variant TExtQuery::TypedParamValue(std::string_view AParamName, TFieldType AFieldType,
                                   const Variant& AValue) const {
  using F = TFieldType;
  if (VarIsStr(AValue)) return AValue;
  switch (AFieldType) {
  case F::ftString:
  case F::ftMemo:
  case F::ftWideString:
  case F::ftWideMemo:
    return Variant(AValue.AsString());
  case F::ftSmallint:
  case F::ftInteger:
  case F::ftWord:
  case F::ftAutoInc:
  case F::ftLargeint:
  case F::ftByte:
    return Variant(AValue.AsInteger());
  case F::ftBoolean:
    return Variant(AValue.AsBoolean());
  // Floats reach the server with at most four decimals, as currency values do.
  case F::ftFloat:
    return Variant(DoubleToCurr(AValue.AsDouble()));
  case F::ftCurrency:
  case F::ftBCD:
  case F::ftFMTBcd:
    return Variant(AValue.AsCurrency());
  case F::ftDate:
  case F::ftTime:
  case F::ftDateTime:
  case F::ftTimeStamp:
    return Variant::FromDateTime(AValue.AsDateTime());
  default:
    break;
  }
  throw EKalveroException(
      ClassName(), "CreateParamSQL",
      Format(": Variant Field \"%s\" Value of type \"%s\" does not match the original Field DataType \"%s\"",
             {std::string(AParamName), std::string(VarKindName(AValue.Kind())),
              std::string(FieldTypeNames.at(static_cast<std::size_t>(AFieldType)))}));
}

// Fills the parameters that a detail takes from its master. The provider passes the master's row;
// on a normal open there is none, so the value comes from the current row of the master's client
// or of the master itself. Without a master that has a definition nothing changes.
void TExtQuery::FixQueryParameterTypes(sql::TParamList& AParams, const sql::TParamList* AMasterRow) {
  TExtQuery* M = FClient != nullptr ? FClient->MasterFX() : nullptr;
  if (M == nullptr || M->TableDef() == nullptr) return;
  // The loop runs over a copy because the list itself is written to below.
  const std::vector<sql::TParam> Items = AParams.Items();
  for (const sql::TParam& P : Items) {
    const bool FromMaster =
        std::find(FMasterParams.begin(), FMasterParams.end(), P.Name) != FMasterParams.end();
    // A value the query bound itself carries its own type.
    if (HasValue(P.Value) && !FromMaster) continue;
    // Relation and other entries that are no column type nothing.
    const int I = M->TableDef()->Exist(P.Name);
    const TAttribute* A = I >= 0 ? M->TableDef()->Items(I) : nullptr;
    // Without a known column type the parameter is treated as an integer.
    const TFieldType Type =
        A != nullptr && A->DataType != TFieldType::ftUnknown ? A->DataType : TFieldType::ftInteger;
    Variant V;
    if (AMasterRow != nullptr) {
      if (const Variant* X = AMasterRow->Find(P.Name)) V = *X;
    } else if (TBasicClient* C = M->OpenClient()) {
      if (const TField* F = C->FindField(P.Name); F != nullptr && F->DataType() != TFieldType::ftDataSet)
        V = F->Value();
    } else if (M->Active() && M->FieldExists(P.Name)) {
      V = M->FieldByName(P.Name).Value();
    }
    // A value that cannot be found is set to Null explicitly, so the parameter does not keep the
    // one from an earlier master row.
    AParams.Set(P.Name, HasValue(V) ? TypedParamValue(P.Name, Type, V) : Null());
    if (!FromMaster) FMasterParams.push_back(P.Name);
  }
}

// Pairs both lists by position; what the longer one has left over is ignored. "A;?" with "P1;P2"
// adds "AND A = :P1" and "AND -1 <> :P2", so a question mark uses a parameter without comparing a
// column. InitWhereSQL turns the first AND into WHERE where needed.
void TExtQuery::CreateParams(const TTrustedSql& AFieldNames, std::string_view AParamNames) {
  const TFieldNames Fields(AFieldNames.Text);
  const TFieldNames Names(AParamNames);
  for (int I = 0; I < Fields.Count() && I < Names.Count(); ++I) {
    const std::string& F = Fields.Items(I).FieldName;
    const std::string& P = Names.Items(I).FieldName;
    FWhereSQL.Add(F == "?" ? "AND -1 <> :" + P : "AND " + F + " = :" + P);
  }
}

// --- Auxiliary selects -----------------------------------------------------------------------------------

void TExtQuery::SelectCount() {
  // Replaces the select lines with the count; the conditions are still added by CreateSQL.
  if (!FTableDef || FTableDef->TableName().empty()) return;
  FSelectSQL.Clear();
  std::string S = "/*";
  S.append(ClassName())
      .append(".SelectCount*/ SELECT COUNT(*) FROM ")
      .append(FTableDef->TableName())
      .append(LockSQL());
  FSelectSQL.Add(S);
}

// Runs the count and leaves the query open on its result. A query that is already prepared is
// opened with the statement it has, so the first column of that statement must be the number
// wanted.
int TExtQuery::GetCount() {
  Close();
  if (!FPrepared) {
    SelectCount();
    FNoOrderBy = true;
    try {
      Prepare();
    } catch (...) {
      // Without this reset on the error path, later reads of this query would lose their ORDER BY.
      FNoOrderBy = false;
      throw;
    }
    FNoOrderBy = false;
  }
  Open();
  if (IsEmpty()) return 0;
  First();
  return Fields(0).AsInteger();
}

// Sets up the select but does not open it. After the open, a row means that the table has the
// column, and an empty result means that it has not.
void TExtQuery::SelectFieldExist(std::string_view ATableName, std::string_view AFieldName) {
  FSelectSQL.Clear();
  std::string S = "/*";
  S.append(ClassName())
      .append(
          ".SelectFieldExist*/SELECT DISTINCT SysColumns.Name FROM SysColumns WITH (NOLOCK) INNER JOIN "
          "SysObjects WITH (NOLOCK) ON SysColumns.ID = SysObjects.ID WHERE SysObjects.Name = :TableName AND "
          "SysColumns.Name = :FieldName");
  FSelectSQL.Add(S);
  // The text with both parameters is put in place before they are given values.
  CreateSQL();
  ParamByName("TableName") = std::string(ATableName);
  ParamByName("FieldName") = std::string(AFieldName);
}

void TExtQuery::SelectHandleDuplicateKey(const TTrustedSql& AWhere) {
  FSelectSQL.Clear();
  std::string S = "/*";
  S.append(ClassName()).append(".HandleDuplicateKey*/SELECT * FROM dbo.");
  if (FTableDef) S.append(FTableDef->TableName());
  S.append(" (NOLOCK) WHERE ").append(AWhere.Text);
  FSelectSQL.Add(S);
}

// Adds a text column that is looked up in the query's own table. VirtMapping serves as its key, is
// selected as NULL, and points to the first key field of the table; the text shown is the one in
// ALookUpField.
void TExtQuery::AddMappingField(std::string_view ALookUpField) {
  if (!FTableDef) return;
  std::string FirstKey;
  for (const TAttribute* A : *FTableDef)
    if (A->KeyField) {
      FirstKey = A->FieldName;
      break;
    }
  FTableDef->Add("VirtMapping", TFieldType::ftInteger, 0, false, true, false, 0, 0, "", "", "", "");
  FTableDef->Add("TABLE_MAPPING", TFieldType::ftString, 4095, false, true, false, 0, 0, "VirtMapping",
                 FirstKey, FTableDef->TableName(), ALookUpField);
  // CreateCustomFields does nothing without this mode, and the lookup field would not be created.
  FSelectMode.Include(TSelectMode::smAuto);
  FSelectSQL.Clear();
  FSelectSQL.Add(Format("/*%s.AddMappingField*/ SELECT *, NULL AS VirtMapping FROM dbo.%s%s",
                        {ClassName(), FTableDef->TableName(), LockSQL()}));
}

// Here the column is a plain one, without a lookup. SPACE(4095) makes the server deliver it as
// text of the same width that the attribute declares.
void TExtQuery::AddMappingFieldStr() {
  if (!FTableDef) return;
  FTableDef->Add("TABLE_MAPPING", TFieldType::ftString, 4095, false, true, false, 0, 0, "", "", "", "");
  FSelectSQL.Clear();
  FSelectSQL.Add(Format("/*%s.AddMappingFieldStr*/ SELECT *,SPACE(%d) AS TABLE_MAPPING FROM dbo.%s%s",
                        {ClassName(), 4095, FTableDef->TableName(), LockSQL()}));
}

// AFields lists the attributes to keep, not those to delete. Key fields stay even when they are
// not listed, and the names are compared with case.
void TExtQuery::DeleteAttributes(std::string_view AFields) {
  if (!FTableDef) return;
  const TFieldNames Keep(AFields);
  // Counting down keeps the remaining indexes valid after a deletion.
  for (int I = FTableDef->Count() - 1; I >= 0; --I) {
    const TAttribute* A = FTableDef->Items(I);
    bool Listed = false;
    for (int K = 0; K < Keep.Count(); ++K) Listed = Listed || Keep.Items(K).FieldName == A->FieldName;
    if (!Listed && !A->KeyField) FTableDef->Delete(I);
  }
  SQLChanged();
}

// --- Writing ---------------------------------------------------------------------------------------------

// On open data these act on the client's rows, else on the open query's own; on a closed query they choose
// the next statement.
void TExtQuery::Insert() {
  if (TBasicClient* C = OpenClient())
    C->Insert();
  else if (Active())
    TBaseQuery::Insert();
  else
    FExecSQLMode = TExecSQLMode::esqlInsert;
}

void TExtQuery::Append() {
  if (TBasicClient* C = OpenClient())
    C->Append();
  else if (Active())
    TBaseQuery::Append();
  else
    FExecSQLMode = TExecSQLMode::esqlInsert;
}

void TExtQuery::Delete() {
  if (TBasicClient* C = OpenClient())
    C->Delete();
  else if (Active())
    TBaseQuery::Delete();
  else
    FExecSQLMode = TExecSQLMode::esqlDelete;
}

void TExtQuery::Post() {
  if (TBasicClient* C = OpenClient())
    C->Post();
  else if (Active())
    TBaseQuery::Post();
}

// On a closed query this separates old keys from new values. The values set so far become the
// WHERE clause and its parameters, and are then cleared so that the caller can set what should be
// written. Set ID to 5, call Edit, set Name, call ExecSQL: the row with ID 5 gets the new name.
void TExtQuery::Edit() {
  if (TBasicClient* C = OpenClient()) {
    C->Edit();
    return;
  }
  if (Active()) return TBaseQuery::Edit();
  FExecSQLMode = TExecSQLMode::esqlUpdate;
  FSqlChanged = true;
  CreateSQL();
  if (FTableDef) FTableDef->ClearAttrValues(false);
}

// Counts hand-written lines as well as those from the last CreateSQL, so it is meaningful only
// after the statement was built.
bool TExtQuery::HasCondition() const {
  return FConditionLines > 0 || FWhereSQL.Count() > 0;
}

// Turns the attributes that have a value into the text of a write. Insert and update are finished
// here: the mode changes to esqlValues and CreateSQL then merely binds. A delete just gets its
// head, and ExecSQL has its conditions added afterwards.
void TExtQuery::BuildWrite() {
  if (!FTableDef) return;
  const std::string& Table = FTableDef->TableName();
  switch (FExecSQLMode) {
  case TExecSQLMode::esqlDelete:
    // In delete mode and without select lines CreateSQL does not clear this text, so the
    // conditions end up behind the head.
    SQL().Insert(0,
                 Format("/*%s.ExecSQLBuild*/ DELETE FROM dbo.%s /* WITH (ROWLOCK)*/", {ClassName(), Table}));
    FSqlChanged = true;
    return;
  case TExecSQLMode::esqlInsert: {
    const std::string Head = Table + " /* WITH (ROWLOCK) */ (";
    for (const TAttribute* A : *FTableDef) {
      if (!HasValue(A->FieldValue)) continue;
      const std::string& N = A->FieldName;
      if (FSelectSQL.Count() == 0) {
        FSelectSQL.Add(Format("/*%s.ExecSQLBuild.SQLInsertBuild*/ INSERT INTO dbo.%s%s) VALUES (:%s)",
                              {ClassName(), Head, N, N}));
        continue;
      }
      // Further columns are put in front on both sides, which keeps names and parameters in step:
      // after A and B the line reads "(B,A) VALUES (:B,:A)". The 8 below is the length of "VALUES
      // (".
      std::string Text = FSelectSQL.Get(0);
      std::size_t P = Text.find(Head);
      if (P != std::string::npos) Text.insert(P + Head.size(), N + ",");
      P = Text.find("VALUES (");
      if (P != std::string::npos) Text.insert(P + 8, ":" + N + ",");
      FSelectSQL.Put(0, Text);
    }
    break;
  }
  case TExecSQLMode::esqlUpdate: {
    // The WHERE written by Edit holds the key parameters; a key column given a new value gets a parameter
    // of its own so that the condition keeps the old key.
    const std::string Where = SQLText();
    for (const TAttribute* A : *FTableDef) {
      if (!HasValue(A->FieldValue)) continue;
      const std::string& N = A->FieldName;
      std::string P = N;
      // Changing key 5 to 6 gives "SET ID=:ID_New" while the condition keeps ":ID" with 5. The
      // noted name tells CreateSQL to bind the new value under the longer name.
      if (ContainsParam(Where, N)) {
        P += "_New";
        FRenamedSet.push_back(N);
      }
      if (SQLText().find("*/ UPDATE dbo.") == std::string::npos)
        SQL().Insert(0, Format("/*%s.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.%s SET %s=:%s",
                               {ClassName(), Table, N, P}));
      else
        SQL().Insert(1, "," + N + "=:" + P);
    }
    // Leftovers of an earlier read must not end up behind the UPDATE.
    FOrderBySQL.clear();
    FHavingSQL.clear();
    FCustomOrderBy = true;
    FCustomHaving = true;
    break;
  }
  default:
    return;
  }
  FSqlChanged = true;
  FExecSQLMode = TExecSQLMode::esqlValues;
  CreateSQL();
}

// Builds the pending write, if there is one, and sends it on a writeable state. With ADoReset the
// query is emptied afterwards, ready for the next statement.
std::int64_t TExtQuery::ExecSQL(bool ExecDirect, bool ADoReset) {
  // Kept in a local because BuildWrite changes the member, and the checks below need the mode that
  // was asked for.
  const TExecSQLMode Mode = FExecSQLMode;
  struct TModeReset {
    TExtQuery* Q;
    // The mode falls back to reading on every exit, so a failed write is not repeated by the next
    // call.
    ~TModeReset() { Q->FExecSQLMode = TExecSQLMode::esqlNone; }
  } ModeReset{this};
  if (Mode != TExecSQLMode::esqlNone) BuildWrite();
  if (State() == nullptr || !State()->Writeable())
    throw Exception(std::string(ClassName()) + ".ExecSQL: Do not use ReadOnly connection!");
  // Declared after the check for a writeable state: a call refused there keeps its values, while
  // one that fails later is still reset.
  struct TResetAfter {
    TExtQuery* Q;
    bool Do;
    ~TResetAfter() {
      if (Do) Q->Reset();
    }
  } ResetAfter{this, ADoReset};
  if (Mode == TExecSQLMode::esqlDelete) {
    // The conditions must be written before HasCondition is asked, as it goes by the number of
    // lines they produced.
    if (FSqlChanged) CreateSQL();
    if (!HasCondition()) throw EKalveroException(ClassName(), "ExecSQL", "DELETE without condition refused");
  } else if (Mode != TExecSQLMode::esqlUpdate && FSqlChanged) {
    // An UPDATE needs no condition: an Edit without key values changes every row on purpose.
    CreateSQL();
  }
  return TBaseQuery::ExecSQL(ExecDirect);
}

bool TExtQuery::GetIdentity(int& IdentityValue, bool doApplyUpdates) {
  // Rows still waiting in the client are written first; otherwise the number would belong to an
  // earlier insert.
  if (doApplyUpdates && FClient != nullptr && FClient->UpdatesPending()) FClient->ExtApplyUpdates();
  if (State() != nullptr && State()->Writeable()) return TBaseQuery::GetIdentity(IdentityValue);
  // A state that is not writeable does not go through the inherited method; the number is read
  // with a select of its own. No row gives 0, and the result is false.
  TBaseQuery Q(nullptr, State());
  Q.SQL().Add("/*TBaseQuery.GetIdentity*/ SELECT @@Identity");
  Q.Open();
  IdentityValue = Q.IsEmpty() ? 0 : Q.Fields(0).AsInteger();
  return IdentityValue > 0;
}

// Names given by ReorderPrimaryKeys take precedence over the key fields of the definition. An
// index outside the list gives an empty name.
std::string TExtQuery::GetPrimaryKey(int AIndex) {
  const std::string Order = ReorderPrimaryKeys();
  if (!Order.empty()) {
    const TFieldNames Names(Order);
    return AIndex >= 0 && AIndex < Names.Count() ? Names.Items(AIndex).FieldName : std::string();
  }
  if (!FTableDef) return {};
  int N = 0;
  for (const TAttribute* A : *FTableDef)
    if (A->KeyField && N++ == AIndex) return A->FieldName;
  return {};
}

// Closes and reopens the data, then returns to a row by its key. A negative first value asks for
// no positioning, 0 without a second value goes to the first row, and a second value from 0 up
// searches by both key fields. UseClient creates the client if there is none yet.
void TExtQuery::ReloadDataset(int AKeyValue1, int AKeyValue2, bool UseClient) {
  if (UseClient) GetClient().Close();
  if (FClient != nullptr) {
    FClient->Close();
    FClient->Open();
    if (!FTableDef || AKeyValue1 < 0) return;
    if (AKeyValue2 < 0 && AKeyValue1 == 0) {
      FClient->First();
    } else if (AKeyValue2 < 0) {
      FClient->Locate(GetPrimaryKey(0), Variant(AKeyValue1));
    } else {
      FClient->Locate(GetPrimaryKey(0) + ";" + GetPrimaryKey(1),
                      Variant::FromArray({Variant(AKeyValue1), Variant(AKeyValue2)}));
    }
    return;
  }
  Close();
  Open();
  if (!FTableDef || AKeyValue1 < 0) return;
  if (AKeyValue2 < 0 && AKeyValue1 == 0) {
    First();
    return;
  }
  const std::string K1 = GetPrimaryKey(0);
  const std::string K2 = AKeyValue2 >= 0 ? GetPrimaryKey(1) : std::string();
  // The query's own rows have no Locate here, so they are walked from the start and the keys are
  // compared as text.
  for (First(); !Eof(); Next()) {
    if (FieldByName(K1).AsString() != std::to_string(AKeyValue1)) continue;
    if (AKeyValue2 >= 0 && FieldByName(K2).AsString() != std::to_string(AKeyValue2)) continue;
    return;
  }
  First(); // not found: where the open put it
}

// --- Typed column access ---------------------------------------------------------------------------------

Variant TExtQuery::OpenField(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).Value();
  return FieldByName(AFieldName);
}

// The typed getters follow the same order: open client, open query, then the value noted in the
// definition. If there is neither value nor definition, the neutral result of the type comes back,
// which is an empty text here.
std::string TExtQuery::GetAsString(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsString();
  if (Active()) return FieldByName(AFieldName).AsString();
  if (!FTableDef) return {};
  const Variant& V = FTableDef->GetItem(AFieldName).FieldValue;
  return HasValue(V) ? V.AsString() : std::string();
}

bool TExtQuery::GetAsBoolean(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsBoolean();
  if (Active()) return FieldByName(AFieldName).AsBoolean();
  if (!FTableDef) return false;
  const Variant& V = FTableDef->GetItem(AFieldName).FieldValue;
  return HasValue(V) && V.AsBoolean();
}

int TExtQuery::GetAsInteger(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsInteger();
  if (Active()) return FieldByName(AFieldName).AsInteger();
  if (!FTableDef) return 0;
  const Variant& V = FTableDef->GetItem(AFieldName).FieldValue;
  return HasValue(V) ? V.AsInteger() : 0;
}

Currency TExtQuery::GetAsCurrency(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsCurrency();
  if (Active()) return FieldByName(AFieldName).AsCurrency();
  if (!FTableDef) return {};
  const Variant& V = FTableDef->GetItem(AFieldName).FieldValue;
  return HasValue(V) ? V.AsCurrency() : Currency{};
}

double TExtQuery::GetAsFloat(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsFloat();
  if (Active()) return FieldByName(AFieldName).AsDouble();
  if (!FTableDef) return 0;
  const Variant& V = FTableDef->GetItem(AFieldName).FieldValue;
  return HasValue(V) ? V.AsDouble() : 0;
}

TDateTime TExtQuery::GetAsDateTime(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsDateTime();
  if (Active()) return FieldByName(AFieldName).AsDateTime();
  if (!FTableDef) return 0;
  return FTableDef->GetItem(AFieldName).FieldValue.AsDateTime();
}

// Without a definition a field counts as null.
bool TExtQuery::GetIsNull(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).IsNull();
  if (Active()) return !HasValue(OpenField(AFieldName));
  if (!FTableDef) return true;
  return !HasValue(FTableDef->GetItem(AFieldName).FieldValue);
}

// Binary data exists only in open rows: a closed query returns no bytes here, and SetAsBlob does
// nothing on it.
std::vector<std::uint8_t> TExtQuery::GetAsBlob(std::string_view AFieldName) const {
  if (TBasicClient* C = OpenClient()) return C->FieldByName(AFieldName).AsBytes();
  if (Active()) return FieldByName(AFieldName).AsBytes();
  return {};
}

void TExtQuery::SetAsBlob(std::string_view AFieldName, std::vector<std::uint8_t> AValue) {
  if (TBasicClient* C = OpenClient())
    C->FieldByName(AFieldName).SetAsBytes(std::move(AValue));
  else if (Active())
    SetFieldValue(AFieldName, Variant::FromBytes(std::move(AValue)));
}

void TExtQuery::SetTyped(std::string_view AFieldName, const Variant& Value) {
  if (TBasicClient* C = OpenClient()) {
    C->FieldByName(AFieldName).SetValue(Value);
    return;
  }
  if (!Active() && FTableDef) FTableDef->GetItem(AFieldName); // the catalogue's error for an unknown name
  SetValues(AFieldName, Value);
}

void TExtQuery::SetAsString(std::string_view AFieldName, std::string_view Value) {
  if (TBasicClient* C = OpenClient()) {
    C->FieldByName(AFieldName).SetAsString(Value);
    return;
  }
  if (!Active() && !FTableDef) return;
  if (!Active())
    FTableDef->GetItem(AFieldName).FieldOperator = TOperatorInWhereSet{TOperatorInWhere::oiwEquals};
  SetValues(AFieldName, Variant(std::string(Value)));
}

void TExtQuery::SetAsCSV(std::string_view AFieldName, std::string_view Value) {
  if (TBasicClient* C = OpenClient()) {
    C->FieldByName(AFieldName).SetAsString(Value);
    return;
  }
  if (!Active() && !FTableDef) return;
  // The IN operator makes CreateParamSQL read the text as a list: "3,5" becomes "in (3,5)".
  if (!Active()) FTableDef->GetItem(AFieldName).FieldOperator = TOperatorInWhereSet{TOperatorInWhere::oiwIN};
  SetValues(AFieldName, Variant(std::string(Value)));
}

TNullInWhere TExtQuery::GetAsNULL(std::string_view AFieldName) const {
  if (GetActive() || !FTableDef) return TNullInWhere::niwNone;
  return FTableDef->GetItem(AFieldName).FieldNull;
}

// The null mode shapes the WHERE clause of the next statement, so it can be changed only while the
// query is closed. SetOperator follows the same rule.
void TExtQuery::SetAsNULL(std::string_view AFieldName, TNullInWhere Value) {
  if (!FTableDef) return;
  if (GetActive())
    throw Exception(Format("%s.SetAsNULL (%s table, %s field does not exist.",
                           {ClassName(), FTableDef->TableName(), std::string(AFieldName)}));
  FTableDef->GetItem(AFieldName).FieldNull = Value;
  SQLChanged();
}

TOperatorInWhereSet TExtQuery::GetOperator(std::string_view AFieldName) const {
  if (GetActive()) return TOperatorInWhereSet{TOperatorInWhere::oiwEquals};
  if (!FTableDef) return {};
  return FTableDef->GetItem(AFieldName).FieldOperator;
}

void TExtQuery::SetOperator(std::string_view AFieldName, TOperatorInWhereSet Value) {
  if (!FTableDef) return;
  if (GetActive())
    throw Exception(Format("%s.SetOperator (%s table, %s field does not exist.",
                           {ClassName(), FTableDef->TableName(), std::string(AFieldName)}));
  FTableDef->GetItem(AFieldName).FieldOperator = Value;
  SQLChanged();
}

// Walks the rows and returns to the one it started from. Without open data, or with a client that
// is not in browse state, the result is -1. The search starts at 0, so negative values do not show
// up in the result.
int TExtQuery::GetMaxInt(std::string_view AFieldName) {
  if (TBasicClient* C = OpenClient()) {
    if (C->State() != TDataSetState::dsBrowse) return -1;
    const int Keep = C->RecNo();
    int Max = 0;
    C->DisableControls();
    for (C->First(); !C->Eof(); C->Next()) Max = std::max(Max, C->FieldByName(AFieldName).AsInteger());
    if (Keep > 0) C->SetRecNo(Keep);
    C->EnableControls();
    return Max;
  }
  if (!Active()) return -1;
  const int Keep = RecNo();
  int Max = 0;
  for (First(); !Eof(); Next()) {
    const Variant& V = FieldByName(AFieldName);
    if (HasValue(V)) Max = std::max(Max, V.AsInteger());
  }
  // The position is found again by stepping: for row 4 that is First and three times Next.
  First();
  for (int I = 1; I < Keep; ++I) Next();
  return Max;
}

// Appends the list in brackets, such as "(3,5,8)", to what ACSV already holds. When there are no
// rows ACSV stays untouched and the result is false.
bool TExtQuery::GetDSFieldCSV(std::string_view AFieldName, std::string& ACSV) {
  if (TBasicClient* C = OpenClient()) {
    if (C->IsEmpty()) return false;
    std::string R = "(";
    for (C->First(); !C->Eof(); C->Next()) {
      if (R.size() > 1) R += ',';
      R += C->FieldByName(AFieldName).AsString();
    }
    ACSV += R + ")";
    return true;
  }
  if (!Active() || IsEmpty()) return false;
  std::string R = "(";
  for (First(); !Eof(); Next()) {
    if (R.size() > 1) R += ',';
    R += FieldByName(AFieldName).AsString();
  }
  R += ')';
  ACSV += R;
  return true;
}

// --- Client dataset --------------------------------------------------------------------------------------

TBasicClient* TExtQuery::CreateClient() {
  return new TBasicClient(this);
} // owned by the query

// Decides what an apply may write. The flags start at 0, so a column that the definition does not
// mark Original takes no part. Key columns identify the row, and the remaining ones are just
// updated.
void TExtQuery::SetProviderFlags(TFieldDefs& ADefs) const {
  for (int I = 0; I < ADefs.Count(); ++I)
    if (ADefs[I].DataType != TFieldType::ftDataSet) ADefs[I].ProviderFlags = 0;
  if (!FTableDef) return;
  for (const TAttribute* A : *FTableDef) {
    if (!A->Original || A->DataType == TFieldType::ftDataSet) continue;
    TFieldDef* D = ADefs.Find(A->FieldName);
    if (D == nullptr) continue;
    // The server numbers an identity column: the apply reads a new row's key back by this type.
    if (A->DataType == TFieldType::ftAutoInc) D->DataType = TFieldType::ftAutoInc;
    if (A->KeyField || SameText(A->FieldName, "AddressTypeNumber")) {
      D->ProviderFlags = pfInWhere | pfInKey;
      // A key the server numbers itself must not appear among the written columns.
      if (A->DataType != TFieldType::ftAutoInc) D->ProviderFlags |= pfInUpdate;
    } else {
      D->ProviderFlags = pfInUpdate;
    }
  }
}

// Creates the provider at the first call and connects its events to this query. The handlers hold
// a plain pointer to the query, so the provider must not outlive it.
TDataSetProvider& TExtQuery::GetProvider() {
  if (FProvider == nullptr) {
    FProvider = new TDataSetProvider(this); // owned by the query
    FProvider->Options = poFetchDetailsOnDemand | poAutoRefresh | poPropogateChanges | poRetainServerOrder;
    FProvider->UpdateMode = TUpdateMode::upWhereKeyOnly;
    FProvider->OnGetTableName = [this] { return FTableDef ? FTableDef->TableName() : std::string(); };
    FProvider->OnGetConnection = [this]() -> sql::Connection* {
      if (State() == nullptr)
        throw EKalveroException(ClassName(), "GetClient", "The query has no database state");
      return State()->GetSQLConnection();
    };
    // The queries nested in this one, as they are when its rows are read (as a master, or as a detail whose
    // rows hold details of their own).
    auto Prepare = [this] {
      if (!FieldsAdded) CreateFieldDefs();
      CreateSQL();
      if (State() == nullptr) throw EKalveroException(ClassName(), "Open", "The query has no database state");
      FProvider->NestedDetails.clear();
      // A detail is announced under its component name, and the nested client looks for its field
      // in the master by the same name.
      for (TExtQuery* D : FNestedDetails) FProvider->NestedDetails.push_back({D->Name(), &D->GetProvider()});
    };
    FProvider->OnGetData = [this, Prepare]() {
      Prepare();
      return State()->GetSQLConnection()->Query(SQLText(), Params());
    };
    FProvider->OnGetDetailData = [this, Prepare](const sql::TParamList& AMasterRow) {
      Prepare();
      // Working on a copy keeps the values of one master row out of the query's own parameters.
      sql::TParamList P = Params();
      FixQueryParameterTypes(P, &AMasterRow);
      return State()->GetSQLConnection()->Query(SQLText(), P);
    };
    FProvider->OnGetFieldDefs = [this](TFieldDefs& ADefs) { SetProviderFlags(ADefs); };
    FProvider->OnUpdateData = [this](TClientDataSet& C) { ProviderUpdateData(C); };
    FProvider->BeforeUpdateRecord = [this](TUpdateContext& C) { ProviderBeforeUpdateData(C); };
    FProvider->AfterUpdateRecord = [this](TUpdateContext& C) { ProviderAfterUpdateRecord(C); };
    FProvider->SetName("Provider" + std::to_string(std::random_device{}()));
    // A provider made after the state was set has to catch up with its write permission.
    if (State() != nullptr) StateWriteable(State()->Writeable());
  }
  return *FProvider;
}

void TExtQuery::StateWriteable(bool AWriteable) {
  if (FProvider == nullptr) return;
  if (AWriteable)
    FProvider->Options &= ~poReadOnly;
  else
    FProvider->Options |= poReadOnly;
}

// Creates the client at the first call, with the provider in place before it. Once a client has
// been destroyed no new one is made: the call raises an error instead, since others may count on
// the old object.
TBasicClient& TExtQuery::GetClient() {
  if (FClientHasBeenDestroyed)
    throw Exception(Format("TExtQuery.GetClient: Destroyed has been called.(TableName = %s; SQL = %s)",
                           {FTableDef ? FTableDef->TableName() : std::string(), SQLText()}));
  GetProvider();
  if (FClient != nullptr) return *FClient;
  FClient = CreateClient();
  FClient->ProviderName = FProvider->Name();
  FClient->SetProvider(FProvider);
  // From now on the details follow the client's current row; the call also brings them into line
  // at once.
  SetAutoSync(true);
  if (FTableDef)
    for (const TAttribute* A : *FTableDef)
      if (A->DataType == TFieldType::ftAutoInc) {
        FAutoIncFieldName = A->FieldName;
        break;
      }
  if (!FAutoIncFieldName.empty())
    FClient->OnNewRecord = [this](TBasicClient& C) {
      // New rows take their provisional key from a counter that runs downwards, so several unsaved
      // rows can be told apart until the server numbers them.
      if (TField* F = C.FindField(FAutoIncFieldName)) F->SetAsInteger(FId--);
    };
  if (AfterClientCreated) AfterClientCreated(*this);
  FClientObserver = FClient->EventSubject().CreateAttached(
      [this](TzuObserver* Sender, int Msg, TObject* Data) { ClientUpdate(Sender, Msg, Data); });
  FClient->OnClientActive = [this](TBasicClient& C) { ActiveExt = C.Active(); };
  // Runs when the client goes before the query. The query lets go of its pointer and its observer
  // so that it does not reach into the destroyed object, and the active callback is removed first
  // so that it cannot fire during the rest of the destruction.
  FClient->OnDestroy = [this](TDataSetFieldClient& AClient) {
    static_cast<TBasicClient&>(AClient).OnClientActive = nullptr;
    FClientObserver.reset();
    FClient = nullptr;
    FClientHasBeenDestroyed = true;
    ActiveExt = false;
  };
  return *FClient;
}

// Creates the client if needed but does not open it; a closed one gives an empty text. Afterwards
// the client is on its first row, not where it was.
std::string TExtQuery::GetFieldValueAsCSV(std::string_view AFieldName) {
  TBasicClient& C = GetClient();
  if (!C.Active()) return {};
  std::string R;
  for (C.First(); !C.Eof(); C.Next()) {
    if (C.RecNo() > 1) R += ',';
    R += C.FieldByName(AFieldName).AsString();
  }
  C.First();
  return R;
}

// --- Relations and generated fields ----------------------------------------------------------------------

namespace {

// BasicTab can also hold a dataset that is no TExtQuery; such an attribute gives null here.
TExtQuery* DetailOf(const TAttribute& A) {
  return dynamic_cast<TExtQuery*>(A.BasicTab);
}

} // namespace

// Returns the detail behind an attribute and creates it from the attribute's table at the first
// call. An existing one is brought into line only when it is not marked as synchronised, which
// matters while automatic synchronising is off.
TExtQuery* TExtQuery::Relation(std::string_view AFieldName) {
  if (!FTableDef) throw Exception("Relation: TableDef not assigned!");
  TAttribute& A = FTableDef->GetItem(AFieldName);
  TExtQuery* Detail = DetailOf(A);
  if (Detail == nullptr) {
    Detail = new TExtQuery(this, State()); // owned by this query
    Detail->SetTableDef(Kalvero->TableByName(A.FTableName));
    A.BasicTab = Detail;
    Syncronize(A);
  } else if (!A.Syncronized) {
    Syncronize(A);
  }
  return Detail;
}

TExtQuery* TExtQuery::Relation(std::string_view AFieldName, TExtQuery* ABasicTab) {
  if (!FTableDef) return nullptr;
  TAttribute& A = FTableDef->GetItem(AFieldName);
  // The given query is taken over only while the attribute has no detail yet, and it then works on
  // this query's state. Later calls return the one already set.
  if (DetailOf(A) == nullptr && ABasicTab != nullptr) {
    ABasicTab->SetState(State());
    A.BasicTab = ABasicTab;
  }
  Syncronize(A);
  return DetailOf(A);
}

// Moves the master's key values into the detail's conditions and reopens the detail if it was
// open. A visible attribute is a lookup field and has nothing to move.
void TExtQuery::Syncronize(TAttribute& AAttribute) {
  TExtQuery* Detail = DetailOf(AAttribute);
  if (AAttribute.Visible || Detail == nullptr) return;
  // Changes not yet written would be lost when the detail is closed below.
  if (Detail->FClient != nullptr && Detail->FClient->UpdatesPending()) Detail->FClient->ExtApplyUpdates();
  TBasicClient* MasterClient = FClient;
  TBasicClient* DetailClient = Detail->FClient;
  const bool MasterOpen = MasterClient ? MasterClient->Active() : Active();
  // No current master row means no key. For a client that is an empty dataset; for the query's own
  // rows it is the end of the data.
  const bool MasterAtEnd =
      MasterOpen && (MasterClient ? MasterClient->Eof() && MasterClient->IsEmpty() : Eof());
  auto DetailActive = [&] { return DetailClient ? DetailClient->Active() : Detail->Active(); };
  auto DetailSet = [&](bool AOpen) {
    if (DetailClient)
      DetailClient->SetActive(AOpen);
    else
      Detail->SetActive(AOpen);
  };
  if (MasterClient) MasterClient->DisableControls();
  if (DetailClient) DetailClient->DisableControls();
  // Controls come back on every way out, also when an open throws.
  struct TEnable {
    TBasicClient* M;
    TBasicClient* D;
    ~TEnable() {
      if (M) M->EnableControls();
      if (D) D->EnableControls();
    }
  } Enable{MasterClient, DetailClient};

  if (MasterAtEnd) {
    DetailSet(false);
    // Remembers who closed the detail, so it opens again as soon as the master has a row, whereas
    // one closed by its user stays closed.
    Detail->FClosedBySync = true;
  } else {
    bool Reopen = DetailActive();
    if (Reopen) DetailSet(false);
    if (Detail->FClosedBySync) {
      Detail->FClosedBySync = false;
      Reopen = true;
    }
    TTableDef* DetailDef = Detail->TableDef();
    const TFieldNames Keys(AAttribute.KeyNames);
    const TFieldNames FKeys(AAttribute.FKeyNames);
    if (DetailDef == nullptr) {
      // The other table is not in the catalogue: the detail selects nothing rather than everything.
      TSelectModeSet M = Detail->SelectMode();
      Detail->SetSelectMode(M.Include(TSelectMode::smNone));
    } else {
      // A NULL key of an earlier row turned the detail off; keys given now turn it on again.
      if (!MasterOpen || FSelectMode.Contains(TSelectMode::smAllRelated)) {
        TSelectModeSet M = Detail->SelectMode();
        if (M.Contains(TSelectMode::smNone)) Detail->SetSelectMode(M.Exclude(TSelectMode::smNone));
      }
      for (int I = 0; I < Keys.Count() && I < FKeys.Count(); ++I) {
        const std::string& K = Keys.Items(I).FieldName;
        const std::string& F = FKeys.Items(I).FieldName;
        if (!MasterOpen) {
          // A closed master passes on the key value noted for its own selection.
          DetailDef->Add(F, FTableDef->GetItem(K).FieldValue);
        } else if (FSelectMode.Contains(TSelectMode::smAllRelated)) {
          // In this mode the detail loads the rows of all master rows at once: keys 3, 5 and 8
          // give one condition "in (3,5,8)".
          TStringList Values;
          const bool Sync = FAutoSync;
          // The walk scrolls the master, and with synchronising on each step would start this
          // method again. The old setting comes back after the walk and also on an error.
          FAutoSync = false;
          try {
            if (MasterClient) {
              const int Keep = MasterClient->RecNo();
              for (MasterClient->First(); !MasterClient->Eof(); MasterClient->Next())
                Values.AddInt(MasterClient->FieldByName(K).AsString(),
                              MasterClient->FieldByName(K).AsInteger());
              if (Keep > 0) MasterClient->SetRecNo(Keep);
            } else {
              const int Keep = RecNo();
              for (First(); !Eof(); Next())
                Values.AddInt(FieldByName(K).AsString(), FieldByName(K).AsInteger());
              First();
              for (int N = 1; N < Keep; ++N) Next();
            }
          } catch (const std::exception& E) {
            FAutoSync = Sync;
            throw Exception(Format("%s.Syncronize: Field definition not defined correctly!\r\r%s",
                                   {ClassName(), std::string(E.what())}));
          }
          FAutoSync = Sync;
          DetailDef->Add(F, Values);
        } else {
          const Variant V = OpenField(K);
          TSelectModeSet M = Detail->SelectMode();
          // A NULL key switches the detail to a selection without rows; the next key with a value
          // switches it back on.
          if (HasValue(V)) {
            Detail->SetSelectMode(M.Exclude(TSelectMode::smNone));
            DetailDef->Add(F, V);
          } else {
            Detail->SetSelectMode(M.Include(TSelectMode::smNone));
          }
        }
      }
    }
    Detail->SQLChanged();
    // A detail left prepared would not have its statement rebuilt by a later change of a value.
    Detail->FPrepared = false;
    if (Reopen) DetailSet(true);
  }
  // With automatic synchronising the next scroll does the work anyway. Without it the mark spares
  // Relation a repetition until SyncronizeAll clears it.
  AAttribute.Syncronized = !FAutoSync;
}

void TExtQuery::DoAfterScroll() {
  // The details move first, so the AfterScroll handler already finds them on the new master row.
  SyncronizeAll(AutoSync());
  if (AfterScroll) AfterScroll(this);
}

void TExtQuery::SyncronizeAll(bool AValue) {
  (void)AValue;
  if (!FTableDef) return;
  for (TAttribute* A : *FTableDef) {
    // FAutoSync decides, not the argument. When it is off, the details are merely marked as out of
    // date, and Relation catches up on the next access.
    if (FAutoSync)
      Syncronize(*A);
    else
      A->Syncronized = false;
  }
}

void TExtQuery::SetAutoSync(bool Value) {
  FAutoSync = Value;
  SyncronizeAll(Value);
}

// Looks only among details that already exist and does not create one.
TExtQuery* TExtQuery::GetLookupDataset(std::string_view ATableName) const {
  if (!FTableDef) return nullptr;
  for (const TAttribute* A : *FTableDef)
    if (TExtQuery* Q = DetailOf(*A))
      if (Q->TableDef() && SameText(Q->TableDef()->TableName(), ATableName)) return Q;
  return nullptr;
}

// Gives the client fixed fields made from the definition. It works only in automatic mode and on a
// client without fields, so opening again does not add them twice.
void TExtQuery::CreateCustomFields(bool ClientOnly) {
  (void)ClientOnly; // the query's own rows have no persistent fields here
  if (!FTableDef || !FSelectMode.Contains(TSelectMode::smAuto)) return;
  TBasicClient& C = GetClient();
  if (C.FieldCount() > 0) return;
  for (TAttribute* A : *FTableDef) {
    try {
      if (A->ResultField.empty()) {
        // An attribute with key names but no result field is a relation, not a column. In custom
        // mode the data fields are left to others, and just the lookup fields are made.
        if (FSelectMode.Contains(TSelectMode::smCustom) || !A->KeyNames.empty()) continue;
        TField& F = CreateField(C, A->FieldName, A->DataType, A->FieldSize, A->Required);
        NumericAsSpecial(F, *A);
      } else if (A->Visible && C.FieldDefs().IndexOf(A->FieldName) < 0) {
        TDataSet* Lookup = nullptr;
        if (TExtQuery* Q = DetailOf(*A))
          Lookup = &Q->GetClient();
        else if (auto* D = dynamic_cast<TDataSet*>(A->BasicTab))
          Lookup = D;
        if (Lookup == nullptr && A->BasicTab == nullptr) {
          auto* Q = new TExtQuery(this, State()); // owned by this query
          Q->SetTableDef(Kalvero->TableByName(A->FTableName));
          // Stored in the attribute, so the next call uses this lookup query instead of creating
          // another.
          A->BasicTab = Q;
          Lookup = &Q->GetClient();
        }
        if (Lookup != nullptr)
          AddLookupField(C, A->FieldName, A->DataType, A->KeyNames, *Lookup, A->FKeyNames, A->ResultField,
                         A->Required, A->FieldSize);
      }
    } catch (const Exception& E) {
      // Adds the name, size and type of the attribute, which the inner error may not mention.
      throw Exception(std::string(E.what()) +
                      Format(" (Field: %s. Size: %d. DataType: %d.)",
                             {A->FieldName, A->FieldSize, static_cast<int>(A->DataType)}));
    }
  }
  // Sent after the fields exist; CreateFieldDefs of the client ends with the same message.
  C.Notify(21);
}

// Adds a data field, or returns the existing one of that name unchanged. A type that is not listed
// raises an error.
TField& CreateField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType, int ASize,
                    bool ARequired) {
  using F = TFieldType;
  if (TField* Existing = ADataSet.FindField(AFieldName)) return *Existing;
  F Type = AFieldType;
  switch (AFieldType) {
  case F::ftAutoInc:
    // A self-numbering column becomes a plain integer field whose width follows its size: 4 gives
    // ftInteger, 2 gives ftSmallint.
    if (ASize == 4)
      Type = F::ftInteger;
    else if (ASize == 2)
      Type = F::ftSmallint;
    else
      throw Exception("DataComponents.CreateField: ftAutoInc. Unknown size (" + std::to_string(ASize) + "!");
    break;
  case F::ftString:
  case F::ftSmallint:
  case F::ftInteger:
  case F::ftWord:
  case F::ftBoolean:
  case F::ftFloat:
  case F::ftCurrency:
  case F::ftBCD:
  case F::ftDate:
  case F::ftTime:
  case F::ftDateTime:
  case F::ftBytes:
  case F::ftVarBytes:
  case F::ftBlob:
  case F::ftMemo:
  case F::ftGraphic:
  case F::ftWideString:
  case F::ftLargeint:
  case F::ftADT:
  case F::ftArray:
  case F::ftReference:
  case F::ftDataSet:
  case F::ftVariant:
  case F::ftInterface:
  case F::ftIDispatch:
  case F::ftGuid:
  case F::ftTimeStamp:
  case F::ftFMTBcd:
  case F::ftWideMemo:
  case F::ftByte:
    break;
  default:
    throw Exception("DataComponents.CreateField: Unknown DataType (" +
                    std::to_string(static_cast<int>(AFieldType)) + "!");
  }
  // These types have a fixed width, so the size from the definition is dropped.
  const bool NoSize = Type == F::ftSmallint || Type == F::ftInteger || Type == F::ftBoolean ||
                      Type == F::ftFloat || Type == F::ftCurrency || Type == F::ftTimeStamp ||
                      Type == F::ftByte;
  TField& Fd = ADataSet.AddField(std::string(AFieldName), Type, NoSize ? 0 : ASize);
  if (Type == F::ftFMTBcd) Fd.Precision = 19;
  Fd.Required = ARequired;
  Fd.Visible = true;
  return Fd;
}

// Visibility and key mark have no effect here: the field is made by CreateField, and a new one is
// visible.
TField& AddField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType, bool AVisible,
                 int ASize, bool ARequired, bool AKeyField) {
  (void)AVisible;
  (void)AKeyField;
  return CreateField(ADataSet, AFieldName, AFieldType, ASize, ARequired);
}

TField& AddLookupField(TDataSet& ADataSet, std::string_view AFieldName, TFieldType AFieldType,
                       std::string_view AKeyFields, TDataSet& ALookupDataSet,
                       std::string_view ALookupKeyFields, std::string_view ALookupResultField, bool ARequired,
                       int ASize) {
  // The size -666 asks for the size of the result column. The lookup dataset is opened for this if
  // necessary, and a column that is not found gives 0.
  if (ASize == -666) {
    if (!ALookupDataSet.Active()) ALookupDataSet.Open();
    const TFieldDef* D = ALookupDataSet.FieldDefs().Find(ALookupResultField);
    ASize = D ? D->Size : 0;
  }
  if (TField* Existing = ADataSet.FindField(AFieldName)) return *Existing;
  TField& F = ADataSet.AddField(std::string(AFieldName), AFieldType, ASize, TFieldKind::fkLookup);
  F.Required = ARequired;
  F.KeyFields = AKeyFields;
  F.LookupDataSet = &ALookupDataSet;
  F.LookupKeyFields = ALookupKeyFields;
  F.LookupResultField = ALookupResultField;
  return F;
}

// Applies only to attributes marked as special and to fields with decimals. A negative precision
// leaves that of the field alone.
void NumericAsSpecial(TField& AField, const TAttribute& AAttribute) {
  using F = TFieldType;
  if (!AAttribute.IsSpecial) return;
  const F T = AField.DataType();
  if (T != F::ftBCD && T != F::ftFMTBcd && T != F::ftFloat && T != F::ftSingle && T != F::ftExtended) return;
  AField.CurrencyDisplay = AAttribute.IsCurrency;
  if (AAttribute.Precision >= 0) AField.Precision = AAttribute.Precision;
}

// --- TBasicClient ----------------------------------------------------------------------------------------

TDataSetFieldClient::~TDataSetFieldClient() {
  if (OnDestroy) OnDestroy(*this);
}

TExtQuery* TDataSetFieldClient::Query() const noexcept {
  return dynamic_cast<TExtQuery*>(Owner());
}

// Makes this client a nested one of the given master. Its query joins the master's list of nested
// details, from which the master's provider delivers the rows, and both sides ask to be told when
// the other is freed. An earlier master is undone first, or it would go on delivering the rows.
void TDataSetFieldClient::SetMasterFX(TExtQuery* AValue) {
  if (AValue == FMasterFX) return;
  TExtQuery* Q = Query();
  if (FMasterFX != nullptr) {
    if (Q != nullptr) {
      std::erase(FMasterFX->FNestedDetails, Q);
      FMasterFX->RemoveFreeNotification(Q);
    }
    RemoveFreeNotification(FMasterFX);
    SetDataSetField(nullptr);
  }
  FMasterFX = AValue;
  if (AValue == nullptr) return;
  FreeNotification(AValue);
  if (Q != nullptr && Q != AValue) {
    AValue->FNestedDetails.push_back(Q);
    AValue->FreeNotification(Q);
  }
}

void TDataSetFieldClient::Notification(TComponent* AComponent, TOperation AOperation) {
  TClientDataSet::Notification(AComponent, AOperation);
  // The master is being freed, so the pointer is dropped without calling it again.
  if (AOperation == TOperation::opRemove && AComponent == FMasterFX) FMasterFX = nullptr;
}

// Before a nested client opens, it is attached to the field in the master's client that bears the
// name of its own query. The query therefore needs a name, and that field must be a dataset field;
// both are checked with an error of their own.
void TDataSetFieldClient::SetActive(bool AValue) {
  if (AValue && !Active() && FMasterFX != nullptr && !FSettingDataSetField) {
    const TExtQuery* Q = Query();
    if (Q == nullptr || Q->Name().empty())
      throw Exception("TDataSetFieldClient..SetActive: Client.Query doesn't have a component name.");
    TField* F = nullptr;
    try {
      F = &FMasterFX->GetClient().FieldByName(Q->Name());
    } catch (const Exception& E) {
      std::string M = E.what();
      M.append("\r").append(FMasterFX->Name()).append(" cannot field DataSetField ").append(Q->Name());
      M.append("\rTDataSetFieldClient.SetActive(Value: Boolean)");
      throw Exception(M);
    }
    auto* Nested = dynamic_cast<TDataSetField*>(F);
    if (Nested == nullptr)
      throw Exception("TDataSetFieldClient..SetActive: Master Client doesn't have a TDataSetField.");
    SetDataSetField(Nested);
  }
  TClientDataSet::SetActive(AValue);
}

void TDataSetFieldClient::SetDataSetField(TDataSetField* AValue) {
  const bool Was = FSettingDataSetField;
  // Attaching the field may itself activate the client. The flag lets such a call through without
  // looking for the field again; the earlier value is restored instead of false, so nested calls
  // do not end the protection too soon.
  FSettingDataSetField = true;
  try {
    TClientDataSet::SetDataSetField(AValue);
  } catch (...) {
    FSettingDataSetField = Was;
    throw;
  }
  FSettingDataSetField = Was;
}

void TExtQuery::Notification(TComponent* AComponent, TOperation AOperation) {
  TBaseQuery::Notification(AComponent, AOperation);
  // A freed detail must leave the list, since the provider goes through it at the next read.
  if (AOperation == TOperation::opRemove)
    std::erase_if(FNestedDetails, [AComponent](const TExtQuery* D) { return D == AComponent; });
}

TBasicClient::TBasicClient(TComponent* AOwner) : TDataSetFieldClient(AOwner) {
  // A failed row keeps its change: the error is raised and nothing was written, so the caller's edit must not
  // vanish (and a retry after a reconnect sends it again).
  OnReconcileError = [this](TClientDataSet&, const EDatabaseError& E, TUpdateKind) {
    FReconciledError = E.what();
    return TReconcileAction::raSkip;
  };
}

TBasicClient::~TBasicClient() {
  // Called here because the handler casts to TBasicClient and uses its members, which are gone
  // once the base destructor runs. Clearing it afterwards keeps the base from calling it a second
  // time.
  if (OnDestroy) OnDestroy(*this);
  OnDestroy = nullptr;
}

std::unique_ptr<TClientDataSet> TBasicClient::CreateNestedDataSet() {
  return std::make_unique<TDataSetFieldClient>(nullptr);
}

// Opening creates the fixed fields before the base class opens the data, and closing drops the
// index first. The callback comes last, so the query records the state actually reached.
void TBasicClient::SetActive(bool AValue) {
  if (!AValue && !IndexName().empty()) SetIndexName({});
  if (AValue && !Active())
    if (TExtQuery* Q = Query()) Q->CreateCustomFields(false);
  TDataSetFieldClient::SetActive(AValue);
  if (OnClientActive) OnClientActive(*this);
}

void TBasicClient::DoAfterScroll() {
  TClientDataSet::DoAfterScroll();
  // Details are brought to the new row before the observers hear of the scroll.
  if (TExtQuery* Q = Query()) Q->SyncronizeAll(Q->AutoSync());
  Notify(9);
}

void TBasicClient::DoOnNewRecord() {
  TClientDataSet::DoOnNewRecord();
  // The handler may set the provisional key, so it runs before the observers are told of the row.
  if (OnNewRecord) OnNewRecord(*this);
  Notify(20);
}

int TBasicClient::ApplyOnce() {
  // Cleared first, so that an old text is not taken for the reason of this failure.
  FReconciledError.clear();
  const int Failed = TDataSetFieldClient::ApplyUpdates(0);
  if (Failed > 0 && ReRaiseReconcileError) throw Exception(FReconciledError);
  return Failed;
}

// Writes the pending changes without tolerating an error; the argument is ignored. A dead
// connection is renewed and the apply repeated once, provided no transaction is open. Other
// failures come back as one exception that also carries the assigned values and, if reconnecting
// is enabled, the SQL.
int TBasicClient::ApplyUpdates(int /*AMaxErrors*/) {
  TExtQuery* Q = Query();
  TDbState* S = Q ? Q->State() : nullptr;
  // A nested client's changes are written on its master's state.
  const TDbState* MasterState =
      DataSetField() != nullptr && MasterFX() != nullptr ? MasterFX()->State() : nullptr;
  if ((S != nullptr && !S->Writeable()) ||
      (Q != nullptr && MasterState != nullptr && !MasterState->Writeable())) {
    std::string M = Q->ClassName();
    M.append("(").append(ClassName()).append(").ApplyUpdates on ReadOnly state not permited!");
    throw Exception(M);
  }
  // A nested client's changes are its top master's: they are written when any of its rows holds one.
  TClientDataSet& Top = TopClient();
  Top.CheckBrowseMode();
  if (Top.ChangeCount() == 0) return 0;
  std::string Text;
  try {
    return ApplyOnce();
  } catch (const std::exception& E) {
    Text = ClassName();
    Text.append(".ApplyUpdates: ").append(E.what());
  }
  if (Q == nullptr) return 0;
  if (Q->TableDef()) Text.append("\r").append(Q->TableDef()->GetAssignedFieldValues());
  if (S != nullptr && Q->ReconnectEnabled) {
    // A living connection means that the statement itself failed. Repeating it would not help, so
    // just the details for the message are collected.
    if (S->IsAlive()) {
      if (S->Writeable()) Text.append("\rLast SQL: ").append(GetLastSQL(S->GetSPID()));
      Text.append("\rTExtQuery.SQL (may be incorrect SQL): ").append(Q->SQLText());
    } else {
      if (Log)
        Log->Add(TLogEntryType::letError, std::string(ClassName()) + ".ApplyUpdates reconnect", "",
                 "InTransaction;Msg", {S->InTransaction(), Text}, TParamPrintStyle::ppsBasic);
      TXState::Reconnect(S);
      // What the transaction wrote earlier was lost with the connection. Repeating this part alone
      // would leave half of it, so the caller has to start over.
      if (S->InTransaction())
        throw EBrokenConnectionException(ClassName(), "ApplyUpdates",
                                         "Broken connection (Command failed)\r" + Text);
      FReconciledError.clear();
      // Calls the base class directly, so a second failure does not start another recovery.
      const int Failed = TClientDataSet::ApplyUpdates(0);
      if (Failed > 0 && ReRaiseReconcileError)
        throw Exception(FReconciledError + Format(" (...After reconnect - Original Error: %s)", {Text}));
      // The second apply went through: that is success, whatever the first one said.
      return Failed;
    }
  }
  throw Exception(Text);
}

// Reports through RecErrCount how many changes this client held, or the number of failed rows if
// some failed. Whether there is anything to do depends on the top client, which keeps the changes
// of nested ones.
bool TBasicClient::ExtApplyUpdates(int& RecErrCount) {
  TClientDataSet& Top = TopClient();
  Top.CheckBrowseMode();
  RecErrCount = ChangeCount();
  if (Top.ChangeCount() == 0) return true;
  const int Failed = ApplyUpdates(0);
  if (Failed > 0) RecErrCount = Failed;
  return Failed == 0;
}

bool TBasicClient::UpdatesPending() {
  if (!Active()) return false;
  // A row still being edited is posted first, or its change would not be counted.
  CheckBrowseMode();
  return ChangeCount() > 0;
}

void TBasicClient::DeleteAll() {
  const bool WasDisabled = ControlsDisabled();
  DisableControls();
  try {
    First();
    while (!IsEmpty()) Delete();
  } catch (...) {
    if (!WasDisabled) EnableControls();
    throw;
  }
  if (!WasDisabled) EnableControls();
}

// Gives the dragged row the number it was dropped on: dragging 3 to 5 turns 3 into 5. Dropped on
// itself, it moves one further, so 3 becomes 4. Other rows keep their numbers, and a number of 0
// or less changes nothing.
void TBasicClient::UpdateSortNumber(int ADragNumber, int ADropNumber) {
  if (SortNumberFieldName.empty() || ADragNumber <= 0 || ADropNumber <= 0 ||
      FindField(SortNumberFieldName) == nullptr)
    return;
  if (!Locate(SortNumberFieldName, Variant(ADragNumber))) return;
  Edit();
  FieldByName(SortNumberFieldName).SetAsInteger(ADragNumber == ADropNumber ? ADropNumber + 1 : ADropNumber);
  Post();
}

// The separate flag keeps the comma after an empty first value: an empty text and "a" give ",a".
// The client is left at its end.
std::string TBasicClient::GetValuesAsCSV(std::string_view AFieldName) {
  if (!Active()) return {};
  std::string R;
  bool FirstValue = true;
  for (First(); !Eof(); Next()) {
    if (!FirstValue) R += ',';
    FirstValue = false;
    R += FieldByName(AFieldName).AsString();
  }
  return R;
}

// Goes to a record number or raises an error that shows the filter and the record count, as a
// filtered row is out of reach. False is returned only when the number matches but the dataset is
// empty.
bool TBasicClient::LocateByRecNo(int ARecNo, std::string_view AFunction) {
  std::string Kept;
  if (RecNo() != ARecNo) {
    try {
      SetRecNo(ARecNo);
    } catch (const EDatabaseError& E) {
      // Kept for the final message, because the position is checked once more before giving up.
      Kept = E.what();
    }
  }
  if (RecNo() == ARecNo) return !IsEmpty();
  const TComponent* O = Owner();
  const TExtQuery* Q = Query();
  throw Exception(Format(
      "%s.LocateByRecNo: %s: Unable to find %d RecId in %s dataset with %d records.\r(Filtered: "
      "%d Filter= \"%s\")\r\r%s",
      {ClassName(), std::string(AFunction), ARecNo, std::string(Q ? Q->ClassName() : (O ? "TComponent" : "")),
       RecordCount(), Filtered() ? 1 : 0, Filter(), Kept}));
}

// Reads the column definitions from the provider without opening the client, then makes fields
// from them. Observers are silenced meanwhile and get a single message once the fields are there.
void TBasicClient::CreateFieldDefs(bool DoCreateSQL) {
  const bool WasEnabled = FEventSubject.Enabled;
  FEventSubject.Enabled = false;
  try {
    TExtQuery* Q = Query();
    if (Q != nullptr && DoCreateSQL) {
      Q->SQLChanged();
      Q->CreateSQL();
    }
    if (Provider() != nullptr) Provider()->GetData(FieldDefs());
  } catch (...) {
    FEventSubject.Enabled = WasEnabled;
    throw;
  }
  FEventSubject.Enabled = WasEnabled;
  CreateFieldsFromDefs();
  Notify(21);
}

// Replaces structure and content with a copy of the source. The rows are matched by column
// position, and a closed source gives the structure alone. The source returns to its earlier row.
void TBasicClient::AssignClientDataset(TDataSet& ASource) {
  Close();
  FieldDefs().Clear();
  for (const TFieldDef& D : ASource.FieldDefs()) FieldDefs().Add(D.Name, D.DataType, D.Size, D.Required);
  CreateDataSet();
  const int Keep = ASource.Active() ? ASource.RecNo() : -1;
  if (!ASource.Active()) return;
  for (ASource.First(); !ASource.Eof(); ASource.Next()) {
    Append();
    for (int I = 0; I < FieldCount() && I < ASource.FieldCount(); ++I)
      Fields(I).SetValue(ASource.Fields(I).Value());
    Post();
  }
  if (Keep > 0) ASource.SetRecNo(Keep);
}

// --- Unit functions --------------------------------------------------------------------------------------

std::string GetLastSQL(int ASpid) {
  // Asks the server for the last statement of another session. It is called while a different
  // error is being reported, so a failure here gives an empty text instead of replacing that
  // error.
  TDbState* S = nullptr;
  std::string R;
  try {
    // A state of its own is needed: on the examined connection this very query would be the last
    // statement.
    S = TXState::Get("DataComponents.GetLastSQL", nullptr, false);
    TBaseQuery Q(nullptr, S);
    std::string Text = "/*DataComponents.GetLastSQL*/DBCC INPUTBUFFER (";
    Text += std::to_string(ASpid);
    Text += ')';
    Q.SQL().Add(Text);
    Q.Open();
    if (!Q.IsEmpty()) R = Q.FieldByName("EventInfo").AsString();
  } catch (...) {
    R.clear();
  }
  if (S != nullptr) {
    try {
      // The query went out of scope with the block above, so nothing uses the state any more when
      // it is given back.
      TXState::Drop(S, false);
    } catch (...) {
    }
  }
  return R;
}

} // namespace kalvero
