// Fetching into the processor's caches, ahead of its step, what a prepared statement reads first.
#pragma once

#include <sqlite3.h>

namespace kalvero::sql {

// Asks the processor to fetch statement ASt of connection ADb, with its program, its registers and its bound
// values, which SQLite keeps apart from the statement object. A script that cycles through more statements
// than the caches hold otherwise waits for each of these in turn. Only a hint: it changes nothing and never
// fails. ASt must be a live statement of ADb (it is read, not only fetched).
void PrefetchStatement(sqlite3* ADb, sqlite3_stmt* ASt);

// The number of instructions of ASt's program as PrefetchStatement finds it; -1 where it does not find the
// statement's parts (another version of SQLite), and fetches the statement object only.
int StatementProgramLength(sqlite3* ADb, sqlite3_stmt* ASt);

} // namespace kalvero::sql
