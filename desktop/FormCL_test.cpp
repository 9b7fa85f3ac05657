#include "desktop/DesktopTestSupport.h"
#include "desktop/FormCL.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kalvero {
namespace {

TEST(FormArithmetic, Centring) {
  const TFormBox child{1, 2, 320, 166};
  // Over a parent: the parent's size, the child's frame allowance (6 wide, 44 high) and the reference corner.
  EXPECT_EQ(TTForm::CenterOverParentBox(true, {100, 50, 900, 650}, 800, 600, child),
            (TFormBox{337, 245, 320, 166}));
  // On the desktop: the desktop's rectangle alone; div rounds towards zero.
  EXPECT_EQ(TTForm::CenterOverParentBox(false, {0, 0, 1025, 768}, 10, 10, child),
            (TFormBox{349, 279, 320, 166}));
  EXPECT_EQ(TTForm::CenterOverParentBox(false, {0, 0, 100, 100}, 10, 10, child),
            (TFormBox{-113, -55, 320, 166}));
  EXPECT_EQ(TTForm::CenterOverMDIAreaBox({10, 20, 810, 620}, {0, 0, 200, 100}),
            (TFormBox{310, 270, 200, 100}));
  // Centred over the MDI area; clipped to it where the child is larger.
  EXPECT_EQ(TTForm::CenterOverParentMDIFormBox(100, 100, {0, 0, 800, 600}, {0, 0, 200, 100}),
            (TFormBox{400, 350, 200, 100}));
  EXPECT_EQ(TTForm::CenterOverParentMDIFormBox(0, 0, {0, 0, 300, 200}, {0, 0, 1000, 900}),
            (TFormBox{0, 0, 300, 200}));
}

TEST(FormArithmetic, MaximizeAndFit) {
  // A child that already covers the client area stays; another gets the area from the right origin.
  EXPECT_FALSE(TTForm::MaximizeBox(true, true, {5, 5}, {0, 0, 800, 600}, {0, 0, 800, 600}));
  EXPECT_EQ(TTForm::MaximizeBox(true, true, {5, 5}, {0, 0, 800, 600}, {0, 0, 10, 10}),
            (TFormBox{0, 0, 800, 600}));
  EXPECT_EQ(TTForm::MaximizeBox(false, true, {5, 7}, {0, 0, 800, 600}, {}), (TFormBox{5, 7, 800, 600}));
  EXPECT_EQ(TTForm::MaximizeBox(false, false, {5, 7}, {0, 0, 800, 600}, {}), (TFormBox{0, 0, 800, 600}));
  EXPECT_TRUE(TTForm::ChildFitInMainClientRectBox(nullptr, 0, 0));
  const TFormBox box{10, 10, 300, 200};
  EXPECT_TRUE(TTForm::ChildFitInMainClientRectBox(&box, 281, 181));
  EXPECT_FALSE(TTForm::ChildFitInMainClientRectBox(&box, 280, 200));
  EXPECT_FALSE(TTForm::ChildFitInMainClientRectBox(&box, 300, 180));
}

TEST(FormArithmetic, TabOrderRowByRowOrColumnByColumn) {
  // A 2 x 3 grid made in scrambled order, plus a control at the same place as another (keeps its order).
  const std::vector<TPoint> grid = {{100, 50}, {0, 0}, {200, 0}, {0, 50}, {100, 0}, {200, 50}, {0, 0}};
  EXPECT_EQ(TTForm::TabOrder(grid, false), (std::vector<std::size_t>{1, 6, 4, 2, 3, 0, 5}));
  EXPECT_EQ(TTForm::TabOrder(grid, true), (std::vector<std::size_t>{1, 6, 3, 4, 0, 2, 5}));
  EXPECT_TRUE(TTForm::TabOrder({}, false).empty());
}

class Foreground : public testing::DesktopTest {};

TEST_F(Foreground, ARequestMovesOnlyTheFormAndSaysWhetherItCameToTheFront) {
  // A window at the screen's origin notes any click sent there.
  struct TClickRecorder : QWidget {
    int Presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++Presses; }
  } Recorder;
  ui::TForm Hidden;
  ui::TForm Shown;
  Shown.Show();
  Recorder.setGeometry(0, 0, 50, 50);
  Recorder.show();
  Recorder.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(Shown.Widget()->isActiveWindow());
  const auto TopLevels = QApplication::topLevelWidgets().size();

