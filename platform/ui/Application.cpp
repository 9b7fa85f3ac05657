#include "platform/ui/Application.h"

#include "platform/ui/Controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <iostream>

namespace kalvero::ui {
namespace {

std::function<void(int, const std::string&)>& QtSink() {
  static std::function<void(int, const std::string&)> sink;
  return sink;
}

void QtMessageHandler(QtMsgType AType, const QMessageLogContext&, const QString& AText) {
  if (!QtSink()) return;
  const int level = AType == QtDebugMsg || AType == QtInfoMsg ? 2 : AType == QtWarningMsg ? 3 : 4;
  QtSink()(level, AText.toStdString());
}

bool EnvSet(const char* AName) {
  const char* v = std::getenv(AName);
  return v && *v;
}

// Qt keeps references to argc and argv for the life of the application.
int GArgc = 1;
char* GArgv[2] = {nullptr, nullptr};
std::string GProgramName;

} // namespace

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(const char* AProgramName) {
  if (FApp) return;
  if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") && !EnvSet("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QtMessageHandler);
  GProgramName = AProgramName ? AProgramName : "kalvero";
  GArgv[0] = GProgramName.data();
  FApp = std::make_unique<QApplication>(GArgc, GArgv);
}

void TApplication::Shutdown() { FApp.reset(); }

int TApplication::Run(TForm& AMainForm) {
  if (!FApp) Initialize(nullptr);
  AMainForm.Show();
  if (FTerminated) return ExitCode;
  // A zero-time timer fires whenever the loop has handled everything else: the idle moment.
  QTimer idle;
  idle.setInterval(0);
  QObject::connect(&idle, &QTimer::timeout, [this, &idle] {
    if (FTerminated) return;
    bool done = true;
    if (OnIdle) OnIdle(done);
    if (done && !FTerminated) idle.stop(); // wait for the next event, as a finished idle handler does
  });
  if (OnIdle) idle.start();
  if (!FTerminated) FApp->exec();
  return ExitCode;
}

void TApplication::Terminate() {
  FTerminated = true;
  if (FApp) QCoreApplication::exit(ExitCode);
}

void TApplication::ProcessMessages() {
  if (FApp) QCoreApplication::processEvents();
}

TApplication& Application() {
  static TApplication app;
  return app;
}

bool NonInteractive() {
  const char* v = std::getenv("KALVERO_NONINTERACTIVE");
  if (v && std::string(v) == "1") return true;
  return QGuiApplication::platformName() == "offscreen" || !QApplication::instance();
}

void ShowMessage(const std::string& AText) {
  if (NonInteractive()) {
    std::cerr << AText << std::endl;
    return;
  }
  QMessageBox::information(nullptr, QString::fromStdString(GProgramName), QString::fromStdString(AText));
}

void SetQtMessageSink(std::function<void(int, const std::string&)> ASink) { QtSink() = std::move(ASink); }

} // namespace kalvero::ui
