// Where exceptions that nobody caught end up: the terminate handler, guarded entry points of threads and
// programs, and (in the GUI programs) the toolkit's event dispatch. Each passes the exception to one handler
// that the program registers (the crash-report handler); without one, or when the handler itself fails, the
// exception's message and the stack go to stderr so that nothing is lost silently.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace kalvero::crash {

// The exception (null when terminate was called without one) and the reporting thread's stack as text.
using TExceptionHandler = std::function<void(std::exception_ptr AException, const std::string& AThreadStack)>;

// Registers the handler; an empty one removes it.
void SetExceptionHandler(TExceptionHandler AHandler);
bool HasExceptionHandler();

// Reports AException through the handler. Never throws. A failure inside the handler, or a second
// exception reported from within the handler on the same thread, goes to stderr instead.
void ReportException(std::exception_ptr AException) noexcept;

// The message of an exception: what() of a std::exception, else a fixed text.
std::string ExceptionMessage(std::exception_ptr AException);
// The exception's dynamic class name (demangled); empty for null.
std::string ExceptionClassName(std::exception_ptr AException);

// Installs the terminate handler: the exception is reported, then the process aborts as before.
void InstallTerminateHandler();

// Runs AWork and reports what escapes from it (a thread's body, a program's main work); returns false when
// something escaped.
bool RunGuarded(const std::function<void()>& AWork) noexcept;

// Makes kalvero::Exception record the stack where it is made, so that a report shows where it came from
// and not only where it was caught.
void RecordExceptionStacks(bool AOn);

} // namespace kalvero::crash
