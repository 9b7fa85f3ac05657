// A small program for the tests of other programs' windows: shows one top-level window ("Window probe"),
// after --show-after=<ms> when given, or none with --no-window; --ready-file=<path> is written once it is
// connected to the display and has handled its first events. Runs until it is ended.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int delay = 0;
  bool window = true;
  QString readyFile;
  for (const QString& arg : app.arguments().mid(1)) {
    if (arg == "--no-window")
      window = false;
    else if (arg.startsWith("--show-after="))
      delay = arg.mid(13).toInt();
    else if (arg.startsWith("--ready-file="))
      readyFile = arg.mid(13);
  }
  QWidget form;
  form.setWindowTitle("Window probe");
  form.resize(200, 100);
  if (window) QTimer::singleShot(delay, &form, [&form] { form.show(); });
  if (!readyFile.isEmpty())
    QTimer::singleShot(0, &app, [readyFile] {
      QFile f(readyFile);
      if (f.open(QIODevice::WriteOnly)) f.write("ready\n");
    });
  return app.exec();
}
