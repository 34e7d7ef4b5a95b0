/*
 * Prefers the stored height when it is above zero, and otherwise subtracts two storey levels.
 */
#include "engineering/quantity/panel_height.h"

#include <algorithm>

namespace engineering {

double PanelQuantityHeight(const model::VerticalMemberRecord& wall, std::int32_t storey,
                           const std::function<double(std::int32_t)>& level) {
    using VM = model::VerticalMemberRecord;
    const float h = wall.Get(VM::Height);
    if (h > 0) return h;
    // Both storeys are held within 0 to 99 before `level` is asked.
    const std::int32_t below = std::clamp<std::int32_t>(wall.Get(VM::BottomStorey), 0, 99);
    return level(std::clamp<std::int32_t>(storey, 0, 99)) - level(below);
}

}  // namespace engineering
