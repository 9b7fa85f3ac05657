// Unit PropSaveMain: a component that keeps settings in an INI file held in memory: values of any simple
// type, text with tabs, binary streams as Base64, string lists and fonts. It is loaded when made and saved
// when freed (unless DisableAll).
//
// Floats and dates are written in one fixed form ("." as the decimal point, "yyyy-mm-dd hh:nn:ss"), so a
// file reads the same under every regional setting; reading also takes "," and the workstation's own form.
#pragma once

#include "core/ColorCL.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

// A font as the property file keeps it.
struct TPropFont {
  int Charset = 1;
  TColor Color = 0xFF000008;
  std::string Name = "Tahoma";
  int Size = 8;
  std::uint8_t Style = 0; // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
};

class TPropSaveFile : public TComponent {
public:
  using TReadValueEvent =
      std::function<void(const std::string& Section, const std::string& Ident, Variant& Value)>;
  using TWriteValueEvent = TReadValueEvent;

  explicit TPropSaveFile(TComponent* AOwner);
  ~TPropSaveFile() override;
  const char* ClassName() const noexcept { return "TPropSaveFile"; }

  bool DisableAll = false;
  TReadValueEvent OnReadValue;
  TWriteValueEvent OnWriteValue;

  // Drops unsaved changes and reads AFileName (empty: the current file, else the program's path with
  // ".ini").
  void LoadFile(std::string AFileName);
  // Writes the whole file (to AFileName from now on when given); false when it could not be written,
  // after a message (SaveFile) or silently (SaveFileSilent). Nothing is raised.
  bool SaveFile(const std::string& AFileName);
  bool SaveFileSilent(const std::string& AFileName);
  std::string GetFileName() const;

  bool SectionExists(const std::string& Section);
  bool ValueExists(const std::string& Section, const std::string& Ident);
  // The section's entry lines, identifier "=" value.
  void ReadSection(const std::string& Section, TStrings& Strings);
  void EraseSection(const std::string& Section);
  void DeleteKey(const std::string& Section, const std::string& Ident);
  void Clear();
  // Each line "ident=value" (the first "=" splits) or "ident" (an empty value).
  void WriteSection(const std::string& Section, const TStrings& Strings);
  // The section of the first entry line equal to ALine, or with a trailing "*" starting with it (case
  // ignored); empty when none.
  std::string GetSectionFromLine(std::string_view ALine);

  Variant ReadVariant(const std::string& Section, const std::string& Ident, const Variant& Default);
  // A Null value deletes the entry.
  void WriteVariant(const std::string& Section, const std::string& Ident, const Variant& Value);
  std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default);
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default);
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
  TDateTime ReadDateTime(const std::string& Section, const std::string& Ident, TDateTime Default);
  void WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value);
  double ReadFloat(const std::string& Section, const std::string& Ident, double Default);
  void WriteFloat(const std::string& Section, const std::string& Ident, double Value);

  // The bytes of Stream from its position on (as many as its size), as Base64.
  void WriteStream(const std::string& Section, const std::string& Ident, TStream& Stream);
  // Decodes the entry into Stream at its position; a missing or empty entry leaves it untouched.
  void ReadStream(const std::string& Section, const std::string& Ident, TStream& Stream);
  void WriteStrings(const std::string& Key, const TStrings& L);
  // A missing count leaves L untouched.
  void ReadStrings(const std::string& Key, TStrings& L);
  void WriteFont(const std::string& Key, const TPropFont& Font);
  void ReadFont(const std::string& Key, TPropFont& Font);
  void DeleteFont(const std::string& Key);
  void ReadIntoIniFile(const std::string& Key, const std::string& FileName);
  void WriteIniFile(const std::string& Key, const std::string& FileName);

private:
  bool Save(const std::string& AFileName, bool ASilent);
  std::unique_ptr<TMemIniFile> IniFile;
};

} // namespace kalvero
