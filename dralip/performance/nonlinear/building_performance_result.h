#pragma once
// The "BUILDING PERFORMANCE RESULTS" block of the printed performance
// reports: the title at the project's ground-motion level, the verdict
// against the level's target, the ratio that decided the level, the
// sufficiency check of the target and the note on columns beyond limited
// damage. Shares are fractions (0.2 is 20 %).

#include <cstdint>

namespace dralip::nonlinear {

// The project values the block reads, loaded by LoadPerformanceResultInputs.
struct PerformanceResultInputState {
    std::int32_t GroundMotionLevel = 0;  // 1..4 for DD1..DD4
    float DamageShareTolerance = 0;      // at most 0.02
    std::int32_t NewCodeFlag = 0;
    std::int32_t ExistingBuildingFlag = 0;
    std::int32_t StoreyAdditionOption = 0;  // 1 an assessment for a storey addition
};
extern PerformanceResultInputState PerformanceResultInputs;
void LoadPerformanceResultInputs();

// Arguments in order: (1) the level, written; (2)..(5) the beam shares of
// zones 1..4; (6)..(9) the column and panel shear shares of zones 1..4;
// (10), (11) the top storey's zone 3 and 4 shares; (12) the share of shear
// carried by members beyond the damage limit at both ends; (13) the number
// of brittle members; (14) not read; (15) the worst column or panel zone,
// may be reset to 1; (16) its member: a ColumnTable entry, or 50000 plus the
// BeamTable entry of a panel. Printed at the current line position.
void PrintBuildingPerformanceResults(std::int32_t& performanceLevel, double& beamImmediateShare,
                                     double& beamSignificantShare, double& beamAdvancedShare,
                                     double& beamCollapseShare, double& columnImmediateShare,
                                     double& columnSignificantShare, double& columnAdvancedShare,
                                     double& columnCollapseShare, double& topStoreyAdvancedShare,
                                     double& topStoreyCollapseShare, double& plasticColumnShare,
                                     double& retrofitCount, std::int32_t& unused, std::int32_t& worstVerticalZone,
                                     std::int32_t& worstVerticalMember);

}  // namespace dralip::nonlinear
