#include "platform/sql/tsql/TsqlTyping.h"

#include "platform/rtl/Utf8.h"

#include <bit>
#include <cstring>

namespace kalvero::sql::translate {

namespace {

// Number literals are looked at many times a statement: a plain loop over their few characters, where
// find_first_of would search its set of characters for each one.
bool HasExponent(std::string_view X) {
  for (const char C : X)
    if (C == 'e' || C == 'E') return true;
  return false;
}
bool IsWholeText(std::string_view X) {
  for (const char C : X)
    if (C == '.' || C == 'e' || C == 'E') return false;
  return true;
}
bool DigitsAndDots(std::string_view X) {
  for (const char C : X)
    if ((C < '0' || C > '9') && C != '.') return false;
  return true;
}
// Whether X, of one to eight bytes within AText (which goes on for eight from X on), is digits only: its
// bytes tested together, as most number literals are asked about this once or more.
bool ShortDigits(std::string_view X) {
  std::uint64_t W;
  std::memcpy(&W, X.data(), 8);
  if (std::endian::native != std::endian::little)
    return std::all_of(X.begin(), X.end(), [](char C) { return C >= '0' && C <= '9'; });
  constexpr std::uint64_t Zeros = 0x3030303030303030u, High = 0xF0F0F0F0F0F0F0F0u;
  const std::uint64_t Mask = ~std::uint64_t{0} >> (64 - 8 * X.size());
  // The bytes past X read as '0'; a digit's byte XOR '0' is 0 to 9, which adding 6 keeps below 16.
  const std::uint64_t V = ((W & Mask) | (Zeros & ~Mask)) ^ Zeros;
  return ((V | (V + 0x0606060606060606u)) & High) == 0;
}

} // namespace

bool TsqlTyping::HasForm(const Variant& V, const LiteralForm& AForm, std::string_view AText) {
  if (AForm.Units >= 0)
    return V.Kind() == TVarKind::String &&
           utf8::Utf16Units(V.Get<std::string>()) == static_cast<std::size_t>(AForm.Units);
  if (AForm.MaxUnits >= 0) {
    const std::string* Text = V.Kind() == TVarKind::String ? &V.Get<std::string>() : nullptr;
    // No more code units than bytes: a text that short is not counted.
    return Text && (Text->size() <= static_cast<std::size_t>(AForm.MaxUnits) ||
                    utf8::Utf16Units(*Text) <= static_cast<std::size_t>(AForm.MaxUnits));
  }
  if (AForm.Exact) {
    if (AForm.Scale < 0) return HasExponent(AText);
    int IntDigits = 0, Scale = 0;
    return WrittenDigits(AText, IntDigits, Scale) && IntDigits == AForm.IntDigits && Scale == AForm.Scale &&
           (AText.find('.') == std::string_view::npos) == AForm.Whole;
  }
  if (AForm.Scale >= 0) return FitsDecimal(AText, AForm.IntDigits, AForm.Scale);
  if (AForm.DateText)
    return V.Kind() == TVarKind::String && IsKeptDateTime(V.Get<std::string>()) == AForm.Kept;
  if (AForm.Divisor)
    return V.Kind() == TVarKind::Int64    ? (V.Get<std::int64_t>() == 0) == AForm.Zero
           : V.Kind() == TVarKind::Double ? (V.Get<double>() == 0.0) == AForm.Zero
                                          : false;
  return AForm.Whole ? V.Kind() == TVarKind::Int64 && V.Get<std::int64_t>() >= AForm.Min &&
                           V.Get<std::int64_t>() <= AForm.Max
                     : V.Kind() == TVarKind::Double;
}

std::string TsqlTyping::DateOrigin(std::size_t B, std::size_t E) const {
  if (const std::string C = ColumnRange(B, E); !C.empty()) return SqlText(C);
  return IsNumberValue(B, E) ? "0" : "NULL";
}

void TsqlTyping::CheckNumberAsDate(const TsqlTypeInfo& AType, bool AWhole, std::string_view AText) {
  if (AType.NumberAsDays) return;
  throw EDatabaseError("Operand type clash: " + TsqlTypeName(AWhole ? TsqlTypeId::Int : TsqlTypeId::Numeric) +
                           " is incompatible with " + LowerAscii(AType.Name),
                       206, "22018", "SQLite", AText);
}

const TsqlTyping::DeclaredColumn& TsqlTyping::LookUpDeclared(const std::string& AColumn) const {
  LoneName* Lone = LastLone && &LastLone->Key == &AColumn ? LastLone : nullptr;
  const auto Found =
      [&](const std::pair<const std::string, DeclaredColumn>* AEntry) -> const DeclaredColumn& {
    if (Lone) {
      Lone->Declared = AEntry;
      Lone->DeclaredGeneration = DeclaredColumns.Generation;
    }
    return AEntry->second;
  };
  for (const auto* Entry : DeclaredColumns.Recent)
    if (Entry && Entry->first == AColumn) return Found(Entry);
  const auto [It, New] = DeclaredColumns.ByName.try_emplace(AColumn);
  if (New) {
    DeclaredColumn& D = It->second;
    D.Declared = ColumnType(AColumn);
    D.Type = DeclaredTsqlType(D.Declared);
  }
  DeclaredColumns.Recent[DeclaredColumns.NextRecent++ % DeclaredColumns.Recent.size()] = &*It;
  return Found(&*It);
}

std::size_t TsqlTyping::InsertColumnMap::FindPlace(std::size_t I) const {
  // The walks ask for the literals in order: the few after the last found come first.
  std::size_t N = Hint < Places.size() && Places[Hint].first <= I ? Hint : 0;
  for (const std::size_t Last = std::min(N + 4, Places.size() - 1); N < Last && Places[N].first < I;) ++N;
  if (Places[N].first != I) {
    const auto It = std::lower_bound(Places.begin(), Places.end(), std::pair(I, std::uint32_t{0}));
    if (It == Places.end() || It->first != I) return SIZE_MAX;
    N = static_cast<std::size_t>(It - Places.begin());
  }
  Hint = N;
  return Places[N].second;
}

const TsqlTyping::DeclaredColumn& TsqlTyping::InsertDeclared(std::size_t APlace) const {
  if (InsertColumns.Declared.size() <= APlace) InsertColumns.Declared.resize(APlace + 1);
  std::optional<DeclaredColumn>& D = InsertColumns.Declared[APlace];
  if (!D) D = DeclaredOf(InsertColumns.Columns[APlace]);
  return *D;
}

const TsqlTypeInfo* TsqlTyping::ColumnRow(const std::string& AColumn) const {
  if (AColumn.empty() || !ColumnType || SawDdl) return nullptr;
  return DeclaredOf(AColumn).Type.Info;
}

bool TsqlTyping::NumberBesideIsNull(std::size_t I, std::size_t B, std::size_t E) const {
  if (I >= B + 2 && IsComparisonAt(I - 1) && IsPunct(I - 2, ')')) return true;
  return I + 3 < E && IsComparisonAt(I + 1) && IsWord(I + 2, "ISNULL") && IsPunct(I + 3, '(');
}

const std::string& TsqlTyping::DateColumnOfNumber(std::size_t I, std::size_t B, std::size_t E,
                                                  std::string_view AText) const {
  static const std::string None;
  if (!ColumnType || SawDdl) return None;
  // A literal of VALUES: its column's type is known by its place.
  const std::size_t Place = InsertColumns.Find(I);
  const std::string& Column = Place == SIZE_MAX ? LiteralColumnKey(I, B, E) : InsertColumns.Columns[Place];
  if (Place == SIZE_MAX && Column.empty()) return None;
  // What MayHoldDates and ColumnRow read, looked up once.
  const DeclaredColumn& D = Place == SIZE_MAX ? DeclaredOf(Column) : InsertDeclared(Place);
  const TsqlTypeInfo* T = D.Type.Info;
  if (D.Declared.empty() || !T || T->Storage != TsqlStorage::DateText) return None;
  CheckNumberAsDate(*T, IsWholeText(Text(I)), AText);
  NoteNumberAsDate(I, AText);
  return Column;
}

void TsqlTyping::NoteNumberAsDate(std::size_t I, std::string_view) const {
  // The column's function reads any number as days, and a day beyond the type's range is its error 8115.
  LiteralChecks.emplace_back(I, IsWholeText(Text(I)) ? LiteralForm{true, LLONG_MIN, LLONG_MAX}
                                                     : LiteralForm{false});
}

std::string TsqlTyping::DateVariableOfNumber(std::size_t I, std::size_t B, std::size_t E,
                                             std::string_view AText) const {
  const auto Operator = [&](std::size_t K) { return K >= B && K < E && IsArithAt(K); };
  if (VarTypes.empty() || (I > B && Operator(I - 1)) || Operator(I + 1)) return {};
  std::size_t V = SIZE_MAX;
  if (I >= B + 2 && IsComparisonAt(I - 1) && !(I >= B + 3 && Operator(I - 3)))
    V = I - 2;
  else if (I + 2 < E && IsComparisonAt(I + 1) && !Operator(I + 3))
    V = I + 2;
  if (V == SIZE_MAX || Tok(V).Kind != TokKind::Variable) return {};
  const auto It = VarTypes.find(LowerAscii(Text(V)));
  if (It == VarTypes.end() || !IsDateType(It->second.Name)) return {};
  CheckNumberAsDate(*FindTsqlType(It->second.Name), IsWholeText(Text(I)), AText);
  NoteNumberAsDate(I, AText);
  return It->second.Name;
}

const std::string& TsqlTyping::NewLoneColumn(std::size_t I, LoneName& A) const {
  const std::string_view Name = Text(I);
  A.Key = ColumnRange(I, I + 1);
  A.Scope = ScopeStamp;
  A.Name = Name;
  A.Declared = nullptr;
  return A.Key;
}

const std::string& TsqlTyping::NeighbourStartingAt(std::size_t I, std::size_t E) const {
  // ColumnKeyStartingAt of a name that nothing qualifies, calls or follows with an operator: ColumnRange(I,
  // I + 1).
  if (I < E && IsNameToken(I) &&
      !(I + 1 < E &&
        (IsPunct(I + 1, '.') || IsPunct(I + 1, '(') || IsArithAt(I + 1) || IsWord(I + 1, "COLLATE"))))
    return LoneColumn(I);
  return NeighbourKey = ColumnKeyStartingAt(I, E);
}

std::string TsqlTyping::LiteralColumn(std::size_t I, std::size_t B, std::size_t E) const {
  return LiteralColumnKey(I, B, E);
}

const std::string& TsqlTyping::LiteralColumnKey(std::size_t I, std::size_t B, std::size_t E) const {
  static const std::string None;
  if (const std::size_t Place = InsertColumns.Find(I); Place != SIZE_MAX) return InsertColumns.Columns[Place];
  if ((I > B && IsArithAt(I - 1)) || (I + 1 < E && (IsArithAt(I + 1) || IsWord(I + 1, "COLLATE"))))
    return None;
  if (I >= B + 2 && IsComparisonAt(I - 1)) return NeighbourEndingAt(I - 2, B);
  if (I + 2 < E && IsComparisonAt(I + 1)) return NeighbourStartingAt(I + 2, E);
  std::size_t K = I;
  if (K >= B + 3 && IsWord(K - 1, "AND") && (IsTextOperand(K - 2) || Tok(K - 2).Kind == TokKind::Number) &&
      IsWord(K - 3, "BETWEEN"))
    K -= 2;
  if (K >= B + 2 && IsWord(K - 1, "BETWEEN")) {
    std::size_t C = K - 2;
    if (C > B && IsWord(C, "NOT")) --C;
    return NeighbourEndingAt(C, B);
  }
  K = I;
  // A list's literals are met in order: the walk back stops at the one before, whose walk is known.
  while (K >= B + 2 && IsPunct(K - 1, ',') && IsTextOperand(K - 2)) {
    if (ListWalk.From == B && ListWalk.At == K - 2) {
      K = ListWalk.Start;
      break;
    }
    K -= 2;
  }
  ListWalk = {B, I, K};
  if (K >= B + 3 && IsPunct(K - 1, '(') && IsWord(K - 2, "IN")) {
    std::size_t C = K - 3;
    if (C > B && IsWord(C, "NOT")) --C;
    return NeighbourEndingAt(C, B);
  }
  return None;
}

void TsqlTyping::CheckIntLiterals(std::size_t AOp, std::size_t B, std::size_t E,
                                  std::string_view AText) const {
  const auto IntLiteral = [&](std::size_t K, long long& N) {
    if (K < B || K >= E || !IsLiteral(K) || Tok(K).Kind != TokKind::Number) return false;
    const std::string_view X = Text(K);
    const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
    return R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= INT32_MIN && N <= INT32_MAX;
  };
  long long A = 0, C = 0;
  if (AOp < B + 1 || !IntLiteral(AOp - 1, A) || !IntLiteral(AOp + 1, C)) return;
  const char Op = S[Tok(AOp).Pos];
  // Both literals are the operator's own operands: no operator binds either of them first.
  if (AOp >= B + 2 && (IsArithAt(AOp - 2) || IsPunct(AOp - 2, '~'))) {
    const bool Additive = IsPunct(AOp - 2, '+') || IsPunct(AOp - 2, '-');
    if (Op != '*' || !Additive || !IsBinaryAt(AOp - 2, B)) return; // "a + 2 * 3" leaves 2 * 3 whole
  }
  if (Op != '*' && AOp + 2 < E && (IsPunct(AOp + 2, '*') || IsPunct(AOp + 2, '/') || IsPunct(AOp + 2, '%')))
    return;
  const long long R = Op == '+' ? A + C : Op == '-' ? A - C : A * C;
  if (R < INT32_MIN || R > INT32_MAX)
    throw EDatabaseError(TsqlOverflowText("int"), 8115, "22003", "SQLite", AText);
}

bool TsqlTyping::IsConversionTo(std::size_t B, std::size_t E, TypeTest ATest) const {
  const auto Named = [&](std::size_t K) {
    if (!IsIdent(K)) return false;
    const TsqlTypeInfo* T = FindTsqlType(IdentName(S, Tok(K)));
    return T && ATest(*T);
  };
  if (IsCallOf(B, E, "CONVERT")) return Named(B + 2);
  if (IsCallOf(B, E, "CAST")) return E >= B + 5 && IsWord(E - 3, "AS") && Named(E - 2);
  return false;
}

bool TsqlTyping::IsDateExpression(std::size_t B, std::size_t E) const {
  return (E == B + 3 && (IsWord(B, "GETDATE") || IsWord(B, "GETUTCDATE")) && IsPunct(B + 1, '(')) ||
         (E == B + 1 && IsWord(B, "CURRENT_TIMESTAMP")) || IsCallOf(B, E, "DATEADD") ||
         IsConversionTo(B, E, IsDateRow);
}

bool TsqlTyping::IsMoneyArgument(std::size_t I) const {
  const auto Money = [&](std::size_t K) {
    const TsqlTypeInfo* T = IsIdent(K) ? FindTsqlType(IdentName(S, Tok(K))) : nullptr;
    return T && IsMoneyRow(*T);
  };
  const std::size_t L = I > 0 && (IsPunct(I - 1, '-') || IsPunct(I - 1, '+')) ? I - 1 : I;
  return (L >= 2 && IsWord(L - 2, "CAST") && IsPunct(L - 1, '(') && IsWord(I + 1, "AS") && Money(I + 2) &&
          IsPunct(I + 3, ')')) ||
         (L >= 4 && IsWord(L - 4, "CONVERT") && IsPunct(L - 3, '(') && Money(L - 2) && IsPunct(L - 1, ',') &&
          IsPunct(I + 1, ')'));
}

TsqlType TsqlTyping::TypedOperand(std::size_t AOp, bool ARight) const {
  const auto It = OperandTypes.find(AOp);
  if (It == OperandTypes.end()) return {};
  return ARight ? It->second.second : It->second.first;
}

std::string TsqlTyping::NegatedType(std::size_t AAt, bool AWholeOnly) const {
  const auto It = OperandTypes.find(AAt);
  if (It == OperandTypes.end()) return {};
  const TsqlType& T = It->second.first;
  if (!T) return "NULL";
  return AWholeOnly && !T.Info->IsWhole() ? std::string() : "'" + std::string(T.Info->Name) + "'";
}

bool TsqlTyping::OperandIs(std::size_t AOp, bool ARight, TypeTest ATest) const {
  const TsqlType T = TypedOperand(AOp, ARight);
  return T && ATest(*T.Info);
}

bool TsqlTyping::IsColumnOf(std::size_t B, std::size_t E, TypeTest ATest) const {
  const TsqlTypeInfo* T = ColumnRow(ColumnRange(B, E));
  return T && ATest(*T);
}

TsqlTyping::TypeKind TsqlTyping::Combined(TypeKind A, TypeKind C) {
  return A == TypeKind::Other || C == TypeKind::Other       ? TypeKind::Other
         : A == TypeKind::Unknown || C == TypeKind::Unknown ? TypeKind::Unknown
                                                            : TypeKind::Int;
}

TsqlTyping::TypeKind TsqlTyping::KindOfType(std::string_view ADeclared) {
  if (ADeclared.empty()) return TypeKind::Unknown;
  return KindOfRow(TsqlTypeOf(ADeclared));
}

TsqlTyping::TypeKind TsqlTyping::KindOfRow(const TsqlTypeInfo* T) {
  if (T && IsIntRow(*T)) return TypeKind::Int; // what the server adds to an int is an int
  // A text takes the type of the number beside it.
  return T && T->IsCharacter() ? TypeKind::Unknown : TypeKind::Other;
}

TsqlTyping::TypeKind TsqlTyping::OperandKind(std::size_t B, std::size_t E, std::size_t AOp,
                                             bool ARight) const {
  const TypeKind K = KindOf(B, E);
  if (K != TypeKind::Unknown) return K;
  const TsqlType T = TypedOperand(AOp, ARight);
  return T ? KindOfRow(T.Info) : K;
}

TsqlTyping::TypeKind TsqlTyping::KindOf(std::size_t B, std::size_t E, int ADepth) const {
  while (B < E && (IsPunct(B, '-') || IsPunct(B, '+'))) ++B; // a sign keeps the type
  if (B >= E || E - B > 64 || ADepth > 8) return TypeKind::Unknown;
  if (E == B + 1) {
    const Token& K = Tok(B);
    if (K.Kind == TokKind::Number && IsLiteral(B)) {
      const std::string_view X = Text(B);
      long long N = 0;
      const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
      const bool Whole = R.ec == std::errc() && R.ptr == X.data() + X.size();
      // A repeated statement takes over this translation only with a literal of the same kind.
      const LiteralForm Form = !Whole          ? LiteralForm{false}
                               : N > INT32_MAX ? LiteralForm{true, INT32_MAX + 1LL, LLONG_MAX}
                               : N < INT32_MIN ? LiteralForm{true, LLONG_MIN, INT32_MIN - 1LL}
                                               : IntForm();
      LiteralChecks.emplace_back(B, Form);
      return Whole && N >= INT32_MIN && N <= INT32_MAX ? TypeKind::Int : TypeKind::Other;
    }
    if (K.Kind == TokKind::Variable) {
      const auto It = VarTypes.find(LowerAscii(Text(B)));
      return It == VarTypes.end() ? TypeKind::Unknown : KindOfType(It->second.Name);
    }
    if (IsWord(B, "NULL")) return TypeKind::Other; // the result is NULL whatever the type
  }
  if (const std::string Column = ColumnRange(B, E); !Column.empty())
    return !ColumnType || SawDdl ? TypeKind::Unknown : KindOfType(ColumnType(Column));
  if (IsPunct(B, '(') && CloseOf(B, E) == E - 1) return KindOf(B + 1, E - 1, ADepth + 1);
  if (IsIdent(B) && IsPunct(B + 1, '(') && CloseOf(B + 1, E) == E - 1) {
    if (IsWord(B, "COUNT") || IsConversionTo(B, E, IsIntRow)) return TypeKind::Int;
    if (IsWord(B, "CAST") || IsWord(B, "CONVERT")) return TypeKind::Other;
    if (IsWord(B, "ISNULL")) { // the type of its first argument
      const std::size_t Comma = ItemEnd(B + 2, E - 1);
      return Comma < E - 1 ? KindOf(B + 2, Comma, ADepth + 1) : TypeKind::Unknown;
    }
    return TypeKind::Unknown;
  }
  // Operands joined by + - * / %: int where all of them are.
  TypeKind Kind = TypeKind::Int;
  std::size_t Start = B;
  int Depth = 0;
  for (std::size_t K = B; K < E; ++K) {
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')'))
      --Depth;
    else if (Depth == 0 && K > Start && Tok(K).Kind == TokKind::Punct && Tok(K).Len == 1 &&
             std::string_view("+-*/%").find(S[Tok(K).Pos]) != std::string_view::npos && IsBinaryAt(K, B)) {
      Kind = Combined(Kind, KindOf(Start, K, ADepth + 1));
      Start = K + 1;
    }
  }
  if (Start == B) return TypeKind::Unknown; // not an arithmetic expression
  return Combined(Kind, KindOf(Start, E, ADepth + 1));
}

