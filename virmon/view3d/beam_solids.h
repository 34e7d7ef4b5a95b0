#pragma once
// The display lists of the beams, the wall panels and the slab beams of the
// beam table: a straight solid over the member's four plan corners with its
// haunches, in the colour of its kind and state, written to the 3D DXF
// export while it runs.

#include <cstdint>

namespace virmon {

// Plan geometry and levels of one beam-table row, as the solid is drawn.
struct BeamSolidGeometry {
    double HalfA = 0, HalfB = 0;         // half widths of side 1 and side 2 (m)
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double Angle = 0;                    // radians, start towards end
    double CornerX[5] = {}, CornerY[5] = {};  // C1..C4 (index 1..4)
    double TopStart = 0, TopEnd = 0, BottomStart = 0, BottomEnd = 0;
    // Panels: the height the openings are measured in and the extra height
    // below the panel's own (m).
    double PanelHeight = 0, PanelExtra = 0;
};

// The geometry of row `row` (a frame beam, a panel or a slab beam).
BeamSolidGeometry BeamGeometry(std::int32_t row);

// The half widths (m) of a section of `width` cm whose face lies
// `eccentricity` mm from the axis (0 centres it): side 1, side 2.
void BeamHalfWidths(double width, double eccentricity, double& a, double& b);

}  // namespace virmon
