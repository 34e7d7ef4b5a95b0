#pragma once
// The least thickness that TS500 asks of a floor slab, from its panel: the
// clear spans between the faces of its edge members, which edges go on
// into a neighbour (the slab links, engineering/design/slab_links.h), and
// whether it is a joist slab or a beamless slab on strip members. Both
// programs take it: the viewer's slab sheet and member check, the printing
// program's slab chapters.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct SlabThicknessRules {
    // 0: a slab on strip members never counts as beamless.
    std::int32_t BeamlessOption = 1;
};

// `slab`: floor slab table index, `r` its ".FLO" record. Returns cm: 5 when
// the slab is outside the table or its axes make no quadrilateral, else the
// least thickness, at least 8.
double SlabMinimumThickness(std::int32_t slab, const model::SlabResultRecord& r, const SlabThicknessRules& rules);

}  // namespace engineering
