#pragma once
// The ten of a section curve's 41 points that the column capacity file
// keeps for a polygon column: the compression end, the point of the largest
// moment in a slot between 3 and 7 by its share of the force range, the
// others spread evenly in axial force on both sides of it, the tension end.
//
// It differs from the viewer's SelectCurvePoints in two cases only: a curve
// without a positive moment takes point 1 as its peak (the viewer the point
// of the largest magnitude), and the slot of the peak moves between 4 and 5
// once at most (the viewer tries each slot once).

#include <array>
#include <cstdint>

namespace dralip::linear {

// Points 1..41 (index 0 unused): axial forces N (compression end first) and moments M.
using SectionCurve = std::array<double, 42>;

std::array<std::int32_t, 10> SelectCurvePoints(const SectionCurve& N, const SectionCurve& M);

}  // namespace dralip::linear
