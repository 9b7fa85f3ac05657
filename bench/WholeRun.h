// What the whole-program benchmarks share: one timed run of a program as its own process, and the median.
#pragma once

#include "tests/support/ProductFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace kalvero::bench {

struct TTimed {
  double Seconds;
  long PeakKb;
  double CpuSeconds; // user + system time of the child: steadier than wall time on a loaded machine
  long PageFaults; // the child's page faults (minor and major); each costs microseconds on a virtual machine
};

inline rusage Children() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage;
}

inline double CpuSeconds(const rusage& AUsage) {
  return static_cast<double>(AUsage.ru_utime.tv_sec + AUsage.ru_stime.tv_sec) +
         static_cast<double>(AUsage.ru_utime.tv_usec + AUsage.ru_stime.tv_usec) / 1e6;
}

// Runs the program and times it; a failed run (exit code, or anything on stderr when AQuiet) ends the
// benchmark, since its figures would mean nothing.
inline TTimed Timed(const testing::TRunOptions& AOptions, const char* AWhat, bool AQuiet = false) {
  const rusage before = Children();
  const auto start = std::chrono::steady_clock::now();
  const testing::TRunResult run = testing::RunProgram(AOptions);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const rusage after = Children();
  const double cpu = CpuSeconds(after) - CpuSeconds(before);
  const long faults = (after.ru_minflt + after.ru_majflt) - (before.ru_minflt + before.ru_majflt);
  if (run.ExitCode != 0 || (AQuiet && !run.Stderr.empty())) {
    std::fprintf(stderr, "%s failed (%d): %s\n", AWhat, run.ExitCode, run.Stderr.c_str());
    std::exit(1);
  }
  return {seconds, run.PeakKb, cpu, faults};
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace kalvero::bench
