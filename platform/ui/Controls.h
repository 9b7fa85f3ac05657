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

namespace kalvero::ui {

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) { return R | (G << 8) | (TColor(B) << 16); }
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
// The system colour a form shows when nothing else is set (Windows' defaults).
TColor ResolveColor(TColor AColor);

struct TFont {
  std::string Name = "Tahoma";
  int Height = -11; // negative: character height in pixels
  TColor Color = clWindowText;
  bool Bold = false;
};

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

private:
  QLabel* Label() const;
};

class TPanel : public TControl {
public:
  explicit TPanel(QWidget* AParent);
  void SetColor(TColor AColor);
  void SetBorderWidth(int AWidth);
  void SetCaption(const std::string& ACaption, TAlignment AAlignment, const TFont& AFont);

private:
  QLabel* FCaption;
  int FBorderWidth = 0;
};

class TImage : public TControl {
public:
  explicit TImage(QWidget* AParent);
  void SetStretch(bool AStretch);
};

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
  void Show();
  QWidget* Widget() const { return FWindow.get(); }

  // Creates a control on the form, or on AParent (a control of this form).
  template <typename T> T* Make(TControl* AParent = nullptr) {
    auto control = std::make_unique<T>(AParent ? AParent->Widget() : Widget());
    T* raw = control.get();
    FControls.push_back(std::move(control));
    return raw;
  }

private:
  std::unique_ptr<QWidget> FWindow;
  std::vector<std::unique_ptr<TControl>> FControls;
};

} // namespace kalvero::ui
