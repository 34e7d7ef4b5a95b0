#pragma once
// Floor slabs on the printing program's storey plan.

#include <cstdint>

#include "platform/gui/picture.h"

namespace dralip {

// Draws slab `slab` on the plan picture. The caller has filled the work
// polygon's points 1..4 with the slab's corners in metres and 11..14 with
// the same corners in pixels, PlanPolygonPoints 0..count with its outline in
// pixels and PlanCornerIndex with where each side begins. `lineCode` is the
// palette index of the starting pen, `fillCode` the colour scheme, `hatch`
// the fill pattern of the hatch pass, which the routine may change. Then by
// the slab's kind: dome and cone rings, vault arches, stair steps, or ribs.
void DrawStoreyPlanSlab(gui::Picture& picture, std::int32_t slab, std::int32_t count, std::int32_t lineCode,
                        std::int32_t fillCode, std::int32_t& hatch);

}  // namespace dralip
