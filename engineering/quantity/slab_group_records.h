#pragma once
// A slab of a continuous group as its floor entry and ".FLO" record give it,
// for the widths both take-offs spread a group slab's bars over
// (engineering/quantity/slab_group_neighbours.h).

#include <cstdint>

#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering {

// Slab row `slab`: the axis ids of its edges and, by edge, the supporting
// member and the neighbouring slab of its record.
GroupSlab GroupSlabOf(std::int32_t slab, const model::FloorEntry& e, const model::SlabResultRecord& r);

// Slab row `slab`'s two widths in its group of `groups`, its record's marker
// bytes taken by edge (they stand in the order Y1, Y2, X1, X2: by edge A..D
// the third, fourth, first and second).
SlabWidths SlabGroupWidthsOf(std::int32_t slab, const model::FloorEntry& e, const model::SlabResultRecord& r,
                             const SlabGroupIndex& groups, const SlabGroupRules& rules);

}  // namespace engineering