TsqlTyping::NumericShape TsqlTyping::OperandShape(std::size_t L, std::size_t AOp, std::size_t R,
                                                  bool ARight) const {
  const NumericShape X = ARight ? ShapeOf(AOp + 1, R + 1) : ShapeOf(L, AOp);
  if (X.K != NumericShape::Unknown) return X;
  const TsqlType T = TypedOperand(AOp, ARight);
  if (!T) return X;
  if (T.Info->Family == TsqlFamily::Approximate) return {NumericShape::Float};
  if (T.Info->Family == TsqlFamily::Decimal)
    return T.Precision > 0 ? NumericShape{NumericShape::Decimal, T.Precision, T.Scale}
                           : NumericShape{NumericShape::Decimal, 0, StoredScale};
  if (T.Info->Family == TsqlFamily::Money) return {NumericShape::Money, T.Info->Digits, 4};
  if (T.Info->IsWhole()) return {NumericShape::Whole, T.Info->Digits, 0};
  return X;
}

TsqlType TsqlTyping::ShapeType(const NumericShape& AShape) {
  switch (AShape.K) {
  case NumericShape::Decimal:
    return {&TsqlTypeRow(TsqlTypeId::Decimal), 0, AShape.P, AShape.S};
  case NumericShape::Money:
    return {&TsqlTypeRow(AShape.P == TsqlTypeRow(TsqlTypeId::Money).Digits ? TsqlTypeId::Money
                                                                           : TsqlTypeId::SmallMoney)};
  case NumericShape::Whole:
    for (const TsqlTypeInfo& T : TsqlTypes())
      if (T.Family == TsqlFamily::Integer && T.Digits == AShape.P) return {&T};
    return {&TsqlTypeRow(TsqlTypeId::Int)};
  default:
    return {};
  }
}

TsqlTyping::NumericShape TsqlTyping::ShapeOfType(std::string_view ADeclared) {
  const TsqlTypeInfo* T = TsqlTypeOf(ADeclared);
  if (!T) return {};
  if (T->Family == TsqlFamily::Approximate) return {NumericShape::Float};
  if (T->Family == TsqlFamily::Decimal) {
    // A product database declares its decimals without a scale and keeps what is stored into them.
    if (ADeclared.find(',') == std::string_view::npos) return {};
    int IntDigits = 0, Scale = 0;
    DecimalDigits(ADeclared, IntDigits, Scale);
    return {NumericShape::Decimal, IntDigits + Scale, Scale};
  }
  if (T->Family == TsqlFamily::Money) return {NumericShape::Money, T->Digits, 4};
  if (T->IsWhole()) return {NumericShape::Whole, T->Digits, 0};
  return {};
}

TsqlTyping::NumericShape TsqlTyping::ShapeOf(std::size_t B, std::size_t E) const {
  while (B < E && (IsPunct(B, '-') || IsPunct(B, '+'))) ++B;
  while (E > B + 2 && IsPunct(B, '(') && CloseOf(B, E) == E - 1) ++B, --E;
  if (E == B + 1 && IsLiteral(B) && Tok(B).Kind == TokKind::Number) {
    const std::string_view X = Text(B);
    if (HasExponent(X)) {
      LiteralForm Form{false};
      Form.Exact = true;
      LiteralChecks.emplace_back(B, Form);
      return {NumericShape::Float};
    }
    if (LiteralFits(B, IntForm())) {
      LiteralChecks.emplace_back(B, IntForm());
      return {NumericShape::Whole, 10, 0};
    }
    // A numeric literal of as many digits and decimals as it is written with: a repeated statement takes
    // over this translation only with a literal of the same.
    int IntDigits = 0, Scale = 0;
    if (!WrittenDigits(X, IntDigits, Scale)) return {};
    LiteralForm Form{false};
    Form.Whole = X.find('.') == std::string_view::npos;
    Form.Scale = Scale;
    Form.IntDigits = IntDigits;
    Form.Exact = true;
    LiteralChecks.emplace_back(B, Form);
    return {NumericShape::Decimal, std::max(IntDigits + Scale, 1), Scale};
  }
  if (E == B + 1 && Tok(B).Kind == TokKind::Variable) {
    const auto It = VarTypes.find(LowerAscii(Text(B)));
    return It == VarTypes.end() ? NumericShape{} : ShapeOfType(It->second.Name);
  }
  if (const std::string Column = ColumnRange(B, E); !Column.empty())
    return !ColumnType || SawDdl ? NumericShape{} : ShapeOfType(ColumnType(Column));
  if (IsConversionTo(B, E, IsApproximateRow)) return {NumericShape::Float};
  if (IsConversionTo(B, E, IsMoneyRow))
    return {NumericShape::Money, TsqlTypeRow(TsqlTypeId::Money).Digits, 4};
  return {};
}

std::string TsqlTyping::DecimalQuotient(std::size_t L, std::size_t I, std::size_t R,
                                        std::string_view AText) const {
  // A decimal of no known scale is divided as a value of unknown type.
  const auto Known = [&](bool ARight) {
    const NumericShape X = OperandShape(L, I, R, ARight);
    return X.S == StoredScale ? NumericShape{} : X;
  };
  const NumericShape A = Known(false), C = Known(true);
  if (A.K == NumericShape::Float || C.K == NumericShape::Float) return {};
  if (A.K != NumericShape::Decimal && C.K != NumericShape::Decimal) return {};
  if (A.K == NumericShape::Unknown || C.K == NumericShape::Unknown)
    Refuse("/ of a decimal number and a value of unknown type", AText);
  const int Integral = A.P - A.S + C.S;
  int Scale = std::max(6, A.S + C.P + 1);
  if (Integral + Scale > 38) Scale = Integral <= 32 ? std::min(Scale, 38 - Integral) : std::min(Scale, 6);
  return ", " + std::to_string(A.S) + ", " + std::to_string(C.S) + ", " + std::to_string(Scale);
}

std::string TsqlTyping::DecimalOperands(std::size_t L, std::size_t I, std::size_t R) const {
  const NumericShape A = OperandShape(L, I, R, false), C = OperandShape(L, I, R, true);
  const auto Exact = [](const NumericShape& X) {
    return X.K == NumericShape::Decimal || X.K == NumericShape::Money || X.K == NumericShape::Whole;
  };
  if (!Exact(A) || !Exact(C) || (A.K == NumericShape::Whole && C.K == NumericShape::Whole)) return {};
  const TsqlRule Rule = TsqlArithmeticRule(Text(I), ShapeType(A), ShapeType(C));
  if (Rule.Outcome != TsqlRule::Kind::Result) return {};
  const bool Money = Rule.Type.IsFamily(TsqlFamily::Money);
  return ", " + std::to_string(A.S) + ", " + std::to_string(C.S) + ", " +
         std::to_string(Money                     ? 4
                        : Rule.Type.Precision > 0 ? Rule.Type.Scale
                                                  : StoredScale) +
         (!Money                            ? ", 0"
          : Rule.Type.Is(TsqlTypeId::Money) ? ", 1"
                                            : ", 2");
}

std::vector<TsqlTyping::ArithOp> TsqlTyping::ArithOps(std::size_t B, std::size_t E,
                                                      std::string_view AText) const {
  std::vector<ArithOp> Ops;
  // Where the left operand of each operator found so far starts, by the operator's place: the walk of an
  // operator in a long chain "a + b + c ..." stops at the one before it instead of going back to the start.
  std::vector<std::size_t> LeftOf;
  for (std::size_t I = B; I < E; ++I) {
    // Only arithmetic operators (KwArith) do anything here, and most tokens are none: they are passed by
    // their classes in a loop of their own.
    const std::uint32_t* const Classes = Kw.data();
    for (const std::size_t First = Base; I < E && (Classes[I - First] & KwArith) == 0;) ++I;
    if (I == E) break;
    if (Tok(I).Kind != TokKind::Punct || Tok(I).Len != 1) continue;
    const char C = S[Tok(I).Pos];
    const bool Additive = C == '+' || C == '-';
    if ((Additive || C == '*') && IsBinaryAt(I, B)) CheckIntLiterals(I, B, E, AText);
    if ((!Additive && C != '*' && C != '/' && C != '%') || !IsBinaryAt(I, B)) continue;
    const auto Mul = [&](std::size_t K) {
      return K < E && (IsPunct(K, '*') || IsPunct(K, '/') || IsPunct(K, '%')) && IsBinaryAt(K, B);
    };
    const auto AnyOp = [&](std::size_t K) {
      return Mul(K) ||
             ((IsPunct(K, '+') || IsPunct(K, '-') || IsPunct(K, '&') || IsPunct(K, '|') || IsPunct(K, '^')) &&
              IsBinaryAt(K, B));
    };
    if (LeftOf.empty()) LeftOf.assign(E - B, SIZE_MAX);
    std::size_t L = OperandStart(I - 1, B, AText);
    while (L >= B + 2 && (Additive ? AnyOp(L - 1) : Mul(L - 1))) {
      // An operator of the same kind before it has walked the rest already ("+" and "-" over both kinds,
      // "*", "/" and "%" over "*", "/" and "%").
      const std::size_t Known = LeftOf[L - 1 - B];
      const char Before = S[Tok(L - 1).Pos];
      if (Known != SIZE_MAX && Additive == (Before == '+' || Before == '-')) {
        L = Known;
        break;
      }
      L = OperandStart(L - 2, B, AText);
    }
    LeftOf[I - B] = L;
    std::size_t R = OperandEnd(I + 1, E, AText);
    while (Additive && Mul(R + 1)) R = OperandEnd(R + 2, E, AText);
    const auto Single = [&](std::size_t K, TokKind A, TokKind Bk = TokKind::Number) {
      return Tok(K).Kind == A || Tok(K).Kind == Bk;
    };
    // The server adds and subtracts days with a datetime and reads a text beside one as a date; a quotient
    // of money keeps four decimals by its own rule; two bit values follow bit's own rules, not int's.
    // (Operands the typing pass typed: its rules refuse the same.)
    if ((C == '+' || C == '-') && (IsDateExpression(L, I) || IsDateExpression(I + 1, R + 1) ||
                                   OperandIs(I, false, IsDateRow) || OperandIs(I, true, IsDateRow)))
      Refuse(C == '+' ? "+ with a datetime value" : "- with a datetime value", AText);
    if (C == '/' && (IsMoneyExpression(L, I) || IsMoneyExpression(I + 1, R + 1) ||
                     OperandIs(I, false, IsMoneyRow) || OperandIs(I, true, IsMoneyRow)))
      Refuse("division of a MONEY value", AText);
    if ((IsBitExpression(L, I) || OperandIs(I, false, IsBitRow)) &&
        (IsBitExpression(I + 1, R + 1) || OperandIs(I, true, IsBitRow)))
      Refuse("arithmetic of two BIT values", AText);
    if (C == '+')
      if (std::string Tail = TextAddLimit(I); !Tail.empty()) {
        Ops.push_back(ArithOp{L, I, R, FnTextAdd, false, std::move(Tail)});
        continue;
      }
    const bool Simple = L == I - 1 && R == I + 1;
    const bool Texts = Simple && Single(L, TokKind::String, TokKind::NString) &&
                       Single(R, TokKind::String, TokKind::NString);
    if ((C == '-' || C == '*' || C == '+') && !Texts) {
      if (std::string Tail = DecimalOperands(L, I, R); !Tail.empty()) {
        Ops.push_back(ArithOp{L, I, R,
                              C == '+'   ? FnDecimalAdd
                              : C == '-' ? FnDecimalSubtract
                                         : FnDecimalMultiply,
                              false, std::move(Tail)});
        continue;
      }
      // Whole numbers that the server types as int stay in the int range; of operands whose types are not
      // known a result beyond it is refused. Where one has a wider type, SQLite's result is the server's.
      const TypeKind Left = OperandKind(L, I, I, false), Right = OperandKind(I + 1, R + 1, I, true);
      const bool Ints = Left == TypeKind::Int && Right == TypeKind::Int;
      if (Ints || (Left != TypeKind::Other && Right != TypeKind::Other)) {
        Ops.push_back(ArithOp{L, I, R,
                              C == '+'   ? (Ints ? FnIntAdd : FnAnyAdd)
                              : C == '-' ? (Ints ? FnIntSubtract : FnAnySubtract)
                                         : (Ints ? FnIntMultiply : FnAnyMultiply)});
        continue;
      }
      // Where one has a wider type, SQLite's result is the server's within 64 bits; beyond them SQLite
      // would go on in a REAL. A bigint beside a bigint or an int is a bigint.
      const auto IsBigint = [&](std::size_t B, std::size_t E, TypeKind AKind, bool ARight) {
        return AKind == TypeKind::Int || IsConversionTo(B, E, IsBigintRow) ||
               OperandIs(I, ARight, IsBigintRow);
      };
      const bool Bigints = IsBigint(L, I, Left, false) && IsBigint(I + 1, R + 1, Right, true);
      Ops.push_back(ArithOp{L, I, R,
                            C == '+'   ? (Bigints ? FnBigintAdd : FnWideAdd)
                            : C == '-' ? (Bigints ? FnBigintSubtract : FnWideSubtract)
                                       : (Bigints ? FnBigintMultiply : FnWideMultiply)});
      continue;
    }
    if (C == '/') {
      if (std::string Tail = DecimalQuotient(L, I, R, AText); !Tail.empty()) {
        Ops.push_back(ArithOp{L, I, R, FnDecimalDivide, false, std::move(Tail)});
        continue;
      }
    }
    if (Simple && Single(L, TokKind::Number) && Single(R, TokKind::Number) && NativeOperands(C, L, R))
      continue; // two numbers: SQLite's operator gives the server's result
    const char* Fn = C == '+' ? FnAdd : C == '/' ? FnDivide : FnModulo;
    if (C == '/') { // a quotient of ints stays in the int range, as a sum does
      const TypeKind Left = OperandKind(L, I, I, false), Right = OperandKind(I + 1, R + 1, I, true);
      if (Left == TypeKind::Int && Right == TypeKind::Int)
        Fn = FnIntDivide;
      else if (Left != TypeKind::Other && Right != TypeKind::Other)
        Fn = FnAnyDivide;
    }
    if (Texts) Fn = nullptr;
    Ops.push_back(ArithOp{L, I, R, Fn});
  }
  return Ops;
}

