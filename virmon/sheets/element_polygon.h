#pragma once
// The outline of a polygon element from the project's polygon point list.

#include <cstdint>

namespace virmon {

// Fills the work polygon (common::WorkPolygon) with the points of the polygon
// point list tagged `number`, in list order, from position 1, and closes it
// with a copy of point 1 (WorkPolygonCount = points found + 1). Numbers below
// 100 leave it empty. The list ends at two consecutive empty tags.
void LoadElementPolygon(std::int32_t number);

}  // namespace virmon
