#pragma once
// What the retrofit chapters use of the section capacity chapters.

#include <cstdint>

namespace dralip::retrofit {

// The capacity table of one direction of an existing column: for design
// combination k = 1..3, row 1 holds |Nk| x 1000, row 2 the capacity moment
// Mr at that axial force (t.m), row 3 the design moment Md (t.m).
struct ColumnCapacityTable {
    double Value[4][7] = {};  // [row 1..3][combination 1..3]
};

// Fills the two capacity tables of existing column `column` (its records
// read by the caller); a polygon column also gives its section area (cm2).
void StrongColumnRatioExisting(std::int32_t column, ColumnCapacityTable& x, ColumnCapacityTable& y, double& polygonArea);

}  // namespace dralip::retrofit
