#pragma once
// The weight of the floor slab that lies over a beam's width: the beam's
// own load counts the whole beam section, and a slab that loads the beam
// already counts the strip of slab over it. The viewer's loads sheet and
// the printer's member checks take the same strips off a beam load; the
// viewer weighs a ribbed slab by its concrete and filler, the printer by
// its area load.

#include <cstdint>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"

namespace engineering {

struct SlabOverBeamRules {
    // A ribbed slab (a filler type and topping, or a slab over 18 cm with
    // ribs and no filler code) weighs its ribs, topping and filler.
    bool RibbedSlabWeight = false;
};
inline constexpr SlabOverBeamRules ViewerSlabOverBeamRules{true};
inline constexpr SlabOverBeamRules PrinterSlabOverBeamRules{false};

// Entry `code` of the slab-system catalogues (catalogue = its hundreds,
// whole part towards minus infinity; entry = the rest): nullptr for a
// catalogue or entry outside 1..20, which weigh nothing.
const model::SlabSystemItem* SlabCatalogueItem(const model::LoadUseState& use, std::int32_t code);

// Weight per area (t/m²) of floor slab `f`: a catalogue slab (system byte
// 2) its entry's weight / 1000, by the rules a ribbed slab its ribs and
// filler (concrete unit weight gc, t/m³), else its area load; never more
// than 2.5 × its thickness in m.
double SlabWeightOverBeam(const model::FloorEntry& f, const model::LoadUseState& use, double gc,
                          const SlabOverBeamRules& rules);

// `load` (t/m) less half the beam width `halfWidth` (m) times the weight
// per area of each side slab that counts (nullptr: the side does not);
// 0 when the strips weigh as much or more.
double LoadLessSlabStrips(double load, double halfWidth, const model::FloorEntry* const sides[2],
                          const model::LoadUseState& use, double gc, const SlabOverBeamRules& rules);

}  // namespace engineering
