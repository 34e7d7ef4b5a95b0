// The set-up of one column of the joint shear chapter: storey height,
// section sizes, outline and area, materials, joint frame, the column shears
// below and above the joint, the existing bars of a retrofit project, the
// reset of the joint values and the orientation pre-pass over the beams.

#include <algorithm>
#include <cmath>

#include "common/geometry/polygon_offset.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/outline_points.h"
#include "engineering/design/column_own_height.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

namespace {

using VM = model::VerticalMemberRecord;

double SmallerMagnitude(const VM& r, bool y) {
    const auto f = y ? VM::ShearY : VM::ShearX;
    const int a = y ? 11 : 9, b = y ? 12 : 10;
    return std::min(std::fabs(static_cast<double>(r.Get(f, a))), std::fabs(static_cast<double>(r.Get(f, b))));
}

void CapacityShears(std::int32_t column, double& vx, double& vy) {
    using CR = model::MemberCapacityRecord;
    CR r;
    rt::Get(model::CapacityColumnFileNo, column, r);
    const auto v = [&](int d) { return std::fabs(static_cast<double>(r.Get(model::CapacityValue(CR::CapacityShear, d)))); };
    vx = std::max(v(1), v(2));
    vy = std::max(v(3), v(4));
}

}  // namespace

void BuildJointColumnOutline(JointColumn& c, bool diagonal) {
    const model::ProjectModel& m = model::Model;
    const model::NodeEntry& node = m.NodeTable[c.position];
    c.outlineX.clear();
    c.outlineY.clear();
    if (c.kind == 3) {
        const std::int32_t entry = c.column - m.ColumnCount;
        using Polygons = decltype(m.PolygonColumnTable);
        dralip::LoadElementPolygon(Polygons::InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
        auto& wp = common::WorkPolygon;
        // A section without outline points keeps an empty outline; the area
        // then reads 0 and the rules that divide by it leave the value out.
        if (wp.WorkPolygonCount < 2) {
            c.Ac = c.outlineArea = 0;
            return;
        }
        common::OffsetPolygon(1.16);
        common::RotatePolygon(node.Angle / 57.29578);
        const std::int32_t n = wp.WorkPolygonCount - 1;
        for (std::int32_t k = 1; k <= n; ++k) {
            c.outlineX.push_back(c.X + (wp.WorkPolygonX[k] + node.OffsetX / 10.0) / 100);
            c.outlineY.push_back(c.Y + (wp.WorkPolygonY[k] + node.OffsetY / 10.0) / 100);
        }
        const auto [minX, maxX] = std::minmax_element(c.outlineX.begin(), c.outlineX.end());
        const auto [minY, maxY] = std::minmax_element(c.outlineY.begin(), c.outlineY.end());
        c.bx = (*maxX - *minX) * 100;
        c.by = (*maxY - *minY) * 100;
        c.outlineX.push_back(c.outlineX.front());
        c.outlineY.push_back(c.outlineY.front());
        double area = 0;
        for (std::size_t k = 0; k + 1 < c.outlineX.size(); ++k)
            area += c.outlineX[k] * c.outlineY[k + 1] - c.outlineX[k + 1] * c.outlineY[k];
        c.Ac = c.outlineArea = std::fabs(area / 2) * 10000;
        return;
    }
    if (c.kind >= 4) return;
    const double r = diagonal ? (45 - node.Angle) / 57.2957795 : -node.Angle / 57.2957795;
    const double cs = std::cos(r), sn = std::sin(r);
    double ox = node.OffsetX / 10.0, oy = node.OffsetY / 10.0;
    if (c.kind == 1) {
        if (node.OffsetX == 1 || node.OffsetX == -1) ox /= 100;
        if (node.OffsetY == 1 || node.OffsetY == -1) oy /= 100;
    }
    double a = 0, b = 0, d = 0, e = 0;
    if (ox < 0) a = -ox, b = c.bx - a;
    else if (ox == 0) a = b = c.bx / 2;
    else b = ox, a = c.bx - ox;
    if (oy < 0) d = -oy, e = c.by - d;
    else if (oy == 0) d = e = c.by / 2;
    else e = oy, d = c.by - oy;
    const double u[4] = {-a * cs + d * sn, -a * cs - e * sn, b * cs - e * sn, b * cs + d * sn};
    const double v[4] = {-a * sn - d * cs, -a * sn + e * cs, b * sn + e * cs, b * sn - d * cs};
    for (int k = 0; k <= 4; ++k) {
        c.outlineX.push_back(c.X + u[k % 4] / 100);
        c.outlineY.push_back(c.Y + v[k % 4] / 100);
    }
    c.Ac = c.kind == 1 ? c.bx * c.by : 3.1415 * c.bx * c.bx / 4;
}

void PrepareJointColumn(JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    const JointShearOptions& o = JointShearRun;
    const model::ColumnEntry& entry = m.ColumnTable[c.column];
    const model::NodeEntry& node = m.NodeTable[c.position];
    const VM& col = model::WorkBuffers.Vertical[0];
    c.kind = ColumnSectionKind(c.column);
    c.topJoint = col.Get(VM::TopJoint);
    c.jacket = col.Get(VM::LinkedMember);
    // 1: the storey height: from the member's top level down to the top
    // level of the member below, or to the base level of the position when
    // none stands below. A top level of 0 is not given: the member's storey
    // level stands for it (for the member below as for the member itself).
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    const auto topLevel = [&](const VM& r, std::int32_t member) -> double {
        const float given = r.Get(VM::BaseValue);
        if (given > 0) return given;
        const std::int32_t s = decltype(m.ColumnTable)::InRange(member) ? m.ColumnTable[member].Number / divisor : -1;
        return s >= 0 && s <= 99 ? m.StoreyTable[s].Level : 0.0;
    };
    const double top = topLevel(col, c.column);
    double bottom = node.V6;
    if (const std::int32_t below = col.Get(VM::MemberBelow); below >= 1) {
        VM lower;
        rt::Get(model::ColumnFileNo, below, lower);
        bottom = topLevel(lower, below);
    }
    c.h = engineering::ColumnHeightBetween({top, bottom}, {true, 0.5, 0.5});
    // 2, 3: sizes and outline.
    c.bx = entry.SizeX;
    c.by = c.kind == 2 ? entry.SizeX : entry.SizeY;
    BuildJointColumnOutline(c, false);
    // 4: materials.
    JointColumnMaterials(c);
    // 5: the joint frame.
    c.frameAngle = c.kind == 1 ? node.Angle : 0;
    // 6: the column shears below and above the joint.
    c.VxB = SmallerMagnitude(col, false);
    c.VyB = SmallerMagnitude(col, true);
    c.VxA = c.VyA = 0;
    const std::int32_t above = col.Get(VM::MemberAbove);
    if (above >= 1) {
        VM upper;
        rt::Get(model::ColumnFileNo, above, upper);
        c.VxA = SmallerMagnitude(upper, false);
        c.VyA = SmallerMagnitude(upper, true);
    }
    // 7: a retrofit project: the existing bars, the capacity shears.
    if (o.retrofit) {
        if (o.performanceMethod >= 2 || entry.MaterialNumber >= 1) combined::ApplyMedRecord(1, c.column, nullptr, &model::WorkBuffers.Rebar[0]);
        if (o.capacityFilesOpen == 1 && o.performanceMethod == 1) {
            CapacityShears(c.column, c.VxB, c.VyB);
            if (above >= 1) CapacityShears(above, c.VxA, c.VyA);
        }
    }
    // 8: the joint values start afresh.
    c.beams.assign(1, JointListBeam{});
    c.stress.assign(1, BeamStressRecord{});
    c.groups.assign(1, BeamGroup{});
    c.countX = c.countY = 0;
    c.bw1X = c.bw2X = c.bw1Y = c.bw2Y = 0;
    c.jointWidth1X = c.jointWidth1Y = c.jointWidth2X = c.jointWidth2Y = 1000;
    c.minBeamWidthX = c.minBeamWidthY = 1000;
    c.labels = {};
    // 9: the orientation pre-pass over the beams at the joint.
    c.referenceTopX = c.referenceTopY = -1000;
    int count = 0, diagonal = 0;
    EnsureJointBeamIndex();
    for (const std::int32_t j : BeamsAtJoint(c.topJoint)) {
        if (j > m.BeamCount || m.BeamTable[j].Number == 0) continue;
        const JointBeamFields& f = JointBeam(j);
        BeamLine line;
        JointBeamGeometry(c, j, f.EndNode1, f.EndNode2, line);
        if (line.nearEnd == 0) continue;
        if (o.cantilever == 0 && f.SupportCase > 2 && f.KindCode2 < 2) continue;
        if (f.PanelMark > 0) continue;
        if (f.StartColumn == f.EndColumn) continue;
        const model::BeamEntry& e = m.BeamTable[j];
        const double topLevel = line.nearEnd == 2 ? e.StartLevel : e.EndLevel;
        ++count;
        for (const double d : {45.0, 135.0, 225.0, 315.0})
            if (std::fabs(line.A - d) < 0.1) ++diagonal;
        const double A = line.A;
        const bool xClass = A <= 45 || (A > 135 && A <= 225) || A > 315;
        double& ref = xClass ? c.referenceTopX : c.referenceTopY;
        if (topLevel > ref) ref = topLevel;
    }
    // 10: a diagonal joint.
    c.diagonal = diagonal >= 2 && diagonal > count - 2;
    if (c.diagonal) {
        c.frameAngle += 45;
        c.referenceTopX = c.referenceTopY = std::max(c.referenceTopX, c.referenceTopY);
        BuildJointColumnOutline(c, true);
    }
}

}  // namespace dralip::joints
