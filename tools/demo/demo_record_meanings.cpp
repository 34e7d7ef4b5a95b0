/*
 * Answers per-storey and per-column questions from the building's spec alone, falling back to a
 * default when the option is off.
 */
#include "tools/demo/demo_record_meanings.h"

namespace demo {

double StoreyLiveLoadFactorOf(const DemoBuilding& b, int s) {
    if (s == b.spec.storeys && b.spec.roofLiveLoadFactor > 0) return b.spec.roofLiveLoadFactor;
    return b.liveLoadFactor;
}

std::uint8_t OrthogonalFlagOf(const DemoBuilding& b, int k) { return b.spec.orthogonalColumn && k == 1 ? 1 : 0; }

std::uint8_t LapOptionsOf(const DemoBuilding& b, int k) {
    // Fewer than five nodes would leave the first storey without a fifth column.
    if (!b.spec.columnLapOptions || b.nodesPerStorey < 5) return 0;
    return k == b.ColumnIndex(1, 4) ? 2 : k == b.ColumnIndex(1, 5) ? 1 : 0;
}

}  // namespace demo
