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

// limitedBeamShare is 0.2 under the new codes, else 0.1; tolerance the
// damage share tolerance (at most 0.02). At level 2 a worst column zone
// above 1 is reset to 1 when the building misses limited damage for another
// reason too, so that no column note is given.
std::int32_t BuildingPerformanceLevel(const BuildingDamageShares& s, float limitedBeamShare, float tolerance,
                                      std::int32_t& worstVerticalZone);

}  // namespace engineering
