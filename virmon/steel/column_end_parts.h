#pragma once
// The steel parts at the foot or the head of a steel column, drawn into
// the column's open display list: base and cap plates (a base plate with
// its grout bed), plates of a stored outline, short profile pieces
// (brackets, stiffeners), and the bolts and anchor rods through them.

#include <cstdint>

#include "common/helpers/vec_types.h"

namespace virmon {

// The frame of the column being drawn (model axes): foot F and head H as
// drawn, C = unit(H - F), D = the x axis turned about C by the column's
// plan angle plus 90 degrees, E = C x D; the end planes' outward normals
// (a foot normal not of unit length is taken as (0, 0, -1)); whether the
// column is marked by its checks.
struct ColumnFrameState {
    common::Vec3 F, H, C, D, E, FootNormal, HeadNormal;
    bool Marked = false;
};

// The plan angle of the column's position (degrees).
double ColumnPlanAngle(std::int32_t column);
// The frame of column row `column` from the steel column solid's frame.
ColumnFrameState ColumnFrameOf(std::int32_t column);

// End `end` (1 foot, 2 head) of column row `column`: its end parts from the
// end's first part number on (owner 30000 + the row). `counter` is the
// scene's list counter, passed through unchanged.
void DrawColumnEndSteelParts(std::int32_t column, std::int32_t end, std::int32_t& counter);

}  // namespace virmon
