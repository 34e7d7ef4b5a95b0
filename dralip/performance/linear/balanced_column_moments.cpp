// The second half of the member capacity computation: storey moments,
// column stacks, the balanced distribution at the joints, signs, shears and
// the axial overflow to the companion column.

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/balance_members.h"
#include "engineering/capacity/capacity_balance.h"
#include "engineering/capacity/column_line_capacity.h"
#include "engineering/capacity/storey_moments.h"
#include "dralip/performance/linear/member_capacity_balance.h"

namespace dralip::linear {

namespace {

// Cases 1 and 2 act in X, cases 3 and 4 in Y.
bool XCase(int k) { return k <= 2; }

// Checked access: an index past the capacity table throws.
ColumnCapacityRow& Row(std::int32_t c) { return LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)); }
// A missing column reads as zeros.
float Bottom(std::int32_t c, int k) { return c > 0 ? Row(c).BottomMoment[k] : 0.0f; }

// Working tables of one call.
struct StackTables {
    std::int32_t storeys = 0, positions = 0;
    std::vector<double> momentX, momentY;  // per storey row
    std::vector<double> capacity;          // [k][p]
    std::vector<float> share;              // [k][s][p], s = 0 the base flag
    // Flat index, case first: with 9 positions, case 2 at position 3 lies at 2 * 10 + 3 = 23.
    double& Capacity(int k, std::int32_t p) {
        return capacity.at(static_cast<std::size_t>(k) * static_cast<std::size_t>(positions + 1) + static_cast<std::size_t>(p));
    }
    // With 4 storeys and 9 positions, case 1, storey 2, position 3 lies at (1 * 5 + 2) * 10 + 3 =
    // 73.
    float& Share(int k, std::int32_t s, std::int32_t p) {
        return share.at((static_cast<std::size_t>(k) * static_cast<std::size_t>(storeys + 1) + static_cast<std::size_t>(s)) *
                            static_cast<std::size_t>(positions + 1) +
                        static_cast<std::size_t>(p));
    }
};

void StoreyMoments(const BalanceInputs& in, StackTables& t) {
    engineering::StoreyRowMoments m = engineering::StoreyRowMomentsOf(in.StoreyRows);
    t.momentX = std::move(m.X);
    t.momentY = std::move(m.Y);
}

// Treats the columns standing at one plan position as a line, derives the line's capacity for each
// case from its foot and the joints along it, and spreads that over the storeys by their moments.
// The joint sums in LinearCapacity must be filled beforehand.
void ColumnStacks(const BalanceInputs& in, StackTables& t) {
    const JointSums& j = *LinearCapacity.Joints;
    std::vector<std::int32_t> owner(static_cast<std::size_t>(t.positions) + 1, 0);
    std::vector<engineering::LineStorey> storeys;
    std::vector<engineering::LineJoints> walk;
    for (std::int32_t p = 1; p <= t.positions; ++p) {
        // Two neighbouring entries of PositionStart bound the position's slice of PositionColumns,
        // so an empty position has equal entries.
        const std::int32_t first = in.PositionStart[static_cast<std::size_t>(p)];
        const std::span<const std::int32_t> columns(in.PositionColumns.data() + first,
                                                    static_cast<std::size_t>(in.PositionStart[static_cast<std::size_t>(p) + 1] - first));
        const auto [lowestColumn, lowest, highest] = engineering::GatherColumnLine(in, p, columns, owner);
        // A position without a lowest column keeps the zeros its capacity and shares were created
        // with.
        if (lowestColumn == 0) continue;
        const BalanceColumn& low = in.Columns[static_cast<std::size_t>(lowestColumn)];
        engineering::WalkColumnLine(in, lowestColumn, storeys, walk);
        const engineering::LineStoreyRange range{lowest, highest, t.storeys};
        const auto rowMoment = [](const std::vector<double>& m) {
            // A row outside the table contributes no moment instead of reading past the vector.
            return engineering::StoreyRowMomentOf([&m](std::int32_t row) {
                return row >= 1 && static_cast<std::size_t>(row) < m.size() ? m[static_cast<std::size_t>(row)] : 0.0;
            });
        };
        const engineering::StoreyRowMomentOf momentX = rowMoment(t.momentX), momentY = rowMoment(t.momentY);
        const double sx = engineering::LineStoreyMomentSum(storeys, range, momentX);
        const double sy = engineering::LineStoreyMomentSum(storeys, range, momentY);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            // A companion of 0 adds nothing at the foot, since Bottom returns zero for it.
            const engineering::ColumnLineCapacity line = engineering::ColumnLineCapacityOf(
                Bottom(lowestColumn, k), Bottom(low.Companion, k), walk,
                [&](std::int32_t joint) { return engineering::JointCapacitySums{j.Column[joint][ku], j.Beam[joint][ku]}; });
            t.Capacity(k, p) = line.Capacity;
            const double ratio = engineering::LineShareRatio(line.Capacity, XCase(k) ? sx : sy);
            engineering::LineStoreyShares(storeys, range, ratio, XCase(k) ? momentX : momentY,
                                          [&](std::int32_t s, double share) { t.Share(k, s, p) = static_cast<float>(share); });
            // Row 0 is free for the base flag because storeys count from 1; it is written after
            // the shares, so the flag is what remains there.
            t.Share(k, 0, p) = line.BaseFlag;
        }
    }
}

