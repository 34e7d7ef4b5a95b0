/*
 * Turns a footing's size, placement code and column extents, all in cm, into the column axis
 * position, and from that into the distances in m to the four edges.
 */
#include "model/results/single_footing_offsets.h"

#include <cmath>

namespace model {

double FootingColumnAxis(double size, std::int32_t mode, double before, double after) {
    if (mode == FootingFlushAhead) return size - after;
    if (mode == FootingFlushBehind) return before;
    // With size 200, before 30 and after 10 the axis stands at 110: the section runs from 80 to
    // 120 and leaves 80 free on both sides.
    return size / 2 + (before - after) / 2;
}

FootingEdgeDistances FootingEdgeDistancesOf(double sizeX, double sizeY, std::int32_t modeX, std::int32_t modeY,
                                            const FootingColumnExtents& c) {
    const auto split = [](double size, std::int32_t mode, double before, double after, double& first, double& second) {
        if (mode == FootingFlushAhead || mode == FootingFlushBehind) {
            const double axis = FootingColumnAxis(size, mode, before, after);
            first = std::fabs(axis) / 100;
            second = std::fabs(size - axis) / 100;
        } else {
            // The extents play no part here: size 200 gives 1 m and 1 m even for an off-centre
            // column.
            first = second = size / 2 / 100;
        }
    };
    FootingEdgeDistances e;
    split(sizeX, modeX, c.Left, c.Right, e.Left, e.Right);
    split(sizeY, modeY, c.Top, c.Bottom, e.Top, e.Bottom);
    return e;
}

}  // namespace model
