// Unit start and end order, and the program variant.
//
// Each unit's start code runs in the order the program's main lists the units, and its end code in reverse
// when the program ends. C++ static initialisation order between files is unspecified, so nothing works in
// static constructors: the list in main is the one order, and a TUnitRunner (RAII) starts the units in it and
// ends them in reverse.
//
//   int main() {
//     SetProgramVariant(TProgramVariant::Keymender);   // first, before any unit starts
//     static const TUnit Units[] = {{"TranslationTL", &TranslationInit, &TranslationDone}, ...};
//     TUnitRunner Runner(Units);
//     ...
//   }
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace kalvero {

// One unit's start and end code; either may be null.
struct TUnit {
  const char* Name;
  void (*Initialization)();
  void (*Finalization)();
};

// Runs the initializations in the given order at construction and the finalizations of the units that were
// started in reverse order at destruction (or at Finalize). When an initialization throws, the units already
// started are finalized in reverse and the exception propagates out of the constructor; the failing unit's
// own finalization is not run. An exception out of a finalization is written to stderr and the remaining
// finalizations still run (destructors must not throw).
class TUnitRunner {
public:
  explicit TUnitRunner(std::span<const TUnit> AUnits);
  TUnitRunner(std::initializer_list<TUnit> AUnits);
  ~TUnitRunner();

  TUnitRunner(const TUnitRunner&) = delete;
  TUnitRunner& operator=(const TUnitRunner&) = delete;

  // Ends the started units now (in reverse); later calls and the destructor then do nothing.
  void Finalize() noexcept;
  // Number of units whose initialization has completed and that are not yet finalized.
  std::size_t StartedCount() const noexcept { return FStarted; }

private:
  void Start();

  std::vector<TUnit> FUnits;
  std::size_t FStarted = 0;
};

// True while some TUnitRunner is running finalizations (units can skip work that needs other units then).
bool IsFinalizing() noexcept;

// Which of the three programs is running; the library branches on it where the programs differ.
// main sets it first; tests leave None.
enum class TProgramVariant { None, Formloader, Keymender, Formsmith };

void SetProgramVariant(TProgramVariant AVariant) noexcept;
TProgramVariant GetProgramVariant() noexcept;

} // namespace kalvero