bool TsqlTyping::NativeOperands(char C, std::size_t L, std::size_t R) const {
  if (C == '+') return true;
  Variant V;
  if (!IsLiteral(R) || !LiteralValue(R, V)) return false;
  LiteralForm Divisor{true, LLONG_MIN, LLONG_MAX, false, false, true, true};
  Divisor.Zero = HasForm(V, Divisor);
  LiteralChecks.emplace_back(R, Divisor);
  if (C != '%') return !Divisor.Zero;
  bool Whole = true;
  for (const std::size_t K : {L, R}) {
    if (!IsLiteral(K)) return false;
    const bool Fits = LiteralFits(K, LiteralForm{});
    LiteralChecks.emplace_back(K, LiteralForm{Fits});
    Whole = Whole && Fits;
  }
  return Whole && !Divisor.Zero;
}

std::string TsqlTyping::StoreType(const std::string& AColumn, std::size_t VB, std::size_t VE) {
  if (!Native || !ColumnType || SawDdl || AColumn.empty() || VB >= VE) return {};
  return StoreTypeOf(DeclaredOf(AColumn), VB, VE);
}

std::string TsqlTyping::StoreTypeOf(const DeclaredColumn& Column, std::size_t VB, std::size_t VE) {
  const std::string& Declared = Column.Declared;
  const TsqlTypeInfo* Row = Column.Type.Info;
  if (!Row) return {};
  // A value whose type is not known here is refused all the same where the column's type takes none.
  if (!TsqlStoresInto(Column.Type) && !NullValue(VB, VE))
    Apply(TsqlStoreRule(Column.Type, {}), StatementText(VB, VE));
  if (Semantics)
    if (const Typed From = StoreSource(VB, VE); From.Type) {
      const TsqlType& To = Column.Type;
      Store(To, From, StatementText(VB, VE));
      if (std::optional<std::string> Type = TypedStore(To, From, VB, VE)) return *std::move(Type);
    }
  const std::string Type(Row->Name);
  if (Row->IsDate()) {
    // A number other than an unsigned literal (FnColumnValue reads those) goes in as the days it stands
    // for, where SQLite would keep the number, to be read later as a yyyymmdd an outside tool wrote.
    if ((VE == VB + 1 && IsLiteral(VB)) || !IsNumberValue(VB, VE)) return {};
    if (!Row->NumberAsDays)
      CheckNumberAsDate(*Row, ShapeOf(VB, VE).K == NumericShape::Whole, StatementText(VB, VE));
    return Type;
  }
  const bool Whole = Row->IsWhole();
  const bool Decimal = Row->Family == TsqlFamily::Decimal;
  if (!Row->IsNumeric()) return {};
  if (VE == VB + 1 && IsWord(VB, "NULL")) return {};
  if (Decimal) {
    if (Declared.find('(') == std::string::npos) return {};
    // The server rounds what it stores to the column's scale; a REAL keeps every decimal, so only a number
    // literal that the column holds as written is stored. (A product database declares its decimal columns
    // without their scale, which only the server's own schema knows; they keep what is stored.)
    LiteralForm Form;
    DecimalDigits(Declared, Form.IntDigits, Form.Scale);
    if (const std::string Source = ColumnRange(VB, VE);
        !Source.empty() && UpperAscii(ColumnType(Source)) == UpperAscii(Declared))
      return {};
    if (VE != VB + 1 || !IsLiteral(VB) || Tok(VB).Kind != TokKind::Number ||
        !FitsDecimal(Text(VB), Form.IntDigits, Form.Scale))
      Refuse("a value stored into a DECIMAL column other than a number literal of its scale",
             StatementText(VB, VE));
    LiteralChecks.emplace_back(VB, Form);
    return {};
  }
  if (VE == VB + 1 && IsLiteral(VB) && Tok(VB).Kind == TokKind::Number) {
    if (Row->Family == TsqlFamily::Money) { // a whole amount in range is stored as it stands, one with
                                            // decimals rounded to four
      if (!LiteralFits(VB, FormOf(*Row))) return Type;
      LiteralChecks.emplace_back(VB, FormOf(*Row));
      return {};
    }
    if (!Whole) return {};
    const LiteralForm Form = FormOf(*Row);
    if (LiteralFits(VB, Form)) {
      LiteralChecks.emplace_back(VB, Form);
      return {};
    }
  }
  return Type;
}

void TsqlTyping::DecimalDigits(std::string_view ADeclared, int& AIntDigits, int& AScale) {
  int Precision = 18;
  AScale = 0;
  if (const std::size_t Open = ADeclared.find('('); Open != std::string_view::npos) {
    const char* P = ADeclared.data() + Open + 1;
    const char* End = ADeclared.data() + ADeclared.size();
    while (P < End && *P == ' ') ++P;
    P = std::from_chars(P, End, Precision).ptr;
    while (P < End && *P == ' ') ++P;
    if (P < End && *P == ',') {
      ++P;
      while (P < End && *P == ' ') ++P;
      std::from_chars(P, End, AScale);
    }
  }
  AIntDigits = Precision - AScale;
}

bool TsqlTyping::WrittenDigits(std::string_view AText, int& AIntDigits, int& AScale) {
  if (!DigitsAndDots(AText)) return false;
  const std::size_t Dot = std::min(AText.find('.'), AText.size());
  AIntDigits = static_cast<int>(Dot - std::min(AText.find_first_not_of('0'), Dot));
  AScale = Dot < AText.size() ? static_cast<int>(AText.size() - Dot - 1) : 0;
  return true;
}

bool TsqlTyping::FitsDecimal(std::string_view AText, int AIntDigits, int AScale) {
  if (HasExponent(AText)) return false;
  const std::size_t Dot = std::min(AText.find('.'), AText.size());
  const std::size_t Lead = std::min(AText.find_first_not_of('0'), Dot);
  const std::size_t Decimals = Dot < AText.size() ? AText.size() - Dot - 1 : 0;
  return Dot - Lead <= static_cast<std::size_t>(std::max(AIntDigits, 0)) &&
         Decimals <= static_cast<std::size_t>(AScale) && DigitsAndDots(AText);
}

LiteralForm TsqlTyping::FormOf(const TsqlTypeInfo& AType) {
  if (AType.Family == TsqlFamily::Decimal) return {false};
  if (AType.IsWhole()) return {true, AType.Min, AType.Max};
  if (AType.Family == TsqlFamily::Money) return {true, AType.Min / 10000, AType.Max / 10000};
  return {};
}

bool TsqlTyping::LiteralFits(std::size_t K, const LiteralForm& AForm) const {
  if (!IsLiteral(K) || Tok(K).Kind != TokKind::Number) return false;
  const std::string_view X = Text(K);
  // One pass over its characters: whether it is whole (no point, no exponent), and digits only.
  bool Whole = true, Digits = true;
  for (const char C : X) {
    if (C == '.' || C == 'e' || C == 'E') {
      Whole = false;
      break;
    }
    Digits = Digits && C >= '0' && C <= '9';
  }
  if (Whole != AForm.Whole) return false;
  if (!Whole) return true;
  // A whole literal beyond 64 bits is none of the whole types' (SQLite would read it as a REAL).
  long long N = 0;
  if (Digits && !X.empty() && X.size() <= 18) {
    // Up to 18 digits fit 64 bits: read in a plain loop, as from_chars would read them.
    for (const char C : X) N = N * 10 + (C - '0');
    return N >= AForm.Min && N <= AForm.Max;
  }
  const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
  return R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= AForm.Min && N <= AForm.Max;
}

bool TsqlTyping::NumberSource(std::size_t VB) const {
  if (StoreSources.empty()) return false;
  const auto It = StoreSources.find(VB);
  return It != StoreSources.end() && It->second.Info->IsNumeric();
}

void TsqlTyping::MapInsertColumns(std::size_t B, std::size_t E) {
  std::size_t I = B + 1;
  if (IsWord(I, "INTO")) ++I;
  std::size_t J = 0;
  const std::string Table = LowerAscii(TableNameAt(I, J));
  if (Table.empty() || Table.find_first_of("|,'") != std::string::npos) return;
  const bool Stored = Native && ColumnType && !SawDdl; // StoreType's values: their columns' types are known
  std::vector<std::string> Columns;
  if (IsPunct(J, '(')) {
    std::vector<std::pair<std::size_t, std::size_t>> Cols;
    J = Arguments(J, E, Cols, {}) + 1;
    for (const auto& [CB, CE] : Cols)
      Columns.push_back(CE == CB + 1 ? LowerAscii(IdentName(S, Tok(CB))) : "");
  }
  if (IsWord(J, "SELECT")) {
    NoteTypedValues = false; // the walk meets an item of the SELECT otherwise than its value
    MapInsertSelect(Table, Columns, J, E);
    return;
  }
  if (!IsWord(J, "VALUES")) return;
  InsertColumns.clear();
  // Each place's column ("table|column", empty for none), made once for all the rows, as InsertColumns's
  // places.
  std::vector<std::string>& Keys = InsertColumns.Columns;
  std::vector<std::pair<std::size_t, std::size_t>> Values;
  // A text literal is stored alike whatever it holds (its type is varchar or nvarchar, and no rule reads
  // its value): each place's first of either kind decides the store of the others.
  struct TextStore {
    bool Known = false;
    std::optional<TypedValue> Source; // what StoreSource noted of the first, for the walk
    std::string Type;
  };
  std::vector<std::array<TextStore, 2>> TextStores;
  for (++J; IsPunct(J, '('); J += 2) {
    const std::size_t Open = J, First = TypedValues.size();
    Values.clear();
    J = Arguments(J, E, Values, {});
    for (std::size_t K = Keys.size(); K < Values.size(); ++K) {
      const std::string Column = Columns.empty()      ? "#" + std::to_string(K)
                                 : K < Columns.size() ? Columns[K]
                                                      : std::string();
      Keys.push_back(Column.empty() || Column.find_first_of("|,'") != std::string::npos
                         ? std::string()
                         : Table + "|" + Column);
    }
    for (std::size_t K = 0; K < Values.size(); ++K) {
      if (Keys[K].empty()) continue;
      const auto [VB, VE] = Values[K];
      if (VE == VB + 1 && (IsTextOperand(VB) || Tok(VB).Kind == TokKind::Number))
        InsertColumns.Places.emplace_back(VB, static_cast<std::uint32_t>(K));
      if (!Stored || VB >= VE) continue;
      if (VE != VB + 1 || !IsTextOperand(VB)) {
        std::string Type = StoreTypeOf(InsertDeclared(K), VB, VE);
        if (!Type.empty()) StoreConversions[VB] = {VE, std::move(Type)};
        continue;
      }
      if (TextStores.size() <= K) TextStores.resize(K + 1);
      TextStore& Memo = TextStores[K][Tok(VB).Kind == TokKind::NString ? 1 : 0];
      // StoreSource notes the value where it types it: where the column has a type, in a statement of the
      // server's semantics.
      const bool Sourced = Semantics && InsertDeclared(K).Type.Info && NoteTypedValues;
      if (!Memo.Known) {
        const std::size_t Before = TypedValues.size();
        Memo.Type = StoreTypeOf(InsertDeclared(K), VB, VE);
        if (Sourced && TypedValues.size() == Before + 1) Memo.Source = TypedValues.back();
        Memo.Known = !Sourced || Memo.Source;
      } else if (Sourced && !StoreConversions.contains(VB)) {
        TypedValues.push_back({VB, VE, Memo.Source->Type, Memo.Source->Depth});
      }
      if (!Memo.Type.empty()) StoreConversions[VB] = {VE, Memo.Type};
      // Into a column of a length, what a text needs depends on its length.
      if (Sourced && InsertDeclared(K).Type.Info->IsCharacter() && InsertDeclared(K).Type.Length > 0)
        if (std::string Bounded =
                BoundedStore(InsertDeclared(K).Type, {{&TsqlTypeRow(TsqlTypeId::VarChar)}, true}, VB, VE);
            !Bounded.empty())
          StoreConversions[VB] = {VE, std::move(Bounded)};
    }
    InsertColumns.Rows.emplace_back(Open, J);
    NoteTypedRow(Open, J, E, First, Values.size());
    if (!IsPunct(J + 1, ',')) break;
  }
}

void TsqlTyping::TypeInsert(std::size_t B, std::size_t E, bool AChecked, std::string_view AText) {
  // What the values' typing noted holds for this statement's walk only, whatever ends it.
  struct Forget {
    TsqlTyping& T;
    ~Forget() {
      T.TypedValues.clear();
      T.NextTypedValue = 0;
      T.NoteTypedValues = T.ReuseTypedValues = false;
    }
  } Done{*this};
  NoteTypedValues = AChecked;
  MapInsertColumns(B, E);
  NoteTypedValues = false;
  if (!AChecked) return;
  ReuseTypedValues = !TypedValues.empty();
  CheckTypes(B, E, AText);
}

void TsqlTyping::NoteTypedRow(std::size_t AOpen, std::size_t AClose, std::size_t E, std::size_t AFirst,
                              std::size_t AValues) {
  // The walk meets the row as an operand in parentheses: one value is its type, more none. The row stands
  // for its values only where each was typed once and nothing after the row continues it.
  if (!NoteTypedValues || TypedValues.size() - AFirst != AValues || AClose >= E || !IsPunct(AClose, ')') ||
      IsWord(AOpen + 1, "SELECT") || IsWord(AOpen + 1, "WITH") || BinaryLevel(AClose + 1, E) >= 0)
    return;
  Typed Row;
  int Depth = 0;
  for (std::size_t N = AFirst; N < TypedValues.size(); ++N) Depth = std::max(Depth, TypedValues[N].Depth);
  if (AValues == 1) Row = TypedValues[AFirst].Type, Row.Literal = false;
  // From the row, a value is typed two levels deeper at most (the list of the values after the first).
  TypedValues.insert(TypedValues.begin() + static_cast<std::ptrdiff_t>(AFirst),
                     TypedValue{AOpen, AClose + 1, Row, Depth + 2});
}

const TsqlTyping::Typed* TsqlTyping::TypedValueAt(std::size_t& I, int ADepth) {
  while (NextTypedValue < TypedValues.size() && TypedValues[NextTypedValue].At < I) ++NextTypedValue;
  if (NextTypedValue == TypedValues.size()) return nullptr;
  const TypedValue& V = TypedValues[NextTypedValue];
  // Typed again from here, it would pass the nesting limit: it is, to be refused as it was.
  if (V.At != I || ADepth + V.Depth > 4 * MaxNesting) return nullptr;
  ++NextTypedValue;
  I = V.End;
  return &V.Type;
}

void TsqlTyping::MapInsertSelect(const std::string& ATable, const std::vector<std::string>& AColumns,
                                 std::size_t ASelect, std::size_t E) {
  if (!Native || !ColumnType || SawDdl) return;
  const std::string_view Text = StatementText(ASelect, E);
  bool Compound = IsWord(ASelect + 1, "DISTINCT");
  for (std::size_t K = ASelect + 1, Depth = 0; K < E && !Compound; ++K)
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')'))
      --Depth;
    else if (Depth == 0 && (IsWord(K, "UNION") || IsWord(K, "EXCEPT") || IsWord(K, "INTERSECT")))
      Compound = true;
  const auto Items = SelectItems(ASelect, E);
  for (std::size_t K = 0; K < Items.size(); ++K) {
    const std::string Column = AColumns.empty()      ? "#" + std::to_string(K)
                               : K < AColumns.size() ? AColumns[K]
                                                     : std::string();
    if (Column.empty() || Column.find_first_of("|,'") != std::string::npos) continue;
    auto [VB, VE] = Items[K];
    if (IsPunct(VE - 1, '*')) {
      // The columns a * stands for go into this one and those after it.
      for (std::size_t C = K; C < (AColumns.empty() ? K + 256 : AColumns.size()); ++C) {
        const std::string ColumnKey =
            ATable + "|" + (AColumns.empty() ? "#" + std::to_string(C) : AColumns[C]);
        const std::string Declared = ColumnType(ColumnKey);
        if (Declared.empty() && AColumns.empty()) break;
        if (const TsqlTypeInfo* T = TsqlTypeOf(Declared); T && T->IsNumeric())
          Refuse("INSERT ... SELECT * into a numeric column", Text);
      }
      return;
    }
    ItemValue(VB, VE);
    std::string Type = StoreType(ATable + "|" + Column, VB, VE);
    if (Type.empty()) { // a decimal of a scale only the server's schema knows
      const TsqlType T = DeclaredTsqlType(ColumnType(ATable + "|" + Column));
      if (T.IsFamily(TsqlFamily::Decimal) && T.Precision <= 0 &&
          !SourceFits(VB, VE, std::string(T.Info->Name)))
        Refuse("INSERT ... SELECT into a DECIMAL column", Text);
    }
    if (Type.empty() || SourceFits(VB, VE, Type)) continue;
    if (Compound) Refuse("INSERT ... SELECT DISTINCT or UNION converting into its columns", Text);
    StoreConversions[VB] = {VE, std::move(Type)};
  }
}

