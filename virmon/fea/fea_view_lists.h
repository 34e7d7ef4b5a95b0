#pragma once
// The two lists of the main window's finite-element picture OglScr: the
// load case (FeaCombo1) and the result component (FeaCombo2), made on the
// picture the first time a view needs them, and the answers of the
// picture's lists and of its animation box FeaSlabMovie: a list choice
// redraws the member view (or the stair view) with the picked case or
// component; the box stores the animation option and shows a beam again.
// The texts come from the case pickers' fill at start-up.

#include <string>
#include <vector>

namespace gui {
class ComboBox;
}

namespace virmon {

// nullptr while the viewer has no main window.
gui::ComboBox* FeaCombo1();
gui::ComboBox* FeaCombo2();

// The texts of the two lists (kept for lists made later as well).
void SetFeaViewLists(const std::vector<std::string>& cases, const std::vector<std::string>& components);

// A list's answer: position `item` (from 0) picked.
void FeaCaseListClick(int item);
void FeaComponentListClick(int item);
// The animation box's answer.
void FeaSlabMovieClick();

// Shows or hides a list and selects a position (raising its answer).
void ShowFeaList(gui::ComboBox* list, bool visible, int item);
// The animation box placed at `left` (pixels of OglScr; below 0 it stays
// right of the lists), with its caption when `caption` is not empty.
void PlaceFeaSlabMovie(double left, bool visible, const std::string& caption, double width = -1);

}  // namespace virmon
