#include "platform/os/Files.h"

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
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
  char buf[256];
  // GNU strerror_r returns the text (which may or may not be buf).
  const char* text = strerror_r(AErr, buf, sizeof buf);
  return text ? std::string(text) : std::string("error ") + std::to_string(AErr);
}

void SetError(std::string* AError, std::string AText) {
  if (AError) *AError = std::move(AText);
}

// Closes a descriptor at scope end.
struct TFd {
  int Fd = -1;
  explicit TFd(int AFd) : Fd(AFd) {}
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Release() {
    int f = Fd;
    Fd = -1;
    return f;
  }
};

bool WriteAll(int AFd, const char* AData, std::size_t ASize) {
  while (ASize > 0) {
    ssize_t w = ::write(AFd, AData, ASize);
    if (w < 0) {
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

std::string RandomSuffix() {
  thread_local std::mt19937_64 gen{std::random_device{}()};
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string s(8, 'x');
  for (char& c : s) c = digits[gen() % 36];
  return s;
}

// Creates a new, empty, exclusive temporary file beside ATarget ("<folder>/.<name>.<random>.tmp");
// AMode before the umask. Returns the descriptor (or -1 with errno) and the name.
int CreateTempBeside(const std::string& ATarget, mode_t AMode, std::string& ATempName) {
  std::string folder = FolderOf(ATarget);
  std::string name = ExtractFileName(ATarget);
  for (int attempt = 0; attempt < 100; ++attempt) {
    ATempName = folder + "/." + name + "." + RandomSuffix() + ".tmp";
    int fd = ::open(ATempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AMode);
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

// The path a write should replace: the final target of a symbolic link, else the path itself.
std::string ResolveLinkTarget(const std::string& APath) {
  struct stat st;
  if (::lstat(APath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return APath;
  char buf[PATH_MAX];
  if (::realpath(APath.c_str(), buf)) return buf;
  // A dangling link: write where it points.
  ssize_t n = ::readlink(APath.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return APath;
  std::string target(buf, static_cast<std::size_t>(n));
  if (target[0] != '/') target = FolderOf(APath) + "/" + target;
  return target;
}

std::vector<std::string> ListFolder(const std::string& AFolder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(AFolder.empty() ? "." : AFolder.c_str());
  if (!dir) return names;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::string JoinPath(std::string_view AFolder, std::string_view AName) {
  if (AFolder.empty()) return std::string(AName);
  std::string r(AFolder);
  if (r.back() != '/') r += '/';
  r += AName;
  return r;
}

bool Exists(const std::string& APath) {
  struct stat st;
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

// --- path text
// -----------------------------------------------------------------------------------------------

// --- lookup
// ---------------------------------------------------------------------------------------------------

std::string FindNoCase(std::string_view AFolder, std::string_view AName) {
  if (AName.empty()) return {};
  std::string current(AFolder);
  std::size_t pos = 0;
  bool first = true;
  while (pos <= AName.size()) {
    std::size_t slash = AName.find('/', pos);
    std::string_view segment = AName.substr(pos, slash == std::string_view::npos ? slash : slash - pos);
    pos = slash == std::string_view::npos ? AName.size() + 1 : slash + 1;
    if (segment.empty() || segment == ".") {
      if (first && segment.empty() && AFolder.empty()) current = "/"; // an absolute name
      first = false;
      continue;
    }
    first = false;
    if (segment == "..") {
      current = JoinPath(current, segment);
      continue;
    }
    current = FindSegmentNoCase(current, segment);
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

bool ForceDirectories(std::string_view ADir, std::string* AError) {
  if (ADir.empty()) {
    SetError(AError, "Unable to create directory");
    return false;
  }
  std::string dir = ExcludeTrailingPathDelimiter(ADir);
  if (DirectoryExists(dir)) return true;
  std::string parent = FolderOf(dir);
  if (parent != dir && parent != "." && !DirectoryExists(parent) && !ForceDirectories(parent, AError))
    return false;
  if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    SetError(AError, dir + ": " + ErrnoText(errno));
    return false;
  }
  if (!DirectoryExists(dir)) {
    SetError(AError, dir + ": not a directory");
    return false;
  }
  return true;
}

// --- whole files
// ----------------------------------------------------------------------------------------------

bool TryReadFileBytes(std::string_view AFileName, std::string& ABytes, std::string* AError) {
  ABytes.clear();
  std::string name(AFileName);
  TFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Fd < 0) {
    SetError(AError, ErrnoText(errno));
    return false;
  }
  struct stat st;
  if (::fstat(fd.Fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      SetError(AError, ErrnoText(EISDIR));
      return false;
    }
    if (st.st_size > 0) ABytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd.Fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      SetError(AError, ErrnoText(errno));
      ABytes.clear();
      return false;
    }
    if (r == 0) break;
    ABytes.append(buf, static_cast<std::size_t>(r));
  }
  return true;
}

std::string ReadFileBytes(std::string_view AFileName) {
  std::string bytes, error;
  if (!TryReadFileBytes(AFileName, bytes, &error))
    throw EFOpenError("Cannot open file \"" + std::string(AFileName) + "\". " + error);
  return bytes;
}

void WriteFileAtomic(std::string_view AFileName, std::string_view ABytes) {
  std::string target = ResolveLinkTarget(std::string(AFileName));
  auto fail = [&](int AErr) {
    throw EFCreateError("Cannot create file \"" + std::string(AFileName) + "\". " + ErrnoText(AErr));
  };
  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) fail(EISDIR);
  std::string temp;
  TFd fd(CreateTempBeside(target, 0666, temp));
  if (fd.Fd < 0) fail(errno);
  int err = 0;
  if (exists && ::fchmod(fd.Fd, st.st_mode & 07777) != 0) err = errno;
  if (!err && !WriteAll(fd.Fd, ABytes.data(), ABytes.size())) err = errno;
  if (!err && ::fsync(fd.Fd) != 0) err = errno;
  if (!err && ::close(fd.Release()) != 0) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    fail(err);
  }
  SyncFolder(FolderOf(target));
}

// --- copy and move
// --------------------------------------------------------------------------------------------

bool SafeCopyFile(std::string_view AFrom, std::string_view ATo, bool AOverwrite, std::string* AError) {
  std::string from(AFrom), to(ATo);
  if (from.empty() || to.empty()) {
    SetError(AError, "empty file name");
    return false;
  }
  TFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Fd < 0) {
    SetError(AError, from + ": " + ErrnoText(errno));
    return false;
  }
  struct stat src;
  if (::fstat(in.Fd, &src) != 0 || !S_ISREG(src.st_mode)) {
    SetError(AError, from + ": not a regular file");
    return false;
  }
  struct stat dst;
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
  if (!err && ::fchmod(out.Fd, src.st_mode & 07777) != 0) err = errno;
  if (!err) {
    struct timespec times[2] = {src.st_atim, src.st_mtim};
    ::futimens(out.Fd, times);
  }
  if (!err && ::fsync(out.Fd) != 0) err = errno;
  if (!err && ::close(out.Release()) != 0) err = errno;
  if (!err) {
    // Without overwrite the final step must not replace an entry that appeared meanwhile.
    int rc = AOverwrite ? ::rename(temp.c_str(), to.c_str())
                        : ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && !AOverwrite && errno == EINVAL) {
      // File system without RENAME_NOREPLACE: a hard link fails on an existing name just as well.
      rc = ::link(temp.c_str(), to.c_str());
      if (rc == 0) ::unlink(temp.c_str());
    }
    if (rc != 0) err = errno;
  }
  if (err) {
    ::unlink(temp.c_str());
    SetError(AError, to + ": " + ErrnoText(err));
    return false;
  }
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
  if (::lstat(from.c_str(), &st) != 0) {
    SetError(AError, from + ": " + ErrnoText(errno));
    return false;
  }
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int err = errno;
  if (err == EINVAL && !S_ISDIR(st.st_mode)) {
    // No RENAME_NOREPLACE here: link + unlink never replaces either.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    err = errno;
  }
  if (err == EXDEV && S_ISREG(st.st_mode)) {
    if (!SafeCopyFile(from, to, false, AError)) return false;
    if (::unlink(from.c_str()) != 0) {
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
  if (n <= 0) return {};
  return ExtractFilePath(std::string_view(buf, static_cast<std::size_t>(n)));
}

} // namespace kalvero::os
