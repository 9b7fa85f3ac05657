#include "desktop/DesktopTestSupport.h"
#include "desktop/FormKalveroUnit.h"
#include "desktop/KalveroSplashUnit.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace kalvero {
namespace {

using testing::DesktopTest;

// A form as a designer leaves it: some controls at the default colour, some with their own.
class TDesignedForm : public TFormKalvero {
public:
  ui::TLabel* DefaultLabel;
  ui::TLabel* RedLabel;
  ui::TPanel* DefaultPanel;
  ui::TCheckBox* DefaultBox;
  ui::TShape* DefaultShape;
  ui::TShape* GreenShape;
  int InitFormCalls = 0;
  TColor BackgroundAtInit = 0;

protected:
  friend class TFormKalvero;
  TDesignedForm() {
    DefaultLabel = Make<ui::TLabel>();
    RedLabel = Make<ui::TLabel>();
    RedLabel->SetColor(ui::RGB(255, 0, 0));
    DefaultPanel = Make<ui::TPanel>();
    DefaultPanel->SetCaption("x", ui::TAlignment::taCenter, ui::TFont{"Tahoma", -11, ui::clBlack, false});
    DefaultBox = Make<ui::TCheckBox>();
    DefaultBox->SetFont(ui::TFont{"Tahoma", -11, ui::RGB(1, 2, 3), false});
    DefaultShape = Make<ui::TShape>();
    DefaultShape->SetBrushColor(ui::clDefault);
    GreenShape = Make<ui::TShape>();
    GreenShape->SetBrushColor(ui::RGB(0, 255, 0));
  }
  void InitForm() override {
    ++InitFormCalls;
    BackgroundAtInit = FBackgroundColor; // the colours are there before the descendant's own set-up
  }
};

class BaseForm : public DesktopTest {};

TEST_F(BaseForm, ControlsLeftAtTheDefaultTakeTheProgramPartsColours) {
  auto form = TFormKalvero::Create<TDesignedForm>();
  EXPECT_EQ(form->InitFormCalls, 1);
  EXPECT_EQ(form->BackgroundAtInit, SelectorBackground);
  EXPECT_EQ(form->DefaultLabel->Color(), SelectorBackground);
  EXPECT_EQ(form->DefaultLabel->Font().Color, 0xFFFFFFu);
  EXPECT_EQ(form->RedLabel->Color(), ui::RGB(255, 0, 0));
  EXPECT_EQ(form->RedLabel->Font().Color, ui::clWindowText) << "a coloured label keeps its font too";
  EXPECT_EQ(form->DefaultPanel->Color(), SelectorBackground);
  EXPECT_EQ(form->DefaultPanel->Font().Color, 0xFFFFFFu);
  EXPECT_EQ(form->DefaultBox->Color(), SelectorBackground);
  EXPECT_EQ(form->DefaultBox->Font().Color, ui::RGB(1, 2, 3)) << "a check box keeps its font colour";
  EXPECT_EQ(form->DefaultShape->BrushColor(), SelectorBackground);
  EXPECT_EQ(form->GreenShape->BrushColor(), ui::RGB(0, 255, 0));
  EXPECT_EQ(form->Caption(), "FormKalvero");
  EXPECT_EQ(form->ClientWidth(), 854);
  EXPECT_EQ(form->ClientHeight(), 602);
}

TEST_F(BaseForm, TheCaptionColourDecision) {
  const TColor orange = ui::RGB(255, 128, 64);
  EXPECT_FALSE(TFormKalvero::CaptionPaintColor(false, orange, true)) << "setting off";
  for (TColor none : {TColor(0), TColor(0xFFFFFFFF), ui::clActiveCaption})
    EXPECT_FALSE(TFormKalvero::CaptionPaintColor(true, none, true)) << none;
  EXPECT_EQ(TFormKalvero::CaptionPaintColor(true, orange, true), orange);
  // 35 per cent of the way to white per channel while another application is in front.
  EXPECT_EQ(TFormKalvero::CaptionPaintColor(true, orange, false), ui::RGB(255, 172, 131));

  auto off = TFormKalvero::Create<TDesignedForm>();
  off->SetCaptionColor(orange);
  EXPECT_EQ(off->CaptionColor(), orange) << "stored";
  EXPECT_FALSE(off->PaintedCaptionColor()) << "but nothing painted";
  HotelColor = true;
  auto on = TFormKalvero::Create<TDesignedForm>();
  EXPECT_TRUE(on->CaptionColorActive());
  EXPECT_FALSE(on->PaintedCaptionColor()) << "the system caption until a colour is set";
  on->SetCaptionColor(orange);
  ASSERT_TRUE(on->PaintedCaptionColor());
  EXPECT_EQ(*on->PaintedCaptionColor(), QApplication::activeWindow() ? orange : ui::RGB(255, 172, 131));
}

TEST_F(BaseForm, AShownFormStartsOnTheFirstMonitorOnlyWithoutAMainWindow) {
  const std::vector<ui::TMonitor> two = {{-1920, 0, 1920, 1080}, {0, 0, 1920, 1080}};
  EXPECT_EQ(TFormKalvero::ShowLeft(300, two, false), -1920);
  EXPECT_EQ(TFormKalvero::ShowLeft(300, two, true), 300);
  EXPECT_EQ(TFormKalvero::ShowLeft(300, {two[1]}, false), 300);
}

class ProgressForm : public DesktopTest {};

TEST_F(ProgressForm, LooksAsDesignedInTheProgramPartsColours) {
  auto splash = TFormKalvero::Create<TKalveroSplash>();
  splash->SetCaption("Opening");
  splash->SetMaxPosition(4);
  splash->StepIt(2);
  EXPECT_EQ(splash->ClientWidth(), 320);
  EXPECT_EQ(splash->ClientHeight(), 166);
  EXPECT_EQ(splash->BorderStyle(), ui::TFormBorderStyle::bsToolWindow);
  EXPECT_EQ(splash->Left(), 752);
  EXPECT_EQ(splash->Top(), 292);
  const QImage image = splash->Widget()->grab().toImage();
  EXPECT_EQ(image.width(), 320);
  EXPECT_EQ(image.height(), 166);
  EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 255)) << "the white form";
  EXPECT_EQ(image.pixelColor(8 + 280, 20 + 12), QColor(0, 120, 215))
      << "the caption line in the part's colour";
  EXPECT_EQ(image.pixelColor(14 + 60, 89 + 8), QColor(0, 0, 255)) << "the filled half of the bar";
  EXPECT_EQ(image.pixelColor(14 + 220, 89 + 8), QColor(255, 255, 255)) << "the empty half";
  EXPECT_FALSE(splash->SplashCancelButton->Visible());
}

