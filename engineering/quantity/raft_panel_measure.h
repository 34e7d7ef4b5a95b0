#pragma once
// One raft (mat) panel of the raft files measured for the quantity
// take-off: its bar groups in both directions, its concrete on the net
// outline and its formwork on the free edges. The viewer's take-off and the
// printed quantity chapter measure a panel with this one routine; each
// records the groups and totals its own way.

#include <cstdint>
#include <vector>

#include "common/helpers/axis_geometry.h"

namespace engineering {

struct RaftBars {
    double Diameter = 0;  // mm
    double Spacing = 0;   // cm
};

// Sides in the order a1, a2 (the x ends, first axis family) and b1, b2 (the
// y ends).
struct RaftPanelInput {
    common::LineValue Edge[4];
    double Thickness = 0;           // m
    double Lx = 0, Ly = 0;          // the record's spans, m
    double O[4] = {0, 0, 0, 0};     // deductions at a1, a2, b1, b2 (dx1, dx2, dy1, dy2), m
    double Cx1 = 0, Cx2 = 0, Cy1 = 0, Cy2 = 0;  // length additions of the x and y bars, m
    std::int32_t Neighbour[4] = {0, 0, 0, 0};   // the panel beyond each side, 0 none
    bool Flag[4] = {false, false, false, false};       // the side's continuity mark
    bool Continues[4] = {false, false, false, false};  // the design runs the bars on into the neighbour
    double NeighbourLx[4] = {0, 0, 0, 0}, NeighbourLy[4] = {0, 0, 0, 0};
    double NeighbourO[4][4] = {};   // the neighbour's dx1, dx2, dy1, dy2
    RaftBars X1, X2, Y1, Y2;        // straight and bent bars of each direction
    RaftBars Support[4];            // additional bars: x left, x right, y left, y right
    bool Shrinkage = false;         // the bottom straight bars ("RotreDon" 1)
    double D10 = 10, D14 = 14;      // the foundation bars of at least 10 and 14 mm
};

enum class RaftGroup { XStraight, XBent, XLeft, XRight, XBottom, YStraight, YBent, YLeft, YRight, YBottom };

struct RaftBarGroup {
    RaftGroup Group;
    double Count, Diameter, Length;  // bars, mm, m
};

struct RaftPanelMeasure {
    std::vector<RaftBarGroup> Groups;  // in the order of RaftGroup
    double Area = 0;                   // the net outline, m²
    double Concrete = 0, Formwork = 0;  // m³, m²
    double FreeEdgeFormwork = 0;       // the free edges' length x thickness, m²
};

RaftPanelMeasure MeasureRaftPanel(const RaftPanelInput& in);

// How a side's continuity mark of ".RHE" is read: set at any value but 0
// (the printed chapter), else at 1 or more (the viewer).
struct RaftMarkRule {
    bool AnyButZero = true;
};

// Panel p of the raft files: ".RHE" and ".RMX" record p, its neighbours'
// records and row p of the slab foundation table; `bottomBars` the
// "RotreDon" setting read once for the pass.
RaftPanelInput RaftPanelInputOf(std::int32_t p, bool bottomBars, RaftMarkRule marks);

}  // namespace engineering
