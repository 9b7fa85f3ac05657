// Keymender on a real X server (Xvfb) with a window manager, as a user sees it: a screenshot taken while it
// works on a large table must show the window painted (the orange caption strip, the line of text) at its
// designed client size.
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvVar.h"
#include "tests/support/ProductFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xvfb.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using kalvero::testing::Capture;
using kalvero::testing::Field;
using kalvero::testing::TChild;
using kalvero::testing::TEnvVar;
using kalvero::testing::TProductFolder;
using kalvero::testing::TSqliteFile;
using kalvero::testing::TTempDir;

namespace {

TEST(KeymenderOnX, WindowIsPaintedWhileItWorks) {
  ASSERT_EQ(
      system("command -v Xvfb >/dev/null && command -v twm >/dev/null && command -v xwininfo >/dev/null"), 0)
      << "Xvfb, twm and xwininfo are needed (scripts/install-deps.sh installs them)";
  TTempDir temp("keymender-x11-");
  TProductFolder product(temp.Path(), KEYMENDER_BIN, MAKE_PRODUCT_DB_BIN);
  TSqliteFile(product.Database()).AddWaitingStaff(300000);

  const kalvero::testing::TXvfb server;
  const std::string display = server.Display();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  // A window manager that frames the window and places it by itself (twm would otherwise wait for a click).
  std::ofstream(temp.Path() / "twmrc") << "RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\n";
  TChild manager({"twm", "-f", (temp.Path() / "twmrc").string()}, {{"DISPLAY", display}});

  // The test's own connection to the display, for the screenshot.
  TEnvVar ownDisplay("DISPLAY", display);
  TEnvVar ownPlatform("QT_QPA_PLATFORM", "xcb");
  int argc = 1;
  char name[] = "keymender_x11_test";
  char* argv[] = {name, nullptr};
  QGuiApplication qt(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  std::this_thread::sleep_for(300ms); // the window manager takes the display

  auto env = product.Environment();
  env["DISPLAY"] = display;
  env["QT_QPA_PLATFORM"] = "";
  TChild keymender({product.Program().string()}, env);

  // Wait for the window, then take the picture while the job still runs.
  std::string info;
  for (int i = 0; i < 500 && keymender.Running(); ++i) {
    info = Capture("DISPLAY=" + display + " xwininfo -name 'Update Password Hash' 2>/dev/null");
    if (info.find("Map State: IsViewable") != std::string::npos) break;
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_NE(info.find("Map State: IsViewable"), std::string::npos) << "the window was never shown";
  std::this_thread::sleep_for(200ms); // whatever was going to be painted before the job, has been
  const int x = Field(info, "Absolute upper-left X"), y = Field(info, "Absolute upper-left Y");
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 318, 69).toImage();
  ASSERT_TRUE(keymender.Running()) << "the job ended before the picture was taken: use a larger table";

  EXPECT_EQ(Field(info, "Width"), 318);
  EXPECT_EQ(Field(info, "Height"), 69);
  // Inside the caption strip, right of its text and left of the picture.
  const QColor strip = shot.pixelColor(7 + 250, 7 + 12);
  EXPECT_EQ(strip, QColor(255, 128, 64)) << strip.name().toStdString();
  // The form's face colour around the controls, and dark pixels of the text line "Updating password hash".
  EXPECT_EQ(shot.pixelColor(2, 60), QColor(240, 240, 240)) << shot.pixelColor(2, 60).name().toStdString();
  int dark = 0;
  for (int px = 10; px < 200; ++px)
    for (int py = 40; py < 60; ++py)
      if (shot.pixelColor(px, py).lightness() < 100) ++dark;
  EXPECT_GT(dark, 50) << "the text line is not on screen";

  EXPECT_EQ(keymender.Wait(), 0);
  EXPECT_EQ(TSqliteFile(product.Database()).Value("SELECT COUNT(*) FROM Personel WHERE PasswordHash=''"),
            "0");
}

} // namespace
