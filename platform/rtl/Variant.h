// The run-time library's Variant: a value that may be Unassigned, Null, a Boolean, a number, an amount, a
// date, a text, a blob or an array of variants, with the run-time library's conversions between them.
//
// The run-time library's rules kept here (the system relies on them):
// - Unassigned converts to 0, False, "" and date 0; Null converts to nothing but raises EVariantError
//   "Could not convert variant of type (Null) into type (Integer)". Only VarToStr/VarToStrDef map Null to
//   text.
// - True is -1 as a number and "True" as text; text "True"/"False" (any case) converts to a Boolean.
// - Text converts to integers with StrToInt's rules (decimal, "$hex"), else as a float with the settings'
//   decimal separator and rounded half to even (the run-time library's Round), else raises EVariantError.
// - Text converts to a Currency with StrToCurr's rules, to a Double with StrToFloat's, and to a date with the
//   strict StrToDateTime and then the tolerant reading of TryVarDateFromStr (DateUtils.h).
// - As text, a Double is FloatToStr, a Currency CurrToStr and a Date DateTimeToStr (no time at midnight; the
//   time in LongTimeFormat), all with the settings given or the process-wide ones.
// - Doubles, dates and amounts convert to integers rounded half to even; out of range is "Variant overflow".
// - A Date is its own kind, distinct from Double, even though both hold a day count (days since 1899-12-30).
// - A blob (Bytes) reads as text byte for byte and converts to nothing else; VarIsArray is false for it.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvero {

// The kinds a variant can hold (the role of VarType's varXxx codes).
enum class TVarKind : std::uint8_t {
  Unassigned = 0, // varEmpty
  Null,           // varNull
  Boolean,        // varBoolean
  Integer,        // varInteger (32 bits)
  Int64,          // varInt64
  Double,         // varDouble
  Currency,       // varCurrency
  Date,           // varDate
  String,         // varUString (UTF-8 here)
  Bytes,          // a blob (an array of bytes)
  Array           // varArray of varVariant (VarArrayOf)
};

// A kind's name as conversion errors print it ("Null", "Integer", "UnicodeString", ...).
const char* VarKindName(TVarKind AKind);

class Variant {
public:
  struct NullValue {
    bool operator==(const NullValue&) const = default;
  };
  struct DateValue {
    TDateTime Value = 0;
  };
  struct BytesValue {
    std::vector<std::uint8_t> Data;
  };
  struct ArrayValue {
    int LowBound = 0;
    std::vector<Variant> Items;
  };

  Variant() noexcept = default; // Unassigned
  Variant(bool AValue) noexcept : FValue(AValue) {}
  Variant(int AValue) noexcept : FValue(static_cast<std::int32_t>(AValue)) {}
  Variant(long AValue) noexcept : FValue(static_cast<std::int64_t>(AValue)) {}
  Variant(long long AValue) noexcept : FValue(static_cast<std::int64_t>(AValue)) {}
  Variant(unsigned int AValue) noexcept : FValue(static_cast<std::int64_t>(AValue)) {}
  Variant(unsigned long AValue);      // raises EVariantError above the Int64 range
  Variant(unsigned long long AValue); // raises EVariantError above the Int64 range
  Variant(double AValue) noexcept : FValue(AValue) {}
  Variant(Currency AValue) noexcept : FValue(AValue) {}
  Variant(const char* AValue) : FValue(std::string(AValue ? AValue : "")) {}
  Variant(char* AValue) : Variant(static_cast<const char*>(AValue)) {}
  Variant(std::string AValue) noexcept : FValue(std::move(AValue)) {}
  Variant(std::string_view AValue) : FValue(std::string(AValue)) {}
  // Pointers other than text would silently become Booleans.
  template <class T> Variant(T*) = delete;
  Variant(std::nullptr_t) = delete;

  static Variant MakeNull() noexcept;
  static Variant FromDateTime(TDateTime AValue) noexcept;
  static Variant FromBytes(std::vector<std::uint8_t> AData) noexcept;
  static Variant FromBytes(std::string_view AData);
  static Variant FromArray(std::vector<Variant> AItems, int ALowBound = 0) noexcept;

  TVarKind Kind() const noexcept { return static_cast<TVarKind>(FValue.index()); }

