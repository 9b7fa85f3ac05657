// How SQLite is set up in the process before its first use: shared by the driver and by the benchmarks' raw
// connections (which build SqliteEngine.cpp alone, with nothing but SQLite), so that both run alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#define KALVERO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVERO_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KALVERO_ADDRESS_SANITIZER
#define KALVERO_ADDRESS_SANITIZER 0
#endif

namespace kalvero::sql {

// How much of a statement journal SQLite keeps in memory before it moves it to a temporary file. It keeps
// that much as one piece: see the temp_store pragma where a connection opens. Under AddressSanitizer each
// piece costs shadow writes of an eighth of its size every time a journal opens (a test or fuzz input of many
// statements then runs several times slower), so a sanitizer build keeps SQLite's own 64 KB: the same
// results, with long batches' journals in a temporary file sooner.
constexpr int StatementJournalInMemory = KALVERO_ADDRESS_SANITIZER ? 64 << 10 : 16 << 20;

// Once, before SQLite's first use in the process: no count of its memory, which nothing here reads and which
// takes a process-wide lock on every allocation; statement journals in memory up to StatementJournalInMemory;
// and, as the default file layer, one that can move such a journal to its file (see SqliteEngine.cpp). Where
// SQLite was started before (by another part of the program), it keeps its settings, and the file layer is
// put in place all the same. The temporary folder is chosen here too (see TemporaryFolder).
void ConfigureSqlite();

// The real path of the first of AFolders (a null or empty one is passed over) that is a folder this user can
// write to, that this user (its effective id) or root owns, and that is sticky where its group or others may
// write to it; "" where none is.
std::string TemporaryFolderOf(std::span<const char* const> AFolders);

// The folder of every temporary file of the process, SQLite's own (sorts, statement journals, temporary
// tables) and the rows read ahead: the first of sqlite3_temp_directory, SQLITE_TMPDIR, TMPDIR, /var/tmp,
// /usr/tmp, /tmp and the current folder that TemporaryFolderOf takes, chosen once, before SQLite's first
// connection, and handed to SQLite as sqlite3_temp_directory. "" where none passed: then the file layer
// refuses every temporary file (SQLITE_CANTOPEN) and the driver every connection.
const char* TemporaryFolder();

// ASql with each numbered parameter "?N" whose number is the next one written as a bare "?", which SQLite
// numbers the same; "" when nothing changes. SQLite looks a numbered parameter up in a list at every use as
// it compiles a statement, so a statement of n of them costs n^2; a bare one takes the next number without
// the look-up. Quoted texts and names and comments are left as they are; a statement with a named parameter
// (":a", "@a", "$a", which also take numbers) is left whole.
std::string BareParameters(std::string_view ASql);

// For tests: while set, every write to the file of a statement journal or of a temporary database's journal,
// and to the file of a cursor's rows read ahead, fails as in a full temporary folder (SQLITE_FULL).
// Process-wide.
void FailTemporaryFileWrites(bool AFail);
bool TemporaryFileWritesFail();

// For tests: while set (not null), the rows read ahead go to a named file that is unlinked at once, as where
// the temporary folder's file system makes no unnamed file, and AMade is called with its name just before (as
// another user who owns the folder may rename the file then). Process-wide.
using TTemporaryFileMade = void (*)(const std::string& AName);
void NameTemporaryFiles(TTemporaryFileMade AMade);
TTemporaryFileMade TemporaryFilesNamed();

// The name of that file layer.
inline constexpr const char* SqliteFileLayer = "kalvero";

} // namespace kalvero::sql
