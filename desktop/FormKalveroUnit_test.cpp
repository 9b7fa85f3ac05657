/*
 * Builds real forms and checks them by reading properties back and by comparing pixels of the
 * window. The fixtures build on DesktopTest: CaptionStrip adds the hooks and the HotelColor
 * setting, MdiForms a main form with an MDI area. Most forms come from TFormKalvero::Create, which
 * reaches their protected constructors and has the colours ready before InitForm runs. HotelColor
 * and the application's main form are shared state that changes what a form does, so a test sets
 * them at the point where it needs them. OnScreen lets pending paints run before it grabs the
 * window, and Activate switches the form in front.
 */
#include "desktop/DesktopHooks.h"
#include "desktop/DesktopTestSupport.h"
#include "desktop/FormCL.h"
#include "desktop/FormKalveroUnit.h"
#include "desktop/KalveroSplashUnit.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
  // Create builds the object from inside TFormKalvero, so the protected constructor needs this
  // friend. Friendship is not inherited: a further descendant must declare it again.
  friend class TFormKalvero;
  TDesignedForm() {
    DefaultLabel = Make<ui::TLabel>();
    RedLabel = Make<ui::TLabel>();
    RedLabel->SetColor(ui::RGB(255, 0, 0));
    DefaultPanel = Make<ui::TPanel>();
    DefaultPanel->SetCaption("x", ui::TAlignment::taCenter, ui::TFont{"Tahoma", -11, ui::clBlack, false});
    DefaultBox = Make<ui::TCheckBox>();
    // An unusual font colour, so that the test can tell a kept font from one the form has
    // replaced.
    DefaultBox->SetFont(ui::TFont{"Tahoma", -11, ui::RGB(1, 2, 3), false});
    DefaultShape = Make<ui::TShape>();
    // A shape is judged by its brush. The brush is put at clDefault here for the form to replace,
    // while the green one below must survive.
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

// A label or panel left at the default takes both the background and white text. A check box takes
// the background alone, and a control with a colour of its own is left as it was, font included.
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
  // TDesignedForm sets neither a caption nor a size, so these values come from the base form.
  EXPECT_EQ(form->Caption(), "FormKalvero");
  EXPECT_EQ(form->ClientWidth(), 854);
  EXPECT_EQ(form->ClientHeight(), 602);
}

TEST_F(BaseForm, TheCaptionColourDecision) {
  const TColor orange = ui::RGB(255, 128, 64);
  EXPECT_FALSE(TFormKalvero::CaptionPaintColor(false, orange, true)) << "setting off";
  // Three values mean that no colour was chosen. Black is 0 as well, so it cannot be told apart
  // from no colour and gives no painted caption.
  for (TColor none : {TColor(0), TColor(0xFFFFFFFF), ui::clActiveCaption})
    EXPECT_FALSE(TFormKalvero::CaptionPaintColor(true, none, true)) << none;
  // In front the colour passes unchanged. Behind, 128 becomes 128 + 0.35 * 127 = 172.45, so 172,
  // and 64 becomes 64 + 0.35 * 191 = 130.85, so 131; 255 is white already and stays.
  EXPECT_EQ(TFormKalvero::CaptionPaintColor(true, orange, true), orange);
  // 35 per cent of the way to white per channel while another application is in front.
  EXPECT_EQ(TFormKalvero::CaptionPaintColor(true, orange, false), ui::RGB(255, 172, 131));

  // Storing and painting are separate: the colour can be read back even while the setting keeps it
  // off the screen.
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
  // Neither form has been shown, so the expected colour depends on whether the application has an
  // active window at this moment.
  EXPECT_EQ(*on->PaintedCaptionColor(), QApplication::activeWindow() ? orange : ui::RGB(255, 172, 131));
}

TEST_F(BaseForm, AShownFormStartsOnTheFirstMonitorOnlyWithoutAMainWindow) {
  const std::vector<ui::TMonitor> two = {{-1920, 0, 1920, 1080}, {0, 0, 1920, 1080}};
  // With two monitors and no main window the form's own left of 300 gives way to the first
  // monitor's left edge, -1920, which is negative because that monitor lies left of the origin. A
  // main window or a single monitor keeps the 300.
  EXPECT_EQ(TFormKalvero::ShowLeft(300, two, false), -1920);
  EXPECT_EQ(TFormKalvero::ShowLeft(300, two, true), 300);
  EXPECT_EQ(TFormKalvero::ShowLeft(300, {two[1]}, false), 300);
}

