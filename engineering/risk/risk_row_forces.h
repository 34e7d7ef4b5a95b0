#pragma once
// The forces of an earthquake row (1..4: -X, +X, -Y, +Y) of the member risk
// check, as the viewer's report and the printed check both take them from a
// member's record: the row's axial force and its larger end moment, and for
// a shear-wall panel the couple of its end columns and its moment capacity
// of the row. Forces t, moments t·m, plan positions m.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace engineering::risk {

// The load case of a row's earthquake in the member records: 9 and 10 the
// X earthquake (-X, +X), 11 and 12 the Y earthquake (-Y, +Y). Case 8 is the
// soil pressure.
constexpr int RiskRowLoadCase(std::int32_t row) { return 8 + row; }

// -1 for the rows -X and -Y, +1 for +X and +Y.
constexpr double RiskRowSign(std::int32_t row) { return row == 1 || row == 3 ? -1.0 : 1.0; }

struct RiskRowForces {
    double N = 0;         // NG + n NQ + sign (Ce / 6) NE
    double Moment = 0;    // the larger of the two ends' |MG + n MQ + sign Ce ME|
    double Capacity = 0;  // a wall's Mr of the row (0 for a column: its curve gives it)
};

// A column's or a wall's own forces of a row; Ce is ceX for the X rows and
// ceY for the Y rows, the moments those of the row's axis.
RiskRowForces MemberRiskRowForces(const model::VerticalMemberRecord& rec, std::int32_t row, double liveLoadFactor, double ceX,
                                  double ceY);

struct WallRiskRowInputs {
    const model::VerticalMemberRecord* Wall = nullptr;  // the panel's ".SWL" record
    // The ".COL" records of the columns at the panel line's two ends; none
    // where the line has no column.
    std::array<const model::VerticalMemberRecord*, 2> EndColumns{};
    // The panel's four moment capacities in their stored order, which is
    // the order of the rows: -X, +X, -Y, +Y.
    std::array<double, 4> Capacities{};
    double LiveLoadFactor = 1, CeX = 0, CeY = 0;
};

// A wall panel's forces of a row: its own, its moment raised by the couple
// of its end columns |sum of (xc - xw) sign NEc Ce| (the Y distances in the
// Y rows), and its capacity the row's one of the four.
RiskRowForces WallRiskRowForces(const WallRiskRowInputs& in, std::int32_t row);

}  // namespace engineering::risk
