#include "programs/keymender/PasswordHashJob.h"

#include "core/StringCL.h"
#include "data/BaseX.h"
#include "data/DBState.h"
#include "platform/os/Files.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <iostream>
#include <memory>

namespace kalvero {
namespace {

constexpr const char* LogonFileName = "UserId.Sys";

std::string LogonFileIn(const std::string& AFolder) {
  const std::string found = os::FindNoCase(AFolder, LogonFileName);
  return found.empty() ? IncludeTrailingPathDelimiter(AFolder) + LogonFileName : found;
}

} // namespace

void CopyGivenLogonFile(const std::vector<std::string>& AArgs, const std::string& AProgramFolder) {
  if (AArgs.empty() || AArgs[0].empty()) return;
  try {
    const std::string source = LogonFileIn(AArgs[0]);
    const std::string target = LogonFileIn(AProgramFolder);
    if (!AnsiSameText(source, target)) os::SafeCopyFile(source, target, true);
  } catch (...) {
    // The run goes on with the logon file beside the program.
  }
}

int UpdatePasswordHashes() {
  TDbState* state = nullptr;
  std::unique_ptr<TBaseQuery> query;
  int exitCode = 0;
  try {
    state = TXState::Get("Keymender", nullptr, true, false);
    query = std::make_unique<TBaseQuery>(nullptr, state);

    query->SQL().Add("SELECT SysColumns.Name FROM SysObjects INNER JOIN SysColumns ON SysColumns.Id = "
                     "SysObjects.ID AND SysColumns.Name = 'Obsolete_Passwd' WHERE SysObjects.Name = 'Personel' ");
    query->Open();
    if (!query->Eof()) {
      query->Close();
      query->SQL().Clear();
      query->SQL().Add("SELECT UserIDNumber, Obsolete_Passwd FROM dbo.Personel WHERE PasswordHash='' AND "
                       "Obsolete_Passwd IS NOT NULL AND Obsolete_Passwd<>'' ");
      query->Open();
      // One batch, one round trip: each hash is a quoted literal with its quotes doubled, the number an
      // integer literal, so no value can change what the statements do.
      std::string script;
      for (; !query->Eof(); query->Next()) {
        const std::string hash = TString::MakePasswordHash(query->Fields(1).AsString());
        script += "UPDATE dbo.Personel SET PasswordHash=" + QuotedStr(hash) +
                  " WHERE UserIDNumber=" + std::to_string(query->Fields(0).AsInt64()) + "\r\n";
      }
      query->Close();
      if (!script.empty()) {
        // The script goes in whole, CR LF and all, as one batch (not split into a line per statement).
        query->SQL().Clear();
        query->SQL().Add(script);
        query->ExecSQL(true);
      }
    }
    query.reset();
    TDbState* done = state;
    state = nullptr; // given back by Drop, whatever it raises
    TXState::Drop(done, true, false);
  } catch (const std::exception& e) {
    std::cerr << "Keymender: " << e.what() << std::endl;
    exitCode = 1;
  }
  query.reset();
  if (state) {
    try {
      TXState::Drop(state, false, false);
    } catch (const std::exception& e) {
      // The first error is what counts; the rollback's own failure must not hide it.
      std::cerr << "Keymender: rollback failed: " << e.what() << std::endl;
    }
  }
  return exitCode;
}

} // namespace kalvero
