/*
 * Checks the file functions against real files in a temporary folder, including links, a file size
 * limit and a second file system. The tests set up entries, call one function and then look at the
 * content, the permissions or the number of entries left. That count shows whether a failed call
 * left a temporary file behind. Several tests build on their own earlier steps, so the order of
 * the lines within a test matters.
 */
#include "platform/os/Files.h"

#include "platform/rtl/StrUtils.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvero::os {
namespace {

using kalvero::testing::TFileSizeLimit;

class FilesTest : public kalvero::testing::TTempDirTest {
protected:
  std::string Path(const std::string& AName) const { return Dir + "/" + AName; }
  void Put(const std::string& AName, const std::string& ABytes) const {
    WriteFileAtomic(Path(AName), ABytes);
  }
  // Entries of the folder, to see that nothing temporary is left behind.
  int EntryCount() const {
    // Counts the top level only: a folder is one entry whatever it holds. Each expected number in
    // the tests is therefore the sum of files, links and folders made directly in Dir.
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir)) ++n;
    return n;
  }
};

// Three names that differ only in case can exist side by side on a case-sensitive file system, so
// both rules can be told apart: an exact spelling wins wherever it sorts, and otherwise the first
// in byte order does.
TEST_F(FilesTest, FindNoCaseExactFirstThenSortedNoCase) {
  Put("userid.sys", "lower");
  Put("UserId.Sys", "mixed");
  Put("USERID.SYS", "upper");
  EXPECT_EQ(FindNoCase(Dir, "UserId.Sys"), Path("UserId.Sys"));
  EXPECT_EQ(FindNoCase(Dir, "userid.sys"), Path("userid.sys"));
  // No exact spelling: the first of the byte-sorted names that match.
  EXPECT_EQ(FindNoCase(Dir, "Userid.sys"), Path("USERID.SYS"));
  // The folder's own trailing slash must not be doubled in the result.
  EXPECT_EQ(FindNoCase(Dir + "/", "Userid.sys"), Path("USERID.SYS"));
  EXPECT_EQ(FindNoCase(Dir, "nothing"), "");
  EXPECT_EQ(FindNoCase(Dir, ""), "");
  // A folder that does not exist is a plain miss, not an error.
  EXPECT_EQ(FindNoCase(Dir + "/missing", "x"), "");
}

TEST_F(FilesTest, FindNoCaseNonAsciiAndSegments) {
  ASSERT_TRUE(ForceDirectories(Path("Templates/Blåbær")));
  Put("Templates/Blåbær/Faktura.RTM", "x");
  // "Å" and "å" differ in their UTF-8 bytes, so this match needs lower-casing by code point;
  // folding ASCII letters alone would miss the folder.
  EXPECT_EQ(FindNoCase(Dir, "templates/BLÅBÆR/faktura.rtm"), Path("Templates/Blåbær/Faktura.RTM"));
  EXPECT_EQ(FindNoCase(Dir, "TEMPLATES"), Path("Templates"));
  EXPECT_EQ(FindPathNoCase(Path("templates")), Path("Templates"));
  // Both folder names are in the wrong case here, so the lookup needs AAllSegments.
  EXPECT_EQ(FindPathNoCase(Dir + "/TEMPLATES/blåbær/FAKTURA.rtm", true),
            Path("Templates/Blåbær/Faktura.RTM"));
  // Without AAllSegments only the last segment ignores case, which is why the folders are spelled
  // exactly.
  EXPECT_EQ(FindPathNoCase(Path("Templates/Blåbær/faktura.rtm")), Path("Templates/Blåbær/Faktura.RTM"));
  EXPECT_EQ(FindNoCase(Dir, "Templates/Straße"), "");
}

