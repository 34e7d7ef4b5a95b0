#pragma once
// Displacement and time-history services the start-up uses: the view angles
// of the displaced-shape drawings and the opening of the time-history files.
// Tests reset the state with `Displacements = DisplacementState{}`.

#include <cstdint>

#include "platform/rt/table.h"
#include "virmon/displacements/time_history_files.h"

namespace virmon {

struct DisplacementState {
    rt::Table<double, 1, 3> DisplacedViewAngles;  // radians
};

extern DisplacementState Displacements;


}  // namespace virmon
