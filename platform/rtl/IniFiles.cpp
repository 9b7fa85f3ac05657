/*
 * Keeps an INI file as a list of lines, so that comments, blank lines and order survive a change.
 * Load and Decode turn the bytes into text, Parse splits and classifies it, and Save joins the
 * lines and encodes them as the file was found where the characters allow it. An operation on
 * sections or keys holds FLock and passes through Sync, which lets the subclass reload FData and
 * raises a stored read error, before it looks at the lines. A change then ends with LinesChanged,
 * which drops the section index, and Changed, where TIniFile saves at once and TMemIniFile only
 * sets a flag.
 */
#include "platform/rtl/IniFiles.h"

#include "platform/rtl/IOUtils.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <sys/stat.h>

namespace kalvero {

namespace {

// Control characters count as blank along with the space. Without the cast, a platform with signed
// char would see UTF-8 bytes from 0x80 up as negative, and trimming would eat into letters such as
// "å".
bool IsBlank(char C) noexcept {
  return static_cast<unsigned char>(C) <= ' ';
}

// The result points into the caller's text and must not outlive it; text of blanks alone gives an
// empty view.
std::string_view TrimView(std::string_view S) {
  std::size_t b = 0, e = S.size();
  while (b < e && IsBlank(S[b])) ++b;
  while (e > b && IsBlank(S[e - 1])) --e;
  return S.substr(b, e - b);
}

std::string_view TrimRightView(std::string_view S) {
  std::size_t e = S.size();
  while (e > 0 && IsBlank(S[e - 1])) --e;
  return S.substr(0, e);
}

enum class TEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Cp1252 };

// The marks are tested first because a UTF-8 BOM is itself valid UTF-8 and would otherwise be lost
// on a rewrite. Without a mark, validity decides: in "Bl\xE5\x62\xE6r" the byte E5 is not followed
// by a continuation byte, so the file is Windows-1252. Plain ASCII counts as UTF-8.
TEncoding DetectEncoding(std::string_view ABytes) {
  if (ABytes.starts_with("\xEF\xBB\xBF")) return TEncoding::Utf8Bom;
  if (ABytes.starts_with("\xFF\xFE")) return TEncoding::Utf16LE;
  if (ABytes.starts_with("\xFE\xFF")) return TEncoding::Utf16BE;
  if (utf8::IsValid(ABytes)) return TEncoding::Utf8;
  return TEncoding::Cp1252;
}

std::string Encode(const std::string& AText, TEncoding AEncoding) {
  switch (AEncoding) {
  case TEncoding::Utf8:
    return AText;
  case TEncoding::Utf8Bom:
    return "\xEF\xBB\xBF" + AText;
  case TEncoding::Utf16LE:
    return "\xFF\xFE" + Utf8ToUtf16LE(AText);
  case TEncoding::Utf16BE: {
    std::string b = Utf8ToUtf16LE(AText);
    // Big-endian is the little-endian text with each byte pair swapped: "[" goes from 5B 00 to 00
    // 5B.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) std::swap(b[i], b[i + 1]);
    return "\xFE\xFF" + b;
  }
  case TEncoding::Cp1252: {
    std::string b = Utf8ToCp1252(AText);
    // Converting back shows whether anything was lost: "Ω" does not return as itself, so that text
    // takes the UTF-8 path below.
    if (Cp1252ToUtf8(b) == AText) return b;
    return "\xEF\xBB\xBF" + AText; // a character Windows-1252 lacks: keep it, and say how the file is encoded
  }
  }
  return AText;
}

bool HasLineBreak(std::string_view S) {
  return S.find_first_of("\r\n") != std::string_view::npos;
}

// A name as it compares: two names are the same exactly when AnsiSameText says so.
std::string NameKey(std::string_view AName) {
  return AnsiLowerCase(AName);
}

// Names met so far, so that each is listed once (the first spelling wins) in linear time.
class TSeenNames {
public:
  bool FirstTime(std::string_view AName) { return FSeen.insert(NameKey(AName)).second; }

private:
  // Holds folded names, so "Key" and "KEY" count as one.
  std::unordered_set<std::string> FSeen;
};

} // namespace

