#pragma once
// Welded meshes in place of the span bars of a slab: one choice for the
// design run and for the redesign at a trial thickness.

#include <cstdint>

#include "virmon/design/slab_design.h"

namespace virmon {

// What the two callers do differently.
struct SlabMeshRules {
    // The design run gives no meshes to the slabs of a floor group; the
    // redesign at a trial thickness does not ask.
    bool OnlyOutsideFloorGroups = false;
};

// The slab in work (`SlabDesign.Work`, its materials set) takes welded
// meshes for its span steels when the mesh option is on, it is not a ribbed
// slab thicker than 20 cm and the rules let it. A precast panel (`panel`)
// takes panelAX and panelAY (its topping slab's steel) as span steels and
// its mesh only in the direction of the topping, with the mesh row in that
// direction's arrangement field.
void SlabSpanMeshes(std::int32_t slab, const SlabTableValues& v, bool ribbed, bool panel, double panelAX,
                    double panelAY, const SlabMeshRules& rules);

}  // namespace virmon
