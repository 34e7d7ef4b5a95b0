#pragma once
// The closing block of the plastic-hinge performance report: the
// performance case of the whole building from the damaged-beam and
// column-shear shares the report gathered, whether the target of the
// ground-motion level is achieved, the failing limit, the sufficiency check
// against the target's limits and the one column or panel that keeps the
// building out of limited damage. The case text is left for the plan legend
// (PlanView.BuildingPerformanceText).

#include <cstdint>

namespace virmon {

class ReportLines;

// The report's shares (fractions) and worst member, by reference: the case
// is written back, ColumnShareGB may be replaced (case 3 above level 2) and
// WorstColumnCode set to 1 (case 2 that misses limited damage for other
// reasons too).
struct BuildingPerformanceShares {
    std::int32_t PerformanceCase = 0;
    double BeamShareBH = 0, BeamShareIH = 0, BeamShareGB = 0;
    double ColumnShareBH = 0, ColumnShareIH = 0, ColumnShareGB = 0;
    double TopStoreyShareIH = 0, TopStoreyShareGB = 0;
    double PlasticColumnShare = 0;
    double BrittleCount = 0;
    std::int32_t WorstColumnCode = 0;
    // A column-table index, or 50000 + a beam-table index for a panel.
    std::int32_t WorstColumnMember = 0;
};

// The project values the block reads.
struct BuildingPerformanceInputs {
    std::int32_t GroundMotionLevel = 0;   // 1..4
    float PerformanceTolerance = 0;       // at most 0.02
    std::int32_t SeismicCodeGroupFlag = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t RetrofitProject = 0;
    std::int32_t AssessmentPurpose = 0;   // 1 an assessment for a storey addition
};

BuildingPerformanceInputs BuildingPerformanceInputsOfProject();

void ReportBuildingPerformance(ReportLines& out, const BuildingPerformanceInputs& in, BuildingPerformanceShares& s);

}  // namespace virmon
