#include "programs/formsmith/FormsmithUnit.h"

#include "business/querytools/ProductDbTest.h"
#include "platform/ui/Application.h"

#include "data/DbAdaptDBX.h"
#include "platform/sql/fake/FakeConnection.h"
#include "platform/sql/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kalvero {
namespace {

// The report as the form has it: saved through a pipeline on a data source.
struct TWiredReport {
  TWiredReport() {
    Pipeline.SetDataSource(&Source);
    Report.DatabaseSettings.DataPipeline = &Pipeline;
  }
  TDataSource Source{nullptr};
  TDBPipeline Pipeline{nullptr};
  TReportTemplate Report{FormsmithReportHost()};
};

TEST(FormsmithForm, LooksAsDesigned) {
  ui::Application().Initialize("formsmith_tests");
  {
    TFormsmithForm form;
    form.Timer1.SetEnabled(false);
    EXPECT_EQ(form.Caption(), "Update Template");
    EXPECT_EQ(form.Label1->Caption(), "Updating Templates");
    EXPECT_EQ(form.Timer1.Interval(), 200);
    const QImage image = form.Widget()->grab().toImage();
    EXPECT_EQ(image.width(), 385);
    EXPECT_EQ(image.height(), 246);
    EXPECT_EQ(image.pixelColor(7 + 300, 7 + 12), QColor(255, 128, 64)) << "the orange caption strip";
    EXPECT_EQ(image.pixelColor(200, 200), QColor(240, 240, 240)) << "the form's face";
    int dark = 0;
    for (int x = 10; x < 200; ++x)
      for (int y = 40; y < 60; ++y)
        if (image.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 50) << "the line \"Updating Templates\"";
  }
  ui::Application().Shutdown();
}

TEST(FormsmithForm, FormCreateGivesEachPipelinesDataSourceItsClientDataset) {
  ui::Application().Initialize("formsmith_tests");
  {
    TFormsmithForm form;
    form.Timer1.SetEnabled(false);
    EXPECT_EQ(form.dsAccReceivable.DataSet(), nullptr);
    form.FormCreate({"/nonexistent/"}, "/nonexistent");
    const struct {
      TDBPipeline& Pipeline;
      const char* Name;
      const char* UserName;
      TDataSource& Source;
      const char* SourceName;
      TClientDataSet* DataSet;
    } Expected[] = {
        {form.ppDBPipelineCourseCertificate, "ppDBPipelineCourseCertificate", "PipelineCourseCertificate",
         form.dsCourseCertificate, "dsCourseCertificate", form.mtCourseCertificate.get()},
        {form.ppDBPipelineNameListBillHall, "ppDBPipelineNameListBillHall", "DBPipelineNameListBillHall",
         form.dsNameListBillHall, "dsNameListBillHall", form.mtNameListBillHall.get()},
        {form.ppDBPipelineNameListBillRoom, "ppDBPipelineNameListBillRoom", "DBPipelineNameListBillRoom",
         form.dsNameListBillRoom, "dsNameListBillRoom", form.mtNameListBillRoom.get()},
        {form.ppDBPipelineAccReceivable, "ppDBPipelineAccReceivable", "DBPipelineAccReceivable",
         form.dsAccReceivable, "dsAccReceivable", form.mtAccReceivable.get()},
        // The report's own pipeline: its data source gets the template query's rows during the run.
        {form.ppDBProvisionPipeline, "ppDBProvisionPipeline", "DBProvisionPipeline", form.DataSource1,
         "DataSource1", nullptr},
    };
    const std::vector<std::string> Offered = FormsmithReportHost().Pipelines;
    const auto offered = [&](const std::string& AName) {
      return std::find(Offered.begin(), Offered.end(), AName) != Offered.end();
    };
    for (const auto& E : Expected) {
      SCOPED_TRACE(E.Name);
      EXPECT_EQ(E.Pipeline.Name(), E.Name);
      EXPECT_EQ(E.Pipeline.UserName, E.UserName);
      EXPECT_TRUE(offered(E.Name) && offered(E.UserName)) << "a layout that names it finds it";
      EXPECT_EQ(E.Pipeline.DataSource(), &E.Source);
      EXPECT_EQ(E.Source.Name(), E.SourceName);
      EXPECT_EQ(E.Source.DataSet(), E.DataSet);
      EXPECT_EQ(E.Pipeline.DataSet(), E.DataSet);
      if (E.DataSet != nullptr) {
        EXPECT_EQ(E.DataSet->FieldDefs().Count(), 0);
        EXPECT_FALSE(E.DataSet->Active());
      }
    }
    EXPECT_NE(form.mtCourseCertificate, nullptr);
    EXPECT_EQ(form.ppReportTemplate.DatabaseSettings.DataPipeline, &form.ppDBProvisionPipeline);
  }
  ui::Application().Shutdown();
}

class FormsmithRun : public testing::ProductDbTest {
protected:
  void SetUp() override {
    ProductDbTest::SetUp();
    Folder = Dir.Str() + "prog";
    std::filesystem::create_directory(Folder);
    // The row must reach the server whole: an update after the insert would be refused here.
    Db.ExecuteNative(
        "CREATE TRIGGER no_update BEFORE UPDATE ON Templates BEGIN SELECT RAISE(ABORT, 'updated'); END");
    Db.ExecuteNative("CREATE TRIGGER whole_insert AFTER INSERT ON Templates WHEN NEW.Blob IS NULL "
                     "BEGIN SELECT RAISE(ABORT, 'inserted without its layout'); END");
  }
  void Write(const std::string& AName, const std::string& AText) {
    std::ofstream(Folder + "/" + AName, std::ios::binary) << AText;
  }
  std::string Folder;
};

const char* Layout = "object ppReport: TppReport\n  Units = utMM\nend\n";

// A window manager that maps the form's window late: nothing of the window is exposed or painted until
// Release, after which it is painted as a mapped window is.
class TLateMapping : public QObject {
public:
  explicit TLateMapping(QWidget* AWindow) : FWindow(AWindow) {
    FWindow->winId(); // the native window exists before it is shown, so its events can be held
    FWindow->windowHandle()->installEventFilter(this);
    FWindow->installEventFilter(this);
  }
  void Release() {
    FHolding = false;
    QCoreApplication::postEvent(FWindow->windowHandle(), new QExposeEvent(QRegion(FWindow->rect())));
  }
  bool Painted() const { return FPainted; }
  bool eventFilter(QObject*, QEvent* AEvent) override {
    const QEvent::Type type = AEvent->type();
    if (FHolding && (type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint))
      return true;
    if (type == QEvent::Paint) FPainted = true;
    return false;
  }

private:
  QWidget* FWindow;
  bool FHolding = true;
  bool FPainted = false;
};

TEST_F(FormsmithRun, TheRunStartsOnceTheFormIsPainted) {
  Write("Card.rtm", Layout);
  Write("Formsmith.ini", "[Card]\n");
  ui::TApplication& app = ui::Application();
  app.Initialize("formsmith_tests");
  {
    TFormsmithForm form;
    form.ProgramFolder = Folder;
    TLateMapping late(form.Widget());
    // The window is mapped only after the timer has fired.
    const auto fire = form.Timer1.OnTimer;
    form.Timer1.OnTimer = [&] {
      fire();
      late.Release();
    };
    bool paintedAtSignIn = false;
    form.SignIn = [&] {
      paintedAtSignIn = late.Painted();
      return 45;
    };
    EXPECT_EQ(app.Run(form), 0);
    EXPECT_TRUE(paintedAtSignIn) << "the run held the loop before the form was on screen";
  }
  app.Shutdown();
  EXPECT_EQ(Rows("SELECT Name FROM Templates").size(), 1u);
}

TEST_F(FormsmithRun, EachNewTemplateIsOneInsertWithItsLayout) {
  Write("card.rtm", Layout);
  Write("Empty.RTM", Layout);
  Write("NoSection.RTM", "not even a layout");
  Write("Formsmith.ini", "[Card]\r\nTemplateGroup=7\r\nHotelNumber=2\r\n[Empty]\r\n");
  TWiredReport wired;
  TReportTemplate& report = wired.Report;
  const TFormsmithResult result = StoreTemplates(Folder, report, [] { return 45; });
  EXPECT_EQ(result.Stored, (std::vector<std::string>{"card", "Empty"}));
  EXPECT_EQ(result.Skipped, (std::vector<std::string>{"NoSection"})) << "no section: not even loaded";
  const auto rows =
      Rows("SELECT Name, TemplateGroup, UserCreated, TemplateType, HotelNumber, CountryNumber, Blob, "
           "Active FROM Templates ORDER BY TemplateNumber");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0].AsString(), "card");
  EXPECT_EQ(rows[0][1].AsInteger(), 7);
  EXPECT_EQ(rows[0][4].AsInteger(), 2);
  EXPECT_EQ(rows[1][0].AsString(), "Empty");
  EXPECT_EQ(rows[1][1].AsInteger(), 3) << "the defaults of a section without keys";
  EXPECT_EQ(rows[1][2].AsInteger(), 2);
  EXPECT_EQ(rows[1][3].AsInteger(), 0);
  EXPECT_EQ(rows[1][4].AsInteger(), -1);
  EXPECT_EQ(rows[1][5].AsInteger(), 45);
  EXPECT_EQ(rows[1][6].AsString(), Layout);
  EXPECT_TRUE(VarIsNull(rows[1][7])) << "Active is never written";
}

