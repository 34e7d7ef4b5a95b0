#pragma once
// Moment capacities of a column or wall-like column about the two plan
// directions, the section model chosen by the member's section kind
// (rectangle, circle, polygon outline), with the member's axial-load ratios.
// Both routines read the member's ".COL" and ".SMX" records into the shared
// work buffers (model::WorkBuffers Vertical[0] and Rebar[0]) and overwrite
// the section in work; a caller reads its own records again afterwards.
// Tests reset the state with `ColumnCapacities = ColumnCapacityState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct ColumnCapacityState {
    // Axial forces (kg) of the governing seismic combination of X and Y of
    // the last member.
    double SeismicAxialX = 0;
    double SeismicAxialY = 0;
    // The result sheet's tables [case 1..3][1 force kg, 2 capacity t·m, 3 design moment t·m].
    rt::Table<rt::Table<double, 0, 3>, 0, 5> ColumnCapacityTableX;
    rt::Table<rt::Table<double, 0, 3>, 0, 5> ColumnCapacityTableY;
    // 2 while the risky-building or the performance report runs (those
    // reports set it), else 0.
    std::int32_t RiskyBuildingRun = 0;
};

extern ColumnCapacityState ColumnCapacities;

// The section kind of column `column`: 1 rectangle, 2 circle, 3 polygon.
std::int32_t ColumnSectionKindOf(std::int32_t column);

// Capacities +X, -X, +Y, -Y (t·m) of column |member| and its axial-load
// ratios X and Y; basis 1 the class strengths, 0 the design strengths. A
// negative member takes its existing bars and the governing seismic forces
// for -X and -Y. A polygon outline without area writes nothing.
void JointColumnCapacities(std::int32_t member, double& x1, double& x2, double& y1, double& y2, double& ratioX,
                           double& ratioY, std::int32_t basis);

// The result sheet's capacity tables of column `member` (three cases per
// direction) and its axial-load ratios; the ".SMX" buffer holds the member's
// designed record again on return.
void ColumnCapacitiesXY(std::int32_t member, double& ratioX, double& ratioY);

}  // namespace virmon
