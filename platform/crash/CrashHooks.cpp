/*
 * Brings exceptions that nobody caught to one registered handler. RunGuarded and the terminate
 * handler both end in ReportException, which collects the stack, copies the handler under the lock
 * and calls the copy with the lock released. The message and class name are found by rethrowing
 * the exception and catching it by type.
 */
#include "platform/crash/CrashHooks.h"

#include "platform/crash/StackTrace.h"
#include "platform/rtl/Exception.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace kalvero::crash {
namespace {

std::mutex GLock;
TExceptionHandler GHandler;
// One flag per thread, so a report running on one thread does not send another thread's report to
// stderr. The handler may therefore run on several threads at once.
thread_local bool GInHandler = false;

void WriteToStderr(std::exception_ptr AException, const std::string& AStack, const char* AWhy) {
  const std::string message = ExceptionMessage(AException);
  std::fprintf(stderr, "%s: %s\nCall stack:\n%s", AWhy, message.c_str(), AStack.c_str());
  std::fflush(stderr);
}

// The runtime calls this with the escaped exception still current, if there is one. A terminate
// handler must not return, hence the abort.
[[noreturn]] void OnTerminate() {
  ReportException(std::current_exception());
  std::abort();
}

// From the recorder's own frame, or its caller's where it was inlined or is a tail call.
std::vector<std::uintptr_t> RecordStack() {
  return CaptureStack(0);
}

} // namespace

void SetExceptionHandler(TExceptionHandler AHandler) {
  std::lock_guard<std::mutex> guard(GLock);
  GHandler = std::move(AHandler);
}

bool HasExceptionHandler() {
  std::lock_guard<std::mutex> guard(GLock);
  return static_cast<bool>(GHandler);
}

void ReportException(std::exception_ptr AException) noexcept {
  std::string stack;
  // Failing to collect the stack must not cost the report; the text then stays empty.
  try {
    stack = CurrentStackText(1); // from the frame that reports it, not this one
  } catch (...) {
  }
  TExceptionHandler handler;
  {
    // With a copy, the handler can itself call SetExceptionHandler without locking GLock twice,
    // and replacing it meanwhile does not destroy the function being run.
    std::lock_guard<std::mutex> guard(GLock);
    handler = GHandler;
  }
  if (!handler || GInHandler) {
    WriteToStderr(AException, stack,
                  GInHandler ? "Exception while reporting an exception" : "Unhandled exception");
    return;
  }
  GInHandler = true;
  try {
    handler(AException, stack);
  } catch (...) {
    const std::string failure = ExceptionMessage(std::current_exception());
    std::fprintf(stderr, "The crash report could not be stored: %s\n", failure.c_str());
    WriteToStderr(AException, stack, "Unhandled exception");
  }
  // Reached after a failure too, since the catch above takes what the handler throws. Left set,
  // the flag would send later reports of this thread to stderr.
  GInHandler = false;
}

std::string ExceptionMessage(std::exception_ptr AException) {
  if (!AException) return "terminate called without an active exception";
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception (" + ExceptionClassName(AException) + ")";
  }
}

std::string ExceptionClassName(std::exception_ptr AException) {
  if (!AException) return {};
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& e) {
    return e.ClassName();
  } catch (...) {
    // A thrown value need not have a common base class, so the runtime is asked for its type. The
    // name comes mangled: an int is "i" until demangled.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return {};
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(type->name());
  }
}

void InstallTerminateHandler() {
  std::set_terminate(OnTerminate);
}

bool RunGuarded(const std::function<void()>& AWork) noexcept {
  try {
    AWork();
    return true;
  } catch (...) {
    ReportException(std::current_exception());
    return false;
  }
}

void RecordExceptionStacks(bool AOn) {
  SetExceptionStackRecorder(AOn ? RecordStack : nullptr);
}

} // namespace kalvero::crash
