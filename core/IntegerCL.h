// Unit IntegerCL: the number helper class TInteger (class methods only): rounding and reading nullable
// column values as integers and Booleans.
#pragma once

#include "core/BaseCL.h"
#include "platform/rtl/Variant.h"

#include <cstdint>

namespace kalvero {

class TInteger : public TBaseCL {
public:
  TInteger() = delete;

  // The nearest integer; a value exactly half-way goes to the greater neighbour (2.5 gives 3, -2.5 gives -2).
  // Raises EConvertError for a value that has no Int64 (not a number, infinite or out of range).
  static std::int64_t Round(double X);
  // ADefaultValue for Null, for an empty text and for a value that does not convert to an integer.
  static int VarToIntDef(const Variant& AValue, int ADefaultValue);
  static bool VarToBoolDef(const Variant& AValue, bool ADefaultValue);
  static int NegAsZero(int AValue);
};

} // namespace kalvero