TEST_F(FormsmithRun, AnErrorEndsTheLoopAndWhatWasStoredBeforeIsCommitted) {
  Write("Formsmith.ini", "[A]\n[B]\n[C]\n");
  Write("a.RTM", Layout);
  Write("B.RTM", Layout);
  Write("c.RTM", Layout);
  Db.ExecuteNative("CREATE TRIGGER refuse BEFORE INSERT ON Templates WHEN NEW.Name = 'B' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  TWiredReport wired;
  TReportTemplate& report = wired.Report;
  EXPECT_ANY_THROW(StoreTemplates(Folder, report, [] { return 45; }));
  const auto rows = Rows("SELECT Name FROM Templates");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].AsString(), "a");

  // A file that is no layout is such an error too.
  Db.ExecuteNative("DROP TRIGGER refuse");
  Write("B.RTM", "{\\rtf1 no layout}");
  EXPECT_THROW(StoreTemplates(Folder, report, [] { return 45; }), EReportTemplateInvalid);
  EXPECT_EQ(Rows("SELECT Name FROM Templates").size(), 1u) << "c comes after B and is not reached";
}

// The SQLite back-end reached through a driver of another name (ODBC); each name check is announced first.
class TSqliteByAnotherName final : public sql::Connection {
public:
  explicit TSqliteByAnotherName(std::function<void()> ABeforeNameCheck)
      : FBeforeNameCheck(std::move(ABeforeNameCheck)) {}
  std::string DriverName() const override { return "ODBC"; }
  bool WholeDatabaseWriteLock() const override { return true; }
  void Open() override {
    FSqlite.Params() = Params();
    FSqlite.Open();
  }
  void Close() override { FSqlite.Close(); }
  bool Connected() const override { return FSqlite.Connected(); }
  void BeginTransaction() override { FSqlite.BeginTransaction(); }
  void Commit() override { FSqlite.Commit(); }
  void Rollback() override { FSqlite.Rollback(); }
  bool InTransaction() const override { return FSqlite.InTransaction(); }
  sql::TExecResult Execute(std::string_view ASql, const sql::TParamList& AParams = {}) override {
    if (ASql.find("HOLDLOCK") != std::string_view::npos) FBeforeNameCheck();
    return FSqlite.Execute(ASql, AParams);
  }
  std::unique_ptr<sql::TRowCursor> OpenCursor(std::string_view ASql,
                                              const sql::TParamList& AParams = {}) override {
    if (ASql.find("HOLDLOCK") != std::string_view::npos) FBeforeNameCheck();
    return FSqlite.OpenCursor(ASql, AParams);
  }

private:
  std::function<void()> FBeforeNameCheck;
  sql::SqliteConnection FSqlite;
};

