/*
 * Turns the part of a strip's shear above the concrete's share into a number of ties. The caller's
 * rules choose whether equality already needs ties, whether the height enters the divisor, and
 * what happens at a count the record cannot take.
 */
#include "engineering/walls/wall_strip_ties.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double WallStripTieCapacity(double thickness, double cover, double diameter, double fyd) {
    // 0.00785 times the squared diameter is the bar area in cm²: 20 cm net of covers, 8 mm and
    // 3650 kg/cm² give about 367 kg.
    return (thickness - 2 * cover) * diameter * diameter * 0.00785 * fyd / 100;
}

bool WallStripNeedsTies(double Vd, double Vc, const WallStripTieRules& rules) {
    return rules.TiesAtEqualShear ? !(Vd < Vc) : Vd > Vc;
}

WallStripTies WallStripTieCount(double Vd, double Vc, double tieCapacity, double height, std::int32_t stored,
                                const WallStripTieRules& rules) {
    WallStripTies out;
    out.Needed = WallStripNeedsTies(Vd, Vc, rules);
    if (!out.Needed) return out;
    const double per = rules.PerPanelHeight ? tieCapacity * height : tieCapacity;
    const double excess = 1000 * (Vd - Vc);
    if (rules.KeepStoredCountPastLimit) {
        out.Count = stored;
        if (per > 0) {
            const double n = std::nearbyint(excess / per);
            // Comparing as a double before the cast keeps a huge quotient from overflowing the
            // integer.
            if (n < 1000) out.Count = static_cast<std::int32_t>(n) + 1;
        }
    } else {
        // A zero divisor gives 0 + 1, which the minimum below lifts to 4.
        out.Count = (per != 0 ? static_cast<std::int32_t>(std::nearbyint(excess / per)) : 0) + 1;
    }
    out.Count = std::max(out.Count, 4);
    return out;
}

}  // namespace engineering
