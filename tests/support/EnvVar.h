// For tests: sets or clears an environment variable for the scope, and puts the old value back after.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kalvero::testing {

class TEnvVar {
public:
  // AValue empty (std::nullopt): the variable is cleared for the scope.
  TEnvVar(const char* AName, std::optional<std::string> AValue) : FName(AName) {
    if (const char* old = std::getenv(AName)) FOld = old;
    if (AValue)
      ::setenv(AName, AValue->c_str(), 1);
    else
      ::unsetenv(AName);
  }
  ~TEnvVar() {
    if (FOld)
      ::setenv(FName.c_str(), FOld->c_str(), 1);
    else
      ::unsetenv(FName.c_str());
  }
  TEnvVar(const TEnvVar&) = delete;
  TEnvVar& operator=(const TEnvVar&) = delete;

private:
  std::string FName;
  std::optional<std::string> FOld;
};

} // namespace kalvero::testing
