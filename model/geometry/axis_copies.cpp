/*
 * Writes a parallel of an existing axis into the table of the same family, then turns the caller's
 * position into the new axis's id. The entry has to be addressed before the slot changes, since
 * afterwards the slot is no longer a table index.
 */
#include "model/geometry/axis_copies.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"

namespace model {

void ParallelAxisThroughPoint(std::int32_t id, std::int32_t& slot, double px, double py) {
    const common::LineValue l = common::ParallelLineThrough(common::AxisLine(id), px, py);
    common::AxisEntry& e = (l.YFamily ? common::Axes.YAxisTable : common::Axes.XAxisTable)[slot];
    e.Coefficient1 = l.Slope;
    e.Coefficient2 = l.Offset;
    slot += l.YFamily ? 2000 : 1000;
}

void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double distance) {
    const bool first = id <= 2000;
    auto& table = first ? common::Axes.XAxisTable : common::Axes.YAxisTable;
    const common::AxisEntry src = table[first ? id - 1000 : id - 2000];
    common::AxisEntry& e = table[slot];
    e.Coefficient1 = src.Coefficient1;
    // The offset is measured along the coordinate, not square to the line: slope 0.75 has cosine
    // 0.8, so 2 m adds 2.5.
    e.Coefficient2 = static_cast<float>(src.Coefficient2 + distance / std::cos(std::atan(src.Coefficient1)));
    slot += first ? 1000 : 2000;
}

}  // namespace model
