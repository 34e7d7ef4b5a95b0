// The widths over which the bars of a part of a slab group are spread: the
// slab's extent along its mid-lines less the stretches that the adjacent
// slabs of its group cover (engineering/quantity/slab_group_neighbours.h).
// The slabs of every group are indexed once per chapter run (one pass over
// the slab results), so a group slab looks only at its own group.

#include <algorithm>
#include <optional>

#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::SlabResultRecord;

namespace {

std::optional<engineering::SlabGroupIndex> Groups;

engineering::GroupSlab GroupSlabOf(std::int32_t j, const SlabResultRecord& r) {
    const model::FloorEntry& f = Model.FloorTable[j];
    engineering::GroupSlab g;
    g.Index = j;
    g.Axis[0] = f.V9, g.Axis[1] = f.V10, g.Axis[2] = f.V11, g.Axis[3] = f.V12;
    for (int k = 0; k < 4; ++k) {
        g.Support[k] = r.Get(SlabResultRecord::EdgeSupportMember(k + 1));
        g.Neighbour[k] = r.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
    }
    return g;
}

void BuildGroupIndex() {
    Groups.emplace();
    const std::int32_t n = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    SlabResultRecord r;
    for (std::int32_t j = 1; j <= n; ++j) {
        rt::Get(model::SlabResultFileNo, j, r);
        Groups->Add(r.Get(SlabResultRecord::GroupCode), GroupSlabOf(j, r));
    }
}

}  // namespace

void ResetSlabGroupIndex() { Groups.reset(); }

void SlabDistributionWidths(std::int32_t s, const SlabResultRecord& r, double& W1, double& W2) {
    if (!Groups) BuildGroupIndex();
    W1 = W2 = 0;
    if (!decltype(Model.FloorTable)::InRange(s)) return;
    // The marker bytes belong to the neighbours across C, D, A and B.
    std::int32_t mark[4];
    for (int k = 0; k < 4; ++k) mark[k] = r.Get(SlabResultRecord::EdgeNoExtras(k + 1));
    const std::int32_t markOf[4] = {mark[2], mark[3], mark[0], mark[1]};  // by edge A, B, C, D
    const engineering::SlabWidths w = engineering::SlabGroupWidths(
        GroupSlabOf(s, r), markOf, Groups->GroupOf(r.Get(SlabResultRecord::GroupCode)), engineering::PrinterSlabGroupRules);
    W1 = w.W1;
    W2 = w.W2;
}

}  // namespace dralip::quantity
