#include "desktop/ProjectCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string>

namespace kalvero {
namespace {

QRect ToQRect(TRect R) {
  return QRect(QPoint(R.Left, R.Top), QSize(R.Right - R.Left, R.Bottom - R.Top));
}
TRect ToTRect(const QRect& R) {
  return TRect{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

QFont ItemFont(const QFont& ABase, int AFontSize) {
  QFont F = ABase;
  F.setPointSize(AFontSize);
  return F;
}

void DrawItem(const std::vector<TProjectItem>& AItems, const QFont& ABaseFont, QPainter& ACanvas, int AIndex,
              TRect ARect, int AFontSize) {
  if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= AItems.size())
    throw EListError("List index out of bounds (" + std::to_string(AIndex) + ")");
  const TProjectItemDrawing D = TProjectCodesFX::ProjectItemDrawing(AItems[AIndex], ARect, AFontSize);
  ACanvas.save();
  ACanvas.setClipRect(ToQRect(D.Frame));
  ACanvas.fillRect(ToQRect(D.Frame), Qt::white);
  ACanvas.fillRect(ToQRect(D.Inner), ui::ToQColor(D.Brush));
  const QFont Font = ItemFont(ABaseFont, D.FontSize);
  ACanvas.setFont(Font);
  ACanvas.setPen(ui::ToQColor(D.FontColor));
  // The start point is the top-left corner of the text's cell, as on the platform's canvas.
  ACanvas.drawText(QPoint(D.TextX, D.TextY + QFontMetrics(Font).ascent()), QString::fromStdString(D.Text));
  ACanvas.restore();
}

// An item is as high as its text cell with the margins of its size and the white frame.
int ItemHeight(const QFont& ABaseFont, int AFontSize) {
  const TProjectItemDrawing D = TProjectCodesFX::ProjectItemDrawing({}, TRect{}, AFontSize);
  return QFontMetrics(ItemFont(ABaseFont, AFontSize)).height() + 2 * D.TextY;
}

} // namespace

// The combo box keeps the items, so that it can draw them as long as it lives, whatever became of the
// wrapper it was made through.
class TProjectComboBox::TWidget : public QComboBox {
public:
  explicit TWidget(QWidget* AParent) : QComboBox(AParent) { setItemDelegate(new TDelegate(this)); }

  std::vector<TProjectItem> Items;
  int FontSize = 8;

  void Draw(QPainter& ACanvas, int AIndex, TRect ARect, int AFontSize) const {
    DrawItem(Items, font(), ACanvas, AIndex, ARect, AFontSize);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter P(this);
    QStyleOptionComboBox Opt;
    initStyleOption(&Opt);
    Opt.currentText.clear();
    Opt.currentIcon = QIcon();
    P.drawComplexControl(QStyle::CC_ComboBox, Opt);
    if (currentIndex() < 0) return;
    const QRect Field =
        style()->subControlRect(QStyle::CC_ComboBox, &Opt, QStyle::SC_ComboBoxEditField, this);
    Draw(P, currentIndex(), ToTRect(Field), FontSize);
  }
  QSize sizeHint() const override {
    QSize S = QComboBox::sizeHint();
    S.setHeight(std::max(S.height(), ItemHeight(font(), FontSize) + 4));
    return S;
  }

private:
  // The list draws its items the same way.
  class TDelegate : public QStyledItemDelegate {
  public:
    explicit TDelegate(TWidget* AOwner) : QStyledItemDelegate(AOwner), FOwner(AOwner) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override {
      FOwner->Draw(*APainter, AIndex.row(), ToTRect(AOption.rect), FOwner->FontSize);
    }
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex&) const override {
      return QSize(AOption.rect.width(), ItemHeight(FOwner->font(), FOwner->FontSize));
    }

  private:
    TWidget* FOwner;
  };
};

TProjectComboBox::TProjectComboBox(QWidget* AParent) : TControl(new TWidget(AParent)) {}
TProjectComboBox::TWidget* TProjectComboBox::Picker() const {
  return static_cast<TWidget*>(FWidget);
}
QComboBox* TProjectComboBox::Combo() const {
  return Picker();
}
const std::vector<TProjectItem>& TProjectComboBox::Items() const {
  return Picker()->Items;
}
int TProjectComboBox::ItemIndex() const {
  return Picker()->currentIndex();
}
void TProjectComboBox::SetItemIndex(int AIndex) {
  Picker()->setCurrentIndex(AIndex);
}
int TProjectComboBox::FontSize() const {
  return Picker()->FontSize;
}
void TProjectComboBox::SetFontSize(int ASize) {
  Picker()->FontSize = ASize;
  Picker()->updateGeometry();
  Picker()->update();
}

void SetupProjectCombo(TProjectComboBox& aCombobox) {
  TProjectComboBox::TWidget& Box = *aCombobox.Picker();
  Box.clear();
  Box.Items.clear();
  // The list may draw an item as soon as it is added, so the items are in place first.
  Box.Items = TProjectCodesFX::ProjectItems();
  for (const TProjectItem& Item : Box.Items) Box.addItem(QString::fromStdString(Item.Text));
  // The toolkit chooses the first item it gets; the platform's combo box leaves the choice to the caller.
  Box.setCurrentIndex(-1);
}

void ProjectComboBoxDrawItem(const TProjectComboBox& Control, QPainter& ACanvas, int AIndex, TRect ARect,
                             int AFontSize) {
  Control.Picker()->Draw(ACanvas, AIndex, ARect, AFontSize);
}

} // namespace kalvero