class ProgressForm : public DesktopTest {};

TEST_F(ProgressForm, LooksAsDesignedInTheProgramPartsColours) {
  auto splash = TFormKalvero::Create<TKalveroSplash>();
  splash->SetCaption("Opening");
  splash->SetMaxPosition(4);
  // Position 2 of 4 fills half of the 290 pixel bar, which starts at 14, so the fill ends near 14
  // + 145 = 159. The two samples below, at 74 and 234, lie well to either side of it.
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
  // The caption panel starts at (8, 20) and is 290 by 23, so this point is near its right end,
  // halfway down and clear of the left-aligned text.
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
  // The zero is dropped before it reaches the bar, so neither the maximum nor the hidden state
  // changes. The 20 further down does both: it sets the maximum and shows the bar again.
  splash->SetMaxPosition(0);
  EXPECT_EQ(splash->MaxPosition(), 10);
  EXPECT_FALSE(splash->ShowGauge()) << "0 leaves the bar as it was";
  splash->SetMaxPosition(20);
  EXPECT_TRUE(splash->ShowGauge());
  // The count is compared with this starting value because SetCaption has already repainted once.
  const int repaints = splash->RepaintCount();
  splash->SetCurrentPosition(5);
  splash->SetPos(6);
  EXPECT_EQ(splash->RepaintCount(), repaints) << "a position alone does not repaint";
  // The step is added to the last position set: 6 + 3 = 9.
  splash->StepIt(3);
  EXPECT_EQ(splash->CurrentPosition(), 9);
  EXPECT_EQ(splash->RepaintCount(), repaints + 1);
  splash->SetCurrentItem("Step 1");
  EXPECT_EQ(splash->RepaintCount(), repaints + 2);

  void* sender = nullptr;
  splash->SetOnCancel([&](void* ASender) { sender = ASender; });
  EXPECT_TRUE(splash->SplashCancelButton->Visible());
  splash->SplashCancelButton->Click();
  // The handler gets the button as its sender, not the form.
  EXPECT_EQ(sender, splash->SplashCancelButton);
  splash->SetOnCancel(nullptr);
  EXPECT_FALSE(splash->SplashCancelButton->Visible());
  // The button keeps its own click routine after the handler is gone, so a click must then do
  // nothing: sender is emptied first and has to stay null.
  sender = nullptr;
  splash->SplashCancelButton->Click();
  EXPECT_EQ(sender, nullptr);

  // The cancel handler and the bar are put out of their cleared state, and the item text and the
  // position 9 are left from above, so that Clear has something to undo in each check.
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
  // The cursor to give back is noted when the form is created, not when it is shown, so the arrow
  // must be set before this line.
  auto splash = TFormKalvero::Create<TKalveroSplash>();
  splash->Show();
  EXPECT_EQ(ui::TScreen::Cursor(), ui::TCursor::crHourGlass);
  // Closing restores the noted arrow and not the cursor that was current just before, whatever was
  // set in between.
  ui::TScreen::SetCursor(ui::TCursor::crDefault); // changed while shown
  splash->Close();
  EXPECT_EQ(ui::TScreen::Cursor(), ui::TCursor::crArrow);
  // A second showing without a Close: freeing the form has to restore the cursor by itself.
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
  // The rule adds 6 to the width and 44 to the height as an allowance for the frame. On a screen
  // 1920 wide the left would be (1920 - 326) / 2 = 797, plus the screen's own left.
  const QRect desk = over->Widget()->screen()->geometry();
  EXPECT_EQ(over->Left(), (desk.width() - (320 + 6)) / 2 + desk.left());
  EXPECT_EQ(over->Top(), (desk.height() - (166 + 44)) / 2 + desk.top());
}

