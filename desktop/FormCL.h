// Unit FormCL: class operations on forms that any code may use: centring, fitting, tab order, focus, text
// width, paint locking and bringing a window to the front. The arithmetic is kept apart from the windows
// (the *Box and TabOrder functions), so it can be checked without a display.
//
// An MDI child's place is in its area's coordinates; the operations that compute a place on the screen
// move it to the point of its area under that place. The window layer has no forms inside other controls,
// so that branch of the centring rule is never taken.
#pragma once

#include "core/BaseCL.h"
#include "core/ColorCL.h"
#include "core/Win32CL.h"
#include "platform/ui/Controls.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kalvero {

// A form's place and size.
struct TFormBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TFormBox&) const = default;
};

class TTForm : public TBaseCL {
public:
  // --- arithmetic
  // Centring over a parent: AReference is the parent's client (MDI frame) or bounds (form inside a
  // control) rectangle in screen coordinates when AOverParent, else the desktop's rectangle.
  static TFormBox CenterOverParentBox(bool AOverParent, TRect AReference, int AParentWidth, int AParentHeight,
                                      TFormBox AChild);
  // Centring over an MDI client rectangle given in screen coordinates.
  static TFormBox CenterOverMDIAreaBox(TRect AScreenClient, TFormBox AChild);
  // Centring over and clipping to the MDI client rectangle (client coordinates) of a frame at AParentLeft,
  // AParentTop.
  static TFormBox CenterOverParentMDIFormBox(int AParentLeft, int AParentTop, TRect AClient, TFormBox AChild);
  // The bounds a child gets from Maximize, or nothing when its own client rectangle already matches.
  static std::optional<TFormBox> MaximizeBox(bool AChildIsMDIChild, bool AParentIsMDIForm,
                                             TPoint AClientOrigin, TRect AParentClient, TRect AChildClient);
  // Whether the child (null: none) fits the main form's MDI client area.
  static bool ChildFitInMainClientRectBox(const TFormBox* AChild, int AClientWidth, int AClientHeight);
  // The tab order of controls at these top-left corners (indices in tab order): row by row, or with
  // ALeftFirst column by column; controls at the same place keep their order.
  static std::vector<std::size_t> TabOrder(const std::vector<TPoint>& ATopLefts, bool ALeftFirst);

  // --- forms
  // Centres CForm over an MDI parent's client area, else on the desktop (see above); nothing when either
  // is null.
  static void CenterOverParent(ui::TForm* PForm, ui::TForm* CForm);
  // Centres CForm over PForm's MDI area and makes PForm its owner; nothing without both or without an area.
  static void CenterOverMDIArea(ui::TForm* PForm, ui::TForm* CForm);
  // Centres CForm over PForm's MDI area and clips it to the area; nothing without both or without an area.
  static void CenterOverParentMDIForm(ui::TForm* PForm, ui::TForm* CForm);
  // Fits CForm to PForm's MDI area (a parent without one: its client area); nothing when either is null.
  static void Maximize(ui::TForm* PForm, ui::TForm* CForm);
  // Changes the style and keeps the form's width and height.
  static void ChangeFormStyle(ui::TForm* AForm, ui::TFormStyle AFormStyle);
  // Whether the form (null: true) fits the MDI area of the application's main form.
  static bool ChildFitInMainClientRect(ui::TForm* ChildForm);
  // The form's native window, or the application's main form's when AForm is null (0: none).
  static HWND GetFormOrAppHandle(ui::TForm* AForm);
  // Puts the window in front of the others; no synthetic input is sent.
  static void RwBringToFront(ui::TForm* AForm);
  // Raises and activates the window; true when it became the active window.
  static bool ForceForegroundWindow(ui::TForm* AForm);
  static int GetTextWidth(const std::string& AText, const ui::TFont& AFont);
  // Focuses the control only when it can take the focus and its form is visible and enabled.
  static void SetControlFocus(ui::TControl* ACtrl);
  // Orders the tab stops of the controls on AParent (a form, or any control that holds controls) by place,
  // row by row; each container's own controls follow it at once.
  static void SetChildTaborders(ui::TForm& AParent);
  static void SetChildTaborders(ui::TControl& AParent);
  // The same column by column.
  static void SetChildTabordersLEFT(ui::TForm& AParent);
  static void SetChildTabordersLEFT(ui::TControl& AParent);
  // True locks the control's painting; false unlocks it and repaints it with its children.
  static void LockControlPaint(ui::TControl* ACntrl, bool ABlnLockStatus);
  // wParam 0 locks the painting of the window; any other value unlocks it and repaints it with its children.
  static void LockWindowDraw(HWND AHandle, unsigned wParam);
};

} // namespace kalvero
