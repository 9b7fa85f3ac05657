// Unit XState: the units of work. Every write runs as a named unit of work: Get takes a writable state from
// the state pool and begins its transaction, Drop commits or rolls back and gives the state back. Reads use
// the shared default state. TUnitOfWork is the guard that makes the bracket hard to get wrong: the work is
// committed only when the caller says so, and rolled back in every other case.
#pragma once

#include "data/DBState.h"

#include <string>
#include <string_view>

namespace kalvero {

// The class operations of a unit of work. The states handed out are pooled connection states.
class TXState {
public:
  TXState() = delete;

  // The shared read-only default state, connected.
  static TDbState* GetDefaultState();
  // Whether the default state has been made already; makes nothing.
  static bool GetDefaultStateAssigned();
  // A writable state for the unit of work AStateName (AState when given), with a transaction begun when
  // AStartTransaction. A state found still in a transaction is rolled back first (and logged).
  static TDbState* Get(std::string_view AStateName, TDbState* AState = nullptr, bool AStartTransaction = true,
                       bool Reserved = false);
  // Ends the unit of work: commit or roll back, and give the state back unless AKeepConnection.
  static void Drop(TDbState* AState, bool ACommit, bool AKeepConnection = false);
  static void StartTransaction(TDbState* AState, std::string_view AStateName = {});
  // Reconnects AState. The default state is refused while it is writable (single-user mode): a new session
  // would give up the database's one user slot, and another program could take it.
  static void Reconnect(TDbState* AState);
  // Whether the default state's server occurs (as a substring, without case) in the installation setting
  // HostedServerNames, resp. HostedServerNamesNO.
  static bool IsHosted();
  static bool IsHostedNO();
  // The test behind IsHosted, for a given server name and list.
  static bool ServerInList(std::string_view AServerName, std::string_view AList);
};

// One unit of work for the lifetime of the object: Get in the constructor; Commit ends it with a commit;
// leaving the scope without Commit (an exception, an early return) rolls it back. The state always goes
// back to the pool.
class TUnitOfWork {
public:
  explicit TUnitOfWork(std::string_view AStateName, bool AStartTransaction = true, bool Reserved = false);
  // Rolls back unless committed; a failure of that rollback is logged, never thrown.
  ~TUnitOfWork();
  TUnitOfWork(const TUnitOfWork&) = delete;
  TUnitOfWork& operator=(const TUnitOfWork&) = delete;

  // The state of the unit of work; null once it has ended.
  TDbState* State() const noexcept { return FState; }
  // Commits and gives the state back; raises what Drop raises (the state is given back all the same).
  void Commit();
  // Rolls back and gives the state back now.
  void Rollback();

private:
  void End(bool ACommit);
  TDbState* FState = nullptr;
  std::string FName;
};

} // namespace kalvero
