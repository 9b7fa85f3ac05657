// Unit SQLTL: kinds of server objects, with the type codes the server's object table uses, and the special
// entries of a string list filled from a dataset.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvero {

enum class TSQLObjectType {
  sotCHECKConstraint,
  sotDEFAULTConstraint,
  sotFOREIGNKEYConstraint,
  sotLog,
  sotStoredProcedure,
  sotPRIMARYKEYConstraint,
  sotReplicationFilterStoredProcedure,
  sotSystemTable,
  sotTrigger,
  sotUserTable,
  sotUNIQUEConstraint,
  sotView,
  sotExtendedStoredProcedure
};

inline constexpr std::array<std::string_view, 13> SQLObjectTypeCode{"C", "D",  "F", "L",  "P", "PK", "RF",
                                                                    "S", "TR", "U", "UQ", "V", "X"};

// Special entries put in front of the rows of a string list (objects -1 to -4).
enum class TExtQueryAsStringsType : std::uint8_t { eqastNone, eqastEmpty, eqastDefault, eqastAll };
inline constexpr std::size_t TExtQueryAsStringsTypeCount = 4;
using TExtQueryAsStringsTypes = unsigned; // bit n for ordinal n

constexpr TExtQueryAsStringsTypes AsStringsType(TExtQueryAsStringsType AType) {
  return 1u << static_cast<unsigned>(AType);
}

} // namespace kalvero
