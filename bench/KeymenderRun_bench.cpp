// Whole runs of Keymender on 100,000 waiting staff rows against a minimal program doing the same job with the
// raw sqlite3 API and OpenSSL (one prepared UPDATE per row, one transaction), in the same run on copies of one
// database. Prints both times, their ratio and Keymender's peak memory.
#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Rows = 100000;

void Check(int ARc, sqlite3* ADb, const char* AWhat) {
  if (ARc != SQLITE_OK && ARc != SQLITE_DONE && ARc != SQLITE_ROW)
    throw std::runtime_error(std::string(AWhat) + ": " + sqlite3_errmsg(ADb));
}

void Exec(sqlite3* ADb, const char* ASql) { Check(sqlite3_exec(ADb, ASql, nullptr, nullptr, nullptr), ADb, ASql); }

int Spawn(const std::vector<std::string>& AArgs, const fs::path& ADir, long* APeakKb) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(ADir.c_str()) != 0) _exit(126);
    setenv("KALVERO_CONFIG", (ADir / "kalvero.conf").c_str(), 1);
    setenv("KALVERO_REGISTRY", (ADir / "registry").c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : AArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (APeakKb) *APeakKb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The same job written directly: lower-case (the bench passwords are ASCII), UTF-16LE, SHA-256, upper hex.
void Baseline(const fs::path& ADb) {
  sqlite3* db = nullptr;
  Check(sqlite3_open(ADb.c_str(), &db), db, "open");
  Exec(db, "BEGIN");
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* update = nullptr;
  Check(sqlite3_prepare_v2(db,
                           "SELECT UserIDNumber, Obsolete_Passwd FROM Personel WHERE PasswordHash='' AND "
                           "Obsolete_Passwd IS NOT NULL AND Obsolete_Passwd<>''",
                           -1, &select, nullptr),
        db, "prepare select");
  Check(sqlite3_prepare_v2(db, "UPDATE Personel SET PasswordHash=?1 WHERE UserIDNumber=?2", -1, &update, nullptr), db,
        "prepare update");
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::vector<std::pair<long long, std::string>> work;
  while (sqlite3_step(select) == SQLITE_ROW)
    work.emplace_back(sqlite3_column_int64(select, 0), reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
  for (const auto& [number, plain] : work) {
    std::string wide;
    for (char c : plain) {
      wide += static_cast<char>((c >= 'A' && c <= 'Z') ? c + 32 : c);
      wide += '\0';
    }
    unsigned char digest[32];
    unsigned int len = 0;
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    EVP_DigestUpdate(ctx, wide.data(), wide.size());
    EVP_DigestFinal_ex(ctx, digest, &len);
    static const char* hex = "0123456789ABCDEF";
    char text[64];
    for (int i = 0; i < 32; ++i) text[2 * i] = hex[digest[i] >> 4], text[2 * i + 1] = hex[digest[i] & 15];
    sqlite3_bind_text(update, 1, text, 64, SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, number);
    Check(sqlite3_step(update), db, "update");
    sqlite3_reset(update);
  }
  EVP_MD_CTX_free(ctx);
  sqlite3_finalize(select);
  sqlite3_finalize(update);
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

std::string Digest(const fs::path& ADb) {
  sqlite3* db = nullptr;
  sqlite3_open(ADb.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT group_concat(PasswordHash, ',') FROM (SELECT PasswordHash FROM Personel ORDER BY 1)",
                     -1, &st, nullptr);
  std::string all;
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
    all = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return all;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace

int main() {
  char tmpl[] = "/tmp/keymender-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const fs::path root = tmpl;
  const fs::path master = root / "master.db";
  if (Spawn({MAKE_PRODUCT_DB_BIN, master.string()}, root, nullptr) != 0) return 1;
  {
    sqlite3* db = nullptr;
    sqlite3_open(master.c_str(), &db);
    Exec(db, "ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(20)");
    Exec(db, "BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash) VALUES (?1, ?2, '')", -1,
                       &ins, nullptr);
    for (int i = 1; i <= Rows; ++i) {
      const std::string plain = "Secret" + std::to_string(i);
      sqlite3_bind_int(ins, 1, i);
      sqlite3_bind_text(ins, 2, plain.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Exec(db, "COMMIT");
    sqlite3_close(db);
  }
  std::vector<double> ours, raw;
  long peakKb = 0;
  for (int round = 0; round < 3; ++round) {
    const fs::path dir = root / ("run" + std::to_string(round));
    fs::create_directories(dir);
    fs::copy_file(master, dir / "Product.db");
    fs::copy_file(master, dir / "Baseline.db");
    fs::copy_file(KEYMENDER_BIN, dir / "Keymender");
    std::ofstream(dir / "UserId.Sys") << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=Product.db\r\n";
    std::ofstream(dir / "kalvero.conf") << "[Installation]\n";

    auto t0 = Clock::now();
    long kb = 0;
    if (Spawn({(dir / "Keymender").string()}, dir, &kb) != 0) {
      std::fprintf(stderr, "Keymender failed\n");
      return 1;
    }
    ours.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    peakKb = std::max(peakKb, kb);

    t0 = Clock::now();
    Baseline(dir / "Baseline.db");
    raw.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

    if (Digest(dir / "Product.db") != Digest(dir / "Baseline.db")) {
      std::fprintf(stderr, "the two runs wrote different hashes\n");
      return 1;
    }
  }
  const double a = Median(ours), b = Median(raw);
  std::printf("rows: %d\nKeymender (whole process): %.3f s\nraw sqlite3 + OpenSSL:     %.3f s\nratio: %.2f\n"
              "Keymender peak memory: %.1f MB\n",
              Rows, a, b, a / b, peakKb / 1024.0);
  fs::remove_all(root);
  return 0;
}
