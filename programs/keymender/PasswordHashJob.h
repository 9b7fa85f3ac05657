// Keymender's job: write the password hash of every staff row that still holds only a plain password.
#pragma once

#include <string>
#include <vector>

namespace kalvero {

// Copies "UserId.Sys" of the folder given as first argument over the one beside the program. The copy keeps
// its meaning: a relative SQLite database name in it (which names a file beside the given logon file) is
// written as an absolute path. Any failure is ignored, as is a folder without the file: the run then goes on
// with whatever logon file the search finds, and one line on stderr says which file that is and why.
void CopyGivenLogonFile(const std::vector<std::string>& AArgs, const std::string& AProgramFolder);

// The whole unit of work; the exit code: 0 when it ended normally (hashes written, nothing to do, or no
// plain-password column), 1 when anything failed (nothing of the run is kept).
int UpdatePasswordHashes();

} // namespace kalvero
