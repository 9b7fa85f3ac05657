#include "business/projects/ProjectCodesTestSupport.h"
#include "desktop/ProjectCombo.h"
#include "platform/ui/Application.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace kalvero {
namespace {

class ProjectComboTest : public testing::ProjectCodesDbTest {
protected:
  static void SetUpTestSuite() { ui::Application().Initialize("desktop_tests"); }
  static void TearDownTestSuite() { ui::Application().Shutdown(); }
  void SetUp() override {
    ProjectCodesDbTest::SetUp();
    OpenProductDb({"ProjectCodes"});
  }
  std::vector<std::string> Texts(const TProjectComboBox& ABox) {
    std::vector<std::string> R;
    for (int I = 0; I < ABox.Combo()->count(); ++I) R.push_back(ABox.Combo()->itemText(I).toStdString());
    return R;
  }
  ui::TForm Form;
};

constexpr QRgb Untouched = 0xFFFF00FF; // magenta: what the canvas held before the item was drawn

bool Near(QColor A, QColor B) {
  return std::abs(A.red() - B.red()) < 40 && std::abs(A.green() - B.green()) < 40 &&
         std::abs(A.blue() - B.blue()) < 40;
}

// Where an item's text was drawn: the left-most and top-most pixel that is not the brush, and the pixel that
// differs most from it (the text's own colour, away from its smoothed edges).
struct TInk {
  int Left = INT_MAX, Top = INT_MAX;
  QColor Strongest;
};
TInk InkIn(const QImage& AImage, QRect AInner, QColor ABrush) {
  TInk R;
  int Best = 0;
  for (int Y = AInner.top(); Y <= AInner.bottom(); ++Y)
    for (int X = AInner.left(); X <= AInner.right(); ++X) {
      const QColor C = AImage.pixelColor(X, Y);
      const int D = std::abs(C.red() - ABrush.red()) + std::abs(C.green() - ABrush.green()) +
                    std::abs(C.blue() - ABrush.blue());
      if (D == 0) continue;
      R.Left = std::min(R.Left, X);
      R.Top = std::min(R.Top, Y);
      if (D > Best) {
        Best = D;
        R.Strongest = C;
      }
    }
  return R;
}

TEST_F(ProjectComboTest, FilledWithNoProjectThenTheProjectCodes) {
  auto* Box = Form.Make<TProjectComboBox>();
  SetupProjectCombo(*Box);
  ASSERT_EQ(Box->Items().size(), 1u) << "an empty table gives the single item";
  EXPECT_EQ(Texts(*Box), (std::vector<std::string>{"No project"}));
  EXPECT_FALSE(Box->Items()[0].Project.has_value());
  EXPECT_EQ(Box->ItemIndex(), -1);

  Project(4, "Summit", 0);
  Project(2, "Fair", 0x00FFFF);
  Box->SetItemIndex(0);
  SetupProjectCombo(*Box); // a second fill replaces the items
  EXPECT_EQ(Texts(*Box), (std::vector<std::string>{"No project", "0", "65535"}));
  ASSERT_EQ(Box->Items().size(), 3u);
  ASSERT_TRUE(Box->Items()[1].Project.has_value());
  EXPECT_EQ(Box->Items()[1].Project->ProjectName, "Summit");
  EXPECT_EQ(Box->Items()[1].Project->ProjectNumberPK, 4);
  EXPECT_EQ(Box->Items()[2].Project->ProjectName, "Fair");
  EXPECT_EQ(Box->Items()[2].Project->ProjectColor, 0x00FFFFu);
  EXPECT_EQ(Box->ItemIndex(), -1) << "the caller chooses";

  // A database error reaches the caller, and the old items are gone.
  Db.ExecuteNative("DROP TABLE ProjectCodes");
  EXPECT_ANY_THROW(SetupProjectCombo(*Box));
  EXPECT_EQ(Box->Combo()->count(), 0);
  EXPECT_TRUE(Box->Items().empty());
}

TEST_F(ProjectComboTest, ItemsAreDrawnInTheProjectColourWithContrastingText) {
  Project(1, "Summit", 0);
  Project(2, "Fair", 0x00FFFF); // red and green 255: yellow
  auto* Box = Form.Make<TProjectComboBox>();
  SetupProjectCombo(*Box);
  struct TCase {
    int Index, FontSize;
    QColor Brush, Text;
    int OffsetX, OffsetY;
  };
  const TCase Cases[] = {
      {0, 8, Qt::white, Qt::black, 2, 1},   // "No project": white, black text
      {1, 8, Qt::black, Qt::white, 2, 1},   // black: white text
      {2, 15, Qt::yellow, Qt::black, 5, 5}, // light: black text; the large size's margins
      {1, 15, Qt::black, Qt::white, 5, 5},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "item " << C.Index << " size " << C.FontSize);
    QImage Image(240, 50, QImage::Format_RGB32);
    Image.fill(Untouched);
    {
      QPainter P(&Image);
      ProjectComboBoxDrawItem(*Box, P, C.Index, TRect{10, 5, 230, 45}, C.FontSize);
    }
    EXPECT_EQ(Image.pixel(9, 20), Untouched) << "nothing outside the rectangle";
    EXPECT_EQ(Image.pixel(230, 45), Untouched);
    EXPECT_EQ(Image.pixelColor(10, 5), QColor(Qt::white)) << "the white frame";
    EXPECT_EQ(Image.pixelColor(229, 44), QColor(Qt::white));
    EXPECT_EQ(Image.pixelColor(11, 6), C.Brush) << "the inner rectangle, one pixel in";
    EXPECT_EQ(Image.pixelColor(228, 43), C.Brush);
    const QRect Inner(QPoint(11, 6), QPoint(228, 43));
    const TInk Ink = InkIn(Image, Inner, C.Brush);
    EXPECT_TRUE(Near(Ink.Strongest, C.Text)) << Ink.Strongest.name().toStdString();
    // The text starts at the margin: nothing before it, and its first letter right after it.
    EXPECT_GE(Ink.Left, Inner.left() + C.OffsetX);
    EXPECT_LE(Ink.Left, Inner.left() + C.OffsetX + 3);
    EXPECT_GE(Ink.Top, Inner.top() + C.OffsetY);
  }
  QImage Image(10, 10, QImage::Format_RGB32);
  QPainter P(&Image);
  EXPECT_THROW(ProjectComboBoxDrawItem(*Box, P, 3, TRect{0, 0, 10, 10}, 8), EListError);
}

