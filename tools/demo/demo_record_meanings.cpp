#include "tools/demo/demo_record_meanings.h"

namespace demo {

double StoreyLiveLoadFactorOf(const DemoBuilding& b, int s) {
    if (s == b.spec.storeys && b.spec.roofLiveLoadFactor > 0) return b.spec.roofLiveLoadFactor;
    return b.liveLoadFactor;
}

std::uint8_t OrthogonalFlagOf(const DemoBuilding& b, int k) { return b.spec.orthogonalColumn && k == 1 ? 1 : 0; }

}  // namespace demo
