/*
 * Finds the spreading widths of a slab's bars by pairing its floor table row with its result
 * record and handing both, with the group index, to the shared engineering routine. Row and record
 * share one number, counted from 1. The slab result file must already be open, as nothing here
 * opens it.
 */
#include "virmon/quantity/slab_bar_widths.h"

#include <algorithm>

#include "engineering/quantity/slab_group_records.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

using F = model::SlabResultRecord;

engineering::SlabGroupIndex SlabGroupsOfResults() {
    engineering::SlabGroupIndex groups;
    const std::int32_t slabs = std::min<std::int32_t>(model::Model.FloorCount, 15001);
    F r;
    for (std::int32_t i = 1; i <= slabs; ++i) {
        rt::Get(model::SlabResultFileNo, i, r);
        groups.Add(r.Get(F::GroupCode), engineering::GroupSlabOf(i, model::Model.FloorTable[i], r));
    }
    return groups;
}

// Rereads the records of all slabs on each call; a loop over slabs should build the index once and
// use the other form.
void SlabBarWidths(std::int32_t slab, float& width1, float& width2, const engineering::SlabGroupRules& rules) {
    SlabBarWidths(slab, SlabGroupsOfResults(), width1, width2, rules);
}

void SlabBarWidths(std::int32_t slab, const engineering::SlabGroupIndex& groups, float& width1, float& width2,
                   const engineering::SlabGroupRules& rules) {
    F target;
    rt::Get(model::SlabResultFileNo, slab, target);
    const engineering::SlabWidths w =
        engineering::SlabGroupWidthsOf(slab, model::Model.FloorTable[slab], target, groups, rules);
    width1 = static_cast<float>(w.W1);
    width2 = static_cast<float>(w.W2);
}

}  // namespace virmon