TEST_F(ProjectComboTest, TheBoxAndItsListDrawTheirItems) {
  Project(1, "Fair", 0x00FFFF);
  auto* Box = Form.Make<TProjectComboBox>();
  Box->SetBounds(0, 0, 220, 30);
  SetupProjectCombo(*Box);
  const QPoint Blank(150, 15); // inside the box, right of the name and left of the button
  EXPECT_NE(Box->Widget()->grab().toImage().pixelColor(Blank), QColor(Qt::yellow)) << "nothing chosen";
  Box->SetItemIndex(1);
  const QImage Closed = Box->Widget()->grab().toImage();
  EXPECT_EQ(Closed.pixelColor(Blank), QColor(Qt::yellow));
  EXPECT_TRUE(Near(InkIn(Closed, QRect(0, 0, 100, 30), Qt::yellow).Strongest, Qt::black));

  // The list's rows are as high as the large size needs, and drawn the same way.
  Box->SetFontSize(15);
  QAbstractItemDelegate* Delegate = Box->Combo()->view()->itemDelegate();
  QStyleOptionViewItem Option;
  Option.rect = QRect(0, 0, 200, 30);
  const QModelIndex Row = Box->Combo()->model()->index(1, 0);
  EXPECT_GE(Delegate->sizeHint(Option, Row).height(), 30);
  QImage Image(200, 30, QImage::Format_RGB32);
  Image.fill(Untouched);
  {
    QPainter P(&Image);
    Delegate->paint(&P, Option, Row);
  }
  EXPECT_EQ(Image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(Image.pixelColor(190, 20), QColor(Qt::yellow));
  EXPECT_GE(InkIn(Image, QRect(1, 1, 198, 28), Qt::yellow).Left, 1 + 5);
}

} // namespace
} // namespace kalvero
