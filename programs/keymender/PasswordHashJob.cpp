#include "programs/keymender/PasswordHashJob.h"

#include "programs/LogonFileCopy.h"

#include "core/StringCL.h"
#include "data/BaseX.h"
#include "data/DBState.h"
#include "data/DbUser.h"
#include "data/XState.h"
#include "platform/os/Console.h"
#include "platform/os/Files.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace kalvero {
namespace {

constexpr const char* LogonFileName = "UserId.Sys";

std::string LogonFileIn(const std::string& AFolder) {
  const std::string found = os::FindNoCase(AFolder, LogonFileName);
  return found.empty() ? IncludeTrailingPathDelimiter(AFolder) + LogonFileName : found;
}

// The UPDATEs go to the server in batches of this many, all in the unit of work's one transaction: the rows
// are read as they come, and neither they nor the whole script are ever held at once. Each batch keeps a copy
// of every page it changes until it ends (its statement journal), so a batch of a few hundred rows costs less
// memory than one of thousands, and no time.
constexpr std::size_t RowsPerBatch = 512;
// Room for one UPDATE of a batch (AppendUpdate): its words, a hash of 64 hex digits, a number of up to 19
// digits and CR LF. Less would have the script grow to twice its room during the first batch.
constexpr std::size_t ScriptBytesPerRow = 38 + 64 + 21 + 19 + 2;

// Appends "UPDATE dbo.Personel SET PasswordHash='<hash>' WHERE UserIDNumber=<number>" and CR LF, the hash
// quoted as QuotedStr quotes it.
void AppendUpdate(std::string& AScript, std::string_view AHash, std::int64_t ANumber) {
  AScript += "UPDATE dbo.Personel SET PasswordHash='";
  // A made hash has no quote; only a stored value taken over as a hash might.
  for (std::size_t from = 0;;) {
    const std::size_t quote = AHash.find('\'', from);
    if (quote == std::string_view::npos) {
      AScript.append(AHash.substr(from));
      break;
    }
    AScript.append(AHash.substr(from, quote + 1 - from));
    AScript += '\'';
    from = quote + 1;
  }
  AScript += "' WHERE UserIDNumber=";
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, ANumber).ptr;
  AScript.append(digits, end);
  AScript += "\r\n";
}

// A file or folder name as stderr shows it: the name is the user's argument or found on disk, and may hold
// bytes that would steer the terminal.
std::string Quoted(std::string_view AName) {
  return "\"" + EscapedForMessage(AName) + "\"";
}

// The logon file the run uses when the given one is not taken.
std::string FallbackText() {
  const std::string used = TDbUserSys::GetDbUserFilename("");
  return used.empty() ? "and no other \"UserId.Sys\" is found" : "using " + Quoted(used) + " instead";
}

} // namespace

void CopyGivenLogonFile(const std::vector<std::string>& AArgs, const std::string& AProgramFolder) {
  if (AArgs.empty() || AArgs[0].empty()) return;
  try {
    const std::string folder = AArgs[0];
    const std::string source = os::FindNoCase(folder, LogonFileName);
    const std::string target = LogonFileIn(AProgramFolder);
    if (!source.empty() && AnsiSameText(source, target)) return;
    // The given folder is checked as any other that lends a logon file: a file another user could have put
    // there would hand the installation's login to that user's server.
    std::string error;
    const TLogonFileCopy copied =
        source.empty() ? TLogonFileCopy::NothingToCopy : CopyTrustedLogonFile(source, target, error);
    if (copied == TLogonFileCopy::NothingToCopy)
      // A mistyped folder, an option such as --help, or a folder of that name must not pass unnoticed.
      os::WriteError("Keymender", Quoted(folder) + " holds no \"UserId.Sys\"; " + FallbackText());
    else if (copied != TLogonFileCopy::Copied)
      os::WriteError("Keymender", Quoted(source) + " cannot be copied (" + EscapedForMessage(error) + "); " +
                                      FallbackText());
  } catch (...) {
    // The run goes on with the logon file beside the program.
  }
}

int UpdatePasswordHashes() {
  try {
    TUnitOfWork work("Keymender");
    {
      TBaseQuery query(nullptr, work.State());
      query.SQL().Add(
          "SELECT SysColumns.Name FROM SysObjects INNER JOIN SysColumns ON SysColumns.Id = "
          "SysObjects.ID AND SysColumns.Name = 'Obsolete_Passwd' WHERE SysObjects.Name = 'Personel' ");
      query.Open();
      // Without the plain column there is nothing to do and nothing to keep: the unit of work rolls back.
      if (query.Eof()) return 0;
      query.Close();
      query.SQL().Clear();
      query.SQL().Add("SELECT UserIDNumber, Obsolete_Passwd FROM dbo.Personel WHERE PasswordHash='' AND "
                      "Obsolete_Passwd IS NOT NULL AND Obsolete_Passwd<>'' ");
      query.SetForwardOnly(true); // each row goes once its statement is written
      query.Open();
      TBaseQuery update(nullptr, work.State());
      // Each hash is a quoted literal with its quotes doubled, the number an integer literal, so no value
      // can change what the statements do.
      std::string script;
      script.reserve(RowsPerBatch * ScriptBytesPerRow);
      std::string hash;
      std::size_t written = 0;
      for (; !query.Eof(); query.Next()) {
        const Variant& plain = query.Fields(1);
        if (plain.Kind() == TVarKind::String)
          TString::MakePasswordHash(plain.Get<std::string>(), hash);
        else
          TString::MakePasswordHash(plain.AsString(), hash);
        AppendUpdate(script, hash, query.Fields(0).AsInt64());
        // A batch goes in whole, CR LF and all (not split into a line per statement), and without a copy.
        if (++written % RowsPerBatch == 0) {
          update.ExecDirect(script);
          script.clear();
        }
      }
      query.Close();
      if (!script.empty()) update.ExecDirect(script);
    } // the query goes before the commit gives its state back
    work.Commit();
    return 0;
  } catch (const std::exception& e) {
    os::WriteError("Keymender", e.what());
    return 1;
  }
}

} // namespace kalvero
