// The one error type of the SQL layer: the driver's native code, the server's message, the SQLSTATE where the
// back-end has one, the back-end's name and the statement that failed (passwords masked).
#pragma once

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

class EDatabaseError : public Exception {
public:
  EDatabaseError(std::string AMessage, int ANativeCode = 0, std::string ASqlState = {},
                 std::string ABackend = {}, std::string_view AStatement = {});

  int NativeCode() const noexcept { return FNativeCode; }
  const std::string& SqlState() const noexcept { return FSqlState; }
  const std::string& Backend() const noexcept { return FBackend; }
  // The statement as sent, with password values replaced by "***".
  const std::string& Statement() const noexcept { return FStatement; }
  void SetStatement(std::string_view AStatement);
  const char* ClassName() const noexcept override { return "EDatabaseError"; }

private:
  int FNativeCode;
  std::string FSqlState;
  std::string FBackend;
  std::string FStatement;
};

// Native codes the layer reports in the server's numbering, so that callers can classify errors without
// looking at texts.
inline constexpr int NativeLockTimeout = 1222;
inline constexpr int NativeServerNotFound = 17;
inline constexpr int NativeGeneralNetworkError = 11;
// The transaction cannot be kept: nothing but a rollback is taken until the client rolls back.
inline constexpr int NativeTransactionLost = 3930;
// A construct of the dialect that the SQLite back-end refuses to run.
inline constexpr int NativeNotSupported = 40001;
// Out of memory.
inline constexpr int NativeOutOfMemory = 701;
inline constexpr const char* OutOfMemoryText =
    "There is insufficient system memory in resource pool 'default' to run this query.";

// The exception being handled (call it in a catch block) as the layer's error: an EDatabaseError as it is,
// running out of memory as the server's 701, anything else with its text.
EDatabaseError CurrentDatabaseError(std::string ABackend, std::string_view AStatement);

// The server's text for a transaction the engine could not keep, after the error that ended it.
inline constexpr std::string_view TransactionLostText = " The transaction was rolled back.";

// AError, saying that the client's transaction was rolled back with it.
EDatabaseError TransactionLostError(const EDatabaseError& AError);

// The native code of the exception being handled (call it in a catch block), found without allocating: an
// EDatabaseError's own, NativeOutOfMemory for running out of memory, 0 for anything else.
int CurrentNativeCode() noexcept;

// The server's 701 made ahead of time, plainly and saying that the transaction was rolled back: what a
// handler raises where the error of the moment cannot be made for want of memory. Raising one copies nothing
// (the runtime's own record of an exception has a reserve of memory).
class TOutOfMemoryErrors {
public:
  explicit TOutOfMemoryErrors(std::string ABackend);

  [[noreturn]] void Raise(bool ATransactionLost) const;
  // Call in a catch block, once the state is right: the exception being handled as CurrentDatabaseError makes
  // it (an EDatabaseError raised again as it is), saying so where ATransactionLost; the error made ahead of
  // time where that cannot be made.
  [[noreturn]] void RaiseCurrent(std::string_view AStatement, bool ATransactionLost) const;

private:
  std::string FBackend;
  std::exception_ptr FPlain, FLost;
};

// For tests: allocations that fail as where memory is short. An operator new that asks AllocationFails (a
// test binary's does) throws std::bad_alloc for each of the AMany allocations of this thread that follow the
// next AAfter ones, and for each of at least ABytes while FailAllocationsFrom is set (0: none).
// AllocationsFailed: how many of this thread's allocations failed so far as one of those AMany.
void FailNextAllocations(int AMany, int AAfter = 0) noexcept;
void FailAllocationsFrom(std::size_t ABytes) noexcept;
bool AllocationFails(std::size_t ABytes) noexcept;
int AllocationsFailed() noexcept;

// Room for one more element, so that adding it cannot fail (where the state must change with a step that
// cannot be undone); doubled, so that adding n costs n.
template <class T> void RoomForOneMore(std::vector<T>& AItems) {
  if (AItems.size() == AItems.capacity()) AItems.reserve(std::max<std::size_t>(8, 2 * AItems.size()));
}

// Replaces the values that follow a password-like key ("Password=x;", "PWD={x}", "PASSWORD = 'x'") by "***".
// Key names containing "password", "passwd" or "pwd" count, in any letter case.
std::string MaskPasswords(std::string_view AText);

} // namespace kalvero::sql
