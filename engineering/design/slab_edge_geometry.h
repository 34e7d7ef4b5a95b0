#pragma once
// Edge measurements of a floor slab against its neighbours for the slab
// axes and rib thickness checks. Corners P1 = (X1, Y1), P2 = (X2, Y1),
// P3 = (X2, Y2), P4 = (X1, Y2) of the slab's bounding axes; lengths in m.

#include <cstdint>

#include "platform/rt/table.h"

namespace engineering {

// The four running side sums of the slab checks (they clear them), one set
// for each thread (the member check works out floors side by side).
extern thread_local rt::Table<float, 1, 4> SideLengthSums;

// Length of the slab's edge (1 on AxisY1, 2 on AxisY2, 3 on AxisX1, 4 on
// AxisX2) that the slabs naming this slab share with it: the overlaps of
// their facing edges lying within 0.3 of its line, each of at least 0.01.
// Uses the namer lists of the slab links (built once, not per call).
float SharedEdgeLength(std::int32_t slab, std::int32_t edge);

// Steps across side 1..4 (outline order P1-P2, P2-P3, P3-P4, P4-P1) of the
// slab, adding the side lengths into SideLengthSums; `slab` becomes the
// neighbour across the side and `support` that side's support. Any other
// side changes nothing.
void StepAcrossSide(std::int32_t& slab, std::int32_t& support, std::int32_t side, std::int32_t accumulate);

// Spans between the opposite sides of the outline x[1..4], y[1..4], each
// less its deduction; a span whose measurements all fail is left unchanged.
void SlabSpansBetweenSides(std::int32_t slab, double& span1, double& span2, double deduction1, double deduction2,
                           const float* x, const float* y);

// Adds the edge values of the neighbours across unsupported edges to the
// values of the crossing edges (1 AxisY1, 2 AxisY2, 3 AxisX1, 4 AxisX2) and
// caps each value by its limit.
void AddNeighbourEdgeValues(std::int32_t slab, double limit1, double limit2, double limit3, double limit4,
                            double& value1, double& value2, double& value3, double& value4);

}  // namespace engineering
