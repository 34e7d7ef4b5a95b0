// Record access and slab compatibility of the member rebar copy.

#include "virmon/rebarcopy/rebar_copy_records.h"

#include "model/project/project_model.h"
#include "virmon/design/slab_design.h"

namespace virmon {

bool SlabsCompatible(std::int32_t a, std::int32_t b) {
    const model::ProjectModel& M = model::Model;
    if (!M.FloorTable.InRange(a) || !M.FloorTable.InRange(b)) return false;
    const model::FloorEntry &x = M.FloorTable[a], &y = M.FloorTable[b];
    return (IsRibbedSlab(a) != 0) == (IsRibbedSlab(b) != 0) && x.V5 == y.V5 && x.V25 == y.V25;
}

}  // namespace virmon
