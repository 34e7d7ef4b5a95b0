#pragma once
// The lines of a steel member in plan: its outer edges (drawn solid) and the
// faces the section hides (drawn dotted), as offsets across the member axis
// for the member's turn about its own axis in steps of a quarter turn.
// Tests reset the result with `PlanLines = PlanLineState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct PlanLineState {
    std::int32_t PlanLineCount = 0;               // 0..20
    rt::Table<std::int32_t, 1, 20> PlanLinePos;   // mm from the axis, rounded
    rt::Table<std::int32_t, 1, 20> PlanLineFlag;  // 0 an outer edge, 1 a hidden face
};

extern PlanLineState PlanLines;

// mode 0: no lines; mode 2: the lines of the group CurrentProfileGroup (its
// parts that are listed profiles, each at its offset and own angle; lines
// of two parts within 0.1 mm are one line, solid when either is solid);
// other modes: the lines of CurrentProfile (none for kind 0). angle in
// degrees. The result is sorted by position, smallest first. Group mode
// leaves the last part's row in CurrentProfile.
void SteelPlanLines(std::int32_t mode, double angle);

}  // namespace common
