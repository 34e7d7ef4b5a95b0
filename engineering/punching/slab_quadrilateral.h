#pragma once
// A slab's plan quadrilateral in the punching checks of both programs: the
// look-up of the slab under a plan point and the slab marks of a punching
// perimeter each move the slab's edges off their axes by their own rule,
// both from the supports' outer widths of the slab's ".FLO" record.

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

// The corners C1..C4 (m) of slab-table entry `slab` with its edges moved
// off their axes (edges 1 and 3 to the negative side, 2 and 4 to the
// positive; only an edge without a neighbour slab is ever moved):
// C1 edges 1 and 3, C2 edges 2 and 3, C3 edges 2 and 4, C4 edges 1 and 4.
// False when two edges do not cross: such a slab has no quadrilateral and
// takes no part (a corner put at the plan origin would reach across the plan).
bool SlabQuadrilateral(std::int32_t slab, const model::SlabResultRecord& rec, std::int32_t beamCount,
                       const SlabEdgeRules& rules, std::array<double, 4>& x, std::array<double, 4>& y);

}  // namespace engineering
