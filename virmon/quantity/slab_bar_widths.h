#pragma once
// The widths over which the bars of a slab that is not a plain rectangle are
// spread: along each of its two centre lines, the length that the slab and
// the neighbouring slabs of its continuous group cover together (or, under
// the printed take-off's rules, its own less theirs), by the routine both
// take-offs share (engineering/quantity/slab_group_neighbours.h).

#include <cstdint>

#include "engineering/quantity/slab_group_neighbours.h"

namespace virmon {

// The slabs of every group, from their ".FLO" records in one pass.
engineering::SlabGroupIndex SlabGroupsOfResults();

// The two widths (m) of slab row `slab`, joined with its neighbours of the
// same group across the edges of each direction by `rules`: width1 across
// its edges on a54 and a56, width2 across those on a50 and a52. The first
// form reads the groups itself.
void SlabBarWidths(std::int32_t slab, float& width1, float& width2, const engineering::SlabGroupRules& rules);
void SlabBarWidths(std::int32_t slab, const engineering::SlabGroupIndex& groups, float& width1, float& width2,
                   const engineering::SlabGroupRules& rules);

}  // namespace virmon
