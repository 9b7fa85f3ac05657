#include "core/CoreUnits.h"

#include "core/CreditCardKL.h"
#include "core/CurrencyKL.h"
#include "core/DateTimeKL.h"
#include "core/FileLog.h"
#include "core/SystemCL.h"
#include "core/SystemKL.h"
#include "core/TranslationTL.h"

namespace kalvero {

std::vector<TUnit> CoreUnits() {
  return {TranslationTLUnit, FileLogUnit,      SystemCLUnit,  DateTimeKLUnit,
          SystemKLUnit,      CreditCardKLUnit, CurrencyKLUnit};
}

} // namespace kalvero
