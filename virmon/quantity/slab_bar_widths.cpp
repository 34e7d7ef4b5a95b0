#include "virmon/quantity/slab_bar_widths.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

constexpr int SlabFileNo = 1;

using F = model::SlabResultRecord;

// A slab's edges A..D on its axes a50, a52, a54 and a56, and its links.
engineering::GroupSlab GroupSlabOf(std::int32_t s, const F& r) {
    const model::FloorEntry& e = model::Model.FloorTable[s];
    engineering::GroupSlab g;
    g.Index = s;
    g.Axis[0] = e.V9, g.Axis[1] = e.V10, g.Axis[2] = e.V11, g.Axis[3] = e.V12;
    for (int k = 0; k < 4; ++k) {
        g.Neighbour[k] = r.Get(F::EdgeNeighbourSlab(k + 1));
        g.Support[k] = r.Get(F::EdgeSupportMember(k + 1));
    }
    return g;
}

}  // namespace

engineering::SlabGroupIndex SlabGroupsOfResults() {
    engineering::SlabGroupIndex groups;
    const std::int32_t slabs = std::min<std::int32_t>(model::Model.FloorCount, 15001);
    F r;
    for (std::int32_t i = 1; i <= slabs; ++i) {
        rt::Get(SlabFileNo, i, r);
        groups.Add(r.Get(F::GroupCode), GroupSlabOf(i, r));
    }
    return groups;
}

void SlabBarWidths(std::int32_t slab, float& width1, float& width2, const engineering::SlabGroupRules& rules) {
    SlabBarWidths(slab, SlabGroupsOfResults(), width1, width2, rules);
}

void SlabBarWidths(std::int32_t slab, const engineering::SlabGroupIndex& groups, float& width1, float& width2,
                   const engineering::SlabGroupRules& rules) {
    F target;
    rt::Get(SlabFileNo, slab, target);
    // The marker bytes stand in the order Y1, Y2, X1, X2: by edge A..D the
    // third, fourth, first and second.
    static constexpr int MarkerOfEdge[4] = {3, 4, 1, 2};
    std::int32_t marker[4];
    for (int k = 0; k < 4; ++k) marker[k] = target.Get(F::EdgeNoExtras(MarkerOfEdge[k]));
    const engineering::SlabWidths w = engineering::SlabGroupWidths(GroupSlabOf(slab, target), marker,
                                                                   groups.GroupOf(target.Get(F::GroupCode)), rules);
    width1 = static_cast<float>(w.W1);
    width2 = static_cast<float>(w.W2);
}

}  // namespace virmon
