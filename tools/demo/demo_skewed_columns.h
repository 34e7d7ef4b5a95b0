#pragma once
// Columns of the three section shapes on plan nodes turned away from the
// axes (BuildingSpec::skewedColumns, with the polygon columns): the column
// designs that take the orthogonal earthquake share by the shape of a skewed
// column's section have one column of each shape to take it.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// The turn of the skewed nodes (degrees), above the 5 degrees from which a
// member counts as skewed.
inline constexpr double SkewedColumnAngle = 10;
// The end moment of each earthquake direction on a skewed column (t m).
inline constexpr double SkewedColumnSeismicMoment = 5;

// The three skewed columns' entries of the column table (the reader's
// numbering, the polygon copy after the plain columns).
struct SkewedColumns {
    int rectangular = 0, circular = 0, polygon = 0;
};
SkewedColumns SkewedColumnsOf(const DemoBuilding& b);

// Turns the plan nodes of the top storey's first rectangular column, of the
// circular and of the polygon column; nothing without the polygon columns.
void SkewColumnNodes(const DemoBuilding& b);

// Their ".COL" records: the earthquake moments of a turned section, each
// earthquake direction bending it about both of its own axes (the cosine
// share about the one facing the earthquake, the sine share about the
// other), with the shears of those moments over the storey height.
void WriteSkewedColumnResults(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
