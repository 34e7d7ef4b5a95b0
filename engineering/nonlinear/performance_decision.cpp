/*
 * Tests the levels from the best to the worst and returns the first whose conditions all hold, or
 * 4 when none does. BuildingPerformanceLevel uses this decision and then adjusts the caller's
 * worst column zone. Precision matters throughout, because a share close to a limit can change
 * sides when it is rounded to float.
 */
#include "engineering/nonlinear/performance_decision.h"

#include <initializer_list>

namespace engineering {

std::int32_t PerformanceLevelOfShares(const BuildingDamageShares& shares, float limitedBeamShare, float tolerance,
                                      std::int32_t worstVerticalZone, const PerformanceLevelRules& rules) {
    BuildingDamageShares s = shares;
    const auto single = [](double x) { return static_cast<double>(static_cast<float>(x)); };
    double columnLimit = 0.2, topLimit = 0.4, plasticLimit = 0.3;
    float columnSum = static_cast<float>(s.ColumnSignificant + s.ColumnAdvanced + s.ColumnCollapse);
    if (rules.SingleColumnShares) {
        for (double* v : {&s.ColumnSignificant, &s.ColumnAdvanced, &s.ColumnCollapse, &s.TopStoreyAdvanced,
                          &s.TopStoreyCollapse, &s.PlasticColumn})
            *v = single(*v);
        // Here each share is rounded before the float addition, whereas the sum above is formed in
        // double and rounded once.
        columnSum = static_cast<float>(s.ColumnSignificant) + static_cast<float>(s.ColumnAdvanced) +
                    static_cast<float>(s.ColumnCollapse);
        // The limits must be rounded like the shares: 0.2 as float is slightly above 0.2 as
        // double, so a rounded share of 0.2 would not equal an unrounded limit.
        columnLimit = single(0.2);
        topLimit = single(0.4);
        plasticLimit = single(0.3);
    }
    // A share as the tolerance tests take it.
    const auto tested = [&](double x) { return rules.SingleToleranceTests ? single(x) : x; };
    const float tol10 = tolerance / 10;
    // Advanced and collapsed beams get no tolerance here; any share above 0 rules out level 1. A
    // tolerance of 0.02 allows 0.002 for collapsed and plastic columns.
    if (tested(s.BeamSignificant) <= limitedBeamShare && s.BeamAdvanced + s.BeamCollapse == 0 && worstVerticalZone <= 2 &&
        tested(s.ColumnCollapse) <= tol10 && columnSum <= tolerance && tested(s.PlasticColumn) <= tol10)
        return 1;
    if (s.BeamAdvanced <= 0.35 && tested(s.BeamCollapse) <= tolerance && s.ColumnAdvanced < columnLimit &&
        tested(s.ColumnCollapse) <= tolerance && s.TopStoreyAdvanced < topLimit && tested(s.TopStoreyCollapse) <= tolerance &&
        s.PlasticColumn < plasticLimit)
        return 2;
    if (s.BeamCollapse <= 0.2 && s.ColumnCollapse < columnLimit && s.PlasticColumn < plasticLimit && s.TopStoreyCollapse < topLimit)
        return 3;
    return 4;
}

std::int32_t BuildingPerformanceLevel(const BuildingDamageShares& s, float limitedBeamShare, float tolerance,
                                      std::int32_t& worstVerticalZone) {
    const std::int32_t level = PerformanceLevelOfShares(s, limitedBeamShare, tolerance, worstVerticalZone, {});
    const float tol10 = tolerance / 10;
    // The level is already fixed, so only the zone changes. With tolerance 0.02, a plastic-column
    // share of 0.01 exceeds 0.002 and resets zone 3 to 1.
    if (level == 2 && worstVerticalZone > 1 &&
        (s.PlasticColumn > tol10 || (s.ColumnCollapse > tol10 && s.ColumnAdvanced > tolerance) ||
         s.BeamAdvanced + s.BeamCollapse > 0 || s.BeamSignificant > 0.2))
        worstVerticalZone = 1;
    return level;
}

}  // namespace engineering
