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

// The file holds the default database password: one that someone else could have put there is not used, and
// one line says so however many settings are read.
TEST_F(InstallationSettingsTest, AFileOthersCouldHavePutThereIsNotUsed) {
  namespace fs = std::filesystem;
  struct TCase {
    const char* What;
    fs::perms Folder, File;
    const char* Why;
  };
  const fs::perms mine = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
  const TCase cases[] = {
      {"a shared folder (1777)", fs::perms::all | fs::perms::sticky_bit, mine,
       "its folder can be written by others"},
      {"a file its group can write", mine, mine | fs::perms::group_write,
       "the file can be written by others"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path folder = TempPath() / c.What;
    fs::create_directory(folder);
    std::ofstream(folder / "kalvero.conf") << "[Installation]\nDefaultDbPassword=planted\n";
    fs::permissions(folder, c.Folder);
    fs::permissions(folder / "kalvero.conf", c.File);
    ::setenv("KALVERO_CONFIG", (folder / "kalvero.conf").c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TInstallationSettings::Read("DefaultDbPassword", "none"), "none");
    EXPECT_FALSE(TInstallationSettings::Exists("DefaultDbPassword"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Kalvero: \"" + (folder / "kalvero.conf").string() + "\" is not used (" + c.Why + ")\n");
  }
}

} // namespace
} // namespace kalvero::os
