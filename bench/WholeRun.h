// What the whole-program benchmarks share: one timed run of a program as its own process, and the median.
#pragma once

#include "tests/support/ProductFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kalvero::bench {

struct TTimed {
  double Seconds;
  long PeakKb;
};

// Runs the program and times it; a failed run (exit code, or anything on stderr when AQuiet) ends the
// benchmark, since its figures would mean nothing.
inline TTimed Timed(const testing::TRunOptions& AOptions, const char* AWhat, bool AQuiet = false) {
  const auto start = std::chrono::steady_clock::now();
  const testing::TRunResult run = testing::RunProgram(AOptions);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (run.ExitCode != 0 || (AQuiet && !run.Stderr.empty())) {
    std::fprintf(stderr, "%s failed (%d): %s\n", AWhat, run.ExitCode, run.Stderr.c_str());
    std::exit(1);
  }
  return {seconds, run.PeakKb};
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace kalvero::bench
