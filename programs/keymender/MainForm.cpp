#include "programs/keymender/MainForm.h"

namespace kalvero {

TMainFrm::TMainFrm() {
  SetCaption("Update Password Hash");
  SetClientSize(318, 69);
  SetColor(ui::clBtnFace);
  SetFont(ui::TFont{"Tahoma", -11, ui::clWindowText, false});

  pnlCaption = Make<ui::TPanel>();
  pnlCaption->SetBounds(7, 7, 306, 23);
  pnlCaption->SetBorderWidth(5);
  pnlCaption->SetColor(ui::RGB(255, 128, 64));
  pnlCaption->SetCaption("Kalvero WEB Update", ui::TAlignment::taLeftJustify,
                         ui::TFont{"MS Sans Serif", -16, ui::clWhite, true});

  // Both labels sit beyond the panel's right edge, so they are never seen.
  ArrDayLabel = Make<ui::TLabel>(pnlCaption);
  ArrDayLabel->SetBounds(320, 5, 0, 13);
  lblProgress = Make<ui::TLabel>(pnlCaption);
  lblProgress->SetBounds(330, 5, 0, 13);

  imgResStatus = Make<ui::TImage>(pnlCaption);
  imgResStatus->SetBounds(275, 0, 34, 24);
  imgResStatus->SetStretch(true);
  imgResStatus->SetTransparent(true);
  imgResStatus->SetHint("Status");

  Label1 = Make<ui::TLabel>();
  Label1->SetFont(ui::TFont{"Arial", -16, ui::clBlack, false});
  Label1->SetCaption("Updating password hash");
  Label1->SetBounds(10, 40, Label1->Width(), Label1->Height());
}

} // namespace kalvero
