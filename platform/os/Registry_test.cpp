#include "platform/os/Registry.h"

#include "platform/os/Files.h"

#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace kalvero::os {
namespace {

using kalvero::testing::TEnvVar;

// Points the current user's hive into a fresh temporary folder for each test.
class RegistryTest : public kalvero::testing::TTempDirTest {
protected:
  TEnvVar Hive{"KALVERO_REGISTRY", Dir + "/hive"};
};

TEST_F(RegistryTest, FolderFollowsEnvironmentInOrder) {
  EXPECT_EQ(RegistryFolder(TRegistryRoot::HKEY_CURRENT_USER), Dir + "/hive");
  unsetenv("KALVERO_REGISTRY");
  TEnvVar xdg("XDG_CONFIG_HOME", "/x/cfg");
  EXPECT_EQ(RegistryFolder(TRegistryRoot::HKEY_CURRENT_USER), "/x/cfg/kalvero");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(RegistryFolder(TRegistryRoot::HKEY_CURRENT_USER),
            std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.config/kalvero");
  EXPECT_EQ(RegistryFolder(TRegistryRoot::HKEY_LOCAL_MACHINE), "/etc/kalvero");
}

TEST_F(RegistryTest, KeysAndValuesIgnoreCaseAndKeepTextsExactly) {
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Kalvero\\TERM1\\Cashier", false));
  ASSERT_TRUE(reg.OpenKey("\\Kalvero\\TERM1\\Cashier", true));
  const std::string odd = "  \"quoted\" \\ back\nline\r=x ";
  reg.WriteString("", "default");
  reg.WriteString("Odd", odd);
  reg.WriteInteger("Handle", -42);

  TRegistry other;                                // a second object reads what the first wrote
  EXPECT_TRUE(other.KeyExists("kalvero\\term1")); // parent created with the key
  ASSERT_TRUE(other.OpenKey("KALVERO\\\\term1\\cashier", false)); // doubled "\" ignored
  EXPECT_EQ(other.ReadString(""), "default");
  EXPECT_EQ(other.ReadString("odd"), odd);
  EXPECT_EQ(other.ReadInteger("HANDLE"), -42);
  EXPECT_EQ(other.ReadString("missing"), "");
  EXPECT_THROW(other.ReadInteger("missing"), ERegistryException);
  EXPECT_THROW(other.ReadInteger("Odd"), ERegistryException);
  EXPECT_TRUE(other.DeleteValue("ODD"));
  EXPECT_FALSE(other.ValueExists("Odd"));
  EXPECT_FALSE(other.DeleteValue("Odd"));
}

// The current user's store holds the last sign-in's user, department and hotel: no other user reads it.
TEST_F(RegistryTest, TheUsersStoreIsReadableByThatUserOnly) {
  const mode_t Old = ::umask(022);
  auto ModeOf = [](const std::string& APath) {
    struct stat St {};
    return ::stat(APath.c_str(), &St) == 0 ? St.st_mode & 07777 : mode_t(01000);
  };
  setenv("KALVERO_REGISTRY", (Dir + "/made/hive").c_str(), 1);
  TRegistry Reg;
  ASSERT_TRUE(Reg.OpenKey("Kalvero\\LastLogin", true));
  Reg.WriteString("UserName", "anna");
  EXPECT_EQ(ModeOf(Dir + "/made"), mode_t(0700)) << "a folder we make";
  EXPECT_EQ(ModeOf(Dir + "/made/hive"), mode_t(0700));
  EXPECT_EQ(ModeOf(Dir + "/made/hive/registry.ini"), mode_t(0600));
  EXPECT_EQ(ModeOf(Dir + "/made/hive/registry.lock"), mode_t(0600));

  // An existing file keeps the mode its owner gave it.
  ASSERT_EQ(::chmod((Dir + "/made/hive/registry.ini").c_str(), 0640), 0);
  Reg.WriteString("UserName", "bo");
  EXPECT_EQ(ModeOf(Dir + "/made/hive/registry.ini"), mode_t(0640));
  ::umask(Old);
}

TEST_F(RegistryTest, DeleteKeyRemovesSubkeysOnly) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("A\\B\\C", true));
  reg.WriteString("v", "1");
  ASSERT_TRUE(reg.OpenKey("A\\BB", true));
  EXPECT_TRUE(reg.DeleteKey("a\\b"));
  EXPECT_FALSE(reg.KeyExists("A\\B\\C"));
  EXPECT_FALSE(reg.KeyExists("A\\B"));
  EXPECT_TRUE(reg.KeyExists("A\\BB")); // a sibling that only starts with the same text stays
  EXPECT_FALSE(reg.DeleteKey("A\\B"));
}

TEST_F(RegistryTest, FailuresAreReported) {
  TRegistry reg;
  EXPECT_THROW(reg.WriteString("x", "y"), ERegistryException); // no key open
  EXPECT_FALSE(reg.OpenKey("Bad\nKey", true));
  // The hive's folder cannot be created (a file stands in its way).
  WriteFileAtomic(Dir + "/file", "x");
  setenv("KALVERO_REGISTRY", (Dir + "/file/hive").c_str(), 1);
  TRegistry blocked;
  EXPECT_FALSE(blocked.OpenKey("Environment", true));
}

} // namespace
} // namespace kalvero::os
