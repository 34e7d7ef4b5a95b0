// The beams that frame into the joint of the column in work: the near end,
// the beam line and its direction, the filters and the level test, the bars
// at the joint with those of the beam continuing across it, the column sizes
// the beam sees, its two joint widths and, when the bar forces count, its
// stress record.

#include <algorithm>
#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "engineering/joints/joint_across_beam.h"
#include "engineering/joints/joint_beam_bars.h"
#include "engineering/joints/joint_beam_sight.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

double SteelOf(int material) {
    const common::MaterialState& mat = common::Materials;
    const int entry = material >= 0 && material <= 10 ? material : 0;
    const int cls = std::clamp(static_cast<int>(rt::RoundEven(mat.MaterialTable[entry].SteelClass)), 0, 10);
    return mat.SteelClassStrength[cls];
}

}  // namespace

JointWidths BeamJointWidths(bool polygon, int code, double k, double width, double hc, double bc, double face1, double face2) {
    const double wp = k != 0 ? width / k : width;
    double W1 = k != 0 ? 200 * std::min(face1, face2) / k : 0;
    if (polygon && wp > W1) W1 = wp;
    if (wp + hc < W1) W1 = wp + hc;
    if (code != 1) {
        if (bc < wp || bc < W1) W1 = bc;
    } else if (W1 < wp) {
        W1 = wp;
    }
    const double wide = wp >= bc ? wp : bc, narrow = wp >= bc ? bc : width;
    return {W1, std::min(wide, narrow + hc / 2)};
}

BeamBarMoments BeamBarMomentsOf(double V1, double V2, double seismicMoment, double R, double SDS, double depth) {
    BeamBarMoments b;
    b.Me = seismicMoment * R;
    const double Mv = 2.0 / 3.0 * SDS * std::fabs(V1) + b.Me;
    b.top = std::fabs(V1 + V2) + Mv;
    b.bottom = std::max(Mv - std::fabs(V1), 0.0);
    b.leverArm = 0.8 * depth / 100;
    return b;
}

void JointBeamGeometry(const JointColumn& c, std::int32_t beam, std::int32_t firstJoint, std::int32_t secondJoint, BeamLine& line) {
    line = BeamLine{};
    // 1: the end at the joint (the second end wins when both match).
    if (c.topJoint == firstJoint) line.nearEnd = 2;
    if (c.topJoint == secondJoint) line.nearEnd = 1;
    if (line.nearEnd == 0) return;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    // 2-5: the centre line, its end points and the near and far points (a
    // curved beam's along its arc).
    const bool first = line.nearEnd == 2;
    const engineering::JointBeamSight sight = engineering::JointBeamSightOf(e, first);
    line.lineX1 = sight.P1x, line.lineY1 = sight.P1y, line.lineX2 = sight.P2x, line.lineY2 = sight.P2y;
    line.endX = first ? sight.P1x : sight.P2x;
    line.endY = first ? sight.P1y : sight.P2y;
    line.Jx = sight.NearX;
    line.Jy = sight.NearY;
    line.Fx = sight.FarX;
    line.Fy = sight.FarY;
    // 6: the direction, in plan and relative to the column.
    line.theta = common::VectorAngle(line.Jx, line.Fx, line.Jy, line.Fy);
    line.Ab = common::Axes.LastDirectionDeg;
    line.A = c.kind == 2 ? line.Ab : line.Ab - c.frameAngle;
    if (line.A < 0) line.A += 360;
    if (line.A >= 360) line.A -= 360;
    // 7: the face points.
    const double a = line.Ab / 57.295, hw = e.Width / 200.0;
    line.NLx = line.Jx + hw * std::cos(1.57 - a), line.NLy = line.Jy + hw * std::sin(1.57 - a);
    line.FLx = line.Fx + hw * std::cos(1.57 - a), line.FLy = line.Fy + hw * std::sin(1.57 - a);
    line.NRx = line.Jx + hw * std::cos(4.712 - a), line.NRy = line.Jy + hw * std::sin(4.712 - a);
    line.FRx = line.Fx + hw * std::cos(4.712 - a), line.FRy = line.Fy + hw * std::sin(4.712 - a);
}

