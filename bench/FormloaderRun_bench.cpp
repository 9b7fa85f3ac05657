// Whole runs of Formloader against a separate minimal program that does the same job with raw sqlite3 and
// POSIX files (bench/baseline/FormloaderBaseline.cpp: read the file, update the blob, rename), process to
// process, in the same run, on copies of one product folder with 1,000 waiting templates of 1 MB each. Prints
// the median wall time of each, their ratio and the peak resident memory (wait4's ru_maxrss) of Formloader's
// first run, of a second run over the stored documents and of a first run over 100 templates, and checks
// that both programs stored the same documents.
//
// Targets: Formloader takes at most 1.3 times the baseline's time, and its peak memory does not grow with
// the number of templates.
#include "bench/WholeRun.h"
#include "tests/e2e/FormloaderFixture.h"
#include "tests/support/TempDir.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kalvero::testing;
using kalvero::bench::Median;
using kalvero::bench::TTimed;

namespace {

// Formloader must say nothing on stderr: a line there is a skipped template.
TTimed Timed(const TRunOptions& AOptions, const char* AWhat) {
  return kalvero::bench::Timed(AOptions, AWhat, true);
}

constexpr int Templates = 1000;
constexpr int FewTemplates = 100;
constexpr std::size_t TemplateBytes = 1 << 20;
constexpr int Rounds = 5;
constexpr double TimeTarget = 1.3;

// A product folder with ACount waiting templates and their files of TemplateBytes each.
void MakeFolder(const fs::path& AFolder, int ACount) {
  fs::create_directory(AFolder);
  TFormloaderFolder product(AFolder, FORMLOADER_BIN, MAKE_PRODUCT_DB_BIN);
  std::mt19937_64 random(ACount);
  std::string bytes(TemplateBytes, '\0');
  TSqliteFile db(product.Database());
  db.Exec("BEGIN");
  for (int n = 1; n <= ACount; ++n) {
    AddTemplate(db, n, "Template" + std::to_string(n));
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      const std::uint64_t v = random();
      std::memcpy(bytes.data() + i, &v, 8);
    }
    WriteFile(product.Templates() / ("Template" + std::to_string(n) + ".rtf"), bytes);
  }
  db.Exec("COMMIT");
}

// Formloader copied into AFolder, run there with the folder's own settings files.
TRunOptions FormloaderIn(const fs::path& AFolder) {
  TRunOptions o;
  o.Args = {(AFolder / "Formloader").string()};
  o.Env = {{"KALVERO_CONFIG", (AFolder / "kalvero.conf").string()},
           {"KALVERO_REGISTRY", (AFolder / "registry").string()}};
  o.WorkDir = AFolder;
  return o;
}

std::string Digest(const fs::path& ADb) {
  // The stored documents' sizes and a cheap checksum per row, in key order.
  return TSqliteFile(ADb)
      .Value(
          "SELECT group_concat(x, ',') FROM (SELECT TemplateNumber || ':' || length(Blob) || ':' || "
          "hex(substr(Blob, 1, 16)) || hex(substr(Blob, -16)) AS x FROM Templates ORDER BY TemplateNumber)")
      .value_or("");
}

} // namespace

int main() {
  TTempDir root("formloader-bench-");
  const fs::path master = root.Path() / "master";
  MakeFolder(master, Templates);
  std::vector<double> ours, raw, oursCpu, rawCpu, paired;
  long firstKb = 0, secondKb = 0, rawKb = 0;
  double second = 0;
  for (int round = 0; round < Rounds; ++round) {
    const fs::path mine = root.Path() / "formloader", theirs = root.Path() / "baseline";
    fs::copy(master, mine, fs::copy_options::recursive);
    fs::copy(master, theirs, fs::copy_options::recursive);
    TRunOptions baseline;
    baseline.Args = {FORMLOADER_BASELINE_BIN, theirs.string()};
    // Alternate the order so that neither always runs on a warmer cache.
    TTimed f{}, b{};
    if (round % 2 == 0) {
      f = Timed(FormloaderIn(mine), "Formloader");
      b = Timed(baseline, "the baseline");
    } else {
      b = Timed(baseline, "the baseline");
      f = Timed(FormloaderIn(mine), "Formloader");
    }
    ours.push_back(f.Seconds);
    oursCpu.push_back(f.CpuSeconds);
    rawCpu.push_back(b.CpuSeconds);
    raw.push_back(b.Seconds);
    paired.push_back(f.Seconds / b.Seconds); // the two ran back to back, on the machine as it was then
    firstKb = std::max(firstKb, f.PeakKb);
    rawKb = std::max(rawKb, b.PeakKb);
    if (Digest(mine / "Product.db") != Digest(theirs / "Product.db") ||
        FileNames(mine / "Templates" / "Templates_Transferred_To_Database").size() != Templates) {
      std::fprintf(stderr, "the two programs stored different documents\n");
      return 1;
    }
    if (round == 0) {
      const TTimed again = Timed(FormloaderIn(mine), "Formloader's second run");
      second = again.Seconds;
      secondKb = again.PeakKb;
    }
    fs::remove_all(mine);
    fs::remove_all(theirs);
  }
  const fs::path few = root.Path() / "few";
  MakeFolder(few, FewTemplates);
  const TTimed small = Timed(FormloaderIn(few), "Formloader on few templates");

  const double a = Median(ours), b = Median(raw), ratio = Median(paired);
  std::printf("templates: %d of %zu bytes, rounds: %d (median)\n"
              "Formloader (whole process):   %.3f s, peak %.1f MB\n"
              "baseline (raw sqlite3 + files): %.3f s, peak %.1f MB\n"
              "time ratio, median of the rounds' ratios: %.2f (target at most %.1f: %s); ratio of the "
              "medians: %.2f\n"
              "Formloader peak memory: first run %.1f MB, second run over stored documents %.1f MB (%.3f s), "
              "first run over %d templates %.1f MB\n",
              Templates, TemplateBytes, Rounds, a, firstKb / 1024.0, b, rawKb / 1024.0, ratio, TimeTarget,
              ratio <= TimeTarget ? "met" : "missed", a / b, firstKb / 1024.0, secondKb / 1024.0, second,
              FewTemplates, small.PeakKb / 1024.0);
  // CPU time (user + system) as a second view: on a loaded machine it moves less than wall time.
  std::printf("CPU time: Formloader %.3f s, baseline %.3f s, ratio %.2f\n", Median(oursCpu), Median(rawCpu),
              Median(oursCpu) / Median(rawCpu));
  return 0;
}
