/*
 * Keeps named settings in an ini file that is worked on in memory and written out by Save or on
 * destruction. The typed readers and writers go through ReadVariant and WriteVariant, which pick
 * the text form from the kind of the default or value and call the OnReadValue and OnWriteValue
 * handlers. Streams, string lists and fonts are built from those typed calls, whereas the section
 * and key operations act on IniFile directly. Both directions share the tab code and the date
 * form, so a change to one side has to be matched on the other.
 */
#include "desktop/PropSaveMain.h"

#include "core/StringCL.h"
#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

#include <charconv>
#include <filesystem>

namespace kalvero {
namespace {

// Stands for a tab inside a stored text: WriteVariant puts it in and ReadVariant turns it back.
constexpr std::string_view TabCode = "_#9_";

// The search goes on behind each inserted text, so a replacement that contains AFind is not
// replaced again. AFind must not be empty, or the loop would not end; the callers pass fixed
// texts.
std::string ReplaceAll(std::string S, std::string_view AFind, std::string_view AReplace) {
  for (std::size_t at = 0; (at = S.find(AFind, at)) != std::string::npos; at += AReplace.size())
    S.replace(at, AFind.size(), AReplace);
  return S;
}

std::string FloatText(double AValue) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, AValue);
  return std::string(buf, r.ptr);
}

// A comma counts as the decimal point, so "1,5" and "1.5" both give 1.5. The result is true only
// if the whole trimmed text was used.
bool ParseFloat(std::string S, double& AValue) {
  S = Trim(S);
  for (char& c : S)
    if (c == ',') c = '.';
  const auto r = std::from_chars(S.data(), S.data() + S.size(), AValue);
  return r.ec == std::errc() && r.ptr == S.data() + S.size() && !S.empty();
}

constexpr const char* DateTimeForm = "yyyy-mm-dd hh:nn:ss";

