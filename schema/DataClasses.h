// In-memory description of database tables: an entry (column, relation or lookup) with the pending filter
// state a query puts into its next statement, the ordered list of a table's entries, and a list of tables
// searchable by name. The catalogue builds one definition per table at start and never changes it; every
// query works on its own copy.
//
// Names are compared without regard to the case of A to Z only (ordinal otherwise), first match in list
// order, by linear scan: definitions are small and a hash would cost more to build than it saves.
#pragma once

#include "platform/dataset/DataSet.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/sql/FieldType.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

class TStrings;
class TStringList;
class TDataSet;

// NULL mode of a column's condition in the next generated WHERE.
enum class TNullInWhere : std::uint8_t { niwNone = 0, niwOR = 1, niwNAND = 2, niwAND = 3, niwNOR = 4 };

enum class TOperatorInWhere : std::uint8_t {
  oiwEquals = 0,
  oiwNotEquals = 1,
  oiwGreaterThan = 2,
  oiwLessThan = 3,
  oiwLIKE = 4,
  oiwIN = 5,
  oiwNotIN = 6
};

// Set of TOperatorInWhere in one byte, bit n for ordinal n.
class TOperatorInWhereSet {
public:
  constexpr TOperatorInWhereSet() noexcept = default;
  constexpr TOperatorInWhereSet(std::initializer_list<TOperatorInWhere> AItems) noexcept {
    for (TOperatorInWhere Item : AItems) Include(Item);
  }
  static constexpr TOperatorInWhereSet FromBits(std::uint8_t ABits) noexcept {
    TOperatorInWhereSet Result;
    Result.FBits = static_cast<std::uint8_t>(ABits & 0x7F);
    return Result;
  }

  constexpr std::uint8_t Bits() const noexcept { return FBits; }
  constexpr bool Empty() const noexcept { return FBits == 0; }
  constexpr bool Contains(TOperatorInWhere AItem) const noexcept { return (FBits & Bit(AItem)) != 0; }
  constexpr TOperatorInWhereSet& Include(TOperatorInWhere AItem) noexcept {
    FBits = static_cast<std::uint8_t>(FBits | Bit(AItem));
    return *this;
  }
  constexpr TOperatorInWhereSet& Exclude(TOperatorInWhere AItem) noexcept {
    FBits = static_cast<std::uint8_t>(FBits & ~Bit(AItem));
    return *this;
  }
  friend constexpr bool operator==(TOperatorInWhereSet, TOperatorInWhereSet) noexcept = default;

private:
  static constexpr std::uint8_t Bit(TOperatorInWhere AItem) noexcept {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(AItem));
  }
  std::uint8_t FBits = 0;
};

// One entry of a table definition: a column, a relation (type ftUnknown, the other table and key columns) or
// a lookup (the result column's type and size, the other table, key columns and result column).
class TAttribute : public TObject {
public:
  // Everything zero, empty or nil, FieldValue Unassigned, Precision -1.
  TAttribute();
  ~TAttribute() override;
  TAttribute(const TAttribute&) = delete;
  TAttribute& operator=(const TAttribute&) = delete;

  // Copies the metadata; resets the pending value to Null, the NULL mode and operators to their defaults and
  // BasicTab to nil. The value list, prefix and Syncronized are left as they are.
  void Assign(const TAttribute& AAttribute);
  // Clears the pending value, NULL mode and operators; AFullClear also drops the sort order.
  void Clear(bool AFullClear);

  bool Original = false;
  std::string FieldName;
  TFieldType DataType = TFieldType::ftUnknown;
  std::int32_t FieldSize = 0;
  bool Required = false;
  bool Visible = false;
  bool KeyField = false;
  std::int32_t SortNumber = 0;
  std::int32_t GroupNumber = 0;
  Variant FieldValue;
  // Pending value list (an IN list reads each item's object as an integer); nil until first used.
  std::unique_ptr<TStringList> FieldValues;
  TNullInWhere FieldNull = TNullInWhere::niwNone;
  TOperatorInWhereSet FieldOperator;
  std::string FieldNamePrefix;
  std::string KeyNames;
  std::string FKeyNames;
  std::string FTableName;
  std::string ResultField;
  // The dataset serving a relation or lookup at run time; not owned.
  TComponent* BasicTab = nullptr;
  bool IsSpecial = false;
  bool IsCurrency = false;
  std::int32_t Precision = -1;
  bool Syncronized = false;
};

