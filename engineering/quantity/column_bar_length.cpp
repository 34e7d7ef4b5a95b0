/*
 * Works out a column's bar length as two parts that ColumnBarLength adds: the run up the storey
 * and the reach beyond it, a lap where a column stands above or an anchorage at the top of a
 * stack. The functions keep no state between calls; the input and the rule set passed in decide
 * the branches. The two shared rule sets are built on first use and handed out by constant
 * reference.
 */
#include "engineering/quantity/column_bar_length.h"

#include <algorithm>
#include <cmath>

namespace engineering {

const ColumnBarRules& ViewerColumnBarRules() {
    static const ColumnBarRules r{};
    return r;
}

const ColumnBarRules& PrintedColumnBarRules() {
    static const ColumnBarRules r = [] {
        ColumnBarRules p;
        p.PlainLapUnderCode9 = true;
        p.ThirdUpUnderAnyColumnAbove = false;
        p.SecondLeastLapOfWalls = true;
        p.TopAnchorageAsSplice = true;
        p.WholeCentimetreTop = true;
        p.ReturnAtStirrupCover = true;
        p.PolygonBarsOverTheBasis = true;
        p.PolygonMeshWebTakesLongLines = false;
        p.WebBarsReachAsFarAsMainBars = true;
        return p;
    }();
    return r;
}

bool PlainColumnLap(const ColumnBarInput& in, const ColumnBarRules& rules) {
    const std::int32_t code = in.seismicCode;
    if (code < 1) return true;
    const bool codes = code == 6 || code == 8 || (rules.PlainLapUnderCode9 && code == 9);
    return codes && in.lapMarkersClear;
}

double ColumnBarBasis(const ColumnBarInput& in, const ColumnBarRules& rules) {
    bool thirdUp = false;
    if (rules.ThirdUpUnderAnyColumnAbove) {
        thirdUp = in.columnAbove;
    } else {
        // A code below 1 does not count here, though PlainColumnLap takes it as plain, so calling
        // that function instead would change the length.
        const std::int32_t code = in.seismicCode;
        thirdUp = (code == 6 || code == 8 || (rules.PlainLapUnderCode9 && code == 9)) && in.lapMarkersClear;
    }
    if (!thirdUp) return in.H;
    // With H = 3, hb = 0.5 and 2.4 m clear above: 1.667 + 0.5 + 0.8 = 2.967 m.
    return 2.0 / 3 * (in.H - in.hb) + in.hb + (in.columnAbove ? in.upperClear : 0) / 3;
}

double ColumnBarExtension(const ColumnBarInput& in, double d, const ColumnBarRules& rules) {
    if (!in.columnAbove) {
        // For d = 16, cover 3, anchorage 60 and hb = 0.5, the anchorage leaves 0.07 m above the
        // beam but the bend 0.162 m, so the bend governs.
        double anchorage = in.topAnchorage - in.cover, bend = 1.2 * d - in.cover;
        if (rules.WholeCentimetreTop) anchorage = std::nearbyint(anchorage), bend = std::nearbyint(bend);
        return std::max(anchorage / 100 - in.hb, bend / 100);
    }
    const double f = PlainColumnLap(in, rules) ? 1.0 : 1.5;
    const bool second = rules.SecondLeastLapOfWalls ? in.wall : in.confined;
    const double least = (second ? in.secondLeastLap : in.leastLap) / 1000 * d;
    return std::max(d * in.unitLap * f, least);
}

double ColumnBarLength(const ColumnBarInput& in, double d, const ColumnBarRules& rules) {
    return ColumnBarBasis(in, rules) + ColumnBarExtension(in, d, rules);
}

double WallReturnLeg(double t, double cover, const ColumnBarRules& rules) {
    return t / 100 - 3 * (rules.ReturnAtStirrupCover ? cover - 1.5 : cover) / 100;
}

double UnitLapLength(double fck, double fyk, double concreteFactor, double steelFactor) {
    const double fctd = concreteFactor != 0 ? 1.1 * std::sqrt(std::max(0.0, fck)) / concreteFactor : 0;
    // Also avoids dividing by zero below; with a unit lap of 0, ColumnBarExtension falls back on
    // the least lap.
    if (fctd <= 0) return 0;
    const double fyd = steelFactor != 0 ? fyk / steelFactor : fyk;
    return (fyk > 3200 ? 0.12 : 0.24) * fyd / fctd / 1000;
}

}  // namespace engineering
