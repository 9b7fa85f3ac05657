// The thin window layer the GUI programs are written against: forms, panels, labels and pictures with the
// properties the programs set, painted by Qt Widgets. Colours are COLORREF values (0x00BBGGRR), with a high
// byte of 0xFF for a system colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QLabel;
class QFrame;
class QColor;
class QFont;

namespace kalvero::ui {

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  return R | (G << 8) | (TColor(B) << 16);
}
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clActiveCaption = 0xFF000002;
constexpr TColor clBlue = 0xFF0000;
// A control left at its default colour (the designer set none).
constexpr TColor clDefault = 0x20000000;
constexpr TColor clNone = 0x1FFFFFFF;
// The system colour a form shows when nothing else is set (Windows' defaults).
TColor ResolveColor(TColor AColor);

struct TFont {
  std::string Name = "Tahoma";
  int Height = -11; // negative: character height in pixels
  TColor Color = clWindowText;
  bool Bold = false;
};

// The toolkit's forms of a colour and a font (a font that is not installed falls back to the nearest).
QColor ToQColor(TColor AColor);
QFont ToQFont(const TFont& AFont);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TForm;

class TControl {
public:
  virtual ~TControl();
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetHint(const std::string& AHint);
  void SetVisible(bool AVisible);
  bool Visible() const;
  QWidget* Widget() const { return FWidget; }

protected:
  explicit TControl(QWidget* AWidget) : FWidget(AWidget) {}
  QWidget* FWidget; // owned by its Qt parent
};

class TLabel : public TControl {
public:
  explicit TLabel(QWidget* AParent);
  void SetCaption(const std::string& ACaption);
  std::string Caption() const;
  void SetFont(const TFont& AFont);
  const TFont& Font() const { return FFont; }
  // clDefault: transparent over its parent.
  void SetColor(TColor AColor);
  TColor Color() const { return FColor; }
  // A label with word wrap keeps the size it was given instead of fitting its text.
  void SetWordWrap(bool AWordWrap);

private:
  QLabel* Label() const;
  TFont FFont;
  TColor FColor = clDefault;
  bool FWordWrap = false;
};

class TPanel : public TControl {
public:
  explicit TPanel(QWidget* AParent);
  void SetColor(TColor AColor);
  TColor Color() const { return FColor; }
  void SetBorderWidth(int AWidth);
  void SetCaption(const std::string& ACaption, TAlignment AAlignment, const TFont& AFont);
  void SetCaption(const std::string& ACaption);
  std::string Caption() const;
  void SetFont(const TFont& AFont);
  const TFont& Font() const { return FFont; }

private:
  QLabel* FCaption;
  int FBorderWidth = 0;
  TColor FColor = clDefault;
  TFont FFont;
  TAlignment FAlignment = TAlignment::taCenter;
};

class TImage : public TControl {
public:
  explicit TImage(QWidget* AParent);
  void SetStretch(bool AStretch);
};

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// A top-level window. Controls created on it live as long as the form.
class TForm {
public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(const std::string& ACaption);
  std::string Caption() const;
  void SetClientSize(int AWidth, int AHeight);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetColor(TColor AColor);
  void SetFont(const TFont& AFont);
  // Shows the form (DoShow runs first).
  void Show();
  void Hide();
  // Hides the form and runs OnClose.
  void Close();
  bool Visible() const;
  // Paints what changed at once, without waiting for the loop.
  void Update();
  // The window's place on the screen (its frame's top-left corner).
  void SetPosition(int ALeft, int ATop);
  int Left() const;
  int Top() const;
  // Keeps the client size; a tool window gets the small caption of a palette.
  void SetBorderStyle(TFormBorderStyle AStyle);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  QWidget* Widget() const { return FWindow.get(); }
  // Every control made on the form, in the order made.
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }

  // Creates a control on the form, or on AParent (a control of this form).
  template <typename T> T* Make(TControl* AParent = nullptr) {
    auto control = std::make_unique<T>(AParent ? AParent->Widget() : Widget());
    T* raw = control.get();
    FControls.push_back(std::move(control));
    return raw;
  }

protected:
  // Runs just before the form is shown.
  virtual void DoShow() {}
  // Runs when the form is closed.
  virtual void DoClose() {}

private:
  std::unique_ptr<QWidget> FWindow;
  std::vector<std::unique_ptr<TControl>> FControls;
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
};

} // namespace kalvero::ui
