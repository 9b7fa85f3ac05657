// Copying a product folder's logon file over the one beside a program, as the programs do with a folder
// argument. The SQLite driver and its relative database names are this system's own: a copy keeps naming the
// database beside the file it was copied from.
#pragma once

#include <string>

namespace kalvero {

enum class TLogonFileCopy { Copied, NothingToCopy, Refused, Failed };

// Copies ASource over ATarget, all or nothing, with relative SQLite database names written as the absolute
// paths they stand for, when the file may be taken: only when no one but the
// user running the program or root could have put it there (the file and its folder are theirs and no one
// else can write them, and it is no link; see TTrustedFile), else another user could choose the server that
// receives the installation's login. What is copied is the file that was checked. NothingToCopy: no such
// file (or a folder of that name). Refused and Failed: the reason (never the file's values) in AReason.
TLogonFileCopy CopyTrustedLogonFile(const std::string& ASource, const std::string& ATarget,
                                    std::string& AReason);

} // namespace kalvero
