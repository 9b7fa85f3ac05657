// Unit ProjectCodesFX: the project codes (named, numbered and coloured events or campaigns that
// reservations are tied to), the shared list the login service reads a project's colour from, and the
// items and drawing rules of a project picker. The picker's control itself belongs to the desktop.
#pragma once

#include "business/projects/ProjectCodesAccess.h"
#include "core/ColorCL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/Units.h"

#include <optional>
#include <string>
#include <vector>

namespace kalvero {

// The project an item of a project picker stands for.
struct TProjectObject {
  TColor ProjectColor = 0;
  std::string ProjectName;
  int ProjectNumberPK = 0;
};

// One item of a project picker: its text is the project's colour as a decimal number; the first item,
// "No project", has no project.
struct TProjectItem {
  std::string Text;
  std::optional<TProjectObject> Project;
};

// How one picker item is drawn: the item's rectangle filled white, the inner rectangle (one pixel in) filled
// with the brush colour, and the text in the font colour at (TextX, TextY).
struct TProjectItemDrawing {
  TRect Frame;
  TRect Inner;
  TColor Brush = 0;
  TColor FontColor = 0;
  int FontSize = 0;
  int TextX = 0;
  int TextY = 0;
  std::string Text;
};

extern const TResStringRec SNoProject;

class TProjectCodesFX : public TBaseProjectCodesFX {
public:
  explicit TProjectCodesFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseProjectCodesFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TProjectCodesFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Every project code, loaded once. Callers must not free it.
  static TProjectCodesFX& SharedProjectCode();

  // Every project code; the date does not restrict them.
  void GetActiveProject(TDateTime aDate);
  // The project list of views; set "Active" (0 every project, 1 only those with a reservation whose main
  // guest has a status of 5 or lower) before opening.
  void Select4View();

  // The items of a project picker: "No project", then one per project code in the server's order.
  static std::vector<TProjectItem> ProjectItems();
  // How the picker draws AItem in ARect at AFontSize.
  static TProjectItemDrawing ProjectItemDrawing(const TProjectItem& AItem, TRect ARect, int AFontSize);

protected:
  // A new row takes the next project-code number, period and colour 0 and the business date as both dates.
  void ClientUpdate(TzuObserver* Sender, int Msg, TObject* Data) override;
};

namespace ProjectCodesFX {
void Initialization();
void Finalization();
} // namespace ProjectCodesFX

extern const TUnit ProjectCodesFXUnit;

} // namespace kalvero
