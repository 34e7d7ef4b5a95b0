#pragma once
// The balancing of beams against columns at every joint: beam capacity
// shears and the axial forces they add to the columns (carried down the
// column stacks), column capacities at those forces from their capacity
// curves, and the beam end moments scaled down where the columns of a joint
// cannot carry them, repeated until no beam is reduced (then once more) or
// 1000 passes. It works on the capacity tables and on the members' values
// read once before the first pass.

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace dralip::linear {

// What the passes need of a column, read from its records once.
struct BalanceColumn {
    std::int32_t TopJoint = 0, BottomJoint = 0;  // joints of its sums (a polygon column's companion's where they differ)
    std::int32_t Above = 0, Companion = 0;
    std::int32_t MemberNumber = 0;
    double CosAngle = 1, SinAngle = 0;           // |cos|, |sin| of the section angle
    double GravityAxial = 0;                     // N0 = NG + n·NQ (t)
    double TopX = 0, BottomX = 0, TopY = 0, BottomY = 0;  // projected gravity moments (t·m)
    // The ten points of both curves: [direction 0, 1][point 0..9].
    std::array<std::array<float, 10>, 2> CurveAxial{}, CurveMoment{};
};

struct BalanceBeam {
    std::int32_t WallLink = 0;       // the panel link of the beam record
    std::int32_t ColumnI = 0, JointI = 0, ColumnJ = 0, JointJ = 0;  // end i of the chain head, end j of the chain end
};

struct BalanceWall {
    std::int32_t JointI = 0, JointJ = 0;       // the panel beam's joints
    std::int32_t WallTop = 0, WallBottom = 0;  // the wall record's joints
    std::int32_t Further1 = 0, Further2 = 0;   // its further joints, rounded
    bool SameMaterialI = false, SameMaterialJ = false;  // the panel's material equals its end column's
};

struct BalanceInputs {
    std::vector<BalanceColumn> Columns;  // 1..column count (row 0 no member)
    std::vector<BalanceBeam> Beams;      // 1..beam count
    std::vector<BalanceWall> Walls;      // 1..wall count
    // Columns of storey s: StoreyColumns[StoreyStart[s] .. StoreyStart[s + 1] - 1], s = 1..StoreyCount.
    std::vector<std::int32_t> StoreyStart, StoreyColumns;
    std::int32_t StoreyCount = 0;
    std::int32_t JointCount = 0;
    bool PerformanceResults = false;     // the project carries nonlinear performance results
};

// The moment of curve `direction` (1, 2) of a ".CAP" record at axial force n
// (t) between the points just above and just below it; 0 and `outside` true
// when no point lies on one side.
double InterpolateCurve10(const model::ColumnCapacityRecord& curve, std::int32_t direction, double n, bool& outside);
// The same on the points kept in a BalanceColumn.
double CurveMomentAt(const BalanceColumn& column, std::int32_t direction, double n);

// One pass of beam capacity shears (no axial shares, no companions).
void BeamCapacityShears(const BalanceInputs& in);
// One pass of column capacities at the current axial forces.
void UpdateColumnCapacities(const BalanceInputs& in);
// The iteration; returns the number of passes made.
std::int32_t BalanceMemberCapacities(const BalanceInputs& in);

}  // namespace dralip::linear
