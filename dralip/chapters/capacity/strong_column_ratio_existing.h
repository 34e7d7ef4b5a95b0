#pragma once
// The capacity tables of an existing column (one per direction) that the
// retrofit report's storey capacity table reads: the column's design axial
// forces, its moment capacities with its existing bars at those forces and
// its design moments.

#include <cstdint>

namespace dralip::capacity {

// For design combination k = 1..3 (4: G + Q): row 1 |Nk| x 1000 (kg), row 2
// the capacity moment Mr at that force (t·m), row 3 the design moment Md
// (t·m, a magnitude; none for k = 4).
struct ColumnCapacityTable {
    double Value[4][7] = {};  // [row 1..3][combination 1..4]
};

// Fills the two tables of column `column` (a vertical-member index) from
// the existing column's work records; a polygon column also gives its
// section area (cm²), any other column leaves `polygonArea` as it was. The
// column's designed ".SMX" record is back in the shared buffer on return.
void StrongColumnRatioExisting(std::int32_t column, ColumnCapacityTable& x, ColumnCapacityTable& y, double& polygonArea);

}  // namespace dralip::capacity
