// Unit SQLTL: kinds of server objects, with the type codes the server's object table uses.
#pragma once

#include <array>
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

} // namespace kalvero
