/*
 * Counts bars, transverse ribs and ties of a joist slab from runs in metres and spacings in
 * centimetres. The functions keep no state; a caller chains them, the run giving the rib count,
 * the count the total length, and that length the ties.
 */
#include "engineering/quantity/joist_slab_bars.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"

namespace engineering {

bool BarsRunAlongRibs(int ribDirection, bool alongX) {
    return ribDirection == 0 || (ribDirection == 1 && alongX) || (ribDirection == 2 && !alongX);
}

double RibsAcross(double run, double ribSpacing) { return ribSpacing > 0 ? std::floor(run * 100 / ribSpacing) : 0; }

double JoistGroupCount(double run, double second, double ribSpacing, bool alongRibs) {
    if (alongRibs) return RibsAcross(run, ribSpacing) * second;
    // 6.3 m at 20 cm gives 31 whole spacings and so 32 bars.
    return second > 0 ? std::floor(run * 100 / second) + 1 : 0;
}

double RibWebBarsPerRib(double h, double depthLimit, double spacing) {
    if (spacing <= 0 || h < depthLimit) return 0;
    // A depth of 60 at 20 cm gives 3 spaces, 2 bars on a face and 4 in the rib.
    return 2.0 * (common::RoundUp(h / spacing) - 1);
}

double TransverseRibCount(double L, const SlabQuantityRules& rules) {
    if (L <= 0) return 0;
    // At exactly 7 m this rule gives 1 rib, where the division by 3.5 gives 2.
    if (rules.TransverseRibsEveryFourMetresUpToSeven && L <= 7) return std::floor(L / 4);
    return std::floor(L / 3.5);
}

double TransverseRibRun(double run, double span, const double (&inner)[2], const bool (&onBeam)[2],
                        const SlabQuantityRules& rules) {
    if (!rules.TransverseRibRunLessOnlyBeamEdges) return run - 0.1;
    return span - (onBeam[0] ? inner[0] : 0) - (onBeam[1] ? inner[1] : 0) - 0.1;
}

double TransverseRibLength(const TransverseRibEdges& e, int n, double cut) {
    double total = 0;
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps the lines off the two side edges: 3 lines lie at 0.25, 0.5 and
        // 0.75.
        const double u = static_cast<double>(i) / (n + 1);
        const double px = e.Ax + (e.Bx - e.Ax) * u, py = e.Ay + (e.By - e.Ay) * u;
        const double qx = e.Cx + (e.Dx - e.Cx) * u, qy = e.Cy + (e.Dy - e.Cy) * u;
        total += common::Hypot(qx - px, qy - py) - cut + 0.4;
    }
    return total;
}

double ScreenTransverseRibLength(const TransverseRibEdges& e, int n, double halfWidths, bool beamAcross) {
    if (n < 1) return 0;
    return beamAcross ? TransverseRibLength(e, n, halfWidths) : common::Hypot(e.Cx - e.Ax, e.Cy - e.Ay);
}

double TransverseRibTies(double total, double ribWidth, double ribSpacing, const SlabQuantityRules& rules) {
    if (ribWidth + ribSpacing <= 0) return 0;
    const double along = total * 100 / (ribWidth + ribSpacing);
    // 10 m of ribs at 10 + 50 cm is 16.67 spacings, so 17 or 16 by the rule; each takes 3 ties at
    // a spacing of 50.
    const double ribs = rules.TransverseRibTiesToTheNearest ? std::nearbyint(along) : std::floor(along);
    return ribs * (common::RoundUp((ribSpacing - 10) / 20) + 1);
}

}  // namespace engineering
