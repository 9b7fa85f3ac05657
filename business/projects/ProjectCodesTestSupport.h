// The project-code tests' fixture: a SQLite product database and a way to add a project code to it.
#pragma once

#include "business/departments/BusinessTestSupport.h"

#include <string>

namespace kalvero::testing {

class ProjectCodesDbTest : public TablesDbTest {
protected:
  void Project(int APk, const char* AName, int AColor) {
    Add("ProjectCodes", {{"PK_ProjectCode", Variant(APk)},
                         {"Number", Variant("P" + std::to_string(APk))},
                         {"Name", Variant(AName)},
                         {"Color", Variant(AColor)},
                         {"Period", Variant(0)}});
  }
};

} // namespace kalvero::testing
