/*
 * Converts floor entries and result records into the plain form SlabGroupWidths reads. Only slabs
 * already added to the index can join, so it must be filled first.
 */
#include "engineering/quantity/slab_group_records.h"

namespace engineering {

using model::SlabResultRecord;

GroupSlab GroupSlabOf(std::int32_t slab, const model::FloorEntry& e, const SlabResultRecord& r) {
    GroupSlab g;
    g.Index = slab;
    g.Axis[0] = e.V9, g.Axis[1] = e.V10, g.Axis[2] = e.V11, g.Axis[3] = e.V12;
    for (int k = 0; k < 4; ++k) {
        g.Support[k] = r.Get(SlabResultRecord::EdgeSupportMember(k + 1));
        g.Neighbour[k] = r.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
    }
    return g;
}

SlabWidths SlabGroupWidthsOf(std::int32_t slab, const model::FloorEntry& e, const SlabResultRecord& r,
                             const SlabGroupIndex& groups, const SlabGroupRules& rules) {
    // Only the markers need reordering: edge A reads marker 3 and edge C marker 1, while
    // GroupSlabOf reads supports and neighbours straight by k + 1.
    static constexpr int MarkerOfEdge[4] = {3, 4, 1, 2};
    std::int32_t marker[4];
    for (int k = 0; k < 4; ++k) marker[k] = r.Get(SlabResultRecord::EdgeNoExtras(MarkerOfEdge[k]));
    return SlabGroupWidths(GroupSlabOf(slab, e, r), marker, groups.GroupOf(r.Get(SlabResultRecord::GroupCode)), rules);
}

}  // namespace engineering
