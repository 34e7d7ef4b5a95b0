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
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "engineering/joints/joint_across_beam.h"
#include "engineering/joints/joint_beam_bars.h"
#include "engineering/joints/joint_beam_sight.h"
#include "engineering/joints/joint_beam_stress.h"
#include "engineering/joints/joint_beam_widths.h"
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

}  // namespace

// Fills the line from scratch for one beam. If neither end node is the column's top joint, nearEnd
// stays 0 and the rest keeps its defaults, so a caller must test nearEnd before using any other
// value.
void JointBeamGeometry(const JointColumn& c, std::int32_t beam, std::int32_t firstJoint, std::int32_t secondJoint, BeamLine& line) {
    line = BeamLine{};
    // 1: the end at the joint (the second end wins when both match).
    if (c.topJoint == firstJoint) line.nearEnd = 2;
    // The value 2 stands for the first node at the joint and 1 for the second; the code below and
    // CollectJointBeams both rely on this.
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
    // The direction in degrees is read from the shared axis state right after the VectorAngle
    // call, so no other axis call should be put between the two.
    line.Ab = common::Axes.LastDirectionDeg;
    // Columns of kind 2 have no frame to turn into, so the plan angle stays. For the others a beam
    // at 30 on a column turned by 90 gives -60, which the next step brings to 300.
    line.A = c.kind == 2 ? line.Ab : line.Ab - c.frameAngle;
    if (line.A < 0) line.A += 360;
    if (line.A >= 360) line.A -= 360;
    // 7: the face points.
    const double a = line.Ab / 57.295, hw = e.Width / 200.0;
    // Half the width is Width / 200, from cm to m: a 25 cm beam gives 0.125. The constants 1.57
    // and 4.712 are a quarter and three quarters of a turn, so at Ab = 0 the two faces lie at
    // +0.125 and -0.125 in y.
    line.NLx = line.Jx + hw * std::cos(1.57 - a), line.NLy = line.Jy + hw * std::sin(1.57 - a);
    line.FLx = line.Fx + hw * std::cos(1.57 - a), line.FLy = line.Fy + hw * std::sin(1.57 - a);
    line.NRx = line.Jx + hw * std::cos(4.712 - a), line.NRy = line.Jy + hw * std::sin(4.712 - a);
    line.FRx = line.Fx + hw * std::cos(4.712 - a), line.FRy = line.Fy + hw * std::sin(4.712 - a);
}

