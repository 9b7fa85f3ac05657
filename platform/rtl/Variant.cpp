#include "platform/rtl/Variant.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kalvero {

namespace {

[[noreturn]] void CastError(TVarKind AFrom, const char* ATo) {
  throw EVariantError(std::string("Could not convert variant of type (") + VarKindName(AFrom) +
                      ") into type (" + ATo + ")");
}

[[noreturn]] void Overflow() {
  throw EVariantError("Variant overflow");
}

[[noreturn]] void BadIndex() {
  throw EVariantError("Variant or safe array index out of bounds");
}

[[noreturn]] void NotArray() {
  throw EVariantError("Variant is not an array");
}

// Settings for conversions that read none (numbers between kinds), made once instead of per call.
const TFormatSettings& Unused() {
  static const TFormatSettings S;
  return S;
}

// The run-time library's Round: half to even (the FPU's default mode), with a range check.
std::int64_t RoundToInt64(double AValue) {
  if (!std::isfinite(AValue)) Overflow();
  double R = std::nearbyint(AValue);
  if (R < -9223372036854775808.0 || R >= 9223372036854775808.0) Overflow();
  return static_cast<std::int64_t>(R);
}

// Amounts out of the currency range are a variant overflow here, not a conversion error.
Currency VarDoubleToCurr(double AValue) {
  double S = AValue * 10000.0;
  if (!(S > -9.2233720368547758e18 && S < 9.2233720368547758e18)) Overflow();
  return DoubleToCurr(AValue);
}

std::int64_t RoundCurrency(Currency AValue) {
  std::int64_t Q = AValue.Scaled / 10000, R = AValue.Scaled % 10000;
  if (R > 5000 || (R == 5000 && (Q & 1)))
    ++Q;
  else if (R < -5000 || (R == -5000 && (Q & 1)))
    --Q;
  return Q;
}

std::string Int64ToText(std::int64_t AValue) {
  char Buf[24];
  auto [Ptr, Ec] = std::to_chars(Buf, Buf + sizeof Buf, AValue);
  (void)Ec;
  return std::string(Buf, Ptr);
}

} // namespace

const char* VarKindName(TVarKind AKind) {
  switch (AKind) {
  case TVarKind::Unassigned:
    return "Empty";
  case TVarKind::Null:
    return "Null";
  case TVarKind::Boolean:
    return "Boolean";
  case TVarKind::Integer:
    return "Integer";
  case TVarKind::Int64:
    return "Int64";
  case TVarKind::Double:
    return "Double";
  case TVarKind::Currency:
    return "Currency";
  case TVarKind::Date:
    return "Date";
  case TVarKind::String:
    return "UnicodeString";
  case TVarKind::Bytes:
    return "Array Byte";
  case TVarKind::Array:
    return "Array Variant";
  }
  return "Unknown";
}

Variant::Variant(unsigned long AValue) {
  if (AValue > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max())) Overflow();
  FValue = static_cast<std::int64_t>(AValue);
}

Variant::Variant(unsigned long long AValue) {
  if (AValue > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) Overflow();
  FValue = static_cast<std::int64_t>(AValue);
}

Variant Variant::MakeNull() noexcept {
  Variant V;
  V.FValue = NullValue{};
  return V;
}

Variant Variant::FromDateTime(TDateTime AValue) noexcept {
  Variant V;
  V.FValue = DateValue{AValue};
  return V;
}

Variant Variant::FromBytes(std::vector<std::uint8_t> AData) noexcept {
  Variant V;
  V.FValue = BytesValue{std::move(AData)};
  return V;
}

Variant Variant::FromBytes(std::string_view AData) {
  return FromBytes(std::vector<std::uint8_t>(AData.begin(), AData.end()));
}

Variant Variant::FromArray(std::vector<Variant> AItems, int ALowBound) noexcept {
  Variant V;
  V.FValue = ArrayValue{ALowBound, std::move(AItems)};
  return V;
}

// ---- conversions ----

std::int64_t Variant::AsInt64(const TFormatSettings& ASettings) const {
  switch (Kind()) {
  case TVarKind::Unassigned:
    return 0;
  case TVarKind::Boolean:
    return std::get<bool>(FValue) ? -1 : 0;
  case TVarKind::Integer:
    return std::get<std::int32_t>(FValue);
  case TVarKind::Int64:
    return std::get<std::int64_t>(FValue);
  case TVarKind::Double:
    return RoundToInt64(std::get<double>(FValue));
  case TVarKind::Currency:
    return RoundCurrency(std::get<Currency>(FValue));
  case TVarKind::Date:
    return RoundToInt64(std::get<DateValue>(FValue).Value);
  case TVarKind::String: {
    const std::string& S = std::get<std::string>(FValue);
    std::int64_t I = 0;
    if (TryStrToInt64(S, I)) return I;
    double D = 0;
    if (TryStrToFloat(S, D, ASettings)) return RoundToInt64(D);
    CastError(Kind(), "Int64");
  }
  default:
    CastError(Kind(), "Int64");
  }
}

