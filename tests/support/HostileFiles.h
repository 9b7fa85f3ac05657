// For tests: entries that a program may meet where it expects a small text file (a FIFO, a device, a symbolic
// link loop, a folder, a huge file, a binary file, an unreadable file), each with the reason a reader must
// give. Whatever reads one must neither hang nor eat the memory, and must say what is wrong.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvero::testing {

struct THostileFile {
  std::string Kind;
  std::string Reason; // the end of the error text
  void (*Make)(const std::filesystem::path& APath);
};

inline const std::vector<THostileFile>& HostileFiles() {
  static const std::vector<THostileFile> files{
      {"FIFO", "Not a regular file", [](const std::filesystem::path& P) { ::mkfifo(P.c_str(), 0666); }},
      {"device", "Not a regular file",
       [](const std::filesystem::path& P) { std::filesystem::create_symlink("/dev/zero", P); }},
      {"symlink loop", "Too many levels of symbolic links",
       [](const std::filesystem::path& P) { std::filesystem::create_symlink(P.filename(), P); }},
      {"directory", "Is a directory",
       [](const std::filesystem::path& P) { std::filesystem::create_directory(P); }},
      {"huge", "The file is larger than 4 MB",
       [](const std::filesystem::path& P) {
         std::ofstream(P) << "[Database]\r\nServerName=localhost\r\n";
         std::filesystem::resize_file(P, std::uintmax_t(1) << 30); // sparse: takes no disk
       }},
      {"binary", "Not a text file (it holds a NUL character)",
       [](const std::filesystem::path& P) {
         std::ofstream(P, std::ios::binary) << std::string("[Database]\r\nDatabaseName=Prod\0uct.db\r\n", 38);
       }},
      {"unreadable", "Permission denied",
       [](const std::filesystem::path& P) {
         std::ofstream(P) << "[Database]\r\nServerName=localhost\r\nDatabaseName=Product.db\r\n";
         std::filesystem::permissions(P, std::filesystem::perms::none);
       }},
  };
  return files;
}

// Folders where another local user could have put a file: a shared folder anyone may write (1777), and a
// folder of that user's with the file theirs too (only root can make it: NeedsRoot). Make turns AFolder,
// holding AFile, into such a folder; Why is the reason a file there is refused.
struct TOthersFolder {
  std::string Kind;
  std::string Why;
  bool NeedsRoot;
  void (*Make)(const std::filesystem::path& AFolder, const std::filesystem::path& AFile);
};

inline const std::vector<TOthersFolder>& OthersFolders() {
  namespace fs = std::filesystem;
  static const std::vector<TOthersFolder> folders{
      {"shared", "its folder can be written by others", false,
       [](const fs::path& AFolder, const fs::path&) {
         fs::permissions(AFolder, fs::perms::all | fs::perms::sticky_bit);
       }},
      {"others", "its folder belongs to another user", true,
       [](const fs::path& AFolder, const fs::path& AFile) {
         if (::chown(AFile.c_str(), 65534, 65534) != 0 || ::chown(AFolder.c_str(), 65534, 65534) != 0)
           throw std::runtime_error("cannot give " + AFolder.string() + " away");
       }},
  };
  return folders;
}

// In a child process: drops root to the unprivileged user "nobody", so that file permissions apply (root
// reads any file). True when the process now runs unprivileged.
inline bool DropRootInChild() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

} // namespace kalvero::testing
