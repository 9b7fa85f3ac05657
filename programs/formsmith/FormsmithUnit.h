// Formsmith's one window and its run: shortly after start it stores every report template beside the
// program whose name is not yet a template in the database and has a section in "Formsmith.ini", then ends.
#pragma once

#include "platform/dataset/DataSource.h"
#include "platform/report/DBPipeline.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero {

// The sign-in of the run: signs in as the system user and answers the country of the signed-in hotel.
using TFormsmithSignIn = std::function<int()>;
int FormsmithSystemSignIn();

// The template files of AFolder: regular files ending in ".rtm" in any letter case, in case-folded name
// order, so that they come in the same order whatever order the file system lists them in.
std::vector<std::string> TemplateFiles(const std::string& AFolder);

// The run could not reach the database (no logon file, no server or database file); what() is the reason.
class EFormsmithNoDatabase : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What a run did.
struct TFormsmithResult {
  std::vector<std::string> Stored;  // names of the new rows
  std::vector<std::string> Skipped; // names skipped (already stored, no section)
};

// The run (Qt-free): stores the templates of AProgramFolder and commits once at the end, also when an error
// ends the loop; the error then passes to the caller (EFormsmithNoDatabase when there was no database). A
// file that is no report layout is such an error: it ends the run, and what was stored before it is
// committed. Warnings about references a layout makes go to stderr and the run goes on. AReport saves through
// its data pipeline, whose data source is connected to the template query's rows.
TFormsmithResult StoreTemplates(const std::string& AProgramFolder, TReportTemplate& AReport,
                                const TFormsmithSignIn& ASignIn);

class TFormsmithForm : public ui::TForm {
public:
  TFormsmithForm();

  // Creates the four client datasets the layouts may read and gives each to its data source. Then copies
  // "<first argument>UserId.Sys" (the argument is a folder given with its trailing separator) over the
  // one beside the program; any failure is ignored. A file that someone else could have put there (see
  // CopyTrustedLogonFile) is not copied, and a line on stderr says so. Without an argument the current
  // folder's file is copied only when AProductFolderFound (the current folder is the one that holds the
  // driver's marker); else a line says it is not.
  void FormCreate(const std::vector<std::string>& AArgs, const std::string& AProgramFolder,
                  bool AProductFolderFound = true);
  // Starts the run once the form has been painted; then the application ends, with exit code 1 when the run
  // ended in an error (which then goes on to the application's error handling).
  void Timer1Timer();
  void DoIt();

  std::string ProgramFolder;
  TFormsmithSignIn SignIn = FormsmithSystemSignIn;
  int FTemplateNumber = -1;

  ui::TLabel* Label1;
  ui::TPanel* pnlCaption;
  ui::TLabel* ArrDayLabel;
  ui::TLabel* lblProgress;
  ui::TImage* imgResStatus;
  ui::TTimer Timer1;
  // The data sources and the report's data pipelines on them; a layout names a pipeline by either name.
  TDataSource DataSource1{nullptr};
  TDBPipeline ppDBProvisionPipeline{nullptr};
  TReportTemplate ppReportTemplate;
  TDataSource dsCourseCertificate{nullptr};
  TDataSource dsNameListBillHall{nullptr};
  TDataSource dsNameListBillRoom{nullptr};
  TDataSource dsAccReceivable{nullptr};
  TDBPipeline ppDBPipelineCourseCertificate{nullptr};
  TDBPipeline ppDBPipelineNameListBillHall{nullptr};
  TDBPipeline ppDBPipelineNameListBillRoom{nullptr};
  TDBPipeline ppDBPipelineAccReceivable{nullptr};
  // Made by FormCreate, without fields or rows.
  std::unique_ptr<TClientDataSet> mtCourseCertificate;
  std::unique_ptr<TClientDataSet> mtNameListBillRoom;
  std::unique_ptr<TClientDataSet> mtNameListBillHall;
  std::unique_ptr<TClientDataSet> mtAccReceivable;

private:
  void RunAndEnd();
};

// The pipelines and text-event handlers a layout may name.
TReportHost FormsmithReportHost();

} // namespace kalvero