std::int64_t Variant::AsInt64() const {
  return Kind() == TVarKind::String ? AsInt64(GetFormatSettings()) : AsInt64(Unused());
}

std::int32_t Variant::AsInteger(const TFormatSettings& ASettings) const {
  if (Kind() == TVarKind::String) {
    // StrToInt's 32-bit Val first, so "$FFFFFFFF" is -1 as on the platform.
    int I = 0;
    if (TryStrToInt(std::get<std::string>(FValue), I)) return I;
  }
  std::int64_t V;
  try {
    V = AsInt64(ASettings);
  } catch (const EVariantError& E) {
    // The message names the requested kind, not the 64-bit one converted through.
    if (std::strncmp(E.what(), "Could not convert", 17) == 0) CastError(Kind(), "Integer");
    throw;
  }
  if (V < std::numeric_limits<std::int32_t>::min() || V > std::numeric_limits<std::int32_t>::max())
    Overflow();
  return static_cast<std::int32_t>(V);
}

std::int32_t Variant::AsInteger() const {
  return Kind() == TVarKind::String ? AsInteger(GetFormatSettings()) : AsInteger(Unused());
}

// The value of every kind that has a plain numeric value (dates count as their day number).
bool Variant::NumericValue(double& AValue) const {
  switch (Kind()) {
  case TVarKind::Unassigned:
    AValue = 0;
    return true;
  case TVarKind::Boolean:
    AValue = std::get<bool>(FValue) ? -1 : 0;
    return true;
  case TVarKind::Integer:
    AValue = std::get<std::int32_t>(FValue);
    return true;
  case TVarKind::Int64:
    AValue = static_cast<double>(std::get<std::int64_t>(FValue));
    return true;
  case TVarKind::Double:
    AValue = std::get<double>(FValue);
    return true;
  case TVarKind::Currency:
    AValue = static_cast<double>(std::get<Currency>(FValue).Scaled) / 10000.0;
    return true;
  case TVarKind::Date:
    AValue = std::get<DateValue>(FValue).Value;
    return true;
  default:
    return false;
  }
}

double Variant::AsDouble(const TFormatSettings& ASettings) const {
  double D = 0;
  if (NumericValue(D)) return D;
  if (Kind() == TVarKind::String && TryStrToFloat(std::get<std::string>(FValue), D, ASettings)) return D;
  CastError(Kind(), "Double");
}

double Variant::AsDouble() const {
  return Kind() == TVarKind::String ? AsDouble(GetFormatSettings()) : AsDouble(Unused());
}

bool Variant::AsBoolean(const TFormatSettings& ASettings) const {
  switch (Kind()) {
  case TVarKind::Unassigned:
    return false;
  case TVarKind::Boolean:
    return std::get<bool>(FValue);
  case TVarKind::Integer:
    return std::get<std::int32_t>(FValue) != 0;
  case TVarKind::Int64:
    return std::get<std::int64_t>(FValue) != 0;
  case TVarKind::Double:
    return std::get<double>(FValue) != 0;
  case TVarKind::Currency:
    return std::get<Currency>(FValue).Scaled != 0;
  case TVarKind::Date:
    return std::get<DateValue>(FValue).Value != 0;
  case TVarKind::String: {
    // The run-time library's TryStrToBool: a number (non-zero is True), else "True"/"False" without case.
    const std::string& S = std::get<std::string>(FValue);
    double D = 0;
    if (TryStrToFloat(S, D, ASettings)) return D != 0;
    if (SameText(S, "True")) return true;
    if (SameText(S, "False")) return false;
    CastError(Kind(), "Boolean");
  }
  default:
    CastError(Kind(), "Boolean");
  }
}

bool Variant::AsBoolean() const {
  return Kind() == TVarKind::String ? AsBoolean(GetFormatSettings()) : AsBoolean(Unused());
}

