#pragma once
// The copy of end-zone bars along a wall's panels in the panel list
// (command 86): a row's panel takes the current panel's bars when the
// current panel has at least its end-zone area, and the vertical
// arrangement makes every lower panel carry at least the bars above it.

namespace virmon {

// Row `row` (0..9) of the visible rows; false when nothing was copied (the
// current panel's own row, an empty row, or a target with more end-zone
// area). The rows are filled again.
bool CopyPanelRowRebar(int row);

// Whether row `row` may take the current panel's bars (the colour of its
// text under the pointer in copy mode).
bool PanelRowAcceptsCopy(int row);

// Every panel of the list takes the bars of a panel above it that has more
// end-zone area; the rows are filled again.
void ArrangePanelListVertically();

}  // namespace virmon
