// Files and folders the way the system expects them on a Linux file system.
//  - Paths use "/"; the program's folder is the folder of /proc/self/exe.
//  - The product's well-known names are found in their folder without regard to letter case, an exact match
//    first (FindNoCase).
//  - Copy and move never destroy data: a copy onto the same file is refused, a copy goes through a temporary
//    file in the target folder and a rename, and a move never replaces an existing entry.
//
// Error style: the Safe*/Force*/exists functions report failure through their result (like the platform's
// CopyFile/MoveFile), with the reason in an optional AError text. Whole-file reads and the safe replacement
// of a file (ReadFileBytes, WriteFileAtomic) are in platform/rtl/IOUtils.h, below the text units that use
// them.
#pragma once

#include "platform/rtl/IOUtils.h"

#include <string>
#include <string_view>

namespace kalvero {

namespace os {

// The path of the existing entry called AName in AFolder: the exact spelling when it exists, else the first
// entry (in byte order of the names) whose name equals AName after per-code-point lower-casing; "" when none.
// AName may hold several "/"-separated segments, each found the same way. An empty AFolder means the current
// folder (the result is then relative). The result is AFolder + "/" + the entry's own spelling ("/" not
// doubled).
std::string FindNoCase(std::string_view AFolder, std::string_view AName);
// Same for a full path: the last segment (or, with AAllSegments, every segment below "/") is looked up
// without case. Returns "" when nothing matches.
std::string FindPathNoCase(std::string_view APath, bool AAllSegments = false);

// True for an existing entry that is not a folder (links followed); false for "". It says nothing about
// whether the entry can be read: a FIFO or a device also counts, and the readers refuse those themselves.
bool FileExists(std::string_view AFileName);
// True for an existing folder (links followed).
bool DirectoryExists(std::string_view ADir);
// Creates the folder with all missing parents (each new one with AMode less the umask); true when it exists
// afterwards. False for "".
bool ForceDirectories(std::string_view ADir, std::string* AError = nullptr, mode_t AMode = 0777);

// Copies a regular file. Refused (false) when the source is not a readable regular file (checked on the
// opened file, which is opened without blocking, so a FIFO never hangs the copy), when the target is
// the same file (same device and inode: another spelling, a hard link or a symbolic link), when the target
// is a folder, or when it exists and AOverwrite is false. The content goes to a temporary file in the
// target's folder and is renamed into place, so a failed copy never leaves a partial target and never loses
// the old one. The copy gets the source's permission bits and modification time.
bool SafeCopyFile(std::string_view AFrom, std::string_view ATo, bool AOverwrite,
                  std::string* AError = nullptr);
// Moves (renames) a file or folder; never replaces an existing target (renameat2 RENAME_NOREPLACE). Across
// file systems a regular file is copied (SafeCopyFile) and the source deleted afterwards; when the source
// cannot be deleted the copy is removed again and the result is false.
bool SafeMoveFile(std::string_view AFrom, std::string_view ATo, std::string* AError = nullptr);

// The folder of the running program (/proc/self/exe), with a trailing "/".
std::string ProgramPath();

} // namespace os
} // namespace kalvero
