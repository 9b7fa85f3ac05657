#include "platform/os/InstallationSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kalvero::os {
namespace {

class InstallationSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDir = std::filesystem::temp_directory_path() / ("instset_" + std::to_string(::getpid()));
    std::filesystem::create_directories(FDir);
    const char* Old = std::getenv("KALVERO_CONFIG");
    FHadOld = Old != nullptr;
    if (FHadOld) FOld = Old;
  }
  void TearDown() override {
    if (FHadOld)
      ::setenv("KALVERO_CONFIG", FOld.c_str(), 1);
    else
      ::unsetenv("KALVERO_CONFIG");
    std::filesystem::remove_all(FDir);
  }
  std::filesystem::path FDir;
  bool FHadOld = false;
  std::string FOld;
};

TEST_F(InstallationSettingsTest, ReadsFromTheFileNamedByTheEnvironment) {
  const auto File = FDir / "kalvero.conf";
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
  ::setenv("KALVERO_CONFIG", (FDir / "none.conf").c_str(), 1);
  EXPECT_EQ(TInstallationSettings::Read("DefaultDbPassword", "x"), "x");
  ::unsetenv("KALVERO_CONFIG");
  EXPECT_EQ(TInstallationSettings::FileName(), "/etc/kalvero/kalvero.conf");
}

} // namespace
} // namespace kalvero::os
