// The plan outline of every beam (a step of PrepareElementRecords): the axis
// points, the end angles, and the face corners of a steel beam, a wall-panel
// beam or an ordinary beam, the last trimmed to what it frames into.

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "common/helpers/vectors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"

namespace model {

namespace {

constexpr double DegPerRad = 57.29577951308230;
// Slightly less than a true right angle. It serves both as the default end angle and as the value
// subtracted to get the skew, so a default end has a skew of exactly zero.
constexpr double QuarterTurn = 1.57f;  // held in single precision

struct Pt {
    double x = 0, y = 0;
};

void SetPoint(BeamDerived& d, int i, const Pt& p) {
    d.OutlineX[i] = static_cast<float>(p.x);
    d.OutlineY[i] = static_cast<float>(p.y);
}

Pt Offset(const Pt& p, double w, double angle) { return {p.x + w * std::cos(angle), p.y + w * std::sin(angle)}; }

// The unit direction from S to E; a beam whose two axis points coincide is
// a division by zero.
void Direction(const Pt& s, const Pt& e, double& ux, double& uy) {
    const double dx = e.x - s.x, dy = e.y - s.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    ux = rt::Div(dx, len);
    uy = rt::Div(dy, len);
}

// Measures each end direction against the horizontal normal of the beam, rounds to whole degrees
// and stores tenths. The two ends count in opposite senses: a dot product of 0.5 is 30 degrees and
// gives 1200 at the start but 600 at the end; zero gives 900 at both.
void EndAngles(const BeamEntry& e, const Pt& s, const Pt& t, BeamDerived& d) {
    common::Vec3 u = common::Vec3Sub(common::Vec3Make(t.x, t.y, e.EndLevel / 100.0),
                                     common::Vec3Make(s.x, s.y, e.StartLevel / 100.0));
    common::Vec3Normalize(u);
    const common::Vec3 t1 = common::Vec3UnitCross(common::Vec3Make(0, 0, 1), u);
    const double a1 = rt::RoundEven(common::ArcSin(common::Vec3Dot(t1, common::Vec3Make(e.V41, e.V42, e.V43))) * DegPerRad);
    const double a2 = rt::RoundEven(common::ArcSin(common::Vec3Dot(t1, common::Vec3Make(e.V44, e.V45, e.V46))) * DegPerRad);
    d.EndAngle1 = rt::CInt((a1 + 90) * 10);
    d.EndAngle2 = rt::CInt((90 - a2) * 10);
}

void SteelCorners(const BeamEntry& e, BeamDerived& d, Pt s, Pt t, double f1, double f2) {
    // V24 packs two numbers: 203 splits into c1 = 2 for the end and c0 = 3 for the start.
    const int32_t c1 = static_cast<int32_t>(rt::Int(e.V24 / 100.0));
    const int32_t c0 = e.V24 - 100 * c1;
    // The gap by which each end is pulled in, with 0.005 m added. It is zero where V33 or V34
    // names nothing, and for values from 30001 up when that end's part of V24 is below 2.
    double g1 = e.V33 < 1 ? 0 : e.V35 + 0.005;
    double g2 = e.V34 < 1 ? 0 : e.V36 + 0.005;
    if (e.V33 >= 30001 && c0 < 2) g1 = 0;
    if (e.V34 >= 30001 && c1 < 2) g2 = 0;
    double ux = 0, uy = 0;
    Direction(s, t, ux, uy);
    // Shortens the beam along its own direction. Points 8 and 9 still hold the full axis ends set
    // by BeamOutline.
    s = {s.x + g1 * ux, s.y + g1 * uy};
    t = {t.x - g2 * ux, t.y - g2 * uy};
    SetPoint(d, 0, s);
    SetPoint(d, 1, s);
    SetPoint(d, 4, t);
    SetPoint(d, 5, t);

    // Tenths of a degree become radians; a value below 1 falls back to a square end.
    const double a1 = d.EndAngle1 < 1 ? QuarterTurn : d.EndAngle1 / 10.0 / DegPerRad;
    const double a2 = d.EndAngle2 < 1 ? QuarterTurn : d.EndAngle2 / 10.0 / DegPerRad;
    double w1 = f1, w2 = f2;
    // For axis ids 1000 to 1999 the two sides change places, matching the swap of face ids in
    // BeamOutline, so corners 2 and 3 lie on the same side in each branch.
    if (static_cast<int32_t>(rt::Int(e.LineAxis / 1000.0)) == 1) common::SwapVar(w1, w2);
    // On a skewed end the corner slides along the face, so its distance from the axis point grows
    // by one over the cosine: 0.15 at a skew of 30 degrees becomes about 0.173.
    const double w1Start = std::fabs(w1 / std::cos(a1 - QuarterTurn)), w1End = std::fabs(w1 / std::cos(a2 - QuarterTurn));
    const double w2Start = std::fabs(w2 / std::cos(a1 - QuarterTurn)), w2End = std::fabs(w2 / std::cos(a2 - QuarterTurn));
    const bool own = BeamOutlineStyle.SkewedCornersByOwnEnd;
    const double th = d.AxisAngle, pi = Options.Pi;
    SetPoint(d, 2, Offset(s, w1Start, th - a1));
    // Corners 2 and 3 lie on one side and 6 and 7 half a turn away. The choice by own matters only
    // when the two end angles differ.
    SetPoint(d, 3, Offset(t, own ? w1End : w1Start, th - a2));
    SetPoint(d, 6, Offset(t, w2End, th - a2 + pi));
    SetPoint(d, 7, Offset(s, own ? w2Start : w2End, th - a1 + pi));
}

void PanelCorners(const BeamEntry& e, BeamDerived& d, Pt s, Pt t, double f1, double f2) {
    // Millimetres to metres. These lengths extend the panel outward, the opposite sense to the
    // gaps in SteelCorners: 200 with a marked end gives 0.19.
    double e1 = e.V37 / 1000.0, e2 = e.V38 / 1000.0;
    if (BeamOutlineStyle.InsetMarkedDirectionEnds) {
        if (e.V30 & 1) e1 -= 0.01;
        if (e.V30 & 2) e2 -= 0.01;
    }
    // Applied after the inset so that it cancels that too: an end with a nonzero value below 30001
    // stays at its axis point.
    if (e.V33 != 0 && e.V33 < 30001) e1 = 0;
    if (e.V34 != 0 && e.V34 < 30001) e2 = 0;
    double ux = 0, uy = 0;
    Direction(s, t, ux, uy);
    s = {s.x - e1 * ux, s.y - e1 * uy};
    t = {t.x + e2 * ux, t.y + e2 * uy};
    SetPoint(d, 0, s);
    SetPoint(d, 1, s);
    SetPoint(d, 4, t);
    SetPoint(d, 5, t);
    double w1 = f1, w2 = f2;
    if (static_cast<int32_t>(rt::Int(e.LineAxis / 1000.0)) == 1) common::SwapVar(w1, w2);
    // Panel ends are cut square to the axis whatever EndAngle1 and EndAngle2 hold.
    const double beta = d.AxisAngle - QuarterTurn, pi = Options.Pi;
    SetPoint(d, 2, Offset(s, w1, beta));
    SetPoint(d, 3, Offset(t, w1, beta));
    SetPoint(d, 6, Offset(t, w2, beta + pi));
    SetPoint(d, 7, Offset(s, w2, beta + pi));
}

void StoredCorners(const BeamRecord& r, BeamDerived& d) {
    // The record stores the start pair, then the end pair, while the outline runs round the beam;
    // hence stored corners 1, 2, 3, 4 go to 2, 7, 3, 6.
    d.OutlineX[2] = r.Get(BeamRecord::OutlineStoredX1);
    d.OutlineY[2] = r.Get(BeamRecord::OutlineStoredY1);
    d.OutlineX[7] = r.Get(BeamRecord::OutlineStoredX2);
    d.OutlineY[7] = r.Get(BeamRecord::OutlineStoredY2);
    d.OutlineX[3] = r.Get(BeamRecord::OutlineStoredX3);
    d.OutlineY[3] = r.Get(BeamRecord::OutlineStoredY3);
    d.OutlineX[6] = r.Get(BeamRecord::OutlineStoredX4);
    d.OutlineY[6] = r.Get(BeamRecord::OutlineStoredY4);
}

// Puts the corners where the offset face axes meet the end axes, which is the untrimmed position
// that TrimmedCorners starts from.
void CrossingCorners(const BeamEntry& e, BeamDerived& d, int32_t face1, int32_t face2) {
    const auto cross = [&](int i, int32_t a, int32_t b) {
        d.OutlineX[i] = common::AxisCrossX(a, b);
        d.OutlineY[i] = common::AxisCrossY(a, b);
    };
    cross(2, face1, e.StartAxis);
    cross(3, face1, e.EndAxis);
    cross(7, face2, e.StartAxis);
    cross(6, face2, e.EndAxis);
}

// The ends of the outline trimmed to the columns and the crossing beams.
void TrimmedCorners(int32_t g, BeamDerived& d, int32_t centre, int32_t face1, int32_t face2) {
    float* X = d.OutlineX;
    float* Y = d.OutlineY;
    TrimBeamOutlineEnd(g, 10, centre, X[1], Y[1], X[4], Y[4]);
    TrimBeamOutlineEnd(g, 1, face1, X[2], Y[2], X[3], Y[3]);
    TrimBeamOutlineEnd(g, 1, face2, X[7], Y[7], X[6], Y[6]);
    // The save must follow the face lines, because at a column the axis-line call doesn't load the
    // outline, and it must come before the end's calls replace the polygon.
    SaveTrimOutline(BeamTrim.SavedStartOutline);
    TrimBeamOutlineEnd(g, 20, centre, X[1], Y[1], X[4], Y[4]);
    TrimBeamOutlineEnd(g, 2, face1, X[2], Y[2], X[3], Y[3]);
    TrimBeamOutlineEnd(g, 2, face2, X[7], Y[7], X[6], Y[6]);
    SaveTrimOutline(BeamTrim.SavedEndOutline);
    AlignBeamOutlineEnds(g, face1, face2);
}

void BeamOutline(int32_t g) {
    const ProjectModel& m = Model;
    BeamRecord& r = WorkBuffers.Beam[0];
    // The trimming functions read the columns, nodes and cross beams of this beam from the shared
    // buffer, so it must stay loaded until TrimmedCorners is done.
    rt::Get(BeamFileNo, g, r);
    const BeamEntry& e = m.BeamTable[g];
    BeamDerived& d = PreparedMembers.Beams[g];

    const Pt s{common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
    const Pt t{common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
    const long storey = MemberStorey(e.Number, m.BeamDivisor);
    WidenStoreyExtents(storey, s.x, s.y);
    WidenStoreyExtents(storey, t.x, t.y);
    // Points 0 and 1 start together, as do 4 and 5, and may be moved later; 8 and 9 keep the plain
    // axis crossings.
    for (const int i : {0, 1, 8}) SetPoint(d, i, s);
    for (const int i : {4, 5, 9}) SetPoint(d, i, t);
    d.AxisAngle = common::VectorAngle(s.x, t.x, s.y, t.y);
    // Such a beam keeps its axis points and angle but gets no face corners.
    if (e.V16 != 0) return;
    // A line that names no axis (a damaged project text) gives no faces.
    if (e.LineAxis <= 1000 || e.LineAxis > 3000) return;

    double f1 = 0, f2 = 0;
    FaceOffsets(e.Width, e.FaceOffset, f1, f2);
    // Scratch axes that must last through the trimming of both ends, so no function called
    // meanwhile may reuse these ids.
    int32_t centre = 910, face1 = 911, face2 = 912;
    CopyNodeWithOffset(e.LineAxis, centre, (f2 - f1) / 2);
    CopyNodeWithOffset(e.LineAxis, face1, -f1);
    CopyNodeWithOffset(e.LineAxis, face2, f2);
    if (e.LineAxis < 2000) common::SwapVar(face1, face2);

    // Must come before SteelCorners, which reads the two angles.
    EndAngles(e, s, t, d);

    if (e.ProfileNumber >= 1)
        SteelCorners(e, d, s, t, f1, f2);
    else if (e.V15 != 0)
        PanelCorners(e, d, s, t, f1, f2);
    else if (PrepWork.UseStoredOutlines) {
        StoredCorners(r, d);
        if (BeamOutlineStyle.TrimStoredCorners) TrimmedCorners(g, d, centre, face1, face2);
    } else {
        CrossingCorners(e, d, face1, face2);
        TrimmedCorners(g, d, centre, face1, face2);
    }
}

}  // namespace

void PrepareBeamOutlines() {
    // The polygon may hold anything at this point; clearing TrimColumn keeps it from being taken
    // for a column's outline.
    BeamTrim.TrimColumn = 0;
    BeamTrim.TrimNode = 0;
    // Needs the end nodes and NodeMax from ContinuousBeams. The order of beams doesn't affect the
    // result, since trimming reads a crossing beam's axes and widths, not its outline.
    BuildTrimNodeIndex(PrepWork.NodeMax);
    for (int32_t g = 1; g <= Model.BeamTotal; ++g) BeamOutline(g);
    ClearTrimNodeIndex();
    // The work polygon is free for other users from here on.
    BeamTrim.TrimColumn = 0;
}

}  // namespace model
