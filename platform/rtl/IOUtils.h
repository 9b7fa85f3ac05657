// Whole files: reading a file at once and replacing one safely. They sit at the bottom of the platform so
// that the text units (INI files, string lists) and the file layer above them share one careful
// implementation.
//
// A file read whole must be an existing regular file: it is opened without blocking (a FIFO without a writer
// would otherwise hang the open for ever) and checked with fstat before a byte is read, so a FIFO, a device,
// a socket or a folder is refused with a clear reason. A read also stops at a size cap, so that a file linked
// to an endless source or a huge file cannot eat the memory.
#pragma once

#include "platform/rtl/Exception.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace kalvero {

// Raised when a file cannot be opened for reading: 'Cannot open file "%s". %s'.
KALVERO_EXCEPTION_CLASS(EFOpenError, EInOutError);
// Raised when a file cannot be created or written: 'Cannot create file "%s". %s'.
KALVERO_EXCEPTION_CLASS(EFCreateError, EInOutError);

// The largest file read whole unless the caller says otherwise.
inline constexpr std::size_t DefaultReadCap = std::size_t(256) << 20;

// The system's text for an errno value.
std::string SysErrorMessage(int AErr);

// The whole content of a regular file of at most AMaxBytes; raises EFOpenError with the reason ("No such
// file or directory", "Not a regular file", "The file is larger than 4 MB", ...).
std::string ReadFileBytes(std::string_view AFileName, std::size_t AMaxBytes = DefaultReadCap);
// Same without raising: false (and AError set to the reason) when it cannot be read.
bool TryReadFileBytes(std::string_view AFileName, std::string& ABytes, std::string* AError = nullptr,
                      std::size_t AMaxBytes = DefaultReadCap);
// Replaces (or creates) a file so that it holds either its old or its new content, never a part: the bytes
// go to a new temporary file in the same folder, are flushed to disk and renamed over the target. A link is
// followed (its target is replaced). An existing file keeps its permission bits; a new one gets ANewMode less
// the umask. Raises EFCreateError; the old file is then unchanged and no temporary file is left.
void WriteFileAtomic(std::string_view AFileName, std::string_view ABytes, mode_t ANewMode = 0666);

// Building blocks for the file layer (safe copy and move).
namespace fileio {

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

// Opens AFileName for reading without blocking and checks that it is a regular file; the descriptor (in
// blocking mode again) or -1 with AError set. AStat receives the file's status.
int OpenRegularFile(const std::string& AFileName, struct stat& AStat, std::string* AError);
// Writes every byte (retrying short writes); false with errno set.
bool WriteAll(int AFd, const char* AData, std::size_t ASize);
// Creates a new, empty, exclusive temporary file beside ATarget ("<folder>/.<name>.<random>.tmp"), AMode
// before the umask; the descriptor (or -1 with errno) and its name.
int CreateTempBeside(const std::string& ATarget, mode_t AMode, std::string& ATempName);
// Flushes a folder's entries to disk (after a rename into it).
void SyncFolder(const std::string& AFolder);
// The folder part of a path without its trailing "/" ("." for a bare name, "/" for the root).
std::string FolderOf(const std::string& APath);

} // namespace fileio

} // namespace kalvero
