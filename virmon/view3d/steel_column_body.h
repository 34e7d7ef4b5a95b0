#pragma once
// The steel section of a steel column inside its display list: the
// profile's outline swept along the column axis (which may lean), cut at
// the top by the column's top plane and at the foot by a level plane, the
// end faces filled, the top ring and the corner lines drawn as lines, and
// the column's label twice on its faces.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"

namespace virmon {

// The steel column in work (model axes: plan x, plan y, level): top and
// bottom end, unit axis from top to bottom, section axes U and V. Left for
// the end details of the steel model.
struct SteelMemberFrameState {
    common::Vec3 Top, Bottom, Axis, U, V;
    bool Marked = false;  // the column is marked by its checks
};
extern SteelMemberFrameState SteelMemberFrame;

struct SteelColumnInput {
    std::int32_t Column = 0;   // row of the column table
    std::int32_t Node = 0;     // its position
    double X = 0, Y = 0;       // node (m)
    double Top = 0, Bottom = 0;
    double ShiftX = 0, ShiftY = 0;  // foot shift (m)
    double Highlight = 1.0;
    bool Picked = false;       // a highlighted rebuild
    bool Marked = false;       // marked by the column's checks
    std::int32_t ListArgument = 0;  // the column builder's list number, for the end details
};

void DrawSteelColumnBody(const SteelColumnInput& in);

// The outline points (1..n, n + 1 closing; cm) where the two labels of a
// steel section stand: the first of the faces parallel to the section's V
// axis running most down and most up the axis. An outline without such a
// face takes its points of largest and smallest x.
void SteelLabelPoints(const std::vector<common::Vec2>& pts, int n, int& iMax, int& iMin);

}  // namespace virmon
