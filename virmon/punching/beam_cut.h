#pragma once
// The column outline of the punching perimeter (Perimeter) run out along
// the faces of a beam that frames into the column, and across the beam at
// the stub length from the column.

#include <cstdint>

namespace virmon {

// node: the column's node within its storey; beam: a beam (not a slab
// beam) that ends at the column, 0 changes nothing. The column's ".COL"
// record is in model::WorkBuffers.Vertical[0]. Sets Perimeter.Overflow,
// leaving the tables as they were, when the new outline would not fit.
void CutPerimeterAtBeam(std::int32_t node, std::int32_t beam);

}  // namespace virmon
