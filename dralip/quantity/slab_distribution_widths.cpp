// The widths over which the bars of a part of a slab group are spread: the
// slab's extent along its mid-lines less the stretches that the adjacent
// slabs of its group cover (engineering/quantity/slab_group_neighbours.h).
// The slabs of every group are indexed once per chapter run (one pass over
// the slab results), so a group slab looks only at its own group.

#include <algorithm>
#include <optional>

#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_records.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::SlabResultRecord;

namespace {

std::optional<engineering::SlabGroupIndex> Groups;

void BuildGroupIndex() {
    Groups.emplace();
    const std::int32_t n = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    SlabResultRecord r;
    for (std::int32_t j = 1; j <= n; ++j) {
        rt::Get(model::SlabResultFileNo, j, r);
        Groups->Add(r.Get(SlabResultRecord::GroupCode), engineering::GroupSlabOf(j, Model.FloorTable[j], r));
    }
}

}  // namespace

void ResetSlabGroupIndex() { Groups.reset(); }

void SlabDistributionWidths(std::int32_t s, const SlabResultRecord& r, double& W1, double& W2) {
    if (!Groups) BuildGroupIndex();
    W1 = W2 = 0;
    if (!decltype(Model.FloorTable)::InRange(s)) return;
    const engineering::SlabWidths w =
        engineering::SlabGroupWidthsOf(s, Model.FloorTable[s], r, *Groups, engineering::PrinterSlabGroupRules);
    W1 = w.W1;
    W2 = w.W2;
}

}  // namespace dralip::quantity
