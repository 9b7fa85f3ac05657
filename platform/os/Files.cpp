/*
 * Finds files and folders without regard to letter case, creates folders, and copies or moves
 * files on Linux so that a target is replaced whole or not at all. A lookup walks a name segment
 * by segment, each result being the folder in which the next segment is sought. A copy fills a
 * temporary file beside the target and renames it into place as its last step. A move is a rename,
 * with a hard link or that same copy as the fallback when the kernel refuses. Nothing is
 * remembered between calls, so each answer reflects the file system at that moment.
 */
#include "platform/os/Files.h"

#include "platform/rtl/IOUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace kalvero::os {

namespace {

std::string ErrnoText(int AErr) {
  return SysErrorMessage(AErr);
}

void SetError(std::string* AError, std::string AText) {
  if (AError) *AError = std::move(AText);
}

using fileio::TFd;

using fileio::CreateTempBeside;
using fileio::FolderOf;
using fileio::SyncFolder;
using fileio::WriteAll;

// A folder that cannot be opened gives an empty list, just like one without entries, so a lookup
// in it simply finds nothing.
std::vector<std::string> ListFolder(const std::string& AFolder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(AFolder.empty() ? "." : AFolder.c_str());
  if (!dir) return names;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  // readdir promises no order. Sorting by bytes makes the choice between names that differ only in
  // case repeatable: "USERID.SYS" comes before "UserId.Sys", and that before "userid.sys".
  std::sort(names.begin(), names.end());
  return names;
}

std::string JoinPath(std::string_view AFolder, std::string_view AName) {
  // An empty folder must not become "/", or a relative name would turn into an absolute one.
  if (AFolder.empty()) return std::string(AName);
  std::string r(AFolder);
  if (r.back() != '/') r += '/';
  r += AName;
  return r;
}

bool Exists(const std::string& APath) {
  struct stat st;
  // lstat does not follow links, so a dangling link still counts as an entry with that exact
  // spelling.
  return ::lstat(APath.c_str(), &st) == 0;
}

// One segment: the exact spelling first, else the first entry equal without case.
std::string FindSegmentNoCase(std::string_view AFolder, std::string_view AName) {
  std::string exact = JoinPath(AFolder, AName);
  if (Exists(exact)) return exact;
  std::string lower = AnsiLowerCase(AName);
  for (const std::string& entry : ListFolder(std::string(AFolder)))
    if (AnsiLowerCase(entry) == lower) return JoinPath(AFolder, entry);
  return {};
}

} // namespace

// --- lookup
// ---------------------------------------------------------------------------------------------------

std::string FindNoCase(std::string_view AFolder, std::string_view AName) {
  if (AName.empty()) return {};
  std::string current(AFolder);
  std::size_t pos = 0;
  bool first = true;
  // pos == size() is still a valid round: "a/" leaves pos at 2 and yields one last empty segment,
  // which is skipped. After the last segment pos becomes size() + 1, which ends the loop.
  while (pos <= AName.size()) {
    std::size_t slash = AName.find('/', pos);
    std::string_view segment = AName.substr(pos, slash == std::string_view::npos ? slash : slash - pos);
    pos = slash == std::string_view::npos ? AName.size() + 1 : slash + 1;
    if (segment.empty() || segment == ".") {
      // With no folder given, the empty segment before the slash in "/etc" makes the search start
      // at the root. With a folder given the leading slash is dropped and the search starts in
      // that folder.
      if (first && segment.empty() && AFolder.empty()) current = "/"; // an absolute name
      first = false;
      continue;
    }
    first = false;
    if (segment == "..") {
      // ".." is appended as it stands and not looked up; the system resolves it when the next
      // segment is sought.
      current = JoinPath(current, segment);
      continue;
    }
    current = FindSegmentNoCase(current, segment);
    // Going on with an empty path would search the next segment in the current folder and could
    // return an unrelated entry.
    if (current.empty()) return {};
  }
  return current;
}

std::string FindPathNoCase(std::string_view APath, bool AAllSegments) {
  if (APath.empty()) return {};
  if (AAllSegments) {
    if (APath.front() == '/') return FindNoCase("/", APath.substr(1));
    return FindNoCase("", APath);
  }
  auto p = APath.rfind('/');
  if (p == std::string_view::npos) return FindNoCase("", APath);
  // For "/etc" the slash is at 0, and the text before it would be empty, which means the current
  // folder; hence the explicit "/". The folder part is otherwise used exactly as spelled.
  std::string_view folder = p == 0 ? std::string_view("/") : APath.substr(0, p);
  return FindNoCase(folder, APath.substr(p + 1));
}

