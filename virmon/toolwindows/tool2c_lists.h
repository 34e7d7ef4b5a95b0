#pragma once
// The lists of the column and panel tool window: the inner hoop counts, the
// stirrup type, the ZUR product and the welded-mesh list. Each handler
// changes the record in work and the editor's values, then lets the editor
// redraw the section.

#include <cstdint>

namespace virmon {

// The stirrup-count code of a b x h column for `x` inner hoops across X and
// `y` across Y: Y + 10 X when b < h or the governing direction is 2, X + 10 Y
// when h < b or the direction is 1, else (a square column without a
// direction) `unchanged`.
std::int32_t StirrupCountCode(double b, double h, std::int32_t direction, std::int32_t x, std::int32_t y,
                              std::int32_t unchanged);

// The cross-tie count of the other direction after the hoop count of one
// direction went from `oldCount` to `newCount`: each hoop takes two ties.
std::int32_t CrossTiesAfterHoopChange(std::int32_t ties, std::int32_t oldCount, std::int32_t newCount);

// Combo1 (which 1, the X count) and Combo2 (which 2, the Y count) clicked.
void Tool2CHoopCountChosen(int which);

// KolEtrTipChk clicked: pressed the alternative stirrup type 3 without inner
// hoops, released type 2 when the member has more than three bars on a face,
// else no inner stirrups.
void Tool2CStirrupTypeToggled();

// Combo4 clicked: a product takes at least one wrap, "none" takes none.
void Tool2CZurProductChosen();

// List1 clicked on row `index`: a slab takes the mesh, a beam-table member
// or a column hands it to the column editor.
void Tool2CMeshChosen(int index);

}  // namespace virmon
