#pragma once
// The displacement of one plan point of a storey under a seismic case, from
// the storey's rigid motion: its translation at the centre of rigidity plus
// its rotation times the point's distance from that centre. The drift points
// are those the structural-system checks choose per storey row.

#include <array>
#include <vector>

namespace dralip::seismic {

// The drift points of every storey row 0..1111, columns 0..4: columns 1 and
// 2 the two points' coordinates (Y for the X drifts, X for the Y drifts),
// 3 and 4 the values they were chosen by. The structural-system checks fill
// them before the drift chapters print; until then every row keeps the
// initial values (1000 and -1000).
struct DriftPointTables {
    std::vector<std::array<double, 5>> X, Y;
    // The vertical member at each drift point (points 1, 2): a column number
    // up to 10000, a wall panel as 10000 + its number; 0 none. MembersX
    // belongs to the X drift points, MembersY to the Y ones.
    std::vector<std::array<double, 3>> MembersX, MembersY;
    // Per storey row the vertical load of its members (G + n Q), t.
    std::vector<double> VerticalLoad;
    DriftPointTables();
};

extern DriftPointTables DriftPoints;

// Displacement in X (Y) of drift point `point` of row `pointRow`, the
// storey row `row` moving under seismic case `loadCase` (1 X +5%, 2 X -5%,
// 3 Y +5%, 4 Y -5%); 0 for row 0. Rows outside 0..1111 and points or cases
// outside 0..4 raise error 9 to the caller.
double StoreyPointDisplacementX(long pointRow, long row, long point, long loadCase);
double StoreyPointDisplacementY(long pointRow, long row, long point, long loadCase);

}  // namespace dralip::seismic
