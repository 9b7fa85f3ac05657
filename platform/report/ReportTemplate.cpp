#include "platform/report/ReportTemplate.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/DBPipeline.h"
#include "platform/rtl/IOUtils.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kalvero {
namespace {

// Nesting deeper than this is no layout anyone designed, and would only use up the stack.
constexpr int MaxDepth = 200;
// The largest layout file read; real ones are a few hundred kilobytes.
constexpr std::size_t MaxTemplateBytes = std::size_t(64) << 20;

// The length of the valid UTF-8 character of two to four bytes at AText[AAt], 0 when there is none there.
std::size_t Utf8SequenceAt(std::string_view AText, std::size_t AAt) {
  const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(AText[AAt + I]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF; // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;  // no overlong form
    if (lead == 0xED) high = 0x9F; // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;  // no overlong form
    if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (AText.size() - AAt < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// Whether the valid UTF-8 character ASequence is one a terminal acts on rather than shows: a C1 control
// (U+0080-U+009F, among them CSI and OSC, which some terminals take as ESC [ and ESC ]) or a bidirectional
// embedding, override or isolate (U+202A-U+202E, U+2066-U+2069), which shows the text around it reordered.
bool IsTerminalControl(std::string_view ASequence) {
  const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(ASequence[I]); };
  if (ASequence.size() == 2) return byte(0) == 0xC2 && byte(1) <= 0x9F;
  if (ASequence.size() != 3 || byte(0) != 0xE2) return false;
  return (byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) ||
         (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
}

struct TInvalid {
  std::string Reason;
};

[[noreturn]] void Invalid(std::string AReason) {
  throw TInvalid{std::move(AReason)};
}

bool IsReportClass(std::string_view AClass) {
  return SameText(AClass, "TppReport");
}

// The last part of a dotted property name ("Band.DataPipeline" -> "DataPipeline").
std::string_view LastPart(std::string_view AName) {
  const auto dot = AName.rfind('.');
  return dot == std::string_view::npos ? AName : AName.substr(dot + 1);
}

// Notes references that the host does not offer.
class TReferenceCheck {
public:
  TReferenceCheck(const TReportHost& AHost, std::vector<std::string>& AWarnings)
      : FHost(AHost), FWarnings(AWarnings) {}
  void Property(std::string_view AObject, std::string_view AProperty, std::string_view AValue, bool AIdent) {
    const std::string_view last = LastPart(AProperty);
    if (SameText(last, "DataPipeline") || SameText(last, "DataPipelineName")) {
      if (!AValue.empty() && !Offered(FHost.Pipelines, AValue))
        FWarnings.push_back("unknown data pipeline \"" + EscapedForMessage(AValue) + "\" in " +
                            EscapedForMessage(AObject) + "." + EscapedForMessage(AProperty));
    } else if (AIdent && last.size() > 2 && StartsText("On", last)) {
      if (!Offered(FHost.EventHandlers, AValue))
        FWarnings.push_back("unknown event handler \"" + EscapedForMessage(AValue) + "\" in " +
                            EscapedForMessage(AObject) + "." + EscapedForMessage(AProperty));
    }
  }

private:
  static bool Offered(const std::vector<std::string>& AList, std::string_view AName) {
    return std::any_of(AList.begin(), AList.end(), [&](const std::string& s) { return SameText(s, AName); });
  }
  const TReportHost& FHost;
  std::vector<std::string>& FWarnings;
};

// --- binary form: "TPF0", then the root object
// --------------------------------------------------------------

class TBinaryReader {
public:
  TBinaryReader(const std::vector<std::uint8_t>& ABytes, TTemplateCheck& ACheck, TReferenceCheck& ARefs)
      : FBytes(ABytes), FCheck(ACheck), FRefs(ARefs) {}

  void Run() {
    FPos = 4; // the signature
    Object(0);
    if (FPos != FBytes.size())
      Invalid(std::to_string(FBytes.size() - FPos) + " bytes after the end of the root object");
  }

private:
  void Need(std::size_t ACount) {
    if (ACount > FBytes.size() - FPos)
      Invalid("the stream ends inside a value (offset " + std::to_string(FPos) + ")");
  }
  std::uint8_t Byte() {
    Need(1);
    return FBytes[FPos++];
  }
  std::uint8_t Peek() {
    Need(1);
    return FBytes[FPos];
  }
  std::uint32_t Int32() {
    Need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(FBytes[FPos + i]) << (8 * i);
    FPos += 4;
    return v;
  }
  std::string Text(std::size_t ALength) {
    Need(ALength);
    std::string s(reinterpret_cast<const char*>(FBytes.data() + FPos), ALength);
    FPos += ALength;
    return s;
  }
  std::string ShortString() { return Text(Byte()); }
  void Skip(std::size_t ACount) {
    Need(ACount);
    FPos += ACount;
  }

  void Object(int ADepth) {
    if (ADepth > MaxDepth) Invalid("objects nested too deeply");
    if ((Peek() & 0xF0) == 0xF0) {
      const std::uint8_t flags = Byte();
      if (flags & 0x02) Value("", "", ADepth); // the child position
    }
    const std::string cls = ShortString();
    const std::string name = ShortString();
    if (cls.empty()) Invalid("an object without a class name");
    if (ADepth == 0) {
      FCheck.RootClass = cls;
      FCheck.RootName = name;
      if (!IsReportClass(cls)) Invalid("the root object is a " + EscapedForMessage(cls) + ", not a report");
    }
    while (Peek() != 0) {
      const std::string prop = ShortString();
      if (prop.empty()) Invalid("a property without a name");
      Value(name, prop, ADepth);
    }
    Byte();
    while (Peek() != 0) Object(ADepth + 1);
    Byte();
  }

  void Value(const std::string& AObject, const std::string& AProperty, int ADepth) {
    if (ADepth > MaxDepth) Invalid("values nested too deeply");
    const std::uint8_t tag = Byte();
    switch (tag) {
    case 0:  // null
    case 8:  // false
    case 9:  // true
    case 13: // nil
      return;
    case 1: // list
      while (Peek() != 0) Value(AObject, AProperty, ADepth + 1);
      Byte();
      return;
    case 2:
      Skip(1);
      return;
    case 3:
      Skip(2);
      return;
    case 4:
      Skip(4);
      return;
    case 5:
      Skip(10);
      return;
    case 6:
      FRefs.Property(AObject, AProperty, ShortString(), false);
      return;
    case 7:
      FRefs.Property(AObject, AProperty, ShortString(), true);
      return;
    case 10:
      Skip(Int32());
      return;
    case 11: // set: names until an empty one
      while (!ShortString().empty()) {
      }
      return;
    case 12:
    case 20:
      FRefs.Property(AObject, AProperty, Text(Int32()), false);
      return;
    case 14: // collection: items of properties, each with an optional order value
      while (Peek() != 0) {
        if (Peek() >= 2 && Peek() <= 4) Value("", "", ADepth + 1);
        if (Byte() != 1) Invalid("a collection item that is no list");
        while (Peek() != 0) {
          const std::string prop = ShortString();
          Value(AObject, prop, ADepth + 1);
        }
        Byte();
      }
      Byte();
      return;
    case 15:
      Skip(4);
      return;
    case 16:
    case 17:
    case 19:
    case 21:
      Skip(8);
      return;
    case 18: {
      const std::uint32_t chars = Int32();
      if (chars > (FBytes.size() - FPos) / 2)
        Invalid("the stream ends inside a value (offset " + std::to_string(FPos) + ")");
      Skip(std::size_t(chars) * 2);
      return;
    }
    default:
      Invalid("unknown value type " + std::to_string(tag) + " at offset " + std::to_string(FPos - 1));
    }
  }

  const std::vector<std::uint8_t>& FBytes;
  TTemplateCheck& FCheck;
  TReferenceCheck& FRefs;
  std::size_t FPos = 0;
};

// --- text form: "object Name: TppReport ... end"
// ------------------------------------------------------------

class TTextReader {
public:
  TTextReader(std::string_view AText, TTemplateCheck& ACheck, TReferenceCheck& ARefs)
      : FText(AText), FCheck(ACheck), FRefs(ARefs) {}

  void Run() {
    Next();
    if (!IsObjectKeyword()) Invalid("no component stream (neither \"TPF0\" nor \"object\")");
    Object(0);
    if (FKind != TKind::End)
      Invalid("text after the end of the root object (line " + std::to_string(FLine) + ")");
  }

private:
  enum class TKind { End, Ident, Number, String, Symbol, Hex };

  bool IsObjectKeyword() const {
    return FKind == TKind::Ident &&
           (SameText(FToken, "object") || SameText(FToken, "inherited") || SameText(FToken, "inline"));
  }
  bool IsSymbol(char C) const { return FKind == TKind::Symbol && FToken.size() == 1 && FToken[0] == C; }
  [[noreturn]] void Unexpected() const {
    Invalid(FKind == TKind::End
                ? "the text ends inside an object"
                : "unexpected \"" + EscapedForMessage(FToken) + "\" in line " + std::to_string(FLine));
  }
  void Expect(char C) {
    if (!IsSymbol(C)) Unexpected();
    Next();
  }
  std::string Ident() {
    if (FKind != TKind::Ident) Unexpected();
    std::string s = FToken;
    Next();
    return s;
  }

  void Object(int ADepth) {
    if (ADepth > MaxDepth) Invalid("objects nested too deeply");
    Next(); // the keyword
    std::string name;
    std::string cls = Ident();
    if (IsSymbol(':')) {
      Next();
      name = cls;
      cls = Ident();
    }
    if (IsSymbol('[')) { // an inherited child's position
      Next();
      if (FKind != TKind::Number) Unexpected();
      Next();
      Expect(']');
    }
    if (ADepth == 0) {
      FCheck.RootClass = cls;
      FCheck.RootName = name;
      if (!IsReportClass(cls)) Invalid("the root object is a " + EscapedForMessage(cls) + ", not a report");
    }
    for (;;) {
      if (FKind == TKind::Ident && SameText(FToken, "end")) {
        Next();
        return;
      }
      if (IsObjectKeyword()) {
        Object(ADepth + 1);
        continue;
      }
      Properties(name, ADepth);
    }
  }

  void Properties(const std::string& AObject, int ADepth) {
    const std::string prop = Ident();
    Expect('=');
    Value(AObject, prop, ADepth);
  }

  void Value(const std::string& AObject, const std::string& AProperty, int ADepth) {
    if (ADepth > MaxDepth) Invalid("values nested too deeply");
    switch (FKind) {
    case TKind::Number:
    case TKind::Hex:
      Next();
      return;
    case TKind::String: {
      std::string text = FToken;
      Next();
      while (IsSymbol('+')) {
        Next();
        if (FKind != TKind::String) Unexpected();
        text += FToken;
        Next();
      }
      FRefs.Property(AObject, AProperty, text, false);
      return;
    }
    case TKind::Ident: {
      const std::string ident = FToken;
      Next();
      if (!SameText(ident, "True") && !SameText(ident, "False") && !SameText(ident, "nil") &&
          !SameText(ident, "Null"))
        FRefs.Property(AObject, AProperty, ident, true);
      return;
    }
    case TKind::Symbol:
      break;
    case TKind::End:
      Unexpected();
    }
    if (IsSymbol('[')) { // a set
      Next();
      while (!IsSymbol(']')) {
        Ident();
        if (IsSymbol(','))
          Next();
        else if (!IsSymbol(']'))
          Unexpected();
      }
      Next();
    } else if (IsSymbol('(')) { // a list
      Next();
      while (!IsSymbol(')')) Value(AObject, AProperty, ADepth + 1);
      Next();
    } else if (IsSymbol('<')) { // a collection
      Next();
      while (!IsSymbol('>')) {
        if (!(FKind == TKind::Ident && SameText(FToken, "item"))) Unexpected();
        Next();
        if (IsSymbol('[')) {
          Next();
          Value(AObject, AProperty, ADepth + 1);
          Expect(']');
        }
        while (!(FKind == TKind::Ident && SameText(FToken, "end"))) {
          if (FKind == TKind::End) Unexpected();
          Properties(AObject, ADepth + 1);
        }
        Next();
      }
      Next();
    } else {
      Unexpected();
    }
  }

  void Next() {
    for (;;) {
      while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos])))
        if (FText[FPos++] == '\n') ++FLine;
      if (FPos >= FText.size()) {
        FKind = TKind::End;
        FToken.clear();
        return;
      }
      break;
    }
    const char c = FText[FPos];
    auto isIdent = [](char C) {
      return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || (C & 0x80);
    };
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80)) {
      const std::size_t start = FPos;
      while (FPos < FText.size() && (isIdent(FText[FPos]) || FText[FPos] == '.')) ++FPos;
      FKind = TKind::Ident;
      FToken.assign(FText.substr(start, FPos - start));
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '$' ||
               (c == '+' && FPos + 1 < FText.size() &&
                std::isdigit(static_cast<unsigned char>(FText[FPos + 1])))) {
      const std::size_t start = FPos++;
      while (FPos < FText.size() &&
             (std::isxdigit(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '.' ||
              ((FText[FPos] == '-' || FText[FPos] == '+') &&
               (FText[FPos - 1] == 'e' || FText[FPos - 1] == 'E'))))
        ++FPos;
      FKind = TKind::Number;
      FToken.assign(FText.substr(start, FPos - start));
      if (FToken == "-" || FToken == "$") Invalid("a number without digits in line " + std::to_string(FLine));
    } else if (c == '\'' || c == '#') {
      FKind = TKind::String;
      FToken.clear();
      while (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) {
        if (FText[FPos] == '#') {
          const std::size_t start = ++FPos;
          while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
          if (FPos == start) Invalid("a character code without digits in line " + std::to_string(FLine));
          FToken += '?'; // the character itself does not matter for the check
        } else {
          ++FPos;
          for (;;) {
            if (FPos >= FText.size() || FText[FPos] == '\n')
              Invalid("a string without its end in line " + std::to_string(FLine));
            if (FText[FPos] == '\'') {
              if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                FToken += '\'';
                FPos += 2;
                continue;
              }
              ++FPos;
              break;
            }
            FToken += FText[FPos++];
          }
        }
      }
    } else if (c == '{') {
      ++FPos;
      while (FPos < FText.size() && FText[FPos] != '}') {
        const char h = FText[FPos];
        if (h == '\n') ++FLine;
        if (!std::isxdigit(static_cast<unsigned char>(h)) && !std::isspace(static_cast<unsigned char>(h)))
          Invalid("binary data with a non-hex character in line " + std::to_string(FLine));
        ++FPos;
      }
      if (FPos >= FText.size()) Invalid("binary data without its end");
      ++FPos;
      FKind = TKind::Hex;
      FToken = "{}";
    } else if (std::strchr("=:[](),<>+", c)) {
      FKind = TKind::Symbol;
      FToken.assign(1, c);
      ++FPos;
    } else {
      Invalid("unexpected character in line " + std::to_string(FLine));
    }
  }

  std::string_view FText;
  TTemplateCheck& FCheck;
  TReferenceCheck& FRefs;
  std::size_t FPos = 0;
  int FLine = 1;
  TKind FKind = TKind::End;
  std::string FToken;
};

} // namespace

