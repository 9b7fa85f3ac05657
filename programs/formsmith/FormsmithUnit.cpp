#include "programs/formsmith/FormsmithUnit.h"

#include "programs/LogonFileCopy.h"

#include "business/hotels/HotelSMX.h"
#include "business/login/LoginSMX.h"
#include "business/templates/TemplateFX.h"
#include "data/BaseX.h"
#include "data/ConnectionPoolComponent.h"
#include "data/XState.h"
#include "platform/os/Console.h"
#include "platform/os/Files.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/sql/DatabaseError.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <filesystem>

namespace kalvero {
namespace {

constexpr const char* SettingsFileName = "Formsmith.ini";

// Frees the template query, then ends the unit of work with commit while its transaction is open.
void EndRun(std::unique_ptr<TTemplateFX>& AQuery, TDbState* AState) {
  AQuery.reset();
  if (AState && AState->InTransaction()) TXState::Drop(AState, true, false);
}

// Two runs at once must not both find a name free and both store it: the name check and the insert are under
// one lock that the unit of work holds until its commit. On SQL Server the check holds an update lock on the
// name's key range; a back-end with one write lock for the whole database (SQLite) has the unit of work take
// it with its first statement (a write that changes nothing), so a second run waits for the first run's
// commit.
void TakeWriteLock(TDbState* AState) {
  const sql::Connection* connection = AState->GetSQLConnection();
  if (connection && connection->WholeDatabaseWriteLock())
    AState->Execute("DELETE FROM dbo.Templates WHERE 1 = 0");
}

// Whether a row of that name is stored; reads under the lock that TakeWriteLock describes.
bool TemplateStored(TDbState* AState, const std::string& AName) {
  TBaseQuery check(nullptr, AState);
  check.SQL().Add("SELECT COUNT(*) FROM dbo.Templates WITH (UPDLOCK, HOLDLOCK) WHERE Name = :Name");
  check.ParamByName("Name") = Variant(AName);
  check.Open();
  return check.Fields(0).AsInteger() > 0;
}

} // namespace

int FormsmithSystemSignIn() {
  TLoginSMX& login = LoginSMX::Login();
  login.SystemLogin(TUserType::utSystem, -1);
  return THotelSMX::CountryNumber(login.HotelNumber());
}

TReportHost FormsmithReportHost() {
  return {{"ppDBProvisionPipeline", "ppDBPipelineCourseCertificate", "ppDBPipelineNameListBillHall",
           "ppDBPipelineNameListBillRoom", "ppDBPipelineAccReceivable", "DBProvisionPipeline",
           "PipelineCourseCertificate", "DBPipelineNameListBillHall", "DBPipelineNameListBillRoom",
           "DBPipelineAccReceivable"},
          {"HotNameGetText", "ppDBNumberOfDaysGetText", "ppLabel1GetText", "ppLabel2GetText",
           "CardTextGetText", "RoomTextGetText"}};
}

std::vector<std::string> TemplateFiles(const std::string& AFolder) {
  std::vector<std::pair<std::string, std::string>> found; // folded name, name
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(AFolder, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || !EndsText(".rtm", name)) continue;
    found.emplace_back(AnsiLowerCase(name), name);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& [folded, name] : found) names.push_back(std::move(name));
  return names;
}

