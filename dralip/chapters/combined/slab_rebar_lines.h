#pragma once
// The reinforcement lines of a ribbed slab in the combined slab chapter:
// bars per metre or per rib by the slab's direction, the panel decks'
// straight bars and meshes, and for a joist slab its stirrups (with web
// bars in deep ribs) and its top distribution bars, each added to the
// shorter of the two lines.

#include <cstdint>

#include "dralip/chapters/slab_beam/slab_design.h"
#include "model/results/records.h"

namespace dralip::combined {

// `record` may receive the default web bars of a deep joist slab.
slab_beam::SlabBarTexts RibbedSlabRebarLines(std::int32_t slab, model::SlabDesignRecord& record, bool joist);

}  // namespace dralip::combined