void CollectJointBeams(JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    const JointShearOptions& o = JointShearRun;
    const std::int32_t ordinary = m.BeamCount;
    EnsureJointBeamIndex();
    BR rec, nrec;
    KR& own = model::WorkBuffers.BeamRebar[0];
    KR& nb = model::WorkBuffers.BeamRebar[1];
    for (const std::int32_t i : BeamsAtJoint(c.topJoint)) {
        // 1: ordinary beams only.
        if (i > ordinary || m.BeamTable[i].Number == 0) continue;
        const model::BeamEntry& e = m.BeamTable[i];
        rt::Get(model::BeamFileNo, i, rec);
        BeamLine line;
        JointBeamGeometry(c, i, rec.Get(BR::StartNode), rec.Get(BR::EndNode), line);
        if (line.nearEnd == 0) continue;
        // 3: the filters.
        if (o.cantilever == 0 && rec.Get(BR::EndCondition) > 2 && rec.Get(BR::ColumnOnBeam) < 2) continue;
        if (rec.Get(BR::PanelRecord) > 0) continue;
        if (rec.Get(BR::StartColumn) == rec.Get(BR::EndColumn)) continue;
        // 4: the level test.
        const bool first = line.nearEnd == 2;
        const double t = first ? e.StartLevel : e.EndLevel;
        const double tol = engineering::JointLevelTolerance(e.Depth, c.h);
        const double A = line.A;
        const bool xClass = A <= 45 || (A > 135 && A <= 225) || A > 315;
        if (xClass && ((c.weakBits & 2) != 0 || std::fabs(c.referenceTopX - t) > tol)) continue;
        if (!xClass && ((c.weakBits & 1) != 0 || std::fabs(c.referenceTopY - t) > tol)) continue;
        // Every beam that passes is taken: the list grows with the joint.
        JointListBeam b;
        // 5: the basics.
        b.beam = i;
        b.angle = A;
        const double cs = std::cos(A * 3.14159265358979 / 180), sn = std::sin(A * 3.14159265358979 / 180);
        b.absCos = std::fabs(cs);
        b.absSin = std::fabs(sn);
        b.endX = line.endX;
        b.endY = line.endY;
        b.lineAxis = e.LineAxis;
        // 6, 7: the own bars with those of the neighbour across the joint.
        rt::Get(model::BeamRebarFileNo, i, own);
        if (engineering::JointBeamTakesExistingBars(o.retrofit, e.MaterialNumber, o.performanceMethod > 1, false,
                                                    engineering::PrinterJointBarRules))
            combined::ApplyMedRecord(0, i, &own, nullptr);
        engineering::JointBarInput in;
        in.AtStart = first;
        in.StartLevel = e.StartLevel;
        in.EndLevel = e.EndLevel;
        in.Tolerance = tol;
        in.CantileversOut = o.cantilever == 0;
        in.NeighbourMontage = o.wideBeamReduction < 1;
        in.Bars = own;
        const std::int32_t neighbour = first ? rec.Get(BR::PreviousSpan) : rec.Get(BR::NextSpan);
        if (neighbour > 0 && decltype(m.BeamTable)::InRange(neighbour)) {
            const model::BeamEntry& ne = m.BeamTable[neighbour];
            rt::Get(model::BeamFileNo, neighbour, nrec);
            rt::Get(model::BeamRebarFileNo, neighbour, nb);
            if (engineering::JointBeamTakesExistingBars(o.retrofit, ne.MaterialNumber, o.performanceMethod > 1, true,
                                                        engineering::PrinterJointBarRules))
                combined::ApplyMedRecord(0, neighbour, &nb, nullptr);
            in.Across = engineering::JointAcrossBeamOf(neighbour, nrec, nb);
        }
        const engineering::JointBarAreas bars = engineering::JointBeamBarsOf(in, engineering::PrinterJointBarRules);
        // 8: the column sizes the beam sees.
        double D = rt::RoundEven(100.0 * (first ? rec.Get(BR::StartSupportOuter) + rec.Get(BR::StartSupportInner)
                                                : rec.Get(BR::EndSupportInner) + rec.Get(BR::EndSupportOuter)));
        const FaceResult face = BeamFaceGeometry(c, i, line, D);
        b.width = face.width;
        D = face.D;
        if (D == 0) D = MeasuredDepth > 0 ? MeasuredDepth : 20;
        const double across = ColumnWidthAcross == 0 ? b.width : ColumnWidthAcross;
        b.columnDepthAlong = D;
        b.columnWidthAcross = across;
        b.direction = xClass ? 1 : 2;
        const double kk = xClass ? b.absCos : b.absSin;
        if (xClass) {
            ++c.countX;
            if (c.kind == 3) c.bx = D, c.by = across;
            c.bw1X = kk != 0 ? face.faceDistance1 / kk : 0;
            c.bw2X = kk != 0 ? face.faceDistance2 / kk : 0;
        } else {
            ++c.countY;
            if (c.kind == 3) c.bx = across, c.by = D;
            c.bw1Y = kk != 0 ? face.faceDistance1 / kk : 0;
            c.bw2Y = kk != 0 ? face.faceDistance2 / kk : 0;
        }
        // 9: the joint widths.
        const JointWidths widths = BeamJointWidths(c.kind == 3, o.code, kk, b.width, xClass ? c.bx : c.by, xClass ? c.by : c.bx,
                                                   face.faceDistance1, face.faceDistance2);
        b.jointWidth1 = widths.first;
        b.jointWidth2 = widths.second;
        // 10: the remaining fields.
        b.oppositeBeam = neighbour;
        b.sideX = cs > 0 ? 2.0 : 1.0;
        b.sideY = sn > 0 ? 3.0 : 4.0;
        b.firstBarArea = bars.Montage;
        b.secondBarArea = bars.Through;
        b.topArea = bars.Top;
        b.bottomArea = bars.Bottom;
        if (o.wideBeamReduction >= 1) b.barCount = static_cast<std::int32_t>(bars.TopCount);
        b.topLevel = t;
        const int haunchLength = first ? e.V10 : e.V11;
        b.bottomLevel = t - e.Depth;
        if (e.V9 >= 1 && haunchLength >= 1) b.bottomLevel -= e.V9;
        b.farTopArea = bars.FarTop;
        b.farBottomArea = bars.FarBottom;
        c.beams.push_back(b);
        // 11: the stress record.
        // A beam without depth has no lever arm: it gets no stress record.
        BeamStressRecord s;
        if (o.cantilever >= 2 && e.Depth > 0) {
            const auto endValue = [&](const BR& r, int j) {
                return static_cast<double>(first ? r.Get(BR::LeftMoment, j) : r.Get(BR::RightMoment, j));
            };
            BR second;
            const BR* seismic = &rec;
            if (o.secondResultSet != 0) {
                rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, i), second);
                seismic = &second;
            }
            double seismicMoment = 0;
            for (int j = 9; j <= 12; ++j) seismicMoment = std::max(seismicMoment, std::fabs(endValue(*seismic, j)));
            const BeamBarMoments bm = BeamBarMomentsOf(endValue(rec, 1), endValue(rec, 2), seismicMoment, o.R, o.SDS, e.Depth);
            const double Me = bm.Me, Mt = bm.top, Mb = bm.bottom, z = bm.leverArm;
            s.beam = i;
            s.depth = e.Depth / 100.0;
            s.steelStrength = SteelOf(e.MaterialNumber);
            s.endCondition = rec.Get(BR::EndCondition);
            s.direction = b.direction;
            s.Me = Me;
            s.topMoment = Mt;
            s.bottomMoment = Mb;
            s.topArea = b.firstBarArea + b.topArea + b.farTopArea;
            if (s.topArea == 0) s.topArea = 1;
            s.bottomArea = b.secondBarArea + b.bottomArea + b.farBottomArea;
            if (s.bottomArea == 0) s.bottomArea = 1;
            s.topForce = Mt / z;
            s.bottomForce = Mb / z;
            s.topStress = 1000 * s.topForce / s.topArea;
            s.bottomStress = 1000 * s.bottomForce / s.bottomArea;
            s.topLevel = b.topLevel;
            s.bottomLevel = b.bottomLevel;
            const int n = static_cast<int>(c.beams.size()) - 1;
            for (int j = 1; j < n; ++j)
                if (c.stress[static_cast<std::size_t>(j)].beam == neighbour && neighbour != 0) {
                    c.stress[static_cast<std::size_t>(j)].opposite = n;
                    s.opposite = j;
                }
        }
        c.stress.push_back(s);
    }
}

}  // namespace dralip::joints
