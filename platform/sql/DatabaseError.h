// The one error type of the SQL layer: the driver's native code, the server's message, the SQLSTATE where the
// back-end has one, the back-end's name and the statement that failed (passwords masked).
#pragma once

#include "platform/rtl/Exception.h"

#include <string>
#include <string_view>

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

// The exception being handled (call it in a catch block) as the layer's error: an EDatabaseError as it is,
// running out of memory as the server's 701, anything else with its text.
EDatabaseError CurrentDatabaseError(std::string ABackend, std::string_view AStatement);

// Replaces the values that follow a password-like key ("Password=x;", "PWD={x}", "PASSWORD = 'x'") by "***".
// Key names containing "password", "passwd" or "pwd" count, in any letter case.
std::string MaskPasswords(std::string_view AText);

} // namespace kalvero::sql
