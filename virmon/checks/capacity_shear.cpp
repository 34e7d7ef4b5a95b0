#include "virmon/checks/capacity_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/design/column_run.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

// The end moment of one end: the beams' share when the columns at the joint
// are the stronger, else the column's own capacity.
double EndMoment(double beams, double columns, double share, double own, double f) {
    if (1.2 * std::fabs(beams) <= columns && share != 0 && beams != 0)
        return std::min(std::fabs(beams) * share, std::fabs(own) / f);
    return std::fabs(own) / f;
}

}  // namespace

double JointMomentShare(const double top[2], const double beyond[2]) {
    double share = 0;
    for (int k = 0; k < 2; ++k) {
        const double a = std::fabs(top[k]), sum = a + std::fabs(beyond[k]);
        share = std::max(share, sum == 0 ? 0.0 : a / sum);
    }
    return share;
}

CapacityShear CapacityShearOf(const CapacityShearInput& in) {
    CapacityShear out;
    const double f = in.Wall == 1 ? 1.4 : 1.0;
    for (int s = 0; s < 4; ++s) {
        const bool x = s < 2;
        out.Top[s] = EndMoment(in.Beams[s], in.Own[s] + in.Above[s], x ? in.ShareTopX : in.ShareTopY, in.Own[s], f);
        out.Bottom[s] = EndMoment(in.BeamsBelow[s], in.Below[s] + in.OwnAtBottom[s],
                                  x ? in.ShareBottomX : in.ShareBottomY, in.Own[s], f);
    }
    // A short column carries its own capacity at both ends in the + sense.
    if (in.ShortX > 0) out.Top[0] = out.Bottom[0] = in.Own[0];
    if (in.ShortY > 0) out.Top[2] = out.Bottom[2] = in.Own[2];
    for (int s = 0; s < 4; ++s) out.Ve[s] = (out.Top[s] + out.Bottom[s]) / (s < 2 ? in.LnX : in.LnY);
    if (in.LimitOn) {
        out.LimitX = in.LimitX;
        out.LimitY = in.LimitY;
        for (int s = 0; s < 4; ++s) out.Ve[s] = std::min(out.Ve[s], s < 2 ? in.LimitX : in.LimitY);
    }
    return out;
}

void ColumnCapacityShear(std::int32_t column, std::int32_t wall, double lnX, double lnY, float shortX, float shortY,
                         CapacityShearInput& in, CapacityShear& out) {
    in = CapacityShearInput{};
    out = CapacityShear{};
    auto& table = JointData.JointMomentTable;

    // The top joint: the column itself with the column above.
    JointData.JointTableColumn = 1;
    table[10][2] = 0;
    StrongColumnJoint top;
    top.BeamCount = 1;  // the panels' beams stay out
    StrongColumnJointCheck(column, 1, top);
    table[10][1] = top.BeamCount;
    for (int s = 0; s < 4; ++s) {
        in.Own[s] = top.Below[s];
        in.Above[s] = top.Above[s];
        in.Beams[s] = top.Beams[s];
    }
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, column, col);
    const std::int32_t above = col.Get(VM::MemberAbove), below = col.Get(VM::MemberBelow);

    // The bottom joint: the top joint of the column below.
    if (below >= 1) {
        JointData.JointTableColumn = 2;
        StrongColumnJoint bottom;
        bottom.BeamCount = 1;
        StrongColumnJointCheck(below, 1, bottom);
        table[10][2] = bottom.BeamCount;
        for (int s = 0; s < 4; ++s) {
            in.Below[s] = bottom.Below[s];
            in.OwnAtBottom[s] = bottom.Above[s];
            in.BeamsBelow[s] = bottom.Beams[s];
        }
    }
    JointData.JointTableColumn = 0;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);

    // The column's shares of the joint moments in the earthquake cases.
    VM& other = model::WorkBuffers.Vertical[1];
    auto share = [&](model::CaseArray own, model::CaseArray beyond, int k) {
        const double a[2] = {col.Get(own, k), col.Get(own, k + 1)};
        const double b[2] = {other.Get(beyond, k), other.Get(beyond, k + 1)};
        return JointMomentShare(a, b);
    };
    if (above >= 1) {
        rt::Get(model::ColumnFileNo, above, other);
        in.ShareTopX = share(VM::TopMomentX, VM::BottomMomentX, 9);
        in.ShareTopY = share(VM::TopMomentY, VM::BottomMomentY, 11);
    }
    if (below >= 1) {
        rt::Get(model::ColumnFileNo, below, other);
        in.ShareBottomX = share(VM::BottomMomentX, VM::TopMomentX, 9);
        in.ShareBottomY = share(VM::BottomMomentY, VM::TopMomentY, 11);
    }
    in.Wall = wall;
    in.LnX = lnX;
    in.LnY = lnY;
    in.ShortX = shortX;
    in.ShortY = shortY;

    // The limit: gravity plus the earthquake scaled to R = 2 (D under the 2018 codes).
    in.LimitOn = ColumnRun.WallShearFactorOption == 1.0;
    if (in.LimitOn) LimitShears(engineering::ColumnLimitShearInput(column, col), in.LimitX, in.LimitY);
    out = CapacityShearOf(in);
}

}  // namespace virmon
