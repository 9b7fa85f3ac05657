#include "platform/report/ReportTemplate.h"

#include "platform/report/DBPipeline.h"

#include "platform/dataset/DataSet.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kalvero {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes synthetic binary component streams: objects, properties and tagged values.
class TStreamWriter {
public:
  TStreamWriter() { Raw("TPF0"); }
  TStreamWriter& Raw(std::string_view S) {
    FOut.insert(FOut.end(), S.begin(), S.end());
    return *this;
  }
  TStreamWriter& Byte(std::uint8_t B) {
    FOut.push_back(B);
    return *this;
  }
  TStreamWriter& Short(std::string_view S) { return Byte(static_cast<std::uint8_t>(S.size())).Raw(S); }
  TStreamWriter& Begin(std::string_view AClass, std::string_view AName) { return Short(AClass).Short(AName); }
  TStreamWriter& Int(std::string_view AProp, std::int16_t V) {
    Short(AProp).Byte(3);
    return Byte(static_cast<std::uint8_t>(V)).Byte(static_cast<std::uint8_t>(V >> 8));
  }
  TStreamWriter& Str(std::string_view AProp, std::string_view V) { return Short(AProp).Byte(6).Short(V); }
  TStreamWriter& Ident(std::string_view AProp, std::string_view V) { return Short(AProp).Byte(7).Short(V); }
  TStreamWriter& Binary(std::string_view AProp, std::string_view V) {
    Short(AProp).Byte(10);
    const auto n = static_cast<std::uint32_t>(V.size());
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(n >> (8 * i)));
    return Raw(V);
  }
  TStreamWriter& End() { return Byte(0); } // ends a property list or a child list
  const Bytes& Out() const { return FOut; }

private:
  Bytes FOut;
};

// A report with a band, a label with a text event, a data field on a pipeline, a set, a collection and a
// font list: the shapes a designed layout has.
Bytes ValidBinary(std::string_view AHandler = "ppLabel1GetText",
                  std::string_view APipeline = "ppDBProvisionPipeline") {
  TStreamWriter w;
  w.Begin("TppReport", "ppReport").Int("PrinterSetup.PaperHeight", 297).Str("Template.FileName", "x.rtm");
  w.Short("Units").Byte(11).Short("utMM").Short("").Byte(0); // a set, then the end of the properties
  w.Begin("TppDetailBand", "ppDetailBand1").Int("mmHeight", 1200);
  w.Short("Columns").Byte(14).Byte(1).Str("Caption", "A").End().End(); // one collection item
  w.End();
  w.Begin("TppLabel", "ppLabel1")
      .Ident("OnGetText", AHandler)
      .Binary("Glyph", std::string("\0\1\2", 3))
      .End()
      .End();
  w.Begin("TppDBText", "ppDBText1")
      .Ident("DataPipeline", APipeline)
      .Short("Font.Style")
      .Byte(1)
      .Byte(8)
      .Byte(0)
      .End()
      .End();
  w.End(); // the band's children
  w.End(); // the report's children
  return w.Out();
}

Bytes Text(std::string_view S) {
  return Bytes(S.begin(), S.end());
}

const char* ValidText =
    "object ppReport: TppReport\r\n"
    "  PrinterSetup.PaperName = 'A4 ('#228'r)' +\r\n    ' more'\r\n"
    "  Units = [utMM, utInches]\r\n"
    "  Template.Data = {0A0B\r\n 0C}\r\n"
    "  Widths = (1 2.5 -3 1.5E10)\r\n"
    "  object ppDetailBand1: TppDetailBand\r\n"
    "    Columns = <\r\n      item\r\n        Caption = 'A'\r\n      end>\r\n"
    "    object ppLabel2: TppLabel\r\n      OnGetText = ppLabel2GetText\r\n      Transparent = True\r\n    "
    "end\r\n"
    "    object ppDBText1: TppDBText\r\n      DataPipeline = DBPipelineAccReceivable\r\n    end\r\n"
    "  end\r\n"
    "end\r\n";

