/*
 * Decides from storey levels and member records which walls stand at the base, and clears the
 * groups when those walls carry no moment there.
 */
#include "engineering/walls/coupled_wall_base.h"

#include <cmath>
#include <cstddef>

#include "model/project/project_model.h"

namespace engineering {

float CouplingStoreyLevel(long s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f; }

bool AboveCouplingBase(long s, double base) { return CouplingStoreyLevel(s) > base + 0.5; }

bool CoupledWallAtBase(long c, const CouplingRecords& rec, double base) {
    const model::ProjectModel& m = model::Model;
    if (!AboveCouplingBase(model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor), base)) return false;
    const long below = rec.Member(c).BottomStorey;
    return below == 0 || !AboveCouplingBase(below, base);
}

void KeepGroupsWithBaseMoment(CoupledGroups& g, const CouplingRecords& rec, long columns, double base) {
    double sum = 0;
    long members = 0;
    for (long c = 1; c <= columns; ++c)
        if (g.ColumnGroup[static_cast<std::size_t>(c)] != 0 && CoupledWallAtBase(c, rec, base)) {
            // Absolute values keep moments of opposite sign from cancelling, so the sum is zero
            // only when each moment is.
            sum += std::fabs(rec.Member(c).MomentX) + std::fabs(rec.Member(c).MomentY);
            ++members;
        }
    // ColumnGroup and BeamGroup keep their numbers here; a caller has to look at Groups.
    if (sum == 0 || members == 0) g.Groups = 0;
}

}  // namespace engineering
