#pragma once
// The finite-element pane beside the column sheet: for a column that the
// finite-element model holds as wall meshes, the main window's picture
// OglScr is laid right of the sheet and shows the column's view.

#include <cstdint>

namespace virmon::column_results {

// The pane's rectangle in the main window's pixels: left 1010, the plan
// picture's top, reaching the right edge of the sheet, the sheet's height.
struct FeaPaneRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
FeaPaneRect ColumnFeaPaneRect();

// Shows the pane and the column's finite-element view, or hides a shown
// pane when the results are not the finite-element model's or the column
// has no wall meshes.
void ShowColumnFeaPane(std::int32_t column);

}  // namespace virmon::column_results
