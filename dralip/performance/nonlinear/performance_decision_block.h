#pragma once
// The closing section of the printed nonlinear performance report: the
// building's performance level at the project's ground-motion level from
// the largest shares the storey tables found (NonlinearReport), the
// "BUILDING PERFORMANCE RESULTS" lines with the deciding ratios, verdict,
// sufficiency check and notes, the level stored as 300 + level in record 1
// of ".SMX", and the second-stage ratio chapter.

#include <cstdint>

namespace dralip::nonlinear {

// The project values the section reads besides the report's state.
struct DecisionInputState {
    std::int32_t GroundMotionLevel = 0;
    std::int32_t NewCodeFlag = 0;
    std::int32_t SeismicCodeIndex = 0;
    float DamageShareTolerance = 0;
    std::int32_t ExistingBuildingFlag = 0;
    std::int32_t StoreyAdditionOption = 0;
    float SpectrumMultiplier = 0;
    std::int32_t PerformancePointStepX = 0, PerformancePointStepY = 0;
};
DecisionInputState DecisionInputsOfProject();

// The older codes' design spectrum multiplier: the project's importance
// factor times its spectrum scale, as the report's data block prints it
// and the decision weighs it.
float DesignSpectrumMultiplier();

void PrintPerformanceDecision(const DecisionInputState& in);

// Record 1 of ".SMX" read whole, its result code set to 300 + level and
// written back; nothing else of the record changes.
void StorePerformanceResultCode(std::int32_t level);

}  // namespace dralip::nonlinear