void TsqlTyping::ItemValue(std::size_t& VB, std::size_t& VE) const {
  std::string Alias;
  std::tie(VB, VE) = ItemExpression(VB, VE, Alias);
}

bool TsqlTyping::SourceFits(std::size_t VB, std::size_t VE, const std::string& AType) const {
  const TsqlTypeInfo* Source = nullptr;
  if (VE == VB + 1 && IsWord(VB, "NULL")) return true;
  if (VE == VB + 1 && Tok(VB).Kind == TokKind::Variable) {
    const auto It = VarTypes.find(LowerAscii(Text(VB)));
    if (It != VarTypes.end()) Source = It->second.Row;
  } else if (const std::string Column = ColumnRange(VB, VE); !Column.empty()) {
    Source = TsqlTypeOf(ColumnType(Column));
  }
  const TsqlTypeInfo* Target = FindTsqlType(AType);
  if (!Source || !Target) return false;
  if (Source == Target) return true;
  return Source->Family == TsqlFamily::Integer && Target->Family == TsqlFamily::Integer &&
         Source->Precedence <= Target->Precedence;
}

std::pair<std::size_t, std::size_t> TsqlTyping::ItemExpression(std::size_t B, std::size_t E,
                                                               std::string& AAlias) const {
  // An alias is a name (IsAliasAt) or a text literal.
  const auto Named = [&](std::size_t I) { return IsAliasAt(I) || IsTextOperand(I); };
  const auto Take = [&](std::size_t I) {
    AAlias = IsTextOperand(I) ? StringValue(S, Tok(I)) : IdentName(S, Tok(I));
  };
  if (E >= B + 3 && IsWord(E - 2, "AS") && Named(E - 1)) {
    Take(E - 1);
    return {B, E - 2};
  }
  if (E >= B + 3 && Named(B) && IsPunct(B + 1, '=')) {
    Take(B);
    return {B + 2, E};
  }
  // After an operator the last name is an operand ("Code + Name"), not an alias.
  if (E >= B + 2 && Named(E - 1) && IsOperandEnd(E - 2)) {
    Take(E - 1);
    return {B, E - 1};
  }
  return {B, E};
}

void TsqlTyping::AliasesOutsideTheList(std::size_t First, std::size_t ListEnd,
                                       std::array<std::size_t, 6> AClauses, std::size_t E,
                                       std::string_view AText) const {
  const auto [From, Where, Group, Having, Order, Last] = AClauses;
  if (!ColumnType || SawDdl || From == E || Tables.empty()) return;
  std::vector<std::string> Names;
  for (const auto& [IB, IE] : ListItems(First, ListEnd)) {
    std::string Alias;
    ItemExpression(IB, IE, Alias);
    if (!Alias.empty()) Names.push_back(Alias);
  }
  if (Names.empty()) return;
  for (std::size_t I = From; I < std::min({Where, Group, Having, Order, Last}); ++I)
    if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) return; // a derived table's columns are its own
  std::vector<std::string> Named;
  for (std::size_t P = 0; P <= Tables.size();) {
    const std::size_t Comma = std::min(Tables.find(',', P), Tables.size());
    Named.push_back(Tables.substr(P, Comma - P));
    if (ColumnType(Named.back() + "|#0").empty()) return; // a table the schema does not know
    P = Comma + 1;
  }
  const auto Check = [&](std::size_t XB, std::size_t XE) {
    for (std::size_t I = XB; I < XE; ++I) {
      if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) { // a query of its own
        I = CloseOf(I, XE);
        continue;
      }
      if (!IsIdent(I) || IsPunct(I + 1, '.') || IsPunct(I + 1, '(') ||
          (I > XB && (IsPunct(I - 1, '.') || IsWord(I - 1, "AS"))))
        continue;
      // A type or date part that a function takes first names no column.
      if (I > XB + 1 && IsPunct(I - 1, '(') &&
          (IsWord(I - 2, "CONVERT") || IsWord(I - 2, "DATEADD") || IsWord(I - 2, "DATEDIFF") ||
           IsWord(I - 2, "DATEPART") || IsWord(I - 2, "DATENAME")))
        continue;
      const std::string Name = IdentName(S, Tok(I));
      if (std::none_of(Names.begin(), Names.end(), [&](const std::string& A) { return SameWord(A, Name); }))
        continue;
      if (std::any_of(Named.begin(), Named.end(),
                      [&](const std::string& T) { return !ColumnType(T + "|" + LowerAscii(Name)).empty(); }))
        continue;
      throw EDatabaseError("Invalid column name '" + Name + "'.", 207, "42S22", "SQLite", AText);
    }
  };
  if (Where < E) Check(Where + 1, std::min({Group, Having, Order, Last}));
  // GROUP BY is read before the select list: an alias there names no column, bare or in an expression.
  if (Group < E) Check(Group + 2, std::min({Having, Order, Last}));
  if (Having < E) Check(Having + 1, std::min(Order, Last));
  if (Order < E)
    for (auto [OB, OE] : ListItems(Order + 2, Last)) {
      if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
      if (OE > OB + 1) Check(OB, OE); // a bare alias orders by its column
    }
}

void TsqlTyping::SelectListErrors(std::size_t B, std::size_t E, std::string_view AText) const {
  std::size_t First = B + 1;
  const bool Distinct = IsWord(First, "DISTINCT");
  if (Distinct || IsWord(First, "ALL")) ++First;
  const bool Top = IsWord(First, "TOP");
  const std::size_t ListEnd = SelectListEnd(B, E);
  std::size_t From = E, Where = E, Group = E, Having = E, Order = E, Last = E;
  for (std::size_t I = ListEnd, Depth = 0; I < E; ++I)
    if (IsPunct(I, '('))
      ++Depth;
    else if (IsPunct(I, ')'))
      Depth -= Depth > 0;
    else if (Depth > 0 || Tok(I).Kind != TokKind::Word)
      continue;
    else if (IsWord(I, "FROM") && From == E)
      From = I;
    else if (IsWord(I, "WHERE") && Where == E)
      Where = I;
    else if (IsWord(I, "GROUP") && IsWord(I + 1, "BY"))
      Group = I;
    else if (IsWord(I, "HAVING"))
      Having = I;
    else if (IsWord(I, "ORDER") && IsWord(I + 1, "BY"))
      Order = I;
    else if (IsWord(I, "OPTION") || IsWord(I, "FOR") || (IsWord(I, "WITH") && Group < E))
      Last = std::min(Last, I);
  AliasesOutsideTheList(First, ListEnd, {From, Where, Group, Having, Order, Last}, E, AText);
  if (Top) return;
  const auto Items = ListItems(First, ListEnd);
  std::vector<std::pair<std::size_t, std::size_t>> Exprs;
  std::vector<std::string> Aliases;
  for (const auto& [IB, IE] : Items) {
    if (IsPunct(IE - 1, '*')) return; // the columns are the table's
    for (std::size_t I = IB; I < IE; ++I)
      if (IsWord(I, "OVER")) return; // a window, refused by name as it is written
    Aliases.emplace_back();
    Exprs.push_back(ItemExpression(IB, IE, Aliases.back()));
  }
  if (Distinct && Order < E) {
    for (auto [OB, OE] : ListItems(Order + 2, Last)) {
      if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
      if (OE == OB + 1 && Tok(OB).Kind == TokKind::Number) continue;
      const std::string Name = ColumnNameOf(OB, OE);
      bool Given = false;
      for (std::size_t K = 0; K < Exprs.size() && !Given; ++K)
        Given = SameTokens(OB, OE, Exprs[K].first, Exprs[K].second) ||
                (!Name.empty() && (SameWord(Name, Aliases[K]) ||
                                   SameWord(Name, ColumnNameOf(Exprs[K].first, Exprs[K].second))));
      if (!Given)
        throw EDatabaseError("ORDER BY items must appear in the select list if SELECT DISTINCT is specified.",
                             145, "42000", "SQLite", AText);
    }
  }
  if (!ColumnType || SawDdl || From == E) return;
  // One table, perhaps with an alias, and nothing joined to it; else the tables the statement names.
  std::size_t After = 0;
  const std::string Table = TableNameAt(From + 1, After);
  std::string Qualifier = Table;
  if (IsWord(After, "AS")) ++After;
  if (IsAliasAt(After)) Qualifier = IdentName(S, Tok(After++));
  const bool One = !Table.empty() && After == std::min({Where, Group, Having, Order, Last});
  const auto Groups = Group < E ? ListItems(Group + 2, std::min({Having, Order, Last})) : decltype(Items){};
  bool Aggregated = Group < E || Having < E;
  // The columns of [XB, XE) outside aggregates and queries of their own, unless the whole is grouped.
  struct LooseColumn {
    std::size_t At;
    std::string Qualifier, Name;
  };
  const auto LooseIn = [&](std::size_t XB, std::size_t XE, std::vector<LooseColumn>& AOut) {
    for (const auto& [GB, GE] : Groups)
      if (SameTokens(XB, XE, GB, GE)) return;
    for (std::size_t I = XB; I < XE; ++I) {
      if (IsPunct(I, '(') && IsWord(I + 1, "SELECT")) { // a query of its own
        I = CloseOf(I, XE);
        continue;
      }
      if (!IsIdent(I) || (I > XB && (IsPunct(I - 1, '.') || IsWord(I - 1, "AS")))) continue;
      if (IsPunct(I + 1, '(')) {
        const bool Aggregate = IsWord(I, "COUNT") || IsWord(I, "SUM") || IsWord(I, "MIN") ||
                               IsWord(I, "MAX") || IsWord(I, "AVG") || IsWord(I, "COUNT_BIG");
        Aggregated = Aggregated || Aggregate;
        // An aggregate's argument, and a type or date part that a function takes first, name no column.
        if (Aggregate) I = CloseOf(I + 1, XE);
        continue;
      }
      std::string Written;
      if (IsPunct(I + 1, '.')) {
        if (!IsIdent(I + 2) || IsPunct(I + 3, '.')) continue;
        Written = IdentName(S, Tok(I));
        if (One && !SameWord(Written, Qualifier)) continue;
        ++ ++I;
      }
      if (I > XB + 1 && IsPunct(I - 1, '(') && IsIdent(I - 2) &&
          (IsWord(I - 2, "CONVERT") || IsWord(I - 2, "DATEADD") || IsWord(I - 2, "DATEDIFF") ||
           IsWord(I - 2, "DATEPART") || IsWord(I - 2, "DATENAME")))
        continue;
      const std::string Name = IdentName(S, Tok(I));
      const std::string Column =
          One ? LowerAscii(Table) + "|" + LowerAscii(Name) : ColumnKeyOf(Written, Name);
      if (!Column.empty() && !ColumnType(Column).empty())
        AOut.push_back({I, Written.empty() ? (One ? Qualifier : std::string()) : Written, Name});
    }
  };
  std::vector<LooseColumn> Selected, Held, Ordered;
  for (const auto& [XB, XE] : Exprs) LooseIn(XB, XE, Selected);
  if (Having < E) LooseIn(Having + 1, std::min(Order, Last), Held);
  if (Order < E)
    for (auto [OB, OE] : ListItems(Order + 2, Last)) {
      if (OE > OB + 1 && (IsWord(OE - 1, "ASC") || IsWord(OE - 1, "DESC"))) --OE;
      bool Named = false; // a result column's alias
      for (const std::string& A : Aliases) Named = Named || (OE == OB + 1 && SameWord(A, Text(OB)));
      if (!Named) LooseIn(OB, OE, Ordered);
    }
  if (!Aggregated) return;
  const auto Check = [&](const std::vector<LooseColumn>& ALoose, int ANumber, std::string_view AClause) {
    for (const LooseColumn& C : ALoose) {
      bool Grouped = false, Inside = false;
      for (const auto& [GB, GE] : Groups) {
        Grouped = Grouped || SameWord(ColumnNameOf(GB, GE), C.Name);
        for (std::size_t K = GB; K < GE; ++K)
          Inside = Inside || (IsIdent(K) && SameWord(IdentName(S, Tok(K)), C.Name));
      }
      if (Grouped) continue;
      if (Inside) Refuse("a column that only a GROUP BY expression holds", AText);
      throw EDatabaseError("Column '" + (C.Qualifier.empty() ? C.Name : C.Qualifier + "." + C.Name) +
                               "' is invalid in the " + std::string(AClause) +
                               " because it is not contained in either an aggregate function or the GROUP "
                               "BY clause.",
                           ANumber, "42000", "SQLite", AText);
    }
  };
  Check(Selected, 8120, "select list");
  Check(Held, 8121, "HAVING clause");
  Check(Ordered, 8127, "ORDER BY clause");
}

std::string TsqlTyping::ItemName(std::size_t I, std::size_t End) const {
  if (End >= I + 3 && IsPunct(I + 1, '=') && IsAliasAt(I)) return IdentName(S, Tok(I));
  if (End >= I + 3 && IsPunct(I + 1, '=') && IsTextOperand(I)) return StringValue(S, Tok(I));
  if (End == I + 1) return IsAliasAt(I) ? IdentName(S, Tok(I)) : std::string(); // a column, not NULL
  // A column after its qualifier, or an alias after AS or a value.
  if (End > I && (IsPunct(End - 2, '.') ? IsIdent(End - 1) : IsAliasAt(End - 1) || IsTextOperand(End - 1)) &&
      (IsWord(End - 2, "AS") || IsPunct(End - 2, '.') || IsOperandEnd(End - 2)))
    return IsIdent(End - 1) ? IdentName(S, Tok(End - 1)) : StringValue(S, Tok(End - 1));
  return {};
}

std::vector<std::string> TsqlTyping::SelectColumnNames(std::size_t B, std::size_t E,
                                                       std::string_view AText) const {
  std::vector<std::string> Names;
  for (const auto& [I, End] : SelectItems(B, E)) {
    Names.push_back(ItemName(I, End));
    if (Names.back().empty())
      Refuse("recursive WITH whose column " + std::to_string(Names.size()) + " has no name", AText);
  }
  return Names;
}

std::size_t TsqlTyping::CompoundOrderColumn(std::size_t ASelect, std::size_t AEnd, std::size_t B,
                                            std::size_t E) const {
  const auto Items = SelectItems(ASelect, AEnd);
  for (std::size_t N = 0; N < Items.size(); ++N) {
    const auto [IB, IE] = Items[N];
    bool Same = IE - IB == E - B;
    for (std::size_t K = 0; Same && K < E - B; ++K)
      Same = IsPunct(B + K, '.')
                 ? IsPunct(IB + K, '.')
                 : IsIdent(IB + K) && SameWord(IdentName(S, Tok(IB + K)), IdentName(S, Tok(B + K)));
    if (Same) return N + 1;
  }
  const std::string Name = IdentName(S, Tok(E - 1));
  for (std::size_t N = 0; N < Items.size(); ++N)
    if (SameWord(ItemName(Items[N].first, Items[N].second), Name)) return N + 1;
  return 0;
}

TsqlTyping::CastType TsqlTyping::DeclaredType(std::size_t B, std::size_t E, std::string_view AText) const {
  if (B >= E || !IsIdent(B)) Refuse("DECLARE without a type", AText);
  const TsqlTypeInfo* Row = FindTsqlType(IdentName(S, Tok(B)));
  if (Row && Row->Family == TsqlFamily::Decimal) {
    // decimal, decimal(p) or decimal(p, s): a value stored into it is rounded to its scale, as a column's is.
    const TsqlType T = ParseTsqlType(StatementText(B, E));
    const bool Sized = E == B + 1 || (IsPunct(B + 1, '(') && IsPunct(E - 1, ')') &&
                                      (E == B + 4 || (E == B + 6 && IsPunct(B + 3, ','))));
    if (!Sized || T.Precision < 1 || T.Precision > Row->MaxSize || T.Scale < 0 || T.Scale > T.Precision)
      Refuse("DECLARE of a variable of type " + std::string(StatementText(B, E)), AText);
    return {UpperAscii(TsqlDeclaration(T)), 0, Row};
  }
  if (!Row || !Row->Converted || Row->Id == TsqlTypeId::Image ||
      (E > B + 1 && !(IsPunct(B + 1, '(') && E == B + 4 && IsPunct(B + 3, ')'))))
    Refuse("DECLARE of a variable of type " + std::string(StatementText(B, E)), AText);
  // Of the size, the store rule asks only whether a binary's is MAX: the row is known.
  if (const TsqlType Type{Row, E == B + 4 && IsWord(B + 2, "MAX") ? -1 : Row->DefaultSize};
      !TsqlStoresInto(Type))
    Apply(TsqlStoreRule(Type, {}), AText);
  CastType T = CastTypeAt(B, E, AText);
  // a declared VARCHAR without a length holds one character
  if (Row->Sizing == TsqlSizing::Length && T.Length == 0) T.Length = Row->DefaultSize;
  return T;
}

