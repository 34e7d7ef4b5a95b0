#pragma once
// The building performance decision that closes the nonlinear plastic-hinge
// performance report: from the largest damage shares of the storey tables,
// the worst column end and the brittle and retrofitted member counts, the
// level the building reaches (1 immediate occupancy / limited damage, 2 life
// safety / controlled damage, 3 collapse prevention, 4 collapse), with its
// explanation, verdict and sufficiency check lines; and the level's text for
// the plan legend.

#include <cstdint>

namespace virmon {

class ReportLines;
struct HingeReportState;

struct NonlinearDecisionInputs {
    double PerformancePointStepX = 0, PerformancePointStepY = 0;
    float Tolerance = 0;  // the column shear tolerance, at most 0.02
    std::int32_t SeismicCode2018Flag = 0;
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t GroundMotionLevel = 0;
    std::int32_t ExistingBuildingMode = 0;
    std::int32_t AssessmentPurpose = 0;
    float SpectrumMultiplier = 0;  // importance factor × spectrum scale
    std::int32_t PlasticRotationLimitExceeded = 0;
};

NonlinearDecisionInputs NonlinearDecisionInputsOfProject();

// Writes the decision's lines up to the empty line after the rotation note
// and returns the level 1..4; 0 (after its one line) when the pushover did
// not reach the performance point in X or in Y.
std::int32_t NonlinearPerformanceDecision(ReportLines& out, const NonlinearDecisionInputs& in, const HingeReportState& s);

// The building performance text of the plan legend from the assessment
// method (3 nonlinear, 4 linear plastic rotation and strain) and the level,
// in the current language; stored in the plan's legend text.
void PerformanceResultText(std::int32_t method, std::int32_t level);

// Stores the decided level: 100 × method + level in the project's status
// word (".SMX" record 1), the method and level of the building's assessment
// and the legend text.
void StoreBuildingPerformance(std::int32_t method, std::int32_t level);

}  // namespace virmon