// Appends to c.beams and c.stress without clearing them, one entry in each per accepted beam, so
// that both lists share their indices. It also raises the direction counts, updates the face
// widths and, for a polygon column, the sizes in c. The first two shared rebar work buffers are
// overwritten on the way.
void CollectJointBeams(JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    const JointShearOptions& o = JointShearRun;
    const std::int32_t ordinary = m.BeamCount;
    // The index behind BeamsAtJoint must be ready before the loop asks for this joint.
    EnsureJointBeamIndex();
    BR rec, nrec;
    KR& own = model::WorkBuffers.BeamRebar[0];
    KR& nb = model::WorkBuffers.BeamRebar[1];
    for (const std::int32_t i : BeamsAtJoint(c.topJoint)) {
        // 1: ordinary beams only.
        if (i > ordinary || m.BeamTable[i].Number == 0) continue;
        const model::BeamEntry& e = m.BeamTable[i];
        // The record has to be read first, because the geometry finds the near end from its node
        // numbers.
        rt::Get(model::BeamFileNo, i, rec);
        BeamLine line;
        JointBeamGeometry(c, i, rec.Get(BR::StartNode), rec.Get(BR::EndNode), line);
        if (line.nearEnd == 0) continue;
        // 3: the filters.
        if (o.cantilever == 0 && rec.Get(BR::EndCondition) > 2 && rec.Get(BR::ColumnOnBeam) < 2) continue;
        if (rec.Get(BR::PanelRecord) > 0) continue;
        // Equal column entries at both ends shut the beam out, and this includes a beam where both
        // are zero.
        if (rec.Get(BR::StartColumn) == rec.Get(BR::EndColumn)) continue;
        // 4: the level test.
        const bool first = line.nearEnd == 2;
        const double t = first ? e.StartLevel : e.EndLevel;
        const double tol = engineering::JointLevelTolerance(e.Depth, c.h);
        const double A = line.A;
        // Beams within 45 degrees of the column's X axis belong to X, the rest to Y. On the
        // limits, 45 and 225 count as X while 135 and 315 count as Y.
        const bool xClass = A <= 45 || (A > 135 && A <= 225) || A > 315;
        // Bit 2 of weakBits shuts out the X beams and bit 1 the Y beams. Otherwise the beam's
        // level at this end may differ from the column's reference top in that direction by no
        // more than the tolerance.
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
        // The bars are taken over only after ApplyMedRecord has had its chance to change the
        // buffer; an earlier assignment could miss the existing bars.
        in.Bars = own;
        // The beam across the joint is the previous span at the start end and the next span at the
        // far end. With no valid neighbour in.Across keeps its default.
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
        // D goes in as the support size from the record, converted to cm, and face.D replaces it.
        const FaceResult face = BeamFaceGeometry(c, i, line, D);
        b.width = face.width;
        D = face.D;
        // A depth of zero falls back to the measured depth and then to 20, so the joint widths get
        // a depth to work with.
        if (D == 0) D = MeasuredDepth > 0 ? MeasuredDepth : 20;
        const double across = ColumnWidthAcross == 0 ? b.width : ColumnWidthAcross;
        b.columnDepthAlong = D;
        b.columnWidthAcross = across;
        b.direction = xClass ? 1 : 2;
        // The cosine or sine that belongs to the class is at least about 0.707. Dividing by it
        // turns face distances into lengths along the column's axis: at 30 degrees a distance of
        // 10 becomes 10 / 0.866 = 11.5.
        const double kk = xClass ? b.absCos : b.absSin;
        if (xClass) {
            ++c.countX;
            // A polygon column takes its sizes from the beams, so this must come before the width
            // input reads c.bx and c.by. A later beam of the joint overwrites the sizes, and
            // likewise the face widths of its own direction.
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
        engineering::JointWidthInput wi;
        wi.Cosine = kk;
        wi.Width = b.width;
        wi.Face1 = face.faceDistance1;
        wi.Face2 = face.faceDistance2;
        // Along and across follow the beam: for a 30 × 60 column an X beam sees 30 along and 60
        // across, a Y beam the reverse.
        wi.Along = xClass ? c.bx : c.by;
        wi.Across = xClass ? c.by : c.bx;
        wi.Polygon = c.kind == 3;
        wi.SeenAlong = D;
        wi.SeenAcross = across;
        wi.CodeOf1997 = o.code == 1;
        const engineering::JointWidthPair widths = engineering::JointBeamWidthsOf(wi, engineering::PrinterJointWidthRules);
        b.jointWidth1 = widths.First;
        b.jointWidth2 = widths.Second;
        // 10: the remaining fields.
        b.oppositeBeam = neighbour;
        // The sides come from the signs of the cosine and sine: a beam at 30 degrees gets 2 and 3,
        // one at 210 degrees gets 1 and 4.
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
        // The underside drops further only when both the haunch depth and the length at this end
        // are at least 1.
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
            // Only the seismic moments may come from the second result set; the dead and live
            // moments stay with the first.
            if (o.secondResultSet != 0) {
                rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(m, i), second);
                seismic = &second;
            }
            engineering::JointBeamStressInput si;
            si.Dead = endValue(rec, 1);
            si.Live = endValue(rec, 2);
            // Takes the largest magnitude of cases 9 to 12, so the sign is lost: -12, 8, 5 and -9
            // give 12.
            for (int j = 9; j <= 12; ++j) si.Seismic = std::max(si.Seismic, std::fabs(endValue(*seismic, j)));
            si.R = o.R;
            si.SDS = o.SDS;
            si.Depth = e.Depth;
            si.TopBars = b.firstBarArea + b.topArea + b.farTopArea;
            si.BottomBars = b.secondBarArea + b.bottomArea + b.farBottomArea;
            const engineering::JointBeamStress st = engineering::JointBeamStressOf(si);
            s.beam = i;
            s.depth = e.Depth / 100.0;
            s.steelStrength = engineering::JointBeamSteelStrength(e.MaterialNumber, engineering::PrinterJointBeamStressRules);
            s.endCondition = rec.Get(BR::EndCondition);
            s.direction = b.direction;
            s.Me = st.Seismic;
            s.topMoment = st.TopMoment;
            s.bottomMoment = st.BottomMoment;
            s.topArea = st.TopArea;
            s.bottomArea = st.BottomArea;
            s.topForce = st.TopForce;
            s.bottomForce = st.BottomForce;
            s.topStress = st.TopStress;
            s.bottomStress = st.BottomStress;
            s.topLevel = b.topLevel;
            s.bottomLevel = b.bottomLevel;
            const int n = static_cast<int>(c.beams.size()) - 1;
            // The new beam is already in c.beams, but its stress record is not yet in c.stress.
            // Index n therefore has to be written to s, while the lower indices go to the stored
            // records.
            engineering::LinkAcrossTheJoint(
                n, neighbour, [&](int j) { return c.stress[static_cast<std::size_t>(j)].beam; },
                [&](int j, int k) {
                    if (j == n) s.opposite = k;
                    else c.stress[static_cast<std::size_t>(j)].opposite = k;
                });
        }
        // A record is stored even when it was left empty. Skipping it would shift the indices
        // against c.beams and break the links across the joint.
        c.stress.push_back(s);
    }
}

}  // namespace dralip::joints
