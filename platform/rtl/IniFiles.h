// INI files, read and written by the rules the system relies on:
//  - section and key names match without case (per-code-point lower-casing); names and values are trimmed of
//    surrounding blanks; lines starting with ";" are comments;
//  - the first section of a name and the first key of a name in it win (a later duplicate is never read);
//  - ReadString strips one pair of matching surrounding quotes ("x" or 'x') from a value, as
//    GetPrivateProfileString did; ReadSectionValues goes through ReadString too;
//  - ReadString's default loses its trailing blanks (as the profile functions did); a key present with an
//    empty value reads as "" (not the default);
//  - ReadInteger: StrToIntDef rules ("$1F" and "0x1F" are hex, leading blanks, nothing trailing), default
//    when missing or not a number; ReadBool: default when missing or not a number, else value <> 0;
//  - SectionExists is true for a header without keys; ValueExists is true for a key with an empty value;
//  - a missing file reads as empty; a file that exists but cannot be read (no permission, not a regular file,
//    larger than 4 MB, or text holding a NUL) makes every operation raise EIniFileException with
//    'Cannot open file "<file>". <reason>'.
// Files are read as UTF-8 with or without BOM, UTF-16 with BOM, else Windows-1252 (the product's files come
// from Windows), and a rewrite keeps the file's encoding (Windows-1252 only while every character fits, else
// UTF-8 with BOM) and its line breaks. Every write rewrites the whole file safely (temporary file, flush,
// rename): a failed write raises EIniFileException "Unable to write to <file>" and leaves the old file as it
// was.
//
// Each operation holds the object's lock, so one object may be shared between threads.
//
// TIniFile writes through at once and re-reads the file when it changed on disk (as the profile functions
// did); TMemIniFile reads the file once, keeps changes in memory until UpdateFile, and does not strip quotes.
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kalvero {

KALVERO_EXCEPTION_CLASS(EIniFileException, Exception);

// An INI file is a few kilobytes of settings; anything far larger is not one.
inline constexpr std::size_t IniFileCap = std::size_t(4) << 20;

class TIniData;

class TCustomIniFile : public TObject {
public:
  explicit TCustomIniFile(std::string AFileName);
  ~TCustomIniFile() override;
  TCustomIniFile(const TCustomIniFile&) = delete;
  TCustomIniFile& operator=(const TCustomIniFile&) = delete;

  const std::string& FileName() const noexcept { return FFileName; }

  std::string ReadString(std::string_view ASection, std::string_view AIdent, std::string_view ADefault);
  int ReadInteger(std::string_view ASection, std::string_view AIdent, int ADefault);
  bool ReadBool(std::string_view ASection, std::string_view AIdent, bool ADefault);
  // StrToFloat with the process-wide format settings (decimal separator of the locale); the default when the
  // value is missing, empty or not a number.
  double ReadFloat(std::string_view ASection, std::string_view AIdent, double ADefault);

  // Raises EIniFileException for a name with a line break, a section name with "]" or a key name with "=" or
  // a leading "[" or ";", and for a value with a line break (each would change the file's structure).
  void WriteString(std::string_view ASection, std::string_view AIdent, std::string_view AValue);
  void WriteInteger(std::string_view ASection, std::string_view AIdent, int AValue);
  // Writes "1" or "0".
  void WriteBool(std::string_view ASection, std::string_view AIdent, bool AValue);
  // FloatToStr with the process-wide format settings.
  void WriteFloat(std::string_view ASection, std::string_view AIdent, double AValue);

  // The key names of the first section of that name, in file order, each name once (first spelling).
  void ReadSection(std::string_view ASection, TStrings& AStrings);
  // The section names in file order, each once (first spelling).
  void ReadSections(TStrings& AStrings);
  // "name=value" lines of the section, values as ReadString gives them.
  void ReadSectionValues(std::string_view ASection, TStrings& AStrings);
  bool SectionExists(std::string_view ASection);
  bool ValueExists(std::string_view ASection, std::string_view AIdent);
  // Removes every section of that name with its keys.
  void EraseSection(std::string_view ASection);
  // Removes the key (every line of that name) from the first section of that name.
  void DeleteKey(std::string_view ASection, std::string_view AIdent);
  // Writes pending changes (TMemIniFile); nothing to do for TIniFile, whose writes are immediate.
  virtual void UpdateFile();

protected:
  // Brings the data up to date before a read or a change.
  virtual void Refresh() = 0;
  // Refresh, then raises the read error of a file that exists but cannot be read.
  void Sync();
  // Called after a change of the data.
  virtual void Changed() = 0;
  virtual bool StripQuotes() const noexcept = 0;
  // Writes the data to FileName safely; raises EIniFileException. A failed write re-reads the file unless
  // AKeepData says the data in memory is still wanted.
  void Save(bool AKeepData = false);
  void Load();
  // Reads the file's bytes into AData (or notes there why they are no text).
  void Decode(const std::string& ABytes, TIniData& AData) const;
  // A stored value as ReadString gives it.
  std::string ValueText(const std::string& AValue) const;

  std::string FFileName;
  std::unique_ptr<TIniData> FData;
  // One object may be read from several threads (the profile functions were thread-safe).
  std::recursive_mutex FLock;
};

class TIniFile : public TCustomIniFile {
public:
  explicit TIniFile(std::string AFileName);
  // The content ABytes, read already from the opened file AFileName (a file whose opened descriptor was
  // checked): the name is never read again, so a change on disk is not seen.
  TIniFile(std::string AFileName, const std::string& ABytes);

protected:
  void Refresh() override;
  void Changed() override;
  bool StripQuotes() const noexcept override { return true; }

private:
  bool FReadOnce = false;
};

class TMemIniFile : public TCustomIniFile {
public:
  explicit TMemIniFile(std::string AFileName);
  // Writes the whole content; a failed write keeps the content in memory as it was.
  void UpdateFile() override;
  // The next UpdateFile writes to AFileName; nothing is read from it.
  void Rename(std::string AFileName);
  // Empties the content in memory.
  void Clear();
  // Drops unsaved changes and reads the file again.
  void Reload();
  bool Modified() const noexcept { return FModified; }

protected:
  void Refresh() override {}
  void Changed() override { FModified = true; }
  bool StripQuotes() const noexcept override { return false; }

private:
  bool FModified = false;
};

} // namespace kalvero
