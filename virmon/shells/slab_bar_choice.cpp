/*
 * Goes through the slab group of the bar table in its order and takes the first diameter whose
 * whole-centimetre spacing gives the area within the limits.
 */
#include "virmon/shells/slab_bar_choice.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "virmon/design/slab_design.h"

namespace virmon {

void ChooseBarsForArea(double As, double& d, double& s, double t, double smax) {
    if (As < 1e-10) {
        d = 0;
        s = 0;
        return;
    }
    const auto& lib = model::BarLibraries;
    const SlabDesignOptions& o = SlabDesign.Options;
    const std::int32_t n = std::clamp(lib.BarGroupCount[1], 0, 13);
    for (std::int32_t i = 1; i <= n; ++i) {
        const double di = lib.BarTable[1][i];
        if (di < o.MinMainDiameter) continue;
        // di² / 1.273 is the bar area in mm², 100 times its cm², so the division gives cm: 10 mm
        // for 5 cm²/m comes to 15.7, cut to 15 to keep the area.
        s = std::floor(di * di / 1.273 / As);
        if (smax > 0 && s > smax) {
            d = di;
            s = smax;
            return;
        }
        if (s > 33) s = 33;
        if (s > 1.5 * t) s = 1.5 * t;
        // The spacing in cm against 1.5 times the diameter in mm.
        if (i < n && s < 1.5 * di) continue;
        if (i < n && s >= o.MinBarSpacing) {
            d = di;
            return;
        }
    }
    d = n >= 1 ? lib.BarTable[1][n] : 0;
    s = 10;
}

}  // namespace virmon
