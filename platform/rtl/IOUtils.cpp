/*
 * Reads whole files under a size cap and replaces files through a temporary one. Reading opens and
 * checks the file first, then collects blocks until the end; the raising form merely wraps the one
 * that reports by result. Writing resolves a link, fills a temporary file beside the target,
 * flushes and closes it, and renames it into place, in that order. Failures travel as errno
 * values, which have to be picked up before another system call overwrites them.
 */
#include "platform/rtl/IOUtils.h"

#include "platform/rtl/StrUtils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvero {
namespace {

void SetError(std::string* AError, std::string AText) {
  if (AError) *AError = std::move(AText);
}

using fileio::TFd;

std::string RandomSuffix() {
  // One generator per thread avoids locking. Uniqueness does not rest on it: the exclusive create
  // detects a clash.
  thread_local std::mt19937_64 gen{std::random_device{}()};
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string s(8, 'x');
  for (char& c : s) c = digits[gen() % 36];
  return s;
}

// The path a write should replace: the final target of a symbolic link, else the path itself.
std::string ResolveLinkTarget(const std::string& APath) {
  struct stat st;
  // A path that does not exist yet also ends here and is returned unchanged, so new files work.
  if (::lstat(APath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return APath;
  char buf[PATH_MAX];
  if (::realpath(APath.c_str(), buf)) return buf;
  // A dangling link: write where it points.
  ssize_t n = ::readlink(APath.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return APath;
  // readlink does not terminate its result, so the length must come from n.
  std::string target(buf, static_cast<std::size_t>(n));
  // A relative link counts from the folder of the link, not the working directory: "/a/link"
  // pointing to "b.ini" gives "/a/b.ini".
  if (target[0] != '/') target = fileio::FolderOf(APath) + "/" + target;
  return target;
}

std::string TooLarge(std::size_t AMaxBytes) {
  // Whole multiples of a megabyte read better as such: 4194304 gives "4 MB", while 1500000 is
  // shown in bytes.
  if (AMaxBytes >= (std::size_t(1) << 20) && AMaxBytes % (std::size_t(1) << 20) == 0)
    return "The file is larger than " + std::to_string(AMaxBytes >> 20) + " MB";
  return "The file is larger than " + std::to_string(AMaxBytes) + " bytes";
}

} // namespace

std::string SysErrorMessage(int AErr) {
  char buf[256];
  // GNU strerror_r returns the text (which may or may not be buf).
  const char* text = strerror_r(AErr, buf, sizeof buf);
  return text ? std::string(text) : std::string("error ") + std::to_string(AErr);
}

namespace fileio {

int OpenRegularFile(const std::string& AFileName, struct stat& AStat, std::string* AError) {
  // c_str() would end at the NUL and open a different, shorter name.
  if (AFileName.find('\0') != std::string::npos) {
    SetError(AError, "The file name holds a NUL character");
    return -1;
  }
  TFd fd(::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Fd < 0) {
    SetError(AError, SysErrorMessage(errno));
    return -1;
  }
  // Checking the open descriptor rather than the name ensures that the file examined is the one
  // read, even if the name is replaced meanwhile.
  if (::fstat(fd.Fd, &AStat) != 0) {
    SetError(AError, SysErrorMessage(errno));
    return -1;
  }
  if (!S_ISREG(AStat.st_mode)) {
    SetError(AError, S_ISDIR(AStat.st_mode) ? SysErrorMessage(EISDIR) : std::string("Not a regular file"));
    return -1;
  }
  const int flags = ::fcntl(fd.Fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd.Fd, F_SETFL, flags & ~O_NONBLOCK);
  // Gives ownership to the caller; on the error returns above, the TFd destructor closes the
  // descriptor.
  return fd.Release();
}

bool WriteAll(int AFd, const char* AData, std::size_t ASize) {
  while (ASize > 0) {
    ssize_t w = ::write(AFd, AData, ASize);
    if (w < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    AData += w;
    ASize -= static_cast<std::size_t>(w);
  }
  return true;
}

std::string FolderOf(const std::string& APath) {
  auto p = APath.rfind('/');
  if (p == std::string::npos) return ".";
  if (p == 0) return "/";
  return APath.substr(0, p);
}

int CreateTempBeside(const std::string& ATarget, mode_t AMode, std::string& ATempName) {
  std::string folder = FolderOf(ATarget);
  std::string name = ExtractFileName(ATarget);
  for (int attempt = 0; attempt < 100; ++attempt) {
    ATempName = folder + "/." + name + "." + RandomSuffix() + ".tmp";
    int fd = ::open(ATempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AMode);
    // Only a name clash is worth another try; any other error, such as a missing folder, returns
    // at once with errno intact.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const std::string& AFolder) {
  int fd = ::open(AFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace fileio

bool TryReadFileBytes(std::string_view AFileName, std::string& ABytes, std::string* AError,
                      std::size_t AMaxBytes) {
  ABytes.clear();
  struct stat st;
  TFd fd(fileio::OpenRegularFile(std::string(AFileName), st, AError));
  if (fd.Fd < 0) return false;
  // Refuses a file already known to be too big before reading it; a size exactly equal to the cap
  // is allowed.
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > AMaxBytes) {
    SetError(AError, TooLarge(AMaxBytes));
    return false;
  }
  if (st.st_size > 0) ABytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd.Fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      SetError(AError, SysErrorMessage(errno));
      ABytes.clear();
      return false;
    }
    if (r == 0) break;
    // Files of /proc report no size, and a file may grow while it is read: the cap holds for what arrives.
    if (ABytes.size() + static_cast<std::size_t>(r) > AMaxBytes) {
      SetError(AError, TooLarge(AMaxBytes));
      ABytes.clear();
      // clear() keeps the capacity, so this asks for the memory of the abandoned read to be given
      // back.
      ABytes.shrink_to_fit();
      return false;
    }
    ABytes.append(buf, static_cast<std::size_t>(r));
  }
  return true;
}

std::string ReadFileBytes(std::string_view AFileName, std::size_t AMaxBytes) {
  std::string bytes, error;
  if (!TryReadFileBytes(AFileName, bytes, &error, AMaxBytes))
    throw EFOpenError("Cannot open file \"" + std::string(AFileName) + "\". " + error);
  return bytes;
}

void WriteFileAtomic(std::string_view AFileName, std::string_view ABytes, mode_t ANewMode) {
  // Always throws, so the code after a call to it runs only when the check passed.
  auto fail = [&](int AErr) {
    throw EFCreateError("Cannot create file \"" + std::string(AFileName) + "\". " + SysErrorMessage(AErr));
  };
  if (AFileName.find('\0') != std::string_view::npos) fail(EINVAL);
  std::string target = ResolveLinkTarget(std::string(AFileName));
  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) fail(EISDIR);
  std::string temp;
  TFd fd(fileio::CreateTempBeside(target, ANewMode, temp));
  if (fd.Fd < 0) fail(errno);
  int err = 0;
  // The mode given to open is reduced by the umask, so the old file's bits are set explicitly. The
  // mask drops the file type and keeps the permission, setuid, setgid and sticky bits.
  if (exists && ::fchmod(fd.Fd, st.st_mode & 07777) != 0) err = errno;
  if (!err && !fileio::WriteAll(fd.Fd, ABytes.data(), ABytes.size())) err = errno;
  // The data must reach the disk before the rename; otherwise a crash could leave the target name
  // on an incomplete file.
  if (!err && ::fsync(fd.Fd) != 0) err = errno;
  // Release comes first so that the destructor cannot close the same number twice. close is
  // checked because it can report a delayed write error.
  if (!err && ::close(fd.Release()) != 0) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    // Uses the saved err because unlink may have changed errno. If an earlier step failed, the
    // descriptor is still open and is closed as the exception unwinds.
    fail(err);
  }
  fileio::SyncFolder(fileio::FolderOf(target));
}

} // namespace kalvero
