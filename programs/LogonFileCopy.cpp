#include "programs/LogonFileCopy.h"

#include "platform/os/Files.h"
#include "platform/os/TrustedFile.h"
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace kalvero {
namespace {

// The keys that name a database; with the SQLite driver each is a file relative to the logon file's folder.
struct TDatabaseKey {
  const char* Section;
  const char* Ident;
};
constexpr TDatabaseKey DatabaseKeys[] = {
    {"Database", "DatabaseName"}, {"Database", "IntDatabaseName"}, {"Online", "DatabaseName"}};

// The relative SQLite database names of the logon file AIni (which lies at ASource), each as the absolute
// path it stands for.
std::vector<std::pair<TDatabaseKey, std::string>> AbsoluteDatabaseNames(TIniFile& AIni,
                                                                        const std::string& ASource) {
  std::vector<std::pair<TDatabaseKey, std::string>> result;
  // Raises for a file that cannot be read (FIFO, device, too large, ...).
  if (!SameText(AIni.ReadString("Database", "Driver", "ODBC"), "SQLite")) return result;
  // A bare file name has an empty folder part, which names the current folder.
  const std::string folder = std::filesystem::absolute(ASource).parent_path().lexically_normal().string();
  for (const TDatabaseKey& key : DatabaseKeys) {
    std::string name = AIni.ReadString(key.Section, key.Ident, "");
    std::erase(name, '[');
    std::erase(name, ']');
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!name.empty() && name.front() != '/')
      result.emplace_back(key, IncludeTrailingPathDelimiter(folder) + name);
  }
  return result;
}

// Copies the file AFrom (the logon file at ASource, or a path that reaches it) over ATarget with ANames
// written into the copy.
bool CopyWithNames(const std::string& AFrom, const std::string& ATarget,
                   const std::vector<std::pair<TDatabaseKey, std::string>>& ANames, std::string& AError) {
  if (ANames.empty()) return os::SafeCopyFile(AFrom, ATarget, true, &AError);
  const std::string temp = ExtractFilePath(ATarget) + ".UserId.Sys.keymender";
  if (!os::SafeCopyFile(AFrom, temp, true, &AError)) return false;
  try {
    TIniFile copy(temp);
    for (const auto& [key, name] : ANames) copy.WriteString(key.Section, key.Ident, name);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (::rename(temp.c_str(), ATarget.c_str()) != 0) {
    AError = SysErrorMessage(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

} // namespace

TLogonFileCopy CopyTrustedLogonFile(const std::string& ASource, const std::string& ATarget,
                                    std::string& AReason) {
  const os::TTrustedFile file(ASource, false);
  if (file.State() == os::TTrustedFile::TState::Missing) return TLogonFileCopy::NothingToCopy;
  if (!file.Opened()) {
    AReason = file.Why();
    return TLogonFileCopy::Refused;
  }
  // Everything comes from the file that was checked, through its descriptor: the name is not looked up again.
  try {
    std::string bytes;
    if (!file.Read(bytes, &AReason, IniFileCap)) return TLogonFileCopy::Failed;
    TIniFile ini(ASource, bytes);
    return CopyWithNames(file.DescriptorPath(), ATarget, AbsoluteDatabaseNames(ini, ASource), AReason)
               ? TLogonFileCopy::Copied
               : TLogonFileCopy::Failed;
  } catch (const std::exception& e) {
    AReason = e.what();
    return TLogonFileCopy::Failed;
  }
}

} // namespace kalvero
