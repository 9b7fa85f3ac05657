#include "platform/sql/sqlite/SqliteEngine.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace kalvero::sql {

namespace {

// SQLite keeps a statement journal (and a temporary database's journal) in memory as one piece of up to
// StatementJournalInMemory bytes, and moves it to a temporary file in one write of that piece when it grows
// past it. The system's file layer ("unix") writes at most 128 KB - 1 bytes in a call: it cuts a longer
// length to its remainder modulo 128 KB, and reports the write that then makes no progress as a full disk. So
// a journal kept in memory beyond 128 KB could never move to its file, and the statement that took it past
// StatementJournalInMemory failed with "database or disk is full" (SQLITE_FULL). This layer hands the
// writes to those journals' files to the system's layer in pieces it takes; every other file (the database,
// its WAL and shared memory) is the system layer's own file, without a call in between.
constexpr int WritePiece = 64 << 10;

sqlite3_vfs* System = nullptr;
std::atomic<bool> FailWrites{false};
std::atomic<TTemporaryFileMade> NamedFileMade{nullptr};
sqlite3_vfs Layer{};
// The temporary folder chosen once (see TemporaryFolder); empty where none passed. A buffer of its own, not
// sqlite3_temp_directory, which a pragma could free.
char Chosen[PATH_MAX] = {};

// A journal's file: the system layer's file sits right after it, in the space SQLite gives (szOsFile).
struct JournalFile {
  sqlite3_file Base;
  sqlite3_file* Real;
};

sqlite3_file* RealOf(sqlite3_file* AFile) {
  return reinterpret_cast<JournalFile*>(AFile)->Real;
}

int JournalWrite(sqlite3_file* AFile, const void* AData, int AAmount, sqlite3_int64 AOffset) {
  if (FailWrites.load(std::memory_order_relaxed)) return SQLITE_FULL;
  sqlite3_file* R = RealOf(AFile);
  const char* P = static_cast<const char*>(AData);
  while (AAmount > 0) {
    const int Piece = std::min(AAmount, WritePiece);
    if (const int Rc = R->pMethods->xWrite(R, P, Piece, AOffset); Rc != SQLITE_OK) return Rc;
    P += Piece;
    AOffset += Piece;
    AAmount -= Piece;
  }
  return SQLITE_OK;
}

// Version 1: a journal is neither memory-mapped nor shared.
const sqlite3_io_methods JournalMethods = {
    1,
    [](sqlite3_file* F) { return RealOf(F)->pMethods->xClose(RealOf(F)); },
    [](sqlite3_file* F, void* B, int N, sqlite3_int64 O) {
      return RealOf(F)->pMethods->xRead(RealOf(F), B, N, O);
    },
    JournalWrite,
    [](sqlite3_file* F, sqlite3_int64 S) { return RealOf(F)->pMethods->xTruncate(RealOf(F), S); },
    [](sqlite3_file* F, int Flags) { return RealOf(F)->pMethods->xSync(RealOf(F), Flags); },
    [](sqlite3_file* F, sqlite3_int64* S) { return RealOf(F)->pMethods->xFileSize(RealOf(F), S); },
    [](sqlite3_file* F, int L) { return RealOf(F)->pMethods->xLock(RealOf(F), L); },
    [](sqlite3_file* F, int L) { return RealOf(F)->pMethods->xUnlock(RealOf(F), L); },
    [](sqlite3_file* F, int* R) { return RealOf(F)->pMethods->xCheckReservedLock(RealOf(F), R); },
    [](sqlite3_file* F, int Op, void* A) { return RealOf(F)->pMethods->xFileControl(RealOf(F), Op, A); },
    [](sqlite3_file* F) { return RealOf(F)->pMethods->xSectorSize(RealOf(F)); },
    [](sqlite3_file* F) { return RealOf(F)->pMethods->xDeviceCharacteristics(RealOf(F)); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

int Open(sqlite3_vfs*, const char* AName, sqlite3_file* AFile, int AFlags, int* AOutFlags) {
  // A file without a name is a temporary one, which the system's layer names in sqlite3_temp_directory: where
  // no folder passed, it would name it in a folder of its own search, one the rule refused.
  if (AName == nullptr && Chosen[0] == '\0') {
    AFile->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  if ((AFlags & (SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TEMP_JOURNAL)) == 0)
    return System->xOpen(System, AName, AFile, AFlags, AOutFlags);
  auto* J = reinterpret_cast<JournalFile*>(AFile);
  J->Real = reinterpret_cast<sqlite3_file*>(J + 1);
  J->Real->pMethods = nullptr;
  const int Rc = System->xOpen(System, AName, J->Real, AFlags, AOutFlags);
  // A file the system's layer opened, even when it then failed, is closed through this one.
  J->Base.pMethods = J->Real->pMethods != nullptr ? &JournalMethods : nullptr;
  return Rc;
}

// Everything but opening a file is the system layer's, called with its own object.
void MakeLayer() {
  Layer.iVersion = std::min(System->iVersion, 3);
  Layer.szOsFile = static_cast<int>(sizeof(JournalFile)) + System->szOsFile;
  Layer.mxPathname = System->mxPathname;
  Layer.zName = SqliteFileLayer;
  Layer.xOpen = Open;
  Layer.xDelete = [](sqlite3_vfs*, const char* N, int S) { return System->xDelete(System, N, S); };
  Layer.xAccess = [](sqlite3_vfs*, const char* N, int F, int* R) { return System->xAccess(System, N, F, R); };
  Layer.xFullPathname = [](sqlite3_vfs*, const char* N, int Size, char* Out) {
    return System->xFullPathname(System, N, Size, Out);
  };
  if (System->xDlOpen != nullptr) {
    Layer.xDlOpen = [](sqlite3_vfs*, const char* N) { return System->xDlOpen(System, N); };
    Layer.xDlError = [](sqlite3_vfs*, int N, char* Out) { System->xDlError(System, N, Out); };
    Layer.xDlSym = [](sqlite3_vfs*, void* H, const char* S) { return System->xDlSym(System, H, S); };
    Layer.xDlClose = [](sqlite3_vfs*, void* H) { System->xDlClose(System, H); };
  }
  Layer.xRandomness = [](sqlite3_vfs*, int N, char* Out) { return System->xRandomness(System, N, Out); };
  Layer.xSleep = [](sqlite3_vfs*, int Us) { return System->xSleep(System, Us); };
  Layer.xCurrentTime = [](sqlite3_vfs*, double* T) { return System->xCurrentTime(System, T); };
  Layer.xGetLastError = [](sqlite3_vfs*, int N, char* Out) { return System->xGetLastError(System, N, Out); };
  if (Layer.iVersion >= 2)
    Layer.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* T) {
      return System->xCurrentTimeInt64(System, T);
    };
  if (Layer.iVersion >= 3) {
    Layer.xSetSystemCall = [](sqlite3_vfs*, const char* N, sqlite3_syscall_ptr P) {
      return System->xSetSystemCall(System, N, P);
    };
    Layer.xGetSystemCall = [](sqlite3_vfs*, const char* N) { return System->xGetSystemCall(System, N); };
    Layer.xNextSystemCall = [](sqlite3_vfs*, const char* N) { return System->xNextSystemCall(System, N); };
  }
}

} // namespace

std::string BareParameters(std::string_view ASql) {
  if (ASql.find('?') == std::string_view::npos) return {};
  // The bytes the walk stops at; every other byte is passed over with one look-up, as most of a statement's
  // text is names, words and blanks.
  static constexpr std::array<bool, 256> Stops = [] {
    std::array<bool, 256> A{};
    for (const char C : std::string_view("'\"`[-/:@$?")) A[static_cast<unsigned char>(C)] = true;
    return A;
  }();
  std::string Out;
  std::size_t Copied = 0; // ASql up to here is in Out
  long long Highest = 0;  // the highest number taken so far
  const std::size_t N = ASql.size();
  for (std::size_t I = 0; I < N;) {
    while (I < N && !Stops[static_cast<unsigned char>(ASql[I])]) ++I;
    if (I == N) break;
    const char C = ASql[I];
    const char Next = I + 1 < N ? ASql[I + 1] : '\0';
    if (C == '\'' || C == '"' || C == '`' || C == '[') {
      // A doubled quote inside reads as two quoted parts in a row: the same bytes skipped.
      I = ASql.find(C == '[' ? ']' : C, I + 1);
      if (I == std::string_view::npos) break;
      ++I;
    } else if (C == '-' && Next == '-') {
      I = ASql.find('\n', I);
    } else if (C == '/' && Next == '*') {
      I = ASql.find("*/", I + 2);
      if (I != std::string_view::npos) I += 2;
    } else if (C == ':' || C == '@' || C == '$') {
      return {};
    } else if (C != '?') {
      ++I;
    } else {
      std::size_t J = I + 1;
      long long Number = 0;
      while (J < N && ASql[J] >= '0' && ASql[J] <= '9') {
        if (Number < (1LL << 40)) Number = Number * 10 + (ASql[J] - '0');
        ++J;
      }
      if (J == I + 1) {
        ++Highest;
      } else {
        if (Number == Highest + 1) {
          if (Copied == 0) Out.reserve(N);
          Out.append(ASql.substr(Copied, I + 1 - Copied));
          Copied = J;
        }
        Highest = std::max(Highest, Number);
      }
      I = J;
    }
  }
  if (Copied == 0) return {};
  Out.append(ASql.substr(Copied));
  return Out;
}

void FailTemporaryFileWrites(bool AFail) {
  FailWrites.store(AFail, std::memory_order_relaxed);
}

bool TemporaryFileWritesFail() {
  return FailWrites.load(std::memory_order_relaxed);
}

void NameTemporaryFiles(TTemporaryFileMade AMade) {
  NamedFileMade.store(AMade, std::memory_order_relaxed);
}

TTemporaryFileMade TemporaryFilesNamed() {
  return NamedFileMade.load(std::memory_order_relaxed);
}

std::string TemporaryFolderOf(std::span<const char* const> AFolders) {
  char Real[PATH_MAX];
  for (const char* Dir : AFolders) {
    // A link is judged by the folder it leads to, and that folder's own path is the one used, so that the
    // link changed later cannot move the files.
    struct stat St {};
    if (Dir == nullptr || *Dir == '\0' || ::realpath(Dir, Real) == nullptr || ::stat(Real, &St) != 0 ||
        !S_ISDIR(St.st_mode))
      continue;
    // In a folder that another user owns, or that others may write to without its sticky bit, they could
    // rename a file between its making and its unlink, and keep it with the rows it holds.
    const bool Owned = St.st_uid == ::geteuid() || St.st_uid == 0;
    const bool OthersRename = (St.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (St.st_mode & S_ISVTX) == 0;
    if (Owned && !OthersRename && ::faccessat(AT_FDCWD, Real, W_OK | X_OK, AT_EACCESS) == 0) return Real;
  }
  return {};
}

const char* TemporaryFolder() {
  ConfigureSqlite();
  return Chosen;
}

void ConfigureSqlite() {
  static std::once_flag Once;
  std::call_once(Once, [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, StatementJournalInMemory);
    // In SQLite's own order of search; sqlite3_mprintf starts SQLite, so this comes after its settings.
    const char* const Folders[] = {sqlite3_temp_directory,
                                   std::getenv("SQLITE_TMPDIR"),
                                   std::getenv("TMPDIR"),
                                   "/var/tmp",
                                   "/usr/tmp",
                                   "/tmp",
                                   "."};
    const std::string Folder = TemporaryFolderOf(Folders);
    if (char* Copy = Folder.empty() ? nullptr : sqlite3_mprintf("%s", Folder.c_str())) {
      sqlite3_free(sqlite3_temp_directory);
      sqlite3_temp_directory = Copy;
      std::memcpy(Chosen, Folder.c_str(), Folder.size() + 1); // realpath's, within PATH_MAX
    }
    // The default, so that every connection of the process runs with it (an ODBC driver's SQLite too), as
    // every one runs with the in-memory size above.
    System = sqlite3_vfs_find(nullptr);
    if (System == nullptr) return;
    MakeLayer();
    sqlite3_vfs_register(&Layer, 1);
  });
}

} // namespace kalvero::sql