std::string TsqlTyping::InVariableType(const std::string& AVar, std::size_t VB, std::size_t VE,
                                       std::string AValue) {
  const auto It = VarTypes.find(AVar);
  if (It == VarTypes.end()) return AValue;
  // A decimal's text keeps its scale; a date's has no time.
  std::string Scale;
  std::string Source = IsDateType(It->second.Name) ? DateOrigin(VB, VE) : "NULL";
  if (const TsqlTypeInfo* T = It->second.Row;
      Semantics && T && (T->IsCharacter() || T->IsDate()) && !(VE == VB + 1 && IsTextOperand(VB))) {
    const Typed From = StoreSource(VB, VE);
    // A number is days to the older date kinds and the server's error 206 to the newer, as in a column.
    if (T->IsDate() && From.Type && From.Type.Info->IsNumeric())
      CheckNumberAsDate(*T, From.Type.Info->IsWhole(), StatementText(VB, VE));
    if (From.Type.IsFamily(TsqlFamily::Decimal) && T->IsCharacter())
      Scale = ", " + std::to_string(From.Type.Scale);
    // A date of another type is a value of its own type first.
    if ((T->IsCharacter() && From.Type.Is(TsqlTypeId::Date)) ||
        (T->IsDate() && From.Type.IsFamily(TsqlFamily::Date) && From.Type.Info != T))
      Source = SqlText(LowerAscii(From.Type.Info->Name));
  }
  return std::string(FnConvert) + "(" + AValue + ", '" + It->second.Name + "', " +
         std::to_string(It->second.Length) + ", 0, " + Source + Scale + ")";
}

bool TsqlTyping::MayHoldDates(const std::string& AColumn) const {
  if (!ColumnType || SawDdl) return true;
  return MayHoldDates(DeclaredOf(AColumn));
}

bool TsqlTyping::MayHoldDates(const DeclaredColumn& AColumn) {
  if (AColumn.Declared.empty()) return true;
  const TsqlTypeInfo* T = AColumn.Type.Info;
  return T && T->Storage == TsqlStorage::DateText;
}

bool TsqlTyping::KeptAsItStands(const std::string& AColumn, std::size_t I) {
  if (!ColumnType || SawDdl) return false;
  return KeptAsItStands(DeclaredOf(AColumn), I);
}

bool TsqlTyping::KeptAsItStands(const DeclaredColumn& AColumn, std::size_t I) {
  // Of the date kinds only these keep a time to the millisecond.
  const TsqlTypeInfo* T = AColumn.Type.Info;
  if (!T || !(T->Id == TsqlTypeId::DateTime || (T->Id == TsqlTypeId::DateTime2 && AColumn.Type.Scale >= 3)))
    return false;
  AssignStringValue(LiteralText, S, Tok(I));
  const bool Kept = IsKeptDateTime(LiteralText);
  LiteralChecks.emplace_back(I, LiteralForm{true, LLONG_MIN, LLONG_MAX, true, Kept});
  return Kept;
}

TsqlType TsqlTyping::Apply(const TsqlRule& ARule, std::string_view AText) const {
  if (ARule.Outcome == TsqlRule::Kind::Error)
    throw EDatabaseError(ARule.Message, ARule.Error, "42000", "SQLite", AText);
  if (ARule.Outcome == TsqlRule::Kind::None) Refuse(ARule.Message, AText);
  return ARule.Type;
}

TsqlType TsqlTyping::DeclaredTsqlType(std::string_view ADeclared) const {
  TsqlType T = ParseTsqlType(ADeclared);
  if (T.Info && T.Info->Family == TsqlFamily::Decimal && ADeclared.find(',') == std::string_view::npos)
    T.Precision = 0; // a product database's decimal: its scale is not known
  return T;
}

TsqlTyping::Typed TsqlTyping::NumberLiteralType(std::size_t I) const {
  const std::string_view X = Text(I);
  Typed R{{}, true, I};
  if (X.size() > 1 && (X[1] == 'x' || X[1] == 'X')) {
    R.Type.Info = &TsqlTypeRow(TsqlTypeId::VarBinary);
    R.At = SIZE_MAX; // written into the statement's text, not bound
    return R;
  }
  // Most number literals are a few digits: nine or fewer are an int whatever they are.
  const bool Short = X.size() <= 8 && X.data() + 8 <= S.data() + S.size();
  if (Short ? ShortDigits(X)
            : X.size() <= 9 && std::all_of(X.begin(), X.end(), [](char C) { return C >= '0' && C <= '9'; })) {
    R.Type.Info = &TsqlTypeRow(TsqlTypeId::Int);
    return R;
  }
  int IntDigits = 0, Scale = 0;
  if (HasExponent(X))
    R.Type.Info = &TsqlTypeRow(TsqlTypeId::Float);
  else if (LiteralFits(I, IntForm()))
    R.Type.Info = &TsqlTypeRow(TsqlTypeId::Int);
  else if (WrittenDigits(X, IntDigits, Scale))
    // "12." is a numeric of no decimals to the server, a REAL (12.0) to SQLite: its sizes are not kept.
    R.Type = {&TsqlTypeRow(TsqlTypeId::Numeric), 0,
              Scale == 0 && X.back() == '.' ? 0 : std::max(IntDigits + Scale, 1), Scale};
  return R;
}

void TsqlTyping::NoteLiteral(const Typed& T) const {
  if (T.At == SIZE_MAX || !T.Type || T.Type.Info->IsCharacter()) return; // a text's: see NoteTextLength
  if (T.Type.Is(TsqlTypeId::Int)) {
    LiteralChecks.emplace_back(T.At, IntForm());
    return;
  }
  LiteralForm Form{false};
  Form.Exact = true; // a float: any with an exponent
  if (T.Type.IsFamily(TsqlFamily::Decimal)) {
    WrittenDigits(Text(T.At), Form.IntDigits, Form.Scale);
    Form.Whole = Text(T.At).find('.') == std::string_view::npos;
  }
  LiteralChecks.emplace_back(T.At, Form);
}

void TsqlTyping::DecideComparison(const Typed& A, std::size_t AB, std::size_t AE, const Typed& C,
                                  std::size_t CB, std::size_t CE, std::size_t AEnd, std::string_view AText,
                                  SharedOperand* AShared) {
  // Only orders are noted: equality, IN and a simple CASE's WHEN compare in the equality collation.
  if (!(IsPunct(AE, '=') ||
        (Tok(AE).Kind == TokKind::Word && !IsWord(AE, "BETWEEN") && !IsWord(AE, "NOT")))) {
    const bool ByValue = OrdersByValue(A.Type) && OrdersByValue(C.Type);
    const auto [It, New] = ComparedByValue.try_emplace(AE, ByValue);
    if (!New) It->second = It->second && ByValue;
  }
  if (!A.Type || !C.Type) return;
  const bool Converted = Convert(A, AB, AE, C, AEnd, AText);
  Convert(C, CB, CE, A, AEnd, AText);
  if (!AShared) return;
  (Converted ? AShared->Converted : AShared->Kept) = true;
  if (AShared->Converted && AShared->Kept) Refuse("a value compared with values of two types", AText);
}

bool TsqlTyping::ConvertOperand(const Typed& X, std::size_t XB, std::size_t XE, const Typed& AOther,
                                std::size_t AEnd, std::string_view AText) {
  const TsqlTypeInfo& From = *X.Type.Info;
  const TsqlTypeInfo& To = *AOther.Type.Info;
  const bool Text = From.IsCharacter() && From.Id != TsqlTypeId::SysName && (To.IsNumeric() || To.IsDate());
  if (XE <= XB) return false;
  if (!Text && !To.NumberAsDays) // the newer date kinds take no number
    throw EDatabaseError("Operand type clash: " + TsqlTypeName(From.Id) + " is incompatible with " +
                             TsqlTypeName(To.Id),
                         206, "22018", "SQLite", AText);
  // A date column of the table reads a literal beside it itself (FnColumnValue), a date variable a number.
  if (X.Literal && To.IsDate() && XE == XB + 1) {
    if (Text) {
      const TsqlTypeInfo* Row = ColumnRow(LiteralColumnKey(XB, 0, AEnd));
      if (Row && Row->IsDate()) return false;
    } else if (!DateColumnOfNumber(XB, 0, AEnd, AText).empty() ||
               !DateVariableOfNumber(XB, 0, AEnd, AText).empty()) {
      return false;
    }
  }
  NoteLiteral(AOther); // the literal's form chose the type
  std::string Type(To.Name);
  if (To.Family == TsqlFamily::Decimal) {
    if (AOther.Type.Precision == 0) Refuse("a text compared with a DECIMAL value of unknown scale", AText);
    Type = NameOf(TsqlTypeId::Numeric) + "(" + std::to_string(AOther.Type.Precision) + ", " +
           std::to_string(AOther.Type.Scale) + ")";
  } else if (!To.Converted) {
    Refuse((Text ? "a text compared with a " : "a number compared with a ") + Type + " value", AText);
  }
  // One operand met by two comparisons (BETWEEN's bounds) would need two conversions of one value.
  if (const auto It = StoreConversions.find(XB);
      It != StoreConversions.end() && (It->second.End != XE || It->second.Type != Type))
    Refuse("a value compared with values of two types", AText);
  StoreConversions[XB] = {XE, std::move(Type)};
  return true;
}

void TsqlTyping::DecideLike(const Typed& AValue, std::size_t VB, std::size_t VE, const Typed& APattern,
                            const Typed& AEscape) {
  const auto Unicode = [](const Typed& X) { return X.Type.IsFamily(TsqlFamily::UnicodeText); };
  // Types whose text is not SQLite's.
  const auto OwnText = [](const TsqlType& X) {
    return X && (X.Info->IsDate() || X.IsFamily(TsqlFamily::Time) || X.IsFamily(TsqlFamily::Money) ||
                 X.IsFamily(TsqlFamily::Decimal) || X.IsFamily(TsqlFamily::Approximate));
  };
  for (const Typed* X : {&APattern, &AEscape})
    if (OwnText(X->Type))
      Refuse("LIKE with a pattern or escape of type " + TsqlTypeName(X->Type.Info->Id),
             StatementText(VB, VE));
  const TsqlType& T = AValue.Type;
  if (VE > VB && OwnText(T)) {
    // The server matches the value's text, which SQLite's is not: a datetime's style 0 ("Jan 31 2024
    // 12:00AM"), a decimal's with its scale, a float's style 0. They are converted as a store into text
    // converts them; the others are refused.
    if (T.Info->Id == TsqlTypeId::DateTime || T.Info->Id == TsqlTypeId::SmallDateTime ||
        (T.IsFamily(TsqlFamily::Decimal) && T.Precision > 0) || T.IsFamily(TsqlFamily::Approximate)) {
      StoreSources[VB] = T;
      StoreConversions[VB] = {VE, NameOf(TsqlTypeId::VarChar)};
      return;
    }
    Refuse("LIKE of a " + TsqlTypeName(T.Info->Id) + " value", StatementText(VB, VE));
  }
  if (VE > VB && T.IsFamily(TsqlFamily::Text) && !Unicode(APattern) && !Unicode(AEscape))
    StoreConversions[VB] = {VE, {}, true};
}

void TsqlTyping::Store(const TsqlType& ATo, const Typed& AValue, std::string_view AText) const {
  if (AValue.NullParameter) return; // stored as NULL into any column (the system clears a blob so)
  if (ATo && ATo.Info->IsCharacter()) NoteLiteral(AValue); // a decimal's text is not SQLite's
  if (ATo && AValue.Type && !TsqlStoreTaken(ATo, AValue.Type)) Apply(TsqlStoreRule(ATo, AValue.Type), AText);
}

TsqlTyping::Typed TsqlTyping::StoreSource(std::size_t VB, std::size_t VE) {
  std::size_t J = VB;
  DeepestTyped = 0;
  // A value of one token is its operand (most values of a VALUES list): no operator can follow it.
  const Typed T = VE == VB + 1 ? TypeOperand(J, VE, 0, StatementText(VB, VE))
                               : TypeExpr(J, VE, 0, 0, StatementText(VB, VE));
  // A value of VALUES whose typing decided no conversion of itself: the walk of the statement takes its
  // type over (see TypeInsert).
  if (NoteTypedValues && J == VE && !StoreConversions.contains(VB))
    TypedValues.push_back({VB, VE, T, DeepestTyped});
  return J == VE ? T : Typed{};
}

std::optional<std::string> TsqlTyping::TypedStore(const TsqlType& ATo, const Typed& AFrom, std::size_t VB,
                                                  std::size_t VE) {
  if (AFrom.NullParameter) return std::string();
  const TsqlTypeInfo &To = *ATo.Info, &From = *AFrom.Type.Info;
  if (To.IsCharacter()) {
    // A datetime's text is the server's style 0 ("Mar 15 2024 12:00AM"), a date's "2024-03-15", a decimal's
    // keeps its scale and a float's has at most six significant digits (style 0: "2.7", "1.23457e+006"),
    // where SQLite would keep the stored date text or a REAL's shortest text.
    const bool Converts = From.Id == TsqlTypeId::DateTime || From.Id == TsqlTypeId::SmallDateTime ||
                          From.Id == TsqlTypeId::Date || From.Family == TsqlFamily::Decimal ||
                          From.Family == TsqlFamily::Approximate || From.Family == TsqlFamily::Money;
    if (Converts) StoreSources[VB] = AFrom.Type;
    if (!Converts && (From.IsDate() || From.Family == TsqlFamily::Time))
      Refuse("a value of type " + TsqlTypeName(From.Id) + " stored into text", StatementText(VB, VE));
    if (std::string Bounded = BoundedStore(ATo, AFrom, VB, VE); !Bounded.empty()) return Bounded;
    // Texts, and whole numbers as SQLite writes them.
    return Converts ? NameOf(TsqlTypeId::VarChar) : std::string();
  }
  if (To.IsDate()) {
    // A literal of VALUES or of a plain SET is read by the column (FnColumnValue).
    const bool ReadByColumn =
        AFrom.Literal && VE == VB + 1 && (UpdateSetList || InsertColumns.Find(VB) != SIZE_MAX);
    // A datetime2 is rounded to its own decimals.
    const auto Target = [&] {
      return To.Sizing == TsqlSizing::Fraction ? UpperAscii(TsqlDeclaration(ATo)) : std::string(To.Name);
    };
    if (From.IsCharacter()) return ReadByColumn ? std::optional<std::string>() : Target();
    if (From.IsDate() && From.Id == To.Id) return std::string();
    if (From.IsDate()) { // a value of its own type first: a datetime's rounding, a datetime2's range
      StoreSources[VB] = AFrom.Type;
      return Target();
    }
    if (!From.IsNumeric() || ReadByColumn) return std::nullopt;
    // Any other number is the days it stands for, whatever its shape; the newer date kinds take none.
    CheckNumberAsDate(To, From.IsWhole(), StatementText(VB, VE));
    StoreSources[VB] = AFrom.Type;
    return std::string(To.Name);
  }
  if (To.Family == TsqlFamily::Decimal) {
    if (ATo.Precision <= 0) return std::nullopt; // a product database's: it keeps what is stored
    if (AFrom.Type.IsFamily(TsqlFamily::Decimal) && AFrom.Type.Precision == ATo.Precision &&
        AFrom.Type.Scale == ATo.Scale)
      return std::string();
    LiteralForm Form;
    DecimalDigits(TsqlDeclaration(ATo), Form.IntDigits, Form.Scale);
    if (AFrom.At != SIZE_MAX && VE == VB + 1 && FitsDecimal(Text(VB), Form.IntDigits, Form.Scale)) {
      LiteralChecks.emplace_back(VB, Form);
      return std::string();
    }
    // The run-time conversion rounds exact values exactly; a float's decimals past its 15th digit are not
    // the server's.
    if (ATo.Precision > 15 && From.Family == TsqlFamily::Approximate)
      Refuse("a float stored into a DECIMAL column of more digits than a REAL holds", StatementText(VB, VE));
    NoteLiteral(AFrom);
    return UpperAscii(TsqlDeclaration(ATo));
  }
  // Money rounds into a whole number, half away from zero, where other numbers are cut: the conversion is
  // told the source's type, whatever its shape (a lone money column names itself).
  if (To.IsWhole() && To.Family != TsqlFamily::Bit && From.Family == TsqlFamily::Money && !AFrom.Literal) {
    StoreSources[VB] = AFrom.Type;
    return std::string(To.Name);
  }
  // A float is told as such to the conversion into money: the REALs nearest money's ends, which stand for
  // them in an amount kept as a REAL, lie past them as floats.
  if (To.Family == TsqlFamily::Money && From.Family == TsqlFamily::Approximate) {
    StoreSources[VB] = AFrom.Type;
    return std::string(To.Name);
  }
  // A column or variable of the same type, or a narrower whole type, holds nothing the column would not.
  if (!AFrom.Literal &&
      (From.Id == To.Id || (From.Family == TsqlFamily::Integer && To.Family == TsqlFamily::Integer &&
                            From.Precedence <= To.Precedence)))
    return std::string();
  return std::nullopt;
}