TFormsmithResult StoreTemplates(const std::string& AProgramFolder, TReportTemplate& AReport,
                                const TFormsmithSignIn& ASignIn) {
  TFormsmithResult result;
  const std::string iniName = os::FindNoCase(AProgramFolder, SettingsFileName);
  // Anything but a regular file (a folder, a link that leads nowhere) counts as no settings file.
  std::error_code typeError;
  if (iniName.empty() || !std::filesystem::is_regular_file(iniName, typeError)) return result;
  const std::vector<std::string> files = TemplateFiles(AProgramFolder);
  if (files.empty()) return result;

  TIniFile ini(iniName);
  TDbState* state = nullptr;
  try {
    ConnectionPool = std::make_unique<TConnectionPool>(10, "", 2000, TPoolType::ptNormal);
    state = TXState::Get("TFormsmithForm.DoIt", nullptr, true, false);
  } catch (const std::exception& e) {
    throw EFormsmithNoDatabase(e.what());
  }
  auto query = std::make_unique<TTemplateFX>(nullptr, state);
  try {
    const int country = ASignIn();
    // After the sign-in, whose own units of work would otherwise wait for this one.
    TakeWriteLock(state);
    for (const std::string& file : files) {
      const std::string base = ChangeFileExt(file, "");
      // A file that would be skipped is not loaded: a broken one must not end the run.
      if (!ini.SectionExists(base) || TemplateStored(state, base)) {
        result.Skipped.push_back(base);
        continue;
      }
      query->Properties().SetName(base);
      TBasicClient& client = query->GetClient();
      client.Open();
      if (!client.IsEmpty()) {
        result.Skipped.push_back(base);
        client.Close();
        continue;
      }
      // A file that cannot be loaded (unreadable, or no layout) ends the loop like any other error; what was
      // stored before it is still committed.
      AReport.LoadFromFile(IncludeTrailingPathDelimiter(AProgramFolder) + file);
      for (const std::string& warning : AReport.Check().Warnings)
        os::WriteError("Formsmith", EscapedForMessage(file) + ": " + warning);
      AReport.DatabaseSettings.Name = base;
      AReport.DatabaseSettings.NameField = "Name";
      AReport.DatabaseSettings.TemplateField = "Blob";
      if (TDBPipeline* pipeline = AReport.DatabaseSettings.DataPipeline)
        if (TDataSource* source = pipeline->DataSource()) source->SetDataSet(&client);
      client.Append();
      client.FieldByName("TemplateGroup").SetAsInteger(ini.ReadInteger(base, "TemplateGroup", 3));
      client.FieldByName("Name").SetAsString(base);
      client.FieldByName("UserCreated").SetAsInteger(ini.ReadInteger(base, "UserCreated", 2));
      client.FieldByName("CountryNumber").SetAsInteger(country);
      client.FieldByName("TemplateType").SetAsInteger(ini.ReadInteger(base, "TemplateType", 0));
      client.FieldByName("HotelNumber").SetAsInteger(ini.ReadInteger(base, "HotelNumber", -1));
      client.Post();
      AReport.SaveToDatabase(); // through its pipeline: into the row just posted
      // One INSERT with the layout; the new row's number comes back with it.
      if (client.ApplyUpdates(0) != 0)
        throw EReportTemplateError("The template \"" + EscapedForMessage(base) +
                                   "\" was not stored: " + client.ReconciledError());
      result.Stored.push_back(base);
      client.Close();
    }
  } catch (...) {
    EndRun(query, state);
    throw;
  }
  EndRun(query, state);
  return result;
}

TFormsmithForm::TFormsmithForm() : ppReportTemplate(FormsmithReportHost()) {
  const struct {
    TDBPipeline& Pipeline;
    const char* Name;
    const char* UserName;
    TDataSource& Source;
  } Pipelines[] = {
      {ppDBProvisionPipeline, "ppDBProvisionPipeline", "DBProvisionPipeline", DataSource1},
      {ppDBPipelineCourseCertificate, "ppDBPipelineCourseCertificate", "PipelineCourseCertificate",
       dsCourseCertificate},
      {ppDBPipelineNameListBillHall, "ppDBPipelineNameListBillHall", "DBPipelineNameListBillHall",
       dsNameListBillHall},
      {ppDBPipelineNameListBillRoom, "ppDBPipelineNameListBillRoom", "DBPipelineNameListBillRoom",
       dsNameListBillRoom},
      {ppDBPipelineAccReceivable, "ppDBPipelineAccReceivable", "DBPipelineAccReceivable", dsAccReceivable},
  };
  for (const auto& P : Pipelines) {
    P.Pipeline.SetName(P.Name);
    P.Pipeline.UserName = P.UserName;
    P.Pipeline.SetDataSource(&P.Source);
  }
  DataSource1.SetName("DataSource1");
  dsCourseCertificate.SetName("dsCourseCertificate");
  dsNameListBillHall.SetName("dsNameListBillHall");
  dsNameListBillRoom.SetName("dsNameListBillRoom");
  dsAccReceivable.SetName("dsAccReceivable");
  ppReportTemplate.DatabaseSettings.DataPipeline = &ppDBProvisionPipeline;

  SetCaption("Update Template");
  SetClientSize(385, 246);
  SetColor(ui::clBtnFace);
  SetFont(ui::TFont{"Tahoma", -11, ui::clWindowText, false});

  pnlCaption = Make<ui::TPanel>();
  pnlCaption->SetBounds(7, 7, 371, 23);
  pnlCaption->SetBorderWidth(5);
  pnlCaption->SetColor(ui::RGB(255, 128, 64));
  pnlCaption->SetCaption("Kalvero WEB Update", ui::TAlignment::taLeftJustify,
                         ui::TFont{"MS Sans Serif", -16, ui::clWhite, true});
  // Nothing writes to these; they sit beyond the panel's right edge.
  ArrDayLabel = Make<ui::TLabel>(pnlCaption);
  ArrDayLabel->SetBounds(385, 5, 0, 13);
  lblProgress = Make<ui::TLabel>(pnlCaption);
  lblProgress->SetBounds(395, 5, 0, 13);
  imgResStatus = Make<ui::TImage>(pnlCaption);
  imgResStatus->SetBounds(340, 0, 34, 24);
  imgResStatus->SetStretch(true);
  imgResStatus->SetHint("");

  Label1 = Make<ui::TLabel>();
  Label1->SetFont(ui::TFont{"Arial", -16, ui::clBlack, false});
  Label1->SetCaption("Updating Templates");
  Label1->SetBounds(10, 40, Label1->Width(), Label1->Height());

  Timer1.SetInterval(200);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer1.SetEnabled(true);
}

