// A file that names a server or holds a password (the logon file, the installation settings) is trusted only
// when no one but the user running the program, or root, could have put it there: the file and the folder
// that holds it belong to that user or to root, and neither group nor others may write them. Otherwise
// another local user could choose the server that receives the installation's login.
//
// The check is made on what is read: the folder is opened, the file is opened in it once without following
// a link (and without blocking, so a FIFO cannot hang the open), both descriptors are examined, and the
// content is read from that descriptor. The name is never looked up again, so swapping it for another file
// or a link after the check changes nothing. A check that cannot be made refuses the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace kalvero::os {

class TTrustedFile {
public:
  enum class TState {
    Opened,     // trusted and open for reading
    Missing,    // no such file (or a folder of that name): nothing to take and nothing to say
    Untrusted,  // fails the rule above (or it could not be checked): not to be used
    Unreadable, // trusted, but it cannot be read as a file (no permission, a FIFO, a device)
  };

  // Opens AName in AFolder ("" is the current folder). With ANoCase the name is found as the product's
  // well-known names are (an exact match first, else the first entry in byte order equal without case),
  // in the listing of the folder that was opened.
  TTrustedFile(std::string_view AFolder, std::string_view AName, bool ANoCase);
  // The same for a path: its folder part and its last segment.
  TTrustedFile(std::string_view APath, bool ANoCase);
  ~TTrustedFile();
  TTrustedFile(TTrustedFile&& AOther) noexcept;
  TTrustedFile& operator=(TTrustedFile&& AOther) noexcept;
  TTrustedFile(const TTrustedFile&) = delete;
  TTrustedFile& operator=(const TTrustedFile&) = delete;

  TState State() const noexcept { return FState; }
  bool Opened() const noexcept { return FState == TState::Opened; }
  // The file's path: the folder joined with the name found (or asked for).
  const std::string& Path() const noexcept { return FPath; }
  // Why the file is not used, without its name or its values ("the file belongs to another user", "Not a
  // regular file"); "" when it is opened or missing.
  const std::string& Why() const noexcept { return FWhy; }
  // The line that says what became of a refused file: "\"<path>\" <AOutcome> (<why>)", the path escaped
  // for the terminal.
  std::string Refusal(std::string_view AOutcome) const;
  // Writes that line on stderr, after the running program's name.
  void TellRefused(std::string_view AOutcome) const;
  // The opened file's status (valid when Opened).
  const struct stat& Status() const noexcept { return FStatus; }
  // A path that reaches the opened file itself through its descriptor (for readers that take a path); valid
  // while this object lives.
  std::string DescriptorPath() const;
  // The whole content, at most AMaxBytes; false with the reason in AError when it cannot be read.
  bool Read(std::string& ABytes, std::string* AError, std::size_t AMaxBytes) const;

private:
  void Open(std::string_view AFolder, std::string_view AName, bool ANoCase);
  void Refuse(TState AState, std::string AWhy);

  TState FState = TState::Missing;
  std::string FPath;
  std::string FWhy;
  int FFd = -1;
  struct stat FStatus {};
};

} // namespace kalvero::os