// The file as lines, with what each line means.
class TIniData {
public:
  enum class TKind { Other, Section, Key };
  struct TLine {
    // The line as it stands in the file, without its break. Only this is written back; Name and
    // Value are derived from it, so a line is changed by building a new one with MakeLine.
    std::string Text;
    TKind Kind = TKind::Other;
    std::string Name;  // section or key name, trimmed
    std::string Value; // key value, trimmed (empty without "=")
  };

  // Changing Lines requires a call of LinesChanged.
  std::vector<TLine> Lines;
  TEncoding Encoding = TEncoding::Utf8;
  // One break for the whole file: Text puts it after every line, so a file with mixed breaks
  // becomes uniform when saved.
  std::string LineBreak = "\r\n";
  // Whether the last line ends with a break, so that a file without one does not gain it merely by
  // being rewritten.
  bool FinalBreak = true;
  // What the file looked like on disk when read or written (to notice changes by others).
  bool Exists = false;
  // Meaningful only while Exists is true.
  struct stat Stat {};
  // Why an existing file could not be read ("" when it was read or is absent); reads then raise it.
  std::string ReadError;

  void Parse(std::string_view AText) {
    Lines.clear();
    LinesChanged();
    std::size_t crlf = AText.find("\r\n");
    std::size_t lf = AText.find('\n');
    // The first LF decides. In "a\r\nb\n" the CRLF is at 1 and the first LF at 2, so that LF
    // belongs to the pair and CRLF is used; in "a\nb\r\n" the LF at 1 comes before the CRLF at 3,
    // so LF is used. A file without any LF gets CRLF.
    if (lf != std::string_view::npos && (crlf == std::string_view::npos || crlf + 1 != lf))
      LineBreak = "\n";
    else
      LineBreak = "\r\n";
    FinalBreak = AText.empty() || AText.back() == '\n' || AText.back() == '\r';
    std::size_t p = 0;
    while (p < AText.size()) {
      std::size_t start = p;
      while (p < AText.size() && AText[p] != '\r' && AText[p] != '\n') ++p;
      Lines.push_back(MakeLine(std::string(AText.substr(start, p - start))));
      // CR, LF and CRLF each end one line, so "a\r\rb" has an empty line in the middle. A break at
      // the very end adds no empty line, because the loop stops there; FinalBreak remembers it.
      if (p < AText.size() && AText[p] == '\r') ++p;
      if (p < AText.size() && AText[p] == '\n') ++p;
    }
  }

  static TLine MakeLine(std::string AText) {
    TLine line;
    line.Text = std::move(AText);
    // The view points into line.Text, so the text has to be in its final place first.
    std::string_view t = TrimView(line.Text);
    if (t.empty() || t.front() == ';') return line;
    if (t.front() == '[') {
      // Text after the bracket is ignored for the name but stays in Text: "[A] x" is section A. A
      // line that opens a bracket without closing it stays Other, neither section nor key.
      auto close = t.find(']');
      if (close != std::string_view::npos) {
        line.Kind = TKind::Section;
        line.Name = std::string(TrimView(t.substr(1, close - 1)));
      }
      return line;
    }
    line.Kind = TKind::Key;
    // The first "=" splits the line, so a value may hold more of them: "PassWord=a=b" gives the
    // value "a=b".
    auto eq = t.find('=');
    if (eq == std::string_view::npos) {
      line.Name = std::string(t);
    } else {
      line.Name = std::string(TrimView(t.substr(0, eq)));
      line.Value = std::string(TrimView(t.substr(eq + 1)));
    }
    return line;
  }

