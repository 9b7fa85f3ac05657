#include "programs/formloader/FormloaderJob.h"

#include "business/customers/CustomerFX.h"
#include "business/login/LoginSMX.h"
#include "business/settings/HotelSetupTX.h"
#include "business/templates/TemplateFX.h"
#include "core/UiHooks.h"
#include "data/PoolableState.h"
#include "data/XState.h"
#include "platform/os/Console.h"
#include "platform/os/Files.h"
#include "platform/os/TrustedFile.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/StrUtils.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace kalvero {

namespace {

namespace fs = std::filesystem;

constexpr const char* UnitOfWorkName = "TFormloader.DoIt";
constexpr const char* TransferredFolderName = "Templates_Transferred_To_Database";
constexpr const char* CRLF = "\r\n";
// The image column's limit: a larger file cannot be a template.
constexpr std::size_t MaxTemplateBytes = 0x7FFFFFFF;

void ErrorBox(const std::string& AText) {
  UiHooks().MessageBox(AText, TMsgDlgType::mtError);
}

// The folder without a trailing "/" (the root stays "/").
std::string WithoutTrailingSlash(std::string APath) {
  while (APath.size() > 1 && APath.back() == '/') APath.pop_back();
  return APath;
}

std::string ParentFolder(const std::string& AFolder) {
  const std::string Parent = fs::path(AFolder).parent_path().string();
  return Parent.empty() ? AFolder : Parent;
}

// A name that, used as a file name, would leave the "Templates" folder or name no file of it.
bool UnsafeTemplateName(const std::string& ATrimmedName) {
  return ATrimmedName.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
         ATrimmedName == "." || ATrimmedName == "..";
}

// Names come from the database and from folders and may hold any byte: a message quotes them escaped, so that
// no control character reaches the terminal (a title change, a forged line).
std::string Quoted(std::string_view AText) {
  return "\"" + EscapedForMessage(AText) + "\"";
}

// The path of an entry of an opened folder. The system resolves it through the descriptor, so the entry is
// looked up in the folder that was opened and checked, whatever its path names by now.
std::string InOpenedFolder(int AFolder, std::string_view AEntry) {
  return "/proc/self/fd/" + std::to_string(AFolder) + "/" + std::string(AEntry);
}

// Opens the folder AEntry of AParent (AT_FDCWD: a path) as it is: a link in its place is not followed.
int OpenRealFolder(int AParent, const std::string& AEntry) {
  return ::openat(AParent, AEntry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool IsLink(int AParent, const std::string& AEntry) {
  struct stat St;
  return ::fstatat(AParent, AEntry.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(St.st_mode);
}

void SkippedAsLink(const std::string& APath) {
  os::WriteError("Formloader",
                 Quoted(APath) + " is a link; skipped: a link may lead out of the product folder");
}

// What stands at a template's name, when it is no regular file: a folder counts as no file, anything else
// (a link, a FIFO, a socket, a device) is skipped with a line. True when it was such an entry.
bool SkippedAsNoFile(mode_t AMode, const std::string& APath) {
  if (S_ISREG(AMode) || S_ISDIR(AMode)) return S_ISDIR(AMode);
  if (S_ISLNK(AMode))
    SkippedAsLink(APath);
  else
    os::WriteError("Formloader", "template file " + Quoted(APath) + " is not a regular file; skipped");
  return true;
}

// The template file AEntry of the opened folder ATemplates (APath names it in messages). False when it is no
// regular file (anything but a folder is named on stderr: a link may lead anywhere, and opening a FIFO, a
// socket or a device reads no document); an unreadable file raises.
bool ReadTemplateFile(int ATemplates, const std::string& AEntry, const std::string& APath,
                      std::string& ABytes) {
  struct stat St;
  if (::fstatat(ATemplates, AEntry.c_str(), &St, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (SkippedAsNoFile(St.st_mode, APath)) return false;
  // Checked again on the opened file: the entry may have been replaced since.
  fileio::TFd File(::openat(ATemplates, AEntry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (File.Fd < 0) {
    const int Err = errno;
    if (Err == ENOENT) return false;
    if (Err == ELOOP) return !SkippedAsNoFile(S_IFLNK, APath);
    if (Err == ENXIO) return !SkippedAsNoFile(S_IFSOCK, APath); // a socket cannot be opened
    throw EFOpenError("Cannot open file " + Quoted(APath) + ". " + SysErrorMessage(Err));
  }
  if (::fstat(File.Fd, &St) != 0 || SkippedAsNoFile(St.st_mode, APath)) return false;
  std::string Error;
  if (!TryReadFileBytes("/proc/self/fd/" + std::to_string(File.Fd), ABytes, &Error, MaxTemplateBytes))
    throw EFOpenError("Cannot open file " + Quoted(APath) + ". " + Error);
  return true;
}

// The date and time a moved file's name carries: the business date with the server's time of day.
std::string TransferSuffix() {
  const TDateTime When = THotelSetupTX::SystemDateTimeGet();
  return "_" + FormatDateTime("yyyymmdd", When) + "_" + FormatDateTime("hhnnss", When);
}

} // namespace

TFormloader::TFormloader(TComponent* AOwner, const std::string& AProgramFolder) : TComponent(AOwner) {
  std::error_code Ec;
  fOriginalDirectory = fs::current_path(Ec).string();
  fProgramDirectory = WithoutTrailingSlash(AProgramFolder.empty() ? os::ProgramPath() : AProgramFolder);
  fs::current_path(fProgramDirectory, Ec);
  fExecDirectory = fProgramDirectory;
  // The program's folder and up to four folders above it.
  // A logon file there that someone else could have put there (see TTrustedFile) is passed over with a line:
  // it would choose the server that receives the installation's login. The sign-in checks the file it reads
  // again.
  for (int Candidate = 0; Candidate < 5; ++Candidate) {
    const std::string Templates = os::FindNoCase(fExecDirectory, "Templates");
    if (os::DirectoryExists(Templates)) {
      const os::TTrustedFile UserId(fExecDirectory, "userid.sys", true);
      if (UserId.State() == os::TTrustedFile::TState::Untrusted) UserId.TellRefused("is passed over");
      if (UserId.Opened() || UserId.State() == os::TTrustedFile::TState::Unreadable) {
        fExecDirectoryFound = true;
        fTemplateFolder = Templates;
        fUserIDSource = UserId.Path();
        break;
      }
    }
    fExecDirectory = ParentFolder(fExecDirectory);
  }
}

TFormloader::~TFormloader() {
  std::error_code Ec;
  if (!fOriginalDirectory.empty()) fs::current_path(fOriginalDirectory, Ec);
}

void TFormloader::DoIt() {
  if (!fExecDirectoryFound) {
    os::WriteError("Formloader", "no product folder (Templates + userid.sys) found from " +
                                     EscapedForMessage(fProgramDirectory) + " up 4 levels");
    return;
  }
  // The product folder's own logon file is read where it lies: no copy is made beside the program (a copy
  // could replace a logon file that was there before, and deleting it afterwards would lose that file).
  try {
    PoolableState::StatePool()->SetDbUserFilePath(fUserIDSource);
  } catch (const std::exception& E) {
    ErrorBox(std::string("userid.sys error") + CRLF + E.what());
  }

  if (!os::DirectoryExists(fTemplateFolder)) return;
  std::string LoginError;
  try {
    LoginSMX::Login().SystemLogin(TUserType::utSystem, -1);
  } catch (const std::exception& E) {
    LoginError = E.what();
  }
  // The chain gate is a step of its own: a failed sign-in must not let the chain's templates through, and an
  // error of the gate itself ends the run before anything is touched. A database that cannot be reached fails
  // both for one reason, which the run's end then says once.
  auto ReportLoginError = [&LoginError] {
    if (!LoginError.empty()) ErrorBox(std::string("Could not login") + CRLF + LoginError);
  };
  bool Chain = false;
  try {
    Chain = TCustomerFX::IsQuarnstedSweden();
  } catch (const std::exception& E) {
    if (LoginError != E.what()) ReportLoginError();
    throw;
  }
  ReportLoginError();
  if (Chain) return;

  // Files are read from and moved between the folders opened here, never through a link: a link in the
  // product folder may lead out of it, to a file that must not go into the database or a folder that files
  // must not go to.
  fileio::TFd TemplatesDir(OpenRealFolder(AT_FDCWD, fTemplateFolder));
  if (TemplatesDir.Fd < 0) {
    const int Err = errno;
    if (!IsLink(AT_FDCWD, fTemplateFolder))
      throw EFOpenError("Cannot open folder " + Quoted(fTemplateFolder) + ". " + SysErrorMessage(Err));
    SkippedAsLink(fTemplateFolder);
    return;
  }
  const std::string Transferred = [this] {
    const std::string Found = os::FindNoCase(fTemplateFolder, TransferredFolderName);
    return Found.empty() ? fTemplateFolder + "/" + TransferredFolderName : Found;
  }();
  const std::string TransferredEntry = fs::path(Transferred).filename().string();
  try {
    if (!IsLink(TemplatesDir.Fd, TransferredEntry) && !os::DirectoryExists(Transferred))
      os::ForceDirectories(Transferred);
  } catch (const std::exception& E) {
    ErrorBox(std::string("Could not create a backup directory for templates to be tranferred to database") +
             CRLF + E.what());
  }
  fileio::TFd TransferredDir(OpenRealFolder(TemplatesDir.Fd, TransferredEntry));
  if (TransferredDir.Fd < 0 && IsLink(TemplatesDir.Fd, TransferredEntry))
    os::WriteError("Formloader",
                   Quoted(Transferred) + " is a link, not a folder of the product; no file is moved into it");

  std::vector<std::pair<std::string, std::string>> Moves;
  std::exception_ptr LoopError;
  {
    TUnitOfWork Work(UnitOfWorkName);
    if (OnUnitOfWork) OnUnitOfWork(Work.State());
    try {
      TransferTemplates(Work.State(), TemplatesDir.Fd, Moves);
    } catch (...) {
      LoopError = std::current_exception();
    }
    // Committed also after an error: every template stored before it stays stored. When the commit itself
    // fails, nothing of the run is kept and no file moves; the first error is not lost either.
    try {
      Work.Commit();
    } catch (const std::exception&) {
      if (LoopError) {
        try {
          std::rethrow_exception(LoopError);
        } catch (const std::exception& First) {
          os::WriteError("Formloader", First.what());
        }
      }
      throw;
    }
  }
  for (const auto& [Entry, Target] : Moves) {
    if (TransferredDir.Fd >= 0 &&
        os::SafeMoveFile(InOpenedFolder(TemplatesDir.Fd, Entry), InOpenedFolder(TransferredDir.Fd, Target)))
      continue;
    ErrorBox(std::string("Could not transfer template file to a backup folder") + CRLF +
             Quoted(fTemplateFolder + "/" + Entry) + " stays where it is; it was to go to " +
             Quoted(Transferred + "/" + Target));
  }
  if (LoopError) std::rethrow_exception(LoopError);
}

void TFormloader::TransferTemplates(TDbState* AState, int ATemplates,
                                    std::vector<std::pair<std::string, std::string>>& AMoves) {
  TTemplateFX Query(nullptr, AState);
  Query.SelectTemplateByGroup({TTemplateGroup::tgRes});
  Query.SelectMaster();
  Query.SelectActive(true);
  // Rows whose document is stored are skipped anyway; leaving them on the server keeps the run's memory
  // independent of how many documents the table holds. The test looks at the first byte only and keeps every
  // empty document (NULL or zero bytes) in; a server that compares binary values without trailing zero bytes
  // lets a document starting with one come along too, and it is skipped below.
  Query.WhereSQL().Add("AND (Blob IS NULL OR ISNULL(SUBSTRING(Blob, 1, 1), 0x) = 0x)");
  TBasicClient& C = Query.GetClient();
  C.Open();
  TField& Blob = C.FieldByName(TTemplatesDef::Blob);
  for (C.First(); !C.Eof(); C.Next()) {
    const std::string Name = C.FieldByName(TTemplatesDef::Name).AsString();
    if (!Blob.IsNull()) continue;
    // The joined path is trimmed: a trailing blank of the name is dropped, a leading one is kept.
    const std::string FileName = TrimRight(Name);
    if (UnsafeTemplateName(FileName)) {
      os::WriteError("Formloader", "template " + Quoted(Name) + " skipped: its name is no file name in " +
                                       Quoted(fTemplateFolder));
      continue;
    }
    const std::string Source = os::FindNoCase(fTemplateFolder, FileName + ".rtf");
    if (Source.empty()) continue;
    const std::string Entry = fs::path(Source).filename().string();
    std::string Bytes;
    if (!ReadTemplateFile(ATemplates, Entry, Source, Bytes)) continue;
    if (Bytes.empty()) {
      // An empty document counts as none: storing it would move the file away and leave the row empty.
      os::WriteError("Formloader", "template file " + Quoted(Source) + " is empty; skipped");
      continue;
    }
    C.Edit();
    Blob.SetAsBytes(std::vector<std::uint8_t>(Bytes.begin(), Bytes.end()));
    Bytes = std::string();
    C.Post();
    if (!C.ExtApplyUpdates()) throw std::runtime_error("Template " + Quoted(Name) + " could not be stored");
    AMoves.emplace_back(Entry, FileName + TransferSuffix() + ".rtf");
    // The server holds the document now; the client row lets it go so that a run over many templates holds
    // one document at a time.
    C.Edit();
    Blob.Clear();
    C.Post();
    C.MergeChangeLog();
  }
}

int RunFormloader(std::string* AFailure) {
  // Each document passes through a few buffers of its size. Kept on the heap and not handed back to the
  // system between documents, they are reused by the next one instead of being mapped and faulted in anew for
  // every copy; the peak stays that of one document's buffers.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  try {
    TFormloader Loader(nullptr);
    Loader.DoIt();
    return 0;
  } catch (const std::exception& E) {
    os::WriteError("Formloader", E.what());
    if (AFailure) *AFailure = E.what();
    return 1;
  }
}

} // namespace kalvero
