#pragma once
// Tags every point and edge of the punching perimeter (Perimeter) with the
// slab of the storey that lies there at `dist` (cm) outside the outline, and
// clears the depth of the points that no slab carries.

#include <cstdint>

namespace virmon {

// node: the column's node (its number within the storey); the caller
// clears the tags before the first call for a column and before a repeat
// after a beam cut.
void TagPerimeterSlabs(std::int32_t storey, std::int32_t node, double dist);

// The winding sign of the perimeter's points 1..Count: 1 when its signed
// shoelace area is negative, -1 otherwise.
double PerimeterWindingSign();

}  // namespace virmon