  std::string Text() const {
    std::string r;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      r += Lines[i].Text;
      if (i + 1 < Lines.size() || FinalBreak) r += LineBreak;
    }
    return r;
  }

  void LinesChanged() noexcept { FSectionsValid = false; }

  // Index of the first header of that section, or -1. The headers are indexed once per change of the lines,
  // so that looking up every section of a large file stays linear.
  int FindSection(std::string_view ASection) const {
    if (!FSectionsValid) {
      FSections.clear();
      // emplace leaves an existing entry alone, so a later header of the same name never replaces
      // the first one's index.
      for (std::size_t i = 0; i < Lines.size(); ++i)
        if (Lines[i].Kind == TKind::Section) FSections.emplace(NameKey(Lines[i].Name), static_cast<int>(i));
      FSectionsValid = true;
    }
    const auto found = FSections.find(NameKey(TrimView(ASection)));
    return found == FSections.end() ? -1 : found->second;
  }

  // One past the last line of the section whose header is at AHeader.
  int SectionEnd(int AHeader) const {
    // For the last section this is the number of lines, so the result may not be a valid index.
    std::size_t i = static_cast<std::size_t>(AHeader) + 1;
    while (i < Lines.size() && Lines[i].Kind != TKind::Section) ++i;
    return static_cast<int>(i);
  }

  // The index holds only until lines are inserted or removed. Keys are compared one by one, and
  // the first match wins.
  int FindKey(std::string_view ASection, std::string_view AIdent) const {
    int s = FindSection(ASection);
    if (s < 0) return -1;
    std::string_view ident = TrimView(AIdent);
    for (int i = s + 1, e = SectionEnd(s); i < e; ++i)
      if (Lines[static_cast<std::size_t>(i)].Kind == TKind::Key &&
          AnsiSameText(Lines[static_cast<std::size_t>(i)].Name, ident))
        return i;
    return -1;
  }

private:
  // Folded section name -> index of its first header; valid while FSectionsValid.
  mutable std::unordered_map<std::string, int> FSections;
  mutable bool FSectionsValid = false;
};

// --- TCustomIniFile
// ----------------------------------------------------------------------------------------------

TCustomIniFile::TCustomIniFile(std::string AFileName)
    : FFileName(std::move(AFileName)), FData(std::make_unique<TIniData>()) {}

// Defined here because destroying FData needs the complete TIniData, which the header only
// declares.
TCustomIniFile::~TCustomIniFile() = default;

// The new data is built aside and swapped in at the end, so an exception on the way leaves the old
// data whole. A file that cannot be read does not raise here: the reason is stored, and Sync
// raises it.
void TCustomIniFile::Load() {
  auto data = std::make_unique<TIniData>();
  std::string bytes, error;
  struct stat st;
  // A missing file reads as empty; one that exists but cannot be read is an error that names the file and
  // the reason, never an empty file in disguise (a logon file would then look incomplete).
  if (::stat(FFileName.c_str(), &st) == 0) {
    data->Exists = true;
    // Taken before the bytes are read: if the file changes in between, the older stamp differs
    // from the disk and the next Refresh loads again.
    data->Stat = st;
    if (!TryReadFileBytes(FFileName, bytes, &error, IniFileCap))
      data->ReadError = "Cannot open file \"" + FFileName + "\". " + error;
    else
      Decode(bytes, *data);
  } else if (errno != ENOENT && errno != ENOTDIR) {
    data->ReadError = "Cannot open file \"" + FFileName + "\". " + SysErrorMessage(errno);
  }
  FData = std::move(data);
}

void TCustomIniFile::Decode(const std::string& ABytes, TIniData& AData) const {
  AData.Encoding = DetectEncoding(ABytes);
  std::string text = DecodeTextFile(ABytes);
  // A NUL would silently cut a name or value where it reaches the system: such a file is not text.
  if (text.find('\0') != std::string::npos)
    AData.ReadError = "Cannot open file \"" + FFileName + "\". Not a text file (it holds a NUL character)";
  else
    AData.Parse(text);
}

// Call it with FLock held and before taking any reference or index into FData, since Refresh may
// replace the whole object.
void TCustomIniFile::Sync() {
  Refresh();
  if (!FData->ReadError.empty()) throw EIniFileException(FData->ReadError);
}

void TCustomIniFile::Save(bool AKeepData) {
  std::string bytes = Encode(FData->Text(), FData->Encoding);
  try {
    WriteFileAtomic(FFileName, bytes);
  } catch (const EInOutError&) {
    // Forget the change: the next read sees the file as it is on disk.
    if (!AKeepData) Load();
    throw EIniFileException("Unable to write to " + FFileName);
  }
  // The stamp is taken anew after the write, otherwise TIniFile would take its own save for a
  // change by others and read the file again.
  struct stat st;
  FData->Exists = ::stat(FFileName.c_str(), &st) == 0;
  if (FData->Exists) FData->Stat = st;
}