Currency Variant::AsCurrency(const TFormatSettings& ASettings) const {
  switch (Kind()) {
  case TVarKind::Unassigned:
    return Currency{};
  case TVarKind::Boolean:
    return Currency::FromInt(std::get<bool>(FValue) ? -1 : 0);
  case TVarKind::Integer:
    return Currency::FromInt(std::get<std::int32_t>(FValue));
  case TVarKind::Int64: {
    std::int64_t V = std::get<std::int64_t>(FValue);
    if (V > std::numeric_limits<std::int64_t>::max() / 10000 ||
        V < std::numeric_limits<std::int64_t>::min() / 10000)
      Overflow();
    return Currency::FromInt(V);
  }
  case TVarKind::Double:
    return VarDoubleToCurr(std::get<double>(FValue));
  case TVarKind::Currency:
    return std::get<Currency>(FValue);
  case TVarKind::Date:
    return VarDoubleToCurr(std::get<DateValue>(FValue).Value);
  case TVarKind::String: {
    Currency C;
    if (TryStrToCurr(std::get<std::string>(FValue), C, ASettings)) return C;
    CastError(Kind(), "Currency");
  }
  default:
    CastError(Kind(), "Currency");
  }
}

Currency Variant::AsCurrency() const {
  return Kind() == TVarKind::String ? AsCurrency(GetFormatSettings()) : AsCurrency(Unused());
}

TDateTime Variant::AsDateTime(const TFormatSettings& ASettings) const {
  TDateTime D = 0;
  if (NumericValue(D)) return D;
  if (Kind() == TVarKind::String && TryVarDateFromStr(std::get<std::string>(FValue), D, ASettings)) return D;
  CastError(Kind(), "Date");
}

TDateTime Variant::AsDateTime() const {
  return Kind() == TVarKind::String ? AsDateTime(GetFormatSettings()) : AsDateTime(Unused());
}

std::string Variant::AsString(const TFormatSettings& ASettings) const {
  switch (Kind()) {
  case TVarKind::Unassigned:
    return std::string();
  case TVarKind::Boolean:
    return std::get<bool>(FValue) ? "True" : "False";
  case TVarKind::Integer:
    return Int64ToText(std::get<std::int32_t>(FValue));
  case TVarKind::Int64:
    return Int64ToText(std::get<std::int64_t>(FValue));
  case TVarKind::Double:
    return FloatToStr(std::get<double>(FValue), ASettings);
  case TVarKind::Currency:
    return CurrToStr(std::get<Currency>(FValue), ASettings);
  case TVarKind::Date:
    return DateTimeToStr(std::get<DateValue>(FValue).Value, ASettings);
  case TVarKind::String:
    return std::get<std::string>(FValue);
  case TVarKind::Bytes: {
    // A blob read as text gives its bytes unchanged, as a blob field's AsString does.
    const auto& D = std::get<BytesValue>(FValue).Data;
    return std::string(D.begin(), D.end());
  }
  default:
    CastError(Kind(), "UnicodeString");
  }
}

std::string Variant::AsString() const {
  TVarKind K = Kind();
  return (K == TVarKind::Double || K == TVarKind::Currency || K == TVarKind::Date)
             ? AsString(GetFormatSettings())
             : AsString(Unused());
}

const std::vector<std::uint8_t>& Variant::AsBytes() const {
  if (Kind() != TVarKind::Bytes) CastError(Kind(), "Array Byte");
  return std::get<BytesValue>(FValue).Data;
}

const Variant::ArrayValue& Variant::ArrayRef() const {
  if (Kind() != TVarKind::Array) NotArray();
  return std::get<ArrayValue>(FValue);
}

Variant::ArrayValue& Variant::ArrayRef() {
  if (Kind() != TVarKind::Array) NotArray();
  return std::get<ArrayValue>(FValue);
}

const std::vector<Variant>& Variant::Items() const {
  return ArrayRef().Items;
}
std::vector<Variant>& Variant::Items() {
  return ArrayRef().Items;
}

const Variant& Variant::operator[](int AIndex) const {
  const ArrayValue& A = ArrayRef();
  long long I = static_cast<long long>(AIndex) - A.LowBound;
  if (I < 0 || I >= static_cast<long long>(A.Items.size())) BadIndex();
  return A.Items[static_cast<std::size_t>(I)];
}

Variant& Variant::operator[](int AIndex) {
  ArrayValue& A = ArrayRef();
  long long I = static_cast<long long>(AIndex) - A.LowBound;
  if (I < 0 || I >= static_cast<long long>(A.Items.size())) BadIndex();
  return A.Items[static_cast<std::size_t>(I)];
}

// ---- equality ----

namespace {

bool IsNumberKind(TVarKind K) {
  return K == TVarKind::Boolean || K == TVarKind::Integer || K == TVarKind::Int64 || K == TVarKind::Double ||
         K == TVarKind::Currency || K == TVarKind::Date;
}

bool IsIntKind(TVarKind K) {
  return K == TVarKind::Boolean || K == TVarKind::Integer || K == TVarKind::Int64;
}

} // namespace

