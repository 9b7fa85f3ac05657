// For the end-to-end tests and the benchmarks: a product folder as a user sets one up (the program copied in,
// "UserId.Sys" naming a SQLite product database beside it, an installation-settings file), and running a
// program in it as its own process.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvero::testing {

// How a program run ended.
struct TRunResult {
  int ExitCode = -1;  // the exit code, or 128 + the signal
  long PeakKb = 0;    // the process's peak resident memory (ru_maxrss)
  std::string Stderr; // what it wrote to stderr
};

struct TRunOptions {
  std::vector<std::string> Args; // Args[0] is the program
  std::map<std::string, std::string> Env;
  std::filesystem::path WorkDir; // empty: the current folder
  bool DropRoot = false;         // run as "nobody" when started as root
  unsigned TimeoutSeconds = 120; // the program is killed after this (a hang is a failure, not a wait)
};

// Runs a program as its own process and waits for it.
inline TRunResult RunProgram(const TRunOptions& AOptions) {
  int err[2];
  if (::pipe(err) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::close(err[0]);
    ::close(err[1]);
    for (const auto& [name, value] : AOptions.Env) ::setenv(name.c_str(), value.c_str(), 1);
    if (!AOptions.WorkDir.empty() && ::chdir(AOptions.WorkDir.c_str()) != 0) _exit(126);
    if (AOptions.DropRoot && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(126);
    ::alarm(AOptions.TimeoutSeconds); // survives exec: SIGALRM ends a program that hangs
    std::vector<char*> argv;
    for (const auto& a : AOptions.Args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(err[1]);
  TRunResult result;
  char buf[4096];
  for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (result.Stderr.size() < (1u << 20)) result.Stderr.append(buf, static_cast<std::size_t>(n));
  }
  ::close(err[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.PeakKb = usage.ru_maxrss;
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// A SQLite database, opened for the duration of the object.
class TSqliteFile {
public:
  explicit TSqliteFile(const std::filesystem::path& APath) {
    if (sqlite3_open(APath.c_str(), &FDb) != SQLITE_OK)
      throw std::runtime_error("cannot open " + APath.string());
    // The programs under test, and a test's other writers, hold the database's locks now and then: a check
    // waits for them as a user's tool would, however slow the machine.
    sqlite3_busy_timeout(FDb, 60000);
  }
  ~TSqliteFile() { sqlite3_close(FDb); }
  TSqliteFile(const TSqliteFile&) = delete;
  TSqliteFile& operator=(const TSqliteFile&) = delete;

  void Exec(const std::string& ASql) {
    char* err = nullptr;
    if (sqlite3_exec(FDb, ASql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string text = err ? err : "error";
      sqlite3_free(err);
      throw std::runtime_error(text + ": " + ASql);
    }
  }
  // The first column of the first row as text, or nothing for NULL or no row.
  std::optional<std::string> Value(const std::string& ASql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(FDb, ASql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string(sqlite3_errmsg(FDb)) + ": " + ASql);
    std::optional<std::string> result;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    // A read that failed is no answer of "nothing".
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
      throw std::runtime_error(std::string(sqlite3_errstr(rc)) + ": " + ASql);
    return result;
  }
  // ARows staff rows numbered from 1 whose plain password ("Secret<n>") waits for its hash, in one
  // transaction; the table gets its plain-password column first, as an older database has it.
  void AddWaitingStaff(int ARows) {
    Exec("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(20)");
    Exec("BEGIN");
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(
        FDb, "INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash) VALUES (?1, ?2, '')", -1,
        &ins, nullptr);
    for (int i = 1; i <= ARows; ++i) {
      const std::string plain = "Secret" + std::to_string(i);
      sqlite3_bind_int(ins, 1, i);
      sqlite3_bind_text(ins, 2, plain.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Exec("COMMIT");
  }

private:
  sqlite3* FDb = nullptr;
};

// A product folder: the program beside "UserId.Sys" (SQLite, DatabaseName=Product.db, relative) and a new
// product database, plus an installation-settings file and a registry folder of its own.
class TProductFolder {
public:
  // A folder set up before (copied as a whole) keeps its database.
  enum TKeep { KeepDatabase };

  // AFolder must exist; AProgram is copied into it; AMakeProductDb makes the database.
  TProductFolder(const std::filesystem::path& AFolder, const std::string& AProgram,
                 const std::string& AMakeProductDb)
      : TProductFolder(AFolder, AProgram, KeepDatabase) {
    TRunOptions make;
    make.Args = {AMakeProductDb, Database().string()};
    if (RunProgram(make).ExitCode != 0) throw std::runtime_error("the product database could not be made");
  }
  TProductFolder(const std::filesystem::path& AFolder, const std::string& AProgram, TKeep)
      : FFolder(AFolder), FProgram(AFolder / std::filesystem::path(AProgram).filename()) {
    std::filesystem::copy_file(AProgram, FProgram, std::filesystem::copy_options::overwrite_existing);
    WriteLogonFile(FFolder, "Product.db");
    std::ofstream(FFolder / "kalvero.conf") << "[Installation]\n";
    // Qt wants a private runtime folder, as a desktop session has one; without it, it says so on stderr.
    std::filesystem::create_directories(FFolder / "runtime");
    std::filesystem::permissions(FFolder / "runtime", std::filesystem::perms::owner_all);
  }

  const std::filesystem::path& Folder() const { return FFolder; }
  const std::filesystem::path& Program() const { return FProgram; }
  std::filesystem::path Database() const { return FFolder / "Product.db"; }

  static void WriteLogonFile(const std::filesystem::path& AFolder, const std::string& ADatabase) {
    std::ofstream(AFolder / "UserId.Sys", std::ios::trunc)
        << "[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=" << ADatabase
        << "\r\nUserName=kalvero\r\nPassWord=\r\n";
  }

  // The settings every run gets: its own installation settings, registry and runtime folder, and no waiting
  // for clicks.
  std::map<std::string, std::string> Environment() const {
    return {{"KALVERO_CONFIG", (FFolder / "kalvero.conf").string()},
            {"KALVERO_REGISTRY", (FFolder / "registry").string()},
            {"XDG_RUNTIME_DIR", (FFolder / "runtime").string()},
            {"KALVERO_NONINTERACTIVE", "1"}};
  }

  // Runs the program in the folder with AArgs; AEnv adds to (or overrides) Environment().
  TRunResult Run(const std::vector<std::string>& AArgs = {},
                 const std::map<std::string, std::string>& AEnv = {}, bool ADropRoot = false) const {
    TRunOptions options;
    options.Args = {FProgram.string()};
    options.Args.insert(options.Args.end(), AArgs.begin(), AArgs.end());
    options.Env = Environment();
    for (const auto& [name, value] : AEnv) options.Env[name] = value;
    options.WorkDir = FFolder;
    options.DropRoot = ADropRoot;
    return RunProgram(options);
  }

private:
  std::filesystem::path FFolder;
  std::filesystem::path FProgram;
};

} // namespace kalvero::testing