TEST_F(FilesTest, ExistsAndForceDirectories) {
  Put("f.txt", "x");
  EXPECT_TRUE(FileExists(Path("f.txt")));
  EXPECT_FALSE(FileExists(Dir)); // a folder is not a file
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(Path("none")));
  EXPECT_TRUE(DirectoryExists(Dir));
  EXPECT_FALSE(DirectoryExists(Path("f.txt")));
  EXPECT_TRUE(ForceDirectories(Path("a/b/c/")));
  EXPECT_TRUE(DirectoryExists(Path("a/b/c")));
  // An existing folder is a success, so callers may ask for it repeatedly.
  EXPECT_TRUE(ForceDirectories(Path("a/b")));
  std::string error;
  // The parent is a file. The inner call gets EEXIST from mkdir, lets it pass, and then fails
  // because the entry is not a folder; its text is what arrives in error.
  EXPECT_FALSE(ForceDirectories(Path("f.txt/sub"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ForceDirectories(""));
}

TEST_F(FilesTest, ReadAndWriteAtomic) {
  Put("a.txt", "first");
  EXPECT_EQ(ReadFileBytes(Path("a.txt")), "first");
  ::chmod(Path("a.txt").c_str(), 0640);
  // The length 7 is given because a plain literal would end at the zero byte. The second write
  // also replaces a file whose mode was changed, so content and permissions are checked together.
  Put("a.txt", std::string("se\0cond", 7));
  EXPECT_EQ(ReadFileBytes(Path("a.txt")), std::string("se\0cond", 7));
  struct stat st;
  ASSERT_EQ(::stat(Path("a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u); // permissions kept
  EXPECT_EQ(EntryCount(), 1);
  EXPECT_THROW(ReadFileBytes(Path("none")), EFOpenError);
  try {
    ReadFileBytes(Path("none"));
  } catch (const EFOpenError& E) {
    // rfind with position 0 tests for a prefix, so the system's own reason that follows is not
    // compared.
    EXPECT_EQ(std::string(E.what()).rfind("Cannot open file \"" + Path("none") + "\". ", 0), 0u);
  }
  // A target that cannot be replaced (a folder) fails and leaves nothing behind.
  ASSERT_TRUE(ForceDirectories(Path("dir")));
  EXPECT_THROW(WriteFileAtomic(Path("dir"), "x"), EFCreateError);
  EXPECT_THROW(WriteFileAtomic(Path("nofolder/x"), "x"), EFCreateError);
  // Only "a.txt" and "dir" remain, so neither failed write left a temporary file.
  EXPECT_EQ(EntryCount(), 2);
  // Through a link: the link stays, its target changes.
  ASSERT_EQ(::symlink(Path("a.txt").c_str(), Path("link").c_str()), 0);
  // Replacing the link itself would leave "a.txt" unchanged and turn "link" into a regular file;
  // the two checks below rule out both.
  WriteFileAtomic(Path("link"), "third");
  EXPECT_EQ(ReadFileBytes(Path("a.txt")), "third");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
}

TEST_F(FilesTest, SafeCopyRefusesCopyOntoItself) {
  Put("src.txt", "data");
  ASSERT_TRUE(ForceDirectories(Path("sub")));
  std::string error;
  // AOverwrite is true in all of these calls, so the overwrite rule cannot be what refuses them.
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Path("src.txt"), true, &error));
  // The two paths differ as text, so this only works by comparing device and inode.
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Dir + "/sub/../src.txt", true));
  ASSERT_EQ(::link(Path("src.txt").c_str(), Path("hard.txt").c_str()), 0);
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Path("hard.txt"), true));
  ASSERT_EQ(::symlink(Path("src.txt").c_str(), Path("soft.txt").c_str()), 0);
  // Here the source is the link: opening it leads to "src.txt", which is also the target.
  EXPECT_FALSE(SafeCopyFile(Path("soft.txt"), Path("src.txt"), true));
  // A copy that had opened the target for writing first would have emptied the source.
  EXPECT_EQ(ReadFileBytes(Path("src.txt")), "data");
}

TEST_F(FilesTest, SafeCopyOverwriteRules) {
  Put("src.txt", "new");
  Put("dst.txt", "old");
  ::chmod(Path("src.txt").c_str(), 0600);
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Path("dst.txt"), false));
  EXPECT_EQ(ReadFileBytes(Path("dst.txt")), "old");
  EXPECT_TRUE(SafeCopyFile(Path("src.txt"), Path("dst.txt"), true));
  EXPECT_EQ(ReadFileBytes(Path("dst.txt")), "new");
  EXPECT_TRUE(SafeCopyFile(Path("src.txt"), Path("fresh.txt"), false));
  EXPECT_EQ(ReadFileBytes(Path("fresh.txt")), "new");
  struct stat st;
  ASSERT_EQ(::stat(Path("fresh.txt").c_str(), &st), 0);
  // The mode 0600 set on the source must reach a newly created copy too.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Failures leave no partial file.
  ASSERT_TRUE(ForceDirectories(Path("adir")));
  // A rename cannot put a file over a folder, so a folder as target is refused even with
  // AOverwrite.
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Path("adir"), true));
  EXPECT_FALSE(SafeCopyFile(Path("adir"), Path("x.txt"), true));
  EXPECT_FALSE(SafeCopyFile(Path("none"), Path("y.txt"), true));
  // The temporary file belongs in the target's folder, so a missing folder already stops the copy
  // there.
  EXPECT_FALSE(SafeCopyFile(Path("src.txt"), Path("nofolder/z.txt"), true));
  // "src.txt", "dst.txt", "fresh.txt" and "adir": the four failed copies added nothing.
  EXPECT_EQ(EntryCount(), 4);
}