std::string TsqlTyping::BoundedStore(const TsqlType& ATo, const Typed& AFrom, std::size_t VB,
                                     std::size_t VE) {
  if (!ATo.Info || !ATo.Info->IsCharacter() || ATo.Length <= 0) return {};
  const bool Fixed = ATo.Is(TsqlTypeId::Char) || ATo.Is(TsqlTypeId::NChar);
  if (!Fixed) {
    const TsqlTypeInfo* From = AFrom.Type.Info;
    // Another type's text has no blanks at its end.
    if (!From || !From->IsCharacter()) return {};
    if (VE == VB + 1 && (Tok(VB).Kind == TokKind::String || Tok(VB).Kind == TokKind::NString)) {
      // A text has no more UTF-16 code units (as the server counts it) than bytes: most are read no further.
      std::size_t Units = Tok(VB).Len;
      if (Units > static_cast<std::size_t>(ATo.Length)) {
        std::string Value;
        AssignStringValue(Value, S, Tok(VB));
        Units = utf8::Utf16Units(Value);
      }
      if (Units <= static_cast<std::size_t>(ATo.Length)) {
        LiteralForm Form;
        Form.MaxUnits = ATo.Length;
        LiteralChecks.emplace_back(VB, Form);
        return {};
      }
    } else if (VE == VB + 1 && Tok(VB).Kind == TokKind::Param) {
      const TsqlParamKind Kind = ParamKindAt(VB);
      if (Kind != TsqlParamKind::NVarCharBlank && Kind != TsqlParamKind::NVarCharMax) return {};
    } else if (AFrom.Type.Length > 0 && AFrom.Type.Length <= ATo.Length) {
      return {};
    }
  }
  return UpperAscii(TsqlDeclaration(ATo));
}

bool TsqlTyping::ScalarSubqueryAt(std::size_t I, bool AInList, std::size_t E, std::size_t AClose) const {
  if (I == 0 || !Has(I - 1)) return false; // a statement of its own
  const std::size_t P = I - 1;
  switch (Tok(P).Kind) {
  case TokKind::Punct:
    if (IsPunct(P, ',')) return AInList || !InFromList(P);
    // After an operator it is its operand; after an INSERT's columns or a statement's end, the query of
    // the one or a statement of its own.
    if (!IsPunct(P, '(')) return !IsPunct(P, ')') && !IsPunct(P, ';');
    break;
  case TokKind::Word:
    if (IsWord(P, "IN") || IsWord(P, "EXISTS") || IsWord(P, "ANY") || IsWord(P, "SOME") ||
        IsWord(P, "FROM") || IsWord(P, "JOIN") || IsWord(P, "APPLY") || IsWord(P, "AS") ||
        IsWord(P, "UNION") || IsWord(P, "EXCEPT") || IsWord(P, "INTERSECT"))
      return false;
    if (IsWord(P, "ALL")) return IsWord(P - 1, "SELECT"); // "UNION ALL", "> ALL" take rows
    // A keyword (WHERE, THEN, SET, TOP, RETURN ...) takes a value; a name is an INSERT's table.
    return Is(P, KwNotOperand | KwStarter | KwClauseWord | KwReserved);
  default: // an INSERT's table, or the end of the statement before
    return false;
  }
  // In parentheses: the first part of a compound stands for rows; an item of an IN list, of the first row of
  // VALUES or a call's argument for one value; parentheses of their own stand where they do (where they
  // hold more than the subquery, a FROM list's take rows and others one value).
  if (AClose == SIZE_MAX) AClose = CloseOf(I, E);
  if (AClose != 0 &&
      (IsWord(AClose + 1, "UNION") || IsWord(AClose + 1, "EXCEPT") || IsWord(AClose + 1, "INTERSECT")))
    return false;
  const auto Call = [&](std::size_t J) { // a call's name, not an INSERT's table
    if (!IsIdent(J) || Is(J, KwNotOperand | KwStarter)) return false;
    while (J >= 2 && IsPunct(J - 1, '.') && IsIdent(J - 2)) J -= 2;
    return !IsWord(J - 1, "INTO") && !IsWord(J - 1, "INSERT");
  };
  if (P > 0 && (IsWord(P - 1, "IN") || IsWord(P - 1, "VALUES") || Call(P - 1))) return true;
  return ScalarSubqueryAt(P, AInList, E, AClose != 0 && IsPunct(AClose + 1, ')') ? AClose + 1 : 0);
}

bool TsqlTyping::InFromList(std::size_t AComma) const {
  // The walk back to the list's start stops at a comma of the same list asked before: each item costs its
  // own tokens, whatever lists its items hold.
  while (!ListCommas.empty() && ListCommas.back().first > AComma) ListCommas.pop_back();
  if (!ListCommas.empty() && ListCommas.back().first == AComma) return ListCommas.back().second;
  bool From = false;
  std::size_t Known = ListCommas.size(); // the answers before the token the walk is at
  std::size_t K = AComma;
  for (std::size_t Depth = 0; K > 0 && Has(K - 1); --K) {
    if (IsPunct(K - 1, ')')) {
      ++Depth;
    } else if (IsPunct(K - 1, '(')) {
      if (Depth-- == 0) break; // the parentheses of a list of values
    } else if (Depth == 0 && IsPunct(K - 1, ',')) {
      while (Known > 0 && ListCommas[Known - 1].first > K - 1) --Known;
      if (Known > 0 && ListCommas[Known - 1].first == K - 1) {
        From = ListCommas[Known - 1].second;
        --K; // its answer gives way to this comma's
        break;
      }
    } else if (Depth == 0 && Tok(K - 1).Kind == TokKind::Word) {
      From = IsWord(K - 1, "FROM");
      // A select list, a list of BY, a row of VALUES, SET's, a DECLARE's; CASE's words stand inside items.
      if (From || IsWord(K - 1, "BY") || IsWord(K - 1, "VALUES") ||
          (Is(K - 1, KwStarter) && !Is(K - 1, KwBlock)))
        break;
    }
  }
  // The answers within this item are of lists that are closed now.
  while (!ListCommas.empty() && ListCommas.back().first >= K) ListCommas.pop_back();
  ListCommas.emplace_back(AComma, From);
  return From;
}

bool TsqlTyping::StartsOperand(std::size_t I, std::size_t E) const {
  if (I >= E || !Has(I)) return false;
  switch (Tok(I).Kind) {
  case TokKind::Word:
    return !Is(I, KwNotOperand) || IsWord(I, "CASE") || IsWord(I, "NULL") || IsWord(I, "NOT") ||
           IsWord(I, "EXISTS");
  case TokKind::Punct:
    return IsPunct(I, '(') || IsPunct(I, '-') || IsPunct(I, '+') || IsPunct(I, '~');
  default:
    return !Tok(I).IsTrivia();
  }
}

int TsqlTyping::BinaryLevel(std::size_t I, std::size_t E) const {
  if (I >= E || !Has(I)) return -1;
  const Token& K = Tok(I);
  if (K.Kind == TokKind::Punct) {
    if (K.Len != 1) return IsComparisonAt(I) ? 4 : -1;
    switch (S[K.Pos]) {
    case '*':
    case '/':
    case '%':
      return 6;
    case '+':
    case '-':
    case '&':
    case '|':
    case '^':
      return 5;
    case '=':
    case '<':
    case '>':
      return 4;
    default:
      return -1;
    }
  }
  // The words below are among them, and are words.
  if (K.Kind != TokKind::Word || !Is(I, KwNotOperand)) return -1;
  // Told apart by length first: most words met here are none of them; then by the folded bytes IsWord
  // compares, read once.
  const std::uint64_t F = Folded[I - Base];
  const auto FoldsAs = [F](ShortWord W) { return F == W.Folded; };
  switch (K.Len) {
  case 2:
    return FoldsAs("IN") || FoldsAs("IS") ? 4 : FoldsAs("OR") ? 1 : -1;
  case 3:
    if (FoldsAs("AND")) return 2;
    return FoldsAs("NOT") && (IsWord(I + 1, "LIKE") || IsWord(I + 1, "IN") || IsWord(I + 1, "BETWEEN")) ? 4
                                                                                                        : -1;
  case 4:
    return FoldsAs("LIKE") ? 4 : -1;
  case 7:
    return FoldsAs("BETWEEN") ? 4 : -1;
  default:
    return -1;
  }
}

// Inline: asked of every number literal typed.
[[gnu::always_inline]] inline TsqlTyping::Typed TsqlTyping::NumberOperand(std::size_t& I,
                                                                          std::string_view AText) {
  const Typed R = NumberLiteralType(I);
  // A number stored by INSERT ... VALUES.
  if (!InsertColumns.empty() && ColumnType && !SawDdl)
    if (const std::size_t Place = InsertColumns.Find(I); Place != SIZE_MAX)
      if (const DeclaredColumn& Column = InsertDeclared(Place); !Column.Declared.empty())
        Store(Column.Type, R, AText);
  ++I;
  return R;
}

bool TsqlTyping::LoneNumberAt(std::size_t I, std::size_t E, int AMin) const {
  if (I >= E || !Has(I) || Tok(I).Kind != TokKind::Number) return false;
  const int Next = BinaryLevel(I + 1, E);
  return Next < 0 || Next < AMin;
}

TsqlTyping::Typed TsqlTyping::LoneNumber(std::size_t& I, int ADepth, std::string_view AText) {
  // What TypeExpr and TypeOperand check at that depth.
  if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
  DeepestTyped = std::max(DeepestTyped, ADepth);
  return NumberOperand(I, AText);
}

TsqlTyping::Typed TsqlTyping::TypeExpr(std::size_t& I, std::size_t E, int AMin, int ADepth,
                                       std::string_view AText) {
  if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
  DeepestTyped = std::max(DeepestTyped, ADepth);
  if (ReuseTypedValues && AMin == 0)
    if (const Typed* T = TypedValueAt(I, ADepth)) return *T;
  const std::size_t Start = I; // where Left starts
  Typed Left = TypeOperand(I, E, ADepth, AText);
  for (;;) {
    const int Level = BinaryLevel(I, E);
    if (Level < 0 || Level < AMin) return Left;
    const std::size_t Op = I;
    // IS, NOT, LIKE, IN and BETWEEN are words of level 4: an operator of another kind is none of them.
    const bool WordOp = Level == 4 && Tok(I).Kind == TokKind::Word;
    if (WordOp && IsWord(I, "IS")) {
      I += IsWord(I + 1, "NOT") ? 3 : 2;
      Left = {};
      continue;
    }
    const bool Not = WordOp && IsWord(I, "NOT");
    if (Not) ++I;
    if (WordOp && IsWord(I, "LIKE")) {
      ++I;
      const Typed Pattern = TypeExpr(I, E, 5, ADepth + 1, AText);
      Typed Escape;
      if (IsWord(I, "ESCAPE")) ++I, Escape = TypeExpr(I, E, 5, ADepth + 1, AText);
      DecideLike(Left, Start, Op, Pattern, Escape);
      Left = {};
      continue;
    }
    if (WordOp && IsWord(I, "IN")) {
      ++I;
      if (IsPunct(I, '(')) {
        const std::size_t Close = CloseOf(I, E);
        if (IsWord(I + 1, "SELECT") || IsWord(I + 1, "WITH")) {
          // The one column of a subquery of one SELECT is compared as a value would be; of a UNION, EXCEPT
          // or INTERSECT, each branch's value, as an IN list's.
          const ItemType Item = SubqueryType(I, Close, ADepth, AText);
          if (const std::vector<ItemType> Branches = CompoundItems(I, Close, ADepth, AText);
              !Branches.empty()) {
            SharedOperand Shared;
            for (const ItemType& Branch : Branches)
              DecideComparison(Left, Start, Op, Branch.Type, Branch.At, Branch.End, E, AText, &Shared);
          } else if (Item.At != SIZE_MAX && !AnyWord(I + 1, Close, "UNION") &&
                     !AnyWord(I + 1, Close, "EXCEPT") && !AnyWord(I + 1, Close, "INTERSECT")) {
            DecideComparison(Left, Start, Op, Item.Type, Item.At, Item.End, E, AText);
          }
        } else {
          std::size_t J = I + 1;
          SharedOperand Shared;
          while (J < Close) {
            const std::size_t From = J;
            const Typed Item = TypeExpr(J, Close, 0, ADepth + 1, AText);
            ApplyComparison(Left.Type, Item.Type, AText);
            DecideComparison(Left, Start, Op, Item, From, J, E, AText, &Shared);
            if (J == From || !IsPunct(J, ',')) break;
            ++J;
          }
        }
        I = Close < E ? Close + 1 : E;
      }
      Left = {};
      continue;
    }
    if (WordOp && IsWord(I, "BETWEEN")) {
      const std::size_t LowAt = ++I;
      const Typed Low = TypeExpr(I, E, 5, ADepth + 1, AText);
      const std::size_t LowEnd = I;
      if (IsWord(I, "AND")) ++I;
      const std::size_t HighAt = I;
      const Typed High = TypeExpr(I, E, 5, ADepth + 1, AText);
      ApplyComparison(Left.Type, Low.Type, AText);
      ApplyComparison(Left.Type, High.Type, AText);
      SharedOperand Shared;
      DecideComparison(Left, Start, Op, Low, LowAt, LowEnd, E, AText, &Shared);
      DecideComparison(Left, Start, Op, High, HighAt, I, E, AText, &Shared);
      Left = {};
      continue;
    }
    // A binary operator needs an operand after it: "TOP 5 * FROM" has none.
    if (!StartsOperand(Op + 1, E) || IsWord(Op + 1, "NOT")) return Left;
    const std::size_t RightAt = ++I;
    const Typed Right = LoneNumberAt(I, E, Level + 1) ? LoneNumber(I, ADepth + 1, AText)
                                                      : TypeExpr(I, E, Level + 1, ADepth + 1, AText);
    if (Level <= 2) {
      Left = {};
    } else if (Level == 4) {
      ApplyComparison(Left.Type, Right.Type, AText);
      // "SELECT alias = value" names a result column; it compares nothing.
      if (!(Op == Start + 1 && IsPunct(Op, '=') && SelectItemStart(Start, 0)))
        DecideComparison(Left, Start, Op, Right, RightAt, I, E, AText);
      Left = {};
    } else {
      NoteLiteral(Left);
      NoteLiteral(Right);
      OperandTypes[Op] = {Left.Type, Right.Type};
      TextOperands(Left, Start, Op, Right, RightAt, I, E, AText);
      Left = {Apply(TsqlArithmeticRule(Text(Op), Left.Type, Right.Type), AText)};
    }
  }
}

