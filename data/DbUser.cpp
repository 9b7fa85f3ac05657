#include "data/DbUser.h"

#include "core/FileLog.h"
#include "core/StringCL.h"
#include "core/SystemClassComponent.h"
#include "platform/os/Files.h"
#include "platform/os/InstallationSettings.h"
#include "platform/os/TrustedFile.h"
#include "platform/rtl/StrUtils.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace kalvero {
namespace {

// A setting the installation must provide; a missing one is named in the log, never its value.
std::string InstallationSecret(std::string_view AName) {
  if (!os::TInstallationSettings::Exists(AName)) {
    if (Log)
      Log->Add(TLogEntryType::letWarning, "TDbUserSys.Create",
               "Installation setting " + std::string(AName) + " is missing; an empty password is used");
    return {};
  }
  return os::TInstallationSettings::Read(AName);
}

// The folder of the image that holds the framework: the running program's own when the framework is linked
// into it (the image itself, never the name it was started by, which a link or "exec -a" can make another),
// else the shared library's.
std::string ModuleFolder() {
  Dl_info Info{};
  link_map* Image = nullptr;
  if (::dladdr1(reinterpret_cast<void*>(&ModuleFolder), &Info, reinterpret_cast<void**>(&Image),
                RTLD_DL_LINKMAP) != 0 &&
      Image != nullptr && Image->l_name != nullptr && Image->l_name[0] == '/')
    return ExtractFilePath(Image->l_name);
  return os::ProgramPath();
}

} // namespace

// --- TDbUser ----------------------------------------------------------------------------------------------

TDbUser::TDbUser(TCollection* ACollection) : TCollectionItem(ACollection) {
  if (auto* List = dynamic_cast<TDbUserCollection*>(ACollection)) List->FIndex = Index();
}

std::string TDbUser::DatabaseName() const {
  return TString::StripBrackets(FParams.Values("Database"));
}
std::string TDbUser::ServerName() const {
  return TString::StripBrackets(FParams.Values("HostName"));
}
std::string TDbUser::BaseFolder() const {
  return os::ProgramPath();
}

// --- TDbUserSys -------------------------------------------------------------------------------------------

namespace {

// The logon file AName (in any letter case) opened when it may be used; one that someone else could have put
// there is passed over with a line on stderr. See TTrustedFile.
os::TTrustedFile OpenDbUserFile(std::string_view AFolder, std::string_view AName) {
  os::TTrustedFile File(AFolder, AName, true);
  if (File.State() == os::TTrustedFile::TState::Untrusted) File.TellRefused("is passed over");
  return File;
}

// A file the search stops at: one to read, or one whose read error is the answer.
bool Found(const os::TTrustedFile& AFile) {
  return AFile.Opened() || AFile.State() == os::TTrustedFile::TState::Unreadable;
}

// The file ADbUserFilePath names, else the first the search finds (none opened: Missing).
os::TTrustedFile OpenDbUserFile(std::string_view ADbUserFilePath) {
  if (!ADbUserFilePath.empty()) {
    const std::size_t Slash = ADbUserFilePath.rfind('/');
    return Slash == std::string_view::npos
               ? OpenDbUserFile("", ADbUserFilePath)
               : OpenDbUserFile(ADbUserFilePath.substr(0, Slash + 1), ADbUserFilePath.substr(Slash + 1));
  }
  for (const std::string& Folder : TDbUserSys::DbUserSearchFolders())
    if (os::TTrustedFile File = OpenDbUserFile(Folder, DbUserFileName); Found(File)) return File;
  return os::TTrustedFile("", "", false);
}

// The logon file's settings, read from the file that was opened and checked: the name is never read again.
std::unique_ptr<TIniFile> ReadDbUserFile(const os::TTrustedFile& AFile, const std::string& AFileName) {
  std::string Bytes;
  std::string Error = AFile.Why();
  if (AFile.Opened() && AFile.Read(Bytes, &Error, IniFileCap)) Error.clear();
  if (AFile.State() != os::TTrustedFile::TState::Missing && !Error.empty())
    throw EIniFileException("Cannot open file \"" + AFileName + "\". " + Error);
  return std::make_unique<TIniFile>(AFileName, Bytes);
}

// The name of the logon file AFile that OpenDbUserFile(ADbUserFilePath) gave; empty when there is none.
std::string DbUserFileNameOf(const os::TTrustedFile& AFile, std::string_view ADbUserFilePath) {
  if (Found(AFile)) return AFile.Path();
  // A given file that does not exist is read as an empty one, which names no database.
  if (!ADbUserFilePath.empty() && AFile.State() == os::TTrustedFile::TState::Missing)
    return std::string(ADbUserFilePath);
  return {};
}

} // namespace

std::string TDbUserSys::FindDbUserFile(std::string_view AFolder) {
  const os::TTrustedFile File = OpenDbUserFile(AFolder, DbUserFileName);
  return Found(File) ? File.Path() : std::string();
}

std::vector<std::string> TDbUserSys::DbUserSearchFolders() {
  const std::string Program = os::ProgramPath();
  std::vector<std::string> Folders{Program};
  // A module linked into the program has the program's folder, which is searched once.
  if (std::string Module = ModuleFolder(); Module != Program) Folders.push_back(std::move(Module));
  Folders.push_back(Program + "../");
  Folders.push_back(Program + "../../");
  if (const char* Home = std::getenv("KALVERO_HOME"); Home != nullptr && *Home != '\0')
    Folders.push_back(IncludeTrailingPathDelimiter(Home));
  return Folders;
}

