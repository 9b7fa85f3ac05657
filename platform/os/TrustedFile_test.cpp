#include "platform/os/TrustedFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace kalvero::os {
namespace {

namespace fs = std::filesystem;
using TState = TTrustedFile::TState;

constexpr uid_t Nobody = 65534;
const fs::perms Private = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;

class TrustedFileTest : public kalvero::testing::TTempDirTest {
protected:
  // A folder "f" of mode 0755 holding AName with AContent (mode 0644).
  fs::path Folder(const std::string& AName = "UserId.Sys", const std::string& AContent = "[Database]\n") {
    const fs::path folder = TempPath() / "f";
    fs::create_directory(folder);
    fs::permissions(folder, Private);
    std::ofstream(folder / AName) << AContent;
    fs::permissions(folder / AName, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
    return folder;
  }
};

// Whether the file is taken, and why not, for each way it or its folder may be open to others.
TEST_F(TrustedFileTest, TakesAFileOnlyWhenItAndItsFolderAreTheUsersOrRootsAlone) {
  struct TCase {
    const char* What;
    void (*Make)(const fs::path& AFolder);
    bool NeedsRoot;
    TState State;
    const char* Why;
  };
  const TCase cases[] = {
      {"the user's own folder and file", [](const fs::path&) {}, false, TState::Opened, ""},
      {"a shared folder (1777)",
       [](const fs::path& F) { fs::permissions(F, fs::perms::all | fs::perms::sticky_bit); }, false,
       TState::Untrusted, "its folder can be written by others"},
      {"a folder its group can write",
       [](const fs::path& F) { fs::permissions(F, fs::perms::group_write, fs::perm_options::add); }, false,
       TState::Untrusted, "its folder can be written by others"},
      {"a file others can write",
       [](const fs::path& F) {
         fs::permissions(F / "UserId.Sys", fs::perms::others_write, fs::perm_options::add);
       },
       false, TState::Untrusted, "the file can be written by others"},
      {"a file of another user",
       [](const fs::path& F) { ASSERT_EQ(::chown((F / "UserId.Sys").c_str(), Nobody, -1), 0); }, true,
       TState::Untrusted, "the file belongs to another user"},
      {"a folder of another user", [](const fs::path& F) { ASSERT_EQ(::chown(F.c_str(), Nobody, -1), 0); },
       true, TState::Untrusted, "its folder belongs to another user"},
      {"a link to the user's own file",
       [](const fs::path& F) {
         fs::rename(F / "UserId.Sys", F / "own.sys");
         fs::create_symlink("own.sys", F / "UserId.Sys");
       },
       false, TState::Untrusted, "the file is a link"},
      {"a dangling link",
       [](const fs::path& F) {
         fs::remove(F / "UserId.Sys");
         fs::create_symlink("nowhere", F / "UserId.Sys");
       },
       false, TState::Untrusted, "the file is a link"},
      {"a FIFO (the open does not wait for a writer)",
       [](const fs::path& F) {
         fs::remove(F / "UserId.Sys");
         ASSERT_EQ(::mkfifo((F / "UserId.Sys").c_str(), 0644), 0);
       },
       false, TState::Unreadable, "Not a regular file"},
      {"no file", [](const fs::path& F) { fs::remove(F / "UserId.Sys"); }, false, TState::Missing, ""},
      {"a folder of that name",
       [](const fs::path& F) {
         fs::remove(F / "UserId.Sys");
         fs::create_directory(F / "UserId.Sys");
       },
       false, TState::Missing, ""},
  };
  for (const TCase& c : cases) {
    if (c.NeedsRoot && ::geteuid() != 0) continue; // only root can give a file away
    SCOPED_TRACE(c.What);
    fs::remove_all(TempPath() / "f");
    const fs::path folder = Folder();
    c.Make(folder);
    const TTrustedFile file(folder.string(), "UserId.Sys", false);
    EXPECT_EQ(file.State(), c.State);
    EXPECT_EQ(file.Why(), c.Why);
    std::string bytes;
    EXPECT_EQ(file.Read(bytes, nullptr, 1024), c.State == TState::Opened);
    EXPECT_EQ(bytes, c.State == TState::Opened ? "[Database]\n" : "");
  }
}

TEST_F(TrustedFileTest, FindsTheNameInAnyLetterCaseInTheOpenedFolderAndSaysWhyInOneEscapedLine) {
  const fs::path folder = Folder("USERID.SYS", "upper");
  const TTrustedFile any((folder / "UserId.Sys").string(), true);
  ASSERT_TRUE(any.Opened());
  EXPECT_EQ(any.Path(), (folder / "USERID.SYS").string());
  EXPECT_EQ(TTrustedFile((folder / "UserId.Sys").string(), false).State(), TState::Missing);

  // The exact spelling comes first.
  std::ofstream(folder / "UserId.Sys") << "exact";
  std::string bytes;
  EXPECT_TRUE(TTrustedFile(folder.string(), "UserId.Sys", true).Read(bytes, nullptr, 1024));
  EXPECT_EQ(bytes, "exact");

  // The refusal names the file escaped for the terminal, never its content.
  const fs::path odd = TempPath() / "odd\x1b]0;x\a";
  fs::create_directory(odd);
  fs::permissions(odd, fs::perms::all);
  std::ofstream(odd / "UserId.Sys") << "PassWord=secret";
  const TTrustedFile refused(odd.string(), "UserId.Sys", true);
  EXPECT_EQ(refused.Refusal("is passed over"),
            "\"" + Dir +
                "/odd\\x1B]0;x\\x07/UserId.Sys\" is passed over (its folder can be written by others)");
}

} // namespace
} // namespace kalvero::os