// Exactly the written form, the whole text: "yyyy-mm-dd hh:nn:ss", or the date alone.
bool ParseWrittenDateTime(std::string_view S, TDateTime& AValue) {
  // Reads exactly ADigits decimal digits from position AAt; a sign or blank fails. It does no
  // bounds check and relies on the length test below.
  auto number = [S](std::size_t AAt, std::size_t ADigits, int& ANumber) {
    ANumber = 0;
    for (std::size_t i = AAt; i < AAt + ADigits; ++i) {
      if (S[i] < '0' || S[i] > '9') return false;
      ANumber = ANumber * 10 + (S[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, s = 0;
  // Only the two full lengths pass, which keeps every fixed position used below inside the text.
  // For a date alone the time stays 0, that is midnight.
  if (S.size() != 10 && S.size() != 19) return false;
  if (!number(0, 4, y) || S[4] != '-' || !number(5, 2, mo) || S[7] != '-' || !number(8, 2, d)) return false;
  if (S.size() == 19 && (S[10] != ' ' || !number(11, 2, h) || S[13] != ':' || !number(14, 2, mi) ||
                         S[16] != ':' || !number(17, 2, s)))
    return false;
  // The digits may still form an impossible date such as 2023-02-30; the encoder refuses those.
  return TryEncodeDateTime(y, mo, d, h, mi, s, 0, AValue);
}

// The written form first; anything else as the workstation's regional form (a file written by hand).
bool ParseDateTime(const std::string& S, TDateTime& AValue) {
  // Parsing into a local keeps AValue, which holds the caller's default, unchanged when both forms
  // fail.
  TDateTime value = 0;
  if (!ParseWrittenDateTime(S, value) && !TryStrToDateTime(S, value)) return false;
  AValue = value;
  return true;
}

// The running program with its folder.
std::string ProgramFile() {
  // On Linux this link leads to the running executable. If it can't be read, a fixed name in the
  // program's folder stands in, so there is still a path to derive the ini name from.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? os::ProgramPath() + "program" : exe.string();
}

bool IsIntegerKind(TVarKind K) {
  return K == TVarKind::Integer || K == TVarKind::Int64;
}
bool IsFloatKind(TVarKind K) {
  return K == TVarKind::Double || K == TVarKind::Currency;
}

} // namespace

// With no file open yet, the empty name selects the program's own path with the extension ".ini".
TPropSaveFile::TPropSaveFile(TComponent* AOwner) : TComponent(AOwner) {
  LoadFile("");
}

TPropSaveFile::~TPropSaveFile() {
  // DisableAll holds back just this last save; an explicit SaveFile still writes. A failure here
  // shows the message box, as SaveFile isn't silent.
  if (IniFile && !DisableAll) SaveFile("");
}

void TPropSaveFile::LoadFile(std::string AFileName) {
  // An empty name means the current file again, so its name has to be fetched before the reset
  // destroys the object. Nothing is written here: a caller who wants pending changes on disk saves
  // first.
  if (IniFile && AFileName.empty()) AFileName = IniFile->FileName();
  IniFile.reset();
  if (AFileName.empty()) AFileName = ChangeFileExt(ProgramFile(), ".ini");
  IniFile = std::make_unique<TMemIniFile>(AFileName);
}

// Having no file counts as success. A given name stays in force afterwards, even if the write
// fails, so a later save with an empty name goes to the new file.
bool TPropSaveFile::Save(const std::string& AFileName, bool ASilent) {
  if (!IniFile) return true;
  if (!AFileName.empty()) IniFile->Rename(AFileName);
  try {
    IniFile->UpdateFile();
    return true;
  } catch (const std::exception&) {
    // ASilent suppresses only the message; the caller still learns of the failure from the result.
    if (!ASilent)
      UiHooks().MessageBox("Error during saving file \"" + IniFile->FileName() + "\".", TMsgDlgType::mtError);
    return false;
  }
}

bool TPropSaveFile::SaveFile(const std::string& AFileName) {
  return Save(AFileName, false);
}
bool TPropSaveFile::SaveFileSilent(const std::string& AFileName) {
  return Save(AFileName, true);
}
std::string TPropSaveFile::GetFileName() const {
  return IniFile ? IniFile->FileName() : std::string();
}

// From here to WriteSection the calls reach IniFile directly, without the handlers or the tab
// code. They need IniFile to be set, which the constructor does through LoadFile.
bool TPropSaveFile::SectionExists(const std::string& Section) {
  return IniFile->SectionExists(Section);
}
bool TPropSaveFile::ValueExists(const std::string& Section, const std::string& Ident) {
  return IniFile->ValueExists(Section, Ident);
}
void TPropSaveFile::ReadSection(const std::string& Section, TStrings& Strings) {
  IniFile->ReadSectionValues(Section, Strings);
}
void TPropSaveFile::EraseSection(const std::string& Section) {
  IniFile->EraseSection(Section);
}
void TPropSaveFile::DeleteKey(const std::string& Section, const std::string& Ident) {
  IniFile->DeleteKey(Section, Ident);
}
void TPropSaveFile::Clear() {
  IniFile->Clear();
}

// Each line is split at its first "=", so "a=b=c" stores "b=c" under "a", and a line without one
// becomes a name with an empty value. Entries of the section that the list doesn't name are kept.
void TPropSaveFile::WriteSection(const std::string& Section, const TStrings& Strings) {
  for (int i = 0; i < Strings.Count(); ++i) {
    const std::string line = Strings[i];
    const auto eq = line.find('=');
    if (eq == std::string::npos)
      IniFile->WriteString(Section, line, "");
    else
      IniFile->WriteString(Section, line.substr(0, eq), line.substr(eq + 1));
  }
}

// Returns the first section with an entry whose whole "name=value" text equals ALine, ignoring
// case. A trailing "*" asks for a prefix instead: "Path=/home*" also finds "path=/home/x". The
// result is empty when nothing matches.
std::string TPropSaveFile::GetSectionFromLine(std::string_view ALine) {
  std::string line(ALine);
  const bool prefix = !line.empty() && line.back() == '*';
  if (prefix) line.pop_back();
  TStringList sections;
  IniFile->ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    TStringList entries;
    IniFile->ReadSectionValues(sections[s], entries);
    for (int e = 0; e < entries.Count(); ++e) {
      const std::string entry = entries[e];
      if (SameText(entry, line) || (prefix && StartsText(line, entry))) return sections[s];
    }
  }
  return {};
}

// The kind of Default, not the stored text, decides how the entry is read. A Default of a kind not
// listed, Null included, gives text.
Variant TPropSaveFile::ReadVariant(const std::string& Section, const std::string& Ident,
                                   const Variant& Default) {
  Variant value;
  const TVarKind kind = Default.Kind();
  if (IsIntegerKind(kind)) {
    value = IniFile->ReadInteger(Section, Ident, Default.AsInteger());
  } else if (IsFloatKind(kind)) {
    double d = Default.AsDouble();
    if (IniFile->ValueExists(Section, Ident)) ParseFloat(IniFile->ReadString(Section, Ident, ""), d);
    value = d;
  } else if (kind == TVarKind::Date) {
    TDateTime d = Default.AsDateTime();
    if (IniFile->ValueExists(Section, Ident)) ParseDateTime(IniFile->ReadString(Section, Ident, ""), d);
    value = Variant::FromDateTime(d);
  } else if (kind == TVarKind::Boolean) {
    value = IniFile->ReadBool(Section, Ident, Default.AsBoolean());
  } else {
    value = ReplaceAll(IniFile->ReadString(Section, Ident, VarToStr(Default)), TabCode, "\t");
  }
  // The handler runs after the conversion, and also when the default was used because the key is
  // absent.
  if (OnReadValue) OnReadValue(Section, Ident, value);
  return value;
}

void TPropSaveFile::WriteVariant(const std::string& Section, const std::string& Ident, const Variant& Value) {
  // The handler gets a copy, and the kind is taken only afterwards, so what it leaves there
  // decides the stored form. Null removes the key, and the next read then gives its own default.
  Variant value = Value;
  if (OnWriteValue) OnWriteValue(Section, Ident, value);
  const TVarKind kind = value.Kind();
  if (kind == TVarKind::Null) {
    IniFile->DeleteKey(Section, Ident);
  } else if (IsIntegerKind(kind)) {
    IniFile->WriteString(Section, Ident, std::to_string(value.AsInt64()));
  } else if (IsFloatKind(kind)) {
    IniFile->WriteString(Section, Ident, FloatText(value.AsDouble()));
  } else if (kind == TVarKind::Date) {
    // The form ends at whole seconds, so fractions of a second are lost.
    IniFile->WriteString(Section, Ident, FormatDateTime(DateTimeForm, value.AsDateTime()));
  } else if (kind == TVarKind::Boolean) {
    IniFile->WriteBool(Section, Ident, value.AsBoolean());
  } else {
    IniFile->WriteString(Section, Ident, ReplaceAll(VarToStr(value), "\t", TabCode));
  }
}

// This and the typed methods below only wrap the value or default in a Variant of the right kind,
// which selects the branch in ReadVariant or WriteVariant.
std::string TPropSaveFile::ReadString(const std::string& Section, const std::string& Ident,
                                      const std::string& Default) {
  return VarToStr(ReadVariant(Section, Ident, Variant(Default)));
}
void TPropSaveFile::WriteString(const std::string& Section, const std::string& Ident,
                                const std::string& Value) {
  WriteVariant(Section, Ident, Variant(Value));
}
int TPropSaveFile::ReadInteger(const std::string& Section, const std::string& Ident, int Default) {
  return ReadVariant(Section, Ident, Variant(Default)).AsInteger();
}
void TPropSaveFile::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
  WriteVariant(Section, Ident, Variant(Value));
}
bool TPropSaveFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) {
  return ReadVariant(Section, Ident, Variant(Default)).AsBoolean();
}
void TPropSaveFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteVariant(Section, Ident, Variant(Value));
}
TDateTime TPropSaveFile::ReadDateTime(const std::string& Section, const std::string& Ident,
                                      TDateTime Default) {
  return ReadVariant(Section, Ident, Variant::FromDateTime(Default)).AsDateTime();
}
void TPropSaveFile::WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value) {
  WriteVariant(Section, Ident, Variant::FromDateTime(Value));
}
double TPropSaveFile::ReadFloat(const std::string& Section, const std::string& Ident, double Default) {
  return ReadVariant(Section, Ident, Variant(Default)).AsDouble();
}
void TPropSaveFile::WriteFloat(const std::string& Section, const std::string& Ident, double Value) {
  WriteVariant(Section, Ident, Variant(Value));
}

