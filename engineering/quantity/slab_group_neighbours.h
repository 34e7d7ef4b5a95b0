#pragma once
// Which slabs of a slab's group the bar widths of the quantity take-offs
// join to it: the slabs next to it, and of those the ones whose bars run on
// in a direction; and the width the slab's bars of a direction are spread
// over, from its own stretch along the direction's mid-line and the joined
// slabs' stretches. One routine for the viewer's bar widths of slabs that
// are not plain rectangles and the printed distribution widths of group
// slabs: each program gathers its group's slabs from the slab results once
// a run, and the routine finds the stretches on the mid-lines.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"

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

// How a slab's stretch and those of the slabs joined to it make its width:
// the length they cover together (the bars run on through the group and
// are counted over the whole run), or its own stretch less theirs (each
// stretch's bars are counted with the slab that covers it).
enum class SlabWidthJoin : std::uint8_t { Union, Cut };

struct SlabGroupRules {
    SlabWidthJoin Join = SlabWidthJoin::Union;
};

// The viewer's bar widths; the printed distribution widths.
inline constexpr SlabGroupRules ViewerSlabGroupRules{SlabWidthJoin::Union};
inline constexpr SlabGroupRules PrinterSlabGroupRules{SlabWidthJoin::Cut};

// Whether slab j lies next to slab s: j is s's neighbour across an edge
// whose marker (markerOfEdge, by edge A..D) is 0, or j names s among its own
// neighbours.
bool SlabNextInGroup(const SlabEdgeLinks& s, const std::int32_t (&markerOfEdge)[4], const SlabEdgeLinks& j);

// Whether the bars of direction 1 or 2 (running between edges A and B, or C
// and D) run on through the slab next to it: it is supported at those
// edges, or has neighbours across both, or its two other edges (the bars'
// run through it) are together at least 4 m long.
bool SlabBarsRunOn(const SlabEdgeLinks& j, int direction);

// The length the union of the intervals covers (an interval given end
// first counts as if given the other way round).
double CoveredLength(std::vector<std::pair<double, double>> intervals);
// The length of the stretch p0..p1 left when the spans are cut from it in
// their order (a stretch is never removed while it is the only one; a span
// apart from a stretch leaves it as it is).
double CutPieces(double p0, double p1, const std::vector<std::pair<double, double>>& spans);

// The width (m) of a slab's bars of a direction: its own stretch `own` and
// the joined slabs' stretches, by the rules' join.
double SlabGroupWidth(std::pair<double, double> own, const std::vector<std::pair<double, double>>& joined,
                      const SlabGroupRules& rules);

// A slab as its group's widths read it: its row, the axis ids of its edges
// A, B (the first family) and C, D, and by edge the supporting member and
// the neighbouring slab of its slab result record.
struct GroupSlab {
    std::int32_t Index = 0;
    std::int32_t Axis[4] = {0, 0, 0, 0};
    std::int32_t Support[4] = {0, 0, 0, 0};
    std::int32_t Neighbour[4] = {0, 0, 0, 0};
};

// The slabs of each group (a group code's tens), gathered once in a pass
// over the slab results.
class SlabGroupIndex {
public:
    void Add(std::int32_t groupCode, const GroupSlab& slab) { groups_[groupCode / 10].push_back(slab); }
    const std::vector<GroupSlab>& GroupOf(std::int32_t groupCode) const;

private:
    std::unordered_map<std::int32_t, std::vector<GroupSlab>> groups_;
};

// The line through two points in the family asked for (x = a y + c, or
// y = a x + c with `yFamily`), in the other one when the two points lie
// square to it; false (the line left as it was) when they coincide.
bool LineThroughPointsOfFamily(common::LineValue& line, bool yFamily, double x1, double y1, double x2, double y2);

// The two widths (m, single precision) of slab `slab` of a group: W1 along
// its mid-line through the middles of edges C and D, in y, over which its
// bars between edges A and B are spread, and W2 along the one through the
// middles of A and B, in x. The slabs of its group in `group` that lie next
// to it (`markerOfEdge` its marker bytes by edge A..D) and whose bars run on
// in that direction join it by `rules`, where their edges meet the mid-line
// at 10 degrees or more; at most 100 of them.
struct SlabWidths {
    double W1 = 0, W2 = 0;
};
SlabWidths SlabGroupWidths(const GroupSlab& slab, const std::int32_t (&markerOfEdge)[4],
                           const std::vector<GroupSlab>& group, const SlabGroupRules& rules);

}  // namespace engineering
