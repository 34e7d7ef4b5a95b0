#include "model/geometry/axis_copies.h"

#include <cmath>

#include "common/helpers/axis_state.h"

namespace model {

void ParallelAxisThroughPoint(std::int32_t id, std::int32_t& slot, double px, double py) {
    if (id <= 2000) {
        const float a = common::Axes.XAxisTable[id - 1000].Coefficient1;
        common::AxisEntry& e = common::Axes.XAxisTable[slot];
        e.Coefficient1 = a;
        e.Coefficient2 = static_cast<float>(px - a * py);
        slot += 1000;
    } else {
        const float a = common::Axes.YAxisTable[id - 2000].Coefficient1;
        common::AxisEntry& e = common::Axes.YAxisTable[slot];
        e.Coefficient1 = a;
        e.Coefficient2 = static_cast<float>(py - a * px);
        slot += 2000;
    }
}

void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double distance) {
    const bool first = id <= 2000;
    auto& table = first ? common::Axes.XAxisTable : common::Axes.YAxisTable;
    const common::AxisEntry src = table[first ? id - 1000 : id - 2000];
    common::AxisEntry& e = table[slot];
    e.Coefficient1 = src.Coefficient1;
    e.Coefficient2 = static_cast<float>(src.Coefficient2 + distance / std::cos(std::atan(src.Coefficient1)));
    slot += first ? 1000 : 2000;
}

}  // namespace model