TsqlTyping::Typed TsqlTyping::TypeOperand(std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
  if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
  DeepestTyped = std::max(DeepestTyped, ADepth);
  if (I >= E || !Has(I)) return {};
  const Token& K = Tok(I);
  switch (K.Kind) {
  case TokKind::Number:
    return NumberOperand(I, AText);
  case TokKind::String:
  case TokKind::NString: {
    const bool Unicode = K.Kind == TokKind::NString;
    // A literal has the length it is written with (at least one), as on the server; beyond the type's
    // largest length it is a max.
    const TsqlTypeInfo& Row = TsqlTypeRow(Unicode ? TsqlTypeId::NVarChar : TsqlTypeId::VarChar);
    const std::size_t Units = std::max<std::size_t>(LiteralUnits(K), 1);
    Typed T{{&Row, Units > static_cast<std::size_t>(Row.MaxSize) ? -1 : static_cast<int>(Units)}, true};
    T.At = I++;
    return T;
  }
  case TokKind::Variable: {
    const auto It = VarTypes.find(LowerAscii(Text(I)));
    ++I;
    if (It == VarTypes.end()) return {};
    // Declared by the batch, so of the server's sizes (a product database's decimal column has none).
    return {ParseTsqlType(It->second.Name +
                          (It->second.Length ? "(" + std::to_string(It->second.Length) + ")" : ""))};
  }
  case TokKind::SysVariable: {
    const std::string_view X = Text(I);
    const bool Int = SameWord(X, "@@ROWCOUNT") || SameWord(X, "@@ERROR") || SameWord(X, "@@TRANCOUNT") ||
                     SameWord(X, "@@SPID");
    ++I;
    return Int ? Typed{{&TsqlTypeRow(TsqlTypeId::Int)}} : Typed{};
  }
  case TokKind::Punct:
    if (IsPunct(I, '(')) {
      const std::size_t Close = CloseOf(I, E);
      Typed R;
      if (IsWord(I + 1, "SELECT") || IsWord(I + 1, "WITH")) {
        R.Type = SubqueryType(I, Close, ADepth, AText).Type.Type;
      } else {
        std::size_t J = I + 1;
        R = TypeExpr(J, Close, 0, ADepth + 1, AText);
        if (J < Close) { // a list, or what the walk does not read as an expression
          CheckTypes(J, Close, AText, ADepth + 1);
          R = {};
        }
      }
      I = Close < E ? Close + 1 : E;
      R.Literal = false;
      return R;
    }
    if (IsPunct(I, '-') || IsPunct(I, '+') || IsPunct(I, '~')) {
      const std::string_view Op = Text(I);
      const std::size_t At = I++;
      const Typed A = TypeOperand(I, E, ADepth + 1, AText);
      // A sign is part of a number literal.
      if (A.Literal && Op != "~" && A.Type && A.Type.Info->IsNumeric()) return A;
      NoteLiteral(A);
      if (Op == "-") OperandTypes[At] = {A.Type, A.Type};
      return {Apply(TsqlUnaryRule(Op, A.Type), AText)};
    }
    ++I;
    return {};
  case TokKind::Param: {
    const TsqlParamKind Kind = ParamKindAt(I);
    ++I;
    Typed T{TsqlParamType(Kind)};
    T.NullParameter = Kind == TsqlParamKind::Null;
    return T;
  }
  default:
    break;
  }
  if (!IsIdent(I)) {
    ++I;
    return {};
  }
  if (Is(I, KwNotOperand)) return KeywordOperand(I, E, ADepth, AText);

  // A column ("a", "t.a", "s.t.a") or a function's call.
  const std::size_t First = I;
  std::size_t Last = I;
  while (Last + 2 < E && IsPunct(Last + 1, '.') && (IsIdent(Last + 2) || IsPunct(Last + 2, '*'))) Last += 2;
  I = Last + 1;
  if (IsPunct(I, '(') && I < E) return TypeCall(Last, I, E, ADepth, AText);
  // The user's name (a sysname) the rewriting gives, not a column.
  if (First == Last && Is(First, KwSpecial) && Tok(First).Kind == TokKind::Word &&
      InList<UserWords>(Text(First)))
    return {{&TsqlTypeRow(TsqlTypeId::NVarChar), 128}};
  bool Qualified = false;
  const TsqlType* Derived = DerivedType(First, Last + 1, Qualified);
  if (Derived && Qualified) return {*Derived};
  std::string Ranged;
  const std::string& Column = !ColumnType || SawDdl ? Ranged
                              : First == Last       ? LoneColumn(First)
                                                    : (Ranged = ColumnRange(First, Last + 1));
  if (!Column.empty())
    if (const DeclaredColumn& D = DeclaredOf(Column); !D.Declared.empty()) return {D.Type};
  return {Derived ? *Derived : TsqlType{}};
}

TsqlTyping::ItemType TsqlTyping::SubqueryType(std::size_t AOpen, std::size_t AClose, int ADepth,
                                              std::string_view AText) {
  ItemType Item;
  std::size_t ItemEnd = SIZE_MAX;
  if (IsWord(AOpen + 1, "SELECT"))
    if (const auto Items = SelectItems(AOpen + 1, AClose); Items.size() == 1)
      Item.At = Items[0].first, ItemEnd = Items[0].second;
  CheckTypes(AOpen + 1, AClose, AText, ADepth + 1, &Item);
  if (Item.At != SIZE_MAX && Item.End == SIZE_MAX) { // the walk read it as part of more
    std::size_t J = Item.At;
    Item.Type = TypeExpr(J, ItemEnd, 0, ADepth + 1, AText);
    Item.End = J;
  }
  if (Item.At == SIZE_MAX || Item.End != ItemEnd) return {};
  return Item;
}

std::vector<TsqlTyping::ItemType> TsqlTyping::CompoundItems(std::size_t AOpen, std::size_t AClose, int ADepth,
                                                            std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Branches{{AOpen + 1, AClose}};
  int Depth = 0;
  for (std::size_t K = AOpen + 1; K < AClose; ++K)
    if (IsPunct(K, '('))
      ++Depth;
    else if (IsPunct(K, ')'))
      --Depth;
    else if (Depth == 0 && (IsWord(K, "UNION") || IsWord(K, "EXCEPT") || IsWord(K, "INTERSECT"))) {
      Branches.back().second = K;
      Branches.emplace_back(IsWord(K + 1, "ALL") ? K + 2 : K + 1, AClose);
    }
  std::vector<ItemType> Items;
  if (Branches.size() == 1) return Items;
  for (const auto& [B, E] : Branches) {
    const auto Select = IsWord(B, "SELECT") ? SelectItems(B, E) : decltype(SelectItems(B, E)){};
    if (Select.size() != 1) return {};
    ItemType Item{Select[0].first, Select[0].second};
    std::size_t J = Item.At;
    Item.Type = TypeExpr(J, Item.End, 0, ADepth + 1, AText);
    if (J != Item.End) return {};
    Items.push_back(Item);
  }
  return Items;
}

TsqlTyping::Typed TsqlTyping::KeywordOperand(std::size_t& I, std::size_t E, int ADepth,
                                             std::string_view AText) {
  if (IsWord(I, "CASE")) return TypeCase(I, E, ADepth, AText);
  const bool Null = IsWord(I, "NULL"), Not = IsWord(I, "NOT"), Exists = IsWord(I, "EXISTS");
  ++I;
  if (Not) TypeExpr(I, E, 3, ADepth + 1, AText);
  if (Exists && IsPunct(I, '(')) TypeOperand(I, E, ADepth + 1, AText);
  return {{}, Null};
}

TsqlTyping::Typed TsqlTyping::TypeCase(std::size_t& I, std::size_t E, int ADepth, std::string_view AText) {
  const std::size_t End = CaseEnd(I, E, AText);
  ++I;
  Typed Input;
  const bool Simple = !IsWord(I, "WHEN");
  const std::size_t InputAt = I;
  if (Simple) Input = TypeExpr(I, End, 0, ADepth + 1, AText);
  const std::size_t InputEnd = I;
  SharedOperand Shared;
  std::vector<std::pair<std::size_t, Typed>> Results;
  while (I < End) {
    if (IsWord(I, "WHEN")) {
      const std::size_t WhenAt = ++I;
      const Typed When = TypeExpr(I, End, 0, ADepth + 1, AText);
      if (Simple) ApplyComparison(Input.Type, When.Type, AText);
      if (Simple) DecideComparison(Input, InputAt, InputEnd, When, WhenAt, I, End, AText, &Shared);
    } else if (IsWord(I, "THEN") || IsWord(I, "ELSE")) {
      ++I;
      const std::size_t At = I;
      const Typed R = TypeExpr(I, End, 0, ADepth + 1, AText);
      Results.emplace_back(I == At + 1 ? At : SIZE_MAX, R);
    } else {
      ++I; // what is not read as an expression
    }
  }
  I = End < E ? End + 1 : E;
  return BranchesType(Results, AText);
}

TsqlTyping::Typed TsqlTyping::BranchesType(const std::vector<std::pair<std::size_t, Typed>>& AResults,
                                           std::string_view AText) {
  bool Numbers = false, Fractions = false;
  for (const auto& [At, R] : AResults) {
    Numbers = Numbers || (R.Type && R.Type.Info->IsNumeric());
    Fractions = Fractions || (R.Type && R.Type.Info->IsNumeric() && !R.Type.Info->IsWhole());
  }
  TsqlType Shared;
  for (const auto& [At, R] : AResults) {
    if (!R.Type) continue;
    NoteLiteral(R);
    NoteTextLength(R);
    if (R.Literal && Numbers && R.Type.Info->IsCharacter()) continue; // converted to the number's type
    if (R.Literal && Fractions && R.Type.Info->IsWhole() && At != SIZE_MAX) {
      RealLiterals.insert(At);
      continue;
    }
    Shared = Apply(TsqlBranchRule(Shared, R.Type), AText);
  }
  return {Shared};
}

TsqlTyping::Typed TsqlTyping::TypeCall(std::size_t AName, std::size_t& I, std::size_t E, int ADepth,
                                       std::string_view AText) {
  const std::size_t Close = CloseOf(I, E);
  char Buf[32];
  const std::string_view U = UpperShort(Text(AName), Buf);
  std::vector<Typed> Args;
  std::vector<std::size_t> ArgAt; // an argument of one token: where it is
  std::vector<std::pair<std::size_t, std::size_t>> ArgRanges;
  std::size_t J = I + 1;
  // CONVERT(type, x [, style]) and CAST(x AS type): where the type is written
  std::size_t TypeAt = SIZE_MAX, TypeEnd = Close;
  if (U == "CONVERT") {
    TypeAt = J;
    TypeEnd = J = ItemEnd(TypeAt, Close);
    if (IsPunct(J, ',')) ++J;
  }
  while (J < Close) {
    if (IsPunct(J, '*') || IsWord(J, "DISTINCT") || IsWord(J, "ALL")) {
      ++J;
      continue;
    }
    const std::size_t From = J;
    Args.push_back(TypeExpr(J, Close, 0, ADepth + 1, AText));
    ArgAt.push_back(J == From + 1 ? From : SIZE_MAX);
    ArgRanges.emplace_back(From, J);
    if (U == "CAST" && IsWord(J, "AS")) {
      TypeAt = J + 1;
      break;
    }
    if (IsPunct(J, ',')) {
      ++J;
    } else if (J == From || J < Close) {
      CheckTypes(J, Close, AText, ADepth + 1); // what is not read as an expression
      break;
    }
  }
  I = Close < E ? Close + 1 : E;
  if (IsWord(I, "OVER") && IsPunct(I + 1, '(')) {
    const std::size_t Over = CloseOf(I + 1, E);
    CheckTypes(I + 2, Over, AText, ADepth + 1);
    I = Over < E ? Over + 1 : E;
  }
  const auto Arg = [&](std::size_t N) { return N < Args.size() ? Args[N].Type : TsqlType{}; };
  const auto Row = [](TsqlTypeId AId) { return Typed{{&TsqlTypeRow(AId)}}; };
  if (TypeAt != SIZE_MAX) {
    const TsqlType To = ParseTsqlType(StatementText(TypeAt, TypeEnd));
    // A decimal's text keeps its scale on the server, a float's six digits: only a literal (written as it
    // stands) is given so.
    if (To && To.Info->IsCharacter() && Arg(0).IsFamily(TsqlFamily::Decimal) && !Args[0].Literal)
      Apply(TsqlAsTextRule(U, Arg(0)), AText);
    // A float's text is the server's style 0, and money rounds into a whole number where other numbers are
    // cut: the conversion does so when it is told the type.
    // A text stays a text, whatever it looks like (a date's stored form); a date's text has no time.
    const TsqlType& From = Arg(0);
    const bool ToText = To && To.Info->IsCharacter() &&
                        (From.IsFamily(TsqlFamily::Approximate) || From.IsFamily(TsqlFamily::Money) ||
                         From.IsFamily(TsqlFamily::Date) || (From.Info && From.Info->IsCharacter()));
    const bool ToWhole =
        To && To.Info->IsWhole() && !To.IsFamily(TsqlFamily::Bit) && From.IsFamily(TsqlFamily::Money);
    const bool ToDate = To && To.Info->IsDate() && From.Info && From.Info->IsDate() && From.Info != To.Info;
    if (ToText || ToWhole || ToDate) StoreSources[ArgRanges[0].first] = From;
    return {To};
  }
  if (U == "SUM" || U == "AVG" || U == "MAX" || U == "MIN") {
    if (U == "SUM" || U == "AVG") OperandTypes[AName] = {Arg(0), {}}; // the writing sums by it
    return {Apply(TsqlAggregateRule(U, Arg(0)), AText)};
  }
  if (U == "COUNT" || U == "OBJECT_ID") return Row(TsqlTypeId::Int);
  if (U == "COUNT_BIG") return Row(TsqlTypeId::BigInt);
  if (U == "LEN" || U == "DATALENGTH" || U == "CHARINDEX" || U == "DATEDIFF" || U == "DATEPART" ||
      U == "DAY" || U == "MONTH" || U == "YEAR" || U == "ASCII" || U == "UNICODE") {
    if (U == "LEN" || U == "CHARINDEX") {
      Apply(TsqlAsTextRule(U, Arg(0)), AText);
      if (U == "CHARINDEX") Apply(TsqlAsTextRule(U, Arg(1)), AText);
    }
    return Row(TsqlTypeId::Int);
  }
  if (U == "UPPER" || U == "LOWER" || U == "LTRIM" || U == "RTRIM" || U == "TRIM" || U == "LEFT" ||
      U == "RIGHT" || U == "SUBSTRING" || U == "REPLACE" || U == "REVERSE" || U == "REPLICATE") {
    // SUBSTRING takes binary values as they are.
    const TsqlType Text = U == "SUBSTRING" && Arg(0).IsFamily(TsqlFamily::Binary)
                              ? Arg(0)
                              : Apply(TsqlAsTextRule(U, Arg(0)), AText);
    if (U == "REPLACE") Apply(TsqlAsTextRule(U, Arg(1)), AText), Apply(TsqlAsTextRule(U, Arg(2)), AText);
    if (!Arg(0) || !Arg(0).Info->IsCharacter()) return {Text};
    return {TsqlTextFunctionType(U, Arg(0),
                                 U == "REPLACE" && (Arg(1).IsFamily(TsqlFamily::UnicodeText) ||
                                                    Arg(2).IsFamily(TsqlFamily::UnicodeText)))};
  }
  if (U == "NULLIF" && Args.size() == 2 && Arg(0) && Arg(1)) {
    // It compares as "=" does, and gives its first value as it stands: a conversion of that value, which
    // the comparison would need, cannot be written.
    const TsqlTypeInfo &A = *Arg(0).Info, &B = *Arg(1).Info;
    if ((A.IsCharacter() && (B.IsNumeric() || B.IsDate())) || (A.IsNumeric() && B.IsDate()))
      Refuse("NULLIF of a " + TsqlTypeName(A.Id) + " value and a " + TsqlTypeName(B.Id) + " value", AText);
    Convert(Args[1], ArgRanges[1].first, ArgRanges[1].second, Args[0], Close, AText);
  }
  if (U == "ISNULL" && Args.size() == 2 && Arg(0) && Arg(1) &&
      (Arg(0).Info->IsCharacter() ||
       (Arg(0).IsFamily(TsqlFamily::Integer) && Arg(1).IsFamily(TsqlFamily::Money))) &&
      ArgRanges[1].second > ArgRanges[1].first && !StoreConversions.contains(ArgRanges[1].first)) {
    // The second value becomes the first's text as a store into it does (a decimal keeps its scale, 3.10
    // as '3.10'; a datetime is the server's text of it), and money a whole number by rounding.
    const auto [VB, VE] = ArgRanges[1];
    NoteLiteral(Args[1]);
    TsqlType First = Arg(0);
    First.Length = 0; // FnIsNull cuts and pads to the first's length, without the error of a store
    if (const std::optional<std::string> Type = TypedStore(First, Args[1], VB, VE); Type && !Type->empty())
      StoreConversions[VB] = {VE, *Type};
  }
  if (U == "ABS") OperandTypes[AName] = {Arg(0), Arg(0)};
  if (U == "ISNULL" || U == "ABS" || U == "ROUND" || U == "FLOOR" || U == "CEILING" || U == "SIGN" ||
      U == "NULLIF")
    return {Arg(0)};
  if (U == "COALESCE") {
    // Its type is its numbers' (or dates'); its texts are converted to it, as the server converts them.
    std::vector<std::pair<std::size_t, Typed>> Results;
    for (std::size_t N = 0; N < Args.size(); ++N) {
      Typed A = Args[N];
      A.Literal = A.Literal || (A.Type && A.Type.Info->IsCharacter());
      Results.emplace_back(ArgAt[N], A);
    }
    const Typed Shared = BranchesType(Results, AText);
    if (Shared.Type && (Shared.Type.Info->IsNumeric() || Shared.Type.Info->IsDate()))
      for (std::size_t N = 0; N < Args.size(); ++N)
        if (Args[N].Type && Args[N].Type.Info->IsCharacter())
          Convert(Args[N], ArgRanges[N].first, ArgRanges[N].second, Shared, Close, AText);
    return Shared;
  }
  if (U == "GETDATE" || U == "GETUTCDATE") return Row(TsqlTypeId::DateTime);
  if (U == "DATEADD") // a text, a number or NULL is read as a datetime
    return Arg(2) && Arg(2).Info->IsDate() ? Typed{Arg(2)} : Row(TsqlTypeId::DateTime);
  if (U == "NEWID") return Row(TsqlTypeId::UniqueIdentifier);
  return {};
}