TEST_F(ProgressForm, Properties) {
  auto splash = TFormKalvero::Create<TKalveroSplash>();
  splash->SetCaption("Word");
  EXPECT_EQ(splash->SplashPanelCaption->Caption(), " Word");
  EXPECT_EQ(splash->Caption(), "Word");
  EXPECT_EQ(splash->CurrentItem(), "") << "Clear ran at creation";
  splash->SetMaxPosition(10);
  splash->SetShowGauge(false);
  splash->SetMaxPosition(0);
  EXPECT_EQ(splash->MaxPosition(), 10);
  EXPECT_FALSE(splash->ShowGauge()) << "0 leaves the bar as it was";
  splash->SetMaxPosition(20);
  EXPECT_TRUE(splash->ShowGauge());
  const int repaints = splash->RepaintCount();
  splash->SetCurrentPosition(5);
  splash->SetPos(6);
  EXPECT_EQ(splash->RepaintCount(), repaints) << "a position alone does not repaint";
  splash->StepIt(3);
  EXPECT_EQ(splash->CurrentPosition(), 9);
  EXPECT_EQ(splash->RepaintCount(), repaints + 1);
  splash->SetCurrentItem("Step 1");
  EXPECT_EQ(splash->RepaintCount(), repaints + 2);

  void* sender = nullptr;
  splash->SetOnCancel([&](void* ASender) { sender = ASender; });
  EXPECT_TRUE(splash->SplashCancelButton->Visible());
  splash->SplashCancelButton->Click();
  EXPECT_EQ(sender, splash->SplashCancelButton);
  splash->SetOnCancel(nullptr);
  EXPECT_FALSE(splash->SplashCancelButton->Visible());
  sender = nullptr;
  splash->SplashCancelButton->Click();
  EXPECT_EQ(sender, nullptr);

  splash->SetOnCancel([](void*) {});
  splash->SetShowGauge(false);
  splash->Clear();
  EXPECT_EQ(splash->CurrentItem(), "");
  EXPECT_EQ(splash->CurrentPosition(), 0);
  EXPECT_TRUE(splash->ShowGauge());
  EXPECT_FALSE(splash->SplashCancelButton->Visible());
  EXPECT_FALSE(splash->OnCancel());
}

TEST_F(ProgressForm, GivesBackTheCursorItFoundOnCloseAndOnFree) {
  ui::TScreen::SetCursor(ui::TCursor::crArrow);
  auto splash = TFormKalvero::Create<TKalveroSplash>();
  splash->Show();
  EXPECT_EQ(ui::TScreen::Cursor(), ui::TCursor::crHourGlass);
  ui::TScreen::SetCursor(ui::TCursor::crDefault); // changed while shown
  splash->Close();
  EXPECT_EQ(ui::TScreen::Cursor(), ui::TCursor::crArrow);
  splash->Show();
  splash.reset();
  EXPECT_EQ(ui::TScreen::Cursor(), ui::TCursor::crArrow);
}

TEST_F(ProgressForm, CentresOverAFormOnlyWhenGivenOne) {
  auto alone = TFormKalvero::Create<TKalveroSplash>();
  alone->Show();
  EXPECT_EQ(alone->Left(), 752);
  EXPECT_EQ(alone->Top(), 292);
  ui::TForm owner;
  auto over = TFormKalvero::Create<TKalveroSplash>();
  over->SetCenterOver(&owner);
  over->Show();
  const QRect desk = over->Widget()->screen()->geometry();
  EXPECT_EQ(over->Left(), (desk.width() - (320 + 6)) / 2 + desk.left());
  EXPECT_EQ(over->Top(), (desk.height() - (166 + 44)) / 2 + desk.top());
}

} // namespace
} // namespace kalvero
