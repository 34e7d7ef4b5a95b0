/*
 * Adds up capacity and demand per case and side, keeps the case with the largest
 * demand-to-capacity ratio, and tests that pair alone. The strength reduction enters after the
 * choice; being common to all cases, it cannot change which one governs.
 */
#include "engineering/walls/panel_moment_check.h"

#include <algorithm>
#include <cmath>

namespace engineering {

PanelMomentVerdict GoverningPanelMoment(const PanelMomentCases& c, int firstCase, bool oneSided, double phi,
                                        const PanelMomentRules& rules) {
    PanelMomentVerdict v;
    v.Case = firstCase;
    double Mr[3][5] = {}, Md[3][5] = {};
    double largest = 0;
    for (int k = 1; k <= 4; ++k) {
        for (int s = 1; s <= 2; ++s) {
            Mr[s][k] = c.Own[s][k] + c.End1[s][k] + c.End2[s][k];
            Md[s][k] = c.Demand[s][k] + c.EndDemand1[s][k] + c.EndDemand2[s][k];
        }
        if (oneSided) Mr[2][k] = Mr[1][k], Md[2][k] = Md[1][k];
        if (!(Mr[1][k] > 0 && Mr[2][k] > 0)) continue;
        const double plus = std::fabs(Md[1][k] / Mr[1][k]), minus = std::fabs(Md[2][k] / Mr[2][k]);
        const double ratio = std::max(plus, minus);
        // The strict comparison keeps the earlier case on a tie, and zero demand never governs.
        // Equal sides give side 2, which one-sided results turn back to 1 below.
        if (ratio > largest) largest = ratio, v.Case = k, v.Side = plus > minus ? 1 : 2;
    }
    v.Governed = v.Side != 0;
    if (oneSided && (v.Governed || rules.PlusSideWithoutGoverningCase)) v.Side = 1;
    if (v.Side != 0) v.Mr = Mr[v.Side][v.Case] * phi, v.Md = Md[v.Side][v.Case];
    // Where no case governs and no side stands, both sums stay 0 and the check passes.
    v.Passes = !(std::fabs(v.Md) > v.Mr);
    return v;
}

}  // namespace engineering
