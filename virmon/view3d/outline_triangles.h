#pragma once
// A simple plane outline (convex or not) cut into triangles by ear
// clipping, for faces that GL polygons would draw wrongly when concave.

#include <array>
#include <vector>

namespace virmon {

struct PlanVertex {
    double x = 0, y = 0;
};

// Triangles (indexes into `outline`) covering the outline, which is given
// without a closing point, in either turning sense. Fewer than three points
// give none. A self-crossing outline is covered as far as ears are found.
std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<PlanVertex>& outline);

}  // namespace virmon
