/*
 * Starts child processes, waits for them or collects their output, and gives access to the
 * program's own command line. StartProcess hands out a process id that still has to be waited for:
 * by WaitForProcess with a time limit, or by ReapWhenEnded in the background. RunCaptureOutput
 * does the whole sequence itself and blocks until the output ends. The command line is the only
 * state kept here; it is read once from /proc or set by the caller, and a mutex guards it.
 */
#include "platform/os/Process.h"

#include "platform/os/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kalvero::os {

namespace {

// An exit with 3 gives 3, and an end by signal 9 gives 128 + 9 = 137, as shells report it.
int StatusToExitCode(int AStatus) {
  if (WIFEXITED(AStatus)) return WEXITSTATUS(AStatus);
  if (WIFSIGNALED(AStatus)) return 128 + WTERMSIG(AStatus);
  return -1;
}

std::mutex GCommandLineLock;
// Empty means not read yet. A list set through SetCommandLine, even one without entries, keeps
// /proc from being read.
std::optional<std::vector<std::string>> GCommandLine;

std::vector<std::string> ReadProcCmdline() {
  std::vector<std::string> args;
  std::string bytes;
  if (!TryReadFileBytes("/proc/self/cmdline", bytes)) return args;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Each argument ends with a zero byte, and empty ones are kept: "a", zero, zero, "b", zero
    // gives "a", "" and "b".
    std::size_t end = bytes.find('\0', pos);
    if (end == std::string::npos) end = bytes.size();
    args.emplace_back(bytes, pos, end - pos);
    pos = end + 1;
  }
  return args;
}

std::vector<std::string> CommandLine() {
  std::lock_guard lock(GCommandLineLock);
  if (!GCommandLine) GCommandLine = ReadProcCmdline();
  // Returns a copy, made while the lock is held, so callers can use it while another thread sets a
  // new list.
  return *GCommandLine;
}

} // namespace

pid_t StartProcess(const std::vector<std::string>& AArgv, const TProcessOptions& AOptions, int* AErrno) {
  auto fail = [&](int AErr) {
    if (AErrno) *AErrno = AErr;
    return pid_t(-1);
  };
  if (AArgv.empty() || AArgv[0].empty()) return fail(EINVAL);

  std::vector<char*> argv;
  argv.reserve(AArgv.size() + 1);
  // The pointers refer to the caller's strings, which must stay unchanged until the spawn call
  // returns. The cast only satisfies its char* signature.
  for (const auto& a : AArgv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // Move inherited descriptors out of the way of the child's numbers first, so that one dup2 never
  // overwrites another's source; the copies are close-on-exec and closed again below.
  std::vector<int> temps;
  std::vector<std::pair<int, int>> moves;
  for (const auto& [ours, theirs] : AOptions.InheritFds) {
    // Take the pairs 5 to 3 and 3 to 4: done directly, the first dup2 would overwrite 3 before it
    // was copied to 4. With copies numbered 64 or higher as the sources, the order no longer
    // matters.
    const int tmp = ::fcntl(ours, F_DUPFD_CLOEXEC, 64);
    if (tmp < 0) {
      const int err = errno;
      for (int t : temps) ::close(t);
      return fail(err);
    }
    temps.push_back(tmp);
    moves.emplace_back(tmp, theirs);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 leaves close-on-exec off on the new number, so a pipe opened with O_CLOEXEC still reaches
  // the child under it.
  if (AOptions.StdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, AOptions.StdoutFd, STDOUT_FILENO);
  if (AOptions.StderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, AOptions.StderrFd, STDERR_FILENO);
  // Runs after the two above, so a pair that names the child's 1 or 2 takes precedence over
  // StdoutFd or StderrFd.
  for (const auto& [from, to] : moves) posix_spawn_file_actions_adddup2(&actions, from, to);
  if (!AOptions.WorkingDir.empty())
    posix_spawn_file_actions_addchdir_np(&actions, AOptions.WorkingDir.c_str());

  pid_t pid = -1;
  // As in a shell, a name without a slash is sought along PATH.
  const bool search = AArgv[0].find('/') == std::string::npos;
  const int rc = search ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                        : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  for (int t : temps) ::close(t);
  // The spawn functions return the error number and do not report it through errno.
  if (rc != 0) return fail(rc);
  return pid;
}

// AExitCode is set only for wrExited. After wrTimeout or wrAborted the child still runs and the
// caller still has to reap it.
TWaitResult WaitForProcess(pid_t APid, int& AExitCode, int ATimeoutMs, int APollMs,
                           const std::function<bool()>& APump) {
  using clock = std::chrono::steady_clock;
  // A negative timeout means no limit, and the deadline is then not used. Zero gives one check of
  // the child and then wrTimeout.
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(ATimeoutMs, 0));
  const int step = std::max(APollMs, 1);
  while (true) {
    int status = 0;
    const pid_t r = ::waitpid(APid, &status, WNOHANG);
    if (r == APid) {
      AExitCode = StatusToExitCode(status);
      return TWaitResult::wrExited;
    }
    if (r < 0 && errno != EINTR) return TWaitResult::wrFailed;
    // Tested after waitpid, so a child that has already ended counts as exited even when the time
    // is up.
    if (ATimeoutMs >= 0 && clock::now() >= deadline) return TWaitResult::wrTimeout;
    auto pause = std::chrono::milliseconds(step);
    // Shortens the last sleep to the time left. The cast cuts fractions off, so with 0.4 ms left
    // it gives 0, and the added millisecond keeps the loop from spinning.
    if (ATimeoutMs >= 0)
      pause = std::min(pause, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()) +
                                  std::chrono::milliseconds(1));
    std::this_thread::sleep_for(pause);
    if (APump && !APump()) return TWaitResult::wrAborted;
  }
}