// What the window shows on the screen now (the pixels painted so far, not a fresh rendering).
QImage OnScreen(const ui::TForm& AForm) {
  // Several rounds, because handling one event can post others, such as a resize that then asks
  // for a paint.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  return AForm.Widget()->screen()->grabWindow(AForm.Widget()->winId()).toImage();
}

// Makes the form the application's active window, as a click on it would; null: another application's
// window is in front. The offscreen platform has no other application, so the activation is set directly.
void Activate(const ui::TForm* AForm) {
  // Qt marks setActiveWindow as deprecated; the warning is silenced for this one call and restored
  // after it.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(AForm ? AForm->Widget() : nullptr);
  QT_WARNING_POP
}

// TColor keeps red in the lowest byte and blue in the third, so navy, 0x800000, comes out as (0,
// 0, 128).
QColor Rgb(TColor AColor) {
  return QColor(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF);
}

// Pixels of exactly this colour in the rectangle.
int CountPixels(const QImage& AImage, const QRect& ARect, const QColor& AColor) {
  // Both ends of a QRect are inclusive: bottom() is top + height - 1. The match is exact, so the
  // blended pixels at the edge of smoothed letters are not counted; the rectangle must lie inside
  // the image.
  int n = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x)
      if (AImage.pixelColor(x, y) == AColor) ++n;
  return n;
}

class CaptionStrip : public DesktopTest {
protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ColorCL::Initialization();
    // Without this setting a form stores its caption colour but shows no band.
    HotelColor = true;
  }
  // As a member it is constructed before SetUp and destroyed after TearDown, so the hooks are in
  // place for the whole test.
  TDesktopHooksRegistration Hooks;
};

TEST_F(CaptionStrip, ShowsTheHotelsColourInFrontAndLighterBehindAboveAnUnchangedClientArea) {
  const TColor navy = ui::RGB(0, 0, 128);
  auto form = TFormKalvero::Create<TDesignedForm>();
  form->SetCaption("Hotel Nord");
  form->Show();
  Activate(form.get());
  form->SetCaptionColor(navy);
  ASSERT_TRUE(form->Widget()->isActiveWindow());
  EXPECT_EQ(form->ClientWidth(), 854);
  EXPECT_EQ(form->ClientHeight(), 602);
  EXPECT_EQ(form->Height(), 602 + 23) << "the window grew by the strip";
  QImage image = OnScreen(*form);
  // 602 client rows and 23 for the strip make 625. The band takes rows 0 to 22, so row 23 is the
  // first of the client area; the samples below test both edges.
  ASSERT_EQ(image.size(), QSize(854, 625));
  EXPECT_EQ(image.pixelColor(600, 11), Rgb(navy)) << "the band, right of its text";
  EXPECT_EQ(image.pixelColor(600, 0), Rgb(navy));
  EXPECT_EQ(image.pixelColor(600, 22), Rgb(navy));
  EXPECT_EQ(image.pixelColor(600, 23), QColor(240, 240, 240)) << "the client area starts below the band";
  // The text area covers the full height of the band but ends at x = 200, well left of the samples
  // at x = 600.
  const QRect text(0, 0, 200, 23);
  EXPECT_GT(CountPixels(image, text, Qt::white), 20) << "the caption in the contrasting colour";

  // Another application in front: 35 per cent lighter; the caption stays white on it.
  Activate(nullptr);
  image = OnScreen(*form);
  // Lightened by 35 per cent towards white, navy is about (89, 89, 172), still dark enough for
  // white text.
  const TColor lighter = TColorCL::Lighter(navy, 35);
  EXPECT_EQ(image.pixelColor(600, 11), Rgb(lighter));
  EXPECT_GT(CountPixels(image, text, Qt::white), 20);
  EXPECT_EQ(form->ClientHeight(), 602);

  // A light colour takes black text; a new caption is written.
  Activate(form.get());
  const TColor yellow = ui::RGB(255, 255, 0);
  form->SetCaptionColor(yellow);
  image = OnScreen(*form);
  EXPECT_EQ(image.pixelColor(600, 11), Rgb(yellow));
  const int blackBefore = CountPixels(image, text, Qt::black);
  EXPECT_GT(blackBefore, 20);
  // No colour is set again here. More black pixels on the screen can come only from the caption
  // change repainting the band by itself.
  form->SetCaption("Hotel Nord og Syd, afdeling vest");
  EXPECT_GT(CountPixels(OnScreen(*form), text, Qt::black), blackBefore) << "the longer caption repainted";

  // No custom colour any more: the form as it was.
  form->SetCaptionColor(ui::clActiveCaption);
  image = OnScreen(*form);
  EXPECT_EQ(image.size(), QSize(854, 602));
  EXPECT_EQ(image.pixelColor(600, 11), QColor(240, 240, 240));
  EXPECT_EQ(form->ClientHeight(), 602);
}