// Whether another connection could take the database's write lock now (it does not wait).
bool WriteLockFree(const std::string& ADatabase) {
  sqlite3* db = nullptr;
  sqlite3_open(ADatabase.c_str(), &db);
  const bool free = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return free;
}

// What counts is the back-end's lock, not the driver's name: the check runs under the write lock.
TEST_F(FormsmithRun, TheNameCheckHoldsTheWriteLockOfABackEndThatHasOneForTheWholeDatabase) {
  Write("Card.rtm", Layout);
  Write("Formsmith.ini", "[Card]\n");
  std::vector<bool> lockFreeAtCheck;
  TPSQLConnection::SetConnectionFactory([&](std::string_view) -> std::unique_ptr<sql::Connection> {
    return std::make_unique<TSqliteByAnotherName>(
        [&] { lockFreeAtCheck.push_back(WriteLockFree(Dir.Str() + "kalvero.db")); });
  });
  TWiredReport wired;
  TReportTemplate& report = wired.Report;
  EXPECT_EQ(StoreTemplates(Folder, report, [] { return 45; }).Stored, (std::vector<std::string>{"Card"}));
  EXPECT_EQ(lockFreeAtCheck, (std::vector<bool>{false}));
}

// On SQL Server the name check holds an update lock on the name until the commit, so that a second run at
// the same time waits, then finds the row; no other statement changes anything there.
class FormsmithRecorded : public testing::DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Fake\n"));
    Folder = Dir.Str() + "prog";
    std::filesystem::create_directory(Folder);
  }
  std::string Folder;
};