// The axial force beyond a column's curve moved to its companion.
void AxialOverflow(const BalanceInputs& in) {
    // Columns are taken in index order and the companion's increment changes in place, so a
    // companion with a higher index is tested later with the added force included.
    for (std::size_t c = 1; c < in.Columns.size(); ++c) {
        const BalanceColumn& col = in.Columns[c];
        if (col.Polygon || col.Companion <= 0) continue;
        const ColumnCapacityRow& row = Row(static_cast<std::int32_t>(c));
        ColumnCapacityRow& q = Row(col.Companion);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            const double excess = engineering::AxialBeyondCurve(col, col.GravityAxial + row.AxialIncrement[ku]);
            if (excess != 0) q.AxialIncrement[ku] += static_cast<float>(excess);
        }
    }
}

}  // namespace

// Counting sort of the columns by storey and by position. Group g occupies list[start[g]] up to,
// but not including, list[start[g + 1]]; columns whose key is outside 1 to count appear in no
// group.
void GroupColumns(BalanceInputs& in) {
    const std::int32_t n = static_cast<std::int32_t>(in.Columns.size()) - 1;
    auto group = [&](std::int32_t count, auto key, std::vector<std::int32_t>& start, std::vector<std::int32_t>& list) {
        start.assign(static_cast<std::size_t>(std::max(count, 0)) + 2, 0);
        for (std::int32_t c = 1; c <= n; ++c) {
            const std::int32_t g = key(in.Columns[static_cast<std::size_t>(c)]);
            // Counts go one slot further than the group so that the running sum turns them into
            // start offsets. Keys 2, 1, 2 with count 2 give 0, 0, 1, 2 and then 0, 0, 1, 3.
            if (g >= 1 && g <= count) ++start[static_cast<std::size_t>(g) + 1];
        }
        for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
        list.assign(static_cast<std::size_t>(start.back()), 0);
        // A separate write cursor per group, so the start offsets stay intact. For keys 2, 1, 2
        // the list becomes 2, 1, 3, with columns ascending inside each group.
        std::vector<std::int32_t> next(start.begin(), start.end());
        for (std::int32_t c = 1; c <= n; ++c) {
            const std::int32_t g = key(in.Columns[static_cast<std::size_t>(c)]);
            if (g >= 1 && g <= count) list[static_cast<std::size_t>(next[static_cast<std::size_t>(g)]++)] = c;
        }
    };
    group(in.StoreyCount, [](const BalanceColumn& c) { return c.Storey; }, in.StoreyStart, in.StoreyColumns);
    group(in.PositionCount, [](const BalanceColumn& c) { return c.Position; }, in.PositionStart, in.PositionColumns);
}

namespace {

StackTables ColumnStackTables(const BalanceInputs& in) {
    StackTables t;
    t.storeys = std::max(in.StoreyCount, 0);
    t.positions = std::max(in.PositionCount, 0);
    // Five case rows let the cases 1 to 4 index directly; row 0 stays zero.
    t.capacity.assign(5 * (static_cast<std::size_t>(t.positions) + 1), 0.0);
    t.share.assign(5 * (static_cast<std::size_t>(t.storeys) + 1) * (static_cast<std::size_t>(t.positions) + 1), 0.0f);
    StoreyMoments(in, t);
    // Without the offsets from GroupColumns the stacks are skipped and all capacities and shares
    // remain zero.
    if (in.PositionStart.size() >= static_cast<std::size_t>(t.positions) + 2) ColumnStacks(in, t);
    return t;
}

}  // namespace

// Hands out the line tables without balancing anything, rearranged from case-first order to
// position, storey, case. The base flag moves from storey row 0 into a list of its own.
ColumnStackLines ColumnStackCapacities(const BalanceInputs& in) {
    StackTables t = ColumnStackTables(in);
    ColumnStackLines lines;
    lines.Capacity.assign(static_cast<std::size_t>(t.positions) + 1, {});
    lines.BaseFlag.assign(static_cast<std::size_t>(t.positions) + 1, {});
    lines.Share.assign(static_cast<std::size_t>(t.positions) + 1,
                       std::vector<std::array<float, 5>>(static_cast<std::size_t>(t.storeys) + 1));
    for (std::int32_t p = 0; p <= t.positions; ++p)
        for (int k = 1; k <= 4; ++k) {
            const std::size_t pu = static_cast<std::size_t>(p), ku = static_cast<std::size_t>(k);
            lines.Capacity[pu][ku] = t.Capacity(k, p);
            lines.BaseFlag[pu][ku] = t.Share(k, 0, p);
            for (std::int32_t s = 1; s <= t.storeys; ++s) lines.Share[pu][static_cast<std::size_t>(s)][ku] = t.Share(k, s, p);
        }
    return lines;
}

// Runs the balancing in dependent steps: the line shares feed the joint distribution, whose
// moments then get their signs. The axial overflow comes last because it works on the rows of
// LinearCapacity, after the balanced tables have been stored.
void BalancedColumnMoments(const BalanceInputs& in) {
    StackTables stacks = ColumnStackTables(in);
    const engineering::LineShareOf share = [&stacks](int k, std::int32_t storey, std::int32_t position) {
        // Positions are clamped into the table, and those below 1 land in slot 0, which holds
        // zeros; a storey outside the table has share 0.
        const std::int32_t p = std::clamp(position, 0, stacks.positions);
        return storey >= 0 && storey <= stacks.storeys ? stacks.Share(k, storey, p) : 0.0f;
    };
    engineering::BalanceTables t = BalanceTablesOf(in);
    engineering::ShareJointMoments(in, share, t);
    engineering::SignColumnEnds(in, BalanceRulesOf(in), t);
    StoreBalanceTables(t);
    AxialOverflow(in);
}

}  // namespace dralip::linear