TEST_F(CaptionStrip, NoBandWithoutTheSettingOrAColour) {
  // Two settings and four colours give eight cases, of which seven must show no band. A fresh form
  // for each keeps one case from leaving a strip behind for the next.
  for (const bool setting : {false, true})
    for (const TColor colour : {TColor(0), TColor(0xFFFFFFFF), ui::clActiveCaption, ui::RGB(0, 0, 128)}) {
      if (setting && colour == ui::RGB(0, 0, 128)) continue; // the one case that shows a band
      HotelColor = setting;
      auto form = TFormKalvero::Create<TDesignedForm>();
      form->Show();
      form->SetCaptionColor(colour);
      const QImage image = OnScreen(*form);
      EXPECT_EQ(image.size(), QSize(854, 602)) << setting << " " << colour;
      EXPECT_EQ(image.pixelColor(600, 11), QColor(240, 240, 240)) << setting << " " << colour;
      EXPECT_FALSE(form->CaptionStripShown());
    }
}

TEST_F(CaptionStrip, PaintsOnlyFormsOfOurs) {
  ui::TForm plain;
  plain.SetClientSize(200, 100);
  auto* label = plain.Make<ui::TLabel>();
  QWidget stranger;
  // A plain Qt widget, a control inside a form and a null pointer are passed over without an
  // effect on the form. A ui::TForm itself is enough for a band; it need not descend from
  // TFormKalvero.
  TColorCL::DrawCaptionColor(&stranger, ui::RGB(0, 0, 128));
  TColorCL::DrawCaptionColor(label, ui::RGB(0, 0, 128));
  TColorCL::DrawCaptionColor(nullptr, ui::RGB(0, 0, 128));
  EXPECT_FALSE(plain.CaptionStripShown());
  TColorCL::DrawCaptionColor(&plain, ui::RGB(0, 0, 128));
  EXPECT_TRUE(plain.CaptionStripShown());
  EXPECT_EQ(plain.ClientHeight(), 100);
  EXPECT_EQ(plain.Widget()->grab().toImage().pixelColor(150, 5), QColor(0, 0, 128));
}

// Forms of three classes, one derived from another, to be found among MDI children.
class TChildA : public TFormKalvero {
protected:
  friend class TFormKalvero;
  TChildA() { SetClientSize(200, 100); }
};
class TChildB : public TChildA {
protected:
  friend class TFormKalvero;
  TChildB() = default;
};
class TOther : public TFormKalvero {
protected:
  friend class TFormKalvero;
  TOther() { SetClientSize(200, 100); }
};

// The application's main form with an MDI area of its own.
class MdiForms : public DesktopTest {
protected:
  // The MDI style and the main form must be in place before a test makes a child, since a form
  // cannot become an MDI child without an MDI main form. The position away from the origin keeps
  // area coordinates and screen coordinates apart.
  void SetUp() override {
    DesktopTest::SetUp();
    Main = std::make_unique<ui::TForm>();
    Main->SetFormStyle(ui::TFormStyle::fsMDIForm);
    Main->SetClientSize(800, 600);
    Main->SetPosition(40, 30);
    ui::Application().SetMainForm(Main.get());
    Main->Show();
  }
  void TearDown() override {
    // Freed before the base fixture is taken down. A test's own forms are local to its body and
    // are gone by now, and a Main already freed by the test is simply null here.
    Main.reset();
    DesktopTest::TearDown();
  }
  template <class T> std::unique_ptr<T> Child(int AClientWidth = 200, int AClientHeight = 100) {
    auto form = TFormKalvero::Create<T>();
    // The style comes before the size. A style change keeps the outer size, and a child's frame
    // lies inside its bounds, so a client size set earlier would shrink. The caller owns the form
    // returned.
    form->ChangeFormStyle(ui::TFormStyle::fsMDIChild);
    form->SetClientSize(AClientWidth, AClientHeight);
    form->Show();
    return form;
  }
  std::unique_ptr<ui::TForm> Main;
};

