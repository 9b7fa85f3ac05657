// For tests: a new, private temporary folder, removed with everything in it at the end of the scope; and the
// fixture that gives each test one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kalvero::testing {

class TTempDir {
public:
  // A folder "/tmp/<APrefix>XXXXXX" of mode 0700.
  explicit TTempDir(const std::string& APrefix = "kalvero-test-")
      : TTempDir(APrefix, std::filesystem::temp_directory_path()) {}
  // The same inside AParent (another file system, for instance); throws when AParent cannot take it.
  TTempDir(const std::string& APrefix, const std::filesystem::path& AParent) {
    std::string tmpl = (AParent / (APrefix + "XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder from " + tmpl);
    FPath = tmpl;
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  // The folder as text, without a trailing "/".
  std::string Str() const { return FPath.string(); }
  std::filesystem::path operator/(const std::string& AName) const { return FPath / AName; }

private:
  std::filesystem::path FPath;
};

// A test fixture with a temporary folder of its own: Dir (text, no trailing "/") and TempPath().
class TTempDirTest : public ::testing::Test {
protected:
  TTempDir Temp;
  const std::string Dir = Temp.Str();
  const std::filesystem::path& TempPath() const { return Temp.Path(); }
};

} // namespace kalvero::testing
