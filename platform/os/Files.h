// Files and folders the way the system expects them on a Linux file system (DESIGN.md section 5).
//  - Paths use "/".
//  - The product's well-known names are found in their folder without regard to letter case, an exact match
//    first (FindNoCase).
//  - Copy and move never destroy data: a copy onto the same file is refused, a copy goes through a temporary
//    file in the target folder and a rename, and a move never replaces an existing entry.
//
// Error style: the Safe*/Force*/exists functions report failure through their result (like the platform's
// CopyFile/MoveFile), with the reason in an optional AError text; ReadFileBytes and WriteFileAtomic raise
// EFOpenError/EFCreateError (both EInOutError) with the platform's message texts.
#pragma once

#include "platform/rtl/Exception.h"

#include <string>
#include <string_view>

namespace kalvero {

// Raised when a file cannot be opened for reading: 'Cannot open file "%s". %s'.
KALVERO_EXCEPTION_CLASS(EFOpenError, EInOutError);
// Raised when a file cannot be created or written: 'Cannot create file "%s". %s'.
KALVERO_EXCEPTION_CLASS(EFCreateError, EInOutError);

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

// True for an existing entry that is not a folder (links followed); false for "".
bool FileExists(std::string_view AFileName);
// True for an existing folder (links followed).
bool DirectoryExists(std::string_view ADir);
// Creates the folder with all missing parents; true when it exists afterwards. False for "".
bool ForceDirectories(std::string_view ADir, std::string* AError = nullptr);

// The whole content of a file; raises EFOpenError.
std::string ReadFileBytes(std::string_view AFileName);
// Same without raising: false (and AError set) when it cannot be read.
bool TryReadFileBytes(std::string_view AFileName, std::string& ABytes, std::string* AError = nullptr);
// Replaces (or creates) a file so that it holds either its old or its new content, never a part: the bytes
// go to a new temporary file in the same folder, are flushed to disk and renamed over the target. A link is
// followed (its target is replaced). An existing file keeps its permission bits; a new one gets 0666 less
// the umask. Raises EFCreateError; the old file is then unchanged and no temporary file is left.
void WriteFileAtomic(std::string_view AFileName, std::string_view ABytes);

// Copies a regular file. Refused (false) when the source is not a readable regular file, when the target is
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
