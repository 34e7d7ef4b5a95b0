#pragma once
// Slab bars of the wall-diaphragm transfer check: bar pairs of a slab's
// design record as areas per metre, the support bar area of one slab edge,
// the bars of a required area, and the re-selected support bars (with extra
// topping bars) that carry the transfer at a slab edge.
//
// Slab edges: edge k (1..4) runs from corner k to corner k + 1 of the slab's
// axis rectangle, corner 1 = a1 x a3, 2 = a2 x a3, 3 = a2 x a4, 4 = a1 x a4
// (a1, a2 the first pair of the slab's edge axes, a3, a4 the second).
// Edges 1 and 3 belong to bar group B (the Y pairs of ".DMX"), edges 2 and 4
// to group A (the X pairs).

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

// Area per metre (cm²/m) of a bar pair: spacing form (ribSpacing 0: d at
// spacingOrCount cm) or rib form (spacingOrCount bars per rib of ribSpacing
// cm). |diameter| is taken; above 100 it is a packed code group x 10000 +
// count x 1000 + d x 10 and only d is used. 0 for a zero value or diameter.
float SlabBarAreaPerMetre(double diameter, double spacingOrCount, double ribSpacing);

// The support bar area per metre of edge `edge` of slab `slab` (".DMX" read
// into `design`), with the slab's extra transfer bars of that edge when
// effectiveLength (m) is above 0.9. 0 for slab 0 (no record read).
void SlabEdgeSupportBarArea(std::int32_t slab, std::int32_t edge, float& area, double effectiveLength);

// The bars for requiredArea (cm²): the last diameter of the beam bar list
// and the least count that reaches the area.
void TransferBarCount(double requiredArea, std::int32_t& count, std::int32_t& diameter);

// Re-selects the support bars of edge `edge` of slab `slab` for
// requiredArea (cm²/m) and writes its ".DMX" record; nothing for slab 0.
void AddSlabTransferBars(std::int32_t slab, std::int32_t edge, double requiredArea, double effectiveLength);

// The support pair of a slab edge in a ".DMX" record (diameter, value).
model::I16 EdgeSupportDiameter(std::int32_t edge);
model::I16 EdgeSupportValue(std::int32_t edge);

// 1 when the slab counts its ribs for the transfer bars (a ribbed slab as
// the slab design takes it), else 0.
std::int32_t SlabIsContinuous(std::int32_t slab);

// The diameters the spacing-form support bars are chosen from: the even
// diameters of the slab, beam and wall bar lists (16 at least), built on
// first use and kept until the program ends.
struct SlabTransferBarState {
    std::vector<float> List0;
    bool Built = false;
};

extern SlabTransferBarState SlabTransferBars;

}  // namespace virmon
