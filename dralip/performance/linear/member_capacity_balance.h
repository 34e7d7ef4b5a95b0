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

#include "engineering/capacity/storey_moments.h"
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
    // For the balanced end moments: the record's own top and bottom joints
    // (where a polygon column's sign overrides are read), its storey
    // and plan position, a polygon section (kind 3), its height (m), the
    // earthquake end moments (X of load case 9, Y of 11), axial forces of
    // load cases 9..12 and shears (X 9, 10; Y 11, 12); Sign* the moments
    // the signs come from (a polygon column's companion's).
    std::int32_t OwnTopJoint = 0, OwnBottomJoint = 0, Storey = 0, Position = 0;
    std::int32_t StoreyRow = 0;                  // the record's own storey row (0 none)
    bool Polygon = false;
    double Height = 0;
    double EqTopX = 0, EqBottomX = 0, EqTopY = 0, EqBottomY = 0;
    double SignTopX = 0, SignBottomX = 0, SignTopY = 0, SignBottomY = 0;
    std::array<double, 5> EqAxial{}, EqShear{};  // cases 1..4 = load cases 9..12
};

using BalanceStoreyRow = engineering::StoreyRowForces;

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
    bool AnalysisForces = false;         // the shears and axial forces are the analysis's
    std::vector<BalanceStoreyRow> StoreyRows;  // 1..storey row count
    std::int32_t PositionCount = 0;
    // Columns of position p in record order: PositionColumns[PositionStart[p] .. PositionStart[p + 1] - 1].
    std::vector<std::int32_t> PositionStart, PositionColumns;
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

// After the iteration: the beam moments of every joint shared between the
// column below and the column above (column-dominated joints decided by the
// storey moments and the column stacks' capacities), the signs of the end
// moments, the column shears and the axial force beyond a column's curve
// moved to its companion. A column height of 0 gives a shear of 0.
void BalancedColumnMoments(const BalanceInputs& in);

// The column stacks' capacities, base flags (1 or 0) and storey shares of the cases 1..4 by
// plan position, on the balanced tables, as BalancedColumnMoments takes
// them. Split off for the tests.
struct ColumnStackLines {
    std::vector<std::array<double, 5>> Capacity;
    std::vector<std::array<float, 5>> BaseFlag;
    // The storey shares of the cases 1..4: Share[p][s][k], s = 1..storey count.
    std::vector<std::vector<std::array<float, 5>>> Share;
};
ColumnStackLines ColumnStackCapacities(const BalanceInputs& in);

// Groups the columns by storey and by position (once per run) from their
// Storey and Position fields.
void GroupColumns(BalanceInputs& in);

}  // namespace dralip::linear