// The search runs from the front-most child to the rearmost and returns the first whose class is
// the one asked for or derived from it. Created as a, other, b, the children are found in the
// order b, other, a.
TEST_F(MdiForms, LocateMdiInstanceFindsTheFirstChildOfTheClassAndRestoresIt) {
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildA>(nullptr, false), nullptr) << "no children yet";
  auto a = Child<TChildA>();
  auto other = Child<TOther>();
  auto b = Child<TChildB>();
  auto alone = TFormKalvero::Create<TOther>(); // a window of its own, not in the area
  alone->Show();
  ASSERT_EQ(Main->MDIChildCount(), 3);
  EXPECT_EQ(Main->MDIChildren(0), b.get()) << "the front-most child first";
  EXPECT_EQ(Main->MDIChildren(2), a.get());
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildA>(nullptr, false), b.get()) << "a derived class counts";
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildB>(nullptr, false), b.get());
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TOther>(nullptr, false), other.get());
  // Both a and b match TChildA, so the stacking order decides: with a in front the same call now
  // returns a.
  a->BringToFront();
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildA>(nullptr, false), a.get());
  const int criteria = 0;
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildA>(&criteria, false), nullptr) << "a criteria object";

  // Finding a minimised child restores it even when the caller does not ask for it to be brought
  // to the front.
  other->SetWindowState(ui::TWindowState::wsMinimized);
  ASSERT_EQ(other->WindowState(), ui::TWindowState::wsMinimized);
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TOther>(nullptr, false), other.get());
  EXPECT_EQ(other->WindowState(), ui::TWindowState::wsNormal) << "restored";
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildB>(nullptr, false), b.get());
  EXPECT_NE(Main->MDIChildren(0), b.get()) << "found, not brought to the front";
  // The second argument is what raises the child that was found; the same call with false left it
  // behind.
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildB>(nullptr, true), b.get());
  EXPECT_EQ(Main->MDIChildren(0), b.get());

  // The children are searched through the application's main form, so without one the answer is
  // null although the forms still exist.
  ui::Application().SetMainForm(nullptr);
  EXPECT_EQ(TFormKalvero::LocateMdiInstance<TChildA>(nullptr, false), nullptr) << "no main form";
}

