#include "programs/FrameworkUnits.h"

#include "core/CoreUnits.h"
#include "data/DataUnits.h"
#include "schema/KalveroFX.h"

namespace kalvero {

std::vector<TUnit> FrameworkUnits() {
  std::vector<TUnit> units = CoreUnits();
  units.push_back(KalveroFXUnit);
  for (const TUnit& unit : DataUnits()) units.push_back(unit);
  return units;
}

} // namespace kalvero
