#include "virmon/design/slab_values_services.h"

#include <algorithm>

#include "model/libraries/libraries.h"
#include "platform/rt/convert.h"

namespace virmon {

void BeamRebarShortfallMasks(std::int32_t, std::int32_t& shortMask, std::int32_t& overMask) {
    shortMask = 0;
    overMask = 0;
}

void SlabDesignValues(std::int32_t, double& stirrupNeed, double& flangeNeed, double&) {
    stirrupNeed = 0;
    flangeNeed = 0;
}

void ChooseBarsForArea(double As, double& d, double& s, double, std::int32_t) {
    const auto& bars = model::BarLibraries;
    const std::int32_t n = std::clamp(bars.BarGroupCount[1], 0, 13);
    d = 0;
    s = 0;
    if (As <= 0 || n == 0) return;
    for (std::int32_t k = 1; k <= n; ++k) {
        d = bars.BarTable[1][k];
        s = std::min(rt::Int(d * d / 1.273 / As), 20.0);
        if (s >= 10) return;
    }
}

}  // namespace virmon
