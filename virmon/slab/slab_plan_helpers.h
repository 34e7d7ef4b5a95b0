#pragma once
// Small drawing helpers of the slab plans on the current result picture:
// a turned rectangle, a filled polygon of the shared pixel points, and the
// direction of a line made to read from left to right.

#include <cstdint>

namespace virmon {

// Corners (-a, -c), (b, -c), (b, d), (-a, d) (cm) about (x0, y0) (plan m,
// the plan origin added) along (u, v); skipped when wholly off the screen;
// filled with `fill` (below 16 a palette index) in a black outline.
void FillRotatedRect(double u, double v, double x0, double y0, double a, double b, double c, double d,
                     std::int32_t fill);

// The first `count` points of SheetState::ScreenPoints filled; a fore colour
// 11 draws a dotted outline. Leaves transparent fill, black and solid.
void FillSlabPolygon(std::int32_t count, std::int32_t fore, std::int32_t fill);

// The direction of (x1, y1)-(x2, y2) in degrees (y taken upwards); a
// direction strictly between 105 and 285 is turned by 180 and the two points
// exchanged. `radians` gets the working angle (reduced below 360).
float LineAngleUpright(double& x1, double& y1, double& x2, double& y2, double& radians, double& degrees);

// The same angle rule for the slab bar lines (the y difference taken the
// other way round).
float BarLineAngle(double& x1, double& y1, double& x2, double& y2, double& radians, double& degrees);

}  // namespace virmon
