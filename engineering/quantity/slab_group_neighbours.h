#pragma once
// Which slabs of a slab's group the bar widths of the quantity take-offs
// join to it: the slabs next to it, and of those the ones whose bars run on
// in a direction. One judgement for the viewer's bar widths of slabs that
// are not plain rectangles and the printed distribution widths of group
// slabs; each program measures the widths from the slabs it keeps.

#include <cstdint>

namespace engineering {

// A slab's links by its edges A, B, C and D (the first two across the first
// bar direction, the last two across the second): the neighbouring slab
// (0 none), the supporting member (0 a free edge) and the edge's length (m,
// corner to corner).
struct SlabEdgeLinks {
    std::int32_t Index = 0;
    std::int32_t Neighbour[4] = {0, 0, 0, 0};
    std::int32_t Support[4] = {0, 0, 0, 0};
    double Length[4] = {0, 0, 0, 0};
};

struct SlabGroupRules {
    // The length test of a direction takes the edges across which its bars
    // run (A and B for the first direction); else the two other edges.
    bool LengthOfCrossedEdges = true;
};

// The viewer's bar widths; the printed distribution widths.
inline constexpr SlabGroupRules ViewerSlabGroupRules{true};
inline constexpr SlabGroupRules PrinterSlabGroupRules{false};

// Whether slab j lies next to slab s: j is s's neighbour across an edge
// whose marker (markerOfEdge, by edge A..D) is 0, or j names s among its own
// neighbours.
bool SlabNextInGroup(const SlabEdgeLinks& s, const std::int32_t (&markerOfEdge)[4], const SlabEdgeLinks& j);

// Whether the bars of direction 1 or 2 run on through the slab next to it:
// it is supported across that direction's edges, or has neighbours across
// both, or the two edges of the rules' length test are together 4 m long.
bool SlabBarsRunOn(const SlabEdgeLinks& j, int direction, const SlabGroupRules& rules);

}  // namespace engineering