void TCustomIniFile::UpdateFile() {}

std::string TCustomIniFile::ReadString(std::string_view ASection, std::string_view AIdent,
                                       std::string_view ADefault) {
  // The lock is recursive because ReadInteger, ReadBool and ReadFloat already hold it when they
  // get here.
  std::lock_guard lock(FLock);
  Sync();
  int k = FData->FindKey(ASection, AIdent);
  if (k < 0) return std::string(TrimRightView(ADefault));
  return ValueText(FData->Lines[static_cast<std::size_t>(k)].Value);
}

std::string TCustomIniFile::ValueText(const std::string& AValue) const {
  // The length test keeps a lone quote, which is both first and last character, from being
  // stripped. "'x'" has three characters and gives the middle one; "\"x'" stays, as its ends
  // differ.
  if (StripQuotes() && AValue.size() >= 2 && (AValue.front() == '"' || AValue.front() == '\'') &&
      AValue.back() == AValue.front())
    return AValue.substr(1, AValue.size() - 2);
  return AValue;
}

int TCustomIniFile::ReadInteger(std::string_view ASection, std::string_view AIdent, int ADefault) {
  std::lock_guard lock(FLock);
  // The empty default makes a missing key look like an empty value. Neither is a number, so both
  // end in ADefault, as does "12a".
  std::string s = ReadString(ASection, AIdent, "");
  int v;
  return TryStrToInt(s, v) ? v : ADefault;
}

bool TCustomIniFile::ReadBool(std::string_view ASection, std::string_view AIdent, bool ADefault) {
  std::lock_guard lock(FLock);
  // The default travels as 1 or 0 through ReadInteger, so "-7" is true, while the word "true" is
  // no number and gives ADefault.
  return ReadInteger(ASection, AIdent, ADefault ? 1 : 0) != 0;
}

double TCustomIniFile::ReadFloat(std::string_view ASection, std::string_view AIdent, double ADefault) {
  std::lock_guard lock(FLock);
  return StrToFloatDef(ReadString(ASection, AIdent, ""), ADefault);
}

void TCustomIniFile::WriteFloat(std::string_view ASection, std::string_view AIdent, double AValue) {
  std::lock_guard lock(FLock);
  WriteString(ASection, AIdent, FloatToStr(AValue));
}

void TCustomIniFile::WriteString(std::string_view ASection, std::string_view AIdent,
                                 std::string_view AValue) {
  std::lock_guard lock(FLock);
  // Names are trimmed before the checks, as they would be when read back. The checks come before
  // Sync, so a refused name or value leaves both data and file untouched.
  std::string_view section = TrimView(ASection), ident = TrimView(AIdent);
  if (HasLineBreak(section) || section.find(']') != std::string_view::npos)
    throw EIniFileException("Invalid section name \"" + std::string(ASection) + "\" for " + FFileName);
  if (ident.empty() || HasLineBreak(ident) || ident.find('=') != std::string_view::npos ||
      ident.front() == '[' || ident.front() == ';')
    throw EIniFileException("Invalid key name \"" + std::string(AIdent) + "\" for " + FFileName);
  if (HasLineBreak(AValue))
    throw EIniFileException("Line break in the value of " + std::string(AIdent) + " for " + FFileName);
  Sync();
  auto& lines = FData->Lines;
  int k = FData->FindKey(section, ident);
  if (k >= 0) {
    // The key keeps its spelling in the file.
    std::string name = lines[static_cast<std::size_t>(k)].Name;
    // The line is rebuilt without blanks around the "=": "ServerName = srv01" becomes
    // "ServerName=srv02".
    lines[static_cast<std::size_t>(k)] = TIniData::MakeLine(name + "=" + std::string(AValue));
  } else {
    int s = FData->FindSection(section);
    std::string text = std::string(ident) + "=" + std::string(AValue);
    if (s < 0) {
      // Sets the new section apart with one blank line, unless the file is empty or already ends
      // with a blank one.
      if (!lines.empty() && !TrimView(lines.back().Text).empty()) lines.push_back(TIniData::MakeLine(""));
      lines.push_back(TIniData::MakeLine("[" + std::string(section) + "]"));
      lines.push_back(TIniData::MakeLine(text));
    } else {
      // After the section's last non-blank line, so that a blank line before the next section stays there.
      int at = FData->SectionEnd(s);
      while (at > s + 1 && TrimView(lines[static_cast<std::size_t>(at - 1)].Text).empty()) --at;
      // With "[Empty Section]" at 0, a blank line at 1 and "[Numbers]" at 2, at starts at 2 and
      // steps back to 1, so the key lands directly under its header.
      lines.insert(lines.begin() + at, TIniData::MakeLine(text));
    }
    // Adding a key also ends the file with a break; replacing a value leaves the end as it was.
    FData->FinalBreak = true;
  }
  // An insertion shifts later headers, so the index must go before anything looks up a section
  // again. Changed comes last: a failed save in TIniFile reloads, which frees the object that
  // lines refers to.
  FData->LinesChanged();
  Changed();
}

