// The joint at the top of a column: the plan outline of the column section,
// the beams framing into the joint by direction with the distances of their
// centre lines from the column's edges, their joint widths by the two rules,
// the beam groups across the joint and whether the joint is confined.

#include <algorithm>
#include <cmath>

#include "common/geometry/polygon_offset.h"
#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/joints/joint_beam_bars.h"
#include "engineering/joints/joint_beam_sight.h"
#include "engineering/joints/joint_beam_widths.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/polygon_joint_band.h"
#include "model/geometry/beam_faces.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon {

namespace {

using BR = model::BeamRecord;

// Degrees in one radian: dividing an angle in degrees by it gives radians.
constexpr double Rad = 57.2957795130823;

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The face distances along one side of the section from an offset (mm).
void FaceSplit(double side, double offsetMm, bool rectangle, double& a1, double& a2) {
    // The offset turns from mm to cm, and a1 + a2 is the side in each case. With a side of 50, an
    // offset of 100 mm gives 40 and 10, -100 mm gives 10 and 40, and 0 gives 25 and 25. On a
    // rectangle an offset of 1 or -1 mm shrinks to 0.001 cm, which puts the axis practically on
    // the face.
    double o = offsetMm / 10;
    if (rectangle && (offsetMm == 1 || offsetMm == -1)) o = offsetMm * 0.001;
    if (o > 0) {
        a1 = side - o;
        a2 = o;
    } else if (o == 0) {
        a1 = a2 = side / 2;
    } else {
        a1 = -o;
        a2 = side + o;
    }
}

// The beam's level of the top at the end at the joint (cm over its storey).
double TopAtJoint(const model::BeamEntry& e, int end) { return end == 2 ? e.StartLevel : e.EndLevel; }

// With a BeamYieldOption other than 0 no beam is set aside as a cantilever; such beams then go
// through the same tests as the rest.
bool IsCantilever(const BR& r) {
    return JointShear.Options.BeamYieldOption == 0 && r.Get(BR::EndCondition) > 2 &&
           r.Get(BR::ColumnOnBeam) < 2;
}

// The centre line of beam i from the end at the joint towards the other end
// (m); a curved beam's along its arc at the joint.
void CentreLine(std::int32_t i, int end, double& nx, double& ny, double& fx, double& fy, double& absAngle) {
    // Near is the end at the joint and far the other one, whichever way the beam was entered.
    // VectorSideDirection takes both x values first, then both y values.
    const engineering::JointBeamSight s = engineering::JointBeamSightOf(model::Model.BeamTable[i], end == 2);
    nx = s.NearX;
    ny = s.NearY;
    fx = s.FarX;
    fy = s.FarY;
    absAngle = common::VectorSideDirection(nx, fx, ny, fy);
}

// A direction worked out by the geometry steps, as VectorAngle would have
// left it behind.
void NoteDirection(JointShearWork& w, double direction) {
    // The direction is only noted in the work here; the shared axis state changes when
    // PublishJointDirection is called.
    w.DirectionSet = true;
    w.LastDirection = direction;
}

// The directions of the outline's sides (as VectorAngle leaves them),
// worked out once for the joint's beams.
const std::vector<double>& SideDirections(JointShearWork& w) {
    // The outline repeats its first point, so n points make n - 1 sides. The size test alone would
    // not notice a turned section with as many sides as before, which is why JointOutline empties
    // this list each time.
    const std::size_t n = w.OutlineX.size();
    if (w.SideDirections.size() + 1 != n) {
        w.SideDirections.clear();
        for (std::size_t k = 0; k + 1 < n; ++k)
            w.SideDirections.push_back(
                common::VectorSideDirection(w.OutlineX[k], w.OutlineX[k + 1], w.OutlineY[k], w.OutlineY[k + 1]));
    }
    return w.SideDirections;
}

// b1 and b2 of a beam on a rectangular section.
void RectangleDistances(JointShearWork& w, JointShearBeam& b) {
    // Looks for the side through which the centre line enters the section and takes b1 and b2 as
    // the distances (m) from the crossing to that side's two corners. Then a beam reaching past a
    // corner is narrowed, the 1.2 factor is applied and lower limits are set from the beam's own
    // table width.
    const std::vector<double>& sides = SideDirections(w);
    const double wm = b.Width / 100;
    double best = 1e30, b1 = 0, b2 = 0, side = 0;
    bool found = false;
    double shortest = 1000;
    const std::size_t n = w.OutlineX.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double x3 = w.OutlineX[k], y3 = w.OutlineY[k], x4 = w.OutlineX[k + 1], y4 = w.OutlineY[k + 1];
        const double len = Dist(x3, y3, x4, y4);
        const double sideAngle = sides[k];
        // Sides running within 20 degrees of the beam are passed over, as the beam does not enter
        // through them. They do not count for the shortest side either.
        if (common::AngleDiff90(sideAngle, b.AbsAngle) <= 20) continue;
        double X = 0, Y = 0;
        std::int32_t onSecond = 0;
        // X starts at a huge value, and one still above 1e29 after the call is read as no
        // crossing.
        X = 1e30;
        common::SegmentCrossPoint(b.NearX, b.NearY, b.FarX, b.FarY, x3, y3, x4, y4, X, Y, onSecond);
        // A point lies on the side when its distances to both corners add up to the side's length,
        // within 1 mm. On a side of 0.5 m, a crossing 0.2 m from one corner gives 0.2 + 0.3 and is
        // taken; one 0.1 m beyond a corner gives 0.1 + 0.6 and is not.
        const bool taken = X < 1e29 && Dist(X, Y, x3, y3) + Dist(X, Y, x4, y4) <= len + 0.001;
        if (!taken) {
            shortest = std::min(shortest, len + 0.001);
            continue;
        }
        // Of the sides crossed, the one nearest the far end wins: it is the face towards the
        // beam's span, not the opposite one.
        const double d = Dist(X, Y, b.FarX, b.FarY);
        if (d < best) {
            best = d;
            b1 = Dist(X, Y, x3, y3);
            b2 = Dist(X, Y, x4, y4);
            side = len;
            found = true;
        }
    }
    // The direction last worked out stays that of the last side.
    if (!sides.empty()) NoteDirection(w, sides.back());
    // The state chooses the lower limits of b1 and b2 at the end.
    int state = 0;  // 0 none, 1 found, 2 cut
    if (found) {
        state = 1;
        if (b1 > 0 && b2 > 0 && b1 + b2 + 0.1 >= side) {
            bool cut = true;
            if (wm / 2 > b2 && b1 > side) {
                b2 = (wm / 2 - b2) / 2;
                b.Width = 2 * b2 * 100;
            } else if (wm / 2 > b1 && b2 > side) {
                b1 = (wm / 2 - b1) / 2;
                b.Width = 2 * b1 * 100;
            } else if (wm / 2 > b2 && b2 < b1) {
                // The beam's edge passes the corner on the b2 side, so only b2 + wm / 2 of its
                // width meets the face, and b2 becomes half of that. For a 50 cm beam with b1 =
                // 0.35 and b2 = 0.15, b2 becomes (0.15 + 0.25) / 2 = 0.2 and the width 40 cm. With
                // b1 equal to b2 neither side is cut.
                b2 = (b2 + wm / 2) / 2;
                b.Width = 2 * b2 * 100;
            } else if (wm / 2 > b1 && b1 < b2) {
                b1 = (b1 + wm / 2) / 2;
                b.Width = 2 * b1 * 100;
            } else {
                cut = false;
            }
            if (cut) state = 2;
        } else if (b1 + b2 + 0.1 < side && wm <= side) {
            if (wm / 2 > b1) b1 = wm / 2;
            if (wm / 2 > b2) b2 = wm / 2;
        }
    }
    b.B1 = b1;
    b.B2 = b2;
    // The limits below use this unscaled table width, since b.Width may have been cut above and is
    // multiplied by 1.2 below.
    const double wOwn = model::Model.BeamTable[b.Beam].Width / 100.0;
    if (model::Model.BeamTable[b.Beam].V16 != 0) {
        b.B1 *= 1.2;
        b.B2 *= 1.2;
        b.Width *= 1.2;
    }
    // A beam that was not cut gets at least a quarter of its width on each side, a cut one at
    // least an eighth.
    if (state == 1) {
        b.B1 = std::max(b.B1, wOwn / 4);
        b.B2 = std::max(b.B2, wOwn / 4);
    } else if (state == 2) {
        b.B1 = std::max(b.B1, wOwn / 8);
        b.B2 = std::max(b.B2, wOwn / 8);
    } else if (shortest > 0 && shortest < wOwn) {
        // No side was crossed: half the shortest side missed is used when that side is narrower
        // than the beam, otherwise an eighth of the beam's width.
        b.B1 = b.B2 = shortest / 2;
    } else {
        b.B1 = b.B2 = wOwn / 8;
    }
}

