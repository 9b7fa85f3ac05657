#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Timer.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace kalvero::ui {
namespace {

class UiMoreTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application().Initialize("ui_tests"); }
  static void TearDownTestSuite() { Application().Shutdown(); }
};

TEST_F(UiMoreTest, GaugePaintsItsColoursAndKeepsItsPositionInRange) {
  TForm form;
  form.SetClientSize(120, 40);
  auto* bar = form.Make<TProgressBar>();
  bar->SetBounds(10, 10, 100, 20);
  bar->SetColors(0xFFFFFF, 0xFF0000); // white background, blue bar
  bar->SetSmooth(true);
  bar->SetMax(4);
  bar->SetPosition(2);
  EXPECT_EQ(bar->Position(), 2);
  bar->SetPosition(9);
  EXPECT_EQ(bar->Position(), 4) << "past the maximum";
  bar->SetPosition(2);
  const QImage image = form.Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(10 + 20, 20), QColor(0, 0, 255)) << "the filled half";
  EXPECT_EQ(image.pixelColor(10 + 80, 20), QColor(255, 255, 255)) << "the empty half";
}

TEST_F(UiMoreTest, ShapeCheckBoxAndButtonDoWhatIsSet) {
  TForm form;
  form.SetClientSize(100, 100);
  auto* shape = form.Make<TShape>();
  shape->SetBounds(0, 0, 50, 50);
  shape->SetBrushColor(RGB(0, 200, 0));
  auto* box = form.Make<TCheckBox>();
  box->SetBounds(50, 50, 50, 50);
  box->SetColor(RGB(200, 0, 0));
  const QImage image = form.Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(25, 25), QColor(0, 200, 0));
  EXPECT_EQ(image.pixelColor(98, 98), QColor(200, 0, 0));
  EXPECT_EQ(box->Color(), RGB(200, 0, 0));

  auto* button = form.Make<TBitBtn>();
  button->SetKind(TBitBtnKind::bkCancel);
  button->SetCaption("&Cancel");
  button->Click(); // no handler: nothing happens
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->Caption(), "&Cancel");
}

TEST_F(UiMoreTest, ATimerThatDisablesItselfFiresOnce) {
  TForm form;
  TTimer timer;
  timer.SetInterval(20);
  int fired = 0;
  timer.OnTimer = [&] {
    timer.SetEnabled(false);
    ++fired;
  };
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 200) Application().ProcessMessages();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(UiMoreTest, TheScreenCursorIsOneValue) {
  EXPECT_EQ(TScreen::Cursor(), TCursor::crDefault);
  TScreen::SetCursor(TCursor::crHourGlass);
  TScreen::SetCursor(TCursor::crHourGlass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  TScreen::SetCursor(TCursor::crArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  TScreen::SetCursor(TCursor::crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no cursor stacked up";
  EXPECT_FALSE(TScreen::Monitors().empty());
}

TEST_F(UiMoreTest, BorderStylesKeepTheClientSize) {
  TForm form;
  form.SetClientSize(320, 166);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  EXPECT_TRUE(form.Widget()->windowFlags() & Qt::FramelessWindowHint);
  form.SetBorderStyle(TFormBorderStyle::bsToolWindow);
  EXPECT_EQ(form.Widget()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(form.ClientWidth(), 320);
  EXPECT_EQ(form.ClientHeight(), 166);
}

} // namespace
} // namespace kalvero::ui