TEST_F(MdiForms, CentringAndFittingOnTheArea) {
  const ui::TScreenArea area = Main->MDIClient();
  // The area must be larger than the 200 by 100 child and the 300 by 200 dialog, or the centred
  // positions below would not be inside it.
  ASSERT_GT(area.Width, 700);
  ASSERT_GT(area.Height, 500);

  // A child is placed in its area's coordinates.
  auto child = Child<TChildA>();
  EXPECT_EQ(child->ClientWidth(), 200);
  EXPECT_EQ(child->ClientHeight(), 100);
  const int width = child->Width();
  TTForm::CenterOverMDIArea(Main.get(), child.get());
  EXPECT_EQ(child->Left(), (area.Width - child->Width()) / 2);
  EXPECT_EQ(child->Top(), (area.Height - child->Height()) / 2);
  // This rule halves both widths before it subtracts, the one above subtracts first. With an area
  // of 796 and a child of 201 they give 398 - 100 = 298 and 595 / 2 = 297, so the two are not
  // interchangeable.
  TTForm::CenterOverParentMDIForm(Main.get(), child.get());
  EXPECT_EQ(child->Left(), area.Width / 2 - child->Width() / 2);
  EXPECT_EQ(child->Top(), area.Height / 2 - child->Height() / 2);
  EXPECT_EQ(child->Width(), width) << "the size kept";

  // A dialog of its own is placed on the screen and owned by the MDI form.
  ui::TForm dialog;
  dialog.SetClientSize(300, 200);
  dialog.Show();
  TTForm::CenterOverMDIArea(Main.get(), &dialog);
  // The centred offset is the same as for a child, but a window of its own also needs the area's
  // place on the screen added.
  EXPECT_EQ(dialog.Left(), (area.Width - 300) / 2 + area.ScreenLeft);
  EXPECT_EQ(dialog.Top(), (area.Height - 200) / 2 + area.ScreenTop);
  // A widget has a window handle only once its native window exists, so this is asserted before
  // the handle is used.
  ASSERT_TRUE(dialog.Widget()->windowHandle());
  EXPECT_EQ(dialog.Widget()->windowHandle()->transientParent(), Main->Widget()->windowHandle());
  // Over an MDI form's client area, with the frame allowance of the centring rule.
  TTForm::CenterOverParent(Main.get(), &dialog);
  // Here the form's full size is used, less 6 and 44 for the frame. For a form of 800 by 600 the
  // offsets are (800 - 306) / 2 = 247 and (600 - 244) / 2 = 178 from the client area's corner.
  const ui::TScreenArea client = Main->ClientArea();
  EXPECT_EQ(dialog.Left(), (Main->Width() - 300 - 6) / 2 + client.ScreenLeft);
  EXPECT_EQ(dialog.Top(), (Main->Height() - 200 - 44) / 2 + client.ScreenTop);

  // A child larger than the area is clipped to it.
  auto big = Child<TChildA>(1000, 900);
  EXPECT_FALSE(TTForm::ChildFitInMainClientRect(big.get()));
  TTForm::CenterOverParentMDIForm(Main.get(), big.get());
  EXPECT_EQ(big->Left(), 0);
  EXPECT_EQ(big->Top(), 0);
  EXPECT_EQ(big->Width(), area.Width);
  EXPECT_EQ(big->Height(), area.Height);

  EXPECT_TRUE(TTForm::ChildFitInMainClientRect(child.get()));
  // A null child counts as fitting.
  EXPECT_TRUE(TTForm::ChildFitInMainClientRect(nullptr));
  // With an area 796 wide the child is 776 wide at -10, and 776 + 20 = 796. Reaching the full
  // width already counts as not fitting.
  child->SetBounds(-10, 0, area.Width - 20, 100); // width minus twice the left is the area's width
  EXPECT_FALSE(TTForm::ChildFitInMainClientRect(child.get()));
  TTForm::Maximize(Main.get(), child.get());
  EXPECT_EQ(child->Left(), 0);
  EXPECT_EQ(child->Top(), 0);
  EXPECT_EQ(child->Width(), area.Width);
  EXPECT_EQ(child->Height(), area.Height);
  EXPECT_LT(child->ClientWidth(), area.Width) << "the child's frame is inside the area";
}

TEST_F(MdiForms, AStyleChangeKeepsTheSize) {
  auto form = TFormKalvero::Create<TChildA>();
  form->Show();
  const int width = form->Width();
  const int height = form->Height();
  // Each change of style is checked against the outer size noted above, so a frame that comes or
  // goes must not alter Width or Height.
  form->ChangeFormStyle(ui::TFormStyle::fsStayOnTop);
  EXPECT_TRUE(form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form->Width(), width);
  EXPECT_EQ(form->Height(), height);
  form->ChangeFormStyle(ui::TFormStyle::fsMDIChild);
  EXPECT_EQ(Main->MDIChildren(0), form.get());
  EXPECT_FALSE(form->Widget()->isWindow());
  EXPECT_EQ(form->Width(), width);
  EXPECT_EQ(form->Height(), height);
  // This must come before the form leaves the area: the main form refuses to give up its MDI style
  // while it has a child.
  EXPECT_THROW(Main->SetFormStyle(ui::TFormStyle::fsNormal), ui::EInvalidOperation) << "it has a child";
  form->ChangeFormStyle(ui::TFormStyle::fsNormal);
  EXPECT_EQ(Main->MDIChildCount(), 0);
  EXPECT_TRUE(form->Widget()->isWindow());
  EXPECT_FALSE(form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form->Width(), width);
  EXPECT_EQ(form->Height(), height);

  ui::Application().SetMainForm(nullptr);
  EXPECT_THROW(form->SetFormStyle(ui::TFormStyle::fsMDIChild), ui::EInvalidOperation) << "no MDI main form";
  // A refused change leaves the old style in place.
  EXPECT_EQ(form->FormStyle(), ui::TFormStyle::fsNormal);

  // A form of any style but the normal one is shown at the left edge.
  auto onTop = TFormKalvero::Create<TChildA>();
  onTop->ChangeFormStyle(ui::TFormStyle::fsStayOnTop);
  // Only the left is overridden on showing: 300 becomes 0 while the top stays at 200.
  onTop->SetPosition(300, 200);
  onTop->Show();
  EXPECT_EQ(onTop->Left(), 0);
  EXPECT_EQ(onTop->Top(), 200);
  form->SetPosition(300, 200);
  form->Show();
  EXPECT_EQ(form->Left(), 300) << "the normal style keeps its place";
}

