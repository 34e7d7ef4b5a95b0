/*
 * Height feeds the ratio, while the walk along member links stands alone and touches neither.
 */
#include "engineering/capacity/wall_stack_aspect.h"

namespace engineering {

std::int32_t StackEnd(std::int32_t from, std::int32_t count, const std::function<std::int32_t(std::int32_t)>& link) {
    std::int32_t at = from;
    // The cap ends a walk whose links form a ring; a chain without repeats needs at most count − 1
    // moves.
    for (std::int32_t steps = 0; steps < count; ++steps) {
        const std::int32_t next = link(at);
        if (next < 1 || next > count || next == at) break;
        at = next;
    }
    return at;
}

double WallStackHeight(double topLevel, double underLevel, double basementLevel) {
    const double base = basementLevel >= underLevel ? basementLevel : underLevel;
    return topLevel - base;
}

double WallStackAspect(double topLevel, double underLevel, double basementLevel, double side) {
    // 12 m over 300 cm gives 100 · 12 / 300 = 4.
    return side > 0 ? 100 * WallStackHeight(topLevel, underLevel, basementLevel) / side : 0.0;
}

}  // namespace engineering
