/*
 * Checks the static helpers of TWin32CL: terminal and computer names, uptime text, identifiers,
 * folder write access, environment variables and process information. Tests that write to disk use
 * the Win32CLTest fixture, which gives them a temporary folder and points the registry store into
 * it. Environment variables are changed through TEnvVar objects, so each setting is tied to a
 * scope. Host names are compared with a value worked out separately, while uptime and start time,
 * which depend on the moment, are checked by form or by bounds.
 */
#include "core/Win32CL.h"

#include "platform/os/Files.h"
#include "platform/os/Registry.h"
#include "platform/rtl/DateUtils.h"

#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace kalvero {
namespace {

using kalvero::testing::TEnvVar;

class Win32CLTest : public kalvero::testing::TTempDirTest {
protected:
  // The base class is constructed before this member, so Dir can already be used here, and the
  // variable is set before a test body runs.
  TEnvVar Registry{"KALVERO_REGISTRY", Dir + "/registry"};
};

// Works out the host name independently of the class under test: the part before the first dot,
// upper-cased and cut to 15 bytes, so "box-3.lan" gives "BOX-3". An empty name gives "DEFAULT".
std::string ExpectedHostTerminal() {
  char buf[256] = {};
  // One byte less than the buffer is offered, so the zeroed last byte ends the text even if the
  // name is cut.
  gethostname(buf, sizeof buf - 1);
  std::string h(buf);
  h = h.substr(0, h.find('.'));
  for (auto& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return h.empty() ? "DEFAULT" : h.substr(0, 15);
}

TEST(Win32CL, TerminalName) {
  const std::string host = ExpectedHostTerminal();
  struct TCase {
    std::optional<std::string> ClientName;
    std::string Login;
    bool Local;
    std::string Expected;
  } cases[] = {
      {"pc-7", " given ", true, " given "}, // a login terminal is returned exactly as given
      {std::nullopt, "", true, host},
      {std::nullopt, "", false, host},
      {" pc-7 ", "", true, "PC-7"},
      {"pc-7", "", false, host}, // the machine's own name is asked for
      {"localhost", "", true, host},
      {"   ", "", true, host},
      {"kåre-laptop-0123456789", "", true, "KÅRE-LAPTOP-012"}, // upper-cased, cut to the 15-character limit
  };
  // In the last case the "Å" takes two bytes in UTF-8, so the expected 15 characters are 16 bytes:
  // the limit must count characters.
  for (const auto& c : cases) {
    TEnvVar client("CLIENTNAME", c.ClientName);
    EXPECT_EQ(TWin32CL::GetTerminal(c.Login, c.Local), c.Expected) << c.ClientName.value_or("(unset)");
  }
  const std::string comp = TWin32CL::GetCompName();
  EXPECT_LE(comp.size(), 15u);
  EXPECT_EQ(comp.find('.'), std::string::npos);
}

TEST(Win32CL, UptimeTextAndClock) {
  // 90061000 ms is 86400000 + 3600000 + 60000 + 1000, one of each unit.
  EXPECT_EQ(TWin32CL::UptimeText(90061000), "1 Days 1 Hours 1 Minutes 1 Seconds");
  // Past the 49.7 days where a 32-bit tick count wrapped.
  EXPECT_EQ(TWin32CL::UptimeText(50ull * ticksperday + 999), "50 Days 0 Hours 0 Minutes 0 Seconds");
  const std::string now = TWin32CL::GetSystemUptime();
  EXPECT_NE(now.find(" Days "), std::string::npos);
  EXPECT_TRUE(now.ends_with(" Seconds"));
}

TEST(Win32CL, UniqueIdentifierForm) {
  const std::string a = TWin32CL::GetGlobalUniqueIdentifier();
  const std::string b = TWin32CL::GetGlobalUniqueIdentifier();
  ASSERT_EQ(a.size(), 16u);
  EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(a, b);
}

TEST_F(Win32CLTest, WriteAccessLeavesNothingBehind) {
  EXPECT_TRUE(TWin32CL::HasWriteAccess(Dir + "/"));
  EXPECT_TRUE(TWin32CL::HasWriteAccess(Dir + "/missing-name")); // a file path: its folder is tested
  EXPECT_FALSE(TWin32CL::HasWriteAccess(Dir + "/no/such/folder/"));
  WriteFileAtomic(Dir + "/file", "x");
  EXPECT_FALSE(TWin32CL::HasWriteAccess(Dir + "/file/")); // a file is no folder
  // A probe file left by one of the calls above would raise this count.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir)) ++entries;
  EXPECT_EQ(entries, 1); // only "file"
}

TEST(Win32CL, ExpandEnvironmentVars) {
  TEnvVar v("H9VAR", "val");
  TEnvVar u("H9UNDEF", std::nullopt);
  const std::string longValue(600, 'x');
  TEnvVar l("H9LONG", longValue);
  struct {
    std::string In, Out;
  } cases[] = {
      {"a%H9VAR%b", "avalb"},
      {"%H9UNDEF%", "%H9UNDEF%"},
      {"%H9UNDEF%H9VAR%", "%H9UNDEFval"}, // the closing "%" of an unknown name opens the next
      {"50% off", "50% off"},
      {"%%", "%%"},
      {"%H9LONG%", longValue}, // no 255-character limit
  };
  for (const auto& c : cases) EXPECT_EQ(TWin32CL::ExpandEnvironmentVars(c.In), c.Out) << c.In;
}

TEST_F(Win32CLTest, SetEnvironmentVariableStoresAndSets) {
  TEnvVar clean("H9_SETENV", std::nullopt);
  EXPECT_TRUE(TWin32CL::SetEnvironmentVariable("H9_SETENV", "on", true));
  ASSERT_NE(std::getenv("H9_SETENV"), nullptr);
  EXPECT_STREQ(std::getenv("H9_SETENV"), "on");
  os::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Environment", false));
  EXPECT_EQ(reg.ReadString("H9_SETENV"), "on");
  // A store that cannot be written: false, and the process is left alone.
  TEnvVar blocked("KALVERO_REGISTRY", Dir + "/registry/registry.ini/x");
  // registry.ini becomes a plain file, so nothing can be created at the path below it,
  // registry.ini/x.
  WriteFileAtomic(Dir + "/registry/registry.ini", "");
  EXPECT_FALSE(TWin32CL::SetEnvironmentVariable("H9_SETENV", "off", true));
  EXPECT_STREQ(std::getenv("H9_SETENV"), "on");
}

TEST_F(Win32CLTest, VersionStartTimeAndWindows) {
  const TVersionNumber own = TWin32CL::GetFileVersion(TWin32CL::GetModuleName());
  EXPECT_EQ(own.V1, KALVERO_VERSION_MAJOR);
  EXPECT_EQ(own.V2, KALVERO_VERSION_MINOR);
  WriteFileAtomic(Dir + "/plain", "x");
  const TVersionNumber none = TWin32CL::GetFileVersion(Dir + "/plain");
  EXPECT_EQ(none.V1 + none.V2 + none.V3 + none.V4, 0);
  EXPECT_TRUE(none.Comments.empty() && none.SubVersionRevision.empty());

  const TDateTime started = TWin32CL::GetApplicationStartTime(getpid());
  // A TDateTime counts days, so this allows a start within the last 24 hours, and the next line
  // one up to a second ahead of Now().
  EXPECT_GT(started, Now() - 1);
  EXPECT_LE(started, Now() + 1.0 / 86400);
  EXPECT_EQ(TWin32CL::GetApplicationStartTime(-5), 0);

  EXPECT_EQ(TWin32CL::HandleFromExeFileName("kalvero_tests"), 0u);
  EXPECT_EQ(TWin32CL::ProcessEntryFromHandle(1).th32ProcessID, 0u);
  // Without a display that can tell, nothing is waited for.
  EXPECT_FALSE(TWin32CL::WaitForInputIdle(getpid(), 60000));
  EXPECT_FALSE(TWin32CL::GetModuleName().empty());
}

} // namespace
} // namespace kalvero
