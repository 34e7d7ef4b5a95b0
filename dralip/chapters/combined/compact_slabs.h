#pragma once
// The combined analysis and design chapter of the slabs: per slab one block
// (loads, the pattern-loading support moments, the rib shear and the
// deflection, the design moments, stresses and areas, the bars) with its
// sketch beside it and a rule across the page; then the shell and precast
// panel chapters for the slabs they take.

#include <cstdint>

#include "dralip/chapters/combined/column_block.h"
#include "model/results/records.h"

namespace dralip::combined {

inline constexpr int CompactSlabsChapter = 37;

// The 15 lines of slab s's block from its records (changed in memory: the Y
// sides exchanged for the drawing direction, ACI stresses). A value the
// slab does not set (the rib shear of a solid slab) is blank, never taken
// from the slab before.
ColumnBlock SlabBlock(std::int32_t slab, model::SlabResultRecord& result, model::SlabDesignRecord& design);

void PrintCombinedSlabs(double& start);

}  // namespace dralip::combined
