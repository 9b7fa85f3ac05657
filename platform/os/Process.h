// Starting programs and waiting for them. Every start takes an argument vector and runs no shell, so no part
// of an argument is ever read as a command; the one place that wants a shell says so and passes
// {"/bin/sh", "-c", text} itself. Descriptors of this process are opened close-on-exec, so a child inherits
// only its standard handles and what AInheritFds names.
//
// Also the program's command line (ParamCount/ParamStr), kept once at start so that every unit reads the
// same arguments.
#pragma once

#include "platform/rtl/IOUtils.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace kalvero::os {

struct TProcessOptions {
  // The child's current folder; "" keeps ours.
  std::string WorkingDir;
  // Descriptors of ours that become the child's standard output and error (-1: inherit ours).
  int StdoutFd = -1;
  int StderrFd = -1;
  // {our descriptor, the child's number for it}: extra descriptors the child inherits.
  std::vector<std::pair<int, int>> InheritFds;
};

// Starts AArgv[0] (looked up in PATH when it holds no "/") with AArgv as its argument vector. Returns the
// process id, or -1 with AErrno set (ENOENT, EACCES, ENOEXEC, ...). An empty vector gives EINVAL.
pid_t StartProcess(const std::vector<std::string>& AArgv, const TProcessOptions& AOptions = {},
                   int* AErrno = nullptr);

enum class TWaitResult { wrExited, wrTimeout, wrAborted, wrFailed };

// Waits for a child started here. Polls every APollMs and calls APump between polls (when given); APump
// returns false to stop waiting (wrAborted). ATimeoutMs < 0 waits without limit. AExitCode is the exit
// status, or 128 + the signal number for a child ended by a signal (as a shell reports it). A child still
// running after a timeout or an abort is left running; a caller that stops waiting for it hands it to
// ReapWhenEnded.
TWaitResult WaitForProcess(pid_t APid, int& AExitCode, int ATimeoutMs = -1, int APollMs = 100,
                           const std::function<bool()>& APump = {});

// For a child started here that nobody waits for (any more): a background thread waits for that one process
// id, so the child leaves no zombie behind when it ends. Its status is then gone: the caller must not wait
// for APid again. Children of other code are never reaped here. Nothing for APid <= 0.
void ReapWhenEnded(pid_t APid);

// Starts the program with its standard output and error going into AOutput, reads until both are closed and
// waits for the end. False (with AErrno) when it could not be started.
bool RunCaptureOutput(const std::vector<std::string>& AArgv, std::string& AOutput, int& AExitCode,
                      int* AErrno = nullptr);

// True when AFileName names a regular file that this process may execute.
bool IsExecutableFile(std::string_view AFileName);

// The command line: ParamStr(0) is the program, 1..ParamCount() the arguments. Read from /proc/self/cmdline
// unless a program or test set it.
int ParamCount();
std::string ParamStr(int AIndex);
void SetCommandLine(std::vector<std::string> AArgs);

// Text of an errno value (one implementation, beside the whole-file reads).
using kalvero::SysErrorMessage;

} // namespace kalvero::os
