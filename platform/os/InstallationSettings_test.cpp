#include "platform/os/InstallationSettings.h"

#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kalvero::os {
namespace {

class InstallationSettingsTest : public kalvero::testing::TTempDirTest {
protected:
  // Each test points KALVERO_CONFIG where it needs; the caller's value comes back at the end.
  kalvero::testing::TEnvVar Config{"KALVERO_CONFIG", std::nullopt};
};

TEST_F(InstallationSettingsTest, ReadsFromTheFileNamedByTheEnvironment) {
  const auto File = TempPath() / "kalvero.conf";
  std::ofstream(File) << "[Other]\nDefaultDbPassword=wrong\n[installation]\ndefaultdbpassword = \"a;b c\"\n"
                         "Empty=\n";
  ::setenv("KALVERO_CONFIG", File.c_str(), 1);
  EXPECT_EQ(TInstallationSettings::FileName(), File.string());
  // Section and key match without case; quotes go, a ";" is data.
  EXPECT_EQ(TInstallationSettings::Read("DefaultDbPassword"), "a;b c");
  EXPECT_TRUE(TInstallationSettings::Exists("Empty"));
  EXPECT_EQ(TInstallationSettings::Read("Empty", "dflt"), "");
  EXPECT_FALSE(TInstallationSettings::Exists("Missing"));
  EXPECT_EQ(TInstallationSettings::Read("Missing", "dflt"), "dflt");
}

TEST_F(InstallationSettingsTest, MissingFileGivesDefaultsAndUnsetEnvironmentGivesTheSystemPath) {
  ::setenv("KALVERO_CONFIG", (TempPath() / "none.conf").c_str(), 1);
  EXPECT_EQ(TInstallationSettings::Read("DefaultDbPassword", "x"), "x");
  ::unsetenv("KALVERO_CONFIG");
  EXPECT_EQ(TInstallationSettings::FileName(), "/etc/kalvero/kalvero.conf");
}

} // namespace
} // namespace kalvero::os