void TCustomIniFile::WriteInteger(std::string_view ASection, std::string_view AIdent, int AValue) {
  std::lock_guard lock(FLock);
  WriteString(ASection, AIdent, std::to_string(AValue));
}

void TCustomIniFile::WriteBool(std::string_view ASection, std::string_view AIdent, bool AValue) {
  std::lock_guard lock(FLock);
  WriteString(ASection, AIdent, AValue ? "1" : "0");
}

void TCustomIniFile::ReadSection(std::string_view ASection, TStrings& AStrings) {
  std::lock_guard lock(FLock);
  // Before BeginUpdate, so that a read error leaves the caller's list as it was.
  Sync();
  AStrings.BeginUpdate();
  try {
    AStrings.Clear();
    int s = FData->FindSection(ASection);
    if (s >= 0) {
      TSeenNames seen;
      for (int i = s + 1, e = FData->SectionEnd(s); i < e; ++i) {
        const auto& line = FData->Lines[static_cast<std::size_t>(i)];
        if (line.Kind == TIniData::TKind::Key && seen.FirstTime(line.Name)) AStrings.Add(line.Name);
      }
    }
  } catch (...) {
    // BeginUpdate needs its EndUpdate also when adding a name throws.
    AStrings.EndUpdate();
    throw;
  }
  AStrings.EndUpdate();
}

void TCustomIniFile::ReadSections(TStrings& AStrings) {
  std::lock_guard lock(FLock);
  Sync();
  AStrings.BeginUpdate();
  try {
    AStrings.Clear();
    TSeenNames seen;
    for (const auto& line : FData->Lines)
      if (line.Kind == TIniData::TKind::Section && seen.FirstTime(line.Name)) AStrings.Add(line.Name);
  } catch (...) {
    AStrings.EndUpdate();
    throw;
  }
  AStrings.EndUpdate();
}

void TCustomIniFile::ReadSectionValues(std::string_view ASection, TStrings& AStrings) {
  std::lock_guard lock(FLock);
  Sync();
  AStrings.BeginUpdate();
  try {
    AStrings.Clear();
    // In one pass: the first line of each key name is the one ReadString reads.
    int s = FData->FindSection(ASection);
    if (s >= 0) {
      TSeenNames seen;
      for (int i = s + 1, e = FData->SectionEnd(s); i < e; ++i) {
        const auto& line = FData->Lines[static_cast<std::size_t>(i)];
        // Values go through ValueText directly, which saves a key search per line and gives the
        // same text as ReadString.
        if (line.Kind == TIniData::TKind::Key && seen.FirstTime(line.Name))
          AStrings.Add(line.Name + "=" + ValueText(line.Value));
      }
    }
  } catch (...) {
    AStrings.EndUpdate();
    throw;
  }
  AStrings.EndUpdate();
}

bool TCustomIniFile::SectionExists(std::string_view ASection) {
  std::lock_guard lock(FLock);
  Sync();
  return FData->FindSection(ASection) >= 0;
}

bool TCustomIniFile::ValueExists(std::string_view ASection, std::string_view AIdent) {
  std::lock_guard lock(FLock);
  Sync();
  return FData->FindKey(ASection, AIdent) >= 0;
}

