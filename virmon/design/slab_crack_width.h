#pragma once
// Characteristic crack width of a solid two-way slab from the bars of its
// design record, and the bar change that limits it in the slab pass.
// Both read the slab in work (SlabDesign.Work: its ".FLO" and ".DMX"
// records) and the steel material factor in force.

#include <cstdint>

#include "engineering/design/slab_crack_width.h"

namespace virmon {

// Crack width of one bar set: diameter d (mm) at spacing s (cm), group
// factor H (2 with bent bars), provided and required area (cm²/m), for the
// cover c (cm), the class strength fyk and the factor gs.
inline double CrackWidthOf(double d, double s, double H, double As, double Areq, double c, double fyk, double gs) {
    return engineering::SlabCrackWidthOf(d, s, H, As, Areq, {c, fyk, gs}, engineering::ViewerSlabCrackRules);
}

// The larger crack width (mm) of the two directions of the slab in work;
// 0 when none is computed (switched off, ribbed, grouped edge, direction
// cases 3, 4 and 6, the mesh steel class).
float SlabCrackWidth(std::int32_t slab);

// For direction 1 (X) or any other (Y) of the slab in work: when the crack
// width exceeds the limit, a larger table bar and a closer spacing in the
// design record buffer.
void LimitSlabCrackWidth(std::int32_t slab, std::int32_t direction);

}  // namespace virmon
