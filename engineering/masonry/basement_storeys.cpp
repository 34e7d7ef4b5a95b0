/*
 * Sums wall dead loads per storey, so all walls must be added before the highest basement storey
 * is asked for.
 */
#include "engineering/masonry/basement_storeys.h"

#include <algorithm>
#include <cstddef>

namespace engineering::masonry {

void BasementWallShares::Add(int storey, double deadLoad, bool basementWall) {
    if (storey < 0 || storey > LastStorey) return;
    const auto s = static_cast<std::size_t>(storey);
    all_[s] += deadLoad;
    if (basementWall) basement_[s] += deadLoad;
}

int BasementWallShares::HighestBasementStorey(int storeyCount) const {
    int highest = 0;
    for (int s = 0; s <= std::min(storeyCount, LastStorey); ++s) {
        const auto k = static_cast<std::size_t>(s);
        // Testing the total first avoids dividing by zero on an empty storey. The scan continues
        // past storeys that fail: if 0 and 2 qualify, the result is 2.
        if (all_[k] > 0 && basement_[k] / all_[k] > 0.2) highest = s;
    }
    return highest;
}

}  // namespace engineering::masonry
