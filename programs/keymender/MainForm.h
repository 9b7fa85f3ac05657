// Keymender's one window: a caption strip and a line of text while the job runs.
#pragma once

#include "platform/ui/Controls.h"

namespace kalvero {

class TMainFrm : public ui::TForm {
public:
  TMainFrm();

  ui::TPanel* pnlCaption;
  ui::TLabel* ArrDayLabel;
  ui::TLabel* lblProgress;
  ui::TImage* imgResStatus;
  ui::TLabel* Label1;
};

} // namespace kalvero