TEST_F(FilesTest, WritesFailingHalfWayLeaveTheOldFile) {
  Put("old.txt", "old content");
  // Written before the limit applies, since its 100000 bytes would exceed it.
  Put("big.txt", std::string(100000, 'b'));
  {
    // Both 5000 and 100000 bytes go past 1000, so the writes break off midway. The limit is
    // confined to this block so that the checks after it run without it.
    TFileSizeLimit limit(1000);
    EXPECT_THROW(WriteFileAtomic(Path("old.txt"), std::string(5000, 'n')), EFCreateError);
    std::string error;
    EXPECT_FALSE(SafeCopyFile(Path("big.txt"), Path("old.txt"), true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SafeCopyFile(Path("big.txt"), Path("new.txt"), false));
  }
  EXPECT_EQ(ReadFileBytes(Path("old.txt")), "old content");
  EXPECT_FALSE(FileExists(Path("new.txt")));
  // "old.txt" and "big.txt" only: the temporary files of all three failed writes are gone.
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(FilesTest, SafeMoveNeverReplaces) {
  Put("a.txt", "a");
  Put("b.txt", "b");
  std::string error;
  // After a refusal both files must still hold their own content, as checked below.
  EXPECT_FALSE(SafeMoveFile(Path("a.txt"), Path("b.txt"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(Path("a.txt")), "a");
  EXPECT_EQ(ReadFileBytes(Path("b.txt")), "b");
  EXPECT_TRUE(SafeMoveFile(Path("a.txt"), Path("c.txt")));
  EXPECT_FALSE(FileExists(Path("a.txt")));
  EXPECT_EQ(ReadFileBytes(Path("c.txt")), "a");
  EXPECT_FALSE(SafeMoveFile(Path("none"), Path("d.txt")));
  ASSERT_TRUE(ForceDirectories(Path("folder")));
  // A folder moves by the same rename as a file; the cross-device copy would not take it.
  EXPECT_TRUE(SafeMoveFile(Path("folder"), Path("folder2")));
  EXPECT_TRUE(DirectoryExists(Path("folder2")));
  // An existing folder as target is refused as well; the file is not moved into it.
  EXPECT_FALSE(SafeMoveFile(Path("c.txt"), Path("folder2")));
}

TEST_F(FilesTest, SafeMoveAcrossFileSystems) {
  // /dev/shm is a tmpfs on Linux; when it is the same file system as /tmp the plain rename path runs.
  if (!DirectoryExists("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
  // The optional lets the constructor's exception be caught while the folder outlives the try
  // block.
  std::optional<kalvero::testing::TTempDir> shm;
  try {
    shm.emplace("h3move", "/dev/shm");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "cannot write /dev/shm";
  }
  const std::string other = shm->Str();
  Put("m.txt", "moved");
  EXPECT_TRUE(SafeMoveFile(Path("m.txt"), other + "/m.txt"));
  EXPECT_FALSE(FileExists(Path("m.txt")));
  EXPECT_EQ(ReadFileBytes(other + "/m.txt"), "moved");
  Put("n.txt", "n");
  // Across file systems the refusal comes from SafeCopyFile, called without overwrite, so the
  // source is not deleted.
  EXPECT_FALSE(SafeMoveFile(Path("n.txt"), other + "/m.txt"));
  EXPECT_EQ(ReadFileBytes(other + "/m.txt"), "moved");
  EXPECT_TRUE(FileExists(Path("n.txt")));
}

TEST_F(FilesTest, ProgramPathAndPathText) {
  std::string p = ProgramPath();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.back(), '/');
  EXPECT_TRUE(DirectoryExists(p));
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
  // The root keeps its slash, as removing it would leave an empty name.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
  EXPECT_EQ(ExtractFilePath("/x/y.txt"), "/x/");
  EXPECT_EQ(ExtractFilePath("y.txt"), "");
  EXPECT_EQ(ExtractFileName("/x/y.txt"), "y.txt");
}

} // namespace
} // namespace kalvero::os