std::string TDbUserSys::FindDbUserFileIn(const std::vector<std::string>& AFolders) {
  for (const std::string& Folder : AFolders)
    if (std::string Found = FindDbUserFile(Folder); !Found.empty()) return Found;
  return {};
}

std::string TDbUserSys::GetDbUserFilename(std::string_view ADbUserFilePath) {
  return DbUserFileNameOf(OpenDbUserFile(ADbUserFilePath), ADbUserFilePath);
}

TDbUserSys::TDbUserSys(TDbUserCollection* Collection, std::string AFileName, std::unique_ptr<TIniFile> AIni)
    : TDbUser(Collection), FIniUserID(std::move(AIni)), FFileName(std::move(AFileName)) {
  FSections = FIniUserID.get();
}

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, std::string_view AUserName,
                               std::string_view ADbUserFilePath, TPoolType APoolType) {
  const os::TTrustedFile File = OpenDbUserFile(ADbUserFilePath);
  const std::string FileName = DbUserFileNameOf(File, ADbUserFilePath);
  if (FileName.empty()) {
    if (Collection == nullptr || Collection->Index() == -1)
      throw Exception(
          "TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, parent folder or "
          "'KALVERO_HOME' Env var!");
    return nullptr;
  }
  const int OldIndex = Collection != nullptr ? Collection->Index() : -1;
  // Read before the entry joins Collection: a file that cannot be read leaves it as it was.
  std::unique_ptr<TIniFile> Ini = ReadDbUserFile(File, FileName);
  std::unique_ptr<TDbUserSys> Entry(new TDbUserSys(Collection, FileName, std::move(Ini)));
  try {
    Entry->Read(AUserName, APoolType);
  } catch (...) {
    Entry.reset(); // leaves the list
    if (Collection != nullptr) Collection->SetIndex(OldIndex);
    throw;
  }
  return Entry.release(); // owned by Collection from here on
}

void TDbUserSys::Read(std::string_view AUserName, TPoolType APoolType) {
  TIniFile& Ini = *FIniUserID;
  std::string Host;
  std::string Db;
  switch (APoolType) {
  case TPoolType::ptNormal:
    Host = Ini.ReadString("Database", "ServerName", "");
    Db = Ini.ReadString("Database", "DatabaseName", "");
    break;
  case TPoolType::ptInterface:
    Host = Ini.ReadString("Database", "ServerName", "");
    Db = Ini.ReadString("Database", "IntDatabaseName", "");
    break;
  case TPoolType::ptKalveroOnline:
    Host = Ini.ReadString("Online", "ServerName", "");
    Db = Ini.ReadString("Online", "DatabaseName", "");
    break;
  case TPoolType::ptCustom:
  case TPoolType::ptNoHistory:
    break;
  }
  Params().Add("HostName=" + Host);
  Params().Add("Database=" + Db);
  if (Host.empty() || Db.empty())
    throw EKalveroException::CreateFmt("TDbUserSys", "Create",
                                       "Required %s information is missing!\r(%s=%s; %s=%s)",
                                       {"UserId.Sys", "HostName", Host, "Database", Db});
  std::string User =
      Ini.ValueExists("Database", "UserName") ? Ini.ReadString("Database", "UserName", "") : "SYSDBA";
  std::string Password = Ini.ValueExists("Database", "PassWord") ? Ini.ReadString("Database", "PassWord", "")
                                                                 : InstallationSecret("DefaultDbPassword");
  if (!AUserName.empty()) {
    User = std::string(AUserName);
    Password = InstallationSecret("SignedInUserDbPassword");
  }
  Params().Add("User_Name=" + User);
  Params().Add("Password=" + Password);
  if (auto* List = dynamic_cast<TDbUserCollection*>(Collection())) List->SetIndex(Index());
}

std::string TDbUserSys::BaseFolder() const {
  return ExtractFilePath(FFileName);
}

// --- TDbUserCollection ------------------------------------------------------------------------------------

TDbUserCollection::TDbUserCollection()
    : TCollection([](TCollection* C) -> TCollectionItem* { return new TDbUser(C); }) {}

TDbUser* TDbUserCollection::CurrentDbUser() const {
  if (FIndex < 0 || FIndex >= Count()) return nullptr;
  return Items(FIndex);
}

int TDbUserCollection::IndexOfDbUser(const TStrings& AParams) const {
  for (int I = Count() - 1; I >= 0; --I) {
    const TStringList& Mine = Items(I)->Params();
    bool Differs = false;
    for (int J = 0; J < AParams.Count() && !Differs; ++J) {
      const std::string Name = AParams.Names(J);
      const int K = Mine.IndexOfName(Name);
      if (K >= 0 && Mine.ValueFromIndex(K) != AParams.ValueFromIndex(J)) Differs = true;
    }
    if (!Differs) return I;
  }
  return -1;
}

int TDbUserCollection::Sync(const TStrings& AParams) {
  const int I = IndexOfDbUser(AParams);
  if (I >= 0) {
    FIndex = I;
    return I;
  }
  auto* Entry = AddItem<TDbUser>();
  Entry->Params().Assign(AParams);
  return Entry->Index();
}

} // namespace kalvero