void TsqlTyping::TypeDerivedColumns(std::size_t B, std::size_t E, std::string_view AText) {
  DerivedColumns.clear();
  DerivedColumnsOf = {B, E};
  // Most statements have no "(SELECT": told by the classes of their tokens (read already, up to E) before the
  // walk below sets up its lists.
  if (B < E && B >= Base && Has(E - 1)) {
    const std::uint32_t* Classes = Kw.data() + (B - Base);
    std::size_t K = 0;
    while (K + 1 < E - B && !((Classes[K] & KwOpen) != 0 && IsWord(B + K + 1, "SELECT"))) ++K;
    if (K + 1 >= E - B) return;
  }
  struct Query {
    int Depth;
    std::size_t Select, Close;
    std::string Alias;
    std::vector<std::string> Names; // a common table expression's column list
  };
  std::vector<Query> Queries;
  const auto Name = [&](std::size_t K) { return LowerAscii(IdentName(S, Tok(K))); };
  int Depth = 0;
  for (std::size_t I = B; I < E && Has(I); ++I) {
    // Each statement is scanned so: a token other than a parenthesis is passed by its kind alone.
    const Token& K = Tok(I);
    if (K.Kind != TokKind::Punct || K.Len != 1) continue;
    if (S[K.Pos] == ')') --Depth;
    if (S[K.Pos] != '(') continue;
    ++Depth;
    if (!IsWord(I + 1, "SELECT")) continue;
    const std::size_t Close = CloseOf(I, E);
    if (Close >= E) break;
    Query Q{Depth, I + 1, Close, {}, {}};
    if (I >= B + 2 && IsWord(I - 1, "AS") && IsAliasAt(I - 2)) { // WITH name [(columns)] AS (SELECT ...)
      Q.Alias = Name(I - 2);
    } else if (I >= B + 3 && IsWord(I - 1, "AS") && IsPunct(I - 2, ')')) {
      const std::size_t Open = MatchBackward(I - 2, B, AText);
      if (Open > B && IsAliasAt(Open - 1)) Q.Alias = Name(Open - 1);
      for (const auto& [CB, CE] : ListItems(Open + 1, I - 2))
        Q.Names.push_back(CE == CB + 1 && IsAliasAt(CB) ? Name(CB) : std::string());
    } else { // (SELECT ...) [AS] alias
      std::size_t A = Close + 1;
      if (IsWord(A, "AS")) ++A;
      if (A < E && IsAliasAt(A)) Q.Alias = Name(A);
    }
    if (!Q.Alias.empty()) Queries.push_back(std::move(Q));
  }
  // A query's columns may read those of the queries inside it.
  std::stable_sort(Queries.begin(), Queries.end(),
                   [](const Query& X, const Query& Y) { return X.Depth > Y.Depth; });
  for (const Query& Q : Queries) {
    // The first part names the columns; all the parts of a UNION, EXCEPT or INTERSECT type them.
    const std::vector<std::size_t> Parts = QueryParts(Q.Select, Q.Close);
    const std::vector<TsqlType> Types = CompoundColumnTypes(Parts, Q.Close, 1, AText);
    const auto Items = SelectItems(Q.Select, Parts.size() > 1 ? Parts[1] : Q.Close);
    for (std::size_t K = 0; K < Items.size() && K < Types.size(); ++K) {
      const auto [VB, VE] = Items[K];
      std::string Column = K < Q.Names.size() ? Q.Names[K] : LowerAscii(ItemName(VB, VE));
      if (!Column.empty() && Types[K]) DerivedColumns.push_back({Q.Alias, std::move(Column), Types[K]});
    }
  }
}

std::vector<std::size_t> TsqlTyping::QueryParts(std::size_t ASelect, std::size_t AEnd) const {
  std::vector<std::size_t> Parts{ASelect};
  for (std::size_t I = ASelect + 1, Level = 0; I < AEnd; ++I)
    if (IsPunct(I, '('))
      ++Level;
    else if (IsPunct(I, ')'))
      Level -= Level > 0;
    else if (Level == 0 && IsWord(I, "SELECT") &&
             (IsWord(I - 1, "UNION") || IsWord(I - 1, "ALL") || IsWord(I - 1, "EXCEPT") ||
              IsWord(I - 1, "INTERSECT")))
      Parts.push_back(I);
  return Parts;
}

std::vector<TsqlType> TsqlTyping::CompoundColumnTypes(const std::vector<std::size_t>& AParts,
                                                      std::size_t AEnd, int ADepth, std::string_view AText) {
  std::vector<TsqlType> Shared;
  std::size_t Placed = SIZE_MAX; // the columns before a * have known places
  for (std::size_t K = 0; K < AParts.size(); ++K) {
    const auto Items = SelectItems(AParts[K], K + 1 < AParts.size() ? AParts[K + 1] : AEnd);
    if (Shared.size() < Items.size()) Shared.resize(Items.size());
    for (std::size_t N = 0; N < Items.size() && N < Placed; ++N) {
      auto [VB, VE] = Items[N];
      if (IsPunct(VE - 1, '*')) {
        Placed = N;
        break;
      }
      ItemValue(VB, VE);
      std::size_t J = VB;
      const Typed T = TypeExpr(J, VE, 0, ADepth, AText);
      Shared[N] = Apply(TsqlBranchRule(Shared[N], J == VE ? T.Type : TsqlType{}), AText);
    }
  }
  if (Shared.size() > Placed) Shared.resize(Placed);
  return Shared;
}

const TsqlType* TsqlTyping::DerivedType(std::size_t B, std::size_t E, bool& AQualified) const {
  if (DerivedColumns.empty()) return nullptr;
  AQualified = E == B + 3 && IsIdent(B) && IsPunct(B + 1, '.');
  if (!AQualified && E != B + 1) return nullptr;
  const std::string Alias = AQualified ? LowerAscii(IdentName(S, Tok(B))) : std::string();
  const std::string Name = LowerAscii(IdentName(S, Tok(E - 1)));
  for (const DerivedColumn& C : DerivedColumns)
    if (C.Name == Name && (!AQualified || C.Alias == Alias)) return &C.Type;
  return nullptr;
}

void TsqlTyping::CheckTypes(std::size_t B, std::size_t E, std::string_view AText, int ADepth,
                            ItemType* AItem) {
  if (ADepth > 4 * MaxNesting || StackRoom() < MinStackRoom) RefuseNesting(AText);
  DeepestTyped = std::max(DeepestTyped, ADepth);
  if (ADepth == 0 && !AItem) CompileErrors(B, E, AText);
  if (ADepth == 0 && !AItem && DerivedColumnsOf != std::pair(B, E)) TypeDerivedColumns(B, E, AText);
  bool SetList = false; // UPDATE ... SET: a column, "=", the value stored into it
  std::size_t I = B;
  // "UPDATE name[.name...] SET": typed as column references, the keyword and the table's name give no type
  // and decide nothing; the walk starts at SET.
  if (IsWord(B, "UPDATE")) {
    std::size_t J = B + 1;
    while (J + 2 < E && IsNameToken(J) && IsPunct(J + 1, '.')) J += 2;
    if (J + 1 < E && IsNameToken(J) && IsWord(J + 1, "SET")) I = J + 1;
  }
  while (I < E && Has(I)) {
    if (Is(I, KwClause) && IsWord(I, "SET") && I > B && !IsWord(B, "SET")) {
      SetList = true;
      ++I;
      continue;
    }
    if (SetList && (IsWord(I, "FROM") || IsWord(I, "WHERE") || IsWord(I, "OUTPUT"))) SetList = false;
    if (SetList && IsIdent(I)) {
      std::size_t J = I;
      const Typed Column = TypeOperand(J, E, ADepth + 1, AText);
      if (J < E && IsPunct(J, '=')) {
        ++J;
        Store(Column.Type, TypeExpr(J, E, 0, ADepth + 1, AText), AText);
      }
      I = std::max(J, I + 1);
      continue;
    }
    // SET @v = value stores the value into the variable.
    if (I == B + 1 && IsWord(B, "SET") && Tok(I).Kind == TokKind::Variable && IsPunct(I + 1, '=')) {
      std::size_t J = I;
      const Typed Var = TypeOperand(J, E, ADepth + 1, AText);
      J = I + 2;
      Store(Var.Type, TypeExpr(J, E, 0, ADepth + 1, AText), AText);
      I = J;
      continue;
    }
    if (StartsOperand(I, E)) {
      std::size_t J = I;
      const Typed T = TypeExpr(J, E, 0, ADepth + 1, AText);
      if (AItem && I == AItem->At) AItem->End = J, AItem->Type = T;
      I = std::max(J, I + 1);
      continue;
    }
    ++I;
  }
}

void TsqlTyping::MixedCaseResults(std::size_t ACase, std::size_t E, std::string_view AText) {
  const std::size_t End = CaseEnd(ACase, E, AText);
  std::vector<std::size_t> Texts;
  const TsqlTypeInfo* Number = nullptr;
  int Depth = 0, Nested = 0;
  bool AllNull = true, SeenWhen = false, Date = false;
  for (std::size_t J = ACase + 1; J < End; ++J) {
    if (IsPunct(J, '('))
      ++Depth;
    else if (IsPunct(J, ')'))
      --Depth;
    else if (IsWord(J, "CASE"))
      ++Nested;
    else if (IsWord(J, "END"))
      --Nested;
    else if (Depth == 0 && Nested == 0 && IsWord(J, "WHEN") && !SeenWhen) {
      // A simple CASE (CASE x WHEN ...) compares x in the server's collation, as "=" does.
      SeenWhen = true;
      if (J > ACase + 1) CollateBefore.insert(J);
    } else if (Depth == 0 && Nested == 0 && (IsWord(J, "THEN") || IsWord(J, "ELSE"))) {
      const std::size_t V = J + 1;
      // A result is one token, a signed number or a column.
      std::size_t Last = V;
      if ((IsPunct(V, '-') || IsPunct(V, '+')) && IsLiteral(V + 1) && Tok(V + 1).Kind == TokKind::Number)
        Last = V + 1;
      while (Last == V && IsIdent(Last) && IsPunct(Last + 1, '.') && IsIdent(Last + 2)) Last += 2;
      const auto Ends = [&](std::size_t K) { return IsWord(K, "WHEN") || IsWord(K, "ELSE") || K == End; };
      if (!Ends(Last + 1)) Last = V;
      const bool Alone = Ends(Last + 1);
      AllNull = AllNull && Alone && Last == V && IsWord(V, "NULL");
      if (!Alone) continue;
      const auto Merge = [&](TsqlTypeId AType) { // the type of highest precedence of those seen
        const TsqlTypeInfo* T = &TsqlTypeRow(AType);
        Number = Number ? HigherPrecedence(Number, T) : T;
      };
      if (Last == V && IsTextOperand(V)) {
        Texts.push_back(V);
      } else if (IsLiteral(Last) && Tok(Last).Kind == TokKind::Number) {
        LiteralChecks.emplace_back(Last, LiteralForm{LiteralFits(Last, LiteralForm{})});
        Merge(IsWholeText(Text(Last)) ? TsqlTypeId::Int : TsqlTypeId::Float);
      } else if (const TsqlTypeInfo* Row = ColumnRow(ColumnRange(V, Last + 1))) {
        if (IsIntRow(*Row))
          Merge(TsqlTypeId::Int);
        else if (Row->Id == TsqlTypeId::BigInt)
          Merge(TsqlTypeId::BigInt);
        else if (Row->Family == TsqlFamily::Approximate)
          Merge(TsqlTypeId::Float);
        else if (Row->IsDate())
          Date = true;
      }
    }
  }
  if (AllNull)
    throw EDatabaseError("At least one of the result expressions in a CASE must be an "
                         "expression other than the NULL constant.",
                         8133, "42000", "SQLite", AText);
  if (Date && Number) Refuse("a CASE of dates and numbers", AText);
  if (Number)
    for (std::size_t T : Texts) CaseResultTypes[T] = Number->Name;
}

void TsqlTyping::MixedCoalesce(std::size_t AOpen, std::size_t E, std::string_view AText) {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  Arguments(AOpen, E, Args, {});
  if (std::all_of(Args.begin(), Args.end(),
                  [&](const auto& A) { return A.second == A.first + 1 && IsWord(A.first, "NULL"); }))
    throw EDatabaseError(
        "At least one of the arguments to COALESCE must be an expression that is not the NULL constant.",
        4127, "42000", "SQLite", AText);
  const TsqlTypeInfo* Number = nullptr; // the number type of highest precedence
  bool Date = false, Other = false, Unknown = false;
  std::vector<std::pair<std::size_t, std::size_t>> Texts;
  for (const auto& [AB, AE] : Args) {
    const TsqlTypeInfo* Type = nullptr;
    // A number, with a sign or not.
    const std::size_t Digits = AE == AB + 2 && (IsPunct(AB, '-') || IsPunct(AB, '+')) ? AB + 1 : AB;
    if (AE == AB + 1 && IsTextOperand(AB)) {
      Type = &TsqlTypeRow(TsqlTypeId::VarChar);
    } else if (AE == Digits + 1 && IsLiteral(Digits) && Tok(Digits).Kind == TokKind::Number) {
      long long N = 0;
      const std::string_view X = Text(Digits);
      const auto R = std::from_chars(X.data(), X.data() + X.size(), N);
      const bool Int =
          R.ec == std::errc() && R.ptr == X.data() + X.size() && N >= INT32_MIN && N <= INT32_MAX;
      Type = &TsqlTypeRow(Int ? TsqlTypeId::Int : TsqlTypeId::Float);
      LiteralChecks.emplace_back(Digits, Int ? IntForm() : LiteralForm{false});
    } else if (AE == AB + 1 && Tok(AB).Kind == TokKind::Variable) {
      const auto It = VarTypes.find(LowerAscii(Text(AB)));
      if (It != VarTypes.end()) Type = It->second.Row;
    } else if (const std::string Column = ColumnRange(AB, AE); !Column.empty() && ColumnType && !SawDdl) {
      const std::string Declared = ColumnType(Column);
      Type = TsqlTypeOf(Declared);
      Unknown = Unknown || (!Type && !Declared.empty());
    }
    if (!Type)
      continue;
    else if (Type->IsNumeric())
      Number = Number ? HigherPrecedence(Number, Type) : Type;
    else if (Type->IsDate())
      Date = true;
    else if (Type->IsCharacter())
      Texts.emplace_back(AB, AE);
    else
      Other = true; // binary and the like: kept only beside their own kind
  }
  const int Kinds = (Number != nullptr) + Date + !Texts.empty() + (Other || Unknown);
  if (Kinds < 2) return;
  if (Date || Other || Unknown || Number->Family == TsqlFamily::Decimal)
    Refuse("COALESCE of arguments of different types", AText);
  for (const auto& [AB, AE] : Texts) StoreConversions[AB] = {AE, std::string(Number->Name)};
}

TsqlTyping::CastType TsqlTyping::CastTypeAt(std::size_t B, std::size_t E, std::string_view AText) const {
  if (B >= E || !IsIdent(B)) Refuse("CONVERT without a type", AText);
  CastType C;
  C.Name = UpperAscii(IdentName(S, Tok(B)));
  std::size_t J = B + 1;
  if (IsPunct(J, '(')) {
    if (IsWord(J + 1, "MAX"))
      C.Length = -1;
    else if (J + 1 < E && Tok(J + 1).Kind == TokKind::Number)
      std::from_chars(Text(J + 1).data(), Text(J + 1).data() + Text(J + 1).size(), C.Length);
    else
      Refuse("CONVERT to " + C.Name + " with this length", AText);
    if (!IsPunct(J + 2, ')')) Refuse("CONVERT to " + C.Name + " with a precision and scale", AText);
    J += 3;
  }
  if (J != E) Refuse("CONVERT to a type written this way", AText);
  const TsqlTypeInfo* Row = FindTsqlType(C.Name);
  if (!Row || !Row->Converted)
    Refuse("CONVERT to " + C.Name, AText); // DECIMAL rounds to its scale, GUIDs have their own forms
  if (Row->Sizing == TsqlSizing::None && Row->DefaultSize != 0) C.Length = Row->DefaultSize; // sysname, text
  C.Row = Row;
  return C;
}

void TsqlTyping::CheckSummed(std::string_view AOperator, const std::string& ADeclared,
                             std::string_view AText) {
  const TsqlTypeInfo* Row = TsqlTypeOf(ADeclared);
  if (Row && (!Row->IsNumeric() || Row->Family == TsqlFamily::Bit))
    throw EDatabaseError("Operand data type " + LowerAscii(Row->Name) + " is invalid for " +
                             std::string(AOperator) + " operator.",
                         8117, "42000", "SQLite", AText);
}

void TsqlTyping::CheckCast(std::size_t I, std::size_t E, std::string_view AText) const {
  std::vector<std::pair<std::size_t, std::size_t>> Args;
  const std::size_t Close = Arguments(I + 1, E, Args, AText);
  for (std::size_t J = Close; J > I + 1; --J)
    if (IsWord(J - 1, "AS")) {
      const std::string Type = J < Close ? UpperAscii(Text(J)) : std::string();
      // SQLite would give such values numeric affinity and silently turn '2024-01-01' into 2024.
      const TsqlTypeInfo* Row = FindTsqlType(Type);
      if (Row && (Row->IsDate() || Row->Family == TsqlFamily::Time || Row->Family == TsqlFamily::Binary ||
                  Row->Family == TsqlFamily::Money))
        Refuse("CAST to " + Type, AText);
      return;
    }
}

} // namespace kalvero::sql::translate