TEST_F(FormsmithRecorded, TheNameCheckHoldsAnUpdateLockInTheUnitOfWork) {
  std::ofstream(Folder + "/Card.RTM") << Layout;
  std::ofstream(Folder + "/Formsmith.ini") << "[Card]\n";
  TWiredReport wired;
  TReportTemplate& report = wired.Report;
  bool signedIn = false;
  const TFormsmithResult result = StoreTemplates(Folder, report, [&] {
    signedIn = true;
    // The server finds the row stored by a run that committed while this one waited.
    for (sql::FakeConnection* fake : Fakes) fake->ScriptResult("HOLDLOCK", testing::ScalarResult(1));
    return 45;
  });
  ASSERT_TRUE(signedIn);
  EXPECT_EQ(result.Skipped, (std::vector<std::string>{"Card"}));
  std::vector<std::string> work;
  const sql::TParamList* checkParams = nullptr;
  for (sql::FakeConnection* fake : Fakes) {
    if (std::none_of(fake->Calls().begin(), fake->Calls().end(),
                     [](const sql::FakeCall& c) { return c.Sql.find("Templates") != std::string::npos; }))
      continue;
    for (const sql::FakeCall& call : fake->Calls()) {
      if (call.Sql.find("@@") != std::string::npos || call.Sql.find("SET ") != std::string::npos) continue;
      work.push_back(call.Sql);
      if (call.Sql.find("HOLDLOCK") != std::string::npos) checkParams = &call.Params;
    }
  }
  EXPECT_EQ(work, (std::vector<std::string>{
                      "BEGIN TRANSACTION",
                      "SELECT COUNT(*) FROM dbo.Templates WITH (UPDLOCK, HOLDLOCK) WHERE Name = :Name",
                      "COMMIT TRANSACTION"}));
  ASSERT_NE(checkParams, nullptr);
  ASSERT_NE(checkParams->Find("Name"), nullptr);
  EXPECT_EQ(checkParams->Find("Name")->AsString(), "Card");
}

TEST(FormsmithFiles, OnlyRegularTemplateFilesInCaseFoldedOrder) {
  testing::TTempDir dir;
  for (const char* name : {"b.RTM", "A.rtm", "c.Rtm", "note.txt", "x.rtm.bak"})
    std::ofstream(dir / name) << "x";
  std::filesystem::create_directory(dir / "folder.RTM");
  EXPECT_EQ(TemplateFiles(dir.Str()), (std::vector<std::string>{"A.rtm", "b.RTM", "c.Rtm"}));
  EXPECT_TRUE(TemplateFiles(dir.Str() + "/missing").empty());
}

} // namespace
} // namespace kalvero
