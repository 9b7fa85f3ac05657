// The report-template component: loads a report layout file (".RTM": the report component's streamed form,
// binary with the signature "TPF0" or text "object Name: TppReport ... end"), checks that it is a
// well-formed component stream whose root is a report, and saves its bytes unchanged into the template
// field of a dataset row. A layout is never rewritten: what the file holds is what the database gets.
//
// The check is strict about the framing (every length inside the file, nothing after the root's end) and
// lenient about meaning: a pipeline or event handler that the host does not offer is only a warning.
#pragma once

#include "platform/rtl/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

class TDataSet;
class TDBPipeline;

KALVERO_EXCEPTION_CLASS(EReportTemplateError, Exception);
// The file was read but holds no report layout.
KALVERO_EXCEPTION_CLASS(EReportTemplateInvalid, EReportTemplateError);

enum class TTemplateFormat { ftBinary, ftASCII };

// What the host form offers a layout: its data pipelines (component and user names) and the event handlers
// (method names) that a layout may refer to.
struct TReportHost {
  std::vector<std::string> Pipelines;
  std::vector<std::string> EventHandlers;
};

// The result of checking a stream.
struct TTemplateCheck {
  bool Valid = false;
  std::string Error; // why it is not valid
  TTemplateFormat Format = TTemplateFormat::ftBinary;
  std::string RootClass;
  std::string RootName;
  std::vector<std::string> Warnings; // references the host does not offer
};

// AText as a message may quote it: each byte that belongs to no valid UTF-8 character, each control
// character and the backslash as an escape ("\xE4", "\x0A", "\\"). The C1 controls (U+0080-U+009F) and
// the bidirectional controls (U+202A-U+202E, U+2066-U+2069) count as control characters: each of their
// bytes is escaped ("\xC2\x9B"), so the escapes still give back the bytes. Names read from a layout file or a
// folder are any bytes; a message that quotes them must still be valid text wherever it goes (stderr, the
// crash report in the database), and must not steer or reorder the terminal that shows it.
std::string EscapedForMessage(std::string_view AText);

// Checks ABytes as a component stream with a report at its root.
TTemplateCheck CheckReportTemplate(const std::vector<std::uint8_t>& ABytes, const TReportHost& AHost);

class TReportTemplate {
public:
  explicit TReportTemplate(TReportHost AHost = {}) : FHost(std::move(AHost)) {}

  std::string FileName;
  // Reads and checks FileName; raises EReportTemplateError naming the file when it cannot be read, and
  // EReportTemplateInvalid when it is no report layout (the template loaded before stays).
  void LoadFromFile();
  void LoadFromFile(const std::string& AFileName) {
    FileName = AFileName;
    LoadFromFile();
  }
  // The database settings of the template: the pipeline to the dataset it is saved into (not owned), the
  // row's name, the field that holds names and the one that takes the layout.
  struct TDatabaseSettings {
    TDBPipeline* DataPipeline = nullptr;
    std::string Name;
    std::string NameField = "Name";
    std::string TemplateField = "Blob";
  } DatabaseSettings;
  // Writes the loaded layout into the template field of the row of ADataSet whose name field equals
  // DatabaseSettings.Name (exactly; a row is appended with that name when there is none) and posts it.
  // Raises EReportTemplateError when nothing is loaded or the dataset is not open.
  void SaveToDatabase(TDataSet& ADataSet);
  // The same into the dataset behind DatabaseSettings.DataPipeline; EReportTemplateError when the pipeline
  // leads to no dataset.
  void SaveToDatabase();

  bool Loaded() const noexcept { return FLoaded; }
  const std::vector<std::uint8_t>& Bytes() const noexcept { return FBytes; }
  const TTemplateCheck& Check() const noexcept { return FCheck; }

private:
  TReportHost FHost;
  std::vector<std::uint8_t> FBytes;
  TTemplateCheck FCheck;
  bool FLoaded = false;
};

} // namespace kalvero
