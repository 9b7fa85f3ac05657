/*
 * Builds, searches and edits table definitions together with the filter state that hangs on their
 * entries. The Add overloads ask Exist for the name first and append only when it is missing;
 * otherwise they change part of the entry found. The named accessors reach their entry through
 * GetItem, which turns a missing name into an exception, while Exist and DeleteAttribute answer
 * -1. Pending state lives in the entries themselves: setters fill it, ClearAttrValues resets it
 * and GetAssignedFieldValues prints it.
 */
#include "schema/DataClasses.h"

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/StringList.h"

#include <algorithm>

namespace kalvero {

namespace {

// Catalogue names are compared folding only A to Z, so that the result never depends on the locale.
bool SameName(std::string_view A, std::string_view B) noexcept {
  return SameText(A, B);
}

// Tries each start position in turn, so the part may sit anywhere: in "EmailPassword" (13
// characters) "password" (8) matches at I = 5, the last position the loop reaches.
bool ContainsName(std::string_view AText, std::string_view APart) noexcept {
  if (APart.size() > AText.size()) return false;
  for (std::size_t I = 0; I + APart.size() <= AText.size(); ++I)
    if (SameName(AText.substr(I, APart.size()), APart)) return true;
  return false;
}

// Pending values end up in error texts that are shown, logged and stored; a credential must not travel there.
bool IsSecretName(std::string_view AFieldName) noexcept {
  // Substrings are enough to mask a column, so PasswordHash and PinCodeHash are caught as well as
  // a plain PASSWD. A credential column whose name holds none of these three parts would be
  // printed in full; extend the list when such a column is added.
  return ContainsName(AFieldName, "password") || ContainsName(AFieldName, "passwd") ||
         ContainsName(AFieldName, "pincode");
}

// The text names GetItem whichever accessor was called, since they all raise through it. The tests
// compare the whole message, so a change of wording must be made there too.
[[noreturn]] void RaiseItemNotFound(const std::string& ATableName, std::string_view AFieldName) {
  std::string Message = "TTableDef.GetItem: TableDef '";
  Message += ATableName;
  Message += "' does not contain an item named '";
  Message += AFieldName;
  Message += "'!";
  throw Exception(std::move(Message));
}

} // namespace

// --- TAttribute
// ----------------------------------------------------------------------------------------------

TAttribute::TAttribute() = default;

// Defined here because the header only declares TStringList, and destroying the FieldValues
// pointer needs the complete type.
TAttribute::~TAttribute() = default;

void TAttribute::Assign(const TAttribute& AAttribute) {
  Original = AAttribute.Original;
  FieldName = AAttribute.FieldName;
  DataType = AAttribute.DataType;
  FieldSize = AAttribute.FieldSize;
  Required = AAttribute.Required;
  Visible = AAttribute.Visible;
  KeyField = AAttribute.KeyField;
  SortNumber = AAttribute.SortNumber;
  GroupNumber = AAttribute.GroupNumber;
  KeyNames = AAttribute.KeyNames;
  FKeyNames = AAttribute.FKeyNames;
  FTableName = AAttribute.FTableName;
  ResultField = AAttribute.ResultField;
  IsSpecial = AAttribute.IsSpecial;
  IsCurrency = AAttribute.IsCurrency;
  Precision = AAttribute.Precision;
  // From here on nothing is taken from the source. The value becomes Null, whereas a newly
  // constructed entry holds Unassigned; code that asks whether a value is set has to test for
  // both.
  FieldValue = Null();
  FieldNull = TNullInWhere::niwNone;
  FieldOperator = {TOperatorInWhere::oiwEquals};
  BasicTab = nullptr;
}

// FieldValues is not touched here; ClearAttrValues empties it as a separate step.
void TAttribute::Clear(bool AFullClear) {
  FieldValue = Null();
  FieldNull = TNullInWhere::niwNone;
  FieldOperator = {TOperatorInWhere::oiwEquals};
  if (AFullClear) SortNumber = 0;
}

// --- TTableDef
// -----------------------------------------------------------------------------------------------

TTableDef::TTableDef(bool AOwnsObjects) : TObjectList<TAttribute>(AOwnsObjects) {}

TTableDef::~TTableDef() = default;

// Does not look for the name itself, so callers must have had -1 from Exist. The new entry still
// has an Unassigned value, an empty operator set and Precision -1; the caller fills in what its
// overload promises.
int TTableDef::AddNew(std::string_view AFieldName) {
  auto Entry = std::make_unique<TAttribute>();
  Entry->Original = true;
  Entry->FieldName = AFieldName;
  return TObjectList::Add(std::move(Entry));
}

int TTableDef::Add(std::string_view AFieldName, TFieldType ADataType, std::int32_t ASize, bool ARequired,
                   bool AVisible, bool AKeyField, std::int32_t ASortNumber, std::int32_t AGroupNumber,
                   std::string_view AKeyNames, std::string_view AFKeyNames, std::string_view AFTableName,
                   std::string_view AResultField) {
  int Index = Exist(AFieldName);
  // A repeated name keeps its size, flags, sort and group numbers, other table, result column and
  // pending value; those arguments are ignored.
  if (Index >= 0) {
    TAttribute& Entry = *Items(Index);
    Entry.DataType = ADataType;
    Entry.KeyNames = AKeyNames;
    Entry.FKeyNames = AFKeyNames;
    return Index;
  }
  Index = AddNew(AFieldName);
  TAttribute& Entry = *Items(Index);
  Entry.DataType = ADataType;
  Entry.FieldSize = ASize;
  Entry.Required = ARequired;
  Entry.Visible = AVisible;
  Entry.KeyField = AKeyField;
  Entry.SortNumber = ASortNumber;
  Entry.GroupNumber = AGroupNumber;
  Entry.KeyNames = AKeyNames;
  Entry.FKeyNames = AFKeyNames;
  Entry.FTableName = AFTableName;
  Entry.ResultField = AResultField;
  Entry.FieldValue = Null();
  Entry.FieldOperator = {TOperatorInWhere::oiwEquals};
  // Replaces the constructor's -1, so a column declared here without a precision differs from an
  // entry made by the value overloads, which keep -1.
  Entry.Precision = 0;
  return Index;
}

int TTableDef::Add(std::string_view AFieldName, bool AIsCurrency, std::int32_t APrecision,
                   TFieldType ADataType, std::int32_t ASize, bool ARequired, bool AVisible, bool AKeyField,
                   std::int32_t ASortNumber, std::int32_t AGroupNumber, std::string_view AKeyNames,
                   std::string_view AFKeyNames, std::string_view AFTableName, std::string_view AResultField) {
  // Has to come first: for a new entry the plain overload sets Precision to 0, which would
  // overwrite the value given here. The three assignments below also apply to an entry that
  // already existed.
  const int Index = Add(AFieldName, ADataType, ASize, ARequired, AVisible, AKeyField, ASortNumber,
                        AGroupNumber, AKeyNames, AFKeyNames, AFTableName, AResultField);
  TAttribute& Entry = *Items(Index);
  Entry.IsSpecial = true;
  Entry.IsCurrency = AIsCurrency;
  Entry.Precision = APrecision;
  return Index;
}

int TTableDef::Add(std::string_view AFieldName, const Variant& AValue) {
  int Index = Exist(AFieldName);
  if (Index < 0) {
    Index = AddNew(AFieldName);
    // Set only on an entry that the value itself brought into being; a declared column keeps its
    // flag when it receives a value.
    Items(Index)->Syncronized = true;
  }
  Items(Index)->FieldValue = AValue;
  return Index;
}

int TTableDef::Add(std::string_view AFieldName, const TStrings& AValues) {
  int Index = Exist(AFieldName);
  if (Index < 0) {
    Index = AddNew(AFieldName);
    Items(Index)->Syncronized = true;
  }
  TAttribute& Entry = *Items(Index);
  // Created on first use and then reused. Assign replaces the earlier content, so a second call
  // does not add to the first list, and FieldValue stays as it was.
  if (!Entry.FieldValues) Entry.FieldValues = std::make_unique<TStringList>();
  Entry.FieldValues->Assign(AValues);
  return Index;
}

int TTableDef::Add(const TAttribute& AAttribute, std::string_view NewFieldName) {
  // With an empty NewFieldName this view points into the source's own FieldName, so no copy of the
  // name is made.
  const std::string_view Name = NewFieldName.empty() ? std::string_view(AAttribute.FieldName) : NewFieldName;
  int Index = Exist(Name);
  if (Index >= 0) {
    TAttribute& Entry = *Items(Index);
    // The source may be this very entry; copy before anything is overwritten.
    std::string KeyNames = AAttribute.KeyNames;
    std::string FKeyNames = AAttribute.FKeyNames;
    Entry.DataType = AAttribute.DataType;
    Entry.KeyNames = std::move(KeyNames);
    Entry.FKeyNames = std::move(FKeyNames);
    // IsCurrency and Precision keep their values; only the mark is dropped.
    Entry.IsSpecial = false;
    return Index;
  }
  auto Entry = std::make_unique<TAttribute>();
  Entry->Assign(AAttribute);
  // Must follow Assign, which copies the source's Original flag; the same holds for the new name
  // below.
  Entry->Original = false;
  if (!NewFieldName.empty()) Entry->FieldName = NewFieldName;
  return TObjectList::Add(std::move(Entry));
}

// The index is counted alongside the iteration. An empty name is compared like any other and finds
// an entry whose name is empty.
int TTableDef::Exist(std::string_view AFieldName) const noexcept {
  int Index = 0;
  for (const TAttribute* Entry : *this) {
    if (SameName(Entry->FieldName, AFieldName)) return Index;
    ++Index;
  }
  return -1;
}

TAttribute& TTableDef::GetItem(std::string_view FieldName) {
  const int Index = Exist(FieldName);
  if (Index < 0) RaiseItemNotFound(FTableName, FieldName);
  return *Items(Index);
}

const TAttribute& TTableDef::GetItem(std::string_view FieldName) const {
  const int Index = Exist(FieldName);
  if (Index < 0) RaiseItemNotFound(FTableName, FieldName);
  return *Items(Index);
}

int TTableDef::DeleteAttribute(std::string_view AFieldName) {
  const int Index = Exist(AFieldName);
  // Later entries move down by one, so indexes fetched earlier must be looked up again; pointers
  // and references to the removed entry die with it when the list owns its entries.
  if (Index >= 0) Delete(Index);
  return Index;
}

void TTableDef::RenameAttribute(std::string_view Old, std::string_view New) {
  // Raises before anything is changed. The entry is renamed in place and keeps its index, and with
  // it its position among the key names.
  TAttribute& Entry = GetItem(Old);
  Entry.FieldName = New;
  Entry.Original = false;
}

void TTableDef::Convert(TAttribute& AAttribute, TFieldType AFieldType, std::int32_t AFieldSize) {
  AAttribute.DataType = AFieldType;
  AAttribute.FieldSize = AFieldSize;
}

std::string TTableDef::GetKeyFieldNames() const {
  std::string Result;
  for (const TAttribute* Entry : *this) {
    if (!Entry->KeyField) continue;
    // The separator goes in front of every name but the first, so one key gives "OrderNumber" and
    // two give "OrderNumber;HotelNumber", without a trailing semicolon.
    if (!Result.empty()) Result += ';';
    Result += Entry->FieldName;
  }
  return Result;
}

// Hands out a reference into the entry, so a later SetValues or ClearAttrValues shows through it;
// copy the value to keep it.
const Variant& TTableDef::GetValues(std::string_view FieldName) const {
  return GetItem(FieldName).FieldValue;
}

void TTableDef::SetValues(std::string_view FieldName, const Variant& Value) {
  GetItem(FieldName).FieldValue = Value;
}

const Variant& TTableDef::GetValuesIdx(int AIndex) const {
  return Items(AIndex)->FieldValue;
}

void TTableDef::SetValuesIdx(int AIndex, const Variant& Value) {
  Items(AIndex)->FieldValue = Value;
}

TNullInWhere TTableDef::GetNullExt(std::string_view FieldName) const {
  return GetItem(FieldName).FieldNull;
}

void TTableDef::SetNullExt(std::string_view FieldName, TNullInWhere Value) {
  GetItem(FieldName).FieldNull = Value;
}

TOperatorInWhereSet TTableDef::GetOperatorExt(std::string_view FieldName) const {
  return GetItem(FieldName).FieldOperator;
}

void TTableDef::SetOperatorExt(std::string_view FieldName, TOperatorInWhereSet Value) {
  // Replaces the whole set; operators set before are not merged in.
  GetItem(FieldName).FieldOperator = Value;
}

void TTableDef::PrefixAllAttr(std::string_view APrefix) {
  // Overwrites an earlier prefix instead of extending it. Entries added afterwards start without
  // one.
  for (TAttribute* Entry : *this) Entry->FieldNamePrefix = APrefix;
}

void TTableDef::ClearPrefixes() {
  for (TAttribute* Entry : *this) Entry->FieldNamePrefix.clear();
}

void TTableDef::ClearAttrValues(bool AFullClear) {
  for (TAttribute* Entry : *this) {
    Entry->Clear(AFullClear);
    // Clear leaves the list alone, so without this step old IN values would survive into the next
    // use of the definition.
    if (Entry->FieldValues) Entry->FieldValues->Clear();
  }
}

std::string TTableDef::GetAssignedFieldValues() const {
  std::string Result = FTableName + " params: ";
  for (const TAttribute* Entry : *this) {
    // Unassigned is "no value" like Null: an entry that only carries a value list never had a value set.
    const bool HasValue = !VarIsNull(Entry->FieldValue) && !VarIsEmpty(Entry->FieldValue);
    // The pointer is tested first because it is nil until a list has been set.
    const bool HasList = Entry->FieldValues && Entry->FieldValues->Count() > 0;
    if (!HasValue && !HasList) continue;
    Result += Entry->FieldName;
    Result += '=';
    // Tested before the value is turned into text, so a secret is masked whether it is a single
    // value or a list. For other names a single value takes precedence over a list when both are
    // present.
    if (IsSecretName(Entry->FieldName))
      Result += "***";
    else if (HasValue)
      Result += VarToStr(Entry->FieldValue);
    else
      Result += Entry->FieldValues->CommaText();
    Result += ";\r\n";
  }
  return Result;
}

// --- TDatabaseDef
// --------------------------------------------------------------------------------------------

TDatabaseDef::TDatabaseDef(bool AOwnsObjects) : TObjectList<TTableDef>(AOwnsObjects) {}

TDatabaseDef::~TDatabaseDef() = default;

// Returns the new position. The name is not compared with those already present; with equal names
// GetTableByName finds the earlier one.
int TDatabaseDef::AddTable(std::unique_ptr<TTableDef> ATableDef) {
  return TObjectList::Add(std::move(ATableDef));
}

const TTableDef* TDatabaseDef::GetTableByName(std::string_view ATableName) const noexcept {
  for (const TTableDef* Table : *this)
    if (SameName(Table->TableName(), ATableName)) return Table;
  return nullptr;
}

// Repeats the search on the non-const list, because iterating a const one yields only const
// definitions.
TTableDef* TDatabaseDef::GetTableByName(std::string_view ATableName) noexcept {
  for (TTableDef* Table : *this)
    if (SameName(Table->TableName(), ATableName)) return Table;
  return nullptr;
}

} // namespace kalvero
