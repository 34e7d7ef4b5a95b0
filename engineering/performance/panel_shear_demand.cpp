/*
 * Adds up shear magnitudes, so their signs never matter, and raises the sum only for a linear run.
 */
#include "engineering/performance/panel_shear_demand.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double PanelShearDemandOf(const PanelShearDemandInput& in) {
    const double g = std::abs(in.Dead), q = std::abs(in.Live), e = std::abs(in.Seismic);
    double Ve = g + q + e;
    if (!in.Linear) return Ve;
    if (in.Lambda > 2) {
        if (!in.Basement) Ve = Ve * in.BetaV * in.D;
    } else if (in.Lambda + 1 != 0) {
        // The cap works below λ = 0.5: λ = 0.2 gives 2.5, counted as 2, while λ = 1 gives 1.5.
        const double a = in.SquatFactor ? std::min(3 / (in.Lambda + 1), 2.0) : 1.0;
        Ve = std::max(Ve, a * e + g + q);
    }
    return Ve;
}

}  // namespace engineering