  // The run-time library's conversions; the plain forms read the process-wide format settings only when text
  // is involved.
  std::int32_t AsInteger() const;
  std::int32_t AsInteger(const TFormatSettings& ASettings) const;
  std::int64_t AsInt64() const;
  std::int64_t AsInt64(const TFormatSettings& ASettings) const;
  double AsDouble() const;
  double AsDouble(const TFormatSettings& ASettings) const;
  bool AsBoolean() const;
  bool AsBoolean(const TFormatSettings& ASettings) const;
  Currency AsCurrency() const;
  Currency AsCurrency(const TFormatSettings& ASettings) const;
  TDateTime AsDateTime() const;
  TDateTime AsDateTime(const TFormatSettings& ASettings) const;
  // Null raises here (Null converts to nothing); use VarToStr for "" instead.
  std::string AsString() const;
  std::string AsString(const TFormatSettings& ASettings) const;

  // A blob's bytes (raises unless the kind is Bytes).
  const std::vector<std::uint8_t>& AsBytes() const;
  // An array's items (raises unless the kind is Array).
  const std::vector<Variant>& Items() const;
  std::vector<Variant>& Items();

  // Element of an array by its index, counted from its low bound; raises EVariantError out of bounds.
  const Variant& operator[](int AIndex) const;
  Variant& operator[](int AIndex);

  // Direct access to the stored value (for code that switches on Kind()).
  template <class T> const T& Get() const { return std::get<T>(FValue); }
  // The stored text, to be changed in place (keeping its room), or null unless the kind is String.
  std::string* StringIf() noexcept { return std::get_if<std::string>(&FValue); }
  // The stored whole number to be changed in place, or null unless the kind is Int64.
  std::int64_t* Int64If() noexcept { return std::get_if<std::int64_t>(&FValue); }

  // The run-time library's "=" on variants: Null equals only Null; Unassigned equals only itself,
  // 0, False and ""; numbers compare by value across kinds; text against a number compares as numbers when
  // the text converts (else unequal, never an error); text against text is exact; arrays compare item by
  // item.
  friend bool operator==(const Variant& A, const Variant& B);

private:
  bool NumericValue(double& AValue) const;
  using Storage = std::variant<std::monostate, NullValue, bool, std::int32_t, std::int64_t, double, Currency,
                               DateValue, std::string, BytesValue, ArrayValue>;
  Storage FValue;

  const ArrayValue& ArrayRef() const;
  ArrayValue& ArrayRef();
};

// Factories for the run-time library's Null and Unassigned constants.
inline Variant Null() noexcept {
  return Variant::MakeNull();
}
inline Variant Unassigned() noexcept {
  return Variant();
}

inline TVarKind VarType(const Variant& V) noexcept {
  return V.Kind();
}
inline bool VarIsNull(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Null;
}
inline bool VarIsEmpty(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Unassigned;
}
// Whether a variant is clear: Unassigned (there are no interface variants here).
inline bool VarIsClear(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Unassigned;
}
inline bool VarIsArray(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Array;
}
inline bool VarIsBytes(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Bytes;
}
inline bool VarIsStr(const Variant& V) noexcept {
  return V.Kind() == TVarKind::String;
}
inline bool VarIsOrdinal(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Boolean || V.Kind() == TVarKind::Integer || V.Kind() == TVarKind::Int64;
}
inline bool VarIsFloat(const Variant& V) noexcept {
  return V.Kind() == TVarKind::Double || V.Kind() == TVarKind::Currency || V.Kind() == TVarKind::Date;
}
// Whether a variant is numeric: ordinals and floats, Date included.
inline bool VarIsNumeric(const Variant& V) noexcept {
  return VarIsOrdinal(V) || VarIsFloat(V);
}

Variant VarArrayOf(std::initializer_list<Variant> AItems);
Variant VarArrayOf(std::vector<Variant> AItems);
// An array of ALowBound..AHighBound Unassigned items, each of which may later hold any kind.
Variant VarArrayCreate(int ALowBound, int AHighBound);
// Dimension count: 1 for an array, 0 otherwise.
int VarArrayDimCount(const Variant& V) noexcept;
// Bounds of an array (only dimension 1 exists); raise EVariantError for a non-array.
int VarArrayLowBound(const Variant& V, int ADim = 1);
int VarArrayHighBound(const Variant& V, int ADim = 1);

// Text of a variant; Null and Unassigned give "".
std::string VarToStr(const Variant& V);
std::string VarToStr(const Variant& V, const TFormatSettings& ASettings);
// Text of a variant; Null gives ADefault (Unassigned gives "").
std::string VarToStrDef(const Variant& V, const std::string& ADefault);
std::string VarToStrDef(const Variant& V, const std::string& ADefault, const TFormatSettings& ASettings);
// A variant as a date: as AsDateTime (Unassigned gives 0, Null raises).
TDateTime VarToDateTime(const Variant& V);

} // namespace kalvero
