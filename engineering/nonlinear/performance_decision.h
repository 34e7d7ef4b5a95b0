#pragma once
// The performance level of the building from the damage shares of its
// members (fractions 0..1, the largest over the storeys and pushes): 1
// limited damage, 2 controlled damage, 3 collapse prevention, 4 collapse.
// Both programs' building performance blocks decide by it.

#include <cstdint>

namespace engineering {

struct BuildingDamageShares {
    double BeamSignificant = 0, BeamAdvanced = 0, BeamCollapse = 0;        // zones 2, 3, 4
    double ColumnSignificant = 0, ColumnAdvanced = 0, ColumnCollapse = 0;  // of the storey shear
    double TopStoreyAdvanced = 0, TopStoreyCollapse = 0;
    double PlasticColumn = 0;  // members beyond the damage limit at both ends
};

// What the decisions of the two programs do differently with the precision
// of the shares; the limits and the order of the tests are the same.
struct PerformanceLevelRules {
    // The viewer's plastic-hinge report rounds a share to single precision
    // before it compares it with the limited-damage beam share or with the
    // tolerance.
    bool SingleToleranceTests = false;
    // The printed report holds the column shares in single precision and
    // compares them with single-precision limits.
    bool SingleColumnShares = false;
};

// limitedBeamShare is 0.2 under the new codes, else 0.1; tolerance the
// damage share tolerance (at most 0.02); the column-share sum of the
// limited-damage test is taken in single precision.
std::int32_t PerformanceLevelOfShares(const BuildingDamageShares& s, float limitedBeamShare, float tolerance,
                                      std::int32_t worstVerticalZone, const PerformanceLevelRules& rules);

// The building performance results block's level: the level of the shares
// with the default rules; at level 2 a worst column zone above 1 is reset
// to 1 when the building misses limited damage for another reason too, so
// that no column note is given.
std::int32_t BuildingPerformanceLevel(const BuildingDamageShares& s, float limitedBeamShare, float tolerance,
                                      std::int32_t& worstVerticalZone);

}  // namespace engineering
