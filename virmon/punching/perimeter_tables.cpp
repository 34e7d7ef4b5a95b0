/*
 * Holds the shared punching perimeter and closes its attribute tables into a ring.
 */
#include "virmon/punching/perimeter_tables.h"

namespace virmon {

PunchingPerimeterState Perimeter;

void WrapPerimeterTables(PunchingPerimeterState& p) {
    const std::int32_t n = p.Count;
    // Counts below 2 or above the limit leave the tables unchanged.
    if (n < 2 || n > PerimeterPointLimit) return;
    const auto N = static_cast<std::size_t>(n);
    p.Depth[N] = p.Depth[1];
    p.Depth[0] = p.Depth[N - 1];
    for (std::size_t c = 1; c <= 2; ++c) {
        p.SlabTag[N][c] = p.SlabTag[1][c];
        p.SlabTag[0][c] = p.SlabTag[N - 1][c];
    }
}

}  // namespace virmon