TReportHost Host() {
  return {{"ppDBProvisionPipeline", "DBProvisionPipeline", "ppDBPipelineAccReceivable",
           "DBPipelineAccReceivable"},
          {"ppLabel1GetText", "ppLabel2GetText"}};
}

TEST(ReportTemplateCheck, TellsLayoutsFromEverythingElse) {
  Bytes truncated = ValidBinary();
  truncated.resize(truncated.size() - 3);
  Bytes trailing = ValidBinary();
  trailing.push_back(0);
  TStreamWriter badLength; // a string's length runs past the end of the file
  badLength.Begin("TppReport", "r").Short("Caption").Byte(6).Byte(200).Raw("abc");
  TStreamWriter form;
  form.Begin("TForm", "Form1").End().End();
  TStreamWriter unknownTag;
  unknownTag.Begin("TppReport", "r").Short("X").Byte(99).End().End();
  TStreamWriter hugeBinary;
  hugeBinary.Begin("TppReport", "r").Short("Data").Byte(10).Raw("\xFF\xFF\xFF\x7F").End().End();

  const struct {
    const char* Name;
    Bytes Data;
    bool Valid;
    TTemplateFormat Format;
  } cases[] = {
      {"valid binary", ValidBinary(), true, TTemplateFormat::ftBinary},
      {"valid text", Text(ValidText), true, TTemplateFormat::ftASCII},
      {"text with a BOM, inherited", Text(std::string("\xEF\xBB\xBFinherited R: TppReport\nend\n")), true,
       TTemplateFormat::ftASCII},
      {"truncated binary", truncated, false, TTemplateFormat::ftBinary},
      {"binary with bytes after the root", trailing, false, TTemplateFormat::ftBinary},
      {"a length past the end", badLength.Out(), false, TTemplateFormat::ftBinary},
      {"a huge binary length", hugeBinary.Out(), false, TTemplateFormat::ftBinary},
      {"unknown value type", unknownTag.Out(), false, TTemplateFormat::ftBinary},
      {"root TForm", form.Out(), false, TTemplateFormat::ftBinary},
      {"wrong signature", Text("TPF1\x08TppReport"), false, TTemplateFormat::ftASCII},
      {"empty file", Bytes{}, false, TTemplateFormat::ftASCII},
      {"text root TForm", Text("object Form1: TForm\nend\n"), false, TTemplateFormat::ftASCII},
      {"text without end", Text("object R: TppReport\n  Left = 1\n"), false, TTemplateFormat::ftASCII},
      {"text after the end", Text("object R: TppReport\nend\nobject X: TppReport\nend\n"), false,
       TTemplateFormat::ftASCII},
      {"unterminated string", Text("object R: TppReport\n  Caption = 'abc\nend\n"), false,
       TTemplateFormat::ftASCII},
      {"RTF is no layout", Text("{\\rtf1 hello}"), false, TTemplateFormat::ftASCII},
  };
  for (const auto& c : cases) {
    const TTemplateCheck check = CheckReportTemplate(c.Data, Host());
    EXPECT_EQ(check.Valid, c.Valid) << c.Name << ": " << check.Error;
    if (c.Valid) {
      EXPECT_EQ(check.RootClass, "TppReport") << c.Name;
      EXPECT_EQ(check.Format, c.Format) << c.Name;
      EXPECT_TRUE(check.Warnings.empty()) << c.Name << ": " << check.Warnings.front();
    } else {
      EXPECT_FALSE(check.Error.empty()) << c.Name;
    }
  }
  EXPECT_NE(CheckReportTemplate(form.Out(), Host()).Error.find("TForm"), std::string::npos);
}

TEST(ReportTemplateCheck, DeepNestingIsRefusedNotFollowed) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "object A: TppReport\n";
  const TTemplateCheck check = CheckReportTemplate(Text(text), Host());
  EXPECT_FALSE(check.Valid);
  EXPECT_NE(check.Error.find("nested"), std::string::npos) << check.Error;
}