// The main form does not own its children. When it goes, a child becomes a normal window with its
// client size kept, and the application forgets the main form, so no pointer to it is left there.
TEST_F(MdiForms, ChildrenOutliveTheirMainForm) {
  auto child = Child<TChildA>();
  Main.reset();
  EXPECT_EQ(child->FormStyle(), ui::TFormStyle::fsNormal);
  EXPECT_TRUE(child->Widget()->isWindow());
  EXPECT_EQ(child->ClientWidth(), 200);
  EXPECT_EQ(ui::Application().MainForm(), nullptr);
}

TEST_F(MdiForms, HandlesOfFormsAndOfTheApplication) {
  ui::TForm form;
  // The handle is available although the form has not been shown, and FindWindow leads from it
  // back to the same widget.
  const HWND handle = TTForm::GetFormOrAppHandle(&form);
  EXPECT_NE(handle, 0u);
  EXPECT_EQ(ui::FindWindow(handle), form.Widget());
  // Without a form the main form's handle is the fallback, and 0 is the answer when there is no
  // main form either.
  EXPECT_EQ(TTForm::GetFormOrAppHandle(nullptr), Main->Handle());
  ui::Application().SetMainForm(nullptr);
  EXPECT_EQ(TTForm::GetFormOrAppHandle(nullptr), 0u);
}

TEST_F(MdiForms, ALockedControlIsNotRepaintedUntilUnlocked) {
  ui::TForm form;
  form.SetClientSize(100, 60);
  auto* panel = form.Make<ui::TPanel>();
  panel->SetBounds(10, 10, 80, 40);
  panel->SetColor(ui::RGB(200, 0, 0));
  form.Show();
  EXPECT_EQ(OnScreen(form).pixelColor(50, 30), QColor(200, 0, 0));

  TTForm::LockControlPaint(panel, true);
  panel->SetColor(ui::RGB(0, 0, 200));
  // Asks the whole form to repaint, so the old red can stay only because the lock holds the panel
  // back.
  form.Widget()->update();
  EXPECT_EQ(OnScreen(form).pixelColor(50, 30), QColor(200, 0, 0)) << "locked";
  // No new update is requested after this: unlocking must itself bring the pending colour to the
  // screen.
  TTForm::LockControlPaint(panel, false);
  EXPECT_EQ(OnScreen(form).pixelColor(50, 30), QColor(0, 0, 200));

  // The whole window by its handle: the panel inside it is not repainted either.
  const HWND handle = TTForm::GetFormOrAppHandle(&form);
  // The flag runs the other way from LockControlPaint: 0 locks and 1 unlocks.
  TTForm::LockWindowDraw(handle, 0);
  panel->SetColor(ui::RGB(0, 200, 0));
  EXPECT_EQ(OnScreen(form).pixelColor(50, 30), QColor(0, 0, 200)) << "locked";
  TTForm::LockWindowDraw(handle, 1);
  EXPECT_EQ(OnScreen(form).pixelColor(50, 30), QColor(0, 200, 0));
  TTForm::LockWindowDraw(0, 0); // no such window: nothing happens
}

} // namespace
} // namespace kalvero
