// The rows an open cursor reads ahead when its transaction must give up the snapshot the cursor reads, to
// take the write lock. They are kept as SQLite gave them (each value's storage class and bytes), so that they
// are read into values later exactly as the cursor's own rows are. A connection keeps at most its budget of
// them in memory (RowsAheadInMemoryBytes), whatever the number of its cursors; a cursor's rows beyond its
// share wait in an unnamed file of the temporary folder that only this process can read, and are handed out
// in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace kalvero::sql {

inline constexpr std::size_t RowsAheadInMemoryBytes = 64 << 20;

// One value as SQLite gave it: its storage class (SQLITE_INTEGER, ...) and its number or bytes.
struct TRawValue {
  int Type = 0;
  std::int64_t Integer = 0;
  double Real = 0;
  std::string_view Bytes; // of a TEXT (UTF-8) or BLOB
};

// The memory a connection's rows read ahead may take, and what its cursors hold of it.
struct TRowsAheadBudget {
  std::size_t Limit = RowsAheadInMemoryBytes;
  std::size_t Held = 0;
};

class TRowsAhead {
public:
  // AStatement: the cursor's, named by the errors; it outlives this object.
  TRowsAhead(TRowsAheadBudget& ABudget, std::size_t AColumns, std::string_view AStatement);
  ~TRowsAhead();
  TRowsAhead(const TRowsAhead&) = delete;
  TRowsAhead& operator=(const TRowsAhead&) = delete;

  // Keeps the row St stands on. A temporary folder that cannot take it raises EDatabaseError (13 where it is
  // full); the rows kept before it stay.
  void Add(sqlite3_stmt* St);
  // After the last Add: what waits to be written goes to the file (raising as Add does).
  void Done();
  // The next row kept, in the order kept; its values hold until the next call. False after the last.
  bool Next(std::vector<TRawValue>& ARow);

private:
  struct Chunk {
    std::unique_ptr<char[]> Data;
    std::size_t Size = 0;
    std::size_t Used = 0;
  };

  std::size_t RowBytes(sqlite3_stmt* St) const;
  template <class TSink> void WriteRow(sqlite3_stmt* St, std::uint64_t ABytes, TSink&& APut) const;
  void OpenFile();
  void Put(const char* AData, std::size_t ABytes);
  void Flush();
  void WriteAll(const char* AData, std::size_t ABytes);
  [[noreturn]] void FailWrite(int AErrno) const;
  void ReadFromFile(std::size_t ABytes);
  void Parse(const char* ARow, std::vector<TRawValue>& AOut) const;

  TRowsAheadBudget& FBudget;
  std::size_t FColumns;
  std::string_view FStatement;
  // Rows in memory, whole in their chunk; the front one is being read from FReadAt on.
  std::deque<Chunk> FChunks;
  std::size_t FReadAt = 0;
  // Rows in the file, from the first that did not fit on: written through FOut, read through FIn.
  bool FSpilling = false;
  int FFile = -1;
  std::string FFolder;
  std::vector<char> FOut;     // written in pieces of a bounded size; a long value goes to the file at once
  std::uint64_t FPut = 0;     // the bytes put so far, written or waiting in FOut
  std::uint64_t FRowEnd = 0;  // the end of the last row put whole
  std::uint64_t FFileEnd = 0; // the end of the last row written whole: what is read back
  std::uint64_t FFileRead = 0;
  std::vector<char> FIn; // read from the file and not handed out yet, from FInAt on
  std::size_t FInAt = 0;
};

} // namespace kalvero::sql