// b1 and b2 of a beam on a circular section: the distances of its centre
// line from the two edges of the circle across it.
void CircleDistances(const JointShearWork& w, JointShearBeam& b) {
    const double r = w.B / 200;
    const double delta = common::PointLineDistance(b.NearX, b.NearY, b.FarX, b.FarY, w.Xn, w.Yn);
    // Held at 0 when the line misses the circle; root is then the radius, and the last branch
    // replaces both distances by an eighth of the beam's width.
    const double quarterChord = std::max(r * r - delta * delta, 0.0);  // c² / 4
    const double a = r * r - quarterChord;
    const double root = a > 0 ? std::sqrt(a) : 0;
    b.B1 = r - root;
    b.B2 = r + root;
    const double wOwn = model::Model.BeamTable[b.Beam].Width / 100.0;
    if (model::Model.BeamTable[b.Beam].V16 != 0) {
        b.B1 *= 1.2;
        b.B2 *= 1.2;
        b.Width *= 1.2;
    }
    if (quarterChord > 0) {
        b.B1 = std::max(b.B1, wOwn / 4);
        b.B2 = std::max(b.B2, wOwn / 4);
    } else {
        b.B1 = b.B2 = wOwn / 8;
    }
}

// b1 and b2 of a beam on a polygon section, its width at the column and
// its support width: from the band between the beam's edge lines across
// the outline; a beam wider than the column takes the whole outline.
void PolygonDistances(const JointShearWork& w, JointShearBeam& b) {
    const model::BeamEntry& e = model::Model.BeamTable[b.Beam];
    const double wm = e.Width / 100.0;
    // Plan angles here run with y reversed: the beam's direction is (cos a, -sin a).
    const double a = b.AbsAngle / Rad, hw = wm / 2;
    engineering::PolygonBandInput in;
    for (std::size_t k = 0; k < w.OutlineX.size(); ++k) in.Outline.push_back({w.OutlineX[k], w.OutlineY[k]});
    in.Near = {b.NearX, b.NearY};
    in.Far = {b.FarX, b.FarY};
    // 1.57 and 4.712 are a quarter and three quarters of a turn in radians, so the centre line is
    // shifted by half the width to either side to give the two edge lines.
    in.NearFirst = {b.NearX + hw * std::cos(1.57 - a), b.NearY + hw * std::sin(1.57 - a)};
    in.FarFirst = {b.FarX + hw * std::cos(1.57 - a), b.FarY + hw * std::sin(1.57 - a)};
    in.NearSecond = {b.NearX + hw * std::cos(4.712 - a), b.NearY + hw * std::sin(4.712 - a)};
    in.FarSecond = {b.FarX + hw * std::cos(4.712 - a), b.FarY + hw * std::sin(4.712 - a)};
    in.BeamWidth = e.Width;
    const engineering::PolygonBand band = engineering::PolygonBandOf(in);
    if (band.Outside == 0) {
        // The beam takes the column whole: its depth is the area over the
        // outline's extent across the beam.
        const double ux = std::cos(a), uy = -std::sin(a);
        double lo = 1e30, hi = -1e30;
        for (std::size_t k = 0; k + 1 < w.OutlineX.size(); ++k) {
            // This is the corner's position along the normal of the beam, so hi - lo is the
            // outline's extent across the beam. The loop may leave out the last point because it
            // repeats the first.
            const double t = -uy * w.OutlineX[k] + ux * w.OutlineY[k];
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        double D = w.OutlineX.size() > 1 ? 100 * (hi - lo) : 0;
        // An outline without extent across the beam falls back on its bounding box, in y for a
        // LineAxis above 1999, else in x.
        if (D == 0 && !w.OutlineX.empty()) {
            const auto [minX, maxX] = std::minmax_element(w.OutlineX.begin(), w.OutlineX.end());
            const auto [minY, maxY] = std::minmax_element(w.OutlineY.begin(), w.OutlineY.end());
            D = e.LineAxis > 1999 ? 100 * (*maxY - *minY) : 100 * (*maxX - *minX);
        }
        b.B1 = b.B2 = wm / 2;
        // Area in cm² over extent in cm: 2400 / 60 gives a support of 40 cm. With D still 0 the
        // support stays 0 and JointBeamsOf fills it in.
        if (D > 0) b.Support = w.Area / D;
    } else {
        b.B1 = band.B1;
        b.B2 = band.B2;
        b.Width = band.Width;
        if (band.ChordFound) {
            // Metres become centimetres cut down to whole millimetres: a chord of 0.4567 gives
            // 45.6.
            b.Support = std::floor(1000 * band.Chord) / 10;
        } else {
            // No chord across the outline: the centre line's crossings.
            const double ux = std::cos(a), uy = -std::sin(a);
            double dMin = 1e30, dMax = -1e30;
            int crossings = 0;
            for (std::size_t k = 0; k + 1 < w.OutlineX.size(); ++k) {
                double X = 1e30, Y = 0;
                float d3 = 0, d4 = 0;
                common::SegmentCrossPointEx(b.NearX, b.NearY, b.FarX, b.FarY, w.OutlineX[k], w.OutlineY[k],
                                            w.OutlineX[k + 1], w.OutlineY[k + 1], X, Y, d3, d4);
                if (X > 1e29 || d3 < 0 || d4 < 0) continue;
                // The crossing's distance from the near end along the beam; the spread between the
                // smallest and largest is the depth seen by the beam.
                const double along = (X - b.NearX) * ux + (Y - b.NearY) * uy;
                dMin = std::min(dMin, along);
                dMax = std::max(dMax, along);
                ++crossings;
            }
            // At least two crossings are needed to span the section, and the result is no less
            // than 15 cm. With fewer the support stays 0 for JointBeamsOf to settle.
            if (crossings >= 2) b.Support = std::max(std::floor(1000 * (dMax - dMin)) / 10, 15.0);
        }
    }
    if (e.V16 != 0) {
        b.B1 *= 1.2;
        b.B2 *= 1.2;
        b.Width *= 1.2;
    }
    // The quarter-width limit comes last, so it also holds for distances just taken from the band.
    b.B1 = std::max(b.B1, wm / 4);
    b.B2 = std::max(b.B2, wm / 4);
}

// The beams of joint J in table order, from the joint index.
void IndexedBeams(std::int32_t J, std::vector<std::int32_t>& out) {
    // JointStart[J] is the first place of joint J in BeamsOfJoint and JointStart[J + 1] the place
    // after its last: starts of 5 and 8 mean places 5, 6 and 7. A joint outside the index gives an
    // empty list.
    out.clear();
    const auto& s = engineering::JointIndex.JointStart;
    if (J <= 0 || static_cast<std::size_t>(J) + 1 >= s.size()) return;
    for (std::int32_t q = s[static_cast<std::size_t>(J)]; q < s[static_cast<std::size_t>(J) + 1]; ++q)
        out.push_back(engineering::JointIndex.BeamsOfJoint[static_cast<std::size_t>(q)]);
}

}  // namespace

