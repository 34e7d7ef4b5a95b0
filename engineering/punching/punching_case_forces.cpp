/*
 * Collects the force and moments a joint passes to the slab for cases 1 to 16, either from the
 * columns below and above or from member ends. The column route builds a fresh result, while the
 * member route adds to the one passed in, so it can be called once per member.
 */
#include "engineering/punching/punching_case_forces.h"

#include <cmath>
#include <cstddef>

namespace engineering {

namespace {
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
}  // namespace

bool PunchingTakesColumnForces(float finiteElementFlag) { return finiteElementFlag != 0; }

PunchingCaseForces ColumnCaseForces(const VM& column, const VM* upper) {
    PunchingCaseForces f;
    for (int c = 1; c <= 16; ++c) {
        const auto k = static_cast<std::size_t>(c);
        f.F[k] = column.Get(VM::AxialForce, c);
        f.Mx[k] = column.Get(VM::TopMomentX, c);
        f.My[k] = column.Get(VM::TopMomentY, c);
        if (upper == nullptr) continue;
        double na = upper->Get(VM::AxialForce, c);
        // In these cases the upper force takes this column's sign, so magnitudes are subtracted:
        // 30 below and -20 above give 10, not 50.
        if (c >= 9 && c <= 12) na = std::copysign(std::fabs(na), static_cast<double>(column.Get(VM::AxialForce, c)));
        f.F[k] -= na;
        f.Mx[k] += upper->Get(VM::BottomMomentX, c);
        f.My[k] += upper->Get(VM::BottomMomentY, c);
    }
    return f;
}

void AddMemberEndForces(const BR& member, bool atStart, bool atEnd, double cosB, double sinB,
                        PunchingCaseForces& forces) {
    for (int c = 1; c <= 16; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // Start and end are tested separately; with both set, both ends contribute.
        if (atStart) {
            forces.F[k] += member.Get(BR::LeftShear, c);
            forces.Mx[k] += member.Get(BR::LeftMoment, c) * cosB;
            forces.My[k] += member.Get(BR::LeftMoment, c) * sinB;
        }
        if (atEnd) {
            forces.F[k] -= member.Get(BR::RightShear, c);
            forces.Mx[k] += member.Get(BR::RightMoment, c) * cosB;
            forces.My[k] += member.Get(BR::RightMoment, c) * sinB;
        }
    }
}

}  // namespace engineering