bool operator==(const Variant& A, const Variant& B) {
  TVarKind KA = A.Kind(), KB = B.Kind();
  if (KA == TVarKind::Null || KB == TVarKind::Null) return KA == KB;
  if (KA == TVarKind::Unassigned && KB == TVarKind::Unassigned) return true;
  if (KA == TVarKind::Unassigned || KB == TVarKind::Unassigned) {
    const Variant& Other = KA == TVarKind::Unassigned ? B : A;
    TVarKind K = Other.Kind();
    if (K == TVarKind::String) return Other.Get<std::string>().empty();
    if (IsNumberKind(K)) return Other.AsDouble(Unused()) == 0;
    return false;
  }
  if (KA == TVarKind::String && KB == TVarKind::String) return A.Get<std::string>() == B.Get<std::string>();
  if (KA == TVarKind::Bytes || KB == TVarKind::Bytes)
    return KA == KB && A.Get<Variant::BytesValue>().Data == B.Get<Variant::BytesValue>().Data;
  if (KA == TVarKind::Array || KB == TVarKind::Array) {
    if (KA != KB) return false;
    const auto& XA = A.Get<Variant::ArrayValue>();
    const auto& XB = B.Get<Variant::ArrayValue>();
    return XA.LowBound == XB.LowBound && XA.Items == XB.Items;
  }
  if (KA == TVarKind::String || KB == TVarKind::String) {
    const Variant& Text = KA == TVarKind::String ? A : B;
    const Variant& Other = KA == TVarKind::String ? B : A;
    TFormatSettings Settings = GetFormatSettings();
    try {
      if (Other.Kind() == TVarKind::Boolean) return Text.AsBoolean(Settings) == Other.Get<bool>();
      if (Other.Kind() == TVarKind::Date) return Text.AsDateTime(Settings) == Other.AsDouble(Settings);
      return Text.AsDouble(Settings) == Other.AsDouble(Settings);
    } catch (const EVariantError&) {
      return false;
    }
  }
  // Both are numbers.
  if (IsIntKind(KA) && IsIntKind(KB)) return A.AsInt64(Unused()) == B.AsInt64(Unused());
  if (KA == TVarKind::Currency && KB == TVarKind::Currency) return A.Get<Currency>() == B.Get<Currency>();
  return A.AsDouble(Unused()) == B.AsDouble(Unused());
}

// ---- free functions ----

Variant VarArrayOf(std::initializer_list<Variant> AItems) {
  return Variant::FromArray(std::vector<Variant>(AItems));
}

Variant VarArrayOf(std::vector<Variant> AItems) {
  return Variant::FromArray(std::move(AItems));
}

Variant VarArrayCreate(int ALowBound, int AHighBound) {
  if (AHighBound < ALowBound - 1) throw EVariantError("Variant array bounds error");
  return Variant::FromArray(std::vector<Variant>(static_cast<std::size_t>(AHighBound - ALowBound + 1)),
                            ALowBound);
}

int VarArrayDimCount(const Variant& V) noexcept {
  return VarIsArray(V) ? 1 : 0;
}

int VarArrayLowBound(const Variant& V, int ADim) {
  if (!VarIsArray(V)) NotArray();
  if (ADim != 1) throw EVariantError("Variant array bounds error");
  return V.Get<Variant::ArrayValue>().LowBound;
}

int VarArrayHighBound(const Variant& V, int ADim) {
  if (!VarIsArray(V)) NotArray();
  if (ADim != 1) throw EVariantError("Variant array bounds error");
  const auto& A = V.Get<Variant::ArrayValue>();
  return A.LowBound + static_cast<int>(A.Items.size()) - 1;
}

std::string VarToStr(const Variant& V, const TFormatSettings& ASettings) {
  if (VarIsNull(V)) return std::string();
  return V.AsString(ASettings);
}

std::string VarToStr(const Variant& V) {
  if (VarIsNull(V)) return std::string();
  return V.AsString();
}

std::string VarToStrDef(const Variant& V, const std::string& ADefault, const TFormatSettings& ASettings) {
  if (VarIsNull(V)) return ADefault;
  return V.AsString(ASettings);
}

std::string VarToStrDef(const Variant& V, const std::string& ADefault) {
  if (VarIsNull(V)) return ADefault;
  return V.AsString();
}

TDateTime VarToDateTime(const Variant& V) {
  return V.AsDateTime();
}

} // namespace kalvero
