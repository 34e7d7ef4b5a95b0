/*
 * Derives a column's shears from the moments that the column, its neighbours above and below and
 * the beams can carry at its two joints. ColumnJointMomentsOf gathers the capacities and the
 * column's shares, CapacityShearsOf turns them into end moments and shears, and LimitToDesignShear
 * lowers the shears where the design shear is smaller. The first and last work on the shared first
 * buffers, so the column's records must stand there; CapacityShearsOf uses its arguments alone.
 */
#include "dralip/chapters/joints/column_capacity_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "engineering/design/column_limit_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

namespace {

using VM = model::VerticalMemberRecord;

// One end: the column's own capacity over 1.4 when the beams are the
// stronger (or the share or the beams' sum is 0), else the larger of the
// beams' share and that.
double EndMoment(double columns, double beams, double share, double own) {
    // With a beams' sum of 15 the limit is 18. Columns of 17 fall below it, and an own capacity of
    // 14 gives 14 / 1.4 = 10. Columns of 20 pass, and a share of 0.8 gives max(12, 10) = 12.
    if (columns < 1.2 * std::fabs(beams) || share == 0 || beams == 0) return std::fabs(own) / 1.4;
    return std::max(share * std::fabs(beams), std::fabs(own) / 1.4);
}

void CopyJoint(const StrongColumnJointResult& r, double (&own)[4], double (&above)[4], double (&beams)[4]) {
    for (int s = 0; s < 4; ++s) {
        own[s] = r.Cap[s];
        above[s] = r.UpCap[s];
    }
    beams[0] = r.BeamXPos;
    beams[1] = r.BeamXNeg;
    beams[2] = r.BeamYPos;
    beams[3] = r.BeamYNeg;
}

}  // namespace

double JointShare(const float t[2], const float u[2]) {
    double share = 0;
    for (int k = 0; k < 2; ++k) {
        const float a = std::fabs(t[k]);
        const float sum = a + std::fabs(u[k]);
        // Shares lie between 0 and 1: t = {3, 2} with u = {1, 6} gives 0.75 and 0.25, so 0.75 is
        // kept.
        share = std::max(share, sum > 0 ? static_cast<double>(a) / sum : 0.0);
    }
    return share;
}

ColumnCapacityShears CapacityShearsOf(const ColumnJointMoments& j, double lnX, double lnY, double hx, double hy) {
    ColumnCapacityShears out;
    for (int s = 0; s < 4; ++s) {
        const bool x = s < 2;
        out.Mu[s] = EndMoment(j.Mc[s] + j.McAbove[s], j.MbTop[s], x ? j.ShareTopX : j.ShareTopY, j.Mc[s]);
        out.Ma[s] = EndMoment(j.McBelow[s] + j.McAtBottom[s], j.MbBottom[s], x ? j.ShareBottomX : j.ShareBottomY, j.Mc[s]);
    }
    // A short column carries its + capacity at both ends, in both senses.
    if (hx > 0) out.Mu[0] = out.Mu[1] = out.Ma[0] = out.Ma[1] = j.Mc[0];
    // Set after the loop and before Ve, so the shear becomes 2 Mc / ln: a capacity of 12 over 2 m
    // gives 12. X and Y are overridden independently.
    if (hy > 0) out.Mu[2] = out.Mu[3] = out.Ma[2] = out.Ma[3] = j.Mc[2];
    for (int s = 0; s < 4; ++s) {
        const double ln = s < 2 ? lnX : lnY;
        out.Ve[s] = ln > 0 ? (out.Ma[s] + out.Mu[s]) / ln : 0;
    }
    return out;
}

ColumnJointMoments ColumnJointMomentsOf(std::int32_t column) {
    ColumnJointMoments j;
    VM& col = model::WorkBuffers.Vertical[0];
    // Both numbers are read now because the buffer behind col is overwritten further down. Without
    // a neighbour the shares stay 0, and EndMoment falls back on the own capacity.
    const std::int32_t above = col.Get(VM::MemberAbove), below = col.Get(VM::MemberBelow);

    // 1: the shares of the column at its joints in the earthquake cases.
    VM other;
    const auto pair = [](const VM& r, model::CaseArray a, int c, float (&v)[2]) {
        v[0] = r.Get(a, c);
        v[1] = r.Get(a, c + 1);
    };
    float t[2], u[2];
    if (above > 0) {
        rt::Get(model::ColumnFileNo, above, other);
        pair(col, VM::TopMomentX, 9, t);
        pair(other, VM::BottomMomentX, 9, u);
        j.ShareTopX = JointShare(t, u);
        pair(col, VM::TopMomentY, 11, t);
        pair(other, VM::BottomMomentY, 11, u);
        j.ShareTopY = JointShare(t, u);
    }
    if (below > 0) {
        rt::Get(model::ColumnFileNo, below, other);
        pair(col, VM::BottomMomentX, 9, t);
        pair(other, VM::TopMomentX, 9, u);
        j.ShareBottomX = JointShare(t, u);
        pair(col, VM::BottomMomentY, 11, t);
        pair(other, VM::TopMomentY, 11, u);
        j.ShareBottomY = JointShare(t, u);
    }

    // 2: the joint values on the class strengths, the panels' beams left out.
    StrongColumnJointResult top;
    top.BeamCount = 1;
    StrongColumnJointCheck(column, 1, top);
    CopyJoint(top, j.Mc, j.McAbove, j.MbTop);
    if (below > 0) {
        rt::Get(model::ColumnFileNo, below, model::WorkBuffers.Vertical[0]);
        rt::Get(model::VerticalRebarFileNo, below, model::WorkBuffers.Rebar[0]);
        StrongColumnJointResult bottom;
        bottom.BeamCount = 1;
        StrongColumnJointCheck(below, 1, bottom);
        // In this joint the column below is the lower member, so the column in work comes back as
        // the one above and lands in McAtBottom.
        CopyJoint(bottom, j.McBelow, j.McAtBottom, j.MbBottom);
    }
    // Puts the column's own records back; otherwise LimitToDesignShear would take the record of
    // the column below.
    rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    return j;
}

void LimitToDesignShear(std::int32_t column, ColumnCapacityShears& shears) {
    const engineering::LimitShearInput l = engineering::ColumnLimitShearInput(column, model::WorkBuffers.Vertical[0]);
    double vdX = 0, vdY = 0;
    engineering::LimitShears(l, vdX, vdY);
    for (int s = 0; s < 4; ++s) {
        const double vd = s < 2 ? vdX : vdY;
        // Only Ve is lowered; Mu and Ma stay, so after a cut Ve no longer equals their sum over
        // Ln.
        if (shears.Ve[s] > vd) shears.Ve[s] = vd;
    }
}

}  // namespace dralip::joints
