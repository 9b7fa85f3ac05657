// For the X11 tests: a child process that is ended at scope end, and the output of a shell command with a
// number read from it (xwininfo's fields).
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvero::testing {

// A child process, ended (SIGTERM) and reaped at scope end.
class TChild {
public:
  TChild(const std::vector<std::string>& AArgs, const std::map<std::string, std::string>& AEnv,
         const std::filesystem::path& ADir = {}) {
    FPid = fork();
    if (FPid == 0) {
      for (const auto& [name, value] : AEnv) setenv(name.c_str(), value.c_str(), 1);
      if (!ADir.empty() && chdir(ADir.c_str()) != 0) _exit(126);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      std::vector<char*> argv;
      for (const auto& a : AArgs) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TChild() {
    if (FPid > 0 && !FDone) {
      kill(FPid, SIGTERM);
      waitpid(FPid, nullptr, 0);
    }
  }
  pid_t Pid() const { return FPid; }
  bool Running() {
    if (FDone) return false;
    int status = 0;
    if (waitpid(FPid, &status, WNOHANG) == FPid) {
      FDone = true;
      FExit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !FDone;
  }
  int Wait() {
    while (Running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return FExit;
  }

private:
  pid_t FPid = -1;
  bool FDone = false;
  int FExit = -1;
};

inline std::string Capture(const std::string& ACommand) {
  std::string out;
  if (FILE* p = popen(ACommand.c_str(), "r")) {
    char buf[512];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline int Field(const std::string& AInfo, const std::string& AName) {
  std::smatch m;
  if (!std::regex_search(AInfo, m, std::regex(AName + ":\\s+(-?\\d+)"))) return -1;
  return std::stoi(m[1]);
}

} // namespace kalvero::testing