// Iterates a list of object pointers giving const access to the objects, so that a const definition (the
// catalogue's) cannot be changed through its iteration.
template <class T> class TConstItemIterator {
public:
  using iterator_category = std::input_iterator_tag; // yields pointers by value
  using iterator_concept = std::forward_iterator_tag;
  using value_type = const T*;
  using difference_type = std::ptrdiff_t;
  using pointer = const T* const*;
  using reference = const T*;
  using TBase = typename std::vector<T*>::const_iterator;

  TConstItemIterator() = default;
  explicit TConstItemIterator(TBase AIt) : FIt(AIt) {}
  const T* operator*() const { return *FIt; }
  TConstItemIterator& operator++() {
    ++FIt;
    return *this;
  }
  TConstItemIterator operator++(int) { return TConstItemIterator(FIt++); }
  bool operator==(const TConstItemIterator&) const = default;

private:
  TBase FIt;
};

// The entries of one table in the order they were added, with the table's name. Created owning its entries
// (the catalogue's definitions and the queries' copies are), it frees them when they are removed or the list
// is cleared or freed.
class TTableDef : public TObjectList<TAttribute> {
public:
  explicit TTableDef(bool AOwnsObjects = true);
  virtual ~TTableDef();

  const std::string& TableName() const noexcept { return FTableName; }
  void SetTableName(std::string_view AValue) { FTableName = AValue; }

  // List access; a const definition gives only const entries.
  const TAttribute* Items(int AIndex) const { return TObjectList::Items(AIndex); }
  TAttribute* Items(int AIndex) { return TObjectList::Items(AIndex); }
  const TAttribute* operator[](int AIndex) const { return Items(AIndex); }
  TAttribute* operator[](int AIndex) { return Items(AIndex); }
  const TAttribute* First() const { return TObjectList::First(); }
  TAttribute* First() { return TObjectList::First(); }
  const TAttribute* Last() const { return TObjectList::Last(); }
  TAttribute* Last() { return TObjectList::Last(); }
  TConstItemIterator<TAttribute> begin() const {
    return TConstItemIterator<TAttribute>(TObjectList::begin());
  }
  TConstItemIterator<TAttribute> end() const { return TConstItemIterator<TAttribute>(TObjectList::end()); }
  auto begin() { return TObjectList::begin(); }
  auto end() { return TObjectList::end(); }

  // The list's own Add, for an entry made elsewhere (a query's copy adds Create + Assign copies).
  using TObjectList::Add;

  // Appends a new entry, or, when an entry of that name exists, changes only its DataType, KeyNames and
  // FKeyNames. Returns the entry's index.
  int Add(std::string_view AFieldName, TFieldType ADataType, std::int32_t ASize, bool ARequired,
          bool AVisible, bool AKeyField, std::int32_t ASortNumber, std::int32_t AGroupNumber,
          std::string_view AKeyNames, std::string_view AFKeyNames, std::string_view AFTableName,
          std::string_view AResultField);
  // As the plain overload, then marks the entry IsSpecial with the currency flag and precision.
  int Add(std::string_view AFieldName, bool AIsCurrency, std::int32_t APrecision, TFieldType ADataType,
          std::int32_t ASize, bool ARequired, bool AVisible, bool AKeyField, std::int32_t ASortNumber,
          std::int32_t AGroupNumber, std::string_view AKeyNames, std::string_view AFKeyNames,
          std::string_view AFTableName, std::string_view AResultField);
  // Sets the pending value of the named entry, appending a Syncronized entry of that name when there is none.
  int Add(std::string_view AFieldName, const Variant& AValue);
  // Sets the pending value list (strings and objects copied) of the named entry, appending one when needed.
  int Add(std::string_view AFieldName, const TStrings& AValues);
  // Appends a non-original copy of AAttribute named NewFieldName (or AAttribute's name when empty); when that
  // name exists, the existing entry takes AAttribute's DataType, KeyNames and FKeyNames and loses IsSpecial.
  int Add(const TAttribute& AAttribute, std::string_view NewFieldName);
  // A lookup served by a dataset at run time (FTableName "virtuel"). Defined with the dataset layer, which
  // provides the field search it needs.
  TAttribute& AddLookup(std::string_view AFieldName, TDataSet& LookupDataSet, std::string_view AKeyFieldNames,
                        std::string_view ALookupKeyFieldNames, std::string_view ALookupResultFieldName);

  // Index of the entry with that name, -1 when none.
  int Exist(std::string_view AFieldName) const noexcept;
  // The entry with that name; raises Exception when there is none.
  TAttribute& GetItem(std::string_view FieldName);
  const TAttribute& GetItem(std::string_view FieldName) const;
  TAttribute& Item(std::string_view FieldName) { return GetItem(FieldName); }
  const TAttribute& Item(std::string_view FieldName) const { return GetItem(FieldName); }