std::string EscapedForMessage(std::string_view AText) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(AText.size());
  for (std::size_t i = 0; i < AText.size();) {
    const auto c = static_cast<unsigned char>(AText[i]);
    std::size_t escaped = 1;
    if (c >= 0x80) {
      if (const std::size_t length = Utf8SequenceAt(AText, i)) {
        if (!IsTerminalControl(AText.substr(i, length))) {
          out.append(AText.substr(i, length));
          i += length;
          continue;
        }
        escaped = length;
      }
    } else if (c >= 0x20 && c != 0x7F) {
      if (c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    for (const std::size_t end = i + escaped; i < end; ++i) {
      const auto b = static_cast<unsigned char>(AText[i]);
      out += "\\x";
      out += Digits[b >> 4];
      out += Digits[b & 15];
    }
  }
  return out;
}

TTemplateCheck CheckReportTemplate(const std::vector<std::uint8_t>& ABytes, const TReportHost& AHost) {
  TTemplateCheck check;
  TReferenceCheck refs(AHost, check.Warnings);
  try {
    if (ABytes.size() >= 4 && std::memcmp(ABytes.data(), "TPF0", 4) == 0) {
      check.Format = TTemplateFormat::ftBinary;
      TBinaryReader(ABytes, check, refs).Run();
    } else {
      check.Format = TTemplateFormat::ftASCII;
      std::string_view text(reinterpret_cast<const char*>(ABytes.data()), ABytes.size());
      if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
      if (text.find('\0') != std::string_view::npos)
        Invalid("no component stream (neither \"TPF0\" nor \"object\")");
      TTextReader(text, check, refs).Run();
    }
    check.Valid = true;
  } catch (const TInvalid& e) {
    check.Error = e.Reason;
    check.Warnings.clear();
  }
  return check;
}

void TReportTemplate::LoadFromFile() {
  std::string bytes;
  std::string error;
  if (!TryReadFileBytes(FileName, bytes, &error, MaxTemplateBytes))
    throw EReportTemplateError("Cannot load the report template \"" + EscapedForMessage(FileName) +
                               "\": " + error);
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  TTemplateCheck check = CheckReportTemplate(data, FHost);
  if (!check.Valid)
    throw EReportTemplateInvalid("\"" + EscapedForMessage(FileName) +
                                 "\" is no report template: " + check.Error);
  FBytes = std::move(data);
  FCheck = std::move(check);
  FLoaded = true;
}

void TReportTemplate::SaveToDatabase(TDataSet& ADataSet) {
  if (!FLoaded) throw EReportTemplateError("No report template is loaded");
  if (!ADataSet.Active()) throw EReportTemplateError("The template's dataset is not open");
  if (ADataSet.State() == TDataSetState::dsEdit || ADataSet.State() == TDataSetState::dsInsert)
    ADataSet.Post();
  if (ADataSet.Locate(DatabaseSettings.NameField, Variant(DatabaseSettings.Name))) {
    ADataSet.Edit();
  } else {
    ADataSet.Append();
    ADataSet.FieldByName(DatabaseSettings.NameField).SetAsString(DatabaseSettings.Name);
  }
  ADataSet.FieldByName(DatabaseSettings.TemplateField).SetAsBytes(FBytes);
  ADataSet.Post();
}

void TReportTemplate::SaveToDatabase() {
  TDataSet* D = DatabaseSettings.DataPipeline != nullptr ? DatabaseSettings.DataPipeline->DataSet() : nullptr;
  if (D == nullptr) throw EReportTemplateError("The template's data pipeline leads to no dataset");
  SaveToDatabase(*D);
}

} // namespace kalvero