void TPropSaveFile::WriteStream(const std::string& Section, const std::string& Ident, TStream& Stream) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Stream.Size()));
  // Reading starts at the stream's current position and may give fewer bytes than its size; the
  // buffer is cut to what arrived.
  bytes.resize(Stream.Read(bytes.data(), bytes.size()));
  WriteString(Section, Ident, TString::MIMEEncode(bytes.data(), static_cast<int>(bytes.size())));
}

void TPropSaveFile::ReadStream(const std::string& Section, const std::string& Ident, TStream& Stream) {
  const std::string code = ReadString(Section, Ident, "");
  // A missing or empty entry leaves Stream untouched.
  if (code.empty()) return;
  int discard = 0;
  std::unique_ptr<TMemoryStream> decoded = TString::MIMEDeCode(code, discard);
  // Decoding yields whole groups, so the surplus is cut off: 6 decoded bytes with a discard of 2
  // leave 4.
  decoded->SetSize(decoded->Size() - discard); // the padding's bytes
  // A count of 0 makes CopyFrom take the whole source from its beginning.
  Stream.CopyFrom(*decoded, 0);
}

// A shorter list leaves the higher items of an earlier one in the section; ReadStrings ignores
// them because it stops at ItemsCount.
void TPropSaveFile::WriteStrings(const std::string& Key, const TStrings& L) {
  WriteInteger(Key, "ItemsCount", L.Count());
  for (int i = 0; i < L.Count(); ++i) WriteString(Key, "Item" + std::to_string(i), L[i]);
}

