// SQLite has no call that tells where a statement keeps its program, registers and values. Their places in
// its statement object are those of SQLite 3.40 on a 64-bit machine, taken only from that version, and only
// from an object that shows its connection and its count of parameters where the public calls say. Anywhere
// else the statement object alone is fetched. A wrong guess would cost only useless fetches: the fields are
// read from within the object, and the addresses found in them are only fetched, never read.
#include "platform/sql/sqlite/StatementPrefetch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kalvero::sql {

namespace {

// struct Vdbe of SQLite 3.40 (64-bit pointers, ynVar an int as SQLITE_MAX_VARIABLE_NUMBER exceeds 32767).
constexpr std::size_t DbAt = 0, NVarAt = 32, NMemAt = 36, AMemAt = 104, AVarAt = 128, AOpAt = 136,
                      NOpAt = 144;
constexpr std::size_t MemBytes = 56, OpBytes = 24; // sizeof(Mem), sizeof(VdbeOp)
constexpr std::size_t ObjectBytes = 320;           // what a step reads of the object itself
constexpr std::size_t MostBytes = 2048;            // of each array: a long statement's first part is enough
constexpr int MostOps = 1 << 24;

bool VersionKnown() {
  static const bool Known =
      sizeof(void*) == 8 && sqlite3_libversion_number() >= 3040000 && sqlite3_libversion_number() < 3041000;
  return Known;
}

template <class T> T Field(const sqlite3_stmt* ASt, std::size_t AAt) {
  T V;
  std::memcpy(&V, reinterpret_cast<const unsigned char*>(ASt) + AAt, sizeof V);
  return V;
}

void Fetch(const void* AFrom, std::size_t ABytes) {
  const auto* P = static_cast<const unsigned char*>(AFrom);
  for (std::size_t B = 0; B < std::min(ABytes, MostBytes); B += 64) __builtin_prefetch(P + B);
}

} // namespace

int StatementProgramLength(sqlite3* ADb, sqlite3_stmt* ASt) {
  if (!VersionKnown() || ASt == nullptr) return -1;
  const int Ops = Field<int>(ASt, NOpAt);
  const bool Known =
      Field<sqlite3*>(ASt, DbAt) == ADb && Field<int>(ASt, NVarAt) == sqlite3_bind_parameter_count(ASt) &&
      Ops > 0 && Ops < MostOps && Field<int>(ASt, NMemAt) >= 0 && Field<const void*>(ASt, AOpAt) != nullptr;
  return Known ? Ops : -1;
}

void PrefetchStatement(sqlite3* ADb, sqlite3_stmt* ASt) {
  if (ASt == nullptr) return;
  Fetch(ASt, ObjectBytes);
  const int Ops = StatementProgramLength(ADb, ASt);
  if (Ops < 0) return;
  Fetch(Field<const void*>(ASt, AOpAt), static_cast<std::size_t>(Ops) * OpBytes);
  if (const void* Mems = Field<const void*>(ASt, AMemAt))
    Fetch(Mems, static_cast<std::size_t>(Field<int>(ASt, NMemAt)) * MemBytes);
  if (const void* Values = Field<const void*>(ASt, AVarAt))
    Fetch(Values, static_cast<std::size_t>(Field<int>(ASt, NVarAt)) * MemBytes);
}

} // namespace kalvero::sql
