#include "data/DataUnits.h"

#include "data/ConnectionPoolComponent.h"
#include "data/KalveroBroadcaster.h"
#include "data/Poolable.h"
#include "data/RDBFX.h"
#include "data/SQLKL.h"

namespace kalvero {

std::vector<TUnit> DataUnits() {
  return {SQLKLUnit, KalveroBroadcasterUnit, PoolableUnit, ConnectionPoolComponentUnit, RDBFXUnit};
}

} // namespace kalvero
