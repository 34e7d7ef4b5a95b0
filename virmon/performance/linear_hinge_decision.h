#pragma once
// The building performance decision of the linear plastic-hinge performance
// report, made from the largest damage shares of its storey tables, the
// worst column end and the brittle member count: limited damage
// (uninterrupted use), controlled damage, collapse prevention or collapse,
// with its verdict, reason and sufficiency check lines. Under the TBDY 2018
// code group the decision at the ground motion level is the building
// performance results block's.

#include <cstdint>

namespace virmon {

class ReportLines;
struct HingeReportState;

struct LinearDecisionInputs {
    float Tolerance = 0;  // the column shear tolerance, at most 0.02
    std::int32_t GroundMotionLevel = 0;
    std::int32_t ExistingBuildingMode = 0;
    std::int32_t FirstAddedStorey = 0;
    float SpectrumMultiplier = 0;  // importance factor × spectrum scale
};

LinearDecisionInputs LinearDecisionInputsOfProject();

// The report's own decision (steps up to the decision line and the worst
// column note); returns the level 1..4. `s.WorstColumnCategory` may be
// reset to 1 by the controlled-damage rule.
std::int32_t LinearPerformanceDecision(ReportLines& out, const LinearDecisionInputs& in, HingeReportState& s);

// 1 when the columns keep the building out of controlled damage (life
// safety): the column part of the beyond-controlled-damage test, and the
// flag both reports hand to the brittle-column options.
std::int32_t ColumnsBeyondControlledDamage(const HingeReportState& s, float tolerance);

}  // namespace virmon
