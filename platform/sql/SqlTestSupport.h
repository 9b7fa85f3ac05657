// Test support: results as tables of texts, so that a case can state the rows it wants.
#pragma once

#include "platform/sql/SqlConnection.h"

#include <string>
#include <vector>

namespace kalvero::sql::testing {

using Table = std::vector<std::vector<std::string>>;

// Every value as its text, NULL as "NULL".
inline Table Rows(const TResultSet& R) {
  Table Out;
  for (const auto& Row : R.Rows) {
    std::vector<std::string> Line;
    for (const Variant& V : Row) Line.push_back(VarIsNull(V) ? "NULL" : VarToStr(V));
    Out.push_back(std::move(Line));
  }
  return Out;
}

} // namespace kalvero::sql::testing
