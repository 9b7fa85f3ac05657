/*
 * Rounds doubles to Int64 and reads nullable variants with a fallback. The Boolean reading goes
 * through the integer one and so shares its handling of Null and failed conversions.
 */
#include "core/IntegerCL.h"

#include "platform/rtl/Exception.h"

#include <cmath>

namespace kalvero {

std::int64_t TInteger::Round(double X) {
  const double t = std::trunc(X);
  // The conversion of a value outside the Int64 range would be undefined.
  if (!std::isfinite(t) || t < -9223372036854775808.0 || t >= 9223372036854775808.0)
    throw EConvertError("Invalid floating point operation");
  const std::int64_t T = static_cast<std::int64_t>(t);
  if (X >= 0) return (t + 1 - X) <= (X - t) ? T + 1 : T;
  // The strict comparison keeps a tie at T: for -2.5 both distances are 0.5, so the result stays
  // -2.
  return (X - (t - 1)) < (t - X) ? T - 1 : T;
}

int TInteger::VarToIntDef(const Variant& AValue, int ADefaultValue) {
  if (VarIsNull(AValue)) return ADefaultValue;
  if (VarIsStr(AValue) && AValue.Get<std::string>().empty()) return ADefaultValue;
  try {
    return AValue.AsInteger();
  } catch (const Exception&) {
    return ADefaultValue;
  }
}

bool TInteger::VarToBoolDef(const Variant& AValue, bool ADefaultValue) {
  // The default travels as 1 or 0 and comes back unchanged.
  return VarToIntDef(AValue, ADefaultValue ? 1 : 0) != 0;
}

int TInteger::NegAsZero(int AValue) {
  return AValue >= 0 ? AValue : 0;
}

} // namespace kalvero
