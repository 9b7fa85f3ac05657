#include "platform/sql/sqlite/RowsAhead.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/SqliteEngine.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kalvero::sql {

namespace {

constexpr const char* Backend = "SQLite";

// Rows in memory lie whole in chunks of this size (a longer row in one of its own): a chunk is given back as
// soon as its rows are handed out.
constexpr std::size_t ChunkBytes = 1 << 20;
// The file is written and read in pieces of this size.
constexpr std::size_t FileBufferBytes = 256 << 10;

// A row: its size in bytes (these 8 included), then each value: its storage class in one byte, then 8 bytes
// of number, or 8 bytes of length and the text's or blob's bytes; nothing for NULL.
constexpr std::size_t SizeBytes = 8;

std::string_view ColumnBytes(sqlite3_stmt* St, int I, int AType) {
  // SQLite's text is asked for before its length (which the text's encoding decides).
  const void* P = AType == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(St, I))
                                       : sqlite3_column_blob(St, I);
  const auto N = static_cast<std::size_t>(sqlite3_column_bytes(St, I));
  return {static_cast<const char*>(P), N};
}

} // namespace

TRowsAhead::TRowsAhead(TRowsAheadBudget& ABudget, std::size_t AColumns, std::string_view AStatement)
    : FBudget(ABudget), FColumns(AColumns), FStatement(AStatement) {}

TRowsAhead::~TRowsAhead() {
  for (const Chunk& C : FChunks) FBudget.Held -= C.Size;
  if (FFile >= 0) ::close(FFile); // unnamed: its space goes with it
}

std::size_t TRowsAhead::RowBytes(sqlite3_stmt* St) const {
  std::size_t N = SizeBytes;
  for (std::size_t C = 0; C < FColumns; ++C) {
    const int I = static_cast<int>(C);
    const int Type = sqlite3_column_type(St, I);
    N += 1;
    if (Type == SQLITE_INTEGER || Type == SQLITE_FLOAT)
      N += 8;
    else if (Type != SQLITE_NULL)
      N += 8 + ColumnBytes(St, I, Type).size();
  }
  return N;
}

template <class TSink> void TRowsAhead::WriteRow(sqlite3_stmt* St, std::uint64_t ABytes, TSink&& APut) const {
  char Head[16];
  std::memcpy(Head, &ABytes, SizeBytes);
  APut(Head, SizeBytes);
  for (std::size_t C = 0; C < FColumns; ++C) {
    const int I = static_cast<int>(C);
    const int Type = sqlite3_column_type(St, I);
    Head[0] = static_cast<char>(Type);
    if (Type == SQLITE_INTEGER) {
      const std::int64_t V = sqlite3_column_int64(St, I);
      std::memcpy(Head + 1, &V, 8);
      APut(Head, 9);
    } else if (Type == SQLITE_FLOAT) {
      const double V = sqlite3_column_double(St, I);
      std::memcpy(Head + 1, &V, 8);
      APut(Head, 9);
    } else if (Type == SQLITE_NULL) {
      APut(Head, 1);
    } else {
      const std::string_view B = ColumnBytes(St, I, Type);
      const std::uint64_t N = B.size();
      std::memcpy(Head + 1, &N, 8);
      APut(Head, 9);
      if (N > 0) APut(B.data(), B.size());
    }
  }
}

void TRowsAhead::Add(sqlite3_stmt* St) {
  const std::size_t Bytes = RowBytes(St);
  if (!FSpilling && (FChunks.empty() || FChunks.back().Size - FChunks.back().Used < Bytes)) {
    const std::size_t Size = std::max(Bytes, ChunkBytes);
    if (FBudget.Held + Size > FBudget.Limit) {
      FSpilling = true; // and so every row after it, so that the order holds
    } else {
      Chunk C;
      C.Data = std::make_unique_for_overwrite<char[]>(Size);
      C.Size = Size;
      FChunks.push_back(std::move(C));
      FBudget.Held += Size;
    }
  }
  if (!FSpilling) {
    Chunk& C = FChunks.back();
    char* Out = C.Data.get() + C.Used;
    WriteRow(St, Bytes, [&Out](const char* AData, std::size_t AN) {
      std::memcpy(Out, AData, AN);
      Out += AN;
    });
    C.Used += Bytes;
    return;
  }
  if (FFile < 0) OpenFile();
  WriteRow(St, Bytes, [this](const char* AData, std::size_t AN) { Put(AData, AN); });
  FRowEnd = FPut;
}

void TRowsAhead::Done() {
  if (FFile < 0) return;
  Flush();
  std::vector<char>().swap(FOut); // nothing more is written
}

void TRowsAhead::OpenFile() {
  FFolder = TemporaryFolder(); // SQLite's own
  // Unnamed from the start where the file system can: no other process ever finds it by a name.
  const auto Fail = [this](const char* AWhy) {
    throw EDatabaseError("unable to open a file in the temporary folder " + FFolder +
                             " for the rows read ahead (" + AWhy + ") [SQLite 14]",
                         SQLITE_CANTOPEN, "HY000", Backend, FStatement);
  };
  if (FFolder.empty()) Fail("no folder passed the rule for temporary files");
  const TTemporaryFileMade Named = TemporaryFilesNamed();
  int Fd = Named != nullptr ? -1 : ::open(FFolder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (Named != nullptr || (Fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))) {
    std::string Name = FFolder + "/kalvero-rows-XXXXXX";
    Fd = ::mkostemp(Name.data(), O_CLOEXEC);
    if (Fd >= 0) {
      if (Named != nullptr) Named(Name);
      ::unlink(Name.c_str());
      // Renamed or linked meanwhile, the file would outlive the process with the rows.
      struct stat St {};
      if (::fstat(Fd, &St) != 0 || St.st_nlink != 0) {
        ::close(Fd);
        Fail("the file keeps a name in the folder");
      }
    }
  }
  if (Fd < 0) Fail(std::strerror(errno));
  FFile = Fd;
  FOut.reserve(FileBufferBytes);
}