// Builds the section's outline in plan (m) as a closed ring whose last point repeats the first,
// with the area in cm². It reads w.Angle, so it has to run again after that angle changes. For a
// polygon B and H are overwritten with the extents of the turned outline.
void JointOutline(JointShearWork& w) {
    const model::NodeEntry& node = model::Model.NodeTable[w.Position];
    const common::AxisPoint joint = common::AxisCrossing(node.XAxisId, node.YAxisId);
    w.Xn = joint.x;
    w.Yn = joint.y;
    w.OutlineX.clear();
    w.OutlineY.clear();
    w.SideDirections.clear();
    if (w.Kind == 3) {
        // Polygon columns are numbered on from the ordinary ones: with a ColumnCount of 20, column
        // 23 is polygon entry 3. An entry out of range loads tag 0.
        const std::int32_t entry = w.Column - model::Model.ColumnCount;
        using Polygons = decltype(model::Model.PolygonColumnTable);
        common::LoadElementPolygon(Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0);
        auto& wp = common::WorkPolygon;
        // With one point or none, the outline stays empty and B, H and Area keep their values.
        if (wp.WorkPolygonCount > 1) {
            common::OffsetPolygon(0.02);
            common::RotatePolygon(w.Angle / Rad);
            double area = 0;
            for (std::int32_t k = 1; k < wp.WorkPolygonCount; ++k) {
                // The node offset goes from mm to cm, is added to the polygon's cm, and the sum is
                // turned into m.
                w.OutlineX.push_back(w.Xn + (wp.WorkPolygonX[k] + node.OffsetX / 10.0) / 100);
                w.OutlineY.push_back(w.Yn + (wp.WorkPolygonY[k] + node.OffsetY / 10.0) / 100);
            }
            // The signed area is summed before the closing point is added, with j wrapping to the
            // first corner. Its sign depends on the sense of the outline, hence the absolute value
            // below.
            for (std::size_t k = 0; k < w.OutlineX.size(); ++k) {
                const std::size_t j = (k + 1) % w.OutlineX.size();
                area += w.OutlineX[k] * w.OutlineY[j] - w.OutlineX[j] * w.OutlineY[k];
            }
            const auto [minX, maxX] = std::minmax_element(w.OutlineX.begin(), w.OutlineX.end());
            const auto [minY, maxY] = std::minmax_element(w.OutlineY.begin(), w.OutlineY.end());
            w.B = (*maxX - *minX) * 100;
            w.H = (*maxY - *minY) * 100;
            w.Area = std::fabs(area / 2) * 10000;
            w.OutlineX.push_back(w.OutlineX.front());
            w.OutlineY.push_back(w.OutlineY.front());
        }
        return;
    }
    // The sign is turned because plan angles run with y reversed.
    const double alpha = -w.Angle / Rad;
    double a1 = 0, a2 = 0, c1 = 0, c2 = 0;
    FaceSplit(w.B, node.OffsetX, w.Kind == 1, a1, a2);
    FaceSplit(w.H, node.OffsetY, w.Kind == 1, c1, c2);
    // The four corners in cm from the joint's axis point, in order around the section; k runs to 4
    // so that the first is written again to close the ring.
    const double p[4] = {-a1, -a1, a2, a2}, q[4] = {-c1, c2, c2, -c1};
    for (int k = 0; k <= 4; ++k) {
        const int i = k % 4;
        w.OutlineX.push_back(w.Xn + (p[i] * std::cos(alpha) - q[i] * std::sin(alpha)) / 100);
        w.OutlineY.push_back(w.Yn + (p[i] * std::sin(alpha) + q[i] * std::cos(alpha)) / 100);
    }
    w.Area = w.Kind == 2 ? w.B * w.B * 3.1415 / 4 : w.B * w.H;
}

