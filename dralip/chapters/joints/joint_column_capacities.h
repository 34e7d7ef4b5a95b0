#pragma once
// Moment capacities of a column at the axial forces of the seismic checks,
// with its axial-load ratios Nd / (Ac·fck). Both routines read the column's
// ".COL" and ".SMX" records into the shared buffers (WorkBuffers Vertical[0]
// and Rebar[0]) and leave its section in the section workspace; a caller
// reads its own records again afterwards. Tests reset the state with
// `JointCapacityWork = JointCapacityWorkState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip::joints {

struct JointCapacityWorkState {
    // The existing column's work records of x and y: slots 7..10 the axial
    // forces (kg: the gravity and the seismic design cases, the governing
    // seismic combination, G + Q), 13..16 the capacities at them (t·m),
    // 19..21 the design moments (t·m).
    rt::Table<double, 0, 21> ExistingCapacityX;
    rt::Table<double, 0, 21> ExistingCapacityY;
    // 2 while a risk assessment chapter runs, else 0.
    std::int32_t RiskAssessmentRun = 0;
};

extern JointCapacityWorkState JointCapacityWork;

// cap1, cap2 the x capacities against the positive and the negative beam
// sums of a joint, cap3, cap4 those in y (t·m); a polygon: compression at
// the largest and the smallest coordinate; a rectangle or circle: the same
// section at the design seismic force and (existing column only) at the
// governing combination's force. A negative column takes its existing bars.
// characteristic 1: the class strengths (and an existing member's reduced
// bars). A polygon outline without area changes none of the outputs.
void JointColumnCapacities(std::int32_t column, double& cap1, double& cap2, double& cap3, double& cap4, double& ratioX,
                           double& ratioY, std::int32_t characteristic);

// The existing column's work records and its ratios |N seismic x (y)| / (Ac·fck);
// its designed ".SMX" record is back in the buffer on return.
void JointColumnCapacitiesExisting(std::int32_t column, double& ratioX, double& ratioY);

}  // namespace dralip::joints
