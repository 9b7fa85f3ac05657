// Whole runs of Keymender against a separate minimal program that does the same job with raw sqlite3 and
// OpenSSL (bench/baseline/KeymenderBaseline.cpp), process to process, in the same run, on copies of one
// product database with 100,000 waiting staff rows. Prints the median wall time of each, their ratio, each
// program's page faults and peak resident memory (wait4's ru_maxrss), and checks that both wrote the same
// hashes.
//
// Keymender runs on an X server of the bench's own (Xvfb), as a user runs it on a display: its memory there
// is a few MB more than under Qt's offscreen platform, which it uses only where Xvfb is missing (it says so).
//
// Targets: Keymender takes at most 1.3 times the baseline's time, and its peak memory is at most 40 MB.
#include "bench/WholeRun.h"
#include "tests/support/ProductFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xvfb.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kalvero::bench::Median;
using kalvero::bench::Timed;
using kalvero::bench::TTimed;
using kalvero::testing::RunProgram;
using kalvero::testing::TProductFolder;
using kalvero::testing::TRunOptions;
using kalvero::testing::TRunResult;
using kalvero::testing::TSqliteFile;
using kalvero::testing::TTempDir;
using kalvero::testing::TXvfb;

namespace {

constexpr int Rows = 100000;
// Whole runs on a shared machine vary by 10-20% from one run to the next; the median of this many paired
// rounds moves by a few percent.
constexpr int Rounds = 11;
constexpr double TimeTarget = 1.3;
constexpr double MemoryTargetMb = 40;

std::string Hashes(const fs::path& ADb) {
  return TSqliteFile(ADb)
      .Value("SELECT group_concat(PasswordHash, ',') FROM (SELECT PasswordHash FROM Personel ORDER BY "
             "UserIDNumber)")
      .value_or("");
}

} // namespace

int main() {
  TTempDir root("keymender-bench-");
  const fs::path master = root.Path() / "master";
  fs::create_directory(master);
  {
    TProductFolder product(master, KEYMENDER_BIN, MAKE_PRODUCT_DB_BIN);
    TSqliteFile(product.Database()).AddWaitingStaff(Rows);
  }
  const TXvfb xvfb;
  std::printf("Keymender's display: %s\n",
              xvfb.Display().empty() ? "none (Qt's offscreen platform)" : ("Xvfb " + xvfb.Display()).c_str());
  std::vector<double> ours, raw, oursCpu, rawCpu, paired, oursFaults, rawFaults;
  long oursKb = 0, rawKb = 0;
  for (int round = 0; round < Rounds; ++round) {
    const fs::path dir = root.Path() / ("run" + std::to_string(round));
    fs::copy(master, dir, fs::copy_options::recursive);
    fs::copy_file(dir / "Product.db", dir / "Baseline.db");
    const TProductFolder product(dir, KEYMENDER_BIN, TProductFolder::KeepDatabase);

    TRunOptions keymender;
    keymender.Args = {product.Program().string()};
    keymender.Env = product.Environment();
    if (!xvfb.Display().empty()) {
      keymender.Env["DISPLAY"] = xvfb.Display();
      keymender.Env["QT_QPA_PLATFORM"] = "xcb";
    }
    keymender.WorkDir = dir;
    TRunOptions baseline;
    baseline.Args = {KEYMENDER_BASELINE_BIN, (dir / "Baseline.db").string()};
    baseline.WorkDir = dir;
    // Alternate the order so that neither always runs on a warmer cache.
    TTimed k{}, b{};
    if (round % 2 == 0) {
      k = Timed(keymender, "Keymender");
      b = Timed(baseline, "the baseline");
    } else {
      b = Timed(baseline, "the baseline");
      k = Timed(keymender, "Keymender");
    }
    ours.push_back(k.Seconds);
    oursCpu.push_back(k.CpuSeconds);
    rawCpu.push_back(b.CpuSeconds);
    raw.push_back(b.Seconds);
    paired.push_back(k.Seconds / b.Seconds); // the two ran back to back, on the machine as it was then
    oursFaults.push_back(static_cast<double>(k.PageFaults));
    rawFaults.push_back(static_cast<double>(b.PageFaults));
    oursKb = std::max(oursKb, k.PeakKb);
    rawKb = std::max(rawKb, b.PeakKb);

    if (Hashes(dir / "Product.db") != Hashes(dir / "Baseline.db")) {
      std::fprintf(stderr, "the two programs wrote different hashes\n");
      return 1;
    }
  }
  const double a = Median(ours), b = Median(raw), ratio = Median(paired), peakMb = oursKb / 1024.0;
  std::printf("rows: %d, rounds: %d (median)\n"
              "Keymender (whole process):       %.3f s, peak %.1f MB\n"
              "baseline (raw sqlite3 + OpenSSL): %.3f s, peak %.1f MB\n"
              "time ratio, median of the rounds' ratios: %.2f (target at most %.1f: %s); ratio of the "
              "medians: %.2f\n"
              "Keymender peak memory: %.1f MB (target at most %.0f MB: %s)\n",
              Rows, Rounds, a, peakMb, b, rawKb / 1024.0, ratio, TimeTarget,
              ratio <= TimeTarget ? "met" : "missed", a / b, peakMb, MemoryTargetMb,
              peakMb <= MemoryTargetMb ? "met" : "missed");
  // CPU time (user + system) as a second view: on a loaded machine it moves less than wall time.
  std::printf("CPU time: Keymender %.3f s, baseline %.3f s, ratio %.2f\n", Median(oursCpu), Median(rawCpu),
              Median(oursCpu) / Median(rawCpu));
  std::printf("page faults: Keymender %.0f, baseline %.0f\n", Median(oursFaults), Median(rawFaults));
  return 0;
}
