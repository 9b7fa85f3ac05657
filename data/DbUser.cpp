#include "data/DbUser.h"

#include "core/FileLog.h"
#include "core/StringCL.h"
#include "core/SystemClassComponent.h"
#include "platform/os/Files.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/StrUtils.h"

#include <dlfcn.h>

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

std::string ModuleFolder() {
  Dl_info Info{};
  if (::dladdr(reinterpret_cast<void*>(&ModuleFolder), &Info) != 0 && Info.dli_fname != nullptr) {
    std::string Path = Info.dli_fname;
    if (Path.find('/') != std::string::npos) return ExtractFilePath(Path);
  }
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

std::string TDbUserSys::FindDbUserFile(std::string_view AFolder) {
  const std::string Found = os::FindNoCase(AFolder, DbUserFileName);
  return !Found.empty() && os::FileExists(Found) ? Found : std::string();
}

std::vector<std::string> TDbUserSys::DbUserSearchFolders() {
  const std::string Program = os::ProgramPath();
  std::vector<std::string> Folders{Program, ModuleFolder(), Program + "../", Program + "../../"};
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
  if (!ADbUserFilePath.empty()) {
    // The file name may differ in letter case from the one asked for (a copy named "userid.sys").
    if (!os::FileExists(ADbUserFilePath))
      if (std::string Found = os::FindPathNoCase(ADbUserFilePath); !Found.empty() && os::FileExists(Found))
        return Found;
    return std::string(ADbUserFilePath);
  }
  return FindDbUserFileIn(DbUserSearchFolders());
}

TDbUserSys::TDbUserSys(TDbUserCollection* Collection, std::string AFileName)
    : TDbUser(Collection), FIniUserID(std::make_unique<TIniFile>(AFileName)),
      FFileName(std::move(AFileName)) {
  FSections = FIniUserID.get();
}

TDbUserSys* TDbUserSys::Create(TDbUserCollection* Collection, std::string_view AUserName,
                               std::string_view ADbUserFilePath, TPoolType APoolType) {
  const std::string FileName = GetDbUserFilename(ADbUserFilePath);
  if (FileName.empty()) {
    if (Collection == nullptr || Collection->Index() == -1)
      throw Exception(
          "TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, parent folder or "
          "'KALVERO_HOME' Env var!");
    return nullptr;
  }
  const int OldIndex = Collection != nullptr ? Collection->Index() : -1;
  std::unique_ptr<TDbUserSys> Entry(new TDbUserSys(Collection, FileName));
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
