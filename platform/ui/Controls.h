// The thin window layer the GUI programs are written against: forms, panels, labels and pictures with the
// properties the programs set, painted by Qt Widgets. Colours are COLORREF values (0x00BBGGRR), with a high
// byte of 0xFF for a system colour.
#pragma once

#include "platform/rtl/Colors.h"
#include "platform/rtl/Exception.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QLabel;
class QFrame;
class QColor;
class QFont;
class QMdiArea;
class QMdiSubWindow;

namespace kalvero::ui {

using colors::TColor;

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  return R | (G << 8) | (TColor(B) << 16);
}
using colors::clActiveCaption;
using colors::clBlack;
using colors::clBlue;
using colors::clBtnFace;
using colors::clDefault;
using colors::clNone;
using colors::clWhite;
using colors::clWindowText;
// The red-green-blue value a control shows: a system colour at its default, clDefault as the button face.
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
  std::string Hint() const;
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
  // A transparent image paints nothing but its picture: what lies below shows around it.
  void SetTransparent(bool ATransparent);
  bool Transparent() const { return FTransparent; }

private:
  bool FTransparent = false;
};

KALVERO_EXCEPTION_CLASS(EInvalidOperation, Exception);

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// An area of a form: its top-left corner on the screen and its size.
struct TScreenArea {
  int ScreenLeft = 0;
  int ScreenTop = 0;
  int Width = 0;
  int Height = 0;
};

// Painting of a window and its children off (updates are dropped), or on again with all of it repainted.
void SetRedraw(QWidget* AWidget, bool ARedraw);
// The window of ours with this native window id; null when there is none.
QWidget* FindWindow(std::uintptr_t AHandle);

// A top-level window, or with fsMDIChild a sub-window of the application's main form's MDI area. Controls
// created on it live as long as the form; they sit on its client area, below the caption strip when one is
// shown, so the strip never takes room from them.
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
  // The window's place (its frame's top-left corner): on the screen, or in the MDI area for an MDI child.
  void SetPosition(int ALeft, int ATop);
  int Left() const;
  int Top() const;
  // The whole window: client area and caption strip (an MDI child: with its frame in the MDI area).
  int Width() const;
  int Height() const;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // Moves the form's frame to a point on the screen (an MDI child: the point of its area under it).
  void SetScreenPosition(int ALeft, int ATop);
  // The client area on the screen.
  TScreenArea ClientArea() const;
  // Keeps the client size; a tool window gets the small caption of a palette.
  void SetBorderStyle(TFormBorderStyle AStyle);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  // fsMDIForm gives the form an MDI area as its client area; fsMDIChild puts it into the MDI area of the
  // application's main form (EInvalidOperation without an MDI main form); fsStayOnTop keeps it above other
  // windows. An MDI form that still has children keeps its style (EInvalidOperation).
  void SetFormStyle(TFormStyle AStyle);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetWindowState(TWindowState AState);
  TWindowState WindowState() const;
  // Puts the form in front (an MDI child: the active child of its area).
  void BringToFront();
  // Visible and enabled.
  bool CanFocus() const;
  // The native window id (made on first use).
  std::uintptr_t Handle() const;
  // The window that owns this one (stays below it, not its parent); null: none.
  void SetOwnerWindow(TForm* AOwner);

  // An MDI form's area and its children, the front-most child first; nothing for any other form.
  TScreenArea MDIClient() const;
  int MDIChildCount() const;
  TForm* MDIChildren(int AIndex) const;

  // A band of AHeight pixels across the top in ABackground with the caption in AText; the window grows by it.
  void ShowCaptionStrip(TColor ABackground, TColor AText, int AHeight);
  void HideCaptionStrip();
  bool CaptionStripShown() const;

  // The window, and the client area on which the controls sit.
  QWidget* Widget() const { return FWindow.get(); }
  QWidget* ClientWidget() const { return FClient; }
  // Every control made on the form, in the order made.
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }
  // The live form at AForm (null: no form of ours lives there).
  static TForm* Find(const void* AForm);

  // Creates a control on the form, or on AParent (a control of this form).
  template <typename T> T* Make(TControl* AParent = nullptr) {
    auto control = std::make_unique<T>(AParent ? AParent->Widget() : ClientWidget());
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
  class TWindow;
  class TCaptionStrip;
  friend class TWindow;
  // The widget that frames the form: the window, or an MDI child's sub-window.
  QWidget* Frame() const;
  void Layout();
  void ApplyWindowFlags();
  void SetFrameSize(int AWidth, int AHeight);
  void JoinMDIArea();
  void LeaveMDIArea();
  int StripHeight() const;

  std::unique_ptr<QWidget> FWindow;
  QWidget* FClient = nullptr;      // owned by FWindow
  TCaptionStrip* FStrip = nullptr; // owned by FWindow
  QMdiArea* FArea = nullptr;       // owned by FClient (fsMDIForm)
  QMdiSubWindow* FSub = nullptr;   // owned by the main form's area (fsMDIChild)
  std::vector<std::unique_ptr<TControl>> FControls;
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  TFormStyle FFormStyle = TFormStyle::fsNormal;
};

} // namespace kalvero::ui
