// Unit DBProcess: queries on the server's process list behind a database state: a state's last error and
// process number, the connections to a database, and the process that blocks a given one, with the message
// that tells the user a folio is locked.
#pragma once

#include "data/BaseX.h"

#include <functional>
#include <string>
#include <string_view>

namespace kalvero {

class TDbProcess : public TBaseQuery {
public:
  explicit TDbProcess(TComponent* AOwner, TDbState* AState = nullptr);

  static constexpr const char* StaticClassName() { return "TDbProcess"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The waits of TraceProcessInfo; tests replace it so that they do not wait.
  static std::function<void(int AMilliseconds)> Sleep;

  // Binds the query to AState and reads its last error and process number: the error, 0 without a row,
  // -1 (and SPId -1) when it cannot be read. Never raises; the query is closed afterwards.
  int GetErrorStatus(TDbState* AState);
  void SelectErrorStatus();
  // The connections of the product's desktop modules to the database; the module names come from the logon
  // file ([Database] ProductModules, a comma list). Without names no connection is listed.
  void SelectKalveroConnections(std::string_view ADatabaseName);
  // Every connection to the database except the one of the query's own state.
  void SelectAllConnections(std::string_view ADatabaseName);
  // The process that blocks SPId (parameter spid bound, query prepared).
  void SelectProcessInfo(int SPId);
  // Looks for the process blocking SPId up to ten times; the tries left (9 when the first found it, 0 when
  // none did). The query stays open on the row found.
  int TraceProcessInfo(int SPId);
  // The three-line message naming the blocking process; empty while the query is closed.
  std::string GetLockInfo() const;
  std::string LockInfo() const { return GetLockInfo(); }

  int Error() const noexcept { return FError; }
  int SPId() const noexcept { return FSPId; }

private:
  int FError = 0;
  int FSPId = 0;
};

} // namespace kalvero