void TCustomIniFile::EraseSection(std::string_view ASection) {
  std::lock_guard lock(FLock);
  Sync();
  // In one pass: each header of that name and the lines up to the next header go.
  auto& lines = FData->Lines;
  const std::string key = NameKey(TrimView(ASection));
  std::size_t kept = 0;
  bool erasing = false, changed = false;
  // Kept lines move down over erased ones. Erasing "A" from [A], k, [B], x, [a], y moves [B] to 0
  // and x to 1, and kept ends at 2. Comments and blank lines inside an erased section go with it;
  // lines before the first header stay.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Kind == TIniData::TKind::Section) erasing = NameKey(lines[i].Name) == key;
    changed = changed || erasing;
    if (erasing) continue;
    // Skips moving a line onto itself, which could empty its strings.
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  // Nothing matched, so no line has moved and the file is not rewritten.
  if (!changed) return;
  lines.resize(kept);
  FData->LinesChanged();
  Changed();
}

void TCustomIniFile::DeleteKey(std::string_view ASection, std::string_view AIdent) {
  std::lock_guard lock(FLock);
  Sync();
  const int s = FData->FindSection(ASection);
  if (s < 0) return;
  // In one pass over the first section of that name.
  auto& lines = FData->Lines;
  const auto first = lines.begin() + s + 1, last = lines.begin() + FData->SectionEnd(s);
  const std::string key = NameKey(TrimView(AIdent));
  // remove_if keeps the order of the remaining lines, and the Kind test spares comments and blank
  // lines.
  const auto kept = std::remove_if(first, last, [&](const TIniData::TLine& ALine) {
    return ALine.Kind == TIniData::TKind::Key && NameKey(ALine.Name) == key;
  });
  if (kept == last) return;
  lines.erase(kept, last);
  FData->LinesChanged();
  Changed();
}

// --- TIniFile
// ---------------------------------------------------------------------------------------------------

TIniFile::TIniFile(std::string AFileName) : TCustomIniFile(std::move(AFileName)) {
  // An unreadable file does not raise here but at the first operation that calls Sync.
  Load();
}

TIniFile::TIniFile(std::string AFileName, const std::string& ABytes)
    : TCustomIniFile(std::move(AFileName)), FReadOnce(true) {
  // The bytes take the same path as a loaded file, so a NUL among them is likewise reported by the
  // first operation.
  FData->Exists = true;
  Decode(ABytes, *FData);
}

void TIniFile::Refresh() {
  if (FReadOnce) return;
  struct stat st;
  bool exists = ::stat(FFileName.c_str(), &st) == 0;
  // The stamps are compared only when the file exists both then and now. Device and inode reveal a
  // file replaced by renaming another over it, even at equal size; the nanoseconds catch a second
  // write within the same second.
  if (exists != FData->Exists ||
      (exists && (st.st_dev != FData->Stat.st_dev || st.st_ino != FData->Stat.st_ino ||
                  st.st_size != FData->Stat.st_size || st.st_mtim.tv_sec != FData->Stat.st_mtim.tv_sec ||
                  st.st_mtim.tv_nsec != FData->Stat.st_mtim.tv_nsec)))
    Load();
}

void TIniFile::Changed() {
  // If the write fails, Save reloads before it raises, so later reads do not show a value that
  // never reached the disk.
  Save();
}

// --- TMemIniFile
// -------------------------------------------------------------------------------------------------

TMemIniFile::TMemIniFile(std::string AFileName) : TCustomIniFile(std::move(AFileName)) {
  Load();
}

void TMemIniFile::UpdateFile() {
  std::lock_guard lock(FLock);
  // Writes even when Modified is false, and does not look first at what is on disk now. The flag
  // is cleared only after success, so a failed write can be tried again.
  Save(true);
  FModified = false;
}

void TMemIniFile::Rename(std::string AFileName) {
  std::lock_guard lock(FLock);
  // Data and FModified stay as they are, but a later Reload reads from the new name.
  FFileName = std::move(AFileName);
}

void TMemIniFile::Clear() {
  std::lock_guard lock(FLock);
  // Encoding and line break are kept, so what is written next is stored in the file's former
  // format.
  FData->Lines.clear();
  FData->LinesChanged();
  FModified = true;
}

void TMemIniFile::Reload() {
  std::lock_guard lock(FLock);
  Load();
  FModified = false;
}

} // namespace kalvero