void ReapWhenEnded(pid_t APid) {
  // waitpid takes 0 and negative numbers as groups of children and could collect the status of
  // another one.
  if (APid <= 0) return;
  // One thread per child, blocked in waitpid on that process id alone, so no other child's status is taken.
  // Detached: a program that ends before its child simply leaves the child to init.
  try {
    std::thread([APid] {
      while (::waitpid(APid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the child is at least reaped if it has ended already.
    ::waitpid(APid, nullptr, WNOHANG);
  }
}

bool RunCaptureOutput(const std::vector<std::string>& AArgv, std::string& AOutput, int& AExitCode,
                      int* AErrno) {
  AOutput.clear();
  AExitCode = -1;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    if (AErrno) *AErrno = errno;
    return false;
  }
  TProcessOptions options;
  // Both streams share one pipe, so AOutput holds them mixed in the order written.
  options.StdoutFd = fds[1];
  options.StderrFd = fds[1];
  const pid_t pid = StartProcess(AArgv, options, AErrno);
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return false;
  }
  char buf[4096];
  // Reads before waiting, because a child that fills the pipe would block and never end. The loop
  // finishes once all write ends are closed, which is why the parent's own was closed right after
  // the start.
  while (true) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    AOutput.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  AExitCode = StatusToExitCode(status);
  // True says that the program ran, not that it succeeded; that is for AExitCode to tell.
  return true;
}

bool IsExecutableFile(std::string_view AFileName) {
  const std::string name(AFileName);
  struct stat st {};
  // Folders often carry the execute bit too, so access alone would accept them.
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(name.c_str(), X_OK) == 0;
}

int ParamCount() {
  const auto args = CommandLine();
  // The program's name at index 0 is not counted: "prog", "a", "b" gives 2, and ParamStr(2) is
  // "b".
  return args.empty() ? 0 : static_cast<int>(args.size()) - 1;
}

std::string ParamStr(int AIndex) {
  const auto args = CommandLine();
  if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= args.size()) return {};
  return args[static_cast<std::size_t>(AIndex)];
}

void SetCommandLine(std::vector<std::string> AArgs) {
  std::lock_guard lock(GCommandLineLock);
  GCommandLine = std::move(AArgs);
}

} // namespace kalvero::os
