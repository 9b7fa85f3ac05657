#include "programs/LogonFileCopy.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvero {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr const char* Own = "[Database]\nServerName=own\nDatabaseName=Own\n";
constexpr const char* Planted = "[Database]\nServerName=planted\nDatabaseName=Planted\n";

std::string ReadText(const fs::path& APath) {
  std::ostringstream text;
  text << std::ifstream(APath).rdbuf();
  return text.str();
}

void Write(const fs::path& APath, const std::string& AText, fs::perms APerms) {
  std::ofstream(APath) << AText;
  fs::permissions(APath, APerms);
}

const fs::perms FilePerms =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
const fs::perms FolderPerms = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;

class LogonFileCopyTest : public kalvero::testing::TTempDirTest {
protected:
  void SetUp() override {
    fs::permissions(TempPath(), FolderPerms);
    for (const fs::path& folder : {Source, Program, Other}) {
      fs::create_directory(folder);
      fs::permissions(folder, FolderPerms);
    }
    Write(Source / "UserId.Sys", Own, FilePerms);
    Write(Program / "UserId.Sys", "[Database]\nServerName=program\n", FilePerms);
    // Another user's file: theirs when the test runs as root, else open to everyone's writes.
    Write(Other / "UserId.Sys", Planted,
          fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    if (::geteuid() == 0) {
      EXPECT_EQ(::chown((Other / "UserId.Sys").c_str(), Nobody, Nobody), 0);
    }
  }
  TLogonFileCopy Copy(const fs::path& ASource, std::string* AReason = nullptr) {
    std::string reason;
    const TLogonFileCopy result = CopyTrustedLogonFile(ASource.string(), Target.string(), reason);
    if (AReason) *AReason = reason;
    return result;
  }

  const fs::path Source = TempPath() / "source";
  const fs::path Program = TempPath() / "program";
  const fs::path Other = TempPath() / "other";
  const fs::path Target = Program / "UserId.Sys";
};

// Another user swaps the name with a link to their file again and again while the file is checked and
// copied: what is copied is always the file that was checked.
TEST_F(LogonFileCopyTest, ANameSwappedWithALinkWhileItIsCopiedNeverHandsOverTheOtherFile) {
  fs::create_symlink(Other / "UserId.Sys", Source / "planted");
  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    const int folder = ::open(Source.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    while (!stop) ::renameat2(folder, "UserId.Sys", folder, "planted", RENAME_EXCHANGE);
    ::close(folder);
  });
  int copied = 0, refused = 0;
  for (int attempt = 0; attempt < 5000 && (copied < 200 || refused < 200); ++attempt) {
    const TLogonFileCopy result = Copy(Source / "UserId.Sys");
    copied += result == TLogonFileCopy::Copied;
    refused += result == TLogonFileCopy::Refused;
    if (ReadText(Target) == Planted) {
      ADD_FAILURE() << "the other user's file was copied at attempt " << attempt;
      break;
    }
  }
  stop = true;
  swapper.join();
  EXPECT_GT(copied, 0);
}

// A link is not followed, wherever it leads: the other user would choose which file replaces the program's.
// Only the name itself, in a folder that is the user's alone, is taken.
TEST_F(LogonFileCopyTest, ALinkIsNotCopiedWhereverItLeads) {
  const fs::path shared = TempPath() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  struct TCase {
    const char* What;
    fs::path Link;
    fs::path To;
    const char* Why;
  };
  const TCase cases[] = {
      {"in the user's own folder, to the user's own file", Source / "link.sys", Source / "UserId.Sys",
       "the file is a link"},
      {"in a shared folder, to the user's own file", shared / "UserId.Sys", Source / "UserId.Sys",
       "its folder can be written by others"},
      {"in the user's own folder, to root's file", Source / "root.sys", "/etc/hostname",
       "the file is a link"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    fs::create_symlink(c.To, c.Link);
    std::string reason;
    EXPECT_EQ(Copy(c.Link, &reason), TLogonFileCopy::Refused);
    EXPECT_EQ(reason, c.Why);
    EXPECT_EQ(ReadText(Target), "[Database]\nServerName=program\n");
  }
  EXPECT_EQ(Copy(Source / "UserId.Sys"), TLogonFileCopy::Copied);
  EXPECT_EQ(ReadText(Target), Own);
}

// Where the path to the file cannot be resolved (a folder above it closed to the user, a path longer than
// the system takes) the file is still checked on what was opened, and refused when it fails.
TEST_F(LogonFileCopyTest, AFileWhosePathCannotBeResolvedIsStillChecked) {
  const int start = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(start, 0);
  {
    SCOPED_TRACE("a path longer than PATH_MAX");
    const std::string level(200, 'd');
    fs::current_path(Source);
    int depth = 0;
    for (; depth < 25; ++depth) {
      ASSERT_EQ(::mkdir(level.c_str(), 0755), 0);
      ASSERT_EQ(::chdir(level.c_str()), 0);
    }
    Write("UserId.Sys", Planted, FilePerms | fs::perms::group_write);
    std::string reason;
    EXPECT_EQ(Copy("UserId.Sys", &reason), TLogonFileCopy::Refused);
    EXPECT_EQ(reason, "the file can be written by others");
    EXPECT_EQ(ReadText(Target), "[Database]\nServerName=program\n");
    ::unlink("UserId.Sys");
    for (; depth > 0; --depth) {
      ASSERT_EQ(::chdir(".."), 0);
      ASSERT_EQ(::rmdir(level.c_str()), 0);
    }
    ASSERT_EQ(::fchdir(start), 0);
  }
  if (::geteuid() == 0) {
    SCOPED_TRACE("a folder above closed by its owner");
    // The user ("nobody") works in a folder of theirs below one whose owner then closes it; the file there
    // is another user's.
    Write(Target, "[Database]\nServerName=program\n", FilePerms);
    const fs::path closed = TempPath() / "closed";
    fs::create_directories(closed / "work");
    ASSERT_EQ(::chown((closed / "work").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(Program.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(Target.c_str(), Nobody, Nobody), 0);
    Write(closed / "work/UserId.Sys", Planted, FilePerms);
    ASSERT_EQ(::chown((closed / "work/UserId.Sys").c_str(), Nobody - 1, Nobody - 1), 0);
    ASSERT_EQ(::chown(closed.c_str(), Nobody - 1, Nobody - 1), 0);
    fs::permissions(closed, fs::perms::owner_all);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir((closed / "work").c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 ||
          ::setuid(Nobody) != 0)
        _exit(2);
      std::string reason;
      _exit(Copy("UserId.Sys", &reason) == TLogonFileCopy::Refused &&
                    reason == "the file belongs to another user"
                ? 0
                : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadText(Target), "[Database]\nServerName=program\n");
  }
  ::close(start);
}

} // namespace
} // namespace kalvero
