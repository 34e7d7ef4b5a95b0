#pragma once
// The follow-up offer at the end of a plastic-hinge performance report of an
// existing building: stirrups for the brittle columns and panels, or ZUR
// strengthening of the insufficient columns when the building misses the
// performance level required of it. The offer is a line in the report list
// and the list button with the action's name; the button's click starts the
// action left in MainEvents.ListButtonAction (4 stirrups, 3 ZUR).

#include <cstdint>

namespace virmon {

class ReportLines;

struct BrittleOptionInputs {
    std::int32_t ZurProductCount = 0;
    std::int32_t ZurUseFlags = 0;
    std::int32_t ExistingBuilding = 0;
    std::int32_t RiskyRules = 0;
    double Sds = 0;           // of the ground-motion level in force
    double Importance = 0;
    std::int32_t GroundMotionLevel = 0;  // 1..4 for DD-1..DD-4
    // The level the last performance report found: 1 limited damage,
    // 2 controlled damage, 3 collapse prevention, 4 collapse.
    std::int32_t AchievedPerformanceLevel = 0;
};

// The project's values; the achieved level from ".SMX" record 1 (the kind
// of the last performance report × 100 plus the level).
BrittleOptionInputs BrittleOptionInputsOfProject();

// The level required of the building: 1 for Sds ≥ 0.75, I > 1.4 under
// DD-3, else 2.
std::int32_t RequiredPerformanceLevel(const BrittleOptionInputs& in);

// flag 0 offers the stirrups (when the brittle list holds columns or
// panels), any other value the ZUR strengthening (when the achieved level
// is worse than the required one). Nothing is shown, and an earlier offer
// stays, when the preconditions fail.
void ShowBrittleColumnOptions(ReportLines& out, const BrittleOptionInputs& in, std::int32_t& flag);

}  // namespace virmon