void JointBeamCandidates(const JointShearWork& w, std::vector<std::int32_t>& found) {
    found.clear();
    std::vector<std::int32_t> candidates;
    IndexedBeams(w.Joint, candidates);
    // The search runs through the beam table in order and ends at the first
    // entry without a member number.
    std::int32_t end = 1;
    while (end <= model::Model.BeamCount && model::Model.BeamTable[end].Number != 0) ++end;
    for (std::int32_t i : candidates) {
        // Breaking off instead of skipping relies on the index giving the beams in table order.
        if (i >= end) break;
        found.push_back(i);
    }
}

// Column 7 with beams 3 and 12 is kept as 7, 3, 12, 0. Filling stops at element 15000 so that the
// closing 0 still has its place.
void KeepJointBeamList(std::int32_t column, const std::vector<std::int32_t>& found) {
    auto& list = JointShear.JointBeamList;
    list[1] = static_cast<std::int16_t>(column);
    std::int32_t k = 2;
    for (std::int32_t i : found) {
        if (k >= 15000) break;
        list[k++] = static_cast<std::int16_t>(i);
    }
    list[k] = 0;
}

void PublishJointDirection(const JointShearWork& w) {
    // Without a direction worked out, the shared values stay as they were.
    if (!w.DirectionSet) return;
    common::Axes.LastDirectionDeg = w.LastDirection;
    common::Axes.LastDirectionDegS = static_cast<float>(w.LastDirection);
}

