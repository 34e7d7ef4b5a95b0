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

#include "engineering/capacity/capacity_balance.h"
#include "engineering/capacity/storey_moments.h"
#include "model/results/records.h"

namespace dralip::linear {

// What the passes need of a column, a beam and a wall panel, read from
// their records once.
using BalanceColumn = engineering::BalanceColumn;
using BalanceBeam = engineering::BalanceBeam;
using BalanceWall = engineering::BalanceWall;

using BalanceStoreyRow = engineering::StoreyRowForces;

// The members (columns 1..column count, beams, walls, the columns by storey
// and the joint count) and what the printed chapters add.
struct BalanceInputs : engineering::BalanceMembers {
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

// The rules of the printed chapters: the column ends kept with nonlinear
// performance results, the analysis forces when asked for.
engineering::BalanceRules BalanceRulesOf(const BalanceInputs& in);
// The capacity tables as the balancing takes them, and back.
engineering::BalanceTables BalanceTablesOf(const BalanceInputs& in);
void StoreBalanceTables(const engineering::BalanceTables& t);

// Groups the columns by storey and by position (once per run) from their
// Storey and Position fields.
void GroupColumns(BalanceInputs& in);

}  // namespace dralip::linear