bool FileExists(std::string_view AFileName) {
  if (AFileName.empty()) return false;
  struct stat st;
  return ::stat(std::string(AFileName).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view ADir) {
  if (ADir.empty()) return false;
  struct stat st;
  return ::stat(std::string(ADir).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(std::string_view ADir, std::string* AError, mode_t AMode) {
  if (ADir.empty()) {
    SetError(AError, "Unable to create directory");
    return false;
  }
  std::string dir = ExcludeTrailingPathDelimiter(ADir);
  if (DirectoryExists(dir)) return true;
  std::string parent = FolderOf(dir);
  // Parents are made first by recursion, which stops at a folder that exists. With only "a"
  // present, "a/b/c" creates "a/b" in the inner call and "c" in the outer one. A failing inner
  // call has already set AError.
  if (parent != dir && parent != "." && !DirectoryExists(parent) && !ForceDirectories(parent, AError, AMode))
    return false;
  // EEXIST is let through because another process may have created the folder since the check
  // above. The test below then tells a folder from a file of that name.
  if (::mkdir(dir.c_str(), AMode) != 0 && errno != EEXIST) {
    SetError(AError, dir + ": " + ErrnoText(errno));
    return false;
  }
  if (!DirectoryExists(dir)) {
    SetError(AError, dir + ": not a directory");
    return false;
  }
  return true;
}

// --- copy and move
// --------------------------------------------------------------------------------------------

bool SafeCopyFile(std::string_view AFrom, std::string_view ATo, bool AOverwrite, std::string* AError) {
  std::string from(AFrom), to(ATo);
  if (from.empty() || to.empty()) {
    SetError(AError, "empty file name");
    return false;
  }
  // A FIFO or a device as the source must neither hang the copy nor be read without end.
  struct stat src;
  std::string why;
  TFd in(fileio::OpenRegularFile(from, src, &why));
  if (in.Fd < 0) {
    SetError(AError, from + ": " + why);
    return false;
  }
  struct stat dst;
  // stat follows links, so a symbolic link, a hard link and another spelling all lead to the same
  // device and inode. This test precedes the overwrite rule, so AOverwrite does not permit a copy
  // onto itself.
  if (::stat(to.c_str(), &dst) == 0) {
    if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) {
      SetError(AError, "cannot copy a file onto itself");
      return false;
    }
    if (S_ISDIR(dst.st_mode)) {
      SetError(AError, to + ": " + ErrnoText(EISDIR));
      return false;
    }
    if (!AOverwrite) {
      SetError(AError, to + ": " + ErrnoText(EEXIST));
      return false;
    }
  } else if (::lstat(to.c_str(), &dst) == 0 && !AOverwrite) {
    SetError(AError, to + ": " + ErrnoText(EEXIST)); // a dangling link is an existing entry
    return false;
  }

  std::string temp;
  // The target's own folder is used because rename cannot cross file systems. Mode 0600 keeps the
  // content from other users until the source's mode is set at the end.
  TFd out(CreateTempBeside(to, 0600, temp));
  if (out.Fd < 0) {
    SetError(AError, to + ": " + ErrnoText(errno));
    return false;
  }
  int err = 0;
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(in.Fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (r == 0) break;
    if (!WriteAll(out.Fd, buf, static_cast<std::size_t>(r))) {
      err = errno;
      break;
    }
  }
  // fchmod ignores the umask, so the bits arrive exactly; the mask 07777 strips the file type from
  // st_mode. It follows the writes because writing can clear set-user-id bits.
  if (!err && ::fchmod(out.Fd, src.st_mode & 07777) != 0) err = errno;
  if (!err) {
    // Set after the last write, which would otherwise move the modification time on. A failure
    // here does not fail the copy.
    struct timespec times[2] = {src.st_atim, src.st_mtim};
    ::futimens(out.Fd, times);
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (!err && ::fsync(out.Fd) != 0) err = errno;
  // Closed by hand because close can still report a write error, and that must be known before the
  // old target is replaced.
  if (!err && ::close(out.Release()) != 0) err = errno;
  if (!err) {
    // Without overwrite the final step must not replace an entry that appeared meanwhile.
    int rc = AOverwrite ? ::rename(temp.c_str(), to.c_str())
                        : ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && !AOverwrite && errno == EINVAL) {
      // File system without RENAME_NOREPLACE: a hard link fails on an existing name just as well.
      rc = ::link(temp.c_str(), to.c_str());
      // After link the content has two names, so the temporary one is dropped.
      if (rc == 0) ::unlink(temp.c_str());
    }
    if (rc != 0) err = errno;
  }
  if (err) {
    ::unlink(temp.c_str());
    SetError(AError, to + ": " + ErrnoText(err));
    return false;
  }
  // The rename is a change to the folder, which needs its own sync to survive a crash.
  SyncFolder(FolderOf(to));
  return true;
}

bool SafeMoveFile(std::string_view AFrom, std::string_view ATo, std::string* AError) {
  std::string from(AFrom), to(ATo);
  if (from.empty() || to.empty()) {
    SetError(AError, "empty file name");
    return false;
  }
  struct stat st;
  // lstat looks at the link itself, since a move renames the link and not what it points to.
  // Checking first also lets a missing source be reported under its own name.
  if (::lstat(from.c_str(), &st) != 0) {
    SetError(AError, from + ": " + ErrnoText(errno));
    return false;
  }
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int err = errno;
  // Folders are left out because Linux does not allow hard links to them. If link fails with
  // EXDEV, the new err leads into the copy below.
  if (err == EINVAL && !S_ISDIR(st.st_mode)) {
    // No RENAME_NOREPLACE here: link + unlink never replaces either.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    err = errno;
  }
  // Folders and symbolic links are not carried across file systems; they end in the EXDEV error at
  // the bottom.
  if (err == EXDEV && S_ISREG(st.st_mode)) {
    if (!SafeCopyFile(from, to, false, AError)) return false;
    if (::unlink(from.c_str()) != 0) {
      // Saved before the next unlink can change errno. Removing the copy keeps the file from
      // existing in both places.
      int e = errno;
      ::unlink(to.c_str());
      SetError(AError, from + ": " + ErrnoText(e));
      return false;
    }
    return true;
  }
  SetError(AError, to + ": " + ErrnoText(err));
  return false;
}

// --- the program
// -------------------------------------------------------------------------------------------------

std::string ProgramPath() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink adds no terminating zero, so the length has to come from n.
  if (n <= 0) return {};
  return ExtractFilePath(std::string_view(buf, static_cast<std::size_t>(n)));
}

} // namespace kalvero::os
