#pragma once
// The plan outline of a shear-wall panel for the shear-wall to diaphragm
// transfer check: the strip between the panel's two faces, cut off at the
// faces of the columns at its two ends.

#include <cstdint>

namespace dralip::wall_effect {

// Leaves the outline of panel `beam` (a beam-table index) in the work polygon,
// in metres, closed (its first point repeated last). Reads the panel's beam
// record (its end columns). The face lines are held as values, never in the
// axis tables. A panel without end columns gives the rectangle between its
// crossing axes; a circular end column, a polygon wall column and a column
// without an outline leave that end at the axis crossings.
void PanelOutline(std::int32_t beam);

// Moves (px, py) to the foot of the perpendicular on the line through the
// two points and returns the distance from the point to the foot, or 10000
// when the foot lies off the segment (its distances to the two ends sum to
// at least the segment's length + 0.001).
double PointFootOnSegment(double x1, double y1, double x2, double y2, double& px, double& py);

}  // namespace dralip::wall_effect
