/*
 * Keeps the rows of a query in memory, lets a caller walk, filter, sort and edit them, and writes
 * the logged changes back as SQL. Rows live in a store that several cursors can share; a dataset
 * holds a view of pointers into it and rebuilds the view when the store's version has moved on.
 * Edits collect in a buffer until Post puts them into the record, with the fetched values kept in
 * Original. A provider supplies the rows on open and turns the difference between Original and
 * Current into statements on apply. Detail rows hang on their master's record and follow its
 * cursor.
 */
#include "platform/dataset/DataSet.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

namespace kalvero {

namespace {

// The one set of format settings that the conversions below pass along, built on first use, so
// that reading and writing text does not depend on the machine's locale.
const TFormatSettings& Invariant() {
  static const TFormatSettings S = TFormatSettings::Invariant();
  return S;
}

[[noreturn]] void DbError(std::string AMessage) {
  throw EDatabaseError(std::move(AMessage));
}

std::string Quoted(std::string_view AName) {
  std::string S = "'";
  S.append(AName);
  S += '\'';
  return S;
}

// Null and Unassigned count as the same missing value here; the methods that hand a field's value
// out turn both into Null().
bool IsNullish(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Null || V.Kind() == TVarKind::Unassigned;
}

// ftGuid and the memo types count as text, so an empty string assigned to them stays an empty
// string, where SetAsString turns it into null for other types.
bool IsTextType(TFieldType T) noexcept {
  switch (T) {
  case TFieldType::ftString:
  case TFieldType::ftFixedChar:
  case TFieldType::ftWideString:
  case TFieldType::ftFixedWideChar:
  case TFieldType::ftMemo:
  case TFieldType::ftWideMemo:
  case TFieldType::ftFmtMemo:
  case TFieldType::ftGuid:
    return true;
  default:
    return false;
  }
}

// Binary types alone. TField::IsBlob adds the three memo types, which are text for conversion but
// are treated as blobs when an update condition is built.
bool IsBlobType(TFieldType T) noexcept {
  switch (T) {
  case TFieldType::ftBlob:
  case TFieldType::ftGraphic:
  case TFieldType::ftTypedBinary:
  case TFieldType::ftBytes:
  case TFieldType::ftVarBytes:
  case TFieldType::ftOraBlob:
    return true;
  default:
    return false;
  }
}

// Values compare as the change log needs them: the same value, not the variants' loose "=" (0 equals "").
bool SameValue(const Variant& A, const Variant& B) {
  // Two missing values are the same, and a missing one differs from a present one whatever that
  // holds.
  const bool NA = IsNullish(A), NB = IsNullish(B);
  if (NA || NB) return NA && NB;
  if (A.Kind() == TVarKind::Bytes || B.Kind() == TVarKind::Bytes)
    return A.Kind() == B.Kind() && A.AsBytes() == B.AsBytes();
  // Text equals text alone, as bytes equal bytes alone: the number 5 and the text "5" count as a
  // change. The remaining kinds are left to the variants' own comparison.
  if (A.Kind() == TVarKind::String || B.Kind() == TVarKind::String)
    return A.Kind() == B.Kind() && A.Get<std::string>() == B.Get<std::string>();
  return A == B;
}

// The value as the field's type keeps it; text is read with the invariant settings.
Variant Coerce(TFieldType AType, const Variant& V) {
  // A missing value stays missing in a field of whatever type, so the conversions below deal with
  // real values alone.
  if (IsNullish(V)) return Null();
  switch (AType) {
  case TFieldType::ftString:
  case TFieldType::ftFixedChar:
  case TFieldType::ftWideString:
  case TFieldType::ftFixedWideChar:
  case TFieldType::ftMemo:
  case TFieldType::ftWideMemo:
  case TFieldType::ftFmtMemo:
  case TFieldType::ftGuid:
    if (V.Kind() == TVarKind::String) return V;
    if (V.Kind() == TVarKind::Bytes) return Variant(V.AsString());
    return Variant(V.AsString(Invariant()));
  case TFieldType::ftSmallint:
  case TFieldType::ftInteger:
  case TFieldType::ftWord:
  case TFieldType::ftAutoInc:
  case TFieldType::ftShortint:
  case TFieldType::ftByte:
    return Variant(V.AsInteger(Invariant()));
  case TFieldType::ftLargeint:
  case TFieldType::ftLongWord:
    return Variant(static_cast<long long>(V.AsInt64(Invariant())));
  case TFieldType::ftBoolean:
    return Variant(V.AsBoolean(Invariant()));
  case TFieldType::ftFloat:
  case TFieldType::ftExtended:
  case TFieldType::ftSingle:
    return Variant(V.AsDouble(Invariant()));
  case TFieldType::ftCurrency:
  case TFieldType::ftBCD:
  case TFieldType::ftFMTBcd:
    return Variant(V.AsCurrency(Invariant()));
  case TFieldType::ftDate:
  case TFieldType::ftTime:
  case TFieldType::ftDateTime:
  case TFieldType::ftTimeStamp:
    return Variant::FromDateTime(V.AsDateTime(Invariant()));
  case TFieldType::ftBlob:
  case TFieldType::ftGraphic:
  case TFieldType::ftTypedBinary:
  case TFieldType::ftBytes:
  case TFieldType::ftVarBytes:
  case TFieldType::ftOraBlob:
    if (V.Kind() == TVarKind::Bytes) return V;
    // Text put into a binary field is kept as its raw bytes; kinds other than text and bytes pass
    // through unconverted.
    if (V.Kind() == TVarKind::String) return Variant::FromBytes(std::string_view(V.Get<std::string>()));
    return V;
  default:
    return V;
  }
}

// The same for a value the caller gives up: one that needs no conversion is moved, so that a document is not
// copied on its way into the edit buffer.
Variant Coerce(TFieldType AType, Variant&& V) {
  // These are the two cases in which the copying overload would return the value unchanged, so
  // moving gives the same result; the rest is converted by that overload.
  if ((V.Kind() == TVarKind::Bytes && IsBlobType(AType)) ||
      (V.Kind() == TVarKind::String && IsTextType(AType)))
    return std::move(V);
  return Coerce(AType, std::as_const(V));
}

std::vector<std::string> SplitNames(std::string_view ANames) {
  std::vector<std::string> Out;
  std::size_t Start = 0;
  // The bound is inclusive: with no further semicolon End becomes the text's size, and Start then
  // passes it and ends the loop. Blank parts are dropped, so "Id; ;Name" gives Id and Name.
  while (Start <= ANames.size()) {
    std::size_t End = ANames.find(';', Start);
    if (End == std::string_view::npos) End = ANames.size();
    std::string Part = Trim(ANames.substr(Start, End - Start));
    if (!Part.empty()) Out.push_back(std::move(Part));
    Start = End + 1;
  }
  return Out;
}

// Answers whether the value can stand as a number, with the number in AOut. Text counts when it
// converts; a failed conversion comes back as false instead of an exception, so callers can fall
// back to comparing text.
bool ToDouble(const Variant& V, double& AOut) {
  switch (V.Kind()) {
  case TVarKind::Boolean:
  case TVarKind::Integer:
  case TVarKind::Int64:
  case TVarKind::Double:
  case TVarKind::Currency:
  case TVarKind::Date:
    AOut = V.AsDouble(Invariant());
    return true;
  case TVarKind::String:
    try {
      AOut = V.AsDouble(Invariant());
      return true;
    } catch (const Exception&) {
      return false;
    }
  default:
    return false;
  }
}

// Ordering of two values for indexes and filters: NULL first, numbers by value, text by code points (or
// without regard to case), blobs by bytes.
int CompareValues(const Variant& A, const Variant& B, bool ACaseInsensitive) {
  const bool NA = IsNullish(A), NB = IsNullish(B);
  // That two missing values compare equal matters beyond sorting: CheckUnique takes two rows
  // without a key for duplicates.
  if (NA || NB) return NA == NB ? 0 : (NA ? -1 : 1);
  if (A.Kind() == TVarKind::String && B.Kind() == TVarKind::String) {
    const std::string& SA = A.Get<std::string>();
    const std::string& SB = B.Get<std::string>();
    const int C = ACaseInsensitive ? AnsiCompareText(SA, SB) : SA.compare(SB);
    return C < 0 ? -1 : (C > 0 ? 1 : 0);
  }
  double DA = 0, DB = 0;
  // A number against numeric text compares by value: 10 against "9" gives 1, where a text
  // comparison would put "10" first. When one side is no number, both are compared as text.
  if (ToDouble(A, DA) && ToDouble(B, DB)) return DA < DB ? -1 : (DA > DB ? 1 : 0);
  const std::string SA = VarToStr(A, Invariant());
  const std::string SB = VarToStr(B, Invariant());
  const int C = ACaseInsensitive ? AnsiCompareText(SA, SB) : SA.compare(SB);
  return C < 0 ? -1 : (C > 0 ? 1 : 0);
}

bool StartsTextCI(std::string_view APrefix, std::string_view AText) {
  // The comparison covers the length of the lowered prefix, so a text shorter than the prefix does
  // not match, and an empty prefix matches any text.
  const std::string P = AnsiLowerCase(APrefix);
  const std::string T = AnsiLowerCase(AText);
  return T.compare(0, P.size(), P) == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Field definitions

TFieldDef& TFieldDefs::Add(std::string AName, TFieldType ADataType, int ASize, bool ARequired) {
  // A new definition starts as a column that is both written and compared in updates. pfInKey is
  // not part of the default, so key columns have to be flagged afterwards.
  FItems.push_back(TFieldDef{std::move(AName), ADataType, ASize, ARequired, pfInUpdate | pfInWhere, {}});
  return FItems.back();
}

// Gives the first match or -1. The index is more than a search result: for the rows of nested
// details it is also the value's position in the record.
int TFieldDefs::IndexOf(std::string_view AName) const {
  for (std::size_t I = 0; I < FItems.size(); ++I)
    if (SameText(FItems[I].Name, AName)) return static_cast<int>(I);
  return -1;
}

const TFieldDef* TFieldDefs::Find(std::string_view AName) const {
  const int I = IndexOf(AName);
  return I < 0 ? nullptr : &FItems[static_cast<std::size_t>(I)];
}

TFieldDef* TFieldDefs::Find(std::string_view AName) {
  const int I = IndexOf(AName);
  return I < 0 ? nullptr : &FItems[static_cast<std::size_t>(I)];
}

// Cuts the declared type down to its bare name before the table lookup, so " VarChar(50) " is
// looked up as VARCHAR. ftUnknown tells FieldDefsOf to judge by the values instead.
TFieldType FieldTypeFromDeclType(std::string_view ADeclType) {
  std::string D = UpperCase(Trim(ADeclType));
  const std::size_t Paren = D.find('(');
  if (Paren != std::string::npos) D = Trim(D.substr(0, Paren));
  // Tested before the lookup because the word stands behind the type name, as in INTEGER PRIMARY
  // KEY AUTOINCREMENT, and such a longer text has no row in the table.
  if (D.find("AUTOINCREMENT") != std::string::npos) return TFieldType::ftAutoInc;
  // The name before a size ("varchar(50) ..."); a name with more words after it has no row, and the field
  // takes its type from its values.
  const sql::TsqlTypeInfo* T = sql::FindTsqlType(D);
  return T ? T->FieldType : TFieldType::ftUnknown;
}

namespace {

// Judges a column by one sample value, for results whose declared type is missing or unknown. A
// date becomes ftDateTime, since the variant's kind does not tell a date from a time.
TFieldType FieldTypeFromValue(const Variant& V) {
  switch (V.Kind()) {
  case TVarKind::Boolean:
    return TFieldType::ftBoolean;
  case TVarKind::Integer:
    return TFieldType::ftInteger;
  case TVarKind::Int64:
    return TFieldType::ftLargeint;
  case TVarKind::Double:
    return TFieldType::ftFloat;
  case TVarKind::Currency:
    return TFieldType::ftCurrency;
  case TVarKind::Date:
    return TFieldType::ftDateTime;
  case TVarKind::String:
    return TFieldType::ftString;
  case TVarKind::Bytes:
    return TFieldType::ftBlob;
  default:
    return TFieldType::ftUnknown;
  }
}

// Reads the digits right after the opening bracket: varchar(50) gives 50, decimal(18,4) gives 18,
// and varchar(max) or a type without brackets gives 0.
int SizeFromDeclType(std::string_view ADeclType) {
  const std::size_t Open = ADeclType.find('(');
  if (Open == std::string_view::npos) return 0;
  int N = 0;
  for (std::size_t I = Open + 1;
       I < ADeclType.size() && std::isdigit(static_cast<unsigned char>(ADeclType[I])); ++I)
    N = N * 10 + (ADeclType[I] - '0');
  return N;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Fields

TField::TField(TDataSet& ADataSet, std::string AFieldName, TFieldType ADataType, int ASize, TFieldKind AKind)
    : FDataSet(&ADataSet), FFieldName(std::move(AFieldName)), FDataType(ADataType), FSize(ASize),
      FKind(AKind) {}

// Calculated and lookup fields are refused whatever ReadOnly says. Calculated ones get their
// values in the dsCalcFields state, where SetFieldValue does not ask this method.
bool TField::CanModify() const {
  return !ReadOnly && FKind == TFieldKind::fkData;
}

// Copies what defines the field; BindFields of the new dataset has to give it a slot, and
// CloneCursor carries the display, lookup and provider settings over.
std::unique_ptr<TField> TField::CopyFor(TDataSet& ADataSet) const {
  return std::make_unique<TField>(ADataSet, FFieldName, FDataType, FSize, FKind);
}

bool TField::IsBlob() const noexcept {
  return IsBlobType(FDataType) || FDataType == TFieldType::ftMemo || FDataType == TFieldType::ftWideMemo ||
         FDataType == TFieldType::ftFmtMemo;
}

// A field holds no value itself. Reads and writes go to the dataset, which picks the edit buffer,
// the record or a lookup according to its state.
Variant TField::Value() const {
  return FDataSet->GetFieldValue(*this);
}

void TField::SetValue(Variant AValue) {
  FDataSet->SetFieldValue(*this, std::move(AValue));
}

// The value as fetched. An empty Original means that the row has not been changed, so Current
// still holds it; an inserted row has no old values, and a lookup field has no slot to read one
// from.
Variant TField::OldValue() const {
  const TDataSet::TRecord* R = FDataSet->ActiveRecord();
  if (!R || FSlot < 0 || R->Status == TUpdateStatus::usInserted) return Null();
  const Variant& V = R->Original.empty() ? R->Current[static_cast<std::size_t>(FSlot)]
                                         : R->Original[static_cast<std::size_t>(FSlot)];
  return IsNullish(V) ? Null() : V;
}

bool TField::IsNull() const {
  const Variant V = Value();
  if (IsNullish(V)) return true;
  // The platform's blob field reports an empty blob as null; callers test "no document yet" this way.
  return IsBlob() && V.Kind() == TVarKind::Bytes && V.AsBytes().empty();
}

// Gives text in a fixed form. For dates the field's type picks the form: an ftDate field leaves
// the time out, an ftTime field leaves the date out, and others show both. Null reads as an empty
// string.
std::string TField::AsString() const {
  const Variant V = Value();
  if (IsNullish(V)) return {};
  switch (V.Kind()) {
  case TVarKind::Boolean:
    return V.Get<bool>() ? "True" : "False";
  case TVarKind::Date: {
    const TDateTime D = V.AsDateTime();
    if (FDataType == TFieldType::ftDate) return FormatDateTime("yyyy-mm-dd", D, Invariant());
    if (FDataType == TFieldType::ftTime) return FormatDateTime("hh:nn:ss", D, Invariant());
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", D, Invariant());
  }
  case TVarKind::String:
    // A GUID comes out in upper case and in braces whichever way the row holds it, so that callers
    // can compare the texts; an empty text stays empty.
    if (FDataType == TFieldType::ftGuid) {
      std::string G = UpperCase(V.Get<std::string>());
      if (!G.empty() && G.front() != '{') G = "{" + G + "}";
      return G;
    }
    return V.Get<std::string>();
  default:
    return V.AsString(Invariant());
  }
}

void TField::SetAsString(std::string_view AValue) {
  // Empty text clears a field that is not text: an empty edit means no value, not a zero or a date.
  if (AValue.empty() && !IsTextType(FDataType)) {
    SetValue(Null());
    return;
  }
  SetValue(Variant(AValue));
}

// This and the typed readers after it answer null with zero, false or an empty value, so a caller
// that must tell null from zero has to ask IsNull first.
std::int32_t TField::AsInteger() const {
  const Variant V = Value();
  return IsNullish(V) ? 0 : V.AsInteger(Invariant());
}

std::int64_t TField::AsLargeInt() const {
  const Variant V = Value();
  return IsNullish(V) ? 0 : V.AsInt64(Invariant());
}

double TField::AsFloat() const {
  const Variant V = Value();
  return IsNullish(V) ? 0.0 : V.AsDouble(Invariant());
}

Currency TField::AsCurrency() const {
  const Variant V = Value();
  return IsNullish(V) ? Currency{} : V.AsCurrency(Invariant());
}

bool TField::AsBoolean() const {
  const Variant V = Value();
  return IsNullish(V) ? false : V.AsBoolean(Invariant());
}

TDateTime TField::AsDateTime() const {
  const Variant V = Value();
  return IsNullish(V) ? 0.0 : V.AsDateTime(Invariant());
}

std::vector<std::uint8_t> TField::AsBytes() const {
  const Variant V = Value();
  if (IsNullish(V)) return {};
  if (V.Kind() == TVarKind::Bytes) return V.AsBytes();
  // What is not stored as bytes gives the bytes of its text, so the integer 12 yields the two
  // characters "1" and "2".
  const std::string S = V.Kind() == TVarKind::String ? V.Get<std::string>() : V.AsString(Invariant());
  return std::vector<std::uint8_t>(S.begin(), S.end());
}

// Counts bytes, not characters, for text too. Values that are neither bytes nor text count as 0,
// although AsBytes would give their text.
std::size_t TField::BlobSize() const {
  const Variant V = Value();
  if (V.Kind() == TVarKind::Bytes) return V.AsBytes().size();
  if (V.Kind() == TVarKind::String) return V.Get<std::string>().size();
  return 0;
}

void TField::LoadFromFile(const std::string& AFileName) {
  std::ifstream In(AFileName, std::ios::binary);
  if (!In) throw EInOutError("Cannot open file \"" + AFileName + "\"");
  LoadFromStream(In);
}

void TField::SaveToFile(const std::string& AFileName) const {
  std::ofstream Out(AFileName, std::ios::binary | std::ios::trunc);
  if (!Out) throw EInOutError("Cannot create file \"" + AFileName + "\"");
  SaveToStream(Out);
  // Closing flushes what is still buffered, so a full disk shows up in the test that follows; the
  // stream's destructor would swallow the failure.
  Out.close();
  if (!Out) throw EInOutError("Cannot write file \"" + AFileName + "\"");
}

void TField::LoadFromStream(std::istream& AStream) {
  std::vector<std::uint8_t> Data((std::istreambuf_iterator<char>(AStream)), std::istreambuf_iterator<char>());
  // The field's type decides the kind handed over: a text field gets a string, which Coerce can
  // then move into the buffer without copying the whole content again.
  if (IsTextType(FDataType))
    SetValue(Variant(std::string(Data.begin(), Data.end())));
  else
    SetAsBytes(std::move(Data));
}

// Writes the bytes without formatting; a null field writes nothing, so SaveToFile then leaves an
// empty file.
void TField::SaveToStream(std::ostream& AStream) const {
  const std::vector<std::uint8_t> Data = AsBytes();
  AStream.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
}

// ---------------------------------------------------------------------------------------------------------
// Nested dataset fields

TDataSetField::TDataSetField(TDataSet& ADataSet, std::string AFieldName,
                             std::shared_ptr<TFieldDefs> AChildDefs)
    : TField(ADataSet, std::move(AFieldName), TFieldType::ftDataSet, 0, TFieldKind::fkData),
      FChildDefs(AChildDefs ? std::move(AChildDefs) : std::make_shared<TFieldDefs>()) {
  // Nested rows are no column of the master's table. With no flags set, the field is neither
  // written nor compared.
  ProviderFlags = 0;
}

TDataSetField::~TDataSetField() {
  // An attached dataset lives on without the field, so it must forget it and its rows first. The
  // field's own dataset is told as well, so that its destructor does not reach back into this one.
  if (FAttached) FAttached->LoseDataSetField();
  if (FOwnNested) FOwnNested->LoseDataSetField();
}

std::unique_ptr<TField> TDataSetField::CopyFor(TDataSet& ADataSet) const {
  // The copy shares the child definitions. The rows need no copying, since they hang on the
  // records and not on the field.
  return std::make_unique<TDataSetField>(ADataSet, FieldName(), FChildDefs);
}

const TFieldDefs& TDataSetField::ChildDefs() const {
  return *FChildDefs;
}

// An attached dataset wins; otherwise the field makes one of its own on first use. It is bound to
// the child columns at once, so its fields and slots can be used while it is still closed, as the
// apply code does.
TClientDataSet& TDataSetField::NestedDataSet() {
  if (FAttached) return *FAttached;
  if (!FOwnNested) {
    auto* Client = dynamic_cast<TClientDataSet*>(&DataSet());
    FOwnNested = Client ? Client->CreateNestedDataSet() : std::make_unique<TClientDataSet>(nullptr);
    FOwnNested->FDataSetField = this;
    FOwnNested->FFieldDefs = *FChildDefs;
    FOwnNested->BindFields();
  }
  return *FOwnNested;
}

// ---------------------------------------------------------------------------------------------------------
// Filter expressions

struct TDataSet::TFilterNode {
  // One node of a parsed filter. And and Or use Left and Right, Not uses Left alone, and Compare
  // uses Field, Op and Literal.
  enum class TKind { And, Or, Not, Compare } Kind = TKind::Compare;
  std::shared_ptr<TFilterNode> Left, Right;
  TField* Field = nullptr;
  std::string Op;
  Variant Literal;
};

namespace {

// A recursive-descent parser with one method for each level of precedence: ParseOr calls ParseAnd,
// which calls ParseNot, which ends in a bracket or a comparison. So A=1 or B=2 and C=3 groups as
// A=1 or (B=2 and C=3). FPos is the read position they share. Field names are resolved while
// parsing, so an unknown one raises here and not when rows are tested.
class TFilterParser {
public:
  TFilterParser(std::string_view AText, const TDataSet& ADataSet) : FText(AText), FDataSet(ADataSet) {}

  std::shared_ptr<TDataSet::TFilterNode> Parse() {
    auto N = ParseOr();
    SkipBlanks();
    // A complete expression must use up the text: "A=1 B=2" is refused instead of being cut down
    // silently to its first half.
    if (FPos < FText.size()) Fail("unexpected text");
    return N;
  }

private:
  using TNode = TDataSet::TFilterNode;

  [[noreturn]] void Fail(std::string_view AWhat) const {
    std::string M = "Filter expression incorrectly terminated or invalid: ";
    M.append(AWhat);
    M += " at position ";
    M += std::to_string(FPos + 1);
    M += " of \"";
    M.append(FText);
    M += '"';
    DbError(std::move(M));
  }

  void SkipBlanks() {
    while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) ++FPos;
  }

  // Takes the word just when it stands whole: "order" is not read as "or", nor "note" as "not". On
  // a miss FPos has moved over blanks alone, so the caller can go on to the next alternative from
  // there.
  bool Keyword(std::string_view AWord) {
    SkipBlanks();
    if (FText.size() - FPos < AWord.size()) return false;
    if (!SameText(FText.substr(FPos, AWord.size()), AWord)) return false;
    const std::size_t After = FPos + AWord.size();
    if (After < FText.size() &&
        (std::isalnum(static_cast<unsigned char>(FText[After])) || FText[After] == '_'))
      return false;
    FPos = After;
    return true;
  }

  std::shared_ptr<TNode> ParseOr() {
    auto L = ParseAnd();
    // A further operand is joined on top of the tree so far, so A or B or C becomes (A or B) or C
    // and is tested from the left.
    while (Keyword("or")) {
      auto N = std::make_shared<TNode>();
      N->Kind = TNode::TKind::Or;
      N->Left = L;
      N->Right = ParseAnd();
      L = N;
    }
    return L;
  }

  std::shared_ptr<TNode> ParseAnd() {
    auto L = ParseNot();
    while (Keyword("and")) {
      auto N = std::make_shared<TNode>();
      N->Kind = TNode::TKind::And;
      N->Left = L;
      N->Right = ParseNot();
      L = N;
    }
    return L;
  }

  std::shared_ptr<TNode> ParseNot() {
    if (Keyword("not")) {
      auto N = std::make_shared<TNode>();
      N->Kind = TNode::TKind::Not;
      // Takes one operand and not a whole condition, so not A=1 and B=2 reads as (not A=1) and
      // B=2. Calling itself lets repeated nots nest.
      N->Left = ParseNot();
      return N;
    }
    SkipBlanks();
    if (FPos < FText.size() && FText[FPos] == '(') {
      ++FPos;
      // A bracket starts again at the lowest precedence and comes back as a single operand.
      auto N = ParseOr();
      SkipBlanks();
      if (FPos >= FText.size() || FText[FPos] != ')') Fail("missing \")\"");
      ++FPos;
      return N;
    }
    return ParseCompare();
  }

  std::string ParseName() {
    SkipBlanks();
    // Square brackets admit names that hold blanks or look like a keyword, such as [Order No] or
    // [not]. The text between them is taken as it stands, blanks included.
    if (FPos < FText.size() && FText[FPos] == '[') {
      const std::size_t End = FText.find(']', FPos);
      if (End == std::string_view::npos) Fail("missing \"]\"");
      std::string N(FText.substr(FPos + 1, End - FPos - 1));
      FPos = End + 1;
      return N;
    }
    const std::size_t Start = FPos;
    // Bytes from 0x80 up count as part of a name, so UTF-8 letters outside ASCII need no brackets.
    while (FPos < FText.size() && (std::isalnum(static_cast<unsigned char>(FText[FPos])) ||
                                   FText[FPos] == '_' || static_cast<unsigned char>(FText[FPos]) >= 0x80))
      ++FPos;
    if (FPos == Start) Fail("field name expected");
    return std::string(FText.substr(Start, FPos - Start));
  }

  std::shared_ptr<TNode> ParseCompare() {
    auto N = std::make_shared<TNode>();
    const std::string Name = ParseName();
    N->Field = FDataSet.FindField(Name);
    if (!N->Field) DbError("Field " + Quoted(Name) + " not found");
    SkipBlanks();
    if (Keyword("is")) {
      const bool Negated = Keyword("not");
      if (!Keyword("null")) Fail("NULL expected");
      // IS NULL and IS NOT NULL become = and <> against a Null literal, a case the evaluation
      // tests before the others.
      N->Op = Negated ? "<>" : "=";
      N->Literal = Null();
      return N;
    }
    // The two-character operators come first, or "<=" would be taken for "<" and its "=" left
    // behind at the start of the value.
    static constexpr std::string_view Ops[] = {"<>", "<=", ">=", "=", "<", ">"};
    for (std::string_view Op : Ops)
      if (FText.substr(FPos, Op.size()) == Op) {
        N->Op = std::string(Op);
        FPos += Op.size();
        break;
      }
    if (N->Op.empty()) Fail("operator expected");
    N->Literal = ParseLiteral();
    return N;
  }

  Variant ParseLiteral() {
    SkipBlanks();
    if (FPos >= FText.size()) Fail("value expected");
    if (FText[FPos] == '\'') {
      std::string S;
      ++FPos;
      for (;;) {
        if (FPos >= FText.size()) Fail("unterminated string");
        if (FText[FPos] == '\'') {
          // A doubled quote inside the text stands for one quote, so 'it''s' gives it's; a single
          // one ends the text.
          if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
            S += '\'';
            FPos += 2;
            continue;
          }
          ++FPos;
          break;
        }
        S += FText[FPos++];
      }
      return Variant(std::move(S));
    }
    if (Keyword("null")) return Null();
    if (Keyword("true")) return Variant(true);
    if (Keyword("false")) return Variant(false);
    const std::size_t Start = FPos;
    if (FText[FPos] == '-' || FText[FPos] == '+') ++FPos;
    bool Dot = false;
    // A second point ends the number: 1.2.3 stops after 1.2, and the rest is then refused by the
    // calling method.
    while (FPos < FText.size() &&
           (std::isdigit(static_cast<unsigned char>(FText[FPos])) || (FText[FPos] == '.' && !Dot))) {
      Dot = Dot || FText[FPos] == '.';
      ++FPos;
    }
    const std::string Num(FText.substr(Start, FPos - Start));
    if (Num.empty() || Num == "-" || Num == "+" || Num == ".") Fail("value expected");
    // The point decides the kind: 5.0 becomes a Double and 5 a 64-bit integer.
    if (Dot) return Variant(Variant(Num).AsDouble(Invariant()));
    return Variant(static_cast<long long>(Variant(Num).AsInt64(Invariant())));
  }

  std::string_view FText;
  const TDataSet& FDataSet;
  std::size_t FPos = 0;
};

// Turns a three-way result into the operator's answer. The last line stands for ">=", the one
// operator of the parser's list that is left by then.
bool CompareOp(int C, const std::string& AOp) {
  if (AOp == "=") return C == 0;
  if (AOp == "<>") return C != 0;
  if (AOp == "<") return C < 0;
  if (AOp == ">") return C > 0;
  if (AOp == "<=") return C <= 0;
  return C >= 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The dataset

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner), FStore(std::make_shared<TRowStore>()) {}

TDataSet::~TDataSet() {
  // The test is needed because the field may have another dataset attached, or this one may be the
  // field's own nested dataset, which is not attached.
  if (FDataSetField && FDataSetField->FAttached == this) FDataSetField->FAttached = nullptr;
}

// Called from the field's destructor. The dataset ends up closed, but without the close events.
void TDataSet::LoseDataSetField() noexcept {
  FDataSetField = nullptr;
  DropRows();
}

void TDataSet::DropRows() noexcept {
  FState = TDataSetState::dsInactive;
  FBuffer.clear();
  // The store is replaced and not emptied, since clone cursors may still show the old one.
  FStore = std::make_shared<TRowStore>();
  FView.clear();
  FCur = -1;
  FCurRecord = nullptr;
  FBof = FEof = true;
}

void TDataSet::CheckActive() const {
  if (!Active()) DbError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckInactive() const {
  if (Active()) DbError("Cannot perform this operation on an open dataset");
}

TField& TDataSet::Fields(int AIndex) const {
  if (AIndex < 0 || AIndex >= FieldCount())
    throw EListError("List index out of bounds (" + std::to_string(AIndex) + ")");
  return *FFields[static_cast<std::size_t>(AIndex)];
}

// Answers null for an unknown name; FieldByName is the variant for callers that cannot go on
// without the field.
TField* TDataSet::FindField(std::string_view AName) const {
  for (const auto& F : FFields)
    if (SameText(F->FieldName(), AName)) return F.get();
  return nullptr;
}

TField& TDataSet::FieldByName(std::string_view AName) const {
  TField* F = FindField(AName);
  if (!F) DbError(std::string(Name().empty() ? "" : Name() + ": ") + "Field " + Quoted(AName) + " not found");
  return *F;
}

TField& TDataSet::AddField(std::string AFieldName, TFieldType ADataType, int ASize, TFieldKind AKind) {
  return AddField(std::make_unique<TField>(*this, std::move(AFieldName), ADataType, ASize, AKind));
}

TField& TDataSet::AddField(std::unique_ptr<TField> AField) {
  CheckInactive();
  if (&AField->DataSet() != this)
    DbError("Field " + Quoted(AField->FieldName()) + " belongs to another dataset");
  if (FindField(AField->FieldName())) DbError("Duplicate field name " + Quoted(AField->FieldName()));
  // The first field added by hand replaces the default ones and turns their automatic creation
  // off, so BindFields then keeps the fields given here. They get their slots there too.
  if (FDefaultFields) FFields.clear();
  FDefaultFields = false;
  FFields.push_back(std::move(AField));
  FFields.back()->FIndex = static_cast<int>(FFields.size()) - 1;
  return *FFields.back();
}

// Goes back to default fields, which BindFields then builds from the definitions.
void TDataSet::ClearFields() {
  CheckInactive();
  FFields.clear();
  FDefaultFields = true;
}

std::unique_ptr<TField> TDataSet::MakeField(const TFieldDef& ADef) {
  std::unique_ptr<TField> F;
  if (ADef.DataType == TFieldType::ftDataSet)
    F = std::make_unique<TDataSetField>(*this, ADef.Name, ADef.ChildDefs);
  else
    F = std::make_unique<TField>(*this, ADef.Name, ADef.DataType, ADef.Size, TFieldKind::fkData);
  // Both settings are needed later: Post refuses a required field without a value, and MakePlan
  // reads the flags to decide what is written and compared.
  F->Required = ADef.Required;
  F->ProviderFlags = ADef.ProviderFlags;
  return F;
}

// Builds the same fields as a default open would, but with FDefaultFields off, so that BindFields
// works on these objects instead of making new ones.
void TDataSet::CreateFieldsFromDefs() {
  CheckInactive();
  FFields.clear();
  for (const TFieldDef& D : FFieldDefs) {
    FFields.push_back(MakeField(D));
    FFields.back()->FIndex = static_cast<int>(FFields.size()) - 1;
  }
  FDefaultFields = false;
}

// Settles where a field's value sits in a record. Lookup fields get no slot and the others are
// numbered in order: Id, Total (calculated), City (lookup) and Name get 0, 1, -1 and 2, and
// FSlotCount is 3. Records are laid out by these numbers, so this has to run before rows are
// built.
void TDataSet::BindFields() {
  if (FDefaultFields) {
    FFields.clear();
    for (const TFieldDef& D : FFieldDefs) FFields.push_back(MakeField(D));
  }
  int Slot = 0;
  for (std::size_t I = 0; I < FFields.size(); ++I) {
    TField& F = *FFields[I];
    F.FIndex = static_cast<int>(I);
    F.FSlot = F.FKind == TFieldKind::fkLookup ? -1 : Slot++;
    // Data fields alone are matched with the definitions; a calculated field that shares a
    // column's name does not count as delivered and so stays out of the statements.
    const TFieldDef* D = F.FKind == TFieldKind::fkData ? FFieldDefs.Find(F.FFieldName) : nullptr;
    F.FFromProvider = D != nullptr;
    // Default fields got their flags in MakeField a moment ago; kept ones take over those of the
    // latest definitions here.
    if (D && !FDefaultFields) F.ProviderFlags = D->ProviderFlags;
  }
  FSlotCount = Slot;
}

void TDataSet::InternalOpen() {
  BindFields();
}

void TDataSet::SetActive(bool AValue) {
  if (AValue == Active()) return;
  if (AValue) {
    DoBeforeOpen();
    FStore = std::make_shared<TRowStore>();
    FView.clear();
    FCur = -1;
    FCurRecord = nullptr;
    InternalOpen();
    // Set after InternalOpen has returned, so an exception from there leaves the dataset closed.
    FState = TDataSetState::dsBrowse;
    FModified = false;
    RefreshView();
    FCur = FView.empty() ? -1 : 0;
    FCurRecord = FCur < 0 ? nullptr : FView[0];
    FBof = true;
    // With no rows both flags are set, so a loop that runs until FEof does not start.
    FEof = FView.empty();
    DoAfterOpen();
    if (!FView.empty()) DoAfterScroll();
  } else {
    // Nested datasets close first, while the records that hold their rows are still there. The
    // closing steps post nothing: an edit in progress goes with the buffer.
    CloseNested();
    DoBeforeClose();
    DropRows();
    DoAfterClose();
  }
}

// --- view

void TDataSet::SortView(std::vector<TRecord*>&) const {}

// Rebuilds the visible rows in fixed steps: leave out deleted ones, filter, sort, place the
// cursor. The cursor stays on AKeepOn, or on the current record when none is given, which is
// looked up by address; if that row is no longer visible, it goes to the first. FBof and FEof are
// left to the caller unless the view is empty.
void TDataSet::RefreshView(const TRecord* AKeepOn) {
  if (!AKeepOn) AKeepOn = FCurRecord;
  FView.clear();
  FView.reserve(FStore->Rows.size());
  const bool UseFilter = FFiltered && FFilterTree;
  for (const auto& R : FStore->Rows) {
    if (R->Status == TUpdateStatus::usDeleted) continue;
    FView.push_back(R.get());
  }
  if (UseFilter) {
    std::vector<TRecord*> Kept;
    Kept.reserve(FView.size());
    for (TRecord* R : FView) {
      // Evaluate against the record itself.
      struct TEval {
        const TDataSet& DS;
        const TRecord& Rec;
        bool Run(const TFilterNode& N) const {
          switch (N.Kind) {
          case TFilterNode::TKind::And:
            return Run(*N.Left) && Run(*N.Right);
          case TFilterNode::TKind::Or:
            return Run(*N.Left) || Run(*N.Right);
          case TFilterNode::TKind::Not:
            return !Run(*N.Left);
          default:
            break;
          }
          const TField& F = *N.Field;
          // A lookup field has no slot, so its value is worked out for the row being tested and
          // not for the dataset's current one.
          const Variant V =
              F.FSlot < 0 ? DS.LookupValue(F, &Rec) : Rec.Current[static_cast<std::size_t>(F.FSlot)];
          // Against a null literal a missing value counts as equal and a present one as greater,
          // so = keeps the rows without a value and <> those with one.
          if (IsNullish(N.Literal)) return CompareOp(IsNullish(V) ? 0 : 1, N.Op);
          // Here the filter departs from SQL, where a comparison with null does not hold: a row
          // without a value passes <> and fails the other operators.
          if (IsNullish(V)) return N.Op == "<>";
          const bool CI = (DS.FFilterOptions & foCaseInsensitive) != 0;
          if (N.Literal.Kind() == TVarKind::String) {
            std::string Lit = N.Literal.Get<std::string>();
            const std::string Val =
                V.Kind() == TVarKind::String ? V.Get<std::string>() : VarToStr(V, Invariant());
            // A trailing * asks for a prefix match unless foNoPartialCompare is set: Name = 'Ab*'
            // keeps "Abacus", and <> keeps the rest. For the other operators the star is an
            // ordinary character.
            if ((N.Op == "=" || N.Op == "<>") && !(DS.FFilterOptions & foNoPartialCompare) && !Lit.empty() &&
                Lit.back() == '*') {
              Lit.pop_back();
              const bool Starts = CI ? StartsTextCI(Lit, Val) : Val.compare(0, Lit.size(), Lit) == 0;
              return N.Op == "=" ? Starts : !Starts;
            }
            double DV = 0, DL = 0;
            // A quoted number against a numeric column compares by value, so Qty > '9' keeps 10. A
            // text column is compared as text, where "10" comes before "9".
            if (V.Kind() != TVarKind::String && ToDouble(V, DV) && ToDouble(N.Literal, DL))
              return CompareOp(DV < DL ? -1 : (DV > DL ? 1 : 0), N.Op);
            const int C = CI ? AnsiCompareText(Val, Lit) : Val.compare(Lit);
            return CompareOp(C < 0 ? -1 : (C > 0 ? 1 : 0), N.Op);
          }
          return CompareOp(CompareValues(V, N.Literal, CI), N.Op);
        }
      };
      if (TEval{*this, *R}.Run(*FFilterTree)) Kept.push_back(R);
    }
    FView.swap(Kept);
  }
  // Sorted after filtering, so just the kept rows are sorted. TDataSet's own SortView does
  // nothing, which leaves the store's order.
  SortView(FView);
  // Marks the view as up to date; when this or another cursor bumps the store's version again,
  // EnsureView rebuilds it.
  FViewVersion = FStore->Version;
  FCur = -1;
  if (AKeepOn) {
    const auto It = std::find(FView.begin(), FView.end(), AKeepOn);
    if (It != FView.end()) FCur = static_cast<int>(It - FView.begin());
  }
  if (FCur < 0 && !FView.empty()) FCur = 0;
  FCurRecord = FCur < 0 ? nullptr : FView[static_cast<std::size_t>(FCur)];
  if (FView.empty()) FBof = FEof = true;
}

void TDataSet::EnsureView() const {
  // A clone cursor may have added or removed rows since the last read, so the readers call this
  // before they touch FView. The cast lets const readers refresh the view, which is a cache of the
  // store.
  if (FViewVersion != FStore->Version) const_cast<TDataSet*>(this)->RefreshView();
}

TDataSet::TRecord* TDataSet::ActiveRecord() const {
  // A row being inserted has no record yet, so the answer is null. During an edit it is the stored
  // record, which does not show what is in the buffer.
  if (!Active() || FState == TDataSetState::dsInsert) return nullptr;
  EnsureView();
  return FCur < 0 || FView.empty() ? nullptr : FView[static_cast<std::size_t>(FCur)];
}

bool TDataSet::IsEmpty() const {
  if (!Active()) return true;
  EnsureView();
  // A row being inserted counts as content although the view does not hold it yet.
  return FView.empty() && FState != TDataSetState::dsInsert;
}

int TDataSet::RecordCount() const {
  if (!Active()) return 0;
  EnsureView();
  return static_cast<int>(FView.size());
}

// Counts from 1, with -1 for a closed dataset or no row. During an insert it gives the place where
// the new row was opened: for an append to 3 rows that is 4.
int TDataSet::RecNo() const {
  if (!Active()) return -1;
  EnsureView();
  if (FState == TDataSetState::dsInsert) return FInsertAt + 1;
  return FCur < 0 ? -1 : FCur + 1;
}

// --- values

Variant TDataSet::LookupValue(const TField& AField, const TRecord* ARecord) const {
  // The key comes from ARecord when filtering, sorting or searching, and otherwise from the key
  // fields' present values. The latter include the edit buffer, so a lookup follows its key while
  // it is being edited.
  if (!AField.LookupDataSet || !AField.LookupDataSet->Active()) return Null();
  const std::vector<TField*> Keys = FieldList(AField.KeyFields);
  std::vector<Variant> Values;
  for (TField* K : Keys) {
    Variant V;
    if (ARecord)
      V = K->FSlot < 0 ? Null() : ARecord->Current[static_cast<std::size_t>(K->FSlot)];
    else
      V = K->Value();
    // One missing part makes the whole key useless, so the search is not even started.
    if (IsNullish(V)) return Null();
    Values.push_back(std::move(V));
  }
  // One key travels as a plain value and several as an array, the two forms that KeyValueList
  // takes apart again.
  const Variant Key = Values.size() == 1 ? Values[0] : VarArrayOf(std::move(Values));
  return AField.LookupDataSet->Lookup(AField.LookupKeyFields, Key, AField.LookupResultField);
}

// A closed dataset or one without a current row answers Null instead of raising, so controls and
// handlers can read fields at such times. In edit and insert the buffer answers, otherwise the
// current record.
Variant TDataSet::GetFieldValue(const TField& AField) const {
  if (!Active()) return Null();
  if (AField.FSlot < 0) return LookupValue(AField, nullptr);
  const auto Slot = static_cast<std::size_t>(AField.FSlot);
  if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
    const Variant& V = FBuffer[Slot];
    return IsNullish(V) ? Null() : V;
  }
  const TRecord* R = ActiveRecord();
  if (!R) return Null();
  const Variant& V = R->Current[Slot];
  return IsNullish(V) ? Null() : V;
}

void TDataSet::SetFieldValue(TField& AField, Variant AValue) {
  CheckActive();
  if (AField.FSlot < 0) DbError("Field " + Quoted(AField.FieldName()) + " cannot be modified");
  const auto Slot = static_cast<std::size_t>(AField.FSlot);
  // During the calc event the value goes straight into the current record, past the edit buffer
  // and the change log. Calculated fields get their values this way, since CanModify refuses them
  // further down.
  if (FState == TDataSetState::dsCalcFields) {
    if (TRecord* R = const_cast<TRecord*>(FCurRecord))
      R->Current[Slot] = Coerce(AField.DataType(), std::move(AValue));
    return;
  }
  if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
    DbError(std::string(Name().empty() ? "" : Name() + ": ") + "Dataset not in edit or insert mode");
  if (!AField.CanModify()) DbError("Field " + Quoted(AField.FieldName()) + " cannot be modified");
  // Kept in the field's own kind, so that Post compares like with like when it looks for changes.
  FBuffer[Slot] = Coerce(AField.DataType(), std::move(AValue));
  FModified = true;
}

// An unknown name raises, so callers can rely on one entry for each name, in the order given.
std::vector<TField*> TDataSet::FieldList(std::string_view ANames) const {
  std::vector<TField*> Out;
  for (const std::string& N : SplitNames(ANames)) Out.push_back(&FieldByName(N));
  return Out;
}

// --- navigation

void TDataSet::ScrollTo(int AIndex) {
  // Posting comes first and may change the number of rows, so the index is clamped against the
  // view as it stands afterwards, not as the caller saw it.
  CheckBrowseMode();
  EnsureView();
  DoBeforeScroll();
  if (FView.empty()) {
    FCur = -1;
    FCurRecord = nullptr;
    FBof = FEof = true;
  } else {
    FCur = std::clamp(AIndex, 0, static_cast<int>(FView.size()) - 1);
    FCurRecord = FView[static_cast<std::size_t>(FCur)];
    FBof = FEof = false;
  }
  DoAfterScroll();
}

void TDataSet::First() {
  CheckActive();
  ScrollTo(0);
  FBof = true;
  FEof = FView.empty();
}

void TDataSet::Last() {
  CheckActive();
  // Posted before the size is read, since a posted insert adds a row. On an empty view the index
  // becomes -1, which ScrollTo does not use.
  CheckBrowseMode();
  EnsureView();
  ScrollTo(static_cast<int>(FView.size()) - 1);
  FEof = true;
  FBof = FView.empty();
}

int TDataSet::MoveBy(int ADistance) {
  CheckActive();
  CheckBrowseMode();
  EnsureView();
  if (ADistance == 0) return 0;
  DoBeforeScroll();
  if ((ADistance > 0 && FEof) || (ADistance < 0 && FBof) || FView.empty()) return 0;
  const int Last = static_cast<int>(FView.size()) - 1;
  // With 10 rows and the cursor on index 8, a move by 5 aims at 13, is clamped to 9, sets FEof and
  // returns 1.
  const int Target = FCur + ADistance;
  const int Clamped = std::clamp(Target, 0, Last);
  const int Moved = Clamped - FCur;
  FCur = Clamped;
  FCurRecord = FView[static_cast<std::size_t>(FCur)];
  // A flag is set when the target lies past the end, not when the cursor lands on the last row. A
  // loop that calls Next until FEof therefore still handles that row.
  FEof = Target > Last;
  FBof = Target < 0;
  DoAfterScroll();
  return Moved;
}

void TDataSet::Next() {
  MoveBy(1);
}

void TDataSet::Prior() {
  MoveBy(-1);
}

void TDataSet::SetRecNo(int AValue) {
  CheckActive();
  CheckBrowseMode();
  EnsureView();
  // Positions count from 1. One outside the view is ignored without an error, and the present one
  // causes no scroll.
  if (AValue < 1 || AValue > static_cast<int>(FView.size()) || AValue - 1 == FCur) return;
  ScrollTo(AValue - 1);
}

bool TDataSet::RecordMatches(const TRecord& ARecord, const std::vector<TField*>& AFields,
                             const std::vector<Variant>& AValues, TLocateOptions AOptions) const {
  for (std::size_t I = 0; I < AFields.size(); ++I) {
    const TField& F = *AFields[I];
    const Variant V =
        F.FSlot < 0 ? LookupValue(F, &ARecord) : ARecord.Current[static_cast<std::size_t>(F.FSlot)];
    const Variant& K = AValues[I];
    if (IsNullish(V) || IsNullish(K)) {
      // A null key finds rows without a value; a value missing on one side alone is a mismatch.
      if (IsNullish(V) != IsNullish(K)) return false;
      continue;
    }
    // As soon as one side is text both are compared as text, and here the options for case and
    // partial keys apply; between other kinds they have no effect.
    if (V.Kind() == TVarKind::String || K.Kind() == TVarKind::String) {
      const std::string SV = V.Kind() == TVarKind::String ? V.Get<std::string>() : VarToStr(V, Invariant());
      const std::string SK = K.Kind() == TVarKind::String ? K.Get<std::string>() : VarToStr(K, Invariant());
      const bool CI = (AOptions & loCaseInsensitive) != 0;
      if (AOptions & loPartialKey) {
        if (!(CI ? StartsTextCI(SK, SV) : SV.compare(0, SK.size(), SK) == 0)) return false;
      } else if (!(CI ? AnsiSameText(SV, SK) : SV == SK)) {
        // Numbers given as text still find numeric columns.
        double DV = 0, DK = 0;
        // The text "5.0" thus finds an integer column's 5, though the texts differ. This is not
        // tried for partial keys.
        if (!(V.Kind() != TVarKind::String && ToDouble(V, DV) && ToDouble(K, DK) && DV == DK)) return false;
      }
      continue;
    }
    if (CompareValues(V, K, false) != 0) return false;
  }
  return true;
}

namespace {
// Turns the caller's argument into one value for each key field. Two values for three fields, or a
// plain value for two, raise here before a row is looked at.
std::vector<Variant> KeyValueList(const Variant& AKeyValues, std::size_t ACount) {
  std::vector<Variant> Out;
  if (ACount == 1 && !VarIsArray(AKeyValues))
    Out.push_back(AKeyValues);
  else if (VarIsArray(AKeyValues))
    Out = AKeyValues.Items();
  else
    Out.push_back(AKeyValues);
  if (Out.size() != ACount) DbError("Number of key values does not match the key fields");
  return Out;
}
} // namespace

// Searches the view, so rows hidden by the filter are not found. A pending edit is posted even if
// nothing matches, while the cursor moves on a hit alone.
bool TDataSet::Locate(std::string_view AKeyFields, const Variant& AKeyValues, TLocateOptions AOptions) {
  CheckActive();
  CheckBrowseMode();
  EnsureView();
  const std::vector<TField*> Keys = FieldList(AKeyFields);
  const std::vector<Variant> Values = KeyValueList(AKeyValues, Keys.size());
  for (std::size_t I = 0; I < FView.size(); ++I)
    if (RecordMatches(*FView[I], Keys, Values, AOptions)) {
      ScrollTo(static_cast<int>(I));
      return true;
    }
  return false;
}

Variant TDataSet::Lookup(std::string_view AKeyFields, const Variant& AKeyValues,
                         std::string_view AResultFields) {
  // Unlike Locate it neither posts nor moves the cursor, so it can serve lookup fields while the
  // searched dataset is being edited; it then sees the stored rows and not the buffer.
  CheckActive();
  EnsureView();
  const std::vector<TField*> Keys = FieldList(AKeyFields);
  const std::vector<Variant> Values = KeyValueList(AKeyValues, Keys.size());
  const std::vector<TField*> Results = FieldList(AResultFields);
  for (TRecord* R : FView)
    if (RecordMatches(*R, Keys, Values, 0)) {
      std::vector<Variant> Out;
      for (TField* F : Results) {
        Variant V = F->FSlot < 0 ? LookupValue(*F, R) : R->Current[static_cast<std::size_t>(F->FSlot)];
        Out.push_back(IsNullish(V) ? Null() : std::move(V));
      }
      // One result field gives a plain value, several give an array in the order they were named.
      return Out.size() == 1 ? Out[0] : VarArrayOf(std::move(Out));
    }
  return Null();
}

// --- editing

void TDataSet::CheckBrowseMode() {
  CheckActive();
  // Details are posted before the row they belong to. Nested datasets run this same method, so the
  // call reaches down to the deepest open level.
  PostNested();
  if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Post();
}

void TDataSet::Edit() {
  CheckActive();
  if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) return;
  // Posting the master may give this dataset another store, as when the master row was new, so the
  // view is read after it.
  CheckParentBrowse();
  EnsureView();
  // With no row to edit, a new one is started instead.
  if (FView.empty()) {
    Insert();
    return;
  }
  DoBeforeEdit();
  // The row is remembered by address, because the view may be rebuilt before Post, which looks for
  // it there again.
  FEditTarget = FView[static_cast<std::size_t>(FCur)];
  FBuffer = FEditTarget->Current;
  FState = TDataSetState::dsEdit;
  FModified = false;
  DoAfterEdit();
}

void TDataSet::BeginInsert(bool AAppend) {
  CheckBrowseMode();
  CheckParentBrowse();
  EnsureView();
  DoBeforeInsert();
  DoBeforeScroll();
  // An insert opens before the current row and an append after the last; with no current row both
  // go to the end.
  FInsertAt = AAppend || FCur < 0 ? static_cast<int>(FView.size()) : FCur;
  FBuffer.assign(static_cast<std::size_t>(FSlotCount), Null());
  FState = TDataSetState::dsInsert;
  FModified = false;
  DoOnNewRecord();
  // What the new-record handler filled in are defaults. The flag is cleared a second time so that
  // they do not count as the user's changes.
  FModified = false;
  DoAfterInsert();
  DoAfterScroll();
}

void TDataSet::Insert() {
  CheckActive();
  BeginInsert(false);
}

void TDataSet::Append() {
  CheckActive();
  BeginInsert(true);
}

void TDataSet::Post() {
  CheckActive();
  if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
  // The handler runs before the required fields are tested, so it can still fill them in. A failed
  // test raises with buffer and state as they were, so the caller can correct the row.
  DoBeforePost();
  for (const auto& F : FFields)
    if (F->Required && F->FKind == TFieldKind::fkData && F->FSlot >= 0 &&
        IsNullish(FBuffer[static_cast<std::size_t>(F->FSlot)]))
      DbError("Field " + Quoted(F->FieldName()) + " must have a value");
  // Another cursor over the same rows may have added or removed rows since the insert began.
  const bool ViewFresh = FViewVersion == FStore->Version && FInsertAt <= static_cast<int>(FView.size());
  TRecord* Posted = nullptr;
  bool Structural = false;
  if (FState == TDataSetState::dsEdit) {
    // A clone cursor may have removed the row meanwhile.
    EnsureView();
    const bool OnIt = FCur >= 0 && FCur < static_cast<int>(FView.size()) &&
                      FView[static_cast<std::size_t>(FCur)] == FEditTarget;
    if (!OnIt && std::find(FView.begin(), FView.end(), FEditTarget) == FView.end())
      DbError("Record not found or changed by another user");
    TRecord* R = FEditTarget;
    bool Changed = false;
    // An edit that leaves the values as they were is not logged and so causes no UPDATE.
    for (std::size_t I = 0; I < FBuffer.size() && !Changed; ++I)
      Changed = !SameValue(FBuffer[I], R->Current[I]);
    if (Changed) {
      // The first change keeps the fetched values and takes a sequence number; later ones leave
      // both alone, so Original remains what the server sent. An inserted row stays inserted
      // however often it is edited, and has no Original.
      if (R->Status == TUpdateStatus::usUnmodified) {
        R->Original = R->Current;
        R->Status = TUpdateStatus::usModified;
        R->ChangeSeq = FStore->NextSeq++;
      }
      R->Current.swap(FBuffer);
    }
    Posted = R;
  } else {
    auto R = std::make_shared<TRecord>();
    R->Current.swap(FBuffer);
    R->Status = TUpdateStatus::usInserted;
    R->ChangeSeq = FStore->NextSeq++;
    // In server order the new row goes before the row it was inserted at.
    auto Pos = FStore->Rows.end();
    // For an append, or when the view was out of date, Pos stays at the end of the store.
    if (ViewFresh && FInsertAt < static_cast<int>(FView.size())) {
      const TRecord* Before = FView[static_cast<std::size_t>(FInsertAt)];
      Pos = std::find_if(FStore->Rows.begin(), FStore->Rows.end(),
                         [Before](const std::shared_ptr<TRecord>& P) { return P.get() == Before; });
    }
    Posted = R.get();
    FStore->Rows.insert(Pos, std::move(R));
    Structural = true;
  }
  FBuffer.clear();
  FState = TDataSetState::dsBrowse;
  FModified = false;
  // Other cursors on this store notice the new version on their next read and rebuild their views
  // with the row in it.
  if (Structural) ++FStore->Version;
  try {
    // The check comes after the change because it compares the stored rows with one another, the
    // new one included.
    CheckKeys();
  } catch (...) {
    // Back to the edit as it was, so the caller can correct or cancel it.
    FBuffer = Posted->Current;
    if (Structural) {
      RemoveRecord(Posted);
      FState = TDataSetState::dsInsert;
    } else {
      FState = TDataSetState::dsEdit;
    }
    RefreshView();
    throw;
  }
  if (Structural && ViewFresh && !FFiltered && !Ordered()) {
    // Plain order: the view is the store's order; put the row in place instead of rebuilding.
    FView.insert(FView.begin() + FInsertAt, Posted);
    // Without this the next EnsureView would take the view for outdated and rebuild it after all.
    FViewVersion = FStore->Version;
    FCur = FInsertAt;
    FCurRecord = Posted;
  } else if (Structural || FFiltered || Ordered()) {
    // The posted row may sort elsewhere now or fail the filter, so the view is rebuilt around it.
    // An edit in plain, unfiltered order leaves the view as it is and skips this.
    RefreshView(Posted);
  }
  if (!FView.empty()) {
    FBof = FEof = false;
  }
  SyncNested(); // a posted new row gets rows of its own
  DoAfterPost();
}

void TDataSet::Cancel() {
  CheckActive();
  if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
  const bool Inserting = FState == TDataSetState::dsInsert;
  DoBeforeCancel();
  if (Inserting) DoBeforeScroll();
  FBuffer.clear();
  FState = TDataSetState::dsBrowse;
  FModified = false;
  EnsureView();
  DoAfterCancel();
  // Leaving an insert puts the cursor back on a stored row, which counts as a scroll.
  // DoAfterScroll also gives nested datasets that row's details again, in place of the empty store
  // they showed meanwhile.
  if (Inserting) DoAfterScroll();
}

void TDataSet::RemoveRecord(TRecord* ARecord) {
  auto& Rows = FStore->Rows;
  Rows.erase(std::remove_if(Rows.begin(), Rows.end(),
                            [ARecord](const std::shared_ptr<TRecord>& P) { return P.get() == ARecord; }),
             Rows.end());
  // This dataset's own view is outdated by this as well; the callers rebuild it or take the row
  // out by hand.
  ++FStore->Version;
}

void TDataSet::Delete() {
  CheckActive();
  // A row still being inserted is in no store yet, so deleting it means giving up the insert.
  if (FState == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  CheckParentBrowse();
  EnsureView();
  if (FView.empty()) DbError("Cannot perform this operation on an empty dataset");
  DoBeforeDelete();
  DoBeforeScroll();
  FBuffer.clear();
  FState = TDataSetState::dsBrowse;
  TRecord* R = FView[static_cast<std::size_t>(FCur)];
  const int At = FCur;
  // The server has not seen an inserted row, so it just disappears. A fetched row stays in the
  // store, marked as deleted and hidden from the view, until its DELETE is applied or the change
  // is taken back.
  if (R->Status == TUpdateStatus::usInserted) {
    RemoveRecord(R);
  } else {
    if (R->Status == TUpdateStatus::usUnmodified) R->Original = R->Current;
    // A modified row is deleted with the values it was fetched with.
    R->Current = R->Original;
    // Tested before the status changes: a row that was modified earlier already has its number and
    // keeps its place in the order of changes.
    if (R->Status == TUpdateStatus::usUnmodified) R->ChangeSeq = FStore->NextSeq++;
    R->Status = TUpdateStatus::usDeleted;
    ++FStore->Version;
  }
  FView.erase(FView.begin() + At);
  // The row was taken out of the view by hand, so the view already matches the new version and
  // needs no rebuilding.
  FViewVersion = FStore->Version;
  if (FView.empty()) {
    FCur = -1;
    FCurRecord = nullptr;
    FBof = FEof = true;
  } else {
    // The cursor goes to the row that followed the deleted one, or to the new last row: deleting
    // index 4 of 5 rows leaves it on 3.
    FCur = std::min(At, static_cast<int>(FView.size()) - 1);
    FCurRecord = FView[static_cast<std::size_t>(FCur)];
    FBof = FEof = false;
  }
  DoAfterDelete();
  DoAfterScroll();
}

// --- change log

TUpdateStatus TDataSet::UpdateStatus() const {
  if (FState == TDataSetState::dsInsert) return TUpdateStatus::usInserted;
  const TRecord* R = ActiveRecord();
  return R ? R->Status : TUpdateStatus::usUnmodified;
}

namespace {
// Changed rows of a store and of the nested rows its rows hold.
int CountChanges(const TDataSet::TRowStore& AStore) {
  int N = 0;
  for (const auto& R : AStore.Rows) {
    N += R->Status != TUpdateStatus::usUnmodified ? 1 : 0;
    // Through this recursion a master row that is itself unchanged still makes the total positive
    // when one of its details has changed.
    for (const auto& S : R->Nested)
      if (S) N += CountChanges(*S);
  }
  return N;
}

// Makes the present state count as the fetched one, down through the nested stores: deleted rows
// leave, and the others lose their Original while Current stays. The version moves on just when
// rows have left, because status alone does not alter a view.
void MergeStore(TDataSet::TRowStore& AStore) {
  auto& Rows = AStore.Rows;
  const std::size_t Before = Rows.size();
  Rows.erase(std::remove_if(Rows.begin(), Rows.end(),
                            [](const std::shared_ptr<TDataSet::TRecord>& R) {
                              return R->Status == TUpdateStatus::usDeleted;
                            }),
             Rows.end());
  for (const auto& R : Rows) {
    R->Status = TUpdateStatus::usUnmodified;
    R->Original.clear();
    R->Original.shrink_to_fit();
    for (const auto& S : R->Nested)
      if (S) MergeStore(*S);
  }
  if (Rows.size() != Before) ++AStore.Version;
}
} // namespace

int TDataSet::ChangeCount() const {
  if (!Active()) return 0;
  return CountChanges(*FStore);
}

std::shared_ptr<TDataSet::TRowStore> TDataSet::NestedStore(TRecord& ARecord, const TDataSetField& AField) {
  const auto Slot = static_cast<std::size_t>(SlotOf(AField));
  // The list is indexed by the field's slot, so the entries for ordinary fields stay null. List
  // and store are made on first need.
  if (ARecord.Nested.size() <= Slot) ARecord.Nested.resize(Slot + 1);
  auto& S = ARecord.Nested[Slot];
  if (!S) S = std::make_shared<TRowStore>();
  // The record and the nested dataset hold the same store, so rows posted in the one are part of
  // the other without copying.
  return S;
}

// Covers one level; TApplyOrder descends into nested stores itself. The sort gives the order in
// which the rows were first changed, which may differ from where they stand in the store.
std::vector<TDataSet::TRecord*> TDataSet::ChangedRecords(const TRowStore& AStore) {
  std::vector<TRecord*> Out;
  for (const auto& R : AStore.Rows)
    if (R->Status != TUpdateStatus::usUnmodified) Out.push_back(R.get());
  std::stable_sort(Out.begin(), Out.end(),
                   [](const TRecord* A, const TRecord* B) { return A->ChangeSeq < B->ChangeSeq; });
  return Out;
}

void TDataSet::MergeChangeLog() {
  CheckActive();
  MergeStore(*FStore);
  EnsureView();
}

namespace {
// Takes a record's change back; answers false when the record must leave the store (an inserted row).
bool RevertOne(TDataSet::TRecord& R) {
  if (R.Status == TUpdateStatus::usInserted) return false;
  // The swap brings the fetched values back into Current. Original is emptied right after, since
  // an empty Original marks an unchanged row.
  if (R.Status != TUpdateStatus::usUnmodified && !R.Original.empty()) R.Current.swap(R.Original);
  R.Original.clear();
  R.Status = TUpdateStatus::usUnmodified;
  return true;
}
} // namespace

namespace {
void RevertStore(TDataSet::TRowStore& AStore) {
  auto& Rows = AStore.Rows;
  Rows.erase(std::remove_if(Rows.begin(), Rows.end(),
                            [](const std::shared_ptr<TDataSet::TRecord>& R) { return !RevertOne(*R); }),
             Rows.end());
  // Deleted rows have been restored by now and are among these, so changes in their details are
  // taken back too.
  for (const auto& R : Rows)
    for (const auto& S : R->Nested)
      if (S) RevertStore(*S);
  // Bumped without a test, since restored rows reappear and reverted values may filter or sort
  // differently.
  ++AStore.Version;
}
} // namespace

void TDataSet::CancelUpdates() {
  CheckActive();
  // Open edits go first, here and in the nested datasets, or a later Post would put their buffers
  // onto rows that have been taken back.
  if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Cancel();
  CancelNested();
  RevertStore(*FStore);
  RefreshView();
  // The record whose details a nested dataset shows may have gone, so the nested ones are pointed
  // at the present record and their views renewed.
  ResyncNested();
}

// Takes back the current row's own change. Changes in its nested rows stay, and a deleted row
// cannot be reached this way, since the view does not show it.
void TDataSet::RevertRecord() {
  CheckActive();
  if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Cancel();
  TRecord* R = ActiveRecord();
  if (!R) return;
  if (!RevertOne(*R)) RemoveRecord(R);
  ++FStore->Version;
  RefreshView(R);
  ResyncNested();
}

void TDataSet::RevertRecordOf(TRecord* ARecord) {
  RevertRecordIn(*FStore, ARecord);
}

// Works on a store and not on the view, because the row may be the detail of a master that is not
// current. The views are not rebuilt here; that is left to the caller.
void TDataSet::RevertRecordIn(TRowStore& AStore, TRecord* ARecord) {
  if (!RevertOne(*ARecord)) {
    auto& Rows = AStore.Rows;
    Rows.erase(std::remove_if(Rows.begin(), Rows.end(),
                              [ARecord](const std::shared_ptr<TRecord>& P) { return P.get() == ARecord; }),
               Rows.end());
  }
  ++AStore.Version;
}

// --- nested dataset fields

void TDataSet::SyncNested() {
  for (const auto& F : FFields) {
    auto* DF = dynamic_cast<TDataSetField*>(F.get());
    if (!DF) continue;
    TDataSet* N = DF->FAttached ? static_cast<TDataSet*>(DF->FAttached) : DF->FOwnNested.get();
    if (!N || !N->Active()) continue;
    // While a new row is being inserted it has no rows of its own yet.
    TRecord* R = ActiveRecord();
    std::shared_ptr<TRowStore> S = R ? NestedStore(*R, *DF) : std::make_shared<TRowStore>();
    // A store that stays the same is left alone, so a nested dataset keeps its cursor when the
    // master's record has not changed; ShowStore would send it to the first row.
    if (S != N->FStore) N->ShowStore(std::move(S));
  }
}

void TDataSet::ResyncNested() {
  // SyncNested skips nested datasets whose store stayed the same, yet their rows may have changed,
  // so they are brought up to date here, level by level.
  SyncNested();
  ForEachNested([](TDataSet& N) {
    N.EnsureView();
    N.ResyncNested();
  });
}

// Visits the open nested datasets, a field's attached one as well as its own; closed ones hold
// nothing to post, cancel or close.
void TDataSet::ForEachNested(const std::function<void(TDataSet&)>& AAction) const {
  for (const auto& F : FFields)
    if (auto* DF = dynamic_cast<TDataSetField*>(F.get()))
      for (TDataSet* N :
           {static_cast<TDataSet*>(DF->FAttached), static_cast<TDataSet*>(DF->FOwnNested.get())})
        if (N && N->Active()) AAction(*N);
}

void TDataSet::PostNested() {
  ForEachNested([](TDataSet& N) { N.CheckBrowseMode(); });
}

void TDataSet::CancelNested() {
  ForEachNested([](TDataSet& N) {
    // Cancel leaves a dataset in browse state alone, but the walk still goes on to the datasets
    // nested in it.
    N.Cancel();
    N.CancelNested();
  });
}

void TDataSet::CloseNested() {
  ForEachNested([](TDataSet& N) { N.SetActive(false); });
}

void TDataSet::ShowStore(std::shared_ptr<TRowStore> AStore) {
  // Changes the rows under an open dataset without closing it. A pending edit is dropped here, so
  // a master has to post its nested datasets before it scrolls, which CheckBrowseMode does.
  DoBeforeScroll();
  FBuffer.clear();
  FState = TDataSetState::dsBrowse;
  FModified = false;
  FStore = std::move(AStore);
  // Cleared so that RefreshView does not look for a record of the former store but starts on the
  // first row.
  FCurRecord = nullptr;
  RefreshView();
  FBof = true;
  FEof = FView.empty();
  DoAfterScroll();
}

void TDataSet::CheckParentBrowse() {
  // Runs before a detail is edited, inserted or deleted. A master row still being inserted has no
  // record, and a detail row would go into a store that no record holds; posting the master first
  // gives it a place.
  if (!FDataSetField) return;
  TDataSet& Master = FDataSetField->DataSet();
  Master.CheckActive();
  if (Master.FState == TDataSetState::dsEdit || Master.FState == TDataSetState::dsInsert) Master.Post();
}

// --- filter

void TDataSet::SetFilter(std::string AValue) {
  std::shared_ptr<TFilterNode> Tree;
  // Parsed before anything is assigned, so a faulty text raises and leaves the former filter in
  // force. Names are resolved against the fields, which must exist by then. A blank text means no
  // filter.
  if (!Trim(AValue).empty()) Tree = TFilterParser(AValue, *this).Parse();
  FFilterText = std::move(AValue);
  FFilterTree = std::move(Tree);
  // While filtering is off the text is just kept; SetFiltered puts it to use later.
  if (Active() && FFiltered) {
    CheckBrowseMode();
    RefreshView();
    First();
  }
}

void TDataSet::SetFiltered(bool AValue) {
  if (AValue == FFiltered) return;
  if (Active()) CheckBrowseMode();
  FFiltered = AValue;
  if (Active()) {
    RefreshView();
    First();
  }
}

void TDataSet::SetFilterOptions(TFilterOptions AValue) {
  // The options are read when rows are tested and not when the text is parsed, so a change needs a
  // new view but no new parsing.
  FFilterOptions = AValue;
  if (Active() && FFiltered) {
    CheckBrowseMode();
    RefreshView();
    First();
  }
}

// --- events

#define KALVERO_DATASET_EVENT(Op, Handler)                                                                   \
  void TDataSet::Op() {                                                                                      \
    if (Handler) Handler(*this);                                                                             \
  }
// One method for each event, which calls the handler if there is one, so the code above can raise
// events without testing for handlers.
KALVERO_DATASET_EVENT(DoAfterCancel, AfterCancel)
KALVERO_DATASET_EVENT(DoAfterClose, AfterClose)
KALVERO_DATASET_EVENT(DoAfterDelete, AfterDelete)
KALVERO_DATASET_EVENT(DoAfterEdit, AfterEdit)
KALVERO_DATASET_EVENT(DoAfterInsert, AfterInsert)
KALVERO_DATASET_EVENT(DoAfterOpen, AfterOpen)
KALVERO_DATASET_EVENT(DoAfterPost, AfterPost)
KALVERO_DATASET_EVENT(DoAfterRefresh, AfterRefresh)
KALVERO_DATASET_EVENT(DoBeforeCancel, BeforeCancel)
KALVERO_DATASET_EVENT(DoBeforeClose, BeforeClose)
KALVERO_DATASET_EVENT(DoBeforeDelete, BeforeDelete)
KALVERO_DATASET_EVENT(DoBeforeEdit, BeforeEdit)
KALVERO_DATASET_EVENT(DoBeforeInsert, BeforeInsert)
KALVERO_DATASET_EVENT(DoBeforeOpen, BeforeOpen)
KALVERO_DATASET_EVENT(DoBeforePost, BeforePost)
KALVERO_DATASET_EVENT(DoBeforeRefresh, BeforeRefresh)
KALVERO_DATASET_EVENT(DoBeforeScroll, BeforeScroll)
KALVERO_DATASET_EVENT(DoOnCalcFields, OnCalcFields)
KALVERO_DATASET_EVENT(DoOnNewRecord, OnNewRecord)
#undef KALVERO_DATASET_EVENT

void TDataSet::DoAfterScroll() {
  // Nested datasets follow first, so that the calc and scroll handlers below already find the
  // details of the new current row.
  SyncNested();
  // Lookup values are worked out on every read; the calc event runs after each scroll, so that calculated
  // fields always show the current record.
  if (FState == TDataSetState::dsBrowse && FCurRecord) {
    const bool HasCalc = std::any_of(FFields.begin(), FFields.end(), [](const std::unique_ptr<TField>& F) {
      return F->FieldKind() != TFieldKind::fkData;
    });
    if (HasCalc) {
      // In this state SetFieldValue writes into the record directly. It is put back after an
      // exception too, or the dataset would stay stuck in it.
      FState = TDataSetState::dsCalcFields;
      try {
        DoOnCalcFields();
      } catch (...) {
        FState = TDataSetState::dsBrowse;
        throw;
      }
      FState = TDataSetState::dsBrowse;
    }
  }
  if (AfterScroll) AfterScroll(*this);
}

// ---------------------------------------------------------------------------------------------------------
// Update context

Variant TUpdateContext::OldValue(std::string_view AFieldName) const {
  const TField& F = FDataSet->FieldByName(AFieldName);
  const int Slot = FDataSet->SlotOf(F);
  // An inserted row has no old values. Otherwise the rule is that of TField::OldValue, applied to
  // the record being written and not to the cursor's.
  if (Slot < 0 || FKind == TUpdateKind::ukInsert) return Null();
  const auto S = static_cast<std::size_t>(Slot);
  const Variant& V = FRecord->Original.empty() ? FRecord->Current[S] : FRecord->Original[S];
  return IsNullish(V) ? Null() : V;
}

Variant TUpdateContext::NewValue(std::string_view AFieldName) const {
  const TField& F = FDataSet->FieldByName(AFieldName);
  const int Slot = FDataSet->SlotOf(F);
  // A delete has no new values, whatever the record still holds in Current.
  if (Slot < 0 || FKind == TUpdateKind::ukDelete) return Null();
  const Variant& V = FRecord->Current[static_cast<std::size_t>(Slot)];
  return IsNullish(V) ? Null() : V;
}

void TUpdateContext::SetNewValue(std::string_view AFieldName, const Variant& AValue) {
  const TField& F = FDataSet->FieldByName(AFieldName);
  const int Slot = FDataSet->SlotOf(F);
  if (Slot < 0) DbError("Field " + Quoted(AFieldName) + " cannot be modified");
  // Written straight into the record, without buffer or change log. Set in BeforeUpdateRecord, the
  // value is there when the statement is generated; if the apply fails, ApplyUpdates puts its
  // copies of the rows back.
  FRecord->Current[static_cast<std::size_t>(Slot)] = Coerce(F.DataType(), AValue);
}

// ---------------------------------------------------------------------------------------------------------
// Provider

std::string TDataSetProvider::ResolvedTableName() const {
  // The handler wins over the property, so the table can be chosen at run time; the connection
  // below follows the same rule.
  return OnGetTableName ? OnGetTableName() : TableName;
}

sql::Connection& TDataSetProvider::ResolvedConnection() const {
  sql::Connection* C = OnGetConnection ? OnGetConnection() : Connection;
  if (!C) DbError("Provider " + Name() + ": no connection to apply the updates on");
  return *C;
}

sql::TResultSet TDataSetProvider::GetData(TFieldDefs& ADefs) {
  if (!OnGetData) DbError("Provider " + Name() + ": no data source");
  sql::TResultSet R = OnGetData();
  // Comes first because it clears the list. The nested fields are put behind the columns, and the
  // handler then sees the finished definitions.
  FieldDefsOf(R, ADefs);
  // The path of providers from the top down. This one is on it from the start, so a detail that
  // leads back here is caught.
  std::vector<const TDataSetProvider*> Chain{this};
  AddNestedDefs(ADefs, Chain);
  if (OnGetFieldDefs) OnGetFieldDefs(ADefs);
  return R;
}

// A detail's rows are laid out as its columns followed by its own nested details, at every level.
void TDataSetProvider::AddNestedDefs(TFieldDefs& ADefs, std::vector<const TDataSetProvider*>& AChain) const {
  for (const TNestedDetail& D : NestedDetails) {
    if (!D.Provider || !D.Provider->OnGetDetailData)
      DbError("Provider " + Name() + ": no data source for the nested detail " + Quoted(D.Name));
    // Its rows would hold themselves without end.
    if (std::find(AChain.begin(), AChain.end(), D.Provider) != AChain.end())
      DbError("Provider " + Name() + ": the nested detail " + Quoted(D.Name) + " is nested in itself");
    // The columns of the detail's rows: its statement for no master row.
    auto Child = std::make_shared<TFieldDefs>();
    // Called without parameters for the sake of the columns; rows that come back serve at most to
    // judge a column's type and are then dropped.
    D.Provider->FieldDefsOf(D.Provider->OnGetDetailData(sql::TParamList{}), *Child);
    AChain.push_back(D.Provider);
    D.Provider->AddNestedDefs(*Child, AChain);
    // Taken off again after the descent, so two details side by side may use the same provider; a
    // path that comes back to itself is the error.
    AChain.pop_back();
    if (D.Provider->OnGetFieldDefs) D.Provider->OnGetFieldDefs(*Child);
    TFieldDef& N = ADefs.Add(D.Name, TFieldType::ftDataSet);
    N.ProviderFlags = 0;
    N.ChildDefs = std::move(Child);
  }
}

sql::TResultSet TDataSetProvider::GetDetailData(std::string_view ADetail,
                                                const sql::TParamList& AMasterRow) const {
  for (const TNestedDetail& D : NestedDetails)
    if (SameText(D.Name, ADetail) && D.Provider && D.Provider->OnGetDetailData)
      return D.Provider->OnGetDetailData(AMasterRow);
  DbError("Provider " + Name() + ": no data source for the nested detail " + Quoted(ADetail));
}

void TDataSetProvider::FieldDefsOf(const sql::TResultSet& R, TFieldDefs& ADefs) const {
  ADefs.Clear();
  for (std::size_t C = 0; C < R.Columns.size(); ++C) {
    TFieldType T = FieldTypeFromDeclType(R.Columns[C].DeclType);
    // Without a known declared type the column's first value that is not null decides. A column
    // that holds nothing but nulls becomes text.
    if (T == TFieldType::ftUnknown)
      for (const auto& Row : R.Rows)
        if (!IsNullish(Row[C])) {
          T = FieldTypeFromValue(Row[C]);
          break;
        }
    if (T == TFieldType::ftUnknown) T = TFieldType::ftString;
    ADefs.Add(R.Columns[C].Name, T, SizeFromDeclType(R.Columns[C].DeclType));
  }
}

namespace {

// A closing bracket inside the name is doubled, so a]b becomes [a]]b] and the name does not end
// early.
std::string QuoteName(std::string_view AName) {
  std::string S = "[";
  for (char C : AName) {
    S += C;
    if (C == ']') S += ']';
  }
  S += ']';
  return S;
}

// A field name that is no identifier, such as one with a blank, cannot follow the colon of a
// parameter, so one is made from the field's position: index 3 gives P3.
std::string ParamNameFor(const TField& F) {
  return IsValidIdent(F.FieldName()) ? F.FieldName() : "P" + std::to_string(F.Index());
}

bool Writable(const TField& F) {
  return F.FieldKind() == TFieldKind::fkData && F.FromProvider() && (F.ProviderFlags & pfInUpdate);
}

} // namespace

struct TDataSetProvider::TPlan {
  // What the statements need to know of a column, worked out once for an apply and used for the
  // rows of that level, so that names are not quoted anew for each row.
  struct TColumn {
    std::size_t Slot;
    std::string Quoted;   // [Name]
    std::string Param;    // Name
    std::string OldParam; // OLD_Name
    TProviderFlags Flags;
    bool Writable;
    bool Blob;
  };
  std::string QTable;
  std::vector<TColumn> Columns;
};

TDataSetProvider::TPlan TDataSetProvider::MakePlan(const TClientDataSet& AClient) const {
  TPlan Plan;
  const std::string Table = ResolvedTableName();
  if (Trim(Table).empty()) DbError("Unable to resolve the updates: no table name");
  Plan.QTable = QuoteName(Table);
  for (int I = 0; I < AClient.FieldCount(); ++I) {
    const TField& F = AClient.Fields(I);
    // Only columns the server delivered are written or compared; nested rows are written on their own.
    if (F.FieldKind() != TFieldKind::fkData || !F.FromProvider() || F.DataType() == TFieldType::ftDataSet)
      continue;
    TPlan::TColumn C{static_cast<std::size_t>(AClient.SlotOf(F)),
                     QuoteName(F.FieldName()),
                     ParamNameFor(F),
                     {},
                     F.ProviderFlags,
                     Writable(F),
                     F.IsBlob()};
    // One UPDATE may need both the new and the old value of a column, so the old one gets a
    // parameter name of its own.
    C.OldParam = "OLD_" + C.Param;
    Plan.Columns.push_back(std::move(C));
  }
  return Plan;
}

TDataSetProvider::TGenerated TDataSetProvider::GenerateStatement(const TClientDataSet& AClient,
                                                                 const TDataSet::TRecord& ARecord,
                                                                 TUpdateKind AKind) const {
  TGenerated G;
  // Makes the plan for this one statement, where ApplyUpdates makes it once for a whole level.
  Generate(MakePlan(AClient), ARecord, AKind, G);
  return G;
}

// Into AInto, whose room an apply reuses from one row to the next.
void TDataSetProvider::Generate(const TPlan& APlan, const TDataSet::TRecord& ARecord, TUpdateKind AKind,
                                TGenerated& AInto) const {
  std::string& Sql = AInto.Sql;
  // AInto still holds the statement of the row before, so text, parameters and the Empty mark are
  // reset.
  Sql.clear();
  AInto.Params.Clear();
  AInto.Empty = false;
  auto Cur = [&](const TPlan::TColumn& C) -> const Variant& { return ARecord.Current[C.Slot]; };
  auto Old = [&](const TPlan::TColumn& C) -> const Variant& {
    // A row without an Original is unchanged or new. Details that go along with a deleted master
    // can be unchanged, and their conditions then use Current.
    return ARecord.Original.empty() ? ARecord.Current[C.Slot] : ARecord.Original[C.Slot];
  };

  if (AKind == TUpdateKind::ukInsert) {
    std::string Vals;
    Sql = "INSERT INTO ";
    Sql += APlan.QTable;
    const std::size_t ColsAt = Sql.size();
    for (const TPlan::TColumn& C : APlan.Columns) {
      // Missing values are left out of the statement, so the server's column defaults apply to
      // them.
      if (!C.Writable || IsNullish(Cur(C))) continue;
      Sql += Vals.empty() ? " (" : ",";
      // The two lists grow side by side: for A and B, Sql gains " ([A],[B]" and Vals becomes ")
      // VALUES (:A,:B". They are joined and closed after the loop.
      Vals += Vals.empty() ? ") VALUES (:" : ",:";
      Sql += C.Quoted;
      Vals += C.Param;
      AInto.Params.Set(C.Param, Cur(C));
    }
    // Nothing was added, so the row has no value to write, yet it still has to be inserted.
    if (Sql.size() == ColsAt) {
      Sql += " DEFAULT VALUES";
    } else {
      Sql += Vals;
      Sql += ')';
    }
    return;
  }

  if (AKind == TUpdateKind::ukModify) {
    Sql = "UPDATE ";
    Sql += APlan.QTable;
    const std::size_t SetAt = Sql.size();
    for (const TPlan::TColumn& C : APlan.Columns) {
      // Just the changed columns are set, so a value that someone else has stored in another
      // column is not overwritten.
      if (!C.Writable || SameValue(Cur(C), Old(C))) continue;
      Sql += Sql.size() == SetAt ? " SET " : ",";
      Sql += C.Quoted;
      Sql += "=:";
      Sql += C.Param;
      AInto.Params.Set(C.Param, IsNullish(Cur(C)) ? Null() : Cur(C));
    }
    if (Sql.size() == SetAt) {
      // The change touched no writable column. ApplyUpdates then sends no statement, and the row
      // still counts as applied.
      AInto.Empty = true;
      return;
    }
  } else {
    Sql = "DELETE FROM ";
    Sql += APlan.QTable;
  }

  const std::size_t WhereAt = Sql.size();
  for (const TPlan::TColumn& C : APlan.Columns) {
    // Blob and memo columns stay out of the condition in each of the modes, even when they are
    // flagged as key.
    if (C.Blob) continue;
    bool Use = false;
    // With Id as key and Name changed, upWhereKeyOnly gives WHERE [Id]=:OLD_Id and upWhereChanged
    // adds AND [Name]=:OLD_Name. The added part makes the statement miss a row whose Name someone
    // else has changed meanwhile.
    switch (UpdateMode) {
    case TUpdateMode::upWhereKeyOnly:
      Use = (C.Flags & pfInKey) != 0;
      break;
    case TUpdateMode::upWhereAll:
      Use = (C.Flags & (pfInWhere | pfInKey)) != 0;
      break;
    case TUpdateMode::upWhereChanged:
      Use = (C.Flags & pfInKey) != 0 ||
            ((C.Flags & pfInWhere) && AKind == TUpdateKind::ukModify && !SameValue(Cur(C), Old(C)));
      break;
    }
    if (!Use) continue;
    Sql += Sql.size() == WhereAt ? " WHERE " : " AND ";
    Sql += C.Quoted;
    // In SQL an equals sign against null does not hold, so a null parameter would miss the row.
    if (IsNullish(Old(C))) {
      Sql += " IS NULL";
    } else {
      Sql += "=:";
      Sql += C.OldParam;
      AInto.Params.Set(C.OldParam, Old(C));
    }
  }
  // Without a condition the statement would change or remove every row of the table.
  if (Sql.size() == WhereAt) DbError("Unable to find record. No key specified");
}

namespace {
// The rows an apply writes, in the order it writes them. Each level is a dataset with the provider that
// writes its rows: the client at the top, then the nested datasets of its nested dataset fields, and theirs.
struct TApplyOrder {
  // The row whose change a step writes: the step's own, or the deleted master that brought a detail's
  // delete along.
  struct TCause {
    TClientDataSet* DataSet;
    TDataSet::TRowStore* Store;
    TDataSet::TRecord* Record;
  };
  struct TStep {
    // Level is an index into Levels and also into the plans and identity fields that ApplyUpdates
    // keeps in the same order.
    TClientDataSet* DataSet;
    const TDataSetProvider* Provider;
    TDataSet::TRowStore* Store;
    TDataSet::TRecord* Record;
    std::size_t Level;
    TUpdateKind Kind;
    TCause Cause;
  };
  struct TNested {
    TDataSetField* Field;
    std::size_t Slot;
    std::size_t Level = 0; // the detail's level once one of its rows changed; 0 before
  };
  struct TLevel {
    TClientDataSet* DataSet;
    const TDataSetProvider* Provider;
    std::vector<TNested> Nested;
  };
  std::vector<TStep> Steps;
  std::vector<TLevel> Levels;

  TApplyOrder(TClientDataSet& AClient, const TDataSetProvider& AProvider) {
    // Level 0 is the client itself; deeper levels are added when a detail with something to write
    // turns up. The list is complete before the first statement runs.
    AddLevel(AClient, AProvider);
    Add(0, *AClient.Store());
  }

  void AddLevel(TClientDataSet& ADataSet, const TDataSetProvider& AProvider) {
    TLevel L{&ADataSet, &AProvider, {}};
    for (int I = 0; I < ADataSet.FieldCount(); ++I)
      if (auto* DF = dynamic_cast<TDataSetField*>(&ADataSet.Fields(I)))
        L.Nested.push_back({DF, static_cast<std::size_t>(ADataSet.SlotOf(*DF))});
    Levels.push_back(std::move(L));
  }

  // The changed rows of a store in change order. A deleted row's details come just before it, so that no
  // detail outlives its master on the server; the details of the rows that stay come after all of them, so
  // that a new master is there before its details.
  void Add(std::size_t ALevel, TDataSet::TRowStore& AStore) {
    // Say master M1 with details d1 and d2 was deleted, and then M2 inserted with detail d3: the
    // steps are d1, d2, M1, M2, d3.
    for (TDataSet::TRecord* R : TDataSet::ChangedRecords(AStore)) {
      const TCause Own{Levels[ALevel].DataSet, &AStore, R};
      if (R->Status == TUpdateStatus::usDeleted)
        for (std::size_t N = 0; N < Levels[ALevel].Nested.size(); ++N) AddDeletedDetails(ALevel, N, *R, Own);
      Steps.push_back({Levels[ALevel].DataSet, Levels[ALevel].Provider, &AStore, R, ALevel, KindOf(*R), Own});
    }
    for (std::size_t N = 0; N < Levels[ALevel].Nested.size(); ++N)
      for (const auto& R : AStore.Rows)
        if (R->Status != TUpdateStatus::usDeleted) AddDetail(ALevel, N, *R);
  }

  // What is neither inserted nor deleted counts as modified. Add passes changed rows alone, so an
  // unmodified one does not get here.
  static TUpdateKind KindOf(const TDataSet::TRecord& R) {
    return R.Status == TUpdateStatus::usInserted  ? TUpdateKind::ukInsert
           : R.Status == TUpdateStatus::usDeleted ? TUpdateKind::ukDelete
                                                  : TUpdateKind::ukModify;
  }

  static TDataSet::TRowStore* DetailStore(const TDataSet::TRecord& AMaster, std::size_t ASlot) {
    // Unlike NestedStore this creates nothing, so listing the steps leaves the records as they
    // are.
    return AMaster.Nested.size() <= ASlot ? nullptr : AMaster.Nested[ASlot].get();
  }

  void AddDetail(std::size_t ALevel, std::size_t ANested, TDataSet::TRecord& AMaster) {
    TDataSet::TRowStore* Store = DetailStore(AMaster, Levels[ALevel].Nested[ANested].Slot);
    // The count includes deeper levels, so an unchanged detail row is still followed down when a
    // detail of its own has changed.
    if (!Store || CountChanges(*Store) == 0) return;
    Add(LevelOf(ALevel, ANested), *Store);
  }

  // A deleted row takes every detail row the server has of it along, at every level and details first: as
  // the client showed them, whether changed or not (an edited one as it was fetched). A row inserted in the
  // client was never written, nor were its details.
  void AddDeletedDetails(std::size_t ALevel, std::size_t ANested, TDataSet::TRecord& AMaster,
                         const TCause& ACause) {
    TDataSet::TRowStore* Store = DetailStore(AMaster, Levels[ALevel].Nested[ANested].Slot);
    // No rows, or none but inserted ones, means nothing to delete on the server. Returning here
    // also avoids asking LevelOf for a provider that is then not needed.
    if (!Store || std::all_of(Store->Rows.begin(), Store->Rows.end(),
                              [](const auto& R) { return R->Status == TUpdateStatus::usInserted; }))
      return;
    const std::size_t Level = LevelOf(ALevel, ANested);
    for (const auto& R : Store->Rows) {
      if (R->Status == TUpdateStatus::usInserted) continue;
      for (std::size_t N = 0; N < Levels[Level].Nested.size(); ++N) AddDeletedDetails(Level, N, *R, ACause);
      Steps.push_back({Levels[Level].DataSet, Levels[Level].Provider, Store, R.get(), Level,
                       TUpdateKind::ukDelete, ACause});
    }
  }

  // The level of a nested detail's rows, made when its first row is written.
  std::size_t LevelOf(std::size_t ALevel, std::size_t ANested) {
    // 0 can stand for "not made yet" because level 0 is the client, which is nobody's detail.
    if (Levels[ALevel].Nested[ANested].Level == 0) {
      TDataSetField& DF = *Levels[ALevel].Nested[ANested].Field;
      const TDataSetProvider& Master = *Levels[ALevel].Provider;
      const TDataSetProvider* P = nullptr;
      for (const TDataSetProvider::TNestedDetail& D : Master.NestedDetails)
        if (SameText(D.Name, DF.FieldName())) P = D.Provider;
      if (!P)
        DbError("Provider " + Master.Name() + ": no provider for the nested detail " +
                Quoted(DF.FieldName()));
      AddLevel(DF.NestedDataSet(), *P);
      // Indexed anew after AddLevel: growing the vector may move its elements, and a reference to
      // the entry taken before would dangle.
      Levels[ALevel].Nested[ANested].Level = Levels.size() - 1;
    }
    return Levels[ALevel].Nested[ANested].Level;
  }
};
// The identity column of ADataSet's rows (the server numbers it), null where it has none.
const TField* IdentityField(TClientDataSet& ADataSet) {
  for (int I = 0; I < ADataSet.FieldCount(); ++I) {
    const TField& F = ADataSet.Fields(I);
    // Takes the first delivered auto-increment column. Without one, ApplyUpdates reads no key back
    // and the row keeps the values it has.
    if (F.FieldKind() == TFieldKind::fkData && F.FromProvider() && F.DataType() == TFieldType::ftAutoInc)
      return &F;
  }
  return nullptr;
}

// A new master row got ANew from the server in place of its temporary key AOld: its new detail rows, at
// every level below it, that hold AOld (or nothing yet) in a column of the key's name take ANew, so that
// they are written under it.
void PassKeyToNewDetails(TClientDataSet& ADataSet, TDataSet::TRecord& AMaster, const std::string& AName,
                         const Variant& AOld, const Variant& ANew) {
  for (int I = 0; I < ADataSet.FieldCount(); ++I) {
    auto* DF = dynamic_cast<TDataSetField*>(&ADataSet.Fields(I));
    if (!DF) continue;
    const auto Slot = static_cast<std::size_t>(ADataSet.SlotOf(*DF));
    if (AMaster.Nested.size() <= Slot || !AMaster.Nested[Slot]) continue;
    TClientDataSet& Detail = DF->NestedDataSet();
    const TField* Link = Detail.FindField(AName);
    // A detail without a column of that name has no link to set, but the walk still goes on to its
    // own details with At at -1.
    const int At = Link != nullptr && Link->FieldKind() == TFieldKind::fkData ? Detail.SlotOf(*Link) : -1;
    for (const auto& R : AMaster.Nested[Slot]->Rows) {
      // Details that the server already has keep their key; the walk changes new rows alone.
      if (R->Status != TUpdateStatus::usInserted) continue;
      if (At >= 0) {
        Variant& V = R->Current[static_cast<std::size_t>(At)];
        // With a temporary key of -1 and 57 from the server, new details that hold -1 or nothing
        // take 57. One that holds another key keeps it.
        if (IsNullish(V) || SameValue(V, AOld)) V = ANew;
      }
      PassKeyToNewDetails(Detail, *R, AName, AOld, ANew);
    }
  }
}

} // namespace

int TDataSetProvider::ApplyUpdates(TClientDataSet& AClient, TClientDataSet* AReconciler) {
  // Answers 0 when the changes are written, and 1 when a database error has undone them; other
  // exceptions undo the work too and then go on to the caller. AReconciler is the dataset whose
  // error handler is asked, which may be a nested one.
  TApplyOrder Order(AClient, *this);
  const std::vector<TApplyOrder::TStep>& Steps = Order.Steps;
  // With nothing to write, no connection is needed and a read-only provider raises no error.
  if (Steps.empty()) return 0;
  if (Options & poReadOnly) DbError("Provider " + Name() + ": the data is read only; no changes are applied");
  for (const TApplyOrder::TLevel& L : Order.Levels)
    if (L.Provider->OnUpdateData) L.Provider->OnUpdateData(*L.DataSet);
  sql::Connection& Conn = ResolvedConnection();

  // Handlers may put server values into the rows; an apply that fails must leave the rows as they were.
  bool Hooks = false;
  for (const TApplyOrder::TLevel& L : Order.Levels)
    Hooks = Hooks || static_cast<bool>(L.Provider->BeforeUpdateRecord) ||
            static_cast<bool>(L.Provider->AfterUpdateRecord);
  // A new row of a table whose key the server numbers gets the key into the client's rows.
  std::vector<const TField*> Identity;
  bool Inserts = false;
  for (const TApplyOrder::TLevel& L : Order.Levels) Identity.push_back(IdentityField(*L.DataSet));
  for (const TApplyOrder::TStep& S : Steps)
    Inserts = Inserts || (S.Kind == TUpdateKind::ukInsert && Identity[S.Level] != nullptr);
  std::vector<std::vector<Variant>> Saved;
  // The values are copied just when something may write into them: a handler, or a key from the
  // server. Otherwise Saved stays empty, which tells Undo that there is nothing to put back.
  if (Hooks || Inserts) {
    Saved.reserve(Steps.size());
    for (const TApplyOrder::TStep& S : Steps) Saved.push_back(S.Record->Current);
  }
  // Inside a transaction of the caller's a savepoint takes its place, so a failure undoes this
  // apply's statements and leaves the caller's earlier work to the caller.
  const bool Own = !Conn.InTransaction();
  static constexpr std::string_view SavepointName = "ClientApplyUpdates";
  if (Own) {
    Conn.BeginTransaction();
  } else {
    std::string S = "SAVE TRANSACTION ";
    S.append(SavepointName);
    Conn.Execute(S);
  }
  // Takes back the database work first and the rows after it. A failure of the rollback is
  // swallowed, so that the error that led here is the one that gets reported.
  auto Undo = [&] {
    try {
      if (Own) {
        Conn.Rollback();
      } else {
        std::string S = "ROLLBACK TRANSACTION ";
        S.append(SavepointName);
        Conn.Execute(S);
      }
    } catch (const std::exception&) {
      // The connection may be gone; the server then rolls back on its own.
    }
    if (!Saved.empty())
      for (std::size_t I = 0; I < Steps.size(); ++I) Steps[I].Record->Current = Saved[I];
  };

  // At and Kind are declared outside the try block so that the handler knows which step failed.
  // When the commit itself fails, At equals the number of steps and no row is to blame.
  std::size_t At = 0;
  TUpdateKind Kind = TUpdateKind::ukModify;
  try {
    std::vector<TPlan> Plans;
    for (const TApplyOrder::TLevel& L : Order.Levels) Plans.push_back(L.Provider->MakePlan(*L.DataSet));
    TGenerated G;
    for (At = 0; At < Steps.size(); ++At) {
      const TApplyOrder::TStep& Step = Steps[At];
      const TDataSetProvider& P = *Step.Provider;
      TDataSet::TRecord& R = *Step.Record;
      Kind = Step.Kind;
      TUpdateContext Ctx(*Step.DataSet, R, Kind);
      if (P.BeforeUpdateRecord) P.BeforeUpdateRecord(Ctx);
      // A handler that sets Applied has taken care of the row itself: no statement is sent, but
      // AfterUpdateRecord still runs.
      if (!Ctx.Applied) {
        P.Generate(Plans[Step.Level], R, Kind, G);
        const bool NewKey = Kind == TUpdateKind::ukInsert && Identity[Step.Level] != nullptr;
        // The key the server gave the row, for it and for its new details written after it: the row's own,
        // which a trigger's insert into another table does not change (it would @@IDENTITY). It is read in
        // the INSERT's batch, the scope SCOPE_IDENTITY() answers for; a statement of its own would be
        // another scope. The SELECT adds no row count, so the count below stays the INSERT's.
        if (NewKey) G.Sql += "; SELECT SCOPE_IDENTITY()";
        if (!G.Empty) {
          if (OnStatement) OnStatement(G.Sql, G.Params);
          const sql::TExecResult Res = Conn.Execute(G.Sql, G.Params);
          // A condition that matches no row is no error to the server, so the count has to be
          // tested; one such row ends the whole apply.
          if (Res.RowsAffected == 0)
            throw EDatabaseError("Record not found or changed by another user", 0, {}, {}, G.Sql);
          if (NewKey) {
            const sql::TResultSet& Id = Res.Result;
            const TField& F = *Identity[Step.Level];
            // Without the key the row and its new details would stay under the temporary one: the unit of
            // work is undone instead.
            if (Id.Rows.empty() || Id.Rows[0].empty() || IsNullish(Id.Rows[0][0]))
              throw EDatabaseError("Table " + P.ResolvedTableName() +
                                       ": the database gave no key for the new row's " + F.FieldName() +
                                       ", so nothing is stored",
                                   0, {}, {}, G.Sql);
            const std::size_t Slot = static_cast<std::size_t>(Step.DataSet->SlotOf(F));
            const Variant Old = R.Current[Slot];
            const Variant New(Id.Rows[0][0].AsInteger()); // an ftAutoInc key is 32 bits
            R.Current[Slot] = New;
            // New details come after their master in the steps, so their statements are generated
            // with the key that is put in here.
            PassKeyToNewDetails(*Step.DataSet, R, F.FieldName(), Old, New);
          }
        }
      }
      if (P.AfterUpdateRecord) {
        if (!(P.Options & poPropogateChanges)) {
          // Values set by the handler are not wanted in the client; restore after it ran.
          std::vector<Variant> Keep = R.Current;
          P.AfterUpdateRecord(Ctx);
          R.Current.swap(Keep);
        } else {
          P.AfterUpdateRecord(Ctx);
        }
      }
    }
    if (Own) Conn.Commit();
  } catch (const EDatabaseError& E) {
    // Undone before the handler is asked, so it finds the rows with the values they had before the
    // apply.
    Undo();
    TClientDataSet& Reconciler = AReconciler ? *AReconciler : AClient;
    TReconcileAction Action = TReconcileAction::raSkip;
    // The handler is told of the change that caused the failed step: a detail's delete that its master's
    // delete brought along is the master's, and a cancel reverts the master's delete.
    const TApplyOrder::TCause* Cause = At < Steps.size() ? &Steps[At].Cause : nullptr;
    if (Reconciler.OnReconcileError)
      Action = Reconciler.OnReconcileError(Cause ? *Cause->DataSet : AClient, E, Kind);
    // A cancel takes back the change that failed and no other; the remaining ones stay logged and
    // are tried again at the next apply.
    if (Action == TReconcileAction::raCancel && Cause) TDataSet::RevertRecordIn(*Cause->Store, Cause->Record);
    AClient.RefreshView();
    AClient.ResyncNested();
    return 1;
  } catch (...) {
    Undo();
    throw;
  }
  // From here the rows count as fetched and the log is empty, even where the caller's own
  // transaction is still open.
  AClient.MergeChangeLog();
  AClient.RefreshView();
  return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Client dataset

TClientDataSet::TClientDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

void TClientDataSet::InternalOpen() {
  // Rows come from one of three places: a nested dataset shows those on its master's record,
  // CreateDataSet starts with none, and otherwise the provider is asked.
  if (FDataSetField) {
    TDataSet& Master = FDataSetField->DataSet();
    Master.CheckActive();
    // The rows are laid out as the field's columns, so the dataset shows them through fields of its own.
    FFieldDefs = FDataSetField->ChildDefs();
    FFields.clear();
    FDefaultFields = true;
    BindFields();
    TRecord* R = Master.ActiveRecord();
    // The store is the record's own, so rows posted here belong to the master at once. With no
    // master row, or while one is being inserted, an empty store that no record holds stands in.
    FStore = R ? Master.NestedStore(*R, *FDataSetField) : std::make_shared<TRowStore>();
    return;
  }
  if (FCreating) {
    // Fields added by hand supply the definitions when none were given. Calculated and lookup
    // fields are left out, as they are not columns.
    if (FFieldDefs.Count() == 0 && !FDefaultFields)
      for (const auto& F : FFields)
        if (F->FieldKind() == TFieldKind::fkData) {
          TFieldDef& D = FFieldDefs.Add(F->FieldName(), F->DataType(), F->Size(), F->Required);
          D.ProviderFlags = F->ProviderFlags;
        }
    BindFields();
    return;
  }
  if (!FProvider)
    DbError(std::string(Name().empty() ? "" : Name() + ": ") + "Missing data provider or data packet");
  sql::TResultSet R = FProvider->GetData(FFieldDefs);
  // Has to follow GetData, which fills the definitions that the fields are bound to.
  BindFields();
  // Where each column's value goes in a row.
  std::vector<int> SlotOfColumn(R.Columns.size(), -1);
  // Stays true when column C sits in slot C throughout and there are no further slots, so a row
  // can be moved over whole. One added calculated or nested field is enough to have the values
  // placed singly.
  bool Identity = static_cast<int>(R.Columns.size()) == FSlotCount;
  for (std::size_t C = 0; C < R.Columns.size(); ++C) {
    const TField* F = nullptr;
    const int DefIx = FFieldDefs.IndexOf(R.Columns[C].Name);
    if (DefIx >= 0) F = FindField(FFieldDefs[DefIx].Name);
    if (F && F->FieldKind() == TFieldKind::fkData) SlotOfColumn[C] = SlotOf(*F);
    Identity = Identity && SlotOfColumn[C] == static_cast<int>(C);
  }
  auto& Rows = FStore->Rows;
  Rows.reserve(R.Rows.size());
  for (auto& Src : R.Rows) {
    auto Rec = std::make_shared<TRecord>();
    if (Identity && Src.size() == static_cast<std::size_t>(FSlotCount)) {
      Rec->Current = std::move(Src);
    } else {
      // Starts from nulls, so a slot that no column fills reads as null; a column without a data
      // field is passed over.
      Rec->Current.assign(static_cast<std::size_t>(FSlotCount), Null());
      for (std::size_t C = 0; C < Src.size() && C < SlotOfColumn.size(); ++C)
        if (SlotOfColumn[C] >= 0) Rec->Current[static_cast<std::size_t>(SlotOfColumn[C])] = std::move(Src[C]);
    }
    Rows.push_back(std::move(Rec));
  }
  ++FStore->Version;
  // Comes after the rows are in the store, because the values of a row are the parameters for
  // fetching its details.
  FetchNestedRows();
}

namespace {
// A column whose value a row gives its details' statements, or a nested dataset field and its columns.
struct TNestedSlot {
  // Name and Defs point into the caller's fields or definitions, which have to outlive the fetch.
  // Defs is null for an ordinary column.
  const std::string* Name;
  std::size_t Slot;
  const TFieldDefs* Defs;
};

void FetchDetailRows(const TDataSetProvider& AProvider, const std::vector<TNestedSlot>& AColumns,
                     const std::vector<TNestedSlot>& ADetails, TDataSet::TRowStore& AStore);

// A detail's rows are laid out as its definitions; the details of its own rows are fetched in turn.
void FetchDetailRowsOf(const TDataSetProvider& AProvider, const TFieldDefs& ADefs,
                       TDataSet::TRowStore& AStore) {
  // Below the top level there may be no fields yet, so a definition's index serves as the slot. A
  // nested dataset opens with default fields from the same definitions, and BindFields then
  // arrives at the same numbers.
  std::vector<TNestedSlot> Columns, Details;
  for (int I = 0; I < ADefs.Count(); ++I)
    (ADefs[I].DataType == TFieldType::ftDataSet ? Details : Columns)
        .push_back({&ADefs[I].Name, static_cast<std::size_t>(I), ADefs[I].ChildDefs.get()});
  if (!Details.empty()) FetchDetailRows(AProvider, Columns, Details, AStore);
}

void FetchDetailRows(const TDataSetProvider& AProvider, const std::vector<TNestedSlot>& AColumns,
                     const std::vector<TNestedSlot>& ADetails, TDataSet::TRowStore& AStore) {
  static const TFieldDefs NoDefs;
  for (const auto& Rec : AStore.Rows) {
    // The detail's parameters take the master row's values of the same names.
    sql::TParamList Master;
    for (const TNestedSlot& C : AColumns) Master.Set(*C.Name, Rec->Current[C.Slot]);
    for (const TNestedSlot& D : ADetails) {
      // Asked once for each master row and detail: 100 rows with 2 details make 200 calls, deeper
      // levels not counted.
      sql::TResultSet R = AProvider.GetDetailData(*D.Name, Master);
      const TFieldDefs& Defs = D.Defs ? *D.Defs : NoDefs;
      std::vector<int> At(R.Columns.size());
      // -1 marks a column without a definition, whose values are passed over below.
      for (std::size_t C = 0; C < R.Columns.size(); ++C) At[C] = Defs.IndexOf(R.Columns[C].Name);
      if (Rec->Nested.size() <= D.Slot) Rec->Nested.resize(D.Slot + 1);
      std::shared_ptr<TDataSet::TRowStore>& Store = Rec->Nested[D.Slot];
      if (!Store) Store = std::make_shared<TDataSet::TRowStore>();
      for (auto& Src : R.Rows) {
        auto Row = std::make_shared<TDataSet::TRecord>();
        Row->Current.assign(static_cast<std::size_t>(Defs.Count()), Null());
        for (std::size_t C = 0; C < Src.size() && C < At.size(); ++C)
          if (At[C] >= 0) Row->Current[static_cast<std::size_t>(At[C])] = std::move(Src[C]);
        Store->Rows.push_back(std::move(Row));
      }
      ++Store->Version;
      // The next level is described by the detail's own provider, so the fetch goes on with that
      // one and ends where the definitions hold no nested field.
      for (const TDataSetProvider::TNestedDetail& N : AProvider.NestedDetails)
        if (SameText(N.Name, *D.Name) && N.Provider) {
          FetchDetailRowsOf(*N.Provider, Defs, *Store);
          break;
        }
    }
  }
}
} // namespace

void TClientDataSet::FetchNestedRows() {
  // At the top level the slots are taken from the fields, because calculated fields can shift them
  // against the definitions.
  std::vector<TNestedSlot> Columns, Details;
  for (const auto& F : FFields) {
    if (auto* DF = dynamic_cast<TDataSetField*>(F.get()))
      Details.push_back({&DF->FieldName(), static_cast<std::size_t>(SlotOf(*DF)), &DF->ChildDefs()});
    else if (F->FieldKind() == TFieldKind::fkData && F->DataType() != TFieldType::ftDataSet &&
             SlotOf(*F) >= 0)
      Columns.push_back({&F->FieldName(), static_cast<std::size_t>(SlotOf(*F)), nullptr});
  }
  if (!Details.empty()) FetchDetailRows(*FProvider, Columns, Details, *FStore);
}

void TClientDataSet::SetDataSetField(TDataSetField* AValue) {
  if (AValue == FDataSetField) return;
  if (AValue && &AValue->DataSet() == this) DbError("A dataset cannot be nested in itself");
  // Closed while the old link still stands, since the rows shown belong to that link's master.
  if (Active()) Close();
  if (FDataSetField && FDataSetField->FAttached == this) FDataSetField->FAttached = nullptr;
  if (AValue) {
    // A field can have one dataset attached, so the former one is detached through this same
    // method, which closes it and clears both ends of its link.
    if (AValue->FAttached) AValue->FAttached->SetDataSetField(nullptr);
    // The dataset the field made for itself steps aside: it would show the same rows.
    if (AValue->FOwnNested && AValue->FOwnNested->Active()) AValue->FOwnNested->Close();
    AValue->FAttached = this;
  }
  FDataSetField = AValue;
}

void TClientDataSet::CreateDataSet() {
  CheckInactive();
  // Fields added by hand will do in place of definitions; with neither, the rows would have no
  // columns.
  if (FFieldDefs.Count() == 0 && FDefaultFields)
    DbError("Field definitions are required to create a dataset");
  // Tells InternalOpen to start empty instead of asking the provider. Cleared on failure too, so
  // that a later Open fetches again.
  FCreating = true;
  try {
    Open();
  } catch (...) {
    FCreating = false;
    throw;
  }
  FCreating = false;
}

void TClientDataSet::UpdateFieldDefs() {
  // Learning the columns takes the provider's full query; the rows it returns are thrown away.
  if (!FProvider)
    DbError(std::string(Name().empty() ? "" : Name() + ": ") + "Missing data provider or data packet");
  (void)FProvider->GetData(FFieldDefs);
}

void TClientDataSet::SetActive(bool AValue) {
  TDataSet::SetActive(AValue);
}

void TClientDataSet::Refresh() {
  CheckBrowseMode();
  // The change log lives in the store that is replaced below, so a refresh would lose it.
  if (ChangeCount() > 0) DbError("Must apply updates before refreshing data");
  DoBeforeRefresh();
  // The place is kept by row number and not by key, and is cut to the new row count: from row 8 it
  // goes to row 5 if 5 are left. It may be another record than before.
  const int Keep = RecNo();
  FStore = std::make_shared<TRowStore>();
  InternalOpen();
  RefreshView();
  FCur = FView.empty() ? -1 : std::clamp(Keep - 1, 0, static_cast<int>(FView.size()) - 1);
  FCurRecord = FCur < 0 ? nullptr : FView[static_cast<std::size_t>(FCur)];
  FBof = FCur <= 0;
  FEof = FView.empty();
  SyncNested();
  DoAfterRefresh();
}

// Climbs to the outermost dataset, since masters and details are written together in one order and
// only the top one has the whole tree.
TClientDataSet& TClientDataSet::TopClient() {
  TClientDataSet* Root = this;
  while (Root->FDataSetField) {
    Root = dynamic_cast<TClientDataSet*>(&Root->FDataSetField->DataSet());
    if (!Root) DbError("A nested dataset applies its changes through a client dataset");
  }
  return *Root;
}

int TClientDataSet::ApplyUpdates(int /*AMaxErrors*/) {
  TClientDataSet& Root = TopClient();
  // Posts pending edits throughout the tree before the changes are counted, or one still in a
  // buffer would be missed.
  Root.CheckBrowseMode();
  if (Root.ChangeCount() == 0) return 0;
  if (!Root.FProvider)
    DbError(std::string(Root.Name().empty() ? "" : Root.Name() + ": ") +
            "Missing data provider or data packet");
  // This dataset is passed along so that the error event reaches the one the apply was called on,
  // even though the root is what gets applied.
  return Root.FProvider->ApplyUpdates(Root, this);
}

// --- indexes

const TIndexDef* TClientDataSet::ActiveIndex() const {
  // With no name set, SortView falls back to FIndexFieldNames, and without those to the store's
  // order.
  if (FIndexName.empty()) return nullptr;
  for (const TIndexDef& D : FIndexDefs)
    if (SameText(D.Name, FIndexName)) return &D;
  return nullptr;
}

void TClientDataSet::SortView(std::vector<TRecord*>& AView) const {
  TIndexDef ByFields;
  const TIndexDef* Ix = ActiveIndex();
  if (!Ix && !FIndexFieldNames.empty()) {
    ByFields.Fields = FIndexFieldNames;
    Ix = &ByFields;
  }
  if (!Ix) return;
  const std::vector<TField*> Keys = FieldList(Ix->Fields);
  std::vector<bool> Desc;
  for (TField* K : Keys) {
    // A column sorts downwards when the whole index does or when DescFields names it; both
    // together do not cancel out.
    bool D = (Ix->Options & ixDescending) != 0;
    for (const std::string& N : SplitNames(Ix->DescFields)) D = D || SameText(N, K->FieldName());
    Desc.push_back(D);
  }
  const bool CI = (Ix->Options & ixCaseInsensitive) != 0;
  // Stable, so rows with equal keys stay in the store's order and do not change places when the
  // view is rebuilt.
  std::stable_sort(AView.begin(), AView.end(), [&](const TRecord* A, const TRecord* B) {
    for (std::size_t I = 0; I < Keys.size(); ++I) {
      const int S = SlotOf(*Keys[I]);
      const Variant VA = S < 0 ? LookupValue(*Keys[I], A) : A->Current[static_cast<std::size_t>(S)];
      const Variant VB = S < 0 ? LookupValue(*Keys[I], B) : B->Current[static_cast<std::size_t>(S)];
      const int C = CompareValues(VA, VB, CI);
      // Turning the comparison round also puts rows without a value last in a descending column.
      if (C != 0) return Desc[I] ? C > 0 : C < 0;
    }
    return false;
  });
}

void TClientDataSet::CheckKeys() const {
  // Post enforces the active index alone. On an open dataset, other unique indexes are checked
  // when they are added or made active.
  if (const TIndexDef* Ix = ActiveIndex(); Ix && (Ix->Options & (ixUnique | ixPrimary))) CheckUnique(*Ix);
}

void TClientDataSet::CheckUnique(const TIndexDef& AIndex) const {
  std::vector<TRecord*> All;
  // Goes over the store and not the view, so rows hidden by a filter count too, while deleted rows
  // set their keys free.
  for (const auto& R : FStore->Rows)
    if (R->Status != TUpdateStatus::usDeleted) All.push_back(R.get());
  const std::vector<TField*> Keys = FieldList(AIndex.Fields);
  const bool CI = (AIndex.Options & ixCaseInsensitive) != 0;
  auto Cmp = [&](const TRecord* A, const TRecord* B) {
    for (TField* K : Keys) {
      const auto S = static_cast<std::size_t>(SlotOf(*K));
      const int C = CompareValues(A->Current[S], B->Current[S], CI);
      if (C != 0) return C;
    }
    return 0;
  };
  // After sorting, equal keys are neighbours, so one pass over adjacent pairs finds a duplicate.
  // Two missing keys compare equal and count as one.
  std::sort(All.begin(), All.end(), [&](const TRecord* A, const TRecord* B) { return Cmp(A, B) < 0; });
  for (std::size_t I = 1; I < All.size(); ++I)
    if (Cmp(All[I - 1], All[I]) == 0) DbError("Key violation.");
}

void TClientDataSet::AddIndex(std::string AName, std::string AFields, TIndexOptions AOptions,
                              std::string ADescFields) {
  if (Trim(AName).empty()) DbError("Index name missing");
  for (const TIndexDef& D : FIndexDefs)
    if (SameText(D.Name, AName)) DbError("Duplicate index name " + Quoted(AName));
  TIndexDef D{std::move(AName), std::move(AFields), AOptions, std::move(ADescFields)};
  // The checks come before the index is stored, so a failure leaves the list of indexes as it was.
  // On a closed dataset there are no rows to check yet.
  if (Active()) {
    CheckBrowseMode();
    (void)FieldList(D.Fields); // unknown fields raise now
    if (D.Options & (ixUnique | ixPrimary)) CheckUnique(D);
  }
  FIndexDefs.push_back(std::move(D));
}

void TClientDataSet::DeleteIndex(std::string_view AName) {
  const auto It = std::find_if(FIndexDefs.begin(), FIndexDefs.end(),
                               [&](const TIndexDef& D) { return SameText(D.Name, AName); });
  if (It == FIndexDefs.end()) DbError("Index " + Quoted(AName) + " not found");
  // Noted before the definition is erased. Deleting the index in use returns the view to the
  // store's order.
  const bool WasActive = SameText(FIndexName, AName);
  FIndexDefs.erase(It);
  if (WasActive) SetIndexName({});
}

void TClientDataSet::SetIndexName(std::string AValue) {
  if (!AValue.empty()) {
    const auto It = std::find_if(FIndexDefs.begin(), FIndexDefs.end(),
                                 [&](const TIndexDef& D) { return SameText(D.Name, AValue); });
    if (It == FIndexDefs.end()) DbError("Index " + Quoted(AValue) + " not found");
    // Duplicates already among the rows make the switch fail here, before the index in use has
    // changed.
    if (Active() && (It->Options & (ixUnique | ixPrimary))) CheckUnique(*It);
  }
  if (Active()) CheckBrowseMode();
  FIndexName = std::move(AValue);
  // A named index and a plain field list exclude each other: setting either one clears the other.
  FIndexFieldNames.clear();
  if (Active()) RefreshView();
}

void TClientDataSet::SetIndexFieldNames(std::string AValue) {
  if (Active()) {
    CheckBrowseMode();
    (void)FieldList(AValue);
  }
  FIndexFieldNames = std::move(AValue);
  FIndexName.clear();
  if (Active()) RefreshView();
}

// --- clone cursors

void TClientDataSet::CloneCursor(TClientDataSet& ASource, bool AReset, bool AKeepSettings) {
  ASource.CheckActive();
  // A pending edit of the source is posted, so that the clone finds it in the shared store.
  ASource.CheckBrowseMode();
  if (Active()) Close();
  FFieldDefs = ASource.FFieldDefs;
  FFields.clear();
  // Both cursors read the same records, so the slots must come out alike. Copying the fields in
  // their kind and order ensures that, where rebuilding them from the definitions would drop the
  // calculated ones.
  for (const auto& S : ASource.FFields) {
    std::unique_ptr<TField> F = S->CopyFor(*this);
    F->Required = S->Required;
    F->ReadOnly = S->ReadOnly;
    F->Visible = S->Visible;
    F->ProviderFlags = S->ProviderFlags;
    F->DisplayLabel = S->DisplayLabel;
    F->CurrencyDisplay = S->CurrencyDisplay;
    F->Precision = S->Precision;
    F->KeyFields = S->KeyFields;
    F->LookupDataSet = S->LookupDataSet;
    F->LookupKeyFields = S->LookupKeyFields;
    F->LookupResultField = S->LookupResultField;
    FFields.push_back(std::move(F));
  }
  FDefaultFields = false;
  BindFields();
  FProvider = ASource.FProvider;
  FIndexDefs = ASource.FIndexDefs;
  // By default the clone takes over order and filter from the source. AKeepSettings leaves its own
  // in place, and AReset clears them, also when both are given.
  if (!AReset && !AKeepSettings) {
    FIndexName = ASource.FIndexName;
    FIndexFieldNames = ASource.FIndexFieldNames;
    FFilterOptions = ASource.FFilterOptions;
    FFilterText = ASource.FFilterText;
    FFiltered = ASource.FFiltered;
  } else if (AReset) {
    FIndexName.clear();
    FIndexFieldNames.clear();
    FFilterText.clear();
    FFiltered = false;
    FFilterOptions = 0;
  }
  FFilterTree.reset();
  // From here on the two share rows and change log, while view, cursor, filter and order remain
  // separate.
  FStore = ASource.FStore;
  FState = TDataSetState::dsBrowse;
  // The text is parsed again instead of sharing the source's tree, because the nodes point at the
  // fields of the dataset they were parsed for.
  if (!Trim(FFilterText).empty()) FFilterTree = TFilterParser(FFilterText, *this).Parse();
  FCurRecord = nullptr;
  RefreshView();
  FBof = true;
  FEof = FView.empty();
}

} // namespace kalvero
