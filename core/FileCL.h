// Unit FileCL: existence, size and times of files; searches; copying, moving, renaming and deleting; the
// program's folder and file; temporary folders and names; folder settings made absolute; starting programs
// and documents; printing; the folder browser. Class methods only.
//
// On Linux: paths use "/"; file masks ("*", "?") match names without regard to case and "*.*" matches every
// name, since the product's file names come in any letter case; folder listings come in case-insensitive
// name order. Copies and moves never
// destroy data (see platform/os/Files.h). Programs start from an argument vector, never through a shell,
// except ExecuteDosCommandAndWait, whose job is a shell command.
#pragma once

#include "core/BaseCL.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

// Called once per file by ProcessFilesRecursively.
using TProcessFileProc = std::function<void(const std::string& AFile)>;

// Show states of a started program (kept as data; a Linux desktop decides itself).
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMAXIMIZED = 3;

class TFileCL : public TBaseCL {
public:
  // True for an existing entry that is not a folder; false for "".
  static bool FileExists(std::string_view AFileName);
  // Last write time (local) of the first entry the name matches (wildcards allowed); 0 when none.
  static TDateTime FileStamp(std::string_view AFileName);
  // Size of that entry (low 32 bits); -1 when none.
  static int FileSize(std::string_view AFileName);
  static std::int64_t FileSizeEx(std::string_view AFileName);
  // Last write time as a packed DOS date and time (local); -1 when the file is missing or unreadable.
  static int FileAge(std::string_view AFileName);
  // The file exists and cannot be opened for writing, or another process holds a lock on it. Only
  // advisory locks (flock) are visible on Linux.
  static bool FileInUse(std::string_view AFileName);
  // FILETIME to TDateTime, in UTC.
  static bool FileTimeToDateTime(std::uint64_t AFileTime, TDateTime& ADateTime);
  // UTC times. The creation time is the birth time where the file system keeps one, else the last write.
  static bool GetFileTimes(std::string_view AFileName, TDateTime& ACreationTime, TDateTime& ALastAccessTime,
                           TDateTime& ALastModificationTime);

  static bool FileSearch(std::string_view Path, std::string_view FileName, bool SubFolders,
                         TStrings& AStrings, bool BreakWhenOneFound);
  // True when at least one file was added to hitlist.
  static bool ScanFolder(std::string_view root, std::string_view filemask, TStrings& hitlist,
                         bool ScanSubFolders);
  static void ProcessFilesRecursively(std::string_view APath, const TProcessFileProc& AProcessFileProc);

  static bool CopyFiles(std::string_view ASource, std::string_view ADestination, bool Overwrite);
  static bool MoveFiles(std::string_view ASource, std::string_view ADestination);
  static bool FileCopy(std::string_view SourceFileName, std::string_view TargetFileName, bool Overwrite);
  static bool RenameFiles(std::string_view From, std::string_view Dest);
  // Moves a folder with its content; never replaces an existing target.
  static bool MoveFolder(std::string_view ASource, std::string_view ADestination);
  // Deletes a file or a folder with its content; with AAllowUndo it goes to the desktop's trash instead.
  static bool DeleteFolder(std::string_view AFolderName, bool AAllowUndo);
  static bool DeleteFolderToRecycleBin(std::string_view AFolderName);
  static bool DeleteFileToRecycleBin(std::string_view AFileName);
  // Replaces the file with the bytes; raises EFCreateError.
  static void SaveBytesToFile(const std::vector<std::uint8_t>& Data, std::string_view FileName);

  // The program's folder without trailing "/" ("" for the root).
  static std::string AppPath();
  // The file of a module: nullptr is the program (read once); otherwise an address inside a loaded library.
  static std::string ModuleFileName(const void* AModuleHandle);
  static std::string ModuleFilePath(const void* AModuleHandle);
  // $TMPDIR, else "/tmp/", with a trailing "/"; cached.
  static std::string TempPath();
  static std::string TempPathNoCashe();
  // "<current folder>/VRtemp/" of the first call, created; cached.
  static std::string TempPathExeFiles();
  // A new empty file "uisXXXXXX<AExt>" in APath (the temporary folder when empty), created exclusively so the
  // name is reserved; callers overwrite it. Raises EOSError when none can be made.
  static std::string GetTmpFileName(std::string_view AExt, std::string_view APath);
  static std::string SHSpecialFolder(int CSIDL);
  static std::string GetFirstFixedDrive();
  static std::string BuildFullPath(std::string_view ADefaultPath, std::string_view ASetupPath, bool Once);
  static std::string BuildFullPath(std::string_view ADefaultPath, std::string_view ASetupPath,
                                   std::string_view APathExtension);
  static std::string ExtractFilePathStripDots(std::string_view AFilePath);

  // With AParameters, starts AFileName with AParameters as its one argument; without, opens the document
  // AFileName with the desktop's associated program. True when started and (not waited for, or exit code 0),
  // and always for ".EML", ".MSG", ".DOCX" and ".RTF" documents.
  static bool ExecuteAndWait(std::string_view AFileName, std::string_view AParameters, int nCmdShow,
                             bool Wait);
  // Runs the program and collects its standard output and error. False with the failure text in Output
  // when it cannot start.
  static bool ExecuteWithDOSOutput(const std::vector<std::string>& CommandLine, std::string& Output);
  // Starts the program and waits for it, letting the application handle its events. Timeout in ms; 0 and
  // 0xFFFFFFFF mean no limit. False when it cannot start (ReturnCode = the system's error number), on
  // timeout, or when the application is asked to quit meanwhile.
  static bool WinExecAndWait32(const std::vector<std::string>& FileName, int Visibility,
                               std::uint32_t& ReturnCode, std::uint32_t Timeout);
  // Runs cmdline through the shell (/bin/sh -c) as WinExecAndWait32 does. Text from outside the program
  // must never reach cmdline: the shell reads every character of it.
  static bool ExecuteDosCommandAndWait(std::string_view cmdline, bool hidden, std::uint32_t& ExitCode,
                                       std::uint32_t Timeout);
  // Hands the document to CUPS (lp) for the named printer, else the default one; true when lp accepted it.
  static bool PrintDocument(std::string_view ADocFileName, std::string_view APrinterName);
  static bool FolderBrowseFor(std::string_view ACaption, std::string& AFolder);

  // Whether a file name matches a mask of the platform ("*", "?"; without case; "*.*" is every name).
  static bool MatchesMask(std::string_view AName, std::string_view AMask);
};

// Clears the cached paths at the unit's start and end.
namespace FileCL {
void Initialization();
void Finalization();
} // namespace FileCL
extern const TUnit FileCLUnit;

} // namespace kalvero
