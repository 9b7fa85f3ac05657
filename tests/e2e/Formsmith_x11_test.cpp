// Formsmith on a real X server (Xvfb) with a window manager, as a user sees it: a screenshot taken while it
// stores a long list of layouts must show its window painted at its designed client size.
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvVar.h"
#include "tests/support/FormsmithFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xvfb.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace kalvero::testing;

namespace {

TEST(FormsmithOnX, WindowIsPaintedWhileItWorks) {
  ASSERT_EQ(
      system("command -v Xvfb >/dev/null && command -v twm >/dev/null && command -v xwininfo >/dev/null"), 0)
      << "Xvfb, twm and xwininfo are needed (scripts/install-deps.sh installs them)";
  TTempDir temp("formsmith-x11-");
  TProductFolder product(temp.Path(), FORMSMITH_BIN, MAKE_PRODUCT_DB_BIN);
  {
    TSqliteFile db(product.Database());
    AddSignInRows(db);
  }
  WriteFile(temp.Path() / "dbexpsda40.dll", "");
  // Enough layouts to keep it busy for a few seconds.
  constexpr int Layouts = 3000;
  std::string ini;
  for (int i = 0; i < Layouts; ++i) {
    const std::string name = "Layout" + std::to_string(i);
    ini += "[" + name + "]\r\n";
    WriteFile(temp.Path() / (name + ".RTM"), BinaryLayout("ppReport"));
  }
  WriteFile(temp.Path() / "Formsmith.ini", ini);

  const TXvfb server;
  const std::string display = server.Display();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  WriteFile(temp.Path() / "twmrc", "RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\n");
  TChild manager({"twm", "-f", (temp.Path() / "twmrc").string()}, {{"DISPLAY", display}});

  TEnvVar ownDisplay("DISPLAY", display);
  TEnvVar ownPlatform("QT_QPA_PLATFORM", "xcb");
  int argc = 1;
  char name[] = "formsmith_x11_test";
  char* argv[] = {name, nullptr};
  QGuiApplication qt(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  std::this_thread::sleep_for(300ms);

  auto env = product.Environment();
  env["DISPLAY"] = display;
  env["QT_QPA_PLATFORM"] = "";
  TChild formsmith({product.Program().string()}, env, temp.Path());

  std::string info;
  for (int i = 0; i < 500 && formsmith.Running(); ++i) {
    info = Capture("DISPLAY=" + display + " xwininfo -name 'Update Template' 2>/dev/null");
    if (info.find("Map State: IsViewable") != std::string::npos) break;
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_NE(info.find("Map State: IsViewable"), std::string::npos) << "the window was never shown";
  std::this_thread::sleep_for(400ms); // the run has started (200 ms after start) and holds the loop
  const int x = Field(info, "Absolute upper-left X"), y = Field(info, "Absolute upper-left Y");
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 385, 246).toImage();
  ASSERT_TRUE(formsmith.Running()) << "the run ended before the picture was taken: use more layouts";

  EXPECT_EQ(Field(info, "Width"), 385);
  EXPECT_EQ(Field(info, "Height"), 246);
  EXPECT_EQ(shot.pixelColor(7 + 300, 7 + 12), QColor(255, 128, 64))
      << shot.pixelColor(7 + 300, 7 + 12).name().toStdString();
  EXPECT_EQ(shot.pixelColor(200, 200), QColor(240, 240, 240))
      << shot.pixelColor(200, 200).name().toStdString();
  int dark = 0;
  for (int px = 10; px < 200; ++px)
    for (int py = 40; py < 60; ++py)
      if (shot.pixelColor(px, py).lightness() < 100) ++dark;
  EXPECT_GT(dark, 50) << "the line \"Updating Templates\" is not on screen";

  EXPECT_EQ(formsmith.Wait(), 0);
  EXPECT_EQ(TSqliteFile(product.Database()).Value("SELECT COUNT(*) FROM Templates"), std::to_string(Layouts));
}

} // namespace
