#pragma once
// The axis line tables and the direction VectorAngle leaves behind.
//
// The two axis families of the plan: X axes (ids 1001..2000, entry id - 1000)
// are the lines x = Coefficient1 * y + Coefficient2, Y axes (ids 2001..3000,
// entry id - 2000) the lines y = Coefficient1 * x + Coefficient2. The
// project reader fills entries 1..count with the project's axes; entries
// below 1000 that no project axis uses serve as temporary slots, filled by
// SetAxisLine / SetAxisLine2P (and the plan's node copy) right before the
// crossing that reads them. This is the one copy of the axis lines: every
// reader and writer of a coefficient uses it.
// Tests reset the state with `Axes = AxisState{}`.

#include <string>

#include "platform/rt/table.h"

namespace common {

struct AxisEntry {
    float Coefficient1 = 0;  // slope
    float Coefficient2 = 0;  // offset
    std::string AxisLabel;   // from the axis label file
};

struct AxisState {
    rt::Table<AxisEntry, 0, 1000> XAxisTable;
    rt::Table<AxisEntry, 0, 1000> YAxisTable;
    // Direction in degrees of the last VectorAngle, and its float copy.
    double LastDirectionDeg = 0;
    float LastDirectionDegS = 0;
};

extern AxisState Axes;

}  // namespace common