  EXPECT_FALSE(TTForm::ForceForegroundWindow(nullptr));
  EXPECT_FALSE(TTForm::ForceForegroundWindow(&Hidden)) << "a hidden form cannot come to the front";
  TTForm::ForceForegroundWindow(&Shown); // the platform may activate it later: its answer is not asked here
  QApplication::processEvents();
  EXPECT_TRUE(Shown.Widget()->isActiveWindow());
  EXPECT_EQ(Recorder.Presses, 0) << "no click is sent anywhere";
  EXPECT_EQ(QApplication::topLevelWidgets().size(), TopLevels) << "no helper window is left";
}

using TabOrderTest = testing::DesktopTest;

// AOurs in the order the tab key reaches them, starting at AFirst.
std::vector<QWidget*> TabChain(QWidget* AFirst, const std::vector<QWidget*>& AOurs) {
  std::vector<QWidget*> r{AFirst};
  for (QWidget* w = AFirst->nextInFocusChain(); w != AFirst && r.size() < AOurs.size();
       w = w->nextInFocusChain())
    if (std::find(AOurs.begin(), AOurs.end(), w) != AOurs.end()) r.push_back(w);
  return r;
}

// The tab key walks the form's controls and, at a panel's place, into the panel's own controls.
TEST_F(TabOrderTest, ControlsInsideAPanelAreOrderedAtThePanelsPlace) {
  ui::TForm form;
  form.SetClientSize(300, 200);
  auto* d = form.Make<ui::TCheckBox>();
  d->SetBounds(0, 120, 80, 20);
  auto* panel = form.Make<ui::TPanel>();
  panel->SetBounds(10, 40, 250, 60);
  auto* c = form.Make<ui::TCheckBox>(panel);
  c->SetBounds(100, 5, 80, 20);
  auto* b = form.Make<ui::TCheckBox>(panel);
  b->SetBounds(5, 5, 80, 20);
  auto* a = form.Make<ui::TCheckBox>();
  a->SetBounds(10, 10, 80, 20);
  const std::vector<QWidget*> ours{a->Widget(), b->Widget(), c->Widget(), d->Widget()};
  const auto chain = [&](QWidget* AFirst) { return TabChain(AFirst, ours); };
  TTForm::SetChildTaborders(form);
  EXPECT_EQ(chain(a->Widget()), (std::vector<QWidget*>{a->Widget(), b->Widget(), c->Widget(), d->Widget()}))
      << "row by row";
  TTForm::SetChildTabordersLEFT(form);
  EXPECT_EQ(chain(d->Widget()), (std::vector<QWidget*>{d->Widget(), a->Widget(), b->Widget(), c->Widget()}))
      << "column by column";
}

// A panel's own controls are ordered by place, and an inner panel's controls at the inner panel's place; the
// panel's caption takes no place in the order.
TEST_F(TabOrderTest, APanelsControlsAreOrderedByPlace) {
  ui::TForm form;
  form.SetClientSize(300, 200);
  auto* panel = form.Make<ui::TPanel>();
  panel->SetBounds(0, 30, 290, 160);
  panel->SetCaption("caption");
  auto* inner = form.Make<ui::TPanel>(panel);
  inner->SetBounds(100, 60, 150, 60);
  auto* e = form.Make<ui::TCheckBox>(inner);
  e->SetBounds(5, 5, 80, 20);
  auto* c = form.Make<ui::TCheckBox>(panel);
  c->SetBounds(5, 60, 80, 20);
  auto* b = form.Make<ui::TCheckBox>(panel);
  b->SetBounds(100, 5, 80, 20);
  auto* a = form.Make<ui::TCheckBox>(panel);
  a->SetBounds(5, 5, 80, 20);
  const std::vector<QWidget*> ours{a->Widget(), b->Widget(), c->Widget(), e->Widget()};

  TTForm::SetChildTaborders(*panel);
  EXPECT_EQ(TabChain(a->Widget(), ours),
            (std::vector<QWidget*>{a->Widget(), b->Widget(), c->Widget(), e->Widget()}))
      << "row by row";
  TTForm::SetChildTabordersLEFT(*panel);
  EXPECT_EQ(TabChain(a->Widget(), ours),
            (std::vector<QWidget*>{a->Widget(), c->Widget(), b->Widget(), e->Widget()}))
      << "column by column";
}

} // namespace
} // namespace kalvero
