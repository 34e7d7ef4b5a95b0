/*
 * Works out a wall-like column's section capacities through JointColumnCapacities and keeps the
 * larger of each direction in its reinforcement record, provided both result files are already
 * open.
 */
#include "virmon/columns/wall_base_capacities.h"

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/design/joint_checks_services.h"

namespace virmon {

bool StoreWallBaseCapacities(std::int32_t column) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    if (column < 1 || !rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::VerticalRebarFileNo)) return false;
    // The current records: the column's ".COL" record always, its ".SMX"
    // record as written when the capacities were stored.
    VM& c = model::WorkBuffers.Vertical[0];
    try {
        rt::Get(model::ColumnFileNo, column, c);
        // A MemberBelow of 0 or less marks the foot of the stack.
        if (c.Get(VM::MemberBelow) > 0 || c.Get(VM::WallDirection) == 0) return false;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
        JointColumnCapacities(column, x1, x2, y1, y2, rx, ry, 0);
        VR& r = model::WorkBuffers.Rebar[0];
        // Read only after the capacities are worked out, so the record changed and written back is
        // the one in the file, whatever that call left in the buffer.
        rt::Get(model::VerticalRebarFileNo, column, r);
        r.Set(VR::WallCapacityX, static_cast<float>(x1 > x2 ? x1 : x2));
        r.Set(VR::WallCapacityY, static_cast<float>(y1 > y2 ? y1 : y2));
        rt::Put(model::VerticalRebarFileNo, column, r);
    } catch (const rt::VbError&) {
        return false;
    }
    return true;
}

}  // namespace virmon