// Takes the beams from the kept list if it belongs to this column, else from the joint index, and
// lets JointBeamsOf read their records from the file. Cantilevers are not kept in the list, so a
// call that reuses it does not collect them in w.Cantilevers again.
bool JointBeams(JointShearWork& w, bool searchAfresh) {
    auto& list = JointShear.JointBeamList;
    std::vector<std::int32_t> found;
    if (!searchAfresh && list[1] == w.Column) {
        for (std::int32_t k = 2; k <= 15000 && list[k] != 0; ++k) found.push_back(list[k]);
    } else {
        if (!JointData.IndexKept) EnsureJointBeamLists();
        JointBeamCandidates(w, found);
    }
    const bool ok = JointBeamsOf(w, found, {}, true);
    // The list keeps the beams that count: no cantilever, no wall panel's
    // line member, no beam between two supports of one member.
    if (searchAfresh || list[1] != w.Column) KeepJointBeamList(w.Column, w.Listed);
    PublishJointDirection(w);
    return ok;
}

// Works in two passes: the first picks the beams that count and finds their angles, the second
// keeps those at the highest level and works out their distances and widths. The highest levels
// and the turn by 45 degrees depend on all the beams, so the passes cannot be merged. An empty
// span reads the records from the file. False means too many beams; the error is written only when
// report is set.
bool JointBeamsOf(JointShearWork& w, const std::vector<std::int32_t>& found, std::span<const BR> beams, bool report) {
    // The beams that count, the highest top of each class and the diagonal ones.
    struct Candidate {
        std::int32_t beam;
        int end;
        // The ".BEA" values the beam list takes: the spans before and
        // after, the end condition and the support width at the joint.
        std::int32_t previous, next, type;
        double support;
        double nx, ny, fx, fy, abs, theta;
    };
    std::vector<Candidate> counted;
    counted.reserve(found.size());
    w.Listed.clear();
    double highest[3] = {0, -1000, -1000};
    int diagonal = 0;
    BR r;
    for (std::int32_t i : found) {
        const auto& joints = model::PreparedMembers.Beams[i];
        // End 2 is the beam's start at this joint, end 1 its end; a beam that touches the joint
        // with neither is dropped.
        const int end = joints.StartNode == w.Joint ? 2 : joints.EndNode == w.Joint ? 1 : 0;
        if (end == 0) continue;
        if (beams.empty()) rt::Get(model::BeamFileNo, i, r);
        else r = i >= 1 && static_cast<std::size_t>(i) <= beams.size() ? beams[static_cast<std::size_t>(i) - 1] : BR{};
        if (IsCantilever(r)) {
            if (w.Cantilevers.size() < MaxJointShearBeams) w.Cantilevers.push_back(i);
            continue;
        }
        if (r.Get(BR::PanelRecord) >= 1 || r.Get(BR::StartColumn) == r.Get(BR::EndColumn)) continue;
        const double support = end == 2 ? r.Get(BR::StartSupportOuter) + r.Get(BR::StartSupportInner)
                                        : r.Get(BR::EndSupportInner) + r.Get(BR::EndSupportOuter);
        Candidate c{i, end, r.Get(BR::PreviousSpan), r.Get(BR::NextSpan), r.Get(BR::EndCondition), support,
                    0, 0, 0, 0, 0, 0};
        w.Listed.push_back(i);
        CentreLine(i, end, c.nx, c.ny, c.fx, c.fy, c.abs);
        NoteDirection(w, c.abs);
        // Theta is measured from the section's own axes, but a circle has none and keeps the plan
        // angle.
        c.theta = w.Kind == 2 ? c.abs : c.abs - w.Angle;
        if (c.theta < 0) c.theta += 360;
        for (double d : {45.0, 135.0, 225.0, 315.0})
            if (std::fabs(c.theta - d) < 0.1) ++diagonal;
        counted.push_back(c);
    }
    // The 45° rule: a joint of diagonal beams is taken on the turned section.
    if (diagonal > 1 && diagonal > static_cast<int>(counted.size()) - 2) {
        // Beams at 45, 135, 225 and 315 degrees come to 0, 90, 180 and 270 on the turned section.
        // The changed angle stays in w, and the outline is rebuilt so that the distances below
        // refer to it.
        w.Angle += 45;
        JointOutline(w);
        for (Candidate& c : counted) {
            c.theta = w.Kind == 2 ? c.abs : c.abs - w.Angle;
            if (c.theta < 0) c.theta += 360;
            if (c.theta >= 360) c.theta -= 360;
        }
    }
    // Class 1 is X and 2 is Y. The limits belong to one class each: 45 and 225 are X, 135 and 315
    // are Y.
    auto classOf = [](double t) { return t <= 45 || (t > 135 && t <= 225) || t > 315 ? 1 : 2; };
    for (const Candidate& c : counted) {
        const double top = TopAtJoint(model::Model.BeamTable[c.beam], c.end);
        const int k = classOf(c.theta);
        highest[k] = std::max(highest[k], top);
    }
    // In a diagonal joint both classes are measured against one common level.
    if (diagonal > 1 && diagonal > static_cast<int>(counted.size()) - 2) highest[1] = highest[2] = std::max(highest[1], highest[2]);

    // Element 0 is a blank, so that beams are numbered from 1 and a Group of 0 can mean not yet
    // grouped.
    w.Beams.assign(1, JointShearBeam{});
    w.Beams.reserve(counted.size() + 1);
    for (const Candidate& c : counted) {
        const model::BeamEntry& e = model::Model.BeamTable[c.beam];
        const int k = classOf(c.theta);
        const double top = TopAtJoint(e, c.end);
        const double t = engineering::JointLevelTolerance(e.Depth, w.Height);
        // Only beams level with the highest of their class stay: with a tolerance of 10 and a
        // highest top of 300, one at 295 is kept and one at 280 is left out, though it remains in
        // w.Listed.
        if (std::fabs(top - highest[k]) > t) continue;
        if (static_cast<int>(w.Beams.size()) > MaxJointShearBeams) {
            if (!report) return false;
            WriteCheckError(ColumnLabel(w.Column) + common::LangText(" : birlesimde 50 den fazla kiris var, kontrol disi",
                                                                     " : more than 50 beams at the joint, not checked"));
            return false;
        }
        JointShearBeam b;
        b.Beam = c.beam;
        b.End = c.end;
        b.Theta = c.theta;
        b.Dir = k;
        b.Cos = std::fabs(std::cos(c.theta / Rad));
        b.Sin = std::fabs(std::sin(c.theta / Rad));
        // X beams are on side 2 or 1 and Y beams on side 3 or 4, by the sign of their direction;
        // theta 180 gives side 1. JointBarSumsOf counts 1 and 3 as the first side.
        b.Side = k == 1 ? (std::cos(c.theta / Rad) > 0 ? 2 : 1) : (std::sin(c.theta / Rad) > 0 ? 3 : 4);
        b.PreviousSpan = c.previous;
        b.NextSpan = c.next;
        // The beam beyond the joint is the previous span for a beam that starts here and the next
        // span for one that ends here.
        b.Across = c.end == 2 ? b.PreviousSpan : b.NextSpan;
        b.Type = c.type;
        b.NearX = c.nx;
        b.NearY = c.ny;
        b.FarX = c.fx;
        b.FarY = c.fy;
        b.AbsAngle = c.abs;
        b.Width = e.Width;
        b.Depth = e.Depth;
        b.Top = top;
        double haunch = 0;
        // The extra depth lowers the bottom only when it applies at the end that meets this joint.
        if (e.V9 > 0 && ((c.end == 2 && e.V10 > 0) || (c.end == 1 && e.V11 > 0))) haunch = e.V9;
        b.Bottom = top - e.Depth - haunch;
        const double s = c.support;
        // Cleared first, because PolygonDistances may set it. A support from the beam's record (m)
        // then takes precedence, and 20 cm stands in when neither gives one.
        b.Support = 0;
        if (w.Kind == 1) RectangleDistances(w, b);
        else if (w.Kind == 2) CircleDistances(w, b);
        else PolygonDistances(w, b);
        if (s > 0) b.Support = s * 100;
        else if (b.Support <= 0) b.Support = 20;
        // The joint widths of the beam by the two rules.
        engineering::JointWidthInput wi;
        // This has to follow the distance step, which may have changed b.Width. Along and Across
        // are the section's sides as seen by the beam, so B and H change places between X and Y.
        wi.Cosine = k == 1 ? b.Cos : b.Sin;
        wi.Width = b.Width;
        wi.Face1 = b.B1;
        wi.Face2 = b.B2;
        wi.Along = k == 1 ? w.B : w.H;
        wi.Across = k == 1 ? w.H : w.B;
        wi.Polygon = w.Kind == 3;
        wi.SeenAlong = b.Support;
        wi.SeenAcross = b.Width;
        wi.CodeOf1997 = common::Materials.SeismicCodeIndex == 1;
        const engineering::JointWidthPair widths = engineering::JointBeamWidthsOf(wi, engineering::ViewerJointWidthRules);
        b.Projected = widths.Projected;
        b.BjT = widths.First;
        b.BjE = widths.Second;
        w.Beams.push_back(b);
    }
    return true;
}