TEST(ReportTemplateCheck, UnknownHandlersAndPipelinesAreWarningsOnly) {
  const TTemplateCheck binary = CheckReportTemplate(ValidBinary("NoSuchHandler", "NoSuchPipeline"), Host());
  EXPECT_TRUE(binary.Valid) << binary.Error;
  ASSERT_EQ(binary.Warnings.size(), 2u);
  EXPECT_NE(binary.Warnings[0].find("\"NoSuchHandler\""), std::string::npos) << binary.Warnings[0];
  EXPECT_NE(binary.Warnings[1].find("\"NoSuchPipeline\""), std::string::npos) << binary.Warnings[1];
  const TTemplateCheck text = CheckReportTemplate(
      Text("object R: TppReport\n  OnStartPage = Elsewhere\n  DataPipelineName = 'X'\nend\n"), Host());
  EXPECT_TRUE(text.Valid) << text.Error;
  EXPECT_EQ(text.Warnings.size(), 2u);
}

TEST(ReportTemplateMessages, QuoteNamesFromTheFileAsValidTextWithEscapes) {
  const struct {
    std::string_view In;
    std::string_view Out;
  } table[] = {
      {"TppReport", "TppReport"},
      {"Kåre €𝄞", "Kåre €𝄞"},                                  // valid UTF-8 stays
      {"\xE4\x0FQ\x9E\xC9", "\\xE4\\x0FQ\\x9E\\xC9"},          // stray bytes, a control character
      {"\xC3", "\\xC3"},                                       // a character cut off at the end
      {"\xC0\xAF \xE0\x80\xAF", "\\xC0\\xAF \\xE0\\x80\\xAF"}, // overlong forms
      {"\xED\xA0\x80 \xF4\x90\x80\x80",
       "\\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},                // a surrogate, beyond U+10FFFF
      {std::string_view("a\0b\x7F\\", 5), "a\\x00b\\x7F\\\\"}, // NUL, DEL, the backslash itself
      // C1 controls: CSI and OSC as one character each, which a terminal may act on as ESC [ and ESC ]
      {"\u0080a\u009B2J\u009D0;t\u009C", "\\xC2\\x80a\\xC2\\x9B2J\\xC2\\x9D0;t\\xC2\\x9C"},
      {"\u00A0\u00A9", "\u00A0\u00A9"}, // the first characters after them stay
      // the bidirectional embeddings, overrides and isolates, at both ends of their ranges
      {"a\u202Ab\u202Ec", "a\\xE2\\x80\\xAAb\\xE2\\x80\\xAEc"},
      {"\u2066x\u2069", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},
      {"\u2029\u202F\u2065\u206A\u200F", "\u2029\u202F\u2065\u206A\u200F"}, // their neighbours stay
  };
  for (const auto& c : table) EXPECT_EQ(EscapedForMessage(c.In), c.Out) << c.In;

  // The root's class, a token of the text form and the names of a warning, as a message quotes them.
  TStreamWriter garbage;
  garbage.Raw("\x05\xE4\x0FQ\x9E\xC9\x01r").End().End();
  EXPECT_EQ(CheckReportTemplate(garbage.Out(), Host()).Error,
            "the root object is a \\xE4\\x0FQ\\x9E\\xC9, not a report");
  EXPECT_EQ(CheckReportTemplate(Text("object R: T\xFF\nend\n"), Host()).Error,
            "the root object is a T\\xFF, not a report");
  EXPECT_EQ(CheckReportTemplate(Text("object R: TppReport\n  X \xFF\xFE\nend\n"), Host()).Error,
            "unexpected \"\\xFF\\xFE\" in line 2");
  const TTemplateCheck warned = CheckReportTemplate(ValidBinary("On\xE9", "P\xFF"), Host());
  ASSERT_EQ(warned.Warnings.size(), 2u);
  EXPECT_NE(warned.Warnings[0].find("\"On\\xE9\""), std::string::npos) << warned.Warnings[0];
  EXPECT_NE(warned.Warnings[1].find("\"P\\xFF\""), std::string::npos) << warned.Warnings[1];
}

class ReportTemplateStore : public testing::TTempDirTest {
protected:
  std::unique_ptr<TClientDataSet> Rows() {
    auto d = std::make_unique<TClientDataSet>(nullptr);
    d->FieldDefs().Add("Name", TFieldType::ftString, 50);
    d->FieldDefs().Add("Blob", TFieldType::ftBlob);
    d->CreateDataSet();
    d->Append();
    d->FieldByName("Name").SetAsString("Other");
    d->Post();
    d->Append();
    d->FieldByName("Name").SetAsString("Invoice");
    d->Post();
    return d;
  }
  std::string Write(const std::string& AName, const Bytes& AData) {
    const std::string path = Dir + "/" + AName;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(AData.data()), static_cast<std::streamsize>(AData.size()));
    return path;
  }
};

