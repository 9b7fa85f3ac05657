/*
 * Keeps registry keys and values in a text file, with no cache between calls: a read parses the
 * whole file into a map, and a change goes through Modify, which locks, loads afresh, runs a
 * callback on the map and rewrites the file. An object holds only its root and the path of the
 * open key, so separate objects see each other's writes. Lookups use lower-cased paths and names,
 * and the spelling first written is stored beside them for writing back. A key other than the root
 * has to be opened before a value can be written.
 */
#include "platform/os/Registry.h"

#include "platform/os/Files.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kalvero::os {

namespace {

constexpr std::string_view HiveFileName = "registry.ini";
constexpr std::string_view LockFileName = "registry.lock";

// An unset variable and one set to empty text look the same, so RegistryFolder passes over both.
std::string Env(const char* AName) {
  const char* v = std::getenv(AName);
  return v ? std::string(v) : std::string();
}

// Values and names are written in double quotes with "\" escapes, so any text (blanks, quotes, line breaks)
// comes back exactly as written.
std::string Quote(std::string_view S) {
  std::string r = "\"";
  for (char c : S) {
    switch (c) {
    case '\\':
      r += "\\\\";
      break;
    case '"':
      r += "\\\"";
      break;
    // Load cuts the file at line feeds before it looks at quotes, so a raw one would split the
    // entry.
    case '\n':
      r += "\\n";
      break;
    case '\r':
      r += "\\r";
      break;
    default:
      r += c;
    }
  }
  r += '"';
  return r;
}

// Reads a quoted text starting at APos (at the opening quote); false when malformed.
bool Unquote(std::string_view ALine, std::size_t& APos, std::string& AOut) {
  if (APos >= ALine.size() || ALine[APos] != '"') return false;
  AOut.clear();
  for (++APos; APos < ALine.size(); ++APos) {
    char c = ALine[APos];
    if (c == '"') {
      // APos ends just past the closing quote, where Load looks for the "=" after a name.
      ++APos;
      return true;
    }
    if (c == '\\' && APos + 1 < ALine.size()) {
      char n = ALine[++APos];
      // Only "n" and "r" stand for another character; otherwise the backslash is dropped, which
      // undoes both \" and \\.
      AOut += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      AOut += c;
    }
  }
  return false;
}

std::string Lower(std::string_view S) {
  return AnsiLowerCase(S);
}

// Holds an exclusive lock on the hive's lock file for the scope.
class THiveLock {
public:
  // The lock needs a file of its own: the hive's file is replaced at each write, and a lock on the
  // replaced file would not hold back a program that opens the new one.
  THiveLock(const std::string& AFolder, mode_t AMode) {
    FFd = ::open((AFolder + "/" + std::string(LockFileName)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, AMode);
    if (FFd >= 0)
      while (::flock(FFd, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~THiveLock() {
    // Closing the descriptor gives up the lock as well.
    if (FFd >= 0) ::close(FFd);
  }
  THiveLock(const THiveLock&) = delete;
  THiveLock& operator=(const THiveLock&) = delete;
  bool Locked() const noexcept { return FFd >= 0; }

private:
  int FFd = -1;
};

} // namespace

// The environment is read at each call, so changing KALVERO_REGISTRY moves even an existing
// TRegistry to another file.
std::string RegistryFolder(TRegistryRoot ARoot) {
  if (ARoot == TRegistryRoot::HKEY_LOCAL_MACHINE) return "/etc/kalvero";
  std::string dir = Env("KALVERO_REGISTRY");
  if (dir.empty()) {
    const std::string xdg = Env("XDG_CONFIG_HOME");
    if (!xdg.empty())
      dir = xdg + "/kalvero";
    else
      dir = Env("HOME") + "/.config/kalvero";
  }
  return ExcludeTrailingPathDelimiter(dir);
}

// Joins the non-empty parts with single separators: "\A\\B\" becomes "A\B", and a text of
// separators alone becomes "".
std::string NormaliseRegistryKey(std::string_view AKey) {
  std::string r;
  std::size_t i = 0;
  while (i < AKey.size()) {
    std::size_t j = AKey.find('\\', i);
    if (j == std::string_view::npos) j = AKey.size();
    if (j > i) {
      if (!r.empty()) r += '\\';
      r.append(AKey.substr(i, j - i));
    }
    i = j + 1;
  }
  return r;
}

TRegistry::TRegistry(TRegistryRoot ARootKey) : FRoot(ARootKey) {}

std::string TRegistry::FileName() const {
  return RegistryFolder(FRoot) + "/" + std::string(HiveFileName);
}

TRegistry::THive TRegistry::Load() const {
  THive hive;
  std::string bytes;
  if (!TryReadFileBytes(FileName(), bytes)) return hive;
  TKeyData* current = nullptr;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + pos, end - pos);
    pos = end + 1;
    // Drops the end of a CRLF line; a carriage return within a value was written as an escape and
    // is not affected.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string path = NormaliseRegistryKey(line.substr(1, line.size() - 2));
      // A header that repeats a key, in whatever case, continues the first one and leaves its
      // spelling alone.
      auto [it, added] = hive.try_emplace(Lower(path));
      if (added) it->second.Path = path;
      // The pointer stays valid while more keys are added, because a std::map does not move its
      // elements.
      current = &it->second;
      continue;
    }
    if (!current) continue;
    std::string name, value;
    std::size_t p = 0;
    if (line.front() == '@') {
      p = 1;
    } else if (!Unquote(line, p, name)) {
      continue;
    }
    if (p >= line.size() || line[p] != '=') continue;
    ++p;
    if (!Unquote(line, p, value)) continue;
    // Of two entries whose names differ only in case, the first wins.
    current->Values.try_emplace(Lower(name), name, value);
  }
  return hive;
}

// True means that nothing failed, not that something changed: when AChange returns false the file
// is left as it is and the result is still true. Callers that must tell the difference keep a flag
// of their own.
template <typename F> bool TRegistry::Modify(F AChange) {
  // The current user's store (last sign-in: user, department, hotel) is that user's alone; the machine's is
  // read by every user.
  const bool personal = FRoot == TRegistryRoot::HKEY_CURRENT_USER;
  const std::string folder = RegistryFolder(FRoot);
  if (!ForceDirectories(folder, nullptr, personal ? 0700 : 0777)) return false;
  const mode_t fileMode = personal ? 0600 : 0666;
  THiveLock lock(folder, fileMode);
  if (!lock.Locked()) return false;
  // Loading has to wait for the lock; a hive read earlier could lack another program's write, and
  // saving it would undo that write.
  THive hive = Load();
  if (!AChange(hive)) return true;
  // The text is rebuilt from the hive alone, so comment lines and entries that Load skipped are
  // not carried over.
  std::string out;
  for (const auto& [key, data] : hive) {
    out += '[';
    out += data.Path;
    out += "]\n";
    for (const auto& [lname, nv] : data.Values) {
      out += nv.first.empty() ? std::string("@") : Quote(nv.first);
      out += '=';
      out += Quote(nv.second);
      out += '\n';
    }
  }
  try {
    WriteFileAtomic(FileName(), out, fileMode);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

// A failed open leaves the previous key open. An empty path means the root, which KeyExists
// reports as present, so opening it succeeds and leaves FCurrentPath empty, as CloseKey does.
bool TRegistry::OpenKey(std::string_view AKey, bool ACanCreate) {
  const std::string path = NormaliseRegistryKey(AKey);
  // A line break would change the file's structure.
  if (path.find_first_of("\r\n") != std::string::npos) return false;
  if (KeyExists(path)) {
    FCurrentPath = path;
    return true;
  }
  if (!ACanCreate) return false;
  const bool ok = Modify([&](THive& AHive) {
    // Every missing parent becomes a key of its own, as the platform creates them.
    std::size_t i = 0;
    // For "A\B\C" the rounds add "A", "A\B" and "A\B\C". A key that is already there, perhaps made
    // by another program since the check above, keeps its values.
    while (true) {
      const std::size_t j = path.find('\\', i);
      const std::string part = path.substr(0, j);
      auto [it, added] = AHive.try_emplace(Lower(part));
      if (added) it->second.Path = part;
      if (j == std::string::npos) break;
      i = j + 1;
    }
    return true;
  });
  if (ok) FCurrentPath = path;
  return ok;
}

void TRegistry::CloseKey() {
  FCurrentPath.clear();
}

bool TRegistry::KeyExists(std::string_view AKey) {
  const std::string path = NormaliseRegistryKey(AKey);
  if (path.empty()) return true;
  return Load().contains(Lower(path));
}

bool TRegistry::DeleteKey(std::string_view AKey) {
  const std::string lower = Lower(NormaliseRegistryKey(AKey));
  if (lower.empty()) return false;
  bool found = false;
  const bool ok = Modify([&](THive& AHive) {
    for (auto it = AHive.begin(); it != AHive.end();) {
      // The added backslash spares siblings: deleting "a\b" takes "a\b\c" but not "a\bb". The scan
      // covers the whole map because a sibling such as "a\b c" sorts between a key and its
      // subkeys.
      if (it->first == lower || it->first.starts_with(lower + "\\")) {
        it = AHive.erase(it);
        found = true;
      } else {
        ++it;
      }
    }
    return found;
  });
  return ok && found;
}

bool TRegistry::ValueExists(std::string_view AName) {
  const THive hive = Load();
  const auto it = hive.find(Lower(FCurrentPath));
  return it != hive.end() && it->second.Values.contains(Lower(AName));
}

// A missing value and a stored empty text both give ""; ValueExists tells them apart.
std::string TRegistry::ReadString(std::string_view AName) {
  const THive hive = Load();
  const auto it = hive.find(Lower(FCurrentPath));
  if (it == hive.end()) return {};
  const auto v = it->second.Values.find(Lower(AName));
  return v == it->second.Values.end() ? std::string() : v->second.second;
}

int TRegistry::ReadInteger(std::string_view AName) {
  int value = 0;
  if (!ValueExists(AName) || !TryStrToInt(ReadString(AName), value))
    throw ERegistryException(std::string("Invalid data type for '") + std::string(AName) + "'");
  return value;
}

void TRegistry::WriteString(std::string_view AName, std::string_view AValue) {
  if (FCurrentPath.empty()) throw ERegistryException("No registry key is open");
  const std::string lowerKey = Lower(FCurrentPath);
  const bool ok = Modify([&](THive& AHive) {
    // Creates the key again if it was deleted after this object opened it.
    auto [it, added] = AHive.try_emplace(lowerKey);
    if (added) it->second.Path = FCurrentPath;
    auto& values = it->second.Values;
    const std::string lname = Lower(AName);
    // Overwriting replaces the text only, so writing "ODD" over "Odd" keeps the name "Odd".
    auto v = values.find(lname);
    if (v == values.end())
      values.emplace(lname, std::make_pair(std::string(AName), std::string(AValue)));
    else
      v->second.second = std::string(AValue);
    return true;
  });
  if (!ok) throw ERegistryException(std::string("Failed to set data for '") + std::string(AName) + "'");
}

void TRegistry::WriteInteger(std::string_view AName, int AValue) {
  WriteString(AName, std::to_string(AValue));
}

// False covers a missing key, a missing value and a failed write; the file is rewritten only when
// a value was erased.
bool TRegistry::DeleteValue(std::string_view AName) {
  const std::string lowerKey = Lower(FCurrentPath);
  bool found = false;
  const bool ok = Modify([&](THive& AHive) {
    const auto it = AHive.find(lowerKey);
    if (it == AHive.end()) return false;
    found = it->second.Values.erase(Lower(AName)) > 0;
    return found;
  });
  return ok && found;
}

} // namespace kalvero::os
