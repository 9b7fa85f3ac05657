// More controls of the window layer: the progress bar (gauge), the bitmap button, the check box and the
// shape, with the colour properties a form recolours.
#pragma once

#include "platform/ui/Controls.h"

#include <functional>

class QProgressBar;
class QPushButton;
class QCheckBox;

namespace kalvero::ui {

class TProgressBar : public TControl {
public:
  explicit TProgressBar(QWidget* AParent);
  void SetMax(int AMax);
  int Max() const;
  // Kept within 0..Max, as the platform's bar keeps it.
  void SetPosition(int APosition);
  int Position() const;
  // The bar's background and its filled part; a smooth bar fills without blocks.
  void SetColors(TColor ABackground, TColor ABar);
  void SetSmooth(bool ASmooth);

private:
  QProgressBar* Bar() const;
  void Style();
  TColor FBackground = clDefault;
  TColor FBarColor = clDefault;
  bool FSmooth = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

class TBitBtn : public TControl {
public:
  explicit TBitBtn(QWidget* AParent);
  void SetCaption(const std::string& ACaption);
  std::string Caption() const;
  // The kind's glyph (bkCancel: the cancel icon).
  void SetKind(TBitBtnKind AKind);
  std::function<void()> OnClick;
  // While the mouse moves over the button.
  std::function<void()> OnMouseMove;
  // What a click does (tests and keyboard use).
  void Click();

private:
  QPushButton* Button() const;
};

class TCheckBox : public TControl {
public:
  explicit TCheckBox(QWidget* AParent);
  void SetCaption(const std::string& ACaption);
  void SetChecked(bool AChecked);
  bool Checked() const;
  void SetColor(TColor AColor);
  TColor Color() const { return FColor; }
  void SetFont(const TFont& AFont);
  const TFont& Font() const { return FFont; }

private:
  QCheckBox* Box() const;
  TColor FColor = clDefault;
  TFont FFont;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
public:
  explicit TShape(QWidget* AParent);
  void SetShape(TShapeType AShape);
  void SetBrushColor(TColor AColor);
  TColor BrushColor() const;
  void SetPenColor(TColor AColor);

private:
  class TShapeWidget;
  TShapeWidget* Shape() const;
};

} // namespace kalvero::ui
