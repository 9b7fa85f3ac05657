#include "platform/rtl/Units.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace kalvero {

namespace {

std::atomic<TProgramVariant> GProgramVariant{TProgramVariant::None};
std::atomic<int> GFinalizing{0};

const char* UnitName(const TUnit& AUnit) {
  return AUnit.Name ? AUnit.Name : "(unnamed)";
}

} // namespace

TUnitRunner::TUnitRunner(std::span<const TUnit> AUnits) : FUnits(AUnits.begin(), AUnits.end()) {
  Start();
}

TUnitRunner::TUnitRunner(std::initializer_list<TUnit> AUnits) : FUnits(AUnits.begin(), AUnits.end()) {
  Start();
}

TUnitRunner::~TUnitRunner() {
  Finalize();
}

void TUnitRunner::Start() {
  try {
    for (const TUnit& unit : FUnits) {
      if (unit.Initialization) unit.Initialization();
      ++FStarted;
    }
  } catch (...) {
    // The constructor does not complete, so the destructor will not run: end what did start, then report.
    Finalize();
    throw;
  }
}

void TUnitRunner::Finalize() noexcept {
  if (FStarted == 0) return;
  ++GFinalizing;
  while (FStarted > 0) {
    const TUnit& unit = FUnits[--FStarted];
    if (!unit.Finalization) continue;
    try {
      unit.Finalization();
    } catch (const std::exception& E) {
      std::fprintf(stderr, "Finalization of unit %s failed: %s\n", UnitName(unit), E.what());
    } catch (...) {
      std::fprintf(stderr, "Finalization of unit %s failed\n", UnitName(unit));
    }
  }
  --GFinalizing;
}

bool IsFinalizing() noexcept {
  return GFinalizing.load() > 0;
}

void SetProgramVariant(TProgramVariant AVariant) noexcept {
  GProgramVariant.store(AVariant);
}

TProgramVariant GetProgramVariant() noexcept {
  return GProgramVariant.load();
}

} // namespace kalvero
