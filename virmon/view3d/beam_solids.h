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
    // Masonry panels: the jacket thicknesses (cm) on side 2 and on side 1,
    // their sum, and the tie band height (m); 0 on every other member.
    int JacketSide2 = 0, JacketSide1 = 0, JacketSum = 0;
    double TieBand = 0;
    // 0 ordinary, 1 masonry panel, 2 masonry panel with a tie band.
    int State = 0;
    // A panel on a seismic isolator is drawn in two passes around the gap
    // (kind 1 at its foot, 2 under its head, 3 half the storey level under
    // its head); kind 0 is no isolator.
    int Passes = 1, IsolatorKind = 0, IsolatorType = 0;
    double GapTop = 0, GapBottom = 0;
};

// The elevations of pass `pass` of a member drawn around an isolator gap:
// pass 1 the part above the gap, later passes the part below it.
void IsolatorPassLevels(const BeamSolidGeometry& whole, int pass, BeamSolidGeometry& g);

// The geometry of row `row` (a frame beam, a panel or a slab beam).
BeamSolidGeometry BeamGeometry(std::int32_t row);

// The half widths (m) of a section of `width` cm whose face lies
// `eccentricity` mm from the axis (0 centres it): side 1, side 2.
void BeamHalfWidths(double width, double eccentricity, double& a, double& b);

}  // namespace virmon
