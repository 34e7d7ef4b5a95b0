/*
 * Tries the levels from the best down and returns the first one not missed, so each later test
 * sees only buildings that failed those before it.
 */
#include "engineering/performance/linear_performance_level.h"

namespace engineering {

std::int32_t LinearPerformanceLevel(const LinearDamageShares& s, float t) {
    // Without the rounding, a share of 0.01 would exceed a tolerance of 0.01f, which is slightly
    // smaller as a double.
    const auto above = [](double share, float limit) { return static_cast<float>(share) > limit; };
    const float t10 = t / 10;
    // Beams in zones 3 or 4 miss this level at any nonzero share, without tolerance.
    const bool missesOccupancy = s.BeamCP + s.BeamCC != 0 || s.BeamLS > 0.10 || above(s.ColumnLS, t) || above(s.ColumnCP, t) ||
                                 above(s.ColumnCC, t10) || above(s.PlasticColumn, t10);
    if (!missesOccupancy) return 1;
    const bool missesSafety = above(s.BeamCC, t) || s.BeamCP > 0.30 || above(s.ColumnCC, t) || s.ColumnCP >= 0.20 ||
                              above(s.TopColumnCC, t) || s.TopColumnCP >= 0.40 || s.PlasticColumn >= 0.30 ||
                              above(s.PlasticColumnCC, t);
    if (!missesSafety) return 2;
    const bool missesPrevention = above(s.PlasticColumnCC, t) || s.BeamCC > 0.20 || s.PlasticColumn >= 0.30;
    return missesPrevention ? 4 : 3;
}

}  // namespace engineering
