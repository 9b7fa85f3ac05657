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
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/StrUtils.h"

#include <malloc.h>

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

bool IsRegularFile(const std::string& APath) {
  std::error_code Ec;
  return !APath.empty() && fs::is_regular_file(APath, Ec);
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
  for (int Candidate = 0; Candidate < 5; ++Candidate) {
    const std::string Templates = os::FindNoCase(fExecDirectory, "Templates");
    const std::string UserId = os::FindNoCase(fExecDirectory, "userid.sys");
    if (os::DirectoryExists(Templates) && os::FileExists(UserId)) {
      fExecDirectoryFound = true;
      fTemplateFolder = Templates;
      fUserIDSource = UserId;
      break;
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
                                     fProgramDirectory + " up 4 levels");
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
  try {
    LoginSMX::Login().SystemLogin(TUserType::utSystem, -1);
  } catch (const std::exception& E) {
    ErrorBox(std::string("Could not login") + CRLF + E.what());
  }
  // The chain gate is a step of its own: a failed sign-in must not let the chain's templates through, and an
  // error of the gate itself ends the run before anything is touched.
  if (TCustomerFX::IsQuarnstedSweden()) return;

  const std::string Transferred = [this] {
    const std::string Found = os::FindNoCase(fTemplateFolder, TransferredFolderName);
    return Found.empty() ? fTemplateFolder + "/" + TransferredFolderName : Found;
  }();
  try {
    if (!os::DirectoryExists(Transferred)) os::ForceDirectories(Transferred);
  } catch (const std::exception& E) {
    ErrorBox(std::string("Could not create a backup directory for templates to be tranferred to database") +
             CRLF + E.what());
  }

  std::vector<std::pair<std::string, std::string>> Moves;
  std::exception_ptr LoopError;
  {
    TUnitOfWork Work(UnitOfWorkName);
    if (OnUnitOfWork) OnUnitOfWork(Work.State());
    try {
      TransferTemplates(Work.State(), Moves);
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
  for (const auto& [Source, Target] : Moves) {
    const std::string Into = Transferred + "/" + Target;
    if (!os::SafeMoveFile(Source, Into))
      ErrorBox(std::string("Could not transfer template file to a backup folder") + CRLF + "\"" + Source +
               "\" stays where it is; it was to go to \"" + Into + "\"");
  }
  if (LoopError) std::rethrow_exception(LoopError);
}

void TFormloader::TransferTemplates(TDbState* AState,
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
      os::WriteError("Formloader", "template \"" + Name + "\" skipped: its name is no file name in \"" +
                                       fTemplateFolder + "\"");
      continue;
    }
    const std::string Source = os::FindNoCase(fTemplateFolder, FileName + ".rtf");
    if (!IsRegularFile(Source)) continue;
    std::string Bytes = ReadFileBytes(Source, MaxTemplateBytes);
    if (Bytes.empty()) {
      // An empty document counts as none: storing it would move the file away and leave the row empty.
      os::WriteError("Formloader", "template file \"" + Source + "\" is empty; skipped");
      continue;
    }
    C.Edit();
    Blob.SetAsBytes(std::vector<std::uint8_t>(Bytes.begin(), Bytes.end()));
    Bytes = std::string();
    C.Post();
    if (!C.ExtApplyUpdates()) throw std::runtime_error("Template \"" + Name + "\" could not be stored");
    AMoves.emplace_back(Source, FileName + TransferSuffix() + ".rtf");
    // The server holds the document now; the client row lets it go so that a run over many templates holds
    // one document at a time.
    C.Edit();
    Blob.Clear();
    C.Post();
    C.MergeChangeLog();
  }
}

int RunFormloader() {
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
    return 1;
  }
}

} // namespace kalvero
