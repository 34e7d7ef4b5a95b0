/*
 * Combines the load cases of a member record into the axial force and governing end moment of one
 * earthquake row. WallRiskRowForces starts from MemberRiskRowForces and adds the couple of the end
 * columns; both derive sign, load case and axis from the row, so the parts belong to the same
 * earthquake.
 */
#include "engineering/risk/risk_row_forces.h"

#include <cmath>

namespace engineering::risk {

namespace {

using VM = model::VerticalMemberRecord;

}  // namespace

RiskRowForces MemberRiskRowForces(const VM& rec, std::int32_t row, double n, double ceX, double ceY) {
    RiskRowForces f;
    const bool alongX = row <= 2;
    const double sign = RiskRowSign(row);
    const double ce = alongX ? ceX : ceY;
    const int quake = RiskRowLoadCase(row);
    // Only a sixth of Ce enters here, while the moments take it whole: Ce 3 and an earthquake
    // force of 10 add 5 on a plus row.
    f.N = rec.Get(VM::AxialForce, 1) + n * rec.Get(VM::AxialForce, 2) + sign * (ce / 6) * rec.Get(VM::AxialForce, quake);
    const model::CaseArray end1 = alongX ? VM::TopMomentX : VM::TopMomentY;
    const model::CaseArray end2 = alongX ? VM::BottomMomentX : VM::BottomMomentY;
    const double m1 = rec.Get(end1, 1) + n * rec.Get(end1, 2) + sign * ce * rec.Get(end1, quake);
    const double m2 = rec.Get(end2, 1) + n * rec.Get(end2, 2) + sign * ce * rec.Get(end2, quake);
    f.Moment = std::fabs(m2) >= std::fabs(m1) ? std::fabs(m2) : std::fabs(m1);
    return f;
}

RiskRowForces WallRiskRowForces(const WallRiskRowInputs& in, std::int32_t row) {
    // Stands in for an absent wall, so the reads below need no null test.
    static const VM noForces{};
    const VM& wall = in.Wall != nullptr ? *in.Wall : noForces;
    RiskRowForces f = MemberRiskRowForces(wall, row, in.LiveLoadFactor, in.CeX, in.CeY);
    const bool alongX = row <= 2;
    const double sign = RiskRowSign(row);
    const double ce = alongX ? in.CeX : in.CeY;
    const int quake = RiskRowLoadCase(row);
    double couple = 0;
    for (const VM* c : in.EndColumns) {
        if (c == nullptr) continue;
        const double arm = alongX ? c->Get(VM::PlanX) - wall.Get(VM::PlanX) : c->Get(VM::PlanY) - wall.Get(VM::PlanY);
        couple += arm * sign * c->Get(VM::AxialForce, quake) * ce;
    }
    // The sum keeps its signs until here: arms of -2 and 2 with forces of -10 and 10 add up to 40
    // at Ce 1, while equal forces cancel.
    f.Moment += std::fabs(couple);
    if (row >= 1 && row <= 4) f.Capacity = in.Capacities[static_cast<std::size_t>(row - 1)];
    return f;
}

}  // namespace engineering::risk
