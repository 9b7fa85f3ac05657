// Copying a product folder's logon file over the one beside a program, as the programs do with a folder
// argument. The SQLite driver and its relative database names are this system's own: a copy keeps naming the
// database beside the file it was copied from.
#pragma once

#include <string>

namespace kalvero {

// Copies ASource over ATarget, all or nothing, with relative SQLite database names written as the absolute
// paths they stand for; false and AError when it could not be done.
bool CopyLogonFile(const std::string& ASource, const std::string& ATarget, std::string& AError);

} // namespace kalvero
