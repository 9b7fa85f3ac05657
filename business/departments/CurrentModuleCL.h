// Unit CurrentModuleKL: the program part of the running program. The library is built once for all
// programs, so the part follows the program variant that main sets; tests may fix a part of their own.
#pragma once

#include "core/SystemTL.h"

#include <optional>

namespace kalvero {

class TCurrentModuleCL {
public:
  // Formsmith runs as ppSelector; a program without a part raises.
  static TProgramPart ProgramPart();
  // A fixed part that wins over the program variant; std::nullopt returns to the variant's.
  static void SetProgramPart(std::optional<TProgramPart> AValue) noexcept;
};

} // namespace kalvero
