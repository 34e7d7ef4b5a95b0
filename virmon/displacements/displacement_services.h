#pragma once
// Displacement and time-history services the start-up uses: the view angles
// of the displaced-shape drawings and the opening of the time-history files.
// Tests reset the state with `Displacements = DisplacementState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct DisplacementState {
    rt::Table<double, 1, 3> DisplacedViewAngles;  // radians
    int32_t TimeHistoryOpenRuns = 0;
};

extern DisplacementState Displacements;

// Opens the time-history result files and reads their counts; a stand-in
// of the registry until the time history is built (it counts its runs).
void OpenTimeHistoryFiles();

}  // namespace virmon
