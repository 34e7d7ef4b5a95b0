#include "virmon/risk/damage_limits.h"

#include <cmath>

#include "engineering/capacity/column_end_beam_share.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {

namespace {

using V = model::VerticalMemberRecord;

// The share is taken by the end moments of the direction's first
// earthquake case: case 9 (−X) for both X senses, case 11 (−Y) for Y.
int SeismicCase(int k) { return k < 3 ? 9 : 11; }

double TopMoment(const V& r, int k) {
    return r.Get(k < 3 ? V::TopMomentX : V::TopMomentY, SeismicCase(k));
}
double BottomMoment(const V& r, int k) {
    return r.Get(k < 3 ? V::BottomMomentX : V::BottomMomentY, SeismicCase(k));
}

// The end moment of the column beyond a joint at the end that meets it
// (its bottom end beyond the top joint, its top end beyond the bottom
// joint); 0 without such a column.
double BeyondMoment(std::int16_t beyond, bool beyondTop, int k) {
    if (beyond <= 0) return 0;
    model::VerticalMemberRecord& r = model::WorkBuffers.Vertical[1];
    rt::Get(model::ColumnFileNo, beyond, r);
    return beyondTop ? BottomMoment(r, k) : TopMoment(r, k);
}

engineering::ColumnJointShare JointShare(int joint, double h, double g, int k) {
    const JointMomentTableState& t = JointMoments;
    engineering::ColumnJointShare j;
    j.ColumnSum = t.JointColumnMomentTable[joint][k];
    j.BeamSum = t.JointBeamMomentTable[joint][k];
    j.BeamEndSum = t.JointBeamMomentTable[joint][k + 4];
    j.Own = h;
    j.Beyond = g;
    return j;
}

}  // namespace

void WallRatioLimits(double confined, std::int32_t& limit1, std::int32_t& limit2, std::int32_t& limit3) {
    double io = 0, ls = 0, cp = 0;
    engineering::WallDemandRatioLimits(confined, io, ls, cp);
    limit1 = static_cast<std::int32_t>(io);
    limit2 = static_cast<std::int32_t>(ls);
    limit3 = static_cast<std::int32_t>(cp);
}

void BeamRatioLimits(double confined, double rhoTerm, double shearRatio, double& limit1, double& limit2,
                     double& limit3) {
    engineering::BeamDemandRatioLimits(confined, rhoTerm, shearRatio, limit1, limit2, limit3);
}

double ColumnEndBeamMomentShare(std::int32_t /*column*/, int k, double cap, double div1, double div2, double& out2) {
    // The record in work is read whole first: reading a column beyond a
    // joint does not touch it.
    const model::VerticalMemberRecord own = model::WorkBuffers.Vertical[0];
    const int j1 = own.Get(V::TopJoint), j2 = own.Get(V::BottomJoint);
    const std::int16_t above = own.Get(V::MemberAbove), below = own.Get(V::MemberBelow);

    const engineering::ColumnJointShare top = JointShare(j1, TopMoment(own, k), BeyondMoment(above, true, k), k);
    engineering::ColumnJointShare bottom;
    if (j2 > 0) bottom = JointShare(j2, BottomMoment(own, k), BeyondMoment(below, false, k), k);
    const engineering::ColumnEndShares e = engineering::ColumnEndBeamShares(top, j2 > 0 ? &bottom : nullptr, cap);
    // A divisor of 0 gives 0 rather than an endless quotient.
    out2 = div2 != 0 ? e.Shared / div2 : 0;
    return div1 != 0 ? e.Ends / div1 : 0;
}

}  // namespace virmon
