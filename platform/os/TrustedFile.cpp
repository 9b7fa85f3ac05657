#include "platform/os/TrustedFile.h"

#include "platform/os/Console.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Units.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kalvero::os {
namespace {

using fileio::TFd;

// Why an entry is not its owner's alone: it belongs to another user than the one running the program (or
// root), or others than its owner may write it. Null when it is the owner's alone.
const char* NotOwnersAlone(const struct stat& AStatus) {
  if (AStatus.st_uid != ::geteuid() && AStatus.st_uid != 0) return "belongs to another user";
  if (AStatus.st_mode & (S_IWGRP | S_IWOTH)) return "can be written by others";
  return nullptr;
}

// The entry of the opened folder that AName stands for without regard to letter case: the first in byte order
// that equals it after lower-casing; "" when none (or when the folder cannot be listed).
std::string FindInOpenedFolder(int AFolder, std::string_view AName) {
  TFd listing(::openat(AFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (listing.Fd < 0) return {};
  DIR* dir = ::fdopendir(listing.Fd);
  if (dir == nullptr) return {};
  listing.Release(); // closedir closes it
  const std::string lower = AnsiLowerCase(AName);
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(dir))
    if (AnsiLowerCase(entry->d_name) == lower) matches.emplace_back(entry->d_name);
  ::closedir(dir);
  return matches.empty() ? std::string() : *std::min_element(matches.begin(), matches.end());
}

} // namespace

TTrustedFile::TTrustedFile(std::string_view AFolder, std::string_view AName, bool ANoCase) {
  Open(AFolder, AName, ANoCase);
}

TTrustedFile::TTrustedFile(std::string_view APath, bool ANoCase) {
  const std::size_t slash = APath.rfind('/');
  if (slash == std::string_view::npos)
    Open("", APath, ANoCase);
  else
    Open(APath.substr(0, slash + 1), APath.substr(slash + 1), ANoCase);
}

TTrustedFile::~TTrustedFile() {
  if (FFd >= 0) ::close(FFd);
}

TTrustedFile::TTrustedFile(TTrustedFile&& AOther) noexcept
    : FState(AOther.FState), FPath(std::move(AOther.FPath)), FWhy(std::move(AOther.FWhy)),
      FFd(std::exchange(AOther.FFd, -1)), FStatus(AOther.FStatus) {}

TTrustedFile& TTrustedFile::operator=(TTrustedFile&& AOther) noexcept {
  if (this != &AOther) {
    if (FFd >= 0) ::close(FFd);
    FState = AOther.FState;
    FPath = std::move(AOther.FPath);
    FWhy = std::move(AOther.FWhy);
    FFd = std::exchange(AOther.FFd, -1);
    FStatus = AOther.FStatus;
  }
  return *this;
}

void TTrustedFile::Refuse(TState AState, std::string AWhy) {
  FState = AState;
  FWhy = std::move(AWhy);
}

void TTrustedFile::Open(std::string_view AFolder, std::string_view AName, bool ANoCase) {
  std::string folder(AFolder);
  FPath = folder.empty() || folder.back() == '/' ? folder + std::string(AName)
                                                 : folder + "/" + std::string(AName);
  if (AName.empty() || AName.find('/') != std::string_view::npos ||
      AName.find('\0') != std::string_view::npos)
    return Refuse(TState::Missing, {});
  // The folder is held by its descriptor: what it is checked on is where the name is looked up.
  TFd dir(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.Fd < 0) {
    const int err = errno;
    // Nothing can be found in a folder that is absent or cannot be entered.
    if (err == ENOENT || err == ENOTDIR || err == EACCES) return Refuse(TState::Missing, {});
    return Refuse(TState::Untrusted, "its folder cannot be examined: " + SysErrorMessage(err));
  }
  // Opened once, without following a link and without blocking; errno kept as the open left it.
  int openError = 0;
  auto openEntry = [&dir, &openError](const std::string& AEntry) {
    const int fd = ::openat(dir.Fd, AEntry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    openError = fd < 0 ? errno : 0;
    return fd;
  };
  int file = openEntry(std::string(AName));
  if (file < 0 && openError == ENOENT && ANoCase) {
    if (const std::string found = FindInOpenedFolder(dir.Fd, AName); !found.empty()) {
      FPath.replace(FPath.size() - AName.size(), AName.size(), found);
      file = openEntry(found);
    }
  }
  TFd opened(file);
  if (file < 0 && openError == ENOENT) return Refuse(TState::Missing, {});
  struct stat status {};
  if (::fstat(dir.Fd, &status) != 0)
    return Refuse(TState::Untrusted, "its folder cannot be examined: " + SysErrorMessage(errno));
  if (const char* why = NotOwnersAlone(status))
    return Refuse(TState::Untrusted, std::string("its folder ") + why);
  if (file < 0) {
    // With O_NOFOLLOW a link in the name's place gives ELOOP: whoever made it chose what it leads to.
    if (openError == ELOOP) return Refuse(TState::Untrusted, "the file is a link");
    return Refuse(TState::Unreadable, SysErrorMessage(openError));
  }
  if (::fstat(file, &status) != 0)
    return Refuse(TState::Untrusted, "the file cannot be examined: " + SysErrorMessage(errno));
  // A folder of that name is no logon file: the search goes on without a word, as for a missing one.
  if (S_ISDIR(status.st_mode)) return Refuse(TState::Missing, {});
  if (const char* why = NotOwnersAlone(status))
    return Refuse(TState::Untrusted, std::string("the file ") + why);
  if (!S_ISREG(status.st_mode)) return Refuse(TState::Unreadable, "Not a regular file");
  FStatus = status;
  FFd = opened.Release();
  FState = TState::Opened;
}

std::string TTrustedFile::Refusal(std::string_view AOutcome) const {
  return "\"" + EscapedForMessage(FPath) + "\" " + std::string(AOutcome) + " (" + FWhy + ")";
}

void TTrustedFile::TellRefused(std::string_view AOutcome) const {
  const char* program = "Kalvero";
  switch (GetProgramVariant()) {
  case TProgramVariant::Formloader:
    program = "Formloader";
    break;
  case TProgramVariant::Keymender:
    program = "Keymender";
    break;
  case TProgramVariant::Formsmith:
    program = "Formsmith";
    break;
  case TProgramVariant::None:
    break;
  }
  WriteError(program, Refusal(AOutcome));
}

std::string TTrustedFile::DescriptorPath() const {
  return "/proc/self/fd/" + std::to_string(FFd);
}

bool TTrustedFile::Read(std::string& ABytes, std::string* AError, std::size_t AMaxBytes) const {
  ABytes.clear();
  if (FState != TState::Opened) {
    if (AError) *AError = FWhy;
    return false;
  }
  // Opening the descriptor's own entry in /proc reaches the file that was checked, never the name.
  return TryReadFileBytes(DescriptorPath(), ABytes, AError, AMaxBytes);
}

} // namespace kalvero::os