void TRowsAhead::Put(const char* AData, std::size_t ABytes) {
  if (ABytes >= FileBufferBytes) {
    Flush();
    WriteAll(AData, ABytes);
  } else {
    if (FOut.size() + ABytes > FileBufferBytes) Flush();
    FOut.insert(FOut.end(), AData, AData + ABytes);
  }
  FPut += ABytes;
}

void TRowsAhead::Flush() {
  if (!FOut.empty()) WriteAll(FOut.data(), FOut.size());
  FOut.clear();
  FFileEnd = FRowEnd; // every row put whole before now is in the file
}

void TRowsAhead::WriteAll(const char* AData, std::size_t ABytes) {
  if (TemporaryFileWritesFail()) FailWrite(ENOSPC);
  while (ABytes > 0) {
    const ssize_t N = ::write(FFile, AData, std::min<std::size_t>(ABytes, 1 << 30));
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) FailWrite(N < 0 ? errno : ENOSPC);
    AData += N;
    ABytes -= static_cast<std::size_t>(N);
  }
}

void TRowsAhead::FailWrite(int AErrno) const {
  const bool Full = AErrno == ENOSPC || AErrno == EDQUOT;
  const int Code = Full ? SQLITE_FULL : SQLITE_IOERR;
  throw EDatabaseError(std::string(Full ? "database or disk is full" : "disk I/O error") +
                           ": the rows read ahead cannot be kept in the temporary folder " + FFolder + " (" +
                           std::strerror(AErrno) + ") [SQLite " + std::to_string(Code) + "]",
                       Code, "HY000", Backend, FStatement);
}

bool TRowsAhead::Next(std::vector<TRawValue>& ARow) {
  while (!FChunks.empty()) {
    Chunk& C = FChunks.front();
    if (FReadAt < C.Used) {
      const char* Row = C.Data.get() + FReadAt;
      std::uint64_t Bytes = 0;
      std::memcpy(&Bytes, Row, SizeBytes);
      Parse(Row, ARow);
      FReadAt += static_cast<std::size_t>(Bytes);
      return true;
    }
    FBudget.Held -= C.Size;
    FChunks.pop_front();
    FReadAt = 0;
  }
  if (FFileRead == FFileEnd && FInAt == FIn.size()) return false;
  ReadFromFile(SizeBytes);
  std::uint64_t Bytes = 0;
  std::memcpy(&Bytes, FIn.data() + FInAt, SizeBytes);
  ReadFromFile(static_cast<std::size_t>(Bytes));
  Parse(FIn.data() + FInAt, ARow);
  FInAt += static_cast<std::size_t>(Bytes);
  return true;
}

void TRowsAhead::ReadFromFile(std::size_t ABytes) {
  const std::size_t Have = FIn.size() - FInAt;
  if (Have >= ABytes) return;
  // What is left moves to the front; a buffer grown for a long row is let go of again.
  const std::size_t Room = std::max(ABytes, FileBufferBytes);
  if (FIn.capacity() > 2 * Room) {
    std::vector<char> Smaller;
    Smaller.reserve(Room);
    Smaller.assign(FIn.begin() + static_cast<std::ptrdiff_t>(FInAt), FIn.end());
    FIn.swap(Smaller);
  } else {
    FIn.erase(FIn.begin(), FIn.begin() + static_cast<std::ptrdiff_t>(FInAt));
  }
  FInAt = 0;
  const std::size_t Want =
      static_cast<std::size_t>(std::min<std::uint64_t>(Room - Have, FFileEnd - FFileRead));
  const auto Fail = [this](const std::string& AWhy) {
    throw EDatabaseError(
        "disk I/O error: the rows read ahead cannot be read back from the temporary folder " + FFolder +
            " (" + AWhy + ") [SQLite 10]",
        SQLITE_IOERR, "HY000", Backend, FStatement);
  };
  if (Have + Want < ABytes) Fail("the file ends early");
  FIn.resize(Have + Want);
  for (std::size_t Got = 0; Got < Want;) {
    const ssize_t N = ::pread(FFile, FIn.data() + Have + Got, Want - Got, static_cast<off_t>(FFileRead));
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) Fail(std::strerror(errno));
    if (N == 0) Fail("the file ends early");
    Got += static_cast<std::size_t>(N);
    FFileRead += static_cast<std::uint64_t>(N);
  }
}

void TRowsAhead::Parse(const char* ARow, std::vector<TRawValue>& AOut) const {
  AOut.resize(FColumns);
  const char* P = ARow + SizeBytes;
  for (TRawValue& V : AOut) {
    V.Type = static_cast<unsigned char>(*P++);
    V.Bytes = {};
    if (V.Type == SQLITE_INTEGER) {
      std::memcpy(&V.Integer, P, 8);
      P += 8;
    } else if (V.Type == SQLITE_FLOAT) {
      std::memcpy(&V.Real, P, 8);
      P += 8;
    } else if (V.Type != SQLITE_NULL) {
      std::uint64_t N = 0;
      std::memcpy(&N, P, 8);
      P += 8;
      V.Bytes = std::string_view(P, static_cast<std::size_t>(N));
      P += N;
    }
  }
}

} // namespace kalvero::sql