void TFormsmithForm::FormCreate(const std::vector<std::string>& AArgs, const std::string& AProgramFolder,
                                bool AProductFolderFound) {
  const struct {
    std::unique_ptr<TClientDataSet>& DataSet;
    TDataSource& Source;
  } Links[] = {{mtCourseCertificate, dsCourseCertificate},
               {mtNameListBillRoom, dsNameListBillRoom},
               {mtNameListBillHall, dsNameListBillHall},
               {mtAccReceivable, dsAccReceivable}};
  for (const auto& L : Links) {
    L.DataSet = std::make_unique<TClientDataSet>(nullptr);
    L.Source.SetDataSet(L.DataSet.get());
  }
  FTemplateNumber = -1;
  ProgramFolder = AProgramFolder;
  try {
    // The argument and the name are joined as they are: a folder must end with its separator.
    const std::string source = (AArgs.empty() ? std::string() : AArgs[0]) + "UserId.Sys";
    std::string target = os::FindNoCase(AProgramFolder, "UserId.Sys");
    if (target.empty()) target = IncludeTrailingPathDelimiter(AProgramFolder) + "UserId.Sys";
    // Nothing to take (no file, or the product's own file itself) is nothing to say.
    std::error_code ec;
    if (!std::filesystem::exists(source, ec) || std::filesystem::equivalent(source, target, ec)) return;
    auto notCopied = [&](const std::string& AReason) {
      os::WriteError("Formsmith", "\"" + EscapedForMessage(std::filesystem::absolute(source, ec).string()) +
                                      "\" is not copied (" + AReason + "); using \"" +
                                      EscapedForMessage(target) + "\" instead");
    };
    // Without a product folder the current folder is any folder the run was started in.
    if (AArgs.empty() && !AProductFolderFound)
      return notCopied("no folder with the driver's marker file was found");
    // The current folder can be one found above the start folder, where anyone may have put a logon file. A
    // relative SQLite database name keeps naming the database beside the copied file.
    std::string reason;
    if (CopyTrustedLogonFile(source, target, reason) == TLogonFileCopy::Refused) notCopied(reason);
  } catch (...) {
  }
}

void TFormsmithForm::Timer1Timer() {
  Timer1.SetEnabled(false);
  // The run holds the loop: it starts once the form is on screen, which a window manager may delay.
  ui::Application().WhenShown([this] { RunAndEnd(); });
}

void TFormsmithForm::RunAndEnd() {
  ui::TApplication& app = ui::Application();
  try {
    DoIt();
  } catch (const EFormsmithNoDatabase& e) {
    // Nothing could hold a crash report: the reason is all there is to say.
    os::WriteError("Formsmith", sql::MaskPasswords(e.what()));
    app.ExitCode = 1;
    app.Terminate();
    return;
  } catch (const std::exception& e) {
    // The crash report has no dialog, and someone who started the run from a shell looks at stderr: one line
    // with the reason, and where the whole report goes.
    os::WriteError("Formsmith",
                   sql::MaskPasswords(e.what()) + " (the full report goes to the ErrorLog table)");
    app.ExitCode = 1;
    app.Terminate();
    throw; // to the application's error handling (the crash report)
  } catch (...) {
    app.ExitCode = 1;
    app.Terminate();
    throw;
  }
  app.Terminate();
}

void TFormsmithForm::DoIt() {
  StoreTemplates(ProgramFolder, ppReportTemplate, SignIn);
}

} // namespace kalvero