bool JointGeometryOf(JointShearWork& w, std::span<const BR> beams, std::vector<std::int32_t>& found) {
    // A polygon's outline is worked on the shared work polygon.
    if (w.Kind == 3) return false;
    // This route leaves the kept beam list and the shared direction alone and writes no error. It
    // does not build the joint index either, so that has to be ready beforehand.
    JointOutline(w);
    JointBeamCandidates(w, found);
    if (!JointBeamsOf(w, found, beams, false)) return false;
    JointGroups(w);
    return true;
}

// Joins beams of one direction that meet across the joint, then gives each group its widths and
// depth. A later beam is compared only with the group's first member, so the table order can
// affect the grouping.
void JointGroups(JointShearWork& w) {
    const int n = static_cast<int>(w.Beams.size()) - 1;
    auto paired = [&](const JointShearBeam& a, const JointShearBeam& b) {
        const double ha = a.Width / 200, hb = b.Width / 200;
        const double d = Dist(a.NearX, a.NearY, b.NearX, b.NearY);
        // Near ends closer than both half widths are enough: beams 30 and 25 cm wide pair when
        // these ends are less than 0.125 m apart.
        if (d < ha && d < hb) return true;
        // The crossing of the two centre lines.
        const double dx1 = a.FarX - a.NearX, dy1 = a.FarY - a.NearY, dx2 = b.FarX - b.NearX, dy2 = b.FarY - b.NearY;
        const double den = dx1 * dy2 - dy1 * dx2;
        // Parallel centre lines have no crossing, so beams whose near ends lie apart do not pair.
        if (std::fabs(den) < 1e-12) return false;
        const double t = ((b.NearX - a.NearX) * dy2 - (b.NearY - a.NearY) * dx2) / den;
        const double X = a.NearX + t * dx1, Y = a.NearY + t * dy1;
        return Dist(X, Y, a.NearX, a.NearY) < std::min(ha, hb) && Dist(X, Y, b.NearX, b.NearY) < std::min(ha, hb);
    };
    // Depth ranges that merely touch count as overlapping.
    auto overlap = [](const JointShearBeam& a, const JointShearBeam& b) { return a.Top >= b.Bottom && b.Top >= a.Bottom; };
    w.Groups.assign(1, JointShearGroup{});
    for (int i = 1; i <= n; ++i) {
        // Done before grouped beams are skipped, so that pairs starting from an already grouped
        // beam are compared too. One pair of a direction without overlap rules out confinement
        // later.
        for (int j = i + 1; j <= n; ++j)
            if (w.Beams[i].Dir == w.Beams[j].Dir && !overlap(w.Beams[i], w.Beams[j])) w.LevelsApart = true;
        if (w.Beams[i].Group != 0) continue;
        if (static_cast<int>(w.Groups.size()) > MaxJointShearBeams) break;
        JointShearGroup g;
        g.Dir = w.Beams[i].Dir;
        g.Members.push_back(i);
        const int gi = static_cast<int>(w.Groups.size());
        w.Beams[i].Group = gi;
        for (int j = i + 1; j <= n; ++j) {
            JointShearBeam& a = w.Beams[i];
            JointShearBeam& b = w.Beams[j];
            if (b.Group != 0 || b.Dir != a.Dir || !paired(a, b) || !overlap(a, b)) continue;
            b.Group = gi;
            g.Members.push_back(j);
            // Stepped tops and bottoms of the pair.
            const double limit = std::min(std::min(a.Depth, b.Depth) / 4, 9.0);
            const double dt = std::fabs(a.Top - b.Top), db = std::fabs(a.Bottom - b.Bottom);
            if (dt > limit) {
                if (dt > 5) (a.Top > b.Top ? a : b).TopStepped = true;
                else a.TopStepped = b.TopStepped = true;
            }
            if (db > limit) {
                // For the bottoms it is the lower beam that is marked.
                if (db > 5) (a.Bottom < b.Bottom ? a : b).BottomStepped = true;
                else a.BottomStepped = b.BottomStepped = true;
            }
        }
        w.Groups.push_back(g);
    }
    const int option = JointShear.Options.JointWidthOption;
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        JointShearGroup& g = w.Groups[gi];
        g.MinProjected = 1e30;
        double bjT = 0, bjE = 0;
        double support = 0;
        for (int k : g.Members) {
            const JointShearBeam& b = w.Beams[static_cast<std::size_t>(k)];
            g.MinProjected = std::min(g.MinProjected, b.Projected);
            // Widths of 0 are left out, as they would otherwise win the minimum. The smallest
            // width governs unless option 2 asks for the largest in a group of several beams.
            if (b.BjT > 0) {
                if (bjT == 0) bjT = b.BjT;
                else bjT = option == 2 && g.Members.size() > 1 ? std::max(bjT, b.BjT) : std::min(bjT, b.BjT);
            }
            if (b.BjE > 0) bjE = bjE == 0 ? b.BjE : std::min(bjE, b.BjE);
            support = std::max(support, b.Support);
        }
        // Option 1 uses the second rule's width for both.
        if (option == 1) bjT = bjE;
        g.BjT = bjT;
        g.BjE = bjE;
        // The joint's depth along the beams: the section's side, the diameter, or for a polygon
        // the largest support of the group.
        g.Hc = w.Kind == 1 ? (g.Dir == 1 ? w.B : w.H) : w.Kind == 2 ? w.B : support;
        // Keeps the ratios in JointGoverningGroupsOf from dividing by 0.
        if (g.Hc == 0) g.Hc = 0.2;
    }
    // The counts are added to what w holds, so NX and NY must be 0 on entry.
    for (int i = 1; i <= n; ++i) (w.Beams[i].Dir == 1 ? w.NX : w.NY) += 1;
}