TEST_F(ReportTemplateStore, SavesTheFileBytesUnchangedIntoTheNamedRowOrANewOne) {
  TReportTemplate report(Host());
  report.LoadFromFile(Write("Invoice.RTM", Text(ValidText)));
  auto rows = Rows();
  report.DatabaseSettings.Name = "Invoice";
  report.SaveToDatabase(*rows);
  EXPECT_EQ(rows->RecordCount(), 2);
  ASSERT_TRUE(rows->Locate("Name", Variant("Invoice")));
  EXPECT_EQ(rows->FieldByName("Blob").AsBytes(), Text(ValidText));
  ASSERT_TRUE(rows->Locate("Name", Variant("Other")));
  EXPECT_TRUE(rows->FieldByName("Blob").IsNull());

  report.LoadFromFile(Write("Card.RTM", ValidBinary()));
  report.DatabaseSettings.Name = "Card";
  report.SaveToDatabase(*rows);
  EXPECT_EQ(rows->RecordCount(), 3);
  ASSERT_TRUE(rows->Locate("Name", Variant("Card")));
  EXPECT_EQ(rows->FieldByName("Blob").AsBytes(), ValidBinary());
}

TEST_F(ReportTemplateStore, SavesThroughItsPipelineIntoTheDatasetItsDataSourceShows) {
  TComponent owner(nullptr);
  auto* source = new TDataSource(&owner);
  auto* pipeline = new TDBPipeline(&owner);
  pipeline->SetDataSource(source);
  TReportTemplate report(Host());
  report.DatabaseSettings.DataPipeline = pipeline;
  report.DatabaseSettings.Name = "Invoice";
  report.LoadFromFile(Write("Invoice.RTM", Text(ValidText)));
  EXPECT_THROW(report.SaveToDatabase(), EReportTemplateError) << "the data source shows no dataset";
  {
    auto rows = Rows();
    source->SetDataSet(rows.get());
    report.SaveToDatabase();
    ASSERT_TRUE(rows->Locate("Name", Variant("Invoice")));
    EXPECT_EQ(rows->FieldByName("Blob").AsBytes(), Text(ValidText));
  } // the dataset goes: the data source forgets it
  EXPECT_EQ(source->DataSet(), nullptr);
  EXPECT_THROW(report.SaveToDatabase(), EReportTemplateError);
  delete source;
  EXPECT_EQ(pipeline->DataSource(), nullptr);
}

TEST_F(ReportTemplateStore, AFileThatIsNoLayoutIsRefusedWithItsNameAndTheLoadedOneStays) {
  TReportTemplate report(Host());
  EXPECT_THROW(report.SaveToDatabase(*Rows()), EReportTemplateError) << "nothing loaded";
  report.LoadFromFile(Write("Good.RTM", ValidBinary()));
  const std::string bad = Write("Bad.RTM", Text("{\\rtf1 x}"));
  try {
    report.LoadFromFile(bad);
    FAIL() << "an RTF file was loaded";
  } catch (const EReportTemplateInvalid& e) {
    EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
  }
  EXPECT_EQ(report.Bytes(), ValidBinary());
  try {
    report.LoadFromFile(Dir);
    FAIL() << "a folder was loaded";
  } catch (const EReportTemplateInvalid&) {
    FAIL() << "a folder is unreadable, not an invalid layout";
  } catch (const EReportTemplateError&) {
  }
  EXPECT_THROW(report.LoadFromFile(Dir + "/missing.RTM"), EReportTemplateError);
}

} // namespace
} // namespace kalvero