void TPropSaveFile::ReadStrings(const std::string& Key, TStrings& L) {
  // -1 marks a list that was never stored, and L then keeps its lines. A stored count of 0 does
  // empty it.
  const int count = ReadInteger(Key, "ItemsCount", -1);
  if (count == -1) return;
  L.Clear();
  for (int i = 0; i < count; ++i) L.Add(ReadString(Key, "Item" + std::to_string(i), ""));
}

void TPropSaveFile::WriteFont(const std::string& Key, const TPropFont& Font) {
  WriteInteger(Key, "FontCharset", Font.Charset);
  // The colour is stored as a signed 32-bit number, since ReadFont reads it back as an int:
  // 0xFF00000F becomes -16777201, and the cast there restores it.
  WriteVariant(Key, "FontColor", Variant(static_cast<long long>(static_cast<std::int32_t>(Font.Color))));
  WriteString(Key, "FontName", Font.Name);
  WriteInteger(Key, "FontSize", Font.Size);
  WriteInteger(Key, "FontStyle", Font.Style);
}

// Each current field serves as the default, so a missing key leaves that part of the font as it
// is.
void TPropSaveFile::ReadFont(const std::string& Key, TPropFont& Font) {
  Font.Charset = ReadInteger(Key, "FontCharset", Font.Charset);
  Font.Color = static_cast<TColor>(ReadInteger(Key, "FontColor", static_cast<std::int32_t>(Font.Color)));
  Font.Name = ReadString(Key, "FontName", Font.Name);
  Font.Size = ReadInteger(Key, "FontSize", Font.Size);
  // -1 stands for a missing key. Otherwise only the four low style bits are taken over: 31 gives
  // 15.
  const int style = ReadInteger(Key, "FontStyle", -1);
  if (style != -1) Font.Style = static_cast<std::uint8_t>(style & 0x0F);
}

void TPropSaveFile::DeleteFont(const std::string& Key) {
  // These names must stay the same as those in WriteFont, or a deleted font would leave entries
  // behind.
  for (const char* ident : {"FontCharset", "FontColor", "FontName", "FontSize", "FontStyle"})
    DeleteKey(Key, ident);
}

// Writes the list stored under Key out as the lines of a file. If nothing is stored, the list
// stays empty and the file is still written.
void TPropSaveFile::ReadIntoIniFile(const std::string& Key, const std::string& FileName) {
  TStringList list;
  ReadStrings(Key, list);
  list.SaveToFile(FileName);
}

void TPropSaveFile::WriteIniFile(const std::string& Key, const std::string& FileName) {
  TStringList list;
  list.LoadFromFile(FileName);
  WriteStrings(Key, list);
}

} // namespace kalvero
