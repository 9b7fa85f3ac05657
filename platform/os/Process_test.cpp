/*
 * Runs real child processes through the start, capture and wait calls and compares their output,
 * exit codes and errno values. The tests need echo, sleep and /bin/sh on the machine. One child is
 * carried through a timeout, an abort and a signal in turn, as the first two leave it running. The
 * command-line test replaces a store shared by the whole process, so its look at the real
 * arguments has to come first.
 */
#include "platform/os/Process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace kalvero::os {
namespace {

TEST(Process, CaptureTakesArgumentsLiterally) {
  std::string out;
  int code = -1;
  // A shell metacharacter in an argument stays text.
  ASSERT_TRUE(RunCaptureOutput({"echo", "hi; echo injected", "$HOME"}, out, code));
  EXPECT_EQ(out, "hi; echo injected $HOME\n");
  EXPECT_EQ(code, 0);
  // The text leaves the child on standard error alone, so this shows that both streams are
  // captured.
  ASSERT_TRUE(RunCaptureOutput({"/bin/sh", "-c", "echo err >&2; exit 7"}, out, code));
  EXPECT_EQ(out, "err\n");
  EXPECT_EQ(code, 7);
}

TEST(Process, StartFailuresGiveTheReason) {
  int err = 0;
  EXPECT_EQ(StartProcess({"/no/such/program"}, {}, &err), -1);
  EXPECT_EQ(err, ENOENT);
  EXPECT_EQ(StartProcess({}, {}, &err), -1);
  EXPECT_EQ(err, EINVAL);
  std::string out;
  int code = 0;
  EXPECT_FALSE(RunCaptureOutput({"no-such-program-h9"}, out, code, &err));
  EXPECT_EQ(err, ENOENT);
}

TEST(Process, WaitHonoursTimeoutPumpAndSignals) {
  const pid_t pid = StartProcess({"sleep", "5"});
  ASSERT_GT(pid, 0);
  int code = 0;
  EXPECT_EQ(WaitForProcess(pid, code, 50, 10), TWaitResult::wrTimeout);
  int pumps = 0;
  // The pump returns true at counts 1 and 2 and false at 3, which ends the wait.
  EXPECT_EQ(WaitForProcess(pid, code, -1, 10, [&] { return ++pumps < 3; }), TWaitResult::wrAborted);
  EXPECT_EQ(pumps, 3);
  ::kill(pid, SIGTERM);
  EXPECT_EQ(WaitForProcess(pid, code), TWaitResult::wrExited);
  EXPECT_EQ(code, 128 + SIGTERM);
}

TEST(Process, WorkingFolderAndInheritedDescriptor) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  TProcessOptions options;
  options.WorkingDir = "/tmp";
  // The shell's ">&3" writes to the number given here, whatever number the pipe has in this
  // process.
  options.InheritFds = {{fds[1], 3}};
  int outPipe[2];
  ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
  options.StdoutFd = outPipe[1];
  const pid_t pid = StartProcess({"/bin/sh", "-c", "pwd; echo secret >&3"}, options);
  ::close(fds[1]);
  ::close(outPipe[1]);
  ASSERT_GT(pid, 0);
  int code = -1;
  EXPECT_EQ(WaitForProcess(pid, code), TWaitResult::wrExited);
  char buf[64] = {};
  // Seven bytes are "secret" and its line feed.
  EXPECT_EQ(::read(fds[0], buf, sizeof buf - 1), 7);
  EXPECT_STREQ(buf, "secret\n");
  char dir[64] = {};
  EXPECT_GT(::read(outPipe[0], dir, sizeof dir - 1), 0);
  EXPECT_EQ(std::string(dir), "/tmp\n");
  ::close(fds[0]);
  ::close(outPipe[0]);
}

TEST(Process, CommandLineStore) {
  EXPECT_FALSE(ParamStr(0).empty()); // read from the running process
  SetCommandLine({"prog", "/DEBUG", "x"});
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(1), "/DEBUG");
  EXPECT_EQ(ParamStr(3), "");
  EXPECT_EQ(ParamStr(-1), "");
}

} // namespace
} // namespace kalvero::os
