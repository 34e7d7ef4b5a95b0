#pragma once
// The widths over which the bars of a slab that is not a plain rectangle are
// spread: along each of its two centre lines, the length that the slab and
// the neighbouring slabs of its continuous group cover together.

#include <cstdint>
#include <utility>
#include <vector>

#include "engineering/quantity/slab_group_neighbours.h"

namespace virmon {

// A slab's four edge axes: a50, a52 of one family (its edges across
// direction 2), a54, a56 of the other (across direction 1).
struct SlabEdgeAxes {
    std::int32_t A50 = 0, A52 = 0, A54 = 0, A56 = 0;
};
// The interval (y coordinates for direction 1, x for direction 2) where the
// centre line of `target` in `direction` crosses the two edges of `slab`
// across that direction; false when either edge meets it at less than 10°.
bool CentreLineInterval(const SlabEdgeAxes& target, int direction, const SlabEdgeAxes& slab, double& from,
                        double& to);

// The two widths (m) of slab row `slab`, joined with its neighbours of the
// same group across the edges of each direction (".FLO" records) by `rules`.
void SlabBarWidths(std::int32_t slab, float& width1, float& width2, const engineering::SlabGroupRules& rules);

}  // namespace virmon
