// Unit ProjectCombo: the project picker of the desktop forms. Its items are the project codes, "No project"
// first; it draws every item itself, in the project's colour with the project's name in a contrasting colour,
// both in the closed box and in its list.
#pragma once

#include "business/projects/ProjectCodesFX.h"
#include "platform/ui/Controls.h"

#include <vector>

class QComboBox;
class QPainter;

namespace kalvero {

class TProjectComboBox : public ui::TControl {
public:
  explicit TProjectComboBox(QWidget* AParent);

  // The items with their projects; the picker owns them until it is filled again.
  const std::vector<TProjectItem>& Items() const;
  // The chosen item, -1 when none.
  int ItemIndex() const;
  void SetItemIndex(int AIndex);
  // The size (in points) the items are drawn at; 15 gives the large forms' wider margins.
  int FontSize() const;
  void SetFontSize(int ASize);
  QComboBox* Combo() const;

private:
  class TWidget;
  TWidget* Picker() const;
  friend void SetupProjectCombo(TProjectComboBox& aCombobox);
  friend void ProjectComboBoxDrawItem(const TProjectComboBox& Control, QPainter& ACanvas, int AIndex,
                                      TRect ARect, int AFontSize);
};

// Fills the picker with the project codes, replacing what it held: "No project", then one item per project
// code in the order the server returns them. The old items go first, so a database error (which reaches the
// caller) leaves the picker empty. No item is chosen afterwards.
void SetupProjectCombo(TProjectComboBox& aCombobox);

// Draws item AIndex of a picker filled by SetupProjectCombo into ARect on ACanvas at AFontSize. Raises
// EListError for an index outside the items.
void ProjectComboBoxDrawItem(const TProjectComboBox& Control, QPainter& ACanvas, int AIndex, TRect ARect,
                             int AFontSize);

} // namespace kalvero