  // Removes (and frees) the first entry with that name; its former index, or -1.
  int DeleteAttribute(std::string_view AFieldName);
  // Renames the entry (raising as GetItem when absent); it is no longer original.
  void RenameAttribute(std::string_view Old, std::string_view New);
  // Sets type and size of AAttribute, which need not belong to this list.
  void Convert(TAttribute& AAttribute, TFieldType AFieldType, std::int32_t AFieldSize);
  // Names of the key columns in list order, joined by ";".
  std::string GetKeyFieldNames() const;

  const Variant& GetValues(std::string_view FieldName) const;
  void SetValues(std::string_view FieldName, const Variant& Value);
  // By position; an index outside the list raises EListError.
  const Variant& GetValuesIdx(int AIndex) const;
  void SetValuesIdx(int AIndex, const Variant& Value);
  TNullInWhere GetNullExt(std::string_view FieldName) const;
  void SetNullExt(std::string_view FieldName, TNullInWhere Value);
  TOperatorInWhereSet GetOperatorExt(std::string_view FieldName) const;
  void SetOperatorExt(std::string_view FieldName, TOperatorInWhereSet Value);

  void PrefixAllAttr(std::string_view APrefix);
  void ClearPrefixes();
  // Clears every entry's pending state (value lists emptied, not freed); AFullClear also drops sort numbers.
  void ClearAttrValues(bool AFullClear);
  // The pending values as text for logs and error messages:
  // TableName + " params: " + one "Name=value;" line per entry with a value, each ended by CR LF.
  // Values of password and PIN columns are written as "***".
  std::string GetAssignedFieldValues() const;

protected:
  std::string FTableName;

private:
  int AddNew(std::string_view AFieldName);
};

// A list of table definitions, searchable by table name. Owns its definitions when created with True.
class TDatabaseDef : public TObjectList<TTableDef> {
public:
  explicit TDatabaseDef(bool AOwnsObjects = true);
  virtual ~TDatabaseDef();

  const std::string& DatabaseName() const noexcept { return FDatabaseName; }
  void SetDatabaseName(std::string_view AValue) { FDatabaseName = AValue; }

  const TTableDef* Items(int AIndex) const { return TObjectList::Items(AIndex); }
  TTableDef* Items(int AIndex) { return TObjectList::Items(AIndex); }
  const TTableDef* operator[](int AIndex) const { return Items(AIndex); }
  TTableDef* operator[](int AIndex) { return Items(AIndex); }
  const TTableDef* First() const { return TObjectList::First(); }
  TTableDef* First() { return TObjectList::First(); }
  const TTableDef* Last() const { return TObjectList::Last(); }
  TTableDef* Last() { return TObjectList::Last(); }
  TConstItemIterator<TTableDef> begin() const { return TConstItemIterator<TTableDef>(TObjectList::begin()); }
  TConstItemIterator<TTableDef> end() const { return TConstItemIterator<TTableDef>(TObjectList::end()); }
  auto begin() { return TObjectList::begin(); }
  auto end() { return TObjectList::end(); }

  // Appends a definition; the list owns it from now on when it owns its objects.
  int AddTable(std::unique_ptr<TTableDef> ATableDef);

  // The first definition whose TableName equals ATableName; nil when none (never raises).
  const TTableDef* GetTableByName(std::string_view ATableName) const noexcept;
  TTableDef* GetTableByName(std::string_view ATableName) noexcept;
  const TTableDef* TableByName(std::string_view ATableName) const noexcept {
    return GetTableByName(ATableName);
  }
  TTableDef* TableByName(std::string_view ATableName) noexcept { return GetTableByName(ATableName); }

private:
  std::string FDatabaseName;
};

// A string field that the dataset works out (internal calculated) and the user may still edit: the business
// objects use it for a calculated text column of a client dataset, as the settings store's page name.
class TEditStringField : public TField {
public:
  TEditStringField(TDataSet& AOwner, std::string AFieldName, int ASize);
  // Made with that name and size and attached to the closed dataset AOwner.
  static TEditStringField& Create(TDataSet& AOwner, std::string AFieldName, int ASize);

  bool CanEdit() const noexcept { return FCanEdit; }
  void SetCanEdit(bool AValue) noexcept { FCanEdit = AValue; }
  bool CanModify() const override;
  std::unique_ptr<TField> CopyFor(TDataSet& ADataSet) const override;

private:
  bool FCanEdit = true;
};

} // namespace kalvero
