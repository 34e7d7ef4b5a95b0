#pragma once
// How far each edge of a slab's plan quadrilateral stands off its axis in
// the punching checks of both programs: the look-up of the slab under a
// plan point and the slab marks of a punching perimeter each move the edges
// by their own rule, both from the supports' outer widths of the slab's
// ".FLO" record.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct SlabEdgeRules {
    // An edge along a further line member (a member number above the beam
    // count) stands off by half its support's outer width.
    bool HalveFurtherLineEdges = true;
    // Only an edge along a further line member is moved; otherwise every
    // edge without a neighbour slab is.
    bool MoveOnlyFurtherLineEdges = false;
};

// The signed distances (m) by which edges 1..4 (index 0 unused) move off
// their axes, as ParallelLine takes them: edges 1 and 3 to the negative
// side, 2 and 4 to the positive; 0 for an edge that is not moved. Only an
// edge without a neighbour slab is ever moved.
std::array<double, 5> SlabEdgeMoves(const model::SlabResultRecord& rec, std::int32_t beamCount,
                                    const SlabEdgeRules& rules);

}  // namespace engineering
