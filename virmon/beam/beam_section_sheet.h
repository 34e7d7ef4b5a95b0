#pragma once
// The cross-sections of a beam line beside its reinforcement elevation: the
// left support, mid-span and right support sections with their concrete,
// stirrup frame, bars in layers, web bars and titles.

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/records.h"
#include "virmon/beam/beam_section_bars.h"
#include "virmon/beam/beam_section_outline.h"

namespace virmon {

enum class SectionPlace { LeftSupport, MidSpan, RightSupport };

// The neighbour beyond a support section's end, when it is an ordinary beam
// (not a wall panel or a slab strip).
struct SectionNeighbour {
    const model::BeamRebarRecord* Rebar = nullptr;
    double Width = 0;        // cm
    bool ColumnAtEnd = false;  // a column holds the section's end
};

// The bar lists of one section: [0] the face drawn first (top at a support,
// bottom at mid span), [1] the other face.
std::array<std::vector<SectionBar>, 2> SectionFaceBars(SectionPlace place, const model::BeamRebarRecord& own,
                                                      const SectionNeighbour& nb, double width);

// The flange data of the sections of the line first..last over `span` m:
// slab thickness and depth of the slab top below the beam top per side, the
// drawn flange lengths, and the precast depth. `endCondition` 0..5.
SectionConcrete SectionFlanges(std::int32_t first, std::int32_t last, double span, std::int16_t endCondition,
                               std::int32_t slab1, std::int32_t slab2);

// Draws the sections of the line from pixel column x0 on the current result
// picture, reading the records of the open result files; the end condition,
// the side slabs and the first stirrup frame come from beam p, the beam in
// work.
void DrawBeamSections(std::int32_t p, std::int32_t first, std::int32_t last, double x0, double span);

}  // namespace virmon