bool JointEuroRatio() { return common::Materials.SeismicCodeIndex == 2; }

void JointGoverningGroups(JointShearWork& w) { JointGoverningGroupsOf(w, JointEuroRatio()); }

// Picks in each direction the group with the most steel per joint area, so JointBarSumsOf must
// have filled S1 and S2 first. A sum of 20 on a width of 50 and a depth of 40 gives 0.01.
void JointGoverningGroupsOf(JointShearWork& w, bool euro) {
    // Starting below 0 lets a group with a ratio of 0 be chosen too; on a tie the earlier group
    // stays.
    double best[3] = {-1, -1, -1};
    w.GX = w.GY = 0;
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        JointShearGroup& g = w.Groups[gi];
        const double s = std::max(g.S1, g.S2);
        g.RatioT = g.BjT > 0 ? s / (g.BjT * g.Hc) : 0;
        g.RatioE = g.BjE > 0 ? s / (g.BjE * g.Hc) : 0;
        const double ratio = euro ? g.RatioE : g.RatioT;
        if (ratio > best[g.Dir]) {
            best[g.Dir] = ratio;
            (g.Dir == 1 ? w.GX : w.GY) = static_cast<int>(gi);
        }
    }
    // Confinement by the narrowest beams of the two classes.
    w.WX = w.GX ? w.Groups[static_cast<std::size_t>(w.GX)].MinProjected : 0;
    w.WY = w.GY ? w.Groups[static_cast<std::size_t>(w.GY)].MinProjected : 0;
    // The narrowest beam of the whole direction counts, even one outside the governing group.
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        const JointShearBeam& b = w.Beams[i];
        double& m = b.Dir == 1 ? w.WX : w.WY;
        m = std::min(m, b.Projected);
    }
    // Beams are weighed against the side they frame into, Y beams against B and X beams against H,
    // with 0.1 cm of slack: for B = 40 the narrowest Y beam needs about 29.9 cm. Two beams in each
    // direction and no beams at separate levels are required as well.
    w.Confined = !(w.WY + 0.1 < 0.75 * w.B || w.WX + 0.1 < 0.75 * w.H || w.NX < 2 || w.NY < 2 || w.LevelsApart);
    // Interior asks only for the number of beams, so a joint can be interior without being
    // confined.
    w.Interior = w.NX >= 2 && w.NY >= 2;
}

}  // namespace virmon
